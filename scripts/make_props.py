#!/usr/bin/env python3
"""Battle props and level objects: their models (shapes), templates, clips, splash and ripple effects and sounds.

Props live under assets/Props/ (pooled, spawned by buffs, projectiles and air drops); level objects under
assets/Prefabs/Level/ (placed by maps and area units). Run from anywhere; it rewrites every file it owns.
"""
import json
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
LIT = "Materials/Lit"
GLOW = "Materials/Glow"
SPARK = "Materials/Spark"  # Particles: the soft round sprite, where the plain flare draws squares.
RING = "Materials/Ring"  # Rings that spread, as on water.
CHARACTER, DEAD, FORCE_FIELD, RESISTANT_WALL, OBJECTS = 9, 10, 14, 15, 21


def write(path, value):
    full = os.path.join(ASSETS, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1, ensure_ascii=False)
        f.write("\n")


def mesh(model, materials=None, shadows=None):
    c = {"type": "MeshRenderer", "Mesh": model, "Materials": materials or [LIT]}
    if shadows is not None:
        c["Shadows"] = shadows
    return c


def particles(settings, material=SPARK):
    return {"type": "ParticleSystem", "Materials": [material], "Shadows": 0, "Settings": settings}


def clip(name, length, curves, loop=False):
    keys = {k: [{"t": t, "v": v} for t, v in pts] for k, pts in curves.items()}
    write("Animations/Props/" + name, {"length": length, "loop": loop, "ease": "smooth", "curves": keys})


