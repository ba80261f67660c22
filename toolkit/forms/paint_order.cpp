#include "toolkit/forms/paint_order.h"

#include <algorithm>

namespace tk {

namespace {

// Pre: containers holds every control that contains another, so that the others, most of a
// window, are not searched for children of their own.
void append_with_children(std::vector<Control*>& order, const Form& form, const Control* container,
                          const std::vector<const Control*>& containers) {
  for (const auto& c : form.controls()) {
    if (c->container() != container) continue;
    order.push_back(c.get());
    if (std::find(containers.begin(), containers.end(), c.get()) != containers.end())
      append_with_children(order, form, c.get(), containers);
  }
}

}  // namespace

std::vector<Control*> paint_order(const Form& form) {
  std::vector<Control*> order;
  order.reserve(form.controls().size());
  std::vector<const Control*> containers;
  for (const auto& c : form.controls()) {
    const Control* holder = c->container();
    if (holder != nullptr &&
        std::find(containers.begin(), containers.end(), holder) == containers.end())
      containers.push_back(holder);
  }
  append_with_children(order, form, nullptr, containers);
  return order;
}

Control* control_at(const Form& form, int row, int col) {
  // Every control shows inside the client area only: the cell is compared in its coordinates.
  const Rect client = form.client_screen_rect();
  if (!client.contains(row, col)) return nullptr;
  const int local_row = row - client.top;
  const int local_col = col - client.left;
  const std::vector<Control*>& order = form.painted();
  Control* hit = nullptr;
  form.hit_rows().topmost_first(local_row, local_row + 1, [&](std::size_t i) {
    Control* c = order[i];
    if (!c->client_visible_rect().contains(local_row, local_col) || !c->usable()) return true;
    hit = c;
    return false;
  });
  return hit;
}

}  // namespace tk
