#!/usr/bin/env python3
"""Writes Rooftops, the sniper map: its kit assets/Models/Rooftops/, the scene assets/Maps/Rooftops/Rooftops.json and
its anchor template assets/Maps/Rooftops/Anchors.json.

Each of the four zones is a different block of the same dusk city, 170 m apart along +Z. The player holds a parapet
at the front of a roof and looks up an avenue: a near roof on one side, a higher one behind it, a lower one across
the avenue, and the avenue itself far below. The zombies come in 45 to 85 m away: across the roofs and the walkways
between them, down a stair from the high roof and over a sloping bridge from the low one; a fire escape climbs the
front of the player's own building from the avenue. Every way ends on the strip of roof in front of the parapet.

Usage: make_rooftops.py [--camera-zone N] [--no-bake]
  --camera-zone N puts the scene's camera behind zone N's parapet (1..4, default 1) to look at that zone.
  The map's static culling is then baked into the scene by `duskline-dev bake-culling` (build/release); --no-bake
  leaves the scene without it.
"""

import argparse
import math
import os
import random

import map_kit
from map_kit import CAPSULE_RADIUS, COVER_DEPTH, box, cover_volume, mix, obj, r, write

ROOT = map_kit.ROOT
KIT = os.path.join(ROOT, "Models", "Rooftops")
MAP = os.path.join(ROOT, "Maps", "Rooftops")
LIT = "Materials/Lit"
GLOW = "Materials/Glow"
BLOCK = "Prefabs/Street/NavBlock"  # 1 m wide and deep: closes a gap beside the parapet until the zone is cleared
FIRST_BLOCK_ANCHOR = 111

ZONE_SPACING = 170.0  # m between the zones' parapets along +Z: far enough for each to lie in the other's fog
PARAPET_Z = 1.07  # m: the parapet's rear face, which is the cover volume's front face
PARAPET_DEPTH = 0.35  # m
PARAPET_HEIGHT = 1.0  # m: a low cover
ROOF_FRONT = 5.0  # m: the player's building's front wall
ROOF_HALF = 9.0  # m: half the player's building's width
WALK_WIDTH = 3.0  # m: a walkway or stair, wide enough for a boss
FLIGHT_WIDTH = 2.4  # m: one flight of the fire escape, wide enough for a big boss
FLIGHT_MODEL_WIDTH = 1.3  # m: the kit's stair and landing pieces, stretched to the flight's width
SLAB = 0.3  # m: the thickness of a walkway's or a flight's walking slab
STAIR_SLOPE = 24.0  # degrees: a fire escape's flights, below the slope that slows a climber


# ---- The kit ---------------------------------------------------------------------------------------------------------

PALETTES = {
    "brick": {"wall": "#7d4a3d", "wallDark": "#5c362d", "trim": "#a7968a", "roof": "#3c3638", "kerb": "#8a7c74"},
    "concrete": {"wall": "#7b7a80", "wallDark": "#5b5a62", "trim": "#a6a4a6", "roof": "#403d42", "kerb": "#8f8c90"},
    "sand": {"wall": "#a08468", "wallDark": "#7c6450", "trim": "#c4b29c", "roof": "#4a4040", "kerb": "#9c8e80"},
    # Slate in a lighter blue-grey: a block across the street from the sniper's roof stands in its own shade, and in
    # the darker slate its face was a black wall under the sight.
    "slate": {"wall": "#65718a", "wallDark": "#4c566c", "trim": "#8f99aa", "roof": "#34333c", "kerb": "#6e7484"},
}
WINDOW = {"glass": "#27303c", "glassDeep": "#1a1e26", "lit": "#ffcf7a", "litDim": "#d99a58", "litCool": "#b8d8ff",
          "frame": "#2a2628"}
FLOOR = 3.2  # m, a storey
KERB_STONE = 1.5  # m, a coping stone on a roof's kerb


def shade(colour, factor):
    """`colour` (#rrggbb) darkened by `factor`."""
    return "#" + "".join("%02x" % round(int(colour[i:i + 2], 16) * factor) for i in (1, 3, 5))


def model(name, data):
    write(os.path.join(KIT, name + ".json"), data)


# Window shapes a block is built with (width, height, columns' spacing), so that the rows of blocks differ: a
# tenement's tall narrow sashes, an office's wide panes, a warehouse's squat pairs.
WINDOW_KINDS = [(1.3, 1.6, 2.6), (0.9, 1.9, 1.9), (1.9, 1.4, 3.2), (1.1, 1.2, 2.2)]


