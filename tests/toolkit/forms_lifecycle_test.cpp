// Loading, showing, hiding and unloading forms; names; the end of the program.

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/toolkit/forms_fixture.h"
#include "toolkit/controls/command_button.h"
#include "toolkit/controls/frame.h"
#include "toolkit/controls/option_button.h"
#include "toolkit/controls/text_box.h"
#include "toolkit/testing/application_access.h"

namespace tk::forms_test {
namespace {

using FormsLifecycle = FormsFixture;

// Top, left, height and width of the main window, shared by the tests.
const Rect kWindow{2, 2, 12, 40};

TEST_F(FormsLifecycle, LoadBuildsControlsThenBindsThenRunsTheLoadEvent) {
  ControlDef frame = control(ControlKind::Frame, "fraGroup", 4, 1, 5, 30, "&Group", 5);
  ControlDef inside = text_box("txtInside", 0, 1, 6);
  inside.container = "FRAGROUP";  // container names match without regard to case
  TestModule& m = module("frmMain", kWindow, {text_box("Text1", 0, 0, 0), frame, inside});
  m.binder = [&](Form& form) {
    // The binder sees all controls already built and the building flag off. If it were still on,
    // the log entry would end in " while building" and the comparison below would fail.
    log.push_back("bind with " + std::to_string(form.controls().size()) + " controls" +
                  (form.building() ? " while building" : ""));
    // Set from inside the binder, which is early enough because the load event runs after binding.
    form.on_load = [&] { log.push_back("load, visible=" + std::to_string(form.visible())); };
  };

  // This reference does the loading, so both log entries exist when it returns. It does not show
  // the form.
  Form& form = app().form("frmMain");

  EXPECT_EQ(log_text(), "bind with 3 controls, load, visible=0");
  // The lookup by container name ends in a pointer to the frame itself. A control without a
  // container has a null pointer, not one to the form.
  EXPECT_EQ(form.control("txtInside").container(), &form.control("fraGroup"));
  EXPECT_EQ(form.control("Text1").container(), nullptr);
  EXPECT_FALSE(form.visible());
  // A second reference to a loaded form does not load it again.
  EXPECT_EQ(&app().form("frmMain"), &form);
  EXPECT_EQ(m.binds, 1);
}

TEST_F(FormsLifecycle, FirstShowingClicksEveryChosenOptionButtonOnce) {
  ControlDef frame = control(ControlKind::Frame, "fraOther", 3, 0, 4, 30, "Other", 10);
  // The value -1 means chosen and 0 not chosen. Option1 on the form and Option3 in the frame are
  // both chosen, one in each container.
  ControlDef in_frame_on = option("Option3", 0, 0, "Three", 11, -1);
  in_frame_on.container = "fraOther";
  ControlDef in_frame_off = option("Option4", 1, 0, "Four", 12, 0);
  in_frame_off.container = "fraOther";
  TestModule& m = module("frmMain", kWindow,
                         {option("Option1", 0, 0, "&One", 0, -1),
                          option("Option2", 1, 0, "&Two", 1, 0), frame, in_frame_on, in_frame_off});
  m.binder = [&](Form& form) {
    // All four buttons log their clicks, so a click on one that is not chosen would show up too.
    for (const char* name : {"Option1", "Option2", "Option3", "Option4"}) {
      form.control(name).on_click = note(std::string("click ") + name);
    }
    form.on_load = note("load");
  };

  Form& form = app().form("frmMain");
  EXPECT_EQ(log_text(), "load");  // the values of the form data fire nothing
  form.show();
  EXPECT_EQ(log_text(), "load, click Option1, click Option3");
  // Only the first showing clicks the chosen buttons. Hiding and showing again must leave the log
  // as it was.
  form.hide();
  form.show();
  EXPECT_EQ(log_text(), "load, click Option1, click Option3");
  // Clicking the chosen button again changes nothing and reports nothing.
  form.get<OptionButton>("Option1").set_value(-1);
  // Still the load and the two clicks of the first showing.
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(FormsLifecycle, UnloadEventsCancelFlagKeepsTheForm) {
  TestModule& m = module("frmMain", kWindow, {text_box("Text1", 0, 0, 0)});
  // Counts the unloads still to refuse. The first call sees 1 > 0 and sets cancel, the second sees
  // 0 and leaves cancel alone, so the form goes.
  int refusals = 1;
  m.binder = [&](Form& form) {
    form.on_unload = [&](int& cancel) {
      log.push_back("unload");
      if (refusals-- > 0) cancel = 1;
    };
  };
  Form& form = app().form("frmMain");
  form.show();

  // Refused: the form stays loaded, visible and active, as if nothing had been asked.
  form.unload();
  EXPECT_EQ(app().find_form("frmMain"), &form);
  EXPECT_TRUE(form.visible());
  EXPECT_EQ(app().active_form(), &form);

  // Accepted this time. From here on the test asks the application by name and no longer uses the
  // reference, since the form has left it.
  form.unload();
  EXPECT_EQ(log_text(), "unload, unload");
  EXPECT_EQ(app().find_form("frmMain"), nullptr);
  EXPECT_TRUE(app().z_order().empty());
  EXPECT_EQ(app().active_form(), nullptr);
}

TEST_F(FormsLifecycle, UnloadFromItsOwnHandlerDestroysTheFormOnlyAfterwards) {
  TestModule& m = module("frmMain", kWindow,
                         {text_box("Text1", 0, 0, 0), button("cmdClose", 2, 0, "&Close", 1)});
  m.binder = [&](Form& form) {
    form.control("cmdClose").on_click = [&form, this] {
      // The unload event runs inside this call, which is why "unload" comes first in the log. The
      // destruction has to wait for the handler, whose captures and form are still used below.
      form.unload();
      // The form and the running handler are still alive here.
      form.control("Text1").set_text("after unload");
      log.push_back("handler went on with " + form.control("Text1").text());
    };
    form.on_unload = [this](int&) { log.push_back("unload"); };
  };
  tk::testing::ApplicationAccess::start(app(), "frmMain");
  // Alt+C is the access key of "&Close" and so runs the click handler through the normal key path.
  h.alt('c');

  EXPECT_EQ(log_text(), "unload, handler went on with after unload");
  EXPECT_FALSE(app().is_loaded("frmMain"));
  // Loading again builds a fresh form from the form data.
  Form& again = app().form("frmMain");
  // The text set after the unload belonged to the old form and is not carried over. The binder has
  // run a second time to give the new form its handlers.
  EXPECT_EQ(again.control("Text1").text(), "");
  EXPECT_EQ(m.binds, 2);
}

TEST_F(FormsLifecycle, UnloadWhileTheSameUnloadRunsIsIgnored) {
  TestModule& m = module("frmMain", kWindow, {text_box("Text1", 0, 0, 0)});
  m.binder = [&](Form& form) {
    form.on_unload = [&form, this](int&) {
      log.push_back("unload");
      // Without the guard this call would run the unload event again, and so on without end. It is
      // ignored, the outer unload goes on, and the form is still loaded on the next line.
      form.unload();  // as an OK button reached from a close question would
      log.push_back("still " + std::string(app().is_loaded("frmMain") ? "loaded" : "gone"));
    };
  };
  tk::testing::ApplicationAccess::start(app(), "frmMain");
  app().form("frmMain").unload();
  // A single "unload" shows that the inner call ran no second event, and the form is gone once the
  // outer call has finished.
  EXPECT_EQ(log_text(), "unload, still loaded");
  EXPECT_FALSE(app().is_loaded("frmMain"));
}

TEST_F(FormsLifecycle, ReferenceToAnUnloadedFormLoadsItAndHidingLoadsItUnseen) {
  module("frmMain", kWindow, {text_box("Text1", 0, 0, 0)});
  TestModule& panel = module("frmPanel", Rect{5, 30, 8, 30}, {text_box("Text1", 0, 0, 0)});
  panel.binder = [&](Form& form) { form.on_load = note("panel load"); };
  tk::testing::ApplicationAccess::start(app(), "frmMain");

  // Naming the form loads it before hide is called. The load event runs, but the panel never
  // becomes visible and the main window stays active.
  app().form("frmPanel").hide();
  EXPECT_EQ(log_text(), "panel load");
  ASSERT_TRUE(app().is_loaded("frmPanel"));
  EXPECT_FALSE(app().find_form("frmPanel")->visible());
  EXPECT_EQ(app().active_form(), app().find_form("frmMain"));

  // Showing a loaded form does not load it again; after an unload the next reference does.
  app().form("frmPanel").show();
  app().form("frmPanel").unload();
  app().form("frmPanel").show();
  // One load came from the hide above and one from the show after the unload. The show in between
  // added none.
  EXPECT_EQ(log_text(), "panel load, panel load");
  EXPECT_EQ(app().active_form(), app().find_form("frmPanel"));
}

TEST_F(FormsLifecycle, NamesMatchWithoutRegardToCaseAndUnknownNamesRaise423) {
  // Two controls share a name and differ by index, which makes them a control array.
  ControlDef digit0 = button("cmdNumber", 0, 0, "0", 1);
  digit0.index = 0;
  ControlDef digit1 = button("cmdNumber", 0, 12, "1", 2);
  digit1.index = 1;
  // Element 1 is listed before element 0, so the order checked below must come from the index and
  // not from the form data.
  module("frmMain", kWindow, {digit1, text_box("Text1", 4, 0, 0), digit0});
  Form& form = app().form("FRMMAIN");
  EXPECT_EQ(&app().form("frmmain"), &form);
  EXPECT_EQ(&form.control("TEXT1"), &form.control("text1"));
  EXPECT_EQ(form.control("CMDNUMBER", 1).caption(), "1");
  const std::vector<Control*> digits = form.array("cmdnumber");
  ASSERT_EQ(digits.size(), 2u);
  EXPECT_EQ(digits[0]->caption(), "0");
  EXPECT_EQ(digits[1]->caption(), "1");

  // Runs an action that must raise and checks both code and message. An action that returns
  // normally is recorded as a failure, and the remaining cases still run.
  const auto expect_423 = [](const std::function<void()>& action, const char* what) {
    SCOPED_TRACE(what);
    try {
      action();
      ADD_FAILURE() << "no error";
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.code(), 423);
      EXPECT_STREQ(e.what(), "Property or control not found");
    }
  };
  expect_423([&] { app().form("frmNone"); }, "unknown form");
  expect_423([&] { form.control("Text2"); }, "unknown control");
  expect_423([&] { form.control("cmdNumber", 2); }, "missing array element");
  // An array's name alone does not pick an element, so it raises the same error as an unknown
  // name.
  expect_423([&] { form.control("cmdNumber"); }, "array without index");
  // Element 0 exists but is a command button. Asking for it as a text box is reported like a
  // missing control.
  expect_423([&] { form.get<TextBox>("cmdNumber", 0); }, "control of another kind");
  // find_control is the way to ask without an error: it returns null where control raises.
  EXPECT_EQ(form.find_control("Text2"), nullptr);
}

TEST_F(FormsLifecycle, ErrorsCarryTheirStandardMessages) {
  const std::vector<std::pair<int, std::string>> cases = {
      {6, "Overflow"},
      {52, "Bad file name or number"},
      {53, "File not found"},
      {55, "File already open"},
      {61, "Disk full"},
      {62, "Input past end of file"},
      {67, "Too many files"},
      {75, "Path/File access error"},
      {271, "Invalid screen mode"},
      {380, "Invalid property value"},
      {381, "Invalid property array index"},
      {422, "Property not found"},
      {423, "Property or control not found"},
  };
  for (const auto& [code, message] : cases) {
    SCOPED_TRACE(code);
    // make_error only builds the error with its message, while raise below throws it. Both have to
    // carry the same code.
    const RunTimeError e = make_error(code);
    EXPECT_EQ(e.code(), code);
    EXPECT_EQ(e.what(), message);
    try {
      // raise must not return. If it did, the next line would record a failure.
      raise(code);
      ADD_FAILURE() << "raise returned";
    } catch (const RunTimeError& raised) {
      EXPECT_EQ(raised.code(), code);
    }
  }
}

TEST_F(FormsLifecycle, BadColourRaises380AndKeepsTheOldColour) {
  module("frmMain", kWindow, {text_box("Text1", 0, 0, 0)});
  Control& text = app().form("frmMain").control("Text1");
  // A value other than the default, so that the check at the end can tell a kept colour from a
  // reset one.
  text.set_fore_color(14);
  // The values just outside the range of 0 to 15.
  for (int bad : {16, -1}) {
    SCOPED_TRACE(bad);
    try {
      text.set_fore_color(bad);
      ADD_FAILURE() << "no error";
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.code(), 380);
    }
    EXPECT_THROW(text.set_back_color(bad), RunTimeError);
  }
  EXPECT_EQ(text.fore_color(), 14);
  // The back colour was never set successfully, so it still has its initial 7.
  EXPECT_EQ(text.back_color(), 7);
}

// Two windows whose unload events write to the log, and an Exit button that opens a file and ends
// the program. An end that unloaded a form would betray itself by an additional log entry.
class FormsEnd : public FormsFixture {
 protected:
  void SetUp() override {
    path_ =
        std::filesystem::temp_directory_path() /
        ("forms_end_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".txt");
    TestModule& main = module("frmMain", kWindow, {button("cmdExit", 0, 0, "E&xit", 0)});
    main.binder = [this](Form& form) {
      form.control("cmdExit").on_click = [this] {
        // Left open on purpose: the end of the program has to close number 1.
        app().files().open_output(1, path_.string());
        log.push_back("ending");
        app().end();
      };
      form.on_unload = [this](int&) { log.push_back("main unload"); };
    };
    TestModule& other = module("frmOther", Rect{14, 2, 6, 30}, {text_box("Text1", 0, 0, 0)});
    other.binder = [this](Form& form) {
      form.on_unload = [this](int&) { log.push_back("other unload"); };
    };
  }
  // Removing a file that does not exist is no error, which matters for the test that never presses
  // Exit.
  void TearDown() override { std::filesystem::remove(path_); }
  std::filesystem::path path_;
};

TEST_F(FormsEnd, EndFromAHandlerClosesFilesAndRunsNoUnloadEvent) {
  // The input is queued before run starts. Alt+X presses "E&xit", and the text behind it must
  // still be waiting when the program has ended.
  h.terminal.push_alt('x');
  h.terminal.push_text("never typed");
  // Loads and shows a second window, so that another form with an unload event is open at the end.
  app().form("frmOther").show();
  // run() loads and shows the start-up form; End makes it return 0 at once.
  EXPECT_EQ(app().run("frmMain"), 0);
  EXPECT_TRUE(app().ended());
  EXPECT_EQ(log_text(), "ending");
  EXPECT_GT(h.terminal.pending_events(), 0u);
  // File number 1 was released by the end.
  EXPECT_EQ(app().files().free_file(), 1);
  // The number can also be opened again, so the file table remains usable after the end.
  EXPECT_NO_THROW(app().files().open_output(1, path_.string()));
  app().files().close(1);
}

// The real program exits the process in on_end: by then the files must be closed (written out)
// and no unload event may have run; an on_end that returns still leaves through EndProgram.
TEST_F(FormsEnd, OnEndRunsAfterTheFilesAreClosedAndBeforeAnythingElse) {
  // Starts at 0, which is no valid file number, so an on_end that never ran would be noticed.
  int free_file_at_end = 0;
  app().on_end = [&] {
    log.push_back("on_end");
    // The Exit handler opened number 1. The answer is 1 only if that file is already closed,
    // otherwise it would be 2.
    free_file_at_end = app().files().free_file();
  };
  h.terminal.push_alt('x');
  h.terminal.push_text("never typed");
  // This on_end returns instead of exiting the process, and run must still come back with 0.
  EXPECT_EQ(app().run("frmMain"), 0);
  EXPECT_TRUE(app().ended());
  EXPECT_EQ(log_text(), "ending, on_end");
  EXPECT_EQ(free_file_at_end, 1);
  EXPECT_GT(h.terminal.pending_events(), 0u);
}

// Running out of input is not an end of the program: run returns 0 as well, but ended stays false
// and the window stays visible.
TEST_F(FormsEnd, RunReturnsWhenTheInputIsExhausted) {
  h.terminal.push_text("abc");
  EXPECT_EQ(app().run("frmMain"), 0);
  EXPECT_FALSE(app().ended());
  EXPECT_EQ(h.terminal.pending_events(), 0u);
  EXPECT_TRUE(app().find_form("frmMain")->visible());
  EXPECT_GE(h.terminal.present_count(), 1);
  // Neither the Exit handler nor an unload event has run.
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace tk::forms_test
