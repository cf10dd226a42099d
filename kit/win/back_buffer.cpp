/*
 * Each Frame fits the kept memory DC to its area when built and copies the picture to the target
 * when destroyed, so all drawing belongs in between.
 */
#include "kit/win/back_buffer.h"

#include <algorithm>

namespace velmo {

BackBuffer::~BackBuffer() {
  if (!dc_) return;
  SelectObject(dc_, original_);
  DeleteDC(dc_);
}

void BackBuffer::Fit(HDC target, int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (!dc_) {
    dc_ = CreateCompatibleDC(target);
    original_ = GetCurrentObject(dc_, OBJ_BITMAP);
  }
  if (bitmap_ && width == width_ && height == height_) return;
  // A bitmap still selected into a DC cannot be deleted, so the DC's own goes back in before Reset
  // frees the old one.
  SelectObject(dc_, original_);
  bitmap_.Reset(CreateCompatibleBitmap(target, width, height));
  SelectObject(dc_, bitmap_.Get());
  width_ = width;
  height_ = height;
}

BackBuffer::Frame::Frame(BackBuffer& buffer, HDC target, const RECT& area)
    : buffer_(buffer), target_(target), width_(area.right), height_(area.bottom) {
  buffer_.Fit(target, width_, height_);
}

BackBuffer::Frame::~Frame() { BitBlt(target_, 0, 0, width_, height_, buffer_.dc_, 0, 0, SRCCOPY); }

}  // namespace velmo
