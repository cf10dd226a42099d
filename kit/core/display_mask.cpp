#include "kit/core/display_mask.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velmo {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

unsigned char UpperAsciiLetter(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

DisplayMask::DisplayMask(std::string_view mask) : mask_(mask) {
  if (!mask.empty() && mask.front() == '@') {
    const auto blank = mask.find(' ');
    function_ = std::string(mask.substr(0, blank));
    if (blank != std::string_view::npos) template_ = std::string(mask.substr(blank + 1));
  } else {
    template_ = std::string(mask);
  }
  for (std::size_t i = 1; i < function_.size(); ++i) {
    switch (function_[i]) {
      case '!':
        upper_ = true;
        break;
      case 'Z':
        blankZero_ = true;
        break;
      case 'E':
        exchanged_ = true;
        break;
      case 'S': {
        int width = 0;
        while (i + 1 < function_.size() && IsDigit(function_[i + 1])) {
          width = width * 10 + (function_[++i] - '0');
        }
        width_ = width;
        break;
      }
      default:
        break;
    }
  }
  numeric_ = template_.find('9') != std::string::npos;
}

DisplayMask DisplayMask::FocusMask() const {
  std::string focus = mask_;
  focus.erase(std::remove(focus.begin(), focus.end(), ','), focus.end());
  return DisplayMask(focus);
}

std::string DisplayMask::Format(const Value& value) const {
  if (!numeric_) {
    std::string text = value.Text();
    if (upper_) {
      for (char& c : text) c = static_cast<char>(UpperAsciiLetter(static_cast<unsigned char>(c)));
    }
    return text;
  }
  return FormatNumber(value.Number());
}

// The digit positions are filled first as one right-aligned run (sign included); the
// template's other places are then laid over them. A separator shows the group mark
// only with a digit to its left; otherwise it repeats its left neighbour, and a minus
// sign standing there moves into it so that it stays next to the first digit.
std::string DisplayMask::FormatNumber(double number) const {
  const auto places = static_cast<std::size_t>(std::count(template_.begin(), template_.end(), '9'));
  const std::string overflow(template_.size(), '*');
  // Rounded half away from zero; too large for the places (infinities and NaN too): all "*".
  const double whole = std::round(number);
  if (!std::isfinite(whole)) return overflow;
  char digits[400];  // the largest double has 309 digits
  std::snprintf(digits, sizeof digits, "%.0f", std::fabs(whole));
  std::string run = digits;
  if (whole < 0) run.insert(run.begin(), '-');
  if (run.size() > places) return overflow;
  run.insert(run.begin(), places - run.size(), ' ');

  const char groupMark = exchanged_ ? '.' : ',';
  std::string text(template_.size(), ' ');
  std::size_t next = 0;
  for (std::size_t i = 0; i < template_.size(); ++i) {
    const char t = template_[i];
    if (t == '9') {
      text[i] = run[next++];
    } else if (t == ',') {
      const char left = i > 0 ? text[i - 1] : ' ';
      if (IsDigit(left)) {
        text[i] = groupMark;
      } else if (left == '-') {
        text[i] = '-';
        text[i - 1] = ' ';
      } else {
        text[i] = left;
      }
    } else {
      text[i] = t;
    }
  }
  return text;
}

Value DisplayMask::Read(std::string_view text) const {
  if (!numeric_) return Value(std::string(text));

  bool negative = false;
  for (char c : text) {
    if (IsDigit(c)) break;
    if (c == '-') negative = true;
  }
  std::string rest;
  for (char c : text) {
    if (c != '-' && c != ' ') rest.push_back(c);
  }
  std::size_t i = 0;
  if (i < rest.size() && rest[i] == '+') ++i;
  double number = 0;
  for (; i < rest.size() && IsDigit(rest[i]); ++i) number = number * 10 + (rest[i] - '0');
  return Value(negative && number != 0 ? -number : number);
}

}  // namespace velmo
