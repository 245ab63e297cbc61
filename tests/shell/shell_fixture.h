// Shared set-up of the main program's scenario tests: a headless PC in a fresh directory.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "harness/headless_pc.h"
#include "platform/text_video.h"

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
    char pattern[] = "/tmp/shell_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    ASSERT_EQ(chdir(dir_.c_str()), 0);
  }
  void TearDown() override {
    if (chdir("/") == 0) std::system(("rm -rf " + dir_).c_str());
  }

  static void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  harness::HeadlessPc pc_;
  std::string dir_;
};

}  // namespace shelltest
