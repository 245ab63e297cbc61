// The sound-alike code of a name (a letter and three digits) and the match of a name against a search code.
#pragma once

namespace places {

constexpr int SOUND_CODE_LENGTH = 4;
constexpr int SOUND_CODE_MAX_NAME = 30;  // the longest name makeSoundCode accepts

// Writes into code (SOUND_CODE_LENGTH + 1 characters, terminated) the name's first
// character in upper case followed by the first three digits of the name's consonants;
// neighbours with the same digit count once, a vowel, H, W or any other character
// between them makes them count twice, and "0" fills the code of a short name. Gives 1,
// or -1 with code untouched when the name is longer than SOUND_CODE_MAX_NAME.
int makeSoundCode(const char* name, char* code);

// The code of a gazetteer name from its first letter on: leading characters that are not
// letters are skipped. A name without letters gets an empty first character. 1, or -1
// as makeSoundCode.
int makeNameSoundCode(const char* name, char* code);

// Whether a name's code (makeNameSoundCode) matches searchCode: the first characters are
// the same letter, and each of the search code's three digits is either "0" (anything
// matches from there on) or the same digit.
bool soundCodesMatch(const char* nameCode, const char* searchCode);

// Whether a gazetteer name sounds like searchCode: after any leading characters that are
// not letters, the name's first letter in upper case is the code's first character, and
// each of the code's three digits is either "0" (anything matches from there on) or the
// digit of the name's own code at that position.
bool soundsLike(const char* name, const char* searchCode);

}  // namespace places
