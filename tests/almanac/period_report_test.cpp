// Tests of fishin-almanac --periods and --outlook: their lines, the chart's list beside them, the ranks, and argument checks.
#include "almanac/period_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/captured_run.h"
#include "chart/chart_fixture.h"
#include "chart/chart_screen.h"
#include "harness/headless_presenter.h"
#include "platform/pc/clock.h"
#include "platform/pc/framebuffer.h"

namespace {

using Result = almanac_test::CapturedRun;

// Runs the two report modes in the test process and takes their text apart with linesOf and
// fieldsOf, so columns are checked by index. The period report is also held against the chart: a
// scripted key opens the chart's list, the drawn text is read from the framebuffer, and both lists
// must agree as text. The outlook is checked by exact counts and by properties such as order and
// range.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops the newline, and one at the very end adds no empty line, so a heading and 28
  // rows give 29.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  // An empty field between commas is kept, but one after a last comma is lost: a,b, gives two
  // fields.
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  return fields;
}

// Lines go by time, not by kind. The times here fall on tenths of an hour, so this sunset reads
// 16:48 where the table prints 16:46.
TEST(Periods, OneLinePerPeriodOfEachDay) {
  pc::setTimeZone("CST6");
  Result r = almanac_test::runMode(almanac::runPeriods, {"3702", "8803", "6", "1", "1"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "date,kind,start,event,end,strength\n"
            "1994-01-01,major,1:54,2:42,3:24,48\n"
            "1994-01-01,sunrise,6:36,7:06,7:36,54\n"
            "1994-01-01,minor,8:36,9:24,10:06,45\n"
            "1994-01-01,major,14:24,15:12,15:54,39\n"
            "1994-01-01,sunset,16:18,16:48,17:18,24\n"
            "1994-01-01,minor,20:18,21:06,21:48,39\n");
  // Five days from 30 January end on 3 February, so the run must carry into the next month.
  Result days = almanac_test::runMode(almanac::runPeriods, {"3702", "8803", "6", "1", "30", "5"});
  const std::vector<std::string> lines = linesOf(days.out);
  EXPECT_EQ(lines.front().substr(0, 4), "date");
  EXPECT_EQ(lines[1].substr(0, 10), "1994-01-30");
  EXPECT_EQ(lines.back().substr(0, 10), "1994-02-03");
}

TEST(Periods, JsonHasTheSameFields) {
  pc::setTimeZone("CST6");
  Result r = almanac_test::runMode(almanac::runPeriods, {"--json", "3702", "8803", "6", "1", "1"});
  const std::vector<std::string> lines = linesOf(r.out);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "[");
  EXPECT_EQ(lines[1], "{\"date\":\"1994-01-01\",\"kind\":\"major\",\"start\":\"1:54\",\"event\":"
                      "\"2:42\",\"end\":\"3:24\",\"strength\":48},");
  EXPECT_EQ(lines[7], "]");
}

