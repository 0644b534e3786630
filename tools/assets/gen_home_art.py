#!/usr/bin/env python3
"""Draws the pictures of the home screen, its panels and choosers, the daily
liturgy panel, the donation button, the loading image and the app icon.

    python3 tools/assets/gen_home_art.py --out DIR [--jobs N]

writes DIR/assets/... and merges the layout of every image sheet it draws
into DIR/assets/sheets.json. Each drawing module is stamped on its own, so a
change to one module redraws only its pictures, and a run with no change
draws nothing.
"""
import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import svgkit  # noqa: E402
from home_art import catalog, sheets  # noqa: E402


def stale_modules(out_dir):
    """Yields (module, stamp, pictures) for every module whose inputs or
    outputs changed since its last recorded run."""
    for module in catalog.MODULES:
        pictures = module.pictures()
        stamp = svgkit.Stamp(out_dir, "home_art." + module.__name__.rsplit(".", 1)[-1],
                             catalog.inputs_of(module))
        outputs = [os.path.join(out_dir, p.path) for p in pictures]
        if not stamp.up_to_date(outputs):
            yield module, stamp, pictures


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="build folder; pictures go to OUT/assets")
    parser.add_argument("--jobs", type=int, default=None, help="rasteriser processes at once")
    args, _unknown = parser.parse_known_args(argv)

    started = time.monotonic()
    out_dir = os.path.abspath(args.out)
    work = list(stale_modules(out_dir))
    jobs = [
        (lambda p=p: p.render(out_dir))
        for _module, _stamp, pictures in work
        for p in pictures
    ]
    svgkit.run_parallel(jobs, args.jobs)
    for _module, stamp, _pictures in work:
        stamp.record()
    sheets.merge(os.path.join(out_dir, "assets", "sheets.json"), catalog.all_sheets())
    print(f"gen_home_art: {len(jobs)} pictures drawn in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
