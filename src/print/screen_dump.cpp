// The screen-dump job: definition, output, control templates around the image, and the error state.
#include "print/screen_dump.h"

#include <cstring>
#include <utility>
#include <vector>

#include "platform/pc/framebuffer.h"
#include "print/dump_job.h"
#include "print/picture_print.h"
#include "print/print_output.h"
#include "print/printer_models.h"

namespace print {
namespace {

// The chart print: the whole screen, 8 inches wide (the height follows the screen's
// shape), an inch from the top and left edges of the page.
constexpr int IMAGE_WIDTH = 800;
constexpr int IMAGE_HEIGHT = 0;
constexpr int OFFSET_X = 100;
constexpr int OFFSET_Y = 100;
constexpr int CHART_OPTIONS = OPTION_PAGE_END | OPTION_FINAL_RESET;

DumpJob job;

void setColours() {
  // Colours 0..7 are paper, 8..15 dots; without dithering every pattern is solid.
  for (int c = 0; c < 16; ++c) {
    job.colourMap[c] = c >= 8 ? 1 : 0;
    std::memset(job.patterns[c], job.colourMap[c] ? 0xFF : 0x00, 8);
  }
}

void runJob() {
  if (!openPrintOutput(job.outputName)) {
    job.failed = true;
    return;
  }
  const uint8_t* start = templateOf(*job.definition, JOB_START);
  const bool raster = job.block.pinsPerPass == 1;
  // A job start beginning with "PJ" asks for a layout there is no builder for.
  if (start[0] == 'P' && start[1] == 'J') {
    job.failed = true;
    closePrintOutput();
    return;
  }
  if (!computeDumpGeometry(job.screenWidth, job.screenHeight, 0, 0, job.screenWidth - 1,
                           job.screenHeight - 1, IMAGE_WIDTH, IMAGE_HEIGHT,
                           job.block.horizontalDpi, job.block.verticalDpi, job.geometry) ||
      !buildColumnTable(job.geometry, job.columnTable)) {
    job.failed = true;
    closePrintOutput();
    return;
  }

  sendTemplate(JOB_START);
  std::vector<uint8_t> bytes;
  expandPositioning(templateOf(*job.definition, POSITIONING), OFFSET_X, OFFSET_Y, job.values, bytes);
  outputBytes(bytes.data(), bytes.size());
  sendTemplate(GRAPHICS_ON);

  if (raster) {
    runRasterBuilder();
  } else {
    runPinBuilder();
  }

  sendTemplate(GRAPHICS_OFF);
  if (job.options & OPTION_PAGE_END) sendTemplate(PAGE_END);
  const uint8_t* end = templateOf(*job.definition, JOB_END);
  if (!((end[0] == 0xD1 || end[0] == 0xD2) && end[1] == '|')) sendTemplate(JOB_END);
  if (job.options & OPTION_FINAL_RESET) sendTemplate(FINAL_RESET);

  closePrintOutput();
  if (printOutputShortWrite()) job.failed = true;
  job.columnTable.clear();
}

}  // namespace

DumpJob& dumpJob() { return job; }

void sendTemplate(int role) {
  std::vector<uint8_t> bytes;
  expandTemplate(templateOf(*job.definition, role), job.values, bytes);
  if (job.values.failed) job.failed = true;
  outputBytes(bytes.data(), bytes.size());
}

uint8_t screenPixel(int x, int y) { return pc::framebuffer().at(x, y) & 0x0F; }

int graphicsVideoMode() {
  const int height = pc::framebuffer().height;
  if (height > 350) return 18;
  if (height > 200) return 16;
  return 6;
}

void printChartScreen(const char* jobTitle) {
  const PrinterChoice& choice = printerChoice();
  job = DumpJob{};  // a fresh job: no error, template values at their defaults
  if (isPicturePort(choice.portName)) {
    PicturePrintOutcome outcome = printChartPicture(choice.portName, jobTitle);
    job.failed = outcome.failed;
    job.message = std::move(outcome.message);
    job.notice = std::move(outcome.notice);
    return;
  }
  job.definition = definitionForModel(choice.printerIndex);
  if (job.definition == nullptr) job.definition = definitionForModel(DEFAULT_PRINTER_INDEX);
  job.block = job.definition->block;
  job.outputName = choice.portName;

  const pc::Framebuffer& fb = pc::framebuffer();
  job.screenWidth = fb.width;
  job.screenHeight = fb.height;
  job.options = CHART_OPTIONS;
  setColours();
  job.values.block = &job.block;
  job.values.videoMode = graphicsVideoMode();

  runJob();
  // A print file that was not written says why, as a printer not ready does.
  if (!printOutputFileProblem().empty()) {
    job.failed = true;
    job.message = printOutputFileProblem();
  }
}

bool lastPrintFailed() { return job.failed; }

const char* lastPrintMessage() { return job.message.empty() ? nullptr : job.message.c_str(); }

const char* lastPrintNotice() { return job.notice.empty() ? nullptr : job.notice.c_str(); }

}  // namespace print
