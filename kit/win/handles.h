// Owning and non-owning wrappers for Win32 handles, scope guards for device contexts and locked
// memory, and a guard that runs a step at the end of a scope. No control code releases by hand.
#pragma once

#include <windows.h>

#include <utility>

namespace velmo {

// A move-only owner of one handle, released by Close when it is replaced or its owner ends.
// Null means no handle.
template <typename H, auto Close>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(H handle) : handle_(handle) {}
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.handle_, nullptr));
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  ~UniqueHandle() { Reset(); }

  H Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  void Reset(H handle = nullptr) {
    if (handle_) Close(handle_);
    handle_ = handle;
  }
  // Gives the handle up without releasing it, to whoever owns it from now on.
  H Release() { return std::exchange(handle_, nullptr); }

 private:
  H handle_ = nullptr;
};

// A move-only owner of one GDI object (brush, bitmap, font, pen).
template <typename H>
using GdiObject = UniqueHandle<H, &DeleteObject>;
using Bitmap = GdiObject<HBITMAP>;
using Font = GdiObject<HFONT>;
using Pen = GdiObject<HPEN>;
using Module = UniqueHandle<HMODULE, &FreeLibrary>;
// A function of a module loaded at run time, through a pointer without a signature, which any
// function pointer converts to and from.
template <typename Fn>
Fn Entry(HMODULE module, const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}
using Cursor = UniqueHandle<HCURSOR, &DestroyCursor>;
using GlobalMemory = UniqueHandle<HGLOBAL, &GlobalFree>;

// A kernel object's handle. CreateFile fails with INVALID_HANDLE_VALUE, which is kept as none.
class File : public UniqueHandle<HANDLE, &CloseHandle> {
 public:
  explicit File(HANDLE handle) : UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
};

// Runs a step when the scope ends, however it ends: the reset of a mark set around a call.
template <typename F>
class ScopeExit {
 public:
  explicit ScopeExit(F step) : step_(std::move(step)) {}
  ~ScopeExit() { step_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  F step_;
};

// GlobalLock / GlobalUnlock: the memory's address while the guard lives, null if it cannot be
// locked.
class GlobalLockGuard {
 public:
  explicit GlobalLockGuard(HGLOBAL memory) : memory_(memory), data_(GlobalLock(memory)) {}
  ~GlobalLockGuard() {
    if (data_) GlobalUnlock(memory_);
  }
  GlobalLockGuard(const GlobalLockGuard&) = delete;
  GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;
  void* Get() const { return data_; }

 private:
  HGLOBAL memory_;
  void* data_;
};

// A solid brush that makes a new handle only when its colour changes.
class Brush {
 public:
  Brush() = default;
  explicit Brush(COLORREF colour) { SetColour(colour); }
  HBRUSH Get() const { return brush_.Get(); }
  COLORREF Colour() const { return colour_; }
  void SetColour(COLORREF colour) {
    if (brush_ && colour == colour_) return;
    brush_.Reset(CreateSolidBrush(colour));
    colour_ = colour;
  }

 private:
  GdiObject<HBRUSH> brush_;
  COLORREF colour_ = 0;
};

// Selects an object into a DC for the guard's lifetime.
class SelectGuard {
 public:
  SelectGuard(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~SelectGuard() { SelectObject(dc_, old_); }
  SelectGuard(const SelectGuard&) = delete;
  SelectGuard& operator=(const SelectGuard&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// SaveDC / RestoreDC: whatever is selected, set or clipped meanwhile is undone.
class DcState {
 public:
  explicit DcState(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
  ~DcState() { RestoreDC(dc_, saved_); }
  DcState(const DcState&) = delete;
  DcState& operator=(const DcState&) = delete;

 private:
  HDC dc_;
  int saved_;
};

// GetDC / ReleaseDC.
class WindowDc {
 public:
  explicit WindowDc(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
  ~WindowDc() { ReleaseDC(hwnd_, dc_); }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HWND hwnd_;
  HDC dc_;
};

// BeginPaint / EndPaint.
class PaintDc {
 public:
  explicit PaintDc(HWND hwnd) : hwnd_(hwnd) { dc_ = BeginPaint(hwnd, &ps_); }
  ~PaintDc() { EndPaint(hwnd_, &ps_); }
  PaintDc(const PaintDc&) = delete;
  PaintDc& operator=(const PaintDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HWND hwnd_;
  PAINTSTRUCT ps_{};
  HDC dc_;
};

}  // namespace velmo
