#!/usr/bin/env python3
"""Writes the Harbour, the second map: the scene assets/Maps/Harbour/Harbour.json, its anchor template
assets/Maps/Harbour/Anchors.json and its kit assets/Models/Harbour/ (make_harbour_kit.py).

One quay runs up +Z with the sea along its west edge. The player holds four covers one after another along it, each
for two sub-levels: between container stacks, at the foot of a gantry crane, before a warehouse's open door, and out
on a timber pier with water on both sides and a container ship moored across its end. Each zone's enemies come down
the lane from 12 to 35 m ahead of its cover. A cover is a thin trigger box on the cover layer whose front face touches
the solid obstacle (a separate collider on the default layer); the player's cover point lies one capsule radius behind
its rear face.

Usage: make_harbour.py [--camera-zone N] [--no-bake]
  --camera-zone N puts the scene's camera behind zone N's cover (1..4, default 1) to look at that zone.
  The map's static culling is then baked into the scene by `duskline-dev bake-culling` (build/release); --no-bake
  leaves the scene without it.
"""

import argparse
import math
import os

import make_harbour_kit as kit
import make_main_street
import map_kit
from make_main_street import FIRST_BLOCK_ANCHOR
from map_kit import CAPSULE_RADIUS, COVER_DEPTH, box, cover_volume, obj, r, write

ROOT = map_kit.ROOT
MAP = os.path.join(ROOT, "Maps", "Harbour")

LIT = "Materials/Lit"
GLOW = "Materials/Glow"
BLOCK = "Prefabs/Street/NavBlock"  # the area unit that closes a gap beside a cover
BLOCK_WIDTH = 1.0  # m
ZONE_SPACING = 50.0  # m between consecutive covers
QUAY_START = -20.0  # m, the quay's south end
QUAY_EDGE = -10.0  # m, x of the quay's face toward the sea
LANE_EAST = 10.0  # m, x of the walkable quay's east side, under the stacks and the warehouses
QUAY_END = 143.0  # m, where the quay gives way to the pier
PIER_END = 246.0  # m, the pier's far end
PIER_HALF = kit.PIER_WIDTH / 2  # m
SHIP_Z = 262.0  # m, the ship's centre line, moored across the lane's end beyond the pier
WATER_Y = -kit.QUAY_DROP
CW, CH, CL = kit.CONTAINER
# The warehouse door's middle, metres ahead of the third zone's cover: north of the survivor's cage (20 m ahead of the
# spawn, 3 m right), so that the dead coming out of it pass east of the cage, not behind it in the line of fire.
DOOR_AHEAD = 25.0

# What each placed piece blocks: collider centre and size in the model's frame; None for one that blocks nothing.
PROPS = {
    "PalletLoad": ([0, 0.5, 0], [1.2, 1.0, 1.0]),
    "PalletCartons": ([0, 0.5, 0], [1.2, 1.0, 1.0]),
    "PalletTarp": ([0, 0.5, 0], [1.2, 1.0, 1.0]),
    "Pallets": ([0, 0.4, 0], [1.2, 0.8, 1.0]),
    "CargoCrate": ([0, 0.5, 0], [2.2, 1.0, 1.1]),
    "Barrier": ([0, 0.5, 0], [3.0, 1.0, 0.6]),
    "Forklift": ([0, 0.55, -0.3], [1.2, 1.1, 2.3]),
    "OilDrums": ([0, 0.52, 0], [1.2, 1.05, 1.0]),
    "CableDrum": ([0, 0.8, 0], [1.2, 1.6, 1.6]),
    "FishCrates": ([0, 0.5, 0], [2.4, 1.0, 0.9]),
    "Bollard": ([0, 0.35, 0], [0.5, 0.7, 0.5]),
    "FloodLamp": ([0, 4.5, 0], [0.5, 9, 0.5]),
    "Fence": ([0, 1.0, 0], [3.0, 2.0, 0.1]),
}
for _name in kit.CONTAINER_COLOURS:
    PROPS[_name] = ([0, CH / 2, 0], [CW, CH, CL])
CONTAINERS = list(kit.CONTAINER_COLOURS)


def mesh(model, materials=None, shadows=None):
    c = {"type": "MeshRenderer", "Mesh": "Models/Harbour/" + model, "Materials": materials or [LIT]}
    if shadows is not None:
        c["Shadows"] = shadows
    return c


GLOWING = {"Forklift", "GantryCrane", "Warehouse", "WarehouseDoor", "FloodLamp", "Ship", "Tug", "FarCrane"}


