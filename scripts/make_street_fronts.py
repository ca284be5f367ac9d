#!/usr/bin/env python3
"""Writes Main Street's building fronts: the models assets/Models/Street/Front<N>, Front<N>Far, Front<N>Distant and
Front<N>Low and their templates assets/Prefabs/Street/Building<N>, BuildingFar<N>, BuildingDistant<N> and
BuildingLow<N> (the first of each without its number). Imported by make_main_street.py, which writes them with the
street.

A front is 6 m wide and 10.8 m tall, its face toward -Z at z = 0, standing on the origin: the shop of FacadeShop, two
upper storeys of 3 m and the roof of FacadeRoof. Each front is built in one of four styles (shuttered windows, tall
sashes under stone lintels, arched windows, a band of wide panes) in a palette of its own, and each of its windows is
in a state of its own, picked by a fixed pattern: dark, lit warm or cool, curtained, lit behind curtains, broken or
boarded up. The near model is detailed; the far one keeps a window's outline, glass and sill; the distant one its
glass and one piece of its outline, the sills joined by storey; the low one is its shop alone, under the roof. A state changes colours and swaps a few parts for as
many others, so fronts of one detail cost about the same triangles whatever their windows show.
"""

import json
import math
import os

from map_kit import mix, r

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
MODELS = os.path.join(ROOT, "Models", "Street")
PREFABS = os.path.join(ROOT, "Prefabs", "Street")
STOREY = 3.0  # m
SHOP = 3.6  # m, the shop's height, where the first storey begins
ROOF = SHOP + 2 * STOREY  # m, where the roof begins

# A style: the windows' middles across the front (x), their width and height, and the middle's height in a storey.
STYLES = {
    "shutters": {"x": [-1.45, 1.45], "w": 1.0, "h": 1.5, "y": 1.6},
    "sash": {"x": [-1.9, 0.0, 1.9], "w": 0.8, "h": 1.6, "y": 1.55},
    "arched": {"x": [-1.4, 1.4], "w": 1.1, "h": 1.4, "y": 1.45},
    "band": {"x": [-1.75, 0.0, 1.75], "w": 1.5, "h": 1.2, "y": 1.6},
}
COMMON = {"glass": "#2e3945", "glassDeep": "#1a1f26", "glassLight": "#4e5f6f", "lit": "#ffcf7a", "litDim": "#e0a660",
          "litCool": "#b8d8ff", "hole": "#0e1014", "wood": "#7a5a3c", "woodDark": "#5a4230"}
