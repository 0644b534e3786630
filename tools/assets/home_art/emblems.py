"""Small symbols shared by icons, tabs and medallions. Each takes a centre
and a size and returns an SVG fragment; colours come from the caller."""
import math

from .shapes import circle_points, cross, fmt, polygon_path, star


def globe(cx, cy, r, stroke, width):
    s = f'stroke="{stroke}" stroke-width="{fmt(width)}" fill="none"'
    return (
        f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {s}/>'
        f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(r * 0.45)}" ry="{fmt(r)}" {s}/>'
        f'<path d="M{fmt(cx)},{fmt(cy - r)} V{fmt(cy + r)} M{fmt(cx - r)},{fmt(cy)} H{fmt(cx + r)} '
        f'M{fmt(cx - r * 0.87)},{fmt(cy - r * 0.5)} H{fmt(cx + r * 0.87)} '
        f'M{fmt(cx - r * 0.87)},{fmt(cy + r * 0.5)} H{fmt(cx + r * 0.87)}" {s}/>'
    )


def rosary(cx, cy, r, bead, fill, stroke, cross_fill, beads=10, gap_deg=40):
    """A loop of beads open at the bottom, a short pendant and a cross."""
    out = []
    n = beads
    for i in range(n):
        a = math.radians(90 + gap_deg / 2 + (360 - gap_deg) * i / (n - 1))
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        out.append(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(bead)}"/>')
    bottom = cy + r
    out.append(f'<circle cx="{fmt(cx)}" cy="{fmt(bottom + bead * 2.6)}" r="{fmt(bead * 1.1)}"/>')
    beads_svg = f'<g fill="{fill}" stroke="{stroke}" stroke-width="{fmt(bead * 0.3)}">{"".join(out)}</g>'
    chain = (
        f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="none" stroke="{stroke}" '
        f'stroke-width="{fmt(bead * 0.35)}"/>'
        f'<path d="M{fmt(cx)},{fmt(bottom)} V{fmt(bottom + bead * 5)}" stroke="{stroke}" '
        f'stroke-width="{fmt(bead * 0.4)}"/>'
    )
    ch = bead * 7
    cross_svg = (
        f'<path d="{cross(cx, bottom + bead * 4.3 + ch / 2, ch, ch * 0.62)}" fill="{cross_fill}" '
        f'stroke="{stroke}" stroke-width="{fmt(bead * 0.3)}"/>'
    )
    return chain + beads_svg + cross_svg


def crown(cx, cy, w, fill, stroke, jewel="#c8102e"):
    h = w * 0.62
    x0, y0 = cx - w / 2, cy - h / 2
    pts = [
        (x0, y0 + h * 0.78), (x0 + w * 0.02, y0 + h * 0.18), (x0 + w * 0.25, y0 + h * 0.5),
        (x0 + w * 0.5, y0), (x0 + w * 0.75, y0 + h * 0.5), (x0 + w * 0.98, y0 + h * 0.18),
        (x0 + w, y0 + h * 0.78),
    ]
    sw = w * 0.04
    return (
        f'<path d="{polygon_path(pts)}" fill="{fill}" stroke="{stroke}" stroke-width="{fmt(sw)}" '
        f'stroke-linejoin="round"/>'
        f'<rect x="{fmt(x0)}" y="{fmt(y0 + h * 0.74)}" width="{fmt(w)}" height="{fmt(h * 0.26)}" '
        f'rx="{fmt(sw)}" fill="{fill}" stroke="{stroke}" stroke-width="{fmt(sw)}"/>'
        + "".join(
            f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(w * 0.055)}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{fmt(sw * 0.7)}"/>'
            for x, y in [pts[1], pts[3], pts[5]]
        )
        + f'<circle cx="{fmt(cx)}" cy="{fmt(y0 + h * 0.87)}" r="{fmt(w * 0.06)}" fill="{jewel}"/>'
    )


