#!/usr/bin/env python3
"""Writes the seven player weapons and the air-drop crate's rocket launcher: for each, its skeleton, the first-person model (gloved arms and the weapon with
its attachments as separate pieces), the third-person model, the animator controller with its clips, the
first-person template, the third-person item template, its sounds, and the shared muzzle and casing effects.

Weapon space: origin at the top of the grip's back, +Z along the barrel, +Y up, metres. The weapon camera sits at
the view's origin looking along +Z; the weapon bone rests low and right of it ("hip") and moves onto the sight line
to aim. Every moving part rides its own bone below the weapon bone; the hands ride bones of their own, so a clip
can take the left hand off the weapon for a reload or a throw."""
import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
WEAPON_LAYER = 10
# Degrees of the weapon camera's view, upright: on a tall screen the gun in hand takes the lower right quarter.
GUN_FOV = 58


def write(path, data):
    file = ASSETS / (path + ".json")
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def r3(v):
    return [round(x, 4) for x in v]


def add(a, b):
    return [x + y for x, y in zip(a, b)]


# ---- Shapes -------------------------------------------------------------------------------------------------------
def box(name, size, pos, color, rot=None, bevel=0.0, **extra):
    part = {"name": name, "shape": "box", "size": r3(size), "position": r3(pos), "color": color}
    if bevel:
        part["bevel"] = bevel
    if rot:
        part["rotation"] = rot
    part.update(extra)
    return part


def rod(name, a, b, radius, color, sides=8, rnd=0, **extra):
    part = {"name": name, "shape": "limb", "from": r3(a), "to": r3(b), "radius": radius, "sides": sides,
            "round": rnd, "color": color}
    part.update(extra)
    return part


def ball(name, pos, radius, color, **extra):
    part = {"name": name, "shape": "sphere", "radius": radius, "position": r3(pos), "rings": 3, "sides": 6,
            "color": color}
    part.update(extra)
    return part


def lathe(name, at, profile, color, sides=8, **extra):
    """A turned part along +Z from `at`: `profile` is (radius, distance) pairs, closed on the axis where it starts
    and ends at radius 0."""
    part = {"name": name, "shape": "lathe", "profile": [r3(p) for p in profile], "sides": sides,
            "position": r3(at), "rotation": [90, 0, 0], "color": color}
    part.update(extra)
    return part


def side_profile(name, outline, width, x, color, bevel=0.0, **extra):
    """A slab whose side view is `outline` ((z, y) points), `width` thick across X, centred on `x`."""
    part = {"name": name, "shape": "extrude", "outline": [r3(p) for p in outline], "depth": width,
            "position": [x, 0, 0], "rotation": [0, -90, 0], "color": color}
    if bevel:
        part["bevel"] = bevel
    part.update(extra)
    return part


def face_profile(name, outline, depth, z, color, bevel=0.0, **extra):
    """A slab whose outline ((x, y) points) faces the eye behind the gun, `depth` long along Z, centred on `z`."""
    part = {"name": name, "shape": "extrude", "outline": [r3(p) for p in outline], "depth": depth,
            "position": [0, 0, z], "color": color}
    if bevel:
        part["bevel"] = bevel
    part.update(extra)
    return part


def disc(name, at, radius, color, sides=8, **extra):
    """A flat disc facing +Z: a lens or a bore, with no hidden back or rim."""
    return lathe(name, at, [[radius, 0], [0, 0]], color, sides, **extra)


# ---- Hands --------------------------------------------------------------------------------------------------------
GLOVE = {"glove": "#7c6a4c", "glovePad": "#3d4045", "gloveSeam": "#715f43", "sleeve": "#56613f", "cuff": "#3c432b",
         "skin": "#c79a78", "sleeveFold": "#4a5436"}


def lerp3(a, b, t):
    return [x + (y - x) * t for x, y in zip(a, b)]


def smooth(parts):
    """Glove and sleeve shaded round: their corners share the normals of the faces they join, so a six-sided finger
    reads as a finger and a pad as padding, at no more triangles."""
    for part in parts:
        if part["color"] in GLOVE:
            part["smooth"] = True
    return parts


def tube(name, a, b, profile, color, sides, **extra):
    """A turned part from a toward b: `profile` is (radius, fraction of the way) pairs, open where the radius is
    not 0, so an end pushed into another part costs no cap."""
    d = [y - x for x, y in zip(a, b)]
    length = sum(x * x for x in d) ** 0.5
    # The lathe turns round its own Y; these angles (about X, then Y) lay Y along a to b.
    pitch = math.degrees(math.acos(max(-1.0, min(1.0, d[1] / length))))
    yaw = math.degrees(math.atan2(d[0], d[2]))
    return {"name": name, "shape": "lathe", "profile": [r3([r, f * length]) for r, f in profile], "sides": sides,
            "position": r3(a), "rotation": r3([pitch, yaw, 0]), "color": color, **extra}


def finger(a, b, c, radius, sides=5, tip_sides=4, knuckle=1.0, tip=0.74):
    """Two segments of a gloved finger, bent at b, thinning from the knuckle to a tip (`tip` of its radius) rounded
    over its last millimetres. Neither has a cap where it runs into the hand or the other; a finger the camera sees
    gets five sides, so that it reads round, the segments turned away from it fewer. A `knuckle` above 1 swells the
    root of the finger by that much, so that the joint shows at no more triangles."""
    length = sum((y - x) ** 2 for x, y in zip(b, c)) ** 0.5
    tip = radius * tip
    return [tube("finger", a, b, [[radius * knuckle, 0], [radius * 0.9, 1]], "glove", sides),
            tube("finger tip", b, c, [[radius * 0.9, 0], [tip, 1 - tip / length], [0, 1]], "glove", tip_sides)]


def pad(name, pos, size, color, rot=None, rings=3, sides=6):
    """A rounded lump of padded leather: a sphere squashed to `size` (its extent along x, y and z); at three bands
    and six sides it costs two boxes, and the pads the camera sees closest get more."""
    part = {"name": name, "shape": "sphere", "radius": 0.5, "rings": rings, "sides": sides, "position": r3(pos),
            "scale": r3(size), "color": color}
    if rot:
        part["rotation"] = rot
    return part


def forearm(wrist, cuff, elbow, radius, sides=8, fold=True, wrist_sides=6):
    """The glove's wrist, then the sleeve to the elbow, off the screen: a hemmed cuff, the sleeve wider toward the
    elbow, with a fold of cloth across it where it shows most."""
    # The glove runs on past the wrist and ends in a flared gauntlet edge of darker stitched leather that the
    # sleeve's hem overlaps, so no bare tube shows between hand and sleeve; each piece is open at both ends where
    # the next hides it, and the sleeve is closed only at the elbow.
    parts = [tube("wrist", lerp3(wrist, cuff, -0.15), lerp3(wrist, cuff, 0.5), [[radius * 0.6, 0], [radius * 0.64, 1]],
                  "glove", wrist_sides),
             tube("glove edge", lerp3(wrist, cuff, 0.45), cuff, [[radius * 0.7, 0], [radius * 0.86, 1]], "gloveSeam",
                  wrist_sides),
             tube("sleeve cuff", lerp3(cuff, elbow, -0.01), lerp3(cuff, elbow, 0.13),
                  [[radius * 0.86, 0], [radius * 1.0, 0.45], [radius * 0.97, 1]], "cuff", sides),
             tube("sleeve", lerp3(cuff, elbow, 0.1), elbow, [[radius, 0], [radius * 1.28, 1], [0, 1]], "sleeve", sides)]
    if fold:
        r = radius * 1.12 + 0.004
        parts.append(rod("sleeve fold", lerp3(cuff, elbow, 0.42), lerp3(cuff, elbow, 0.5), [r, r * 0.97],
                         "sleeveFold", min(sides, 6)))
    return parts


def right_hand(rake=12):
    """A gloved fist round a grip that runs down from the origin, raked back by `rake` degrees; the forearm leaves
    toward the lower right corner of the screen. The camera looks down on the heel and the back of the hand, rounded
    pads, with the thumb along the grip's left side and the index finger on the trigger."""
    rot = [rake, 0, 0]
    parts = [
        pad("palm", [0.006, -0.054, -0.036], [0.056, 0.1, 0.05], "glove", rot),
        # The back of the fist is the nearest thing on the screen: it gets four bands of eight sides.
        pad("back of hand", [0.027, -0.052, -0.014], [0.036, 0.096, 0.07], "glove", rot, 4, 8),
    ]
    for i in range(3):
        y = -0.058 - 0.019 * i
        # Wrapped round the front of the grip, away from the camera; the tips end pressed into its far side.
        parts += finger([0.03, y, 0.012], [0.012, y - 0.002, 0.03], [-0.01, y - 0.003, 0.025], 0.0098, 3, 3)
    parts += finger([0.028, -0.02, 0.004], [0.016, -0.026, 0.036], [0.004, -0.03, 0.04], 0.0094)
    parts += [
        # The thumb lies nearest the camera along the grip: six sides, narrowing into its tip without a step, where
        # five of one width read as a plank. The tip ends in a dome, not a point.
        rod("thumb", [-0.016, -0.014, -0.045], [-0.026, -0.004, -0.006], [0.0122, 0.0106], "glove", 6, 1),
        rod("thumb tip", [-0.026, -0.004, -0.006], [-0.024, 0.0, 0.024], [0.0106, 0.0096], "glove", 6, 2),
    ]
    # Low in the corner, the right sleeve needs no more than six sides; the wrist above it, seven.
    return smooth(parts + forearm([0.018, -0.075, -0.06], [0.027, -0.088, -0.092], [0.15, -0.3, -0.52], 0.047, 6, False, 7))


def left_hand(sleeve_sides=8):
    """An open hand under a fore-end at the origin, fingers curled up its left side and the thumb along its right;
    the forearm leaves toward the lower left, its sleeve turned on `sleeve_sides` (a gun held far out brings the
    sleeve up the screen, where eight sides showed their corners)."""
    parts = [pad("palm", [0.002, -0.034, -0.014], [0.064, 0.032, 0.1], "glove", [0, 0, -8], 4, 8)]
    # Index to little finger, packed against each other, of unequal length: four alike, each with a gap of shade
    # beside it, read as the teeth of a comb. So each curls its own way (the index reaching furthest forward, the
    # little finger tucked), their roots swell into knuckles, and a ridge of glove across the knuckles joins them
    # into one hand. The tips stay as thick as the gloved fingers and as close as their roots: fanned out and
    # tapering, they left the sky showing between them when a reload turned the hand up to the eye.
    for z, reach, curl, radius, splay in ((0.029, 0.95, 1.25, 0.0099, 0.002), (0.0125, 1.0, 1.0, 0.0101, 0.0),
                                          (-0.0035, 0.93, 0.85, 0.0097, -0.001), (-0.0185, 0.78, 0.7, 0.0088, -0.002)):
        # The curled tips face the camera end on: five sides, so that they do not end square.
        parts += finger([-0.03, -0.026, z], [-0.04, -0.024 + 0.024 * reach, z + 0.002 + splay * 0.5],
                        [-0.03 - 0.004 * (1 - reach), -0.024 + 0.046 * reach, z + 0.002 * curl + splay], radius, 5, 5,
                        1.14, 0.88)
    parts += [
        pad("knuckles", [-0.034, -0.027, 0.005], [0.018, 0.02, 0.064], "glove", None, 2, 6),
        # Along the fore-end's far side, out of the camera's sight until a reload turns the hand over, where four
        # square sides read as a plank: five, open where they run into the palm and into each other, the tip
        # narrowing into a dome, for what the caps cost.
        tube("thumb", [0.028, -0.03, -0.03], [0.036, -0.008, 0.004], [[0.0112, 0], [0.0104, 1]], "glove", 5),
        tube("thumb tip", [0.036, -0.008, 0.004], [0.032, 0.012, 0.032], [[0.0104, 0], [0.0094, 0.84], [0, 1]],
             "glove", 5),
    ]
    return smooth(parts + forearm([0.0, -0.046, -0.06], [-0.026, -0.07, -0.125], [-0.2, -0.27, -0.5], 0.047,
                                  sleeve_sides, True, 7))


def throw_hand():
    """The free left hand holding a frag grenade, for the throw."""
    parts = [
        ball("grenade body", [0.0, 0.03, 0.02], 0.034, "grenade", sides=5),
        box("grenade band", [0.07, 0.012, 0.07], [0.0, 0.03, 0.02], "grenadeBand"),
        rod("grenade neck", [0.0, 0.062, 0.02], [0.0, 0.078, 0.02], 0.012, "metal", 4),
        box("grenade lever", [0.01, 0.008, 0.07], [0.018, 0.07, 0.0], "metal", [12, 0, 0]),
        pad("palm", [0.0, -0.008, 0.0], [0.064, 0.074, 0.036], "glove", None, 3, 5),
    ]
    for i in range(4):
        x = -0.024 + 0.016 * i
        # Seen for a moment in the throw: four sides, which pay for the rounder pads and thumbs of the hands on
        # the gun.
        parts.append(rod("finger", [x, 0.02, 0.016], [x, 0.05, 0.048], 0.0088, "glove", 4))
    parts += [
        rod("thumb", [0.03, 0.0, 0.0], [0.04, 0.04, 0.03], 0.011, "glove", 4, 1),
        # Seen only for the moment of the throw: the sleeve runs from the glove's edge, with no wrist between.
        rod("forearm", [0.0, -0.04, -0.01], [-0.05, -0.4, -0.2], [0.04, 0.06], "sleeve", 4),
    ]
    return smooth(parts)


# ---- Flash and sights ------------------------------------------------------------------------------------------------
FLASH_SCALE = 40.0  # The flash is modelled this many times too small inside the muzzle; a shot scales its bone up.


def flash_group(size):
    """A burst of flame: a hot core, a forward tongue and five petals thrown forward round the bore. Seen from behind
    the gun the petals are cones that come at the eye foreshortened, round the white core and the yellow tongue, in
    their own colours whatever the light: lit under the glow of the gun's emissive slot and splayed flat, they all
    turned one cream and read as a paper star."""
    s = size / FLASH_SCALE
    parts = [
        {"name": "flash core", "shape": "sphere", "radius": 0.32 * s, "rings": 2, "sides": 6, "color": "#fff4d0",
         "material": "Glow", "shade": False, "unlit": True, "position": [0, 0, 0.25 * s]},
        {"name": "flash tongue", "shape": "limb", "from": [0, 0, 0], "to": [0, 0, 1.3 * s], "radius": [0.26 * s, 0.0],
         "sides": 5, "color": "#ffdc5a", "material": "Glow", "shade": False, "unlit": True},
    ]
    for i in range(5):
        a = math.radians(90 + 72 * i)
        # Uneven lengths, so that the burst has no even rim.
        reach = (0.46, 0.36, 0.5, 0.4, 0.44)[i] * s
        tip = [math.cos(a) * reach, math.sin(a) * reach, (0.85 - 0.3 * (i % 2)) * s]
        parts.append({"name": "flash petal", "shape": "limb", "from": [0, 0, 0.05 * s], "to": r3(tip),
                      "radius": [0.17 * s, 0.0], "sides": 4, "color": "#ff9a30", "material": "Glow",
                      "shade": False, "unlit": True})
    return parts


