#include "kit/win/tdialog.h"

#include "kit/core/centring.h"
#include "runtime/error.h"
#include "runtime/module.h"

namespace velmo {

namespace {
constexpr UINT kScCloseByIcon = 3;  // the low bits of SC_CLOSE from the system menu icon
static_assert(kKeyTab == VK_TAB && kKeyReturn == VK_RETURN && kKeyUp == VK_UP &&
                  kKeyDown == VK_DOWN,
              "the focus ledger's keys are virtual-key codes");
}  // namespace

std::unique_ptr<TDialog> TDialog::New(std::string resName, bool /*lVbx*/, bool /*lPixels*/,
                                      bool /*lTransparent*/) {
  // A dialog made from a template keeps the template's placement, so the pixel setting has no
  // effect; transparency and VBX support stay off.
  return std::unique_ptr<TDialog>(new TDialog(std::move(resName)));
}

TDialog::TDialog(std::string resName)
    : cResName_(std::move(resName)),
      nClrText_(GetSysColor(COLOR_BTNTEXT)),
      nClrPane_(GetSysColor(COLOR_BTNFACE)),
      paneBrush_(nClrPane_) {}

TDialog::~TDialog() = default;

void TDialog::AddControl(std::unique_ptr<TControl> control) {
  if (Control(control->nId())) throw DuplicatedId(control->nId());
  aControls_.push_back(std::move(control));
}

TControl* TDialog::Control(int id) const {
  for (const auto& control : aControls_) {
    if (control->nId() == id) return control.get();
  }
  return nullptr;
}

void TDialog::Activate(MouseBlock bLClicked, MouseBlock bMoved, PaintBlock bPainted, bool lCentered,
                       DialogBlock bValid, std::optional<bool> /*lModal*/, DialogBlock bInit,
                       MouseBlock bRClicked, DialogBlock bWhen, std::optional<bool> /*lResize16*/) {
  bLClicked_ = std::move(bLClicked);
  bMoved_ = std::move(bMoved);
  bPainted_ = std::move(bPainted);
  lCentered_ = lCentered;
  bValid_ = std::move(bValid);
  bInit_ = std::move(bInit);
  bRClicked_ = std::move(bRClicked);
  bWhen_ = std::move(bWhen);
  nResult_ = 0;
  ledger_.Activated();

  // No owner: no other dialog of ours runs and the program has no main window.
  const INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), cResName_.c_str(), nullptr,
                                         &TDialog::DialogProc, reinterpret_cast<LPARAM>(this));
  if ((result & 0xFFFF) == 0xFFFF) throw CannotCreateDialogBox(cResName_);

  // What was still queued when the dialog ended is handled before the activation returns.
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void TDialog::End(int result) {
  nResult_ = result;
  if (hWnd_) EndDialog(hWnd_, result);
}

void TDialog::FocusNext(HWND from, bool previous) {
  const HWND next = GetNextDlgTabItem(hWnd_, from, previous ? TRUE : FALSE);
  if (next && next != from) ::SetFocus(next);
}

TDialog* TDialog::FromHandle(HWND hwnd) {
  return reinterpret_cast<TDialog*>(GetWindowLongPtrA(hwnd, DWLP_USER));
}

INT_PTR CALLBACK TDialog::DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  try {
    if (msg == WM_INITDIALOG) {
      auto* self = reinterpret_cast<TDialog*>(lParam);
      SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
      self->hWnd_ = hwnd;
    }
    TDialog* self = FromHandle(hwnd);
    if (!self) return FALSE;
    if (msg == WM_NCDESTROY) {
      SetWindowLongPtrA(hwnd, DWLP_USER, 0);
      self->hWnd_ = nullptr;
      return FALSE;
    }
    return self->HandleMessage(msg, wParam, lParam);
  } catch (...) {
    HandleCurrentException();
  }
}

