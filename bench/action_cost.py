#!/usr/bin/env python3
"""Instructions per action of kestconv, one scenario per kind of action, counted by callgrind.

Each scenario starts the program in a fresh 80 x 25 pty, does its set-up, sends its measured
events one at a time (each once the answer to the one before has come, or its quiet has passed
when the event should draw nothing) and ends the program. The figure is the session's total minus
that of the same session without the measured events, divided by the actions they make. The
start-up row is the session with neither set-up nor events: exec, first frame and exit.

Standard library only; nothing here passes or fails. Aims are printed beside the figures, and a
figure that misses its aim is marked with ✗.

Where a peer does the same work (a selection move, a resize, a key that changes nothing, the
start-up), dialog and whiptail run the same scenario on the same 85 lines, as pty_bench.py runs
them.

Usage: bench/action_cost.py [--build-dir build] [--events 200] [--jobs 4] [--only NAME...]
                            [--keep DIR] [--json FILE] [--no-peers]
"""

import sys

sys.dont_write_bytecode = True

import argparse
import concurrent.futures
import datetime
import fcntl
import json
import os
import re
import shutil
import subprocess
import struct
import tempfile
import termios

from callgrind_count import total_instructions, valgrind_path

HERE = os.path.dirname(os.path.abspath(__file__))
# The section of RESULTS.md that this script writes; pty_bench.py keeps it when it writes the rest.
SECTION_START, SECTION_END = "<!-- action_cost.py -->", "<!-- end of action_cost.py -->"
from pty_session import PtySession

DOWN, UP, RIGHT, LEFT, TAB, ENTER = b"\x1b[B", b"\x1b[A", b"\x1b[C", b"\x1b[D", b"\t", b"\r"
ALT_S, ALT_X, F1 = b"\x1bs", b"\x1bx", b"\x1bOP"


class Silent(bytes):
    """An event that should draw nothing: its answer is awaited only for a short quiet."""


def mouse(button, col, row, release=False):
    """An SGR mouse report at the screen cell (row, col), both counted from 0."""
    return b"\x1b[<%d;%d;%d%s" % (button, col + 1, row + 1, b"m" if release else b"M")


def click(col, row):
    """A left click that moves a list's selection: the press does it, the release draws nothing."""
    return [mouse(0, col, row), Silent(mouse(0, col, row, release=True))]


WHEEL_UP, WHEEL_DOWN = 64, 65
# The units list's first shown line is screen row 6; its text starts at column 12. Its button to
# close the control panel without saving: Cancel, at row 10, column 61.
LIST_COL, LIST_TOP = 20, 6
CANCEL = [mouse(0, 61, 10), mouse(0, 61, 10, release=True)]


class Resize:
    """The terminal's size changes (the kernel tells the program with SIGWINCH)."""

    def __init__(self, rows, cols):
        self.rows, self.cols = rows, cols


class Scenario:
    def __init__(self, name, setup, block, per, aim=None, close=(), count=None, peer_setup=None):
        self.name = name
        # The set-up that brings a peer's menu to the same place, when a peer can do the same
        # work; the peers start with their first line selected.
        self.peer_setup = peer_setup
        self.setup = setup  # events before the measured ones, in both sessions
        self.block = block  # the measured events, repeated
        self.per = per  # measured events per action counted
        self.aim = aim  # (text, function of the figures -> limit) or None
        self.close = list(close)  # events after the measured ones, in both sessions
        self.count = count  # a fixed number of measured events (otherwise --events)


def below(limit):
    return (f"< {limit:,}", lambda figures: limit, False)


def times(other, factor, text):
    return (text, lambda figures: figures[other] * factor if other in figures else None, True)


