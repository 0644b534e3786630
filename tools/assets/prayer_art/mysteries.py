"""The mystery sheet "assets/misterios.png".

Layout: 24 frames of 264 x 264 on a grid of 6 columns and 4 rows
(1584 x 1056), one row per set in the order 1 Joyful, 2 Sorrowful,
3 Glorious, 4 Luminous. In a row, column 1 is the set's cover and columns 2
to 6 are its five mysteries in prayer order. Frame n (1-based, row by row)
= 6 x (set - 1) + mystery + 1, mystery 0 being the cover.

The cover carries the set's name (drawn by the app at y -10) and weekdays
(at y 80), so its middle is plain parchment; the set's emblem sits small
above the name. The mysteries are emblems in a framed medallion:
- Joyful: Annunciation (lily and dove), Visitation (Mary and Elizabeth),
  Nativity (Child in the manger under the star), Presentation (temple and
  two doves), Finding in the Temple (the Temple's lampstand and the scroll).
- Sorrowful: Agony in the Garden (chalice on the rock under the olive),
  Scourging (pillar, cord and scourge), Crowning with Thorns, Carrying of
  the Cross, Crucifixion (three crosses on Calvary).
- Glorious: Resurrection (the open tomb at sunrise), Ascension (cloud
  over the mount), Pentecost (dove and tongues of fire), Assumption (Mary
  carried up on clouds), Coronation (crown and twelve stars).
- Luminous: Baptism in the Jordan (shell, water and dove), Wedding at Cana
  (jars of water turned wine), Proclamation of the Kingdom (the open
  Gospel), Transfiguration (the shining mount), Institution of the
  Eucharist (chalice and host).
"""
from . import common as c
from . import figures as f
from . import mystery_glorious as glorious
from . import mystery_joyful as joyful
from . import mystery_luminous as luminous
from . import mystery_sorrowful as sorrowful
from .emblems import crown, lily, thorn_crown
from .figures import FRAME, MID
from .picture import sheet

COLUMNS = 6

SKIES = {
    1: ("#eaf4ff", "#9cc4ea"),
    2: ("#d9c8e0", "#6a4a78"),
    3: ("#fff8dc", "#e8c060"),
    4: ("#f2fbff", "#7fc6e8"),
}


def shared_defs():
    skies = "".join(c.linear(f"mSky{s}", [(0, top), (1, bottom)], 0, 0, 0, 1) for s, (top, bottom) in SKIES.items())
    return ("<defs>" + skies
            + c.linear("mGold", [(0, c.GOLD_LIGHT), (0.5, c.GOLD), (1, c.GOLD_DARK)], 0, 0, 1, 1)
            + c.linear("mWood", [(0, c.WOOD_LIGHT), (1, c.WOOD_DARK)], 0, 0, 1, 0)
            + c.linear("mStone", [(0, "#e4ddd0"), (1, "#9b9080")], 0, 0, 1, 1)
            + c.linear("mBlue", [(0, "#4f86d6"), (1, "#1b3a7a")], 0, 0, 1, 1)
            + c.linear("mFlame", [(0, "#fff4a0"), (0.5, "#ffb020"), (1, "#e04010")], 0, 0, 0, 1)
            + c.linear("mWater", [(0, "#bfe8ff"), (1, "#3a8ac8")], 0, 0, 0, 1)
            + c.linear("mWine", [(0, "#c02040"), (1, "#5a0818")], 0, 0, 0, 1)
            + c.linear("mParch", [(0, "#fbf1d6"), (1, "#e6cf9c")], 0, 0, 0, 1)
            + c.radial("mGlow", [(0, "#ffffff", 0.95), (0.4, "#fff3c0", 0.6), (1, "#fff3c0", 0)])
            + c.drop_shadow("mShadow", 0, 2, 2, 0.4)
            + f'<clipPath id="mClip"><rect x="6" y="6" width="{FRAME - 12}" height="{FRAME - 12}" rx="26"/></clipPath>'
            + "</defs>")


def medallion(set_id, body):
    """The frame every mystery shares: the set's sky inside a gold rim."""
    return (f'<rect x="6" y="6" width="{FRAME - 12}" height="{FRAME - 12}" rx="26" fill="url(#mSky{set_id})"/>'
            f'<g clip-path="url(#mClip)"><g filter="url(#mShadow)">{body}</g></g>'
            f'<rect x="6" y="6" width="{FRAME - 12}" height="{FRAME - 12}" rx="26" fill="none" '
            f'stroke="url(#mGold)" stroke-width="7"/>'
            f'<rect x="14" y="14" width="{FRAME - 28}" height="{FRAME - 28}" rx="20" fill="none" '
            f'stroke="{c.GOLD_LIGHT}" stroke-width="1.2" opacity="0.8"/>')


# --- covers ------------------------------------------------------------

def cover(set_id):
    emblem = {1: cover_lily, 2: cover_thorns, 3: cover_crown, 4: cover_lamp}[set_id]()
    accent = {1: "#4f86d6", 2: "#8a2040", 3: c.GOLD, 4: "#2aa0d0"}[set_id]
    return (f'<rect x="6" y="6" width="{FRAME - 12}" height="{FRAME - 12}" rx="26" fill="url(#mParch)"/>'
            f'<rect x="6" y="6" width="{FRAME - 12}" height="{FRAME - 12}" rx="26" fill="none" '
            f'stroke="url(#mGold)" stroke-width="7"/>'
            f'<rect x="16" y="16" width="{FRAME - 32}" height="{FRAME - 32}" rx="18" fill="none" '
            f'stroke="{accent}" stroke-width="2.5" opacity="0.8"/>'
            f'<path d="M40,{MID + 48} L224,{MID + 48}" stroke="{accent}" stroke-width="1.5" opacity="0.6"/>'
            f'<path d="M40,{MID + 106} Q{MID},{MID + 96} 224,{MID + 106}" stroke="{accent}" stroke-width="2" '
            f'fill="none" opacity="0.7"/>'
            f'<g filter="url(#mShadow)">{emblem}</g>')


def cover_lily():
    return lily(MID, 92, 0.3)


def cover_thorns():
    return thorn_crown(MID, 56, 40, 12)


def cover_crown():
    return crown(MID, 74, 0.55)


def cover_lamp():
    return (f.glow(MID, 52, 34) + c.rays(MID, 52, 14, 36, 12, 5, c.GOLD, extra='opacity="0.8"')
            + f'<circle cx="{MID}" cy="52" r="11" fill="#fffbe0" stroke="{c.GOLD}" stroke-width="2"/>')


SETS = {
    1: [joyful.annunciation, joyful.visitation, joyful.nativity, joyful.presentation, joyful.finding],
    2: [sorrowful.agony, sorrowful.scourging, sorrowful.crowning, sorrowful.carrying, sorrowful.crucifixion],
    3: [glorious.resurrection, glorious.ascension, glorious.pentecost, glorious.assumption, glorious.coronation],
    4: [luminous.baptism, luminous.cana, luminous.proclamation, luminous.transfiguration, luminous.eucharist],
}


def frames():
    out = []
    for set_id in (1, 2, 3, 4):
        out.append(cover(set_id))
        out += [medallion(set_id, draw()) for draw in SETS[set_id]]
    return out


def picture():
    return sheet("assets/misterios.png", FRAME, FRAME, COLUMNS, frames, shared_defs)
