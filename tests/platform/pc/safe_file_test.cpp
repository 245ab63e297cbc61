// Tests of the safe writer: targets refused with their reason, the old file whole on a full disk, the in-place form, the temporary names.
#include "platform/pc/safe_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "harness/child_process.h"
#include "harness/private_disk.h"
#include "harness/temp_dir.h"
#include "platform/pc/file_temporary.h"

namespace {

using harness::readFile;
using harness::writeFile;
using pc::FileWriteResult;

using harness::OTHER_GROUP;
using harness::OTHER_USER;

class SafeFile : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(dir_.empty()); }
  std::string file(const std::string& name) const { return temp_.file(name); }
  harness::TempDir temp_{"safe_file"};
  const std::string dir_ = temp_.path();
};

// Runs what in a child process as "nobody"; its result, or 2 when the user cannot be taken.
template <typename What>
int asNobody(What what) {
  return harness::inChild([&] {
    if (!harness::becomeOtherUser()) return 2;
    return what();
  });
}

TEST_F(SafeFile, ANewFileReplacesTheOldWholeAndKeepsItsPermissions) {
  const std::string target = file("F1224.DAT");
  EXPECT_TRUE(pc::replaceFile(target, "first").written());
  struct stat made{};
  ASSERT_EQ(stat(target.c_str(), &made), 0);
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(made.st_mode & 07777, 0666 & ~mask);

  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  ASSERT_EQ(stat(target.c_str(), &made), 0);
  EXPECT_TRUE(pc::replaceFile(target, "second, longer").written());
  struct stat replaced{};
  ASSERT_EQ(stat(target.c_str(), &replaced), 0);
  EXPECT_EQ(readFile(target), "second, longer");
  EXPECT_EQ(replaced.st_mode & 07777, 0640u);
  EXPECT_NE(replaced.st_ino, made.st_ino);  // a new file, renamed into place
  EXPECT_EQ(harness::directoryEntries(dir_), std::vector<std::string>{"F1224.DAT"});
}

// A write that failed part way leaves the old file as it was, and no new file beside it.
TEST_F(SafeFile, AFailedWriteKeepsTheOldFile) {
  const std::string target = file("F1224.DAT");
  writeFile(target, "old print");
  pc::FileReplacement replacement;
  ASSERT_TRUE(pc::beginFileReplacement(replacement, target).written());
  ASSERT_TRUE(pc::writeFileReplacement(replacement, "new", 3));
  const pc::FileWriteOutcome outcome = pc::finishFileReplacement(replacement, ENOSPC);
  EXPECT_EQ(outcome.result, FileWriteResult::DISK_FULL);
  EXPECT_EQ(readFile(target), "old print");
  EXPECT_EQ(harness::directoryEntries(dir_), std::vector<std::string>{"F1224.DAT"});
}

