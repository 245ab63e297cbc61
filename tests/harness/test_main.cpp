// The test programs' main: every test starts on a fresh program, in the run's own directory.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "harness/fresh_program.h"

namespace {

// Registered for every test program, so that no test depends on what ran before it in
// the same process, whatever it left behind: module state, or the working directory of
// a test that went into a directory of its own.
class FreshProgramForEachTest : public ::testing::EmptyTestEventListener {
 public:
  FreshProgramForEachTest() {
    char directory[PATH_MAX];
    if (getcwd(directory, sizeof directory)) startDirectory_ = directory;
  }

  void OnTestStart(const ::testing::TestInfo&) override {
    if (!startDirectory_.empty() && chdir(startDirectory_.c_str()) != 0)
      std::perror(("cannot go back to " + startDirectory_).c_str());
    harness::startFreshProgram();
  }

 private:
  std::string startDirectory_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // No test may reach the machine's own print server, and so its printers, not even a
  // program of a test that wanders into "CUPS" and prints: every CUPS client of the run
  // (the programs it starts too) asks a server that is not there, unless a test points it
  // at a private server of its own.
  setenv("CUPS_SERVER", "/nonexistent/fishin-tests-have-no-print-server.sock", 1);
  unsetenv("PRINTER");
  unsetenv("LPDEST");
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProgramForEachTest);
  return RUN_ALL_TESTS();
}
