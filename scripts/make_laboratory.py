#!/usr/bin/env python3
"""Writes the Laboratory, the sixth map: its kit assets/Models/Laboratory/ and materials assets/Materials/Laboratory/, the scene
assets/Maps/Laboratory/Laboratory.json and its anchor template assets/Maps/Laboratory/Anchors.json.

An underground research hall runs up +Z, 15 m wide between panelled walls 8 m tall. Its glass roof is broken, so the
dusk sky shows between the trusses and air drops and balloons come straight down into it. The player holds four
covers one after another, one per zone, each zone a different wing: the bench lab, the tank hall, the server hall and
the freight bay with its elevator; shut containment doors stand in the walls. A bulkhead wall with a doorway closes
each zone's lane; a round blast door ends the hall.
Covers, their points and the blocks beside them follow the same rules as Main Street's.

Usage: make_laboratory.py [--camera-zone N] [--out FOLDER] [--no-bake]
  --camera-zone N puts the scene's camera behind zone N's cover (1..4, default 1).
  The map's static culling is then baked into the scene by `duskline-dev bake-culling` (build/release); --no-bake
  leaves the scene without it.
"""

import argparse
import json
import math
import os

import make_main_street
import make_zombie_looks as looks
import map_kit
from make_main_street import BLOCK
from map_kit import CAPSULE_RADIUS, COVER_DEPTH, box, cover_volume, obj, r, write

ROOT = map_kit.ROOT
KIT = "Models/Laboratory/"

ZONE_SPACING = 50.0  # m between consecutive covers
HALL_START = -15.0  # m, the hall's south end
FLOOR_TILES = 23  # of 10 m
WALL_X = 7.5  # m from the middle to each wall's face
DOORWAY_HEIGHT = 3.6  # m, the underside of the collider over a containment doorway
WALL_HEIGHT = 8.0  # m, the walls' top, where the roof's trusses rest
WALL_STEP = 6.0  # m, one wall panel's width
TRUSS_STEP = 7.5  # m between the roof's trusses
FIRST_BLOCK_ANCHOR = 111  # the blocks' points are named from here, as on Main Street
LIT = "Materials/Lit"
FORCE_FIELD_LAYER = 14  # the layer of shields that stop shots

# ---- The kit ------------------------------------------------------------------------------------------------------
# Clean white and teal panels gone dark and stained; steel, glass, green liquid; teal and amber lamps. The see-through
# panes, the frame lamps and the shutter's window are unlit and show as authored, so theirs are the deep tones they
# show; the lit glows' own are paler, toned down by the light.
PALETTE = {
    "panel": "#b9c4c2", "panelDark": "#8d9896", "stain": "#5d6563", "teal": "#2f8f8a", "tealDark": "#1f5f5e",
    "steel": "#6d7679", "steelDark": "#454c50", "black": "#23272b", "floor": "#4b5554", "floorDark": "#3a4342",
    "hazard": "#d9a63a", "hazardDark": "#2b2b2b", "concrete": "#8a8c86", "concreteDark": "#6c6e69",
    "white": "#d9dfdc", "glass": "#6f9ea3", "liquid": "#3cc860", "lampTeal": "#6ff2e0", "lampAmber": "#ffb347",
    "lampRed": "#ff4a3a", "screen": "#2b5c60", "worktop": "#6b7875", "worktopWorn": "#788582", "liquidDark": "#2f6b3c",
    "readout": "#3a8c82", "board": "#8a6440", "pane": "#306268", "frameLamp": "#ff150d", "cellLight": "#680907",
}


def part(name, shape, color, position, **kw):
    p = {"name": name, "shape": shape, "color": color, "position": [r(x) for x in position]}
    p.update(kw)
    return p


def on_clipboard(x, z, y):
    """A point on the bench's clipboard at height y, x across its sheet and z up it from the sheet's middle."""
    a = math.radians(25)
    return r(-0.2 + x * math.cos(a) - z * math.sin(a)), r(y), r(-0.18 + x * math.sin(a) + z * math.cos(a))


def glow(p, material="Teal"):
    """A lit part: one of the kit's own emissive materials (MATERIALS), unshaded."""
    p["material"] = material
    p["shade"] = False
    return p


# The kit's own materials: cold teal lamps, dim screens, green liquid, amber and red lamps, and see-through glass.
MATERIALS = {
    "Teal": {"Shader": "Lit", "Properties": {"_Glow": 1.3, "_EmissionColor": "#3fd8c8"}},
    # Screens glow dimly: the player looks down on them across the console, which fills the bottom of the view;
    # their readouts glow brighter. In a near-black glass they were a black band across the foreground.
    "Screen": {"Shader": "Lit", "Properties": {"_Glow": 0.1, "_EmissionColor": "#1f7a72"}},
    "Readout": {"Shader": "Lit", "Properties": {"_Glow": 0.35, "_EmissionColor": "#3fc8b8"}},
    "Liquid": {"Shader": "Lit", "Properties": {"_Glow": 0.9, "_EmissionColor": "#20c040"}},
    "Amber": {"Shader": "Lit", "Properties": {"_Glow": 1.4, "_EmissionColor": "#ffa030"}},
    "Red": {"Shader": "Lit", "Properties": {"_Glow": 1.5, "_EmissionColor": "#ff3020"}},
    "Glass": {"Shader": "Unlit", "Blend": "Alpha", "DepthWrite": False, "Cull": "None", "Queue": 3000,
              "Properties": {"_Color": "#b0f0e830"}},
    # The shielded boss's dome: a film of light, clear in the middle and bright at its edge, added to what it covers
    # so the boss inside still reads; only its near side is drawn, or the middle glows twice.
    "ShieldDome": {"Shader": "Overlay", "Blend": "Additive", "DepthWrite": False, "Cull": "Back", "Queue": 3000,
                   "Properties": {"_Color": "#30e896", "_Glow": 1.3, "_RimPower": 2.4}},
}


def hazard_stripes(name, width, height, y, z, count):
    """Amber and black chevrons across a face `width` wide, centred on x = 0, facing +Z at z."""
    step = width / count
    return [part(name, "box", "hazard", [-width / 2 + step / 2, y, z], size=[step / 2, height, 0.02],
                 rotation=[0, 0, 35], repeat={"count": count, "step": [r(step), 0, 0]})]


def floor_plates():
    """The sixteen 2.5 m plates of a floor tile, over the slab whose dark top shows between them as the seams; their
    tones follow no row or column, so the repeated tile does not read as a grid."""
    tones = ["plateA", "plateB", "plateC", "plateA", "plateC", "floor", "plateB", "plateA",
             "plateB", "plateA", "floor", "plateC", "floor", "plateC", "plateA", "plateB"]
    return [part("plate", "box", tones[i * 4 + j], [-3.75 + 2.5 * j, 0.001, -3.75 + 2.5 * i], size=[2.44, 0.002, 2.44])
            for i in range(4) for j in range(4)]


def flat_patch(name, color, position, outline):
    """A thin irregular patch lying on the floor: `outline` is [x, z] points round it, in metres."""
    return part(name, "extrude", color, position, outline=[[x, z] for x, z in outline], depth=0.002,
                rotation=[90, 0, 0])


def i_beam(name, centre, length, depth, flange, tilt=0.0, lower=True, **kw):
    """An I-section member along X about `centre`: its web and two flanges, `depth` tall and `flange` wide, turned
    `tilt` degrees up about Z; without its `lower` flange, a T."""
    a = math.radians(tilt)
    off = [-math.sin(a) * depth / 2, math.cos(a) * depth / 2]
    x, y, z = centre
    return [part(name + " web", "box", "steelDark", [x, y, z], size=[length, depth, 0.03], rotation=[0, 0, tilt], **kw),
            part(name + " flange", "box", "steelDark", [x + off[0], y + off[1], z], size=[length, 0.035, flange],
                 rotation=[0, 0, tilt], **kw),
            part(name + " flange", "box", "steelDark", [x - off[0], y - off[1], z], size=[length, 0.035, flange],
                 rotation=[0, 0, tilt], **kw)][:3 if lower else 2]


def roof_truss():
    """The parts of one truss and its bay: the bottom chord from wall to wall at y = 8.1, a flat top chord at 9.3
    between x = -6 and 6 and a sloped chord down to each wall; Pratt webs between them on 1.5 m panels."""
    low, high, eave, ridge = 8.1, 9.3, 8.0, 6.0
    slope = math.degrees(math.atan2(high - low, eave - ridge))
    run = math.hypot(high - low, eave - ridge)
    panels = [-ridge + 1.5 * n for n in range(9)]
    parts = (i_beam("bottom chord", [0, low, 0], 2 * eave, 0.24, 0.22)
             + i_beam("top chord", [0, high, 0], 2 * ridge, 0.2, 0.2)
             + i_beam("slope chord", [-(eave + ridge) / 2, (low + high) / 2, 0], run, 0.2, 0.2, slope, lower=False,
                      mirror=True))
    parts += [part("vertical", "box", "steel", [x, (low + high) / 2, 0], size=[0.09, high - low, 0.14]) for x in panels]
    # Each diagonal falls from the top chord toward the middle, as a Pratt truss's do.
    parts += [part("diagonal", "limb", "steel", [0, 0, 0], **{"from": [x, high - 0.1, 0], "to": [x + 1.5, low + 0.1, 0]},
                   radius=0.05, sides=4, round=0, mirror=True) for x in panels[:4]]
    parts += [part("gusset", "box", "gusset", [x, low + 0.08, 0], size=[0.42, 0.3, 0.06]) for x in panels[2:7:2]]
    parts.append(part("bearing", "box", "gusset", [-eave + 0.25, low - 0.02, 0], size=[0.5, 0.3, 0.32], mirror=True))
    # The bay toward the next truss: purlins over the top chord's ends and middle and over the slopes, cross bracing
    # between them each side, hanging lamps under the bottom chord.
    bay = TRUSS_STEP / 2
    for x in (-ridge, 0.0):
        parts.append(part("purlin", "box", "steel", [x, high + 0.19, bay], size=[0.1, 0.18, TRUSS_STEP], mirror=x != 0))
    parts.append(part("eave purlin", "box", "steel", [-(eave + ridge) / 2 - 0.1, (low + high) / 2 + 0.2, bay],
                      size=[0.1, 0.16, TRUSS_STEP], mirror=True))
    parts.append(part("brace", "limb", "steelDark", [0, 0, 0], **{"from": [-ridge, high + 0.1, 0.1], "to": [-0.1, high + 0.1, TRUSS_STEP - 0.1]},
                      radius=0.025, sides=4, round=0, mirror=True))
    parts.append(part("brace", "limb", "steelDark", [0, 0, 0], **{"from": [-0.1, high + 0.1, 0.1], "to": [-ridge, high + 0.1, TRUSS_STEP - 0.1]},
                      radius=0.025, sides=4, round=0, mirror=True))
    parts.append(part("pane", "box", "pane", [-(eave + ridge) / 2, (low + high) / 2 + 0.3, 2.0], size=[run, 0.02, 3.4],
                      rotation=[0, 0, slope], material="Glass"))
    parts.append(part("pane", "box", "pane", [(eave + ridge) / 2, (low + high) / 2 + 0.3, 5.4], size=[run, 0.02, 3.4],
                      rotation=[0, 0, -slope], material="Glass"))
    parts.append(part("shard", "box", "pane", [-4.9, high + 0.3, 1.4], size=[0.8, 0.02, 1.3], rotation=[0, 14, 6], material="Glass"))
    parts.append(part("shard", "box", "pane", [3.6, high + 0.3, 4.6], size=[1.1, 0.02, 0.7], rotation=[0, -22, -4], material="Glass"))
    parts.append(part("lamp housing", "box", "steelDark", [-4.5, low - 0.16, 0], size=[1.5, 0.1, 0.3], mirror=True))
    parts.append(glow(part("lamp", "box", "lampTeal", [-4.5, low - 0.22, 0], size=[1.4, 0.03, 0.22], mirror=True)))
    return parts