def red_dot(at, color="body"):
    """A small tube sight with a glowing dot; `at` is the middle of its foot. The camera looks into its rear end all
    the fight: a bright metal rim round a tinted glass with a glint, and the red dot showing through it, where a dark
    glass read as a black ball and a flat cap as a grey plug."""
    x, y, z = at
    return [
        box("dot mount", [0.024, 0.012, 0.05], [x, y + 0.006, z], "metalDark"),
        rod("dot tube", [x, y + 0.03, z - 0.028], [x, y + 0.03, z + 0.03], 0.019, color, 8),
        lathe("dot rim", [x, y + 0.03, z - 0.0286], [[0.0145, 0], [0.0195, 0]], "metal", 8),
        lathe("dot glass rear", [x, y + 0.03, z - 0.0285], [[0, 0], [0.015, 0]], "#4d7a94", 8),
        lathe("dot seen", [x, y + 0.03, z - 0.0288], [[0, 0], [0.0022, 0]], "#ff4040", 4, shade=False,
              material="Glow"),
        lathe("dot glint", [x - 0.006, y + 0.037, z - 0.029], [[0, 0], [0.0032, 0]], "#9cc2da", 4, shade=False),
        disc("dot glass", [x, y + 0.03, z + 0.0305], 0.015, "glass", 8, material="Glow"),
        ball("dot", [x, y + 0.03, z + 0.026], 0.0025, "#ff3030", material="Glow", shade=False, rings=2, sides=4),
    ]


def long_scope(at, length, radius, color="body", sides=8, hood=None):
    """A telescopic sight with two rings; `at` is the middle of its foot. A sniper's, aimed through, frames the whole
    screen with its eyepiece: it is turned on ten sides, where eight showed as a hard octagon round the view.
    `hood` (length, mouth radius) adds a sunshade running back from the eyepiece: the eye looking through the
    scope sits just behind its mouth, so its inside blacks out the screen all round the sight; from the hip it reads
    as the scope's tube drawn out toward the eye."""
    x, y, z = at
    h = y + radius + 0.014
    cup = []
    if hood:
        back, mouth = hood
        # The inner wall in flat black, so that looking down it shows no facets; the outer wall a lit rubber
        # cup back to the eyepiece's edge, which closes it. In one flat black, from the hip the cup was a black
        # slab over a third of the screen.
        cup = [lathe("sunshade", [x, h, z - length * 0.5], [[radius * 1.1, 0], [mouth, -back]], "rubber", sides,
                     unlit=True),
               lathe("sunshade cup", [x, h, z - length * 0.5], [[mouth, -back], [radius * 1.25, 0]], "rubberCup",
                     sides)]
    return cup + [
        box("scope ring", [0.026, 0.02, 0.016], [x, y + 0.01, z - length * 0.28], "metalDark"),
        box("scope ring", [0.026, 0.02, 0.016], [x, y + 0.01, z + length * 0.25], "metalDark"),
        # Eyepiece, tube and objective bell turned as one, so no caps hide inside it.
        lathe("scope", [x, h, z - length * 0.5],
              [[0, 0], [radius * 1.25, 0], [radius, length * 0.2], [radius, length * 0.78], [radius * 1.45, length],
               [0, length]], color, sides),
        disc("scope lens", [x, h, z + length * 0.5 + 0.0005], radius * 1.3, "glass", sides, material="Glow"),
        rod("scope turret", [x, h + radius * 0.8, z], [x, h + radius + 0.012, z], 0.009, "metalDark", 4),
        rod("scope turret", [x + radius * 0.8, h, z], [x + radius + 0.012, h, z], 0.009, "metalDark", 4),
    ]


def silencer(muzzle, length, radius):
    x, y, z = muzzle
    return [
        rod("silencer", [x, y, z - 0.005], [x, y, z + length], radius, "metalDark", 8),
        rod("silencer band", [x, y, z + length * 0.2], [x, y, z + length * 0.24], radius * 1.06, "metal", 8),
        rod("silencer band", [x, y, z + length * 0.78], [x, y, z + length * 0.82], radius * 1.06, "metal", 8),
    ]


# ---- The weapons ----------------------------------------------------------------------------------------------------
BASE_PALETTE = {"body": "#383c42", "bodyDark": "#23262a", "metal": "#9aa1a8", "metalDark": "#4b5057",
                "bore": "#0b0b0c", "wood": "#8a5a34", "woodDark": "#5e3b22", "polymer": "#2b2e33",
                "accent": "#c7962f", "gold": "#e2b23c", "glass": "#7fd0ff", "brass": "#c9a047",
                "shell": "#b83a2c", "olive": "#5d6a3e", "oliveDark": "#414b2a", "sand": "#b39a6a",
                "grenade": "#4e5a32", "grenadeBand": "#39411f", "sight": "#f2f0c8", "rocket": "#6b7443",
                "warhead": "#7c8450", "stripe": "#d9c24a", "rubber": "#17181a", "rubberCup": "#3a3e44"}


def handgun_groups():
    """The handgun's own parts for the view, less those its pieces draw in their place (the sights, the magazine's
    base plate and its top round), with the grip the glove covers and bevels too fine to show at arm's length
    (1.5 mm) squared off, and the bore a flat disc as on the other views."""
    model = json.loads((ASSETS / "Models/Weapons/Pistol.json").read_text())
    palette = model["palette"]
    drawn_by_pieces = {"front sight", "front dot", "rear sight post", "rear dot", "base plate", "top round"}
    groups = {}
    for name, parts in model["groups"].items():
        groups[name] = []
        for part in parts:
            if part.get("name") in drawn_by_pieces:
                continue
            part = dict(part, color=palette.get(part["color"], part["color"]))
            if part.get("name") == "bore":  # A cylinder along +Z: its front face is all that shows.
                front = add(part["position"], [0, 0, part["height"] * 0.5])
                part = disc("bore", front, part["radius"], part["color"], part["sides"], shade=part.get("shade", True))
            if part.get("bevel", 0.0) <= 0.0015 or part.get("name") == "grip":
                part.pop("bevel", None)
            groups[name].append(part)
    return groups


def handgun():
    muzzle = [0.0, 0.029, 0.19]
    return {
        "name": "Pistol", "view": "HandgunScriptKVDX", "hip": [0.045, -0.1, 0.42], "hipRot": [-2, -9, -3],
        "sight": 0.052, "aimZ": 0.36, "support": [-0.02, -0.06, 0.012], "supportRot": [10, 0, -35], "rake": 14,
        "bones": {"Slide": [0, 0.029, 0.06], "Magazine": [0, -0.066, -0.014], "Trigger": [0, -0.001, 0.033],
                  "Hammer": [0, 0.013, -0.036]},
        "groups": handgun_groups(),
        "parts": {"Weapon": ["frame"], "Slide": ["slide"], "Magazine": ["magazine"], "Trigger": ["trigger"],
                  "Hammer": ["hammer"]},
        "pieces": {
            "IronSights": ("Slide", [box("rear sight", [0.03, 0.008, 0.008], [0, 0.048, -0.04], "bodyDark"),
                                     box("front sight", [0.006, 0.009, 0.006], [0, 0.048, 0.12], "bodyDark"),
                                     ball("front dot", [0, 0.05, 0.123], 0.0022, "sight", shade=False, rings=2,
                                          sides=4)]),
            "Scope2": ("Weapon", red_dot([0, 0.045, -0.005])),
            "Scope3": ("Weapon", long_scope([0, 0.045, 0.02], 0.12, 0.013)),
            "Silencer": ("Weapon", silencer(muzzle, 0.12, 0.017)),
            "BulletInMag": ("Magazine", [rod("top round", [0, 0.028, 0.0], [0, 0.028, 0.03], 0.0045, "brass", 6,
                                             1)]),
            "DefaultClip": ("Magazine", [box("base plate", [0.03, 0.008, 0.036], [0, -0.062, -0.01], "bodyDark")]),
            "TwoStarWidget": ("Weapon", [box("light rail box", [0.026, 0.024, 0.05], [0, -0.012, 0.12], "polymer"),
                                         disc("light lens", [0, -0.012, 0.1455], 0.009, "glass", 8, material="Glow")]),
            "FiveStarClip": ("Magazine", [box("gold base plate", [0.034, 0.014, 0.04], [0, -0.065, -0.01], "gold",
                                              None, 0.004, material="Trim")]),
        },
        "muzzle": muzzle, "muzzleLong": add(muzzle, [0, 0, 0.12]), "port": [0.012, 0.032, 0.03], "flash": 0.07,
        "kick": 0.05, "climb": 12, "cycle": {"Slide": ("z", -0.032)}, "fireLength": 0.24,
        "reload": "magazine", "mag": "Magazine", "charge": ("Slide", "z", -0.035),
        "scopes": {2: 0.075, 3: 0.072}, "scopeEye": {2: -0.036, 3: -0.044},
    }


RIFLE_SIGHT = 0.12  # m: the rifle's sight line over the grip's back


def rifle():
    """An assault rifle seen from behind its sights. Its outlines are cut from side views: a lower receiver with a
    flared magazine well and a sloped tail, a stock with a straight comb and a sloped toe, a curved magazine, a
    rail with its slotted edges; the sights face the eye as a ring on a post and a hooded post."""
    muzzle = [0.0, 0.04, 0.62]
    g = {
        "receiver": [box("upper receiver", [0.044, 0.05, 0.26], [0, 0.032, 0.07], "body", None, 0.012),
                     side_profile("lower receiver", [(0.158, 0.012), (0.158, -0.032), (0.088, -0.032),
                                                     (0.074, -0.02), (-0.022, -0.02), (-0.05, -0.004),
                                                     (-0.058, 0.012)], 0.04, 0, "bodyDark"),
                     # The rail's cross-section: a flat top over slotted, undercut edges that catch the light.
                     face_profile("rail", [(-0.013, 0.057), (0.013, 0.057), (0.013, 0.06), (0.009, 0.062),
                                           (0.013, 0.064), (0.01, 0.066), (-0.01, 0.066), (-0.013, 0.064),
                                           (-0.009, 0.062), (-0.013, 0.06)], 0.24, 0.08, "metalDark"),
                     box("ejection port", [0.004, 0.018, 0.05], [0.023, 0.035, 0.06], "bore"),
                     box("trigger guard", [0.008, 0.006, 0.06], [0, -0.045, 0.04], "bodyDark"),
                     box("grip", [0.034, 0.1, 0.04], [0, -0.06, -0.015], "polymer", [14, 0, 0]),
                     box("stock tube", [0.03, 0.03, 0.16], [0, 0.03, -0.14], "bodyDark"),
                     side_profile("stock", [(-0.208, 0.052), (-0.33, 0.058), (-0.33, -0.055), (-0.298, -0.055),
                                            (-0.208, 0.002)], 0.038, 0, "polymer", 0.008),
                     box("butt pad", [0.04, 0.117, 0.012], [0, 0.0015, -0.333], "bodyDark")],
        "handguard": [box("handguard", [0.05, 0.052, 0.22], [0, 0.03, 0.31], "olive", None, 0.017),
                      box("handguard vent", [0.052, 0.01, 0.16], [0, 0.04, 0.31], "oliveDark"),
                      box("handguard vent", [0.052, 0.01, 0.16], [0, 0.018, 0.31], "oliveDark"),
                      rod("barrel", [0, 0.04, 0.42], [0, 0.04, 0.6], 0.011, "metalDark", 6),
                      rod("gas block", [0, 0.045, 0.45], [0, 0.045, 0.47], 0.016, "metalDark", 6),
                      rod("muzzle brake", [0, 0.04, 0.58], [0, 0.04, 0.625], 0.015, "body", 8),
                      disc("bore", [0, 0.04, 0.626], 0.006, "bore", 8)],
        # Curved forward as it runs down, as a rifle's magazine is.
        "magazine": [side_profile("magazine", [(0.094, -0.01), (0.097, -0.07), (0.11, -0.118), (0.132, -0.152),
                                               (0.188, -0.142), (0.166, -0.108), (0.155, -0.062), (0.152, -0.01)],
                                  0.03, 0, "bodyDark")],
        "charger": [box("charging handle", [0.05, 0.012, 0.02], [0, 0.058, -0.03], "metalDark")],
        "trigger": [box("trigger", [0.006, 0.02, 0.008], [0, -0.028, 0.035], "metal", [20, 0, 0])],
    }
    return {
        "name": "Ranger", "view": "AutomaticGunScriptKVDX", "hip": [0.066, -0.13, 0.56], "hipRot": [-4, -10, -3],
        # Aimed, the gun stands farther out than its hold at the hip: the receiver's back end was under the eye.
        "sight": RIFLE_SIGHT, "aimZ": 0.36, "support": [0.0, 0.0, 0.3], "rake": 14,
        "bones": {"Magazine": [0, -0.02, 0.12], "Charger": [0, 0.058, -0.03], "Trigger": [0, -0.028, 0.035]},
        "groups": g,
        "parts": {"Weapon": ["receiver", "handguard"], "Magazine": ["magazine"], "Charger": ["charger"],
                  "Trigger": ["trigger"]},
        "pieces": {
            # The rear sight is a thin ring the eye looks through, its inner edge bright, on a slim post: a solid
            # winged leaf there hid the target the sights are raised for. Both sights stand tall, the line through
            # them some 6 cm over the bore, so that aimed the receiver lies well under it, a slim spine below the
            # ring and not a wall of gun.
            "IronSights": ("Weapon", [face_profile("rear sight foot", [(-0.012, 0.066), (0.012, 0.066),
                                                                       (0.01, 0.074), (-0.01, 0.074)], 0.014,
                                                   -0.02, "bodyDark"),
                                      # Edge on to the eye, a flip-up leaf seen from the side at the hip.
                                      side_profile("rear sight leaf", [(-0.008, 0.072), (-0.044, 0.072),
                                                                       (-0.031, RIFLE_SIGHT - 0.0065),
                                                                       (-0.021, RIFLE_SIGHT - 0.0065)], 0.004, 0,
                                                   "bodyDark"),
                                      lathe("rear sight ring", [0, RIFLE_SIGHT, -0.026],
                                            [[0.0056, 0.006], [0.0056, 0], [0.0074, 0]],
                                            "bodyDark", 10),
                                      lathe("rear sight ring edge", [0, RIFLE_SIGHT, -0.0262],
                                            [[0.0056, 0], [0.0064, 0]], "metal", 10, shade=False),
                                      # The front sight's tower rises from the gas block, its post between two ears.
                                      face_profile("front sight hood", [(-0.013, 0.057), (0.013, 0.057),
                                                                        (0.009, RIFLE_SIGHT - 0.015),
                                                                        (0.008, RIFLE_SIGHT + 0.005),
                                                                        (0.005, RIFLE_SIGHT + 0.005),
                                                                        (0.005, RIFLE_SIGHT - 0.021),
                                                                        (-0.005, RIFLE_SIGHT - 0.021),
                                                                        (-0.005, RIFLE_SIGHT + 0.005),
                                                                        (-0.008, RIFLE_SIGHT + 0.005),
                                                                        (-0.009, RIFLE_SIGHT - 0.015)], 0.014, 0.46,
                                                   "bodyDark"),
                                      box("front sight post", [0.004, RIFLE_SIGHT - 0.059, 0.006],
                                          [0, (RIFLE_SIGHT + 0.059) / 2, 0.46], "bodyDark"),
                                      ball("front dot", [0, RIFLE_SIGHT, 0.46], 0.0025, "sight", shade=False)]),
            "Scope1": ("Weapon", long_scope([0, 0.065, 0.07], 0.2, 0.02)),
            "Silencer": ("Weapon", silencer(muzzle, 0.16, 0.022)),
            "BulletInMag": ("Magazine", [rod("top round", [0, -0.012, 0.1], [0, -0.012, 0.135], 0.005, "brass", 6,
                                             1)]),
            "DefaultClip": ("Magazine", [box("base plate", [0.034, 0.01, 0.064], [0, -0.149, 0.16], "body",
                                             [10, 0, 0])]),
            "TwoStarWidget": ("Weapon", [box("fore grip", [0.03, 0.07, 0.03], [0, -0.02, 0.36], "polymer")]),
            "FiveStarClip": ("Magazine", [box("drum", [0.05, 0.1, 0.1], [0, -0.16, 0.16], "gold", None, 0.02,
                                              material="Trim")]),
        },
        "leftSleeveSides": 12,
        "muzzle": muzzle, "muzzleLong": add(muzzle, [0, 0, 0.16]), "port": [0.026, 0.036, 0.06], "flash": 0.12,
        "kick": 0.022, "climb": 4, "cycle": {"Charger": ("z", -0.0)}, "fireLength": 0.12,
        "reload": "magazine", "mag": "Magazine", "charge": ("Charger", "z", -0.06),
        "scopes": {1: 0.099}, "scopeEye": {1: -0.035}, "scopeAimZ": 0.28,
    }


