// Tests of fishin-almanac --ics: the events and alarms of the feed, stable UIDs, UTC times, and its refusals.
#include "almanac/calendar_feed.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "almanac/captured_run.h"
#include "harness/temp_dir.h"
#include "platform/pc/clock.h"

namespace {

using Result = almanac_test::CapturedRun;

// Writes feeds into a temporary folder, reads them back as raw text and checks them line by line.
// feedOf runs the mode and returns the file's bytes, contentLines splits them, and valuesOf picks
// the values of one property in file order, so that lists of UIDs, alarms and BEGIN lines can be
// compared whole. The refusal test calls the mode directly, because feedOf expects success.
std::vector<std::string> contentLines(const std::string& feed) {
  std::vector<std::string> lines;
  size_t at = 0;
  for (size_t end; (end = feed.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(feed.substr(at, end - at));
  // Text left after the last CR LF is an unterminated line. For A, CR LF, B the loop stops with at
  // 3 in a feed of 4 bytes, and B would otherwise be dropped in silence.
  EXPECT_EQ(at, feed.size()) << "a line without CR LF at the end";
  return lines;
}

std::vector<std::string> valuesOf(const std::vector<std::string>& lines, const std::string& name) {
  std::vector<std::string> values;
  // rfind with position 0 tests just the start of the line, so a name that occurs inside a value
  // does not count.
  for (const std::string& l : lines)
    if (l.rfind(name + ":", 0) == 0) values.push_back(l.substr(name.size() + 1));
  return values;
}

std::string feedOf(const std::vector<const char*>& args) {
  harness::TempDir dir;
  const std::string path = dir.file("fish.ics");
  // The file name goes before options and numbers, where the mode expects it. path must stay alive
  // through the run, as the list holds its pointer.
  std::vector<const char*> all = {path.c_str()};
  all.insert(all.end(), args.begin(), args.end());
  Result r = almanac_test::runMode(almanac::runCalendarFeed, all);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  return harness::readFile(path);
}

// Minor periods of 38 to 45 stay out here and one of 85 goes in below, so the cut-off lies between
// them. The sunrise and sunset periods get no event, though --periods rates this first sunrise 54.
TEST(CalendarFeed, MajorPeriodsAndStrongMinorOnesWithAnAlarmBeforeEach) {
  pc::setTimeZone("CST6");
  const std::vector<std::string> lines =
      contentLines(feedOf({"--alarm", "45", "3702", "8803", "6", "1", "1", "2"}));
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], "BEGIN:VCALENDAR");
  EXPECT_EQ(lines[1], "VERSION:2.0");
  EXPECT_EQ(lines.back(), "END:VCALENDAR");
  // 1 January: the moon overhead at 2:42 and underfoot at 15:12 (the minor ones are 45 and
  // 39 strong); 2 January: overhead 3:30, underfoot 16:06 (minor ones 45 and 38).
  EXPECT_EQ(valuesOf(lines, "UID"),
            (std::vector<std::string>{"19940101-overhead-3702N-08803W@fishin-almanac",
                                      "19940101-underfoot-3702N-08803W@fishin-almanac",
                                      "19940102-overhead-3702N-08803W@fishin-almanac",
                                      "19940102-underfoot-3702N-08803W@fishin-almanac"}));
  // 1:54 to 3:24 Central standard time is 7:54 to 9:24 UTC.
  EXPECT_EQ(valuesOf(lines, "DTSTART")[0], "19940101T075400Z");
  EXPECT_EQ(valuesOf(lines, "DTEND")[0], "19940101T092400Z");
  EXPECT_EQ(valuesOf(lines, "TRIGGER"), std::vector<std::string>(4, "-PT45M"));
  // The order of the openings shows an alarm following the start of each event, not alarms
  // gathered at the end.
  EXPECT_EQ(valuesOf(lines, "BEGIN"),
            (std::vector<std::string>{"VCALENDAR", "VEVENT", "VALARM", "VEVENT", "VALARM", "VEVENT",
                                      "VALARM", "VEVENT", "VALARM"}));
  // iCalendar limits a line to 75 octets without its line break, which contentLines has already
  // removed.
  for (const std::string& l : lines) EXPECT_LE(l.size(), 75u) << l;
}

TEST(CalendarFeed, AStrongMinorPeriodGoesInAndTheUidsStayTheSame) {
  pc::setTimeZone("CST6");
  // 11 January 1994 (new moon): the moonrise at 6:36 is 85 strong.
  const std::vector<std::string> first = contentLines(feedOf({"3702", "8803", "6", "1", "11", "1"}));
  const std::vector<std::string> uids = valuesOf(first, "UID");
  EXPECT_NE(std::find(uids.begin(), uids.end(), "19940111-moonrise-3702N-08803W@fishin-almanac"),
            uids.end());
  EXPECT_EQ(valuesOf(first, "TRIGGER").front(), "-PT30M");  // the default alarm
  // A calendar knows an event by its UID, so another alarm time must leave UID and start alone;
  // otherwise a second import could add the same events again.
  const std::vector<std::string> again =
      contentLines(feedOf({"--alarm", "10", "3702", "8803", "6", "1", "11", "1"}));
  EXPECT_EQ(valuesOf(again, "UID"), uids);
  EXPECT_EQ(valuesOf(again, "DTSTART"), valuesOf(first, "DTSTART"));
}

TEST(CalendarFeed, RefusesBadArgumentsAndSaysWhenTheFileCannotBeWritten) {
  struct Case {
    // FILE counts as an argument, so a name and three numbers make 4.
    std::vector<const char*> args;
    const char* why;
  } cases[] = {
      {{"", "3702", "8803", "6", "1"}, "--ics needs a file name"},
      {{"f.ics", "3702", "8803", "6"},
       "--ics takes FILE LATITUDE LONGITUDE ZONE MONTH [DAY [DAYS]], not 4 arguments"},
      {{"f.ics", "--alarm", "1441", "3702", "8803", "6", "1"}, "--alarm 1441 is not 0 to 1440"},
      {{"f.ics", "3702", "8803", "6", "1", "--alarm"}, "--alarm needs the minutes after it"},
      {{"f.ics", "--json", "3702", "8803", "6", "1"}, "option --json does not go with this mode"},
  };
  for (const Case& c : cases) {
    Result r = almanac_test::runMode(almanac::runCalendarFeed, c.args);
    EXPECT_EQ(r.status, almanac::FEED_BAD_ARGUMENTS) << c.why;
    EXPECT_EQ(r.err, std::string("fishin-almanac: ") + c.why + " (see fishin-almanac --help)\n");
  }
  harness::TempDir dir;
  const std::string missing = dir.file("no/such/folder/f.ics");
  Result r = almanac_test::runMode(almanac::runCalendarFeed,
                                   {missing.c_str(), "3702", "8803", "6", "1", "1", "1"});
  // Absent folders are not created; the message ends with the system's own text for the error.
  EXPECT_EQ(r.status, almanac::FEED_WRITE_FAILED);
  EXPECT_EQ(r.err, "fishin-almanac: " + missing + " not saved: No such file or directory\n");
  // A link is not followed.
  const std::string target = dir.file("elsewhere.ics");
  harness::writeFile(target, "mine\n");
  const std::string link = dir.file("link.ics");
  // Without the link the mode would be given a name that does not exist yet, and the checks below
  // would say nothing about links.
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  r = almanac_test::runMode(almanac::runCalendarFeed, {link.c_str(), "3702", "8803", "6", "1", "1", "1"});
  EXPECT_EQ(r.status, almanac::FEED_WRITE_FAILED);
  EXPECT_EQ(r.err, "fishin-almanac: " + link + " is a link to another file; not written\n");
  // The message alone would not prove that the target kept its text.
  EXPECT_EQ(harness::readFile(target), "mine\n");
}

}  // namespace
