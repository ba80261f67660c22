/*
 * Finds which units of the model a typed name may mean. While the program is built, the names of
 * kUnits and kSharedNames are flattened into kIndex, sorted by folded text, and the names of
 * several words are also reduced to order-free keys in the sorted kKeys; static assertions check
 * both tables. At run time a name goes through fold_name first, and the lookups take its folded
 * view, since they compare it without folding it to "metre" or "litre" themselves. Each lookup
 * searches the constant tables by bisection and returns a UnitSet, so several entries of one unit
 * set the same bit.
 */
#include "core/unit_name_index.h"

#include <algorithm>
#include <cstdint>

#include "core/unit_data.h"

namespace core {
namespace {

using unit_data::kSharedNames;
using unit_data::kUnits;
// A unit's position in kUnits is its bit in a UnitSet, so a longer table would have units without
// a bit.
static_assert(std::size(kUnits) <= kUnitCapacity);

// A shared symbol names two units on purpose (unit_data::kSharedNames).
enum class Kind : std::uint8_t { Word, Symbol, Cased, Shared };

// One name of one unit. The text stays as the model writes it, because units_named_as_written
// compares it with its case; the other comparisons fold it as they go.
struct Entry {
  std::string_view text;
  std::uint16_t unit;
  // Decides which lookups may use the entry: a Word counts in all of them, a Symbol or Shared name
  // not for an added "s" or a beginning, and a Cased name only when typed as written.
  Kind kind;
};

constexpr char fold_char(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The model's names are written with "metre" and "litre", so folding them is folding case.
constexpr int compare_folded(std::string_view a, std::string_view b) {
  // Where one text begins the other, the shorter sorts first. The names with a common beginning
  // therefore stand together in kIndex, which units_begun relies on.
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char x = fold_char(a[i]);
    const char y = fold_char(b[i]);
    // Bytes compare as unsigned, so the order of non-ASCII names does not depend on whether char
    // is signed.
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

constexpr std::size_t count_in(NameList list) {
  std::size_t n = 0;
  for_each_name(list, [&](std::string_view) { ++n; });
  return n;
}

// Must count just what build_index adds, as it sizes that array: two for name and singular, then
// the four lists, then one entry for each unit of a shared name.
constexpr std::size_t count_names() {
  std::size_t n = 0;
  for (const UnitDefinition& u : kUnits) {
    n += 2 + count_in(u.symbols) + count_in(u.words) + count_in(u.sides) + count_in(u.cased);
  }
  for (const auto& shared : kSharedNames) n += count_in(shared.units);
  return n;
}

// The unit of that name; a name that is none stops the build.
constexpr std::uint16_t unit_called(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kUnits); ++i) {
    if (kUnits[i].name == name) return static_cast<std::uint16_t>(i);
  }
  // Reaching a throw during constant evaluation is a compile error, which is how a misspelt unit
  // name is caught.
  throw "a shared name's unit is not in the model";
}

constexpr std::size_t kNameCount = count_names();

constexpr bool sides_fit() {
  for (const UnitDefinition& u : kUnits) {
    if (count_in(u.sides) > kMostSides) return false;
  }
  return true;
}
static_assert(sides_fit(), "a unit with more table texts than table_pair looks at");

constexpr std::array<Entry, kNameCount> build_index() {
  std::array<Entry, kNameCount> index{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < std::size(kUnits); ++i) {
    const UnitDefinition& u = kUnits[i];
    const auto unit = static_cast<std::uint16_t>(i);
    const auto add = [&](Kind kind) {
      // The kind is captured by value because the returned callback outlives add's parameter; the
      // index and its counter are shared by reference.
      return [&, kind](std::string_view text) { index[n++] = {text, unit, kind}; };
    };
    add(Kind::Word)(u.name);
    add(Kind::Word)(u.singular);
    for_each_name(u.symbols, add(Kind::Symbol));
    for_each_name(u.words, add(Kind::Word));
    for_each_name(u.sides, add(Kind::Word));
    for_each_name(u.cased, add(Kind::Cased));
  }
  for (const auto& shared : kSharedNames) {
    for_each_name(shared.units, [&](std::string_view unit) {
      index[n++] = {shared.name, unit_called(unit), Kind::Shared};
    });
  }
  // Entries that fold alike come out in no particular order, which does no harm: the lookups
  // collect the whole equal range into a set.
  std::sort(index.begin(), index.end(),
            [](const Entry& a, const Entry& b) { return compare_folded(a.text, b.text) < 0; });
  return index;
}

constexpr std::array<Entry, kNameCount> kIndex = build_index();

// A name that folds like another name of another unit would make that unit's name a matter of
// case: only the symbols that keep their case may.
constexpr bool folded_names_are_one_unit() {
  for (std::size_t i = 1; i < kIndex.size(); ++i) {
    const Entry& a = kIndex[i - 1];
    const Entry& b = kIndex[i];
    const auto exempt = [](Kind kind) { return kind == Kind::Cased || kind == Kind::Shared; };
    if (exempt(a.kind) || exempt(b.kind) || a.unit == b.unit) continue;
    if (compare_folded(a.text, b.text) == 0) return false;
  }
  return true;
}

// A name of several words in a form that ignores their order, number and punctuation:
// "gallons, Imperial", "Imperial gallon" and "gallon (imp)" are all "gallon imperial".
struct WordKey {
  std::array<char, 64> chars{};
  std::size_t size = 0;
  constexpr std::string_view view() const { return {chars.data(), size}; }
};

constexpr std::size_t kMaxWords = 6;
constexpr std::size_t kMaxWordSize = 24;

struct Words {
  std::array<std::array<char, kMaxWordSize>, kMaxWords> words{};
  std::array<std::size_t, kMaxWords> sizes{};
  std::size_t count = 0;

