/*
 * Paints the main window's list and label-coloured controls from the application's screen element
 * table. recolour_main_window finds the form once and hands each control's name, with a text and a
 * background element, to colour_from, which makes the two assignments in the order asked for.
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
  // The table is held by reference, not copied, so the second assignment sees a change made to it
  // during the first.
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
  for (const form1::LabelColoured& c : form1::kLabelColoured) {
    colour_from(app, main_window, c.name, elements::kLabelsText, elements::kLabelsBack,
                c.back_first ? Order::BackFirst : Order::ForeFirst);
  }
}

}  // namespace screen
