// Shared set-up of the main program's scenario tests: a headless PC in a fresh directory.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "harness/headless_pc.h"
#include "harness/temp_dir.h"

namespace shelltest {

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
