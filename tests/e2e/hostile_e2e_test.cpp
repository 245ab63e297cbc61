// The real fishin in tmux, ended in every way while a new place is unsaved, and with a full disk
// or a read-only directory at the end: nothing saved may be lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "hostile_session.h"

namespace {

using namespace hostile;

const std::string HEADING = "........NAME........ ##,## ###,## ##\n";
const std::string OLD_PROFILE = "D K A  46 COM2        LAT    LON  TimeZone \n" + HEADING +
                                "My pond              37,05  84,38  5\n";
// The place the tests add: direct entry with every field's default.
const std::string NEW_PLACE = "Hostile hole         38,30  86,30  5\n";
const std::string PROFILE_MESSAGE = "Sorry, couldn't create a file named \"USERPRO.FIL\"!";

// Adds "Hostile hole" by direct entry through the special places editor, which already holds
// a place; leaves the editor's question "Do you wish to..." open.
::testing::AssertionResult addPlace(const Session& s) {
  struct Step {
    const char* keys;   // tmux key names, or literal text when typed is set
    bool typed;
    const char* shows;  // what the screen shows once the step is taken
  };
  const Step steps[] = {
      {"e", false, "Do you wish to 'A'dd, 'D'elete or 'Q'uit?"},
      {"a", false, "Please give this place a name:"},
      {"Hostile hole", true, "Hostile hole"},
      {"Enter", false, "[Y/n]?"},
      {"n", false, "Time Zone for this area"},
      {"Enter", false, "DEGREES of Latitude"},
      {"Enter", false, "MINUTES of Latitude"},
      {"Enter", false, "DEGREES of Longitude"},
      {"Enter", false, "MINUTES of Longitude"},
      {"Enter", false, "Care to add another? Y/n:"},
      {"n", false, "Do you wish to 'A'dd, 'D'elete or 'Q'uit?"},
  };
  for (const Step& step : steps) {
    if (step.typed)
      s.literal(step.keys);
    else
      s.keys(step.keys);
    if (!s.waitForScreen(step.shows))
      return ::testing::AssertionFailure() << "after " << step.keys << " no \"" << step.shows
                                           << "\":\n" << s.screen();
  }
  if (s.screen().find("A. My pond") == std::string::npos || s.screen().find("B. Hostile hole") == std::string::npos)
    return ::testing::AssertionFailure() << "the new place is not in the list:\n" << s.screen();
  return ::testing::AssertionSuccess();
}

// Back from the editor to the main menu.
::testing::AssertionResult leaveEditor(const Session& s) {
  s.keys("q");
  if (!s.waitForScreenGone("Do you wish to") || !s.waitFor([&] { return mainMenuShown(s); }))
    return ::testing::AssertionFailure() << "the main menu did not come back:\n" << s.screen();
  return ::testing::AssertionSuccess();
}

struct Ending {
  const char* name;
  const char* keys;    // keys that end the program, or nullptr
  int signal;          // the signal that ends it, or 0
  bool fromEditor;     // ended while the editor still asks its question
  bool saved;          // the new place reaches the profile
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class HostileEnding : public ::testing::TestWithParam<Ending> {};

TEST_P(HostileEnding, TheNewPlaceIsSavedOrTheOldProfileKept) {
  REQUIRE_TMUX();
  const Ending& ending = GetParam();
  Workspace work;
  ASSERT_TRUE(work.ok());
  work.write("userpro.fil", OLD_PROFILE);
  {
    Session session;
    session.start(work);
    ASSERT_TRUE(session.waitForScreen("Fayette I-M, Kentucky")) << session.screen();
    ASSERT_TRUE(addPlace(session));
    if (!ending.fromEditor) {
      ASSERT_TRUE(leaveEditor(session));
    }
    // While the program runs, the file on disk is the one it started with.
    EXPECT_EQ(readFile(work.path("userpro.fil")), OLD_PROFILE);

    if (ending.keys) session.keys(ending.keys);
    if (ending.signal) {
      int pid = session.programPid();
      ASSERT_GT(pid, 0);
      ASSERT_EQ(kill(pid, ending.signal), 0);
    }
    ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED")) << session.screen();
    if (ending.saved) {
      EXPECT_TRUE(session.waitForScreen("PROGRAM ENDED 0")) << session.screen();
      expectTerminalRestored(session);
    }
  }
  EXPECT_EQ(readFile(work.path("userpro.fil")), ending.saved ? OLD_PROFILE + NEW_PLACE : OLD_PROFILE);
  // No half-written file is left beside the profile.
  EXPECT_EQ(work.entries(), std::vector<std::string>{"userpro.fil"});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HostileEnding,
    ::testing::Values(Ending{"Escape", "Escape", 0, false, true}, Ending{"Quit", "h", 0, false, true},
                      Ending{"SIGTERM", nullptr, SIGTERM, false, true},
                      Ending{"SIGHUP", nullptr, SIGHUP, false, true},
                      Ending{"SIGTERMInTheEditor", nullptr, SIGTERM, true, true},
                      Ending{"SIGHUPInTheEditor", nullptr, SIGHUP, true, true},
                      Ending{"SIGKILL", nullptr, SIGKILL, false, false}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// What goes wrong with the disk just before the program saves.
enum class DiskTrouble { Full, ReadOnly };

void PrintTo(DiskTrouble trouble, std::ostream* out) {
  *out << (trouble == DiskTrouble::Full ? "a full disk" : "a read-only directory");
}

class HostileDisk : public ::testing::TestWithParam<DiskTrouble> {};

TEST_P(HostileDisk, AFailedSaveKeepsTheOldProfileAndSaysSo) {
  REQUIRE_TMUX();
  const DiskTrouble trouble = GetParam();
  Workspace work(/*ownFileSystem=*/true);
  ASSERT_TRUE(work.ok());
  // Without a file system of our own, a full disk is a file size limit of 0 (its signal
  // ignored, so that writes fail as on a full disk) and a read-only directory is one
  // without write permission, holding a profile without it, which only holds for a user
  // other than root.
  const bool useLimit = trouble == DiskTrouble::Full && !work.mounted();
  if (trouble == DiskTrouble::ReadOnly && !work.mounted() && geteuid() == 0)
    GTEST_SKIP() << "root ignores permissions and no file system can be mounted here";
  work.write("userpro.fil", OLD_PROFILE);
  {
    Session session;
    session.start(work, useLimit ? "trap '' XFSZ;" : "");
    ASSERT_TRUE(session.waitForScreen("Fayette I-M, Kentucky")) << session.screen();
    ASSERT_TRUE(addPlace(session));
    ASSERT_TRUE(leaveEditor(session));

    if (trouble == DiskTrouble::Full) {
      if (useLimit) {
        ASSERT_EQ(std::system(("prlimit --fsize=0 --pid " + std::to_string(session.programPid())).c_str()), 0);
      } else {
        std::system(("dd if=/dev/zero of=" + shellQuote(work.path("filler")) + " bs=4096 2>/dev/null").c_str());
        ASSERT_NE(std::system(("echo x > " + shellQuote(work.path("probe")) + " 2>/dev/null").c_str()), 0)
            << "the file system did not fill";
        std::remove(work.path("probe").c_str());
      }
    } else if (work.mounted()) {
      ASSERT_EQ(mount(nullptr, work.dir().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    } else {
      // The profile too: a writable one in such a directory is saved in place.
      ASSERT_EQ(chmod(work.path("userpro.fil").c_str(), 0444), 0);
      ASSERT_EQ(chmod(work.dir().c_str(), 0555), 0);
    }

    session.keys("Escape");
    ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED")) << session.screen();
    std::string screen = session.screen();
    // The message stands after the restored screen, right before the shell's line.
    EXPECT_NE(screen.find(PROFILE_MESSAGE + "\nPROGRAM ENDED 1"), std::string::npos) << screen;
    expectTerminalRestored(session);
  }
  EXPECT_EQ(readFile(work.path("userpro.fil")), OLD_PROFILE);
  EXPECT_EQ(work.entries({"filler"}), std::vector<std::string>{"userpro.fil"});
}

INSTANTIATE_TEST_SUITE_P(Troubles, HostileDisk, ::testing::Values(DiskTrouble::Full, DiskTrouble::ReadOnly),
                         [](const ::testing::TestParamInfo<DiskTrouble>& info) {
                           return std::string(info.param == DiskTrouble::Full ? "DiskFull" : "ReadOnly");
                         });

// What another user or a killed run may have left where the program keeps its profile.
TEST(HostilePlanted, TheStartRemovesTheLeftoversOfAKilledSave) {
  REQUIRE_TMUX();
  Workspace work;
  ASSERT_TRUE(work.ok());
  work.write("userpro.fil", OLD_PROFILE);
  // The id of a process that has ended, as that of a run killed during its save.
  pid_t ended = fork();
  if (ended == 0) _exit(0);
  ASSERT_GT(ended, 0);
  waitpid(ended, nullptr, 0);
  const std::string pid = std::to_string(ended);
  work.write("userpro.fil." + pid + ".0.tmp", "D K A  46 CO");
  work.write("userpro.fil." + pid + ".Xy12Ab.tmp", OLD_PROFILE);
  {
    Session session;
    session.start(work);
    ASSERT_TRUE(session.waitFor([&] { return mainMenuShown(session); })) << session.screen();
    EXPECT_EQ(work.entries(), std::vector<std::string>{"userpro.fil"});
    session.keys("Escape");
    EXPECT_TRUE(session.waitForScreen("PROGRAM ENDED 0")) << session.screen();
  }
  EXPECT_EQ(readFile(work.path("userpro.fil")), OLD_PROFILE);
  EXPECT_EQ(work.entries(), std::vector<std::string>{"userpro.fil"});
}

TEST(HostilePlanted, SomeoneElsesLinkAsTheProfileStopsTheStartAndCreatesNothing) {
  REQUIRE_TMUX();
  if (geteuid() != 0) GTEST_SKIP() << "only root can make a link that belongs to someone else";
  Workspace work;
  ASSERT_TRUE(work.ok());
  ASSERT_EQ(mkdir(work.path("private").c_str(), 0700), 0);
  const std::string target = work.path("private/x");
  ASSERT_EQ(symlink(target.c_str(), work.path("userpro.fil").c_str()), 0);
  ASSERT_EQ(lchown(work.path("userpro.fil").c_str(), 65534, 65534), 0);
  {
    Session session;
    session.start(work);
    ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED")) << session.screen();
    std::string screen = session.screen();
    EXPECT_NE(screen.find(PROFILE_MESSAGE + "\nPROGRAM ENDED 1"), std::string::npos) << screen;
  }
  EXPECT_EQ(access(target.c_str(), F_OK), -1);
  EXPECT_EQ(work.entries(), (std::vector<std::string>{"private", "userpro.fil"}));
}

}  // namespace
