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
    "Trash": '<path d="M22 30 L74 30 L68 84 L28 84 Z" fill="#1a1f27"/><rect x="14" y="18" width="68" height="14" rx="6" fill="#1a1f27"/>'
    '<rect x="38" y="10" width="20" height="12" rx="4" fill="#1a1f27"/>'
    '<path d="M27 34 L69 34 L64 80 L32 80 Z" fill="#ff7a6a"/><rect x="18" y="21" width="60" height="8" rx="4" fill="#ff9a8a"/>'
    '<rect x="40" y="40" width="5" height="34" rx="2" fill="#6b1208"/><rect x="52" y="40" width="5" height="34" rx="2" fill="#6b1208"/>',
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


# The settings panel's switches: a green track with the knob on the right for on, a grey one with the knob on the
# left for off.
def switch(on):
    track, rim, knob_x = ("#4fbf5a", "#1d4d22", 118) if on else ("#5b6678", "#232a35", 42)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="160" height="84" viewBox="0 0 160 84">\n'
            '  <rect x="2" y="6" width="156" height="76" rx="38" fill="#0b0f15" fill-opacity="0.6"/>\n'
            f'  <rect x="4" y="4" width="152" height="72" rx="36" fill="{rim}"/>\n'
            f'  <rect x="9" y="9" width="142" height="62" rx="31" fill="{track}"/>\n'
            '  <rect x="18" y="14" width="124" height="14" rx="7" fill="#ffffff" fill-opacity="0.18"/>\n'
            f'  <circle cx="{knob_x}" cy="43" r="29" fill="#0b0f15" fill-opacity="0.45"/>\n'
            f'  <circle cx="{knob_x}" cy="40" r="28" fill="#f2f5f9" stroke="#1a1f27" stroke-width="4"/>\n'
            '</svg>\n')


def setting_sprites():
    for on, name in ((True, "setting_on"), (False, "setting_off")):
        with open(os.path.join(ROOT, "UIAssets", name + ".svg"), "w") as f:
            f.write(switch(on))


# The quest screens: the menu's quest button icon (a clipboard with a tick), and the row background of a quest ready to
# claim (the list row in an amber rim).
QUEST_ICONS = {
    "Quest": '<rect x="16" y="14" width="64" height="76" rx="10" fill="#1a1f27"/>'
    '<rect x="21" y="19" width="54" height="66" rx="7" fill="#f2e6c8"/>'
    '<rect x="34" y="8" width="28" height="16" rx="5" fill="#1a1f27"/><rect x="38" y="11" width="20" height="10" rx="3" fill="#ffb531"/>'
    '<path d="M30 52 L42 64 L66 36" fill="none" stroke="#1a1f27" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>'
    '<path d="M30 52 L42 64 L66 36" fill="none" stroke="#a8e05a" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'
    '<rect x="30" y="72" width="36" height="5" rx="2.5" fill="#8a96a8"/>',
}
LIST_ROW_LIT = """<svg xmlns="http://www.w3.org/2000/svg" width="160" height="150" viewBox="0 0 160 150" data-slice="48 44 52 44">
  <defs>
    <linearGradient id="body" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0" stop-color="#55617a"/>
      <stop offset="1" stop-color="#3a4558"/>
    </linearGradient>
  </defs>
  <rect x="2" y="8" width="156" height="140" rx="30" fill="#05080c" fill-opacity="0.5"/>
  <rect x="2" y="2" width="156" height="140" rx="30" fill="#4d2200"/>
  <rect x="5" y="5" width="150" height="134" rx="27" fill="#ffb531"/>
  <rect x="10" y="10" width="140" height="124" rx="22" fill="url(#body)"/>
  <path d="M14 40 Q14 14 38 14 L122 14 Q146 14 146 40" fill="none" stroke="#ffffff" stroke-opacity="0.25" stroke-width="4"/>
</svg>
"""


def quest_sprites():
    for name, body in QUEST_ICONS.items():
        icon(name, body)
    with open(os.path.join(ROOT, "Sprites", "UI", "ListRowLit.svg"), "w") as f:
        f.write(LIST_ROW_LIT)


# The talent and rescue screens: a portrait per survivor (on a clear ground, so that a black tint reads as its
# silhouette), an icon per talent and the two menu buttons' icons.
OUT = "#141a22"


