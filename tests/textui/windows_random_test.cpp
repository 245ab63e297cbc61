// Random opening, writing, raising and closing of windows, checked against an independent painter.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "harness/headless_pc.h"
#include "platform/pc/text_video.h"
#include "textui/windows.h"

using namespace textui;
using harness::screenBytes;

namespace {

using Cells = std::vector<uint8_t>;

// The reference: the base screen and, per open window, its rectangle and its own image
// (what it shows when nothing lies over it), in stack order from the bottom.
struct Model {
  struct Layer {
    int number, top, left, bottom, right;
    // Keeping the full 4000 bytes lets a layer use the same offsets as the screen, at the price of
    // copying cells that paint ignores.
    Cells image;  // whole-screen sized; only the rectangle counts
  };
  Cells base;
  std::vector<Layer> stack;

  // Layers are laid down from the bottom up, so a later one overwrites whatever it covers. Nothing
  // is saved from underneath, which keeps this result independent of how the windows restore their
  // background.
  Cells paint() const {
    Cells out = base;
    for (const Layer& l : stack)
      for (int r = l.top; r <= l.bottom; ++r)
        for (int c = l.left; c <= l.right; ++c)
          for (int b = 0; b < 2; ++b) out[r * 160 + c * 2 + b] = l.image[r * 160 + c * 2 + b];
    return out;
  }
  Layer* find(int number) {
    for (Layer& l : stack)
      if (l.number == number) return &l;
    return nullptr;
  }
  // The number must be in the stack, since the search result is used unchecked. The layer is
  // copied out before the erase, which would otherwise destroy it; the order of the others is
  // unchanged.
  void toTop(int number) {
    auto it = std::find_if(stack.begin(), stack.end(), [&](const Layer& l) { return l.number == number; });
    Layer l = *it;
    stack.erase(it);
    stack.push_back(l);
  }
  void remove(int number) {
    stack.erase(std::find_if(stack.begin(), stack.end(), [&](const Layer& l) { return l.number == number; }));
  }
};

// Compares the whole screen, naming the first cell that differs.
::testing::AssertionResult sameScreen(const Cells& expected) {
  // Offset 327, for example, is reported as row 2, column 3, attribute: 327 / 160 is 2, the rest 7
  // halves to 3, and an odd offset is an attribute byte. The casts to int print numbers instead of
  // characters.
  Cells now = screenBytes();
  for (int i = 0; i < 4000; ++i)
    if (now[i] != expected[i])
      return ::testing::AssertionFailure()
             << "cell " << i / 160 << "," << (i % 160) / 2 << (i % 2 ? " attribute " : " character ")
             << int(now[i]) << " instead of " << int(expected[i]);
  return ::testing::AssertionSuccess();
}

// Only cells outside the rectangle.
::testing::AssertionResult sameOutside(const Cells& expected, const Model::Layer& l) {
  Cells now = screenBytes();
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c) {
      if (r >= l.top && r <= l.bottom && c >= l.left && c <= l.right) continue;
      for (int b = 0; b < 2; ++b)
        if (now[r * 160 + c * 2 + b] != expected[r * 160 + c * 2 + b])
          return ::testing::AssertionFailure() << "cell " << r << "," << c << " changed outside";
    }
  return ::testing::AssertionSuccess();
}

std::string randomText(std::mt19937& rng) {
  static const char pieces[] = "abcdefghijklmnopqrstuvwxyz0123456789 \n\t\r\xb3\xdb";
  // sizeof counts the terminating zero, so the last usable index is the size minus 2.
  std::uniform_int_distribution<int> length(0, 60), pick(0, sizeof pieces - 2);
  std::string text;
  for (int n = length(rng); n > 0; --n) text += pieces[pick(rng)];
  // The form feed is kept out of the pieces and comes last, so about one text in 17 ends by
  // clearing the window; mixed in evenly it would wipe most of the output.
  if (rng() % 17 == 0) text += '\f';
  return text;
}

