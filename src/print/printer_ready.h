// The readiness check of a parallel printer before a print, with the messages the chart shows.
#pragma once
#include <cstddef>
#include <cstdint>

namespace print {

// What a parallel printer that is off says, and a device that stopped taking bytes.
constexpr const char* PRINTER_OFF_MESSAGE = "Printer is off or not connected to designated port.";

// The message for a BIOS printer status byte (bits 1 and 2 are ignored), or nullptr when
// the printer is ready (selected, not busy, no error).
const char* readinessMessage(uint8_t status);

// The message for a port device that exists but could not be opened with this errno:
// no permission, or busy; written into out. nullptr for any other error.
const char* portOpenMessage(int error, const char* path, char* out, size_t size);

// nullptr when printing may start: the port is a file, a serial port or "-", or a ready
// parallel printer. Otherwise the message, kept until the next check.
const char* checkPrinterReady();

}  // namespace print
