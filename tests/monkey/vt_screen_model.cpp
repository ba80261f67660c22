// The terminal tests' model of a VT terminal, built into this suite as well: the monkey replays
// the program's frames through it (terminal_replay.h). The model lives with the terminal tests,
// which own it; no library holds the test helpers that several suites share.
#include "tests/terminal/vt_screen.cpp"  // NOLINT(bugprone-suspicious-include)
