#!/usr/bin/env python3
"""Writes the character clips, assets/Animations/Characters/*.json: the soldiers' locomotion, cover, hits, deaths,
rolls and climbs; the zombies' variants (built on the zombie clips of assets/Animations/Zombie); and the arm clips
of the "Gun" layer (holds, aims, shots, reloads, equips, grenades, melee, tools). Poses are keyed by hand; hands are
placed by a two-bone solver and feet put on the ground by forward kinematics (scripts/character_pose.py)."""
import copy
import json
import re

import character_pose as cp

OUT = cp.ROOT / "assets/Animations/Characters"
ZOMBIE = cp.ROOT / "assets/Animations/Zombie"
ARMS = ["LeftShoulder", "LeftUpperArm", "LeftLowerArm", "LeftHand",
        "RightShoulder", "RightUpperArm", "RightLowerArm", "RightHand"]
clips = {}


def between(a, b):
    """The pose halfway from a to b, angles taken straight (close to the engine's blend for the spans keyed here)."""
    out = {}
    for k in set(a) | set(b):
        if k in cp.BONES:
            out[k] = tuple((x + y) / 2 for x, y in zip(a.get(k, (0, 0, 0)), b.get(k, (0, 0, 0))))
    ha, hb = a.get("Hips@", (0, 0)), b.get("Hips@", (0, 0))
    if len(ha) == 2 and len(hb) == 2:
        out["Hips@"] = ((ha[0] + hb[0]) / 2, (ha[1] + hb[1]) / 2)
        out["lift"] = (a.get("lift", 0.0) + b.get("lift", 0.0)) / 2
    return out


def clip(name, comment, length, keys, loop=False, root_motion=False, events=None, ground=True, bones=None,
         settle=False):
    """keys: [(t, pose)], pose {bone: rot, "Hips@": (x, y, z) or (x, z) to be grounded, "lift": metres}. With
    `settle` n, n times a grounded key is added halfway between each two, so that a body going down or getting up does not
    sink into the ground between its keys."""
    for _ in range(int(settle)):
        keys = [k for (t0, p0), (t1, p1) in zip(keys, keys[1:]) for k in ((t0, p0), ((t0 + t1) / 2, between(p0, p1)))
                ] + [keys[-1]]
    tracks = {}
    used = set()
    for _, pose in keys:
        used.update(b for b in pose if b in cp.BONES)
    used.add("Hips")
    if bones is not None:
        used &= set(bones)
    for t, pose in keys:
        hips = pose.get("Hips@", (0.0, 0.0))
        if len(hips) == 2:
            hips = cp.grounded_hips(pose, hips[0], hips[1], pose.get("lift", 0.0)) if ground else (
                hips[0], cp.HIPS_REST[1] + pose.get("lift", 0.0), hips[1])
        for b in sorted(used, key=cp.ORDER.index):
            if b not in pose and b != "Hips":
                continue
            k = {"t": round(t, 3)}
            if b == "Hips":
                if bones is None or "Hips" in bones:
                    k["pos"] = [round(v, 3) for v in hips]
                    k["rot"] = list(pose.get("Hips", (0, 0, 0)))
                else:
                    continue
            else:
                k["rot"] = [round(v, 1) for v in pose[b]]
            if "ease" in pose:
                k["ease"] = pose["ease"]
            tracks.setdefault(b, []).append(k)
    out = {"comment": comment, "length": round(length, 3), "ease": "smooth"}
    if loop:
        out["loop"] = True
    if root_motion:
        out["rootMotion"] = True
    out["bones"] = tracks
    if events:
        out["events"] = events
    clips[name] = out


def mirrored(name, source, comment):
    src = copy.deepcopy(clips[source])
    bones = {}
    for b, keys in src["bones"].items():
        for k in keys:
            if "rot" in k:
                k["rot"] = list(cp.mirror_rot(k["rot"]))
            if "pos" in k:
                k["pos"][0] = round(-k["pos"][0], 3)
        bones[cp.mirror_name(b)] = keys
    src["bones"] = bones
    src["comment"] = comment
    clips[name] = src


def zombie(name, source, comment=None, mirror=False):
    src = json.loads((ZOMBIE / f"{source}.json").read_text())
    clips["_" + source] = src
    if mirror:
        mirrored(name, "_" + source, comment)
    else:
        src = copy.deepcopy(src)
        if comment:
            src["comment"] = comment
        clips[name] = src
    clips.pop("_" + source)


def merged(*poses, **extra):
    out = {}
    for p in poses:
        out.update(p)
    out.update(extra)
    return out


# ---- Soldier locomotion -------------------------------------------------------------------------------------------
STAND = {"Spine": (4, 0, 0), "Chest": (2, 0, 0), "Neck": (-4, 0, 0), "Head": (-2, 0, 0),
         "LeftUpperLeg": (-4, 0, -2), "LeftLowerLeg": (8, 0, 0), "LeftFoot": (-4, 0, 2),
         "RightUpperLeg": (-2, 0, 3), "RightLowerLeg": (5, 0, 0), "RightFoot": (-3, 0, -3),
         "LeftUpperArm": (0, 8, 72), "LeftLowerArm": (0, 14, 0), "RightUpperArm": (0, -8, -72),
         "RightLowerArm": (0, -14, 0)}


def leg(side, thigh, knee, foot, spread=0.0):
    s = -1 if side == "Left" else 1
    return {side + "UpperLeg": (thigh, 0, spread * s), side + "LowerLeg": (knee, 0, 0), side + "Foot": (foot, 0, 0)}


def cycle(name, comment, period, stride, phases, lean, arms=0.0, bounce=0.0, side_step=0.0, flight=0.0):
    """A loop of two steps. phases: four (left leg, right leg) tuples for contact, down, passing and up of the left
    step; the right step mirrors them. Hips travel `stride` forward per period (or `side_step` sideways)."""
    keys = []
    quarter = period / 8
    for i in range(9):
        li = i % 8
        left, right = phases[li % 4] if li < 4 else (phases[li % 4][1], phases[li % 4][0])
        pose = {"Spine": (lean, 6 if li < 4 else -6, 0), "Chest": (2, 3 if li < 4 else -3, 0), "Neck": (-lean * 0.6, 0, 0),
                "Head": (-2, -3 if li < 4 else 3, 0), "Hips": (0, 0, 2 if li < 4 else -2)}
        pose.update(leg("Left", *left))
        pose.update(leg("Right", *right))
        if arms:
            swing = arms * (1 if li < 4 else -1) * (1 if li % 4 < 2 else 0.3)
            pose.update({"LeftUpperArm": (0, 10 - swing, 72), "LeftLowerArm": (0, 20, 0),
                         "RightUpperArm": (0, -10 - swing, -72), "RightLowerArm": (0, -20, 0)})
        frac = i / 8
        pose["Hips@"] = (side_step * frac, stride * frac)
        if flight and li % 4 == 3:
            pose["lift"] = flight
        keys.append((i * quarter, pose))
    clip(name, comment, period, keys, loop=True, root_motion=True)


