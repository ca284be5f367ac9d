"""What the map generators share: the scene objects and colliders a map is made of, the ground a collider covers,
writing an asset and baking a map's static culling."""

import json
import math
import os
import subprocess

import dev_tool

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


CAPSULE_RADIUS = 0.38  # m, the player's
COVER_DEPTH = 0.15  # m: thinner than the capsule radius, radius + depth / 2 within 0.35..0.65
COVER_LAYER = 12
COVER_COMMENT = "The cover volume; the battle links it to the zone's cover point \"101\", the nearest."


def r(v):
    return round(v, 3)


def mix(*values):
    """A fixed pseudo-random number in [0, 1) from integers, so that a pattern drawn from it shows no stride."""
    h = 2166136261
    for v in values:
        h = ((h ^ (v & 0xffffffff)) * 16777619) & 0xffffffff
    h ^= h >> 13
    h = (h * 0x5bd1e995) & 0xffffffff
    return (h ^ (h >> 15)) / 2 ** 32


def box(centre, size, trigger=False):
    c = {"type": "BoxCollider", "Centre": [r(x) for x in centre], "Size": [r(x) for x in size]}
    if trigger:
        c["Trigger"] = True
    return c


def obj(name, position, components, yaw=0.0, **extra):
    o = {"name": name, "position": [r(x) for x in position]}
    if yaw:
        o["rotation"] = [0, r(yaw), 0]
    o.update(extra)
    o["components"] = components
    return o


def cover_volume(name, position, width, height, comment=COVER_COMMENT):
    """The trigger a cover is taken at: `width` across and `height` high, COVER_DEPTH deep about `position`, which is
    the middle of its foot; its front face goes against the obstacle's rear face."""
    return obj(name, position, [box([0, 0.5, 0], [1, 1, 1], trigger=True), {"type": "Cover"}],
               scale=[width, height, COVER_DEPTH], layer=COVER_LAYER, comment=comment)


def footprint(shape, position, yaw):
    """The ground rectangle a collider covers, as (min x, max x, min z, max z), for its (centre, size) in the piece's
    frame and the piece placed at `position` turned by `yaw`; None for a piece with no collider."""
    if not shape:
        return None
    (cx, _, cz), (sx, _, sz) = shape
    a = math.radians(yaw)
    # The box turned by the yaw, bounded along the axes.
    hx = abs(math.cos(a)) * sx / 2 + abs(math.sin(a)) * sz / 2
    hz = abs(math.sin(a)) * sx / 2 + abs(math.cos(a)) * sz / 2
    x = position[0] + cx * math.cos(a) + cz * math.sin(a)
    z = position[2] - cx * math.sin(a) + cz * math.cos(a)
    return (x - hx, x + hx, z - hz, z + hz)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(json.dumps(data, indent=1) + "\n")


def bake_culling(scene):
    """Writes into the scene at resource path `scene` which scenery each cell of it sees (the release build's tool)."""
    subprocess.run([dev_tool.DEFAULT, "bake-culling", scene], check=True)
