// The chart picture on paper, written into its file or sent to CUPS.
#include "print/picture_print.h"

#include <cstring>

#include "platform/pc/cups_printer.h"
#include "print/paper_picture.h"
#include "print/port_names.h"
#include "print/print_output.h"
#include "selection/selection.h"

namespace print {
namespace {

// The picture file of the chart being printed: F, the month and day of the Selection's day
// (the chart's), ".PNG", whatever day the port entry was chosen on.
void chartPictureFileName(char (&name)[10]) {
  const selection::Selection& s = selection::current();
  portFileName(s.month + 1, s.day, name, PICTURE_FILE_EXTENSION);
}

void writePictureFile(const std::string& png, PicturePrintOutcome& outcome) {
  char name[10];
  chartPictureFileName(name);
  if (openPrintOutput(name)) {
    outputBytes(reinterpret_cast<const uint8_t*>(png.data()), png.size());
    closePrintOutput();
  }
  outcome.message = printOutputFileProblem();
  outcome.failed = !outcome.message.empty() || printOutputShortWrite();
  if (!outcome.failed) outcome.notice = std::string("Saved ") + name;
}

}  // namespace

bool isPicturePort(const char* port) {
  return std::strcmp(port, CUPS_PORT_NAME) == 0 || isPortFileName(port, PICTURE_FILE_EXTENSION);
}

PicturePrintOutcome printChartPicture(const char* port, const char* title) {
  PicturePrintOutcome outcome;
  const std::string png = chartPicturePng();
  if (png.empty()) {
    outcome.failed = true;
    return outcome;
  }
  if (std::strcmp(port, CUPS_PORT_NAME) != 0) {
    writePictureFile(png, outcome);
    return outcome;
  }
  const pc::CupsJobOutcome job = pc::sendCupsJob(png, "image/png", title);
  if (job.result == pc::CupsJobResult::SENT) return outcome;
  outcome.failed = true;
  outcome.message =
      job.result == pc::CupsJobResult::NO_DESTINATION ? NO_CUPS_PRINTER_MESSAGE : job.error;
  if (outcome.message.empty()) outcome.message = NO_CUPS_PRINTER_MESSAGE;
  return outcome;
}

}  // namespace print
