#!/usr/bin/env python3
"""Writes the six weapons that the shop, the login calendar, videos and quests hand out: the Hornet SMG, the Ember
flare pistol, the Longreed bow, the Glacier freeze beam, the Nova plasma rifle and the Quarry charge projector.

Each rides one of the first-person views of make_weapon_views.py, which gives it the hands, the common clips, the
reloads, the controller and the view's layout; what is new here is each weapon's own body, what it fires (a flare,
an arrow, a beam, a plasma bolt or a blasting charge), its muzzle and hit effects, and its sounds.

The bow uses the rocket launcher's view: its nocked arrow is the launcher's tube round, hidden when loosed and nocked
again after the shot; the right hand is the drawing hand at the weapon's origin, the left holds the riser."""
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_weapon_views as views  # noqa: E402
from make_weapon_views import add, ball, box, disc, lathe, long_scope, red_dot, rod, silencer  # noqa: E402

views.BASE_PALETTE.update({
    "hornet": "#e0b020", "hornetDark": "#2a2723", "ember": "#d9541e", "emberDark": "#7a2c12", "flare": "#ff6a1a",
    "reedWood": "#9b6b3a", "reedDark": "#5a3a1e", "string": "#e8e0c8", "fletch": "#3f8f4a", "bone": "#d8d0b8",
    "ice": "#cfe8f2", "iceDark": "#6f95a8", "frost": "#58d8ff", "nova": "#3a2f52", "novaDark": "#221b33",
    "plasma": "#d05cff", "quarry": "#d8b21e", "quarryDark": "#3b3626", "charge": "#b3321f", "fuse": "#f2e6a0",
})

IDS = {"Hornet": 1005, "Ember": 1006, "Longreed": 10252, "Glacier": 1051, "Nova": 10310, "Quarry": 1014}


# ---- The weapons ----------------------------------------------------------------------------------------------------
def hornet():
    """A compact machine pistol: a boxy receiver striped in hornet yellow, a long straight magazine in front of the
    trigger, a perforated barrel shroud and a folded wire stock."""
    muzzle = [0.0, 0.036, 0.36]
    g = {
        "receiver": [box("receiver", [0.042, 0.06, 0.22], [0, 0.026, 0.06], "hornetDark", None, 0.006),
                     box("stripe", [0.044, 0.012, 0.12], [0, 0.046, 0.08], "hornet"),
                     box("grip", [0.032, 0.095, 0.038], [0, -0.055, -0.02], "polymer", [12, 0, 0], 0.006),
                     box("trigger guard", [0.008, 0.006, 0.05], [0, -0.03, 0.025], "bodyDark"),
                     box("well", [0.034, 0.03, 0.04], [0, -0.02, 0.1], "hornetDark"),
                     rod("shroud", [0, 0.036, 0.17], [0, 0.036, 0.32], 0.018, "body", 8),
                     box("shroud holes", [0.038, 0.01, 0.1], [0, 0.036, 0.25], "bore"),
                     rod("barrel", [0, 0.036, 0.32], [0, 0.036, 0.36], 0.009, "metalDark", 6),
                     disc("bore", [0, 0.036, 0.362], 0.005, "bore", 6),
                     # The wire stock folded forward along the receiver's right side, so nothing of it juts back
                     # at the eye: its pad at rest beside the magazine well.
                     rod("stock arm", [0.026, 0.023, -0.046], [0.026, 0.023, 0.118], 0.005, "metal", 4),
                     rod("stock arm", [0.026, 0.001, -0.046], [0.026, 0.001, 0.118], 0.005, "metal", 4),
                     # The receiver's back, which the camera looks along all the fight: a grey end cap with a
                     # yellow band and the bolt's round face in bare metal, so it reads as a plate in the light,
                     # where a black slab carried a hexagonal bolt end like a nut; the stock's hinge across it, and
                     # a rail along the top.
                     box("end cap", [0.045, 0.052, 0.012], [0, 0.024, -0.052], "metalDark"),
                     box("end cap band", [0.046, 0.01, 0.008], [0, 0.044, -0.055], "hornet"),
                     # The firing pin's dark hole in its middle makes the face a bolt's, not a grey plug.
                     lathe("bolt face", [0, 0.024, -0.0585], [[0, 0], [0.0085, 0]], "metal", 8),
                     lathe("firing pin", [0, 0.024, -0.0589], [[0, 0], [0.003, 0]], "bore", 4),
                     box("stock hinge", [0.05, 0.012, 0.014], [0, 0.03, -0.046], "metalDark"),
                     box("top rail", [0.022, 0.008, 0.17], [0, 0.06, 0.06], "bodyDark"),
                     box("stock pad", [0.01, 0.036, 0.024], [0.027, 0.012, 0.126], "hornetDark"),
                     box("ejection port", [0.004, 0.014, 0.04], [0.022, 0.036, 0.05], "bore")],
        "magazine": [box("magazine", [0.026, 0.17, 0.034], [0, -0.1, 0.1], "bodyDark", None, 0.004),
                     box("magazine band", [0.028, 0.012, 0.036], [0, -0.06, 0.1], "hornet")],
        "charger": [box("cocking knob", [0.012, 0.014, 0.02], [-0.026, 0.04, 0.14], "metalDark")],
        "trigger": [box("trigger", [0.006, 0.018, 0.008], [0, -0.02, 0.03], "metal", [20, 0, 0])],
    }
    return {
        "name": "Hornet", "view": "AutomaticGunScriptKVDX", "hip": [0.062, -0.12, 0.5], "hipRot": [-4, -10, -3],
        "sight": 0.078, "aimZ": 0.3, "support": [0.0, -0.04, 0.1], "supportRot": [0, 0, -10], "rake": 12,
        "bones": {"Magazine": [0, -0.02, 0.1], "Charger": [-0.026, 0.04, 0.14], "Trigger": [0, -0.02, 0.03]},
        "groups": g,
        "parts": {"Weapon": ["receiver"], "Magazine": ["magazine"], "Charger": ["charger"], "Trigger": ["trigger"]},
        "pieces": {
            "IronSights": ("Weapon", [box("rear ring", [0.026, 0.02, 0.006], [0, 0.066, -0.01], "bodyDark"),
                                      box("front post", [0.006, 0.024, 0.008], [0, 0.062, 0.3], "bodyDark"),
                                      ball("front dot", [0, 0.075, 0.3], 0.0024, "sight", shade=False)]),
            "Scope1": ("Weapon", red_dot([0, 0.056, 0.05])),
            "Silencer": ("Weapon", silencer(muzzle, 0.14, 0.018)),
            "BulletInMag": ("Magazine", [rod("top round", [0, -0.008, 0.09], [0, -0.008, 0.115], 0.0042, "brass",
                                             6, 1)]),
            "DefaultClip": ("Magazine", [box("base plate", [0.03, 0.01, 0.04], [0, -0.19, 0.1], "hornet")]),
            "TwoStarWidget": ("Weapon", [box("fore grip", [0.026, 0.06, 0.026], [0, -0.018, 0.22], "polymer",
                                             None, 0.005)]),
            "FiveStarClip": ("Magazine", [box("gold magazine", [0.03, 0.1, 0.038], [0, -0.15, 0.1], "gold", None,
                                              0.004, material="Trim")]),
        },
        "muzzle": muzzle, "muzzleLong": add(muzzle, [0, 0, 0.14]), "port": [0.022, 0.036, 0.05], "flash": 0.09,
        "kick": 0.016, "climb": 3, "cycle": {"Charger": ("z", -0.0)}, "fireLength": 0.08,
        "reload": "magazine", "mag": "Magazine", "charge": ("Charger", "z", -0.05),
        "scopes": {1: 0.09}, "scopeEye": {1: -0.02},
        "gun": {"Type": 1, "Rate": 14, "ShootType": 1, "Error": 2.5},
        "shot": (2000, 7500, 70, 0.15, 0.8), "flashSize": "Small",
    }


