"""The side pictures behind the prayer scene's mystery display:
leftView_1.png in single-set mode, leftView_4.png in full-rosary mode.

300 x 500, left edge on the screen's left edge, centred 1565 units down.
The mystery picture (264 square, centred 35 below this picture's centre)
sits in the framed window; the set-indicator beads sit in the sockets of the
rail 210 below the centre: one 157 from the left edge, or four at 32, 107,
182 and 257.
"""
from . import emblems, style
from .picture import Picture
from .shapes import star

W, H = 300, 500
SOCKETS = {1: [157], 4: [32, 107, 182, 257]}


def side(count):
    def draw(w, h):
        p = "lv_"
        defs = (
            style.linear(p + "blue", [(0, "#2f5a85"), (1, style.NAVY)])
            + style.gold_gradient(p + "gold")
            + style.parchment_gradient(p + "paper")
            + style.shadow(p + "sh", dx=2, dy=4, blur=4, opacity=0.45)
            + style.radial(p + "socket", [(0, "#0a1424"), (1, "#2a4060")])
        )
        rail_y = h / 2 + 210
        sockets = "".join(
            f'<circle cx="{x}" cy="{rail_y}" r="30" fill="url(#{p}socket)" stroke="url(#{p}gold)" '
            f'stroke-width="3"/>'
            for x in SOCKETS[count]
        )
        stars = "".join(
            f'<path d="{star(x, 70, 10, 4)}" fill="url(#{p}gold)"/>'
            for x in ([150] if count == 1 else [60, 120, 180, 240])
        )
        window_top, window_bottom = h / 2 + 35 - 140, h / 2 + 35 + 140
        body = (
            f'<g filter="url(#{p}sh)"><path d="M-20,6 H230 Q{w - 6},6 {w - 6},80 V{h - 40} '
            f'Q{w - 6},{h - 6} {w - 40},{h - 6} H-20 Z" fill="url(#{p}blue)" stroke="url(#{p}gold)" '
            f'stroke-width="5"/></g>'
            f'<path d="M-20,{window_top} H276 V{window_bottom} H-20 Z" fill="url(#{p}paper)" '
            f'stroke="url(#{p}gold)" stroke-width="4"/>'
            f'<path d="{emblems.cross(150, 40, 30, 20)}" fill="url(#{p}gold)"/>'
            f"{stars}"
            f'<path d="M0,{rail_y} H{w - 16}" stroke="{style.GOLD}" stroke-width="4"/>'
            f"{sockets}"
        )
        return defs, body

    return draw


def pictures():
    return [Picture(f"assets/leftView_{n}.png", W, H, side(n)) for n in (1, 4)]
