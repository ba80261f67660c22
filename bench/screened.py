"""A program in a fresh pseudo-terminal and the screen it shows, answer by answer, with the keys
the benchmarks send and the one environment every program gets."""

from frame_coverage import FrameCoverage
from pty_session import PtySession

DOWN, UP, TAB, SHIFT_TAB = b"\x1b[B", b"\x1b[A", b"\t", b"\x1b[Z"
ESC, ALT_C, ALT_X = b"\x1b", b"\x1bc", b"\x1bx"
# SGR mouse reports of a left click on the main window's Calculator button (screen row 8,
# column 63 counted from 0, clear of the calculator window), as press and release.
CALCULATOR_PRESS, CALCULATOR_RELEASE = b"\x1b[<0;64;9M", b"\x1b[<0;64;9m"

FRAME_QUIET = 0.050  # the first frame is over when no byte came for this long
KEY_QUIET = 0.030  # likewise for the answer to one key


def program_env(term, home, extra=None):
    """The same small environment for every program: nothing inherited from the caller's terminal
    (no TMUX, COLORTERM or LC_* that would change what a program sends)."""
    return dict({
        "PATH": "/usr/local/bin:/usr/bin:/bin",
        "HOME": home,
        "TERM": term,
        "LANG": "C.UTF-8",
        # ncurses waits this long (ms) after a lone Esc; the default second would only slow the
        # peers' exit. kestconv reads no environment for it.
        "ESCDELAY": "25",
    }, **(extra or {}))


class Screened:
    """A pty session and the screen it shows, answer by answer."""

    def __init__(self, argv, term, cwd, extra_env=None, rows=25, cols=80):
        self.session = PtySession(argv, program_env(term, cwd, extra_env), cwd, rows, cols)
        self.screen = FrameCoverage(rows, cols)

    def first_frame(self):
        """Returns (bytes, ms from exec to the last read before the quiet, ms from exec to the read
        that completed the screen or None)."""
        s, covered_ns = self.session, []

        def watch(data, ns):
            self.screen.feed(data)
            if not covered_ns and self.screen.complete():
                covered_ns.append(ns)

        frame, _, last_ns = s.read_until_quiet(FRAME_QUIET, 10.0, on_chunk=watch)
        if last_ns is None:
            raise RuntimeError("no output within 10 s")
        covered_ms = (covered_ns[0] - s.exec_ns) / 1e6 if covered_ns else None
        return frame, (last_ns - s.exec_ns) / 1e6, covered_ms

    def press(self, key, first_timeout=0.5):
        """Sends one key; returns the answer and the number of screen rows it wrote to."""
        self.screen.touched_rows = set()
        answer = self.session.key(key, KEY_QUIET, first_timeout)
        self.screen.feed(answer)
        return answer, len(self.screen.touched_rows)

    def selection_moves(self, presses):
        """Down presses from the top of a list: (answers while the selection moves within the
        shown lines, answers that scroll the list). A move within the shown lines writes two rows:
        the old line and the new one; the first one that writes more rows scrolls."""
        answers = [self.press(DOWN) for _ in range(presses)]
        in_view = 0
        while in_view < len(answers) and answers[in_view][1] <= 2:
            in_view += 1
        return [a for a, _ in answers[:in_view]], [a for a, _ in answers[in_view:]]