def models():
    m = {}
    m["Floor"] = {
        "comment": "A 10 m floor tile of epoxy in 2.5 m plates, its top at y = 0: plates laid in slightly different "
                   "tones, a path worn pale down the middle, trolley scuffs, dried spills, a drain grate and the "
                   "amber lane lines.",
        # Pale epoxy, so the floor reads under the hall's cold light and the trusses' shadows, its seams dark.
        "palette": dict(PALETTE, floor="#86918e", plateA="#8b9794", plateB="#7f8b87", plateC="#95a19d",
                        worn="#9da7a3", wornPale="#aab3ae", scuff="#56605e", spill="#5f7358", grate="#262b2c",
                        grateBar="#6c7577", paint="#dde4df", floorDark="#353e3d"),
        "parts": [part("slab", "box", "floorDark", [0, -0.05, 0], size=[10, 0.1, 10])] + floor_plates() + [
            # The path the staff and their trolleys wore between the lane lines, pale and ragged at its edges.
            flat_patch("worn path", "worn", [0.3, 0.003, 0], [[-1.4, -5], [1.2, -5], [1.7, -2.6], [1.1, 0.4], [1.6, 3.1],
                                                            [1.3, 5], [-1.5, 5], [-1.1, 2.2], [-1.8, -0.8], [-1.2, -3.2]]),
            flat_patch("worn heart", "wornPale", [0.1, 0.004, -0.6], [[-0.6, -2.2], [0.5, -2.6], [0.8, -0.4], [0.4, 2.0],
                                                                    [-0.5, 2.4], [-0.8, 0.2]]),
            part("scuff", "box", "scuff", [-0.6, 0.005, 0.4], size=[0.05, 0.004, 3.4], rotation=[0, 6, 0]),
            part("scuff", "box", "scuff", [0.9, 0.005, -1.8], size=[0.04, 0.004, 2.6], rotation=[0, -9, 0]),
            part("scuff", "box", "scuff", [-2.6, 0.005, 3.1], size=[0.9, 0.004, 0.04], rotation=[0, 24, 0]),
            part("scuff", "box", "scuff", [2.4, 0.005, 2.2], size=[0.7, 0.004, 0.035], rotation=[0, -31, 0]),
            flat_patch("spill", "spill", [-2.9, 0.005, -2.4], [[-0.5, -0.3], [0.1, -0.5], [0.6, -0.1], [0.4, 0.4],
                                                              [-0.2, 0.35], [-0.6, 0.1]]),
            flat_patch("spill drop", "spill", [-2.1, 0.005, -2.0], [[-0.12, -0.1], [0.12, -0.12], [0.14, 0.1], [-0.1, 0.12]]),
            flat_patch("spill", "spill", [3.2, 0.005, -4.1], [[-0.3, -0.2], [0.35, -0.25], [0.3, 0.2], [-0.25, 0.3]]),
            part("drain", "box", "grate", [3.1, 0.003, 1.25], size=[0.7, 0.006, 0.7]),
            part("drain bar", "box", "grateBar", [2.85, 0.006, 1.25], size=[0.05, 0.006, 0.62],
                 repeat={"count": 5, "step": [0.125, 0, 0]}),
            part("lane line", "box", "hazard", [-4.2, 0.004, 0], size=[0.12, 0.004, 10], mirror=True),
            # A keep-clear box hatched in amber before the wall on the left, and white arrows painted down the lane.
            part("keep clear", "box", "hazard", [-3.1, 0.004, 3.2], size=[1.6, 0.004, 0.08],
                 repeat={"count": 2, "step": [0, 0, 1.6]}),
            part("keep clear side", "box", "hazard", [-3.86, 0.004, 4.0], size=[0.08, 0.004, 1.68],
                 repeat={"count": 2, "step": [1.52, 0, 0]}),
            part("hatch", "box", "hazard", [-3.5, 0.004, 4.0], size=[0.07, 0.004, 0.8], rotation=[0, 45, 0],
                 repeat={"count": 4, "step": [0.3, 0, 0]}),
            part("arrow shaft", "box", "paint", [0.2, 0.005, -3.4], size=[0.16, 0.004, 1.1]),
            part("arrow head", "box", "paint", [0.07, 0.005, -2.7], size=[0.14, 0.004, 0.55], rotation=[0, 40, 0]),
            part("arrow head", "box", "paint", [0.33, 0.005, -2.7], size=[0.14, 0.004, 0.55], rotation=[0, -40, 0])],
    }
    m["Wall"] = {
        "comment": "One 6 m bay of the hall's wall, 8 m tall, facing +Z with its face at z = 0: white panels gone grey "
                   "and stained above a teal band, a dark observation window, a lit strip and vents under the top.",
        "palette": PALETTE,
        "parts": [part("back", "box", "panelDark", [0, 4, -0.3], size=[6, 8, 0.6]),
                  part("skirting", "box", "tealDark", [0, 0.3, 0.03], size=[6, 0.6, 0.08]),
                  part("lower panel", "box", "panel", [-2.25, 1.05, 0.02], size=[1.44, 0.86, 0.06], bevel=0.02, repeat={"count": 4, "step": [1.5, 0, 0]}),
                  part("band", "box", "teal", [0, 1.62, 0.04], size=[6, 0.24, 0.08]),
                  part("panel", "box", "panel", [-2.25, 2.55, 0.02], size=[1.44, 1.5, 0.06], bevel=0.02, repeat={"count": 4, "step": [1.5, 0, 0]}),
                  part("window frame", "box", "steelDark", [0, 4.3, 0.03], size=[4.6, 1.5, 0.08]),
                  part("window", "box", "black", [0, 4.3, 0.06], size=[4.3, 1.2, 0.04]),
                  part("window bar", "box", "steelDark", [-1.1, 4.3, 0.09], size=[0.08, 1.2, 0.04], repeat={"count": 3, "step": [1.1, 0, 0]}),
                  part("upper panel", "box", "panelDark", [-2.25, 5.9, 0.02], size=[1.44, 1.5, 0.06], bevel=0.02, repeat={"count": 4, "step": [1.5, 0, 0]}),
                  glow(part("light strip", "box", "lampTeal", [0, 3.45, 0.07], size=[5.4, 0.08, 0.06])),
                  part("vent", "box", "steelDark", [-1.5, 7.2, 0.04], size=[1.2, 0.5, 0.08], repeat={"count": 2, "step": [3, 0, 0]}),
                  part("cap", "box", "steelDark", [0, 7.85, 0.1], size=[6, 0.3, 0.3]),
                  part("pillar", "box", "steel", [-3, 4, 0.1], size=[0.3, 8, 0.3], bevel=0.03),
                  part("stain", "box", "stain", [0.9, 2.1, 0.055], size=[1.1, 1.4, 0.01], rotation=[0, 0, 8]),
                  part("drip", "box", "stain", [-1.8, 5.5, 0.055], size=[0.35, 2.4, 0.01]),
                  part("scorch", "box", "black", [2.2, 0.9, 0.055], size=[0.9, 0.7, 0.01], rotation=[0, 0, -20])],
    }
    m["RoofTruss"] = {
        "comment": "A steel truss across the hall, 16 m long at the walls' top (y = 8), and the bay of broken glass "
                   "roof it carries toward +Z: I-section chords, verticals and diagonals joined by gusset plates, "
                   "purlins and cross bracing reaching the next truss, a pane left whole on each slope, shards; the "
                   "middle is open to the sky.",
        "palette": dict(PALETTE, gusset="#5b6367"),
        "parts": roof_truss(),
    }
    # The benches' own tones: the paint rubbed pale round the pulls, and the printed sheets on the top.
    BENCH_PALETTE = dict(PALETTE, tealWorn="#3f9f98", paper="#d6d2c6", paperShade="#b4b0a6", paperLight="#e6e2d8", ink="#4e545c",
                         inkPale="#8c9096", pen="#2e4a8a", pencil="#d8a03a", wood="#c89a6a")
    bench = [part("cabinets", "box", "tealDark", [0, 0.42, 0], size=[3.1, 0.84, 0.76], bevel=0.02),
             part("door", "box", "teal", [-1.15, 0.45, -0.385], size=[0.7, 0.66, 0.02], repeat={"count": 4, "step": [0.767, 0, 0]}),
             # What the player sees of the cover from behind it: pulls on the doors, a steel kick plate scuffed by
             # boots, the paint rubbed pale round the pulls and a hazard label.
             part("pull", "box", "steel", [-0.88, 0.66, -0.4], size=[0.16, 0.025, 0.02], repeat={"count": 4, "step": [0.767, 0, 0]}),
             part("kick plate", "box", "steelDark", [0, 0.06, -0.385], size=[3.1, 0.12, 0.03]),
             part("scuff", "box", "steel", [-0.7, 0.07, -0.402], size=[0.34, 0.03, 0.004], rotation=[0, 0, 4]),
             part("scuff", "box", "steel", [0.8, 0.05, -0.402], size=[0.22, 0.02, 0.004], rotation=[0, 0, -6]),
             part("rubbed", "box", "tealWorn", [-0.88, 0.62, -0.396], size=[0.3, 0.12, 0.004], repeat={"count": 4, "step": [0.767, 0, 0]}),
             part("label", "box", "hazard", [0.42, 0.36, -0.397], size=[0.16, 0.16, 0.004], rotation=[0, 0, 45]),
             part("label mark", "box", "hazardDark", [0.42, 0.36, -0.4015], size=[0.03, 0.09, 0.004]),
             # A grey-green resin worktop, a middle tone between the pale floor and the dark cabinets: a white one
             # filled the bottom of the view with one flat plane, a near-black one read as a hole in the floor. Pale
             # steel nosing on its far edge and ends draws the bench's outline against the floor beyond.
             part("top", "box", "worktop", [0, 0.9, 0], size=[3.2, 0.1, 0.8], bevel=0.02),
             part("lip", "box", "steel", [0, 0.9, -0.405], size=[3.22, 0.11, 0.03]),
             part("nosing", "box", "panel", [0, 0.953, 0.385], size=[3.22, 0.008, 0.05]),
             part("nosing end", "box", "panel", [-1.595, 0.953, 0], size=[0.05, 0.008, 0.8], mirror=True),
             # A spiral notebook and a flask stand on the left end, where the gun leaves the top in view.
             part("notebook", "box", "lampAmber", [-1.2, 0.958, -0.2], size=[0.22, 0.016, 0.3], rotation=[0, -14, 0]),
             part("notebook page", "box", "white", [-1.2, 0.967, -0.2], size=[0.19, 0.004, 0.27], rotation=[0, -14, 0]),
             part("beaker", "cylinder", "glass", [-1.35, 1.02, 0.18], radius=[0.06, 0.055], height=0.14, sides=6),
             glow(part("beaker liquid", "cylinder", "liquid", [-1.35, 0.99, 0.18], radius=0.056, height=0.07, sides=6), "Liquid"),
             part("wear", "box", "worktopWorn", [-0.9, 0.951, -0.12], size=[1.1, 0.004, 0.42], rotation=[0, 8, 0]),
             part("stain", "box", "stain", [0.5, 0.951, 0.1], size=[0.9, 0.004, 0.5], rotation=[0, -20, 0]),
             part("papers", "box", "white", [-0.75, 0.956, -0.12], size=[0.3, 0.012, 0.22], rotation=[0, 12, 0]),
             # The sheet on top is printed: rows of type under a heading, a darker line where it was folded, so it
             # reads as paper and not as a pale slab in the corner of the view.
             part("papers 2", "box", "paper", [-0.55, 0.962, -0.05], size=[0.3, 0.012, 0.22], rotation=[0, -9, 0]),
             part("papers 2 heading", "box", "ink", [-0.5359, 0.9685, 0.0389], size=[0.16, 0.002, 0.016], rotation=[0, -9, 0]),
             part("papers 2 type", "box", "inkPale", [-0.5406, 0.9685, 0.0093], size=[0.24, 0.002, 0.007], rotation=[0, -9, 0],
                  repeat={"count": 6, "step": [-0.0041, 0, -0.0257]}),
             part("papers 2 fold", "box", "paperShade", [-0.5633, 0.9683, -0.134], size=[0.3, 0.002, 0.004], rotation=[0, -9, 0]),
             # The clipboard lies right under the view from the cover: a brown board with its steel clip and a
             # written sheet, not a dark slab that reads as a hole in the top.
             part("clipboard", "box", "board", [-0.2, 0.957, -0.18], size=[0.24, 0.014, 0.32], rotation=[0, 25, 0]),
             # Its sheet is a form in an off-white paper, a heading over rows of type: a bright sheet with four bars
             # on it was the largest pale plane in the view.
             part("clipboard sheet", "box", "paper", [-0.2, 0.965, -0.18], size=[0.2, 0.003, 0.26], rotation=[0, 25, 0]),
             part("clipboard clip", "box", "steel", [-0.137, 0.969, -0.044], size=[0.1, 0.012, 0.035], rotation=[0, 25, 0]),
             # The type is printed flat on the paper: thicker, each row showed lit sides and stood up as a bar.
             part("clipboard heading", "box", "ink", [-0.2444, 0.9668, -0.0848], size=[0.1, 0.0006, 0.012], rotation=[0, 25, 0]),
             part("clipboard line", "box", "inkPale", [-0.2338, 0.9668, -0.1075], size=[0.15, 0.0006, 0.005], rotation=[0, 25, 0],
                  repeat={"count": 7, "step": [0.0127, 0, -0.0272]}),
             # The form is filled in: ticks down its left side in blue pen and a signature at its foot, a second
             # sheet under it showing a shaded edge, the lower corner lifted off the board and catching the light,
             # and a pencil left across it, so it reads as a page in use and not as one flat pale card.
             part("clipboard sheet under", "box", "paperShade", [*on_clipboard(0.006, -0.007, 0.9638)], size=[0.2, 0.003, 0.26], rotation=[0, 25, 0]),
             part("clipboard sheet shade", "box", "paperShade", [*on_clipboard(0.093, 0.0, 0.9668)], size=[0.014, 0.002, 0.26], rotation=[0, 25, 0]),
             part("clipboard corner", "box", "paperLight", [*on_clipboard(0.076, -0.108, 0.9695)], size=[0.048, 0.002, 0.044], rotation=[-12, 25, 6]),
             *[part("clipboard tick", "limb", "pen", [0, 0, 0], **{"from": list(on_clipboard(a[0], a[1] - 0.03 * k, 0.9667)),
                                                                  "to": list(on_clipboard(b[0], b[1] - 0.03 * k, 0.9667))},
                    radius=0.0012, sides=4, round=0, shade=False)
               for k in range(5) if k != 2 for a, b in (((-0.094, 0.073), (-0.089, 0.068)), ((-0.089, 0.068), (-0.078, 0.08)))],
             part("clipboard signature", "box", "pen", [*on_clipboard(0.02, -0.1, 0.9668)], size=[0.06, 0.0006, 0.003], rotation=[0, 25 - 12, 0]),
             part("clipboard signature 2", "box", "pen", [*on_clipboard(0.056, -0.096, 0.9668)], size=[0.022, 0.0006, 0.003], rotation=[0, 25 + 35, 0]),
             part("pencil", "limb", "pencil", [0, 0, 0], **{"from": list(on_clipboard(-0.07, -0.05, 0.9725)), "to": list(on_clipboard(0.075, 0.035, 0.9725))},
                  radius=0.0045, sides=6, round=0),
             part("pencil tip", "limb", "wood", [0, 0, 0], **{"from": list(on_clipboard(0.075, 0.035, 0.9725)), "to": list(on_clipboard(0.09, 0.044, 0.9725))},
                  radius=[0.0045, 0.001], sides=6, round=0),
             # A sink with its tap on the right, a tray of sample tubes in the middle.
             part("sink", "box", "steel", [1.05, 0.951, 0.02], size=[0.56, 0.006, 0.44]),
             part("sink basin", "box", "black", [1.05, 0.953, 0.02], size=[0.46, 0.006, 0.34]),
             part("tap", "limb", "steel", [0, 0, 0], **{"from": [1.05, 0.95, 0.27], "to": [1.05, 1.16, 0.22]}, radius=0.02, sides=4, round=0),
             part("tap spout", "box", "steel", [1.05, 1.16, 0.15], size=[0.04, 0.04, 0.16]),
             part("tray", "box", "steelDark", [0.35, 0.965, 0.05], size=[0.42, 0.03, 0.2], bevel=0.01),
             glow(part("tube", "cylinder", "liquid", [0.2, 1.0, 0.05], radius=0.02, height=0.08, sides=4,
                       repeat={"count": 5, "step": [0.075, 0, 0]}), "Liquid"),
             part("spill", "box", "liquidDark", [-1.25, 0.952, 0.15], size=[0.35, 0.004, 0.22], rotation=[0, 30, 0])]
    m["Bench"] = {
        "comment": "A lab bench 3.2 m long and 0.95 m tall, the enemy side +Z: a stained dark resin top with a sink, "
                   "sample tubes and papers on teal cabinets, held as cover. Its rear face is at z = -0.4.",
        "palette": BENCH_PALETTE, "parts": bench,
    }
    m["LabBench"] = {
        "comment": "The lab bench still in use: a rack of glowing flasks along its far edge and a microscope.",
        "palette": BENCH_PALETTE,
        "parts": bench + [
            part("shelf post", "box", "steel", [-1.4, 1.25, 0.3], size=[0.05, 0.6, 0.05], mirror=True),
            part("shelf", "box", "steel", [0, 1.3, 0.3], size=[2.9, 0.03, 0.18]),
            glow(part("flask", "cylinder", "liquid", [-1.1, 1.4, 0.3], radius=[0.07, 0.03], height=0.18, sides=6,
                      repeat={"count": 5, "step": [0.5, 0, 0]}), "Liquid"),
            part("scope base", "box", "black", [0.9, 1.0, -0.1], size=[0.22, 0.1, 0.3]),
            part("scope arm", "box", "black", [0.9, 1.2, 0.0], size=[0.08, 0.35, 0.08], rotation=[-15, 0, 0])],
    }
    m["Case"] = {
        "comment": "A 1 m steel equipment case on the ground, teal with a hazard label: a lid over a seam, steel corner "
                   "guards and edges, latches front and back, carrying handles on its sides, a dark skid under it and "
                   "scuffs where it has been dragged.",
        "palette": dict(PALETTE, tealLight="#3c9e98", tealWorn="#4aa39c"),
        "parts": [part("body", "box", "teal", [0, 0.5, 0], size=[0.94, 0.8, 0.94], bevel=0.05),
                  part("skid", "box", "black", [0, 0.045, 0], size=[0.9, 0.09, 0.9], bevel=0.02),
                  part("lid", "box", "teal", [0, 0.93, 0], size=[0.97, 0.14, 0.97], bevel=0.035),
                  part("lid seam", "box", "black", [0, 0.858, 0], size=[0.95, 0.012, 0.95]),
                  part("lid panel", "box", "tealLight", [0, 1.001, 0], size=[0.7, 0.004, 0.7]),
                  part("rib", "box", "tealDark", [0, 0.3, 0], size=[0.955, 0.06, 0.955], bevel=0.01,
                       repeat={"count": 2, "step": [0, 0.3, 0]}),
                  part("corner guard", "box", "steel", [-0.45, 0.1, -0.45], size=[0.13, 0.13, 0.13], bevel=0.02,
                       mirror=True, repeat={"count": 2, "step": [0, 0, 0.9]}),
                  part("corner guard top", "box", "steel", [-0.455, 0.94, -0.455], size=[0.12, 0.16, 0.12], bevel=0.02,
                       mirror=True, repeat={"count": 2, "step": [0, 0, 0.91]}),
                  part("corner edge", "box", "steelDark", [-0.46, 0.5, -0.46], size=[0.05, 0.68, 0.05],
                       mirror=True, repeat={"count": 2, "step": [0, 0, 0.92]}),
                  part("latch", "box", "steel", [-0.26, 0.84, -0.49], size=[0.09, 0.14, 0.03], bevel=0.008,
                       mirror=True, repeat={"count": 2, "step": [0, 0, 0.98]}),
                  part("latch pin", "box", "black", [-0.26, 0.8, -0.503], size=[0.05, 0.025, 0.012],
                       mirror=True, repeat={"count": 2, "step": [0, 0, 1.006]}),
                  part("handle", "limb", "black", [0, 0, 0], **{"from": [-0.51, 0.62, -0.14], "to": [-0.51, 0.62, 0.14]},
                       radius=0.022, sides=5, mirror=True),
                  part("handle bracket", "box", "steelDark", [-0.485, 0.62, -0.15], size=[0.05, 0.06, 0.04],
                       mirror=True, repeat={"count": 2, "step": [0, 0, 0.3]}),
                  # The hazard label on both faces: a black-edged amber plate with a warning triangle and a band of
                  # stripes under it.
                  part("label edge", "box", "hazardDark", [0, 0.6, -0.476], size=[0.44, 0.34, 0.012],
                       repeat={"count": 2, "step": [0, 0, 0.952]}),
                  part("label", "box", "hazard", [0, 0.62, -0.48], size=[0.4, 0.26, 0.012],
                       repeat={"count": 2, "step": [0, 0, 0.96]}),
                  part("label sign", "extrude", "hazardDark", [0, 0.545, -0.487], outline=[[-0.1, 0], [0.1, 0], [0, 0.17]],
                       depth=0.006, repeat={"count": 2, "step": [0, 0, 0.974]}),
                  part("label sign inside", "extrude", "hazard", [0, 0.562, -0.491], outline=[[-0.068, 0], [0.068, 0], [0, 0.115]],
                       depth=0.004, repeat={"count": 2, "step": [0, 0, 0.982]}),
                  part("label sign mark", "box", "hazardDark", [0, 0.607, -0.494], size=[0.018, 0.045, 0.004],
                       repeat={"count": 2, "step": [0, 0, 0.988]}),
                  part("label sign dot", "box", "hazardDark", [0, 0.573, -0.494], size=[0.018, 0.014, 0.004],
                       repeat={"count": 2, "step": [0, 0, 0.988]}),
                  part("label stripe", "box", "hazard", [-0.18, 0.455, -0.483], size=[0.04, 0.05, 0.01],
                       repeat={"count": 5, "step": [0.09, 0, 0]}),
                  part("label stripe back", "box", "hazard", [-0.18, 0.455, 0.483], size=[0.04, 0.05, 0.01],
                       repeat={"count": 5, "step": [0.09, 0, 0]}),
                  part("stencil", "box", "white", [0.28, 0.76, -0.473], size=[0.22, 0.04, 0.008],
                       repeat={"count": 2, "step": [0, 0, 0.946]}),
                  part("stencil side", "box", "white", [0.473, 0.42, 0.1], size=[0.008, 0.05, 0.3]),
                  part("scuff", "box", "tealWorn", [-0.28, 0.22, -0.472], size=[0.3, 0.018, 0.006], rotation=[0, 0, 14]),
                  part("scuff 2", "box", "tealWorn", [-0.24, 0.19, -0.472], size=[0.2, 0.012, 0.006], rotation=[0, 0, 9]),
                  part("scuff side", "box", "tealWorn", [-0.472, 0.32, 0.22], size=[0.006, 0.2, 0.3], rotation=[6, 0, 0])],
    }
    # The same case in the kit's other finishes, so that a hall's cases are not all one colour.
    m["CaseGrey"] = {"comment": "The equipment case in scuffed grey.", "inherit": KIT + "Case",
                     "palette": {"teal": "#737c7d", "tealDark": "#505859", "tealLight": "#858e8f", "tealWorn": "#8f9899"}}
    m["CaseAmber"] = {"comment": "The equipment case in safety orange.", "inherit": KIT + "Case",
                      "palette": {"teal": "#b8652c", "tealDark": "#7e4420", "tealLight": "#c67a42", "tealWorn": "#cf8c5a",
                                  "hazard": "#d9dfdc"}}
    m["Console"] = {
        "comment": "A control console 3 m wide and 1 m tall, the enemy side +Z, its sloped desk of glowing screens "
                   "toward the player. Its rear face is at z = -0.45.",
        "palette": PALETTE,
        "parts": [part("body", "box", "steelDark", [0, 0.45, 0.05], size=[3, 0.9, 0.8], bevel=0.03),
                  part("desk", "box", "steelDark", [0, 0.95, -0.15], size=[3, 0.1, 0.6], rotation=[-18, 0, 0]),
                  glow(part("screen", "box", "screen", [-1.05, 0.99, -0.17], size=[0.8, 0.02, 0.4], rotation=[-18, 0, 0], repeat={"count": 3, "step": [1.05, 0, 0]}), "Screen"),
                  part("kick", "box", "teal", [0, 0.08, -0.36], size=[3, 0.16, 0.04]),
                  # What the screens show, and their bezels: one flat glow each filled the bottom of the view.
                  part("bezel", "box", "steel", [-1.05, 0.985, -0.17], size=[0.86, 0.02, 0.46], rotation=[-18, 0, 0], repeat={"count": 3, "step": [1.05, 0, 0]}),
                  glow(part("readout", "box", "readout", [-1.13, 0.961, -0.297], size=[0.55, 0.004, 0.022], rotation=[-18, 0, 0], repeat={"count": 3, "step": [1.05, 0, 0]}), "Readout"),
                  glow(part("readout 2", "box", "readout", [-1.2, 0.983, -0.231], size=[0.4, 0.004, 0.022], rotation=[-18, 0, 0], repeat={"count": 3, "step": [1.05, 0, 0]}), "Readout"),
                  glow(part("readout 3", "box", "readout", [-1.1, 1.005, -0.164], size=[0.6, 0.004, 0.022], rotation=[-18, 0, 0], repeat={"count": 3, "step": [1.05, 0, 0]}), "Readout"),
                  glow(part("readout 4", "box", "readout", [-1.25, 1.026, -0.098], size=[0.3, 0.004, 0.022], rotation=[-18, 0, 0], repeat={"count": 3, "step": [1.05, 0, 0]}), "Readout"),
                  glow(part("readout 5", "box", "readout", [-1.17, 1.045, -0.041], size=[0.45, 0.004, 0.022], rotation=[-18, 0, 0], repeat={"count": 3, "step": [1.05, 0, 0]}), "Readout"),
                  glow(part("button", "box", "lampAmber", [-1.3, 0.92, -0.4], size=[0.06, 0.03, 0.06], repeat={"count": 6, "step": [0.52, 0, 0]}), "Amber")],
    }
    m["Barrier"] = {
        "comment": "A concrete blast barrier 3.6 m long and 1 m tall with hazard chevrons, the enemy side +Z. Its "
                   "rear face is at z = -0.3.",
        "palette": PALETTE,
        "parts": [part("foot", "box", "concreteDark", [0, 0.15, 0], size=[3.6, 0.3, 0.6], bevel=0.03),
                  part("wall", "box", "concrete", [0, 0.62, 0], size=[3.5, 0.66, 0.36], bevel=0.04)]
                 + hazard_stripes("chevron", 3.4, 0.3, 0.62, -0.185, 8)
                 + [part("chip", "box", "concreteDark", [1.2, 0.9, -0.17], size=[0.3, 0.12, 0.05], rotation=[0, 0, 14]),
                    # Its top, seen over the sights: a painted edge, lifting eyes, cracks and a scorch.
                    part("edge paint", "box", "hazard", [0, 0.952, -0.15], size=[3.3, 0.004, 0.05]),
                    part("eye", "limb", "steelDark", [0, 0, 0], **{"from": [-1.08, 0.95, 0], "to": [-1.0, 1.02, 0]}, radius=0.015, sides=4, round=0, mirror=True),
                    part("eye top", "limb", "steelDark", [0, 0, 0], **{"from": [-1.0, 1.02, 0], "to": [-0.92, 0.95, 0]}, radius=0.015, sides=4, round=0, mirror=True),
                    part("crack", "box", "concreteDark", [-0.35, 0.952, 0.02], size=[0.012, 0.004, 0.3], rotation=[0, 28, 0]),
                    part("crack 2", "box", "concreteDark", [0.45, 0.952, -0.04], size=[0.01, 0.004, 0.22], rotation=[0, -40, 0]),
                    part("scorch", "box", "black", [0.1, 0.952, 0.05], size=[0.5, 0.004, 0.2], rotation=[0, 10, 0]),
                    part("spent casing", "cylinder", "hazard", [0.7, 0.958, -0.05], radius=0.008, height=0.03, sides=4, rotation=[0, 0, 90], repeat={"count": 3, "step": [0.05, 0, 0.03]})],
    }
    m["Tank"] = {
        "comment": "A specimen tank 3.4 m tall on the ground: a steel base and cap, a glass tube of green liquid "
                   "with its pipes and bracing bars.",
        "palette": PALETTE,
        "parts": [part("base", "cylinder", "steelDark", [0, 0.3, 0], radius=0.95, height=0.6, sides=10),
                  glow(part("liquid", "cylinder", "liquid", [0, 1.6, 0], radius=0.72, height=2.0, sides=10), "Liquid"),
                  part("glass", "cylinder", "pane", [0, 1.75, 0], radius=0.8, height=2.3, sides=10, material="Glass"),
                  part("bar", "box", "steel", [0.8, 1.75, 0], size=[0.08, 2.3, 0.08], repeat={"count": 1, "step": [0, 0, 0]}, mirror=True),
                  part("bar front", "box", "steel", [0, 1.75, 0.8], size=[0.08, 2.3, 0.08]),
                  part("cap", "cylinder", "steel", [0, 3.1, 0], radius=[0.95, 0.7], height=0.4, sides=10),
                  part("pipe", "limb", "steelDark", [0, 0, 0], **{"from": [0, 3.3, 0], "to": [0, 4.4, -0.6]}, radius=0.1, sides=6, round=0),
                  glow(part("gauge", "box", "lampTeal", [0, 0.35, 0.93], size=[0.3, 0.12, 0.04]))],
    }
    m["Rack"] = {
        "comment": "A server rack 0.8 m wide, 2.2 m tall and 1 m deep, its front +Z dotted with status lights.",
        "palette": PALETTE,
        "parts": [part("cabinet", "box", "black", [0, 1.1, 0], size=[0.8, 2.2, 1.0], bevel=0.02),
                  part("door", "box", "steelDark", [0, 1.1, 0.49], size=[0.7, 2.0, 0.03]),
                  part("unit", "box", "black", [0, 0.35, 0.51], size=[0.62, 0.1, 0.02], repeat={"count": 10, "step": [0, 0.18, 0]}),
                  glow(part("led", "box", "lampTeal", [-0.22, 0.35, 0.525], size=[0.05, 0.03, 0.01], repeat={"count": 10, "step": [0, 0.18, 0]})),
                  glow(part("led amber", "box", "lampAmber", [0.2, 0.53, 0.525], size=[0.05, 0.03, 0.01], repeat={"count": 5, "step": [0, 0.36, 0]}), "Amber")],
    }
    m["Pipes"] = {
        "comment": "A run of three pipes 6 m long along a wall, on brackets, at 5 to 6 m; the wall is at z = 0.",
        "palette": PALETTE,
        "parts": [part("pipe", "limb", "steel", [0, 0, 0], **{"from": [-3, 5.2, 0.35], "to": [3, 5.2, 0.35]}, radius=0.18, sides=8, round=0),
                  part("pipe teal", "limb", "teal", [0, 0, 0], **{"from": [-3, 5.65, 0.3], "to": [3, 5.65, 0.3]}, radius=0.12, sides=8, round=0),
                  part("pipe thin", "limb", "steelDark", [0, 0, 0], **{"from": [-3, 6.0, 0.25], "to": [3, 6.0, 0.25]}, radius=0.07, sides=6, round=0),
                  part("bracket", "box", "steelDark", [-2.5, 5.6, 0.2], size=[0.1, 1.1, 0.45], repeat={"count": 3, "step": [2.5, 0, 0]}),
                  part("valve", "cylinder", "lampRed", [1.2, 5.2, 0.56], radius=0.16, height=0.04, sides=6, rotation=[90, 0, 0])],
    }
    m["WarningLight"] = {
        "comment": "A warning beacon on a wall bracket, its red lamp lit; the wall is at z = 0.",
        "palette": PALETTE,
        "parts": [part("bracket", "box", "steelDark", [0, 0, 0.1], size=[0.25, 0.25, 0.2]),
                  glow(part("lamp", "cylinder", "lampRed", [0, 0.2, 0.14], radius=0.13, height=0.25, sides=8), "Red"),
                  part("cage", "cylinder", "black", [0, 0.34, 0.14], radius=0.15, height=0.04, sides=8)],
    }
    m["Spill"] = {
        "comment": "A puddle of green liquid on the floor, 2 m across.",
        "palette": PALETTE,
        "parts": [glow(part("pool", "cylinder", "liquid", [0, 0.01, 0], radius=1.0, height=0.015, sides=9, scale=[1, 1, 0.7]), "Liquid"),
                  glow(part("drop", "cylinder", "liquid", [1.1, 0.01, 0.4], radius=0.3, height=0.015, sides=7), "Liquid")],
    }
    m["Bulkhead"] = {
        "comment": "The bulkhead that closes a wing: a wall across the hall, 15 m wide and 9.5 m tall, its face toward "
                   "-Z at z = -0.5, with a doorway 6 m wide and 4.5 m tall in the middle framed in chevrons, a lit sign "
                   "over it and amber lamps either side.",
        "palette": PALETTE,
        "parts": [part("side", "box", "panelDark", [-5.25, 4.75, 0], size=[4.5, 9.5, 1.0], mirror=True),
                  part("lintel", "box", "panelDark", [0, 7.0, 0], size=[6.0, 5.0, 1.0]),
                  part("side panel", "box", "panel", [-6.4, 2.0, -0.52], size=[1.9, 2.6, 0.04], bevel=0.02, repeat={"count": 2, "step": [2.1, 0, 0]}, mirror=True),
                  part("side band", "box", "teal", [-5.25, 3.6, -0.53], size=[4.5, 0.3, 0.04], mirror=True),
                  part("upper panel", "box", "panelDark", [-6.4, 6.3, -0.52], size=[1.9, 3.0, 0.04], bevel=0.02, repeat={"count": 2, "step": [2.1, 0, 0]}, mirror=True),
                  part("jamb", "box", "steelDark", [-3.15, 2.25, -0.1], size=[0.3, 4.5, 1.2], mirror=True),
                  part("head", "box", "steelDark", [0, 4.65, -0.1], size=[6.6, 0.3, 1.2]),
                  part("jamb stripe", "box", "hazard", [-3.15, 2.25, -0.71], size=[0.3, 4.5, 0.02], mirror=True),
                  part("jamb chevron", "box", "hazardDark", [-3.15, 0.5, -0.73], size=[0.3, 0.18, 0.02], rotation=[0, 0, 35], repeat={"count": 6, "step": [0, 0.75, 0]}, mirror=True)]
                 + [dict(p, position=[p["position"][0], p["position"][1], -0.72]) for p in hazard_stripes("chevron", 6.0, 0.3, 4.65, 0, 8)]
                 + [part("sign", "box", "black", [0, 5.6, -0.52], size=[4.2, 0.8, 0.04]),
                    glow(part("sign text", "box", "lampTeal", [0, 5.6, -0.55], size=[3.4, 0.3, 0.02])),
                    glow(part("lamp", "cylinder", "lampAmber", [-3.7, 4.2, -0.6], radius=0.16, height=0.24, sides=8, rotation=[90, 0, 0], mirror=True), "Amber"),
                    glow(part("light strip", "box", "lampTeal", [-5.25, 8.6, -0.53], size=[4.0, 0.1, 0.04], mirror=True)),
                    part("stain", "box", "stain", [4.6, 1.4, -0.545], size=[1.2, 1.6, 0.01], rotation=[0, 0, 12]),
                    # The lintel over the sign, the face a lane looks at: panels either side of a vent, a teal band,
                    # the lit strip carried across and a pipe run under the cap.
                    part("lintel band", "box", "teal", [0, 6.45, -0.53], size=[6.0, 0.3, 0.04]),
                    part("lintel panel", "box", "panel", [-1.75, 7.75, -0.52], size=[2.3, 1.9, 0.04], mirror=True),
                    part("vent", "box", "steelDark", [0, 7.75, -0.53], size=[0.9, 1.5, 0.05]),
                    part("vent slat", "box", "black", [0, 7.2, -0.56], size=[0.76, 0.07, 0.02], repeat={"count": 5, "step": [0, 0.27, 0]}),
                    glow(part("lintel strip", "box", "lampTeal", [0, 8.95, -0.53], size=[5.4, 0.08, 0.04])),
                    part("pipe", "limb", "steel", [0, 0, 0], **{"from": [-7.5, 9.1, -0.72], "to": [7.5, 9.1, -0.72]}, radius=0.11, sides=6, round=0),
                    part("pipe bracket", "box", "steelDark", [-5.0, 9.15, -0.62], size=[0.12, 0.32, 0.24], repeat={"count": 3, "step": [5.0, 0, 0]}),
                    part("cap", "box", "steelDark", [0, 9.4, 0], size=[15, 0.25, 1.2])],
    }
    m["BlastDoor"] = {
        "comment": "The hall's end: a round blast door 11 m across, sealed, in a frame that fills the hall; its face "
                   "toward -Z, the ground at y = 0.",
        "palette": PALETTE,
        "parts": [part("frame", "box", "concreteDark", [0, 5, 0.6], size=[16, 10, 1.2]),
                  part("door", "cylinder", "steel", [0, 5.5, -0.2], radius=5.3, height=0.6, sides=16, rotation=[90, 0, 0]),
                  glow(part("ring", "cylinder", "lampTeal", [0, 5.5, -0.3], radius=5.55, height=0.3, sides=16, rotation=[90, 0, 0])),
                  part("hub", "cylinder", "steelDark", [0, 5.5, -0.6], radius=1.4, height=0.4, sides=12, rotation=[90, 0, 0]),
                  part("bolt", "box", "steelDark", [-3.8, 5.5, -0.55], size=[1.6, 0.5, 0.3], mirror=True),
                  part("bolt up", "box", "steelDark", [0, 9.3, -0.55], size=[0.5, 1.6, 0.3]),
                  part("bolt down", "box", "steelDark", [0, 1.7, -0.55], size=[0.5, 1.6, 0.3])]
                 + [dict(p, position=[p["position"][0], p["position"][1], -0.02]) for p in hazard_stripes("chevron", 14, 0.5, 0.25, 0, 18)]
                 + [glow(part("lamp", "cylinder", "lampRed", [-6.5, 8.5, -0.1], radius=0.25, height=0.3, sides=8, rotation=[90, 0, 0], mirror=True), "Red")],
    }
    m["Vessel"] = {
        "comment": "The containment vessel that towers over the freight bay: a ribbed steel drum 16 m tall on its "
                   "legs beside the roof's opening, its seams lit green.",
        "palette": PALETTE,
        "parts": [part("leg", "limb", "steelDark", [0, 0, 0], **{"from": [-3, 0, -3], "to": [-2.4, 6, -2.4]}, radius=0.35, sides=6, round=0, mirror=True),
                  part("leg back", "limb", "steelDark", [0, 0, 0], **{"from": [-3, 0, 3], "to": [-2.4, 6, 2.4]}, radius=0.35, sides=6, round=0, mirror=True),
                  part("drum", "cylinder", "steel", [0, 11, 0], radius=3.6, height=10, sides=14),
                  part("rib", "cylinder", "steelDark", [0, 6.4, 0], radius=3.75, height=0.35, sides=14, repeat={"count": 4, "step": [0, 3.1, 0]}),
                  glow(part("seam", "cylinder", "liquid", [0, 8.0, 0], radius=3.66, height=0.12, sides=14, repeat={"count": 3, "step": [0, 3.1, 0]}), "Liquid"),
                  part("dome", "lathe", "steelDark", [0, 16, 0], profile=[[3.6, 0], [3.0, 1.2], [1.6, 2.1], [0.01, 2.4]], sides=14),
                  glow(part("beacon", "sphere", "lampRed", [0, 18.6, 0], radius=0.35, rings=4, sides=8), "Red")],
    }
    m["WallDoorway"] = {
        "comment": "A bay of the hall's wall with a containment doorway 4.4 m wide and 3.4 m high in its middle: the "
                   "wall's panels above the door, hazard posts either side, the lit strip over the lintel.",
        "palette": PALETTE,
        "parts": [part("back above", "box", "panelDark", [0, 5.7, -0.3], size=[6, 4.6, 0.6]),
                  part("jamb", "box", "panelDark", [-2.6, 1.7, -0.3], size=[0.8, 3.4, 0.6], mirror=True),
                  part("post", "box", "hazard", [-2.3, 1.7, 0.02], size=[0.2, 3.4, 0.1], mirror=True),
                  part("post stripe", "box", "hazardDark", [-2.3, 0.5, 0.075], size=[0.21, 0.25, 0.02], rotation=[0, 0, 35],
                       mirror=True, repeat={"count": 4, "step": [0, 0.8, 0]}),
                  part("lintel", "box", "steelDark", [0, 3.55, 0.03], size=[5.0, 0.3, 0.12]),
                  glow(part("lintel lamp", "box", "lampRed", [0, 3.8, 0.08], size=[1.4, 0.1, 0.06]), "Red"),
                  part("window frame", "box", "steelDark", [0, 5.2, 0.03], size=[4.6, 1.0, 0.08]),
                  part("window", "box", "black", [0, 5.2, 0.06], size=[4.3, 0.8, 0.04]),
                  part("upper panel", "box", "panelDark", [-2.25, 6.4, 0.02], size=[1.44, 0.7, 0.06], bevel=0.02, repeat={"count": 4, "step": [1.5, 0, 0]}),
                  part("cap", "box", "steelDark", [0, 7.85, 0.1], size=[6, 0.3, 0.3]),
                  part("pillar", "box", "steel", [-3, 4, 0.1], size=[0.3, 8, 0.3], bevel=0.03)],
    }
    m["Airlock"] = {
        "comment": "The dark containment cell behind a doorway, 4.4 m wide and 4.2 m deep behind the wall's metre "
                   "(-Z), its floor running out under the door, lit red: where what was kept there waits for the door.",
        "palette": PALETTE,
        "parts": [part("floor", "box", "floorDark", [0, -0.05, -2.6], size=[4.6, 0.1, 5.2]),
                  part("side", "box", "stain", [-2.35, 1.9, -3.1], size=[0.3, 3.8, 4.2], mirror=True),
                  part("back", "box", "stain", [0, 1.9, -5.35], size=[4.9, 3.8, 0.3]),
                  part("ceiling", "box", "black", [0, 3.85, -3.1], size=[4.9, 0.2, 4.2]),
                  part("drain", "box", "black", [0, 0.004, -3.4], size=[1.2, 0.006, 1.2]),
                  glow(part("lamp", "box", "lampRed", [0, 3.7, -4.4], size=[1.2, 0.1, 0.2]), "Red")],
    }
    m["ContainmentFrame"] = {
        "comment": "A containment door's steel frame, set in a doorway 4.4 m wide and 3.4 m high: posts with hazard "
                   "faces, a header over the shutter, the track it runs down to and a red lamp on each post.",
        "palette": PALETTE,
        "parts": [part("post", "box", "steelDark", [-2.1, 1.7, 0], size=[0.3, 3.4, 0.6], mirror=True),
                  part("post face", "box", "hazard", [-2.08, 1.6, 0.31], size=[0.18, 3.0, 0.02], mirror=True),
                  part("post stripe", "box", "hazardDark", [-2.08, 0.45, 0.325], size=[0.2, 0.12, 0.01], rotation=[0, 0, 35],
                       mirror=True, repeat={"count": 6, "step": [0, 0.5, 0]}),
                  part("header", "box", "steelDark", [0, 3.2, 0], size=[4.5, 0.4, 0.6]),
                  part("header lip", "box", "steel", [0, 3.02, 0.2], size=[4.0, 0.06, 0.24]),
                  part("track", "box", "steel", [0, 0.02, 0], size=[4.0, 0.04, 0.5]),
                  part("lamp", "box", "frameLamp", [-2.1, 3.25, 0.32], size=[0.16, 0.16, 0.06], mirror=True, unlit=True)],
    }
    m["ContainmentShutter"] = {
        "comment": "A containment door's shutter, 4 m by 3 m of heavy steel in slats, a hazard band along its foot, a "
                   "slit window showing the red light of the cell behind and bolted edges; it rolls up when the door "
                   "opens.",
        "palette": PALETTE,
        "parts": [part("sheet", "box", "steel", [0, 1.5, 0], size=[3.96, 3.0, 0.12]),
                  part("seam", "box", "steelDark", [0, 0.9, 0], size=[3.96, 0.05, 0.14], repeat={"count": 5, "step": [0, 0.42, 0]}),
                  part("band", "box", "hazard", [0, 0.2, 0], size=[3.96, 0.34, 0.14]),
                  part("band stripe", "box", "hazardDark", [-1.76, 0.2, 0.075], size=[0.14, 0.3, 0.01], rotation=[0, 0, 35],
                       repeat={"count": 9, "step": [0.44, 0, 0]}),
                  part("window frame", "box", "steelDark", [0, 2.3, 0], size=[1.3, 0.3, 0.16]),
                  part("window", "box", "cellLight", [0, 2.3, 0], size=[1.14, 0.16, 0.18], unlit=True),
                  part("edge", "box", "steelDark", [-1.9, 1.7, 0], size=[0.16, 2.6, 0.15], mirror=True),
                  part("bolt", "box", "steel", [-1.9, 0.65, 0.08], size=[0.07, 0.07, 0.02], mirror=True,
                       repeat={"count": 6, "step": [0, 0.46, 0]})],
    }
    m["ShieldCore"] = {
        "comment": "The shield's core, worn on a boss's chest: a glowing green sphere 0.5 m across in a steel collar, "
                   "the one place shots wear the shield down.",
        "palette": {"core": "#7dff8a", "collar": "#454c50", "bolt": "#d9a63a"},
        "parts": [part("core", "sphere", "core", [0, 0, 0], radius=0.25, rings=6, sides=10, shade=False),
                  part("collar", "cylinder", "collar", [0, 0, -0.06], radius=0.32, height=0.1, sides=10, rotation=[90, 0, 0]),
                  part("bolt", "box", "bolt", [0.3, 0, -0.06], size=[0.08, 0.08, 0.12], mirror=True)],
    }
    return m


