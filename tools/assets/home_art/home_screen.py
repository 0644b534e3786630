"""The fixed pictures of the home screen: top bar, title base and titles,
the anniversary badge, the full-rosary post-it, the close button, the start
and Continue buttons and the settings tab.

The start and Continue buttons carry no words: the app draws their labels
(bold, black) in the upper half, so that half stays plain parchment.
The close button's caption is drawn by the app too, left of the cross.
"""
import math

from . import emblems, style
from .picture import Picture, framed
from .shapes import fmt, star

# The app's name in Portuguese, Spanish and English; Italian uses Spanish's.
TITLES = {1: "Terço", 2: "Rosario", 3: "Rosary"}


def tools_top(w, h):
    p = "tt_"
    defs = (
        style.linear(p + "bar", [(0, "#34566b"), (0.6, style.HEADER), (1, "#1b2f3c")])
        + style.gold_gradient(p + "gold")
        + f'<pattern id="{p}pat" width="60" height="60" patternUnits="userSpaceOnUse">'
        f'<path d="M30,18 L42,30 L30,42 L18,30 Z" fill="none" stroke="#ffffff" stroke-opacity="0.05" '
        f'stroke-width="2"/></pattern>'
    )
    body = (
        f'<rect width="{w}" height="{h - 10}" fill="url(#{p}bar)"/>'
        f'<rect width="{w}" height="{h - 10}" fill="url(#{p}pat)"/>'
        f'<rect y="{h - 12}" width="{w}" height="5" fill="url(#{p}gold)"/>'
        f'<rect y="{h - 7}" width="{w}" height="7" fill="#000000" fill-opacity="0.18"/>'
    )
    return defs, body


def title_base(w, h):
    """A banner flush with its right edge, ending on the left in a
    swallow-tail; mirrored in the prayer scene, where its flush edge meets
    the left of the screen."""
    p = "tb_"
    mid = (h - 14) / 2
    outline = (
        f"M{w + 20},6 H70 L8,{fmt(mid * 0.35 + 6)} L46,{fmt(mid + 6)} L8,{fmt(mid * 1.65 + 6)} "
        f"L70,{h - 8} H{w + 20} Z"
    )
    defs = (
        style.linear(p + "band", [(0, "#3b6a94"), (0.5, style.DEEP_BLUE), (1, style.NAVY)])
        + style.gold_gradient(p + "gold")
        + style.shadow(p + "sh", dy=4, blur=4, opacity=0.45)
        + style.linear(p + "gloss", [(0, "#ffffff", 0.18), (0.5, "#ffffff", 0.02), (1, "#ffffff", 0)])
    )
    body = (
        f'<g filter="url(#{p}sh)"><path d="{outline}" fill="url(#{p}band)" stroke="url(#{p}gold)" '
        f'stroke-width="5" stroke-linejoin="round"/></g>'
        f'<path d="M{w + 20},18 H78 L30,{fmt(mid * 0.42 + 12)} L60,{fmt(mid + 6)} '
        f'L30,{fmt(mid * 1.58)} L78,{h - 20} H{w + 20}" fill="none" stroke="{style.GOLD}" '
        f'stroke-opacity="0.55" stroke-width="1.6"/>'
        f'<path d="M{w},8 H72 L40,{fmt(mid * 0.5)} H{w} Z" fill="url(#{p}gloss)"/>'
    )
    return defs, body


def title(word):
    def draw(w, h):
        p = "ti_"
        size = 104
        baseline = h / 2 + size * 0.33
        defs = (
            style.linear(p + "gold", [(0, "#f3d77a"), (0.45, style.GOLD_LIGHT), (0.55, style.GOLD),
                                      (1, "#9a7420")], units="user", y1=20, y2=112)
            + style.shadow(p + "sh", dy=3, blur=2.5, opacity=0.6)
        )
        cross_x = w / 2 - len(word) * size * 0.26 - 44
        ornaments = "".join(
            f'<path d="{emblems.cross(x, h / 2 + 4, 52, 34)}" fill="url(#{p}gold)" '
            f'stroke="{style.NAVY}" stroke-width="2"/>'
            for x in [cross_x, w - cross_x]
        )
        body = (
            f'<g filter="url(#{p}sh)">{ornaments}'
            + style.text(w / 2, baseline, word, size, style.SERIF, "bold", f"url(#{p}gold)",
                         style="italic", extra=f'stroke="{style.NAVY}" stroke-width="2.5" '
                         f'paint-order="stroke"')
            + "</g>"
        )
        return defs, body

    return draw


def laurel(cx, cy, r, side, colour):
    leaves = []
    for i in range(7):
        a = math.radians(110 + i * 19) if side < 0 else math.radians(70 - i * 19)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        rot = math.degrees(a) + (90 if side < 0 else -90) + side * 25
        leaves.append(
            f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="5" ry="11" fill="{colour}" '
            f'transform="rotate({fmt(rot)} {fmt(x)} {fmt(y)})"/>'
        )
    return "".join(leaves)


