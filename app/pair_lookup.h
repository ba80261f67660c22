#pragma once
// Pair matching with a memory of the name pairs already matched: a batch mostly repeats a few
// conversions, and matching walks the whole table twice for each name.

#include <string>
#include <string_view>
#include <unordered_map>

#include "app/string_key_hash.h"
#include "core/pair_matching.h"

namespace app {

class PairLookup {
 public:
  core::PairMatch match(std::string_view from, std::string_view to);

 private:
  struct Found {
    int entry;
    core::Orientation orientation;
  };
  // Bounded, so that a batch of ever new names cannot grow it without end.
  static constexpr std::size_t kRemembered = 4096;
  std::unordered_map<std::string, Found, StringKeyHash, std::equal_to<>> found_;
  std::string key_;
};

}  // namespace app