def prop(name, model, position, yaw=0.0, shadows=None, solid=True):
    components = [mesh(model, [LIT, GLOW] if model in GLOWING else None, shadows)]
    shape = PROPS.get(model)
    if shape and solid:
        components.append(box(*shape))
    return obj(name, position, components, yaw)


# m: the top of the cargo the player crouches behind. The eye in cover sits little above a metre and half a metre
# behind the cargo, so a metre-high top filled the lower half of the view with its lid; this low, the lane shows
# over it from the lowest quarter of the screen. The cover volume keeps its metre: it is still a low cover.
OBSTACLE_TOP = 0.86


# m: lower tops for the pieces whose face toward the player is a plain wall: the concrete barrier, at the cargo's
# height, made a grey band across the whole lower screen.
PIECE_TOP = {"Barrier": 0.72}


def obstacle(name, model, position, yaw):
    """A piece of a cover's obstacle, its model and collider squat to OBSTACLE_TOP (or the piece's own top)."""
    centre, size = PROPS[model]
    o = prop(name, model, position, yaw)
    o["scale"] = [1, round(PIECE_TOP.get(model, OBSTACLE_TOP) / (centre[1] + size[1] / 2), 4), 1]
    return o


def footprint(model, position, yaw):
    """The ground rectangle a piece's collider covers; None for one with none."""
    return map_kit.footprint(PROPS.get(model), position, yaw)


