// Tests of the chart screen on the headless PC: the display, the cursor, the keys and the ways out.
#include "chart/chart_prediction.h"
#include "chart/chart_screen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "astro/day_events.h"
#include "chart/activity_curve.h"
#include "chart/chart_break.h"
#include "chart/chart_drawing.h"
#include "chart/chart_layout.h"
#include "chart/chart_sweep.h"
#include "chart/species_season.h"
#include "chart/time_base.h"
#include "chart_fixture.h"
#include "harness/png_image.h"
#include "harness/scoped_variable.h"
#include "harness/temp_dir.h"
#include "platform/pc/clock.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/speaker.h"
#include "print/paper_picture.h"
#include "print/printer_models.h"
#include "print/screen_dump.h"
#include "textui/mouse_keys.h"

namespace {

using chart_test::ChartPc;
using chart_test::countColour;

std::vector<float> curveNow() {
  return std::vector<float>(chart::activityCurve(), chart::activityCurve() + 640);
}

void openAndDraw() {
  chart::startChartGraphics();
  chart::drawChartDisplay();
}

TEST(ChartScreen, BandsFollowTheDayEvents) {
  ChartPc fixture;
  openAndDraw();
  const astro::DayEvents& e = chart::chartPrediction().events;
  const chart::ChartLayout& l = *chart::chartGeometry().layout;
  // Standard time: column x is 16:00 + 6 (x - 1) minutes on day 0, midnights at 81, 321, 561.
  int moonColumns = 0;
  for (int x = 1; x <= 638; ++x) {
    int minutes = 16 * 60 + 6 * (x - 1);
    int k = minutes / 1440;
    double clock = (minutes % 1440) / 60.0;
    bool sun = e.sunRise[k] <= clock && clock <= e.sunSet[k];
    bool moon = x < 638 && (e.moonRise[k] < e.moonSet[k]
                                ? e.moonRise[k] <= clock && clock <= e.moonSet[k]
                                : clock < e.moonSet[k] || clock > e.moonRise[k]);
    moonColumns += moon;
    EXPECT_EQ(pc::framebuffer().at(x, l.sunBandBottom), sun ? 12 : 0) << "sun at column " << x;
    EXPECT_EQ(pc::framebuffer().at(x, l.moonBandBottom), moon ? 14 : 0) << "moon at column " << x;
  }
  EXPECT_GT(moonColumns, 300);
}

TEST(ChartScreen, SmoothedCurveEndsAreZeroAndTheCurveIsDrawn) {
  ChartPc fixture;
  openAndDraw();
  const float* curve = chart::activityCurve();
  for (int j : {0, 1, 638, 639}) EXPECT_EQ(curve[j], 0.0f) << j;
  const chart::ChartLayout& l = *chart::chartGeometry().layout;
  int x = 300;
  int y = l.baselineY - static_cast<int>(curve[x]);
  EXPECT_GT(curve[x], 10.0f);
  EXPECT_EQ(pc::framebuffer().at(x, y), 15);
  EXPECT_FALSE(chart::workingShown());  // six toggles leave the mark erased
}

TEST(ChartScreen, MidnightRulesAndDayCaptions) {
  ChartPc fixture;
  openAndDraw();
  const chart::ChartLayout& l = *chart::chartGeometry().layout;
  int y = l.midnightTop + 2;  // above the legend, whose bars clear columns 550..562
  for (int x : {80, 81, 82, 320, 321, 322, 560, 561, 562})
    EXPECT_NE(pc::framebuffer().at(x, y), 0) << "midnight rule at " << x;
  for (int x : {78, 84, 318, 324}) EXPECT_EQ(pc::framebuffer().at(x, y) == 14, false) << x;
  // The captions of the selected day and the next start 35 pixels right of their midnight.
  EXPECT_GT(countColour(116, l.statusBottom, 240, l.statusBottom + 12, 14), 30);
  EXPECT_GT(countColour(356, l.statusBottom, 480, l.statusBottom + 12, 14), 30);
  EXPECT_EQ(countColour(596, l.statusBottom, 638, l.statusBottom + 12, 14), 0);
}

TEST(ChartScreen, HourTicksOfTheClockScale) {
  ChartPc fixture;
  openAndDraw();
  const chart::ChartLayout& l = *chart::chartGeometry().layout;
  // Column x is 16:00 + 6 (x - 1) minutes: a tick every 20 columns, on the even hours.
  struct Case {
    int x;
    bool longTick;  // down to letterY (4 and 8 o'clock), otherwise to shortTickBottom
    bool letter;    // "M" or "N" at letterY
    bool digit;     // "4" or "8" at digitY
    bool rule;      // the thick midnight rule
  } cases[] = {
      {61, false, false, false, false},   // 22:00
      {81, false, true, false, true},     // midnight
      {121, true, false, true, false},    // 4:00
      {141, false, false, false, false},  // 6:00
      {161, true, false, true, false},    // 8:00
      {201, false, true, false, false},   // noon
      {321, false, true, false, true},    // midnight
      {361, true, false, true, false},    // 4:00 of the next day
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pc::framebuffer().at(c.x, l.tickTop), 14) << c.x;
    EXPECT_EQ(pc::framebuffer().at(c.x, l.shortTickBottom), 14) << c.x;
    EXPECT_EQ(pc::framebuffer().at(c.x, l.shortTickBottom + 2) == 14, c.longTick) << c.x;
    int left = c.x - 5, right = c.x + 5;
    EXPECT_EQ(countColour(left, l.letterY + 1, right, l.letterY + 4, 14) > 0, c.letter) << c.x;
    EXPECT_EQ(countColour(left, l.letterY + 8, right, l.midnightTop - 1, 14) > 0, c.digit) << c.x;
    EXPECT_EQ(pc::framebuffer().at(c.x + 1, l.midnightTop + 20) == 14, c.rule) << c.x;
  }
  // Columns between the ticks stay clear.
  EXPECT_EQ(countColour(62, l.tickTop, 79, l.shortTickBottom, 14), 0);
}

