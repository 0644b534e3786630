"""Backgrounds of the four prayer scenes, the side border tile and the
flower garland of the header.

Backgrounds (1536 x 2340): the prayer scene puts their bottom-left corner
at the content's left edge, the home screen their left edge on the
screen's and centres them at y = 960 above its angels; 2340 rows cover a
19.5:9 phone either way. A phone shows the first 1080 columns; the rest
carries the same sky on to the right edge of the widest screen laid out, a
3:4 tablet of 1536 x 2048 units, so no edge of the picture shows there.
Where a screen shows more to the left or below, the prayer scene draws the
picture again mirrored about that edge; so the picture is drawn with a
bleed of 100 (a little over three times the widest blur, 30), and its blurred clouds and
rays run on undimmed to its very edges, where the mirror meets them without
a crease. Their upper part is transparent, so the app's own blue shows
there and, on the home screen, the
angels drawn under the background stay visible; towards the bottom each
kind has its own colour and motif:
- nsa (rosary of Our Lady): night blue with stars and clouds,
- msr (Divine Mercy): the pale and red rays rising from below,
- cns (Little Crown): a crown of twelve stars over violet blue,
- lib (Liberation): a golden dawn with rays.

Side tile ("tile01", 250 x 250, stacked into two columns, one mirrored):
an ornamental band along its left edge with a climbing vine; the rest is
transparent. Its vine repeats every 250 rows, so the column has no seam.

Garland ("flores_topo", 700 x 220): roses and leaves hanging in a swag from
the header bar, its top-right corner at the left column's inner edge.
"""
import math

from . import common as c
from .toys import petal_ring

BG_W, BG_H = 1536, 2340
BG_BLEED = 100
# The columns every screen shows; the motifs are placed for them.
PHONE_W = 1080
TILE = 250
GARLAND_W, GARLAND_H = 700, 220

# Where the picture's rows meet the prayer scene's content: the bottom row
# is the content's bottom edge (1920).
CONTENT_TOP_ROW = BG_H - 1920


def veil(prefix, deep, mid):
    """The colour rising from the bottom, clear above the message board."""
    top = (CONTENT_TOP_ROW + 650) / BG_H
    return (c.linear(f"{prefix}veil", [(0, mid, 0), (top, mid, 0), (top + 0.12, mid, 0.35),
                                       (0.8, deep, 0.8), (1, deep, 0.97)], 0, 0, 0, 1),
            f'<rect width="{BG_W}" height="{BG_H}" fill="url(#{prefix}veil)"/>')


def clouds(y, colour, opacity, seed):
    """A bank of puffs; each puff is lit from above by its own gradient."""
    gid = f"cloud{seed}"
    fill = c.linear(gid, [(0, "#ffffff", 0.95), (0.55, colour, 0.9), (1, colour, 0.6)], 0, 0, 0, 1)
    out = []
    # The phone's columns first, then the same bank carried on to the right.
    for i in range(16 + 7):
        span, x0 = (PHONE_W + 160, -80) if i < 16 else (BG_W - PHONE_W + 80, PHONE_W)
        x = (i * 83 + seed * 53) % span + x0
        r = 60 + (i * 37 + seed * 11) % 75
        dy = ((i * 29 + seed * 7) % 50) - 10
        out.append(f'<circle cx="{x}" cy="{y + dy}" r="{r}"/>')
    out.append(f'<rect x="{-BG_BLEED}" y="{y + 30}" width="{BG_W + 2 * BG_BLEED}" height="{BG_H - y + BG_BLEED}"/>')
    return (fill + f'<g fill="url(#{gid})" opacity="{opacity}" filter="url(#cloudBlur)">' + "".join(out) + "</g>")


def scattered_stars(count, y0, y1, seed, colour="#ffffff"):
    """count stars over the phone's columns, as many again for their share
    of the columns beyond."""
    out = []
    extra = count * (BG_W - PHONE_W) // PHONE_W
    for i in range(count + extra):
        x = (i * 347 + seed * 101) % PHONE_W if i < count else PHONE_W + (i * 347 + seed * 101) % (BG_W - PHONE_W)
        y = y0 + (i * 211 + seed * 37) % (y1 - y0)
        r = 2 + (i * 7) % 5
        o = 0.35 + ((i * 13) % 50) / 100
        out.append(c.star(x, y, r * 1.8, r * 0.7, colour, points=4, rotation=0, extra=f'opacity="{o:.2f}"'))
    return "".join(out)


