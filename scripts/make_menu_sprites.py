#!/usr/bin/env python3
"""Writes the main menu's sprites: one dusk scene per map for the map list, and the small menu icons."""

import math
import os
import random

ROOT = os.path.join(os.path.dirname(__file__), "..", "assets")

# Map icons: sky colours, a horizon shape and a landmark, 600 x 340.
MAPS = {
    "MainStreet": ("#2a2450", "#f07a4a", "street", 1),
    "Harbour": ("#1c2c4a", "#f2a15a", "harbour", 2),
    "Rooftops": ("#18203e", "#d86a6a", "roofs", 3),
    "Highway": ("#26203c", "#f5b45c", "highway", 4),
    "DesertBase": ("#3a2a3c", "#f6c25e", "desert", 5),
    "Laboratory": ("#10283a", "#5ad2c0", "lab", 6),
    "Endless": ("#1a1030", "#c85ae6", "endless", 7),
}
W, H = 600, 340


def skyline(rnd, base, count, low, high, color, windows):
    parts = []
    x = -10
    while x < W:
        w = rnd.randint(40, 90)
        h = rnd.randint(low, high)
        parts.append(f'<rect x="{x}" y="{base - h}" width="{w}" height="{h + 4}" fill="{color}"/>')
        if windows:
            for wy in range(base - h + 14, base - 12, 22):
                for wx in range(x + 8, x + w - 12, 18):
                    if rnd.random() < 0.28:
                        parts.append(f'<rect x="{wx}" y="{wy}" width="8" height="10" fill="#ffc96a" fill-opacity="0.85"/>')
        x += w + rnd.randint(2, 10)
    return parts


def landmark(kind, rnd):
    p = []
    if kind == "street":
        p.append('<polygon points="230,340 370,340 318,232 282,232" fill="#2b2f3a"/>')
        p += [f'<rect x="298" y="{y}" width="4" height="14" fill="#f5d27a"/>' for y in (250, 280, 312)]
        p.append('<rect x="150" y="262" width="80" height="34" rx="8" fill="#7c2f2f"/><rect x="160" y="248" width="54" height="20" rx="6" fill="#5b2424"/>')
        p.append('<circle cx="168" cy="298" r="9" fill="#111"/><circle cx="214" cy="298" r="9" fill="#111"/>')
        p.append('<rect x="420" y="270" width="100" height="18" fill="#d9a23a"/>')
        p += [f'<rect x="{x}" y="270" width="10" height="18" fill="#1a1a1a"/>' for x in range(425, 515, 20)]
    elif kind == "harbour":
        p.append('<rect x="0" y="262" width="600" height="78" fill="#1c3550"/>')
        p.append('<path d="M380 262 L380 120 L520 120 L520 132 L392 132 L392 262 Z" fill="#1b1d2a"/><rect x="470" y="132" width="4" height="60" fill="#1b1d2a"/>')
        for i, c in enumerate(("#b24a3a", "#3a6fb2", "#3a9a64", "#c48a2a")):
            p.append(f'<rect x="{60 + i * 70}" y="{222 - (i % 2) * 26}" width="64" height="28" fill="{c}"/>')
    elif kind == "roofs":
        p.append('<rect x="0" y="250" width="600" height="90" fill="#20222e"/><rect x="60" y="226" width="40" height="24" fill="#2c2f3e"/>')
        p.append('<path d="M430 250 L430 150 L444 150 L444 250 Z M410 160 L464 160" stroke="#20222e" stroke-width="6" fill="#20222e"/>')
        p.append('<circle cx="437" cy="146" r="6" fill="#ff4a4a"/>')
    elif kind == "highway":
        p.append('<polygon points="0,340 600,340 600,270 0,300" fill="#2d2f3a"/>')
        p.append('<rect x="0" y="240" width="600" height="14" fill="#3c3f4c"/>')
        p += [f'<rect x="{x}" y="254" width="14" height="86" fill="#343744"/>' for x in (90, 290, 490)]
        p.append('<rect x="200" y="290" width="150" height="34" rx="6" fill="#c9a23c"/><rect x="300" y="274" width="48" height="22" rx="4" fill="#a8832a"/>')
    elif kind == "desert":
        p.append('<path d="M0 280 Q150 240 300 276 T600 262 L600 340 L0 340 Z" fill="#8a5a38"/>')
        p.append('<rect x="420" y="150" width="30" height="130" fill="#3c2c2a"/><rect x="404" y="136" width="62" height="22" fill="#4a3632"/>')
        p.append('<rect x="60" y="246" width="200" height="40" fill="#5a4238"/><rect x="60" y="240" width="200" height="8" fill="#6e5244"/>')
    elif kind == "lab":
        p.append('<rect x="120" y="170" width="360" height="120" fill="#1a2a36"/><rect x="270" y="210" width="60" height="80" fill="#5ad2c0" fill-opacity="0.6"/>')
        p.append('<path d="M300 110 L340 170 L260 170 Z" fill="#213444"/>')
        p += [f'<rect x="{x}" y="190" width="30" height="14" fill="#5ad2c0" fill-opacity="0.8"/>' for x in (150, 200, 370, 420)]
    elif kind == "endless":
        for i in range(5):
            r = 40 + i * 34
            p.append(f'<circle cx="300" cy="220" r="{r}" fill="none" stroke="#e07af0" stroke-opacity="{0.5 - i * 0.08:.2f}" stroke-width="8"/>')
        p.append('<path d="M250 220 C250 190 290 190 300 220 C310 250 350 250 350 220 C350 190 310 190 300 220 C290 250 250 250 250 220 Z" fill="none" stroke="#ffffff" stroke-width="10"/>')
    return p


