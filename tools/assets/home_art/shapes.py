"""Path builders for the figures that recur: stars, crosses, pills, arrows."""
import math


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def points(pts):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)


def polygon_path(pts):
    return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + " Z"


def star(cx, cy, r_out, r_in, tips=5, turn=-90):
    pts = []
    for i in range(tips * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + 180 * i / tips)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon_path(pts)


def cross(cx, cy, h, w, bar_y=None, thick=None):
    """A Latin cross h high and w wide, centred on (cx, cy)."""
    thick = thick or w * 0.28
    bar_y = cy - h * 0.2 if bar_y is None else bar_y
    top, bottom = cy - h / 2, cy + h / 2
    t = thick / 2
    return (
        f"M{fmt(cx - t)},{fmt(top)} h{fmt(thick)} V{fmt(bar_y - t)} h{fmt(w / 2 - t)} "
        f"v{fmt(thick)} h{fmt(-(w / 2 - t))} V{fmt(bottom)} h{fmt(-thick)} "
        f"V{fmt(bar_y + t)} h{fmt(-(w / 2 - t))} v{fmt(-thick)} h{fmt(w / 2 - t)} Z"
    )


def rounded_rect(x, y, w, h, r):
    return (
        f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" '
        f'rx="{fmt(r)}" ry="{fmt(r)}"'
    )


def arrow_head(cx, cy, size, direction):
    """A chevron-like triangular arrow pointing left (-1) or right (+1)."""
    d = direction
    return polygon_path([
        (cx - d * size * 0.45, cy - size * 0.6),
        (cx + d * size * 0.55, cy),
        (cx - d * size * 0.45, cy + size * 0.6),
        (cx - d * size * 0.2, cy),
    ])


def circle_points(cx, cy, r, n, start_deg=-90):
    return [
        (cx + r * math.cos(math.radians(start_deg + 360 * i / n)),
         cy + r * math.sin(math.radians(start_deg + 360 * i / n)))
        for i in range(n)
    ]