# ---- Models --------------------------------------------------------------------------------------------------------
def models():
    write("Models/Props/SupplyCrate", {
        "comment": "A supply crate 0.9 m wide: olive planks with dark battens, steel corners, a white panel on the "
                   "front and back for the buff's icon, and a folded parachute pack on the lid.",
        "palette": {"wood": "#6f7a3a", "batten": "#4a5226", "steel": "#9aa0a6", "panel": "#f2efe4", "pack": "#c87a2a"},
        "parts": [
            {"name": "body", "shape": "box", "size": [0.9, 0.8, 0.9], "bevel": 0.04, "position": [0, 0.4, 0],
             "color": "wood"},
            {"name": "batten", "shape": "box", "size": [0.94, 0.08, 0.94], "position": [0, 0.1, 0],
             "repeat": {"count": 2, "step": [0, 0.6, 0]}, "color": "batten"},
            {"name": "corner", "shape": "box", "size": [0.1, 0.84, 0.1], "position": [0.43, 0.4, 0.43],
             "color": "steel", "repeat": {"count": 2, "step": [-0.86, 0, 0]}},
            {"name": "cornerBack", "shape": "box", "size": [0.1, 0.84, 0.1], "position": [0.43, 0.4, -0.43],
             "color": "steel", "repeat": {"count": 2, "step": [-0.86, 0, 0]}},
            {"name": "panel", "shape": "box", "size": [0.56, 0.46, 0.02], "position": [0, 0.42, 0.455],
             "color": "panel"},
            {"name": "panelBack", "shape": "box", "size": [0.56, 0.46, 0.02], "position": [0, 0.42, -0.455],
             "color": "panel"},
            {"name": "pack", "shape": "box", "size": [0.5, 0.14, 0.4], "bevel": 0.05, "position": [0, 0.87, 0],
             "color": "pack"},
        ]})
    write("Models/Props/Landmine", {
        "comment": "A pressure mine 0.36 m across: a squat olive drum, a darker rim and a red pressure cap.",
        "palette": {"body": "#4d5a2e", "rim": "#2f3820", "cap": "#d23a2a"},
        "parts": [
            {"name": "body", "shape": "cylinder", "radius": [0.18, 0.15], "height": 0.08, "sides": 10,
             "position": [0, 0.04, 0], "color": "body"},
            {"name": "rim", "shape": "cylinder", "radius": 0.185, "height": 0.02, "sides": 10,
             "position": [0, 0.01, 0], "color": "rim"},
            {"name": "cap", "shape": "cylinder", "radius": 0.05, "height": 0.03, "sides": 8,
             "position": [0, 0.095, 0], "color": "cap", "shade": False},
        ]})
    write("Models/Props/ShieldWall", {
        "comment": "A riot wall 2.2 m wide and 1.5 m high standing 1 m in front of its owner: three steel panels "
                   "with a glowing blue visor strip and feet.",
        "palette": {"steel": "#5a6878", "edge": "#394452", "visor": "#7fd0ff", "foot": "#2a3038"},
        "parts": [
            {"name": "panel", "shape": "box", "size": [0.72, 1.5, 0.1], "bevel": 0.03, "position": [-0.74, 0.75, 1],
             "repeat": {"count": 3, "step": [0.74, 0, 0]}, "color": "steel"},
            {"name": "edge", "shape": "box", "size": [2.24, 0.08, 0.14], "position": [0, 1.5, 1], "color": "edge"},
            {"name": "visor", "shape": "box", "size": [1.9, 0.12, 0.02], "position": [0, 1.2, 1.06],
             "color": "visor", "shade": False},
            {"name": "foot", "shape": "box", "size": [0.12, 0.1, 0.5], "position": [-0.9, 0.05, 1.1],
             "repeat": {"count": 2, "step": [1.8, 0, 0]}, "color": "foot"},
        ]})
    write("Models/Props/DisguiseBox", {
        "comment": "A cardboard box 1.1 m wide and 1.6 m high over its owner, flaps open on top, tape across.",
        "palette": {"card": "#b98a54", "flap": "#a37744", "tape": "#d9cfa8"},
        "parts": [
            {"name": "box", "shape": "box", "size": [1.1, 1.6, 1.0], "bevel": 0.02, "position": [0, 0.8, 0],
             "color": "card"},
            {"name": "flap", "shape": "box", "size": [1.1, 0.03, 0.4], "position": [0, 1.64, 0.62],
             "rotation": [-30, 0, 0], "color": "flap"},
            {"name": "flapBack", "shape": "box", "size": [1.1, 0.03, 0.4], "position": [0, 1.64, -0.62],
             "rotation": [30, 0, 0], "color": "flap"},
            {"name": "tape", "shape": "box", "size": [0.14, 1.62, 1.02], "position": [0, 0.8, 0], "color": "tape"},
        ]})
    write("Models/Props/BlackHole", {
        "comment": "A black hole 1 m across at scale 1: a dark core over a violet accretion disc and a thin bright "
                   "rim, lying flat on the ground.",
        "palette": {"core": "#0c0612", "disc": "#6a2aa8", "rim": "#d59bff"},
        "parts": [
            {"name": "disc", "shape": "cylinder", "radius": 0.5, "height": 0.02, "sides": 24,
             "position": [0, 0.02, 0], "color": "disc", "shade": False},
            {"name": "rim", "shape": "cylinder", "radius": [0.52, 0.5], "height": 0.03, "sides": 24,
             "position": [0, 0.01, 0], "color": "rim", "shade": False},
            {"name": "core", "shape": "sphere", "radius": 0.22, "rings": 6, "sides": 12, "position": [0, 0.25, 0],
             "color": "core"},
        ]})
    write("Models/Props/DamageRing", {
        "comment": "A hazard ring 1 m across at scale 1: an orange glowing band round a dim inner disc.",
        "palette": {"ring": "#ff8a2a", "inner": "#6a2a10"},
        "parts": [
            {"name": "inner", "shape": "cylinder", "radius": 0.48, "height": 0.01, "sides": 24,
             "position": [0, 0.01, 0], "color": "inner", "shade": False},
            {"name": "ring", "shape": "lathe", "profile": [[0.44, 0.0], [0.5, 0.0], [0.5, 0.04], [0.44, 0.04]],
             "sides": 24, "color": "ring", "shade": False},
        ]})
    write("Models/Props/Vortex", {
        "comment": "A vortex 1 m across at scale 1: a funnel of cyan rings narrowing toward the ground.",
        "palette": {"ring": "#5fe6ff", "deep": "#1a5a8a"},
        "parts": [
            {"name": "funnel", "shape": "lathe",
             "profile": [[0.06, 0.0], [0.18, 0.25], [0.34, 0.55], [0.5, 0.8], [0.46, 0.8], [0.3, 0.55],
                         [0.14, 0.25], [0.03, 0.0]], "sides": 16, "color": "deep", "shade": False},
            {"name": "ring", "shape": "cylinder", "radius": [0.5, 0.48], "height": 0.03, "sides": 16,
             "position": [0, 0.8, 0], "color": "ring", "shade": False},
        ]})
    write("Models/Props/BurningPool", {
        "comment": "A burning pool 2 m across: a charred patch with a glowing molten middle.",
        "palette": {"char": "#2a1810", "melt": "#ff6a1a", "hot": "#ffd24a"},
        "parts": [
            {"name": "char", "shape": "cylinder", "radius": 1.0, "height": 0.02, "sides": 12,
             "position": [0, 0.01, 0], "color": "char"},
            {"name": "melt", "shape": "cylinder", "radius": 0.7, "height": 0.03, "sides": 10,
             "position": [0, 0.02, 0], "color": "melt", "shade": False},
            {"name": "hot", "shape": "cylinder", "radius": 0.32, "height": 0.04, "sides": 8,
             "position": [0.1, 0.025, -0.08], "color": "hot", "shade": False},
        ]})
    write("Models/Props/ShieldEmitter", {
        "comment": "A boss's shield emitter 0.8 m tall: a steel tripod holding a glowing green core (the hole "
                   "shots must find) under a cap.",
        "palette": {"steel": "#4a5058", "leg": "#30353b", "core": "#7dff8a", "cap": "#6a727c"},
        "parts": [
            {"name": "base", "shape": "cylinder", "radius": [0.3, 0.22], "height": 0.14, "sides": 8,
             "position": [0, 0.07, 0], "color": "steel"},
            {"name": "leg", "shape": "limb", "from": [0.22, 0.0, 0.0], "to": [0.06, 0.5, 0.0], "radius": 0.035,
             "sides": 5, "color": "leg"},
            {"name": "legL", "shape": "limb", "from": [-0.22, 0.0, 0.0], "to": [-0.06, 0.5, 0.0], "radius": 0.035,
             "sides": 5, "color": "leg"},
            {"name": "core", "shape": "sphere", "radius": 0.16, "rings": 6, "sides": 10, "position": [0, 0.56, 0],
             "color": "core", "shade": False},
            {"name": "cap", "shape": "cylinder", "radius": [0.18, 0.08], "height": 0.1, "sides": 8,
             "position": [0, 0.78, 0], "color": "cap"},
        ]})
    # Seen from the street below as often as from the side, the canopy is a shell: its underside is a face too.
    rim = 1.26
    corner = 0.4
    lines = [{"name": "line", "shape": "limb", "from": [x * corner, 0.82, z * corner],
              "to": [x * rim * 0.707, 2.4, z * rim * 0.707], "radius": 0.018, "sides": 3, "color": "line"}
             for x, z in ((1, 1), (-1, 1), (1, -1), (-1, -1))]
    write("Models/Props/CrateParachute", {
        "comment": "The air drop's parachute, open over the crate: an orange canopy 2.5 m across with a cream hem and "
                   "vent, 1.6 m above the lid, on four dark lines to the crate's top corners. Origin at the crate's "
                   "foot.",
        "palette": {"canopy": "#e06a26", "hem": "#efe6cf", "line": "#2e2c28"},
        "parts": [
            {"name": "canopy", "shape": "lathe", "sides": 10, "color": "canopy",
             "profile": [[0, 3.15], [0.55, 3.08], [0.95, 2.88], [1.2, 2.6], [1.28, 2.4], [1.22, 2.42], [1.12, 2.6],
                         [0.88, 2.84], [0.5, 3.02], [0, 3.08]]},
            {"name": "hem", "shape": "lathe", "sides": 10, "color": "hem",
             "profile": [[1.3, 2.5], [1.31, 2.37], [1.24, 2.37], [1.23, 2.5]]},
            {"name": "vent", "shape": "cylinder", "radius": 0.2, "height": 0.05, "sides": 10,
             "position": [0, 3.15, 0], "color": "hem"},
        ] + lines})
    write("Models/Props/ShieldDome", {
        "comment": "The emitter's shield: a dome 3 m across, drawn with the glow material.",
        "palette": {"field": "#6affc0"},
        "parts": [{"name": "dome", "shape": "sphere", "radius": 1.5, "rings": 8, "sides": 16, "color": "field",
                   "shade": False}]})
    write("Models/Props/ExplosiveBarrel", {
        "comment": "A fuel drum 0.9 m tall: bright red paint, a yellow hazard band, hoops, and a flame mark.",
        "palette": {"paint": "#c8281e", "band": "#f2c230", "hoop": "#7a1a14", "rim": "#5a5650", "mark": "#1a1a1a"},
        "parts": [
            {"name": "drum", "shape": "cylinder", "radius": 0.29, "height": 0.88, "sides": 10,
             "position": [0, 0.44, 0], "color": "paint"},
            {"name": "band", "shape": "cylinder", "radius": 0.295, "height": 0.14, "sides": 10,
             "position": [0, 0.55, 0], "color": "band"},
            {"name": "hoop", "shape": "cylinder", "radius": 0.3, "height": 0.04, "sides": 10,
             "position": [0, 0.2, 0], "repeat": {"count": 2, "step": [0, 0.5, 0]}, "color": "hoop"},
            {"name": "rim", "shape": "cylinder", "radius": [0.3, 0.28], "height": 0.04, "sides": 10,
             "position": [0, 0.9, 0], "color": "rim"},
            {"name": "mark", "shape": "box", "size": [0.1, 0.1, 0.02], "rotation": [0, 0, 45],
             "position": [0, 0.55, 0.3], "color": "mark"},
        ]})
    write("Models/Props/BarrelWreck", {
        "comment": "What a burst drum leaves: a torn, blackened shell split open on the ground.",
        "palette": {"burnt": "#2a1a16", "paint": "#6a1a14"},
        "parts": [
            {"name": "shell", "shape": "cylinder", "radius": [0.34, 0.22], "height": 0.4, "sides": 7,
             "position": [0, 0.2, 0], "color": "burnt"},
            {"name": "petal", "shape": "box", "size": [0.3, 0.04, 0.4], "position": [0.3, 0.05, 0.1],
             "rotation": [0, 30, 20], "color": "paint"},
            {"name": "petalB", "shape": "box", "size": [0.3, 0.04, 0.36], "position": [-0.28, 0.05, -0.12],
             "rotation": [0, -40, -15], "color": "paint"},
        ]})
    write("Models/Props/TurretCar", {
        "comment": "A battered pickup 4.4 m long with a twin-barrel turret on its bed (the turret is its own "
                   "piece, turned by the aim).",
        "palette": {"paint": "#8a7a4a", "dark": "#3a3630", "glass": "#2a3a44", "tyre": "#1c1c1c", "gun": "#50565c"},
        "groups": {},
        "parts": [
            {"name": "body", "shape": "box", "size": [1.9, 0.7, 4.4], "bevel": 0.08, "position": [0, 0.75, 0],
             "color": "paint"},
            {"name": "cab", "shape": "box", "size": [1.8, 0.7, 1.6], "bevel": 0.1, "position": [0, 1.45, 0.9],
             "color": "paint"},
            {"name": "glass", "shape": "box", "size": [1.7, 0.45, 1.5], "position": [0, 1.5, 0.92],
             "color": "glass"},
            {"name": "tyre", "shape": "cylinder", "radius": 0.38, "height": 0.3, "sides": 10,
             "rotation": [0, 0, 90], "position": [0.9, 0.38, 1.4], "repeat": {"count": 2, "step": [0, 0, -2.8]},
             "color": "tyre"},
            {"name": "tyreL", "shape": "cylinder", "radius": 0.38, "height": 0.3, "sides": 10,
             "rotation": [0, 0, 90], "position": [-0.9, 0.38, 1.4], "repeat": {"count": 2, "step": [0, 0, -2.8]},
             "color": "tyre"},
            {"name": "mount", "shape": "cylinder", "radius": 0.35, "height": 0.3, "sides": 8,
             "position": [0, 1.25, -1.1], "color": "dark"},
        ]})
    write("Models/Props/Turret", {
        "comment": "The car's turret: a shielded housing with two barrels along +Z.",
        "palette": {"gun": "#50565c", "shield": "#6a7078"},
        "parts": [
            {"name": "housing", "shape": "box", "size": [0.6, 0.35, 0.6], "bevel": 0.04, "color": "gun"},
            {"name": "shield", "shape": "box", "size": [0.9, 0.5, 0.05], "position": [0, 0.05, 0.35],
             "color": "shield"},
            {"name": "barrel", "shape": "cylinder", "radius": 0.05, "height": 1.0, "sides": 6,
             "rotation": [90, 0, 0], "position": [0.12, 0, 0.8], "repeat": {"count": 2, "step": [-0.24, 0, 0]},
             "color": "gun"},
        ]})
    write("Models/Props/TurretBullet", {
        "comment": "A turret round: a short glowing slug.",
        "palette": {"hot": "#ffd27a"},
        "parts": [{"name": "slug", "shape": "cylinder", "radius": 0.04, "height": 0.3, "sides": 6,
                   "rotation": [90, 0, 0], "color": "hot", "shade": False}]})
    write("Models/Props/LevelDoor", {
        "comment": "A steel roller door 4 m wide and 3 m high in a concrete frame; the shutter is its own piece.",
        "palette": {"frame": "#7a7670", "shutter": "#8a949c", "rib": "#6a737a", "stripe": "#f2c230"},
        "parts": [
            {"name": "post", "shape": "box", "size": [0.4, 3.4, 0.5], "position": [2.2, 1.7, 0],
             "repeat": {"count": 2, "step": [-4.4, 0, 0]}, "color": "frame"},
            {"name": "lintel", "shape": "box", "size": [4.8, 0.4, 0.5], "position": [0, 3.2, 0], "color": "frame"},
            {"name": "stripe", "shape": "box", "size": [4.0, 0.12, 0.52], "position": [0, 3.0, 0],
             "color": "stripe"},
        ]})
    write("Models/Props/LevelShutter", {
        "comment": "The door's shutter, 4 m by 3 m, ribbed; it rolls up when the door opens.",
        "palette": {"shutter": "#8a949c", "rib": "#6a737a"},
        "parts": [
            {"name": "sheet", "shape": "box", "size": [4.0, 3.0, 0.08], "position": [0, 1.5, 0], "color": "shutter"},
            {"name": "rib", "shape": "box", "size": [4.0, 0.05, 0.12], "position": [0, 0.2, 0],
             "repeat": {"count": 10, "step": [0, 0.28, 0]}, "color": "rib"},
        ]})
    write("Models/Props/ElevatorCab", {
        "comment": "An open freight elevator 3 m square: a steel floor, corner posts, a roof and two door leaves "
                   "(their own pieces).",
        "palette": {"floor": "#5a5f64", "post": "#3f4448", "roof": "#6a7074", "light": "#fff2c0"},
        "parts": [
            {"name": "floor", "shape": "box", "size": [3, 0.12, 3], "position": [0, 0.06, 0], "color": "floor"},
            {"name": "post", "shape": "box", "size": [0.14, 2.8, 0.14], "position": [1.43, 1.4, 1.43],
             "repeat": {"count": 2, "step": [-2.86, 0, 0]}, "color": "post"},
            {"name": "postBack", "shape": "box", "size": [0.14, 2.8, 0.14], "position": [1.43, 1.4, -1.43],
             "repeat": {"count": 2, "step": [-2.86, 0, 0]}, "color": "post"},
            {"name": "back", "shape": "box", "size": [3, 2.8, 0.08], "position": [0, 1.4, -1.46], "color": "roof"},
            {"name": "roof", "shape": "box", "size": [3.1, 0.12, 3.1], "position": [0, 2.86, 0], "color": "roof"},
            {"name": "lamp", "shape": "box", "size": [0.6, 0.04, 0.2], "position": [0, 2.79, 0], "color": "light",
             "shade": False},
        ]})
    # A freight door, seen close from inside the cab and beside the cover: a bare grey slab with a hole in it read as
    # a wall of card. Its details stand through both faces, so either side of the leaf shows them.
    write("Models/Props/ElevatorLeaf", {
        "comment": "One elevator door leaf, 1.45 m wide and 2.7 m high: steel with a scuffed kick plate, a hazard band, "
                   "two stiffening ribs, a framed wire-glass window and rubber edges.",
        "palette": {"leaf": "#8a949c", "window": "#34495a", "frame": "#a7b0b6", "kick": "#666e74", "hazard": "#c9a23a",
                    "rib": "#79838a", "rubber": "#2c3034"},
        "parts": [
            {"name": "leaf", "shape": "box", "size": [1.45, 2.7, 0.06], "position": [0, 1.35, 0], "color": "leaf"},
            {"name": "kick plate", "shape": "box", "size": [1.41, 0.42, 0.07], "position": [0, 0.23, 0], "color": "kick"},
            {"name": "hazard band", "shape": "box", "size": [1.41, 0.08, 0.07], "position": [0, 0.5, 0],
             "color": "hazard"},
            {"name": "rib", "shape": "box", "size": [1.37, 0.05, 0.075], "position": [0, 1.1, 0], "color": "rib",
             "repeat": {"count": 2, "step": [0, 1.3, 0]}},
            {"name": "window frame", "shape": "box", "size": [0.58, 0.68, 0.074], "position": [0, 1.8, 0],
             "color": "frame"},
            {"name": "window", "shape": "box", "size": [0.5, 0.6, 0.078], "position": [0, 1.8, 0], "color": "window"},
            {"name": "edge rubber", "shape": "box", "size": [0.03, 2.66, 0.066], "position": [-0.715, 1.35, 0],
             "color": "rubber", "repeat": {"count": 2, "step": [1.43, 0, 0]}},
        ]})
    write("Models/Props/FloorPlate", {
        "comment": "A raised steel floor plate 4 m square with a yellow edge.",
        "palette": {"plate": "#6a6e72", "edge": "#f2c230"},
        "parts": [
            {"name": "plate", "shape": "box", "size": [4, 0.1, 4], "position": [0, 0.05, 0], "color": "plate"},
            {"name": "edge", "shape": "box", "size": [4.04, 0.02, 4.04], "position": [0, 0.11, 0], "color": "edge"},
        ]})
    write("Models/Props/Water", {
        "comment": "A pool of water 6 m square, the top of its 1 m tall volume.",
        "palette": {"water": "#2a5a78"},
        "parts": [{"name": "surface", "shape": "box", "size": [1, 0.02, 1], "position": [0, 0.5, 0],
                   "color": "water", "shade": False}]})


