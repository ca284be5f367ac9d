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
    reload = seq(cond("CheckMagEmpty"), act("Reload"), act("WaitCD", waitTime=1.5))
    burst = seq(act("CloseToTarget", TargetMotor=TARGET, keepDistance=12, RotateSpeed=6, UntileRaycast=True),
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


def carried(approach, reach=0.3):
    """A carried enemy cannot walk: its carrier flies it toward the point above its target until it is within `reach`
    (m, on the horizontal), where the carrier stops, and it claws when the player comes within reach."""
    fly = forever(sel(retarget(), seq(find(), act(approach, TargetMotor=TARGET, keepDistance=reach)), wait(0.5),
                      dynamic=True))
    strike = forever(sel(seq(cond("CheckOwnedTarget", TargetMotor=TARGET), cond("CheckDistancePlayer", CheckDis=3.6),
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
    """The plain boss fight: a telegraphed slam, and a blow of rage each time a quarter of its health is lost."""
    slam = seq(close_in(2.0, 5),
               act("StopMove"),
               act("JustShowWarning", TargetMotor=TARGET, DurationMin=1.0, DurationMax=1.2, FireTipType=CIRCLE),
               act("HitPlayer", TargetMotor=TARGET),
               act("WaitCD", waitTime=1.2, RandomOffsetMin=0, RandomOffsetMax=0.6))
    enraged = seq(cond("CheckHealth", LossOfBlood=True, Threshold=0.25, CompareType=1),
                  act("JustShowWarning", TargetMotor=TARGET, DurationMin=1.5, DurationMax=1.5, FireTipType=CIRCLE),
                  act("HitPlayer", TargetMotor=TARGET))
    return sel(enraged, slam)


def boss():
    return tree(sel(retarget(), seq(find(), slam_or_rage()), wait(0.5), dynamic=True))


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
    # Caged until freed; then fights beside the player until the battle sends it away.
    fight = forever(sel(seq(act("FindTarget", FindTargetType=ENEMY, TargetMotor=TARGET, Angle=120, Distance=40),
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
WAVE_GRAPHS = {"Zombie/Chase": chase, "Zombie/Thrower": thrower, "Zombie/CoverShooter": shooter,
               "Zombie/Float": floater, "Zombie/Bomb": bomber, "Boss/Fight": boss}
OTHER_GRAPHS = {"Air/Helicopter": helicopter, "Friend/Drone": drone, "Friend/Survivor": survivor}


def write(name, graph):
    path = root / f"{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(graph, indent=1, ensure_ascii=False) + "\n")


def main():
    for name, make in WAVE_GRAPHS.items():
        write(name, make())
        write(name + "_Fly", carried("BalloonCloseToTarget"))
        # A propeller rig stops short of the player, in front of him and in his sight: right over his head no aim
        # reaches it.
        write(name + "_Propeller", carried("PropellerCloseToTarget", reach=2.0))
    for name, make in OTHER_GRAPHS.items():
        write(name, make())


if __name__ == "__main__":
    main()
