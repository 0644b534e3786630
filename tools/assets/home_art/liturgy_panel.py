"""The liturgy panel's base and buttons.

The base is 700 x 520, its centre the panel's origin. Around the origin's
layout: the candle stands in a lit niche in the upper middle, the start and
close buttons and the spinner just under the candle's foot, the prior and
next arrows 280 units left and right at 145 below the origin, and a dark
band from 175 to 240 below the origin carries the white title.
"""
import math

from . import emblems, style
from .picture import Picture
from .shapes import arrow_head, fmt

BASE_W, BASE_H = 700, 520


def base(w, h):
    p = "lb_"
    cx, cy = w / 2, h / 2
    defs = (
        style.linear(p + "blue", [(0, "#2f5a85"), (0.6, style.DEEP_BLUE), (1, style.NAVY)])
        + style.gold_gradient(p + "gold")
        + style.radial(p + "niche", [(0, "#fff3c4"), (0.35, "#e8c878"), (0.8, "#6f8fb0"), (1, "#3a5f86")],
                       0.5, 0.2, 0.75)
        + style.radial(p + "glow", [(0, "#fff4c0", 0.9), (1, "#fff4c0", 0)])
        + style.shadow(p + "sh", dy=5, blur=6, opacity=0.5)
        + style.linear(p + "band", [(0, "#0e1c30"), (1, "#1a3050")])
    )
    niche_w, top, bottom = 240, 14, cy + 40
    niche = (
        f"M{cx - niche_w / 2},{bottom} V{top + niche_w / 2} A{niche_w / 2},{niche_w / 2} 0 0 1 "
        f"{cx + niche_w / 2},{top + niche_w / 2} V{bottom} Z"
    )
    corner_stars = "".join(
        f'<path d="{emblems.star(x, y, 9, 3.6)}" fill="url(#{p}gold)"/>'
        for x, y in [(48, 44), (w - 48, 44)]
    )
    body = (
        f'<g filter="url(#{p}sh)"><rect x="8" y="8" width="{w - 16}" height="{h - 18}" rx="36" '
        f'fill="url(#{p}blue)" stroke="url(#{p}gold)" stroke-width="6"/></g>'
        f'<rect x="20" y="20" width="{w - 40}" height="{h - 42}" rx="26" fill="none" '
        f'stroke="{style.GOLD}" stroke-opacity="0.5" stroke-width="1.5"/>'
        f'<path d="{niche}" fill="url(#{p}niche)" stroke="url(#{p}gold)" stroke-width="4"/>'
        f'<ellipse cx="{cx - 5}" cy="{cy - 205}" rx="110" ry="110" fill="url(#{p}glow)"/>'
        f'<path d="M{cx - niche_w / 2 - 20},{bottom} H{cx + niche_w / 2 + 20}" stroke="{style.GOLD}" '
        f'stroke-width="6" stroke-linecap="round"/>'
        f'<rect x="30" y="{cy + 172}" width="{w - 60}" height="{68}" rx="18" fill="url(#{p}band)" '
        f'stroke="{style.GOLD}" stroke-opacity="0.7" stroke-width="1.5"/>'
        f"{corner_stars}"
    )
    return defs, body


def pill(fill_top, fill_bottom, symbol):
    def draw(w, h):
        p = "pl_"
        defs = (
            style.linear(p + "f", [(0, fill_top), (1, fill_bottom)])
            + style.gold_gradient(p + "gold")
            + style.shadow(p + "sh", dy=2, blur=2, opacity=0.5)
            + style.linear(p + "gloss", [(0, "#ffffff", 0.35), (1, "#ffffff", 0)])
        )
        r = (h - 8) / 2
        body = (
            f'<g filter="url(#{p}sh)"><rect x="3" y="3" width="{w - 6}" height="{h - 8}" rx="{r}" '
            f'fill="url(#{p}f)" stroke="url(#{p}gold)" stroke-width="3"/></g>'
            f'<rect x="{r}" y="6" width="{w - 2 * r}" height="{r * 0.7}" rx="{r * 0.35}" fill="url(#{p}gloss)"/>'
            f"{symbol(w / 2, (h - 5) / 2)}"
        )
        return defs, body

    return draw


