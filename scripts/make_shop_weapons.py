#!/usr/bin/env python3
"""Writes four more weapons of the shop: the Mastiff revolver, the Twinfang double-barrel shotgun, the Bulwark light
machine gun and the Kestrel marksman rifle.

Each rides one of the first-person views of make_weapon_views.py, which gives it the hands, the common clips, the
reloads, the controller and the view's layout; what is new here is each weapon's own body, its handling and its
sounds.

- The Mastiff is a handgun view: its "magazine" is the six rounds in the cylinder, dumped and put back at once as
  from a speed-loader, and nothing is ejected when it fires.
- The Twinfang is a break-action gun on the grenade launcher's view: its barrels hinge down and both shells go in
  together.
- The Bulwark is an automatic view whose magazine is the belt box hung under the receiver; its climb grows with
  every round of a long burst.
- The Kestrel is an automatic view fired one round a pull, zooming further than the rifles without a scope."""
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_weapon_views as views  # noqa: E402
from make_weapon_views import add, ball, box, disc, lathe, long_scope, red_dot, rod, side_profile  # noqa: E402

views.BASE_PALETTE.update({
    "blued": "#2e3440", "bluedLight": "#56606e", "ivory": "#d9cfb4", "ivoryDark": "#a89a78",
    "caseHard": "#6d6a66", "caseHardDark": "#4a4642", "walnut": "#6b3f22", "walnutDark": "#44270f",
    "lmg": "#4a4d3a", "lmgDark": "#2f3125", "belt": "#a88a3c",
    "kestrel": "#5b6570", "kestrelDark": "#333a42", "kestrelTan": "#a08a62",
})

IDS = {"Mastiff": 1002, "Twinfang": 1015, "Bulwark": 1016, "Kestrel": 1025}


