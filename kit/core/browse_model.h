// Everything the row browse does that needs no window: current row, focus flag, columns, and the
// answer to keys, wheel, scroll bars and mouse. The window class feeds input in and draws the
// result.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "kit/core/browse_columns.h"
#include "kit/core/browse_gesture.h"

namespace velmo {

enum class BrowseKey { Up, Down, Home, End, PageUp, PageDown, Left, Right };

// A scroll bar's request, the same for both bars: Back is up or left, Forward down or right.
enum class ScrollRequest {
  LineBack,
  LineForward,
  PageBack,
  PageForward,
  ThumbPosition,
  ThumbTrack,
  ToStart,
  ToEnd,
  EndScroll
};

enum class WheelMove { None, PreviousRow, NextRow, PageBack, PageForward, ColumnLeft, ColumnRight };

// Where a left press landed. Every kind but Border moves the focus to the browse first;
// Heading also beeps (MessageBeep(MB_OK)); Border starts a resize and wants the mouse captured.
enum class PressKind { Border, Heading, Row, BelowRows };

enum class PointerShape { Arrow, SizeWE, OpenHand };

// What an input changed, so the window knows what to draw.
struct BrowseUpdate {
  // The current row changed from this one: redraw both lines, put the vertical thumb at nAt().
  std::optional<int> previousRow;
  // The first shown column changed: repaint, put the horizontal thumb at FirstShown().
  bool columnsSlid = false;
  // The resize band is at a new place: erase it where it was, draw it at Band().
  bool bandMoved = false;
  // Repaint the whole browse for another reason (release, leaving, new width).
  bool repaint = false;
  bool operator==(const BrowseUpdate&) const = default;
};

struct PressResult {
  PressKind kind;
  BrowseUpdate update;
};

// A line of a full repaint: the Line callback is called with nAt set to row.
struct LineDraw {
  int line;
  int row;
  bool highlighted;
  bool operator==(const LineDraw&) const = default;
};

// Pixel columns left to right - 1 of the inverted resize band, over the browse's full height.
struct ResizeBand {
  int left;
  int right;
  bool operator==(const ResizeBand&) const = default;
};

struct ScrollBarSetting {
  int min;
  int max;
  int page;
  int pos;
  // A bar whose range allows no scrolling is disabled, never hidden.
  bool Enabled() const { return max > min; }
  bool operator==(const ScrollBarSetting&) const = default;
};

// delta > 0 turns away from the user. Below four fifths of browseHeight the wheel slides the
// columns, whatever the middle button; otherwise it moves one page with the middle button held.
WheelMove ChooseWheelMove(int delta, bool middleHeld, int pointerY, int browseHeight);

class BrowseModel {
 public:
  // rowCount is asked at every use, as the rows may be read afresh at any time.
  BrowseModel(std::function<int()> rowCount, int lineHeight, std::vector<int> widths);

  int nAt() const { return nAt_; }
  int RowCount() const;
  int LineHeight() const { return lineHeight_; }
  const BrowseColumns& Columns() const { return columns_; }
  bool Focused() const { return focused_; }

  // True when the highlight must be redrawn in the other colours.
  bool SetFocused(bool focused);

  // pageRows is the number of data lines that fit (DataLines); a page is at least one row.
  BrowseUpdate Key(BrowseKey key, bool ctrl, int pageRows);
  BrowseUpdate Wheel(WheelMove move, int pageRows);
  BrowseUpdate VerticalScroll(ScrollRequest request, int position, int pageRows);
  BrowseUpdate HorizontalScroll(ScrollRequest request, int position, int outerWidth);

  // Client coordinates; ticks are the system's millisecond tick count.
  PressResult Press(int x, int y, std::uint32_t tick);
  BrowseUpdate Move(int x, int y, std::uint32_t tick);
  BrowseUpdate Release(int y, std::uint32_t tick);
  // The pointer left the client area: a gesture ends without coasting, and the browse repaints.
  BrowseUpdate Leave();
  // The mouse was taken away: a resize ends without a new width and its band goes, a gesture
  // ends without coasting. Repaints only when one of them was in progress.
  BrowseUpdate Cancel();

  bool Resizing() const { return resize_.has_value(); }
  bool Dragging() const { return gesture_.Active(); }
  PointerShape Pointer(int x, bool buttonHeld) const;
  std::optional<ResizeBand> Band() const;

  // Every row on its line, then the current row once more, highlighted.
  std::vector<LineDraw> FullRepaint() const;
  ScrollBarSetting VerticalBar() const { return {1, RowCount(), 1, nAt_}; }
  ScrollBarSetting HorizontalBar() const { return {1, columns_.Count(), 1, columns_.FirstShown()}; }

 private:
  struct Resize {
    int column;
    int left;
    int band;
  };

  void MoveRowTo(int row, BrowseUpdate& update);
  void SlideTo(int column, BrowseUpdate& update);
  BrowseUpdate MoveGesture(int x, int y, std::uint32_t tick);

  std::function<int()> rowCount_;
  int lineHeight_;
  BrowseColumns columns_;
  BrowseGesture gesture_;
  std::optional<Resize> resize_;
  int nAt_ = 1;
  bool focused_ = false;
};

}  // namespace velmo
