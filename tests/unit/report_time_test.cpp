/*
 * Checks the report's time text for an ordinary local time and for one that has no calendar date.
 */
#include "kit/core/report_time.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmo {
namespace {

TEST(ReportTime, ShowsTheLocalTimeOrUnknown) {
  std::tm moment{};
  moment.tm_year = 2024 - 1900;
  // Months count from 0, so 2 is March.
  moment.tm_mon = 2;
  moment.tm_mday = 5;
  moment.tm_hour = 7;
  moment.tm_min = 8;
  moment.tm_sec = 9;
  // Lets mktime work out daylight saving itself.
  moment.tm_isdst = -1;
  EXPECT_EQ(ReportTime(std::mktime(&moment)), "2024-03-05 07:08:09") << "zero-padded, local";
  EXPECT_EQ(ReportTime(std::numeric_limits<std::time_t>::max()), "unknown")
      << "a time with no local date (localtime gives null) has a defined text";
}

}  // namespace
}  // namespace velmo
