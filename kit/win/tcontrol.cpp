#include "kit/win/tcontrol.h"

#include "kit/win/tdialog.h"
#include "runtime/module.h"

namespace velmo {

namespace {
constexpr char kObjectProp[] = "velmo.control";
}

TControl::TControl(int id, TDialog& dialog) : nId_(id), oWnd_(dialog) {}

TControl::~TControl() {
  if (hWnd_ && IsWindow(hWnd_)) {
    SetWindowLongPtrA(hWnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(oldProc_));
    RemovePropA(hWnd_, kObjectProp);
  }
}

Value TControl::Enable() {
  enabled_ = true;
  if (!hWnd_) return {};
  return EnableWindow(hWnd_, TRUE) != 0;
}

Value TControl::Disable() {
  enabled_ = false;
  if (!hWnd_) return {};
  return EnableWindow(hWnd_, FALSE) != 0;
}

bool TControl::IsEnabled() const { return hWnd_ ? IsWindowEnabled(hWnd_) != 0 : enabled_; }

void TControl::SetFocus() {
  if (hWnd_) ::SetFocus(hWnd_);
}

bool TControl::HasFocus() const { return hWnd_ && GetFocus() == hWnd_; }

void TControl::Attach(HWND hwnd, HFONT font) {
  hWnd_ = hwnd;
  font_ = font;
  EnableWindow(hwnd, enabled_ ? TRUE : FALSE);
  SetPropA(hwnd, kObjectProp, this);
  oldProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TControl::WindowProc)));
  SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  Initiate();
}

LRESULT TControl::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  return CallDefault(msg, wParam, lParam);
}

LRESULT TControl::CallDefault(UINT msg, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(oldProc_, hWnd_, msg, wParam, lParam);
}

LRESULT CALLBACK TControl::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* self = static_cast<TControl*>(GetPropA(hwnd, kObjectProp));
  if (!self) return DefWindowProcA(hwnd, msg, wParam, lParam);
  try {
    if (msg == WM_NCDESTROY) {
      const WNDPROC old = self->oldProc_;
      SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
      RemovePropA(hwnd, kObjectProp);
      self->hWnd_ = nullptr;
      return CallWindowProcA(old, hwnd, msg, wParam, lParam);
    }
    // The focus work common to all controls: the dialog notes its focused control.
    if (msg == WM_SETFOCUS) self->oWnd_.Ledger().NoteFocus(self->nId_);
    return self->HandleMessage(msg, wParam, lParam);
  } catch (...) {
    HandleCurrentException();
  }
}

}  // namespace velmo