// The chart's 'L' list and --periods give the same periods with the same times for the
// same place and day.
TEST(Periods, TheChartsListShowsTheSameTimes) {
  struct Case {
    // month counts from 0, as the chart fixture takes it; the command line gets month + 1 below.
    int month, day;
  } cases[] = {{0, 20}, {6, 4}, {9, 30}};  // winter, summer time, the day time falls back
  for (const Case& c : cases) {
    chart_test::ChartPc fixture(pc::VGA, c.month, c.day);
    chart::startChartGraphics();
    chart::drawChartDisplay();
    // The key waits in the script before the loop starts. The loop is left by the exception thrown
    // once no keys remain, with the list still in the framebuffer.
    fixture.pc.input().key('L');
    EXPECT_THROW(chart::chartKeyLoop(), harness::ScriptExhausted);
    // The list's period lines, as the chart shows them.
    std::vector<std::vector<std::string>> shown;
    for (const pc::TextRun& run : pc::framebuffer().texts) {
      // Drops the first two characters of a run. The size test keeps substr from throwing on an
      // empty text or a single character.
      std::istringstream words(run.text.substr(run.text.size() > 1 ? 2 : 0));
      std::vector<std::string> fields;
      for (std::string w; words >> w;) fields.push_back(w);
      // Five words with a colon in the second single out period lines, such as major 1:54 2:42
      // 3:24 48, from other text on the screen.
      if (fields.size() == 5 && fields[1].find(':') != std::string::npos) shown.push_back(fields);
    }
    const std::string month = std::to_string(c.month + 1);
    const std::string day = std::to_string(c.day);
    Result r = almanac_test::runMode(almanac::runPeriods,
                                     {"3702", "8803", "6", month.c_str(), day.c_str()});
    std::vector<std::string> lines = linesOf(r.out);
    lines.erase(lines.begin());
    // Must stop on a difference, since shown is indexed below up to the length of lines.
    ASSERT_EQ(shown.size(), lines.size()) << month << "/" << day;
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::vector<std::string> f = fieldsOf(lines[i]);
      // f[0], the date, is left out. The rest is compared as text, so 01:54 against 1:54 would
      // fail.
      EXPECT_EQ(shown[i], (std::vector<std::string>{f[1], f[2], f[3], f[4], f[5]})) << lines[i];
    }
  }
}

TEST(Outlook, AMonthByDefaultWithRatingWordLitAndTheTwoStrongest) {
  pc::setTimeZone("CST6");
  Result r = almanac_test::runMode(almanac::runOutlook, {"3702", "8803", "6", "2"});
  EXPECT_EQ(r.status, 0);
  const std::vector<std::string> lines = linesOf(r.out);
  ASSERT_EQ(lines.size(), 29u);
  EXPECT_EQ(lines[0],
            "date,rating,word,phase,lit,first,first_event,first_strength,second,second_event,"
            "second_strength");
  EXPECT_EQ(lines[1].substr(0, 10), "1994-02-01");
  EXPECT_EQ(lines[28].substr(0, 10), "1994-02-28");
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> f = fieldsOf(lines[i]);
    // fieldsOf loses an empty last field, so eleven fields also mean that the second strength is
    // filled in.
    ASSERT_EQ(f.size(), 11u) << lines[i];
    EXPECT_TRUE(f[2] == "Best" || f[2] == "Good" || f[2] == "Fair" || f[2] == "Poor") << lines[i];
    // Field 7 is the strength of the first period and field 10 that of the second.
    EXPECT_GE(std::stod(f[7]), std::stod(f[10])) << lines[i];
    const double lit = std::stod(f[4]);
    EXPECT_GE(lit, 0.0);
    EXPECT_LE(lit, 1.0);
  }
  // The new moon of 10 February 1994 (14:30 UT) is the least lit day of the month.
  size_t leastLit = 1;
  for (size_t i = 1; i < lines.size(); ++i)
    if (std::stod(fieldsOf(lines[i])[4]) < std::stod(fieldsOf(lines[leastLit])[4])) leastLit = i;
  EXPECT_EQ(fieldsOf(lines[leastLit])[0], "1994-02-10");
}

TEST(Outlook, FromADayToTheMonthsEndOrForSomeDays) {
  pc::setTimeZone("CST6");
  Result rest = almanac_test::runMode(almanac::runOutlook, {"3702", "8803", "6", "12", "25"});
  EXPECT_EQ(linesOf(rest.out).size(), 8u);  // 25 to 31 December
  Result some = almanac_test::runMode(almanac::runOutlook, {"3702", "8803", "6", "12", "25", "3"});
  EXPECT_EQ(linesOf(some.out).size(), 4u);
  // Thirty days from 25 December would pass the year's end and are cut to the same seven.
  Result pastTheYear =
      almanac_test::runMode(almanac::runOutlook, {"3702", "8803", "6", "12", "25", "30"});
  EXPECT_EQ(linesOf(pastTheYear.out).size(), 8u);
  Result json = almanac_test::runMode(almanac::runOutlook, {"--json", "3702", "8803", "6", "12", "31"});
  const std::vector<std::string> lines = linesOf(json.out);
  ASSERT_EQ(lines.size(), 3u);
  // The rating comes from row 7 of the comma form, 31 December, so both forms must print the same
  // digits.
  const std::string start = "{\"date\":\"1994-12-31\",\"rating\":" +
                            fieldsOf(linesOf(rest.out)[7])[1] + ",\"word\":\"";
  EXPECT_EQ(lines[1].substr(0, start.size()), start);
  EXPECT_NE(lines[1].find("\"periods\":[{\"kind\":"), std::string::npos);
}

