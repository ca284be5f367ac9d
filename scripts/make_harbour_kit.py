#!/usr/bin/env python3
"""Writes the harbour's kit, assets/Models/Harbour/: containers, the quay and its edge, the pier, bollards, pallets, a
forklift, the gantry crane, warehouse fronts, flood lamps, fences, the sea and the ships.

Every piece stands on the ground at its origin with its top surface (the quay's, the pier's) at y = 0 where it has one;
lengths run along Z unless a comment says otherwise. Imported by make_harbour.py, which writes the kit with the map.
"""

import json
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Models", "Harbour")

CONTAINER = (2.44, 2.59, 6.06)  # m: width (x), height, length (z)
QUAY_DROP = 1.6  # m from the quay's top down to the water
PIER_WIDTH = 11.0  # m across X


def part(shape, name, color, position, **params):
    p = {"name": name, "shape": shape, "color": color, "position": [round(v, 3) for v in position]}
    p.update(params)
    return p


def bx(name, color, position, size, **params):
    return part("box", name, color, position, size=[round(v, 3) for v in size], **params)


def container(palette, yard=False):
    """A container; `yard`, as the yard's stacks beyond the lane's walls are seen, over the lower stacks and never
    close: the corrugation at half the ribs and the doors without their bars, handles and plate."""
    w, h, length = CONTAINER
    hw, hl = w / 2, length / 2
    ribs, roof_ribs = (7, 5) if yard else (14, 9)
    parts = [
        bx("body", "main", [0, h / 2, 0], [w - 0.08, h - 0.12, length - 0.08]),
        bx("bottom rail", "dark", [0, 0.07, 0], [w, 0.14, length]),
        bx("top rail", "mainDark", [0, h - 0.07, 0], [w, 0.14, length]),
        bx("corner post", "mainDark", [-hw + 0.08, h / 2, -hl + 0.08], [0.16, h, 0.16], mirror=True,
           repeat={"count": 2, "step": [0, 0, length - 0.16]}),
        # The corrugation of the long sides, the part that reads at 30 m as "a container".
        bx("rib", "mainDark", [-hw + 0.02, h / 2, -hl + 0.3], [0.06, h - 0.34, 0.2 if yard else 0.14], mirror=True,
           repeat={"count": ribs, "step": [0, 0, (length - 0.6) / (ribs - 1)]}),
        bx("roof rib", "main", [0, h - 0.02, -hl + 0.5], [w - 0.3, 0.05, 0.18],
           repeat={"count": roof_ribs, "step": [0, 0, (length - 1.0) / (roof_ribs - 1)]}),
        # The doors at +Z: two leaves, their locking bars and handles.
        bx("door", "main", [-0.6, h / 2, hl - 0.02], [1.12, h - 0.3, 0.05], mirror=True),
        bx("door seam", "dark", [0, h / 2, hl], [0.04, h - 0.3, 0.05]),
    ]
    if not yard:
        parts += [
            part("cylinder", "locking bar", "steel", [-0.95, h / 2, hl + 0.05], radius=0.025, height=h - 0.3, sides=5, mirror=True),
            part("cylinder", "inner bar", "steel", [-0.3, h / 2, hl + 0.05], radius=0.025, height=h - 0.3, sides=5, mirror=True),
            bx("handle", "steel", [-0.3, 1.1, hl + 0.08], [0.05, 0.32, 0.04], mirror=True),
            bx("door rib", "mainDark", [-0.6, 0.55, hl + 0.01], [1.0, 0.06, 0.05], mirror=True, repeat={"count": 4, "step": [0, 0.5, 0]}),
            bx("plate", "label", [0.6, 2.0, hl + 0.04], [0.45, 0.22, 0.02], shade=False),
        ]
    parts += [
        # The blind end at -Z, ribbed across.
        bx("end rib", "mainDark", [0, 0.4, -hl - 0.01], [w - 0.3, 0.08, 0.06], repeat={"count": 5, "step": [0, 0.45, 0]}),
        # The owner's band along each side, faded.
        bx("band", "label", [-hw - 0.01, h - 0.45, 0], [0.02, 0.32, 2.6], mirror=True),
    ]
    base = {"main": "#8a4a3a", "mainDark": "#6a3529", "dark": "#2e2a28", "steel": "#6a6a66", "label": "#c8c0ae"}
    base.update(palette)
    return {"comment": "A 20-foot shipping container, 6.06 m along Z, 2.44 wide and 2.59 high, on the ground at the "
                       "origin: ribbed sides, corner posts, doors at +Z" + (", as the yard beyond the lane shows it." if yard else
                                                                            " with locking bars."),
            "palette": base, "parts": parts}


CONTAINER_COLOURS = {
    "ContainerRust": {},
    "ContainerBlue": {"main": "#3e6478", "mainDark": "#2c4a5a", "label": "#d8d2c0"},
    "ContainerGreen": {"main": "#5a7448", "mainDark": "#42573a"},
    "ContainerOchre": {"main": "#b08a42", "mainDark": "#86682e", "label": "#3a3430"},
    "ContainerGrey": {"main": "#7c8082", "mainDark": "#5e6264", "label": "#a8402e"},
}


def slab_tops(tones, y=0.001, grid=3):
    """The tops of a 10 m quay square's slabs, each in a tone of its own: a 3 by 3 grid cut by the seams at +-2.5 m, or
    a 4 by 4 grid of 2.5 m slabs with a seam round each, the square's own edges included."""
    if grid == 3:
        edges = [(-5.0, -2.53), (-2.47, 2.47), (2.53, 5.0)]
    else:
        edges = [(-4.97 + 2.5 * n, -2.53 + 2.5 * n) for n in range(4)]
    out = []
    for i, (z0, z1) in enumerate(edges):
        for j, (x0, x1) in enumerate(edges):
            out.append(bx("slab top", tones[(i * grid + j) % len(tones)], [(x0 + x1) / 2, y, (z0 + z1) / 2],
                          [x1 - x0, 0.002, z1 - z0], shade=False))
    return out


def patch(name, color, position, outline, y=0.004):
    """A thin irregular patch lying on the quay: `outline` is [x, z] points round it, in metres."""
    return part("extrude", name, color, [position[0], y, position[2]], outline=outline, depth=0.002, rotation=[90, 0, 0],
                shade=False)


QUAY_PALETTE = {"concrete": "#7a756c", "concreteLight": "#857f74", "concreteWarm": "#7f7565", "concreteCool": "#6f6e6a",
                "seam": "#57534b", "crack": "#4e4a43", "mend": "#67655f", "worn": "#8b857a", "paint": "#d0a640",
                "paintWorn": "#a48a52", "mark": "#b8b4a6", "iron": "#34342f", "socket": "#2b2b28", "rust": "#7a5338",
                "stain": "#625d55", "oil": "#46433f", "tar": "#3a3834", "puddle": "#8a8c9c", "puddleRim": "#5e5c5a"}
# The slabs' tones of each kind of quay square, in the order slab_tops lays them: no row, column or diagonal alike.
QUAY_TONES = [["concrete", "concreteWarm", "concreteCool", "concreteLight", "concreteCool", "concrete", "concreteLight",
               "concreteWarm", "concreteLight", "concreteCool", "concreteWarm", "concrete", "concreteWarm",
               "concreteLight", "concrete", "concreteCool"],
              ["concreteCool", "concreteLight", "concrete", "concreteWarm", "concrete", "concreteWarm", "concreteCool",
               "concreteLight", "concreteWarm", "concrete", "concreteLight", "concreteCool", "concreteLight",
               "concreteCool", "concreteWarm", "concrete"],
              ["concreteWarm", "concrete", "concreteLight", "concreteCool", "concreteLight", "concreteCool", "concrete",
               "concreteWarm", "concrete", "concreteWarm", "concreteCool", "concreteLight", "concreteCool",
               "concreteLight", "concreteWarm", "concrete"]]
PUDDLE = [[-1.25, 0.1], [-0.8, -0.55], [0.4, -0.7], [1.3, -0.3], [1.15, 0.4], [0.2, 0.7], [-0.8, 0.5]]
PUDDLE_RIM = [[-1.45, 0.1], [-0.9, -0.7], [0.4, -0.85], [1.5, -0.4], [1.35, 0.5], [0.2, 0.85], [-0.9, 0.65]]


def puddle(position, size=1.0, turn=0.0):
    """A puddle holding the sky in a darker wet rim, `size` times the first one's, turned `turn` degrees."""
    a = math.radians(turn)

    def shape(points):
        return [[round(size * (x * math.cos(a) - z * math.sin(a)), 3), round(size * (x * math.sin(a) + z * math.cos(a)), 3)]
                for x, z in points]
    return [patch("puddle rim", "puddleRim", position, shape(PUDDLE_RIM)),
            patch("puddle", "puddle", position, shape(PUDDLE), 0.005)]


def bay_mark(x, z, sx, sz):
    """The painted corner of a container's stacking bay: an L of worn white paint opening toward (sx, sz)."""
    return [bx("bay mark", "mark", [x + sx * 0.35, 0.003, z], [0.8, 0.006, 0.1], shade=False),
            bx("bay mark", "mark", [x, 0.003, z + sz * 0.35], [0.1, 0.006, 0.6], shade=False)]


def sockets(x, z, count, step):
    """The lashing sockets let into the concrete along a bay's end, in a row along X."""
    return [bx("lashing socket", "socket", [x, 0.004, z], [0.16, 0.006, 0.16], shade=False,
               repeat={"count": count, "step": [step, 0, 0]})]


