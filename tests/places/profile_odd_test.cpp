// Odd and hand-edited profile files: what each reads as, and that a save and a new read change nothing.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "harness/temp_dir.h"
#include "places/profile.h"
#include "places/special_places.h"
#include "print/printer_models.h"
#include "selection/selection.h"

namespace {

const std::string HEADING = "........NAME........ ##,## ###,## ##\n";
const std::string LINE1 = "D K I  46 LPT1        LAT    LON  TimeZone \n";

struct ExpectedPlace {
  std::string name;
  // Degrees and minutes are packed as degrees * 100 + minutes, so "37,05" is 3705 and "84,38" is
  // 8438.
  int latitude, longitude, zone;
};

// Everything a read leaves in memory, in a form that compares and prints.
struct Read {
  int region = 0, area = 0, place = 0;
  std::string placeName;
  int printer = 0;
  std::string port;
  std::vector<ExpectedPlace> places;
};

// EXPECT_EQ on two vectors of places needs this comparison of their elements.
bool operator==(const ExpectedPlace& a, const ExpectedPlace& b) {
  return a.name == b.name && a.latitude == b.latitude && a.longitude == b.longitude && a.zone == b.zone;
}
// gtest finds this by the argument's type and prints places with it when a comparison fails.
std::ostream& operator<<(std::ostream& out, const ExpectedPlace& p) {
  return out << '"' << p.name << "\" " << p.latitude << ' ' << p.longitude << ' ' << p.zone;
}

// Reading fills state shared by the whole process, so the result is copied out here; the next read
// would otherwise change what the test still has to compare.
Read readBack(const std::string& path) {
  places::readProfile(path.c_str());
  Read r;
  const selection::Selection& s = selection::current();
  r.region = s.regionIndex;
  r.area = s.areaIndex;
  r.place = s.placeIndex;
  // The name can be a null pointer, from which a std::string must not be built; it counts as empty
  // here.
  r.placeName = s.placeName ? s.placeName : "";
  r.printer = print::printerChoice().printerIndex;
  r.port = print::printerChoice().portName;
  const places::SpecialPlaces& special = places::specialPlaces();
  // Only the first count slots are taken; whatever lies in the slots behind them is not part of
  // the result.
  for (int i = 0; i < special.count; ++i)
    r.places.push_back({special.slots[i].name, special.slots[i].latitude, special.slots[i].longitude,
                        special.slots[i].timeZone});
  return r;
}

// Compares field by field with EXPECT, so one failing run names each field that changed.
void expectSame(const Read& again, const Read& first) {
  EXPECT_EQ(again.region, first.region);
  EXPECT_EQ(again.area, first.area);
  EXPECT_EQ(again.place, first.place);
  EXPECT_EQ(again.placeName, first.placeName);
  EXPECT_EQ(again.printer, first.printer);
  EXPECT_EQ(again.port, first.port);
  EXPECT_EQ(again.places, first.places);
}

using harness::readFile;

// A record line: the name blank-filled to 20 bytes (NUL bytes in it kept), a blank, the numbers.
std::string record(std::string name, const std::string& numbers = "37,05  84,38  5") {
  // Only short names are resized, since resize would also cut a longer one. "My pond" gets 13
  // blanks, which puts the blank before the numbers in column 21.
  if (name.size() < 20) name.resize(20, ' ');
  return name + " " + numbers + "\n";
}

TEST(ProfileOdd, EachOddFileReadsAsPromisedAndSurvivesASave) {
  const harness::TempDir dir("profile_odd");
  ASSERT_FALSE(dir.path().empty());
  const std::string path = dir.file("userpro.fil");

  std::string fortyLines = LINE1 + HEADING;
  std::vector<ExpectedPlace> firstTwentyOne;
  for (int i = 0; i < 40; ++i) {
    char numbers[32];
    // The minutes differ from place to place, so a record that is swapped or skipped shows: Place
    // 7 has "37,07" and must read as 3707.
    std::snprintf(numbers, sizeof numbers, "37,%02d  84,38  5", i % 60);
    fortyLines += record("Place " + std::to_string(i), numbers);
    // Of the 40 records the first 21, Place 0 to Place 20, are expected to be kept and the rest
    // dropped.
    if (i < 21) firstTwentyOne.push_back({"Place " + std::to_string(i), 3700 + i % 60, 8438, 5});
  }

  struct Case {
    const char* what;
    // A std::string, because some files hold NUL bytes; those literals are built with an explicit
    // length, or they would end at the first NUL.
    std::string file;
    Read expected;
  };
  // The place that record("My pond") gives with its default numbers.
  const ExpectedPlace pond{"My pond", 3705, 8438, 5};
  // Expected values stand in the order region, area, place, place name, printer, port, special
  // places. Many files put a good "My pond" next to a bad line, to show that the bad one costs
  // only itself. The bounds are tried from both sides: latitude 36,00 is kept and 35,59 dropped,
  // longitude 90,00 kept and 90,01 dropped, time zones 5 and 10 kept, 4 and 11 dropped.
  const Case cases[] = {
      {"empty file", "", {0, 0, 0, "Absher", 46, "LPT1", {}}},
      {"only line 1", "D K B  12 COM2        LAT    LON  TimeZone \n", {3, 10, 1, "", 12, "COM2", {}}},
      {"line 1 of two letters", "D K\n", {3, 10, 0, "Idle Hour", 46, "LPT1", {}}},
      {"line 1 without a port", "D K B  12\n" + HEADING, {3, 10, 1, "", 12, "LPT1", {}}},
      {"line 1 of one letter, no newline", "D", {3, 0, 0, "", 46, "LPT1", {}}},
      {"CR LF line ends",
       "D K I  46 COM1        LAT    LON  TimeZone \r\n........NAME........ ##,## ###,## ##\r\n"
       "My pond              37,05  84,38  5\r\n",
       {3, 10, 8, "Lexington", 46, "COM1", {pond}}},
      {"NUL bytes in a name and in a port",
       std::string("D K I  46 CO\0M2        LAT\n", 27) + HEADING + record(std::string("My \0pond", 8)),
       {3, 10, 8, "Lexington", 46, "LPT1", {{"My", 3705, 8438, 5}}}},
      {"NUL byte among the numbers",
       LINE1 + HEADING + record("Broken", std::string("37,\0" "5  84,38  5", 14)) + record("My pond"),
       {3, 10, 8, "Lexington", 46, "LPT1", {pond}}},
      {"10 000-character record line",
       LINE1 + HEADING + std::string(10000, 'x') + "\n" + record("My pond"),
       {3, 10, 8, "Lexington", 46, "LPT1", {pond}}},
      {"records past the read limit, behind a line that crosses it",
       LINE1 + HEADING + record("My pond") + std::string(70000, 'x') + "\n" + record("Late pond"),
       {3, 10, 8, "Lexington", 46, "LPT1", {pond}}},
      {"10 000 blanks inside line 1", "D K I" + std::string(10000, ' ') + "7 COM3\n" + HEADING,
       {3, 10, 8, "Lexington", 7, "COM3", {}}},
      {"non-ASCII names kept as their bytes",
       LINE1 + HEADING + record("Caf\x82 lake \xb0\xdb") + record("Caf\xc3\xa9 \xe2\x99\xa6"),
       {3, 10, 8, "Lexington", 46, "LPT1",
        {{"Caf\x82 lake \xb0\xdb", 3705, 8438, 5}, {"Caf\xc3\xa9 \xe2\x99\xa6", 3705, 8438, 5}}}},
      {"40 record lines", fortyLines, {3, 10, 8, "Lexington", 46, "LPT1", firstTwentyOne}},
      {"records out of the state",
       LINE1 + HEADING + record("North", "40,01  84,38  5") + record("East", "37,05  81,59  5") +
           record("South", "35,59  84,38  5") + record("West", "37,05  90,01  5") + record("My pond"),
       {3, 10, 8, "Lexington", 46, "LPT1", {pond}}},
      {"names of 20 and of 21 characters",
       LINE1 + HEADING + "Twenty characters ok 36,00  90,00 10\n" +
           "Twenty-one characters 37,05  84,38  5\n",
       {3, 10, 8, "Lexington", 46, "LPT1",
        {{"Twenty characters ok", 3600, 9000, 10}, {"Twenty-one character", 3705, 8438, 5}}}},
      {"time zones 4, 5, 10 and 11",
       LINE1 + HEADING + record("Four", "37,05  84,38  4") + record("Five", "37,05  84,38  5") +
           record("Ten", "37,05  84,38 10") + record("Eleven", "37,05  84,38 11"),
       {3, 10, 8, "Lexington", 46, "LPT1", {{"Five", 3705, 8438, 5}, {"Ten", 3705, 8438, 10}}}},
      {"last line without a newline", LINE1 + HEADING + record("My pond") + "Unfinished           37,05  84,38  5",
       {3, 10, 8, "Lexington", 46, "LPT1", {pond}}},
      {"line 1 on a special place", "L V A  46 LPT1\n" + HEADING + record("My pond"),
       {11, 21, 0, "My pond", 46, "LPT1", {pond}}},
      {"line 1 on a special place that no record gives", "L V A  46 LPT1\n" + HEADING + record("Off", "41,00  84,38  5"),
       {11, 0, 0, "", 46, "LPT1", {}}},
      {"an unusable special name gives way to the next",
       "L V A  46 LPT1\n" + HEADING + record("#hidden") + record("My pond"),
       {11, 21, 1, "My pond", 46, "LPT1", {{"#hidden", 3705, 8438, 5}, pond}}},
  };

  // The cases share one path and one process, so each also checks that nothing of the previous
  // profile stays in memory.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::writeFile(path, c.file);
    Read first = readBack(path);
    EXPECT_EQ(first.region, c.expected.region);
    EXPECT_EQ(first.area, c.expected.area);
    EXPECT_EQ(first.place, c.expected.place);
    // An empty expected name means that the case does not check the name, not that the name must
    // be empty.
    if (!c.expected.placeName.empty()) {
      EXPECT_EQ(first.placeName, c.expected.placeName);
    }
    EXPECT_EQ(first.printer, c.expected.printer);
    EXPECT_EQ(first.port, c.expected.port);
    EXPECT_EQ(first.places, c.expected.places);

    // writeProfile is given only a path and saves what the read above left in memory, so the read
    // has to come first.
    ASSERT_EQ(places::writeProfile(path.c_str()), 0);
    const std::string saved = readFile(path);
    expectSame(readBack(path), first);
    ASSERT_EQ(places::writeProfile(path.c_str()), 0);
    // The second save is compared with the first and not with the case's file, whose odd form a
    // save need not keep.
    EXPECT_EQ(readFile(path), saved);
  }
}

