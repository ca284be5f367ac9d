#!/usr/bin/env python3
"""Writes the actors' behaviour graphs, assets/Graphs/<name>.json, and for every graph a wave actor can run the
"<name>_Fly" and "<name>_Propeller" forms that a carried enemy loads. All graphs of an actor share its blackboard;
"Target" holds the body it fights."""
import json
import pathlib

root = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Graphs"
TARGET = {"bind": "Target"}
PLAYER, ENEMY = 0, 1  # FindType
NONE, CIRCLE, MARK = 0, 1, 2  # EnemyFireTipType
WEAPON, RPG = 0, 2  # EnemyHighTipType: the icon of a circle warning
EGREATER, ELESSER = 1, 2  # CompareType


def task(kind, **fields):
    return {"type": kind, **fields}


def act(kind, **fields):
    return {"node": "Action", "task": task(kind, **fields)}


def cond(kind, **fields):
    return {"node": "Condition", "task": task(kind, **fields)}


def seq(*children):
    return {"node": "Sequence", "children": list(children)}


def sel(*children, dynamic=False):
    node = {"node": "Selector", "children": list(children)}
    if dynamic:
        node["dynamic"] = True
    return node


def forever(child):
    return {"node": "Repeat", "times": -1, "child": child}


def wait(seconds):
    return {"node": "Wait", "seconds": seconds}


def tree(root_node):
    return {"kind": "tree", "root": root_node}


def find(kind=PLAYER):
    return act("FindTarget", FindTargetType=kind, TargetMotor=TARGET, Angle=360, Distance=300)


def retarget():
    # A captive survivor was brought in: drop the target, stop, and choose again (the forced target comes first).
    return seq(cond("CheckEvent", Event="EventForceTarget"), act("GiveUpTarget", TargetMotor=TARGET), act("StopMove"))


# Chasers make for where a player in cover aims from (at a tall cover's open corner, beside it), so they come at
# the side of the cover the player watches.
def close_in(reach, turn_speed):
    return act("CloseToTarget", TargetMotor=TARGET, keepDistance=reach, RotateSpeed=turn_speed, UseTargetCoverPos=True)


def melee(reach, wind_up):
    # A wind-up facing the target, then the blow lands on the target body itself.
    return seq(close_in(reach, 8),
               act("StopMove"),
               act("JustShowWarning", TargetMotor=TARGET, DurationMin=wind_up, DurationMax=wind_up + 0.3),
               act("HitPlayer", TargetMotor=TARGET),
               act("WaitCD", waitTime=0.6, RandomOffsetMin=0, RandomOffsetMax=0.4))


def chase():
    return tree(sel(retarget(), seq(find(), melee(1.1, 0.9)), wait(0.5), dynamic=True))


def ghost():
    # A chaser that comes on see-through and throws off the veil for its blow, so it is plain to see as it strikes.
    veiled = seq(act("EnterTransparent"), close_in(1.1, 8), act("StopMove"), act("ExitTransparent"))
    return tree(sel(retarget(), seq(find(), veiled, melee(1.1, 0.9)), wait(0.5), dynamic=True))


def shield_bearer():
    # Walks in behind its riot shield, which stops the shots that meet it from the front. When the player draws a bead
    # on it, it halts upright behind the shield for a moment (once every four seconds), as the warden ducks behind
    # its own; a crouch would pitch the shield forward and bare its chest. Within reach it claws as the chaser does.
    hunker = seq(cond("CheckTargetAim", TargetMotor=TARGET), cond("CheckCooldown", CooldownTime=4),
                 act("StopMove"), act("LookAtTarget", TargetMotor=TARGET), wait(0.8))
    return tree(sel(retarget(), seq(find(), sel(hunker, melee(1.1, 0.9), dynamic=True)), wait(0.5), dynamic=True))


def thrower():
    lob = seq(act("CloseToTarget", TargetMotor=TARGET, keepDistance=9, RotateSpeed=6, UntileRaycast=True),
              act("StopMove"),
              act("Aim", TargetMotor=TARGET, DurationMin=0.8, DurationMax=1.1, FireTipType=MARK),
              act("ThrowGrenade", TargetMotor=TARGET),
              act("WaitCD", waitTime=3, RandomOffsetMin=-0.5, RandomOffsetMax=0.5))
    close = seq(cond("CheckDistancePlayer", CheckDis=2.5), melee(1.1, 0.8))
    # The claw is looked for while a lob's approach runs: a thrower that walked up to a cover whose top hides the
    # player would else wait there for a clear line for good.
    return tree(sel(retarget(), seq(find(), sel(close, lob, dynamic=True)), wait(0.5), dynamic=True))


