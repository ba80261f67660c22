#pragma once
// Turns frames into the bytes that bring the terminal from the last frame sent to the new one:
// only the cells that changed, with no cursor move or colour change that the terminal does not
// need. Pure: the caller writes the bytes.

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "toolkit/terminal/cell_grid.h"
#include "toolkit/terminal/changed_cells.h"
#include "toolkit/terminal/column_bits.h"
#include "toolkit/terminal/cp437_glyphs.h"
#include "toolkit/terminal/cursor_motion.h"
#include "toolkit/terminal/row_starts.h"
#include "toolkit/terminal/sgr_colours.h"

namespace tk {

// Which runs of one cell may be sent as "ESC [ n b" (REP, repeat the last character) where
// that is shorter. Some terminals repeat only ASCII characters (tmux), many none at all.
enum class Repeat : std::uint8_t { Off, Ascii, Any };

struct RenderOptions {
  bool utf8 = true;        // PC glyphs as UTF-8; otherwise an ASCII stand-in for each
  bool truecolor = false;  // the exact VGA palette as 24-bit colour
  Repeat repeat = Repeat::Any;
  // Runs of blanks may be sent as "ESC [ n X" (ECH) where that is shorter. ECH erases with the
  // current background colour in xterm-compatible terminals, tmux and the linux console; a
  // terminal that erases with its default background instead (GNU screen without bce) needs
  // this off.
  bool erase = true;
};

// Where the 80 x 25 screen sits in the terminal.
struct ScreenOffset {
  int row = 0;
  int col = 0;
  int terminal_cols = kScreenCols;  // a character written in the last column waits to wrap
};

class Renderer {
 public:
  explicit Renderer(RenderOptions options = {}) : options_(options) {}

  // Moves the screen; the next frame is drawn in full.
  void set_offset(ScreenOffset offset);
  // The terminal's contents, cursor and colours are unknown (after a resize or a resume):
  // the next frame clears the terminal and is drawn in full.
  void invalidate();
  // As invalidate, and whether the cursor shows, the scrolling region, the character set and
  // insert mode are unknown too: what another process wrote to the terminal may have changed
  // anything.
  void forget_terminal() {
    invalidate();
    cursor_shown_ = true;
    modes_unknown_ = true;
  }
  // The terminal's cursor is hidden and the colours reset, as after entering the screen.
  void assume_cursor_hidden() { cursor_shown_ = false; }

  // The bytes for frame; empty when the terminal already shows it. Only the rows in
  // frame.touched are compared with what the terminal shows, unless the terminal shows nothing
  // known yet.
  std::string render(const Frame& frame);
  // As render, appending the bytes to out (the terminal's pending output).
  void render(const Frame& frame, std::string& out);

  const RenderOptions& options() const { return options_; }

 private:
  // Where a row differs from what the terminal shows. Set as each changed row is found, and
  // left unset before: an array of them is made on every frame's path.
  struct RowChange {
    int row;
    ChangedCells cells;
    int first;  // the first and last changed columns
    int last;
  };

