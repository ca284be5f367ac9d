#!/usr/bin/env python3
"""Writes the lesser zombie looks, assets/Models/Zombies/<Look>.json: each is the base zombie in other clothes and
colours, with a hat or a mark of its trade on the head (a piece of its own, hidden with the head on a head kill).
The melee zombie, the thrower and the gunner are written by hand; these are their crowd. The bosses' looks,
assets/Models/Zombies/Boss_<Look>.json, are written here too: they differ from the crowd by their outline."""
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "assets/Models/Zombies"


def part(name, shape, bone, color, position, **extra):
    out = {"name": name, "shape": shape}
    out.update(extra)
    out.update({"position": position, "color": color, "bone": bone})
    return out


def cap(color, brim=None, top=1.965, height=0.09, radius=0.18):
    """A round cap on the head; with `brim`, a peak over the eyes."""
    parts = [part("cap", "cylinder", "Head", color, [0, top, -0.005], radius=radius, height=height, sides=7)]
    if brim:
        parts.append(part("peak", "box", "Head", brim, [0, top - 0.035, 0.19], size=[0.26, 0.025, 0.12],
                          rotation=[-8, 0, 0]))
    return parts


def shirt(color, dark, hem=True):
    parts = [part("chest", "box", "Chest", color, [0, 1.41, 0], size=[0.4, 0.3, 0.24], bevel=0.04),
             part("sleeve", "limb", "LeftUpperArm", color, [0, 0, 0], mirror=True)]
    parts[1].update({"from": [-0.17, 1.47, 0], "to": [-0.4, 1.465, 0], "radius": [0.085, 0.072], "sides": 5})
    del parts[1]["position"]
    if hem:
        parts.append(part("torn hem", "extrude", "Spine", dark, [0, 1.27, 0.11], depth=0.025,
                          outline=[[-0.2, 0.02], [0.2, 0.02], [0.18, -0.07], [0.11, -0.02], [0.05, -0.1],
                                   [-0.02, -0.03], [-0.09, -0.08], [-0.2, -0.03]]))
    return parts


# The shield bearer's riot shield, held upright in front of its chest and belly as it walks: drawn on the spine,
# which leans some 15 degrees forward in the walk, it is tilted back as far in the rest pose. The head above it and the
# legs below it stay open to shots. scripts/make_characters.py gives it a collider of this size and place.
RIOT_SHIELD_PLACE = {"position": [0, 1.3, 0.44], "rotation": [-15, 0, 0], "size": [0.6, 0.8, 0.03]}
RIOT_SHIELD = [part("riot shield", "box", "Spine", "shield", RIOT_SHIELD_PLACE["position"],
                    size=RIOT_SHIELD_PLACE["size"], rotation=RIOT_SHIELD_PLACE["rotation"]),
               part("shield rim", "box", "Spine", "shieldRim", [0, 1.3, 0.429], size=[0.64, 0.84, 0.012],
                    rotation=[-15, 0, 0]),
               part("shield window", "box", "Spine", "visor", [0, 1.5, 0.401], size=[0.36, 0.16, 0.01],
                    rotation=[-15, 0, 0])]

