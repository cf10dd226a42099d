// The push button: takes over a template BUTTON and runs its action on every click.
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

  // The answer to WM_GETDLGCODE.
  void _nDlgCode(int code) { nDlgCode = code; }

  bool lValid() override { return !bValid_ || bValid_(); }
  void Click() override;

  std::optional<int> nDlgCode;
  bool lDefault = false;
  bool lCancel = false;
  bool lUpdate = false;

 protected:
  void Initiate() override;
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

 private:
  ActionBlock bAction_;
  ConditionBlock bWhen_;
  ConditionBlock bValid_;
  std::optional<std::string> cCaption_;
};

}  // namespace velmo