# ---- The weapons ----------------------------------------------------------------------------------------------------
def mastiff():
    """A heavy six-shot revolver: a long barrel with a full underlug and a vented rib over a fat fluted cylinder, a
    spurred hammer and ivory grips; the six rounds show as brass rims at the back of the cylinder."""
    axis = [0.0, 0.022, 0.0]  # The cylinder's axis at its back face.
    bore_y = 0.038
    muzzle = [0.0, bore_y, 0.27]
    rounds = []
    for k in range(6):
        a = math.radians(90 + 60 * k)
        x, y = 0.0125 * math.cos(a), axis[1] + 0.0125 * math.sin(a)
        rounds.append(rod("round", [x, y, -0.0035], [x, y, 0.052], 0.0052, "brass", 6))
    flutes = [box("cylinder flute", [0.006, 0.004, 0.044], [0.0215 * math.cos(math.radians(a)),
                                                            axis[1] + 0.0215 * math.sin(math.radians(a)), 0.026],
                  "bore", [0, 0, a + 90]) for a in (30, 150, 210, 330)]
    g = {
        "frame": [box("frame", [0.03, 0.036, 0.09], [0, 0.006, 0.03], "blued", None, 0.004),
                  box("top strap", [0.024, 0.008, 0.075], [0, 0.05, 0.026], "blued"),
                  box("frame front", [0.03, 0.05, 0.014], [0, 0.026, 0.066], "blued"),
                  box("recoil shield", [0.03, 0.05, 0.01], [0, 0.022, -0.012], "blued"),
                  box("grip", [0.032, 0.1, 0.042], [0, -0.054, -0.03], "ivory", [20, 0, 0], 0.008),
                  box("grip panel", [0.034, 0.07, 0.03], [0, -0.058, -0.034], "ivoryDark", [20, 0, 0]),
                  box("trigger guard", [0.008, 0.006, 0.056], [0, -0.028, 0.03], "blued"),
                  lathe("cylinder", [0, axis[1], 0.0], [[0.0, 0.0], [0.021, 0.0], [0.023, 0.006], [0.023, 0.048],
                                                       [0.021, 0.054], [0.0, 0.054]], "bluedLight", 8),
                  rod("ejector rod", [0, 0.004, 0.054], [0, 0.004, 0.2], 0.004, "metal", 6)] + flutes,
        # The barrel and its rib: the slide bone of the handgun's view, which never moves on a revolver.
        "barrel": [rod("barrel", [0, bore_y, 0.06], [0, bore_y, 0.27], 0.0125, "blued", 8),
                   box("underlug", [0.022, 0.026, 0.21], [0, 0.016, 0.165], "blued", None, 0.004),
                   box("vent rib", [0.012, 0.008, 0.2], [0, 0.053, 0.165], "bluedLight"),
                   rod("crown", [0, bore_y, 0.262], [0, bore_y, 0.272], 0.0135, "metal", 8),
                   disc("bore", [0, bore_y, 0.273], 0.0065, "bore", 8)],
        "rounds": rounds,
        "hammer": [box("hammer", [0.01, 0.032, 0.014], [0, 0.036, -0.022], "caseHard", [-24, 0, 0]),
                   box("hammer spur", [0.016, 0.008, 0.024], [0, 0.054, -0.034], "caseHardDark", [-10, 0, 0])],
        "trigger": [box("trigger", [0.008, 0.022, 0.008], [0, -0.012, 0.034], "caseHard", [20, 0, 0])],
    }
    return {
        "name": "Mastiff", "view": "HandgunScriptKVDX", "hip": [0.045, -0.104, 0.42], "hipRot": [-2, -9, -3],
        "sight": 0.066, "aimZ": 0.44, "support": [-0.02, -0.06, 0.012], "supportRot": [10, 0, -35], "rake": 18,
        "bones": {"Slide": [0, bore_y, 0.1], "Magazine": [0, axis[1], 0.02], "Trigger": [0, -0.012, 0.034],
                  "Hammer": [0, 0.03, -0.02]},
        "groups": g,
        "parts": {"Weapon": ["frame"], "Slide": ["barrel"], "Magazine": ["rounds"], "Trigger": ["trigger"],
                  "Hammer": ["hammer"]},
        "pieces": {
            "IronSights": ("Slide", [box("rear notch", [0.024, 0.01, 0.008], [0, 0.058, -0.006], "blued"),
                                     box("front ramp", [0.005, 0.014, 0.014], [0, 0.062, 0.252], "blued"),
                                     ball("front dot", [0, 0.068, 0.246], 0.0024, "#ff7a2a", shade=False, rings=2,
                                          sides=4)]),
            "Scope2": ("Slide", red_dot([0, 0.057, 0.14])),
            "Scope3": ("Slide", long_scope([0, 0.057, 0.12], 0.13, 0.013)),
            "DefaultClip": ("Weapon", [box("lanyard ring", [0.006, 0.012, 0.012], [0, -0.112, -0.056], "metal")]),
            "TwoStarWidget": ("Slide", [box("barrel weight", [0.024, 0.02, 0.05], [0, 0.006, 0.24], "bluedLight",
                                            None, 0.004)]),
            "FiveStarClip": ("Weapon", [box("gold grip medallion", [0.036, 0.018, 0.018], [0, -0.052, -0.03],
                                            "gold", [20, 0, 0], 0.003, material="Trim")]),
        },
        "muzzle": muzzle, "port": None, "flash": 0.11,
        "kick": 0.085, "climb": 24, "cycle": {"Hammer": ("z", -0.004)}, "fireLength": 0.55,
        "reload": "magazine", "mag": "Magazine", "charge": ("Hammer", "z", -0.006),
        "scopes": {2: 0.086, 3: 0.087}, "scopeEye": {2: 0.11, 3: 0.055},
        # A physical round, as the sniper rifle's, so that it goes on through the bodies it strikes: a ray stops
        # at the first.
        "gun": {"Type": 0, "Rate": 1.5, "ShootType": 0, "Bullet": "Weapons/Projectiles/SniperRound",
                "Recoil": {"Vertical": 3.5, "Horizontal": 0.6, "ShakeIntensity": 1.8, "ShakeTime": 0.3}},
        "flashName": "MuzzleFlashMedium",
    }