# look: (comment, palette, proportions, shirt parts, head parts)
LOOKS = {
    "Crawler": ("Bald and thin, its trousers in rags at the thigh: it drags itself along.",
                {"skin": "#9bb866", "skinDark": "#647d3b", "shirt": "#7d7466", "trousers": "#4d4a3f", "eyes": "#fff36b"},
                {"Spine": [0.85, 1, 0.85], "Head": 1.15, "Jaw": 1.2},
                shirt("shirt", "trousers"), []),
    "ShieldBearer": ("Riot police gone bad: a padded vest, a helmet with its visor cracked up, and a riot shield "
                     "held out in front that stops shots: it must be shot in the head or the legs, or as it swings "
                     "the shield aside to strike.",
                     {"shirt": "#2c3440", "shirtDark": "#1b2028", "trousers": "#232a33", "helmet": "#1f2630",
                      "visor": "#8fb7c9", "eyes": "#ff5a36", "shield": "#8aa4b4", "shieldRim": "#3a4450"},
                     {"Chest": [1.12, 1, 1.1]},
                     shirt("shirt", "shirtDark", hem=False) +
                     [part("vest", "box", "Chest", "shirtDark", [0, 1.4, 0.12], size=[0.38, 0.27, 0.06])] +
                     RIOT_SHIELD,
                     cap("helmet", top=1.95, height=0.13, radius=0.2) +
                     [part("visor", "box", "Head", "visor", [0, 2.03, 0.15], size=[0.3, 0.06, 0.02],
                           rotation=[-40, 0, 0])]),
    "Screamer": ("A gaping mouth under lank long hair, in a torn dress.",
                 {"skin": "#a2bc6c", "shirt": "#7c3f5e", "shirtDark": "#552a40", "trousers": "#7c3f5e",
                  "hair": "#2a241a", "eyes": "#fff36b"},
                 {"Jaw": 1.45, "Head": 1.1},
                 shirt("shirt", "shirtDark"),
                 [part("hair back", "box", "Head", "hair", [0, 1.84, -0.14], size=[0.34, 0.36, 0.06]),
                  part("fringe", "box", "Head", "hair", [0, 1.98, 0.1], size=[0.3, 0.06, 0.12])]),
    "Nurse": ("Pale blue scrubs stained green, a paper cap.",
              {"shirt": "#8fbcd0", "shirtDark": "#5f8ca0", "trousers": "#8fbcd0", "capColor": "#e8edf0"},
              {}, shirt("shirt", "shirtDark"), cap("capColor", height=0.06)),
    "Worker": ("Road worker: an orange safety vest and a yellow hard hat.",
               {"shirt": "#ee7a1f", "shirtDark": "#b65914", "trousers": "#3e4a5c", "hat": "#f2c22c",
                "stripe": "#d9dcc8"},
               {"Chest": [1.06, 1, 1.05]},
               shirt("shirt", "shirtDark") +
               [part("reflective stripe", "box", "Chest", "stripe", [0, 1.36, 0.123], size=[0.41, 0.035, 0.01])],
               cap("hat", brim="hat", height=0.11, radius=0.19)),
    "Cop": ("A patrol officer: dark blue shirt, badge, peaked cap.",
            {"shirt": "#27406b", "shirtDark": "#1a2b48", "trousers": "#1e2838", "capColor": "#1a2b48",
             "badge": "#e8c34a"},
            {}, shirt("shirt", "shirtDark") +
            [part("badge", "box", "Chest", "badge", [-0.1, 1.48, 0.122], size=[0.04, 0.05, 0.01])],
            cap("capColor", brim="shirtDark", height=0.07)),
    "Firefighter": ("A fire fighter in a tan coat with yellow bands and a red helmet.",
                    {"shirt": "#9a7e4f", "shirtDark": "#6e5935", "trousers": "#9a7e4f", "helmet": "#c0302a",
                     "band": "#f2d23a"},
                    {"Chest": [1.1, 1, 1.1], "Spine": [1.05, 1, 1.05]},
                    shirt("shirt", "shirtDark", hem=False) +
                    [part("band", "box", "Chest", "band", [0, 1.33, 0.0], size=[0.42, 0.035, 0.26])],
                    cap("helmet", brim="helmet", height=0.1, radius=0.2)),
    "Soldier": ("A soldier without his gun: olive fatigues, a soft cap.",
                {"shirt": "#5f6b3e", "shirtDark": "#434c2b", "trousers": "#6b6a45", "capColor": "#4f5a35"},
                {}, shirt("shirt", "shirtDark"), cap("capColor", brim="capColor", height=0.06)),
    "Chef": ("A cook in a white jacket and a tall hat, a cleaver's gash across it.",
             {"shirt": "#e8e4da", "shirtDark": "#b9b4a6", "trousers": "#3a3a3a", "hat": "#f4f2ec",
              "gash": "#4f6e2c"},
             {"Spine": [1.1, 1, 1.2]},
             shirt("shirt", "shirtDark") +
             [part("gash", "box", "Chest", "gash", [0.05, 1.42, 0.123], size=[0.2, 0.03, 0.01], rotation=[0, 0, 30])],
             cap("hat", top=2.01, height=0.2, radius=0.16)),
    "Docker": ("A dock hand: a plaid shirt, a knitted beanie.",
               {"shirt": "#8c2f2a", "shirtDark": "#5c1f1c", "trousers": "#3b4656", "beanie": "#3e5c6b"},
               {"LeftHand": 1.2, "RightHand": 1.2},
               shirt("shirt", "shirtDark"), cap("beanie", height=0.12, radius=0.185)),
    "Biker": ("A biker in black leather and a red bandana.",
              {"shirt": "#222222", "shirtDark": "#111111", "trousers": "#2b3038", "bandana": "#b8282a"},
              {"Chest": [1.08, 1, 1.05]},
              shirt("shirt", "shirtDark", hem=False), cap("bandana", height=0.07, radius=0.185)),
    "Clerk": ("A shop clerk in a green apron.",
              {"shirt": "#d9d2bf", "shirtDark": "#a8a08b", "trousers": "#39404a", "apron": "#3f7a46"},
              {}, shirt("shirt", "shirtDark") +
              [part("apron", "box", "Spine", "apron", [0, 1.2, 0.12], size=[0.3, 0.34, 0.02])], []),
    "Jogger": ("A jogger in a purple tracksuit and a sweatband.",
               {"shirt": "#6b3f8f", "shirtDark": "#4a2b63", "trousers": "#6b3f8f", "band": "#f2f2f2"},
               {"Spine": [0.9, 1, 0.9]},
               shirt("shirt", "shirtDark"), cap("band", top=1.92, height=0.04, radius=0.183)),
    "Ghost": ("Washed-out and pale, in a torn white gown: the one you see through.",
              {"skin": "#c9dcb8", "skinDark": "#9fb48d", "shirt": "#eef0ea", "shirtDark": "#c9ccc2",
               "trousers": "#dfe2da", "eyes": "#9ff0ff"},
              {}, shirt("shirt", "shirtDark"), []),
    "Rotter": ("Long dead: dark, rotten skin, ribs showing through a shredded shirt.",
               {"skin": "#6f8a42", "skinDark": "#46592a", "shirt": "#5a5044", "shirtDark": "#3d362d",
                "rib": "#d8cfae", "eyes": "#ffb43a"},
               {"Head": 1.15, "Jaw": 1.2},
               shirt("shirt", "shirtDark") +
               [part("rib", "box", "Chest", "rib", [0.06, 1.36, 0.123], size=[0.14, 0.016, 0.01],
                     repeat={"count": 3, "step": [0, 0.04, 0]})], []),
}

