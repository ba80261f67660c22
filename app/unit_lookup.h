#pragma once
// Unit matching with a memory of the name pairs already matched: a batch mostly repeats a few
// conversions, and matching looks at every name of the model for each name.

#include <string>
#include <string_view>
#include <unordered_map>

#include "app/string_key_hash.h"
#include "core/units.h"

namespace app {

class UnitLookup {
 public:
  // A match with the decimals of every conversion between its units.
  struct Found {
    core::UnitMatch match;
    int decimals = 0;  // when found
  };
  // The match, remembered where it was found; valid until the next call.
  const Found& match(std::string_view from, std::string_view to);

 private:
  // Bounded, so that a batch of ever new names cannot grow it without end.
  static constexpr std::size_t kRemembered = 4096;
  std::unordered_map<std::string, Found, StringKeyHash, std::equal_to<>> found_;
  std::string key_;
  Found last_;
};

}  // namespace app
