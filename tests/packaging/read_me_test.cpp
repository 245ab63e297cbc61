// Tests of the READ.ME, the manual the information window names: plain text of at most 78
// columns, with a section for every screen the main menu leads to.
#include <gtest/gtest.h>

#include <string>

#include "harness/temp_dir.h"
#include "harness/tmux_session.h"
#include "shell/main_program.h"

namespace {

const std::string READ_ME = std::string(FISHIN_SOURCE_DIR) + "/READ.ME";

TEST(ReadMe, IsPlainTextOfAtMost78Columns) {
  const std::string text = harness::readFile(READ_ME);
  ASSERT_FALSE(text.empty()) << READ_ME << " is missing";
  EXPECT_EQ(text.back(), '\n');
  int row = 0;
  for (const std::string& line : harness::screenLines(text)) {
    ++row;
    EXPECT_LE(line.size(), 78u) << "READ.ME line " << row << ": " << line;
    for (unsigned char c : line)
      EXPECT_TRUE(c >= 0x20 && c < 0x7f)
          << "READ.ME line " << row << " holds byte " << static_cast<int>(c)
          << " (tabs, control characters and non-ASCII letters show differently everywhere)";
  }
}

TEST(ReadMe, TellsOfEveryItemOfTheMainMenu) {
  const std::string text = harness::readFile(READ_ME);
  for (const char* item : shell::MAIN_MENU_TEXTS) {
    // The Quit item's diamonds (code page 437 byte 4) are decoration.
    std::string words(item);
    words.erase(0, words.find_first_not_of("\x04 "));
    words.erase(words.find_last_not_of("\x04 ") + 1);
    EXPECT_NE(text.find("\"" + words), std::string::npos)
        << "READ.ME does not tell of the main menu's \"" << words << "\"";
  }
}

}  // namespace
