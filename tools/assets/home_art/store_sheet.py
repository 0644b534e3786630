"""The purchase sheet of the desktop store simulator: a navy panel framed in
gold like the liturgy panel, with a gold rule under the heading, a soft frame
around the product row and a dark band for the notice that nothing is
charged; a gold pill for confirming and two navy pills for cancelling and
for a simulated failure, each at rest and pressed. The app writes every text.

Panel layout (960 x 720, from the top): heading around y 72, rule at 122,
product row 150..250, notice band 262..358, confirm pill centred at 440,
the two small pills centred at 585.
"""
from . import emblems, style
from .picture import Picture

PANEL_W, PANEL_H = 960, 720
CONFIRM_W, CONFIRM_H = 760, 108
SMALL_W, SMALL_H = 370, 96


def panel(w, h):
    p = "ss_"
    defs = (
        style.linear(p + "blue", [(0, "#2f5a85"), (0.55, style.DEEP_BLUE), (1, style.NAVY)])
        + style.gold_gradient(p + "gold")
        + style.shadow(p + "sh", dy=6, blur=8, opacity=0.55)
        + style.linear(p + "band", [(0, "#0e1c30"), (1, "#1a3050")])
        + style.linear(p + "row", [(0, "#ffffff", 0.10), (1, "#ffffff", 0.03)])
        + style.radial(p + "glow", [(0, "#fff4c0", 0.35), (1, "#fff4c0", 0)])
    )
    cx = w / 2
    corner_stars = "".join(
        f'<path d="{emblems.star(x, y, 9, 3.6)}" fill="url(#{p}gold)"/>'
        for x, y in [(46, 44), (w - 46, 44)]
    )
    body = (
        f'<g filter="url(#{p}sh)"><rect x="10" y="10" width="{w - 20}" height="{h - 24}" rx="40" '
        f'fill="url(#{p}blue)" stroke="url(#{p}gold)" stroke-width="6"/></g>'
        f'<rect x="22" y="22" width="{w - 44}" height="{h - 48}" rx="30" fill="none" '
        f'stroke="{style.GOLD}" stroke-opacity="0.5" stroke-width="1.5"/>'
        f'<ellipse cx="{cx}" cy="70" rx="300" ry="70" fill="url(#{p}glow)"/>'
        f'<path d="M110,122 H{cx - 26} M{cx + 26},122 H{w - 110}" stroke="{style.GOLD}" '
        f'stroke-opacity="0.8" stroke-width="2"/>'
        f'<path d="{emblems.star(cx, 122, 12, 4.8)}" fill="url(#{p}gold)"/>'
        f'<rect x="50" y="150" width="{w - 100}" height="100" rx="22" fill="url(#{p}row)" '
        f'stroke="{style.GOLD}" stroke-opacity="0.35" stroke-width="1.5"/>'
        f'<rect x="50" y="262" width="{w - 100}" height="96" rx="20" fill="url(#{p}band)" '
        f'stroke="{style.GOLD}" stroke-opacity="0.7" stroke-width="1.5"/>'
        f"{corner_stars}"
    )
    return defs, body


def pill(top, bottom, stroke_gradient, pressed):
    def draw(w, h):
        p = "sp_"
        defs = (
            style.linear(p + "f", [(0, top), (1, bottom)])
            + (style.gold_gradient(p + "gold") if stroke_gradient else "")
            + style.shadow(p + "sh", dy=1 if pressed else 3, blur=2 if pressed else 3, opacity=0.5)
            + style.linear(p + "gloss", [(0, "#ffffff", 0.22 if pressed else 0.35), (1, "#ffffff", 0)])
        )
        stroke = f"url(#{p}gold)" if stroke_gradient else style.GOLD_DARK
        r = (h - 10) / 2
        body = (
            f'<g filter="url(#{p}sh)"><rect x="4" y="4" width="{w - 8}" height="{h - 10}" rx="{r}" '
            f'fill="url(#{p}f)" stroke="{stroke}" stroke-width="3.5"/></g>'
            f'<rect x="{r}" y="8" width="{w - 2 * r}" height="{r * 0.75}" rx="{r * 0.37}" '
            f'fill="url(#{p}gloss)"/>'
        )
        return defs, body

    return draw


def pictures():
    return [
        Picture("assets/store/sheet_base.png", PANEL_W, PANEL_H, panel),
        Picture("assets/store/btn_confirm_off.png", CONFIRM_W, CONFIRM_H,
                pill(style.GOLD_LIGHT, "#b8902a", False, False)),
        Picture("assets/store/btn_confirm_on.png", CONFIRM_W, CONFIRM_H,
                pill("#e6cc70", "#8c6a1c", False, True)),
        Picture("assets/store/btn_sheet_off.png", SMALL_W, SMALL_H,
                pill("#3f6f9e", style.NAVY, True, False)),
        Picture("assets/store/btn_sheet_on.png", SMALL_W, SMALL_H,
                pill("#5b8fc0", "#23456e", True, True)),
    ]
