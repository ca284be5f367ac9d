#!/usr/bin/env python3
"""Writes Desert Base, the fifth map: its kit assets/Models/DesertBase/, the scene
assets/Maps/DesertBase/DesertBase.json and its anchor template assets/Maps/DesertBase/Anchors.json.

A military base in the desert at dusk. One concrete road runs up +Z from the main gate to the helipad, fenced on
both sides; the hangars, tents, fuel tanks, watch towers and the radar stand beyond the fences, the mesas on the
horizon. The player holds four covers one after another along the road, one per zone, each for two sub-levels:
the Hesco line outside the main gate, the sandbags among the tents (with the turret car), the fuel depot's barrier
and the helipad's sandbag ring, where the gunship comes in. Each zone's enemies come up the road from 12 to 35 m
ahead of its cover. A cover is a thin trigger box on the cover layer whose front face touches the solid obstacle
(a separate collider on the default layer); the player's cover point lies one capsule radius behind its rear face.

The anchor template holds as many zones as the map has sub-levels, since a battle resumed at sub-level k starts in
zone k + 1: zones 5 to 8 repeat the points of the physical zones that their sub-levels are fought in.

Usage: make_desert_base.py [--camera-zone N] [--no-bake]
  --camera-zone N puts the scene's preview camera behind zone N's cover (1..4, default 1).
  The map's static culling is then baked into the scene by `duskline-dev bake-culling` (build/release); --no-bake
  leaves the scene without it.
"""

import argparse
import math
import os

import make_main_street
import map_kit
from map_kit import CAPSULE_RADIUS, COVER_DEPTH, box, cover_volume, obj, r, write

ROOT = map_kit.ROOT
KIT = "Models/DesertBase/"
MAP = "Maps/DesertBase/"

ZONE_SPACING = 52.0  # m between consecutive covers
ZONE_COUNT = 4  # physical zones; the anchor template repeats them up to SUB_LEVELS
SUB_LEVELS = 8
ROAD_START = -20.0  # m, the road's south end
ROAD_TILES = 27  # of 10 m
FENCE_X = 7.5  # m, the fences' line on both sides
FENCE_HEIGHT = 6.0  # m, what the fences' colliders block: nothing climbs over or walks on them
BLOCK = "Prefabs/Street/NavBlock"  # the area unit that closes a gap beside a cover
BLOCK_WIDTH = 1.0
MIN_GAP = 0.3  # m: narrower than a zombie, left open
FIRST_BLOCK_ANCHOR = 111  # the blocks' points are named from here: cover-point names, which no enemy comes in at
LIT = "Materials/Lit"
GLOW = "Materials/Glow"



def radar_dish():
    """The radar's dish in its own frame, its axis up Y: a parabolic shell 7.2 m across, ribbed behind."""
    outer = [[0, 0], [0.6, 0.03], [1.2, 0.1], [1.8, 0.24], [2.4, 0.45], [3.0, 0.74], [3.5, 1.1], [3.6, 1.25]]
    inner = [[3.4, 1.2], [2.9, 0.86], [2.3, 0.6], [1.7, 0.4], [1.1, 0.28], [0.5, 0.22], [0, 0.2]]
    parts = [{"name": "dish", "shape": "lathe", "profile": outer + inner, "sides": 32, "color": "dish"},
             {"name": "hub", "shape": "cylinder", "radius": 0.6, "height": 0.5, "sides": 12, "position": [0, -0.2, 0], "color": "dishBack"}]
    for k in range(8):
        a = math.radians(45 * k + 22.5)
        c, n = math.cos(a), math.sin(a)
        for (r0, y0), (r1, y1) in (((0.6, -0.04), (2.0, 0.25)), ((2.0, 0.25), (3.5, 1.0))):
            parts.append({"name": "rib", "shape": "limb", "from": [round(r0 * c, 3), y0, round(r0 * n, 3)],
                          "to": [round(r1 * c, 3), y1, round(r1 * n, 3)], "radius": 0.06, "sides": 4, "round": 0, "color": "dishBack"})
    return parts

# Block letters of bars, in a cell 0.5 m wide and 0.7 m tall: each bar (x, y, width, height) from the cell's middle.
_W, _H, _T = 0.5, 0.7, 0.1
_BARS = {
    "O": [(-0.2, 0, _T, _H), (0.2, 0, _T, _H), (0, 0.3, _W, _T), (0, -0.3, _W, _T)],
    "U": [(-0.2, 0, _T, _H), (0.2, 0, _T, _H), (0, -0.3, _W, _T)],
    "T": [(0, 0.3, _W, _T), (0, -0.05, _T, 0.6)],
    "P": [(-0.2, 0, _T, _H), (0, 0.3, _W, _T), (0, 0.02, _W, _T), (0.2, 0.16, _T, 0.3)],
    "S": [(0, 0.3, _W, _T), (-0.2, 0.16, _T, 0.3), (0, 0.02, _W, _T), (0.2, -0.14, _T, 0.3), (0, -0.3, _W, _T)],
}


def block_letters(text, x, y, z, step):
    """A sign's glowing letters on a face toward -Z, the first centred on x, one every `step` metres."""
    return [{"name": "sign letter", "shape": "box", "size": [w, h, 0.02], "position": [r(x + i * step + bx), r(y + by), z],
             "color": "letters", "material": "Glow", "shade": False}
            for i, letter in enumerate(text) for bx, by, w, h in _BARS[letter]]


def model(name, data):
    write(os.path.join(ROOT, KIT + name + ".json"), data)


def mesh(name, materials=None, shadows=None):
    c = {"type": "MeshRenderer", "Mesh": KIT + name, "Materials": materials or [LIT]}
    if shadows is not None:
        c["Shadows"] = shadows
    return c


# ---- The kit --------------------------------------------------------------------------------------------------------
SAND = {"sand": "#c99a66", "sandLight": "#d8ac74", "sandDark": "#a87c52", "rock": "#8c5e44"}
CONCRETE = {"slab": "#9c9088", "slabDark": "#857a74", "seam": "#5e5652", "paint": "#e0b040", "oil": "#4e4844"}
OLIVE = {"olive": "#5f6444", "oliveDark": "#474b33", "oliveLight": "#777c56", "canvas": "#8e8258",
         "tyre": "#26221f", "steel": "#5a5b58", "glass": "#2c3438", "lamp": "#ffd27a"}


# The courses of the sandbag wall: (height of the sacks' middles, first sack's x, sacks, set back, colour, sack depth).
# Each sack is a flattened pillow with round ends and a cord round one end, turned and tinted a little its own way.
SANDBAG_COURSES = [(0.1, -1.5, 6, 0.0, "sackDark", 0.6), (0.29, -1.2, 5, 0.01, "sack", 0.56),
                   (0.48, -1.5, 6, 0.02, "sackLight", 0.52), (0.67, -1.2, 5, 0.03, "sack", 0.48),
                   (0.86, -1.5, 6, 0.04, "sackLight", 0.44)]


def sandbag_courses():
    parts = []
    for c, (y, x0, count, back, colour, depth) in enumerate(SANDBAG_COURSES):
        for n in range(count):
            x = x0 + 0.6 * n
            yaw = ((c * 7 + n * 5) % 9 - 4) * 1.0
            roll = ((c * 3 + n * 4) % 5 - 2) * 1.0
            tone = colour if (c + n) % 3 else ("sackShade" if colour != "sackLight" else "sack")
            squash = [1.0, 0.72, depth / 0.26]
            turn = {"rotation": [0, yaw, roll], "scale": squash}
            end = 0.17 if (c + n) % 2 else -0.17
            parts.append({"name": "sack %d %d" % (c, n), "shape": "limb", "from": [-0.17, 0, 0], "to": [0.17, 0, 0],
                          "radius": 0.13, "round": 2, "sides": 12, "position": [x, y, back], "color": tone, "smooth": True, **turn})
            parts.append({"name": "tie %d %d" % (c, n), "shape": "limb", "from": [end - 0.01, 0, 0], "to": [end + 0.01, 0, 0],
                          "radius": 0.134, "sides": 8, "position": [x, y, back], "color": "tie", **turn})
    return parts


# The sandbags left on the Hesco's top, right under the sights: (x, z, yaw, colour). Each is a filled pillow like the
# wall's, its tied end gathered, a seam along its crown and a fold where it sagged; a bevelled block was one flat tan
# shape near the eye.
# The tied ends point along the wall, the first two toward the middle: the left one's, end on at the eye when the
# player looked left, filled that side of the view.
# Kept small, pale and off the middle: a dark bag just left of the eye and its neighbour made one tan mass across the
# bottom of the view.
HESCO_BAGS = [(-1.2, -0.05, 8, "sack", 1), (-0.78, 0.08, -5, "sackLight", 1), (1.2, 0.05, 12, "sack", -1)]
HESCO_BAG_SCALE = [0.85, 0.5, 0.95]


def hesco_bags():
    parts = []
    for n, (x, z, yaw, colour, side) in enumerate(HESCO_BAGS):
        turn = {"position": [x, 1.02, z], "rotation": [0, yaw, (n % 2) * 3 - 1.5], "scale": HESCO_BAG_SCALE}
        end = 0.14 * side
        top = round(1.02 + 0.14 * HESCO_BAG_SCALE[1] - 0.003, 4)
        parts += [{"name": "bag %d" % n, "shape": "limb", "from": [-0.14, 0, 0], "to": [0.14, 0, 0], "radius": 0.14, "round": 3,
                   "sides": 14, "color": colour, "smooth": True, **turn},
                  # The tied end, past the round of the sack: the cloth gathered under a cord and flaring out beyond
                  # it into a flat-ended tuft (tapered to a point, it was a shell's nose at the eye).
                  {"name": "bag cord %d" % n, "shape": "limb", "from": [end + 0.122 * side, 0, 0], "to": [end + 0.142 * side, 0, 0],
                   "radius": 0.042, "round": 0, "sides": 8, "color": "tie", "smooth": True, **turn},
                  {"name": "bag tuft %d" % n, "shape": "limb", "from": [end + 0.138 * side, 0, 0], "to": [end + 0.18 * side, 0, 0],
                   "radius": [0.034, 0.058], "round": 0, "sides": 8, "color": colour, "smooth": True, **turn},
                  {"name": "bag seam %d" % n, "shape": "box", "size": [0.3, 0.012, 0.012], "color": "sackShade",
                   "position": [x, top, z], "rotation": [0, yaw, 0]},
                  {"name": "bag fold %d" % n, "shape": "box", "size": [0.012, 0.01, 0.2], "color": "sackShade",
                   "position": [x - 0.06 * side, top - 0.003, z + 0.02], "rotation": [0, yaw + 18, 0]}]
    return parts


