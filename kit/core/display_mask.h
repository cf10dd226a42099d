// A Display mask ("@!S12", "@EZ 999,999"): how an entry field turns its value into the
// field's fixed-length text and back. Platform-free, shared by every entry field.
#pragma once

#include <string>
#include <string_view>

#include "runtime/value.h"

namespace velmo {

// Upper-cases only the letters a to z; every other character stays as it is.
unsigned char UpperAsciiLetter(unsigned char c);

class DisplayMask {
 public:
  DisplayMask() = default;
  explicit DisplayMask(std::string_view mask);

  const std::string& Mask() const { return mask_; }
  // "@!S12" -> "@!S12" and ""; "@EZ 999,999" -> "@EZ" and "999,999".
  const std::string& FunctionPart() const { return function_; }
  const std::string& Template() const { return template_; }

  bool UpperCase() const { return upper_; }                // "!"
  int Width() const { return width_; }                     // "S" with digits; 0 when absent
  bool BlankWhenZero() const { return blankZero_; }        // "Z"; see Format
  bool ExchangedSeparators() const { return exchanged_; }  // "E": "." groups digits

  // A template with a digit position makes a number field; otherwise the field holds text.
  bool IsNumeric() const { return numeric_; }
  // A number field's text has one place per template character. A text field's length
  // is its value's length, so this gives 0 for it.
  int Length() const { return static_cast<int>(template_.size()); }

  // The mask used while the field has the focus: every comma removed.
  DisplayMask FocusMask() const;

  // The field's text for a value. Text field: the value's characters, a..z upper-cased
  // with "!". Number field: right-aligned under the template, sign before the first digit,
  // the separator place as described at FormatNumber. "Z" is not applied: the fields
  // always format with the rules of the focused state, so zero shows as "0".
  std::string Format(const Value& value) const;

  // A field's text back into a value. Text field: the text unchanged. Number field:
  // sign from a "-" before the first digit, every "-" and blank dropped, then an optional
  // "+" and the digits up to the first other character (none reads 0).
  Value Read(std::string_view text) const;

 private:
  std::string FormatNumber(double number) const;

  std::string mask_;
  std::string function_;
  std::string template_;
  bool upper_ = false;
  int width_ = 0;
  bool blankZero_ = false;
  bool exchanged_ = false;
  bool numeric_ = false;
};

}  // namespace velmo
