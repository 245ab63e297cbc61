// The activity curve's storage, the rectangular event contributions and the five-pass smoothing.
#include "chart/activity_curve.h"

#include "chart/chart_layout.h"

namespace chart {
namespace {

// Event contributions add up here until smoothCurve replaces them in place with pixel heights. The
// order is therefore zeroActivityCurve, the add calls, then smoothCurve once: a second call would
// smooth and scale the heights again.
float curve[CURVE_COLUMNS];
bool keep = false;

// The smoothing work arrays. Entries 0, 1, 638 and 639 of smoothed are never written, so
// they stay 0.0 for the life of the program.
double source[CURVE_COLUMNS];
double smoothed[CURVE_COLUMNS];

}  // namespace

float* activityCurve() { return curve; }
bool& keepCurve() { return keep; }

void zeroActivityCurve() {
  for (float& value : curve) value = 0.0f;
}

// Bands that run past either edge are clipped, not shifted.
void addToColumns(int first, int last, int lowest, long double amount) {
  for (int j = first; j <= last; ++j)
    if (j >= lowest && j < CURVE_COLUMNS) curve[j] = static_cast<float>(curve[j] + amount);
}

void addSunrise(int riseColumn) { addToColumns(riseColumn - 5, riseColumn + 5, 0, 5.0L); }

void addSunset(int setColumn) { addToColumns(setColumn - 5, setColumn + 5, 0, 2.0L); }

// Covers sixteen columns, eight to the left and seven to the right. A nearness of 0.5 adds 6 *
// (0.25 + 0.25) = 3.0 to each.
void addMoonrise(int riseColumn, float riseDayNearness) {
  addToColumns(riseColumn - 8, riseColumn + 7, 1, 6 * (riseDayNearness / 2.0L + 0.25L));
}

void addMoonset(int setColumn, float setDayNearness) {
  addToColumns(setColumn - 8, setColumn + 7, 1, 5 * (setDayNearness / 2.0L + 0.5L));
}

// The amount falls as the nearness grows: 0.5 gives 6 * 0.75 = 4.5. Columns 100 and 245 have the
// middle 172, so 164 to 179 are raised.
void addMoonOverhead(int riseColumn, int setColumn, float riseDayNearness) {
  int middle = (riseColumn + setColumn) / 2;
  addToColumns(middle - 8, middle + 7, 1, 6 * (1 - riseDayNearness / 2.0L));
}

void addMoonUnderfoot(int riseColumn, int lastSetColumn, float riseDayNearness) {
  int middle = (riseColumn + lastSetColumn) / 2;
  addToColumns(middle - 8, middle + 7, 1, 5 * (1 - riseDayNearness / 2.0L));
}

void smoothCurve(int displayClass, void (*progress)()) {
  for (int i = 0; i < CURVE_COLUMNS; ++i) source[i] = curve[i] / 15.0;
  // The weights sum to 1, so a level stretch keeps its height. Each pass reaches two columns, so
  // five spread a value over ten columns each way.
  for (int pass = 0; pass < 5; ++pass) {
    if (progress) progress();
    for (int i = 2; i <= CURVE_COLUMNS - 3; ++i)
      smoothed[i] = 0.1 * source[i - 2] + 0.2 * source[i - 1] + 0.4 * source[i] +
                    0.2 * source[i + 1] + 0.1 * source[i + 2];
    // This also copies the zero edge entries, so from the second pass on the curve is drawn down
    // towards 0 at both ends.
    for (int i = 0; i < CURVE_COLUMNS; ++i) source[i] = smoothed[i];
  }
  // Together with the division by 15, a level sum of 10 far from the edges becomes 10 / 15 * 1.5 =
  // 1.0 times curveFullScale.
  double scale = 1.5 * CHART_LAYOUTS[displayClass].curveFullScale;
  for (int i = 0; i < CURVE_COLUMNS; ++i) curve[i] = static_cast<float>(smoothed[i] * scale);
  if (progress) progress();
}

}  // namespace chart