def ten_year(w, h):
    p = "ty_"
    cx, cy = w / 2, h / 2 - 12
    defs = (
        style.radial(p + "disc", [(0, "#fff3c2"), (0.6, style.GOLD), (1, style.GOLD_DARK)], 0.4, 0.35, 0.7)
        + style.linear(p + "ribbon", [(0, "#3b6a94"), (1, style.NAVY)])
        + style.shadow(p + "sh", dy=3, blur=3, opacity=0.5)
    )
    ribbons = "".join(
        f'<path d="M{fmt(cx + s * 18)},{fmt(cy + 40)} L{fmt(cx + s * 52)},{h - 8} '
        f'L{fmt(cx + s * 34)},{h - 22} L{fmt(cx + s * 22)},{h - 6} L{fmt(cx - s * 6)},{fmt(cy + 50)} Z" '
        f'fill="url(#{p}ribbon)" stroke="{style.GOLD}" stroke-width="2"/>'
        for s in (-1, 1)
    )
    scallops = "".join(
        f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="9" fill="url(#{p}disc)"/>'
        for x, y in emblems.circle_points(cx, cy, 66, 24)
    )
    stars = "".join(
        f'<path d="{star(cx + dx, cy + 36, 5, 2)}" fill="{style.NAVY}"/>' for dx in (-18, 0, 18)
    )
    body = (
        f'<g filter="url(#{p}sh)">{ribbons}{scallops}'
        f'<circle cx="{cx}" cy="{cy}" r="66" fill="url(#{p}disc)"/></g>'
        f'<circle cx="{cx}" cy="{cy}" r="54" fill="none" stroke="{style.NAVY}" stroke-width="2.5"/>'
        + laurel(cx, cy + 2, 44, -1, "#6f8f3a") + laurel(cx, cy + 2, 44, 1, "#6f8f3a")
        + f'<path d="{emblems.cross(cx, cy - 38, 18, 12)}" fill="{style.NAVY}"/>'
        + style.text(cx, cy + 22, "10", 58, style.SERIF, "bold", style.NAVY)
        + stars
    )
    return defs, body


def postit(w, h):
    p = "pi_"
    s = 250
    defs = (
        style.linear(p + "paper", [(0, "#fff7a8"), (0.8, "#f7e36a"), (1, "#e9cf4a")])
        + style.shadow(p + "sh", dx=3, dy=6, blur=6, opacity=0.45)
        + style.radial(p + "pin", [(0, "#ff8a80"), (0.6, "#c62828"), (1, "#7f1010")], 0.35, 0.3, 0.7)
    )
    x0 = -s / 2
    curl = f"M{x0},{x0} H{-x0} V{-x0 - 30} Q{-x0 - 8},{-x0 - 6} {-x0 - 34},{-x0} H{x0} Z"
    lines = "".join(
        f'<path d="M{x0 + 24},{y} H{-x0 - 24}" stroke="#c9a23a" stroke-opacity="0.35" stroke-width="2"/>'
        for y in range(int(x0) + 70, int(-x0) - 20, 38)
    )
    body = (
        f'<g transform="translate({w / 2},{h / 2}) rotate(11)">'
        f'<g filter="url(#{p}sh)"><path d="{curl}" fill="url(#{p}paper)"/></g>{lines}'
        f'<path d="M{-x0},{-x0 - 30} Q{-x0 - 8},{-x0 - 6} {-x0 - 34},{-x0} Q{-x0 - 28},{-x0 - 24} '
        f'{-x0},{-x0 - 30} Z" fill="#d8bd3c"/>'
        f'<circle cx="0" cy="{x0 + 18}" r="13" fill="url(#{p}pin)"/>'
        f'<circle cx="-4" cy="{x0 + 14}" r="4" fill="#ffffff" fill-opacity="0.7"/></g>'
    )
    return defs, body


def close_button(pressed):
    def draw(w, h):
        p = "cb_"
        top, bottom = ("#5b8fc0", "#23456e") if pressed else ("#3f6f9e", style.NAVY)
        defs = (
            style.linear(p + "fill", [(0, top), (1, bottom)])
            + style.gold_gradient(p + "gold")
            + style.shadow(p + "sh", dy=1 if pressed else 3, blur=2 if pressed else 3, opacity=0.5)
            + style.linear(p + "gloss", [(0, "#ffffff", 0.3), (1, "#ffffff", 0)])
        )
        r = (h - 10) / 2
        cx, cy = w - 8 - r, 4 + r
        k = 13
        body = (
            f'<g filter="url(#{p}sh)"><rect x="4" y="4" width="{w - 8}" height="{h - 10}" rx="{r}" '
            f'fill="url(#{p}fill)" stroke="url(#{p}gold)" stroke-width="3.5"/></g>'
            f'<rect x="14" y="8" width="{w - 28}" height="{r * 0.8}" rx="{r * 0.4}" fill="url(#{p}gloss)"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 8}" fill="url(#{p}gold)" stroke="{style.NAVY}" '
            f'stroke-width="2"/>'
            f'<path d="M{cx - k},{cy - k} L{cx + k},{cy + k} M{cx + k},{cy - k} L{cx - k},{cy + k}" '
            f'stroke="{style.NAVY}" stroke-width="6" stroke-linecap="round"/>'
        )
        return defs, body

    return draw


