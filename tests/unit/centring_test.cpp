/*
 * Checks how a dialog's top left corner is placed to centre it on a screen.
 */
#include "kit/core/centring.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(CentredOrigin, HalvesAreTruncatedAndNothingIsClamped) {
  // Screen and dialog are halved separately: truncating (1024 - 351) / 2 would give 336, not 337.
  EXPECT_EQ(CentredOrigin(0, 0, 1024, 768, 351, 329), (Origin{337, 220}))
      << "512 - 175 and 384 - 164";
  EXPECT_EQ(CentredOrigin(0, 0, 1024, 768, 353, 339), (Origin{336, 215}));
  EXPECT_EQ(CentredOrigin(0, 0, 1024, 768, 400, 900), (Origin{312, -66}))
      << "a dialog taller than the screen gets a negative top";
  EXPECT_EQ(CentredOrigin(-1280, 10, 1280, 1024, 300, 200), (Origin{-790, 422}))
      << "the screen's own origin is added";
}

}  // namespace
}  // namespace velmo