# (thigh, knee, foot) of the left and the right leg at the four moments of the left step.
WALK = [((-26, 4, -10), (16, 12, 16)), ((-14, 14, 2), (4, 40, 4)), ((-2, 8, 0), (-24, 52, 8)),
        ((8, 6, 4), (-30, 28, -4))]
RUN = [((-38, 18, -6), (26, 30, 24)), ((-22, 38, 4), (10, 80, 8)), ((-6, 20, 2), (-50, 100, 12)),
       ((14, 20, 14), (-56, 50, -2))]
CROUCH = [((-60, 90, -30), (-18, 100, -8)), ((-50, 98, -36), (-30, 118, -4)), ((-40, 92, -40), (-56, 118, -16)),
          ((-28, 80, -36), (-66, 100, -26))]
cycle("Walk", "Soldier walk, 1.5 m/s, rifle-ready: level head, short steps, hips rolling over the planted foot.",
      1.0, 1.5, WALK, 6, arms=14)
cycle("WalkBack", "Walking backwards, 1.1 m/s: shorter steps, weight on the heels.", 1.0, -1.1,
      [(b, a) for a, b in reversed(WALK)], 2, arms=8)
cycle("StrafeLeft", "Side-stepping left, 1.2 m/s, hips square to the front.", 1.0, 0.0,
      [((-12, 10, -2), (8, 14, 6)), ((-6, 18, 0), (0, 30, 0)), ((0, 10, 0), (-10, 36, 4)), ((4, 8, 2), (-14, 20, 0))],
      4, side_step=-1.2)
mirrored("StrafeRight", "StrafeLeft", "Side-stepping right, 1.2 m/s, hips square to the front.")
cycle("Run", "Soldier run, 3.6 m/s: leaning in, driving knees, a short flight between strides.", 0.7, 2.52, RUN, 12,
      arms=26, flight=0.04)
cycle("RunBack", "Backpedal, 2.2 m/s: quick short steps, torso upright.", 0.6, -1.32,
      [(b, a) for a, b in reversed(WALK)], 0, arms=10)
cycle("Sprint", "Flat-out sprint, 5.4 m/s: deep lean, long flight phase.", 0.6, 3.24,
      [((-48, 24, -6), (34, 40, 30)), ((-30, 50, 4), (14, 100, 10)), ((-8, 26, 2), (-64, 120, 14)),
       ((20, 26, 18), (-70, 60, 0))], 20, arms=40, flight=0.07)
cycle("CrouchWalk", "Crouched advance, 0.9 m/s: low hips, rolling heel-to-toe.", 1.1, 0.99, CROUCH, 26)
cycle("CrouchWalkBack", "Crouched retreat, 0.7 m/s.", 1.1, -0.77, [(b, a) for a, b in reversed(CROUCH)], 22)
cycle("CrouchStrafeLeft", "Crouched side-step left, 0.8 m/s.", 1.1, 0.0,
      [((-50, 96, -34), (-36, 100, -26)), ((-44, 104, -36), (-40, 110, -30)), ((-40, 96, -34), (-48, 110, -30)),
       ((-38, 92, -32), (-52, 100, -28))], 24, side_step=-0.88)
mirrored("CrouchStrafeRight", "CrouchStrafeLeft", "Crouched side-step right, 0.8 m/s.")


def still(name, comment, period, pose, breath=1.5, loop=True):
    a = merged(pose, {"Hips@": (0, 0)})
    b = merged(pose, {"Hips@": (0, 0)})
    b["Chest"] = cp.add(pose.get("Chest", (0, 0, 0)), (-breath, 0, 0))
    b["Head"] = cp.add(pose.get("Head", (0, 0, 0)), (breath * 0.6, 1, 0))
    b["Spine"] = cp.add(pose.get("Spine", (0, 0, 0)), (breath * 0.5, 0, 0.6))
    clip(name, comment, period, [(0, a), (period / 2, b), (period, a)], loop=loop)


still("Idle", "Soldier idle: feet apart, weight on the back foot, slow breathing.", 3.0, STAND)
CROUCH_POSE = merged(STAND, {"Spine": (22, 0, 0), "Chest": (6, 0, 0), "Neck": (-20, 0, 0), "Head": (-6, 0, 0)},
                     leg("Left", -78, 112, -34, 4), leg("Right", -20, 128, -12, 6))
still("CrouchIdle", "Crouched on one knee, the rear knee nearly down, ready to rise.", 2.6, CROUCH_POSE, breath=1.0)


def turn(name, degrees, comment):
    keys = []
    for i, (t, lf, rf) in enumerate([(0, 0, 0), (0.25, -20, 10), (0.5, 10, -20), (0.8, 0, 0)]):
        pose = merged(STAND, leg("Left", -4 + lf, 10 + abs(lf), -2), leg("Right", -2 + rf, 8 + abs(rf), -2))
        pose["Hips"] = (0, degrees * min(1, t / 0.7), 0)
        pose["Spine"] = (4, degrees * 0.15 * (1 - t / 0.8), 0)
        pose["Hips@"] = (0, 0)
        keys.append((t, pose))
    clip(name, comment, 0.8, keys, root_motion=True)


turn("TurnLeft90", -90, "Turn on the spot, 90 degrees to the left, in two small steps.")
turn("TurnRight90", 90, "Turn on the spot, 90 degrees to the right, in two small steps.")

# ---- Cover --------------------------------------------------------------------------------------------------------
LOW_COVER = merged(CROUCH_POSE, {"Spine": (28, -12, 0), "Chest": (8, -8, 0), "Neck": (-26, 10, 0), "Head": (-4, 14, 0)},
                   leg("Left", -86, 120, -36, 6), leg("Right", -12, 132, -10, 10))
still("CoverLowRight", "Low cover, standing right: squatting tight behind the wall, head turned to the open corner.",
      2.6, LOW_COVER, breath=0.8)
mirrored("CoverLowLeft", "CoverLowRight", "Low cover, standing left: squatting tight behind the wall.")
TALL_COVER = merged(STAND, {"Spine": (-2, -20, 0), "Chest": (-2, -12, 0), "Neck": (0, 18, 0), "Head": (0, 16, 0)},
                    leg("Left", -6, 12, -4, 8), leg("Right", 4, 10, -4, 10))
still("CoverTallRight", "Tall cover, standing right: back flat on the wall, chin over the shoulder toward the corner.",
      3.0, TALL_COVER)