SHELL_DROP = 0.03  # Metres the Twinfang's shells are modelled below the weapon's origin.


def twinfang():
    """A side-by-side double-barrel shotgun: two long barrels joined by a rib, a case-hardened action with its
    hinge, a walnut splinter fore-end and a straight-gripped stock; it breaks open to load both shells at once."""
    bore_y = 0.04
    muzzle = [0.0, bore_y, 0.66]
    g = {
        # The action sits low under the barrels' breech, so that aimed along the rib the eye sees past it.
        "frame": [box("action", [0.046, 0.036, 0.11], [0, 0.01, 0.025], "caseHard", None, 0.006),
                  box("action side", [0.048, 0.022, 0.06], [0, 0.008, 0.01], "caseHardDark"),
                  box("top lever", [0.008, 0.006, 0.03], [0.012, 0.03, -0.02], "metal", [0, 14, 0]),
                  rod("hinge pin", [-0.027, 0.004, 0.08], [0.027, 0.004, 0.08], 0.007, "metal", 6),
                  box("grip", [0.034, 0.09, 0.04], [0, -0.045, -0.045], "walnut", [24, 0, 0], 0.008),
                  # The stock drops away behind the grip, so that from the hip it stays below the eye.
                  side_profile("stock", [(-0.06, 0.012), (-0.33, -0.04), (-0.33, -0.14), (-0.3, -0.14),
                                         (-0.09, -0.056), (-0.06, -0.036)], 0.038, 0, "walnut", 0.008),
                  box("butt pad", [0.042, 0.1, 0.012], [0, -0.09, -0.336], "rubber"),
                  box("trigger guard", [0.008, 0.006, 0.06], [0, -0.034, 0.02], "caseHardDark"),
                  box("guard bow", [0.008, 0.03, 0.006], [0, -0.02, 0.05], "caseHardDark")],
        "breech": [rod("left barrel", [-0.0135, bore_y, 0.08], [-0.0135, bore_y, 0.66], 0.0135, "blued", 8),
                   rod("right barrel", [0.0135, bore_y, 0.08], [0.0135, bore_y, 0.66], 0.0135, "blued", 8),
                   box("rib", [0.012, 0.006, 0.56], [0, bore_y + 0.014, 0.37], "bluedLight"),
                   box("lower rib", [0.012, 0.008, 0.5], [0, bore_y - 0.012, 0.38], "blued"),
                   box("lug", [0.02, 0.03, 0.05], [0, 0.012, 0.1], "caseHard"),
                   disc("left bore", [-0.0135, bore_y, 0.661], 0.0105, "bore", 8),
                   disc("right bore", [0.0135, bore_y, 0.661], 0.0105, "bore", 8),
                   box("fore-end", [0.046, 0.03, 0.16], [0, 0.012, 0.2], "walnut", None, 0.01),
                   box("fore-end tip", [0.04, 0.024, 0.02], [0, 0.014, 0.29], "walnutDark", None, 0.006),
                   box("fore-end iron", [0.03, 0.01, 0.05], [0, -0.004, 0.12], "caseHardDark")],
        # The pair of shells waits SHELL_DROP below the grip's origin, inside the fist: side by side they are
        # wider than the grip, and at the origin their heads showed over the glove.
        "shell": [rod("left shell", [-0.0135, -SHELL_DROP, -0.035], [-0.0135, -SHELL_DROP, 0.025], 0.0098, "shell", 8),
                  rod("left shell head", [-0.0135, -SHELL_DROP, -0.041], [-0.0135, -SHELL_DROP, -0.035], 0.0108,
                      "brass", 8),
                  rod("right shell", [0.0135, -SHELL_DROP, -0.035], [0.0135, -SHELL_DROP, 0.025], 0.0098, "shell", 8),
                  rod("right shell head", [0.0135, -SHELL_DROP, -0.041], [0.0135, -SHELL_DROP, -0.035], 0.0108,
                      "brass", 8)],
        "trigger": [box("front trigger", [0.006, 0.02, 0.007], [0, -0.02, 0.03], "metal", [20, 0, 0]),
                    box("back trigger", [0.006, 0.018, 0.007], [0, -0.02, 0.012], "metal", [24, 0, 0])],
    }
    return {
        "name": "Twinfang", "view": "GrenadeLauncherScriptKVDX", "hip": [0.066, -0.13, 0.54],
        "hipRot": [-4, -10, -4], "sight": 0.062, "aimZ": 0.4, "support": [0.0, -0.022, 0.2], "rake": 20,
        "bones": {"Breech": [0, 0.004, 0.08], "Shell": [0.0, -0.18, 0.1], "Trigger": [0, -0.02, 0.025]},
        "groups": g,
        "parts": {"Weapon": ["frame"], "Breech": ["breech"], "Shell": ["shell"], "Trigger": ["trigger"]},
        "supportBone": "Breech",
        "pieces": {
            "IronSights": ("Breech", [ball("bead", [0, bore_y + 0.021, 0.64], 0.0036, "sight", shade=False),
                                      ball("mid bead", [0, bore_y + 0.02, 0.36], 0.0022, "metal")]),
            "Scope1": ("Weapon", red_dot([0, 0.047, -0.005])),
            "DefaultClip": ("Weapon", [box("shell cuff", [0.008, 0.04, 0.09], [-0.026, -0.03, -0.2], "oliveDark")]),
            "TwoStarWidget": ("Breech", [box("choke tubes", [0.044, 0.03, 0.02], [0, bore_y, 0.65], "metalDark",
                                             None, 0.004)]),
            "FiveStarClip": ("Weapon", [box("gold side plate", [0.054, 0.026, 0.05], [0, 0.02, 0.02], "gold",
                                            None, 0.004, material="Trim")]),
        },
        "muzzle": muzzle, "port": None, "flash": 0.18,
        "kick": 0.08, "climb": 14, "fireLength": 0.45, "reload": "breech", "scopes": {1: 0.077},
        "scopeEye": {1: -0.037},
        "gun": {"Type": 2, "Rate": 2.6, "ShootType": 0, "BulletsPerShot": 8, "Scattering": True,
                "ScatteringAngle": 14, "Recoil": {"Vertical": 3.0, "Horizontal": 0.8, "ShakeIntensity": 2.0}},
        "flashName": "MuzzleFlashLarge",
    }


