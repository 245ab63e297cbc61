// Tests of the rounded integer division of the printer geometry and templates.
#include "print/rounded_quotient.h"

#include <gtest/gtest.h>

namespace {

TEST(Rounding, HalvesAwayFromZero) {
  EXPECT_EQ(print::roundedQuotient(5, 10), 1);
  EXPECT_EQ(print::roundedQuotient(4, 10), 0);
  EXPECT_EQ(print::roundedQuotient(-5, 10), -1);
  EXPECT_EQ(print::roundedQuotient(-4, 10), 0);
  EXPECT_EQ(print::roundedQuotient(800000, 640), 1250);
}

}  // namespace
