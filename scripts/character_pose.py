"""Pose maths for the character clip generators: rotations, forward kinematics on the humanoid skeleton, a two-bone
arm solver and ground contact. Conventions are the engine's: y up, z forward, x right, Euler degrees applied z, then
x, then y; rotation about x takes y toward z, about y takes z toward x, about z takes x toward y."""
import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
SKELETON = json.loads((ROOT / "assets/Skeletons/Humanoid.json").read_text())
BONES = {b["name"]: b for b in SKELETON["bones"]}
ORDER = [b["name"] for b in SKELETON["bones"]]
HIPS_REST = tuple(BONES["Hips"]["position"])
FOOT_GROUND = 0.10  # height of the foot bone when the sole is on the ground, metres
TOES_GROUND = 0.03  # height of the toe bone when the toes touch the ground, metres
# How far each bone's flesh reaches below it, metres: a body lying down rests on its hips, chest and head.
THICKNESS = {"Hips": 0.12, "Spine": 0.12, "Chest": 0.13, "Neck": 0.07, "Head": 0.15, "Jaw": 0.07, "Shoulder": 0.08,
             "UpperArm": 0.06, "LowerArm": 0.05, "Hand": 0.04, "UpperLeg": 0.09, "LowerLeg": 0.07,
             "Foot": FOOT_GROUND, "Toes": TOES_GROUND}


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def scale(a, s):
    return tuple(x * s for x in a)


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def normal(a):
    n = length(a)
    return scale(a, 1.0 / n) if n > 1e-9 else (0.0, 0.0, 0.0)


# Quaternions are (w, x, y, z).
IDENTITY = (1.0, 0.0, 0.0, 0.0)


def qmul(a, b):
    aw, ax, ay, az = a
    bw, bx, by, bz = b
    return (aw * bw - ax * bx - ay * by - az * bz, aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx, aw * bz + ax * by - ay * bx + az * bw)


def qinv(q):
    return (q[0], -q[1], -q[2], -q[3])


def qrot(q, v):
    w, x, y, z = qmul(qmul(q, (0.0, *v)), qinv(q))
    return (x, y, z)


def axis_angle(axis, degrees):
    h = math.radians(degrees) * 0.5
    s = math.sin(h)
    a = normal(axis)
    return (math.cos(h), a[0] * s, a[1] * s, a[2] * s)


def euler(rot):
    x, y, z = rot
    return qmul(qmul(axis_angle((0, 1, 0), y), axis_angle((1, 0, 0), x)), axis_angle((0, 0, 1), z))


def to_euler(q):
    """Euler degrees (x, y, z) of a rotation, in the engine's order."""
    w, x, y, z = q
    m = [[1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)],
         [2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)],
         [2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)]]
    sx = max(-1.0, min(1.0, -m[1][2]))
    ex = math.degrees(math.asin(sx))
    if abs(sx) < 0.9999:
        ey = math.degrees(math.atan2(m[0][2], m[2][2]))
        ez = math.degrees(math.atan2(m[1][0], m[1][1]))
    else:
        ey = math.degrees(math.atan2(-m[2][0], m[0][0]))
        ez = 0.0
    return (round(ex, 1), round(ey, 1), round(ez, 1))


def from_to(u, v):
    u, v = normal(u), normal(v)
    d = dot(u, v)
    if d < -0.99999:
        axis = cross((0, 1, 0), u) if abs(u[1]) < 0.9 else cross((1, 0, 0), u)
        return axis_angle(axis, 180)
    c = cross(u, v)
    q = (1 + d, c[0], c[1], c[2])
    n = math.sqrt(sum(e * e for e in q))
    return tuple(e / n for e in q)


def world(pose, hips=None):
    """World position and rotation of every bone for a pose {bone: (x, y, z) degrees}, the hips at `hips`."""
    out = {}
    for name in ORDER:
        bone = BONES[name]
        local_rot = euler(pose.get(name, (0, 0, 0)))
        if not bone["parent"]:
            out[name] = (hips or HIPS_REST, local_rot)
            continue
        ppos, prot = out[bone["parent"]]
        out[name] = (add(ppos, qrot(prot, tuple(bone["position"]))), qmul(prot, local_rot))
    return out


def grounded_hips(pose, x=0.0, z=0.0, lift=0.0):
    """The hips height that puts the lowest part of the body on the ground (the soles, when standing), raised by
    `lift`."""
    w = world(pose, (0.0, HIPS_REST[1], 0.0))
    low = min(w[b][0][1] - THICKNESS[b.removeprefix("Left").removeprefix("Right")] for b in ORDER)
    return (x, round(HIPS_REST[1] - low + lift, 3), z)


def mirror_rot(rot):
    return (rot[0], -rot[1], -rot[2])


def mirror_name(name):
    if name.startswith("Left"):
        return "Right" + name[4:]
    if name.startswith("Right"):
        return "Left" + name[5:]
    return name


def solve_arm(pose, side, target, hint, hand_forward=None, hand_up=(0, 1, 0)):
    """Writes the upper and lower arm of `side` into `pose` so that the hand bone reaches `target` (rest-skeleton
    world space, with the torso as the pose has it) bending the elbow toward `hint`; with `hand_forward` the hand's
    bone axis points that way."""
    rest_dir = (-1.0, 0.0, 0.0) if side == "Left" else (1.0, 0.0, 0.0)
    for bone in ("UpperArm", "LowerArm", "Hand"):
        pose.pop(side + bone, None)
    w = world(pose)
    shoulder_pos, shoulder_rot = w[side + "UpperArm"][0], w[side + "Shoulder"][1]
    l1 = length(BONES[side + "LowerArm"]["position"])
    l2 = length(BONES[side + "Hand"]["position"])
    to_target = sub(target, shoulder_pos)
    d = min(max(length(to_target), abs(l1 - l2) * 1.01), (l1 + l2) * 0.999)
    axis = normal(to_target)
    a = (l1 * l1 + d * d - l2 * l2) / (2 * d)
    h = math.sqrt(max(0.0, l1 * l1 - a * a))
    bend = normal(sub(hint, add(shoulder_pos, scale(axis, dot(sub(hint, shoulder_pos), axis)))))
    elbow = add(add(shoulder_pos, scale(axis, a)), scale(bend, h))
    hand = add(shoulder_pos, scale(axis, d))
    upper_world = from_to(qrot(shoulder_rot, rest_dir), sub(elbow, shoulder_pos))
    upper_world = qmul(upper_world, shoulder_rot)
    upper_local = qmul(qinv(shoulder_rot), upper_world)
    lower_dir_local = qrot(qinv(upper_world), sub(hand, elbow))
    lower_local = from_to(rest_dir, lower_dir_local)
    pose[side + "UpperArm"] = to_euler(upper_local)
    pose[side + "LowerArm"] = to_euler(lower_local)
    if hand_forward:
        lower_world = qmul(upper_world, lower_local)
        # The hand's bone axis along hand_forward, its palm side (-y in the rest pose) turned away from hand_up.
        want = from_to(rest_dir, hand_forward)
        up_now = qrot(want, (0, 1, 0))
        up_goal = sub(hand_up, scale(normal(hand_forward), dot(hand_up, normal(hand_forward))))
        if length(up_goal) > 1e-6:
            ang = math.degrees(math.atan2(dot(cross(up_now, up_goal), normal(hand_forward)), dot(up_now, normal(up_goal))))
            want = qmul(axis_angle(hand_forward, ang), want)
        pose[side + "Hand"] = to_euler(qmul(qinv(lower_world), want))
    return pose


def hand_world(pose, side):
    return world(pose)[side + "Hand"]