def bulwark():
    """A light machine gun: a long boxy receiver with a hinged feed cover, a heavy barrel in a perforated shroud, a
    carry handle, a folded bipod and a skeleton stock; the belt box hangs under it, its rounds running up into the
    feed tray."""
    bore_y = 0.036
    muzzle = [0.0, bore_y, 0.76]
    belt = [rod("belt round", [-0.028, -0.004 + 0.012 * k, 0.1 + 0.004 * k],
                [-0.01, 0.004 + 0.012 * k, 0.1 + 0.004 * k],
                0.0045, "belt", 5) for k in range(2)]
    g = {
        "receiver": [box("receiver", [0.054, 0.06, 0.32], [0, 0.028, 0.07], "lmg", None, 0.008),
                     box("feed cover", [0.056, 0.02, 0.17], [0, 0.068, 0.06], "lmgDark"),
                     box("feed tray", [0.022, 0.016, 0.05], [-0.036, 0.03, 0.1], "lmgDark"),
                     box("grip", [0.034, 0.1, 0.042], [0, -0.06, -0.02], "polymer", [14, 0, 0], 0.006),
                     box("trigger guard", [0.008, 0.006, 0.064], [0, -0.036, 0.03], "lmgDark"),
                     # A skeleton stock on a short tube, low behind the eye.
                     box("stock tube", [0.028, 0.028, 0.14], [0, 0.026, -0.15], "lmgDark"),
                     side_profile("stock", [(-0.21, 0.044), (-0.31, 0.044), (-0.32, -0.07), (-0.29, -0.07),
                                            (-0.21, -0.004)], 0.036, 0, "lmgDark", 0.006),
                     box("butt pad", [0.04, 0.12, 0.012], [0, -0.01, -0.322], "rubber"),
                     rod("carry handle", [0, 0.1, 0.14], [0, 0.1, 0.27], 0.008, "polymer", 6),
                     rod("handle post", [0, 0.06, 0.14], [0, 0.1, 0.14], 0.006, "lmgDark", 4),
                     rod("handle post", [0, 0.06, 0.27], [0, 0.1, 0.27], 0.006, "lmgDark", 4)],
        "barrel": [rod("shroud", [0, bore_y, 0.23], [0, bore_y, 0.56], 0.024, "lmgDark", 6),
                   box("shroud holes", [0.05, 0.012, 0.28], [0, bore_y, 0.4], "bore"),
                   rod("barrel", [0, bore_y, 0.56], [0, bore_y, 0.72], 0.013, "metalDark", 8),
                   rod("flash hider", [0, bore_y, 0.7], [0, bore_y, 0.765], 0.017, "body", 6),
                   disc("bore", [0, bore_y, 0.766], 0.007, "bore", 6),
                   # The bipod folded up under the shroud.
                   box("bipod", [0.03, 0.012, 0.26], [0, bore_y - 0.03, 0.47], "metalDark")],
        "box": [box("belt box", [0.07, 0.1, 0.11], [0, -0.07, 0.11], "olive", None, 0.008),
                box("box lid", [0.072, 0.012, 0.112], [0, -0.016, 0.11], "oliveDark"),
                box("box latch", [0.074, 0.02, 0.012], [0, -0.06, 0.168], "metalDark")] + belt,
        "charger": [box("cocking handle", [0.03, 0.014, 0.02], [0.04, 0.03, 0.2], "metalDark")],
        "trigger": [box("trigger", [0.006, 0.02, 0.008], [0, -0.026, 0.035], "metal", [20, 0, 0])],
    }
    return {
        "name": "Bulwark", "view": "AutomaticGunScriptKVDX", "hip": [0.07, -0.14, 0.56], "hipRot": [-4, -10, -3],
        "sight": 0.098, "aimZ": 0.3, "support": [0.0, 0.0, 0.34], "rake": 14,
        "bones": {"Magazine": [0, -0.02, 0.11], "Charger": [0.04, 0.03, 0.2], "Trigger": [0, -0.026, 0.035]},
        "groups": g,
        "parts": {"Weapon": ["receiver", "barrel"], "Magazine": ["box"], "Charger": ["charger"],
                  "Trigger": ["trigger"]},
        "pieces": {
            "IronSights": ("Weapon", [box("rear sight", [0.026, 0.012, 0.01], [0, 0.084, -0.01], "lmgDark"),
                                      box("rear notch", [0.006, 0.006, 0.012], [0, 0.0905, -0.01], "bore"),
                                      box("front post", [0.004, 0.05, 0.008], [0, bore_y + 0.04, 0.56], "lmgDark"),
                                      ball("front dot", [0, 0.098, 0.56], 0.0026, "sight", shade=False)]),
            "Scope1": ("Weapon", long_scope([0, 0.078, 0.04], 0.16, 0.019)),
            "BulletInMag": ("Magazine", [rod("belt lead", [-0.03, 0.034, 0.1], [-0.012, 0.04, 0.1], 0.0045,
                                             "belt", 5)]),
            "DefaultClip": ("Magazine", [box("box handle", [0.03, 0.008, 0.02], [0, -0.124, 0.11], "oliveDark")]),
            "TwoStarWidget": ("Weapon", [box("fore grip", [0.03, 0.07, 0.03], [0, -0.02, 0.34], "polymer", None,
                                             0.006)]),
            "FiveStarClip": ("Magazine", [box("gold belt box", [0.074, 0.06, 0.114], [0, -0.1, 0.11], "gold", None,
                                              material="Trim")]),
        },
        "leftSleeveSides": 12,
        "muzzle": muzzle, "muzzleLong": add(muzzle, [0, 0, 0.16]), "port": [0.03, 0.026, 0.06], "flash": 0.13,
        "kick": 0.02, "climb": 3, "cycle": {"Charger": ("z", -0.0)}, "fireLength": 0.1,
        "reload": "magazine", "mag": "Magazine", "charge": ("Charger", "z", -0.06),
        "scopes": {1: 0.111}, "scopeEye": {1: -0.045},
        # Each round kicks the aim up a little more than it settles between two (6.6 degrees a second against
        # 0.3 of the motor's recovery, 5.1), so a long burst climbs and strays, where short ones stay on target.
        "gun": {"Type": 1, "Rate": 11, "ShootType": 1,
                "Recoil": {"Vertical": 0.6, "Horizontal": 0.4, "RecoveryRate": 0.3, "ShakeIntensity": 0.7,
                           "ShakeTime": 0.15}},
        "flashName": "MuzzleFlashMedium", "casing": "Rifle",
    }