# The zones. A survivor's cage stands 20 m ahead of the spawn and 3 m to the right; a body that walks into it stays
# behind its bars, out of the player's shots, so each zone's `spawn` (x, yaw) puts the cage where no enemy point's
# way to the cover passes it (checked by cage_clearance). `cover` is the cover volume: x centre, width, height; the obstacle's rear face lies at the zone's
# z. `pieces` make the obstacle; `extra` stand beside it; `dressing` stand up the lane, as (name, model, x, metres
# ahead, yaw[, height]). `west` and `east` bound the lane for the blocks beside the cover. `points` are the enemy
# points "1".."6" as (x, metres ahead of the cover).
ZONES = [
    {
        # Between container stacks: the lane is a canyon of steel, the sea glimpsed through the gaps on the west.
        "name": "Container Quay",
        "cover": (0.2, 3.6, 1.0),
        # Three loads of their own side by side, the sacks in the middle: three of one load read as one prop copied.
        "pieces": [("Cover Pallet", "PalletCartons", -1.0, 0.5, 0.0), ("Cover Pallet 2", "PalletLoad", 0.2, 0.5, 0.0),
                   ("Cover Pallet 3", "PalletTarp", 1.4, 0.5, 0.0)],
        "extra": [("Pallets Left", "Pallets", -3.4, 0.7, 12.0), ("Crate Right", "CargoCrate", 4.0, 0.8, -8.0)],
        "dressing": [("Forklift", "Forklift", -3.6, 17.5, 150), ("Pallet Stack", "Pallets", 3.6, 7.5, 20),
                     ("Drums", "OilDrums", 4.4, 21.0, 10), ("Crate", "CargoCrate", -4.2, 26.0, 80),
                     ("Pallet", "PalletTarp", -1.2, 31.0, 30)],
        "west": QUAY_EDGE, "east": LANE_EAST, "spawn": (3.5, 0),
        "points": [(-1.5, 13), (5.5, 13.5), (-5.5, 20), (5.5, 24), (-2.0, 30), (2.5, 34)],
    },
    {
        # At the crane's base: its legs stand either side of the cover, the quay opens to the sea on the west.
        "name": "Crane",
        "cover": (-3.5, 3.0, 1.0),
        # The barrier turned a little off square, its end toward the lane nearer, so it reads as a block set down, not
        # a wall across the view.
        "pieces": [("Cover Barrier", "Barrier", -3.6, 0.485, -7.0)],
        "extra": [("Drum Right", "CableDrum", -0.8, 1.0, 0.0), ("Pallets Left", "Pallets", -8.6, 1.4, -20.0),
                  ("Barrier Right", "Barrier", 3.6, 2.5, -15.0)],
        "dressing": [("Barrier", "Barrier", 2.8, 15.0, 20), ("Barrier 2", "Barrier", -3.2, 22.0, -12),
                     ("Drums", "OilDrums", 3.0, 4.5, 0), ("Crate", "CargoCrate", -6.2, 20.5, 90),
                     ("Pallet", "PalletLoad", 1.0, 29.0, 15), ("Cable Drum", "CableDrum", -6.0, 30.0, 60)],
        "west": QUAY_EDGE, "east": LANE_EAST, "spawn": (3.5, 0),
        "points": [(-2.0, 12), (-7.5, 17), (2.5, 19), (-4.5, 24), (5.0, 28), (-7.0, 34)],
    },
    {
        # Before the warehouse: its roller door stands open on the east, the dark hall where the dead come from.
        "name": "Warehouse",
        "cover": (-0.8, 3.6, 1.0),
        "pieces": [("Cover Drums", "OilDrums", -2.0, 0.5, 0.0), ("Cover Drums 2", "OilDrums", -0.8, 0.5, 180.0),
                   ("Cover Drums 3", "OilDrums", 0.4, 0.5, 0.0)],
        "extra": [("Pallets Left", "Pallets", -4.0, 0.7, 8.0), ("Crate Right", "CargoCrate", 2.6, 0.75, 0.0),
                  ("Pallets Right", "Pallets", 4.8, 0.9, -15.0)],
        "dressing": [("Forklift", "Forklift", -5.6, -5.0, 20), ("Pallet", "PalletLoad", 6.6, 2.4, 10),
                     ("Pallet 2", "PalletCartons", 6.7, 3.7, -8),
                     ("Crate", "CargoCrate", -7.0, 21.0, 70), ("Forklift 2", "Forklift", 4.6, 33.5, 200),
                     ("Drums", "OilDrums", -5.4, 24.0, 20), ("Pallets", "Pallets", -1.8, 31.0, 40)],
        "west": QUAY_EDGE, "east": LANE_EAST, "spawn": (-7.4, 0),
        "points": [(0.5, 12), (8.6, DOOR_AHEAD), (-7.5, 12), (4.5, 21), (2.0, 29), (-1.5, 24)],
    },
    {
        # Out on the pier: water on both sides, bollards along its edges, the ship across its end.
        "name": "Pier",
        "cover": (-2.2, 4.2, 1.0),
        "pieces": [("Cover Crate", "CargoCrate", -3.3, 0.55, 0.0), ("Cover Crate 2", "CargoCrate", -1.1, 0.55, 0.0)],
        "extra": [("Drums Right", "OilDrums", 1.3, 0.8, 0.0), ("Pallet Right", "PalletLoad", 4.1, 0.7, 10.0)],
        "dressing": [("Cable Drum", "CableDrum", 4.2, 30.0, 90), ("Crate", "CargoCrate", -3.8, 18.0, 100),
                     ("Pallet", "PalletLoad", -4.5, 26.0, 20), ("Pallets", "Pallets", 4.0, 5.0, 0),
                     ("Crate 2", "CargoCrate", -1.2, 33.0, 5)],
        "west": -PIER_HALF, "east": PIER_HALF, "spawn": (1.3, 0),
        "points": [(-1.5, 13), (2.0, 12.5), (-4.0, 20), (1.5, 24), (0.5, 28), (-3.5, 34)],
    },
    {
        # The pier's head, under the ship's side: where a battle resumed late in the map is fought.
        "name": "Pier Head",
        "cover": (2.2, 2.4, 1.0),
        "pieces": [("Cover Fish Crates", "FishCrates", 2.2, 0.45, 0.0)],
        "extra": [("Drums Right", "OilDrums", 4.5, 0.7, 10.0), ("Crate Left", "CargoCrate", -0.6, 0.75, -5.0)],
        "dressing": [("Fish Crates", "FishCrates", 3.8, 7.5, 70), ("Pallet", "PalletLoad", -4.2, 25.0, 20),
                     ("Cable Drum", "CableDrum", 3.4, 22.0, 90), ("Crates", "FishCrates", -2.2, 27.0, 10),
                     ("Pallets", "Pallets", 4.0, 32.0, 0)],
        "west": -PIER_HALF, "east": PIER_HALF, "spawn": (-2.3, -10),
        "points": [(1.5, 12), (-4.0, 12), (2.0, 20), (-1.0, 24), (3.0, 29), (-2.0, 34)],
    },
]
# The zone each sub-level's anchor names, "A1" to "A8". A battle from the first sub-level moves on one zone every
# two sub-levels, through the first four; a battle resumed at sub-level n starts in the anchor n + 1 and moves on from
# there, so the later anchors stand at the pier's head, past the fourth, and a resumed battle never walks back.
ANCHOR_ZONES = [0, 1, 2, 3, 4, 4, 4, 4]


