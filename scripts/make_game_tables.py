#!/usr/bin/env python3
"""Writes the game tables assets/Datas/*.json.

The tables agree with each other and with the compiled-in constants: every weapon, actor, buff and survivor id that
a constant names is here. Level values are written before the grade scaling that the game applies at load
(x1.2 a grade; a Special weapon x0.6 attack and x0.85 price); prices are those of the step to the next level.
"""

import json
import math
import os

import make_desert_base
import make_harbour
import make_laboratory
import make_main_street
import make_rooftops

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Datas")

# ---- Maps: name, English, simplified, traditional, waves, scene, modes --------------------------------------------
MAPS = [
    ("MainStreet", "Main Street", "主街", "主街", 5, {}),
    ("Harbour", "Harbour", "港口", "港口", 8, {}),
    ("Rooftops", "Rooftops", "屋顶", "屋頂", 4, {"SniperMode": True}),
    ("Highway", "Highway", "公路", "公路", 4, {"CarrierMode": True, "ChangeAreaWaveCount": 0}),
    ("DesertBase", "Desert Base", "沙漠基地", "沙漠基地", 8, {}),
    ("Laboratory", "Laboratory", "实验室", "實驗室", 8, {}),
]


def maps():
    rows, unlock = [], 0
    for i, (scene, en, cn, ct, waves, modes) in enumerate(MAPS):
        row = {
            "Id": i + 1, "MapIconPath": f"UIAssets/MapIcons/{scene}", "ShowName": en, "CNShowName": cn,
            "CTShowName": ct, "ChangeAreaWaveCount": 1 if waves <= 5 else 2, "UnitsId": i + 1, "SceneName": scene,
            "SceneAnchorPath": f"Maps/{scene}/Anchors", "SceneDefaultAngle": 0, "UnitInfos": [],
            "AssignSlotWeaponDic": {}, "SceneCameraPath": "", "WaveCount": waves, "UnlockLevel": unlock,
            "Infinity": False, "CullDistance": 120,
        }
        row.update(modes)
        if modes.get("SniperMode"):
            # The sniper rifle alone, whatever the player owns, for zombies 50 to 90 m away, at the level the player
            # has raised it to: its first level is weak against the roofs' zombies, so a player who has bought and
            # raised it holds them and one who never upgrades is stopped here.
            row["AssignSlotWeaponDic"] = {"0": 1024}
        rows.append(row)
        unlock += waves
    # The endless map borrows the scene of a map of 8 waves when the menu first shows it.
    endless = dict(rows[1])
    endless.update({"Id": 7, "MapIconPath": "UIAssets/MapIcons/Endless", "ShowName": "Endless", "CNShowName": "无尽",
                    "CTShowName": "無盡", "UnitsId": 2, "UnlockLevel": unlock, "Infinity": True})
    rows.append(endless)
    return rows


def area_units():
    units = {}
    for i, (scene, *_rest) in enumerate(MAPS):
        if scene == "MainStreet":
            # Each zone's blocks close the street beside its cover until the zone is cleared.
            units[str(i + 1)] = {str(z): make_main_street.area_units(z) for z in range(len(make_main_street.ZONES))}
            continue
        if scene == "Harbour":
            # As on Main Street: blocks beside each cover until its zone is cleared.
            units[str(i + 1)] = {str(z): make_harbour.area_units(z) for z in range(len(make_harbour.ANCHOR_ZONES))}
            continue
        if scene == "Rooftops":
            # Each zone's blocks close the roof beside its parapet until the zone is cleared.
            units[str(i + 1)] = {str(z): make_rooftops.area_units(z) for z in range(len(make_rooftops.ZONES))}
            continue
        if scene == "Highway":
            # The truck is the only cover and nothing closes the road behind it.
            units[str(i + 1)] = {}
            continue
        if scene == "DesertBase":
            # Each zone's blocks close the road beside its cover until the zone is cleared.
            units[str(i + 1)] = {str(z): make_desert_base.area_units(z) for z in range(make_desert_base.SUB_LEVELS)}
            continue
        if scene == "Laboratory":
            # Each zone's blocks close the hall beside its cover until the zone is cleared.
            units[str(i + 1)] = {str(z): make_laboratory.area_units(z) for z in range(make_laboratory.SUB_LEVELS)}
            continue
        raise ValueError("no area units for the scene " + scene)
    return units


# ---- Actors -------------------------------------------------------------------------------------------------------
ZOMBIE_LOOKS = ["Walker", "Runner", "Crawler", "Thrower", "Gunner", "ShieldBearer", "Screamer", "Brute", "Nurse",
                "Worker", "Cop", "Firefighter", "Soldier", "Chef", "Docker", "Biker", "Clerk", "Jogger", "Ghost",
                "Rotter"]
BOSS_LOOKS = ["Butcher", "Tank", "Abomination", "Warden", "Stalker", "Hive", "Juggernaut", "Mother"]
BOSS_GRAPHS = {"Butcher": "Boss/Fight", "Tank": "Boss/Tank", "Abomination": "Boss/Spit", "Warden": "Boss/Warden",
               "Stalker": "Boss/Stalk", "Hive": "Boss/Hive", "Juggernaut": "Boss/Juggernaut", "Mother": "Boss/Mother"}
SURVIVORS = [  # id, actor, name (cn, en, tn), number per level, max level, buff, prob
    (111, 601, ("小护士", "Nurse", "小護士"), 1, 5, 10025, 1.0),
    (112, 602, ("机修工", "Mechanic", "機修工"), 2, 4, -1, 1.0),
    (113, 603, ("狙击手", "Marksman", "狙擊手"), 2, 4, 10053, 0.8),
    (114, 604, ("厨师", "Cook", "廚師"), 2, 4, 10035, 0.8),
    (115, 605, ("消防员", "Firefighter", "消防員"), 3, 3, 10080, 0.6),
    (116, 606, ("科学家", "Scientist", "科學家"), 3, 3, -1, 0.5),
]


# A zombie's health and hit before their growth with the player level. The health is low beside its growth, so a
# zombie on the third map takes three times the shots of one on the first.
ZOMBIE_HP = 10
ZOMBIE_ATTACK = 20
BOSS_HP = 300


def actor(id_, name, prefab, hp, attack, speed, **extra):
    row = {"Id": id_, "Name": name, "Prefab": prefab, "HP": hp, "Attack": attack, "Speed": speed}
    row.update(extra)
    return row


def actors():
    # The player's body is never drawn and its animator hears only "MovementSpeed", so its walk blend stays on the
    # idle clip and gives no root motion: the body moves at this speed alone (m/s).
    rows = [actor(101, "Player", "Player", 1000, 0, 0, WeaponId=1001, SpeedWithoutAnim=3.0,
                  AIConfig={"BTNames": [], "FSMNames": []})]
    zombie_ai = {"BTNames": ["Zombie/Chase"], "FSMNames": []}
    for i, look in enumerate(ZOMBIE_LOOKS):
        extra = {"AIConfig": zombie_ai}
        if look == "Gunner":
            extra.update(WeaponId=2001, AIConfig={"BTNames": ["Zombie/CoverShooter"], "FSMNames": []})
        elif look == "Thrower":
            extra.update(AIConfig={"BTNames": ["Zombie/Thrower"], "FSMNames": []})
        elif look == "Ghost":
            extra.update(AIConfig={"BTNames": ["Zombie/Ghost"], "FSMNames": []})
        elif look == "ShieldBearer":
            extra.update(AIConfig={"BTNames": ["Zombie/Shield"], "FSMNames": []})
        rows.append(actor(201 + i, look, f"Zombie_{look}", ZOMBIE_HP + 5 * (i % 5), ZOMBIE_ATTACK,
                          1.2 + 0.1 * (i % 4), **extra))
    rows.append(actor(221, "Balloon", "Zombie_Balloon", ZOMBIE_HP, 6, 1.0, FlightHeight=6, SpawnIgnoreNav=True,
                      AIConfig={"BTNames": ["Zombie/Float"], "FSMNames": []}))
    rows.append(actor(222, "Bomber", "Zombie_Bomber", ZOMBIE_HP + 10, 40, 1.6, AIConfig={"BTNames": ["Zombie/Bomb"],
                                                                              "FSMNames": []}))
    rows.append(actor(223, "Propeller", "Zombie_Propeller", ZOMBIE_HP + 5, 6, 1.4, FlightHeight=4, SpawnIgnoreNav=True,
                      AIConfig={"BTNames": ["Zombie/Float"], "FSMNames": []}))
    for i, look in enumerate(BOSS_LOOKS):
        # Each boss fights its own way, so the look drawn at spawn among the bosses that fight alike is its own.
        rows.append(actor(301 + i, look, f"Boss_{look}", BOSS_HP + 150 * i, 30, 0.9, IsBoss=True, ForceScale=0.3,
                          AIConfig={"BTNames": [BOSS_GRAPHS[look]], "FSMNames": []}))
    rows.append(actor(401, "Helicopter", "Helicopter", 3000, 25, 3.0, IsHelicopter=True, IsBoss=True, Type=2,
                      FlightHeight=12, SpawnIgnoreNav=True, WeaponId=2003,
                      AIConfig={"BTNames": ["Air/Helicopter"], "FSMNames": []}))
    rows.append(actor(501, "Drone", "Drone", 200, 10, 4.0, Type=1, FlightHeight=2.5, WeaponId=2002,
                      CantBeTarget=True, UsePlayerAttack=True, AIConfig={"BTNames": ["Friend/Drone"],
                                                                         "FSMNames": []}))
    for sid, actor_id, (cn, en, _tn), *_rest in SURVIVORS:
        rows.append(actor(actor_id, en, f"Survivor_{en}", 500, 12, 1.0, WeaponId=2004, UsePlayerTalentHp=True,
                          SurvivalSoundPath=f"Audio/Survivor/{en}",
                          AIConfig={"BTNames": [], "FSMNames": ["Friend/Survivor"]}))
    # The Laboratory's shielded boss, brought in by a door of its freight bay: its own graph keeps its own look.
    rows.append(actor(make_laboratory.SHIELDED_BOSS, "Sentinel", "Boss_Sentinel", 2000, 12, 0.6, IsBoss=True,
                      ForceScale=0.3, AIConfig={"BTNames": ["Boss/Shielded"], "FSMNames": []}))
    return {str(r["Id"]): r for r in rows}


# ---- Waves --------------------------------------------------------------------------------------------------------
# Every zone of every map offers the enemy points "1" to "6"; a wave names only those, and only actors with a template.
PLACES = [1, 2, 3, 4, 5, 6]
WALKER, RUNNER, CRAWLER, THROWER, GUNNER, BRUTE, NURSE, WORKER, COP = 201, 202, 203, 204, 205, 208, 209, 210, 211
BOSS = 301  # the Butcher, Main Street's boss
# The small boss waves, which the Harbour and the roofs draw, bring the two weakest bosses; the larger ones take the
# others in turn, the weakest first, and then all of them. On the roofs a boss is another run of slowed shots, and the
# Juggernaut (1200 health) or the Abomination (600, spitting from afar) made sub-levels of 78 to 92 s there.
BOSS_IDS = list(range(301, 309))
SMALL_WAVE_BOSSES = BOSS_IDS[:2]
LARGER_WAVE_BOSSES = BOSS_IDS[2:] + BOSS_IDS[:2]
CROWD = list(range(201, 221))


