#!/usr/bin/env python3
"""Draws every picture of the prayer scenes (the bead chain, crucifixes,
parchment scrolls, tools, mysteries and backgrounds) as SVG and rasterises
it with rsvg-convert into DIR/assets/.

    python3 tools/assets/gen_prayer_art.py --out DIR [--jobs N]

The sizes chosen for the chain and the scenes are explained in
prayer_art/catalog.py. Sheet layouts are merged into DIR/assets/sheets.json,
which the app's sprite code reads.
"""
import argparse
import glob
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import svgkit  # noqa: E402
from prayer_art import catalog, sheets_file  # noqa: E402

STAMP_NAME = "prayer_art"


def source_files():
    repo = os.path.dirname(os.path.dirname(HERE))
    files = [os.path.abspath(__file__), os.path.join(HERE, "svgkit.py")]
    files += glob.glob(os.path.join(HERE, "prayer_art", "*.py"))
    files += [p for p in glob.glob(os.path.join(repo, "art", "prayer", "**", "*"), recursive=True)
              if os.path.isfile(p)]
    return files


def parse_args(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True, help="asset root; pictures land in OUT/assets/")
    parser.add_argument("--jobs", type=int, default=None)
    parser.add_argument("--content-tool", default=None, help="accepted for the driver; not needed here")
    parser.add_argument("--only", default=None, help="rasterise only the pictures whose path contains this")
    return parser.parse_args(argv)


def render_job(picture, out_dir):
    def job():
        svgkit.rasterize(picture.document(), os.path.join(out_dir, picture.path), picture.width, picture.height,
                         picture.bleed)
    return job


def main(argv):
    args = parse_args(argv)
    out_dir = os.path.abspath(args.out)
    start = time.monotonic()
    every = catalog.pictures()
    pictures = [p for p in every if args.only in p.path] if args.only else every
    layouts = {p.path: p.sheet for p in every if p.sheet}
    stamp = svgkit.Stamp(out_dir, STAMP_NAME, source_files())
    outputs = [os.path.join(out_dir, p.path) for p in pictures]
    if args.only is None and stamp.up_to_date(outputs):
        sheets_file.merge(out_dir, layouts)
        print(f"gen_prayer_art: up to date ({len(outputs)} pictures)")
        return 0
    # Largest first, so that the long rasterisations start at once and the
    # small ones fill the gaps.
    ordered = sorted(pictures, key=lambda p: p.width * p.height, reverse=True)
    jobs = max(1, args.jobs) if args.jobs is not None else None
    try:
        svgkit.run_parallel([render_job(p, out_dir) for p in ordered], jobs)
    except (subprocess.CalledProcessError, OSError) as error:
        print(f"gen_prayer_art: rasterising failed: {error}", file=sys.stderr)
        return 1
    sheets_file.merge(out_dir, layouts)
    if args.only is None:
        stamp.record()
    print(f"gen_prayer_art: {len(pictures)} pictures in {time.monotonic() - start:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