# The quay's detail, by kind of square: what lies on each besides its slabs, the yellow line and the tyre tracks,
# which every kind carries in the same places so that they run on unbroken from square to square.
QUAY_KINDS = [
    [  # A drain with rust bleeding from it, an oil stain, a mended square, a puddle by a seam.
        bx("hatch", "paint", [3.6, 0.003, -3.6], [1.6, 0.006, 0.14], rotation=[0, 45, 0], shade=False,
           repeat={"count": 3, "step": [0.5, 0, 0.5]}),
        bx("crack", "crack", [-3.6, 0.004, -3.2], [0.03, 0.004, 1.6], rotation=[0, 28, 0], shade=False),
        bx("crack", "crack", [-3.0, 0.004, -2.0], [0.025, 0.004, 1.1], rotation=[0, -14, 0], shade=False),
        bx("crack", "crack", [0.8, 0.004, 3.6], [0.03, 0.004, 2.0], rotation=[0, 62, 0], shade=False),
        bx("crack", "crack", [3.7, 0.004, 0.4], [0.025, 0.004, 1.4], rotation=[0, -40, 0], shade=False),
        bx("mended", "mend", [-1.2, 0.003, -3.9], [1.8, 0.004, 1.3], rotation=[0, 4, 0], shade=False),
        bx("drain", "iron", [1.5, 0.005, 2.2], [0.5, 0.008, 1.0], shade=False),
        bx("drain bar", "seam", [1.5, 0.008, 1.85], [0.44, 0.004, 0.04], shade=False, repeat={"count": 5, "step": [0, 0, 0.175]}),
        patch("rust", "rust", [1.5, 0, 2.9], [[-0.3, -0.2], [0.25, -0.2], [0.35, 0.5], [0.1, 1.1], [-0.15, 0.7]]),
        patch("stain", "stain", [-2.2, 0, 1.4], [[-1.3, 0.0], [-0.8, -0.6], [0.2, -0.75], [1.2, -0.4], [1.1, 0.3],
                                               [0.3, 0.7], [-0.7, 0.6]]),
        patch("oil", "oil", [-2.4, 0, 1.3], [[-0.5, 0.0], [-0.2, -0.3], [0.35, -0.25], [0.45, 0.1], [0.0, 0.3]], 0.005),
        *puddle([2.8, 0, -1.2]),
        *bay_mark(-3.9, 4.4, 1, -1),
    ],
    [  # A manhole, the sealed joints, a patch worn pale where the carriers turn, two puddles along a seam, sockets.
        part("cylinder", "manhole rim", "rust", [2.2, 0.004, 2.0], radius=0.44, height=0.006, sides=10, shade=False),
        part("cylinder", "manhole", "iron", [2.2, 0.006, 2.0], radius=0.36, height=0.006, sides=10, shade=False),
        bx("manhole bar", "seam", [2.2, 0.01, 2.0], [0.6, 0.004, 0.05], rotation=[0, 30, 0], shade=False,
           repeat={"count": 3, "step": [0, 0, 0.14]}),
        bx("sealed joint", "tar", [0, 0.004, -2.5], [10, 0.004, 0.1], shade=False),
        bx("sealed joint", "tar", [2.5, 0.004, 0.5], [0.1, 0.004, 6.0], shade=False),
        patch("worn", "worn", [-1.6, 0, -0.6], [[-1.8, -0.2], [-0.9, -1.4], [0.8, -1.6], [2.0, -0.6], [1.6, 0.9],
                                               [0.0, 1.5], [-1.4, 1.0]]),
        *puddle([-2.6, 0, -2.4], 0.8, 20),
        *puddle([0.9, 0, -2.55], 0.55, -10),
        patch("oil", "oil", [3.4, 0, -3.8], [[-0.6, -0.1], [-0.2, -0.45], [0.5, -0.3], [0.55, 0.25], [-0.1, 0.4]], 0.005),
        bx("crack", "crack", [-3.4, 0.004, 3.0], [0.03, 0.004, 2.2], rotation=[0, -22, 0], shade=False),
        bx("crack", "crack", [-2.4, 0.004, 3.9], [0.025, 0.004, 1.0], rotation=[0, 50, 0], shade=False),
        *sockets(-3.5, 4.6, 4, 2.35),
        *bay_mark(3.9, 4.4, -1, -1),
    ],
    [  # A bay number painted at the bay's end, rust from a lost container's corner castings, a tar patch, a puddle.
        bx("bay number", "mark", [2.6, 0.003, 3.4], [0.14, 0.006, 0.7], shade=False),
        bx("bay number", "mark", [3.1, 0.003, 3.4], [0.5, 0.006, 0.12], shade=False, repeat={"count": 3, "step": [0, 0, 0.29]}),
        bx("bay number", "mark", [3.31, 0.003, 3.55], [0.12, 0.006, 0.3], shade=False),
        bx("bay number", "mark", [2.89, 0.003, 3.25], [0.12, 0.006, 0.3], shade=False),
        patch("rust", "rust", [-3.2, 0, -2.8], [[-0.25, -0.2], [0.3, -0.25], [0.35, 0.2], [-0.2, 0.3]]),
        patch("rust", "rust", [-3.2, 0, 2.9], [[-0.3, -0.2], [0.25, -0.3], [0.3, 0.25], [-0.15, 0.2]]),
        patch("tar patch", "tar", [-0.4, 0, 0.6], [[-1.1, -0.5], [0.2, -0.8], [1.2, -0.3], [0.9, 0.6], [-0.5, 0.7]]),
        bx("crack", "crack", [0.9, 0.004, -3.2], [0.03, 0.004, 2.4], rotation=[0, 36, 0], shade=False),
        bx("crack", "crack", [2.2, 0.004, -1.4], [0.025, 0.004, 1.2], rotation=[0, -18, 0], shade=False),
        *puddle([3.0, 0, 0.2], 0.9, 65),
        patch("stain", "stain", [-2.0, 0, -4.0], [[-1.0, 0.0], [-0.3, -0.5], [0.9, -0.3], [0.7, 0.4], [-0.4, 0.5]]),
        *sockets(-3.5, -4.6, 4, 2.35),
        *bay_mark(-3.9, -4.4, 1, 1),
    ],
]


def quay(kind):
    return {"comment": "A 10 m square of the quay's concrete, its top at y = 0: 2.5 m slabs of weathered tones with "
                       "their joints, the yellow line worn through and the straddle carriers' tyre tracks, and wear of its own: cracks, stains, "
                       "puddles holding the sky, drains or a manhole, sealed joints, lashing sockets and the painted "
                       "marks of the stacking bays.",
            "palette": QUAY_PALETTE,
            "parts": [
                bx("slab", "seam", [0, -0.15, 0], [10, 0.3, 10]),
                *slab_tops(QUAY_TONES[kind], grid=4),
                bx("yellow line", "paint", [-4.7, 0.003, -1.6], [0.16, 0.006, 6.8], shade=False),
                bx("yellow line worn", "paintWorn", [-4.7, 0.003, 3.4], [0.16, 0.006, 3.2], shade=False),
                bx("track", "stain", [-0.9, 0.005, 0], [0.35, 0.004, 10], shade=False, mirror=True),
                *QUAY_KINDS[kind],
            ]}


def quay_plain(kind):
    """Quay far from the fights, seen across: its slabs, a sealed joint and a stain, lighter than the near squares'
    wear."""
    stains = [[[-1.4, 0.0], [-0.6, -0.8], [0.9, -0.6], [1.3, 0.3], [0.2, 0.9], [-0.9, 0.6]],
              [[-0.9, -0.3], [0.4, -0.7], [1.1, 0.1], [0.3, 0.6], [-0.8, 0.4]]]
    return {"comment": "A 10 m square of quay far from the fights, its top at y = 0: slabs of weathered tones, a sealed "
                       "joint and a stain.",
            "palette": {"concrete": "#77726a", "concreteWarm": "#7c7264", "concreteCool": "#6d6c68", "concreteLight": "#827c71",
                        "seam": "#5e5a52", "tar": "#45423d", "stain": "#67625a"},
            "parts": [bx("slab", "seam", [0, -0.15, 0], [10, 0.3, 10]),
                      *slab_tops(QUAY_TONES[kind + 1][:9]),
                      bx("sealed joint", "tar", [0, 0.004, 2.5 if kind else -2.5], [10, 0.004, 0.09], shade=False),
                      patch("stain", "stain", [2.2 if kind else -2.6, 0, -1.0 if kind else 1.6], stains[kind])]}


