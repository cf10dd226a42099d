#include "kit/core/browse_geometry.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(BrowseGeometry, LinesStackFromTheHeadingDown) {
  const int height = LineHeight(13);
  ASSERT_EQ(height, 14) << "a line is one pixel taller than the font";
  struct Case {
    int y;
    int line;
  };
  // Negative heights round down, not toward zero: plain integer division would make -1 / 14 equal
  // 0 and take a point above the browse for the heading.
  for (const Case c :
       {Case{0, 0}, {13, 0}, {14, 1}, {27, 1}, {28, 2}, {-1, -1}, {-14, -1}, {-15, -2}}) {
    EXPECT_EQ(LineOfY(c.y, height), c.line) << "y " << c.y << " lies on line " << c.line;
  }
  EXPECT_EQ(LineTop(2, height), 28) << "line k starts at k x height";
  EXPECT_EQ(LineBottom(2, height), 41) << "line k ends one pixel before line k + 1";
}

TEST(BrowseGeometry, DataLinesAndDrawingWidth) {
  EXPECT_EQ(DataLines(220, 14), 14) << "15 whole lines fit, less the heading line";
  EXPECT_EQ(DataLines(27, 14), 0) << "a part line does not count";
  EXPECT_EQ(DrawingWidth(336, 17), 316) << "the scroll bar's width and 3 pixels more come off";
}

}  // namespace
}  // namespace velmo