def ember():
    """A flare pistol: a fat orange barrel with a wide bore over a short frame, a big hammer and a chunky guard;
    the flare cartridges ride in the grip."""
    muzzle = [0.0, 0.034, 0.21]
    g = {
        "frame": [box("frame", [0.036, 0.03, 0.1], [0, 0.0, 0.03], "emberDark", None, 0.006),
                  box("grip", [0.036, 0.1, 0.044], [0, -0.055, -0.02], "ember", [16, 0, 0], 0.01),
                  box("grip panel", [0.038, 0.06, 0.03], [0, -0.06, -0.024], "emberDark", [16, 0, 0]),
                  box("trigger guard", [0.012, 0.008, 0.07], [0, -0.034, 0.04], "emberDark", None, 0.003),
                  box("guard front", [0.012, 0.03, 0.008], [0, -0.02, 0.074], "emberDark")],
        "slide": [rod("barrel", [0, 0.0, -0.04], [0, 0.0, 0.14], 0.024, "ember", 10),
                  rod("barrel ring", [0, 0.0, 0.1], [0, 0.0, 0.15], 0.027, "emberDark", 10),
                  disc("bore", [0, 0.0, 0.151], 0.017, "bore", 10),
                  box("hinge", [0.03, 0.014, 0.03], [0, -0.024, 0.08], "metalDark"),
                  box("rib", [0.01, 0.008, 0.16], [0, 0.026, 0.05], "emberDark")],
        "magazine": [box("cartridge carrier", [0.026, 0.09, 0.03], [0, -0.05, -0.02], "bodyDark", [16, 0, 0])],
        "trigger": [box("trigger", [0.008, 0.022, 0.01], [0, -0.005, 0.035], "metal", [20, 0, 0])],
        "hammer": [box("hammer", [0.012, 0.03, 0.014], [0, 0.012, -0.004], "metalDark", [-20, 0, 0]),
                   box("hammer spur", [0.014, 0.008, 0.02], [0, 0.028, -0.014], "metalDark")],
    }
    return {
        "name": "Ember", "view": "HandgunScriptKVDX", "hip": [0.045, -0.1, 0.42], "hipRot": [-2, -9, -3],
        "sight": 0.064, "aimZ": 0.36, "support": [-0.02, -0.06, 0.012], "supportRot": [10, 0, -35], "rake": 16,
        "bones": {"Slide": [0, 0.034, 0.06], "Magazine": [0, -0.066, -0.014], "Trigger": [0, -0.001, 0.033],
                  "Hammer": [0, 0.013, -0.036]},
        "groups": g,
        "parts": {"Weapon": ["frame"], "Slide": ["slide"], "Magazine": ["magazine"], "Trigger": ["trigger"],
                  "Hammer": ["hammer"]},
        "pieces": {
            "IronSights": ("Slide", [box("rear notch", [0.026, 0.01, 0.008], [0, 0.034, -0.03], "emberDark"),
                                     box("front blade", [0.006, 0.012, 0.008], [0, 0.034, 0.12], "emberDark"),
                                     ball("front dot", [0, 0.04, 0.123], 0.0026, "sight", shade=False, rings=2,
                                          sides=4)]),
            "Scope2": ("Weapon", red_dot([0, 0.06, -0.005])),
            "Scope3": ("Weapon", long_scope([0, 0.064, 0.02], 0.12, 0.013)),
            "BulletInMag": ("Magazine", [rod("flare cap", [0, 0.02, -0.01], [0, 0.02, 0.02], 0.012, "flare", 8,
                                             material="Glow")]),
            "DefaultClip": ("Magazine", [box("base plate", [0.034, 0.01, 0.04], [0, -0.062, -0.01], "emberDark")]),
            "TwoStarWidget": ("Weapon", [box("flare pouch", [0.012, 0.05, 0.05], [0.028, -0.05, -0.02],
                                             "bodyDark", None, 0.004)]),
            "FiveStarClip": ("Slide", [rod("gold barrel ring", [0, 0.0, 0.06], [0, 0.0, 0.09], 0.026, "gold", 10,
                                           material="Trim")]),
        },
        "muzzle": muzzle, "muzzleLong": add(muzzle, [0, 0, 0.1]), "port": None, "flash": 0.1,
        "kick": 0.07, "climb": 16, "cycle": {"Slide": ("z", -0.02)}, "fireLength": 0.3,
        "reload": "magazine", "mag": "Magazine", "charge": ("Slide", "z", -0.03),
        "scopes": {2: 0.08, 3: 0.08}, "scopeEye": {2: -0.036, 3: -0.044},
        "gun": {"Type": 0, "Rate": 2.5, "ShootType": 0, "Bullet": "Weapons/Projectiles/Flare"},
        "flashSize": "Medium",
    }


