"""The two-state switches of the settings items and the kind button.

checkbox.png and radiobox.png: 2 frames of 104 x 97 side by side, frame 1
off, frame 2 on.
btn_tercos.png: 4 frames of 165 x 128 in one row, frame k the button of
chaplet kind k (1 rosary of Our Lady, 2 Divine Mercy, 3 Little Crown,
4 rosary of Liberation).
"""
from . import chaplet_emblems, emblems, style
from .picture import framed
from .shapes import fmt

DEPENDS = ["chaplet_emblems.py"]


def check_frame(on):
    def draw(w, h, p):
        defs = (
            style.linear(p + "box", [(0, "#fffaf0"), (1, style.PARCHMENT_DARK)])
            + style.gold_gradient(p + "gold")
            + style.shadow(p + "sh", dy=2, blur=2, opacity=0.4)
        )
        s = 62
        x0, y0 = (w - s) / 2, (h - s) / 2 + 2
        body = (
            f'<g filter="url(#{p}sh)"><rect x="{x0}" y="{y0}" width="{s}" height="{s}" rx="12" '
            f'fill="url(#{p}box)" stroke="url(#{p}gold)" stroke-width="4"/></g>'
            f'<rect x="{x0 + 6}" y="{y0 + 6}" width="{s - 12}" height="{s - 12}" rx="8" fill="none" '
            f'stroke="{style.PARCHMENT_EDGE}" stroke-opacity="0.6" stroke-width="1.5"/>'
        )
        if on:
            body += (
                f'<g transform="translate(4,-6)">'
                + emblems.tick(w / 2, h / 2, 62, "#ffffff", 15)
                + emblems.tick(w / 2, h / 2, 62, "#2458a8", 10)
                + "</g>"
            )
        return defs, body

    return draw


def radio_frame(on):
    def draw(w, h, p):
        defs = (
            style.linear(p + "box", [(0, "#fffaf0"), (1, style.PARCHMENT_DARK)])
            + style.gold_gradient(p + "gold")
            + style.shadow(p + "sh", dy=2, blur=2, opacity=0.4)
            + style.radial(p + "dot", [(0, "#8fc0f0"), (0.6, "#2458a8"), (1, "#102a58")], 0.4, 0.35, 0.7)
        )
        cx, cy, r = w / 2, h / 2 + 1, 32
        body = (
            f'<g filter="url(#{p}sh)"><circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#{p}box)" '
            f'stroke="url(#{p}gold)" stroke-width="4"/></g>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 6}" fill="none" stroke="{style.PARCHMENT_EDGE}" '
            f'stroke-opacity="0.6" stroke-width="1.5"/>'
        )
        if on:
            body += (
                f'<circle cx="{cx}" cy="{cy}" r="{r - 11}" fill="url(#{p}dot)"/>'
                f'<circle cx="{cx - 6}" cy="{cy - 7}" r="5" fill="#ffffff" fill-opacity="0.6"/>'
            )
        return defs, body

    return draw


def kind_frame(index):
    emblem = chaplet_emblems.KINDS[index]
    light, dark = chaplet_emblems.FIELDS[index]

    def draw(w, h, p):
        defs = (
            style.linear(p + "f", [(0, light), (1, dark)], 0, 0, 0.6, 1)
            + style.gold_gradient(p + "gold")
            + style.shadow(p + "sh", dy=3, blur=3, opacity=0.5)
            + style.linear(p + "gloss", [(0, "#ffffff", 0.3), (1, "#ffffff", 0)])
        )
        chevron_x = w - 30
        body = (
            f'<g filter="url(#{p}sh)"><rect x="5" y="4" width="{w - 10}" height="{h - 12}" rx="22" '
            f'fill="url(#{p}f)" stroke="url(#{p}gold)" stroke-width="4"/></g>'
            f'<rect x="14" y="9" width="{w - 28}" height="34" rx="16" fill="url(#{p}gloss)"/>'
            f"{emblem(w / 2 - 14, (h - 8) / 2, 104, p)}"
            f'<path d="M{fmt(chevron_x - 10)},{fmt(h / 2 - 8)} L{fmt(chevron_x)},{fmt(h / 2 + 3)} '
            f'L{fmt(chevron_x + 10)},{fmt(h / 2 - 8)}" fill="none" stroke="{style.GOLD_LIGHT}" '
            f'stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>'
        )
        return defs, body

    return draw


def pictures():
    return [
        framed("assets/checkbox.png", [check_frame(False), check_frame(True)], 104, 97, 2),
        framed("assets/radiobox.png", [radio_frame(False), radio_frame(True)], 104, 97, 2),
        framed("assets/btn_tercos.png", [kind_frame(k) for k in range(4)], 165, 128, 4),
    ]
