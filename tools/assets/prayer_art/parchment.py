"""The parchment scroll and the small verse scroll.

Parchment panel (B = paper height, Bw = paper width, T = top roller height):
- "pergaminhoBase" (Bw 1040 x B 1700): the text box of a passage is
  Bw - 140 = 900 wide at x = 70; the panel with its rollers stays inside the
  1920 height. Two copies are drawn one above the other and leapfrog as the
  text scrolls, so the paper repeats vertically without a seam: its grain is
  stitched at the picture's edges and its shading runs across only.
- "pergaminhoTopo" (1100 x T 140) at y = -B/2 + T/2 - 30: its roll is
  centred 40 below its top, on the paper's top edge, where the roller group
  (y = -B/2 + T/2 - 60) shows the turning texture; below the roll, the
  picture is the roll's shadow on the paper.
- "pergaminhoBottom" (1100 x 140), open at y = B/2 - T/2 + 30: its roll is
  centred 100 below its top, on the paper's bottom edge.
- "pergaminhoEngrena" (960 x R 80): grooves that move against the text as
  if the roll turned; they repeat every 10 rows so two stacked copies join.
- "pergaminhoEngrenaMask" (968 x 68): a 960 x 60 window over the roll, between
  its finials.
- "pergaminhoMask" (1048 x 1708): a window of the paper's size.

Verse panel: the panels hang at y 770 of the prayer scene, their roller at
y = -(base height) / 2, just under the prayer text's view (rows 150 to 690),
whose last line must never pass behind it. "pergaminhoVersiculoBase"
(240 x 124) holds the book (size 50 at y -30, its letters from about -48)
and the reference (size 35 at y 15, down to about 32) above its wavy lower
edge; "pergaminhoVersiculoTop" (280 x 36) is its roller at y = -62, from
-80 (row 690) to -44, the roll itself ending at -50, above the book's
letters; "pergaminhoVersiculoMask" (248 x 132) is a window of the base's
size.
"""
from . import common as c

PAPER_W, PAPER_H = 1040, 1700
ROLLER_W, ROLLER_H = 1100, 140
TEXTURE_W, TEXTURE_H = 960, 80
TEXTURE_WINDOW_H = 60
VERSE_W, VERSE_H = 240, 124
VERSE_TOP_W, VERSE_TOP_H = 280, 36


def paper_defs(prefix, w, h, seed, stitch=True):
    st = 'stitchTiles="stitch"' if stitch else ""
    return (c.linear(f"{prefix}shade", [(0, "#c9a465"), (0.06, "#e6cc96"), (0.18, c.PARCHMENT_LIGHT),
                                        (0.5, "#f8eccd"), (0.82, c.PARCHMENT_LIGHT), (0.94, "#e6cc96"),
                                        (1, "#c39b5c")], 0, 0, 1, 0)
            + f'<filter id="{prefix}tex" x="0" y="0" width="{w}" height="{h}" filterUnits="userSpaceOnUse" '
              f'color-interpolation-filters="sRGB">'
              f'<feTurbulence type="fractalNoise" baseFrequency="0.004 0.006" numOctaves="3" seed="{seed}" '
              f'{st} result="blot"/>'
              f'<feColorMatrix in="blot" type="matrix" values="0 0 0 0 0.45  0 0 0 0 0.3  0 0 0 0 0.1  '
              f'0 0 -0.8 0 0.36" result="stain"/>'
              f'<feComposite in="stain" in2="SourceAlpha" operator="in" result="st"/>'
              f'<feTurbulence type="fractalNoise" baseFrequency="0.45" numOctaves="1" seed="{seed + 1}" '
              f'{st} result="fine"/>'
              f'<feColorMatrix in="fine" type="matrix" values="0 0 0 0 0.35  0 0 0 0 0.25  0 0 0 0 0.1  '
              f'0 0 0 -0.3 0.16" result="grain"/>'
              f'<feComposite in="grain" in2="SourceAlpha" operator="in" result="gr"/>'
              f'<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="st"/><feMergeNode in="gr"/></feMerge>'
              f"</filter>")


def paper():
    w, h = PAPER_W, PAPER_H
    return (f"<defs>{paper_defs('p', w, h, 11)}</defs>"
            f'<rect width="{w}" height="{h}" fill="url(#pshade)" filter="url(#ptex)"/>'
            f'<rect x="3" width="2" height="{h}" fill="#8a6a3a" opacity="0.35"/>'
            f'<rect x="{w - 5}" width="2" height="{h}" fill="#8a6a3a" opacity="0.35"/>')