def windows_on(face, width, height, depth, lit_every, seed, sills=True):
    """Rows of windows on one face of a block centred on the origin: face is "front" (-Z), "back" (+Z), "east" (+X)
    or "west" (-X); `width` runs along the face and `depth` across it, from the face to the one opposite. About one
    in `lit_every` is lit, more on some storeys than on others as people are at home or not; the dark panes are in
    two tones (curtained or bare), and each row of windows stands on a sill course that catches the light, unless
    `sills` is false (a face too far off for a course to show)."""
    parts = []
    wide, tall, spacing = WINDOW_KINDS[seed % len(WINDOW_KINDS)]
    columns = max(1, int(width // spacing))
    step = width / columns
    rows = max(1, int((height - 1.2) // FLOOR))
    for row in range(rows):
        y = 1.9 + row * FLOOR
        storey = 0.35 + 1.3 * mix(seed, row, 11)  # how busy this storey is tonight
        for col in range(columns):
            u = -width / 2 + step * (col + 0.5)
            roll = mix(seed, row, col, ("front", "back", "east", "west").index(face))
            lit = roll * storey * lit_every < 1.0
            if lit:
                colour = "litCool" if mix(seed, col, 5) < 0.3 else ("litDim" if roll > 0.6 / lit_every else "lit")
            else:
                colour = "glassDeep" if mix(seed, row, col, 3) < 0.45 else "glass"
            if face in ("front", "back"):
                out = -1 if face == "front" else 1
                pos, rot = [u, y, out * (depth / 2 + 0.02)], [0, 0, 0]
                sill_row = [0, y - tall / 2 - 0.06, out * (depth / 2 + 0.07)]
            else:
                out = 1 if face == "east" else -1
                pos, rot = [out * (depth / 2 + 0.02), y, u], [0, 90, 0]
                sill_row = [out * (depth / 2 + 0.07), y - tall / 2 - 0.06, 0]
            part = {"shape": "box", "size": [wide, tall, 0.08], "position": [r(v) for v in pos], "rotation": rot, "color": colour}
            if lit:
                part.update({"material": "Glow", "shade": False})
            parts.append(part)
        # One sill course under the row, proud of the wall, rather than a sill a window: as much light caught at the
        # distance these blocks are seen from, for a seventh of the triangles.
        if sills:
            parts.append({"shape": "box", "size": [width - 0.4, 0.1, 0.16], "position": [r(v) for v in sill_row], "rotation": rot, "color": "trim"})
    return parts


def skyline_top(width, height, depth, seed):
    """What rises over a far block's roof, so that the blocks beyond the roofs break the sky as a city does rather
    than standing there as hazy slabs: a set-back storey with its own cornice, and on it by turns a timber water
    tank on legs, a mast with a red beacon, or a second set-back under a short spire."""
    w, d = width * 0.58, depth * 0.55
    x = width * (0.14 if seed % 2 else -0.14)
    z = depth * 0.12
    top = height + FLOOR * 1.5
    parts = [{"name": "set-back", "shape": "box", "size": [w, FLOOR * 1.5, d], "position": [x, height + FLOOR * 0.75, z], "color": "wall"},
             {"name": "set-back cornice", "shape": "box", "size": [w + 0.3, 0.25, d + 0.3], "position": [x, top - 0.12, z], "color": "trim"}]
    kind = seed % 3
    if kind == 0:
        legs = 2.2
        parts += [{"name": "tank leg", "shape": "box", "size": [0.18, legs, 0.18], "position": [x - 1.1, top + legs / 2, z - 1.1], "color": "frame",
                   "repeat": {"count": 2, "step": [2.2, 0, 0]}},
                  {"name": "tank leg back", "shape": "box", "size": [0.18, legs, 0.18], "position": [x - 1.1, top + legs / 2, z + 1.1], "color": "frame",
                   "repeat": {"count": 2, "step": [2.2, 0, 0]}},
                  {"name": "tank", "shape": "cylinder", "radius": 1.6, "height": 2.8, "sides": 10, "position": [x, top + legs + 1.4, z], "color": "tank"},
                  {"name": "tank hoop", "shape": "cylinder", "radius": 1.64, "height": 0.1, "sides": 10, "position": [x, top + legs + 0.8, z], "color": "frame",
                   "repeat": {"count": 2, "step": [0, 1.2, 0]}},
                  {"name": "tank roof", "shape": "cylinder", "radius": [1.75, 0.15], "height": 1.0, "sides": 10, "position": [x, top + legs + 3.3, z], "color": "roof"}]
    elif kind == 1:
        parts += [{"name": "mast", "shape": "limb", "from": [x, top, z], "to": [x, top + 9.0, z], "radius": [0.3, 0.08], "sides": 5, "color": "frame"},
                  {"name": "mast stay", "shape": "box", "size": [2.4, 0.08, 0.08], "position": [x, top + 4.0, z], "color": "frame"},
                  {"name": "beacon", "shape": "box", "size": [0.4, 0.4, 0.4], "position": [x, top + 9.1, z], "color": "beacon",
                   "material": "Glow", "shade": False}]
    else:
        parts += [{"name": "crown", "shape": "box", "size": [w * 0.55, FLOOR, d * 0.55], "position": [x, top + FLOOR / 2, z], "color": "wallDark"},
                  {"name": "crown cornice", "shape": "box", "size": [w * 0.55 + 0.3, 0.25, d * 0.55 + 0.3], "position": [x, top + FLOOR - 0.12, z], "color": "trim"},
                  {"name": "spire", "shape": "limb", "from": [x, top + FLOOR, z], "to": [x, top + FLOOR + 5.0, z], "radius": [0.45, 0.05], "sides": 6, "color": "trimDark"}]
    return parts


def block_model(name, width, height, depth, palette, faces, lit_every=4, seed=0, skyline=False):
    """A building standing on the origin: walls, storey bands, windows on the given faces, a cornice and a flat tar
    roof inside a kerb, and for a far block what rises over its roof. Width along X, depth along Z."""
    parts = [
        {"name": "walls", "shape": "box", "size": [width, height, depth], "position": [0, height / 2, 0], "color": "wall"},
        {"name": "base", "shape": "box", "size": [width + 0.1, 0.8, depth + 0.1], "position": [0, 0.4, 0], "color": "wallDark"},
        # The cornice in two courses, the lower one in the shade of the upper, over a shadow line where it meets the
        # wall: one pale slab round the top read as a flat band from across the street.
        {"name": "cornice", "shape": "box", "size": [width + 0.4, 0.2, depth + 0.4], "position": [0, height - 0.125, 0], "color": "trim"},
        {"name": "cornice lower", "shape": "box", "size": [width + 0.28, 0.15, depth + 0.28], "position": [0, height - 0.3, 0], "color": "trimDark"},
        {"name": "cornice shadow", "shape": "box", "size": [width + 0.12, 0.06, depth + 0.12], "position": [0, height - 0.4, 0], "color": "wallDark"},
        {"name": "roof", "shape": "box", "size": [width - 0.5, 0.04, depth - 0.5], "position": [0, height + 0.02, 0], "color": "roof"},
        # The kerb round the roof: a body in the shade of its coping, the coping stones laid on it a little proud
        # and parted by dark joints along the front, which faces the sniper's roofs.
        {"name": "kerb front", "shape": "box", "size": [width, 0.25, 0.25], "position": [0, height + 0.125, -depth / 2 + 0.125], "color": "kerbDark",
         "repeat": {"count": 2, "step": [0, 0, depth - 0.25]}},
        {"name": "kerb side", "shape": "box", "size": [0.25, 0.25, depth], "position": [-width / 2 + 0.125, height + 0.125, 0], "color": "kerbDark",
         "repeat": {"count": 2, "step": [width - 0.25, 0, 0]}},
        {"name": "kerb coping front", "shape": "box", "size": [width + 0.04, 0.06, 0.29], "position": [0, height + 0.28, -depth / 2 + 0.125], "color": "kerb",
         "repeat": {"count": 2, "step": [0, 0, depth - 0.25]}},
        {"name": "kerb coping side", "shape": "box", "size": [0.29, 0.06, depth], "position": [-width / 2 + 0.125, height + 0.28, 0], "color": "kerb",
         "repeat": {"count": 2, "step": [width - 0.25, 0, 0]}},
    ]
    joints = int(width // KERB_STONE) - 1
    if joints > 0:
        first = -width / 2 + (width - (joints - 1) * KERB_STONE) / 2
        parts.append({"name": "kerb joint", "shape": "box", "size": [0.02, 0.064, 0.294], "position": [r(first), height + 0.28, -depth / 2 + 0.125],
                      "color": "kerbJoint", "repeat": {"count": joints, "step": [KERB_STONE, 0, 0]}})
    bands = max(0, int((height - 1.2) // FLOOR))
    if bands > 1:
        parts.append({"name": "band", "shape": "box", "size": [width + 0.12, 0.16, depth + 0.12], "position": [0, 0.4 + FLOOR, 0],
                      "color": "wallDark", "repeat": {"count": bands - 1, "step": [0, FLOOR, 0]}})
    if skyline:
        parts += skyline_top(width, height, depth, seed)
    for face in faces:
        parts += windows_on(face, width if face in ("front", "back") else depth, height, depth if face in ("front", "back") else width, lit_every, seed)
    palette_colours = dict(PALETTES[palette])
    palette_colours.update(WINDOW)
    if skyline:
        palette_colours.update({"tank": "#6e4e38", "beacon": "#ff4a3a"})
    palette_colours.update({"trimDark": shade(palette_colours["trim"], 0.82), "kerbDark": shade(palette_colours["kerb"], 0.8),
                            "kerbJoint": shade(palette_colours["kerb"], 0.55)})
    model(name, {"comment": "A %g x %g m block %g m tall, standing on the origin, its flat roof inside a kerb." % (width, depth, height),
                 "palette": palette_colours, "parts": parts})
    return any(p.get("material") == "Glow" for p in parts)


COPING_TONES = ["coping", "copingDark", "copingWarm", "copingPale", "copingDark", "coping", "copingWarm", "copingDark", "copingPale", "coping"]
# m each coping stone stands above or below the line: laid by hand and settled since.
COPING_SETTLE = [0.0, 0.005, -0.004, 0.002, 0.006, -0.003, 0.004, -0.002, 0.005, 0.0]


def blot(name, colour, x, z, sx, sz, yaw, lift, seed):
    """A flat irregular patch on the coping, about sx by sz across, its top `lift` above the stone under it: a box
    there showed its edges and read as a slab laid on the stone. Its rim is ragged, every other point drawn in: eight
    points of like reach read as a painted octagon from the cover."""
    rng = random.Random(seed)
    outline = []
    for k in range(16):
        a = 2 * math.pi * k / 16
        f = (0.62 + 0.38 * rng.random()) * (0.78 if k % 2 else 1.0)
        outline.append([r(math.cos(a) * sx / 2 * f), r(math.sin(a) * sz / 2 * f)])
    return {"name": name, "shape": "extrude", "outline": outline, "depth": 0.002, "position": [x, r(coping_top(x) + lift), z],
            "rotation": [90, r(yaw), 0], "color": colour, "shade": False}


def rosette(name, tone, x, y, z, radius, n, height=0.004):
    """A rosette of lichen lying flat at height y: a darker heart ringed by lobes of its paler growth, each turned its
    own way, so its edge is ragged; one seven-sided disc read as a flat painted octagon from the cover."""
    parts = [{"name": name + " heart", "shape": "cylinder", "radius": r(radius * 0.5), "height": height, "sides": 6,
              "position": [x, r(y + 0.0005), z], "rotation": [0, 25 * n, 0], "color": tone + "Dark", "shade": False}]
    for k in range(4):
        a = math.radians(90 * k + 31 * n)
        reach = radius * (0.42 + 0.12 * ((k + n) % 3))
        parts.append({"name": name + " lobe", "shape": "cylinder", "radius": r(radius * (0.42 + 0.08 * ((k * 2 + n) % 3))),
                      "height": height, "sides": 6, "position": [r(x + math.cos(a) * reach), y, r(z + math.sin(a) * reach * 0.8)],
                      "rotation": [0, 17 * k + 9 * n, 0], "color": tone, "shade": False})
    return parts


def coping_top(x):
    """The height of the coping's top over `x` along the parapet."""
    n = min(9, max(0, int((x + 3.0) // 0.6)))
    return 1.0 + COPING_SETTLE[n]


def coping_stones():
    """The coping along the parapet's top: ten stones of their own tone and height on open joints, each weathered
    across its top in its own way, with grit, moss in the joints and droppings where the player looks along them.
    A run of two alternating tones filled the foot of the view from the cover with two plain slabs."""
    rng = random.Random(11)
    parts = []
    for n in range(10):
        x = -2.7 + 0.6 * n
        top = 1.0 + COPING_SETTLE[n]
        parts.append({"name": "coping %d" % (n + 1), "shape": "box", "size": [0.585, 0.1, 0.47], "bevel": 0.015,
                      "position": [r(x), r(top - 0.05), 0.175], "color": COPING_TONES[n]})
        # The wash of each stone's top: the rain runs off it to the roof side and leaves it darker there.
        parts.append({"name": "wash %d" % (n + 1), "shape": "box", "size": [0.52, 0.002, r(0.1 + 0.08 * rng.random())],
                      "position": [r(x + rng.uniform(-0.02, 0.02)), r(top + 0.001), r(-0.02 + 0.03 * rng.random())], "color": "copingWet", "shade": False})
        # Each stone's arrises worn round and darker than its top, two or three chips off the edges and, on some, a
        # hairline crack: from the cover the stones are under the eye, and plain they read as smooth pale slabs.
        wear = random.Random(100 + n)
        for z, depth in ((-0.045, 0.035), (0.395, 0.035)):
            parts.append({"name": "arris %d" % (n + 1), "shape": "box", "size": [0.55, 0.003, depth],
                          "position": [r(x), r(top + 0.0012), z], "color": "copingEdge", "shade": False})
        for k in range(2 + n % 2):
            side = (-0.055, 0.405)[(k + n) % 2]
            parts.append({"name": "chip %d" % (n + 1), "shape": "box",
                          "size": [r(0.03 + 0.04 * wear.random()), 0.004, r(0.018 + 0.014 * wear.random())],
                          "position": [r(x + wear.uniform(-0.24, 0.24)), r(top + 0.0016), side], "rotation": [0, r(wear.uniform(-20, 20)), 0],
                          "color": "copingChip", "shade": False})
        if n % 3 == 2:
            parts.append({"name": "hairline %d" % (n + 1), "shape": "box", "size": [0.006, 0.003, r(0.16 + 0.14 * wear.random())],
                          "position": [r(x + wear.uniform(-0.18, 0.18)), r(top + 0.0018), r(0.12 + 0.12 * wear.random())],
                          "rotation": [0, r(wear.uniform(-30, 30)), 0], "color": "copingCrack", "shade": False})
        if 2 <= n <= 7:
            # Grit and the stone's aggregate where the player looks along it.
            for k in range(4):
                parts.append({"name": "grit", "shape": "box", "size": [r(0.012 + 0.016 * rng.random()), 0.006, r(0.012 + 0.014 * rng.random())],
                              "position": [r(x + rng.uniform(-0.26, 0.26)), r(top + 0.003), r(rng.uniform(-0.02, 0.38))],
                              "rotation": [0, r(rng.uniform(0, 90)), 0], "color": "grit" if k % 2 else "gritLight", "shade": False})
        if n < 9 and n % 3 != 1:
            parts.append({"name": "joint moss", "shape": "box", "size": [0.022, 0.01, r(0.08 + 0.12 * rng.random())],
                          "position": [r(x + 0.3), r(min(top, 1.0 + COPING_SETTLE[n + 1]) - 0.004), r(rng.uniform(0.02, 0.3))], "color": "moss"})
        if 3 <= n <= 6:
            continue  # the stones before the player carry their own weathering (below)
        # The sun bleaches the middle.
        parts.append({"name": "bleach %d" % (n + 1), "shape": "box", "size": [r(0.18 + 0.2 * rng.random()), 0.003, r(0.1 + 0.12 * rng.random())],
                      "position": [r(x + rng.uniform(-0.12, 0.12)), r(top + 0.002), r(0.2 + rng.uniform(-0.06, 0.08))],
                      "rotation": [0, r(rng.uniform(-25, 25)), 0], "color": "weathered", "shade": False})
    # What lies on the two stones right before the player, seen up close all the fight: lichen grown in rosettes,
    # grey and orange, pebbles, a cigarette end and a bottle cap left by someone who sheltered here, and the stub of
    # an old railing post cut off flush, rust run from it.
    for n, (x, z, radius, tone) in enumerate(((-0.36, 0.33, 0.045, "lichen"), (-0.29, 0.37, 0.025, "lichenPale"), (0.34, 0.05, 0.035, "lichenPale"),
                                              (0.41, 0.31, 0.04, "lichenOrange"), (-0.12, 0.03, 0.03, "lichen"), (0.12, 0.36, 0.022, "lichenOrange"))):
        parts += rosette("rosette %d" % (n + 1), tone, x, r(coping_top(x) + 0.004), z, radius, n)
    for n, (x, z, size) in enumerate(((-0.42, 0.12, 0.028), (-0.2, 0.28, 0.02), (0.27, 0.14, 0.032), (0.16, 0.02, 0.022))):
        parts.append({"name": "pebble %d" % (n + 1), "shape": "box", "size": [size, r(size * 0.6), r(size * 0.8)], "bevel": 0.005,
                      "position": [x, r(coping_top(x) + size * 0.3), z], "rotation": [0, 37 * n, 0], "color": "grit" if n % 2 else "gritLight"})
    parts += [
        {"name": "cigarette", "shape": "cylinder", "radius": 0.0055, "height": 0.028, "sides": 5, "position": [-0.24, r(coping_top(-0.24) + 0.0055), 0.13],
         "rotation": [90, 60, 0], "color": "butt"},
        {"name": "cigarette filter", "shape": "cylinder", "radius": 0.0058, "height": 0.014, "sides": 5, "position": [-0.229, r(coping_top(-0.24) + 0.0055), 0.137],
         "rotation": [90, 60, 0], "color": "buttFilter"},
        {"name": "ash", "shape": "box", "size": [0.03, 0.002, 0.02], "position": [-0.27, r(coping_top(-0.27) + 0.004), 0.11], "rotation": [0, 20, 0], "color": "ash", "shade": False},
        {"name": "bottle cap", "shape": "cylinder", "radius": 0.014, "height": 0.006, "sides": 7, "position": [0.3, r(coping_top(0.3) + 0.003), 0.24], "color": "cap"},
        {"name": "post stub", "shape": "cylinder", "radius": 0.022, "height": 0.024, "sides": 6, "position": [0.43, r(coping_top(0.43) + 0.012), 0.2], "color": "rust"},
        {"name": "rust run", "shape": "box", "size": [0.05, 0.002, 0.16], "position": [0.44, r(coping_top(0.44) + 0.0045), 0.1], "rotation": [0, -6, 0], "color": "rustStain", "shade": False},
    ]
    parts += [
        {"name": "droppings", "shape": "box", "size": [0.035, 0.004, 0.025], "position": [0.35, r(1.0 + COPING_SETTLE[5] + 0.003), 0.08],
         "rotation": [0, 30, 0], "color": "dropping", "shade": False, "repeat": {"count": 3, "step": [0.07, 0, 0.05]}},
        {"name": "droppings 2", "shape": "box", "size": [0.03, 0.004, 0.03], "position": [-1.05, r(1.0 + COPING_SETTLE[3] + 0.003), 0.28],
         "rotation": [0, -20, 0], "color": "dropping", "shade": False, "repeat": {"count": 2, "step": [0.09, 0, -0.04]}},
    ]
    return parts


def box_part(name, colour, size, position, **extra):
    part = {"name": name, "shape": "box", "size": [r(v) for v in size], "position": [r(v) for v in position], "color": colour}
    part.update(extra)
    return part


def rail(name, colour, a, b, radius, sides=6):
    return {"name": name, "shape": "limb", "from": [r(v) for v in a], "to": [r(v) for v in b], "radius": radius, "sides": sides,
            "round": 0, "color": colour}


def parapet_metal():
    """The Neon block's parapet: rendered brick under a galvanised cap folded over both faces, its standing seams
    a metre apart, a conduit clipped along the top to the sign's junction box, fly-posters and rust run from the
    seams down the face the player crouches at."""
    parts = [
        box_part("wall", "render", [6, 0.94, 0.35], [0, 0.47, 0.175]),
        box_part("foot", "renderDark", [6.02, 0.14, 0.39], [0, 0.07, 0.175]),
        box_part("cap", "cap", [6.04, 0.05, 0.43], [0, 0.965, 0.175]),
        box_part("cap lip", "capDark", [6.04, 0.09, 0.012], [0, 0.93, -0.04]),
        box_part("cap lip back", "capDark", [6.04, 0.09, 0.012], [0, 0.93, 0.39]),
        box_part("seam", "capSeam", [0.03, 0.03, 0.43], [-2.5, 1.0, 0.175], repeat={"count": 6, "step": [1.0, 0, 0]}),
        # Each sheet of the cap weathered to its own grey, and screwed down along both edges.
        box_part("sheet", "capPale", [0.97, 0.003, 0.41], [-2.0, 0.9915, 0.175], repeat={"count": 3, "step": [2.0, 0, 0]}, shade=False),
        box_part("screw", "capDark", [0.014, 0.008, 0.014], [-2.9, 0.992, 0.0], repeat={"count": 20, "step": [0.3, 0, 0]}),
        box_part("screw back", "capDark", [0.014, 0.008, 0.014], [-2.9, 0.992, 0.35], repeat={"count": 20, "step": [0.3, 0, 0]}),
        box_part("droppings", "dropping", [0.035, 0.004, 0.025], [-0.4, 0.993, 0.12], rotation=[0, 30, 0], shade=False,
                 repeat={"count": 3, "step": [0.07, 0, 0.05]}),
        box_part("rust run", "rustStain", [0.05, 0.3, 0.004], [-2.5, 0.74, -0.003], repeat={"count": 3, "step": [2.0, 0, 0]}),
        box_part("rust run 2", "rustStain", [0.03, 0.18, 0.004], [-0.5, 0.8, -0.003], repeat={"count": 2, "step": [2.0, 0, 0]}),
        # Dents and a paler patch where the cap was mended, which the player looks along.
        box_part("patch", "capPatch", [0.62, 0.004, 0.3], [0.35, 0.993, 0.17], rotation=[0, 3, 0], shade=False),
        box_part("dent", "capDark", [0.18, 0.004, 0.1], [-1.2, 0.992, 0.22], rotation=[0, -20, 0], shade=False),
        box_part("dent 2", "capDark", [0.1, 0.004, 0.07], [1.6, 0.992, 0.08], rotation=[0, 35, 0], shade=False),
        # The conduit along the top, held by saddles, dropping over the face to the junction box.
        rail("conduit", "conduit", [-3.0, 1.012, 0.33], [3.0, 1.012, 0.33], 0.018),
        box_part("saddle", "capDark", [0.03, 0.04, 0.05], [-2.75, 1.01, 0.33], repeat={"count": 5, "step": [1.25, 0, 0]}),
        rail("conduit drop", "conduit", [1.4, 1.012, 0.33], [1.4, 1.012, -0.07], 0.018),
        rail("conduit down", "conduit", [1.4, 1.0, -0.07], [1.4, 0.78, -0.07], 0.018),
        box_part("junction box", "box", [0.24, 0.26, 0.08], [1.4, 0.64, -0.04], bevel=0.01),
        box_part("junction lid", "boxDark", [0.2, 0.22, 0.006], [1.4, 0.64, -0.083]),
        box_part("warning", "warning", [0.07, 0.07, 0.004], [1.4, 0.7, -0.087], rotation=[0, 0, 45], shade=False),
        # Posters pasted over each other, torn, and a tag sprayed over the render.
        box_part("poster", "poster", [0.42, 0.56, 0.006], [-1.5, 0.5, -0.004], rotation=[0, 0, 2]),
        box_part("poster print", "posterInk", [0.34, 0.12, 0.004], [-1.5, 0.66, -0.008], rotation=[0, 0, 2], shade=False),
        box_part("poster 2", "posterPale", [0.38, 0.44, 0.006], [-1.12, 0.44, -0.007], rotation=[0, 0, -4]),
        box_part("poster tear", "render", [0.2, 0.12, 0.004], [-1.05, 0.3, -0.011], rotation=[0, 0, 24]),
        box_part("tag", "tag", [0.7, 0.05, 0.004], [-0.2, 0.55, -0.003], rotation=[0, 0, 8], shade=False),
        box_part("tag 2", "tag", [0.05, 0.26, 0.004], [-0.52, 0.52, -0.003], rotation=[0, 0, -12], shade=False),
        box_part("tag 3", "tag", [0.36, 0.04, 0.004], [0.1, 0.45, -0.003], rotation=[0, 0, -6], shade=False),
        box_part("stain", "stain", [0.6, 0.4, 0.02], [2.3, 0.4, -0.01]),
        # What lies on the cap right before the player, seen up close all the fight: a rust ring where a sign's bolt
        # stood, the bolt hole, a washer and a cut cable tie left by whoever took the sign down, water marks, a
        # boot scuff and a fold where the sheet was trodden on.
        {"name": "rust ring", "shape": "cylinder", "radius": 0.05, "height": 0.003, "sides": 10, "position": [-0.18, 0.9915, 0.2],
         "scale": [1.2, 1, 0.9], "color": "rustStain", "shade": False},
        {"name": "bolt hole", "shape": "cylinder", "radius": 0.012, "height": 0.004, "sides": 8, "position": [-0.18, 0.992, 0.2], "color": "hole", "shade": False},
        {"name": "washer", "shape": "cylinder", "radius": 0.016, "height": 0.004, "sides": 8, "position": [0.22, 0.992, 0.27], "color": "capSeam"},
        box_part("cable tie", "tie", [0.09, 0.004, 0.007], [0.1, 0.992, 0.09], rotation=[0, 28, 0]),
        box_part("water mark", "capDark", [0.34, 0.002, 0.05], [0.05, 0.9915, 0.31], rotation=[0, -4, 0], shade=False),
        box_part("water mark 2", "capDark", [0.2, 0.002, 0.04], [-0.32, 0.9915, 0.06], rotation=[0, 12, 0], shade=False),
        box_part("scuff", "scuff", [0.24, 0.002, 0.09], [0.36, 0.9915, 0.16], rotation=[0, -22, 0], shade=False),
        box_part("trodden fold", "capSeam", [0.012, 0.006, 0.38], [-0.02, 0.993, 0.175], rotation=[0, 9, 0]),
    ]
    return {"comment": "The Neon block's parapet: 6 m long, 1 m high and 0.35 m deep under a galvanised cap, its rear face on the origin, toward +Z.",
            "palette": {"render": "#8c8a8e", "renderDark": "#626066", "cap": "#9ea4a8", "capDark": "#767c82", "capSeam": "#b6bcc0",
                        "capPale": "#8e9498", "capPatch": "#b8bcb6", "dropping": "#e4e2da", "rustStain": "#8a6450", "conduit": "#6e7276", "box": "#7a7e76", "boxDark": "#5e625a",
                        "warning": "#d8b040", "hole": "#2a2c2e", "tie": "#e6e2d4", "scuff": "#6c7074", "poster": "#c8b48c", "posterInk": "#8a3040", "posterPale": "#9cb0b8", "tag": "#c04a8a",
                        "stain": "#74706e"},
            "parts": parts}


RIDGE_Y, RIDGE_RADIUS, RIDGE_SQUASH = 0.9, 0.15, 0.86  # m, m, the ridge tiles' height over their radius


def tile_top(z):
    """The height of a ridge tile's top at `z` across the parapet."""
    dz = min(abs(z - 0.175), RIDGE_RADIUS * 0.98)
    return r(RIDGE_Y + RIDGE_SQUASH * math.sqrt(RIDGE_RADIUS ** 2 - dz ** 2))


def parapet_brick():
    """The Chimneys block's parapet: bare brick, its courses and the odd burnt or pale brick showing, capped with
    half-round clay tiles bedded in mortar, one slipped and one broken off, and a soil pipe rising at the end."""
    rng = random.Random(23)
    parts = [
        box_part("wall", "brick", [6, 0.86, 0.35], [0, 0.43, 0.175]),
        box_part("foot", "brickDark", [6.02, 0.12, 0.38], [0, 0.06, 0.175]),
        box_part("course", "mortar", [6.0, 0.012, 0.008], [0, 0.15, -0.003], repeat={"count": 10, "step": [0, 0.075, 0]}),
        box_part("bed", "mortar", [6.0, 0.05, 0.38], [0, 0.885, 0.175]),
        box_part("flashing", "lead", [6.02, 0.16, 0.02], [0, 0.3, -0.01]),
    ]
    for n in range(14):
        tone = ("brickBurnt", "brickPale")[n % 2]
        parts.append(box_part("brick %d" % (n + 1), tone, [0.215, 0.063, 0.006],
                              [-2.8 + 0.4 * n + rng.uniform(-0.1, 0.1), 0.19 + 0.075 * rng.randrange(0, 9), -0.006]))
    for n in range(20):
        if n == 12:
            continue  # the broken one: its stump lies below
        x = -2.85 + 0.3 * n
        slip = 0.03 if n == 6 else 0.0
        parts.append({"name": "ridge tile %d" % (n + 1), "shape": "cylinder", "radius": RIDGE_RADIUS, "height": 0.27, "sides": 10,
                      "position": [r(x), RIDGE_Y, r(0.175 - slip)], "rotation": [0, r(rng.uniform(-2, 2)), 90],
                      "scale": [RIDGE_SQUASH, 1, 1], "color": ("tile", "tileDark", "tileWarm")[n % 3]})
        # The mortar pointed into each joint between tiles, and moss grown in some.
        parts.append(box_part("joint", "mortarDark" if n % 4 != 1 else "moss", [0.035, 0.11, 0.26], [x + 0.15, 0.95, 0.175]))
        if n % 3 == 0:
            parts.append({"name": "lichen", "shape": "cylinder", "radius": r(0.03 + 0.02 * rng.random()), "height": 0.01, "sides": 7,
                          "position": [r(x + rng.uniform(-0.08, 0.08)), 1.026, r(0.175 + rng.uniform(-0.04, 0.04))],
                          "color": "lichen" if n % 2 else "lichenOrange", "shade": False})
    parts += [
        box_part("tile stump", "tileDark", [0.26, 0.05, 0.26], [-2.85 + 3.6, 0.93, 0.175], rotation=[0, 8, 4]),
        box_part("mortar exposed", "mortarPale", [0.24, 0.006, 0.3], [-2.85 + 3.6, 0.912, 0.175], shade=False),
        # The soil pipe rising at the left end, its cap and bracket.
        {"name": "soil pipe", "shape": "cylinder", "radius": 0.05, "height": 1.3, "sides": 8, "position": [-2.88, 0.65, -0.09], "color": "pipe"},
        {"name": "pipe cap", "shape": "cylinder", "radius": 0.065, "height": 0.06, "sides": 8, "position": [-2.88, 1.32, -0.09], "color": "pipeDark"},
        box_part("pipe bracket", "pipeDark", [0.04, 0.04, 0.1], [-2.88, 0.7, -0.04], repeat={"count": 2, "step": [0, 0.35, 0]}),
        box_part("soot", "soot", [0.5, 0.3, 0.004], [2.2, 0.55, -0.003], shade=False),
    ]
    # What lies on the tiles right before the player: lichen in rosettes, a crack across one tile and a chip out of
    # another, a dead leaf caught in a joint and a pigeon's feather.
    for n, (x, z, radius, tone) in enumerate(((-0.28, 0.12, 0.04, "lichen"), (-0.2, 0.24, 0.025, "lichenOrange"), (0.08, 0.1, 0.03, "lichen"),
                                              (0.3, 0.23, 0.045, "lichenOrange"), (0.42, 0.1, 0.02, "lichen"), (-0.46, 0.22, 0.03, "lichenOrange"))):
        parts += rosette("rosette %d" % (n + 1), tone, x, r(tile_top(z) + 0.001), z, radius, n, 0.006)
    parts += [
        box_part("crack", "tileCrack", [0.004, 0.004, 0.16], [-0.08, tile_top(0.175) + 0.001, 0.175], rotation=[0, 18, 0], shade=False),
        box_part("crack 2", "tileCrack", [0.004, 0.004, 0.08], [-0.05, tile_top(0.26) + 0.001, 0.27], rotation=[0, -30, 0], shade=False),
        box_part("chip", "tileChip", [0.1, 0.006, 0.06], [0.18, tile_top(0.06) + 0.001, 0.06], rotation=[0, 12, 0], shade=False),
        box_part("leaf", "leaf", [0.05, 0.004, 0.03], [-0.15, tile_top(0.2) + 0.003, 0.2], rotation=[0, 40, 0], shade=False),
        box_part("feather", "feather", [0.012, 0.003, 0.08], [0.36, tile_top(0.16) + 0.003, 0.16], rotation=[0, -55, 0], shade=False),
    ]
    return {"comment": "The Chimneys block's parapet: a brick wall 6 m long, 1 m high and 0.35 m deep capped with half-round tiles, "
                       "its rear face on the origin, toward +Z.",
            "palette": {"brick": "#8e5646", "brickDark": "#643c32", "brickBurnt": "#6e3e34", "brickPale": "#a8705c", "mortar": "#a49a8a",
                        "mortarPale": "#bcb2a2", "mortarDark": "#6e6458", "lead": "#55585c", "tile": "#a4583a", "tileDark": "#7c3e2c", "tileWarm": "#bc7448",
                        "moss": "#5f6a3e", "lichen": "#a9a98e", "lichenDark": "#7f8068", "lichenOrange": "#b08a4e",
                        "lichenOrangeDark": "#86643a", "tileCrack": "#74382a", "tileChip": "#c48a66",
                        "leaf": "#7a5a34", "feather": "#c8c6c0", "pipe": "#3a3c40", "pipeDark": "#2a2c30", "soot": "#5a4a46"},
            "parts": parts}


def parapet_precast():
    """The Antennas block's parapet: board-marked concrete under a precast coping in lengths, a cable tray along the
    face the player crouches at carrying the masts' feeders, a mast's cut-off foot bolted to the top and a warning
    sign."""
    parts = [
        box_part("wall", "concrete", [6, 0.9, 0.35], [0, 0.45, 0.175]),
        box_part("foot", "concreteDark", [6.02, 0.14, 0.39], [0, 0.07, 0.175]),
        box_part("board mark", "concreteDark", [6.0, 0.01, 0.006], [0, 0.24, -0.002], repeat={"count": 4, "step": [0, 0.16, 0]}),
        {"name": "coping", "shape": "box", "size": [6.02, 0.1, 0.42], "bevel": 0.02, "position": [0, 0.95, 0.175], "color": "precast"},
        box_part("coping joint", "concreteDark", [0.012, 0.104, 0.424], [-1.5, 0.95, 0.175], repeat={"count": 3, "step": [1.5, 0, 0]}),
        box_part("drip groove", "concreteDark", [6.02, 0.012, 0.012], [0, 0.905, -0.04]),
        box_part("weather", "weathered", [1.3, 0.003, 0.22], [-0.7, 1.0015, 0.2], rotation=[0, 4, 0], shade=False),
        box_part("weather 2", "weathered", [0.8, 0.003, 0.16], [1.9, 1.0015, 0.12], rotation=[0, -6, 0], shade=False),
        # The cable tray and its feeders, on brackets, under the coping's drip.
        box_part("tray", "tray", [6.0, 0.012, 0.11], [0, 0.74, -0.06]),
        box_part("tray lip", "tray", [6.0, 0.05, 0.008], [0, 0.76, -0.114]),
        box_part("bracket", "trayDark", [0.03, 0.1, 0.12], [-2.6, 0.71, -0.055], repeat={"count": 5, "step": [1.3, 0, 0]}),
        rail("feeder", "cableBlack", [-3.0, 0.76, -0.03], [3.0, 0.76, -0.03], 0.014),
        rail("feeder 2", "cableGrey", [-3.0, 0.76, -0.06], [3.0, 0.76, -0.06], 0.012),
        rail("feeder 3", "cableBlack", [-3.0, 0.762, -0.088], [3.0, 0.762, -0.088], 0.016),
        box_part("cable tie", "cableGrey", [0.012, 0.04, 0.1], [-2.0, 0.765, -0.06], repeat={"count": 4, "step": [1.3, 0, 0]}),
        # The stump of a mast taken down: its base plate bolted to the coping, the tube cut off, and the feeder it
        # fed coiled over the edge.
        box_part("base plate", "steel", [0.28, 0.015, 0.28], [1.1, 1.008, 0.18]),
        box_part("bolt", "steelDark", [0.03, 0.03, 0.03], [0.99, 1.025, 0.07], repeat={"count": 2, "step": [0.22, 0, 0]}),
        box_part("bolt back", "steelDark", [0.03, 0.03, 0.03], [0.99, 1.025, 0.29], repeat={"count": 2, "step": [0.22, 0, 0]}),
        {"name": "mast stump", "shape": "cylinder", "radius": 0.045, "height": 0.14, "sides": 8, "position": [1.1, 1.08, 0.18], "color": "steel"},
        rail("feeder loop", "cableBlack", [1.1, 1.02, 0.1], [1.3, 1.015, -0.02], 0.012),
        rail("feeder loop down", "cableBlack", [1.3, 1.0, -0.035], [1.34, 0.77, -0.04], 0.012),
        box_part("rust", "rustStain", [0.36, 0.003, 0.34], [1.1, 1.0012, 0.18], shade=False),
        # The warning sign and a surveyor's paint mark.
        box_part("sign", "sign", [0.26, 0.2, 0.006], [-1.2, 0.5, -0.004]),
        box_part("sign band", "signInk", [0.26, 0.04, 0.004], [-1.2, 0.57, -0.008], shade=False),
        box_part("sign mark", "signInk", [0.06, 0.06, 0.004], [-1.2, 0.47, -0.008], rotation=[0, 0, 45], shade=False),
        box_part("paint mark", "paint", [0.1, 0.01, 0.004], [0.3, 0.4, -0.003], shade=False),
        box_part("paint mark 2", "paint", [0.01, 0.1, 0.004], [0.3, 0.4, -0.003], shade=False),
        box_part("stain", "stain", [0.4, 0.5, 0.02], [2.5, 0.35, -0.01]),
        # What lies on the coping right before the player: a hairline crack and a spall with the aggregate showing,
        # grit, a resin anchor left from a railing, a dried paint drip and a flattened gum.
        box_part("crack", "concreteDark", [0.008, 0.003, 0.3], [-0.12, 1.0015, 0.18], rotation=[0, 14, 0], shade=False),
        box_part("crack branch", "concreteDark", [0.006, 0.003, 0.12], [-0.05, 1.0015, 0.3], rotation=[0, -35, 0], shade=False),
        box_part("spall", "aggregate", [0.12, 0.004, 0.08], [0.24, 1.0015, 0.05], rotation=[0, 20, 0], shade=False),
        box_part("grit", "aggregate", [0.014, 0.006, 0.012], [0.05, 1.003, 0.12], repeat={"count": 4, "step": [0.09, 0, 0.05]}),
        box_part("grit dark", "concreteDark", [0.012, 0.006, 0.016], [-0.34, 1.003, 0.26], repeat={"count": 3, "step": [0.11, 0, -0.06]}),
        {"name": "anchor", "shape": "cylinder", "radius": 0.022, "height": 0.012, "sides": 8, "position": [-0.3, 1.006, 0.1], "color": "steelDark"},
        {"name": "anchor resin", "shape": "cylinder", "radius": 0.038, "height": 0.004, "sides": 8, "position": [-0.3, 1.002, 0.1], "color": "resin", "shade": False},
        box_part("paint drip", "paint", [0.05, 0.003, 0.03], [0.38, 1.0015, 0.27], rotation=[0, 30, 0], shade=False),
        {"name": "gum", "shape": "cylinder", "radius": 0.014, "height": 0.003, "sides": 7, "position": [0.12, 1.0015, 0.3], "color": "gum", "shade": False},
    ]
    return {"comment": "The Antennas block's parapet: concrete 6 m long, 1 m high and 0.35 m deep under a precast coping, "
                       "its rear face on the origin, toward +Z.",
            "palette": {"concrete": "#8c8e8a", "concreteDark": "#686a66", "precast": "#a6a6a0", "weathered": "#92928c",
                        "tray": "#8a9096", "trayDark": "#6a7076", "cableBlack": "#26262a", "cableGrey": "#5e6266",
                        "steel": "#70767c", "steelDark": "#4a4e54", "rustStain": "#8a5e46", "sign": "#e0c040",
                        "signInk": "#2a2a28", "paint": "#d06a3a", "stain": "#767670", "aggregate": "#b8b4a8", "resin": "#5a5448",
                        "gum": "#8c8a90"},
            "parts": parts}


# The parapet of each zone's player roof, by the zone's index: each block shows its own kind of top.
PARAPETS = ["Parapet", "ParapetMetal", "ParapetBrick", "ParapetPrecast"]


def roof_strip():
    """The parts of the strip of roof in front of the parapet (see the kit's RoofStrip)."""
    depth = ROOF_FRONT - (PARAPET_Z + PARAPET_DEPTH) - 0.25  # up to the kerb
    rng = random.Random(5)
    parts = [
        # The felt laid in rolls from the parapet to the kerb, each lap a lighter welt.
        {"name": "lap", "shape": "box", "size": [0.07, 0.006, r(depth)], "position": [-8.4, 0.003, r(depth / 2)], "color": "lap", "shade": False,
         "repeat": {"count": 17, "step": [1.0, 0, 0]}},
        {"name": "felt", "shape": "box", "size": [0.96, 0.004, r(depth)], "position": [-5.9, 0.002, r(depth / 2)], "color": "felt", "shade": False,
         "repeat": {"count": 4, "step": [4.0, 0, 0]}},
        {"name": "patch", "shape": "box", "size": [1.1, 0.008, 0.8], "position": [1.6, 0.004, 1.3], "rotation": [0, 8, 0], "color": "patch", "shade": False},
        {"name": "patch 2", "shape": "box", "size": [0.6, 0.008, 0.9], "position": [-2.3, 0.004, 2.4], "rotation": [0, -12, 0], "color": "patch", "shade": False},
        # Where the water stands by the drain at the kerb.
        {"name": "puddle", "shape": "extrude", "outline": [[-0.9, -0.2], [-0.5, -0.5], [0.3, -0.55], [0.95, -0.3], [1.1, 0.1], [0.6, 0.35], [-0.4, 0.38], [-0.95, 0.15]],
         "depth": 0.003, "position": [3.6, 0.006, r(depth - 0.5)], "rotation": [90, 0, 0], "color": "puddle", "shade": False},
        {"name": "drain", "shape": "cylinder", "radius": 0.16, "height": 0.03, "sides": 8, "position": [3.9, 0.015, r(depth - 0.22)], "color": "iron"},
        {"name": "drain grate", "shape": "box", "size": [0.26, 0.012, 0.02], "position": [3.9, 0.034, r(depth - 0.28)], "color": "conduit",
         "repeat": {"count": 3, "step": [0, 0, 0.06]}},
        # A cable run along the parapet's foot, clipped down.
        {"name": "conduit", "shape": "limb", "from": [-8.7, 0.03, 0.12], "to": [8.7, 0.03, 0.12], "radius": 0.025, "sides": 5, "round": 0, "color": "conduit"},
        {"name": "clip", "shape": "box", "size": [0.04, 0.05, 0.09], "position": [-8.0, 0.025, 0.12], "color": "iron", "repeat": {"count": 9, "step": [2.0, 0, 0]}},
        # The kerb's flashing, lapped up its inner face and dressed over its top under a metal capping, the joints of
        # both and the rust run from them: the player sees the kerb's face in its own shadow over the coping all
        # the fight, and bare it read as one dark band.
        {"name": "flashing", "shape": "box", "size": [17.5, 0.2, 0.02], "position": [0, 0.1, r(depth - 0.01)], "color": "flashing"},
        {"name": "flashing lap", "shape": "box", "size": [0.05, 0.21, 0.026], "position": [-8.0, 0.105, r(depth - 0.013)], "color": "lap",
         "repeat": {"count": 9, "step": [2.0, 0, 0]}},
        {"name": "flashing foot", "shape": "box", "size": [17.5, 0.04, 0.05], "position": [0, 0.02, r(depth - 0.025)], "color": "patch"},
        {"name": "capping", "shape": "box", "size": [17.6, 0.03, 0.31], "position": [0, 0.275, r(depth + 0.125)], "color": "capping"},
        {"name": "capping lip", "shape": "box", "size": [17.6, 0.06, 0.015], "position": [0, 0.25, r(depth - 0.037)], "color": "cappingDark"},
        {"name": "capping joint", "shape": "box", "size": [0.08, 0.036, 0.33], "position": [-7.0, 0.278, r(depth + 0.125)], "color": "cappingLight",
         "repeat": {"count": 8, "step": [2.0, 0, 0]}},
        {"name": "rust streak", "shape": "box", "size": [0.04, 0.14, 0.004], "position": [-7.0, 0.15, r(depth - 0.022)], "color": "rustStreak",
         "repeat": {"count": 4, "step": [4.0, 0, 0]}},
        {"name": "rust streak 2", "shape": "box", "size": [0.025, 0.09, 0.004], "position": [-4.96, 0.17, r(depth - 0.022)], "color": "rustStreak",
         "repeat": {"count": 3, "step": [4.0, 0, 0]}},
        {"name": "scupper", "shape": "box", "size": [0.3, 0.1, 0.03], "position": [3.9, 0.07, r(depth - 0.012)], "color": "iron"},
    ]
    for n in range(14):
        # Gravel washed into drifts, thickest toward the drain.
        gx = rng.uniform(-8.5, 8.5) if n < 8 else rng.uniform(2.0, 5.5)
        parts.append({"name": "gravel", "shape": "box", "size": [r(0.2 + 0.5 * rng.random()), 0.01, r(0.12 + 0.3 * rng.random())],
                      "position": [r(gx), 0.006, r(rng.uniform(0.4, depth - 0.3))], "rotation": [0, r(rng.uniform(-40, 40)), 0],
                      "color": "gravel" if n % 3 else "gravelLight", "shade": False})
    for n in range(5):
        parts.append({"name": "leaf", "shape": "box", "size": [0.06, 0.004, 0.04], "position": [r(rng.uniform(-4, 6)), 0.008, r(rng.uniform(0.2, depth - 0.2))],
                      "rotation": [0, r(rng.uniform(0, 180)), 0], "color": "leaf", "shade": False})
    return parts


def kit():
    os.makedirs(KIT, exist_ok=True)
    model("Parapet", {
        "comment": "The player's parapet: a rendered wall 6 m long, 1 m high and 0.35 m deep with a stone coping, its rear face on the origin, toward +Z.",
        "palette": {"render": "#9a8f86", "renderDark": "#6e645e", "coping": "#b8ad9f", "copingDark": "#a79c8f", "copingEdge": "#8f8479", "copingChip": "#6f665d", "copingCrack": "#5e564e", "copingWarm": "#b6a48f", "copingPale": "#c2b9ad", "copingWet": "#978c82",
                    "grit": "#6e665f", "gritLight": "#d2cabd", "moss": "#5f6a3e", "dropping": "#e4e2da",
                    "lichenPale": "#a9a98e", "lichenPaleDark": "#83846c", "lichenOrange": "#b08a4e",
                    "lichenOrangeDark": "#86643a", "butt": "#e8e4da", "buttFilter": "#c8874a", "ash": "#8a8680",
                    "cap": "#b0b2b4", "rust": "#7a4a30", "rustStain": "#8e6a52", "stain": "#7e746c",
                    "brick": "#8a5242", "flashing": "#4e4f52", "lichen": "#8d8b70", "lichenDark": "#6c6b55", "can": "#a8382c", "weathered": "#9d9286"},
        "parts": [
            {"name": "wall", "shape": "box", "size": [6, 0.92, 0.35], "position": [0, 0.46, 0.175], "color": "render"},
            {"name": "foot", "shape": "box", "size": [6.02, 0.14, 0.39], "position": [0, 0.07, 0.175], "color": "renderDark"},
            # Coping stones with open joints and a chipped one, and brick courses showing through the render on the
            # roof side: the player looks down along them all the fight.
            {"name": "joint", "shape": "box", "size": [6.0, 0.06, 0.4], "position": [0, 0.93, 0.175], "color": "renderDark"},
            blot("weathering", "weathered", -0.38, 0.2, 0.34, 0.3, 14, 0.002, 1),
            blot("weathering 2", "weathered", 0.75, 0.12, 0.5, 0.22, -8, 0.002, 2),
            {"name": "crack", "shape": "box", "size": [0.012, 0.004, 0.3], "position": [0.22, r(coping_top(0.22) + 0.002), 0.17], "rotation": [0, 24, 0], "color": "renderDark"},
            {"name": "crack 2", "shape": "box", "size": [0.01, 0.004, 0.18], "position": [-0.8, r(coping_top(-0.8) + 0.002), 0.1], "rotation": [0, -35, 0], "color": "renderDark"},
            # The lichen darker at its old heart than at its growing rim.
            blot("lichen", "lichen", -0.15, 0.3, 0.12, 0.09, 40, 0.003, 3),
            blot("lichen heart", "lichenDark", -0.15, 0.3, 0.05, 0.04, 70, 0.0035, 6),
            blot("lichen 2", "lichen", 2.3, 0.12, 0.4, 0.2, -20, 0.003, 4),
            blot("lichen 2 heart", "lichenDark", 2.32, 0.12, 0.17, 0.09, 10, 0.0035, 7),
            blot("lichen 3", "lichen", -2.2, 0.2, 0.3, 0.18, 12, 0.003, 5),
            blot("lichen 3 heart", "lichenDark", -2.18, 0.2, 0.13, 0.08, 50, 0.0035, 8),
            {"name": "chip", "shape": "box", "size": [0.22, 0.06, 0.1], "position": [-0.55, 0.975, -0.035], "rotation": [0, 0, 8], "color": "renderDark"},
            {"name": "drip edge", "shape": "box", "size": [6.1, 0.02, 0.02], "position": [0, 0.9, -0.06], "color": "renderDark"},
            {"name": "brick", "shape": "box", "size": [1.6, 0.26, 0.02], "position": [-0.6, 0.62, -0.006], "color": "brick"},
            {"name": "brick course", "shape": "box", "size": [1.5, 0.02, 0.024], "position": [-0.62, 0.56, -0.008], "color": "renderDark", "repeat": {"count": 2, "step": [0, 0.12, 0]}},
            {"name": "flashing", "shape": "box", "size": [6.02, 0.22, 0.03], "position": [0, 0.25, -0.012], "color": "flashing"},
            {"name": "drip", "shape": "box", "size": [0.05, 0.5, 0.02], "position": [-1.5, 0.63, -0.01], "color": "stain", "repeat": {"count": 3, "step": [2.4, 0, 0]}},
            {"name": "brick loose", "shape": "box", "size": [0.22, 0.07, 0.11], "bevel": 0.01, "position": [0.5, r(coping_top(0.5) + 0.035), 0.3], "rotation": [0, 28, 0], "color": "brick"},
            {"name": "can", "shape": "cylinder", "radius": 0.035, "height": 0.12, "sides": 6, "position": [-0.62, r(coping_top(-0.62) + 0.06), 0.3], "color": "can"},
            {"name": "stain", "shape": "box", "size": [0.5, 0.5, 0.02], "position": [-1.7, 0.55, -0.01], "color": "stain"},
            {"name": "stain 2", "shape": "box", "size": [0.3, 0.35, 0.02], "position": [2.1, 0.35, -0.01], "color": "stain"},
        ] + coping_stones()})
    model("ParapetMetal", parapet_metal())
    model("ParapetBrick", parapet_brick())
    model("ParapetPrecast", parapet_precast())
    model("RoofStrip", {
        "comment": "The strip of roof between the parapet and the building's front, 18 m across and 3.5 m deep, laid over the "
                   "tar at y = 0: the felt's laps and patches, gravel, a drain and its puddle, a cable run, the kerb's flashing. "
                   "Its near edge on the origin, out toward +Z; it lies flat, so nothing of it blocks.",
        "palette": {"lap": "#4a4649", "felt": "#37343a", "patch": "#2f2d33", "gravel": "#6b6460", "gravelLight": "#857c74",
                    "puddle": "#6c6a86", "iron": "#2a2a2e", "conduit": "#8a8c90", "flashing": "#74767a", "leaf": "#7a5a34",
                    "capping": "#a4a6a8", "cappingDark": "#7e8084", "cappingLight": "#c0c2c2", "rustStreak": "#8a5a3c"},
        "parts": roof_strip()})
    model("WaterTank", {
        "comment": "A wooden water tank 3 m across on a steel stand, with its conical cap and a ladder: 7.5 m tall, on the origin.",
        "palette": {"wood": "#8a6244", "woodDark": "#654630", "band": "#3e3a3a", "steel": "#4c4848", "cap": "#5a4a44"},
        "parts": [
            {"name": "leg", "shape": "limb", "from": [-1.2, 0, -1.2], "to": [-1.05, 3.0, -1.05], "radius": 0.1, "sides": 4, "round": 0, "color": "steel", "mirror": True},
            {"name": "leg back", "shape": "limb", "from": [-1.2, 0, 1.2], "to": [-1.05, 3.0, 1.05], "radius": 0.1, "sides": 4, "round": 0, "color": "steel", "mirror": True},
            {"name": "brace", "shape": "limb", "from": [-1.15, 0.3, -1.15], "to": [1.1, 2.8, -1.1], "radius": 0.04, "sides": 4, "round": 0, "color": "steel"},
            {"name": "brace side", "shape": "limb", "from": [1.15, 0.3, -1.15], "to": [1.1, 2.8, 1.1], "radius": 0.04, "sides": 4, "round": 0, "color": "steel"},
            {"name": "deck", "shape": "box", "size": [2.9, 0.15, 2.9], "position": [0, 3.05, 0], "color": "band"},
            {"name": "tank", "shape": "lathe", "profile": [[0, 3.1], [1.5, 3.1], [1.45, 6.2]], "sides": 12, "color": "wood"},
            {"name": "hoop", "shape": "cylinder", "radius": 1.52, "height": 0.08, "sides": 12, "position": [0, 3.6, 0], "color": "band",
             "repeat": {"count": 4, "step": [0, 0.75, 0]}},
            {"name": "cap", "shape": "lathe", "profile": [[1.6, 6.15], [0.15, 7.35], [0, 7.45]], "sides": 12, "color": "cap"},
            {"name": "ladder", "shape": "box", "size": [0.05, 4.2, 0.05], "position": [-0.2, 5.1, -1.55], "color": "steel", "mirror": True},
            {"name": "rung", "shape": "box", "size": [0.4, 0.04, 0.04], "position": [0, 3.4, -1.55], "color": "steel", "repeat": {"count": 8, "step": [0, 0.45, 0]}},
        ]})
    model("Chimney", {
        "comment": "A brick chimney stack 1.4 x 0.8 m and 2.6 m tall with a stone cap and two pots, on the origin.",
        "palette": {"brick": "#7a4536", "brickDark": "#5a3128", "stone": "#a39a8e", "pot": "#8e5a3e"},
        "parts": [
            {"name": "stack", "shape": "box", "size": [1.4, 2.4, 0.8], "position": [0, 1.2, 0], "color": "brick"},
            {"name": "band", "shape": "box", "size": [1.5, 0.14, 0.9], "position": [0, 1.9, 0], "color": "brickDark"},
            {"name": "cap", "shape": "box", "size": [1.6, 0.14, 1.0], "bevel": 0.02, "position": [0, 2.45, 0], "color": "stone"},
            {"name": "pot", "shape": "cylinder", "radius": [0.16, 0.12], "height": 0.5, "sides": 8, "position": [-0.35, 2.77, 0], "color": "pot", "mirror": True},
        ]})
    model("Vent", {
        "comment": "A roof ventilator: a steel housing 1.6 x 1.2 m with a round fan hood, 1.4 m tall, on the origin.",
        "palette": {"steel": "#7d8286", "steelDark": "#555a5e", "hood": "#9aa0a4"},
        "parts": [
            {"name": "housing", "shape": "box", "size": [1.6, 0.9, 1.2], "bevel": 0.04, "position": [0, 0.45, 0], "color": "steel"},
            {"name": "grille", "shape": "box", "size": [1.2, 0.08, 0.02], "position": [0, 0.3, -0.61], "color": "steelDark", "repeat": {"count": 4, "step": [0, 0.14, 0]}},
            {"name": "hood", "shape": "lathe", "profile": [[0.42, 0.9], [0.46, 1.15], [0.3, 1.4], [0, 1.42]], "sides": 10, "color": "hood"},
            {"name": "pipe", "shape": "limb", "from": [0.6, 0.6, 0.4], "to": [0.6, 1.7, 0.4], "radius": 0.09, "sides": 6, "round": 0, "color": "steelDark"},
        ]})
    model("AcUnit", {
        "comment": "A rooftop air conditioner: a box 2 x 1.1 m and 1.2 m tall with a fan on top, on the origin; it closes a gap beside the parapet.",
        "palette": {"case": "#b3b0a8", "caseDark": "#86847e", "fan": "#3e4144"},
        "parts": [
            {"name": "case", "shape": "box", "size": [2.0, 1.1, 1.1], "bevel": 0.05, "position": [0, 0.6, 0], "color": "case"},
            {"name": "skid", "shape": "box", "size": [2.1, 0.1, 0.2], "position": [0, 0.05, -0.4], "color": "caseDark", "repeat": {"count": 2, "step": [0, 0, 0.8]}},
            {"name": "fan", "shape": "cylinder", "radius": 0.42, "height": 0.06, "sides": 10, "position": [-0.45, 1.17, 0], "color": "fan"},
            {"name": "louvre", "shape": "box", "size": [0.8, 0.05, 0.02], "position": [0.5, 0.35, -0.56], "color": "caseDark", "repeat": {"count": 5, "step": [0, 0.15, 0]}},
        ]})
    model("Antenna", {
        "comment": "A rooftop mast 9 m tall with cross bars, a dish and a red lamp at its tip, on the origin.",
        "palette": {"steel": "#5a5c62", "dish": "#b8b8b2", "lamp": "#ff3a2a"},
        "parts": [
            {"name": "mast", "shape": "limb", "from": [0, 0, 0], "to": [0, 9, 0], "radius": [0.09, 0.04], "sides": 6, "round": 0, "color": "steel"},
            {"name": "bar", "shape": "box", "size": [1.6, 0.05, 0.05], "position": [0, 5.5, 0], "color": "steel", "repeat": {"count": 3, "step": [0, 1.0, 0]}},
            {"name": "stay", "shape": "limb", "from": [0, 6, 0], "to": [1.8, 0, 0.6], "radius": 0.015, "sides": 3, "round": 0, "color": "steel", "mirror": True},
            {"name": "dish", "shape": "lathe", "profile": [[0, 0], [0.35, 0.08], [0.55, 0.25]], "sides": 10, "position": [0.1, 3.6, -0.2], "rotation": [-75, 0, 0], "color": "dish"},
            {"name": "lamp", "shape": "sphere", "radius": 0.14, "rings": 3, "sides": 6, "position": [0, 9.1, 0], "color": "lamp", "material": "Glow", "shade": False},
        ]})
    model("Sign", {
        "comment": "A rooftop sign 9 m wide on a steel frame: a dark board with two rows of lit tubes and a border of bulbs, its face toward -Z, on the origin.",
        "palette": {"steel": "#3e3c40", "board": "#2a2630", "tube": "#ff5fa0", "tube2": "#5fe0ff", "bulb": "#ffd890"},
        "parts": [
            {"name": "post", "shape": "box", "size": [0.15, 3.0, 0.15], "position": [-3.6, 1.5, 0.6], "color": "steel", "mirror": True},
            {"name": "strut", "shape": "limb", "from": [-3.6, 0, -0.4], "to": [-3.6, 2.6, 0.55], "radius": 0.05, "sides": 4, "round": 0, "color": "steel", "mirror": True},
            {"name": "board", "shape": "box", "size": [9, 2.6, 0.2], "position": [0, 4.3, 0.5], "color": "board"},
            {"name": "tube", "shape": "box", "size": [1.1, 0.14, 0.06], "position": [-3.5, 4.9, 0.37], "color": "tube", "material": "Glow", "shade": False,
             "repeat": {"count": 6, "step": [1.4, 0, 0]}},
            {"name": "tube low", "shape": "box", "size": [0.7, 0.5, 0.06], "position": [-3.0, 3.8, 0.37], "color": "tube2", "material": "Glow", "shade": False,
             "repeat": {"count": 5, "step": [1.5, 0, 0]}},
            {"name": "bulb", "shape": "box", "size": [0.1, 0.1, 0.05], "position": [-4.35, 3.1, 0.37], "color": "bulb", "material": "Glow", "shade": False,
             "repeat": {"count": 12, "step": [0.79, 0, 0]}},
            {"name": "bulb top", "shape": "box", "size": [0.1, 0.1, 0.05], "position": [-4.35, 5.5, 0.37], "color": "bulb", "material": "Glow", "shade": False,
             "repeat": {"count": 12, "step": [0.79, 0, 0]}},
        ]})
    model("RoofHut", {
        "comment": "The stair hut on a roof: a block 3 x 3.4 m and 2.8 m tall with a door and a lamp over it, the door toward -Z, on the origin.",
        "palette": {"wall": "#8c8278", "wallDark": "#6a6058", "door": "#4a3c34", "roof": "#3a3436", "lamp": "#ffd27a"},
        "parts": [
            {"name": "walls", "shape": "box", "size": [3, 2.8, 3.4], "position": [0, 1.4, 0], "color": "wall"},
            {"name": "lid", "shape": "box", "size": [3.3, 0.18, 3.7], "position": [0, 2.88, 0], "color": "roof"},
            {"name": "door", "shape": "box", "size": [1.0, 2.0, 0.06], "position": [0.5, 1.0, -1.72], "color": "door"},
            {"name": "step", "shape": "box", "size": [1.4, 0.14, 0.5], "position": [0.5, 0.07, -1.9], "color": "wallDark"},
            {"name": "lamp", "shape": "box", "size": [0.3, 0.18, 0.12], "position": [0.5, 2.3, -1.78], "color": "lamp", "material": "Glow", "shade": False},
        ]})
    model("RadioMast", {
        "comment": "The landmark at the lane's end: a lattice radio mast 36 m tall on the origin, three legs braced in tiers, lit by red lamps.",
        "palette": {"steel": "#a04a3c", "steelLight": "#d8d2c8", "lamp": "#ff3020"},
        "parts": [
            {"name": "leg", "shape": "limb", "from": [-2.2, 0, -1.3], "to": [-0.3, 36, -0.2], "radius": 0.16, "sides": 4, "round": 0, "color": "steel", "mirror": True},
            {"name": "leg back", "shape": "limb", "from": [0, 0, 2.5], "to": [0, 36, 0.35], "radius": 0.16, "sides": 4, "round": 0, "color": "steelLight"},
            {"name": "tier", "shape": "limb", "from": [-2.0, 3, -1.2], "to": [2.0, 3, -1.2], "radius": 0.06, "sides": 4, "round": 0, "color": "steelLight",
             "repeat": {"count": 6, "step": [0, 5.5, 0]}, "scale": [1, 1, 1]},
            {"name": "cross", "shape": "limb", "from": [-2.1, 1, -1.25], "to": [1.9, 7, -1.15], "radius": 0.04, "sides": 3, "round": 0, "color": "steel"},
            {"name": "cross 2", "shape": "limb", "from": [1.7, 9, -1.1], "to": [-1.6, 15, -1.0], "radius": 0.04, "sides": 3, "round": 0, "color": "steel"},
            {"name": "cross 3", "shape": "limb", "from": [-1.4, 17, -0.95], "to": [1.2, 24, -0.75], "radius": 0.04, "sides": 3, "round": 0, "color": "steel"},
            {"name": "cross 4", "shape": "limb", "from": [1.0, 25, -0.7], "to": [-0.8, 32, -0.5], "radius": 0.04, "sides": 3, "round": 0, "color": "steel"},
            {"name": "spire", "shape": "limb", "from": [0, 35.5, 0], "to": [0, 42, 0], "radius": [0.12, 0.03], "sides": 6, "round": 0, "color": "steelLight"},
            {"name": "lamp", "shape": "sphere", "radius": 0.4, "rings": 3, "sides": 6, "position": [0, 42.2, 0], "color": "lamp", "material": "Glow", "shade": False},
            {"name": "lamp mid", "shape": "sphere", "radius": 0.3, "rings": 3, "sides": 6, "position": [-1.2, 19, -0.7], "color": "lamp", "material": "Glow", "shade": False, "mirror": True},
        ]})
    model("Avenue", {
        "comment": "A 10 m square of the avenue far below: asphalt, a dashed centre line and a kerb on each side, on the origin.",
        "palette": {"asphalt": "#3a3a40", "line": "#c8b878", "kerb": "#77726e", "walk": "#5e5a58"},
        "parts": [
            {"name": "asphalt", "shape": "box", "size": [10, 0.1, 10], "position": [0, -0.05, 0], "color": "asphalt"},
            {"name": "dash", "shape": "box", "size": [0.18, 0.02, 2.4], "position": [0, 0.01, -2.5], "color": "line", "repeat": {"count": 2, "step": [0, 0, 5]}},
        ]})
    model("Ground", {
        "comment": "The city's floor between the blocks: a 10 m square of paving, on the origin.",
        "palette": {"walk": "#4c4846"},
        "parts": [{"name": "paving", "shape": "box", "size": [10, 0.1, 10], "position": [0, -0.05, 0], "color": "walk"}]})
    model("WalkwayDeck", {
        "comment": "One 3 m length of a walkway between roofs, 3 m wide: a plank deck on two steel beams with a rail on each side, along +Z from the origin.",
        "palette": {"plank": "#8a6a4c", "plankDark": "#6a4e38", "steel": "#4a4a50", "rail": "#b08a3a"},
        "parts": [
            {"name": "deck", "shape": "box", "size": [3, 0.12, 3], "position": [0, -0.06, 1.5], "color": "plank"},
            {"name": "gap", "shape": "box", "size": [3.02, 0.125, 0.05], "position": [0, -0.06, 0.5], "color": "plankDark", "repeat": {"count": 3, "step": [0, 0, 1]}},
            {"name": "beam", "shape": "box", "size": [0.18, 0.35, 3], "position": [-1.35, -0.3, 1.5], "color": "steel", "mirror": True},
            {"name": "post", "shape": "box", "size": [0.07, 1.05, 0.07], "position": [-1.45, 0.52, 0.1], "color": "steel", "mirror": True},
            {"name": "rail", "shape": "box", "size": [0.06, 0.06, 3], "position": [-1.45, 1.05, 1.5], "color": "rail", "mirror": True},
            {"name": "mid rail", "shape": "box", "size": [0.04, 0.04, 3], "position": [-1.45, 0.55, 1.5], "color": "steel", "mirror": True},
        ]})
    step = math.tan(math.radians(STAIR_SLOPE))  # m risen per metre run
    model("StairFlight", {
        "comment": "One 1 m run of a steel stair, 1.3 m wide, rising %.2f m (%g degrees) along +Z from the origin: two treads, stringers and a rail on each side. Rows of it make a flight." % (step, STAIR_SLOPE),
        "palette": {"steel": "#34383e", "tread": "#5a5e64", "rail": "#8a3a30"},
        "parts": [
            {"name": "tread", "shape": "box", "size": [1.2, 0.05, 0.36], "position": [0, r(step / 4), 0.25], "color": "tread", "repeat": {"count": 2, "step": [0, r(step / 2), 0.5]}},
            {"name": "stringer", "shape": "limb", "from": [-0.62, 0.0, 0.0], "to": [-0.62, r(step), 1.0], "radius": 0.06, "sides": 4, "round": 0, "color": "steel", "mirror": True},
            {"name": "rail", "shape": "limb", "from": [-0.65, 1.0, 0.0], "to": [-0.65, r(1.0 + step), 1.0], "radius": 0.03, "sides": 4, "round": 0, "color": "rail", "mirror": True},
            {"name": "post", "shape": "box", "size": [0.04, 1.0, 0.04], "position": [-0.65, 0.5, 0.0], "color": "steel", "mirror": True},
        ]})
    model("Landing", {
        "comment": "A fire escape landing 3 m along X and 2.6 m deep: a grated floor on brackets with a rail along its outer edge, its inner edge on the origin, out toward +Z.",
        "palette": {"steel": "#34383e", "grate": "#4a4e54", "rail": "#8a3a30"},
        "parts": [
            {"name": "floor", "shape": "box", "size": [3, 0.08, 2.6], "position": [0, -0.04, 1.3], "color": "grate"},
            {"name": "bracket", "shape": "limb", "from": [-1.4, -0.05, 2.5], "to": [-1.4, -1.4, 0.05], "radius": 0.05, "sides": 4, "round": 0, "color": "steel", "mirror": True},
            {"name": "rail", "shape": "box", "size": [3, 0.05, 0.05], "position": [0, 1.0, 2.58], "color": "rail"},
            {"name": "post", "shape": "box", "size": [0.05, 1.0, 0.05], "position": [-1.48, 0.5, 2.58], "color": "steel", "repeat": {"count": 4, "step": [0.987, 0, 0]}},
        ]})


# ---- The zones ---------------------------------------------------------------------------------------------------------

# Each zone: the player's roof height, the other roofs' heights against it, the mirror (the near roof on the left
# for 1, on the right for -1), the palettes of its four blocks, its parapet's x and what stands on its roofs.
ZONES = [
    {"name": "Water Tanks", "height": 14.0, "near": 0.0, "high": 5.0, "low": -3.0, "mirror": 1, "parapet": 0.0,
     "palettes": ("concrete", "brick", "sand", "slate"), "dressing": "tanks"},
    {"name": "Neon", "height": 18.0, "near": -1.0, "high": 4.0, "low": -4.0, "mirror": -1, "parapet": 0.6,
     "palettes": ("sand", "slate", "brick", "concrete"), "dressing": "signs"},
    {"name": "Chimneys", "height": 12.0, "near": 1.0, "high": 6.0, "low": -2.0, "mirror": 1, "parapet": -0.5,
     "palettes": ("brick", "sand", "concrete", "brick"), "dressing": "chimneys"},
    {"name": "Antennas", "height": 20.0, "near": 0.0, "high": 4.5, "low": -4.5, "mirror": -1, "parapet": 0.3,
     "palettes": ("slate", "concrete", "slate", "sand"), "dressing": "antennas"},
]

# The blocks of a zone, before mirroring, in its own frame (the parapet's rear face at z = PARAPET_Z): x range, z
# range. "player" holds the parapet; "near" lies ahead on the left across the gap, joined to the player's roof by a
# walkway; "high" stands behind it, a stair down to it; "low" lies across the avenue, a sloping bridge up to "near".
NEAR_X, NEAR_Z = (-17.0, -5.0), (26.0, 56.0)
HIGH_X, HIGH_Z = (-17.0, -5.0), (64.0, 94.0)
LOW_X, LOW_Z = (6.0, 18.0), (34.0, 62.0)
PLAYER_Z = (-16.0, ROOF_FRONT)
WALK_X = -7.5  # the walkway's middle, from the player's roof to the near roof
BRIDGE_Z = 44.0  # the sloping bridge's middle, from the low roof to the near roof
STAIR_X = -11.0  # the stair's middle, from the high roof down to the near roof


def zone_z(i):
    return ZONE_SPACING * i


class Zone:
    def __init__(self, i):
        self.i = i
        self.spec = ZONES[i]
        self.z0 = zone_z(i)
        self.m = self.spec["mirror"]
        self.h = self.spec["height"]
        self.near_h = self.h + self.spec["near"]
        self.high_h = self.h + self.spec["high"]
        self.low_h = self.h + self.spec["low"]
        self.prefix = "Zone %d" % (i + 1)

    def p(self, x, y, z):
        """A point of the zone's frame in the scene."""
        return [r(x * self.m), r(y), r(z + self.z0)]

    def xr(self, lo, hi):
        """An x range of the zone's frame in the scene, low end first."""
        a, b = lo * self.m, hi * self.m
        return (min(a, b), max(a, b))


def block(zone, name, xs, zs, height, palette, faces, seed, static, solid=True):
    """A block, with a model of its own written into the kit; a solid one has its collider, which the navigation
    mesh is built over."""
    x0, x1 = zone.xr(*xs)
    width, depth = x1 - x0, zs[1] - zs[0]
    model_name = "Block%d%s" % (zone.i + 1, name.replace(" ", ""))
    # The faces are named in the zone's frame; a mirrored zone swaps east and west.
    faces = [{"east": "west", "west": "east"}.get(f, f) if zone.m < 0 else f for f in faces]
    glow = block_model(model_name, r(width), r(height), r(depth), palette, faces, seed=seed, skyline=not solid)
    centre = [r((x0 + x1) / 2), 0, r((zs[0] + zs[1]) / 2 + zone.z0)]
    materials = [LIT, GLOW] if glow else [LIT]
    components = [{"type": "MeshRenderer", "Mesh": "Models/Rooftops/" + model_name, "Materials": materials}]
    if solid:
        components.append(box([0, height / 2, 0], [width, height, depth]))
    static.append(obj("%s %s" % (zone.prefix, name), centre, components))


def piece(zone, name, kit_model, x, y, z, yaw=0.0, glow=False, collider=None, shadows=None):
    c = {"type": "MeshRenderer", "Mesh": "Models/Rooftops/" + kit_model, "Materials": [LIT, GLOW] if glow else [LIT]}
    if shadows is not None:
        c["Shadows"] = shadows
    components = [c]
    if collider:
        components.append(box(*collider))
    return obj("%s %s" % (zone.prefix, name), zone.p(x, y, z), components, yaw * zone.m)


SINK = 0.8  # m a sloping slab runs on past its lower end, under the floor it starts from


def sunk_mid(low, high):
    """The middle of a sloping slab from its low end to its high end, run on past the low end by SINK: its walking
    face then passes under the floor there instead of meeting it at an edge, and the navigation mesh joins them."""
    d = [h - l for l, h in zip(low, high)]
    length = math.sqrt(sum(v * v for v in d))
    start = [l - v / length * SINK for l, v in zip(low, d)]
    return [r((s + h) / 2) for s, h in zip(start, high)]


def span(zone, name, start, end, width, static, kit_model, step, visual_step_len):
    """A walking slab from start to end (points of the zone's frame) with its collider, dressed by a row of a kit
    piece laid along it: a walkway or a stair."""
    a = zone.p(*start)
    b = zone.p(*end)
    dx, dy, dz = b[0] - a[0], b[1] - a[1], b[2] - a[2]
    run = math.hypot(dx, dz)
    length = math.hypot(run, dy)
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, run))
    if dy < 0:
        mid, extra = sunk_mid(b, a), SINK
    elif dy > 0:
        mid, extra = sunk_mid(a, b), SINK
    else:
        mid, extra = [r((a[0] + b[0]) / 2), r((a[1] + b[1]) / 2), r((a[2] + b[2]) / 2)], 0.0
    static.append(obj("%s %s" % (zone.prefix, name), mid, [box([0, -SLAB / 2, 0], [width, SLAB, r(length + extra)])],
                      rotation=[r(pitch), r(yaw), 0]))
    count = max(1, int(round(length / visual_step_len)))
    unit = [dx / count, dy / count, dz / count]
    return obj("%s %s Dressing" % (zone.prefix, name), a, [{"type": "MeshRenderer", "Mesh": "Models/Rooftops/" + kit_model, "Materials": [LIT]}],
               rotation=[r(pitch) if step == "tilt" else 0, r(yaw), 0], repeat={"count": count, "step": [r(v) for v in unit]})


def fire_escape(zone, static, dressing):
    """Flights up the front wall of the player's building from the avenue to its roof, turning on a landing at each
    end: two for a low building, three for a tall one, in two lanes against the wall so that a flight never runs
    into the one above it."""
    h = zone.h
    count = 2 if h <= 14 else 3
    rise = h / count
    run = rise / math.tan(math.radians(STAIR_SLOPE))
    right, left = 6.5, 6.5 - run
    lanes = (ROOF_FRONT + 0.1 + FLIGHT_WIDTH / 2, ROOF_FRONT + 0.1 + FLIGHT_WIDTH * 1.5)
    for k in range(count):
        lane = lanes[k % 2]
        x0, x1 = (right, left) if k % 2 == 0 else (left, right)
        a, b = zone.p(x0, rise * k, lane), zone.p(x1, rise * (k + 1), lane)
        dx, dy = b[0] - a[0], b[1] - a[1]
        yaw = 90.0 if dx > 0 else -90.0
        pitch = -math.degrees(math.atan2(dy, abs(dx)))
        static.append(obj("%s Fire Escape Flight %d" % (zone.prefix, k + 1), sunk_mid(a, b),
                          [box([0, -SLAB / 2, 0], [FLIGHT_WIDTH, SLAB, r(math.hypot(dx, dy) + SINK)])], rotation=[r(pitch), yaw, 0]))
        steps = int(round(abs(dx)))
        dressing.append(obj("%s Fire Escape Flight %d Steps" % (zone.prefix, k + 1), a,
                            [{"type": "MeshRenderer", "Mesh": "Models/Rooftops/StairFlight", "Materials": [LIT]}], rotation=[0, yaw, 0],
                            scale=[r(FLIGHT_WIDTH / FLIGHT_MODEL_WIDTH), 1, 1], repeat={"count": steps, "step": [r(dx / steps), r(dy / steps), 0]}))
        # The landing where this flight ends, over both lanes.
        x = x1 - 1.4 if x1 == left else x1 + 1.4
        y = rise * (k + 1)
        static.append(obj("%s Fire Escape Landing %d" % (zone.prefix, k + 1), zone.p(x, y, ROOF_FRONT + 0.1 + FLIGHT_WIDTH),
                          [box([0, -SLAB / 2, 0], [3.0, SLAB, 2 * FLIGHT_WIDTH + 0.2])]))
        dressing.append(obj("%s Fire Escape Landing %d Floor" % (zone.prefix, k + 1), zone.p(x, y, ROOF_FRONT),
                            [{"type": "MeshRenderer", "Mesh": "Models/Rooftops/Landing", "Materials": [LIT]}],
                            scale=[1, 1, r((2 * FLIGHT_WIDTH + 0.2) / 2.6)]))
    # From the top landing onto the roof, over the kerb.
    static.append(obj("%s Fire Escape Step" % zone.prefix, zone.p(x, h, ROOF_FRONT - 0.6), [box([0, -SLAB / 2, 0], [2.6, SLAB, 1.6])]))


DRESSING = {
    # (kit model, roof, x across the roof's width 0..1, z along its depth 0..1, yaw, glow)
    "tanks": [("WaterTank", "near", 0.35, 0.7, 0, False), ("WaterTank", "low", 0.6, 0.4, 20, False), ("WaterTank", "high", 0.7, 0.35, 0, False),
              ("Vent", "near", 0.75, 0.35, 0, False), ("RoofHut", "low", 0.3, 0.75, 90, True), ("Antenna", "high", 0.3, 0.6, 0, True)],
    "signs": [("Sign", "high", 0.5, 0.12, 0, True), ("Sign", "low", 0.55, 0.85, 0, True), ("Vent", "near", 0.3, 0.6, 0, False),
              ("AcUnit", "near", 0.72, 0.75, 90, False), ("RoofHut", "high", 0.25, 0.7, 0, True), ("WaterTank", "low", 0.3, 0.35, 0, False)],
    "chimneys": [("Chimney", "near", 0.3, 0.45, 0, False), ("Chimney", "near", 0.7, 0.8, 90, False), ("Chimney", "low", 0.5, 0.5, 0, False),
                 ("Chimney", "high", 0.3, 0.3, 0, False), ("Chimney", "high", 0.7, 0.5, 0, False), ("WaterTank", "high", 0.5, 0.8, 0, False),
                 ("RoofHut", "low", 0.75, 0.8, 0, True)],
    "antennas": [("Antenna", "near", 0.3, 0.5, 0, True), ("Antenna", "near", 0.75, 0.85, 0, True), ("Antenna", "low", 0.6, 0.5, 0, True),
                 ("Antenna", "high", 0.4, 0.3, 0, True), ("Sign", "high", 0.5, 0.9, 0, True), ("Vent", "low", 0.3, 0.7, 0, False),
                 ("AcUnit", "near", 0.6, 0.3, 0, False)],
}
# What each dressing piece blocks on a roof, as collider centre and size: the zombies walk round them.
DRESSING_COLLIDERS = {
    "WaterTank": ([0, 3.7, 0], [3.0, 7.4, 3.0]), "Vent": ([0, 0.7, 0], [1.6, 1.4, 1.2]), "AcUnit": ([0, 0.6, 0], [2.0, 1.2, 1.1]),
    "Chimney": ([0, 1.3, 0], [1.4, 2.6, 0.8]), "RoofHut": ([0, 1.4, 0], [3.0, 2.8, 3.4]), "Antenna": ([0, 2.0, 0], [0.3, 4.0, 0.3]),
    "Sign": None,
}


def roof_frame(zone, roof):
    return {"near": (NEAR_X, NEAR_Z, zone.near_h), "high": (HIGH_X, HIGH_Z, zone.high_h), "low": (LOW_X, LOW_Z, zone.low_h)}[roof]


def roof_dressing(zone):
    pieces = []
    for n, (kit_model, roof, u, v, yaw, glow) in enumerate(DRESSING[zone.spec["dressing"]]):
        xs, zs, h = roof_frame(zone, roof)
        # Away from the walkway and stair ends: those lie near the roofs' edges, the pieces keep 1.5 m in.
        x = xs[0] + 2 + (xs[1] - xs[0] - 4) * u
        z = zs[0] + 3 + (zs[1] - zs[0] - 6) * v
        pieces.append(piece(zone, "%s %d" % (kit_model, n + 1), kit_model, x, h, z, yaw, glow, DRESSING_COLLIDERS[kit_model]))
    return pieces


def city(zone):
    """The blocks round the zone that nobody walks on: beside the player's building, along both sides of the avenue
    beyond the roofs, and a row of towers closing its end, the middle one under the radio mast."""
    fillers = []
    seed = zone.i * 5
    h = zone.h
    rows = [
        ("Beside West", (-30, -9.0), (-16, 4), h - 3, "front"),
        ("Beside East", (9.0, 24), (-16, 3), h + 2, "front"),
        # A row's end toward the player is seen beside the avenue as much as its long side: windows on both.
        ("West Row", (-34, -19), (20, 52), h + 7, ["east", "front"]),
        ("West Row 2", (-34, -19), (56, 90), h + 12, ["east", "front"]),
        ("East Row", (20, 34), (8, 30), h + 4, ["west", "front"]),
        ("East Row 2", (20, 34), (66, 96), h + 10, ["west", "front"]),
        ("East Back", (6, 18), (68, 96), h - 1, ["front", "west"]),
        ("End West", (-26, -6), (104, 118), h + 18, "front"),
        ("End East", (4, 26), (100, 116), h + 24, "front"),
        ("End Tower", (-7, 7), (96, 110), h + 28, "front"),
    ]
    palettes = list(PALETTES)
    return [(name, xs, zs, height, palettes[(n + seed) % len(palettes)], faces if isinstance(faces, list) else [faces], seed + n)
            for n, (name, xs, zs, height, faces) in enumerate(rows)]


def zone_objects(zone, static, dressing, props):
    spec = zone.spec
    pal = spec["palettes"]
    block(zone, "Player Block", (-ROOF_HALF, ROOF_HALF), PLAYER_Z, zone.h, pal[0], ["front"], zone.i, static)
    block(zone, "Near Block", NEAR_X, NEAR_Z, zone.near_h, pal[1], ["front", "east"], zone.i + 1, static)
    block(zone, "High Block", HIGH_X, HIGH_Z, zone.high_h, pal[2], ["front", "east"], zone.i + 2, static)
    block(zone, "Low Block", LOW_X, LOW_Z, zone.low_h, pal[3], ["front", "west"], zone.i + 3, static)
    # Nobody walks on the blocks round the zone and no way passes them: they stand without colliders, which keeps
    # them out of the navigation mesh the battle builds as it starts.
    for name, xs, zs, height, palette, faces, seed in city(zone):
        block(zone, name, xs, zs, height, palette, faces, seed, static, solid=False)

    # The walkway from the player's roof to the near roof, the stair down from the high roof and the bridge up
    # from the low roof.
    dressing.append(span(zone, "Walkway", (WALK_X, zone.h, ROOF_FRONT - 0.5), (WALK_X, zone.near_h, NEAR_Z[0] + 0.5), WALK_WIDTH, static,
                         "WalkwayDeck", "tilt", 3.0))
    dressing.append(span(zone, "Stair", (STAIR_X, zone.high_h, HIGH_Z[0] + 0.5), (STAIR_X, zone.near_h, HIGH_Z[0] - 2 - (zone.high_h - zone.near_h) / math.tan(math.radians(30))),
                         WALK_WIDTH, static, "WalkwayDeck", "tilt", 3.0))
    dressing.append(span(zone, "Bridge", (LOW_X[0] + 0.5, zone.low_h, BRIDGE_Z), (NEAR_X[1] - 0.5, zone.near_h, BRIDGE_Z), WALK_WIDTH, static,
                         "WalkwayDeck", "tilt", 3.0))
    fire_escape(zone, static, dressing)
    dressing.extend(roof_dressing(zone))

    # The parapet, and beside it an air conditioner and a vent: the gaps left between them and the roof's sides
    # are closed by the area's blocks until the zone is cleared.
    px = spec["parapet"]
    dressing.append(piece(zone, "Parapet", PARAPETS[zone.i], px, zone.h, PARAPET_Z, 0, False, ([0, PARAPET_HEIGHT / 2, PARAPET_DEPTH / 2], [6, PARAPET_HEIGHT, PARAPET_DEPTH])))
    # The roof the player looks down on over the parapet, every way's end: felt, gravel and a drain, not a bare slab.
    dressing.append(piece(zone, "Roof Strip", "RoofStrip", 0.0, zone.h + 0.04, PARAPET_Z + PARAPET_DEPTH, 0, False, shadows=0))
    dressing.append(piece(zone, "Ac Unit", "AcUnit", px + 5.0, zone.h, PARAPET_Z + 0.6, 0, False, DRESSING_COLLIDERS["AcUnit"]))
    dressing.append(piece(zone, "Vent", "Vent", px - 5.2, zone.h, PARAPET_Z + 0.7, 0, False, DRESSING_COLLIDERS["Vent"]))
    dressing.append(piece(zone, "Roof Hut", "RoofHut", -4.0, zone.h, -9.0, 180, True, DRESSING_COLLIDERS["RoofHut"]))
    # The landmark closing the avenue.
    dressing.append(piece(zone, "Radio Mast", "RadioMast", 1.5, zone.h + 28, 103.0, 15 * zone.i, True))

    # Explosive drums on the near roof and the low one: a shot among the pack crossing them.
    for n, (roof, u, v) in enumerate((("near", 0.55, 0.2), ("low", 0.4, 0.55))):
        xs, zs, h = roof_frame(zone, roof)
        props.append({"inherits": "Prefabs/Level/ExplosiveBarrel", "name": "%s Explosive Barrel %d" % (zone.prefix, n + 1),
                      "position": zone.p(xs[0] + (xs[1] - xs[0]) * u, h, zs[0] + (zs[1] - zs[0]) * v)})


def cover_point(zone):
    return zone.p(zone.spec["parapet"], zone.h, PARAPET_Z - COVER_DEPTH - CAPSULE_RADIUS)


def cover_object(zone):
    x = zone.spec["parapet"]
    return cover_volume("%s Cover" % zone.prefix, zone.p(x, zone.h, PARAPET_Z - COVER_DEPTH / 2), 6, PARAPET_HEIGHT)


def enemy_points(zone):
    """Where the zone's enemies come in, "1" to "6", 45 to 85 m from the parapet, all on the roofs: the high roof,
    the near roof, its far corner, the low roof, the high roof again and the low roof's far corner. None comes in
    down in the avenue: one there stops at the foot of the fire escape, straight below the parapet, where a gunner
    hits the player and nobody behind the parapet can see it. Most bosses come in at "1", the farthest from the
    parapet by its way: a sniper has the whole of the high roof, the stair, the near roof and the walkway to bring
    one down."""
    return [
        zone.p(-9.0, zone.high_h, 82.0),
        zone.p(-9.0, zone.near_h, 52.0),
        zone.p(-15.0, zone.near_h, 44.0),
        zone.p(15.0, zone.low_h, 58.0),
        zone.p(-13.0, zone.high_h, 72.0),
        zone.p(16.0, zone.low_h, 38.0),
    ]


def area_blocks(zone):
    """The blocks on the row in front of the parapet, across the roof from side to side, leaving out the parapet
    and the pieces beside it."""
    px = zone.spec["parapet"]
    taken = sorted([zone.xr(px - 3.0, px + 3.0), zone.xr(px + 4.0, px + 6.0), zone.xr(px - 6.0, px - 4.4)])
    blocks, x = [], -ROOF_HALF
    for lo, hi in taken + [(ROOF_HALF, ROOF_HALF)]:
        if lo - x > 0.3:
            count = math.ceil((lo - x) / 1.0)
            step = (lo - x - 1.0) / (count - 1) if count > 1 else 0
            first = x + 0.5 if count > 1 else (x + lo) / 2
            blocks += [(first + n * step, zone.z0 + PARAPET_Z + 0.5) for n in range(count)]
        x = max(x, hi)
    return [(r(bx), zone.h, r(bz)) for bx, bz in blocks]


def area_units(i):
    """The rows of the area-unit table for zone i: one block at each of its points, removed when the zone is cleared."""
    return [{"Id": 100 * (i + 1) + n + 1, "Type": 0, "AnchorId": FIRST_BLOCK_ANCHOR + n, "ObstaclePath": BLOCK,
             "CloseByTrigger": 0, "CloseByAreaClear": True} for n in range(len(area_blocks(Zone(i))))]


def anchors():
    zones = []
    for i in range(len(ZONES)):
        zone = Zone(i)
        cover = cover_point(zone)
        points = [{"name": "100", "position": [cover[0], cover[1], r(cover[2] - 3.0)]}, {"name": "101", "position": cover}]
        points += [{"name": str(n + 1), "position": p, "rotation": [0, 180, 0]} for n, p in enumerate(enemy_points(zone))]
        points.append({"name": "99", "position": [cover[0], cover[1], r(cover[2] + 3.4)]})
        points += [{"name": str(FIRST_BLOCK_ANCHOR + n), "position": [x, y, z]} for n, (x, y, z) in enumerate(area_blocks(zone))]
        zones.append({"name": "A%d" % (i + 1), "children": points})
    return {"comment": "The points of the Rooftops' four zones, laid over the scene Rooftops: \"100\" the player's spawn, \"101\" the "
                       "cover point behind the parapet, \"1\" to \"6\" where enemies come in (on the roofs ahead, 45 to 85 m off), \"99\" in front of the parapet, where the ride to the next zone starts, \"111\" on the blocks "
                       "beside the parapet. Written by scripts/make_rooftops.py.",
            "name": "RooftopsAnchors", "components": [{"type": "ScenePointHandler"}], "children": zones}


def scene(camera_zone):
    objects = [{"name": "Sun", "rotation": [14, -62, 0],
                "components": [{"type": "Light", "Type": 0, "Color": "#ff9a6a", "Intensity": 1.5, "Shadows": True}]},
               # High fog, later than the street's: the sights run 40 to 90 m. Its violet against the orange horizon
               # turns the far blocks into a skyline of silhouettes.
               {"name": "Atmosphere", "components": [{"type": "Sky", "FogStart": 38, "FogEnd": 125, "Fog": "#86708e",
                                                      "Zenith": "#23265a", "Horizon": "#f29a6e", "Skyline": "#4a3a5c",
                                                      "SkylineHeight": 7}]}]
    ground, static, dressing, props = [], [], [], []
    for i in range(len(ZONES)):
        zone = Zone(i)
        ground.append(obj("%s Avenue" % zone.prefix, zone.p(0.5, 0, -10), [{"type": "MeshRenderer", "Mesh": "Models/Rooftops/Avenue", "Materials": [LIT], "Shadows": 0}],
                          repeat={"count": 13, "step": [0, 0, 10]}))
        for side in (-1, 1):
            ground.append(obj("%s Paving %d" % (zone.prefix, side), zone.p(10.5 * side, 0, -10), [{"type": "MeshRenderer", "Mesh": "Models/Rooftops/Ground", "Materials": [LIT], "Shadows": 0}],
                              repeat={"count": 13, "step": [0, 0, 10]}))
        zone_objects(zone, static, dressing, props)
        objects.append(cover_object(zone))
    objects.append({"name": "Ground", "comment": "The avenues far below, merged by cell when the map starts.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 60}], "children": ground})
    objects.append({"name": "Blocks", "comment": "The buildings, the walkways and the stairs: what stands and is walked on.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 60}], "children": static})
    objects.append({"name": "Roof Pieces", "comment": "Tanks, chimneys, vents, signs, masts, the parapets and the fire escapes.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 40}], "children": dressing})
    objects.append({"name": "Battle Props", "comment": "Explosive drums on the roofs the zombies cross.", "children": props})
    objects.append({"name": "Navigation", "comment": "The battle builds the mesh from the static colliders when it starts.",
                    "components": [{"type": "NavMeshSurface"}]})
    length = ZONE_SPACING * len(ZONES)
    # The avenue far below has no floor to walk on: a navigation mesh over it cost the load half a second and no
    # way passes there. What falls off a roof ends in the kill volume along the avenue's face.
    objects.append(obj("Dead Zone", [0, -0.6, length / 2 - 20], [box([0, 0, 0], [100, 2, length + 60], trigger=True)], tag="DeadZone"))
    p = cover_point(Zone(camera_zone))
    # Risen from behind the parapet, as a player taking aim, so that the parapet fills the view's foot only.
    objects.append({"name": "Camera", "position": [p[0], r(p[1] + 1.85), r(p[2] - 0.5)], "rotation": [9, 0, 0], "tag": "PreviewCamera",
                    "components": [{"type": "Camera", "FieldOfView": 62, "FarClip": 160, "CullingMask": 4294966271}]})
    return {"comment": "Rooftops, the sniper map: four zones, each a roof's parapet looking up an avenue at the roofs and the street "
                       "below, 170 m apart along +Z. Written by scripts/make_rooftops.py.",
            "objects": objects}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--camera-zone", type=int, default=1)
    parser.add_argument("--no-bake", action="store_true")
    args = parser.parse_args()
    kit()
    os.makedirs(MAP, exist_ok=True)
    write(os.path.join(MAP, "Rooftops.json"), scene(args.camera_zone - 1))
    write(os.path.join(MAP, "Anchors.json"), anchors())
    if not args.no_bake:
        map_kit.bake_culling("Maps/Rooftops/Rooftops")


if __name__ == "__main__":
    main()
