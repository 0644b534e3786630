"""Icons of the settings items: 1 music, 2 vibration, 3 narrator, 4 extra
ejaculations, 5 the violin track, 6 the Gregorian chant track, 7 the full
rosary, 8 the litany; 21 to 24 the four chaplet kinds of the chooser.

Each is a 100 x 100 medallion (the item centres it 15 units left of and 10
below its origin, clear of the label that starts 50 units right of it).
"""
from . import chaplet_emblems, emblems, style
from .picture import Picture
from .shapes import fmt, star

SIZE = 100
WHITE = "#ffffff"


def medallion(symbol, field=("#4f82b4", style.NAVY)):
    def draw(w, h):
        p = "si_"
        cx, cy, r = w / 2, h / 2 - 1, w / 2 - 6
        defs = (
            style.radial(p + "f", [(0, field[0]), (1, field[1])], 0.42, 0.35, 0.7)
            + style.gold_gradient(p + "gold")
            + style.shadow(p + "sh", dy=2, blur=2, opacity=0.45)
            + style.radial(p + "hl", [(0, WHITE, 0.35), (1, WHITE, 0)], 0.35, 0.22, 0.55)
            + style.linear(p + "wood", [(0, "#c76a2c"), (1, "#5e2a0c")])
        )
        body = (
            f'<g filter="url(#{p}sh)"><circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#{p}gold)"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 5}" fill="url(#{p}f)"/></g>'
            f"{symbol(cx, cy, r * 2 - 10, p)}"
            f'<circle cx="{cx}" cy="{cy}" r="{r - 5}" fill="url(#{p}hl)"/>'
        )
        return defs, body

    return draw


def music(cx, cy, s, p):
    k = s / 80
    return (
        f'<g transform="translate({cx},{cy}) scale({fmt(k)})" fill="{WHITE}">'
        f'<ellipse cx="-14" cy="18" rx="9" ry="7" transform="rotate(-20 -14 18)"/>'
        f'<ellipse cx="16" cy="12" rx="9" ry="7" transform="rotate(-20 16 12)"/>'
        f'<path d="M-6,16 V-20 L24,-26 V10" fill="none" stroke="{WHITE}" stroke-width="4"/>'
        f'<path d="M-6,-20 L24,-26 V-16 L-6,-10 Z"/></g>'
    )


def vibration(cx, cy, s, p):
    k = s / 80
    waves = "".join(
        f'<path d="M{side * (18 + i * 8)},-12 q{side * 5},12 0,24" fill="none" stroke="{style.GOLD_LIGHT}" '
        f'stroke-width="3" stroke-linecap="round"/>'
        for side in (-1, 1) for i in range(2)
    )
    return (
        f'<g transform="translate({cx},{cy}) scale({fmt(k)})">'
        f'<rect x="-12" y="-24" width="24" height="48" rx="5" fill="{WHITE}"/>'
        f'<rect x="-8" y="-18" width="16" height="32" rx="2" fill="#6fa0d0"/>'
        f'<circle cx="0" cy="19" r="2.4" fill="#6fa0d0"/>{waves}</g>'
    )


def narrator(cx, cy, s, p):
    k = s / 80
    return (
        f'<g transform="translate({cx},{cy}) scale({fmt(k)})">'
        f'<rect x="-9" y="-28" width="18" height="32" rx="9" fill="{WHITE}"/>'
        f'<path d="M-9,-18 h18 M-9,-10 h18" stroke="#6fa0d0" stroke-width="2"/>'
        f'<path d="M-16,-4 q0,18 16,18 q16,0 16,-18" fill="none" stroke="{style.GOLD_LIGHT}" '
        f'stroke-width="3.5" stroke-linecap="round"/>'
        f'<path d="M0,14 V24 M-10,25 H10" stroke="{style.GOLD_LIGHT}" stroke-width="3.5" '
        f'stroke-linecap="round"/></g>'
    )


def ejaculations(cx, cy, s, p):
    sparks = "".join(f'<path d="{star(cx + dx * s, cy + dy * s, s * 0.07, s * 0.028)}" fill="{style.GOLD_LIGHT}"/>'
                     for dx, dy in [(-0.3, -0.25), (0.3, -0.28), (0.32, 0.05)])
    return emblems.praying_hands(cx, cy + s * 0.04, s * 0.85, style.SKIN, style.SKIN_SHADE, WHITE,
                                 "#8aa3bf") + sparks


