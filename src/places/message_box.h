// A one-line framed message that waits for a key and gives it back.
#pragma once

namespace places {

// Added to the scan code of an extended key in messageBox's answer, so that no extended
// key reads as a letter (Delete is scan code 83, the code of "S").
constexpr int EXTENDED_KEY_ANSWER = 0x100;

// Shows text in a shadowed single-framed window on rows 11..13, centred, waits for one
// key (the left mouse button is Enter, the right one Escape), closes the window and
// gives the key: a plain character, or EXTENDED_KEY_ANSWER + the scan code.
int messageBox(const char* text);

}  // namespace places
