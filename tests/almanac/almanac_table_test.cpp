// The almanac table: its lines, decimal hours, the year's end and argument checks.
#include "almanac/almanac_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "almanac/captured_run.h"
#include "platform/pc/clock.h"

namespace {

using almanac_test::contentsOf;
using Result = almanac_test::CapturedRun;

// Calls the table mode inside the test process and compares its status, output and error text with
// fixed expectations. Arguments go through run to runMode, which hands the mode two temporary
// files and reads both back. Tests that expect rows set the platform's time zone first, because
// daylight time follows that setting and not the ZONE argument. Coordinates are degrees times 100
// plus minutes, so 3702 is 37 degrees 2 minutes.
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

// The moon rises at 23:19 on the 3rd and at 00:27 on the 5th, so the 4th has no moonrise and keeps
// its --:-- mark even with --hours. 7.103800 hours is 7 hours and 6.2 minutes, the 07:06 of the
// clock form.
TEST(AlmanacTable, MarksAMissingMoonriseAndGivesDecimalHours) {
  pc::setTimeZone("CST6");
  Result r = run({"--hours", "3702", "8803", "6", "1", "4"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, HEADER + "1994-01-04,7.103800,16.807141,--:--,11.069263,52.91,0.701\n");
}

// ZONE stays 6 for both rows. The sunrise moves from 05:37 to 06:35 because the clock goes forward
// an hour on 3 April while the sun rises about two minutes earlier.
TEST(AlmanacTable, ShowsDaylightTimeWhereTheZoneSettingHasIt) {
  pc::setTimeZone("CST6CDT");
  Result r = run({"3702", "8803", "6", "4", "2", "2"});
  EXPECT_EQ(r.out, HEADER +
                       "1994-04-02,05:37,18:15,00:22,10:38,53.61,0.545\n"
                       "1994-04-03,06:35,19:16,02:10,12:40,46.75,0.437\n");
}

TEST(AlmanacTable, StopsAtTheEndOfTheYear) {
  pc::setTimeZone("CST6");
  // 365 is within the limit for DAYS, so the request is accepted and the run is cut after 31
  // December: two rows and status 0, not a refusal.
  Result r = run({"3702", "8803", "6", "12", "30", "365"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, HEADER +
                       "1994-12-30,07:05,16:44,04:58,15:18,14.43,0.910\n"
                       "1994-12-31,07:06,16:45,06:01,16:22,6.90,0.893\n");
}

// Each refusal names the argument and says what is wrong with it, on one line.
TEST(AlmanacTable, RejectsBadArgumentsSayingWhichAndWhy) {
  // Options are taken out before the arguments are counted, so --hours alone is still 0 arguments.
  // A day of twenty nines overflows 64 bits and is refused as no whole number, whereas -3702
  // parses and then fails the range. The last day allowed depends on the month and the year.
  const struct {
    std::vector<const char*> args;
    const char* why;
  } cases[] = {
      {{}, "the table takes LATITUDE LONGITUDE ZONE MONTH DAY [DAYS], not 0 arguments"},
      {{"--hours"}, "the table takes LATITUDE LONGITUDE ZONE MONTH DAY [DAYS], not 0 arguments"},
      {{"3702", "8803", "6", "1"}, "the table takes LATITUDE LONGITUDE ZONE MONTH DAY [DAYS], not 4 arguments"},
      {{"3702", "8803", "6", "1", "1", "3", "9"},
       "the table takes LATITUDE LONGITUDE ZONE MONTH DAY [DAYS], not 7 arguments"},
      {{"--verbose", "3702", "8803", "6", "1", "1"}, "option --verbose is unknown"},
      {{"3702", "8803", "6", "1", "1", "--paper"}, "option --paper does not go with this mode"},
      {{"37o2", "8803", "6", "1", "1"}, "latitude \"37o2\" is not a whole number"},
      {{"3702x", "8803", "6", "1", "1"}, "latitude \"3702x\" is not a whole number"},
      {{"", "8803", "6", "1", "1"}, "latitude \"\" is not a whole number"},
      {{"3760", "8803", "6", "1", "1"}, "latitude 3760: minutes 60 are not 0 to 59"},
      {{"9100", "8803", "6", "1", "1"}, "latitude 9100 is not 1 to 9000"},
      {{"-3702", "8803", "6", "1", "1"}, "latitude -3702 is not 1 to 9000"},
      {{"0", "8803", "6", "1", "1"}, "latitude 0 is not 1 to 9000"},
      {{"3702", "18100", "6", "1", "1"}, "longitude 18100 is not 1 to 18000"},
      {{"3702", "-8803", "6", "1", "1"}, "longitude -8803 is not 1 to 18000"},
      {{"3702", "0", "6", "1", "1"}, "longitude 0 is not 1 to 18000"},
      {{"3702", "8860", "6", "1", "1"}, "longitude 8860: minutes 60 are not 0 to 59"},
      {{"3702", "8803", "4", "1", "1"}, "zone 4 is not 5 to 10"},
      {{"3702", "8803", "11", "1", "1"}, "zone 11 is not 5 to 10"},
      {{"3702", "8803", "6", "0", "1"}, "month 0 is not 1 to 12"},
      {{"3702", "8803", "6", "13", "1"}, "month 13 is not 1 to 12"},
      {{"3702", "8803", "6", "1", "0"}, "day 0 is not 1 to 31"},
      {{"3702", "8803", "6", "2", "29"}, "day 29 is not 1 to 28 in February 1994"},
      {{"--year", "2027", "3702", "8803", "6", "2", "29"}, "day 29 is not 1 to 28 in February 2027"},
      {{"3702", "8803", "6", "4", "31"}, "day 31 is not 1 to 30 in April 1994"},
      {{"3702", "8803", "6", "1", "1", "0"}, "days 0 is not 1 to 365"},
      {{"3702", "8803", "6", "1", "1", "366"}, "days 366 is not 1 to 365"},
      {{"3702", "8803", "6", "1", "99999999999999999999"},
       "day \"99999999999999999999\" is not a whole number"},
      {{"--year", "1899", "3702", "8803", "6", "1", "1"}, "--year 1899: the year is not 1900 to 2099"},
      {{"3702", "8803", "6", "1", "1", "--year", "2100"}, "--year 2100: the year is not 1900 to 2099"},
      {{"--year", "20x6", "3702", "8803", "6", "1", "1"}, "--year 20x6: the year is not a number"},
      {{"--year", "-1994", "3702", "8803", "6", "1", "1"}, "--year -1994: the year is not a number"},
      {{"3702", "8803", "6", "1", "1", "--year"}, "--year needs a year after it"},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const char* a : c.args) joined += std::string(a) + " ";
    SCOPED_TRACE(joined);
    Result r = run(c.args);
    EXPECT_EQ(r.status, almanac::ALMANAC_BAD_ARGUMENTS);
    // A refusal must come before the heading is written, or a reader of the output would get a
    // table without rows.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string("fishin-almanac: ") + c.why + " (see fishin-almanac --help)\n");
  }
}

// Independent figures: 24 December 2026 was a Thursday with the moon full at 01:28 UT
// that day (USNO phases of the moon); 29 February exists in 2028, a leap year.
TEST(AlmanacTable, TakesTheYearAskedFor) {
  pc::setTimeZone("CST6");
  Result r = run({"--year", "2026", "3702", "8803", "6", "12", "24"});
  EXPECT_EQ(r.status, 0);
  // Stops here on a wrong heading, because the substr below throws when the output is shorter than
  // the heading.
  ASSERT_EQ(r.out.substr(0, HEADER.size()), HEADER);
  const std::string row = r.out.substr(HEADER.size());
  EXPECT_EQ(row.substr(0, 11), "2026-12-24,");
  // The inner rfind finds the comma before nearness, the outer one the comma before phase, and
  // atof stops at the next comma. In a row ending 09:22,74.51,0.621 that gives 74.51.
  const double phase = std::atof(row.substr(row.rfind(',', row.rfind(',') - 1) + 1).c_str());
  EXPECT_GT(phase, 93.0) << row;  // about half a day past full at 14:24 UT

  r = run({"--year", "2028", "3702", "8803", "6", "2", "28", "3"});
  EXPECT_EQ(r.status, 0);
  // The newline in front ties the date to the start of a row. Three days from 28 February end on 1
  // March when the 29th is counted.
  EXPECT_NE(r.out.find("\n2028-02-29,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\n2028-03-01,"), std::string::npos) << r.out;
  r = run({"--year", "2027", "3702", "8803", "6", "2", "28", "2"});
  EXPECT_EQ(r.out.find("2027-02-29"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\n2027-03-01,"), std::string::npos) << r.out;

  // A leap year's table runs 366 days to its 31 December.
  r = run({"--year", "2028", "3702", "8803", "6", "1", "1", "366"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 367);
  EXPECT_NE(r.out.find("\n2028-12-31,"), std::string::npos);
}

// The default year is 1994 whether or not --year says so, and the options may stand anywhere.
TEST(AlmanacTable, DefaultYearAndOptionsAnywhere) {
  pc::setTimeZone("CST6");
  // The same arguments as in the decimal hours test, where the row itself is checked, so here it
  // is enough that both outputs agree.
  const Result plain = run({"--hours", "3702", "8803", "6", "1", "4"});
  EXPECT_EQ(run({"3702", "8803", "--year", "1994", "6", "1", "4", "--hours"}).out, plain.out);
}

// An absent moonrise becomes null and not a quoted mark. Clock times are strings, while phase and
// nearness are numbers; with --hours the sunrise is a bare number too.
TEST(AlmanacTable, JsonGivesTheSameRowsAsObjects) {
  pc::setTimeZone("CST6");
  Result r = run({"--json", "3702", "8803", "6", "1", "3", "2"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "[\n"
            "{\"date\":\"1994-01-03\",\"sunrise\":\"07:06\",\"sunset\":\"16:48\",\"moonrise\":\"23:19\","
            "\"moonset\":\"10:30\",\"phase\":60.16,\"nearness\":0.684},\n"
            "{\"date\":\"1994-01-04\",\"sunrise\":\"07:06\",\"sunset\":\"16:48\",\"moonrise\":null,"
            "\"moonset\":\"11:04\",\"phase\":52.91,\"nearness\":0.701}\n"
            "]\n");
  r = run({"--json", "--hours", "3702", "8803", "6", "1", "4"});
  EXPECT_NE(r.out.find("\"sunrise\":7.103800,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"moonrise\":null,"), std::string::npos) << r.out;
}

TEST(AlmanacTable, ReportsAFailedWrite) {
  pc::setTimeZone("CST6");
  // This device opens normally but fails writes for lack of space. One row can wait in the
  // stream's buffer, so the failure may show only at a flush, which has to happen before the mode
  // returns its status.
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
