// The readiness check of the chosen parallel printer on its BIOS status byte.
#include "print/printer_ready.h"

#include <cerrno>
#include <cstdio>

#include "platform/pc/printer_devices.h"
#include "platform/pc/printer_port.h"
#include "print/printer_models.h"

namespace print {
namespace {

// Static storage behind the pointer checkPrinterReady returns, so each message formatted here
// replaces the one before it.
char message[192];

constexpr uint8_t TIME_OUT = 0x01;
constexpr uint8_t IO_ERROR = 0x08;
constexpr uint8_t PAPER_OUT = 0x20;
constexpr uint8_t ACKNOWLEDGE = 0x40;
constexpr uint8_t NOT_BUSY = 0x80;

}  // namespace

const char* readinessMessage(uint8_t status) {
  // Bits 1 and 2 are dropped first, so 0x92 becomes 0x90 and counts as ready.
  const uint8_t s = status & 0xF9;
  if (s == 0x90) return nullptr;
  if ((s & (TIME_OUT | IO_ERROR)) == 0) return "Printer is off or not connected to designated port.";
  if (s & NOT_BUSY) return "Printer is off or not connected to designated port.";
  // Only a busy status with the time-out or I/O error bit gets this far: 0x08 is not on line, 0x28
  // is out of paper, 0x48 falls through to the I/O error.
  if ((s & (PAPER_OUT | ACKNOWLEDGE)) == 0) return "Printer is not on line.";
  if (s & PAPER_OUT) return "Printer is out of paper or warming up.";
  return "I/O ERROR";
}

// A non-null result is out itself, with text cut to size; for other errors out is left untouched.
const char* portOpenMessage(int error, const char* path, char* out, size_t size) {
  if (error == EACCES || error == EPERM) {
    std::snprintf(out, size, "No permission to use %s (is the user in group lp?)", path);
    return out;
  }
  if (error == EBUSY) {
    std::snprintf(out, size, "%s is busy.", path);
    return out;
  }
  return nullptr;
}

const char* checkPrinterReady() {
  // Files, CUPS, serial ports and "-" need no check.
  const pc::PrinterDevice* device = pc::printerDeviceNamed(printerChoice().portName);
  if (device == nullptr || device->kind != pc::PrinterDeviceKind::PARALLEL) return nullptr;
  const pc::ParallelPortCheck check = pc::checkParallelPort(device->number);
  // The open error is tried before the status byte, since it names the device path and its text is
  // already in message.
  if (portOpenMessage(check.openError, check.path, message, sizeof message)) return message;
  const char* text = readinessMessage(check.status);
  if (text == nullptr) return nullptr;
  std::snprintf(message, sizeof message, "%s", text);
  return message;
}

}  // namespace print
