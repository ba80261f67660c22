#include "app/unit_lookup.h"

namespace app {

namespace {

void settle(UnitLookup::Found& found) {
  if (!found.match.found) return;
  found.decimals = core::result_decimals(found.match.from, found.match.to);
  found.caption = core::result_caption(found.match.from, found.match.to);
}

}  // namespace

const UnitLookup::Found& UnitLookup::match(std::string_view from, std::string_view to) {
  // No unit name holds a NUL, so the key separates the two names.
  key_.assign(from);
  key_ += '\0';
  key_ += to;
  if (const auto it = found_.find(std::string_view(key_)); it != found_.end()) return it->second;
  last_ = Found{core::match_units(from, to), 0, {}};
  if (last_.match.found && found_.size() < kRemembered) {
    // The caption may point into the unit it names, which moves with it.
    Found& kept = found_.emplace(key_, Found{std::move(last_.match), 0, {}}).first->second;
    settle(kept);
    return kept;
  }
  settle(last_);
  return last_;
}

}  // namespace app
