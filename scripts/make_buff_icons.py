#!/usr/bin/env python3
"""Writes one icon per buff row of assets/Datas/BuffData.json into assets/UIAssets/BuffIcons/<Id>.svg.

The icon follows what the buff does (its AffectType, or for a carrier the buff it sets off): a glyph in the colour of
its family (red for damage, amber for guns and ammunition, green for health, blue for protection, cyan and orange for
what it does to enemies, gold for rewards) and a small corner badge that says up, twice, more or timed. Shapes are
drawn twice, thick and dark first, then filled, so they read at 70 px on the HUD's buff row. Run from the repository
root after make_game_tables.py; every file it writes is listed on stdout."""

import json
import math
import os
import re

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
OUTLINE = "#0b0f15"
SIZE = 96
# The trigger event of the blows the player takes: what it passes on then goes to the zombies that strike it.
ON_BE_HIT = 8

RED, ORANGE, AMBER, YELLOW = "#ff4b3a", "#ff8a2a", "#ffc53a", "#ffe27a"
GREEN, LIME, BLUE, CYAN = "#62d34a", "#a8ec5a", "#5ab4ff", "#9fe8ff"
GOLD, VIOLET, STEEL, WHITE, ZOMBIE = "#ffcf3a", "#b27cff", "#aab4c4", "#ffffff", "#8fd14f"


# ---- Drawing: every part is an element with a colour; lines are strokes, the rest filled shapes.

def el(tag, color, line=0, **attrs):
    return {"tag": tag, "color": color, "line": line,
            "attrs": {k.rstrip("_").replace("_", "-"): v for k, v in attrs.items()}}


def detail(tag, **attrs):
    """A dark mark drawn over the filled shapes (eyes, slots, gaps)."""
    return el(tag, OUTLINE, -1, **attrs)


def render_part(p, dark):
    if p["line"] > 0:
        colour, width = (OUTLINE, p["line"] + 10) if dark else (p["color"], p["line"])
        paint = {"fill": "none", "stroke": colour, "stroke-width": width, "stroke-linecap": "round",
                 "stroke-linejoin": "round"}
    elif dark:
        paint = {"fill": OUTLINE, "stroke": OUTLINE, "stroke-width": 10, "stroke-linejoin": "round"}
    else:
        paint = {"fill": p["color"]}
    if p["line"] < 0:
        paint.update(p["attrs"])  # a detail may be a dark stroke instead of a dark shape
    else:
        paint = {**p["attrs"], **paint}
    return f"<{p['tag']} " + " ".join(f'{k}="{v}"' for k, v in paint.items()) + "/>"


def render(parts):
    solid = [p for p in parts if p["line"] >= 0]
    dark = "".join(render_part(p, True) for p in solid)
    light = "".join(render_part(p, False) for p in parts)
    return f'<g transform="translate(0 3)" opacity="0.35">{dark}</g>{dark}{light}'


def moved(parts, dx, dy, scale=1.0):
    """The parts wrapped in a transform (for badges and small copies)."""
    out = []
    for p in parts:
        q = dict(p)
        q["attrs"] = dict(p["attrs"])
        t = f"translate({dx} {dy}) scale({scale})"
        q["attrs"]["transform"] = t + (" " + p["attrs"]["transform"] if "transform" in p["attrs"] else "")
        out.append(q)
    return out


# ---- Glyphs, each filling the 96 square.

def bullet(color=YELLOW):
    return [el("path", color, d="M48 8 Q64 20 64 42 L64 66 L32 66 L32 42 Q32 20 48 8 Z"),
            el("rect", AMBER if color != AMBER else ORANGE, x=28, y=66, width=40, height=20, rx=4)]


def heart(color=RED):
    return [el("path", color, d="M48 84 L14 48 Q2 32 16 20 Q32 8 48 28 Q64 8 80 20 Q94 32 82 48 Z")]


def shield(color=BLUE):
    return [el("path", color, d="M48 8 L82 20 Q82 62 48 88 Q14 62 14 20 Z")]


