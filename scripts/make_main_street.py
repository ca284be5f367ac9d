#!/usr/bin/env python3
"""Writes Main Street, the first map: the scene assets/Maps/MainStreet/MainStreet.json and its anchor template
assets/Maps/MainStreet/Anchors.json.

One straight two-lane street runs up +Z. The player holds five covers one after another along it, one per zone; each
zone's enemies come down the street from 12 to 35 m ahead of its cover. A cover is a thin trigger box on the cover
layer whose front face touches the solid obstacle (a separate collider on the default layer); the player's cover
point lies one capsule radius behind its rear face.

Usage: make_main_street.py [--camera-zone N] [--out FOLDER] [--no-bake]
  --camera-zone N puts the scene's camera behind zone N's cover (1..5, default 1) to look at that zone.
  The map's static culling is then baked into the scene by `duskline-dev bake-culling` (build/release); --no-bake
  leaves the scene without it.
"""

import argparse
import math
import os

import make_street_fronts
import map_kit
from map_kit import CAPSULE_RADIUS, COVER_DEPTH, box, cover_volume, obj, r, write

ROOT = map_kit.ROOT

TALL_COVER = 1.2  # m: a cover higher than this is tall, stepped out of at its ends
CORNER_REACH = 0.4  # m from a tall cover's end to its point: within the motor's reach of the corner
ZONE_SPACING = 48.0  # m between consecutive covers: one detailed and one simple row of fronts
STREET_START = -15.0  # m, the road's south end
ROAD_TILES = 28  # of 10 m
SIDEWALK_X = 6.25  # m, centre of each sidewalk
BUILDING_X = 7.5  # m, the fronts' line
FRONT = 10.0  # m, the height a tall front's collider blocks
LOW_FRONT = 4.8  # m, a one-storey front's height, its roof's top
BLOCK = "Prefabs/Street/NavBlock"  # the area unit that closes a gap beside a cover
BLOCK_WIDTH = 1.0  # m, the block's width across the street and its depth along it
MIN_GAP = 0.3  # m: narrower than a zombie, left open
FIRST_BLOCK_ANCHOR = 111  # the blocks' points are named from here: cover-point names, which no enemy comes in at
LIT = "Materials/Lit"
GLOW = "Materials/Glow"
GLASS = "Materials/Street/Glass"
# Models with a second slot: the bus's panes, through which its seats and the street beyond show.
MATERIALS = {"Bus": [LIT, GLASS]}


def mesh(model, materials=None, shadows=None):
    c = {"type": "MeshRenderer", "Mesh": "Models/Street/" + model, "Materials": materials or [LIT]}
    if shadows is not None:
        c["Shadows"] = shadows
    return c


# What each prop blocks: collider centre and size in the model's frame.
PROPS = {
    # The sandbags' depth at their height; the plank wall in front of them stands higher (PLANKS).
    "Barricade": ([0, 0.31, 0.07], [3.2, 0.62, 0.6]),
    "Sandbags": ([0, 0.5, 0], [4.1, 1, 0.6]),
    "Crate": ([0, 0.5, 0], [1, 1, 1]),
    "CrateWeathered": ([0, 0.5, 0], [1, 1, 1]),
    # A car's body up to its bonnet and boot; its cabin is a second box above (CABIN).
    "Sedan": ([0, 0.42, 0], [2, 0.84, 4.5]),
    "SedanBlue": ([0, 0.42, 0], [2, 0.84, 4.5]),
    "SedanWreck": ([0, 0.42, 0], [2, 0.84, 4.5]),
    # The bus's body below its windows; its roof is a second box over them (BUS_ROOF).
    "Bus": ([0, 0.6, 0], [2.5, 1.2, 9.6]),
    "Fence": ([0, 0.62, 0], [2.5, 1.24, 0.18]),
    "Cone": None,
    "Bench": ([0, 0.45, 0], [1.7, 0.9, 0.5]),
    "Barrel": ([0, 0.45, 0], [0.6, 0.9, 0.6]),
    "TrashCan": None,
    "Hydrant": None,
    "NewsBox": None,
    "TrashBags": None,
    "Tyres": None,
}
# The cabin of a car, over its body: a player aiming over the bonnet or the boot sees and shoots past it, as the
# model shows, and only the cabin stops a line of sight at eye height.
CABIN = ([0, 1.12, -0.22], [1.6, 0.56, 1.9])
CARS = ("Sedan", "SedanBlue", "SedanWreck")
# The bus's roof, over the band of its windows: the panes are clear or broken out, so what is seen through them can
# be shot through them, and only the body and the roof stop a shot.
BUS_ROOF = ([0, 2.575, 0], [2.5, 0.85, 9.6])
# The barricade's plank wall on its crossed legs, as thin as the model: what shows over the planks of a body close
# behind them (a crawler's head, a back bent over) can be seen and shot, as the model shows.
PLANKS = ([0, 0.5, -0.135], [3.2, 1.0, 0.21])