// The function returns void because the ASSERT macros leave it with a plain return. The
// generator's draws form one sequence, so adding or removing a draw changes all that follows for
// that seed.
void runScenario(unsigned seed) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  harness::HeadlessPc pc;
  std::mt19937 rng(seed);
  uint8_t* memory = pc::textMemory();
  for (int i = 0; i < 4000; ++i) memory[i] = static_cast<uint8_t>(rng());
  Model model;
  model.base = screenBytes();

  for (int step = 0; step < 400; ++step) {
    int action = static_cast<int>(rng() % 10);
    // With no window open there is nothing to act on, so one is opened whatever was drawn. When
    // the stack is full, actions 0 to 2 fall through to writing.
    if (model.stack.empty() || (action < 3 && model.stack.size() < MAX_WINDOWS)) {
      int top = static_cast<int>(rng() % 24), left = static_cast<int>(rng() % 78);
      // The bottom lies between top + 1 and 24 and the right edge between left + 1 and 79. From
      // top 20 the remainder is 0 to 3, giving 21 to 24, so each window has at least two rows and
      // two columns.
      int bottom = top + 1 + static_cast<int>(rng() % (24 - top));
      int right = left + 1 + static_cast<int>(rng() % (79 - left));
      int style = static_cast<int>(rng() % 6);
      setWindowColours(static_cast<int>(rng() % 256), static_cast<int>(rng() % 256));
      int number = openWindow(top, left, bottom, right, style);
      ASSERT_GE(number, 0);
      // The new window is on top, so the screen shows its image uncovered. The check that follows
      // therefore says nothing about its own cells; it tests that the others did not change.
      model.stack.push_back({number, top, left, bottom, right, screenBytes()});
      ASSERT_TRUE(sameScreen(model.paint())) << "after opening " << number;
    } else {
      int number = model.stack[rng() % model.stack.size()].number;
      if (action < 6) {
        // Writing raises the window first; only its own rectangle may change afterwards.
        ASSERT_EQ(raiseWindow(number), 1);
        model.toTop(number);
        Cells raised = model.paint();
        // Raising in a separate step gives a verified picture to compare with before the text
        // changes anything.
        ASSERT_TRUE(sameScreen(raised)) << "after raising " << number;
        if (rng() % 2) {
          ASSERT_EQ(windowPrint(number, randomText(rng).c_str()), 0);
        } else {
          windowTitle(number, "title", static_cast<int>(rng() % 3));
          // A framed window of two rows has no inner row, so its last row index can be -1; the max
          // keeps the divisor from becoming zero.
          windowRowDivider(number, static_cast<int>(rng() % std::max(1, lastRowIndex(number) + 1)));
        }
        ASSERT_TRUE(sameOutside(raised, model.stack.back()));
        // The image may be taken from the screen only while the window is on top, and after the
        // outside check. What was written inside is accepted as it stands and has to survive later
        // covering and raising.
        model.stack.back().image = screenBytes();
      } else if (action < 8) {
        ASSERT_EQ(raiseWindow(number), 1);
        model.toTop(number);
        ASSERT_TRUE(sameScreen(model.paint())) << "after raising " << number;
      } else {
        ASSERT_EQ(closeWindow(number), 0);
        model.remove(number);
        ASSERT_TRUE(sameScreen(model.paint())) << "after closing " << number;
      }
    }
    ASSERT_EQ(topWindow(), model.stack.empty() ? -1 : model.stack.back().number);
    ASSERT_EQ(openWindowCount(), static_cast<int>(model.stack.size()));
  }
  // The remaining windows close in random order, so many go from under others, and the base screen
  // must still come back byte for byte.
  while (!model.stack.empty()) {
    int number = model.stack[rng() % model.stack.size()].number;
    ASSERT_EQ(closeWindow(number), 0);
    model.remove(number);
    ASSERT_TRUE(sameScreen(model.paint())) << "after closing " << number;
  }
  ASSERT_TRUE(sameScreen(model.base));
}

}  // namespace

TEST(WindowStackRandom, EveryStepMatchesTheReferencePainter) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    runScenario(seed);
    // A failed ASSERT inside runScenario leaves only that function, so the loop has to look for it
    // itself.
    if (::testing::Test::HasFatalFailure()) return;
    // Each scenario starts from no window at all.
    ASSERT_EQ(topWindow(), -1);
  }
}