# The order of the table, then the rows that its aims compare with.
SCENARIOS = [
    Scenario("selection move in the shown lines (Down, Up)", [DOWN], [DOWN, UP], 1,
             below(4_000), peer_setup=[]),
    # From the fifth line on, every Down scrolls the list by one line, to the last but one.
    Scenario("selection move that scrolls (Down)", [DOWN] * 5, [DOWN], 1, below(6_000), count=79,
             peer_setup=[DOWN] * 4),
    Scenario("click on a list line (press + release)", [DOWN],
             click(LIST_COL, LIST_TOP + 1) + click(LIST_COL, LIST_TOP), 2,
             times("selection move in the shown lines (Down, Up)", 1.5, "< 1.5x the Down")),
    # 26 steps of three lines from the top to the end of the 85 lines shown five at a time, and
    # back.
    Scenario("wheel step (scrolls 3 lines, one frame)", [],
             [mouse(WHEEL_DOWN, LIST_COL, LIST_TOP + 2)] * 26 +
             [mouse(WHEEL_UP, LIST_COL, LIST_TOP + 2)] * 26, 1,
             times("selection move that scrolls (Down)", 3, "< three scrolling Downs")),
    Scenario("mouse event that changes nothing (wheel up at the list's top)", [],
             [Silent(mouse(WHEEL_UP, LIST_COL, LIST_TOP + 2))], 1, below(2_000)),
    Scenario("control panel: colour grid Right/Left (changes a colour)", [ALT_S, TAB],
             [RIGHT] * 7 + [LEFT] * 7, 1, below(20_000), close=CANCEL),
    Scenario("control panel: element list Down/Up", [ALT_S], [DOWN] * 8 + [UP] * 8, 1,
             below(20_000), close=CANCEL),
    Scenario("help window opened and closed (F1, Enter)", [], [F1, ENTER], 2, below(120_000)),
    Scenario("resize 80x25 <-> 132x43", [], [Resize(43, 132), Resize(25, 80)], 1,
             below(60_000), peer_setup=[]),
    Scenario("key that changes nothing (Up on the first line)", [DOWN], [Silent(UP)], 1,
             peer_setup=[]),
]
START_UP = "start, first frame and exit"
START_UP_AIM = below(500_000)


def _set_size(fd, rows, cols):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))


def _renderer_instructions(out_file):
    """The instructions spent inside the renderer (inclusive), by callgrind_annotate."""
    annotate = shutil.which("callgrind_annotate")
    if annotate is None:
        return None
    text = subprocess.run([annotate, "--inclusive=yes", "--threshold=100", out_file],
                          capture_output=True, text=True, check=True).stdout
    for line in text.splitlines():
        m = re.match(r"\s*([\d,]+) .*tk::Renderer::render\(tk::Frame const&, std::", line)
        if m:
            return int(m.group(1).replace(",", ""))
    return 0


class Program:
    def __init__(self, name, argv, exit_keys, env=None):
        self.name, self.argv, self.exit_keys, self.env = name, argv, exit_keys, env or {}


def peer_programs():
    """dialog and whiptail showing kestconv's 85 lines in a menu five lines high, as pty_bench.py
    runs them; those not installed are left out."""
    from pty_bench import peer_argv, unit_lines

    peers = []
    for name in ("dialog", "whiptail"):
        path = shutil.which(name)
        if path is not None:
            # ncurses waits this long (ms) after a lone Esc, which ends the menu.
            peers.append(Program(name, peer_argv(path, unit_lines()), [b"\x1b"],
                                 {"ESCDELAY": "25"}))
    return peers