TEST(ChartScreen, RedrawWithTKeepsTheCurveAndSkipsTheAstronomy) {
  ChartPc fixture;
  openAndDraw();
  std::vector<float> first = curveNow();
  const chart::ChartLayout& l = *chart::chartGeometry().layout;
  int legend = countColour(500, l.tickTop, 638, l.axisMidY, 10);
  EXPECT_GT(legend, 100);
  // A marker that a new astronomy run would overwrite.
  chart::chartPrediction().events.moonPhase[3] = 12.5f;
  fixture.pc.input().key('T');
  ASSERT_EQ(chart::chartKeyLoop(), chart::CHART_REDRAW);
  EXPECT_EQ(chart::chartVariant(), chart::GUIDE_HIDDEN);
  EXPECT_TRUE(chart::keepCurve());
  chart::drawChartDisplay();
  EXPECT_EQ(curveNow(), first);
  EXPECT_EQ(chart::chartPrediction().events.moonPhase[3], 12.5f);
  EXPECT_EQ(countColour(500, l.tickTop, 638, l.axisMidY, 10), 0);  // no legend
  EXPECT_EQ(countColour(80, l.tickTop, 560, l.baselineY, 11), 0);   // no level lines
  EXPECT_GT(countColour(0, l.tickTop, 40, l.baselineY, 10), 100);   // the axis figures remain
  // The same picture below the clock scale as before, except for the guide.
  fixture.pc.input().key('t');
  ASSERT_EQ(chart::chartKeyLoop(), chart::CHART_REDRAW);
  chart::drawChartDisplay();
  EXPECT_EQ(chart::chartVariant(), chart::GUIDE_SHOWN);
  EXPECT_EQ(countColour(500, l.tickTop, 638, l.axisMidY, 10), legend);
  EXPECT_EQ(curveNow(), first);
}

