// Test of the Debian package that cpack makes from the build: its name, its control fields,
// lintian's verdict and the files it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/temp_dir.h"
#include "harness/tmux_session.h"
#include "packaging/installed_files.h"

namespace {

using harness::runCommand;
using harness::shellQuote;

// Runs cpack into a temporary folder and puts the one .deb it makes through dpkg-deb, lintian and
// an unpacking. The steps build on each other: the file name needs the machine's architecture, the
// field and lintian checks need the file, and the last checks read the unpacked tree. A step that
// later ones depend on is therefore an ASSERT, while independent findings are EXPECTs and are
// reported together. The list of expected files is the one the install test uses.
TEST(DebianPackage, BuildsWithoutLintianErrorsAndHoldsTheInstalledFiles) {
  if (FISHIN_SANITIZED) GTEST_SKIP() << "the package is made from a build without sanitizers";
  for (const char* tool : {"dpkg-shlibdeps", "dpkg-deb", "lintian"})
    if (!packaging_test::commandExists(tool)) GTEST_SKIP() << tool << " is not installed";

  harness::TempDir dir("fishin_deb");
  // Starts as a failure value, so the check below passes only once runCommand has stored a 0.
  int status = -1;
  const std::string log = runCommand(std::string(FISHIN_CPACK) + " -G DEB --config " +
                                         shellQuote(std::string(FISHIN_BINARY_DIR) + "/CPackConfig.cmake") +
                                         " -B " + shellQuote(dir.path()) + " 2>&1",
                                     &status);
  ASSERT_EQ(status, 0) << log;
  std::string arch = runCommand("dpkg --print-architecture");
  // Cuts the newline that would otherwise end up inside the file name: in "amd64\n" the last other
  // character is at 4, so the erase begins at 5. With empty output npos + 1 is 0 and the string
  // stays empty.
  arch.erase(arch.find_last_not_of('\n') + 1);
  const std::string deb = dir.file(std::string("fishin_") + FISHIN_VERSION + "_" + arch + ".deb");
  ASSERT_NE(harness::readFile(deb), "") << "no " << deb << "\n" << log;

  // The dependencies are dpkg-shlibdeps' reading of the binaries, with versions.
  const auto field = [&](const char* name) {
    std::string value = runCommand("dpkg-deb -f " + shellQuote(deb) + " " + name);
    return value.erase(value.find_last_not_of('\n') + 1);
  };
  EXPECT_EQ(field("Package"), "fishin");
  EXPECT_EQ(field("Version"), FISHIN_VERSION);
  // Each text ends within the version relation, so a dependency listed without a minimum version
  // fails too.
  for (const char* library : {"libc6 (>= ", "libpng16-16 (>= ", "libncursesw6 (>= ", "libcups2 (>= "})
    EXPECT_NE(field("Depends").find(library), std::string::npos) << field("Depends");
  // The field's first line is the synopsis. Since the lambda strips newlines only at the end, one
  // that is left means that more lines follow.
  EXPECT_NE(field("Description").find("\n"), std::string::npos) << "no long description";

  // No errors (warnings are listed for the reader of the log).
  const std::string verdict =
      runCommand("lintian --fail-on error " + shellQuote(deb) + " 2>/dev/null", &status);
  EXPECT_EQ(status, 0) << verdict;
  EXPECT_EQ(verdict.find("E: "), std::string::npos) << verdict;
  if (!verdict.empty()) std::printf("lintian:\n%s", verdict.c_str());

  // The files of an install under /usr, and Debian's changelog of this version.
  const std::string root = dir.file("root");
  ASSERT_EQ(runCommand("dpkg -x " + shellQuote(deb) + " " + shellQuote(root) + " 2>&1", &status), "");
  std::vector<std::string> expected;
  for (const std::string& file : packaging_test::installedFiles()) expected.push_back("usr/" + file);
  expected.push_back("usr/share/doc/fishin/changelog.gz");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(packaging_test::filesUnder(root), expected);
  EXPECT_EQ(runCommand("gzip -dc " + shellQuote(root + "/usr/share/doc/fishin/changelog.gz") +
                       " | head -1"),
            std::string("fishin (") + FISHIN_VERSION + ") unstable; urgency=medium\n")
      << "packaging/changelog's top entry must name the version of CMakeLists.txt's project()";

  const std::string copyright = harness::readFile(root + "/usr/share/doc/fishin/copyright");
  // The "\n " in two of the texts is a line break and the space that begins a continuation line,
  // so the licence's title must directly follow its License field.
  for (const char* attribution :
       {"Source: U.S. Geological Survey, Geographic Names Information System (GNIS).",
        "GeoNames (https://www.geonames.org/)", "License: CC-BY-4.0\n Attribution 4.0 International",
        "License: CC-BY-SA-4.0\n Attribution-ShareAlike 4.0 International",
        "The Hershey Fonts were originally created by Dr."})
    EXPECT_NE(copyright.find(attribution), std::string::npos) << attribution;
}

}  // namespace
