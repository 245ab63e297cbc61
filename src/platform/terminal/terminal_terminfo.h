// Reads string capabilities of the current terminal description (kept apart: term.h defines many macros).
#pragma once

namespace terminal {

// The capability's bytes, or nullptr when the terminal has none.
const char* terminfoString(const char* name);

}  // namespace terminal
