#!/usr/bin/env python3
"""Headless memory over many rosaries: it must stay flat.

  bench/headless/headlessMemory.py [--check] PROGRAM

Runs the app headless on the virtual clock (--fast), narrator and music on,
starting a rosary with one touch and, once it has ended, the next one, and
takes the peak resident memory of a run of one rosary and of a run of ten.
The goal: the ten take within 100 KB of the one.
"""
import os
import subprocess
import sys
import tempfile

ROSARY_MS = 1_100_000  # a narrated rosary ends within about 17 minutes of app time
GOAL_KB = 100


def peak_kb(program, rosaries, work):
    docs = tempfile.mkdtemp(dir=work)
    with open(os.path.join(docs, "TercoSettings.json"), "w") as out:
        out.write('{"VERSION":135,"MISTERIO":1,"TIPO_ROSARIO":1,"IDIOMA":1,"TIPO_TERCO":1,'
                  '"INDEX":0,"NARRADOR":true,"MUSICA":true}')
    script = os.path.join(docs, "script.txt")
    with open(script, "w") as out:
        out.write("wait 3000\n")
        for _ in range(rosaries):
            out.write("tap 540 870\nwait %d\n" % ROSARY_MS)
        out.write("quit\n")
    process = subprocess.Popen([program, "--headless", "--fast", "--docs", docs, "--scene", "mainTerco",
                                "--script", script], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        raise SystemExit("headlessMemory: the app failed (status %d)" % status)
    return usage.ru_maxrss  # kilobytes


def main():
    args = sys.argv[1:]
    check = bool(args) and args[0] == "--check"
    if check:
        args = args[1:]
    if not args:
        raise SystemExit(__doc__)
    with tempfile.TemporaryDirectory() as work:
        one = peak_kb(args[0], 1, work)
        ten = peak_kb(args[0], 10, work)
    growth = ten - one
    met = growth <= GOAL_KB
    print("%-58s %8d KB" % ("headless peak resident memory, one rosary", one))
    print("%-58s %8d KB" % ("headless peak resident memory, ten rosaries", ten))
    print("%-58s %8d KB  (goal <= %d: %s)" % ("growth from the first rosary to the tenth", growth, GOAL_KB,
                                              "met" if met else "MISSED"))
    return 1 if check and not met else 0


if __name__ == "__main__":
    sys.exit(main())
