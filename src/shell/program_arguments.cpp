// Reading the program's command line before anything starts.
#include "shell/program_arguments.h"

#include <cstring>

#include "selection/selection.h"

namespace shell {

// Scans for --year and stores each valid year at once, so the last one wins, and an earlier good
// year stays set even if a later one is refused.
int readProgramArguments(int argc, const char* const* argv, std::FILE* err) {
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--year") != 0) continue;
    if (i + 1 >= argc) {
      std::fprintf(err, "fishin: --year needs a year after it, 1900 to 2099\n");
      return ARGUMENTS_BAD;
    }
    // Stepping i here keeps the year itself from being read as an argument.
    const char* text = argv[++i];
    int year = 0;
    if (!selection::parseYear(text, year)) {
      std::fprintf(err, "fishin: --year %s: the year %s\n", *text ? text : "\"\"",
                   selection::yearProblem(text));
      return ARGUMENTS_BAD;
    }
    selection::current().year = static_cast<int16_t>(year);
  }
  return ARGUMENTS_OK;
}

}  // namespace shell
