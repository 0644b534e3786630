"""The two musician angels of the home screen and their moving arm pieces.

Everything is drawn in body coordinates: the origin is the body picture's
centre, y down. Each arm piece is drawn in the same coordinates and then cut
out in a box placed so that its turning point lands on the place the home
screen gives it:

  violin angel (body 340 x 560): the bowing arm turns about body (-65, -50),
      which is 6.15 % of the arm picture's width and half its height;
  harp angel (body 380 x 600): the back hand turns about (-5, -50) at 82 % of
      its width and half its height (drawn behind the body); the front hand
      turns about (45, -50) at 82 % of its width and 1.5 % of its height.

At angle 0 the bow lies across the violin's strings and both harp hands
touch the strings; the front hand rests at the foot of the strings, so its
swing of up to 72 degrees runs it up along them towards the neck.

Each angel stands on a cloud whose base thins out into the sky (blurred
and faded towards the bottom); the body pictures leave room below it, so
nothing of the figure meets an edge of its picture.
"""
import math

from . import style
from .picture import Picture
from .shapes import fmt

VIOLIN_BODY = (340, 560)
VIOLIN_ARM = (240, 220, 0.0615, 0.5, (-65, -50))
HARP_BODY = (380, 600)
HARP_BACK_HAND = (170, 70, 0.82, 0.5, (-5, -50))
HARP_FRONT_HAND = (200, 200, 0.82, 0.015, (45, -50))

ROBE = "#f4f7fb"
ROBE_SHADE = "#b7cbe0"
ROBE_LINE = "#8aa3bf"
WING_LINE = "#a9bed3"


def common_defs(p):
    return (
        style.linear(p + "robe", [(0, "#ffffff"), (0.55, ROBE), (1, ROBE_SHADE)], 0, 0, 1, 1)
        + style.linear(p + "wing", [(0, "#ffffff"), (0.6, "#eef3f8"), (1, "#c4d4e4")], 0, 0, 1, 1)
        + style.radial(p + "skin", [(0, "#fbe3cf"), (0.75, style.SKIN), (1, style.SKIN_SHADE)],
                       0.45, 0.4, 0.65)
        + style.radial(p + "hair", [(0, "#f3cf6e"), (0.7, style.HAIR), (1, style.HAIR_DARK)],
                       0.45, 0.35, 0.7)
        + style.gold_gradient(p + "gold")
        + style.radial(p + "glow", [(0, "#fff6c8", 0.9), (1, "#fff6c8", 0)])
        + style.shadow(p + "sh", dy=3, blur=3, opacity=0.3)
        + style.linear(p + "cloud", [(0, "#ffffff", 0.95), (1, "#cfdff0", 0.9)])
    )


# --- wings -------------------------------------------------------------

WING_EDGE = [(125, -118), (134, -88), (130, -58), (118, -30), (100, -6), (78, 14), (52, 28),
             (26, 30), (6, 18)]


def scallop(points, bulge_from):
    """A path through points whose segments bulge away from bulge_from."""
    cx, cy = bulge_from
    d = f"M{fmt(points[0][0])},{fmt(points[0][1])}"
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        mx, my = (ax + bx) / 2, (ay + by) / 2
        ox, oy = mx - cx, my - cy
        n = math.hypot(ox, oy) or 1
        k = math.hypot(bx - ax, by - ay) * 0.38
        d += f" Q{fmt(mx + ox / n * k)},{fmt(my + oy / n * k)} {fmt(bx)},{fmt(by)}"
    return d


