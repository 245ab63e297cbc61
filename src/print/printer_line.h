// The printer status line on row 19 of the main screen: the chosen model and port.
#pragma once

namespace print {

// Formats the line into the lent 81-byte buffer (80 characters and the terminator) and
// draws it boxed and centred on row 19.
void drawPrinterLine(char* scratch);

}  // namespace print