def entry(place, actor_id, total, delay, interval, await_dead=False, max_wait=0):
    return {"Place": place, "Total": total, "Delay": delay, "Interval": interval, "Actor": actor_id,
            "IsAwaitDead": await_dead, "MaxAwaitTime": max_wait}


def boss_entry(delay=3, place=1, boss=BOSS):
    # The next enemy of this entry would wait for the boss's death, for at most a minute.
    return entry(place, boss, 1, delay, 0, True, 60)


# Main Street, sub-levels 1 to 5: a few walkers first, then runners, a thrower, gunners in cover and a brute. Each
# sub-level's last zombie comes in 28 s after its first: the later maps draw these rows among their middle waves, and
# there a raised gun kills each zombie as it comes, so a row of a shorter spread (the third took 23 s) made a
# sub-level of the endless map under half a minute. Every row has six entries, some of them two halves of one stream
# of zombies at one place, so that the later maps count them among the middle waves: as small waves the Harbour and
# the roofs drew them, and on the roofs their nine to eleven zombies, every one another slowed shot, made sub-levels of
# 81 to 97 s.
FIRST_MAP_LEVELS = [
    [entry(1, WALKER, 2, 1, 7), entry(1, WALKER, 1, 4.5, 0), entry(3, WALKER, 2, 9, 7), entry(3, WALKER, 1, 12.5, 0),
     entry(2, WALKER, 2, 22, 7), entry(2, WALKER, 1, 25.5, 0)],
    [entry(1, WALKER, 2, 1, 5), entry(1, WALKER, 2, 3.5, 5), entry(2, RUNNER, 2, 7, 3), entry(4, NURSE, 2, 14, 6),
     entry(4, NURSE, 1, 17, 0), entry(3, WALKER, 2, 26, 3)],
    [entry(1, WALKER, 2, 1, 5), entry(1, WALKER, 2, 3.5, 5), entry(3, CRAWLER, 2, 7, 6), entry(3, CRAWLER, 1, 10, 0),
     entry(5, THROWER, 1, 13, 0), entry(2, RUNNER, 2, 26, 3)],
    [entry(1, WALKER, 4, 1, 2.5), entry(2, RUNNER, 3, 7, 3), entry(4, COP, 3, 13, 3), entry(6, GUNNER, 1, 17, 0),
     entry(3, WALKER, 2, 26, 2.5), entry(1, WALKER, 1, 29, 0)],
    [entry(1, WALKER, 4, 1, 2.5), entry(3, BRUTE, 1, 4, 0), entry(2, RUNNER, 3, 7, 3), entry(5, WORKER, 3, 11, 3),
     entry(6, GUNNER, 2, 14, 6), entry(4, COP, 3, 23, 3)],
]
# Their boss waves: a few escorts, then the boss. The later maps draw the street's rows too, by their count of
# entries: its two thickest boss waves, the last two, have six (the fourth's escorts each an entry of their own), so
# that they come with the middle waves and never on the roofs, where every zombie is another slowed shot: there the
# fourth's six zombies made sub-levels of 76 to 88 s.
FAR_PLACE = 6  # Main Street's bosses come in at the far end of the street
FIRST_MAP_BOSSES = [
    [entry(2, WALKER, 2, 1, 3), boss_entry(place=FAR_PLACE)],
    [entry(2, WALKER, 2, 1, 3), entry(4, RUNNER, 1, 5, 0), boss_entry(place=FAR_PLACE)],
    [entry(2, WALKER, 2, 1, 3), entry(5, THROWER, 1, 6, 0), boss_entry(place=FAR_PLACE)],
    [entry(2, WALKER, 1, 1, 0), entry(2, WALKER, 1, 4, 0), entry(4, RUNNER, 1, 5, 0), entry(4, RUNNER, 1, 8, 0),
     entry(6, GUNNER, 1, 8, 0), boss_entry(place=FAR_PLACE)],
    [entry(2, WALKER, 2, 1, 3), entry(1, WALKER, 1, 2, 0), entry(3, BRUTE, 1, 4, 0), entry(4, RUNNER, 2, 6, 3),
     entry(6, GUNNER, 1, 9, 0), boss_entry(place=FAR_PLACE)],
]
# Entries of a small, middle and large wave, and the fewest and most enemies of each random entry. Up to the fifteenth
# level the maps draw small waves alone, the Harbour's and the Rooftops': on the roofs every shot of the sniper rifle
# slows time while the camera rides the round, some four seconds of play a shot, so a sub-level there lasts as long as
# its zombies take to shoot one by one, and a small wave's entries bring one or two, ten zombies at the most. The maps
# after the fifteenth sub-level also draw middle and large ones, whose entries are thinner.
BUCKETS = [(1, 5, 1, 2), (6, 8, 2, 4), (9, 12, 1, 3)]
# Seconds at most between two entries of a random wave, by bucket; and the seconds over which a random level wave's
# entries come in at the least, however few they are: elsewhere than on the roofs the player clears a wave about as
# fast as it comes, so it is its entries' spread that makes a sub-level there last half a minute and more (a boss
# wave of the street's after it may add no more than three seconds). A middle wave of six entries at its gap came in
# over 20 s, and a sub-level of one lasted 31 s. The large waves' gap keeps the twelve entries of the largest within
# 34 s: at 3.5 s, one of them and a large boss wave after it made a sub-level of the endless map 86 s long. A small
# boss wave's escorts come in close together: on the roofs, where each of them is another slowed shot and the
# spawner's clock stands still through each, escorts 6 s apart spread one boss wave over some 25 s of play.
WAVE_ENTRY_GAPS = [3.0, 4.0, 3.0]
LEVEL_WAVE_SPAN = 28.0
SMALLEST_RANDOM_WAVE = 3  # entries: a sub-level of fewer is over before it has begun
FEWEST_RANDOM_ZOMBIES = 6  # in a random level wave: its first entries bring one more each until it has as many
# In a small random level wave at the most: on the roofs a sub-level of one of nine zombies and a boss wave of five
# lasted 100 s, the slowed shots at them some 3.5 s of play each.
MOST_SMALL_WAVE_ZOMBIES = 7
LEVELS_PER_BUCKET = 21  # more than the 20 recent draws avoided
BOSSES_PER_BUCKET = 6  # more than the 5 recent draws avoided


WAVE_SPREAD = 45.0  # seconds over which a random wave's entries come in


def random_wave(index, entries, seed, fewest, most, gap, fewest_in_wave=0, span=0.0, most_in_wave=0):
    """A wave of `entries` entries drawn from the crowd by a fixed generator, so the table is the same every run.
    Entries come in one after another over the wave's first WAVE_SPREAD seconds, and over `span` seconds at the least;
    about one in four waits for its enemy's death before the next, for at most 8 s."""
    state = (index + 1) * 7919 + seed
    infos = []
    for n in range(entries):
        state = (state * 1103515245 + 12345) % 2147483648
        actor_id = CROWD[state % len(CROWD)]
        total = fewest + (state >> 8) % (most - fewest + 1)
        delay = round(1 + n * max(min(gap, WAVE_SPREAD / entries), span / max(entries - 1, 1)), 1)
        interval = round(2 + ((state >> 12) % 5) * 0.5, 1)
        await_dead = (state >> 16) % 4 == 0
        infos.append(entry(PLACES[(n + index) % len(PLACES)], actor_id, total, delay, interval, await_dead,
                           8 if await_dead else 0))
    for n in range(max(0, fewest_in_wave - sum(e["Total"] for e in infos))):
        infos[n % len(infos)]["Total"] += 1
    # Past `most_in_wave` zombies the last entries of more than one bring one fewer each.
    while most_in_wave and sum(e["Total"] for e in infos) > most_in_wave:
        next(e for e in reversed(infos) if e["Total"] > 1)["Total"] -= 1
    return infos


def filled_buckets(first, per_bucket, seed, boss):
    """The first map's rows, then random waves until each size bucket holds `per_bucket` (boss waves count the boss
    entries among their entries)."""
    rows = [list(w) for w in first]
    turn = 0  # the larger boss waves' next boss, after the small waves' own
    for bucket, ((low, high, fewest, most), gap) in enumerate(zip(BUCKETS, WAVE_ENTRY_GAPS)):
        have = sum(1 for w in rows if low <= len(w) <= high)
        low = max(low, SMALLEST_RANDOM_WAVE)
        for k in range(per_bucket - have):
            size = low + k % (high - low + 1)
            bosses = 1 + (size >= 9) if boss else 0
            fewest_in_wave = 0 if boss else FEWEST_RANDOM_ZOMBIES
            span = 0.0 if boss else LEVEL_WAVE_SPAN
            most_in_wave = MOST_SMALL_WAVE_ZOMBIES if bucket == 0 and not boss else 0
            wave = random_wave(len(rows), size - bosses, seed, fewest, most, gap, fewest_in_wave, span, most_in_wave)
            for b in range(bosses):
                if bucket == 0:
                    boss_id = SMALL_WAVE_BOSSES[k % len(SMALL_WAVE_BOSSES)]
                else:
                    boss_id = LARGER_WAVE_BOSSES[turn % len(LARGER_WAVE_BOSSES)]
                    turn += 1
                wave.append(boss_entry(3 + 12 * b, boss=boss_id))
            rows.append(wave)
    return [{"SpawnInfos": w} for w in rows]


def levels():
    # Rows 0 to 4 are Main Street's sub-levels in order; the maps after it draw from the three size buckets.
    return filled_buckets(FIRST_MAP_LEVELS, LEVELS_PER_BUCKET, 17, boss=False)


def bosses():
    return filled_buckets(FIRST_MAP_BOSSES, BOSSES_PER_BUCKET, 29, boss=True)


def special_enemies():
    anchors = [str(p) for p in PLACES]
    # A bomb carrier keeps its own graph, so one that fights with what its look carries (the gunner's rifle, the
    # thrower's bombs) keeps its look and has the bomb strapped on: in the bomber's claws it would stand for good.
    armed = [201 + i for i, look in enumerate(ZOMBIE_LOOKS) if look in ("Gunner", "Thrower")]
    return [{"EnemyType": 1, "CanUseActorIds": [221], "CanUseAnchorIds": anchors, "IsSingleInWave": False},
            {"EnemyType": 2, "CanUseActorIds": [222] + armed, "CanUseAnchorIds": anchors, "IsSingleInWave": True},
            {"EnemyType": 7, "CanUseActorIds": [223], "CanUseAnchorIds": anchors, "IsSingleInWave": False}]


