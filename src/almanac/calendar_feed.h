// fishin-almanac --ics: the major periods, and the strong minor ones, of a range of days as an iCalendar file.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "almanac/predicted_days.h"

namespace almanac {

constexpr int FEED_BAD_ARGUMENTS = 2;
constexpr int FEED_WRITE_FAILED = 1;

// A minor period goes into the feed when it is stronger than this (the chart's middle).
constexpr double FEED_MINOR_STRENGTH = 50.0;

// The iCalendar text (RFC 5545, lines ending CR LF, none longer than 75 bytes) of the
// days' periods at the place: one event per major period and per minor period stronger
// than FEED_MINOR_STRENGTH, from the first to the last column it covers, in UTC, with a
// display alarm alarmMinutes before it. Each event's UID names its day, its event and the
// place, so that a calendar that imports the file again updates the events it has. stamp
// is the instant the file is made (DTSTAMP).
std::string calendarFeed(const std::vector<PredictedDay>& days, int latitude, int longitude,
                         int alarmMinutes, int64_t stamp);

// For the arguments FILE [--alarm MINUTES] [--year YYYY] LATITUDE LONGITUDE ZONE MONTH
// [DAY [DAYS]] (the options anywhere; without DAY the month, without DAYS to its end):
// writes the feed to FILE, whole or not at all (a new file beside it renamed over it; a
// link or another user's file is refused). 0; FEED_WRITE_FAILED with the reason on err when
// the file could not be written; a bad argument gets a one-line reason on err and FEED_BAD_ARGUMENTS.
int runCalendarFeed(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

}  // namespace almanac
