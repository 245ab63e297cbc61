// A headless PC set up for chart tests: the place 37 02' N, 88 03' W, zone 6, 1 January 1994.
#pragma once

#include <cstdint>

#include "harness/headless_pc.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"
#include "selection/selection.h"

namespace chart_test {

// Pixels of colour c inside the rectangle.
inline int countColour(int left, int top, int right, int bottom, int c) {
  int n = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) n += pc::framebuffer().at(x, y) == c;
  return n;
}

struct ChartPc {
  harness::HeadlessPc pc{769003200, "CST6CDT"};

  explicit ChartPc(pc::GraphicsDriver adapter = pc::VGA, int month = 0, int day = 1) {
    pc::setDetectedAdapter(adapter);
    selection::Selection& s = selection::current();
    s.placeName = "Barkley Camp";
    s.areaName = "'Special' Places";
    s.latitude = 3702;
    s.longitude = 8803;
    s.timeZone = 6;
    s.month = static_cast<int16_t>(month);
    s.day = static_cast<int16_t>(day);
  }
  ~ChartPc() {
    if (pc::graphicsOpen()) pc::closeGraphics();
  }
  // Empty script steps: the sweep takes one per keyboard poll, so these let later steps
  // arrive once the key loop runs.
  void pad(int steps) {
    for (int i = 0; i < steps; ++i) pc.input().mouseEvent(0, 0, 0);
  }
};

}  // namespace chart_test
