#include "toolkit/terminal/input_parser.h"

#include <algorithm>
#include <array>

#include "toolkit/terminal/cp437_glyphs.h"
#include "toolkit/terminal/key_sequences.h"
#include "toolkit/terminal/mouse_reports.h"

namespace tk::term {
namespace {

constexpr char kEsc = '\x1b';
constexpr std::size_t kMaxParams = 8;
constexpr int kParamLimit = 100000;  // larger numbers are garbage, not coordinates

std::uint8_t byte_at(std::string_view s, std::size_t i) {
  return static_cast<std::uint8_t>(s[i]);
}

ParseStep done(std::size_t consumed, std::optional<Event> event = std::nullopt) {
  return ParseStep{consumed, std::move(event), false, false};
}
ParseStep wait() {
  return ParseStep{0, std::nullopt, true, false};
}
ParseStep overlong(std::size_t consumed) {
  return ParseStep{consumed, std::nullopt, false, true};
}

KeyEvent key(Key k, Modifiers mods = {}) {
  return KeyEvent{k, 0, mods};
}
KeyEvent ctrl_char(std::uint8_t ch) {
  return KeyEvent{Key::Char, ch, Modifiers{false, false, true}};
}

struct Params {
  std::array<int, kMaxParams> values{};
  std::size_t count = 0;
  std::span<const int> span() const { return {values.data(), count}; }
};

// Reads "12;5" (sub-parameters after ':' are ignored). Missing numbers read as 0.
Params read_params(std::string_view text) {
  Params p;
  if (text.empty()) return p;
  p.count = 1;
  bool in_sub = false;
  for (const char c : text) {
    if (c == ';') {
      in_sub = false;
      if (p.count < kMaxParams) p.values[p.count++] = 0;
    } else if (c == ':') {
      in_sub = true;
    } else if (c >= '0' && c <= '9' && !in_sub) {
      int& v = p.values[p.count - 1];
      v = v >= kParamLimit ? kParamLimit : v * 10 + (c - '0');
    }
  }
  return p;
}

// Decodes a UTF-8 (or, failing that, Latin-1) character into its code-page-437 byte.
ParseStep parse_text_char(std::string_view bytes, bool at_end) {
  const std::uint8_t lead = byte_at(bytes, 0);
  std::size_t length = 0;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
  }
  bool valid = length > 0;
  for (std::size_t i = 1; valid && i < length; ++i) {
    if (i >= bytes.size()) {
      if (!at_end) return wait();
      valid = false;
      break;
    }
    const std::uint8_t b = byte_at(bytes, i);
    if ((b & 0xC0) != 0x80) {
      valid = false;
      break;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (!valid) {
    // A terminal in a Latin-1 locale sends single bytes.
    length = 1;
    cp = lead;
  }
  const auto ch = cp >= 0xA0 ? unicode_to_cp437(cp) : std::nullopt;
  if (!ch) return done(length);
  return done(length, KeyEvent{Key::Char, *ch, {}});
}

// Pre: bytes[0] is not ESC.
ParseStep parse_plain(std::string_view bytes, bool at_end) {
  const std::uint8_t b = byte_at(bytes, 0);
  if (b < 0x80) return done(1, ascii_key(b));
  return parse_text_char(bytes, at_end);
}

// Pre: bytes starts with "ESC [ M" and holds the three report bytes.
ParseStep parse_x10_mouse(std::string_view bytes) {
  const auto ev = mouse_from_report(byte_at(bytes, 3) - 32, byte_at(bytes, 4) - 32,
                                    byte_at(bytes, 5) - 32, false, true);
  if (!ev) return done(6);
  return done(6, *ev);
}

ParseStep decode_csi(std::string_view param_text, char final_byte, std::size_t consumed);

// Pre: bytes starts with "ESC [".
ParseStep parse_csi(std::string_view bytes, bool at_end) {
  if (bytes.size() == 2)
    return at_end ? done(2, KeyEvent{Key::Char, '[', {false, true, false}}) : wait();
  // The linux console's F1-F5: "ESC [ [ A".."ESC [ [ E".
  if (bytes[2] == '[') {
    if (bytes.size() == 3) return at_end ? done(3) : wait();
    const char c = bytes[3];
    if (c >= 'A' && c <= 'E')
      return done(4, key(static_cast<Key>(static_cast<int>(Key::F1) + c - 'A')));
    return done(3);
  }
  if (bytes[2] == 'M') {
    if (bytes.size() < 6) return at_end ? done(bytes.size()) : wait();
    return parse_x10_mouse(bytes);
  }
  // No parameters, as the cursor keys mostly come ("ESC [ B"): the final byte alone.
  if (const char c = bytes[2]; c >= 0x40 && c <= 0x7E) {
    const auto k = csi_key({}, c);
    if (!k) return done(3);
    return done(3, *k);
  }
  std::size_t i = 2;
  while (i < bytes.size()) {
    const std::uint8_t b = byte_at(bytes, i);
    if (i >= kMaxSequenceBytes) return overlong(i);
    if (b >= 0x30 && b <= 0x3F) {
      ++i;
      continue;
    }
    // '$' ends rxvt's shifted keys ("ESC [ 2 $"); other intermediates are skipped.
    if (b >= 0x20 && b <= 0x2F && b != '$') {
      ++i;
      continue;
    }
    if (b == '$' || (b >= 0x40 && b <= 0x7E)) break;
    // A byte that cannot be inside a sequence: drop what came before it and decode it afresh.
    return done(i);
  }
  if (i == bytes.size()) return at_end ? done(i) : wait();
  return decode_csi(bytes.substr(2, i - 2), bytes[i], i + 1);
}

// Pre: param_text is what stands between "ESC [" and final_byte, and consumed counts the whole
// sequence.
ParseStep decode_csi(std::string_view param_text, char final_byte, std::size_t consumed) {
  if (!param_text.empty() && param_text[0] == '<') {
    if (final_byte != 'M' && final_byte != 'm') return done(consumed);
    const Params p = read_params(param_text.substr(1));
    if (p.count != 3) return done(consumed);
    const auto ev =
        mouse_from_report(p.values[0], p.values[1], p.values[2], final_byte == 'm', false);
    if (!ev) return done(consumed);
    return done(consumed, *ev);
  }
  // Private-marker sequences are replies the program never asks for.
  if (!param_text.empty() && param_text[0] >= 0x3C) return done(consumed);
  for (const char c : param_text) {
    if (c < 0x30 || c > 0x3B) return done(consumed);  // intermediates: not a key
  }
  const Params p = read_params(param_text);
  if (final_byte == '~' && p.count == 1 && p.values[0] == 200) {
    ParseStep begin = done(consumed);
    begin.paste_begins = true;
    return begin;
  }
  const auto k = csi_key(p.span(), final_byte);
  if (!k) return done(consumed);
  return done(consumed, *k);
}

// Pre: bytes starts with "ESC O".
ParseStep parse_ss3(std::string_view bytes, bool at_end) {
  std::size_t i = 2;
  while (i < bytes.size() && ((bytes[i] >= '0' && bytes[i] <= '9') || bytes[i] == ';')) {
    if (i >= kMaxSequenceBytes) return overlong(i);
    ++i;
  }
  if (i == bytes.size()) {
    if (!at_end) return wait();
    // Alt+Shift+O, which sends the same two bytes.
    if (i == 2) return done(2, KeyEvent{Key::Char, 'o', {false, true, false}});
    return done(i);
  }
  const std::uint8_t final_byte = byte_at(bytes, i);
  if (final_byte < 0x40 || final_byte > 0x7E) return done(i);
  const Params p = read_params(bytes.substr(2, i - 2));
  const auto k = ss3_key(p.span(), static_cast<char>(final_byte));
  if (!k) return done(i + 1);
  return done(i + 1, *k);
}

// Pre: bytes starts with ESC.
ParseStep parse_escape(std::string_view bytes, bool at_end) {
  if (bytes.size() == 1) return at_end ? done(1, key(Key::Escape)) : wait();
  const char second = bytes[1];
  if (second == '[') return parse_csi(bytes, at_end);
  if (second == 'O') return parse_ss3(bytes, at_end);
  // ESC ESC is Escape followed by whatever the second ESC starts; a high byte after ESC is
  // not an Alt key either.
  if (second == kEsc || byte_at(bytes, 1) >= 0x80) return done(1, key(Key::Escape));
  // The linux console sends Shift+Tab as ESC TAB; Alt+Tab has no other use here.
  if (second == '\t') return done(2, key(Key::Tab, Modifiers{true, false, false}));
  // Alt as an ESC prefix on a one-byte key.
  ParseStep inner = parse_plain(bytes.substr(1), at_end);
  if (inner.incomplete) return inner;
  if (!inner.event) return done(1 + inner.consumed);
  auto& k = std::get<KeyEvent>(*inner.event);
  k.mods.alt = true;
  if (k.key == Key::Char && k.ch >= 'A' && k.ch <= 'Z') k.ch = static_cast<std::uint8_t>(k.ch + 32);
  inner.consumed += 1;
  return inner;
}

}  // namespace

KeyEvent ascii_key(std::uint8_t b) {
  switch (b) {
    case '\r':
    case '\n':
      return key(Key::Enter);
    case '\t':
      return key(Key::Tab);
    case 0x08:
    case 0x7F:
      return key(Key::Backspace);
    case 0x00:
      return ctrl_char(' ');
    default:
      break;
  }
  if (b < 0x1B) return ctrl_char(static_cast<std::uint8_t>('a' + b - 1));
  if (b < 0x20) return ctrl_char(static_cast<std::uint8_t>('\\' + b - 0x1C));
  return KeyEvent{Key::Char, b, {}};
}

namespace {

// The number of at most kMaxDigits digits at s[i], with i moved past them; -1 when there is
// none, or when the bytes end there (the report is not whole).
inline int sgr_number(const char* s, std::size_t size, std::size_t& i) {
  // Five digits stay below the parameter limit, so the numbers read as read_params reads them.
  constexpr std::size_t kMaxDigits = 5;
  const std::size_t first = i;
  const std::size_t stop = size - i > kMaxDigits ? i + kMaxDigits : size;
  unsigned value = 0;
  for (; i < stop; ++i) {
    const unsigned digit = static_cast<unsigned char>(s[i]) - unsigned{'0'};
    if (digit > 9) break;
    value = value * 10 + digit;
  }
  return i == first || i == size ? -1 : static_cast<int>(value);
}

}  // namespace

std::size_t parse_plain_sgr_mouse(std::string_view bytes, std::optional<MouseEvent>& ev) {
  const std::size_t size = bytes.size();
  const char* const s = bytes.data();
  if (size < 9 || s[0] != kEsc || s[1] != '[' || s[2] != '<') return 0;
  std::size_t i = 3;
  const int button = sgr_number(s, size, i);
  if (button < 0 || s[i++] != ';') return 0;
  const int x = sgr_number(s, size, i);
  if (x < 0 || s[i++] != ';') return 0;
  const int y = sgr_number(s, size, i);
  if (y < 0) return 0;
  const char final_byte = s[i++];
  if (final_byte != 'M' && final_byte != 'm') return 0;
  ev = mouse_from_report(button, x, y, final_byte == 'm', false);
  return i;
}

std::string pasted_text(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::uint8_t b = byte_at(bytes, pos);
    if (b < 0x80) {
      text.push_back(static_cast<char>(b));
      ++pos;
      continue;
    }
    const ParseStep step = parse_text_char(bytes.substr(pos), true);
    if (step.event) text.push_back(static_cast<char>(std::get<KeyEvent>(*step.event).ch));
    pos += step.consumed;
  }
  return text;
}

ParseStep parse_input(std::string_view bytes, bool at_end) {
  if (bytes[0] == kEsc) return parse_escape(bytes, at_end);
  return parse_plain(bytes, at_end);
}

}  // namespace tk::term
