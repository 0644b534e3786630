"""Palette and small SVG building blocks shared by the prayer-scene pictures.

Every builder returns an SVG fragment as a string. Ids inside one document
must be unique, so builders that may be drawn several times in one sheet take
a prefix and put it in front of every id they define.
"""
import math

HEADER_BLUE = "#274050"
NIGHT_BLUE = "#142a4a"
DEEP_BLUE = "#1d3a66"
GOLD_LIGHT = "#fff0a8"
GOLD = "#d9ad3c"
GOLD_DARK = "#7a5512"
PARCHMENT_LIGHT = "#f6e9c6"
PARCHMENT_DARK = "#a97f45"
WOOD_LIGHT = "#b07a45"
WOOD = "#7a4a24"
WOOD_DARK = "#3e220e"
SILVER_LIGHT = "#ffffff"
SILVER = "#c9d1db"
SILVER_DARK = "#5b6673"
IVORY = "#f5ead2"
IVORY_DARK = "#a8916b"


def stops(pairs):
    """pairs: (offset, colour) or (offset, colour, opacity)."""
    out = []
    for pair in pairs:
        offset, colour = pair[0], pair[1]
        opacity = pair[2] if len(pair) > 2 else 1
        out.append(f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>')
    return "".join(out)


def linear(gid, pairs, x1=0, y1=0, x2=0, y2=1, user=False):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{units}>'
            f"{stops(pairs)}</linearGradient>")


def radial(gid, pairs, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    fx = cx if fx is None else fx
    fy = cy if fy is None else fy
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" fx="{fx}" fy="{fy}"{units}>'
            f"{stops(pairs)}</radialGradient>")


def blur(fid, deviation, margin=0.5):
    """A Gaussian blur whose region leaves room for the blurred edge, so that
    glows and shadows are not cropped."""
    m = margin
    return (f'<filter id="{fid}" x="{-m}" y="{-m}" width="{1 + 2 * m}" height="{1 + 2 * m}" '
            f'color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="{deviation}"/></filter>')


def drop_shadow(fid, dx, dy, deviation, opacity=0.45, margin=0.3):
    m = margin
    return (f'<filter id="{fid}" x="{-m}" y="{-m}" width="{1 + 2 * m}" height="{1 + 2 * m}" '
            f'color-interpolation-filters="sRGB">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{deviation}"/>'
            f'<feOffset dx="{dx}" dy="{dy}" result="s"/>'
            f'<feComponentTransfer result="t"><feFuncA type="linear" slope="{opacity}"/></feComponentTransfer>'
            f'<feMerge><feMergeNode in="t"/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def star_points(cx, cy, outer, inner, points=5, rotation=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(pts)


def star(cx, cy, outer, inner, fill, points=5, rotation=-90, extra=""):
    return f'<polygon points="{star_points(cx, cy, outer, inner, points, rotation)}" fill="{fill}" {extra}/>'


def rays(cx, cy, inner, outer, count, half_angle_deg, fill, rotation=0, extra=""):
    """Wedges radiating from (cx, cy), as one path."""
    d = []
    for i in range(count):
        a = math.radians(rotation + i * 360 / count)
        h = math.radians(half_angle_deg)
        p = [(cx + inner * math.cos(a - h / 4), cy + inner * math.sin(a - h / 4)),
             (cx + outer * math.cos(a - h), cy + outer * math.sin(a - h)),
             (cx + outer * math.cos(a + h), cy + outer * math.sin(a + h)),
             (cx + inner * math.cos(a + h / 4), cy + inner * math.sin(a + h / 4))]
        d.append("M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in p) + "Z")
    return f'<path d="{"".join(d)}" fill="{fill}" {extra}/>'


def flame_path(cx, base_y, width, height, lean=0.0):
    w, h = width / 2, height
    return (f"M{cx - w},{base_y} "
            f"C{cx - w * 1.1},{base_y - h * 0.45} {cx - w * 0.2 + lean * w},{base_y - h * 0.6} "
            f"{cx + lean * w},{base_y - h} "
            f"C{cx + w * 0.5 + lean * w},{base_y - h * 0.55} {cx + w * 1.1},{base_y - h * 0.45} "
            f"{cx + w},{base_y} Z")


def rounded_rect(x, y, w, h, r, extra=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" {extra}/>'


def mask_window(width, height, border=4):
    """A mask picture: a white window on black. The app takes the window
    from the non-black area, so the black frame keeps the edge exact."""
    return (f'<rect width="{width}" height="{height}" fill="#000"/>'
            f'<rect x="{border}" y="{border}" width="{width - 2 * border}" '
            f'height="{height - 2 * border}" fill="#fff"/>')


def dove(cx, cy, size, fill="#ffffff", extra=""):
    """A descending dove seen from the front, wings raised; size is the span."""
    s = size / 2

    def pt(x, y):
        return f"{cx + x * s:.2f},{cy + y * s:.2f}"
    left = ("M" + pt(-0.05, -0.12) + " C" + pt(-0.3, -0.35) + " " + pt(-0.6, -0.78) + " " + pt(-1, -0.82)
            + " L" + pt(-0.86, -0.62) + " L" + pt(-0.97, -0.55) + " L" + pt(-0.78, -0.42)
            + " L" + pt(-0.88, -0.33) + " L" + pt(-0.62, -0.22) + " L" + pt(-0.68, -0.12)
            + " L" + pt(-0.38, -0.02) + " L" + pt(-0.06, 0.1) + " Z")
    right = mirror_path_x(left, cx)
    body = ("M" + pt(0, -0.3) + " C" + pt(0.16, -0.26) + " " + pt(0.15, 0.1) + " " + pt(0.08, 0.28)
            + " L" + pt(0.23, 0.64) + " L" + pt(0.11, 0.57) + " L" + pt(0, 0.66) + " L" + pt(-0.11, 0.57)
            + " L" + pt(-0.23, 0.64) + " L" + pt(-0.08, 0.28)
            + " C" + pt(-0.15, 0.1) + " " + pt(-0.16, -0.26) + " " + pt(0, -0.3) + " Z")
    head = f'<circle cx="{cx}" cy="{cy - s * 0.33:.2f}" r="{s * 0.12:.2f}" fill="{fill}"/>'
    return f'<g {extra}><path d="{left} {right} {body}" fill="{fill}"/>{head}</g>'


def mirror_path_x(d, cx):
    """Mirrors an absolute path made of M/C/L commands and x,y pairs about
    the vertical line x = cx."""
    out = []
    for token in d.replace("Z", " Z ").split():
        command = ""
        while token and token[0].isalpha():
            command, token = command + token[0], token[1:]
        if token:
            x, y = token.split(",")
            token = f"{2 * cx - float(x):.2f},{y}"
        out.append(command + token)
    return " ".join(out)
