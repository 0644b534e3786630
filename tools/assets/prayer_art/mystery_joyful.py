"""The Joyful mysteries: Annunciation, Visitation, Nativity, Presentation,
Finding in the Temple. Each picture is drawn in a 264 x 264 frame, centre
(132, 132), with the gradients of mysteries.shared_defs.
"""
from . import common as c
from . import figures as f
from .figures import MID
from .emblems import lily


def annunciation():
    return (f.glow(MID, 50, 60) + c.rays(MID, 50, 20, 70, 12, 4, "#fff6c8", extra='opacity="0.8"')
            + c.dove(MID, 50, 62)
            + f'<path d="M{MID - 34},236 L{MID - 26},196 L{MID + 26},196 L{MID + 34},236 Z" fill="url(#mBlue)" '
              f'stroke="{c.GOLD}" stroke-width="2"/>'
            + lily(MID, 206, 0.44))


def visitation():
    return (f.hill(200, "#8cbf6a", 50) + f.glow(MID, 110, 70, 0.7)
            + f.figure(104, 236, 150, "url(#mBlue)", "#f3e8ff", lean=0.08)
            + f.figure(162, 236, 146, "#8a5a3a", "#e8d2a8", veil="#d8c49a", lean=-0.08)
            + f'<path d="M112,150 Q133,140 152,152" stroke="#f2d2b0" stroke-width="7" fill="none" '
              f'stroke-linecap="round"/>')


def nativity():
    manger = (f'<path d="M70,200 L194,200 L176,232 L88,232 Z" fill="url(#mWood)" stroke="{c.WOOD_DARK}" stroke-width="2"/>'
              f'<path d="M78,238 L96,196 M186,238 L168,196" stroke="{c.WOOD_DARK}" stroke-width="6"/>'
              f'<path d="M74,202 Q100,186 132,196 Q160,184 190,202 Z" fill="#e8c860"/>')
    child = (f'<circle cx="{MID}" cy="176" r="22" fill="#fff3b0" opacity="0.9" stroke="{c.GOLD}" stroke-width="1.5"/>'
             f'<ellipse cx="{MID + 10}" cy="192" rx="30" ry="12" fill="#fbf7ee" stroke="#c8c0b0"/>'
             f'<circle cx="{MID - 16}" cy="186" r="10" fill="#f2d2b0"/>')
    star = (f.glow(MID, 60, 50) + c.rays(MID, 60, 8, 44, 8, 4, "#fff6c8")
            + c.star(MID, 60, 18, 6, "#fffbe0", points=8, extra=f'stroke="{c.GOLD}" stroke-width="1"')
            + f'<path d="M{MID},78 L{MID},160" stroke="#fff6c8" stroke-width="3" opacity="0.7"/>')
    return star + manger + child


def temple(x, base, width, height):
    w, h = width, height
    cols = "".join(f'<rect x="{x - w / 2 + 10 + i * (w - 30) / 4:.1f}" y="{base - h * 0.7}" width="10" '
                   f'height="{h * 0.7}" fill="url(#mStone)" stroke="#8a806e" stroke-width="1"/>' for i in range(5))
    return (f'<path d="M{x - w / 2 - 6},{base - h * 0.7} L{x},{base - h} L{x + w / 2 + 6},{base - h * 0.7} Z" '
            f'fill="url(#mStone)" stroke="#8a806e" stroke-width="1.5"/>'
            f'<rect x="{x - w / 2}" y="{base - h * 0.72}" width="{w}" height="6" fill="#d8d0c0"/>'
            + cols + f'<rect x="{x - w / 2 - 8}" y="{base}" width="{w + 16}" height="8" fill="#b8ae9c"/>')


def presentation():
    return (f.glow(MID, 90, 80, 0.7) + temple(MID, 168, 150, 120)
            + f'<rect x="{MID - 44}" y="196" width="88" height="12" rx="3" fill="url(#mGold)"/>'
            + c.dove(MID - 22, 186, 40, "#ffffff") + c.dove(MID + 22, 186, 40, "#f4f0ea")
            + f'<path d="M40,236 L224,236" stroke="#b8ae9c" stroke-width="8"/>')


def menorah(x, base, scale):
    s = scale
    arms = "".join(f'<path d="M{x - d * s},{base - 120 * s} L{x - d * s},{base - 120 * s + d * 0.9 * s} '
                   f'Q{x},{base - 20 * s + d * 0.2 * s} {x + d * s},{base - 120 * s + d * 0.9 * s} '
                   f'L{x + d * s},{base - 120 * s}" fill="none" stroke="url(#mGold)" stroke-width="{6 * s + 1}"/>'
                   for d in (30, 60, 90))
    flames = "".join(f.flame(x + d * s, base - 122 * s, 22 * s) for d in (-90, -60, -30, 0, 30, 60, 90))
    return (f'<path d="M{x},{base - 120 * s} L{x},{base - 10 * s}" stroke="url(#mGold)" stroke-width="{7 * s + 1}"/>'
            + arms + f'<path d="M{x - 30 * s},{base} L{x},{base - 20 * s} L{x + 30 * s},{base} Z" fill="url(#mGold)"/>'
            + flames)


def finding():
    scroll = (f'<rect x="60" y="196" width="144" height="34" rx="4" fill="url(#mParch)" stroke="#9b7440" stroke-width="1.5"/>'
              f'<rect x="50" y="190" width="14" height="46" rx="6" fill="url(#mWood)"/>'
              f'<rect x="200" y="190" width="14" height="46" rx="6" fill="url(#mWood)"/>'
              + "".join(f'<path d="M74,{y} L190,{y}" stroke="#8a6a3a" stroke-width="2" opacity="0.6"/>'
                        for y in (205, 213, 221)))
    return f.glow(MID, 90, 70, 0.6) + menorah(MID, 180, 0.9) + scroll
