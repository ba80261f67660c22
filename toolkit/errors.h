#pragma once
// The toolkit's numbered run-time errors. They share core's error type so that a handler can
// catch every run-time error of the program in one place.

#include "core/run_time_error.h"

namespace tk {

using RunTimeError = core::RunTimeError;

namespace err {
inline constexpr int kOverflow = 6;
inline constexpr int kBadFileNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kTooManyFiles = 67;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kInvalidScreenMode = 271;
inline constexpr int kInvalidPropertyValue = 380;
inline constexpr int kInvalidArrayIndex = 381;
inline constexpr int kPropertyNotFound = 422;
inline constexpr int kControlNotFound = 423;
}  // namespace err

// Builds the error with its standard message ("File not found", "Invalid property value", ...).
RunTimeError make_error(int code);
[[noreturn]] void raise(int code);

}  // namespace tk