// Whatever stands under the name that is not a plain file of the user's own with this one
// name is left alone, and the reason is given.
TEST_F(SafeFile, TargetsThatAreNotThePlainFileOfTheUserAreRefused) {
  writeFile(file("notes"), "my notes");
  ASSERT_EQ(symlink("notes", file("symlink").c_str()), 0);
  ASSERT_EQ(symlink("made-through-the-link", file("dangling").c_str()), 0);
  ASSERT_EQ(link(file("notes").c_str(), file("hardlink").c_str()), 0);
  ASSERT_EQ(mkfifo(file("fifo").c_str(), 0666), 0);
  ASSERT_EQ(mkdir(file("directory").c_str(), 0777), 0);
  const bool device = mknod(file("device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  const struct Case {
    const char* name;
    FileWriteResult result;
    const char* message;
  } cases[] = {
      {"symlink", FileWriteResult::LINK, "symlink is a link to another file; not written"},
      {"dangling", FileWriteResult::LINK, "dangling is a link to another file; not written"},
      {"hardlink", FileWriteResult::LINK, "hardlink is a link to another file; not written"},
      {"fifo", FileWriteResult::NOT_REGULAR, "fifo is not a regular file; not written"},
      {"directory", FileWriteResult::NOT_REGULAR, "directory is not a regular file; not written"},
      {"device", FileWriteResult::NOT_REGULAR, "device is not a regular file; not written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) == "device" && !device) {
      std::printf("no device node could be made here; that case is left out\n");
      continue;
    }
    for (pc::InPlaceForm form : {pc::InPlaceForm::NONE, pc::InPlaceForm::BLANK_PADDED}) {
      const pc::FileWriteOutcome outcome = pc::replaceFile(file(c.name), "printer data", form);
      EXPECT_EQ(outcome.result, c.result);
      EXPECT_EQ(pc::fileWriteMessage(outcome, c.name), c.message);
      EXPECT_EQ(pc::fileCanBeReplaced(file(c.name), form).result, c.result);
    }
  }
  EXPECT_EQ(readFile(file("notes")), "my notes");
  EXPECT_EQ(access(file("made-through-the-link").c_str(), F_OK), -1);
  std::vector<std::string> entries = {"dangling", "directory", "fifo", "hardlink", "notes", "symlink"};
  if (device) entries.insert(entries.begin() + 1, "device");
  EXPECT_EQ(harness::directoryEntries(dir_), entries);
}

// Another user's file is not written into, even where its permissions would let anyone:
// the print stays out of a file its owner controls.
TEST_F(SafeFile, AnotherUsersFileIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as a second user";
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  const std::string target = file("F1224.PNG");
  writeFile(target, "root's picture");
  ASSERT_EQ(chmod(target.c_str(), 0666), 0);
  EXPECT_EQ(asNobody([&] {
              const pc::FileWriteOutcome outcome = pc::replaceFile(target, "nobody's print");
              return outcome.result == FileWriteResult::OTHER_OWNER &&
                             pc::fileWriteMessage(outcome, "F1224.PNG") ==
                                 "F1224.PNG belongs to another user; not written"
                         ? 0
                         : 1;
            }),
            0);
  EXPECT_EQ(readFile(target), "root's picture");
  EXPECT_EQ(harness::directoryEntries(dir_), std::vector<std::string>{"F1224.PNG"});
}

// A disk without room: the old file stays whole and nothing is left beside it, whether the
// bytes or the new file itself find no room.
TEST_F(SafeFile, AFullDiskKeepsTheOldFileWhole) {
  const int result = harness::onPrivateDisk(64, 16, [] {
    writeFile("F1224.PNG", "the old picture");
    harness::fillDisk("filler");
    const pc::FileWriteOutcome full = pc::replaceFile("F1224.PNG", std::string(20000, 'p'));
    if (full.result != FileWriteResult::DISK_FULL ||
        pc::fileWriteMessage(full, "F1224.PNG") != "Disk full: F1224.PNG not saved") {
      std::fprintf(stderr, "no room for the bytes: %s\n", pc::fileWriteMessage(full, "F1224.PNG").c_str());
      return 1;
    }
    // Every file of the disk taken: no new file can be made.
    for (int i = 0; i < 16; ++i) writeFile("f" + std::to_string(i), "");
    const pc::FileWriteOutcome noFile = pc::replaceFile("F1224.PNG", "p");
    if (noFile.result != FileWriteResult::DISK_FULL) {
      std::fprintf(stderr, "no room for a file: %s\n", pc::fileWriteMessage(noFile, "F1224.PNG").c_str());
      return 2;
    }
    if (readFile("F1224.PNG") != "the old picture") return 3;
    for (const std::string& name : harness::directoryEntries("."))
      if (name.find(".tmp") != std::string::npos) return 4;
    return 0;
  });
  if (result == harness::NO_PRIVATE_DISK) GTEST_SKIP() << "no file system of our own can be mounted here";
  EXPECT_EQ(result, 0);
}

// A folder that takes no new file, holding a file the user may write: the blank-padded form
// writes the text in place (the same file), cut to its length; without a form nothing is
// written.
TEST_F(SafeFile, WithoutRoomForANewFileTheBlankPaddedFormWritesInPlace) {
  const std::string target = file("userpro.fil");
  writeFile(target, std::string(300, 'o') + "\n");
  struct stat before{};
  ASSERT_EQ(stat(target.c_str(), &before), 0);
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(target.c_str(), OTHER_USER, OTHER_GROUP), 0);
  }
  ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);
  auto save = [&] {
    return pc::replaceFile(target, "short\n").result == FileWriteResult::FAILED &&
                   pc::replaceFile(target, "short\n", pc::InPlaceForm::BLANK_PADDED).written()
               ? 0
               : 1;
  };
  EXPECT_EQ(root ? asNobody(save) : save(), 0);
  ASSERT_EQ(chmod(dir_.c_str(), 0700), 0);
  EXPECT_EQ(readFile(target), "short\n");
  struct stat after{};
  ASSERT_EQ(stat(target.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(harness::directoryEntries(dir_), std::vector<std::string>{"userpro.fil"});
}

TEST_F(SafeFile, TemporaryNamesCarryTheProcessAndCannotBeGuessed) {
  const std::string target = file("userpro.fil");
  std::string first, second;
  const int a = pc::createTemporaryBeside(target, first);
  const int b = pc::createTemporaryBeside(target, second);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  const std::string prefix = target + "." + std::to_string(getpid()) + ".";
  EXPECT_EQ(first.compare(0, prefix.size(), prefix), 0) << first;
  EXPECT_NE(first, second);
  struct stat info{};
  ASSERT_EQ(fstat(a, &info), 0);
  EXPECT_EQ(info.st_mode & 077, 0u);  // private until it replaces the target
  close(a);
  close(b);
}

TEST(FileWriteMessage, SaysWhyInTheUsersWords) {
  const struct Case {
    pc::FileWriteOutcome outcome;
    const char* message;
  } cases[] = {
      {{FileWriteResult::WRITTEN, 0}, ""},
      {{FileWriteResult::DISK_FULL, ENOSPC}, "Disk full: F1224.PNG not saved"},
      {{FileWriteResult::FAILED, EACCES}, "F1224.PNG not saved: Permission denied"},
      {{FileWriteResult::FAILED, EROFS}, "F1224.PNG not saved: Read-only file system"},
  };
  for (const Case& c : cases) EXPECT_EQ(pc::fileWriteMessage(c.outcome, "F1224.PNG"), c.message);
}

}  // namespace
