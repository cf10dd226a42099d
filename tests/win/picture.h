// A control's picture as pixels: rendered by the control itself into a bitmap of the test's own
// through WM_PRINTCLIENT, which does not wait for Wine to bring the screen up to date.
#pragma once

#include <windows.h>

#include <vector>

namespace velmo::test {

class Driver;

struct Picture {
  int width = 0, height = 0;
  std::vector<COLORREF> pixels;
  COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

// A 32-bit top-down DIB selected into a memory DC of its own while the canvas lasts.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  HDC Get() const { return dc_; }
  Picture Read() const;

 private:
  int width_, height_;
  HDC dc_;
  const RGBQUAD* bits_ = nullptr;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

// How many pixels of two pictures of one size differ.
int Differences(const Picture& a, const Picture& b);
// The pixels of an area of a DC.
Picture FromDc(HDC source, int x, int y, int width, int height);
// The control's client area as it paints it; call it on the control's thread.
Picture Rendered(HWND control);
// The control's picture as it paints it, once the screen shows the same: what it draws must
// also reach the user, and Wine brings the screen up to date later than the queue empties.
// A screen that does not come to show it within a few seconds fails the test.
Picture Shown(Driver& d, int id);

}  // namespace velmo::test