mirrored("CoverTallLeft", "CoverTallRight", "Tall cover, standing left: back flat on the wall.")


def cover_walk(name, base, comment, speed, low):
    keys = []
    for i in range(5):
        pose = dict(base)
        out = i % 2 == 1
        if low:
            pose.update(leg("Right", -86 + (10 if out else 0), 120 - (10 if out else 0), -36, 14 if out else 6))
            pose.update(leg("Left", -12, 132 - (16 if out else 0), -10, 10 if out else 4))
        else:
            pose.update(leg("Right", -14 if out else -6, 26 if out else 12, -2, 16 if out else 8))
            pose.update(leg("Left", 4, 10, -4, 4 if out else 10))
        pose["Hips@"] = (speed * i / 4 * 0.9, 0)
        keys.append((0.225 * i, pose))
    clip(name, comment, 0.9, keys, loop=True, root_motion=True)


cover_walk("CoverLowWalkRight", LOW_COVER, "Shuffling right behind low cover, 1 m/s, staying under the top.", 1.0, True)
mirrored("CoverLowWalkLeft", "CoverLowWalkRight", "Shuffling left behind low cover, 1 m/s.")
cover_walk("CoverTallWalkRight", TALL_COVER, "Sliding right along a tall cover, 1.1 m/s, back to the wall.", 1.1, False)
mirrored("CoverTallWalkLeft", "CoverTallWalkRight", "Sliding left along a tall cover, 1.1 m/s.")

clip("StepOutLow", "Rising over low cover to aim: the legs push up, the chest squares to the front.", 0.35,
     [(0, merged(LOW_COVER, {"Hips@": (0, 0)})),
      (0.35, merged(STAND, {"Spine": (8, 0, 0), "Hips@": (0, 0)}, leg("Left", -30, 40, -10), leg("Right", 6, 30, -6)))])
clip("StepBackLow", "Dropping back down behind low cover.", 0.35,
     [(0, merged(STAND, {"Spine": (8, 0, 0), "Hips@": (0, 0)}, leg("Left", -30, 40, -10), leg("Right", 6, 30, -6))),
      (0.35, merged(LOW_COVER, {"Hips@": (0, 0)}))])
clip("StepOutTallRight", "Stepping out past a tall cover's right corner to aim: one long side-step, chest swinging "
     "square to the front.", 0.4,
     [(0, merged(TALL_COVER, {"Hips@": (0, 0)})),
      (0.18, merged(STAND, {"Spine": (6, -10, 0), "Hips@": (0.35, 0)}, leg("Right", -20, 30, -6, 14))),
      (0.4, merged(STAND, {"Spine": (6, 0, 0), "Hips@": (0.6, 0.05)}))], root_motion=True)
clip("StepBackTallRight", "Stepping back in behind a tall cover from its right corner.", 0.4,
     [(0, merged(STAND, {"Spine": (6, 0, 0), "Hips@": (0, 0)})),
      (0.2, merged(STAND, {"Spine": (2, -12, 0), "Hips@": (-0.3, 0)}, leg("Left", -16, 26, -6, 12))),
      (0.4, merged(TALL_COVER, {"Hips@": (-0.6, -0.05)}))], root_motion=True)
mirrored("StepOutTallLeft", "StepOutTallRight", "Stepping out past a tall cover's left corner to aim.")
mirrored("StepBackTallLeft", "StepBackTallRight", "Stepping back in behind a tall cover from its left corner.")

# ---- Hits, deaths, getting up -------------------------------------------------------------------------------------
zombie("HitFront", "Flinch", "Hit from the front: head and chest snap back, a stagger step, follow-through forward.")
clip("HitBack", "Hit from behind: the back arches, the head whips forward, a stumble step forward.", 0.6,
     [(0, merged(STAND, {"Hips@": (0, 0)})),
      (0.08, merged(STAND, {"Spine": (-14, 0, 0), "Chest": (-10, 0, 0), "Neck": (24, 0, 0), "Head": (16, 0, 0),
                             "Hips@": (0, 0.05)})),
      (0.28, merged(STAND, {"Spine": (20, 0, 0), "Chest": (8, 0, 0), "Neck": (-10, 0, 0), "Hips@": (0, 0.3)},
                    leg("Left", -34, 30, -8))),
      (0.6, merged(STAND, {"Hips@": (0, 0.35)}))], root_motion=True)
clip("HitLeft", "Hit on the left side: the torso twists away to the right, a side-step.", 0.55,
     [(0, merged(STAND, {"Hips@": (0, 0)})),
      (0.08, merged(STAND, {"Spine": (6, 18, -16), "Chest": (0, 12, -12), "Neck": (0, -10, 14), "Head": (0, -8, 12),
                             "Hips@": (0.04, 0)})),
      (0.3, merged(STAND, {"Spine": (4, -4, 4), "Hips@": (0.2, 0)}, leg("Right", -10, 20, -4, 12))),
      (0.55, merged(STAND, {"Hips@": (0.22, 0)}))], root_motion=True)
mirrored("HitRight", "HitLeft", "Hit on the right side: the torso twists away to the left, a side-step.")
clip("HitMoving", "Hit while on the move: a hitch in the stride, the chest jolted back, the legs keep going.", 0.45,
     [(0, merged(STAND, leg("Left", -20, 10, -6), {"Hips@": (0, 0)})),
      (0.1, merged(STAND, {"Spine": (-12, 0, 4), "Chest": (-8, 0, 0), "Neck": (10, 0, 0)}, leg("Right", -20, 40, 0),
                   {"Hips@": (0, 0.1)})),
      (0.45, merged(STAND, {"Spine": (8, 0, 0)}, leg("Left", -16, 12, -4), {"Hips@": (0, 0.55)}))], root_motion=True)
zombie("DeathBack", "Death", "Death, falling backwards: jerked back, knees buckle, topples over, one bounce, limp.")
FACE_DOWN = {"Hips": (88, 0, 4), "Spine": (2, 0, 4), "Chest": (0, 0, 0), "Neck": (-12, 0, 0), "Head": (0, 50, 0),
             "Jaw": (24, 0, 0), "LeftUpperLeg": (-8, 0, -8), "LeftLowerLeg": (4, 0, 0), "LeftFoot": (50, 0, 0),
             "RightUpperLeg": (-6, 0, 10), "RightLowerLeg": (8, 0, 0), "RightFoot": (50, 0, 0),
             "LeftUpperArm": (0, 0, -62), "LeftLowerArm": (0, 10, 0), "RightUpperArm": (0, 12, -80),
             "RightLowerArm": (0, -10, 0)}