def quay_edge():
    """The quay's face toward the water at -X, 10 m along Z."""
    return {"comment": "The quay's edge, 10 m along Z: a capping beam at x = 0 with the concrete face dropping to the "
                       "sea at -X, tyre fenders and a ladder on the face. The quay's top is at y = 0.",
            "palette": {"cap": "#8c867a", "face": "#5c5850", "wet": "#2e3432", "tyre": "#1e1e1e", "iron": "#6e3a28", "paint": "#d0a640",
                        "rust": "#5e4030"},
            "parts": [
                bx("capping", "cap", [0.35, 0.08, 0], [0.7, 0.16, 10]),
                bx("kerb paint", "paint", [0.35, 0.165, -2.5], [0.7, 0.01, 1.2], shade=False, repeat={"count": 2, "step": [0, 0, 5]}),
                # A mooring ring let into the capping on its staple, rust run from it down the face.
                part("cylinder", "mooring ring", "iron", [0.3, 0.162, 0.9], radius=0.17, height=0.012, sides=8, shade=False),
                part("cylinder", "mooring ring hole", "cap", [0.3, 0.166, 0.9], radius=0.12, height=0.012, sides=8, shade=False),
                bx("ring staple", "iron", [0.3, 0.17, 0.73], [0.14, 0.03, 0.08]),
                bx("rust run", "rust", [-0.005, -0.35, 0.9], [0.01, 0.7, 0.16], shade=False),
                bx("face", "face", [0.3, -QUAY_DROP / 2 - 0.1, 0], [0.6, QUAY_DROP - 0.2, 10]),
                bx("wet line", "wet", [0.29, -QUAY_DROP + 0.25, 0], [0.62, 0.5, 10]),
                bx("face below", "wet", [0.3, -QUAY_DROP - 1.5, 0], [0.6, 2.0, 10]),
                part("cylinder", "fender", "tyre", [-0.12, -0.65, -3.3], radius=0.42, height=0.35, sides=10,
                     rotation=[0, 0, 90], repeat={"count": 3, "step": [0, 0, 3.3]}),
                part("limb", "ladder rail", "iron", [-0.06, -QUAY_DROP, 1.45], to=[-0.06, 0.1, 1.45], radius=0.03, sides=4,
                     **{"from": [-0.06, -QUAY_DROP, 1.45]}),
                part("limb", "ladder rail 2", "iron", [-0.06, -QUAY_DROP, 1.95], to=[-0.06, 0.1, 1.95], radius=0.03, sides=4,
                     **{"from": [-0.06, -QUAY_DROP, 1.95]}),
                bx("rung", "iron", [-0.06, -1.4, 1.7], [0.04, 0.03, 0.5], repeat={"count": 5, "step": [0, 0.3, 0]}),
            ]}


def pier():
    """A 6 m length of pier across X, its deck at y = 0, on piles down to the seabed."""
    h = PIER_WIDTH / 2
    parts = [
        bx("deck", "deck", [0, -0.12, 0], [PIER_WIDTH, 0.24, 6]),
        bx("plank seam", "seam", [-h + 0.35, 0.002, 0], [0.03, 0.004, 6], shade=False, repeat={"count": 15, "step": [0.7, 0, 0]}),
        bx("edge beam", "beam", [-h + 0.15, -0.35, 0], [0.3, 0.5, 6], mirror=True),
        bx("kerb", "beamLight", [-h + 0.15, 0.08, 0], [0.3, 0.16, 6], mirror=True),
        bx("cross beam", "beam", [0, -0.55, -2.4], [PIER_WIDTH - 0.4, 0.35, 0.35], repeat={"count": 2, "step": [0, 0, 4.8]}),
        part("cylinder", "pile", "pile", [-h + 0.8, -QUAY_DROP - 1.0, -2.4], radius=0.28, height=2.0 + 2 * QUAY_DROP, sides=8,
             mirror=True, repeat={"count": 2, "step": [0, 0, 4.8]}),
        part("cylinder", "inner pile", "pile", [-2.2, -QUAY_DROP - 1.0, -2.4], radius=0.26, height=2.0 + 2 * QUAY_DROP, sides=8,
             mirror=True, repeat={"count": 2, "step": [0, 0, 4.8]}),
        bx("pile weed", "weed", [-h + 0.8, -QUAY_DROP + 0.05, -2.4], [0.6, 0.3, 0.6], mirror=True, repeat={"count": 2, "step": [0, 0, 4.8]}),
    ]
    return {"comment": "A 6 m length of timber pier, %g m wide across X, its deck at y = 0: planks, edge beams and kerbs, "
                       "cross beams on piles standing in the sea." % PIER_WIDTH,
            "palette": {"deck": "#7c6850", "seam": "#54463a", "beam": "#4e4034", "beamLight": "#8e7a5e", "pile": "#3e3630", "weed": "#2e3a2c"},
            "parts": parts}


def bollard():
    return {"comment": "A mooring bollard, 0.7 m tall, on the ground at the origin; its head leans toward -X, the water. "
                       "Rust run from it rings it on the quay.",
            "palette": {"iron": "#3a3c3e", "paint": "#c9a23c", "rust": "#6a4a34"},
            "parts": [
                part("cylinder", "rust ring", "rust", [0, 0.004, 0], radius=0.55, height=0.004, sides=10, shade=False),
                part("cylinder", "base", "iron", [0, 0.04, 0], radius=0.4, height=0.08, sides=10),
                part("lathe", "post", "iron", [0, 0, 0], profile=[[0.22, 0.08], [0.2, 0.45], [0.16, 0.52], [0.3, 0.6], [0.3, 0.7], [0, 0.72]], sides=10),
                bx("band", "paint", [0, 0.3, 0], [0.42, 0.08, 0.42], shade=False),
            ]}


PALLET_WOOD = {"wood": "#9a7c54", "woodDark": "#6a5238"}


def pallet_base(tone="wood"):
    """The pallet under a load: its deck on nine blocks and two runners, 0.15 m tall."""
    return [
        bx("deck", tone, [0, 0.13, 0], [1.2, 0.04, 1.0]),
        bx("block", "woodDark", [-0.5, 0.055, -0.4], [0.14, 0.11, 0.14], mirror=True, repeat={"count": 3, "step": [0, 0, 0.4]}),
        bx("runner", tone, [-0.5, 0.005, 0], [0.14, 0.02, 1.0], mirror=True),
    ]


def pallet_load():
    return {"comment": "A pallet stacked with sacks wrapped in film, 1.2 x 1.0 m and 1.06 m tall, on the ground at the origin.",
            "palette": dict(PALLET_WOOD, **{"wrap": "#b6b8ae", "wrapDark": "#a2a49b",
                                            "wrapLight": "#cdd0c8", "strap": "#5b6b78", "strapEdge": "#44515c",
                                            "strapWorn": "#76838c", "seal": "#a3a49c", "sack": "#8e8068",
                                            "sackDark": "#6c604c", "print": "#5a3c30", "stencil": "#6a5a46",
                                            "tag": "#d8d4c6", "tagTop": "#a29c8a"}),
            "parts": pallet_base() + [
                bx("load", "wrap", [0, 0.57, 0], [1.14, 0.84, 0.94], bevel=0.06),
                # The sacks fill the top to its edges: a strip of bare film in front of them filled the bottom of
                # the view from the cover with one flat grey shelf.
                bx("sack", "sack", [-0.285, 1.02, 0], [0.55, 0.07, 0.93], mirror=True),
                bx("sack fold", "sackDark", [-0.285, 1.0, -0.45], [0.5, 0.05, 0.04], mirror=True),
                bx("strap", "strap", [-0.3, 0.57, 0], [0.05, 0.86, 0.96], mirror=True),
                # The film as the player sees it over the sights: the layers it was wound on in, a sheen where it is
                # pulled tight, a tear showing the sacks under it and the consignment label.
                bx("film layer", "wrapDark", [0, 0.36, 0], [1.15, 0.05, 0.95]),
                bx("film layer", "wrapDark", [0, 0.79, 0], [1.15, 0.04, 0.95]),
                bx("sheen", "wrapLight", [-0.05, 0.6, -0.472], [0.8, 0.07, 0.004], rotation=[0, 0, -14], shade=False),
                bx("sheen", "wrapLight", [0.12, 0.5, -0.472], [0.5, 0.035, 0.004], rotation=[0, 0, -14], shade=False),
                bx("tear", "sack", [-0.12, 0.22, -0.473], [0.22, 0.1, 0.004], rotation=[0, 0, 9]),
                bx("label", "tag", [0.18, 0.62, -0.474], [0.2, 0.14, 0.004], shade=False),
                bx("barcode", "print", [0.13, 0.6, -0.477], [0.012, 0.06, 0.002], repeat={"count": 5, "step": [0.022, 0, 0]}),
                # The sacks on top, up close over the sights: their seams and ties, the straps over them, a tag.
                # The straps are sun-faded webbing, their hems a shade darker, rubbed pale over the sacks' crowns,
                # each drawn tight through a steel seal: one saturated blue stroke ran out from under the sights.
                bx("strap top", "strap", [-0.3, 1.058, 0], [0.05, 0.008, 0.94], mirror=True),
                bx("strap hem", "strapEdge", [-0.322, 1.0625, 0], [0.007, 0.002, 0.94], mirror=True),
                bx("strap hem", "strapEdge", [-0.278, 1.0625, 0], [0.007, 0.002, 0.94], mirror=True),
                bx("strap wear", "strapWorn", [-0.3, 1.0625, 0.12], [0.034, 0.002, 0.36], mirror=True),
                bx("strap seal", "seal", [-0.3, 1.066, -0.3], [0.064, 0.012, 0.07], bevel=0.004, mirror=True),
                bx("sack seam", "sackDark", [-0.28, 1.057, -0.4], [0.48, 0.006, 0.02], mirror=True),
                bx("sack tie", "sackDark", [-0.52, 1.057, 0], [0.03, 0.008, 0.8], mirror=True),
                # The mill's stencil on a sack: a faded frame round two lines of lettering, where a solid dark
                # patch read as a hole in the load.
                bx("stencil frame", "stencil", [-0.16, 1.057, 0.014], [0.16, 0.004, 0.012]),
                bx("stencil frame", "stencil", [-0.16, 1.057, 0.226], [0.16, 0.004, 0.012]),
                bx("stencil frame", "stencil", [-0.234, 1.057, 0.12], [0.012, 0.004, 0.2]),
                bx("stencil frame", "stencil", [-0.086, 1.057, 0.12], [0.012, 0.004, 0.2]),
                bx("stencil line", "stencil", [-0.16, 1.057, 0.08], [0.1, 0.004, 0.022]),
                bx("stencil line", "stencil", [-0.17, 1.057, 0.15], [0.08, 0.004, 0.018]),
                # The tag hangs from a strap by its seal, shaded as the sacks are: loose on the sacks and unlit it
                # read as a pale plate lying on the quay beyond the cover.
                bx("tag", "tagTop", [-0.245, 1.063, -0.3], [0.05, 0.004, 0.07], rotation=[0, -12, 0]),
            ]}