def shotgun():
    muzzle = [0.0, 0.045, 0.64]
    g = {
        "receiver": [box("receiver", [0.046, 0.06, 0.2], [0, 0.03, 0.06], "body", None, 0.008),
                     box("loading port", [0.03, 0.004, 0.08], [0, -0.001, 0.08], "bore"),
                     box("grip", [0.034, 0.1, 0.04], [0, -0.055, -0.02], "wood", [18, 0, 0], 0.01),
                     box("stock", [0.04, 0.09, 0.26], [0, -0.01, -0.17], "wood", [8, 0, 0], 0.014),
                     box("butt pad", [0.044, 0.1, 0.014], [0, -0.03, -0.3], "bodyDark", [8, 0, 0], 0.005),
                     box("trigger guard", [0.008, 0.006, 0.06], [0, -0.035, 0.03], "bodyDark"),
                     rod("barrel", [0, 0.045, 0.15], [0, 0.045, 0.64], 0.014, "metalDark", 8),
                     rod("tube", [0, 0.012, 0.15], [0, 0.012, 0.58], 0.012, "bodyDark", 8),
                     rod("tube cap", [0, 0.012, 0.58], [0, 0.012, 0.6], 0.014, "metal", 8),
                     disc("bore", [0, 0.045, 0.645], 0.009, "bore", 8),
                     box("barrel band", [0.02, 0.04, 0.014], [0, 0.03, 0.55], "metalDark")],
        "pump": [box("fore-end", [0.046, 0.044, 0.15], [0, 0.012, 0.33], "wood", None, 0.014),
                 box("fore-end grooves", [0.048, 0.006, 0.12], [0, 0.02, 0.33], "woodDark")],
        "shell": [rod("shell", [0, 0, -0.03], [0, 0, 0.03], 0.0095, "shell", 8),
                  rod("shell head", [0, 0, -0.036], [0, 0, -0.03], 0.0105, "brass", 8)],
        "trigger": [box("trigger", [0.006, 0.02, 0.008], [0, -0.022, 0.03], "metal", [20, 0, 0])],
    }
    return {
        "name": "Breaker", "view": "PumpShotgunScriptKVDX", "hip": [0.066, -0.13, 0.56], "hipRot": [-4, -10, -4],
        "sight": 0.066, "aimZ": 0.34, "support": [0.0, -0.01, 0.33], "rake": 18,
        "bones": {"Pump": [0, 0.012, 0.33], "Shell": [0.0, -0.2, 0.06], "Trigger": [0, -0.022, 0.03]},
        "groups": g,
        "parts": {"Weapon": ["receiver"], "Pump": ["pump"], "Shell": ["shell"], "Trigger": ["trigger"]},
        "supportBone": "Pump",
        "pieces": {
            "IronSights": ("Weapon", [ball("bead", [0, 0.062, 0.62], 0.004, "sight", shade=False),
                                      box("rib", [0.01, 0.004, 0.44], [0, 0.061, 0.38], "metalDark")]),
            "Scope1": ("Weapon", red_dot([0, 0.06, 0.06])),
            "DefaultClip": ("Weapon", [box("side saddle", [0.008, 0.03, 0.08], [-0.027, 0.03, 0.05], "bodyDark")]),
            "TwoStarWidget": ("Weapon", [rod("heat shield", [0, 0.06, 0.2], [0, 0.06, 0.5], 0.012, "metal", 6)]),
            "FiveStarClip": ("Weapon", [box("gold side saddle", [0.01, 0.034, 0.09], [-0.028, 0.03, 0.05], "gold",
                                            None, 0.003, material="Trim")]),
        },
        "muzzle": muzzle, "port": [0.024, 0.04, 0.08], "flash": 0.16,
        "kick": 0.06, "climb": 10, "fireLength": 0.8, "pumpAfterFire": True, "casingDelay": 0.42,
        "reload": "shell", "scopes": {1: 0.09}, "scopeEye": {1: 0.029},
    }


def sniper():
    muzzle = [0.0, 0.04, 0.86]
    g = {
        "receiver": [box("receiver", [0.05, 0.055, 0.28], [0, 0.03, 0.08], "body", None, 0.008),
                     box("chassis", [0.05, 0.05, 0.4], [0, 0.0, 0.1], "sand", None, 0.01),
                     box("grip", [0.034, 0.1, 0.042], [0, -0.06, -0.02], "polymer", [16, 0, 0]),
                     box("stock", [0.044, 0.12, 0.22], [0, -0.01, -0.22], "sand", None, 0.014),
                     box("stock hole", [0.046, 0.04, 0.08], [0, -0.01, -0.18], "bore"),
                     box("butt pad", [0.046, 0.12, 0.016], [0, -0.01, -0.33], "bodyDark"),
                     box("trigger guard", [0.008, 0.006, 0.06], [0, -0.04, 0.03], "bodyDark"),
                     rod("barrel", [0, 0.04, 0.3], [0, 0.04, 0.82], [0.014, 0.011], "metalDark", 8),
                     box("muzzle brake", [0.03, 0.026, 0.05], [0, 0.04, 0.84], "body", None, 0.006),
                     box("bipod", [0.02, 0.02, 0.04], [0, -0.02, 0.32], "bodyDark")],
        "scope": long_scope([0, 0.058, 0.08], 0.3, 0.025, "bodyDark", 10, (0.12, 0.042)),
        # Squared off: its bevel was too fine to show at arm's length, and the gold magazine hides it at five stars.
        "magazine": [box("magazine", [0.034, 0.07, 0.07], [0, -0.045, 0.12], "bodyDark")],
        "bolt": [rod("bolt handle", [0.02, 0.03, -0.01], [0.055, 0.01, -0.02], 0.006, "metal", 6),
                 ball("bolt knob", [0.058, 0.008, -0.02], 0.011, "bodyDark")],
        "trigger": [box("trigger", [0.006, 0.02, 0.008], [0, -0.026, 0.03], "metal", [20, 0, 0])],
    }
    # Aimed, the scope's axis (the lens's height) lies on the camera's: the eyepiece comes up into the middle of the
    # view, where the scope overlay's round opening frames it. A centimetre lower, it sat a tenth of the screen low.
    return {
        "name": "Magnet", "view": "SniperScriptKVDX", "hip": [0.066, -0.14, 0.54], "hipRot": [-4, -10, -3],
        "sight": 0.097, "aimZ": 0.3, "support": [0.0, -0.01, 0.3], "rake": 16,
        "bones": {"Magazine": [0, -0.02, 0.12], "Bolt": [0.02, 0.03, -0.01], "Trigger": [0, -0.026, 0.03]},
        "groups": g,
        "parts": {"Weapon": ["receiver", "scope"], "Magazine": ["magazine"], "Bolt": ["bolt"],
                  "Trigger": ["trigger"]},
        "pieces": {
            "Silencer": ("Weapon", silencer(muzzle, 0.2, 0.024)),
            "BulletInMag": ("Magazine", [rod("top round", [0, -0.008, 0.1], [0, -0.008, 0.15], 0.006, "brass", 6,
                                             1)]),
            "DefaultClip": ("Magazine", [box("base plate", [0.036, 0.01, 0.074], [0, -0.082, 0.12], "body")]),
            "TwoStarWidget": ("Weapon", [box("laser box", [0.026, 0.026, 0.06], [0.03, 0.03, 0.34], "polymer", None,
                                             0.004)]),
            "FiveStarClip": ("Magazine", [box("gold magazine", [0.038, 0.08, 0.076], [0, -0.05, 0.12], "gold",
                                              None, 0.006, material="Trim")]),
        },
        "lens": [0, 0.097, -0.07], "eyepiece": 0.025 * 1.25,
        "muzzle": muzzle, "muzzleLong": add(muzzle, [0, 0, 0.2]), "port": [0.026, 0.04, 0.08], "flash": 0.16,
        "kick": 0.07, "climb": 9, "cycle": {"Bolt": ("z", -0.0)}, "fireLength": 0.45,
        "reload": "magazine", "mag": "Magazine", "charge": ("Bolt", "z", -0.06), "scoped": True,
    }


def bolt_sniper():
    muzzle = [0.0, 0.036, 0.9]
    g = {
        "receiver": [box("receiver", [0.042, 0.05, 0.26], [0, 0.03, 0.08], "metalDark", None, 0.008),
                     box("stock", [0.05, 0.07, 0.62], [0, 0.0, 0.18], "wood", None, 0.012),
                     # The grip is squared off: the glove's fist hides it.
                     box("grip", [0.036, 0.1, 0.05], [0, -0.055, -0.03], "wood", [22, 0, 0]),
                     box("butt", [0.05, 0.13, 0.2], [0, -0.02, -0.22], "wood", None, 0.016),
                     box("butt pad", [0.052, 0.13, 0.016], [0, -0.02, -0.325], "woodDark"),
                     # The cheek rest sits low on the back of the butt, behind the eye: aimed, or pulled back in
                     # the bolt's cycle, the eye is just behind the eyepiece, and a rest level with the bolt and
                     # ahead of the cheek filled the bottom of the view as a dark slab.
                     box("cheek rest", [0.044, 0.014, 0.08], [0, 0.05, -0.26], "woodDark"),
                     box("trigger guard", [0.008, 0.006, 0.06], [0, -0.04, 0.03], "bodyDark"),
                     rod("barrel", [0, 0.036, 0.3], [0, 0.036, 0.9], [0.013, 0.01], "metalDark", 8),
                     disc("bore", [0, 0.036, 0.905], 0.006, "bore", 8),
                     box("loading port", [0.004, 0.02, 0.06], [0.022, 0.032, 0.07], "bore")],
        "scope": long_scope([0, 0.056, 0.09], 0.34, 0.024, "body", 10, (0.12, 0.041)),
        "bolt": [rod("bolt body", [0.0, 0.03, -0.04], [0.0, 0.03, 0.08], 0.012, "metal", 8),
                 rod("bolt handle", [0.0, 0.03, -0.03], [0.05, 0.02, -0.035], 0.006, "metal", 6),
                 ball("bolt knob", [0.054, 0.018, -0.035], 0.012, "metalDark")],
        "shell": [rod("round", [0, 0, -0.03], [0, 0, 0.03], 0.006, "brass", 6),
                  rod("round tip", [0, 0, 0.03], [0, 0, 0.048], [0.006, 0.002], "brass", 6)],
        "trigger": [box("trigger", [0.006, 0.02, 0.008], [0, -0.026, 0.03], "metal", [20, 0, 0])],
    }
    # Aimed, the scope's axis lies on the camera's, as the other sniper's.
    return {
        "name": "Stork", "view": "BoltActionSniperScriptKVDX", "hip": [0.066, -0.14, 0.54], "hipRot": [-4, -10, -3],
        "sight": 0.094, "aimZ": 0.3, "support": [0.0, -0.03, 0.32], "rake": 22,
        "bones": {"Bolt": [0.0, 0.03, 0.0], "Shell": [0.09, -0.16, 0.04], "Trigger": [0, -0.026, 0.03]},
        "groups": g,
        "parts": {"Weapon": ["receiver", "scope"], "Bolt": ["bolt"], "Shell": ["shell"], "Trigger": ["trigger"]},
        "pieces": {
            "Silencer": ("Weapon", silencer(muzzle, 0.2, 0.022)),
            "DefaultClip": ("Weapon", [box("cartridge holder", [0.01, 0.03, 0.08], [0.028, 0.0, -0.18], "woodDark")]),
            "TwoStarWidget": ("Weapon", [box("bipod", [0.04, 0.02, 0.05], [0, -0.045, 0.42], "bodyDark", None,
                                             0.004)]),
            "FiveStarClip": ("Weapon", [box("gold cartridge holder", [0.012, 0.034, 0.09], [0.029, 0.0, -0.18],
                                            "gold", None, 0.003, material="Trim")]),
        },
        "lens": [0, 0.094, -0.08], "eyepiece": 0.024 * 1.25,
        "muzzle": muzzle, "muzzleLong": add(muzzle, [0, 0, 0.2]), "port": [0.024, 0.035, 0.07], "flash": 0.16,
        "kick": 0.08, "climb": 10, "fireLength": 1.1, "boltAfterFire": True, "casingDelay": 0.6,
        "reload": "shell", "scoped": True,
    }


def rocket_launcher():
    muzzle = [0.0, 0.07, 0.62]
    g = {
        "tube": [rod("tube", [0, 0.07, -0.42], [0, 0.07, 0.6], 0.045, "olive", 10),
                 rod("tube front", [0, 0.07, 0.56], [0, 0.07, 0.62], 0.05, "oliveDark", 10),
                 rod("tube back", [0, 0.07, -0.46], [0, 0.07, -0.38], [0.06, 0.05], "oliveDark", 10),
                 disc("bore", [0, 0.07, 0.625], 0.038, "bore", 10),
                 box("grip", [0.034, 0.1, 0.042], [0, -0.045, -0.01], "polymer", [12, 0, 0], 0.008),
                 box("trigger housing", [0.04, 0.04, 0.1], [0, 0.01, 0.02], "oliveDark", None, 0.006),
                 box("fore grip", [0.032, 0.09, 0.036], [0, -0.02, 0.26], "polymer", [-6, 0, 0], 0.008),
                 box("sight post", [0.01, 0.05, 0.03], [-0.045, 0.12, 0.05], "bodyDark"),
                 box("sight frame", [0.03, 0.03, 0.004], [-0.045, 0.15, 0.05], "bodyDark"),
                 box("shoulder rest", [0.07, 0.03, 0.16], [0, 0.015, -0.2], "oliveDark", None, 0.01),
                 box("stripe", [0.094, 0.02, 0.03], [0, 0.07, 0.48], "stripe")],
        "rocket": [rod("warhead", [0, 0.07, 0.6], [0, 0.07, 0.72], [0.036, 0.034], "warhead", 10),
                   rod("warhead cone", [0, 0.07, 0.72], [0, 0.07, 0.8], [0.034, 0.008], "warhead", 10),
                   rod("rocket body", [0, 0.07, 0.4], [0, 0.07, 0.6], 0.02, "rocket", 8)],
        "trigger": [box("trigger", [0.006, 0.02, 0.008], [0, -0.01, 0.035], "metal", [20, 0, 0])],
    }
    return {
        "name": "Mule", "view": "RocketLauncherScriptKVDX", "hip": [0.07, -0.14, 0.46], "hipRot": [0, -8, -3],
        "sight": 0.15, "sightX": -0.045, "aimZ": 0.3, "support": [0.0, 0.0, 0.26], "rake": 12,
        "bones": {"Rocket": [0, 0.07, 0.5], "Trigger": [0, -0.01, 0.035]},
        "groups": g,
        "parts": {"Weapon": ["tube"], "Trigger": ["trigger"]},
        "pieces": {
            "Rocket": ("Rocket", g["rocket"]),
            "DefaultClip": ("Weapon", [box("sling loop", [0.01, 0.03, 0.02], [0.05, 0.05, -0.3], "bodyDark")]),
            "TwoStarWidget": ("Weapon", [box("flip sight", [0.03, 0.03, 0.01], [-0.045, 0.13, 0.4], "bodyDark")]),
            "FiveStarClip": ("Weapon", [rod("gold band", [0, 0.07, 0.2], [0, 0.07, 0.26], 0.048, "gold", 10,
                                            material="Trim")]),
        },
        "muzzle": [0.0, 0.07, 0.64], "port": None, "flash": 0.3,
        "kick": 0.08, "climb": 7, "fireLength": 0.6, "reload": "rocket",
    }