def flame(color=ORANGE, core=YELLOW):
    return [el("path", color, d="M48 90 Q16 86 18 58 Q20 36 40 16 Q40 38 52 42 Q50 22 62 6 Q82 34 80 60 "
                                "Q78 86 48 90 Z"),
            el("path", core, d="M48 84 Q32 80 34 64 Q36 52 46 44 Q48 58 56 58 Q62 52 62 48 Q70 62 66 72 "
                               "Q62 84 48 84 Z")]


def skull(color=WHITE):
    return [el("path", color, d="M48 10 Q84 10 84 46 Q84 62 72 68 L72 84 L24 84 L24 68 Q12 62 12 46 "
                                "Q12 10 48 10 Z"),
            detail("circle", cx=34, cy=46, r=10), detail("circle", cx=62, cy=46, r=10),
            detail("rect", x=40, y=70, width=5, height=14), detail("rect", x=51, y=70, width=5, height=14)]


def reload_arrows(color=AMBER):
    return [el("path", color, d="M48 14 A34 34 0 1 0 82 48 L68 48 A20 20 0 1 1 48 28 L48 40 L70 21 L48 2 Z")]


def magazine(color=AMBER):
    return [el("path", color, d="M30 10 L62 10 L62 30 Q70 60 62 88 L30 88 Q38 60 30 30 Z"),
            detail("rect", x=38, y=18, width=16, height=6, rx=3), detail("rect", x=40, y=32, width=14, height=6,
                                                                         rx=3)]


def burst(color=ORANGE, core=YELLOW):
    points = []
    for i in range(16):
        r = 42 if i % 2 == 0 else 22
        a = math.pi * 2 * i / 16 - math.pi / 2
        points.append(f"{48 + r * math.cos(a):.1f} {48 + r * math.sin(a):.1f}")
    return [el("path", color, d="M" + " L".join(points) + " Z"), el("circle", core, cx=48, cy=48, r=14)]


def snowflake(color=CYAN):
    arms = "M48 8 L48 88 M13 28 L83 68 M13 68 L83 28"
    ticks = ("M36 14 L48 24 L60 14 M36 82 L48 72 L60 82 M12 42 L24 36 L20 22 M84 54 L72 60 L76 74 "
             "M12 54 L24 60 L20 74 M84 42 L72 36 L76 22")
    return [el("path", color, 10, d=arms), el("path", color, 7, d=ticks)]


def crosshair(color=RED):
    return [el("circle", color, 9, cx=48, cy=48, r=30),
            el("path", color, 8, d="M48 6 L48 28 M48 68 L48 90 M6 48 L28 48 M68 48 L90 48")]


def zombie_head(color=ZOMBIE, big=False):
    r = 40 if big else 30
    return [el("circle", color, cx=48, cy=48 - (4 if big else 0), r=r),
            detail("circle", cx=48 - r * 0.4, cy=42, r=r * 0.2), detail("circle", cx=48 + r * 0.4, cy=42, r=r * 0.2),
            el("circle", "#ffef5a", cx=48 - r * 0.4, cy=42, r=r * 0.09),
            el("circle", "#ffef5a", cx=48 + r * 0.4, cy=42, r=r * 0.09),
            detail("rect", x=48 - r * 0.45, y=48 + r * 0.35, width=r * 0.9, height=r * 0.22, rx=r * 0.1)]


def figure(color=WHITE):
    return [el("circle", color, cx=48, cy=22, r=13),
            el("path", color, d="M28 84 L32 48 Q34 38 48 38 Q62 38 64 48 L68 84 Z")]


def coin(color=GOLD, x=48, y=48, r=30):
    return [el("circle", color, cx=x, cy=y, r=r), el("circle", "#ffe98a", cx=x, cy=y, r=r * 0.62),
            detail("rect", x=x - r * 0.12, y=y - r * 0.4, width=r * 0.24, height=r * 0.8, rx=r * 0.1)]


def clover(color=GREEN):
    leaves = [el("circle", color, cx=48 + dx, cy=42 + dy, r=16) for dx, dy in ((-15, 0), (15, 0), (0, -15),
                                                                                 (0, 15))]
    return [el("path", color, 7, d="M48 52 Q52 74 64 88")] + leaves


