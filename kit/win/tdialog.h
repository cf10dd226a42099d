// The dialog object: made from a template name, it lists the controls bound to it by
// identifier and runs the modal dialog, joining each control to its window at WM_INITDIALOG.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/core/focus_ledger.h"
#include "kit/win/handles.h"
#include "kit/win/tcontrol.h"
#include "runtime/value.h"

namespace velmo {

class TDialog {
 public:
  using DialogBlock = std::function<Value(TDialog&)>;
  using MouseBlock = std::function<void(int row, int col, WPARAM keys)>;
  using PaintBlock = std::function<void(HDC dc)>;

  // The dialog object for the template named; no window exists until Activate.
  static std::unique_ptr<TDialog> New(std::string resName, bool lVbx = false, bool lPixels = false,
                                      bool lTransparent = false);
  ~TDialog();
  TDialog(const TDialog&) = delete;
  TDialog& operator=(const TDialog&) = delete;

  // Lists a control; an identifier bound twice is a run-time error.
  template <typename T>
  T& Add(std::unique_ptr<T> control) {
    T& added = *control;
    AddControl(std::move(control));
    return added;
  }
  TControl* Control(int id) const;
  const std::vector<std::unique_ptr<TControl>>& Controls() const { return aControls_; }

  const MouseBlock& bLClicked() const { return bLClicked_; }
  const MouseBlock& bMoved() const { return bMoved_; }
  const PaintBlock& bPainted() const { return bPainted_; }
  const MouseBlock& bRClicked() const { return bRClicked_; }

  // Runs the dialog modally; returns once it has ended.
  void Activate(MouseBlock bLClicked, MouseBlock bMoved, PaintBlock bPainted, bool lCentered,
                DialogBlock bValid, std::optional<bool> lModal, DialogBlock bInit,
                MouseBlock bRClicked, DialogBlock bWhen, std::optional<bool> lResize16);

  HWND hWnd() const { return hWnd_; }
  HFONT oFont() const { return oFont_; }
  int nResult() const { return nResult_; }
  COLORREF nClrText() const { return nClrText_; }
  COLORREF nClrPane() const { return nClrPane_; }

  // The result of every way the user ends the dialog (Esc, close box, Alt+F4, end of session).
  static constexpr int kEndResult = 2;
  // Ends the dialog with a result.
  void End(int result);
  // Moves the focus to the next (or previous) tab stop after the control, unless that is itself.
  void FocusNext(HWND from, bool previous);

  // The dialog's focus bookkeeping, fed by its controls: the last key they noted, shared by all
  // of them (a left press on the button or the browse notes kLeftPressKey instead), the
  // validating mark and the control that last took the focus.
  static constexpr int kLeftPressKey = FocusLedger::kLeftPressKey;
  FocusLedger& Ledger() { return ledger_; }
  const FocusLedger& Ledger() const { return ledger_; }

  // The dialog running on the calling thread, if any.
  static TDialog* FromHandle(HWND hwnd);

 private:
  explicit TDialog(std::string resName);
  void AddControl(std::unique_ptr<TControl> control);

  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  INT_PTR HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
  INT_PTR OnInitDialog();
  INT_PTR OnCommand(WORD id, WORD code, HWND control);
  INT_PTR OnCtlColor(HDC dc, HWND control);
  INT_PTR OnSysCommand(WPARAM command);
  INT_PTR OnHelp();
  INT_PTR OnLButtonDown(LPARAM lParam, WPARAM keys);
  INT_PTR OnEraseBkgnd(HDC dc);
  INT_PTR OnMouseWheel(WPARAM wParam, LPARAM lParam);
  void Centre();
  void ShowHelpMissing();

  std::string cResName_;
  std::vector<std::unique_ptr<TControl>> aControls_;
  HWND hWnd_ = nullptr;
  HFONT oFont_ = nullptr;
  COLORREF nClrText_;
  COLORREF nClrPane_;
  Brush paneBrush_;
  FocusLedger ledger_;
  int nResult_ = 0;
  bool lCentered_ = false;
  bool lHelpMark_ = false;
  bool lHelpShowing_ = false;
  bool lWheelForwarding_ = false;
  MouseBlock bLClicked_, bMoved_, bRClicked_;
  PaintBlock bPainted_;
  DialogBlock bValid_, bInit_, bWhen_;
};

}  // namespace velmo
