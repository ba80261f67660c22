#pragma once
// Rounding to single precision at the points where the conversion arithmetic asks for it
// (internal to the core).

namespace core {

// Goes through a volatile single so that no excess precision (x87, FLT_EVAL_METHOD != 0) survives.
inline float to_single(double value) {
  volatile float single = static_cast<float>(value);
  return single;
}

}  // namespace core