MODELS = models()

# What each kit piece blocks: collider centre and size in the model's frame.
PROPS = {
    "Bench": ([0, 0.475, 0], [3.2, 0.95, 0.8]),
    "LabBench": ([0, 0.475, 0], [3.2, 0.95, 0.8]),
    "Case": ([0, 0.5, 0], [1, 1, 1]),
    "CaseGrey": ([0, 0.5, 0], [1, 1, 1]),
    "CaseAmber": ([0, 0.5, 0], [1, 1, 1]),
    "Console": ([0, 0.5, 0], [3, 1.0, 0.9]),
    "Barrier": ([0, 0.5, 0], [3.6, 1.0, 0.6]),
    "Tank": ([0, 1.7, 0], [1.9, 3.4, 1.9]),
    "Rack": ([0, 1.1, 0], [0.8, 2.2, 1.0]),
    "Spill": None,
}


def slots(model):
    """The renderer's materials for a kit piece: "Default" first, then each material in the order its parts name it."""
    names = []
    for p in MODELS[model].get("parts", []):
        if "material" in p and p["material"] not in names:
            names.append(p["material"])
    return [LIT] + ["Materials/Laboratory/" + n for n in names]


def mesh(model, shadows=None):
    c = {"type": "MeshRenderer", "Mesh": KIT + model, "Materials": slots(model)}
    if shadows is not None:
        c["Shadows"] = shadows
    return c