# The sidewalks' furniture round every cover, as (model, side: 1 east, -1 west, metres ahead of the cover, degrees
# turned from facing the street). It stands on the outer half of the sidewalk, next to the fronts, so that the
# walkers' way along the inner half stays open. Odd zones take the row mirrored and each zone shifted by its own
# amount, so that no two zones look alike.
FURNITURE = [
    ("TrashCan", -1, -1.5, 0), ("Hydrant", 1, 1.5, 0), ("NewsBox", -1, 4.0, 0), ("TrashBags", 1, 5.0, 0),
    ("Bench", -1, 8.0, 0), ("TrashCan", 1, 9.5, 20), ("Barrel", 1, 14.0, 0), ("Tyres", -1, 16.0, 30),
    ("Hydrant", -1, 19.5, 0), ("TrashBags", 1, 21.0, -15), ("NewsBox", 1, 27.0, 0), ("TrashCan", -1, 29.0, 0),
    ("Bench", 1, 32.0, 0), ("Barrel", -1, 34.0, 0),
]
FURNITURE_SHIFT = [0.0, 2.0, -1.0, 1.0, 2.5]  # m, by zone
# Where the road's litter lies, as (metres ahead of the cover, yaw): one tile right in front of the cover, one half
# way up the zone's lane.
LITTER = [(7.0, 0), (24.0, 180)]
CROSSWALK_AHEAD = 9.0  # m ahead of the cover
FURNITURE_X = 6.85  # m from the street's middle: the sidewalk's outer half



def prop(name, model, position, yaw=0.0, shadows=None, **extra):
    shape = PROPS[model]
    components = [mesh(model, MATERIALS.get(model), shadows=shadows)]
    if shape:
        components.append(box(*shape))
    if model in CARS:
        extra["children"] = [obj("Cabin", [0, 0, 0], [box(*CABIN)])]
    if model == "Bus":
        extra["children"] = [obj("Roof", [0, 0, 0], [box(*BUS_ROOF)])]
    if model == "Barricade":
        extra["children"] = [obj("Planks", [0, 0, 0], [box(*PLANKS)])]
    return obj(name, position, components, yaw, **extra)


