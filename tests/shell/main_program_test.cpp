// Scenario tests of the main program on the headless PC: start-up, the menu loop, the shutdown.
#include "shell/main_program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "chart/chart_break.h"
#include "harness/script_run.h"
#include "platform/pc/clock.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/termination.h"
#include "platform/pc/text_video.h"
#include "print/printer_models.h"
#include "shell/chart_wrapper.h"
#include "shell/main_menu_actions.h"
#include "shell_fixture.h"

namespace {

using harness::attrAt;
using harness::screenText;

const std::string DEFAULT_PROFILE =
    "A A A  46 LPT1        LAT    LON  TimeZone \n"
    "........NAME........ ##,## ###,## ##\n";

std::vector<int> screensRun;

template <int N>
void standIn() { screensRun.push_back(N); }

// Items 0..5 get screens that only record that they ran, so that the menu's own
// behaviour is seen whatever the real screens do.
void useStandInScreens() {
  screensRun.clear();
  shell::setMainMenuAction(0, {standIn<0>, nullptr});
  shell::setMainMenuAction(1, {standIn<1>, shell::redrawPrinterLine});
  shell::setMainMenuAction(2, {standIn<2>, nullptr});
  shell::setMainMenuAction(3, {standIn<3>, shell::setMainMenuColours});
  shell::setMainMenuAction(4, {standIn<4>, shell::setMainMenuColours});
  shell::setMainMenuAction(5, {standIn<5>, shell::redrawPrinterLine});
}

// The main menu item drawn in the highlight colour, or -1.
int highlightedItem() {
  int found = -1;
  for (int item = 0; item < 8; ++item)
    if (attrAt(8 + item, 20) == 0x4E) found = item;
  return found;
}

class MainProgram : public shelltest::ShellTest {
 protected:
  // Runs the program until it ends (true) or waits for input the script lacks (false).
  bool run() {
    return harness::endsWithinScript([this] { status_ = shell::runMainProgram(); });
  }
  int status_ = -1;
};

TEST_F(MainProgram, FirstMenuShowsItsItemsWithTheChartHighlighted) {
  ASSERT_FALSE(run());
  EXPECT_EQ(screenText(7, 21, 36), "\xb9 Brindlemar's Fishin' Predictions \xcc");
  EXPECT_EQ(attrAt(7, 21), 0x6E);
  EXPECT_EQ(screenText(8, 19, 40), " A. Pick a location for predictions     ");
  EXPECT_EQ(screenText(10, 19, 40), " C. Graphically display the predictions ");
  EXPECT_EQ(screenText(15, 19, 40), " H. \x04 Quit/Exit/End/Abort/Stop/Escape \x04 ");
  EXPECT_EQ(highlightedItem(), 2);
  EXPECT_EQ(attrAt(8, 20), 0x70);
  // The desktop: cleared in yellow on blue inside a double frame.
  EXPECT_EQ(harness::charAt(0, 0), 0xC9);
  EXPECT_EQ(harness::charAt(24, 79), 0xBC);
  EXPECT_EQ(attrAt(12, 5), 0x1E);
}

struct HighlightCase {
  const char* keys;
  int highlighted;
};

class MainMenuHighlight : public MainProgram, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(MainMenuHighlight, FollowsTheLastChoice) {
  useStandInScreens();
  pc_.input().text(GetParam().keys);
  ASSERT_FALSE(run());
  EXPECT_EQ(highlightedItem(), GetParam().highlighted);
}

INSTANTIATE_TEST_SUITE_P(Choices, MainMenuHighlight,
                         ::testing::Values(HighlightCase{"a", 1}, HighlightCase{"b", 2},
                                           HighlightCase{"c", 0}, HighlightCase{"d", 2},
                                           HighlightCase{"e", 0}, HighlightCase{"f", 2},
                                           HighlightCase{"g ", 6}, HighlightCase{"ac", 0},
                                           HighlightCase{"g g ", 6}, HighlightCase{"g a", 1}));

TEST_F(MainProgram, EnterTakesTheHighlightedItem) {
  useStandInScreens();
  pc_.input().key(13);              // the chart, highlighted first
  pc_.input().extendedKey(80);      // then Down from "Pick a location" ...
  pc_.input().key(13);              // ... takes "Set the date"
  ASSERT_FALSE(run());
  EXPECT_EQ(screensRun, (std::vector<int>{2, 1}));
}

TEST_F(MainProgram, LettersChooseAtOnceInEitherCase) {
  useStandInScreens();
  pc_.input().text("abcdefABCDEF");
  ASSERT_FALSE(run());
  EXPECT_EQ(screensRun, (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5}));
}