def skybreaker():
    """The Skybreaker, a temporary weapon from an air-drop crate: the rocket launcher's build in red and white, so
    that it reads at a glance as the crate's gun and not the one from the shop."""
    w = rocket_launcher()
    w["name"] = "Skybreaker"
    w["palette"] = {"olive": "#b0262a", "oliveDark": "#6e1518", "stripe": "#f2efe6", "warhead": "#e8e4da",
                    "rocket": "#8a1c20"}
    return w


def grenade_launcher():
    muzzle = [0.0, 0.055, 0.46]
    g = {
        "frame": [box("frame", [0.05, 0.06, 0.16], [0, 0.02, 0.0], "bodyDark", None, 0.008),
                  box("grip", [0.036, 0.1, 0.044], [0, -0.06, -0.03], "polymer", [14, 0, 0], 0.008),
                  box("stock", [0.04, 0.08, 0.22], [0, 0.0, -0.2], "polymer", None, 0.012),
                  box("butt pad", [0.044, 0.09, 0.014], [0, 0.0, -0.31], "bodyDark", None, 0.005),
                  box("trigger guard", [0.008, 0.006, 0.06], [0, -0.035, 0.02], "bodyDark"),
                  box("hinge", [0.054, 0.02, 0.03], [0, 0.0, 0.08], "metalDark")],
        "breech": [rod("barrel", [0, 0.055, 0.08], [0, 0.055, 0.46], 0.034, "olive", 10),
                   rod("barrel ring", [0, 0.055, 0.42], [0, 0.055, 0.46], 0.037, "oliveDark", 10),
                   disc("bore", [0, 0.055, 0.465], 0.026, "bore", 10),
                   box("fore-end", [0.05, 0.04, 0.16], [0, 0.015, 0.25], "polymer", None, 0.01),
                   box("ladder sight", [0.02, 0.03, 0.03], [0, 0.1, 0.14], "bodyDark")],
        "shell": [rod("grenade case", [0, 0, -0.04], [0, 0, 0.01], 0.026, "metalDark", 10),
                  rod("grenade head", [0, 0, 0.01], [0, 0, 0.04], [0.026, 0.012], "accent", 10)],
        "trigger": [box("trigger", [0.006, 0.02, 0.008], [0, -0.02, 0.025], "metal", [20, 0, 0])],
    }
    return {
        "name": "Hailstorm", "view": "GrenadeLauncherScriptKVDX", "hip": [0.066, -0.13, 0.54], "hipRot": [-4, -10, -4],
        "sight": 0.115, "aimZ": 0.24, "support": [0.0, -0.005, 0.25], "rake": 14,
        "bones": {"Breech": [0, 0.0, 0.08], "Shell": [0.0, -0.18, 0.1], "Trigger": [0, -0.02, 0.025]},
        "groups": g,
        "parts": {"Weapon": ["frame"], "Breech": ["breech"], "Shell": ["shell"], "Trigger": ["trigger"]},
        "supportBone": "Breech",
        "pieces": {
            "IronSights": ("Breech", [box("leaf", [0.026, 0.016, 0.004], [0, 0.113, 0.14], "sight")]),
            "Scope1": ("Weapon", red_dot([0, 0.05, -0.02])),
            "DefaultClip": ("Weapon", [box("shell holder", [0.01, 0.04, 0.08], [0.026, 0.0, -0.18], "bodyDark")]),
            "TwoStarWidget": ("Breech", [box("range finder", [0.026, 0.026, 0.05], [0.036, 0.05, 0.3], "polymer",
                                             None, 0.004)]),
            "FiveStarClip": ("Weapon", [box("gold shell holder", [0.012, 0.044, 0.09], [0.027, 0.0, -0.18],
                                            "gold", None, 0.003, material="Trim")]),
        },
        "muzzle": muzzle, "port": None, "flash": 0.16,
        "kick": 0.07, "climb": 12, "fireLength": 0.5, "reload": "breech", "scopes": {1: 0.08}, "scopeEye": {1: -0.052},
    }


WEAPONS = [handgun(), rifle(), shotgun(), sniper(), bolt_sniper(), rocket_launcher(), grenade_launcher(),
           skybreaker()]


# ---- Poses and clips ----------------------------------------------------------------------------------------------
THROW_REST = [-0.12, -0.5, 0.12]  # The free hand waits below the screen.
GRAB_OVER_SLIDE = (-55, 0, 0)  # Degrees the support hand turns to rack a slide.
MAG_GRAB = (-40, 0, 0)  # Degrees the support hand turns at the magazine well, its forearm dropped below the gun.


def materials_in(parts, seen):
    for p in parts:
        if isinstance(p, dict) and "material" in p and p["material"] not in seen:
            seen.append(p["material"])


class Clips:
    """Key poses of one weapon, in the bones' own parents' spaces."""

    def __init__(self, w):
        self.w = w
        self.hip = w["hip"]
        self.hipRot = w["hipRot"]
        sx = w.get("sightX", 0.0)
        self.aim = [-sx, -w["sight"], w["aimZ"]]
        self.bones = dict(w["bones"])
        self.support_parent = w.get("supportBone", "Weapon")
        base = self.bones.get(self.support_parent, [0, 0, 0]) if self.support_parent != "Weapon" else [0, 0, 0]
        self.support = [a - b for a, b in zip(w["support"], base)]

    def weapon(self, t, dpos=(0, 0, 0), drot=(0, 0, 0), at=None, ease=None):
        pos, rot = (self.hip, self.hipRot) if at is None else (at, [0, 0, 0])
        key = {"t": round(t, 3), "pos": r3(add(pos, dpos)), "rot": r3(add(rot, drot))}
        if ease:
            key["ease"] = ease
        return key

    def part(self, bone, t, dpos=(0, 0, 0), rot=(0, 0, 0), ease=None):
        key = {"t": round(t, 3), "pos": r3(add(self.bones[bone], dpos)), "rot": r3(rot)}
        if ease:
            key["ease"] = ease
        return key

    def left(self, t, weapon_point=None, dpos=(0, 0, 0), rot=(0, 0, 0), ease=None):
        """The support hand at a point of weapon space (its grip when none), offset by dpos."""
        if weapon_point is None:
            local = self.support
        else:
            base = self.bones.get(self.support_parent, [0, 0, 0]) if self.support_parent != "Weapon" else [0, 0, 0]
            local = [a - b for a, b in zip(weapon_point, base)]
        key = {"t": round(t, 3), "pos": r3(add(local, dpos)), "rot": r3(rot)}
        if ease:
            key["ease"] = ease
        return key

    @staticmethod
    def flash(t0):
        return [{"t": round(t0, 3), "scale": [FLASH_SCALE] * 3, "ease": "step"},
                {"t": round(t0 + 0.04, 3), "scale": [1, 1, 1], "ease": "step"}]


def clip(length, bones, loop=False, events=None):
    out = {"length": round(length, 3), "loop": loop, "bones": bones}
    if events:
        out["events"] = events
    return out


def common_clips(w, c):
    kick, climb = w["kick"], w["climb"]
    out = {}
    out["Idle"] = clip(3.2, {"Weapon": [c.weapon(0), c.weapon(1.6, (0, -0.004, 0.002), (0.8, 0.3, 0.2), ease="inOut"),
                                        c.weapon(3.2)]}, loop=True)
    out["Walk"] = clip(0.9, {"Weapon": [c.weapon(0), c.weapon(0.225, (0.01, -0.01, 0), (1.5, 0.5, 1.2), ease="inOut"),
                                        c.weapon(0.45, (0, -0.002, 0)),
                                        c.weapon(0.675, (-0.01, -0.01, 0), (1.5, -0.5, -1.2), ease="inOut"),
                                        c.weapon(0.9)]}, loop=True)
    # Carried low and canted in to the body while running, its muzzle still toward the lane: swung 30 degrees across
    # and rolled 24 the gun lay flat over the screen's foot, its barrel off the left edge, as the camera turned.
    run = (-0.02, -0.06, -0.03)
    out["Run"] = clip(0.6, {"Weapon": [c.weapon(0, run, (14, -14, 12)),
                                       c.weapon(0.15, add(run, (0.02, -0.02, 0)), (17, -12, 15), ease="inOut"),
                                       c.weapon(0.3, run, (14, -14, 12)),
                                       c.weapon(0.45, add(run, (-0.02, -0.02, 0)), (17, -16, 9), ease="inOut"),
                                       c.weapon(0.6, run, (14, -14, 12))]}, loop=True)
    lowered = ((0.02, -0.26, -0.06), (48, 14, 6))
    out["Draw"] = clip(0.6, {"Weapon": [c.weapon(0, *lowered), c.weapon(0.36, (0, 0.006, 0.004), (-5, 0, -1),
                                                                         ease="out"),
                                        c.weapon(0.6)]})
    out["Holster"] = clip(0.4, {"Weapon": [c.weapon(0), c.weapon(0.4, *lowered, ease="in")]})
    out["Inspect"] = clip(2.6, {"Weapon": [c.weapon(0), c.weapon(0.5, (-0.07, 0.035, 0.03), (-8, 38, -34),
                                                                  ease="inOut"),
                                           c.weapon(1.2, (-0.07, 0.04, 0.03), (-10, 34, -30), ease="inOut"),
                                           c.weapon(1.75, (-0.04, 0.02, 0.0), (-22, -12, 24), ease="inOut"),
                                           c.weapon(2.6, ease="inOut")]})
    # The grenade: the weapon drops aside, the free hand comes up with the grenade, winds back and throws.
    aside = ((0.06, -0.2, -0.03), (28, 12, 12))
    out["GrenadeThrow"] = clip(1.1, {
        "Weapon": [c.weapon(0), c.weapon(0.2, *aside, ease="out"), c.weapon(0.85, *aside), c.weapon(1.1, ease="inOut")],
        "LeftHand": [c.left(0), c.left(0.18, dpos=(-0.04, -0.2, -0.12), ease="in"),
                     c.left(0.9, dpos=(-0.04, -0.2, -0.12)), c.left(1.1, ease="out")],
        "ThrowHand": [{"t": 0, "pos": THROW_REST}, {"t": 0.15, "pos": THROW_REST},
                      {"t": 0.36, "pos": [-0.045, -0.09, 0.4], "rot": [-20, 10, 8], "ease": "out"},
                      {"t": 0.5, "pos": [-0.06, -0.05, 0.34], "rot": [-40, 14, 0], "ease": "inOut"},
                      {"t": 0.62, "pos": [-0.01, 0.02, 0.6], "rot": [30, -5, -5], "ease": "in"},
                      {"t": 0.8, "pos": [-0.08, -0.5, 0.5], "rot": [60, 0, 0], "ease": "in"},
                      {"t": 1.1, "pos": THROW_REST}],
        "ThrowGrenade": [{"t": 0, "scale": [1, 1, 1], "ease": "step"}, {"t": 0.6, "scale": [0.01] * 3, "ease": "step"},
                         {"t": 1.05, "scale": [1, 1, 1], "ease": "step"}],
    })

    def fire(name, at, scale, end_at):
        k = kick * scale
        keys = [c.weapon(0, at=at) if at else c.weapon(0),
                (c.weapon(0.03, (0, k * 0.25, -k), (-climb * scale, 0, 1.2 * scale), at=at, ease="out")),
                (c.weapon(0.12, (0, k * 0.08, -k * 0.25), (-climb * scale * 0.25, 0, 0), at=at, ease="inOut")),
                c.weapon(max(0.22, w["fireLength"] * 0.4), at=at, ease="inOut")]
        bones = {"Weapon": keys, "Flash": Clips.flash(0.0), "Trigger": [c.part("Trigger", 0, rot=(0, 0, 0)),
                                                                         c.part("Trigger", 0.02, rot=(-18, 0, 0)),
                                                                         c.part("Trigger", 0.12, rot=(0, 0, 0))]}
        if w.get("cycle"):
            for bone, (axis, amount) in w["cycle"].items():
                if bone == "Slide":
                    bones[bone] = [c.part(bone, 0), c.part(bone, 0.025, (0, 0, -0.032), ease="out"),
                                   c.part(bone, 0.05, (0, 0, -0.033)), c.part(bone, 0.1, ease="in"),
                                   c.part(bone, 0.12, (0, 0, -0.002)), c.part(bone, 0.14)]
        if w.get("pumpAfterFire"):
            bones["Pump"] = [c.part("Pump", 0), c.part("Pump", 0.3), c.part("Pump", 0.45, (0, 0, -0.09), ease="inOut"),
                             c.part("Pump", 0.62, ease="inOut")]
            # The weapon turns its side to the eye while the fore-end is worked, so the stroke reads.
            keys[-1] = c.weapon(0.3, at=at, ease="inOut")
            keys.append(c.weapon(0.42, (-0.01, 0.02, -0.012), (-6, 14, 16), at=at, ease="inOut"))
            keys.append(c.weapon(0.56, (-0.01, 0.02, -0.006), (-5, 12, 14), at=at, ease="inOut"))
            keys.append(c.weapon(w["fireLength"], at=at, ease="inOut"))
        if w.get("boltAfterFire"):
            bones["Bolt"] = [c.part("Bolt", 0), c.part("Bolt", 0.35),
                             c.part("Bolt", 0.45, rot=(0, 0, -70), ease="inOut"),
                             c.part("Bolt", 0.58, (0, 0, -0.085), (0, 0, -70), ease="inOut"),
                             c.part("Bolt", 0.72, rot=(0, 0, -70), ease="inOut"),
                             c.part("Bolt", 0.82, ease="inOut")]
            keys[-1] = c.weapon(0.3, at=at, ease="inOut")
            keys.append(c.weapon(0.55, (0.0, 0.01, -0.01), (-4, 4, 10), at=at, ease="inOut"))
            keys.append(c.weapon(w["fireLength"], at=at, ease="inOut"))
        out[name] = clip(max(w["fireLength"], keys[-1]["t"]), bones)

    fire("Fire", None, 1.0, None)
    aim_keys = lambda at: [c.weapon(0, at=at), c.weapon(1.2, (0, -0.0015, 0), (0.3, 0.15, 0), at=at, ease="inOut"),
                           c.weapon(2.4, at=at)]
    out["Aim"] = clip(2.4, {"Weapon": aim_keys(c.aim)}, loop=True)
    fire("Aim Fire", c.aim, 0.6, c.aim)
    for n, height in w.get("scopes", {}).items():
        at = [-w.get("sightX", 0.0), -height, w.get("scopeAimZ", w["aimZ"] - 0.04)]
        fire("Aim Fire Scope %d" % n, at, 0.5, at)
    return out


