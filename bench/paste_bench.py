#!/usr/bin/env python3
"""How long kestconv takes to work off a long paste: digits written into its pseudo-terminal as
fast as it reads them, into the calculator and into the main window's input box.

The paste is over when the program has answered the keys sent straight after it (for the
calculator Backspace and 7, a readout of "7"; for the input box Home, which moves the caret to
the start): input is handled in order, so that answer comes only once every digit has been
handled. The answer must differ from the screen before the paste: a batch that ends where it
began draws nothing. The time runs from the first byte of the paste to the last byte of that
answer. Each paste is sent both as plain keys and as a bracketed paste. Standard library only;
nothing here passes or fails, the aim is printed beside the figures.
"""

import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree by the imports below

import argparse
import os
import select
import statistics
import tempfile
import time

from screened import ALT_C, TAB, program_env
from pty_session import PtySession

HOME_KEY = b"\x1b[H"
AIM_S = 1.0


def digits(size):
    """size bytes of digits; a pattern longer than any view, so that no two views look alike."""
    block = b"".join(str(n).encode() for n in range(10_000))
    return (block * (size // len(block) + 1))[:size]


def paste(session, data, chunk=4096, limit=120.0):
    """Writes data while reading whatever the program sends (so that it never blocks on its
    output); returns the bytes it sent meanwhile."""
    out, sent = [], 0
    deadline = time.monotonic() + limit
    # A blocking write could wait for the program while the program waits for this reader.
    os.set_blocking(session.fd, False)
    try:
        while sent < len(data):
            if time.monotonic() > deadline:
                raise RuntimeError(f"only {sent} of {len(data)} bytes taken within {limit:.0f} s")
            readable, writable, _ = select.select([session.fd], [session.fd], [], 1.0)
            if readable:
                try:
                    out.append(os.read(session.fd, 65536))
                except BlockingIOError:
                    pass
            if writable:
                try:
                    sent += os.write(session.fd, data[sent:sent + chunk])
                except BlockingIOError:
                    pass
    finally:
        os.set_blocking(session.fd, True)
    return b"".join(out)


def one_run(binary, size, where, term, bracketed):
    with tempfile.TemporaryDirectory(prefix="kcpaste-") as cwd:
        s = PtySession([binary], program_env(term, cwd), cwd)
        try:
            s.read_until_quiet(0.2, 10.0)
            if where == "calculator":
                s.key(ALT_C, quiet=0.1)
                done_key = b"\x7f7"
            else:
                s.key(TAB, quiet=0.1)
                done_key = HOME_KEY
            data = digits(size)
            if bracketed:  # as a terminal sends a paste once the program has asked for it
                data = b"\x1b[200~" + data + b"\x1b[201~"
            start = time.monotonic_ns()
            during = paste(s, data)
            pasted_ns = time.monotonic_ns()
            s.send(done_key)
            # The quiet rule below stops the clock at the last byte of the answer.
            answer, _, last_ns = s.read_until_quiet(0.3, 60.0, limit=120.0)
            if last_ns is None:
                raise RuntimeError(f"no answer to the key after the paste ({where})")
            return {
                "total_s": (last_ns - start) / 1e9,
                "write_s": (pasted_ns - start) / 1e9,
                "bytes_during": len(during),
                "bells": (during + answer).count(b"\a"),
                "answer_bytes": len(answer),
            }
        finally:
            s.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kestconv", default="build/kestconv")
    parser.add_argument("--bytes", type=int, default=1 << 20, help="paste size (default 1 MiB)")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--term", default="xterm-256color")
    args = parser.parse_args()
    binary = os.path.abspath(args.kestconv)
    if not os.access(binary, os.X_OK):
        sys.exit(f"paste bench: {binary} is not built")
    print(f"| paste of {args.bytes:,} digits (median of {args.runs} runs) | sent | worked off (s) "
          f"| of which writing (s) | bytes sent meanwhile | bells | aim |")
    print("|---|---|---:|---:|---:|---:|---|")
    for where, bracketed in (("calculator", False), ("calculator", True), ("input box", False),
                             ("input box", True)):
        runs = [one_run(binary, args.bytes, where, args.term, bracketed) for _ in range(args.runs)]
        total = statistics.median(r["total_s"] for r in runs)
        mark = "" if total < AIM_S else " ✗"
        how = "bracketed paste" if bracketed else "as keys"
        print(f"| into the {where} | {how} | {total:.3f}{mark} "
              f"| {statistics.median(r['write_s'] for r in runs):.3f} "
              f"| {statistics.median(r['bytes_during'] for r in runs):,.0f} "
              f"| {statistics.median(r['bells'] for r in runs):,.0f} | < {AIM_S:.0f} s |")
        sys.stdout.flush()


if __name__ == "__main__":
    main()
