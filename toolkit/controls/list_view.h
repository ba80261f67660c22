#pragma once
// The lines of a list and the bordered view that shows them, as the list box and the combo box's
// drop-down list both have them: the lines (in collation order or as added), the selected line,
// the highlighted line, the first line shown, the scroll bar in the right border column, search
// as you type, the navigation keys, the scroll bar's mouse and the wheel, and the drawing of the
// lines.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/controls/letter_search.h"
#include "toolkit/controls/list_lines.h"
#include "toolkit/controls/scroll_bar.h"
#include "toolkit/forms/control.h"

namespace tk {

class ScreenElements;

class ListView {
 public:
  // What the view asks of the control it belongs to.
  class Host {
   public:
    // The bordered area the lines are shown in, in any coordinates: its rows 1..height-2 and
    // columns 1..width-2 hold lines, column width-1 the scroll bar. A drop-down list's area
    // follows its box and its lines, so it is asked for each time.
    virtual Rect list_area() const = 0;
    // The lines, the selection, the highlight or the first line shown changed.
    virtual void list_changed() const = 0;
    // Finer news, for a host that draws no more than it must; by default either is a
    // list_changed(). The selection and the highlight moved together from line from to line to
    // (both lines, the caret on to) and the view stayed where it was.
    virtual void selection_moved(int from, int to) const {
      (void)from;
      (void)to;
      list_changed();
    }
    // The first line shown moved, and the selection, the highlight and the caret perhaps with
    // it; the lines themselves are the same.
    virtual void view_moved() const { list_changed(); }

   protected:
    ~Host() = default;
  };

  // Where the navigation keys start from while nothing is selected: a list box from its caret
  // line, which the first key selects itself; a drop-down list from before its first line.
  enum class Unselected { FromCaret, BeforeFirstLine };

  // owner is the control the view belongs to: a drag of the thumb is its hold on the mouse.
  ListView(const Host& host, Control& owner, bool sorted, Unselected unselected);
  ListView(const ListView&) = delete;
  ListView& operator=(const ListView&) = delete;

  // Lines.
  int count() const { return static_cast<int>(lines_.size()); }
  // Error 381 outside 0..count-1; the view holds until the lines change.
  std::string_view line(int index) const;
  std::string selected_text() const;  // "" with nothing selected
  // A sorted view inserts in the core's collation order; the selected line stays selected.
  void add(std::string_view line);
  void remove(int index);  // error 381 outside 0..count-1
  void clear();

  // The selection, the caret (the line marked while nothing is selected) and the highlight (the
  // line drawn inverse: the selection, or the line the pointer drags over in a drop-down list).
  int selected() const { return selected_; }
  int caret() const { return caret_; }
  int highlighted() const { return highlighted_; }
  // Selects index clamped into -1..count-1 and keeps it in view; returns whether it changed.
  bool select(int index);
  void highlight(int line);
  void highlight_selection();

  // The view: lines shown at once, the first of them, the scroll bar (length 0 while every line
  // fits) and the line under a cell of the area, or -1.
  int rows() const;
  // The lines shown at once in a bordered area, and the scroll bar of such an area, for a host
  // that has its area at hand.
  static int rows_in(const Rect& area) { return area.height > 2 ? area.height - 2 : 0; }
  VScrollBar scroll_bar_in(const Rect& area) const;
  int top() const { return top_; }
  // Scrolls to top clamped into the lines; returns whether the view moved.
  bool scroll_to(int top);
  void scroll_into_view(int line);
  VScrollBar scroll_bar() const;
  int line_at(int row, int col) const;

  // The line a navigation key (arrows, PgUp/PgDn, Home, End) goes to, not yet clamped into the
  // lines; nullopt for any other key. PgUp and PgDn move by the lines shown less one, or by one
  // line where the lines are not shown in pages (a closed drop-down list).
  std::optional<int> key_target(Key key, bool by_pages) const;
  // The line the letter typed at now_ms goes to, or -1 when no line begins with the prefix.
  int search(unsigned char letter, std::uint64_t now_ms);

  // A press on the scroll bar, a drag of its thumb, the release that ends it, the wheel; in the
  // area's coordinates. Returns whether the view took the event (a release always goes on to
  // the control as well). A press on the thumb holds the mouse for the owner through the one
  // capture handle, so the drags are the thumb's wherever the pointer goes.
  bool scroll_by_mouse(const MouseInput& mouse);
  bool dragging_thumb() const;

  // The lines shown, in rows 1.. and columns 1.. of the area: the marked line (or -1 for none)
  // in marked_attr, the others in attr; then the scroll bar where the lines need it. area is the
  // host's list area, which the drawing control has at hand.
  struct LineColours {
    std::uint8_t attr;
    std::uint8_t marked_attr;
    int marked;
  };
  void draw(Painter& painter, const Rect& area, LineColours colours, const ScreenElements& elements,
            bool enabled) const;

 private:
  // scroll_to for a view of rows lines; move_top and bring_into_view move the first line shown
  // without telling the host, returning whether it moved.
  bool scroll_within(int top, int rows);
  bool move_top(int top, int rows);
  bool bring_into_view(int line);

  const Host& host_;
  Control& owner_;
  const bool sorted_;
  const Unselected unselected_;
  ListLines lines_;
  int selected_ = -1;
  int caret_ = 0;
  int highlighted_ = -1;
  int top_ = 0;
  LetterSearch search_;
};

}  // namespace tk
