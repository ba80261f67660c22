"""Follows a full-screen program's output far enough to tell when a frame is complete (every cell
of the screen has been written), which rows an answer wrote to, and what the screen reads.

It knows what a cell-grid renderer sends (cursor moves, CR/LF/BS, REP, erase, SGR and mode
switches, UTF-8 text of single-width glyphs), which is enough to see the last cell of the first
frame arrive without waiting for the output to go quiet. Scrolling regions and line insertion are
not followed: the text of a curses program's screen may then read wrong, its coverage does not.
Feed it the bytes in the order read.
"""


class FrameCoverage:
    def __init__(self, rows=25, cols=80):
        self.rows, self.cols = rows, cols
        self.written = [[False] * cols for _ in range(rows)]
        self.text = [[" "] * cols for _ in range(rows)]  # the glyphs, for a readable dump
        self.last_glyph = " "
        self.missing = rows * cols
        self.row = self.col = 0
        self.wrap_pending = False
        self.pending = b""  # an escape sequence split across reads
        self.touched_rows = set()  # rows written to since the caller last emptied it

    def complete(self):
        return self.missing == 0

    def _mark(self, row, col):
        self.touched_rows.add(row)
        if 0 <= row < self.rows and 0 <= col < self.cols and not self.written[row][col]:
            self.written[row][col] = True
            self.missing -= 1

    def rows_text(self):
        return ["".join(row) for row in self.text]

    def _put_glyph(self, glyph):
        self.last_glyph = glyph
        if self.wrap_pending:
            self.row, self.col, self.wrap_pending = min(self.row + 1, self.rows - 1), 0, False
        self._mark(self.row, self.col)
        self.text[self.row][self.col] = glyph
        if self.col == self.cols - 1:
            self.wrap_pending = True
        else:
            self.col += 1

    def _move(self, row, col):
        self.row = max(0, min(self.rows - 1, row))
        self.col = max(0, min(self.cols - 1, col))
        self.wrap_pending = False

    def _csi(self, params, final):
        private = params.startswith(b"?") or params.startswith(b">")
        numbers = [int(p) if p.isdigit() else 0 for p in params.lstrip(b"?>").split(b";")]
        n = numbers[0] or 1
        if private or final in b"mhlt":
            return
        if final in b"Hf":
            row = numbers[0] or 1
            col = (numbers[1] if len(numbers) > 1 else 0) or 1
            self._move(row - 1, col - 1)
        elif final == ord("A"):
            self._move(self.row - n, self.col)
        elif final == ord("B"):
            self._move(self.row + n, self.col)
        elif final == ord("C"):
            self._move(self.row, self.col + n)
        elif final == ord("D"):
            self._move(self.row, self.col - n)
        elif final == ord("G"):
            self._move(self.row, n - 1)
        elif final == ord("d"):
            self._move(n - 1, self.col)
        elif final == ord("b"):
            for _ in range(n):
                self._put_glyph(self.last_glyph)
        elif final == ord("X"):
            for c in range(self.col, min(self.cols, self.col + n)):
                self._mark(self.row, c)
        elif final == ord("J") and numbers[0] == 2:
            self.text = [[" "] * self.cols for _ in range(self.rows)]
        elif final == ord("K") and numbers[0] == 0:
            for c in range(self.col, self.cols):
                self._mark(self.row, c)

    def feed(self, data):
        data = self.pending + data
        self.pending = b""
        i, end = 0, len(data)
        while i < end:
            b = data[i]
            if b == 0x1B:
                if i + 1 >= end:
                    self.pending = data[i:]
                    return
                if data[i + 1] == ord("["):
                    j = i + 2
                    while j < end and not 0x40 <= data[j] <= 0x7E:
                        j += 1
                    if j >= end:
                        self.pending = data[i:]
                        return
                    self._csi(data[i + 2 : j], data[j])
                    i = j + 1
                elif data[i + 1] in b"()*+#%":
                    if i + 2 >= end:
                        self.pending = data[i:]
                        return
                    i += 3  # a character set or line size choice: "ESC ( B" and the like
                else:
                    i += 2  # a two-byte escape (ESC 7, ESC =, ...)
            elif b == 0x0D:
                self.col, self.wrap_pending = 0, False
                i += 1
            elif b == 0x0A:
                self.row = min(self.row + 1, self.rows - 1)
                self.wrap_pending = False
                i += 1
            elif b == 0x08:
                self._move(self.row, self.col - 1)
                i += 1
            elif b < 0x20 or b == 0x7F or 0x80 <= b < 0xC0:
                i += 1  # other controls; a stray UTF-8 continuation byte
            else:
                size = 1 if b < 0x80 else 2 if b < 0xE0 else 3 if b < 0xF0 else 4
                if i + size > end:
                    self.pending = data[i:]
                    return
                self._put_glyph(data[i : i + size].decode("utf-8", "replace"))
                i += size
