#include "app/unit_lookup.h"

namespace app {

const core::UnitMatch& UnitLookup::match(std::string_view from, std::string_view to) {
  // No unit name holds a NUL, so the key separates the two names.
  key_.assign(from);
  key_ += '\0';
  key_ += to;
  if (const auto it = found_.find(std::string_view(key_)); it != found_.end()) return it->second;
  last_ = core::match_units(from, to);
  if (last_.found && found_.size() < kRemembered) {
    return found_.emplace(key_, std::move(last_)).first->second;
  }
  return last_;
}

}  // namespace app