def kit():
    model("Sand", {
        "comment": "A 20 m square of desert floor beyond the fences, with low drifts; its top at y = 0.",
        "palette": SAND,
        "parts": [
            {"name": "floor", "shape": "box", "size": [20, 0.2, 20], "position": [0, -0.1, 0], "color": "sand"},
            {"name": "drift", "shape": "sphere", "radius": 1, "rings": 3, "sides": 8, "scale": [5.5, 0.5, 2.6], "position": [-4, -0.05, 3], "rotation": [0, 25, 0], "color": "sandLight"},
            {"name": "drift 2", "shape": "sphere", "radius": 1, "rings": 3, "sides": 8, "scale": [4, 0.35, 2], "position": [5, -0.05, -5], "rotation": [0, -40, 0], "color": "sandLight"},
            {"name": "stone", "shape": "sphere", "radius": 0.35, "rings": 2, "sides": 5, "scale": [1, 0.5, 0.8], "position": [6.5, 0, 6], "color": "rock"},
            {"name": "scrub", "shape": "sphere", "radius": 0.45, "rings": 2, "sides": 5, "scale": [1, 0.6, 1], "position": [-7, 0.1, -6], "color": "#6e6a3c"},
        ]})
    model("SandFar", {
        "comment": "A 40 m square of plain desert floor far from the road; its top at y = 0.",
        "palette": SAND,
        "parts": [{"name": "floor", "shape": "box", "size": [40, 0.2, 40], "position": [0, -0.1, 0], "color": "sandDark"}]})
    model("Road", {
        "comment": "A 10 m length of the base's road, 15 m wide: concrete slabs 10 m across between sand shoulders, two rows of panels, seams, oil stains and a dashed amber centre line; its top at y = 0.",
        "palette": CONCRETE,
        "parts": [
            {"name": "slab", "shape": "box", "size": [5, 0.2, 5], "position": [-2.5, -0.1, -2.5], "color": "slab", "repeat": {"count": 2, "step": [5, 0, 0]}},
            {"name": "slab 2", "shape": "box", "size": [5, 0.2, 5], "position": [-2.5, -0.1, 2.5], "color": "slabDark", "repeat": {"count": 2, "step": [5, 0, 0]}},
            {"name": "seam", "shape": "box", "size": [10, 0.01, 0.08], "position": [0, 0.005, 0], "color": "seam"},
            {"name": "seam along", "shape": "box", "size": [0.08, 0.01, 10], "position": [-2.5, 0.005, 0], "color": "seam", "mirror": True},
            {"name": "dash", "shape": "box", "size": [0.18, 0.012, 2.2], "position": [0, 0.007, -2.5], "color": "paint", "repeat": {"count": 2, "step": [0, 0, 5]}},
            {"name": "stain", "shape": "cylinder", "radius": 0.8, "height": 0.01, "sides": 7, "scale": [1.4, 1, 0.8], "position": [2.2, 0.006, 1.5], "color": "oil"},
            {"name": "sand drift", "shape": "box", "size": [1.2, 0.02, 9.6], "position": [-4.4, 0.01, 0], "color": "#b89568", "mirror": True},
            {"name": "shoulder", "shape": "box", "size": [2.5, 0.2, 10], "position": [-6.25, -0.1, 0], "color": "#bf9262", "mirror": True},
            {"name": "kerb", "shape": "box", "size": [0.25, 0.06, 10], "position": [-5.1, 0.0, 0], "color": "slabDark", "mirror": True},
        ]})
    model("Hesco", {
        "comment": "A Hesco barrier of four filled wire cells, 3.3 m wide, 0.95 m tall and 0.8 m deep, centred on the origin; the enemy side is +Z.",
        "palette": {"fill": "#b08a5c", "fillTop": "#bf9564", "fillDark": "#9a774e", "mesh": "#5f5a4f", "meshTop": "#8f8c84", "liner": "#a29a7c", "linerDark": "#8f876b",
                    "stone": "#8c7a66", "stoneDark": "#6e5f50", "sack": "#c2ab7e", "sackDark": "#a48c62", "sackLight": "#d2bd92", "sackShade": "#8f7a56",
                    "tie": "#6c5a40", "olive": "#555b3a",
                    "oliveDark": "#3f4329", "bottle": "#5f8a9a"},
        "groups": {"cell": [
            {"name": "liner", "shape": "box", "size": [0.8, 0.9, 0.78], "position": [0, 0.45, 0], "color": "liner"},
            {"name": "fill", "shape": "box", "size": [0.72, 0.05, 0.7], "position": [0, 0.92, 0], "color": "fillTop"},
            {"name": "heap", "shape": "sphere", "radius": 0.3, "rings": 6, "sides": 12, "scale": [1.1, 0.1, 1], "position": [0.05, 0.94, 0.02], "color": "fill"},
            {"name": "patch", "shape": "box", "size": [0.3, 0.01, 0.22], "position": [-0.18, 0.95, -0.2], "rotation": [0, 25, 0], "color": "fillDark"},
            # The mesh over the fill is galvanised wire, pale and thin: thick dark bars read as a grid of sleepers
            # right under the sights.
            {"name": "grid", "shape": "box", "size": [0.01, 0.008, 0.8], "position": [-0.3, 0.955, 0], "color": "meshTop", "repeat": {"count": 4, "step": [0.2, 0, 0]}},
            {"name": "grid across", "shape": "box", "size": [0.8, 0.008, 0.01], "position": [0, 0.955, -0.3], "color": "meshTop", "repeat": {"count": 4, "step": [0, 0, 0.2]}},
            {"name": "post", "shape": "box", "size": [0.045, 0.95, 0.045], "position": [-0.4, 0.475, -0.4], "color": "mesh", "mirror": True},
            {"name": "post back", "shape": "box", "size": [0.045, 0.95, 0.045], "position": [-0.4, 0.475, 0.4], "color": "mesh", "mirror": True},
            {"name": "wire", "shape": "box", "size": [0.82, 0.03, 0.82], "position": [0, 0.2, 0], "color": "mesh", "repeat": {"count": 4, "step": [0, 0.22, 0]}},
            {"name": "wire up", "shape": "box", "size": [0.025, 0.9, 0.82], "position": [0, 0.45, 0], "color": "mesh"},
        ]},
        "parts": [
            {"use": "cell", "position": [-1.23, 0, 0], "repeat": {"count": 4, "step": [0.82, 0, 0]}},
            # What the player sees over the sights: the cells' wire rims, stones in the fill, and sandbags, an ammo
            # box and a water bottle left on top; without them the fill read as one flat brown plane.
            {"name": "rim", "shape": "box", "size": [3.3, 0.025, 0.025], "position": [0, 0.95, -0.4], "color": "meshTop"},
            {"name": "rim front", "shape": "box", "size": [3.3, 0.025, 0.025], "position": [0, 0.95, 0.4], "color": "meshTop"},
            {"name": "rim across", "shape": "box", "size": [0.02, 0.02, 0.8], "position": [-1.23, 0.955, 0], "color": "meshTop", "repeat": {"count": 4, "step": [0.82, 0, 0]}},
            {"name": "stone", "shape": "sphere", "radius": 0.07, "rings": 3, "sides": 7, "scale": [1.3, 0.4, 1], "position": [-1.45, 0.95, -0.2], "color": "stone", "repeat": {"count": 4, "step": [0.82, 0, 0.09]}},
            {"name": "stone 2", "shape": "sphere", "radius": 0.06, "rings": 3, "sides": 7, "scale": [1, 0.4, 1.4], "position": [-1.0, 0.95, 0.18], "color": "stoneDark", "repeat": {"count": 4, "step": [0.82, 0, -0.07]}},
        ] + hesco_bags() + [
            {"name": "ammo box", "shape": "box", "size": [0.3, 0.12, 0.15], "bevel": 0.015, "position": [0.45, 1.01, -0.2], "rotation": [0, -14, 0], "color": "olive"},
            {"name": "ammo lid", "shape": "box", "size": [0.31, 0.02, 0.16], "position": [0.45, 1.075, -0.2], "rotation": [0, -14, 0], "color": "oliveDark"},
            {"name": "bottle", "shape": "cylinder", "radius": 0.035, "height": 0.16, "sides": 6, "position": [0.75, 1.03, -0.25], "color": "bottle"},
            {"name": "stain", "shape": "box", "size": [0.5, 0.3, 0.02], "position": [-0.8, 0.2, -0.4], "color": "linerDark"},
            {"name": "stain 2", "shape": "box", "size": [0.4, 0.25, 0.02], "position": [0.9, 0.6, -0.4], "color": "linerDark"},
            {"name": "spill", "shape": "sphere", "radius": 0.3, "rings": 2, "sides": 6, "scale": [1.6, 0.35, 1], "position": [0.6, 0, 0.45], "color": "fill"},
        ]})
    model("HescoWall", {
        "comment": "The perimeter: Hesco cells two high, 4.4 m long along +Z, 1.1 m thick, 2.1 m tall, its lane face at x = 0 and the rest toward +X.",
        "palette": {"fill": "#ad885a", "fillTop": "#c29866", "mesh": "#69635a", "liner": "#9d9576", "linerDark": "#8c856a"},
        "parts": [
            {"name": "liner low", "shape": "box", "size": [1.06, 1.02, 1.06], "position": [0.55, 0.51, -1.65], "color": "liner", "repeat": {"count": 4, "step": [0, 0, 1.1]}},
            {"name": "liner high", "shape": "box", "size": [1.02, 1.02, 1.02], "position": [0.55, 1.55, -1.65], "color": "linerDark", "repeat": {"count": 4, "step": [0, 0, 1.1]}},
            {"name": "top", "shape": "box", "size": [0.96, 0.06, 4.3], "position": [0.55, 2.08, 0], "color": "fillTop"},
            {"name": "wire", "shape": "box", "size": [1.1, 0.035, 4.42], "position": [0.55, 0.35, 0], "color": "mesh", "repeat": {"count": 6, "step": [0, 0.34, 0]}},
            {"name": "post", "shape": "box", "size": [0.05, 2.1, 0.05], "position": [0.0, 1.05, -2.2], "color": "mesh", "repeat": {"count": 5, "step": [0, 0, 1.1]}},
        ]})
    model("Sandbags", {
        "comment": "A bowed wall of tan sandbags, 3.6 m wide and 1.0 m tall, its rear face at z = -0.3; the enemy side is +Z.",
        "palette": {"sack": "#b39a6c", "sackDark": "#98815a", "sackLight": "#c7ae7e", "sackShade": "#85704e", "tie": "#6c5a40"},
        # Five courses of sacks laid along the wall, each course set back a little and every other one staggered by
        # half a sack, and one sack laid across the top.
        "parts": sandbag_courses() + [
            # The fill the sacks are laid round: what shows between their rounded ends from the battle's raised
            # camera is packed sand, never the ground behind the wall.
            {"name": "fill", "shape": "box", "size": [2.9, 0.86, 0.3], "position": [0, 0.43, 0.02], "color": "sackShade"},
            {"name": "header", "shape": "box", "size": [0.3, 0.12, 0.5], "bevel": 0.05, "position": [0.62, 0.995, 0.02], "rotation": [0, 6, 3], "color": "sackLight"},
        ]})
    model("Fence", {
        "comment": "A 4 m panel of the base's chain-link fence along +Z with razor wire on outward arms, 2.4 m tall, its foot at x = 0.",
        "palette": {"post": "#6a6864", "wire": "#8a8780", "razor": "#a9a59c"},
        "parts": [
            {"name": "post", "shape": "box", "size": [0.09, 2.5, 0.09], "position": [0, 1.25, -2], "color": "post"},
            {"name": "arm", "shape": "box", "size": [0.5, 0.05, 0.05], "position": [0.2, 2.55, -2], "rotation": [0, 0, 35], "color": "post"},
            {"name": "rail", "shape": "box", "size": [0.05, 0.05, 4], "position": [0, 2.4, 0], "color": "post"},
            {"name": "rail low", "shape": "box", "size": [0.05, 0.05, 4], "position": [0, 0.1, 0], "color": "post"},
            {"name": "strand", "shape": "box", "size": [0.02, 0.025, 4], "position": [0, 0.5, 0], "color": "wire", "repeat": {"count": 5, "step": [0, 0.4, 0]}},
            {"name": "upright", "shape": "box", "size": [0.02, 2.3, 0.025], "position": [0, 1.25, -1.5], "color": "wire", "repeat": {"count": 7, "step": [0, 0, 0.5]}},
            {"name": "razor", "shape": "cylinder", "radius": 0.22, "height": 0.04, "sides": 6, "position": [0.35, 2.75, -1.8], "rotation": [0, 0, 90], "color": "razor", "repeat": {"count": 10, "step": [0, 0, 0.4]}},
        ]})
    model("WatchTower", {
        "comment": "A watch tower 9 m tall: four braced timber legs, a sandbagged cabin at 6 m with a searchlight, a tin roof.",
        "palette": {"timber": "#6e5640", "timberDark": "#54412f", "plank": "#8a6c4c", "tin": "#6f7270", "bag": "#a8905e", "lamp": "#fff0c0", "steel": "#4a4a46"},
        "parts": [
            {"name": "leg", "shape": "limb", "from": [-1.6, 0, -1.6], "to": [-1.2, 6, -1.2], "radius": 0.13, "sides": 5, "round": 0, "color": "timber", "mirror": True},
            {"name": "leg back", "shape": "limb", "from": [-1.6, 0, 1.6], "to": [-1.2, 6, 1.2], "radius": 0.13, "sides": 5, "round": 0, "color": "timber", "mirror": True},
            {"name": "brace", "shape": "limb", "from": [-1.55, 0.6, -1.55], "to": [1.3, 5.4, -1.3], "radius": 0.06, "sides": 4, "round": 0, "color": "timberDark"},
            {"name": "brace 2", "shape": "limb", "from": [1.55, 0.6, 1.55], "to": [-1.3, 5.4, 1.3], "radius": 0.06, "sides": 4, "round": 0, "color": "timberDark"},
            {"name": "brace 3", "shape": "limb", "from": [-1.55, 0.6, 1.55], "to": [-1.3, 5.4, -1.3], "radius": 0.06, "sides": 4, "round": 0, "color": "timberDark"},
            {"name": "brace 4", "shape": "limb", "from": [1.55, 0.6, -1.55], "to": [1.3, 5.4, 1.3], "radius": 0.06, "sides": 4, "round": 0, "color": "timberDark"},
            {"name": "ladder", "shape": "box", "size": [0.5, 6, 0.05], "position": [0, 3, -1.75], "rotation": [-8, 0, 0], "color": "timberDark"},
            {"name": "floor", "shape": "box", "size": [3.2, 0.2, 3.2], "position": [0, 6.1, 0], "color": "plank"},
            {"name": "bags", "shape": "box", "size": [3.2, 0.9, 0.35], "bevel": 0.1, "position": [0, 6.65, -1.45], "color": "bag"},
            {"name": "bags back", "shape": "box", "size": [3.2, 0.9, 0.35], "bevel": 0.1, "position": [0, 6.65, 1.45], "color": "bag"},
            {"name": "bags side", "shape": "box", "size": [0.35, 0.9, 2.5], "bevel": 0.1, "position": [-1.45, 6.65, 0], "color": "bag", "mirror": True},
            {"name": "roof post", "shape": "box", "size": [0.1, 1.9, 0.1], "position": [-1.5, 8.0, -1.5], "color": "timber", "mirror": True},
            {"name": "roof post back", "shape": "box", "size": [0.1, 1.9, 0.1], "position": [-1.5, 8.0, 1.5], "color": "timber", "mirror": True},
            {"name": "roof", "shape": "box", "size": [3.8, 0.12, 3.8], "position": [0, 9.0, 0], "rotation": [6, 0, 0], "color": "tin"},
            {"name": "searchlight", "shape": "cylinder", "radius": [0.22, 0.3], "height": 0.45, "sides": 8, "position": [0.9, 7.35, -1.3], "rotation": [100, 0, 0], "color": "steel"},
            {"name": "lens", "shape": "cylinder", "radius": 0.27, "height": 0.04, "sides": 8, "position": [0.9, 7.28, -1.55], "rotation": [100, 0, 0], "color": "lamp", "material": "Glow", "shade": False},
        ]})
    model("Gate", {
        "comment": "The main gate across the road, 14 m wide: two concrete pillars at x = +-6.6, an overhead beam with the base's amber sign, the striped barrier arm raised on its post and the guard booth by the east pillar.",
        "palette": {"concrete": "#a09488", "concreteDark": "#7e746c", "sign": "#2e3a30", "letters": "#f0b848", "stripe": "#c8402c", "white": "#e8e0d0", "booth": "#8a8a70", "glass": "#ffcf80", "roof": "#5a5c58"},
        "parts": [
            {"name": "pillar", "shape": "box", "size": [1.2, 6.5, 1.2], "bevel": 0.06, "position": [-6.6, 3.25, 0], "color": "concrete", "mirror": True},
            {"name": "pillar cap", "shape": "box", "size": [1.5, 0.3, 1.5], "position": [-6.6, 6.6, 0], "color": "concreteDark", "mirror": True},
            {"name": "beam", "shape": "box", "size": [14.4, 1.0, 0.8], "position": [0, 6.2, 0], "color": "concreteDark"},
            {"name": "sign", "shape": "box", "size": [6.4, 1.3, 0.1], "position": [0, 6.2, -0.45], "color": "sign"},
        ] + block_letters("OUTPOST", -2.4, 6.2, -0.51, 0.8) + [
            {"name": "arm post", "shape": "box", "size": [0.5, 1.1, 0.5], "position": [-5.4, 0.55, -0.9], "color": "booth"},
            {"name": "arm red", "shape": "box", "size": [1.2, 0.18, 0.18], "position": [-5.12, 1.73, -0.9], "rotation": [0, 0, 62], "color": "stripe"},
            {"name": "arm white", "shape": "box", "size": [1.2, 0.18, 0.18], "position": [-4.56, 2.79, -0.9], "rotation": [0, 0, 62], "color": "white"},
            {"name": "arm red 2", "shape": "box", "size": [1.2, 0.18, 0.18], "position": [-3.99, 3.85, -0.9], "rotation": [0, 0, 62], "color": "stripe"},
            {"name": "arm white 2", "shape": "box", "size": [1.2, 0.18, 0.18], "position": [-3.43, 4.91, -0.9], "rotation": [0, 0, 62], "color": "white"},
            {"name": "booth", "shape": "box", "size": [2.0, 2.4, 2.0], "position": [5.2, 1.2, -2.2], "color": "booth"},
            {"name": "booth window", "shape": "box", "size": [1.5, 0.8, 0.04], "position": [5.2, 1.6, -3.21], "color": "glass", "material": "Glow", "shade": False},
            {"name": "booth roof", "shape": "box", "size": [2.4, 0.15, 2.4], "position": [5.2, 2.5, -2.2], "color": "roof"},
            {"name": "stop sign post", "shape": "box", "size": [0.08, 1.8, 0.08], "position": [-4.6, 0.9, -3], "color": "concreteDark"},
            {"name": "stop sign", "shape": "cylinder", "radius": 0.4, "height": 0.05, "sides": 8, "position": [-4.6, 1.9, -3.03], "rotation": [90, 0, 0], "color": "stripe"},
        ]})
    model("Hangar", {
        "comment": "An arched hangar 14 m wide and 24 m long along +Z, its front gable facing -Z at z = -12, its big door ajar and lit.",
        "palette": {"tin": "#8b8a80", "tinDark": "#6d6c64", "rib": "#5c5b55", "door": "#6f6a5c", "inside": "#ffb35a", "concrete": "#8c8078"},
        "parts": [
            {"name": "vault", "shape": "cylinder", "radius": 7, "height": 24, "sides": 16, "position": [0, 0, 0], "rotation": [90, 0, 0], "color": "tin"},
            {"name": "rib", "shape": "cylinder", "radius": 7.08, "height": 0.25, "sides": 16, "position": [0, 0, -10], "rotation": [90, 0, 0], "color": "rib", "repeat": {"count": 6, "step": [0, 0, 4]}},
            {"name": "gable", "shape": "extrude", "outline": [[-6.9, 0], [6.9, 0], [6.7, 1.8], [5.9, 3.7], [4.6, 5.3], [2.7, 6.45], [0, 6.9], [-2.7, 6.45], [-4.6, 5.3], [-5.9, 3.7], [-6.7, 1.8]], "depth": 0.2, "position": [0, 0, -12.05], "color": "tinDark"},
            {"name": "door glow", "shape": "box", "size": [8.6, 4.8, 0.05], "position": [0, 2.4, -12.18], "color": "inside", "material": "Glow", "shade": False},
            {"name": "door leaf", "shape": "box", "size": [3.6, 5.0, 0.15], "position": [-3.4, 2.5, -12.3], "color": "door", "mirror": True},
            {"name": "apron", "shape": "box", "size": [14, 0.05, 4], "position": [0, 0.02, -14], "color": "concrete"},
        ]})
    model("FuelTank", {
        "comment": "A fuel tank 6 m across and 8 m tall with a domed top, a red band, a ladder and a catwalk rail.",
        "palette": {"tank": "#c9c1b0", "tankDark": "#a59d8e", "band": "#b8442e", "steel": "#5a5b58", "base": "#7b736a"},
        "parts": [
            {"name": "base", "shape": "cylinder", "radius": 3.3, "height": 0.4, "sides": 16, "position": [0, 0.2, 0], "color": "base"},
            {"name": "shell", "shape": "cylinder", "radius": 3, "height": 7, "sides": 16, "position": [0, 3.9, 0], "color": "tank"},
            {"name": "dome", "shape": "lathe", "profile": [[3.0, 7.4], [2.6, 8.0], [1.5, 8.4], [0, 8.55]], "sides": 16, "color": "tankDark"},
            {"name": "band", "shape": "cylinder", "radius": 3.04, "height": 0.7, "sides": 16, "position": [0, 5.6, 0], "color": "band"},
            {"name": "ladder", "shape": "box", "size": [0.5, 7.8, 0.06], "position": [0, 4.1, -3.08], "color": "steel"},
            {"name": "rail", "shape": "cylinder", "radius": 2.9, "height": 0.06, "sides": 16, "position": [0, 8.7, 0], "color": "steel"},
            {"name": "pipe", "shape": "limb", "from": [2.6, 0.8, -1.4], "to": [6, 0.8, -1.4], "radius": 0.18, "sides": 6, "round": 0, "color": "steel"},
        ]})
    model("Radar", {
        "comment": "The base's radar: a 16 m lattice mast and a 7 m dish tilted to the sky, a red warning lamp at its top: the landmark at the end of the gate's lane.",
        "palette": {"steel": "#6a6660", "steelDark": "#4c4844", "dish": "#d8d2c4", "dishBack": "#9e988c", "lamp": "#ff4a2a"},
        "groups": {"dish": radar_dish()},
        "parts": [
            {"name": "mast leg", "shape": "limb", "from": [-1.8, 0, -1.8], "to": [-0.6, 15, -0.6], "radius": 0.14, "sides": 5, "round": 0, "color": "steel", "mirror": True},
            {"name": "mast leg back", "shape": "limb", "from": [-1.8, 0, 1.8], "to": [-0.6, 15, 0.6], "radius": 0.14, "sides": 5, "round": 0, "color": "steel", "mirror": True},
            {"name": "mast tie", "shape": "box", "size": [3.2, 0.12, 0.12], "position": [0, 3, -1.55], "color": "steelDark", "repeat": {"count": 4, "step": [0, 3, 0.24]}},
            {"name": "mast tie back", "shape": "box", "size": [3.2, 0.12, 0.12], "position": [0, 3, 1.55], "color": "steelDark", "repeat": {"count": 4, "step": [0, 3, -0.24]}},
            {"name": "turntable", "shape": "cylinder", "radius": 1.2, "height": 0.8, "sides": 10, "position": [0, 15.4, 0], "color": "steelDark"},
            # The dish turned on 32 sides, so that its far form keeps 16 and it reads as a smooth bowl from the gate, not
            # a crumpled horn; its back carries a hub and eight ribs.
            {"use": "dish", "position": [0, 17.6, 0.6], "rotation": [-55, 0, 0]},
            {"name": "feed", "shape": "limb", "from": [0, 17.6, 0.6], "to": [0, 19.6, 2.0], "radius": 0.07, "sides": 4, "round": 0, "color": "steelDark"},
            {"name": "lamp", "shape": "sphere", "radius": 0.22, "rings": 3, "sides": 6, "position": [0, 19.7, 2.05], "color": "lamp", "material": "Glow", "shade": False},
        ]})
    model("Tent", {
        "comment": "A ridge tent of olive canvas 5 m wide and 7 m long along +Z, its door flap toward -Z, guy ropes and pegs.",
        "palette": {"canvas": "#6f6c48", "canvasDark": "#57553a", "flap": "#403f2c", "rope": "#b9ab86", "glow": "#ffbf70"},
        "parts": [
            {"name": "body", "shape": "extrude", "outline": [[-2.5, 0], [2.5, 0], [2.5, 1.5], [0.3, 3.0], [-0.3, 3.0], [-2.5, 1.5]], "depth": 7, "position": [0, 0, 0], "color": "canvas"},
            {"name": "ridge", "shape": "box", "size": [0.7, 0.12, 7.2], "position": [0, 3.0, 0], "color": "canvasDark"},
            {"name": "door", "shape": "extrude", "outline": [[-0.8, 0], [0.8, 0], [0.5, 2.2], [-0.5, 2.2]], "depth": 0.02, "position": [0, 0, -3.52], "color": "glow", "material": "Glow", "shade": False},
            {"name": "flap", "shape": "extrude", "outline": [[0.2, 0], [1.2, 0], [0.5, 2.3]], "depth": 0.05, "position": [0, 0, -3.56], "color": "flap"},
            {"name": "rope", "shape": "limb", "from": [-2.5, 1.5, -2.5], "to": [-3.6, 0, -2.5], "radius": 0.015, "sides": 3, "round": 0, "color": "rope", "mirror": True, "repeat": {"count": 3, "step": [0, 0, 2.5]}},
        ]})
    model("Jeep", {
        "comment": "An olive utility jeep 4 m long along +Z, soft top, spare wheel on the back.",
        "palette": OLIVE,
        "parts": [
            {"name": "body", "shape": "box", "size": [1.8, 0.8, 3.9], "bevel": 0.08, "position": [0, 0.85, 0], "color": "olive"},
            {"name": "bonnet", "shape": "box", "size": [1.7, 0.2, 1.3], "position": [0, 1.3, 1.2], "rotation": [-4, 0, 0], "color": "oliveLight"},
            {"name": "screen", "shape": "box", "size": [1.6, 0.6, 0.06], "position": [0, 1.6, 0.5], "rotation": [-12, 0, 0], "color": "glass"},
            {"name": "top", "shape": "box", "size": [1.75, 0.7, 1.8], "bevel": 0.06, "position": [0, 1.75, -0.6], "color": "canvas"},
            {"name": "wheel", "shape": "cylinder", "radius": 0.42, "height": 0.34, "sides": 10, "position": [-0.85, 0.42, 1.25], "rotation": [0, 0, 90], "color": "tyre", "mirror": True},
            {"name": "wheel back", "shape": "cylinder", "radius": 0.42, "height": 0.34, "sides": 10, "position": [-0.85, 0.42, -1.25], "rotation": [0, 0, 90], "color": "tyre", "mirror": True},
            {"name": "spare", "shape": "cylinder", "radius": 0.4, "height": 0.28, "sides": 10, "position": [0, 1.1, -2.1], "rotation": [90, 0, 0], "color": "tyre"},
            {"name": "lamp", "shape": "cylinder", "radius": 0.1, "height": 0.05, "sides": 6, "position": [-0.6, 1.05, 1.97], "rotation": [90, 0, 0], "color": "lamp", "material": "Glow", "shade": False, "mirror": True},
        ]})
    model("Truck", {
        "comment": "An olive army truck 7 m long along +Z: cab, canvas-covered bed, six wheels.",
        "palette": OLIVE,
        "parts": [
            {"name": "chassis", "shape": "box", "size": [2.2, 0.4, 6.8], "position": [0, 0.9, 0], "color": "steel"},
            {"name": "cab", "shape": "box", "size": [2.3, 1.7, 1.9], "bevel": 0.1, "position": [0, 1.95, 2.35], "color": "olive"},
            {"name": "windscreen", "shape": "box", "size": [2.0, 0.7, 0.05], "position": [0, 2.35, 3.31], "color": "glass"},
            {"name": "bonnet", "shape": "box", "size": [2.1, 1.0, 0.9], "position": [0, 1.55, 3.6], "color": "oliveDark"},
            {"name": "bed", "shape": "box", "size": [2.4, 0.7, 4.4], "position": [0, 1.45, -1.1], "color": "oliveDark"},
            {"name": "canvas", "shape": "extrude", "outline": [[-1.2, 0], [1.2, 0], [1.2, 1.3], [0.8, 1.7], [-0.8, 1.7], [-1.2, 1.3]], "depth": 4.4, "position": [0, 1.8, -1.1], "color": "canvas"},
            {"name": "wheel", "shape": "cylinder", "radius": 0.55, "height": 0.4, "sides": 10, "position": [-1.05, 0.55, 2.6], "rotation": [0, 0, 90], "color": "tyre", "mirror": True},
            {"name": "wheel mid", "shape": "cylinder", "radius": 0.55, "height": 0.4, "sides": 10, "position": [-1.05, 0.55, -0.9], "rotation": [0, 0, 90], "color": "tyre", "mirror": True},
            {"name": "wheel back", "shape": "cylinder", "radius": 0.55, "height": 0.4, "sides": 10, "position": [-1.05, 0.55, -2.2], "rotation": [0, 0, 90], "color": "tyre", "mirror": True},
            {"name": "lamp", "shape": "cylinder", "radius": 0.12, "height": 0.05, "sides": 6, "position": [-0.8, 1.7, 4.07], "rotation": [90, 0, 0], "color": "lamp", "material": "Glow", "shade": False, "mirror": True},
        ]})
    model("FuelTruck", {
        "comment": "A bowser: an olive cab and a silver fuel tank 6.5 m long along +Z.",
        "palette": dict(OLIVE, tank="#b8b2a4", tankDark="#8e887c", band="#b8442e"),
        "parts": [
            {"name": "chassis", "shape": "box", "size": [2.2, 0.4, 6.4], "position": [0, 0.9, 0], "color": "steel"},
            {"name": "cab", "shape": "box", "size": [2.3, 1.7, 1.8], "bevel": 0.1, "position": [0, 1.95, 2.3], "color": "olive"},
            {"name": "windscreen", "shape": "box", "size": [2.0, 0.7, 0.05], "position": [0, 2.35, 3.21], "color": "glass"},
            {"name": "tank", "shape": "cylinder", "radius": 1.05, "height": 4.2, "sides": 12, "position": [0, 2.1, -1.0], "rotation": [90, 0, 0], "scale": [1.05, 1, 0.9], "color": "tank"},
            {"name": "band", "shape": "cylinder", "radius": 1.08, "height": 0.3, "sides": 12, "position": [0, 2.1, -1.0], "rotation": [90, 0, 0], "scale": [1.05, 1, 0.9], "color": "band"},
            {"name": "wheel", "shape": "cylinder", "radius": 0.55, "height": 0.4, "sides": 10, "position": [-1.05, 0.55, 2.5], "rotation": [0, 0, 90], "color": "tyre", "mirror": True},
            {"name": "wheel back", "shape": "cylinder", "radius": 0.55, "height": 0.4, "sides": 10, "position": [-1.05, 0.55, -1.9], "rotation": [0, 0, 90], "color": "tyre", "mirror": True},
        ]})
    model("Crates", {
        "comment": "A stack of olive ammunition crates on a pallet, 1.6 m square and 1.3 m tall.",
        "palette": {"crate": "#5c6140", "crateDark": "#464a31", "stencil": "#d8c890", "pallet": "#8a6c4c"},
        "parts": [
            {"name": "pallet", "shape": "box", "size": [1.6, 0.14, 1.6], "position": [0, 0.07, 0], "color": "pallet"},
            {"name": "crate", "shape": "box", "size": [0.78, 0.55, 1.55], "bevel": 0.03, "position": [-0.4, 0.42, 0], "color": "crate", "repeat": {"count": 2, "step": [0.8, 0, 0]}},
            {"name": "crate top", "shape": "box", "size": [1.5, 0.55, 0.74], "bevel": 0.03, "position": [0, 0.97, -0.35], "rotation": [0, 6, 0], "color": "crateDark"},
            {"name": "stencil", "shape": "box", "size": [0.4, 0.12, 0.01], "position": [-0.4, 0.45, 0.78], "color": "stencil", "repeat": {"count": 2, "step": [0.8, 0, 0]}},
        ]})
    model("Drums", {
        "comment": "Three rusty olive fuel drums, one on its side, about 1.5 m across.",
        "palette": {"drum": "#5d5e3e", "drumDark": "#45462e", "rust": "#7c4a2c"},
        "parts": [
            {"name": "drum", "shape": "cylinder", "radius": 0.3, "height": 0.9, "sides": 10, "position": [-0.35, 0.45, 0], "color": "drum"},
            {"name": "drum 2", "shape": "cylinder", "radius": 0.3, "height": 0.9, "sides": 10, "position": [0.32, 0.45, 0.15], "color": "rust"},
            {"name": "drum lying", "shape": "cylinder", "radius": 0.3, "height": 0.9, "sides": 10, "position": [0, 0.3, -0.7], "rotation": [0, 70, 90], "color": "drumDark"},
        ]})
    model("Floodlight", {
        "comment": "A floodlight mast 7 m tall with two lamps leaning over the road (toward -X).",
        "palette": {"pole": "#5a5a56", "head": "#3e3e3a", "lamp": "#fff1c8"},
        "parts": [
            {"name": "foot", "shape": "box", "size": [0.6, 0.3, 0.6], "position": [0, 0.15, 0], "color": "head"},
            {"name": "pole", "shape": "cylinder", "radius": [0.12, 0.08], "height": 7, "sides": 6, "position": [0, 3.5, 0], "color": "pole"},
            {"name": "bar", "shape": "box", "size": [0.1, 0.1, 1.4], "position": [-0.1, 7.0, 0], "color": "pole"},
            {"name": "head", "shape": "box", "size": [0.35, 0.3, 0.45], "position": [-0.3, 6.9, -0.55], "rotation": [0, 0, -30], "color": "head", "repeat": {"count": 2, "step": [0, 0, 1.1]}},
            {"name": "lamp", "shape": "box", "size": [0.03, 0.24, 0.38], "position": [-0.49, 6.8, -0.55], "rotation": [0, 0, -30], "color": "lamp", "material": "Glow", "shade": False, "repeat": {"count": 2, "step": [0, 0, 1.1]}},
        ]})
    model("ControlTower", {
        "comment": "The airfield's control tower, 15 m tall: a concrete shaft, a lit glass cab with a slanted roof, an antenna and its red lamp. The landmark beyond the helipad.",
        "palette": {"concrete": "#a69a8c", "concreteDark": "#85796e", "glass": "#ffc878", "frame": "#3c3a36", "roof": "#5c5a56", "lamp": "#ff4a2a"},
        "parts": [
            {"name": "base", "shape": "box", "size": [8, 4, 6], "position": [0, 2, 0], "color": "concreteDark"},
            {"name": "base windows", "shape": "box", "size": [1.0, 0.8, 0.04], "position": [-2.6, 2.4, -3.02], "color": "glass", "material": "Glow", "shade": False, "repeat": {"count": 4, "step": [1.75, 0, 0]}},
            {"name": "shaft", "shape": "box", "size": [3.2, 9, 3.2], "position": [0, 8.5, 0], "color": "concrete"},
            {"name": "cab floor", "shape": "box", "size": [5.6, 0.5, 5.6], "position": [0, 13.2, 0], "color": "concreteDark"},
            {"name": "cab glass", "shape": "cylinder", "radius": [3.4, 3.9], "height": 2.2, "sides": 8, "position": [0, 14.55, 0], "color": "glass", "material": "Glow", "shade": False},
            {"name": "cab frame", "shape": "box", "size": [0.12, 2.2, 0.12], "position": [-2.6, 14.55, -2.6], "color": "frame", "mirror": True},
            {"name": "cab frame back", "shape": "box", "size": [0.12, 2.2, 0.12], "position": [-2.6, 14.55, 2.6], "color": "frame", "mirror": True},
            {"name": "roof", "shape": "cylinder", "radius": [4.2, 3.0], "height": 0.6, "sides": 8, "position": [0, 15.95, 0], "color": "roof"},
            {"name": "antenna", "shape": "limb", "from": [1, 16.2, 0.5], "to": [1, 20.5, 0.5], "radius": 0.06, "sides": 4, "round": 0, "color": "frame"},
            {"name": "lamp", "shape": "sphere", "radius": 0.2, "rings": 3, "sides": 6, "position": [1, 20.6, 0.5], "color": "lamp", "material": "Glow", "shade": False},
        ]})
    model("Helipad", {
        "comment": "A helipad 11 m across laid on the road: a painted circle, the white H and a ring of amber lamps.",
        "palette": {"pad": "#6f6a66", "paint": "#e8e2d4", "ring": "#e0b040", "lamp": "#ffc35a"},
        "parts": [
            {"name": "pad", "shape": "cylinder", "radius": 5.5, "height": 0.04, "sides": 20, "position": [0, 0.02, 0], "color": "pad"},
            {"name": "ring", "shape": "cylinder", "radius": 4.6, "height": 0.05, "sides": 20, "position": [0, 0.025, 0], "color": "ring"},
            {"name": "inner", "shape": "cylinder", "radius": 4.3, "height": 0.055, "sides": 20, "position": [0, 0.03, 0], "color": "pad"},
            {"name": "H bar", "shape": "box", "size": [0.6, 0.02, 4.0], "position": [-1.3, 0.065, 0], "color": "paint", "mirror": True},
            {"name": "H cross", "shape": "box", "size": [2.0, 0.02, 0.6], "position": [0, 0.065, 0], "color": "paint"},
            {"name": "lamp", "shape": "box", "size": [0.18, 0.1, 0.18], "position": [5.3, 0.06, 0], "color": "lamp", "material": "Glow", "shade": False},
            {"name": "lamp 2", "shape": "box", "size": [0.18, 0.1, 0.18], "position": [-5.3, 0.06, 0], "color": "lamp", "material": "Glow", "shade": False},
            {"name": "lamp 3", "shape": "box", "size": [0.18, 0.1, 0.18], "position": [0, 0.06, 5.3], "color": "lamp", "material": "Glow", "shade": False},
            {"name": "lamp 4", "shape": "box", "size": [0.18, 0.1, 0.18], "position": [0, 0.06, -5.3], "color": "lamp", "material": "Glow", "shade": False},
            {"name": "lamp 5", "shape": "box", "size": [0.18, 0.1, 0.18], "position": [3.75, 0.06, 3.75], "color": "lamp", "material": "Glow", "shade": False, "mirror": True},
            {"name": "lamp 6", "shape": "box", "size": [0.18, 0.1, 0.18], "position": [3.75, 0.06, -3.75], "color": "lamp", "material": "Glow", "shade": False, "mirror": True},
        ]})
    model("Windsock", {
        "comment": "A windsock on a 5 m mast, its striped cone streaming toward +X.",
        "palette": {"pole": "#5a5a56", "orange": "#e8702c", "white": "#ece4d4"},
        "parts": [
            {"name": "mast", "shape": "cylinder", "radius": 0.06, "height": 5, "sides": 5, "position": [0, 2.5, 0], "color": "pole"},
            {"name": "sock", "shape": "cylinder", "radius": [0.35, 0.3], "height": 0.6, "sides": 8, "position": [0.35, 4.85, 0], "rotation": [0, 0, -84], "color": "orange"},
            {"name": "sock 2", "shape": "cylinder", "radius": [0.3, 0.24], "height": 0.6, "sides": 8, "position": [0.95, 4.79, 0], "rotation": [0, 0, -84], "color": "white"},
            {"name": "sock 3", "shape": "cylinder", "radius": [0.24, 0.16], "height": 0.6, "sides": 8, "position": [1.54, 4.72, 0], "rotation": [0, 0, -82], "color": "orange"},
        ]})
    model("JerseyBarrier", {
        "comment": "A concrete road barrier 3 m long across the road and 0.85 m tall, with a painted stripe.",
        "palette": {"concrete": "#a89c90", "concreteDark": "#8a7f74", "stripe": "#d89a30"},
        "parts": [
            {"name": "foot", "shape": "box", "size": [3, 0.3, 0.6], "position": [0, 0.15, 0], "color": "concreteDark"},
            {"name": "wall", "shape": "box", "size": [3, 0.6, 0.3], "bevel": 0.04, "position": [0, 0.55, 0], "color": "concrete"},
            {"name": "stripe", "shape": "box", "size": [0.5, 0.12, 0.32], "position": [-1.0, 0.6, 0], "color": "stripe", "repeat": {"count": 3, "step": [1.0, 0, 0]}},
        ]})
    model("RadioMast", {
        "comment": "A guyed radio mast 28 m tall: a thin three-legged lattice, red lamps at its top and half way up, a dish on its side.",
        "palette": {"steel": "#6c6862", "steelDark": "#4a4642", "lamp": "#ff4a2a", "dish": "#d4cec0"},
        "parts": [
            {"name": "leg", "shape": "limb", "from": [0.45, 0, 0], "to": [0.2, 28, 0], "radius": 0.07, "sides": 4, "round": 0, "color": "steel"},
            {"name": "leg 2", "shape": "limb", "from": [-0.23, 0, 0.39], "to": [-0.1, 28, 0.17], "radius": 0.07, "sides": 4, "round": 0, "color": "steel"},
            {"name": "leg 3", "shape": "limb", "from": [-0.23, 0, -0.39], "to": [-0.1, 28, -0.17], "radius": 0.07, "sides": 4, "round": 0, "color": "steel"},
            {"name": "tie", "shape": "cylinder", "radius": 0.42, "height": 0.08, "sides": 3, "position": [0, 3, 0], "color": "steelDark", "repeat": {"count": 8, "step": [0, 3.2, 0]}},
            {"name": "guy", "shape": "limb", "from": [0.2, 20, 0], "to": [12, 0, 0], "radius": 0.02, "sides": 3, "round": 0, "color": "steelDark"},
            {"name": "guy 2", "shape": "limb", "from": [-0.1, 20, 0.17], "to": [-6, 0, 10.4], "radius": 0.02, "sides": 3, "round": 0, "color": "steelDark"},
            {"name": "guy 3", "shape": "limb", "from": [-0.1, 20, -0.17], "to": [-6, 0, -10.4], "radius": 0.02, "sides": 3, "round": 0, "color": "steelDark"},
            {"name": "dish", "shape": "cylinder", "radius": [0.9, 0.5], "height": 0.4, "sides": 10, "position": [0.6, 16, 0], "rotation": [0, 0, -90], "color": "dish"},
            {"name": "lamp", "shape": "sphere", "radius": 0.25, "rings": 3, "sides": 6, "position": [0.1, 28.2, 0], "color": "lamp", "material": "Glow", "shade": False},
            {"name": "lamp half", "shape": "sphere", "radius": 0.2, "rings": 3, "sides": 6, "position": [0.4, 14, 0], "color": "lamp", "material": "Glow", "shade": False},
        ]})
    # Streaks of dusk cloud for the sky over each zone's lane: long flat banks, their sun-lit undersides warm, their
    # tops in the violet of the zenith, so that the sky above the towers is not one bare gradient. They hang 64 to
    # 112 m ahead of the cover, clear of the radio masts' tops: farther off, the haze turned them to its own pale
    # colour, and their tops stood against the violet sky as hard edges.
    banks = [(-34, 31, 8, 66, 1.0), (12, 40, 20, 86, 0.8), (44, 31, 0, 52, 0.9), (-10, 50, 39, 100, 0.7),
             (-52, 43, 30, 48, 0.6), (30, 51, 48, 64, 0.6)]
    parts = []
    for n, (x, y, z, length, depth) in enumerate(banks):
        parts += [
            {"name": "bank %d" % (n + 1), "shape": "sphere", "radius": 1, "rings": 5, "sides": 16,
             "scale": [length / 2, 1.5, 9 * depth], "position": [x, y, z], "rotation": [0, 6 - 4 * n, 0], "color": "cloudTop",
             "unlit": True, "shade": False},
            {"name": "bank %d underside" % (n + 1), "shape": "sphere", "radius": 1, "rings": 4, "sides": 12,
             "scale": [length / 2 * 0.82, 0.9, 7 * depth], "position": [x + length * 0.06, y - 1.0, z - 1], "rotation": [0, 6 - 4 * n, 0],
             "color": "cloudLit", "unlit": True, "shade": False},
            {"name": "bank %d wisp" % (n + 1), "shape": "sphere", "radius": 1, "rings": 2, "sides": 8,
             "scale": [length * 0.22, 1.0, 4 * depth], "position": [x - length * 0.42, y - 0.6, z + 3], "rotation": [0, 10 - 4 * n, 0],
             "color": "cloudTop", "unlit": True, "shade": False},
        ]
        # Low mounds along the bank's top, each its own height: the top's outline rises and falls as a cloud's does,
        # where one long flat lens drew a hard straight edge against the sky.
        yaw = math.radians(6 - 4 * n)
        for k, (at, w, lift) in enumerate(((-0.24, 0.13, 0.9), (0.04, 0.17, 1.2), (0.3, 0.11, 0.75))):
            parts.append({"name": "bank %d mound %d" % (n + 1, k + 1), "shape": "sphere", "radius": 1, "rings": 3, "sides": 10,
                          "scale": [r(length * w), r(1.5 * lift), r(6 * depth)],
                          "position": [r(x + length * at * math.cos(yaw)), r(y + 0.7 * lift), r(z + 1 - 2 * k - length * at * math.sin(yaw))],
                          "rotation": [0, 6 - 4 * n, 0], "color": "cloudTop", "unlit": True, "shade": False})
    model("Clouds", {
        "comment": "Dusk cloud banks 28 to 51 m up over a lane, up to 48 m ahead of the origin, seen from -Z.",
        "palette": {"cloudTop": "#b892b0", "cloudLit": "#f4a070"},
        "parts": parts})
    model("Mesa", {
        "comment": "A flat-topped desert mesa for the horizon, 60 m wide and up to 22 m tall, seen from -Z.",
        "palette": {"rock": "#9a5c44", "rockDark": "#7c4636", "rockLight": "#b06c4c"},
        "parts": [
            {"name": "face", "shape": "extrude", "outline": [[-30, 0], [30, 0], [27, 6], [22, 10], [20, 18], [14, 21], [-4, 22], [-10, 19], [-16, 18], [-20, 12], [-26, 5]], "depth": 14, "position": [0, -0.5, 0], "color": "rock"},
            {"name": "shoulder", "shape": "extrude", "outline": [[-14, 0], [14, 0], [10, 8], [-8, 9], [-12, 5]], "depth": 6, "position": [8, -0.5, -9], "color": "rockLight"},
            {"name": "ledge", "shape": "box", "size": [26, 0.8, 15], "position": [2, 21.8, 0], "color": "rockDark"},
        ]})