# The fronts, in the order the street places them: a style, the seed of its windows' states, and its palette (the
# upper walls, their trim and sills, the window frames, the shutters; the shop's wall, awning, sign and curtains).
FRONTS = [
    ("shutters", 1, {"wall": "#b08470", "trim": "#c9bda6", "trimDark": "#978b76", "frame": "#c9bda6", "shutter": "#3f6a60",
                     "shopWall": "#9c8f7a", "awning": "#7d3a36", "awningLight": "#c9b79a", "sign": "#2f3d3a",
                     "signText": "#d4b35c", "curtain": "#8a3a3a", "curtainLit": "#c86a4a"}),
    ("sash", 2, {"wall": "#9a4e3c", "trim": "#b9ae98", "trimDark": "#8e8470", "frame": "#dcd4c0", "shutter": "#5a4a3e",
                 "shopWall": "#857462", "awning": "#2f4f3f", "awningLight": "#c9bc9a", "sign": "#1f2a33",
                 "signText": "#e8d08a", "curtain": "#c9b27a", "curtainLit": "#f0c878"}),
    ("arched", 3, {"wall": "#c8b88e", "trim": "#d8d0bc", "trimDark": "#a89e88", "frame": "#5a4a3e", "shutter": "#5a4a3e",
                   "shopWall": "#9a8f78", "awning": "#6a3a5a", "awningLight": "#d8c8b8", "sign": "#2a3a4a",
                   "signText": "#e0c890", "curtain": "#4a5a7a", "curtainLit": "#8aa0c8"}),
    ("band", 4, {"wall": "#75907c", "trim": "#a8aea4", "trimDark": "#8a9088", "frame": "#2e3436", "shutter": "#2e3436",
                 "shopWall": "#737a70", "awning": "#9a4a2a", "awningLight": "#d8c8a8", "sign": "#202830",
                 "signText": "#8ad0d8", "curtain": "#6a6a5a", "curtainLit": "#d8c890"}),
    ("shutters", 5, {"wall": "#98a47c", "trim": "#d0c8b2", "trimDark": "#a09884", "frame": "#d0c8b2", "shutter": "#7a4a3a",
                     "shopWall": "#8a8a78", "awning": "#3f5f6a", "awningLight": "#d8cfb8", "sign": "#4a2e2a",
                     "signText": "#e0c070", "curtain": "#c9b27a", "curtainLit": "#f0d090"}),
    ("sash", 6, {"wall": "#7a4236", "trim": "#a99f8c", "trimDark": "#857c6a", "frame": "#cfc6b2", "shutter": "#3a3a30",
                 "shopWall": "#7a6a5a", "awning": "#8a6a2a", "awningLight": "#e0d2a8", "sign": "#3a2020",
                 "signText": "#d8c070", "curtain": "#6a7a4a", "curtainLit": "#d8b060"}),
    ("arched", 7, {"wall": "#c28e50", "trim": "#d4c4a0", "trimDark": "#a49474", "frame": "#4a3a30", "shutter": "#4a3a30",
                   "shopWall": "#96806a", "awning": "#2e4a6e", "awningLight": "#c8c0a8", "sign": "#3a3a2a",
                   "signText": "#d8b050", "curtain": "#8a3a4a", "curtainLit": "#e08a6a"}),
    ("band", 8, {"wall": "#62789a", "trim": "#a4aab0", "trimDark": "#868c92", "frame": "#2a2e34", "shutter": "#2a2e34",
                 "shopWall": "#6a707a", "awning": "#4a6a3a", "awningLight": "#d0c8a0", "sign": "#302a26",
                 "signText": "#e8c060", "curtain": "#8a7a5a", "curtainLit": "#e8d0a0"}),
]
# The states a window can be in, with how often: a town at dusk after the dead came, some at home, many gone.
STATES = [("dark", 0.26), ("lit", 0.18), ("litCool", 0.07), ("curtain", 0.17), ("litCurtain", 0.1), ("broken", 0.12),
          ("boarded", 0.1)]


def state(seed, storey, column):
    roll = mix(seed, storey, column)
    for name, share in STATES:
        if roll < share:
            return name
        roll -= share
    return STATES[-1][0]


def bx(name, color, position, size, **kw):
    p = {"name": name, "shape": "box", "size": [r(v) for v in size], "position": [r(v) for v in position], "color": color}
    p.update(kw)
    return p


def glass_colour(st, detail):
    """The pane's colour for a window's state; far off, a curtain or a board is only the colour it gives the pane."""
    if st in ("lit", "litCurtain"):
        return "lit" if st == "lit" or detail == "near" else "litDim"
    if st == "litCool":
        return "litCool"
    if detail != "near":
        return {"curtain": "curtain", "broken": "hole", "boarded": "wood"}.get(st, "glass")
    return "glassDeep" if st in ("broken", "boarded") else "glass"


def lit(p):
    """A part of glass: a lit pane shows its own colour whatever the light falling on the front."""
    if p["color"] in ("lit", "litDim", "litCool"):
        p.update({"unlit": True, "shade": False})
    return p


def arch(name, color, x, y, radius, z, depth):
    """A half disc standing on (x, y), facing -Z, its flat side down: a window's arched head."""
    points = [[r(radius * math.cos(math.pi * k / 6)), r(radius * math.sin(math.pi * k / 6))] for k in range(7)]
    return {"name": name, "shape": "extrude", "outline": points, "depth": depth, "position": [r(x), r(y), r(z)],
            "color": color}


