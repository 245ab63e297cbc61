// Drawing the prediction chart: frame and headings, sweep marks, bands and labels, axis, guide, curve.
#pragma once

#include "chart/chart_sweep.h"

namespace chart {

// The two variants of the chart, flipped by 'T'.
enum ChartVariant { GUIDE_SHOWN = 0, GUIDE_HIDDEN = 1 };

// The variant the next display draws: the species guide shown at every graphics start.
ChartVariant chartVariant();
void setChartVariant(ChartVariant variant);

// Title, frame, heading, time base, astronomy run (unless the curve is kept), moon-phase
// line and the rule under the clock scale.
void prepareChart();

// The title of a print of the chart, as its print job is listed: "Chart of Absher
// Predictions (1994)" for the Selection's place.
void formatPrintTitle(char* out, int size);

// The "MOON" and "SUN" captions at both ends of the bands; leaves XOR_PUT for the sweep.
void drawBandCaptions();

// The drawing hooks of the column sweep.
extern const SweepDrawing CHART_SWEEP_DRAWING;

// "Best", the eight axis figures and, in variant 0, the species guide.
void drawActivityAxis();

// The season day of the chart: the 0-based day of the year of the last swept column's
// local date, counted as in a common year, plus 2.
int seasonDay();

// The species legend and the light-cyan level lines, best species on top.
void drawSpeciesGuide();

// The smoothed curve in white from column 1 to maxX - 1.
void drawActivityCurve();

// The two halves of the moon-phase line, for the selected day and the next.
void formatMoonPhaseLine(char* out, int size);

}  // namespace chart
