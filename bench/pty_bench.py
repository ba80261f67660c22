#!/usr/bin/env python3
"""Start-up time, bytes per keystroke, peak memory and instructions per key of kestconv, run in an
80 x 25 pseudo-terminal, beside `dialog --menu` and `whiptail --menu` showing the same 85 lines.

Prints a Markdown table and writes it, with the details behind it, to bench/RESULTS.md.
Standard library only. Nothing here is a pass/fail test: the aims are printed beside the figures.
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree by the imports below

import argparse
import datetime
import os
import platform
import re
import shutil
import statistics
import subprocess
import tempfile

from callgrind_count import count_session, valgrind_path
from same_work import (SIZE_PRESSES, SIZES, Program, latency_run, latency_summary,
                       sized_figures)
from screened import (ALT_C, ALT_X, CALCULATOR_PRESS, CALCULATOR_RELEASE, DOWN, ESC, FRAME_QUIET,
                      KEY_QUIET, SHIFT_TAB, TAB, UP, Screened, program_env)

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)

DOWN_PRESSES = 16  # measured selection moves per run, from the first line down
SIZE_RUNS = 3  # runs per terminal size: their bytes hardly vary
CALC_CYCLES = 3

AIMS = {
    "startup_ms": 5.0,
    "frame_bytes": 4096,
    "select_bytes": 75,
    "digit_bytes": 40,
    "rss_kib": 3 * 1024,
    "instr_per_key": 100_000,
}


# kestconv chooses REP (ESC [ n b) from the environment that names the terminal, not from TERM
# alone: these runs show what each choice sends. Plain TERM=xterm-256color gets no REP.
TERMINAL_VARIANTS = [
    ("xterm: XTERM_VERSION set, REP for any glyph", {"XTERM_VERSION": "XTerm(390)"}),
    ("tmux: TERM=tmux-256color, TMUX set, REP for ASCII only",
     {"TERM": "tmux-256color", "TMUX": "/tmp/tmux-0/default,1,0"}),
]


def unit_lines():
    """The 85 list lines of kestconv, for the peers' menus; generic lines if the table is absent."""
    try:
        with open(os.path.join(SOURCE, "core", "unit_table.cpp")) as f:
            lines = re.findall(r'\{"([^"]+)",', f.read())
        if len(lines) == 85:
            return sorted(lines, key=str.upper)
    except OSError:
        pass
    return [f"unit {i:02d} metric - unit {i:02d} imperial" for i in range(1, 86)]


def peer_argv(path, lines):
    argv = [path, "--menu", "Units", "12", "63", "5"]
    for line in lines:
        argv += [line, ""]
    return argv


# ---------------------------------------------------------------- one run of each program


def common_start(run, program):
    frame, run["startup_ms"], run["covered_ms"] = program.first_frame()
    run["frame_bytes"] = len(frame)
    run["screen"] = program.screen.rows_text()


def kestconv_run(binary, term, extra_env=None):
    r = {}
    with tempfile.TemporaryDirectory(prefix="kcbench-") as cwd:
        k = Screened([binary], term, cwd, extra_env)
        try:
            common_start(r, k)
            r["first_select"], _ = k.press(DOWN)  # from no selection to the first line
            r["moves"], r["scrolls"] = k.selection_moves(DOWN_PRESSES)
            k.press(TAB)
            r["digits"] = [k.press(bytes([d]))[0] for d in b"1234567890"]
            r["opens"], r["closes"] = [], []
            r["toggle_closes"] = []
            for _ in range(CALC_CYCLES):
                r["opens"].append(k.press(ALT_C)[0])
                r["closes"].append(k.press(ALT_X)[0])
            for _ in range(CALC_CYCLES):
                k.press(ALT_C)
                pressed, released = k.press(CALCULATOR_PRESS)[0], k.press(CALCULATOR_RELEASE)[0]
                r["toggle_closes"].append(pressed + released)
            # The toggle's second press, with the calculator in front.
            k.press(ALT_C)
            r["alt_c_in_calc"], _ = k.press(ALT_C, first_timeout=0.2)
            k.press(ALT_X)
            r["question_bytes"] = len(k.press(ALT_X)[0])
            memory = k.session.memory_kib()
            r["rss_kib"], r["anon_kib"], r["file_kib"] = (
                memory.get("VmHWM"), memory.get("RssAnon"), memory.get("RssFile"))
            k.session.send(b"y")
            ended = k.session.wait(5.0)
            status = k.session.status
            r["exit_ok"] = ended and os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0
        finally:
            k.session.close()
    return r