def run_session(program, env, events, keep=None, tag="session"):
    """The callgrind total of one session; returns (instructions, events that drew nothing but
    should have, silent events that drew something, bytes the events were answered with,
    instructions inside the renderer)."""
    with tempfile.TemporaryDirectory(prefix="kcbench-act-") as work:
        out_file = os.path.join(keep or work, f"callgrind.{tag}.out")
        argv = [valgrind_path(), "--tool=callgrind", f"--callgrind-out-file={out_file}",
                f"--log-file={os.path.join(work, 'valgrind.log')}"] + program.argv
        run_dir = os.path.join(work, "cwd")
        os.mkdir(run_dir)
        session = PtySession(argv, dict(env, HOME=run_dir, **program.env), run_dir)
        missing = drew = sent = 0
        try:
            session.read_until_quiet(quiet=0.5, first_timeout=60.0, limit=120.0)
            for event in events:
                if isinstance(event, Resize):
                    _set_size(session.fd, event.rows, event.cols)
                    answer = session.read_until_quiet(0.05, 5.0)[0]
                elif isinstance(event, Silent):
                    answer = session.key(bytes(event), quiet=0.04, first_timeout=0.04)
                    drew += bool(answer)
                    sent += len(answer)
                    continue
                else:
                    answer = session.key(event, quiet=0.015, first_timeout=2.0)
                missing += not answer
                sent += len(answer)
            for key in program.exit_keys:
                session.key(key, quiet=0.2, first_timeout=1.0)
            ended = session.wait(30.0)
        finally:
            session.close()
        if not ended:
            raise RuntimeError(f"{program.name} did not end after its exit keys under callgrind")
        return (total_instructions(out_file), missing, drew, sent,
                _renderer_instructions(out_file))


def measured_events(scenario, events):
    count = scenario.count or events
    count -= count % len(scenario.block) if count >= len(scenario.block) else 0
    keys = []
    while len(keys) < count:
        keys += scenario.block
    return keys[:count]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default="build")
    parser.add_argument("--events", type=int, default=200,
                        help="measured events per scenario (some scenarios fix their own)")
    parser.add_argument("--jobs", type=int, default=4, help="sessions run at once")
    parser.add_argument("--only", nargs="*", help="scenarios whose name contains any of these")
    parser.add_argument("--keep", help="keep the callgrind output files in this directory")
    parser.add_argument("--json", help="also write the figures to this file")
    parser.add_argument("--no-peers", action="store_true", help="kestconv only")
    parser.add_argument("--results", default=os.path.join(HERE, "RESULTS.md"),
                        help="the file whose section of these figures is written (or 'none')")
    args = parser.parse_args()
    binary = os.path.abspath(os.path.join(args.build_dir, "kestconv"))
    if not os.access(binary, os.X_OK):
        sys.exit(f"action_cost: {binary} is not built")
    if valgrind_path() is None:
        sys.exit("action_cost: valgrind is not installed (skipped)")
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
    env = {"PATH": "/usr/local/bin:/usr/bin:/bin", "TERM": "xterm-256color", "LANG": "C.UTF-8"}
    chosen = [s for s in SCENARIOS
              if not args.only or any(word in s.name for word in args.only)]
    kestconv = Program("kestconv", [binary], [ALT_X, b"y"])
    peers = [] if args.no_peers else peer_programs()

    # Every program's sessions; those without measured events are shared by the scenarios with
    # the same set-up.
    sessions = {}

    def plan(program, scenario, setup):
        base = (program.name, "base") + tuple(map(repr, setup + scenario.close))
        sessions[base] = (program, setup + scenario.close)
        run = (program.name, "run", scenario.name)
        sessions[run] = (program, setup + measured_events(scenario, args.events) + scenario.close)
        return base, run

    for program in [kestconv] + peers:
        sessions[(program.name, "start")] = (program, [])
    planned = {}
    for s in chosen:
        planned[("kestconv", s.name)] = plan(kestconv, s, s.setup)
        if s.peer_setup is not None:
            for peer in peers:
                planned[(peer.name, s.name)] = plan(peer, s, s.peer_setup)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {key: pool.submit(run_session, program, env, events, args.keep, f"{n}")
                   for n, (key, (program, events)) in enumerate(sessions.items())}
        results = {key: f.result() for key, f in futures.items()}

    figures, notes, per_byte, peer_figures = {}, [], {}, {}
    start_up = results[("kestconv", "start")][0]
    figures[START_UP] = start_up
    for (name, scenario_name), (base_key, run_key) in planned.items():
        s = next(x for x in chosen if x.name == scenario_name)
        total, missing, drew, sent, rendering = results[run_key]
        base = results[base_key]
        actions = len(measured_events(s, args.events)) / s.per
        figure = (total - base[0]) / actions
        if name == "kestconv":
            figures[s.name] = figure
            sent -= base[3]  # the set-up's answers are the base session's too
            if sent and rendering is not None:
                per_byte[s.name] = ((rendering - base[4]) / sent, sent / actions)
        else:
            peer_figures[(name, s.name)] = figure
        if missing:
            notes.append(f"{name}, {s.name}: {missing} events that should draw drew nothing")
        if drew:
            notes.append(f"{name}, {s.name}: {drew} events that should draw nothing drew")
    for peer in peers:
        peer_figures[(peer.name, START_UP)] = results[(peer.name, "start")][0]

    names = [p.name for p in peers]
    lines = ["| action (80 x 25, TERM=xterm-256color, callgrind) | instructions | aim |"
             " bytes sent | renderer instructions per byte |" + "".join(f" {n} |" for n in names),
             "|---|---:|---|---:|---:|" + "---:|" * len(names)]

    def peers_of(row_name):
        return "".join(f" {peer_figures[(n, row_name)]:,.0f} |" if (n, row_name) in peer_figures
                       else " — |" for n in names)

    for s in chosen:
        lines.append(_row(s.name, figures[s.name], s.aim, figures, per_byte.get(s.name)) +
                     peers_of(s.name))
    lines.append(_row(START_UP, start_up, START_UP_AIM, figures) + peers_of(START_UP))
    lines += [f"- {note}" for note in notes]
    print("\n".join(lines))
    if args.results != "none" and not args.only:
        write_section(args.results, lines, args.events, binary)
    if args.json:
        with open(args.json, "w") as f:
            json.dump({"kestconv": figures,
                       "peers": {f"{n}: {r}": v for (n, r), v in peer_figures.items()}}, f,
                      indent=1)


