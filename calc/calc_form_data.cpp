/*
 * Describes the calculator window as constant tables: one entry per control, gathered into the
 * form definition that frm_calc_def hands out. CalcControls finds the controls by the names and
 * indexes given here, and CalcModule binds its handlers to them. Digit and operator captions are
 * also input: a click or key passes the caption to the engine, so changing one changes the
 * arithmetic.
 */
#include "calc/calc_form.h"
#include "forms/names.h"

namespace calc {

namespace {

using tk::Alignment;
using tk::ControlDef;
using tk::ControlKind;

// The keypad buttons are worked by mouse only; the keyboard reaches them through the key trap,
// so none of them is a tab stop.
constexpr ControlDef keypad(std::string_view name, int index, int top, int left, int width,
                            std::string_view caption, int tab_index) {
  // Keys built here are three rows high, so the key rows start at 4, 7, 10 and 13. An index of -1
  // marks a control outside an array, as in a lookup by name alone.
  return ControlDef{.name = name,
                    .index = index,
                    .kind = ControlKind::CommandButton,
                    .top = top,
                    .left = left,
                    .height = 3,
                    .width = width,
                    .caption = caption,
                    .tab_index = tab_index,
                    .tab_stop = false};
}

// The readout starts as "0", the text the engine starts with, because later updates replace only
// the tail that the engine reports as changed.
constexpr ControlDef kControls[] = {
    {.name = "lblReadout",
     .kind = ControlKind::Label,
     .top = 1,
     .left = 1,
     .height = 3,
     .width = 27,
     .caption = "0",
     .tab_index = 1,
     .fore = 0,
     .back = 7,
     .border = true,
     .alignment = Alignment::Right},
    keypad("cmdNumber", 0, 13, 1, 10, "0", 2),
    keypad("cmdNumber", 1, 10, 1, 5, "1", 20),
    keypad("cmdNumber", 2, 10, 6, 5, "2", 19),
    keypad("cmdNumber", 3, 10, 11, 5, "3", 18),
    keypad("cmdNumber", 4, 7, 1, 5, "4", 17),
    keypad("cmdNumber", 5, 7, 6, 5, "5", 16),
    keypad("cmdNumber", 6, 7, 11, 5, "6", 15),
    keypad("cmdNumber", 7, 4, 1, 5, "7", 14),
    keypad("cmdNumber", 8, 4, 6, 5, "8", 13),
    keypad("cmdNumber", 9, 4, 11, 5, "9", 12),
    keypad("cmdDecimal", -1, 13, 11, 5, ".", 3),
    keypad("cmdCancel", -1, 4, 18, 5, "C", 4),
    keypad("cmdCancelEntry", -1, 4, 23, 5, "CE", 5),
    keypad("cmdOperator", kPlus, 7, 18, 5, "+", 6),
    keypad("cmdOperator", kMinus, 7, 23, 5, "-", 7),
    keypad("cmdOperator", kTimes, 10, 18, 5, "*", 8),
    keypad("cmdOperator", kDivide, 10, 23, 5, "/", 9),
    keypad("cmdOperator", kEquals, 13, 18, 5, "=", 10),
    keypad("cmdPercent", -1, 13, 24, 5, "%", 11),
    // Below the 19-row interior, so it is never seen; it only holds the focus for the keys.
    {.name = "pctKeyTrap",
     .kind = ControlKind::PictureBox,
     .top = 19,
     .left = 2,
     .height = 2,
     .width = 23,
     .tab_index = 0,
     .tab_stop = true,
     .border = true},
    {.name = "Command1",
     .kind = ControlKind::CommandButton,
     .top = 16,
     .left = 10,
     .height = 3,
     .width = 8,
     .caption = "E&xit",
     .tab_index = 21,
     .tab_stop = true},
};

// Top and left are only starting values, as loading centres the form. On 25 rows by 80 columns
// that gives (25 - 21) / 2 = 2 and (80 - 31) / 2 = 24, the same place.
constexpr tk::FormDef kFrmCalc{.name = forms::kFrmCalc,
                               .caption = "Calculator",
                               .top = 2,
                               .left = 24,
                               .height = 21,
                               .width = 31,
                               .border = tk::FormBorder::SingleFixed,
                               .control_box = true,
                               .min_button = true,
                               .max_button = false,
                               .fore = 0,
                               .back = 7,
                               .controls = kControls};

}  // namespace

const tk::FormDef& frm_calc_def() {
  return kFrmCalc;
}

}  // namespace calc
