#!/usr/bin/env python3
"""Writes assets/Animations/Characters/Character.json: the one animator controller of every humanoid (soldiers,
zombies, the player's hidden body), on the clips of scripts/make_character_clips.py.

Two layers. The base layer moves the whole body: spawning, walking, cover and its corners, hits, death, getting up,
rolls, falls, jumps and climbs. The "Gun" layer owns the arms only (from the shoulders down), so a body keeps
walking, crouching or taking cover while its hands aim, fire, reload, equip, throw or strike. Clawed bodies (the
zombies) play the base layer's locomotion on the arms too, so their arms swing with their walk; empty hands walk as
a soldier does, which is what moves the player's hidden body. Death and spawning
play on both layers from the same clips, so the arms fall and rise with the body.

Weapon actions end only through their state hooks, so every hooked state leaves by itself or on the trigger that
interrupts it, and no trigger the motor sets is left unconsumed in the state it is meant for."""
import json
import re

import character_pose as cp

OUT = cp.ROOT / "assets/Animations/Characters/Character.json"
A = "Animations/Characters/"

FLOATS = {"SpawnType": 0, "IdleValue": 0, "MoveValue": 0, "BodyValue": 0, "Tool": 0, "GunVariant": 0,
          "ShootType": 0, "GetHitAngle": 0, "GetHitType": 0, "GetHitMove": 0, "Speed": 1, "AimSpeed": 1,
          "AimRotation": 0, "Rotation": 0, "SmoothRotation": 0, "MovementSpeed": 0, "MovementX": 0, "MovementZ": 0,
          "CrouchToStand": 1, "IdleToAim": 0, "CoverDirection": 1, "CoverHeight": 0, "CoverOffsetDirection": 0,
          "ThrowAngle": 0, "ClimbHeight": 1, "JumpSpeed": 0, "JumpLeg": 0, "ReloadSpeed": 1}
FLOATS.update({f"BodyValue{i}": 1 if i == 0 else 0 for i in range(9)})
INTS = ["Body", "GunType", "MeleeType", "WeaponType", "WeaponSubId"]
BOOLS = {"IsDead": False, "IsMirrored": False, "IsFalling": False, "IsGrounded": True, "IsWeaponReady": False,
         "IsTool": False, "IsBlocking": False, "IsUsingWeapon": False, "IsAlternateUse": False, "IsInCover": False,
         "IsInLowCover": False, "IsInTallLeftCover": False, "IsInTallCoverBack": False, "IsVault": False,
         "HasGrenade": False, "Shutdown": False}
# "IsFiring" is set as a trigger when firing starts and cleared as a bool when it stops: one value.
TRIGGERS = ["Equip", "Unequip", "LoadMagazine", "LoadBullet", "InterruptLoad", "Pump", "GetHit", "CancelGetHit",
            "Hit", "ComboHit", "EndMelee", "SuccessfulBlock", "TakeGrenade", "ThrowGrenade", "Resurrect", "IsFiring",
            "ImmediateIdle", "ImmediateAim", "CornerAim", "Jump", "Fall", "Roll", "Climb"]

CLAWED = (4, 5)  # fist and machete: the zombies' bodies; empty hands (0) walk like a soldier, as the player does


def c(name, speed=None):
    out = {"clip": A + name}
    if speed:
        out["speed"] = speed
    return out


def blend(kind, x, children, y=None):
    b = {"type": kind}
    if x:
        b["x"] = x
    if y:
        b["y"] = y
    b["children"] = children
    return {"blend": b}


def at(pos, motion):
    return dict(motion, at=pos if isinstance(pos, list) else [pos])


def by_body(motions):
    """A blend over "BodyValue" (0-8, whole numbers); `motions` maps each body value to its motion. Runs of one
    motion share a child, so that big trees appear once per run."""
    children = []
    for i in range(9):
        starts = i == 0 or motions[i] != motions[i - 1]
        ends = i == 8 or motions[i] != motions[i + 1]
        if starts or ends:
            children.append((i, motions[i]))
    return blend("1d", "BodyValue", [at(i, m) for i, m in children])


def directions(idle, forward, back, left, right):
    return blend("2d", "MovementX", [at([0, 0], idle), at([0, 1], forward), at([0, -1], back), at([-1, 0], left),
                                     at([1, 0], right)], y="MovementZ")


def motion_length(motion):
    """Seconds of one pass of a motion at speed 1; a blend counts as its longest child."""
    if "clip" in motion:
        path = cp.ROOT / "assets" / (motion["clip"] + ".json")
        return json.loads(path.read_text())["length"] / motion.get("speed", 1)
    return max(motion_length(child) for child in motion["blend"]["children"])


