"""The glow that flashes over a crucifix at every step ("cruzBrilho") and
the emblem each chaplet kind shows after it: a light kindled on the crossing
of the beams (rosary of Our Lady), the pale and red rays of the Divine
Mercy, the crown of twelve stars (Little Crown) and the dove of the Holy
Spirit (Liberation). The crucifix animation places the glow at (-25, -86)
and the emblems at (-2, -74) from the crucifix's centre, over the crossing
of the beams (the Mercy emblem at (-2, -45), on the breast).

The emblems are light, not pictures laid on the cross: soft-edged and
brightest at their source, they fade in and out over the wood as a gleam
does, never with a hard outline of their own.
"""
import math

from . import common as c

# The glow turns by 90 degrees either way while it fades, so its rays are
# what shows the turn; it is 300 x 300 so that it covers the crossing.
GLOW_SIZE = 300


def glow_body():
    s = GLOW_SIZE / 2
    defs = (c.radial("core", [(0, "#ffffff", 1), (0.25, "#fff6c8", 0.85), (0.6, c.GOLD_LIGHT, 0.3),
                              (1, c.GOLD_LIGHT, 0)])
            + c.radial("ray", [(0, "#ffffff", 0.95), (0.5, "#fff1b0", 0.5), (1, "#fff1b0", 0)],
                       cx=s, cy=s, r=s, user=True)
            + c.blur("soft", 1.5, 0.1))
    return (f"<defs>{defs}</defs>"
            f'<circle cx="{s}" cy="{s}" r="{s}" fill="url(#core)"/>'
            f'<g filter="url(#soft)">'
            + c.rays(s, s, 8, s - 4, 8, 4.5, "url(#ray)")
            + c.rays(s, s, 8, s * 0.7, 8, 3, "url(#ray)", rotation=22.5)
            + "</g>")


EMBLEM_SIZES = {
    # Larger than the crossing, so the light fades out on the wood around it.
    "cruzCoracao": (240, 240),
    "cruzMisericordioso": (170, 220),
    "cruzCoroinha": (150, 150),
    "cruzLibertacao": (150, 150),
}


def emblem_light():
    """A light kindled where the beams cross: a white core in a warm halo,
    and a soft gleam along the beams, longer down the upright."""
    w, h = EMBLEM_SIZES["cruzCoracao"]
    cx, cy = w / 2, h / 2
    defs = (c.radial("halo", [(0, "#ffffff", 0.95), (0.12, "#fffbe8", 0.85), (0.4, c.GOLD_LIGHT, 0.55),
                              (0.75, "#ffdf8a", 0.18), (1, "#ffdf8a", 0)])
            + c.radial("core", [(0, "#ffffff", 1), (0.5, "#ffffff", 0.7), (1, "#fff6d8", 0)])
            + c.linear("up", [(0, "#fff6d8", 0), (0.5, "#ffffff", 1), (1, "#fff6d8", 0)], 0, 0, 0, 1)
            + c.linear("across", [(0, "#fff6d8", 0), (0.5, "#ffffff", 1), (1, "#fff6d8", 0)], 0, 0, 1, 0)
            + c.blur("gleam", 3, 0.6)
            + c.blur("soft", 5, 0.6))
    return (f"<defs>{defs}</defs>"
            f'<circle cx="{cx}" cy="{cy}" r="{w / 2}" fill="url(#halo)"/>'
            f'<g filter="url(#gleam)">'
            f'<ellipse cx="{cx}" cy="{cy + 8}" rx="7" ry="{h / 2 - 10}" fill="url(#up)"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{w / 2 - 24}" ry="6" fill="url(#across)"/>'
            "</g>"
            f'<circle cx="{cx}" cy="{cy}" r="26" fill="url(#core)" filter="url(#soft)"/>')


def emblem_mercy():
    """The two rays of the Divine Mercy, pale and red, flowing down from a
    light on the breast."""
    w, h = EMBLEM_SIZES["cruzMisericordioso"]
    cx, top = w / 2, 34
    defs = (c.linear("pale", [(0, "#ffffff", 0.95), (1, "#cfe6ff", 0)], 0, 0, 0, 1)
            + c.linear("red", [(0, "#ff4a5a", 0.95), (1, "#c0102a", 0)], 0, 0, 0, 1)
            + c.radial("source", [(0, "#ffffff", 1), (0.35, "#fff4f0", 0.75), (1, "#ffe0e0", 0)])
            + c.blur("s", 2, 0.2))
    pale = f"M{cx},{top} L{cx - 80},{h} L{cx - 6},{h} Z"
    red = f"M{cx},{top} L{cx + 6},{h} L{cx + 80},{h} Z"
    return (f"<defs>{defs}</defs>"
            f'<g filter="url(#s)"><path d="{pale}" fill="url(#pale)"/><path d="{red}" fill="url(#red)"/></g>'
            f'<circle cx="{cx}" cy="{top}" r="32" fill="url(#source)"/>')


def emblem_crown():
    w, h = EMBLEM_SIZES["cruzCoroinha"]
    cx, cy = w / 2, h / 2
    defs = (c.radial("aura", [(0, "#ffffff", 0.8), (0.5, "#cfe0ff", 0.4), (1, "#cfe0ff", 0)])
            + c.radial("st", [(0, "#ffffff"), (0.5, c.GOLD_LIGHT), (1, c.GOLD)]))
    stars = []
    for i in range(12):
        a = math.radians(-90 + i * 30)
        x, y = cx + 52 * math.cos(a), cy + 52 * math.sin(a)
        stars.append(c.star(x, y, 11, 4.5, "url(#st)", extra=f'stroke="{c.GOLD_DARK}" stroke-width="0.8"'))
    return (f"<defs>{defs}</defs>"
            f'<circle cx="{cx}" cy="{cy}" r="{w / 2}" fill="url(#aura)"/>'
            f'<circle cx="{cx}" cy="{cy}" r="52" fill="none" stroke="{c.GOLD}" stroke-width="2" opacity="0.6"/>'
            + "".join(stars)
            + f'<path d="M{cx - 20},{cy + 10} L{cx - 24},{cy - 14} L{cx - 10},{cy - 2} L{cx},{cy - 20} '
              f'L{cx + 10},{cy - 2} L{cx + 24},{cy - 14} L{cx + 20},{cy + 10} Z" fill="url(#st)" '
              f'stroke="{c.GOLD_DARK}" stroke-width="1.5"/>')


def emblem_dove():
    w, h = EMBLEM_SIZES["cruzLibertacao"]
    cx, cy = w / 2, h / 2
    defs = (c.radial("aura", [(0, "#ffffff", 0.95), (0.45, "#fff4c4", 0.5), (1, "#fff4c4", 0)])
            + c.drop_shadow("d", 0, 2, 2.5, 0.6))
    return (f"<defs>{defs}</defs>"
            f'<circle cx="{cx}" cy="{cy}" r="{w / 2}" fill="url(#aura)"/>'
            + c.rays(cx, cy, 30, w / 2 - 2, 16, 2.5, c.GOLD_LIGHT, extra='opacity="0.7"')
            + '<g filter="url(#d)">' + c.dove(cx, cy + 6, 120, "#ffffff") + "</g>")


EMBLEMS = {
    "cruzCoracao": emblem_light,
    "cruzMisericordioso": emblem_mercy,
    "cruzCoroinha": emblem_crown,
    "cruzLibertacao": emblem_dove,
}