def roll_defs(prefix):
    return (c.linear(f"{prefix}wood", [(0, "#f3dfb0"), (0.2, "#e2c58c"), (0.55, "#b68a4e"), (0.85, "#7d5628"),
                                       (1, "#4a3010")], 0, 0, 0, 1)
            + c.linear(f"{prefix}knob", [(0, c.GOLD_LIGHT), (0.45, c.GOLD), (1, c.GOLD_DARK)], 0, 0, 0, 1)
            + c.linear(f"{prefix}shadow", [(0, "#3a2408", 0.55), (1, "#3a2408", 0)], 0, 0, 0, 1)
            + c.linear(f"{prefix}shadowUp", [(0, "#3a2408", 0), (1, "#3a2408", 0.5)], 0, 0, 0, 1))


def roll(prefix, w, centre_y, thickness, knob):
    """A paper roll across the width with turned gold finials at both ends."""
    top = centre_y - thickness / 2
    ends = ""
    for x0, sign in [(0, 1), (w, -1)]:
        ends += (f'<path d="M{x0},{centre_y - knob * 0.45} Q{x0 + sign * knob * 0.3},{centre_y - knob * 0.6} '
                 f'{x0 + sign * knob * 0.5},{centre_y - knob * 0.35} L{x0 + sign * knob * 0.9},{centre_y - knob * 0.55} '
                 f'L{x0 + sign * knob * 0.9},{centre_y + knob * 0.55} L{x0 + sign * knob * 0.5},{centre_y + knob * 0.35} '
                 f'Q{x0 + sign * knob * 0.3},{centre_y + knob * 0.6} {x0},{centre_y + knob * 0.45} Z" '
                 f'fill="url(#{prefix}knob)" stroke="{c.GOLD_DARK}" stroke-width="1.5"/>')
    body_x = knob * 0.85
    return (f'<rect x="{body_x}" y="{top}" width="{w - 2 * body_x}" height="{thickness}" rx="{thickness * 0.18}" '
            f'fill="url(#{prefix}wood)" stroke="#5a3a14" stroke-width="1.5"/>'
            f'<rect x="{body_x + 6}" y="{top + thickness * 0.16}" width="{w - 2 * body_x - 12}" height="3" '
            f'fill="#fff6dc" opacity="0.6"/>'
            + ends)


def top_roller():
    w, h = ROLLER_W, ROLLER_H
    return (f"<defs>{roll_defs('t')}</defs>"
            f'<rect x="30" y="60" width="{w - 60}" height="{h - 60}" fill="url(#tshadow)"/>'
            + roll("t", w, 40, 70, 80))


def bottom_roller():
    w, h = ROLLER_W, ROLLER_H
    return (f"<defs>{roll_defs('b')}</defs>"
            f'<rect x="30" y="20" width="{w - 60}" height="55" fill="url(#bshadowUp)"/>'
            + roll("b", w, 100, 70, 80))


def roller_texture():
    w, h = TEXTURE_W, TEXTURE_H
    lines = "".join(f'<rect y="{y}" width="{w}" height="2" fill="#4a3010" opacity="0.22"/>'
                    f'<rect y="{y + 2}" width="{w}" height="1.5" fill="#fff3d0" opacity="0.22"/>'
                    for y in range(0, h, 10))
    return lines


def mask(width, height):
    return c.mask_window(width + 8, height + 8)


def verse_base():
    w, h = VERSE_W, VERSE_H
    bottom = (f"M6,0 L{w - 6},0 L{w - 6},{h - 12} Q{w * 0.75},{h - 2} {w / 2},{h - 8} "
              f"Q{w * 0.25},{h - 14} 6,{h - 6} Z")
    return (f"<defs>{paper_defs('v', w, h, 5, stitch=False)}"
            f"{c.drop_shadow('sh', 0, 3, 3, 0.4, 0.1)}</defs>"
            f'<path d="{bottom}" fill="url(#vshade)" filter="url(#vtex)"/>'
            f'<path d="{bottom}" fill="none" stroke="#9b7440" stroke-width="1.5"/>')


def verse_top():
    w, h = VERSE_TOP_W, VERSE_TOP_H
    return f"<defs>{roll_defs('s')}</defs>" + roll("s", w, h / 2, 24, 32)
