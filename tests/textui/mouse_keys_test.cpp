// The mouse set-up, motion keys and the key reader over keyboard and mouse.
#include "textui/mouse_keys.h"

#include <gtest/gtest.h>

#include "harness/headless_pc.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/mouse_driver.h"

using namespace textui;

namespace {

// A mouse event followed by an empty one, so that the key reader looks at each event
// before the next arrives.
void mouse(harness::HeadlessPc& pc, int16_t conditions, int dx = 0, int dy = 0) {
  pc.input().mouseEvent(conditions, dx, dy);
  pc.input().mouseEvent(0, 0, 0);
}

// The flag is needed to read the code: 72 is the letter H as a plain key and the Up arrow as an
// extended one.
struct Key {
  int code;
  int extended;
};

// Reads one key and checks that the return value, the KeyEvent and the global extendedKey agree,
// so each test using it covers all three.
Key next(MouseMotion motion = MouseMotion::ARROWS) {
  KeyEvent key{};
  int code = readKey(key, motion);
  EXPECT_EQ(code, key.code);
  EXPECT_EQ(extendedKey, key.extendedKey);
  return {code, key.extendedKey};
}

// Feeds the driver directly, past the input script. Delivery runs the callback, which must happen
// before mouseMotionKey can see the event.
void feedMotion(int dx, int dy) {
  pc::mouseFeedMickeys(dx, dy);
  pc::mouseDeliverNextEvent();
}

}  // namespace

TEST(MouseSetup, WithADriverRegistersTheCallbackAndSetsTheRatio) {
  harness::HeadlessPc pc;
  pc.setMouse(true);
  // A stale value, to show that a successful set-up clears the event record.
  mouseEvent.conditions = 0x07;
  MouseStatus status = mouseSetup(MOUSE_EVENT_MASK);
  EXPECT_NE(status.installed, 0);
  EXPECT_EQ(mouseEvent.conditions, 0);
  pc::MouseDriverState state = pc::mouseDriverState();
  // 0x55 is motion (0x01) plus the releases of the left (0x04), right (0x10) and middle (0x40)
  // buttons; presses are left out.
  EXPECT_EQ(state.callbackMask, 0x55);
  EXPECT_EQ(state.ratioX, 48);
  EXPECT_EQ(state.ratioY, 48);

  pc::mouseFeedButton(0, false);
  pc::mouseDeliverNextEvent();
  EXPECT_EQ(mouseEvent.conditions, 0x04);

  // At exit the callback keeps an empty mask and is no longer entered.
  mouseSetup(0);
  // Cleared first, so that a right release still reaching the callback would show up as 0x10.
  mouseEvent.conditions = 0;
  pc::mouseFeedButton(1, false);
  pc::mouseDeliverNextEvent();
  EXPECT_EQ(mouseEvent.conditions, 0);
}

TEST(MouseSetup, WithoutADriverNothingHappens) {
  harness::HeadlessPc pc;
  // Here the stale value must survive: without a driver the set-up leaves the event record alone.
  mouseEvent.conditions = 0x07;
  EXPECT_EQ(mouseSetup(MOUSE_EVENT_MASK).installed, 0);
  EXPECT_EQ(mouseEvent.conditions, 0x07);
  // Nonzero at the start, to prove that readMotion writes zeros rather than leaving its arguments
  // untouched.
  int16_t h = 5, v = 5;
  readMotion(h, v);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(v, 0);
}

// A direction needs more than 30 mickeys, and the horizontal one is decided before the vertical:
// 40,40 gives Right, while -30,31 gives Down because -30 falls short.
TEST(MouseMotionKey, ThresholdAndOrderOfTheFourDirections) {
  struct Case {
    int dx, dy, key;
  } cases[] = {
      {0, 31, pc::SCAN_DOWN},   {0, 30, 0},
      {0, -31, pc::SCAN_UP},    {0, -30, 0},
      {31, 0, pc::SCAN_RIGHT},  {30, 30, 0},
      {-31, 0, pc::SCAN_LEFT},  {40, 40, pc::SCAN_RIGHT},
      {-40, 40, pc::SCAN_LEFT}, {-40, -40, pc::SCAN_LEFT},
      {10, -40, pc::SCAN_UP},   {-30, 31, pc::SCAN_DOWN},
  };
  for (const Case& c : cases) {
    harness::HeadlessPc pc;
    pc.setMouse(true);
    mouseSetup(MOUSE_EVENT_MASK);
    feedMotion(c.dx, c.dy);
    int h = 0, v = 0;
    // Neither 0 nor 1, so the check below shows that the call sets the flag in both outcomes.
    extendedKey = 7;
    EXPECT_EQ(mouseMotionKey(h, v), c.key) << c.dx << "," << c.dy;
    EXPECT_EQ(extendedKey, c.key ? 1 : 0);
    EXPECT_EQ(h, c.dx);
    EXPECT_EQ(v, c.dy);
  }
}

TEST(MouseMotionKey, MotionAddsUpOverEventsOfOneCall) {
  harness::HeadlessPc pc;
  pc.setMouse(true);
  mouseSetup(MOUSE_EVENT_MASK);
  // The totals belong to the caller and are added to: 20 gives no key, 20 + 11 = 31 passes the
  // threshold. They are not reset when a key comes out.
  int h = 0, v = 0;
  feedMotion(0, 20);
  EXPECT_EQ(mouseMotionKey(h, v), 0);
  feedMotion(0, 11);
  EXPECT_EQ(mouseMotionKey(h, v), pc::SCAN_DOWN);
  EXPECT_EQ(v, 31);
}

