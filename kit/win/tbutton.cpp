#include "kit/win/tbutton.h"

#include "kit/win/tdialog.h"

namespace velmo {

TButton* TButton::Redefine(int nId, ActionBlock bAction, TDialog* oWnd,
                           std::optional<int> /*nHelpId*/, std::optional<std::string> /*cMsg*/,
                           bool lUpdate, ConditionBlock bWhen, ConditionBlock bValid,
                           std::optional<std::string> cCaption, bool lCancel) {
  auto button = std::make_unique<TButton>(nId, *oWnd);
  button->bAction = std::move(bAction);
  button->bWhen = std::move(bWhen);
  button->bValid = std::move(bValid);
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
  if (bAction) bAction(*this);
  RequestLook(HasFocus());
}

// Posted, so the look changes right after the focus change (or the click) has been handled.
void TButton::RequestLook(bool asDefault) {
  if (!hWnd()) return;
  const WPARAM style = (asDefault || lDefault) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  PostMessageA(hWnd(), BM_SETSTYLE, style, TRUE);
}

LRESULT TButton::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_GETDLGCODE:
      return OnGetDlgCode(wParam, lParam);
    case WM_KEYDOWN:
      return OnKeyDown(wParam, lParam);
    case WM_CHAR:
      return OnChar(wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      return OnLButtonDown(msg, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      return OnFocusChange(msg, wParam, lParam);
    default:
      return CallDefault(msg, wParam, lParam);
  }
}

LRESULT TButton::OnGetDlgCode(WPARAM wParam, LPARAM lParam) {
  if (!nDlgCode) return CallDefault(WM_GETDLGCODE, wParam, lParam);
  // The dialog manager may ask without a message (lParam NULL), e.g. during WM_NEXTDLGCTL.
  const auto* asked = reinterpret_cast<const MSG*>(lParam);
  if (asked && asked->message == WM_KEYDOWN) {
    oWnd().Ledger().NoteAskedKey(static_cast<int>(asked->wParam));
  }
  return *nDlgCode;
}

LRESULT TButton::OnKeyDown(WPARAM wParam, LPARAM lParam) {
  oWnd().Ledger().NoteKey(static_cast<int>(wParam));
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  switch (wParam) {
    case VK_RETURN:
      // Enter takes the mouse path: a press and a release at x 1, y 0, handled after this key
      // and before any further input.
      PostMessageA(hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 0));
      PostMessageA(hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(1, 0));
      return 0;
    case VK_TAB:
      oWnd().FocusNext(hWnd(), shift);
      return 0;
    case VK_DOWN:
    case VK_RIGHT:
      oWnd().FocusNext(hWnd(), false);
      return 0;
    case VK_UP:
    case VK_LEFT:
      oWnd().FocusNext(hWnd(), true);
      return 0;
    case VK_ESCAPE:
      oWnd().End(TDialog::kEndResult);
      return 0;
    default:
      return CallDefault(WM_KEYDOWN, wParam, lParam);
  }
}

LRESULT TButton::OnChar(WPARAM wParam, LPARAM lParam) {
  // The characters made of Tab, Enter and Esc follow their key-downs and do nothing more.
  if (wParam == '\t' || wParam == '\r' || wParam == 27) return 0;
  return CallDefault(WM_CHAR, wParam, lParam);
}

LRESULT TButton::OnLButtonDown(UINT msg, WPARAM wParam, LPARAM lParam) {
  oWnd().Ledger().NotePress();
  return CallDefault(msg, wParam, lParam);
}

LRESULT TButton::OnFocusChange(UINT msg, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallDefault(msg, wParam, lParam);
  RequestLook(msg == WM_SETFOCUS);
  return result;
}

}  // namespace velmo
