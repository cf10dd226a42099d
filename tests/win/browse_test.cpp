// The row browse, control 90: its picture, the current row, sliding and resizing columns,
// drag gestures and the Line callback, driven by real input; its pictures are rendered by the
// browse itself and must be what the screen shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "kit/core/browse_geometry.h"
#include "kit/win/twbrowse.h"
#include "tests/win/driver.h"
#include "tests/win/picture.h"

namespace velmo::test {
namespace {

constexpr COLORREF kGray = RGB(128, 128, 128);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The browse's geometry worked out from its font and window, as a user's screen shows it.
struct Geometry {
  int lineHeight = 0;
  int widths[3] = {};
  int drawingWidth = 0;
  RECT client{};

  int Top(int line) const { return LineTop(line, lineHeight); }
  int Middle(int line) const { return LineTop(line, lineHeight) + lineHeight / 2; }
  // A point of a line's third cell that no text reaches.
  int EmptyX() const { return std::min<int>(drawingWidth, client.right - 1) - 3; }
};

Geometry Measure(Driver& d) {
  return d.OnUi([&] {
    Geometry g;
    const HWND browse = d.Item(kBrowse);
    const HDC dc = GetDC(browse);
    // The browse draws in the dialog's font.
    const HFONT font = reinterpret_cast<HFONT>(SendMessageA(d.Dialog(), WM_GETFONT, 0, 0));
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    g.lineHeight = LineHeight(metrics.tmHeight);
    // "B" written one more time than the longer of the heading and the first row's text.
    const char* letters[3] = {"BBBB", "BBBB", "BBBBBB"};
    for (int k = 0; k < 3; ++k) {
      SIZE size{};
      GetTextExtentPoint32A(dc, letters[k], static_cast<int>(std::string(letters[k]).size()),
                            &size);
      g.widths[k] = size.cx;
    }
    SelectObject(dc, old);
    ReleaseDC(browse, dc);
    RECT outer;
    GetWindowRect(browse, &outer);
    g.drawingWidth = DrawingWidth(outer.right - outer.left, GetSystemMetrics(SM_CXVSCROLL));
    GetClientRect(browse, &g.client);
    return g;
  });
}

// The browse's picture as it paints it, and as the screen shows it.
Picture Shown(Driver& d) { return Shown(d, kBrowse); }

int CurrentRow(Driver& d) {
  return d.OnUi([&] { return d.Control<TWBrowse>(kBrowse).nAt(); });
}
int Thumb(Driver& d, int bar) { return GetScrollPos(d.Item(kBrowse), bar); }

// The x of every black frame line on the heading's shadow row: one per shown column border.
std::vector<int> HeadingFrames(Driver& d, const Geometry& g) {
  std::vector<int> frames;
  const Picture shown = Shown(d);
  for (int x = 0; x < g.client.right; ++x) {
    if (shown.At(x, g.lineHeight - 2) == kBlack) frames.push_back(x);
  }
  return frames;
}

// Frame lines at each right edge of the shown columns but the last, which reaches the right.
std::vector<int> ExpectedFrames(const Geometry& g, int firstShown, int firstWidth = 0) {
  std::vector<int> frames;
  int edge = 0;
  for (int column = firstShown; column < 3; ++column) {
    edge += (column == 1 && firstWidth) ? firstWidth : g.widths[column - 1];
    frames.push_back(edge - 1);
  }
  return frames;
}

// Under Wine each pointer move reaches the window three times: at the new place, at the older
// place once more, and at the new place again, so one move makes three line steps.
void Glide(Driver& d, int x, int y) {
  const POINT at = d.ScreenPoint(kBrowse, x, y);
  SetCursorPos(at.x, at.y);
  d.Settle();
}

void FocusButton(Driver& d) {
  d.OnUi([&] { SetFocus(d.Item(kButton)); });
  d.Settle();
}

void FocusBrowse(Driver& d) {
  d.OnUi([&] { SetFocus(d.Item(kBrowse)); });
  d.Settle();
}

TEST(Browse, FirstShowDrawsHeadingRowsAndBackground) {
  Driver d;
  const Geometry g = Measure(d);
  const COLORREF highlight = d.FocusId() == kBrowse ? GetSysColor(COLOR_HIGHLIGHT) : kGray;
  EXPECT_EQ(Shown(d).At(g.EmptyX(), g.Middle(0)), GetSysColor(COLOR_BTNFACE))
      << "the heading line lies on the button face";
  EXPECT_EQ(Shown(d).At(1, 0), GetSysColor(COLOR_BTNHIGHLIGHT))
      << "the raised edge is light along the heading's top";
  EXPECT_EQ(Shown(d).At(g.EmptyX(), g.Middle(1)), highlight)
      << "row 1 is current and highlighted in the colour that matches the focus";
  EXPECT_EQ(Shown(d).At(g.EmptyX(), g.Middle(2)), GetSysColor(COLOR_WINDOW))
      << "row 2 is a data line on the window colour";
  EXPECT_EQ(Shown(d).At(g.widths[0] + 3, LineBottom(2, g.lineHeight)), kGray)
      << "a data line's last pixel row is the gray grid";
  EXPECT_EQ(Shown(d).At(g.widths[0] - 2, g.Middle(2)), kGray)
      << "column 2's grid line stands 2 pixels left of its cell";
  EXPECT_EQ(Shown(d).At(g.EmptyX(), g.Middle(4)), GetSysColor(COLOR_WINDOW))
      << "below the last row only the background shows";
  EXPECT_EQ(Shown(d).At(g.client.right - 1, g.Middle(2)), GetSysColor(COLOR_WINDOW))
      << "column 3 reaches the right edge";
  EXPECT_EQ(HeadingFrames(d, g), ExpectedFrames(g, 1))
      << "the columns are as wide as \"B\" written 4, 4 and 6 times in the browse's font";
  EXPECT_EQ(Thumb(d, SB_VERT), 1);
  EXPECT_EQ(Thumb(d, SB_HORZ), 1);

  FocusButton(d);
  EXPECT_EQ(Shown(d).At(g.EmptyX(), g.Middle(1)), kGray)
      << "without the focus the highlight is gray";
}

TEST(Browse, HighlightFollowsTheFocus) {
  Driver d;
  const Geometry g = Measure(d);
  FocusButton(d);
  d.Click(kBrowse, 10, g.Middle(2));
  EXPECT_EQ(d.FocusId(), kBrowse) << "a press on a row gives the browse the focus";
  EXPECT_EQ(CurrentRow(d), 2) << "a press on a row's line makes it current";
  EXPECT_EQ(Thumb(d, SB_VERT), 2) << "the vertical thumb stands at the current row";
  EXPECT_EQ(Shown(d).At(g.EmptyX(), g.Middle(2)), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(Shown(d).At(g.EmptyX(), g.Middle(1)), GetSysColor(COLOR_WINDOW))
      << "the old row is drawn back in the data-line colours";

  FocusButton(d);
  EXPECT_EQ(Shown(d).At(g.EmptyX(), g.Middle(2)), kGray) << "the highlight turns gray at once";

  d.Click(kBrowse, 10, g.Middle(0));
  EXPECT_EQ(d.FocusId(), kBrowse) << "a press on the heading gives the focus";
  EXPECT_EQ(CurrentRow(d), 2) << "and keeps the current row";
  FocusButton(d);
  d.Click(kBrowse, 10, g.Middle(5));
  EXPECT_EQ(d.FocusId(), kBrowse) << "a press below the rows gives the focus";
  EXPECT_EQ(CurrentRow(d), 2) << "and keeps the current row";

  d.Click(kBrowse, 10, g.Middle(1));
  d.DoubleClick(kBrowse, 10, g.Middle(2));
  EXPECT_EQ(CurrentRow(d), 2) << "a double click on line 2 makes row 2 current, nothing more";
  d.RightClick(kBrowse, 10, g.Middle(1));
  EXPECT_EQ(CurrentRow(d), 2) << "the right button does nothing";
}

TEST(Browse, KeysMoveTheCurrentRow) {
  struct Case {
    int from;
    WORD vk;
    unsigned mods;
    int to;
  };
  const Case cases[] = {
      {1, VK_UP, kNoMod, 1},     {2, VK_DOWN, kNoMod, 2},  {1, VK_DOWN, kNoMod, 2},
      {2, VK_UP, kNoMod, 1},     {2, VK_PRIOR, kNoMod, 1}, {1, VK_NEXT, kNoMod, 2},
      {2, VK_HOME, kNoMod, 1},   {1, VK_END, kNoMod, 2},   {2, VK_END, kNoMod, 2},
      {2, VK_PRIOR, kCtrl, 1},   {1, VK_NEXT, kCtrl, 2},   {2, VK_UP, kCtrl, 1},
      {2, VK_RETURN, kNoMod, 2}, {1, 'A', kNoMod, 1},
  };
  Driver d;
  FocusBrowse(d);
  for (const Case& c : cases) {
    d.Key(c.from == 1 ? VK_HOME : VK_END);
    ASSERT_EQ(CurrentRow(d), c.from) << "set-up of row " << c.from;
    d.Key(c.vk, c.mods);
    EXPECT_EQ(CurrentRow(d), c.to)
        << "key " << c.vk << " (mods " << c.mods << ") from row " << c.from;
    EXPECT_EQ(Thumb(d, SB_VERT), c.to) << "the vertical thumb follows key " << c.vk;
    EXPECT_EQ(d.FocusId(), kBrowse) << "key " << c.vk << " keeps the focus";
  }
  EXPECT_TRUE(d.Open()) << "neither Enter nor a typed character closes the dialog";

  d.Key(VK_TAB);
  EXPECT_EQ(d.FocusId(), kButton) << "Tab goes on to the button while the fields are disabled";
  FocusBrowse(d);
  d.Key(VK_TAB, kShift);
  EXPECT_EQ(d.FocusId(), kButton) << "Shift+Tab goes back to the button";
}

TEST(Browse, WheelAndScrollBars) {
  Driver d;
  const Geometry g = Measure(d);
  FocusBrowse(d);
  d.Wheel(kBrowse, 10, g.Middle(2), -WHEEL_DELTA * 3);
  EXPECT_EQ(CurrentRow(d), 2) << "a wheel turn towards the user is one row, whatever the amount";
  d.Wheel(kBrowse, 10, g.Middle(2), WHEEL_DELTA);
  EXPECT_EQ(CurrentRow(d), 1) << "a turn away is the previous row";
  RECT button;
  GetClientRect(d.Item(kButton), &button);
  d.Wheel(kButton, button.right / 2, button.bottom / 2, -WHEEL_DELTA);
  EXPECT_EQ(Thumb(d, SB_HORZ), 2)
      << "the wheel reaches the focused browse wherever the pointer is; below it, it slides columns";
  d.Wheel(kBrowse, 10, g.client.bottom - 2, WHEEL_DELTA);
  EXPECT_EQ(Thumb(d, SB_HORZ), 1) << "in the lowest fifth the wheel slides the columns";
  EXPECT_EQ(CurrentRow(d), 1) << "sliding keeps the current row";

  d.Key(VK_END);
  FocusButton(d);
  const int barMiddle = GetSystemMetrics(SM_CXVSCROLL) / 2;
  d.Click(kBrowse, g.client.right + barMiddle, barMiddle);
  EXPECT_EQ(d.FocusId(), kBrowse) << "the vertical bar gives the browse the focus";
  EXPECT_EQ(CurrentRow(d), 1) << "its upper arrow moves to the previous row";
  FocusButton(d);
  d.Click(kBrowse, g.client.right - barMiddle, g.client.bottom + barMiddle);
  EXPECT_EQ(d.FocusId(), kButton) << "the horizontal bar leaves the focus where it is";
  EXPECT_EQ(Thumb(d, SB_HORZ), 2) << "its right arrow slides one column on";
  d.Click(kBrowse, barMiddle, g.client.bottom + barMiddle);
  EXPECT_EQ(Thumb(d, SB_HORZ), 1) << "its left arrow slides back to column 1";
}

TEST(Browse, SlidingTheColumns) {
  Driver d;
  const Geometry g = Measure(d);
  FocusBrowse(d);
  const int expected[] = {2, 3, 3};
  for (const int first : expected) {
    d.Key(VK_RIGHT);
    EXPECT_EQ(Thumb(d, SB_HORZ), first) << "Right moves the first shown column, at most 3";
    EXPECT_EQ(HeadingFrames(d, g), ExpectedFrames(g, first)) << "columns from " << first << " on";
  }
  EXPECT_EQ(Shown(d).At(g.EmptyX(), g.Middle(1)), GetSysColor(COLOR_HIGHLIGHT))
      << "column 3 alone runs across the whole width";
  EXPECT_EQ(CurrentRow(d), 1) << "sliding keeps the current row";
  for (const int first : {2, 1, 1}) {
    d.Key(VK_LEFT);
    EXPECT_EQ(Thumb(d, SB_HORZ), first) << "Left brings the columns back one at a time";
    EXPECT_EQ(HeadingFrames(d, g), ExpectedFrames(g, first)) << "columns from " << first << " on";
  }
}

TEST(Browse, DraggingABorderResizesTheColumn) {
  Driver d;
  const Geometry g = Measure(d);
  FocusButton(d);
  const int border = g.widths[0];
  d.Press(kBrowse, border, g.Middle(1));
  d.Release(kBrowse, border, g.Middle(1));
  EXPECT_EQ(HeadingFrames(d, g), ExpectedFrames(g, 1))
      << "pressed and released in place: same width";

  d.Press(kBrowse, border + 1, g.Middle(2));
  EXPECT_EQ(d.FocusId(), kButton) << "a press on a border leaves the focus where it was";
  d.MoveTo(kBrowse, 30, g.Middle(2));
  EXPECT_EQ(Shown(d).At(30, g.Middle(4)), GetSysColor(COLOR_WINDOW) ^ 0xFFFFFF)
      << "an inverted band follows the pointer over the whole height";
  d.MoveTo(kBrowse, 1, g.Middle(2));
  d.Release(kBrowse, 1, g.Middle(2));
  EXPECT_EQ(HeadingFrames(d, g), ExpectedFrames(g, 1, 5))
      << "a border dragged far left leaves the column 5 pixels wide";
  EXPECT_EQ(CurrentRow(d), 1) << "resizing keeps the current row";
  d.Key(VK_RIGHT);
  FocusBrowse(d);
  d.Key(VK_RIGHT);
  d.Key(VK_LEFT);
  EXPECT_EQ(HeadingFrames(d, g), ExpectedFrames(g, 1, 5)) << "the new width holds";
}

// A resize whose hold on the mouse is taken away ends there, without effect: the band goes,
// the width stays, and later moves and clicks are no part of it.
TEST(Browse, LosingTheMouseEndsAResizeWithoutEffect) {
  const struct {
    const char* how;
    std::function<void(Driver&)> takeMouse;
  } cases[] = {
      {"another window takes the mouse",
       [](Driver& d) {
         d.OnUi([&] {
           SetCapture(d.Dialog());
           ReleaseCapture();
         });
       }},
      {"the window system cancels the mode",
       [](Driver& d) { d.OnUi([&] { SendMessageA(d.Item(kBrowse), WM_CANCELMODE, 0, 0); }); }},
  };
  for (const auto& c : cases) {
    Driver d;
    const Geometry g = Measure(d);
    const int border = g.widths[0], band = border + 30;
    const COLORREF window = GetSysColor(COLOR_WINDOW), inverted = window ^ 0xFFFFFF;
    // The moves are posted: Wine echoes a real move at the former place at times, and the
    // band would follow the echo.
    const HWND browse = d.Item(kBrowse);
    d.Press(kBrowse, border, g.Middle(0));
    PostMessageA(browse, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(band, g.Middle(0)));
    d.Settle();
    ASSERT_EQ(d.Pixel(kBrowse, band, g.Middle(4), inverted), inverted)
        << c.how << ": set-up, the band follows the pointer";
    c.takeMouse(d);
    d.Settle();
    EXPECT_EQ(d.Pixel(kBrowse, band, g.Middle(4), window), window)
        << c.how << ": the band is removed";
    d.Release(kBrowse, 10, g.Middle(2));
    PostMessageA(browse, WM_MOUSEMOVE, 0, MAKELPARAM(band + 10, g.Middle(2)));
    d.Settle();
    EXPECT_EQ(d.Pixel(kBrowse, band + 10, g.Middle(4), window), window)
        << c.how << ": a move with no button held draws no band";
    d.Click(kBrowse, 10, g.Middle(2));
    EXPECT_EQ(CurrentRow(d), 2) << c.how << ": an ordinary click picks its row";
    EXPECT_EQ(HeadingFrames(d, g), ExpectedFrames(g, 1)) << c.how << ": every width as it was";
  }
}

// The gesture's clock comes from the test: a drag from line 1 to line 2 released after each
// number of milliseconds. Under Wine on Xvfb every pointer move of SendInput arrives as the new
// place, the old place and the new place again, which a gesture takes as three line steps. So the
// press is real input, and the moves and the release are posted as the window system would deliver
// them on Windows.
TEST(Browse, DragStepsAndCoasts) {
  struct Case {
    std::uint32_t elapsed;
    int row;
  };
  // 4000 / 78 is 51, over 50: the row coasts back; 4000 / 79 is 50 and 0 means no time passed.
  const Case cases[] = {{1000, 2}, {1, 1}, {78, 1}, {79, 2}, {0, 2}};
  Driver d;
  const Geometry g = Measure(d);
  auto now = std::make_shared<std::atomic<std::uint32_t>>(5000);
  d.OnUi([&] { d.Control<TWBrowse>(kBrowse).tickCount = [now] { return now->load(); }; });
  const HWND browse = d.Item(kBrowse);
  int x = 4;
  for (const Case& c : cases) {
    // Each drag a few pixels aside, so that no press is taken as a double click's second one.
    x = x == 4 ? 14 : 4;
    Glide(d, x, g.Middle(1));
    d.Press(kBrowse, x, g.Middle(1));
    ASSERT_EQ(CurrentRow(d), 1) << "the press makes row 1 current";
    PostMessageA(browse, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, g.Middle(2)));
    d.Settle();
    EXPECT_EQ(CurrentRow(d), 2) << "a move onto the next line steps one row down";
    *now += c.elapsed;
    PostMessageA(browse, WM_LBUTTONUP, 0, MAKELPARAM(x, g.Middle(2)));
    d.Settle();
    EXPECT_EQ(CurrentRow(d), c.row) << "released " << c.elapsed << " ms after the press";
    EXPECT_EQ(Thumb(d, SB_VERT), c.row) << "the thumb follows the drag, " << c.elapsed << " ms";
  }
}

// A short trip of the pointer out of the browse ends the gesture at once: coming back and
// releasing on line 1 does not step up to row 1. The clock stands still, so nothing coasts.
// Wine's echo of a move at the former place lands on the press's line, where it steps nothing.
TEST(Browse, AGestureEndsWhenThePointerLeavesTheBrowse) {
  Driver d;
  const Geometry g = Measure(d);
  d.OnUi([&] { d.Control<TWBrowse>(kBrowse).tickCount = [] { return std::uint32_t{5000}; }; });
  // Below the browse, on the dialog between it and the code field.
  const RECT below = d.DlgRect(20, 155, 21, 156);
  d.Press(kBrowse, 10, g.Middle(2));
  ASSERT_EQ(CurrentRow(d), 2) << "set-up: the press made row 2 current";
  d.MoveTo(0, below.left, below.top);
  d.MoveTo(kBrowse, 10, g.Middle(1));
  d.Release(kBrowse, 10, g.Middle(1));
  EXPECT_EQ(CurrentRow(d), 2) << "the gesture ended when the pointer left the browse";
  EXPECT_EQ(Thumb(d, SB_VERT), 2);
  EXPECT_EQ(d.Pixel(kBrowse, g.EmptyX(), g.Middle(2), GetSysColor(COLOR_HIGHLIGHT)),
            GetSysColor(COLOR_HIGHLIGHT))
      << "row 2 is shown current";
  EXPECT_EQ(d.OnUi([] { return GetCapture(); }), nullptr)
      << "the browse keeps no hold on the mouse";
}

TEST(Browse, LineCallbackSeesOnlyRowsAndRunsThreeTimesPerRepaint) {
  Driver d;
  const Geometry g = Measure(d);
  auto seen = std::make_shared<std::vector<int>>();
  d.OnUi([&] {
    TWBrowse& browse = d.Control<TWBrowse>(kBrowse);
    browse.bLine = [seen, line = browse.bLine](TWBrowse& b) {
      seen->push_back(b.nAt());
      return line(b);
    };
  });
  FocusButton(d);
  seen->clear();
  d.OnUi([&] { d.Control<TWBrowse>(kBrowse).Refresh(); });
  d.Settle();
  EXPECT_EQ(*seen, (std::vector<int>{1, 2, 1})) << "two rows and the highlighted one again";
  EXPECT_EQ(Shown(d).At(g.EmptyX(), g.Middle(1)), kGray)
      << "after a refresh the highlight still matches the focus";
  EXPECT_EQ(HeadingFrames(d, g), ExpectedFrames(g, 1)) << "the same columns come back";

  // A clock that stands still: the release cannot coast, whatever the input's timing. The
  // moves are posted, since Wine's echo of a real move is a step back and forth (see below).
  d.OnUi([&] { d.Control<TWBrowse>(kBrowse).tickCount = [] { return std::uint32_t{5000}; }; });
  const HWND browse = d.Item(kBrowse);
  seen->clear();
  d.Press(kBrowse, 10, g.Middle(2));
  for (const int line : {1, 0, 1, 2, 3, 4}) {
    PostMessageA(browse, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, g.Middle(line)));
    d.Settle();
  }
  PostMessageA(browse, WM_LBUTTONUP, 0, MAKELPARAM(10, g.Middle(4)));
  d.Settle();
  ASSERT_FALSE(seen->empty());
  for (const int row : *seen) EXPECT_TRUE(row == 1 || row == 2) << "nAt " << row << " in a drag";
  EXPECT_EQ(CurrentRow(d), 2) << "the drag over the heading and back ends within the rows";
}

}  // namespace
}  // namespace velmo::test
