/*
 * Turns units given by name and group texts into lists of index numbers, so that a text shared by
 * several units is numbered once. Numbers count from 0 in the order first met, and a unit's number
 * is its position in the input. Group texts serve only to assign numbers and are not kept in the
 * table.
 */
#include "packaging/completion/completion_table.h"

#include <algorithm>

namespace completion {
namespace {

std::size_t number_of(std::vector<std::string>& list, const std::string& text) {
  const auto found = std::find(list.begin(), list.end(), text);
  if (found != list.end()) return static_cast<std::size_t>(found - list.begin());
  list.push_back(text);
  return list.size() - 1;
}

void add_once(std::vector<std::size_t>& numbers, std::size_t n) {
  if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
}

}  // namespace

CompletionTable make_table(const std::vector<CompletionUnit>& units,
                           std::vector<CompletionOption> options) {
  CompletionTable table;
  table.options = std::move(options);
  std::vector<std::string> groups;
  for (std::size_t u = 0; u < units.size(); ++u) {
    auto& words = table.unit_words.emplace_back();
    for (const std::string& name : units[u].names) add_once(words, number_of(table.words, name));
    auto& unit_groups = table.unit_groups.emplace_back();
    for (const std::string& group : units[u].groups) {
      const std::size_t g = number_of(groups, group);
      // g equals the size only when number_of has just appended a new group, whose row must exist
      // before it is indexed below. Groups length, length, mass give g = 0, 0, 1, so the first and
      // third add a row.
      if (g == table.group_units.size()) table.group_units.emplace_back();
      add_once(unit_groups, g);
      add_once(table.group_units[g], u);
    }
  }
  return table;
}

}  // namespace completion
