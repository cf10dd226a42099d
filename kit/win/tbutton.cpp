#include "kit/win/tbutton.h"

#include "kit/win/tdialog.h"

namespace velmo {

TButton* TButton::Redefine(int nId, ActionBlock bAction, TDialog* oWnd,
                           std::optional<int> /*nHelpId*/, std::optional<std::string> /*cMsg*/,
                           bool lUpdate, ConditionBlock bWhen, ConditionBlock bValid,
                           std::optional<std::string> cCaption, bool lCancel) {
  auto button = std::make_unique<TButton>(nId, *oWnd);
  button->bAction_ = std::move(bAction);
  button->bWhen_ = std::move(bWhen);
  button->bValid_ = std::move(bValid);
  button->cCaption_ = std::move(cCaption);
  button->lUpdate = lUpdate;
  button->lCancel = lCancel;
  return &oWnd->Add(std::move(button));
}

void TButton::Initiate() {
  lDefault = (GetWindowLongA(hWnd(), GWL_STYLE) & BS_DEFPUSHBUTTON) != 0;
  if (cCaption_) SetWindowTextA(hWnd(), cCaption_->c_str());
}

void TButton::Click() {
  if (bAction_) bAction_(*this);
}

LRESULT TButton::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_GETDLGCODE && nDlgCode) return *nDlgCode;
  return CallDefault(msg, wParam, lParam);
}

}  // namespace velmo
