"""The emblem of each chaplet kind, shared by the chooser's icons and the
kind button: 1 the rosary of Our Lady, 2 the Divine Mercy, 3 the Little
Crown of Our Lady, 4 the rosary of Liberation. Each is drawn in a box of
side s centred on (cx, cy)."""
from . import emblems, style
from .shapes import cross, fmt, star


def marian(cx, cy, s, p):
    return (
        emblems.rosary(cx, cy - s * 0.2, s * 0.22, s * 0.036, "#7fb6ea", "#eaf4ff", style.GOLD_LIGHT, beads=12)
        + f'<path d="{star(cx, cy - s * 0.2, s * 0.1, s * 0.04)}" fill="{style.GOLD_LIGHT}"/>'
    )


def mercy(cx, cy, s, p):
    """The two rays, pale and red, flowing down from the heart."""
    top = cy - s * 0.3
    rays = []
    for side, colour in ((-1, "#e8f2ff"), (1, "#e0303a")):
        for k in range(3):
            spread = 0.1 + 0.12 * k
            rays.append(
                f'<path d="M{fmt(cx + side * s * 0.02)},{fmt(top + s * 0.1)} '
                f'L{fmt(cx + side * s * spread)},{fmt(cy + s * 0.42)} '
                f'L{fmt(cx + side * s * (spread + 0.1))},{fmt(cy + s * 0.42)} Z" fill="{colour}" '
                f'fill-opacity="{0.95 - 0.25 * k}"/>'
            )
    return (
        "".join(rays)
        + emblems.heart(cx, top + s * 0.06, s * 0.26, "#c8102e", style.GOLD_LIGHT, s * 0.02)
        + f'<path d="{cross(cx, top - s * 0.1, s * 0.16, s * 0.11)}" fill="{style.GOLD_LIGHT}"/>'
        + f'<path d="M{fmt(cx - s * 0.06)},{fmt(top - s * 0.03)} q{fmt(s * 0.06)},{fmt(-s * 0.06)} '
        f'{fmt(s * 0.12)},0" stroke="#ffb040" stroke-width="{fmt(s * 0.025)}" fill="none"/>'
    )


def little_crown(cx, cy, s, p):
    stars = "".join(
        f'<path d="{star(x, y, s * 0.05, s * 0.02)}" fill="{style.GOLD_LIGHT}"/>'
        for x, y in emblems.circle_points(cx, cy, s * 0.4, 12)
    )
    return stars + emblems.crown(cx, cy + s * 0.02, s * 0.46, f"url(#{p}gold)", style.GOLD_DARK, "#2f6fd0")


def liberation(cx, cy, s, p):
    """A radiant cross over a broken chain."""
    def link(x, y, turn):
        return (
            f'<rect x="{fmt(x - s * 0.07)}" y="{fmt(y - s * 0.04)}" width="{fmt(s * 0.14)}" '
            f'height="{fmt(s * 0.08)}" rx="{fmt(s * 0.04)}" fill="none" stroke="#c9d2dc" '
            f'stroke-width="{fmt(s * 0.025)}" transform="rotate({turn} {fmt(x)} {fmt(y)})"/>'
        )

    chain = "".join(
        link(cx + dx * s, cy + s * 0.3 + dy * s, t)
        for dx, dy, t in [(-0.36, 0.02, 10), (-0.24, 0.05, -15), (-0.12, 0.02, 20),
                          (0.12, 0.0, -20), (0.24, 0.05, 15), (0.36, 0.02, -10)]
    )
    return (
        emblems.sunburst(cx, cy - s * 0.08, s * 0.16, s * 0.36, 12, "#fff3b0")
        + f'<path d="{cross(cx, cy - s * 0.06, s * 0.5, s * 0.34)}" fill="url(#{p}gold)" '
        f'stroke="{style.GOLD_DARK}" stroke-width="{fmt(s * 0.015)}"/>'
        + chain
        + f'<path d="M{fmt(cx - s * 0.05)},{fmt(cy + s * 0.24)} l{fmt(-s * 0.03)},{fmt(-s * 0.05)} '
        f'M{fmt(cx + s * 0.05)},{fmt(cy + s * 0.24)} l{fmt(s * 0.03)},{fmt(-s * 0.05)}" '
        f'stroke="#fff3b0" stroke-width="{fmt(s * 0.02)}" stroke-linecap="round"/>'
    )


KINDS = [marian, mercy, little_crown, liberation]

# Each kind's field colour, light to dark.
FIELDS = [
    ("#4f86c0", "#15325a"),
    ("#a04050", "#3a0e1a"),
    ("#5a7fc8", "#1b2d6a"),
    ("#4a8a7a", "#12352e"),
]
