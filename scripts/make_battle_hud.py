#!/usr/bin/env python3
"""Writes the battle HUD: its sprites, the weapon icons, its clips, the HUD screen, the enemy markers, the buff
row, the tip message and the crosshairs. Run from the repository root; every file it writes is listed on stdout."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
OUTLINE = "#0b0f15"


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)
    print(path)


def svg(name, w, h, body, slice_=None, folder="Sprites/UI/Battle"):
    extra = f' data-slice="{slice_}"' if slice_ else ""
    write(f"{folder}/{name}.svg",
          f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"{extra}>\n'
          + body.strip() + "\n</svg>\n")


def grad(gid, top, bottom, vertical=True):
    x2, y2 = ("0%", "100%") if vertical else ("100%", "0%")
    return (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def icon(name, shapes, fill="#ffffff", size=96):
    """An outlined white icon: the shapes drawn once thick and dark, then filled."""
    dark = shapes.replace("FILL", OUTLINE).replace("STROKEW", "10")
    light = shapes.replace("FILL", fill).replace("STROKEW", "0")
    svg(name, size, size, f'<g transform="translate(0 3)" opacity="0.35">{dark}</g>{dark}{light}')


def cartridges(name, fills):
    """The auto-fire icon: three upright cartridges, outlined like the icons, each in its own colour with a band."""
    def shell(x, fill, width):
        return (f'<path d="M{x} 80 L{x} 46 Q{x} 26 {x + 8} 16 Q{x + 16} 26 {x + 16} 46 L{x + 16} 80 Z" fill="{fill}" '
                f'stroke="{fill}" stroke-width="{width}" stroke-linejoin="round"/>')
    xs = (11, 40, 69)
    dark = "".join(shell(x, OUTLINE, 8) for x in xs)
    light = "".join(shell(x, fill, 0) + f'<rect x="{x}" y="58" width="16" height="5" fill="{OUTLINE}" opacity="0.45"/>'
                    for x, fill in zip(xs, fills))
    svg(name, 96, 96, f'<g transform="translate(0 3)" opacity="0.35">{dark}</g>{dark}{light}')


# ---- Sprites

def sprites():
    svg("BarBack", 120, 48, f"""
<rect x="0" y="2" width="120" height="46" rx="23" fill="#000000" fill-opacity="0.45"/>
<rect x="0" y="0" width="120" height="44" rx="22" fill="#131923"/>
<rect x="4" y="4" width="112" height="36" rx="18" fill="#2a3342"/>""", "22 24 22 24")
    for name, top, bottom in (("BarFillGreen", "#8df05a", "#2f9e2a"), ("BarFillRed", "#ff7a5c", "#c4231b"),
                              ("BarFillAmber", "#ffd96a", "#e58c10")):
        svg(name, 120, 36, f"""<defs>{grad('g', top, bottom)}</defs>
<rect x="0" y="0" width="120" height="36" rx="18" fill="url(#g)"/>
<rect x="10" y="5" width="100" height="9" rx="4.5" fill="#ffffff" fill-opacity="0.35"/>""", "16 18 16 18")
    svg("SlotFrame", 200, 150, f"""<defs>{grad('b', '#36445a', '#1d2531')}</defs>
<rect x="2" y="8" width="196" height="140" rx="30" fill="#000000" fill-opacity="0.4"/>
<rect x="2" y="2" width="196" height="140" rx="30" fill="#0f141c"/>
<rect x="7" y="7" width="186" height="130" rx="26" fill="url(#b)"/>
<rect x="14" y="12" width="172" height="30" rx="15" fill="#ffffff" fill-opacity="0.08"/>""", "44 44 50 44")
    svg("SlotSelected", 200, 150, f"""
<rect x="3" y="3" width="194" height="138" rx="30" fill="none" stroke="#ffc53a" stroke-width="7"/>
<rect x="9" y="9" width="182" height="126" rx="24" fill="#ffc53a" fill-opacity="0.16"/>""", "44 44 50 44")
    svg("Vignette", 256, 256, """<defs><radialGradient id="v" cx="50%" cy="50%" r="72%">
<stop offset="0.45" stop-color="#ffffff" stop-opacity="0"/><stop offset="0.8" stop-color="#ffffff" stop-opacity="0.55"/>
<stop offset="1" stop-color="#ffffff" stop-opacity="0.95"/></radialGradient></defs>
<rect x="0" y="0" width="256" height="256" fill="url(#v)"/>""")
    svg("Banner", 240, 120, f"""<defs>{grad('r', '#ff4a3a', '#9c0f0f')}</defs>
<rect x="0" y="10" width="240" height="106" rx="20" fill="#000000" fill-opacity="0.45"/>
<rect x="0" y="4" width="240" height="106" rx="20" fill="#3a0606"/>
<rect x="6" y="10" width="228" height="94" rx="16" fill="url(#r)"/>
<rect x="16" y="16" width="208" height="22" rx="11" fill="#ffffff" fill-opacity="0.2"/>""", "40 40 46 40")
    svg("Tip", 200, 120, f"""<defs>{grad('p', '#2d3a4e', '#1a212c')}</defs>
<rect x="0" y="8" width="200" height="110" rx="28" fill="#000000" fill-opacity="0.4"/>
<rect x="0" y="2" width="200" height="110" rx="28" fill="#0d1118"/>
<rect x="5" y="7" width="190" height="100" rx="24" fill="url(#p)"/>""", "40 40 46 40")
    svg("StickBase", 240, 240, """
<circle cx="120" cy="120" r="112" fill="#0b0f15" fill-opacity="0.35"/>
<circle cx="120" cy="120" r="104" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="8"/>""")
    svg("StickKnob", 120, 120, """
<circle cx="60" cy="64" r="52" fill="#000000" fill-opacity="0.35"/>
<circle cx="60" cy="60" r="52" fill="#d8e2f0"/>
<circle cx="60" cy="54" r="40" fill="#ffffff"/>""")
    svg("Ring", 128, 128, """
<circle cx="64" cy="64" r="54" fill="none" stroke="#ff3b2b" stroke-width="14"/>""")
    svg("RingBack", 128, 128, """
<circle cx="64" cy="64" r="60" fill="#0b0f15" fill-opacity="0.6"/>
<circle cx="64" cy="64" r="54" fill="none" stroke="#ffffff" stroke-opacity="0.25" stroke-width="14"/>""")
    svg("Disc", 96, 96, '<circle cx="48" cy="48" r="46" fill="#ffffff"/>')
    svg("Arrow", 96, 96, f"""
