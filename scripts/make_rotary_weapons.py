#!/usr/bin/env python3
"""Writes the rotary guns: the Thresher, a six-barrel minigun fed from a drum; the Overdrive, the heavier super-fire
cannon with four barrels turning inside an armoured, glowing shroud and an energy cell for a magazine; and the
Firestorm, the air-drop crate's temporary minigun, the Thresher's build in fire colours.

For each: its skeleton, first-person model, third-person model, the animator controller with its clips, the
first-person template on the automatic gun's view, the item template, its sounds and its muzzle flash. The hands,
sights, common clips, the magazine reload and the view's layout are those of the other player weapons
(make_weapon_views.py); what is new is the barrel cluster that turns on its own bone.

The barrels turn by one barrel spacing per shot, so a shot that restarts the fire clip finds them where the last
one left them; when the shots stop, "Spin Down" lets them coast to a stop after whole turns."""
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_weapon_views as views  # noqa: E402
from make_weapon_views import ball, box, disc, r3, rod, side_profile  # noqa: E402

# The Overdrive's coils, vents and cell window are unshaded: full colour reads as lit, where the glow material
# would wash these small faces out to white.
views.BASE_PALETTE.update({
    "gunmetal": "#2f3338", "gunmetalLight": "#4a5058", "hazard": "#d9822b", "hazardDark": "#9c5a1c",
    "drum": "#4f5a37", "drumDark": "#363e25", "coil": "#ff7a1a", "cell": "#2ec4ff", "cellDark": "#1a8ab8",
    "rubber": "#1d1f22",
})


def turned(name, at, profile, color, axis="z", sides=10, **extra):
    """A turned part on an axis through `at`: `profile` is (radius, distance along the axis) pairs."""
    rot = {"z": [90, 0, 0], "x": [0, 0, -90], "y": [0, 0, 0]}[axis]
    part = {"name": name, "shape": "lathe", "profile": [r3(p) for p in profile], "sides": sides,
            "position": r3(at), "rotation": rot, "color": color}
    part.update(extra)
    return part


def ring_of(count, radius, centre, make):
    """`make(i, point)` for `count` points on a circle round the Z axis through `centre`, the first on top."""
    out = []
    for i in range(count):
        a = math.radians(90 + 360.0 * i / count)
        out += make(i, [centre[0] + math.cos(a) * radius, centre[1] + math.sin(a) * radius, centre[2]])
    return out