def reload_clips(w, c):
    out = {}
    kind = w["reload"]
    if kind == "magazine":
        mag = w["mag"]
        mag_at = c.bones[mag]
        # Rolled so that the magazine well faces the eye, and raised only a little: the gun stays in the lower
        # right, clear of the middle of the screen.
        tilt = (-0.03, 0.0, 0.0), (-3, 16, -34)
        for name, empty in (("Reload Ammo Left", False), ("Reload Out Of Ammo", True)):
            end = 2.1 if empty else 1.7
            weapon = [c.weapon(0), c.weapon(0.22, *tilt, ease="out"), c.weapon(1.2, *tilt)]
            # The support hand goes down for a fresh magazine and comes up under the well with its wrist cocked,
            # so the forearm hangs below the gun instead of reaching across the screen.
            hand = [c.left(0), c.left(0.25, dpos=(-0.02, -0.08, -0.1), rot=MAG_GRAB, ease="in"),
                    c.left(0.55, dpos=(0.0, -0.34, -0.14), rot=MAG_GRAB, ease="in"),
                    c.left(0.8, dpos=(0.0, -0.34, -0.14), rot=MAG_GRAB),
                    c.left(1.02, add(mag_at, (0, -0.1, 0)), rot=MAG_GRAB, ease="out"),
                    c.left(1.12, add(mag_at, (0, -0.08, 0)), rot=MAG_GRAB), c.left(1.35, ease="inOut")]
            magazine = [c.part(mag, 0), c.part(mag, 0.18), c.part(mag, 0.36, (0, -0.13, 0), ease="in"),
                        c.part(mag, 0.5, (0, -0.4, 0), ease="in"), c.part(mag, 0.8, (0, -0.32, 0)),
                        c.part(mag, 1.02, (0, -0.03, 0), ease="out"), c.part(mag, 1.12, ease="out")]
            bones = {"Weapon": weapon, "LeftHand": hand, mag: magazine}
            if empty:
                bone, axis, amount = w["charge"]
                rest = c.bones[bone]
                # A pistol's slide is gripped over the top; on a long gun the hand stays low and the handle
                # snaps back by itself, so the arm never hides the sight line.
                grab = add(rest, (-0.04, 0.02, 0.0)) if bone == "Slide" else add(mag_at, (-0.035, -0.02, 0.04))
                # Over the slide the wrist cocks so that the forearm drops away below the gun; held as it is under
                # the fore-end, the sleeve would reach back past the eye and fill half the screen.
                turn = GRAB_OVER_SLIDE if bone == "Slide" else MAG_GRAB
                weapon += [c.weapon(1.45, (0.0, 0.015, 0.0), (-6, -6, -18), ease="inOut"),
                           c.weapon(1.85, (0.0, 0.015, 0.0), (-6, -6, -18)), c.weapon(end, ease="inOut")]
                hand[-1] = c.left(1.4, grab, rot=turn, ease="inOut")
                pull = amount if bone == "Slide" else 0.0
                hand += [c.left(1.52, grab, rot=turn), c.left(1.62, add(grab, (0, 0.01, pull)), rot=turn, ease="out"),
                         c.left(1.7, add(grab, (0, 0.01, pull)), rot=turn), c.left(end - 0.05, ease="inOut")]
                # An empty handgun's slide is held back by its own layer; the others are racked here.
                bones[bone] = [c.part(bone, 0), c.part(bone, 1.52), c.part(bone, 1.62, (0, 0, amount), ease="out"),
                               c.part(bone, 1.66, (0, 0, amount)), c.part(bone, 1.72, ease="in")]
            else:
                weapon += [c.weapon(1.45, (0, 0.004, 0), (2, 0, 4), ease="inOut"), c.weapon(end, ease="inOut")]
            out[name] = clip(end, bones)
    elif kind == "shell":
        tilt = ((-0.01, -0.01, 0.02), (-8, 10, 20))
        port = [0.0, 0.02, 0.07] if "Pump" in c.bones else [0.02, 0.03, 0.05]
        # The round is modelled at the weapon's origin, hidden in the glove at the grip, and its bone carries it by
        # the bone's offset from rest: a point of weapon space it is to reach is that offset itself.
        below = add(port, (0.02, -0.09, -0.01))
        out["Reload Open"] = clip(0.4, {"Weapon": [c.weapon(0), c.weapon(0.35, *tilt, ease="out")],
                                        **({"Bolt": [c.part("Bolt", 0), c.part("Bolt", 0.15, rot=(0, 0, -70)),
                                                     c.part("Bolt", 0.35, (0, 0, -0.085), (0, 0, -70))]}
                                           if "Bolt" in c.bones else {}),
                                        "LeftHand": [c.left(0), c.left(0.35, dpos=(-0.01, -0.05, -0.06))]})
        insert = 0.55
        shell = [c.part("Shell", 0, ease="step"), c.part("Shell", 0.12, below),
                 c.part("Shell", 0.3, add(port, (0, -0.02, 0.0)), ease="out"),
                 c.part("Shell", 0.4, add(port, (0, 0.0, 0.04)), ease="in"),
                 c.part("Shell", 0.42, ease="step"), c.part("Shell", insert)]
        hand = [c.left(0, dpos=(-0.01, -0.05, -0.06)), c.left(0.12, add(below, (0.0, -0.05, -0.03)), ease="inOut"),
                c.left(0.3, add(port, (0.0, -0.07, -0.03)), ease="out"),
                c.left(0.4, add(port, (0.0, -0.05, 0.01)), ease="in"),
                c.left(insert, dpos=(-0.01, -0.05, -0.06), ease="inOut")]
        extra = {"Bolt": [c.part("Bolt", 0, (0, 0, -0.085), (0, 0, -70)), c.part("Bolt", insert, (0, 0, -0.085),
                                                                                  (0, 0, -70))]} \
            if "Bolt" in c.bones else {}
        out["Insert Bullet"] = clip(insert, {"Weapon": [c.weapon(0, *tilt), c.weapon(0.3, tilt[0], add(tilt[1], (0, 0, 3)),
                                                                                 ease="inOut"),
                                                        c.weapon(insert, *tilt, ease="inOut")],
                                             "Shell": shell, "LeftHand": hand, **extra})
        close = {"Weapon": [c.weapon(0, *tilt), c.weapon(0.3, (0, 0.005, 0), (-3, 0, 2), ease="inOut"),
                            c.weapon(0.55, ease="inOut")],
                 "LeftHand": [c.left(0, dpos=(-0.01, -0.05, -0.06)), c.left(0.25, ease="inOut")]}
        if "Pump" in c.bones:
            close["Pump"] = [c.part("Pump", 0), c.part("Pump", 0.28), c.part("Pump", 0.38, (0, 0, -0.09), ease="inOut"),
                             c.part("Pump", 0.5, ease="inOut")]
        if "Bolt" in c.bones:
            close["Bolt"] = [c.part("Bolt", 0, (0, 0, -0.085), (0, 0, -70)),
                             c.part("Bolt", 0.2, rot=(0, 0, -70), ease="inOut"), c.part("Bolt", 0.32, ease="inOut")]
        out["Reload Close"] = clip(0.55, close)
    elif kind == "rocket":
        rest = c.bones["Rocket"]
        # The tube tips its mouth up and sinks, so its back end stays below the camera.
        lowered = ((0.03, -0.09, 0.06), (-14, 12, 6))
        front = add(rest, (0.0, -0.32, 0.5))
        mouth = add(rest, (0.0, 0.0, 0.36))
        rel = lambda p: [b - a for a, b in zip(rest, p)]
        out["Reload"] = clip(1.9, {
            "Weapon": [c.weapon(0), c.weapon(0.3, *lowered, ease="out"), c.weapon(1.4, *lowered),
                       c.weapon(1.9, ease="inOut")],
            "Rocket": [c.part("Rocket", 0, rel(front), ease="step"), c.part("Rocket", 0.35, rel(front)),
                       c.part("Rocket", 0.8, rel(add(mouth, (0, -0.01, 0.04))), ease="out"),
                       c.part("Rocket", 1.2, ease="inOut"), c.part("Rocket", 1.9)],
            "LeftHand": [c.left(0), c.left(0.3, add(front, (0, -0.05, 0.1)), ease="in"),
                         c.left(0.35, add(front, (0, -0.05, 0.1))),
                         c.left(0.8, add(mouth, (0, -0.06, 0.14)), ease="out"),
                         c.left(1.2, add(rest, (0, -0.06, 0.1)), ease="inOut"), c.left(1.55, ease="inOut")],
        })
    elif kind == "breech":
        mouth = [0.0, 0.04, 0.1]
        rel = lambda p: p  # The round is modelled at the origin, as the shells above.
        out["Reload"] = clip(1.7, {
            "Weapon": [c.weapon(0), c.weapon(0.25, (0, 0.02, 0.0), (-12, 10, 24), ease="out"),
                       c.weapon(1.25, (0, 0.02, 0.0), (-12, 10, 24)),
                       c.weapon(1.4, (0, 0.03, -0.01), (-18, 8, 18), ease="out"), c.weapon(1.7, ease="inOut")],
            "Breech": [c.part("Breech", 0), c.part("Breech", 0.3, rot=(32, 0, 0), ease="out"),
                       c.part("Breech", 1.25, rot=(32, 0, 0)), c.part("Breech", 1.38, ease="in")],
            "Shell": [c.part("Shell", 0), c.part("Shell", 0.45), c.part("Shell", 0.8, rel(add(mouth, (0, -0.05, -0.1))),
                                                                         ease="out"),
                      c.part("Shell", 1.05, rel(add(mouth, (0, 0.0, 0.02))), ease="in"),
                      c.part("Shell", 1.07, ease="step"), c.part("Shell", 1.7)],
            "LeftHand": [c.left(0), c.left(0.45, dpos=(0.0, -0.3, -0.15), ease="in"),
                         c.left(0.8, add(mouth, (0.0, -0.1, -0.12)), ease="out"),
                         c.left(1.05, add(mouth, (0.0, -0.05, 0.0)), ease="in"),
                         c.left(1.3, dpos=(0.0, 0.04, 0.02), ease="inOut"), c.left(1.5, ease="inOut")],
        })
    return out


# ---- Controller -----------------------------------------------------------------------------------------------------
def controller(w, names):
    base = "Animations/Weapons/%s/" % w["name"]
    scopes = sorted(w.get("scopes", {}))

    def play(path):
        return {"type": "PlaySoundScript", "settings": {"soundClip": path}}

    after_fire = [play(sound("Rack", w))] if w["reload"] == "shell" else None

    def state(name, transitions=(), tag=None, speed=None, hooks=None):
        s = {"name": name, "clip": base + name.replace(" ", ""), "transitions": list(transitions)}
        if tag:
            s["tag"] = tag
        if speed:
            s["speedParam"] = speed
        if hooks:
            s["hooks"] = hooks
        return s

    # Transition conditions cannot name a parameter with a space in it, so only the iron sights' "Aim" moves the
    # weapon into an aimed pose; the scopes' aimed shots are played by name and settle back to idle.
    # A transition's duration is a share of the state it leaves: from the 3.2 s idle, 0.12 raises the sights in 0.4 s.
    # A sniper's eyepiece comes up to the eye in an eighth of a second, under the scope overlay closing in round it:
    # raised as slowly, its dark tube filled the screen for a moment before the scope's picture.
    to_aims = [{"to": "Aim", "when": ["Aim"], "duration": 0.04 if w.get("scoped") else 0.12}]
    common_out = [{"to": "Holster", "when": ["Holster"], "duration": 0.1},
                  {"to": "Inspect", "when": ["Inspect"], "duration": 0.15}]
    states = [
        state("Idle", to_aims + common_out + [{"to": "Run", "when": ["Run"], "duration": 0.2},
                                               {"to": "Walk", "when": ["Walk"], "duration": 0.15}]),
        state("Walk", to_aims + common_out + [{"to": "Run", "when": ["Run"], "duration": 0.2},
                                               {"to": "Idle", "when": ["!Walk"], "duration": 0.2}]),
        state("Run", to_aims + [{"to": "Holster", "when": ["Holster"], "duration": 0.1},
                                {"to": "Idle", "when": ["!Run"], "duration": 0.25}]),
        state("Draw", [{"to": "Idle", "exitTime": 0.95, "duration": 0.05}],
              hooks=[play("Audio/Weapons/Common/TakeOut")]),
        state("Holster", [{"to": "Draw", "when": ["!Holster"], "duration": 0.05}]),
        state("Inspect", [{"to": "Idle", "exitTime": 0.95, "duration": 0.1}]),
        state("GrenadeThrow", [{"to": "Idle", "exitTime": 0.96, "duration": 0.05}]),
        state("Fire", [{"to": "Idle", "exitTime": 0.95, "duration": 0.05}], hooks=after_fire),
    ]
    states.append(state("Aim", [{"to": "Idle", "when": ["!Aim"], "duration": 0.12}]))
    states.append(state("Aim Fire", [{"to": "Aim", "exitTime": 0.95, "duration": 0.05, "when": ["Aim"]},
                                     {"to": "Idle", "exitTime": 0.95, "duration": 0.08}], hooks=after_fire))
    for n in scopes:
        states.append(state("Aim Fire Scope %d" % n, [{"to": "Idle", "exitTime": 0.95, "duration": 0.08}]))
    kind = w["reload"]
    if kind == "magazine":
        tag = "Inser Shell" if w.get("scoped") else None
        for name in ("Reload Ammo Left", "Reload Out Of Ammo"):
            states.append(state(name, [{"to": "Idle", "exitTime": 0.97, "duration": 0.05}], tag, "ReloadSpeed"))
    elif kind == "shell":
        tag = "Inser Bullet" if "Pump" in w["bones"] else "Inser Shell"
        states.append(state("Reload Open", [{"to": "Insert Bullet", "exitTime": 1.0, "duration": 0.0}], None,
                            "ReloadSpeed"))
        states.append(state("Insert Bullet", [{"to": "Reload Close", "exitTime": 1.0, "duration": 0.05}], tag,
                            "ReloadSpeed", [{"type": "InsertShellAnimation", "settings": {"End": 0.9}},
                                            play(sound("InsertShell", w))]))
        states.append(state("Reload Close", [{"to": "Idle", "exitTime": 0.97, "duration": 0.05}], None,
                            "ReloadSpeed", [play(sound("Close", w))]))
    else:
        states.append(state("Reload", [{"to": "Idle", "exitTime": 0.97, "duration": 0.05}], None, "ReloadSpeed"))
    params = {"Aim": "bool", "Holster": "bool", "Walk": "bool", "Run": "bool", "Inspect": "trigger",
              "ReloadSpeed": {"type": "float", "default": 1}}
    # The views with all four scope slots set the bool of whichever is fitted.
    four = w["view"] in ("PumpShotgunScriptKVDX", "AutomaticGunScriptKVDX", "GrenadeLauncherScriptKVDX")
    for n in (1, 2, 3, 4) if four else scopes:
        params["Aim Scope %d" % n] = "bool"
    layers = [{"name": "Base", "default": "Draw", "states": states}]
    if w["view"] == "HandgunScriptKVDX":
        params["Out Of Ammo Slider"] = "bool"
        layers.append({"name": "Slider", "weight": 0, "mask": ["Slide"], "default": "Slide Locked",
                       "states": [{"name": "Slide Locked", "clip": base + "SlideLocked"}]})
    for s in states:
        assert s["clip"][len(base):] in names, s["clip"]
    return {"comment": "The first-person %s: drawn, idle, walking, running, aimed, fired, reloaded, inspected, "
                       "holstered and throwing. Reload states leave by themselves, which completes the load."
                       % w["name"], "parameters": params, "layers": layers}


