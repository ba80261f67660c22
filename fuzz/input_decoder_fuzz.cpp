// Random bytes, split at random points and fed at random times: the decoder must not crash,
// hang or grow, and every event it gives must be well formed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "toolkit/terminal/input_decoder.h"

namespace {

void check(const tk::Event& ev) {
  if (const auto* k = std::get_if<tk::KeyEvent>(&ev)) {
    if (k->key > tk::Key::F12) std::abort();
    if (k->key != tk::Key::Char && k->ch != 0) std::abort();
    if (k->key == tk::Key::Char && k->mods.alt && k->ch >= 'A' && k->ch <= 'Z') std::abort();
  } else if (const auto* m = std::get_if<tk::MouseEvent>(&ev)) {
    if (m->row < 0 || m->col < 0 || m->row > 10000 || m->col > 10000) std::abort();
    if (m->button < 0 || m->button > 2) std::abort();
    if (m->action > tk::MouseAction::WheelDown) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tk::InputDecoder decoder;
  std::uint64_t now = 0;
  std::size_t pos = 0;
  std::size_t bytes_fed = 0;
  std::size_t events = 0;
  // Each chunk: one control byte (length and time step), then the bytes it announces.
  while (pos < size) {
    const std::uint8_t control = data[pos++];
    const std::size_t length = std::min<std::size_t>(control & 0x1F, size - pos);
    now += (control >> 5) * 15u;  // 0 to 105 ms: both sides of the Esc timeout
    decoder.feed(std::string_view(reinterpret_cast<const char*>(data + pos), length), now);
    pos += length;
    bytes_fed += length;
    const int wait = decoder.timeout_ms(now);
    // An open paste waits up to its own limit, counted from its last byte, for the end marker
    // (bytes were fed just now); anything else up to Esc's.
    if (wait < -1 ||
        wait > std::max(tk::InputDecoder::kEscapeTimeoutMs, tk::InputDecoder::kPasteTimeoutMs))
      std::abort();
    while (auto ev = decoder.next(now)) {
      check(*ev);
      if (++events > bytes_fed) std::abort();  // never more events than bytes
    }
  }
  // Once time has passed, nothing is left waiting.
  now += 1000;
  while (auto ev = decoder.next(now)) check(*ev);
  if (decoder.timeout_ms(now) != -1) std::abort();
  return 0;
}