def kestrel():
    """A marksman rifle: a slim receiver with a long octagonal free-float handguard, a long fluted barrel with a
    compensator, a straight twenty-round magazine and a tan thumbhole stock with a raised cheek piece; fired one
    round a pull and zoomed further than the rifles, through its iron sights or a short optic."""
    bore_y = 0.038
    muzzle = [0.0, bore_y, 0.86]
    g = {
        "receiver": [box("receiver", [0.044, 0.05, 0.26], [0, 0.032, 0.06], "kestrelDark", None, 0.008),
                     side_profile("lower", [(0.15, 0.012), (0.15, -0.03), (0.09, -0.03), (0.07, -0.02),
                                            (-0.03, -0.02), (-0.05, 0.012)], 0.04, 0, "kestrel"),
                     face_rail(),
                     box("ejection port", [0.004, 0.018, 0.05], [0.023, 0.034, 0.06], "bore"),
                     box("grip", [0.032, 0.1, 0.04], [0, -0.06, -0.016], "kestrelTan", [16, 0, 0], 0.006),
                     box("trigger guard", [0.008, 0.006, 0.06], [0, -0.042, 0.035], "kestrelDark"),
                     # Its comb runs low, level with the receiver's foot, so that from the hip the stock stays
                     # below the line of the sights.
                     side_profile("stock", [(-0.07, 0.036), (-0.34, 0.04), (-0.34, -0.08), (-0.3, -0.08),
                                            (-0.2, -0.036), (-0.13, -0.036), (-0.12, 0.0), (-0.07, 0.0)],
                                  0.038, 0, "kestrelTan", 0.008),
                     box("thumbhole", [0.04, 0.026, 0.05], [0, -0.01, -0.1], "bore"),
                     box("butt pad", [0.042, 0.12, 0.012], [0, -0.02, -0.346], "rubber")],
        "handguard": [rod("handguard", [0, bore_y, 0.19], [0, bore_y, 0.52], 0.024, "kestrel", 8),
                      rod("barrel", [0, bore_y, 0.52], [0, bore_y, 0.82], [0.012, 0.01], "metalDark", 8),
                      box("compensator", [0.026, 0.024, 0.05], [0, bore_y, 0.84], "kestrelDark"),
                      disc("bore", [0, bore_y, 0.866], 0.0055, "bore", 8)],
        "magazine": [box("magazine", [0.03, 0.1, 0.05], [0, -0.07, 0.12], "kestrelDark", [6, 0, 0])],
        "charger": [rod("bolt handle", [0.022, 0.04, -0.0], [0.046, 0.036, -0.004], 0.005, "metal", 6),
                    box("bolt knob", [0.012, 0.012, 0.012], [0.048, 0.036, -0.004], "kestrelDark")],
        "trigger": [box("trigger", [0.006, 0.02, 0.008], [0, -0.03, 0.035], "metal", [20, 0, 0])],
    }
    return {
        "name": "Kestrel", "view": "AutomaticGunScriptKVDX", "hip": [0.066, -0.135, 0.56], "hipRot": [-4, -10, -3],
        "sight": 0.086, "aimZ": 0.32, "support": [0.0, 0.0, 0.34], "rake": 16,
        "bones": {"Magazine": [0, -0.02, 0.12], "Charger": [0.022, 0.04, 0.0], "Trigger": [0, -0.03, 0.035]},
        "groups": g,
        "parts": {"Weapon": ["receiver", "handguard"], "Magazine": ["magazine"], "Charger": ["charger"],
                  "Trigger": ["trigger"]},
        "pieces": {
            "IronSights": ("Weapon", [box("rear sight", [0.02, 0.012, 0.01], [0, 0.072, -0.04], "kestrelDark"),
                                      lathe("rear aperture", [0, 0.086, -0.045], [[0.004, 0.006], [0.004, 0],
                                                                                  [0.007, 0]], "kestrelDark", 6),
                                      box("front post", [0.004, 0.028, 0.006], [0, 0.072, 0.5], "kestrelDark"),
                                      ball("front dot", [0, 0.087, 0.5], 0.0024, "sight", shade=False)]),
            "Scope1": ("Weapon", long_scope([0, 0.066, 0.06], 0.24, 0.021, "kestrelDark", 8)),
            "Silencer": ("Weapon", views.silencer(muzzle, 0.18, 0.02)),
            "BulletInMag": ("Magazine", [rod("top round", [0, -0.012, 0.1], [0, -0.012, 0.14], 0.0052, "brass", 6,
                                             1)]),
            "DefaultClip": ("Magazine", [box("base plate", [0.034, 0.01, 0.054], [0, -0.121, 0.126], "kestrel",
                                             [6, 0, 0])]),
            "TwoStarWidget": ("Weapon", [box("bipod", [0.04, 0.02, 0.05], [0, 0.004, 0.48], "kestrelDark", None,
                                             0.004)]),
            "FiveStarClip": ("Magazine", [box("gold magazine", [0.034, 0.06, 0.054], [0, -0.09, 0.122], "gold",
                                              [6, 0, 0], material="Trim")]),
        },
        "leftSleeveSides": 12,
        "muzzle": muzzle, "muzzleLong": add(muzzle, [0, 0, 0.18]), "port": [0.026, 0.036, 0.06], "flash": 0.12,
        "kick": 0.04, "climb": 7, "cycle": {"Charger": ("z", -0.0)}, "fireLength": 0.3,
        "reload": "magazine", "mag": "Magazine", "charge": ("Charger", "z", -0.06),
        "scopes": {1: 0.1}, "scopeEye": {1: -0.05},
        "gun": {"Type": 1, "Rate": 3.2, "ShootType": 0,
                "Recoil": {"Vertical": 2.0, "Horizontal": 0.3, "ShakeIntensity": 1.2, "ShakeTime": 0.2}},
        # Zoomed in further than the rifles' 3, without a scope's own camera.
        "scopeId": 4, "flashName": "MuzzleFlashMedium", "casing": "Rifle",
    }