def bow_limb(sign):
    """One recurved limb from the riser to its tip, up (`sign` 1) or down (-1), and its half of the drawn string
    back to the nock at the drawing hand."""
    points = [[0, 0.07, 0.44], [0, 0.17, 0.43], [0, 0.27, 0.4], [0, 0.35, 0.35], [0, 0.4, 0.3], [0, 0.43, 0.31]]
    points = [[p[0], p[1] * sign, p[2]] for p in points]
    radii = [0.016, 0.014, 0.012, 0.01, 0.008]
    parts = [rod("limb", a, b, [r, r * 0.85], "reedWood", 6) for a, b, r in zip(points, points[1:], radii)]
    parts.append(ball("limb tip", points[-1], 0.009, "bone"))
    parts.append(rod("string", points[-2], [0, 0.012 * sign, 0.0], 0.0016, "string", 3))
    parts.append(box("limb wrap", [0.036, 0.03, 0.03], [0, 0.09 * sign, 0.44], "reedDark"))
    return parts


def arrow_parts(tail_z, head_z):
    parts = [rod("arrow shaft", [0, 0.0, tail_z], [0, 0.0, head_z], 0.0045, "reedWood", 5),
             rod("arrow head", [0, 0.0, head_z], [0, 0.0, head_z + 0.045], [0.012, 0.0005], "metal", 4),
             rod("nock", [0, 0.0, tail_z - 0.01], [0, 0.0, tail_z], 0.0055, "bone", 5)]
    for angle in (0, 120, 240):
        a = math.radians(angle)
        off = [0.011 * math.cos(a), 0.011 * math.sin(a), 0]
        parts.append(rod("fletching", add(off, [0, 0, tail_z + 0.01]), add(off, [0, 0, tail_z + 0.09]),
                         [0.003, 0.006], "fletch", 3))
    return parts


def longreed():
    g = {
        "riser": [box("grip", [0.032, 0.11, 0.036], [0, 0.0, 0.44], "reedDark", None, 0.008),
                  box("riser", [0.03, 0.05, 0.05], [0, 0.06, 0.45], "reedWood", None, 0.006),
                  box("riser", [0.03, 0.05, 0.05], [0, -0.06, 0.45], "reedWood", None, 0.006),
                  box("arrow rest", [0.02, 0.008, 0.02], [-0.016, 0.006, 0.44], "bone")]
        + bow_limb(1) + bow_limb(-1),
        "arrow": arrow_parts(-0.005, 0.56),
        "trigger": [box("draw tab", [0.02, 0.016, 0.004], [0, 0.0, -0.006], "reedDark")],
    }
    return {
        "name": "Longreed", "view": "RocketLauncherScriptKVDX", "hip": [0.08, -0.09, 0.3], "hipRot": [-3, -8, -14],
        "sight": 0.03, "sightX": -0.06, "aimZ": 0.26, "support": [0.0, 0.0, 0.44], "supportRot": [0, 0, 90], "rake": 4,
        "bones": {"Rocket": [0, 0.0, 0.28], "Trigger": [0, 0.0, 0.0]},
        "groups": g,
        "parts": {"Weapon": ["riser"], "Trigger": ["trigger"]},
        "pieces": {
            "Rocket": ("Rocket", g["arrow"]),
            "DefaultClip": ("Weapon", [box("quiver strap", [0.034, 0.012, 0.03], [0, -0.02, 0.44], "reedWood")]),
            "TwoStarWidget": ("Weapon", [box("stabiliser", [0.01, 0.01, 0.12], [0, -0.1, 0.52], "bodyDark"),
                                         ball("stabiliser weight", [0, -0.1, 0.58], 0.012, "bodyDark")]),
            "FiveStarClip": ("Weapon", [box("gold riser plate", [0.034, 0.05, 0.02], [0, 0.06, 0.475], "gold",
                                            None, 0.004, material="Trim")]),
        },
        "muzzle": [0.0, 0.0, 0.62], "port": None, "flash": 0.02,
        "kick": 0.05, "climb": 3, "fireLength": 0.45, "reload": "rocket",
        "gun": {"Type": 1, "Rate": 1.6, "ShootType": 0, "Bullet": "Weapons/Projectiles/Reed"},
    }


