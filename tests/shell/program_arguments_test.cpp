// Tests of the program's command line: --year sets the Selection's year; a bad year is
// refused; --help and --version answer whatever else stands there.
#include "shell/program_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "almanac/captured_run.h"
#include "selection/selection.h"

namespace {

TEST(ProgramArguments, YearAndOtherArguments) {
  const struct {
    std::vector<const char*> args;
    int status;
    int year;
    const char* err;
  } cases[] = {
      {{}, shell::ARGUMENTS_OK, 1994, ""},
      {{"--year", "2026"}, shell::ARGUMENTS_OK, 2026, ""},
      {{"anything", "--year", "1900", "else"}, shell::ARGUMENTS_OK, 1900, ""},  // others ignored
      {{"--year", "2099", "--year", "2028"}, shell::ARGUMENTS_OK, 2028, ""},
      {{"--year", "1994x"}, shell::ARGUMENTS_BAD, 1994, "fishin: --year 1994x: the year is not a number\n"},
      {{"--year", "2026", "--year", "1800"}, shell::ARGUMENTS_BAD, 2026,
       "fishin: --year 1800: the year is not 1900 to 2099\n"},
      {{"--year"}, shell::ARGUMENTS_BAD, 1994, "fishin: --year needs a year after it, 1900 to 2099\n"},
      {{"--help"}, shell::ARGUMENTS_HELP, 1994, ""},
      {{"--version"}, shell::ARGUMENTS_VERSION, 1994, ""},
      {{"--year", "1800", "--help"}, shell::ARGUMENTS_HELP, 1994, ""},  // before the year's check
      {{"else", "--version", "--help"}, shell::ARGUMENTS_VERSION, 1994, ""},  // the first decides
      // A --help after --year is the year asked for.
      {{"--year", "--help"}, shell::ARGUMENTS_BAD, 1994, "fishin: --year --help: the year is not a number\n"},
  };
  for (const auto& c : cases) {
    selection::resetSelection();
    const almanac_test::CapturedRun run = almanac_test::capture([&](std::FILE*, std::FILE* err) {
      return shell::readProgramArguments(static_cast<int>(c.args.size()), c.args.data(), err);
    });
    EXPECT_EQ(run.status, c.status) << c.err;
    EXPECT_EQ(selection::current().year, c.year) << c.err;
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
