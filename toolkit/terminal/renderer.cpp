#include "toolkit/terminal/renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

#include "toolkit/terminal/cell_words.h"
#include "toolkit/terminal/cp437_glyphs.h"
#include "toolkit/terminal/decimal_text.h"
#include "toolkit/terminal/plain_text_row.h"
#include "toolkit/terminal/row_masks.h"
#include "toolkit/terminal/row_output.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tk {
namespace {

using row_output::is_blank;
using row_output::kBlank;
using row_output::put_equal_cells;
using row_output::put_run;
using row_output::put_text;

static_assert(sizeof(Cell) == 2, "rows are compared as blocks of bytes");

// Rewriting unchanged cells is cheaper than a cursor move only for a short gap.
constexpr int kMaxRewriteGap = 6;

// Changed rows beyond this many are drawn top to bottom.
constexpr int kMaxReorderedRows = 8;

static_assert(kScreenCols < 100, "a count within a row has at most two digits");

// Printable ASCII: the same byte in UTF-8 and in the ASCII stand-ins.
bool is_plain_text(std::uint8_t ch) {
  return ch >= ' ' && ch < 0x7f;
}

// Writes the text from col on that goes as it stands (see draw_row) and returns where it stops.
// Pre: the cells col to stretch_end - 1 all changed, and none from end on; `at` has room for
// eight bytes more than the text.
int put_plain_text(char*& at, const Cell* now, int col, int stretch_end, int end, int in_force,
                   bool erase) {
  namespace words = cell_words;
  if (in_force < 0) return col;  // no cell is in colours not known
#ifdef __SSE2__
  // Eight cells at a time, each lane weighed as the loop below weighs a cell, while the eight and
  // the cell after them lie in the row: a stretch of text is mostly done in two or three steps.
  const __m128i attrs = _mm_set1_epi16(static_cast<short>(0xFF00));
  const __m128i in_force_lanes = _mm_set1_epi16(static_cast<short>(in_force << 8));
  const __m128i characters = _mm_set1_epi16(0x00FF);
  while (col < stretch_end && col + 9 <= kScreenCols) {
    const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(now + col));
    const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(now + col + 1));
    const __m128i chars = _mm_and_si128(eight, characters);
    const __m128i plain = _mm_and_si128(_mm_cmpgt_epi16(chars, _mm_set1_epi16(0x1F)),
                                        _mm_cmplt_epi16(chars, _mm_set1_epi16(0x7F)));
    const __m128i kept = _mm_andnot_si128(
        _mm_cmpeq_epi16(_mm_and_si128(eight, attrs), in_force_lanes), _mm_set1_epi16(-1));
    const auto lanes = [](__m128i mask) {
      return static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(mask, _mm_setzero_si128())));
    };
    const unsigned stops_here =
        lanes(_mm_or_si128(kept, _mm_andnot_si128(plain, _mm_set1_epi16(-1))));
    const unsigned equal_next = lanes(_mm_cmpeq_epi16(eight, after));
    const unsigned blank_next =
        lanes(_mm_cmpeq_epi16(eight, _mm_set1_epi16(static_cast<short>(in_force << 8 | ' '))));
    const int left = stretch_end - col;  // lanes from left on lie beyond the stretch
    const unsigned in_stretch = left >= 8 ? 0xFFu : (1u << left) - 1;
    // A cell equal to the next ends the text when the next is in the stretch too, or, as the
    // stretch's last cell, when it is a blank that an erase could run on from.
    const unsigned next_in_stretch = in_stretch >> 1 | (left > 8 ? 0x80u : 0u);
    unsigned runs_on = equal_next & next_in_stretch;
    if (erase && left <= 8 && col + left < end)
      runs_on |= equal_next & blank_next & (1u << (left - 1));
    const unsigned stops = stops_here | runs_on | ~in_stretch | 0x100u;
    const int taken = std::countr_zero(stops);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(at), _mm_packus_epi16(chars, _mm_setzero_si128()));
    at += taken;
    col += taken;
    if (taken < 8) return col;
  }