def write_section(path, lines, events, binary):
    """Puts the table into its section of the results file, in place of the one there."""
    commit = subprocess.run(["git", "-C", HERE, "rev-parse", "--short", "HEAD"],
                            capture_output=True, text=True).stdout.strip() or "unknown"
    section = "\n".join([
        SECTION_START,
        "## Instructions per action",
        "",
        f"Written by `bench/action_cost.py` (kestconv at commit {commit}, {binary}; "
        f"{datetime.datetime.now().isoformat(timespec='seconds')}). Each scenario is a session "
        f"in a fresh 80 x 25 pty under callgrind: its set-up, {events} measured events (fewer "
        "where the scenario fixes them), the exit; minus the same session without the measured "
        "events, divided by the actions. Bytes sent and the renderer's instructions per byte are "
        "for the measured events alone. dialog and whiptail run the same scenario where they do "
        "the same work, on the same 85 lines in a menu five lines high.",
        "",
    ] + lines + [SECTION_END])
    try:
        with open(path) as f:
            text = f.read()
    except OSError:
        text = "# Benchmark results\n"
    if SECTION_START in text and SECTION_END in text:
        before = text[:text.index(SECTION_START)]
        after = text[text.index(SECTION_END) + len(SECTION_END):]
        text = before + section + after
    else:
        text = text.rstrip("\n") + "\n\n" + section + "\n"
    with open(path, "w") as f:
        f.write(text)


def _row(name, figure, aim, figures, per_byte=None):
    rendering = (f" {per_byte[1]:,.1f} | {per_byte[0]:.1f} |" if per_byte else " — | — |")
    if aim is None:
        return f"| {name} | {figure:,.0f} | — |" + rendering
    text, limit_of, relative = aim
    limit = limit_of(figures)
    shown = f"{figure:,.0f}"
    if limit is not None and figure >= limit:
        shown = f"**{shown}** ✗"
    if relative and limit is not None:
        text += f" ({limit:,.0f})"
    return f"| {name} | {shown} | {text} |" + rendering


if __name__ == "__main__":
    main()