def wing(p, transform):
    """A right-pointing wing rooted at (0, 0); transform places and mirrors it."""
    centre = (55, -45)
    outline = (
        "M0,0 C14,-62 64,-112 125,-118 " + scallop(WING_EDGE, centre)[len("M125,-118"):] + " Z"
    )
    rows = []
    for f in (0.72, 0.46):
        pts = [(centre[0] * (1 - f) + x * f, centre[1] * (1 - f) + y * f) for x, y in WING_EDGE]
        rows.append(
            f'<path d="{scallop(pts, centre)}" fill="none" stroke="{WING_LINE}" stroke-width="1.6"/>'
        )
    quills = "".join(
        f'<path d="M{fmt(8 + i * 2)},{fmt(-4 - i)} L{fmt(x * 0.92)},{fmt(y * 0.92)}" '
        f'stroke="{WING_LINE}" stroke-opacity="0.5" stroke-width="1"/>'
        for i, (x, y) in enumerate(WING_EDGE[:-2])
    )
    return (
        f'<g transform="{transform}"><path d="{outline}" fill="url(#{p}wing)" stroke="{WING_LINE}" '
        f'stroke-width="2" stroke-linejoin="round"/>{quills}{"".join(rows)}</g>'
    )


# --- head ----------------------------------------------------------------


def head(p, cx, cy, r, tilt, look):
    """A serene face with closed eyes and golden curls; look shifts the
    features sideways (-1 left, 0 front, +1 right)."""
    curls = "".join(
        f'<circle cx="{fmt(cx + r * 1.02 * math.cos(a))}" cy="{fmt(cy - r * 0.15 + r * 0.95 * math.sin(a))}" '
        f'r="{fmt(r * 0.3)}" fill="url(#{p}hair)" stroke="{style.HAIR_DARK}" stroke-width="0.8"/>'
        for a in [math.radians(d) for d in range(-200, 30, 23)]
    )
    fx = cx + look * r * 0.22
    eyes = "".join(
        f'<path d="M{fmt(fx + dx - r * 0.17)},{fmt(cy + r * 0.02)} q{fmt(r * 0.17)},{fmt(r * 0.13)} '
        f'{fmt(r * 0.34)},0" fill="none" stroke="#6b4426" stroke-width="1.8" stroke-linecap="round"/>'
        for dx in (-r * 0.36, r * 0.36)
    )
    cheeks = "".join(
        f'<circle cx="{fmt(fx + dx)}" cy="{fmt(cy + r * 0.32)}" r="{fmt(r * 0.16)}" fill="#f29a8a" '
        f'fill-opacity="0.35"/>'
        for dx in (-r * 0.5, r * 0.5)
    )
    fringe = (
        f'<path d="M{fmt(cx - r * 0.95)},{fmt(cy - r * 0.1)} C{fmt(cx - r * 0.9)},{fmt(cy - r * 1.05)} '
        f'{fmt(cx + r * 0.9)},{fmt(cy - r * 1.05)} {fmt(cx + r * 0.95)},{fmt(cy - r * 0.1)} '
        f'C{fmt(cx + r * 0.6)},{fmt(cy - r * 0.55)} {fmt(cx + look * r * 0.3)},{fmt(cy - r * 0.75)} '
        f'{fmt(cx - r * 0.2)},{fmt(cy - r * 0.45)} C{fmt(cx - r * 0.5)},{fmt(cy - r * 0.6)} '
        f'{fmt(cx - r * 0.8)},{fmt(cy - r * 0.4)} {fmt(cx - r * 0.95)},{fmt(cy - r * 0.1)} Z" '
        f'fill="url(#{p}hair)" stroke="{style.HAIR_DARK}" stroke-width="0.8"/>'
    )
    return (
        f'<g transform="rotate({tilt} {fmt(cx)} {fmt(cy)})">{curls}'
        f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(r * 0.9)}" ry="{fmt(r)}" fill="url(#{p}skin)" '
        f'stroke="{style.SKIN_SHADE}" stroke-width="1"/>'
        f"{cheeks}{eyes}"
        f'<path d="M{fmt(fx - r * 0.12)},{fmt(cy + r * 0.52)} q{fmt(r * 0.12)},{fmt(r * 0.1)} '
        f'{fmt(r * 0.24)},0" fill="none" stroke="#b5564a" stroke-width="1.8" stroke-linecap="round"/>'
        f"{fringe}</g>"
    )


