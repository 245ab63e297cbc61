// The program's entry point: the terminal presenter around the main program.
#include "platform/terminal/terminal.h"
#include "shell/main_program.h"

int main() {
  if (!terminal::startTerminal()) return 1;
  shell::setTerminalRestore(terminal::stopTerminal);
  return shell::runMainProgram();
}
