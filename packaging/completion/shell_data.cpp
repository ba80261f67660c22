/*
 * Renders the completion table as shell source text. Each of the three public functions takes the
 * same named lists from arrays_of, quotes the elements for its shell and writes one assignment per
 * list after a common header. The lists refer to one another by position, so no step may drop or
 * reorder an element. Bash counts array elements from 0, zsh and fish from 1, and the base passed
 * to arrays_of shifts the stored numbers to match.
 */
#include "packaging/completion/shell_data.h"

#include <functional>
#include <vector>

namespace completion {
namespace {

bool plain_character(char c) {
  // The cast is needed where char is signed: such a byte would be negative there and fail the
  // comparison.
  if (static_cast<unsigned char>(c) >= 0x80) return true;  // a byte of a UTF-8 character (µ, °)
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("_./^%+,@-").find(c) != std::string_view::npos;
}

// bash and zsh: in single quotes, where only the quote itself needs care.
std::string single_quoted(std::string_view text) {
  std::string out = "'";
  // A single-quoted string cannot contain its own quote, so the string is closed, an escaped quote
  // added and the string reopened: it's becomes 'it'\''s'.
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// fish: in single quotes, where a backslash escapes the quote and itself.
std::string fish_quoted(std::string_view text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'' || c == '\\') out += '\\';
    out += c;
  }
  return out + "'";
}

// Joins one row into a single element, since these shell arrays hold no nested lists: {0, 2} with
// base 1 gives "1 3". An empty row gives an empty string, which still holds its place.
std::string numbers(const std::vector<std::size_t>& list, std::size_t base) {
  std::string out;
  for (std::size_t n : list) {
    if (!out.empty()) out += ' ';
    out += std::to_string(n + base);
  }
  return out;
}

using Quote = std::function<std::string(std::string_view)>;

// name=(one element a line); fish writes "set -g name" and its elements.
std::string array(std::string_view lead, std::string_view close,
                  const std::vector<std::string>& elements, const Quote& quote) {
  std::string out(lead);
  for (const std::string& e : elements) out += "\n  " + quote(e);
  return out + std::string(close) + "\n";
}

std::vector<std::string> each(const std::vector<std::string>& words,
                              const std::function<std::string(std::string_view)>& change) {
  std::vector<std::string> out;
  for (const std::string& w : words) out.push_back(change(w));
  return out;
}

std::vector<std::string> each(const std::vector<std::vector<std::size_t>>& lists,
                              std::size_t base) {
  std::vector<std::string> out;
  for (const auto& list : lists) out.push_back(numbers(list, base));
  return out;
}

// A vector of pairs, not a map, so that the assignments come out in the order they were added.
struct Arrays {
  std::vector<std::pair<std::string, std::vector<std::string>>> named;
};

// The arrays every script reads, numbered from the shell's first index.
Arrays arrays_of(const CompletionTable& table, std::size_t base, bool typed) {
  std::vector<std::string> options;
  std::vector<std::string> valued;
  for (const CompletionOption& option : table.options) {
    options.push_back(option.name);
    // Such an option is in both lists; valued_options is a subset of options, not the other half.
    if (option.takes_value) valued.push_back(option.name);
  }
  Arrays a;
  a.named.emplace_back("words", table.words);
  // The words are quoted twice on purpose: typed_word adds the double quotes the user's command
  // line needs, and single_quoted later wraps them so that they survive as part of the element's
  // text.
  if (typed) a.named.emplace_back("typed", each(table.words, typed_word));
  a.named.emplace_back("keys", each(table.words, folded));
  a.named.emplace_back("unit_words", each(table.unit_words, base));
  a.named.emplace_back("unit_groups", each(table.unit_groups, base));
  a.named.emplace_back("group_units", each(table.group_units, base));
  a.named.emplace_back("options", options);
  a.named.emplace_back("valued_options", valued);
  return a;
}

const char* const kHeader =
    "# Generated when the program was built, from the names and options its command line\n"
    "# accepts.\n";

}  // namespace

std::string typed_word(std::string_view name) {
  // An empty name counts as not plain and comes out as "", because a bare empty text would be no
  // word at all.
  bool plain = !name.empty();
  for (char c : name) plain = plain && plain_character(c);
  if (plain) return std::string(name);
  std::string out = "\"";
  for (char c : name) {
    // The shell still acts on these four inside double quotes, so a$b is written "a\$b".
    if (c == '"' || c == '\\' || c == '$' || c == '`') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Only the ASCII range is changed, whatever the locale, so the bytes of a UTF-8 character pass
// through intact. Words that differ only in case give equal keys, so keys may repeat although
// words do not.
std::string folded(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string bash_data(const CompletionTable& table) {
  std::string out = kHeader;
  for (const auto& [name, elements] : arrays_of(table, 0, true).named) {
    out += array("_kestconv_" + name + "=(", ")", elements, single_quoted);
  }
  return out;
}

std::string zsh_data(const CompletionTable& table) {
  std::string out = kHeader;
  for (const auto& [name, elements] : arrays_of(table, 1, false).named) {
    // Inside a function typeset would make the array local; -g keeps it global.
    out += array("typeset -ga _kestconv_" + name + ";_kestconv_" + name + "=(", ")", elements,
                 single_quoted);
  }
  return out;
}

std::string fish_data(const CompletionTable& table) {
  std::string out = kHeader;
  for (const auto& [name, elements] : arrays_of(table, 1, false).named) {
    std::string lead = "set -g __kestconv_" + name;
    std::string body;
    // A fish list has no brackets, so a backslash before each line break carries the command on to
    // the next element. With no elements the line ends after the name and sets an empty list.
    for (const std::string& e : elements) body += " \\\n  " + fish_quoted(e);
    out += lead + body + "\n";
  }
  return out;
}

}  // namespace completion
