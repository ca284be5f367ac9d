#!/usr/bin/env python3
"""Draws the tutorial's got-it button: an amber button with its word drawn in strokes (sprites carry no text), one
in Latin letters and one in Chinese characters, which traditional Chinese writes the same. Writes
assets/UIAssets/Guide_btn01.svg, Guide_btn01_CN.svg and Guide_btn01_CT.svg."""

import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "UIAssets")
WIDTH, HEIGHT = 360, 150

BUTTON = """  <defs>
    <linearGradient id="body" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0" stop-color="#ffdc6a"/>
      <stop offset="0.55" stop-color="#fbb026"/>
      <stop offset="1" stop-color="#f28a12"/>
    </linearGradient>
    <linearGradient id="gloss" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.32"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0.04"/>
    </linearGradient>
  </defs>
  <rect x="3" y="14" width="354" height="134" rx="46" fill="#000000" fill-opacity="0.35"/>
  <rect x="3" y="3" width="354" height="138" rx="46" fill="#4d2200"/>
  <rect x="8" y="8" width="344" height="128" rx="41" fill="#b5520a"/>
  <rect x="8" y="8" width="344" height="116" rx="41" fill="url(#body)"/>
  <rect x="22" y="14" width="316" height="44" rx="22" fill="url(#gloss)"/>
"""

# "GOT IT!" in a 52-unit cap height, baseline at y 96, centred on the button's face.
LATIN = [
    "M78 53 A26 26 0 1 0 84 72 L68 72",  # G
    "M98 70 A26 26 0 1 0 150 70 A26 26 0 1 0 98 70",  # O
    "M164 44 L204 44 M184 44 L184 96",  # T
    "M234 44 L258 44 M246 44 L246 96 M234 96 L258 96",  # I
    "M272 44 L312 44 M292 44 L292 96",  # T
    "M328 44 L328 78 M328 95 L328 96",  # !
]

# The three characters of "got it" in Chinese, each drawn in a 100-unit box.
CHINESE = [
    [  # 知: the arrow radical and the mouth
        "M24 8 L12 30", "M14 26 L46 26", "M6 52 L50 52", "M30 12 L30 52 Q26 76 8 94", "M32 62 L50 90",
        "M58 32 L58 84", "M58 32 L92 32 L92 82", "M58 80 L92 80",
    ],
    [  # 道: the head with its eye, then the walking radical beneath
        "M50 4 L56 13", "M82 4 L76 13", "M36 20 L96 20", "M66 20 L60 30",
        "M46 32 L46 72 M46 32 L86 32 L86 72 M46 72 L86 72 M46 46 L86 46 M46 59 L86 59",
        "M12 8 L22 18", "M4 36 L20 36 L20 74", "M20 74 Q28 92 54 92 L98 92",
    ],
    [  # 了
        "M18 12 L80 12 L52 40", "M52 40 L52 86 Q52 96 38 90",
    ],
]
CHINESE_SCALE = 0.62  # of the 100-unit box: 62 units high on the button
CHINESE_GAP = 14  # units between characters


def strokes(paths, width, transform=""):
    attrs = f' transform="{transform}"' if transform else ""
    out = []
    for colour, w in (("#4d2200", width * 2.0), ("#ffffff", width)):
        for d in paths:
            out.append(f'  <path d="{d}" fill="none" stroke="{colour}" stroke-width="{w:g}" '
                       f'stroke-linecap="round" stroke-linejoin="round"{attrs}/>')
    return "\n".join(out) + "\n"


def svg(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
            f'viewBox="0 0 {WIDTH} {HEIGHT}">\n{BUTTON}{body}</svg>\n')


def chinese():
    size = 100 * CHINESE_SCALE
    total = 3 * size + 2 * CHINESE_GAP
    left = (WIDTH - total) / 2
    top = 66 - size / 2  # the face's middle, above the lip
    body = ""
    for i, glyph in enumerate(CHINESE):
        x = left + i * (size + CHINESE_GAP)
        body += strokes(glyph, 10, f"translate({x:g} {top:g}) scale({CHINESE_SCALE:g})")
    return body


def main():
    os.makedirs(ROOT, exist_ok=True)
    with open(os.path.join(ROOT, "Guide_btn01.svg"), "w") as f:
        f.write(svg(strokes(LATIN, 9)))
    for name in ("Guide_btn01_CN.svg", "Guide_btn01_CT.svg"):
        with open(os.path.join(ROOT, name), "w") as f:
            f.write(svg(chinese()))


if __name__ == "__main__":
    main()
