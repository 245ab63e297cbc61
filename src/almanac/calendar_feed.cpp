// The iCalendar feed: its arguments, one VEVENT with a VALARM per chosen period, folded CR LF lines.
#include "almanac/calendar_feed.h"

#include <string>

#include "almanac/almanac_options.h"
#include "almanac/day_range_arguments.h"
#include "platform/pc/calendar.h"
#include "platform/pc/clock.h"
#include "platform/pc/safe_file.h"

namespace almanac {
namespace {

// The limit iCalendar sets for a line, in bytes and without the CR LF.
constexpr size_t MOST_LINE_BYTES = 75;

// One content line, folded after every 75 bytes (the next part starts with a blank).
void writeLine(std::string& out, const std::string& line) {
  size_t at = 0;
  size_t room = MOST_LINE_BYTES;
  // A line of exactly 75 bytes stays whole. at moves on only when more than room bytes are left,
  // so the subtraction cannot drop below zero.
  while (line.size() - at > room) {
    out.append(line, at, room);
    out += "\r\n ";
    at += room;
    // The blank that opens a continued line counts towards its length, which leaves 74 bytes for
    // text. A line of 160 bytes is split into 75, 74 and 11.
    room = MOST_LINE_BYTES - 1;
  }
  out.append(line, at, std::string::npos);
  out += "\r\n";
}

// A TEXT value: backslash, semicolon and comma escaped.
std::string text(const std::string& value) {
  std::string out;
  for (char c : value) {
    if (c == '\\' || c == ';' || c == ',') out += '\\';
    out += c;
  }
  return out;
}

// An instant as a UTC DATE-TIME, "19940101T075400Z".
std::string utcTime(int64_t instant) {
  // Rounds down for instants before the epoch too, where plain division would round towards zero.
  // For -1 it gives day -1, and second becomes 86399, the last of that day; plain division would
  // give day 0 and second -1.
  const int64_t days = instant >= 0 ? instant / 86400 : -((-instant + 86399) / 86400);
  const int64_t second = instant - days * 86400;
  int year = 0, month = 0, day = 0;
  pc::civilFromDays(days, year, month, day);
  char out[24];
  // For second 28440 the clock part is 28440 / 3600 = 7, 474 % 60 = 54 and 0, so "T075400Z".
  std::snprintf(out, sizeof out, "%04d%02d%02dT%02d%02d%02dZ", year, month, day,
                static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60),
                static_cast<int>(second % 60));
  return out;
}

// How the feed names an event: in a UID, and in a description.
struct EventNames {
  const char* uid;
  const char* phrase;
};

EventNames eventNames(prediction::ContributionKind kind) {
  switch (kind) {
    case prediction::MOON_OVERHEAD:
      return {"overhead", "Moon overhead"};
    case prediction::MOON_UNDERFOOT:
      return {"underfoot", "Moon underfoot"};
    case prediction::MOONRISE:
      return {"moonrise", "Moonrise"};
    case prediction::MOONSET:
      return {"moonset", "Moonset"};
    case prediction::SUNRISE:
      return {"sunrise", "Sunrise"};
    case prediction::SUNSET:
      // Sunset leaves the switch for the return below it, so the function has a result on every
      // path. The uid words become part of each UID, and changing one would make calendars take
      // known events for new ones.
      break;
  }
  return {"sunset", "Sunset"};
}

bool inFeed(const prediction::Period& p) {
  // A major period goes in whatever its strength; a minor one of exactly 50 stays out.
  return p.kind == prediction::PERIOD_MAJOR ||
         (p.kind == prediction::PERIOD_MINOR && p.strength > FEED_MINOR_STRENGTH);
}

void writeEvent(std::string& out, const PredictedDay& d, const prediction::Period& p,
                const std::string& uid, int alarmMinutes, const std::string& stamp) {
  const bool major = p.kind == prediction::PERIOD_MAJOR;
  const std::string summary = major ? "Major fishing period" : "Minor fishing period";
  char description[160];
  // A description longer than the buffer would be cut, not written past its end. A day without a
  // word gets empty brackets.
  std::snprintf(description, sizeof description,
                "%s at %s local time. Strength %.0f of 100; the day is rated %.1f (%s).",
                eventNames(p.event).phrase, p.eventTime, p.strength, d.rating,
                d.word ? d.word : "");
  writeLine(out, "BEGIN:VEVENT");
  writeLine(out, "UID:" + uid);
  writeLine(out, "DTSTAMP:" + stamp);
  writeLine(out, "DTSTART:" + utcTime(columnInstant(d, p.startColumn)));
  writeLine(out, "DTEND:" + utcTime(columnInstant(d, p.endColumn)));
  writeLine(out, "SUMMARY:" + text(summary));
  writeLine(out, "DESCRIPTION:" + text(description));
  writeLine(out, "TRANSP:TRANSPARENT");
  // The alarm has to stand inside its event, before END:VEVENT, or it would belong to none.
  writeLine(out, "BEGIN:VALARM");
  writeLine(out, "ACTION:DISPLAY");
  writeLine(out, "DESCRIPTION:" + text(summary + " at " + p.start));
  // The minus sign puts the alarm before the start of the event, which a trigger counts from
  // unless told otherwise: 30 minutes give "-PT30M".
  writeLine(out, "TRIGGER:-PT" + std::to_string(alarmMinutes) + "M");
  writeLine(out, "END:VALARM");
  writeLine(out, "END:VEVENT");
}

}  // namespace

