"""Chain links, the medal, the message board and the invisible bounds.

Link size. Links are 24 long: the loop is built from the medal's top edge,
25 units left of the centre line, going left (row A: 3 x (4 links + bead)),
up (row B), right (row C: 8 x 4 links + 7 beads), down (row D) and left
(row E: 4 x (bead + 4 links)), every object overlapping the last by 8. The
rows B and D are equally long, so the loop closes when the horizontal runs
do: the end of row E lies at x = 491 + 4 x (L - 8) for links of length L,
and the closing joint sits at medal x + 20 = 560. L = 24 ends the loop at
555, within a few units of the joint, and keeps the loop's widest row
(x 131 to 1035, beads reaching 1067) inside the 1080-unit width. Twenty
upright groups of 4 links and a bead make each side 2400 units long, so
the built loop falls onto the message board from above and drapes over it,
its sides hanging down beside the board to the medal.

The two link images alternate: "corrente1" is a ring seen face on (14 x 24),
"corrente2" the next ring seen edge on (6 x 24), as in a real chain; their
boxes are the physics boxes.

Medal ("assets/salve.png", 100 x 100): the body is the triangle (0, 45)
(-40, -45) (40, -45); the pendant hangs from its lower point, where the
last pendant link overlaps the image by 8, and the loop leaves from its
top edge at x -25 and returns at x +20.

Message board ("assets/message.png", 940 x 690): drawn around its centre
so that its arched top follows the outline of the shape `message`
(x -467..458, top -344.5 at the middle, -271.5 and -255.5 at the corners);
the board's lower part, which the chain only crosses in front of, carries
the prayer text (900 wide, rows 150 to 690 of the screen; the board spans
100 to 790).

Floor ("assets/base.png", 1200 x 20, drawn invisible): centred on the
content's bottom edge, its top at 1910 meets the crucifix's lowest point.
Walls ("assets/baseLR.png", 20 x 512, stretched): centred at x -15 and
1090, they end flush with the content's side edges.
"""
from . import common as c

LINK_LENGTH = 24
LINK_FACE_WIDTH = 14
LINK_EDGE_WIDTH = 6


def link_face():
    w, h = LINK_FACE_WIDTH, LINK_LENGTH
    defs = c.linear("g", [(0, c.GOLD_LIGHT), (0.45, c.GOLD), (1, c.GOLD_DARK)], 0, 0, 1, 1)
    return (f"<defs>{defs}</defs>"
            f'<rect x="1.6" y="1.6" width="{w - 3.2}" height="{h - 3.2}" rx="{(w - 3.2) / 2}" fill="none" '
            f'stroke="url(#g)" stroke-width="3.2"/>'
            f'<rect x="2.4" y="2.8" width="{w - 6}" height="{h - 8}" rx="{(w - 6) / 2}" fill="none" '
            f'stroke="#fff" stroke-width="0.8" opacity="0.55"/>')


def link_edge():
    w, h = LINK_EDGE_WIDTH, LINK_LENGTH
    defs = c.linear("g", [(0, c.GOLD_DARK), (0.4, c.GOLD_LIGHT), (1, c.GOLD_DARK)], 0, 0, 1, 0)
    return (f"<defs>{defs}</defs>"
            f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="{(w - 1) / 2}" fill="url(#g)"/>'
            f'<rect x="2.3" y="4" width="1.4" height="{h - 8}" rx="0.7" fill="{c.GOLD_DARK}" opacity="0.6"/>')


MEDAL = 100


def medal():
    defs = (c.linear("rim", [(0, c.GOLD_LIGHT), (0.5, c.GOLD), (1, c.GOLD_DARK)], 0, 0, 1, 1)
            + c.radial("enamel", [(0, "#4f86d6"), (0.7, c.DEEP_BLUE), (1, c.NIGHT_BLUE)], cx=0.45, cy=0.35, r=0.75)
            + c.drop_shadow("sh", 1, 2, 1.5, 0.5))
    shield = "M-44,-40 Q-44,-45 -38,-45 L38,-45 Q44,-45 44,-40 L5,41 Q0,48 -5,41 Z"
    inner = "M-35,-38 L35,-38 L3,30 Q0,35 -3,30 Z"
    monogram = ("M-17,-4 L-17,-24 L-12,-24 L0,-8 L12,-24 L17,-24 L17,-4 L12,-4 L12,-16 L0,-1 "
                "L-12,-16 L-12,-4 Z")
    cross = "M-1.6,-34 L1.6,-34 L1.6,-29 L5,-29 L5,-26 L1.6,-26 L1.6,-19 L-1.6,-19 L-1.6,-26 L-5,-26 L-5,-29 L-1.6,-29 Z"
    stars = "".join(c.star(x, y, 3.2, 1.3, c.GOLD_LIGHT) for x, y in [(-26, -32), (26, -32), (-14, 10), (14, 10)])
    rings = "".join(f'<circle cx="{x}" cy="{y}" r="4.5" fill="none" stroke="url(#rim)" stroke-width="2.4"/>'
                    for x, y in [(-25, -44), (20, -44), (0, 44)])
    return (f"<defs>{defs}</defs><g transform=\"translate(50,50)\">{rings}<g filter=\"url(#sh)\">"
            f'<path d="{shield}" fill="url(#rim)"/><path d="{inner}" fill="url(#enamel)"/>'
            f'<path d="{monogram}" fill="#fff7d6" transform="translate(0,4)"/>'
            f'<path d="{cross}" fill="#fff7d6" transform="translate(0,2)"/>'
            f'{stars}</g></g>')