def main_button(emblem):
    def draw(w, h):
        p = "mb_"
        defs = (
            style.parchment_gradient(p + "paper")
            + style.gold_gradient(p + "gold")
            + style.shadow(p + "sh", dy=4, blur=4, opacity=0.5)
            + style.linear(p + "band", [(0, "#3b6a94"), (1, style.NAVY)])
        )
        cy = h / 2
        body = (
            f'<g filter="url(#{p}sh)"><rect x="6" y="5" width="{w - 12}" height="{h - 14}" rx="28" '
            f'fill="url(#{p}paper)" stroke="url(#{p}gold)" stroke-width="5"/></g>'
            f'<rect x="15" y="14" width="{w - 30}" height="{h - 32}" rx="21" fill="none" '
            f'stroke="{style.GOLD_DARK}" stroke-opacity="0.55" stroke-width="1.5"/>'
            f'<path d="M60,{cy + 8} H{w / 2 - 40} M{w / 2 + 40},{cy + 8} H{w - 60}" '
            f'stroke="{style.GOLD_DARK}" stroke-opacity="0.6" stroke-width="2"/>'
            f"{emblem(w / 2, cy + 30, p)}"
        )
        return defs, body

    return draw


def new_emblem(cx, cy, p):
    """A small cross rising from a sunrise: the beginning of a chaplet."""
    return (
        emblems.sunburst(cx, cy + 4, 14, 26, 10, style.GOLD_LIGHT)
        + f'<path d="{emblems.cross(cx, cy, 34, 22)}" fill="url(#{p}band)" stroke="{style.GOLD}" '
        f'stroke-width="1.5"/>'
    )


def continue_emblem(cx, cy, p):
    """A bookmark ribbon with an arrow: go on where the prayer stopped."""
    return (
        f'<path d="M{cx - 42},{cy - 10} h18 v26 l-9,-7 l-9,7 Z" fill="#b0262c" stroke="{style.GOLD_DARK}" '
        f'stroke-width="1.2"/>'
        f'<path d="M{cx - 12},{cy + 2} H{cx + 22}" stroke="{style.DEEP_BLUE}" stroke-width="7" '
        f'stroke-linecap="round"/>'
        f'<path d="M{cx + 16},{cy - 11} L{cx + 34},{cy + 2} L{cx + 16},{cy + 15} Z" fill="url(#{p}band)" '
        f'stroke="{style.NAVY}" stroke-width="1.5" stroke-linejoin="round"/>'
    )


def gear(cx, cy, r, teeth, fill, stroke, turn=0):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(turn + 360 * i / (teeth * 4))
        rr = r if (i % 4) in (0, 1) else r * 0.78
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + " Z"
    return (
        f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="1.5" stroke-linejoin="round"/>'
        f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r * 0.34)}" fill="{stroke}"/>'
    )


def setting_tab(pressed):
    def draw(w, h, p):
        top, bottom = ("#5b8fc0", "#23456e") if pressed else ("#3f6f9e", style.NAVY)
        defs = (
            style.linear(p + "fill", [(0, top), (1, bottom)])
            + style.gold_gradient(p + "gold")
            + style.shadow(p + "sh", dx=-1, dy=2, blur=2, opacity=0.5)
        )
        body = (
            f'<g filter="url(#{p}sh)"><path d="M{w + 10},6 H26 Q6,6 6,26 V{h - 26} Q6,{h - 8} 26,{h - 8} '
            f'H{w + 10} Z" fill="url(#{p}fill)" stroke="url(#{p}gold)" stroke-width="3.5"/></g>'
            + gear(w / 2 + 4, h / 2 - 1, 24, 8, f"url(#{p}gold)", style.NAVY, 22.5 if pressed else 0)
        )
        return defs, body

    return draw


def pictures():
    out = [
        Picture("assets/tools_top.png", 1080, 150, tools_top),
        Picture("assets/titleBase.png", 860, 170, title_base),
        Picture("assets/ten_year.png", 200, 200, ten_year),
        Picture("assets/postit.png", 320, 320, postit),
        Picture("assets/btnClose_off.png", 360, 84, close_button(False)),
        Picture("assets/btnClose_on.png", 360, 84, close_button(True)),
        Picture("assets/buttonNew.png", 380, 140, main_button(new_emblem)),
        Picture("assets/buttonContinue.png", 380, 140, main_button(continue_emblem)),
        # Frame 1 at rest, frame 2 pressed.
        framed("assets/buttonSetting.png", [setting_tab(False), setting_tab(True)], 77, 96, 2),
    ]
    out += [Picture(f"assets/title{n}.png", 640, 130, title(word)) for n, word in TITLES.items()]
    return out
