// Reads printer templates written in their readable notation ({ESC}, {FS}, {hh}) into bytes.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace print {

// Appends the bytes of one template in notation: "{ESC}" is 0x1B, "{FS}" 0x1C, "{hh}" the
// byte of two hexadecimal digits; every other character stands for itself. False (and
// nothing appended) when a brace group is none of these.
bool decodeTemplateNotation(std::string_view notation, std::vector<uint8_t>& out);

// Decodes a definition's template list, "s4 {ESC}K<CL>; s5 {0D}{0A}", into the nine
// templates s0..s8 one after the other, each ended by 0xFF (templates not named are
// empty). False when an entry is malformed, named twice or its notation is bad.
bool decodeTemplateList(std::string_view list, std::vector<uint8_t>& out);

}  // namespace print