struct EndCase {
  const char* name;
  std::vector<int> keys;  // plain keys; negative values are scan codes; none: right button
};

class MainProgramEnd : public MainProgram, public ::testing::WithParamInterface<EndCase> {};

TEST_P(MainProgramEnd, WritesTheProfileAndLeavesTheScreenAsBefore) {
  harness::fillScreenWithPattern();
  uint8_t before[pc::TEXT_BYTES];
  std::memcpy(before, pc::textMemory(), sizeof before);
  pc::setCursorPosition(5, 9);
  pc::setCursorShape(6, 7);
  if (GetParam().keys.empty()) {
    pc_.setMouse(true);
    pc_.input().mouseButton(1, false);
    pc_.input().mouseEvent(0, 0, 0);  // a quiet step, so the script lasts until it is read
  }
  for (int key : GetParam().keys) {
    if (key < 0) pc_.input().extendedKey(static_cast<uint8_t>(-key));
    else pc_.input().key(static_cast<uint8_t>(key));
  }
  ASSERT_TRUE(run());
  EXPECT_EQ(status_, 0);
  EXPECT_EQ(readFile("userpro.fil"), DEFAULT_PROFILE);
  EXPECT_EQ(std::memcmp(before, pc::textMemory(), sizeof before), 0);
  int row, column, first, last;
  pc::cursorPosition(row, column);
  pc::cursorShape(first, last);
  EXPECT_EQ(row, 5);
  EXPECT_EQ(column, 9);
  EXPECT_EQ(first, 6);
  EXPECT_EQ(last, 7);
  EXPECT_EQ(pc::mouseDriverState().ratioX, 8);
  EXPECT_EQ(pc::mouseDriverState().ratioY, 16);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MainProgramEnd,
    ::testing::Values(EndCase{"Escape", {27}}, EndCase{"LetterH", {'H'}}, EndCase{"Letterh", {'h'}},
                      EndCase{"UpToQuitAndEnter", {-72, -72, -72, 13}},
                      EndCase{"InformationThenEscape", {'g', ' ', 27}},
                      EndCase{"RightMouseButton", {}}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(MainProgram, TheMouseIsConfinedToTheMenuItems) {
  pc_.setMouse(true);
  ASSERT_FALSE(run());
  pc::MouseDriverState mouse = pc::mouseDriverState();
  EXPECT_EQ(mouse.minX, 160);
  EXPECT_EQ(mouse.maxX, 448);
  EXPECT_EQ(mouse.minY, 88);
  EXPECT_EQ(mouse.maxY, 136);
  EXPECT_EQ(mouse.ratioX, 48);
  EXPECT_EQ(mouse.callbackMask, 0x55);
  EXPECT_EQ(mouse.pointerMask, 0x3EE8);
}

TEST_F(MainProgram, TheUsersProfileStaysUntouchedWhileTheMenuRuns) {
  const std::string profile =
      "D K A  46 COM1        LAT    LON  TimeZone \n"
      "........NAME........ ##,## ###,## ##\n"
      "My pond              37,05  84,38  5\n";
  writeFile("userpro.fil", profile);
  ASSERT_FALSE(run());  // stopped in the main menu
  EXPECT_EQ(readFile("userpro.fil"), profile);
}

TEST_F(MainProgram, WithoutRoomForTheProfileTheMenuNeverRunsAndTheMessageFollows) {
  ASSERT_EQ(mkdir("userpro.fil", 0777), 0);  // a name that cannot become the profile
  harness::fillScreenWithPattern();
  uint8_t before[pc::TEXT_BYTES];
  std::memcpy(before, pc::textMemory(), sizeof before);
  static bool screenBackFirst;
  screenBackFirst = false;
  static const uint8_t* expected;
  expected = before;
  shell::setTerminalRestore([] {
    screenBackFirst = std::memcmp(expected, pc::textMemory(), pc::TEXT_BYTES) == 0;
  });
  pc_.input().text("G");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  ASSERT_TRUE(run());
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "Sorry, couldn't create a file named \"USERPRO.FIL\"!\n");
  // Why, on the error output.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "fishin: userpro.fil is not a regular file; not written\n");
  EXPECT_NE(status_, 0);
  EXPECT_TRUE(screenBackFirst);
  EXPECT_FALSE(pc_.input().scriptDone());  // the key was never read
  struct stat info;
  ASSERT_EQ(stat("userpro.fil", &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
}

TEST_F(MainProgram, ProfileThatCannotBeSavedAtTheEndIsReportedNotPassedOver) {
  useStandInScreens();
  // A screen during which the profile's name is taken by a directory.
  shell::setMainMenuAction(0, {[] { ASSERT_EQ(mkdir("userpro.fil", 0777), 0); }, nullptr});
  pc_.input().text("a");
  pc_.input().key(27);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  ASSERT_TRUE(run());
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Sorry, couldn't create a file named \"USERPRO.FIL\"!\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "fishin: userpro.fil is not a regular file; not written\n");
  EXPECT_EQ(status_, 1);
}

TEST_F(MainProgram, PrinterChoiceShowsOnRow19) {
  pc_.input().text("f");  // Assign a printer and output port
  pc_.input().text("c");  // the third model of the first page
  pc_.input().text("e");  // COM1
  ASSERT_FALSE(run());    // back in the main menu
  std::string expected = " \x10 Printer output styled for " +
                         std::string(print::trimmedPrinterModelName(2)) + " \xaf COM1 \x11 ";
  int column = (80 - static_cast<int>(expected.size())) / 2;
  EXPECT_EQ(screenText(19, column, static_cast<int>(expected.size())), expected);
  EXPECT_EQ(highlightedItem(), 2);
}

TEST_F(MainProgram, BreakOutsideTheChartIsIgnored) {
  pc_.input().breakRequest();
  pc_.input().key('H');
  ASSERT_TRUE(run());
  EXPECT_EQ(status_, 0);
  EXPECT_EQ(readFile("userpro.fil"), DEFAULT_PROFILE);
}

TEST_F(MainProgram, TerminationRequestTakesTheNormalShutdown) {
  writeFile("userpro.fil",
            "D K B  12 LPT2        LAT    LON  TimeZone \n"
            "........NAME........ ##,## ###,## ##\n"
            "My pond              37,05  84,38  5\n");
  EXPECT_EXIT(
      {
        pc::requestTermination();
        shell::runMainProgram();
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(readFile("userpro.fil"),
            "D K B  12 LPT2        LAT    LON  TimeZone \n"
            "........NAME........ ##,## ###,## ##\n"
            "My pond              37,05  84,38  5\n");
}

// A chart that notes the screen it was called on, scribbles over it and ends normally or
// by Ctrl-Break.
uint8_t screenAtChart[pc::TEXT_BYTES];
int64_t chartEndedAt = 0;
void scribble() {
  std::memcpy(screenAtChart, pc::textMemory(), pc::TEXT_BYTES);
  std::memset(pc::textMemory(), 0x58, pc::TEXT_BYTES);
  chartEndedAt = pc::monotonicMs();
}
void chartReturning() { scribble(); }
void chartBreaking() {
  scribble();
  pc::setBreakHandler([] { throw chart::ChartBreak{}; });
  pc::waitForInput(10);  // the script's break arrives here
  ADD_FAILURE() << "the break did not leave the chart";
}

class MainProgramChart : public MainProgram, public ::testing::WithParamInterface<void (*)()> {};

TEST_P(MainProgramChart, TextScreenComesBackAfterHalfASecond) {
  static void (*chart)();
  chart = GetParam();
  useStandInScreens();
  shell::setMainMenuAction(2, {[] { shell::runChartFromMenu(chart); }, nullptr});
  pc_.input().key(13);         // the chart, highlighted first
  pc_.input().breakRequest();  // a Ctrl-Break in the chart, or in the menu after it
  ASSERT_FALSE(run());
  EXPECT_GE(pc::monotonicMs() - chartEndedAt, 500);
  EXPECT_EQ(pc::breakHandler(), nullptr);
  // The screen of before, except for the highlight, which moved to item 0.
  EXPECT_EQ(highlightedItem(), 0);
  EXPECT_EQ(std::memcmp(screenAtChart, pc::textMemory(), 8 * 160), 0);
  EXPECT_EQ(std::memcmp(screenAtChart + 16 * 160, pc::textMemory() + 16 * 160, 9 * 160), 0);
  EXPECT_EQ(screensRun, std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Ends, MainProgramChart, ::testing::Values(chartReturning, chartBreaking));

}  // namespace
