"""The Glorious mysteries: Resurrection, Ascension, Pentecost, Assumption,
Coronation of Mary. Each picture is drawn in a 264 x 264 frame, centre (132,
132), with the gradients of mysteries.shared_defs.
"""
import math

from . import common as c
from . import figures as f
from .figures import MID
from .emblems import crown, twelve_stars


def resurrection():
    sun = (f.glow(MID, 90, 100) + c.rays(MID, 90, 30, 120, 16, 3.5, "#fff3b0", extra='opacity="0.7"')
           + f'<circle cx="{MID}" cy="90" r="28" fill="#fff6c8"/>')
    tomb = (f'<path d="M30,236 L40,150 Q100,110 170,140 L200,236 Z" fill="url(#mStone)" stroke="#6a6050" stroke-width="1.5"/>'
            f'<path d="M70,236 L72,180 Q100,158 130,180 L132,236 Z" fill="#2a2418"/>'
            f'<circle cx="200" cy="200" r="36" fill="#b8ae9c" stroke="#6a6050" stroke-width="2"/>'
            f'<circle cx="200" cy="200" r="24" fill="none" stroke="#8a806e" stroke-width="2"/>')
    banner = (f'<path d="M150,50 L150,126" stroke="{c.GOLD_DARK}" stroke-width="3"/>'
              f'<path d="M150,52 L190,58 L176,70 L190,82 L150,78 Z" fill="#ffffff" stroke="#c8102e" stroke-width="1.5"/>'
              f'<path d="M166,60 L166,76 M160,66 L172,66" stroke="#c8102e" stroke-width="2.5"/>')
    return sun + tomb + banner


def ascension():
    return (f.hill(190, "#7aa05a", 56) + c.rays(MID, 70, 40, 150, 14, 3, "#ffffff", extra='opacity="0.5"')
            + f.glow(MID, 80, 90) + f.cloud(MID, 104, 180)
            + f'<path d="M{MID - 12},126 L{MID - 16},150 L{MID - 6},150 Z M{MID + 12},126 L{MID + 16},150 '
              f'L{MID + 6},150 Z" fill="#f2d2b0"/>'
            + f'<path d="M{MID - 20},118 L{MID + 20},118 L{MID + 14},132 L{MID - 14},132 Z" fill="#ffffff"/>')


def pentecost():
    flames = []
    for i in range(12):
        a = math.radians(-90 + i * 30)
        flames.append(f.flame(MID + 88 * math.cos(a), 140 + 88 * math.sin(a) + 10, 26))
    return (f.glow(MID, 132, 110) + c.rays(MID, 132, 30, 120, 24, 2.5, "#fff3b0", extra='opacity="0.6"')
            + "".join(flames) + c.dove(MID, 132, 100))


def assumption():
    return (f.glow(MID, 110, 110) + c.rays(MID, 110, 40, 126, 20, 2.5, "#ffffff", extra='opacity="0.5"')
            + f.figure(MID, 200, 160, "url(#mBlue)", "#ffffff", veil="#3a6ab8")
            + f.cloud(MID, 214, 190) + f.cloud(70, 232, 90, opacity=0.9) + f.cloud(200, 232, 90, opacity=0.9))


def coronation():
    return (f.glow(MID, 132, 100) + twelve_stars(MID, 132, 96, 11)
            + f.cloud(MID, 206, 150) + crown(MID, 168, 0.85))
