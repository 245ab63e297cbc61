// Printer ports of our PC: "LPT1".."LPT3", "COM1".."COM4" or a file, opened by name; the BIOS printer status.
#pragma once
#include <cstdint>

#include "platform/pc/safe_file.h"

namespace pc {

// Bits of the device information word of an output handle.
constexpr int DEVICE_INFO_DEVICE = 0x80;  // a character device, not a file
constexpr int DEVICE_INFO_RAW = 0x20;     // bytes pass unchanged (no CR LF, no end-of-file)

// What the printer status service reports for a parallel port without a device behind
// it: an empty port, every status line high, which reads as a printer that is off.
constexpr uint8_t PRINTER_STATUS_NO_DEVICE = 0xB0;
// Bit 0 of the status byte: the port did not answer (it exists but its status cannot be had).
constexpr uint8_t PRINTER_STATUS_TIME_OUT = 0x01;

// Opens an output by name for writing. "LPT1".."LPT3" (any case) open /dev/lp0..2 (where
// one does not exist, the USB printer device /dev/usb/lp0..2 instead) and
// "COM1".."COM4" open /dev/ttyS0..3, never creating them; any other name is a file of
// that name in the current directory, made anew or replacing the one there at the close
// (a name with a "/" in it, an empty name, "." and ".." are refused, and so is a symbolic
// link, a file with other names, a FIFO, device or directory, or another user's file under
// the name, with the reason in why). A handle (>= 0), or -1.
int openPrinterOutput(const char* name, FileWriteOutcome* why = nullptr);

// The device information of a handle: DEVICE_INFO_DEVICE for a character device, with
// DEVICE_INFO_RAW once it passes bytes unchanged; 0 for a file; -1 for a bad handle.
int printerOutputInfo(int handle);
// Sets the device information; DEVICE_INFO_RAW puts a serial line into raw mode.
// 0, or -1 for a bad handle or a failure.
int setPrinterOutputInfo(int handle, int info);

// Writes the bytes; the count written, which is less than count when the device or file
// refuses them, or a device takes none (a file's write does not return) for 10 seconds.
// Once a handle has timed out, later writes on it take what a device accepts at once, and
// nothing into a file, and do not wait again. While it waits the program keeps answering:
// a break runs the break hook (which may leave by an exception) and a termination request
// ends the program.
int writePrinterOutput(int handle, const uint8_t* bytes, int count);
// Whether the handle has timed out: it took nothing for the whole time-out.
bool printerOutputTimedOut(int handle);

// Closes the output. A file takes the place of the one named when every write went
// through; otherwise the old file stays as it was. How the file's writing ended (always
// written for a device). A device that timed out drops what it still holds first, and a
// file's finish waits no longer than the time-out (then it is not written).
FileWriteOutcome closePrinterOutput(int handle);
// Closes the output of a print left half way: a device drops what it still holds, a file
// is not written.
void abandonPrinterOutput(int handle);

// What asking a parallel port for its status found.
struct ParallelPortCheck {
  // The BIOS printer status byte: the port's status lines turned into the BIOS form,
  // PRINTER_STATUS_NO_DEVICE without a device, PRINTER_STATUS_TIME_OUT when the device
  // exists but gives no status. A USB printer device reports in the parallel form too;
  // one that offers no status at all reads as ready.
  uint8_t status = PRINTER_STATUS_NO_DEVICE;
  // The errno of a device that exists but could not be opened (EACCES, EBUSY, ...), else 0.
  int openError = 0;
  // The device file asked ("/dev/lp0", or "/dev/usb/lp0" where there is no /dev/lp0).
  char path[128] = "";
};

// The status of parallel port 0..2 (LPT1..LPT3). A port outside 0..2 has no device.
ParallelPortCheck checkParallelPort(int port);

// The BIOS status byte for the raw status lines a parallel port reports (bit 7 not busy,
// bit 6 acknowledge low-active, bit 5 paper out, bit 4 selected, bit 3 error low-active).
uint8_t biosStatusFromPortLines(uint8_t lines);
// The same for the status a USB printer reports (bit 5 paper empty, bit 4 selected, bit 3
// no error; nothing else).
uint8_t biosStatusFromUsbLines(uint8_t lines);

// For tests: the write time-out in milliseconds (0 or less restores the 10 seconds).
void setPrinterWriteTimeOut(int milliseconds);

// For tests: the device file behind a device name such as "LPT1" or "COM2" (nullptr
// restores the usual /dev path).
void setPrinterDevicePath(const char* deviceName, const char* path);

// For tests: the USB printer device that "LPT1".."LPT3" fall back to (nullptr restores
// /dev/usb/lp0..2).
void setPrinterUsbDevicePath(const char* deviceName, const char* path);

// Back to the start of the program: every output closed as a print left half way (a file
// being written is dropped), the usual device paths and the 10-second time-out.
void resetPrinterPorts();

}  // namespace pc
