#pragma once
// The completion table written as each shell's own array assignments, for the completion
// scripts to take in where they carry the data line.

#include <string>
#include <string_view>

#include "packaging/completion/completion_table.h"

namespace completion {

// The name as it is typed outside quotes in bash or zsh: bare where no character in it means
// something to the shell, else in double quotes ("quarts, Imperial").
std::string typed_word(std::string_view name);

// The letters A to Z in lower case, the rest as it is: the command line compares names so.
std::string folded(std::string_view name);

std::string bash_data(const CompletionTable& table);
std::string zsh_data(const CompletionTable& table);
std::string fish_data(const CompletionTable& table);

}  // namespace completion
