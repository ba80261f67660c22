#!/usr/bin/env python3
"""The command line beside GNU units: 10,000 conversions between units outside the window's 85
pairs through `kestconv -` and through `units -t`, and one conversion started on its own, each
the median of several runs.

Usage: bench/cli_bench.py [--build-dir build] [--runs N] [--one-shot-runs N] [--no-install]
                          [--before PROGRAM]

Both read their conversions from a file and write to a pipe that this script reads at once.
`units` is installed with apt-get when it is missing and the script runs as root. --before names
an earlier build of kestconv, timed in the same run for the one-shot figure (and for the batch
where it knows the units). Figures only, never a pass or fail: the aims are printed beside them.
"""

import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

LINES = 10_000

# (kestconv FROM, kestconv TO, units have, units want): linear conversions both programs know,
# none of them one of the window's 85 pairs (checked with --table before timing).
PAIRS = [
    ("km", "ft", "km", "ft"),
    ("l", "ml", "liter", "ml"),
    ("kg", "g", "kg", "g"),
    ("ft", "in", "ft", "inch"),
    ("lb", "oz", "lb", "oz"),
    ("km/h", "mph", "km/hr", "mph"),
    ("m", "km", "m", "km"),
    ("g", "lb", "g", "lb"),
    ("ml", "fl oz", "ml", "floz"),
    ("kWh", "BTU", "kWh", "btu"),
    ("hPa", "psi", "hPa", "psi"),
    ("t", "lb", "tonne", "lb"),
    ("m/s", "km/h", "m/s", "km/hr"),
    ("W", "hp", "W", "hp"),
    ("mi", "yd", "mi", "yd"),
]


def check_outside_the_table(kestconv, env):
    for k_from, k_to, _, _ in PAIRS:
        done = subprocess.run([kestconv, "--table", "1", k_from, k_to], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, env=env, text=True)
        if "is not one of the window's 85 pairs" not in done.stderr:
            sys.exit(f"bench: {k_from} {k_to} is one of the window's pairs: {done.stdout!r}")


