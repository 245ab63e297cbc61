// The output of one print: the chosen port or file, a 1024-byte buffer, and short writes noticed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace print {

constexpr int OUTPUT_BUFFER_SIZE = 1024;

// Opens the port or file by name and switches a character device to raw mode, so that
// bytes such as 0x1A, CR and LF pass unchanged. False when it cannot be opened.
bool openPrintOutput(const char* name);

// Collects bytes, handing the buffer to the port whenever it is full.
void outputByte(uint8_t byte);
void outputBytes(const uint8_t* bytes, size_t count);

// Hands over what is collected, then closes the output.
void closePrintOutput();

// True when the port took fewer bytes than it was handed since the output was opened.
bool printOutputShortWrite();

// Why the file the last output named was not written, for the user ("Disk full: F1224.DAT
// not saved", "F1224.DAT is a link to another file; not written"); empty when it was, and
// for a device.
const std::string& printOutputFileProblem();

// Back to the start of the program: no output open, nothing collected. The port itself is
// the platform's to close.
void resetPrintOutput();

}  // namespace print