# ---- Effects and clips ---------------------------------------------------------------------------------------------
def effects():
    for n, (size, count) in ((1, (0.5, 14)), (2, (1.1, 26))):
        write("Effects/VurEzaz/Zombie/effects_Splash_%02d" % n, {
            "comment": "Water thrown up round a foot that enters the water%s." % (" (a boss's)" if n == 2 else ""),
            "name": "effects_Splash_%02d" % n,
            "components": [particles({
                "Duration": 0.2, "Looping": False, "Rate": 0, "Bursts": [{"Time": 0, "Count": count}],
                "MaxParticles": count + 4, "Lifetime": [0.4, 0.7], "Speed": [1.5 * size * 2, 3.5 * size * 2],
                "Size": [0.08 * size * 2, 0.16 * size * 2], "ConeAngle": 35, "Radius": 0.2 * size,
                "Gravity": [0, -9, 0], "EndSize": 0.04, "StartColor": "#e8f6ffdd", "EndColor": "#a8d8ff00",
                "WorldSpace": True})]})
        write("Effects/VurEzaz/Zombie/effects_Ripple_%02d" % n, {
            "comment": "Rings spreading on the water round a wading %s." % ("boss" if n == 2 else "zombie"),
            "name": "effects_Ripple_%02d" % n,
            "components": [],
            "children": [{"name": "Rings", "rotation": [-90, 0, 0], "components": [particles({
                "Duration": 1, "Looping": True, "Rate": 3, "MaxParticles": 8, "Lifetime": [0.9, 1.2],
                "Speed": [0, 0], "Size": [0.3 * size * 2, 0.4 * size * 2], "EndSize": 1.4 * size * 2,
                "StartColor": "#d8f0ffaa", "EndColor": "#a8d8ff00", "WorldSpace": True}, RING)]}]})
    # Brisk: a lift's doors open as the player arrives, who walks out at once, and a leaf still sliding across the
    # doorway passed over the eye.
    clip("Elevator_Doors_Open", 0.7, {"LeafL:position.x": [(0, -0.73), (0.7, -2.1)],
                                      "LeafR:position.x": [(0, 0.73), (0.7, 2.1)]})
    clip("Elevator_Doors_Close", 1.2, {"LeafL:position.x": [(0, -2.1), (1.2, -0.73)],
                                       "LeafR:position.x": [(0, 2.1), (1.2, 0.73)]})
    clip("ParachuteSway", 4.0, {"Canopy:rotation": [(0, [0, 0, 0]), (1.0, [3, 0, 4]), (2.0, [0, 0, 0]),
                                                     (3.0, [-3, 0, -4]), (4.0, [0, 0, 0])]}, loop=True)
    clip("OpenDoor", 2.0, {"Shutter:position.y": [(0, 0), (2.0, 2.8)], "Shutter:scale.y": [(0, 1), (2.0, 0.1)]})
    # A scale is three numbers: one alone would be the x scale with y and z at 0, a flat dome nobody sees.
    clip("effects_403_100_01_Born", 0.8, {"Dome:scale": [(0, [0.05] * 3), (0.8, [1.0] * 3)]})
    clip("effects_403_100_01_Idle", 2.0, {"Dome:scale": [(0, [1.0] * 3), (1.0, [1.03] * 3), (2.0, [1.0] * 3)]}, loop=True)
    clip("effects_403_100_01_Dead", 0.6, {"Dome:scale": [(0, [1.0] * 3), (0.6, [0.05] * 3)]})