def shooter():
    # The gunner stops at its range whatever stands between: a player crouched in cover keeps its head under the
    # barricade, so waiting for a clear line held the gunner where it stood, or walked it up to the player's face.
    # Its rounds strike the cover until the player rises to shoot.
    reload = seq(cond("CheckMagEmpty"), act("Reload"), act("WaitCD", waitTime=1.5))
    burst = seq(act("CloseToTarget", TargetMotor=TARGET, keepDistance=12, RotateSpeed=6),
                act("StopMove"),
                act("Aim", TargetMotor=TARGET, DurationMin=0.9, DurationMax=1.3, FireTipType=MARK, UseFireDelay=True),
                act("Fire", TargetMotor=TARGET, DurationMin=1.0, DurationMax=1.6, FireTipType=MARK),
                act("WaitCD", waitTime=1.5, RandomOffsetMin=-0.3, RandomOffsetMax=0.5))
    return tree(sel(retarget(), seq(find(), sel(reload, burst)), wait(0.5), dynamic=True))


def floater():
    # A carried enemy cannot walk: it faces its target and claws when the player comes within reach.
    strike = seq(cond("CheckDistancePlayer", CheckDis=2.5), cond("CheckCooldown", CooldownTime=1.5),
                 act("HitPlayer", TargetMotor=TARGET))
    face = seq(act("LookAtTarget", TargetMotor=TARGET), wait(0.2))
    return tree(sel(retarget(), seq(find(), sel(strike, face)), wait(0.5), dynamic=True))


# A carrier flies its body 3 m above the player's feet. It halts in front of him, far enough out that the body shows
# well below the highest aim (about 43 degrees up from the eye of a player crouched behind a low cover), and it claws
# from where it halts: 5 m out and 3 to 3.5 m up is 5.8 to 6.1 m away. Halted right over his head (a balloon) or 2 m
# out (a propeller rig), the whole body hung above every aim: the balloon clawed the player to death, and the rig,
# 3.8 m away and so beyond a 3.6 m claw, hung there for good and the wave never ended.
CARRIER_HALT = 5.0  # m from the player, on the horizontal
CARRIER_CLAW = 6.5  # m from the player


def carried(approach):
    """A carried enemy cannot walk: its carrier flies it toward the point above its target until it is within
    `CARRIER_HALT`, where the carrier stops, and it claws when the player comes within `CARRIER_CLAW`."""
    fly = forever(sel(retarget(), seq(find(), act(approach, TargetMotor=TARGET, keepDistance=CARRIER_HALT)),
                      wait(0.5), dynamic=True))
    strike = forever(sel(seq(cond("CheckOwnedTarget", TargetMotor=TARGET),
                             cond("CheckDistancePlayer", CheckDis=CARRIER_CLAW),
                             cond("CheckCooldown", CooldownTime=1.5), act("HitPlayer", TargetMotor=TARGET)),
                         wait(0.2)))
    return tree({"node": "Parallel", "policy": "all", "children": [fly, strike]})


def bomber():
    # Runs in and blows up; a body without an explosive gun hits and dies instead.
    blast = sel(act("DoExplode"), seq(act("HitPlayer", TargetMotor=TARGET), act("ForceDead")))
    return tree(sel(retarget(),
                    seq(find(), close_in(1.6, 10),
                        act("StopMove"), act("JustShowWarning", TargetMotor=TARGET, DurationMin=0.5, DurationMax=0.5,
                                             FireTipType=MARK), blast),
                    wait(0.5), dynamic=True))


def slam_or_rage():
    """The butcher's fight: a telegraphed cleaver slam, and a blow of rage each time a quarter of its health is lost."""
    slam = seq(close_in(2.0, 5),
               act("StopMove"),
               act("JustShowWarning", TargetMotor=TARGET, DurationMin=1.0, DurationMax=1.2, FireTipType=CIRCLE),
               act("HitPlayer", TargetMotor=TARGET),
               act("WaitCD", waitTime=1.2, RandomOffsetMin=0, RandomOffsetMax=0.6))
    enraged = seq(cond("CheckHealth", LossOfBlood=True, Threshold=0.25, CompareType=EGREATER),
                  act("JustShowWarning", TargetMotor=TARGET, DurationMin=1.5, DurationMax=1.5, FireTipType=CIRCLE),
                  act("HitPlayer", TargetMotor=TARGET))
    return sel(enraged, slam)


def boss():
    return tree(sel(retarget(), seq(find(), slam_or_rage()), wait(0.5), dynamic=True))


# Every boss walks up to the player and strikes there, in sight of the cover: one that kept its distance, or hid, would
# stall its stage. What sets them apart is how they come on and how they strike.
def fight(*branches):
    """With a target, the first of `branches` that runs; they are weighed again every tick, so an earlier one (a
    dodge, a rage) cuts a later one (the walk in) short."""
    return tree(sel(retarget(), seq(find(), sel(*branches, dynamic=True)), wait(0.5), dynamic=True))


