#pragma once
// What the list box and the combo box share about their lines of text.

#include <string>
#include <vector>

namespace tk {

// The first line from start on (wrapping round) whose text begins with letter, whatever the
// case, or -1: typing a letter in a list goes to the next line that begins with it.
int find_line_by_letter(const std::vector<std::string>& lines, int start, unsigned char letter);

// Where the selected line (or -1) stands once line removed has gone: removing the selected line
// leaves nothing selected, removing one above it shifts it up.
int selection_after_removal(int selected, int removed);

}  // namespace tk
