#!/usr/bin/env python3
"""Writes Highway, the carrier map: the scene assets/Maps/Highway/Highway.json, its anchor template
assets/Maps/Highway/Anchors.json, its kit assets/Models/Highway/, the ride's clip assets/Animations/Highway/Ride.json
and its sound assets/Audio/Highway/Ride.json.

The player rides the bed of a pickup truck down a divided highway at dusk, crouched behind the sandbags on the
tailgate and facing back the way the truck has come (+Z). The truck and the ground it stands on do not move: the
zombies run at it over a still navigation mesh. What moves is the scenery: the road, its lane marks, the guardrail,
the median barrier, the lamps, the sign gantries, the bridges, the wrecks and the verges' trees are one strip that a
looping clip slides toward +Z at the truck's speed. The strip repeats every PERIOD metres and is laid out from
PERIOD behind the truck to two PERIODs ahead, so the clip's jump back by one PERIOD at the end of each pass shows
nothing: every piece is then where its twin stood. Only the city's towers and the radio mast, far off in the haze,
stand still.

The scenery strip carries no colliders. The ground the zombies walk on is one still box, walled in along the
guardrail and the median barrier, whose lines run unbroken along the strip, so a zombie never crosses a scenery
piece that it could not cross. The player faces back and cannot turn, so nothing may stand where it cannot be shot:
blocks keep the zombies off the truck's sides and out of a caged survivor's lee, and kill volumes take whatever
comes down on the bed or the cab behind the player.

Usage: make_highway.py
"""

import os

import make_highway_kit
import map_kit
from map_kit import CAPSULE_RADIUS, COVER_DEPTH, box, cover_volume, obj, r, write

ROOT = map_kit.ROOT
LIT = "Materials/Lit"
GLOW = "Materials/Glow"
KIT = "Models/Highway/"

PERIOD = 120.0  # m: the scenery strip repeats after this many metres
SPEED = 15.0  # m/s, the truck's: 54 km/h
TILE = 12.0  # m, one road tile
BED = 1.0  # m, the height of the truck's bed floor
SANDBAGS_BACK = -0.22  # m: the rear face of the sandbag wall on the tailgate, toward the truck's cab
RAIL_X = 6.9  # m: the guardrail along the right verge
MEDIAN_X = -7.3  # m: the concrete barrier between the carriageways


def mesh(model, materials=None, shadows=None):
    c = {"type": "MeshRenderer", "Mesh": KIT + model, "Materials": materials or [LIT]}
    if shadows is not None:
        c["Shadows"] = shadows
    return c


# ---- The scenery strip: one PERIOD of it, as (model, x, metres along the period, yaw) ------------------------------
# Lamps: the median's every 40 m, the verge's between them. A gantry and a bridge in every period, the billboard
# between them; wrecks on the other carriageway and off the verge, trees beyond.
GLOWING = {"Lamp", "LampDouble", "Gantry", "Overpass", "Billboard", "Guardrail", "TowersWest", "TowersEast", "Warehouse", "Houses", "Mast"}
STRIP = [
    ("LampDouble", MEDIAN_X, 8.0, 0), ("LampDouble", MEDIAN_X, 48.0, 0), ("LampDouble", MEDIAN_X, 88.0, 0),
    ("Lamp", 7.9, 28.0, 0), ("Lamp", 7.9, 68.0, 0), ("Lamp", 7.9, 108.0, 0),
    ("Gantry", 0.0, 36.0, 0),
    ("Overpass", 0.0, 96.0, 0),
    ("Billboard", 14.0, 62.0, 20),
    # The jam on the other carriageway: what the dead left behind.
    ("Car", -11.8, 14.0, 24), ("Lorry", -14.6, 54.0, -32), ("CarRed", -16.8, 72.0, 160), ("Coach", -13.2, 114.0, 64),
    ("Car", -10.6, 84.0, 205), ("Cones", -9.6, 100.0, 0),
    # Off our verge, crashed through the rail's gap before it was mended.
    ("CarRed", 10.4, 44.0, 62), ("Car", 9.8, 94.0, -110),
    ("Trees", 16.0, 6.0, 0), ("Trees", 16.5, 31.0, 70), ("Trees", 16.0, 52.0, 140), ("Trees", 17.0, 78.0, 20),
    ("Trees", 16.0, 112.0, 200), ("Trees", -27.0, 20.0, 0), ("Trees", -31.0, 46.0, 100), ("Trees", -26.0, 66.0, 30),
    ("Trees", -33.0, 88.0, 250), ("Trees", -35.0, 110.0, 50),
    # The litter of the flight down our lanes, flat on the road; the hedges along the verge.
    ("Debris", 0.0, 12.0, 0), ("Debris", 0.0, 72.0, 180),
    ("Bushes", 11.5, 16.0, 0), ("Bushes", 12.5, 50.0, 180), ("Bushes", 11.0, 82.0, 0), ("Bushes", -22.5, 34.0, 0),
    # The horizon either side: warehouses beyond our verge, houses beyond the far one.
    ("Warehouse", 46.0, 20.0, 0), ("Warehouse", 47.0, 80.0, 0), ("Houses", -45.0, 10.0, 0), ("Houses", -46.0, 58.0, 0),
    ("Houses", -45.0, 100.0, 0),
]
# Nothing of the strip stands where a zombie walks, on the carriageway between the rail and the median, but the road
# itself: the bridge's pillars stand on the median and beyond the verge.