def grenade(color="#7fcf52"):
    return [el("ellipse", color, cx=44, cy=58, rx=28, ry=30), el("rect", STEEL, x=34, y=14, width=22, height=16,
                                                                   rx=4),
            el("path", STEEL, 6, d="M56 20 Q78 12 82 32"),
            detail("path", d="M22 58 L66 58 M44 30 L44 86", stroke=OUTLINE, stroke_width=4, fill="none")]


def drone(color=STEEL):
    return [el("path", color, 7, d="M20 34 L76 34"),
            el("ellipse", CYAN, cx=20, cy=28, rx=16, ry=5), el("ellipse", CYAN, cx=76, cy=28, rx=16, ry=5),
            el("path", color, d="M30 40 L66 40 L60 64 L36 64 Z"), el("circle", RED, cx=48, cy=72, r=9)]


def infinity(color=AMBER):
    return [el("path", color, 11, d="M48 48 C36 30 12 30 12 48 C12 66 36 66 48 48 C60 30 84 30 84 48 "
                                    "C84 66 60 66 48 48 Z")]


def fist_bolt(color=RED):
    return [el("path", color, d="M58 4 L18 54 L44 54 L34 92 L80 36 L54 36 Z")]


def snail(color=CYAN):
    return [el("circle", color, cx=54, cy=46, r=26), el("path", color, d="M10 80 L86 80 L86 70 L22 70 Q12 70 10 80 Z"),
            el("path", color, 6, d="M24 70 L18 40 M30 70 L34 42"),
            detail("path", d="M54 46 m-14 0 a14 14 0 1 0 28 0 a8 8 0 1 0 -16 0", stroke=OUTLINE, stroke_width=5,
                   fill="none")]


def sleep_z(color=VIOLET):
    return [el("path", color, 9, d="M20 30 L46 30 L20 60 L46 60"), el("path", color, 7, d="M54 14 L72 14 L54 34 L72 34"),
            el("path", color, 6, d="M62 56 L80 56 L62 76 L80 76")]


def lightning(color=YELLOW):
    return [el("path", color, d="M56 4 L20 52 L42 52 L32 92 L76 38 L52 38 Z")]


def scared_face(color=ZOMBIE):
    return [el("circle", color, cx=48, cy=46, r=34), el("circle", WHITE, cx=36, cy=38, r=9),
            el("circle", WHITE, cx=60, cy=38, r=9), detail("circle", cx=36, cy=38, r=3),
            detail("circle", cx=60, cy=38, r=3), detail("ellipse", cx=48, cy=62, rx=8, ry=11)]


def eye_shut(color=WHITE):
    return [el("path", color, d="M8 48 Q48 12 88 48 Q48 84 8 48 Z"), detail("circle", cx=48, cy=48, r=14),
            el("path", RED, 8, d="M16 84 L80 12")]


def hourglass(color=AMBER):
    return [el("path", color, d="M24 8 L72 8 L72 16 Q72 36 54 48 Q72 60 72 80 L72 88 L24 88 L24 80 Q24 60 42 48 "
                                "Q24 36 24 16 Z"),
            detail("path", d="M34 80 Q48 62 62 80 Z")]


def box(color="#c8955a"):
    return [el("path", color, d="M12 36 L48 22 L84 36 L84 78 L48 92 L12 78 Z"),
            el("path", "#e0b27a", d="M12 36 L48 22 L84 36 L48 50 Z"),
            detail("path", d="M48 50 L48 92", stroke=OUTLINE, stroke_width=4, fill="none"),
            detail("circle", cx=32, cy=62, r=4), detail("circle", cx=64, cy=62, r=4)]


def carried(row, by_id):
    """A pass-on buff: the round that carries it (or the player's shield, for what the zombies striking the player
    take), beside what it does to the zombie."""
    inner = by_id.get(row.get("AffectValue"))
    if not inner:
        raise SystemExit(f"buff {row['Id']}: it passes on {row.get('AffectValue')}, which has no row")
    carrier = shield(BLUE) if ON_BE_HIT in inner.get("TriggerEvents", []) else bullet(YELLOW)
    return moved(carrier, 0, 30, 0.62) + moved(parts_for(inner, by_id), 30, 0, 0.7)


