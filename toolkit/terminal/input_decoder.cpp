#include "toolkit/terminal/input_decoder.h"

#include <algorithm>

#include "toolkit/terminal/input_parser.h"
#include "toolkit/terminal/key_sequences.h"

namespace tk {

void InputDecoder::feed(std::string_view bytes, std::uint64_t now_ms) {
  if (in_paste_ && paste_timed_out(now_ms)) end_paste_at_timeout();
  if (!in_paste_ && !pending_.empty() && timed_out(now_ms)) decode(true, now_ms);
  if (pending_.empty()) {
    // Most reads hold whole keys: they are decoded where they lie, and only an unfinished
    // sequence at their end is kept.
    const std::size_t used = decode_bytes(bytes, false, now_ms);
    if (used < bytes.size()) pending_.assign(bytes.substr(used));
  } else {
    pending_.append(bytes);
    decode(false, now_ms);
  }
  if (!pending_.empty()) pending_since_ = now_ms;
}

std::optional<Event> InputDecoder::next(std::uint64_t now_ms) {
  std::optional<Event> ev;
  if (Event* first = front(now_ms)) {
    ev.emplace(std::move(*first));
    pop();
  }
  return ev;
}

Event* InputDecoder::front(std::uint64_t now_ms) {
  if (ready_.empty() && in_paste_ && paste_timed_out(now_ms)) end_paste_at_timeout();
  if (ready_.empty() && !in_paste_ && !pending_.empty() && timed_out(now_ms)) {
    decode(true, now_ms);
  }
  if (ready_.empty()) return nullptr;
  return &ready_[ready_head_];
}

void InputDecoder::pop() {
  if (++ready_head_ == ready_.size()) {
    ready_.clear();
    ready_head_ = 0;
  }
}

int InputDecoder::timeout_ms(std::uint64_t now_ms) const {
  if (!ready_.empty()) return 0;
  if (in_paste_) {
    if (paste_timed_out(now_ms)) return 0;
    if (now_ms < paste_last_byte_) return kPasteTimeoutMs;
    return static_cast<int>(paste_last_byte_ + kPasteTimeoutMs - now_ms);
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
  return now_ms >= paste_last_byte_ && now_ms - paste_last_byte_ >= kPasteTimeoutMs;
}

void InputDecoder::decode(bool at_end, std::uint64_t now_ms) {
  pending_.erase(0, decode_bytes(pending_, at_end, now_ms));
}

std::size_t InputDecoder::decode_bytes(std::string_view bytes, bool at_end, std::uint64_t now_ms) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    if (end_marker_owed_) {
      const bool overflowed = owed_past_limit_;
      begin_paste(now_ms);
      late_part_ = true;
      paste_overflowed_ = overflowed;  // a paste past its size limit is still dropped
    }
    if (in_paste_) {
      // The limit is a pause in the paste, not its length: a slow paste is still one paste.
      paste_last_byte_ = now_ms;
      const std::size_t used = take_pasted(bytes.substr(pos));
      if (used == 0) break;  // the end marker may be arriving
      pos += used;
      continue;
    }
    if (discarding_) {
      pos += skip_discarded(bytes.substr(pos));
      continue;
    }
    // A typed character or control key is one byte, and the commonest input by far.
    if (const auto b = static_cast<std::uint8_t>(bytes[pos]); b < 0x80 && b != 0x1B) {
      ready_.emplace_back(term::ascii_key(b));
      ++pos;
      continue;
    }
    if (const std::size_t used = decode_common_sequence(bytes.substr(pos), now_ms)) {
      pos += used;
      continue;
    }
    term::ParseStep step = term::parse_input(bytes.substr(pos), at_end);
    if (step.incomplete) break;
    pos += step.consumed;
    discarding_ = step.overlong;
    if (step.paste_begins) begin_paste(now_ms);
    if (step.event) push(std::move(*step.event), now_ms);
  }
  return pos;
}

std::size_t InputDecoder::decode_common_sequence(std::string_view rest, std::uint64_t now_ms) {
  if (rest.size() < 3 || rest[0] != '\x1b') return 0;
  // The cursor keys, Home, End and F1-F4 come unmodified as three bytes whose last names the key;
  // a mouse report's third byte is '<', which names none.
  if ((rest[1] == '[' && rest[2] != '<') || rest[1] == 'O') {
    if (const std::optional<Key> k = term::letter_key(rest[2])) {
      ready_.emplace_back(KeyEvent{*k, 0, {}});
      return 3;
    }
  }
  std::optional<MouseEvent> mouse;
  const std::size_t used = term::parse_plain_sgr_mouse(rest, mouse);
  if (mouse) push_mouse(*mouse, now_ms);
  return used;
}