def portrait(name, skin, shirt, collar, hair, hat, extra=""):
    body = (
        f'<path d="M28 256 Q30 178 92 166 L164 166 Q226 178 228 256 Z" fill="{OUT}"/>'
        f'<path d="M38 256 Q42 186 96 174 L160 174 Q214 186 218 256 Z" fill="{shirt}"/>'
        f'<path d="M104 172 L128 214 L152 172 Z" fill="{collar}"/>'
        f'<rect x="110" y="140" width="36" height="40" rx="10" fill="{OUT}"/><rect x="115" y="140" width="26" height="36" fill="{skin}"/>'
        f'<ellipse cx="128" cy="104" rx="50" ry="56" fill="{OUT}"/><ellipse cx="128" cy="104" rx="43" ry="49" fill="{skin}"/>'
        f'{hair}'
        '<ellipse cx="110" cy="108" rx="6" ry="7" fill="#1a1f27"/><ellipse cx="146" cy="108" rx="6" ry="7" fill="#1a1f27"/>'
        '<path d="M114 134 Q128 142 142 134" stroke="#1a1f27" stroke-width="5" fill="none" stroke-linecap="round"/>'
        f'{hat}{extra}')
    text = f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">\n  {body}\n</svg>\n'
    folder = os.path.join(ROOT, "UIAssets", "Survivors")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(text)


SURVIVORS = {
    "Nurse": ("#f3c9a4", "#f4f6fa", "#e2627a",
              '<path d="M80 100 Q78 48 128 46 Q178 48 176 100 Q170 70 128 68 Q86 70 80 100 Z" fill="#6b3a24"/>'
              '<circle cx="176" cy="120" r="16" fill="#6b3a24"/>',
              f'<path d="M86 64 L96 30 L160 30 L170 64 Q128 54 86 64 Z" fill="{OUT}"/><path d="M92 60 L100 36 L156 36 L164 60 Q128 52 92 60 Z" fill="#ffffff"/>'
              '<rect x="122" y="38" width="12" height="18" fill="#e23a4a"/><rect x="119" y="41" width="18" height="12" fill="#e23a4a"/>'),
    "Mechanic": ("#d9a27a", "#e8782c", "#3b4250",
                 '<path d="M82 96 Q84 58 128 56 Q172 58 174 96 Q160 78 128 78 Q96 78 82 96 Z" fill="#2b2018"/>',
                 f'<path d="M76 78 Q78 40 128 38 Q178 40 180 78 Z" fill="{OUT}"/><path d="M82 74 Q86 46 128 44 Q170 46 174 74 Z" fill="#3a6fb2"/>'
                 f'<path d="M60 80 L98 72 L100 80 L64 88 Z" fill="{OUT}"/><path d="M64 80 L96 75 L97 79 L66 84 Z" fill="#2a5690"/>',
                 '<rect x="150" y="200" width="60" height="12" rx="6" fill="#1a1f27" transform="rotate(-30 180 206)"/>'
                 '<rect x="153" y="202" width="54" height="8" rx="4" fill="#c9d2de" transform="rotate(-30 180 206)"/>'),
    "Marksman": ("#c98e66", "#4d6a3a", "#2f3a2a",
                 '',
                 f'<path d="M78 92 Q76 40 128 38 Q180 40 178 92 Q128 76 78 92 Z" fill="{OUT}"/><path d="M84 88 Q84 46 128 44 Q172 46 172 88 Q128 74 84 88 Z" fill="#3c5a2e"/>'
                 '<path d="M84 88 Q128 74 172 88 L172 80 Q128 66 84 80 Z" fill="#2b4222"/>',
                 f'<path d="M86 168 Q128 196 170 168 L176 186 Q128 214 80 186 Z" fill="{OUT}"/><path d="M90 172 Q128 198 166 172 L170 182 Q128 208 86 182 Z" fill="#a8453a"/>'
                 '<rect x="92" y="96" width="72" height="24" rx="10" fill="#1a1f27"/><circle cx="110" cy="108" r="8" fill="#6fd2ff"/><circle cx="146" cy="108" r="8" fill="#6fd2ff"/>'),
    "Cook": ("#f0be98", "#f7f7f2", "#c9d2de",
             '<path d="M82 96 Q84 66 128 64 Q172 66 174 96 Q160 84 128 84 Q96 84 82 96 Z" fill="#3a2a1e"/>',
             f'<path d="M84 70 L80 24 Q96 2 116 14 Q128 0 142 14 Q162 2 176 24 L172 70 Q128 60 84 70 Z" fill="{OUT}"/>'
             '<path d="M90 66 L86 26 Q98 10 116 20 Q128 8 142 20 Q158 10 170 26 L166 66 Q128 58 90 66 Z" fill="#ffffff"/>',
             '<path d="M112 128 Q128 120 144 128 Q136 132 128 130 Q120 132 112 128 Z" fill="#3a2a1e"/>'
             '<circle cx="110" cy="212" r="6" fill="#8a96a8"/><circle cx="146" cy="212" r="6" fill="#8a96a8"/>'),
    "Firefighter": ("#d8a07a", "#2f3442", "#ffd23a",
                    '',
                    f'<path d="M62 88 Q64 30 128 28 Q192 30 194 88 L206 94 L50 94 Z" fill="{OUT}"/>'
                    '<path d="M70 86 Q74 36 128 34 Q182 36 186 86 L196 90 L60 90 Z" fill="#ffc233"/>'
                    '<rect x="120" y="36" width="16" height="50" rx="6" fill="#e8a21a"/><rect x="112" y="58" width="32" height="22" rx="5" fill="#b22222"/>',
                    '<rect x="40" y="222" width="176" height="14" fill="#ffd23a"/><rect x="40" y="226" width="176" height="6" fill="#c9d2de"/>'),
    "Scientist": ("#f2c8a8", "#f4f6fa", "#5ab4ff",
                  '<path d="M74 100 Q66 52 100 46 Q110 28 134 40 Q160 26 170 50 Q196 56 182 100 Q172 72 128 70 Q84 72 74 100 Z" fill="#c9d2de"/>',
                  '',
                  '<circle cx="110" cy="108" r="15" fill="none" stroke="#1a1f27" stroke-width="6"/>'
                  '<circle cx="146" cy="108" r="15" fill="none" stroke="#1a1f27" stroke-width="6"/><rect x="124" y="104" width="8" height="5" fill="#1a1f27"/>'
                  '<rect x="160" y="196" width="14" height="34" rx="4" fill="#1a1f27"/><rect x="163" y="200" width="8" height="22" fill="#5ad2c0"/>'),
}