# ---- Weapons ------------------------------------------------------------------------------------------------------
# id, type, slot, grade, unlock type, unlock level, coins, videos, (en, cn, ct), prefab, attributes, extra
SHOP = [
    (1001, 0, 0, 0, 1, 0, 0, 0, ("Warden P9", "守望者P9", "守望者P9"), "Pistol", (1, 2, 5), {}),
    (1005, 6, 0, 1, 1, 1, 600, 0, ("Hornet SMG", "黄蜂冲锋枪", "黃蜂衝鋒槍"), "Hornet", (1, 2, 4), {}),
    (1006, 0, 0, 4, 3, 3, 0, 3, ("Ember Flare", "余烬信号枪", "餘燼信號槍"), "Ember", (1, 6, 2),
     {"BuffIds": [20041]}),
    # Six heavy rounds that go through the first body into the next.
    (1002, 0, 0, 2, 1, 5, 5200, 0, ("Mastiff .44", "獒犬左轮", "獒犬左輪"), "Mastiff", (1, 2, 15),
     {"Features": [8]}),
    (1011, 2, 0, 2, 1, 8, 6000, 0, ("Breaker 12", "破门者12", "破門者12"), "Breaker", (1, 4, 2),
     {"UseLevelBulletCount": True}),
    (10252, 8, 0, 3, 2, 0, 0, 0, ("Longreed Bow", "长苇弓", "長葦弓"), "Longreed", (1, 9, 10),
     {"Features": [1], "CanTraceOther": True}),
    (1023, 1, 1, 0, 1, 0, 0, 0, ("Ranger AR", "游骑兵步枪", "遊騎兵步槍"), "Ranger", (1, 2, 5), {}),
    # The snipers fire when the finger lifts: neither waits for an enemy under the crosshair (IsAimFire), which the
    # finger has left by then.
    (1025, 1, 1, 1, 1, 9, 8000, 0, ("Kestrel DMR", "红隼精确步枪", "紅隼精確步槍"), "Kestrel", (1, 2, 5), {}),
    (1024, 3, 1, 1, 1, 12, 100, 0, ("Stork Sniper", "鹳式狙击枪", "鸛式狙擊槍"), "Stork", (1, 15, 16),
     {"IsScope": True, "IsAimFire": False, "Features": [8]}),
    (1015, 2, 1, 2, 1, 16, 18000, 0, ("Twinfang 10", "双牙霰弹枪", "雙牙霰彈槍"), "Twinfang", (1, 2, 5), {}),
    (1051, 1, 1, 2, 3, 6, 0, 5, ("Glacier Beam", "冰川光束枪", "冰川光束槍"), "Glacier", (1, 3, 11, 12),
     {"BuffIds": [20044]}),
    (10310, 1, 1, 3, 2, 0, 0, 0, ("Nova Plasma", "新星等离子枪", "新星等離子槍"), "Nova", (1, 13, 14), {}),
    (1012, 5, 2, 0, 1, 10, 0, 0, ("Thresher Minigun", "打谷机加特林", "打穀機加特林"), "Thresher", (1, 2, 5), {}),
    (1013, 4, 2, 1, 1, 15, 20000, 0, ("Mule RPG", "骡子火箭筒", "騾子火箭筒"), "Mule", (1, 7, 8),
     {"ExplodeOnHit": True, "Features": [2]}),
    (1016, 1, 2, 2, 1, 19, 30000, 0, ("Bulwark LMG", "壁垒轻机枪", "壁壘輕機槍"), "Bulwark", (1, 2, 5), {}),
    (1071, 7, 2, 2, 1, 22, 40000, 0, ("Hailstorm GL", "冰雹榴弹炮", "冰雹榴彈炮"), "Hailstorm", (1, 7, 8),
     {"ExplodeOnHit": True, "Features": [4]}),
    (1072, 3, 2, 3, 2, 0, 0, 0, ("Magnet Rail", "磁轨炮", "磁軌炮"), "Magnet", (1, 17, 18),
     {"IsScope": True, "IsAimFire": False, "Features": [8]}),
    (1014, 9, 2, 4, 4, 0, 0, 0, ("Quarry Charge", "采石炸药", "採石炸藥"), "Quarry", (1, 19, 7),
     {"ExplodeOnHit": True}),
]
# Weapons the shop never lists: super fire, grenade, explosions, temporary and non-player guns.
HIDDEN = [
    (1053, 5, 3, 4, ("Overdrive", "超级火力", "超級火力"), "Overdrive", {}),
    (1091, 9, 4, 0, ("Frag Grenade", "手雷", "手雷"), "Grenade", {"ThrowItemMaxCount": 3, "ExplodeOnHit": True}),
    # What the thrower and the throwing bosses lob: each its own thing, hitting as the grenade does.
    (1092, 9, 4, 0, ("Paint Can Bomb", "油漆罐炸弹", "油漆罐炸彈"), "ThrowerBomb",
     {"ThrowItemMaxCount": 3, "ExplodeOnHit": True}),
    (1093, 9, 4, 0, ("Bile Glob", "胆汁团", "膽汁團"), "BileGlob", {"ThrowItemMaxCount": 3, "ExplodeOnHit": True}),
    (1094, 9, 4, 0, ("Hive Pod", "蜂巢荚", "蜂巢莢"), "HivePod", {"ThrowItemMaxCount": 3, "ExplodeOnHit": True}),
    (668, 9, 4, 0, ("Blast", "爆炸", "爆炸"), "", {"Attack": 120, "ExplodeRadius": 4, "ExplodeForce": 600,
                                                  "HitExplodeName": "Effects/Weapons/GrenadeExplosion"}),
    (667, 9, 4, 0, ("Barrel Blast", "油桶爆炸", "油桶爆炸"), "", {"Attack": 200, "ExplodeRadius": 5,
                                                                 "ExplodeForce": 800}),
    (1081, 5, 4, 3, ("Firestorm", "火焰风暴", "火焰風暴"), "Firestorm", {}),
    (1082, 4, 4, 3, ("Skybreaker", "破天者", "破天者"), "Skybreaker", {"ExplodeOnHit": True}),
    # The non-player guns are part of their bodies' templates: no weapon template of their own.
    (2001, 1, 1, 0, ("Zombie Rifle", "僵尸步枪", "殭屍步槍"), "", {}),
    (2002, 6, 0, 0, ("Drone Gun", "无人机机枪", "無人機機槍"), "", {}),
    (2003, 5, 2, 0, ("Rotor Gun", "直升机机炮", "直升機機炮"), "", {}),
    (2004, 0, 0, 0, ("Survivor Pistol", "幸存者手枪", "倖存者手槍"), "", {}),
    (669, 9, 4, 0, ("Landmine", "地雷", "地雷"), "", {"Attack": 150, "ExplodeRadius": 3.5, "ExplodeForce": 700}),
]
ATTR_NAMES = {1: ("Attack", "攻击", "攻擊"), 2: ("Reload", "上弹", "上彈"), 3: ("Freeze", "冰冻", "冰凍"),
              4: ("Pellets", "弹丸", "彈丸"), 5: ("Bullet Size", "弹体", "彈體"), 6: ("Ignite", "点燃", "點燃"),
              7: ("Blast Chance", "爆炸几率", "爆炸幾率"), 8: ("Blast Range", "爆炸范围", "爆炸範圍"),
              9: ("Tracking", "追踪几率", "追蹤幾率"), 10: ("Tracking Hops", "追踪次数", "追蹤次數"),
              11: ("Beams", "激光数量", "激光數量"), 12: ("Beam Range", "激光范围", "激光範圍"),
              13: ("Plasma", "等离子几率", "等離子幾率"), 14: ("Plasma Range", "等离子范围", "等離子範圍"),
              15: ("Pierce", "穿透数量", "穿透數量"),
              16: ("Pierce Range", "穿透范围", "穿透範圍"), 17: ("Pull", "吸附强度", "吸附強度"),
              18: ("Pull Range", "吸附范围", "吸附範圍"), 19: ("Pull Time", "吸附时间", "吸附時間")}
BASE_ATTACK = {0: 30, 1: 22, 2: 18, 3: 60, 4: 160, 5: 12, 6: 14, 7: 110, 8: 70, 9: 180}
BASE_AMMO = {0: 12, 1: 30, 2: 6, 3: 5, 4: 2, 5: 100, 6: 40, 7: 4, 8: 8, 9: 3}
BASE_RELOAD = {0: 1.2, 1: 2.0, 2: 2.4, 3: 2.6, 4: 3.0, 5: 3.5, 6: 1.8, 7: 3.0, 8: 1.0, 9: 2.0}
# The balance of the guns against the zombies, whose health grows with the player level: a shop gun gains nothing from
# the player level, so a gun that is never raised falls behind by the third map; each level adds this share of the
# first level's attack instead, and costs the price of the level before it times LEVEL_PRICE_GROWTH.
SHOP_ATTACK_GROW = 0
LEVEL_ATTACK_STEP = 0.4
# Weapons whose first level hits below their type's attack, and weapons that gain more per level than their type: the
# sniper rifle that the Rooftops lend at the player's level is weak there unless the player has raised it, and every
# shot of it on the roofs costs some three seconds of slowed time. A roof's zombie (health 1.5 x (its own + 5 x
# (level + 1)), 120 to 172 there) takes nine to thirteen body shots at its first level, two at its second, one from
# its third; a boss falls to one to three once it is raised a dozen times. The rifle costs little, so that a player
# who spent on the guns it carries all through the Harbour still buys it and raises it twice with the Harbour's last
# coins, kept for the roofs.
FIRST_LEVEL_ATTACK = {1024: 12, 1002: 90, 1015: 26, 1016: 24, 1025: 60}
LEVEL_ATTACK_GAIN = {1024: 80}
FIRST_LEVEL_PRICE = 40
LEVEL_PRICE_GROWTH = 1.06
# Degrees of random spread of one shot (the gun's Error), by type.
BASE_SPREAD = {0: 1.5, 1: 2.0, 2: 4.0, 3: 0.2, 4: 0.5, 5: 3.0, 6: 2.5, 7: 1.0, 8: 0.5, 9: 0.0}
# Weapons steadier than their type: on the roofs the zombies stand 45 to 85 m off, where a fifth of a degree strays by
# half a head, and each stray round of the sniper rifle is another slowed shot.
SPREAD = {1024: 0.0, 1002: 0.8, 1015: 5.0, 1016: 2.8, 1025: 0.3}
# Rounds in the first level's magazine of weapons that hold more than their type: the sniper rifle's reload would
# come every fifth slowed shot.
MAGAZINE = {1024: 10, 1002: 6, 1015: 2, 1016: 80, 1025: 15}
# Weapons whose magazine never grows with their level: a revolver's cylinder and a double barrel hold what they hold.
FIXED_MAGAZINE = {1002, 1015}
# Seconds of a reload of weapons that reload faster or slower than their type: the revolver's speed-loader, the
# double barrel's two shells at once, the machine gun's belt and the marksman rifle's short magazine.
RELOAD = {1002: 1.6, 1015: 2.0, 1016: 4.2, 1025: 2.2}


def weapon(id_, type_, slot, grade, names, prefab, extra, attack_grow=1):
    en, cn, ct = names
    row = {"ID": id_, "Type": type_, "Name": en, "CNName": cn, "CTName": ct, "PrefabName": prefab,
           "HitActorName": "Effects/Hits/HitActor", "HitSceneName": "Effects/Hits/HitScene",
           "Attack": FIRST_LEVEL_ATTACK.get(id_, BASE_ATTACK[type_]), "MagazineSize": MAGAZINE.get(id_, BASE_AMMO[type_]),
           "BulletSpeed": 120,
           "ReloadDuration": RELOAD.get(id_, BASE_RELOAD[type_]), "SlotLimit": slot,
           "Grade": grade, "LevelAttackGrow": attack_grow, "BallisticOffset": SPREAD.get(id_, BASE_SPREAD[type_])}
    if extra.get("ExplodeOnHit"):
        row.update({"ExplodeRadius": 3, "ExplodeForce": 500})
    row.update(extra)
    return row