def glacier():
    """A freeze projector: a pale housing over a frosted coolant canister, three cooling fins and an emitter of
    three prongs round a glowing crystal."""
    muzzle = [0.0, 0.04, 0.5]
    g = {
        "body": [box("housing", [0.06, 0.07, 0.3], [0, 0.03, 0.08], "ice", None, 0.014),
                 box("housing seam", [0.062, 0.008, 0.28], [0, 0.01, 0.08], "iceDark"),
                 box("grip", [0.034, 0.1, 0.04], [0, -0.06, -0.015], "polymer", [14, 0, 0], 0.006),
                 box("trigger guard", [0.008, 0.006, 0.05], [0, -0.04, 0.03], "iceDark"),
                 box("stock", [0.044, 0.08, 0.16], [0, 0.01, -0.15], "ice", None, 0.014),
                 box("butt pad", [0.046, 0.084, 0.012], [0, 0.01, -0.235], "iceDark"),
                 rod("emitter neck", [0, 0.04, 0.23], [0, 0.04, 0.4], 0.02, "iceDark", 8),
                 ball("crystal", [0, 0.04, 0.47], 0.02, "frost", material="Glow")],
        "fins": [box("fin", [0.09, 0.006, 0.03], [0, 0.04, 0.27 + 0.04 * i], "iceDark") for i in range(3)],
        "canister": [rod("canister", [0, -0.04, 0.06], [0, -0.04, 0.22], 0.024, "frost", 8),
                     rod("canister cap", [0, -0.04, 0.22], [0, -0.04, 0.24], 0.026, "iceDark", 8)],
        "charger": [box("vent lever", [0.012, 0.012, 0.03], [0.034, 0.05, -0.02], "iceDark")],
        "trigger": [box("trigger", [0.006, 0.02, 0.008], [0, -0.028, 0.035], "metal", [20, 0, 0])],
    }
    for angle in (90, 210, 330):
        a = math.radians(angle)
        off = [0.03 * math.cos(a), 0.03 * math.sin(a), 0]
        g["body"].append(rod("prong", add([0, 0.04, 0.38], off), add([0, 0.04, 0.5], [o * 0.6 for o in off]),
                             [0.007, 0.004], "ice", 4))
    return {
        "name": "Glacier", "view": "AutomaticGunScriptKVDX", "hip": [0.066, -0.13, 0.5], "hipRot": [-4, -10, -3],
        "sight": 0.092, "aimZ": 0.3, "support": [0.0, -0.01, 0.3], "rake": 14,
        "bones": {"Magazine": [0, -0.04, 0.14], "Charger": [0.034, 0.05, -0.02], "Trigger": [0, -0.028, 0.035]},
        "groups": g,
        "parts": {"Weapon": ["body", "fins"], "Magazine": ["canister"], "Charger": ["charger"],
                  "Trigger": ["trigger"]},
        "pieces": {
            "IronSights": ("Weapon", [box("sight bridge", [0.03, 0.016, 0.02], [0, 0.075, -0.01], "iceDark"),
                                      box("front post", [0.008, 0.03, 0.01], [0, 0.08, 0.2], "iceDark"),
                                      ball("front dot", [0, 0.096, 0.2], 0.0026, "frost", shade=False)]),
            "Scope1": ("Weapon", long_scope([0, 0.08, 0.06], 0.16, 0.02, "iceDark")),
            "BulletInMag": ("Magazine", [rod("coolant window", [0.02, 0.0, -0.06], [0.02, 0.0, 0.05], 0.006,
                                             "frost", 6, material="Glow")]),
            "DefaultClip": ("Magazine", [disc("canister valve", [0, 0.0, 0.101], 0.018, "iceDark", 8)]),
            "TwoStarWidget": ("Weapon", [box("frost coil", [0.02, 0.02, 0.12], [-0.04, 0.03, 0.12], "frost", None,
                                             0.004, material="Glow")]),
            "FiveStarClip": ("Weapon", [box("gold fin", [0.1, 0.008, 0.034], [0, 0.04, 0.39], "gold", None, 0.002,
                                            material="Trim")]),
        },
        "muzzle": muzzle, "port": None, "flash": 0.06,
        "kick": 0.008, "climb": 1, "cycle": {"Charger": ("z", -0.0)}, "fireLength": 0.12,
        "reload": "magazine", "mag": "Magazine", "charge": ("Charger", "z", -0.04),
        "scopes": {1: 0.104}, "scopeEye": {1: -0.045},
        "gun": {"Type": 1, "Rate": 8, "ShootType": 1, "IsLaserBullet": True,
                "LaserBllet": "Weapons/Projectiles/FrostBeam"},
        "flashSize": "Frost",
    }


def nova():
    """A bullpup plasma rifle: the glowing cell seats behind the grip, a long shroud runs over three accelerator
    rings, and a flared emitter closes the barrel."""
    muzzle = [0.0, 0.045, 0.58]
    g = {
        "body": [box("shroud", [0.05, 0.05, 0.5], [0, 0.05, 0.16], "nova", None, 0.012),
                 box("lower body", [0.046, 0.05, 0.3], [0, 0.0, -0.02], "novaDark"),
                 box("grip", [0.034, 0.1, 0.04], [0, -0.055, 0.0], "polymer", [10, 0, 0], 0.006),
                 box("trigger guard", [0.008, 0.006, 0.06], [0, -0.035, 0.04], "novaDark"),
                 box("butt", [0.048, 0.09, 0.03], [0, 0.01, -0.18], "novaDark"),
                 box("cheek", [0.04, 0.02, 0.14], [0, 0.082, -0.1], "nova"),
                 rod("barrel", [0, 0.045, 0.4], [0, 0.045, 0.54], 0.012, "metalDark", 6),
                 rod("emitter", [0, 0.045, 0.54], [0, 0.045, 0.585], [0.014, 0.022], "novaDark", 6),
                 disc("emitter glow", [0, 0.045, 0.586], 0.016, "plasma", 8, material="Glow"),
                 box("fore grip", [0.03, 0.07, 0.03], [0, -0.01, 0.28], "polymer", [-6, 0, 0], 0.006)],
        "rings": [rod("accelerator ring", [0, 0.045, 0.44 + 0.032 * i], [0, 0.045, 0.452 + 0.032 * i], 0.02,
                      "plasma", 6, material="Glow") for i in range(3)],
        "magazine": [box("plasma cell", [0.034, 0.1, 0.06], [0, -0.06, -0.1], "novaDark", [-8, 0, 0], 0.006),
                     box("cell window", [0.036, 0.05, 0.03], [0, -0.05, -0.1], "plasma", [-8, 0, 0],
                         material="Glow")],
        "charger": [box("charge slide", [0.012, 0.014, 0.03], [0.03, 0.05, 0.2], "metalDark")],
        "trigger": [box("trigger", [0.006, 0.02, 0.008], [0, -0.022, 0.04], "metal", [20, 0, 0])],
    }
    return {
        "name": "Nova", "view": "AutomaticGunScriptKVDX", "hip": [0.066, -0.13, 0.5], "hipRot": [-4, -10, -3],
        "sight": 0.096, "aimZ": 0.26, "support": [0.0, -0.03, 0.28], "rake": 10,
        "bones": {"Magazine": [0, -0.02, -0.1], "Charger": [0.03, 0.05, 0.2], "Trigger": [0, -0.022, 0.04]},
        "groups": g,
        "parts": {"Weapon": ["body", "rings"], "Magazine": ["magazine"], "Charger": ["charger"],
                  "Trigger": ["trigger"]},
        "pieces": {
            "IronSights": ("Weapon", [box("sight fin", [0.026, 0.02, 0.02], [0, 0.086, 0.0], "novaDark"),
                                      box("front fin", [0.008, 0.03, 0.012], [0, 0.086, 0.38], "novaDark"),
                                      ball("front dot", [0, 0.1, 0.38], 0.0026, "plasma", shade=False)]),
            "Scope1": ("Weapon", long_scope([0, 0.085, 0.06], 0.18, 0.02, "novaDark")),
            "BulletInMag": ("Magazine", [box("cell spark", [0.01, 0.01, 0.02], [0, 0.03, -0.1], "plasma",
                                             material="Glow")]),
            "DefaultClip": ("Magazine", [box("cell cap", [0.036, 0.012, 0.062], [0, -0.112, -0.108], "novaDark")]),
            "TwoStarWidget": ("Weapon", [box("side coil", [0.016, 0.016, 0.16], [0.032, 0.03, 0.2], "plasma",
                                             None, 0.004, material="Glow")]),
            "FiveStarClip": ("Weapon", [box("gold shroud plate", [0.052, 0.01, 0.2], [0, 0.077, 0.2], "gold", None,
                                            0.003, material="Trim")]),
        },
        "muzzle": muzzle, "port": None, "flash": 0.1,
        "kick": 0.02, "climb": 3, "cycle": {"Charger": ("z", -0.0)}, "fireLength": 0.15,
        "reload": "magazine", "mag": "Magazine", "charge": ("Charger", "z", -0.05),
        "scopes": {1: 0.11}, "scopeEye": {1: -0.035},
        "gun": {"Type": 1, "Rate": 6, "ShootType": 1, "Bullet": "Weapons/Projectiles/Plasma"},
        "flashSize": "Plasma",
    }