  constexpr std::string_view word(std::size_t i) const { return {words[i].data(), sizes[i]}; }
};

constexpr std::string_view kAbbreviations[][2] = {
    {"imp", "imperial"}, {"naut", "nautical"}, {"liquid", "liq"}, {"fluid", "fl"},
    {"oz", "ounce"},     {"gal", "gallon"},    {"qt", "quart"},
};

// Maps to whichever form the keys use, not always the longer: "oz" becomes "ounce", but "fluid"
// becomes "fl".
constexpr std::string_view in_full(std::string_view word) {
  for (const auto& pair : kAbbreviations) {
    if (word == pair[0]) return pair[1];
  }
  return word;
}

// Pre: the name is folded. Fewer than two words, or too many or too long, give an empty key.
constexpr WordKey word_key(std::string_view folded) {
  Words words;
  std::array<char, kMaxWordSize> word{};
  std::size_t size = 0;
  bool too_big = false;
  const auto end_word = [&] {
    if (size == 0) return;
    if (words.count == kMaxWords) {
      too_big = true;
    } else {
      std::string_view w = in_full(std::string_view(word.data(), size));
      // Words of one or two letters keep their "s", so "us" stays whole. A clipped form such as
      // "inche" is harmless, because the model's names are clipped the same way.
      if (w.size() >= 3 && w.back() == 's') w.remove_suffix(1);
      // Copied because w may view the buffer that the next word overwrites.
      std::copy(w.begin(), w.end(), words.words[words.count].begin());
      words.sizes[words.count++] = w.size();
    }
    size = 0;
  };
  for (const char c : folded) {
    if (c == ' ' || c == '(' || c == ')' || c == ',') {
      end_word();
    } else if (c != '.' && c != '\'') {
      // A stop or apostrophe is dropped without ending the word, so "b.t.u" is one word. A letter
      // too many marks the whole name as refused instead of cutting the word short, which could
      // make it equal another.
      if (size == kMaxWordSize) {
        too_big = true;
      } else {
        word[size++] = c;
      }
    }
  }
  // The last word has no separator after it to end it.
  end_word();
  WordKey key;
  // A single word needs no key, as the search by folded text already covers it.
  if (too_big || words.count < 2) return key;
  std::array<std::string_view, kMaxWords> sorted{};
  for (std::size_t i = 0; i < words.count; ++i) sorted[i] = words.word(i);
  // At most six words: an insertion sort (std::sort's small-range path draws a false array
  // bounds warning here).
  for (std::size_t i = 1; i < words.count; ++i) {
    for (std::size_t j = i; j > 0 && sorted[j] < sorted[j - 1]; --j)
      std::swap(sorted[j], sorted[j - 1]);
  }
  // Six words of full length do not fit the key: such a name is no unit's.
  std::size_t length = words.count - 1;
  // The length starts at the number of spaces between the words: "gallon imperial" takes 1 + 6 + 8
  // = 15 characters.
  for (std::size_t i = 0; i < words.count; ++i) length += sorted[i].size();
  if (length > key.chars.size()) return WordKey{};
  for (std::size_t i = 0; i < words.count; ++i) {
    if (i > 0) key.chars[key.size++] = ' ';
    for (const char c : sorted[i]) key.chars[key.size++] = c;
  }
  return key;
}

struct KeyEntry {
  WordKey key;
  std::uint16_t unit;
};

constexpr std::array<char, 64> folded_copy(std::string_view text) {
  std::array<char, 64> chars{};
  for (std::size_t i = 0; i < text.size() && i < chars.size(); ++i) chars[i] = fold_char(text[i]);
  return chars;
}

constexpr WordKey key_of(const Entry& entry) {
  // A key has lost the case of its name, so a Cased name must not get one. The size test comes
  // before folded_copy, which would cut a longer text at 64.
  if (entry.kind == Kind::Cased || entry.text.size() > 64) return {};
  const std::array<char, 64> chars = folded_copy(entry.text);
  return word_key(std::string_view(chars.data(), entry.text.size()));
}

// Runs the same test as build_keys in a pass of its own, since the array's size must be known
// before it is filled.
constexpr std::size_t count_keys() {
  std::size_t n = 0;
  for (const Entry& entry : kIndex) n += key_of(entry).size > 0 ? 1 : 0;
  return n;
}

constexpr std::size_t kKeyCount = count_keys();

constexpr std::array<KeyEntry, kKeyCount> build_keys() {
  std::array<KeyEntry, kKeyCount> keys{};
  std::size_t n = 0;
  for (const Entry& entry : kIndex) {
    const WordKey key = key_of(entry);
    if (key.size > 0) keys[n++] = {key, entry.unit};
  }
  std::sort(keys.begin(), keys.end(),
            [](const KeyEntry& a, const KeyEntry& b) { return a.key.view() < b.key.view(); });
  return keys;
}

constexpr std::array<KeyEntry, kKeyCount> kKeys = build_keys();

constexpr bool word_keys_are_one_unit() {
  for (std::size_t i = 1; i < kKeys.size(); ++i) {
    // Comparing neighbours is enough: equal keys stand together after the sort, so a run with two
    // units has a place where the unit changes.
    if (kKeys[i - 1].key.view() == kKeys[i].key.view() && kKeys[i - 1].unit != kKeys[i].unit) {
      return false;
    }
  }
  return true;
}

static_assert(folded_names_are_one_unit(), "two units share a name that differs only in case");
static_assert(word_keys_are_one_unit(), "two units share a name up to the order of its words");

// The entries whose folded text equals `folded`.
std::pair<const Entry*, const Entry*> equal_entries(std::string_view folded) {
  // The comparison looks at the text alone, so the unit and kind of the probe entry are
  // placeholders. A name not in the index gives an empty range.
  const auto range = std::equal_range(
      kIndex.begin(), kIndex.end(), Entry{folded, 0, Kind::Word},
      [](const Entry& a, const Entry& b) { return compare_folded(a.text, b.text) < 0; });
  return {range.first, range.second};
}

void replace_spelling(FoldedName& name, std::string_view from, std::string_view to) {
  // Pre: both spellings have the same length, since the text is overwritten in place and the size
  // kept. This view sees the changes as they are made, and the search resumes behind each one.
  const std::string_view text = name.view();
  for (std::size_t at = text.find(from); at != std::string_view::npos;
       at = text.find(from, at + to.size())) {
    std::copy(to.begin(), to.end(), name.chars.begin() + static_cast<std::ptrdiff_t>(at));
  }
}

}  // namespace

std::optional<FoldedName> fold_name(std::string_view name) {
  FoldedName folded;
  // The limit is 64 bytes, not characters. Case is folded before the spellings, so "Meter" is also
  // found as "meter".
  if (name.size() > folded.chars.size()) return std::nullopt;
  for (const char c : name) folded.chars[folded.size++] = fold_char(c);
  // Both spellings are as long as each other, so one pass in place does.
  replace_spelling(folded, "meter", "metre");
  replace_spelling(folded, "liter", "litre");
  return folded;
}

UnitSet units_named_as_written(std::string_view name, std::string_view folded) {
  UnitSet units;
  const auto [first, last] = equal_entries(folded);
  for (const Entry* e = first; e != last; ++e) {
    // The folded text only narrows the search; the name as typed decides. "meter" thus does not
    // count as written where the model has "metre", and is left to units_named.
    if (e->text == name) units.set(e->unit);
  }
  return units;
}

UnitSet units_named(std::string_view folded) {
  UnitSet units;
  if (folded.empty()) return units;
  const auto [first, last] = equal_entries(folded);
  for (const Entry* e = first; e != last; ++e) {
    if (e->kind != Kind::Cased) units.set(e->unit);
  }
  // Leaves room in the buffer for the added "s".
  if (folded.size() < 63) {
    std::array<char, 64> plural{};
    std::copy(folded.begin(), folded.end(), plural.begin());
    plural[folded.size()] = 's';
    const auto [p_first, p_last] =
        equal_entries(std::string_view(plural.data(), folded.size() + 1));
    for (const Entry* e = p_first; e != p_last; ++e) {
      // Only words have plurals: "m" must not pick up a symbol written "ms".
      if (e->kind == Kind::Word) units.set(e->unit);
    }
  }
  const WordKey key = word_key(folded);
  // An empty key means the name has no form of several words, so there is nothing to search for.
  if (key.size > 0) {
    const auto range = std::equal_range(
        kKeys.begin(), kKeys.end(), KeyEntry{key, 0},
        [](const KeyEntry& a, const KeyEntry& b) { return a.key.view() < b.key.view(); });
    for (auto it = range.first; it != range.second; ++it) units.set(it->unit);
  }
  return units;
}

UnitSet units_begun(std::string_view folded) {
  UnitSet units;
  if (folded.empty()) return units;
  // The first entry not below the beginning; the names that start with it follow from here without
  // a gap, a name equal to it included.
  const auto* it = std::lower_bound(
      kIndex.begin(), kIndex.end(), folded,
      [](const Entry& e, std::string_view text) { return compare_folded(e.text, text) < 0; });
  for (; it != kIndex.end(); ++it) {
    if (it->text.size() < folded.size() ||
        compare_folded(it->text.substr(0, folded.size()), folded) != 0) {
      break;
    }
    // Entries of other kinds are passed over without ending the walk, as words with the same
    // beginning may follow them.
    if (it->kind == Kind::Word) units.set(it->unit);
  }
  return units;
}

}  // namespace core
