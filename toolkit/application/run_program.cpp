/*
 * Turns a RunTimeError that escapes the event loop into exit status 1; exceptions of other types
 * pass on to the caller.
 */
#include "toolkit/application/run_program.h"

#include <cstdio>
#include <string>

#include "toolkit/application/application.h"
#include "toolkit/errors.h"
#include "toolkit/terminal/terminal_session.h"

namespace tk {

int run_program(Application& app, std::string_view startup_form, std::string_view program) {
  try {
    return app.run(startup_form);
  } catch (const RunTimeError& error) {
    restore_terminal();
    // A string_view need not end in a null, which %s requires, hence the temporary string.
    std::fprintf(stderr, "%s: run-time error %d: %s\n", std::string(program).c_str(), error.code(),
                 error.what());
    return 1;
  }
}

}  // namespace tk
