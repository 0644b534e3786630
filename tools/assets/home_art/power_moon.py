"""The power button of the prayer tools panel, which darkens the screen:
a crescent moon at rest (moon_off.png) and lit while pressed (moon_on.png).
100 x 100, the size of the panel's next and prior buttons."""
from . import style
from .picture import Picture
from .shapes import star


def moon(lit):
    def draw(w, h):
        p = "mn_"
        cx, cy, r = w / 2, h / 2 - 1, w / 2 - 6
        field = ("#3a5f96", "#0c1830") if lit else ("#2f4f78", "#0e1a2c")
        crescent = (f"url(#{p}gold)" if lit else "#d8e0ea")
        defs = (
            style.radial(p + "f", [(0, field[0]), (1, field[1])], 0.45, 0.35, 0.7)
            + style.gold_gradient(p + "gold")
            + style.shadow(p + "sh", dy=2, blur=2, opacity=0.5)
            + style.radial(p + "glow", [(0, "#fff4c0", 0.75), (1, "#fff4c0", 0)])
            + f'<mask id="{p}cut"><rect width="{w}" height="{h}" fill="#ffffff"/>'
            f'<circle cx="{cx + 12}" cy="{cy - 9}" r="24" fill="#000000"/></mask>'
        )
        glow = f'<circle cx="{cx - 4}" cy="{cy + 2}" r="40" fill="url(#{p}glow)"/>' if lit else ""
        stars = "".join(
            f'<path d="{star(x, y, s, s * 0.4)}" fill="{style.GOLD_LIGHT if lit else "#c8d4e2"}"/>'
            for x, y, s in [(cx + 20, cy + 14, 5), (cx + 10, cy + 26, 3), (cx + 26, cy - 2, 3)]
        )
        body = (
            f'<g filter="url(#{p}sh)"><circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#{p}gold)"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 4}" fill="url(#{p}f)"/></g>{glow}'
            f'<circle cx="{cx - 4}" cy="{cy + 2}" r="27" fill="{crescent}" mask="url(#{p}cut)"/>'
            f"{stars}"
        )
        return defs, body

    return draw


def pictures():
    return [
        Picture("assets/moon_off.png", 100, 100, moon(False)),
        Picture("assets/moon_on.png", 100, 100, moon(True)),
    ]