#endif
  // Four cells at a time while the cell after the four is in the stretch too: then a cell equal
  // to the next one always ends the text (it starts a run of two).
  const std::uint64_t in_force_attrs =
      (static_cast<std::uint64_t>(in_force) << 8) * words::kLaneOnes;
  while (col + words::kCells < stretch_end) {
    const std::uint64_t four = words::load(now + col);
    // The top bit of each lane whose cell ends the text: in other colours, not printable ASCII,
    // or equal to the next cell.
    const std::uint64_t stops =
        words::nonzero_lanes((four & ~words::kCharacters) ^ in_force_attrs) |
        (~words::characters_within(four, ' ', 0x7f) & words::kLaneTops) |
        words::zero_lanes(four ^ words::load(now + col + 1));
    // All four characters go in; those from the first stop on are written over by what follows.
    const std::uint32_t text = words::characters(four);
    std::memcpy(at, &text, sizeof text);
    if (stops != 0) {
      const int taken = std::countr_zero(stops) / 16;
      at += taken;
      return col + taken;
    }
    at += words::kCells;
    col += words::kCells;
  }
  for (; col < stretch_end; ++col) {
    const Cell here = now[col];
    if (here.attr != in_force || !is_plain_text(here.ch)) break;
    if (col + 1 < end && now[col + 1] == here &&
        (col + 1 < stretch_end || (here.ch == ' ' && erase)))
      break;
    *at++ = static_cast<char>(here.ch);
  }
  return col;
}

// How many cells from col on, up to end, equal the one at col: eight at a time where eight fit
// (a row of the desktop is one run), then four, then one.
int run_length(const Cell* now, int col, int end) {
  namespace words = cell_words;
  std::uint16_t lane;
  std::memcpy(&lane, now + col, sizeof lane);
  int at = col + 1;
#ifdef __SSE2__
  const __m128i same8 = _mm_set1_epi16(static_cast<short>(lane));
  for (; at + 8 <= end; at += 8) {
    const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(now + at));
    const unsigned equal = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(eight, same8)));
    if (equal != 0xFFFF) return at + std::countr_zero(~equal) / 2 - col;
  }
#endif
  const std::uint64_t same = lane * words::kLaneOnes;
  for (; at + words::kCells <= end; at += words::kCells) {
    const std::uint64_t differ = words::nonzero_lanes(words::load(now + at) ^ same);
    if (differ != 0) return at + std::countr_zero(differ) / 16 - col;
  }
  while (at < end && now[at] == now[col]) ++at;
  return at - col;
}

// The caret may stay on while a change is drawn when the change lies on its row between where it
// is and where it goes, give or take the cell before (typing, or deleting the character before
// the caret): the cursor then only passes over the cells being written, as an echo would.
bool caret_may_stay(const Frame& frame, const term::CursorState& cursor, ScreenOffset offset,
                    int row, int first, int last) {
  if (!frame.cursor_visible || !CellGrid::inside(frame.cursor_row, frame.cursor_col)) return false;
  if (!cursor.known || cursor.wrap_pending) return false;
  if (row != frame.cursor_row || cursor.row != offset.row + row) return false;
  const int was = cursor.col - offset.col;
  const int now = frame.cursor_col;
  return first >= std::min(was, now) - 1 && last <= std::max(was, now);
}

}  // namespace

void Renderer::set_offset(ScreenOffset offset) {
  offset_ = offset;
  invalidate();
}

void Renderer::invalidate() {
  shown_.reset();
  cursor_ = {};
  colours_ = {};
}

std::string Renderer::render(const Frame& frame) {
  std::string out;
  render(frame, out);
  return out;
}

