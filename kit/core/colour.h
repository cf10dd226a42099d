// Colour values: red + green * 256 + blue * 65536, the packing the toolkit uses throughout.
#pragma once

#include "runtime/value.h"

namespace velmo {

// Packs a Colour value. Each part is cut toward zero and only its low 8 bits count;
// a missing or non-numeric part counts as 0.
int NRGB(const Value& red = {}, const Value& green = {}, const Value& blue = {});

}  // namespace velmo
