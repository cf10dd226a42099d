/*
 * Joins a control object to its template window by swapping the window procedure. Each message
 * then enters WindowProc, which finds the object through the window's user data and hands it to
 * the virtual HandleMessage; what a subclass leaves goes through CallDefault to the saved
 * procedure. The link is undone by whichever ends first, the window or the object.
 */
#include "kit/win/tcontrol.h"

#include "kit/win/tdialog.h"
#include "runtime/module.h"

namespace velmo {

TControl::TControl(int id, TDialog& dialog) : nId_(id), oWnd_(dialog) {}

TControl::~TControl() {
  // The window can outlive the object, so its own procedure is put back before the pointer in the
  // user data dangles.
  if (hWnd_ && IsWindow(hWnd_)) {
    SetWindowLongPtrA(hWnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(oldProc_));
    SetWindowLongPtrA(hWnd_, GWLP_USERDATA, 0);
  }
}

// The user data is read in the process's own memory; a window property would be asked of the
// window server at every message. Only a window running our procedure holds a control there.
TControl* TControl::FromHandle(HWND hwnd) {
  if (!hwnd ||
      GetWindowLongPtrA(hwnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&TControl::WindowProc)) {
    return nullptr;
  }
  return reinterpret_cast<TControl*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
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

// Before Attach the recorded flag answers; afterwards the window's actual state does.
bool TControl::IsEnabled() const { return hWnd_ ? IsWindowEnabled(hWnd_) != 0 : enabled_; }

void TControl::SetFocus() {
  if (hWnd_) ::SetFocus(hWnd_);
}

bool TControl::HasFocus() const { return hWnd_ && GetFocus() == hWnd_; }

void TControl::Attach(HWND hwnd, HFONT font) {
  hWnd_ = hwnd;
  font_ = font;
  EnableWindow(hwnd, enabled_ ? TRUE : FALSE);
  // The pointer is stored before the procedure is swapped, because WindowProc gives a message with
  // no object to DefWindowProcA, bypassing the control's own procedure.
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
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
  TControl* self = FromHandle(hwnd);
  if (!self) return DefWindowProcA(hwnd, msg, wParam, lParam);
  try {
    if (msg == WM_NCDESTROY) {
      const WNDPROC old = self->oldProc_;
      SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
      // With the handle cleared, the destructor leaves the dead window alone, and CallDefault
      // would pass null, hence the direct call with hwnd.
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
