// A drag gesture over the row browse: which line and column steps each pointer move makes, and
// whether the release is fast enough for the current row to coast. Ticks come from the caller.
#pragma once

#include <cstdint>
#include <optional>

namespace velmo {

enum class LineStep { None, Up, Down };
enum class ColumnStep { None, Left, Right };
enum class Coast { None, ToFirstRow, ToLastRow };

class BrowseGesture {
 public:
  // Whole part of lines x 4000 / elapsed milliseconds; none when no time passed.
  static std::optional<std::int64_t> Speed(int lines, std::uint32_t elapsed);
  // Faster than 50: to the first row when the release line lies below the start line, to the
  // last row when it lies above.
  static Coast CoastFor(int startLine, int releaseLine, std::uint32_t elapsed);

  void Start(int line, int column, std::uint32_t tick);
  bool Active() const { return active_; }
  int StartLine() const { return startLine_; }
  std::uint32_t StartTick() const { return startTick_; }

  // A move onto another line is one step, whatever the distance. A step against the browse's
  // previous one starts the gesture anew at this line and tick.
  LineStep StepTo(int line, std::uint32_t tick);
  // A move into another column than the recorded one; the caller records the column again
  // with SetColumn once it has slid the columns.
  ColumnStep ColumnTo(int column) const;
  void SetColumn(int column) { column_ = column; }

  Coast Release(int line, std::uint32_t tick);
  void Leave() { active_ = false; }

 private:
  bool active_ = false;
  int startLine_ = 0;
  std::uint32_t startTick_ = 0;
  int line_ = 0;
  int column_ = 0;
  // Belongs to the browse, not to one gesture; the very first step counts as following a
  // downward one.
  bool lastStepDown_ = true;
};

}  // namespace velmo