BOARD_W, BOARD_H = 940, 690


def board_outline(inset=0.0):
    """The board's outline around its centre; its top is the arch of the
    physics shape, its bottom a straight edge with rounded corners."""
    i = inset
    left, right, bottom = -467 + i, 458 - i, 335 - i
    return (f"M{left},{-262 + i} "
            f"C{left + 4},{-300 + i} {-420 + i},{-326 + i} {-384},{-331 + i} "
            f"C{-260},{-345 + i} {-120},{-344.5 + i} {-5},{-344.5 + i} "
            f"C{120},{-344 + i} {280},{-340 + i} {389},{-331 + i} "
            f"C{425 - i},{-322 + i} {right - 2},{-300 + i} {right},{-255.5 + i} "
            f"L{right},{bottom - 30} Q{right},{bottom} {right - 30},{bottom} "
            f"L{left + 30},{bottom} Q{left},{bottom} {left},{bottom - 30} Z")


def message_board():
    defs = (c.linear("frame", [(0, c.GOLD_LIGHT), (0.3, c.GOLD), (0.7, "#b8892a"), (1, c.GOLD_DARK)], 0, 0, 1, 1)
            + c.linear("wood", [(0, c.WOOD_LIGHT), (0.5, c.WOOD), (1, c.WOOD_DARK)], 0, 0, 0, 1)
            + c.radial("paper", [(0, "#fbf3dc"), (0.7, c.PARCHMENT_LIGHT), (1, "#e2c995")], r=0.62)
            + c.drop_shadow("sh", 0, 6, 7, 0.45, 0.1))
    flourish = "".join(
        f'<path d="M{x},-318 c 10,-10 25,-10 30,0 c -10,-4 -20,-2 -30,0 Z" fill="{c.GOLD}" '
        f'transform="scale({sx},1)"/>' for x, sx in [(-40, 1), (-40, -1)])
    outline = f'stroke="{c.GOLD_DARK}" stroke-width="1"'
    corner_stars = "".join(c.star(x, y, 9, 3.6, c.GOLD_LIGHT, extra=outline)
                           for x, y in [(-430, 300), (421, 300)])
    return (f"<defs>{defs}</defs><g transform=\"translate({BOARD_W / 2 + 4.5},{BOARD_H / 2})\">"
            f'<path d="{board_outline()}" fill="url(#wood)" filter="url(#sh)"/>'
            f'<path d="{board_outline(5)}" fill="url(#frame)"/>'
            f'<path d="{board_outline(13)}" fill="url(#paper)"/>'
            f'<path d="{board_outline(19)}" fill="none" stroke="{c.GOLD}" stroke-width="2" opacity="0.7"/>'
            f'<path d="{board_outline(24)}" fill="none" stroke="{c.PARCHMENT_DARK}" stroke-width="1" '
            f'stroke-dasharray="6 5" opacity="0.5"/>'
            f'{flourish}{c.star(-5, -322, 11, 4.5, c.GOLD_LIGHT, extra=outline)}'
            f'{corner_stars}</g>')


FLOOR_W, FLOOR_H = 1200, 20
WALL_W, WALL_H = 20, 512


def floor():
    return f'<rect width="{FLOOR_W}" height="{FLOOR_H}" fill="{c.HEADER_BLUE}"/>'


def wall():
    defs = c.linear("w", [(0, c.NIGHT_BLUE), (0.5, c.HEADER_BLUE), (1, c.NIGHT_BLUE)], 0, 0, 1, 0)
    return f'<defs>{defs}</defs><rect width="{WALL_W}" height="{WALL_H}" fill="url(#w)"/>'