def strip():
    """The scenery strip from one PERIOD behind the truck to two ahead, in three groups merged by cell."""
    first, last = -PERIOD, 2 * PERIOD
    ground, roadside, structures = [], [], []
    tiles = int((last - first) / TILE)
    ground.append(obj("Road", [0, 0, first + TILE / 2], [mesh("Road", shadows=0)],
                      repeat={"count": tiles, "step": [0, 0, TILE]}))
    roadside.append(obj("Guardrail", [RAIL_X, 0, first + TILE / 2], [mesh("Guardrail", [LIT, GLOW])],
                        repeat={"count": tiles, "step": [0, 0, TILE]}))
    roadside.append(obj("Median Barrier", [MEDIAN_X, 0, first + TILE / 2], [mesh("Jersey")],
                        repeat={"count": tiles, "step": [0, 0, TILE]}))
    periods = int((last - first) / PERIOD)
    for p in range(periods):
        base = first + p * PERIOD
        for n, (model, x, along, yaw) in enumerate(STRIP):
            materials = [LIT, GLOW] if model in GLOWING else [LIT]
            group = structures if model in ("Gantry", "Overpass", "Billboard", "Warehouse", "Houses") else roadside
            # The lamps', gantries' and bridges' shadows race past on the road; what stands on the verges or lies
            # flat casts none worth its triangles.
            shadows = 0 if model in ("Cones", "Debris", "Bushes", "Trees", "Houses", "Warehouse") else None
            group.append(obj("%s %d.%d" % (model, p + 1, n + 1), [x, 0, base + along], [mesh(model, materials, shadows)], yaw))
    return [
        {"name": "Ground", "comment": "The road tiles and the verges.",
         "components": [{"type": "StaticBatchRoot", "CellSize": 48}], "children": ground},
        {"name": "Roadside", "comment": "Rails, barriers, lamps, wrecks and trees.",
         "components": [{"type": "StaticBatchRoot", "CellSize": 40}], "children": roadside},
        {"name": "Structures", "comment": "The gantries, bridges and billboards.",
         "components": [{"type": "StaticBatchRoot", "CellSize": 60}], "children": structures},
    ]


def road_sound():
    """The ride heard from the bed: the tyres' roar on the asphalt and the engine's low drone under it, with the
    slow swell of the wind. Two seconds that repeat without a seam."""
    return {"seed": 41, "volume": 0.5, "length": 2.0, "loop": True, "channels": 2,
            "layers": [
                {"wave": "brown", "gain": 1.0, "filters": [{"type": "lowpass", "cutoff": 420}, {"type": "highpass", "cutoff": 40}]},
                {"wave": "pink", "gain": 0.22, "pan": -0.3, "filters": [{"type": "bandpass", "cutoff": 900, "q": 0.7}]},
                {"wave": "pink", "gain": 0.22, "pan": 0.3, "filters": [{"type": "bandpass", "cutoff": 1300, "q": 0.7}]},
                {"wave": "saw", "freq": 52, "gain": 0.16, "vibrato": {"rate": 1.0, "depth": 6},
                 "filters": [{"type": "lowpass", "cutoff": 180}]},
                {"wave": "square", "freq": 26, "gain": 0.08, "filters": [{"type": "lowpass", "cutoff": 120}]},
            ]}