def talent_icon(name, colour, rim, glyph):
    body = (f'<circle cx="48" cy="51" r="44" fill="#000000" fill-opacity="0.35"/><circle cx="48" cy="48" r="44" fill="{OUT}"/>'
            f'<circle cx="48" cy="48" r="39" fill="{colour}" stroke="{rim}" stroke-width="4"/>'
            f'<ellipse cx="40" cy="30" rx="20" ry="10" fill="#ffffff" fill-opacity="0.22"/>{glyph}')
    text = f'<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">\n  {body}\n</svg>\n'
    folder = os.path.join(ROOT, "UIAssets", "Talents")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(text)


HEART = ('<path d="M48 74 C28 60 22 50 22 40 C22 31 29 26 36 26 C41 26 45 29 48 34 C51 29 55 26 60 26 C67 26 74 31 74 40 '
         'C74 50 68 60 48 74 Z" fill="#ffffff" stroke="#1a1f27" stroke-width="4"/>')


FIST = ('<path d="M30 44 L30 66 Q30 74 40 74 L60 74 Q68 74 68 64 L68 40 Q68 34 62 34 L36 34 Q30 34 30 44 Z" fill="#ffffff" stroke="#1a1f27" stroke-width="4"/>'
        '<path d="M42 34 L42 50 M54 34 L54 50 M30 52 L68 52" stroke="#1a1f27" stroke-width="4"/>')


SIGHT = ('<circle cx="48" cy="48" r="22" fill="none" stroke="#ffffff" stroke-width="7"/><circle cx="48" cy="48" r="22" fill="none" stroke="#1a1f27" stroke-width="2"/>'
         '<path d="M48 18 L48 36 M48 60 L48 78 M18 48 L36 48 M60 48 L78 48" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>'
         '<circle cx="48" cy="48" r="5" fill="#ff3b3b"/>')


COINS = ('<ellipse cx="48" cy="62" rx="22" ry="9" fill="#b07a10" stroke="#1a1f27" stroke-width="3"/>'
         '<ellipse cx="48" cy="52" rx="22" ry="9" fill="#e0a81c" stroke="#1a1f27" stroke-width="3"/>'
         '<ellipse cx="48" cy="40" rx="22" ry="9" fill="#ffd25e" stroke="#1a1f27" stroke-width="3"/>'
         '<path d="M44 36 L52 36 L52 44 L44 44 Z" fill="#b07a10"/>')


