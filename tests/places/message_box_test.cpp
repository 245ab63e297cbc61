// Tests of the message box: its place on the screen, the key it gives back and the screen it restores.
#include "places/message_box.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "harness/headless_pc.h"
#include "platform/pc/text_video.h"
#include "textui/mouse_keys.h"
#include "textui/screen.h"

namespace {

class MessageBox : public ::testing::Test {
 protected:
  // Runs the box until its key, or until the script runs out while it waits.
  int show(const char* text) {
    try {
      return places::messageBox(text);
    } catch (const harness::ScriptExhausted&) {
      return -1;
    }
  }
  harness::HeadlessPc pc_;
};

TEST_F(MessageBox, CentresTheTextInAFramedShadowedBox) {
  const char* text = "Do you wish to 'A'dd, 'D'elete or 'Q'uit?";  // 41 characters
  int length = static_cast<int>(std::strlen(text));
  int left = (76 - length) / 2, right = (length + 80) / 2;
  textui::clearScreen(0x1E);
  EXPECT_EQ(show(text), -1);
  EXPECT_EQ(harness::screenText(12, left + 1, length), text);
  EXPECT_EQ(harness::charAt(11, left), 0xDA);
  EXPECT_EQ(harness::charAt(13, right), 0xD9);
  EXPECT_EQ(harness::charAt(12, right), 0xB3);
  EXPECT_EQ(harness::attrAt(14, right), 0x07);  // the shadow below, two columns right
}

TEST_F(MessageBox, GivesBackTheKeyAndRestoresTheScreen) {
  std::string before(reinterpret_cast<const char*>(pc::textMemory()), pc::TEXT_BYTES);
  struct Case {
    bool extended;
    uint8_t key;
    int answer;
  } cases[] = {
      {false, 'a', 'a'},
      {false, 27, 27},
      {false, 13, 13},
      {true, 83, places::EXTENDED_KEY_ANSWER + 83},  // Delete is no "S"
      {true, 65, places::EXTENDED_KEY_ANSWER + 65},  // nor F7 an "A"
  };
  for (const Case& c : cases) {
    if (c.extended) {
      pc_.input().extendedKey(c.key);
    } else {
      pc_.input().key(c.key);
    }
    EXPECT_EQ(show("Care to add another? Y/n:"), c.answer) << int(c.key);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(pc::textMemory()), pc::TEXT_BYTES), before);
  }
}

TEST_F(MessageBox, MouseButtonsAnswerButMotionDoesNot) {
  pc_.setMouse(true);
  textui::mouseSetup(textui::MOUSE_EVENT_MASK);
  pc_.input().mouseMickeys(200, 0);
  pc_.input().mouseButton(0, true);
  pc_.input().mouseButton(0, false);
  pc_.input().mouseEvent(0, 0, 0);  // a look after the release, which the key reader takes
  EXPECT_EQ(show("Type 'A' to add a fishin hole. Anything else leaves."), 13);
  pc_.input().mouseButton(1, true);
  pc_.input().mouseButton(1, false);
  pc_.input().mouseEvent(0, 0, 0);
  EXPECT_EQ(show("Type 'A' to add a fishin hole. Anything else leaves."), 27);
}

}  // namespace
