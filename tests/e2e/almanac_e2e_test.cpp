// End-to-end tests of the real fishin-almanac: its table on standard output, with the TZ
// setting of its environment deciding daylight time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "harness/tmux_session.h"

namespace {

struct AlmanacRun {
  int status = -1;
  std::string out;
};

// Runs fishin-almanac with TZ set to zone and the given arguments; standard error is dropped.
AlmanacRun almanac(const char* zone, const std::string& arguments) {
  const std::string binary = harness::binaryPath("fishin-almanac");
  AlmanacRun r;
  if (access(binary.c_str(), X_OK) != 0) return r;
  const std::string command = "env TZ=" + harness::shellQuote(zone) + " " + harness::shellQuote(binary) +
                              " " + arguments + " 2>/dev/null";
  r.out = harness::runCommand(command, &r.status);
  return r;
}

const std::string HEADER = "date,sunrise,sunset,moonrise,moonset,phase,nearness\n";

TEST(AlmanacE2e, PrintsTheTableInTheZoneOfItsEnvironment) {
  struct Case {
    const char* zone;
    const char* arguments;
    std::string out;
  } cases[] = {
      {"CST6", "3702 8803 6 1 1 3",
       HEADER + "1994-01-01,07:06,16:46,21:06,09:22,74.51,0.621\n"
                "1994-01-02,07:06,16:47,22:12,09:56,67.36,0.657\n"
                "1994-01-03,07:06,16:48,23:19,10:30,60.16,0.684\n"},
      // Daylight time begins on 3 April where the zone setting has it, and only there.
      {"CST6CDT", "3702 8803 6 4 2 2",
       HEADER + "1994-04-02,05:37,18:15,00:22,10:38,53.61,0.545\n"
                "1994-04-03,06:35,19:16,02:10,12:40,46.75,0.437\n"},
      {"CST6", "3702 8803 6 4 3 1", HEADER + "1994-04-03,05:35,18:16,01:10,11:40,46.75,0.437\n"},
  };
  for (const Case& c : cases) {
    AlmanacRun r = almanac(c.zone, c.arguments);
    EXPECT_EQ(r.status, 0) << c.zone << " " << c.arguments;
    EXPECT_EQ(r.out, c.out) << c.zone << " " << c.arguments;
  }
}

}  // namespace
