// The graphics layer's text: the 8 x 8 bitmap font and the stroked fonts, sizes, directions and justification.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/pc/fonts/font_tables.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"
#include "platform/pc/graphics_state.h"

namespace pc {

using graphics_detail::state;

namespace {

// Stroked glyph coordinates span y = -16 .. 16 (brackets, descenders); that is the text box.
constexpr int STROKE_TOP = -16;
constexpr int STROKE_SPAN = 32;

// Pixels per font unit at size 4 (or a user size of 1/1), per stroked font.
double fontBase(int font) { return font == SMALL_FONT ? 0.3 : 1.0; }

// Multipliers of the stroked sizes 1..10, size 4 being the font's own size.
double sizeFactor(int size) {
  static const double factors[11] = {1.0, 0.5, 0.65, 0.8, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0};
  return factors[size < 0 ? 0 : size > 10 ? 10 : size];
}

const fonts::StrokeFont& strokeFont(int font) {
  return font == TRIPLEX_FONT ? fonts::TRIPLEX_STROKES
         : font == SMALL_FONT ? fonts::SMALL_STROKES
                              : fonts::SANS_SERIF_STROKES;
}

// The stroked glyph of a code page 437 byte: ASCII as itself, 0xB3 as '|', 0xF8 as the ring,
// anything else as a blank.
const fonts::StrokeGlyph& strokeGlyph(const fonts::StrokeFont& f, uint8_t byte) {
  int index = 0;
  if (byte >= 32 && byte <= 126)
    index = byte - 32;
  else if (byte == 0xB3)
    index = '|' - 32;
  else if (byte == 0xF8)
    index = 95;
  return f.glyphs[index];
}

// Horizontal and vertical pixels per font unit of the current stroked style.
void strokeScale(double& sx, double& sy) {
  const auto& s = state();
  double base = fontBase(s.font);
  if (s.charSize == USER_CHAR_SIZE) {
    sx = base * s.multX / s.divX;
    sy = base * s.multY / s.divY;
  } else {
    sx = sy = base * sizeFactor(s.charSize);
  }
}

int bitmapScale() {
  int n = state().charSize;
  return n < 1 ? 1 : n > 10 ? 10 : n;
}

// Where each character of a horizontal text begins along it, and where the last one ends.
std::vector<int> characterEdges(const std::string& text) {
  std::vector<int> edges{0};
  if (state().font == DEFAULT_FONT) {
    for (size_t i = 1; i <= text.size(); ++i) edges.push_back(8 * bitmapScale() * static_cast<int>(i));
    return edges;
  }
  double sx, sy;
  strokeScale(sx, sy);
  const auto& f = strokeFont(state().font);
  int units = 0;
  for (unsigned char c : text) {
    const auto& g = strokeGlyph(f, c);
    units += g.right - g.left;
    edges.push_back(static_cast<int>(std::lround(units * sx)));
  }
  return edges;
}

// Length of the text along its direction, and its height across it.
int alongLength(const std::string& text) { return characterEdges(text).back(); }

int acrossLength() {
  if (state().font == DEFAULT_FONT) return 8 * bitmapScale();
  double sx, sy;
  strokeScale(sx, sy);
  return static_cast<int>(std::lround(STROKE_SPAN * sy)) + 1;
}

// Marks the pixels of the text in its own frame: u along the text, v across (down the glyphs).
template <typename Mark>
void rasterText(const std::string& text, Mark mark) {
  const auto& s = state();
  if (s.font == DEFAULT_FONT) {
    int n = bitmapScale();
    int u0 = 0;
    for (unsigned char c : text) {
      const uint8_t* rows = fonts::BITMAP_8X8[c];
      for (int r = 0; r < 8; ++r)
        for (int b = 0; b < 8; ++b)
          if (rows[r] & (0x80 >> b))
            for (int dv = 0; dv < n; ++dv)
              for (int du = 0; du < n; ++du) mark(u0 + b * n + du, r * n + dv);
      u0 += 8 * n;
    }
    return;
  }
  double sx, sy;
  strokeScale(sx, sy);
  const auto& f = strokeFont(s.font);
  int pen = 0;  // font units along the text
  for (unsigned char c : text) {
    const auto& g = strokeGlyph(f, c);
    bool down = false;
    int pu = 0, pv = 0;
    for (int k = 0; k < g.count; ++k) {
      int vx = f.points[2 * (g.first + k)];
      int vy = f.points[2 * (g.first + k) + 1];
      if (vx == -128) {
        down = false;
        continue;
      }
      int u = static_cast<int>(std::lround((pen + vx - g.left) * sx));
      int v = static_cast<int>(std::lround((vy - STROKE_TOP) * sy));
      if (down)
        graphics_detail::rasterLine(pu, pv, u, v, 1, 0xFFFF, mark);
      else if (k + 1 >= g.count || f.points[2 * (g.first + k + 1)] == -128)
        mark(u, v);  // a lone point
      pu = u;
      pv = v;
      down = true;
    }
    pen += g.right - g.left;
  }
}

// Keeps the record of a horizontal text just drawn with its box at (left, top): the
// characters whose middle lies on the screen, and the box of the pixels it lit.
void recordText(const std::string& text, int left, int top, const graphics_detail::PixelMask& mask) {
  int inkLeft = mask.width, inkRight = -1, inkTop = mask.height, inkBottom = -1;
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      if (mask.bits[static_cast<size_t>(y) * mask.width + x]) {
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
        inkTop = std::min(inkTop, y);
        inkBottom = std::max(inkBottom, y);
      }
  if (inkRight < 0) return;  // blanks, or nothing on the screen
  Framebuffer& fb = framebuffer();
  const std::vector<int> edges = characterEdges(text);
  TextRun run;
  run.justify = state().justH;
  run.color = static_cast<uint8_t>(state().color);
  size_t first = text.size(), last = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    int middle = left + (edges[i] + edges[i + 1]) / 2;
    if (middle < 0 || middle >= fb.width) continue;
    first = std::min(first, i);
    last = i + 1;
  }
  if (first >= last) return;
  run.text = text.substr(first, last - first);
  run.left = left + edges[first];
  run.width = edges[last] - edges[first];
  run.top = top;
  run.height = textHeight(text);
  run.inkLeft = mask.left + inkLeft;
  run.inkRight = mask.left + inkRight;
  run.inkTop = mask.top + inkTop;
  run.inkBottom = mask.top + inkBottom;
  const int inkWidth = inkRight - inkLeft + 1;
  run.ink.assign(static_cast<size_t>(inkWidth) * (inkBottom - inkTop + 1), 0);
  int count[16] = {};
  for (int y = inkTop; y <= inkBottom; ++y)
    for (int x = inkLeft; x <= inkRight; ++x) {
      const uint8_t lit = mask.bits[static_cast<size_t>(y) * mask.width + x];
      run.ink[static_cast<size_t>(y - inkTop) * inkWidth + (x - inkLeft)] = lit;
      if (!lit) ++count[std::as_const(fb).at(mask.left + x, mask.top + y) & 15];
    }
  count[run.color] = 0;
  int background = -1;
  for (int c = 0; c < 16; ++c)
    if (count[c] > 0 && (background < 0 || count[c] > count[background])) background = c;
  // A text with nothing else in its box lies on black, or, black itself, on light grey.
  run.background = static_cast<uint8_t>(background >= 0 ? background : run.color == 0 ? 7 : 0);
  forgetTextsUnder(run);  // each lit pixel belongs to one text
  for (int y = run.inkTop; y <= run.inkBottom; ++y)
    for (int x = run.inkLeft; x <= run.inkRight; ++x)
      if (run.lit(x, y)) {
        fb.textInk[static_cast<size_t>(y) * fb.width + x] = 1;
        fb.markChanged(x, y);
      }
  fb.texts.push_back(std::move(run));
}

}  // namespace

