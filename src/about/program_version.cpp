// The --version text and the answers to --help and --version.
#include "about/program_version.h"

#include <string>

#include "about/build_info.h"

namespace about {
namespace {

// The data built into both programs, where it comes from, and where its licences are.
const char* const DATA_SOURCES =
    "\n"
    "Data built into the program:\n"
    "  Places: Source: U.S. Geological Survey, Geographic Names Information System\n"
    "          (GNIS); post offices from GeoNames postal data\n"
    "          (https://www.geonames.org/), CC BY 4.0.\n"
    "  Fonts:  Px_IBM_CGA of The Ultimate Oldschool PC Font Pack by VileR,\n"
    "          CC BY-SA 4.0; the Hershey fonts, created by Dr. A. V. Hershey at the\n"
    "          U. S. National Bureau of Standards, in the data format of James Hurt,\n"
    "          Cognition, Inc.\n"
    "Their licences are in the file copyright installed beside the READ.ME\n"
    "(share/doc/fishin).\n";

// Both answers end here, so their callers need not check each write. Output is buffered, and a
// full disk may show only when the buffer is flushed, so the flush comes before the verdict.
// ferror is asked as well because an earlier write may have failed and left its mark on the stream
// even though this last flush succeeds.
int finish(std::FILE* out, std::FILE* err, const char* program) {
  if (std::fflush(out) == 0 && !std::ferror(out)) return 0;
  std::fprintf(err, "%s: could not write the answer to standard output\n", program);
  return 1;
}

}  // namespace

const char* programVersion() { return BUILD_VERSION; }

const char* buildCommit() { return BUILD_COMMIT; }

void writeVersion(std::FILE* out, const char* program) {
  std::fprintf(out, "%s (Brindlemar's Fishin' Predictions) %s\n", program, programVersion());
  // The commit is an empty text where the build could not tell it; its first character is then the
  // terminating zero and the line is left out.
  if (*buildCommit()) std::fprintf(out, "Built from commit %s.\n", buildCommit());
  std::fputs(DATA_SOURCES, out);
}

int answer(std::FILE* out, std::FILE* err, const char* program, const char* text) {
  std::fputs(text, out);
  return finish(out, err, program);
}

// The result of writeVersion is not looked at here: a failed write stays marked on the stream
// until finish reads it.
int answerVersion(std::FILE* out, std::FILE* err, const char* program) {
  writeVersion(out, program);
  return finish(out, err, program);
}

}  // namespace about
