#pragma once
// The lines of a list, kept in one block of text: a line added costs no allocation of its own
// (the units list takes its 85 lines at every start and at every change of direction), and a
// line reads as a view into the block.

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

class ListLines {
 public:
  class Iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;

    Iterator(const ListLines& lines, std::size_t index) : lines_(&lines), index_(index) {}
    std::string_view operator*() const { return (*lines_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator-(difference_type n) const {
      return Iterator(*lines_, index_ - static_cast<std::size_t>(n));
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    const ListLines* lines_;
    std::size_t index_;
  };

  std::size_t size() const { return spans_.size(); }
  bool empty() const { return spans_.empty(); }
  // Pre: index < size(). The view holds until the lines change.
  std::string_view operator[](std::size_t index) const {
    const Span& span = spans_[index];
    return std::string_view(text_.data() + span.offset, span.length);
  }
  Iterator begin() const { return Iterator(*this, 0); }
  Iterator end() const { return Iterator(*this, spans_.size()); }

  // Pre: index <= size(). line may be a view of one of these lines.
  void insert(std::size_t index, std::string_view line);
  // Pre: index < size().
  void erase(std::size_t index);
  void clear();

 private:
  struct Span {
    std::size_t offset;
    std::size_t length;
  };
  // Drops the text of erased lines once it outweighs the lines that are left.
  void compact();

  std::string text_;  // every line added, erased ones too until the next compaction
  std::vector<Span> spans_;
  std::size_t live_bytes_ = 0;
};

}  // namespace tk