def pallet_cartons():
    """Cartons three courses high, their tones and tapes each their own, the top course one carton short at the back,
    under corner boards, two white straps and a few turns of clear film."""
    w, d, h = 0.565, 0.465, 0.265  # m: one carton
    tones = ["carton", "cartonDark", "cartonLight", "carton"]
    parts = pallet_base("woodPale")
    for course in range(3):
        y = 0.15 + h * (course + 0.5)
        for n, (sx, sz) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1))):
            if course == 2 and (sx, sz) == (-1, 1):
                continue
            # Each course turned half a carton's tone on from the one under it, so that the columns do not read.
            parts.append(bx("carton", tones[(n + course) % 4], [sx * (w / 2 + 0.004), y, sz * (d / 2 + 0.004)], [w, h - 0.006, d]))
    top = 0.15 + 3 * h
    parts += [
        # Tape along each top carton's flaps, and the flap seam across them.
        bx("tape", "tape", [-0.285, top + 0.002, -0.235], [0.07, 0.004, 0.46]),
        bx("tape", "tape", [0.285, top + 0.002, 0], [0.07, 0.004, 0.93]),
        bx("flap seam", "cartonSeam", [-0.285, top + 0.003, -0.235], [0.56, 0.004, 0.01]),
        bx("flap seam", "cartonSeam", [0.285, top + 0.003, -0.235], [0.56, 0.004, 0.01], repeat={"count": 2, "step": [0, 0, 0.47]}),
        # The lower course bare where the back carton is missing, its top seen over the step.
        bx("tape", "tape", [-0.285, 0.15 + 2 * h + 0.002, 0.235], [0.07, 0.004, 0.44]),
        # Corner boards under the straps, and the straps over the top and down both faces. A strap is webbing with
        # some body: it stands proud of the cartons with a darker hem down each side, turns over the top edges on
        # pale corner guards, and is closed by a steel seal on the front face: flush, one grey tone and unbroken,
        # they read as bands painted on.
        bx("corner board", "board", [-0.56, 0.15 + 1.5 * h, -0.465], [0.06, 3 * h - 0.04, 0.06], mirror=True),
        bx("strap", "strapWhite", [-0.3, 0.15 + 1.5 * h, -0.474], [0.04, 3 * h + 0.014, 0.01], mirror=True),
        bx("strap hem", "strapEdge", [-0.317, 0.15 + 1.5 * h, -0.48], [0.006, 3 * h - 0.04, 0.002], mirror=True,
           repeat={"count": 2, "step": [0.034, 0, 0]}),
        bx("strap seal", "seal", [-0.3, 0.15 + 1.15 * h, -0.484], [0.05, 0.034, 0.012], bevel=0.003, mirror=True),
        bx("strap seal crimp", "strapEdge", [-0.3, 0.15 + 1.15 * h - 0.008, -0.4905], [0.052, 0.006, 0.002],
           repeat={"count": 2, "step": [0, 0.016, 0]}, mirror=True),
        bx("strap top", "strapWhite", [0.3, top + 0.006, 0], [0.04, 0.01, 0.948]),
        bx("strap top hem", "strapEdge", [0.283, top + 0.012, 0], [0.006, 0.002, 0.9],
           repeat={"count": 2, "step": [0.034, 0, 0]}),
        bx("strap back", "strapWhite", [0.3, 0.15 + 1.5 * h, 0.474], [0.04, 3 * h + 0.014, 0.01]),
        # The other strap steps down where the carton is missing.
        bx("strap top", "strapWhite", [-0.3, top + 0.006, -0.236], [0.04, 0.01, 0.476]),
        bx("strap top hem", "strapEdge", [-0.317, top + 0.012, -0.25], [0.006, 0.002, 0.42],
           repeat={"count": 2, "step": [0.034, 0, 0]}),
        bx("strap step", "strapWhite", [-0.3, top - h / 2, 0.005], [0.04, h + 0.014, 0.01]),
        bx("strap step top", "strapWhite", [-0.3, top - h + 0.006, 0.236], [0.04, 0.01, 0.472]),
        bx("strap back", "strapWhite", [-0.3, 0.15 + h, 0.474], [0.04, 2 * h + 0.014, 0.01]),
        # Guards where the straps turn over the front edge of the top.
        bx("corner guard", "guard", [-0.3, top + 0.004, -0.448], [0.06, 0.008, 0.05], mirror=True),
        bx("corner guard", "guard", [-0.3, top - 0.022, -0.474], [0.06, 0.05, 0.008], mirror=True),
        # Clear film wound round the two lower courses only, catching the light in bands.
        bx("film", "film", [0, 0.33, 0], [1.15, 0.16, 0.955]),
        bx("film", "filmLight", [0, 0.58, 0], [1.148, 0.06, 0.953]),
        bx("film tail", "filmLight", [0.42, 0.45, -0.479], [0.22, 0.2, 0.004], rotation=[0, 0, 18], shade=False),
        # The shipping labels and the arrows saying which way up.
        bx("label", "tag", [-0.2, 0.77, -0.478], [0.18, 0.12, 0.004], shade=False),
        bx("label print", "print", [-0.2, 0.76, -0.481], [0.13, 0.012, 0.002], repeat={"count": 3, "step": [0, 0.025, 0]}),
        bx("arrow", "print", [0.38, 0.85, -0.478], [0.02, 0.09, 0.004], repeat={"count": 2, "step": [0.05, 0, 0]}),
        bx("arrow head", "print", [0.405, 0.905, -0.478], [0.09, 0.02, 0.004]),
        bx("label", "tag", [0.2, 0.5, -0.478], [0.14, 0.1, 0.004], rotation=[0, 0, -4], shade=False),
    ]
    return {"comment": "A pallet of cartons three courses high, one carton short at the back of the top, under straps and clear film, "
                       "1.2 x 1.0 m and %g m tall, on the ground at the origin." % round(top, 2),
            "palette": {"woodPale": "#a88c62", "woodDark": "#6e563a", "carton": "#a07a4c", "cartonDark": "#8a6640",
                        "cartonLight": "#b48c5a", "cartonSeam": "#6e5030", "tape": "#c8a66a", "board": "#5e4630",
                        "strapWhite": "#6f808c", "strapEdge": "#4a5761", "seal": "#9ea3a6", "guard": "#d2cdbd", "film": "#a7a69a", "filmLight": "#c4c6bc", "tag": "#e0dccc", "print": "#3a3434"},
            "parts": parts}


def pallet_tarp():
    """A load lashed under a faded tarpaulin: lower than the others, its top humped over the goods, folds where the
    cloth gathers, a patched tear, a loose corner, and a yellow rope round it and over it, knotted in front."""
    parts = pallet_base("woodWet") + [
        bx("load", "tarp", [0, 0.5, 0], [1.16, 0.7, 0.96], bevel=0.07),
        bx("hump", "tarp", [0.04, 0.875, 0.02], [0.92, 0.1, 0.76], bevel=0.045),
        bx("hem", "tarpDark", [0, 0.19, 0], [1.18, 0.07, 0.98]),
        # The cloth gathered into folds on top and down the face the player looks over.
        bx("fold", "tarpDark", [-0.22, 0.927, 0.02], [0.035, 0.02, 0.66], rotation=[0, 9, 0]),
        bx("fold", "tarpDark", [0.3, 0.927, -0.04], [0.03, 0.02, 0.58], rotation=[0, -14, 0]),
        bx("fold", "tarpLight", [-0.08, 0.926, 0.2], [0.5, 0.018, 0.03], rotation=[0, 6, 0]),
        bx("fold face", "tarpDark", [-0.3, 0.55, -0.483], [0.035, 0.5, 0.012], rotation=[0, 0, 16]),
        bx("fold face", "tarpDark", [0.28, 0.5, -0.483], [0.03, 0.4, 0.012], rotation=[0, 0, -22]),
        bx("sheen", "tarpLight", [0.05, 0.7, -0.482], [0.6, 0.05, 0.006], rotation=[0, 0, 5], shade=False),
        bx("patch", "tarpPatch", [0.18, 0.928, 0.16], [0.22, 0.008, 0.18], rotation=[0, 20, 0]),
        bx("stencil", "print", [-0.3, 0.42, -0.484], [0.28, 0.06, 0.004]),
        # The corner that worked loose, hanging down the side.
        bx("flap", "tarpDark", [0.59, 0.44, -0.33], [0.012, 0.36, 0.3], rotation=[12, 0, -6]),
        # The rope once round the middle and twice over the top, and its knots.
        bx("rope round", "rope", [0, 0.52, 0], [1.185, 0.025, 0.985]),
        bx("rope over", "rope", [-0.3, 0.57, 0], [0.025, 0.74, 0.985], mirror=True),
        bx("knot", "ropeDark", [-0.3, 0.52, -0.495], [0.05, 0.05, 0.03], mirror=True),
        bx("rope end", "rope", [-0.26, 0.44, -0.497], [0.018, 0.16, 0.012], rotation=[0, 0, -20]),
    ]
    return {"comment": "A pallet load under a lashed tarpaulin, 1.2 x 1.0 m and 0.94 m tall, on the ground at the origin.",
            "palette": {"woodWet": "#7e6a4e", "woodDark": "#5a4a36", "tarp": "#4f6a72", "tarpDark": "#3e545c",
                        "tarpLight": "#688890", "tarpPatch": "#7a7458", "print": "#d2cdb8", "rope": "#c8a23a", "ropeDark": "#8c7028"},
            "parts": parts}