def zone_z(i):
    """The obstacle's rear face, which is the cover volume's front face."""
    return 1.07 + ZONE_SPACING * i


def cover_point(i):
    x, _width, _height = ZONES[i]["cover"]
    return [x, 0.0, zone_z(i) - COVER_DEPTH - CAPSULE_RADIUS]


SURVIVOR_AHEAD = 20.0  # m ahead of the spawn, where the battle puts a survivor's cage
SURVIVOR_RIGHT = 3.0  # m to its right
CAGE_CLEARANCE = 2.4  # m between the cage's middle and any enemy point's straight way to the cover
# The gunners stop 12 m from the player once they see over what stands between: nothing waist-high stands in this
# ring round a cover, where a gunner would stop behind it, hidden from the player's shots and its own hidden by it.
SHOOTER_RING = (10.0, 14.5)  # m from the cover point


def spawn_point(i):
    x, yaw = ZONES[i]["spawn"]
    return [x, 0.0, cover_point(i)[2] - 3.0], yaw


def cage(i):
    (x, _, z), yaw = spawn_point(i)
    a = math.radians(yaw)
    return (x + SURVIVOR_AHEAD * math.sin(a) + SURVIVOR_RIGHT * math.cos(a),
            z + SURVIVOR_AHEAD * math.cos(a) - SURVIVOR_RIGHT * math.sin(a))


def cage_clearance(i):
    """The least distance from zone i's cage to the straight way from one of its enemy points to the cover point."""
    cx, cz = cage(i)
    px, _, pz = cover_point(i)
    least = math.inf
    for x, ahead in ZONES[i]["points"]:
        ex, ez = x, zone_z(i) + ahead
        dx, dz = px - ex, pz - ez
        t = max(0.0, min(1.0, ((cx - ex) * dx + (cz - ez) * dz) / (dx * dx + dz * dz)))
        least = min(least, math.hypot(ex + t * dx - cx, ez + t * dz - cz))
    return least


def hides_a_shooter(i):
    """The name of the first piece of zone i's cargo that reaches into the gunners' ring round its cover, or None."""
    zone, z = ZONES[i], zone_z(i)
    px, _, pz = cover_point(i)
    for e in zone["extra"] + zone["dressing"]:
        f = footprint(e[1], [e[2], 0, z + e[3]], e[4])
        if not f:
            continue
        near = math.hypot(max(f[0] - px, 0, px - f[1]), max(f[2] - pz, 0, pz - f[3]))
        far = max(math.hypot(x - px, fz - pz) for x in f[:2] for fz in f[2:])
        if near < SHOOTER_RING[1] and far > SHOOTER_RING[0]:
            return e[0]
    return None


def zone_objects(i, zone):
    z = zone_z(i)
    x, width, height = zone["cover"]
    objects = [cover_volume("Cover", [x, 0, z - COVER_DEPTH / 2], width, height)]
    for name, model, px, ahead, yaw in zone["pieces"]:
        objects.append(obstacle(name, model, [px, 0, z + ahead], yaw))
    for name, model, px, ahead, yaw in zone["extra"]:
        objects.append(prop(name, model, [px, 0, z + ahead], yaw))
    for e in zone["dressing"]:
        objects.append(prop(e[0], e[1], [e[2], e[5] if len(e) > 5 else 0, z + e[3]], e[4]))
    return {"name": "Zone %d %s" % (i + 1, zone["name"]), "comment": "Zone %d's cover and the cargo about it." % (i + 1),
            "children": objects}


def stack(name, x, z, levels, first=0, yaw=0.0, shift=0.0, solid=True):
    """Containers stacked `levels` high at (x, z), each a colour on from `first`, each tier shifted a little; those
    beyond the lane's walls, where nothing walks or is thrown, without colliders (nor their tops in the navigation),
    in the yard's simpler kind."""
    out = []
    for level in range(levels):
        model = CONTAINERS[(first + level * 2) % len(CONTAINERS)] + ("" if solid else "Yard")
        dz = shift * (1 if level % 2 else -1) if level else 0.0
        out.append(prop("%s %d" % (name, level + 1), model, [x, level * CH, z + dz], yaw + (3 if level == 2 else 0), solid=solid))
    return out


QUAY_KINDS = ["Quay", "Quay2", "Quay3"]  # the kinds of quay square round the covers
PLAIN_KINDS = ["QuayPlain", "QuayPlain2"]  # and between them


