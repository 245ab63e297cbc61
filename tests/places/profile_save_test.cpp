// Tests of saving the profile: names no one can plant ahead, leftovers of killed runs removed, a running copy's kept, killed saves.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "harness/child_process.h"
#include "harness/temp_dir.h"
#include "places/profile.h"
#include "places/profile_file.h"
#include "places/profile_format.h"

namespace {

using harness::readFile;
using harness::writeFile;

const std::string OLD_TEXT = "D K I  46 LPT1        LAT    LON  TimeZone \n........NAME........ ##,## ###,## ##\n";
const std::string NEW_TEXT = "A A A  12 COM2        LAT    LON  TimeZone \n........NAME........ ##,## ###,## ##\n" +
                             std::string("My pond              37,05  84,38  5\n");

// A process that has ended: its id is free (until the system hands it out again).
pid_t endedProcess() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// A process that runs until it is killed.
pid_t runningProcess() {
  pid_t child = fork();
  if (child == 0) {
    for (;;) pause();
  }
  return child;
}

void endProcess(pid_t pid) {
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

class ProfileSave : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(temp_.path().empty()); }
  std::string named(const std::string& suffix) const { return path_ + suffix; }

  harness::TempDir temp_{"profile_save"};
  const std::string dir_ = temp_.path();
  const std::string path_ = temp_.file("userpro.fil");
};

// Links planted under every name the program once used for this process's temporary
// files do not keep it from saving, and are left alone.
TEST_F(ProfileSave, PlantedNamesDoNotStopTheSave) {
  writeFile(path_, OLD_TEXT);
  const std::string pid = std::to_string(getpid());
  for (int n = 0; n < 100; ++n)
    ASSERT_EQ(symlink((dir_ + "/planted" + std::to_string(n)).c_str(), named("." + pid + "." + std::to_string(n) + ".tmp").c_str()), 0);
  EXPECT_EQ(places::profileFileSaveProblem(path_.c_str()), "");
  EXPECT_EQ(places::saveProfileFile(path_.c_str(), NEW_TEXT), 0);
  EXPECT_EQ(readFile(path_), NEW_TEXT);
  EXPECT_EQ(harness::directoryEntries(dir_).size(), 101u);
  EXPECT_EQ(access((dir_ + "/planted0").c_str(), F_OK), -1);
}