def halo(p, cx, cy, rx):
    return (
        f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx * 1.6)}" ry="{fmt(rx * 0.7)}" fill="url(#{p}glow)"/>'
        f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(rx * 0.28)}" fill="none" '
        f'stroke="url(#{p}gold)" stroke-width="5"/>'
    )


# --- clothes, limbs, clouds ----------------------------------------------


def sleeve(p, pts, width):
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
    return (
        f'<path d="{d}" fill="none" stroke="{ROBE_LINE}" stroke-width="{width + 3}" '
        f'stroke-linecap="round" stroke-linejoin="round"/>'
        f'<path d="{d}" fill="none" stroke="url(#{p}robe)" stroke-width="{width}" '
        f'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def hand(p, x, y, r, turn=0):
    fingers = "".join(
        f'<ellipse cx="{fmt(x + r * 0.9)}" cy="{fmt(y + dy)}" rx="{fmt(r * 0.5)}" ry="{fmt(r * 0.26)}" '
        f'fill="url(#{p}skin)" stroke="{style.SKIN_SHADE}" stroke-width="0.8"/>'
        for dy in (-r * 0.45, 0, r * 0.45)
    )
    return (
        f'<g transform="rotate({turn} {fmt(x)} {fmt(y)})">{fingers}'
        f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" fill="url(#{p}skin)" '
        f'stroke="{style.SKIN_SHADE}" stroke-width="1"/></g>'
    )


def cloud(p, cx, cy, w):
    """Puffs lit from above, softened a little and faded out towards their
    base, which melts into the sky instead of ending in an edge."""
    puffs = [(-0.38, 0.1, 0.2), (-0.18, -0.05, 0.26), (0.08, -0.08, 0.28), (0.32, 0.04, 0.22),
             (0.0, 0.14, 0.3), (-0.3, 0.2, 0.18), (0.3, 0.2, 0.18)]
    top, bottom = cy - 0.45 * w, cy + 0.48 * w
    fade = (
        f'<linearGradient id="{p}cloudFade" gradientUnits="userSpaceOnUse" x1="0" y1="{fmt(cy + 0.05 * w)}" '
        f'x2="0" y2="{fmt(bottom)}"><stop offset="0" stop-color="#ffffff"/>'
        f'<stop offset="0.5" stop-color="#ffffff" stop-opacity="0.6"/>'
        f'<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>'
        f'<mask id="{p}cloudMask" maskUnits="userSpaceOnUse" x="{fmt(cx - w)}" y="{fmt(top)}" '
        f'width="{fmt(2 * w)}" height="{fmt(bottom - top)}">'
        f'<rect x="{fmt(cx - w)}" y="{fmt(top)}" width="{fmt(2 * w)}" height="{fmt(bottom - top)}" '
        f'fill="url(#{p}cloudFade)"/></mask>'
        + style.blur(p + "cloudSoft", 2.5)
    )
    circles = "".join(
        f'<circle cx="{fmt(cx + dx * w)}" cy="{fmt(cy + dy * w)}" r="{fmt(r * w)}" fill="url(#{p}cloud)"/>'
        for dx, dy, r in puffs
    )
    return (f'<defs>{fade}</defs><g mask="url(#{p}cloudMask)"><g filter="url(#{p}cloudSoft)">{circles}</g></g>')


def robe(p, outline, folds):
    fold_svg = "".join(
        f'<path d="{d}" fill="none" stroke="{ROBE_LINE}" stroke-opacity="0.55" stroke-width="1.6" '
        f'stroke-linecap="round"/>'
        for d in folds
    )
    return (
        f'<path d="{outline}" fill="url(#{p}robe)" stroke="{ROBE_LINE}" stroke-width="2" '
        f'stroke-linejoin="round"/>{fold_svg}'
    )


# --- instruments ---------------------------------------------------------

VIOLIN_FROM = (-15, -72)
VIOLIN_TO = (120, -5)


def violin(p):
    """Lies from the chin rest (VIOLIN_FROM) to the scroll (VIOLIN_TO)."""
    (x0, y0), (x1, y1) = VIOLIN_FROM, VIOLIN_TO
    turn = math.degrees(math.atan2(y1 - y0, x1 - x0))
    scale = math.hypot(x1 - x0, y1 - y0) / 140
    body = (
        "M4,0 C4,-20 22,-24 32,-17 C38,-13 44,-12 50,-15 C60,-21 78,-18 80,0 "
        "C78,18 60,21 50,15 C44,12 38,13 32,17 C22,24 4,20 4,0 Z"
    )
    strings = "".join(f'<path d="M10,{dy} L120,{dy * 0.4}" stroke="#f0e6c8" stroke-width="0.5"/>'
                      for dy in (-2.4, -0.8, 0.8, 2.4))
    return (
        f'<g transform="translate({x0},{y0}) rotate({fmt(turn)}) scale({fmt(scale)})">'
        f'<path d="{body}" fill="url(#{p}wood)" stroke="#4a230c" stroke-width="1.4"/>'
        f'<path d="M8,0 C8,-14 22,-18 31,-12" fill="none" stroke="#ffd9a0" stroke-opacity="0.5" '
        f'stroke-width="1.5"/>'
        f'<path d="M36,-9 c3,3 -3,6 0,9 M36,9 c3,-3 -3,-6 0,-9" fill="none" stroke="#2a1205" '
        f'stroke-width="1.2" transform="translate(0,0)"/>'
        f'<path d="M52,-3.5 L118,-2.5 L118,2.5 L52,3.5 Z" fill="#1e1a18"/>'
        f'<rect x="116" y="-3.5" width="14" height="7" rx="2" fill="url(#{p}wood)" stroke="#4a230c" '
        f'stroke-width="1"/>'
        f'<circle cx="134" cy="0" r="5.5" fill="url(#{p}wood)" stroke="#4a230c" stroke-width="1"/>'
        f'<path d="M122,-3.5 v-3 M126,-3.5 v-3 M122,3.5 v3 M126,3.5 v3" stroke="#2a1205" stroke-width="2"/>'
        f'<rect x="6" y="-5" width="12" height="10" rx="3" fill="#1e1a18"/>'
        f'<rect x="27" y="-7" width="2.4" height="14" fill="#e8d2a0"/>'
        f"{strings}</g>"
    )


def wood_defs(p):
    return style.linear(p + "wood", [(0, "#c76a2c"), (0.5, "#9a4a1c"), (1, "#5e2a0c")], 0, 0, 0, 1)


HARP_SOUNDBOX = ((-125, 170), (-15, -95))


HARP_NECK = [
    [(-146, -140), (-120, -160), (-95, -100), (-60, -112)],
    [(-60, -112), (-35, -120), (-25, -108), (-12, -100)],
]


def bern(t):
    u = 1 - t
    return (u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t)


def neck_y(x):
    """Height of the harp's neck above x, where the strings hang from."""
    best_y, best_d = HARP_NECK[0][0][1], float("inf")
    for segment in HARP_NECK:
        for i in range(100):
            weights = bern(i / 99)
            px = sum(w * pt[0] for w, pt in zip(weights, segment))
            if abs(px - x) < best_d:
                best_d = abs(px - x)
                best_y = sum(w * pt[1] for w, pt in zip(weights, segment))
    return best_y


def harp(p):
    (bx, by), (tx, ty) = HARP_SOUNDBOX
    slope = (ty - by) / (tx - bx)
    first, second = HARP_NECK
    neck = (f"M{first[0][0]},{first[0][1]} C" + " ".join(f"{x},{y}" for x, y in first[1:])
            + " C" + " ".join(f"{x},{y}" for x, y in second[1:]))
    strings = []
    for i in range(13):
        x = -134 + i * 9
        top = neck_y(x) + 6
        bottom = by + slope * (x - bx)
        if bottom - top < 10:
            continue
        colour = "#c8102e" if i % 7 == 3 else "#f8f0dc"
        strings.append(f'<path d="M{x},{fmt(top)} V{fmt(bottom)}" stroke="{colour}" stroke-width="1.3"/>')
    pillar = "M-146,-140 C-140,-60 -140,60 -128,172"
    return (
        "".join(strings)
        + f'<path d="M{bx - 8},{by + 6} L{tx - 6},{ty - 8} L{tx + 10},{ty + 2} L{bx + 14},{by + 10} Z" '
        f'fill="url(#{p}wood)" stroke="#4a230c" stroke-width="1.5" stroke-linejoin="round"/>'
        f'<path d="M{bx},{by} L{tx},{ty}" stroke="url(#{p}gold)" stroke-width="3"/>'
        + "".join(
            f'<path d="{d}" fill="none" stroke="#5e3a0c" stroke-width="15" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="url(#{p}gold)" stroke-width="11" stroke-linecap="round"/>'
            for d in (neck, pillar)
        )
        + f'<path d="M-156,-146 l10,-18 l10,18 Z" fill="url(#{p}gold)" stroke="#5e3a0c" stroke-width="1.5"/>'
        f'<ellipse cx="-128" cy="176" rx="22" ry="7" fill="url(#{p}gold)" stroke="#5e3a0c" stroke-width="1.5"/>'
    )


# --- the violin angel ----------------------------------------------------

VIOLIN_HAND = (3, 4)
BOW_TIP = (79, -149)


def violin_body(p):
    outline = ("M-26,-72 C-50,-66 -62,-52 -60,-30 C-66,20 -92,90 -108,168 "
               "C-60,182 40,184 104,168 C92,100 72,30 64,-26 C62,-52 48,-68 26,-72 Z")
    folds = ["M-30,10 C-44,70 -56,120 -62,168", "M0,20 C-4,80 -6,130 -10,176",
             "M30,14 C40,70 50,120 60,170", "M-20,-60 C-10,-40 10,-40 20,-60"]
    return (
        wing(p, "translate(14,-62) scale(0.98)")
        + wing(p, "translate(-14,-62) scale(-0.98,0.98)")
        + halo(p, 4, -158, 30)
        + robe(p, outline, folds)
        + f'<path d="M-58,18 C-20,30 24,30 62,16 L64,30 C24,44 -20,44 -60,32 Z" fill="url(#{p}gold)" '
        f'stroke="{style.GOLD_DARK}" stroke-width="1"/>'
        + f'<path d="M-104,160 C-60,174 40,176 102,160" fill="none" stroke="url(#{p}gold)" stroke-width="5"/>'
        + cloud(p, 0, 178, 196)
        + sleeve(p, [(50, -56), (76, 8), (84, -20)], 24)
        + violin(p)
        + hand(p, 84, -24, 10, -70)
        + f'<path d="M-14,-84 h28 v16 h-28 Z" fill="url(#{p}skin)"/>'
        + head(p, 4, -112, 34, 14, 0.4)
    )


def violin_arm(p):
    hx, hy = VIOLIN_HAND
    tx, ty = BOW_TIP
    ang = math.atan2(ty - hy, tx - hx)
    nx, ny = -math.sin(ang) * 4, math.cos(ang) * 4
    return (
        f'<path d="M{hx - 4},{hy + 8} L{fmt(tx)},{fmt(ty)}" stroke="#f5efe0" stroke-width="1.6"/>'
        f'<path d="M{fmt(hx - 4 + nx)},{fmt(hy + 8 + ny)} L{fmt(tx + nx)},{fmt(ty + ny)}" stroke="#5b2e10" '
        f'stroke-width="3" stroke-linecap="round"/>'
        f'<path d="M{fmt(tx + nx)},{fmt(ty + ny)} l{fmt(-nx * 1.2)},{fmt(-ny * 1.2)} l-3,7 Z" fill="#5b2e10"/>'
        + sleeve(p, [(-65, -50), (-46, 8), (-6, 8)], 26)
        + hand(p, hx, hy, 10, -60)
        + f'<rect x="{hx - 9}" y="{hy + 4}" width="12" height="7" rx="2" fill="#1e1a18" '
        f'transform="rotate({fmt(math.degrees(ang) + 90)} {hx} {hy})"/>'
    )


# --- the harp angel ------------------------------------------------------


def harp_body(p):
    outline = ("M-12,-74 C-28,-66 -34,-50 -30,-30 C-40,30 -70,100 -92,186 "
               "C-40,200 60,202 120,186 C108,110 86,40 78,-26 C76,-52 62,-70 44,-76 Z")
    folds = ["M-10,10 C-24,80 -34,140 -40,190", "M24,20 C22,90 22,140 24,196",
             "M54,12 C64,80 76,140 86,192"]
    return (
        wing(p, "translate(-4,-70) rotate(-8) scale(-0.85,0.95)")
        + wing(p, "translate(36,-70) rotate(2) scale(0.95)")
        + halo(p, 26, -172, 30)
        + robe(p, outline, folds)
        + f'<path d="M-34,20 C0,32 50,32 84,18 L86,32 C50,46 0,46 -36,34 Z" fill="url(#{p}gold)" '
        f'stroke="{style.GOLD_DARK}" stroke-width="1"/>'
        + f'<path d="M-88,178 C-40,192 60,194 118,178" fill="none" stroke="url(#{p}gold)" stroke-width="5"/>'
        + cloud(p, 16, 196, 206)
        + f'<path d="M10,-92 h26 v18 h-26 Z" fill="url(#{p}skin)"/>'
        + head(p, 24, -124, 34, -10, -0.8)
        + harp(p)
    )


HARP_BACK = (-112, -50)
HARP_FRONT = (-76, 52)


def harp_back_hand(p):
    return sleeve(p, [(-5, -50), (-60, -40), (-100, -50)], 22) + hand(p, *HARP_BACK, 10, 180)


def harp_front_hand(p):
    return sleeve(p, [(45, -38), (-4, 62), (-64, 54)], 24) + hand(p, *HARP_FRONT, 11, 185)


# --- pictures --------------------------------------------------------------


def body_picture(path, size, draw_body, extra_defs):
    def draw(w, h):
        p = "an_"
        return (common_defs(p) + extra_defs(p),
                f'<g transform="translate({w / 2},{h / 2})" filter="url(#{p}sh)">{draw_body(p)}</g>')

    return Picture(path, size[0], size[1], draw)


def arm_picture(path, geometry, draw_arm, extra_defs):
    """geometry: (width, height, pivot x fraction, pivot y fraction,
    pivot in body coordinates)."""
    w, h, fx, fy, (px, py) = geometry

    def draw(_w, _h):
        p = "ar_"
        ox, oy = w * fx - px, h * fy - py
        return (common_defs(p) + extra_defs(p),
                f'<g transform="translate({fmt(ox)},{fmt(oy)})">{draw_arm(p)}</g>')

    return Picture(path, w, h, draw)


def pictures():
    return [
        body_picture("assets/anjoE.png", VIOLIN_BODY, violin_body, wood_defs),
        arm_picture("assets/anjoE_mao.png", VIOLIN_ARM, violin_arm, wood_defs),
        body_picture("assets/anjoD.png", HARP_BODY, harp_body, wood_defs),
        arm_picture("assets/anjoD_maoback.png", HARP_BACK_HAND, harp_back_hand, wood_defs),
        arm_picture("assets/anjoD_mao.png", HARP_FRONT_HAND, harp_front_hand, wood_defs),
    ]
