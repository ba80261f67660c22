// Program start: the command line (whatever it asks for besides the window needs no terminal),
// then the country's separators, the terminal, the main window and the toolkit's event loop.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/command_line.h"
#include "app/command_line_run.h"
#include "app/windows.h"
#include "core/separators.h"
#include "toolkit/application/application.h"
#include "toolkit/application/run_program.h"
#include "toolkit/terminal/posix_terminal.h"
#include "toolkit/terminal/terminal_capabilities.h"
#include "toolkit/terminal/terminal_session.h"

namespace {

std::string program_name(const char* invoked_as) {
  if (invoked_as == nullptr) return "kestconv";
  const std::string path = invoked_as;
  const std::string name = path.substr(path.find_last_of('/') + 1);
  return name.empty() ? "kestconv" : name;
}

// The application and its windows are kept to the end of the process: taking down every form
// and control one allocation at a time would cost a tenth of the start-up for memory the system
// takes back at once. Held here, they stay reachable for the leak checker.
tk::Application* kept_application = nullptr;
app::Windows* kept_windows = nullptr;

int run_program() {
  // Read once, before anything is drawn; the windows get them by value.
  const core::Separators separators = core::read_country_separators();
  // Outlives the run, so that its destructor puts the terminal back as the last step.
  tk::PosixTerminal terminal;
  kept_application = new tk::Application(terminal);
  kept_windows = new app::Windows(*kept_application, separators);
  // The exit question's Yes ends the process in its handler, once the terminal is back: throwing
  // out through every handler and loop on the stack cost a twentieth of a whole session.
  kept_application->on_end = [&terminal] {
    terminal.leave();
    std::exit(0);
  };
  const int status = tk::run_program(*kept_application, app::kStartupForm, "kestconv");
  // What the application's destruction would still have done that anyone can see: files written
  // out (the program's end closes them itself; a run-time error may leave some open).
  kept_application->files().close_all();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // Messages begin with the program's own name, however it was started (./build/kestconv ...).
  const std::string program = program_name(argc > 0 ? argv[0] : nullptr);
  const app::CommandLine command = app::parse_command_line(argc, argv);
  if (const std::optional<int> status = app::run_command_line(command, program)) return *status;
  // Before anything is sent to the terminal: a terminal that cannot place the cursor would show
  // the screen as a stream of escape sequences.
  if (const auto reason = tk::term::why_no_screen(std::getenv("TERM"))) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), reason->c_str());
    return 1;
  }
  if (!tk::PosixTerminal::standard_streams_are_terminals()) {
    std::fprintf(stderr, "%s: needs a terminal on standard input and output\n", program.c_str());
    return 1;
  }
  try {
    return run_program();
  } catch (const std::exception& error) {
    tk::restore_terminal();
    std::fprintf(stderr, "%s: %s\n", program.c_str(), error.what());
    return 1;
  }
}