# ---- The Thresher ---------------------------------------------------------------------------------------------------
def thresher():
    cy = 0.03  # The barrel cluster turns about a line along +Z at this height.
    front = 0.68
    drum = [-0.045, -0.05, 0.13]  # Middle of the drum, which hangs on the left under the receiver.
    dx, dy, dz = drum
    g = {
        "receiver": [
            box("motor housing", [0.074, 0.076, 0.2], [0, cy, 0.06], "gunmetalLight", None, 0.012),
            box("housing band", [0.076, 0.078, 0.016], [0, cy, 0.12], "hazard"),
            box("back plate", [0.064, 0.066, 0.07], [0, cy + 0.004, -0.07], "bodyDark"),
            box("battery", [0.05, 0.03, 0.06], [0, cy - 0.036, -0.07], "hazard"),
            rod("motor", [-0.042, cy + 0.026, -0.01], [-0.042, cy + 0.026, 0.125], 0.018, "metal", 5),
            box("ejection chute", [0.012, 0.026, 0.05], [0.037, cy - 0.004, 0.08], "bore"),
            box("rail", [0.026, 0.008, 0.16], [0, cy + 0.042, 0.04], "metalDark"),
            box("grip", [0.034, 0.1, 0.042], [0, -0.06, -0.015], "rubber", [14, 0, 0]),
            box("trigger guard", [0.008, 0.006, 0.06], [0, -0.045, 0.035], "bodyDark"),
            turned("rotor housing", [0, cy, 0.155], [[0, 0], [0.042, 0], [0.042, 0.066], [0, 0.066]], "metalDark",
                   "z", 10),
            box("fore-end", [0.06, 0.03, 0.12], [0, cy - 0.05, 0.27], "polymer"),
            box("fore-end rib", [0.062, 0.006, 0.1], [0, cy - 0.06, 0.27], "bodyDark"),
        ],
        "barrels": ring_of(6, 0.024, [0, cy, 0], lambda i, p: [
            rod("barrel", [p[0], p[1], 0.2], [p[0], p[1], front], 0.0075, "metalDark", 5),
            disc("bore", [p[0], p[1], front + 0.0005], 0.0045, "bore", 5)]) + [
            rod("spindle", [0, cy, 0.2], [0, cy, front - 0.01], 0.009, "metal", 4),
            # Hexagonal clamps, a flat across each pair of barrels.
            turned("barrel clamp", [0, cy, 0.39], [[0, 0], [0.036, 0], [0.036, 0.018], [0, 0.018]], "body", "z", 6),
            turned("muzzle clamp", [0, cy, 0.63], [[0, 0], [0.037, 0], [0.037, 0.024], [0, 0.024]], "body", "z", 6),
            box("clamp mark", [0.008, 0.006, 0.026], [0, cy + 0.036, 0.642], "hazard"),
        ],
        "drum": [
            turned("drum", [dx - 0.03, dy, dz],
                   [[0, 0], [0.058, 0], [0.064, 0.008], [0.064, 0.052], [0.058, 0.06], [0, 0.06]], "drum", "x", 10),
            box("drum strap", [0.066, 0.01, 0.03], [dx, dy - 0.062, dz], "drumDark"),
            box("feed chute", [0.03, 0.03, 0.05], [dx, dy + 0.07, dz], "drumDark"),
        ],
        "charger": [box("crank", [0.012, 0.016, 0.05], [0.046, cy - 0.012, 0.0], "metal"),
                    box("crank knob", [0.016, 0.016, 0.016], [0.054, cy - 0.012, -0.024], "rubber")],
        "trigger": [box("trigger", [0.006, 0.02, 0.008], [0, -0.028, 0.035], "metal", [20, 0, 0])],
    }
    return {
        "name": "Thresher", "view": "AutomaticGunScriptKVDX", "hip": [0.074, -0.15, 0.5], "hipRot": [-4, -9, -3],
        "sight": cy + 0.063, "aimZ": 0.3, "support": [0.0, cy - 0.069, 0.28], "rake": 14,
        "bones": {"Barrels": [0, cy, 0.2], "Magazine": drum, "Charger": [0.046, cy - 0.012, 0.0],
                  "Trigger": [0, -0.028, 0.035]},
        "groups": g,
        "parts": {"Weapon": ["receiver"], "Barrels": ["barrels"], "Magazine": ["drum"], "Charger": ["charger"],
                  "Trigger": ["trigger"]},
        "pieces": {
            "IronSights": ("Weapon", [box("rear sight", [0.028, 0.016, 0.014], [0, cy + 0.054, -0.02], "bodyDark"),
                                      box("front sight post", [0.008, 0.024, 0.01], [0, cy + 0.05, 0.21],
                                          "bodyDark"),
                                      ball("front dot", [0, cy + 0.063, 0.21], 0.0025, "sight", shade=False, rings=2,
                                           sides=4)]),
            "Scope1": ("Weapon", views.red_dot([0, cy + 0.046, 0.08])),
            "BulletInMag": ("Magazine", [rod("belt round", [dx - 0.013, dy + 0.086, dz - 0.014 + 0.014 * i],
                                             [dx + 0.013, dy + 0.086, dz - 0.014 + 0.014 * i], 0.0045, "brass", 4)
                                         for i in range(2)]),
            "DefaultClip": ("Magazine", [turned("drum cover", [dx - 0.036, dy, dz],
                                                [[0, 0], [0.05, 0], [0.05, 0.006], [0, 0.006]], "drumDark", "x", 8),
                                         box("drum stencil", [0.004, 0.012, 0.06], [dx - 0.0375, dy + 0.02, dz],
                                             "sand")]),
            "TwoStarWidget": ("Weapon", [box("heat shield", [0.05, 0.008, 0.2], [0, cy + 0.042, 0.34], "metal"),
                                         box("heat shield vents", [0.052, 0.004, 0.16], [0, cy + 0.047, 0.34],
                                             "bodyDark")]),
            "FiveStarClip": ("Magazine", [turned("gold drum cover", [dx - 0.038, dy, dz],
                                                 [[0, 0], [0.058, 0], [0.058, 0.008], [0, 0.008]], "gold", "x", 8,
                                                 material="Trim")]),
        },
        "muzzle": [0.0, cy, front + 0.005], "port": [0.044, cy - 0.004, 0.08], "flash": 0.14,
        "kick": 0.01, "climb": 1.6, "cycle": {}, "fireLength": 0.2,
        "reload": "magazine", "mag": "Magazine", "charge": ("Charger", "z", -0.05),
        "scopes": {1: cy + 0.076}, "scopeEye": {1: 0.049},
        "rate": 15.0, "barrels": 6, "flashPetals": 6,
    }


