// The chart's drawing: headings, frame, phase line, hour ticks, bands, labels, axis, guide and curve.
#include "chart/chart_drawing.h"

#include <cstdio>
#include <cstring>

#include "astro/day_events.h"
#include "chart/activity_curve.h"
#include "chart/chart_layout.h"
#include "chart/chart_prediction.h"
#include "chart/chart_screen.h"
#include "chart/chart_text_style.h"
#include "chart/hours_minutes.h"
#include "chart/species_season.h"
#include "chart/time_base.h"
#include "platform/pc/calendar.h"
#include "platform/pc/clock.h"
#include "platform/pc/graphics.h"
#include "selection/selection.h"
#include "textui/place_name.h"

namespace chart {
namespace {

// Draws the chart's headings, marks, axis and curve from the stored prediction, the activity
// curve, the selection and the current layout. prepareChart must come first: it chooses the
// layout, prepares the time base and, unless the curve is kept, computes the prediction that the
// rest reads. The captions follow, then the column sweep calls the hooks in CHART_SWEEP_DRAWING,
// and last come the axis, the guide and the curve. Colour, write mode and text justification are
// shared graphics state, so several steps rely on what an earlier one left set.
ChartVariant variant = GUIDE_SHOWN;
float axisTopValue = 100.0f;

const ChartLayout& layout() { return *chartGeometry().layout; }

const astro::DayEvents& events() { return chartPrediction().events; }

// The phrase of day d: a phase extreme, then a nearness extreme, among its neighbours.
void phasePhrase(int d, char* out) {
  // Reads days d - 1 to d + 1, so days 1 and 2 need events for days 0 to 3. The comparisons are
  // strict: a tie with a neighbour gives no phrase. The longest result, "FULL and farthest and ",
  // has 22 characters and fits the caller's 24 with its terminator.
  const astro::DayEvents& e = events();
  out[0] = '\0';
  if (e.moonPhase[d] > e.moonPhase[d - 1] && e.moonPhase[d] > e.moonPhase[d + 1])
    std::strcat(out, "FULL and ");
  else if (e.moonPhase[d] < e.moonPhase[d - 1] && e.moonPhase[d] < e.moonPhase[d + 1])
    std::strcat(out, "NEW and ");
  if (e.moonNearness[d] > e.moonNearness[d - 1] && e.moonNearness[d] > e.moonNearness[d + 1])
    std::strcat(out, "nearest and ");
  else if (e.moonNearness[d] < e.moonNearness[d - 1] && e.moonNearness[d] < e.moonNearness[d + 1])
    std::strcat(out, "farthest and ");
}

// Ends by restoring XOR_PUT, centred text and the plain style, which the bands and the next tick's
// letter rely on. Only the ticks at 4 and 8 reach down to letterY.
void hourTick(int x, int hour, const char* dayLabel) {
  const ChartLayout& l = layout();
  pc::setWriteMode(pc::COPY_PUT);
  pc::setColor(14);
  int tickBottom = l.shortTickBottom;
  if (hour == 0) {
    selectTextStyle(STYLE_DAY);
    pc::setTextJustify(pc::LEFT_TEXT, pc::TOP_TEXT);
    pc::outTextXY(x + 35, l.statusBottom, dayLabel ? dayLabel : "");
    selectTextStyle(STYLE_PLAIN);
    // At x up to 50 the midnight rule is left out, but the day caption and the "M" are still
    // drawn.
    if (x > 50) {
      pc::setLineStyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
      pc::line(x, l.midnightTop, x, l.baselineY);
      pc::setLineStyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    }
    pc::setTextJustify(pc::CENTER_TEXT, pc::TOP_TEXT);
    pc::outTextXY(x, l.letterY, "M");
  } else if (hour == 12) {
    pc::outTextXY(x, l.letterY, "N");
  } else if (hour == 4 || hour == 16) {
    pc::outTextXY(x, l.digitY, "4");
    tickBottom = l.letterY;
  } else if (hour == 8 || hour == 20) {
    pc::outTextXY(x, l.digitY, "8");
    tickBottom = l.letterY;
  }
  pc::line(x, l.tickTop, x, tickBottom);
  pc::setWriteMode(pc::XOR_PUT);
  pc::setTextJustify(pc::CENTER_TEXT, pc::TOP_TEXT);
  selectTextStyle(STYLE_PLAIN);
}

// Draws one column in the write mode already set. Under the sweep's XOR_PUT, drawing the same
// column twice would erase it.
void moonBand(int x) {
  pc::setColor(14);
  pc::line(x, layout().moonBandTop, x, layout().moonBandBottom);
}

void sunBand(int x) {
  pc::setColor(12);
  pc::line(x, layout().sunBandTop, x, layout().sunBandBottom);
}

// Writes the times in black inside the band. The rise has its own day because the moon can rise on
// one day and set on the next. COPY_PUT stays set until moonLabelsAfter restores XOR_PUT, so the
// two calls belong together.
void moonLabelsBefore(int riseColumn, int x, int riseDay, int day) {
  const astro::DayEvents& e = events();
  int y = layout().moonTextY;
  pc::setColor(0);
  pc::setWriteMode(pc::COPY_PUT);
  if (x > 80) pc::outTextXY(riseColumn + 22, y, formatHoursMinutes(e.moonRise[riseDay]));
  if (riseColumn < 560) pc::outTextXY(x - 24, y, formatHoursMinutes(e.moonSet[day]));
}

void moonLabelsAfter(int riseColumn, int x) {
  int y = layout().moonTextY;
  pc::setColor(14);
  pc::outTextXY(riseColumn - 22, y, "Rise");
  pc::outTextXY(x + 16, y, "Set");
  pc::setWriteMode(pc::XOR_PUT);
}

void sunLabels(int riseColumn, int x, int day) {
  // Returns before any colour or mode changes, so a skipped label leaves the sweep's state as it
  // was.
  if (x <= 80) return;
  const astro::DayEvents& e = events();
  int y = layout().sunTextY;
  pc::setColor(0);
  pc::setWriteMode(pc::COPY_PUT);
  pc::outTextXY(riseColumn + 16, y, formatHoursMinutes(e.sunRise[day]));
  pc::outTextXY(x - 24, y, formatHoursMinutes(e.sunSet[day]));
  pc::setColor(12);
  pc::outTextXY(riseColumn - 26, y, "Rise");
  pc::outTextXY(x + 16, y, "Set");
  pc::setWriteMode(pc::XOR_PUT);
}

}  // namespace

// Filled by position: moonBand and sunBand have the same signature, so swapping them would still
// compile.
const SweepDrawing CHART_SWEEP_DRAWING = {hourTick, moonBand, moonLabelsBefore, moonLabelsAfter,
                                          sunBand, sunLabels};

ChartVariant chartVariant() { return variant; }
void setChartVariant(ChartVariant value) { variant = value; }

// Percentages are cut, not rounded: 99.9 shows as 99. With the longest phrases and 100% on both
// days the line has 99 characters.
void formatMoonPhaseLine(char* out, int size) {
  const astro::DayEvents& e = events();
  char phrase1[24], phrase2[24];
  phasePhrase(1, phrase1);
  phasePhrase(2, phrase2);
  std::snprintf(out, static_cast<size_t>(size),
                "Moon is %s%2d%% illuminated   \xb3   Moon is %s%2d%% illuminated", phrase1,
                static_cast<int>(e.moonPhase[1]), phrase2, static_cast<int>(e.moonPhase[2]));
}

void formatPrintTitle(char* out, int size) {
  char name[64];
  textui::tidyPlaceName(selection::current().placeName, name, sizeof name);
  std::snprintf(out, static_cast<size_t>(size), "Chart of %s Predictions (%d)", name,
                selection::current().year);
}

void prepareChart() {
  ChartGeometry& g = chartGeometry();
  setChartGeometry(g.maxX, g.maxY, g.th);
  // Taken after setChartGeometry, which chooses the layout this refers to.
  const ChartLayout& l = layout();
  axisTopValue = 100.0f;
  // A kept curve must survive here, because drawChartDisplay then skips the smoothing that would
  // refill it.
  if (!keepCurve()) zeroActivityCurve();

  pc::pauseMs(500);

  const selection::Selection& s = selection::current();
  char name[64];
  textui::tidyPlaceName(s.placeName, name, sizeof name);
  char title[128];
  std::snprintf(title, sizeof title, "Chart of %s Predictions { %d }", name, s.year);
  pc::setColor(15);
  pc::setTextJustify(pc::CENTER_TEXT, pc::TOP_TEXT);
  selectTextStyle(STYLE_PLAIN);
  pc::outTextXY(g.maxX / 2, 0, title);

  pc::setFillStyle(pc::EMPTY_FILL, 0);
  pc::setLineStyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
  pc::rectangle(0, g.displayClass == 0 ? 8 : 10, g.maxX, g.maxY);

  prepareTimeBase(s.month, s.day, s.year);

  drawStyledText(STYLE_HEADING, g.maxX / 2, g.displayClass == 0 ? 9 : 16,
                 "Brindlemar's Fishin' Prediction");
  pc::line(1, l.footLineY, g.maxX - 1, l.footLineY);

  showStatus("Performing Astronomy Calculations ...");
  // The search signals twice per iteration, so the Working mark ends as it began. The phase line
  // below reads the result and must stay after this step.
  if (!keepCurve()) predictSelectedDay([](int) { toggleWorking(); });

  char phaseLine[128];  // room for the longest phrases on both days
  formatMoonPhaseLine(phaseLine, sizeof phaseLine);
  pc::setColor(13);
  drawStyledText(STYLE_PHASE, g.maxX / 2, l.phaseTextY, phaseLine);

  showStatus("Calculating Predictions ...");

  pc::setColor(14);
  pc::line(1, l.topLineY, g.maxX - 1, l.topLineY);
}

void drawBandCaptions() {
  const ChartLayout& l = layout();
  pc::setColor(14);
  pc::outTextXY(58, l.moonLabelY, "MOON");
  pc::outTextXY(582, l.moonLabelY, "MOON");
  pc::setColor(12);
  pc::outTextXY(54, l.sunTextY, "SUN");
  pc::outTextXY(586, l.sunTextY, "SUN");
  pc::setWriteMode(pc::XOR_PUT);
}

void drawActivityAxis() {
  const ChartGeometry& g = chartGeometry();
  const ChartLayout& l = layout();
  pc::setColor(10);
  selectTextStyle(STYLE_PLAIN);
  pc::setTextJustify(pc::LEFT_TEXT, pc::TOP_TEXT);
  pc::outTextXY(4, l.bestY, "Best");
  float value = axisTopValue;
  // Gives eight figures, 100.0 down to 12.5. Position 0 is the 50.0 level at axisMidY; with a
  // scale of -1.83, position 100 lies 183 pixels above it.
  for (int p = 100; p > -100; p -= 25) {
    char figure[16];
    std::snprintf(figure, sizeof figure, "%2.1f", static_cast<double>(value));
    float y = p * g.axisScale + l.axisMidY;
    pc::outTextXY(3, static_cast<int>(y), figure);
    value -= 12.5f;
  }
  if (variant == GUIDE_SHOWN) drawSpeciesGuide();
  // showStatus centres its text on the screen's middle, so the left justification must not remain.
  pc::setTextJustify(pc::CENTER_TEXT, pc::TOP_TEXT);
}

int seasonDay() {
  const ChartGeometry& g = chartGeometry();
  // One column is 360 seconds: with maxX = 639 this is 637 x 360 = 229320 seconds, or 63.7 hours,
  // after the chart's start.
  int64_t lastColumn = timeBase().chartStart + 360 * (g.maxX - 2);
  const pc::LocalTime t = pc::localTime(lastColumn);
  // The guide's days are those of a common year: in a leap year 29 February counts as
  // 28 February, and the days after it as their dates.
  const bool afterFebruary28 = pc::isLeapYear(t.year) && t.yearDay >= 59;
  // 1 March gives 61 in both kinds of year: 59 + 2 in a common year, 60 - 1 + 2 in a leap year.
  return t.yearDay - (afterFebruary28 ? 1 : 0) + 2;
}

void drawSpeciesGuide() {
  const ChartGeometry& g = chartGeometry();
  const ChartLayout& l = layout();
  int w = pc::textWidth("Largemouth Bass");
  pc::setTextJustify(pc::LEFT_TEXT, pc::TOP_TEXT);
  int order[SPECIES_COUNT], levels[SPECIES_COUNT];
  rankSpecies(seasonDay(), order, levels);
  // The legend's top: the axis's 100.0 level, in the single precision of the scale.
  float legendTop = l.axisMidY + 100 * g.axisScale;
  for (int i = 0; i < SPECIES_COUNT; ++i) {
    int y = static_cast<int>(legendTop + (1.5 * i + 3.0) * g.th);
    pc::bar(550, y, 562, static_cast<int>(y + 1.5 * g.th));
    pc::outTextXY(636 - w, y, SPECIES_SEASONS[order[i]].name);
  }
  pc::setColor(11);
  // Under XOR_PUT, two species at the same level would erase each other's line.
  pc::setWriteMode(pc::COPY_PUT);
  int lowered = g.displayClass == 0 ? 5 : 0;
  for (int i = 0; i < SPECIES_COUNT; ++i) {
    // Maps a level to the axis: 50 falls on axisMidY, and 75 with a scale of -1.83 falls 91 pixels
    // above it.
    int y = static_cast<int>((levels[i] - 50) * 2 * g.axisScale) + l.axisMidY + lowered;
    pc::moveTo(80, y);
    // Each rank bends 10 pixels further right than the one before, so the slanted ends start at
    // separate columns.
    pc::lineTo(80 + 546 - w - (8 - i) * 10, y);
    pc::lineTo(626 - w, static_cast<int>(legendTop + (1.5 * i + 4.0) * g.th));
  }
  pc::setWriteMode(pc::XOR_PUT);
}

void drawActivityCurve() {
  const ChartGeometry& g = chartGeometry();
  int baseline = layout().baselineY;
  const float* curve = activityCurve();
  pc::setColor(15);
  pc::setWriteMode(pc::COPY_PUT);
  pc::moveTo(1, baseline);
  // Heights count upwards while y grows downwards, hence the subtraction. The first step draws a
  // vertical line from the baseline at column 1.
  for (int x = 1; x <= g.maxX - 1; ++x) pc::lineTo(x, baseline - static_cast<int>(curve[x]));
}

}  // namespace chart
