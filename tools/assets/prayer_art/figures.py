"""Reusable pieces of the mystery pictures: veiled figures, a chalice, a
cross, clouds, hills, flames. All take positions in a 264 x 264 frame and
use the gradients of mysteries.shared_defs (ids starting with "m")."""
from . import common as c

FRAME = 264
MID = FRAME / 2


def figure(x, y, height, mantle, robe, veil=None, lean=0.0, halo=True, arms=False):
    """A standing veiled figure; (x, y) is the foot of the robe's centre."""
    h = height
    head_r = h * 0.1
    head_y = y - h + head_r
    veil = veil or mantle
    lx = lean * h
    body = (f"M{x - h * 0.24},{y} C{x - h * 0.22},{y - h * 0.45} {x - h * 0.16 + lx},{y - h * 0.72} "
            f"{x - h * 0.12 + lx},{y - h * 0.8} L{x + h * 0.12 + lx},{y - h * 0.8} "
            f"C{x + h * 0.16 + lx},{y - h * 0.72} {x + h * 0.22},{y - h * 0.45} {x + h * 0.24},{y} Z")
    robe_front = (f"M{x - h * 0.08},{y} C{x - h * 0.07},{y - h * 0.4} {x - h * 0.05 + lx},{y - h * 0.6} "
                  f"{x + lx},{y - h * 0.72} C{x + h * 0.05 + lx},{y - h * 0.6} {x + h * 0.07},{y - h * 0.4} "
                  f"{x + h * 0.08},{y} Z")
    hood = (f"M{x - head_r * 1.6 + lx},{head_y + head_r * 2.4} C{x - head_r * 1.8 + lx},{head_y - head_r * 0.6} "
            f"{x - head_r * 0.8 + lx},{head_y - head_r * 1.5} {x + lx},{head_y - head_r * 1.45} "
            f"C{x + head_r * 0.8 + lx},{head_y - head_r * 1.5} {x + head_r * 1.8 + lx},{head_y - head_r * 0.6} "
            f"{x + head_r * 1.6 + lx},{head_y + head_r * 2.4} Z")
    out = ""
    if halo:
        out += (f'<circle cx="{x + lx}" cy="{head_y - head_r * 0.2}" r="{head_r * 1.9}" fill="#fff3b0" '
                f'opacity="0.85" stroke="{c.GOLD}" stroke-width="1.5"/>')
    out += (f'<path d="{body}" fill="{mantle}"/>'
            f'<path d="{robe_front}" fill="{robe}"/>'
            f'<path d="{hood}" fill="{veil}"/>'
            f'<ellipse cx="{x + lx}" cy="{head_y + head_r * 0.2}" rx="{head_r * 0.85}" ry="{head_r}" fill="#f2d2b0"/>')
    if arms:
        out += (f'<path d="M{x - h * 0.15 + lx},{y - h * 0.6} Q{x + lx},{y - h * 0.5} {x + h * 0.15 + lx},'
                f'{y - h * 0.6}" stroke="{veil}" stroke-width="{h * 0.07}" fill="none" stroke-linecap="round"/>')
    return out


def chalice(x, y, size, host=False):
    """A gold chalice standing on (x, y); size is its height."""
    s = size
    cup = (f"M{x - s * 0.34},{y - s} C{x - s * 0.32},{y - s * 0.62} {x - s * 0.12},{y - s * 0.5} "
           f"{x - s * 0.06},{y - s * 0.46} L{x - s * 0.05},{y - s * 0.2} C{x - s * 0.1},{y - s * 0.12} "
           f"{x - s * 0.3},{y - s * 0.08} {x - s * 0.3},{y} L{x + s * 0.3},{y} C{x + s * 0.3},{y - s * 0.08} "
           f"{x + s * 0.1},{y - s * 0.12} {x + s * 0.05},{y - s * 0.2} L{x + s * 0.06},{y - s * 0.46} "
           f"C{x + s * 0.12},{y - s * 0.5} {x + s * 0.32},{y - s * 0.62} {x + s * 0.34},{y - s} Z")
    out = (f'<path d="{cup}" fill="url(#mGold)" stroke="{c.GOLD_DARK}" stroke-width="1.5"/>'
           f'<ellipse cx="{x}" cy="{y - s}" rx="{s * 0.34}" ry="{s * 0.06}" fill="{c.GOLD_DARK}"/>'
           f'<ellipse cx="{x}" cy="{y - s * 0.33}" rx="{s * 0.09}" ry="{s * 0.04}" fill="{c.GOLD_LIGHT}"/>')
    if host:
        hy = y - s * 1.3
        out += (c.rays(x, hy, s * 0.3, s * 0.62, 16, 3, "#fff6c8", extra='opacity="0.85"')
                + f'<circle cx="{x}" cy="{hy}" r="{s * 0.27}" fill="#fffdf2" stroke="{c.GOLD}" stroke-width="2"/>'
                + f'<path d="M{x},{hy - s * 0.16} L{x},{hy + s * 0.16} M{x - s * 0.12},{hy - s * 0.04} '
                  f'L{x + s * 0.12},{hy - s * 0.04}" stroke="{c.GOLD}" stroke-width="2.5"/>')
    return out


def latin_cross(x, y, height, fill="url(#mWood)", rotate=0, stroke=c.WOOD_DARK):
    """A plain cross whose foot is at (x, y)."""
    h = height
    w = h * 0.09
    arm = h * 0.62
    top = y - h
    bar_y = top + h * 0.22
    path = (f"M{x - w / 2},{y} L{x - w / 2},{bar_y + w / 2} L{x - arm / 2},{bar_y + w / 2} "
            f"L{x - arm / 2},{bar_y - w / 2} L{x - w / 2},{bar_y - w / 2} L{x - w / 2},{top} "
            f"L{x + w / 2},{top} L{x + w / 2},{bar_y - w / 2} L{x + arm / 2},{bar_y - w / 2} "
            f"L{x + arm / 2},{bar_y + w / 2} L{x + w / 2},{bar_y + w / 2} L{x + w / 2},{y} Z")
    return (f'<path d="{path}" fill="{fill}" stroke="{stroke}" stroke-width="1.5" '
            f'transform="rotate({rotate} {x} {y})"/>')


def cloud(x, y, width, fill="#ffffff", opacity=1.0):
    w = width
    return (f'<g fill="{fill}" opacity="{opacity}">'
            f'<ellipse cx="{x}" cy="{y}" rx="{w * 0.5}" ry="{w * 0.14}"/>'
            f'<circle cx="{x - w * 0.22}" cy="{y - w * 0.06}" r="{w * 0.16}"/>'
            f'<circle cx="{x + w * 0.02}" cy="{y - w * 0.12}" r="{w * 0.2}"/>'
            f'<circle cx="{x + w * 0.25}" cy="{y - w * 0.05}" r="{w * 0.14}"/></g>')


def hill(y, colour, height=40, x0=0, x1=264):
    mid = (x0 + x1) / 2
    return (f'<path d="M{x0},{y + height} L{x0},{y + height * 0.5} Q{mid},{y - height * 0.6} '
            f'{x1},{y + height * 0.5} L{x1},{y + height} Z" fill="{colour}"/>')


def flame(x, y, height, lean=0.0):
    return f'<path d="{c.flame_path(x, y, height * 0.5, height, lean)}" fill="url(#mFlame)"/>'


def glow(x, y, r, opacity=1.0):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#mGlow)" opacity="{opacity}"/>'