def background(kind):
    light = c.radial("halo", [(0, "#ffffff", 0.22), (0.45, "#fff6d8", 0.1), (1, "#fff6d8", 0)])
    blur = c.blur("cloudBlur", 6, 0.3) + c.blur("rayBlurWide", 30, 0.3)
    halo_y = CONTENT_TOP_ROW + 450
    halo = f'<circle cx="540" cy="{halo_y}" r="900" fill="url(#halo)"/>'
    if kind == "nsa":
        vdefs, vrect = veil("n", "#0d1f44", "#1f3f78")
        motif = (scattered_stars(60, CONTENT_TOP_ROW + 800, BG_H - 200, 1)
                 + clouds(BG_H - 260, "#bcd3f0", 0.35, 1) + clouds(BG_H - 120, "#e6f0ff", 0.45, 2))
    elif kind == "msr":
        vdefs, vrect = veil("m", "#140c2a", "#2a2450")
        ray_defs = (c.linear("pale", [(0, "#f4fbff", 0), (0.5, "#e6f4ff", 0.35), (1, "#ffffff", 0.7)], 0, 0, 0, 1)
                    + c.linear("red", [(0, "#ff3a50", 0), (0.5, "#e0203a", 0.35), (1, "#ff4a5a", 0.7)], 0, 0, 0, 1))
        vdefs += ray_defs
        base_y = BG_H - 330
        motif = (f'<path d="M540,{base_y} L-200,{CONTENT_TOP_ROW + 600} L330,{CONTENT_TOP_ROW + 450} Z" '
                 f'fill="url(#pale)" filter="url(#rayBlurWide)"/>'
                 f'<path d="M540,{base_y} L750,{CONTENT_TOP_ROW + 450} L1280,{CONTENT_TOP_ROW + 600} Z" '
                 f'fill="url(#red)" filter="url(#rayBlurWide)"/>'
                 + clouds(BG_H - 140, "#d8d0f0", 0.3, 3))
    elif kind == "cns":
        vdefs, vrect = veil("k", "#1a0f3e", "#3a3a8a")
        ring = []
        for i in range(12):
            a = math.radians(200 + i * 140 / 11)
            x, y = 540 + 470 * math.cos(a), CONTENT_TOP_ROW + 1380 + 330 * math.sin(a)
            ring.append(c.star(x, y, 26, 10, c.GOLD_LIGHT, extra='opacity="0.75"'))
        motif = (scattered_stars(40, CONTENT_TOP_ROW + 900, BG_H - 200, 4, "#e6dcff") + "".join(ring)
                 + clouds(BG_H - 150, "#c8c0ee", 0.35, 4))
    else:
        vdefs, vrect = veil("l", "#3a2410", "#7a5a30")
        dawn = c.radial("dawn", [(0, "#fff3c0", 0.95), (0.35, "#ffcf6a", 0.6), (1, "#ff9a40", 0)],
                        cx=540, cy=BG_H - 200, r=900, user=True)
        vdefs += (dawn + c.blur("rayBlur", 6, 0.2)
                  + c.radial("rayFade", [(0, "#fff2c8", 0.35), (0.6, "#fff2c8", 0.12), (1, "#fff2c8", 0)],
                             cx=540, cy=BG_H - 200, r=1100, user=True))
        motif = (f'<rect width="{BG_W}" height="{BG_H}" fill="url(#dawn)"/>'
                 + f'<g filter="url(#rayBlur)">'
                 + c.rays(540, BG_H - 200, 120, 1100, 18, 2.2, "url(#rayFade)", rotation=-90)
                 + "</g>"
                 + clouds(BG_H - 130, "#fff0d8", 0.3, 5))
    return f"<defs>{light}{blur}{vdefs}</defs>{vrect}{halo}{motif}"


