// fishin-almanac: prints the computed sun and moon days of a place as a table, apart from the main program.
#include <cstdio>
#include <cstring>

#include "almanac/activity_curve_report.h"
#include "almanac/almanac_table.h"
#include "almanac/chart_picture.h"
#include "almanac/gazetteer_listing.h"
#include "platform/pc/clock.h"

namespace {

using ModeRunner = int (*)(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

// Modes chosen by the first argument; without one of these options the table runs.
struct AlmanacMode {
  const char* option;
  ModeRunner run;
};

int printUsage(int, const char* const*, std::FILE* out, std::FILE*) {
  std::fprintf(out, "%s\n", almanac::almanacTableUsage());
  return 0;
}

int printPlaces(int argc, const char* const*, std::FILE* out, std::FILE* err) {
  if (argc != 0) {
    std::fprintf(err, "usage: fishin-almanac --places\n");
    return 2;
  }
  almanac::printGazetteer(out);
  if (std::fflush(out) != 0 || std::ferror(out)) {
    std::fprintf(err, "fishin-almanac: could not write the listing\n");
    return 1;
  }
  return 0;
}

const AlmanacMode MODES[] = {
    {"--help", printUsage},
    {"--places", printPlaces},
    {"--curve", almanac::runActivityCurve},
    {"--chart", almanac::runChartPicture},
};

}  // namespace

int main(int argc, char** argv) {
  pc::setTimeZone(nullptr);  // the TZ setting decides daylight time
  const char* const* args = argv + 1;
  int count = argc - 1;
  for (const AlmanacMode& mode : MODES)
    if (count > 0 && std::strcmp(args[0], mode.option) == 0)
      return mode.run(count - 1, args + 1, stdout, stderr);
  return almanac::runAlmanacTable(count, args, stdout, stderr);
}
