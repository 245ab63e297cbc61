// Scenario tests of the printer dialog on the headless PC: the model pages, the port window, the choice.
#include "print/printer_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/headless_pc.h"
#include "harness/script_run.h"
#include "platform/pc/key_codes.h"
#include "print/printer_models.h"
#include "selection/selection.h"

namespace {

using harness::attrAt;
using harness::charAt;
using harness::screenBytes;
using harness::screenText;

constexpr uint8_t DOWN = pc::SCAN_DOWN;
constexpr uint8_t LEFT = pc::SCAN_LEFT;
constexpr uint8_t RIGHT = pc::SCAN_RIGHT;

// Each test first queues its whole script of keys and then calls run(), which plays the dialog
// against it. A script that stops early is useful as well: run() returns false and the dialog's
// windows are still on the screen to be examined. Months count from 0, so the day set here is 9
// March and its files are named F0309.
class PrinterDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    selection::current().month = 2;  // March
    selection::current().day = 9;
  }
  void arrows(std::initializer_list<uint8_t> scans) {
    for (uint8_t scan : scans) pc_.input().extendedKey(scan);
  }
  void keys(const char* text) { pc_.input().text(text); }
  void escape() { pc_.input().key(27); }

  // Runs the dialog until it ends (true) or waits for a key the script lacks (false).
  static bool run() { return harness::endsWithinScript(print::choosePrinter); }
  // The model name shown on a page's item row (item 0 on row 1), without padding.
  static std::string itemAt(int page, int item) {
    // Each page starts nine columns right of the one before, so item 13 of page 5 is read from row
    // 14, column 50. For a blank row the search finds nothing, and adding 1 to npos wraps to 0,
    // which gives an empty string.
    std::string text = screenText(1 + item, 9 * page + 5, 24);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  harness::HeadlessPc pc_;
};

TEST_F(PrinterDialog, FirstPageWithTitleCaptionAndArrows) {
  EXPECT_FALSE(run());
  EXPECT_NE(screenText(0, 0, 31).find("\xb4 'Enter' Keeps 'ESC' Exits \xc3"), std::string::npos);
  EXPECT_EQ(screenText(1, 1, 28), " A. AMT Office Printer      ");
  // A page holds 22 models, on rows 1 to 22 above the frame on row 23, so item 21 is the first
  // page's last.
  EXPECT_EQ(itemAt(0, 21), "C. Itoh Prowriter II");
  EXPECT_NE(screenText(23, 0, 31).find("More"), std::string::npos);
  EXPECT_EQ(charAt(23, 11), 27);
  EXPECT_EQ(attrAt(23, 11), 0x6F);  // no page before the first
  EXPECT_EQ(charAt(23, 18), 26);
  EXPECT_EQ(attrAt(23, 18), 0xEE);
}

TEST_F(PrinterDialog, PagesOverlapNineColumnsApartUpToTheLast) {
  arrows({LEFT, RIGHT, RIGHT, RIGHT, RIGHT, RIGHT, RIGHT});  // Left on page 0 and Right on page 5 do nothing
  EXPECT_FALSE(run());
  // Five of the six Rights count, ending on page 5, whose first item is model 5 * 22 = 110. Its 14
  // models run to 123, and the arrows in its frame stand 45 columns further right than on page 0.
  EXPECT_EQ(itemAt(5, 0), "TI 850");
  EXPECT_EQ(itemAt(5, 13), "Toshiba PageLaser 12");
  EXPECT_EQ(charAt(15, 56), 27);  // the last page's bottom frame, under its 14 models
  EXPECT_EQ(attrAt(15, 56), 0xEE);
  EXPECT_EQ(charAt(15, 63), 26);
  EXPECT_EQ(attrAt(15, 63), 0x6F);
  // Page 4's names begin at column 41 and page 5's window covers everything from column 45, so
  // just four letters remain visible.
  EXPECT_EQ(screenText(1, 41, 4), "Okid");  // page 4 shows beside it
}

TEST_F(PrinterDialog, ModelAndPortAreStoredAndTheScreenRestored) {
  std::vector<uint8_t> before = screenBytes();
  arrows({RIGHT, RIGHT, RIGHT, RIGHT});
  // Letters work in either case. Item M is number 12 counted from 0, and 4 * 22 + 12 = 100.
  keys("mA");  // page 4, item M: model 100; then LPT1
  EXPECT_TRUE(run());
  EXPECT_EQ(print::printerChoice().printerIndex, 100);
  EXPECT_STREQ(print::printerChoice().portName, "LPT1");
  EXPECT_EQ(screenBytes(), before);
}

