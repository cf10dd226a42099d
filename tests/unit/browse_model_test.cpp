/*
 * Drives the browse's model with keys, scroll requests, wheel moves and mouse events, with no
 * window behind it. Rows come from a callback, and mouse events carry pixel positions and ticks,
 * from which the model works out the current row, the first shown column and the repaint needed. A
 * press can begin a border resize or a drag gesture; moves feed whichever is in progress, and a
 * release, leave or cancel ends it. State carries over between calls, so tests set the row or
 * build a fresh model where a case must not inherit it.
 */
#include "kit/core/browse_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmo {
namespace {

constexpr int kLine = 14;  // line height; line k covers y = 14k .. 14k + 13
constexpr int kPage = 9;   // data lines that fit

int YOfLine(int line) { return line * kLine + 5; }

// Columns 30, 40 and 50 wide: borders at 30, 70 and 120 while column 1 is shown first.
class BrowseModelTest : public ::testing::Test {
 protected:
  // Declared before model, so it already holds 2 if the row callback runs during the model's
  // construction. Tests change it to grow or shrink the list under a live model.
  int rows = 2;
  BrowseModel model{[this] { return rows; }, kLine, {30, 40, 50}};

  void MakeCurrent(int row) {
    // The released thumb sets the row directly, bounded by the row count, so rows must be large
    // enough before this is called.
    model.VerticalScroll(ScrollRequest::ThumbPosition, row, kPage);
    ASSERT_EQ(model.nAt(), row);
  }
};

TEST_F(BrowseModelTest, StartsOnRowOneUnfocusedWithColumnOneFirst) {
  EXPECT_EQ(model.nAt(), 1) << "row 1 is current once the rows are given";
  EXPECT_FALSE(model.Focused()) << "row 1 is highlighted in gray until the first focus";
  EXPECT_EQ(model.VerticalBar(), (ScrollBarSetting{1, 2, 1, 1})) << "thumb at 1 of 2";
  EXPECT_EQ(model.HorizontalBar(), (ScrollBarSetting{1, 3, 1, 1})) << "thumb at 1 of 3";
  EXPECT_EQ(model.FullRepaint(),
            (std::vector<LineDraw>{{1, 1, false}, {2, 2, false}, {1, 1, true}}))
      << "each row on its line, then the current row again highlighted: three Line calls";
  EXPECT_TRUE(model.SetFocused(true)) << "gaining the focus redraws the highlight";
  EXPECT_FALSE(model.SetFocused(true)) << "no change, nothing to redraw";
}

TEST_F(BrowseModelTest, KeysMoveTheCurrentRowWithinItsBounds) {
  struct Case {
    int rowCount;
    int from;
    BrowseKey key;
    bool ctrl;
    int to;
  };
  // A page is kPage = 9 rows, cut off at the ends: 15 - 9 = 6 and 5 + 9 = 14, but 15 + 9 stops at
  // 20 and 5 - 9 at 1. Left and Right slide the columns, so they leave the row alone.
  const std::vector<Case> cases{
      {2, 1, BrowseKey::Up, false, 1},          {2, 2, BrowseKey::Up, false, 1},
      {2, 2, BrowseKey::Up, true, 1},           {2, 1, BrowseKey::Down, false, 2},
      {2, 2, BrowseKey::Down, false, 2},        {2, 1, BrowseKey::End, false, 2},
      {2, 2, BrowseKey::End, false, 2},         {2, 2, BrowseKey::Home, false, 1},
      {2, 2, BrowseKey::PageUp, false, 1},      {2, 1, BrowseKey::PageDown, false, 2},
      {2, 2, BrowseKey::PageUp, true, 1},       {2, 1, BrowseKey::PageDown, true, 2},
      {20, 15, BrowseKey::PageUp, false, 6},    {20, 5, BrowseKey::PageDown, false, 14},
      {20, 15, BrowseKey::PageUp, true, 1},     {20, 5, BrowseKey::PageDown, true, 20},
      {20, 15, BrowseKey::PageDown, false, 20}, {20, 5, BrowseKey::PageUp, false, 1},
      {2, 1, BrowseKey::Left, false, 1},        {2, 2, BrowseKey::Right, false, 2},
  };
  for (const Case& c : cases) {
    // The count goes first: starting from row 15 while rows is still 2 would be cut to row 2 and
    // trip the assertion in MakeCurrent.
    rows = c.rowCount;
    MakeCurrent(c.from);
    const BrowseUpdate update = model.Key(c.key, c.ctrl, kPage);
    EXPECT_EQ(model.nAt(), c.to) << "key " << static_cast<int>(c.key)
                                 << (c.ctrl ? " with Ctrl" : "") << " from row " << c.from << " of "
                                 << c.rowCount;
    EXPECT_EQ(update.previousRow, c.to == c.from ? std::nullopt : std::optional<int>(c.from))
        << "the old row is reported only when the row changed";
  }
}

TEST_F(BrowseModelTest, VerticalScrollBarRequests) {
  struct Case {
    int from;
    ScrollRequest request;
    int position;
    int to;
  };
  rows = 5;
  // The position counts for ThumbPosition only. Pages of 9 overshoot 5 rows, so from row 3 they
  // land on 1 and 5, and a thumb released at 9 is held at 5.
  const std::vector<Case> cases{
      {3, ScrollRequest::LineBack, 0, 2},      {1, ScrollRequest::LineBack, 0, 1},
      {3, ScrollRequest::LineForward, 0, 4},   {5, ScrollRequest::LineForward, 0, 5},
      {3, ScrollRequest::PageBack, 0, 1},      {3, ScrollRequest::PageForward, 0, 5},
      {3, ScrollRequest::ToStart, 0, 1},       {3, ScrollRequest::ToEnd, 0, 5},
      {3, ScrollRequest::ThumbPosition, 4, 4}, {3, ScrollRequest::ThumbTrack, 4, 3},
      {3, ScrollRequest::EndScroll, 4, 3},     {3, ScrollRequest::ThumbPosition, 9, 5},
  };
  for (const Case& c : cases) {
    MakeCurrent(c.from);
    model.VerticalScroll(c.request, c.position, kPage);
    EXPECT_EQ(model.nAt(), c.to) << "request " << static_cast<int>(c.request) << " at "
                                 << c.position << " from row " << c.from
                                 << "; dragging the thumb does nothing until it is released";
  }
}

TEST(BrowseWheel, ChoosesRowPageOrColumn) {
  struct Case {
    int delta;
    bool middle;
    int y;
    WheelMove move;
    const char* why;
  };
  // A browse 100 pixels high: its lowest fifth starts below y = 80.
  const std::vector<Case> cases{
      {120, false, 10, WheelMove::PreviousRow, "away from the user: the previous row"},
      {-120, false, 10, WheelMove::NextRow, "towards the user: the next row"},
      {360, false, 10, WheelMove::PreviousRow, "one row per message, whatever the amount"},
      {120, true, 10, WheelMove::PageBack, "with the middle button held: a page"},
      {-120, true, 10, WheelMove::PageForward, "with the middle button held: a page"},
      {120, false, 80, WheelMove::PreviousRow, "exactly four fifths is not lower"},
      {120, false, 81, WheelMove::ColumnLeft, "in the lowest fifth: the columns slide"},
      {-120, false, 81, WheelMove::ColumnRight, "in the lowest fifth: the columns slide"},
      {-120, true, 99, WheelMove::ColumnRight, "the lowest fifth wins over the middle button"},
      {0, false, 10, WheelMove::None, "no turn, no move"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseWheelMove(c.delta, c.middle, c.y, 100), c.move) << c.why;
  }
}

TEST_F(BrowseModelTest, WheelMovesOneRowOrOnePageOrSlides) {
  rows = 20;
  // The steps below build on each other: 10 + 1 = 11, 11 - 9 = 2, then 2 - 9 is held at 1.
  MakeCurrent(10);
  model.Wheel(WheelMove::NextRow, kPage);
  EXPECT_EQ(model.nAt(), 11) << "one row";
  model.Wheel(WheelMove::PageBack, kPage);
  EXPECT_EQ(model.nAt(), 2) << "one page of nine rows";
  model.Wheel(WheelMove::PageBack, kPage);
  EXPECT_EQ(model.nAt(), 1) << "a page stops at the first row";
  const BrowseUpdate update = model.Wheel(WheelMove::ColumnRight, kPage);
  EXPECT_TRUE(update.columnsSlid) << "the columns slide";
  EXPECT_EQ(model.nAt(), 1) << "sliding the columns keeps the current row";
  // A page of 0 rows counts as 1; otherwise the row would stay put in a very low window.
  model.Wheel(WheelMove::PageForward, 0);
  EXPECT_EQ(model.nAt(), 2) << "a browse with no room for a data line still pages one row on";
}

TEST_F(BrowseModelTest, SlidingTheColumnsStaysWithinOneToThree) {
  const int wide = 336;
  for (const int expected : {2, 3, 3}) {
    model.Key(BrowseKey::Right, false, kPage);
    EXPECT_EQ(model.Columns().FirstShown(), expected) << "Right: one more, at most 3";
  }
  EXPECT_FALSE(model.HorizontalScroll(ScrollRequest::LineForward, 0, wide).columnsSlid)
      << "nothing slid, nothing to repaint";
  EXPECT_TRUE(model.Key(BrowseKey::Left, false, kPage).columnsSlid);
  EXPECT_EQ(model.Columns().FirstShown(), 2) << "Left brings the columns back one at a time";
  struct Case {
    ScrollRequest request;
    int position;
    int to;
  };
  // The list runs on from column 2, each case starting where the one before ended, so reordering
  // the cases changes the expected values.
  const std::vector<Case> cases{
      {ScrollRequest::LineBack, 0, 1},      {ScrollRequest::LineBack, 0, 1},
      {ScrollRequest::ToEnd, 0, 3},         {ScrollRequest::ToStart, 0, 1},
      {ScrollRequest::PageForward, 0, 3},   {ScrollRequest::PageBack, 0, 1},
      {ScrollRequest::ThumbTrack, 2, 1},    {ScrollRequest::ThumbPosition, 2, 2},
      {ScrollRequest::ThumbPosition, 7, 3}, {ScrollRequest::LineForward, 0, 3},
  };
  for (const Case& c : cases) {
    model.HorizontalScroll(c.request, c.position, wide);
    EXPECT_EQ(model.Columns().FirstShown(), c.to)
        << "horizontal request " << static_cast<int>(c.request) << " at " << c.position;
  }
  EXPECT_EQ(model.nAt(), 1) << "sliding the columns does not change the current row";
}

TEST_F(BrowseModelTest, PressDecidesByBorderThenLine) {
  struct Case {
    int x;
    int line;
    PressKind kind;
    int row;
    const char* why;
  };
  const std::vector<Case> cases{
      {70, 2, PressKind::Border, 1, "a border on a row's line resizes and keeps the row"},
      {31, 0, PressKind::Border, 1, "a border on the heading resizes, without the beep"},
      {10, 0, PressKind::Heading, 1, "the heading beeps and keeps the row"},
      {10, 2, PressKind::Row, 2, "a row's line makes that row current"},
      {10, 3, PressKind::BelowRows, 1, "below the last row nothing changes"},
  };
  for (const Case& c : cases) {
    MakeCurrent(1);
    const PressResult result = model.Press(c.x, YOfLine(c.line), 0);
    // Ends the resize or gesture before the next case. With no movement and no time passed, it
    // neither changes a width nor coasts, so the borders stay where the next case expects them.
    model.Release(YOfLine(c.line), 0);
    EXPECT_EQ(result.kind, c.kind) << c.why;
    EXPECT_EQ(model.nAt(), c.row) << c.why;
  }
  rows = 3;
  EXPECT_EQ(model.Press(10, YOfLine(3), 0).kind, PressKind::Row)
      << "the row count is read afresh at each use";
}

TEST_F(BrowseModelTest, ResizeBandKeepsFivePixelsFromTheLeftEdge) {
  struct Case {
    int pressX;
    std::vector<int> moves;
    int column;
    int width;
    const char* why;
  };
  // Column 2 starts at x = 30, and its new width is the band's x less that: 90 gives 60. At 34 or
  // -400 the band is held at 35, giving 5. The band starts on the border and not at the pointer,
  // so a press at 71 without a move leaves 40, not 41.
  const std::vector<Case> cases{
      {71, {}, 2, 40, "pressed and released without moving keeps the width"},
      {69, {90}, 2, 60, "the right border moves to the band's last position"},
      {69, {90, -400}, 2, 5, "dragged far left the column is 5 pixels wide"},
      {71, {34}, 2, 5, "4 pixels from the left edge is too close"},
      {71, {36}, 2, 6, "6 pixels from the left edge is allowed"},
      {29, {200}, 1, 200, "widening the first column"},
  };
  for (const Case& c : cases) {
    // A model of its own per case, since a changed width would shift the borders that the next
    // press has to hit.
    BrowseModel fresh{[] { return 2; }, kLine, {30, 40, 50}};
    ASSERT_EQ(fresh.Press(c.pressX, YOfLine(1), 0).kind, PressKind::Border) << c.why;
    for (const int x : c.moves) fresh.Move(x, YOfLine(5), 0);
    EXPECT_TRUE(fresh.Release(YOfLine(5), 0).repaint) << "the new width is shown at once";
    EXPECT_EQ(fresh.Columns().Width(c.column), c.width) << c.why;
    EXPECT_EQ(fresh.nAt(), 1) << "resizing keeps the current row: " << c.why;
  }
}

TEST_F(BrowseModelTest, ResizeBandIsFourPixelsWideAroundItsPosition) {
  // Column 2 becomes the first, so the borders are now at 40 and 40 + 50 = 90, and 89 is within
  // reach of the second.
  model.Key(BrowseKey::Right, false, kPage);
  ASSERT_EQ(model.Press(89, YOfLine(0), 0).kind, PressKind::Border)
      << "with column 2 first the border of column 3 lies at 40 + 50";
  EXPECT_EQ(model.Band(), (ResizeBand{88, 92})) << "2 pixels either side of the border";
  EXPECT_EQ(model.Pointer(300, true), PointerShape::SizeWE) << "the pointer keeps the sizing shape";
  EXPECT_TRUE(model.Move(10, 0, 0).bandMoved);
  EXPECT_EQ(model.Band(), (ResizeBand{43, 47})) << "column 3's left edge is at 40, so 45 at least";
  // Both 10 and 20 are left of 45, so the band is held at the same place and reports no move.
  EXPECT_FALSE(model.Move(20, 0, 0).bandMoved) << "held at the limit, the band stays";
  model.Release(0, 0);
  EXPECT_EQ(model.Band(), std::nullopt) << "the release removes the band";
  EXPECT_EQ(model.Columns().Width(3), 5);
}

TEST_F(BrowseModelTest, FastReleaseCoastsOnAFreshBrowse) {
  struct Case {
    std::uint32_t elapsed;
    int row;
    const char* why;
  };
  const std::vector<Case> cases{
      {1, 1, "speed 4000: coasts to row 1, as the release lies below the start"},
      {78, 1, "speed 51: coasts"},
      {79, 2, "speed 50: no coasting, the line step made row 2 current"},
      {0, 2, "no time passed: no coasting"},
      {3000, 2, "a slow move"},
  };
  for (const Case& c : cases) {
    BrowseModel fresh{[] { return 2; }, kLine, {30, 40, 50}};
    fresh.Press(10, YOfLine(1), 5000);
    // The tick of this move has no influence: a first step down is no turn, so the speed is one
    // line over the full time from press to release. Row 2 is current until the release coasts
    // back to row 1.
    fresh.Move(10, YOfLine(2), 5000 + c.elapsed / 2);
    EXPECT_TRUE(fresh.Release(YOfLine(2), 5000 + c.elapsed).repaint) << "the release repaints";
    EXPECT_EQ(fresh.nAt(), c.row) << "released " << c.elapsed << " ms after the press: " << c.why;
  }
}

TEST_F(BrowseModelTest, CoastingGoesToTheFirstOrLastOfManyRows) {
  rows = 10;
  MakeCurrent(5);
  model.Press(10, YOfLine(5), 0);
  model.Move(10, YOfLine(6), 0);
  model.Release(YOfLine(6), 10);
  EXPECT_EQ(model.nAt(), 1) << "released below the start: the first row";
  MakeCurrent(5);
  model.Press(10, YOfLine(5), 100);
  model.Move(10, YOfLine(4), 100);
  model.Move(10, YOfLine(3), 105);
  model.Release(YOfLine(3), 110);
  EXPECT_EQ(model.nAt(), 10)
      << "the turn upwards restarted the gesture at line 4; released above it: the last row";
}

TEST_F(BrowseModelTest, DraggingOverTheHeadingAndBelowKeepsTheRowInRange) {
  model.Press(10, YOfLine(2), 0);
  std::vector<int> seen;
  // The row follows the direction of a step, not the line it reaches: coming back from -1 to 0 is
  // a step down and gives row 2 with the pointer still on the heading, and the last move, from 5
  // to 4, gives row 1 from below the rows.
  for (const int line : {1, 0, -1, 0, 1, 2, 3, 4, 5, 4}) {
    model.Move(10, YOfLine(line), 1000);
    seen.push_back(model.nAt());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 2, 2, 1}))
      << "one row per line step, bounded by rows 1 and 2";
  for (const LineDraw& line : model.FullRepaint()) {
    EXPECT_TRUE(line.row >= 1 && line.row <= 2) << "the Line callback only sees rows 1 to 2";
  }
}

