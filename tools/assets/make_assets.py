#!/usr/bin/env python3
"""Builds the whole asset tree by running every gen_*.py generator next to
this script.

Each generator owns its own outputs and its own incremental check, so the
driver only decides how many run at once and reports which ones failed.
"""
import argparse
import concurrent.futures
import glob
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def find_generators():
    return sorted(glob.glob(os.path.join(HERE, "gen_*.py")))


def generator_command(script, args, jobs):
    command = [sys.executable, script, "--out", args.out, "--jobs", str(jobs)]
    if args.content_tool:
        command += ["--content-tool", args.content_tool]
    return command


def run_generator(script, args, jobs):
    """Returns (name, return code, seconds, captured output)."""
    start = time.monotonic()
    result = subprocess.run(
        generator_command(script, args, jobs),
        stdout=subprocess.PIPE,
        stderr=subprocess.STDOUT,
        text=True,
    )
    return os.path.basename(script), result.returncode, time.monotonic() - start, result.stdout


def parse_args(argv):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True,
                        help="asset root: the folder the app opens \"assets/...\" from (the build folder)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--content-tool", default=None, help="terco-content executable, when built")
    args = parser.parse_args(argv)
    args.out = os.path.abspath(args.out)
    args.jobs = max(1, args.jobs)
    return args


def main(argv):
    args = parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    generators = find_generators()
    if not generators:
        print("make_assets: no gen_*.py generator found in " + HERE, file=sys.stderr)
        return 1
    failed = []
    # All generators start at once and each gets the whole --jobs budget: the
    # long ones (narration, painted pictures) would otherwise idle cores once
    # the short ones finish, and splitting the budget up front cannot know
    # which ones will be long on this run.
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(generators)) as pool:
        futures = [pool.submit(run_generator, g, args, args.jobs) for g in generators]
        for future in concurrent.futures.as_completed(futures):
            name, code, seconds, output = future.result()
            if output.strip():
                sys.stdout.write(output if output.endswith("\n") else output + "\n")
            print(f"make_assets: {name} {'ok' if code == 0 else 'FAILED (exit %d)' % code} in {seconds:.1f} s")
            if code != 0:
                failed.append(name)
    if failed:
        print("make_assets: failed generators: " + ", ".join(sorted(failed)), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