# ---- Props ---------------------------------------------------------------------------------------------------------
def props():
    write("Props/Prop_BuffTrigger", {
        "comment": "The supply crate. It drifts down under a small drag (an air drop falls 20 m in a few seconds), "
                   "lies where it lands, and gives its buff to the player who shoots or touches it. On the "
                   "character layer so that shots and the aim find it.",
        "name": "Prop_BuffTrigger", "layer": CHARACTER,
        "components": [
            {"type": "RigidBody", "Mass": 30, "Drag": 2.5, "AngularDrag": 4},
            {"type": "BoxCollider", "Centre": [0, 0.45, 0], "Size": [0.9, 0.9, 0.9]},
            {"type": "PropBuffTrigger", "GroupBuff": "GroupBuff", "BuffIconRenderer": "GroupBuff/Icon",
             "GroupWeapon": "GroupWeapon", "WeaponParent": "GroupWeapon/WeaponParent", "Parachute": "Parachute"},
            {"type": "AudioSource", "Clip": "Audio/Pickups/CrateLand", "PlayOnEnable": True, "Spatial": True,
             "MinDistance": 4, "MaxDistance": 40}],
        "children": [
            {"name": "Crate", "layer": CHARACTER, "components": [mesh("Models/Props/SupplyCrate")]},
            {"name": "GroupBuff", "layer": CHARACTER, "children": [
                {"name": "Icon", "layer": CHARACTER, "position": [0, 0.42, 0.47], "rotation": [0, 180, 0],
                 "components": [{"type": "SpriteRenderer", "Sprite": "UIAssets/BuffIcons/10021",
                                 "Size": [0.46, 0.46], "Shadows": 0}]},
                {"name": "IconBack", "layer": CHARACTER, "position": [0, 0.42, -0.47],
                 "components": [{"type": "SpriteRenderer", "Sprite": "UIAssets/BuffIcons/10021",
                                 "Size": [0.46, 0.46], "Shadows": 0}]},
                {"name": "Beacon", "position": [0, 1.0, 0], "rotation": [-90, 0, 0], "components": [particles({
                    "Duration": 1, "Looping": True, "Rate": 10, "MaxParticles": 24, "Lifetime": [0.8, 1.2],
                    "Speed": [0.6, 1.0], "Size": [0.12, 0.2], "ConeAngle": 8, "Radius": 0.2, "EndSize": 0.05,
                    "StartColor": "#7dff8a", "EndColor": "#2aff6a00", "WorldSpace": True})]}]},
            {"name": "GroupWeapon", "layer": CHARACTER, "active": False, "children": [
                {"name": "WeaponParent", "position": [0, 1.0, 0]}]},
            # Opened by an air drop, folded as the crate lands; it sways a little on the way down.
            {"name": "Parachute", "active": False, "components": [
                {"type": "ClipAnimation", "PlayAutomatically": True, "UnscaledTime": False,
                 "Clips": ["Animations/Props/ParachuteSway"]}],
             "children": [{"name": "Canopy", "components": [mesh("Models/Props/CrateParachute")]}]},
        ]})
    write("Props/Prop_Landmine", {
        "comment": "A landmine: an enemy's step, a shot or the end of the zone sets it off with the blast of its "
                   "weapon record. A flat hit box on the character layer for shots, a wider trigger for feet.",
        "name": "Prop_Landmine", "layer": CHARACTER,
        "components": [
            {"type": "RigidBody", "Kinematic": True, "UseGravity": False},
            {"type": "BoxCollider", "Centre": [0, 0.05, 0], "Size": [0.36, 0.1, 0.36]},
            {"type": "SphereCollider", "Centre": [0, 0.3, 0], "Radius": 0.6, "Trigger": True},
            {"type": "PropLandmine", "DespawnOnWaveClear": True, "WeaponId": 669}],
        "children": [
            {"name": "Mine", "layer": CHARACTER, "components": [mesh("Models/Props/Landmine")]},
            {"name": "Blink", "position": [0, 0.12, 0], "components": [particles({
                "Duration": 1, "Looping": True, "Rate": 1.5, "MaxParticles": 3, "Lifetime": [0.25, 0.25],
                "Speed": [0, 0], "Size": [0.14, 0.14], "EndSize": 0.2, "StartColor": "#ff3a2a",
                "EndColor": "#ff3a2a00"})]}]})
    write("Props/Prop_BlackHole", {
        "comment": "A black hole: pulls every enemy within 5 m toward it each second, harder the farther they "
                   "are; hurts only those within 1.5 m.",
        "name": "Prop_BlackHole", "layer": OBJECTS,
        "components": [{"type": "PropAdsorption", "Radius": 5, "DamageRadius": 1.5, "IsIgnoreDamage": False,
                        "DamageWithWeapon": True, "DamageFactor": 0.5, "BaseDamage": 10, "Force": 60, "IsIgnoreYForce": True, "AlignToGround": True},
                       {"type": "AudioSource", "Clip": "Audio/Props/BlackHole", "PlayOnEnable": True, "Loop": True,
                        "Spatial": True, "MinDistance": 4, "MaxDistance": 40}],
        "children": [
            {"name": "Hole", "components": [mesh("Models/Props/BlackHole", [GLOW], 0)]},
            {"name": "Swirl", "position": [0, 0.3, 0], "components": [particles({
                "Duration": 1, "Looping": True, "Rate": 30, "MaxParticles": 60, "Lifetime": [0.6, 1.0],
                "Speed": [-4, -3], "Size": [0.1, 0.2], "Radius": 2.5, "EndSize": 0.02,
                "StartColor": "#c08aff", "EndColor": "#3a0a6a00", "WorldSpace": True})]}]})
    write("Props/Prop_DamageArea", {
        "comment": "A damage area: every enemy inside its radius (scaled to it) takes a heavy hit each second.",
        "name": "Prop_DamageArea", "layer": OBJECTS,
        "components": [{"type": "PropDamageArea", "DamageRadius": 2.5, "DamageWithWeapon": True,
                        "DamageFactor": 0.6, "BaseDamage": 15, "ScaleByRadius": True,
                        "AlignToGround": True}],
        "children": [
            {"name": "Ring", "components": [mesh("Models/Props/DamageRing", [GLOW], 0)]},
            {"name": "Sparks", "components": [particles({
                "Duration": 1, "Looping": True, "Rate": 20, "MaxParticles": 40, "Lifetime": [0.3, 0.6],
                "Speed": [0.5, 1.5], "Size": [0.04, 0.08], "ConeAngle": 20, "Radius": 0.45, "EndSize": 0.01,
                "StartColor": "#ffb04a", "EndColor": "#ff4a1a00"})]}]})
    write("Props/Prop_Vortex", {
        "comment": "A vortex: for 3 s (times its owner's slave life) it pulls enemies within its radius and "
                   "hurts those near its eye five times a second.",
        "name": "Prop_Vortex", "layer": OBJECTS,
        "components": [{"type": "PropWormhole", "WormholeRadius": 4, "WormholeDamageRadius": 1.5,
                        "WormholeDamage": 12, "WormholeForce": 50, "IsIgnoreYForce": True}],
        "children": [
            {"name": "Funnel", "components": [mesh("Models/Props/Vortex", [GLOW], 0)]},
            {"name": "Spin", "position": [0, 0.4, 0], "components": [particles({
                "Duration": 1, "Looping": True, "Rate": 40, "MaxParticles": 80, "Lifetime": [0.4, 0.8],
                "Speed": [-2, -1], "Size": [0.03, 0.06], "Radius": 0.5, "EndSize": 0.01,
                "StartColor": "#9af6ff", "EndColor": "#2a8aff00"})]}]})
    write("Props/Prop_ShieldWall", {
        "comment": "A shield wall that stands in front of its owner, facing where its cover faces. Its hit box "
                   "belongs to the owner (a hit on the wall is a hit on the owner's body part).",
        "name": "Prop_ShieldWall",
        "components": [{"type": "PropResistantWall", "BodyPart": "HitBox"}],
        "children": [
            {"name": "Wall", "components": [mesh("Models/Props/ShieldWall")]},
            {"name": "HitBox", "layer": RESISTANT_WALL, "position": [0, 0.75, 1],
             "components": [{"type": "RigidBody", "Kinematic": True, "UseGravity": False},
                            {"type": "BoxCollider", "Size": [2.2, 1.5, 0.14]},
                            {"type": "BodyPart"}]}]})
    write("Props/Prop_DisguiseBox", {
        "comment": "A cardboard box over its owner, following it.",
        "name": "Prop_DisguiseBox", "layer": OBJECTS,
        "components": [{"type": "PropDisguiseBox"}],
        "children": [{"name": "Box", "components": [mesh("Models/Props/DisguiseBox")]}]})
    write("Props/Prop_BurningPool", {
        "comment": "The burning ground an incendiary round leaves: 3 s of heavy hits within 1 m, once a second.",
        "name": "Prop_BurningPool", "layer": OBJECTS,
        "components": [{"type": "PropLaya", "DamageRadius": 1, "DamageDuration": 3, "DamageFactor": 0.5}],
        "children": [
            {"name": "Pool", "components": [mesh("Models/Props/BurningPool", [LIT], 0)]},
            {"name": "Flames", "rotation": [-90, 0, 0], "components": [particles({
                "Duration": 1, "Looping": True, "Rate": 40, "MaxParticles": 90, "Lifetime": [0.3, 0.7],
                "Speed": [0.5, 1.5], "Size": [0.2, 0.4], "ConeAngle": 15, "Radius": 0.8, "EndSize": 0.1,
                "StartColor": "#ffc24a", "EndColor": "#ff300000", "WorldSpace": True})]}]})
    write("Props/Prop_ForceFieldEmitter", {
        "comment": "A boss's shield emitter: its dome (force-field layer) stops shots and keeps the boss "
                   "invincible; shots into the glowing core wear it down from 2000; broken, the boss shuts down.",
        "name": "Prop_ForceFieldEmitter",
        "components": [
            {"type": "ClipAnimation", "PlayAutomatically": False, "UnscaledTime": False,
             "Clips": ["Animations/Props/effects_403_100_01_Born", "Animations/Props/effects_403_100_01_Idle",
                       "Animations/Props/effects_403_100_01_Dead"]},
            {"type": "PropForceFieldEmitter", "Emitter": "Core", "EmitterHole": "Core",
             "EmitterShield": "Dome", "EmitterFX": "FX", "EmitterHP": "HP"}],
        "children": [
            {"name": "Base", "components": [mesh("Models/Props/ShieldEmitter")]},
            {"name": "Core", "layer": FORCE_FIELD, "position": [0, 0.56, 0],
             "components": [{"type": "SphereCollider", "Radius": 0.3}]},
            {"name": "Dome", "layer": FORCE_FIELD, "position": [0, 0.2, 0],
             "components": [{"type": "SphereCollider", "Radius": 1.5}],
             "children": [{"name": "Field", "layer": 0,
                           "components": [mesh("Models/Props/ShieldDome", ["Materials/Props/ShieldField"], 0)]}]},
            {"name": "FX", "active": False, "position": [0, 0.56, 0], "components": [particles({
                "Duration": 1, "Looping": True, "Rate": 12, "MaxParticles": 30, "Lifetime": [0.5, 0.9],
                "Speed": [0.3, 0.8], "Size": [0.06, 0.12], "Radius": 0.2, "EndSize": 0.02,
                "StartColor": "#8affb0", "EndColor": "#2aff6a00"})]},
            {"name": "HP", "position": [0, 0.02, 0], "scale": [1.2, 1, 1.2],
             "components": [mesh("Models/Props/DamageRing", ["Materials/Props/ShieldHealth"], 0)]}]})
    # A film of light, clear in the middle and bright at its edge, added over what it covers; its near side only.
    write("Materials/Props/ShieldField", {"Shader": "Overlay", "Blend": "Additive", "DepthWrite": False, "Cull": "Back",
                                          "Queue": 3100,
                                          "Properties": {"_Color": "#30e896", "_Glow": 1.3, "_RimPower": 2.4}})
    # The ring round the emitter's foot dissolves as the emitter's health goes.
    write("Materials/Props/ShieldHealth", {"Shader": "Lit", "Properties": {"_Color": "#7dff8a", "_Glow": 1,
                                                                           "_Dissolve": 0}})


