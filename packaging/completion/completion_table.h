#pragma once
// The units and options as the completion scripts look them up: every name once, each unit as
// the numbers of its names and groups, each group as the numbers of its units.

#include <string>
#include <vector>

#include "packaging/completion/completion_units.h"

namespace completion {

struct CompletionOption {
  std::string name;  // "--list"
  bool takes_value;  // the next word is its value, not an operand
};

struct CompletionTable {
  std::vector<std::string> words;  // every name of a unit, once, in the order first met
  std::vector<std::vector<std::size_t>> unit_words;
  std::vector<std::vector<std::size_t>> unit_groups;
  std::vector<std::vector<std::size_t>> group_units;
  std::vector<CompletionOption> options;
};

CompletionTable make_table(const std::vector<CompletionUnit>& units,
                           std::vector<CompletionOption> options);

}  // namespace completion