TEST_F(BrowseModelTest, DraggingSideways) {
  model.Press(50, YOfLine(1), 0);
  int previous = 1;
  struct Step {
    int x;
    int firstShown;
    const char* why;
  };
  // After a slide the recorded column is worked out again for the same x. At x = 20 the slide puts
  // column 2 under the pointer; were column 1 still recorded, the move to x = 10 would look like a
  // step right and slide the columns straight back.
  const std::vector<Step> steps{
      {40, 1, "still in column 2"},
      {20, 2, "into column 1: the pointer went left, one more column"},
      {10, 2, "with column 2 first, x = 10 is in column 2 again"},
      {0, 3, "x = 0 is the column before the first shown one: left again"},
      {0, 3, "the same column, no slide"},
      {60, 2, "past all widths of column 3 alone: the last column, which is right of 2"},
      {75, 2, "the column was worked out again after the slide: 75 is still column 3"},
  };
  for (const Step& s : steps) {
    const bool slid = model.Move(s.x, YOfLine(1), 0).columnsSlid;
    EXPECT_EQ(model.Columns().FirstShown(), s.firstShown) << "x " << s.x << ": " << s.why;
    EXPECT_EQ(model.nAt(), 1) << "the line did not change";
    EXPECT_EQ(slid, s.firstShown != previous) << "a slide asks for a repaint: x " << s.x;
    previous = s.firstShown;
  }
}

