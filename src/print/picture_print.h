// The chart as a picture on paper (paper_picture.h), into a PNG file or a CUPS job.
#pragma once
#include <string>

namespace print {

constexpr const char* NO_CUPS_PRINTER_MESSAGE = "No printer is set up for CUPS.";

// Whether the port takes the picture instead of a printer model's bytes: "CUPS", or a
// picture file named F, month, day, ".PNG".
bool isPicturePort(const char* port);

struct PicturePrintOutcome {
  bool failed = false;
  // What the chart shows about the failure ("No printer is set up for CUPS.", the reason
  // CUPS refused the job, or why the file was not written); empty when there is nothing.
  std::string message;
  // What the chart shows after a print that was made ("Saved F0515.PNG"), or empty.
  std::string notice;
};

// Writes the picture into the file of the chart's day (the Selection's: F, month, day,
// ".PNG") for a picture file port, or sends it to CUPS with the title.
PicturePrintOutcome printChartPicture(const char* port, const char* title);

}  // namespace print
