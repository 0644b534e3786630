"""The four crucifixes, one per chaplet kind.

A crucifix image is 360 x 510 and is drawn around its centre (180, 255):
the physics polygons of the crucifix body run from x -179 to 170 and from
y -251 to 228 around the body's centre, so the beams follow them (vertical
beam x -24..19, crossbar y -95..-53) and the bail at the top reaches the
image's top edge, where the first chain link is welded 8 units inside it.
All four share that outline, since all four use the same body.
"""
import collections

from . import common as c

WIDTH, HEIGHT = 360, 510
CX = -2.5          # the beams' centre line
BAR_Y = -74        # the crossbar's centre line

Palette = collections.namedtuple(
    "Palette", "beam_light beam_mid beam_dark edge body_light body_mid body_dark")

VARIANTS = {
    "nsa": (c.WOOD_LIGHT, c.WOOD, c.WOOD_DARK, c.GOLD, c.GOLD_LIGHT, c.GOLD, c.GOLD_DARK),
    "msr": ("#6a7890", "#3a4658", "#161c28", c.SILVER, c.SILVER_LIGHT, c.SILVER, c.SILVER_DARK),
    "cns": ("#5b86d8", "#1f3f8f", "#0b1c4a", c.GOLD, c.GOLD_LIGHT, c.GOLD, c.GOLD_DARK),
    "lib": ("#8a6a4a", "#553a22", "#24160a", c.SILVER, c.IVORY, "#d7c29a", c.IVORY_DARK),
}


def trefoil(x, y, dx, dy):
    """Three buds at a beam end pointing along (dx, dy)."""
    px, py = -dy, dx
    return [(x + dx * 5, y + dy * 5, 11), (x - dx * 5 + px * 17, y - dy * 5 + py * 17, 9.5),
            (x - dx * 5 - px * 17, y - dy * 5 - py * 17, 9.5)]


def cross_pieces():
    rects = [(-24, -232, 43, 452), (-170, -95, 333, 42)]
    circles = (trefoil(CX, -232, 0, -1) + trefoil(CX, 216, 0, 1)
               + trefoil(-168, BAR_Y, -1, 0) + trefoil(159, BAR_Y, 1, 0))
    shapes = [f'<rect x="{x}" y="{y}" width="{w}" height="{h}"/>' for x, y, w, h in rects]
    shapes += [f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}"/>' for x, y, r in circles]
    return "".join(shapes)


def corpus_paths():
    arm = ("M-20,-96 C-50,-98 -88,-97 -150,-91 L-152,-80 C-110,-83 -88,-84 -60,-81 "
           "C-45,-80 -30,-80 -19,-79 Z")
    arm_right = c.mirror_path_x(arm, CX)
    torso = ("M-9,-103 C-14,-99 -21,-97 -23,-92 L-19,-79 C-18,-60 -13,-35 -12,-15 C-14,-8 -16,-3 -16,2 "
             "L12,2 C12,-3 10,-8 8,-15 C9,-35 14,-60 14,-79 L18,-92 C16,-97 9,-99 4,-103 Z")
    legs = ("M-17,18 C-20,45 -17,75 -13,100 C-12,108 -13,118 -12,130 C-10,155 -8,170 -7,184 "
            "L-12,197 C-6,201 0,201 4,195 L5,184 C6,170 8,155 9,130 C10,118 9,108 10,100 "
            "C13,75 14,45 12,18 Z")
    cloth = ("M-21,-8 C-8,-3 5,-3 17,-8 L20,22 C12,30 5,25 -1,31 C-7,25 -14,31 -23,25 Z "
             "M14,-4 C22,4 27,18 24,36 L17,27 Z")
    return arm, arm_right, torso, legs, cloth


def crucifix_body(variant):
    colours = Palette(*VARIANTS[variant])
    return (f"<defs>{crucifix_defs(colours)}</defs><g transform=\"translate({WIDTH / 2},{HEIGHT / 2})\">"
            f"{cross(colours.edge)}{bail(colours.edge)}{variant_mark(variant)}{plaque()}"
            f"{corpus(colours, variant)}</g>")


