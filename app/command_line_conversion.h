#pragma once
// One conversion asked for by the command line or by a batch line, answered as text.

#include <span>
#include <string>
#include <string_view>

#include "app/conversion_options.h"
#include "app/pair_lookup.h"
#include "app/quantity_terms.h"
#include "app/unit_lookup.h"
#include "core/separators.h"

namespace app {

enum class ConversionStatus {
  Converted,    // the result line was appended
  Failed,       // no result: "Inp. too small", "Input too Big" or a fuel pair with 0
  NotANumber,   // a usage error: NUMBER is not a number, nor a quantity
  NamesMisfit,  // FROM and TO name no two units that convert (or, for --table, no pair)
};

// The exit status that the one-shot form gives for it.
int exit_status(ConversionStatus status);

struct ConversionText {
  bool utf8 = true;  // a non-ASCII separator is written as UTF-8, else as an ASCII stand-in
};

// Answers conversions one after another, from the units' definitions or, for --table, from the
// window's table, remembering the names it has resolved: a batch mostly repeats a few
// conversions.
class Conversions {
 public:
  Conversions(ConversionOptions options, core::Separators separators, ConversionText text)
      : options_(options), separators_(separators), text_(text) {}

  // NUMBER FROM TO. Appends "<result> <unit>\n" to out, or else sets message (without the
  // program's name, one or more lines, each ending in "\n"). Names and numbers echoed in a
  // message have their control characters written as visible escapes.
  ConversionStatus convert(std::string_view number, std::string_view from, std::string_view to,
                           std::string& out, std::string& message);
  // QUANTITY TO: numbers each followed by a unit ("5 ft 11 in"), summed; otherwise as convert.
  ConversionStatus convert_quantity(std::string_view quantity, std::string_view to,
                                    std::string& out, std::string& message);

 private:
  ConversionStatus by_table(std::string_view number, std::string_view from, std::string_view to,
                            std::string& out, std::string& message);
  // quantity_text is the whole of what the terms were read from, for messages.
  ConversionStatus by_definitions(std::span<const QuantityTerm> terms,
                                  std::string_view quantity_text, std::string_view to,
                                  std::string& out, std::string& message);
  // The value of one term in TO, added to sum; the first term's unit gives the decimals and
  // the caption.
  struct Sum;
  ConversionStatus add_term(std::string_view number, std::string_view from, std::string_view to,
                            Sum& sum, std::string& message);
  void append_result(std::string& out, std::string_view result, std::string_view unit) const;

  ConversionOptions options_;
  core::Separators separators_;
  ConversionText text_;
  PairLookup pairs_;
  UnitLookup units_;
};

}  // namespace app