clip("DeathForward", "Death, falling forwards: the knees go first, the body folds and pitches face down, one arm "
     "flung past the head, a bounce, then limp with the face turned aside.", 1.6,
     [(0, merged(STAND, {"Hips@": (0, 0)})),
      (0.12, merged(STAND, {"Spine": (-10, 0, 0), "Neck": (20, 0, 0), "Hips@": (0, 0.05)})),
      (0.45, merged(STAND, {"Spine": (30, 0, 6), "Chest": (14, 0, 0), "Neck": (-6, 0, 0), "Hips@": (0, 0.2)},
                    leg("Left", -70, 120, -30), leg("Right", -60, 110, -20))),
      (0.8, merged(FACE_DOWN, {"Neck": (-20, 0, 0), "Head": (0, 30, 0), "Hips@": (0, 0.7), "ease": "in"})),
      (0.95, merged(FACE_DOWN, {"Hips": (84, 0, 4), "Head": (0, 40, 0), "Hips@": (0, 0.74), "lift": 0.04})),
      (1.6, merged(FACE_DOWN, {"Hips@": (0, 0.75)}))], settle=2)
LYING_BACK = {"Hips": (-84, 0, 0), "Spine": (-4, 0, 0), "Chest": (0, 0, 0), "Neck": (10, 0, 0), "Head": (6, 0, 0),
              "LeftUpperLeg": (-6, 0, -8), "LeftLowerLeg": (10, 0, 0), "LeftFoot": (-30, 0, 0),
              "RightUpperLeg": (-4, 0, 8), "RightLowerLeg": (8, 0, 0), "RightFoot": (-30, 0, 0),
              "LeftUpperArm": (0, 0, 10), "LeftLowerArm": (0, 0, 0), "RightUpperArm": (0, 0, -10)}
SITTING = merged(STAND, {"Hips": (-20, 0, 0), "Spine": (40, 0, 0), "Chest": (10, 0, 0), "Neck": (-20, 0, 0)},
                 leg("Left", -100, 120, -30, 8), leg("Right", -70, 60, 0, 10),
                 {"LeftUpperArm": (0, -30, 70), "RightUpperArm": (0, 30, -70)})
clip("GetUpFromBack", "Getting up from lying on the back: sits up, plants a foot and a hand, pushes up and stands.",
     1.8,
     [(0, merged(LYING_BACK, {"Hips@": (0, 0)})),
      (0.6, merged(SITTING, {"Hips@": (0, 0.1)})),
      (1.1, merged(CROUCH_POSE, {"Spine": (36, 0, 0), "Hips@": (0, 0.25)})),
      (1.8, merged(STAND, {"Hips@": (0, 0.3)}))], root_motion=True, settle=True)


def hands_flat(pose):
    """Lying face down: both hands flat on the ground beside the shoulders, the elbows up and out, ready to push.
    (Hands reaching down under a lying chest would hold the whole body up on straight arms.)"""
    ground = cp.HIPS_REST[1] - cp.grounded_hips(pose)[1]
    w = cp.world(pose)
    for side, s in (("Left", -1), ("Right", 1)):
        shoulder = w[side + "UpperArm"][0]
        cp.solve_arm(pose, side, (shoulder[0] + s * 0.12, ground + 0.05, shoulder[2]),
                     (shoulder[0] + s * 0.3, shoulder[1] + 0.3, shoulder[2] - 0.2))
    return pose


LYING_BELLY = hands_flat({"Hips": (86, 0, 0), "Spine": (2, 0, 0), "Chest": (0, 0, 0), "Neck": (-30, 0, 0),
                          "Head": (-10, 0, 0), "LeftUpperLeg": (-4, 0, -6), "LeftLowerLeg": (16, 0, 0),
                          "LeftFoot": (40, 0, 0), "RightUpperLeg": (-4, 0, 6), "RightLowerLeg": (16, 0, 0),
                          "RightFoot": (40, 0, 0), "LeftUpperArm": (0, 0, -80), "RightUpperArm": (0, 0, 80)})
clip("GetUpFromBelly", "Getting up from lying face down: push-up, knees under, a crouch, then stands.", 1.8,
     [(0, merged(LYING_BELLY, {"Hips@": (0, 0)})),
      (0.5, merged(LYING_BELLY, {"Hips": (60, 0, 0), "Spine": (-10, 0, 0), "LeftUpperArm": (0, 70, 60),
                                 "LeftLowerArm": (0, 60, 0), "RightUpperArm": (0, -70, -60),
                                 "RightLowerArm": (0, -60, 0), "Hips@": (0, -0.05)},
                   leg("Left", -60, 110, 20), leg("Right", -40, 100, 20))),
      (1.1, merged(CROUCH_POSE, {"Spine": (40, 0, 0), "Hips@": (0, -0.15)})),
      (1.8, merged(STAND, {"Hips@": (0, -0.15)}))], root_motion=True, settle=True)

# ---- Rolls, falls, jumps, climbs ----------------------------------------------------------------------------------
TUCK = {"Spine": (50, 0, 0), "Chest": (20, 0, 0), "Neck": (-10, 0, 0), "Head": (20, 0, 0)}
clip("Roll", "Combat roll forward, 2.4 m: dips, tucks over the shoulder, comes up on one knee and rises.", 0.9,
     [(0, merged(STAND, {"Hips@": (0, 0)})),
      (0.15, merged(CROUCH_POSE, TUCK, {"Hips@": (0, 0.3)})),
      (0.35, merged(TUCK, {"Hips": (120, 0, 10)}, leg("Left", -120, 140, -20), leg("Right", -110, 140, -20),
                    {"Hips@": (0, 1.1), "lift": 0.05})),
      (0.55, merged(TUCK, {"Hips": (250, 0, 10)}, leg("Left", -120, 140, -20), leg("Right", -100, 140, -20),
                    {"Hips@": (0, 1.8)})),
      (0.72, merged(CROUCH_POSE, {"Hips@": (0, 2.2)})),
      (0.9, merged(STAND, {"Spine": (10, 0, 0), "Hips@": (0, 2.4)}))], root_motion=True, settle=True)
clip("Fall", "Falling: arms thrown out, legs cycling for the ground.", 0.8,
     [(0, merged(STAND, {"Spine": (-6, 0, 0), "LeftUpperArm": (0, 20, 20), "RightUpperArm": (0, -20, -20)},
                 leg("Left", -30, 50, 0), leg("Right", 10, 30, 0), {"Hips@": (0, 0), "lift": 0.3})),
      (0.4, merged(STAND, {"Spine": (-2, 0, 0), "LeftUpperArm": (0, 10, 35), "RightUpperArm": (0, -10, -35)},
                   leg("Left", 0, 40, 0), leg("Right", -30, 60, 0), {"Hips@": (0, 0), "lift": 0.3})),
      (0.8, merged(STAND, {"Spine": (-6, 0, 0), "LeftUpperArm": (0, 20, 20), "RightUpperArm": (0, -20, -20)},
                   leg("Left", -30, 50, 0), leg("Right", 10, 30, 0), {"Hips@": (0, 0), "lift": 0.3}))], loop=True)