def crucifix_defs(k):
    return (c.linear("beamV", [(0, k.beam_dark), (0.25, k.beam_light), (0.6, k.beam_mid), (1, k.beam_dark)],
                     0, 0, 1, 0)
            + c.linear("beamH", [(0, k.beam_dark), (0.3, k.beam_light), (0.65, k.beam_mid), (1, k.beam_dark)],
                       0, 0, 0, 1)
            + c.linear("skin", [(0, k.body_dark), (0.35, k.body_light), (0.7, k.body_mid), (1, k.body_dark)],
                       0, 0, 1, 0)
            + c.linear("skinH", [(0, k.body_light), (0.6, k.body_mid), (1, k.body_dark)], 0, 0, 0, 1)
            + c.radial("bud", [(0, k.beam_light), (0.6, k.beam_mid), (1, k.beam_dark)], cx=0.4, cy=0.4, r=0.7)
            + c.radial("halo", [(0, c.GOLD_LIGHT, 0.9), (0.7, c.GOLD, 0.6), (1, c.GOLD, 0)])
            + c.drop_shadow("lift", 3, 4, 3, 0.55)
            + c.drop_shadow("cast", 4, 6, 5, 0.4))


def cross(edge):
    """The beams: every piece is stroked first and filled after, so that
    only the outer half of the stroke shows, as one outline."""
    pieces = cross_pieces()
    return (f'<g filter="url(#cast)">'
            f'<g fill="{edge}" stroke="{edge}" stroke-width="7" stroke-linejoin="round">{pieces}</g>'
            f'<g fill="url(#bud)">{pieces}</g>'
            f'<rect x="-24" y="-222" width="43" height="432" fill="url(#beamV)"/>'
            f'<rect x="-160" y="-95" width="313" height="42" fill="url(#beamH)"/>'
            f'<rect x="-160" y="-86" width="313" height="24" fill="none" stroke="{edge}" '
            f'stroke-width="1.6" opacity="0.55"/>'
            f'<rect x="-15" y="-222" width="25" height="432" fill="none" stroke="{edge}" '
            f'stroke-width="1.6" opacity="0.55"/></g>')


def bail(edge):
    """The ring at the top that the first link holds."""
    return (f'<circle cx="{CX}" cy="-246" r="6.5" fill="none" stroke="{edge}" stroke-width="4"/>'
            f'<circle cx="{CX}" cy="-246" r="6.5" fill="none" stroke="#fff" stroke-width="1" opacity="0.5"/>')


def plaque():
    return (f'<rect x="-26" y="-178" width="47" height="20" rx="3" fill="{c.PARCHMENT_LIGHT}" '
            f'stroke="{c.GOLD_DARK}" stroke-width="1.5"/>'
            f'<text x="{CX}" y="-163.5" font-family="DejaVu Serif" font-weight="bold" font-size="13" '
            f'text-anchor="middle" fill="#6b1a10">INRI</text>')


def head(k):
    """Bowed to his right, crowned with thorns, in a halo."""
    return (f'<circle cx="-7" cy="-122" r="23" fill="url(#halo)"/>'
            f'<circle cx="-7" cy="-122" r="21" fill="none" stroke="{c.GOLD}" stroke-width="2"/>'
            f'<path d="M-19,-124 C-22,-110 -22,-100 -17,-92 L-10,-98 C-14,-106 -14,-114 -12,-120 Z '
            f'M7,-122 C10,-112 10,-104 6,-96 L1,-101 C3,-108 3,-114 1,-120 Z" fill="{k.body_dark}"/>'
            f'<ellipse cx="-6" cy="-119" rx="14" ry="16" fill="{k.body_dark}" transform="rotate(-15 -6 -119)"/>'
            f'<ellipse cx="-4" cy="-117" rx="9.5" ry="12.5" fill="url(#skin)" transform="rotate(-15 -4 -117)"/>'
            f'<path d="M-14,-112 C-13,-100 -5,-96 3,-104 C4,-108 3,-111 2,-112 C-1,-110 -9,-110.5 -14,-112 Z" '
            f'fill="{k.body_dark}"/>'
            f'<path d="M-10,-117.5 L-5.5,-117 M-1,-119 L3,-119.8" stroke="{k.body_dark}" stroke-width="1.2" '
            f'opacity="0.8"/>'
            f'<ellipse cx="-6" cy="-127" rx="14" ry="5" fill="none" stroke="{k.beam_dark}" stroke-width="2.4" '
            f'stroke-dasharray="2.5 2" transform="rotate(-15 -6 -127)"/>')


