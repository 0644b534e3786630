"""What a generated picture is: an asset path, a pixel size and the SVG body
that draws it (built lazily, so that an up-to-date run builds nothing)."""
import dataclasses
from typing import Callable, Optional

import svgkit


@dataclasses.dataclass
class Picture:
    path: str                      # relative to the asset root, e.g. "assets/contas.png"
    width: int
    height: int
    body: Callable[[], str]        # SVG content drawn in a width x height box
    sheet: Optional[dict] = None   # frame layout for sheets, as the sprite code reads it
    # Drawn this many pixels past every edge and cut back (svgkit.rasterize),
    # for pictures whose blurred motifs run off their edges.
    bleed: int = 0

    def document(self):
        b = self.bleed
        body = f'<g transform="translate({b},{b})">{self.body()}</g>' if b else self.body()
        return svgkit.svg_document(self.width + 2 * b, self.height + 2 * b, body)


def sheet(path, frame_w, frame_h, columns, frames_fn, defs_fn=None):
    """A sprite sheet whose frames are laid out row by row; defs_fn gives
    gradients and filters that every frame may refer to."""
    count = len(frames_fn())
    rows = (count + columns - 1) // columns

    def body():
        text, _, _ = svgkit.sheet_body(frames_fn(), frame_w, frame_h, columns)
        return (defs_fn() if defs_fn else "") + text

    layout = {"frameWidth": frame_w, "frameHeight": frame_h, "frames": count, "columns": columns}
    return Picture(path, frame_w * min(columns, count), frame_h * rows, body, layout)