def state(name, motion, tag=None, hooks=None, speed_param=None, transitions=None, speed=None):
    """A state; its transitions' durations are given in seconds and written as shares of the state's length."""
    s = {"name": name}
    s.update(motion)
    if tag:
        s["tag"] = tag
    if speed_param:
        s["speedParam"] = speed_param
    if speed:
        s["speed"] = speed
    if hooks:
        s["hooks"] = [{"type": h} if isinstance(h, str) else {"type": h[0], "settings": h[1]} for h in hooks]
    if transitions:
        seconds = motion_length(motion)
        s["transitions"] = [dict(t, duration=round(min(1.0, t["duration"] / seconds), 3)) for t in transitions]
    return s


def to(target, when=None, exit_time=None, duration=0.1, **extra):
    t = {"to": target}
    if when:
        t["when"] = when
    if exit_time is not None:
        t["exitTime"] = exit_time
    t["duration"] = duration
    t.update(extra)
    return t


# ---- Motions ------------------------------------------------------------------------------------------------------
STAND_IDLE = blend("1d", "Rotation", [at(-90, c("TurnLeft90")), at(-20, c("Idle")), at(20, c("Idle")),
                                      at(90, c("TurnRight90"))])
SOLDIER = blend("1d", "CrouchToStand", [
    at(0, blend("1d", "MovementSpeed", [
        at(0, c("CrouchIdle")),
        at(0.5, directions(c("CrouchIdle"), c("CrouchWalk"), c("CrouchWalkBack"), c("CrouchStrafeLeft"),
                           c("CrouchStrafeRight"))),
        at(1, directions(c("CrouchIdle"), c("CrouchWalk", 1.4), c("CrouchWalkBack", 1.4), c("CrouchStrafeLeft", 1.4),
                         c("CrouchStrafeRight", 1.4)))])),
    at(1, blend("1d", "MovementSpeed", [
        at(0, STAND_IDLE),
        at(0.5, directions(c("Idle"), c("Walk"), c("WalkBack"), c("StrafeLeft"), c("StrafeRight"))),
        at(1, directions(c("Idle"), c("Run"), c("RunBack"), c("StrafeLeft", 1.8), c("StrafeRight", 1.8))),
        at(2, c("Sprint"))]))])
# Idle variants 0-11 stand, 12-14 crawl; move variants 0-3 drag the right leg, 4-7 the left, 8 crawls.
ZOMBIE_IDLE = blend("1d", "IdleValue", [at(0, c("ZombieIdle")), at(5, c("ZombieIdle")),
                                        at(6, c("ZombieIdleLopsided")), at(11, c("ZombieIdleLopsided")),
                                        at(12, c("ZombieCrawlIdle"))])
ZOMBIE_WALK = blend("1d", "MoveValue", [at(0, c("ZombieWalk")), at(3, c("ZombieWalk")), at(4, c("ZombieWalkDrag")),
                                        at(7, c("ZombieWalkDrag")), at(8, c("ZombieCrawl"))])
ZOMBIE_RUN = blend("1d", "MoveValue", [at(0, c("ZombieRun")), at(7, c("ZombieRun")), at(8, c("ZombieCrawl", 1.6))])
ZOMBIE = blend("1d", "MovementSpeed", [at(0, ZOMBIE_IDLE), at(0.5, ZOMBIE_WALK), at(1, ZOMBIE_RUN)])
LOCOMOTION = by_body({i: ZOMBIE if i in CLAWED else SOLDIER for i in range(9)})

SPAWN = blend("1d", "SpawnType", [at(0, c("SpawnStand")), at(1, c("SpawnRise"))])
DEATH = blend("1d", "GetHitAngle", [at(-180, c("DeathForward")), at(-100, c("DeathForward")),
                                    at(-80, c("DeathBack")), at(80, c("DeathBack")), at(100, c("DeathForward")),
                                    at(180, c("DeathForward"))])
GET_HIT = blend("1d", "GetHitType", [
    at(-1, c("HitMoving")),
    at(0, blend("1d", "GetHitAngle", [at(-180, c("HitBack")), at(-90, c("HitLeft")), at(0, c("HitFront")),
                                      at(90, c("HitRight")), at(180, c("HitBack"))]))])
LOW_COVER = blend("1d", "MovementSpeed", [
    at(0, blend("1d", "CoverDirection", [at(-1, c("CoverLowLeft")), at(1, c("CoverLowRight"))])),
    at(0.5, blend("1d", "MovementX", [at(-1, c("CoverLowWalkLeft")), at(0, c("CoverLowRight")),
                                      at(1, c("CoverLowWalkRight"))]))])