clip("Jump", "Jump: a crouch to load, the push, legs tucked in the air, a soft landing.", 1.0,
     [(0, merged(STAND, {"Hips@": (0, 0)})),
      (0.15, merged(CROUCH_POSE, {"Hips@": (0, 0.05)})),
      (0.3, merged(STAND, {"Spine": (6, 0, 0)}, leg("Left", 0, 10, 30), leg("Right", 10, 10, 30),
                   {"Hips@": (0, 0.4), "lift": 0.1})),
      (0.55, merged(STAND, leg("Left", -50, 80, 0), leg("Right", -30, 70, 0), {"Hips@": (0, 0.9), "lift": 0.4})),
      (0.8, merged(CROUCH_POSE, {"Hips@": (0, 1.3)})),
      (1.0, merged(STAND, {"Hips@": (0, 1.4)}))], root_motion=True)
HANDS_UP = {"LeftUpperArm": (0, 70, -40), "LeftLowerArm": (0, 20, 0), "RightUpperArm": (0, -70, 40),
            "RightLowerArm": (0, -20, 0)}
HANDS_DOWN = {"LeftUpperArm": (0, 70, 50), "LeftLowerArm": (0, 0, 0), "RightUpperArm": (0, -70, -50),
              "RightLowerArm": (0, 0, 0)}
clip("ClimbLow", "Climbing onto a low obstacle: hands on the top, a knee up, stands on it.", 1.2,
     [(0, merged(STAND, {"Hips@": (0, 0)})),
      (0.3, merged(STAND, {"Spine": (30, 0, 0)}, HANDS_DOWN, leg("Left", -80, 100, -10), {"Hips@": (0, 0.2)})),
      (0.7, merged(CROUCH_POSE, {"Spine": (40, 0, 0)}, HANDS_DOWN, {"Hips@": (0, 0.5), "lift": 0.6})),
      (1.2, merged(STAND, {"Hips@": (0, 0.7), "lift": 0.8}))], root_motion=True, ground=True)
clip("ClimbHigh", "Climbing a high wall: a jump to the edge, hanging, a pull-up, a leg over and up.", 1.8,
     [(0, merged(STAND, {"Hips@": (0, 0)})),
      (0.35, merged(STAND, HANDS_UP, leg("Left", -20, 40, 20), leg("Right", 0, 30, 20),
                    {"Hips@": (0, 0.3), "lift": 0.7})),
      (0.9, merged(STAND, {"Spine": (20, 0, 0)}, HANDS_DOWN, leg("Left", -90, 110, 0), {"Hips@": (0, 0.45),
                                                                                       "lift": 1.6})),
      (1.4, merged(CROUCH_POSE, {"Spine": (40, 0, 0)}, {"Hips@": (0, 0.6), "lift": 2.0})),
      (1.8, merged(STAND, {"Hips@": (0, 0.7), "lift": 2.2}))], root_motion=True)
clip("Vault", "Vaulting a low obstacle: one hand on top, the legs swing over sideways, lands running.", 0.9,
     [(0, merged(STAND, {"Hips@": (0, 0)})),
      (0.3, merged(STAND, {"Spine": (20, 0, -10), "Hips": (0, 0, 30)}, HANDS_DOWN, leg("Left", -70, 60, 0),
                   leg("Right", -60, 50, 0), {"Hips@": (0, 0.7), "lift": 0.5})),
      (0.6, merged(STAND, {"Spine": (10, 0, 0)}, leg("Left", -30, 40, 0), {"Hips@": (0, 1.4), "lift": 0.2})),
      (0.9, merged(STAND, {"Hips@": (0, 1.8)}))], root_motion=True)

# ---- Spawning -----------------------------------------------------------------------------------------------------
zombie("SpawnRise", "SpawnFromGround", "Rising out of the ground: hands burst up, claw at the surface, the body "
       "hauls itself out onto one knee and stands with a wobble.")
clip("SpawnStand", "Arriving on its feet: a shake of the head and shoulders, then still.", 0.6,
     [(0, merged(STAND, {"Spine": (14, 0, 4), "Neck": (-10, 10, 8), "Hips@": (0, 0)})),
      (0.25, merged(STAND, {"Spine": (2, 0, -4), "Neck": (4, -10, -6), "Hips@": (0, 0)})),
      (0.6, merged(STAND, {"Hips@": (0, 0)}))])

# ---- Zombie locomotion --------------------------------------------------------------------------------------------
zombie("ZombieIdle", "Idle", "Zombie idle: knees soft, hunched, swaying; the head lolls, the jaw works.")
zombie("ZombieIdleLopsided", "Idle", "Zombie idle leaning on the other leg: the same sway, mirrored.", mirror=True)
zombie("ZombieWalk", "Walk", "Zombie walk, 0.9 m/s: the left leg steps, the right one drags.")
zombie("ZombieWalkDrag", "Walk", "Zombie walk, 0.9 m/s, dragging the left leg instead.", mirror=True)
zombie("ZombieRun", "Run", "Zombie runner, 3.2 m/s: bent low, bounding, arms flailing.")
CRAWL = {"Hips": (80, 0, 0), "Spine": (6, 0, 0), "Chest": (4, 0, 0), "Neck": (-50, 0, 0), "Head": (-20, 0, 0),
         "Jaw": (20, 0, 0)}


def crawl_pose(phase):
    reach = 1 if phase == 0 else -1
    return merged(CRAWL, {"Hips": (80, 6 * reach, 6 * reach),
                          "LeftUpperArm": (0, 80 - 30 * reach, -60 + 30 * reach), "LeftLowerArm": (0, 20 + 20 * reach, 0),
                          "RightUpperArm": (0, -80 - 30 * reach, 60 + 30 * reach),
                          "RightLowerArm": (0, -20 + 20 * reach, 0)},
                  leg("Left", 4 - 10 * reach, 30 + 20 * reach, 40), leg("Right", 4 + 10 * reach, 30 - 20 * reach, 40))


clip("ZombieCrawl", "Crawling zombie, 0.6 m/s: drags itself on its forearms, legs trailing, head up and snapping.",
     1.4, [(0, merged(crawl_pose(0), {"Hips@": (0, 0)})), (0.7, merged(crawl_pose(1), {"Hips@": (0, 0.42)})),
           (1.4, merged(crawl_pose(0), {"Hips@": (0, 0.84)}))], loop=True, root_motion=True)