def crown_of_thorns(cx, cy, r, colour):
    out = [f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(r)}" ry="{fmt(r * 0.55)}" fill="none" '
           f'stroke="{colour}" stroke-width="{fmt(r * 0.16)}"/>',
           f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(r * 0.92)}" ry="{fmt(r * 0.48)}" fill="none" '
           f'stroke="{colour}" stroke-width="{fmt(r * 0.08)}" transform="rotate(8 {fmt(cx)} {fmt(cy)})"/>']
    for i in range(14):
        a = 2 * math.pi * i / 14
        x, y = cx + r * math.cos(a), cy + r * 0.55 * math.sin(a)
        dx, dy = math.cos(a + 0.5), math.sin(a + 0.5) * 0.8
        out.append(
            f'<path d="M{fmt(x)},{fmt(y)} l{fmt(dx * r * 0.32)},{fmt(dy * r * 0.32)}" '
            f'stroke="{colour}" stroke-width="{fmt(r * 0.07)}" stroke-linecap="round"/>'
        )
    return "".join(out)


def sunburst(cx, cy, r_in, r_out, rays, fill):
    pts = []
    for i in range(rays * 2):
        rr = r_out if i % 2 == 0 else r_in
        a = math.pi * i / rays - math.pi / 2
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return f'<path d="{polygon_path(pts)}" fill="{fill}"/>'


def flame(cx, base_y, h, outer, inner):
    w = h * 0.42
    top = base_y - h
    return (
        f'<path d="M{fmt(cx)},{fmt(top)} C{fmt(cx + w * 0.2)},{fmt(top + h * 0.3)} {fmt(cx + w * 0.6)},'
        f'{fmt(top + h * 0.5)} {fmt(cx + w * 0.5)},{fmt(top + h * 0.78)} C{fmt(cx + w * 0.4)},'
        f'{fmt(base_y)} {fmt(cx - w * 0.4)},{fmt(base_y)} {fmt(cx - w * 0.5)},{fmt(top + h * 0.78)} '
        f'C{fmt(cx - w * 0.6)},{fmt(top + h * 0.5)} {fmt(cx - w * 0.2)},{fmt(top + h * 0.3)} '
        f'{fmt(cx)},{fmt(top)} Z" fill="{outer}"/>'
        f'<path d="M{fmt(cx)},{fmt(top + h * 0.38)} C{fmt(cx + w * 0.28)},{fmt(top + h * 0.6)} '
        f'{fmt(cx + w * 0.3)},{fmt(base_y - h * 0.08)} {fmt(cx)},{fmt(base_y - h * 0.06)} '
        f'C{fmt(cx - w * 0.3)},{fmt(base_y - h * 0.08)} {fmt(cx - w * 0.28)},{fmt(top + h * 0.6)} '
        f'{fmt(cx)},{fmt(top + h * 0.38)} Z" fill="{inner}"/>'
    )


def dove(cx, cy, s, fill, stroke):
    """The descending dove of the Holy Spirit, wings spread, head down;
    s is its wingspan."""
    k = s / 100
    wing = ("M-6,-6 C-16,-24 -34,-36 -50,-32 Q-47,-24 -44,-20 Q-42,-14 -36,-13 Q-34,-7 -27,-6 "
            "Q-24,-1 -17,-1 Q-13,4 -6,4 Z")
    tail = "M-3,-12 L-11,-33 Q-6,-31 -4,-36 Q0,-33 4,-36 Q6,-31 11,-33 L3,-12 Z"
    attrs = (f'fill="{fill}" stroke="{stroke}" stroke-width="1.4" stroke-linejoin="round" '
             f'vector-effect="non-scaling-stroke"')
    return (
        f'<g transform="translate({fmt(cx)},{fmt(cy)}) scale({fmt(k)})">'
        f'<path d="{tail}" {attrs}/>'
        f'<path d="{wing}" {attrs}/><path d="{wing}" transform="scale(-1,1)" {attrs}/>'
        f'<ellipse cx="0" cy="2" rx="7.5" ry="15" {attrs}/>'
        f'<circle cx="0" cy="18" r="6.5" {attrs}/>'
        f'<path d="M-2,23.5 L0,28 L2,23.5 Z" fill="#e0a040"/>'
        f"</g>"
    )


def heart(cx, cy, w, fill, stroke="none", sw=0):
    k = w / 100
    d = ("M0,30 C-10,20 -50,0 -50,-22 C-50,-40 -36,-48 -25,-48 C-12,-48 -4,-40 0,-30 "
         "C4,-40 12,-48 25,-48 C36,-48 50,-40 50,-22 C50,0 10,20 0,30 Z")
    return (
        f'<path d="{d}" transform="translate({fmt(cx)},{fmt(cy + w * 0.09)}) scale({fmt(k)})" '
        f'fill="{fill}" stroke="{stroke}" stroke-width="{fmt(sw / k if k else 0)}"/>'
    )


