#!/usr/bin/env python3
"""What a window of the app costs: memory, start-up and quit, under Xvfb.

  bench/window/windowCost.py [--check] PROGRAM [APP FLAGS...]

- Resident memory (VmRSS) on the idle home screen and with the chain
  swinging (a step every 2 s), at 540 x 960 and 1080 x 1920: judged on the
  steady level (the highest over the last two fifths of the run, once
  start-up pictures such as the loading screen's, let go 30 s after they
  were last drawn, are gone), with the peak over the whole run beside it.
  MEMORY_SECONDS=600 measures ten minutes.
- Start to first presented frame, against a minimal SDL program (a window,
  a renderer, one cleared frame) run side by side, alternately, the median
  of several launches each.
- Quit: from the last presented frame to the end of the process.

The present times come from a small library preloaded into both programs
(presentTimes.c), so nothing in the app is timed from inside. With --check
it fails when a goal is missed.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
LAUNCHES = int(os.environ.get("LAUNCHES", "5"))
MEMORY_SECONDS = float(os.environ.get("MEMORY_SECONDS", "75"))
GOALS_MB = {0.5: 80, 1.0: 150}
START_RATIO = 1.5
QUIT_MS = 30


def build(work):
    cflags = subprocess.run(["sdl2-config", "--cflags"], capture_output=True, text=True, check=True).stdout.split()
    libs = subprocess.run(["sdl2-config", "--libs"], capture_output=True, text=True, check=True).stdout.split()
    shim = os.path.join(work, "presentTimes.so")
    subprocess.run(["cc", "-O2", "-shared", "-fPIC", os.path.join(HERE, "presentTimes.c"), "-o", shim, "-ldl"],
                   check=True)
    minimal = os.path.join(work, "minimalWindow")
    subprocess.run(["cc", "-O2", os.path.join(HERE, "minimalWindow.c"), "-o", minimal] + cflags + libs, check=True)
    return shim, minimal


def start_xvfb(work):
    """Xvfb picks a free display itself and names it on a pipe (-displayfd): two
    runs side by side never share one."""
    log = open(os.path.join(work, "xvfb.log"), "w")
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1200x2000x24", "-nolisten", "tcp"],
                            stdout=log, stderr=log, pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as named:
        display = named.readline().strip()
    if not display.isdigit():
        xvfb.kill()
        raise SystemExit("windowCost: Xvfb did not start")
    return xvfb, ":" + display


class Runner:
    def __init__(self, program, flags, work, display, shim):
        self.program, self.flags, self.work, self.display, self.shim = program, flags, work, display, shim
        self.env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
        self.count = 0

    def docs(self, settings):
        self.count += 1
        folder = os.path.join(self.work, "docs%d" % self.count)
        os.makedirs(folder)
        with open(os.path.join(folder, "TercoSettings.json"), "w") as out:
            out.write('{"VERSION":135,"MISTERIO":1,"TIPO_ROSARIO":1,"IDIOMA":1,"TIPO_TERCO":1,%s}' % settings)
        return folder

    def script(self, lines):
        path = os.path.join(self.work, "script%d.txt" % self.count)
        with open(path, "w") as out:
            out.write("\n".join(lines) + "\n")
        return path

    def timed(self, command):
        """Start, first present, last present and end, in seconds from start."""
        times = os.path.join(self.work, "present.txt")
        if os.path.exists(times):
            os.remove(times)
        env = dict(self.env, LD_PRELOAD=self.shim, PRESENT_TIMES=times)
        start = time.monotonic()
        subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        end = time.monotonic()
        first, last = (float(v) for v in open(times).read().split())
        if first < 0:
            raise SystemExit("windowCost: %s presented no frame that the shim could see" % command[0])
        return first - start, last - start, end - start

    def app(self, scale, settings, script_lines, extra=()):
        docs = self.docs(settings)
        return [self.program, "--scale", str(scale), "--docs", docs, "--script", self.script(script_lines)] + \
            list(extra) + self.flags

    def resident_mb(self, scale, settings, script_lines, extra=()):
        """The steady level and the peak, in MB."""
        process = subprocess.Popen(self.app(scale, settings, script_lines, extra), env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        peak = steady = 0
        start = time.monotonic()
        while time.monotonic() < start + MEMORY_SECONDS and process.poll() is None:
            try:
                for line in open("/proc/%d/status" % process.pid):
                    if line.startswith("VmRSS:"):
                        rss = int(line.split()[1])
                        peak = max(peak, rss)
                        if time.monotonic() >= start + MEMORY_SECONDS * 0.6:
                            steady = max(steady, rss)
            except FileNotFoundError:
                break
            time.sleep(0.25)
        process.kill()
        process.wait()
        return steady / 1024, peak / 1024


def main():
    args = sys.argv[1:]
    check = bool(args) and args[0] == "--check"
    if check:
        args = args[1:]
    if not args:
        raise SystemExit(__doc__)
    if not shutil.which("Xvfb"):
        raise SystemExit("windowCost: Xvfb is missing (./test --bench installs it)")
    program, flags = args[0], args[1:]
    work = tempfile.mkdtemp()
    xvfb = None
    missed = False

    def report(what, value, unit, goal, met):
        nonlocal missed
        missed = missed or not met
        print("%-58s %8.1f %-3s (goal %s: %s)" % (what, value, unit, goal, "met" if met else "MISSED"))

    try:
        shim, minimal = build(work)
        xvfb, display = start_xvfb(work)
        run = Runner(program, flags, work, display, shim)
        quiet = '"INDEX":0,"MUSICA":false'
        swinging = '"INDEX":5,"NARRADOR":false,"MUSICA":false'
        taps = []
        for _ in range(int(MEMORY_SECONDS / 2) + 5):
            taps += ["wait 2000", "tap 540 870"]
        print("window under Xvfb; flags: %s" % (" ".join(flags) or "(none)"))
        for scale in (0.5, 1.0):
            size = "%d x %d" % (1080 * scale, 1920 * scale)
            for what, settings, script, extra in (("idle home", quiet, ["wait 6000000"], []),
                                                  ("chain swinging", swinging, taps, ["--scene", "mainTerco"])):
                steady, peak = run.resident_mb(scale, settings, script, extra)
                report("resident memory, %s, %s, steady MB" % (what, size), steady, "MB",
                       "<= %d" % GOALS_MB[scale], steady <= GOALS_MB[scale])
                print("%-58s %8.1f MB" % ("  its peak over %d s, start-up included" % MEMORY_SECONDS, peak))

        app_first, minimal_first, app_quit, minimal_quit = [], [], [], []
        for _ in range(LAUNCHES):
            first, last, end = run.timed(run.app(0.5, quiet, ["wait 1000", "quit"]))
            app_first.append(first)
            app_quit.append(end - last)
            first, last, end = run.timed([minimal, "540", "960"])
            minimal_first.append(first)
            minimal_quit.append(end - last)
        app_ms = statistics.median(app_first) * 1000
        minimal_ms = statistics.median(minimal_first) * 1000
        print("%-58s %8.1f ms" % ("start to first frame, minimal SDL program, median", minimal_ms))
        report("start to first frame, the app, median, ms", app_ms, "ms",
               "<= %.1f x %.1f" % (START_RATIO, minimal_ms), app_ms <= START_RATIO * minimal_ms)
        print("%-58s %8.1f ms" % ("last frame to exit, minimal SDL program, median", statistics.median(minimal_quit) * 1000))
        quit_ms = statistics.median(app_quit) * 1000
        report("last frame to exit, the app, median, ms", quit_ms, "ms", "<= %d" % QUIT_MS, quit_ms <= QUIT_MS)
    finally:
        if xvfb:
            xvfb.kill()
            xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)
    return 1 if check and missed else 0


if __name__ == "__main__":
    sys.exit(main())
