"""The prayer scene's controls: the step button, the touch hint, the play and
pause icons, the back button and the pieces of the sliding tools panel.

Step button ("fixPoint", 100 x 100) at (540, 870): a gold medallion with a
cross, which reads well while it spins. The touch hint (200 x 200) lies
under it at the same centre, so it is drawn as rings around the button.
Play and pause icons (44 x 44) sit at (605, 870), just right of the button.

Back button (150 x 150) has its top-left corner at (-30, -30): the round
button is drawn at (88, 88), so it shows whole inside the 150-high header.

Tools panel: the base (220 x 360) is the sliding group's origin; the
buttons (120 x 100) stand at x 40 and y -120, -22 and 76 (each overlapping
the one above by 2), inside the base when open. Closed, the group slides
150 to the right: the buttons leave the base's right edge (which is the
screen's right edge) and only the handle (60 x 96, centred at
(40 - 110, 48 - 180)) stays in view, 40 + 150 - 110 = 80 from the base's
centre, within its half width of 110. The mask (228 x 368) has a white
window of the base's size in a 4-unit black frame.
"""
import math

from . import common as c

STEP = 100
TOUCH = 200
ICON = 44
BACK = 150
PANEL_W, PANEL_H = 220, 360
BUTTON_W, BUTTON_H = 120, 100
HANDLE_W, HANDLE_H = 60, 96


def step_button(lit):
    s = STEP / 2
    face = ("#fff4c2", "#f0c850", "#8a5a10") if lit else (c.GOLD_LIGHT, c.GOLD, c.GOLD_DARK)
    centre = ("#7fb2ff", "#2f64c0", "#0d2458") if lit else ("#5a86c8", c.DEEP_BLUE, c.NIGHT_BLUE)
    defs = (c.linear("rim", [(0, face[0]), (0.5, face[1]), (1, face[2])], 0, 0, 1, 1)
            + c.radial("mid", [(0, centre[0]), (0.7, centre[1]), (1, centre[2])], cx=0.4, cy=0.35, r=0.7)
            + c.radial("glow", [(0, "#fff8d0", 0.9), (0.7, "#ffe27a", 0.5), (1, "#ffe27a", 0)])
            + c.drop_shadow("sh", 0, 2, 2, 0.5))
    notches = "".join(
        f'<circle cx="{s + 41 * math.cos(math.radians(a)):.2f}" cy="{s + 41 * math.sin(math.radians(a)):.2f}" '
        f'r="2.2" fill="{face[2]}"/>' for a in range(0, 360, 30))
    cross = (f'<path d="M{s - 4},{s - 24} h8 v16 h16 v8 h-16 v24 h-8 v-24 h-16 v-8 h16 Z" fill="{face[0]}" '
             f'stroke="{face[2]}" stroke-width="1"/>')
    glow = f'<circle cx="{s}" cy="{s}" r="{s}" fill="url(#glow)"/>' if lit else ""
    return (f"<defs>{defs}</defs>{glow}<g filter=\"url(#sh)\">"
            f'<circle cx="{s}" cy="{s}" r="{s - 6}" fill="url(#rim)"/>'
            f'<circle cx="{s}" cy="{s}" r="{s - 15}" fill="url(#mid)" stroke="{face[2]}" stroke-width="1.5"/>'
            f"{notches}{cross}</g>")


def touch_hint():
    s = TOUCH / 2
    rings = "".join(f'<circle cx="{s}" cy="{s}" r="{r}" fill="none" stroke="#ffffff" stroke-width="{w}" '
                    f'opacity="{o}"/>' for r, w, o in [(60, 6, 0.9), (76, 4, 0.6), (90, 3, 0.35)])
    return (f"<defs>{c.radial('g', [(0, '#ffffff', 0), (0.5, '#ffffff', 0), (0.6, '#ffffff', 0.35), (1, '#ffffff', 0)])}"
            f"</defs><circle cx=\"{s}\" cy=\"{s}\" r=\"{s}\" fill=\"url(#g)\"/>{rings}")