def quarry():
    """A charge projector: a short fat tube in quarry yellow with hazard bands, a carry handle over it and a
    tipping breech that takes one blasting charge at a time."""
    muzzle = [0.0, 0.06, 0.4]
    g = {
        "frame": [box("frame", [0.054, 0.06, 0.14], [0, 0.02, 0.0], "quarryDark", None, 0.008),
                  box("grip", [0.038, 0.1, 0.046], [0, -0.06, -0.03], "polymer", [14, 0, 0], 0.008),
                  box("shoulder plate", [0.06, 0.12, 0.02], [0, 0.02, -0.2], "quarryDark", None, 0.01),
                  rod("stock bar", [0, 0.02, -0.06], [0, 0.02, -0.19], 0.012, "metalDark", 6),
                  box("trigger guard", [0.008, 0.006, 0.06], [0, -0.035, 0.02], "quarryDark"),
                  box("hinge", [0.06, 0.02, 0.03], [0, 0.0, 0.07], "metalDark")],
        "breech": [rod("tube", [0, 0.06, 0.07], [0, 0.06, 0.4], 0.042, "quarry", 10),
                   rod("hazard band", [0, 0.06, 0.3], [0, 0.06, 0.33], 0.044, "quarryDark", 10),
                   rod("hazard band", [0, 0.06, 0.36], [0, 0.06, 0.39], 0.044, "quarryDark", 10),
                   rod("muzzle lip", [0, 0.06, 0.39], [0, 0.06, 0.41], 0.047, "quarry", 10),
                   disc("bore", [0, 0.06, 0.411], 0.033, "bore", 10),
                   box("carry handle", [0.016, 0.016, 0.16], [0, 0.135, 0.2], "quarryDark"),
                   box("handle post", [0.014, 0.03, 0.014], [0, 0.115, 0.13], "quarryDark"),
                   box("handle post", [0.014, 0.03, 0.014], [0, 0.115, 0.27], "quarryDark"),
                   box("fore-end", [0.05, 0.04, 0.12], [0, -0.01, 0.22], "polymer", None, 0.01)],
        "shell": [rod("charge", [0, 0, -0.04], [0, 0, 0.03], 0.028, "charge", 10),
                  rod("charge cap", [0, 0, 0.03], [0, 0, 0.05], [0.028, 0.016], "quarryDark", 10),
                  rod("fuse", [0, 0, 0.05], [0, 0, 0.065], 0.005, "fuse", 4)],
        "trigger": [box("trigger", [0.006, 0.02, 0.008], [0, -0.02, 0.025], "metal", [20, 0, 0])],
    }
    return {
        "name": "Quarry", "view": "GrenadeLauncherScriptKVDX", "hip": [0.07, -0.14, 0.5], "hipRot": [-4, -10, -4],
        "sight": 0.15, "aimZ": 0.34, "support": [0.0, -0.03, 0.22], "rake": 14,
        "bones": {"Breech": [0, 0.0, 0.07], "Shell": [0.0, -0.18, 0.1], "Trigger": [0, -0.02, 0.025]},
        "groups": g,
        "parts": {"Weapon": ["frame"], "Breech": ["breech"], "Shell": ["shell"], "Trigger": ["trigger"]},
        "supportBone": "Breech",
        "pieces": {
            "IronSights": ("Breech", [box("sight leaf", [0.024, 0.014, 0.004], [0, 0.15, 0.24], "sight")]),
            "Scope1": ("Breech", red_dot([0, 0.145, 0.16])),
            "DefaultClip": ("Weapon", [box("charge holder", [0.012, 0.05, 0.09], [0.032, 0.02, -0.12],
                                           "quarryDark")]),
            "TwoStarWidget": ("Breech", [box("detonator box", [0.03, 0.03, 0.05], [0.05, 0.05, 0.16], "charge",
                                             None, 0.004)]),
            "FiveStarClip": ("Breech", [rod("gold band", [0, 0.06, 0.2], [0, 0.06, 0.23], 0.045, "gold", 10,
                                            material="Trim")]),
        },
        "muzzle": muzzle, "port": None, "flash": 0.2,
        "kick": 0.09, "climb": 14, "fireLength": 0.55, "reload": "breech", "scopes": {1: 0.17},
        "scopeEye": {1: 0.12},
        "gun": {"Type": 4, "Rate": 0.9, "ShootType": 0, "Bullet": "Weapons/Projectiles/Charge"},
    }


