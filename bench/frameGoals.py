#!/usr/bin/env python3
"""Runs the benchmarks and checks the goals they stand for.

  bench/frameGoals.py TERCO_BENCH

The awake prayer frame of each chaplet kind drawn in software: at
1080 x 1920 a median under 8 ms and a 99th percentile under 12 ms, at
540 x 960 under half of that, with the chain awake throughout; the
engine's physics step within 1.1 x a plain Box2D step of the same chain.
Fails when a goal is missed.
"""
import json
import subprocess
import sys
import tempfile

KINDS = {1: "rosary", 2: "Divine Mercy", 3: "Little Crown", 4: "Liberation"}


def frame(scale, kind):
    return "PrayerSceneFrame/software:1/scale:%d/kind:%d/iterations:1200" % (scale, kind)


# benchmark, counter, goal (under), what it is
GOALS = [
    goal
    for kind, name in KINDS.items()
    for goal in [
        (frame(100, kind), "median_ms", 8.0, "%s praying frame, 1080 x 1920, median ms" % name),
        (frame(100, kind), "p99_ms", 12.0, "%s praying frame, 1080 x 1920, p99 ms" % name),
        (frame(50, kind), "median_ms", 4.0, "%s praying frame, 540 x 960, median ms" % name),
        (frame(50, kind), "p99_ms", 6.0, "%s praying frame, 540 x 960, p99 ms" % name),
    ]
] + [("BM_WorldStepAgainstBox2d/iterations:1200", "ratio", 1.1, "physics step / plain Box2D step")]
AWAKE = [frame(scale, kind) for kind in KINDS for scale in (100, 50)]


def main():
    bench = sys.argv[1]
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        run = subprocess.run([bench, "--benchmark_min_time=0.2", "--benchmark_out=" + out.name,
                              "--benchmark_out_format=json"])
        if run.returncode != 0:
            return run.returncode
        results = {b["name"]: b for b in json.load(open(out.name))["benchmarks"]}
    missed = False
    print()
    for name, counter, goal, what in GOALS:
        value = results.get(name, {}).get(counter)
        met = value is not None and value < goal
        missed = missed or not met
        shown = "missing" if value is None else "%.3f" % value
        print("%-56s %8s  (goal under %g: %s)" % (what, shown, goal, "met" if met else "MISSED"))
    for name in AWAKE:
        share = results.get(name, {}).get("awake_share", 0)
        if share < 0.99:
            print("%s: the chain was awake in only %.0f %% of the frames" % (name, 100 * share))
            missed = True
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
