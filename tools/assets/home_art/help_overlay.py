"""The help overlay's picture: a parchment card naming the home screen's
tools, with arrows out to the right edge where they sit.

1080 x 680, centred where the overlay's origin is (the home screen puts it
at 540, 910). The app writes the three captions, centred 210, 130 and 50
units above the origin, and puts the close button (top-left at -180, 200)
with its caption over the card's foot; the card leaves those places plain.
The arrows point at the settings tab, the language tab and the mystery tab
as they stand at the screen's right edge.
"""
from . import emblems, style
from .home_screen import gear
from .picture import Picture
from .shapes import fmt

W, H = 1080, 680
ORIGIN = (540, 340)
ROWS = [-210, -130, -50]
# Where each tool sits, relative to the overlay's origin.
TARGETS = [(490, -114), (500, 23), (500, 133)]


def arrow(p, x0, y0, x1, y1):
    mx, my = (x0 + x1) / 2 + 30, (y0 + y1) / 2 - 40
    return (
        f'<path d="M{fmt(x0)},{fmt(y0)} Q{fmt(mx)},{fmt(my)} {fmt(x1)},{fmt(y1)}" fill="none" '
        f'stroke="#ffffff" stroke-width="11" stroke-linecap="round"/>'
        f'<path d="M{fmt(x0)},{fmt(y0)} Q{fmt(mx)},{fmt(my)} {fmt(x1)},{fmt(y1)}" fill="none" '
        f'stroke="url(#{p}gold)" stroke-width="6" stroke-linecap="round" marker-end="url(#{p}head)"/>'
    )


def draw(w, h):
    p = "hm_"
    ox, oy = ORIGIN
    defs = (
        style.parchment_gradient(p + "paper")
        + style.gold_gradient(p + "gold")
        + style.shadow(p + "sh", dy=6, blur=8, opacity=0.5)
        + f'<marker id="{p}head" viewBox="0 0 10 10" refX="5" refY="5" markerWidth="3.4" '
        f'markerHeight="3.4" orient="auto"><path d="M0,0 L10,5 L0,10 Z" fill="{style.GOLD}" '
        f'stroke="#ffffff" stroke-width="1.2"/></marker>'
        + style.radial(p + "glow", [(0, "#fff6c8", 0.8), (1, "#fff6c8", 0)])
    )
    left, right, top, bottom = ox - 370, ox + 370, oy - 290, oy + 310
    icons = [
        gear(left + 46, oy + ROWS[0], 22, 8, style.GOLD, style.NAVY),
        emblems.globe(left + 46, oy + ROWS[1], 20, style.NAVY, 3),
        emblems.rosary(left + 46, oy + ROWS[2] - 12, 12, 2.8, style.GOLD, style.NAVY, style.GOLD, beads=9),
    ]
    dividers = "".join(
        f'<path d="M{left + 90},{oy + y + 40} H{right - 40}" stroke="{style.GOLD_DARK}" '
        f'stroke-opacity="0.35" stroke-width="1.5"/>'
        for y in ROWS
    )
    arrows = "".join(
        arrow(p, right - 10, oy + row, ox + tx - 34, oy + ty)
        for row, (tx, ty) in zip(ROWS, TARGETS)
    )
    emblem_y = oy + 90
    body = (
        f'<g filter="url(#{p}sh)"><rect x="{left}" y="{top}" width="{right - left}" height="{bottom - top}" '
        f'rx="34" fill="url(#{p}paper)" stroke="url(#{p}gold)" stroke-width="7"/></g>'
        f'<rect x="{left + 14}" y="{top + 14}" width="{right - left - 28}" height="{bottom - top - 28}" '
        f'rx="24" fill="none" stroke="{style.GOLD_DARK}" stroke-opacity="0.5" stroke-width="1.5"/>'
        f'<path d="{emblems.cross(ox, top + 30, 28, 18)}" fill="url(#{p}gold)" stroke="{style.GOLD_DARK}" '
        f'stroke-width="1"/>'
        f'<path d="M{ox - 150},{top + 32} H{ox - 30} M{ox + 30},{top + 32} H{ox + 150}" '
        f'stroke="{style.GOLD_DARK}" stroke-opacity="0.6" stroke-width="2"/>'
        + "".join(icons) + dividers
        + f'<circle cx="{ox}" cy="{emblem_y}" r="80" fill="url(#{p}glow)"/>'
        + emblems.dove(ox, emblem_y, 90, "#ffffff", "#8aa3bf")
        + arrows
    )
    return defs, body


def pictures():
    return [Picture("assets/help_main.png", W, H, draw)]


DEPENDS = ["home_screen.py"]