TEST(ChartScreen, CursorKeysAndTheirLimits) {
  ChartPc fixture;
  openAndDraw();
  struct Step {
    uint8_t scan;
    int column;
  } steps[] = {
      {pc::SCAN_RIGHT, 638},                                       // already at the right edge
      {pc::SCAN_CTRL_RIGHT, 638},                                  // 628 or beyond: nothing
      {pc::SCAN_LEFT, 637},       {pc::SCAN_CTRL_RIGHT, 638 - 1},  // 637 >= 628: still nothing
      {pc::SCAN_CTRL_LEFT, 627},  {pc::SCAN_CTRL_RIGHT, 637},
  };
  for (const Step& s : steps) fixture.pc.input().extendedKey(s.scan);
  fixture.pc.input().key(27);
  EXPECT_EQ(chart::chartKeyLoop(), chart::CHART_LEFT);
  EXPECT_EQ(chart::cursorColumn(), 637);
  EXPECT_FALSE(chart::keepCurve());
}

TEST(ChartScreen, CursorStopsAtTheLeftEdge) {
  ChartPc fixture;
  openAndDraw();
  // 63 Ctrl-Left from 638 reach column 8; then Ctrl-Left (8 <= 11) does nothing.
  for (int i = 0; i < 64; ++i) fixture.pc.input().extendedKey(pc::SCAN_CTRL_LEFT);
  for (int i = 0; i < 9; ++i) fixture.pc.input().extendedKey(pc::SCAN_LEFT);
  fixture.pc.input().key(' ');
  chart::chartKeyLoop();
  EXPECT_EQ(chart::cursorColumn(), 1);
}

TEST(ChartScreen, CursorLineAndClockBox) {
  ChartPc fixture;
  openAndDraw();
  const chart::ChartLayout& l = *chart::chartGeometry().layout;
  fixture.pc.input().extendedKey(pc::SCAN_LEFT);
  fixture.pc.input().key(27);
  chart::chartKeyLoop();
  // The cursor at 637 shows its clock text ("7:36") in the box; column 638's line is gone.
  int y = l.topLineY + 3;
  EXPECT_EQ(pc::framebuffer().at(637, y), 15);
  EXPECT_EQ(pc::framebuffer().at(638, y), 0);
  EXPECT_GT(countColour(639 - 66, 18, 639 - 2, 25, 15), 10);
  EXPECT_EQ(std::string(chart::columnTimeText(637)), "7:36");
  // Back onto 638: the box is cleared.
  fixture.pc.input().extendedKey(pc::SCAN_RIGHT);
  fixture.pc.input().key(27);
  chart::chartKeyLoop();
  chart::moveCursor(0);
  EXPECT_EQ(chart::cursorColumn(), 638);
  EXPECT_EQ(countColour(639 - 66, 18, 639 - 2, 25, 15), 0);
}

TEST(ChartScreen, OtherKeysEndTheChart) {
  struct Case {
    bool extended;
    uint8_t code;
  } cases[] = {{false, 27},  {false, 13},         {false, ' '},
               {false, 'q'}, {true, pc::SCAN_F1}, {true, pc::SCAN_HOME}};
  for (const Case& c : cases) {
    ChartPc fixture;
    openAndDraw();
    if (c.extended)
      fixture.pc.input().extendedKey(c.code);
    else
      fixture.pc.input().key(c.code);
    EXPECT_EQ(chart::chartKeyLoop(), chart::CHART_LEFT) << int(c.code);
    EXPECT_TRUE(fixture.pc.input().scriptDone());
  }
}

TEST(ChartScreen, PrintKeyPrintsToAFileAndTheCursorStillWorks) {
  ChartPc fixture;
  const char* name = "CHRT1.DAT";  // port names hold at most 9 characters
  std::remove(name);
  std::snprintf(print::printerChoice().portName, sizeof print::printerChoice().portName, "%s", name);
  openAndDraw();
  const chart::ChartLayout& l = *chart::chartGeometry().layout;
  fixture.pc.input().key('p');
  fixture.pc.input().extendedKey(pc::SCAN_LEFT);
  fixture.pc.input().key(27);
  EXPECT_EQ(chart::chartKeyLoop(), chart::CHART_LEFT);
  EXPECT_FALSE(print::lastPrintFailed());
  EXPECT_GT(harness::readFile(name).size(), 1000u);  // empty when the file is missing
  std::remove(name);
  // The loop went on after the print, and the cursor moved without leaving a trail.
  EXPECT_EQ(chart::cursorColumn(), 637);
  EXPECT_EQ(pc::framebuffer().at(637, l.topLineY + 3), 15);
  EXPECT_EQ(pc::framebuffer().at(638, l.topLineY + 3), 0);
}

