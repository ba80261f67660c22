/*
 * Turns error numbers into exceptions: raise builds the error through make_error, which takes its
 * text from one fixed table.
 */
#include "toolkit/errors.h"

#include <string>

namespace tk {

namespace {

// Returns nullptr for a code without a text of its own, which make_error must test for before it
// builds a string.
const char* standard_message(int code) {
  switch (code) {
    case err::kOverflow:
      return "Overflow";
    case err::kBadFileNumber:
      return "Bad file name or number";
    case err::kFileNotFound:
      return "File not found";
    case err::kFileAlreadyOpen:
      return "File already open";
    case err::kDiskFull:
      return "Disk full";
    case err::kInputPastEnd:
      return "Input past end of file";
    case err::kTooManyFiles:
      return "Too many files";
    case err::kPathFileAccess:
      return "Path/File access error";
    case err::kInvalidScreenMode:
      return "Invalid screen mode";
    case err::kInvalidPropertyValue:
      return "Invalid property value";
    case err::kInvalidArrayIndex:
      return "Invalid property array index";
    case err::kPropertyNotFound:
      return "Property not found";
    case err::kControlNotFound:
      return "Property or control not found";
    default:
      return nullptr;
  }
}

}  // namespace

// For example, 53 gives "File not found", while 54 is not in the table and would give
// "Application-defined or object-defined error 54"; files.cpp therefore builds its "Bad file mode"
// error directly.
RunTimeError make_error(int code) {
  const char* message = standard_message(code);
  // An unnumbered code still carries a readable message rather than an empty one.
  return RunTimeError(code, message != nullptr ? message
                                               : "Application-defined or object-defined error " +
                                                     std::to_string(code));
}

void raise(int code) {
  throw make_error(code);
}

}  // namespace tk