def limb(name, bone, color, start, end, radius, sides=5, **extra):
    out = {"name": name, "shape": "limb", "from": start, "to": end, "radius": radius, "sides": sides}
    out.update(extra)
    out.update({"color": color, "bone": bone})
    return out


def ball(name, bone, color, position, radius, rings=3, sides=6, **extra):
    return part(name, "sphere", bone, color, position, radius=radius, rings=rings, sides=sides, **extra)


def block(name, bone, color, position, size, **extra):
    return part(name, "box", bone, color, position, size=size, **extra)


def arms(upper, lower, hand):
    """Proportions of both arms: the upper and lower arm across their length, and the hand."""
    out = {}
    for side in ("Left", "Right"):
        out.update({side + "UpperArm": [1.0, upper, upper], side + "LowerArm": [1.0, lower, lower], side + "Hand": hand})
    return out


def legs(upper, lower=None):
    out = {}
    for side in ("Left", "Right"):
        out.update({side + "UpperLeg": [upper, 1.0, upper], side + "LowerLeg": [lower or upper, 1.0, lower or upper]})
    return out


def trousers(color, torn=True):
    """Trousers for a boss's thick legs; `torn` rips the right leg at the knee."""
    return [block("seat", "Hips", color, [0, 0.99, 0], [0.36, 0.18, 0.24]),
            limb("thigh", "LeftUpperLeg", color, [-0.1, 0.94, 0], [-0.1, 0.54, 0], [0.12, 0.095], mirror=True),
            limb("left shin", "LeftLowerLeg", color, [-0.1, 0.54, 0], [-0.1, 0.16, 0], [0.09, 0.075]),
            limb("right shin", "RightLowerLeg", color, [0.1, 0.54, 0], [0.1, 0.38 if torn else 0.16, 0], [0.09, 0.085])]


def bare_chest(skin="skin"):
    return block("bare chest", "Chest", skin, [0, 1.41, 0], [0.4, 0.3, 0.24], bevel=0.05)


