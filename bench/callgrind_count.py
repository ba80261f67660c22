"""Instructions executed by a scripted pty session, counted by valgrind's callgrind.

Each key is sent only after the program has answered the previous one, so that every key is read,
handled and drawn on its own, as when a person types; a burst of keys could be handled in one
frame and would count fewer instructions than typing does.
"""

import os
import re
import shutil
import tempfile

from pty_session import PtySession


def valgrind_path():
    return shutil.which("valgrind")


def total_instructions(out_file):
    """The total instructions (Ir) of a callgrind output file."""
    with open(out_file) as f:
        for line in f:
            m = re.match(r"(?:summary|totals):\s*(\d+)", line)
            if m:
                return int(m.group(1))
    raise RuntimeError(f"no instruction total in {out_file}")


def count_session(argv, env, keys, exit_keys, key_quiet=0.015, exit_timeout=30.0):
    """Runs argv under callgrind in a fresh directory; returns the total instructions (Ir).

    keys: the scripted keys (bytes each); exit_keys: the keys that end the program.
    """
    with tempfile.TemporaryDirectory(prefix="kcbench-cg-") as work:
        out_file = os.path.join(work, "callgrind.out")
        log_file = os.path.join(work, "valgrind.log")
        program = [valgrind_path(), "--tool=callgrind", f"--callgrind-out-file={out_file}",
                   f"--log-file={log_file}"] + argv
        run_dir = os.path.join(work, "cwd")
        os.mkdir(run_dir)
        session = PtySession(program, env, run_dir)
        try:
            session.read_until_quiet(quiet=0.5, first_timeout=60.0, limit=120.0)
            silent = 0
            for key in keys:
                if not session.key(key, quiet=key_quiet, first_timeout=2.0):
                    silent += 1
            for key in exit_keys:
                session.key(key, quiet=0.2, first_timeout=1.0)
            ended = session.wait(exit_timeout)
        finally:
            session.close()
        if not ended:
            raise RuntimeError(f"{argv[0]} did not end after its exit keys under callgrind")
        return total_instructions(out_file), silent