def tile():
    s = TILE
    defs = (c.linear("band", [(0, c.NIGHT_BLUE, 0.95), (0.8, c.DEEP_BLUE, 0.85), (1, c.DEEP_BLUE, 0)], 0, 0, 1, 0)
            + c.linear("leaf", [(0, "#e8d27a"), (1, "#9a7420")], 0, 0, 1, 1))
    stem_pts = " ".join(f"{46 + 12 * math.sin(2 * math.pi * y / s):.2f},{y}" for y in range(-10, s + 11, 5))
    leaves = []
    for k in range(5):
        y = k * s / 5 + 20
        x = 46 + 12 * math.sin(2 * math.pi * y / s)
        side = 1 if k % 2 == 0 else -1
        leaves.append(f'<path d="M{x:.1f},{y:.1f} q{side * 14},-16 {side * 26},-6 q{-side * 12},12 {-side * 26},6 Z" '
                      f'fill="url(#leaf)" opacity="0.9"/>')
    flower = (petal_ring(46, s / 2, 5, 7, 6, 5, "#f2f0ff", -90, 'opacity="0.95"')
              + f'<circle cx="46" cy="{s / 2}" r="4" fill="{c.GOLD}"/>')
    return (f"<defs>{defs}</defs>"
            f'<rect width="30" height="{s}" fill="url(#band)"/>'
            f'<rect x="28" width="3" height="{s}" fill="{c.GOLD}"/>'
            f'<rect x="33" width="1.2" height="{s}" fill="{c.GOLD_LIGHT}" opacity="0.7"/>'
            f'<polyline points="{stem_pts}" fill="none" stroke="{c.GOLD}" stroke-width="2.5" opacity="0.9"/>'
            + "".join(leaves) + flower)


def garland():
    w, h = GARLAND_W, GARLAND_H
    defs = (c.radial("p1", [(0, "#ff8d9a"), (0.7, "#c8102e"), (1, "#6e0616")], cx=0.5, cy=0.8, r=0.8)
            + c.radial("p2", [(0, "#fff"), (0.7, "#f1e6f0"), (1, "#b8a8c0")], cx=0.5, cy=0.8, r=0.8)
            + c.linear("leaf", [(0, "#8fcf6a"), (1, "#1f5a1e")], 0, 0, 1, 1)
            + c.drop_shadow("sh", 0, 3, 2.5, 0.45))

    def swag_y(x):
        return 18 + 110 * math.sin(math.pi * x / w)

    vine = " ".join(f"{x},{swag_y(x):.1f}" for x in range(0, w + 1, 10))
    leaves, flowers = [], []
    for i, x in enumerate(range(12, w, 20)):
        y = swag_y(x)
        for a in ((i * 67) % 360, (i * 67 + 150) % 360):
            leaves.append(f'<path d="M{x},{y:.1f} q16,-15 34,-4 q-16,13 -34,4 Z" fill="url(#leaf)" '
                          f'stroke="#1f4a18" stroke-width="0.6" transform="rotate({a} {x} {y:.1f})"/>')
    for i, x in enumerate(range(34, w - 24, 54)):
        y = swag_y(x) + (6 if i % 2 else -4)
        fill = "url(#p1)" if i % 2 == 0 else "url(#p2)"
        r = 22 if i % 2 == 0 else 16
        flowers.append(petal_ring(x, y, 5, r * 0.55, r * 0.6, r * 0.5, fill, -90, 'stroke="#6e0616" stroke-width="0.5"')
                       + petal_ring(x, y, 5, r * 0.38, r * 0.5, r * 0.42, fill, -54, 'stroke="#6e0616" stroke-width="0.4"')
                       + petal_ring(x, y, 4, r * 0.2, r * 0.36, r * 0.3, fill, -20)
                       + f'<circle cx="{x}" cy="{y:.1f}" r="{r * 0.22}" fill="#5a0210" opacity="0.6"/>')
    tails = "".join(f'<path d="M{x},{swag_y(x):.1f} q6,30 -4,60" stroke="#2f6a24" stroke-width="3" fill="none"/>'
                    f'<path d="M{x - 4},{swag_y(x) + 60:.1f} q12,-10 22,2 q-12,10 -22,-2 Z" fill="url(#leaf)"/>'
                    for x in (w * 0.25, w * 0.5, w * 0.75))
    return (f"<defs>{defs}</defs><g filter=\"url(#sh)\">"
            f'<polyline points="{vine}" fill="none" stroke="#2f6a24" stroke-width="6"/>'
            f'<polyline points="{vine}" fill="none" stroke="#5a9a40" stroke-width="2" transform="translate(0,4)"/>'
            + tails + "".join(leaves) + "".join(flowers) + "</g>")