# boss look: (comment, palette, proportions, groups replaced, parts added). Each boss has a build and an outline of
# its own, readable as a shape against the sky: a cleaver and a hump, fists like boulders with a slab on the back, a
# belly and a swollen arm, a riot shield, bone blades and a spiked spine, a hive on the back, a helmet and a hammer
# that drags on the ground, a long skirt and a hood.
BOSS_LOOKS = {
    "Butcher": ("The butcher: hunched under huge shoulders, a small head in a leather hood, a stained apron to the "
                "knees and a cleaver as long as its forearm in the right fist.",
                {"skin": "#7f9a52", "skinDark": "#52682f", "shirt": "#5e3b2c", "shirtDark": "#3f271c",
                 "apron": "#c9c2a8", "stain": "#5f8a2c", "leather": "#3a2a20", "steel": "#aab3b8",
                 "wood": "#6b4a2b", "eyes": "#ff6a2a", "trousers": "#3b3530"},
                {"Chest": [1.55, 1.15, 1.35], "Spine": [1.45, 1.05, 1.45], "Hips": [1.25, 1.0, 1.2],
                 "Neck": [1.6, 1.0, 1.6], "Head": 0.9, "Jaw": 1.35, **arms(1.6, 1.45, 1.45),
                 "LeftUpperLeg": [1.3, 1.0, 1.3], "RightUpperLeg": [1.3, 1.0, 1.3]},
                {"hair": [block("hood", "Head", "leather", [0, 1.93, -0.01], [0.37, 0.13, 0.35], bevel=0.04),
                          block("hood back", "Head", "leather", [0, 1.8, -0.15], [0.37, 0.26, 0.06])],
                 "shirt": [bare_chest(),
                           ball("hump", "Chest", "skinDark", [0, 1.5, -0.12], 0.17),
                           ball("shoulder", "Chest", "skin", [-0.2, 1.52, -0.02], 0.13, mirror=True),
                           block("apron bib", "Chest", "apron", [0, 1.38, 0.125], [0.3, 0.26, 0.02]),
                           block("apron strap", "Chest", "leather", [-0.12, 1.46, 0.0], [0.04, 0.03, 0.27],
                                 mirror=True),
                           block("stain", "Chest", "stain", [0.05, 1.35, 0.137], [0.12, 0.1, 0.01],
                                 rotation=[0, 0, 25])],
                 "trousers": trousers("trousers", torn=False) + [
                     block("apron skirt", "Hips", "apron", [0, 0.83, 0.135], [0.4, 0.46, 0.02]),
                     block("apron splash", "Hips", "stain", [-0.08, 0.72, 0.147], [0.14, 0.12, 0.01],
                           rotation=[0, 0, -15])]},
                [block("cleaver handle", "RightHand", "wood", [0.84, 1.465, 0.04], [0.05, 0.05, 0.22]),
                 block("cleaver blade", "RightHand", "steel", [0.84, 1.39, 0.3], [0.022, 0.19, 0.3]),
                 block("cleaver edge", "RightHand", "skinDark", [0.84, 1.29, 0.3], [0.024, 0.016, 0.3]),
                 limb("meat hook", "Chest", "steel", [-0.2, 1.52, -0.1], [-0.24, 1.72, -0.16], 0.02, 4,
                      mirror=True)]),
    "Tank": ("The tank: a wall of grey-green muscle, a tiny head sunk between its shoulders, fists like boulders and "
             "a slab of kerb concrete chained to its back.",
             {"skin": "#6f8a5a", "skinDark": "#465a36", "shirt": "#4a4f55", "trousers": "#2f3338",
              "concrete": "#9a968c", "rebar": "#7a4a30", "chain": "#8a8f94", "eyes": "#ffcf30"},
             {"Chest": [1.75, 1.2, 1.5], "Spine": [1.35, 1.0, 1.3], "Hips": [1.2, 1.0, 1.15], "Neck": [2.0, 0.6, 2.0],
              "Head": 0.72, "Jaw": 1.4, **arms(1.75, 2.3, 2.2), **legs(1.35, 1.25)},
             {"hair": [block("brow ridge", "Head", "skinDark", [0, 1.89, 0.12], [0.36, 0.08, 0.12])],
              "shirt": [bare_chest(),
                        ball("trapezius", "Chest", "skin", [-0.13, 1.6, -0.03], 0.14, mirror=True),
                        block("vest rag", "Chest", "shirt", [0.05, 1.36, 0.115], [0.26, 0.2, 0.03],
                              rotation=[0, 0, 12]),
                        block("slab", "Chest", "concrete", [0, 1.5, -0.24], [0.4, 0.44, 0.12], bevel=0.02,
                              rotation=[8, 0, 6]),
                        limb("rebar", "Chest", "rebar", [-0.08, 1.62, -0.27], [-0.16, 1.98, -0.34], 0.016, 4),
                        limb("rebar bent", "Chest", "rebar", [0.1, 1.66, -0.27], [0.24, 1.9, -0.3], 0.016, 4),
                        limb("chain", "Chest", "chain", [-0.2, 1.6, -0.2], [0.2, 1.3, 0.13], 0.025, 4),
                        limb("chain back", "Chest", "chain", [0.2, 1.6, -0.2], [-0.2, 1.3, 0.13], 0.025, 4)],
              "trousers": trousers("trousers")},
             [block("knuckles", "LeftHand", "skinDark", [-0.9, 1.49, 0.01], [0.05, 0.06, 0.16], mirror=True)]),
    "Abomination": ("The abomination: bloated and blotched purple, a belly stitched shut, a right arm swollen to "
                    "twice the left and a second, smaller head growing out of its shoulder.",
                    {"skin": "#8a6a8e", "skinDark": "#5a3d60", "growth": "#b0506a", "stitch": "#2a1a2a",
                     "trousers": "#4a4036", "eyes": "#f0ff40"},
                    {"Chest": [1.4, 1.05, 1.4], "Spine": [1.5, 1.05, 1.5], "Hips": [1.5, 1.0, 1.4], "Head": 0.95,
                     "LeftUpperArm": [1.0, 0.9, 0.9], "LeftLowerArm": [1.0, 0.9, 0.9], "LeftHand": 1.1,
                     "RightUpperArm": [1.0, 2.1, 2.1], "RightLowerArm": [1.0, 2.3, 2.3], "RightHand": 2.0,
                     **legs(1.45, 1.35)},
                    {"hair": [block("scalp scar", "Head", "stitch", [0.03, 1.975, 0.0], [0.03, 0.02, 0.26])],
                     "shirt": [bare_chest(),
                               ball("belly", "Spine", "skin", [0, 1.12, 0.09], 0.23, rings=4, sides=8),
                               block("stitches", "Spine", "stitch", [0, 1.12, 0.31], [0.012, 0.24, 0.012]),
                               block("stitch", "Spine", "stitch", [0, 1.04, 0.305], [0.07, 0.012, 0.012],
                                     repeat={"count": 4, "step": [0, 0.05, 0.004]}),
                               ball("shoulder head", "Chest", "growth", [0.2, 1.7, -0.04], 0.11, rings=3, sides=6),
                               ball("shoulder head eye", "Chest", "eyes", [0.17, 1.72, 0.065], 0.022, rings=2,
                                    sides=4, shade=False),
                               ball("shoulder head eye", "Chest", "eyes", [0.235, 1.73, 0.06], 0.022, rings=2,
                                    sides=4, shade=False),
                               ball("blister", "Chest", "growth", [-0.12, 1.5, -0.13], 0.09),
                               ball("blister", "Spine", "growth", [0.14, 1.2, -0.1], 0.07)],
                     "trousers": trousers("trousers")},
                    [ball("growth", "RightUpperArm", "growth", [0.33, 1.52, -0.02], 0.085),
                     ball("growth", "RightLowerArm", "growth", [0.58, 1.42, 0.03], 0.075),
                     ball("growth", "RightLowerArm", "skinDark", [0.66, 1.5, -0.03], 0.06)]),
    "Warden": ("The warden: a prison guard grown huge in riot gear, a helmet with its visor down, a riot shield on "
               "the left arm and a baton in the right fist.",
               {"skin": "#8fa070", "shirt": "#28324a", "shirtDark": "#1a2132", "armour": "#2e3850",
                "helmet": "#15171c", "visor": "#6f9fb8", "shield": "#8aa4b4", "shieldRim": "#3a4450",
                "trousers": "#1e2436", "eyes": "#ff3030", "baton": "#111111"},
               {"Chest": [1.45, 1.1, 1.3], "Spine": [1.3, 1.0, 1.25], "Hips": [1.2, 1.0, 1.15], "Neck": [1.5, 1.0, 1.5],
                **arms(1.35, 1.35, 1.3), **legs(1.25)},
               {"hair": cap("helmet", top=1.95, height=0.16, radius=0.21) +
                        [block("visor", "Head", "visor", [0, 1.86, 0.19], [0.32, 0.12, 0.02], rotation=[-12, 0, 0]),
                         block("neck guard", "Head", "helmet", [0, 1.8, -0.18], [0.34, 0.14, 0.04])],
                "shirt": [block("chest", "Chest", "shirt", [0, 1.41, 0], [0.4, 0.3, 0.24], bevel=0.04),
                          block("tunic", "Spine", "shirtDark", [0, 1.18, 0], [0.35, 0.22, 0.23]),
                          block("vest", "Chest", "armour", [0, 1.4, 0.03], [0.43, 0.28, 0.26], bevel=0.03),
                          block("collar", "Chest", "armour", [0, 1.57, 0], [0.3, 0.06, 0.22]),
                          block("pauldron", "LeftUpperArm", "armour", [-0.27, 1.52, 0], [0.2, 0.08, 0.22],
                                bevel=0.02, rotation=[0, 0, -12], mirror=True),
                          limb("sleeve", "LeftUpperArm", "shirt", [-0.17, 1.47, 0], [-0.44, 1.465, 0],
                               [0.085, 0.072], mirror=True)],
                "trousers": trousers("trousers", torn=False) +
                            [block("knee pad", "LeftLowerLeg", "armour", [-0.1, 0.5, 0.08], [0.12, 0.12, 0.05],
                                   mirror=True)]},
               # The shield lies along the forearm, its face turned the way the palm faces.
               [block("riot shield", "LeftLowerArm", "shield", [-0.62, 1.6, 0.0], [0.78, 0.03, 0.46]),
                block("shield rim", "LeftLowerArm", "shieldRim", [-0.62, 1.585, 0.0], [0.82, 0.012, 0.5]),
                block("shield window", "LeftLowerArm", "visor", [-0.44, 1.618, 0.0], [0.2, 0.01, 0.3]),
                limb("baton", "RightHand", "baton", [0.84, 1.465, -0.06], [0.84, 1.465, 0.55], 0.028, 6)]),
    "Stalker": ("The stalker: lean and hunched, bald and long-skulled, bone spikes along its spine and a long bone "
                "blade out of each hand.",
                {"skin": "#b8c4a0", "skinDark": "#7d8a68", "rag": "#6a6458", "bone": "#e8e0c4",
                 "trousers": "#4a463e", "eyes": "#80f0ff"},
                {"Chest": [1.25, 1.05, 1.05], "Spine": [0.85, 1.0, 0.85], "Head": [0.9, 1.2, 1.15], "Jaw": 1.5,
                 **arms(0.85, 0.8, [1.5, 0.8, 1.0]), **legs(0.9, 0.85)},
                {"hair": [block("crest", "Head", "skinDark", [0, 1.99, -0.02], [0.04, 0.05, 0.3]),
                          block("temple", "Head", "skinDark", [-0.14, 1.9, 0.03], [0.03, 0.1, 0.18],
                                mirror=True)],
                 "shirt": [bare_chest(),
                           block("rag", "Chest", "rag", [-0.06, 1.34, 0.05], [0.34, 0.16, 0.26],
                                 rotation=[0, 0, -18]),
                           limb("spine spike", "Chest", "bone", [0, 1.5, -0.1], [0, 1.64, -0.34], [0.04, 0.004], 4,
                                repeat={"count": 3, "step": [0, -0.1, 0.01]}),
                           limb("shoulder spike", "Chest", "bone", [-0.14, 1.56, -0.08], [-0.22, 1.78, -0.22],
                                [0.03, 0.003], 4, mirror=True)],
                 "trousers": trousers("trousers")},
                [limb("blade", "LeftHand", "bone", [-0.86, 1.465, 0.03], [-1.38, 1.44, 0.06], [0.032, 0.003], 4,
                      mirror=True)]),
    "Hive": ("The hive: crusted yellow-brown, a wax comb grown over its skull and a swarming hive that humps up "
             "over its head from its back.",
             {"skin": "#a08a40", "skinDark": "#6a5a28", "wax": "#d8b048", "comb": "#b8902c", "hole": "#2a1c08",
              "shirt": "#5a4a30", "trousers": "#4a3c24", "eyes": "#ffb020"},
             {"Chest": [1.45, 1.1, 1.35], "Spine": [1.35, 1.0, 1.35], "Hips": [1.2, 1.0, 1.15], "Head": 0.95,
              **arms(1.35, 1.3, 1.3), **legs(1.25)},
             {"hair": [part("comb", "cylinder", "Head", "comb", [-0.06, 1.98, 0.0], radius=0.07, height=0.06, sides=6),
                       part("comb", "cylinder", "Head", "wax", [0.07, 1.985, -0.05], radius=0.07, height=0.08,
                            sides=6),
                       part("comb", "cylinder", "Head", "comb", [0.03, 1.97, 0.09], radius=0.06, height=0.05,
                            sides=6)],
              "shirt": [bare_chest(),
                        block("shirt rag", "Chest", "shirt", [0, 1.32, 0.02], [0.42, 0.12, 0.26]),
                        ball("hive", "Chest", "wax", [0, 1.62, -0.22], 0.22, rings=4, sides=7),
                        ball("hive top", "Chest", "comb", [0.05, 1.86, -0.2], 0.15, rings=3, sides=6),
                        ball("hive lobe", "Chest", "wax", [-0.16, 1.74, -0.2], 0.12, rings=3, sides=6),
                        ball("entrance", "Chest", "hole", [0.02, 1.6, -0.42], 0.045, rings=2, sides=5),
                        ball("entrance", "Chest", "hole", [0.1, 1.86, -0.33], 0.035, rings=2, sides=5),
                        ball("entrance", "Chest", "hole", [-0.2, 1.74, -0.3], 0.03, rings=2, sides=5),
                        ball("crust", "Chest", "comb", [0.2, 1.52, 0.0], 0.09, mirror=True)],
              "trousers": trousers("trousers")},
             [ball("crust", "LeftUpperArm", "comb", [-0.34, 1.51, 0.0], 0.06, mirror=True),
              ball("crust", "LeftLowerArm", "wax", [-0.6, 1.49, 0.02], 0.05, mirror=True)]),
    "Juggernaut": ("The juggernaut: the broadest of them, cased in welded plate, a bucket helmet with a slit for its "
                   "eyes and a sledgehammer it drags along the ground.",
                   {"skin": "#728a62", "skinDark": "#4a5e3e", "steel": "#7a8088", "plate": "#5a6068",
                    "rust": "#8a4a28", "wood": "#5a3a20", "slit": "#0a0a0a", "trousers": "#2a2824",
                    "eyes": "#ff8020"},
                   {"Chest": [1.8, 1.2, 1.55], "Spine": [1.5, 1.0, 1.4], "Hips": [1.4, 1.0, 1.3], "Neck": [1.8, 1.0, 1.8],
                    **arms(1.5, 1.55, 1.5), **legs(1.45, 1.4)},
                   {"hair": [part("helmet", "cylinder", "Head", "steel", [0, 1.83, 0.01], radius=[0.215, 0.2],
                                  height=0.36, sides=8),
                             block("eye slit", "Head", "slit", [0, 1.84, 0.205], [0.26, 0.035, 0.02]),
                             block("glow", "Head", "eyes", [-0.06, 1.84, 0.214], [0.05, 0.02, 0.01],
                                   unlit=True, shade=False, mirror=True),
                             block("crest", "Head", "rust", [0, 2.03, 0.0], [0.05, 0.05, 0.36])],
                    "shirt": [block("breastplate", "Chest", "plate", [0, 1.41, 0.01], [0.42, 0.32, 0.27], bevel=0.04),
                              block("rivets", "Chest", "rust", [-0.15, 1.52, 0.145], [0.02, 0.02, 0.01],
                                    repeat={"count": 4, "step": [0.1, 0, 0]}),
                              block("shoulder plate", "LeftUpperArm", "steel", [-0.27, 1.55, 0], [0.26, 0.1, 0.3],
                                    bevel=0.02, rotation=[0, 0, -16], mirror=True),
                              block("shoulder plate lower", "LeftUpperArm", "plate", [-0.3, 1.49, 0],
                                    [0.22, 0.06, 0.27], rotation=[0, 0, -22], mirror=True),
                              block("belt", "Spine", "rust", [0, 1.1, 0], [0.36, 0.06, 0.24])],
                    "trousers": trousers("trousers", torn=False) +
                                [block("greave", "LeftLowerLeg", "plate", [-0.1, 0.36, 0.06], [0.14, 0.3, 0.06],
                                       mirror=True)]},
                   [limb("hammer handle", "RightHand", "wood", [0.8, 1.465, 0.02], [1.52, 1.465, 0.02], 0.03, 6),
                    block("hammer head", "RightHand", "steel", [1.56, 1.465, 0.02], [0.16, 0.22, 0.36], bevel=0.02),
                    block("hammer band", "RightHand", "rust", [1.56, 1.465, 0.02], [0.17, 0.23, 0.06])]),
    "Mother": ("The mother: tall and swollen under a long dark hood and a skirt to the ground, pale egg sacs "
               "clinging to her back and long hands that end in hooks.",
               {"skin": "#9aa878", "skinDark": "#6a7850", "hood": "#3a2028", "dress": "#7a4a58",
                "dressDark": "#5a3040", "egg": "#e0d8b0", "eggDark": "#b8a878", "trousers": "#5a3040",
                "eyes": "#ff60c0"},
               {"Chest": [1.3, 1.1, 1.3], "Spine": [1.5, 1.15, 1.6], "Hips": [1.3, 1.0, 1.3], "Neck": [1.2, 1.3, 1.2],
                "Head": 1.05, **arms(1.1, 1.1, [1.6, 1.0, 1.2]), **legs(1.0)},
               {"hair": [block("hood", "Head", "hood", [0, 1.9, -0.02], [0.39, 0.18, 0.38], bevel=0.04),
                         block("hood drape", "Head", "hood", [0, 1.72, -0.19], [0.4, 0.42, 0.06]),
                         block("hood side", "Head", "hood", [-0.19, 1.78, 0.0], [0.035, 0.3, 0.32], mirror=True)],
                "shirt": [block("chest", "Chest", "dress", [0, 1.41, 0], [0.4, 0.3, 0.24], bevel=0.04),
                          ball("swollen belly", "Spine", "skin", [0, 1.14, 0.08], 0.19, rings=4, sides=8),
                          limb("sleeve", "LeftUpperArm", "dress", [-0.17, 1.47, 0], [-0.42, 1.465, 0],
                               [0.09, 0.1], mirror=True),
                          ball("egg sac", "Chest", "egg", [0.08, 1.44, -0.2], 0.11, rings=3, sides=6),
                          ball("egg sac", "Chest", "eggDark", [-0.11, 1.52, -0.18], 0.09, rings=3, sides=6),
                          ball("egg sac", "Spine", "egg", [-0.02, 1.2, -0.2], 0.1, rings=3, sides=6)],
                "trousers": [part("skirt", "cylinder", "Hips", "dress", [0, 0.6, 0], radius=[0.4, 0.2], height=0.84,
                                  sides=8),
                             part("skirt hem", "cylinder", "Hips", "dressDark", [0, 0.2, 0], radius=[0.42, 0.4],
                                  height=0.06, sides=8)]},
               [limb("hook", "LeftHand", "skinDark", [-0.9, 1.465, 0.02], [-1.08, 1.38, 0.08], [0.03, 0.006], 4,
                     mirror=True)]),
}


