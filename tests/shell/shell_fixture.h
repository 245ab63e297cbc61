// Shared set-up of the main program's scenario tests: a headless PC in a fresh directory.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "harness/headless_pc.h"
#include "harness/temp_dir.h"
#include "platform/pc/text_video.h"

namespace shelltest {

// A screen that is not the desktop, to see it come back after the program.
inline void fillScreenWithPattern() {
  uint8_t* memory = pc::textMemory();
  for (int i = 0; i < pc::TEXT_BYTES; i += 2) {
    memory[i] = static_cast<uint8_t>('a' + (i / 2) % 26);
    memory[i + 1] = static_cast<uint8_t>(0x07 + (i / 2) % 3);
  }
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
  }
  // Leaves the directory before it is removed.
  void TearDown() override { ASSERT_EQ(chdir("/"), 0); }

  static void writeFile(const std::string& path, const std::string& text) {
    harness::writeFile(path, text);
  }
  static std::string readFile(const std::string& path) { return harness::readFile(path); }

  harness::HeadlessPc pc_;
  harness::TempDir dir_{"shell_test"};
};

}  // namespace shelltest