def violin(cx, cy, s, p):
    k = s / 80
    body = ("M0,-4 C-12,-6 -16,4 -12,12 C-10,16 -10,18 -13,22 C-18,30 -12,40 0,40 "
            "C12,40 18,30 13,22 C10,18 10,16 12,12 C16,4 12,-6 0,-4 Z")
    return (
        f'<g transform="translate({cx},{cy - 4}) scale({fmt(k)}) rotate(30)">'
        f'<path d="{body}" fill="url(#{p}wood)" stroke="#3a1a08" stroke-width="1.2"/>'
        f'<path d="M-2.5,-30 H2.5 V30 H-2.5 Z" fill="#1e1a18"/>'
        f'<circle cx="0" cy="-33" r="4" fill="url(#{p}wood)" stroke="#3a1a08" stroke-width="1"/>'
        f'<path d="M-6,22 h12" stroke="#e8d2a0" stroke-width="2"/>'
        f'<path d="M-28,26 L30,8" stroke="{WHITE}" stroke-width="2.4" stroke-linecap="round"/></g>'
    )


def chant(cx, cy, s, p):
    """Square notes on the four-line staff of plainchant."""
    k = s / 80
    lines = "".join(f'<path d="M-30,{y} H30" stroke="{style.GOLD_LIGHT}" stroke-width="1.6"/>'
                    for y in (-15, -5, 5, 15))
    notes = "".join(f'<rect x="{x - 4.5}" y="{y - 4.5}" width="9" height="9" fill="{WHITE}"/>'
                    for x, y in [(-20, 5), (-8, -5), (4, -10), (16, 0)])
    return (
        f'<g transform="translate({cx},{cy}) scale({fmt(k)})">{lines}{notes}'
        f'<path d="M20.5,0 V16" stroke="{WHITE}" stroke-width="2"/>'
        f'<path d="M-30,-24 h6 v8 h-6 Z M-30,-20 h12" fill="#c8102e" stroke="#c8102e" stroke-width="1"/>'
        f'</g>'
    )


def full_rosary(cx, cy, s, p):
    colours = ["#ffffff", "#b04060", "#f0c040", "#60c0e0"]
    beads = "".join(
        f'<circle cx="{fmt(cx - s * 0.27 + i * s * 0.18)}" cy="{fmt(cy + s * 0.3)}" r="{fmt(s * 0.07)}" '
        f'fill="{c}" stroke="{style.GOLD_DARK}" stroke-width="1"/>'
        for i, c in enumerate(colours)
    )
    return emblems.rosary(cx, cy - s * 0.16, s * 0.2, s * 0.04, WHITE, style.GOLD_LIGHT,
                          style.GOLD_LIGHT, beads=10) + beads


def litany(cx, cy, s, p):
    k = s / 80
    lines = "".join(
        f'<path d="M-10,{y} H18" stroke="{style.INK}" stroke-opacity="0.6" stroke-width="2.2" '
        f'stroke-linecap="round"/><circle cx="-16" cy="{y}" r="2" fill="#2f5a85"/>'
        for y in (-10, -2, 6, 14, 22)
    )
    return (
        f'<g transform="translate({cx},{cy}) scale({fmt(k)})">'
        f'<rect x="-24" y="-24" width="48" height="54" rx="3" fill="#fbf3dc" stroke="{style.PARCHMENT_EDGE}" '
        f'stroke-width="1.4"/>{lines}'
        + emblems.crown(0, -28, 30, style.GOLD_LIGHT, style.GOLD_DARK)
        + "</g>"
    )


def kind_icon(index):
    emblem = chaplet_emblems.KINDS[index]
    return medallion(lambda cx, cy, s, p: emblem(cx, cy, s, p), chaplet_emblems.FIELDS[index])


# 9 and 10 are the narration speed and the music under the voice: the
# narrator's and the music's medallions.
ICONS = {1: music, 2: vibration, 3: narrator, 4: ejaculations, 5: violin, 6: chant,
         7: full_rosary, 8: litany, 9: narrator, 10: music}


def pictures():
    out = [Picture(f"assets/iconSetting{n}.png", SIZE, SIZE, medallion(symbol)) for n, symbol in ICONS.items()]
    out += [Picture(f"assets/iconSetting{20 + k}.png", SIZE, SIZE, kind_icon(k - 1)) for k in range(1, 5)]
    return out


DEPENDS = ["chaplet_emblems.py"]
