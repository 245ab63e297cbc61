// The chart's four text styles and the checked font change that ends the program on failure.
#pragma once

namespace chart {

enum ChartTextStyle {
  STYLE_PLAIN,
  STYLE_DAY,
  STYLE_HEADING,
  STYLE_PHASE,
  STYLE_LIST,  // the period list over the chart: the 8 x 8 font in every layout
};

// Selects a style for the current display class. Every font change is checked: on a
// failure graphics is closed, " Graphics System Error: %s\n" is printed and the program
// ends with status 1.
void selectTextStyle(ChartTextStyle style);

// Draws text at (x, y) in a style, then goes back to the plain style (which in the small
// layout also puts the user size back to x 1/1, y 3/4).
void drawStyledText(ChartTextStyle style, int x, int y, const char* text);

// Closes graphics, prints the driver's message for code and ends with status 1.
[[noreturn]] void failGraphics(int code);

// Ends the program with status 1 after a graphics failure, printing message (which may be
// empty) on standard output. When the program has a shutdown (the termination handler),
// that runs first, so the profile is saved and the terminal restored before the message.
[[noreturn]] void endAfterGraphicsFailure(const char* message);

}  // namespace chart
