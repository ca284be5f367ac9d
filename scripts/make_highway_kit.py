"""The Highway kit: the models of assets/Models/Highway/, written by make_highway.py.

Each model stands on the ground at its origin; a piece that runs along the road runs along Z. The road and all that
lines it are muted greys, greens and rusts under the dusk; the lamps, the sign faces and the billboard carry the
"Glow" slot.
"""

import make_rooftops

ASPHALT = "#4b4d53"


def part(shape, name, color, position=None, **fields):
    p = {"name": name, "shape": shape, "color": color}
    if position is not None:
        p["position"] = position
    p.update(fields)
    return p


def box(name, size, position, color, bevel=None, **fields):
    if bevel:
        fields["bevel"] = bevel
    return part("box", name, color, position, size=size, **fields)


def road():
    """One 12 m tile of the divided highway: our three lanes (x -5.25..5.25) with their shoulders, the median strip,
    the other carriageway and the grass verges out to 60 m. A lane dash every tile, 3 m long."""
    parts = [
        box("carriageway", [13.0, 0.1, 12.0], [0, -0.05, 0], "asphalt"),
        box("median strip", [1.6, 0.1, 12.0], [-7.3, -0.04, 0], "concrete"),
        box("other carriageway", [11.5, 0.1, 12.0], [-13.85, -0.05, 0], "asphaltOld"),
        box("edge line", [0.15, 0.012, 12.0], [5.35, 0.006, 0], "paint"),
        box("edge line left", [0.15, 0.012, 12.0], [-5.35, 0.006, 0], "paintYellow"),
        box("lane dash", [0.14, 0.012, 3.0], [-1.75, 0.006, 0], "paint", mirror=True),
        box("other edge line", [0.15, 0.012, 12.0], [-8.5, 0.006, 0], "paintYellow"),
        box("other lane dash", [0.14, 0.012, 3.0], [-12.2, 0.006, 0], "paintDim", repeat={"count": 2, "step": [-3.6, 0, 0]}),
        box("other far line", [0.15, 0.012, 12.0], [-19.2, 0.006, 0], "paintDim"),
        # Patches of mended asphalt break the lanes' sameness.
        box("patch", [2.2, 0.012, 3.4], [3.4, 0.004, 3.1], "asphaltPatch"),
        box("crack seal", [0.05, 0.012, 4.0], [-3.2, 0.004, -2.0], "tar", rotation=[0, 14, 0]),
        box("verge", [54.0, 0.1, 12.0], [33.5, -0.09, 0], "grass"),
        box("verge shoulder", [1.4, 0.1, 12.0], [7.2, -0.07, 0], "gravel"),
        box("ditch", [2.4, 0.1, 12.0], [10.6, -0.13, 0], "grassDark"),
        box("far verge", [40.0, 0.1, 12.0], [-39.6, -0.09, 0], "grass"),
        box("far shoulder", [0.8, 0.1, 12.0], [-20.0, -0.07, 0], "gravel"),
        box("tufts", [3.0, 0.14, 4.0], [16.0, -0.06, -3.0], "grassDry"),
        box("tufts far", [4.0, 0.14, 3.0], [-26.0, -0.06, 2.0], "grassDry"),
    ]
    return {"comment": "A 12 m tile of the divided highway, our carriageway's middle at x 0, running along Z.",
            "palette": {"asphalt": ASPHALT, "asphaltOld": "#54555a", "asphaltPatch": "#3e4044", "tar": "#26272a",
                        "concrete": "#77736c", "paint": "#d8d4c6", "paintYellow": "#c9a544", "paintDim": "#a9a597",
                        "grass": "#4d5a38", "grassDark": "#3c4a30", "grassDry": "#6b6a3e", "gravel": "#6a645a"},
            "parts": parts}


def guardrail():
    parts = [box("beam", [0.06, 0.32, 12.0], [0, 0.72, 0], "steel", bevel=0.02),
             box("beam lip", [0.14, 0.05, 12.0], [0.03, 0.88, 0], "steelLight"),
             box("post", [0.12, 0.8, 0.12], [0.08, 0.4, -5.0], "steelDark", repeat={"count": 6, "step": [0, 0, 2.0]}),
             box("reflector", [0.02, 0.08, 0.06], [-0.04, 0.74, -4.0], "amber", repeat={"count": 3, "step": [0, 0, 4.0]},
                 material="Glow", shade=False)]
    return {"comment": "12 m of steel guardrail along the verge, facing the road toward -X.",
            "palette": {"steel": "#8d9296", "steelLight": "#a9aeb1", "steelDark": "#55595c", "amber": "#ffb347"},
            "parts": parts}


def jersey():
    outline = [[-0.32, 0], [0.32, 0], [0.26, 0.2], [0.1, 0.32], [0.08, 0.82], [-0.08, 0.82], [-0.1, 0.32], [-0.26, 0.2]]
    return {"comment": "12 m of concrete median barrier, in two blocks.",
            "palette": {"concrete": "#8b877e", "stain": "#6c685f"},
            "parts": [part("extrude", "block", "concrete", [0, 0, -3.0], outline=outline, depth=5.96,
                           repeat={"count": 2, "step": [0, 0, 6.0]}),
                      box("stain", [0.5, 0.12, 12.0], [0, 0.06, 0], "stain")]}


def lamp(double):
    """A 10 m highway lamp; the median's lights both carriageways, the verge's reaches over the road toward -X."""
    parts = [part("cylinder", "foot", "steelDark", [0, 0.3, 0], radius=[0.22, 0.18], height=0.6, sides=8),
             part("cylinder", "pole", "steel", [0, 5.0, 0], radius=[0.11, 0.07], height=9.4, sides=8)]
    arms = [1, -1] if double else [-1]
    for side in arms:
        s = "" if side < 0 else " right"
        parts += [part("limb", "arm" + s, "steel", **{"from": [0, 9.5, 0], "to": [side * 1.6, 9.95, 0]}, radius=0.05, sides=6),
                  box("head" + s, [0.9, 0.14, 0.34], [side * 2.0, 9.92, 0], "steelLight", bevel=0.04),
                  box("light" + s, [0.7, 0.04, 0.24], [side * 2.05, 9.84, 0], "bulb", material="Glow", shade=False)]
    return {"comment": "A highway lamp 10 m tall" + (" with two arms." if double else ", its arm over the road toward -X."),
            "palette": {"steel": "#6c7378", "steelDark": "#454a4e", "steelLight": "#80878c", "bulb": "#ffcf7a"},
            "parts": parts}