TALL_COVER = blend("1d", "MovementSpeed", [
    at(0, blend("1d", "CoverDirection", [at(-1, c("CoverTallLeft")), at(1, c("CoverTallRight"))])),
    at(0.5, blend("1d", "MovementX", [at(-1, c("CoverTallWalkLeft")), at(0, c("CoverTallRight")),
                                      at(1, c("CoverTallWalkRight"))]))])
COVER = blend("1d", "CoverHeight", [at(0, LOW_COVER), at(1, TALL_COVER)])
STEP_OUT = blend("1d", "CoverHeight", [
    at(0, c("StepOutLow")),
    at(1, blend("1d", "CoverDirection", [at(-1, c("StepOutTallLeft")), at(1, c("StepOutTallRight"))]))])
STEP_BACK = blend("1d", "CoverHeight", [
    at(0, c("StepBackLow")),
    at(1, blend("1d", "CoverDirection", [at(-1, c("StepBackTallLeft")), at(1, c("StepBackTallRight"))]))])
CLIMB = blend("1d", "ClimbHeight", [at(0.75, c("ClimbLow")), at(1.2, c("ClimbLow")), at(2.5, c("ClimbHigh"))])

# ---- Base layer ---------------------------------------------------------------------------------------------------
ALIVE = "!IsDead"
MOVES = [  # leaving a free state for an action, checked in order
    to("Climb", ["Climb", "!IsVault", ALIVE], duration=0.1), to("Vault", ["Climb", "IsVault", ALIVE], duration=0.1),
    to("Roll", ["Roll", ALIVE], duration=0.05), to("Jump", ["Jump", ALIVE], duration=0.1),
    to("Fall", ["Fall", ALIVE], duration=0.15),
]
base_states = [
    # The hook holds an active ragdoll's rig kinematic while the body appears.
    state("Spawn", SPAWN, tag="Spawn", hooks=["SpawnAnimation"],
          transitions=[to("Walking", exit_time=0.95, duration=0.05)]),
    state("Walking", LOCOMOTION, hooks=["WalkAnimation"], speed_param="Speed", transitions=[
        to("StepOut", ["CornerAim", "CoverOffsetDirection > 0"], duration=0.05),
        to("StepBack", ["CornerAim", "CoverOffsetDirection < 0"], duration=0.05),
        to("Cover", ["IsInCover"], duration=0.2),
        to("Fall", ["IsFalling", "!IsGrounded"], duration=0.2)] + MOVES),
    state("Cover", COVER, hooks=["CoverAnimation"], transitions=[
        to("StepOut", ["CornerAim", "CoverOffsetDirection > 0"], duration=0.05),
        to("StepBack", ["CornerAim", "CoverOffsetDirection < 0"], duration=0.05),
        to("Walking", ["!IsInCover"], duration=0.2)] + MOVES),
    state("StepOut", STEP_OUT, tag="MoveCoverOffset", hooks=["CoverOffsetAnimation"], transitions=[
        to("StepBack", ["CornerAim", "CoverOffsetDirection < 0"], duration=0.05),
        to("Cover", ["IsInCover"], exit_time=1, duration=0.1), to("Walking", exit_time=1, duration=0.1)]),
    state("StepBack", STEP_BACK, tag="MoveCoverOffset", hooks=["CoverOffsetAnimation"], transitions=[
        to("StepOut", ["CornerAim", "CoverOffsetDirection > 0"], duration=0.05),
        to("Walking", ["!IsInCover"], exit_time=1, duration=0.1), to("Cover", exit_time=1, duration=0.1)]),
    state("GetHit", GET_HIT, tag="GetHit", hooks=["GetHitAnimation"], transitions=[
        to("Walking", ["CancelGetHit"], duration=0.15), to("Cover", ["IsInCover"], exit_time=0.9, duration=0.15),
        to("Walking", exit_time=0.9, duration=0.15)]),
    state("Death", DEATH, tag="Dead", transitions=[to("GetUp.GetUpFromBack", ["Resurrect"], duration=0.2)]),
    {"group": "GetUp", "states": [
        state("GetUpFromBack", c("GetUpFromBack"), tag="GetUp", hooks=["GetUpAnimation"],
              transitions=[to("Walking", exit_time=0.95, duration=0.1)]),
        state("GetUpFromBelly", c("GetUpFromBelly"), tag="GetUp", hooks=["GetUpAnimation"],
              transitions=[to("Walking", exit_time=0.95, duration=0.1)])]},
    state("Roll", c("Roll"), tag="Roll", hooks=["RollAnimation"],
          transitions=[to("Cover", ["IsInCover"], exit_time=0.95, duration=0.1),
                       to("Walking", exit_time=0.95, duration=0.1)]),
    state("Fall", c("Fall"), tag="Fall", transitions=[to("Walking", ["IsGrounded"], duration=0.15)]),
    state("Jump", c("Jump"), tag="Jump", hooks=["JumpAnimation"],
          transitions=[to("Fall", ["IsFalling", "!IsGrounded"], exit_time=0.7, duration=0.2),
                       to("Walking", exit_time=0.95, duration=0.1)]),
    state("Climb", CLIMB, tag="Climb", hooks=["ClimbStart", "ClimbAnimation"],
          transitions=[to("Walking", exit_time=0.95, duration=0.1)]),
    state("Vault", c("Vault"), tag="Climb", hooks=["ClimbAnimation"],
          transitions=[to("Walking", exit_time=0.95, duration=0.1)]),
]
# Any-state durations are shares of whichever state is left: kept short.
base_any = [
    to("Death", ["IsDead"], duration=0.1),
    to("GetHit", ["GetHit", ALIVE], duration=0.05),
    # A body asked to stand idle at once is put straight into its walking state, whose locomotion at rest is the
    # idle, from the start of its cycle: it is walking from that frame on, its support hand on a rifle's grip and a
    # carried body hanging, instead of standing a whole cycle in a copy of the walk that neither holds.
    to("Walking", ["ImmediateIdle", ALIVE], duration=0, toSelf=True),
]