TEST(Outlook, TheWordsOfTheYearFollowTheCutOffs) {
  pc::setTimeZone("CST6");
  Result r = almanac_test::runMode(almanac::runOutlook, {"3702", "8803", "6", "1", "1", "365"});
  int best = 0, good = 0, fair = 0, poor = 0;
  std::vector<std::pair<double, std::string>> rated;
  for (const std::string& line : linesOf(r.out)) {
    const std::vector<std::string> f = fieldsOf(line);
    if (f[0] == "date") continue;
    best += f[2] == "Best";
    good += f[2] == "Good";
    fair += f[2] == "Fair";
    poor += f[2] == "Poor";
    rated.push_back({std::stod(f[1]), f[2]});
  }
  // The four counts add up to 365, as many as the days asked for, which leaves no day with another
  // word.
  EXPECT_EQ(best, 37);
  EXPECT_EQ(good, 146);
  EXPECT_EQ(fair, 91);
  EXPECT_EQ(poor, 91);
  // A day with a better word is never rated lower than one with a worse word.
  const char* order[] = {"Best", "Good", "Fair", "Poor"};
  for (const auto& a : rated)
    for (const auto& b : rated) {
      // The position in order is the rank, from 0 for Best to 3 for Poor.
      const int wa = static_cast<int>(std::find(order, order + 4, a.second) - order);
      const int wb = static_cast<int>(std::find(order, order + 4, b.second) - order);
      // Days with the same word are not compared, and equal ratings on both sides of a cut-off
      // pass.
      if (wa < wb) {
        ASSERT_GE(a.first, b.first) << a.second << " " << b.second;
      }
    }
}

TEST(PeriodReports, RefuseBadArgumentsWithOneLine) {
  // The two modes share one status and the same wording, but not the count: an outlook may leave
  // out DAY, a period report may not.
  struct Case {
    almanac_test::AlmanacMode mode;
    std::vector<const char*> args;
    const char* why;
  } cases[] = {
      {almanac::runPeriods, {"3702", "8803", "6", "1"},
       "--periods takes LATITUDE LONGITUDE ZONE MONTH DAY [DAYS], not 4 arguments"},
      {almanac::runPeriods, {"--hours", "3702", "8803", "6", "1", "1"},
       "option --hours does not go with this mode"},
      {almanac::runPeriods, {"3702", "8803", "6", "13", "1"}, "month 13 is not 1 to 12"},
      {almanac::runPeriods, {"--year", "2100", "3702", "8803", "6", "1", "1"},
       "--year 2100: the year is not 1900 to 2099"},
      {almanac::runOutlook, {"3702", "8803", "6"},
       "--outlook takes LATITUDE LONGITUDE ZONE MONTH [DAY [DAYS]], not 3 arguments"},
      {almanac::runOutlook, {"3702", "8803", "6", "2", "30"}, "day 30 is not 1 to 28 in February 1994"},
      {almanac::runOutlook, {"3702", "8803", "6", "2", "1", "0"}, "days 0 is not 1 to 365"},
      {almanac::runOutlook, {"--alarm", "5", "3702", "8803", "6", "2"},
       "option --alarm does not go with this mode"},
  };
  for (const Case& c : cases) {
    Result r = almanac_test::runMode(c.mode, c.args);
    EXPECT_EQ(r.status, almanac::REPORT_BAD_ARGUMENTS) << c.why;
    EXPECT_EQ(r.out, "") << c.why;
    EXPECT_EQ(r.err, std::string("fishin-almanac: ") + c.why + " (see fishin-almanac --help)\n");
  }
}

}  // namespace
