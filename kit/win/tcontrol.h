// The base of every bound control: an object listed with its dialog by identifier, joined to
// the template's window when the dialog initialises, whose window procedure it then takes over.
// The window keeps the object in its user data, so either is found from the other.
#pragma once

#include <windows.h>

#include "runtime/value.h"

namespace velmo {

class TDialog;

class TControl {
 public:
  TControl(int id, TDialog& dialog);
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  // The control bound to the window, or nullptr for a window no control of ours holds.
  static TControl* FromHandle(HWND hwnd);

  int nId() const { return nId_; }
  HWND hWnd() const { return hWnd_; }
  TDialog& oWnd() const { return oWnd_; }

  // With a window: EnableWindow, and true if the control was disabled before. Without a
  // window: only the state is recorded (the binding applies it) and there is no value.
  Value Enable();
  Value Disable();
  bool IsEnabled() const;
  // SetFocus on the control's window; nothing without one.
  void SetFocus();
  bool HasFocus() const;

  // Called by the dialog at WM_INITDIALOG, in binding order.
  void Attach(HWND hwnd, HFONT font);

  // Whether the focus may leave this control (its validation). No condition: true.
  virtual bool lValid() { return true; }
  // A cancel button: a field that the focus leaves for it is not validated.
  virtual bool IsCancel() const { return false; }
  // A click reported to the dialog (BN_CLICKED).
  virtual void Click() {}
  // WM_CTLCOLOR* from this control, forwarded by the dialog: a brush, or nullptr for the
  // dialog manager's default colours.
  virtual HBRUSH CtlColor(HDC /*dc*/) { return nullptr; }

 protected:
  // Runs after the window is taken over and given the dialog font.
  virtual void Initiate() {}
  // One typed handler per message in the subclasses; the default is the window's own procedure.
  virtual LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT CallDefault(UINT msg, WPARAM wParam, LPARAM lParam);
  HFONT Font() const { return font_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

  int nId_;
  TDialog& oWnd_;
  HWND hWnd_ = nullptr;
  HFONT font_ = nullptr;
  WNDPROC oldProc_ = nullptr;
  bool enabled_ = true;
};

}  // namespace velmo
