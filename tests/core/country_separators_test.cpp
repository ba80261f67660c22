#include <clocale>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/country_separators.h"
#include "core/number_text.h"

namespace {

struct LocaleCase {
  const char* name;
  std::string decimal_point;
  std::string thousands_sep;
  core::Separators expected;
};

TEST(CountrySeparators, LocaleTextsGiveSeparatorsCodePage437CanShow) {
  const std::vector<LocaleCase> cases = {
      {"C / POSIX", ".", "", {'.', ','}},
      // A decimal comma and no grouping: the grouping character must not be a comma too.
      {"pt_PT, bg_BG, gl_ES, sr_RS", ",", "", {',', '.'}},
      {"thousands separator equal to a decimal comma", ",", ",", {',', '.'}},
      {"thousands separator equal to a decimal point", ".", ".", {'.', ','}},
      {"en_US", ".", ",", {'.', ','}},
      {"de_DE", ",", ".", {',', '.'}},
      {"fr_FR (narrow no-break space)", ",", "\xE2\x80\xAF", {',', ' '}},
      {"ru_RU (no-break space)", ",", "\xC2\xA0", {',', ' '}},
      {"de_CH (right single quote)", ".", "\xE2\x80\x99", {'.', '\''}},
      {"modifier letter apostrophe", ".", "\xCA\xBC", {'.', '\''}},
      {"left single quote is not apostrophe-like", ".", "\xE2\x80\x98", {'.', ' '}},
      {"middle dot", ",", "\xC2\xB7", {',', '\xFA'}},
      {"apostrophe", ".", "'", {'.', '\''}},
      {"plain space", ",", " ", {',', ' '}},
      {"Latin-1 no-break space byte", ",", "\xA0", {',', ' '}},
      {"Arabic decimal separator", "\xD9\xAB", "\xD9\xAC", {'.', ' '}},
      {"empty decimal point", "", ",", {'.', ','}},
      {"other single decimal", ";", ",", {'.', ','}},
      {"two-character decimal, read as a point beside a point", ",,", ".", {'.', ','}},
  };
  for (const LocaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(core::separators_from_locale_texts(c.decimal_point, c.thousands_sep), c.expected);
  }
}

TEST(CountrySeparators, SwissGroupingShowsAsApostrophes) {
  const core::Separators swiss = core::separators_from_locale_texts(".", "\xE2\x80\x99");
  EXPECT_EQ(core::format_pattern(4050367.542, "#,###.000", swiss), "4'050'367.542");
}

TEST(CountrySeparators, ACommaLocaleWithoutGroupingGroupsWithPoints) {
  const core::Separators portuguese = core::separators_from_locale_texts(",", "");
  EXPECT_EQ(core::format_pattern(1609347.0, "#,###.000", portuguese), "1.609.347,000");
}

TEST(CountrySeparators, ReadingLeavesTheNumericLocaleAtC) {
  const core::Separators separators = core::read_country_separators();
  EXPECT_TRUE(separators.decimal == '.' || separators.decimal == ',');
  EXPECT_NE(separators.thousands, '\0');
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

}  // namespace
