// The push button: takes over a template BUTTON, runs its action on every click (mouse, Enter,
// Space) and, wanting all keys, moves the focus itself on Tab and the arrow keys.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kit/win/tcontrol.h"

namespace velmo {

class TButton : public TControl {
 public:
  using ActionBlock = std::function<Value(TButton&)>;
  using ConditionBlock = std::function<bool()>;

  // Binds control nId of the dialog; the button is appended to the dialog's list of controls.
  static TButton* Redefine(int nId, ActionBlock bAction, TDialog* oWnd,
                           std::optional<int> nHelpId = {}, std::optional<std::string> cMsg = {},
                           bool lUpdate = false, ConditionBlock bWhen = {},
                           ConditionBlock bValid = {}, std::optional<std::string> cCaption = {},
                           bool lCancel = false);

  TButton(int nId, TDialog& dialog) : TControl(nId, dialog) {}

  // Sets the answer to WM_GETDLGCODE.
  void _nDlgCode(int code) { nDlgCode = code; }

  bool lValid() override { return !bValid || bValid(); }
  bool IsCancel() const override { return lCancel; }
  // Runs the action, then asks for the default or the plain look by where the focus is.
  void Click() override;

  ActionBlock bAction;
  ConditionBlock bWhen;
  ConditionBlock bValid;
  std::optional<int> nDlgCode;
  bool lDefault = false;
  bool lCancel = false;
  bool lUpdate = false;

 protected:
  void Initiate() override;
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

 private:
  LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
  LRESULT OnKeyDown(WPARAM wParam, LPARAM lParam);
  LRESULT OnChar(WPARAM wParam, LPARAM lParam);
  LRESULT OnLButtonDown(UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT OnFocusChange(UINT msg, WPARAM wParam, LPARAM lParam);
  void RequestLook(bool asDefault);

  std::optional<std::string> cCaption_;
};

}  // namespace velmo