clip("ZombieCrawlIdle", "Crawling zombie waiting: propped on its arms, the head sweeps and the jaw snaps.", 2.0,
     [(0, merged(crawl_pose(0), {"Head": (-20, -20, 0), "Hips@": (0, 0)})),
      (1.0, merged(crawl_pose(0), {"Head": (-24, 20, 6), "Jaw": (30, 0, 0), "Hips@": (0, 0)})),
      (2.0, merged(crawl_pose(0), {"Head": (-20, -20, 0), "Hips@": (0, 0)}))], loop=True)

# ---- "Gun" layer: arms only ---------------------------------------------------------------------------------------
ARMS_TORSO = {"Spine": (4, 0, 0), "Chest": (2, 0, 0)}


def arms(right_target, left_target, right_hint=(0.5, 1.0, -0.3), left_hint=(-0.5, 1.0, -0.2),
         right_forward=(0, 0, 1), left_forward=(0, 0, 1), shoulders=None):
    """An arm pose: both hands placed in the rest skeleton's space, the torso as STAND holds it."""
    pose = dict(ARMS_TORSO)
    if shoulders:
        pose.update(shoulders)
    if right_target:
        cp.solve_arm(pose, "Right", right_target, right_hint, right_forward)
    if left_target:
        cp.solve_arm(pose, "Left", left_target, left_hint, left_forward)
    return {k: v for k, v in pose.items() if k in ARMS}


def arm_clip(name, comment, length, keys, loop=False, events=None, stance=None):
    """A clip of the arms. The rest of the body holds `stance` (the soldier's by default), which the "Gun" layer's
    mask leaves out: it is there so that the clip drawn alone shows the body the arms belong to."""
    clip(name, comment, length, [(t, merged(p)) for t, p in keys], loop=loop, events=events, bones=ARMS)
    body = {b: v for b, v in (stance or STAND).items() if b in cp.BONES and b not in ARMS}
    held = cp.grounded_hips(merged(body, keys[0][1]))
    tracks = clips[name]["bones"]
    tracks["Hips"] = [{"t": 0, "pos": list(held), "rot": list(body.get("Hips", (0, 0, 0)))}]
    for b, rot in body.items():
        if b != "Hips":
            tracks[b] = [{"t": 0, "rot": [round(v, 1) for v in rot]}]


def breathing(name, comment, pose, period=2.4):
    lifted = {k: cp.add(v, (0, 0, 1.5 if k.startswith("Left") else -1.5)) for k, v in pose.items()}
    arm_clip(name, comment, period, [(0, pose), (period / 2, lifted), (period, pose)], loop=True)


HANGING = {"LeftUpperArm": (0, 8, 72), "LeftLowerArm": (0, 14, 0), "LeftHand": (0, 0, 4),
           "RightUpperArm": (0, -8, -72), "RightLowerArm": (0, -14, 0), "RightHand": (0, 0, -4)}
# The rifle: grip hand under the right shoulder, support hand forward under the barrel. Aimed, the left shoulder
# comes forward so that the arm reaches the rifle's aim grip (at the rear of the handguard, worked out from the
# right hand's pose and make_characters.RIFLE_GRIPS) with the elbow still bent.
RIFLE_AIM = arms((0.14, 1.33, 0.26), (0.08, 1.31, 0.48), shoulders={"LeftShoulder": (0, 30, 0)})
RIFLE_HOLD = arms((0.16, 1.16, 0.2), (0.0, 1.2, 0.42), right_forward=(-0.3, 0.4, 1), left_forward=(-0.3, 0.5, 1))
PISTOL_AIM = arms((0.04, 1.42, 0.55), (0.0, 1.4, 0.5), right_hint=(0.6, 1.2, 0.1), left_hint=(-0.6, 1.2, 0.1))
PISTOL_HOLD = arms((0.12, 1.1, 0.3), (0.05, 1.12, 0.28), right_forward=(0, -0.5, 1), left_forward=(0.5, -0.4, 1))
LAUNCHER_AIM = arms((0.16, 1.36, 0.16), (0.02, 1.4, 0.42), right_forward=(0, 0, 1))
LAUNCHER_HOLD = arms((0.18, 1.26, 0.12), (0.03, 1.3, 0.36), right_forward=(0, 0.2, 1))
MINIGUN_HOLD = arms((0.2, 1.0, 0.22), (0.0, 1.1, 0.38), right_forward=(0, 0, 1), left_forward=(1, 0, 0.3))
DUAL_AIM = arms((0.2, 1.42, 0.56), (-0.2, 1.42, 0.56), right_hint=(0.8, 1.2, 0), left_hint=(-0.8, 1.2, 0))
DUAL_HOLD = arms((0.24, 1.1, 0.32), (-0.24, 1.1, 0.32), right_forward=(0, -0.5, 1), left_forward=(0, -0.5, 1))

breathing("ArmsRifleAim", "Rifle shouldered and aimed down the sights.", RIFLE_AIM)
breathing("ArmsRifleHold", "Rifle held low-ready across the body.", RIFLE_HOLD)
breathing("ArmsPistolAim", "Pistol aimed in both hands at arm's length.", PISTOL_AIM)
breathing("ArmsPistolHold", "Pistol held low in both hands.", PISTOL_HOLD)
breathing("ArmsLauncherAim", "Launcher on the right shoulder, aimed.", LAUNCHER_AIM)
breathing("ArmsLauncherHold", "Launcher on the right shoulder, resting.", LAUNCHER_HOLD)
breathing("ArmsMinigun", "Minigun slung at the hip, both hands on it.", MINIGUN_HOLD)
breathing("ArmsDualAim", "Two pistols aimed side by side.", DUAL_AIM)
breathing("ArmsDualHold", "Two pistols held low.", DUAL_HOLD)
breathing("ArmsEmpty", "Empty hands hanging loose.", HANGING)


def kick(name, comment, aim, back, up, length, events=None, kicked=None):
    """A shot: the hands jump back and up at once and settle. `kicked`, a solved pose of the hands thrown back with
    the muzzle climbing, replaces the turn of the joints by `back` and `up` (which about an arm's own axis twists
    more than it lifts)."""
    if kicked is None:
        r = aim["RightUpperArm"]
        kicked = dict(aim)
        kicked["RightUpperArm"] = cp.add(r, (-up, back, 0))
        kicked["RightLowerArm"] = cp.add(aim["RightLowerArm"], (0, back * 0.6, 0))
        if "LeftUpperArm" in aim:
            kicked["LeftUpperArm"] = cp.add(aim["LeftUpperArm"], (-up, -back * 0.5, 0))
    arm_clip(name, comment, length, [(0, aim), (0.04, merged(kicked, {"ease": "out"})), (length, aim)],
             events=events)