def gantry():
    """A sign gantry over both carriageways at 7 m: the faces over the other carriageway look toward -Z, at us; over
    ours their backs."""
    parts = [box("post", [0.4, 7.6, 0.4], [6.9, 3.8, 0], "steel"),
             box("post left", [0.4, 7.6, 0.4], [-20.4, 3.8, 0], "steel"),
             box("post median", [0.4, 7.6, 0.4], [-7.3, 3.8, 0], "steel"),
             box("truss top", [28.0, 0.18, 0.18], [-6.75, 7.5, 0.4], "steel"),
             box("truss bottom", [28.0, 0.18, 0.18], [-6.75, 6.9, 0.4], "steel"),
             box("truss back", [28.0, 0.14, 0.14], [-6.75, 7.2, -0.3], "steelDark"),
             box("strut", [0.1, 0.6, 0.1], [-20.0, 7.2, 0.4], "steelDark", repeat={"count": 14, "step": [2.0, 0, 0]}),
             box("walkway", [28.0, 0.06, 0.8], [-6.75, 6.82, 0.0], "grate"),
             # Our side: the backs of two signs.
             box("sign back", [3.6, 2.0, 0.1], [-2.2, 7.9, 0.62], "signBack", bevel=0.03),
             box("sign back 2", [3.0, 2.0, 0.1], [2.4, 7.9, 0.62], "signBack", bevel=0.03),
             # The other side: the green faces with their white lines and arrows.
             box("sign", [4.2, 2.2, 0.1], [-11.8, 7.9, 0.62], "signGreen", bevel=0.03),
             box("sign 2", [3.4, 2.2, 0.1], [-16.6, 7.9, 0.62], "signGreen", bevel=0.03),
             box("sign text", [3.0, 0.22, 0.02], [-11.8, 8.45, 0.56], "signWhite", material="Glow", shade=False),
             box("sign text 2", [2.2, 0.22, 0.02], [-12.4, 7.95, 0.56], "signWhite", material="Glow", shade=False),
             box("sign text 3", [2.4, 0.22, 0.02], [-16.6, 8.45, 0.56], "signWhite", material="Glow", shade=False),
             box("sign border", [4.0, 2.0, 0.01], [-11.8, 7.9, 0.565], "signGreenDark"),
             part("extrude", "arrow", "signWhite", [-10.5, 7.35, 0.56], outline=[[-0.18, -0.35], [0.18, -0.35], [0.18, 0.1],
                  [0.4, 0.1], [0, 0.5], [-0.4, 0.1], [-0.18, 0.1]], depth=0.02, material="Glow", shade=False),
             part("extrude", "arrow 2", "signWhite", [-16.6, 7.35, 0.56], outline=[[-0.18, -0.35], [0.18, -0.35], [0.18, 0.1],
                  [0.4, 0.1], [0, 0.5], [-0.4, 0.1], [-0.18, 0.1]], depth=0.02, rotation=[0, 0, -35], material="Glow", shade=False),
             box("shield", [0.7, 0.7, 0.04], [-14.0, 7.6, 0.55], "signRed", bevel=0.015)]
    return {"comment": "A sign gantry spanning both carriageways, posts at the verge, the median and the far side.",
            "palette": {"steel": "#7c8286", "steelDark": "#5a5f62", "grate": "#4e5255", "signBack": "#6f7478",
                        "signGreen": "#1f6b45", "signGreenDark": "#185736", "signWhite": "#e9efe6", "signRed": "#a53a30"},
            "parts": parts}


def graffiti_run(x, y, z):
    """RUN! sprayed in glowing strokes 0.7 m tall on a face toward -Z, its left edge about x; each stroke a little
    off true, with a drip or two under it."""
    strokes = [  # (centre x, centre y, width, height, degrees about Z) from the letters' middle line
        (-0.22, 0.0, 0.11, 0.72, 2), (0.0, 0.3, 0.46, 0.1, -3), (0.02, 0.03, 0.42, 0.1, 4), (0.2, 0.17, 0.1, 0.3, -2),
        (0.1, -0.18, 0.1, 0.42, 34),  # R
        (0.68, 0.04, 0.1, 0.62, -3), (1.12, 0.05, 0.1, 0.6, 4), (0.9, -0.3, 0.54, 0.1, 2),  # U
        (1.58, 0.0, 0.1, 0.72, 1), (2.02, 0.02, 0.1, 0.74, -2), (1.8, 0.0, 0.1, 0.84, 31),  # N
        (2.5, 0.1, 0.11, 0.48, -6), (2.47, -0.29, 0.11, 0.1, 0),  # !
        (-0.22, -0.42, 0.035, 0.14, 0), (1.12, -0.4, 0.035, 0.1, 0), (2.02, -0.44, 0.035, 0.16, 0)]  # drips
    return [box("graffiti", [w, h, 0.02], [x + cx, y + cy, z], "graffiti", rotation=[0, 0, rz], material="Glow",
                shade=False) for cx, cy, w, h, rz in strokes]