# ---- The Firestorm: the air-drop crate's minigun -------------------------------------------------------------------
def firestorm():
    """The Thresher's build in fire colours, so that the crate's gun reads at a glance as not the shop's."""
    w = thresher()
    w["name"] = "Firestorm"
    w["palette"] = {"gunmetalLight": "#8a2a16", "hazard": "#ffb020", "drum": "#b8401c", "drumDark": "#6e2410",
                    "body": "#4a1e14", "polymer": "#3a1a12"}
    return w


# ---- The Overdrive --------------------------------------------------------------------------------------------------
def overdrive():
    cy = 0.034
    front = 0.66
    cell = [0.0, -0.055, 0.115]  # Middle of the energy cell that hangs under the breech as its magazine.
    mx, my, mz = cell
    # The shroud's side view: a low brow over the breech that rises to a heavy snout, and a chin under it.
    shroud = [[0.08, cy - 0.05], [0.08, cy + 0.05], [0.16, cy + 0.062], [0.5, cy + 0.062], [0.56, cy + 0.05],
              [0.6, cy + 0.05], [0.6, cy - 0.05], [0.5, cy - 0.062], [0.16, cy - 0.062]]
    g = {
        "receiver": [
            box("breech", [0.084, 0.084, 0.22], [0, cy, 0.0], "gunmetal", None, 0.014),
            box("breech band", [0.086, 0.086, 0.03], [0, cy, 0.06], "hazard"),
            box("back cap", [0.07, 0.07, 0.03], [0, cy, -0.12], "bodyDark"),
            turned("rotor", [0, cy, 0.1], [[0, 0], [0.04, 0], [0.04, 0.08], [0, 0.08]], "metalDark", "z", 6),
            side_profile("shroud left", shroud, 0.014, -0.044, "gunmetalLight"),
            side_profile("shroud right", shroud, 0.014, 0.044, "gunmetalLight"),
            box("shroud top", [0.076, 0.01, 0.18], [0, cy + 0.057, 0.51], "gunmetal"),
            box("shroud chin", [0.076, 0.012, 0.44], [0, cy - 0.056, 0.38], "gunmetal"),
            box("hand rail", [0.06, 0.012, 0.14], [0, cy - 0.068, 0.31], "rubber"),
            # A hexagonal flared mouth round the barrels; its inside is never seen from behind.
            turned("muzzle ring", [0, cy, front - 0.06], [[0.042, 0], [0.058, 0.0], [0.064, 0.04], [0.048, 0.06]],
                   "bodyDark", "z", 6),
            box("grip", [0.036, 0.1, 0.044], [0, -0.065, -0.015], "rubber", [14, 0, 0]),
            box("trigger guard", [0.008, 0.006, 0.05], [0, -0.05, 0.03], "bodyDark"),
            box("rail", [0.026, 0.008, 0.14], [0, cy + 0.046, -0.01], "metalDark"),
            box("exhaust", [0.03, 0.03, 0.05], [0.05, cy + 0.01, -0.02], "bodyDark"),
        ] + [box("cooling fin", [0.07, 0.012, 0.01], [0, cy + 0.064, 0.22 + 0.07 * i], "bodyDark")
             for i in range(3)] + [
            box("vent glow", [0.002, 0.014, 0.26], [s * 0.0515, cy, 0.34], "coil", shade=False)
            for s in (-1, 1)],
        "barrels": ring_of(4, 0.025, [0, cy, 0], lambda i, p: [
            rod("barrel", [p[0], p[1], 0.17], [p[0], p[1], front - 0.005], 0.011, "metalDark", 5),
            disc("bore", [p[0], p[1], front - 0.0045], 0.007, "bore", 5)]) + [
            # Glowing coils round the cluster: a ridge each, whose inside the barrels hide.
            turned("energy coil", [0, cy, 0.24 + 0.06 * i], [[0.034, 0], [0.042, 0.008], [0.034, 0.016]], "coil",
                   "z", 6, shade=False) for i in range(3)],
        "cell": [
            box("cell", [0.046, 0.1, 0.1], [mx, my, mz], "gunmetal", None, 0.008),
            box("cell window", [0.004, 0.06, 0.07], [mx - 0.0235, my + 0.008, mz], "cell", shade=False),
            box("cell cap", [0.05, 0.016, 0.104], [mx, my - 0.052, mz], "hazardDark"),
        ],
        "charger": [box("charging lever", [0.012, 0.02, 0.06], [0.05, cy - 0.03, 0.06], "hazard")],
        "trigger": [box("trigger", [0.006, 0.02, 0.008], [0, -0.03, 0.035], "metal", [20, 0, 0])],
    }
    return {
        "name": "Overdrive", "view": "AutomaticGunScriptKVDX", "hip": [0.078, -0.155, 0.5], "hipRot": [-3, -9, -3],
        "sight": cy + 0.083, "aimZ": 0.3, "support": [0.0, cy - 0.078, 0.31], "rake": 14,
        "bones": {"Barrels": [0, cy, 0.2], "Magazine": cell, "Charger": [0.05, cy - 0.03, 0.06],
                  "Trigger": [0, -0.03, 0.035]},
        "groups": g,
        "parts": {"Weapon": ["receiver"], "Barrels": ["barrels"], "Magazine": ["cell"], "Charger": ["charger"],
                  "Trigger": ["trigger"]},
        "pieces": {
            "IronSights": ("Weapon", [box("rear sight", [0.03, 0.022, 0.016], [0, cy + 0.061, -0.04], "bodyDark"),
                                      box("front sight", [0.01, 0.02, 0.012], [0, cy + 0.072, 0.5], "bodyDark"),
                                      ball("front dot", [0, cy + 0.083, 0.5], 0.003, "coil", shade=False, rings=2,
                                           sides=4)]),
            "Scope1": ("Weapon", views.red_dot([0, cy + 0.05, -0.01], "gunmetal")),
            "BulletInMag": ("Magazine", [box("charge bar", [0.006, 0.04, 0.05], [mx - 0.025, my + 0.008, mz],
                                             "cellDark", shade=False)]),
            "DefaultClip": ("Magazine", [box("cell band", [0.05, 0.012, 0.104], [mx, my - 0.032, mz], "hazard")]),
            "TwoStarWidget": ("Weapon", [box("lamp", [0.026, 0.03, 0.06], [0.064, cy + 0.01, 0.3], "polymer"),
                                         disc("lamp lens", [0.064, cy + 0.01, 0.3305], 0.011, "glass", 8,
                                              material="Glow")]),
            "FiveStarClip": ("Magazine", [box("gold cell band", [0.052, 0.016, 0.106], [mx, my - 0.032, mz], "gold",
                                              material="Trim")]),
        },
        "muzzle": [0.0, cy, front + 0.005], "port": [0.066, cy + 0.01, -0.02], "flash": 0.2,
        "kick": 0.014, "climb": 2.2, "cycle": {}, "fireLength": 0.2,
        "reload": "magazine", "mag": "Magazine", "charge": ("Charger", "z", -0.05),
        "scopes": {1: cy + 0.08}, "scopeEye": {1: -0.041},
        "rate": 12.0, "barrels": 4, "flashPetals": 8,
    }