def face_rail():
    """The Kestrel's top rail, from the end."""
    return views.face_profile("rail", [(-0.012, 0.057), (0.012, 0.057), (0.012, 0.063), (-0.012, 0.063)], 0.24, 0.07,
                              "kestrelDark")


WEAPONS = [mastiff(), twinfang(), bulwark(), kestrel()]


# ---- Sounds ---------------------------------------------------------------------------------------------------------
click, thunk, slide, ping = views.click, views.thunk, views.slide, views.ping


def write_sounds(w):
    """The reloads come from the view's own recipes but for the revolver's; each weapon's shot is its own."""
    views.write_sounds(w)
    n = w["name"]
    seed = sum(map(ord, n))
    shoot = views.sound("Shoot", w)
    if n == "Mastiff":
        # A deep boom and a long roll, with the ring of the frame.
        s = views.shot(seed, 1100, 5200, 36, 0.9, 1.3)
        s["layers"].append(ping(0.0, 1850, 0.18, 0.12))
        views.write(shoot, s)
        # The cylinder swings out, the empties fall, six go in from the loader, the cylinder clicks home.
        views.write(views.sound("ReloadAmmoLeft", w), reload_revolver(seed + 2, False))
        views.write(views.sound("ReloadOutOfAmmo", w), reload_revolver(seed + 3, True))
    elif n == "Twinfang":
        # Both barrels' worth of blast in one: a heavy low thump with a short, dull tail.
        s = views.shot(seed, 800, 3600, 32, 0.7, 1.4)
        s["layers"].append(thunk(0.0, 90, 40, 0.9, 0.18))
        views.write(shoot, s)
    elif n == "Bulwark":
        # A flat, chunky report, short enough to run together in a burst, with the link's chatter.
        s = views.shot(seed, 1400, 4200, 48, 0.25, 1.15)
        s["layers"].append(click(0.03, 2600, 0.5, 1.5, 0.012))
        views.write(shoot, s)
    elif n == "Kestrel":
        # A sharp, high crack and a long echo down the street.
        s = views.shot(seed, 2600, 7800, 46, 1.2, 1.05)
        s["layers"].append(ping(0.02, 3200, 0.08, 0.05))
        views.write(shoot, s)
        views.write(views.sound("ShootSilenced", w), views.shot(seed + 1, 2600, 7800, 46, 1.2, silenced=True))


