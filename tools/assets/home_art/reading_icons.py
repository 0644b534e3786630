"""The reading buttons of the liturgy row: one tile per kind of text.

Tile 170 x 170, centred where the row puts the button. The app writes the
button's label (bold, black) 50 right of and 57 above the centre, straight
on the paper: a label such as "Ev." is wider than any seal the corner could
hold, and an empty label would leave a bare one; an optional caption (white) goes 15
left of and 32 below the centre, on the blue ribbon across the tile. The
symbol sits in the upper left, clear of both.
"""
from . import emblems, style
from .picture import Picture
from .shapes import cross, fmt, star

SIZE = 170
SYMBOL = (-28, -30)
SYMBOL_SCALE = 0.8


def tile(symbol):
    def draw(w, h):
        p = "rt_"
        cx, cy = w / 2, h / 2
        defs = (
            style.parchment_gradient(p + "paper")
            + style.gold_gradient(p + "gold")
            + style.shadow(p + "sh", dy=3, blur=3, opacity=0.45)
            + style.linear(p + "ribbon", [(0, "#3b6a94"), (1, style.NAVY)])
            + style.linear(p + "wood", [(0, "#c76a2c"), (1, "#5e2a0c")])
        )
        sx, sy = cx + SYMBOL[0], cy + SYMBOL[1]
        body = (
            f'<g filter="url(#{p}sh)"><rect x="8" y="6" width="{w - 16}" height="{h - 16}" rx="18" '
            f'fill="url(#{p}paper)" stroke="url(#{p}gold)" stroke-width="4"/></g>'
            f'<path d="M10,{cy + 17} H{w - 10} V{cy + 49} H10 Z" fill="url(#{p}ribbon)"/>'
            f'<path d="M10,{cy + 17} H{w - 10} M10,{cy + 49} H{w - 10}" stroke="{style.GOLD}" stroke-width="2.5"/>'
            f'<path d="{star(cx, cy + 64, 6, 2.4)}" fill="{style.GOLD_DARK}"/>'
            f'<g transform="translate({sx},{sy}) scale({SYMBOL_SCALE}) translate({-sx},{-sy})">'
            f"{symbol(sx, sy, p)}</g>"
        )
        return defs, body

    return draw


def reading(cx, cy, p):
    return emblems.open_book(cx, cy + 4, 78, "#fffaf0", style.GOLD_DARK, "#8c1c1c")


def gospel(cx, cy, p):
    return (
        f'<rect x="{cx - 30}" y="{cy - 36}" width="60" height="74" rx="5" fill="#8c1c1c" '
        f'stroke="{style.GOLD_DARK}" stroke-width="2"/>'
        f'<rect x="{cx - 24}" y="{cy - 30}" width="48" height="62" rx="3" fill="none" '
        f'stroke="url(#{p}gold)" stroke-width="2"/>'
        f'<path d="{cross(cx, cy, 40, 28)}" fill="url(#{p}gold)" stroke="{style.GOLD_DARK}" stroke-width="1"/>'
        f'<path d="M{cx + 30},{cy - 33} h4 v68 h-4" fill="#f4ead0" stroke="{style.GOLD_DARK}" stroke-width="1"/>'
    )


def psalm(cx, cy, p):
    """A lyre, David's instrument."""
    strings = "".join(
        f'<path d="M{fmt(cx + dx)},{cy - 30} V{cy + 24}" stroke="#5e3a0c" stroke-width="1.4"/>'
        for dx in (-10, -3.5, 3.5, 10)
    )
    return (
        strings
        + f'<path d="M{cx - 18},{cy + 26} C{cx - 40},{cy + 6} {cx - 36},{cy - 30} {cx - 22},{cy - 40} '
        f'M{cx + 18},{cy + 26} C{cx + 40},{cy + 6} {cx + 36},{cy - 30} {cx + 22},{cy - 40}" '
        f'fill="none" stroke="url(#{p}gold)" stroke-width="7" stroke-linecap="round"/>'
        f'<path d="M{cx - 28},{cy - 30} H{cx + 28}" stroke="#7a3a14" stroke-width="6" stroke-linecap="round"/>'
        f'<path d="M{cx - 20},{cy + 26} H{cx + 20}" stroke="{style.GOLD}" stroke-width="8" stroke-linecap="round"/>'
    )


def praying_hands(cx, cy, p):
    return emblems.praying_hands(cx, cy, 92, style.SKIN, style.SKIN_SHADE, "#dce8f4", "#8aa3bf")