# ---- The map ---------------------------------------------------------------------------------------------------------
# What each kit piece blocks: collider centre and size in the model's frame; None for what has none.
PROPS = {
    "Hesco": ([0, 0.475, 0], [3.3, 0.95, 0.8]),
    "Sandbags": ([0, 0.5, 0], [3.6, 1.0, 0.6]),
    "JerseyBarrier": ([0, 0.425, 0], [3.0, 0.85, 0.6]),
    "Jeep": ([0, 1.0, 0], [1.8, 2.0, 3.9]),
    "Truck": ([0, 1.5, 0], [2.4, 3.0, 6.8]),
    "FuelTruck": ([0, 1.5, 0], [2.3, 3.0, 6.4]),
    "Crates": ([0, 0.65, 0], [1.6, 1.3, 1.6]),
    "Drums": ([0, 0.45, -0.2], [1.4, 0.9, 1.3]),
    "Floodlight": ([0, 3.5, 0], [0.4, 7, 0.4]),
    "Windsock": None,
}


def prop(name, piece, position, yaw=0.0, shadows=None):
    shape = PROPS[piece]
    components = [mesh(piece, shadows=shadows)]
    if shape:
        components.append(box(*shape))
    return obj(name, position, components, yaw)


# The four zones. Nothing tall stands on the right of the lane 12 to 22 m ahead, where a survivor's cage goes (20 m
# ahead of the spawn, 3 m to its right): a vehicle there hid the enemies behind it and the cage. No enemy's straight
# way from its point to the cover passes near the cage either (CAGE_CLEARANCE): an enemy pressed against it stood
# there for good. `cover` is the cover
# volume: x centre, width, height; the obstacle's rear face lies at the zone's z. `pieces` make the obstacle, `extra` stands beside it, `dressing` up the road: (name, piece, x, metres ahead,
# yaw). `points` are the enemy points "1".."6" as (x, metres ahead of the cover).
ZONES = [
    {
        # Outside the main gate: the zombies pour through it past the raised barrier arm.
        "name": "Main Gate",
        "cover": (0.0, 3.3, 0.95),
        "pieces": [("Cover Hesco", "Hesco", 0.0, 0.4, 0.0)],
        "extra": [("Hesco Left", "Hesco", -4.6, 1.4, -14.0), ("Barrier Right", "JerseyBarrier", 4.3, 0.9, 10.0)],
        "dressing": [("Jeep", "Jeep", -3.6, 8.0, 160), ("Crates", "Crates", 4.5, 6.0, 15), ("Barrier", "JerseyBarrier", 2.2, 22.0, -8),
                     ("Drums", "Drums", -5.2, 19.0, 30), ("Barrier 2", "JerseyBarrier", -1.6, 31.5, 12)],
        "points": [(-1.5, 13), (5.2, 11), (0.4, 24), (-4.4, 23), (-3.4, 29), (-0.6, 34)],
    },
    {
        # The tent lines and the motor pool: the turret car guards the road.
        "name": "Tents",
        "cover": (-0.3, 3.6, 1.0),
        "pieces": [("Cover Sandbags", "Sandbags", -0.3, 0.3, 0.0)],
        "extra": [("Crates Left", "Crates", -4.3, 0.8, 8.0), ("Jeep Right", "Jeep", 4.6, 2.2, 10.0)],
        "dressing": [("Truck", "Truck", -4.2, 24.0, 175), ("Crates", "Crates", 6.1, 6.5, -20), ("Drums", "Drums", -5.4, 9.5, 0),
                     ("Barrier", "JerseyBarrier", 1.5, 30.0, 6)],
        "points": [(1.0, 13), (-5.5, 17), (-0.5, 22), (5.6, 10), (-2.2, 29), (0.2, 35)],
    },
    {
        # The fuel depot: a bowser in the lane, tanks beyond the east fence, the hangars on the west.
        "name": "Fuel Depot",
        "cover": (0.6, 3.3, 0.95),
        "pieces": [("Cover Hesco", "Hesco", 0.6, 0.4, 0.0)],
        "extra": [("Barrier Left", "JerseyBarrier", -3.6, 0.9, -6.0), ("Drums Right", "Drums", 4.6, 0.9, 0.0)],
        "dressing": [("Fuel Truck", "FuelTruck", -4.6, 20.0, 174), ("Crates", "Crates", 5.3, 9.0, 35), ("Jeep", "Jeep", 4.8, 30.0, 160),
                     ("Drums", "Drums", 5.5, 36.0, 80)],
        "points": [(-1.2, 12), (-5.6, 14), (0.6, 21), (5.9, 10), (-2.0, 30), (0.4, 34)],
    },
    {
        # The helipad: the gunship comes in over the control tower.
        "name": "Helipad",
        "cover": (0.0, 3.6, 1.0),
        "pieces": [("Cover Sandbags", "Sandbags", 0.0, 0.3, 0.0)],
        "extra": [("Sandbags Left", "Sandbags", -5.5, 1.0, -12.0), ("Sandbags Right", "Sandbags", 4.6, 1.2, 22.0)],
        "dressing": [("Crates", "Crates", -5.4, 10.0, 10), ("Windsock", "Windsock", 6.4, 14.0, 0), ("Drums", "Drums", 5.3, 30.0, 40),
                     ("Jeep", "Jeep", -4.6, 31.0, -15)],
        "points": [(-1.5, 12), (5.0, 10), (-0.5, 19), (-5.8, 23), (-2.8, 29), (-0.8, 34)],
    },
]
GATE_AHEAD = 26.0  # m ahead of the first cover
CAGE_AHEAD = 16.5  # m ahead of the cover: 20 m ahead of the spawn, which stands 3.5 m behind the cover's front
CAGE_RIGHT = 3.0  # m right of the cover point
CAGE_CLEARANCE = 2.5  # m from the cage to every enemy's straight way in
CAGE_POST_BEHIND = 1.6  # m from the cage to the middle of the post behind it: out of a zombie's reach of the captive
HELIPAD_AHEAD = 38.0  # m ahead of the fourth cover: beyond the enemy points, where the hovering gunship stands in view
GUNSHIP_ZONE = 3  # the helipad's: the gunship lifts off from it once the zone's wave is under way
GUNSHIP_ANCHOR = 140  # its point, on the helipad
GUNSHIP = MAP + "Gunship"  # the area unit that brings it in
GUNSHIP_ACTOR = 401


