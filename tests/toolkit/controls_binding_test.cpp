// Binding a window module's controls once: the typed reference is the control of that name, and a
// name that is missing or names a control of another kind is error 423 at the bind.

#include <functional>

#include "tests/toolkit/forms_fixture.h"
#include "toolkit/controls/control_binding.h"
#include "toolkit/testing/application_access.h"

namespace tk::forms_test {
namespace {

class ControlsBinding : public FormsFixture {
 protected:
  ControlsBinding() {
    ControlDef digit0 = button("cmdNumber", 4, 0, "0", 2);
    digit0.index = 0;
    ControlDef digit1 = button("cmdNumber", 4, 12, "1", 3);
    digit1.index = 1;
    module("frmMain", Rect{2, 2, 12, 40},
           {text_box("Text1", 0, 0, 0), label("Label1", 2, 0, "Units", 1), digit0, digit1});
    tk::testing::ApplicationAccess::start(app(), "frmMain");
  }
  Form& form() { return app().form("frmMain"); }
};

TEST_F(ControlsBinding, AReferenceOfTheRightKindIsTheNamedControl) {
  EXPECT_EQ(&bind_control<TextBox>(form(), "text1"), &form().control("Text1"));
  EXPECT_EQ(&bind_control<Label>(form(), "Label1"), &form().control("Label1"));
  EXPECT_EQ(&bind_control<CommandButton>(form(), "cmdNumber", 1), &form().control("cmdNumber", 1));
  // A plain control reference takes any kind.
  EXPECT_EQ(&bind_control<Control>(form(), "Label1"), &form().control("Label1"));
  const std::vector<CommandButton*> digits = bind_array<CommandButton>(form(), "cmdNumber");
  ASSERT_EQ(digits.size(), 2u);
  EXPECT_EQ(digits[0]->caption(), "0");
  EXPECT_EQ(digits[1]->caption(), "1");
}

TEST_F(ControlsBinding, AMissingNameOrAnotherKindIsError423) {
  const struct Case {
    const char* what;
    std::function<void()> bind;
  } cases[] = {
      {"a text box bound as a list box", [&] { bind_control<ListBox>(form(), "Text1"); }},
      {"a label bound as a text box", [&] { bind_control<TextBox>(form(), "Label1"); }},
      {"an unknown name", [&] { bind_control<Control>(form(), "Text2"); }},
      {"a missing array element", [&] { bind_control<CommandButton>(form(), "cmdNumber", 2); }},
      {"an array of buttons bound as labels", [&] { bind_array<Label>(form(), "cmdNumber"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.bind();
      ADD_FAILURE() << "no error";
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.code(), 423);
    }
  }
}

}  // namespace
}  // namespace tk::forms_test
