#include "toolkit/terminal/input_decoder.h"

#include <algorithm>

#include "toolkit/terminal/input_parser.h"

namespace tk {

void InputDecoder::feed(std::string_view bytes, std::uint64_t now_ms) {
  if (in_paste_ && paste_timed_out(now_ms)) end_paste_at_timeout();
  if (!in_paste_ && !pending_.empty() && timed_out(now_ms)) decode(true, now_ms);
  pending_.append(bytes);
  decode(false, now_ms);
  if (!pending_.empty()) pending_since_ = now_ms;
}

std::optional<Event> InputDecoder::next(std::uint64_t now_ms) {
  if (ready_.empty() && in_paste_ && paste_timed_out(now_ms)) end_paste_at_timeout();
  if (ready_.empty() && !in_paste_ && !pending_.empty() && timed_out(now_ms)) {
    decode(true, now_ms);
  }
  if (ready_.empty()) return std::nullopt;
  Event ev = std::move(ready_.front());
  ready_.pop_front();
  return ev;
}

int InputDecoder::timeout_ms(std::uint64_t now_ms) const {
  if (!ready_.empty()) return 0;
  if (in_paste_) {
    if (paste_timed_out(now_ms)) return 0;
    if (now_ms < paste_since_) return kPasteTimeoutMs;
    return static_cast<int>(paste_since_ + kPasteTimeoutMs - now_ms);
  }
  if (pending_.empty()) return -1;
  if (timed_out(now_ms)) return 0;
  if (now_ms < pending_since_) return kEscapeTimeoutMs;  // a clock that went back
  return static_cast<int>(pending_since_ + kEscapeTimeoutMs - now_ms);
}

bool InputDecoder::timed_out(std::uint64_t now_ms) const {
  return now_ms >= pending_since_ && now_ms - pending_since_ >= kEscapeTimeoutMs;
}

bool InputDecoder::paste_timed_out(std::uint64_t now_ms) const {
  return now_ms >= paste_since_ && now_ms - paste_since_ >= kPasteTimeoutMs;
}

void InputDecoder::decode(bool at_end, std::uint64_t now_ms) {
  std::size_t pos = 0;
  while (pos < pending_.size()) {
    if (in_paste_) {
      const std::size_t next = take_pasted(pos);
      if (next == pos) break;  // the end marker may be arriving
      pos = next;
      continue;
    }
    if (discarding_) {
      pos = skip_discarded(pos);
      continue;
    }
    const term::ParseStep step = term::parse_input(std::string_view(pending_).substr(pos), at_end);
    if (step.incomplete) break;
    pos += step.consumed;
    discarding_ = step.overlong;
    if (step.paste_begins) {
      in_paste_ = true;
      paste_overflowed_ = false;
      pasted_.clear();
      paste_since_ = now_ms;
    }
    if (step.event) push(*step.event, now_ms);
  }
  pending_.erase(0, pos);
}

std::size_t InputDecoder::take_pasted(std::size_t pos) {
  const std::string_view rest = std::string_view(pending_).substr(pos);
  const std::size_t marker = rest.find(term::kPasteEnd);
  // Without the marker, the bytes that could be its beginning wait for the next read.
  std::size_t text_size = marker;
  if (marker == std::string_view::npos) {
    text_size = rest.size();
    for (std::size_t keep = std::min(rest.size(), term::kPasteEnd.size() - 1); keep > 0; --keep) {
      if (term::kPasteEnd.starts_with(rest.substr(rest.size() - keep))) {
        text_size = rest.size() - keep;
        break;
      }
    }
  }
  if (!paste_overflowed_) {
    const std::size_t room = kMaxPasteBytes - pasted_.size();
    pasted_.append(rest.substr(0, std::min(text_size, room)));
    if (pasted_.size() == kMaxPasteBytes) {
      end_paste();
      // The paste ends here, but what follows up to its end marker is still pasted text.
      in_paste_ = true;
      paste_overflowed_ = true;
    }
  }
  if (marker == std::string_view::npos) return pos + text_size;
  end_paste();
  return pos + marker + term::kPasteEnd.size();
}

void InputDecoder::end_paste_at_timeout() {
  // Between reads only bytes held back as the start of an end marker are pending; the marker
  // never came, so they were pasted too.
  if (!paste_overflowed_) {
    pasted_.append(std::string_view(pending_).substr(0, kMaxPasteBytes - pasted_.size()));
  }
  pending_.clear();
  end_paste();
}

void InputDecoder::end_paste() {
  if (!paste_overflowed_) ready_.push_back(PasteEvent{term::pasted_text(pasted_)});
  in_paste_ = false;
  paste_overflowed_ = false;
  pasted_.clear();
  pasted_.shrink_to_fit();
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