# ---- Skeleton, models, templates --------------------------------------------------------------------------------------
def skeleton(w):
    bones = [{"name": "Arms", "parent": "", "position": [0, 0, 0]},
             {"name": "Weapon", "parent": "Arms", "position": w["hip"], "rotation": w["hipRot"]}]
    for name, pos in w["bones"].items():
        bones.append({"name": name, "parent": "Weapon", "position": pos})
    support_parent = w.get("supportBone", "Weapon")
    offset = w["bones"].get(support_parent, [0, 0, 0]) if support_parent != "Weapon" else [0, 0, 0]
    bones += [{"name": "RightHand", "parent": "Weapon", "position": [0, 0, 0]},
              {"name": "LeftHand", "parent": support_parent,
               "position": r3([a - b for a, b in zip(w["support"], offset)])},
              {"name": "Flash", "parent": "Weapon", "position": w["muzzle"]},
              {"name": "ThrowHand", "parent": "Arms", "position": THROW_REST},
              {"name": "ThrowGrenade", "parent": "ThrowHand", "position": [0, 0.03, 0.02]}]
    return {"comment": "The bones of the first-person %s: the weapon low and right of the camera, its moving parts, "
                       "both hands, the muzzle flash and the free hand that throws grenades." % w["name"],
            "bones": bones}


def view_model(w):
    name = w["name"]
    at = {"position": w["hip"], "rotation": w["hipRot"]}
    groups = dict(w["groups"])
    groups["rightHand"] = right_hand(w["rake"])
    groups["leftHand"] = left_hand(w.get("leftSleeveSides", 8))
    groups["leftHandAt"] = [{"use": "leftHand", "position": w["support"], "rotation": w.get("supportRot", [0, 0, 0])}]
    groups["flash"] = flash_group(w["flash"])
    groups["flashAt"] = [{"use": "flash", "position": w["muzzle"]}]
    throw = throw_hand()
    groups["throwHand"] = [p for p in throw if not p["name"].startswith("grenade")]
    groups["throwGrenade"] = [p for p in throw if p["name"].startswith("grenade")]
    parts = [dict(use="flashAt", bone="Flash", **at)]
    for bone, used in w["parts"].items():
        for g in used:
            parts.append(dict(use=g, bone=bone, **at))
    parts += [dict(use="rightHand", bone="RightHand", **at), dict(use="leftHandAt", bone="LeftHand", **at),
              {"use": "throwHand", "bone": "ThrowHand", "position": THROW_REST},
              {"use": "throwGrenade", "bone": "ThrowGrenade", "position": THROW_REST}]
    piece_materials = {"": ["Glow"]}
    for piece, (bone, piece_parts) in w["pieces"].items():
        groups["piece" + piece] = piece_parts
        parts.append(dict(use="piece" + piece, bone=bone, piece=piece, **at))
        seen = []
        materials_in(piece_parts, seen)
        piece_materials[piece] = seen
    palette = dict(BASE_PALETTE)
    palette.update(w.get("palette", {}))
    palette.update(GLOVE)
    model = {"comment": "The first-person %s in gloved hands, in the rest pose of its skeleton; attachments are "
                        "pieces of their own, which the view shows by star level." % name,
             "skeleton": "Animations/Weapons/%s/Skeleton" % name, "palette": palette, "groups": groups,
             "parts": parts}
    return model, piece_materials


def item_model(w):
    groups = dict(w["groups"])
    parts = [{"use": g} for used in w["parts"].values() for g in used]
    for piece in ("IronSights", "DefaultClip", "Rocket"):
        if piece in w["pieces"]:
            groups["piece" + piece] = w["pieces"][piece][1]
            parts.append({"use": "piece" + piece})
    return {"comment": "The %s as carried by a body in the third person: the whole weapon in one mesh, origin at "
                       "the top of the grip's back, +Z along the barrel." % w["name"],
            "palette": dict(BASE_PALETTE, **w.get("palette", {})), "groups": groups, "parts": parts}


MATERIALS = {"Glow": "Materials/Glow", "Trim": "Weapons/Materials/Trim"}


def renderer(mesh, used, root_bone=None, enabled=True):
    mats = ["Materials/Lit"]
    order = ["Glow", "Trim"]
    top = max([order.index(m) + 1 for m in used] + [0])
    for m in order[:top]:
        mats.append(MATERIALS[m])
    comp = {"type": "SkinnedMeshRenderer", "Mesh": mesh, "Materials": mats, "Shadows": 0, "ReceiveShadows": False}
    if root_bone:
        comp["RootBone"] = root_bone
    if not enabled:
        comp["enabled"] = False
    return comp


def bone_tree(w, extras):
    """The template's bone objects under "Arms", with `extras` (name -> list of child objects) hung on bones."""
    support_parent = w.get("supportBone", "Weapon")
    offset = w["bones"].get(support_parent, [0, 0, 0]) if support_parent != "Weapon" else [0, 0, 0]
    part_bones = []
    for name, pos in w["bones"].items():
        node = {"name": name, "position": pos, "children": list(extras.get(name, []))}
        if name == support_parent:
            node["children"].append({"name": "LeftHand", "position": r3([a - b for a, b in zip(w["support"], offset)])})
        part_bones.append(node)
    weapon_children = part_bones + [{"name": "RightHand"}, {"name": "Flash", "position": w["muzzle"]}]
    if support_parent == "Weapon":
        weapon_children.append({"name": "LeftHand", "position": w["support"]})
    weapon_children += extras.get("Weapon", [])
    return [{"name": "Weapon", "position": w["hip"], "rotation": w["hipRot"], "children": weapon_children},
            {"name": "ThrowHand", "position": THROW_REST, "children": [{"name": "ThrowGrenade",
                                                                        "position": [0, 0.03, 0.02]}]}]


def sound(name, w):
    return "Audio/Weapons/%s/%s" % (w["name"], name)


def view_template(w, piece_materials):
    name = w["name"]
    model = "Models/Weapons/%sView" % name
    pump = w["view"] == "PumpShotgunScriptKVDX"
    extras = {"Weapon": [{"name": "Muzzle", "position": w["muzzle"]}]}
    fields = {"gunCamera": "View/GunCamera", "scopeCameraBase": "View/CameraBase", "arms": "View/Arms",
              "mainAudioSource": "View/MainAudio", "shootAudioSource": "View/ShootAudio",
              "casingPrefab": "Effects/Weapons/Casing" + ("Shell" if pump else "Rifle" if w["name"] in (
                  "Ranger", "Magnet", "Stork") else "Pistol") if w.get("port") else None,
              "grenadeSpawnDelay": 0.58, "throwGrenadeLeft": True, "defaultFov": GUN_FOV,
              # The weapon camera narrows a little while aiming; the battle camera does the zooming.
              "ironSightsAimFOV": 38, "scope1AimFOV": 32, "scope2AimFOV": 34, "scope3AimFOV": 32}
    spawn = {"casingSpawnPoint": "View/Arms/Weapon/Port" if w.get("port") else None,
             "casingDelayTimer": w.get("casingDelay", 0)}
    spawn["baseSpawnPoint" if pump else "bulletSpawnPoint"] = "View/Arms/Weapon/Muzzle"
    fields["Spawnpoints"] = {k: v for k, v in spawn.items() if v is not None}
    clips = {"shootSound": sound("Shoot", w), "takeOutSound": "Audio/Weapons/Common/TakeOut",
             "holsterSound": "Audio/Weapons/Common/Holster", "aimSound": "Audio/Weapons/Common/Aim"}
    if w.get("port"):
        extras["Weapon"].append({"name": "Port", "position": w["port"], "rotation": [0, 90, -20]})
    renderers = []
    att = {}

    def piece(piece_name, field=None, enabled=True):
        renderers.append({"name": piece_name, "components": [
            renderer(model + "#" + piece_name, piece_materials[piece_name], "View/Arms", enabled)]})
        if field:
            att[field] = "View/Arms/" + piece_name

    for p in ("DefaultClip", "TwoStarWidget", "FiveStarClip"):
        if p in w["pieces"]:
            piece(p)
            fields[p] = "View/Arms/" + p
    if "IronSights" in w["pieces"]:
        piece("IronSights", "ironSightsRenderer")
    for n in range(1, 5):
        if "Scope%d" % n in w["pieces"]:
            piece("Scope%d" % n, "scope%dRenderer" % n)
            # The reticle hangs just behind the sight's eyepiece, on the sight line.
            height = w["scopes"][n]
            lens = {"name": "Scope%dLens" % n, "position": [0, height, w["scopeEye"][n]], "children": [
                {"name": "Reticle", "position": [0, 0, 0.0],
                 "components": [{"type": "SpriteRenderer", "Sprite": "Weapons/Sprites/Reticle%d" % n,
                                 "Size": [1, 1], "enabled": False}]}]}
            extras["Weapon"].append(lens)
            bone, parts = w["pieces"]["Scope%d" % n]
            rim = next((p for p in parts if p.get("name") == "dot rim"), None)
            if rim and bone == "Weapon":
                # The camera looks into a red dot's rear end all the fight, where its eight sides showed; a round
                # rim is drawn over them, shown and hidden with the sight's lens.
                lens["children"].append({"name": "Rim", "position": r3([a - b for a, b in zip(rim["position"],
                                                                                              lens["position"])]),
                                         "components": [{"type": "SpriteRenderer", "Sprite": "Weapons/Sprites/DotRim",
                                                         "Size": [DOT_RIM_SIZE] * 2}]})
            att["scope%dRenderMesh" % n] = "View/Arms/Weapon/Scope%dLens" % n
            att["scope%dSpriteRenderer" % n] = "View/Arms/Weapon/Scope%dLens/Reticle" % n
            fields["scope%dTexture" % n] = "Weapons/Sprites/Reticle%d" % n
    if "Silencer" in w["pieces"]:
        piece("Silencer", "silencerRenderer")
        extras["Weapon"] += [{"name": "MuzzleP1", "position": w["muzzle"]},
                             {"name": "MuzzleP2", "position": w["muzzleLong"]}]
        fields["MuzzleP1"] = "View/Arms/Weapon/MuzzleP1"
        fields["MuzzleP2"] = "View/Arms/Weapon/MuzzleP2"
        clips["silencerShootSound"] = sound("ShootSilenced", w)
    if "BulletInMag" in w["pieces"]:
        piece("BulletInMag")
        fields["bulletInMagRenderer"] = "View/Arms/BulletInMag"
        fields["showBulletInMagDelay"] = 0.95 if w["name"] == "Magnet" else 0.6
        clips["reloadSoundAmmoLeft"] = sound("ReloadAmmoLeft", w)
        clips["reloadSoundOutOfAmmo"] = sound("ReloadOutOfAmmo", w)
    if w["reload"] in ("rocket", "breech"):
        clips["reloadSound"] = sound("Reload", w)
    view = w["view"]
    if view == "RocketLauncherScriptKVDX":
        piece("Rocket")
        fields.update({"projectileRenderer": "View/Arms/Rocket", "muzzleParticles": "View/Arms/Weapon/Muzzle/Blast",
                       "muzzleFlashLight": "View/Arms/Weapon/Muzzle/Light", "aimFov": 38, "lightDuration": 0.06,
                       "autoReloadDelay": 0.35, "showProjectileDelay": 0.7, "grenadeSpawnDelay": 0.58})
        extras["Weapon"][0]["children"] = [
            {"name": "Blast", "components": [{"type": "ParticleSystem", "PlayOnAwake": False,
                                              "Materials": ["Materials/Spark"], "Shadows": 0,
                                              "Settings": {"Duration": 0.3, "Looping": False, "Rate": 0,
                                                           "MaxParticles": 16, "Lifetime": [0.12, 0.25],
                                                           "Speed": [0.4, 1.2], "Size": [0.05, 0.12],
                                                           "ConeAngle": 30, "Drag": 4, "EndSize": 2.5,
                                                           "StartColor": "#ffd07a", "EndColor": "#6a5a4a00",
                                                           "WorldSpace": False}}]},
            {"name": "Light", "components": [{"type": "Light", "Type": 1, "Color": "#ffb85a", "Intensity": 4,
                                              "Range": 8, "enabled": False}]}]
    if w.get("scoped"):
        # Aiming, the eye is at the eyepiece: the glass shows what the scope camera sees, magnified, under the
        # reticle just behind it, the size of the glass; lowered, the glass is dark.
        extras["Weapon"].append(scope_camera(w["lens"]))
        extras["Weapon"].append({"name": "ScopeLens", "position": w["lens"], "components": [
            {"type": "MeshRenderer", "Mesh": "Models/Weapons/ScopeLens", "Materials": ["Weapons/Materials/Lens"],
             "Shadows": 0, "ReceiveShadows": False}], "children": [
            {"name": "Reticle", "position": [0, 0, -0.0015],
             "components": [{"type": "SpriteRenderer", "Sprite": "Weapons/Sprites/Reticle3", "Size": [0.042, 0.042]}]}]})
        # Aimed, the eyepiece frames the sight, and its ten sides showed as a hard polygon round the picture. Its
        # rim is a picture just behind the glass, with a soft round edge over the corners.
        extras["Weapon"].append({"name": "Eyecup", "position": add(w["lens"], [0, 0, -0.003]), "components": [
            {"type": "SpriteRenderer", "Sprite": "Weapons/Sprites/Eyecup",
             "Size": [round(w["eyepiece"] * EYECUP_REACH * 2, 4)] * 2, "Shadows": 0, "ReceiveShadows": False}]})
        # Aimed, the glass passes the scope's picture as it is: a blue-grey tint on it read as a dim lens.
        fields.update({"scopeCamera": "View/Arms/Weapon/ScopeCamera", "scopeRender": "View/Arms/Weapon/ScopeLens",
                       "aimFOV": 30, "fadeColor": "#1c2630", "defaultColor": "#ffffff", "grenadeSpawnDelay": 0.58})
    if view == "HandgunScriptKVDX":
        fields["aimOffsetNoSilencer"] = -5
    fields["SoundClips"] = clips
    fields["WeaponAttachmentRenderers"] = att
    comp = {"type": view}
    comp.update({k: v for k, v in fields.items() if v is not None})
    arms = {"name": "Arms",
            "components": [renderer(model, piece_materials[""])],
            "children": bone_tree(w, extras) + renderers}
    return {
        "comment": "The first-person %s: the view and its animator on \"View\", below the root that the gun turns "
                   "toward its target. The weapon camera draws layer %d over the battle with its depth cleared; the "
                   "battle camera stands at CameraBase." % (name, WEAPON_LAYER),
        "name": name + " First Person", "layer": WEAPON_LAYER,
        "children": [{"name": "View", "components": [
            comp,
            {"type": "AudioSource", "Volume": 0.7},
            {"type": "Animator", "Controller": "Animations/Weapons/%s/Controller" % name,
             "Avatar": "Animations/Weapons/%s/Skeleton" % name}],
            "children": [
                {"name": "GunCamera", "components": [{"type": "Camera", "FieldOfView": GUN_FOV, "NearClip": 0.02,
                                                      "FarClip": 6, "Clear": 2, "CullingMask": 1 << WEAPON_LAYER,
                                                      "Depth": 1, "Fog": False}]},
                {"name": "CameraBase", "position": [0, 0, 0.02] if w.get("scoped") else [0, 0, 0]},
                {"name": "MainAudio", "components": [{"type": "AudioSource", "Volume": 0.8}]},
                {"name": "ShootAudio", "components": [{"type": "AudioSource", "Volume": 1.0, "Priority": 10}]},
                arms]}]}


