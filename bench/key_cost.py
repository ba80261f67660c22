#!/usr/bin/env python3
"""Instructions per key of kestconv for three kinds of key, counted by callgrind at 80 x 25.

- selection: blocks of 21 Down and 19 Up presses in the units list (most of them scroll it);
- input box: Tab into the input box once, then blocks of eight digits and eight Backspaces;
- calculator: Alt+C opens the calculator once, then blocks of 1 2 + 3 = Backspace.

Each figure is the session's total minus that of a session that does the same set-up and no
measured keys, divided by the measured keys. Each key is sent after the answer to the one before
(see callgrind_count.py). Standard library only; nothing here passes or fails.

Usage: bench/key_cost.py [--build-dir build] [--keys 1000]
"""

import sys

sys.dont_write_bytecode = True

import argparse
import os
import tempfile

from callgrind_count import count_session, valgrind_path

DOWN, UP, TAB, BACKSPACE = b"\x1b[B", b"\x1b[A", b"\t", b"\x7f"
ESC, ALT_C, ALT_X = b"\x1b", b"\x1bc", b"\x1bx"

SESSIONS = {
    "selection move (Down/Up, mostly scrolling)": ([], [DOWN] * 21 + [UP] * 19),
    "digit or Backspace in the input box": ([TAB], [bytes([d]) for d in b"12345678"] +
                                            [BACKSPACE] * 8),
    "calculator key (1 2 + 3 = Backspace)": ([ALT_C], [b"1", b"2", b"+", b"3", b"=", BACKSPACE]),
}


def blocks(block, count):
    keys = []
    while len(keys) < count:
        keys += block
    return keys[:count]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default="build")
    parser.add_argument("--keys", type=int, default=1000)
    args = parser.parse_args()
    binary = os.path.abspath(os.path.join(args.build_dir, "kestconv"))
    if not os.access(binary, os.X_OK):
        sys.exit(f"key_cost: {binary} is not built")
    if valgrind_path() is None:
        sys.exit("key_cost: valgrind is not installed (skipped)")
    with tempfile.TemporaryDirectory(prefix="kcbench-home-") as home:
        env = {"PATH": "/usr/local/bin:/usr/bin:/bin", "HOME": home, "TERM": "xterm-256color",
               "LANG": "C.UTF-8"}
        # Alt+X, y ends the program; in the calculator Alt+X is its Exit, so it comes first there.
        exit_keys = [ALT_X, b"y"]
        print(f"| key ({args.keys} keys, 80 x 25, callgrind) | instructions per key |")
        print("|---|---:|")
        for name, (setup, block) in SESSIONS.items():
            keys = blocks(block, args.keys)
            close = [ALT_X] if setup == [ALT_C] else []
            base, _ = count_session([binary], env, setup, close + exit_keys)
            total, silent = count_session([binary], env, setup + keys, close + exit_keys)
            note = f" ({silent} keys drew nothing)" if silent else ""
            print(f"| {name} | {(total - base) / len(keys):,.1f}{note} |")


if __name__ == "__main__":
    main()
