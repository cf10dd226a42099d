// Where a dialog goes when it is centred on the screen: halves truncated toward zero,
// nothing clamped, so a dialog larger than the screen gets a negative left or top.
#pragma once

namespace velmo {

struct Origin {
  int left;
  int top;
  bool operator==(const Origin&) const = default;
};

constexpr Origin CentredOrigin(int screenLeft, int screenTop, int screenWidth, int screenHeight,
                               int width, int height) {
  return {screenLeft + screenWidth / 2 - width / 2, screenTop + screenHeight / 2 - height / 2};
}

}  // namespace velmo
