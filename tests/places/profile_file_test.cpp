// Tests of the profile file on disk: links followed only when they are the user's own, saving in place, the read limit.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "harness/child_process.h"
#include "harness/temp_dir.h"
#include "places/profile_file.h"

namespace {

using harness::readFile;
using harness::writeFile;

const std::string OLD_TEXT = "D K I  46 LPT1        LAT    LON  TimeZone \n";
const std::string NEW_TEXT = "A A A  12 COM2        LAT    LON  TimeZone \n";

using harness::OTHER_GROUP;
using harness::OTHER_USER;

bool isLink(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// Runs what in a child process as OTHER_USER when the tests run as root, else as the user
// running them; true when it returned true.
bool asUnprivilegedUser(const std::function<bool()>& what) {
  return harness::inChild([&] {
           if (geteuid() == 0 && !harness::becomeOtherUser()) return 2;
           return what() ? 0 : 1;
         }) == 0;
}

class ProfileFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(temp_.path().empty());
    ASSERT_EQ(mkdir(home_.c_str(), 0755), 0);
  }
  // A test may leave the directory closed to writing; it has to go all the same.
  void TearDown() override { chmod(dir_.c_str(), 0700); }
  // A link at the profile's place owned by owner (root can give it away).
  ::testing::AssertionResult plantLink(const std::string& to, uid_t owner) {
    if (symlink(to.c_str(), path_.c_str()) != 0) return ::testing::AssertionFailure() << "no link";
    if (owner != geteuid() && lchown(path_.c_str(), owner, OTHER_GROUP) != 0)
      return ::testing::AssertionFailure() << "the link cannot be given to another user";
    return ::testing::AssertionSuccess();
  }

  harness::TempDir temp_{"profile_file"};
  const std::string dir_ = temp_.path();
  const std::string path_ = temp_.file("userpro.fil");
  const std::string home_ = temp_.file("dotfiles");  // where a user's own link points
};

// The way a dotfile manager keeps the profile: a link of the user's own to the real file.
TEST_F(ProfileFile, TheUsersOwnLinkIsFollowedAndSurvivesTheSave) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // name -> where it points
  };
  const Case cases[] = {
      {"absolute", {{"userpro.fil", home_ + "/real.fil"}}},
      {"relative", {{"userpro.fil", "dotfiles/real.fil"}}},
      {"through a second link", {{"userpro.fil", "second"}, {"second", "dotfiles/real.fil"}}},
  };
  const std::string real = home_ + "/real.fil";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(real, OLD_TEXT);
    for (const auto& [name, to] : c.links) ASSERT_EQ(symlink(to.c_str(), temp_.file(name).c_str()), 0);

    std::string text;
    ASSERT_TRUE(places::readProfileFile(path_.c_str(), text));
    EXPECT_EQ(text, OLD_TEXT);
    EXPECT_EQ(places::profileFileSaveProblem(path_.c_str()), "");
    ASSERT_EQ(places::saveProfileFile(path_.c_str(), NEW_TEXT), 0);

    for (const auto& [name, to] : c.links) EXPECT_TRUE(isLink(temp_.file(name))) << name;
    EXPECT_EQ(readFile(real), NEW_TEXT);
    EXPECT_EQ(harness::directoryEntries(home_), std::vector<std::string>{"real.fil"});
    for (const auto& [name, to] : c.links) unlink(temp_.file(name).c_str());
  }

  // A dangling link of the user's own: the save makes the file it names.
  unlink(real.c_str());
  ASSERT_TRUE(plantLink(real, geteuid()));
  EXPECT_EQ(places::profileFileSaveProblem(path_.c_str()), "");
  EXPECT_FALSE(exists(real));
  ASSERT_EQ(places::saveProfileFile(path_.c_str(), NEW_TEXT), 0);
  EXPECT_EQ(readFile(real), NEW_TEXT);
  EXPECT_TRUE(isLink(path_));
}

