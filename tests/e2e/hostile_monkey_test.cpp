// The whole program on the headless PC under a long stream of random keys, mouse events and
// breaks: it never crashes or hangs, and every save reads back as what the program held.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#include "harness/headless_pc.h"
#include "harness/temp_dir.h"
#include "places/profile.h"
#include "places/profile_format.h"
#include "places/special_places.h"
#include "print/printer_models.h"
#include "selection/selection.h"
#include "shell/main_program.h"

namespace {

using harness::readFile;

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Extended keys a keyboard gives: cursor block, function keys, Alt letters, Ctrl-arrows.
constexpr uint8_t EXTENDED[] = {72, 80, 75, 77, 71, 79, 73, 81, 82, 83, 59, 60, 61, 62, 63, 64,
                                65, 66, 67, 68, 30, 48, 46, 32, 18, 16, 115, 116, 15, 133, 134};
// Keys that lead somewhere in the menus and dialogs, given more often than chance would.
constexpr char USEFUL[] = "abcdefgeeeaaaADEFGNnnnYyqQ0123456789 \r\r\r\r\r";

void addRandomSteps(harness::HeadlessPresenter& input, std::mt19937& random, int count) {
  std::uniform_int_distribution<int> percent(0, 99);
  for (int i = 0; i < count; ++i) {
    int kind = percent(random);
    if (kind < 55) {
      input.key(static_cast<uint8_t>(USEFUL[random() % (sizeof USEFUL - 1)]));
    } else if (kind < 67) {
      input.key(static_cast<uint8_t>(1 + random() % 255));  // any byte, controls included
    } else if (kind < 88) {
      input.extendedKey(EXTENDED[random() % sizeof EXTENDED]);
    } else if (kind < 89) {
      input.key(27);
    } else if (kind < 90) {
      input.breakRequest();
    } else if (kind < 98) {
      input.mouseMickeys(static_cast<int>(random() % 201) - 100, static_cast<int>(random() % 201) - 100);
    } else {
      input.mouseButton(static_cast<int>(random() % 3), random() % 2 == 0);
    }
  }
}

// After a normal end, the file on disk reads back as the program's own state.
void expectSavedAsHeld(int run) {
  SCOPED_TRACE("end of run " + std::to_string(run));
  const std::string text = readFile(places::PROFILE_FILE_NAME);
  places::ProfileContents saved = places::parseProfileText(text);
  const selection::Selection& s = selection::current();
  EXPECT_EQ(saved.regionIndex, s.regionIndex) << text;
  EXPECT_EQ(saved.areaIndex, s.areaIndex) << text;
  EXPECT_EQ(saved.placeIndex, s.placeIndex) << text;
  EXPECT_EQ(saved.printerIndex, print::printerChoice().printerIndex) << text;
  EXPECT_STREQ(saved.portName, print::printerChoice().portName) << text;
  const places::SpecialPlaces& held = places::specialPlaces();
  ASSERT_EQ(saved.placeCount, held.count) << text;
  for (int i = 0; i < held.count; ++i) {
    const places::Place& a = saved.places[i];
    const places::Place& b = held.slots[i];
    // The file keeps a name without the blanks around it.
    EXPECT_EQ(std::string_view(a.name), trimmed(b.name)) << "slot " << i << "\n" << text;
    EXPECT_EQ(a.latitude, b.latitude) << "slot " << i;
    EXPECT_EQ(a.longitude, b.longitude) << "slot " << i;
    EXPECT_EQ(a.timeZone, b.timeZone) << "slot " << i;
  }
}

class HostileMonkey : public ::testing::TestWithParam<unsigned> {};

TEST_P(HostileMonkey, RandomInputNeverCrashesAndEverySaveReadsBack) {
  char pattern[] = "/tmp/fishin_monkey_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  ASSERT_EQ(chdir(dir.c_str()), 0);
  {
    harness::HeadlessPc pc;
    pc.setMouse(GetParam() % 2 == 0);
    std::mt19937 random(GetParam());
    addRandomSteps(pc.input(), random, 20000);
    int normalEnds = 0;
    for (int run = 1; run <= 500 && !pc.input().scriptDone(); ++run) {
      int status = -1;
      try {
        status = shell::runMainProgram();
      } catch (const harness::ScriptExhausted&) {
        break;
      }
      ASSERT_EQ(status, 0) << "run " << run;
      ++normalEnds;
      expectSavedAsHeld(run);
      if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(normalEnds, 0) << "the random input never ended the program";
  }
  if (chdir("/") == 0) std::system(("rm -rf " + dir).c_str());
}

INSTANTIATE_TEST_SUITE_P(Seeds, HostileMonkey, ::testing::Range(1u, 13u));

}  // namespace