def check_points():
    """Every enemy point's straight way to its cover passes CAGE_CLEARANCE from the survivor's cage."""
    for i, zone in enumerate(ZONES):
        cx = zone["cover"][0]
        cage, cover = (cx + CAGE_RIGHT, CAGE_AHEAD), (cx, -COVER_DEPTH - CAPSULE_RADIUS)
        for n, (x, ahead) in enumerate(zone["points"]):
            dx, dz = cover[0] - x, cover[1] - ahead
            t = max(0.0, min(1.0, ((cage[0] - x) * dx + (cage[1] - ahead) * dz) / (dx * dx + dz * dz)))
            d = math.hypot(x + t * dx - cage[0], ahead + t * dz - cage[1])
            if d < CAGE_CLEARANCE:
                raise SystemExit("zone %d point %d passes %.2f m from the survivor's cage" % (i + 1, n + 1, d))


def zone_z(i):
    """The obstacle's rear face, which is the cover volume's front face."""
    return 1.1 + ZONE_SPACING * i


def footprint(piece, position, yaw):
    """The ground rectangle a piece's collider covers; None for one with none."""
    return map_kit.footprint(PROPS.get(piece), position, yaw)


def cover_objects(i, zone):
    z = zone_z(i)
    x, width, height = zone["cover"]
    objects = [cover_volume("Cover", [x, 0, z - COVER_DEPTH / 2], width, height)]
    for name, piece, px, ahead, yaw in zone["pieces"] + zone["extra"]:
        objects.append(prop(name, piece, [px, 0, z + ahead], yaw))
    return {"name": "Zone %d %s" % (i + 1, zone["name"]),
            "comment": "Zone %d's cover and the pieces beside it." % (i + 1), "children": objects}