def window(style, st, x, y, detail):
    """One window's parts, its middle at (x, y) on the face."""
    s = STYLES[style]
    w, h = s["w"], s["h"]
    parts = [lit(bx("glass", glass_colour(st, detail), [x, y, -0.07], [w, h, 0.02]))]
    if detail != "distant":
        parts.append(bx("frame", "frame", [x, y, -0.03], [w + 0.14, h + 0.14, 0.06]))
        sill = bx("sill", "trim", [x, y - h / 2 - 0.11, -0.1], [w + 0.3, 0.08, 0.2])
        if detail == "near":
            sill["bevel"] = 0.015
        if style != "band":
            parts.append(sill)
    # The piece of its outline that tells the style apart, at every distance.
    if style == "shutters":
        if detail == "near":
            parts.append(bx("shutter", "shutter", [x - w / 2 - 0.28, y, -0.07], [0.5, h, 0.04], rotation=[0, -8, 0]))
            parts.append(bx("shutter", "shutter", [x + w / 2 + 0.28, y, -0.07], [0.5, h, 0.04], rotation=[0, 8, 0]))
        else:
            parts.append(bx("shutters", "shutter", [x, y, -0.035], [w + 1.2, h, 0.04]))
    elif style == "sash":
        parts.append(bx("lintel", "trim", [x, y + h / 2 + 0.16, -0.05], [w + 0.26, 0.2, 0.1]))
    elif style == "arched":
        if detail == "distant":
            parts.append(bx("head", "trim", [x, y + h / 2 + 0.22, -0.05], [w + 0.2, 0.44, 0.08]))
        else:
            parts.append(arch("arch", "frame", x, y + h / 2 - 0.01, w / 2 + 0.07, -0.06, 0.06))
            if detail == "near":
                parts.append(lit(arch("arch glass", glass_colour(st, detail), x, y + h / 2 - 0.01, w / 2, -0.08, 0.01)))
                parts.append(bx("keystone", "trim", [x, y + h / 2 + w / 2 + 0.07, -0.08], [0.16, 0.2, 0.06]))
    elif style == "band" and detail == "distant":
        parts.append(bx("frame", "frame", [x, y, -0.03], [w + 0.14, h + 0.14, 0.04]))
    if detail != "near":
        return parts
    # What the state puts in the window, close up.
    if st in ("dark", "lit", "litCool"):
        parts.append(bx("mullion", "frame", [x, y, -0.085], [0.05, h, 0.02]))
        if st == "dark":
            parts.append(bx("pane light", "glassLight", [x - w * 0.22, y + h * 0.2, -0.082], [w * 0.38, h * 0.4, 0.01],
                            shade=False))
        else:
            parts.append(bx("transom", "frame", [x, y + h * 0.15, -0.085], [w, 0.05, 0.02]))
    elif st in ("curtain", "litCurtain"):
        colour = "curtain" if st == "curtain" else "curtainLit"
        for side in (-1, 1):
            c = bx("curtain", colour, [x + side * w * 0.33, y - 0.02, -0.085], [w * 0.34, h * 0.94, 0.015])
            if st == "litCurtain":
                c.update({"unlit": True, "shade": False})
            parts.append(c)
    elif st == "broken":
        # The pane broken out: a jagged black hole and a shard left hanging in the frame.
        hole = [[-0.42, -0.3], [-0.1, -0.42], [0.12, -0.18], [0.4, -0.34], [0.34, 0.1], [0.1, 0.38], [-0.2, 0.12],
                [-0.38, 0.3]]
        parts.append({"name": "hole", "shape": "extrude", "color": "hole", "depth": 0.01,
                      "outline": [[r(px * w), r(py * h)] for px, py in hole], "position": [r(x), r(y), -0.082]})
        parts.append({"name": "shard", "shape": "extrude", "color": "glassLight", "depth": 0.01,
                      "outline": [[r(-0.5 * w), r(0.5 * h)], [r(-0.1 * w), r(0.5 * h)], [r(-0.4 * w), r(0.05 * h)]],
                      "position": [r(x), r(y), -0.086]})
    else:
        for n, (dy, turn) in enumerate(((0.22, 7), (-0.2, -5))):
            parts.append(bx("board", "wood" if n == 0 else "woodDark", [x, y + dy * h, -0.1], [w + 0.22, 0.17, 0.03],
                            rotation=[0, 0, turn]))
    return parts