// The inputs the profile fuzzer once failed on: each must read the same after a save.
TEST(ProfileOdd, RecordedFuzzInputsSurviveASave) {
  const std::string inputs = std::string(FISHIN_SOURCE_DIR) + "/fuzz/regressions/profile";
  const harness::TempDir dir("profile_odd");
  ASSERT_FALSE(dir.path().empty());
  const std::string path = dir.file("userpro.fil");
  DIR* listing = opendir(inputs.c_str());
  // Stops the test here, as readdir must not be given a null listing.
  ASSERT_NE(listing, nullptr) << inputs;
  int replayed = 0;
  while (dirent* entry = readdir(listing)) {
    // Passes over "." and "..", and hidden files with them.
    if (entry->d_name[0] == '.') continue;
    SCOPED_TRACE(entry->d_name);
    // Works on a copy, so that the save does not overwrite the recorded input.
    harness::writeFile(path, readFile(inputs + "/" + entry->d_name));
    Read first = readBack(path);
    ASSERT_EQ(places::writeProfile(path.c_str()), 0);
    // No expected values are kept for these inputs; the first read is the measure for the second.
    expectSame(readBack(path), first);
    ++replayed;
  }
  closedir(listing);
  // Without this an empty directory would pass with nothing tested.
  EXPECT_GT(replayed, 0);
}

}  // namespace