void Renderer::render(const Frame& frame, std::string& out) {
  if (!shown_) {
    // Room for a whole frame at once, so that the string does not grow step by step.
    out.reserve(out.size() + 4096);
    hide_cursor(out);
    if (modes_unknown_) {
      // The whole terminal scrolls again (the cursor goes home); ASCII in G0, and G0 in use;
      // characters replace what they are written over rather than push it aside.
      out += "\x1b[r\x1b(B\x0f\x1b[4l";
      modes_unknown_ = false;
    }
    // Reset first so that the clear uses the terminal's default colours outside the screen.
    out += "\x1b[0m\x1b[2J";
    colours_ = {};
    char* at = rows_.data();
    RowStartMove row_start;
    for (int row = 0; row < kScreenRows; ++row) {
      at = room_for_row(at, out);
      at = draw_whole_row(at, frame.grid.row_cells(row), row, row_start);
    }
    out.append(rows_.data(), at);
    shown_ = frame.grid;
  } else {
    draw_changes(frame, out);
  }

  const bool caret = frame.cursor_visible && CellGrid::inside(frame.cursor_row, frame.cursor_col);
  if (caret) {
    term::append_move(out, cursor_, offset_.row + frame.cursor_row, offset_.col + frame.cursor_col);
    if (!cursor_shown_) {
      out += "\x1b[?25h";
      cursor_shown_ = true;
    }
  } else {
    hide_cursor(out);
  }
}

bool Renderer::second_goes_first(const CellGrid& grid, const RowChange& first,
                                 const RowChange& second) const {
  const auto cost = [&](const RowChange& c) {
    return term::colours_cost(colours_, grid.at(c.row, c.first).attr, options_.truecolor) +
           term::move_cost(cursor_, offset_.row + c.row, offset_.col + c.first);
  };
  return cost(second) < cost(first);
}

void Renderer::draw_changes(const Frame& frame, std::string& out) {
  const CellGrid& grid = frame.grid;
  CellGrid& shown = *shown_;
  std::array<RowChange, kScreenRows> changes;
  int count = 0;
  frame.touched.for_each([&](int row) {
    if (row >= kScreenRows) return;
    const Cell* now = grid.row_cells(row);
    const Cell* was = shown.row_cells(row);
    RowChange& c = changes[static_cast<std::size_t>(count)];
    c.cells = ChangedCells::between(now, was);
    if (c.cells.empty()) return;
    ++count;
    c.row = row;
    c.first = c.cells.first();
    c.last = c.cells.last();
  });
  if (count == 0) return;
  if (!cursor_shown_ || count > 1 ||
      !caret_may_stay(frame, cursor_, offset_, changes[0].row, changes[0].first, changes[0].last))
    hide_cursor(out);
  if (count > kMaxReorderedRows) {
    char* const end = draw_rows_in_order(rows_.data(), grid, shown, changes.data(), count, out);
    out.append(rows_.data(), static_cast<std::size_t>(end - rows_.data()));
    return;
  }

  // A few rows go in the order that costs least at each step, counting the move to a row's
  // first change and the colours it needs: when the selection moves, the line drawn in the
  // colours already in force goes first, and one colour change is saved. Ties keep the screen's
  // order. Many rows (a window opening) went in the screen's order above: measured, that is as
  // short, and the search would grow with the square of the rows.
  static_assert(kMaxReorderedRows <= RowStarts::kLanes, "a lane for each row weighed");
  // Two rows (the selection moving within the shown lines) are weighed one against the other,
  // for less than setting up the lanes.
  int first_pick = 0;
  if (count == 2) {
    first_pick = second_goes_first(grid, changes[0], changes[1]) ? 1 : 0;
  } else {
    for (int k = 0; k < count; ++k) {
      const RowChange& c = changes[static_cast<std::size_t>(k)];
      starts_.set(k, term::move_target(offset_.row + c.row, offset_.col + c.first),
                  grid.at(c.row, c.first).attr, options_.truecolor);
    }
  }
  char* at = rows_.data();
  // The rows not drawn yet, one bit each in the screen's order: the rest keep their order as
  // each pick leaves them, without moving a row's record.
  static_assert(kScreenRows < 32, "a bit for each row");
  std::uint32_t rest = (std::uint32_t{1} << count) - 1;
  for (int done = 0; done < count; ++done) {
    const int pick = (rest & (rest - 1)) == 0 ? std::countr_zero(rest)
                     : count == 2             ? first_pick
                                              : starts_.cheapest(cursor_, colours_, rest);
    rest ^= std::uint32_t{1} << pick;
    const RowChange& c = changes[static_cast<std::size_t>(pick)];
    at = room_for_row(at, out);
    const Cell* const now = grid.row_cells(c.row);
    // Only the rows of small frames are tested for plain text: a frame of many rows is a window
    // opening or closing, whose rows hold its frame and shadow, and the test would cost more
    // there than it saves (those go their own way above).
    int tail_run = 0;
    if (const int tail = plain_text_tail(now, c.cells, c.first, c.last + 1, tail_run);
        tail >= 0 &&
        (tail + tail_run == c.last + 1 ||
         (options_.erase && erasing_is_shorter(now[tail], tail_run, c.last + 1 - tail, false)))) {
      at = draw_plain_text_row(at, now, c.row, c.first, tail, tail_run, c.last + 1);
    } else {
      at = c.last - c.first < kNarrowSpan
               ? draw_narrow_row(at, now, c.row, c.cells, c.first, c.last + 1)
               : draw_row(at, now, c.row, c.cells, c.first, c.last + 1);
    }
    std::memcpy(shown.row_cells(c.row), grid.row_cells(c.row), sizeof(Cell) * kScreenCols);
  }
  // By pointer and length: the pair of pointers goes the general way of a replace.
  out.append(rows_.data(), static_cast<std::size_t>(at - rows_.data()));
}

