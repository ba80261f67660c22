/*
 * Checks how a locale's decimal and grouping texts become a pair of single-character separators,
 * and how that pair is read from the environment. The first tests pass the texts in directly and
 * format numbers with the result. The later ones set LC_ALL, LC_NUMERIC and LANG through
 * ScopedVariable and require read_country_separators, which may decide by the locale's name alone,
 * to agree with really loading the locale. Environment and locale belong to the whole process, so
 * the tests put the variables back and check that LC_NUMERIC is still "C".
 */
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/country_separators.h"
#include "core/number_text.h"

namespace {

// The locale's texts are strings because one character may take several bytes in UTF-8, as the
// narrow no-break space does with three. The expected pair holds one char for each separator.
struct LocaleCase {
  const char* name;
  std::string decimal_point;
  std::string thousands_sep;
  core::Separators expected;
};

TEST(CountrySeparators, LocaleTextsGiveSeparatorsCodePage437CanShow) {
  // In these cases the decimal is a comma only when the text is exactly ","; other texts, the
  // empty one included, give a point. A grouping character equal to the decimal gives way to the
  // other of the two: ",," with "." reads as a point, so the grouping becomes a comma.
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
  // The three-byte quote must end up as one plain apostrophe in the formatted number.
  const core::Separators swiss = core::separators_from_locale_texts(".", "\xE2\x80\x99");
  EXPECT_EQ(core::format_pattern(4050367.542, "#,###.000", swiss), "4'050'367.542");
}

TEST(CountrySeparators, ACommaLocaleWithoutGroupingGroupsWithPoints) {
  const core::Separators portuguese = core::separators_from_locale_texts(",", "");
  // In the pattern "," and "." only mark the places for grouping and decimals. The pair decides
  // what is written there, so the two swap in the result.
  EXPECT_EQ(core::format_pattern(1609347.0, "#,###.000", portuguese), "1.609.347,000");
}

TEST(CountrySeparators, ReadingLeavesTheNumericLocaleAtC) {
  const core::Separators separators = core::read_country_separators();
  // The pair depends on the environment the test runs in, so only what holds for any locale is
  // checked.
  EXPECT_TRUE(separators.decimal == '.' || separators.decimal == ',');
  EXPECT_NE(separators.thousands, '\0');
  // With a null pointer setlocale only asks for the name. In another numeric locale the C library
  // could read and write numbers with a decimal comma.
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}

// Sets one environment variable for the life of the object, then puts back what was there.
class ScopedVariable {
 public:
  // The old text is copied before the change, because setenv may invalidate the pointer getenv
  // returned. A null value removes the variable, while "" leaves it set but empty. The name is
  // kept as a pointer and must outlive the object.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    // An empty optional means that the variable did not exist, so it is removed again. One that
    // was set to "" comes back as "".
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // A copy would restore the old value a second time, possibly over a later setting.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(CountrySeparators, NameShortcutAgreesWithLoadingTheLocale) {
  // Names of the C locale in UTF-8 skip loading; the rest load. Either way the pair must be what
  // loading the locale gives, installed or not.
  const std::vector<const char*> names = {"C.UTF-8", "C.utf8",      "c.utf8",     "C.Utf-8",
                                          "C",       "POSIX",       "C.UTF-8@x",  "C.ISO-8859-1",
                                          "",        "de_DE.UTF-8", "xx_YY.UTF-8"};
  // With LC_ALL empty the lookup falls through to these two, so they are removed to keep the
  // machine's own settings out of the cases.
  const ScopedVariable no_numeric("LC_NUMERIC", nullptr);
  const ScopedVariable no_lang("LANG", nullptr);
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const ScopedVariable all("LC_ALL", name);
    EXPECT_EQ(core::read_country_separators(), core::separators_of_loaded_locale());
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  }
}

TEST(CountrySeparators, TheNumericLocaleNameIsTakenInTheOrderSetlocaleTakesIt) {
  // The shortcut must not answer for C.UTF-8 in LANG when LC_ALL or LC_NUMERIC names another
  // locale, nor stop at a variable that is set but empty.
  struct Case {
    // A null pointer stands for a variable that is not set, "" for one that is set but empty; both
    // must be passed over.
    const char *all, *numeric, *lang;
    std::string_view expected;
  };
  const std::vector<Case> cases = {
      {"de_DE.UTF-8", "fr_FR", "C.UTF-8", "de_DE.UTF-8"},
      {nullptr, "de_DE.UTF-8", "C.UTF-8", "de_DE.UTF-8"},
      {"", "de_DE.UTF-8", "C.UTF-8", "de_DE.UTF-8"},
      {"", "", "de_DE.UTF-8", "de_DE.UTF-8"},
      {"C.UTF-8", "de_DE.UTF-8", nullptr, "C.UTF-8"},
      {nullptr, nullptr, nullptr, ""},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    // "-" stands in for null, since a std::string must not be built from a null pointer.
    SCOPED_TRACE(std::string(c.all ? c.all : "-") + " " + (c.numeric ? c.numeric : "-") + " " +
                 (c.lang ? c.lang : "-"));
    const ScopedVariable all("LC_ALL", c.all);
    const ScopedVariable numeric("LC_NUMERIC", c.numeric);
    const ScopedVariable lang("LANG", c.lang);
    EXPECT_EQ(core::numeric_locale_name(), c.expected);
    EXPECT_EQ(core::read_country_separators(), core::separators_of_loaded_locale());
  }
}

TEST(CountrySeparators, OnlyTheCLocaleInUtf8IsKnownByName) {
  // The case of the encoding and its hyphen do not matter, but the leading C must be a capital:
  // "c.utf8" is refused below.
  for (const char* name : {"C.UTF-8", "C.utf8", "C.uTf-8"}) {
    EXPECT_TRUE(core::names_c_locale_in_utf8(name)) << name;
  }
  // The whole name has to match, so a modifier such as "@euro" or one extra letter is enough to
  // refuse it.
  for (const char* name :
       {"C", "POSIX", "C.", "C.UTF-8@euro", "C.utf8x", "en_US.UTF-8", "Cx.utf8", "c.utf8", ""}) {
    EXPECT_FALSE(core::names_c_locale_in_utf8(name)) << name;
  }
}

}  // namespace
