// Printer ports on Linux: /dev/lp0..2 (or /dev/usb/lp0..2) with LPGETSTATUS, /dev/ttyS0..3 in raw mode, files replaced whole.
#include "platform/pc/printer_port.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <strings.h>
#include <utility>
#include <vector>

#include "platform/pc/answering_wait.h"
#include "platform/pc/printer_devices.h"
#include "platform/pc/safe_file.h"
#include "platform/pc/stall_limited_call.h"

namespace pc {
namespace {

constexpr int WRITE_TIME_OUT_MS = 10000;
// The lines of a ready parallel printer: not busy, acknowledge and error high, selected.
constexpr uint8_t READY_PORT_LINES = LP_PBUSY | LP_PACK | LP_PSELECD | LP_PERRORP;
constexpr int MAX_OUTPUTS = 4;

int writeTimeOutMs = WRITE_TIME_OUT_MS;

std::string pathOverride[PRINTER_DEVICE_COUNT];
std::string usbPathOverride[PRINTER_DEVICE_COUNT];

struct Output {
  int fd = -1;
  bool device = false;
  bool raw = false;  // for devices that are not terminals, which pass every byte anyway
  // Set once the output took nothing for the whole time-out. Later writes still try but no
  // longer wait, so that a printer switched off in the middle of a print cannot hold the
  // program for the time-out again at every buffer of the rest of the print.
  bool timedOut = false;
  // A file output: the new file that replaces the named one at the close, with the errno
  // of the first write that failed.
  FileReplacement file;
};
Output outputs[MAX_OUTPUTS];

int deviceIndex(const char* name) {
  for (int i = 0; i < PRINTER_DEVICE_COUNT; ++i)
    if (strcasecmp(name, PRINTER_DEVICES[i].name) == 0) return i;
  return -1;
}

const char* usbDevicePath(int index) {
  if (!usbPathOverride[index].empty()) return usbPathOverride[index].c_str();
  return PRINTER_DEVICES[index].usbPath;
}

bool pathExists(const char* path) {
  struct stat st{};
  return stat(path, &st) == 0;
}

// The device file behind a device name: the parallel port's own device, or its USB
// counterpart where the parallel one does not exist.
const char* devicePath(int index, bool* usb = nullptr) {
  const char* path =
      pathOverride[index].empty() ? PRINTER_DEVICES[index].path : pathOverride[index].c_str();
  const char* usbPath = usbDevicePath(index);
  const bool takeUsb = usbPath != nullptr && !pathExists(path) && pathExists(usbPath);
  if (usb != nullptr) *usb = takeUsb;
  return takeUsb ? usbPath : path;
}

Output* outputOf(int handle) {
  if (handle < 0 || handle >= MAX_OUTPUTS || outputs[handle].fd < 0) return nullptr;
  return &outputs[handle];
}

bool terminalIsRaw(int fd) {
  termios t{};
  if (tcgetattr(fd, &t) != 0) return false;
  return (t.c_lflag & ICANON) == 0 && (t.c_oflag & OPOST) == 0 && (t.c_iflag & ICRNL) == 0;
}

// Time-outs of a file output: the errno a write or a close that did not return leaves.
constexpr int STALLED = ETIMEDOUT;

// One step of a file's replacement (its start or its finish), made on a copy of it where a
// stalled filesystem cannot hold the program: the step's outcome, with file as the step
// left it, or a failure with STALLED when it has not returned within the time-out. A step
// left so keeps its copy; when it returns, a new file it still holds open goes again.
template <typename Step>
FileWriteOutcome fileStepWithinLimit(FileReplacement& file, Step step) {
  auto state =
      std::make_shared<std::pair<FileReplacement, FileWriteOutcome>>(file, FileWriteOutcome{});
  const auto call = callWithinLimit(
      [state, step] {
        state->second = step(state->first);
        return 0L;
      },
      writeTimeOutMs,
      [state](const LimitedCallResult&) {
        if (state->first.fd >= 0) finishFileReplacement(state->first, ECANCELED);
      });
  if (!call) return FileWriteOutcome{FileWriteResult::FAILED, STALLED};
  file = state->first;
  return state->second;
}

// Starts the file's replacement: when the making of the new file does not return within
// the time-out, the file is given up (and the new file, made later, goes again).
FileWriteOutcome beginFileOutput(FileReplacement& file, const char* name) {
  const std::string target = name;
  return fileStepWithinLimit(
      file, [target](FileReplacement& f) { return beginFileReplacement(f, target); });
}

// A file's write, made where a stalled filesystem cannot hold the program: one write call
// that has not returned within the time-out ends the file's print, and later writes take
// nothing.
int writeFileOutput(Output& out, const uint8_t* bytes, int count) {
  int written = 0;
  while (written < count && !out.timedOut) {
    // The call's thread owns its bytes: it may outlive this print.
    auto chunk = std::make_shared<std::vector<uint8_t>>(bytes + written, bytes + count);
    const int fd = out.fd;
    const auto call = callWithinLimit(
        [fd, chunk] { return static_cast<long>(write(fd, chunk->data(), chunk->size())); },
        writeTimeOutMs);
    if (!call) {
      out.timedOut = true;
      if (out.file.writeError == 0) out.file.writeError = STALLED;
    } else if (call->result > 0) {
      written += static_cast<int>(call->result);
    } else if (call->result == 0 || call->error != EINTR) {
      if (out.file.writeError == 0) out.file.writeError = call->result < 0 ? call->error : EIO;
      break;
    }
  }
  return written;
}

// Closes the output: a device's bytes still waiting are dropped first when they are not
// wanted (a print left half way) or cannot go (the device timed out), since a terminal
// line otherwise holds its close until they are sent. A file takes the place of the one
// named when every write went through and it is not dropped; its finish, which may hold
// on a filesystem that stalled, is waited for only as long as a write.
FileWriteOutcome closeOutput(Output& out, bool drop) {
  FileWriteOutcome outcome;
  if (out.device) {
    if ((drop || out.timedOut) && isatty(out.fd)) tcflush(out.fd, TCOFLUSH);
    close(out.fd);
  } else {
    const int error = drop ? ECANCELED : 0;
    outcome = fileStepWithinLimit(
        out.file, [error](FileReplacement& f) { return finishFileReplacement(f, error); });
  }
  out = Output{};
  return outcome;
}

}  // namespace

int openPrinterOutput(const char* name, FileWriteOutcome* why) {
  if (name == nullptr) return -1;
  int slot = 0;
  while (slot < MAX_OUTPUTS && outputs[slot].fd >= 0) ++slot;
  if (slot == MAX_OUTPUTS) return -1;

  int fd = -1;
  bool device = false;
  FileReplacement file;
  int index = deviceIndex(name);
  if (index >= 0) {
    // Never O_CREAT: a missing device must not turn into a plain file under /dev.
    // Non-blocking, so that a serial line without carrier or a busy printer cannot hang
    // the open; writes wait with a time-out instead.
    fd = open(devicePath(index), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    device = true;
  } else {
    if (name[0] == '\0' || std::strchr(name, '/') != nullptr || std::strcmp(name, ".") == 0 ||
        std::strcmp(name, "..") == 0)
      return -1;
    // Written beside the file and renamed over it at the close, so that the old file stays
    // whole until the new one is; only a plain file of the user's own is replaced.
    const FileWriteOutcome begun = beginFileOutput(file, name);
    if (why != nullptr) *why = begun;
    fd = file.fd;
  }
  if (fd < 0) return -1;
  outputs[slot] = Output{fd, device, false, false, file};
  return slot;
}

int printerOutputInfo(int handle) {
  Output* out = outputOf(handle);
  if (out == nullptr) return -1;
  if (!out->device) return 0;
  bool raw = isatty(out->fd) ? terminalIsRaw(out->fd) : out->raw;
  return DEVICE_INFO_DEVICE | (raw ? DEVICE_INFO_RAW : 0);
}

int setPrinterOutputInfo(int handle, int info) {
  Output* out = outputOf(handle);
  if (out == nullptr) return -1;
  if (!out->device) return 0;
  bool raw = (info & DEVICE_INFO_RAW) != 0;
  if (isatty(out->fd)) {
    termios t{};
    if (tcgetattr(out->fd, &t) != 0) return -1;
    if (raw) {
      cfmakeraw(&t);
      t.c_cflag |= CLOCAL;  // no carrier needed to send
    } else {
      t.c_oflag |= OPOST | ONLCR;
      t.c_lflag |= ICANON;
      t.c_iflag |= ICRNL;
    }
    if (tcsetattr(out->fd, TCSANOW, &t) != 0) return -1;
  }
  out->raw = raw;
  return 0;
}

int writePrinterOutput(int handle, const uint8_t* bytes, int count) {
  Output* out = outputOf(handle);
  if (out == nullptr || bytes == nullptr || count <= 0) return 0;
  if (!out->device) return writeFileOutput(*out, bytes, count);
  using Clock = std::chrono::steady_clock;
  // The time-out counts from the last byte the device took.
  Clock::time_point lastProgress = Clock::now();
  bool claimedReady = false;
  int written = 0;
  while (written < count) {
    ssize_t n = write(out->fd, bytes + written, static_cast<size_t>(count - written));
    if (n > 0) {
      written += static_cast<int>(n);
      lastProgress = Clock::now();
      claimedReady = false;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && !out->timedOut) {
      const long long waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   Clock::now() - lastProgress).count();
      const int left = static_cast<int>(std::max(0LL, writeTimeOutMs - waited));
      if (left == 0) {
        out->timedOut = true;
        break;
      }
      // The parallel printer device cannot be waited on (it always reads as ready), so a
      // busy printer is retried after a short pause instead of spun on. Both waits keep
      // the program answering: Ctrl-C leaves the print, a termination request ends it.
      if (claimedReady) waitForDescriptor(-1, 0, std::min(left, 10));
      claimedReady = waitForDescriptor(out->fd, POLLOUT, left);
      if (claimedReady) continue;  // ready, or an error the next write reports
      out->timedOut = true;
    }
    break;  // an error, a device that takes nothing, or the time-out
  }
  return written;
}

bool printerOutputTimedOut(int handle) {
  const Output* out = outputOf(handle);
  return out != nullptr && out->timedOut;
}

FileWriteOutcome closePrinterOutput(int handle) {
  Output* out = outputOf(handle);
  return out != nullptr ? closeOutput(*out, false) : FileWriteOutcome{};
}

void abandonPrinterOutput(int handle) {
  if (Output* out = outputOf(handle)) closeOutput(*out, true);
}

uint8_t biosStatusFromPortLines(uint8_t lines) {
  return static_cast<uint8_t>((lines & 0xF8) ^ 0x48);
}

uint8_t biosStatusFromUsbLines(uint8_t lines) {
  // The USB printer class reports only paper empty, selected and no error; busy and
  // acknowledge do not exist there. Paper empty counts as an error too, as it does on a
  // parallel printer; a selected printer without error reads as not busy, any other as
  // busy; acknowledge as idle.
  uint8_t kept = lines & (LP_POUTPA | LP_PSELECD | LP_PERRORP);
  if (kept & LP_POUTPA) kept &= static_cast<uint8_t>(~LP_PERRORP);
  const bool ready = kept == (LP_PSELECD | LP_PERRORP);
  return biosStatusFromPortLines(static_cast<uint8_t>(kept | LP_PACK | (ready ? LP_PBUSY : 0)));
}

ParallelPortCheck checkParallelPort(int port) {
  ParallelPortCheck check;
  if (port < 0 || port >= PARALLEL_PORT_COUNT) return check;
  bool usb = false;
  const char* path = devicePath(port, &usb);
  std::snprintf(check.path, sizeof check.path, "%s", path);
  int fd = open(path, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENXIO || errno == ENODEV) return check;
    check.openError = errno;
    check.status = PRINTER_STATUS_TIME_OUT;
    return check;
  }
  int lines = 0;
  int result = ioctl(fd, LPGETSTATUS, &lines);
  const int ioctlError = errno;
  close(fd);
  if (result != 0) {
    // A USB printer device that does not offer the status request (a driver without it,
    // or a stand-in for the device) is taken as ready; the print finds out.
    const bool noStatusOffered = ioctlError == ENOTTY || ioctlError == EINVAL;
    check.status = usb && noStatusOffered ? biosStatusFromPortLines(READY_PORT_LINES)
                                          : PRINTER_STATUS_TIME_OUT;
    return check;
  }
  const uint8_t raw = static_cast<uint8_t>(lines);
  check.status = usb ? biosStatusFromUsbLines(raw) : biosStatusFromPortLines(raw);
  return check;
}


void setPrinterWriteTimeOut(int milliseconds) {
  writeTimeOutMs = milliseconds > 0 ? milliseconds : WRITE_TIME_OUT_MS;
}

void setPrinterDevicePath(const char* deviceName, const char* path) {
  int index = deviceIndex(deviceName);
  if (index < 0) return;
  pathOverride[index] = path != nullptr ? path : "";
}

void setPrinterUsbDevicePath(const char* deviceName, const char* path) {
  int index = deviceIndex(deviceName);
  if (index < 0 || PRINTER_DEVICES[index].usbPath == nullptr) return;
  usbPathOverride[index] = path != nullptr ? path : "";
}

void resetPrinterPorts() {
  for (int handle = 0; handle < MAX_OUTPUTS; ++handle) abandonPrinterOutput(handle);
  for (std::string& path : pathOverride) path.clear();
  for (std::string& path : usbPathOverride) path.clear();
  writeTimeOutMs = WRITE_TIME_OUT_MS;
}

}  // namespace pc
