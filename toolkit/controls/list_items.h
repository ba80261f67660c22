#pragma once
// What the list box and the combo box share about their lines of text.

#include <string>
#include <vector>

namespace tk {

// The first line from start on (wrapping round) whose text begins with letter, whatever the
// case, or -1: typing a letter in a list goes to the next line that begins with it.
int find_line_by_letter(const std::vector<std::string>& lines, int start, unsigned char letter);

}  // namespace tk