def map_icon(name, sky, glow, kind, seed):
    rnd = random.Random(seed)
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
        "<defs>",
        f'<linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{sky}"/>'
        f'<stop offset="0.62" stop-color="{glow}"/><stop offset="1" stop-color="#ffd9a0"/></linearGradient>',
        '<linearGradient id="fade" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#000000" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#000000" stop-opacity="0.55"/></linearGradient>',
        "</defs>",
        f'<rect width="{W}" height="{H}" fill="url(#sky)"/>',
        f'<circle cx="{rnd.randint(120, 480)}" cy="{rnd.randint(150, 190)}" r="46" fill="#fff1c2" fill-opacity="0.9"/>',
    ]
    parts += skyline(rnd, 262, 10, 40, 120, "#3a2f4e", False)
    parts += skyline(rnd, 290, 10, 30, 90, "#241d34", True)
    parts += landmark(kind, rnd)
    parts.append(f'<rect width="{W}" height="{H}" fill="url(#fade)"/>')
    parts.append("</svg>")
    with open(os.path.join(ROOT, "UIAssets", "MapIcons", name + ".svg"), "w") as f:
        f.write("\n".join(parts) + "\n")


ICONS = {
    "Arrow": '<path d="M48 22 L82 62 L62 62 L62 76 L34 76 L34 62 L14 62 Z" fill="#1a1f27" transform="translate(0 4)"/>'
    '<path d="M48 18 L80 58 L60 58 L60 72 L36 72 L36 58 L16 58 Z" fill="#ffd25e" stroke="#4d2200" stroke-width="5" stroke-linejoin="round"/>',
    "Lock": '<path d="M30 44 L30 32 Q30 14 48 14 Q66 14 66 32 L66 44" fill="none" stroke="#1a1f27" stroke-width="16"/>'
    '<path d="M30 44 L30 32 Q30 14 48 14 Q66 14 66 32 L66 44" fill="none" stroke="#c9d2de" stroke-width="8"/>'
    '<rect x="18" y="42" width="60" height="44" rx="10" fill="#1a1f27"/><rect x="22" y="46" width="52" height="36" rx="8" fill="#ffb531"/>'
    '<circle cx="48" cy="62" r="6" fill="#4d2200"/><rect x="45" y="64" width="6" height="12" fill="#4d2200"/>',
    "Pause": '<rect x="24" y="18" width="18" height="60" rx="6" fill="#1a1f27"/><rect x="54" y="18" width="18" height="60" rx="6" fill="#1a1f27"/>'
    '<rect x="27" y="21" width="12" height="54" rx="4" fill="#ffffff"/><rect x="57" y="21" width="12" height="54" rx="4" fill="#ffffff"/>',
    "Home": '<path d="M14 50 L48 18 L82 50 L72 50 L72 80 L24 80 L24 50 Z" fill="#1a1f27"/>'
    '<path d="M20 48 L48 22 L76 48 L68 48 L68 76 L56 76 L56 58 L40 58 L40 76 L28 76 L28 48 Z" fill="#ffffff"/>',
    "Revive": '<path d="M48 84 C20 64 10 48 10 34 C10 20 22 12 32 12 C40 12 46 18 48 24 C50 18 56 12 64 12 C74 12 86 20 86 34 C86 48 76 64 48 84 Z" fill="#1a1f27"/>'
    '<path d="M48 78 C24 60 16 47 16 35 C16 24 25 18 32 18 C40 18 45 24 48 31 C51 24 56 18 64 18 C71 18 80 24 80 35 C80 47 72 60 48 78 Z" fill="#ff5a6a"/>'
    '<path d="M30 30 Q34 24 40 24" stroke="#ffffff" stroke-width="5" stroke-linecap="round" fill="none"/>',
    "Skull": '<path d="M48 10 C26 10 14 26 14 44 C14 56 20 62 26 66 L26 80 L70 80 L70 66 C76 62 82 56 82 44 C82 26 70 10 48 10 Z" fill="#1a1f27"/>'
    '<path d="M48 15 C29 15 19 29 19 44 C19 54 24 59 31 63 L31 75 L65 75 L65 63 C72 59 77 54 77 44 C77 29 67 15 48 15 Z" fill="#a8e05a"/>'
    '<circle cx="36" cy="44" r="9" fill="#1a1f27"/><circle cx="60" cy="44" r="9" fill="#1a1f27"/><path d="M44 58 L48 52 L52 58 Z" fill="#1a1f27"/>',
}