// What draw_narrow_row sends for such a row, without its weighing: the gaps it would write again
// and the text it would write as it stands are all one stretch of characters here. The blanks at
// the end are weighed as it weighs them from their first changed stretch (tail_run cells): an
// erase may run on over the unchanged ones among them, which the caller made sure it does when
// there are any.
char* Renderer::draw_plain_text_row(char* at, const Cell* now, int row, int first, int tail,
                                    int tail_run, int end) {
  at = move_to(at, now, row, first);
  const std::uint8_t attr = now[first].attr;
  if (!colours_in_force(attr)) {
    const int in_force =
        colours_.fore >= 0 && colours_.back >= 0 ? colours_.back << 4 | colours_.fore : -1;
    at = change_colours(at, in_force, attr);
  }
  int col = first;
#ifdef __SSE2__
  // Eight characters a store while eight cells lie in the row; the store may run past the text,
  // which the bytes after it write over.
  const __m128i characters = _mm_set1_epi16(0x00FF);
  for (; col < tail && col + 8 <= kScreenCols; col += 8) {
    const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(now + col));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(at),
                     _mm_packus_epi16(_mm_and_si128(eight, characters), _mm_setzero_si128()));
    at += std::min(8, tail - col);
  }
#endif
  for (; col < tail; ++col) *at++ = static_cast<char>(now[col].ch);
  advance_cursor(tail - first);
  if (tail < end) {
    const Cell blank = now[tail];
    const int count = end - tail;
    if (options_.erase && erasing_is_shorter(blank, tail_run, count, false)) {
      at = term::move_parts::put_csi_count(at, count, 'X');
    } else {
      at = put_cells(at, blank, count);
    }
  }
  return at;
}

char* Renderer::move_to(char* at, const Cell* now, int row, int col) {
  const int term_row = offset_.row + row;
  const int term_col = offset_.col + col;
  const bool settled = cursor_.known && !cursor_.wrap_pending;
  if (settled && cursor_.row == term_row) {
    if (cursor_.col == term_col) return at;
    // A few cells on along the row, the gap between two stretches of a row: CUF ("ESC [ C", or
    // with a count of one digit) is the cheapest move there, since CR and CUP name the column,
    // which takes as many digits, and more besides. Only writing the gap's cells again may beat it.
    const int gap = term_col - cursor_.col;
    if (gap > 0 && gap <= kMaxRewriteGap && cursor_.col >= offset_.col) {
      const std::size_t forward = gap == 1 ? 3 : 4;
      if (char* const rewritten = rewrite_gap(at, now, col - gap, col, forward)) {
        cursor_.col = term_col;
        return rewritten;
      }
      cursor_.col = term_col;
      return term::move_parts::put_csi_count(at, gap, 'C');
    }
  }
  return term::put_move(at, cursor_, term::plan_move(cursor_, term_row, term_col));
}