def media_icon(kind):
    s = ICON / 2
    disc = (f'<circle cx="{s}" cy="{s}" r="{s - 2}" fill="{c.NIGHT_BLUE}" opacity="0.75" '
            f'stroke="{c.GOLD}" stroke-width="2"/>')
    if kind == "play":
        glyph = f'<path d="M{s - 6},{s - 10} L{s + 10},{s} L{s - 6},{s + 10} Z" fill="#fff"/>'
    else:
        glyph = (f'<rect x="{s - 9}" y="{s - 10}" width="6" height="20" rx="1.5" fill="#fff"/>'
                 f'<rect x="{s + 3}" y="{s - 10}" width="6" height="20" rx="1.5" fill="#fff"/>')
    return disc + glyph


def back_button(pressed):
    cx = cy = 88
    body = ("#f2d27a", c.GOLD, "#7a5512") if pressed else ("#4e7cb8", c.DEEP_BLUE, c.NIGHT_BLUE)
    defs = (c.radial("b", [(0, body[0]), (0.75, body[1]), (1, body[2])], cx=0.4, cy=0.35, r=0.7)
            + c.drop_shadow("sh", 0, 3, 3, 0.5))
    arrow = (f'<path d="M{cx - 24},{cy} L{cx - 4},{cy - 20} L{cx - 4},{cy - 8} L{cx + 22},{cy - 8} '
             f'L{cx + 22},{cy + 8} L{cx - 4},{cy + 8} L{cx - 4},{cy + 20} Z" '
             f'fill="{"#3a2206" if pressed else "#ffffff"}"/>')
    return (f"<defs>{defs}</defs><g filter=\"url(#sh)\">"
            f'<circle cx="{cx}" cy="{cy}" r="50" fill="url(#b)" stroke="{c.GOLD}" stroke-width="4"/>'
            f"{arrow}</g>")


def panel_base():
    defs = c.linear("p", [(0, "#2b4d78"), (1, c.NIGHT_BLUE)], 0, 0, 1, 1)
    return (f"<defs>{defs}</defs>"
            + c.rounded_rect(2, 2, PANEL_W - 4, PANEL_H - 4, 26,
                             f'fill="url(#p)" stroke="{c.GOLD}" stroke-width="3"')
            + c.rounded_rect(10, 10, PANEL_W - 20, PANEL_H - 20, 20,
                             f'fill="none" stroke="{c.GOLD_LIGHT}" stroke-width="1" opacity="0.5"'))


def panel_mask():
    return c.mask_window(PANEL_W + 8, PANEL_H + 8)


def panel_handle():
    w, h = HANDLE_W, HANDLE_H
    defs = (c.linear("h", [(0, c.GOLD_LIGHT), (0.5, c.GOLD), (1, c.GOLD_DARK)], 0, 0, 1, 1)
            + c.drop_shadow("sh", -1, 2, 2, 0.5))
    grip = "".join(f'<rect x="{x}" y="{h / 2 - 18}" width="3" height="36" rx="1.5" fill="{c.GOLD_DARK}"/>'
                   for x in (34, 41))
    return (f"<defs>{defs}</defs><g filter=\"url(#sh)\">"
            + c.rounded_rect(4, 4, w - 8, h - 8, 16, 'fill="url(#h)"')
            + f'<path d="M26,{h / 2 - 12} L14,{h / 2} L26,{h / 2 + 12} Z" fill="{c.NIGHT_BLUE}"/>'
            + grip + "</g>")


def arrow_button(direction, pressed):
    w, h = BUTTON_W, BUTTON_H
    cx, cy = w / 2, h / 2
    body = ("#fff0b0", "#e9bd45", "#7a5512") if pressed else ("#5e8fd0", "#244a86", c.NIGHT_BLUE)
    defs = (c.radial("b", [(0, body[0]), (0.8, body[1]), (1, body[2])], cx=0.4, cy=0.3, r=0.8)
            + c.drop_shadow("sh", 0, 3, 2.5, 0.5))
    sign = 1 if direction == "next" else -1
    tri = lambda x: (f'<path d="M{x - sign * 12},{cy - 18} L{x + sign * 14},{cy} L{x - sign * 12},{cy + 18} Z" '
                     f'fill="{"#3a2206" if pressed else "#ffffff"}"/>')
    return (f"<defs>{defs}</defs><g filter=\"url(#sh)\">"
            + c.rounded_rect(8, 8, w - 16, h - 16, 22, f'fill="url(#b)" stroke="{c.GOLD}" stroke-width="3"')
            + tri(cx - sign * 10) + tri(cx + sign * 12) + "</g>")
