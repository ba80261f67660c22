"""The figures every program gets in the same way, beside the ones of pty_bench.py: the time from
a key to its answer on the screen over a long run of keys, and the bytes of the first frame and of
a selection move at several terminal sizes. Each program is described by a Program: its argv,
whether it starts with no line selected (kestconv) and the keys that end it.
"""

import statistics
import tempfile
import time

from screened import DOWN, UP, Screened

SIZES = [(25, 80), (43, 132), (100, 300)]  # rows, columns
LATENCY_BLOCK = [DOWN] * 21 + [UP] * 19  # every key moves the selection; most of them scroll
SIZE_PRESSES = 12  # Down presses per size run: past the five shown lines, so some scroll


class Program:
    def __init__(self, name, argv, starts_unselected, exit_keys):
        self.name, self.argv = name, argv
        self.starts_unselected, self.exit_keys = starts_unselected, exit_keys


def _end(p, program):
    for key in program.exit_keys:
        p.session.send(key)
        time.sleep(0.05)
    p.session.wait(3.0)


def latency_run(program, term, keys):
    """Sends keys one by one, each once the answer to the one before is complete; returns the
    milliseconds from each write to the last read of its answer (the quiet that follows, which
    only tells that the answer is over, is not counted). Keys that drew nothing are left out."""
    block = (LATENCY_BLOCK * (keys // len(LATENCY_BLOCK) + 1))[:keys]
    latencies = []
    with tempfile.TemporaryDirectory(prefix="kcbench-") as cwd:
        p = Screened(program.argv, term, cwd)
        try:
            p.first_frame()
            if program.starts_unselected:
                p.press(DOWN)
            for key in block:
                start = time.monotonic_ns()
                p.session.send(key)
                _, first_ns, last_ns = p.session.read_until_quiet(0.03, 1.0)
                if last_ns is not None:
                    latencies.append((last_ns - start) / 1e6)
            _end(p, program)
        finally:
            p.session.close()
    return latencies


def latency_summary(latencies):
    if len(latencies) < 100:
        return None
    return {"median": statistics.median(latencies),
            "p99": statistics.quantiles(latencies, n=100)[98], "count": len(latencies)}


def sized_run(program, term, rows, cols):
    """First frame bytes and the bytes of Down presses at one size: (frame bytes, moves within the
    shown lines, moves that scroll)."""
    with tempfile.TemporaryDirectory(prefix="kcbench-") as cwd:
        p = Screened(program.argv, term, cwd, rows=rows, cols=cols)
        try:
            frame, _, _ = p.first_frame()
            if program.starts_unselected:
                p.press(DOWN)
            moves, scrolls = p.selection_moves(SIZE_PRESSES)
            _end(p, program)
        finally:
            p.session.close()
    return len(frame), [len(m) for m in moves], [len(s) for s in scrolls]


def sized_figures(program, term, runs):
    """{(rows, cols): {"frame": median bytes, "move": median, "scroll": median}}."""
    out = {}
    for rows, cols in SIZES:
        frames, moves, scrolls = [], [], []
        for _ in range(runs):
            f, m, s = sized_run(program, term, rows, cols)
            frames.append(f)
            moves += m
            scrolls += s
        out[(rows, cols)] = {
            "frame": statistics.median(frames),
            "move": statistics.median(moves) if moves else None,
            "scroll": statistics.median(scrolls) if scrolls else None,
        }
    return out