# ---- Level objects -------------------------------------------------------------------------------------------------
def level_objects():
    write("Prefabs/Level/ExplosiveBarrel", {
        "comment": "An explosive drum: a shot or a blast arms it, and a moment later it bursts with the barrel "
                   "blast (weapon 667) for the striker's side, leaving a burning wreck. Tagged and on the "
                   "character layer, so that shots, the aim and other blasts find it. It is no part of the map's "
                   "static mesh, so it carves its footprint out of the navigation mesh itself: a zombie's path "
                   "round it, not into it.",
        "name": "ExplosiveBarrel", "tag": "ExplosiveBarrel", "layer": CHARACTER,
        "components": [
            {"type": "RigidBody", "Kinematic": True, "UseGravity": False},
            {"type": "CapsuleCollider", "Centre": [0, 0.45, 0], "Radius": 0.3, "Height": 0.9},
            {"type": "NavMeshObstacle", "Center": [0, 0.45, 0], "Radius": 0.3, "Height": 0.9,
             "CarveOnlyStationary": False},
            {"type": "ExplosiveBarrelScript", "explosionPrefab": "Prefabs/Level/BarrelBlast",
             "destroyedBarrelPrefab": "Prefabs/Level/BarrelWreck"},
            # Handed to the battle view's distance culling while the camera-cull switch is on.
            {"type": "CameraCulling", "IsCullDistance": True}],
        "children": [{"name": "Drum", "layer": CHARACTER, "components": [mesh("Models/Props/ExplosiveBarrel")]}]})
    write("Prefabs/Level/BarrelWreck", {
        "comment": "The torn shell a burst drum leaves, burning for its 3 s; the fuel catches a moment after the "
                   "burst's fireball.",
        "name": "BarrelWreck",
        "components": [mesh("Models/Props/BarrelWreck"), {"type": "DelayActive", "Gos": ["Fire"], "Delays": [0.25]}],
        "children": [{"name": "Fire", "position": [0, 0.3, 0], "rotation": [-90, 0, 0], "components": [particles({
            "Duration": 1, "Looping": True, "Rate": 30, "MaxParticles": 60, "Lifetime": [0.3, 0.7],
            "Speed": [0.8, 2], "Size": [0.25, 0.5], "ConeAngle": 15, "Radius": 0.25, "EndSize": 0.1,
            "StartColor": "#ffc24a", "EndColor": "#ff300000", "WorldSpace": True})]}]})
    blast = json.load(open(os.path.join(ASSETS, "Effects/Weapons/GrenadeExplosion.json")))
    blast["comment"] = "A drum bursting: the grenade's fire and smoke, bigger, with the barrel's own boom."
    blast["name"] = "BarrelBlast"
    blast["scale"] = [1.6, 1.6, 1.6]
    for c in blast["components"]:
        if c["type"] == "AudioSource":
            c["Clip"] = "Audio/Props/BarrelBlast"
    write("Prefabs/Level/BarrelBlast", blast)
    write("Prefabs/Level/KillVolume", {
        "comment": "A kill volume under a drop: any character that falls into it dies at once.",
        "name": "KillVolume", "tag": "DeadZone",
        "components": [{"type": "BoxCollider", "Size": [10, 1, 10], "Trigger": True}, {"type": "Shrink"}]})
    write("Prefabs/Level/Water", {
        "comment": "A pool of water 6 m square and 1 m deep: wading enemies splash and leave ripples.",
        "name": "Water", "scale": [6, 1, 6],
        "components": [{"type": "BoxCollider", "Trigger": True}, {"type": "WaterHandler"}],
        "children": [{"name": "Surface", "components": [mesh("Models/Props/Water", ["Materials/Props/Water"], 0)]}]})
    write("Materials/Props/Water", {"Shader": "Lit", "Blend": "Alpha", "DepthWrite": False, "Queue": 3000,
                                    "Properties": {"_Color": "#5a9ac0c0"}})
    write("Prefabs/Level/Floor", {
        "comment": "An upper floor whose crates show only while the player stands on it (and for good once the "
                   "zone is cleared).",
        "name": "Floor",
        "components": [{"type": "BoxCollider", "Centre": [0, 1.5, 0], "Size": [4, 3, 4], "Trigger": True},
                       {"type": "Floor"}],
        "children": [
            {"name": "Plate", "components": [mesh("Models/Props/FloorPlate")]},
            {"name": "Crates", "position": [1, 0.1, 1], "components": [mesh("Models/Street/Crate")]}]})
    write("Prefabs/Level/Elevator", {
        "comment": "A freight elevator: walking in from outside the doors close and open again; arriving inside "
                   "they open.",
        "name": "Elevator",
        "components": [{"type": "ClipAnimation", "PlayAutomatically": False, "UnscaledTime": False,
                        "Clips": ["Animations/Props/Elevator_Doors_Open", "Animations/Props/Elevator_Doors_Close"]},
                       {"type": "ElevatorController", "ElevatorAnimation": "."}],
        "children": [
            {"name": "Cab", "components": [mesh("Models/Props/ElevatorCab")]},
            {"name": "LeafL", "position": [-0.73, 0, 1.5], "components": [mesh("Models/Props/ElevatorLeaf")]},
            {"name": "LeafR", "position": [0.73, 0, 1.5], "components": [mesh("Models/Props/ElevatorLeaf")]},
            {"name": "Inside", "position": [0, 1, 0],
             "components": [{"type": "BoxCollider", "Size": [2.6, 2, 2.6], "Trigger": True},
                            {"type": "ElevatorInTrigger", "Controller": "."}]},
            {"name": "Outside", "position": [0, 1, 3],
             "components": [{"type": "BoxCollider", "Size": [4, 2, 3], "Trigger": True},
                            {"type": "ElevatorOutTrigger", "Controller": "."}]}]})
    write("Prefabs/Level/Door", {
        "comment": "A level door (an area unit): a roller shutter that rolls up when its unit is opened.",
        "name": "Door",
        "components": [{"type": "ClipAnimation", "PlayAutomatically": False, "UnscaledTime": False,
                        "Clips": ["Animations/Props/OpenDoor"]},
                       {"type": "Door", "animatioin": "."}],
        "children": [
            {"name": "Frame", "components": [mesh("Models/Props/LevelDoor")]},
            {"name": "Shutter", "components": [mesh("Models/Props/LevelShutter"),
                                               {"type": "BoxCollider", "Centre": [0, 1.5, 0],
                                                "Size": [4, 3, 0.2]}]}]})
    write("Prefabs/Level/Trigger", {
        "comment": "A one-shot trigger (an area unit): the player's first touch removes it.",
        "name": "Trigger",
        "components": [{"type": "BoxCollider", "Centre": [0, 1, 0], "Size": [4, 2, 1], "Trigger": True},
                       {"type": "Trigger"}]})
    write("Prefabs/Level/CameraSwitcher", {
        "comment": "A camera turn volume: the player entering it turns the battle camera to the volume's yaw.",
        "name": "CameraSwitcher",
        "components": [{"type": "BoxCollider", "Centre": [0, 1, 0], "Size": [3, 2, 3], "Trigger": True},
                       {"type": "CameraSwitcher"}]})
    write("Prefabs/Level/TurretBullet", {
        "comment": "A physical turret round, gone after 1 s.",
        "name": "TurretBullet", "layer": 17,
        "components": [{"type": "RigidBody", "Mass": 0.05, "UseGravity": False},
                       {"type": "SphereCollider", "Radius": 0.05, "Trigger": True},
                       mesh("Models/Props/TurretBullet", [GLOW], 0)]})
    write("Prefabs/Level/TurretCar", {
        "comment": "A pickup with a turret: it turns to its target and fires three rounds every 2 s; ten hits "
                   "wreck it, leaving it smoking. Its body is no part of the map's static mesh, so it carves its "
                   "footprint out of the navigation mesh itself: a zombie's path round it, not into it.",
        "name": "TurretCar", "layer": CHARACTER,
        "components": [
            {"type": "RigidBody", "Kinematic": True, "UseGravity": False},
            {"type": "BoxCollider", "Centre": [0, 0.9, 0], "Size": [1.9, 1.8, 4.4]},
            {"type": "NavMeshObstacle", "Shape": 1, "Center": [0, 0.9, 0], "Size": [1.9, 1.8, 4.4],
             "CarveOnlyStationary": False},
            {"type": "VideoPropCarHandler", "DestroyOnDead": False, "FireEffectScript": "Turret/Flash",
             "RotateToTargetScript": ".", "FireBulletScript": ".", "DeadEffects": ["Smoke"]},
            {"type": "RotateToTarget", "FireBase": "Turret", "Target": "AimTarget"},
            {"type": "FireBullet", "Interval": 2, "BulletPrefab": "Prefabs/Level/TurretBullet", "Force": 40,
             "SpawnPoints": ["Turret/Muzzle0", "Turret/Muzzle1", "Turret/Muzzle2"]}],
        "children": [
            {"name": "Body", "layer": CHARACTER, "components": [mesh("Models/Props/TurretCar")]},
            {"name": "Turret", "position": [0, 1.55, -1.1], "components": [mesh("Models/Props/Turret")],
             "children": [
                 {"name": "Muzzle0", "position": [0.12, 0, 1.35]}, {"name": "Muzzle1", "position": [-0.12, 0, 1.35]},
                 {"name": "Muzzle2", "position": [0, 0.1, 1.35]},
                 # One flash a volley: replayed on the turret's own 2 s clock of game time.
                 {"name": "Flash", "position": [0, 0, 1.4], "components": [particles({
                     "Duration": 0.2, "Looping": False, "Rate": 0, "Bursts": [{"Time": 0, "Count": 3}],
                     "MaxParticles": 6, "Lifetime": [0.06, 0.1], "Speed": [0, 0.2], "Size": [0.3, 0.4],
                     "EndSize": 0.1, "StartColor": "#fff2c0", "EndColor": "#ffb04a00"}),
                     {"type": "FireEffect", "Interval": 2, "Particle": ["Turret/Flash"]}]}]},
            {"name": "AimTarget", "position": [0, 1.5, 20]},
            {"name": "Smoke", "active": False, "position": [0, 1.6, 0.9], "rotation": [-90, 0, 0],
             "components": [particles({
                 "Duration": 1, "Looping": True, "Rate": 12, "MaxParticles": 40, "Lifetime": [1.5, 2.5],
                 "Speed": [0.6, 1.2], "Size": [0.4, 0.7], "ConeAngle": 10, "Radius": 0.3, "EndSize": 1.4,
                 "StartColor": "#3a3a3acc", "EndColor": "#20202000", "WorldSpace": True}, "Effects/Materials/Puff")]}]})