TEST(ChartScreen, FailedPrintSoundsTheErrorTone) {
  ChartPc fixture;
  // A file in a folder that does not exist cannot be created.
  std::snprintf(print::printerChoice().portName, sizeof print::printerChoice().portName, "/no/p.dat");
  openAndDraw();
  int tones = pc::toneCount();
  fixture.pc.input().key('P');
  fixture.pc.input().key(27);
  EXPECT_EQ(chart::chartKeyLoop(), chart::CHART_LEFT);
  EXPECT_TRUE(print::lastPrintFailed());
  EXPECT_EQ(pc::toneCount(), tones + 1);
}

TEST(ChartScreen, TitleLeavesTheStoredPlaceNameAlone) {
  ChartPc fixture;
  static char name[] = ".Barkley Camp";
  selection::current().placeName = name;
  openAndDraw();
  EXPECT_STREQ(selection::current().placeName, ".Barkley Camp");
}

// P on a port that cannot print: each try blinks the failure five times (200 + 500 ms),
// then asks 2 seconds for a retry; a key other than P ends the chart. The message, if
// given, is what the chart showed.
void expectPrintFailureRounds(const char* port, const char* message) {
  struct Case {
    std::string answers;
    int64_t rounds;
  } cases[] = {{"x", 1}, {"pq", 2}, {"PPq", 3}};
  for (const Case& c : cases) {
    ChartPc fixture;
    print::setPortName(port);
    openAndDraw();
    fixture.pc.input().key('P');
    fixture.pc.input().text(c.answers);
    int64_t start = pc::monotonicMs();
    EXPECT_EQ(chart::chartKeyLoop(), chart::CHART_LEFT) << port << " " << c.answers;
    EXPECT_EQ(pc::monotonicMs() - start, c.rounds * 5500) << port << " " << c.answers;
    EXPECT_FALSE(chart::keepCurve());
    if (message != nullptr) {
      ASSERT_NE(print::lastPrintMessage(), nullptr);
      EXPECT_STREQ(print::lastPrintMessage(), message);
    }
    EXPECT_TRUE(fixture.pc.input().scriptDone());
  }
}

TEST(ChartScreen, PrinterNotReadyBlinksAndOffersARetry) {
  // No parallel printer here: LPT1 reads as a printer that is off.
  expectPrintFailureRounds("LPT1", nullptr);
}

TEST(ChartScreen, PrintKeyWritesThePictureFileOfTheDay) {
  ChartPc fixture(pc::VGA, 11, 24);
  const harness::TempDir dir("chart_picture_file");
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  print::setPortName("F1224.PNG");
  openAndDraw();
  fixture.pc.input().key('P');
  fixture.pc.input().key(27);
  EXPECT_EQ(chart::chartKeyLoop(), chart::CHART_LEFT);
  EXPECT_FALSE(print::lastPrintFailed());
  // The screen as it was printed (the cursor on its first column), in the inks of paper.
  const harness::RgbImage image = harness::decodePng(harness::readFile("F1224.PNG"));
  ASSERT_EQ(image.width, 2560);
  ASSERT_EQ(image.height, 1920);
  int drawn = 0;
  for (int y = 0; y < 1920; ++y)
    for (int x = 0; x < 2560; ++x) {
      const uint8_t c = pc::framebuffer().at(x / 4, y / 4);
      ASSERT_EQ(image.at(x, y), print::PAPER_INKS[c]) << x << "," << y;
      drawn += c != 0;
    }
  EXPECT_GT(drawn, 10000);
}

