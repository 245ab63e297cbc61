// The program's entry point: the command line, then the terminal presenter and the print server around the main program.
#include <cstdio>

#include "platform/cups/cups_exchange.h"
#include "platform/terminal/terminal.h"
#include "shell/main_program.h"
#include "shell/program_arguments.h"

int main(int argc, char** argv) {
  // A bad argument is refused before the terminal is touched.
  const int arguments = shell::readProgramArguments(argc - 1, argv + 1, stderr);
  if (arguments != shell::ARGUMENTS_OK) return arguments;
  cups::useCupsPrintServer();
  if (!terminal::startTerminal()) return 1;
  shell::setTerminalRestore(terminal::stopTerminal);
  return shell::runMainProgram();
}