def reload_revolver(seed, empty):
    layers = [click(0.2, 2200, 2.0, 1.4), slide(0.28, 900, 1500, 0.08, 0.9),
              # Six empties falling on the ground.
              *views.rattle(0.42, 6, 0.035, 3800, 0.9),
              slide(0.95, 1400, 2400, 0.1, 0.8), click(1.1, 3000, 2.4, 1.6), thunk(1.12, 220, 110, 0.5)]
    if empty:
        layers += [click(1.6, 2600, 2.0, 2.0), click(1.66, 1900, 1.4, 2.2)]  # The hammer cocked.
    return {"seed": seed, "volume": 0.8, "limit": 3, "reverb": {"decay": 0.35, "damp": 0.5, "mix": 0.1},
            "layers": layers}


# ---- Templates ------------------------------------------------------------------------------------------------------
def item_template(w, model):
    name = w["name"]
    used = []
    views.flatten_materials(model["groups"], model["parts"], used)
    gun = {"type": "Gun", "WeaponId": IDS[name], "FirstPersonPerfab": "Weapons/FirstPerson/" + name}
    gun.update(w["gun"])
    gun.update(views.aim_fields(gun["Type"]))
    if "scopeId" in w:
        gun["ScopeId"] = w["scopeId"]
    return views.hand_item(name, used, gun, w["flashName"], w["muzzle"], w["port"] or [0, 0.03, 0],
                           'the gun, its muzzle ("Aim", forward along the barrel) and its ejection point')