void InputDecoder::begin_paste(std::uint64_t now_ms) {
  in_paste_ = true;
  paste_overflowed_ = false;
  end_marker_owed_ = false;
  late_part_ = false;
  pasted_.clear();
  paste_last_byte_ = now_ms;
}

std::size_t InputDecoder::take_pasted(std::string_view rest) {
  const std::size_t marker = rest.find(term::kPasteEnd);
  // Without the end marker, the bytes that could begin a marker (either) wait for the next read.
  std::size_t text_size = marker;
  if (marker == std::string_view::npos) {
    text_size = rest.size();
    for (std::size_t keep = std::min(rest.size(), term::kPasteEnd.size() - 1); keep > 0; --keep) {
      const std::string_view tail = rest.substr(rest.size() - keep);
      if (term::kPasteEnd.starts_with(tail) || term::kPasteBegin.starts_with(tail)) {
        text_size = rest.size() - keep;
        break;
      }
    }
  }
  if (!paste_overflowed_) {
    // A start marker inside the paste is dropped whole: its digits would be typed otherwise.
    std::string_view text = rest.substr(0, text_size);
    for (std::size_t begin = text.find(term::kPasteBegin); begin != std::string_view::npos;
         begin = text.find(term::kPasteBegin)) {
      append_pasted(text.substr(0, begin));
      text.remove_prefix(begin + term::kPasteBegin.size());
    }
    append_pasted(text);
    if (pasted_.size() == kMaxPasteBytes) {
      end_paste();
      // The paste ends here, but what follows up to its end marker is still pasted text.
      in_paste_ = true;
      paste_overflowed_ = true;
    }
  }
  if (marker == std::string_view::npos) return text_size;
  end_paste();
  return marker + term::kPasteEnd.size();
}

void InputDecoder::append_pasted(std::string_view text) {
  pasted_.append(text.substr(0, kMaxPasteBytes - pasted_.size()));
}

void InputDecoder::end_paste_at_timeout() {
  // Between reads only bytes held back as the start of a marker are pending; no marker came,
  // so they were pasted too.
  if (!paste_overflowed_) append_pasted(pending_);
  pending_.clear();
  const bool owed = !late_part_;
  const bool overflowed = paste_overflowed_;
  end_paste();
  end_marker_owed_ = owed;
  owed_past_limit_ = overflowed;
}

void InputDecoder::end_paste() {
  // The late part of a paste that turns out to be only its end marker adds nothing.
  if (!paste_overflowed_ && !(late_part_ && pasted_.empty())) {
    ready_.push_back(PasteEvent{term::pasted_text(pasted_)});
  }
  in_paste_ = false;
  paste_overflowed_ = false;
  late_part_ = false;
  pasted_.clear();
  pasted_.shrink_to_fit();
}

std::size_t InputDecoder::skip_discarded(std::string_view rest) {
  // Parameter and intermediate bytes belong to the sequence; a final byte ends it and goes
  // with it; anything else ends it and is decoded.
  std::size_t pos = 0;
  while (pos < rest.size()) {
    const auto b = static_cast<unsigned char>(rest[pos]);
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

void InputDecoder::push(Event&& ev, std::uint64_t now_ms) {
  // Keys are copied as keys: moving the whole variant costs more.
  if (const auto* key = std::get_if<KeyEvent>(&ev)) {
    ready_.emplace_back(*key);
    return;
  }
  if (const auto* mouse = std::get_if<MouseEvent>(&ev)) {
    push_mouse(*mouse, now_ms);
    return;
  }
  ready_.push_back(std::move(ev));
}

void InputDecoder::push_mouse(MouseEvent mouse, std::uint64_t now_ms) {
  mouse.time_ms = now_ms;
  if (mouse.action == MouseAction::Press) last_button_ = mouse.button;
  if (mouse.button < 0) mouse.button = last_button_;
  ready_.emplace_back(mouse);
}

}  // namespace tk