# Kicks big enough to read on a gunner 25 m away: the grip hand driven back, the muzzle tipped up.
kick("ArmsRifleFire", "Rifle shot: a sharp kick into the shoulder, the muzzle climbs and settles.", RIFLE_AIM, 6, 5,
     0.25, kicked=arms((0.14, 1.36, 0.2), (0.03, 1.42, 0.46), right_forward=(0, 0.3, 1), left_forward=(0, 0.3, 1)))
kick("ArmsPistolFire", "Pistol shot: the wrists snap up and come back down.", PISTOL_AIM, 4, 10, 0.25,
     kicked=arms((0.04, 1.46, 0.5), (0.0, 1.44, 0.45), right_hint=(0.6, 1.2, 0.1), left_hint=(-0.6, 1.2, 0.1),
                 right_forward=(0, 0.45, 1), left_forward=(0, 0.45, 1)))
kick("ArmsLauncherFire", "Launcher shot: a heavy shove back, slow recovery.", LAUNCHER_AIM, 10, 8, 0.6)
kick("ArmsDualFire", "Two pistols fire together.", DUAL_AIM, 4, 9, 0.22)
kick("ArmsMinigunFire", "Minigun burst: a steady shudder.", MINIGUN_HOLD, 2, 2, 0.12)

MAG_OUT = arms((0.14, 1.25, 0.3), (0.1, 1.0, 0.1), right_forward=(-0.3, 0.3, 1), left_forward=(0.2, -1, 0.2))
MAG_IN = arms((0.14, 1.25, 0.3), (0.12, 1.18, 0.32), right_forward=(-0.3, 0.3, 1), left_forward=(0.3, 0.6, 0.7))
CHARGE = arms((0.14, 1.25, 0.3), (0.2, 1.3, 0.26), right_forward=(-0.3, 0.3, 1), left_forward=(-1, 0, 0))
arm_clip("ArmsRifleReload", "Rifle reload: tilt the gun, strip the magazine, reach for a fresh one, slap it home, "
         "rack the handle, back up.", 2.0,
         [(0, RIFLE_AIM), (0.25, MAG_IN), (0.55, MAG_OUT), (0.95, MAG_OUT), (1.25, MAG_IN),
          (1.4, merged(MAG_IN, {"ease": "overshoot"})), (1.65, CHARGE), (2.0, RIFLE_AIM)])
P_MAG_OUT = arms((0.1, 1.25, 0.35), (0.06, 1.0, 0.15), right_forward=(0, 0.6, 1), left_forward=(0.2, -1, 0.2))
P_MAG_IN = arms((0.1, 1.25, 0.35), (0.08, 1.18, 0.34), right_forward=(0, 0.6, 1), left_forward=(0.2, 0.9, 0.3))
arm_clip("ArmsPistolReload", "Pistol reload: the magazine drops, a fresh one goes in with a slap, the slide snaps.",
         1.4, [(0, PISTOL_AIM), (0.2, P_MAG_IN), (0.45, P_MAG_OUT), (0.8, P_MAG_OUT), (1.0, P_MAG_IN),
               (1.15, PISTOL_HOLD), (1.4, PISTOL_AIM)])
SHELL_POCKET = arms((0.16, 1.2, 0.24), (-0.12, 1.0, 0.06), right_forward=(-0.3, 0.4, 1), left_forward=(0, -1, 0.3))
SHELL_PORT = arms((0.16, 1.2, 0.24), (0.06, 1.14, 0.3), right_forward=(-0.3, 0.4, 1), left_forward=(0.6, 0.4, 0.6))
arm_clip("ArmsLoadShell", "One shell: the hand dips to the belt, brings it up and thumbs it into the port.", 0.6,
         [(0, SHELL_PORT), (0.22, SHELL_POCKET), (0.45, SHELL_PORT), (0.6, SHELL_PORT)])
PUMP_BACK = arms((0.14, 1.33, 0.26), (0.03, 1.34, 0.38))
arm_clip("ArmsPump", "Pump: the fore-end racks back hard and slams forward.", 0.5,
         [(0, RIFLE_AIM), (0.15, merged(PUMP_BACK, {"ease": "out"})), (0.32, RIFLE_AIM), (0.5, RIFLE_AIM)],
         events=[{"t": 0.15, "function": "OnEject"}, {"t": 0.32, "function": "OnRechamber"}])
HOLSTER = arms((0.26, 1.0, -0.05), (-0.1, 1.1, 0.2), right_forward=(0, -1, 0.2), left_forward=(0.4, -0.6, 0.4))
SHOULDER_BACK = arms((0.2, 1.6, -0.12), (0.0, 1.3, 0.3), right_forward=(0, 1, -0.4), left_forward=(0.3, 0.4, 1))
arm_clip("ArmsEquip", "Drawing the weapon: the hand drops to the hip, pulls it up and brings it to the front.", 0.7,
         [(0, HANGING), (0.25, HOLSTER), (0.5, RIFLE_HOLD), (0.7, RIFLE_HOLD)])
arm_clip("ArmsUnequip", "Putting the weapon away at the hip.", 0.6,
         [(0, RIFLE_HOLD), (0.3, HOLSTER), (0.6, HANGING)])
GRENADE_READY = arms((0.22, 1.6, -0.1), (-0.1, 1.4, 0.4), right_hint=(0.6, 1.2, -0.3), right_forward=(0, 1, 0.3),
                     left_forward=(0, 0.3, 1))
GRENADE_PULL = arms((0.1, 1.3, 0.28), (0.02, 1.33, 0.3), right_forward=(0, 0.5, 1), left_forward=(1, 0.2, 0))
arm_clip("ArmsGrenadeHold", "Grenade out: the pin pulled, the arm cocked back, the other hand pointing the way.", 1.2,
         [(0, GRENADE_READY), (0.6, merged(GRENADE_READY, {"RightHand": (10, 0, -6)})), (1.2, GRENADE_READY)],
         loop=True)
THROW_END = arms((0.1, 1.0, 0.45), (-0.2, 1.1, -0.05), right_hint=(0.6, 1.4, 0.2), right_forward=(0, -0.6, 1),
                 left_forward=(-0.4, -0.5, -0.5))
# Wound further back and lower than the ready pose, with the pointing hand thrust out: the anticipation.
GRENADE_WIND = arms((0.26, 1.48, -0.28), (-0.12, 1.5, 0.46), right_hint=(0.6, 1.1, -0.4), right_forward=(0, 1, -0.2),
                    left_forward=(0, 0.3, 1))