def corpus_details(k):
    """Ribs, the line between the legs, knees and the three nails."""
    return (f'<path d="M-12,-78 C-6,-72 2,-72 8,-78 M-11,-66 C-5,-61 1,-61 7,-66 M-10,-54 C-4,-50 1,-50 6,-54" '
            f'stroke="{k.body_dark}" stroke-width="1.3" fill="none" opacity="0.6"/>'
            f'<path d="M-2,28 C-2,60 -1,90 -1,100 C-1,120 -1,160 -1,184" stroke="{k.body_dark}" stroke-width="1.4" '
            f'fill="none" opacity="0.7"/>'
            f'<path d="M-14,100 C-10,104 -6,104 -4,100 M10,100 C6,104 2,104 -1,100" stroke="{k.body_dark}" '
            f'stroke-width="1.2" fill="none" opacity="0.6"/>'
            f'<circle cx="-156" cy="-86" r="3" fill="{k.beam_dark}"/>'
            f'<circle cx="151" cy="-86" r="3" fill="{k.beam_dark}"/>'
            f'<circle cx="-2" cy="188" r="3" fill="{k.beam_dark}"/>')


def corpus(k, variant):
    arm, arm_right, torso, legs, cloth = corpus_paths()
    return (f'<g filter="url(#lift)">'
            f'<path d="{arm}" fill="url(#skinH)"/><path d="{arm_right}" fill="url(#skinH)"/>'
            f'<ellipse cx="-156" cy="-86" rx="8" ry="6.5" fill="{k.body_mid}"/>'
            f'<ellipse cx="151" cy="-86" rx="8" ry="6.5" fill="{k.body_mid}"/>'
            f'<path d="{legs}" fill="url(#skin)"/><path d="{torso}" fill="url(#skin)"/>'
            f'<path d="{cloth}" fill="{c.IVORY if variant != "lib" else "#f3ead6"}" '
            f'stroke="{c.IVORY_DARK}" stroke-width="1.2"/>'
            f'{head(k)}{corpus_details(k)}</g>')


def variant_mark(variant):
    """A small mark on each kind's cross, under the corpus."""
    if variant == "msr":
        # The pale and the red ray of the Divine Mercy, inlaid in the beam.
        fade = (c.linear("paleRay", [(0, "#f4faff", 0.95), (1, "#cfe6ff", 0.2)], 0, 0, 0, 1)
                + c.linear("redRay", [(0, "#ff4a5a", 0.95), (1, "#c0102a", 0.2)], 0, 0, 0, 1))
        return (fade + f'<path d="M{CX},-60 L-22,-20 L-22,208 L{CX},208 Z" fill="url(#paleRay)"/>'
                f'<path d="M{CX},-60 L17,-20 L17,208 L{CX},208 Z" fill="url(#redRay)"/>')
    if variant == "cns":
        spots = [(CX, -232), (CX, 216), (-168, BAR_Y), (159, BAR_Y)]
        return "".join(c.star(x, y, 7, 3, c.GOLD_LIGHT) for x, y in spots)
    if variant == "lib":
        return (f'<circle cx="{CX}" cy="{BAR_Y}" r="34" fill="none" stroke="{c.SILVER}" stroke-width="3" '
                f'opacity="0.8"/>')
    return f'<circle cx="{CX}" cy="{BAR_Y}" r="34" fill="none" stroke="{c.GOLD}" stroke-width="3" opacity="0.8"/>'