char* Renderer::rewrite_gap(char* at, const Cell* now, int first, int end,
                            std::size_t move_cost) const {
  std::size_t rewrite = 0;
  for (int c = first; c < end; ++c) {
    if (!colours_in_force(now[c].attr)) return nullptr;
    rewrite += glyph_size(now[c].ch);
  }
  if (rewrite >= move_cost) return nullptr;
  for (int c = first; c < end; ++c) at = put_glyph(at, now[c].ch);
  return at;
}

term::Utf8Word Renderer::glyph_word(std::uint8_t ch) const {
  // Printable ASCII is the same in UTF-8 and in the ASCII stand-ins.
  if (is_plain_text(ch)) return {ch, 1};
  if (!options_.utf8) return {static_cast<std::uint8_t>(term::cp437_to_ascii(ch)), 1};
  return term::kCp437Utf8Words[ch];
}

char* Renderer::put_glyph(char* at, std::uint8_t ch) const {
  const term::Utf8Word glyph = glyph_word(ch);
  std::memcpy(at, &glyph.bytes, sizeof glyph.bytes);  // one store; the row has room past its end
  return at + glyph.size;
}

char* Renderer::put_cells(char* at, Cell cell, int count) {
  const term::Utf8Word glyph = glyph_word(cell.ch);
  const int rest = count - 1;
  if (rest > 0 && may_repeat(glyph.size) &&
      3 + term::decimal_digits(rest) < static_cast<std::size_t>(rest) * glyph.size) {
    std::memcpy(at, &glyph.bytes, sizeof glyph.bytes);
    at += glyph.size;
    // REP names its count even when it is 1.
    *at++ = '\x1b';
    *at++ = '[';
    at = term::put_decimal(at, rest);
    *at++ = 'b';
  } else {
    at = put_run(at, glyph.bytes, glyph.size, count);
  }
  advance_cursor(count);
  return at;
}

// As draw_row, for changes within a few blocks of cells: each step scans on from where it is,
// which costs less than working out the masks of the whole span first.
char* Renderer::draw_narrow_row(char* at, const Cell* now, int row, ChangedCells changed, int first,
                                int end) {
  // The colours in force as a cell's attribute; changed only where a colour change is written.
  int in_force = colours_.fore >= 0 && colours_.back >= 0 ? colours_.back << 4 | colours_.fore
                                                          : -1;  // matches no cell
  for (int col = first; col < end; col = changed.next(col)) {
    at = move_to(at, now, row, col);
    // Changed cells that follow one another are written without a move, a run of equal ones at
    // a time; an erased run ends the stretch, since ECH leaves the cursor where it was.
    const int stretch_end = std::min(changed.next_unchanged(col), end);
    bool erased = false;
    while (col < stretch_end && !erased) {
      // Text in the colours in force, each character unlike the next, is written as it stands:
      // the common case, taken a stretch at a time. A run of one character goes the long way,
      // which weighs REP and erasing, and so does a blank that an erase could run on from over
      // the equal blanks after it.
      const Cell cell = now[col];
      // Most cells that start a step start a run or a change of colours: known without the
      // search for text.
      const bool may_be_text = cell.attr == in_force && is_plain_text(cell.ch) &&
                               !(col + 1 < stretch_end && now[col + 1] == cell);
      if (may_be_text) {
        const int plain = put_plain_text(at, now, col, stretch_end, end, in_force, options_.erase);
        if (plain > col) {
          advance_cursor(plain - col);
          col = plain;
          continue;
        }
      }
      const int count =
          col + 1 < stretch_end && now[col + 1] == cell ? run_length(now, col, stretch_end) : 1;
      if (cell.attr != in_force) {
        at = change_colours(at, in_force, cell.attr);
        in_force = cell.attr;
      }
      if (options_.erase && is_blank(cell.ch)) {
        // Erasing may run on over equal blanks that need no drawing, up to the last one that does.
        int erase = count;
        for (int c = col + count; c < end && now[c] == cell; ++c) {
          if (changed.contains(c)) erase = c - col + 1;
        }
        if (erasing_is_shorter(cell, count, erase, changed.next(col + erase) < end)) {
          at = term::move_parts::put_csi_count(at, erase, 'X');
          col += erase;
          erased = true;
          continue;
        }
      }
      at = put_cells(at, cell, count);
      col += count;
    }
  }
  return at;
}

