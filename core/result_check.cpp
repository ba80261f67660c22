#include "core/result_check.h"

#include <utility>

#include "core/number_text.h"

namespace core {
namespace {

struct ReadableCaption {
  int point_position = 0;  // counted from 1; 0 when the caption has no point
  double value = 0;
};

ReadableCaption read_caption(const std::string& caption, Separators separators) {
  ReadableCaption read;
  if (separators.decimal == '.') {
    const std::size_t point = caption.find('.');
    read.point_position = point == std::string::npos ? 0 : static_cast<int>(point) + 1;
    read.value = read_number(caption);
    return read;
  }
  // Pattern formatting writes the decimal separator once, after every thousands separator, so the
  // last one is the point even if both separators were the same character.
  const std::size_t point = caption.rfind(separators.decimal);
  read.point_position = point == std::string::npos ? 0 : static_cast<int>(point) + 1;
  std::string plain;
  plain.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (i == point) {
      plain += '.';
    } else if (caption[i] != separators.thousands) {
      plain += caption[i];
    }
  }
  read.value = read_number(plain);
  return read;
}

}  // namespace

CheckedResult check_result(std::string caption, Separators separators) {
  const ReadableCaption read = read_caption(caption, separators);
  if (read.value == 0) return {std::string(kTooSmallCaption), false};
  if (read.point_position > kHighestPointPosition) return {std::string(kTooBigCaption), true};
  return {std::move(caption), false};
}

}  // namespace core
