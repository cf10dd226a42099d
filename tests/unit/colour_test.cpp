/*
 * Checks how red, green and blue parts are packed into one colour number.
 */
#include "kit/core/colour.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(NRGB, PacksEachPartIntoItsByte) {
  struct Case {
    Value red, green, blue;
    int expected;
    const char* why;
  };
  // Each part is cut to a whole number, then to its low 8 bits: 300 - 256 = 44. A string is not
  // read as a number, so "12" gives 0.
  const Case cases[] = {
      {0, 255, 255, 16776960, "the focus colour, cyan"},
      {256, 0, 0, 0, "only the low 8 bits count"},
      {300, 0, 0, 44, "300 wraps to 44"},
      {-1, 0, 0, 255, "-1 wraps to 255"},
      {255.9, 0, 0, 255, "a fraction is cut toward zero"},
      {"12", true, Value(), 0, "non-numeric and missing parts count as 0"},
      {1, 2, 3, 1 + 2 * 256 + 3 * 65536, "red in bits 0-7, green 8-15, blue 16-23"},
  };
  for (const Case& c : cases) EXPECT_EQ(NRGB(c.red, c.green, c.blue), c.expected) << c.why;
  EXPECT_EQ(NRGB(), 0) << "no arguments";
}

}  // namespace
}  // namespace velmo