def pallets_empty():
    return {"comment": "A stack of six empty pallets, 1.2 x 1.0 m and 0.8 m tall, on the ground at the origin.",
            "palette": {"wood": "#9a7c54", "woodDark": "#6a5238"},
            "parts": [
                bx("deck", "wood", [0, 0.13, 0], [1.2, 0.04, 1.0], repeat={"count": 6, "step": [0, 0.135, 0]}),
                bx("block", "woodDark", [-0.5, 0.055, -0.4], [0.14, 0.1, 0.14], mirror=True,
                   repeat={"count": 6, "step": [0, 0.135, 0]}),
                bx("block back", "woodDark", [-0.5, 0.055, 0.4], [0.14, 0.1, 0.14], mirror=True,
                   repeat={"count": 6, "step": [0, 0.135, 0]}),
            ]}


def cargo_crate():
    return {"comment": "A long timber shipping crate, 2.2 m along X, 1.1 deep and 1.0 tall, on the ground at the origin.",
            "palette": {"wood": "#a08058", "woodLight": "#ae8e64", "woodDark": "#725a3c", "stencil": "#3a3430", "steel": "#5c6064"},
            "parts": [
                bx("body", "woodDark", [0, 0.5, 0], [2.14, 0.96, 1.04]),
                bx("plank", "wood", [0, 0.2, -0.53], [2.2, 0.22, 0.03], repeat={"count": 3, "step": [0, 0.3, 0]}),
                bx("plank back", "wood", [0, 0.2, 0.53], [2.2, 0.22, 0.03], repeat={"count": 3, "step": [0, 0.3, 0]}),
                bx("frame", "wood", [-1.05, 0.5, 0], [0.1, 1.0, 1.1], mirror=True),
                bx("lid", "woodDark", [0, 0.99, 0], [2.2, 0.06, 1.1]),
                # The lid's boards, battens and steel straps: the player looks down along them over the sights.
                bx("lid board", "wood", [0, 1.025, -0.44], [2.16, 0.03, 0.2], repeat={"count": 3, "step": [0, 0, 0.44]}),
                bx("lid board 2", "woodLight", [0, 1.025, -0.22], [2.16, 0.03, 0.2], repeat={"count": 2, "step": [0, 0, 0.44]}),
                bx("batten", "woodDark", [-0.75, 1.05, 0], [0.1, 0.025, 1.1], mirror=True),
                bx("strap", "steel", [-0.35, 1.045, 0], [0.04, 0.006, 1.12], mirror=True),
                bx("strap side", "steel", [-0.35, 0.55, -0.555], [0.04, 0.9, 0.006], mirror=True),
                bx("top stencil", "stencil", [0.1, 1.042, -0.1], [0.5, 0.004, 0.16], shade=False),
                bx("top stencil 2", "stencil", [0.1, 1.042, 0.12], [0.3, 0.004, 0.08], shade=False),
                bx("stencil", "stencil", [0.4, 0.55, -0.55], [0.6, 0.2, 0.01], shade=False),
            ]}


def jersey():
    return {"comment": "A concrete barrier 3 m along X and 1.0 m tall, on the ground at the origin: a sloped foot, "
                       "a narrow top, painted stripes toward +Z.",
            "palette": {"concrete": "#9a948a", "dark": "#6e6a62", "paint": "#d0a640", "black": "#2a2a28", "light": "#aaa49a",
                        "broken": "#817b72", "rust": "#6e3f26", "rustStain": "#85634a", "stencil": "#d8d2c4"},
            "parts": [
                part("extrude", "body", "concrete", [0, 0, 0], outline=[[-0.3, 0], [0.3, 0], [0.22, 0.3], [0.1, 1.0], [-0.1, 1.0], [-0.22, 0.3]],
                     depth=3.0, rotation=[0, 90, 0]),
                bx("stripe", "paint", [-1.1, 0.6, 0.19], [0.35, 0.3, 0.02], rotation=[10, 0, 0], shade=False,
                   repeat={"count": 4, "step": [0.7, 0, 0]}),
                bx("lift hole", "black", [-0.9, 0.15, -0.27], [0.2, 0.12, 0.02], mirror=True, shade=False),
                bx("foot", "dark", [0, 0.03, 0], [3.0, 0.06, 0.62]),
                # Seen from the cover over the sights: the joint between its two cast halves, lifting loops, a corner
                # knocked off by a forklift with its rebar bared, a rust run and a stencilled number on our side.
                part("extrude", "joint", "dark", [0, 0, 0], outline=[[-0.31, 0], [0.31, 0], [0.23, 0.3], [0.11, 1.01], [-0.11, 1.01], [-0.23, 0.3]],
                     depth=0.04, rotation=[0, 90, 0]),
                part("limb", "loop", "rust", [0, 0, 0], radius=0.015, sides=4, round=0, **{"from": [-0.85, 1.0, 0], "to": [-0.78, 1.07, 0]}, mirror=True),
                part("limb", "loop top", "rust", [0, 0, 0], radius=0.015, sides=4, round=0, **{"from": [-0.78, 1.07, 0], "to": [-0.71, 1.0, 0]}, mirror=True),
                bx("break", "broken", [1.36, 0.93, -0.02], [0.3, 0.16, 0.24], rotation=[0, 0, -18]),
                part("limb", "rebar", "rust", [0, 0, 0], radius=0.012, sides=4, round=0, **{"from": [1.3, 0.86, -0.05], "to": [1.42, 1.1, -0.08]}),
                part("limb", "rebar 2", "rust", [0, 0, 0], radius=0.012, sides=4, round=0, **{"from": [1.32, 0.86, 0.05], "to": [1.5, 1.04, 0.07]}),
                part("limb", "rebar 3", "rust", [0, 0, 0], radius=0.012, sides=4, round=0, **{"from": [1.2, 0.9, 0.0], "to": [1.46, 0.97, -0.02]}),
                bx("rust run", "rustStain", [1.1, 0.62, -0.165], [0.12, 0.6, 0.02], rotation=[-10, 0, 0]),
                bx("stencil", "stencil", [-0.4, 0.58, -0.17], [0.5, 0.13, 0.02], rotation=[-10, 0, 0]),
                bx("scuff", "dark", [0.5, 0.42, -0.2], [0.7, 0.1, 0.02], rotation=[-10, 0, 3]),
                bx("top wear", "light", [-0.3, 1.001, 0], [1.2, 0.004, 0.16]),
            ]}


def forklift():
    return {"comment": "A forklift 1.2 m wide, on the ground at the origin, its forks toward +Z: body and counterweight "
                       "1.0 m tall, a cage over the seat, the mast at the front.",
            "palette": {"paint": "#c8932e", "paintDark": "#8e6620", "black": "#222224", "steel": "#5a5c5e", "seat": "#2e2e30", "glow": "#ff9a30"},
            "parts": [
                bx("body", "paint", [0, 0.6, -0.2], [1.16, 0.7, 1.9], bevel=0.05),
                bx("counterweight", "paintDark", [0, 0.55, -1.2], [1.2, 0.8, 0.4], bevel=0.08),
                part("cylinder", "wheel", "black", [-0.55, 0.3, 0.4], radius=0.3, height=0.24, sides=10, rotation=[0, 0, 90], mirror=True),
                part("cylinder", "rear wheel", "black", [-0.55, 0.24, -0.9], radius=0.24, height=0.22, sides=10, rotation=[0, 0, 90], mirror=True),
                bx("seat", "seat", [0, 1.05, -0.5], [0.5, 0.2, 0.5]),
                bx("backrest", "seat", [0, 1.3, -0.72], [0.5, 0.45, 0.1]),
                part("limb", "cage post", "black", [0, 0, 0], radius=0.04, sides=4, **{"from": [-0.5, 0.95, 0.25], "to": [-0.5, 2.1, 0.05]}, mirror=True),
                part("limb", "cage rear", "black", [0, 0, 0], radius=0.04, sides=4, **{"from": [-0.5, 0.95, -0.95], "to": [-0.5, 2.1, -0.8]}, mirror=True),
                bx("cage roof", "black", [0, 2.12, -0.38], [1.08, 0.05, 1.0]),
                bx("steering", "black", [0, 1.3, 0.05], [0.3, 0.04, 0.3], rotation=[-30, 0, 0]),
                bx("mast", "steel", [-0.38, 1.25, 0.8], [0.1, 2.5, 0.12], mirror=True),
                bx("mast tie", "steel", [0, 2.45, 0.8], [0.86, 0.1, 0.12]),
                bx("carriage", "steel", [0, 0.45, 0.9], [0.9, 0.5, 0.06]),
                bx("fork", "steel", [-0.25, 0.08, 1.45], [0.12, 0.05, 1.1], mirror=True),
                bx("beacon", "glow", [0, 2.18, -0.7], [0.12, 0.08, 0.12], material="Glow", shade=False),
            ]}


