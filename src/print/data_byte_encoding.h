// How a printer definition sends one image byte: its bits reversed, shifted, ORed, added to, escaped.
#pragma once
#include <cstdint>
#include <vector>

#include "print/printer_definitions.h"

namespace print {

// Appends one image byte as the printer receives it: bits reversed, shifted, ORed, added
// to, and sent twice when it equals the escape byte.
void appendDataByte(const DefinitionBlock& block, uint8_t byte, std::vector<uint8_t>& out);

}  // namespace print