# ---- Corner badges (drawn at a third of the size in the lower right).

def badge_up(color=GREEN):
    return moved([el("path", color, d="M48 6 L90 50 L64 50 L64 90 L32 90 L32 50 L6 50 Z")], 58, 56, 0.4)


def badge_plus(color=GREEN):
    return moved([el("path", color, d="M36 6 L60 6 L60 36 L90 36 L90 60 L60 60 L60 90 L36 90 L36 60 L6 60 "
                                      "L6 36 L36 36 Z")], 58, 56, 0.4)


def badge_times_two(color=YELLOW):
    return moved([el("circle", RED, cx=48, cy=48, r=44),
                  el("path", color, 12, d="M22 24 L48 50 M48 24 L22 50"),
                  el("path", color, 8, d="M56 52 Q56 40 68 40 Q80 40 78 52 L58 76 L82 76")], 54, 52, 0.44)


def badge_clock(color=WHITE):
    return moved([el("circle", color, cx=48, cy=48, r=40),
                  detail("path", d="M48 20 L48 48 L68 60", stroke=OUTLINE, stroke_width=9, fill="none",
                         stroke_linecap="round")], 56, 56, 0.42)


def badge_speed(color=WHITE):
    return moved([el("path", color, 12, d="M10 24 L60 24 M24 48 L86 48 M10 72 L60 72")], 0, 50, 0.45)


def badge_drops(color=GREEN):
    drop = "M48 6 Q80 50 80 64 Q80 90 48 90 Q16 90 16 64 Q16 50 48 6 Z"
    return moved([el("path", color, d=drop)], 60, 54, 0.38) + moved([el("path", color, d=drop)], 8, 56, 0.3)


def badge_star(color=YELLOW):
    pts = []
    for i in range(10):
        r = 44 if i % 2 == 0 else 20
        a = math.pi * 2 * i / 10 - math.pi / 2
        pts.append(f"{48 + r * math.cos(a):.1f} {48 + r * math.sin(a):.1f}")
    return moved([el("path", color, d="M" + " L".join(pts) + " Z")], 56, 54, 0.42)


# ---- Kinds: AffectType to the glyph. Carriers (kind 0) take the glyph of the first buff they set off, with a
# ring that marks them as lasting.

def temp_weapon(weapon_id):
    """A gun from the weapon icons, laid across the square, with a clock: a gun lent for a while."""
    path = os.path.join(ASSETS, "UIAssets", "WeaponIcons", f"{weapon_id}.svg")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    body = re.sub(r"^.*?<svg[^>]*>", "", text, flags=re.S).replace("</svg>", "").strip()
    gun = (f'<g transform="translate(46 50)"><g transform="rotate(-32)"><g transform="scale(0.5)">'
           f'<g transform="translate(-103 -60)">{body}</g></g></g></g>')
    return gun, badge_clock(AMBER)


