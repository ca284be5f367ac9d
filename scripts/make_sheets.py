#!/usr/bin/env python3
"""Draws the sheets of the enemies and the weapons, and the first-person pictures, into docs/pictures.

Each enemy (every actor a wave, a carrier or a boss fight brings, and the helicopter) and each weapon a player can
hold (the ownable ones, the super-fire minigun, the grenade and the two temporary weapons of the drops) is drawn by
`duskline-dev sheet` as `view` draws it, on a grid with its name under it in the game's own typeface. The seven
kinds of first-person view stand at rest in first-person-weapons.png, and the rifle's empty reload, drawn by `view
--clip`, is first-person-rifle-reload.png.
Run after a release build: scripts/make_sheets.py [--tool build/release/duskline-dev].
"""

import argparse
import json
import os
import subprocess
import tempfile

import dev_tool

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DATAS = os.path.join(ROOT, "assets", "Datas")
PICTURES = os.path.join(ROOT, "docs", "pictures")
CELL = (300, 400)  # Pixels of one picture on the sheet: the portrait the view draws without side bars.
ASSETS = os.path.join(ROOT, "assets")
# Bodies on the humanoid rig stand in their idle pose, not the rig's rest pose; a crawler idles on the ground.
IDLE = "Animations/Characters/ZombieIdle"
IDLE_BY_PREFAB = {"Zombie_Crawler": "Animations/Characters/ZombieCrawlIdle"}
# Seen from its nose, as the bodies are, the gunship is foreshortened to its cabin with the rotor edge on.
YAW_BY_PREFAB = {"Helicopter": 150}

# Temporary weapons come from the drops' buffs of this kind.
TEMP_WEAPON_BUFF = 88
SUPER_FIRE_WEAPON = 1053
GRENADE_WEAPON = 1091
# One first-person view of each kind: handgun, rifle, pump shotgun, sniper rifle, rocket launcher, rail gun and
# grenade launcher, named by the weapon that first has it.
FIRST_PERSON = ("Pistol", "Ranger", "Breaker", "Stork", "Mule", "Magnet", "Hailstorm")
FIRST_PERSON_CELL = (192, 340)
RELOAD_CLIP = "Animations/Weapons/Ranger/ReloadOutOfAmmo"
RELOAD_FRAME = (180, 320)


def load(name):
    with open(os.path.join(DATAS, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def humanoid(path):
    """True when the template inherits, at some remove, the shared character of the humanoid rig."""
    while path:
        if path == "Avatars/Character":
            return True
        with open(os.path.join(ASSETS, path + ".json"), encoding="utf-8") as f:
            path = json.load(f).get("inherits")
    return False


def enemies():
    """(template, caption, clip, yaw) of every enemy, in the table's order: the zombies, the carried ones, the bosses."""
    out = []
    for row in load("Actors").values():
        graphs = (row.get("AIConfig") or {}).get("BTNames", [])
        if any(g.startswith(("Zombie/", "Boss/", "Air/")) for g in graphs):
            path = "Avatars/" + row["Prefab"]
            clip = IDLE_BY_PREFAB.get(row["Prefab"], IDLE) if humanoid(path) else None
            out.append((path, row["Name"] + (" (boss)" if row.get("IsBoss") else ""), clip,
                        YAW_BY_PREFAB.get(row["Prefab"])))
    return out


def weapons():
    """(template, caption, clip, yaw) of every weapon a player can hold."""
    rows = load("Weapons")
    temporary = {b["AffectValue"] for b in load("BuffData") if b.get("AffectType") == TEMP_WEAPON_BUFF}
    out = []
    for w in rows:
        held = w.get("UnlockType") or w["ID"] in temporary or w["ID"] in (SUPER_FIRE_WEAPON, GRENADE_WEAPON)
        if held and w.get("PrefabName"):
            out.append(("Weapons/" + w["PrefabName"], w["Name"], None, None))
    return out


def first_person():
    """(template, caption, clip, yaw) of each kind of first-person view in its idle clip (drawn without one, a view
    stands at the first frame of its draw, the gun still below the screen), captioned with its weapon's name."""
    names = {}
    for w in load("Weapons"):
        names.setdefault(w.get("PrefabName"), w["Name"])
    return [("Weapons/FirstPerson/" + kind, names.get(kind, kind), "Animations/Weapons/%s/Idle" % kind, None)
            for kind in FIRST_PERSON]


def draw(tool, things, out, columns, cell=CELL):
    items = [dict({"path": path, "caption": caption}, **({"clip": clip} if clip else {}),
                  **({"yaw": yaw} if yaw is not None else {}))
             for path, caption, clip, yaw in things]
    with tempfile.TemporaryDirectory() as folder:
        listing = os.path.join(folder, "sheet.json")
        with open(listing, "w", encoding="utf-8") as f:
            json.dump(items, f, ensure_ascii=False)
        subprocess.run([tool, "sheet", listing, out, "--cell", "%dx%d" % cell, "--columns", str(columns)],
                       check=True)


def main():
    args = dev_tool.parse_args(argparse.ArgumentParser(description=__doc__.splitlines()[0]))
    os.makedirs(PICTURES, exist_ok=True)
    draw(args.tool, enemies(), os.path.join(PICTURES, "enemies.png"), 6)
    draw(args.tool, weapons(), os.path.join(PICTURES, "weapons.png"), 6)
    draw(args.tool, first_person(), os.path.join(PICTURES, "first-person-weapons.png"), len(FIRST_PERSON),
         FIRST_PERSON_CELL)
    subprocess.run([args.tool, "view", "Weapons/FirstPerson/Ranger", "--clip", RELOAD_CLIP, "--frames", "8", "--size",
                    "%dx%d" % RELOAD_FRAME, os.path.join(PICTURES, "first-person-rifle-reload.png")], check=True)


if __name__ == "__main__":
    main()