# Degrees of the scope camera's view: the lens, which fills most of the width at the eye, shows about a fifth of
# what the eye sees round it, magnified some four times.
SCOPE_FOV = 12


def scope_camera(lens):
    """The scope's own camera, in the tube just ahead of the eyepiece and looking down it, so that the picture and
    the reticle move together with the gun: it draws the battle without the gun (every layer but the weapon's) into
    the picture on the lens, before the battle camera; off until the scope is looked through. Its near clip lies
    past the muzzle, so the flash of each shot and the cover under the barrel stay out of the picture."""
    return {"name": "ScopeCamera", "position": add(lens, [0, 0, 0.01]), "components": [
        {"type": "Camera", "FieldOfView": SCOPE_FOV, "NearClip": 1.5, "FarClip": 125,
         "CullingMask": 0xFFFFFFFF & ~(1 << WEAPON_LAYER), "Depth": -1, "Antialiased": False, "enabled": False}]}


def set_layer(node, layer):
    node["layer"] = layer
    for child in node.get("children", []):
        set_layer(child, layer)


# ---- Sounds -----------------------------------------------------------------------------------------------------------
def click(start, cutoff, gain=2.0, q=2.0, decay=0.01):
    return {"wave": "white", "gain": gain, "start": round(start, 3),
            "env": {"attack": 0.0003, "decay": decay, "release": 0.004},
            "filters": [{"type": "bandpass", "cutoff": cutoff, "q": q}]}


def thunk(start, f0, f1, gain=0.8, decay=0.06):
    return {"wave": "sine", "freq": [[0, f0], [decay, f1]], "gain": gain, "start": round(start, 3), "drive": 1,
            "env": {"attack": 0.001, "decay": decay, "release": 0.03}}


def slide(start, low, high, length, gain=1.4):
    return {"wave": "pink", "gain": gain, "start": round(start, 3),
            "env": {"attack": 0.01, "decay": length * 0.5, "sustain": 0.4, "hold": length * 0.4, "release": 0.02},
            "filters": [{"type": "bandpass", "cutoff": [[0, low], [length, high]], "q": 2.5}]}


def shot(seed, crack, body, boom, tail, gain=1.0, silenced=False):
    """A gunshot: a bright crack, a noisy body, a low boom and a tail that rings in the street."""
    if silenced:
        return {"seed": seed, "limit": 6, "volume": 0.8, "reverb": {"decay": 0.4, "damp": 0.7, "mix": 0.1},
                "layers": [
                    {"wave": "pink", "gain": 1.6, "env": {"attack": 0.0008, "decay": 0.05, "release": 0.03},
                     "filters": [{"type": "lowpass", "cutoff": [[0, body * 0.6], [0.06, 500]], "q": 0.8}]},
                    {"wave": "white", "gain": 0.9, "env": {"attack": 0.0008, "decay": 0.012, "release": 0.006},
                     "filters": [{"type": "bandpass", "cutoff": 2400, "q": 1.2}]},
                    thunk(0.0, boom * 1.4, boom * 0.6, 0.5, 0.05),
                    click(0.03, 4200, 1.2, 3.0)]}
    return {"seed": seed, "limit": 8, "volume": 0.95,
            "reverb": {"decay": 0.6 + tail, "damp": 0.55, "mix": 0.18 + tail * 0.08},
            "layers": [
                {"wave": "white", "gain": 1.6 * gain, "drive": 4, "wet": 0.3,
                 "env": {"attack": 0.0003, "decay": 0.01, "release": 0.004},
                 "filters": [{"type": "highpass", "cutoff": crack}]},
                {"wave": "pink", "gain": 2.4 * gain, "drive": 3,
                 "env": {"attack": 0.0006, "decay": 0.05 + tail * 0.05, "release": 0.03},
                 "filters": [{"type": "lowpass", "cutoff": [[0, body], [0.1, 500]], "q": 0.9}]},
                thunk(0.0, boom * 3, boom, 1.0 * gain, 0.08 + tail * 0.05),
                {"wave": "brown", "gain": 0.7 * gain, "start": 0.008,
                 "env": {"attack": 0.01, "decay": 0.4 + tail, "release": 0.1},
                 "filters": [{"type": "lowpass", "cutoff": [[0, 1600], [0.5 + tail, 200]]}]}]}


def launcher_shot(seed, whoosh):
    # The rocket launchers' shots are limited harder, which brings them up to the pistol's fullness.
    return {"seed": seed, "limit": 9 if whoosh else 6, "volume": 0.95,
            "reverb": {"decay": 1.1, "damp": 0.5, "mix": 0.22},
            "layers": [
                {"wave": "pink", "gain": 2.0, "drive": 2, "env": {"attack": 0.001, "decay": 0.08, "release": 0.05},
                 "filters": [{"type": "lowpass", "cutoff": [[0, 2400], [0.12, 300]]}]},
                thunk(0.0, 150, 45, 1.2, 0.14),
                {"wave": "white", "gain": 1.2 if whoosh else 0.5, "start": 0.02,
                 "env": {"attack": 0.02, "decay": 0.35, "sustain": 0.3, "hold": 0.2 if whoosh else 0.0,
                         "release": 0.2},
                 "filters": [{"type": "bandpass", "cutoff": [[0, 800], [0.6, 2600 if whoosh else 1200]], "q": 1.2}]},
                click(0.0, 3000, 1.0, 1.0)]}


def ping(start, freq, gain=0.25, decay=0.05):
    """The ring of struck steel: a few inharmonic partials that die away fast."""
    return {"wave": "sine", "freq": freq, "partials": [[1, 1], [2.76, 0.5], [5.4, 0.25]], "gain": gain,
            "start": round(start, 3), "env": {"attack": 0.0005, "decay": decay, "release": decay * 0.5}}


def rattle(start, count, spacing, cutoff, gain=1.2):
    """Links of a belt or rounds in a box shaken against each other: a row of small uneven clicks."""
    return [click(start + i * spacing * (1.0 + 0.15 * ((i * 7) % 3 - 1)), cutoff * (1.0 + 0.12 * ((i * 5) % 3 - 1)),
                  gain * (0.7 + 0.3 * ((i * 3) % 2)), 3.0, 0.006) for i in range(count)]


def magazine_reload(seed, empty, charge_at, family="rifle"):
    """A magazine change timed to the view's reload clip: the release at 0.15 s, the magazine out until 0.5 s, the
    fresh one in from 0.8 s and seated at 1.08 s; when empty, the action worked from `charge_at` on. Each family of
    weapon has its own: a handgun's light polymer magazine and its slide let go, a rifle's steel magazine and
    charging handle, a sniper's bolt worked up, back, forward and down, and a rotary gun's ammunition box and belt."""
    c = charge_at
    if family == "handgun":
        layers = [click(0.15, 4200, 2.2, 3.0), slide(0.17, 1500, 2600, 0.08, 0.9), thunk(0.55, 260, 140, 0.2, 0.04),
                  slide(0.92, 1700, 2800, 0.08, 1.0), click(1.06, 4600, 2.6, 2.5), thunk(1.06, 300, 150, 0.5, 0.04),
                  ping(1.06, 2300, 0.12, 0.04)]
        if empty:
            # The slide was held open: thumbing the stop lets it fly forward into battery.
            layers += [click(c + 0.05, 3600, 1.2, 3.0), slide(c + 0.14, 2400, 4200, 0.04, 1.2),
                       click(c + 0.2, 5200, 2.8, 2.5), thunk(c + 0.2, 240, 110, 0.6, 0.05), ping(c + 0.2, 2900, 0.2)]
    elif family == "bolt":
        layers = [click(0.15, 2800, 2.2, 2.0), slide(0.18, 700, 1200, 0.14, 1.0), thunk(0.52, 110, 60, 0.5),
                  slide(0.88, 900, 1700, 0.16, 1.2), click(1.08, 2400, 2.8, 1.4), thunk(1.08, 190, 85, 0.8),
                  ping(1.08, 1500, 0.15)]
        if empty:
            # Handle up, bolt back to its stop, forward, handle down to lock.
            layers += [click(c - 0.02, 2600, 1.8, 2.5), slide(c + 0.02, 900, 2600, 0.1, 1.6),
                       click(c + 0.12, 3400, 2.4, 2.0), ping(c + 0.12, 2100, 0.18),
                       slide(c + 0.16, 2600, 1100, 0.06, 1.4), click(c + 0.22, 2200, 2.6, 1.2),
                       thunk(c + 0.22, 170, 80, 0.6), click(c + 0.3, 3800, 2.2, 2.5), ping(c + 0.3, 1700, 0.2)]
    elif family == "belt":
        # The feed cover and the box latch, the empty box away and dropped, the new box hung with its belt
        # shaking, seated and the cover slammed.
        layers = ([click(0.12, 2200, 2.0, 1.5), click(0.18, 3000, 1.8, 2.0), slide(0.2, 450, 900, 0.18, 1.2),
                   thunk(0.52, 130, 65, 0.45, 0.07), click(0.53, 1200, 1.6, 1.0)] + rattle(0.8, 6, 0.04, 4200, 1.2) +
                  [slide(0.84, 600, 1100, 0.16, 0.8), click(1.06, 1600, 2.8, 1.0), thunk(1.06, 170, 80, 0.6, 0.07),
                   ping(1.06, 900, 0.15, 0.08)] + rattle(1.1, 3, 0.03, 5000, 0.9) +
                  [click(1.2, 3000, 2.6, 1.5), thunk(1.2, 200, 90, 0.5)])
        if empty:
            layers += [slide(c + 0.02, 800, 1800, 0.1, 1.4), click(c + 0.12, 2600, 2.2, 2.0),
                       click(c + 0.18, 1900, 2.8, 1.0), thunk(c + 0.18, 170, 80, 0.6, 0.06), ping(c + 0.18, 1100, 0.2)]
    else:
        layers = [click(0.15, 3200, 2.4), slide(0.18, 900, 1500, 0.12, 1.0), thunk(0.5, 120, 70, 0.4),
                  slide(0.9, 1200, 2200, 0.12, 1.2), click(1.08, 2800, 2.8, 1.5), thunk(1.08, 210, 95, 0.8),
                  ping(1.08, 1900, 0.12)]
        if empty:
            layers += [slide(c, 1400, 3200, 0.08, 1.6), click(c + 0.1, 5200, 2.0, 3.0),
                       click(c + 0.16, 2600, 2.6, 1.0), thunk(c + 0.16, 180, 80, 0.6), ping(c + 0.16, 2400, 0.18)]
    return {"seed": seed, "volume": 0.8, "limit": 3, "reverb": {"decay": 0.35, "damp": 0.5, "mix": 0.1},
            "layers": layers}


def reload_family(w):
    if w["view"].startswith("Handgun"):
        return "handgun"
    return "bolt" if w["charge"][0] == "Bolt" else "rifle"


def pump_sound(seed, start=0.0):
    return {"seed": seed, "volume": 0.85, "limit": 3, "reverb": {"decay": 0.3, "damp": 0.5, "mix": 0.1},
            "layers": [slide(start, 700, 1300, 0.1, 1.6), click(start + 0.1, 2400, 2.6, 1.2),
                       slide(start + 0.14, 1300, 700, 0.1, 1.6), click(start + 0.24, 3000, 2.8, 1.5),
                       thunk(start + 0.24, 160, 80, 0.6)]}


def write_sounds(w):
    n = w["name"]
    seed = sum(map(ord, n))
    kinds = {"Pistol": (1500, 7000, 60, 0.2, 1.0), "Ranger": (1800, 6000, 55, 0.3, 1.0),
             "Breaker": (1000, 4500, 40, 0.6, 1.2), "Magnet": (2200, 8000, 50, 0.9, 1.1),
             "Stork": (1600, 6500, 42, 1.1, 1.2)}
    if n in kinds:
        crack, body, boom, tail, gain = kinds[n]
        write(sound("Shoot", w), shot(seed, crack, body, boom, tail, gain))
        if "Silencer" in w["pieces"]:
            write(sound("ShootSilenced", w), shot(seed + 1, crack, body, boom, tail, silenced=True))
    else:
        write(sound("Shoot", w), launcher_shot(seed, n in ("Mule", "Skybreaker")))
    if w["reload"] == "magazine":
        write(sound("ReloadAmmoLeft", w), magazine_reload(seed + 2, False, 0, reload_family(w)))
        write(sound("ReloadOutOfAmmo", w), magazine_reload(seed + 3, True, 1.5, reload_family(w)))
    elif w["reload"] == "rocket":
        write(sound("Reload", w), {"seed": seed, "volume": 0.8, "limit": 3,
                                   "reverb": {"decay": 0.4, "damp": 0.5, "mix": 0.12},
                                   "layers": [slide(0.35, 500, 900, 0.4, 1.4), slide(0.8, 900, 600, 0.35, 1.2),
                                              click(1.2, 2200, 2.6, 1.0), thunk(1.2, 140, 60, 0.9, 0.1),
                                              click(1.35, 3600, 1.6, 2.5)]})
    elif w["reload"] == "breech":
        write(sound("Reload", w), {"seed": seed, "volume": 0.8, "limit": 3,
                                   "reverb": {"decay": 0.4, "damp": 0.5, "mix": 0.12},
                                   "layers": [click(0.28, 2600, 2.4, 1.5), thunk(0.3, 150, 70, 0.6),
                                              slide(0.85, 700, 1400, 0.2, 1.2), click(1.06, 1800, 2.2, 1.0),
                                              thunk(1.38, 190, 80, 0.9), click(1.38, 3000, 2.6, 1.2)]})
    else:
        write(sound("InsertShell", w), {"seed": seed, "volume": 0.75, "limit": 3,
                                        "reverb": {"decay": 0.3, "damp": 0.5, "mix": 0.1},
                                        "layers": [slide(0.28, 1200, 2000, 0.1, 1.0), click(0.4, 3400, 2.4, 2.0),
                                                   thunk(0.4, 260, 120, 0.4)]})
        # The shot's own hook plays the action worked after it; the closing state works it once more.
        write(sound("Rack", w), pump_sound(seed + 4, 0.3 if "Pump" in w["bones"] else 0.36))
        write(sound("Close", w), pump_sound(seed + 5, 0.26 if "Pump" in w["bones"] else 0.05))