def overpass():
    """A road bridge across the highway, its deck 7 m up, 10 m wide along Z, on pillars at the verges and the
    median, with embankments at both ends: ours ends 20 m out."""
    parts = [box("deck", [58.0, 1.1, 10.0], [-9.0, 7.55, 0], "concrete", bevel=0.08),
             # The deck's drip edges lie in its shadow as the soffit does and are drawn unlit too: lit, each was a
             # black bar across the view as the bridge went over.
             box("deck edge", [58.0, 0.3, 0.3], [-9.0, 6.95, -5.0], "deckEdge", shade=False, unlit=True),
             box("deck edge far", [58.0, 0.3, 0.3], [-9.0, 6.95, 5.0], "deckEdge", shade=False, unlit=True),
             box("parapet", [58.0, 1.0, 0.3], [-9.0, 8.6, -4.85], "concreteLight"),
             box("parapet far", [58.0, 1.0, 0.3], [-9.0, 8.6, 4.85], "concreteLight"),
             box("rail", [58.0, 0.08, 0.08], [-9.0, 9.3, -4.85], "steel"),
             box("beam", [0.8, 0.7, 9.0], [-7.3, 6.65, 0], "concreteDark", repeat={"count": 3, "step": [14.5, 0, 0]}),
             box("pillar", [1.1, 6.4, 1.1], [-7.3, 3.2, -2.8], "concrete", repeat={"count": 2, "step": [0, 0, 5.6]}),
             box("pillar verge", [1.1, 6.4, 1.1], [9.0, 3.2, -2.8], "concrete", repeat={"count": 2, "step": [0, 0, 5.6]}),
             box("pillar far", [1.1, 6.4, 1.1], [-21.8, 3.2, -2.8], "concrete", repeat={"count": 2, "step": [0, 0, 5.6]}),
             box("pillar stain", [1.14, 1.0, 1.14], [-7.3, 0.5, -2.8], "stain", repeat={"count": 2, "step": [0, 0, 5.6]}),
             box("embankment", [7.0, 7.0, 12.0], [16.5, 3.5, 0], "earth"),
             box("embankment wall", [0.5, 7.2, 12.0], [13.0, 3.6, 0], "concreteLight"),
             box("embankment far", [14.0, 7.0, 12.0], [-31.0, 3.5, 0], "earth"),
             box("embankment far wall", [0.5, 7.2, 12.0], [-24.0, 3.6, 0], "concreteLight"),
             # Someone's warning, sprayed on the parapet that faces us in strokes a hand made.
             ] + graffiti_run(0.6, 8.62, -5.01) + [
             box("graffiti 2", [2.2, 0.45, 0.02], [-12.0, 8.62, -5.01], "graffitiRed"),
             # The deck's underside, passed under every period, lies in its own shadow, so it is drawn unlit: bays of
             # concrete between four girders, paler toward the open edges where the dusk reaches in and darker at
             # the middle, the girders a shade darker than the bays (lit, their flanks and soffits were black bands
             # across the whole view as the bridge went over) and their bevelled feet a pale line, with the damp that
             # seeps from the deck joints streaked down between them.
             ] + [box("soffit bay", [57.6, 0.02, w], [-9.0, 6.99, z], tone, shade=False, unlit=True)
                  for z, w, tone in ((-4.2, 1.2, "soffitEdge"), (-2.4, 2.05, "soffit"), (0.0, 2.05, "soffitMid"),
                                     (2.4, 2.05, "soffit"), (4.2, 1.2, "soffitEdge"))] + [
             box("girder", [57.6, 0.42, 0.34], [-9.0, 6.77, -3.6], "girder", bevel=0.04, shade=False, unlit=True,
                 repeat={"count": 4, "step": [0, 0, 2.4]}),
             box("girder foot", [57.6, 0.02, 0.22], [-9.0, 6.555, -3.6], "soffitFoot", shade=False, unlit=True,
                 repeat={"count": 4, "step": [0, 0, 2.4]}),
             # Cross-frames between the girders every 4 m, a shade darker than them, and the dark crease where each
             # girder meets the deck: the bays read as coffers overhead, not as pale and dark stripes running across
             # the view.
             ] + [box("diaphragm", [0.26, 0.3, 2.06], [-36.0, 6.83, z], "diaphragm", shade=False, unlit=True,
                      repeat={"count": 14, "step": [4.0, 0, 0]}) for z in (-2.4, 0.0, 2.4)] + [
             box("girder crease", [57.6, 0.02, 0.22], [-9.0, 6.98, -3.6 - 0.28], "soffitCrease", shade=False, unlit=True,
                 repeat={"count": 4, "step": [0, 0, 2.4]}),
             box("girder crease far", [57.6, 0.02, 0.22], [-9.0, 6.98, -3.6 + 0.28], "soffitCrease", shade=False, unlit=True,
                 repeat={"count": 4, "step": [0, 0, 2.4]}),
             box("seep", [0.5, 0.02, 1.7], [-2.6, 6.975, -2.4], "soffitDamp", shade=False, unlit=True,
                 repeat={"count": 3, "step": [-9.5, 0, 2.4]}),
             box("seep 2", [0.9, 0.02, 1.4], [1.8, 6.975, 1.0], "soffitDamp", shade=False, unlit=True,
                 repeat={"count": 2, "step": [-17.0, 0, -2.2]}),
             box("lamp", [0.5, 0.08, 0.3], [3.5, 6.96, 0], "bulb", material="Glow", shade=False, repeat={"count": 4, "step": [-5.5, 0, 0]})]
    return {"comment": "A road bridge across the highway, deck at 7 m, centred on z 0.",
            "palette": {"concrete": "#8a857c", "concreteDark": "#6b675f", "concreteLight": "#9d988e", "steel": "#5d6266",
                        "stain": "#5c5850", "earth": "#55583a", "graffiti": "#d4e85a", "graffitiRed": "#b8432f",
                        "bulb": "#ffd88a", "soffit": "#827c72", "soffitEdge": "#8e887d",
                        "soffitMid": "#7a746a", "girder": "#706a60", "soffitFoot": "#948f86", "soffitDamp": "#6e685e",
                        "diaphragm": "#5f5a52", "soffitCrease": "#69635a", "deckEdge": "#7a746a"},
            "parts": parts}


def billboard():
    parts = [part("cylinder", "pole", "steel", [0, 3.5, 0], radius=0.28, height=7.0, sides=8),
             box("frame", [8.4, 3.4, 0.3], [0, 8.6, 0], "steelDark", bevel=0.05),
             box("board", [8.0, 3.0, 0.06], [0, 8.6, -0.18], "adBase"),
             box("ad band", [8.0, 0.9, 0.02], [0, 7.55, -0.22], "adRed"),
             box("ad text", [4.6, 0.5, 0.02], [-1.2, 9.4, -0.22], "adWhite"),
             box("ad text 2", [3.0, 0.3, 0.02], [-1.9, 8.75, -0.22], "adWhite"),
             part("sphere", "ad sun", "adSun", [2.6, 8.9, -0.22], radius=0.9, rings=4, sides=10, scale=[1, 1, 0.05]),
             box("walk", [8.4, 0.08, 0.8], [0, 6.86, -0.4], "steelDark"),
             box("light", [0.3, 0.12, 0.3], [-3.0, 7.0, -0.75], "bulb", material="Glow", shade=False, repeat={"count": 3, "step": [3.0, 0, 0]}),
             box("tear", [1.4, 1.1, 0.03], [3.4, 9.5, -0.23], "adTorn", rotation=[0, 0, 12])]
    return {"comment": "A roadside billboard 10 m tall, its face toward -Z, lit from below.",
            "palette": {"steel": "#4d5256", "steelDark": "#3a3e41", "adBase": "#2f6f8f", "adRed": "#c2452f",
                        "adWhite": "#efe8d6", "adSun": "#f2b64a", "adTorn": "#8d8a7f", "bulb": "#fff0b0"},
            "parts": parts}