WEAPONS = [hornet(), ember(), longreed(), glacier(), nova(), quarry()]


# ---- What they fire ---------------------------------------------------------------------------------------------------
def glowing_ball(name, comment, radius, core, rim):
    return {"comment": comment, "parts": [
        {"name": name + " rim", "shape": "sphere", "radius": radius, "rings": 4, "sides": 8, "color": rim,
         "shade": False},
        {"name": name + " core", "shape": "sphere", "radius": radius * 0.6, "rings": 3, "sides": 6,
         "position": [0, 0, radius * 0.3], "color": core, "shade": False}]}


def particles(rate, count, life, speed, size, end_size, start, end, cone=25, gravity=None, world=True, loop=True,
              burst=None):
    settings = {"Duration": 1, "Looping": loop, "Rate": rate, "MaxParticles": count, "Lifetime": life,
                "Speed": speed, "Size": size, "ConeAngle": cone, "EndSize": end_size, "StartColor": start,
                "EndColor": end, "WorldSpace": world}
    if gravity:
        settings["Gravity"] = gravity
    if burst:
        settings["Bursts"] = [{"Time": 0, "Count": burst}]
    return settings


def write_projectiles():
    views.write("Models/Weapons/Flare", glowing_ball(
        "flare", "A burning flare in flight: a white-hot core in an orange ball, unshaded so it reads as light.",
        0.045, "#fff4c0", "#ff6a1a"))
    views.write("Models/Weapons/PlasmaBolt", glowing_ball(
        "plasma", "A plasma bolt in flight: a pale core in a violet shell, unshaded.", 0.06, "#fbe8ff", "#c048ff"))
    views.write("Weapons/Projectiles/Flare", {
        "comment": "The Ember's flare: 60 m/s from a 3000 push on 1 kg, dropping a little under gravity, burning "
                   "with sparks and red smoke; the weapon row's burn buff sets what it strikes alight.",
        "name": "Flare",
        "components": [
            {"type": "RigidBody", "Mass": 1, "UseGravity": True, "Drag": 0, "AngularDrag": 0, "Interpolate": True},
            {"type": "SphereCollider", "Radius": 0.05},
            {"type": "TrailRenderer", "Materials": ["Materials/Weapons/Fire"], "Shadows": 0, "Time": 0.18,
             "MinVertexDistance": 0.15, "StartWidth": 0.08, "EndWidth": 0.0, "StartColor": "#ffd080",
             "EndColor": "#ff3a1000"},
            {"type": "ProjectileScript", "force": 3000, "despawnTime": 5, "radius": 0, "power": 200}],
        "children": [{"name": "effect", "children": [
            {"name": "bullet", "components": [
                {"type": "MeshRenderer", "Mesh": "Models/Weapons/Flare", "Materials": ["Materials/Glow"],
                 "Shadows": 0},
                {"type": "Light", "Type": 1, "Color": "#ff7a30", "Intensity": 2.0, "Range": 5}]},
            {"name": "smoke", "components": [
                {"type": "ParticleSystem", "Materials": ["Materials/Weapons/Smoke"], "Shadows": 0,
                 "Settings": particles(40, 60, [0.4, 0.8], [0.1, 0.4], [0.06, 0.12], 0.6, "#ff8a5ab0",
                                       "#6a2a2000", gravity=[0, 0.5, 0])}]}]}]})
    views.write("Weapons/Projectiles/Plasma", {
        "comment": "The Nova's plasma bolt: 80 m/s from a 4000 push on 1 kg, straight, with a violet streak and a "
                   "crackle of sparks.",
        "name": "Plasma",
        "components": [
            {"type": "RigidBody", "Mass": 1, "UseGravity": False, "Drag": 0, "AngularDrag": 0, "Interpolate": True},
            {"type": "SphereCollider", "Radius": 0.06},
            {"type": "TrailRenderer", "Materials": ["Materials/Flare"], "Shadows": 0, "Time": 0.1,
             "MinVertexDistance": 0.15, "StartWidth": 0.1, "EndWidth": 0.0, "StartColor": "#f0c0ff",
             "EndColor": "#8020ff00"},
            {"type": "ProjectileScript", "force": 4000, "despawnTime": 5, "radius": 0, "power": 250}],
        "children": [{"name": "effect", "children": [
            {"name": "bullet", "components": [
                {"type": "MeshRenderer", "Mesh": "Models/Weapons/PlasmaBolt", "Materials": ["Materials/Glow"],
                 "Shadows": 0},
                {"type": "Light", "Type": 1, "Color": "#c060ff", "Intensity": 1.8, "Range": 4}]},
            {"name": "smoke", "components": [
                {"type": "ParticleSystem", "Materials": ["Materials/Spark"], "Shadows": 0,
                 "Settings": particles(60, 40, [0.08, 0.2], [0.5, 1.5], [0.02, 0.05], 0.0, "#f4d0ff",
                                       "#8020ff00", cone=60)}]}]}]})
    views.write("Models/Weapons/Reed", {
        "comment": "A longbow arrow flying along +Z, 60 cm from its broadhead at +Z to three green feathers at the "
                   "back (the origin is its middle).",
        "palette": dict(views.BASE_PALETTE),
        "groups": {"arrow": arrow_parts(-0.3, 0.255)},
        "parts": [{"use": "arrow"}]})
    views.write("Weapons/Projectiles/Reed", {
        "comment": "A Longreed arrow: 75 m/s from a 3750 push on 1 kg, falling under gravity and turned along its "
                   "flight; it sticks in what it strikes. The weapon row lets it seek the next target.",
        "name": "Reed",
        "components": [
            {"type": "RigidBody", "Mass": 1, "UseGravity": True, "Drag": 0, "AngularDrag": 0, "Interpolate": True},
            {"type": "SphereCollider", "Radius": 0.03},
            {"type": "TrailRenderer", "Materials": ["Materials/Flare"], "Shadows": 0, "Time": 0.15,
             "MinVertexDistance": 0.2, "StartWidth": 0.02, "EndWidth": 0.0, "StartColor": "#e8ffe0a0",
             "EndColor": "#ffffff00"},
            {"type": "ProjectileScript", "force": 3750, "despawnTime": 10, "radius": 0, "isArrow": True}],
        "children": [{"name": "effect", "children": [{"name": "bullet", "components": [
            {"type": "MeshRenderer", "Mesh": "Models/Weapons/Reed", "Materials": ["Materials/Lit"]}]}]}]})
    views.write("Models/Weapons/Charge", {
        "comment": "A Quarry blasting charge flying along +Z: a red canister with a dark cap and a lit fuse.",
        "palette": dict(views.BASE_PALETTE),
        "groups": {"charge": [dict(p) for p in quarry()["groups"]["shell"]]},
        "parts": [{"use": "charge"}]})
    views.write("Weapons/Projectiles/Charge", {
        "comment": "A Quarry charge: 30 m/s from a 1500 push on 1 kg in a lobbed arc, its fuse spitting sparks; it "
                   "blows on the first thing it strikes (the weapon row gives the blast), heard at the camera.",
        "name": "Charge",
        "components": [
            {"type": "RigidBody", "Mass": 1, "UseGravity": True, "Drag": 0, "AngularDrag": 0, "Interpolate": True},
            {"type": "SphereCollider", "Radius": 0.06},
            {"type": "ProjectileScript", "force": 1500, "despawnTime": 6, "radius": 3, "power": 500,
             "ExplosionSoundClip": "Audio/Weapons/Quarry/Blast"}],
        "children": [{"name": "effect", "children": [
            {"name": "bullet", "components": [
                {"type": "MeshRenderer", "Mesh": "Models/Weapons/Charge", "Materials": ["Materials/Lit"]}]},
            {"name": "smoke", "position": [0, 0, 0.07], "components": [
                {"type": "ParticleSystem", "Materials": ["Materials/Spark"], "Shadows": 0,
                 "Settings": particles(50, 40, [0.1, 0.25], [0.4, 1.2], [0.01, 0.03], 0.2, "#fff0a0",
                                       "#ff502000", cone=50, gravity=[0, -2, 0])}]}]}]})
    views.write("Weapons/Projectiles/FrostBeam", {
        "comment": "The Glacier's beam: an icy line from the emitter that finds its own end on the first obstacle "
                   "(50 m at most) and pulses as it scrolls; the chain beams that leap to nearby walkers are copies "
                   "of it, drawn between two points. A frost burst marks where it ends.",
        "name": "FrostBeam",
        "components": [
            {"type": "LineRenderer", "Materials": ["Materials/Flare"], "Shadows": 0, "UseWorldSpace": False,
             "Points": [[0, 0, 0], [0, 0, 50]], "StartWidth": 0.1, "EndWidth": 0.08, "StartColor": "#b0f4ff",
             "EndColor": "#30c8ffe0"},
            {"type": "LaserScope", "MaxDistance": 50, "CheckRayCast": True, "UseCustomWidth": True,
             "maxWidth": 0.14, "minWidth": 0.5, "pointer": "Weapons/Projectiles/FrostBeamEnd"}]})
    views.write("Weapons/Projectiles/FrostBeamEnd", {
        "comment": "Where the Glacier's beam ends: a burst of frost that sprays back off the surface.",
        "name": "FrostBeamEnd",
        "components": [
            {"type": "ParticleSystem", "Materials": ["Materials/Spark"], "Shadows": 0,
             "Settings": particles(50, 40, [0.15, 0.35], [0.6, 1.8], [0.04, 0.1], 0.0, "#f0fcff", "#58d8ff00",
                                   cone=70)},
            {"type": "Light", "Type": 1, "Color": "#8ae4ff", "Intensity": 1.6, "Range": 3}]})


