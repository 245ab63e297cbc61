// Making sound codes of names and matching gazetteer names against a search code.
#include "places/sound_code.h"

#include <cstring>

namespace places {
namespace {

// The digit of a character: B F P V 1, C G J K Q S X Z 2, D T 3, L 4, M N 5, R 6,
// anything else 0.
char soundDigit(char c) {
  switch (c) {
    case 'B': case 'F': case 'P': case 'V':
    case 'b': case 'f': case 'p': case 'v':
      return '1';
    case 'C': case 'G': case 'J': case 'K': case 'Q': case 'S': case 'X': case 'Z':
    case 'c': case 'g': case 'j': case 'k': case 'q': case 's': case 'x': case 'z':
      return '2';
    case 'D': case 'T': case 'd': case 't':
      return '3';
    case 'L': case 'l':
      return '4';
    case 'M': case 'N': case 'm': case 'n':
      return '5';
    case 'R': case 'r':
      return '6';
    default:
      return '0';
  }
}

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

int makeSoundCode(const char* name, char* code) {
  if (std::strlen(name) > static_cast<size_t>(SOUND_CODE_MAX_NAME)) return -1;
  std::memcpy(code, "?000", SOUND_CODE_LENGTH + 1);
  code[0] = upper(name[0]);
  if (name[0] == '\0') return 1;
  char previous = soundDigit(name[0]);
  int placed = 0;
  for (const char* p = name + 1; *p != '\0' && placed < 3; ++p) {
    char digit = soundDigit(*p);
    if (digit == previous) continue;
    if (digit != '0') code[1 + placed++] = digit;
    previous = digit;
  }
  return 1;
}

int makeNameSoundCode(const char* name, char* code) {
  while (*name != '\0' && !isLetter(*name)) ++name;
  return makeSoundCode(name, code);
}

bool soundCodesMatch(const char* nameCode, const char* searchCode) {
  if (!isLetter(nameCode[0]) || nameCode[0] != searchCode[0]) return false;
  for (int i = 1; i < SOUND_CODE_LENGTH; ++i) {
    if (searchCode[i] == '0') return true;
    if (searchCode[i] != nameCode[i]) return false;
  }
  return true;
}

bool soundsLike(const char* name, const char* searchCode) {
  char own[SOUND_CODE_LENGTH + 1];
  // A name too long to code cannot be compared; gazetteer names are far shorter.
  return makeNameSoundCode(name, own) > 0 && soundCodesMatch(own, searchCode);
}

}  // namespace places