DRONE = ('<rect x="36" y="42" width="24" height="16" rx="6" fill="#ffffff" stroke="#1a1f27" stroke-width="3"/>'
         '<path d="M36 46 L22 38 M60 46 L74 38 M36 54 L22 62 M60 54 L74 62" stroke="#1a1f27" stroke-width="5"/>'
         + "".join(f'<ellipse cx="{x}" cy="{y}" rx="11" ry="4" fill="#c9d2de" stroke="#1a1f27" stroke-width="2"/>'
                   for x, y in ((20, 36), (76, 36), (20, 64), (76, 64)))
         + '<circle cx="48" cy="50" r="4" fill="#ff3b3b"/>')


GRENADE = ('<ellipse cx="48" cy="56" rx="20" ry="22" fill="#4d6a3a" stroke="#1a1f27" stroke-width="4"/>'
           '<path d="M30 52 L66 52 M30 62 L66 62 M42 36 L42 76 M54 36 L54 76" stroke="#2f4224" stroke-width="3"/>'
           '<rect x="40" y="22" width="16" height="14" rx="3" fill="#c9d2de" stroke="#1a1f27" stroke-width="3"/>'
           '<path d="M56 26 Q70 22 68 36" fill="none" stroke="#c9d2de" stroke-width="4"/>'
           '<path d="M66 60 L78 60 M72 54 L72 66" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>')


CRATE = ('<rect x="24" y="32" width="48" height="40" rx="4" fill="#c48a2a" stroke="#1a1f27" stroke-width="4"/>'
         '<path d="M24 44 L72 44 M28 32 L68 72 M68 32 L28 72" stroke="#7a5210" stroke-width="4"/>'
         '<path d="M48 20 L48 30 M40 26 L48 18 L56 26" stroke="#ffffff" stroke-width="5" fill="none" stroke-linecap="round"/>')


SHIELD = ('<path d="M48 18 L74 28 L74 48 Q74 68 48 80 Q22 68 22 48 L22 28 Z" fill="#ffffff" stroke="#1a1f27" stroke-width="4"/>'
          '<path d="M48 26 L66 33 L66 48 Q66 62 48 71 Z" fill="#5ab4ff"/>')


AUTO = ('<path d="M22 54 L58 54 L58 42 L74 42 L74 62 L34 62 L30 72 L22 72 Z" fill="#ffffff" stroke="#1a1f27" stroke-width="4" stroke-linejoin="round"/>'
        '<path d="M30 30 A22 22 0 0 1 70 30" fill="none" stroke="#ffd25e" stroke-width="6" stroke-linecap="round"/>'
        '<path d="M70 20 L72 32 L60 32" fill="none" stroke="#ffd25e" stroke-width="5" stroke-linecap="round"/>')

TALENT_ICONS = {
    "T1": ("#e2627a", "#6b1a2a", HEART), "T2": ("#e8782c", "#6b3008", FIST), "T3": ("#5ab4ff", "#103a66", SIGHT),
    "S101": ("#3a9a64", "#12402a", COINS), "S102": ("#5a6a86", "#202838", DRONE), "S103": ("#6a8a4a", "#24361a", GRENADE),
    "S104": ("#a8703a", "#40240c", CRATE), "S105": ("#3a6fb2", "#10284a", SHIELD), "S106": ("#c05050", "#4a1212", AUTO),
}
MENU_BUTTON_ICONS = {
    "Talent": f'<path d="M48 8 L58 34 L86 36 L64 54 L72 82 L48 66 L24 82 L32 54 L10 36 L38 34 Z" fill="{OUT}" transform="translate(0 4)"/>'
              '<path d="M48 10 L57 35 L84 37 L63 54 L70 80 L48 65 L26 80 L33 54 L12 37 L39 35 Z" fill="#ffd25e" stroke="#4d2200" stroke-width="4" stroke-linejoin="round"/>'
              '<path d="M48 30 L48 58 M36 44 L48 30 L60 44" stroke="#4d2200" stroke-width="6" fill="none" stroke-linecap="round" stroke-linejoin="round"/>',
    "Rescue": f'<circle cx="48" cy="30" r="18" fill="{OUT}"/><circle cx="48" cy="29" r="14" fill="#ffffff"/>'
              f'<path d="M16 88 Q18 52 48 50 Q78 52 80 88 Z" fill="{OUT}"/><path d="M22 86 Q24 56 48 54 Q72 56 74 86 Z" fill="#ffffff"/>'
              '<circle cx="72" cy="70" r="20" fill="#1a1f27"/><circle cx="72" cy="70" r="16" fill="#3a9a64"/>'
              '<path d="M64 70 L70 76 L81 64" stroke="#ffffff" stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"/>',
}


