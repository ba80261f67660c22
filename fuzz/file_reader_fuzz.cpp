// The settings reader over arbitrary bytes: items are split, read as numbers and narrowed to 16
// bits exactly as the file input does, and nothing but the numbered run-time errors may come out.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "toolkit/errors.h"
#include "toolkit/files/file_item_reader.h"
#include "toolkit/files/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tk::detail::BufferSource source(std::string_view(reinterpret_cast<const char*>(data), size));
  // The settings file has 19 items; a few more show that reading goes on after errors.
  for (int item = 0; item < 24; ++item) {
    const std::size_t start = source.position();
    const std::optional<std::string> text = tk::detail::read_item_text(source);
    if (!text) break;
    // Every item consumes at least its delimiter, so a reader loop always reaches the end.
    if (source.position() == start) __builtin_trap();
    if (text->size() > tk::detail::kItemTextKept) __builtin_trap();
    try {
      tk::to_int16(core::read_number(*text));
    } catch (const tk::RunTimeError& e) {
      if (e.code() != tk::err::kOverflow) __builtin_trap();
    }
  }
  return 0;
}