def chalice(cx, cy, p, host=True):
    out = (
        f'<path d="M{cx - 24},{cy - 18} H{cx + 24} C{cx + 24},{cy + 4} {cx + 12},{cy + 12} {cx + 4},{cy + 14} '
        f'V{cy + 28} C{cx + 8},{cy + 30} {cx + 18},{cy + 34} {cx + 20},{cy + 40} H{cx - 20} '
        f'C{cx - 18},{cy + 34} {cx - 8},{cy + 30} {cx - 4},{cy + 28} V{cy + 14} '
        f'C{cx - 12},{cy + 12} {cx - 24},{cy + 4} {cx - 24},{cy - 18} Z" fill="url(#{p}gold)" '
        f'stroke="{style.GOLD_DARK}" stroke-width="1.6"/>'
    )
    if host:
        out += (
            f'<circle cx="{cx}" cy="{cy - 32}" r="15" fill="#fffaf0" stroke="{style.GOLD_DARK}" stroke-width="1.4"/>'
            f'<path d="{cross(cx, cy - 32, 16, 12, thick=3)}" fill="{style.GOLD_DARK}"/>'
        )
    return out


def communion(cx, cy, p):
    return chalice(cx, cy + 4, p)


def offering(cx, cy, p):
    """Bread and wine: a sheaf of wheat beside a bunch of grapes."""
    grains = "".join(
        f'<ellipse cx="{fmt(cx - 18 + side * 4)}" cy="{fmt(cy - 34 + i * 7)}" rx="3.2" ry="5.5" '
        f'fill="#e0b64a" stroke="#9c7422" stroke-width="0.8" transform="rotate({side * 28} '
        f'{fmt(cx - 18 + side * 4)} {fmt(cy - 34 + i * 7)})"/>'
        for i in range(5) for side in (-1, 1)
    )
    grapes = "".join(
        f'<circle cx="{fmt(cx + 16 + dx)}" cy="{fmt(cy + dy)}" r="6.5" fill="#6a2c91" stroke="#3a1356" '
        f'stroke-width="1"/>'
        for dx, dy in [(-8, -6), (4, -6), (16, -6), (-2, 5), (10, 5), (4, 16), (-8, 16), (16, 16), (4, 27)]
    )
    return (
        f'<path d="M{cx - 18},{cy - 6} V{cy + 36} M{cx - 18},{cy + 4} L{cx - 30},{cy + 34} '
        f'M{cx - 18},{cy + 4} L{cx - 6},{cy + 34}" stroke="#b8902a" stroke-width="2.6" stroke-linecap="round"/>'
        f"{grains}"
        f'<path d="M{cx + 20},{cy - 12} q2,-10 8,-14" stroke="#4a6a2a" stroke-width="2.6" fill="none"/>'
        f'<path d="M{cx + 26},{cy - 22} q12,-6 16,4 q-10,4 -16,-4 Z" fill="#5e8a34"/>'
        f"{grapes}"
    )


def epistle(cx, cy, p):
    """A rolled letter with a seal and a quill."""
    return (
        f'<path d="M{cx - 30},{cy - 30} H{cx + 24} V{cy + 30} H{cx - 30} Z" fill="#fbf3dc" '
        f'stroke="{style.PARCHMENT_EDGE}" stroke-width="1.6"/>'
        f'<ellipse cx="{cx - 30}" cy="{cy}" rx="6" ry="30" fill="#efdcae" stroke="{style.PARCHMENT_EDGE}" '
        f'stroke-width="1.6"/>'
        f'<ellipse cx="{cx + 24}" cy="{cy}" rx="6" ry="30" fill="#efdcae" stroke="{style.PARCHMENT_EDGE}" '
        f'stroke-width="1.6"/>'
        + "".join(
            f'<path d="M{cx - 20},{cy - 18 + i * 9} H{cx + 14}" stroke="{style.INK}" stroke-opacity="0.45" '
            f'stroke-width="2" stroke-linecap="round"/>'
            for i in range(4)
        )
        + f'<circle cx="{cx + 4}" cy="{cy + 22}" r="7" fill="#b0262c"/>'
        f'<path d="M{cx + 36},{cy - 40} C{cx + 20},{cy - 28} {cx + 12},{cy - 10} {cx + 8},{cy + 4} '
        f'C{cx + 20},{cy - 8} {cx + 32},{cy - 22} {cx + 36},{cy - 40} Z" fill="#ffffff" stroke="#8aa3bf" '
        f'stroke-width="1.2"/>'
    )


def other(cx, cy, p):
    return (
        emblems.sunburst(cx, cy, 20, 40, 12, style.GOLD_LIGHT)
        + f'<path d="{star(cx, cy, 22, 9, 8)}" fill="url(#{p}gold)" stroke="{style.GOLD_DARK}" stroke-width="1.2"/>'
    )


KINDS = {
    "leitura": reading,
    "salmo": psalm,
    "evangelho": gospel,
    "coleta": praying_hands,
    "oferenda": offering,
    "comunhao": communion,
    "epistola": epistle,
    "outros": other,
}


def pictures():
    return [
        Picture(f"assets/liturgia/liturgia_lv_{kind}.png", SIZE, SIZE, tile(symbol))
        for kind, symbol in KINDS.items()
    ]
