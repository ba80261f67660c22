#include "app/unit_lookup.h"

namespace app {

const UnitLookup::Found& UnitLookup::match(std::string_view from, std::string_view to) {
  // No unit name holds a NUL, so the key separates the two names.
  key_.assign(from);
  key_ += '\0';
  key_ += to;
  if (const auto it = found_.find(std::string_view(key_)); it != found_.end()) return it->second;
  last_ = Found{core::match_units(from, to), 0};
  if (last_.match.found) last_.decimals = core::result_decimals(last_.match.from, last_.match.to);
  if (last_.match.found && found_.size() < kRemembered) {
    return found_.emplace(key_, std::move(last_)).first->second;
  }
  return last_;
}

}  // namespace app