# The big twins of the last sub-level: each is its boss grown larger, and each wears something of its own that
# changes the boss's outline beyond its size. twin: (comment, palette, parts added to the boss's own).
def horn(name, bone, color, start, end, radius, **extra):
    """A tapering spike or horn, four-sided: a shape that reads against the sky at any range."""
    return limb(name, bone, color, start, end, [radius, 0.004], 4, **extra)


BIG_TWINS = {
    "Butcher": ("The big butcher: a second cleaver in its left fist and three bone spurs through its hump.",
                {"spur": "#d8cfae"},
                [block("left cleaver handle", "LeftHand", "wood", [-0.84, 1.465, 0.04], [0.05, 0.05, 0.22]),
                 block("left cleaver blade", "LeftHand", "steel", [-0.84, 1.39, 0.3], [0.022, 0.19, 0.3]),
                 horn("hump spur", "Chest", "spur", [0, 1.56, -0.2], [0, 1.86, -0.26], 0.045),
                 horn("hump spur", "Chest", "spur", [-0.12, 1.52, -0.18], [-0.3, 1.76, -0.24], 0.04, mirror=True)]),
    "Tank": ("The big tank: a steel girder chained across its shoulders, jutting out past both fists' reach.",
             {"girder": "#8a4a30", "girderDark": "#5a2e1c"},
             [block("girder", "Chest", "girder", [0, 1.66, -0.2], [1.7, 0.14, 0.12]),
              block("girder flange", "Chest", "girderDark", [0, 1.74, -0.2], [1.7, 0.03, 0.2])]),
    "Abomination": ("The big abomination: two tentacles grown out of its back, curling up over its shoulders.",
                    {},
                    [limb("tentacle", "Chest", "growth", [-0.1, 1.5, -0.15], [-0.32, 1.9, -0.3], [0.08, 0.05], 5,
                          mirror=True),
                     limb("tentacle tip", "Chest", "skinDark", [-0.32, 1.9, -0.3], [-0.52, 2.12, -0.18],
                          [0.05, 0.012], 4, mirror=True)]),
    "Warden": ("The big warden: a spiked crest along its helmet and spikes on its shoulder plates, a boss spike on "
               "its shield.",
               {"spike": "#b8c0c8"},
               [horn("crest spike", "Head", "spike", [0, 2.0, 0.1], [0, 2.2, 0.02], 0.04, piece="Head",
                     repeat={"count": 3, "step": [0, -0.01, -0.1]}),
                horn("shoulder spike", "LeftUpperArm", "spike", [-0.3, 1.55, 0], [-0.42, 1.85, 0], 0.05,
                     mirror=True),
                horn("shield spike", "LeftLowerArm", "spike", [-0.62, 1.58, 0.0], [-0.62, 1.3, 0.0], 0.06)]),
    "Stalker": ("The big stalker: two long bone scythes grown out of its shoulder blades, arching over its head.",
                {},
                [horn("scythe", "Chest", "bone", [-0.1, 1.55, -0.12], [-0.3, 2.0, -0.5], 0.1, mirror=True),
                 horn("scythe tip", "Chest", "bone", [-0.3, 2.0, -0.5], [-0.46, 2.16, -0.2], 0.05, mirror=True)]),
    "Hive": ("The big hive: two wax horns rising from the hive on its back and combs grown over both shoulders.",
             {},
             [horn("wax horn", "Chest", "wax", [-0.1, 1.8, -0.22], [-0.36, 2.11, -0.3], 0.07, mirror=True),
              part("shoulder comb", "cylinder", "LeftUpperArm", "comb", [-0.26, 1.6, 0.0], radius=0.11, height=0.1,
                   sides=6, mirror=True)]),
    "Juggernaut": ("The big juggernaut: bull horns welded to its bucket helmet and a spiked plate on its left "
                   "forearm.",
                   {"horn": "#d8cfae"},
                   [horn("helmet horn", "Head", "horn", [-0.19, 1.92, 0.02], [-0.42, 2.16, 0.1], 0.06, piece="Head",
                         mirror=True),
                    block("forearm plate", "LeftLowerArm", "plate", [-0.6, 1.465, 0.0], [0.3, 0.2, 0.26]),
                    horn("plate spike", "LeftLowerArm", "steel", [-0.6, 1.58, 0.0], [-0.6, 1.82, 0.0], 0.05)]),
    "Mother": ("The big mother: a fan of bone spines round her hood, like a collar raised behind her head.",
               {"spine": "#e0d8b0"},
               [horn("collar spine", "Chest", "spine", [-0.12, 1.62, -0.16], [-0.48, 2.05, -0.3], 0.04,
                     mirror=True),
                horn("collar spine", "Chest", "spine", [-0.05, 1.64, -0.18], [-0.22, 2.12, -0.34], 0.04,
                     mirror=True)]),
}