def car(paint, crushed):
    parts = [box("body", [1.8, 0.55, 4.1], [0, 0.55, 0], "paint", bevel=0.1),
             part("extrude", "cabin", "glass", outline=[[-1.3, 0.8], [0.75, 0.8], [0.3, 1.3 - crushed], [-1.0, 1.32 - crushed],
                  [-1.35, 0.95]], depth=1.56, bevel=0.04, rotation=[0, -90, 0]),
             box("roof", [1.6, 0.06, 1.2], [0, 1.33 - crushed, -0.35], "paint", bevel=0.02),
             part("cylinder", "tyre", "tyre", [-0.8, 0.33, -1.25], radius=0.33, height=0.24, sides=10,
                  rotation=[0, 0, 90], repeat={"count": 2, "step": [0, 0, 2.5]}, mirror=True),
             box("bumper", [1.84, 0.16, 0.16], [0, 0.36, 2.02], "trim", bevel=0.04),
             box("rear bumper", [1.84, 0.16, 0.16], [0, 0.36, -2.02], "trim", bevel=0.04, rotation=[0, 0, 8]),
             box("lamp", [0.32, 0.12, 0.05], [-0.6, 0.62, 2.05], "lamp", mirror=True),
             box("tail", [0.32, 0.12, 0.05], [-0.6, 0.64, -2.05], "tail", mirror=True),
             box("scorch", [1.7, 0.02, 1.6], [0, 0.835, 1.2], "soot"),
             box("door open", [0.06, 0.5, 1.0], [1.2, 0.7, 0.5], "paint", rotation=[0, 40, 0])]
    return {"comment": "An abandoned car on the highway, 4.1 m long, nose toward +Z, a door hanging open.",
            "palette": {"paint": paint, "glass": "#2d3640", "trim": "#242527", "tyre": "#1c1c1e", "lamp": "#d9d3b8",
                        "tail": "#8e2b24", "soot": "#2a2622"},
            "parts": parts}


def lorry():
    parts = [box("box", [2.5, 2.7, 7.5], [0, 2.05, -1.2], "box", bevel=0.05),
             box("box stripe", [2.52, 0.3, 7.5], [0, 1.1, -1.2], "stripe"),
             box("chassis", [2.2, 0.4, 10.0], [0, 0.7, 0], "dark"),
             box("cab", [2.5, 2.2, 2.2], [0, 1.75, 3.9], "cab", bevel=0.12),
             box("windscreen", [2.3, 0.8, 0.06], [0, 2.35, 5.01], "glass"),
             part("cylinder", "wheel", "tyre", [-1.05, 0.5, -3.5], radius=0.5, height=0.34, sides=10, rotation=[0, 0, 90],
                  repeat={"count": 3, "step": [0, 0, 3.4]}, mirror=True),
             box("rust", [2.52, 0.6, 2.0], [0, 3.2, -3.6], "rust")]
    return {"comment": "A jack-knifed box lorry, 10 m long, cab toward +Z.",
            "palette": {"box": "#b8b2a2", "stripe": "#a4442f", "dark": "#2a2b2d", "cab": "#3d5f7a", "glass": "#27313a",
                        "tyre": "#1c1c1e", "rust": "#8a6a4a"},
            "parts": parts}


def coach():
    parts = [box("body", [2.6, 2.6, 11.5], [0, 1.75, 0], "paint", bevel=0.18),
             box("windows", [2.64, 0.9, 9.6], [0, 2.35, -0.4], "glass"),
             box("stripe", [2.64, 0.25, 11.5], [0, 1.35, 0], "stripe"),
             box("windscreen", [2.4, 1.3, 0.06], [0, 2.2, 5.76], "glass"),
             part("cylinder", "wheel", "tyre", [-1.15, 0.5, -3.8], radius=0.5, height=0.32, sides=10, rotation=[0, 0, 90],
                  repeat={"count": 2, "step": [0, 0, 7.0]}, mirror=True),
             box("roof soot", [2.0, 0.04, 4.0], [0, 3.06, 2.0], "soot")]
    return {"comment": "A coach on its wheels, 11.5 m long, nose toward +Z, its roof burnt.",
            "palette": {"paint": "#d2b257", "glass": "#2a333c", "stripe": "#8b3a2a", "tyre": "#1c1c1e", "soot": "#2a2622"},
            "parts": parts}


def trees():
    parts = []
    for n, (x, z, h) in enumerate([(0, 0, 7.0), (2.6, 1.8, 5.5), (-2.2, 2.4, 6.2), (1.2, -2.6, 4.8)]):
        parts.append(part("cylinder", "trunk %d" % n, "bark", [x, 0.8, z], radius=[0.2, 0.14], height=1.6, sides=5))
        parts.append(part("lathe", "crown %d" % n, "pine" if n % 2 == 0 else "pineDark", [x, 1.2, z],
                          profile=[[h * 0.26, 0], [h * 0.17, h * 0.32], [h * 0.12, h * 0.6], [0, h * 0.9]], sides=6))
    return {"comment": "A clump of four pines, 5 to 7 m tall, for the verges.",
            "palette": {"bark": "#4a3a2c", "pine": "#33492f", "pineDark": "#2a3d2a"}, "parts": parts}