def peer_run(argv, term):
    r = {}
    with tempfile.TemporaryDirectory(prefix="kcbench-") as cwd:
        p = Screened(argv, term, cwd)
        try:
            common_start(r, p)
            # The menu starts on its first line, where kestconv's first Down puts it.
            r["moves"], r["scrolls"] = p.selection_moves(DOWN_PRESSES)
            memory = p.session.memory_kib()
            r["rss_kib"], r["anon_kib"], r["file_kib"] = (
                memory.get("VmHWM"), memory.get("RssAnon"), memory.get("RssFile"))
            p.session.send(ESC)
            r["exit_ok"] = p.session.wait(3.0)
        finally:
            p.session.close()
    return r


# ---------------------------------------------------------------- sessions for callgrind


def key_script(count, with_input):
    """count keys: the selection down 21 lines and up 19, and (with_input) Tab into the input box,
    eight digits and Shift+Tab back; every key changes the screen."""
    block = [DOWN] * 21 + [UP] * 19
    if with_input:
        block += [TAB] + [bytes([d]) for d in b"12345678"] + [SHIFT_TAB]
    keys = []
    while len(keys) < count:
        keys += block
    return keys[:count]


def instructions_per_key(argv, env, keys, exit_keys, base=None):
    """base: the count of the session with no keys, when already known."""
    if base is None:
        base, _ = count_session(argv, env, [], exit_keys)
    total, silent = count_session(argv, env, keys, exit_keys)
    return {"base": base, "total": total, "keys": len(keys), "silent": silent,
            "per_key": (total - base) / len(keys)}


# ---------------------------------------------------------------- set-up and report


