/*
 * Checks both directions of a display mask: Format turns a value into the text a field shows, and
 * Read turns typed text back into a value. A mask is a function part and, after a blank, a
 * template; the template's digit places decide whether the field is numeric. FocusMask derives the
 * comma-free mask used while a number is edited, so several tests build the full mask first and
 * take the focus mask from it.
 */
#include "kit/core/display_mask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace velmo {
namespace {

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(DisplayMaskTest, SplitsFunctionPartAndTemplate) {
  const DisplayMask code("@!S12");
  EXPECT_EQ(code.FunctionPart(), "@!S12");
  EXPECT_EQ(code.Template(), "") << "a mask without a blank has no template";
  EXPECT_TRUE(code.UpperCase()) << "\"!\" turns letters to upper case";
  EXPECT_EQ(code.Width(), 12) << "\"S\" takes the digits after it as a width";
  EXPECT_FALSE(code.IsNumeric()) << "no digit positions: the field holds text";

  const DisplayMask quantity("@EZ 999,999");
  EXPECT_EQ(quantity.FunctionPart(), "@EZ");
  EXPECT_EQ(quantity.Template(), "999,999") << "the template is what follows the first blank";
  EXPECT_TRUE(quantity.ExchangedSeparators());
  EXPECT_TRUE(quantity.BlankWhenZero());
  EXPECT_FALSE(quantity.UpperCase());
  EXPECT_TRUE(quantity.IsNumeric());
  EXPECT_EQ(quantity.Length(), 7);

  const DisplayMask focus = quantity.FocusMask();
  EXPECT_EQ(focus.Template(), "999999") << "the focus mask drops every comma";
  EXPECT_EQ(focus.Length(), 6);
  EXPECT_TRUE(focus.ExchangedSeparators()) << "the function part survives";
  EXPECT_EQ(code.FocusMask().Mask(), "@!S12") << "the code mask has no comma to drop";
}

struct NumberRow {
  double value;
  std::string focused;
  std::string full;
};

TEST(DisplayMaskTest, FormatsTheSampleQuantities) {
  const DisplayMask full("@EZ 999,999");
  const DisplayMask focus = full.FocusMask();
  // The focus mask has six digit places, the full one seven places with the separator at index 3.
  // For -123 the digits fill indexes 4 to 6 and the unused separator place takes the minus; for
  // -1234 a digit stands left of it, so "." is shown and the minus goes before the 1.
  const NumberRow rows[] = {
      {0, Blanks(5) + "0", Blanks(6) + "0"},
      {12, Blanks(4) + "12", Blanks(5) + "12"},
      {1234, Blanks(2) + "1234", Blanks(2) + "1.234"},
      {123456, "123456", "123.456"},
      {-5, Blanks(4) + "-5", Blanks(5) + "-5"},
      {-123, Blanks(2) + "-123", Blanks(3) + "-123"},
      {-1234, Blanks(1) + "-1234", Blanks(1) + "-1.234"},
      {-12345, "-12345", "-12.345"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(focus.Format(Value(row.value)), row.focused)
        << row.value << ": six places, right-aligned, no separator";
    EXPECT_EQ(full.Format(Value(row.value)), row.full)
        << row.value
        << ": seven places, \".\" only with a digit to its left, "
           "a minus sign moves into the separator place";
  }
  EXPECT_EQ(full.Format(Value(-123)).find('-'), 3u)
      << "the minus sign moves into the separator place";
  EXPECT_EQ(full.Format(Value(0)), Blanks(6) + "0") << "\"Z\" never blanks a zero";
}

TEST(DisplayMaskTest, MarksNumbersThatDoNotFit) {
  const DisplayMask focus("@EZ 999999");
  EXPECT_EQ(focus.Format(Value(1234567)), "******") << "seven digits do not fit six places";
  EXPECT_EQ(focus.Format(Value(-123456)), "******") << "a sign and six digits do not fit";
  // Values a Value callback can hand back that no whole-number type holds.
  const DisplayMask full("@EZ 999,999");
  // Converting a double to an integer type that cannot hold it is undefined in C++, so the size
  // has to be tested on the double itself. 1e19 is over the 64-bit limit of 9223372036854775807,
  // and NaN fails every < and > comparison, so a range test has to be written to reject it.
  for (const double huge : {1e19, -1e19, 9223372036854775808.0, -9223372036854775808.0, 1e308,
                            HUGE_VAL, -HUGE_VAL, std::nan("")}) {
    EXPECT_EQ(focus.Format(Value(huge)), "******") << huge << ": every place marked";
    EXPECT_EQ(full.Format(Value(huge)), "*******") << huge << ": the separator place too";
  }
  EXPECT_EQ(focus.Format(Value(999999.4)), "999999") << "rounded to a whole number that fits";
  // 999999.5 becomes 1000000, seven digits for six places.
  EXPECT_EQ(focus.Format(Value(999999.5)), "******") << "rounded away from zero, it does not";
  EXPECT_EQ(focus.Format(Value(-0.4)), Blanks(5) + "0") << "rounded to zero: no minus sign";
}

TEST(DisplayMaskTest, CodeTextUpperCasesOnlyAsciiLetters) {
  const DisplayMask code("@!S12");
  // The width of 12 from the mask does not cut the text: 14 characters go in and 14 come out.
  EXPECT_EQ(code.Format(Value("abc" + Blanks(11))), "ABC" + Blanks(11));
  EXPECT_EQ(code.Format(Value(Blanks(14))), Blanks(14)) << "an empty code is 14 blanks";
  const std::string accented = "\xE9z" + Blanks(12);
  EXPECT_EQ(code.Format(Value(accented)), "\xE9Z" + Blanks(12))
      << "formatting turns only a to z to capitals";
  EXPECT_EQ(code.Read("aB c" + Blanks(10)), Value("aB c" + Blanks(10)))
      << "a text reads back unchanged";
}

struct ReadRow {
  std::string text;
  double value;
  const char* why;
};

TEST(DisplayMaskTest, ReadsQuantityTexts) {
  const DisplayMask focus = DisplayMask("@EZ 999,999").FocusMask();
  // Digits are joined across blanks and a minus until another character ends them: in "1-2" the
  // minus is dropped and the result is 12, while "5+2" stops at the plus with 5. A minus negates
  // only before the first digit.
  const ReadRow rows[] = {
      {"1  2  ", 12, "blanks between digits are dropped"},
      {"5   12", 512, "blanks between digits are dropped"},
      {"5+2   ", 5, "digits stop at the first other character"},
      {"-5    ", -5, "a leading minus makes it negative"},
      {"  -123", -123, "a minus before the first digit counts after blanks"},
      {"5-    ", 5, "a minus after the first digit is ignored"},
      {"1-2   ", 12, "a minus after the first digit is dropped, the digits join"},
      {"+12   ", 12, "one leading plus is allowed"},
      {"-+5   ", -5, "the minus goes first, then the plus is read"},
      {"      ", 0, "no digits reads 0"},
      {"-     ", 0, "a lone minus reads 0"},
      {"+-    ", 0, "no digits reads 0"},
      {"123456", 123456, "six digits"},
      {"-99999", -99999, "the most negative number the field can hold"},
  };
  for (const auto& row : rows) {
    const Value read = focus.Read(row.text);
    ASSERT_TRUE(read.IsNumber()) << row.text;
    EXPECT_EQ(read.Number(), row.value) << "\"" << row.text << "\": " << row.why;
  }
  // 0.0 and -0.0 compare equal, so EXPECT_EQ could not tell them apart; the sign bit can.
  EXPECT_FALSE(std::signbit(focus.Read("-0    ").Number())) << "minus zero reads as plain 0";
}

TEST(DisplayMaskTest, FocusTextReadsBackItsValue) {
  const DisplayMask focus = DisplayMask("@EZ 999,999").FocusMask();
  // -99999 is the lowest value that fits, because the sign takes one of the six places.
  for (const double value : {0.0, 7.0, 1234.0, 999999.0, -1.0, -99999.0}) {
    EXPECT_EQ(focus.Read(focus.Format(Value(value))).Number(), value)
        << "leaving an untouched field keeps its value";
  }
}

}  // namespace
}  // namespace velmo
