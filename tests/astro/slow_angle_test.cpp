// Angles that turn slowly with the time: the same values whatever came before, across whole turns.
#include "astro/slow_angle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/time_scale.h"

namespace {

using astro::CosSin;

// Within a few units in the last place of the library's own values.
void expectCloseToLibrary(const CosSin& got, double angle) {
  EXPECT_NEAR(got.c, std::cos(angle), 4e-16) << angle;
  EXPECT_NEAR(got.s, std::sin(angle), 4e-16) << angle;
}

// 360 degrees a unit of time, with a fractional revolution that starts over at every whole unit.
double turningAngle(double time) {
  return astro::radiansFromDegrees(10.0 + 360.0 * astro::fractionOf(time));
}

TEST(SlowAngle, DependsOnTheTimeAloneAndAnswersAcrossAWholeTurn) {
  const double step = 0.01;  // 3.6 degrees
  astro::SlowAngle<turningAngle> fresh(step);
  astro::SlowAngle<turningAngle> used(step);
  // Back and forth across steps, jumps far away, and across the turn at every whole unit.
  for (double t :
       {5.0, 0.997, 1.0, 1.003, 0.9995, 2.5, 1.0049, 1.0051, -0.004, 0.004, 123.456, 1.0049})
    used.at(t);
  for (double t : {0.9995, 1.0, 1.0049, 1.0051, 1.003, -0.004, 0.004, 123.456, 7.77777}) {
    CosSin a = fresh.at(t);
    CosSin b = used.at(t);
    astro::SlowAngle<turningAngle> single(step);
    CosSin c = single.at(t);
    EXPECT_EQ(a.c, b.c) << t;
    EXPECT_EQ(a.s, b.s) << t;
    EXPECT_EQ(a.c, c.c) << t;
    EXPECT_EQ(a.s, c.s) << t;
    expectCloseToLibrary(a, turningAngle(t));
  }
}

TEST(SlowAngle, NearTakesTheAngleGivenWithItsCorrections) {
  astro::SlowAngle<turningAngle> angle(0.01);
  const double t = 3.4567;
  double corrected = turningAngle(t) + 0.002;
  expectCloseToLibrary(angle.near(t, corrected), corrected);
}

}  // namespace
