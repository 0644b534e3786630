"""The bead sheet "assets/contas.png".

Layout: 35 frames of 64 x 64 on a grid of 7 columns and 5 rows (448 x 320),
one row per colour in the order red, yellow, white, blue, dark blue; in a
row, column 1 is the bead at rest, columns 1 to 6 are its lighting sequence
(light rising in equal steps, column 6 fully lit) and column 7 is the end
frame shown while the beads fly up after the last prayer. Sprite frame n
(1-based, row by row) is thus colour (n - 1) // 7, column (n - 1) % 7.

The physics circle of a bead has radius 32 (half the frame); the sphere is
drawn with radius 27 so that the links, which overlap their neighbours by
8 units, visibly enter the bead, and the glow of a lit bead has room
around it inside the frame.
"""
from . import common as c

FRAME = 64
COLUMNS = 7
RADIUS = 27

# Per colour: the resting palette (deep shade, body, highlight), the lit
# palette (the same three) and the glow. A bead at rest is the colour in
# shadow, a lit bead the colour in full light, so that lit and unlit beads
# differ by at least 3 : 1 in mean luminance in every chaplet, whatever the
# colour (a white bead rests as grey pearl, a yellow one as old gold).
COLOURS = [
    ("red", ("#2e030a", "#6e0c1c", "#b04050"), ("#a01028", "#ff4a5c", "#ffd0d0"), "#ff5a5a"),
    ("yellow", ("#2a1d00", "#6a4e0c", "#a88c40"), ("#c89410", "#ffd84a", "#fffbe0"), "#ffd84a"),
    ("white", ("#2c323a", "#626a76", "#9aa2ac"), ("#c8ccd4", "#fbfbf4", "#ffffff"), "#ffd45c"),
    ("blue", ("#040e28", "#123070", "#4a78c0"), ("#2f6fd0", "#7cc0ff", "#e6f4ff"), "#6fb8ff"),
    ("blueDark", ("#02050f", "#0e1a44", "#34489a"), ("#3a5ad0", "#7894f0", "#e0e8ff"), "#5a78e6"),
]


def mix(a, b, t):
    """Blends two #rrggbb colours."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def bead(prefix, colour, light, end=False):
    """One frame: a shaded sphere; light from 0 (rest) to 1 (lit)."""
    _, rest, lit, glow = colour
    deep, body, high = (mix(r, l, light) for r, l in zip(rest, lit))
    cx = cy = FRAME / 2
    defs = (c.radial(f"{prefix}s", [(0, high), (0.35, body), (0.85, deep), (1, mix(deep, "#000000", 0.3))],
                     cx=0.38, cy=0.34, r=0.7)
            + c.radial(f"{prefix}g", [(0, glow, 1), (0.8, glow, 0.9), (0.88, glow, 0.55), (1, glow, 0)])
            + c.radial(f"{prefix}i", [(0, "#ffffff", 0.9), (0.5, glow, 0.5), (1, glow, 0)]))
    parts = [f"<defs>{defs}</defs>"]
    halo = light if not end else 1.0
    if halo > 0:
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="{FRAME / 2}" fill="url(#{prefix}g)" '
                     f'opacity="{halo:.2f}"/>')
    # A soft contact shadow keeps a resting bead from looking flat.
    parts.append(f'<circle cx="{cx + 1}" cy="{cy + 2}" r="{RADIUS}" fill="#000" opacity="0.25"/>')
    parts.append(f'<circle cx="{cx}" cy="{cy}" r="{RADIUS}" fill="url(#{prefix}s)"/>')
    if light > 0 or end:
        inner = 1.0 if end else light
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="{RADIUS * (0.5 + 0.5 * inner):.2f}" '
                     f'fill="url(#{prefix}i)" opacity="{0.6 * inner:.2f}"/>')
    # Rim light on the lower right and the window highlight on the upper left.
    parts.append(f'<path d="M{cx + RADIUS * 0.2},{cy + RADIUS * 0.93} A{RADIUS} {RADIUS} 0 0 0 '
                 f'{cx + RADIUS * 0.93},{cy + RADIUS * 0.2}" stroke="{high}" stroke-width="2" '
                 f'fill="none" opacity="0.45"/>')
    parts.append(f'<ellipse cx="{cx - 8}" cy="{cy - 10}" rx="8" ry="5" fill="#fff" '
                 f'opacity="{0.35 + 0.55 * light:.2f}" transform="rotate(-35 {cx - 8} {cy - 10})"/>')
    if light >= 0.6 or end:
        size = (light - 0.4) / 0.6 if not end else 1.6
        parts.append(sparkle(cx - 8, cy - 10, 4 + 9 * size, 1.2 + size))
    if end:
        parts.append(sparkle(cx, cy, 31, 3.2, opacity=0.9))
    return "".join(parts)


def sparkle(x, y, reach, width, opacity=1.0):
    """A four-pointed glint."""
    return (f'<path d="M{x},{y - reach} L{x + width},{y - width} L{x + reach},{y} L{x + width},{y + width} '
            f'L{x},{y + reach} L{x - width},{y + width} L{x - reach},{y} L{x - width},{y - width}Z" '
            f'fill="#fff" opacity="{opacity}"/>')


# The mark of the current bead: a ring around it, wider than a lit bead's
# glow, bright gold between two dark hairlines so that it shows on a light
# paper as on a dark backdrop. It is not a bead's look: a prayed bead has
# no ring.
MARK = 120
MARK_RADIUS = 44


def current_mark():
    cx = cy = MARK / 2
    r = MARK_RADIUS
    defs = (c.radial("mg", [(0, "#fff6c0", 0), (0.85, "#fff6c0", 0), (0.9, "#ffe27a", 0.5), (1, "#ffe27a", 0)])
            + c.linear("mr", [(0, "#ffffff"), (0.5, "#ffd23c"), (1, "#e0a010")], x1=0, y1=0, x2=1, y2=1))
    return (f"<defs>{defs}</defs>"
            f'<circle cx="{cx}" cy="{cy}" r="{MARK / 2}" fill="url(#mg)"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#1a1000" stroke-opacity="0.9" '
            f'stroke-width="18"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="url(#mr)" stroke-width="8"/>')


def frames():
    out = []
    for row, colour in enumerate(COLOURS):
        for column in range(6):
            out.append(bead(f"b{row}{column}", colour, column / 5))
        out.append(bead(f"b{row}e", colour, 1.0, end=True))
    return out
