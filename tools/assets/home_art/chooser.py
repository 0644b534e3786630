"""The slide-out strips of the language and mystery choosers: the shared
base, its mask, the two tabs, the check mark and the four mystery medallions.

The base is 200 x 350. Its left 65 units are the handle column that stays in
view while the strip is closed (the strip then lies 150 units to the right,
and the mask's window ends 115 units right of the origin); the tab sits at
the top of that column and the mystery caption runs up it. The choices are
centred 145 units from the left edge, 46 units from the top and 82 apart,
with the check mark 45 units left of their centres.
"""
from . import emblems, style
from .picture import Picture
from .shapes import fmt, star

BASE_W, BASE_H = 200, 350
CHOICE_X = 145
TAB_W, TAB_H = 48, 80


def base(w, h):
    p = "bl_"
    defs = (
        style.linear(p + "blue", [(0, style.BLUE), (1, style.NAVY)], 0, 0, 1, 0)
        + style.linear(p + "col", [(0, "#fbf1d8"), (1, style.PARCHMENT_DARK)], 0, 0, 1, 0)
        + style.linear(p + "slot", [(0, "#ffffff", 0.22), (1, "#ffffff", 0.05)])
        + style.gold_gradient(p + "gold")
    )
    slots = "".join(
        f'<rect x="{CHOICE_X - 46}" y="{46 + 82 * k - 35}" width="92" height="70" rx="10" '
        f'fill="url(#{p}slot)" stroke="{style.GOLD}" stroke-opacity="0.45" stroke-width="1.5"/>'
        for k in range(4)
    )
    body = (
        f'<path d="M{w + 30},3 H30 Q3,3 3,30 V{h - 30} Q3,{h - 3} 30,{h - 3} H{w + 30} Z" '
        f'fill="url(#{p}blue)" stroke="url(#{p}gold)" stroke-width="5"/>'
        f'<path d="M{w + 30},11 H32 Q11,11 11,32 V{h - 32} Q11,{h - 11} 32,{h - 11} H{w + 30}" '
        f'fill="none" stroke="{style.GOLD}" stroke-opacity="0.5" stroke-width="1.5"/>'
        f'<rect x="15" y="15" width="48" height="{h - 30}" rx="16" fill="url(#{p}col)" '
        f'stroke="{style.PARCHMENT_EDGE}" stroke-width="1.5"/>'
        f"{slots}"
    )
    return defs, body


def mask(w, h):
    return "", f'<rect width="{w}" height="{h}" fill="#000000"/><rect x="10" y="10" width="{w - 20}" height="{h - 20}" fill="#ffffff"/>'


def tab(symbol):
    def draw(w, h):
        p = "tb_"
        defs = (
            style.linear(p + "blue", [(0, "#3d6d9c"), (1, style.DEEP_BLUE)])
            + style.gold_gradient(p + "gold")
            + style.shadow(p + "sh", dy=2, blur=1.5, opacity=0.4)
        )
        body = (
            f'<g filter="url(#{p}sh)"><rect x="3" y="3" width="{w - 6}" height="{h - 8}" rx="20" '
            f'fill="url(#{p}blue)" stroke="url(#{p}gold)" stroke-width="3"/>'
            f"{symbol(w / 2, (h - 5) / 2)}</g>"
        )
        return defs, body

    return draw


def globe_symbol(cx, cy):
    return emblems.globe(cx, cy, 15, "#ffffff", 2.2)


def rosary_symbol(cx, cy):
    return emblems.rosary(cx, cy - 10, 11, 2.6, "#ffffff", style.GOLD_LIGHT, style.GOLD_LIGHT, beads=9)


def check(w, h):
    p = "ck_"
    defs = style.radial(p + "g", [(0, style.GOLD_LIGHT), (0.7, style.GOLD), (1, style.GOLD_DARK)],
                        0.4, 0.35, 0.65) + style.shadow(p + "sh", dy=1.5, blur=1.2, opacity=0.5)
    body = (
        f'<g filter="url(#{p}sh)"><circle cx="{w / 2}" cy="{h / 2 - 1}" r="{w / 2 - 4}" fill="url(#{p}g)" '
        f'stroke="#ffffff" stroke-width="2.5"/>'
        f'{emblems.tick(w / 2, h / 2 - 1, 24, style.NAVY, 5)}</g>'
    )
    return defs, body


