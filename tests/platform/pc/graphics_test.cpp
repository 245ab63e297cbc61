// Tests of the graphics layer's start, errors and drawing primitives, read back pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"

namespace {

// Drives the drawing calls and checks their effect in the framebuffer, pixel by pixel with
// getPixel or as a whole by counting a colour or comparing a saved copy. The calls share one
// state: the pixels, the current position, the styles and write mode, and an error code that
// graphResult returns and resets. Tests that expect pixels therefore begin with openVga, which
// gives them a blank 640 x 480 screen, and then set the colour and modes they depend on.
void openVga() {
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initGraphics(driver, mode);
  ASSERT_EQ(pc::graphResult(), pc::grOk);
}

// Counts over the whole framebuffer, so a total proves both that the expected pixels exist and
// that no stray ones lie elsewhere.
int countColour(int color) {
  int n = 0;
  for (uint8_t p : pc::framebuffer().pixels) n += p == color;
  return n;
}

TEST(GraphicsStart, DriversAndModesGiveTheirScreenSizes) {
  struct Case {
    int detected;
    int driver, mode;
    int result, maxY;
  };
  // The first column is the adapter that DETECT finds; an explicit driver may ask for a lesser
  // one, as EGA on a VGA gives 350 rows. The -1 in the failing rows is never compared.
  const Case cases[] = {
      {pc::VGA, pc::DETECT, 0, pc::grOk, 479}, {pc::EGA, pc::DETECT, 0, pc::grOk, 349},
      {pc::CGA, pc::DETECT, 0, pc::grOk, 199}, {pc::VGA, pc::VGA, pc::VGAHI, pc::grOk, 479},
      {pc::VGA, pc::EGA, pc::EGAHI, pc::grOk, 349}, {pc::VGA, pc::CGA, pc::CGAHI, pc::grOk, 199},
      {pc::VGA, pc::CGA, 0, pc::grInvalidMode, -1}, {pc::VGA, 42, 0, pc::grInvalidDriver, -1},
  };
  for (const Case& c : cases) {
    // Closing first makes graphicsOpen below report on this init alone, not on a screen left open
    // by the previous case.
    pc::closeGraphics();
    pc::setDetectedAdapter(static_cast<pc::GraphicsDriver>(c.detected));
    int driver = c.driver, mode = c.mode;
    pc::initGraphics(driver, mode);
    EXPECT_EQ(pc::graphResult(), c.result) << c.driver << "/" << c.mode;
    EXPECT_EQ(pc::graphicsOpen(), c.result == pc::grOk);
    EXPECT_EQ(pc::graphicsShown(), c.result == pc::grOk);
    if (c.result == pc::grOk) {
      EXPECT_EQ(pc::getMaxX(), 639);
      EXPECT_EQ(pc::getMaxY(), c.maxY);
      // Every pixel must be 0 and the buffer must match the mode: 640 * 200 = 128000 for CGAHI.
      EXPECT_EQ(countColour(0), 640 * (c.maxY + 1));
    }
  }
  // The last case failed with grInvalidDriver and the loop already read that code, so a second
  // read must give grOk.
  EXPECT_EQ(pc::graphResult(), pc::grOk) << "graphResult clears the code";
  pc::closeGraphics();
  EXPECT_FALSE(pc::graphicsShown());
}

TEST(GraphicsStart, ForcedFailuresReportTheirCodeAndMessage) {
  // A forced failure is armed for one step and used up by the next call of that step. The register
  // functions return the code directly, while initGraphics and setTextStyle report through
  // graphResult.
  pc::forceGraphicsFailure(pc::GraphicsStep::RegisterDriver, pc::grInvalidDriver);
  EXPECT_EQ(pc::registerBgiDriver(pc::EGAVGA_DRIVER), pc::grInvalidDriver);
  EXPECT_GE(pc::registerBgiDriver(pc::EGAVGA_DRIVER), 0) << "the failure happens once";
  pc::forceGraphicsFailure(pc::GraphicsStep::RegisterFont, pc::grInvalidFont);
  EXPECT_EQ(pc::registerBgiFont(pc::SMALL_FONT), pc::grInvalidFont);
  EXPECT_GE(pc::registerBgiFont(pc::SMALL_FONT), 0);
  (void)pc::graphResult();

  pc::forceGraphicsFailure(pc::GraphicsStep::Init, pc::grNotDetected);
  int driver = pc::DETECT, mode = 0;
  pc::initGraphics(driver, mode);
  // Kept in a variable because reading the code resets it, and the message lookup needs it again.
  int code = pc::graphResult();
  EXPECT_EQ(code, pc::grNotDetected);
  EXPECT_STREQ(pc::graphErrorMsg(code), "Graphics hardware not detected");
  EXPECT_FALSE(pc::graphicsOpen());

  openVga();
  pc::forceGraphicsFailure(pc::GraphicsStep::SetTextStyle, pc::grFontNotFound);
  pc::setTextStyle(pc::TRIPLEX_FONT, pc::HORIZ_DIR, 4);
  code = pc::graphResult();
  EXPECT_EQ(code, pc::grFontNotFound);
  EXPECT_STREQ(pc::graphErrorMsg(code), "Font file not found");
  // 8 is the height of the bitmap font at size 1, in force since openVga.
  EXPECT_EQ(pc::textHeight("H"), 8) << "a failed change keeps the old style";
}

// Needs graphics closed and a blank framebuffer on entry, as it neither closes nor clears anything
// itself.
TEST(GraphicsStart, DrawingWithoutGraphicsDoesNothingAndSaysSo) {
  pc::line(0, 0, 10, 10);
  EXPECT_EQ(pc::graphResult(), pc::grNoInitGraph);
  EXPECT_EQ(countColour(0), static_cast<int>(pc::framebuffer().pixels.size()));
}

TEST(GraphicsLines, EndPointsAreInclusiveAndNothingElseIsDrawn) {
  struct Case {
    int x1, y1, x2, y2, pixels;
  };
  // A line sets one pixel per step along its longer axis, both ends included: (30,40) to (10,30)
  // spans 20 by 10 and so takes 21 pixels.
  const Case cases[] = {
      {10, 10, 20, 10, 11}, {20, 10, 10, 10, 11}, {5, 5, 5, 15, 11}, {0, 0, 9, 9, 10},
      {30, 40, 10, 30, 21}, {7, 7, 7, 7, 1},      {100, 50, 103, 60, 11},
  };
  for (const Case& c : cases) {
    // Opening again for each case wipes the previous line, which would otherwise add to the count.
    openVga();
    pc::setColor(14);
    pc::line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(countColour(14), c.pixels) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    EXPECT_EQ(pc::getPixel(c.x1, c.y1), 14);
    EXPECT_EQ(pc::getPixel(c.x2, c.y2), 14);
    int left = std::min(c.x1, c.x2), right = std::max(c.x1, c.x2);
    int top = std::min(c.y1, c.y2), bottom = std::max(c.y1, c.y2);
    // The 120 x 80 window covers all the cases with room to spare, so a pixel outside the line's
    // bounding box is caught here.
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 120; ++x)
        if (x < left || x > right || y < top || y > bottom) {
          ASSERT_EQ(pc::getPixel(x, y), 0) << x << "," << y;
        }
  }
}