def ensure_units(install):
    if shutil.which("units") is None and install:
        if os.geteuid() != 0 or shutil.which("apt-get") is None:
            print("bench: units missing and cannot be installed here", file=sys.stderr)
        else:
            print("bench: installing units with apt-get", file=sys.stderr)
            env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
            done = subprocess.run(["apt-get", "install", "-y", "units"], env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            if done.returncode != 0:
                print(f"bench: apt-get failed: {done.stderr.strip()[-300:]}", file=sys.stderr)
    return shutil.which("units")


def write_inputs(directory):
    rng = random.Random(12)
    kestconv_lines, units_lines = [], []
    for _ in range(LINES):
        number = f"{rng.uniform(1, 1000):.2f}"
        k_from, k_to, u_have, u_want = rng.choice(PAIRS)
        quote = lambda name: f'"{name}"' if " " in name else name
        kestconv_lines.append(f"{number} {quote(k_from)} {quote(k_to)}\n")
        units_lines.append(f"{number} {u_have}\n{u_want}\n")
    paths = (os.path.join(directory, "kestconv.txt"), os.path.join(directory, "units.txt"))
    for path, lines in zip(paths, (kestconv_lines, units_lines)):
        with open(path, "w") as f:
            f.writelines(lines)
    return paths


def timed(command, input_path=None, env=None):
    """Seconds from start to exit, with standard output read as it comes; and that output."""
    stdin = open(input_path) if input_path else subprocess.DEVNULL
    try:
        start = time.perf_counter()
        done = subprocess.run(command, stdin=stdin, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, env=env)
        seconds = time.perf_counter() - start
    finally:
        if input_path:
            stdin.close()
    if done.returncode != 0:
        sys.exit(f"bench: {' '.join(command)} exited {done.returncode}: {done.stderr[-300:]!r}")
    return seconds, done.stdout


def timed_quietly(command, input_path, env):
    """As timed, but a failing run gives (seconds, None) instead of ending the bench."""
    with open(input_path) as stdin:
        start = time.perf_counter()
        done = subprocess.run(command, stdin=stdin, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, env=env)
        seconds = time.perf_counter() - start
    return seconds, done.stdout if done.returncode == 0 else None


def alternating_medians(runs, first, second, env):
    times = ([], [])
    for _ in range(runs):
        for command, seconds in zip((first, second), times):
            seconds.append(timed(command, env=env)[0])
    return statistics.median(times[0]), statistics.median(times[1])


def median_of(runs, command, input_path=None, env=None):
    results = [timed(command, input_path, env) for _ in range(runs)]
    return statistics.median(r[0] for r in results), results[-1][1]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", default=os.path.join(here, "..", "build"))
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--one-shot-runs", type=int, default=51)
    parser.add_argument("--no-install", action="store_true")
    parser.add_argument("--before", help="an earlier build of kestconv, timed beside")
    args = parser.parse_args()
    kestconv = os.path.abspath(os.path.join(args.build_dir, "kestconv"))
    if not os.access(kestconv, os.X_OK):
        sys.exit(f"bench: {kestconv} is not built")
    units = ensure_units(not args.no_install)
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C.UTF-8", "TERM": "dumb"}

    check_outside_the_table(kestconv, env)

    with tempfile.TemporaryDirectory(prefix="kc-cli-bench-") as directory:
        kestconv_input, units_input = write_inputs(directory)
        k_batch, k_out = median_of(args.runs, [kestconv, "-"], kestconv_input, env)
        k_lines = k_out.count(b"\n")
        if k_lines != LINES:
            sys.exit(f"bench: kestconv answered {k_lines} of {LINES} lines")
        b_batch = b_one = None
        if args.before:
            # Taken in turns, so that a machine busy with other work weighs on both alike.
            k_one, b_one = alternating_medians(args.one_shot_runs, [kestconv, "5", "km", "mi"],
                                               [args.before, "5", "km", "mi"], env)
        else:
            k_one, _ = median_of(args.one_shot_runs, [kestconv, "5", "km", "mi"], env=env)
            # An earlier build may not know these units; then it has no batch figure.
            b_seconds, b_out = timed_quietly([args.before, "-"], kestconv_input, env)
            if b_out is not None and b_out.count(b"\n") == LINES:
                b_batch, _ = median_of(args.runs, [args.before, "-"], kestconv_input, env)
        u_batch = u_one = None
        if units:
            u_batch, u_out = median_of(args.runs, [units, "-t"], units_input, env)
            u_lines = u_out.count(b"\n")
            if u_lines != LINES:
                sys.exit(f"bench: units answered {u_lines} of {LINES} conversions")
            first_k = k_out.splitlines()[0].decode()
            first_u = u_out.splitlines()[0].decode()
            print(f"first answers: kestconv {first_k!r}, units {first_u!r}")
            u_one, _ = median_of(args.one_shot_runs, [units, "-t", "5 km", "mi"], env=env)

    def ms(seconds):
        return "n/a" if seconds is None else f"{seconds * 1000:.2f}"

    before = " | before" if args.before else ""
    print(f"| figure (median; {args.runs} batch runs, {args.one_shot_runs} one-shot runs) "
          f"| kestconv{before} | units -t | ratio | aim |")
    print("|---|---:|" + ("---:|" if args.before else "") + "---:|---:|---|")
    ratio = None if u_batch is None else u_batch / k_batch
    b_cell = f" | {ms(b_batch)}" if args.before else ""
    print(f"| {LINES:,} conversions outside the 85 pairs, file in, pipe out (ms) | {ms(k_batch)}"
          f"{b_cell} | {ms(u_batch)} | {'n/a' if ratio is None else f'{ratio:.1f}x'} "
          "| >= 20x faster |")
    one_ratio = None if u_one is None else u_one / k_one
    b_cell = f" | {ms(b_one)}" if args.before else ""
    print(f"| one conversion, `5 km mi` (ms, exec to exit) | {ms(k_one)}{b_cell} | {ms(u_one)} | "
          f"{'n/a' if one_ratio is None else f'{one_ratio:.1f}x'} | faster; no slower than before |")


if __name__ == "__main__":
    main()
