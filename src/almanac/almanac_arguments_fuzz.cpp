// Fuzz target: any bytes, split at NUL bytes, as the almanac table's arguments; what is accepted must be in range and read back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "almanac/almanac_table.h"
#include "platform/pc/calendar.h"
#include "selection/selection.h"

namespace {

// Feeds arbitrary bytes to almanac::parseAlmanacRequest and aborts when its answer breaks a rule.
// The bytes become an argument list; a refusal must then carry a reason, and an accepted request
// must pass checkValid, which states the ranges again independently of the parser. Last comes a
// round trip: the accepted values are written out as text, parsed a second time and compared field
// by field with same.
constexpr size_t MAX_ARGUMENTS = 9;

void fail(const char* what) {
  std::fprintf(stderr, "almanac arguments: %s\n", what);
  std::abort();
}

// Minutes are the last two digits, so 3759 passes and 3760 fails although both are below 9000.
bool validDegreesMinutes(int value, int limit) {
  return value >= 1 && value <= limit && value % 100 < 60;
}

// A day that the year has: the calendar gives it back unchanged.
bool dayOfYear(int year, int month, int day) {
  int y = 0, m = 0, d = 0;
  pc::civilFromDays(pc::daysFromCivil(year, month, day), y, m, d);
  return y == year && m == month && d == day;
}

void checkValid(const almanac::AlmanacRequest& r) {
  if (r.year < selection::FIRST_YEAR || r.year > selection::LAST_YEAR) fail("year");
  if (!validDegreesMinutes(r.site.latitude, 9000)) fail("latitude");
  if (!validDegreesMinutes(r.site.longitude, 18000)) fail("longitude");
  if (r.site.zone < 5 || r.site.zone > 10) fail("zone");
  if (r.site.month < 1 || r.site.month > 12 || !dayOfYear(r.year, r.site.month, r.site.day))
    fail("day");
  if (r.days < 1 || r.days > (pc::isLeapYear(r.year) ? 366 : 365)) fail("days");
}

bool same(const almanac::AlmanacRequest& a, const almanac::AlmanacRequest& b) {
  return a.decimalHours == b.decimalHours && a.json == b.json && a.year == b.year &&
         a.site.latitude == b.site.latitude &&
         a.site.longitude == b.site.longitude && a.site.zone == b.site.zone &&
         a.site.month == b.site.month && a.site.day == b.site.day && a.days == b.days;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Begins with one empty text so that bytes before the first NUL have somewhere to go; two NULs
  // in a row give an empty argument.
  std::vector<std::string> texts(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] != 0) {
      // After the ninth text has begun, further NULs are dropped and the bytes behind them run on
      // into that text.
      texts.back().push_back(static_cast<char>(data[i]));
    } else if (texts.size() < MAX_ARGUMENTS) {
      texts.emplace_back();
    }
  }
  // No input means no arguments, not a single empty one.
  if (size == 0) texts.clear();
  std::vector<const char*> argv;
  // These pointers lead into the strings of texts, which must not change or grow until the parser
  // is done. The closing null pointer is not part of the count passed on.
  for (const std::string& t : texts) argv.push_back(t.c_str());
  argv.push_back(nullptr);

  almanac::AlmanacRequest request;
  std::string why;
  if (!almanac::parseAlmanacRequest(static_cast<int>(texts.size()), argv.data(), request, why)) {
    if (why.empty()) fail("a refusal without a reason");
    return 0;
  }
  checkValid(request);

  // The accepted values, written out as plain numbers, are read back the same.
  std::vector<std::string> again;
  if (request.decimalHours) again.push_back("--hours");
  if (request.json) again.push_back("--json");
  // The year is written out even when the input left it at its default, and so is the number of
  // days below, so the second parse takes the longest form of the arguments.
  again.push_back("--year");
  again.push_back(std::to_string(request.year));
  for (int v : {request.site.latitude, request.site.longitude, request.site.zone, request.site.month,
                request.site.day, request.days})
    again.push_back(std::to_string(v));
  std::vector<const char*> againArgv;
  for (const std::string& t : again) againArgv.push_back(t.c_str());
  almanac::AlmanacRequest reread;
  if (!almanac::parseAlmanacRequest(static_cast<int>(again.size()), againArgv.data(), reread,
                                    why) ||
      !same(request, reread))
    fail("the accepted values read back differently");
  return 0;
}