KINDS = {
    2: lambda row: fist_bolt(RED) + badge_up(),                          # damage factor
    3: lambda row: bullet(RED) + badge_plus(),                           # flat attack
    72: lambda row: bullet(ORANGE) + badge_times_two(),                  # attack factor
    21: lambda row: skull(WHITE) + moved(crosshair(RED), 0, 0, 1.0),     # one-shot kill
    6: lambda row: reload_arrows(AMBER) + badge_speed(),                 # reload speed
    7: lambda row: reload_arrows(AMBER) + moved(fist_bolt(YELLOW), 50, 46, 0.48),  # instant reload
    22: lambda row: moved(magazine(AMBER), 0, -8, 0.9) + moved(infinity(WHITE), 24, 56, 0.5),  # no reload
    87: lambda row: magazine(AMBER) + badge_plus(),                      # magazine size
    14: lambda row: [el("path", YELLOW, 7, d="M12 80 Q16 30 60 36", stroke_dasharray="2 14")]
    + moved(bullet(YELLOW), 44, 18, 0.42) + moved(crosshair(RED), 50, 2, 0.45),  # homing
    17: lambda row: moved(bullet(YELLOW), 34, 50, 0.3) + moved(bullet(YELLOW), 8, 8, 0.38)
    + moved(bullet(YELLOW), 56, 8, 0.38) + [el("path", YELLOW, 6, d="M48 66 L48 52 L26 38 M48 52 L72 38")],  # split
    19: lambda row: [el("rect", STEEL, x=40, y=10, width=16, height=76, rx=4), el("path", YELLOW, 10, d="M8 48 L88 48"),
                     el("path", YELLOW, d="M70 34 L92 48 L70 62 Z")],  # pierce
    25: lambda row: moved(bullet(YELLOW), 0, 14, 0.7) + moved(burst(), 40, 0, 0.6),   # explosive rounds
    15: lambda row: burst(),                                             # explosion
    9: lambda row: heart(RED) + badge_plus(),                            # max health
    60: lambda row: heart(RED) + badge_drops(GREEN),                     # regeneration
    73: lambda row: moved(shield(STEEL), 0, 0, 1.0) + moved(heart(RED), 24, 26, 0.5),  # extra health
    80: lambda row: shield(BLUE) + badge_star(YELLOW),                   # invincible
    79: lambda row: shield(BLUE) + moved(burst(), 26, 24, 0.46),         # explosion resistance
    56: lambda row: flame(),                                             # burning
    67: lambda row: snowflake(),                                         # frozen
    82: lambda row: zombie_head(big=True),                               # big heads, on the player
    83: lambda row: moved(zombie_head(big=True), 0, 4, 0.85) + badge_up(YELLOW),  # big head, on an enemy
    84: lambda row: figure(WHITE) + badge_up(),                          # giant player
    85: lambda row: moved(figure(ZOMBIE), 10, 6, 0.8) + badge_up(YELLOW),  # enemies grown with the player
    86: lambda row: coin(GOLD, 44, 52, 34) + badge_up(),                 # coin bonus
    65: lambda row: clover(GREEN) + badge_star(YELLOW),                  # luck
    68: lambda row: grenade() + badge_plus(),                            # more grenades
    23: lambda row: drone(),                                             # drone
    61: lambda row: summoned_prop(row),                                  # a battle prop set down at a hit
    18: lambda row: snail(CYAN),                                         # slowed
    57: lambda row: moved(zombie_head(), 0, 14, 0.75) + moved(sleep_z(), 40, 0, 0.6),  # asleep
    58: lambda row: moved(zombie_head(), 0, 14, 0.75) + moved(lightning(), 44, 0, 0.55),  # stunned
    66: lambda row: scared_face(),                                       # afraid
    77: lambda row: eye_shut(),                                          # blinded
    16: lambda row: burst(RED, YELLOW) + moved(fist_bolt(YELLOW), 30, 28, 0.4),  # a burst as strong as the hit
    24: lambda row: grenade() + badge_up(),                              # grenades refilled
    69: lambda row: hourglass() + badge_plus(),                          # longer buffs
    70: lambda row: hourglass(ORANGE) + badge_times_two(),               # longer buffs, doubled with the other
    71: lambda row: shield(RED) + moved(fist_bolt(YELLOW), 26, 24, 0.5),  # more damage taken
    74: lambda row: skull(WHITE) + moved(burst(), 46, 46, 0.5),          # kills in one blow burst
    78: lambda row: heart(RED) + moved(reload_arrows(GREEN), 44, 44, 0.5),  # back up after a fall
    81: lambda row: drone() + badge_clock(),                             # longer summons
    76: lambda row: box(),                                               # unseen
}

# Drops that set off several buffs at once, by what the player sees most.
COMBOS = {
    20019: lambda: fist_bolt(RED) + badge_times_two(),                   # berserk
    20020: lambda: skull(WHITE) + moved(burst(), 46, 46, 0.5),           # executioner
    20024: lambda: drone() + badge_clock(),                              # drone and longer summons
    20026: lambda: box(),                                                # the box disguise
}


def black_hole():
    return [el("ellipse", VIOLET, cx=48, cy=56, rx=40, ry=16), el("circle", OUTLINE, cx=48, cy=50, r=18),
            el("path", VIOLET, 5, d="M18 34 Q48 14 78 34")]