// A link someone else planted where the program looks for its profile is never followed:
// nothing is read through it, the start-up check refuses it and creates nothing, and no
// save goes through it.
TEST_F(ProfileFile, SomeoneElsesLinkIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make a link that belongs to someone else";
  const std::string victim = home_ + "/victim";
  const std::string notThere = home_ + "/x";
  for (const std::string& to : {victim, notThere}) {
    SCOPED_TRACE(to);
    writeFile(victim, OLD_TEXT);
    ASSERT_TRUE(plantLink(to, OTHER_USER));
    std::string text;
    EXPECT_FALSE(places::readProfileFile(path_.c_str(), text));
    EXPECT_EQ(places::profileFileSaveProblem(path_.c_str()),
              path_ + " is a link to another file; not written");
    EXPECT_EQ(places::saveProfileFile(path_.c_str(), NEW_TEXT), -1);
    EXPECT_EQ(readFile(victim), OLD_TEXT);
    EXPECT_FALSE(exists(notThere));
    EXPECT_TRUE(isLink(path_));
    EXPECT_EQ(harness::directoryEntries(dir_), (std::vector<std::string>{"dotfiles", "userpro.fil"}));
    unlink(path_.c_str());
  }
}

// The same seen by an unprivileged user in a shared directory (sticky and world-writable,
// as /tmp): root's link there is someone else's, the user's own is followed.
TEST_F(ProfileFile, AnUnprivilegedUserFollowsOnlyTheirOwnLink) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as a second user";
  ASSERT_EQ(chmod(dir_.c_str(), 01777), 0);
  ASSERT_EQ(chmod(home_.c_str(), 0777), 0);
  const std::string real = home_ + "/real.fil";
  writeFile(real, OLD_TEXT);
  ASSERT_EQ(chown(real.c_str(), OTHER_USER, OTHER_GROUP), 0);
  ASSERT_TRUE(plantLink(real, geteuid()));
  EXPECT_TRUE(asUnprivilegedUser([&] {
    return !places::profileFileSaveProblem(path_.c_str()).empty() &&
           places::saveProfileFile(path_.c_str(), NEW_TEXT) == -1;
  }));
  EXPECT_EQ(readFile(real), OLD_TEXT);
  unlink(path_.c_str());

  EXPECT_TRUE(asUnprivilegedUser([&] {
    return symlink(real.c_str(), path_.c_str()) == 0 &&
           places::profileFileSaveProblem(path_.c_str()).empty() &&
           places::saveProfileFile(path_.c_str(), NEW_TEXT) == 0;
  }));
  EXPECT_EQ(readFile(real), NEW_TEXT);
  EXPECT_TRUE(isLink(path_));
}

TEST_F(ProfileFile, LinksThatNeverEndAreRefused) {
  ASSERT_EQ(symlink("userpro.fil", path_.c_str()), 0);
  std::string text;
  EXPECT_FALSE(places::readProfileFile(path_.c_str(), text));
  EXPECT_NE(places::profileFileSaveProblem(path_.c_str()), "");
  EXPECT_EQ(places::saveProfileFile(path_.c_str(), NEW_TEXT), -1);
  EXPECT_TRUE(isLink(path_));
}

// The start-up check opens nothing for writing: not the profile, and not a FIFO (or a
// device) that the user's own link points at.
TEST_F(ProfileFile, TheStartUpCheckOpensNothing) {
  const std::string fifo = home_ + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  // A reader, so that an open for writing would succeed, and be seen.
  int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const std::string plain = home_ + "/plain.fil";
  writeFile(plain, OLD_TEXT);

  int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, fifo.c_str(), IN_OPEN | IN_MODIFY | IN_CLOSE_WRITE), 0);
  ASSERT_GE(inotify_add_watch(watch, plain.c_str(), IN_OPEN | IN_MODIFY | IN_CLOSE_WRITE), 0);

  ASSERT_EQ(symlink(fifo.c_str(), path_.c_str()), 0);
  EXPECT_NE(places::profileFileSaveProblem(path_.c_str()), "");
  unlink(path_.c_str());
  EXPECT_EQ(places::profileFileSaveProblem(plain.c_str()), "");

  char events[4096];
  EXPECT_LT(read(watch, events, sizeof events), 0) << "the check opened a file";
  EXPECT_EQ(readFile(plain), OLD_TEXT);
  EXPECT_EQ(harness::directoryEntries(home_), (std::vector<std::string>{"fifo", "plain.fil"}));
  close(watch);
  close(reader);
}

