#!/usr/bin/env python3
"""Runs the program in a pseudo-terminal and reports the bytes it writes at start-up and for
each key sent. A measurement, not a test: it asserts nothing.

usage: bytes_per_key.py PROGRAM [--size 80x25] [--env NAME=VALUE ...] [--key NAME ...]
Keys: down, up, tab, enter, esc, or any literal text ("5"); the program is ended with
SIGTERM afterwards.
"""
import argparse
import fcntl
import os
import pty
import select
import signal
import struct
import termios
import time

KEYS = {"down": b"\x1b[B", "up": b"\x1b[A", "tab": b"\t", "enter": b"\r", "esc": b"\x1b",
        "home": b"\x1b[H", "end": b"\x1b[F", "bs": b"\x7f"}


def read_until_quiet(fd, quiet_s=0.3, limit_s=5.0):
    data = b""
    end = time.monotonic() + limit_s
    while time.monotonic() < end:
        ready, _, _ = select.select([fd], [], [], quiet_s)
        if not ready:
            break
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        data += chunk
    return data


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--size", default="80x25")
    ap.add_argument("--env", action="append", default=[])
    ap.add_argument("--key", action="append", default=[])
    args = ap.parse_args()
    cols, rows = (int(v) for v in args.size.split("x"))
    env = dict(os.environ)
    for item in args.env:
        name, _, value = item.partition("=")
        env[name] = value
    pid, fd = pty.fork()
    if pid == 0:
        os.execvpe(args.program, [args.program], env)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
    os.kill(pid, signal.SIGWINCH)
    first = read_until_quiet(fd, quiet_s=0.5)
    print(f"start-up: {len(first)} bytes")
    for key in args.key:
        os.write(fd, KEYS.get(key, key.encode()))
        out = read_until_quiet(fd)
        print(f"{key!r}: {len(out)} bytes  {out[:120]!r}")
    os.kill(pid, signal.SIGTERM)
    read_until_quiet(fd, quiet_s=0.2)
    os.waitpid(pid, 0)


if __name__ == "__main__":
    main()
