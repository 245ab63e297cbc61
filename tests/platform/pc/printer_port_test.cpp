// Tests of the printer ports: device names, files in the current directory, raw mode, status bytes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "harness/child_process.h"
#include "harness/temp_dir.h"
#include "platform/pc/printer_port.h"

namespace {

// Runs the test inside a fresh empty directory (the device paths and the time-out start
// over with the program before every test).
class PrinterPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.empty());
    ASSERT_EQ(chdir(dir_.c_str()), 0);
  }
  harness::TempDir temp_{"printer_port"};
  const std::string dir_ = temp_.path();
};

using harness::readFile;

// A pseudo-terminal as the serial port COM1: the test reads the printer's bytes from its
// master side, closed with the test.
struct SerialLine {
  int master = -1;
  void open() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    pc::setPrinterDevicePath("COM1", ptsname(master));
  }
  ~SerialLine() {
    if (master >= 0) close(master);
  }
};

int writeText(int handle, const std::string& text) {
  return pc::writePrinterOutput(handle, reinterpret_cast<const uint8_t*>(text.data()),
                                static_cast<int>(text.size()));
}

TEST_F(PrinterPortTest, OtherNamesAreFilesCreatedOrTruncated) {
  int h = pc::openPrinterOutput("F0704.DAT");
  ASSERT_GE(h, 0);
  EXPECT_EQ(pc::printerOutputInfo(h), 0);
  EXPECT_EQ(writeText(h, "first print, longer"), 19);
  pc::closePrinterOutput(h);
  h = pc::openPrinterOutput("F0704.DAT");
  ASSERT_GE(h, 0);
  EXPECT_EQ(writeText(h, std::string("\x1a\r\n2nd", 6)), 6);
  pc::closePrinterOutput(h);
  EXPECT_EQ(readFile("F0704.DAT"), std::string("\x1a\r\n2nd", 6));

  h = pc::openPrinterOutput("-");
  ASSERT_GE(h, 0);
  pc::closePrinterOutput(h);
  EXPECT_EQ(access("-", F_OK), 0);
}

TEST_F(PrinterPortTest, NamesThatLeaveTheDirectoryAreRefused) {
  for (const char* name : {"", ".", "..", "../F0704.DAT", "/tmp/x", "sub/F0704.DAT"})
    EXPECT_EQ(pc::openPrinterOutput(name), -1) << name;
  EXPECT_EQ(access("../F0704.DAT", F_OK), -1);
}

// Whatever someone else may have put under the predictable name of a print file is left
// alone, and the print fails as for a file that cannot be opened.
TEST_F(PrinterPortTest, OnlyARegularFileIsTakenUnderAFileName) {
  harness::writeFile("victim", "precious");
  ASSERT_EQ(symlink("victim", "F1224.DAT"), 0);
  ASSERT_EQ(symlink("created-by-the-print", "F1225.DAT"), 0);  // dangling
  ASSERT_EQ(mkfifo("F1226.DAT", 0666), 0);
  ASSERT_EQ(mkdir("F1227.DAT", 0777), 0);
  const bool device = mknod("F1228.DAT", S_IFCHR | 0666, makedev(1, 3)) == 0;  // /dev/null's numbers
  // A reader on the FIFO, so that only the check can refuse it.
  int reader = open("F1226.DAT", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);

  for (const char* name : {"F1224.DAT", "F1225.DAT", "F1226.DAT", "F1227.DAT", "F1228.DAT"}) {
    if (std::strcmp(name, "F1228.DAT") == 0 && !device) {
      std::printf("no device node could be made here; that case is left out\n");
      continue;
    }
    int h = pc::openPrinterOutput(name);
    EXPECT_EQ(h, -1) << name;
    if (h >= 0) {
      writeText(h, "printer data");
      pc::closePrinterOutput(h);
    }
  }
  close(reader);
  EXPECT_EQ(readFile("victim"), "precious");
  EXPECT_EQ(access("created-by-the-print", F_OK), -1);
}

TEST_F(PrinterPortTest, MissingDeviceIsNeverCreated) {
  std::string missing = dir_ + "/lp0";
  pc::setPrinterDevicePath("LPT1", missing.c_str());
  EXPECT_EQ(pc::openPrinterOutput("LPT1"), -1);
  EXPECT_EQ(pc::openPrinterOutput("lpt1"), -1);
  EXPECT_EQ(access(missing.c_str(), F_OK), -1);
  EXPECT_EQ(access("LPT1", F_OK), -1);
  EXPECT_EQ(pc::checkParallelPort(0).status, pc::PRINTER_STATUS_NO_DEVICE);
}