def blow(wind_up, tip=CIRCLE, icon=WEAPON):
    return [act("JustShowWarning", TargetMotor=TARGET, DurationMin=wind_up, DurationMax=wind_up + 0.2,
                FireTipType=tip, TipType=icon),
            act("HitPlayer", TargetMotor=TARGET)]


def breath(seconds, spread=0.5):
    return act("WaitCD", waitTime=seconds, RandomOffsetMin=0, RandomOffsetMax=spread)


def strike(reach, turn_speed, blows, rest):
    """Walks in to `reach` and lands `blows` (lists of warning-and-hit nodes) one after another, then rests."""
    return seq(close_in(reach, turn_speed), act("StopMove"), *[n for b in blows for n in b], breath(rest))


THROW_RANGE = 10  # m: a bomb thrown from farther falls short


def lob(wind_up):
    return [act("StopMove"), act("Aim", TargetMotor=TARGET, DurationMin=wind_up, DurationMax=wind_up + 0.3,
                                 FireTipType=MARK),
            act("ThrowGrenade", TargetMotor=TARGET)]


def tank():
    # Boulder fists: a long wind-up, then two blows a moment apart; each fifth of its health lost, it hunkers down
    # behind the slab on its back before it comes on again.
    brace = seq(cond("CheckHealth", LossOfBlood=True, Threshold=0.2, CompareType=EGREATER),
                act("StopMove"), act("Crouch", DurationMin=1.2, DurationMax=1.5))
    return fight(brace, strike(2.2, 4, [blow(1.6, icon=RPG), blow(0.5, icon=RPG)], 2.8))


def abomination():
    # Lobs a growth off its swollen arm every seven seconds once it is within a throw, and slams whoever it reaches.
    spit = seq(cond("CheckDistancePlayer", CheckDis=THROW_RANGE), cond("CheckSeeTarget", TargetMotor=TARGET),
               cond("CheckCooldown", CooldownTime=7), *lob(1.0))
    return fight(spit, strike(2.0, 3, [blow(1.2)], 1.6))


def warden():
    # Riot gear: when the player draws a bead on it, it ducks behind its shield for a moment (once every five
    # seconds); up close, quick baton jabs with a short warning.
    duck = seq(cond("CheckTargetAim", TargetMotor=TARGET), cond("CheckCooldown", CooldownTime=5),
               act("StopMove"), act("Crouch", DurationMin=0.8, DurationMax=1.0))
    return fight(duck, strike(1.8, 7, [blow(0.6, tip=MARK)], 0.9))


def stalker():
    # Lean and quick: on its way in it rolls out of the player's aim every five seconds; within reach it slashes twice
    # with its bone blades, too close to dodge.
    slash = seq(cond("CheckDistancePlayer", CheckDis=3.5), act("StopMove"), *blow(0.7), *blow(0.3), breath(1.4))
    dodge = seq(cond("CheckTargetAim", TargetMotor=TARGET), cond("CheckCooldown", CooldownTime=5),
                act("TakeDodge"))
    return fight(slash, dodge, seq(close_in(1.8, 10), act("StopMove")))


def hive():
    # Each quarter of its health lost, the hive bursts once within a throw: it stops and flings two combs; otherwise
    # it claws.
    burst = seq(cond("CheckDistancePlayer", CheckDis=THROW_RANGE),
                cond("CheckHealth", LossOfBlood=True, Threshold=0.25, CompareType=EGREATER),
                *lob(0.8), *lob(0.4))
    return fight(burst, strike(2.0, 5, [blow(1.0)], 1.4))


def juggernaut():
    # One slow smash of the dragged hammer after a long wind-up; under half its health it goes berserk, winding up
    # and resting half as long.
    berserk = seq(cond("CheckHealth", Threshold=0.5, CompareType=ELESSER),
                  strike(2.4, 6, [blow(0.9, icon=RPG)], 1.0))
    return fight(berserk, strike(2.4, 3, [blow(2.0, icon=RPG)], 2.2))


def mother():
    # Veiled: she comes on see-through and throws off the veil for the strike. Each sixth of her health lost she
    # shrieks and comes on unveiled for a few seconds.
    shriek = seq(cond("CheckHealth", LossOfBlood=True, Threshold=0.15, CompareType=EGREATER),
                 act("ExitTransparent"), act("StopMove"),
                 act("JustShowWarning", TargetMotor=TARGET, DurationMin=0.8, DurationMax=0.8, FireTipType=MARK),
                 act("CloseToTarget", TargetMotor=TARGET, keepDistance=2.0, RotateSpeed=6, UseTargetCoverPos=True,
                     UseDuration=True, Duration=3),
                 act("StopMove"))
    veiled = seq(act("EnterTransparent"), close_in(2.0, 6), act("StopMove"), act("ExitTransparent"),
                 *blow(1.1), breath(1.4))
    return fight(shriek, veiled)


