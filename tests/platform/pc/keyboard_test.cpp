// Tests of the keyboard queue: its bound, and a termination request taken before any queued key.
#include "platform/pc/keyboard.h"

#include <gtest/gtest.h>

#include <functional>

#include "harness/headless_pc.h"
#include "platform/pc/clock.h"
#include "platform/pc/termination.h"

namespace {

struct Ended {};

// A termination handler that leaves by an exception, so that the test sees where it ran.
class ThrowingTerminationHandler {
 public:
  ThrowingTerminationHandler() {
    pc::setTerminationHandler([] {
      ++runs;
      throw Ended{};
    });
  }
  ~ThrowingTerminationHandler() { pc::setTerminationHandler(nullptr); }
  static inline int runs = 0;
};

TEST(Keyboard, ATerminationRequestComesBeforeTheQueuedKeys) {
  struct Case {
    const char* name;
    std::function<void()> before;  // run before the request
    std::function<void()> look;    // must take the request
  };
  const Case cases[] = {
      {"the test for a key", [] {}, [] { pc::keyWaiting(); }},
      {"the read of a key", [] {}, [] { pc::readKeyByte(); }},
      {"the read of a half-read extended key's scan code",
       [] {
         pc::pushKey(0, 0x48);
         pc::readKeyByte();
       },
       [] { pc::readKeyByte(); }},
      {"a pause", [] {}, [] { pc::pauseMs(500); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    harness::HeadlessPc pc;
    ThrowingTerminationHandler handler;
    c.before();
    for (int i = 0; i < 30; ++i) pc::pushKey('t');
    pc::requestTermination();
    EXPECT_THROW(c.look(), Ended);
    // The request is taken once; without another the keys are read as before.
    EXPECT_TRUE(pc::keyWaiting());
  }
}

TEST(Keyboard, ARequestWhileTheHandlerRunsDoesNotStartItAgain) {
  harness::HeadlessPc pc;
  ThrowingTerminationHandler::runs = 0;
  pc::setTerminationHandler([] {
    ++ThrowingTerminationHandler::runs;
    // The shutdown reads a key after a second signal came.
    pc::requestTermination();
    pc::keyWaiting();
    throw Ended{};
  });
  pc::pushKey('x');
  pc::requestTermination();
  EXPECT_THROW(pc::keyWaiting(), Ended);
  EXPECT_EQ(ThrowingTerminationHandler::runs, 1);
  pc::setTerminationHandler(nullptr);
}

TEST(Keyboard, TheQueueKeepsOnlyTheNewestKeysAndWholeExtendedKeys) {
  harness::HeadlessPc pc;
  // The 0 of an extended key is read before the flood; its scan code must still follow.
  pc::pushKey(0, 0x48);
  ASSERT_EQ(pc::readKeyByte(), 0);
  const size_t pushed = pc::KEY_QUEUE_LIMIT * 4 + 1;
  auto keyAt = [](size_t i) { return i % 3 == 0 ? uint8_t{0} : static_cast<uint8_t>('a' + i % 26); };
  auto scanAt = [](size_t i) { return static_cast<uint8_t>(0x3B + i % 10); };
  for (size_t i = 0; i < pushed; ++i) pc::pushKey(keyAt(i), scanAt(i));
  EXPECT_EQ(pc::readKeyByte(), 0x48);
  for (size_t i = pushed - pc::KEY_QUEUE_LIMIT; i < pushed; ++i) {
    ASSERT_EQ(pc::readKeyByte(), keyAt(i)) << "key " << i;
    if (keyAt(i) == 0) {
      ASSERT_EQ(pc::readKeyByte(), scanAt(i)) << "key " << i;
    }
  }
  EXPECT_FALSE(pc::keyWaiting());
}

}  // namespace