# The five zones. `cover` is the cover volume: x centre, width, height; the obstacle's rear face lies at the zone's
# z. `pieces` make the obstacle (props with their own colliders); `dressing` are the zone's props up the street.
# `points` are the enemy points "1".."6" as (x, metres ahead of the cover).
ZONES = [
    {
        "name": "Barricade",
        "cover": (0.0, 3.2, 1.0),
        "pieces": [("Barricade", "Barricade", 0.0, 0.23, 0.0)],
        "extra": [("Barricade Left", "Barricade", -3.4, 0.55, -12.0), ("Crate", "Crate", 3.4, 0.55, 8.0)],
        "dressing": [("Car", "Sedan", 0.8, 19, 62), ("Crates", "CrateWeathered", -3.8, 26, 30), ("Cone", "Cone", 2.6, 11, 0),
                     ("Cone 2", "Cone", 3.1, 12.2, 40),
                     ("Barrel", "Barrel", -3.9, 8.5, 0), ("Barrel 2", "Barrel", -3.3, 9.1, 0), ("Tyres", "Tyres", 4.1, 5.5, 30)],
        "points": [(-1.5, 14), (3.0, 15), (6.2, 21), (-6.2, 25), (-2.0, 30), (2.8, 34)],
    },
    {
        "name": "Car Across",
        "cover": (-0.5, 4.4, 1.4),
        "pieces": [("Cover Car", "SedanBlue", -0.5, 1.0, 90.0)],
        "extra": [("Car Beside", "Sedan", 4.3, 11.0, 172.0), ("Crate", "Crate", -3.9, 0.6, 14.0)],
        "dressing": [("Wreck", "SedanWreck", -2.4, 16, -25), ("Car Parked", "Sedan", 3.7, 24, 178),
                     ("Cone", "Cone", 0.6, 12, 0), ("Cone 2", "Cone", 1.4, 12.6, 20), ("Crates", "Crate", 5.4, 30, 15),
                     ("Barrel", "Barrel", -4.2, 7.0, 0), ("Tyres", "Tyres", 1.6, 7.5, 70)],
        "points": [(1.2, 13), (-5.8, 18), (0.0, 22), (6.2, 23.5), (-1.8, 29), (2.2, 35)],
    },
    {
        "name": "Crates",
        "cover": (0.8, 3.0, 1.0),
        # Three crates of two weathers, each turned a little and pushed back clear of the cover volume by its turned
        # corner: side by side in a straight row they read as one flat slab of planks under the eye.
        "pieces": [("Cover Crate", "CrateWeathered", -0.25, 0.55, -5.0), ("Cover Crate 2", "Crate", 0.8, 0.5, 0.0),
                   ("Cover Crate 3", "Crate", 1.86, 0.56, 7.0)],
        "extra": [("Barricade Left", "Barricade", -3.0, 0.6, -8.0),
                  ("Fence", "Fence", 4.6, 1.2, 90.0)],
        # The first survivor's cage stands 20 m ahead and 3 m to the right of the spawn: nothing tall in between.
        "dressing": [("Car", "SedanBlue", -2.2, 18, 12), ("Crates", "Crate", -4.7, 12.5, 40), ("Crates 2", "CrateWeathered", -5.2, 13.6, 10),
                     ("Crates 3", "Crate", -4.9, 13.0, 25, 1.0),
                     ("Fence Across", "Fence", -3.0, 27, 0), ("Fence Across 2", "Fence", -0.5, 27, 0), ("Cone", "Cone", 1.8, 24, 0),
                     ("Barrel", "Barrel", -4.1, 7.5, 0), ("Tyres", "Tyres", 2.4, 6.0, 10)],
        "points": [(0.0, 12), (-6.3, 16), (3.0, 20), (6.3, 24), (1.5, 31), (-4.0, 34)],
    },
    {
        # The bus is parked along the west kerb beside the cover, not across the street: the player's eye stands at
        # the height of a low cover, so a bus across the lane would hide the whole zone.
        "name": "Bus",
        "cover": (1.0, 3.2, 1.0),
        "pieces": [("Cover Barricade", "Barricade", 1.0, 0.23, 0.0)],
        "extra": [("Bus", "Bus", -4.2, 6.3, 0.0), ("Crate", "Crate", -1.5, 0.55, 12.0),
                  ("Cone", "Cone", 4.9, 2.4, 0.0), ("Cone 2", "Cone", 5.4, 3.2, 30.0)],
        "dressing": [("Wreck", "SedanWreck", 2.0, 15, 140), ("Car Parked", "Sedan", -3.7, 22, 2),
                     ("Barricade", "Barricade", 1.2, 28, 190), ("Crates", "Crate", -5.3, 12, 25),
                     ("Barrel", "Barrel", 3.9, 8.0, 0), ("Tyres", "Tyres", -0.6, 6.5, 45)],
        "points": [(-1.5, 11), (-6.2, 17), (1.0, 21), (6.2, 24), (-2.5, 27), (2.5, 33)],
    },
    {
        "name": "Sandbags",
        "cover": (0.0, 4.0, 1.0),
        "pieces": [("Sandbags", "Sandbags", 0.0, 0.3, 0.0)],
        "extra": [("Sandbags Left", "Sandbags", -4.4, 0.7, -10.0), ("Wreck Right", "SedanWreck", 5.0, 3.0, 5.0)],
        "dressing": [("Bus", "Bus", -2.6, 22, 8), ("Car", "SedanBlue", 3.4, 24, 150), ("Cone", "Cone", 0.8, 11, 0),
                     ("Fence Across", "Fence", 1.5, 32, 0), ("Fence Across 2", "Fence", 4.0, 32, 0),
                     ("Barrel", "Barrel", -3.8, 8.0, 0), ("Barrel 2", "Barrel", -3.2, 8.6, 0), ("Tyres", "Tyres", 2.8, 6.5, 20)],
        "points": [(-1.0, 12), (2.4, 15), (6.2, 19), (-6.2, 23), (3.0, 29), (-0.5, 34)],
    },
]


