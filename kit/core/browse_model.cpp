/*
 * Turns keys, wheel turns, scroll requests and mouse events into changes of the current row, the
 * first shown column or a column width, and reports each result as a BrowseUpdate without drawing.
 * Row changes go through MoveRowTo, which bounds them, and column slides through SlideTo. A mouse
 * press starts either a column resize or a drag gesture; Move and Release look at the resize
 * first, then at the gesture. Release, Leave or Cancel ends a gesture, while a resize ends only at
 * Release or Cancel.
 */
#include "kit/core/browse_model.h"

#include <algorithm>
#include <utility>

#include "kit/core/browse_geometry.h"

namespace velmo {

WheelMove ChooseWheelMove(int delta, bool middleHeld, int pointerY, int browseHeight) {
  if (delta == 0) return WheelMove::None;
  const bool away = delta > 0;
  // The lower fifth is tested without division, so nothing is rounded: with a height of 300, y 241
  // gives 1205 > 1200 and slides the columns, y 240 does not.
  if (5 * pointerY > 4 * browseHeight) return away ? WheelMove::ColumnLeft : WheelMove::ColumnRight;
  if (middleHeld) return away ? WheelMove::PageBack : WheelMove::PageForward;
  return away ? WheelMove::PreviousRow : WheelMove::NextRow;
}

BrowseModel::BrowseModel(std::function<int()> rowCount, int lineHeight, std::vector<int> widths)
    : rowCount_(std::move(rowCount)), lineHeight_(lineHeight), columns_(std::move(widths)) {}

int BrowseModel::RowCount() const { return rowCount_(); }

bool BrowseModel::SetFocused(bool focused) {
  if (focused == focused_) return false;
  focused_ = focused;
  return true;
}

void BrowseModel::MoveRowTo(int row, BrowseUpdate& update) {
  // The lower bound is applied last, so with no rows the result is 1 rather than 0. If the rows
  // shrank from 10 to 4 while row 10 was current, Up asks for 9 and lands on 4.
  const int bounded = std::max(1, std::min(row, RowCount()));
  if (bounded == nAt_) return;
  // An unset previousRow means no row to redraw; one already set is kept, so it names the row that
  // was current before the first change in this update.
  if (!update.previousRow) update.previousRow = nAt_;
  nAt_ = bounded;
}

void BrowseModel::SlideTo(int column, BrowseUpdate& update) {
  if (columns_.SetFirstShown(column)) update.columnsSlid = true;
}

BrowseUpdate BrowseModel::Key(BrowseKey key, bool ctrl, int pageRows) {
  // DataLines gives 0 or -1 for a very low window; unbounded, -1 would make PageDown move up.
  const int page = std::max(1, pageRows);
  BrowseUpdate update;
  switch (key) {
    case BrowseKey::Up:
      MoveRowTo(nAt_ - 1, update);
      break;
    case BrowseKey::Down:
      MoveRowTo(nAt_ + 1, update);
      break;
    case BrowseKey::Home:
      MoveRowTo(1, update);
      break;
    case BrowseKey::End:
      MoveRowTo(RowCount(), update);
      break;
    case BrowseKey::PageUp:
      MoveRowTo(ctrl ? 1 : nAt_ - page, update);
      break;
    case BrowseKey::PageDown:
      MoveRowTo(ctrl ? RowCount() : nAt_ + page, update);
      break;
    case BrowseKey::Left:
      SlideTo(columns_.FirstShown() - 1, update);
      break;
    case BrowseKey::Right:
      SlideTo(columns_.FirstShown() + 1, update);
      break;
  }
  return update;
}

BrowseUpdate BrowseModel::Wheel(WheelMove move, int pageRows) {
  const int page = std::max(1, pageRows);
  BrowseUpdate update;
  switch (move) {
    case WheelMove::None:
      break;
    case WheelMove::PreviousRow:
      MoveRowTo(nAt_ - 1, update);
      break;
    case WheelMove::NextRow:
      MoveRowTo(nAt_ + 1, update);
      break;
    case WheelMove::PageBack:
      MoveRowTo(nAt_ - page, update);
      break;
    case WheelMove::PageForward:
      MoveRowTo(nAt_ + page, update);
      break;
    case WheelMove::ColumnLeft:
      SlideTo(columns_.FirstShown() - 1, update);
      break;
    case WheelMove::ColumnRight:
      SlideTo(columns_.FirstShown() + 1, update);
      break;
  }
  return update;
}

BrowseUpdate BrowseModel::VerticalScroll(ScrollRequest request, int position, int pageRows) {
  const int page = std::max(1, pageRows);
  BrowseUpdate update;
  switch (request) {
    case ScrollRequest::LineBack:
      MoveRowTo(nAt_ - 1, update);
      break;
    case ScrollRequest::LineForward:
      MoveRowTo(nAt_ + 1, update);
      break;
    case ScrollRequest::PageBack:
      MoveRowTo(nAt_ - page, update);
      break;
    case ScrollRequest::PageForward:
      MoveRowTo(nAt_ + page, update);
      break;
    case ScrollRequest::ThumbPosition:
      MoveRowTo(position, update);
      break;
    case ScrollRequest::ToStart:
      MoveRowTo(1, update);
      break;
    case ScrollRequest::ToEnd:
      MoveRowTo(RowCount(), update);
      break;
    case ScrollRequest::ThumbTrack:
    case ScrollRequest::EndScroll:
      break;
  }
  return update;
}

BrowseUpdate BrowseModel::HorizontalScroll(ScrollRequest request, int position, int outerWidth) {
  BrowseUpdate update;
  switch (request) {
    case ScrollRequest::LineBack:
      SlideTo(columns_.FirstShown() - 1, update);
      break;
    case ScrollRequest::LineForward:
      SlideTo(columns_.FirstShown() + 1, update);
      break;
    case ScrollRequest::PageBack:
      SlideTo(columns_.PageLeftTarget(outerWidth), update);
      break;
    case ScrollRequest::PageForward:
      SlideTo(columns_.PageRightTarget(outerWidth), update);
      break;
    case ScrollRequest::ThumbPosition:
      SlideTo(position, update);
      break;
    case ScrollRequest::ToStart:
      SlideTo(1, update);
      break;
    case ScrollRequest::ToEnd:
      SlideTo(columns_.Count(), update);
      break;
    case ScrollRequest::ThumbTrack:
    case ScrollRequest::EndScroll:
      break;
  }
  return update;
}

PressResult BrowseModel::Press(int x, int y, std::uint32_t tick) {
  // The border test uses x alone and comes first, so a press on a border at any height neither
  // picks a row nor starts a gesture.
  if (const auto column = columns_.BorderAt(x)) {
    const int left = columns_.LeftEdge(*column);
    // The band starts at the column's right edge but at least 5 pixels from its left: left 40 and
    // width 2 give 45, not 42.
    resize_ = Resize{*column, left, std::max(left + columns_.Width(*column), left + 5)};
    return {PressKind::Border, {}};
  }
  const int line = LineOfY(y, lineHeight_);
  BrowseUpdate update;
  PressKind kind = PressKind::BelowRows;
  if (line <= 0) {
    kind = PressKind::Heading;
  } else if (line <= RowCount()) {
    kind = PressKind::Row;
    MoveRowTo(line, update);
  }
  // The press that picks a row is also where the gesture starts; making the row current is
  // not a line step.
  gesture_.Start(line, columns_.PointerColumn(x), tick);
  return {kind, update};
}

BrowseUpdate BrowseModel::MoveGesture(int x, int y, std::uint32_t tick) {
  BrowseUpdate update;
  switch (gesture_.StepTo(LineOfY(y, lineHeight_), tick)) {
    case LineStep::Down:
      MoveRowTo(nAt_ + 1, update);
      break;
    case LineStep::Up:
      MoveRowTo(nAt_ - 1, update);
      break;
    case LineStep::None:
      break;
  }
  const ColumnStep step = gesture_.ColumnTo(columns_.PointerColumn(x));
  if (step != ColumnStep::None) {
    // Dragging left brings the later columns in, as if the pointer pulled the table along.
    SlideTo(columns_.FirstShown() + (step == ColumnStep::Left ? 1 : -1), update);
    // Asked again because the slide can put another column under the pointer; keeping the old one
    // could make the next move count as a further step.
    gesture_.SetColumn(columns_.PointerColumn(x));
  }
  return update;
}

BrowseUpdate BrowseModel::Move(int x, int y, std::uint32_t tick) {
  if (resize_) {
    const int band = std::max(x, resize_->left + 5);
    BrowseUpdate update;
    // Compared before the new place is stored, so a move that leaves the band at its limit asks
    // for no drawing.
    update.bandMoved = band != resize_->band;
    resize_->band = band;
    return update;
  }
  if (gesture_.Active()) return MoveGesture(x, y, tick);
  return {};
}

BrowseUpdate BrowseModel::Release(int y, std::uint32_t tick) {
  BrowseUpdate update;
  if (resize_) {
    // The band is kept at least 5 pixels from the left edge, so a drag from a column with left 40
    // to x 20 stores width 5.
    columns_.SetWidth(resize_->column, resize_->band - resize_->left);
    resize_.reset();
    update.repaint = true;
    return update;
  }
  if (!gesture_.Active()) return update;
  switch (gesture_.Release(LineOfY(y, lineHeight_), tick)) {
    case Coast::ToFirstRow:
      MoveRowTo(1, update);
      break;
    case Coast::ToLastRow:
      MoveRowTo(RowCount(), update);
      break;
    case Coast::None:
      break;
  }
  update.repaint = true;
  return update;
}

BrowseUpdate BrowseModel::Leave() {
  gesture_.Leave();
  BrowseUpdate update;
  update.repaint = true;
  return update;
}

BrowseUpdate BrowseModel::Cancel() {
  BrowseUpdate update;
  // Worked out before the resize and the gesture are ended, as it would be false afterwards.
  update.repaint = resize_.has_value() || gesture_.Active();
  resize_.reset();
  gesture_.Leave();
  return update;
}

PointerShape BrowseModel::Pointer(int x, bool buttonHeld) const {
  if (gesture_.Active()) return PointerShape::OpenHand;
  if (resize_) return PointerShape::SizeWE;
  // With a button held and no resize running, crossing a border does not offer one.
  if (!buttonHeld && columns_.BorderAt(x)) return PointerShape::SizeWE;
  return PointerShape::Arrow;
}

std::optional<ResizeBand> BrowseModel::Band() const {
  if (!resize_) return std::nullopt;
  return ResizeBand{resize_->band - 2, resize_->band + 2};
}

std::vector<LineDraw> BrowseModel::FullRepaint() const {
  std::vector<LineDraw> lines;
  // Asked once, so the loop and the check after it agree even if the count changes meanwhile.
  const int rows = RowCount();
  for (int row = 1; row <= rows; ++row) lines.push_back({row, row, false});
  // Adds no highlight when there are no rows or the current row lies beyond a count that has
  // shrunk.
  if (nAt_ >= 1 && nAt_ <= rows) lines.push_back({nAt_, nAt_, true});
  return lines;
}

}  // namespace velmo
