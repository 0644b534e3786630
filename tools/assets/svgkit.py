"""Small helpers shared by the picture generators: SVG rasterising, sheet
layout, and the stamp that makes regeneration incremental.

Every picture is an SVG document written by a generator and rasterised by
rsvg-convert, whose PNGs are byte-identical from build to build.
"""
import concurrent.futures
import hashlib
import os
import subprocess
import tempfile


def svg_document(width, height, body, defs=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" '
        f'xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
        f"<defs>{defs}</defs>{body}</svg>"
    )


def rasterize(svg_text, out_png, width, height, bleed=0):
    """Writes out_png at exactly width x height pixels. With a bleed, svg_text
    is a document `bleed` larger on every side, drawn around the picture, and
    only the picture is kept: rsvg-convert blurs nothing past its canvas, so a
    blur reaches the picture's edges undimmed only when the canvas goes on."""
    os.makedirs(os.path.dirname(out_png), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(svg_text)
        svg_path = f.name
    try:
        tmp_png = out_png + ".tmp.png"
        size = ["-w", str(width + 2 * bleed), "-h", str(height + 2 * bleed)]
        if bleed:
            size += ["--page-width", str(width), "--page-height", str(height), f"--left=-{bleed}", f"--top=-{bleed}"]
        subprocess.run(["rsvg-convert", *size, "-f", "png", "-o", tmp_png, svg_path], check=True)
        os.replace(tmp_png, out_png)
    finally:
        os.unlink(svg_path)


def sheet_body(frames, frame_w, frame_h, columns):
    """Lays frame bodies (SVG fragments drawn in a frame_w x frame_h box) out
    row by row, left to right. Returns (body, sheet_w, sheet_h)."""
    rows = (len(frames) + columns - 1) // columns
    parts = []
    for i, frame in enumerate(frames):
        x = (i % columns) * frame_w
        y = (i // columns) * frame_h
        parts.append(
            f'<svg x="{x}" y="{y}" width="{frame_w}" height="{frame_h}" '
            f'viewBox="0 0 {frame_w} {frame_h}" overflow="hidden">{frame}</svg>'
        )
    return "".join(parts), frame_w * min(columns, len(frames)), frame_h * rows


def run_parallel(jobs, workers=None):
    """jobs: list of zero-argument callables. Raises the first failure."""
    workers = workers or max(1, min(8, os.cpu_count() or 2))
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        for future in [pool.submit(job) for job in jobs]:
            future.result()


class Stamp:
    """Skips a generator's work when none of its inputs changed since the
    last run and all of its outputs still exist."""

    def __init__(self, out_dir, name, inputs):
        self.path = os.path.join(out_dir, ".stamps", name + ".sha256")
        digest = hashlib.sha256()
        for path in sorted(inputs):
            digest.update(path.encode())
            with open(path, "rb") as f:
                digest.update(f.read())
        self.digest = digest.hexdigest()

    def up_to_date(self, outputs):
        try:
            with open(self.path, encoding="utf-8") as f:
                if f.read().strip() != self.digest:
                    return False
        except OSError:
            return False
        return all(os.path.exists(p) for p in outputs)

    def record(self):
        os.makedirs(os.path.dirname(self.path), exist_ok=True)
        with open(self.path, "w", encoding="utf-8") as f:
            f.write(self.digest + "\n")
