// Tests of the information window: its text and frame, and that any key or button closes it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/pc/text_video.h"
#include "shell/information_window.h"
#include "shell_fixture.h"
#include "textui/mouse_keys.h"

namespace {

using harness::attrAt;
using harness::charAt;
using harness::screenText;

// Opens the information window on the headless PC and reads the result straight from text memory.
// With no input queued, showInformation throws ScriptExhausted while it waits, which leaves the
// window on the screen to be examined. With one key or button queued it returns, and the screen
// must then be byte for byte what it was before.
class InformationWindow : public shelltest::ShellTest {};

TEST_F(InformationWindow, ShowsItsTextInAFramedWindow) {
  EXPECT_THROW(shell::showInformation(), harness::ScriptExhausted);  // open, waiting for a key
  EXPECT_EQ(charAt(1, 1), 0xDA);
  EXPECT_EQ(charAt(23, 78), 0xD9);
  const std::string welcome = "                   Welcome to Brindlemar's Fishin' Prediction";
  // The frame stands in columns 1 and 78, so a full text row is the 76 columns from 2 to 77;
  // padding the expected text also proves that the rest of the row is blank.
  EXPECT_EQ(screenText(2, 2, 76), welcome + std::string(76 - welcome.size(), ' '));
  EXPECT_EQ(screenText(3, 2, 76), std::string(76, ' '));
  EXPECT_EQ(screenText(4, 2, 24), " This program finds and ");
  EXPECT_EQ(screenText(7, 2, 68), "       See the accompanying READ.ME file for more operating details.");
  EXPECT_EQ(screenText(15, 2, 46), "                           Good Luck Fishin' !");
  EXPECT_EQ(screenText(16, 2, 76), std::string(76, ' '));
  EXPECT_EQ(attrAt(2, 30), 0x1F);
  // The prompt sits in the bottom frame row, centred: (80 - 42) / 2 = 19.
  EXPECT_EQ(screenText(23, 19, 42), "<<< Strike a key when ready to proceed >>>");
  EXPECT_EQ(attrAt(23, 19), 0x1F);
}

enum class Closer { Key, ExtendedKey, LeftButton, RightButton };

class InformationWindowClose : public InformationWindow,
                               public ::testing::WithParamInterface<Closer> {};

TEST_P(InformationWindowClose, PutsTheScreenBack) {
  // A patterned screen makes any cell that is not restored show up; on a blank one a missed cell
  // could pass unnoticed.
  harness::fillScreenWithPattern();
  uint8_t before[pc::TEXT_BYTES];
  std::memcpy(before, pc::textMemory(), sizeof before);
  switch (GetParam()) {
    case Closer::Key: pc_.input().key('q'); break;
    case Closer::ExtendedKey: pc_.input().extendedKey(59); break;
    case Closer::LeftButton:
    case Closer::RightButton:
      pc_.setMouse(true);
      textui::mouseSetup(textui::MOUSE_EVENT_MASK);
      pc_.input().mouseButton(GetParam() == Closer::LeftButton ? 0 : 1, false);
      pc_.input().mouseEvent(0, 0, 0);  // a quiet step, so the script lasts until it is read
      break;
  }
  shell::showInformation();
  EXPECT_EQ(std::memcmp(before, pc::textMemory(), sizeof before), 0);
  // The queued input must have been used up, so the window did not close without waiting for it.
  EXPECT_TRUE(pc_.input().scriptDone());
}

INSTANTIATE_TEST_SUITE_P(Closers, InformationWindowClose,
                         ::testing::Values(Closer::Key, Closer::ExtendedKey, Closer::LeftButton,
                                           Closer::RightButton));

}  // namespace
