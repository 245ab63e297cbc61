// Code page 437: the Unicode glyph of each screen byte, for showing the screen.
#pragma once
#include <cstdint>
#include <string>

namespace pc {

char32_t cp437ToUnicode(uint8_t byte);
std::string cp437ToUtf8(uint8_t byte);
std::string cp437ToUtf8(const std::string& text);
// Appends the character in UTF-8.
void appendUtf8(std::string& out, char32_t c);
// The byte that shows this character, or -1 when code page 437 has none.
int unicodeToCp437(char32_t c);
// UTF-8 text in code page 437: each character that it has not, and each malformed byte,
// becomes "?".
std::string utf8ToCp437(const std::string& text);

}  // namespace pc
