#include "app/pair_lookup.h"

namespace app {

core::PairMatch PairLookup::match(std::string_view from, std::string_view to) {
  // No unit name holds a NUL, so the key separates the two names.
  key_.assign(from);
  key_ += '\0';
  key_ += to;
  if (const auto it = found_.find(std::string_view(key_)); it != found_.end()) {
    core::PairMatch match;
    match.found = true;
    match.entry = it->second.entry;
    match.orientation = it->second.orientation;
    return match;
  }
  core::PairMatch match = core::match_pair(from, to);
  if (match.found && found_.size() < kRemembered) {
    found_.emplace(key_, Found{match.entry, match.orientation});
  }
  return match;
}

}  // namespace app
