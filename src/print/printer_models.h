// The printer models the user chooses from, by index, and the printer choice (model and port).
#pragma once
#include <cstdint>
#include <string_view>

namespace print {

constexpr int PRINTER_MODEL_COUNT = 124;
constexpr int PRINTER_NAME_LENGTH = 24;  // every name is stored padded with blanks to this
constexpr int16_t DEFAULT_PRINTER_INDEX = 46;  // "Epson MX-80"
constexpr int PORT_NAME_LENGTH = 9;            // longest port name kept (plus terminator)
constexpr const char* DEFAULT_PORT_NAME = "LPT1";

// The name of a model, padded with blanks to 24 characters; index 0..123.
const char* printerModelName(int index);
// The same name without its trailing blanks.
std::string_view trimmedPrinterModelName(int index);

// The one printer choice of the run: the model and where its output goes ("LPT1".."LPT3",
// "COM1".."COM4", "-" or a file name such as "F0704.DAT").
struct PrinterChoice {
  int16_t printerIndex = DEFAULT_PRINTER_INDEX;
  char portName[PORT_NAME_LENGTH + 1] = "LPT1";
};

PrinterChoice& printerChoice();

// Stores a port name, cut to 9 characters.
void setPortName(std::string_view name);
// Stores a model index; one outside 0..123 becomes the default 46.
void setPrinterIndex(int index);

}  // namespace print