  void draw_changes(const Frame& frame, std::string& out);
  // Of a frame's two changed rows (first above second), whether the second costs less to start
  // drawing now: the move to its first change and the colours it needs. Built into draw_changes,
  // as the drawing of its rows is: measured, the call cost more than the frames of more rows lose.
  [[gnu::always_inline]] inline bool second_goes_first(const CellGrid& grid, const RowChange& first,
                                                       const RowChange& second) const;
  // The row's changed cells from first to end - 1, written at `at` (which has room for
  // kMaxRowBytes); returns the end. draw_row works out the row's masks first, which pays over a
  // wide span of changes; draw_narrow_row scans on from each step, which costs less over a few
  // cells. They send the same bytes.
  char* draw_row(char* at, const Cell* now, int row, ChangedCells changed, int first, int end);
  // Changes within fewer columns than this are drawn without working out the row's masks first.
  static constexpr int kNarrowSpan = 24;
  char* draw_narrow_row(char* at, const Cell* now, int row, ChangedCells changed, int first,
                        int end);
  // The move from the end of one row of a frame drawn in full to the start of the next, as it
  // was last made: from the same column, in the same state, it is the same move on every row
  // further down (only a CUP, never remembered, names the row).
  struct RowStartMove {
    int from_col = -1;  // none yet
    bool from_wrap_pending = false;
    std::uint8_t size = 0;
    char bytes[16];  // copied with one store
    static_assert(term::kMaxMoveBytes <= sizeof bytes);
  };
  // The changed rows of a frame of too many of them to weigh their order, top to bottom, written
  // from `at` on (what fills rows_ goes to out); returns the end. Each row's start is reached by
  // the move made for the row before where that is the same move.
  [[gnu::noinline]] char* draw_rows_in_order(char* at, const CellGrid& grid, CellGrid& shown,
                                             const RowChange* changes, int count, std::string& out);
  // As draw_row, for a whole row of a frame drawn in full, the rows top to bottom.
  char* draw_whole_row(char* at, const Cell* now, int row, RowStartMove& row_start);
  // The cheapest move to (row, col) of the screen, without weighing a rewrite: for the moves of
  // the rows drawn in full, out of line, so that the moves of the small frames stay inline.
  // cup, if given: set when the move is a CUP.
  [[gnu::noinline]] char* put_planned_move(char* at, int row, int col, bool* cup = nullptr);
  // The move to the first cell of such a row.
  [[gnu::always_inline]] inline char* move_to_row_start(char* at, int row, RowStartMove& row_start);
  // A row that plain_text_tail found to be text from first to tail - 1, then blanks to end - 1
  // (tail_run of them changed before the first unchanged one).
  // Built into draw_changes: the call cost about a tenth of such a row.
  [[gnu::always_inline]] inline char* draw_plain_text_row(char* at, const Cell* now, int row,
                                                          int first, int tail, int tail_run,
                                                          int end);
  // Where the next row goes in rows_: after `at`, or at the start once what is there went to out.
  char* room_for_row(char* at, std::string& out) {
    if (static_cast<std::size_t>(rows_.data() + rows_.size() - at) >= kMaxRowBytes) return at;
    out.append(rows_.data(), at);
    return rows_.data();
  }
  // The writers below put their bytes at `at`, in the buffer of the row being drawn, and return
  // the end.
  // Built into draw_row, its one caller: a row makes a few moves, and the call with its saving
  // of registers cost about as much as weighing a short move.
  [[gnu::always_inline]] inline char* move_to(char* at, const Cell* now, int row, int col);
  // Over a short gap on the row (cells first to end - 1), writing the unchanged cells again where
  // that is shorter than the move: the end of what it wrote, or null when the move is shorter or
  // the cells are in other colours than those in force.
  [[gnu::always_inline]] inline char* rewrite_gap(char* at, const Cell* now, int first, int end,
                                                  std::size_t move_cost) const;
  [[gnu::always_inline]] inline char* put_cells(char* at, Cell cell, int count);
  [[gnu::always_inline]] inline char* put_glyph(char* at, std::uint8_t ch) const;
  // From the colours in force (an attribute, or -1 when not known) to those of attr.
  [[gnu::always_inline]] inline char* change_colours(char* at, int in_force, std::uint8_t attr);
  // After count characters were written: a character in the last column leaves the cursor there,
  // waiting to wrap.
  void advance_cursor(int count) {
    cursor_.col += count;
    if (cursor_.col >= offset_.terminal_cols) {
      cursor_.col = offset_.terminal_cols - 1;
      cursor_.wrap_pending = true;
    }
  }
  // Whether erasing `erase` blanks equal to cell (ECH) is shorter than writing the run of count
  // of them; more: the row has a later change, which the erase leaves a move away.
  [[gnu::always_inline]] inline bool erasing_is_shorter(Cell cell, int count, int erase,
                                                        bool more) const;
  // The cost of sending count copies of cell as characters (with REP where allowed and shorter).
  // Built into the weighing of an erase, where it decides on a few bytes.
  [[gnu::always_inline]] inline std::size_t put_cost(Cell cell, int count) const;
  std::size_t glyph_size(std::uint8_t ch) const {
    return ch >= ' ' && ch < 0x7f ? 1 : options_.utf8 ? term::kCp437Utf8Words[ch].size : 1;
  }
  // Each glyph as this terminal is sent it, its length in the top byte.
  const term::GlyphWord* glyph_words() const {
    return options_.utf8 ? term::kCp437Utf8GlyphWords.data() : term::kCp437AsciiGlyphWords.data();
  }
  const term::GlyphRun* glyph_runs() const {
    return options_.utf8 ? term::kCp437Utf8Runs.data() : term::kCp437AsciiRuns.data();
  }
  // The bytes that show ch on this terminal.
  term::Utf8Word glyph_word(std::uint8_t ch) const;
  bool may_repeat(std::size_t glyph_size) const {
    return options_.repeat == Repeat::Any || (options_.repeat == Repeat::Ascii && glyph_size == 1);
  }
  bool colours_in_force(std::uint8_t attr) const {
    return (attr & 15) == colours_.fore && (attr >> 4) == colours_.back;
  }
  void hide_cursor(std::string& out);