def cover_point(i):
    x, _, _ = ZONES[i]["cover"]
    return [x, 0.0, zone_z(i) - COVER_DEPTH - CAPSULE_RADIUS]


def ground():
    end = ROAD_START + ROAD_TILES * 10
    floor = [obj("Road", [0, 0, ROAD_START + 5], [mesh("Road", shadows=0), box([0, -0.5, 0], [15, 1, 10])],
                 repeat={"count": ROAD_TILES, "step": [0, 0, 10]})]
    # The desert beyond the fences: drifts near the road, plain sand further out, a little below the road's top.
    first, rows = ROAD_START - 60, int((end - ROAD_START + 120) // 20)
    for x in (-17.5, 17.5, -37.5, 37.5):
        floor.append(obj("Sand %g" % x, [x, -0.02, first + 10], [mesh("Sand", shadows=0)], 90 if x < 0 else 0,
                         repeat={"count": rows, "step": [0, 0, 20]}))
    for x in (-77.5, 77.5):
        floor.append(obj("Sand Far %g" % x, [x, -0.03, first + 20], [mesh("SandFar", shadows=0)],
                         repeat={"count": rows // 2, "step": [0, 0, 40]}))
    for name, z, count in (("South", first + 10, 2), ("North", end + 10, 3)):
        floor.append(obj("Sand %s" % name, [0, -0.02, z], [mesh("Sand", shadows=0)], repeat={"count": count, "step": [0, 0, 20]}))
    return floor, end


def fences(end):
    """Both sides of the road: chain-link panels along one tall collider a side, with Hesco stretches beside each
    cover."""
    walls, near, far = [], [], []
    cells = int((end - ROAD_START) // 4)
    hesco = set()
    for i in range(ZONE_COUNT):
        start = int((zone_z(i) - 6 - ROAD_START) // 4)
        hesco.update(range(start, start + 5))
    runs, start = [], 0
    for n in range(1, cells + 1):
        if n == cells or (n in hesco) != (start in hesco):
            runs.append((start, n - start, start in hesco))
            start = n
    for side, x, yaw in (("East", FENCE_X, 0), ("West", -FENCE_X, 180)):
        walls.append(obj("Fence Wall %s" % side, [x + math.copysign(0.5, x), 0, (ROAD_START + end) / 2],
                         [box([0, FENCE_HEIGHT / 2, 0], [1, FENCE_HEIGHT, end - ROAD_START])]))
        for first, count, is_hesco in runs:
            z = ROAD_START + 4 * first
            if is_hesco:
                near.append(obj("Hesco %s %d" % (side, first), [x, 0, z + 2.2], [mesh("HescoWall")], yaw,
                                repeat={"count": math.ceil(count * 4 / 4.4), "step": [0, 0, 4.4]}))
            else:
                far.append(obj("Fence %s %d" % (side, first), [x, 0, z + 2], [mesh("Fence", shadows=0)], yaw,
                               repeat={"count": count, "step": [0, 0, 4]}))
    return walls, near, far


def scenery(end):
    """Beyond the fences, zone by zone: towers, tents, hangars, tanks, the radar and the tower at the far end, and
    the mesas on the horizon."""
    z = zone_z
    s = []

    def place(name, piece, x, zz, yaw=0.0, materials=None, shadows=None):
        s.append(obj(name, [r(x), 0, r(zz)], [mesh(piece, materials or [LIT, GLOW], shadows)], yaw))

    # Zone 1: the gate, two watch towers beside it, the radar far up the lane.
    s.append(obj("Gate", [0, 0, r(z(0) + GATE_AHEAD)], [mesh("Gate", [LIT, GLOW])],
                 children=[obj("Pillar West", [-6.6, 0, 0], [box([0, 3.25, 0], [1.2, 6.5, 1.2])]),
                           obj("Pillar East", [6.6, 0, 0], [box([0, 3.25, 0], [1.2, 6.5, 1.2])]),
                           obj("Booth", [5.2, 0, -2.2], [box([0, 1.2, 0], [2.0, 2.4, 2.0])]),
                           obj("Arm Post", [-5.4, 0, -0.9], [box([0, 0.55, 0], [0.5, 1.1, 0.5])])]))
    place("Watch Tower Gate West", "WatchTower", -10.5, z(0) + GATE_AHEAD + 0.5, 10)
    place("Watch Tower Gate East", "WatchTower", 10.5, z(0) + GATE_AHEAD - 0.5, -15)
    place("Watch Tower South East", "WatchTower", 11.0, z(0) - 6, 30)
    place("Radar", "Radar", -15.0, z(0) + 62, 25)
    # Zone 2: tent rows on both sides, a hangar's gable far on the west.
    # Up the lane, where the narrow view reaches past the fences.
    for n in range(5):
        place("Tent West %d" % (n + 1), "Tent", -11.5 - (n % 2) * 1.5, z(1) + 14 + 8.5 * n, 90 + (n % 2) * 6)
        place("Tent East %d" % (n + 1), "Tent", 11.5 + (n % 2) * 1.0, z(1) + 19 + 8.5 * n, -90 - (n % 2) * 5)
    place("Watch Tower Tents", "WatchTower", 10.5, z(1) + 40, -20)
    # Zone 3: hangars on the west, the fuel farm on the east.
    place("Hangar West", "Hangar", -23.5, z(2) + 8, -90)
    place("Hangar West 2", "Hangar", -23.5, z(2) + 26, -90)
    for n, (dx, dz) in enumerate([(0, 22), (7.5, 27), (0.5, 35), (7, 42)]):
        place("Fuel Tank %d" % (n + 1), "FuelTank", 12.0 + dx, z(2) + dz, 20 * n, [LIT])
    place("Watch Tower Depot", "WatchTower", -10.5, z(2) - 6, 15)
    # Zone 4: the helipad in the lane, the control tower at its end, a hangar across the east.
    place("Helipad", "Helipad", 0, z(3) + HELIPAD_AHEAD, 0, shadows=0)
    place("Control Tower", "ControlTower", 3.0, z(3) + 56, 0)
    place("Hangar East", "Hangar", 23.5, z(3) + 14, 90)
    place("Watch Tower Helipad", "WatchTower", -10.5, z(3) + 28, 5)
    # Radio masts over the roofs, one up each lane.
    for n, (x, ahead) in enumerate([(16, 70), (-22, 66), (24, 74), (-17, 62)]):
        place("Radio Mast %d" % (n + 1), "RadioMast", x, z(n) + ahead, 30 * n)
    # The floodlights along the fences, leaning over the road.
    for i in range(ZONE_COUNT):
        for side, x, yaw, ahead in (("East", 8.4, 0, 4), ("West", -8.4, 180, 18)):
            s.append(obj("Zone %d Floodlight %s" % (i + 1, side), [x, 0, r(z(i) + ahead)], [mesh("Floodlight", [LIT, GLOW])], yaw))
    # The horizon: mesas far out, across the end and on both sides, where the fog makes them hazy silhouettes.
    mesas = [(-40, end + 10, 0, 1.2), (35, end + 25, 10, 1.0), (-10, -70, 180, 1.0)]
    # One on the horizon of each zone's lane, alternately left and right, a ridge along the road.
    mesas += [(-48 if i % 2 == 0 else 50, z(i) + 98, 78 if i % 2 == 0 else -80, 1.0 + 0.1 * i) for i in range(ZONE_COUNT - 1)]
    # Cloud banks over each zone's lane, 64 m and more ahead of its cover: unlit, no shadows.
    for i in range(ZONE_COUNT):
        s.append(obj("Zone %d Clouds" % (i + 1), [0, 0, r(z(i) + 64)], [mesh("Clouds", shadows=0)], 0))
    for n, (x, zz, yaw, scale) in enumerate(mesas):
        s.append(obj("Mesa %d" % (n + 1), [x, 0, zz], [mesh("Mesa", shadows=0)], yaw, scale=[scale, scale, scale]))
    return s


def dressing(i, zone):
    z = zone_z(i)
    pieces = [prop("Zone %d %s" % (i + 1, e[0]), e[1], [e[2], 0, z + e[3]], e[4]) for e in zone["dressing"]]
    # A low Hesco post right behind the survivor's cage: the enemies sent at the captive come round to its sides,
    # in the player's sight, instead of standing behind the captive, where no shot reaches them past a friend.
    x = zone["cover"][0] + CAGE_RIGHT
    pieces.append(prop("Zone %d Cage Post" % (i + 1), "Hesco", [x, 0, z + CAGE_AHEAD + CAGE_POST_BEHIND], 0))
    return pieces


# Explosive drums in the lanes the zombies walk, as (zone, x, metres ahead of the cover); a supply crate in the first
# zone; the turret car of the tents, as (zone, x, metres ahead, yaw toward the cover), by the fence, off every way
# from an enemy point to the cover; its body carves its own footprint out of the navigation mesh.
EXPLOSIVE_BARRELS = [(0, -0.4, 17.0), (1, -2.4, 20.0), (2, -2.6, 16.5), (2, 2.4, 23.0), (3, -1.8, 17.0)]
SUPPLY_CRATES = [(0, 2.6, 10.0)]
TURRET_CARS = [(1, 5.5, 25.0, 192)]


def battle_props():
    z = zone_z
    children = [{"inherits": "Prefabs/Level/ExplosiveBarrel", "name": "Zone %d Explosive Barrel %d" % (i + 1, n + 1),
                 "position": [x, 0, r(z(i) + ahead)]} for n, (i, x, ahead) in enumerate(EXPLOSIVE_BARRELS)]
    children += [{"inherits": "Props/Prop_BuffTrigger", "name": "Zone %d Supply Crate" % (i + 1),
                  "position": [x, 0, r(z(i) + ahead)], "rotation": [0, 200, 0],
                  "components": [{"type": "PropBuffTrigger", "InitWithPlayer": True}]} for i, x, ahead in SUPPLY_CRATES]
    children += [{"inherits": "Prefabs/Level/TurretCar", "name": "Zone %d Turret Car" % (i + 1),
                  "position": [x, 0, r(z(i) + ahead)], "rotation": [0, yaw, 0]} for i, x, ahead, yaw in TURRET_CARS]
    return {"name": "Battle Props", "comment": "Explosive drums, a supply crate and the turret car: things to shoot besides zombies.",
            "children": children}


def scene(camera_zone):
    floor, end = ground()
    walls, hesco, fence = fences(end)
    objects = [{"name": "Sun", "comment": "A low, hot sun behind the player's right shoulder.", "rotation": [17, -42, 0],
                "components": [{"type": "Light", "Type": 0, "Color": "#ffae6a", "Intensity": 1.8, "Shadows": True}]},
               {"name": "Sky", "comment": "A dusty dusk: an ochre haze that swallows the far desert, a pale gold horizon "
                                          "under a deep blue zenith.",
                "components": [{"type": "Sky", "Zenith": "#283463", "Horizon": "#f0ac6c", "Below": "#6e5442",
                                "SunGlow": "#ffb36e", "Skyline": "#9a6c54", "SkylineHeight": 1.5, "Fog": "#d9a47c",
                                "FogStart": 25, "FogEnd": 170, "SkyLight": "#3a4264", "GroundLight": "#3c2c1f"}]}]
    objects.append({"name": "Ground", "comment": "The road and the sand, merged by cell when the map starts.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 60}], "children": floor})
    objects.append({"name": "Fence Walls", "comment": "What keeps everything on the road: one tall collider a side.", "children": walls})
    objects.append({"name": "Hesco", "comment": "The Hesco stretches of the fences beside each cover.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 30}], "children": hesco})
    objects.append({"name": "Fences", "comment": "The chain-link stretches between them.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 50}], "children": fence})
    props = []
    for i, zone in enumerate(ZONES):
        props.extend(dressing(i, zone))
    objects.append({"name": "Props", "comment": "The vehicles, crates and barriers on the road.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 30}], "children": props})
    objects.append({"name": "Base", "comment": "The base beyond the fences and the horizon.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 60}], "children": scenery(end)})
    for i, zone in enumerate(ZONES):
        objects.append(cover_objects(i, zone))
    objects.append(battle_props())
    objects.append({"name": "Navigation", "comment": "The battle builds the mesh from the static colliders when it starts.",
                    "components": [{"type": "NavMeshSurface"}]})
    objects.append(obj("Dead Zone", [0, -6, (ROAD_START + end) / 2], [box([0, 0, 0], [60, 2, end - ROAD_START + 40], trigger=True)],
                       tag="DeadZone"))
    p = cover_point(camera_zone)
    objects.append({"name": "Camera", "position": [r(p[0]), 1.7, r(p[2] - 0.9)], "rotation": [5, 0, 0], "tag": "PreviewCamera",
                    "components": [{"type": "Camera", "FieldOfView": 62, "FarClip": 125, "CullingMask": 4294966271}]})
    return {"comment": "Desert Base, the fifth map: one fenced road up +Z through a military base at dusk, four covers "
                       "one after another along it, each zone's enemies coming up the road ahead of its cover. "
                       "Written by scripts/make_desert_base.py.",
            "objects": objects}


def area_blocks(i):
    """Where zone i's blocks stand, as (x, z): one row from fence to fence, level with the cover, filling every gap
    that its pieces leave. Once the zone is cleared the blocks go and the way on to the next zone is open."""
    zone = ZONES[i]
    z = zone_z(i)
    # The row reaches half a block into each fence: no sliver is left open along it.
    edge = FENCE_X + BLOCK_WIDTH / 2
    return make_main_street.gap_blocks(zone, z, footprint, -edge, edge)


def physical_zone(zone):
    """The physical zone that anchor zone `zone` (0-based, one per sub-level) stands in: the first four in order,
    for a battle that starts at the first sub-level and moves on every two; the rest by their sub-levels, for a
    battle resumed there."""
    return zone if zone < ZONE_COUNT else zone // 2


def area_units(zone):
    """The rows of the area-unit table for anchor zone `zone`: one block at each of its points, removed when the
    zone is cleared."""
    units = [{"Id": 100 * (zone + 1) + n + 1, "Type": 0, "AnchorId": FIRST_BLOCK_ANCHOR + n, "ObstaclePath": BLOCK,
              "CloseByTrigger": 0, "CloseByAreaClear": True} for n in range(len(area_blocks(physical_zone(zone))))]
    if physical_zone(zone) == GUNSHIP_ZONE:
        units.append({"Id": 100 * (zone + 1) + 99, "Type": 0, "AnchorId": GUNSHIP_ANCHOR, "ObstaclePath": GUNSHIP,
                      "CloseByTrigger": 0, "CloseByAreaClear": True})
    return units


def anchors():
    zones = []
    for k in range(SUB_LEVELS):
        i = physical_zone(k)
        z = zone_z(i)
        cover = cover_point(i)
        points = [{"name": "100", "position": [r(cover[0]), 0, r(cover[2] - 3.0)]},
                  {"name": "101", "position": [r(x) for x in cover]}]
        points += [{"name": str(n + 1), "position": [r(x), 0, r(z + ahead)], "rotation": [0, 180, 0]}
                   for n, (x, ahead) in enumerate(ZONES[i]["points"])]
        points.append({"name": "99", "position": [r(cover[0]), 0, r(z + 4.0)]})
        points += [{"name": str(FIRST_BLOCK_ANCHOR + n), "position": [r(x), 0, r(bz)]} for n, (x, bz) in enumerate(area_blocks(i))]
        if i == GUNSHIP_ZONE:
            points.append({"name": str(GUNSHIP_ANCHOR), "position": [0, 0, r(z + HELIPAD_AHEAD)], "rotation": [0, 180, 0]})
        zones.append({"name": "A%d" % (k + 1), "children": points})
    return {"comment": "The points of Desert Base's zones, one per sub-level, laid over the scene DesertBase: \"100\" the "
                       "player's spawn, \"101\" the cover point, one capsule radius behind the cover's rear face, \"1\" to \"6\" "
                       "where enemies come in (on the road, 12 to 35 m ahead), \"99\" the way on to the next zone, \"111\" on "
                       "the blocks that close the gaps beside the cover until the zone is cleared, \"140\" on the helipad, where the gunship lifts off. Zones A5 to A8 repeat "
                       "the third and fourth covers, where a battle resumed at those sub-levels is fought. Written by "
                       "scripts/make_desert_base.py.",
            "name": "DesertBaseAnchors", "components": [{"type": "ScenePointHandler"}], "children": zones}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--camera-zone", type=int, default=1)
    parser.add_argument("--no-bake", action="store_true")
    args = parser.parse_args()
    os.makedirs(os.path.join(ROOT, KIT), exist_ok=True)
    os.makedirs(os.path.join(ROOT, MAP), exist_ok=True)
    check_points()
    kit()
    write(os.path.join(ROOT, MAP + "DesertBase.json"), scene(args.camera_zone - 1))
    write(os.path.join(ROOT, MAP + "Anchors.json"), anchors())
    write(os.path.join(ROOT, GUNSHIP + ".json"), {
        "comment": "The helipad's gunship: brought into the fight once the zone's wave is under way; the unit goes with the "
                   "zone. Written by scripts/make_desert_base.py.",
        "name": "Gunship", "components": [{"type": "LevelEnemy", "ActorId": GUNSHIP_ACTOR, "Delay": 6}]})
    if not args.no_bake:
        map_kit.bake_culling(MAP + "DesertBase")


if __name__ == "__main__":
    main()