def prop(name, model, position, yaw=0.0, shadows=None):
    components = [mesh(model, shadows=shadows)]
    if PROPS.get(model):
        components.append(box(*PROPS[model]))
    return obj(name, position, components, yaw)


# The four zones, as on Main Street: `cover` is x centre, width, height; the obstacle's rear face lies at the zone's
# z. `pieces` make the obstacle, `extra` stand beside it, `dressing` up the lane as (name, model, x, ahead, yaw).
# `points` are the enemy points "1".."6" as (x, metres ahead of the cover). `doors` are its containment doors as (wall
# side, metres ahead, s after the fight begins when the door opens, [(actor, s after the fight begins when it comes
# through)]); the freight bay's first door holds the shielded boss (SHIELDED_BOSS).
ZONES = [
    {
        "name": "Bench Lab",
        "cover": (0.0, 3.2, 0.95),
        "pieces": [("Cover Bench", "Bench", 0.0, 0.4, 0.0)],
        "extra": [("Case Left", "Case", -3.3, 0.6, 12.0), ("Bench Right", "LabBench", 4.8, 1.6, -8.0)],
        "dressing": [("Bench", "LabBench", -3.6, 9, 90), ("Bench 2", "LabBench", 3.8, 14, 95), ("Case", "CaseGrey", 1.0, 20, 25),
                     ("Bench Across", "LabBench", -1.6, 27, 172), ("Spill", "Spill", 2.2, 11, 30), ("Case 2", "Case", -5.6, 31, 5)],
        "points": [(-1.5, 14), (3.0, 16), (-4.6, 20), (-6.2, 24), (-2.0, 30), (2.8, 34)],
        "doors": [(-1, 16.0, 7.0, [(201, 8.2), (209, 10.5)]), (1, 34.0, 15.0, [(202, 16.2), (201, 18.0)])],
    },
    {
        "name": "Tank Hall",
        "cover": (-0.5, 3.0, 1.0),
        "pieces": [("Cover Case", "Case", -1.5, 0.5, 0.0), ("Cover Case 2", "CaseGrey", -0.5, 0.5, 0.0),
                   ("Cover Case 3", "Case", 0.5, 0.5, 0.0)],
        "extra": [("Tank Beside", "Tank", -5.8, 2.0, 0.0), ("Case Right", "CaseAmber", 3.6, 0.7, -18.0)],
        "dressing": [("Tank", "Tank", 5.6, 8, 0), ("Tank 2", "Tank", -5.6, 13, 40), ("Tank 3", "Tank", 5.6, 25, 80),
                     ("Tank 4", "Tank", -5.6, 28, 10), ("Tank 5", "Tank", 5.6, 31, 120), ("Spill", "Spill", -3.4, 14, 0),
                     ("Spill 2", "Spill", 3.0, 25, 70), ("Case", "Case", -1.8, 22, 30)],
        "points": [(1.2, 13), (-3.5, 18), (0.0, 22), (-5.6, 25), (-1.8, 29), (2.2, 35)],
        "doors": [(-1, 12.5, 6.0, [(210, 7.2), (202, 9.0)]), (1, 33.0, 13.0, [(211, 14.2), (209, 16.5)])],
    },
    {
        "name": "Server Hall",
        "cover": (0.5, 3.0, 1.0),
        "pieces": [("Cover Console", "Console", 0.5, 0.45, 0.0)],
        "extra": [("Case Left", "Case", -2.6, 0.6, -10.0), ("Case Right", "CaseGrey", 3.6, 0.6, 8.0)],
        "dressing": [("Console", "Console", -2.5, 17, 170), ("Case 2", "CaseAmber", 1.2, 21, 35),
                     ("Case", "Case", -4.2, 26, 15), ("Console 2", "Console", 2.0, 31, 185)],
        "points": [(0.0, 12), (-5.9, 16), (3.0, 20), (-2.5, 25), (1.5, 31), (-4.0, 34)],
        "racks": True,
        "doors": [(-1, 22.0, 8.0, [(202, 9.2), (202, 10.4), (210, 12.5)])],
    },
    {
        "name": "Freight Bay",
        "cover": (0.0, 3.6, 1.0),
        "pieces": [("Cover Barrier", "Barrier", 0.0, 0.3, 0.0)],
        "extra": [("Barrier Left", "Barrier", -4.6, 0.9, -12.0), ("Case Right", "Case", 4.2, 0.6, 5.0)],
        "dressing": [("Case", "Case", -3.4, 10, 20), ("Case 2", "CaseAmber", -3.9, 11.1, 0), ("Barrier", "Barrier", 2.2, 17, 170),
                     ("Case 3", "CaseGrey", 4.8, 24, 40), ("Spill", "Spill", -1.0, 20, 0)],
        "points": [(-1.0, 12), (2.4, 15), (-3.5, 17), (-5.9, 23), (3.0, 29), (-0.5, 34)],
        "elevator": True,
        "doors": [(-1, 25.0, 9.0, [(309, 10.5)]), (1, 34.0, 16.0, [(211, 17.2), (201, 19.0)])],
    },
]