# ---- Clips ----------------------------------------------------------------------------------------------------------
def barrel_key(t, angle, ease=None):
    key = {"t": round(t, 4), "rot": [0, 0, round(angle, 3)]}
    if ease:
        key["ease"] = ease
    return key


def rotary_fire(w, c, at, scale):
    """One shot: a short buzz of kick, the flash, and the cluster turned on by one barrel spacing per interval,
    over a clip of a whole number of intervals."""
    interval = 1.0 / w["rate"]
    spacing = 360.0 / w["barrels"]
    length = 3 * interval
    k = w["kick"] * scale
    climb = w["climb"] * scale
    weapon = [c.weapon(0, at=at) if at else c.weapon(0),
              c.weapon(0.016, (0.0015, k * 0.3, -k), (-climb, 0.3, 0.8 * scale), at=at, ease="out"),
              c.weapon(interval * 0.9, (0, k * 0.1, -k * 0.3), (-climb * 0.35, 0, 0), at=at, ease="inOut"),
              c.weapon(length, at=at, ease="inOut")]
    barrels = [barrel_key(t * interval, spacing * t) for t in range(4)]
    trigger = [c.part("Trigger", 0, rot=(-18, 0, 0)), c.part("Trigger", length, rot=(-18, 0, 0))]
    return views.clip(length, {"Weapon": weapon, "Barrels": barrels, "Flash": views.Clips.flash(0.0),
                               "Trigger": trigger})