# The sacks of the tailgate's parapet, laid along the lip so that the player sees their long sides: (x, y, z, yaw,
# roll, colour, length). Four below, three above them and a shorter one at each end turned across, each sack turned
# and tinted a little its own way, so that the wall reads as sacks laid by hand, not a row of blocks.
PARAPET_SACKS = [(-0.71, 1.655, 0.08, 2, -2, "sack", 1.0), (-0.24, 1.66, 0.09, -3, 1, "sackDark", 0.96),
                 (0.24, 1.652, 0.07, 2, 2, "sackOlive", 1.02), (0.71, 1.66, 0.08, -2, -1, "sackLight", 0.98),
                 (-0.47, 1.818, 0.07, -4, 3, "sackLight", 0.96), (0.0, 1.824, 0.06, 3, -2, "sackDust", 1.0),
                 (0.47, 1.818, 0.07, -2, 2, "sackWet", 0.98),
                 (-0.82, 1.815, 0.1, 88, 2, "sackDark", 0.55), (0.82, 1.815, 0.1, 93, -2, "sack", 0.55)]


def sack(n, x, y, z, yaw, roll, colour, length):
    """One filled sandbag lying along X: a flattened pillow with round ends and a cord round its tied end, shaded
    smooth as the soft cloth it is (flat, the sack right under the eye was a faceted boulder)."""
    turn = {"rotation": [0, yaw, roll]}
    half = 0.1 * length
    squash = [1.0, 0.6, 1.45]
    end = half + 0.02 if n % 2 else -half - 0.02
    return [part("limb", "sack %d" % n, colour, [x, y, z], **{"from": [-half, 0, 0], "to": [half, 0, 0]},
                 radius=0.14, sides=10, round=3, scale=squash, smooth=True, **turn),
            part("limb", "sack tie %d" % n, "rope", [x, y, z], **{"from": [end - 0.012, 0, 0], "to": [end + 0.012, 0, 0]},
                 radius=0.146, sides=10, scale=squash, smooth=True, **turn)]


def parapet():
    parts = []
    for n, (x, y, z, yaw, roll, colour, length) in enumerate(PARAPET_SACKS):
        parts += sack(n, x, y, z, yaw, roll, colour, length)
    return parts


def pickup():
    """The player's truck: nose toward -Z, the bed floor 1 m up from z -2.6 to 0, the tailgate at z 0 with a wall of
    sandbags laid along it. The player crouches behind the sandbags and fights out over the tailgate."""
    parts = [box("bed floor", [1.9, 0.12, 2.7], [0, 0.94, -1.3], "bedFloor"),
             box("bed side", [0.08, 0.55, 2.7], [-0.95, 1.27, -1.3], "paint", bevel=0.02, mirror=True),
             box("bed liner", [0.02, 0.5, 2.6], [-0.9, 1.25, -1.3], "liner", mirror=True),
             box("bed rail", [0.12, 0.06, 2.7], [-0.95, 1.57, -1.3], "paintDark", mirror=True),
             box("tailgate", [1.9, 0.58, 0.08], [0, 1.27, 0.02], "paint", bevel=0.02),
             box("tailgate lip", [1.94, 0.06, 0.14], [0, 1.58, 0.02], "paintDark"),
             box("tail light", [0.12, 0.34, 0.05], [-0.9, 1.2, 0.07], "tail", mirror=True, material="Glow", shade=False),
             box("body", [1.95, 0.5, 4.8], [0, 0.62, -2.2], "paint", bevel=0.08),
             box("bumper", [2.0, 0.18, 0.22], [0, 0.46, 0.12], "chrome", bevel=0.04),
             box("cab", [1.9, 1.2, 1.9], [0, 1.55, -3.7], "paint", bevel=0.12),
             box("rear window", [1.5, 0.5, 0.04], [0, 1.85, -2.74], "glass"),
             box("roll bar", [1.9, 0.08, 0.08], [0, 2.3, -2.6], "chrome"),
             box("roll bar post", [0.08, 0.75, 0.08], [-0.9, 1.9, -2.6], "chrome", mirror=True),
             part("cylinder", "wheel", "tyre", [-0.88, 0.42, -1.0], radius=0.42, height=0.3, sides=10, rotation=[0, 0, 90],
                  repeat={"count": 2, "step": [0, 0, -2.9]}, mirror=True),
             ]
    # The parapet on the tailgate's lip, what the player sees over the sights.
    parts += parapet()
    # What is kept to hand on the sacks and in the bed.
    parts += [box("magazine", [0.05, 0.03, 0.2], [0.42, 1.935, -0.08], "olive", rotation=[0, -25, 0]),
             box("magazine 2", [0.05, 0.03, 0.2], [0.5, 1.935, -0.06], "oliveDark", rotation=[0, -18, 0]),
             box("tape", [0.08, 0.06, 0.08], [-0.45, 1.95, -0.1], "tape", bevel=0.015),
             box("ammo box", [0.44, 0.3, 0.26], [0.62, 1.15, -1.4], "olive", bevel=0.03),
             box("ammo box 2", [0.44, 0.3, 0.26], [-0.6, 1.15, -1.9], "olive", bevel=0.03, rotation=[0, 20, 0]),
             box("jerrycan", [0.18, 0.45, 0.34], [0.76, 1.22, -2.2], "red", bevel=0.03)]
    return {"comment": "The player's pickup truck, nose toward -Z, tailgate at z 0, bed floor 1 m up.",
            "palette": {"paint": "#6d5a3d", "paintDark": "#4c3f2c", "bedFloor": "#3a3631", "liner": "#b9ab8f", "chrome": "#9aa0a4",
                        "glass": "#2a333b", "tyre": "#1b1b1d", "tail": "#d23a2a", "sack": "#b59a6a",
                        "sackDark": "#9c8358", "sackLight": "#c2a878", "sackSeam": "#8c7754", "rope": "#5e4b31",
                        "sackOlive": "#8f8a5c", "sackWet": "#86714c", "sackDust": "#cdb88e",
                        "olive": "#4f5a36", "oliveDark": "#3a4228", "tape": "#8c8e90", "red": "#9c2f25"},
            "parts": parts}


# The city's towers by the side of the road they stand on, as (x, z, width, depth, height, top), x toward the road:
# each cluster stands a tall tower behind lower ones, so that the towers stand in layers, not in one flat row.
CLUSTER = [(-4, 6, 9, 8, 40, "spire"), (5, -3, 8, 7, 27, "tank"), (-11, -6, 7, 7, 22, "crown"),
          (12, 8, 8, 8, 33, "mast"), (1, 16, 10, 8, 48, "crown"), (-12, 14, 8, 7, 30, "slant")]
