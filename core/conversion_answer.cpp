/*
 * Turns one conversion request into either a result text or a failure reason, with the unit
 * caption set in both cases. answer_conversion leaves the arithmetic to convert_entry and sorts
 * what comes back: an overflow error, no value, a caption that is really a message, or a result.
 * failure_text then puts the reason into words.
 */
#include "core/conversion_answer.h"

#include <optional>
#include <utility>

#include "core/convert.h"
#include "core/result_check.h"
#include "core/run_time_error.h"

namespace core {
namespace {

std::string_view result_side(int entry, Orientation orientation) {
  return orientation == Orientation::MetricToImperial ? imperial_side(entry) : metric_side(entry);
}

}  // namespace

ConversionAnswer answer_conversion(std::string_view number, int entry, Orientation orientation,
                                   Separators separators) {
  ConversionAnswer answer;
  answer.unit = result_side(entry, orientation);
  std::optional<CheckedResult> checked;
  try {
    checked = convert_entry(number, entry, orientation, separators);
  } catch (const RunTimeError& error) {
    // Overflow: a number, or a result, beyond the double range. The input box is too short
    // to reach it; from the command line it is simply too big.
    if (error.code() != overflow_error().code()) throw;
    answer.failure = ConversionFailure::TooBig;
    return answer;
  }
  // No value means a fuel pair whose divisor came to 0; this test comes first because the later
  // branches read through checked.
  if (!checked) {
    answer.failure = ConversionFailure::ZeroFuel;
  } else if (checked->caption == kTooSmallCaption) {
    answer.failure = ConversionFailure::TooSmall;
  } else if (checked->caption == kTooBigCaption) {
    answer.failure = ConversionFailure::TooBig;
  } else {
    answer.result = std::move(checked->caption);
  }
  return answer;
}

std::string_view failure_text(ConversionFailure failure) {
  switch (failure) {
    case ConversionFailure::TooSmall:
      return kTooSmallCaption;
    case ConversionFailure::TooBig:
      return kTooBigCaption;
    case ConversionFailure::ZeroFuel:
      return "cannot convert 0 between fuel consumption units";
    case ConversionFailure::None:
      break;
  }
  // None has no text, so the view is empty.
  return {};
}

}  // namespace core