def open_book(cx, cy, w, page, edge, spine):
    h = w * 0.58
    x0, y0 = cx - w / 2, cy - h / 2
    left = (f"M{fmt(cx)},{fmt(y0 + h * 0.12)} C{fmt(cx - w * 0.2)},{fmt(y0)} {fmt(x0 + w * 0.1)},"
            f"{fmt(y0)} {fmt(x0)},{fmt(y0 + h * 0.08)} V{fmt(y0 + h * 0.92)} C{fmt(x0 + w * 0.12)},"
            f"{fmt(y0 + h * 0.84)} {fmt(cx - w * 0.2)},{fmt(y0 + h * 0.86)} {fmt(cx)},{fmt(y0 + h)} Z")
    right = (f"M{fmt(cx)},{fmt(y0 + h * 0.12)} C{fmt(cx + w * 0.2)},{fmt(y0)} {fmt(x0 + w * 0.9)},"
             f"{fmt(y0)} {fmt(x0 + w)},{fmt(y0 + h * 0.08)} V{fmt(y0 + h * 0.92)} C{fmt(x0 + w * 0.88)},"
             f"{fmt(y0 + h * 0.84)} {fmt(cx + w * 0.2)},{fmt(y0 + h * 0.86)} {fmt(cx)},{fmt(y0 + h)} Z")
    lines = "".join(
        f'<path d="M{fmt(x0 + w * a)},{fmt(y0 + h * (0.3 + 0.15 * i))} H{fmt(x0 + w * b)}" '
        f'stroke="{edge}" stroke-width="{fmt(w * 0.018)}" stroke-linecap="round" opacity="0.6"/>'
        for i in range(4) for a, b in [(0.1, 0.4), (0.6, 0.9)]
    )
    sw = fmt(w * 0.025)
    return (
        f'<path d="{left}" fill="{page}" stroke="{edge}" stroke-width="{sw}" stroke-linejoin="round"/>'
        f'<path d="{right}" fill="{page}" stroke="{edge}" stroke-width="{sw}" stroke-linejoin="round"/>'
        f'{lines}<path d="M{fmt(cx)},{fmt(y0 + h * 0.12)} V{fmt(y0 + h)}" stroke="{spine}" '
        f'stroke-width="{fmt(w * 0.03)}"/>'
    )


def tick(cx, cy, s, colour, width):
    return (
        f'<path d="M{fmt(cx - s * 0.42)},{fmt(cy + s * 0.02)} L{fmt(cx - s * 0.12)},{fmt(cy + s * 0.32)} '
        f'L{fmt(cx + s * 0.45)},{fmt(cy - s * 0.34)}" fill="none" stroke="{colour}" '
        f'stroke-width="{fmt(width)}" stroke-linecap="round" stroke-linejoin="round"/>'
    )


def praying_hands(cx, cy, s, skin, shade, cuff, cuff_line):
    """Two palms pressed together, fingers up, in a box of side s."""
    k = s / 100
    hand = ("M0,-44 C-5,-44 -8,-40 -9,-34 L-12,-8 C-13,-2 -19,0 -22,6 C-25,12 -22,18 -18,22 "
            "L-14,30 L0,30 Z")
    thumb = "M-11,-6 C-15,-14 -20,-14 -21,-8 C-22,-2 -19,2 -16,4"
    fingers = "M-3,-40 V-14 M-6,-36 V-12"
    one = (
        f'<path d="{hand}" fill="{{fill}}" stroke="{shade}" stroke-width="2" stroke-linejoin="round"/>'
        f'<path d="{thumb}" fill="none" stroke="{shade}" stroke-width="1.8" stroke-linecap="round"/>'
        f'<path d="{fingers}" stroke="{shade}" stroke-width="1.2" stroke-opacity="0.7"/>'
        f'<path d="M-16,28 H0 V44 H-18 Z" fill="{cuff}" stroke="{cuff_line}" stroke-width="1.6"/>'
    )
    return (
        f'<g transform="translate({fmt(cx)},{fmt(cy)}) scale({fmt(k)})">'
        f'<g>{one.format(fill=skin)}</g><g transform="scale(-1,1)">{one.format(fill=skin)}</g></g>'
    )


__all__ = ["globe", "rosary", "crown", "crown_of_thorns", "sunburst", "flame", "dove",
           "heart", "open_book", "tick", "praying_hands", "star", "cross", "circle_points"]