def zone_z(i):
    """The obstacle's rear face, which is the cover volume's front face."""
    return 1.07 + ZONE_SPACING * i


def cover_objects(i, zone):
    z = zone_z(i)
    x, width, height = zone["cover"]
    volume_z = z - COVER_DEPTH / 2
    objects = [cover_volume("Cover", [x, 0, volume_z], width, height)]
    for name, model, px, depth, yaw in zone["pieces"]:
        objects.append(prop(name, model, [px, 0, z + depth], yaw))
    for name, model, px, depth, yaw in zone["extra"]:
        objects.append(prop(name, model, [px, 0, z + depth], yaw))
    return {"name": "Zone %d %s" % (i + 1, zone["name"]),
            "comment": "Zone %d's cover and the props beside it." % (i + 1), "children": objects}


def cover_point(i, zone):
    x, width, height = ZONES[i]["cover"]
    # The player never steps out of a cover: behind a tall one (a car) the point stands by its right end, where the
    # player aims over the bonnet.
    if height > TALL_COVER:
        x += width / 2 - CORNER_REACH
    return [x, 0.0, zone_z(i) - COVER_DEPTH - CAPSULE_RADIUS]


def dressing(i, zone):
    z = zone_z(i)
    # An entry may end with the height it stands at (a crate on crates).
    return [prop("Zone %d %s" % (i + 1, e[0]), e[1], [e[2], e[5] if len(e) > 5 else 0, z + e[3]], e[4]) for e in zone["dressing"]]


def footprint(model, position, yaw):
    """The ground rectangle a prop's collider covers; None for one with none."""
    return map_kit.footprint(PROPS.get(model), position, yaw)


def furniture(i, blocked):
    """The sidewalk furniture of zone i, leaving out whatever would stand in one of the `blocked` rectangles."""
    z = zone_z(i)
    mirror = -1 if i % 2 else 1
    pieces = []
    for n, (model, side, ahead, turn) in enumerate(FURNITURE):
        side *= mirror
        position = [side * FURNITURE_X, 0, z + ahead + FURNITURE_SHIFT[i]]
        if any(b and b[0] - 0.5 < position[0] < b[1] + 0.5 and b[2] - 0.5 < position[2] < b[3] + 0.5 for b in blocked):
            continue
        # Too small to cast a shadow worth its triangles.
        pieces.append(prop("Zone %d %s %d" % (i + 1, model, n + 1), model, position, side * 90 + turn, shadows=0))
    return pieces


