// Printing the chart screen: the screen read back, turned and scaled to 8 by 6 inches, sent to the printer.
#pragma once

namespace print {

// Prints the graphics screen on the chosen model (printerChoice) to the chosen port or
// file. Nothing is shown: a failure is only recorded (lastPrintFailed).
void printChartScreen();

// Whether the last print failed: the output could not be opened, the port took fewer
// bytes than handed over, a template held an undefined format, or no builder fits.
bool lastPrintFailed();

// The video mode the graphics screen stands for: 18 for 640 x 480, 16 for 640 x 350, 6
// for 640 x 200.
int graphicsVideoMode();

}  // namespace print