# ---- "Gun" layer --------------------------------------------------------------------------------------------------
HOLD = by_body({0: c("ArmsEmpty"), 1: c("ArmsPistolHold"), 2: c("ArmsRifleHold"), 3: c("ArmsPistolHold"),
                4: ZOMBIE, 5: ZOMBIE, 6: c("ArmsLauncherHold"), 7: c("ArmsMinigun"), 8: c("ArmsDualHold")})
AIM = by_body({0: c("ArmsEmpty"), 1: c("ArmsPistolAim"), 2: c("ArmsRifleAim"), 3: c("ArmsPistolAim"), 4: ZOMBIE,
               5: ZOMBIE, 6: c("ArmsLauncherAim"), 7: c("ArmsMinigun"), 8: c("ArmsDualAim")})
FIRE = by_body({0: c("ArmsPistolFire"), 1: c("ArmsPistolFire"), 2: c("ArmsRifleFire"), 3: c("ArmsPistolFire"),
                4: c("ArmsPistolFire"), 5: c("ArmsPistolFire"), 6: c("ArmsLauncherFire"), 7: c("ArmsMinigunFire"),
                8: c("ArmsDualFire")})
EQUIP = by_body({i: c("ArmsClawsReady") if i in CLAWED else c("ArmsEquip") for i in range(9)})
UNEQUIP = by_body({i: c("ArmsClawsDown") if i in CLAWED else c("ArmsUnequip") for i in range(9)})
RELOAD = by_body({i: c("ArmsPistolReload") if i in (0, 1, 3, 4, 5, 8) else c("ArmsRifleReload") for i in range(9)})
MELEE = blend("1d", "MeleeType", [at(0, c("ArmsClawSwipe")), at(1, c("ArmsButtStrike")), at(2, c("ArmsButtStrike")),
                                  at(3, c("ArmsClawSwipe")), at(4, c("ArmsMacheteChop"))])
COMBO = blend("1d", "MeleeType", [at(0, c("ArmsClawBackhand")), at(2, c("ArmsButtStrike")),
                                  at(3, c("ArmsClawBackhand")), at(4, c("ArmsMacheteChop"))])
BACK_TO_HANDS = [to("Aim", ["IsUsingWeapon"], exit_time=1, duration=0.1), to("Idle", exit_time=1, duration=0.15)]


def reload_hook(kind, end=0.9):
    return ("ReloadAnimation", {"Type": kind, "Begin": 0.1, "End": end})