def write_flashes():
    for name, colour, light, scale in (("Frost", "#8ae4ff", "#8ae4ff", 0.6), ("Plasma", "#e08aff", "#c060ff", 0.8)):
        views.write("Effects/Weapons/MuzzleFlash" + name, {
            "comment": "The %s's muzzle flash: the star of the guns' flashes in its own cold colour, for an instant "
                       "at every shot." % ("Glacier" if name == "Frost" else "Nova"),
            "name": "Muzzle Flash " + name, "scale": [scale] * 3,
            "components": [{"type": "MeshRenderer", "Mesh": "Models/Effects/MuzzleFlash",
                            "Materials": ["Materials/Flare"], "Shadows": 0, "ReceiveShadows": False},
                           {"type": "DelayedDisable", "Delay": 0.05}],
            "children": [{"name": "Light", "components": [{"type": "Light", "Type": 1, "Color": light,
                                                           "Intensity": 2.0 * scale, "Range": 5}]}]})
    views.write("Effects/Weapons/BowString", {
        "comment": "The Longreed's loose: no flame, only a few specks of dust shaken off the string.",
        "name": "Bow String",
        "components": [{"type": "ParticleSystem", "Materials": ["Materials/Spark"], "Shadows": 0,
                        "Settings": particles(0, 8, [0.15, 0.3], [0.2, 0.6], [0.01, 0.02], 0.0, "#fff8e0a0",
                                              "#c0b09000", cone=60, loop=False, burst=8)},
                       {"type": "DelayedDisable", "Delay": 0.35}]})


# ---- Sounds -----------------------------------------------------------------------------------------------------------
click, thunk, slide = views.click, views.thunk, views.slide


def tone(start, f0, f1, length, gain, wave="saw", cutoff=3000, q=1.0, attack=0.002):
    return {"wave": wave, "freq": [[0, f0], [length, f1]], "gain": gain, "start": round(start, 3),
            "env": {"attack": attack, "decay": length, "release": length * 0.3},
            "filters": [{"type": "lowpass", "cutoff": cutoff, "q": q}]}


def hiss(start, low, high, length, gain, wave="white"):
    return {"wave": wave, "gain": gain, "start": round(start, 3),
            "env": {"attack": 0.004, "decay": length, "release": length * 0.4},
            "filters": [{"type": "bandpass", "cutoff": [[0, low], [length, high]], "q": 1.1}]}


