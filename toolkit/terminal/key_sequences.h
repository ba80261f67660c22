#pragma once
// The keys behind CSI and SS3 sequences, in the xterm, VT220, rxvt and linux-console dialects.

#include <optional>
#include <span>

#include "toolkit/terminal/event.h"

namespace tk::term {

// The modifiers of an xterm modifier parameter (1 + shift 1 + alt 2 + ctrl 4 + meta 8; meta
// counts as alt). Values below 2 mean none.
Modifiers modifiers_from_parameter(int parameter);

// The key that a final letter names alone, the same in "ESC [ A" and "ESC O A": the cursor
// keys, Home, End and F1-F4; nullopt for any other byte.
std::optional<Key> letter_key(char final_byte);

// The key of "ESC [ params final"; params as given (missing ones are 0).
std::optional<KeyEvent> csi_key(std::span<const int> params, char final_byte);

// The key of "ESC O params final"; the last parameter, if any, is the modifier ("ESC O 5 S").
std::optional<KeyEvent> ss3_key(std::span<const int> params, char final_byte);

}  // namespace tk::term
