// The PC's printer devices by name: three parallel ports and four serial lines, and the device files behind them.
#pragma once
#include <string_view>

namespace pc {

enum class PrinterDeviceKind { PARALLEL, SERIAL };

struct PrinterDevice {
  const char* name;  // "LPT1"
  PrinterDeviceKind kind;
  int number;        // within its kind, from 0: LPT1 is parallel port 0 of the printer status service
  const char* path;  // the device file
  // Parallel ports only: the usblp driver's device, for a printer (or a USB-to-parallel
  // cable) on USB, taken when the device file does not exist.
  const char* usbPath;
};

// Every printer device, the parallel ports first, each kind in the order of its numbers.
inline constexpr PrinterDevice PRINTER_DEVICES[] = {
    {"LPT1", PrinterDeviceKind::PARALLEL, 0, "/dev/lp0", "/dev/usb/lp0"},
    {"LPT2", PrinterDeviceKind::PARALLEL, 1, "/dev/lp1", "/dev/usb/lp1"},
    {"LPT3", PrinterDeviceKind::PARALLEL, 2, "/dev/lp2", "/dev/usb/lp2"},
    {"COM1", PrinterDeviceKind::SERIAL, 0, "/dev/ttyS0", nullptr},
    {"COM2", PrinterDeviceKind::SERIAL, 1, "/dev/ttyS1", nullptr},
    {"COM3", PrinterDeviceKind::SERIAL, 2, "/dev/ttyS2", nullptr},
    {"COM4", PrinterDeviceKind::SERIAL, 3, "/dev/ttyS3", nullptr},
};
inline constexpr int PRINTER_DEVICE_COUNT = sizeof PRINTER_DEVICES / sizeof PRINTER_DEVICES[0];
// A parallel port's number is its place in the table.
inline constexpr int PARALLEL_PORT_COUNT = 3;
static_assert([] {
  for (int i = 0; i < PARALLEL_PORT_COUNT; ++i)
    if (PRINTER_DEVICES[i].kind != PrinterDeviceKind::PARALLEL || PRINTER_DEVICES[i].number != i)
      return false;
  return PRINTER_DEVICES[PARALLEL_PORT_COUNT].kind == PrinterDeviceKind::SERIAL;
}());

// The device named exactly so ("LPT1", not "lpt1"), or nullptr.
constexpr const PrinterDevice* printerDeviceNamed(std::string_view name) {
  for (const PrinterDevice& device : PRINTER_DEVICES)
    if (name == device.name) return &device;
  return nullptr;
}

}  // namespace pc
