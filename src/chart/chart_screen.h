// The chart screen: graphics start, the chart display, the status band, the cursor and the keys.
#pragma once

namespace chart {

// The chart of the Selection's place and day, from graphics start to graphics close.
// A registration failure ends the program with status 1 and no message; an
// initialisation failure prints " Graphics System Error: %s\n" and ends with status 1.
// A Ctrl-Break while it runs closes graphics and throws chart::ChartBreak.
void runChart();

// Registers the drivers and fonts, starts graphics (ending the program on failure as
// above), clears the screen and records its geometry; the species guide is shown.
void startChartGraphics();

// One display of the chart without its key loop: preparation, sweep, axis, smoothing
// (unless the curve is kept), curve, and an empty status band.
void drawChartDisplay();

// A centred light-red text in the cleared status band.
void showStatus(const char* text);

// Shows or erases the "Working" mark in the box at the upper right.
void toggleWorking();
bool workingShown();

// Moves the cursor by n columns and shows the clock text of its new column.
void moveCursor(int n);
int cursorColumn();

// Back to the start of the program: no "Working" mark shown, the cursor on column 638.
void resetChartScreen();

// The cursor as the key loop starts it: on column 638, drawn in XOR white, which stays the
// write mode and colour.
void placeStartCursor();

// How the key loop ended.
enum ChartLoopEnd { CHART_LEFT, CHART_REDRAW };

// Reads keys and mouse until the chart ends; CHART_REDRAW after 'T' (the variant has
// flipped, the screen is cleared and the curve is kept for the redraw). 'L' shows the
// period list over the chart until the next key, and the loop goes on.
ChartLoopEnd chartKeyLoop();

}  // namespace chart
