"""A program run in a fresh pseudo-terminal of a fixed size, driven key by key.

The child writes CLOCK_MONOTONIC to a pipe just before execve, so that start-up is timed from the
exec itself and not from Python's fork. Every read from the pty is stamped with the same clock.
"""

import fcntl
import os
import re
import select
import signal
import struct
import termios
import time


def _set_window_size(fd, rows, cols):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))


class PtySession:
    def __init__(self, argv, env, cwd, rows=25, cols=80):
        master, slave = os.openpty()
        _set_window_size(slave, rows, cols)
        stamp_r, stamp_w = os.pipe()
        pid = os.fork()
        if pid == 0:  # child: never returns
            try:
                os.close(master)
                os.close(stamp_r)
                os.setsid()
                fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
                for fd in (0, 1, 2):
                    os.dup2(slave, fd)
                if slave > 2:
                    os.close(slave)
                os.chdir(cwd)
                os.write(stamp_w, str(time.monotonic_ns()).encode())
                os.execve(argv[0], argv, env)
            except OSError as error:
                os.write(stamp_w, b"E%d" % error.errno)
            os._exit(127)
        os.close(slave)
        os.close(stamp_w)
        stamp = b""
        while True:
            part = os.read(stamp_r, 64)
            if not part:
                break
            stamp += part
        os.close(stamp_r)
        if not stamp or stamp.startswith(b"E"):
            os.waitpid(pid, 0)
            os.close(master)
            raise OSError(f"cannot exec {argv[0]}: {stamp.decode() or 'no stamp'}")
        self.exec_ns = int(stamp)
        self.pid = pid
        self.fd = master
        self.status = None
        self.rusage = None
        # Cursor keys as a terminal would send them: "ESC O x" once the program has asked for
        # application cursor keys (DECCKM, "ESC [ ? 1 h"), as curses programs do.
        self.application_cursor = False
        self._mode_tail = b""

    def send(self, data):
        if self.application_cursor and re.fullmatch(rb"\x1b\[[ABCD]", data):
            data = b"\x1bO" + data[2:]
        os.write(self.fd, data)

    def _follow_modes(self, data):
        text = self._mode_tail + data
        for params, final in re.findall(rb"\x1b\[\?([0-9;]+)([hl])", text):
            if b"1" in params.split(b";"):
                self.application_cursor = final == b"h"
        self._mode_tail = text[-16:]

    def _read_once(self, timeout):
        ready, _, _ = select.select([self.fd], [], [], max(timeout, 0))
        if not ready:
            return None
        try:
            data = os.read(self.fd, 65536)
        except OSError:  # EIO: the slave side is closed, the program has gone
            return b""
        self._follow_modes(data)
        return data

    def read_until_quiet(self, quiet, first_timeout, limit=30.0, on_chunk=None):
        """Reads until no byte came for `quiet` seconds after the first one.

        Returns (bytes, ns of the first read, ns of the last read); the stamps are None when
        nothing came within first_timeout. on_chunk(data, ns) sees every read as it arrives.
        """
        chunks = []
        first_ns = last_ns = None
        start = time.monotonic()
        timeout = first_timeout
        while time.monotonic() - start < limit:
            data = self._read_once(timeout)
            if data is None:
                break
            if data == b"":
                break
            now = time.monotonic_ns()
            if first_ns is None:
                first_ns = now
            last_ns = now
            chunks.append(data)
            if on_chunk is not None:
                on_chunk(data, now)
            timeout = quiet
        return b"".join(chunks), first_ns, last_ns

    def key(self, data, quiet=0.03, first_timeout=0.5):
        """Sends one key and returns the bytes the program answered with."""
        self.send(data)
        out, _, _ = self.read_until_quiet(quiet, first_timeout)
        return out

    def memory_kib(self):
        """VmHWM (peak resident), RssAnon and RssFile of the running program, in KiB; a field
        that cannot be read is left out."""
        fields = {}
        try:
            with open(f"/proc/{self.pid}/status") as status:
                for line in status:
                    name, _, value = line.partition(":")
                    if name in ("VmHWM", "RssAnon", "RssFile"):
                        fields[name] = int(value.split()[0])
        except OSError:
            pass
        return fields

    def wait(self, timeout):
        """Waits for the program to end, draining its output; True when it ended in time."""
        deadline = time.monotonic() + timeout
        while self.status is None:
            pid, status, rusage = os.wait4(self.pid, os.WNOHANG)
            if pid == self.pid:
                self.status, self.rusage = status, rusage
                break
            if time.monotonic() > deadline:
                return False
            self._read_once(0.01)
        return True

    def close(self, grace=2.0):
        """Ends the program (SIGTERM, then SIGKILL) if it is still running, and frees the pty."""
        if self.status is None and not self.wait(0):
            for sig in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.kill(self.pid, sig)
                except ProcessLookupError:
                    break
                if self.wait(grace):
                    break
        try:
            os.close(self.fd)
        except OSError:
            pass
        return self.status
