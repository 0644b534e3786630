"""The Luminous mysteries: Baptism in the Jordan, Wedding at Cana, Proclamation
of the Kingdom, Transfiguration, Institution of the Eucharist. Each picture
is drawn in a 264 x 264 frame, centre (132, 132), with the gradients of
mysteries.shared_defs.
"""
from . import common as c
from . import figures as f
from .figures import MID


def baptism():
    waves = "".join(f'<path d="M20,{y} q20,-8 40,0 t40,0 t40,0 t40,0 t40,0 t40,0" stroke="#e8f6ff" '
                    f'stroke-width="2.5" fill="none" opacity="0.8"/>' for y in (206, 220, 234))
    shell = (f'<path d="M100,120 Q{MID},70 164,120 L{MID},140 Z" fill="#fff4e6" stroke="#c8a070" stroke-width="1.5"/>'
             + "".join(f'<path d="M{MID},140 L{MID + dx},{100 + abs(dx) * 0.5}" stroke="#c8a070" stroke-width="1.2"/>'
                       for dx in (-24, -12, 0, 12, 24)))
    water = f'<path d="M{MID - 6},140 Q{MID - 14},170 {MID - 24},194 L{MID + 24},194 Q{MID + 14},170 {MID + 6},140 Z" fill="url(#mWater)" opacity="0.85"/>'
    return (f.glow(MID, 56, 50) + c.dove(MID, 52, 62)
            + f'<rect x="6" y="190" width="252" height="68" rx="26" fill="url(#mWater)"/>' + waves + water + shell)


def jar(x, base, h, wine):
    w = h * 0.62
    return (f'<path d="M{x - w * 0.3},{base - h} L{x + w * 0.3},{base - h} L{x + w * 0.22},{base - h * 0.88} '
            f'C{x + w * 0.7},{base - h * 0.7} {x + w * 0.6},{base - h * 0.1} {x + w * 0.3},{base} '
            f'L{x - w * 0.3},{base} C{x - w * 0.6},{base - h * 0.1} {x - w * 0.7},{base - h * 0.7} '
            f'{x - w * 0.22},{base - h * 0.88} Z" fill="url(#mStone)" stroke="#7a7060" stroke-width="1.5"/>'
            f'<ellipse cx="{x}" cy="{base - h}" rx="{w * 0.3}" ry="{h * 0.05}" fill="{"url(#mWine)" if wine else "url(#mWater)"}"/>')


def cana():
    return (f.glow(MID, 100, 90, 0.7) + jar(70, 226, 96, False) + jar(194, 226, 96, True)
            + jar(MID, 232, 120, True)
            + f'<path d="M{MID + 14},108 Q{MID + 50},90 {MID + 60},128" stroke="url(#mWine)" stroke-width="6" fill="none"/>'
            + f'<path d="M40,234 L224,234" stroke="#9b8a70" stroke-width="6"/>')


def proclamation():
    book = (f'<path d="M{MID},200 C{MID - 30},186 {MID - 70},186 {MID - 96},196 L{MID - 96},110 '
            f'C{MID - 70},100 {MID - 30},100 {MID},114 C{MID + 30},100 {MID + 70},100 {MID + 96},110 '
            f'L{MID + 96},196 C{MID + 70},186 {MID + 30},186 {MID},200 Z" fill="url(#mParch)" stroke="#9b7440" stroke-width="2"/>'
            f'<path d="M{MID},114 L{MID},200" stroke="#9b7440" stroke-width="1.5"/>'
            + "".join(f'<path d="M{MID - 84},{y} C{MID - 60},{y - 8} {MID - 30},{y - 8} {MID - 12},{y}" stroke="#8a6a3a" '
                      f'stroke-width="2" fill="none" opacity="0.5"/>' for y in (132, 146, 160, 174))
            + f.latin_cross(MID + 48, 178, 56, fill="#c8102e", stroke="#7a0a1c"))
    return (f.glow(MID, 110, 110) + c.rays(MID, 110, 50, 126, 18, 3, "#fff3b0", extra='opacity="0.7"')
            + book + f'<rect x="{MID - 96}" y="206" width="192" height="18" rx="4" fill="url(#mWood)"/>')


def transfiguration():
    mount = (f'<path d="M20,240 L{MID},120 L244,240 Z" fill="#8a7a60"/>'
             f'<path d="M{MID},120 L{MID - 26},170 L{MID + 10},160 L{MID + 30},176 Z" fill="#b8a890"/>')
    return (c.rays(MID, 80, 30, 150, 20, 3.5, "#fff6d0", extra='opacity="0.8"') + f.glow(MID, 80, 90) + mount
            + f.figure(MID, 124, 84, "#ffffff", "#f2f4ff", veil="#ffffff")
            + f.cloud(60, 60, 70, opacity=0.8) + f.cloud(204, 64, 70, opacity=0.8))


def eucharist():
    return (f.glow(MID, 100, 110) + f.chalice(MID, 226, 110, host=True)
            + f'<path d="M40,232 L224,232" stroke="#e8dcc0" stroke-width="8"/>')
