// The program's command line: --year YYYY chooses the year of the predictions.
#pragma once
#include <cstdio>

namespace shell {

constexpr int ARGUMENTS_OK = -1;
constexpr int ARGUMENTS_BAD = 2;

// Reads the arguments after the program name: "--year YYYY" (1900 to 2099) sets the
// Selection's year; other arguments are ignored, as they always were. A missing or bad
// year gets one line on err naming it and gives ARGUMENTS_BAD; otherwise ARGUMENTS_OK.
int readProgramArguments(int argc, const char* const* argv, std::FILE* err);

}  // namespace shell
