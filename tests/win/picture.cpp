/*
 * Captures what a control paints and what the screen shows as pixel lists, and compares the two.
 * Rendered and FromDc each draw into a temporary Canvas and return a copy of its pixels, which
 * outlives the canvas. Shown renders the control once on the UI thread, then captures the same
 * screen area repeatedly until no pixel differs or the polling gives up.
 */
#include "tests/win/picture.h"

#include <gtest/gtest.h>

#include "tests/win/driver.h"

namespace velmo::test {

namespace {
HBITMAP MakeDib(int width, int height, const RGBQUAD** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height puts the top row first, so pixel (x, y) is at y * width + x, as Picture::At
  // expects.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* memory = nullptr;
  const HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
  *bits = static_cast<const RGBQUAD*>(memory);
  return dib;
}
}  // namespace

// Members are initialized in declaration order: bits_ becomes null before MakeDib stores the pixel
// address in it. Declared after bitmap_, it would be reset to null.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      dc_(CreateCompatibleDC(nullptr)),
      bitmap_(MakeDib(width, height, &bits_)),
      old_(SelectObject(dc_, bitmap_)) {}

Canvas::~Canvas() {
  // A bitmap cannot be deleted properly while selected into a DC, so the old one goes back first.
  SelectObject(dc_, old_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

Picture Canvas::Read() const {
  // GDI may batch drawing calls; the flush completes them before memory is read directly.
  GdiFlush();
  Picture p{width_, height_, {}};
  p.pixels.reserve(static_cast<size_t>(width_) * height_);
  for (int i = 0; i < width_ * height_; ++i) {
    p.pixels.push_back(RGB(bits_[i].rgbRed, bits_[i].rgbGreen, bits_[i].rgbBlue));
  }
  return p;
}

Picture FromDc(HDC source, int x, int y, int width, int height) {
  Canvas canvas(width, height);
  BitBlt(canvas.Get(), 0, 0, width, height, source, x, y, SRCCOPY | CAPTUREBLT);
  return canvas.Read();
}

Picture Rendered(HWND control) {
  RECT client;
  GetClientRect(control, &client);
  Canvas canvas(client.right, client.bottom);
  SendMessageA(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Get()), PRF_CLIENT);
  return canvas.Read();
}

int Differences(const Picture& a, const Picture& b) {
  int n = 0;
  // Only the shared length is compared, so pixels beyond the shorter picture are not counted.
  for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
    n += a.pixels[i] != b.pixels[i];
  return n;
}

Picture Shown(Driver& d, int id) {
  const Picture rendered = d.OnUi([&] { return Rendered(d.Item(id)); });
  const POINT at = d.ScreenPoint(id, 0, 0);
  int differing = 0;
  const bool agrees = PollUntil([&] {
    const HDC screen = GetDC(nullptr);
    differing = Differences(rendered, FromDc(screen, at.x, at.y, rendered.width, rendered.height));
    ReleaseDC(nullptr, screen);
    return differing == 0;
  });
  if (agrees) return rendered;
  ADD_FAILURE() << "control " << id << ": the screen still differs from what it paints in "
                << differing << " pixels";
  return rendered;
}

}  // namespace velmo::test
