// Printing the chart screen: the screen read back, turned and scaled to 8 by 6 inches, sent to the printer.
#pragma once

namespace print {

// Prints the graphics screen on the chosen model (printerChoice) to the chosen port or
// file. Nothing is shown: a failure is only recorded (lastPrintFailed, lastPrintMessage).
// The picture ports ("F....PNG", "CUPS") take the chart's picture instead
// (picture_print.h); jobTitle names the CUPS job.
void printChartScreen(const char* jobTitle = "");

// Whether the last print failed: the output could not be opened, the port took fewer
// bytes than handed over, a template held an undefined format, or no builder fits.
bool lastPrintFailed();

// What the last print has for the user to read, as a printer not ready does: why CUPS
// could not take the job, or why the file was not written ("Disk full: F1224.DAT not
// saved"). nullptr when there is nothing.
const char* lastPrintMessage();

// What a print that was made has to say ("Saved F0515.PNG"); nullptr when nothing.
const char* lastPrintNotice();

// The video mode the graphics screen stands for: 18 for 640 x 480, 16 for 640 x 350, 6
// for 640 x 200.
int graphicsVideoMode();

}  // namespace print
