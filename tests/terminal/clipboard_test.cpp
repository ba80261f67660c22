#include "toolkit/terminal/clipboard.h"

#include <gtest/gtest.h>

namespace tk::term {
namespace {

TEST(Clipboard, Base64OfEveryLengthModuloThree) {
  struct Case {
    std::string_view bytes, encoded;
  };
  const Case cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      // High bytes and NUL use all six bits of each digit, '+' and '/' among them.
      {std::string_view("\xff\xfe\x00", 3), "//4A"},
      {"\xfb\xef\xbe", "++++"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(base64(c.bytes), c.encoded);
  }
}

TEST(Clipboard, TextIsSentAsTheGlyphsTheTerminalShows) {
  EXPECT_EQ(clipboard_bytes("3.107 miles", true), "\x1b]52;c;My4xMDcgbWlsZXM=\a");
  // Code-page-437 0xF8 is the degree sign: "°C" in UTF-8, "oC" as ASCII stand-ins.
  EXPECT_EQ(clipboard_bytes("\xf8"
                            "C",
                            true),
            "\x1b]52;c;wrBD\a");
  EXPECT_EQ(clipboard_bytes("-40.00 \xf8", false), "\x1b]52;c;LTQwLjAwIG8=\a");
}

}  // namespace
}  // namespace tk::term