def crane():
    """The gantry crane: legs at x = +-8 straddling the quay, the boom reaching out over the water at -X."""
    legs = []
    for z in (-5.0, 5.0):
        for x in (-8.0, 8.0):
            legs.append(part("limb", "leg", "paint", [0, 0, 0], radius=[0.6, 0.45], sides=4, round=0,
                             **{"from": [x, 1.3, z], "to": [x * 0.95, 24, z * 0.7]}))
        legs.append(bx("bogie", "dark", [-8.0, 0.65, z], [1.6, 1.3, 3.2], mirror=True))
        legs.append(part("cylinder", "wheel", "black", [-8.0, 0.35, z - 1.0], radius=0.35, height=1.0, sides=8, rotation=[0, 0, 90],
                         mirror=True, repeat={"count": 3, "step": [0, 0, 1.0]}))
        legs.append(bx("sill beam", "paintDark", [0, 24.4, z * 0.7], [16, 1.0, 1.0]))
        legs.append(part("limb", "leg brace", "paintDark", [0, 0, 0], radius=0.22, sides=4, round=0,
                         **{"from": [-7.9, 6.0, z], "to": [-7.7, 16.0, -z * 0.85]}, mirror=True))
    for x in (-8.0, 8.0):
        legs.append(bx("portal tie", "paint", [x, 12.0, 0], [0.7, 0.8, 9.0]))
    boom = [
        bx("boom", "paint", [-14.0, 26.5, -1.6], [62.0, 1.6, 1.0]),
        bx("boom 2", "paint", [-14.0, 26.5, 1.6], [62.0, 1.6, 1.0]),
        bx("boom deck", "paintDark", [-14.0, 25.8, 0], [62.0, 0.2, 2.4]),
        bx("machinery house", "house", [6.0, 28.6, 0], [8.0, 3.2, 5.0], bevel=0.1),
        bx("house roof", "paintDark", [6.0, 30.3, 0], [8.4, 0.25, 5.4]),
        bx("house window", "glass", [2.0, 28.8, -2.52], [3.0, 0.9, 0.04], shade=False, material="Glow"),
        bx("cabin", "house", [-3.0, 24.4, 0], [2.2, 2.0, 2.2], bevel=0.08),
        bx("cabin glass", "glass", [-3.0, 24.6, -1.12], [1.8, 1.0, 0.04], shade=False, material="Glow"),
        part("limb", "apex", "paint", [0, 0, 0], radius=0.35, sides=4, round=0, **{"from": [-2.0, 27.3, 0], "to": [0.0, 38.0, 0]}),
        part("limb", "apex 2", "paint", [0, 0, 0], radius=0.35, sides=4, round=0, **{"from": [2.0, 27.3, 0], "to": [0.0, 38.0, 0]}),
        part("limb", "stay", "cable", [0, 0, 0], radius=0.07, sides=4, **{"from": [0.0, 38.0, 0], "to": [-44.0, 27.2, 0]}),
        part("limb", "stay 2", "cable", [0, 0, 0], radius=0.07, sides=4, **{"from": [0.0, 38.0, 0], "to": [-22.0, 27.2, 0]}),
        part("limb", "back stay", "cable", [0, 0, 0], radius=0.07, sides=4, **{"from": [0.0, 38.0, 0], "to": [16.0, 27.2, 0]}),
        part("sphere", "warning lamp", "lamp", [0.0, 38.5, 0], radius=0.35, rings=3, sides=6, material="Glow", shade=False),
        part("sphere", "boom lamp", "lamp", [-44.6, 27.6, 0], radius=0.3, rings=3, sides=6, material="Glow", shade=False),
        bx("trolley", "dark", [-20.0, 25.3, 0], [2.6, 1.2, 3.0]),
        # The hoist ropes run down from the trolley to the spreader's head block in pairs, and the spreader hangs
        # below as a frame: a spine beam, end beams with their hazard bars, and a corner casting and flipper at each
        # corner. Seen from under it, a plain slab on two ropes read as a plank hung in the air.
    ] + [
        part("limb", "hoist", "cable", [0, 0, 0], radius=0.05, sides=4, **{"from": [x, 24.8, z], "to": [x * 0.9 - 2.0, 13.0, z * 0.5]})
        for x in (-20.6, -19.4) for z in (-0.9, 0.9)
    ] + [
        bx("head block", "dark", [-20.0, 12.85, 0], [1.3, 0.55, 1.4], bevel=0.06),
        part("cylinder", "sheave", "black", [-20.0, 13.1, -0.45], radius=0.32, height=0.16, sides=8, rotation=[0, 0, 90], repeat={"count": 2, "step": [0, 0, 0.9]}),
        bx("spine", "paint", [-20.0, 12.3, 0], [1.0, 0.55, 6.0], bevel=0.05),
        bx("spine top", "paintDark", [-20.0, 12.6, 0], [0.7, 0.06, 5.8]),
        bx("end beam", "paint", [-20.0, 12.2, -2.95], [2.8, 0.42, 0.5], bevel=0.04, repeat={"count": 2, "step": [0, 0, 5.9]}),
        bx("hazard bar", "stripe", [-21.05, 12.2, -3.21], [0.36, 0.43, 0.02], repeat={"count": 3, "step": [0.72, 0, 0]}),
        bx("hazard bar back", "stripe", [-21.05, 12.2, 3.21], [0.36, 0.43, 0.02], repeat={"count": 3, "step": [0.72, 0, 0]}),
        bx("corner casting", "dark", [-21.25, 11.85, -3.0], [0.34, 0.3, 0.34], repeat={"count": 2, "step": [2.5, 0, 0]}),
        bx("corner casting back", "dark", [-21.25, 11.85, 3.0], [0.34, 0.3, 0.34], repeat={"count": 2, "step": [2.5, 0, 0]}),
        bx("flipper", "stripe", [-21.5, 11.55, -3.2], [0.08, 0.6, 0.45], rotation=[-20, 0, 12], repeat={"count": 2, "step": [3.0, 0, 0]}),
        bx("flipper back", "stripe", [-21.5, 11.55, 3.2], [0.08, 0.6, 0.45], rotation=[20, 0, 12], repeat={"count": 2, "step": [3.0, 0, 0]}),
    ]
    return {"comment": "A ship-to-shore gantry crane 38 m tall on the ground at the origin: four legs on bogies at "
                       "x = +-8, z = +-5, straddling the quay; the boom runs 45 m out over the water at -X with its "
                       "trolley and spreader, the machinery house over the legs.",
            "palette": {"paint": "#b45a34", "paintDark": "#8a4226", "dark": "#3a3634", "black": "#1e1e1e", "house": "#d2ccc0",
                        "glass": "#ffcf80", "cable": "#2a2a2a", "lamp": "#ff4a30", "stripe": "#e0b23a"},
            "parts": legs + boom}


def crane_rail():
    return {"comment": "A 10 m length of crane rail set in the quay along Z, its top at y = 0.",
            "palette": {"steel": "#5c5e60", "channel": "#3e3c38"},
            "parts": [bx("channel", "channel", [0, 0.002, 0], [0.5, 0.004, 10], shade=False),
                      bx("rail", "steel", [0, 0.03, 0], [0.12, 0.06, 10])]}


def warehouse(door):
    """A 10 m length of warehouse wall along Z, its face toward -X at x = 0."""
    h = 11.0
    parts = [
        bx("wall", "wall", [1.5, h / 2, 0], [3.0, h, 10]),
        bx("rib", "wallDark", [-0.03, h / 2 + 0.6, -4.5], [0.06, h - 1.2, 0.3], repeat={"count": 10, "step": [0, 0, 1.0]}),
        bx("plinth", "plinth", [-0.1, 0.6, 0], [0.2, 1.2, 10]),
        bx("eave", "roof", [-0.3, h + 0.15, 0], [0.6, 0.3, 10.2]),
        bx("gutter", "wallDark", [-0.5, h - 0.1, 0], [0.2, 0.2, 10.2]),
        bx("high window", "glass", [-0.04, h - 1.8, -2.5], [0.05, 0.9, 2.4], material="Glow", shade=False,
           repeat={"count": 2, "step": [0, 0, 5.0]}),
        bx("stripe", "paint", [-0.05, 3.2, 0], [0.04, 0.5, 10]),
    ]
    if door:
        parts = [
            bx("wall left", "wall", [1.5, h / 2, -4.1], [3.0, h, 1.8]),
            bx("wall right", "wall", [1.5, h / 2, 4.1], [3.0, h, 1.8]),
            bx("lintel", "wall", [1.5, 8.5, 0], [3.0, 5.0, 6.4]),
            bx("rib", "wallDark", [-0.03, h / 2 + 0.6, -4.5], [0.06, h - 1.2, 0.3], repeat={"count": 2, "step": [0, 0, 1.0]}),
            bx("rib right", "wallDark", [-0.03, h / 2 + 0.6, 3.5], [0.06, h - 1.2, 0.3], repeat={"count": 2, "step": [0, 0, 1.0]}),
            bx("rib above", "wallDark", [-0.03, 8.5, -2.5], [0.06, 4.6, 0.3], repeat={"count": 6, "step": [0, 0, 1.0]}),
            bx("frame", "paint", [-0.1, 3.0, -3.15], [0.25, 6.0, 0.3], repeat={"count": 2, "step": [0, 0, 6.3]}),
            bx("frame top", "paint", [-0.1, 6.05, 0], [0.25, 0.3, 6.6]),
            # The shutter is two thirds up: the dark hall shows below it.
            bx("shutter", "shutter", [0.1, 4.9, 0], [0.1, 2.2, 6.0]),
            bx("shutter slat", "wallDark", [0.04, 4.0, 0], [0.04, 0.05, 6.0], repeat={"count": 9, "step": [0, 0.22, 0]}),
            bx("hall", "hall", [2.9, 3.0, 0], [0.2, 6.0, 6.0]),
            bx("hall side", "hall", [1.5, 3.0, -2.95], [3.0, 6.0, 0.1], repeat={"count": 2, "step": [0, 0, 5.9]}),
            bx("hall roof", "hall", [1.5, 6.05, 0], [3.0, 0.1, 6.0]),
            bx("hall lamp", "glass", [2.7, 5.6, 0], [0.2, 0.15, 2.0], material="Glow", shade=False),
            bx("plinth", "plinth", [-0.1, 0.6, -4.1], [0.2, 1.2, 1.8]),
            bx("plinth right", "plinth", [-0.1, 0.6, 4.1], [0.2, 1.2, 1.8]),
            bx("eave", "roof", [-0.3, h + 0.15, 0], [0.6, 0.3, 10.2]),
            bx("number board", "board", [-0.06, 7.8, 0], [0.05, 1.6, 2.2], shade=False),
            bx("number", "paint", [-0.09, 7.8, 0], [0.03, 1.1, 0.3], shade=False),
            bx("door lamp", "glass", [-0.35, 6.6, -2.0], [0.3, 0.18, 0.4], material="Glow", shade=False,
               repeat={"count": 2, "step": [0, 0, 4.0]}),
        ]
    return {"comment": "A 10 m length of warehouse front along Z, 11 m tall, its face toward -X at x = 0: corrugated "
                       "cladding, a plinth, high windows" + (", and a roller door 6 m wide open two thirds on the dark hall." if door else "."),
            "palette": {"wall": "#8e9494", "wallDark": "#6e7474", "plinth": "#5e5a54", "roof": "#4a4e52", "glass": "#ffd28a",
                        "paint": "#c24a30", "shutter": "#a0a6a4", "hall": "#141416", "board": "#e6e0d0"},
            "parts": parts}


