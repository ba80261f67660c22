#pragma once
// Splitting a sequential file into numeric items, as a pure function over any byte source.

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tk::detail {

// Number reading looks at no more than 128 characters after the leading blanks, and the kept text
// never starts with a blank, so keeping this many characters gives the same number as keeping
// the whole item while bounding memory for any line length.
inline constexpr std::size_t kItemTextKept = 256;

// A source yields bytes 0..255 and -1 at the end; peek() does not consume.
template <class Source>
concept ByteSource = requires(Source s) {
  { s.next() } -> std::same_as<int>;
  { s.peek() } -> std::same_as<int>;
};

// Reads one item: leading spaces are skipped; the item's text runs up to the next space, comma or
// line end; spaces after it are skipped up to a comma or the line end, and a comma or a line end
// (CR with an LF behind it, or a bare LF) ends the item and is consumed. Anything else after the
// spaces starts the next item. Returns nothing when the source ends before an item.
template <ByteSource Source>
std::optional<std::string> read_item_text(Source& source) {
  while (source.peek() == ' ') source.next();
  if (source.peek() < 0) return std::nullopt;
  std::string text;
  for (;;) {
    const int c = source.peek();
    if (c < 0 || c == ' ' || c == ',' || c == '\r' || c == '\n') break;
    source.next();
    // Tabs are blanks to number reading; dropping the leading ones keeps the 128 that count.
    const bool leading_blank = text.empty() && c == '\t';
    if (!leading_blank && text.size() < kItemTextKept) text.push_back(static_cast<char>(c));
  }
  while (source.peek() == ' ') source.next();
  const int end = source.peek();
  if (end == ',' || end == '\n') {
    source.next();
  } else if (end == '\r') {
    source.next();
    if (source.peek() == '\n') source.next();
  }
  return text;
}

// A byte source over memory, for tests and fuzzing.
class BufferSource {
 public:
  explicit BufferSource(std::string_view bytes) : bytes_(bytes) {}
  int next() { return pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_++]) : -1; }
  int peek() const { return pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_]) : -1; }
  std::size_t position() const { return pos_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace tk::detail