# ---- Sounds --------------------------------------------------------------------------------------------------------
def sounds():
    # A fuel drum bursting: a deep thump, a ragged roar of burning fuel and a metal clang.
    write("Audio/Props/BarrelBlast", {
        "length": 2.0, "volume": 0.95, "seed": 667, "reverb": {"decay": 1.4, "damp": 0.5, "mix": 0.25},
        "layers": [
            {"wave": "sine", "freq": [[0, 90], [0.4, 38]], "env": {"attack": 0.002, "decay": 0.5, "sustain": 0},
             "gain": 1.0, "drive": 2},
            {"wave": "brown", "env": {"attack": 0.005, "decay": 1.4, "sustain": 0},
             "filters": [{"type": "lowpass", "cutoff": [[0, 2400], [1.2, 300]], "q": 0.7}], "gain": 0.9},
            {"wave": "square", "freq": 410, "partials": [[1, 1], [2.7, 0.5], [5.1, 0.3]],
             "env": {"attack": 0.001, "decay": 0.25, "sustain": 0}, "gain": 0.15, "start": 0.02}]})
    # A black hole's low, wavering hum; loops.
    write("Audio/Props/BlackHole", {
        "length": 2.0, "loop": True, "volume": 0.5,
        "layers": [
            {"wave": "saw", "freq": 55, "vibrato": {"rate": 1.5, "depth": 20},
             "filters": [{"type": "lowpass", "cutoff": 400, "q": 2}], "gain": 0.6},
            {"wave": "sine", "freq": 110, "vibrato": {"rate": 0.5, "depth": 12}, "gain": 0.4}]})
    # A supply crate thudding down: a wooden knock and a short rattle.
    write("Audio/Pickups/CrateLand", {
        "length": 0.6, "volume": 0.7, "seed": 7,
        "layers": [
            {"wave": "sine", "freq": [[0, 180], [0.15, 90]], "env": {"attack": 0.002, "decay": 0.18, "sustain": 0},
             "gain": 0.9},
            {"wave": "pink", "env": {"attack": 0.001, "decay": 0.12, "sustain": 0},
             "filters": [{"type": "bandpass", "cutoff": 900, "q": 1.5}], "gain": 0.5}]})


if __name__ == "__main__":
    models()
    effects()
    props()
    level_objects()
    sounds()