TEST_F(PrinterDialog, PortWindowListsTheDatedFileThePictureAndCups) {
  keys("C");
  EXPECT_FALSE(run());
  // The null entries are dividers. They take up a row and also a letter: D is skipped, so COM1 is
  // E, the dated file J, the picture L and CUPS M.
  const char* ports[] = {"LPT1", "LPT2", "LPT3", nullptr,     "COM1",     "COM2", "COM3",
                         "COM4", nullptr, "F0309.DAT", nullptr, "F0309.PNG", "CUPS"};
  ASSERT_EQ(std::size(ports), static_cast<size_t>(print::PORT_ENTRY_COUNT));
  for (int i = 0; i < print::PORT_ENTRY_COUNT; ++i) {
    if (ports[i] == nullptr) {
      EXPECT_EQ(charAt(5 + i, 23), 0xC3) << i;  // a divider
    } else {
      EXPECT_EQ(screenText(5 + i, 24, 4 + static_cast<int>(std::string(ports[i]).size())),
                std::string(" ") + char('A' + i) + ". " + ports[i]);
    }
  }
  EXPECT_NE(screenText(4, 23, 22).find("\xb4" "Connect to" "\xc3"), std::string::npos);
  EXPECT_NE(screenText(18, 23, 22).find("\xb4" "ESC Aborts" "\xc3"), std::string::npos);
}

TEST_F(PrinterDialog, ThePictureEntryFollowsTheDayAndBothNewEntriesAreStored) {
  struct Case {
    int month, day;
    const char* key;
    const char* port;
  } cases[] = {{11, 24, "L", "F1224.PNG"}, {2, 9, "L", "F0309.PNG"}, {6, 4, "M", "CUPS"}};
  // The file name is built from the selection at the time of the run, with the month raised by
  // one: month 11, day 24 gives F1224.PNG. CUPS has no date in its name.
  for (const Case& c : cases) {
    selection::current().month = static_cast<int16_t>(c.month);
    selection::current().day = static_cast<int16_t>(c.day);
    keys("C");
    keys(c.key);
    EXPECT_TRUE(run()) << c.port;
    EXPECT_EQ(print::printerChoice().printerIndex, 2) << c.port;
    EXPECT_STREQ(print::printerChoice().portName, c.port);
  }
}

TEST_F(PrinterDialog, EscapeInThePortWindowStaysOnThePage) {
  arrows({RIGHT});
  keys("B");
  escape();  // the port window: back on page 1
  // Left returns to page 0 with its first model marked, so one Down reaches model 1. Enter then
  // opens the port window just as a letter does.
  arrows({LEFT, DOWN});
  keys("\r");
  keys("E");  // page 0, second model (ATT 475), COM1
  EXPECT_TRUE(run());
  EXPECT_EQ(print::printerChoice().printerIndex, 1);
  EXPECT_STREQ(print::printerChoice().portName, "COM1");
}

TEST_F(PrinterDialog, EscapeOnAPageChangesNothing) {
  arrows({RIGHT, RIGHT});
  keys("D");
  escape();
  // The first Escape closes the port window and the second ends the dialog. run() is true here
  // too, so it tells only that the dialog ended, not that anything was chosen.
  escape();
  EXPECT_TRUE(run());
  EXPECT_EQ(print::printerChoice().printerIndex, 46);
  EXPECT_STREQ(print::printerChoice().portName, "LPT1");
}

TEST_F(PrinterDialog, FileEntryFollowsTheSelectedDay) {
  keys("AJ");
  EXPECT_TRUE(run());
  EXPECT_STREQ(print::printerChoice().portName, "F0309.DAT");
  selection::current().month = 6;
  selection::current().day = 4;
  // choosePort is called directly from here on, so its key must be queued first. It returns the
  // entry's position counted from 1, dividers included, which makes J 10, and it stores the model
  // it was given together with the port.
  keys("J");
  EXPECT_EQ(print::choosePort(56), 10);
  EXPECT_EQ(print::printerChoice().printerIndex, 56);
  EXPECT_STREQ(print::printerChoice().portName, "F0704.DAT");
  escape();
  // Escape returns 0 and stores nothing: model 12 is dropped and 56 from the call before remains.
  EXPECT_EQ(print::choosePort(12), 0);
  EXPECT_EQ(print::printerChoice().printerIndex, 56);
}

}  // namespace
