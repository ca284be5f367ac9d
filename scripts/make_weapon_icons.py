#!/usr/bin/env python3
"""Draws the weapon icons, UIAssets/WeaponIcons/<id>.svg, from the weapons' own models.

Each icon shows the weapon a player holds from its right side, tipped a little so that its top shows, barrel to the
right: `duskline-dev mesh` gives the model's triangles as the game builds them, with their colours; here they are
turned, lit by a key light from above and in front, sorted far to near and drawn as flat polygons over a dark
outline with a pale rim and a shadow, the icons' look. Run after a release build, and run make_buff_icons.py after
it (the lent weapons' buff icons carry these icons): scripts/make_weapon_icons.py [--tool build/release/duskline-dev]
"""

import argparse
import json
import math
import os
import subprocess
import tempfile

import dev_tool

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ASSETS = os.path.join(ROOT, "assets")
SIZE = (240, 110)  # Canvas units, as every weapon icon.
MARGIN = 8  # Room for the outline round the drawing.
OUTLINE = "#0b0f15"
OUTLINE_WIDTH = 7
# A pale rim round the outline lifts the weapon off the dark slots and panels.
HALO, HALO_WIDTH, HALO_OPACITY = "#d6e0ee", 5, 0.85
TILT = -16  # Degrees the top is turned toward the eye.
TURN = 8  # Degrees the muzzle is turned toward the eye.
LIGHT = (0.55, 0.72, -0.42)  # Toward the key light, in view space: x toward the eye, y up, z to the right.
# The weapons that have icons: the ones a player owns, lends or throws.
WEAPON_IDS = [1001, 1002, 1005, 1006, 1011, 10252, 1023, 1025, 1024, 1015, 1051, 10310, 1012, 1013, 1016, 1071, 1072,
              1014, 1053, 1081, 1082, 1091]


def load(path):
    with open(os.path.join(ASSETS, path + ".json"), encoding="utf-8") as f:
        return json.load(f)


def model_of(template):
    """The mesh the item template draws (following what it inherits)."""
    while template:
        data = load(template)
        for c in data.get("components", []):
            if c.get("type") == "MeshRenderer" and c.get("Mesh"):
                return c["Mesh"]
        template = data.get("inherits")
    return None


def turned(v):
    """Model space to view space: the tilt about the barrel's axis, then the turn about the vertical."""
    x, y, z = v
    a = math.radians(TILT)
    x, y = x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)
    b = math.radians(TURN)
    x, z = x * math.cos(b) + z * math.sin(b), -x * math.sin(b) + z * math.cos(b)
    return x, y, z


def normalised(v):
    n = math.sqrt(sum(c * c for c in v)) or 1.0
    return tuple(c / n for c in v)


def srgb(c):
    """A linear channel as the screen shows it."""
    c = max(0.0, min(1.0, c))
    return 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055


def hex_colour(rgb):
    """Shown colour to text, its darks lifted toward a cool grey: black metal and polymer stay apart from the
    outline and readable on the dark panels."""
    lift = [0.36, 0.38, 0.43]
    return "#" + "".join("%02x" % round(max(0.0, min(1.0, l + (1 - l) * c)) * 255) for c, l in zip(rgb, lift))


def faces(mesh):
    """The triangles that face the eye, far to near: (points on the screen before fitting, colour)."""
    piece = mesh["pieces"].get("") or next(iter(mesh["pieces"].values()))
    verts = piece["vertices"]
    glow = {i for i, m in enumerate(mesh["materials"]) if m == "Glow"}
    light = normalised(LIGHT)
    out = []
    for a, b, c, slot in piece["triangles"]:
        corners = [verts[a], verts[b], verts[c]]
        nx, ny, nz = turned(corners[0][3:6])
        if nx <= 0.02:  # Its back, or edge on.
            continue
        points = [turned(v[:3]) for v in corners]
        base = [sum(v[6 + k] for v in corners) / 3 for k in range(3)]  # Linear, as the shaders take it.
        unlit = sum(v[9] for v in corners) / 3
        lit = 0.95 + 0.6 * max(0.0, nx * light[0] + ny * light[1] + nz * light[2]) + 0.12 * max(0.0, ny)
        lit = lit + (1.0 - lit) * unlit
        if slot in glow:
            lit = max(lit, 1.1)
        depth = sum(p[0] for p in points) / 3
        out.append((depth, [(p[2], -p[1]) for p in points], hex_colour([srgb(ch * lit) for ch in base])))
    out.sort(key=lambda f: f[0])
    return [(pts, colour) for _, pts, colour in out]


def icon(drawn):
    """The SVG of the triangles fitted into the icon."""
    xs = [x for pts, _ in drawn for x, _ in pts]
    ys = [y for pts, _ in drawn for _, y in pts]
    w, h = max(xs) - min(xs), max(ys) - min(ys)
    scale = min((SIZE[0] - 2 * MARGIN) / w, (SIZE[1] - 2 * MARGIN) / h)
    ox = SIZE[0] / 2 - (min(xs) + w / 2) * scale
    oy = SIZE[1] / 2 - (min(ys) + h / 2) * scale

    def path(pts):
        return "M" + " ".join("%.1f %.1f" % (x * scale + ox, y * scale + oy) for x, y in pts) + "Z"

    every = "".join(path(pts) for pts, _ in drawn)
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE[0]}" height="{SIZE[1]}" '
             f'viewBox="0 0 {SIZE[0]} {SIZE[1]}">',
             f'<path transform="translate(0 4)" opacity="0.35" d="{every}" fill="{OUTLINE}" stroke="{OUTLINE}" '
             f'stroke-width="{OUTLINE_WIDTH}" stroke-linejoin="round"/>',
             f'<path opacity="{HALO_OPACITY}" d="{every}" fill="{HALO}" stroke="{HALO}" '
             f'stroke-width="{OUTLINE_WIDTH + HALO_WIDTH}" stroke-linejoin="round"/>',
             f'<path d="{every}" fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="{OUTLINE_WIDTH}" '
             f'stroke-linejoin="round"/>']
    # Runs of neighbours in the drawing order that share a colour go in one path; a thin edge of their own colour
    # closes the seams between them.
    run, colour = [], None
    for pts, c in drawn + [(None, None)]:
        if c != colour and run:
            lines.append(f'<path d="{"".join(run)}" fill="{colour}" stroke="{colour}" stroke-width="0.6" '
                         f'stroke-linejoin="round"/>')
            run = []
        colour = c
        if pts:
            run.append(path(pts))
    return "\n".join(lines) + "\n</svg>\n"


def main():
    args = dev_tool.parse_args(argparse.ArgumentParser(description=__doc__.splitlines()[0]))
    prefabs = {w["ID"]: w.get("PrefabName") for w in load("Datas/Weapons")}
    with tempfile.TemporaryDirectory() as folder:
        for wid in WEAPON_IDS:
            model = model_of("Weapons/" + prefabs[wid])
            dump = os.path.join(folder, "%d.json" % wid)
            subprocess.run([args.tool, "mesh", model, dump], check=True)
            with open(dump, encoding="utf-8") as f:
                drawn = faces(json.load(f))
            out = os.path.join(ASSETS, "UIAssets", "WeaponIcons", "%d.svg" % wid)
            with open(out, "w", encoding="utf-8") as f:
                f.write(icon(drawn))
            print(out, len(drawn), "faces")


if __name__ == "__main__":
    main()