def talent_screen_sprites():
    for name, args in SURVIVORS.items():
        portrait(name, *args)
    for name, args in TALENT_ICONS.items():
        talent_icon(name, *args)
    for name, body in MENU_BUTTON_ICONS.items():
        icon(name, body)


# The reward screens: the bonus flyer, the wheel and idle-earnings icons, and the wheel's skins. Each skin set is a
# folder of five themes (file names sort in theme order); the lit slice and peg are one sprite each for every theme.
REWARD_ICONS = {
    "Flyer": '<ellipse cx="48" cy="62" rx="44" ry="16" fill="#1a1f27"/>'
    '<path d="M28 50 Q30 24 48 24 Q66 24 68 50 Z" fill="#7fe0ff" fill-opacity="0.85" stroke="#1a1f27" stroke-width="4"/>'
    '<ellipse cx="48" cy="58" rx="40" ry="13" fill="#a9b4c4" stroke="#1a1f27" stroke-width="4"/>'
    '<ellipse cx="48" cy="54" rx="26" ry="5" fill="#ffffff" fill-opacity="0.5"/>'
    '<circle cx="24" cy="62" r="4" fill="#ffd25e"/><circle cx="48" cy="66" r="4" fill="#ffd25e"/><circle cx="72" cy="62" r="4" fill="#ffd25e"/>',
    "Wheel": '<circle cx="48" cy="52" r="40" fill="#1a1f27"/>'
    + "".join(f'<path d="M48 48 L{48 + 36 * math.sin(math.radians(a)):.1f} {48 - 36 * math.cos(math.radians(a)):.1f} '
              f'A36 36 0 0 1 {48 + 36 * math.sin(math.radians(a + 45)):.1f} {48 - 36 * math.cos(math.radians(a + 45)):.1f} Z" '
              f'fill="{c}"/>' for a, c in zip(range(0, 360, 45), ["#ffc233", "#ff6a4a"] * 4))
    + '<circle cx="48" cy="48" r="36" fill="none" stroke="#ffffff" stroke-width="4"/><circle cx="48" cy="48" r="8" fill="#ffffff"/>'
    '<path d="M40 4 L56 4 L48 20 Z" fill="#ffffff" stroke="#1a1f27" stroke-width="3"/>',
    "Calendar": '<rect x="12" y="20" width="72" height="66" rx="10" fill="#1a1f27"/>'
    '<rect x="16" y="24" width="64" height="58" rx="8" fill="#ffffff"/><rect x="16" y="24" width="64" height="18" rx="6" fill="#ff5a4a"/>'
    '<rect x="28" y="12" width="8" height="20" rx="4" fill="#1a1f27"/><rect x="60" y="12" width="8" height="20" rx="4" fill="#1a1f27"/>'
    '<path d="M34 62 L44 72 L64 50" fill="none" stroke="#2f9a3a" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>',
    "Vault": '<ellipse cx="48" cy="76" rx="38" ry="12" fill="#1a1f27"/><ellipse cx="48" cy="72" rx="34" ry="10" fill="#d88c0c"/>'
    '<ellipse cx="48" cy="62" rx="34" ry="10" fill="#f2a516" stroke="#7a4300" stroke-width="3"/>'
    '<ellipse cx="48" cy="50" rx="34" ry="10" fill="#ffd24a" stroke="#7a4300" stroke-width="3"/>'
    '<ellipse cx="48" cy="38" rx="34" ry="10" fill="#ffd24a" stroke="#7a4300" stroke-width="3"/>'
    '<path d="M30 36 Q40 31 54 32" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="4" stroke-linecap="round"/>',
    "WheelPointer": '<path d="M48 92 L18 22 Q48 2 78 22 Z" fill="#1a1f27"/><path d="M48 82 L24 24 Q48 8 72 24 Z" fill="#ffd25e" stroke="#7a4300" stroke-width="4"/>'
    '<circle cx="48" cy="30" r="8" fill="#fff3c4"/>',
    "WheelHub": '<circle cx="48" cy="52" r="40" fill="#000000" fill-opacity="0.35"/><circle cx="48" cy="48" r="40" fill="#1a1f27"/>'
    '<circle cx="48" cy="48" r="34" fill="#ffc233" stroke="#7a4300" stroke-width="5"/><circle cx="40" cy="38" r="10" fill="#fff3c4" fill-opacity="0.7"/>',
}
WHEEL_THEMES = [("#2b3646", "#3a4a60", "#ffc233", "#ffd25e"), ("#3a2446", "#4e3060", "#ff8ad8", "#ffc2ee"),
                ("#1e3a34", "#2a5048", "#7ff0b0", "#c8ffe0"), ("#442a1c", "#5e3a26", "#ff9a4a", "#ffd0a0"),
                ("#1c2a46", "#26406a", "#7fc8ff", "#d0ecff")]