def recipe(seed, layers, volume=0.9, limit=6, decay=0.5, mix=0.15):
    return {"seed": seed, "limit": limit, "volume": volume, "reverb": {"decay": decay, "damp": 0.55, "mix": mix},
            "layers": layers}


def write_sounds(w):
    """The reloads come from the view's own recipes, but for the bow's; each weapon's shot is its own."""
    views.write_sounds(w)
    n = w["name"]
    seed = sum(map(ord, n))
    shoot = views.sound("Shoot", w)
    if n == "Hornet":
        crack, body, boom, tail, gain = w["shot"]
        views.write(shoot, views.shot(seed, crack, body, boom, tail, gain))
        views.write(views.sound("ShootSilenced", w), views.shot(seed + 1, crack, body, boom, tail, silenced=True))
    elif n == "Ember":
        views.write(shoot, recipe(seed, [thunk(0.0, 220, 70, 1.0, 0.1), click(0.0, 2600, 1.4, 1.2),
                                         hiss(0.01, 3000, 900, 0.6, 1.2), hiss(0.05, 1200, 600, 0.9, 0.6, "pink")],
                                  decay=0.8, mix=0.2))
    elif n == "Longreed":
        views.write(shoot, recipe(seed, [tone(0.0, 180, 140, 0.18, 0.7, "triangle", 1800),
                                         click(0.0, 1800, 1.8, 1.5), hiss(0.01, 2400, 4200, 0.18, 0.7)],
                                  volume=0.5, decay=0.3, mix=0.08))
        # The view is the launcher's, but an arrow is drawn from the quiver, laid across the rest and nocked: a
        # rustle, the shaft's light slide and the nock's click with the string's hum, not a tube's clank.
        views.write(views.sound("Reload", w), recipe(seed + 3, [
            hiss(0.28, 1400, 3200, 0.3, 0.8, "pink"), slide(0.78, 2200, 3200, 0.3, 0.5),
            click(1.2, 3200, 1.8, 2.5, 0.008), tone(1.2, 190, 185, 0.25, 0.25, "triangle", 1600),
            click(1.32, 1400, 1.0, 1.5)], volume=0.75, limit=3, decay=0.3, mix=0.1))
    elif n == "Glacier":
        views.write(shoot, recipe(seed, [tone(0.0, 1400, 900, 0.12, 0.5, "sine", 6000),
                                         tone(0.0, 2100, 1500, 0.1, 0.25, "sine", 8000),
                                         hiss(0.0, 5000, 2500, 0.1, 0.5)], volume=0.7, decay=0.6, mix=0.25))
    elif n == "Nova":
        views.write(shoot, recipe(seed, [tone(0.0, 900, 180, 0.16, 0.9, "saw", 4000),
                                         tone(0.0, 460, 120, 0.2, 0.5, "square", 1500),
                                         hiss(0.0, 6000, 1500, 0.08, 0.6), thunk(0.0, 160, 60, 0.6, 0.08)],
                                  decay=0.7, mix=0.2))
    elif n == "Quarry":
        views.write(shoot, recipe(seed, [thunk(0.0, 120, 40, 1.2, 0.16), hiss(0.0, 600, 300, 0.2, 1.4, "pink"),
                                         click(0.0, 1600, 2.0, 1.0)], decay=0.9, mix=0.2))
        views.write(views.sound("Blast", w), recipe(seed + 9, [
            thunk(0.0, 90, 28, 1.6, 0.5), hiss(0.0, 2500, 200, 1.0, 2.2, "brown"),
            hiss(0.0, 6000, 800, 0.25, 1.2), click(0.0, 1200, 2.0, 0.6)], volume=0.95, limit=4, decay=1.6, mix=0.3))


# ---- Templates --------------------------------------------------------------------------------------------------------
FLASHES = {"Hornet": "MuzzleFlashSmall", "Ember": "MuzzleFlashMedium", "Longreed": "BowString",
           "Glacier": "MuzzleFlashFrost", "Nova": "MuzzleFlashPlasma", "Quarry": "MuzzleFlashLarge"}


def item_template(w, model):
    name = w["name"]
    used = []
    views.flatten_materials(model["groups"], model["parts"], used)
    gun = {"type": "Gun", "WeaponId": IDS[name], "FirstPersonPerfab": "Weapons/FirstPerson/" + name}
    gun.update(w["gun"])
    gun.update(views.aim_fields(gun["Type"]))
    return views.hand_item(name, used, gun, FLASHES[name], w["muzzle"], w["port"] or [0, 0.03, 0],
                           'the weapon, its muzzle ("Aim", forward along what it fires) and its ejection point')


def view_template(w, piece_materials):
    view = views.view_template(w, piece_materials)
    comp = view["children"][0]["components"][0]
    if w["name"] == "Longreed":
        # The loose throws no flame: a faint puff of dust at the rest, and the light barely shows.
        muzzle = next(c for c in view["children"][0]["children"][-1]["children"][0]["children"] if
                      c["name"] == "Muzzle")
        blast, light = muzzle["children"]
        blast["components"][0]["Settings"].update({"StartColor": "#f0e8d080", "EndColor": "#b0a08000",
                                                   "EndSize": 0.6, "Size": [0.01, 0.03]})
        light["components"][0].update({"Color": "#fff0d0", "Intensity": 0.2, "Range": 1})
        comp["showProjectileDelay"] = 0.3
        comp["autoReloadDelay"] = 0.2
    for child in view["children"]:
        views.set_layer(child, views.WEAPON_LAYER)
    return view


def main():
    write_projectiles()
    write_flashes()
    for w in WEAPONS:
        name = w["name"]
        base = "Animations/Weapons/%s/" % name
        views.write(base + "Skeleton", views.skeleton(w))
        c = views.Clips(w)
        clips = views.common_clips(w, c)
        clips.update(views.reload_clips(w, c))
        if w["view"] == "HandgunScriptKVDX":
            clips["Slide Locked"] = views.clip(1.0, {"Slide": [c.part("Slide", 0, (0, 0, -0.02))]}, loop=True)
        views.write_weapon(w, clips, view_template, item_template, write_sounds)


if __name__ == "__main__":
    main()