def write_common_sounds():
    write("Audio/Weapons/Common/Aim", {"seed": 5, "volume": 0.5, "limit": 2, "layers": [
        {"wave": "pink", "gain": 1.0, "env": {"attack": 0.03, "decay": 0.12, "release": 0.05},
         "filters": [{"type": "bandpass", "cutoff": [[0, 600], [0.15, 1400]], "q": 1.2}]},
        click(0.1, 2600, 0.8, 2.0)]})
    write("Audio/Weapons/Common/Holster", {"seed": 6, "volume": 0.6, "limit": 2, "layers": [
        {"wave": "pink", "gain": 1.2, "env": {"attack": 0.04, "decay": 0.2, "release": 0.06},
         "filters": [{"type": "bandpass", "cutoff": [[0, 1400], [0.25, 500]], "q": 1.0}]},
        thunk(0.22, 140, 90, 0.4)]})
    write("Audio/Weapons/Common/TakeOut", {"seed": 7, "volume": 0.6, "limit": 2, "layers": [
        {"wave": "pink", "gain": 1.2, "env": {"attack": 0.03, "decay": 0.18, "release": 0.05},
         "filters": [{"type": "bandpass", "cutoff": [[0, 500], [0.2, 1600]], "q": 1.0}]},
        click(0.2, 3000, 1.6, 2.0), thunk(0.2, 200, 110, 0.3)]})


# ---- Effects, sprites, item templates ---------------------------------------------------------------------------------
def write_effects():
    casings = {
        "Pistol": ("Models/Weapons/Casing", 1.8, (1.6, 0.9), 0.7),
        "Rifle": ("Models/Weapons/RifleCasing", 1.0, (1.9, 1.1), 0.75),
        "Shell": ("Models/Weapons/ShellCasing", 1.0, (1.3, 1.2), 0.8),
    }
    for name, (mesh, scale, (speed, lift), life) in casings.items():
        write("Effects/Weapons/Casing" + name, {
            "comment": "A spent %s case thrown from the ejection port on the weapon camera; it tumbles away and is "
                       "gone." % name.lower(),
            "name": "Casing " + name, "layer": WEAPON_LAYER, "scale": [scale] * 3,
            "components": [
                {"type": "MeshRenderer", "Mesh": mesh, "Materials": ["Materials/Lit"], "Shadows": 0,
                 "ReceiveShadows": False},
                {"type": "FirstPersonCasing", "Speed": speed, "Lift": lift, "Spin": [720, 260, 90], "Gravity": 9,
                 "Lifetime": life}]})
    write("Models/Weapons/RifleCasing", {
        "comment": "A rifle case: a bottle-necked brass tube, mouth along +Z.",
        "parts": [{"shape": "lathe", "sides": 6, "color": "#c9a047", "rotation": [90, 0, 0],
                   "profile": [[0, -0.018], [0.0048, -0.018], [0.0048, 0.008], [0.0034, 0.013], [0.0032, 0.018],
                               [0, 0.018]]}]})
    write("Models/Weapons/ShellCasing", {
        "comment": "A spent shotgun shell: a red hull on a brass head, mouth along +Z.",
        "parts": [{"shape": "limb", "from": [0, 0, -0.028], "to": [0, 0, -0.018], "radius": 0.0105, "sides": 8,
                   "round": 0, "color": "#c9a047"},
                  {"shape": "limb", "from": [0, 0, -0.018], "to": [0, 0, 0.03], "radius": 0.0095, "sides": 8,
                   "round": 0, "color": "#b83a2c"}]})
    write("Models/Weapons/ScopeLens", {
        "comment": "The glass of a telescopic sight, facing -Z toward the eye; its material shows the scope camera's "
                   "picture, edge to edge, tinted by the material's colour.",
        "parts": [{"shape": "cylinder", "radius": 0.021, "height": 0.002, "sides": 16, "rotation": [-90, 0, 0],
                   "color": "#ffffff", "shade": False, "picture": True}]})
    write("Weapons/Materials/Trim", {"Shader": "Lit", "Properties": {"_Emission": 0, "_Glow": 0.35}})
    # The glass draws before the rest of the gun and writes its depth, so the sight's own tube behind it never hides
    # the battle seen through it.
    write("Weapons/Materials/Lens", {"Shader": "Unlit", "Blend": "Alpha", "Queue": 1990, "DepthWrite": True,
                                     "Properties": {"_Color": "#1c2630"}})
    for size, name in ((0.5, "Small"), (0.8, "Medium"), (1.3, "Large")):
        write("Effects/Weapons/MuzzleFlash" + name, {
            "comment": "A muzzle flash on a carried gun, shown for an instant at every shot.",
            "name": "Muzzle Flash " + name, "scale": [size] * 3,
            "components": [{"type": "MeshRenderer", "Mesh": "Models/Effects/MuzzleFlash",
                            "Materials": ["Materials/Flash"], "Shadows": 0, "ReceiveShadows": False},
                           {"type": "DelayedDisable", "Delay": 0.05}],
            "children": [{"name": "Light", "components": [{"type": "Light", "Type": 1, "Color": "#ffb85a",
                                                           "Intensity": 2.5 * size, "Range": 6}]}]})
    # A gunner's flash is seen from 10 to 30 m away: a burst the size of a head, held a frame longer, lighting the
    # cover it fires from.
    write("Effects/Weapons/MuzzleFlashGunner", {
        "comment": "A muzzle flash on a zombie's rifle, seen across the street at every shot.",
        "name": "Muzzle Flash Gunner", "scale": [2.2] * 3,
        "components": [{"type": "MeshRenderer", "Mesh": "Models/Effects/MuzzleFlash",
                        "Materials": ["Materials/Flash"], "Shadows": 0, "ReceiveShadows": False},
                       {"type": "DelayedDisable", "Delay": 0.07}],
        "children": [{"name": "Light", "components": [{"type": "Light", "Type": 1, "Color": "#ffb85a",
                                                       "Intensity": 3.5, "Range": 8}]}]})


RETICLES = {
    1: '<circle cx="64" cy="64" r="60" fill="none" stroke="#101214" stroke-width="6"/>'
       '<path d="M64 8 V52 M64 76 V120 M8 64 H52 M76 64 H120" stroke="#101214" stroke-width="3"/>'
       '<circle cx="64" cy="64" r="3" fill="#ff3b30"/>',
    2: '<circle cx="64" cy="64" r="7" fill="#ff3b30"/><circle cx="64" cy="64" r="3" fill="#ffd0c8"/>',
    3: '<circle cx="64" cy="64" r="60" fill="none" stroke="#101214" stroke-width="6"/>'
       '<path d="M64 14 V54 M64 74 V114 M14 64 H54 M74 64 H114" stroke="#101214" stroke-width="2.5"/>'
       '<circle cx="64" cy="64" r="2.5" fill="#30ff6a"/>',
    4: '<circle cx="64" cy="64" r="60" fill="none" stroke="#101214" stroke-width="6"/>'
       '<path d="M40 64 H88 M64 40 V88" stroke="#ff3b30" stroke-width="2"/>',
}


# The eyecup picture reaches this share past the eyepiece's radius, so that the corners of its ten sides lie under
# the rim's soft edge; it opens at 0.8 of it, outside the glass, onto the lens.
EYECUP_REACH = 1.07
EYECUP = ('<defs><radialGradient id="c" cx="50%" cy="50%" r="50%">'
          '<stop offset="0.73" stop-color="#17181a" stop-opacity="0"/>'
          '<stop offset="0.75" stop-color="#17181a" stop-opacity="1"/>'
          '<stop offset="0.88" stop-color="#1d1f22" stop-opacity="1"/>'
          '<stop offset="0.93" stop-color="#3a3e44" stop-opacity="1"/>'
          '<stop offset="0.965" stop-color="#4c5159" stop-opacity="1"/>'
          '<stop offset="1" stop-color="#4c5159" stop-opacity="0"/></radialGradient></defs>'
          '<rect x="0" y="0" width="256" height="256" fill="url(#c)"/>')


# The red dot's rim picture: the rim's outer corners (0.0195 m) lie under its soft edge and its inner flats
# (0.0134 m) under its inside.
DOT_RIM_SIZE = 0.041
DOT_RIM = ('<defs><linearGradient id="m" x1="0%" y1="0%" x2="0%" y2="100%">'
           '<stop offset="0" stop-color="#e4e0d6"/><stop offset="0.55" stop-color="#a9a59c"/>'
           '<stop offset="1" stop-color="#6f6c66"/></linearGradient></defs>'
           '<circle cx="128" cy="128" r="102" fill="none" stroke="url(#m)" stroke-width="40"/>'
           '<circle cx="128" cy="128" r="83.5" fill="none" stroke="#2e3136" stroke-width="3"/>')


def write_sprites():
    for n, body in RETICLES.items():
        path = ASSETS / ("Weapons/Sprites/Reticle%d.svg" % n)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">'
                        + body + "</svg>\n")
    (ASSETS / "Weapons/Sprites/DotRim.svg").write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">' + DOT_RIM + "</svg>\n")
    (ASSETS / "Weapons/Sprites/Eyecup.svg").write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">' + EYECUP + "</svg>\n")


IDS = {"Pistol": 1001, "Ranger": 1023, "Breaker": 1011, "Magnet": 1072, "Stork": 1024, "Mule": 1013,
       "Hailstorm": 1071, "Skybreaker": 1082}


def flatten_materials(model_groups, parts, seen):
    for p in parts:
        if "use" in p:
            if p["use"] in model_groups:
                flatten_materials(model_groups, model_groups[p["use"]], seen)
        elif "material" in p and p["material"] not in seen:
            seen.append(p["material"])


# The scope record each kind of gun aims through (the constants' scope ids; the gun's Type is the key): the
# pistols, miniguns, shotgun and rifles zoom, raising the sights to the eye while they fire, the launchers lock, the
# snipers look through their scope.
SCOPE_IDS = {0: 1, 1: 3, 2: 2, 3: 8, 4: 6, 5: 2}
SNIPER = 3
# How far a sniper's shot reaches, in metres: across a map, whose longest views run some 200 m (the dead are drawn
# up to 120 m off), and the shot goes where its reticle is: a shorter ray finds no one past its end, and the round
# then flies blind from the muzzle toward the ray's end, off the line of the eye beyond it.
SNIPER_REACH = 250


def aim_fields(gun_type):
    """What a gun of that type carries for its aim: its scope id and, for a sniper, the shot on the finger's release
    (the gun is raised whenever the finger is down, and the table row's IsAimFire is off) and its reach."""
    fields = {"ScopeId": SCOPE_IDS[gun_type]}
    if gun_type == SNIPER:
        fields.update({"FireOnKeyUp": True, "IsAimOutOfCover": True, "Distance": SNIPER_REACH})
    return fields


def hand_item(name, used, gun, fire, aim, shell, what):
    """A weapon as an item in a body's hand: its mesh in the materials `used`, its gun, its muzzle flash `fire`, and
    the "Aim" and "Shell" points; `what` says what those are on this weapon, for the template's comment."""
    return {"comment": "The %s as an item in a body's hand: %s (\"Shell\"); in first person it shows "
                       "Weapons/FirstPerson/%s instead." % (name, what, name),
            "name": name,
            "components": [{"type": "MeshRenderer", "Mesh": "Models/Weapons/" + name,
                            "Materials": ["Materials/Lit"] + [MATERIALS[m] for m in used], "Shadows": 1},
                           gun, {"type": "GunEffects", "Fire": "Effects/Weapons/" + fire}],
            "children": [{"name": "Aim", "position": aim}, {"name": "Shell", "position": shell}]}


def item_template(w, model):
    name = w["name"]
    used = []
    flatten_materials(model["groups"], model["parts"], used)
    gun = {"type": "Gun", "WeaponId": IDS[name], "FirstPersonPerfab": "Weapons/FirstPerson/" + name}
    gun.update(w.get("gun", {}))
    gun.update(aim_fields(gun["Type"]))
    flash = {"Pistol": "Small", "Ranger": "Medium", "Magnet": "Large", "Stork": "Large", "Breaker": "Large",
             "Mule": "Large", "Hailstorm": "Medium", "Skybreaker": "Large"}[name]
    return hand_item(name, used, gun, "MuzzleFlash" + flash, w["muzzle"], w["port"] or [0, 0.03, 0],
                     'the gun, its muzzle ("Aim", forward along the barrel) and its ejection port')


GUNS = {
    "Pistol": {"Type": 0, "Rate": 4, "ShootType": 0},
    "Ranger": {"Type": 1, "Rate": 9, "ShootType": 1},
    "Breaker": {"Type": 2, "Rate": 1.3, "ShootType": 0, "BulletsPerShot": 6, "Scattering": True,
                "ScatteringAngle": 8, "ReloadWithMagazines": False, "CanInterruptBulletLoad": True},
    "Magnet": {"Type": 3, "Rate": 1.4, "ShootType": 0},
    # The Stork fires a physical round, which a sniper battle follows with its bullet camera.
    "Stork": {"Type": 3, "Rate": 0.9, "ShootType": 0, "ReloadWithMagazines": False, "CanInterruptBulletLoad": True,
              "Bullet": "Weapons/Projectiles/SniperRound"},
    "Mule": {"Type": 4, "Rate": 0.8, "ShootType": 0, "Bullet": "Weapons/Projectiles/Rocket"},
    "Hailstorm": {"Type": 4, "Rate": 1.0, "ShootType": 0},
    "Skybreaker": {"Type": 4, "Rate": 1.0, "ShootType": 0, "Bullet": "Weapons/Projectiles/FireRocket"},
}


def write_weapon(w, clips, view_template, item_template, write_sounds):
    """Writes a weapon's clips and controller, its models, its first-person and item templates and its sounds."""
    name = w["name"]
    base = "Animations/Weapons/%s/" % name
    for clip_name, data in clips.items():
        write(base + clip_name.replace(" ", ""), data)
    write(base + "Controller", controller(w, {k.replace(" ", "") for k in clips}))
    model, piece_materials = view_model(w)
    write("Models/Weapons/%sView" % name, model)
    item = item_model(w)
    write("Models/Weapons/" + name, item)
    write("Weapons/FirstPerson/" + name, view_template(w, piece_materials))
    write("Weapons/" + name, item_template(w, item))
    write_sounds(w)


def main():
    write_common_sounds()
    write_effects()
    write_sprites()
    for w in WEAPONS:
        name = w["name"]
        w["gun"] = GUNS[name]
        base = "Animations/Weapons/%s/" % name
        write(base + "Skeleton", skeleton(w))
        c = Clips(w)
        clips = common_clips(w, c)
        clips.update(reload_clips(w, c))
        if w["view"] == "HandgunScriptKVDX":
            clips["Slide Locked"] = clip(1.0, {"Slide": [c.part("Slide", 0, (0, 0, -0.032))]}, loop=True)
        for clip_name, data in clips.items():
            write(base + clip_name.replace(" ", ""), data)
        write(base + "Controller", controller(w, {k.replace(" ", "") for k in clips}))
        model, piece_materials = view_model(w)
        write("Models/Weapons/%sView" % name, model)
        item = item_model(w)
        if name != "Pistol":
            write("Models/Weapons/" + name, item)
        view = view_template(w, piece_materials)
        for child in view["children"]:
            set_layer(child, WEAPON_LAYER)
        write("Weapons/FirstPerson/" + name, view)
        write("Weapons/" + name, item_template(w, item))
        write_sounds(w)


if __name__ == "__main__":
    main()