TEST_F(BrowseModelTest, LeavingEndsTheGestureWithoutCoasting) {
  model.Press(10, YOfLine(1), 0);
  // One line in 3 ms would be fast enough to coast to row 1, so the row staying at 2 proves that
  // the leave ended the gesture.
  model.Move(10, YOfLine(2), 1);
  EXPECT_EQ(model.Pointer(10, true), PointerShape::OpenHand) << "an open hand during a gesture";
  EXPECT_TRUE(model.Leave().repaint) << "leaving repaints";
  EXPECT_FALSE(model.Dragging());
  model.Move(10, YOfLine(1), 2);
  EXPECT_EQ(model.nAt(), 2) << "moves after leaving belong to no gesture";
  model.Release(YOfLine(2), 3);
  EXPECT_EQ(model.nAt(), 2) << "a release after leaving does not coast";
  EXPECT_TRUE(model.Leave().repaint) << "every leave repaints, gesture or not";
}

TEST_F(BrowseModelTest, LosingTheMouseEndsAResizeOrGestureWithoutEffect) {
  EXPECT_FALSE(model.Cancel().repaint) << "nothing in progress, nothing to repaint";
  ASSERT_EQ(model.Press(69, YOfLine(0), 0).kind, PressKind::Border);
  // Released here, the width would become 100 - 30 = 70; the cancel throws that away.
  model.Move(100, YOfLine(0), 0);
  EXPECT_TRUE(model.Cancel().repaint) << "the repaint removes the band";
  EXPECT_FALSE(model.Resizing());
  EXPECT_EQ(model.Band(), std::nullopt);
  model.Move(110, YOfLine(2), 0);
  EXPECT_FALSE(model.Release(YOfLine(2), 0).repaint) << "a later release belongs to nothing";
  EXPECT_EQ(model.Columns().Width(2), 40) << "the width stays";

  model.Press(10, YOfLine(1), 5000);
  model.Move(10, YOfLine(2), 5000);
  EXPECT_TRUE(model.Cancel().repaint);
  EXPECT_FALSE(model.Dragging());
  // Speed 4000 and a release below the start would coast to row 1 if the gesture were still alive.
  model.Release(YOfLine(2), 5001);
  EXPECT_EQ(model.nAt(), 2) << "a fast release after the loss does not coast";
}

TEST_F(BrowseModelTest, PointerShapeWithNoButtonHeld) {
  EXPECT_EQ(model.Pointer(71, false), PointerShape::SizeWE) << "within 1 pixel of a border";
  EXPECT_EQ(model.Pointer(72, false), PointerShape::Arrow) << "2 pixels off a border";
  EXPECT_EQ(model.Pointer(71, true), PointerShape::Arrow) << "only with no button held";
}

}  // namespace
}  // namespace velmo
