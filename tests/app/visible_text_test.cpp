#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/visible_text.h"

namespace {

TEST(VisibleText, ControlCharactersAndBrokenUtf8BecomeEscapesAndTheRestStays) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"kilometres", "kilometres"},
      {"\xC2\xB0"
       "C",
       "\xC2\xB0"
       "C"},                       // °C
      {"\xC2\xB5m", "\xC2\xB5m"},  // µm
      {"\xE2\x82\xAC \xF0\x9F\x98\x80", "\xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"a\\x1b", "a\\x1b"},  // the escape's own text is not doubled
      // C0, DEL: the terminal's own controls.
      {"\x1b]52;c;SGVsbG8=\a", "\\x1b]52;c;SGVsbG8=\\x07"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\t\r\n\x1f", "\\x09\\x0d\\x0a\\x1f"},
      {"\x7f", "\\x7f"},
      // C1 as UTF-8 (U+009B is CSI), and the first character after them.
      {"\xC2\x9B"
       "31m",
       "\\xc2\\x9b31m"},
      {"\xC2\x80\xC2\x9F\xC2\xA0", "\\xc2\\x80\\xc2\\x9f\xC2\xA0"},
      // Bytes of no well-formed character: a lone C1 byte, a cut sequence, overlong forms,
      // surrogates and code points beyond U+10FFFF.
      {"\x9B"
       "2J",
       "\\x9b2J"},
      {"\xE2\x82", "\\xe2\\x82"},
      {"\xC0\x80", "\\xc0\\x80"},
      {"\xE0\x80\xAF", "\\xe0\\x80\\xaf"},
      {"\xED\xA0\x80", "\\xed\\xa0\\x80"},
      {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
      {"\xFF", "\\xff"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(app::visible_text(c.text), c.shown);
  }
}

}  // namespace