def icon(name, body):
    text = f'<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">\n  {body}\n</svg>\n'
    with open(os.path.join(ROOT, "Sprites", "UI", name + ".svg"), "w") as f:
        f.write(text)


# The weapon screens: star, empty star, red dot and the five grade plaques (index = grade value), and the two currency
# icons at the paths the weapon screens load them from.
def star_path(cx, cy, outer, inner):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 2 + i * math.pi / 5
        points.append(f"{cx + r * math.cos(a):.2f},{cy - r * math.sin(a):.2f}")
    return " ".join(points)


WEAPON_ICONS = {
    "Star": f'<polygon points="{star_path(48, 52, 44, 19)}" fill="#1a1f27"/>'
    f'<polygon points="{star_path(48, 48, 40, 17)}" fill="#ffd25e" stroke="#7a4300" stroke-width="4" stroke-linejoin="round"/>'
    f'<polygon points="{star_path(42, 40, 14, 6)}" fill="#fff3c4" fill-opacity="0.7"/>',
    "StarEmpty": f'<polygon points="{star_path(48, 50, 42, 18)}" fill="#0b0f15" fill-opacity="0.75" stroke="#5b6778" stroke-width="4" stroke-linejoin="round"/>',
    "RedDot": '<circle cx="48" cy="52" r="34" fill="#000000" fill-opacity="0.35"/><circle cx="48" cy="48" r="34" fill="#5a0b10"/>'
    '<circle cx="48" cy="48" r="28" fill="#ff3b3b"/><circle cx="40" cy="38" r="9" fill="#ffb0a8" fill-opacity="0.8"/>',
}
GRADE_COLOURS = [("#8fd06a", "#2f5a1c"), ("#5ab4ff", "#103a66"), ("#c07bff", "#3d1466"), ("#ffc233", "#6b4100"),
                 ("#ff5a4a", "#6b1208")]
for grade, (face, rim) in enumerate(GRADE_COLOURS):
    bars = "".join(f'<rect x="{30 + k * 14}" y="58" width="10" height="16" rx="3" fill="{rim}"/>' for k in range(grade + 1))
    WEAPON_ICONS[f"Grade{grade}"] = (
        '<path d="M48 6 L86 26 L86 60 Q86 80 48 92 Q10 80 10 60 L10 26 Z" fill="#1a1f27"/>'
        f'<path d="M48 12 L80 29 L80 59 Q80 75 48 86 Q16 75 16 59 L16 29 Z" fill="{face}" stroke="{rim}" stroke-width="4"/>'
        f'<path d="M48 22 L60 38 L48 52 L36 38 Z" fill="#ffffff" fill-opacity="0.85"/>{bars}')
CURRENCY_COPIES = {"Coin": "UIAssets/NewUI/MainMenu/home_currency1", "Diamond": "UIAssets/Main/dimond_icon"}


def weapon_screen_sprites():
    for name, body in WEAPON_ICONS.items():
        icon(name, body)
    for source, target in CURRENCY_COPIES.items():
        os.makedirs(os.path.dirname(os.path.join(ROOT, target)), exist_ok=True)
        with open(os.path.join(ROOT, "Sprites", "UI", source + ".svg")) as f:
            text = f.read()
        with open(os.path.join(ROOT, target + ".svg"), "w") as f:
            f.write(text)


def main():
    os.makedirs(os.path.join(ROOT, "UIAssets", "MapIcons"), exist_ok=True)
    for name, (sky, glow, kind, seed) in MAPS.items():
        map_icon(name, sky, glow, kind, seed)
    for name, body in ICONS.items():
        icon(name, body)
    weapon_screen_sprites()


if __name__ == "__main__":
    main()
