"""The Sorrowful mysteries: Agony in the Garden, Scourging at the Pillar,
Crowning with Thorns, Carrying of the Cross, Crucifixion. Each picture is
drawn in a 264 x 264 frame, centre (132, 132), with the gradients of
mysteries.shared_defs.
"""
from . import common as c
from . import figures as f
from .figures import MID
from .emblems import thorn_crown


def agony():
    olive = (f'<path d="M40,70 Q90,60 130,90" stroke="#5a4a2a" stroke-width="5" fill="none"/>'
             + "".join(f'<ellipse cx="{x}" cy="{y}" rx="12" ry="4.5" fill="#7a9a5a" transform="rotate({a} {x} {y})"/>'
                       for x, y, a in [(55, 60, -30), (70, 76, 30), (88, 62, -20), (102, 82, 40), (118, 74, -10)]))
    ray = f'<path d="M236,24 L150,140 L176,150 Z" fill="#fff6c8" opacity="0.55"/>'
    rock = (f'<path d="M30,236 L50,180 Q90,160 140,176 Q190,168 224,190 L236,236 Z" fill="url(#mStone)" '
            f'stroke="#6a6050" stroke-width="1.5"/>')
    return olive + ray + rock + f.glow(160, 130, 40, 0.8) + f.chalice(160, 178, 70)


def scourging():
    pillar = (f'<rect x="108" y="48" width="48" height="176" fill="url(#mStone)" stroke="#7a7060" stroke-width="1.5"/>'
              f'<rect x="98" y="36" width="68" height="16" rx="3" fill="#d8d0c0" stroke="#7a7060"/>'
              f'<rect x="98" y="220" width="68" height="16" rx="3" fill="#d8d0c0" stroke="#7a7060"/>'
              + "".join(f'<path d="M{x},56 L{x},216" stroke="#a89e8c" stroke-width="2"/>' for x in (120, 132, 144)))
    cord = (f'<path d="M104,120 Q132,132 160,120 M104,132 Q132,144 160,132" stroke="#c89a50" stroke-width="4" fill="none"/>'
            f'<path d="M160,126 Q190,150 176,196" stroke="#c89a50" stroke-width="4" fill="none"/>')
    scourge = (f'<rect x="196" y="70" width="10" height="44" rx="3" fill="url(#mWood)" transform="rotate(20 201 92)"/>'
               + "".join(f'<path d="M196,114 q{dx},40 {dx * 2},80" stroke="#6b4a22" stroke-width="2.5" fill="none"/>'
                         for dx in (-10, -4, 2, 8)))
    return f.glow(MID, 132, 90, 0.5) + pillar + cord + scourge


def crowning():
    reed = f'<path d="M58,230 L206,46" stroke="#b8a050" stroke-width="5"/>'
    return f.glow(MID, 132, 80, 0.6) + reed + thorn_crown(MID, 140, 74, 34)


def carrying():
    path = f'<path d="M20,236 Q120,200 244,150 L244,236 Z" fill="#a08a66"/>'
    return (f.glow(190, 70, 60, 0.7) + path + f.hill(150, "#7a6a50", 36, 150, 264)
            + f.latin_cross(70, 230, 190, rotate=38))


def crucifixion():
    sky = (c.linear("mDusk", [(0, "#2a1a3a", 0.7), (1, "#3a2a4a", 0)], 0, 0, 0, 1)
           + '<rect x="6" y="6" width="252" height="170" fill="url(#mDusk)"/>')
    return (sky + f.glow(MID, 70, 80, 0.6) + f.hill(170, "#5a4a3a", 70)
            + f.latin_cross(70, 200, 90, stroke="#2a1808") + f.latin_cross(194, 200, 90, stroke="#2a1808")
            + f.latin_cross(MID, 196, 150, stroke="#2a1808")
            + f'<path d="M{MID - 16},80 L{MID + 16},80" stroke="#f5ead2" stroke-width="6"/>')