// Pre: changed holds the columns where now differs from what the terminal shows of row, none of
// them outside first to end - 1, and first among them.
char* Renderer::draw_row(char* at, const Cell* now, int row, ChangedCells changed, int first,
                         int end) {
  const RowMasks masks = RowMasks::of(now, first, end);
  const ColumnBits drawn = changed.bits();
  const ColumnBits next_drawn = drawn.of_next();
  // Where a run of equal cells goes on: the next cell is equal and drawn in the same stretch.
  const ColumnBits joins = masks.equal_next & next_drawn;
  // The cells that never go as text: those of four equal cells or more, where REP or ECH may
  // beat writing them out, and of three equal glyphs of more than one byte, where REP may. Shorter
  // runs go as they stand: text, PC glyphs among it, and a glyph on its own.
  const ColumnBits equal_after_next = masks.equal_next.of_next();
  const ColumnBits three_equal = masks.equal_next & equal_after_next;
  const ColumnBits not_plain = ~masks.plain;
  ColumnBits not_text = (three_equal & equal_after_next.of_next()) | (three_equal & not_plain);
  // The cells of a short run whose last cell's equal neighbour needs no drawing: erasing may
  // run on over the neighbour to a later blank that does, so the run is weighed too.
  const bool erase = options_.erase;
  if (erase) {
    const ColumnBits last = masks.equal_next & ~next_drawn & ColumnBits::below(end - 1);
    if (!last.empty()) {
      not_text = not_text | last | (joins & last.of_next()) |
                 (joins & joins.of_next() & last.of_next().of_next());
    }
  }
  // Where text stops: besides at those, at a cell not drawn, in other colours, or other than
  // printable ASCII (which starts the next text).
  const ColumnBits text_stops = not_text | ~drawn | masks.new_colours | not_plain;
  const ColumnBits run_ends = ~joins;
  const term::GlyphWord* const words = glyph_words();
  const term::GlyphRun* const runs = glyph_runs();
  const Repeat repeat = options_.repeat;
  // The colours in force as a cell's attribute; changed only where a colour change is written.
  int in_force = colours_.fore >= 0 && colours_.back >= 0 ? colours_.back << 4 | colours_.fore
                                                          : -1;  // matches no cell
  for (int col = first; col < end; col = drawn.next(col)) {
    at = move_to(at, now, row, col);
    // Changed cells that follow one another are written without a move, a run of equal ones at
    // a time; an erased run ends the stretch, since ECH leaves the cursor where it was.
    const int stretch_start = col;
    const int stretch_end = std::min(drawn.next_absent(col), end);
    int written_end = stretch_end;
    do {
      const Cell cell = now[col];
      if (cell.attr != in_force) {
        at = change_colours(at, in_force, cell.attr);
        in_force = cell.attr;
      }
      if (!not_text.contains(col)) {
        const int stop = text_stops.next(col + 1);
        at = put_text(at, words, now, masks.characters, col, stop);
        col = stop;
        continue;
      }
      const int count = run_ends.next(col) + 1 - col;
      if (erase && is_blank(cell.ch)) {
        // Erasing may run on over equal blanks that need no drawing, up to the last one that does.
        const int equal_end = std::min(masks.equal_next.next_absent(col) + 1, end);
        const ColumnBits further =
            drawn & ~ColumnBits::below(col + count) & ColumnBits::below(equal_end);
        const int erase_count = further.empty() ? count : further.last() + 1 - col;
        if (erasing_is_shorter(kBlank, count, erase_count, drawn.next(col + erase_count) < end)) {
          at = term::move_parts::put_csi_count(at, erase_count, 'X');
          written_end = col;
          col += erase_count;
          break;
        }
      }
      at = put_equal_cells(at, words[cell.ch], runs[cell.ch], count, repeat);
      col += count;
    } while (col < stretch_end);
    advance_cursor(written_end - stretch_start);
  }
  return at;
}

void Renderer::hide_cursor(std::string& out) {
  if (!cursor_shown_) return;
  out += "\x1b[?25l";
  cursor_shown_ = false;
}

}  // namespace tk
