// Tests of the install rules: exactly the listed files under a temporary prefix, each with
// its mode, programs that run from there, and the manual pages as written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/temp_dir.h"
#include "harness/tmux_session.h"
#include "packaging/installed_files.h"

namespace {

using harness::runCommand;
using harness::shellQuote;

TEST(InstallRules, PutExactlyTheListedFilesUnderThePrefix) {
  harness::TempDir prefix("fishin_install");
  int status = -1;
  const std::string log =
      runCommand(std::string(FISHIN_CMAKE) + " --install " + shellQuote(FISHIN_BINARY_DIR) +
                     " --prefix " + shellQuote(prefix.path()) + " 2>&1",
                 &status);
  ASSERT_EQ(status, 0) << log;

  std::vector<std::string> expected;
  for (const std::string& file : packaging_test::installedFiles())
    expected.push_back((file.rfind("bin/", 0) == 0 ? "755 " : "644 ") + file);
  EXPECT_EQ(packaging_test::filesUnder(prefix.path(), true), expected) << log;

  // The installed programs need nothing of the build folder: they run from the prefix, in
  // a folder of their own, and answer as the built ones do.
  const std::string table = "3702 8803 6 1 1 3";
  const std::string installed = shellQuote(prefix.file("bin/fishin-almanac"));
  const std::string built = shellQuote(harness::binaryPath("fishin-almanac"));
  EXPECT_EQ(runCommand("cd / && TZ=CST6 " + installed + " " + table, &status),
            runCommand("TZ=CST6 " + built + " " + table));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(runCommand("cd / && " + shellQuote(prefix.file("bin/fishin")) + " --version"),
            runCommand(shellQuote(harness::fishinBinary()) + " --version"));

  // The manual pages are the pages of docs/man, compressed; the READ.ME the one beside the
  // sources, which the information window names.
  for (const char* page : {"fishin.1", "fishin-almanac.1"}) {
    EXPECT_EQ(runCommand("gzip -dc " + shellQuote(prefix.file(std::string("share/man/man1/") +
                                                              page + ".gz"))),
              harness::readFile(std::string(FISHIN_SOURCE_DIR) + "/docs/man/" + page))
        << page;
  }
  EXPECT_EQ(harness::readFile(prefix.file("share/doc/fishin/READ.ME")),
            harness::readFile(std::string(FISHIN_SOURCE_DIR) + "/READ.ME"));
}

}  // namespace
