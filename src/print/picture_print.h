// The chart as a picture on paper: the framebuffer at 4x on white, into a PNG file or a CUPS job.
#pragma once
#include <string>

#include "platform/pc/print_server.h"

namespace print {

// Each screen pixel is a block of this many pixels square in the picture.
constexpr int PICTURE_SCALE = 4;

// The port entry that sends the picture to the system's default printer through CUPS.
constexpr const char* CUPS_PORT_NAME = "CUPS";
constexpr const char* NO_CUPS_PRINTER_MESSAGE = "No printer is set up for CUPS.";
constexpr const char* NO_ANSWER_MESSAGE = "The print server did not answer.";
constexpr const char* NOT_UNDERSTOOD_MESSAGE = "The print server's answer was not understood.";

// Whether the port takes the picture instead of a printer model's bytes: "CUPS", or a
// picture file named F, month, day, ".PNG".
bool isPicturePort(const char* port);

// The PNG of the graphics screen as it comes out on paper: each pixel a 4 x 4 block, the
// screen's black background white, its white black, every other colour as on the screen.
std::string chartPicturePng();

struct PicturePrintOutcome {
  bool failed = false;
  // What the chart shows about the failure ("No printer is set up for CUPS.", the reason
  // CUPS refused the job, ...); empty when there is nothing to show.
  std::string message;
  // What the chart shows after a print that worked ("Sent to KyPDF"), or empty.
  std::string note;
};

// Writes the picture into the file the port names, or sends it to CUPS with the title.
PicturePrintOutcome printChartPicture(const char* port, const char* title);

// What the chart says about a job the print server was sent.
PicturePrintOutcome printServerOutcome(const pc::PrintJobOutcome& job);

}  // namespace print