std::string calendarFeed(const std::vector<PredictedDay>& days, int latitude, int longitude,
                         int alarmMinutes, int64_t stamp) {
  std::string out;
  char place[32];
  // Fixed widths give a place one spelling: 4530 and 9315 make "4530N-09315W". The text ends up in
  // every UID, so its form has to stay the same from one feed to the next.
  std::snprintf(place, sizeof place, "%04dN-%05dW", latitude, longitude);
  // Made once, so all events of a feed carry the same stamp.
  const std::string stampText = utcTime(stamp);
  writeLine(out, "BEGIN:VCALENDAR");
  writeLine(out, "VERSION:2.0");
  writeLine(out, "PRODID:-//Brindlemar//fishin-almanac//EN");
  writeLine(out, "CALSCALE:GREGORIAN");
  writeLine(out, "METHOD:PUBLISH");
  writeLine(out, std::string("X-WR-CALNAME:") + text(std::string("Fishin' periods at ") + place));
  for (const PredictedDay& d : days) {
    for (size_t i = 0; i < d.periods.size(); ++i) {
      const prediction::Period& p = d.periods[i];
      if (!inFeed(p)) continue;
      // A day has each event once, but for one of 25 hours: its second gets a number.
      int seen = 0;
      // Counts the earlier periods of the day with the same event, also those the feed leaves out.
      // The second moonrise of a day therefore gets "-2" even when the first was too weak, and its
      // UID does not hang on the strength of another period.
      for (size_t j = 0; j < i; ++j) seen += d.periods[j].event == p.event;
      char uid[96];
      std::snprintf(uid, sizeof uid, "%04d%02d%02d-%s%s-%s@fishin-almanac", d.year, d.month, d.day,
                    eventNames(p.event).uid, seen ? "-2" : "", place);
      writeEvent(out, d, p, uid, alarmMinutes, stampText);
    }
  }
  writeLine(out, "END:VCALENDAR");
  return out;
}

int runCalendarFeed(int argc, const char* const* argv, std::FILE*, std::FILE* err) {
  AlmanacOptions options;
  SiteDayArguments site;
  int days = 0;
  std::string why;
  // A reference to the list inside options: empty here, filled once parseModeArguments has run.
  const std::vector<const char*>& args = options.positional;
  // The count check has to come first. FILE is args[0], and the day range is read from args.data()
  // + 1, which is only sound once at least five arguments are known to be there.
  if (!parseModeArguments(argc, argv, OPTION_YEAR | OPTION_ALARM,
                          "--ics takes FILE LATITUDE LONGITUDE ZONE MONTH [DAY [DAYS]]", 5, 7,
                          options, why) ||
      !parseDayRange(args.data() + 1, args.size() - 1, options.year, REST_OF_MONTH, site, days,
                     why)) {
    complain(err, why);
    return FEED_BAD_ARGUMENTS;
  }
  const char* file = args[0];
  if (file[0] == '\0') {
    complain(err, "--ics needs a file name");
    return FEED_BAD_ARGUMENTS;
  }
  // The whole feed is built in memory before the file is touched, so nothing is written until
  // every day has been computed.
  const std::string feed =
      calendarFeed(predictDays(site, options.year, days, true), site.latitude, site.longitude,
                   options.alarmMinutes, pc::currentTime());
  const pc::FileWriteOutcome outcome = pc::replaceFile(file, feed);
  if (!outcome.written()) {
    std::fprintf(err, "fishin-almanac: %s\n", pc::fileWriteMessage(outcome, file).c_str());
    return FEED_WRITE_FAILED;
  }
  return 0;
}

}  // namespace almanac