def ground():
    """The quay and the pier, their colliders a metre deep, and their edges toward the sea."""
    near, far = [], []
    z = QUAY_START
    while z < QUAY_END:
        for column, x in enumerate((-5.0, 5.0)):
            near_zone = any(abs(z + 5 - zone_z(i)) < 25 for i in range(3))
            # The kinds of square in turn down each column, the columns a step apart, so that no two neighbours match.
            row = int((z - QUAY_START) // 10)
            model = QUAY_KINDS[(row + column) % 3] if near_zone else PLAIN_KINDS[(row + column) % 2]
            (near if near_zone else far).append(
                obj("Quay %d %d" % (x, z), [x, 0, z + 5], [mesh(model, shadows=0), box([0, -0.5, 0], [10, 1, 10])]))
        z += 10
    # The quay runs on east under the stacks and the warehouses, seen and never walked: without a collider there it
    # gives the dead no way round the lane's walls.
    far.append(obj("Quay East Top", [30, 0, QUAY_START + 5], [mesh("QuayPlain", shadows=0)],
                   scale=[4, 1, 1], repeat={"count": int((QUAY_END - QUAY_START) // 10), "step": [0, 0, 10]}))
    far.append(obj("Quay Edge", [QUAY_EDGE, 0, QUAY_START + 5], [mesh("QuayEdge", shadows=0)],
                   repeat={"count": int((QUAY_END - QUAY_START) // 10) + 1, "step": [0, 0, 10]}))
    # The quay's face across its north end, east of the pier, toward the water there.
    far.append(obj("Quay Edge North", [PIER_HALF + 5, 0, QUAY_END], [mesh("QuayEdge", shadows=0)], 90,
                   repeat={"count": 4, "step": [10, 0, 0]}))
    far.append(obj("Quay Edge North West", [(QUAY_EDGE - PIER_HALF) / 2, 0, QUAY_END], [mesh("QuayEdge", shadows=0)], 90,
                   scale=[1, 1, r((PIER_HALF + QUAY_EDGE) / -10)]))
    count = int((PIER_END - QUAY_END) // 6)
    near.append(obj("Pier", [0, 0, QUAY_END + 3], [mesh("Pier", shadows=0), box([0, -0.5, 0], [kit.PIER_WIDTH, 1, 6])],
                    repeat={"count": count, "step": [0, 0, 6]}))
    return near, far


def containers():
    """The stacks: a wall of them on the east up to the warehouses, a broken row along the west edge by the first
    zone, and the yard beyond."""
    out = []
    z0 = zone_z(0)
    # East wall of the first zone's canyon: stacks along the lane, two to three high, with a gap at 18 m.
    for n, (ahead, levels) in enumerate([(-12, 2), (-6, 3), (0.2, 3), (6.4, 2), (12.6, 3), (24.0, 3), (30.2, 2), (36.4, 3)]):
        out += stack("East Stack %d" % (n + 1), 8.7, z0 + ahead, levels, first=n, shift=0.15)
    # West row between the lane and the water: gaps show the sea.
    for n, (ahead, levels) in enumerate([(-8, 2), (-1.8, 1), (10, 2), (16.2, 1), (27, 2), (33.2, 3)]):
        out += stack("West Stack %d" % (n + 1), -8.6, z0 + ahead, levels, first=n + 3, shift=0.1)
    # The yard behind the east wall, rows across, seen over the lower stacks.
    for n in range(6):
        for m in range(4):
            x = 14.5 + m * 6.8
            out += stack("Yard %d %d" % (n + 1, m + 1), x, z0 - 12 + n * 9.5, 2 + (n + m) % 3, first=n + m, yaw=90, solid=False)
    # By the crane: a few stacks on the east, lower, the boxes the crane unloads.
    z1 = zone_z(1)
    for n, (ahead, levels) in enumerate([(-14, 2), (-7.8, 1), (14, 2), (20.2, 3), (32, 2)]):
        out += stack("Crane Stack %d" % (n + 1), 8.9, z1 + ahead, levels, first=n + 1)
    for n in range(5):
        out += stack("Crane Yard %d" % (n + 1), 16.0, z1 - 12 + n * 10, 2 + n % 2, first=n + 2, yaw=90, solid=False)
    return out


def warehouses():
    """The warehouse fronts on the east of the third zone, a door open on the lane, and a fence along the west."""
    z2 = zone_z(2)
    out = []
    for n, ahead in enumerate([-15.0, -5.0, 5.0, 15.0, 35.0]):
        out.append(obj("Warehouse %d" % (n + 1), [7.5, 0, z2 + ahead], [mesh("Warehouse", [LIT, GLOW]), box([1.5, 5.5, 0], [3, 11, 10])]))
    door = z2 + DOOR_AHEAD
    out.append(obj("Warehouse Door", [7.5, 0, door], [mesh("WarehouseDoor", [LIT, GLOW])],
                   children=[obj("Wall South", [0, 0, 0], [box([1.5, 5.5, -4.1], [3, 11, 1.8])]),
                             obj("Wall North", [0, 0, 0], [box([1.5, 5.5, 4.1], [3, 11, 1.8])]),
                             obj("Lintel", [0, 0, 0], [box([1.5, 8.5, 0], [3, 5, 6.4])]),
                             obj("Hall Back", [0, 0, 0], [box([3.2, 3, 0], [0.6, 6, 6])])]))
    # The warehouse block's roof and its far end, seen over the fronts.
    out.append(obj("Warehouse Roof", [17.0, 11.0, z2 + 10], [{"type": "MeshRenderer", "Mesh": "Models/Harbour/QuayPlain",
                                                              "Materials": [LIT], "Shadows": 0}], scale=[1.6, 1, 6.2]))
    # The fence between the lane and the quay's edge, with gaps at the ladders.
    for n in range(9):
        if n in (3, 6):
            continue
        out.append(prop("Fence %d" % (n + 1), "Fence", [-8.2, 0, z2 - 12 + n * 3.05], 90))
    return out


def quayside():
    """Bollards along the quay's and the pier's edges, flood lamps, crane rails, the gantry crane."""
    out = []
    z = QUAY_START + 4
    while z < QUAY_END - 2:
        out.append(prop("Bollard %d" % z, "Bollard", [QUAY_EDGE + 0.9, 0, z], 0, shadows=0))
        z += 12
    z = QUAY_END + 6
    while z < PIER_END - 1:
        out.append(prop("Pier Bollard West %d" % z, "Bollard", [-PIER_HALF + 0.6, 0, z], 0, shadows=0))
        out.append(prop("Pier Bollard East %d" % z, "Bollard", [PIER_HALF - 0.6, 0, z], 180, shadows=0))
        z += 10
    on_pier = PIER_HALF - 0.5
    for i, (west, east) in enumerate([(-6.9, 6.6), (-9.0, 6.6), (-7.6, 6.9), (-on_pier, on_pier), (-on_pier, on_pier)]):
        zz = zone_z(i)
        out.append(prop("Zone %d Lamp West" % (i + 1), "FloodLamp", [west, 0, zz + 7], 0))
        out.append(prop("Zone %d Lamp East" % (i + 1), "FloodLamp", [east, 0, zz + 19], 180))
    # The crane's rails run the quay's length; the crane straddles the second zone's cover.
    for x in (-8.0, 8.0):
        out.append(obj("Crane Rail %d" % x, [x, 0, QUAY_START + 5], [mesh("CraneRail", shadows=0)],
                       repeat={"count": int((QUAY_END - QUAY_START) // 10), "step": [0, 0, 10]}))
    return out


def landmarks():
    z1 = zone_z(1)
    crane_legs = [obj("Leg %d %d" % (x, zz), [x, 0, zz], [box([0, 3, 0], [1.6, 6, 3.2])]) for x in (-8, 8) for zz in (-5, 5)]
    out = [obj("Gantry Crane", [0, 0, z1 + 3.0], [mesh("GantryCrane", [LIT, GLOW])], children=crane_legs),
           # A second crane further up, its boom over the ship, closes the third zone's lane above the warehouse.
           obj("Gantry Crane North", [0, 0, QUAY_END - 8], [mesh("GantryCrane", [LIT, GLOW])],
               children=[obj("Leg %d %d" % (x, zz), [x, 0, zz], [box([0, 3, 0], [1.6, 6, 3.2])]) for x in (-8, 8) for zz in (-5, 5)]),
           obj("Ship", [20, WATER_Y, SHIP_Z], [mesh("Ship", [LIT, GLOW])]),
           obj("Tug", [PIER_HALF + 3.6, WATER_Y, zone_z(3) + 35], [mesh("Tug", [LIT, GLOW])], 8)]
    # Across the water on the west, the far shore's cranes and a moored ship.
    for n, (x, z, yaw) in enumerate([(-120, 40, 80), (-135, 95, 100), (-115, 160, 85), (-140, 210, 95)]):
        out.append(obj("Far Crane %d" % (n + 1), [x, WATER_Y, z], [mesh("FarCrane", [LIT, GLOW], shadows=0)], yaw))
    out.append(obj("Far Ship", [-105, WATER_Y, 120], [mesh("Ship", [LIT, GLOW], shadows=0)], 75, scale=[0.8, 0.8, 0.8]))
    return out


# The sea's surface on the water volume's top face: opaque, with swell lines, in place of the volume's clear pool.
SURFACE = {"name": "Surface", "position": [0, 0.5, 0], "components": [mesh("Sea", shadows=0)]}


def sea():
    # The harbour's water: a volume for whatever falls in (it splashes), its top the sea's surface.
    width, length = 400.0, 520.0
    cx, cz = QUAY_EDGE - width / 2, 120.0
    out = [{"inherits": "Prefabs/Level/Water", "name": "Sea West", "position": [cx, WATER_Y - 0.5, cz], "scale": [width, 1, length],
            "children": [SURFACE]},
           {"inherits": "Prefabs/Level/Water", "name": "Sea North", "position": [60, WATER_Y - 0.5, QUAY_END + 140],
            "scale": [140, 1, 280], "children": [SURFACE]}]
    return out


# Explosive drums where the packs pass, as (zone, x, metres ahead of the cover), and a supply crate standing beside the
# warehouse's door, as (zone, x, metres ahead).
EXPLOSIVE_BARRELS = [(0, 0.4, 17.5), (0, -5.2, 22.5), (1, 5.0, 12.5), (1, -2.4, 19.5), (2, 6.2, 20.5), (2, 6.4, 21.8),
                     (3, -0.4, 19.0), (3, 4.2, 27.0), (4, 1.5, 20.0)]
SUPPLY_CRATES = [(2, -5.6, 9.0)]


def battle_props():
    barrels = [{"inherits": "Prefabs/Level/ExplosiveBarrel", "name": "Zone %d Explosive Barrel %d" % (i + 1, n + 1),
                "position": [x, 0, r(zone_z(i) + ahead)]} for n, (i, x, ahead) in enumerate(EXPLOSIVE_BARRELS)]
    crates = [{"inherits": "Props/Prop_BuffTrigger", "name": "Zone %d Supply Crate" % (i + 1),
               "position": [x, 0, r(zone_z(i) + ahead)], "rotation": [0, 160, 0],
               "components": [{"type": "PropBuffTrigger", "InitWithPlayer": True}]} for i, x, ahead in SUPPLY_CRATES]
    return {"name": "Battle Props", "comment": "Explosive drums where the packs pass and a supply crate by the warehouse.",
            "children": barrels + crates}


def scene(camera_zone):
    # The sun sets over the sea behind the player's left shoulder: the stacks' faces glow, their shadows reach the lane.
    objects = [{"name": "Sun", "rotation": [20, 62, 0],
                "components": [{"type": "Light", "Type": 0, "Color": "#ffb47a", "Intensity": 1.7, "Shadows": True}]},
               # A cooler dusk than the town's: a rose horizon over a blue-grey sea mist that hides the far water,
               # a deep blue zenith, the sky's light bluer on the steel.
               {"name": "Sky", "components": [{"type": "Sky", "Zenith": "#1e2a5c", "Horizon": "#d49a94", "Below": "#34404c",
                                                "SunGlow": "#ffa66a", "Skyline": "#4a4660", "SkylineHeight": 4,
                                                "Fog": "#c99891", "FogStart": 22, "FogEnd": 160,
                                                "SkyLight": "#2e3e6a", "GroundLight": "#1e2224"}]}]
    near, far = ground()
    objects.append({"name": "Ground Near", "comment": "The quay round each cover and the pier, merged by cell when the map starts.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 30}], "children": near})
    objects.append({"name": "Ground Far", "comment": "The plain quay between the zones, its edge and the yard.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 60}], "children": far})
    objects.append({"name": "Containers", "comment": "The container stacks, merged by cell.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 30}], "children": containers()})
    objects.append({"name": "Warehouses", "components": [{"type": "StaticBatchRoot", "CellSize": 30}], "children": warehouses()})
    objects.append({"name": "Quayside", "comment": "Bollards, lamps and rails along the edges.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 40}], "children": quayside()})
    objects.append({"name": "Landmarks", "comment": "The cranes, the ship at the pier's end, the tug and the far shore.",
                    "children": landmarks()})
    objects.append({"name": "Water", "children": sea()})
    for i, zone in enumerate(ZONES):
        objects.append(zone_objects(i, zone))
    objects.append(battle_props())
    objects.append({"name": "Navigation", "comment": "The battle builds the mesh from the static colliders when it starts.",
                    "components": [{"type": "NavMeshSurface"}]})
    # Whatever falls off the quay or the pier sinks into the kill volume under the water.
    objects.append(obj("Dead Zone", [0, WATER_Y - 3, 120], [box([0, 0, 0], [300, 2, 400], trigger=True)], tag="DeadZone"))
    p = cover_point(camera_zone)
    objects.append({"name": "Camera", "position": [r(p[0]), 1.7, r(p[2] - 0.9)], "rotation": [5, 0, 0], "tag": "PreviewCamera",
                    "components": [{"type": "Camera", "FieldOfView": 62, "FarClip": 160, "CullingMask": 4294966271}]})
    return {"comment": "The Harbour, the second map: one quay up +Z with the sea on the west, four covers along it "
                       "(between container stacks, at the crane's foot, before the warehouse door, out on the pier), "
                       "each zone's enemies coming down the lane ahead of its cover. Written by scripts/make_harbour.py.",
            "objects": objects}


def area_blocks(i):
    """Where zone i's blocks stand, as (x, z): one row across the lane level with the cover, filling every gap that
    its pieces and the props beside it leave, so that the dead come over the cover. They go when the zone is cleared."""
    zone = ZONES[i]
    z = zone_z(i)
    return make_main_street.gap_blocks(zone, z, footprint, zone["west"], zone["east"])


def area_units(anchor):
    """The rows of the area-unit table for the anchor's zone: one block at each of its points, removed when the zone
    is cleared."""
    i = ANCHOR_ZONES[anchor]
    return [{"Id": 100 * (i + 1) + n + 1, "Type": 0, "AnchorId": FIRST_BLOCK_ANCHOR + n, "ObstaclePath": BLOCK,
             "CloseByTrigger": 0, "CloseByAreaClear": True} for n in range(len(area_blocks(i)))]


def anchors():
    zones = []
    for anchor, i in enumerate(ANCHOR_ZONES):
        zone = ZONES[i]
        z = zone_z(i)
        cover = cover_point(i)
        spawn, yaw = spawn_point(i)
        points = [{"name": "100", "position": [r(v) for v in spawn], "rotation": [0, yaw, 0]},
                  {"name": "101", "position": [r(x) for x in cover]}]
        points += [{"name": str(n + 1), "position": [r(x), 0, r(z + ahead)], "rotation": [0, 180, 0]}
                   for n, (x, ahead) in enumerate(zone["points"])]
        points.append({"name": "99", "position": [r(cover[0]), 0, r(z + 4.0)]})
        points += [{"name": str(FIRST_BLOCK_ANCHOR + n), "position": [r(x), 0, r(bz)]} for n, (x, bz) in enumerate(area_blocks(i))]
        zones.append({"name": "A%d" % (anchor + 1), "children": points})
    return {"comment": "The points of the Harbour's eight sub-levels' zones, laid over the scene Harbour: \"100\" the player's spawn, "
                       "\"101\" the cover point, one capsule radius behind the cover's rear face, \"1\" to \"6\" where enemies "
                       "come in (12 to 35 m ahead), \"99\" where the walk to the next zone starts, \"111\" on the blocks that "
                       "close the gaps beside the cover until the zone is cleared. Written by scripts/make_harbour.py.",
            "name": "HarbourAnchors", "components": [{"type": "ScenePointHandler"}], "children": zones}



def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--camera-zone", type=int, default=1)
    parser.add_argument("--no-bake", action="store_true")
    args = parser.parse_args()
    for i in range(len(ZONES)):
        if hides_a_shooter(i):
            raise SystemExit("zone %d: %s stands where a gunner stops, hiding it" % (i + 1, hides_a_shooter(i)))
        if cage_clearance(i) < CAGE_CLEARANCE:
            raise SystemExit("zone %d: an enemy's way to the cover passes %.2f m from the survivor's cage" % (i + 1, cage_clearance(i)))
    kit.write()
    os.makedirs(MAP, exist_ok=True)
    write(os.path.join(MAP, "Harbour.json"), scene(args.camera_zone - 1))
    write(os.path.join(MAP, "Anchors.json"), anchors())
    if not args.no_bake:
        map_kit.bake_culling("Maps/Harbour/Harbour")


if __name__ == "__main__":
    main()
