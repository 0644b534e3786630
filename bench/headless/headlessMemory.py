#!/usr/bin/env python3
"""Headless memory over many rosaries: it must stay flat.

  bench/headless/headlessMemory.py [--check] PROGRAM

Runs the app headless on the virtual clock (--fast), narrator and music on:
from the home screen it opens the rosary, starts it with one touch, lets
the narrator pray it to its Amen, goes back home and begins again; it
takes the heap in use at the end of a run of one rosary and of a run of
ten (sampled in the frame loop by heapInUse.c, preloaded), and the peak
resident memory of each. The goal: the ten's heap within 100 KB of the one's.
"""
import os
import shutil
import subprocess
import sys
import tempfile

ROSARY_MS = 1_720_000  # a narrated rosary reaches its Amen after about 27.5 minutes of app time
GOAL_KB = 100


HERE = os.path.dirname(os.path.abspath(__file__))


def build_shim(work):
    shim = os.path.join(work, "heapInUse.so")
    subprocess.run(["cc", "-O2", "-shared", "-fPIC", os.path.join(HERE, "heapInUse.c"), "-o", shim, "-ldl"], check=True)
    return shim


def measure(program, rosaries, work, shim):
    """(heap in use at the end in KB, peak resident memory in KB)"""
    docs = tempfile.mkdtemp(dir=work)
    with open(os.path.join(docs, "TercoSettings.json"), "w") as out:
        out.write('{"VERSION":135,"MISTERIO":1,"TIPO_ROSARIO":1,"IDIOMA":1,"TIPO_TERCO":1,'
                  '"INDEX":0,"NARRADOR":true,"MUSICA":true}')
    script = os.path.join(docs, "script.txt")
    with open(script, "w") as out:
        for _ in range(rosaries):
            # The home's rosary card, then the step button: the narrator starts.
            out.write("wait 3000\ntap 540 360\nwait 4000\ntap 540 870\nwait %d\nkey back\n" % ROSARY_MS)
        # A minute at home: the prayer screen's pictures are given back by
        # then, so both runs end in the same state.
        out.write("wait 60000\nquit\n")
    heap = os.path.join(docs, "heap.txt")
    process = subprocess.Popen([program, "--headless", "--fast", "--docs", docs, "--script", script], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               env=dict(os.environ, SDL_AUDIODRIVER="dummy", LD_PRELOAD=shim, HEAP_IN_USE=heap))
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        raise SystemExit("headlessMemory: the app failed (status %d)" % status)
    return int(open(heap).read()) / 1024, usage.ru_maxrss


def main():
    args = sys.argv[1:]
    check = bool(args) and args[0] == "--check"
    if check:
        args = args[1:]
    if not args:
        raise SystemExit(__doc__)
    if not shutil.which("cc"):
        raise SystemExit("headlessMemory: a C compiler is needed for the heap sampler")
    with tempfile.TemporaryDirectory() as work:
        shim = build_shim(work)
        one_heap, one_peak = measure(args[0], 1, work, shim)
        ten_heap, ten_peak = measure(args[0], 10, work, shim)
    growth = ten_heap - one_heap
    met = growth <= GOAL_KB
    print("%-58s %8d KB" % ("headless heap in use after one rosary", one_heap))
    print("%-58s %8d KB" % ("headless heap in use after ten rosaries", ten_heap))
    print("%-58s %8d KB  (goal <= %d: %s)" % ("heap growth from the first rosary to the tenth", growth, GOAL_KB,
                                              "met" if met else "MISSED"))
    print("%-58s %8d KB" % ("headless peak resident memory, one rosary", one_peak))
    print("%-58s %8d KB" % ("headless peak resident memory, ten rosaries", ten_peak))
    return 1 if check and not met else 0


if __name__ == "__main__":
    sys.exit(main())
