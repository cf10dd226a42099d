/*
 * Turns pointer positions, already converted to lines and columns, into single steps, and decides
 * at release whether the row coasts. Start records where and when; StepTo moves that record at
 * each change of direction, so Release measures only the last straight run.
 */
#include "kit/core/browse_gesture.h"

#include <cstdlib>

namespace velmo {

std::optional<std::int64_t> BrowseGesture::Speed(int lines, std::uint32_t elapsed) {
  if (elapsed == 0) return std::nullopt;
  return std::int64_t{std::abs(lines)} * 4000 / elapsed;
}

Coast BrowseGesture::CoastFor(int startLine, int releaseLine, std::uint32_t elapsed) {
  const auto speed = Speed(releaseLine - startLine, elapsed);
  // The speed must exceed 50: 3 lines in 200 ms give 60 and coast, in 240 ms exactly 50 and do
  // not.
  if (!speed || *speed <= 50) return Coast::None;
  return releaseLine > startLine ? Coast::ToFirstRow : Coast::ToLastRow;
}

void BrowseGesture::Start(int line, int column, std::uint32_t tick) {
  active_ = true;
  startLine_ = line;
  startTick_ = tick;
  line_ = line;
  column_ = column;
}

LineStep BrowseGesture::StepTo(int line, std::uint32_t tick) {
  if (!active_ || line == line_) return LineStep::None;
  const bool down = line > line_;
  line_ = line;
  // Start leaves lastStepDown_ alone, so a gesture can restart at its very first step.
  if (down != lastStepDown_) {
    startLine_ = line;
    startTick_ = tick;
  }
  lastStepDown_ = down;
  return down ? LineStep::Down : LineStep::Up;
}

ColumnStep BrowseGesture::ColumnTo(int column) const {
  if (!active_ || column == column_) return ColumnStep::None;
  return column < column_ ? ColumnStep::Left : ColumnStep::Right;
}

Coast BrowseGesture::Release(int line, std::uint32_t tick) {
  if (!active_) return Coast::None;
  active_ = false;
  // Unsigned difference, so a tick count that wrapped past zero still gives the time passed.
  return CoastFor(startLine_, line, tick - startTick_);
}

}  // namespace velmo
