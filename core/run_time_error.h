#pragma once
// The numbered run-time errors that the core and the toolkit raise, such as 6 "Overflow".

#include <stdexcept>
#include <string>

namespace core {

class RunTimeError : public std::runtime_error {
 public:
  RunTimeError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const noexcept { return code_; }

 private:
  int code_;
};

inline RunTimeError overflow_error() { return RunTimeError(6, "Overflow"); }

}  // namespace core
