// Fitting texts into fields: trimming white space, padding and centring with spaces.
#pragma once

namespace textui {

// Copies source without leading and trailing white space (space, tab, line feed,
// vertical tab, form feed, carriage return); gives the length copied.
int trimText(const char* source, char* destination);
// The trimmed source followed by spaces up to width; a longer text is not cut.
// destination holds at least max(width, length) + 1 characters. Gives destination.
char* padText(const char* source, char* destination, int width);
// (width - length) / 2 spaces, the source, as many spaces again and one more when the
// spare is odd; the source alone when it is longer than width. Gives destination.
char* centreText(const char* source, char* destination, int width);

}  // namespace textui
