"""The language chooser's flags: Brazil (Portuguese), Spain, the United
Kingdom (English) and Italy, in language order 1 to 4.

Each flag is drawn on a 60 x 40 grid (3:2, the box every flag shares so the
four line up in the strip) and given a soft wave sheen and a shadow.
"""
import math

from . import style
from .picture import Picture
from .shapes import fmt

W, H = 92, 64
FLAG_W, FLAG_H = 84, 56


def brazil(p):
    stars = "".join(
        f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="0.55" fill="#ffffff"/>'
        for x, y in [(27, 22.5), (29.5, 24), (31, 22), (33, 24.5), (28.5, 26),
                     (31.5, 26.5), (34, 22.8), (26.5, 24.8), (30.3, 20.6)]
    )
    return (
        f'<rect width="60" height="40" fill="#009c3b"/>'
        f'<path d="M30,4.2 L55.8,20 L30,35.8 L4.2,20 Z" fill="#ffdf00"/>'
        f'<clipPath id="{p}globe"><circle cx="30" cy="20" r="10.5"/></clipPath>'
        f'<circle cx="30" cy="20" r="10.5" fill="#002776"/>'
        f'<g clip-path="url(#{p}globe)">'
        f'<path d="M17,17.2 Q31,13.6 43.5,21.4" stroke="#ffffff" stroke-width="2.2" fill="none"/>'
        f'<path d="M21,17 Q31,15.3 40,19.3" stroke="#009c3b" stroke-width="0.35" '
        f'stroke-dasharray="0.9 0.6" fill="none"/>'
        f"{stars}</g>"
    )


def spain_arms():
    """A simplified royal coat of arms: crowned quartered shield between
    the two pillars."""
    pillar = (
        '<rect x="{x}" y="16.2" width="1.6" height="8.6" fill="#dddddd" stroke="#8c6a1c" '
        'stroke-width="0.25"/><rect x="{cx}" y="15.4" width="2.6" height="0.9" fill="#c8a030"/>'
        '<rect x="{cx}" y="24.6" width="2.6" height="0.9" fill="#c8a030"/>'
    )
    return (
        pillar.format(x=11.6, cx=11.1)
        + pillar.format(x=24.8, cx=24.3)
        + '<path d="M14.6,14.6 h8.4 v6.6 q0,4.4 -4.2,5.2 q-4.2,-0.8 -4.2,-5.2 Z" fill="#c60b1e" '
        'stroke="#8c6a1c" stroke-width="0.35"/>'
        '<path d="M18.8,14.6 h4.2 v5.3 h-4.2 Z" fill="#f1bf00"/>'
        '<path d="M14.6,19.9 h4.2 v5.6 q-4.2,-0.9 -4.2,-4.3 Z" fill="#f1bf00"/>'
        '<rect x="16.0" y="16.0" width="1.5" height="2.4" fill="#f1bf00"/>'
        '<rect x="19.9" y="21.0" width="1.9" height="2.6" fill="#c60b1e"/>'
        '<ellipse cx="18.8" cy="20.2" rx="1.2" ry="1.4" fill="#0039f0" stroke="#f1bf00" '
        'stroke-width="0.3"/>'
        '<path d="M14.9,14.2 L15.6,11.6 L17.2,12.8 L18.8,10.9 L20.4,12.8 L22,11.6 L22.7,14.2 Z" '
        'fill="#f1bf00" stroke="#8c6a1c" stroke-width="0.3"/>'
        '<circle cx="18.8" cy="10.4" r="0.7" fill="#f1bf00"/>'
    )


def spain(_p):
    return (
        '<rect width="60" height="40" fill="#aa151b"/>'
        '<rect y="10" width="60" height="20" fill="#f1bf00"/>' + spain_arms()
    )


def united_kingdom(p):
    quarters = f"M30,20 h30 v20 z v20 h-30 z h-30 v-20 z v-20 h30 z"
    return (
        f'<clipPath id="{p}q"><path d="{quarters}"/></clipPath>'
        f'<rect width="60" height="40" fill="#012169"/>'
        f'<path d="M0,0 L60,40 M60,0 L0,40" stroke="#ffffff" stroke-width="8"/>'
        f'<path d="M0,0 L60,40 M60,0 L0,40" clip-path="url(#{p}q)" stroke="#c8102e" '
        f'stroke-width="5.2"/>'
        f'<path d="M30,0 v40 M0,20 h60" stroke="#ffffff" stroke-width="13.3"/>'
        f'<path d="M30,0 v40 M0,20 h60" stroke="#c8102e" stroke-width="8"/>'
    )


def italy(_p):
    return (
        '<rect width="20" height="40" fill="#009246"/>'
        '<rect x="20" width="20" height="40" fill="#ffffff"/>'
        '<rect x="40" width="20" height="40" fill="#ce2b37"/>'
    )


def wave_sheen(gid):
    """Vertical light and shade bands that read as cloth in a light breeze."""
    bands = []
    for i in range(9):
        t = i / 8
        light = 0.5 + 0.5 * math.sin(t * math.pi * 2.2 + 0.6)
        colour = "#ffffff" if light > 0.5 else "#000000"
        alpha = abs(light - 0.5) * 0.36
        bands.append((fmt(t), colour, fmt(alpha)))
    return style.linear(gid, bands, 0, 0, 1, 0)


def flag_picture(path, draw_flag):
    def draw(w, h):
        x0, y0 = (w - FLAG_W) / 2, (h - FLAG_H) / 2 - 1
        p = "fl_"
        defs = (
            style.shadow(p + "sh", dy=2, blur=1.6, opacity=0.45)
            + wave_sheen(p + "sheen")
            + f'<clipPath id="{p}round"><rect width="60" height="40" rx="2.2"/></clipPath>'
        )
        s = FLAG_W / 60
        body = (
            f'<g filter="url(#{p}sh)"><g transform="translate({fmt(x0)},{fmt(y0)}) scale({fmt(s)})">'
            f'<g clip-path="url(#{p}round)">{draw_flag(p)}'
            f'<rect width="60" height="40" fill="url(#{p}sheen)"/></g>'
            f'<rect x="0.2" y="0.2" width="59.6" height="39.6" rx="2.1" fill="none" '
            f'stroke="#000000" stroke-opacity="0.35" stroke-width="0.5"/></g></g>'
        )
        return defs, body

    return Picture(path, W, H, draw)


def pictures():
    return [
        flag_picture("assets/lang1.png", brazil),
        flag_picture("assets/lang2.png", spain),
        flag_picture("assets/lang3.png", united_kingdom),
        flag_picture("assets/lang4.png", italy),
    ]
