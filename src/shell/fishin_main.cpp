// The program's entry point: the command line, then the terminal presenter around the main program.
#include <cstdio>

#include "about/program_version.h"
#include "platform/pc/clock.h"
#include "platform/terminal/terminal.h"
#include "shell/main_program.h"
#include "shell/program_arguments.h"

int main(int argc, char** argv) {
  // --help, --version and a bad argument are answered before the terminal is touched.
  const int arguments = shell::readProgramArguments(argc - 1, argv + 1, stderr);
  if (arguments == shell::ARGUMENTS_HELP) return about::answer(stdout, stderr, "fishin", shell::HELP_TEXT);
  if (arguments == shell::ARGUMENTS_VERSION) return about::answerVersion(stdout, stderr, "fishin");
  if (arguments != shell::ARGUMENTS_OK) return arguments;
  // The zone is read while a signal still ends the program at once: once the terminal is
  // taken, signals only ask the program to end, which a wait in the reading would not hear.
  pc::setTimeZone(nullptr);
  if (!terminal::startTerminal()) return 1;
  shell::setTerminalRestore(terminal::stopTerminal);
  return shell::runMainProgram();
}