// A directory that takes no new file, holding a profile that can be written: the profile
// is rewritten in place, cut to its new length.
TEST_F(ProfileFile, WithoutRoomForANewFileTheProfileIsSavedInPlace) {
  const std::string longer = OLD_TEXT + "........NAME........ ##,## ###,## ##\n" + std::string(500, 'x') + "\n";
  writeFile(path_, longer);
  ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
  if (geteuid() == 0) {
    ASSERT_EQ(chown(path_.c_str(), OTHER_USER, OTHER_GROUP), 0);
  }
  struct stat before;
  ASSERT_EQ(stat(path_.c_str(), &before), 0);
  ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);

  EXPECT_TRUE(asUnprivilegedUser([&] {
    return places::profileFileSaveProblem(path_.c_str()).empty() &&
           places::saveProfileFile(path_.c_str(), NEW_TEXT) == 0;
  }));
  EXPECT_EQ(readFile(path_), NEW_TEXT);
  struct stat after;
  ASSERT_EQ(stat(path_.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(harness::directoryEntries(dir_), (std::vector<std::string>{"dotfiles", "userpro.fil"}));

  // A profile that cannot be written there either: nothing to be done.
  ASSERT_EQ(chmod(path_.c_str(), 0440), 0);
  EXPECT_TRUE(asUnprivilegedUser([&] {
    return !places::profileFileSaveProblem(path_.c_str()).empty() &&
           places::saveProfileFile(path_.c_str(), OLD_TEXT) == -1;
  }));
  EXPECT_EQ(readFile(path_), NEW_TEXT);
  // No profile yet, and no room for one.
  EXPECT_TRUE(asUnprivilegedUser([&] {
    const std::string none = dir_ + "/none.fil";
    return !places::profileFileSaveProblem(none.c_str()).empty() &&
           places::saveProfileFile(none.c_str(), OLD_TEXT) == -1;
  }));
  ASSERT_EQ(chmod(dir_.c_str(), 0700), 0);
}

// A disk with no room left, neither for a new file nor for the profile to grow: the save
// fails and the old profile stays whole, instead of being overwritten as far as it fits.
TEST_F(ProfileFile, AFullDiskLeavesTheOldProfileWholeWhenSavingInPlace) {
  const std::string disk = temp_.file("disk");
  ASSERT_EQ(mkdir(disk.c_str(), 0700), 0);
  // Three inodes: the disk's root, the profile and the filler.
  if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k,nr_inodes=3,mode=0700") != 0)
    GTEST_SKIP() << "no file system of our own can be mounted here (needs root)";
  const std::string profile = disk + "/userpro.fil";
  writeFile(profile, OLD_TEXT);
  int filler = open((disk + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(filler, 0);
  const std::string block(4096, 'f');
  while (write(filler, block.data(), block.size()) > 0) {
  }
  close(filler);

  // Longer than the profile's one page, so it would need a page the disk has not got.
  const std::string longer = NEW_TEXT + std::string(6000, 'x') + "\n";
  EXPECT_NE(places::saveProfileFile(profile.c_str(), longer), 0);
  EXPECT_EQ(readFile(profile), OLD_TEXT);
  umount(disk.c_str());
}

// However large the file, only the first PROFILE_READ_LIMIT bytes are read.
TEST_F(ProfileFile, ReadingStopsAtTheLimit) {
  writeFile(path_, OLD_TEXT);
  // A sparse file of 256 MB: reading it whole would take that much memory.
  ASSERT_EQ(truncate(path_.c_str(), 256L << 20), 0);
  std::string text;
  ASSERT_TRUE(places::readProfileFile(path_.c_str(), text));
  EXPECT_EQ(text.size(), places::PROFILE_READ_LIMIT);
  EXPECT_EQ(text.substr(0, OLD_TEXT.size()), OLD_TEXT);
}

}  // namespace