def zone_z(i):
    """The obstacle's rear face, which is the cover volume's front face."""
    return 1.07 + ZONE_SPACING * i


def cover_objects(i, zone):
    z = zone_z(i)
    x, width, height = zone["cover"]
    objects = [cover_volume("Cover", [x, 0, z - COVER_DEPTH / 2], width, height)]
    for name, model, px, depth, yaw in zone["pieces"] + zone["extra"]:
        objects.append(prop(name, model, [px, 0, z + depth], yaw))
    return {"name": "Zone %d %s" % (i + 1, zone["name"]),
            "comment": "Zone %d's cover and the pieces beside it." % (i + 1), "children": objects}


def cover_point(i):
    x, _width, _height = ZONES[i]["cover"]
    return [x, 0.0, zone_z(i) - COVER_DEPTH - CAPSULE_RADIUS]


SPAWN_X = 3.6  # m: the spawn stands right of the hall's middle, facing up it, so that the battle's survivor cage
SURVIVOR_AHEAD = 20.0  # m ahead of the spawn, where the battle puts a survivor's cage,
SURVIVOR_RIGHT = 3.0  # m to its right: against the east wall
CAGE_CLEARANCE = 2.4  # m between the cage's middle and any enemy point's straight way to the cover: a body that walks
# into the cage stays behind its bars, out of the player's shots
# m behind the cover point: the player walks from the spawn straight to the cover, so it stands far enough back that
# the way leaves the lift through the middle of its doorway. From 3 m the walk cut through the cab's front corner, its
# post and its left leaf as it slid open, and the first look of the battle was the inside of a grey door leaf.
SPAWN_BEHIND = 7.0


