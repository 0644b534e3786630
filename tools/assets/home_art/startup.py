"""The loading image and the desktop app icon: the app's emblem, a rosary
of gold beads around a soft light, with its cross below.

The icon is drawn once on a 256-unit design and rendered at the hicolor
theme's sizes for the desktop's menus, into desktop/icons/ of the build
folder as the icon theme lays them out (installed under share/icons); below
48 pixels a plainer emblem, fewer and larger beads without the glow, keeps
the rosary recognisable.

Loading.png fills the 1080 x 1920 content area; its edges are the app's
background colour, so on a taller or wider screen it meets the colour shown
behind every scene without a seam.
"""
from . import emblems, style
from .picture import Picture
from .shapes import fmt, star


ICON_DESIGN = 256
DESKTOP_ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
PLAIN_BELOW = 48
# The name the desktop entry gives as its Icon: the program's own.
DESKTOP_ICON_NAME = "terco"


def plain_emblem(p, cx, cy, r):
    bead = r * 0.16
    return (
        emblems.rosary(cx, cy, r, bead, f"url(#{p}bead)", style.GOLD_DARK, f"url(#{p}gold)", beads=8, gap_deg=48)
        + f'<path d="{star(cx, cy, r * 0.5, r * 0.22)}" fill="#ffffff"/>'
    )


def emblem(p, cx, cy, r):
    bead = r * 0.075
    return (
        f'<circle cx="{cx}" cy="{cy}" r="{fmt(r * 1.5)}" fill="url(#{p}light)"/>'
        + emblems.rosary(cx, cy, r, bead, f"url(#{p}bead)", style.GOLD_DARK, f"url(#{p}gold)", beads=20,
                         gap_deg=24)
        + f'<path d="{star(cx, cy, r * 0.34, r * 0.14)}" fill="#ffffff" fill-opacity="0.92"/>'
        + emblems.sunburst(cx, cy, r * 0.2, r * 0.58, 16, "#ffffff")
        .replace('fill="#ffffff"', 'fill="#ffffff" fill-opacity="0.25"')
    )


def bead_defs(p):
    return (
        style.radial(p + "bead", [(0, "#fff6cf"), (0.5, style.GOLD), (1, style.GOLD_DARK)], 0.35, 0.3, 0.7)
        + style.gold_gradient(p + "gold")
        + style.radial(p + "light", [(0, "#fff8dc", 0.85), (0.5, "#fff8dc", 0.25), (1, "#fff8dc", 0)])
    )


def loading(w, h):
    p = "ld_"
    defs = bead_defs(p) + style.radial(
        p + "bg", [(0, "#7fa9c6"), (0.6, "#5a8aab"), (1, style.BACKGROUND)], 0.5, 0.5, 0.5
    )
    body = (
        f'<rect width="{w}" height="{h}" fill="{style.BACKGROUND}"/>'
        f'<circle cx="{w / 2}" cy="{h / 2}" r="{w / 2}" fill="url(#{p}bg)"/>'
        + emblem(p, w / 2, h / 2 - 60, 170)
    )
    return defs, body


def icon(w, h, plain=False):
    p = "ic_"
    defs = (
        bead_defs(p)
        + style.linear(p + "field", [(0, "#3f78ad"), (0.6, style.DEEP_BLUE), (1, style.NAVY)])
        + style.shadow(p + "sh", dy=3, blur=3, opacity=0.45)
    )
    frame = 14 if plain else 8
    body = (
        f'<g filter="url(#{p}sh)"><rect x="10" y="8" width="{w - 20}" height="{h - 20}" rx="48" '
        f'fill="url(#{p}field)" stroke="url(#{p}gold)" stroke-width="{frame}"/></g>'
        + (plain_emblem(p, w / 2, h / 2 - 38, 66) if plain else emblem(p, w / 2, h / 2 - 34, 64))
    )
    return defs, body


def desktop_icon(size):
    def draw(w, _h):
        defs, body = icon(ICON_DESIGN, ICON_DESIGN, plain=size < PLAIN_BELOW)
        return defs, f'<g transform="scale({w / ICON_DESIGN})">{body}</g>'

    return Picture(f"desktop/icons/hicolor/{size}x{size}/apps/{DESKTOP_ICON_NAME}.png", size, size, draw)


def pictures():
    return [
        Picture("assets/Loading.png", 1080, 1920, loading),
        Picture("assets/icon.png", ICON_DESIGN, ICON_DESIGN, icon),
    ] + [desktop_icon(size) for size in DESKTOP_ICON_SIZES]
