#include "screen/scheme.h"

namespace screen {

namespace {

enum class Order { ForeFirst, BackFirst };

// One pair of the twenty-two assignments, in the order the pair is given.
void colour_from(tk::Application& app, tk::Form& main_window, std::string_view name, int fore,
                 int back, Order order) {
  const tk::ScreenElements& elements = app.elements();
  if (order == Order::ForeFirst) {
    main_window.control(name).set_fore_color(elements.get(static_cast<std::int16_t>(fore)));
    main_window.control(name).set_back_color(elements.get(static_cast<std::int16_t>(back)));
  } else {
    main_window.control(name).set_back_color(elements.get(static_cast<std::int16_t>(back)));
    main_window.control(name).set_fore_color(elements.get(static_cast<std::int16_t>(fore)));
  }
}

}  // namespace

void recolour_main_window(tk::Application& app) {
  tk::Form& main_window = app.form(kMainWindowForm);
  colour_from(app, main_window, "LIST1", tk::ScreenElements::kMenuText,
              tk::ScreenElements::kMenuBack, Order::ForeFirst);
  // LABEL1 alone takes its back colour first; the order is kept as the program always had it.
  struct Assignment {
    std::string_view name;
    Order order;
  };
  constexpr Assignment kScrollBarColoured[] = {
      {"UNITLAB", Order::ForeFirst},   {"OPTION1", Order::ForeFirst},
      {"OPTION2", Order::ForeFirst},   {"INPUTLAB", Order::ForeFirst},
      {"OUTPUTLAB", Order::ForeFirst}, {"LABEL1", Order::BackFirst},
      {"LABEL3", Order::ForeFirst},    {"LABEL4", Order::ForeFirst},
      {"LABEL5", Order::ForeFirst},    {"TEXT1", Order::ForeFirst},
  };
  for (const Assignment& a : kScrollBarColoured) {
    colour_from(app, main_window, a.name, tk::ScreenElements::kScrollBarFore,
                tk::ScreenElements::kScrollBarBack, a.order);
  }
}

}  // namespace screen
