#include "toolkit/controls/letter_search.h"

#include <cctype>
#include <string_view>

namespace tk {
namespace {

unsigned char upper(unsigned char c) {
  return static_cast<unsigned char>(std::toupper(c));
}

bool begins_with(std::string_view line, std::string_view upper_prefix) {
  if (line.size() < upper_prefix.size()) return false;
  for (std::size_t i = 0; i < upper_prefix.size(); ++i) {
    if (upper(static_cast<unsigned char>(line[i])) != static_cast<unsigned char>(upper_prefix[i])) {
      return false;
    }
  }
  return true;
}

// The first line from start on, wrapping round, that begins with the prefix, or -1.
int find_line(const ListLines& lines, int start, std::string_view upper_prefix) {
  const int n = static_cast<int>(lines.size());
  for (int i = 0; i < n; ++i) {
    const int line = (start + i) % n;
    if (begins_with(lines[static_cast<std::size_t>(line)], upper_prefix)) return line;
  }
  return -1;
}

}  // namespace

bool LetterSearch::pending(std::uint64_t now_ms) const {
  return !prefix_.empty() && now_ms >= last_ms_ && now_ms - last_ms_ < kPauseMs;
}

bool LetterSearch::cycling() const {
  return prefix_.size() == 1;
}

int LetterSearch::type(const ListLines& lines, int selected, int unselected_start,
                       unsigned char letter, std::uint64_t now_ms) {
  const char typed = static_cast<char>(upper(letter));
  const bool extend = pending(now_ms) && !(cycling() && prefix_[0] == typed);
  if (!pending(now_ms)) prefix_.clear();
  last_ms_ = now_ms;

  // A repeated letter keeps the prefix at that one letter, so that a different letter after a
  // few presses still extends it to two.
  std::string wanted = extend ? prefix_ + typed : std::string(1, typed);
  const int after = selected >= 0 ? selected + 1 : unselected_start;
  const int from = extend && selected >= 0 ? selected : after;
  const int n = static_cast<int>(lines.size());
  const int line = n == 0 ? -1 : find_line(lines, from % n, wanted);
  if (line >= 0) prefix_ = std::move(wanted);
  return line;
}

}  // namespace tk
