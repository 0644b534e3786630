"""The toys that lie in the prayer scenes: the rose ("assets/botton_rose.png",
also the screen saver's drifting emblem) and the crown of the Little Crown
scene ("assets/botton_coroa.png"). Both bodies are circles of radius 50, so
both pictures are 100 x 100 and fill that circle."""
import math

from . import common as c

SIZE = 100


def petal_ring(cx, cy, count, distance, rx, ry, fill, rotation, extra=""):
    out = []
    for i in range(count):
        a = rotation + i * 360 / count
        x = cx + distance * math.cos(math.radians(a))
        y = cy + distance * math.sin(math.radians(a))
        out.append(f'<ellipse cx="{x:.2f}" cy="{y:.2f}" rx="{rx}" ry="{ry}" fill="{fill}" '
                   f'transform="rotate({a + 90:.1f} {x:.2f} {y:.2f})" {extra}/>')
    return "".join(out)


def rose():
    s = SIZE / 2
    defs = (c.radial("p1", [(0, "#ff6f7d"), (0.7, "#c8102e"), (1, "#6e0616")], cx=0.5, cy=0.8, r=0.8)
            + c.radial("p2", [(0, "#ff8c98"), (0.7, "#d81e3a"), (1, "#7a0a1c")], cx=0.5, cy=0.85, r=0.8)
            + c.radial("core", [(0, "#5a0210"), (0.6, "#a50f26"), (1, "#e2394f")])
            + c.linear("leaf", [(0, "#7fc05a"), (1, "#1f5a1e")], 0, 0, 1, 1)
            + c.drop_shadow("sh", 0, 2, 1.5, 0.45))
    leaves = "".join(
        f'<path d="M{s},{s} Q{s + 30},{s - 14} {s + 48},{s} Q{s + 30},{s + 14} {s},{s} Z" fill="url(#leaf)" '
        f'stroke="#1f4a18" stroke-width="0.8" transform="rotate({a} {s} {s})"/>' for a in (20, 140, 260))
    edge = 'stroke="#7a0a1c" stroke-width="0.8"'
    spiral = (f'<path d="M{s},{s} m-3,0 a3,3 0 1,1 6,0 a6,6 0 1,1 -12,0 a9,9 0 1,1 18,0" fill="none" '
              f'stroke="#ff8c98" stroke-width="1.6" opacity="0.8"/>')
    return (f"<defs>{defs}</defs>{leaves}<g filter=\"url(#sh)\">"
            + petal_ring(s, s, 5, 24, 17, 15, "url(#p1)", -90, edge)
            + petal_ring(s, s, 5, 16, 14, 12, "url(#p2)", -54, edge)
            + petal_ring(s, s, 4, 8, 10, 8, "url(#p1)", -20, edge)
            + f'<circle cx="{s}" cy="{s}" r="8" fill="url(#core)"/>' + spiral + "</g>")


def crown():
    s = SIZE / 2
    defs = (c.linear("g", [(0, c.GOLD_LIGHT), (0.5, c.GOLD), (1, c.GOLD_DARK)], 0, 0, 0, 1)
            + c.radial("bg", [(0, "#3b6cb8"), (0.8, c.DEEP_BLUE), (1, c.NIGHT_BLUE)], cx=0.45, cy=0.4)
            + c.drop_shadow("sh", 0, 2, 1.5, 0.5))
    body = ("M18,66 L14,34 L30,48 L40,26 L50,44 L60,26 L70,48 L86,34 L82,66 Z")
    jewels = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{f}" stroke="{c.GOLD_DARK}" stroke-width="0.8"/>'
                     for x, y, r, f in [(14, 32, 4, "#fff"), (40, 24, 4, "#fff"), (60, 24, 4, "#fff"),
                                        (86, 32, 4, "#fff"), (50, 60, 5, "#d41c2c"), (33, 61, 3.5, "#2f6fd0"),
                                        (67, 61, 3.5, "#2f6fd0")])
    return (f"<defs>{defs}</defs>"
            f'<circle cx="{s}" cy="{s}" r="{s - 1}" fill="url(#bg)" stroke="{c.GOLD}" stroke-width="2.5"/>'
            f'<g filter="url(#sh)"><path d="{body}" fill="url(#g)" stroke="{c.GOLD_DARK}" stroke-width="1.2"/>'
            f'<rect x="17" y="66" width="66" height="10" rx="2" fill="url(#g)" stroke="{c.GOLD_DARK}" '
            f'stroke-width="1.2"/>{jewels}'
            + c.star(50, 13, 6, 2.5, "#fff7c0") + "</g>")
