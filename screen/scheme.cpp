/*
 * Repaints the main window's controls from the current screen element table; ok() calls it after
 * the settings write, which catches its own run-time errors, so the colours change even when
 * saving failed.
 */
#include "screen/scheme.h"

#include "forms/elements.h"
#include "forms/names.h"

namespace screen {

namespace {

enum class Order { ForeFirst, BackFirst };

// One pair of the twenty-two assignments, in the order the pair is given.
void colour_from(tk::Application& app, tk::Form& main_window, std::string_view name, int fore,
                 int back, Order order) {
  // fore and back are element indexes, not colours; both are int, so swapped arguments would still
  // compile.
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
  namespace form1 = forms::form1;
  namespace elements = forms::elements;
  tk::Form& main_window = app.form(forms::kForm1);
  colour_from(app, main_window, form1::kList1, elements::kUnitsListText, elements::kUnitsListBack,
              Order::ForeFirst);
  // Label1 alone takes its back colour first; the order is kept as the program always had it.
  struct Assignment {
    std::string_view name;
    Order order;
  };
  // These ten controls share the one labels pair, which gives 20 assignments; the list's two make
  // up the 22.
  constexpr Assignment kScrollBarColoured[] = {
      {form1::kUnitLab, Order::ForeFirst},   {form1::kOption1, Order::ForeFirst},
      {form1::kOption2, Order::ForeFirst},   {form1::kInputLab, Order::ForeFirst},
      {form1::kOutputLab, Order::ForeFirst}, {form1::kLabel1, Order::BackFirst},
      {form1::kLabel3, Order::ForeFirst},    {form1::kLabel4, Order::ForeFirst},
      {form1::kLabel5, Order::ForeFirst},    {form1::kText1, Order::ForeFirst},
  };
  // A name the main window lacks raises here, and the controls after it in the table keep their
  // old colours.
  for (const Assignment& a : kScrollBarColoured) {
    colour_from(app, main_window, a.name, elements::kLabelsText, elements::kLabelsBack, a.order);
  }
}

}  // namespace screen
