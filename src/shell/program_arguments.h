// The program's command line: --year YYYY chooses the year of the predictions; --help and --version answer at once.
#pragma once
#include <cstdio>

namespace shell {

constexpr int ARGUMENTS_OK = -1;
constexpr int ARGUMENTS_BAD = 2;
constexpr int ARGUMENTS_HELP = -2;
constexpr int ARGUMENTS_VERSION = -3;

// The text of fishin --help.
extern const char* const HELP_TEXT;

// Reads the arguments after the program name. "--help" or "--version" anywhere (but as the
// year after --year) gives ARGUMENTS_HELP or ARGUMENTS_VERSION, whatever else stands there,
// the first of them deciding. Otherwise "--year YYYY" (1900 to 2099) sets the Selection's
// year; other arguments are ignored, as they always were. A missing or bad year gets one
// line on err naming it and gives ARGUMENTS_BAD; otherwise ARGUMENTS_OK.
int readProgramArguments(int argc, const char* const* argv, std::FILE* err);

}  // namespace shell