def ride_clip():
    seconds = PERIOD / SPEED
    return {"comment": "The ride: the scenery strip slides one period toward +Z at the truck's speed, then starts "
                       "again where its twin stood. Written by scripts/make_highway.py.",
            "length": r(seconds), "loop": True,
            "curves": {"Scenery:position.z": [{"t": 0.0, "v": 0.0, "ease": "linear"}, {"t": r(seconds), "v": PERIOD}]}}


# ---- What stands still ---------------------------------------------------------------------------------------------
COVER_Z = SANDBAGS_BACK - COVER_DEPTH / 2
COVER_POINT = [0.0, BED, SANDBAGS_BACK - COVER_DEPTH - CAPSULE_RADIUS]
BEHIND = COVER_POINT[2] - CAPSULE_RADIUS - 0.35  # m: where the kill volumes behind the player begin
BED_END = -2.7  # m: the bed's front wall, behind the cab's rear window


def truck():
    """The pickup with its colliders: the body up to the bed floor, the cab, the bed's sides and the sandbag wall
    on the tailgate, and the cover volume against the wall's rear face."""
    children = [
        obj("Cab", [0, 0, 0], [box([0, 1.55, -3.7], [1.9, 1.2, 1.9])]),
        obj("Bed Sides", [0, 0, 0], [box([-0.95, BED + 0.3, -1.3], [0.1, 0.6, 2.7])]),
        obj("Bed Side Right", [0, 0, 0], [box([0.95, BED + 0.3, -1.3], [0.1, 0.6, 2.7])]),
        obj("Sandbag Wall", [0, 0, 0], [box([0, BED + 0.475, (SANDBAGS_BACK + 0.06) / 2], [1.9, 0.95, 0.06 - SANDBAGS_BACK])],
            comment="The solid wall the cover volume stands against: the sandbags and the tailgate."),
        cover_volume("Cover", [0, BED, r(COVER_Z)], 1.6, 1.0,
                     comment="The cover volume; the battle links it to the truck's spawn point, the nearest."),
        # Without them the ground nearest the player would lie beside the bed, or at the bumper's corners, below the
        # sandbags' ends: a zombie there stands out of the player's sight, its own line to the player blocked, waiting
        # for it to clear. With them, reaching a metre past the bumper, the zombies come into the bay behind the
        # tailgate or stand back from its corners, in sight either way.
        obj("Flank Left", [-1.725, 0, -2.0], [box([0, 0.5, 0], [1.5, 1.0, 6.0])],
            comment="Keeps the zombies off the truck's sides: they come at the tailgate."),
        obj("Flank Right", [1.725, 0, -2.0], [box([0, 0.5, 0], [1.5, 1.0, 6.0])]),
        # The player faces back down the road and cannot turn: whatever comes down behind it, a zombie whose balloon
        # carried it over the truck or that fell off one, would stand on the bed or the cab where no shot reaches.
        # The kill volumes behind the player take it; the nearest stays a third of a metre off the player's body.
        obj("Bed Dead Zone", [0, 0, 0], [box([0, BED + 0.7, r((BED_END + BEHIND) / 2)], [1.8, 1.4, r(BEHIND - BED_END)], trigger=True)],
            tag="DeadZone"),
        obj("Roof Dead Zone", [0, 0, 0], [box([0, 8.7, r((BEHIND - 8.0) / 2)], [8.0, 10.6, r(BEHIND + 8.0)], trigger=True)],
            tag="DeadZone"),
        obj("Player Spawn", COVER_POINT, [], tag="PlayerSpawnPoint",
            comment="Where the player rides: behind the sandbags, facing back down the road."),
    ]
    ride = {"type": "AudioSource", "Clip": "Audio/Highway/Ride", "Loop": True, "PlayOnEnable": True, "Volume": 0.35}
    return obj("Truck", [0, 0, 0], [mesh("Pickup", [LIT, GLOW]), box([0, 0.5, -2.2], [1.95, 1.0, 5.0]), ride],
               children=children, comment="The player's pickup. It stands still; the road slides past beneath it.")