TOWER_TONES = ["towerA", "towerB", "towerC"]


def moved(parts, dx, dy, dz):
    """`parts` shifted by (dx, dy, dz)."""
    for p in parts:
        p["position"] = [round(p["position"][0] + dx, 3), round(p["position"][1] + dy, 3), round(p["position"][2] + dz, 3)]
    return parts


def tower_top(kind, x, top, z, w, d):
    """What breaks the sky over a tower whose roof, `w` by `d`, is `top` up at (x, z)."""
    if kind == "spire":
        return [box("crown", [w * 0.7, 2.5, d * 0.7], [x, top + 1.25, z], "trim"),
                box("crown 2", [w * 0.4, 2.2, d * 0.4], [x, top + 3.6, z], "trimDark"),
                part("limb", "spire", "antenna", **{"from": [x, top + 4.7, z], "to": [x, top + 12, z]}, radius=[0.35, 0.05],
                     sides=5)]
    if kind == "mast":
        return [box("plant room", [w * 0.5, 2.4, d * 0.45], [x - w * 0.15, top + 1.2, z + d * 0.1], "trimDark"),
                part("limb", "mast", "antenna", **{"from": [x + w * 0.2, top, z], "to": [x + w * 0.2, top + 9, z]},
                     radius=[0.25, 0.07], sides=5),
                box("beacon", [0.55, 0.55, 0.55], [x + w * 0.2, top + 9.2, z], "beacon", material="Glow", shade=False)]
    if kind == "tank":
        legs = 2.4
        return [box("tank leg", [0.25, legs, 0.25], [x - 1.2, top + legs / 2, z - 1.2], "antenna",
                    repeat={"count": 2, "step": [2.4, 0, 0]}),
                box("tank leg back", [0.25, legs, 0.25], [x - 1.2, top + legs / 2, z + 1.2], "antenna",
                    repeat={"count": 2, "step": [2.4, 0, 0]}),
                part("cylinder", "tank", "tank", [x, top + legs + 1.6, z], radius=1.8, height=3.2, sides=8),
                part("cylinder", "tank roof", "antenna", [x, top + legs + 3.7, z], radius=[1.95, 0.2], height=1.0, sides=8)]
    if kind == "crown":
        # An office tower's lit crown: a band of light round the top, under a plant storey.
        return [box("crown light", [w + 0.1, 1.0, d + 0.1], [x, top - 1.2, z], "crownLight", material="Glow", shade=False),
                box("plant storey", [w * 0.8, 3.0, d * 0.8], [x, top + 1.5, z], "trimDark")]
    # A roof slanted down toward the road.
    return [part("extrude", "slant roof", "trim", [x, top, z], outline=[[-w / 2, 0], [w / 2, 0], [w / 2, 2.0], [-w / 2, 6.0]],
                 depth=d)]


def towers(side):
    """A cluster of the city's towers standing still beyond the verges, 75 to 110 m off, on the `side` ("west" or
    "east") of the road; their fronts toward -Z and their sides toward the road carry windows as the roofs' blocks
    do, a grid of panes lit here and there. Each tower is a shaft, a cornice, a set-back upper shaft and a top of
    its own (a spire, a mast, a water tank, a lit crown, a slanted roof): plain boxes stood in the haze as flat slabs."""
    face = "east" if side == "west" else "west"
    out = 1 if side == "west" else -1  # toward the road, along x
    palette = {"towerA": "#4a4658", "towerB": "#56483f", "towerC": "#434d5a", "trim": "#77707a", "trimDark": "#5a5462",
               "antenna": "#2c2a36", "beacon": "#ff4a3a", "tank": "#6e4e38", "crownLight": "#ffd89a"}
    palette.update(make_rooftops.WINDOW)
    parts = []
    for n, (x, z, w, d, h, top) in enumerate(CLUSTER):
        x *= out
        tone = TOWER_TONES[n % len(TOWER_TONES)]
        lower = round(h * 0.72 / make_rooftops.FLOOR) * make_rooftops.FLOOR
        uw, ud = w * 0.74, d * 0.78
        # The upper shaft set back from the road's side, so that the ledge shows toward the camera.
        ux = x - out * (w - uw) / 2
        uz = z + (d - ud) / 2
        parts += [box("shaft %d" % n, [w, lower, d], [x, lower / 2, z], tone),
                  box("cornice %d" % n, [w + 0.5, 0.45, d + 0.5], [x, lower, z], "trim"),
                  box("upper %d" % n, [uw, h - lower, ud], [ux, lower + (h - lower) / 2, uz], tone),
                  box("upper cornice %d" % n, [uw + 0.4, 0.35, ud + 0.4], [ux, h, uz], "trim")]
        parts += tower_top(top, ux, h, uz, uw, ud)
        # Windows on the lower shafts' two faces the road sees, and on the upper shafts' fronts; no sill courses,
        # which at this distance cost more triangles than they show.
        for f, across in (("front", (w, d)), (face, (d, w))):
            parts += moved(make_rooftops.windows_on(f, across[0], lower, across[1], 3, 7 * n + len(side), False), x, 0, z)
        parts += moved(make_rooftops.windows_on("front", uw, h - lower, ud, 3, 7 * n + 3, False), ux, lower, uz)
    return {"comment": "Six city towers 22 to 60 m tall beyond the road's %s verge, fronts toward -Z." % side,
            "palette": palette, "parts": parts}


def cones():
    parts = [part("lathe", "cone", "orange", [x, 0, z], profile=[[0.2, 0], [0.2, 0.04], [0.14, 0.06], [0.03, 0.7], [0, 0.72]], sides=8)
             for x, z in [(0, 0), (0.9, 1.6), (1.6, 3.3), (2.1, 5.1)]]
    parts.append(box("stripe", [0.2, 0.06, 0.2], [0, 0.42, 0], "white"))
    return {"comment": "A run of traffic cones closing a lane, 5 m long.",
            "palette": {"orange": "#e0672d", "white": "#e8e2d2"}, "parts": parts}


