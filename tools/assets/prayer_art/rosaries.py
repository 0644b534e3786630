"""The chaplet pictures of the home screen ("assets/terco.png", "_msr",
"_cns", "_lib"), one per chaplet kind, drawn from the same beads, medal
and crucifix as the prayer scenes and with each kind's beads in building
order and colours (the colour rule of the bead chain).

Size 600 x 1200: the home screen puts the picture's top edge 220 below the
frame top, centred at x = 548, behind the start and Continue buttons; 600
wide leaves the angels at x 160 and 900 clear of it.
"""
import math

from . import beads, chain, crucifix
from . import common as c

WIDTH, HEIGHT = 600, 1200
CX = WIDTH / 2
MEDAL_Y = 650
BEAD_SCALE = 0.36
CROSS_SCALE = 0.62

BLOCKS = {name: i for i, (name, *_rest) in enumerate(beads.COLOURS)}


def colour_plan(kind):
    """(pendant colours from the crucifix up, loop colours from the medal on)."""
    if kind == "cns":
        pendant = ["red"]
        loop = []
        for _ in range(3):
            loop += ["blueDark"] * 4 + ["red"]
        return pendant, loop[:14]
    large = "blue" if kind == "msr" else "red"
    pendant = [] if kind == "lib" else [large, "s", "s", "s", large]
    loop = []
    for group in range(5):
        loop += ["s"] * 10
        if group < 4:
            loop.append(large)
    small_seen = 0
    resolved = []
    for name in pendant + loop:
        if name == "s":
            if kind == "msr":
                name = "white" if small_seen < 28 else "red"
            else:
                name = "white" if kind == "lib" else "yellow"
            small_seen += 1
        resolved.append(name)
    return resolved[:len(pendant)], resolved[len(pendant):]


def loop_curve(samples=800):
    """A teardrop from the medal up the left side, over the top and back."""
    cy, rx, ry = 340, 250, 300
    pts = []
    for i in range(samples + 1):
        t = 2 * math.pi * i / samples
        pinch = ((1 + math.cos(t)) / 2) ** 3
        pts.append((CX - rx * math.sin(t) * (1 - 0.8 * pinch), cy + ry * math.cos(t)))
    return pts


def points_along(pts, count, margin):
    """count points spread evenly along the polyline, leaving margin at
    both ends (where the loop meets the medal)."""
    lengths = [0.0]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        lengths.append(lengths[-1] + math.hypot(x1 - x0, y1 - y0))
    total = lengths[-1]
    out, j = [], 0
    for k in range(count):
        target = margin + (total - 2 * margin) * (k / (count - 1) if count > 1 else 0.5)
        while lengths[j + 1] < target:
            j += 1
        f = (target - lengths[j]) / (lengths[j + 1] - lengths[j])
        out.append((pts[j][0] + f * (pts[j + 1][0] - pts[j][0]), pts[j][1] + f * (pts[j + 1][1] - pts[j][1])))
    return out


def bead_at(index, name, x, y):
    row = BLOCKS[name]
    size = beads.FRAME * BEAD_SCALE
    return (f'<g transform="translate({x - size / 2:.2f},{y - size / 2:.2f}) scale({BEAD_SCALE})">'
            f"{beads.bead(f'r{index}', beads.COLOURS[row], 0)}</g>")


def chain_line(points):
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return (f'<path d="{d}" fill="none" stroke="{c.GOLD_DARK}" stroke-width="3.4" stroke-dasharray="5 2"/>'
            f'<path d="{d}" fill="none" stroke="{c.GOLD_LIGHT}" stroke-width="1.4" stroke-dasharray="5 2"/>')


def picture_body(kind):
    pendant, loop = colour_plan(kind)
    curve = loop_curve()
    cross_h = crucifix.HEIGHT * CROSS_SCALE
    cross_top = HEIGHT - cross_h - 10
    pendant_top, pendant_bottom = MEDAL_Y + 36, cross_top + 6
    parts = [chain_line(curve), chain_line([(CX, pendant_top), (CX, pendant_bottom)])]
    for i, (x, y) in enumerate(points_along(curve, len(loop), 40)):
        parts.append(bead_at(100 + i, loop[i], x, y))
    count = len(pendant)
    for i, name in enumerate(pendant):
        # building order runs up from the crucifix
        y = pendant_bottom - (pendant_bottom - pendant_top) * (i + 1) / (count + 1)
        parts.append(bead_at(i, name, CX, y))
    medal_scale = 0.7
    m = chain.MEDAL * medal_scale
    parts.append(f'<g transform="translate({CX - m / 2},{MEDAL_Y - m / 2}) scale({medal_scale})">{chain.medal()}</g>')
    parts.append(f'<g transform="translate({CX - crucifix.WIDTH * CROSS_SCALE / 2},{cross_top}) scale({CROSS_SCALE})">'
                 f"{crucifix.crucifix_body(kind)}</g>")
    return (f"<defs>{c.drop_shadow('all', 2, 4, 3, 0.35, 0.05)}</defs>"
            f'<g filter="url(#all)">{"".join(parts)}</g>')
