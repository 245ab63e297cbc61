// The mouse driver's reported positions: where the pointer goes, the mickeys and events it makes.
#include "platform/pc/mouse_driver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Seen {
  int16_t conditions, x, y;
};
std::vector<Seen> seen;

void record(int16_t conditions, int16_t, int16_t x, int16_t y) { seen.push_back({conditions, x, y}); }

void deliverAll() {
  while (pc::mouseEventsPending()) pc::mouseDeliverNextEvent();
}

TEST(MouseDriver, ReportedPositionsMoveThePointerCellByCellAndCountMickeys) {
  pc::mouseSetInstalled(true);
  pc::mouseReset();
  pc::mouseSetEventCallback(0x55, record);
  pc::mouseSetMotionRatio(48, 48);
  pc::mouseSetHorizontalRange(80, 160);  // a range cannot hold a terminal's pointer back
  seen.clear();
  pc::mouseFeedPosition(300, 100);  // the first report: where the pointer appears, no mickeys
  deliverAll();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].conditions, pc::MOUSE_MOVED);
  EXPECT_EQ(seen[0].x, 300);
  EXPECT_TRUE(pc::mousePositionReported());
  int16_t h = 0, v = 0;
  pc::mouseReadMotion(h, v);
  EXPECT_EQ(h, 0);

  seen.clear();
  pc::mouseFeedPosition(320, 97);  // 20 units right, 3 up
  deliverAll();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].x, 320);
  EXPECT_EQ(seen[0].y, 97);
  pc::mouseReadMotion(h, v);
  EXPECT_EQ(h, 20 * 48 / 8);
  EXPECT_EQ(v, -3 * 48 / 8);
  pc::mouseFeedPosition(320, 97);  // no motion, no event
  EXPECT_FALSE(pc::mouseEventsPending());

  // Mickeys alone move the pointer through the ratio and say no position was reported.
  pc::mouseFeedMickeys(48, 0);
  deliverAll();
  EXPECT_FALSE(pc::mousePositionReported());
  EXPECT_EQ(pc::mouseDriverState().x, 160) << "held to its range";
}

}  // namespace