TEST_F(ProfileSave, LeftoversOfEndedRunsGoAndNothingElse) {
  writeFile(path_, OLD_TEXT);
  const std::string ended = std::to_string(endedProcess());
  const pid_t running = runningProcess();

  const std::vector<std::string> leftovers = {
      "userpro.fil." + ended + ".0.tmp",       // the names older runs used
      "userpro.fil." + ended + ".97.tmp",
      "userpro.fil." + ended + ".aZ09xY.tmp",  // today's
  };
  std::vector<std::string> kept = {
      "userpro.fil",
      "userpro.fil." + std::to_string(running) + ".aZ09xY.tmp",  // a copy that still runs
      "userpro.fil." + ended + ".locked.tmp",                      // held by someone who looks gone
      "userpro.fil." + ended + ".link.tmp",                        // not a file
      "userpro.fil." + ended + ".tmp",                              // not of the form
      "userpro.fil." + ended + "..tmp",
      "userpro.fil.x" + ended + ".a.tmp",
      "userpro.fil." + ended + ".a-b.tmp",
      "userpro.fil.bak",
      "other.fil." + ended + ".aZ09xY.tmp",
  };
  for (const std::string& name : leftovers) writeFile(temp_.file(name), "half");
  for (const std::string& name : kept)
    if (name.find("link") == std::string::npos && name != "userpro.fil") writeFile(temp_.file(name), "keep");
  ASSERT_EQ(symlink("userpro.fil", temp_.file("userpro.fil." + ended + ".link.tmp").c_str()), 0);
  if (geteuid() == 0) {
    // Someone else's leftover is theirs to remove.
    const std::string theirs = "userpro.fil." + ended + ".theirs.tmp";
    writeFile(temp_.file(theirs), "keep");
    ASSERT_EQ(chown(temp_.file(theirs).c_str(), 65534, 65534), 0);
    kept.push_back(theirs);
  }
  // The lock of a run in another pid namespace, whose id means nothing here.
  const std::string locked = temp_.file("userpro.fil." + ended + ".locked.tmp");
  pid_t holder = fork();
  if (holder == 0) {
    int fd = open(locked.c_str(), O_RDONLY);
    if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(1);
    for (;;) pause();
  }
  ASSERT_GT(holder, 0);
  bool lockTaken = false;
  for (int i = 0; i < 1000 && !lockTaken; ++i) {
    int fd = open(locked.c_str(), O_RDONLY);
    lockTaken = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    if (!lockTaken) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(lockTaken);

  places::removeProfileLeftovers(path_.c_str());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(harness::directoryEntries(dir_), kept);
  EXPECT_EQ(readFile(path_), OLD_TEXT);
  endProcess(holder);
  endProcess(running);
}

// Rounds of a save killed at a random moment: the profile is always the old or the new one
// whole, and the next start leaves no temporary file behind. FISHIN_KILL_ROUNDS asks for
// more rounds than the 40 of a normal run.
TEST_F(ProfileSave, KilledSavesLeaveOneWholeProfileAndTheNextStartNoLeftover) {
  const char* asked = std::getenv("FISHIN_KILL_ROUNDS");
  const int rounds = asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : 40;
  std::mt19937 random(12345);
  int killedMidSave = 0;
  int olds = 0;
  for (int round = 0; round < rounds; ++round) {
    writeFile(path_, OLD_TEXT);
    pid_t saver = fork();
    if (saver == 0) {
      // Saves, again and again, the new text and the old, as a run does at its end.
      for (int i = 0;; ++i) places::saveProfileFile(path_.c_str(), i % 2 == 0 ? NEW_TEXT : OLD_TEXT);
    }
    ASSERT_GT(saver, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
    endProcess(saver);

    const std::string left = readFile(path_);
    ASSERT_TRUE(left == OLD_TEXT || left == NEW_TEXT) << "round " << round << ": \"" << left << "\"";
    if (left == OLD_TEXT) ++olds;
    if (harness::directoryEntries(dir_).size() > 1) ++killedMidSave;

    // The next start.
    places::removeProfileLeftovers(path_.c_str());
    ASSERT_EQ(places::profileSaveProblem(path_.c_str()), "");
    ASSERT_EQ(harness::directoryEntries(dir_), std::vector<std::string>{"userpro.fil"}) << "round " << round;
  }
  std::printf("%d rounds: %d killed with a temporary file left, %d left the old profile\n", rounds, killedMidSave,
              olds);
}

// The in-place save, where the folder takes no new file but the profile may be written:
// rounds of it killed at a random moment each read as the old or the new profile, never as
// the new text followed by the old one's tail. FISHIN_KILL_ROUNDS asks for more rounds, as
// above.
TEST_F(ProfileSave, KilledSavesInPlaceReadAsTheOldOrTheNewProfile) {
  const char* asked = std::getenv("FISHIN_KILL_ROUNDS");
  const int rounds = asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : 40;
  // The old profile is the shorter: written over the new one it would leave the new one's
  // place behind it.
  ASSERT_LT(OLD_TEXT.size(), NEW_TEXT.size());
  const bool root = geteuid() == 0;
  std::mt19937 random(54321);
  int padded = 0;
  for (int round = 0; round < rounds; ++round) {
    writeFile(path_, NEW_TEXT);
    struct stat before{};
    ASSERT_EQ(stat(path_.c_str(), &before), 0);
    // A folder closed to the saver: as root the saver is "nobody", owning only the profile.
    if (root) {
      ASSERT_EQ(chown(path_.c_str(), harness::OTHER_USER, harness::OTHER_GROUP), 0);
      ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    } else {
      ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);
    }
    pid_t saver = fork();
    if (saver == 0) {
      if (root && !harness::becomeOtherUser()) _exit(2);
      for (int i = 0;; ++i) places::saveProfileFile(path_.c_str(), i % 2 == 0 ? OLD_TEXT : NEW_TEXT);
    }
    ASSERT_GT(saver, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
    endProcess(saver);
    ASSERT_EQ(chmod(dir_.c_str(), 0700), 0);

    const std::string left = readFile(path_);
    const std::string reads = places::formatProfileText(places::parseProfileText(left));
    ASSERT_TRUE(reads == OLD_TEXT || reads == NEW_TEXT) << "round " << round << ": \"" << left << "\"";
    if (left != OLD_TEXT && left != NEW_TEXT) ++padded;
    struct stat after{};
    ASSERT_EQ(stat(path_.c_str(), &after), 0);
    ASSERT_EQ(after.st_ino, before.st_ino) << "the save did not write in place";
    ASSERT_EQ(harness::directoryEntries(dir_), std::vector<std::string>{"userpro.fil"}) << "round " << round;
  }
  std::printf("%d rounds: %d killed between the padded write and the cut\n", rounds, padded);
}

}  // namespace
