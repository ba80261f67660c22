#pragma once
// The units the shell completion offers, read from the program's own tables: the one place where
// the completion learns which names the command line accepts.

#include <string>
#include <vector>

namespace completion {

struct CompletionUnit {
  // The texts the command line takes for the unit, its caption first ("kilometres", "km").
  std::vector<std::string> names;
  // What it can be converted with: after FROM, TO is offered first from the units that share a
  // group with FROM's.
  std::vector<std::string> groups;
};

std::vector<CompletionUnit> completion_units();

}  // namespace completion