def helicopter():
    # Lifts off once, then circles round to face its target and strafes it, a ground marker showing where the
    # burst will land.
    strafe = seq(act("AirAim", TargetMotor=TARGET, DurationMin=1.2, DurationMax=1.6, FireTipType=CIRCLE, TipType=4,
                     TargetPreview="Effects/Temp/HelicopterAimMarker", TargetRadius=1.5),
                 act("AirFire", TargetMotor=TARGET, DurationMin=2, DurationMax=3, PingPongFire=True, AimTarget=False),
                 act("WaitCD", waitTime=2.5))
    return tree(seq(act("TakeFlight", Height=0.5), forever(sel(seq(find(), strafe), wait(0.5)))))


def drone():
    follow = forever(sel(act("DroneMove", keepDistance=1.0, RotateSpeed=8, MaxDistance=3), wait(0.3)))
    shoot = forever(sel(seq(act("FindTarget", FindTargetType=ENEMY, TargetMotor=TARGET, Angle=90, Distance=40),
                            act("Aim", TargetMotor=TARGET, DurationMin=0.3, DurationMax=0.4),
                            act("Fire", TargetMotor=TARGET, DurationMin=0.6, DurationMax=0.8, CheckTarget=True),
                            act("WaitCD", waitTime=0.8)),
                        wait(0.4)))
    return tree({"node": "Parallel", "policy": "all", "children": [follow, shoot]})


def survivor():
    # Caged until freed; then fights beside the player until the battle sends it away. It is freed as its sub-level
    # closes and the player moves on to the next zone, so it looks all round and far for its zombies, and walks up to
    # its pistol's range of them before it aims. Walking up past the player it may stop in the player's line of fire,
    # where it would take the player's shots: it steps off that line before it aims.
    fight = forever(sel(seq(act("FindTarget", FindTargetType=ENEMY, TargetMotor=TARGET, Angle=360, Distance=80),
                            act("CloseToTarget", TargetMotor=TARGET, keepDistance=20, RotateSpeed=6),
                            act("StopMove"),
                            act("ClearLineOfFire"),
                            act("Aim", TargetMotor=TARGET, DurationMin=0.4, DurationMax=0.6),
                            act("Fire", TargetMotor=TARGET, DurationMin=0.8, DurationMax=1.2),
                            act("WaitCD", waitTime=1.0)),
                        wait(0.5)))
    return {"kind": "fsm", "start": "Caged",
            "states": [
                {"name": "Caged", "actions": [task("StopMove")],
                 "transitions": [{"to": "Fight", "condition": task("CheckEvent", Event="BeRescued")}]},
                {"name": "Fight", "tree": fight,
                 "transitions": [{"to": "Leave", "condition": task("CheckEvent", Event="SurvivalLeave")}]},
                {"name": "Leave", "actions": [task("GiveUpTarget", TargetMotor=TARGET),
                                              task("SurvivalMove", keepDistance=1.0, RotateSpeed=8, UseDuration=True,
                                                   Duration=8)],
                 "transitions": [{"to": "Gone", "onFinish": True}]},
                {"name": "Gone", "actions": [task("StopMove")]},
            ]}


# Graphs a wave actor can run: each also gets the forms of a carried enemy.
WAVE_GRAPHS = {"Zombie/Chase": chase, "Zombie/Ghost": ghost, "Zombie/Shield": shield_bearer, "Zombie/Thrower": thrower,
               "Zombie/CoverShooter": shooter, "Zombie/Float": floater, "Zombie/Bomb": bomber, "Boss/Fight": boss,
               "Boss/Tank": tank,
               "Boss/Spit": abomination, "Boss/Warden": warden, "Boss/Stalk": stalker, "Boss/Hive": hive,
               "Boss/Juggernaut": juggernaut, "Boss/Mother": mother}
OTHER_GRAPHS = {"Air/Helicopter": helicopter, "Friend/Drone": drone, "Friend/Survivor": survivor}


def write(name, graph):
    path = root / f"{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(graph, indent=1, ensure_ascii=False) + "\n")


def main():
    for name, make in WAVE_GRAPHS.items():
        write(name, make())
        write(name + "_Fly", carried("BalloonCloseToTarget"))
        write(name + "_Propeller", carried("PropellerCloseToTarget"))
    for name, make in OTHER_GRAPHS.items():
        write(name, make())


if __name__ == "__main__":
    main()