def wedge(fill, rim, highlight):
    # One slice of eight, pointing up from the middle of a 400 x 400 square.
    r = 196
    a0, a1 = math.radians(-22.5), math.radians(22.5)
    x0, y0 = 200 + r * math.sin(a0), 200 - r * math.cos(a0)
    x1, y1 = 200 + r * math.sin(a1), 200 - r * math.cos(a1)
    body = (f'<path d="M200 200 L{x0:.1f} {y0:.1f} A{r} {r} 0 0 1 {x1:.1f} {y1:.1f} Z" fill="{fill}" stroke="{rim}" '
            f'stroke-width="5" stroke-linejoin="round"/>')
    if highlight:
        body += (f'<path d="M200 200 L{x0:.1f} {y0:.1f} A{r} {r} 0 0 1 {x1:.1f} {y1:.1f} Z" fill="#ffffff" '
                 'fill-opacity="0.28"/>')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 400 400">\n  {body}\n</svg>\n'


def dot(fill, glow):
    body = f'<circle cx="24" cy="26" r="18" fill="#000000" fill-opacity="0.35"/><circle cx="24" cy="24" r="18" fill="#1a1f27"/>'
    body += f'<circle cx="24" cy="24" r="13" fill="{fill}"/>'
    if glow:
        body += '<circle cx="20" cy="19" r="5" fill="#ffffff" fill-opacity="0.9"/>'
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">\n  {body}\n</svg>\n'


def border(face, light):
    body = ('<circle cx="240" cy="246" r="234" fill="#000000" fill-opacity="0.35"/>'
            f'<circle cx="240" cy="240" r="234" fill="#1a1f27"/><circle cx="240" cy="240" r="222" fill="{face}"/>'
            f'<circle cx="240" cy="240" r="206" fill="none" stroke="{light}" stroke-width="6"/>'
            '<circle cx="240" cy="240" r="200" fill="#0b0f15"/>')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="480" height="480" viewBox="0 0 480 480">\n  {body}\n</svg>\n'


def arrow_bg(face, light):
    body = (f'<rect x="6" y="10" width="108" height="84" rx="24" fill="#1a1f27"/>'
            f'<rect x="12" y="14" width="96" height="72" rx="20" fill="{face}" stroke="{light}" stroke-width="5"/>')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="120" height="100" viewBox="0 0 120 100">\n  {body}\n</svg>\n'


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def reward_sprites():
    for name, body in REWARD_ICONS.items():
        icon(name, body)
    skins = os.path.join(ROOT, "Skins")
    for theme, (dark, light, accent, glow) in enumerate(WHEEL_THEMES):
        write(os.path.join(skins, "Chunk", f"Chunk{theme}.svg"), wedge(dark if theme % 2 == 0 else light, "#0b0f15", False))
        write(os.path.join(skins, "Dot", f"Dot{theme}.svg"), dot("#5b6778", False))
        write(os.path.join(skins, "Border", f"Border{theme}.svg"), border(accent, glow))
        write(os.path.join(skins, "BgArrow", f"BgArrow{theme}.svg"), arrow_bg(accent, glow))
    write(os.path.join(ROOT, "Sprites", "UI", "WheelChunkLit.svg"), wedge("#ffc233", "#7a4300", True))
    write(os.path.join(ROOT, "Sprites", "UI", "WheelDotLit.svg"), dot("#fff3a0", True))


def main():
    os.makedirs(os.path.join(ROOT, "UIAssets", "MapIcons"), exist_ok=True)
    for name, (sky, glow, kind, seed) in MAPS.items():
        map_icon(name, sky, glow, kind, seed)
    for name, body in ICONS.items():
        icon(name, body)
    weapon_screen_sprites()
    setting_sprites()
    quest_sprites()
    talent_screen_sprites()
    reward_sprites()


if __name__ == "__main__":
    main()