def start_symbol(cx, cy):
    return (
        emblems.open_book(cx - 18, cy, 56, "#fffaf0", style.GOLD_DARK, style.GOLD_DARK)
        + f'<path d="M{cx + 22},{cy - 13} L{cx + 44},{cy} L{cx + 22},{cy + 13} Z" fill="#ffffff" '
        f'stroke="{style.GOLD_DARK}" stroke-width="1.5" stroke-linejoin="round"/>'
    )


def close_symbol(cx, cy):
    k = 11
    return (
        f'<path d="M{cx - k},{cy - k} L{cx + k},{cy + k} M{cx + k},{cy - k} L{cx - k},{cy + k}" '
        f'stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>'
    )


def spinner(w, h):
    p = "sp_"
    cx, cy, r = w / 2, h / 2, w / 2 - 9
    defs = style.shadow(p + "sh", dy=1, blur=1.5, opacity=0.6) + style.gold_gradient(p + "gold")
    arcs = []
    for start in (0, 180):
        a0, a1 = math.radians(start + 20), math.radians(start + 150)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        arcs.append(
            f'<path d="M{fmt(x0)},{fmt(y0)} A{r},{r} 0 0 1 {fmt(x1)},{fmt(y1)}" fill="none" '
            f'stroke="url(#{p}gold)" stroke-width="7" stroke-linecap="round"/>'
        )
        # Arrow head at the arc's end, pointing along the turn.
        tx, ty = -math.sin(a1), math.cos(a1)
        nx, ny = math.cos(a1), math.sin(a1)
        arcs.append(
            f'<path d="M{fmt(x1 + nx * 9)},{fmt(y1 + ny * 9)} L{fmt(x1 + tx * 11)},{fmt(y1 + ty * 11)} '
            f'L{fmt(x1 - nx * 9)},{fmt(y1 - ny * 9)} Z" fill="{style.GOLD_LIGHT}" stroke="{style.GOLD_DARK}" '
            f'stroke-width="1"/>'
        )
    body = f'<g filter="url(#{p}sh)">{"".join(arcs)}<circle cx="{cx}" cy="{cy}" r="5" fill="#ffffff"/></g>'
    return defs, body


def arrow_button(direction):
    def draw(w, h):
        p = "ab_"
        cx, cy, r = w / 2, h / 2 - 1, w / 2 - 5
        defs = (
            style.radial(p + "f", [(0, "#4f82b4"), (1, style.NAVY)], 0.45, 0.35, 0.7)
            + style.gold_gradient(p + "gold")
            + style.shadow(p + "sh", dy=2, blur=2, opacity=0.5)
        )
        body = (
            f'<g filter="url(#{p}sh)"><circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#{p}f)" '
            f'stroke="url(#{p}gold)" stroke-width="4"/></g>'
            f'<path d="{arrow_head(cx + direction * 3, cy, 34, direction)}" fill="#ffffff" '
            f'stroke="{style.GOLD_DARK}" stroke-width="1"/>'
        )
        return defs, body

    return draw


def pictures():
    return [
        Picture("assets/liturgia/liturgia_base.png", BASE_W, BASE_H, base),
        Picture("assets/liturgia/btn_liturgia.png", 150, 72, pill(style.GOLD_LIGHT, "#b8902a", start_symbol)),
        Picture("assets/liturgia/loaded_liturgia.png", 110, 62, pill("#c24a4a", "#7a1414", close_symbol)),
        Picture("assets/liturgia/process_liturgia.png", 64, 64, spinner),
        Picture("assets/liturgia/liturgia_prior.png", 80, 80, arrow_button(-1)),
        Picture("assets/liturgia/liturgia_next.png", 80, 80, arrow_button(1)),
    ]