void setTextStyle(int font, int direction, int charSize) {
  auto& s = state();
  if (int code = graphics_detail::takeForced(static_cast<int>(GraphicsStep::SetTextStyle))) {
    s.lastError = code;
    return;
  }
  if (font < DEFAULT_FONT || font > 10) {
    s.lastError = grInvalidFontNum;
    return;
  }
  if (font > SANS_SERIF_FONT) {  // fonts we do not carry
    s.lastError = grFontNotFound;
    return;
  }
  if (direction != HORIZ_DIR && direction != VERT_DIR) {
    s.lastError = grError;
    return;
  }
  s.font = font;
  s.direction = direction;
  s.charSize = charSize < 0 ? 1 : charSize > 10 ? 10 : charSize;
}

void setUserCharSize(int multX, int divX, int multY, int divY) {
  auto& s = state();
  if (multX <= 0 || divX <= 0 || multY <= 0 || divY <= 0) {
    s.lastError = grError;
    return;
  }
  s.multX = multX;
  s.divX = divX;
  s.multY = multY;
  s.divY = divY;
}

void setTextJustify(int horiz, int vert) {
  auto& s = state();
  if (horiz < LEFT_TEXT || horiz > RIGHT_TEXT || vert < BOTTOM_TEXT || vert > TOP_TEXT) {
    s.lastError = grError;
    return;
  }
  s.justH = horiz;
  s.justV = vert;
}

int textWidth(const std::string& text) {
  return state().direction == HORIZ_DIR ? alongLength(text) : acrossLength();
}

int textHeight(const std::string& text) {
  return state().direction == HORIZ_DIR ? acrossLength() : alongLength(text);
}

void outTextXY(int x, int y, const std::string& text) {
  auto& s = state();
  if (!s.open) {
    s.lastError = grNoInitGraph;
    return;
  }
  int w = textWidth(text), h = textHeight(text);
  // The box spans [left, left + w) x [top, top + h); right and bottom justification put its
  // last column or row on the point.
  int left = s.justH == LEFT_TEXT ? x : s.justH == CENTER_TEXT ? x - w / 2 : x - w + 1;
  int top = s.justV == TOP_TEXT ? y : s.justV == CENTER_TEXT ? y - h / 2 : y - h + 1;
  graphics_detail::PixelMask mask;
  mask.reset(left, top, w, h);
  if (s.direction == HORIZ_DIR)
    rasterText(text, [&](int u, int v) { mask.mark(left + u, top + v); });
  else  // turned a quarter left: the text reads upwards
    rasterText(text, [&](int u, int v) { mask.mark(left + v, top + h - 1 - u); });
  // The write mode is for lines: the bitmap font always sets its pixels in the colour,
  // while the stroked fonts, drawn as lines, follow the mode.
  const int mode = s.writeMode;
  if (s.font == DEFAULT_FONT) s.writeMode = COPY_PUT;
  mask.plotAll(s.color);
  s.writeMode = mode;
  if (s.direction == HORIZ_DIR) recordText(text, left, top, mask);
}

void outText(const std::string& text) {
  auto& s = state();
  outTextXY(s.cpX, s.cpY, text);
  if (s.open && s.direction == HORIZ_DIR && s.justH == LEFT_TEXT) s.cpX += textWidth(text);
}

}  // namespace pc
