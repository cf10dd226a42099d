/*
 * Plays gestures into BrowseGesture with made-up tick counts, so no clock or window is involved. A
 * press starts a gesture at a line, column and tick, steps follow as the line changes, and the
 * release compares start and end to decide whether the list coasts. A step against the last
 * direction moves the start to that step. That direction is kept in the object from one gesture to
 * the next, so the order of calls within a test matters.
 */
#include "kit/core/browse_gesture.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmo {
namespace {

TEST(BrowseGesture, SpeedAndCoastingForGivenTicks) {
  struct Case {
    int startLine;
    int releaseLine;
    std::uint32_t elapsed;
    Coast coast;
    const char* why;
  };
  const std::vector<Case> cases{
      {1, 2, 1, Coast::ToFirstRow, "4000 per line per ms: released below the start"},
      {1, 2, 78, Coast::ToFirstRow, "4000 / 78 is 51, over 50"},
      {1, 2, 79, Coast::None, "4000 / 79 is 50.6, whole part 50 is not over 50"},
      {1, 2, 80, Coast::None, "exactly 50 is not over 50"},
      {1, 2, 0, Coast::None, "no time passed, no coasting"},
      {2, 1, 78, Coast::ToLastRow, "released above the start"},
      {3, 0, 235, Coast::ToLastRow, "three lines: 12000 / 235 is 51"},
      {3, 0, 236, Coast::None, "three lines: 12000 / 236 is 50"},
      {2, 2, 1, Coast::None, "no lines between, no speed"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BrowseGesture::CoastFor(c.startLine, c.releaseLine, c.elapsed), c.coast)
        << "from line " << c.startLine << " to " << c.releaseLine << " in " << c.elapsed
        << " ms: " << c.why;
  }
  // 4000 x 3 / 1000 = 12: the sign of the line difference picks the coasting direction but does
  // not affect the speed.
  EXPECT_EQ(BrowseGesture::Speed(-3, 1000), 12) << "lines between count without sign";
}

TEST(BrowseGesture, EachMoveOntoAnotherLineIsOneStep) {
  BrowseGesture gesture;
  EXPECT_EQ(gesture.StepTo(4, 0), LineStep::None) << "no gesture, no step";
  gesture.Start(1, 1, 100);
  EXPECT_EQ(gesture.StepTo(1, 110), LineStep::None) << "the same line is no step";
  EXPECT_EQ(gesture.StepTo(5, 120), LineStep::Down) << "a jump over lines is still one step";
  EXPECT_EQ(gesture.StepTo(4, 130), LineStep::Up);
  EXPECT_EQ(gesture.ColumnTo(1), ColumnStep::None) << "the press's column is recorded";
  EXPECT_EQ(gesture.ColumnTo(0), ColumnStep::Left);
  EXPECT_EQ(gesture.ColumnTo(2), ColumnStep::Right);
}

TEST(BrowseGesture, ATurnRestartsTheGestureAtThatStep) {
  BrowseGesture gesture;
  gesture.Start(3, 1, 1000);
  gesture.StepTo(4, 1100);
  EXPECT_EQ(gesture.StartLine(), 3) << "the very first step counts as following a downward one";
  gesture.StepTo(3, 1200);
  EXPECT_EQ(gesture.StartLine(), 3) << "turning up starts anew at the step's line";
  EXPECT_EQ(gesture.StartTick(), 1200u) << "and at the step's moment";
  gesture.StepTo(2, 1205);
  EXPECT_EQ(gesture.StartTick(), 1200u) << "a step the same way keeps the start";
  // From the press it would be 8000 / 220 = 36, too slow to coast; from the turn it is 8000 / 20 =
  // 400.
  EXPECT_EQ(gesture.Release(1, 1220), Coast::ToLastRow)
      << "speed counts from the turn: 2 lines in 20 ms, not in 220 ms";
}

TEST(BrowseGesture, TheLastStepDirectionOutlivesTheGesture) {
  BrowseGesture gesture;
  gesture.Start(3, 1, 0);
  gesture.StepTo(2, 10);
  gesture.Release(2, 20);

  gesture.Start(4, 1, 1000);
  gesture.StepTo(3, 1005);
  EXPECT_EQ(gesture.StartLine(), 4)
      << "the previous gesture ended going up, so going up again is no turn";
  EXPECT_EQ(gesture.Release(3, 1010), Coast::ToLastRow) << "one line in 10 ms, released above";
}

TEST(BrowseGesture, ReleaseMeasuresAcrossATickWrap) {
  BrowseGesture gesture;
  gesture.Start(1, 1, 0xFFFFFFF0u);
  gesture.StepTo(2, 0xFFFFFFF8u);
  // Unsigned subtraction wraps as well: 0x10 - 0xFFFFFFF0 is 0x20, and 4000 / 32 = 125 is over 50.
  EXPECT_EQ(gesture.Release(2, 0x10u), Coast::ToFirstRow)
      << "32 ms passed although the tick count wrapped past zero";
  EXPECT_FALSE(gesture.Active()) << "the release ends the gesture";
}

TEST(BrowseGesture, LeavingEndsWithoutCoasting) {
  BrowseGesture gesture;
  gesture.Start(1, 1, 0);
  gesture.StepTo(2, 1);
  // Without this, one line in 2 ms gives speed 2000 and would coast.
  gesture.Leave();
  EXPECT_EQ(gesture.Release(2, 2), Coast::None) << "a release after leaving belongs to no gesture";
}

}  // namespace
}  // namespace velmo