def whole_turns(degrees):
    """The nearest whole number of turns (at least one): the states that follow blend from the bind pose, and a
    blend between two angles a barrel spacing apart would still sweep the cluster round."""
    return 360.0 * max(1, round(degrees / 360.0))


def spin_down(w, c):
    """The cluster coasting from firing speed to rest over whole turns, the weapon settling as the motor winds
    down."""
    spacing = 360.0 / w["barrels"]
    speed = spacing * w["rate"]  # degrees a second while firing
    turns = whole_turns(6 * spacing)
    coast = 2 * turns / speed  # uniform deceleration from `speed` to rest
    keys = [barrel_key(coast * i / 10, speed * (coast * i / 10) - speed * (coast * i / 10) ** 2 / (2 * coast))
            for i in range(11)]
    length = coast + 0.1
    weapon = [c.weapon(0), c.weapon(coast * 0.5, (0, -0.002, 0.001), (0.4, 0, -0.6), ease="inOut"),
              c.weapon(length, ease="inOut")]
    return views.clip(length, {"Barrels": keys, "Weapon": weapon})


def draw_rev(w, clip_data):
    """The draw gives the cluster a turn by hand: it whirls round and stops by the time the gun is raised."""
    spacing = 360.0 / w["barrels"]
    length = clip_data["length"]
    total = whole_turns(6 * spacing)
    clip_data["bones"]["Barrels"] = [barrel_key(0, 0), barrel_key(length * 0.35, total / 3, "in"),
                                     barrel_key(length, total, "out")]


def write_clips(w):
    name = w["name"]
    base = "Animations/Weapons/%s/" % name
    views.write(base + "Skeleton", views.skeleton(w))
    c = views.Clips(w)
    clips = views.common_clips(w, c)
    clips.update(views.reload_clips(w, c))
    clips["Fire"] = rotary_fire(w, c, None, 1.0)
    clips["Aim Fire"] = rotary_fire(w, c, c.aim, 0.6)
    for n, height in w["scopes"].items():
        clips["Aim Fire Scope %d" % n] = rotary_fire(w, c, [0, -height, w["aimZ"] - 0.04], 0.5)
    clips["Spin Down"] = spin_down(w, c)
    draw_rev(w, clips["Draw"])
    for clip_name, data in clips.items():
        views.write(base + clip_name.replace(" ", ""), data)
    return {k.replace(" ", "") for k in clips}


def rotary_controller(w, names):
    """The automatic gun's controller with the shots leading into "Spin Down" instead of straight to rest. The motor's
    sounds are the view's, at the start and the end of each burst, not the states': a shot restarts its state."""
    control = views.controller(w, names)
    base = "Animations/Weapons/%s/" % w["name"]
    states = control["layers"][0]["states"]
    for s in states:
        if s["name"] == "Fire" or s["name"].startswith("Aim Fire"):
            s["transitions"] = [{"to": "Spin Down", "exitTime": 1.0, "duration": 0.0}]
    states.append({"name": "Spin Down", "clip": base + "SpinDown", "transitions": [
        {"to": "Aim", "when": ["Aim"], "duration": 0.12},
        {"to": "Holster", "when": ["Holster"], "duration": 0.1},
        {"to": "Idle", "exitTime": 0.97, "duration": 0.05}]})
    control["comment"] = ("The first-person %s: drawn with a whirl of the barrels, idle, walking, running, aimed, "
                          "fired with the barrels turning, spun down, reloaded, inspected, holstered and throwing. "
                          "Reload states leave by themselves, which completes the load." % w["name"])
    return control


# ---- Sounds ---------------------------------------------------------------------------------------------------------
def sound(w, name):
    return "Audio/Weapons/%s/%s" % (w["name"], name)


