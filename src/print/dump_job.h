// The state of one screen dump and the sending helpers its two image builders share.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "print/dump_geometry.h"
#include "print/printer_definitions.h"
#include "print/template_expansion.h"

namespace print {

// Option bits of a dump. The chart print leaves bit 0 (upright) and bit 1 (dither
// patterns) off: the image is turned a quarter turn and colours print solid.
constexpr int OPTION_PAGE_END = 0x10;
constexpr int OPTION_FINAL_RESET = 0x20;

struct DumpJob {
  const PrinterDefinition* definition = nullptr;
  DefinitionBlock block{};
  const char* outputName = nullptr;
  int options = 0;
  uint8_t colourMap[16] = {};  // 1: the colour prints a dot
  uint8_t patterns[16][8] = {};
  int screenWidth = 640;
  int screenHeight = 480;
  DumpGeometry geometry;
  std::vector<uint8_t> columnTable;
  TemplateValues values;
  bool failed = false;  // shown for a printer model only when its file was not written
  std::string message;  // why the print was not made (CUPS, a file not written), or empty
  std::string notice;   // what a print that was made has to tell the user, or empty
};

DumpJob& dumpJob();

// Sends a template of the definition through the output (failures are recorded).
void sendTemplate(int role);

// The colour index of a screen pixel.
uint8_t screenPixel(int x, int y);

// The two image layouts: head passes of several pins, and single raster lines.
void runPinBuilder();
void runRasterBuilder();

}  // namespace print