def flood_lamp():
    return {"comment": "A quay flood-light mast 9 m tall on the ground at the origin, its lamps facing -X.",
            "palette": {"steel": "#4e5254", "steelLight": "#6e7274", "lamp": "#ffe0a0", "base": "#7a756c"},
            "parts": [
                bx("footing", "base", [0, 0.2, 0], [0.7, 0.4, 0.7]),
                part("cylinder", "mast", "steel", [0, 4.7, 0], radius=[0.14, 0.08], height=8.6, sides=8),
                bx("head", "steelLight", [-0.2, 9.05, 0], [0.2, 0.2, 1.8]),
                bx("lamp", "steel", [-0.45, 8.85, -0.55], [0.35, 0.4, 0.45], repeat={"count": 3, "step": [0, 0, 0.55]}),
                bx("glass", "lamp", [-0.64, 8.85, -0.55], [0.02, 0.32, 0.38], material="Glow", shade=False,
                   repeat={"count": 3, "step": [0, 0, 0.55]}),
            ]}


def fence():
    return {"comment": "A 3 m chain-link fence panel along X, 2 m tall, on the ground at the origin.",
            "palette": {"post": "#5a5e60", "mesh": "#8a9092", "sign": "#c8a03a"},
            "parts": [
                part("cylinder", "post", "post", [-1.5, 1.0, 0], radius=0.04, height=2.0, sides=6),
                part("cylinder", "post end", "post", [1.5, 1.0, 0], radius=0.04, height=2.0, sides=6),
                bx("top rail", "post", [0, 1.95, 0], [3.0, 0.05, 0.05]),
                bx("wire", "mesh", [-1.35, 1.0, 0], [0.015, 1.9, 0.015], rotation=[0, 0, 18], repeat={"count": 10, "step": [0.3, 0, 0]}),
                bx("wire back", "mesh", [-1.35, 1.0, 0.01], [0.015, 1.9, 0.015], rotation=[0, 0, -18], repeat={"count": 10, "step": [0.3, 0, 0]}),
                bx("bottom", "post", [0, 0.08, 0], [3.0, 0.04, 0.04]),
                bx("sign", "sign", [0.6, 1.2, -0.03], [0.5, 0.35, 0.02], shade=False),
            ]}


def oil_drums():
    return {"comment": "Three steel drums on a pallet, 1.2 x 1.0 m and 1.05 m tall, on the ground at the origin.",
            "palette": {"wood": "#9a7c54", "drum": "#3e5e74", "drum2": "#7a3a2c", "rim": "#4a4e51", "lid": "#5a7584",
                        "rust": "#6e4630"},
            "parts": [
                bx("pallet", "wood", [0, 0.07, 0], [1.2, 0.14, 1.0]),
                part("cylinder", "drum", "drum", [-0.3, 0.59, -0.22], radius=0.29, height=0.9, sides=10),
                part("cylinder", "drum 2", "drum2", [0.3, 0.59, -0.22], radius=0.29, height=0.9, sides=10),
                part("cylinder", "drum 3", "drum", [0.0, 0.59, 0.26], radius=0.29, height=0.9, sides=10),
                part("cylinder", "rim", "rim", [-0.3, 0.75, -0.22], radius=0.3, height=0.04, sides=10, repeat={"count": 2, "step": [0.6, 0, 0]}),
                part("cylinder", "rim 3", "rim", [0.0, 0.75, 0.26], radius=0.3, height=0.04, sides=10),
                # The lids seen from the cover: a rolled rim, the lid pressed into it, the bungs, a rust ring.
                part("cylinder", "chime", "rim", [-0.3, 1.035, -0.22], radius=0.295, height=0.025, sides=10, repeat={"count": 2, "step": [0.6, 0, 0]}),
                part("cylinder", "chime 3", "rim", [0.0, 1.035, 0.26], radius=0.295, height=0.025, sides=10),
                part("cylinder", "lid", "lid", [-0.3, 1.044, -0.22], radius=0.26, height=0.012, sides=10, repeat={"count": 2, "step": [0.6, 0, 0]}),
                part("cylinder", "lid 3", "lid", [0.0, 1.044, 0.26], radius=0.26, height=0.012, sides=10),
                part("cylinder", "bung", "rim", [-0.18, 1.055, -0.14], radius=0.035, height=0.02, sides=6, repeat={"count": 2, "step": [0.6, 0, 0]}),
                part("cylinder", "bung small", "rim", [-0.42, 1.053, -0.3], radius=0.022, height=0.016, sides=6, repeat={"count": 2, "step": [0.6, 0, 0]}),
                part("cylinder", "bung 3", "rim", [0.12, 1.055, 0.34], radius=0.035, height=0.02, sides=6),
                part("cylinder", "rust", "rust", [0.34, 1.051, -0.26], radius=0.12, height=0.004, sides=7),
            ]}


def fish_crates():
    return {"comment": "A stack of plastic fish crates 2.4 m along X, 0.9 deep and 1.0 tall, on the ground at the origin: "
                       "two rows of four, three high, in two colours, a tarpaulin thrown over one end.",
            "palette": {"blue": "#3a6a8a", "blueDark": "#2a4e68", "orange": "#c2643a", "orangeDark": "#8e4428", "tarp": "#4e5a3a"},
            "parts": [
                bx("crate", "blue", [-0.9, 0.17, 0], [0.58, 0.32, 0.86], bevel=0.03, repeat={"count": 4, "step": [0.6, 0, 0]}),
                bx("crate 2", "orange", [-0.9, 0.5, 0], [0.58, 0.32, 0.86], bevel=0.03, repeat={"count": 4, "step": [0.6, 0, 0]}),
                bx("crate 3", "blue", [-0.9, 0.83, 0], [0.58, 0.32, 0.86], bevel=0.03, repeat={"count": 3, "step": [0.6, 0, 0]}),
                bx("handle", "blueDark", [-0.9, 0.25, -0.44], [0.22, 0.06, 0.02], repeat={"count": 4, "step": [0.6, 0, 0]}),
                bx("handle 2", "orangeDark", [-0.9, 0.58, -0.44], [0.22, 0.06, 0.02], repeat={"count": 4, "step": [0.6, 0, 0]}),
                bx("tarp", "tarp", [0.9, 0.83, 0], [0.66, 0.36, 0.92], bevel=0.08),
            ]}


def cable_drum():
    return {"comment": "A wooden cable drum 1.6 m across lying on its rim, its axle along X, on the ground at the origin.",
            "palette": {"wood": "#8e7250", "cable": "#2a2c30"},
            "parts": [
                part("cylinder", "flange", "wood", [-0.55, 0.8, 0], radius=0.8, height=0.08, sides=12, rotation=[0, 0, 90], mirror=True),
                part("cylinder", "cable", "cable", [0, 0.8, 0], radius=0.62, height=1.02, sides=12, rotation=[0, 0, 90]),
            ]}


def sea():
    """A 1 m square of sea at y = 0, stretched by the scene: a dark surface, swell lines lit by the sun."""
    parts = [bx("surface", "sea", [0, -0.005, 0], [1, 0.01, 1], shade=False)]
    for n, (x, z, w) in enumerate([(-0.32, -0.4, 0.22), (0.1, -0.31, 0.3), (-0.05, -0.18, 0.18), (0.3, -0.05, 0.26),
                                   (-0.28, 0.06, 0.3), (0.05, 0.19, 0.22), (0.34, 0.3, 0.2), (-0.2, 0.38, 0.26),
                                   (0.2, -0.44, 0.16), (-0.42, 0.24, 0.12)]):
        parts.append(bx("swell %d" % (n + 1), "swell", [x, 0.002, z], [w, 0.004, 0.004], shade=False))
    return {"comment": "A square of sea 1 m on a side at y = 0, scaled by the scene: a dark surface with sunlit swell lines.",
            "palette": {"sea": "#23424e", "swell": "#7a8e8a"}, "parts": parts}