def hazard_zone():
    return [el("ellipse", ORANGE, 9, cx=48, cy=58, rx=36, ry=16), el("path", YELLOW, 6, d="M34 52 L40 30 M48 50 L48 22 M62 52 L56 30")]


def vortex():
    return [el("path", CYAN, 7, d="M18 22 L78 22 M26 40 L70 40 M36 58 L60 58 M44 76 L52 76")]


def landmine():
    return [el("ellipse", "#6f7f3a", cx=48, cy=62, rx=34, ry=14), el("rect", "#6f7f3a", x=20, y=46, width=56, height=16),
            el("ellipse", "#8fa048", cx=48, cy=46, rx=28, ry=10), el("circle", RED, cx=48, cy=42, r=7)]


PROP_GLYPHS = {"Props/Prop_BlackHole": black_hole, "Props/Prop_DamageArea": hazard_zone, "Props/Prop_Vortex": vortex,
               "Props/Prop_Landmine": landmine, "Props/Prop_DisguiseBox": box}


def summoned_prop(row):
    glyph = PROP_GLYPHS.get(row.get("SummonPropPath"))
    if not glyph:
        raise SystemExit(f"buff {row['Id']}: no icon for the prop {row.get('SummonPropPath')!r}")
    return glyph() + moved(crosshair(RED), 52, 0, 0.45)


def carrier_ring(parts):
    """The parts a little smaller inside a ring: a buff that stays on and sets others off."""
    return [el("circle", WHITE, 6, cx=48, cy=48, r=42)] + moved(parts, 12, 12, 0.75)


def parts_for(row, by_id):
    kind = row.get("AffectType", 0)
    if kind == 0:
        chained = [by_id[i] for i in row.get("AdditionalBuffIds", []) + row.get("AttachBuffIds", []) if i in by_id]
        if not chained:
            raise SystemExit(f"buff {row['Id']} does nothing and sets nothing off: no icon for it")
        return carrier_ring(parts_for(chained[0], by_id))
    if kind == 26:
        if row["Id"] not in COMBOS:
            raise SystemExit(f"buff {row['Id']} sets off several buffs: give it an icon in COMBOS")
        return COMBOS[row["Id"]]()
    if kind == 27:
        return carried(row, by_id)
    if kind == 25:
        # An attached carrier: the drop looks like what the carrier sets off; exploding rounds keep their round.
        carriers = [by_id[i] for i in row.get("AttachBuffIds", []) if i in by_id]
        helpers = [by_id[i] for c in carriers for i in c.get("AdditionalBuffIds", []) if i in by_id]
        if helpers and helpers[0].get("AffectType") != 15:
            return parts_for(helpers[0], by_id)
    if kind == 80 and row.get("TriggerEvents") == [11]:
        return shield(BLUE) + badge_up(GREEN)                            # invincible after a revive
    if kind == 2 and row.get("TriggerEvents") == [7]:
        return skull(WHITE) + moved(flame(RED, ORANGE), 50, 48, 0.46)    # rage after a kill
    if kind not in KINDS:
        raise SystemExit(f"buff {row['Id']}: no icon for AffectType {kind}")
    return KINDS[kind](row)


def icon_for(row, by_id):
    if row.get("AffectType") == 88:
        gun, clock = temp_weapon(row["AffectValue"])
        return gun + render(clock)
    return render(parts_for(row, by_id))


def main():
    with open(os.path.join(ASSETS, "Datas", "BuffData.json"), encoding="utf-8") as f:
        rows = json.load(f)
    by_id = {r["Id"]: r for r in rows}
    for row in rows:
        expected = f"UIAssets/BuffIcons/{row['Id']}"
        if row.get("Icon") != expected:
            raise SystemExit(f"buff {row['Id']}: Icon {row.get('Icon')!r} is not {expected!r}")
        body = icon_for(row, by_id)
        path = os.path.join(ASSETS, expected + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
                    f'viewBox="0 0 {SIZE} {SIZE}">\n{body}\n</svg>\n')
        print(expected + ".svg")


if __name__ == "__main__":
    main()
