#include "toolkit/terminal/input_decoder.h"

#include "toolkit/terminal/input_parser.h"

namespace tk {

void InputDecoder::feed(std::string_view bytes, std::uint64_t now_ms) {
  if (!pending_.empty() && timed_out(now_ms)) decode(true, now_ms);
  pending_.append(bytes);
  decode(false, now_ms);
  if (!pending_.empty()) pending_since_ = now_ms;
}

std::optional<Event> InputDecoder::next(std::uint64_t now_ms) {
  if (ready_.empty() && !pending_.empty() && timed_out(now_ms)) decode(true, now_ms);
  if (ready_.empty()) return std::nullopt;
  Event ev = std::move(ready_.front());
  ready_.pop_front();
  return ev;
}

int InputDecoder::timeout_ms(std::uint64_t now_ms) const {
  if (!ready_.empty()) return 0;
  if (pending_.empty()) return -1;
  if (timed_out(now_ms)) return 0;
  if (now_ms < pending_since_) return kEscapeTimeoutMs;  // a clock that went back
  return static_cast<int>(pending_since_ + kEscapeTimeoutMs - now_ms);
}

bool InputDecoder::timed_out(std::uint64_t now_ms) const {
  return now_ms >= pending_since_ && now_ms - pending_since_ >= kEscapeTimeoutMs;
}

void InputDecoder::decode(bool at_end, std::uint64_t now_ms) {
  std::size_t pos = 0;
  while (pos < pending_.size()) {
    if (discarding_) {
      pos = skip_discarded(pos);
      continue;
    }
    const term::ParseStep step = term::parse_input(std::string_view(pending_).substr(pos), at_end);
    if (step.incomplete) break;
    pos += step.consumed;
    discarding_ = step.overlong;
    if (step.event) push(*step.event, now_ms);
  }
  pending_.erase(0, pos);
}

std::size_t InputDecoder::skip_discarded(std::size_t pos) {
  // Parameter and intermediate bytes belong to the sequence; a final byte ends it and goes
  // with it; anything else ends it and is decoded.
  while (pos < pending_.size()) {
    const auto b = static_cast<unsigned char>(pending_[pos]);
    if (b >= 0x20 && b <= 0x3F) {
      ++pos;
      continue;
    }
    if (b >= 0x40 && b <= 0x7E) ++pos;
    discarding_ = false;
    break;
  }
  return pos;
}

void InputDecoder::push(Event ev, std::uint64_t now_ms) {
  if (auto* mouse = std::get_if<MouseEvent>(&ev)) {
    mouse->time_ms = now_ms;
    if (mouse->action == MouseAction::Press) last_button_ = mouse->button;
    if (mouse->button < 0) mouse->button = last_button_;
  }
  ready_.push_back(std::move(ev));
}

}  // namespace tk
