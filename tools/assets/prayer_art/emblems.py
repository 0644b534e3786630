"""Emblems drawn both on the set covers and in the mysteries: the lily, the
crown of thorns, the royal crown and the twelve stars. They use the
gradients of mysteries.shared_defs.
"""
import math

from . import common as c


def lily(x, base, scale):
    s = scale
    petals = "".join(
        f'<path d="M{x},{base - 150 * s} C{x + 28 * s * d},{base - 175 * s} {x + 45 * s * d},{base - 200 * s} '
        f'{x + 40 * s * d},{base - 230 * s} C{x + 22 * s * d},{base - 205 * s} {x + 8 * s * d},{base - 190 * s} '
        f'{x},{base - 150 * s} Z" fill="#ffffff" stroke="#c8c0b0" stroke-width="1"/>' for d in (-1, 1))
    middle = (f'<path d="M{x},{base - 150 * s} C{x - 12 * s},{base - 190 * s} {x - 8 * s},{base - 215 * s} '
              f'{x},{base - 240 * s} C{x + 8 * s},{base - 215 * s} {x + 12 * s},{base - 190 * s} {x},{base - 150 * s} Z" '
              f'fill="#fffdf5" stroke="#c8c0b0" stroke-width="1"/>')
    stem = f'<path d="M{x},{base} L{x},{base - 150 * s}" stroke="#3f8a3a" stroke-width="{5 * s + 1}"/>'
    leaves = "".join(
        f'<path d="M{x},{base - y * s} q{30 * s * d},{-10 * s} {42 * s * d},{-38 * s} '
        f'q{-24 * s * d},{6 * s} {-42 * s * d},{38 * s} Z" fill="#4fa04a"/>'
        for y, d in [(40, -1), (75, 1), (110, -1)])
    stamens = "".join(f'<circle cx="{x + dx * s}" cy="{base - 205 * s}" r="{3 * s + 1}" fill="{c.GOLD}"/>'
                      for dx in (-8, 0, 8))
    return stem + leaves + petals + middle + stamens


def thorn_crown(x, y, rx, ry):
    strands = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="none" stroke="{col}" '
                      f'stroke-width="4" transform="rotate({a} {x} {y})"/>'
                      for a, col in [(-4, "#6b4a22"), (3, "#8a6430"), (0, "#5a3a18")])
    thorns = []
    for i in range(18):
        a = math.radians(i * 20)
        px, py = x + rx * math.cos(a), y + ry * math.sin(a)
        qx, qy = x + (rx + 9) * math.cos(a + 0.08), y + (ry + 7) * math.sin(a + 0.08)
        thorns.append(f'<path d="M{px - 2:.1f},{py:.1f} L{qx:.1f},{qy:.1f} L{px + 2:.1f},{py:.1f} Z" fill="#4a2e10"/>')
    return strands + "".join(thorns)


def crown(x, base, scale):
    s = scale
    body = (f"M{x - 60 * s},{base} L{x - 68 * s},{base - 62 * s} L{x - 34 * s},{base - 32 * s} "
            f"L{x},{base - 78 * s} L{x + 34 * s},{base - 32 * s} L{x + 68 * s},{base - 62 * s} L{x + 60 * s},{base} Z")
    gems = "".join(f'<circle cx="{x + dx * s}" cy="{base - dy * s}" r="{r * s}" fill="{col}"/>'
                   for dx, dy, r, col in [(-68, 64, 7, "#fff"), (0, 80, 8, "#fff"), (68, 64, 7, "#fff"),
                                          (0, 16, 9, "#d41c2c"), (-34, 14, 6, "#2f6fd0"), (34, 14, 6, "#2f6fd0")])
    return (f'<path d="{body}" fill="url(#mGold)" stroke="{c.GOLD_DARK}" stroke-width="2"/>'
            f'<rect x="{x - 62 * s}" y="{base - 4 * s}" width="{124 * s}" height="{16 * s}" rx="3" '
            f'fill="url(#mGold)" stroke="{c.GOLD_DARK}" stroke-width="2"/>' + gems)


def twelve_stars(x, y, r, size, colour=c.GOLD_LIGHT):
    out = []
    for i in range(12):
        a = math.radians(-90 + i * 30)
        out.append(c.star(x + r * math.cos(a), y + r * math.sin(a), size, size * 0.42, colour,
                          extra=f'stroke="{c.GOLD_DARK}" stroke-width="0.6"'))
    return "".join(out)