<path d="M48 6 L88 70 Q48 54 8 70 Z" fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="10" stroke-linejoin="round"/>
<path d="M48 6 L88 70 Q48 54 8 70 Z" fill="#ff4a2e" stroke="#ffb19c" stroke-width="3" stroke-linejoin="round"/>""")
    # Crosshair parts: a tick, a dot and the reload ring.
    svg("CrossTick", 16, 44, '<rect x="1" y="1" width="14" height="42" rx="7" fill="#0b0f15" fill-opacity="0.6"/>'
        '<rect x="4" y="4" width="8" height="36" rx="4" fill="#ffffff"/>')
    svg("CrossDot", 20, 20, '<circle cx="10" cy="10" r="9" fill="#0b0f15" fill-opacity="0.6"/>'
        '<circle cx="10" cy="10" r="5" fill="#ffffff"/>')
    svg("CrossRing", 128, 128, '<circle cx="64" cy="64" r="56" fill="none" stroke="#ffc53a" stroke-width="8"/>')

    icon("Pause", '<rect x="26" y="20" width="16" height="56" rx="5" fill="FILL" stroke="FILL" stroke-width="STROKEW"/>'
         '<rect x="54" y="20" width="16" height="56" rx="5" fill="FILL" stroke="FILL" stroke-width="STROKEW"/>')
    icon("Heart", '<path d="M48 82 L14 46 Q2 30 16 18 Q32 6 48 26 Q64 6 80 18 Q94 30 82 46 Z" fill="FILL" '
         'stroke="FILL" stroke-width="STROKEW" stroke-linejoin="round"/>', fill="#ff4b4b")
    icon("Skull", '<path d="M48 10 Q84 10 84 46 Q84 62 72 68 L72 84 L24 84 L24 68 Q12 62 12 46 Q12 10 48 10 Z" '
         'fill="FILL" stroke="FILL" stroke-width="STROKEW" stroke-linejoin="round"/>'
         '<circle cx="34" cy="46" r="10" fill="#0b0f15"/><circle cx="62" cy="46" r="10" fill="#0b0f15"/>')
    icon("Reload", '<path d="M48 14 A34 34 0 1 0 82 48 L68 48 A20 20 0 1 1 48 28 L48 40 L70 21 L48 2 Z" '
         'fill="FILL" stroke="FILL" stroke-width="STROKEW" stroke-linejoin="round"/>')
    icon("GrenadeIcon", '<ellipse cx="46" cy="58" rx="28" ry="32" fill="FILL" stroke="FILL" stroke-width="STROKEW"/>'
         '<rect x="36" y="12" width="22" height="16" rx="4" fill="FILL" stroke="FILL" stroke-width="STROKEW"/>'
         '<path d="M58 18 Q80 10 84 30" fill="none" stroke="FILL" stroke-width="8"/>', fill="#7fcf52")
    icon("ScopeOn", '<circle cx="48" cy="48" r="32" fill="none" stroke="FILL" stroke-width="12"/>'
         '<rect x="44" y="6" width="8" height="84" fill="FILL"/><rect x="6" y="44" width="84" height="8" fill="FILL"/>',
         fill="#ffc53a")
    icon("ScopeOff", '<circle cx="48" cy="48" r="32" fill="none" stroke="FILL" stroke-width="12"/>'
         '<rect x="44" y="6" width="8" height="84" fill="FILL"/><rect x="6" y="44" width="84" height="8" fill="FILL"/>',
         fill="#7c8799")
    cartridges("AutoOn", ("#ffc53a", "#ffc53a", "#ffc53a"))
    cartridges("AutoOff", ("#4a5364", "#7c8799", "#4a5364"))
    icon("Eye", '<path d="M6 48 Q48 8 90 48 Q48 88 6 48 Z" fill="FILL" stroke="FILL" stroke-width="STROKEW" '
         'stroke-linejoin="round"/><circle cx="48" cy="48" r="14" fill="#0b0f15"/>')
    icon("EyeLook", '<path d="M6 48 Q48 8 90 48 Q48 88 6 48 Z" fill="FILL" stroke="FILL" stroke-width="STROKEW" '
         'stroke-linejoin="round"/><circle cx="48" cy="48" r="14" fill="#0b0f15"/>', fill="#ffc53a")
    icon("Lock", '<rect x="18" y="42" width="60" height="44" rx="10" fill="FILL" stroke="FILL" stroke-width="STROKEW"/>'
         '<path d="M30 44 L30 32 Q30 12 48 12 Q66 12 66 32 L66 44" fill="none" stroke="FILL" stroke-width="12"/>',
         fill="#aab4c4")
    # An owned slot that this battle leaves without a gun: a dashed rifle outline where the icon would be, its
    # strokes as bold as the icons' outlines so that it reads at a glance, over a pale ghost of the rifle.
    svg("SlotEmpty", 160, 80, '<path d="M8 30 L96 30 L104 22 L128 22 L128 30 L152 30 L152 40 L120 40 L116 48 '
        'L100 48 L92 64 L76 64 L82 48 L40 48 L28 60 L8 60 Z" fill="#c4ccd8" fill-opacity="0.38" stroke="#dde3ec" '
        'stroke-opacity="0.85" stroke-width="5" stroke-dasharray="22 7" stroke-linejoin="round"/>')
    icon("CheckMark", '<path d="M12 50 L38 76 L86 22" fill="none" stroke="FILL" stroke-width="16" '
         'stroke-linecap="round" stroke-linejoin="round"/>', fill="#62d34a")
    icon("CrossMark", '<path d="M20 20 L76 76 M76 20 L20 76" fill="none" stroke="FILL" stroke-width="16" '
         'stroke-linecap="round"/>', fill="#ff4b4b")
    icon("Survivor", '<circle cx="48" cy="26" r="16" fill="FILL" stroke="FILL" stroke-width="STROKEW"/>'
         '<path d="M16 88 Q16 48 48 48 Q80 48 80 88 Z" fill="FILL" stroke="FILL" stroke-width="STROKEW"/>',
         fill="#8fd6ff")
    icon("LevelUp", '<path d="M48 8 L86 50 L62 50 L62 88 L34 88 L34 50 L10 50 Z" fill="FILL" stroke="FILL" '
         'stroke-width="STROKEW" stroke-linejoin="round"/>', fill="#62d34a")
    icon("Exclamation", '<path d="M48 6 L90 84 L6 84 Z" fill="FILL" stroke="FILL" stroke-width="STROKEW" '
         'stroke-linejoin="round"/><rect x="43" y="32" width="10" height="30" rx="5" fill="#0b0f15"/>'
         '<circle cx="48" cy="72" r="6" fill="#0b0f15"/>', fill="#ffc53a")
    icon("Target", '<circle cx="48" cy="48" r="34" fill="none" stroke="FILL" stroke-width="10"/>'
         '<circle cx="48" cy="48" r="10" fill="FILL"/>', fill="#ff4b4b")
    icon("Bolt", '<path d="M56 4 L18 54 L44 54 L36 92 L78 38 L52 38 Z" fill="FILL" stroke="FILL" '
         'stroke-width="STROKEW" stroke-linejoin="round"/>', fill="#ffc53a")


# ---- Weapon icons (UIAssets/WeaponIcons) are drawn from the weapons' models by make_weapon_icons.py.


# ---- Clips

def clip(name, length, curves, loop=False, comment="", events=None):
    data = {"comment": comment, "length": length}
    if loop:
        data["loop"] = True
    data["curves"] = {k: [{"t": t, "v": v, **({"ease": e} if e else {})} for (t, v, e) in keys]
                      for k, keys in curves.items()}
    if events:
        data["events"] = [{"t": t, "function": f} for t, f in events]
    write(f"Animations/UI/Battle/{name}.json", json.dumps(data, ensure_ascii=False, indent=1) + "\n")


def clips():
    clip("effects_UI_Hit", 0.5, {":color.a": [(0, 0.85, "out"), (0.5, 0, None)]},
         comment="A hit flashes the red edge of the screen and lets it fade.")
    clip("LowHpAttacked", 1.0, {":color.a": [(0, 0.15, "inOut"), (0.5, 0.6, "inOut"), (1.0, 0.15, None)]}, loop=True,
         comment="Low health: the red edge beats like a heart.")
    clip("HeadShot", 1.0, {":scale": [(0, [0.4, 0.4, 0.4], "overshoot"), (0.25, [1, 1, 1], None)],
                           "Coin:rotation.y": [(0, 0, "out"), (0.5, 360, None)]},
         comment="The head-shot coin tip pops in and its coin spins once.")
    clip("ChangeBattleArea", 1.4, {"Image:active": [(0, 1, "step"), (1.4, 0, None)],
                                   ":alpha": [(0, 0, "inOut"), (0.5, 1, None), (0.9, 1, "inOut"), (1.4, 0, None)]},
         comment="Moving to the next zone: the screen dips to black and back.")
    clip("GrenadeWhiteScreen", 0.9, {"Image:active": [(0, 1, "step"), (0.9, 0, None)],
                                     ":alpha": [(0, 1, "out"), (0.9, 0, None)]},
         comment="A flash grenade whites the screen out, then it clears.")
    clip("GroupSurvival", 0.4, {":scale": [(0, [0.5, 0.5, 0.5], "overshoot"), (0.4, [1, 1, 1], None)],
                                "Reward:active": [(0, 0, "step"), (0.4, 0, None)]},
         comment="A freed survivor: the tip pops in without a reward row.")
    clip("GroupSurvival_Reward", 0.6, {":scale": [(0, [0.5, 0.5, 0.5], "overshoot"), (0.4, [1, 1, 1], None)],
                                       "Reward:active": [(0, 1, "step"), (0.6, 1, None)],
                                       "Reward:scale.y": [(0, 0, "out"), (0.6, 1, None)]},
         comment="A freed survivor with a buff: the tip pops in and the reward row unfolds.")
    clip("WeaponSlotIn", 0.3, {":position.y": [(0, -260, "out"), (0.3, 0, None)], ":active": [(0, 1, "step"), (0.3, 1, None)]},
         comment="A slot group rises into place.")
    clip("WeaponSlotOut", 0.3, {":position.y": [(0, 0, "in"), (0.3, -260, None)], ":active": [(0, 1, "step"), (0.3, 0, None)]},
         comment="A slot group sinks out of the screen and hides.")
    clip("WeaponSlotStayIn", 0.01, {":position.y": [(0, 0, None), (0.01, 0, None)], ":active": [(0, 1, "step"), (0.01, 1, None)]},
         comment="A slot group shown at once.")
    clip("WeaponSlotStayOut", 0.01, {":position.y": [(0, -260, None), (0.01, -260, None)],
                                     ":active": [(0, 0, "step"), (0.01, 0, None)]},
         comment="A slot group hidden at once.")
    clip("EnemyHPIn", 0.2, {":alpha": [(0, 0, "out"), (0.2, 1, None)], ":scale.x": [(0, 0.6, "overshoot"), (0.2, 1, None)]},
         comment="The aimed enemy's bar opens.")
    clip("EnemyHPOut", 0.25, {":alpha": [(0, 1, "in"), (0.25, 0, None)]}, comment="The bar fades out.")
    clip("BossWarning", 0.5, {":scale": [(0, [1, 1, 1], "inOut"), (0.25, [1.08, 1.08, 1], "inOut"), (0.5, [1, 1, 1], None)]},
         loop=True, comment="The boss banner throbs while it shows.")
    clip("CrossHairKill", 0.35, {"Kill:active": [(0, 1, "step"), (0.35, 0, None)],
                                 "Kill:scale": [(0, [0.6, 0.6, 1], "out"), (0.35, [1.5, 1.5, 1], None)],
                                 "Kill:color.a": [(0, 1, None), (0.35, 0, None)]},
         comment="A kill: a red ring bursts out of the crosshair.")
    rescue_level_up_clip()
    clip("BuffGlow", 1.2, {":color.a": [(0, 0.2, "inOut"), (0.6, 0.55, "inOut"), (1.2, 0.2, None)]}, loop=True,
         comment="A running buff glows at the edge of the screen.")


def rescue_level_up_clip():
    clip("RescueLevelUp", 0.4, {":scale": [(0, [0.5, 0.5, 1], "overshoot"), (0.3, [1, 1, 1], None)],
                                "New:scale": [(0, [1, 1, 1], None), (0.3, [1, 1, 1], "overshoot"),
                                                     (0.4, [1.25, 1.25, 1], None)]},
         events=[(0.3, "AnimEventChangeValueStart")],
         comment="A new total rescue level: the tip pops in, the new level swells and the bonuses start counting up.")


def rescue_level_up_tip():
    """The tip of a new total rescue level: old level, arrow, new level, and the three training bonuses."""
    def bonus(name, key, x):
        return node(name, [rect((0.5, 0), (0.5, 0), (x, 30), (220, 130), (0.5, 0)), image(B + "Tip", Type=1)], [
            {"name": "Label", "inherits": "UI/Label", "components": [
                rect((0, 1), (1, 1), (0, -6), (-16, 44), (0.5, 1)),
                {"type": "Text", "Text": key, "FontSize": 30, "Color": "#c9d2de"}, {"type": "TextLanguage"}]},
            label("Value", "", 54, rect((0, 0), (1, 0), (0, 8), (-16, 66), (0.5, 0)), color="#ffd24a")])
    return node("RescueLevelUp", [
        rect((0.5, 0.5), (0.5, 0.5), (0, 380), (740, 470)), anim(["RescueLevelUp"], True),
        {"type": "RescueLevelUpTip", "TextRescueLastLevel": "Levels/Old", "TextRescueLevel": "Levels/New",
         "TextRescueHp": "Hp/Value", "TextRescueAttack": "Attack/Value", "TextRescueHeadShotFactor": "HeadShot/Value"}], [
        node("Back", [stretch(), image("Sprites/UI/Panel", Type=1)]),
        node("Survivor", [rect((0, 1), (0, 1), (40, -30), (100, 100), (0, 1)), image(B + "Survivor")]),
        node("Up", [rect((0, 1), (0, 1), (100, -90), (60, 60), (0, 1)), image(B + "LevelUp")]),
        {"name": "Title", "inherits": "UI/Label", "components": [
            rect((0, 1), (1, 1), (50, -36), (-220, 70), (0.5, 1)),
            {"type": "Text", "Text": "营救等级提升", "FontSize": 52, "OutlineColor": OUTLINE, "OutlineWidth": 4},
            {"type": "TextLanguage"}]},
        node("Levels", [rect((0.5, 1), (0.5, 1), (0, -120), (460, 120), (0.5, 1))], [
            label("Old", "", 76, rect((0, 0.5), (0, 0.5), (80, 0), (160, 110)), color="#8a96a8"),
            node("Arrow", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (90, 90)), image("Sprites/UI/Arrow")],
                 rotation=[0, 0, -90]),
            label("New", "", 96, rect((1, 0.5), (1, 0.5), (-80, 0), (160, 120)), color="#ffd24a")]),
        bonus("Hp", "生命值", -240), bonus("Attack", "攻击力", 0), bonus("HeadShot", "爆头伤害倍率", 240)],
        active=False)


# ---- Screen helpers

def rect(amin=(0.5, 0.5), amax=None, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    amax = amax or amin
    return {"type": "RectTransform", "AnchorMin": list(amin), "AnchorMax": list(amax), "Pivot": list(pivot),
            "AnchoredPosition": list(pos), "SizeDelta": list(size)}


def stretch(margin=(0, 0)):
    return {"type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [-margin[0], -margin[1]]}


def image(sprite=None, color=None, raycast=False, **extra):
    c = {"type": "Image", "RaycastTarget": raycast}
    if sprite:
        c["Sprite"] = sprite
    if color:
        c["Color"] = color
    c.update(extra)
    return c


def node(name, components, children=None, active=True, **extra):
    n = {"name": name, "components": components}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    n.update(extra)
    return n


def label(name, text, size, r, outline=OUTLINE, color=None, align=1):
    t = {"type": "Text", "Text": text, "FontSize": size, "OutlineColor": outline, "OutlineWidth": size * 0.08,
         "Horizontal": align}
    if color:
        t["Color"] = color
    return {"name": name, "inherits": "UI/Label", "components": [r, t]}


def anim(clips_, auto=False):
    return {"type": "ClipAnimation", "Clips": [f"Animations/UI/Battle/{c}" for c in clips_], "PlayAutomatically": auto}


def hud_call(method, arg=None):
    call = {"Target": ".", "Component": "BattleHUDPanel", "Method": method}
    if arg is not None:
        call["Int"] = arg
    return {"type": "Button", "OnClick": [call]}


def round_button(name, sprite, pos, size, method, arg=None, anchor=(1, 0), icon_name="Icon"):
    call = hud_call(method, arg)
    return node(name, [rect(anchor, anchor, pos, (size, size)), image("Sprites/UI/ButtonRound", raycast=True), call],
                [node(icon_name, [rect(size=(size * 0.62, size * 0.62)), image(sprite)])])


B = "Sprites/UI/Battle/"
# Canvas units: the radius of the scope overlay's opening round the middle of the screen.
SCOPE_OPENING = 400


def slot(i, x, super_fire=False, temp=False, width=196):
    name = "TempSlot" if temp else ("SuperFireSlot" if super_fire else f"Slot{i}")
    comps = [rect((0, 0), (0, 0), (x, 0), (width, 146), (0, 0)), image(B + "SlotFrame", raycast=True, Type=1),
             {"type": "AmmoBar", "SlotId": i, "IsSuperFire": super_fire, "IsTempWeapon": temp,
              "Button": {"Target": ".", "NormalColor": "#ffffff", "HighlightColor": "#ffffff", "PressColor": "#c8c8c8"},
              "GroupLock": "Lock", "BackgroundRect": "Selected", "Icon": "Icon", "TextAmmo": "Ammo",
              **({} if super_fire or temp else {"EmptyMark": "Empty"}),
              **({"ImgVideo": "Video"} if super_fire else {})}]
    kids = [node("Selected", [stretch(), image(B + "SlotSelected", Type=1)], active=False),
            node("Icon", [rect((0.5, 1), (0.5, 1), (0, -14), (width - 30, 80), (0.5, 1)),
                          image("UIAssets/WeaponIcons/1001", PreserveAspect=True)]),
            label("Ammo", "0/0", 34, rect((0.5, 0), (0.5, 0), (0, 8), (width - 20, 46), (0.5, 0))),
            node("Lock", [stretch(), image(B + "SlotFrame", color="#000000b0", Type=1)],
                 [node("Icon", [rect(size=(64, 64)), image(B + "Lock")])], active=False)]
    if not (super_fire or temp):
        # The outline alone, on the slot's own frame: a second frame over it to dim the tile cost a draw and
        # sank the outline into the dark.
        kids.append(node("Empty", [stretch()],
                         [node("Outline", [rect(size=(width - 44, (width - 44) / 2)), image(B + "SlotEmpty")])],
                         active=False))
    if super_fire:
        kids.append(node("Video", [rect((1, 1), (1, 1), (8, 8), (70, 70), (1, 1)), image("Sprites/UI/ButtonRound",
                                                                                           color="#34ad35")],
                         [node("Icon", [rect(size=(46, 46)), image("Sprites/UI/Video")])]))
        kids.append(node("Bolt", [rect((0, 1), (0, 1), (-6, 8), (54, 54), (0, 1)), image(B + "Bolt")]))
    if temp:
        kids.append(node("Back", [rect((1, 1), (1, 1), (8, 8), (64, 64), (1, 1)), image(B + "CrossMark")]))
    return node(name, comps, kids)


def hud():
    hp = node("Health", [rect((0.5, 1), (0.5, 1), (-30, -70), (440, 60), (0.5, 1))], [
        node("Back", [stretch(), image(B + "BarBack", Type=1)]),
        node("Fill", [stretch((12, 12)), image(B + "BarFillGreen", Type=2, Fill=0)]),
        node("Heart", [rect((0, 0.5), (0, 0.5), (8, 0), (84, 84)), image(B + "Heart")]),
        label("Value", "100/100", 38, rect((0, 0), (1, 1), (24, 0), (-100, -4)))])
    remain = node("EnemyRemain", [rect((0.5, 1), (0.5, 1), (0, -206), (460, 84), (0.5, 1)),
                                  {"type": "GroupEnemyRemainHandler", "ImgRemain": "Bar/Fill", "TextRemain": "Text"}], [
        node("Bar", [rect((0.5, 0), (0.5, 0), (0, 0), (420, 30), (0.5, 0))], [
            node("Back", [stretch(), image(B + "BarBack", Type=1)]),
            node("Fill", [stretch((8, 8)), image(B + "BarFillAmber", Type=2, Fill=0)])]),
        label("Text", "", 34, rect((0.5, 1), (0.5, 1), (0, 0), (460, 48), (0.5, 1)))])
    level = node("Level", [rect((0.5, 1), (0.5, 1), (0, -136), (420, 70), (0.5, 1)),
                           {"type": "LevelGroupHandler", "TextCurrentLevel": "Text"}],
                 [label("Text", "1 - <size=60>1</size>", 44, stretch())])
    coin = node("BattleCoin", [rect((1, 1), (1, 1), (-28, -72), (210, 76), (1, 1)),
                               image("Sprites/UI/PriceTag", Type=1)], [
        node("Icon", [rect((0, 0.5), (0, 0.5), (4, 0), (76, 76), (0, 0.5)), image("Sprites/UI/Coin")]),
        label("Text", "0", 40, rect((0, 0.5), (1, 0.5), (38, 0), (-90, 60)), align=1)])
    pause = round_button("Pause", B + "Pause", (56, -56), 128, "OnClickPauseBattle", anchor=(0, 1))
    pause["components"][0]["Pivot"] = [0, 1]
    pause["components"][0]["AnchoredPosition"] = [40, -50]

    enemy_hp = node("EnemyHP", [rect((0.5, 1), (0.5, 1), (0, -300), (520, 56), (0.5, 1)),
                                {"type": "CanvasGroup", "Alpha": 0, "BlocksRaycasts": False},
                                anim(["EnemyHPIn", "EnemyHPOut"]),
                                {"type": "EnemyHpHandler", "EnemyHPAnim": ".", "ImgEnemyHPValue": "Fill"}], [
        node("Back", [stretch(), image(B + "BarBack", Type=1)]),
        node("Fill", [stretch((10, 10)), image(B + "BarFillRed", Type=2, Fill=0)]),
        node("Skull", [rect((0, 0.5), (0, 0.5), (-26, 0), (76, 76)), image(B + "Skull")])])

    boss = node("BossWarning", [rect((0.5, 0.5), (0.5, 0.5), (0, 420), (760, 170)), anim(["BossWarning"], True)], [
        node("Banner", [stretch(), image(B + "Banner", Type=1)]),
        node("SkullL", [rect((0, 0.5), (0, 0.5), (90, 0), (110, 110)), image(B + "Skull")]),
        node("SkullR", [rect((1, 0.5), (1, 0.5), (-90, 0), (110, 110)), image(B + "Skull")]),
        label("Text", "BOSS", 96, rect(size=(420, 130)), outline="#3a0606")], active=False)

    # The head-shot tip stands over the scope overlay's black, just above its opening, not in the sight picture.
    head = node("HeadShot", [rect((0.5, 0.5), (0.5, 0.5), (0, SCOPE_OPENING + 80), (300, 110)), anim(["HeadShot"])], [
        node("Back", [stretch(), image(B + "Tip", Type=1)]),
        node("Skull", [rect((0, 0.5), (0, 0.5), (52, 0), (76, 76)), image(B + "Skull")]),
        node("Coin", [rect((0, 0.5), (0, 0.5), (130, 0), (70, 70)), image("Sprites/UI/Coin")]),
        label("Text", "+5", 54, rect((1, 0.5), (1, 0.5), (-62, 0), (110, 80)), color="#ffd24a")], active=False)

    # The rescue tips sit high, under the bars at the top: the camera looks at the cage in the middle of the screen.
    rescue_ok = node("RescueSucceed", [rect((0.5, 0.5), (0.5, 0.5), (0, 460), (700, 300)), anim(["GroupSurvival", "GroupSurvival_Reward"])], [
        node("Back", [stretch(), image("Sprites/UI/Panel", Type=1)]),
        node("Survivor", [rect((0.5, 1), (0.5, 1), (-40, -30), (110, 110), (0.5, 1)), image(B + "Survivor")]),
        node("Check", [rect((0.5, 1), (0.5, 1), (50, -50), (90, 90), (0.5, 1)), image(B + "CheckMark")]),
        node("Reward", [rect((0.5, 0), (0.5, 0), (0, 24), (640, 130), (0.5, 0))], [
            node("Icon", [rect((0, 0.5), (0, 0.5), (20, 0), (110, 110), (0, 0.5)), image(B + "Bolt")]),
            label("Name", "", 42, rect((0, 1), (1, 1), (70, -6), (-160, 56), (0.5, 1)), color="#ffd24a", align=0),
            label("Desc", "", 30, rect((0, 0), (1, 0), (70, 6), (-160, 60), (0.5, 0)), align=0)], active=False)],
        active=False)
    rescue_fail = node("RescueFailed", [rect((0.5, 0.5), (0.5, 0.5), (0, 510), (300, 200))], [
        node("Back", [stretch(), image("Sprites/UI/Panel", Type=1)]),
        node("Survivor", [rect(size=(120, 120)), image(B + "Survivor", color="#8a93a3")]),
        node("Cross", [rect((0.5, 0.5), (0.5, 0.5), (50, -40), (80, 80)), image(B + "CrossMark")])], active=False)
    rescue_up = rescue_level_up_tip()

    # The slot groups fill the screen, so that their clips move them from where they rest: a clip sets the local
    # position, which for a group as large as its parent is the anchored position. The slots sit at its bottom.
    slots = node("NormalSlots", [stretch(), anim(
        ["WeaponSlotIn", "WeaponSlotOut", "WeaponSlotStayIn", "WeaponSlotStayOut"])], [
        slot(0, 16, width=168), slot(1, 194, width=168), slot(2, 372, width=168),
        slot(3, 550, super_fire=True, width=168)])
    for s in slots["children"]:
        s["components"][0]["AnchoredPosition"][1] = 30
    # The temporary slot's group starts shown, so that its ammo bar is set up and hears the pickup; the battle's
    # start hides it at once.
    temp = node("TempSlots", [stretch(), anim(
        ["WeaponSlotIn", "WeaponSlotOut", "WeaponSlotStayIn", "WeaponSlotStayOut"])],
        [slot(4, 16, temp=True, width=346)])
    temp["children"][0]["components"][0]["AnchoredPosition"][1] = 30

    reload_btn = node("Reload", [rect((1, 0), (1, 0), (-16, 26), (184, 184), (1, 0)),
                                 image("Sprites/UI/ButtonRound", raycast=True), hud_call("OnClickBtnReloadWeapon")], [
        node("Mask", [stretch((10, 10)), image(B + "Disc", color="#ffc53a90", Type=2, Fill=2, FillOrigin=2, FillAmount=0)]),
        node("Icon", [rect(size=(118, 118)), image(B + "Reload")])])
    grenade = node("Grenade", [rect((1, 0), (1, 0), (-28, 250), (160, 160), (1, 0)),
                               image("Sprites/UI/ButtonRound", raycast=True),
                               {"type": "GrenadeBar", "Button": {"Target": ".", "PressColor": "#c8c8c8"},
                                "BackgroundRect": "Bg", "Icon": "Icon", "TextAmount": "Count", "ImgCancel": "Cancel"}], [
        node("Bg", [stretch((-24, -24)), image(B + "Disc", color="#ff4b4b00")]),
        node("Icon", [rect(size=(100, 100)), image(B + "GrenadeIcon")]),
        node("Cancel", [rect(size=(96, 96)), image(B + "CrossMark")], active=False),
        label("Count", "0/0", 32, rect((0.5, 0), (0.5, 0), (0, -30), (160, 44), (0.5, 0)))])
    zoom = round_button("Zoom", B + "ScopeOn", (-46, 452), 124, "OnClickZoom")
    zoom["components"][0]["Pivot"] = [1, 0]
    auto = round_button("AutoFire", B + "AutoOff", (-46, 600), 124, "OnClickBtnAUTOFire")
    auto["components"][0]["Pivot"] = [1, 0]
    look = round_button("LookAround", B + "Eye", (-46, 748), 124, "OnClickSignLookAround")
    look["components"][0]["Pivot"] = [1, 0]

    look_group = node("LookAroundGroup", [stretch()], [
        node("Pad", [stretch(), image(color="#00000000", raycast=True),
                     {"type": "CanvasGroup", "Alpha": 0.3},
                     {"type": "TouchJoyLookAround", "Group": ".", "TouchJoystick": "Base", "thumb": "Base/Knob"}], [
            node("Base", [rect((0.5, 0), (0.5, 0), (0, 520), (300, 300)), image(B + "StickBase")], [
                node("Knob", [rect(size=(130, 130)), image(B + "StickKnob")])]),
            node("Hint", [rect((0.5, 0), (0.5, 0), (0, 740), (110, 110)), image(B + "EyeLook")])])], active=False)

    arrows = [node(f"Arrow{i}", [rect(size=(90, 90)), image(B + "Arrow")], active=False) for i in range(5)]
    offscreen = node("OffscreenTips", [stretch((160, 560)),
                                       {"type": "EnemyPosTipsManager", "Placement": ".",
                                        "Tips": [f"Arrow{i}" for i in range(5)]}], arrows)
    warnings = node("EnemyWarnings", [stretch(), {"type": "EnemyInViewWarning", "Placement": ".",
                                                  "TipsPrefab": "UI/Battle/EnemyTip",
                                                  "SniperTipsPrefab": "UI/Battle/EnemySniperTip"}])
    # The spacing leaves room for each buff's name under its icon.
    buffs = node("BuffTimers", [rect((0, 0.5), (0, 0.5), (44, 180), (120, 600), (0, 1)),
                                {"type": "VerticalLayout", "Spacing": 40, "AlignX": 0, "AlignY": 0}])
    effects = [node("BuffEffect0", [stretch(), image(B + "Vignette", color="#ff7a2a"), anim(["BuffGlow"], True)],
                    active=False),
               node("BuffEffect1", [stretch(), image(B + "Vignette", color="#ffd24a"), anim(["BuffGlow"], True)],
                    active=False)]
    tips = node("TipMessages", [rect((0.5, 0.5), (0.5, 0.5), (0, -200), (800, 120)),
                                {"type": "TipMessageController", "ItemPrefab": "UI/Battle/TipMessageItem"}])
    super_badges = [node("SuperFireFree", [rect((0, 0), (0, 0), (690, 170), (70, 70)), image(B + "Bolt")],
                         active=False)]

    panel = {
        "type": "BattleHUDPanel",
        "GroupHurtEffect": "HurtEffect", "HeadShotAnim": "HeadShot", "GroupHeadShot": "HeadShot",
        "ImgScope": "Scope", "BuffTimerParent": "BuffTimers", "BuffTimerItemPrefab": "UI/Battle/BuffTimerItem",
        "NormalSlotAnim": "NormalSlots",
        "WeaponAmmoBars": ["NormalSlots/Slot0", "NormalSlots/Slot1", "NormalSlots/Slot2",
                           "NormalSlots/SuperFireSlot", "TempSlots/TempSlot"],
        "GrenadeBar": "Grenade", "TempWeaponSlotAnim": "TempSlots",
        "ImgReloadWeaponBg": "Reload", "ImgReloadWeaponMask": "Reload/Mask",
        "ChangeBattleAreaGroup": "ChangeArea", "ChangeBattleAreaAnim": "ChangeArea",
        "ImgChangeBattleArea": "ChangeArea/Image",
        "GrenadeWhiteScreenGroup": "WhiteScreen", "GrenadeWhiteScreenAnim": "WhiteScreen",
        "ImgGrenadeWhiteScreen": "WhiteScreen/Image",
        "ImgPlayerHpFront": "Top/Health/Fill", "TextPlayerHpValue": "Top/Health/Value",
        "TextHeadKillCoin": "HeadShot/Text", "BossWarning": "BossWarning",
        "RescueSucceedTip": "RescueSucceed", "RescueSucceedTipAnim": "RescueSucceed",
        "RescueBuffReward": "RescueSucceed/Reward", "ImgRescueBuffIcon": "RescueSucceed/Reward/Icon",
        "TextRescueBuffName": "RescueSucceed/Reward/Name", "TextRescueBuffDesc": "RescueSucceed/Reward/Desc",
        "RescueFailedTip": "RescueFailed", "RescueLevelUpTip": "RescueLevelUp",
        "LowHpAttackedAnim": "LowHp", "ImgLowHpWarnMask": "LowHp",
        "ImgBtnZoom": "Zoom/Icon", "BtnZoom": "Zoom",
        "SpriteZooms": [B + "ScopeOn", B + "ScopeOff"],
        "GroupLookAround": "LookAroundGroup", "LookAroundStick": "LookAroundGroup/Pad",
        "ImgLookAround": "LookAround/Icon", "SpriteLook": [B + "Eye", B + "EyeLook"],
        "BtnAUTOFire": "AutoFire/Icon",
        "SpriteAUTOFire": [B + "AutoOn", B + "AutoOff"] * 3,
        "BuffUIEffects": ["BuffEffect0", "BuffEffect1"],
        "SuperFireVideo": "NormalSlots/SuperFireSlot/Video", "SuperFireFree": "SuperFireFree",
    }
    children = [
        node("AimPad", [stretch(), image(color="#00000000", raycast=True), {"type": "TouchAim"}]),
        # The scope overlay blacks out all but a round opening a little wider than the sniper's eyepiece held to the
        # eye in the middle of the screen, at every screen shape (a picture stretched over the screen made it a
        # tall oval, through which the gun and the street showed round the eyepiece).
        node("Scope", [stretch(), image(color="#000000", Material={
            "Shader": "Spotlight", "Floats": {"_Silder": SCOPE_OPENING}, "Vectors": {"_Center": [0, 0, 0, 0]}})],
             active=False),
        node("HurtEffect", [stretch(), image(B + "Vignette", color="#e0141400"), anim(["effects_UI_Hit"])],
             active=False),
        node("LowHp", [stretch(), image(B + "Vignette", color="#b3009900"), anim(["LowHpAttacked"])]),
        *effects,
        node("ChangeArea", [stretch(), {"type": "CanvasGroup", "Alpha": 0, "BlocksRaycasts": False},
                            anim(["ChangeBattleArea"])],
             [node("Image", [stretch(), image(color="#05070a")], active=False)]),
        node("WhiteScreen", [stretch(), {"type": "CanvasGroup", "Alpha": 0, "BlocksRaycasts": False},
                             anim(["GrenadeWhiteScreen"])],
             [node("Image", [stretch(), image(color="#fffdf2")], active=False)]),
        warnings, offscreen,
        node("Top", [stretch()], [hp, level, remain, coin, pause]),
        enemy_hp, boss, head, rescue_ok, rescue_fail, rescue_up, buffs, tips,
        slots, temp, *super_badges, reload_btn, grenade, zoom, auto, look, look_group,
    ]
    screen = {
        "comment": "The battle HUD, on the main menu's canvas: health, level and enemies left at the top, the aimed "
                   "enemy's bar below them, the weapon slots along the bottom, reload, grenade, zoom, auto-fire and "
                   "look-around on the right, within reach of the thumb. The whole screen behind them is the aim pad.",
        "name": "BattleHUD",
        "components": [stretch(), {"type": "Canvas", "SortingOrder": 5, "MatchWidthOrHeight": 0.5}, panel],
        "children": children,
    }
    resolve(screen)
    write("UI/Battle/BattleHUD.json", json.dumps(screen, ensure_ascii=False, indent=1) + "\n")


# Object references of the widgets, written relative to their own object; templates want them from the root.
REFS = {"AmmoBar": ["GroupLock", "BackgroundRect", "Icon", "TextAmmo", "ImgVideo", "EmptyMark"],
        "GrenadeBar": ["BackgroundRect", "Icon", "TextAmount", "ImgCancel"],
        "GroupEnemyRemainHandler": ["ImgRemain", "TextRemain"], "LevelGroupHandler": ["TextCurrentLevel"],
        "EnemyHpHandler": ["EnemyHPAnim", "ImgEnemyHPValue"],
        "TouchJoyLookAround": ["Group", "TouchJoystick", "thumb"], "TouchJoystickParent": ["Group", "TouchJoystick", "thumb"],
        "EnemyPosTipsManager": ["Placement", "Tips"], "EnemyInViewWarning": ["Placement"],
        "EnemyInViewPosItem": ["ImgNormalTips", "ImgBossTips"],
        "EnemyInViewPosTips": ["ImgTips", "ImgTipIcon", "ImgTimerProgress", "TextTipTime"],
        "BuffTimerItem": ["ImgIcon", "ImgTimer", "GroupDesc", "TextNameOut", "TextName", "TextDesc"],
        "TipMessageItem": ["TextContent"],
        "RescueLevelUpTip": ["TextRescueLastLevel", "TextRescueLevel", "TextRescueHp", "TextRescueAttack",
                             "TextRescueHeadShotFactor"],
        "CrossHairHandler": ["ChangePositionTransforms", "ChangeScaleTransforms", "ImgsOnAim", "ImgLoadBullet",
                             "AnimationKill"]}


def resolve(n, path=""):
    def at(ref):
        if ref == ".":
            return path or "."
        return f"{path}/{ref}" if path else ref
    for c in n.get("components", []):
        for key in REFS.get(c.get("type"), []):
            if key in c:
                c[key] = [at(r) for r in c[key]] if isinstance(c[key], list) else at(c[key])
        if "Button" in c and isinstance(c["Button"], dict) and "Target" in c["Button"]:
            c["Button"]["Target"] = at(c["Button"]["Target"])
    for ch in n.get("children", []):
        if "inherits" in ch and not ch.get("components"):
            continue
        resolve(ch, f"{path}/{ch['name']}" if path else ch["name"])


def markers():
    tip = {"comment": "The warning over an enemy that aims at the player: an exclamation mark, a skull for a boss.",
           "name": "EnemyTip",
           "components": [rect(size=(120, 120)), {"type": "Canvas", "SortingOrder": 6},
                          {"type": "EnemyInViewPosItem", "ImgNormalTips": "Normal", "ImgBossTips": "Boss"}],
           "children": [node("Normal", [rect(size=(100, 100)), image(B + "Exclamation")]),
                        node("Boss", [rect(size=(110, 110)), image(B + "Skull", color="#ff6a5a")], active=False)]}
    resolve(tip)
    write("UI/Battle/EnemyTip.json", json.dumps(tip, ensure_ascii=False, indent=1) + "\n")
    sniper = {"comment": "The warning over an enemy about to fire a heavy shot: a ring that closes as the shot comes.",
              "name": "EnemySniperTip",
              "components": [rect(size=(140, 140)), {"type": "Canvas", "SortingOrder": 6},
                             {"type": "EnemyInViewPosTips", "ImgTips": "Back", "ImgTipIcon": "Icon",
                              "ImgTimerProgress": "Ring"}],
              "children": [node("Back", [stretch(), image(B + "RingBack")]),
                           node("Ring", [stretch(), image(B + "Ring", Type=2, Fill=2, FillOrigin=2)]),
                           node("Icon", [rect(size=(70, 70)), image(B + "Target")])]}
    resolve(sniper)
    write("UI/Battle/EnemySniperTip.json", json.dumps(sniper, ensure_ascii=False, indent=1) + "\n")
    row = {"comment": "One running buff: its icon with the time left around it; holding it shows the description.",
           "name": "BuffTimerItem",
           "components": [rect(size=(110, 110)), image("Sprites/UI/ButtonRound", raycast=True),
                          {"type": "BuffTimerItem", "ImgIcon": "Icon", "ImgTimer": "Timer", "GroupDesc": "Desc",
                           "TextNameOut": "NameOut", "TextName": "Desc/Name", "TextDesc": "Desc/Text"}],
           "children": [node("Timer", [stretch((-6, -6)), image(B + "CrossRing", Type=2, Fill=2, FillOrigin=2)]),
                        node("Icon", [rect(size=(70, 70)), image(B + "Bolt")]),
                        label("NameOut", "", 24, rect((0.5, 0), (0.5, 0), (0, -28), (150, 34), (0.5, 0))),
                        node("Desc", [rect((1, 0.5), (1, 0.5), (14, 0), (460, 150), (0, 0.5)),
                                      image("Sprites/UI/Panel", Type=1)],
                             [label("Name", "", 36, rect((0, 1), (1, 1), (0, -18), (-40, 48), (0.5, 1)),
                                    color="#ffd24a"),
                              label("Text", "", 28, rect((0, 0), (1, 0), (0, 16), (-40, 70), (0.5, 0)))],
                             active=False)]}
    resolve(row)
    write("UI/Battle/BuffTimerItem.json", json.dumps(row, ensure_ascii=False, indent=1) + "\n")
    item = {"comment": "A short notice in the middle of the screen, returned to the pool after a second.",
            "name": "TipMessageItem",
            "components": [rect(size=(800, 110)), image(B + "Tip", Type=1),
                           {"type": "TipMessageItem", "TextContent": "Text"}],
            "children": [label("Text", "", 40, stretch((40, 10)))]}
    resolve(item)
    write("UI/Battle/TipMessageItem.json", json.dumps(item, ensure_ascii=False, indent=1) + "\n")


def crosshairs():
    ticks = []
    for name, (x, y, rot) in {"Up": (0, 40, 0), "Down": (0, -40, 180), "Left": (-40, 0, 90),
                              "Right": (40, 0, -90)}.items():
        ticks.append(node(name, [rect(pos=(x, y), size=(14, 40)), image(B + "CrossTick")], rotation=[0, 0, rot]))
    hair = {"comment": "The default crosshair: four ticks that spread with each shot, a dot, a reload ring and a kill "
                       "burst. The ticks and the dot turn red over an enemy.",
            "name": "1001",
            "components": [rect(size=(200, 200)), anim(["CrossHairKill"]),
                           {"type": "CrossHairHandler",
                            "ChangePositionTransforms": ["Up", "Down", "Left", "Right"],
                            "ChangeScaleTransforms": ["Dot"],
                            "ImgsOnAim": ["Up", "Down", "Left", "Right", "Dot"],
                            "ImgLoadBullet": "Reload", "AnimationKill": ".",
                            "EnlargeSpeed": 9, "ShrinkSpeed": 2.5, "MaxScale": 1.9}],
            "children": [node("Reload", [rect(size=(128, 128)), image(B + "CrossRing", Type=2, Fill=2, FillOrigin=2)]),
                         *ticks,
                         node("Dot", [rect(size=(18, 18)), image(B + "CrossDot")]),
                         node("Kill", [rect(size=(110, 110)), image(B + "Ring")], active=False)]}
    resolve(hair)
    write("UIPrefab/CrossHair/1001.json", json.dumps(hair, ensure_ascii=False, indent=1) + "\n")
    root = {"comment": "The crosshair canvas of a battle. The battle world moves and fades CrossHairGroup at the aim "
                       "point and puts the weapon's crosshair under CrossHair.",
            "name": "CrossHair",
            "components": [stretch(), {"type": "Canvas", "SortingOrder": 4, "MatchWidthOrHeight": 0.5},
                           {"type": "UIScaler"}],
            "children": [node("CrossHairGroup", [rect(size=(200, 200)),
                                                 {"type": "CanvasGroup", "Alpha": 1, "BlocksRaycasts": False}],
                              [node("CrossHair", [rect(size=(200, 200))],
                                    [{"name": "1001", "inherits": "UIPrefab/CrossHair/1001"}])])]}
    write("ScenePrefabs/CrossHair.json", json.dumps(root, ensure_ascii=False, indent=1) + "\n")


if __name__ == "__main__":
    sprites()
    clips()
    hud()
    markers()
    crosshairs()