TEST_F(PrinterPortTest, StatusBytes) {
  // Lines of a ready printer (not busy, acknowledge and error high, selected) and of an
  // empty port (every line high).
  EXPECT_EQ(pc::biosStatusFromPortLines(0xD8), 0x90);
  EXPECT_EQ(pc::biosStatusFromPortLines(0xFF), pc::PRINTER_STATUS_NO_DEVICE);
  EXPECT_EQ(pc::biosStatusFromPortLines(0x17), 0x58);
  // A device that gives no printer status times out.
  pc::setPrinterDevicePath("LPT2", "/dev/null");
  EXPECT_EQ(pc::checkParallelPort(1).status, pc::PRINTER_STATUS_TIME_OUT);
  EXPECT_EQ(pc::checkParallelPort(3).status, pc::PRINTER_STATUS_NO_DEVICE);
}

TEST_F(PrinterPortTest, SerialDeviceSwitchedToRawPassesEveryByte) {
  SerialLine line;
  ASSERT_NO_FATAL_FAILURE(line.open());
  const int master = line.master;

  int h = pc::openPrinterOutput("COM1");
  ASSERT_GE(h, 0);
  int info = pc::printerOutputInfo(h);
  EXPECT_EQ(info, pc::DEVICE_INFO_DEVICE);  // a fresh terminal line is cooked
  ASSERT_EQ(pc::setPrinterOutputInfo(h, info | pc::DEVICE_INFO_RAW), 0);
  EXPECT_EQ(pc::printerOutputInfo(h), pc::DEVICE_INFO_DEVICE | pc::DEVICE_INFO_RAW);

  std::vector<uint8_t> bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<uint8_t>(i));
  EXPECT_EQ(pc::writePrinterOutput(h, bytes.data(), 256), 256);

  std::vector<uint8_t> got;
  while (got.size() < 256) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 2000) <= 0) break;
    uint8_t chunk[512];
    ssize_t n = read(master, chunk, sizeof chunk);
    if (n <= 0) break;
    got.insert(got.end(), chunk, chunk + n);
  }
  EXPECT_EQ(got, bytes);
  pc::closePrinterOutput(h);
}

TEST_F(PrinterPortTest, DeviceThatStopsTakingBytesHoldsTheProgramOnlyOnce) {
  // A serial line whose other end reads nothing: its buffer fills and then takes no more,
  // as a printer switched off in the middle of a print does.
  SerialLine line;
  ASSERT_NO_FATAL_FAILURE(line.open());
  const int master = line.master;
  pc::setPrinterWriteTimeOut(1000);

  int h = pc::openPrinterOutput("COM1");
  ASSERT_GE(h, 0);
  ASSERT_EQ(pc::setPrinterOutputInfo(h, pc::DEVICE_INFO_DEVICE | pc::DEVICE_INFO_RAW), 0);
  std::vector<uint8_t> block(1 << 20, 0x55);
  EXPECT_LT(pc::writePrinterOutput(h, block.data(), static_cast<int>(block.size())),
            static_cast<int>(block.size()));

  // The rest of the print: eight more buffers, which would wait a second each.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(pc::writePrinterOutput(h, block.data(), 1024), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));

  // Writing still goes on: once the line takes bytes again, they are sent.
  std::vector<uint8_t> drain(1 << 16);
  while (true) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0 || read(master, drain.data(), drain.size()) <= 0) break;
  }
  EXPECT_EQ(pc::writePrinterOutput(h, block.data(), 16), 16);
  pc::closePrinterOutput(h);
}