def storeys(style, seed, detail):
    """The two upper storeys' walls, string courses and windows."""
    s = STYLES[style]
    parts = [bx("upper wall", "wall", [0, SHOP + STOREY, 0.15], [6, 2 * STOREY, 0.3]),
             bx("string course", "trim", [0, SHOP + 0.08, 0.15], [6.04, 0.16, 0.4],
                repeat={"count": 2, "step": [0, STOREY, 0]})]
    for storey in range(2):
        y = SHOP + storey * STOREY + s["y"]
        for column, x in enumerate(s["x"]):
            parts += window(style, state(seed, storey, column), x, y, detail)
        if style == "band" or detail == "distant":
            # One sill the width of the storey's windows: a band's, or any far off.
            span = s["x"][-1] - s["x"][0] + s["w"] + 0.3
            parts.append(bx("sill course", "trim", [0, y - s["h"] / 2 - 0.11, -0.1], [span, 0.1, 0.2]))
    return parts


def shop(detail):
    """The shop of FacadeShop, as far off as `detail`: its window, door, sign and awning, the smallest parts joined."""
    parts = [bx("shop wall", "shopWall", [0, 1.8, 0.15], [6, 3.6, 0.3]),
             bx("base", "wallDark", [0, 0.2, 0.15], [6, 0.4, 0.36]),
             bx("shop window", "shopGlass", [-1.0, 1.45, -0.02], [3.4, 2.1, 0.06]),
             bx("door", "door", [1.9, 1.55, -0.02], [1.2, 2.4, 0.08]),
             bx("sign board", "sign", [0, 3.22, -0.06], [5.4, 0.55, 0.1]),
             bx("awning", "awning", [-0.8, 2.62, -0.5], [4.0, 0.04, 1.1], rotation=[-22, 0, 0]),
             bx("awning light", "awningLight", [-2.0, 2.62, -0.5], [0.4, 0.05, 1.1], rotation=[-22, 0, 0],
                repeat={"count": 4, "step": [0.8, 0, 0]})]
    if detail == "far":
        parts += [bx("shop window frame", "shopFrame", [-1.0, 1.45, -0.02], [3.4, 2.1, 0.1]),
                  {"name": "reflection", "shape": "extrude", "outline": [[0, 0], [0.5, 0], [1.3, 1.9], [0.8, 1.9]],
                   "depth": 0.01, "position": [-2.2, 0.5, -0.085], "color": "glassLight", "shade": False},
                  bx("sign letters", "signText", [-1.6, 3.22, -0.12], [0.32, 0.26, 0.02], shade=False,
                     repeat={"count": 5, "step": [0.55, 0, 0]}),
                  bx("awning valance", "awning", [-0.8, 2.33, -1.0], [3.6, 0.2, 0.03])]
        parts[2]["position"][2] = -0.05
        parts[2]["size"] = [3.2, 1.9, 0.06]
    else:
        parts.append(bx("sign letters", "signText", [-0.5, 3.22, -0.12], [2.52, 0.26, 0.02], shade=False))
    return parts


def roof(detail):
    parts = [bx("cornice", "trim", [0, ROOF + 0.58 if detail == "far" else ROOF + 0.43, 0.02],
                [6.2, 0.16 if detail == "far" else 0.46, 0.7]),
             bx("coping", "trim", [0, ROOF + 1.2, 0.15], [6.06, 0.08, 0.33])]
    if detail == "far":
        parts.append(bx("bracket", "trimDark", [-2.8, ROOF + 0.35, -0.12], [0.14, 0.3, 0.3],
                        repeat={"count": 8, "step": [0.8, 0, 0]}))
    # The frieze and parapet between them, in the wall's colour.
    parts.append(bx("frieze", "wall", [0, ROOF + 0.6, 0.15], [6, 1.2, 0.3]))
    return parts


def palette(colours):
    p = dict(COMMON)
    p.update(colours)
    p.update({"wallDark": "#7a6f5e", "shopGlass": "#2c3742", "shopFrame": "#3c4a45", "door": "#4c3a2c"})
    return p