INT_PTR TDialog::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITDIALOG:
      return OnInitDialog();
    case WM_COMMAND:
      return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
      return OnCtlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_SYSCOMMAND:
      return OnSysCommand(wParam);
    case WM_HELP:
      return OnHelp();
    case WM_LBUTTONDOWN:
      return OnLButtonDown(lParam, wParam);
    case WM_ERASEBKGND:
      return OnEraseBkgnd(reinterpret_cast<HDC>(wParam));
    case WM_MOUSEWHEEL:
      return OnMouseWheel(wParam, lParam);
    case WM_QUERYENDSESSION:
      // Ends the dialog and leaves the default answer, which lets Windows go on.
      End(kEndResult);
      return FALSE;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // With the focus on no control, Esc reaches the dialog itself. Windows turns it into the
      // Cancel command; Wine does nothing with it, so it is done here.
      if (wParam == VK_ESCAPE) {
        End(kEndResult);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

INT_PTR TDialog::OnInitDialog() {
  oFont_ = reinterpret_cast<HFONT>(SendMessageA(hWnd_, WM_GETFONT, 0, 0));
  for (const auto& control : aControls_) {
    const HWND item = GetDlgItem(hWnd_, control->nId());
    if (!item) throw NonDefinedId(control->nId());
    control->Attach(item, oFont_);
  }
  if (lCentered_) Centre();
  // The dialog's own WS_VSCROLL / WS_HSCROLL would give it scroll bars; this template has none.
  const Value init = bInit_ ? bInit_(*this) : Value();
  SetWindowLongA(hWnd_, GWL_EXSTYLE, GetWindowLongA(hWnd_, GWL_EXSTYLE) | WS_EX_CONTEXTHELP);
  // Only a false result keeps the dialog manager from placing its default focus.
  return (init.IsLogical() && !init.Logical()) ? FALSE : TRUE;
}

void TDialog::Centre() {
  RECT dialog, screen;
  GetWindowRect(hWnd_, &dialog);
  GetWindowRect(GetDesktopWindow(), &screen);
  const Origin at =
      CentredOrigin(screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top,
                    dialog.right - dialog.left, dialog.bottom - dialog.top);
  SetWindowPos(hWnd_, nullptr, at.left, at.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(hWnd_, nullptr, TRUE);
}

INT_PTR TDialog::OnCommand(WORD id, WORD code, HWND control) {
  if (id == IDCANCEL) {
    End(kEndResult);
    return TRUE;
  }
  if (!control) {
    // An OK command from no control (Enter that no control took) moves the focus on as Tab.
    if (id == IDOK) {
      const HWND focus = GetFocus();
      FocusNext(focus && IsChild(hWnd_, focus) ? focus : nullptr, false);
    }
    return TRUE;
  }
  TControl* target = TControl::FromHandle(control);
  if (target && code == BN_CLICKED) {
    const std::optional<int> focused = ledger_.FocusedControl();
    TControl* last = focused ? Control(*focused) : nullptr;
    if (!last || last->lValid()) target->Click();
    return TRUE;
  }
  return FALSE;
}

// A label has no control object, so its colours stay the dialog manager's.
INT_PTR TDialog::OnCtlColor(HDC dc, HWND control) {
  TControl* target = TControl::FromHandle(control);
  return target ? reinterpret_cast<INT_PTR>(target->CtlColor(dc)) : FALSE;
}

INT_PTR TDialog::OnSysCommand(WPARAM command) {
  switch (command & 0xFFF0) {
    case SC_CLOSE:
      ReleaseCapture();
      if ((command & 0x000F) == kScCloseByIcon) {
        End(kEndResult);
        return TRUE;
      }
      return FALSE;  // the dialog manager turns it into the Cancel command
    case SC_CONTEXTHELP:
      // The window manager's context-help mode follows; its help request clears the mark.
      lHelpMark_ = true;
      return FALSE;
    default:
      return FALSE;
  }
}

INT_PTR TDialog::OnHelp() {
  ShowHelpMissing();
  return TRUE;
}

void TDialog::ShowHelpMissing() {
  if (lHelpShowing_) return;
  lHelpMark_ = false;
  lHelpShowing_ = true;
  const ScopeExit shown([this] { lHelpShowing_ = false; });
  MessageBoxA(GetActiveWindow(), "No Help file defined with SetHelpFile()!", " Attention",
              MB_ICONERROR | MB_OK);
}

INT_PTR TDialog::OnLButtonDown(LPARAM lParam, WPARAM keys) {
  if (lHelpMark_) {
    ShowHelpMissing();
    return TRUE;
  }
  if (bLClicked_)
    bLClicked_(static_cast<short>(HIWORD(lParam)), static_cast<short>(LOWORD(lParam)), keys);
  return TRUE;
}

INT_PTR TDialog::OnEraseBkgnd(HDC dc) {
  RECT client;
  GetClientRect(hWnd_, &client);
  FillRect(dc, &client, paneBrush_.Get());
  SetWindowLongPtrA(hWnd_, DWLP_MSGRESULT, TRUE);
  return TRUE;
}

// Windows delivers the wheel to the focus window; Wine delivers it to the window under the
// pointer, from where it climbs to the dialog. So it is handed to the focused control here, once:
// a control that lets it climb again is not given it a second time.
INT_PTR TDialog::OnMouseWheel(WPARAM wParam, LPARAM lParam) {
  const HWND focus = GetFocus();
  if (lWheelForwarding_ || !focus || !IsChild(hWnd_, focus)) return FALSE;
  lWheelForwarding_ = true;
  const ScopeExit forwarded([this] { lWheelForwarding_ = false; });
  SendMessageA(focus, WM_MOUSEWHEEL, wParam, lParam);
  return TRUE;
}

}  // namespace velmo
