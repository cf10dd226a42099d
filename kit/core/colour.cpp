#include "kit/core/colour.h"

#include <cmath>
#include <cstdint>

namespace velmo {

namespace {
int LowByte(const Value& part) {
  if (!part.IsNumber() || !std::isfinite(part.Number())) return 0;
  const double whole = std::trunc(part.Number());
  // fmod keeps the low bits of numbers far beyond the range of an integer.
  const double wrapped = std::fmod(whole, 256.0);
  return (static_cast<int>(wrapped) + 256) % 256;
}
}  // namespace

int NRGB(const Value& red, const Value& green, const Value& blue) {
  return LowByte(red) | (LowByte(green) << 8) | (LowByte(blue) << 16);
}

}  // namespace velmo
