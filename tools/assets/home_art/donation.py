"""The donation button, drawn at twice its shown size (the home screen
scales it by 0.5): a heart on a blue medallion. The lower third stays plain
blue, where the app writes "Donate" in white. donation_on.png is the same
button after a donation went through: the heart lit, with a gold tick.
"""
from . import emblems, style
from .picture import Picture
from .shapes import star

SIZE = 240


def button(done):
    def draw(w, h):
        p = "dn_"
        cx, cy, r = w / 2, h / 2 - 3, w / 2 - 10
        heart_fill = f"url(#{p}lit)" if done else f"url(#{p}heart)"
        defs = (
            style.radial(p + "f", [(0, "#4f82b4"), (1, style.NAVY)], 0.45, 0.3, 0.75)
            + style.gold_gradient(p + "gold")
            + style.shadow(p + "sh", dy=4, blur=4, opacity=0.5)
            + style.radial(p + "heart", [(0, "#ff8a8a"), (0.6, "#c8102e"), (1, "#7a0814")], 0.4, 0.3, 0.7)
            + style.radial(p + "lit", [(0, "#fff4c0"), (0.5, "#ffb040"), (1, "#d0302e")], 0.45, 0.35, 0.7)
            + style.radial(p + "glow", [(0, "#fff4c0", 0.9), (1, "#fff4c0", 0)])
        )
        body = (
            f'<g filter="url(#{p}sh)"><circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#{p}gold)"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 9}" fill="url(#{p}f)"/></g>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 20}" fill="none" stroke="{style.GOLD}" '
            f'stroke-opacity="0.5" stroke-width="2"/>'
        )
        hx, hy = cx, cy - 30
        if done:
            body += f'<circle cx="{hx}" cy="{hy}" r="80" fill="url(#{p}glow)"/>'
            body += "".join(f'<path d="{star(hx + dx, hy + dy, 9, 3.5)}" fill="{style.GOLD_LIGHT}"/>'
                            for dx, dy in [(-62, -30), (60, -38), (58, 26)])
        body += emblems.heart(hx, hy, 96, heart_fill, style.GOLD_LIGHT, 5)
        body += f'<path d="{emblems.cross(hx, hy - 8, 34, 24)}" fill="#ffffff" fill-opacity="0.9"/>'
        if done:
            body += (
                f'<circle cx="{cx + 52}" cy="{cy + 20}" r="24" fill="url(#{p}gold)" stroke="#ffffff" stroke-width="3"/>'
                + emblems.tick(cx + 52, cy + 20, 28, style.NAVY, 6)
            )
        return defs, body

    return draw


def pictures():
    return [
        Picture("assets/donation.png", SIZE, SIZE, button(False)),
        Picture("assets/donation_on.png", SIZE, SIZE, button(True)),
    ]
