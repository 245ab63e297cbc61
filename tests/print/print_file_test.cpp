// Tests of printing into files: links, other users' files and a full disk refused with the reason the chart shows; the picture named after the chart's day.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "harness/child_process.h"
#include "harness/private_disk.h"
#include "harness/temp_dir.h"
#include "platform/pc/framebuffer.h"
#include "print/printer_models.h"
#include "print/screen_dump.h"
#include "selection/selection.h"

namespace {

using harness::readFile;
using harness::writeFile;

// The two kinds of print file: the LaserJet's bytes, and the chart's picture. The picture is
// named after the chart's day, set to 24 December here.
const char* const PRINT_FILES[] = {"F1224.DAT", "F1224.PNG"};
constexpr int LASERJET = 56;

class PrintFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    pc::resizeFramebuffer(640, 480);
    for (size_t i = 0; i < pc::framebuffer().pixels.size(); i += 7) pc::framebuffer().pixels[i] = 14;
    selection::current().month = 11;
    selection::current().day = 24;
    print::setPrinterIndex(LASERJET);
  }
  harness::TempDir dir_{"print_file"};
};

// Prints to the port; what the chart would show ("" when nothing), with "failed" in front
// when the print counts as failed.
std::string printTo(const char* port) {
  print::setPortName(port);
  print::printChartScreen();
  const char* message = print::lastPrintMessage();
  return std::string(print::lastPrintFailed() ? "failed: " : "") + (message ? message : "");
}

// A name with other names (a hard link to the user's notes) or a symbolic link: the notes
// stay as they are.
TEST_F(PrintFile, ALinkAtThePrintFilesNameIsNotWrittenThrough) {
  for (const char* name : PRINT_FILES) {
    SCOPED_TRACE(name);
    writeFile("notes", "my notes");
    for (bool hard : {true, false}) {
      ASSERT_EQ(hard ? link("notes", name) : symlink("notes", name), 0);
      EXPECT_EQ(printTo(name), "failed: " + std::string(name) + " is a link to another file; not written");
      EXPECT_EQ(readFile("notes"), "my notes");
      EXPECT_EQ(harness::directoryEntries("."), (std::vector<std::string>{name, "notes"}));
      unlink(name);
    }
  }
}

// Another user's file, open to all (mode 0666), printed to by "nobody": left as it is, and
// still its owner's.
TEST_F(PrintFile, AnotherUsersFileIsNotWrittenInto) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as a second user";
  ASSERT_EQ(chmod(".", 0777), 0);
  for (const char* name : PRINT_FILES) {
    SCOPED_TRACE(name);
    writeFile(name, "root's file");
    ASSERT_EQ(chmod(name, 0666), 0);
    const std::string expected = "failed: " + std::string(name) + " belongs to another user; not written";
    const int result = harness::inChild([&] {
      if (!harness::becomeOtherUser()) return 2;
      const std::string shown = printTo(name);
      if (shown == expected) return 0;
      std::fprintf(stderr, "shown: %s\n", shown.c_str());
      return 1;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(readFile(name), "root's file");
    struct stat info{};
    ASSERT_EQ(stat(name, &info), 0);
    EXPECT_EQ(info.st_uid, 0u);
    unlink(name);
  }
  EXPECT_TRUE(harness::directoryEntries(".").empty());
}

// A full disk keeps the earlier print whole and says so; nothing is left beside it.
TEST_F(PrintFile, AFullDiskKeepsTheEarlierPrintAndSaysSo) {
  for (const char* name : PRINT_FILES) {
    SCOPED_TRACE(name);
    const int result = harness::onPrivateDisk(64, 64, [&] {
      writeFile(name, "the earlier print");
      harness::fillDisk("filler");
      const std::string shown = printTo(name);
      const std::vector<std::string> left = harness::directoryEntries(".");
      if (shown == "failed: Disk full: " + std::string(name) + " not saved" &&
          readFile(name) == "the earlier print" && left == std::vector<std::string>{name, "filler"})
        return 0;
      std::fprintf(stderr, "shown: %s; the file: %s; %zu files\n", shown.c_str(), readFile(name).c_str(),
                   left.size());
      return 1;
    });
    if (result == harness::NO_PRIVATE_DISK) GTEST_SKIP() << "no file system of our own can be mounted here";
    EXPECT_EQ(result, 0);
  }
}

// The picture entry stands for the chart's own day: saved on 15 May, it writes 1 January's
// chart into F0101.PNG and leaves the 15 May picture alone, and the chart says where it went.
// The data entry keeps the name chosen.
TEST_F(PrintFile, ThePictureIsNamedAfterTheChartsDay) {
  writeFile("F0515.PNG", "the 15 May picture");
  selection::current().month = 0;
  selection::current().day = 1;
  EXPECT_EQ(printTo("F0515.PNG"), "");
  ASSERT_NE(print::lastPrintNotice(), nullptr);
  EXPECT_STREQ(print::lastPrintNotice(), "Saved F0101.PNG");
  EXPECT_EQ(readFile("F0515.PNG"), "the 15 May picture");
  EXPECT_EQ(readFile("F0101.PNG").substr(1, 3), "PNG");

  EXPECT_EQ(printTo("F0515.DAT"), "");
  EXPECT_EQ(print::lastPrintNotice(), nullptr);
  EXPECT_GT(readFile("F0515.DAT").size(), 1000u);
  EXPECT_EQ(harness::directoryEntries("."),
            (std::vector<std::string>{"F0101.PNG", "F0515.DAT", "F0515.PNG"}));
}

}  // namespace