# Where the battle puts a caged survivor: 20 m ahead of the player's spawn point and 3 m to its right.
CAGE = (COVER_POINT[0] + 3.0, COVER_POINT[2] + 20.0)
CAGE_HALF = 0.65  # m, half the cage's side


def cage_lee():
    """Blocks behind the cage and on its right, as the player sees it. A zombie that goes for a caged survivor stops
    where the cage stops it; behind the cage or on its right it would stand where no shot reaches it, swinging at a
    survivor it never hurts, and the wave would never end. With these it stops in front or on the left, in sight."""
    x, z = CAGE
    behind = (x - CAGE_HALF - 0.45, x + CAGE_HALF + 1.55, z + CAGE_HALF + 0.15, z + CAGE_HALF + 1.95)
    right = (x + CAGE_HALF + 0.15, x + CAGE_HALF + 1.55, z - CAGE_HALF - 0.1, behind[2])
    return [obj(name, [r((x0 + x1) / 2), 0, r((z0 + z1) / 2)], [box([0, 0.5, 0], [r(x1 - x0), 1.0, r(z1 - z0)])],
                comment=comment)
            for name, (x0, x1, z0, z1), comment in (
                ("Cage Lee Behind", behind, "Nothing stands here: the lee of a caged survivor's cage."),
                ("Cage Lee Right", right, "Nor here, on its right."))]


def ground():
    """The still ground the zombies walk on, walled along the rail and the median barrier."""
    length, start = 140.0, -40.0
    centre = start + length / 2
    return cage_lee() + [
        obj("Road Bed", [0, 0, r(centre)], [box([0, -0.5, 0], [60.0, 1.0, length])],
            comment="The road's collider: a slab a metre deep under the sliding road tiles."),
        obj("Rail Wall", [RAIL_X + 0.1, 0, r(centre)], [box([0, 0.45, 0], [0.3, 0.9, length])],
            comment="Keeps the zombies on the carriageway, along the guardrail's line."),
        obj("Median Wall", [MEDIAN_X, 0, r(centre)], [box([0, 0.41, 0], [0.6, 0.82, length])],
            comment="The median barrier's line."),
    ]


# The towers of the city the truck leaves behind, standing in the haze beyond either verge as clusters of
# (model, x, z, yaw): kept beyond the houses and the warehouses that slide past (x -49 to 53), the nearer clusters
# near enough for their windows to show through the haze, the farther ones behind them.
TOWERS = [("TowersWest", -68.0, 52.0, 4), ("TowersWest", -86.0, 70.0, -6), ("TowersEast", 72.0, 58.0, -5),
          ("TowersEast", 88.0, 74.0, 8)]
# The city burns: smoke rises from among its towers, as (x, z, yaw, scale).
SMOKE = [(-22.0, 72.0, 0, 0.6), (20.0, 80.0, 0, 0.42)]