  // Each changed cell adds at most a move (or a rewrite, chosen only when shorter), a colour
  // change, and a glyph of up to three bytes or a REP or ECH ("ESC [ n b", "ESC [ n X", n within
  // a row), so a row never needs more than this (and bytes are stored up to sixteen at a time,
  // fifteen past the end at worst).
  static constexpr std::size_t kMaxCellBytes =
      term::kMaxMoveBytes + term::kMaxColoursBytes + 3 + (2 + 2 + 1);
  static constexpr std::size_t kMaxRowBytes = kScreenCols * kMaxCellBytes + 16;

  RenderOptions options_;
  ScreenOffset offset_;
  std::optional<CellGrid> shown_;  // what the terminal shows; none: unknown
  term::CursorState cursor_;
  term::ColourState colours_;
  bool cursor_shown_ = false;
  // A narrowed scrolling region would scroll part of the screen at each row's wrap, the
  // line-drawing character set turn the letters into lines, insert mode push the row aside.
  bool modes_unknown_ = false;
  // Where the rows of the frame being drawn start, when their order is weighed; kept from frame to
  // frame, so that the lanes of rows not in a frame hold old rows rather than nothing.
  RowStarts starts_;
  // Rows are built here and appended to the frame's bytes a few at a time: growing a string by
  // each small sequence costs more than working out the sequence. Room for two rows at least,
  // so that a frame of a few changed rows goes to the string at once.
  std::array<char, 2 * kMaxRowBytes> rows_;
};

// The weighing and colour writing that every path of the renderer builds in.

inline std::size_t Renderer::put_cost(Cell cell, int count) const {
  const std::size_t size = glyph_size(cell.ch);
  const int rest = count - 1;
  const std::size_t plain = static_cast<std::size_t>(count) * size;
  if (!may_repeat(size) || rest <= 0) return plain;
  return std::min(plain, size + 3 + term::decimal_digits(rest));
}

inline bool Renderer::erasing_is_shorter(Cell cell, int count, int erase, bool more) const {
  // A later change in the row costs a move over the erased blanks. Written out instead, the
  // blanks beyond an unchanged one would need another run.
  const std::size_t erase_cost =
      term::move_costs::csi_count(erase) + (more ? term::move_costs::csi_count(erase) : 0);
  return erase_cost < put_cost(cell, count) ||
         (erase > count && erase_cost <= put_cost(cell, erase));
}

inline char* Renderer::change_colours(char* at, int in_force, std::uint8_t attr) {
  if (options_.truecolor) return term::put_colours(at, colours_, attr, true);
  const term::ColourChange& change = term::ansi_colour_change(in_force, attr);
  std::memcpy(at, change.bytes, sizeof change.bytes);
  colours_ = term::ColourState{attr & 15, attr >> 4};
  return at + change.size;
}

}  // namespace tk