gun_states = [
    state("Spawn", SPAWN, tag="Spawn", transitions=[to("Idle", exit_time=0.95, duration=0.05)]),
    state("Idle", HOLD, transitions=[to("Aim", ["ImmediateAim"], duration=0), to("Aim", ["IsUsingWeapon"],
                                                                                 duration=0.12)]),
    state("Aim", AIM, tag="Aim", transitions=[to("Idle", ["!IsUsingWeapon"], duration=0.2)]),
    state("Fire", FIRE, tag="Aim", transitions=BACK_TO_HANDS),
    state("Reload", RELOAD, tag="Reload", speed_param="ReloadSpeed", hooks=[reload_hook(0)],
          transitions=[to("Idle", ["InterruptLoad"], duration=0.1)] + BACK_TO_HANDS),
    state("Load Bullet", c("ArmsLoadShell"), tag="Reload", speed_param="ReloadSpeed", hooks=[reload_hook(1, 0.8)],
          transitions=[to("Idle", ["InterruptLoad"], duration=0.1)] + BACK_TO_HANDS),
    state("Pump", c("ArmsPump"), tag="Reload", speed_param="ReloadSpeed", hooks=[reload_hook(2, 0.85)],
          transitions=BACK_TO_HANDS),
    state("Equip", EQUIP, tag="Equip", hooks=[("EquipAnimation", {"Grab": 0.45, "End": 0.9})],
          transitions=BACK_TO_HANDS),
    state("Unequip", UNEQUIP, tag="Equip", hooks=[("UnequipAnimation", {"Put": 0.5})],
          transitions=[to("Idle", exit_time=1, duration=0.1)]),
    state("Grenade", c("ArmsGrenadeHold"), tag="Grenade", hooks=["GrenadeAnimation"],
          transitions=[to("Throw", ["ThrowGrenade"], duration=0.05), to("Idle", ["!HasGrenade"], duration=0.2)]),
    state("Throw", c("ArmsThrow"), tag="Grenade", hooks=[("ThrowAnimation", {"Moment": 0.5})],
          transitions=[to("Idle", exit_time=1, duration=0.15)]),
    state("Melee", MELEE, tag="Melee", hooks=[("MeleeAnimation", {"ScanStart": 0.35, "ScanEnd": 0.7, "EnableCombo": True,
                                                                  "ComboCheck": 0.6, "Moment": 0.5, "End": 0.9})],
          transitions=[to("MeleeCombo", ["ComboHit"], duration=0.05), to("Idle", ["EndMelee"], duration=0.15),
                       to("Idle", exit_time=1, duration=0.15)]),
    state("MeleeCombo", COMBO, tag="Melee", hooks=[("MeleeAnimation", {"ScanStart": 0.3, "ScanEnd": 0.6,
                                                                       "Moment": 0.5, "End": 0.9})],
          transitions=[to("Idle", ["EndMelee"], duration=0.15), to("Idle", exit_time=1, duration=0.15)]),
    state("Use Tool", c("ArmsToolUse"), tag="Tool", hooks=[("WeaponUseAnimation", {"Moment": 0.5})],
          transitions=BACK_TO_HANDS),
    state("Dead", DEATH, tag="Dead", transitions=[to("Idle", [ALIVE], duration=0.3)]),
]
gun_any = [
    to("Dead", ["IsDead"], duration=0.1),
    to("Unequip", ["Unequip", ALIVE], duration=0.1),
    to("Equip", ["Equip", ALIVE], duration=0.1),
    to("Reload", ["LoadMagazine", ALIVE], duration=0.1),
    to("Load Bullet", ["LoadBullet", ALIVE], duration=0.1),
    to("Pump", ["Pump", ALIVE], duration=0.05),
    to("Grenade", ["TakeGrenade", ALIVE], duration=0.1),
    to("Throw", ["ThrowGrenade", ALIVE], duration=0.05),
    to("Melee", ["Hit", ALIVE], duration=0.05),
    to("Use Tool", ["IsUsingWeapon", "IsTool", ALIVE], duration=0.1),
    to("Fire", ["IsFiring", ALIVE], duration=0.01),
]


def main():
    params = {}
    for name, default in FLOATS.items():
        params[name] = {"type": "float", "default": default} if default else "float"
    for name in INTS:
        params[name] = "int"
    for name, default in BOOLS.items():
        params[name] = {"type": "bool", "default": True} if default else "bool"
    for name in TRIGGERS:
        params[name] = "trigger"
    controller = {
        "comment": "Generated by scripts/make_character_animator.py: do not edit by hand. " + __doc__.split("\n\n")[1]
        .replace("\n", " "),
        "parameters": params,
        "layers": [
            {"name": "Base", "default": "Spawn", "ik": True, "states": base_states, "any": base_any},
            {"name": "Gun", "default": "Spawn", "mask": ["LeftShoulder", "RightShoulder"], "states": gun_states,
             "any": gun_any},
        ],
    }
    text = json.dumps(controller, indent=1, ensure_ascii=False)
    text = re.sub(r"\[\s*([-0-9.e]+),\s*([-0-9.e]+)\s*\]", r"[\1, \2]", text)
    text = re.sub(r"\[\s*([-0-9.e]+)\s*\]", r"[\1]", text)
    OUT.write_text(text + "\n")
    print(OUT)


if __name__ == "__main__":
    main()
