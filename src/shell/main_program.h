// The program itself: start-up of the desktop and profile, the main menu loop, and the shutdown.
#pragma once
#include <cstdint>

namespace shell {

extern const char* const MAIN_MENU_TEXTS[8];
extern const char* const MAIN_MENU_TITLE;

// The message on standard output when the profile cannot be saved in the current directory.
constexpr const char* PROFILE_FAILURE_MESSAGE = "Sorry, couldn't create a file named \"USERPRO.FIL\"!\n";

// Called by the shutdown once the PC's text screen is back, before the profile failure
// message is printed: the presenter gives the real terminal back here.
using TerminalRestore = void (*)();
void setTerminalRestore(TerminalRestore restore);

// Runs the program on the PC: start-up, the main menu until Quit or Escape, shutdown.
// SIGTERM and SIGHUP take the same shutdown and end the process with its status. Gives
// the exit status: 0, or 1 when the profile could not be saved (after the message).
int runMainProgram();

// Back to the start of the program: the highlight rule's last choice 3, no menu and no
// terminal restore.
void resetMainProgram();

}  // namespace shell