TEST(GraphicsLines, MoveToAndLineToFollowTheCurrentPosition) {
  openVga();
  pc::setColor(15);
  pc::moveTo(1, 100);
  pc::lineTo(1, 90);
  pc::lineTo(2, 95);
  EXPECT_EQ(pc::getX(), 2);
  EXPECT_EQ(pc::getY(), 95);
  EXPECT_EQ(pc::getPixel(1, 100), 15);
  EXPECT_EQ(pc::getPixel(1, 90), 15);
  EXPECT_EQ(pc::getPixel(2, 95), 15);
}

TEST(GraphicsLines, ThickLinesAreThreePixelsWide) {
  openVga();
  pc::setColor(15);
  // XOR exposes double writes: a pixel drawn twice in 15 would go back to 0 and leave a hole.
  pc::setWriteMode(pc::XOR_PUT);
  pc::setLineStyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
  pc::line(100, 99, 100, 446);
  pc::line(200, 20, 300, 20);
  for (int y = 99; y <= 446; y += 50) {
    EXPECT_EQ(pc::getPixel(98, y), 0);
    EXPECT_EQ(pc::getPixel(99, y), 15) << "XOR writes each pixel once";
    EXPECT_EQ(pc::getPixel(100, y), 15);
    EXPECT_EQ(pc::getPixel(101, y), 15);
    EXPECT_EQ(pc::getPixel(102, y), 0);
  }
  EXPECT_EQ(pc::getPixel(100, 98), 0);
  EXPECT_EQ(pc::getPixel(100, 447), 0);
  for (int y = 18; y <= 22; ++y) EXPECT_EQ(pc::getPixel(250, y), (y >= 19 && y <= 21) ? 15 : 0) << y;
  // Rows 99 to 446 are 348 and columns 200 to 300 are 101, each three pixels thick. The total also
  // shows that thickness does not lengthen the ends and that the two lines do not overlap.
  EXPECT_EQ(countColour(15), 3 * 348 + 3 * 101);

  pc::setLineStyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
  pc::setWriteMode(pc::COPY_PUT);
  pc::line(400, 10, 400, 20);
  EXPECT_EQ(pc::getPixel(399, 15), 0);
  EXPECT_EQ(pc::getPixel(401, 15), 0);
}

