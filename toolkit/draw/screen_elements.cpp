#include "toolkit/draw/screen_elements.h"

#include "toolkit/errors.h"

namespace tk {

namespace {

constexpr std::uint8_t kOn = 255;

constexpr std::array<std::uint8_t, ScreenElements::kCount> kInitialScheme = {
    15, 7, 0, kOn, 0, 0, 7, 176, 8, 7, 0, 0, 7, 7, 0, kOn, 0, 15};

// Indices and values are compared as unsigned 16-bit numbers, so negatives are out of range.
constexpr std::uint16_t as_unsigned(std::int16_t v) {
  return static_cast<std::uint16_t>(v);
}

void check_index(std::int16_t index) {
  if (as_unsigned(index) >= ScreenElements::kCount) raise(err::kPropertyNotFound);
}

}  // namespace

ScreenElements::ScreenElements() : bytes_(kInitialScheme) {}

std::int16_t ScreenElements::get(std::int16_t index) const {
  check_index(index);
  const std::uint8_t b = byte(index);
  if (index == kDesktopPattern) return b;
  return static_cast<std::int8_t>(b);
}

void ScreenElements::set(std::int16_t index, std::int16_t value) {
  check_index(index);
  if (index == kDesktopPattern) {
    if (as_unsigned(value) > 255) raise(err::kInvalidPropertyValue);
    // The pattern is re-applied on every set: the owner drops any earlier screen copy on this
    // notification, which must come before a new copy is taken.
    bytes_[index] = static_cast<std::uint8_t>(value);
    if (on_change) on_change(index);
    if (bytes_[index] == 0) {
      if (screen_cols != 80) raise(err::kInvalidScreenMode);
      if (on_take_desktop_copy) on_take_desktop_copy();
    }
    return;
  }
  std::uint8_t new_byte = 0;
  if (index == kShadow || index == kThreeD) {
    new_byte = value != 0 ? kOn : 0;
  } else {
    if (as_unsigned(value) > 15) raise(err::kInvalidPropertyValue);
    new_byte = static_cast<std::uint8_t>(value);
  }
  if (bytes_[index] == new_byte) return;
  bytes_[index] = new_byte;
  if (on_change) on_change(index);
}

}  // namespace tk