def flat_patch(name, color, position, outline, y):
    """A thin irregular patch on the road, its top `y` above it: `outline` is [x, z] points round it, in metres."""
    return part("extrude", name, color, [position[0], y, position[2]], outline=outline, depth=0.002, rotation=[90, 0, 0])


def oil_stain(at):
    """A spill a car bled on the road: a brownish rim soaked into the asphalt, the pool dark in its middle with a
    rainbow sheen where it is thickest, drips running off it and a smear where a tyre went through."""
    return [
        flat_patch("oil rim", "oilRim", at, [[-1.5, -0.2], [-1.1, -0.75], [-0.3, -0.9], [0.6, -0.8], [1.35, -0.45],
                                             [1.55, 0.15], [1.1, 0.7], [0.2, 0.85], [-0.7, 0.75], [-1.35, 0.4]], 0.003),
        flat_patch("oil", "oil", at, [[-1.25, -0.15], [-0.9, -0.6], [-0.2, -0.72], [0.55, -0.62], [1.15, -0.3],
                                      [1.3, 0.15], [0.9, 0.55], [0.1, 0.66], [-0.6, 0.58], [-1.1, 0.3]], 0.004),
        flat_patch("oil pool", "oilDeep", [at[0] + 0.1, 0, at[2] - 0.05],
                   [[-0.7, -0.1], [-0.35, -0.42], [0.3, -0.4], [0.75, -0.1], [0.6, 0.3], [-0.1, 0.4], [-0.6, 0.25]], 0.005),
        flat_patch("sheen", "sheenBlue", [at[0] - 0.2, 0, at[2] + 0.05],
                   [[-0.35, -0.08], [0.0, -0.22], [0.4, -0.12], [0.3, 0.1], [-0.15, 0.14]], 0.006),
        flat_patch("sheen", "sheenPurple", [at[0] + 0.35, 0, at[2] - 0.12],
                   [[-0.22, -0.05], [0.05, -0.16], [0.28, -0.02], [0.08, 0.1]], 0.006),
        flat_patch("sheen", "sheenGold", [at[0] - 0.55, 0, at[2] - 0.2], [[-0.12, 0], [0.02, -0.08], [0.16, 0.02], [0.0, 0.07]], 0.006),
        flat_patch("oil drop", "oil", [at[0] + 1.2, 0, at[2] + 1.2],
                   [[-0.4, -0.1], [-0.1, -0.38], [0.35, -0.3], [0.42, 0.1], [0.05, 0.36], [-0.32, 0.22]], 0.004),
        flat_patch("oil drip", "oil", [at[0] + 1.85, 0, at[2] + 1.8], [[-0.1, -0.08], [0.09, -0.1], [0.12, 0.07], [-0.06, 0.1]], 0.004),
        flat_patch("oil drip", "oilRim", [at[0] - 1.9, 0, at[2] - 0.6], [[-0.14, -0.06], [0.1, -0.1], [0.13, 0.08], [-0.08, 0.1]], 0.003),
        # A tyre ran through it and carried the oil on down the lane, fading.
        box("oil smear", [0.2, 0.008, 1.8], [at[0] + 0.5, 0.004, at[2] - 1.5], "oil", rotation=[0, 8, 0]),
        box("oil smear", [0.16, 0.008, 1.6], [at[0] + 0.72, 0.004, at[2] - 3.2], "oilRim", rotation=[0, 6, 0]),
    ]


def debris():
    """What the traffic left on 24 m of our carriageway: skid marks swerving across the lanes, an oil stain, glass,
    a lost tyre, a suitcase burst open and its clothes. All of it lies flat: the zombies walk over it."""
    # Two tyres' marks, each a run of short streaks that fade as the tyre grips again: a solid bar 0.2 m wide read
    # as a black plank across the lanes.
    parts = [box("skid %d" % n, [0.12 - 0.012 * n, 0.008, 2.4 - 0.2 * n], [-0.9 + 0.35 * n + dx, 0.004, -9.0 + 3.1 * n],
                 "rubber" if n < 2 else "rubberFaint", rotation=[0, 6 + 2 * n, 0])
             for n in range(5) for dx in (0.0, 1.6)]
    parts += [
    ] + oil_stain([-3.2, 0, 4.0]) + [
        box("glass", [0.12, 0.01, 0.08], [1.8, 0.005, 1.0], "glass", repeat={"count": 4, "step": [0.31, 0, 0.23]}),
        part("cylinder", "lost tyre", "tyre", [4.4, 0.12, -4.0], radius=0.36, height=0.24, sides=10),
        part("cylinder", "lost hub", "hub", [4.4, 0.125, -4.0], radius=0.17, height=0.25, sides=8),
        box("suitcase", [0.7, 0.22, 0.5], [-4.6, 0.11, 9.0], "case", bevel=0.04, rotation=[0, 25, 0]),
        box("suitcase lid", [0.7, 0.06, 0.5], [-4.2, 0.03, 9.7], "case", rotation=[0, 70, 0]),
        box("shirt", [0.5, 0.012, 0.4], [-3.6, 0.006, 10.3], "cloth", rotation=[0, 15, 0]),
        box("shirt 2", [0.45, 0.012, 0.35], [-3.9, 0.006, 11.0], "cloth2", rotation=[0, -30, 0]),
        box("paper", [0.3, 0.008, 0.21], [0.8, 0.004, -2.0], "paper", repeat={"count": 4, "step": [0.9, 0, 1.3]}),
        box("plank", [0.18, 0.05, 2.0], [3.0, 0.025, 7.0], "wood", rotation=[0, 70, 0]),
    ]
    return {"comment": "24 m of litter on our carriageway, all of it flat on the road.",
            "palette": {"rubber": "#2e2f33", "rubberFaint": "#3a3b40", "oilRim": "#45403a", "oil": "#2a292c", "oilDeep": "#1c1c20", "sheenBlue": "#4a6886",
                        "sheenPurple": "#664c7a", "sheenGold": "#7a7042", "glass": "#b9d2da", "tyre": "#1c1c1e", "hub": "#8d9297",
                        "case": "#7a3b2b", "cloth": "#3f6a8c", "cloth2": "#a9a25a", "paper": "#d9d3c3", "wood": "#7b5f3e"},
            "parts": parts}