TEST(GraphicsXor, XorMixesPaletteIndicesAndTwiceRestoresThePicture) {
  openVga();
  pc::setFillStyle(pc::SOLID_FILL, 12);
  pc::bar(0, 0, 639, 479);
  pc::setColor(14);
  pc::setWriteMode(pc::XOR_PUT);
  pc::line(10, 5, 10, 15);
  // 12 ^ 14 is 2: the colour numbers are mixed, not the colours seen on the screen.
  EXPECT_EQ(pc::getPixel(10, 10), 12 ^ 14);

  pc::setWriteMode(pc::COPY_PUT);
  pc::setColor(15);
  pc::outTextXY(50, 50, "Moon \xb3 Sun");
  pc::setTextStyle(pc::TRIPLEX_FONT, pc::HORIZ_DIR, 4);
  pc::outTextXY(50, 100, "Prediction");
  pc::setColor(3);
  pc::rectangle(5, 200, 600, 300);
  // The saved picture holds bitmap text, stroked text and a frame, so the XOR shapes below cross
  // many colours.
  const std::vector<uint8_t> before = pc::framebuffer().pixels;

  pc::setWriteMode(pc::XOR_PUT);
  // Both passes must draw exactly the same shapes, so each one puts back the line width and font
  // it changed.
  for (int pass = 0; pass < 2; ++pass) {
    pc::setColor(15);
    pc::line(60, 40, 60, 446);
    pc::setLineStyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    pc::line(300, 99, 300, 446);
    pc::setLineStyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    pc::rectangle(40, 90, 200, 140);
    pc::setColor(9);
    pc::outTextXY(55, 105, "Rise Set");  // a stroked font is drawn as lines
    pc::setTextStyle(pc::SMALL_FONT, pc::HORIZ_DIR, 4);
    pc::outTextXY(52, 48, "12:34");
    // Without this the second pass would draw "Rise Set" in the small font, and the first pass
    // would not be cancelled.
    pc::setTextStyle(pc::TRIPLEX_FONT, pc::HORIZ_DIR, 4);
    if (pass == 0) {
      // Guards against a false success: if nothing were drawn at all, the final comparison would
      // hold too.
      EXPECT_NE(pc::framebuffer().pixels, before);
    }
  }
  EXPECT_EQ(pc::framebuffer().pixels, before);
}

TEST(GraphicsShapes, RectangleOutlinesAndBarsFillInclusively) {
  openVga();
  pc::setFillStyle(pc::SOLID_FILL, 2);
  pc::bar(0, 0, 99, 99);
  pc::setColor(15);
  pc::setWriteMode(pc::XOR_PUT);
  pc::rectangle(30, 20, 10, 40);  // corners in either order
  pc::setWriteMode(pc::COPY_PUT);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      bool edge = (x == 10 || x == 30) && y >= 20 && y <= 40;
      edge = edge || ((y == 20 || y == 40) && x >= 10 && x <= 30);
      // An edge pixel is 2 ^ 15 = 13. The corners count as edge, so the rectangle must write each
      // of them once; a second XOR would turn them back to 2.
      ASSERT_EQ(pc::getPixel(x, y), edge ? (2 ^ 15) : 2) << x << "," << y;
    }

  // EMPTY_FILL clears to the background whatever its colour and the write mode.
  pc::setFillStyle(pc::EMPTY_FILL, 0);
  pc::setWriteMode(pc::XOR_PUT);
  pc::bar(50, 60, 60, 62);
  // Looks two pixels beyond the bar on each side, to catch one that fills too far.
  for (int y = 58; y <= 64; ++y)
    for (int x = 48; x <= 62; ++x)
      EXPECT_EQ(pc::getPixel(x, y), (x >= 50 && x <= 60 && y >= 60 && y <= 62) ? 0 : 2) << x << "," << y;
}

TEST(GraphicsShapes, DrawingOffTheScreenIsClippedAndPixelsReadBack) {
  openVga();
  pc::setColor(10);
  pc::line(-50, 10, 700, 10);
  pc::setLineStyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
  pc::line(639, -20, 639, 500);
  // All four sides lie outside the screen even at three pixels thick, so this call must leave no
  // mark.
  pc::rectangle(-5, -5, 645, 485);
  pc::setFillStyle(pc::SOLID_FILL, 4);
  // Drawn after the thick line at x = 639, so the corner pixel read below must hold the bar's 4
  // and not the line's 10.
  pc::bar(630, 470, 700, 900);
  EXPECT_EQ(pc::getPixel(0, 10), 10);
  EXPECT_EQ(pc::getPixel(639, 479), 4);
  EXPECT_EQ(pc::getPixel(640, 10), 0) << "outside the screen reads 0";
  EXPECT_EQ(pc::getPixel(-1, -1), 0);
  pc::putPixel(3, 4, 13);
  pc::putPixel(-3, 4, 13);
  EXPECT_EQ(pc::getPixel(3, 4), 13);
  pc::clearDevice();
  EXPECT_EQ(countColour(0), 640 * 480);
}

}  // namespace