TEST(ChartScreen, CupsWithoutAServerBlinksItsMessageAndOffersARetry) {
  const harness::TempDir dir("chart_no_cups");
  const harness::ScopedVariable server("CUPS_SERVER", dir.file("no-server.sock").c_str());
  expectPrintFailureRounds("CUPS", "No printer is set up for CUPS.");
}

TEST(ChartScreen, MouseMotionMovesTheCursorAndAButtonEndsTheChart) {
  ChartPc fixture;
  fixture.pc.setMouse(true);
  textui::mouseSetup(textui::MOUSE_EVENT_MASK);
  fixture.pad(4000);
  fixture.pc.input().mouseMickeys(-40, 3);
  fixture.pad(10);
  fixture.pc.input().mouseMickeys(15, 0);
  fixture.pad(10);
  fixture.pc.input().mouseButton(0, false);
  chart::runChart();
  EXPECT_FALSE(pc::graphicsOpen());
  EXPECT_EQ(chart::cursorColumn(), 638 - 40 + 15);
  EXPECT_EQ(textui::mouseEvent.conditions, 0);  // the click is not left for the menu
}

TEST(ChartScreen, TheCursorGoesUnderAPointerWhosePositionIsReported) {
  // The driver gives a reported pointer in the chart's pixels; a motion reported without a position moves the cursor by its mickeys again.
  struct Case {
    std::vector<int> xs;  // pointer positions, one after the other
    int mickeys;          // then a motion without a position
    int column;           // the cursor at the end
  } cases[] = {{{300}, 0, 300}, {{300, 303}, 0, 303},      {{0}, 0, 1},
               {{639}, 0, 638}, {{500, 20, 200}, -7, 193}};
  for (const Case& c : cases) {
    ChartPc fixture;
    fixture.pc.setMouse(true);
    textui::mouseSetup(textui::MOUSE_EVENT_MASK);
    fixture.pad(4000);
    for (int x : c.xs) {
      fixture.pc.input().mousePosition(x, 240);
      fixture.pad(200);
    }
    if (c.mickeys != 0) fixture.pc.input().mouseMickeys(c.mickeys, 0);
    fixture.pad(10);
    fixture.pc.input().mouseButton(0, false);
    chart::runChart();
    EXPECT_EQ(chart::cursorColumn(), c.column) << c.xs.back();
    EXPECT_EQ(textui::mouseEvent.conditions, 0);
  }
}

TEST(ChartScreen, RunChartLeavesGraphicsClosedAndTheBreakHookRemoved) {
  ChartPc fixture;
  fixture.pc.input().key('T');
  fixture.pc.input().key('T');
  fixture.pc.input().key(27);
  chart::runChart();
  EXPECT_FALSE(pc::graphicsOpen());
  EXPECT_EQ(pc::breakHandler(), nullptr);
  EXPECT_FALSE(chart::keepCurve());
  EXPECT_EQ(chart::chartVariant(), chart::GUIDE_SHOWN);
  EXPECT_TRUE(fixture.pc.input().scriptDone());
}

TEST(ChartScreen, CtrlBreakLeavesForTheMenu) {
  // A break during the sweep and one in the key loop.
  for (int padding : {100, 5000}) {
    ChartPc fixture;
    fixture.pad(padding);
    fixture.pc.input().breakRequest();
    EXPECT_THROW(chart::runChart(), chart::ChartBreak) << padding;
    EXPECT_FALSE(pc::graphicsOpen());
    EXPECT_FALSE(pc::graphicsShown());
    EXPECT_EQ(pc::breakHandler(), nullptr);
    EXPECT_FALSE(chart::keepCurve());
    EXPECT_FALSE(chart::workingShown());
  }
}

TEST(ChartScreen, BreakAfterTheChartDoesNothing) {
  ChartPc fixture;
  fixture.pc.input().key(27);
  chart::runChart();
  pc::requestBreak();
  EXPECT_NO_THROW(pc::pumpInput(0));
}

