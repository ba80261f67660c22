#pragma once
// The event loop as a program runs it on the real terminal: a run-time error that no handler
// catches ends the program with its message.

#include <string_view>

namespace tk {

class Application;

// Loads and shows startup_form and dispatches events until the program ends. An uncaught
// run-time error first puts the terminal back, so that its message reaches a readable screen,
// then prints "<program>: run-time error <code>: <message>" on standard error. Returns the exit
// status: 0, or 1 after such an error.
int run_program(Application& app, std::string_view startup_form, std::string_view program);

}  // namespace tk