def bushes():
    parts = [part("sphere", "bush %d" % n, "leaf" if n % 2 else "leafDark", [x, 0.35, z], radius=r, rings=3, sides=7,
                  scale=[1.3, 0.8, 1.1])
             for n, (x, z, r) in enumerate([(0, 0, 0.8), (1.1, 1.4, 0.6), (-0.6, 3.1, 0.7), (0.8, 5.0, 0.9), (0.2, 7.2, 0.6)])]
    return {"comment": "A hedge of five bushes along 8 m of the verge.",
            "palette": {"leaf": "#4a5c33", "leafDark": "#3a4a2c"}, "parts": parts}


def warehouse():
    parts = [box("hall", [12.0, 7.0, 28.0], [0, 3.5, 0], "wall"),
             part("extrude", "roof", "roof", [0, 7.0, 0], outline=[[-6.3, 0], [6.3, 0], [0, 1.8]], depth=28.4, bevel=0.05),
             box("door", [0.1, 4.2, 4.0], [-6.02, 2.1, -6.0], "door", repeat={"count": 3, "step": [0, 0, 6.0]}),
             box("band", [0.06, 0.6, 28.0], [-6.03, 6.2, 0], "band"),
             box("sign", [0.08, 1.4, 7.0], [-6.06, 5.0, 8.0], "sign"),
             box("window", [0.06, 0.5, 1.6], [-6.04, 5.1, -11.0], "lit", material="Glow", shade=False,
                 repeat={"count": 3, "step": [0, 0, 2.4]})]
    return {"comment": "A roadside warehouse 28 m long, its doors toward -X, the road.",
            "palette": {"wall": "#7d7466", "roof": "#5a5550", "door": "#55595e", "band": "#8f3a2e", "sign": "#d6c9a3",
                        "lit": "#ffcf80"},
            "parts": parts}


def houses():
    parts = []
    for n, (z, w, h, c) in enumerate([(-10, 7, 4.5, "wallA"), (0, 8, 5.5, "wallB"), (10, 6.5, 4.0, "wallC")]):
        parts.append(box("house %d" % n, [8.0, h, w], [0, h / 2, z], c))
        parts.append(part("extrude", "roof %d" % n, "roof", [0, h, z], outline=[[-4.4, 0], [4.4, 0], [0, 2.4]],
                          depth=w + 0.4, bevel=0.04))
        parts.append(box("window %d" % n, [0.06, 0.8, 1.0], [4.03, h * 0.55, z - 1.2], "lit" if n != 1 else "dark",
                         material="Glow" if n != 1 else None, shade=n == 1))
    for p in parts:
        if p.get("material") is None:
            p.pop("material", None)
    return {"comment": "Three houses facing the road (+X) across 30 m of the far verge.",
            "palette": {"wallA": "#8c7b6a", "wallB": "#6f7a80", "wallC": "#9a8a70", "roof": "#4e3f3a",
                        "lit": "#ffc46e", "dark": "#2b2f36"},
            "parts": parts}


def mast():
    top = 40.0  # m, where the lattice ends and the aerial begins
    parts = [part("limb", "leg %d" % n, "steel", **{"from": [x, 0, z], "to": [x * 0.15, top, z * 0.15]}, radius=0.3, sides=5)
             for n, (x, z) in enumerate([(-3.5, -3.5), (3.5, -3.5), (-3.5, 3.5), (3.5, 3.5)])]
    parts += [box("brace %d" % n, [7.0 * (1 - 0.85 * y / top), 0.26, 0.26], [0, y, -3.5 * (1 - 0.85 * y / top)], "steel")
              for n, y in enumerate(range(5, int(top), 5))]
    parts += [part("cylinder", "aerial", "steel", [0, top + 5, 0], radius=[0.45, 0.18], height=10, sides=6),
              part("sphere", "beacon", "red", [0, top + 10.5, 0], radius=0.8, rings=3, sides=6, material="Glow", shade=False),
              part("sphere", "beacon mid", "red", [0, top * 0.6, -1.6], radius=0.6, rings=3, sides=6, material="Glow", shade=False)]
    return {"comment": "A radio mast 51 m tall with red beacons, the landmark over the road's end.",
            "palette": {"steel": "#3e3b46", "red": "#ff4a3a"}, "parts": parts}

def smoke():
    """Smoke from the burning city behind us: a column of puffs that rises from a fire's glow 60 m up, widening and
    leaning with the wind, lit warm from below and violet with the dusk above: the sky over the towers is no bare
    gradient, and the city reads as fallen."""
    parts = [part("sphere", "fire", "fire", [0, 2.0, 0], radius=1, rings=3, sides=8, scale=[5.0, 2.5, 4.0],
                  unlit=True, shade=False)]
    for n in range(12):
        t = n / 11
        radius = 3.0 + 9.0 * t
        y = 4.0 + 58.0 * t ** 0.9
        x = 26.0 * t ** 1.6
        tone = "smokeLow" if n < 3 else ("smoke" if n < 7 else "smokeHigh")
        parts.append(part("sphere", "puff %d" % (n + 1), tone, [round(x, 3), round(y, 3), (n % 2) * 1.5], radius=1, rings=4,
                          sides=10, scale=[round(radius * 1.25, 3), round(radius * 0.8, 3), round(radius, 3)], rotation=[0, 20 * n, round(8 * t, 3)],
                          unlit=True, shade=False))
    return {"comment": "A column of smoke 62 m tall over a fire, leaning toward +X.",
            "palette": {"fire": "#ff8a3a", "smokeLow": "#3e2a28", "smoke": "#2c2630", "smokeHigh": "#3a3244"},
            "parts": parts}


def models():
    return {
        "Road": road(), "Guardrail": guardrail(), "Jersey": jersey(), "Lamp": lamp(False), "LampDouble": lamp(True),
        "Gantry": gantry(), "Overpass": overpass(), "Billboard": billboard(), "Car": car("#6f7f86", 0.0),
        "CarRed": car("#8a3b31", 0.18), "Lorry": lorry(), "Coach": coach(), "Trees": trees(), "Pickup": pickup(),
        "TowersWest": towers("west"), "TowersEast": towers("east"), "Cones": cones(), "Debris": debris(), "Bushes": bushes(), "Warehouse": warehouse(),
        "Houses": houses(), "Mast": mast(), "Smoke": smoke(),
    }
