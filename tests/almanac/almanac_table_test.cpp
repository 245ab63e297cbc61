// The almanac table: its lines, decimal hours, the year's end and argument checks.
#include "almanac/almanac_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "almanac/captured_run.h"
#include "platform/pc/clock.h"

namespace {

using almanac_test::contentsOf;
using Result = almanac_test::CapturedRun;

Result run(const std::vector<const char*>& args) {
  return almanac_test::runMode(almanac::runAlmanacTable, args);
}

const std::string HEADER = "date,sunrise,sunset,moonrise,moonset,phase,nearness\n";

TEST(AlmanacTable, PrintsTheFirstDaysOf1994AtTheTestPlace) {
  pc::setTimeZone("CST6");
  Result r = run({"3702", "8803", "6", "1", "1", "3"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, HEADER +
                       "1994-01-01,07:06,16:46,21:06,09:22,74.51,0.621\n"
                       "1994-01-02,07:06,16:47,22:12,09:56,67.36,0.657\n"
                       "1994-01-03,07:06,16:48,23:19,10:30,60.16,0.684\n");
  EXPECT_EQ(r.err, "");
}

TEST(AlmanacTable, MarksAMissingMoonriseAndGivesDecimalHours) {
  pc::setTimeZone("CST6");
  Result r = run({"--hours", "3702", "8803", "6", "1", "4"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, HEADER + "1994-01-04,7.103800,16.807141,--:--,11.069263,52.91,0.701\n");
}

TEST(AlmanacTable, ShowsDaylightTimeWhereTheZoneSettingHasIt) {
  pc::setTimeZone("CST6CDT");
  Result r = run({"3702", "8803", "6", "4", "2", "2"});
  EXPECT_EQ(r.out, HEADER +
                       "1994-04-02,05:37,18:15,00:22,10:38,53.61,0.545\n"
                       "1994-04-03,06:35,19:16,02:10,12:40,46.75,0.437\n");
}

TEST(AlmanacTable, StopsAtTheEndOfTheYear) {
  pc::setTimeZone("CST6");
  Result r = run({"3702", "8803", "6", "12", "30", "365"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, HEADER +
                       "1994-12-30,07:05,16:44,04:58,15:18,14.43,0.910\n"
                       "1994-12-31,07:06,16:45,06:01,16:22,6.90,0.893\n");
}

TEST(AlmanacTable, RejectsBadArgumentsWithTheUsageLine) {
  const std::vector<std::vector<const char*>> cases = {
      {},
      {"--hours"},
      {"3702", "8803", "6", "1"},
      {"3702", "8803", "6", "1", "1", "3", "9"},
      {"--verbose", "3702", "8803", "6", "1", "1"},
      {"37o2", "8803", "6", "1", "1"},
      {"3702x", "8803", "6", "1", "1"},
      {"", "8803", "6", "1", "1"},
      {"3760", "8803", "6", "1", "1"},
      {"9100", "8803", "6", "1", "1"},
      {"3702", "18100", "6", "1", "1"},
      {"3702", "8803", "4", "1", "1"},
      {"3702", "8803", "11", "1", "1"},
      {"3702", "8803", "6", "0", "1"},
      {"3702", "8803", "6", "13", "1"},
      {"3702", "8803", "6", "1", "0"},
      {"3702", "8803", "6", "2", "29"},
      {"3702", "8803", "6", "4", "31"},
      {"3702", "8803", "6", "1", "1", "0"},
      {"3702", "8803", "6", "1", "1", "366"},
      {"3702", "8803", "6", "1", "99999999999999999999"},
  };
  for (const auto& args : cases) {
    std::string joined;
    for (const char* a : args) joined += std::string(a) + " ";
    SCOPED_TRACE(joined);
    Result r = run(args);
    EXPECT_EQ(r.status, almanac::ALMANAC_BAD_ARGUMENTS);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string(almanac::almanacTableUsage()) + "\n");
  }
}

TEST(AlmanacTable, ReportsAFailedWrite) {
  pc::setTimeZone("CST6");
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full here";
  std::FILE* err = std::tmpfile();
  const char* args[] = {"3702", "8803", "6", "1", "1"};
  int status = almanac::runAlmanacTable(5, args, full, err);
  std::fclose(full);
  EXPECT_EQ(status, almanac::ALMANAC_OUTPUT_FAILED);
  EXPECT_NE(contentsOf(err), "");
}

}  // namespace
