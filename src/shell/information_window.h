// The main menu's "Read information about this program": a full-screen text about the program.
#pragma once

namespace shell {

// Opens the information window over the desktop, waits for a key or a mouse button and
// closes it again, leaving the screen as it was.
void showInformation();

}  // namespace shell
