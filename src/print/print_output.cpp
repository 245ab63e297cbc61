// The buffered byte channel of a print over the platform's printer port.
#include "print/print_output.h"

#include <cstring>

#include "platform/pc/printer_port.h"

namespace print {
namespace {

// Collects a print's bytes in a fixed buffer and hands them to the platform's port when the buffer
// fills or the print closes. The functions share one output object, so only one print is open at a
// time, and while the handle is negative, writing and closing do nothing. The short-write flag and
// the file problem outlast the close, so a caller can read them until the next open replaces them.
struct PrintOutput {
  int handle = -1;
  uint8_t buffer[OUTPUT_BUFFER_SIZE];
  int used = 0;
  bool shortWrite = false;
  std::string name;
  std::string fileProblem;
};
PrintOutput output;

void flush() {
  if (output.used == 0) return;
  // Writing goes on after a short write; the print only records it.
  if (pc::writePrinterOutput(output.handle, output.buffer, output.used) < output.used)
    output.shortWrite = true;
  output.used = 0;
}

}  // namespace

bool openPrintOutput(const char* name) {
  if (output.handle >= 0) closePrintOutput();
  output.used = 0;
  output.shortWrite = false;
  output.name = name;
  pc::FileWriteOutcome opened;
  output.handle = pc::openPrinterOutput(name, &opened);
  output.fileProblem = pc::fileWriteMessage(opened, name);
  if (output.handle < 0) return false;
  int info = pc::printerOutputInfo(output.handle);
  // Only a device that is not yet raw is switched; a negative info, a plain file or a raw device
  // is left alone.
  if (info >= 0 && (info & (pc::DEVICE_INFO_DEVICE | pc::DEVICE_INFO_RAW)) == pc::DEVICE_INFO_DEVICE)
    pc::setPrinterOutputInfo(output.handle, (info & 0xFF) | pc::DEVICE_INFO_RAW);
  return true;
}

void outputByte(uint8_t byte) {
  if (output.handle < 0) return;
  output.buffer[output.used++] = byte;
  // Flushing as soon as the buffer is full leaves room for at least one byte at the next call.
  if (output.used == OUTPUT_BUFFER_SIZE) flush();
}

void outputBytes(const uint8_t* bytes, size_t count) {
  if (output.handle < 0) return;
  while (count > 0) {
    const size_t room = static_cast<size_t>(OUTPUT_BUFFER_SIZE - output.used);
    const size_t taken = count < room ? count : room;
    std::memcpy(output.buffer + output.used, bytes, taken);
    output.used += static_cast<int>(taken);
    bytes += taken;
    count -= taken;
    if (output.used == OUTPUT_BUFFER_SIZE) flush();
  }
}

void closePrintOutput() {
  if (output.handle < 0) return;
  // The last, partly filled buffer must go out while the handle is still open.
  flush();
  output.fileProblem = pc::fileWriteMessage(pc::closePrinterOutput(output.handle), output.name);
  output.handle = -1;
}

bool printOutputShortWrite() { return output.shortWrite; }

const std::string& printOutputFileProblem() { return output.fileProblem; }

void resetPrintOutput() { output = PrintOutput{}; }

}  // namespace print