def scene():
    objects = [{"name": "Sun", "rotation": [19, -58, 0],
                "comment": "Low behind the truck's right shoulder: the lamps and the bridges throw long shadows across the lanes.",
                "components": [{"type": "Light", "Type": 0, "Color": "#ff9a62", "Intensity": 1.75, "Shadows": True}]},
               # The haze begins later than the street's, so that the city's towers off the verges keep their faces
               # and lit windows; it ends at the camera's far clip, where the road slides on out of sight.
               {"name": "Atmosphere", "components": [{"type": "Sky", "FogStart": 35, "FogEnd": 125}]}]
    objects.append({"name": "Ride", "comment": "Slides the scenery strip past the truck.",
                    "components": [{"type": "ClipAnimation", "UnscaledTime": False, "Clips": ["Animations/Highway/Ride"]}],
                    "children": [{"name": "Scenery", "children": strip()}]})
    objects.append(truck())
    objects.extend(ground())
    # Cells of 60 m keep each cluster of towers a batch of its own, left out of the frames that look down the road.
    objects.append({"name": "City", "comment": "Too far off to seem to move.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 60}],
                    "children": [obj("Towers %d" % (n + 1), [x, 0, z], [mesh(model, [LIT, GLOW], 0)], yaw)
                                 for n, (model, x, z, yaw) in enumerate(TOWERS)]
                    + [obj("Mast", [25.0, 0, 100.0], [mesh("Mast", [LIT, GLOW], 0)])]
                    + [obj("Smoke %d" % (n + 1), [x, 0, z], [mesh("Smoke", [LIT], 0)], yaw, scale=[k, k, k])
                       for n, (x, z, yaw, k) in enumerate(SMOKE)]})
    objects.append({"name": "Navigation", "comment": "The battle builds the mesh from the static colliders when it starts.",
                    "components": [{"type": "NavMeshSurface"}]})
    objects.append(obj("Dead Zone", [0, -6, 30], [box([0, 0, 0], [80, 2, 200], trigger=True)], tag="DeadZone"))
    objects.append({"name": "Camera", "position": [0, r(BED + 1.25), r(COVER_POINT[2] - 0.1)], "rotation": [4, 0, 0],
                    "tag": "PreviewCamera",
                    "components": [{"type": "Camera", "FieldOfView": 62, "FarClip": 125, "CullingMask": 4294966271}]})
    return {"comment": "Highway, the carrier map: the player's pickup stands still at the origin, tailgate toward +Z, "
                       "while the scenery strip slides past it. Written by scripts/make_highway.py.",
            "objects": objects}


# ---- The zones: the truck is every zone's cover; the zones differ in where the dead come from -------------------
# Points "1".."6" as (x, metres behind the tailgate): the lanes and the two shoulders, 12 to 36 m back. None lies in
# the blocks of the cage's lee, nor right behind them, where a zombie would come at the cage from its hidden side.
ZONES = [
    [(-4.8, 14), (5.6, 13), (-1.2, 23), (-3.8, 28), (0.2, 32), (-5.4, 36)],  # spread over the lanes
    [(5.6, 12), (-5.6, 15), (5.8, 17), (-5.5, 26), (0.4, 30), (-2.5, 36)],  # out of the shoulders first
    [(0.0, 12), (-3.6, 16), (3.6, 15), (-1.8, 24), (0.6, 28), (0.0, 35)],  # down the middle lane
    [(-2.8, 18), (5.4, 16), (-5.2, 25), (0.5, 31), (-4.0, 33), (-0.8, 36)],  # from further back
]
LEE = (CAGE[0] - 2.0, CAGE[0] + 2.0, CAGE[1] - 1.5)  # x from, x to, z beyond: the cage's lee and the way into it


def anchors():
    zones = []
    for i, points in enumerate(ZONES):
        assert not any(LEE[0] < x < LEE[1] and z > LEE[2] for x, z in points), "a point in the cage's lee"
        children = [{"name": "100", "position": [r(x) for x in COVER_POINT]},
                    {"name": "101", "position": [r(x) for x in COVER_POINT]}]
        children += [{"name": str(n + 1), "position": [r(x), 0, r(z)], "rotation": [0, 180, 0]}
                     for n, (x, z) in enumerate(points)]
        zones.append({"name": "A%d" % (i + 1), "children": children})
    return {"comment": "The points of Highway's four zones: \"100\" and \"101\" on the truck's bed (a carrier map takes "
                       "the truck's spawn point as its only cover), \"1\" to \"6\" where the dead come in on the "
                       "carriageway behind the truck. Written by scripts/make_highway.py.",
            "name": "HighwayAnchors", "components": [{"type": "ScenePointHandler"}], "children": zones}



def main():
    for name, model in make_highway_kit.models().items():
        write(os.path.join(ROOT, "Models", "Highway", name + ".json"), model)
    write(os.path.join(ROOT, "Animations", "Highway", "Ride.json"), ride_clip())
    write(os.path.join(ROOT, "Audio", "Highway", "Ride.json"), road_sound())
    write(os.path.join(ROOT, "Maps", "Highway", "Highway.json"), scene())
    write(os.path.join(ROOT, "Maps", "Highway", "Anchors.json"), anchors())


if __name__ == "__main__":
    main()
