// The graphics layer's start, close, registration, error codes and drawing settings.
#include "platform/pc/graphics.h"

#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics_state.h"

namespace pc {
namespace graphics_detail {

GraphicsState& state() {
  static GraphicsState s;
  return s;
}

// Starts from a default state and copies back what must survive, so a field added to GraphicsState
// is reset here unless it is also carried over. The assignment keeps the same object, and
// references from state() stay valid.
void resetSettings() {
  GraphicsState& s = state();
  GraphicsState fresh;
  fresh.open = s.open;
  fresh.detected = s.detected;
  fresh.lastError = s.lastError;
  for (int i = 0; i < 4; ++i) fresh.forced[i] = s.forced[i];
  s = fresh;
}

// Reading the code also clears it, so a forced failure hits one call only. Callers test the result
// as a condition, which relies on grOk being 0.
int takeForced(int step) {
  int code = state().forced[step];
  state().forced[step] = grOk;
  return code;
}

}  // namespace graphics_detail

using graphics_detail::state;
using graphics_detail::takeForced;

namespace {

// The framebuffer height of a driver and mode, or 0 when the pair is not valid.
int heightFor(int driver, int mode) {
  switch (driver) {
    case VGA:
      return mode == 0 ? 200 : mode == 1 ? 350 : mode == 2 ? 480 : 0;
    case EGA:
      return mode == 0 ? 200 : mode == 1 ? 350 : 0;
    case CGA:
      return mode == CGAHI ? 200 : 0;
    default:
      // An unknown driver gives -1 and a known driver with a wrong mode 0; initGraphics picks its
      // error code by that sign.
      return -1;
  }
}

int highestMode(int driver) { return driver == VGA ? VGAHI : driver == EGA ? EGAHI : CGAHI; }

}  // namespace

int registerBgiDriver(BgiDriver driver) {
  if (int code = takeForced(static_cast<int>(GraphicsStep::RegisterDriver))) {
    state().lastError = code;
    return code;
  }
  switch (driver) {
    case EGAVGA_DRIVER:
      return EGA;
    case CGA_DRIVER:
      return CGA;
  }
  state().lastError = grInvalidDriver;
  return grInvalidDriver;
}

int registerBgiFont(TextFont font) {
  if (int code = takeForced(static_cast<int>(GraphicsStep::RegisterFont))) {
    state().lastError = code;
    return code;
  }
  // DEFAULT_FONT is refused here, as it is the bitmap font and not a stroked one.
  if (font == TRIPLEX_FONT || font == SMALL_FONT || font == SANS_SERIF_FONT) return font;
  state().lastError = grInvalidFontNum;
  return grInvalidFontNum;
}

// A failure puts the negative code in driver as well as in lastError, and leaves the framebuffer,
// the settings and the shown screen as they were. With DETECT and the default adapter, driver
// becomes 9 and mode 2, for 480 rows.
void initGraphics(int& driver, int& mode, const std::string& /*path*/) {
  auto& s = state();
  if (int code = takeForced(static_cast<int>(GraphicsStep::Init))) {
    s.lastError = code;
    driver = code;
    return;
  }
  if (driver == DETECT) {
    driver = s.detected;
    mode = highestMode(driver);
  }
  // EGA with mode 2 gives 0 and so grInvalidMode; driver 2 gives -1 and so grInvalidDriver.
  int height = heightFor(driver, mode);
  if (height <= 0) {
    s.lastError = height < 0 ? grInvalidDriver : grInvalidMode;
    driver = s.lastError;
    return;
  }
  resizeFramebuffer(640, height);
  // Set before the reset, which carries the open flag over.
  s.open = true;
  graphics_detail::resetSettings();
  // The reset keeps the last error, so an older one is cleared separately.
  s.lastError = grOk;
  setGraphicsShown(true);
}

void closeGraphics() {
  state().open = false;
  setGraphicsShown(false);
}

bool graphicsOpen() { return state().open; }

void setDetectedAdapter(GraphicsDriver driver) {
  // Other values are ignored, DETECT among them: stored, it would leave initGraphics with driver
  // 0, which has no height.
  if (driver == VGA || driver == EGA || driver == CGA) state().detected = driver;
}

// A second call in a row returns grOk, so a caller that needs the code twice must keep it.
int graphResult() {
  int code = state().lastError;
  state().lastError = grOk;
  return code;
}

const char* graphErrorMsg(int code) {
  switch (code) {
    case grOk: return "No error";
    case grNoInitGraph: return "(BGI) graphics not installed (use initgraph)";
    case grNotDetected: return "Graphics hardware not detected";
    case grFileNotFound: return "Device driver file not found";
    case grInvalidDriver: return "Invalid device driver file";
    case grNoLoadMem: return "Not enough memory to load driver";
    case grNoScanMem: return "Out of memory in scan fill";
    case grNoFloodMem: return "Out of memory in flood fill";
    case grFontNotFound: return "Font file not found";
    case grNoFontMem: return "Not enough memory to load font";
    case grInvalidMode: return "Invalid graphics mode for selected driver";
    case grError: return "Graphics error";
    case grIOerror: return "Graphics I/O error";
    case grInvalidFont: return "Invalid font file";
    case grInvalidFontNum: return "Invalid font number";
    case grInvalidVersion: return "Invalid File Version Number";
    default: return "Unknown graphics error";
  }
}

void forceGraphicsFailure(GraphicsStep step, int code) { state().forced[static_cast<int>(step)] = code; }

// Forced failures and the detected adapter go back to their defaults too, but the framebuffer and
// its shown flag are not touched.
void resetGraphics() { state() = graphics_detail::GraphicsState{}; }

int getMaxX() { return framebuffer().width - 1; }
int getMaxY() { return framebuffer().height - 1; }

void setColor(int color) { state().color = color & 15; }

void setWriteMode(int mode) {
  if (mode == COPY_PUT || mode == XOR_PUT)
    state().writeMode = mode;
  else
    state().lastError = grError;
}

void setLineStyle(int style, unsigned pattern, int thickness) {
  static const unsigned patterns[4] = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};
  auto& s = state();
  if (style < SOLID_LINE || style > USERBIT_LINE || (thickness != NORM_WIDTH && thickness != THICK_WIDTH)) {
    s.lastError = grError;
    return;
  }
  s.lineStyle = style;
  // The caller's pattern counts for USERBIT_LINE only, cut to the 16 bits that rasterLine steps
  // through from the highest down. Styles 0 to 3 index the table, which the range check above
  // makes valid; DOTTED_LINE gets 0xCCCC, two pixels on and two off.
  s.linePattern = style == USERBIT_LINE ? (pattern & 0xFFFF) : patterns[style];
  s.thickness = thickness;
}

void setFillStyle(int pattern, int color) {
  auto& s = state();
  if (pattern < EMPTY_FILL || pattern > 12) {
    s.lastError = grError;
    return;
  }
  s.fillPattern = pattern;
  s.fillColor = color & 15;
}

}  // namespace pc
