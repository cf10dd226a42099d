// Double buffering for every control's paint: the picture is composed in a memory DC and copied
// to the screen in one step, so a repaint never flickers. The DC and its bitmap are kept from
// one paint to the next and made anew only when the size changes.
#pragma once

#include <windows.h>

#include "kit/win/handles.h"

namespace velmo {

class BackBuffer {
 public:
  BackBuffer() = default;
  ~BackBuffer();
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;

  // One paint: Get() is the memory DC, with a bitmap of the area's size; the picture is copied
  // to the target's origin when the frame ends. The DC keeps what the last paint left selected
  // or set in it: a paint that clips it, or draws with settings it does not set itself, saves
  // and restores its state (DcState).
  class Frame {
   public:
    Frame(BackBuffer& buffer, HDC target, const RECT& area);
    ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    HDC Get() const { return buffer_.dc_; }

   private:
    BackBuffer& buffer_;
    HDC target_;
    int width_, height_;
  };

 private:
  void Fit(HDC target, int width, int height);

  HDC dc_ = nullptr;
  Bitmap bitmap_;
  HGDIOBJ original_ = nullptr;  // the DC's own bitmap, put back before the DC goes
  int width_ = 0, height_ = 0;
};

}  // namespace velmo
