// Tests of the parallel printer's readiness check and its messages.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "harness/child_process.h"
#include "harness/temp_dir.h"
#include "platform/pc/printer_port.h"
#include "print/printer_models.h"
#include "print/printer_ready.h"

namespace {

// Checks which message, if any, the readiness check gives about a printer. The mappings from a
// status byte and from an open error are tested by table, with null meaning no message.
// checkPrinterReady itself then runs against device paths chosen by the test; port name and paths
// are process-wide settings, so a test sets those it needs before it asks.
const char* OFF = "Printer is off or not connected to designated port.";

TEST(PrinterReady, MessagesForStatusBytes) {
  struct Case {
    uint8_t status;
    const char* message;  // nullptr: ready
  };
  // 0x29 and 0x09 differ in bit 5 alone, which turns the on-line message into the paper one; 0xB0
  // has that bit too yet expects OFF, so bit 5 does not decide by itself.
  const Case cases[] = {
      {0x90, nullptr},
      {0x96, nullptr},  // bits 1 and 2 do not count
      {0x10, OFF},
      {0xB0, OFF},
      {0x91, OFF},  // a time-out while not busy
      {0x29, "Printer is out of paper or warming up."},
      {0x09, "Printer is not on line."},
      {0x01, "Printer is not on line."},
      {0x49, "I/O ERROR"},
  };
  for (const Case& c : cases) {
    const char* got = print::readinessMessage(c.status);
    if (c.message == nullptr) {
      EXPECT_EQ(got, nullptr) << int(c.status);
    } else {
      ASSERT_NE(got, nullptr) << int(c.status);
      EXPECT_STREQ(got, c.message) << int(c.status);
    }
  }
}

TEST(PrinterReady, OnlyParallelPortsAreChecked) {
  // Every parallel port here has no device behind it, so a check would fail.
  for (const char* lpt : {"LPT1", "LPT2", "LPT3"}) pc::setPrinterDevicePath(lpt, "/nonexistent/lp");
  for (const char* port : {"COM1", "COM4", "-", "F0704.DAT", "LPT4", "LPT", "L"}) {
    print::setPortName(port);
    EXPECT_EQ(print::checkPrinterReady(), nullptr) << port;
  }
  // Shows that the loop above could fail: with the same paths, a port that is checked does return
  // a message.
  for (const char* port : {"LPT1", "LPT3"}) {
    print::setPortName(port);
    const char* message = print::checkPrinterReady();
    ASSERT_NE(message, nullptr) << port;
    EXPECT_STREQ(message, OFF);
  }
}

TEST(PrinterReady, ADeviceThatCannotBeOpenedSaysWhy) {
  struct Case {
    int error;
    const char* message;  // nullptr: the status byte speaks instead
  } cases[] = {
      {EACCES, "No permission to use /dev/lp0 (is the user in group lp?)"},
      {EPERM, "No permission to use /dev/lp0 (is the user in group lp?)"},
      {EBUSY, "/dev/lp0 is busy."},
      {EIO, nullptr},
      {0, nullptr},
  };
  for (const Case& c : cases) {
    char out[96];
    const char* got = print::portOpenMessage(c.error, "/dev/lp0", out, sizeof out);
    if (c.message == nullptr) {
      EXPECT_EQ(got, nullptr) << c.error;
    } else {
      // Compares pointers: the text must have been built in the caller's buffer.
      ASSERT_EQ(got, out) << c.error;
      EXPECT_STREQ(got, c.message);
    }
  }
}

TEST(PrinterReady, NoPermissionForTheDeviceIsWhatTheCheckSays) {
  const harness::TempDir dir("printer_ready");
  const std::string device = dir.file("lp0");
  harness::writeFile(device, "");
  ASSERT_EQ(chmod(device.c_str(), 0600), 0);
  // Lets other users through the directory, so that the refusal comes from the file's own mode
  // 0600.
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  pc::setPrinterDevicePath("LPT1", device.c_str());
  print::setPortName("LPT1");
  const std::string expected = "No permission to use " + device + " (is the user in group lp?)";
  // Asked as a user other than the device's owner ("nobody" when the test runs as root).
  EXPECT_EQ(harness::inChild([&] {
              // Root passes file permission checks, so the child gives it up, group first because
              // setuid takes away the right to change the group. Code 2 marks a failed switch, 1 a
              // wrong message.
              if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 2;
              const char* message = print::checkPrinterReady();
              return message != nullptr && expected == message ? 0 : 1;
            }),
            0);
}

}  // namespace
