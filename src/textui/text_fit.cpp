// Trimming, padding and centring texts.
#include "textui/text_fit.h"

#include <cstring>

namespace textui {

namespace {

// Fits texts into fields by writing into a buffer the caller provides and ending it with a zero.
// Trimming finds both ends before it moves anything; padding trims first and then adds spaces on
// the right, while centring keeps the source's own white space.
bool isWhite(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

int trimText(const char* source, char* destination) {
  const char* start = source;
  while (*start && isWhite(*start)) ++start;
  const char* end = start + std::strlen(start);
  while (end > start && isWhite(end[-1])) --end;
  int length = static_cast<int>(end - start);
  // memmove: source and destination may be the same text.
  std::memmove(destination, start, static_cast<size_t>(length));
  destination[length] = '\0';
  return length;
}

char* padText(const char* source, char* destination, int width) {
  int length = trimText(source, destination);
  while (length < width) destination[length++] = ' ';
  destination[length] = '\0';
  return destination;
}

char* centreText(const char* source, char* destination, int width) {
  int length = static_cast<int>(std::strlen(source));
  int spare = width - length;
  if (spare < 0) spare = 0;
  int before = spare / 2;
  int after = spare - before;
  // The text moves before the spaces are written, so source and destination may be the same
  // buffer. Width 10 and length 5 give spare 5: 2 spaces before, 3 after.
  std::memmove(destination + before, source, static_cast<size_t>(length));
  std::memset(destination, ' ', static_cast<size_t>(before));
  std::memset(destination + before + length, ' ', static_cast<size_t>(after));
  destination[before + length + after] = '\0';
  return destination;
}

}  // namespace textui