def ship():
    """A cargo ship broadside, its bow toward +X, the waterline at y = 0."""
    hull_len = 96.0
    parts = [
        part("extrude", "hull", "hull", [0, 0, 0], depth=16.0,
             outline=[[-48, -3], [40, -3], [48, 2], [50, 10], [-46, 10], [-48, 6]], bevel=0.2),
        bx("boot top", "hullRed", [-2, 0.6, 0], [94, 1.6, 16.2]),
        bx("deck line", "hullLight", [0, 9.8, 0], [96, 0.4, 16.2]),
        bx("bridge", "white", [-38, 17.0, 0], [10, 14, 15], bevel=0.2),
        bx("bridge wing", "white", [-36, 22.5, 0], [4, 1.0, 20]),
        bx("bridge windows", "glass", [-32.9, 22.0, 0], [0.1, 1.0, 13], material="Glow", shade=False),
        bx("windows", "glass", [-32.9, 14.5, 0], [0.1, 0.5, 12], material="Glow", shade=False, repeat={"count": 3, "step": [0, 2.2, 0]}),
        bx("funnel", "funnel", [-42, 27.0, 0], [4.5, 6, 4], bevel=0.2),
        bx("funnel band", "hullRed", [-42, 28.5, 0], [4.6, 1.2, 4.1]),
        part("limb", "mast", "dark", [0, 0, 0], radius=0.2, sides=4, **{"from": [-38, 24, 0], "to": [-38, 33, 0]}),
        part("sphere", "mast lamp", "lamp", [-38, 33.3, 0], radius=0.35, rings=3, sides=6, material="Glow", shade=False),
        part("limb", "fore mast", "dark", [0, 0, 0], radius=0.2, sides=4, **{"from": [42, 10, 0], "to": [42, 20, 0]}),
        part("sphere", "fore lamp", "lamp", [42, 20.3, 0], radius=0.3, rings=3, sides=6, material="Glow", shade=False),
        bx("forecastle", "hull", [43, 11.2, 0], [8, 2.4, 15.6]),
        # The broadside's detail, both sides: a white sheer line, the plates' seams, the hawse pipe, draft marks, the
        # name board, lifeboats on the bridge's flanks.
        bx("sheer line", "white", [0, 8.9, -8.06], [92, 0.35, 0.04]),
        bx("sheer line 2", "white", [0, 8.9, 8.06], [92, 0.35, 0.04]),
        bx("seam", "hullSeam", [-42, 4.2, -8.05], [0.12, 8.6, 0.04], repeat={"count": 14, "step": [6.4, 0, 0]}),
        bx("seam 2", "hullSeam", [-42, 4.2, 8.05], [0.12, 8.6, 0.04], repeat={"count": 14, "step": [6.4, 0, 0]}),
        part("cylinder", "hawse", "dark", [44.5, 7.5, -7.4], radius=0.6, height=0.4, sides=8, rotation=[90, 0, 0]),
        part("cylinder", "hawse 2", "dark", [44.5, 7.5, 7.4], radius=0.6, height=0.4, sides=8, rotation=[90, 0, 0]),
        bx("draft marks", "white", [46.2, 2.5, -7.9], [0.5, 0.12, 0.04], repeat={"count": 6, "step": [0.2, 0.9, 0]}),
        bx("name board", "white", [30, 9.6, -8.1], [9, 0.6, 0.05]),
        bx("name", "hullRed", [30, 9.6, -8.14], [7.6, 0.3, 0.03], shade=False),
        bx("porthole row", "glass", [-44, 12.0, -7.52], [8, 0.35, 0.04], material="Glow", shade=False),
        bx("lifeboat", "boat", [-37, 20.5, -8.2], [6, 1.4, 1.8], bevel=0.4),
        bx("lifeboat 2", "boat", [-37, 20.5, 8.2], [6, 1.4, 1.8], bevel=0.4),
        part("limb", "davit", "dark", [0, 0, 0], radius=0.12, sides=4, **{"from": [-39.5, 18, -7.5], "to": [-39.5, 22, -8.4]}),
        part("limb", "davit 2", "dark", [0, 0, 0], radius=0.12, sides=4, **{"from": [-34.5, 18, -7.5], "to": [-34.5, 22, -8.4]}),
        part("limb", "deck crane", "crane", [0, 0, 0], radius=0.5, sides=6, **{"from": [10.2, 10, 0], "to": [10.2, 21, 0]}),
        part("limb", "deck crane jib", "crane", [0, 0, 0], radius=0.3, sides=4, **{"from": [10.2, 20, 0], "to": [22, 26, -4]}),
    ]
    colours = ["boxRed", "boxBlue", "boxGreen", "boxOchre", "boxGrey"]
    n = 0
    for bay in range(10):
        x = -27 + bay * 6.6
        tiers = 3 + (bay * 7 % 3)
        for row in range(tiers):
            parts.append(bx("stack %d %d" % (bay, row), colours[n % len(colours)], [x, 11.3 + row * 2.6, 0], [6.1, 2.5, 14.6]))
            n += 2 if bay % 2 else 3
    return {"comment": "A container ship %d m long, broadside along X, its waterline at y = 0 and its bow toward +X: dark "
                       "hull with its sheer line, seams, name board and hawse pipes, white bridge with lifeboats and funnel aft, a deck "
                       "crane, containers stacked on deck, lit windows and mast lamps." % hull_len,
            "palette": {"hull": "#2a3038", "hullRed": "#7a2e26", "hullLight": "#8a8e90", "white": "#c8c4ba", "glass": "#ffcf84",
                        "funnel": "#3a3e44", "dark": "#1e2024", "lamp": "#ff5a3a", "boxRed": "#7a4034", "boxBlue": "#3a5868",
                        "boxGreen": "#526a42", "boxOchre": "#9a7a3c", "boxGrey": "#6e7274", "hullSeam": "#1e232a", "boat": "#d86a2a",
                        "crane": "#c89a34"},
            "parts": parts}


def tug():
    return {"comment": "A harbour tug 22 m long along Z, bow toward +Z, its waterline at y = 0: a black hull with a fender "
                       "belt, a red and white wheelhouse.",
            "palette": {"hull": "#24282c", "belt": "#111111", "red": "#9a3a2c", "white": "#cfc9bd", "glass": "#ffcf84", "deck": "#5c4a3a"},
            "parts": [
                part("extrude", "hull", "hull", [0, 0, 0], depth=6.5, rotation=[0, -90, 0],
                     outline=[[-11, -1.5], [8, -1.5], [11, 1.0], [11.5, 2.6], [-11, 2.6], [-11.3, 1.2]], bevel=0.1),
                bx("fender belt", "belt", [0, 2.2, 0], [6.8, 0.5, 21]),
                bx("deck", "deck", [0, 2.62, -1], [6.2, 0.05, 18]),
                bx("house", "red", [0, 3.8, 1.5], [4.2, 2.4, 6.0], bevel=0.1),
                bx("wheelhouse", "white", [0, 5.9, 2.0], [3.8, 1.8, 3.4], bevel=0.1),
                bx("wheelhouse glass", "glass", [0, 6.1, 3.72], [3.2, 0.7, 0.04], material="Glow", shade=False),
                part("cylinder", "funnel", "red", [0, 6.4, -0.6], radius=0.6, height=2.6, sides=8),
                part("cylinder", "winch", "belt", [0, 3.1, -7.0], radius=0.5, height=2.2, sides=8, rotation=[0, 0, 90]),
            ]}


def far_crane():
    return {"comment": "A distant container crane across the water, 34 m tall, on the water at the origin: a plain "
                       "silhouette for the far shore, its boom toward +X.",
            "palette": {"paint": "#6a4a44", "lamp": "#ff5a3a"},
            "parts": [
                part("limb", "leg", "paint", [0, 0, 0], radius=0.6, sides=4, round=0, **{"from": [-6, 0, 0], "to": [-5, 24, 0]}),
                part("limb", "leg 2", "paint", [0, 0, 0], radius=0.6, sides=4, round=0, **{"from": [6, 0, 0], "to": [5, 24, 0]}),
                bx("boom", "paint", [12, 25, 0], [44, 1.6, 2.4]),
                part("limb", "apex", "paint", [0, 0, 0], radius=0.3, sides=4, round=0, **{"from": [0, 25, 0], "to": [0, 34, 0]}),
                part("limb", "stay", "paint", [0, 0, 0], radius=0.1, sides=4, **{"from": [0, 34, 0], "to": [32, 25.5, 0]}),
                part("sphere", "lamp", "lamp", [0, 34.4, 0], radius=0.5, rings=3, sides=6, material="Glow", shade=False),
            ]}


def models():
    out = {name: container(colours) for name, colours in CONTAINER_COLOURS.items()}
    out.update({name + "Yard": container(colours, yard=True) for name, colours in CONTAINER_COLOURS.items()})
    out.update({
        "Quay": quay(0), "Quay2": quay(1), "Quay3": quay(2), "QuayPlain": quay_plain(0), "QuayPlain2": quay_plain(1),
        "QuayEdge": quay_edge(), "Pier": pier(), "Bollard": bollard(),
        "PalletLoad": pallet_load(), "PalletCartons": pallet_cartons(), "PalletTarp": pallet_tarp(), "Pallets": pallets_empty(), "CargoCrate": cargo_crate(), "Barrier": jersey(),
        "Forklift": forklift(), "GantryCrane": crane(), "CraneRail": crane_rail(), "Warehouse": warehouse(False),
        "WarehouseDoor": warehouse(True), "FloodLamp": flood_lamp(), "Fence": fence(), "OilDrums": oil_drums(),
        "CableDrum": cable_drum(), "FishCrates": fish_crates(), "Sea": sea(), "Ship": ship(), "Tug": tug(), "FarCrane": far_crane(),
    })
    return out


def write():
    os.makedirs(OUT, exist_ok=True)
    for name, model in models().items():
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            f.write(json.dumps(model, indent=1) + "\n")


if __name__ == "__main__":
    write()
