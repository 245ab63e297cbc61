// The printer dialog: six overlapping pages of printer models, then the port or file for the output.
#pragma once
namespace print {

// Titles and captions of the dialog's windows.
constexpr const char* PRINTER_PAGE_TITLE = "\xb4 'Enter' Keeps 'ESC' Exits \xc3";
constexpr const char* PRINTER_PAGE_FOOTER = "   More   ";
constexpr const char* PORT_WINDOW_TITLE = "\xb4" "Connect to" "\xc3";
constexpr const char* PORT_WINDOW_FOOTER = "\xb4" "ESC Aborts" "\xc3";

constexpr int PRINTER_PAGE_COUNT = 6;
constexpr int MODELS_PER_PAGE = 22;
constexpr int PORT_ENTRY_COUNT = 13;

// The arrow cells on a page's bottom frame: bright where there is a page that way.
constexpr int PAGE_ARROW_LEADS_ATTR = 0xEE;
constexpr int PAGE_ARROW_ENDS_ATTR = 0x6F;

// The main menu's "Assign a printer and output port": pages through the models (Right and
// Left turn the pages), and a model taken with Enter opens the port window. Escape on a
// page leaves everything as it was.
void choosePrinter();

// The port window for a model: "LPT1".."LPT3", "COM1".."COM4", the file named after the
// Selection's day (F, month, day, ".DAT"), then the chart's picture in a file of that day
// (".PNG") and "CUPS". A choice stores the model and the port. 0 when the user backed out,
// otherwise 1 + the entry taken.
int choosePort(int modelIndex);

}  // namespace print
