"""One picture to produce: where it goes, its pixel size and how to draw it."""
import dataclasses
import os
import sys
from typing import Callable, Optional

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import svgkit  # noqa: E402


@dataclasses.dataclass(frozen=True)
class Sheet:
    frame_width: int
    frame_height: int
    frames: int
    columns: int

    def layout(self):
        return {
            "frameWidth": self.frame_width,
            "frameHeight": self.frame_height,
            "frames": self.frames,
            "columns": self.columns,
        }


@dataclasses.dataclass(frozen=True)
class Picture:
    """draw(w, h) returns (defs, body) of an SVG of w x h user units."""

    path: str
    width: int
    height: int
    draw: Callable
    sheet: Optional[Sheet] = None

    def svg(self):
        defs, body = self.draw(self.width, self.height)
        return svgkit.svg_document(self.width, self.height, body, defs)

    def render(self, out_dir):
        svgkit.rasterize(self.svg(), os.path.join(out_dir, self.path), self.width, self.height)


def framed(path, frame_draws, frame_w, frame_h, columns):
    """A sheet picture whose frames are drawn by frame_draws[i](w, h, prefix);
    prefix keeps the ids of one frame's defs apart from the others'."""

    def draw(_w, _h):
        defs, bodies = [], []
        for i, frame_draw in enumerate(frame_draws):
            d, b = frame_draw(frame_w, frame_h, f"f{i + 1}_")
            defs.append(d)
            bodies.append(b)
        body, _, _ = svgkit.sheet_body(bodies, frame_w, frame_h, columns)
        return "".join(defs), body

    rows = (len(frame_draws) + columns - 1) // columns
    return Picture(
        path,
        frame_w * min(columns, len(frame_draws)),
        frame_h * rows,
        draw,
        Sheet(frame_w, frame_h, len(frame_draws), columns),
    )
