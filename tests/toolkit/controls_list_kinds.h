#pragma once
// Typed tests over the two controls that show their lines in a list view: the list box, whose
// view is the control itself, and the combo box, whose view is its drop-down list. ListKindTest
// makes either with given lines and reaches its view as a user would.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/toolkit/controls_list_support.h"
#include "toolkit/controls/combo_box.h"
#include "toolkit/controls/list_box.h"

namespace tk::list_test {

template <typename List>
struct ListKind;

// A 7 x 20 list box: five lines inside its border, the scroll bar in column 19.
template <>
struct ListKind<ListBox> {
  static constexpr ControlKind kKind = ControlKind::ListBox;
  static constexpr int kTop = 0, kLeft = 0, kHeight = 7, kWidth = 20;
  static void show(ListBox&) {}
  static bool shown(const ListBox&) { return true; }
  // The view's area is the control itself.
  static void area_mouse(ListBox& list, const MouseInput& mouse) { list.handle_mouse(mouse); }
};

// A 1 x 18 combo box high on the form: its list opens below it, up to eight lines.
template <>
struct ListKind<ComboBox> {
  static constexpr ControlKind kKind = ControlKind::ComboBox;
  static constexpr int kTop = 1, kLeft = 37, kHeight = 1, kWidth = 18;
  static void show(ComboBox& combo) { combo.open_list(); }
  static bool shown(const ComboBox& combo) { return combo.is_open(); }
  // The view's area is the open list, in its own coordinates.
  static void area_mouse(ComboBox& combo, const MouseInput& mouse) {
    combo.handle_drop_down_mouse(mouse);
  }
};

using ListKinds = ::testing::Types<ListBox, ComboBox>;

template <typename List>
class ListKindTest : public ListControlTest {
 protected:
  using Kind = ListKind<List>;

  List& make(const std::vector<std::string>& lines) {
    lists_.push_back(std::make_unique<List>(
        form_, def(Kind::kKind, Kind::kTop, Kind::kLeft, Kind::kHeight, Kind::kWidth)));
    List& list = *lists_.back();
    for (const auto& line : lines) list.add_item(line);
    return list;
  }
  // Where the view shows its lines: the list box always, the combo box once its list is open.
  void show(List& list) { Kind::show(list); }
  bool shown(const List& list) const { return Kind::shown(list); }
  void area_mouse(List& list, const MouseInput& mouse) { Kind::area_mouse(list, mouse); }

  std::vector<std::unique_ptr<List>> lists_;
};

inline std::vector<std::string> numbered(int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back("line " + std::to_string(i));
  return out;
}

}  // namespace tk::list_test