def whine(start, f0, f1, length, gain, shape="saw", attack=0.05, release=0.1, cutoff=2400):
    """The motor's tone gliding from f0 to f1 over `length` seconds."""
    return {"wave": shape, "freq": [[0, f0], [length, f1]], "gain": gain, "start": round(start, 3),
            "env": {"attack": attack, "decay": length, "sustain": 0.7, "hold": max(0.0, length - attack),
                    "release": release},
            "filters": [{"type": "lowpass", "cutoff": cutoff, "q": 0.8}]}


def write_sounds(w):
    seed = sum(map(ord, w["name"]))
    heavy = w["name"] == "Overdrive"
    pitch = 0.8 if heavy else 1.0
    # One shot of the burst: the next shot restarts the source, so the crack and the body must fit one interval
    # and the boom under them carries the burst's roar.
    interval = 1.0 / w["rate"]
    views.write(sound(w, "Shoot"), {
        "seed": seed, "limit": 8, "volume": 0.9, "reverb": {"decay": 0.5, "damp": 0.55, "mix": 0.16},
        "layers": [
            {"wave": "white", "gain": 1.3, "drive": 4, "wet": 0.3,
             "env": {"attack": 0.0003, "decay": 0.008, "release": 0.004},
             "filters": [{"type": "highpass", "cutoff": 1900 * pitch}]},
            {"wave": "pink", "gain": 2.2, "drive": 3, "env": {"attack": 0.0005, "decay": interval * 0.5,
                                                              "release": interval * 0.3},
             "filters": [{"type": "lowpass", "cutoff": [[0, 5200 * pitch], [interval, 700]], "q": 0.9}]},
            views.thunk(0.0, 170 * pitch, 55 * pitch, 1.1 if heavy else 0.9, interval * 0.9),
            whine(0.0, 420 * pitch, 420 * pitch, interval, 0.16, attack=0.004, release=0.01),
            {"wave": "brown", "gain": 0.6, "start": 0.004, "env": {"attack": 0.006, "decay": 0.25, "release": 0.08},
             "filters": [{"type": "lowpass", "cutoff": [[0, 1400], [0.3, 220]]}]}]})
    spin = [whine(0.0, 90 * pitch, 420 * pitch, 0.45, 0.35, attack=0.06, release=0.12),
            whine(0.0, 180 * pitch, 840 * pitch, 0.45, 0.12, "square", 0.08, 0.1, 3200),
            {"wave": "pink", "gain": 0.5, "env": {"attack": 0.1, "decay": 0.3, "sustain": 0.5, "hold": 0.15,
                                                  "release": 0.15},
             "filters": [{"type": "bandpass", "cutoff": [[0, 600], [0.45, 2400]], "q": 1.4}]},
            views.click(0.02, 2600, 1.2, 2.0)]
    if heavy:
        spin.append(whine(0.05, 60, 210, 0.4, 0.3, "sine", 0.08, 0.12))
    views.write(sound(w, "SpinUp"), {"seed": seed + 1, "limit": 2, "volume": 0.4,
                                     "reverb": {"decay": 0.3, "damp": 0.6, "mix": 0.08}, "layers": spin})
    down = [whine(0.0, 420 * pitch, 70 * pitch, 0.85, 0.32, attack=0.005, release=0.2),
            whine(0.0, 840 * pitch, 140 * pitch, 0.85, 0.1, "square", 0.005, 0.15, 2600),
            {"wave": "pink", "gain": 0.45, "env": {"attack": 0.005, "decay": 0.6, "release": 0.2},
             "filters": [{"type": "bandpass", "cutoff": [[0, 2200], [0.8, 400]], "q": 1.4}]},
            views.click(0.8, 1800, 0.8, 2.0), views.thunk(0.8, 140, 80, 0.25)]
    if heavy:
        down.append({"wave": "sine", "freq": [[0, 1800], [0.5, 900]], "gain": 0.08, "start": 0.05,
                     "env": {"attack": 0.01, "decay": 0.5, "release": 0.2}})
    views.write(sound(w, "SpinDown"), {"seed": seed + 2, "limit": 2, "volume": 0.4,
                                       "reverb": {"decay": 0.35, "damp": 0.6, "mix": 0.1}, "layers": down})
    views.write(sound(w, "ReloadAmmoLeft"), views.magazine_reload(seed + 3, False, 0, "belt"))
    views.write(sound(w, "ReloadOutOfAmmo"), views.magazine_reload(seed + 4, True, 1.5, "belt"))


