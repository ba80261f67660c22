#pragma once
// Events written out as a person would read them in a failure report ("Alt+M", "Shift+Tab",
// "click-press L at 12,40").

#include <string>

#include "toolkit/terminal/event.h"

namespace monkey {

std::string key_text(const tk::KeyEvent& key);
std::string event_text(const tk::Event& event);

}  // namespace monkey
