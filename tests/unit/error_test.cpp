/*
 * Pins the exact text and the attributes of toolkit errors by building them directly, so a change
 * of one blank or line break fails here.
 */
#include "runtime/error.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(ToolkitErrors, DescriptionLinesAreExact) {
  EXPECT_EQ(CannotCreateDialogBox("DLG_GENAUT").DescriptionLine(),
            "Error Toolkit/3  Cannot create Dialog Box: \r\n" + std::string(22, ' ') +
                "Resource: DLG_GENAUT")
      << "the template name stands on a second line behind 22 blanks";
  // The number is padded to six places after "No: ", so 90 gets four blanks in front and 4050 gets
  // two.
  EXPECT_EQ(NonDefinedId(90).DescriptionLine(), "Error Toolkit/1  Non defined Id: No:     90");
  EXPECT_EQ(NonDefinedId(4050).DescriptionLine(), "Error Toolkit/1  Non defined Id: No:   4050");
  EXPECT_EQ(NonDefinedId(100).Operation(), "No:    100") << "right-aligned in six places";
  const Error e = CannotCreateDialogBox("X");
  EXPECT_EQ(e.Subsystem(), "Toolkit");
  EXPECT_EQ(e.SubCode(), 3);
  EXPECT_EQ(e.GetSeverity(), Severity::kError);
  EXPECT_FALSE(e.CanDefault() || e.CanRetry()) << "neither defaultable nor retryable";
}

}  // namespace
}  // namespace velmo