def shop_palette(colours):
    p = {k: colours[k] for k in ("awning", "awningLight", "sign", "signText")}
    p["wall"] = colours["shopWall"]
    return p


def near_model(n, style, seed, colours):
    return {"comment": "Building front %d near, in the %s style: the shop of FacadeShop, two storeys of windows each in "
                       "a state of its own, the roof of FacadeRoof. Written by scripts/make_street_fronts.py." % (n, style),
            "palette": palette(colours),
            "parts": [{"use": "Models/Street/FacadeShop", "palette": shop_palette(colours)}] + storeys(style, seed, "near")
            + [{"use": "Models/Street/FacadeRoof", "position": [0, ROOF, 0],
                "palette": {k: colours[k] for k in ("wall", "trim", "trimDark")}}]}


def low_model(n, colours):
    return {"comment": "Building front %d as a one-storey shop, 4.8 m tall: the shop of FacadeShop under the roof of "
                       "FacadeRoof, in the front's colours. Written by scripts/make_street_fronts.py." % n,
            "parts": [{"use": "Models/Street/FacadeShop", "palette": shop_palette(colours)},
                      {"use": "Models/Street/FacadeRoof", "position": [0, SHOP, 0],
                       "palette": {k: colours[k] for k in ("wall", "trim", "trimDark")}}]}


def far_model(n, style, seed, colours, detail):
    what = "far down the street" if detail == "far" else "at the far end of the street"
    return {"comment": "Building front %d as it is drawn %s, in one model: the same shop, storeys and windows, the "
                       "smallest parts left out or joined. Written by scripts/make_street_fronts.py." % (n, what),
            "palette": palette(colours), "parts": shop(detail) + storeys(style, seed, detail) + roof(detail)}


def name(kind, n):
    return kind + ("" if n == 1 else str(n))


MODEL_SUFFIX = {"near": "", "far": "Far", "distant": "Distant", "low": "Low"}
TEMPLATE = {"near": "Building", "far": "BuildingFar", "distant": "BuildingDistant", "low": "BuildingLow"}


def prefab(n, detail):
    """The template of front n at a detail: its model, and the plain boxes that cast its shadow."""
    model = "Front%d" % n + MODEL_SUFFIX[detail]
    shadow, what = ("FacadeShadowLow", "A one-storey shop front, 6 m wide and 4.8 m tall") if detail == "low" else (
        "FacadeShadow", "A three-storey building front, 6 m wide")
    return {"comment": "%s, face toward -Z at z = 0: Models/Street/%s, which casts no shadow; %s's plain boxes cast it. "
                       "Written by scripts/make_street_fronts.py." % (what, model, shadow),
            "name": "Building",
            "children": [{"name": "Front", "components": [{"type": "MeshRenderer", "Mesh": "Models/Street/" + model,
                                                           "Materials": ["Materials/Lit"], "Shadows": 0}]},
                         {"name": "Shadow", "components": [{"type": "MeshRenderer", "Mesh": "Models/Street/" + shadow,
                                                            "Materials": ["Materials/Lit"], "Shadows": 2}]}]}


def template(n, detail):
    """The resource path of front n's template at a detail: "near", "far", "distant", or "low" for its shop alone."""
    return "Prefabs/Street/" + name(TEMPLATE[detail], n)


def save(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(json.dumps(data, indent=1) + "\n")


def write():
    for n, (style, seed, colours) in enumerate(FRONTS, 1):
        save(os.path.join(MODELS, "Front%d.json" % n), near_model(n, style, seed, colours))
        save(os.path.join(MODELS, "Front%dFar.json" % n), far_model(n, style, seed, colours, "far"))
        save(os.path.join(MODELS, "Front%dDistant.json" % n), far_model(n, style, seed, colours, "distant"))
        save(os.path.join(MODELS, "Front%dLow.json" % n), low_model(n, colours))
        for detail in MODEL_SUFFIX:
            save(os.path.join(ROOT, template(n, detail) + ".json"), prefab(n, detail))


if __name__ == "__main__":
    write()
