// The printer status line: trimmed model name and port, boxed on row 19.
#include "print/printer_line.h"

#include <cstdio>
#include <string>

#include "print/printer_models.h"
#include "textui/status_box.h"

namespace print {

void drawPrinterLine(char* scratch) {
  const PrinterChoice& choice = printerChoice();
  std::string name(trimmedPrinterModelName(choice.printerIndex));
  std::snprintf(scratch, 81, " \x10 Printer output styled for %s \xaf %s \x11 ", name.c_str(),
                choice.portName);
  textui::drawStatusBox(scratch, 19);
}

}  // namespace print
