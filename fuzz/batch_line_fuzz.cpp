// Batch lines of arbitrary bytes, answered as the command line answers them: every answer is one
// line, every message ends its lines and shows no control character raw (a name echoed into a
// terminal must not reach it as an escape sequence).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/batch_line.h"
#include "app/command_line_conversion.h"

namespace {

[[noreturn]] void fail(const char* what, std::string_view line, std::string_view text) {
  std::fprintf(stderr, "%s: line '%.*s' gave '%.*s'\n", what, static_cast<int>(line.size()),
               line.data(), static_cast<int>(text.size()), text.data());
  std::abort();
}

// C0 but the line end, DEL, C1 written in UTF-8 (0xC2 0x80..0x9F), and a byte 0x80..0x9F that no
// lead byte begins (a C1 control to a terminal that reads 8-bit controls).
bool holds_a_raw_control(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    if ((byte < 0x20 && byte != '\n') || byte == 0x7F) return true;
    std::size_t length = byte < 0x80    ? 1
                         : byte >= 0xF0 ? 4
                         : byte >= 0xE0 ? 3
                         : byte >= 0xC0 ? 2
                                        : 0;
    if (length == 0) return byte <= 0x9F;
    if (byte == 0xC2 && i + 1 < text.size() && static_cast<std::uint8_t>(text[i + 1]) <= 0x9F) {
      return true;
    }
    // A cut or broken sequence: its bytes are looked at one by one.
    for (std::size_t k = 1; k < length; ++k) {
      if (i + k >= text.size() || (static_cast<std::uint8_t>(text[i + k]) & 0xC0) != 0x80) {
        length = 1;
        break;
      }
    }
    i += length;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the options and the country's separators.
  const std::uint8_t choice = data[0];
  app::ConversionOptions options;
  options.table = (choice & 0x10) != 0;
  options.digits = options.table ? 0 : choice % 16;
  const core::Separators separators =
      (choice & 0x20) != 0 ? core::Separators{',', '.'} : core::Separators{'.', ','};
  app::Conversions conversions(options, separators, {});

  std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  while (!input.empty()) {
    const std::size_t end = input.find('\n');
    const std::string_view line = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);

    const app::BatchLine fields = app::split_batch_line(line);
    if (fields.shape != app::BatchLine::Shape::Fields) continue;
    std::string out, message;
    app::ConversionStatus status;
    if (fields.count == 2 && fields.quantity) {
      status = conversions.convert_quantity(fields.fields[0], fields.fields[1], out, message);
    } else if (fields.count == 3) {
      status =
          conversions.convert(fields.fields[0], fields.fields[1], fields.fields[2], out, message);
    } else {
      continue;
    }
    if (status == app::ConversionStatus::Converted) {
      if (!message.empty()) fail("a message beside an answer", line, message);
      if (out.empty() || out.back() != '\n' || out.find('\n') != out.size() - 1) {
        fail("an answer that is not one line", line, out);
      }
      if (out.find(' ') == std::string::npos) fail("an answer without its unit", line, out);
    } else {
      if (!out.empty()) fail("an answer beside a message", line, out);
      if (message.empty() || message.back() != '\n')
        fail("a message without its end", line, message);
      if (holds_a_raw_control(message)) fail("a raw control character", line, message);
    }
  }
  return 0;
}
