/*
 * Two helpers over plain line numbers: a wrapping first-letter search and the selection's shift
 * after a removal.
 */
#include "toolkit/controls/list_items.h"

#include <cctype>

namespace tk {

int find_line_by_letter(const std::vector<std::string>& lines, int start, unsigned char letter) {
  const int n = static_cast<int>(lines.size());
  const int wanted = std::toupper(letter);
  // With four lines and start 3 this visits 3, 0, 1, 2; an empty list never reaches the modulo.
  for (int i = 0; i < n; ++i) {
    const int line = (start + i) % n;
    const std::string& s = lines[static_cast<std::size_t>(line)];
    if (!s.empty() && std::toupper(static_cast<unsigned char>(s[0])) == wanted) return line;
  }
  return -1;
}

int selection_after_removal(int selected, int removed) {
  if (selected == removed) return -1;
  return selected > removed ? selected - 1 : selected;
}

}  // namespace tk
