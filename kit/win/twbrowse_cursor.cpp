#include "kit/win/twbrowse_cursor.h"

#include <array>

#include "kit/win/handles.h"

namespace velmo {

namespace {
constexpr int kSize = 32;
constexpr int kHotX = 6, kHotY = 13;

// Four spread fingers above a palm, with a thumb on the left.
bool InHand(int x, int y) {
  if (x >= 5 && x <= 22 && y >= 13 && y <= 27) return true;  // palm
  for (const int finger : {5, 10, 14, 18}) {
    if (x >= finger && x <= finger + 3 && y >= 4 && y <= 13) return true;  // fingers
  }
  return x >= 1 && x <= 5 && y >= 14 + (5 - x) && y <= 21;  // thumb
}

HCURSOR MakeCursor() {
  // AND 1 / XOR 0 is transparent; AND 0 with XOR 0 black, with XOR 1 white.
  std::array<BYTE, kSize * kSize / 8> andMask, xorMask;
  andMask.fill(0xFF);
  xorMask.fill(0x00);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      if (!InHand(x, y)) continue;
      const bool edge =
          !InHand(x - 1, y) || !InHand(x + 1, y) || !InHand(x, y - 1) || !InHand(x, y + 1);
      const int byte = y * kSize / 8 + x / 8;
      const BYTE bit = static_cast<BYTE>(0x80 >> (x % 8));
      andMask[byte] &= static_cast<BYTE>(~bit);
      if (!edge) xorMask[byte] |= bit;
    }
  }
  return CreateCursor(GetModuleHandleA(nullptr), kHotX, kHotY, kSize, kSize, andMask.data(),
                      xorMask.data());
}
}  // namespace

HCURSOR OpenHandCursor() {
  static const Cursor cursor(MakeCursor());
  return cursor.Get();
}

}  // namespace velmo
