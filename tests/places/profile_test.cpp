// Tests of reading and saving the user profile against the real gazetteer and on disk.
#include "places/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "harness/selected_place.h"
#include "harness/temp_dir.h"
#include "places/special_places.h"
#include "print/printer_models.h"
#include "selection/selection.h"

namespace {

// The second line of a profile, between the line of letters, printer and port and the records. Its
// dots and hashes mark the columns that the records below keep to: a name 20 wide, then latitude,
// longitude and time zone.
const char* const HEADING = "........NAME........ ##,## ###,## ##\n";

using harness::readFile;

// Gives each test a fresh directory in which path_ does not exist yet. The selection, the printer
// choice and the special places are shared by the whole process, so tests set them by reading a
// profile, even an absent one, before they check or save them.
class Profile : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running; with an empty path, dir_ + "/none"
  // would point into the root directory.
  void SetUp() override { ASSERT_FALSE(temp_.path().empty()); }

  void writeFile(const std::string& text) { harness::writeFile(path_, text); }
  std::vector<std::string> entries() const { return harness::directoryEntries(dir_); }

  // Must stay declared before dir_ and path_, whose initializers call it.
  harness::TempDir temp_{"profile_test"};
  const std::string dir_ = temp_.path();
  const std::string path_ = temp_.file("userpro.fil");
};

TEST_F(Profile, ExampleFileReadsBack) {
  writeFile(std::string("D K I  46 LPT1        LAT    LON  TimeZone \n") + HEADING +
            "My pond              37,05  84,38  5\n");
  places::readProfile(path_.c_str());
  EXPECT_EQ(harness::selectedPlace(),
            (harness::SelectedPlace{3, 10, 8, "Fayette I-M", "Lexington", 3803, 8430, 5}));
  EXPECT_EQ(print::printerChoice().printerIndex, 46);
  EXPECT_STREQ(print::printerChoice().portName, "LPT1");
  const places::SpecialPlaces& special = places::specialPlaces();
  ASSERT_EQ(special.count, 1);
  EXPECT_STREQ(special.slots[0].name, "My pond");
  EXPECT_EQ(special.slots[0].latitude, 3705);
  EXPECT_EQ(special.slots[0].longitude, 8438);
  EXPECT_EQ(special.slots[0].timeZone, 5);
}

TEST_F(Profile, MissingFileGivesTheDefaults) {
  places::readProfile(path_.c_str());
  EXPECT_EQ(harness::selectedPlace(),
            (harness::SelectedPlace{0, 0, 0, "Adair A-F", "Absher", 3710, 8516, 6}));
  EXPECT_EQ(print::printerChoice().printerIndex, 46);
  EXPECT_STREQ(print::printerChoice().portName, "LPT1");
  EXPECT_EQ(places::specialPlaces().count, 0);
  // Reading must not create the file it failed to find.
  EXPECT_TRUE(entries().empty());
}

TEST_F(Profile, PlaceIdentityIsValidated) {
  const std::string good = "Good                 37,05  84,38  5\n";
  struct Case {
    const char* letters;
    std::string records;
    int region, area, place;
    const char* placeName;
  } cases[] = {
      {"D K C", "", 3, 10, 2, "Jimtown"},
      {"Z A A", "", 0, 0, 0, "Absher"},
      {"a A A", "", 0, 0, 0, "Absher"},
      {"D K Z", "", 3, 10, 0, "Idle Hour"},           // past the area's 21 towns
      {"L V A", good, 11, 21, 0, "Good"},               // region 11's special places
      {"L V A", "", 11, 0, 0, nullptr},                  // no special place to name
      {"L V A", "Far away             41,05  84,38  5\n", 11, 0, 0, nullptr},
      {"L W A", good, 11, 0, 0, nullptr},                // beyond the area count
      {"A U B", "#hidden              37,05  84,38  5\n" + good, 0, 20, 1, "Good"},
      {"A U B", good + "-rule                37,05  84,38  5\n", 0, 20, 0, "Good"},
      {"A U A", "#one                 37,05  84,38  5\n-two                 37,05  84,38  5\n",
       0, 0, 0, "Absher"},
  };
  for (const Case& k : cases) {
    writeFile(std::string(k.letters) + "  46 LPT1        LAT    LON  TimeZone \n" + HEADING +
              k.records);
    places::readProfile(path_.c_str());
    const selection::Selection& s = selection::current();
    EXPECT_EQ(s.regionIndex, k.region) << k.letters << " / " << k.records;
    EXPECT_EQ(s.areaIndex, k.area) << k.letters << " / " << k.records;
    EXPECT_EQ(s.placeIndex, k.place) << k.letters << " / " << k.records;
    if (k.placeName) {
      EXPECT_STREQ(s.placeName, k.placeName) << k.letters;
    }
  }
}

