// The recolouring of the main window after OK: the controls it reaches by name, in their order,
// and the error for a name that the main window lacks.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "screen/scheme.h"
#include "toolkit/errors.h"
#include "toolkit/testing/headless_app.h"

namespace screen {
namespace {

// The main window's controls in the order the recolouring reaches them.
const std::vector<std::string> kRecoloured = {"List1",    "UnitLab",   "Option1", "Option2",
                                              "InputLab", "OutputLab", "Label1",  "Label3",
                                              "Label4",   "Label5",    "Text1"};

// A stand-in "Form1" holding one label for each of the given names.
class StandInMainWindow : public tk::WindowModule {
 public:
  explicit StandInMainWindow(std::vector<std::string> names) : names_(std::move(names)) {
    for (std::size_t i = 0; i < names_.size(); ++i) {
      defs_.push_back(tk::ControlDef{.name = names_[i],
                                     .kind = tk::ControlKind::Label,
                                     .top = static_cast<int>(i),
                                     .width = 10,
                                     .tab_index = static_cast<int>(i)});
    }
    def_ =
        tk::FormDef{.name = "Form1", .caption = "", .height = 15, .width = 20, .controls = defs_};
  }
  const tk::FormDef& form_def() const override { return def_; }
  void bind(tk::Form&) override {}

 private:
  std::vector<std::string> names_;
  std::vector<tk::ControlDef> defs_;
  tk::FormDef def_;
};

TEST(MainWindowRecolourTest, ReachesEachControlInOrderAndStopsAtAMissingName) {
  // m = kRecoloured.size(): nothing is missing.
  for (std::size_t m = 0; m <= kRecoloured.size(); ++m) {
    SCOPED_TRACE(m < kRecoloured.size() ? "without " + kRecoloured[m] : "all present");
    std::vector<std::string> present = kRecoloured;
    if (m < kRecoloured.size()) present.erase(present.begin() + static_cast<std::ptrdiff_t>(m));
    StandInMainWindow module(present);
    tk::testing::HeadlessApp h;
    h.add(module);
    tk::Form& main = h.start("Form1");
    tk::ScreenElements& el = h.app.elements();
    el.set(tk::ScreenElements::kMenuBack, 1);
    el.set(tk::ScreenElements::kMenuText, 2);
    el.set(tk::ScreenElements::kScrollBarBack, 3);
    el.set(tk::ScreenElements::kScrollBarFore, 4);

    int error = 0;
    try {
      recolour_main_window(h.app);
    } catch (const tk::RunTimeError& e) {
      error = e.code();
    }
    EXPECT_EQ(error, m < kRecoloured.size() ? tk::err::kControlNotFound : 0);
    for (std::size_t i = 0; i < kRecoloured.size(); ++i) {
      if (i == m) continue;
      SCOPED_TRACE(kRecoloured[i]);
      const tk::Control& c = main.control(kRecoloured[i]);
      const bool reached = i < m;
      const bool list = i == 0;
      EXPECT_EQ(c.fore_color(), reached ? (list ? 2 : 4) : 0);
      EXPECT_EQ(c.back_color(), reached ? (list ? 1 : 3) : 7);
    }
  }
}

}  // namespace
}  // namespace screen
