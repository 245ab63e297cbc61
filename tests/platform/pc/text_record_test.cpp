// Tests of the record of the texts drawn into the framebuffer: what is kept, and what makes a text go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"

namespace {

void openVga() {
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initGraphics(driver, mode);
  ASSERT_EQ(pc::graphResult(), pc::grOk);
}

std::vector<std::string> recordedTexts() {
  std::vector<std::string> texts;
  for (const pc::TextRun& run : pc::framebuffer().texts) texts.push_back(run.text);
  return texts;
}

int inkPixels() {
  int n = 0;
  for (uint8_t v : pc::framebuffer().textInk) n += v;
  return n;
}

int litPixels() {
  int n = 0;
  for (uint8_t v : pc::framebuffer().pixels) n += v != 0;
  return n;
}

TEST(TextRecord, KeepsTheTextItsBoxColourAndJustificationAndItsPixelsAsInk) {
  openVga();
  pc::setColor(13);
  pc::setTextJustify(pc::CENTER_TEXT, pc::TOP_TEXT);
  pc::outTextXY(320, 100, "Moon is 74% illuminated \xb3");
  ASSERT_EQ(pc::framebuffer().texts.size(), 1u);
  const pc::TextRun& run = pc::framebuffer().texts[0];
  EXPECT_EQ(run.text, "Moon is 74% illuminated \xb3");
  EXPECT_EQ(run.color, 13);
  EXPECT_EQ(run.justify, pc::CENTER_TEXT);
  EXPECT_EQ(run.width, 8 * 25);
  EXPECT_EQ(run.left, 320 - 100);
  EXPECT_EQ(run.top, 100);
  EXPECT_GE(run.inkLeft, run.left);
  EXPECT_LE(run.inkBottom, 107);
  // Every lit pixel is the text's ink, and nothing else is.
  EXPECT_EQ(inkPixels(), litPixels());
  EXPECT_TRUE(run.lit(run.inkLeft, run.inkTop) || run.lit(run.inkLeft, run.inkTop + 1) ||
              run.lit(run.inkLeft + 1, run.inkTop));
  // Blanks light nothing and are not kept.
  pc::outTextXY(320, 200, "   ");
  EXPECT_EQ(pc::framebuffer().texts.size(), 1u);
}

TEST(TextRecord, BarsAndTextsOverALitPixelClearingAndNewGraphicsMakeItGo) {
  struct Case {
    const char* what;
    void (*cover)();
    bool kept;
  };
  // "Hi" at (100, 100): its box is 100 .. 115 x 100 .. 107, and the 8 x 8 font leaves the
  // bottom row of both letters blank.
  const Case cases[] = {
      {"a bar over its pixels", [] { pc::bar(100, 100, 102, 103); }, false},
      {"a bar over its blank bottom row", [] { pc::bar(100, 107, 115, 110); }, true},
      {"a bar beside it", [] { pc::bar(0, 0, 50, 50); }, true},
      {"a text over its pixels", [] { pc::outTextXY(104, 100, "X"); }, false},
      {"a text beside it", [] { pc::outTextXY(140, 100, "X"); }, true},
      {"a line across it", [] { pc::line(90, 103, 130, 103); }, true},
      {"clearing the screen", [] { pc::clearDevice(); }, false},
      {"graphics started again", [] { openVga(); }, false},
  };
  for (const Case& c : cases) {
    openVga();
    pc::setFillStyle(pc::EMPTY_FILL, 0);
    pc::outTextXY(100, 100, "Hi");
    c.cover();
    const std::vector<std::string> texts = recordedTexts();
    const bool kept = !texts.empty() && texts[0] == "Hi";
    EXPECT_EQ(kept, c.kept) << c.what;
    if (!kept) {
      // Its ink goes with it: what is left is the ink of the texts still kept.
      int ink = 0;
      for (const pc::TextRun& run : pc::framebuffer().texts)
        for (uint8_t v : run.ink) ink += v;
      EXPECT_EQ(inkPixels(), ink) << c.what;
    }
  }
}

TEST(TextRecord, ATextPartlyOffTheScreenKeepsTheCharactersOnIt) {
  openVga();
  pc::setTextJustify(pc::CENTER_TEXT, pc::TOP_TEXT);
  pc::outTextXY(-2, 50, "Rise");  // box -18 .. 13: "s" (-2 .. 5) and "e" have their middles on it
  pc::outTextXY(660, 50, "Set");  // wholly off the screen
  ASSERT_EQ(recordedTexts(), std::vector<std::string>{"se"});
  EXPECT_EQ(pc::framebuffer().texts[0].left, -2);
  EXPECT_EQ(pc::framebuffer().texts[0].width, 16);
}

TEST(TextRecord, StrokedTextsAreKeptWithTheirBoxes) {
  openVga();
  pc::setTextStyle(pc::TRIPLEX_FONT, pc::HORIZ_DIR, 4);
  pc::setTextJustify(pc::CENTER_TEXT, pc::TOP_TEXT);
  pc::outTextXY(320, 16, "Brindlemar's Fishin' Prediction");
  ASSERT_EQ(recordedTexts(), std::vector<std::string>{"Brindlemar's Fishin' Prediction"});
  const pc::TextRun& run = pc::framebuffer().texts[0];
  EXPECT_EQ(run.width, pc::textWidth(run.text));
  EXPECT_EQ(run.height, pc::textHeight(run.text));
  EXPECT_EQ(inkPixels(), litPixels());
  // Upright text is the only kind kept: a turned one stays pixels alone.
  pc::setTextStyle(pc::DEFAULT_FONT, pc::VERT_DIR, 1);
  pc::outTextXY(10, 200, "Up");
  EXPECT_EQ(pc::framebuffer().texts.size(), 1u);
}

}  // namespace
