// End-to-end tests of --help and --version of both programs: the answer on standard
// output with status 0, through a pipe and in a terminal, before anything else starts.
#include <gtest/gtest.h>

#include <string>

#include "harness/temp_dir.h"
#include "harness/tmux_session.h"

namespace {

using harness::runCommand;
using harness::shellQuote;

struct Answer {
  const char* program;
  const char* arguments;
  const char* firstLine;
  const char* lastLine;
};

const std::string VERSION_LINE = std::string(" (Brindlemar's Fishin' Predictions) ") + FISHIN_VERSION;

const Answer ANSWERS[] = {
    {"fishin", "--help", "Usage: fishin [--year YYYY]",
     "printer; NO_COLOR asks for monochrome. The READ.ME and fishin(1) tell the rest."},
    {"fishin", "--version", "", "(share/doc/fishin)."},
    // Wherever they stand, whatever else the command line holds.
    {"fishin", "--year 2026 --help", "Usage: fishin [--year YYYY]", nullptr},
    {"fishin", "--year 1850 --version", "", nullptr},
    {"fishin-almanac", "--help", "Sun and moon days of a place, as the fishin' chart computes them.",
     "--help and --version answer wherever they stand. fishin-almanac(1) tells more."},
    {"fishin-almanac", "--version", "", "(share/doc/fishin)."},
    {"fishin-almanac", "3702 8803 6 13 1 --help",
     "Sun and moon days of a place, as the fishin' chart computes them.", nullptr},
    {"fishin-almanac", "--curve --version", "", nullptr},
};

// The first line the answer should begin with: --version's names the program.
std::string firstLineOf(const Answer& a) {
  return *a.firstLine ? a.firstLine : a.program + VERSION_LINE;
}

TEST(HelpVersionE2e, AnswerThroughAPipeWithoutATerminal) {
  for (const Answer& a : ANSWERS) {
    SCOPED_TRACE(std::string(a.program) + " " + a.arguments);
    harness::TempDir dir("fishin_help");
    int status = -1;
    const std::string out =
        runCommand("cd " + shellQuote(dir.path()) + " && " +
                       shellQuote(harness::binaryPath(a.program)) + " " + a.arguments +
                       " < /dev/null 2> " + shellQuote(dir.file("err")),
                   &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out.substr(0, out.find('\n')), firstLineOf(a));
    if (a.lastLine) {
      EXPECT_EQ(out.substr(out.rfind('\n', out.size() - 2) + 1), std::string(a.lastLine) + "\n");
    }
    EXPECT_EQ(harness::readFile(dir.file("err")), "");
    EXPECT_EQ(harness::directoryEntries(dir.path()), std::vector<std::string>{"err"})
        << "the answer made files (fishin's profile?)";
    // Every line fits the 80 columns of the terminal the program needs.
    for (size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1)
      EXPECT_LE(end - at, 80u) << out.substr(at, end - at);
  }
}

// An answer that cannot be written is no success: status 1 and a line that says so.
TEST(HelpVersionE2e, AnAnswerThatCannotBeWrittenFails) {
  for (const char* program : {"fishin", "fishin-almanac"})
    for (const char* option : {"--help", "--version"}) {
      SCOPED_TRACE(std::string(program) + " " + option);
      harness::TempDir dir("fishin_help");
      int status = -1;
      runCommand(shellQuote(harness::binaryPath(program)) + " " + option + " < /dev/null > /dev/full 2> " +
                     shellQuote(dir.file("err")),
                 &status);
      EXPECT_EQ(status, 1);
      EXPECT_EQ(harness::readFile(dir.file("err")),
                std::string(program) + ": could not write the answer to standard output\n");
    }
}

TEST(HelpVersionE2e, AnswerInATerminalAndStartNothing) {
  REQUIRE_TMUX();
  for (const Answer& a : ANSWERS) {
    SCOPED_TRACE(std::string(a.program) + " " + a.arguments);
    harness::TmuxSession session(shellQuote(harness::binaryPath(a.program)) + " " + a.arguments,
                                 80, 40);
    ASSERT_TRUE(session.waitForExit()) << session.screen();
    const std::string screen = session.screen();
    EXPECT_NE(screen.find(firstLineOf(a) + "\n"), std::string::npos) << screen;
    EXPECT_NE(screen.find("PROGRAM ENDED 0"), std::string::npos) << screen;
    // The terminal as it was: never switched to the program's screen, cursor shown.
    EXPECT_EQ(session.flag("alternate_on"), "0");
    EXPECT_EQ(session.flag("cursor_flag"), "1");
    EXPECT_EQ(session.flag("mouse_any_flag"), "0");
    EXPECT_EQ(harness::directoryEntries(session.directory()), std::vector<std::string>{})
        << "the answer made files (fishin's profile?)";
  }
}

TEST(HelpVersionE2e, VersionNamesTheCommitAndTheDataSources) {
  for (const char* program : {"fishin", "fishin-almanac"}) {
    SCOPED_TRACE(program);
    const std::string out = runCommand(shellQuote(harness::binaryPath(program)) + " --version");
    for (const char* source :
         {"Source: U.S. Geological Survey, Geographic Names Information System\n          (GNIS)",
          "GeoNames postal data\n          (https://www.geonames.org/), CC BY 4.0", "by VileR,\n          CC BY-SA 4.0",
          "the Hershey fonts"})
      EXPECT_NE(out.find(source), std::string::npos) << out;
    // Built from a git checkout, the build knows its commit: one git knows.
    const std::string source = shellQuote(FISHIN_SOURCE_DIR);
    int status = -1;
    runCommand("git -C " + source + " rev-parse HEAD > /dev/null 2>&1", &status);
    if (status != 0) continue;
    const std::string lead = "\nBuilt from commit ";
    const size_t at = out.find(lead);
    ASSERT_NE(at, std::string::npos) << out;
    const std::string commit = out.substr(at + lead.size(), 12);
    runCommand("git -C " + source + " cat-file -e " + shellQuote(commit + "^{commit}") + " 2>&1",
               &status);
    EXPECT_EQ(status, 0) << "git knows no commit " << commit;
  }
}

}  // namespace