def ensure_peers(install):
    missing = [p for p in ("dialog", "whiptail") if shutil.which(p) is None]
    if missing and install:
        if os.geteuid() != 0 or shutil.which("apt-get") is None:
            print(f"bench: {', '.join(missing)} missing and cannot be installed here", file=sys.stderr)
        else:
            print(f"bench: installing {' '.join(missing)} with apt-get", file=sys.stderr)
            env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
            done = subprocess.run(["apt-get", "install", "-y"] + missing, env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            if done.returncode != 0:
                print(f"bench: apt-get failed: {done.stderr.strip()[-300:]}", file=sys.stderr)
    return {p: shutil.which(p) for p in ("dialog", "whiptail")}


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def fmt(value, digits=0):
    if value is None:
        return "n/a"
    if digits:
        return f"{value:.{digits}f}"
    return f"{value:,.0f}" if value == int(value) else f"{value:,.1f}"


def judged(value, aim, digits=0):
    if value is None:
        return "n/a"
    text = fmt(value, digits)
    return text if value < aim else f"**{text}** ✗"


def sizes(answers):
    return [len(a) for a in answers]


def summarise(runs, key):
    return median([r[key] for r in runs]) if runs else None


def all_sizes(runs, key):
    return [n for r in runs for n in sizes(r[key])] if runs and key in runs[0] else []


def version_of(path):
    for flag in ("--version",):
        try:
            out = subprocess.run([path, flag], capture_output=True, text=True, timeout=5)
            text = (out.stdout + out.stderr).strip().splitlines()
            if text:
                return text[0]
        except (OSError, subprocess.TimeoutExpired):
            pass
    return "?"


def git_commit():
    try:
        return subprocess.run(["git", "-C", SOURCE, "rev-parse", "--short", "HEAD"],
                              capture_output=True, text=True, timeout=5).stdout.strip() or "?"
    except OSError:
        return "?"


def cpu_model():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "?"


def show(data, limit=600):
    text = repr(data)
    return text if len(text) <= limit else text[:limit] + f"... ({len(data)} bytes)"


def spread(values, digits=2):
    values = [v for v in values if v is not None]
    if not values:
        return "n/a"
    return f"min {min(values):.{digits}f}, median {statistics.median(values):.{digits}f}, " \
           f"max {max(values):.{digits}f}"


def byte_spread(values):
    if not values:
        return "n/a"
    if min(values) == max(values):
        return f"always {values[0]}"
    return f"min {min(values)}, median {statistics.median(values):g}, max {max(values)}"


def build_report(args, k, variants, peers, instr, latency, notes):
    cols = ["kestconv", "dialog", "whiptail"]
    per = {"kestconv": k, "dialog": peers.get("dialog"), "whiptail": peers.get("whiptail")}

    def row(label, fn, aim_text):
        cells = [fn(name, per[name]) for name in cols]
        return f"| {label} | " + " | ".join(cells) + f" | {aim_text} |"

    def startup(name, runs):
        v = summarise(runs, "startup_ms")
        return judged(v, AIMS["startup_ms"], 2) if name == "kestconv" else fmt(v, 2)

    def frame(name, runs):
        v = summarise(runs, "frame_bytes")
        return judged(v, AIMS["frame_bytes"]) if name == "kestconv" else fmt(v)

    def select(key):
        def cell(name, runs):
            v = median(all_sizes(runs, key))
            return judged(v, AIMS["select_bytes"]) if name == "kestconv" else fmt(v)
        return cell

    def digit(name, runs):
        return judged(median(all_sizes(runs, "digits")), AIMS["digit_bytes"]) \
            if name == "kestconv" else "—"

    def calc(key):
        return lambda name, runs: fmt(median(all_sizes(runs, key))) if name == "kestconv" else "—"

    def rss(name, runs):
        v = summarise(runs, "rss_kib")
        if v is None:
            return "n/a"
        text = f"{v / 1024:.2f} MiB"
        return text if name != "kestconv" or v < AIMS["rss_kib"] else f"**{text}** ✗"

    def key_to_screen(which):
        def cell(name, _runs):
            figure = latency.get(name)
            return fmt(figure[which], 2) if figure else "n/a"
        return cell

    def startup_instructions(name, _runs):
        figure = instr.get((name, "updown"))
        return fmt(figure["base"]) if figure else "n/a"

    def instructions(session):
        def cell(name, _runs):
            figure = instr.get((name, session))
            if figure is None:
                return "—" if session == "mixed" and name != "kestconv" else "n/a"
            v = figure["per_key"]
            return judged(v, AIMS["instr_per_key"]) if name == "kestconv" else fmt(round(v))
        return cell

    n = args.runs
    lines = [
        f"| figure (median of {n} runs, 80 x 25, TERM={args.term}) | kestconv | dialog | whiptail"
        " | aim |",
        "|---|---:|---:|---:|---|",
        row("exec to first complete frame (ms)", startup, "< 5 ms"),
        row("first frame (bytes)", frame, "< 4 KB (4,096)"),
        row("selection move within the shown lines, Down (bytes per key)", select("moves"), "< 75"),
        row("selection move that scrolls the list, Down (bytes per key)", select("scrolls"),
            "(< 75)"),
        row("digit typed into the input box (bytes per key)", digit, "< 40"),
        row("calculator open, Alt+C (bytes)", calc("opens"), "—"),
        row("calculator close, Alt+X = its Exit (bytes)", calc("closes"), "—"),
        row("calculator close by the toggle: click on Calculator (bytes)", calc("toggle_closes"),
            "—"),
        row("peak resident memory (VmHWM)", rss, "< 3 MiB"),
        row(f"instructions per key, {args.keys} keys: Down/Up, Tab, digits (callgrind)",
            instructions("mixed"), "< 100,000"),
        row(f"instructions per key, {args.keys} keys: Down/Up only (callgrind)",
            instructions("updown"), "< 100,000"),
        row("start-up: exec, first frame and exit, no key (instructions, callgrind)",
            startup_instructions, "—"),
        row(f"key to screen, Down/Up, median of {args.keys} keys (ms)", key_to_screen("median"),
            "—"),
        row(f"key to screen, Down/Up, 99th percentile of {args.keys} keys (ms)",
            key_to_screen("p99"), "—"),
    ]
    table = "\n".join(lines)

    rep = []
    if variants:
        rep = [
            "",
            "kestconv on other terminals (REP is ESC [ n b, repeat the last character):",
            "",
            f"| figure (median of {n} runs) | as above (TERM={args.term}, no REP) | "
            + " | ".join(label for label, _ in variants) + " | aim |",
            "|---|---:|" + "---:|" * len(variants) + "---|",
        ]
        for label, fn, aim in [
            ("exec to first complete frame (ms)", lambda r: fmt(summarise(r, "startup_ms"), 2),
             "< 5 ms"),
            ("first frame (bytes)", lambda r: fmt(summarise(r, "frame_bytes")), "< 4,096"),
            ("selection move within the shown lines (bytes per key)",
             lambda r: fmt(median(all_sizes(r, "moves"))), "< 75"),
            ("selection move that scrolls the list (bytes per key)",
             lambda r: fmt(median(all_sizes(r, "scrolls"))), "(< 75)"),
            ("digit (bytes per key)", lambda r: fmt(median(all_sizes(r, "digits"))), "< 40"),
            ("calculator open, Alt+C (bytes)", lambda r: fmt(median(all_sizes(r, "opens"))), "—"),
            ("calculator close, Alt+X (bytes)", lambda r: fmt(median(all_sizes(r, "closes"))), "—"),
            ("calculator close, click on Calculator (bytes)",
             lambda r: fmt(median(all_sizes(r, "toggle_closes"))), "—"),
        ]:
            rep.append(f"| {label} | {fn(k)} | " + " | ".join(fn(runs) for _, runs in variants)
                       + f" | {aim} |")
    return table, "\n".join(rep), details(args, per, variants, instr, latency, notes)


def size_table(args, sized):
    """First frame and selection move bytes of every program at every size."""
    if not sized:
        return ""
    cols = [name for name in ("kestconv", "dialog", "whiptail") if name in sized]
    lines = [
        "",
        f"The same programs at three terminal sizes (TERM={args.term}, median of {SIZE_RUNS} "
        "runs):",
        "",
        "| figure (bytes) | " + " | ".join(cols) + " |",
        "|---|" + "---:|" * len(cols),
    ]
    for rows, columns in SIZES:
        for key, label in (("frame", "first frame"), ("move", "selection move within the shown lines"),
                           ("scroll", "selection move that scrolls the list")):
            cells = [fmt(sized[name][(rows, columns)][key]) for name in cols]
            lines.append(f"| {columns} x {rows}: {label} | " + " | ".join(cells) + " |")
    return "\n".join(lines)


def details(args, per, variants, instr, latency, notes):
    out = ["## How these were measured", ""]
    out += [
        f"- Machine: {cpu_model()}, {os.cpu_count()} CPUs, Linux {platform.release()}; "
        f"Python {platform.python_version()}; {datetime.datetime.now().isoformat(timespec='seconds')}; "
        f"kestconv at commit {git_commit()} ({args.kestconv}).",
        f"- Each program runs in a fresh pty of 80 x 25 (TIOCSWINSZ before exec), in a fresh "
        f"temporary current directory, with the environment TERM={args.term}, LANG=C.UTF-8, "
        "HOME=that directory, ESCDELAY=25 and a plain PATH; nothing else is inherited.",
        "- Exec to first frame: the child stamps CLOCK_MONOTONIC just before execve; the frame ends "
        f"at the last read before {FRAME_QUIET * 1000:.0f} ms without output (the idle wait is not "
        "counted). For kestconv a cell tracker also reports the read in which every one of the "
        "2,000 cells had been written; both agree when the frame is sent in one write.",
        "- First frame bytes: everything up to that quiet, including the switch to the alternate "
        "screen and the mouse modes.",
        f"- Bytes per key: the answer to one key up to {KEY_QUIET * 1000:.0f} ms of quiet. "
        f"Selection: {DOWN_PRESSES} Down presses per run from the first line (kestconv starts "
        "with no line selected and gets one unmeasured Down first; dialog and whiptail start on "
        "their first line). A move that writes two rows (old line, new line) is within the shown "
        "lines; the first one that writes more scrolls the list, and so do the rest. Cursor keys "
        "are sent as ESC O x to a program that asked for application cursor keys, as a terminal "
        "would. Digits: 1234567890 after Tab into the input box. Calculator: "
        f"{CALC_CYCLES} cycles of Alt+C (opens it; it takes the keyboard) and Alt+X (its Exit "
        f"button hides it), then {CALC_CYCLES} of Alt+C and a click (SGR mouse press and "
        "release) on the main window's Calculator button, which brings the main window to the "
        "front and toggles the calculator off (hidden and unloaded). A second Alt+C does not "
        "close it: the calculator has the keyboard then, and Alt+C means nothing to it.",
        "- Peak memory: VmHWM from /proc/<pid>/status read just before the last key that ends the "
        "program (kestconv: with the exit question shown). wait4's ru_maxrss is not used: it "
        "counts the pages of the forking Python process as well.",
        f"- Instructions: valgrind --tool=callgrind over a session of {args.keys} keys, each sent "
        "after the answer to the one before, minus a session with no keys (start, first frame, "
        "exit); kestconv exits with Alt+X and y, the peers with Esc. Counts are exact Ir totals.",
        "- The peers: `dialog --menu Units 12 63 5` and `whiptail --menu Units 12 63 5` with the "
        "85 lines of kestconv's units list as tags (empty item texts): a list five lines high, "
        "as kestconv's.",
        f"- Key to screen: {args.keys} keys (blocks of 21 Down and 19 Up, each sent once the "
        "answer to the one before is complete, kestconv after one Down that selects its first "
        "line), timed from the write of the key to the last read of its answer; the 30 ms of "
        "quiet that tell the answer is over are not counted. Keys that drew nothing are left out.",
        "- Start-up instructions: the callgrind count of a session that starts the program, "
        "waits for its first frame and ends it with no other key (kestconv: Alt+X, y; the peers: "
        "Esc); the same session is subtracted from the per-key figures.",
        "- Sizes: fresh ptys of 80 x 25, 132 x 43 and 300 x 100; first frame and "
        f"{SIZE_PRESSES} Down presses per run, told apart as above. kestconv keeps its 80 x 25 "
        "screen and centres it in a larger terminal; the peers centre their 12 x 63 box.",
        "",
    ]
    for name, runs in per.items():
        if not runs:
            continue
        out.append(f"### {name}")
        out.append("")
        out.append(f"- exec to first frame, quiet rule (ms): {spread([r['startup_ms'] for r in runs])}")
        if name == "kestconv":
            out.append("- exec to first frame, all cells written (ms): "
                       f"{spread([r['covered_ms'] for r in runs])}")
        out.append(f"- first frame bytes: {byte_spread([r['frame_bytes'] for r in runs])}")
        out.append(f"- Down within the shown lines (bytes): {byte_spread(all_sizes(runs, 'moves'))}"
                   f"; {len(runs[0]['moves']) + 1} lines shown")
        out.append(f"- Down that scrolls (bytes): {byte_spread(all_sizes(runs, 'scrolls'))}")
        if name == "kestconv":
            out.append(f"- first Down, from no selection (bytes): "
                       f"{byte_spread([len(r['first_select']) for r in runs])}")
            out.append(f"- digit (bytes): {byte_spread(all_sizes(runs, 'digits'))}")
            out.append(f"- calculator open (bytes): {byte_spread(all_sizes(runs, 'opens'))}")
            out.append(f"- calculator close with Alt+X (bytes): {byte_spread(all_sizes(runs, 'closes'))}")
            out.append("- calculator close by clicking the main window's Calculator button, press "
                       f"and release (bytes): {byte_spread(all_sizes(runs, 'toggle_closes'))}")
            out.append("- Alt+C pressed again while the calculator is in front (bytes): "
                       f"{byte_spread([len(r['alt_c_in_calc']) for r in runs])}")
            out.append(f"- exit question (bytes): {byte_spread([r['question_bytes'] for r in runs])}")
        out.append(f"- peak RSS (KiB): {byte_spread([r['rss_kib'] for r in runs])}; at that "
                   f"moment {median([r['anon_kib'] for r in runs]):g} KiB private (RssAnon) and "
                   f"{median([r['file_kib'] for r in runs]):g} KiB of mapped files (RssFile: the "
                   "program and its shared libraries)")
        out.append(f"- ended as asked in every run: {all(r['exit_ok'] for r in runs)}")
        figure = latency.get(name)
        if figure:
            out.append(f"- key to screen over {figure['count']} answered keys (ms): median "
                       f"{figure['median']:.3f}, 99th percentile {figure['p99']:.3f}")
        for session in ("mixed", "updown"):
            figure = instr.get((name, session))
            if figure:
                out.append(f"- callgrind, {session}: {figure['total']:,} Ir with {figure['keys']} keys, "
                           f"{figure['base']:,} Ir with none: {figure['per_key']:,.1f} per key"
                           + (f" ({figure['silent']} keys drew nothing)" if figure["silent"] else ""))
        r = runs[0]
        out.append("")
        out.append("Sample answers (Python repr):")
        out.append("")
        if len(r["moves"]) > 1:
            out.append(f"- a Down within the shown lines: `{show(r['moves'][1])}`")
        if len(r["scrolls"]) > 1:
            out.append(f"- a Down that scrolls: `{show(r['scrolls'][1])}`")
        if name == "kestconv":
            out.append(f"- the first Down: `{show(r['first_select'])}`")
            out.append(f"- a digit: `{show(r['digits'][1])}`")
            out.append(f"- calculator open: `{show(r['opens'][1], 300)}`")
        out.append("")
    for label, runs in variants:
        r = runs[0]
        out.append(f"### kestconv, {label}")
        out.append("")
        out.append(f"- first frame bytes: {byte_spread([x['frame_bytes'] for x in runs])}")
        out.append(f"- a Down within the shown lines: `{show(r['moves'][1])}`")
        out.append(f"- a Down that scrolls: `{show(r['scrolls'][1])}`")
        out.append(f"- a digit: `{show(r['digits'][1])}`")
        out.append("")
    if notes:
        out.append("### Notes from this run")
        out.append("")
        out += [f"- {n}" for n in notes]
        out.append("")
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default=os.path.join(SOURCE, "build"))
    parser.add_argument("--kestconv", help="the program (default: <build-dir>/kestconv)")
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--keys", type=int, default=1000,
                        help="keys of the callgrind and latency sessions")
    parser.add_argument("--term", default="xterm-256color")
    parser.add_argument("--no-variants", action="store_true",
                        help="skip the kestconv runs with REP on (xterm, tmux)")
    parser.add_argument("--no-peers", action="store_true")
    parser.add_argument("--no-install", action="store_true", help="do not apt-get the peers")
    parser.add_argument("--no-callgrind", action="store_true")
    parser.add_argument("--no-latency", action="store_true", help="skip the key-to-screen runs")
    parser.add_argument("--no-sizes", action="store_true", help="skip the runs at other sizes")
    parser.add_argument("--results", default=os.path.join(HERE, "RESULTS.md"),
                        help="the results file to write (or 'none')")
    args = parser.parse_args()
    args.kestconv = os.path.abspath(args.kestconv or os.path.join(args.build_dir, "kestconv"))
    if not os.access(args.kestconv, os.X_OK):
        sys.exit(f"bench: {args.kestconv} is not built (build the kestconv target first)")

    notes = []

    def say(text):
        print(f"bench: {text}", file=sys.stderr, flush=True)

    say(f"kestconv, {args.runs} runs, TERM={args.term}")
    k = [kestconv_run(args.kestconv, args.term) for _ in range(args.runs)]
    variants = []
    if not args.no_variants:
        for label, extra in TERMINAL_VARIANTS:
            say(f"kestconv, {args.runs} runs, {label}")
            variants.append((label, [kestconv_run(args.kestconv, args.term, extra)
                                     for _ in range(args.runs)]))
    peers, peer_paths = {}, {}
    if not args.no_peers:
        peer_paths = {p: path for p, path in ensure_peers(not args.no_install).items() if path}
        for p in ("dialog", "whiptail"):
            if p not in peer_paths:
                notes.append(f"{p} is not installed: its column is empty.")
                say(f"{p} missing: skipped")
                continue
            say(f"{p}, {args.runs} runs ({version_of(peer_paths[p])})")
            argv = peer_argv(peer_paths[p], unit_lines())
            peers[p] = [peer_run(argv, args.term) for _ in range(args.runs)]
            if not all(r["exit_ok"] for r in peers[p]):
                notes.append(f"{p} did not end on Esc within 3 s in some runs and was killed.")

    instr = {}
    if args.no_callgrind:
        notes.append("callgrind skipped (--no-callgrind).")
    elif valgrind_path() is None:
        notes.append("valgrind is not installed: no instruction figures.")
        say("valgrind missing: instruction figures skipped")
    else:
        with tempfile.TemporaryDirectory(prefix="kcbench-home-") as home:
            env = program_env(args.term, home)
            base = None
            for session in ("mixed", "updown"):
                say(f"callgrind: kestconv, {args.keys} keys ({session})")
                try:
                    figure = instructions_per_key([args.kestconv], env,
                                                  key_script(args.keys, session == "mixed"),
                                                  [ALT_X, b"y"], base)
                except RuntimeError as error:
                    notes.append(f"callgrind of kestconv ({session}) failed: {error}")
                    continue
                instr[("kestconv", session)], base = figure, figure["base"]
            for p, path in peer_paths.items():
                say(f"callgrind: {p}, {args.keys} keys")
                try:
                    instr[(p, "updown")] = instructions_per_key(
                        peer_argv(path, unit_lines()), env, key_script(args.keys, False), [ESC])
                except RuntimeError as error:
                    notes.append(f"callgrind of {p} failed: {error}")

    programs = [Program("kestconv", [args.kestconv], True, [ALT_X, b"y"])]
    programs += [Program(p, peer_argv(path, unit_lines()), False, [ESC])
                 for p, path in peer_paths.items()]
    latency, sized = {}, {}
    for program in programs:
        if not args.no_latency:
            say(f"latency: {program.name}, {args.keys} keys")
            latency[program.name] = latency_summary(latency_run(program, args.term, args.keys))
        if not args.no_sizes:
            say(f"sizes: {program.name}, " + ", ".join(f"{c} x {r}" for r, c in SIZES))
            sized[program.name] = sized_figures(program, args.term, SIZE_RUNS)

    if not all(r["exit_ok"] for r in k):
        notes.append("kestconv did not end cleanly on Alt+X, y in some runs.")
    silent_moves = sum(1 for r in k for m in r["moves"] if not m)
    if silent_moves:
        notes.append(f"{silent_moves} kestconv Down presses drew nothing.")

    table, rep, detail = build_report(args, k, variants, peers, instr, latency, notes)
    by_size = size_table(args, sized)
    print(table)
    if by_size:
        print(by_size)
    if rep:
        print(rep)
    if args.results == "none":
        return
    # The section that action_cost.py writes stays as it is.
    kept = ""
    try:
        with open(args.results) as f:
            old = f.read()
        start, end = "<!-- action_cost.py -->", "<!-- end of action_cost.py -->"
        if start in old and end in old:
            kept = "\n" + old[old.index(start):old.index(end) + len(end)] + "\n"
    except OSError:
        pass
    with open(args.results, "w") as f:
        f.write("# Benchmark results\n\nWritten by `bench/pty_bench.py` (run it through "
                "`bench/run.sh [build-dir]`). Figures in bold with ✗ miss their aim.\n\n")
        f.write(table + "\n" + (by_size + "\n" if by_size else "") + rep + "\n\n" + detail +
                kept)
    say(f"written to {args.results}")


if __name__ == "__main__":
    main()