TEST(MouseMotionKey, OnlyAPureMotionEventIsLookedAt) {
  harness::HeadlessPc pc;
  pc.setMouse(true);
  mouseSetup(MOUSE_EVENT_MASK);
  pc::mouseFeedEvent(0x05, 0, 50);  // motion together with a left release
  pc::mouseDeliverNextEvent();
  int h = 0, v = 0;
  // Stays 1, unlike after a pure motion below the threshold, which sets the flag to 0.
  extendedKey = 1;
  EXPECT_EQ(mouseMotionKey(h, v), 0);
  EXPECT_EQ(extendedKey, 1);
  EXPECT_EQ(v, 0);  // the counters were not read
}

TEST(ReadKey, KeyboardAloneWithoutADriver) {
  harness::HeadlessPc pc;
  mouseSetup(MOUSE_EVENT_MASK);
  pc.input().key('a');
  pc.input().extendedKey(pc::SCAN_UP);
  pc.input().key(pc::KEY_ENTER);
  Key a = next();
  EXPECT_EQ(a.code, 'a');
  EXPECT_EQ(a.extended, 0);
  Key up = next(MouseMotion::IGNORED);
  EXPECT_EQ(up.code, pc::SCAN_UP);
  EXPECT_EQ(up.extended, 1);
  EXPECT_EQ(next().code, pc::KEY_ENTER);
  // With the script used up, a read that finds no key ends in this exception instead of waiting;
  // the tests below use it to mean "no key".
  EXPECT_THROW(next(), harness::ScriptExhausted);
}

TEST(ReadKey, ThirtyOneMickeysGiveOneArrowThirtyNone) {
  harness::HeadlessPc pc;
  pc.setMouse(true);
  mouseSetup(MOUSE_EVENT_MASK);
  mouse(pc, 0x01, 0, 31);
  Key down = next();
  EXPECT_EQ(down.code, pc::SCAN_DOWN);
  EXPECT_EQ(down.extended, 1);
  // The 31 mickeys of the read before must not carry over, or these 30 would give another arrow.
  mouse(pc, 0x01, 0, 30);
  EXPECT_THROW(next(), harness::ScriptExhausted);
}

TEST(ReadKey, MotionCountsOnlyWithTheMouseAndAddsUpWithinOneCall) {
  harness::HeadlessPc pc;
  pc.setMouse(true);
  mouseSetup(MOUSE_EVENT_MASK);
  mouse(pc, 0x01, 20, 0);
  mouse(pc, 0x01, 11, 0);
  EXPECT_EQ(next().code, pc::SCAN_RIGHT);
  // Three times the threshold, so only the IGNORED mode can be what holds the arrow back.
  mouse(pc, 0x01, 0, -90);
  EXPECT_THROW(next(MouseMotion::IGNORED), harness::ScriptExhausted);
}

TEST(ReadKey, ButtonReleasesGiveEnterAndEscapeAlsoAfterArrows) {
  harness::HeadlessPc pc;
  pc.setMouse(true);
  mouseSetup(MOUSE_EVENT_MASK);
  mouse(pc, 0x01, 0, -35);
  mouse(pc, 0x04);
  mouse(pc, 0x01, 35, 0);
  mouse(pc, 0x10);
  Key up = next();
  EXPECT_EQ(up.code, pc::SCAN_UP);
  Key enter = next();
  EXPECT_EQ(enter.code, pc::KEY_ENTER);
  // The flag has to fall back to 0 after the arrow, or Enter would be taken for a scan code.
  EXPECT_EQ(enter.extended, 0);
  EXPECT_EQ(next().code, pc::SCAN_RIGHT);
  Key escape = next();
  EXPECT_EQ(escape.code, pc::KEY_ESCAPE);
  EXPECT_EQ(escape.extended, 0);
}

TEST(ReadKey, PressesMiddleButtonAndReleaseWithMotionGiveNothing) {
  // The conditions must match exactly, not bit by bit: 0x05 and 0x11 are a release with motion and
  // 0x14 is two releases at once, and none of them gives a key.
  for (int16_t conditions : {0x02, 0x08, 0x20, 0x40, 0x05, 0x11, 0x14}) {
    harness::HeadlessPc pc;
    pc.setMouse(true);
    // All seven conditions are let through, since the usual mask would keep the presses from ever
    // reaching the key reader.
    mouseSetup(0x7F);
    mouse(pc, conditions, 0, 0);
    EXPECT_THROW(next(), harness::ScriptExhausted) << conditions;
  }
}

TEST(ReadKey, KeyboardWinsOverTheMouseInTheSamePass) {
  harness::HeadlessPc pc;
  pc.setMouse(true);
  mouseSetup(MOUSE_EVENT_MASK);
  // No empty event follows, unlike in mouse(), so the motion and the key arrive together. On their
  // own the two mouse events would give Down and Enter; neither appears in these reads.
  pc.input().mouseEvent(0x01, 0, 40);
  pc.input().key('x');
  pc.input().mouseEvent(0x04, 0, 0);
  pc.input().extendedKey(pc::SCAN_HOME);
  Key x = next();
  EXPECT_EQ(x.code, 'x');
  EXPECT_EQ(x.extended, 0);
  Key home = next();
  EXPECT_EQ(home.code, pc::SCAN_HOME);
  EXPECT_EQ(home.extended, 1);
}