def spawn_point(i):
    return [SPAWN_X, 0.0, cover_point(i)[2] - SPAWN_BEHIND]


def cage_clearance(i):
    """The least distance from zone i's cage to the straight way from one of its enemy points to the cover point."""
    sx, _, sz = spawn_point(i)
    cx, cz = sx + SURVIVOR_RIGHT, sz + SURVIVOR_AHEAD
    px, _, pz = cover_point(i)
    least = math.inf
    starts = [(x, zone_z(i) + ahead) for x, ahead in ZONES[i]["points"]]
    starts += [(door_position(i, n)[0], door_position(i, n)[2]) for n in range(len(ZONES[i]["doors"]))]
    for ex, ez in starts:
        dx, dz = px - ex, pz - ez
        t = max(0.0, min(1.0, ((cx - ex) * dx + (cz - ez) * dz) / (dx * dx + dz * dz)))
        least = min(least, math.hypot(ex + t * dx - cx, ez + t * dz - cz))
    return least


def footprint(model, position, yaw):
    """The ground rectangle a piece's collider covers; None for one with none."""
    return map_kit.footprint(PROPS.get(model), position, yaw)


WALL_SHIFT = {1: 0.0, -1: 3.0}  # m: where each wall's first bay begins past the hall's south end


def bay_z(side, n):
    """The middle of bay n of the wall on `side` (1 east, -1 west)."""
    return HALL_START + WALL_STEP / 2 + WALL_SHIFT[side] + n * WALL_STEP


def door_bays():
    """{(side, bay): (zone, door)} for every containment door: each stands in the middle of its own bay."""
    bays = {}
    for i, zone in enumerate(ZONES):
        for n, door in enumerate(zone["doors"]):
            side, ahead = door[0], door[1]
            bay = round((zone_z(i) + ahead - bay_z(side, 0)) / WALL_STEP)
            if (side, bay) in bays:
                raise SystemExit("zone %d: door %d shares a wall bay with another door" % (i + 1, n + 1))
            bays[(side, bay)] = (i, n)
    return bays


def door_position(i, n):
    """Where zone i's door n stands: in its bay's doorway, in the middle of the wall's thickness."""
    side = ZONES[i]["doors"][n][0]
    bay = round((zone_z(i) + ZONES[i]["doors"][n][1] - bay_z(side, 0)) / WALL_STEP)
    return [side * (WALL_X + 0.3), 0.0, bay_z(side, bay)]