TEST_F(Profile, PortNamesThatAreNotOfferedReadAsLpt1) {
  for (const char* port : {"../x", "/x/y", "F../../x", "C:\\x", "LPT1/../../etc"}) {
    writeFile(std::string("A A A  46 ") + port + "   LAT    LON  TimeZone \n" + HEADING);
    places::readProfile(path_.c_str());
    EXPECT_STREQ(print::printerChoice().portName, "LPT1") << port;
  }
  // An accepted file name, which shows that the fallback above is not applied to whatever differs
  // from LPT1.
  writeFile(std::string("A A A  46 F0309.DAT   LAT    LON  TimeZone \n") + HEADING);
  places::readProfile(path_.c_str());
  EXPECT_STREQ(print::printerChoice().portName, "F0309.DAT");
}

TEST_F(Profile, ValidProfileWritesBackByteForByte) {
  // The place letter has to be valid here, since a fallback on reading would change the letters
  // written back. The three-digit printer index fills its column; smaller ones are padded on the
  // left.
  const std::string file = std::string("D K B 100 COM2        LAT    LON  TimeZone \n") + HEADING +
                           "My pond              37,05  84,38  5\n"
                           "Cabin                36,59  89,01  6\n";
  writeFile(file);
  places::readProfile(path_.c_str());
  ASSERT_EQ(places::writeProfile(path_.c_str()), 0);
  EXPECT_EQ(readFile(path_), file);
  EXPECT_EQ(entries(), std::vector<std::string>{"userpro.fil"});
}