THROW_TOP = arms((0.2, 1.75, 0.25), (-0.15, 1.3, 0.2), right_hint=(0.6, 1.4, -0.1), right_forward=(0, 0.8, 1))
arm_clip("ArmsThrow", "Overarm throw: cocked back, whipped over the top (release at 0.5), the arm follows through "
         "across the body.", 0.9,
         [(0, GRENADE_READY), (0.2, merged(GRENADE_WIND, {"ease": "anticipate"})), (0.45, THROW_TOP),
          (0.58, merged(THROW_END, {"ease": "out"})), (0.9, HANGING)])
ZOMBIE_STANCE = {b: tuple(k[0]["rot"]) for b, k in json.loads((ZOMBIE / "Idle.json").read_text())["bones"].items()
                 if "rot" in k[0]}
# The masked layer cannot bend the spine, so the shoulders carry the weight of a slam: shrugged up and back on the
# wind-up, hunched forward and down on the strike.
CLAW_UP = arms((0.3, 1.9, 0.15), (-0.3, 1.9, 0.15), right_hint=(0.8, 1.6, -0.3), left_hint=(-0.8, 1.6, -0.3),
               right_forward=(0, 1, 0.4), left_forward=(0, 1, 0.4),
               shoulders={"LeftShoulder": (0, -12, -18), "RightShoulder": (0, 12, 18)})
CLAW_DOWN = arms((0.15, 1.05, 0.65), (-0.15, 1.05, 0.65), right_hint=(0.6, 1.5, 0.3), left_hint=(-0.6, 1.5, 0.3),
                 right_forward=(0, -0.7, 1), left_forward=(0, -0.7, 1),
                 shoulders={"LeftShoulder": (0, 16, 8), "RightShoulder": (0, -16, -8)})
# Shoulders back at rest, so that keys that leave them out still return them there.
REST_SHOULDERS = {"LeftShoulder": (0, 0, 0), "RightShoulder": (0, 0, 0)}
REACH = arms((0.22, 1.45, 0.6), (-0.22, 1.42, 0.62), right_hint=(0.7, 1.2, 0.1), left_hint=(-0.7, 1.2, 0.1),
             shoulders=REST_SHOULDERS)
arm_clip("ArmsClawSwipe", "Zombie double-handed slam: both arms rear up high (anticipation), crash down together "
         "(the strike at 0.5), sag past and reach out again.", 1.1,
         [(0, REACH), (0.35, merged(CLAW_UP, {"ease": "anticipate"})), (0.55, merged(CLAW_DOWN, {"ease": "out"})),
          (0.75, CLAW_DOWN), (1.1, REACH)], stance=ZOMBIE_STANCE)
SWIPE_BACK = arms((0.55, 1.6, -0.2), (-0.22, 1.42, 0.5), right_hint=(0.8, 1.6, -0.4), right_forward=(1, 0.4, 0))
SWIPE_END = arms((-0.35, 1.2, 0.45), (-0.3, 1.3, 0.3), right_hint=(0.2, 1.5, 0.6), right_forward=(-1, -0.3, 0.4))
arm_clip("ArmsClawBackhand", "Zombie combo: a wide backhand rake of the right claw across the body.", 0.9,
         [(0, CLAW_DOWN), (0.3, merged(SWIPE_BACK, {"ease": "anticipate"})), (0.5, merged(SWIPE_END, {"ease": "out"})),
          (0.9, REACH)], stance=ZOMBIE_STANCE)
arm_clip("ArmsClawsReady", "Zombie readying its claws: the arms jerk up from hanging and reach out.", 0.5,
         [(0, merged(HANGING, REST_SHOULDERS)), (0.2, merged(CLAW_UP, {"ease": "out"})), (0.5, REACH)],
         stance=ZOMBIE_STANCE)
arm_clip("ArmsClawsDown", "Zombie letting its claws drop to hang.", 0.4, [(0, REACH), (0.4, HANGING)],
         stance=ZOMBIE_STANCE)
BUTT_BACK = arms((0.3, 1.3, -0.1), (0.2, 1.5, 0.2), right_forward=(0, 0.3, -1), left_forward=(0, 0.4, 1))
BUTT_HIT = arms((0.1, 1.45, 0.5), (0.05, 1.35, 0.3), right_forward=(0, 0.2, 1), left_forward=(0, 0.6, 1))
arm_clip("ArmsButtStrike", "Rifle butt strike: the stock pulled back and driven forward at head height.", 0.8,
         [(0, RIFLE_HOLD), (0.25, merged(BUTT_BACK, {"ease": "anticipate"})), (0.42, merged(BUTT_HIT, {"ease": "out"})),
          (0.8, RIFLE_HOLD)])
CHOP_UP = arms((0.3, 1.85, -0.05), (-0.2, 1.3, 0.3), right_forward=(0, 1, -0.5))
CHOP_DOWN = arms((0.05, 1.0, 0.55), (-0.2, 1.2, 0.2), right_forward=(0, -1, 0.6))
arm_clip("ArmsMacheteChop", "Machete chop: raised high behind the head, brought straight down.", 0.8,
         [(0, PISTOL_HOLD), (0.3, merged(CHOP_UP, {"ease": "anticipate"})), (0.45, merged(CHOP_DOWN, {"ease": "out"})),
          (0.8, PISTOL_HOLD)])
TOOL_UP = arms((0.1, 1.55, 0.45), (-0.1, 1.2, 0.2), right_forward=(0, 0.4, 1))
arm_clip("ArmsToolUse", "Using a tool: the hand raises it to the front, holds it there (the use at 0.5) and lowers.",
         1.0, [(0, PISTOL_HOLD), (0.35, TOOL_UP), (0.7, TOOL_UP), (1.0, PISTOL_HOLD)])


MARK = "Generated by scripts/make_character_clips.py."


def write():
    OUT.mkdir(parents=True, exist_ok=True)
    # Only clips this script wrote before are pruned: the folder also holds the animator and other scripts' clips.
    for old in OUT.glob("*.json"):
        if old.stem not in clips and MARK in json.loads(old.read_text()).get("comment", ""):
            old.unlink()
    for name, data in clips.items():
        data = dict(data)
        data["comment"] = data.get("comment", "") + " " + MARK
        text = json.dumps(data, indent=1, ensure_ascii=False)
        text = re.sub(r"\{\s*\"t\"([^{}]*?)\}", lambda m: "{\"t\"" + re.sub(r"\s+", " ", m.group(1)) + "}", text)
        text = re.sub(r"\[\s*([-0-9.e]+),\s*([-0-9.e]+),\s*([-0-9.e]+)\s*\]", r"[\1, \2, \3]", text)
        (OUT / f"{name}.json").write_text(text + "\n")
    print(f"{len(clips)} clips in {OUT}")


if __name__ == "__main__":
    write()
