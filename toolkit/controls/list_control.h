#pragma once
// What the list box and the combo box offer alike: their lines, the selection and the click it
// fires, and the navigation keys and letters, over one ListView.

#include <string>
#include <string_view>

#include "toolkit/controls/list_view.h"
#include "toolkit/forms/control.h"

namespace tk {

class ListControl : public Control, protected ListView::Host {
 public:
  int list_count() const { return view_.count(); }
  // The view holds until the lines change.
  std::string_view list(int index) const { return view_.line(index); }
  int list_index() const { return view_.selected(); }
  // -1 clears the selection; fires click only when the selection changes; error 381 outside
  // -1..count-1.
  void set_list_index(int index);
  void add_item(std::string_view item) { view_.add(item); }
  void remove_item(int index) { view_.remove(index); }  // error 381 outside 0..count-1
  void clear();
  std::string text() const override { return view_.selected_text(); }  // the selected line
  void set_text(std::string_view) override {}

  const ListView& view() const { return view_; }

 protected:
  ListControl(Form& form, const ControlDef& def, bool sorted, ListView::Unselected unselected);

  void list_changed() const override { invalidate(); }
  // What else a clear resets.
  virtual void cleared() {}

  // Selects index clamped into the lines and fires click when the selection changed.
  void move_selection(int index);
  // The navigation keys (see ListView::key_target) and letters, searched as they are typed (no
  // match rings); false for the keys a list leaves to others.
  bool handle_list_key(const KeyEvent& key, bool by_pages);

  ListView view_;
};

}  // namespace tk
