// Writes the chart of 1 January 1994 at 37 02' N, 88 03' W as a PNG per display class, for people.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "chart/chart_layout.h"
#include "chart/chart_screen.h"
#include "chart_fixture.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/png_writer.h"

namespace {

TEST(ChartPicture, OnePngPerDisplayClass) {
  struct Case {
    pc::GraphicsDriver adapter;
    const char* name;
    int height;
  } cases[] = {{pc::CGA, "chart-640x200.png", 200},
               {pc::EGA, "chart-640x350.png", 350},
               {pc::VGA, "chart-640x480.png", 480}};
  for (const Case& c : cases) {
    chart_test::ChartPc fixture(c.adapter);
    chart::startChartGraphics();
    chart::drawChartDisplay();
    // The cursor on 4:42 of the day after the selected one (column 368).
    for (int i = 0; i < 27; ++i) fixture.pc.input().extendedKey(pc::SCAN_CTRL_LEFT);
    fixture.pc.input().key(27);
    chart::chartKeyLoop();
    EXPECT_EQ(pc::framebuffer().height, c.height);

    // Written under a name of this process and then moved into place, so that another
    // process writing the same picture (ctest runs the program whole too) never reads a
    // file half written.
    const std::string path = std::string(FISHIN_BINARY_DIR) + "/" + c.name;
    const std::string written = path + "." + std::to_string(getpid());
    ASSERT_EQ(pc::writeFramebufferPng(pc::framebuffer(), written), 0) << written;
    std::FILE* f = std::fopen(written.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char signature[8] = {};
    EXPECT_EQ(std::fread(signature, 1, 8, f), 8u);
    std::fclose(f);
    EXPECT_EQ(signature[1], 'P');
    ASSERT_EQ(std::rename(written.c_str(), path.c_str()), 0) << path;
    // FISHIN_UPDATE_DOCS=1 refreshes the README's picture from the same drawing.
    const char* update = std::getenv("FISHIN_UPDATE_DOCS");
    if (update && std::string(update) == "1" && c.adapter == pc::VGA) {
      EXPECT_EQ(pc::writeFramebufferPng(pc::framebuffer(),
                                        std::string(FISHIN_SOURCE_DIR) + "/docs/chart.png"),
                0);
    }
  }
}

}  // namespace
