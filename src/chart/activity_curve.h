// The activity curve: one value per screen column, its event contributions and its smoothing.
#pragma once

namespace chart {

constexpr int CURVE_COLUMNS = 640;

// Before smoothing a sum of contributions in activity units; after it a height in pixels
// above the chart's baseline. Kept between displays for the redraw of the other variant.
float* activityCurve();

// False while a display computes its curve; true while a redraw shows the kept curve.
bool& keepCurve();

void zeroActivityCurve();

// Adds amount to columns first..last, skipping those outside lowest..639.
void addToColumns(int first, int last, int lowest, long double amount);

// The event contributions; columns are screen columns, nearness values are from the
// day the event belongs to.
void addSunrise(int riseColumn);
void addSunset(int setColumn);
void addMoonrise(int riseColumn, float riseDayNearness);
void addMoonset(int setColumn, float setDayNearness);
void addMoonOverhead(int riseColumn, int setColumn, float riseDayNearness);
void addMoonUnderfoot(int riseColumn, int lastSetColumn, float riseDayNearness);

// Five smoothing passes and the scaling to pixels for the display class. progress runs
// before every pass and once after the last (six times); it may be null.
void smoothCurve(int displayClass, void (*progress)());

}  // namespace chart