TEST(ChartScreen, DisplayClassesPickTheirLayouts) {
  struct Case {
    pc::GraphicsDriver adapter;
    int maxY, displayClass, lowered, frameTop;
  } cases[] = {{pc::VGA, 479, 2, 0, 10}, {pc::EGA, 349, 1, 0, 10}, {pc::CGA, 199, 0, 5, 8}};
  for (const Case& c : cases) {
    ChartPc fixture(c.adapter);
    openAndDraw();
    const chart::ChartGeometry& g = chart::chartGeometry();
    EXPECT_EQ(g.maxY, c.maxY);
    EXPECT_EQ(g.displayClass, c.displayClass);
    // The white frame runs from frameTop to the screen's bottom right corner.
    EXPECT_EQ(pc::framebuffer().at(0, c.frameTop), 15) << c.displayClass;
    EXPECT_EQ(pc::framebuffer().at(0, c.frameTop - 1), 0) << c.displayClass;
    EXPECT_EQ(pc::framebuffer().at(g.maxX, g.maxY), 15) << c.displayClass;
    // The best species' level line starts at column 80, lowered by 5 pixels in class 0.
    int order[8], levels[8];
    chart::rankSpecies(chart::seasonDay(), order, levels);
    int y = static_cast<int>((levels[0] - 50) * 2 * g.axisScale) + g.layout->axisMidY + c.lowered;
    EXPECT_EQ(pc::framebuffer().at(100, y), 11) << c.displayClass;
    EXPECT_NE(pc::framebuffer().at(100, y - c.lowered - 1), 11) << c.displayClass;
  }
}

TEST(ChartScreen, SeasonDayOfTheLastColumn) {
  struct Case {
    int month, day, seasonDay;
  } cases[] = {{0, 1, 4}, {11, 29, 366}, {5, 15, 169}};
  for (const Case& c : cases) {
    ChartPc fixture(pc::VGA, c.month, c.day);
    chart::prepareTimeBase(c.month, c.day);
    EXPECT_EQ(chart::seasonDay(), c.seasonDay) << c.month << " " << c.day;
  }
}

TEST(ChartScreen, MoonPhaseLinePhrases) {
  struct Case {
    float phase[4];
    float nearness[4];
    const char* line;
  } cases[] = {
      {{80, 90, 85, 70}, {0.5f, 0.9f, 0.6f, 0.7f},
       "Moon is FULL and nearest and 90% illuminated   \xb3   Moon is farthest and 85% illuminated"},
      {{10, 3, 5, 11}, {0.2f, 0.3f, 0.4f, 0.5f},
       "Moon is NEW and  3% illuminated   \xb3   Moon is  5% illuminated"},
      {{74.51f, 67.36f, 60.16f, 50}, {0.5f, 0.4f, 0.6f, 0.5f},
       "Moon is farthest and 67% illuminated   \xb3   Moon is nearest and 60% illuminated"},
  };
  for (const Case& c : cases) {
    astro::DayEvents& e = chart::chartPrediction().events;
    for (int k = 0; k < 4; ++k) {
      e.moonPhase[k] = c.phase[k];
      e.moonNearness[k] = c.nearness[k];
    }
    char line[96];
    chart::formatMoonPhaseLine(line, sizeof line);
    EXPECT_EQ(std::string(line), c.line);
  }
}

TEST(ChartScreen, LongestPhraseFitsTheLine) {
  astro::DayEvents& e = chart::chartPrediction().events;
  const float phase[4] = {90, 99.9f, 80, 70};
  const float nearness[4] = {0.5f, 0.1f, 0.6f, 0.7f};
  for (int k = 0; k < 4; ++k) {
    e.moonPhase[k] = phase[k];
    e.moonNearness[k] = nearness[k];
  }
  char line[96];
  chart::formatMoonPhaseLine(line, sizeof line);
  EXPECT_EQ(std::string(line).substr(0, 39), "Moon is FULL and farthest and 99% illum");
}

}  // namespace