def view_template(w, piece_materials):
    view = views.view_template(w, piece_materials)
    comp = view["children"][0]["components"][0]
    if "casing" in w:
        comp["casingPrefab"] = "Effects/Weapons/Casing" + w["casing"]
    for child in view["children"]:
        views.set_layer(child, views.WEAPON_LAYER)
    return view


def main():
    for w in WEAPONS:
        name = w["name"]
        base = "Animations/Weapons/%s/" % name
        views.write(base + "Skeleton", views.skeleton(w))
        c = views.Clips(w)
        clips = views.common_clips(w, c)
        clips.update(views.reload_clips(w, c))
        if name == "Twinfang":
            # The shells are carried to the breech by their bone's offset from rest: raise the keys that bring them
            # there by what they are modelled below the origin.
            for key in clips["Reload"]["bones"]["Shell"]:
                if key["pos"] != c.bones["Shell"]:
                    key["pos"][1] = round(key["pos"][1] + SHELL_DROP, 4)
        if w["view"] == "HandgunScriptKVDX":
            # A revolver has no slide to lock back: the empty gun only rests.
            clips["Slide Locked"] = views.clip(1.0, {"Slide": [c.part("Slide", 0)]}, loop=True)
        views.write_weapon(w, clips, view_template, item_template, write_sounds)


if __name__ == "__main__":
    main()