// A profile saved by a program with a smaller gazetteer names its town by indices that now
// stand for another town of the same area, or for none: it loads on the town there (or on
// the area's first town), and its printer, port and special places come through a save
// untouched.
TEST_F(Profile, ProfileOfAnOlderGazetteerLoadsOnTheTownAtItsIndices) {
  const std::string records = std::string(HEADING) +
                              "My pond              37,05  84,38  5\n"
                              "Cabin                36,59  89,01  6\n";
  struct Case {
    const char* line1;
    harness::SelectedPlace expected;
    const char* savedLine1;
  } cases[] = {
      // Lexington was the first of only three towns of Fayette I-M.
      {"D K A 100 COM2        LAT    LON  TimeZone \n",
       {3, 10, 0, "Fayette I-M", "Idle Hour", 3801, 8428, 5},
       "D K A 100 COM2        LAT    LON  TimeZone \n"},
      // The 23rd town of an area that holds 21 falls back to the area's first.
      {"D K W 100 F0507.DAT   LAT    LON  TimeZone \n",
       {3, 10, 0, "Fayette I-M", "Idle Hour", 3801, 8428, 5},
       "D K A 100 F0507.DAT   LAT    LON  TimeZone \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line1);
    writeFile(c.line1 + records);
    places::readProfile(path_.c_str());
    EXPECT_EQ(harness::selectedPlace(), c.expected);
    EXPECT_EQ(print::printerChoice().printerIndex, 100);
    EXPECT_EQ(places::specialPlaces().count, 2);
    ASSERT_EQ(places::writeProfile(path_.c_str()), 0);
    EXPECT_EQ(readFile(path_), c.savedLine1 + records);
  }
}

TEST_F(Profile, SavingWritesTheCurrentStateAndReplacesTheOldFile) {
  // Longer than the new profile, so any old bytes left behind it would show in the comparison.
  writeFile(std::string(1000, 'x'));
  // Reading an absent file sets the defaults, region 0 and place 0 among them, which become the
  // two "A"s of the expected line.
  places::readProfile((dir_ + "/none").c_str());
  places::SpecialPlaces& special = places::specialPlaces();
  special.slots[0] = places::Place{"Creek", 3710, 8516, 6};
  special.count = 1;
  selection::current().areaIndex = 20;  // region 0's special places
  print::setPrinterIndex(5);
  print::setPortName("F0704.DAT");
  ASSERT_EQ(places::writeProfile(path_.c_str()), 0);
  EXPECT_EQ(readFile(path_), std::string("A U A   5 F0704.DAT   LAT    LON  TimeZone \n") + HEADING +
                                 "Creek                37,10  85,16  6\n");
}

TEST_F(Profile, SavingKeepsTheOldFilesPermissions) {
  writeFile(std::string("A A A  46 LPT1\n") + HEADING);
  // Set explicitly, so the expected mode does not depend on the umask.
  ASSERT_EQ(chmod(path_.c_str(), 0600), 0);
  places::readProfile(path_.c_str());
  ASSERT_EQ(places::writeProfile(path_.c_str()), 0);
  struct stat info;
  ASSERT_EQ(stat(path_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(Profile, FailedSaveLeavesTheOldFileAndNoLitter) {
  // A directory where the profile should be: the rename over it fails.
  ASSERT_EQ(mkdir(path_.c_str(), 0777), 0);
  // Content that must survive, and which also keeps the directory from being replaced as an empty
  // one could be.
  harness::writeFile(path_ + "/keep", "kept");
  places::readProfile((dir_ + "/none").c_str());
  EXPECT_EQ(places::writeProfile(path_.c_str()), -1);
  EXPECT_EQ(readFile(path_ + "/keep"), "kept");
  EXPECT_EQ(entries(), std::vector<std::string>{"userpro.fil"});
  // Here the parent directory is absent, so the save fails before there is anything to rename.
  EXPECT_EQ(places::writeProfile((dir_ + "/missing/userpro.fil").c_str()), -1);
}

// The check changes nothing on disk, and where the profile cannot be saved it says why.
TEST_F(Profile, SaveCheckChangesNothingOnDisk) {
  EXPECT_EQ(places::profileSaveProblem(path_.c_str()), "");
  EXPECT_TRUE(entries().empty());

  writeFile("D K I  46 LPT1\n");
  EXPECT_EQ(places::profileSaveProblem(path_.c_str()), "");
  EXPECT_EQ(readFile(path_), "D K I  46 LPT1\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"userpro.fil"});

  const std::string missing = dir_ + "/missing/userpro.fil";
  EXPECT_EQ(places::profileSaveProblem(missing.c_str()),
            missing + " not saved: No such file or directory");
  std::string sub = dir_ + "/sub";
  ASSERT_EQ(mkdir(sub.c_str(), 0777), 0);
  ASSERT_EQ(mkdir((sub + "/userpro.fil").c_str(), 0777), 0);
  EXPECT_EQ(places::profileSaveProblem((sub + "/userpro.fil").c_str()),
            sub + "/userpro.fil is not a regular file; not written");
  // A second name of the profile's file.
  ASSERT_EQ(link(path_.c_str(), (dir_ + "/other.fil").c_str()), 0);
  EXPECT_EQ(places::profileSaveProblem(path_.c_str()), path_ + " is a link to another file; not written");
  EXPECT_EQ(readFile(path_), "D K I  46 LPT1\n");
}

// Another copy of the program saved the profile while this run went on: at this run's save
// the other copy's changes stay wherever this run made none. Place, printer, port and the
// special places each count as one; where both changed the same, the last to save wins.
TEST_F(Profile, AnotherCopysSaveMeanwhileKeepsItsChanges) {
  const std::string pond = "My pond              37,05  84,38  5\n";
  const std::string cabin = "Cabin                36,59  89,01  6\n";
  const std::string start = std::string("D K B 100 COM2        LAT    LON  TimeZone \n") + HEADING + pond;
  const struct Case {
    const char* name;
    std::string other;                   // what the other copy saved ("": it removed the file)
    std::function<void()> thisRun;       // what this run changed
    std::string saved;
  } cases[] = {
      {"another printer and port there, another place here",
       std::string("D K B  56 F0704.DAT   LAT    LON  TimeZone \n") + HEADING + pond,
       [] {
         selection::current().regionIndex = 0;
         selection::current().areaIndex = 0;
         selection::current().placeIndex = 0;
       },
       std::string("A A A  56 F0704.DAT   LAT    LON  TimeZone \n") + HEADING + pond},
      {"a special place there, another printer here",
       start + cabin,
       [] { print::setPrinterIndex(12); },
       std::string("D K B  12 COM2        LAT    LON  TimeZone \n") + HEADING + pond + cabin},
      {"the same printer changed on both: the last to save wins",
       std::string("D K B  56 COM2        LAT    LON  TimeZone \n") + HEADING + pond,
       [] { print::setPrinterIndex(12); },
       std::string("D K B  12 COM2        LAT    LON  TimeZone \n") + HEADING + pond},
      {"the file removed meanwhile", "", [] { print::setPortName("LPT2"); },
       std::string("D K B 100 LPT2        LAT    LON  TimeZone \n") + HEADING + pond},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(start);
    places::readProfile(path_.c_str());
    c.thisRun();
    if (c.other.empty())
      std::remove(path_.c_str());
    else
      writeFile(c.other);
    ASSERT_EQ(places::writeProfile(path_.c_str()), 0);
    EXPECT_EQ(readFile(path_), c.saved);
  }
}

}  // namespace