// A slow printer behind a serial line takes its bytes steadily, but the line frees room
// only in lumps of a few KB: the wait counts from the last byte taken, not from the
// start, so a print that takes far longer than the time-out arrives whole.
TEST_F(PrinterPortTest, ALineReadSlowlyButSteadilyTakesTheWholePrint) {
  SerialLine line;
  ASSERT_NO_FATAL_FAILURE(line.open());
  const int master = line.master;
  const auto timeOut = std::chrono::milliseconds(1000);
  pc::setPrinterWriteTimeOut(static_cast<int>(timeOut.count()));
  int h = pc::openPrinterOutput("COM1");
  ASSERT_GE(h, 0);
  ASSERT_EQ(pc::setPrinterOutputInfo(h, pc::DEVICE_INFO_DEVICE | pc::DEVICE_INFO_RAW), 0);
  // The line holds about 20 KB and frees a lump of about 3.5 KB at a time; read at 16 KB a
  // second, a lump comes every quarter second, and the 44 KB beyond the line take about
  // three seconds, longer than the time-out.
  std::vector<uint8_t> print(64 * 1024);
  for (size_t i = 0; i < print.size(); ++i) print[i] = static_cast<uint8_t>(i * 7);
  std::vector<uint8_t> got;
  std::atomic<bool> written{false};
  std::thread printer([&] {
    // 800 bytes every 50 ms while the print is being written, then the rest at once; a
    // line that stays empty for a second after that ends the reading (a print cut short).
    while (got.size() < print.size()) {
      const bool rest = written;
      pollfd p{master, POLLIN, 0};
      const int ready = poll(&p, 1, rest ? 1000 : 100);
      if (ready < 0 || (ready == 0 && rest)) break;
      if (ready == 0) continue;
      uint8_t chunk[4096];
      const ssize_t n = read(master, chunk, rest ? sizeof chunk : 800);
      if (n <= 0) break;
      got.insert(got.end(), chunk, chunk + n);
      if (!rest) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(pc::writePrinterOutput(h, print.data(), static_cast<int>(print.size())),
            static_cast<int>(print.size()));
  written = true;
  EXPECT_GT(std::chrono::steady_clock::now() - start, timeOut);
  EXPECT_FALSE(pc::printerOutputTimedOut(h));
  printer.join();
  EXPECT_TRUE(got == print) << got.size() << " of " << print.size() << " bytes";
  pc::closePrinterOutput(h);
}

TEST_F(PrinterPortTest, ParallelPortFallsBackToTheUsbPrinterDevice) {
  // No parallel device; a stand-in for /dev/usb/lp0 that, like some usblp drivers, offers
  // no status: it reads as ready, and the print's bytes arrive there.
  const std::string parallel = dir_ + "/lp0";
  const std::string usb = dir_ + "/usb-lp0";
  pc::setPrinterDevicePath("LPT1", parallel.c_str());
  pc::setPrinterUsbDevicePath("LPT1", usb.c_str());
  EXPECT_EQ(pc::checkParallelPort(0).status, pc::PRINTER_STATUS_NO_DEVICE);  // neither exists yet
  harness::writeFile(usb, "");

  const pc::ParallelPortCheck check = pc::checkParallelPort(0);
  EXPECT_EQ(check.status, 0x90);
  EXPECT_EQ(check.openError, 0);
  EXPECT_EQ(std::string(check.path), usb);
  int h = pc::openPrinterOutput("LPT1");
  ASSERT_GE(h, 0);
  EXPECT_EQ(writeText(h, std::string("\x1b@page\x0c\x1a", 8)), 8);
  pc::closePrinterOutput(h);
  EXPECT_EQ(readFile(usb), std::string("\x1b@page\x0c\x1a", 8));
  EXPECT_EQ(access(parallel.c_str(), F_OK), -1);

  // Where the parallel device exists, it is the one taken.
  harness::writeFile(parallel, "");
  EXPECT_EQ(std::string(pc::checkParallelPort(0).path), parallel);
  EXPECT_EQ(pc::checkParallelPort(0).status, pc::PRINTER_STATUS_TIME_OUT);  // no status: not a printer
}

TEST_F(PrinterPortTest, UsbPrinterStatusInTheBiosForm) {
  struct Case {
    uint8_t usb, bios;
  } cases[] = {
      {0x18, 0x90},  // selected, no error: ready
      {0x38, 0x38},  // paper empty: busy, paper out, error
      {0x30, 0x38},
      {0x08, 0x00},  // not selected: busy
      {0x10, 0x18},  // an error: busy, error
      {0xD8, 0x90},  // bits the class does not define are ignored
  };
  for (const Case& c : cases) EXPECT_EQ(pc::biosStatusFromUsbLines(c.usb), c.bios) << int(c.usb);
}

TEST_F(PrinterPortTest, DeviceThatCannotBeOpenedSaysWhy) {
  const std::string device = dir_ + "/lp1";
  harness::writeFile(device, "");
  ASSERT_EQ(chmod(device.c_str(), 0600), 0);
  ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
  pc::setPrinterDevicePath("LPT2", device.c_str());
  // Checked as a user other than the file's owner (root reads everything, so a test run
  // as root asks as "nobody").
  const int result = harness::inChild([] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 2;
    const pc::ParallelPortCheck check = pc::checkParallelPort(1);
    return check.openError == EACCES && check.status == pc::PRINTER_STATUS_TIME_OUT ? 0 : 1;
  });
  EXPECT_EQ(result, 0);
}

}  // namespace
