// The chart picture on paper, written into its file or sent to CUPS.
#include "print/picture_print.h"

#include <cstring>

#include "platform/pc/cups_printer.h"
#include "print/paper_picture.h"
#include "print/port_names.h"
#include "print/print_output.h"

namespace print {
namespace {

bool writePictureFile(const char* name, const std::string& png) {
  if (!openPrintOutput(name)) return false;
  outputBytes(reinterpret_cast<const uint8_t*>(png.data()), png.size());
  closePrintOutput();
  return !printOutputShortWrite();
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
    outcome.failed = !writePictureFile(port, png);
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
