// End-to-end tests of the real fishin-almanac: its table on standard output, with the TZ
// setting of its environment deciding daylight time.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "harness/temp_dir.h"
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
  const std::string command = "timeout 10 env TZ=" + harness::shellQuote(zone) + " " +
                              harness::shellQuote(binary) + " " + arguments + " 2>/dev/null";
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

// TZ naming a FIFO no one writes: the table comes at once, in the zone an unknown name
// gives (5 hours west, with daylight time in July), not in Greenwich time.
TEST(AlmanacE2e, ATzNamingAFifoReadsAsAnUnknownZone) {
  const harness::TempDir dir("almanac_fifo");
  const std::string fifo = dir.file("zone");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  const AlmanacRun unknown = almanac("Nowhere/Atlantis", "3803 8430 5 7 4");
  ASSERT_EQ(unknown.status, 0);
  EXPECT_EQ(unknown.out, HEADER + "1994-07-04,06:21,21:04,03:00,17:31,27.08,0.097\n");
  for (const std::string& zone : {":" + fifo, fifo}) {
    const AlmanacRun r = almanac(zone.c_str(), "3803 8430 5 7 4");
    EXPECT_EQ(r.status, 0) << zone;  // 124: still waiting after 10 seconds
    EXPECT_EQ(r.out, unknown.out) << zone;
  }
}

// --help lists every mode and option; a bad argument says which, on one line, with status 2.
TEST(AlmanacE2e, HelpAndRefusals) {
  AlmanacRun help = almanac("CST6", "--help");
  EXPECT_EQ(help.status, 0);
  for (const char* word : {"--places", "--curve", "--chart", "--hours", "--year", "--json", "--help"})
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  int status = -1;
  const std::string binary = harness::shellQuote(harness::binaryPath("fishin-almanac"));
  EXPECT_EQ(harness::runCommand(binary + " 3702 8803 6 13 1 2>&1 >/dev/null", &status),
            "fishin-almanac: month 13 is not 1 to 12 (see fishin-almanac --help)\n");
  EXPECT_EQ(status, 2);
  EXPECT_EQ(harness::runCommand(binary + " --year 1850 3702 8803 6 1 1 2>&1 >/dev/null", &status),
            "fishin-almanac: --year 1850: the year is not 1900 to 2099 (see fishin-almanac --help)\n");
  EXPECT_EQ(status, 2);
}

// Daylight time in 2026 begins on 8 March (the second Sunday) under CST6CDT.
TEST(AlmanacE2e, DaylightTimeOf2026) {
  AlmanacRun r = almanac("CST6CDT", "--year 2026 3702 8803 6 3 7 2");
  ASSERT_EQ(r.status, 0);
  AlmanacRun standard = almanac("CST6", "--year 2026 3702 8803 6 3 7 2");
  const auto sunriseOf = [](const std::string& table, int row) {
    size_t at = 0;
    for (int i = 0; i <= row; ++i) at = table.find('\n', at) + 1;
    return table.substr(at + 11, 5);
  };
  EXPECT_EQ(sunriseOf(r.out, 0), sunriseOf(standard.out, 0)) << r.out;  // 7 March: standard
  EXPECT_NE(sunriseOf(r.out, 1), sunriseOf(standard.out, 1)) << r.out;  // 8 March: an hour on
  EXPECT_EQ(std::stoi(sunriseOf(r.out, 1)), std::stoi(sunriseOf(standard.out, 1)) + 1) << r.out;
}

}  // namespace