def litter(i):
    z = zone_z(i)
    pieces = [obj("Zone %d Litter %d" % (i + 1, n + 1), [0, 0, z + ahead], [mesh("RoadLitter", shadows=0)], yaw)
              for n, (ahead, yaw) in enumerate(LITTER)]
    # A crossing between the cover and the nearest enemy points marks the distance on the road.
    pieces.append(obj("Zone %d Crosswalk" % (i + 1), [0, 0, z + CROSSWALK_AHEAD], [mesh("Crosswalk", shadows=0)]))
    return pieces


def sidewalk_runs():
    """Runs of 4 m sidewalk tiles as (first tile, count, near): the detailed tile within 10 m of a cover."""
    tiles = ROAD_TILES * 10 // 4
    near = [any(abs(STREET_START + 2 + 4 * t - zone_z(i)) < 10 for i in range(len(ZONES))) for t in range(tiles)]
    runs, start = [], 0
    for t in range(1, tiles + 1):
        if t == tiles or near[t] != near[start]:
            runs.append((start, t - start, near[start]))
            start = t
    return runs


def fronts(name, side, x, yaw, z, count, detail):
    """A row of `count` fronts from z up the street, 6 m apart, each its collider and the template of the front that
    stands at its place at that detail ("low": its one-storey shop). The fronts follow one another in a fixed order
    along each side, each side from its own place in it, so that no two neighbours, nor two facing each other, are
    alike; the order steps on by one every eight places, so that it does not come round again with each zone, 48 m
    (eight fronts) up the street."""
    height = LOW_FRONT if detail == "low" else FRONT
    rows = []
    for n in range(count):
        at = z + 6 * n
        place = round((at - STREET_START) / 6)
        k = place * 3 + place // len(make_street_fronts.FRONTS) + (5 if side == "West" else 0)
        rows.append(obj("%s %d" % (name, n + 1), [x, 0, at], [box([0, height / 2, 1.5], [6, height, 3])], yaw,
                        inherits=make_street_fronts.template(k % len(make_street_fronts.FRONTS) + 1, detail)))
    return rows