# ---- Effects, templates ---------------------------------------------------------------------------------------------
def write_flash(w):
    """The carried gun's muzzle flash: a ring of short tongues round the cluster, one per barrel's worth, with a
    hot core; the heavy gun's burns orange into amber."""
    n = w["flashPetals"]
    size = 1.0 if w["name"] == "Thresher" else 1.3
    core, flame = ("#fff4d0", "#ffb347") if w["name"] == "Thresher" else ("#fff0c0", "#ff8a2a")
    parts = [{"name": "core", "shape": "sphere", "radius": 0.03, "rings": 2, "sides": 6, "color": core,
              "shade": False, "position": [0, 0, 0.02]},
             {"name": "tongue", "shape": "limb", "from": [0, 0, 0], "to": [0, 0, 0.16], "radius": [0.026, 0.0],
              "sides": 5, "color": core, "shade": False}]
    for i in range(n):
        a = math.radians(90 + 360.0 * i / n)
        tip = [math.cos(a) * 0.075, math.sin(a) * 0.075, 0.06 + 0.03 * (i % 2)]
        parts.append({"name": "petal", "shape": "limb", "from": [0, 0, 0.01], "to": r3(tip),
                      "radius": [0.014, 0.0], "sides": 4, "color": flame, "shade": False})
    views.write("Models/Weapons/%sFlash" % w["name"], {
        "comment": "The %s's muzzle flash: a hot core, a forward tongue and %d petals round the barrels, from the "
                   "muzzle at the origin along +Z. Unshaded, drawn with an additive material." % (w["name"], n),
        "parts": parts})
    views.write("Effects/Weapons/MuzzleFlash" + w["name"], {
        "comment": "The %s's muzzle flash on the carried gun, lit for an instant at every shot of a burst."
                   % w["name"],
        "name": "Muzzle Flash " + w["name"], "scale": [size] * 3,
        "components": [{"type": "MeshRenderer", "Mesh": "Models/Weapons/%sFlash" % w["name"],
                        "Materials": ["Materials/Flash"], "Shadows": 0, "ReceiveShadows": False},
                       {"type": "DelayedDisable", "Delay": 0.035}],
        "children": [{"name": "Light", "components": [
            {"type": "Light", "Type": 1, "Color": "#ffb85a" if w["name"] == "Thresher" else "#ff9a40",
             "Intensity": 2.5 * size, "Range": 7}]}]})


IDS = {"Thresher": 1012, "Overdrive": 1053, "Firestorm": 1081}


def item_template(w, model):
    name = w["name"]
    used = []
    views.flatten_materials(model["groups"], model["parts"], used)
    gun = {"type": "Gun", "WeaponId": IDS[name], "FirstPersonPerfab": "Weapons/FirstPerson/" + name, "Type": 5,
           "Rate": w["rate"], "ShootType": 1, "FireDuration": 0.3}
    gun.update(views.aim_fields(gun["Type"]))
    return views.hand_item(name, used, gun, "MuzzleFlash" + name, w["muzzle"], w["port"],
                           'the gun, its muzzle ("Aim", forward along the barrels) and its ejection chute')


def view_template(w, piece_materials):
    view = views.view_template(w, piece_materials)
    comp = view["children"][0]["components"][0]
    comp["casingPrefab"] = "Effects/Weapons/CasingRifle"
    # The motor spins up at a burst's first shot and runs down after its last, on the view's own source.
    comp["burstAudioSource"] = "View"
    comp["SoundClips"]["burstStartSound"] = sound(w, "SpinUp")
    comp["SoundClips"]["burstEndSound"] = sound(w, "SpinDown")
    for child in view["children"]:
        views.set_layer(child, views.WEAPON_LAYER)
    return view


def main():
    for w in (thresher(), overdrive(), firestorm()):
        names = write_clips(w)
        views.write("Animations/Weapons/%s/Controller" % w["name"], rotary_controller(w, names))
        model, piece_materials = views.view_model(w)
        views.write("Models/Weapons/%sView" % w["name"], model)
        item = views.item_model(w)
        views.write("Models/Weapons/" + w["name"], item)
        views.write("Weapons/FirstPerson/" + w["name"], view_template(w, piece_materials))
        views.write("Weapons/" + w["name"], item_template(w, item))
        write_sounds(w)
        write_flash(w)


if __name__ == "__main__":
    main()