def big_twin_model(look):
    comment, palette, parts = BIG_TWINS[look]
    out = {"comment": comment + " Generated by scripts/make_zombie_looks.py.", "inherit": "Models/Zombies/Boss_" + look}
    if palette:
        out["palette"] = palette
    out["parts"] = parts
    return out


def boss_model(look):
    comment, palette, proportions, groups, parts = BOSS_LOOKS[look]
    return {"comment": comment + " Generated by scripts/make_zombie_looks.py.",
            "inherit": "Models/Zombies/ZombieBase", "palette": palette, "proportions": proportions,
            "groups": groups, "parts": parts}


def write_model(name, model):
    text = json.dumps(model, indent=1)
    text = re.sub(r"\[\s*([-0-9.e]+),\s*([-0-9.e]+),\s*([-0-9.e]+)\s*\]", r"[\1, \2, \3]", text)
    text = re.sub(r"\[\s*([-0-9.e]+),\s*([-0-9.e]+)\s*\]", r"[\1, \2]", text)
    (OUT / f"{name}.json").write_text(text + "\n")


def main():
    for look, (comment, palette, proportions, shirt_parts, head_parts) in LOOKS.items():
        model = {"comment": comment + " Generated by scripts/make_zombie_looks.py.",
                 "inherit": "Models/Zombies/ZombieBase", "palette": palette}
        if proportions:
            model["proportions"] = proportions
        groups = {"shirt": shirt_parts}
        if head_parts:
            groups["hair"] = head_parts
        model["groups"] = groups
        write_model(look, model)
    for look in BOSS_LOOKS:
        write_model("Boss_" + look, boss_model(look))
        write_model("Boss_" + look + "_Big", big_twin_model(look))
    print(f"{len(LOOKS)} looks, {len(BOSS_LOOKS)} boss looks and their big twins in {OUT}")


if __name__ == "__main__":
    main()
