#pragma once
// Readable names for events, so that a failing decoder case prints what came out.

#include <string>
#include <vector>

#include "toolkit/terminal/event.h"

namespace tk::testing_support {

std::string describe(const Event& ev);
std::string describe(const std::vector<Event>& events);

}  // namespace tk::testing_support