def medallion(inner_stops, symbol):
    def draw(w, h):
        p = "md_"
        cx, cy, r = w / 2, h / 2 - 1, w / 2 - 5
        defs = (
            style.radial(p + "in", inner_stops, 0.42, 0.36, 0.7)
            + style.gold_gradient(p + "rim")
            + style.shadow(p + "sh", dy=2, blur=1.6, opacity=0.45)
            + style.radial(p + "hl", [(0, "#ffffff", 0.45), (1, "#ffffff", 0)], 0.35, 0.25, 0.5)
        )
        body = (
            f'<g filter="url(#{p}sh)"><circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#{p}rim)"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 4.5}" fill="url(#{p}in)"/></g>'
            f"{symbol(cx, cy, r - 5)}"
            f'<circle cx="{cx}" cy="{cy}" r="{r - 4.5}" fill="url(#{p}hl)"/>'
        )
        return defs, body

    return draw


def joyful(cx, cy, r):
    return (
        f'<path d="{star(cx, cy, r * 0.78, r * 0.3)}" fill="#ffffff" stroke="{style.GOLD}" '
        f'stroke-width="1.5"/>'
        f'<circle cx="{cx}" cy="{cy}" r="{r * 0.14}" fill="{style.GOLD_LIGHT}"/>'
    )


def sorrowful(cx, cy, r):
    return (
        f'<path d="{emblems.cross(cx, cy - r * 0.08, r * 1.2, r * 0.8)}" fill="#f3e3c0" '
        f'stroke="#5a2a10" stroke-width="1"/>'
        + emblems.crown_of_thorns(cx, cy + r * 0.05, r * 0.62, "#6b8a3a")
    )


def glorious(cx, cy, r):
    return (
        emblems.sunburst(cx, cy, r * 0.5, r * 0.9, 12, "#fff4c0")
        + f'<circle cx="{cx}" cy="{cy}" r="{r * 0.42}" fill="#ffffff" stroke="{style.GOLD}" '
        f'stroke-width="1.5"/>'
        + f'<path d="{emblems.cross(cx, cy, r * 0.55, r * 0.38)}" fill="{style.GOLD}"/>'
    )


def luminous(cx, cy, r):
    rays = "".join(
        f'<path d="M{fmt(cx)},{fmt(cy + r * 0.15)} L{fmt(cx + dx * r)},{fmt(cy + r * 0.15 + dy * r)}" '
        f'stroke="#ffffff" stroke-opacity="0.7" stroke-width="2" stroke-linecap="round"/>'
        for dx, dy in [(-0.8, 0.55), (-0.4, 0.8), (0, 0.9), (0.4, 0.8), (0.8, 0.55)]
    )
    return rays + emblems.dove(cx, cy - r * 0.2, r * 1.75, "#ffffff", "#4a6d8c")


def pictures():
    blue_inner = [(0, "#7fb0d8"), (1, "#1f4f80")]
    return [
        Picture("assets/baseLanguage.png", BASE_W, BASE_H, base),
        Picture("assets/maskBaseLanguage.png", 250, 380, mask),
        Picture("assets/btnLang.png", TAB_W, TAB_H, tab(globe_symbol)),
        Picture("assets/btnMisterio.png", TAB_W, TAB_H, tab(rosary_symbol)),
        Picture("assets/check.png", 44, 44, check),
        Picture("assets/misterio1.png", 76, 76, medallion(blue_inner, joyful)),
        Picture("assets/misterio2.png", 76, 76, medallion([(0, "#a0527a"), (1, "#3e1838")], sorrowful)),
        Picture("assets/misterio3.png", 76, 76, medallion([(0, "#ffd46a"), (1, "#b06a10")], glorious)),
        Picture("assets/misterio4.png", 76, 76, medallion([(0, "#9ad8e8"), (1, "#1d6f8c")], luminous)),
    ]
