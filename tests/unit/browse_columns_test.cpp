/*
 * Checks the browse's column arithmetic: starting widths, the cells laid out for a drawing width,
 * what an x position hits, and how far the view moves sideways. Columns are built from plain
 * widths, so no window or font is needed. Positions count from the left edge of the first shown
 * column, so the same widths give other results once that column changes.
 */
#include "kit/core/browse_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo {
namespace {

// The result of SetFirstShown is dropped, so a number outside the columns would be limited to them
// unnoticed.
BrowseColumns ColumnsFrom(std::vector<int> widths, int firstShown) {
  BrowseColumns columns(std::move(widths));
  columns.SetFirstShown(firstShown);
  return columns;
}

TEST(BrowseColumns, InitialWidthsTakeTheLongerOfHeadingAndFirstRowPlusOneLetter) {
  std::vector<std::string> measured;
  // Records each string it is given, so the test can check what was measured as well as the widths
  // that result.
  const TextWidth sevenPerLetter = [&](std::string_view text) {
    measured.emplace_back(text);
    return static_cast<int>(text.size()) * 7;
  };
  const std::vector<std::string> firstRow{"One", "Two", "Three"};
  // "Three" has 5 letters, one more makes 6, and 6 times 7 is 42; "One" gives 4 times 7, or 28.
  EXPECT_EQ(BrowseColumns::InitialWidths(firstRow, sevenPerLetter), (std::vector<int>{28, 28, 42}))
      << "4, 4 and 6 letters wide";
  EXPECT_EQ(measured, (std::vector<std::string>{"BBBB", "BBBB", "BBBBBB"}))
      << "the width is that of the letter B repeated, in the browse's font";

  const std::vector<std::string> shortTexts{"", "x"};
  EXPECT_EQ(BrowseColumns::InitialWidths(shortTexts, sevenPerLetter), (std::vector<int>{14, 14}))
      << "a heading longer than the text decides: one letter for \"1\" plus one";
  EXPECT_EQ(BrowseColumns::Heading(12), "12") << "headings are the column number without blanks";
}

TEST(BrowseColumns, CellsRunFromTheFirstShownColumnAndTheLastReachesTheDrawingWidth) {
  struct Case {
    int firstShown;
    int drawingWidth;
    std::vector<BrowseCell> cells;
    const char* why;
  };
  // Both ends belong to a cell: column 1, 30 wide, covers 0 to 29. The last cell drawn ends at the
  // drawing width itself, so at 200 column 3 runs to 200 instead of its own 119.
  const std::vector<Case> cases{
      {1, 200, {{1, 0, 29}, {2, 30, 69}, {3, 70, 200}}, "the last cell is stretched to the right"},
      {1,
       100,
       {{1, 0, 29}, {2, 30, 69}, {3, 70, 100}},
       "the last cell is cut at the drawing width"},
      {1, 60, {{1, 0, 29}, {2, 30, 60}}, "a cell is cut and the next one lies beyond"},
      {1, 69, {{1, 0, 29}, {2, 30, 69}}, "a column starting past the drawing width is not drawn"},
      {1, 70, {{1, 0, 29}, {2, 30, 69}, {3, 70, 70}}, "a column starting at the drawing width is"},
      {2, 200, {{2, 0, 39}, {3, 40, 200}}, "columns before the first shown one are not drawn"},
      {3, 200, {{3, 0, 200}}, "the third column alone spans the whole width"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColumnsFrom({30, 40, 50}, c.firstShown).Cells(c.drawingWidth), c.cells) << c.why;
  }
}

TEST(BrowseColumns, BordersAreHitWithinOnePixel) {
  struct Case {
    int firstShown;
    int x;
    std::optional<int> column;
  };
  // Widths 30, 40 and 50 put the borders at 30, 70 and 120. With column 2 shown first they move to
  // 40 and 90, so x 30, a hit before, now finds nothing.
  const std::vector<Case> cases{
      {1, 0, std::nullopt},
      {1, 28, std::nullopt},
      {1, 29, 1},
      {1, 30, 1},
      {1, 31, 1},
      {1, 32, std::nullopt},
      {1, 69, 2},
      {1, 71, 2},
      {1, 119, 3},
      {1, 121, 3},
      {1, 122, std::nullopt},
      {2, 30, std::nullopt},
      {2, 40, 2},
      {2, 90, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColumnsFrom({30, 40, 50}, c.firstShown).BorderAt(c.x), c.column)
        << "first shown " << c.firstShown << ", x " << c.x
        << ": borders lie at the sums of the shown widths";
  }
  EXPECT_EQ(ColumnsFrom({2, 40}, 1).BorderAt(3), 1) << "of two close borders the left one wins";
}

TEST(BrowseColumns, PointerColumnIsTheFirstWhoseRightBorderTheXDoesNotPass) {
  struct Case {
    int firstShown;
    int x;
    int column;
    const char* why;
  };
  // From column 2 the borders are 40 and 90: x 40 is not past the first, 41 is. At x 0 the answer
  // can be 0, which is no column, so callers must allow for it.
  const std::vector<Case> cases{
      {1, 0, 0, "x = 0 counts as the column before the first shown one"},
      {2, 0, 1, "x = 0 counts as the column before the first shown one"},
      {1, 1, 1, "inside the first column"},
      {1, 30, 1, "on the border does not pass it"},
      {1, 31, 2, "one past the border"},
      {1, 120, 3, "on the last border"},
      {1, 121, 3, "past all widths is the last column"},
      {2, 40, 2, "counted from the first shown column"},
      {2, 41, 3, "counted from the first shown column"},
      {3, 500, 3, "past all widths is the last column"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColumnsFrom({30, 40, 50}, c.firstShown).PointerColumn(c.x), c.column)
        << "first shown " << c.firstShown << ", x " << c.x << ": " << c.why;
  }
}

TEST(BrowseColumns, FirstShownColumnStaysWithinOneToCount) {
  // One object takes all the calls, so their order counts. The result tells whether the first
  // shown column changed: 0 is limited to 1, where it already stands, while -7 is limited to 1 too
  // but moves it from 3.
  BrowseColumns columns({30, 40, 50});
  EXPECT_FALSE(columns.SetFirstShown(0)) << "column 1 is the least";
  EXPECT_TRUE(columns.SetFirstShown(3));
  EXPECT_FALSE(columns.SetFirstShown(4)) << "column 3 is the most";
  EXPECT_EQ(columns.FirstShown(), 3);
  EXPECT_TRUE(columns.SetFirstShown(-7));
  EXPECT_EQ(columns.FirstShown(), 1) << "far below 1 is clamped, not ignored";
}

TEST(BrowseColumns, FitCountsTheShownColumnsAgainstTheOuterWidthLessSixteen) {
  // Column 1 is scrolled off to the left, so its 50 pixels are not part of the sum up to column 3.
  const BrowseColumns columns = ColumnsFrom({50, 60, 70, 80}, 2);
  EXPECT_TRUE(columns.Fits(3, 146)) << "60 + 70 = 130 is exactly the outer width less 16";
  EXPECT_FALSE(columns.Fits(3, 145)) << "one pixel narrower and 130 no longer fits";
  EXPECT_TRUE(ColumnsFrom({28, 28, 42}, 1).Fits(3, 336)) << "the initial columns all fit";
}

TEST(BrowseColumns, TrackClicksRightAndLeftOfTheThumb) {
  struct Case {
    std::vector<int> widths;
    int outerWidth;
    int firstShown;
    int right;
    int left;
    const char* why;
  };
  // Right gives the first column that does not fit whole, but at least the next one while there is
  // one. Left goes back until the old first column no longer fits. At 166 the limit is 150: from
  // column 4, starting at 3 needs 70 + 80 = 150 and fits, starting at 2 needs 210 and does not, so
  // the target is 2.
  const std::vector<Case> cases{
      {{28, 28, 42}, 336, 1, 3, 1, "all fit: the last column"},
      {{28, 28, 42}, 336, 3, 3, 1, "all fit: back to column 1"},
      {{28, 28, 42}, 336, 2, 3, 1, "all fit, from the middle"},
      {{50, 60, 70, 80}, 166, 1, 3, 1, "50 + 60 fit in 150, 180 does not"},
      {{50, 60, 70, 80}, 126, 1, 3, 1, "50 + 60 = 110 fits in exactly 110"},
      {{50, 60, 70, 80}, 125, 1, 2, 1, "110 does not fit in 109: column 2 comes first"},
      {{50, 60, 70, 80}, 166, 3, 4, 1, "70 + 80 = 150 fits; left: 130 fits, 180 does not at 1"},
      {{50, 60, 70, 80}, 166, 4, 4, 2, "left stops where column 4 no longer fits: 210"},
      {{50, 60, 70, 80}, 165, 4, 4, 3, "left: 70 + 80 = 150 already fails in 149"},
      {{200, 20, 20}, 116, 1, 2, 1, "a first column wider than the browse: the next one"},
      {{20, 20, 200}, 116, 3, 3, 2, "a wide first shown column: one column left"},
  };
  for (const Case& c : cases) {
    // Both targets are asked of the same const object, so the right one cannot move the view
    // before the left one is worked out.
    const BrowseColumns columns = ColumnsFrom(c.widths, c.firstShown);
    EXPECT_EQ(columns.PageRightTarget(c.outerWidth), c.right)
        << "right of the thumb from " << c.firstShown << " at width " << c.outerWidth << ": "
        << c.why;
    EXPECT_EQ(columns.PageLeftTarget(c.outerWidth), c.left)
        << "left of the thumb from " << c.firstShown << " at width " << c.outerWidth << ": "
        << c.why;
  }
}

}  // namespace
}  // namespace velmo
