"""The liturgy panel's candles, the flame sheet and its glow.

The panel centres the plain candle 75 units above its origin and the
coloured candles 63 above, and the flame 205 above and 5 to the left: so the
plain candle is 226 high and the coloured ones 202, both with their feet 38
below the origin, and every wick stands 5 units left of the candle's middle
where the flame's foot meets it.

fogo.png: 4 frames of 28 x 76 in one row, frame order 1 upright, 2 leaning
left and taller, 3 leaning right, 4 low and wide; the app plays
1, 2, 3, 4, 3, 2.
"""
from . import style
from .picture import Picture, framed
from .shapes import cross, fmt

CANDLE_W = 64
WICK_X = CANDLE_W / 2 - 5

# Liturgical colours: (file key, wax light, wax mid, wax dark).
COLOURS = [
    ("branco", "#ffffff", "#f3f1ea", "#c9c4b6"),
    ("verde", "#6cc07a", "#2e8b3e", "#145224"),
    ("roxo", "#a677c9", "#6a2c91", "#3a1356"),
    ("rosa", "#fbc6dc", "#e58fb3", "#b5577f"),
    ("vermelho", "#f06a6a", "#c0202a", "#7a0d14"),
    ("preto", "#6a6a72", "#2e2e34", "#121216"),
]
PLAIN = ("default", "#fff8e6", "#efe0bc", "#c4ab78")


def candle(colours, lit_wick):
    _key, light, mid, dark = colours

    def draw(w, h):
        p = "cd_"
        wax_top, holder = 14, h - 26
        defs = (
            style.linear(p + "wax", [(0, dark), (0.28, mid), (0.45, light), (0.7, mid), (1, dark)],
                         0, 0, 1, 0)
            + style.gold_gradient(p + "gold")
            + style.linear(p + "dish", [(0, style.GOLD_LIGHT), (0.5, style.GOLD), (1, style.GOLD_DARK)],
                           0, 0, 1, 0)
        )
        x0, x1 = 12, w - 12
        wick = "#2a1a0a" if lit_wick else "#4a3a2a"
        body = (
            f'<path d="M{WICK_X},{wax_top + 2} C{WICK_X - 1},8 {WICK_X + 2},4 {WICK_X + 1},1" '
            f'stroke="{wick}" stroke-width="2.6" fill="none" stroke-linecap="round"/>'
            f'<rect x="{x0}" y="{wax_top}" width="{x1 - x0}" height="{holder - wax_top + 4}" rx="5" '
            f'fill="url(#{p}wax)" stroke="{dark}" stroke-width="1"/>'
            f'<ellipse cx="{w / 2}" cy="{wax_top + 2}" rx="{(x1 - x0) / 2}" ry="4" fill="{light}" '
            f'stroke="{dark}" stroke-width="0.8"/>'
            f'<path d="M{x1 - 9},{wax_top + 3} q3,14 0,22 q-3,-6 -2,-22 Z" fill="{mid}" stroke="{dark}" '
            f'stroke-width="0.6"/>'
            f'<rect x="{x0}" y="{holder - 40}" width="{x1 - x0}" height="6" fill="url(#{p}gold)"/>'
            f'<path d="{cross(w / 2, holder - 78, 30, 20)}" fill="url(#{p}gold)" stroke="{style.GOLD_DARK}" '
            f'stroke-width="0.8"/>'
            f'<path d="M4,{holder + 4} H{w - 4} L{w - 12},{h - 4} H12 Z" fill="url(#{p}dish)" '
            f'stroke="{style.GOLD_DARK}" stroke-width="1"/>'
            f'<ellipse cx="{w / 2}" cy="{holder + 4}" rx="{w / 2 - 4}" ry="4" fill="{style.GOLD_LIGHT}" '
            f'stroke="{style.GOLD_DARK}" stroke-width="1"/>'
        )
        return defs, body

    return draw


FLAMES = [  # (height, lean, width factor) per frame
    (66, 0, 1.0),
    (70, -3, 0.92),
    (68, 3, 0.95),
    (60, 0, 1.1),
]


def flame_frame(height, lean, width):
    def draw(w, h, p):
        base = h - 5
        cx = w / 2
        top = base - height
        hw = (w / 2 - 2) * width
        tip = cx + lean
        outer = (
            f"M{fmt(tip)},{fmt(top)} C{fmt(cx + hw * 0.5 + lean * 0.5)},{fmt(top + height * 0.35)} "
            f"{fmt(cx + hw)},{fmt(base - height * 0.3)} {fmt(cx + hw * 0.8)},{fmt(base - height * 0.12)} "
            f"C{fmt(cx + hw * 0.5)},{fmt(base + 1)} {fmt(cx - hw * 0.5)},{fmt(base + 1)} "
            f"{fmt(cx - hw * 0.8)},{fmt(base - height * 0.12)} C{fmt(cx - hw)},{fmt(base - height * 0.3)} "
            f"{fmt(cx - hw * 0.5 + lean * 0.5)},{fmt(top + height * 0.35)} {fmt(tip)},{fmt(top)} Z"
        )
        inner_h = height * 0.55
        itop = base - inner_h - 3
        iw = hw * 0.5
        inner = (
            f"M{fmt(cx + lean * 0.4)},{fmt(itop)} C{fmt(cx + iw)},{fmt(itop + inner_h * 0.4)} "
            f"{fmt(cx + iw)},{fmt(base - 3)} {fmt(cx)},{fmt(base - 3)} C{fmt(cx - iw)},{fmt(base - 3)} "
            f"{fmt(cx - iw)},{fmt(itop + inner_h * 0.4)} {fmt(cx + lean * 0.4)},{fmt(itop)} Z"
        )
        defs = (
            style.linear(p + "out", [(0, "#ff9a1a", 0.0), (0.25, "#ff9a1a", 0.85), (0.7, "#ffd24a"),
                                     (1, "#ffe9a0")], 0, 0, 0, 1)
            + style.linear(p + "in", [(0, "#ffffff"), (0.7, "#fff6c8"), (1, "#9ec8ff")], 0, 0, 0, 1)
            + style.blur(p + "soft", 0.8)
        )
        body = (
            f'<path d="{outer}" fill="url(#{p}out)" filter="url(#{p}soft)"/>'
            f'<path d="{inner}" fill="url(#{p}in)"/>'
        )
        return defs, body

    return draw


def glow(w, h):
    p = "gl_"
    defs = style.radial(p + "g", [(0, "#fff1b0", 0.85), (0.35, "#ffc850", 0.45), (1, "#ff9a1a", 0)])
    return defs, f'<circle cx="{w / 2}" cy="{h / 2}" r="{w / 2}" fill="url(#{p}g)"/>'


def pictures():
    out = [Picture("assets/liturgia/liturgia_vela.png", CANDLE_W, 226, candle(PLAIN, False))]
    out += [
        Picture(f"assets/liturgia/liturgia_vela_{c[0]}.png", CANDLE_W, 202, candle(c, True))
        for c in COLOURS
    ]
    out.append(framed("assets/fogo.png", [flame_frame(*f) for f in FLAMES], 28, 76, 4))
    out.append(Picture("assets/brilho.png", 180, 180, glow))
    return out
