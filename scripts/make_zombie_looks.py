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


# look: (comment, palette, proportions, shirt parts, head parts)
LOOKS = {
    "Crawler": ("Bald and thin, its trousers in rags at the thigh: it drags itself along.",
                {"skin": "#9bb866", "skinDark": "#647d3b", "shirt": "#7d7466", "trousers": "#4d4a3f", "eyes": "#fff36b"},
                {"Spine": [0.85, 1, 0.85], "Head": 1.15, "Jaw": 1.2},
                shirt("shirt", "trousers"), []),
    "ShieldBearer": ("Riot police gone bad: a padded vest, a helmet with its visor cracked up.",
                     {"shirt": "#2c3440", "shirtDark": "#1b2028", "trousers": "#232a33", "helmet": "#1f2630",
                      "visor": "#8fb7c9", "eyes": "#ff5a36"},
                     {"Chest": [1.12, 1, 1.1]},
                     shirt("shirt", "shirtDark", hem=False) +
                     [part("vest", "box", "Chest", "shirtDark", [0, 1.4, 0.12], size=[0.38, 0.27, 0.06])],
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

# boss look: (comment, palette, proportions, groups replaced, parts added)
BOSS_LOOKS = {
    "Butcher": ("The butcher: hunched under huge shoulders, a small head in a leather hood, a stained apron to the "
                "knees and a cleaver as long as its forearm in the right fist.",
                {"skin": "#7f9a52", "skinDark": "#52682f", "shirt": "#5e3b2c", "shirtDark": "#3f271c",
                 "apron": "#c9c2a8", "stain": "#5f8a2c", "leather": "#3a2a20", "steel": "#aab3b8",
                 "wood": "#6b4a2b", "eyes": "#ff6a2a", "trousers": "#3b3530"},
                {"Chest": [1.55, 1.15, 1.35], "Spine": [1.45, 1.05, 1.45], "Hips": [1.25, 1.0, 1.2],
                 "Neck": [1.6, 1.0, 1.6], "Head": 0.9, "Jaw": 1.35, "LeftHand": 1.45, "RightHand": 1.45,
                 "LeftUpperArm": [1.0, 1.6, 1.6], "RightUpperArm": [1.0, 1.6, 1.6], "LeftLowerArm": [1.0, 1.45, 1.45],
                 "RightLowerArm": [1.0, 1.45, 1.45], "LeftUpperLeg": [1.3, 1.0, 1.3], "RightUpperLeg": [1.3, 1.0, 1.3]},
                {"hair": [part("hood", "box", "Head", "leather", [0, 1.93, -0.01], size=[0.37, 0.13, 0.35], bevel=0.04),
                          part("hood back", "box", "Head", "leather", [0, 1.8, -0.15], size=[0.37, 0.26, 0.06])],
                 "shirt": [part("bare chest", "box", "Chest", "skin", [0, 1.41, 0], size=[0.4, 0.3, 0.24], bevel=0.05),
                           part("hump", "sphere", "Chest", "skinDark", [0, 1.5, -0.12], radius=0.17, rings=3,
                                sides=6),
                           part("shoulder", "sphere", "Chest", "skin", [-0.2, 1.52, -0.02], radius=0.13, rings=3,
                                sides=6, mirror=True),
                           part("apron bib", "box", "Chest", "apron", [0, 1.38, 0.125], size=[0.3, 0.26, 0.02]),
                           part("apron strap", "box", "Chest", "leather", [-0.12, 1.46, 0.0], size=[0.04, 0.03, 0.27],
                                mirror=True),
                           part("stain", "box", "Chest", "stain", [0.05, 1.35, 0.137], size=[0.12, 0.1, 0.01],
                                rotation=[0, 0, 25])],
                 "trousers": [part("seat", "box", "Hips", "trousers", [0, 0.99, 0], size=[0.36, 0.18, 0.24]),
                              part("apron skirt", "box", "Hips", "apron", [0, 0.83, 0.135], size=[0.4, 0.46, 0.02]),
                              part("apron splash", "box", "Hips", "stain", [-0.08, 0.72, 0.147], size=[0.14, 0.12, 0.01],
                                   rotation=[0, 0, -15]),
                              part("thigh", "limb", "LeftUpperLeg", "trousers", [0, 0, 0], mirror=True),
                              part("shin", "limb", "LeftLowerLeg", "trousers", [0, 0, 0], mirror=True)]},
                [part("cleaver handle", "box", "RightHand", "wood", [0.84, 1.465, 0.04], size=[0.05, 0.05, 0.22]),
                 part("cleaver blade", "box", "RightHand", "steel", [0.84, 1.39, 0.3], size=[0.022, 0.19, 0.3]),
                 part("cleaver edge", "box", "RightHand", "skinDark", [0.84, 1.29, 0.3], size=[0.024, 0.016, 0.3]),
                 part("meat hook", "limb", "Chest", "steel", [0, 0, 0], mirror=True)]),
}


def boss_model(look):
    comment, palette, proportions, groups, parts = BOSS_LOOKS[look]
    # Limbs carry their own ends rather than a position.
    for group in groups.values():
        for p in group:
            if p["name"] == "thigh":
                p.update({"from": [-0.1, 0.94, 0], "to": [-0.1, 0.54, 0], "radius": [0.12, 0.095], "sides": 5})
                del p["position"]
            if p["name"] == "shin":
                p.update({"from": [-0.1, 0.54, 0], "to": [-0.1, 0.16, 0], "radius": [0.09, 0.075], "sides": 5})
                del p["position"]
    for p in parts:
        if p["name"] == "meat hook":
            p.update({"from": [-0.2, 1.52, -0.1], "to": [-0.24, 1.72, -0.16], "radius": 0.02, "sides": 4})
            del p["position"]
    return {"comment": comment + " Generated by scripts/make_zombie_looks.py.",
            "inherit": "Models/Zombies/ZombieBase", "palette": palette, "proportions": proportions,
            "groups": groups, "parts": parts}


# The other bosses are the butcher's frame in their own colours and build: each a model that inherits the butcher.
BOSS_VARIANTS = {
    "Tank": ("The tank: a wall of grey-green muscle in a torn vest, barely a neck.",
             {"skin": "#6f8a5a", "skinDark": "#465a36", "apron": "#4a4f55", "stain": "#2f3a22", "leather": "#24282c"},
             {"Chest": [1.75, 1.2, 1.5], "Neck": [1.9, 0.8, 1.9], "Head": 0.8}),
    "Abomination": ("The abomination: bloated and blotched purple, its apron long split by its belly.",
                    {"skin": "#8a6a8e", "skinDark": "#5a3d60", "apron": "#a89a80", "stain": "#7a2a4a",
                     "eyes": "#f0ff40"},
                    {"Spine": [1.8, 1.05, 1.8], "Hips": [1.5, 1.0, 1.4]}),
    "Warden": ("The warden: a prison guard grown huge, dark blue shirt and a black hood.",
               {"skin": "#8fa070", "shirt": "#28324a", "shirtDark": "#1a2132", "apron": "#2e3850",
                "leather": "#15171c", "eyes": "#ff3030"}, {}),
    "Stalker": ("The stalker: long-limbed and lean, pale skin and a rag of a hood.",
                {"skin": "#b8c4a0", "skinDark": "#7d8a68", "apron": "#6a6458", "leather": "#3a3630",
                 "eyes": "#80f0ff"},
                {"LeftUpperArm": [1.0, 1.8, 1.3], "RightUpperArm": [1.0, 1.8, 1.3], "LeftUpperLeg": [1.1, 1.2, 1.1],
                 "RightUpperLeg": [1.1, 1.2, 1.1], "Chest": [1.3, 1.1, 1.1]}),
    "Hive": ("The hive: crusted yellow-brown, its apron a mat of wax and grime.",
             {"skin": "#a08a40", "skinDark": "#6a5a28", "apron": "#c8a850", "stain": "#5a4018", "eyes": "#ffb020"}, {}),
    "Juggernaut": ("The juggernaut: the broadest of them, in a steel-grey smock and a heavy leather hood.",
                   {"skin": "#728a62", "apron": "#7a8088", "stain": "#3a4048", "leather": "#2a2018",
                    "eyes": "#ff8020"},
                   {"Chest": [1.8, 1.2, 1.55], "Hips": [1.4, 1.0, 1.3], "LeftUpperLeg": [1.45, 1.0, 1.45],
                    "RightUpperLeg": [1.45, 1.0, 1.45]}),
    "Mother": ("The mother: tall and swollen, in a faded rose apron, a long dark hood.",
               {"skin": "#9aa878", "apron": "#c89098", "stain": "#6a3040", "leather": "#3a2028", "eyes": "#ff60c0"},
               {"Spine": [1.5, 1.15, 1.5], "Neck": [1.4, 1.2, 1.4]}),
}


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
    for look, (comment, palette, proportions) in BOSS_VARIANTS.items():
        model = {"comment": comment + " Generated by scripts/make_zombie_looks.py.",
                 "inherit": "Models/Zombies/Boss_Butcher", "palette": palette}
        if proportions:
            model["proportions"] = proportions
        write_model("Boss_" + look, model)
    print(f"{len(LOOKS)} looks and {len(BOSS_LOOKS)} boss looks in {OUT}")


if __name__ == "__main__":
    main()
