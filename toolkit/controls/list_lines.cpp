#include "toolkit/controls/list_lines.h"

#include <utility>

namespace tk {

namespace {

// Below this the erased lines' text is left where it is: compacting would cost more than it
// keeps.
constexpr std::size_t kSlackBytes = 4096;
// The room a list takes with its first line, so that filling it grows the block a few times
// rather than at every doubling from one line: most lists hold a few dozen short lines.
constexpr std::size_t kFirstBytes = 1024;
constexpr std::size_t kFirstLines = 32;

}  // namespace

void ListLines::insert(std::size_t index, std::string_view line) {
  if (spans_.capacity() == 0) {
    spans_.reserve(kFirstLines);
    text_.reserve(kFirstBytes);
  }
  const std::size_t offset = text_.size();
  // append copies line before it lets go of the old block, should line lie in it.
  text_.append(line);
  spans_.insert(spans_.begin() + static_cast<std::ptrdiff_t>(index), Span{offset, line.size()});
  live_bytes_ += line.size();
}

void ListLines::erase(std::size_t index) {
  live_bytes_ -= spans_[index].length;
  spans_.erase(spans_.begin() + static_cast<std::ptrdiff_t>(index));
  if (spans_.empty()) {
    // The room stays for the lines that come next, as a list refilled takes them.
    text_.clear();
  } else if (text_.size() > 2 * live_bytes_ + kSlackBytes) {
    compact();
  }
}

void ListLines::clear() {
  spans_.clear();
  text_.clear();
  live_bytes_ = 0;
}

void ListLines::compact() {
  std::string packed;
  packed.reserve(live_bytes_);
  for (Span& span : spans_) {
    const std::size_t offset = packed.size();
    packed.append(text_, span.offset, span.length);
    span.offset = offset;
  }
  text_ = std::move(packed);
}

}  // namespace tk
