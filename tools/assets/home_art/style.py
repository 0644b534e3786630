"""The shared look: palette, fonts and the few SVG definitions (gradients,
soft shadows) every picture draws with.

Gradients in bounding-box units paint nothing on a straight horizontal or
vertical stroke (its box has no height or width): such lines take solid
colours.

Filters always carry an explicit region and sRGB interpolation: rsvg crops
glows to the default region and shifts colours in linearRGB.
"""

# The app's background colour, shown behind every scene.
BACKGROUND = "#4d7f9f"
HEADER = "#274050"
NAVY = "#14263f"
DEEP_BLUE = "#1f3a5c"
BLUE = "#2f5a85"
LIGHT_BLUE = "#9fc2dc"
SKY = "#d6e6f2"
GOLD = "#d4af37"
GOLD_LIGHT = "#f6e39a"
GOLD_DARK = "#8c6a1c"
PARCHMENT = "#f4e6c4"
PARCHMENT_DARK = "#dcc38e"
PARCHMENT_EDGE = "#a9844a"
INK = "#3a2a18"
WHITE = "#ffffff"
SKIN = "#f2d2b6"
SKIN_SHADE = "#d9a987"
HAIR = "#c8932f"
HAIR_DARK = "#8f5f1c"

# Families from fonts-liberation2 and fonts-dejavu-core; named explicitly
# because fontconfig silently substitutes a missing family.
SERIF = "Liberation Serif"
SANS = "DejaVu Sans"


def stops(pairs):
    out = []
    for offset, colour, *opacity in pairs:
        op = f' stop-opacity="{opacity[0]}"' if opacity else ""
        out.append(f'<stop offset="{offset}" stop-color="{colour}"{op}/>')
    return "".join(out)


def linear(gid, pairs, x1=0, y1=0, x2=0, y2=1, units=""):
    u = ' gradientUnits="userSpaceOnUse"' if units == "user" else ""
    return (
        f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{u}>'
        f"{stops(pairs)}</linearGradient>"
    )


def radial(gid, pairs, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=""):
    fx = cx if fx is None else fx
    fy = cy if fy is None else fy
    u = ' gradientUnits="userSpaceOnUse"' if units == "user" else ""
    return (
        f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" fx="{fx}" fy="{fy}"{u}>'
        f"{stops(pairs)}</radialGradient>"
    )


def shadow(fid, dx=0, dy=3, blur=3, opacity=0.45, colour="#000000"):
    """Drop shadow under the source, in a region wide enough for the blur."""
    return (
        f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="160%" '
        f'color-interpolation-filters="sRGB">'
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>'
        f'<feOffset dx="{dx}" dy="{dy}" result="o"/>'
        f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/>'
        f'<feComposite in2="o" operator="in"/>'
        f"<feMerge><feMergeNode/><feMergeNode in=\"SourceGraphic\"/></feMerge></filter>"
    )


def blur(fid, amount):
    return (
        f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%" '
        f'color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="{amount}"/></filter>'
    )


def gold_gradient(gid, vertical=True):
    x2, y2 = (0, 1) if vertical else (1, 0)
    return linear(
        gid,
        [(0, GOLD_LIGHT), (0.45, GOLD), (0.75, "#b8902a"), (1, GOLD_DARK)],
        0, 0, x2, y2,
    )


def parchment_gradient(gid):
    return radial(gid, [(0, "#fbf1d8"), (0.7, PARCHMENT), (1, PARCHMENT_DARK)], 0.5, 0.45, 0.7)


def text(x, y, content, size, family=SERIF, weight="bold", fill=INK, anchor="middle",
         style="normal", extra=""):
    return (
        f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" '
        f'font-weight="{weight}" font-style="{style}" fill="{fill}" '
        f'text-anchor="{anchor}" {extra}>{content}</text>'
    )