# The detail panel's line on each shop weapon.
DESCS = {
    1001: ("A steady sidearm that never lets you down.", "稳定可靠的随身手枪，从不掉链子。", "穩定可靠的隨身手槍，從不掉鏈子。"),
    1005: ("Light and fast: a hail of small rounds up close.", "轻巧迅捷，近距离倾泻密集弹雨。", "輕巧迅捷，近距離傾瀉密集彈雨。"),
    1006: ("Its flares set the dead alight.", "信号弹能点燃丧尸。", "信號彈能點燃喪屍。"),
    1002: ("Six heavy rounds, each through one walker into the next.", "六发重弹，每一发都能打穿一只行尸再击中下一只。",
           "六發重彈，每一發都能打穿一隻行屍再擊中下一隻。"),
    1011: ("A spread of pellets that stops a crowd.", "一发散弹就能挡住一群丧尸。", "一發散彈就能擋住一群喪屍。"),
    10252: ("Silent arrows that seek the next target.", "无声的箭矢会追向下一个目标。", "無聲的箭矢會追向下一個目標。"),
    1023: ("A rifle for every street and every wave.", "适合每条街道、每一波敌人的步枪。", "適合每條街道、每一波敵人的步槍。"),
    1025: ("Round after round on target, zoomed in close without a scope.", "不用瞄准镜也能拉近视野，一发接一发精准命中。",
           "不用瞄準鏡也能拉近視野，一發接一發精準命中。"),
    1024: ("One scoped shot pierces a line of walkers.", "一发狙击穿透整排行尸。", "一發狙擊穿透整排行屍。"),
    1015: ("Two barrels at once: the street in front is swept clean.", "双管齐发，面前的街道一扫而空。",
           "雙管齊發，面前的街道一掃而空。"),
    1051: ("Beams of cold that freeze the dead in place.", "寒冷光束让丧尸冻在原地。", "寒冷光束讓喪屍凍在原地。"),
    10310: ("Plasma bursts that scorch everything near.", "等离子爆发灼烧周围的一切。", "等離子爆發灼燒周圍的一切。"),
    1012: ("Spins up and never stops firing.", "转起来就停不下来。", "轉起來就停不下來。"),
    1013: ("Rockets that blow a crowd apart.", "火箭弹能把尸群炸散。", "火箭彈能把屍群炸散。"),
    1016: ("A long belt that holds the line: short bursts keep it on target.", "长弹链守住防线，短点射才能稳住准星。",
           "長彈鏈守住防線，短點射才能穩住準星。"),
    1071: ("Grenades in a wide arc over the horde.", "榴弹划出大弧线砸进尸潮。", "榴彈劃出大弧線砸進屍潮。"),
    1072: ("A rail shot that drags the dead together.", "磁轨射击把丧尸吸到一起。", "磁軌射擊把喪屍吸到一起。"),
    1014: ("Charges that pull in and blast a whole street.", "炸药先吸后爆，清空整条街。", "炸藥先吸後爆，清空整條街。"),
}

# What a locked weapon's cell says of the way to get it, by unlock type ({0} videos watched, {1} needed).
UNLOCK_TEXTS = {
    2: ("Seven-day login reward", "七日登录奖励", "七日登入獎勵"),
    3: ("Videos {0}/{1}", "视频 {0}/{1}", "影片 {0}/{1}"),
    4: ("Quest reward", "任务奖励", "任務獎勵"),
}


def weapons():
    rows = []
    for id_, type_, slot, grade, unlock, level, coins, videos, names, prefab, attrs, extra in SHOP:
        row = weapon(id_, type_, slot, grade, names, prefab, extra, SHOP_ATTACK_GROW)
        row.update({"UnlockType": unlock, "UnlockLevel": level, "Coins": coins, "UnlockADTimes": videos})
        row["Desc"], row["CNDesc"], row["CTDesc"] = DESCS[id_]
        if unlock in UNLOCK_TEXTS:
            row["UnlockDesc"], row["UnlockDescCN"], row["UnlockDescCT"] = UNLOCK_TEXTS[unlock]
        if row.get("UseLevelBulletCount"):
            row["BulletSpawnInfos"] = [[{"Position": [0, 0, 0], "Angle": [0, 4 * (b - n / 2), 0]}
                                        for b in range(n)] for n in range(1, 9)]
        if 11 in attrs:
            row["DefaultLaserRadius"] = 3
        # The detail's first two rows are always attack and reload: the three extra rows show the others.
        for k, attr in enumerate([a for a in attrs if a not in (1, 2)], 1):
            en, cn, ct = ATTR_NAMES[attr]
            row.update({f"Attr{k}Type": attr, f"Attr{k}Name": en, f"Attr{k}CNName": cn, f"Attr{k}CTName": ct})
        rows.append(row)
    for id_, type_, slot, grade, names, prefab, extra in HIDDEN:
        row = weapon(id_, type_, slot, grade, names, prefab, extra)
        row["NoShowInLib"] = True
        rows.append(row)
    return rows


def level_attack(type_, lv, first_attack=None, gain=None):
    base = BASE_ATTACK[type_]
    first = base if first_attack is None else first_attack
    if gain is not None:
        return first + gain * (lv - 1)
    return int(base * (1 + LEVEL_ATTACK_STEP * (lv - 1))) - (base - first)