def walls(end):
    """Both walls from the hall's south end to its north end, with their pipes; the bays that hold a containment
    door are doorways with a dark cell behind."""
    count = int((end - HALL_START) // WALL_STEP)
    doors = door_bays()
    rows = []
    for side, name, yaw in ((1, "East", -90), (-1, "West", 90)):
        x = side * WALL_X
        run = 0
        for n in range(count + 1):
            if n < count and (side, n) not in doors:
                continue
            if n > run:
                rows.append(obj("Wall %s %d" % (name, run + 1), [x, 0, r(bay_z(side, run))],
                                [mesh("Wall"), box([0, 4, -0.5], [6, 8, 1])], yaw,
                                repeat={"count": n - run, "step": [0, 0, WALL_STEP]}))
            if n < count:
                z = r(bay_z(side, n))
                above = WALL_HEIGHT - DOORWAY_HEIGHT
                rows.append(obj("Doorway %s %d" % (name, n + 1), [x, 0, z],
                                [mesh("WallDoorway"), box([0, r(DOORWAY_HEIGHT + above / 2), -0.5], [6, r(above), 1])], yaw,
                                children=[obj("Jamb Left", [0, 0, 0], [box([-2.6, 1.7, -0.5], [0.8, 3.4, 1])]),
                                          obj("Jamb Right", [0, 0, 0], [box([2.6, 1.7, -0.5], [0.8, 3.4, 1])]),
                                          obj("Cell", [0, 0, 0], [mesh("Airlock", shadows=0), box([0, -0.5, -2.6], [4.6, 1, 5.2])],
                                              children=[obj("Cell Back", [0, 0, 0], [box([0, 1.9, -5.35], [4.9, 3.8, 0.3])])] +
                                              [obj("Cell Side %d" % k, [0, 0, 0], [box([k * 2.35, 1.9, -3.1], [0.3, 3.8, 4.2])])
                                               for k in (-1, 1)])]))
            run = n + 1
        first = bay_z(side, 0)
        rows.append(obj("Pipes %s" % name, [x, 0, first + 3], [mesh("Pipes", shadows=0)], yaw,
                        repeat={"count": count // 2, "step": [0, 0, WALL_STEP * 2]}))
    return rows


def zone_dressing(i, zone):
    z = zone_z(i)
    pieces = [prop("Zone %d %s" % (i + 1, e[0]), e[1], [e[2], 0, z + e[3]], e[4]) for e in zone["dressing"]]
    # Beacons on both walls over the lane, staggered.
    for n, (side, ahead) in enumerate(((1, 6.0), (-1, 15.0), (1, 24.0), (-1, 33.0))):
        pieces.append(obj("Zone %d Beacon %d" % (i + 1, n + 1), [side * (WALL_X - 0.02), 5.0, z + ahead],
                          [mesh("WarningLight", shadows=0)], -90 * side))
    if zone.get("racks"):
        # Rows of racks along both walls, the server hall's own look.
        # They begin well up the lane: a body between a rack and the cover's end would stand hidden from the player.
        for side, first in ((1, 10.0), (-1, 13.0)):
            pieces.append(obj("Zone %d Racks %s" % (i + 1, "East" if side > 0 else "West"), [side * 6.9, 0, z + first],
                              [mesh("Rack"), box(*PROPS["Rack"])], -90 * side, repeat={"count": 6, "step": [0, 0, 0.85]}))
    if zone.get("elevator"):
        # The freight elevator at the bay's end, its doors toward the cover.
        pieces.append({"inherits": "Prefabs/Level/Elevator", "name": "Zone %d Freight Elevator" % (i + 1),
                       "position": [-4.6, 0, r(z + 38.5)], "rotation": [0, 180, 0]})
    return pieces


# The lifts between the wings. Each wing but the last has a lift beside its cover that takes the player on when the
# wing is cleared (the zone's way on, "99", stands in it); each wing's spawn ("100") stands in the lift the player
# arrives by, whose doors open when it comes in.
DEPARTURE = (5.3, 6.0)  # m: the leaving lift's middle, x and metres ahead of the cover
DOOR_OPEN_X = 2.1  # m: a leaf's middle from the doorway's, slid open (as Animations/Props/Elevator_Doors_Open ends)


def departure_point(i):
    return [DEPARTURE[0], 0.0, zone_z(i) + DEPARTURE[1]]


def departure_yaw(i):
    """The leaving lift turned with its doors toward the cover point, from which the player walks straight in: with
    its doors toward the lane the walk cut across the cab's front corner, a hand from the leaf."""
    lx, _, lz = departure_point(i)
    cx, _, cz = cover_point(i)
    return math.degrees(math.atan2(cx - lx, cz - lz))


def lifts():
    pieces = []
    for i in range(len(ZONES)):
        pieces.append({"inherits": "Prefabs/Level/Elevator", "name": "Zone %d Arrival Lift" % (i + 1),
                       "position": [r(x) for x in spawn_point(i)]})
        if i < len(ZONES) - 1:
            pieces.append({"inherits": "Prefabs/Level/Elevator", "name": "Zone %d Departure Lift" % (i + 1),
                           "position": [r(x) for x in departure_point(i)], "rotation": [0, r(departure_yaw(i)), 0],
                           # It waits open: walked into from outside, its doors close behind the player.
                           "children": [{"name": "LeafL", "position": [-DOOR_OPEN_X, 0, 1.5]},
                                        {"name": "LeafR", "position": [DOOR_OPEN_X, 0, 1.5]}]})
    return {"name": "Lifts", "comment": "The lifts between the wings: the player arrives in one and leaves by another.",
            "children": pieces}


def hall():
    end = HALL_START + FLOOR_TILES * 10
    last = zone_z(len(ZONES) - 1)
    # The low sun shines in through the broken roof: its warm light falls on the walls' upper halves and the far
    # floor, while the cover stands in the cold light of the hall.
    objects = [{"name": "Sun", "rotation": [34, -28, 0],
                "components": [{"type": "Light", "Type": 0, "Color": "#ffc090", "Intensity": 1.5, "Shadows": True}]}]
    ground = [obj("Floor", [0, 0, HALL_START + 5], [mesh("Floor", shadows=0), box([0, -0.5, 0], [15, 1, 10])],
                  repeat={"count": FLOOR_TILES, "step": [0, 0, 10]})]
    objects.append({"name": "Ground", "comment": "The hall's floor, merged by cell when the map starts.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 60}], "children": ground})
    objects.append({"name": "Walls", "comment": "The hall's walls, merged by cell.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 30}], "children": walls(end)})
    roof = [obj("Roof Truss", [0, 0, HALL_START + 3], [mesh("RoofTruss", shadows=1)],
                repeat={"count": int((end - HALL_START) // TRUSS_STEP), "step": [0, 0, TRUSS_STEP]})]
    objects.append({"name": "Roof", "comment": "The trusses of the broken glass roof: no colliders, so that crates and "
                    "carriers fall through the opening.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 40}], "children": roof})
    props = []
    for i, zone in enumerate(ZONES):
        props.extend(zone_dressing(i, zone))
        if i < len(ZONES) - 1:
            # The wing's end: the way on to the next wing is its doorway.
            props.append(obj("Zone %d Bulkhead" % (i + 1), [0, 0, zone_z(i) + 40],
                             [mesh("Bulkhead"), box([-5.25, 4.75, 0], [4.5, 9.5, 1.0])],
                             children=[obj("Bulkhead East", [0, 0, 0], [box([5.25, 4.75, 0], [4.5, 9.5, 1.0])])]))
    # Over the walls, through the roof: the complex's containment vessels, one beyond each wing on alternate sides.
    for i in range(len(ZONES)):
        side = 1 if i % 2 == 0 else -1
        props.append(obj("Zone %d Vessel Beyond" % (i + 1), [side * 14.0, 0, zone_z(i) + 30], [mesh("Vessel", shadows=0)], 40 * i))
    props.append(obj("Blast Door", [0, 0, last + 46], [mesh("BlastDoor"), box([0, 5, 0.3], [16, 10, 1.8])]))
    objects.append({"name": "Lab", "comment": "The zones' furniture, lamps and landmarks, merged by cell when the map starts.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 40}], "children": props})
    return objects


# Explosive drums in the lanes, as (zone, x, metres ahead of the cover), and a supply crate beside the first lane.
EXPLOSIVE_BARRELS = [(0, 0.6, 17.5), (1, -2.2, 19.0), (2, 1.8, 16.0), (3, -2.6, 18.0), (3, 3.4, 26.0)]
SUPPLY_CRATES = [(0, 3.0, 10.5)]


def battle_props():
    z = zone_z
    barrels = [{"inherits": "Prefabs/Level/ExplosiveBarrel", "name": "Zone %d Explosive Barrel %d" % (i + 1, n + 1),
                "position": [x, 0, r(z(i) + ahead)]} for n, (i, x, ahead) in enumerate(EXPLOSIVE_BARRELS)]
    crates = [{"inherits": "Props/Prop_BuffTrigger", "name": "Zone %d Supply Crate" % (i + 1),
               "position": [x, 0, r(z(i) + ahead)], "rotation": [0, 200, 0],
               "components": [{"type": "PropBuffTrigger", "InitWithPlayer": True}]}
              for i, x, ahead in SUPPLY_CRATES]
    return {"name": "Battle Props", "comment": "Explosive drums and a supply crate.", "children": barrels + crates}


def scene(camera_zone):
    objects = hall()
    for i, zone in enumerate(ZONES):
        objects.append(cover_objects(i, zone))
    objects.append(battle_props())
    objects.append(lifts())
    objects.append({"name": "Navigation", "comment": "The battle builds the mesh from the static colliders when it starts.",
                    "components": [{"type": "NavMeshSurface"}]})
    objects.append(obj("Dead Zone", [0, -6, HALL_START + FLOOR_TILES * 5], [box([0, 0, 0], [60, 2, FLOOR_TILES * 10 + 40], trigger=True)],
                       tag="DeadZone"))
    p = cover_point(camera_zone)
    objects.append({"name": "Camera", "position": [r(p[0]), 1.7, r(p[2] - 0.9)], "rotation": [5, 0, 0], "tag": "PreviewCamera",
                    "components": [{"type": "Camera", "FieldOfView": 62, "FarClip": 125, "CullingMask": 4294966271}]})
    return {"comment": "The Laboratory: one research hall up +Z under a broken glass roof, four covers one after another "
                       "along it. Written by scripts/make_laboratory.py.",
            "objects": objects}


def area_blocks(i):
    """Where zone i's blocks stand, as (x, z): one row from wall to wall level with the cover, filling every gap
    that its pieces leave, removed when the zone is cleared."""
    zone = ZONES[i]
    z = zone_z(i)
    return make_main_street.gap_blocks(zone, z, footprint, -WALL_X, WALL_X)


SUB_LEVELS = 8


def wing(zone):
    """The wing that anchor zone `zone` (0-based, one per sub-level) stands in: the first four in order, for a
    battle that starts at the first sub-level and moves on every two; the rest by their sub-levels, for a battle
    resumed there."""
    return zone if zone < len(ZONES) else zone // 2


FIRST_DOOR_ANCHOR = 131  # the doors' points are named from here: three figures from "1", so not enemy points
FIRST_DOOR_UNIT = 51  # a door's unit id within its zone's hundred
DOOR_KIT = "Maps/Laboratory/Doors/"
SHIELDED_BOSS = 309  # the actor the freight bay's first door holds: a boss behind a shield
SHIELD_HEALTH = 1500  # of the shots into its core that break the shield
# The last sub-level of a map brings every boss as its big twin, and the shielded boss's twin comes out of the freight
# bay's door like the boss itself: its capsule must pass under the doorway with room to spare, or it presses against
# the wall over the door for good and the wave never ends.
SHIELDED_BIG_SCALE = 1.45
DOORWAY_HEADROOM = 0.2  # m between the tallest body kept behind a door and the doorway's top
COMER_SPOTS = [(0.7, -2.6), (-0.7, -3.6), (0.0, -4.4)]  # m in the door's frame: where its comers wait in the cell


def door_template(i, n):
    """Zone i's door n: the level door, its opener and what waits behind it."""
    _side, _ahead, opens, comers = ZONES[i]["doors"][n]
    # The shutter only shows the door shut: a solid one, rolled up by its clip, would keep what comes through inside.
    # The kit's own frame and shutter, where the shared roller door read as a garage's.
    children = [{"name": "Frame", "components": [mesh("ContainmentFrame")]},
                {"name": "Shutter", "components": [mesh("ContainmentShutter"), {"type": "BoxCollider", "Trigger": True}]}]
    for k, (actor, at) in enumerate(comers):
        if at <= opens:
            raise SystemExit("zone %d: door %d lets actor %d through before it opens" % (i + 1, n + 1, actor))
        x, z = COMER_SPOTS[k]
        children.append({"name": "Comer %d" % (k + 1), "position": [x, 0, z],
                         "components": [{"type": "LevelEnemy", "ActorId": actor, "Delay": r(at)}]})
    return {"comment": "Containment door %d of the Laboratory's zone %d: it opens %g s into the zone's fight and lets "
                       "out what waits in its cell. Written by scripts/make_laboratory.py." % (n + 1, i + 1, opens),
            "inherits": "Prefabs/Level/Door", "name": "Zone %d Door %d" % (i + 1, n + 1),
            "components": [{"type": "DoorOpener", "Delay": r(opens)}], "children": children}


def area_units(zone):
    """The rows of the area-unit table for anchor zone `zone`: one block at each of its wing's block points, gone
    when the zone is cleared, and its wing's doors, which stay (open) when the wing is left."""
    i = wing(zone)
    blocks = [{"Id": 100 * (zone + 1) + n + 1, "Type": 0, "AnchorId": FIRST_BLOCK_ANCHOR + n, "ObstaclePath": BLOCK,
               "CloseByTrigger": 0, "CloseByAreaClear": True} for n in range(len(area_blocks(i)))]
    doors = [{"Id": 100 * (zone + 1) + FIRST_DOOR_UNIT + n, "Type": 1, "AnchorId": FIRST_DOOR_ANCHOR + n,
              "ObstaclePath": DOOR_KIT + "Zone%dDoor%d" % (i + 1, n + 1), "CloseByTrigger": 0,
              "CloseByAreaClear": False} for n in range(len(ZONES[i]["doors"]))]
    return blocks + doors


# The shielded boss's own look. It fights on the warden's rig, whose hit colliders are sized to the warden's build, so
# it keeps that build; its outline is its own: a gas mask's snout and round lenses, a generator pack whose emitter
# mast rises over the head, a heavy gauntlet on the right fist, and cables from the pack round to the chest, where
# the shield's core is worn. Its lenses and lamps are unlit: theirs is the green they show.
SENTINEL_PALETTE = {"skin": "#9fb07a", "skinDark": "#6a7a4c", "suit": "#c9a83a", "suitDark": "#8e7424",
                    "mask": "#2a2e30", "lens": "#3dff4b", "eyes": "#7dff8a", "steel": "#6d7679", "pack": "#3a4246",
                    "cable": "#1e2224", "coil": "#b8703a", "trousers": "#b0922e", "shoes": "#23272b"}


def sentinel_model():
    block, limb, ball, part_ = looks.block, looks.limb, looks.ball, looks.part
    hood = [block("hood", "Head", "suit", [0, 1.9, -0.015], [0.38, 0.17, 0.36]),
            block("hood drape", "Head", "suitDark", [0, 1.77, -0.17], [0.37, 0.28, 0.06]),
            block("mask", "Head", "mask", [0, 1.78, 0.165], [0.3, 0.22, 0.07]),
            part_("lens", "cylinder", "Head", "lens", [-0.075, 1.835, 0.205], radius=0.056, height=0.03, sides=6,
                  rotation=[90, 0, 0], unlit=True, shade=False, mirror=True),
            part_("filter", "cylinder", "Head", "steel", [0, 1.7, 0.25], radius=[0.075, 0.06], height=0.16, sides=6,
                  rotation=[90, 0, 0])]
    suit = [block("chest", "Chest", "suit", [0, 1.41, 0], [0.42, 0.31, 0.25]),
            block("tunic", "Spine", "suitDark", [0, 1.18, 0], [0.36, 0.22, 0.24]),
            block("emitter plate", "Chest", "steel", [0, 1.43, 0.13], [0.2, 0.16, 0.03]),
            limb("sleeve", "LeftUpperArm", "suit", [-0.17, 1.47, 0], [-0.45, 1.465, 0], [0.09, 0.075], mirror=True),
            # The generator pack on the back, two coolant tanks on it, and the mast with its coil over the right
            # shoulder: a shape no other boss shows against the sky.
            block("pack", "Chest", "pack", [0, 1.4, -0.22], [0.34, 0.4, 0.15]),
            part_("tank", "cylinder", "Chest", "steel", [-0.09, 1.4, -0.33], radius=0.065, height=0.46, sides=6,
                  mirror=True),
            limb("mast", "Chest", "steel", [0.1, 1.58, -0.3], [0.14, 2.0, -0.34], 0.022, 4),
            part_("coil", "cylinder", "Chest", "coil", [0.125, 1.8, -0.32], radius=0.06, height=0.05, sides=6),
            ball("mast lamp", "Chest", "lens", [0.14, 2.02, -0.34], 0.04, rings=2, sides=5, unlit=True, shade=False),
            limb("cable", "Chest", "cable", [-0.14, 1.56, -0.16], [-0.07, 1.5, 0.15], 0.024, 4, mirror=True)]
    legs = looks.trousers("trousers", torn=True)
    fist = [part_("gauntlet", "cylinder", "RightLowerArm", "pack", [0.64, 1.465, 0], radius=[0.095, 0.125],
                  height=0.3, sides=6, rotation=[0, 0, 90]),
            part_("gauntlet coil", "cylinder", "RightLowerArm", "coil", [0.66, 1.465, 0], radius=0.135, height=0.05,
                  sides=6, rotation=[0, 0, 90]),
            limb("prong", "RightHand", "steel", [0.84, 1.5, 0.04], [0.86, 1.52, 0.32], [0.028, 0.005], 4)]
    return {"comment": "The sentinel: a containment guard sealed in a torn hazard suit, a gas mask with round glowing "
                       "lenses and a filter snout, a generator pack whose emitter mast rises over its head, a heavy "
                       "emitter gauntlet on its right fist and cables from the pack to the shield's core on its "
                       "chest. Written by scripts/make_laboratory.py.",
            "inherit": "Models/Zombies/ZombieBase", "palette": SENTINEL_PALETTE,
            "proportions": looks.BOSS_LOOKS["Warden"][2],
            "groups": {"hair": hood, "shirt": suit, "trousers": legs}, "parts": fist}


def sentinel_twin_model():
    horn, ball, part_ = looks.horn, looks.ball, looks.part
    return {"comment": "The big sentinel: two more emitter prongs fanned up from its pack beside the mast, a crown of "
                       "three over its head lit at their tips, and a second gauntlet on its left fist. Written by "
                       "scripts/make_laboratory.py.",
            "inherit": "Models/Zombies/Boss_Sentinel",
            "parts": [horn("crown prong", "Chest", "steel", [-0.08, 1.58, -0.3], [-0.36, 2.02, -0.4], 0.035, mirror=True),
                      ball("crown lamp", "Chest", "lens", [-0.36, 2.03, -0.4], 0.035, rings=2, sides=5, unlit=True,
                           shade=False, mirror=True),
                      part_("left gauntlet", "cylinder", "LeftLowerArm", "pack", [-0.64, 1.465, 0], radius=[0.095, 0.125],
                            height=0.3, sides=6, rotation=[0, 0, 90]),
                      part_("left gauntlet coil", "cylinder", "LeftLowerArm", "coil", [-0.66, 1.465, 0], radius=0.135,
                            height=0.05, sides=6, rotation=[0, 0, 90])]}


def shielded_boss():
    """The shielded boss's template: its own look on the warden's body, wearing the shield emitter, its core on the
    chest, the one place shots wear the shield down and the collider that stands for the shield (gone when it breaks,
    so that shots reach the body behind), its dome drawn round the body; and its own graph, the warden's fight at a
    slower beat."""
    core = [0, 1.45, 0.4]  # m from the feet: in front of the chest
    body = [0, 1.15, 0]  # the body's middle, where the dome is centred
    offset = [b - c for b, c in zip(body, core)]
    emitter = {
        "name": "Shield", "layer": FORCE_FIELD_LAYER, "position": core,
        "components": [
            {"type": "SphereCollider", "Radius": 0.3},
            {"type": "ClipAnimation", "PlayAutomatically": False, "UnscaledTime": False,
             "Clips": ["Animations/Props/effects_403_100_01_Born", "Animations/Props/effects_403_100_01_Idle",
                       "Animations/Props/effects_403_100_01_Dead"]},
            {"type": "PropForceFieldEmitter", "Owner": ".", "MaxHealth": SHIELD_HEALTH, "Health": SHIELD_HEALTH,
             "Emitter": "Shield", "EmitterHole": "Shield", "EmitterShield": "Shield", "EmitterFX": "Shield/FX",
             "EmitterHP": "Shield/HP"}],
        "children": [
            {"name": "Core", "components": [{"type": "MeshRenderer", "Mesh": KIT + "ShieldCore", "Materials": [LIT],
                                             "Shadows": 0}]},
            # Only drawn: the body inside it is what the standing shield keeps from harm.
            {"name": "Dome", "position": offset,
             "components": [{"type": "MeshRenderer", "Mesh": "Models/Props/ShieldDome",
                             "Materials": ["Materials/Laboratory/ShieldDome"], "Shadows": 0}]},
            {"name": "FX", "active": False, "components": [{"type": "ParticleSystem", "Materials": ["Materials/Spark"], "Shadows": 0,
                "Settings": {"Duration": 1, "Looping": True, "Rate": 14, "MaxParticles": 30, "Lifetime": [0.5, 0.9],
                             "Speed": [0.3, 0.8], "Size": [0.06, 0.12], "Radius": 0.3, "EndSize": 0.02,
                             "StartColor": "#8affb0", "EndColor": "#2aff6a00"}}]},
            {"name": "HP", "position": [0, 0.02 - core[1], -core[2]], "scale": [1.6, 1, 1.6],
             "components": [{"type": "MeshRenderer", "Mesh": "Models/Props/DamageRing",
                             "Materials": ["Materials/Props/ShieldHealth"], "Shadows": 0}]}]}
    avatar = {"comment": "The Laboratory's shielded boss: the sentinel, on the warden's body, under a shield dome that "
                         "its chest core keeps up; shots into the core wear the shield down. Written by "
                         "scripts/make_laboratory.py.",
              "inherits": "Avatars/Boss_Warden", "name": "Boss_Sentinel",
              "components": [{"type": "SkinnedMeshRenderer", "Mesh": "Models/Zombies/Boss_Sentinel#+Head"}],
              "children": [emitter]}
    graph = json.load(open(os.path.join(ROOT, "Graphs", "Boss", "Fight.json")))
    for node in walk(graph["root"]):
        task = node.get("task", {})
        if task.get("type") == "WaitCD":
            task["waitTime"] = 1.8
        if task.get("type") == "CloseToTarget":
            task["RotateSpeed"] = 3
    return avatar, graph


def shielded_height(scale):
    """The height of the shielded boss's capsule at that scale: the warden's body it wears."""
    warden = json.load(open(os.path.join(ROOT, "Avatars", "Boss_Warden.json")))
    capsule = next(c for c in warden["components"] if c["type"] == "CapsuleCollider")
    return capsule["Height"] * scale


def walk(node):
    yield node
    for child in node.get("children", []):
        yield from walk(child)


def anchors():
    """One zone per sub-level, each in its wing."""
    zones = []
    for sub in range(SUB_LEVELS):
        i = wing(sub)
        z = zone_z(i)
        cover = cover_point(i)
        points = [{"name": "100", "position": [r(x) for x in spawn_point(i)]},
                  {"name": "101", "position": [r(x) for x in cover]}]
        points += [{"name": str(n + 1), "position": [r(x), 0, r(z + ahead)], "rotation": [0, 180, 0]}
                   for n, (x, ahead) in enumerate(ZONES[i]["points"])]
        if i < len(ZONES) - 1:
            points.append({"name": "99", "position": [r(x) for x in departure_point(i)]})
        points += [{"name": str(FIRST_BLOCK_ANCHOR + n), "position": [r(x), 0, r(bz)]} for n, (x, bz) in enumerate(area_blocks(i))]
        points += [{"name": str(FIRST_DOOR_ANCHOR + n), "position": [r(x) for x in door_position(i, n)],
                    "rotation": [0, -90 * ZONES[i]["doors"][n][0], 0]} for n in range(len(ZONES[i]["doors"]))]
        zones.append({"name": "A%d" % (sub + 1), "children": points})
    return {"comment": "The points of the Laboratory's zones, laid over the scene Laboratory, as on Main Street: \"100\" "
                       "the spawn, \"101\" the cover point, \"1\" to \"6\" where enemies come in, \"99\" the way on, "
                       "\"111\" on the blocks beside the cover, \"131\" on its doors; \"99\" stands in the lift the wing is left by. Zones A5 to A8 "
                       "repeat the third and fourth wings, where a battle "
                       "resumed at those sub-levels is fought. Written by scripts/make_laboratory.py.",
            "name": "LaboratoryAnchors", "components": [{"type": "ScenePointHandler"}], "children": zones}



def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--camera-zone", type=int, default=1)
    parser.add_argument("--out", default=os.path.join(ROOT, "Maps", "Laboratory"))
    parser.add_argument("--no-bake", action="store_true")
    args = parser.parse_args()
    for i in range(len(ZONES)):
        if cage_clearance(i) < CAGE_CLEARANCE:
            raise SystemExit("zone %d: an enemy's way to the cover passes %.2f m from the survivor's cage" % (i + 1, cage_clearance(i)))
    door_bays()
    for name, model in MODELS.items():
        write(os.path.join(ROOT, "Models", "Laboratory", name + ".json"), model)
    for i, zone in enumerate(ZONES):
        for n in range(len(zone["doors"])):
            write(os.path.join(ROOT, DOOR_KIT, "Zone%dDoor%d.json" % (i + 1, n + 1)), door_template(i, n))
    avatar, graph = shielded_boss()
    if shielded_height(SHIELDED_BIG_SCALE) + DOORWAY_HEADROOM > DOORWAY_HEIGHT:
        raise SystemExit("the shielded boss's big twin, %.2f m tall, does not pass under its %.2f m doorway"
                         % (shielded_height(SHIELDED_BIG_SCALE), DOORWAY_HEIGHT))
    write(os.path.join(ROOT, "Avatars", "Boss_Sentinel.json"), avatar)
    # The last stage of a map brings every boss as its big twin.
    write(os.path.join(ROOT, "Avatars", "Boss_Sentinel_BigBoss.json"),
          {"comment": "The big sentinel, in its own look. Generated by scripts/make_laboratory.py: do not edit by hand.",
           "inherits": "Avatars/Boss_Sentinel", "name": "Boss_Sentinel_BigBoss", "scale": [SHIELDED_BIG_SCALE] * 3,
           "components": [{"type": "SkinnedMeshRenderer", "Mesh": "Models/Zombies/Boss_Sentinel_Big#+Head"}]})
    looks.write_model("Boss_Sentinel", sentinel_model())
    looks.write_model("Boss_Sentinel_Big", sentinel_twin_model())
    write(os.path.join(ROOT, "Graphs", "Boss", "Shielded.json"), graph)
    for name, material in MATERIALS.items():
        write(os.path.join(ROOT, "Materials", "Laboratory", name + ".json"), material)
    write(os.path.join(args.out, "Laboratory.json"), scene(args.camera_zone - 1))
    if args.out == os.path.join(ROOT, "Maps", "Laboratory"):
        write(os.path.join(args.out, "Anchors.json"), anchors())
        if not args.no_bake:
            map_kit.bake_culling("Maps/Laboratory/Laboratory")


if __name__ == "__main__":
    main()