def street():
    end = STREET_START + ROAD_TILES * 10
    objects = [{"name": "Sun", "rotation": [28, -35, 0],
                "components": [{"type": "Light", "Type": 0, "Color": "#ffc58a", "Intensity": 1.6, "Shadows": True}]}]
    # The ground's boxes reach a metre down: a body pressed into a thin slab by its own weight would pass through it.
    ground = [obj("Road", [0, 0, STREET_START + 5], [mesh("Road", shadows=0), box([0, -0.5, 0], [10, 1, 10])],
                  repeat={"count": ROAD_TILES, "step": [0, 0, 10]})]
    near_walk = []
    for side, x, yaw in (("East", SIDEWALK_X, 0), ("West", -SIDEWALK_X, 180)):
        for start, count, near in sidewalk_runs():
            walk = obj("Sidewalk %s %d" % (side, start), [x, 0, STREET_START + 2 + 4 * start],
                       [mesh("Sidewalk" if near else "SidewalkFar", shadows=0), box([0, -0.425, 0], [2.5, 1, 4])], yaw,
                       repeat={"count": count, "step": [0, 0, 4]})
            (near_walk if near else ground).append(walk)
    objects.append({"name": "Ground", "comment": "The road and the plain sidewalks, merged by cell when the map starts.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 60}], "children": ground})

    # Near each cover, the detailed sidewalk, lamps and fronts; the stretches between zones get the simpler ones.
    props, near_fronts, far_fronts = [], [], []
    for i, zone in enumerate(ZONES):
        z = zone_z(i)
        props.append(obj("Zone %d Lamp East" % (i + 1), [5.6, 0.15, z + 5], [mesh("LampPost", [LIT, GLOW]), box([0, 2.5, 0], [0.3, 5, 0.3])], 180))
        props.append(obj("Zone %d Lamp West" % (i + 1), [-5.6, 0.15, z + 12], [mesh("LampPost", [LIT, GLOW]), box([0, 2.5, 0], [0.3, 5, 0.3])]))
        props.append(obj("Zone %d Lamp East Far" % (i + 1), [5.6, 0.15, z + 26], [mesh("LampPostFar", [LIT, GLOW]), box([0, 2.5, 0], [0.3, 5, 0.3])], 180))
        props.append(obj("Zone %d Lamp West Far" % (i + 1), [-5.6, 0.15, z + 40], [mesh("LampPostFar", [LIT, GLOW]), box([0, 2.5, 0], [0.3, 5, 0.3])]))
        props.extend(dressing(i, zone))
        obstacles = [footprint(e[1], [e[2], 0, z + e[3]], e[4]) for e in zone["pieces"] + zone["extra"] + zone["dressing"]]
        props.extend(furniture(i, obstacles))
        props.extend(litter(i))
        # Fronts: detailed from 5 m behind the cover to 7 m ahead, then the far kind and the distant kind to the next
        # zone, so that a zone in view draws few detailed ones. The two sides are offset by half a front so that the
        # street does not look mirrored. On the east, the side the sun leaves in shade, the fronts up to 13 m ahead
        # are one-storey shops: a player aiming right from the cover sees their signs, a billboard and the sky instead
        # of a dark wall at arm's length, and the tall fronts begin where the lane does.
        for side, x, yaw, shift in (("East", BUILDING_X, 90, 0.0), ("West", -BUILDING_X, -90, 3.0)):
            for detail, first, count, rows in (("near", -2, 2, near_fronts), ("far", 10, 1, far_fronts), ("distant", 16, 5, far_fronts)):
                kind = "" if detail == "near" else " " + detail.capitalize()
                low = side == "East" and detail != "distant"
                rows += fronts("Zone %d Building %s%s" % (i + 1, side, kind), side, x, yaw, z + first + shift, count,
                               "low" if low else detail)
        # The tall fronts' first side wall shows above the shops, toward the cover.
        props.append(obj("Zone %d Building East Side" % (i + 1), [BUILDING_X, 0, z + 13], [mesh("FacadeSide")]))
        # Beside a low cover the billboard stands level with it; a tall one is stepped out of on its right, closer to
        # the east side, so there it stands further up, clear of the view's top corner.
        ahead = 3.5 if zone["cover"][2] <= TALL_COVER else 9.0
        props.append(obj("Zone %d Billboard" % (i + 1), [BUILDING_X + 1.6, LOW_FRONT, z + ahead], [mesh("Billboard", [LIT, GLOW])], 35))
    last = zone_z(len(ZONES) - 1)
    for side, x, yaw, shift in (("East", BUILDING_X, 90, 0.0), ("West", -BUILDING_X, -90, 3.0)):
        far_fronts += fronts("Building %s Distant" % side, side, x, yaw, last + 46 + shift, int((end - last - 46 - shift) // 6), "distant")
    # The landmarks: water towers over the roofs, one ahead of the first zone and one ahead of the third, and one
    # closing the street behind a fence beyond the last zone; a railway bridge across the street.
    tower = [mesh("WaterTower", [LIT, GLOW]), box([0, 9.5, 0], [8.8, 19, 8.8])]
    props.append(obj("Fence End", [-5, 0, last + 38], [mesh("Fence"), box(*PROPS["Fence"])], repeat={"count": 5, "step": [2.5, 0, 0]}))
    # The railway bridge closes the second zone's lane and stands far off at the end of the first's.
    props.append(obj("Rail Bridge", [0, 0, zone_z(1) + 38], [mesh("RailBridge", [LIT, GLOW])]))
    props.append(obj("Water Tower", [-3, 0, end - 18], tower, 20))
    props.append(obj("Water Tower West", [-12.5, 0, zone_z(0) + 75], tower[:1], -15))
    props.append(obj("Water Tower East", [12.5, 0, zone_z(2) + 76], tower[:1], 35))

    objects.append({"name": "Sidewalks Near", "comment": "The detailed sidewalks round each cover, in small cells so that those out of sight are left out.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 16}], "children": near_walk})
    objects.append({"name": "Street", "comment": "The lamps and the props, merged by cell when the map starts.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 40}], "children": props})
    objects.append({"name": "Buildings", "comment": "The detailed fronts round each cover.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 30}], "children": near_fronts})
    objects.append({"name": "Buildings Far", "comment": "The simpler fronts between the zones and at the far end.",
                    "components": [{"type": "StaticBatchRoot", "CellSize": 50}], "children": far_fronts})
    return objects


# Explosive drums in the lanes the zombies walk, as (zone, x, metres ahead of the cover): a shot sets one off among
# the pack passing it. And a supply crate standing in the open beside the first zone's lane, as (zone, x, metres
# ahead): shot, it gives the first of the fixed drops. Later crates come by air: a second one here handed the
# newcomer the fixed list's giant buff, and the driven victory runs at 60 and 144 frames a second then fell.
EXPLOSIVE_BARRELS = [(0, 0.2, 16.0), (0, -4.6, 23.0), (1, -2.6, 18.5), (2, 1.2, 20.0), (3, 2.6, 16.5), (4, -1.4, 19.0)]
SUPPLY_CRATES = [(0, 2.7, 10.0)]


def battle_props():
    z = zone_z
    barrels = [{"inherits": "Prefabs/Level/ExplosiveBarrel", "name": "Zone %d Explosive Barrel %d" % (i + 1, n + 1),
                "position": [x, 0, r(z(i) + ahead)]} for n, (i, x, ahead) in enumerate(EXPLOSIVE_BARRELS)]
    crates = [{"inherits": "Props/Prop_BuffTrigger", "name": "Zone %d Supply Crate" % (i + 1),
               "position": [x, 0, r(z(i) + ahead)], "rotation": [0, 200, 0],
               "components": [{"type": "PropBuffTrigger", "InitWithPlayer": True}]}
              for i, x, ahead in SUPPLY_CRATES]
    return {"name": "Battle Props", "comment": "Explosive drums and supply crates: things to shoot besides zombies.",
            "children": barrels + crates}


def scene(camera_zone):
    objects = street()
    for i, zone in enumerate(ZONES):
        objects.append(cover_objects(i, zone))
    objects.append(battle_props())
    objects.append({"name": "Navigation", "comment": "The battle builds the mesh from the static colliders when it starts.",
                    "components": [{"type": "NavMeshSurface"}]})
    # Whatever falls off the street ends in the kill volume under it.
    objects.append(obj("Dead Zone", [0, -6, STREET_START + ROAD_TILES * 5], [box([0, 0, 0], [60, 2, ROAD_TILES * 10 + 40], trigger=True)],
                       tag="DeadZone"))
    # The view from the zone's cover: behind a low one, stepped out past the right end of a tall one.
    p = cover_point(camera_zone, ZONES[camera_zone])
    x, width, height = ZONES[camera_zone]["cover"]
    eye_x = x + width / 2 + 0.7 if height > TALL_COVER else p[0]
    # The map's own view, for looking at the map alone; a battle switches it off and brings its camera rig.
    objects.append({"name": "Camera", "position": [r(eye_x), 1.7, r(p[2] - 0.9)], "rotation": [5, 0, 0], "tag": "PreviewCamera",
                    "components": [{"type": "Camera", "FieldOfView": 62, "FarClip": 125, "CullingMask": 4294966271}]})
    return {"comment": "Main Street, the whole first map: one street up +Z, five covers one after another along it, "
                       "each zone's enemies coming down the street ahead of its cover. Written by scripts/make_main_street.py.",
            "objects": objects}


def area_blocks(i):
    """Where zone i's blocks stand, as (x, z): one row from front to front across the street, level with the cover,
    filling every gap that its pieces and the props beside them leave. The zombies come at the player over the
    cover; once the zone is cleared the blocks go and the way on to the next zone is open."""
    return gap_blocks(ZONES[i], zone_z(i), footprint, -BUILDING_X, BUILDING_X)


def gap_blocks(zone, z, footprint, west, east):
    """The centres of the blocks that close every gap wider than a zombie between `west`, the zone's pieces that
    reach into the row one block deep from `z`, and `east`; `footprint(model, position, rotation)` gives a piece's
    (x from, x to, z from, z to) or None. Shared by every map's generator."""
    spans = []
    for e in zone["pieces"] + zone["extra"]:
        f = footprint(e[1], [e[2], 0, z + e[3]], e[4])
        if f and f[2] < z + BLOCK_WIDTH and f[3] > z:
            spans.append((f[0], f[1]))
    blocks, x = [], west
    for lo, hi in sorted(spans) + [(east, east)]:
        if lo - x > MIN_GAP:
            count = math.ceil((lo - x) / BLOCK_WIDTH)
            step = (lo - x - BLOCK_WIDTH) / (count - 1) if count > 1 else 0
            first = x + BLOCK_WIDTH / 2 if count > 1 else (x + lo) / 2
            blocks += [(first + n * step, z + BLOCK_WIDTH / 2) for n in range(count)]
        x = max(x, hi)
    return blocks


def area_units(i):
    """The rows of the area-unit table for zone i: one block at each of its points, removed when the zone is cleared."""
    return [{"Id": 100 * (i + 1) + n + 1, "Type": 0, "AnchorId": FIRST_BLOCK_ANCHOR + n, "ObstaclePath": BLOCK,
             "CloseByTrigger": 0, "CloseByAreaClear": True} for n in range(len(area_blocks(i)))]


def anchors():
    zones = []
    for i, zone in enumerate(ZONES):
        z = zone_z(i)
        cover = cover_point(i, zone)
        points = [{"name": "100", "position": [r(cover[0]), 0, r(cover[2] - 3.0)]},
                  {"name": "101", "position": [r(x) for x in cover]}]
        points += [{"name": str(n + 1), "position": [r(x), 0, r(z + ahead)], "rotation": [0, 180, 0]}
                   for n, (x, ahead) in enumerate(zone["points"])]
        points.append({"name": "99", "position": [r(cover[0]), 0, r(z + 4.0)]})
        points += [{"name": str(FIRST_BLOCK_ANCHOR + n), "position": [r(x), 0, r(bz)]} for n, (x, bz) in enumerate(area_blocks(i))]
        zones.append({"name": "A%d" % (i + 1), "children": points})
    return {"comment": "The points of Main Street's five zones, laid over the scene MainStreet: \"100\" the player's spawn, "
                       "\"101\" the cover point, one capsule radius behind the cover's rear face, \"1\" to \"6\" where enemies come in "
                       "(on the road and the sidewalks, 12 to 35 m ahead), \"99\" the way on to the next zone, where the ride "
                       "to the next zone starts, \"111\" on the blocks that close the gaps beside the cover until the zone is cleared. Written by scripts/make_main_street.py.",
            "name": "MainStreetAnchors", "components": [{"type": "ScenePointHandler"}], "children": zones}



def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--camera-zone", type=int, default=1)
    parser.add_argument("--out", default=os.path.join(ROOT, "Maps", "MainStreet"))
    parser.add_argument("--no-bake", action="store_true")
    args = parser.parse_args()
    write(os.path.join(args.out, "MainStreet.json"), scene(args.camera_zone - 1))
    if args.out == os.path.join(ROOT, "Maps", "MainStreet"):
        make_street_fronts.write()
        write(os.path.join(args.out, "Anchors.json"), anchors())
        if not args.no_bake:
            # Which scenery each cell of the street sees, written into the scene.
            map_kit.bake_culling("Maps/MainStreet/MainStreet")


if __name__ == "__main__":
    main()