def level_list(type_, attrs, count, first_attack=None, gain=None, ammo=None, fixed_ammo=False):
    levels = []
    first_ammo = BASE_AMMO[type_] if ammo is None else ammo
    for lv in range(1, count + 1):
        top = lv == count
        row = {"LV": lv, "Reload": round(1 + 0.005 * (lv - 1), 3),
               "Ammo": first_ammo + (0 if fixed_ammo else (lv - 1) // 10),
               "Attack": level_attack(type_, lv, first_attack, gain),
               "Coins": 0 if top else int(FIRST_LEVEL_PRICE * LEVEL_PRICE_GROWTH ** (lv - 1)), "Diamond": 0,
               "BulletCount": 1 + (lv - 1) // 15, "BulletScale": round(1 + 0.004 * (lv - 1), 3)}
        if 3 in attrs or 6 in attrs:
            row["BulletBuffProb"] = round(0.1 + 0.004 * (lv - 1), 3)
        if 7 in attrs:
            row.update({"BulletExplodeProb": round(0.2 + 0.005 * (lv - 1), 3),
                        "BulletExplodeRadius": round(2 + 0.02 * (lv - 1), 2)})
        if 9 in attrs:
            row.update({"BulletTraceProb": round(0.3 + 0.005 * (lv - 1), 3), "BulletTraceMaxTimes": 1 + lv // 25})
        if 11 in attrs:
            row.update({"LaserCount": 1 + lv // 30, "LaserRadius": round(1 + 0.01 * lv, 2)})
        if 13 in attrs:
            row.update({"PlasmaProb": round(0.15 + 0.004 * lv, 3), "PlasmaRadius": round(1.5 + 0.02 * lv, 2)})
        if 15 in attrs:
            row.update({"PenetrateCount": 1 + lv // 20, "PenetrateRadius": round(0.5 + 0.01 * lv, 2)})
        if 17 in attrs:
            row.update({"AdsorptionStrength": round(5 + 0.1 * lv, 1), "AdsorptionRadius": round(3 + 0.02 * lv, 2),
                        "AdsorptionDuration": round(1 + 0.01 * lv, 2)})
        levels.append(row)
    return levels


def weapon_levels():
    table = {}
    for id_, type_, _slot, _grade, _u, _l, _c, _v, _n, _p, attrs, _e in SHOP:
        table[str(id_)] = level_list(type_, attrs, 100, FIRST_LEVEL_ATTACK.get(id_), LEVEL_ATTACK_GAIN.get(id_),
                                    MAGAZINE.get(id_), id_ in FIXED_MAGAZINE)
    for id_, type_, *_rest in HIDDEN:
        table[str(id_)] = level_list(type_, (), 1)
    return table


# ---- Buffs --------------------------------------------------------------------------------------------------------
def buff(id_, name, desc, kind, **extra):
    row = {"Id": id_, "Name": name, "Desc": desc, "AffectType": kind, "Icon": f"UIAssets/BuffIcons/{id_}"}
    row.update(extra)
    return row


# The buff names and descriptions are keys of the text table (their simplified-Chinese source text); these are their
# English and traditional-Chinese texts, merged into Datas/texts.json by main().
BUFF_TEXTS = {
    "连杀": ("Kill Streak", "連殺"), "击杀后伤害短暂提升": ("Damage rises for a moment after a kill", "擊殺後傷害短暫提升"),
    "狂热": ("Frenzy", "狂熱"), "伤害提升": ("Damage up", "傷害提升"),
    "复活护盾": ("Revive Shield", "復活護盾"), "复活后短暂无敌": ("Invincible for a moment after getting up", "復活後短暫無敵"),
    "复活无敌": ("Revive Guard", "復活無敵"),
    "大头": ("Big Heads", "大頭"), "敌人头部变大": ("Enemies' heads grow bigger", "敵人頭部變大"),
    "大头效果": ("Big Head", "大頭效果"), "头部变大": ("The head grows bigger", "頭部變大"),
    "缩放": ("Scaling", "縮放"), "敌人随玩家缩放": ("Enemies grow and shrink with you", "敵人隨玩家縮放"),
    "缩放效果": ("Scaled", "縮放效果"), "随玩家缩放": ("Grows and shrinks with the player", "隨玩家縮放"),
    "攻击提升": ("Attack Up", "攻擊提升"), "攻击力提升": ("Attack rises", "攻擊力提升"),
    "快速换弹": ("Quick Reload", "快速換彈"), "换弹速度提升": ("Reloads faster", "換彈速度提升"),
    "生命上限": ("Max Health", "生命上限"), "生命上限提升": ("Max health rises", "生命上限提升"),
    "无敌": ("Invincible", "無敵"), "短时间无敌": ("Invincible for a short time", "短時間無敵"),
    "回复": ("Recovery", "回復"), "持续回复生命": ("Restores health over time", "持續回復生命"),
    "瞬间换弹": ("Instant Reload", "瞬間換彈"), "换弹瞬间完成": ("Reloads finish at once", "換彈瞬間完成"),
    "无人机": ("Drone", "無人機"), "召唤一架无人机": ("Calls in a drone", "召喚一架無人機"),
    "金币加成": ("Coin Bonus", "金幣加成"), "击杀金币提升": ("More coins per kill", "擊殺金幣提升"),
    "攻击倍增": ("Attack Boost", "攻擊倍增"), "攻击力倍增": ("Attack multiplied", "攻擊力倍增"),
    "扩容弹匣": ("Big Magazine", "擴容彈匣"), "弹匣容量提升": ("More rounds per magazine", "彈匣容量提升"),
    "防爆": ("Blast Guard", "防爆"), "爆炸伤害降低": ("Less damage from explosions", "爆炸傷害降低"),
    "火焰风暴": ("Firestorm", "火焰風暴"), "临时武器：火焰风暴": ("Borrowed weapon: Firestorm", "臨時武器：火焰風暴"),
    "破天者": ("Skybreaker", "破天者"), "临时武器：破天者": ("Borrowed weapon: Skybreaker", "臨時武器：破天者"),
    "爆裂弹": ("Explosive Rounds", "爆裂彈"), "击中时有几率爆炸": ("Hits may explode", "擊中時有機率爆炸"),
    "爆裂": ("Blast", "爆裂"), "爆炸": ("Explodes", "爆炸"),
    "燃烧": ("Burning", "燃燒"), "持续灼烧敌人": ("Burns enemies over time", "持續灼燒敵人"),
    "冰冻": ("Frozen", "冰凍"), "冻结敌人": ("Freezes enemies", "凍結敵人"),
    "追踪弹": ("Homing Rounds", "追蹤彈"), "子弹追踪敌人": ("Bullets seek enemies", "子彈追蹤敵人"),
    "分裂弹": ("Split Rounds", "分裂彈"), "子弹分裂": ("Bullets split", "子彈分裂"),
    "穿透弹": ("Piercing Rounds", "穿透彈"), "子弹穿透敌人": ("Bullets pierce enemies", "子彈穿透敵人"),
    "一击必杀": ("One-Hit Kill", "一擊必殺"), "有几率秒杀敌人": ("A chance to kill in one hit", "有機率秒殺敵人"),
    "急救": ("First Aid", "急救"), "大头模式": ("Big Head Mode", "大頭模式"),
    "巨人": ("Giant", "巨人"), "玩家变大": ("You grow bigger", "玩家變大"),
    "幸运": ("Lucky", "幸運"), "增益几率提升": ("Buffs trigger more often", "增益機率提升"),
    "手雷补给": ("Grenade Supply", "手雷補給"), "手雷上限提升": ("Carry more grenades", "手雷上限提升"),
    "护甲": ("Armor", "護甲"), "获得额外生命": ("Extra health", "獲得額外生命"),
    "透支": ("Overdraft", "透支"), "无需换弹": ("No reloading", "無需換彈"),
    "黑洞": ("Black Hole", "黑洞"), "击中处出现黑洞": ("Hits open black holes that drag zombies in", "擊中處出現黑洞"),
    "伤害区域": ("Hazard Zone", "傷害區域"), "击中处留下伤害区域": ("Hits leave zones that burn zombies", "擊中處留下傷害區域"),
    "漩涡": ("Vortex", "漩渦"), "击中处卷起漩涡": ("Hits whip up vortices", "擊中處捲起漩渦"),
    "地雷": ("Landmines", "地雷"), "击中处埋下地雷": ("Hits lay landmines", "擊中處埋下地雷"),
    "燃烧弹": ("Incendiary Rounds", "燃燒彈"), "击中的敌人持续燃烧": ("Zombies you hit burn for a while", "擊中的敵人持續燃燒"),
    "冰冻弹": ("Frost Rounds", "冰凍彈"), "击中的敌人被冻结": ("Zombies you hit freeze solid", "擊中的敵人被凍結"),
    "减速弹": ("Tar Rounds", "減速彈"), "击中的敌人行动变慢": ("Zombies you hit slow to half speed", "擊中的敵人行動變慢"),
    "减速": ("Slowed", "減速"), "行动变慢": ("Moves at half speed", "行動變慢"),
    "催眠弹": ("Sleep Darts", "催眠彈"), "击中时有几率让敌人睡着": ("Hits may put zombies to sleep", "擊中時有機率讓敵人睡著"),
    "昏睡": ("Asleep", "昏睡"), "睡着了": ("Fast asleep", "睡著了"),
    "电击护甲": ("Shock Armor", "電擊護甲"), "攻击你的敌人被电晕": ("Zombies that strike you are stunned", "攻擊你的敵人被電暈"),
    "电晕": ("Stunned", "電暈"), "被电晕": ("Stunned by a shock", "被電暈"),
    "恐惧弹": ("Terror Rounds", "恐懼彈"), "击中时有几率吓退敌人": ("Hits may scare zombies off", "擊中時有機率嚇退敵人"),
    "恐惧": ("Terrified", "恐懼"), "陷入恐惧": ("Too scared to fight", "陷入恐懼"),
    "闪光弹": ("Flash Rounds", "閃光彈"), "击中时有几率致盲敌人": ("Hits may blind zombies", "擊中時有機率致盲敵人"),
    "致盲": ("Blinded", "致盲"), "看不见了": ("Cannot see", "看不見了"),
    "震爆弹": ("Shock Rounds", "震爆彈"),
    "击中时有几率按伤害爆炸": ("Hits may burst for their own damage", "擊中時有機率按傷害爆炸"),
    "震爆": ("Shock Burst", "震爆"), "按伤害爆炸": ("Bursts for the hit's damage", "按傷害爆炸"),
    "气血护盾": ("Second Wind", "氣血護盾"),
    "获得当前生命一半的额外生命": ("Gain half your health again, even past the maximum", "獲得當前生命一半的額外生命"),
    "手雷补满": ("Grenade Refill", "手雷補滿"), "手雷立即补满": ("Your grenades are refilled", "手雷立即補滿"),
    "持久增益": ("Lasting Boons", "持久增益"), "增益效果延长10秒": ("Buffs last 10 s longer", "增益效果延長10秒"),
    "增益强化": ("Boon Surge", "增益強化"),
    "增益效果至少延长10秒，与持久增益同在时加倍": ("Buffs last at least 10 s longer, twice that with Lasting Boons",
                                            "增益效果至少延長10秒，與持久增益同在時加倍"),
    "狂暴": ("Berserk", "狂暴"),
    "攻击力翻倍，但受到的伤害提升50%": ("Attack doubled, but you take 50% more damage", "攻擊力翻倍，但受到的傷害提升50%"),
    "攻击力翻倍": ("Attack doubled", "攻擊力翻倍"), "受到的伤害提升50%": ("50% more damage taken", "受到的傷害提升50%"),
    "处决": ("Executioner", "處決"),
    "有几率秒杀敌人，一击击杀时引发爆炸": ("A chance to kill outright; kills in one blow explode",
                                "有機率秒殺敵人，一擊擊殺時引發爆炸"),
    "一击击杀时引发爆炸": ("Kills in one blow explode", "一擊擊殺時引發爆炸"),
    "第二条命": ("Second Chance", "第二條命"), "60秒内倒下会立即复活": ("Fall within 60 s and you get straight back up",
                                                           "60秒內倒下會立即復活"),
    "复活": ("Back Up", "復活"), "带着一半生命复活": ("Up again with half your health", "帶著一半生命復活"),
    "僚机": ("Wingman", "僚機"),
    "召唤一架无人机，召唤物持续时间翻倍": ("Calls in a drone; what you summon lasts twice as long",
                                "召喚一架無人機，召喚物持續時間翻倍"),
    "召唤延时": ("Long Service", "召喚延時"), "召唤物持续时间翻倍": ("What you summon lasts twice as long", "召喚物持續時間翻倍"),
    "纸箱伪装": ("Box Disguise", "紙箱偽裝"),
    "躲进纸箱，敌人找不到你": ("Hide in a box: the zombies lose sight of you", "躲進紙箱，敵人找不到你"),
    "敌人找不到你": ("The zombies lose sight of you", "敵人找不到你"), "躲进纸箱": ("Hidden in a box", "躲進紙箱"),
}


def drop_rows(at_once):
    """The drops that do more than one of the twelve simple kinds, by drop id: each list starts with the drop itself and
    goes on with the helper rows it sets off. The fixed first drops (`AssignDropPropIds`) keep the simple kinds."""
    on_hit, on_be_hit, on_hit_other, on_kill, on_dead = [2], [8], [9], [7], [10]
    power_up = ["Effects/Buffs/PowerUp"]
    flat = {"AffectPercent": 0}

    def pass_on(drop, name, desc, carried, duration):
        # Kind 27: the carried buff joins the player's pass-on list, so its hits (or the zombies striking it) add it.
        return buff(drop, name, desc, 27, TriggerEvents=at_once, AffectValue=carried, Duration=duration,
                    EffectPaths=power_up, **flat)

    def on_enemy(id_, name, desc, kind, events, **extra):
        return buff(id_, name, desc, kind, TriggerEvents=events, **extra)

    return {
        # Rounds that carry a state to the zombies they hit.
        20002: [pass_on(20002, "燃烧弹", "击中的敌人持续燃烧", 20041, 20)],
        20003: [pass_on(20003, "冰冻弹", "击中的敌人被冻结", 20044, 8)],
        20004: [pass_on(20004, "减速弹", "击中的敌人行动变慢", 10121, 20),
                on_enemy(10121, "减速", "行动变慢", 18, on_hit, AffectPercent=0.5, Duration=3,
                         EffectPaths=["Effects/Buffs/Frozen"])],
        20005: [pass_on(20005, "催眠弹", "击中时有几率让敌人睡着", 10122, 20),
                on_enemy(10122, "昏睡", "睡着了", 57, on_hit, Prob=0.25, Interval=4, Duration=3)],
        20006: [pass_on(20006, "电击护甲", "攻击你的敌人被电晕", 10123, 20),
                on_enemy(10123, "电晕", "被电晕", 58, on_be_hit, Interval=3, Duration=2,
                         EffectPaths=["Effects/Buffs/PowerUp"])],
        20007: [pass_on(20007, "恐惧弹", "击中时有几率吓退敌人", 10124, 20),
                on_enemy(10124, "恐惧", "陷入恐惧", 66, on_hit, Prob=0.3, Interval=4, Duration=3)],
        20011: [pass_on(20011, "闪光弹", "击中时有几率致盲敌人", 10125, 20),
                on_enemy(10125, "致盲", "看不见了", 77, on_hit, Prob=0.3, Interval=4, Duration=3)],
        # Hits that may burst for their own damage round the zombie struck.
        20013: [buff(20013, "震爆弹", "击中时有几率按伤害爆炸", 25, TriggerEvents=at_once, AttachBuffIds=[10126],
                     Duration=20),
                buff(10126, "震爆弹", "击中时有几率按伤害爆炸", 0, TriggerEvents=[1], AdditionalBuffIds=[10127],
                     Duration=20),
                buff(10127, "震爆", "按伤害爆炸", 16, TriggerEvents=on_hit_other, ReferenceType=1, AffectValue=0,
                     AffectPercent=1, Prob=0.2, Interval=0.5, Duration=0)],
        # Health above the maximum: half the health the player has now.
        20014: [buff(20014, "气血护盾", "获得当前生命一半的额外生命", 73, TriggerEvents=at_once, ReferenceType=8,
                     AffectValue=0, AffectPercent=0.5, Duration=0, EffectPaths=["Effects/Buffs/Heal"])],
        20016: [buff(20016, "手雷补满", "手雷立即补满", 24, TriggerEvents=at_once, AffectValue=1091, Duration=0,
                     **flat)],
        # Longer buffs: what the player picks up and what its rounds give the zombies.
        20017: [buff(20017, "持久增益", "增益效果延长10秒", 69, TriggerEvents=at_once, AffectValue=10, Duration=30,
                     EffectPaths=power_up, **flat)],
        20018: [buff(20018, "增益强化", "增益效果至少延长10秒，与持久增益同在时加倍", 70, TriggerEvents=at_once,
                     ReferenceType=70, Duration=30, EffectPaths=power_up)],
        # Attack doubled, but every blow taken hurts half as much again.
        20019: [buff(20019, "狂暴", "攻击力翻倍，但受到的伤害提升50%", 26, TriggerEvents=at_once,
                     AdditionalBuffIds=[10128, 10129], Duration=12, EffectPaths=power_up),
                buff(10128, "狂暴", "攻击力翻倍", 72, AffectPercent=1.0, Duration=-1),
                buff(10129, "狂暴", "受到的伤害提升50%", 71, AffectPercent=0.5, Duration=-1)],
        # A chance to kill at once, and every kill in one blow bursts.
        20020: [buff(20020, "处决", "有几率秒杀敌人，一击击杀时引发爆炸", 26, TriggerEvents=at_once,
                     AdditionalBuffIds=[10130, 10131, 10132], Duration=15),
                buff(10130, "处决", "有几率秒杀敌人", 21, AffectPercent=0.15, Duration=-1),
                buff(10131, "处决", "一击击杀时引发爆炸", 74, Duration=-1),
                buff(10132, "处决", "一击击杀时引发爆炸", 25, AttachBuffIds=[10133], Duration=-1),
                buff(10133, "处决", "一击击杀时引发爆炸", 0, TriggerEvents=[1], AdditionalBuffIds=[10134], Duration=-1),
                # Chance 0: only a forced firing (a kill in one blow) sets it off.
                buff(10134, "爆裂", "爆炸", 15, TriggerEvents=on_kill, Prob=0, Interval=0.3, Duration=0)],
        # Falling within the minute, the player gets up again with half its health.
        20022: [buff(20022, "第二条命", "60秒内倒下会立即复活", 25, TriggerEvents=at_once, AttachBuffIds=[10135],
                     Duration=60),
                buff(10135, "第二条命", "60秒内倒下会立即复活", 0, TriggerEvents=[1], AdditionalBuffIds=[10136],
                     Duration=60),
                buff(10136, "复活", "带着一半生命复活", 78, TriggerEvents=on_dead, ReferenceType=9, AffectValue=0,
                     AffectPercent=0.5, Duration=0, EffectPaths=["Effects/Buffs/Heal"])],
        # A drone, and everything the player summons lasts twice as long (the drone's 20 s become 40).
        20024: [buff(20024, "僚机", "召唤一架无人机，召唤物持续时间翻倍", 26, TriggerEvents=at_once,
                     AdditionalBuffIds=[10137, 10138], Duration=40),
                buff(10137, "召唤延时", "召唤物持续时间翻倍", 81, AffectPercent=1.0, Duration=-1),
                buff(10138, "僚机", "召唤一架无人机", 23, AffectValue=501, AffectPercent=20, Duration=-1,
                     DespawnSlaveOnExitSummonBuff=True)],
        # The player hides in a box: the zombies lose sight of it.
        20026: [buff(20026, "纸箱伪装", "躲进纸箱，敌人找不到你", 26, TriggerEvents=at_once,
                     AdditionalBuffIds=[10139, 10141], Duration=8),
                buff(10139, "纸箱伪装", "敌人找不到你", 76, Duration=-1),
                # The box follows its owner, so it needs no hit to stand on.
                buff(10141, "纸箱伪装", "躲进纸箱", 61, SummonType=1, SummonPropPath="Props/Prop_DisguiseBox",
                     AffectPercent=8, Duration=-1, DespawnSlaveOnExitSummonBuff=True, SummonForceFactor=1)],
    }


def buffs():
    at_once = [0]
    on_hit_other = [9]
    power_up = ["Effects/Buffs/PowerUp"]
    # AffectPercent is added to AffectValue when a buff has no ReferenceType, so flat amounts set it to 0.
    flat = {"AffectPercent": 0}
    rows = [
        # Attached to every actor: endless carriers of chains.
        buff(10008, "连杀", "击杀后伤害短暂提升", 0, TriggerEvents=[1], AdditionalBuffIds=[10009], Duration=-1),
        buff(10009, "狂热", "伤害提升", 2, TriggerEvents=[7], AffectPercent=0.1, Duration=3,
             EffectPaths=power_up),
        buff(10051, "复活护盾", "复活后短暂无敌", 0, TriggerEvents=[1], AdditionalBuffIds=[10052], Duration=-1),
        buff(10052, "复活无敌", "复活后短暂无敌", 80, TriggerEvents=[11], Duration=3,
             EffectPaths=["Effects/Buffs/Shield"]),
        buff(10081, "大头", "敌人头部变大", 0, TriggerEvents=[1], AdditionalBuffIds=[10082], Duration=-1),
        buff(10082, "大头效果", "头部变大", 83, TriggerEvents=[12], ExitEvents=[13], Duration=-1),
        buff(10084, "缩放", "敌人随玩家缩放", 0, TriggerEvents=[1], AdditionalBuffIds=[10085], Duration=-1),
        buff(10085, "缩放效果", "随玩家缩放", 85, TriggerEvents=[14], ExitEvents=[15], Duration=-1),
        # Drops and survivor rewards.
        buff(10021, "攻击提升", "攻击力提升", 3, TriggerEvents=at_once, AffectValue=20, Duration=20,
             EffectPaths=power_up, **flat),
        buff(10022, "快速换弹", "换弹速度提升", 6, TriggerEvents=at_once, AffectPercent=0.5, Duration=20,
             EffectPaths=power_up),
        buff(10025, "生命上限", "生命上限提升", 9, TriggerEvents=at_once, AffectValue=100, Duration=0,
             EffectPaths=["Effects/Buffs/Heal"], **flat),
        buff(10029, "无敌", "短时间无敌", 80, TriggerEvents=at_once, Duration=8,
             EffectPaths=["Effects/Buffs/Shield"]),
        buff(10035, "回复", "持续回复生命", 60, TriggerEvents=at_once, AffectValue=10, Interval=1, Duration=10,
             EffectPaths=["Effects/Buffs/Heal"], **flat),
        buff(10053, "伤害提升", "伤害提升", 2, TriggerEvents=at_once, AffectPercent=0.3, Duration=20,
             EffectPaths=power_up),
        buff(10055, "瞬间换弹", "换弹瞬间完成", 7, TriggerEvents=at_once, Duration=15, EffectPaths=power_up),
        buff(10066, "无人机", "召唤一架无人机", 23, TriggerEvents=at_once, AffectValue=501, AffectPercent=30,
             Duration=30, DespawnSlaveOnExitSummonBuff=True),
        buff(10068, "金币加成", "击杀金币提升", 86, TriggerEvents=at_once, AffectPercent=0.5, Duration=30),
        buff(10070, "攻击倍增", "攻击力倍增", 72, TriggerEvents=at_once, AffectPercent=0.5, Duration=15,
             EffectPaths=power_up),
        buff(10072, "扩容弹匣", "弹匣容量提升", 87, TriggerEvents=at_once, AffectValue=10, Duration=30, **flat),
        buff(10080, "防爆", "爆炸伤害降低", 79, TriggerEvents=at_once, AffectPercent=0.5, Duration=30),
        buff(40001, "火焰风暴", "临时武器：火焰风暴", 88, TriggerEvents=at_once, AffectValue=1081, Duration=20),
        buff(40002, "破天者", "临时武器：破天者", 88, TriggerEvents=at_once, AffectValue=1082, Duration=20),
        # Helpers of the 200xx drops. Explosions appear where a hit lands, so they hang off an attached chain
        # that reacts to the owner's hits (OnHitOther carries the victim's hit).
        buff(10101, "爆裂弹", "击中时有几率爆炸", 0, TriggerEvents=[1], AdditionalBuffIds=[10102], Duration=20),
        buff(10102, "爆裂", "爆炸", 15, TriggerEvents=on_hit_other, Prob=0.3, Interval=0.5, Duration=0),
        # Carried by weapon hits: burning and freezing.
        buff(20041, "燃烧", "持续灼烧敌人", 56, TriggerEvents=[2], AffectValue=5, Interval=0.5, Duration=3,
             EffectPaths=["Effects/Buffs/Burn"], **flat),
        buff(20044, "冰冻", "冻结敌人", 67, TriggerEvents=[2], Duration=2, EffectPaths=["Effects/Buffs/Frozen"]),
    ]
    # The battle props and bullet effects of the 200xx drops, by kind: (kind, name, description, fields).
    kinds = [(14, "追踪弹", "子弹追踪敌人", {}),
             (17, "分裂弹", "子弹分裂", {}),
             (19, "穿透弹", "子弹穿透敌人", {}),
             (25, "爆裂弹", "击中时有几率爆炸", {"AttachBuffIds": [10101]}),
             (21, "一击必杀", "有几率秒杀敌人", {"AffectPercent": 0.1}),
             (60, "急救", "持续回复生命", {"AffectValue": 8, "AffectPercent": 0, "Interval": 1,
                                        "EffectPaths": ["Effects/Buffs/Heal"]}),
             (82, "大头模式", "敌人头部变大", {}),
             (84, "巨人", "玩家变大", {"AffectPercent": 0.3}),
             (65, "幸运", "增益几率提升", {"AffectPercent": 0.5}),
             (68, "手雷补给", "手雷上限提升", {"AffectValue": 2, "AffectPercent": 0}),
             (73, "护甲", "获得额外生命", {"AffectValue": 50, "AffectPercent": 0,
                                        "EffectPaths": ["Effects/Buffs/Heal"]}),
             (22, "透支", "无需换弹", {})]
    drop_ids = [i for i in range(20001, 20047) if i not in (20008, 20028, 20033, 20039, 20041, 20044)]
    own = drop_rows(at_once)
    for n, id_ in enumerate(drop_ids):
        if id_ in own:
            continue
        kind, name, desc, fields = kinds[n % len(kinds)]
        extra = {"TriggerEvents": at_once, "Duration": 20, "EffectPaths": power_up}
        extra.update(fields)
        rows.append(buff(id_, name, desc, kind, **extra))
    for id_ in sorted(own):
        rows += own[id_]
    # Four drops set battle props down where the player's hits land: each attaches a carrier whose helper reacts to
    # the player's hits on enemies (OnHitOther carries the victim's hit) and, now and then, summons the prop there.
    # AffectPercent is the prop's life in seconds.
    prop_drops = [  # drop, carrier, helper, name, description, template, life, chance, cooldown, radius
        (20038, 10111, 10112, "黑洞", "击中处出现黑洞", "Props/Prop_BlackHole", 5, 0.25, 3, 0),
        (20042, 10113, 10114, "伤害区域", "击中处留下伤害区域", "Props/Prop_DamageArea", 6, 0.3, 2.5, 2.5),
        (20043, 10115, 10116, "漩涡", "击中处卷起漩涡", "Props/Prop_Vortex", 5, 0.25, 3, 0),
        (20046, 10117, 10118, "地雷", "击中处埋下地雷", "Props/Prop_Landmine", 20, 0.35, 1.5, 0),
    ]
    rows = [r for r in rows if r["Id"] not in {d[0] for d in prop_drops}]
    for drop, carrier, helper, name, desc, path, life, chance, cooldown, radius in prop_drops:
        # Kind 25 attaches: a drop of another kind would leave its carrier unattached.
        rows.append(buff(drop, name, desc, 25, TriggerEvents=at_once, AttachBuffIds=[carrier], Duration=20))
        rows.append(buff(carrier, name, desc, 0, TriggerEvents=[1], AdditionalBuffIds=[helper], Duration=20))
        rows.append(buff(helper, name, desc, 61, TriggerEvents=on_hit_other, Prob=chance, Interval=cooldown, Duration=0,
                         SummonType=1, SummonPropPath=path, AffectPercent=life, SummonRadius=radius,
                         SummonForceFactor=1))
    return rows


# ---- Survivors, talents, quests, interventions --------------------------------------------------------------------
# What each survivor gives at its rescue level: the buff granted at the start of every battle, the first injection
# (its value times the level is what the description shows), the texts, and the weapon earned at the top level.
SURVIVOR_EFFECTS = {
    111: (10025, {"IsReplaceAffectValue": True, "ReplaceAffectValue": 20}, False,
          ("最大生命值+{0}", "Max health +{0}", "最大生命值+{0}"), None),
    112: (10022, {"IsReplaceAffectPercent": True, "ReplaceAffectPercent": 0.1}, True,
          ("战斗前20秒换弹速度+{0}%", "Reload {0}% faster for the first 20 s of a battle", "戰鬥前20秒換彈速度+{0}%"),
          1006),
    113: (10053, {"IsReplaceAffectPercent": True, "ReplaceAffectPercent": 0.05}, True,
          ("战斗前20秒伤害+{0}%", "Damage +{0}% for the first 20 s of a battle", "戰鬥前20秒傷害+{0}%"), 1024),
    114: (10035, {"IsReplaceAffectValue": True, "ReplaceAffectValue": 3}, False,
          ("战斗开始后每秒回复{0}点生命，持续10秒", "Heals {0} health a second for the first 10 s of a battle",
           "戰鬥開始後每秒回復{0}點生命，持續10秒"), None),
    115: (10080, {"IsReplaceAffectPercent": True, "ReplaceAffectPercent": 0.1}, True,
          ("战斗前30秒受到的爆炸伤害-{0}%", "Explosion damage taken −{0}% for the first 30 s of a battle",
           "戰鬥前30秒受到的爆炸傷害-{0}%"), None),
    116: (10068, {"IsReplaceAffectPercent": True, "ReplaceAffectPercent": 0.1}, True,
          ("战斗前30秒击杀金币+{0}%", "Kill coins +{0}% for the first 30 s of a battle", "戰鬥前30秒擊殺金幣+{0}%"),
          1051),
}


def rescues():
    table = {}
    for sid, actor_id, (cn, en, tn), per_level, max_level, buff_id, prob in SURVIVORS:
        collection, injection, percent, (desc_cn, desc_en, desc_tn), weapon = SURVIVOR_EFFECTS[sid]
        row = {"Id": sid, "ActorId": actor_id, "Name": cn, "ENName": en, "TNName": tn,
               "Desc": desc_cn, "ENDesc": desc_en, "TNDesc": desc_tn, "IsDescPercent": percent,
               "IconPath": f"UIAssets/Survivors/{en}", "FightWaveCount": 2, "NumberPerLevel": per_level,
               "MaxLevel": max_level, "BuffId": buff_id, "Prob": prob, "CollectionBuffId": collection,
               "BuffInjections": [dict({"StaticBuffTemplateId": collection}, **injection)]}
        if weapon:
            row["MaxLevelReward"] = {"Type": 5, "WeaponId": weapon}
        table[str(sid)] = row
    return table


# Training talents: id, name, the bonus they describe, top level. The bonuses follow the total rescue level, not the
# purchases, so the texts show the present bonus ({0}, {2} or {4}) and say how it grows.
TRAINING = [
    (1, "体能训练", "生命值+{0}\n营救幸存者可提升生命加成", 10),
    (2, "射击训练", "攻击力+{2}\n营救幸存者可提升攻击加成", 10),
    (3, "爆头训练", "爆头伤害+{4}%\n营救幸存者可提升爆头加成", 10),
]
TRAINING_TOP = {1: "体能训练已完成\n营救幸存者可继续提升生命加成", 2: "射击训练已完成\n营救幸存者可继续提升攻击加成",
                3: "爆头训练已完成\n营救幸存者可继续提升爆头加成"}
# Study talents: id, kind, name, description, count, coin share, total rescue level that unlocks it.
STUDY = [
    (101, 48, "赏金研究", "战斗中击杀获得的金币+10%", 0, 0.1, 1),
    (102, 49, "无人机研究", "每场战斗开始时，一架无人机在身旁助战", 0, 0, 3),
    (103, 52, "弹药研究", "手雷携带上限+1", 1, 0, 6),
    (104, 53, "补给研究", "每场战斗手雷满额开局，每个小关后补满", 0, 0, 10),
    (105, 54, "护盾研究", "每场战斗开始时获得8秒无敌护盾", 10029, 0, 14),
    (106, 55, "火控研究", "瞄准时持续开火，无需准星对准敌人", 0, 0, 18),
]


def talents():
    rows = [{"TalentType": 0, "Id": i, "Name": n, "Desc": d, "DescNoAdd": TRAINING_TOP[i],
             "Icon": f"UIAssets/Talents/T{i}", "MaxLevel": top, "UnLockLevel": 0} for i, n, d, top in TRAINING]
    rows += [{"TalentType": 1, "Id": i, "Name": n, "Desc": d, "Icon": f"UIAssets/Talents/S{i}", "BuffType": kind,
              "Count": count, "GrowPercent": grow, "MaxLevel": 1, "UnLockLevel": unlock}
             for i, kind, n, d, count, grow, unlock in STUDY]
    return rows


# The texts of the talent and rescue screens, by their simplified-Chinese key: English, traditional Chinese.
MENU_TEXTS = {
    "体能训练": ("Endurance Drill", "體能訓練"),
    "射击训练": ("Firing Drill", "射擊訓練"),
    "爆头训练": ("Head-shot Drill", "爆頭訓練"),
    "生命值+{0}\n营救幸存者可提升生命加成": ("HP +{0}\nRescue survivors to raise it", "生命值+{0}\n營救倖存者可提升生命加成"),
    "攻击力+{2}\n营救幸存者可提升攻击加成": ("Attack +{2}\nRescue survivors to raise it", "攻擊力+{2}\n營救倖存者可提升攻擊加成"),
    "爆头伤害+{4}%\n营救幸存者可提升爆头加成": ("Head-shot damage +{4}%\nRescue survivors to raise it",
                                       "爆頭傷害+{4}%\n營救倖存者可提升爆頭加成"),
    "体能训练已完成\n营救幸存者可继续提升生命加成": ("Drill complete\nRescues still raise your HP",
                                        "體能訓練已完成\n營救倖存者可繼續提升生命加成"),
    "射击训练已完成\n营救幸存者可继续提升攻击加成": ("Drill complete\nRescues still raise your attack",
                                        "射擊訓練已完成\n營救倖存者可繼續提升攻擊加成"),
    "爆头训练已完成\n营救幸存者可继续提升爆头加成": ("Drill complete\nRescues still raise head-shot damage",
                                        "爆頭訓練已完成\n營救倖存者可繼續提升爆頭加成"),
    "赏金研究": ("Bounty Study", "賞金研究"),
    "战斗中击杀获得的金币+10%": ("Kills in battle pay 10% more coins", "戰鬥中擊殺獲得的金幣+10%"),
    "无人机研究": ("Drone Study", "無人機研究"),
    "每场战斗开始时，一架无人机在身旁助战": ("A drone fights beside you in every battle", "每場戰鬥開始時，一架無人機在身旁助戰"),
    "弹药研究": ("Ordnance Study", "彈藥研究"),
    "手雷携带上限+1": ("Carry one more grenade", "手雷攜帶上限+1"),
    "补给研究": ("Supply Study", "補給研究"),
    "每场战斗手雷满额开局，每个小关后补满": ("Grenades start full and refill after each stage",
                                 "每場戰鬥手雷滿額開局，每個小關後補滿"),
    "护盾研究": ("Shield Study", "護盾研究"),
    "每场战斗开始时获得8秒无敌护盾": ("Start every battle behind an 8-second shield", "每場戰鬥開始時獲得8秒無敵護盾"),
    "火控研究": ("Fire Control Study", "火控研究"),
    "瞄准时持续开火，无需准星对准敌人": ("Keeps firing while you aim, on target or not", "瞄準時持續開火，無需準星對準敵人"),
    "生命值": ("HP", "生命值"),
    "攻击力": ("Attack", "攻擊力"),
    "爆头伤害倍率": ("Head-shot damage", "爆頭傷害倍率"),
    "获得武器": ("Weapon obtained", "獲得武器"),
    "天赋": ("Talents", "天賦"),
    "训练": ("Training", "訓練"),
    "研究": ("Study", "研究"),
    "营救": ("Rescue", "營救"),
    "幸存者": ("Survivors", "倖存者"),
    "训练等级": ("Training level", "訓練等級"),
    "营救等级": ("Rescue level", "營救等級"),
    "当前加成": ("Bonus now", "當前加成"),
    "训练升级": ("Train", "訓練升級"),
    "未营救": ("Not yet rescued", "未營救"),
    "满级奖励": ("Top-level reward", "滿級獎勵"),
    "满级奖励可领取": ("Top-level reward ready!", "滿級獎勵可領取"),
    "营救等级提升": ("Rescue level up!", "營救等級提升"),
    "已完成": ("Done", "已完成"),
    "营救幸存者可提升加成并解锁研究": ("Rescue survivors in battle to raise these bonuses and unlock studies",
                         "營救倖存者可提升加成並解鎖研究"),
}


def quests():
    """Thirty quests in nine chains. The first quest of a chain is an achievement (always open); claiming a quest opens
    the next one of its chain. DescTip names the chain, Desc the goal; both are keys of the text table."""
    def quest(id_, chain, desc, complete, count, rewards, accept=2, param1=-1, param2=-1, opens=None, **extra):
        row = {"Id": id_, "DescTip": chain + "：", "DescTipColor": CHAIN_COLOURS[chain], "Desc": desc, "AcceptType": accept,
               "CompleteType": complete, "CompleteCount": count, "CompleteParam1": param1, "CompleteParam2": param2,
               "Rewards": rewards}
        if opens:
            row["OpenOtherIds"] = opens
        row.update(extra)
        return row
    coin = lambda n: {"Type": 2, "Count": n}  # noqa: E731
    gem = lambda n: {"Type": 0, "Count": n}  # noqa: E731
    gun = lambda i: {"Type": 5, "Id": i}  # noqa: E731
    kill, head, diamonds, done, passed, timed = 0, 1, 3, 6, 7, 10
    return [
        quest(1, "清道夫", "击杀10只僵尸", kill, 10, [gem(10)], accept=0, opens=[2]),
        quest(2, "清道夫", "击杀100只僵尸", kill, 100, [coin(1000)], opens=[3]),
        quest(3, "清道夫", "击杀300只僵尸", kill, 300, [gem(15), coin(1500)], opens=[4]),
        quest(4, "清道夫", "击杀1000只僵尸", kill, 1000, [gem(30)], opens=[5]),
        quest(5, "清道夫", "击杀3000只僵尸", kill, 3000, [gem(60), coin(5000)], opens=[30]),
        quest(30, "清道夫", "击杀10000只僵尸", kill, 10000, [gem(150)]),
        quest(6, "神射手", "爆头击杀10只僵尸", head, 10, [coin(500)], accept=0, opens=[7]),
        quest(7, "神射手", "爆头击杀50只僵尸", head, 50, [gem(10)], opens=[8]),
        quest(8, "神射手", "爆头击杀200只僵尸", head, 200, [gem(20), coin(1500)], opens=[9]),
        quest(9, "神射手", "爆头击杀600只僵尸", head, 600, [gun(1014)], opens=[10]),
        quest(10, "神射手", "爆头击杀1500只僵尸", head, 1500, [gem(50)]),
        quest(11, "开拓者", "通关主街", passed, 1, [coin(800)], accept=0, param1=0, opens=[12, 18]),
        quest(12, "开拓者", "通关港口", passed, 1, [gem(20)], param1=1, opens=[13, 19]),
        quest(13, "开拓者", "通关天台", passed, 1, [coin(2000)], param1=2, opens=[14, 20]),
        quest(14, "开拓者", "通关公路", passed, 1, [gem(30)], param1=3, opens=[15]),
        quest(15, "开拓者", "通关沙漠基地", passed, 1, [coin(4000)], param1=4, opens=[16]),
        quest(16, "开拓者", "通关实验室", passed, 1, [gem(50), coin(5000)], param1=5),
        quest(17, "老兵", "再次通关主街", passed, 1, [coin(600)], accept=0, param1=0, param2=1),
        quest(18, "急行军", "8分钟内通关主街", timed, 480, [gem(15)], param1=0, opens=[29]),
        quest(29, "急行军", "5分钟内通关主街", timed, 300, [gem(25)], param1=0),
        quest(19, "急行军", "12分钟内通关港口", timed, 720, [gem(15), coin(1500)], param1=1),
        quest(20, "急行军", "8分钟内通关天台", timed, 480, [gem(25)], param1=2),
        quest(21, "寻宝者", "累计获得20颗钻石", diamonds, 20, [coin(500)], accept=0, opens=[22]),
        quest(22, "寻宝者", "累计获得100颗钻石", diamonds, 100, [coin(2000)], opens=[23]),
        quest(23, "寻宝者", "累计获得300颗钻石", diamonds, 300, [gem(40), coin(3000)]),
        quest(24, "成就达人", "完成3个任务", done, 3, [gem(10)], accept=0, opens=[25]),
        quest(25, "成就达人", "完成10个任务", done, 10, [gem(25)], opens=[26]),
        quest(26, "成就达人", "完成20个任务", done, 20, [gem(60)]),
        quest(27, "全能战士", "完成清道夫、神射手与开拓者的首个任务", done, 3, [gem(20), coin(1000)], accept=0,
              CompleteParams=[1, 6, 11]),
        quest(28, "巡逻", "击杀150只僵尸(可重复)", kill, 150, [coin(400)], accept=0, ActiveCount=-1),
    ]


# The rich-text colour tag of each chain's name in a quest row.
CHAIN_COLOURS = {
    "清道夫": "<color=#FF9A6A>", "神射手": "<color=#FFD25E>", "开拓者": "<color=#7FD8FF>", "老兵": "<color=#C9B8FF>",
    "急行军": "<color=#A8E05A>", "寻宝者": "<color=#5AE8E0>", "成就达人": "<color=#FFB531>", "全能战士": "<color=#FF7AB8>",
    "巡逻": "<color=#B0C4DE>",
}

# The quest chains' names, the goals and the quest screens' labels: keys of the text table (their simplified-Chinese
# source text) with their English and traditional-Chinese texts, merged into Datas/texts.json by main(). The screens
# also use the table's own "领取", "钻石" and "金币".
QUEST_TEXTS = {
    "清道夫：": ("Cleaner: ", "清道夫："), "神射手：": ("Marksman: ", "神射手："), "开拓者：": ("Pathfinder: ", "開拓者："),
    "老兵：": ("Veteran: ", "老兵："), "急行军：": ("Forced March: ", "急行軍："), "寻宝者：": ("Treasure Hunter: ", "尋寶者："),
    "成就达人：": ("Achiever: ", "成就達人："), "全能战士：": ("All-Rounder: ", "全能戰士："), "巡逻：": ("Patrol: ", "巡邏："),
    "击杀10只僵尸": ("Kill 10 zombies", "擊殺10隻殭屍"), "击杀100只僵尸": ("Kill 100 zombies", "擊殺100隻殭屍"),
    "击杀300只僵尸": ("Kill 300 zombies", "擊殺300隻殭屍"), "击杀1000只僵尸": ("Kill 1,000 zombies", "擊殺1000隻殭屍"),
    "击杀3000只僵尸": ("Kill 3,000 zombies", "擊殺3000隻殭屍"),
    "击杀10000只僵尸": ("Kill 10,000 zombies", "擊殺10000隻殭屍"),
    "爆头击杀10只僵尸": ("Kill 10 zombies with headshots", "爆頭擊殺10隻殭屍"),
    "爆头击杀50只僵尸": ("Kill 50 zombies with headshots", "爆頭擊殺50隻殭屍"),
    "爆头击杀200只僵尸": ("Kill 200 zombies with headshots", "爆頭擊殺200隻殭屍"),
    "爆头击杀600只僵尸": ("Kill 600 zombies with headshots", "爆頭擊殺600隻殭屍"),
    "爆头击杀1500只僵尸": ("Kill 1,500 zombies with headshots", "爆頭擊殺1500隻殭屍"),
    "通关主街": ("Clear Main Street", "通關主街"), "通关港口": ("Clear the Harbour", "通關港口"),
    "通关天台": ("Clear the Rooftops", "通關天台"), "通关公路": ("Clear the Highway", "通關公路"),
    "通关沙漠基地": ("Clear the Desert Base", "通關沙漠基地"), "通关实验室": ("Clear the Laboratory", "通關實驗室"),
    "再次通关主街": ("Clear Main Street a second time", "再次通關主街"),
    "8分钟内通关主街": ("Clear Main Street within 8 minutes", "8分鐘內通關主街"),
    "5分钟内通关主街": ("Clear Main Street within 5 minutes", "5分鐘內通關主街"),
    "12分钟内通关港口": ("Clear the Harbour within 12 minutes", "12分鐘內通關港口"),
    "8分钟内通关天台": ("Clear the Rooftops within 8 minutes", "8分鐘內通關天台"),
    "累计获得20颗钻石": ("Collect 20 diamonds in all", "累計獲得20顆鑽石"),
    "累计获得100颗钻石": ("Collect 100 diamonds in all", "累計獲得100顆鑽石"),
    "累计获得300颗钻石": ("Collect 300 diamonds in all", "累計獲得300顆鑽石"),
    "完成3个任务": ("Complete 3 quests", "完成3個任務"), "完成10个任务": ("Complete 10 quests", "完成10個任務"),
    "完成20个任务": ("Complete 20 quests", "完成20個任務"),
    "完成清道夫、神射手与开拓者的首个任务": ("Complete the first quest of Cleaner, Marksman and Pathfinder",
                                "完成清道夫、神射手與開拓者的首個任務"),
    "击杀150只僵尸(可重复)": ("Kill 150 zombies (repeatable)", "擊殺150隻殭屍(可重複)"),
    "任务": ("Quests", "任務"), "成就": ("Achievements", "成就"), "挑战": ("Challenges", "挑戰"),
    "进行中": ("In progress", "進行中"), "任务奖励": ("Quest Reward", "任務獎勵"), "双倍领取": ("Double", "雙倍領取"),
}


def interventions():
    return [
        {"Id": 1, "AcceptType": 4, "InterveneTimes": 0,
         "Conditions": [{"CompleteType": 5, "CompareType": 1, "CompareCount": 2}],
         "InterveneRewards": [{"RewardType": 6, "InterveneMultiplyFactor": 0.7}]},
        {"Id": 2, "AcceptType": 6, "InterveneTimes": 1,
         "Conditions": [{"CompleteType": 2, "CompareType": 0, "CompareCount": 1}],
         "InterveneRewards": [{"RewardType": 6, "InterveneAssignFactor": 0, "EnemyMaxCount": 3}]},
        # A player revived by video in this battle meets thinner waves, at the first two revivals.
        {"Id": 3, "AcceptType": 5, "InterveneTimes": 2,
         "Conditions": [{"CompleteType": 4, "CompareType": 1, "CompareCount": 1}],
         "InterveneRewards": [{"RewardType": 6, "InterveneMultiplyFactor": 0.6, "EnemyMaxCount": 4}]},
        # A player on a winning streak, past the first two sub-levels and still healthy, meets thicker waves.
        {"Id": 4, "AcceptType": 4, "InterveneTimes": 3,
         "Conditions": [{"CompleteType": 5, "CompareType": 0, "CompareCount": 0},
                        {"CompleteType": 3, "CompareType": 1, "CompareCount": 2},
                        {"CompleteType": 0, "CompareType": 1, "CompareCount": 0.8}],
         "InterveneRewards": [{"RewardType": 6, "InterveneMultiplyFactor": 1.25, "IntervenePlusFactor": 0.05}]},
    ]


def write(name, value):
    path = os.path.join(OUT, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        if isinstance(value, list):
            f.write("[\n" + ",\n".join(json.dumps(r, ensure_ascii=False) for r in value) + "\n]\n")
        else:
            f.write("{\n" + ",\n".join(f"{json.dumps(k)}: {json.dumps(v, ensure_ascii=False)}"
                                       for k, v in value.items()) + "\n}\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    write("BigMapData", maps())
    write("AreaUnits", area_units())
    write("Actors", actors())
    write("Levels", levels())
    write("Boss", bosses())
    write("SpecialEnemySpawnInfo", special_enemies())
    write("Weapons", weapons())
    write("WeaponLvUp", weapon_levels())
    write("BuffData", buffs())
    write("RescueInfo", rescues())
    write("TalentInfo", talents())
    write("QuestsStaticData", quests())
    write("BattleInterveneData", interventions())
    merge_texts(buffs())
    merge_quest_texts()


def merge_quest_texts():
    """Adds or refreshes the rows of the quest chains, goals and screen labels in the text table."""
    path = os.path.join(OUT, "texts.json")
    with open(path, encoding="utf-8") as f:
        table = json.load(f)
    for row in quests():
        for key in (row["DescTip"], row["Desc"]):
            if key not in QUEST_TEXTS:
                raise SystemExit(f"quest {row['Id']}: no English and traditional-Chinese text for {key!r}")
    for key, (en, ct) in QUEST_TEXTS.items():
        table[key] = [en, key, ct]
    with open(path, "w", encoding="utf-8") as f:
        f.write("{\n" + ",\n".join(f" {json.dumps(k, ensure_ascii=False)}: {json.dumps(v, ensure_ascii=False)}"
                                   for k, v in table.items()) + "\n}\n")


def merge_texts(buff_rows):
    """Adds or refreshes the rows of the buff names and descriptions in the text table, keeping every other row."""
    path = os.path.join(OUT, "texts.json")
    with open(path, encoding="utf-8") as f:
        table = json.load(f)
    for row in buff_rows:
        for key in (row["Name"], row["Desc"]):
            if key not in BUFF_TEXTS:
                raise SystemExit(f"buff {row['Id']}: no English and traditional-Chinese text for {key!r}")
            en, ct = BUFF_TEXTS[key]
            table[key] = [en, key, ct]
    for key, (en, ct) in MENU_TEXTS.items():
        table[key] = [en, key, ct]
    with open(path, "w", encoding="utf-8") as f:
        f.write("{\n" + ",\n".join(f" {json.dumps(k, ensure_ascii=False)}: {json.dumps(v, ensure_ascii=False)}"
                                   for k, v in table.items()) + "\n}\n")


if __name__ == "__main__":
    main()
