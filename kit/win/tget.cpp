#include "kit/win/tget.h"

#include "kit/win/tdialog.h"
#include "kit/win/tget_clipboard.h"
#include "runtime/run_time.h"

namespace velmo {

namespace {
// The field's own request to validate it, posted at the loss of the focus.
constexpr UINT kValidateMessage = WM_APP + 0x105;

// CharUpperA's upper-casing for the ANSI code page, one character at a time.
unsigned char CharUpper1252(unsigned char c) {
  char text[1] = {static_cast<char>(c)};
  CharUpperBuffA(text, 1);
  return static_cast<unsigned char>(text[0]);
}

std::optional<EditKey> EditKeyFor(WPARAM vk, bool ctrl) {
  switch (vk) {
    case VK_LEFT:
      return EditKey::kLeft;
    case VK_RIGHT:
      return EditKey::kRight;
    case VK_UP:
      return EditKey::kUp;
    case VK_DOWN:
      return EditKey::kDown;
    case VK_HOME:
      return EditKey::kHome;
    case VK_END:
      return EditKey::kEnd;
    case VK_BACK:
      return EditKey::kBack;
    case VK_DELETE:
      return EditKey::kDelete;
    case VK_INSERT:
      return EditKey::kInsert;
    case VK_RETURN:
      return EditKey::kEnter;
    case VK_TAB:
      return EditKey::kTab;
    case VK_ESCAPE:
      return EditKey::kEscape;
    case VK_PRIOR:
      return EditKey::kPageUp;
    case VK_NEXT:
      return EditKey::kPageDown;
    case 'C':
      return ctrl ? std::optional(EditKey::kC) : std::nullopt;
    case 'V':
      return ctrl ? std::optional(EditKey::kV) : std::nullopt;
    case 'X':
      return ctrl ? std::optional(EditKey::kX) : std::nullopt;
    default:
      return std::nullopt;
  }
}
}  // namespace

TGet::TGet(int nId, TDialog& dialog, std::string_view cPict)
    : TControl(nId, dialog), buffer_(cPict, &CharUpper1252) {}

TGet* TGet::Redefine(Args args) {
  auto get = std::make_unique<TGet>(args.nId, *args.oWnd, args.cPict);
  get->bSetGet_ = std::move(args.bSetGet);
  get->bValid_ = std::move(args.bValid);
  get->cVarName_ = std::move(args.cVarName);
  get->lUpdate = args.lUpdate;
  // The colours are the system's as they are now; later changes of the scheme are not followed.
  get->SetColor(args.nClrFore.value_or(static_cast<int>(GetSysColor(COLOR_WINDOWTEXT))),
                args.nClrBack.value_or(static_cast<int>(GetSysColor(COLOR_WINDOW))));
  // The binding already reads the value; a read that gives nothing is stored as 30 blanks first.
  if (get->VarGet().IsNil()) get->VarPut(Value(Space(30)));
  return &args.oWnd->Add(std::move(get));
}

void TGet::Initiate() {
  SendMessageA(hWnd(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(kMargin, kMargin));
  {
    WindowDc dc(hWnd());
    SelectGuard font(dc.Get(), Font());
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc.Get(), &metrics);
    charHeight_ = metrics.tmHeight;
  }
  lPassword_ = (GetWindowLongA(hWnd(), GWL_STYLE) & ES_PASSWORD) != 0;
  Apply(buffer_.Reformat(VarGet()));
}

void TGet::SetColor(int nClrTextNew, int nClrPaneNew) {
  nClrText = nClrTextNew;
  nClrPane = nClrPaneNew;
  brush_.SetColour(static_cast<COLORREF>(nClrPane));
}

HBRUSH TGet::Colors(HDC dc) {
  SetTextColor(dc, static_cast<COLORREF>(nClrText));
  SetBkColor(dc, static_cast<COLORREF>(nClrPane));
  SetBkMode(dc, OPAQUE);
  return brush_.Get();
}

void TGet::DispText() {
  if (!hWnd()) return;
  SetWindowTextA(hWnd(), buffer_.Text().c_str());
  InvalidateRect(hWnd(), nullptr, FALSE);
}

EditResult TGet::GotFocus() {
  EditResult result = buffer_.GotFocus(VarGet());
  if (lClrFocus) {
    nOldClrPane = nClrPane;
    SetColor(nClrText, nClrFocus);
  }
  DispText();
  result.text.reset();
  return result;
}

void TGet::LostFocus(HWND hWndNext) {
  EditResult result = buffer_.LostFocus();
  if (result.store) VarPut(*result.store);
  if (result.reread) buffer_.Reformat(VarGet());
  if (lClrFocus && nOldClrPane) SetColor(nClrText, *nOldClrPane);
  DispText();
  AfterLostFocus(hWndNext);
}

void TGet::Apply(EditResult result) {
  if (result.store) VarPut(*result.store);
  if (result.reread) {
    // The text formatted again from the stored value, and a character typed behind the
    // deletion, come later than this result's own text and caret: only they are shown.
    Apply(buffer_.Reformat(VarGet()));
    result.text.reset();
    result.caret.reset();
  }
  const HWND hwnd = hWnd();
  if (!hwnd) return;
  if (result.text) SetWindowTextA(hwnd, result.text->c_str());
  if (result.caret) SendMessageA(hwnd, EM_SETSEL, *result.caret - 1, *result.caret - 1);
  if (result.clipboard) ClipboardText::Put(hwnd, *result.clipboard);
  if (result.insertCaret) ShowCaretShape(*result.insertCaret);
  if (result.bell) MessageBeep(MB_OK);
  if (result.paste) {
    if (const auto text = ClipboardText::Get(hwnd)) Apply(buffer_.Paste(*text));
  }
  if (result.focus != FocusMove::kNone) {
    oWnd().FocusNext(hwnd, result.focus == FocusMove::kPrevious);
  } else if (result.closeDialog) {
    oWnd().End(TDialog::kEndResult);
  }
}

// The edit control keeps moving the caret with its selection; only its shape is ours.
void TGet::ShowCaretShape(bool insert) {
  if (!HasFocus()) return;
  POINT at{};
  GetCaretPos(&at);
  if (insert) {
    CreateCaret(hWnd(), nullptr, kInsertCaretWidth, charHeight_ - 1);
  } else {
    CreateCaret(hWnd(), nullptr, kOverwriteCaretWidth, charHeight_);
  }
  SetCaretPos(at.x, at.y);
  ShowCaret(hWnd());
}

Selection TGet::GetSelection() const {
  DWORD start = 0, end = 0;
  SendMessageA(hWnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {static_cast<int>(start), static_cast<int>(end)};
}

LRESULT TGet::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_GETDLGCODE:
      return OnGetDlgCode();
    case WM_KEYDOWN:
      return OnKeyDown(wParam, lParam);
    case WM_CHAR:
      return OnChar(wParam);
    case WM_SETFOCUS:
      return OnSetFocus(wParam, lParam);
    case WM_KILLFOCUS:
      return OnKillFocus(wParam, lParam);
    case WM_PASTE:
      return OnPaste();
    case WM_CUT:
      return OnCut();
    case WM_COPY:
      return OnCopy();
    case WM_CLEAR:
      return OnClear();
    case WM_UNDO:
    case EM_UNDO:
      // The shown text is always the field's text, so there is nothing of the control's to undo.
      return FALSE;
    case WM_LBUTTONDOWN:
      return OnLButtonDown(wParam, lParam);
    case WM_LBUTTONUP:
      return OnLButtonUp(wParam, lParam);
    case WM_RBUTTONDOWN:
      return OnRButtonDown(wParam, lParam);
    case WM_ERASEBKGND:
      return TRUE;  // the paint fills the whole area itself
    case WM_PAINT:
      return OnPaint();
    case WM_PRINTCLIENT:
      return OnPrintClient(reinterpret_cast<HDC>(wParam), lParam);
    case kValidateMessage:
      return OnValidate();
    default:
      return CallDefault(msg, wParam, lParam);
  }
}

LRESULT TGet::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

LRESULT TGet::OnKeyDown(WPARAM wParam, LPARAM lParam) {
  // The key is noted for the focus setting that follows a validation.
  oWnd().Ledger().NoteKey(static_cast<int>(wParam));
  // Other keys (F1 among them) keep their standard handling. The modifiers are asked of the
  // window server only for a key that may be the buffer's, not for every typed letter.
  if (!EditKeyFor(wParam, true)) return CallDefault(WM_KEYDOWN, wParam, lParam);
  const KeyMods mods{GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0};
  const std::optional<EditKey> key = EditKeyFor(wParam, mods.ctrl);
  if (!key) return CallDefault(WM_KEYDOWN, wParam, lParam);
  EditResult result = buffer_.KeyDown(*key, mods, GetSelection());
  if (result.defaultHandling) CallDefault(WM_KEYDOWN, wParam, lParam);
  Apply(std::move(result));
  return 0;
}

// Every character goes to the buffer; the edit control never changes its text itself.
LRESULT TGet::OnChar(WPARAM wParam) {
  EditResult result = buffer_.Char(static_cast<unsigned char>(wParam), GetSelection());
  // Filling the last position, or "." and "," in a number, moves on exactly as Enter does.
  if (result.focus == FocusMove::kNext) oWnd().Ledger().NoteAutoSkip();
  Apply(std::move(result));
  return 0;
}

LRESULT TGet::OnSetFocus(WPARAM wParam, LPARAM lParam) {
  EditResult result = GotFocus();
  if (result.caret) SendMessageA(hWnd(), EM_SETSEL, *result.caret - 1, *result.caret - 1);
  result.caret.reset();
  const LRESULT answer = CallDefault(WM_SETFOCUS, wParam, lParam);
  Apply(std::move(result));
  return answer;
}

LRESULT TGet::OnKillFocus(WPARAM wParam, LPARAM lParam) {
  const LRESULT answer = CallDefault(WM_KILLFOCUS, wParam, lParam);
  LostFocus(reinterpret_cast<HWND>(wParam));
  return answer;
}

LRESULT TGet::OnPaste() {
  EditResult result;
  result.paste = true;
  if (buffer_.Focused()) Apply(std::move(result));
  return 0;
}

LRESULT TGet::OnCut() {
  Apply(buffer_.Cut(GetSelection()));
  return 0;
}

LRESULT TGet::OnCopy() {
  Apply(buffer_.Copy(GetSelection()));
  return 0;
}

// The context menu's Delete: a deletion of the selection like the Delete key's.
LRESULT TGet::OnClear() {
  const Selection selection = GetSelection();
  if (!selection.Empty()) Apply(buffer_.KeyDown(EditKey::kDelete, {}, selection));
  return 0;
}

// The focus comes first, so that the gain of focus does not move the caret from the click.
LRESULT TGet::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
  if (!HasFocus()) ::SetFocus(hWnd());
  const LRESULT answer = CallDefault(WM_LBUTTONDOWN, wParam, lParam);
  if (HasFocus()) Apply(buffer_.Click(GetSelection().end));
  return answer;
}

LRESULT TGet::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
  const LRESULT answer = CallDefault(WM_LBUTTONUP, wParam, lParam);
  Apply(buffer_.MouseRelease());
  return answer;
}

LRESULT TGet::OnRButtonDown(WPARAM wParam, LPARAM lParam) {
  if (!HasFocus()) ::SetFocus(hWnd());
  return CallDefault(WM_RBUTTONDOWN, wParam, lParam);
}

LRESULT TGet::OnPaint() {
  PaintDc paint(hWnd());
  RECT area{};
  GetClientRect(hWnd(), &area);
  // The caret is drawn on the screen, and copying the picture over it would leave it inverted;
  // BeginPaint hides it, and EndPaint shows it again once the picture has been copied.
  BackBuffer::Frame picture(backBuffer_, paint.Get(), area);
  PaintContent(picture.Get(), area);
  return 0;
}

LRESULT TGet::OnPrintClient(HDC dc, LPARAM options) {
  if (!(options & PRF_CLIENT)) return 0;
  RECT area{};
  GetClientRect(hWnd(), &area);
  DcState state(dc);
  PaintContent(dc, area);
  return 0;
}

void TGet::PaintContent(HDC dc, const RECT& area) {
  FillRect(dc, &area, brush_.Get());
  if (IsWindowEnabled(hWnd())) {
    // The edit control draws its text into the given context in place of the screen's. It
    // clips the context to its text area, which is undone for whatever is drawn next.
    CallDefault(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    SelectClipRgn(dc, nullptr);
  } else {
    PaintDisabled(dc, area);
  }
}

// The window system's own disabled look is not used: window colour behind grey text. The
// alignment is read at each paint.
void TGet::PaintDisabled(HDC dc, const RECT& area) const {
  const LONG style = GetWindowLongA(hWnd(), GWL_STYLE);
  std::string text = buffer_.Text();
  if (lPassword_) {
    const auto mask = static_cast<char>(SendMessageA(hWnd(), EM_GETPASSWORDCHAR, 0, 0));
    text.assign(text.size(), mask ? mask : '*');
  }
  // The font, colours and alignment set here are put back, for the edit control's next paint.
  DcState state(dc);
  SelectObject(dc, Font());
  SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  int x = area.left + kDisabledTextLeft;
  UINT align = TA_LEFT;
  if (style & ES_RIGHT) {
    x = area.right - kDisabledTextLeft;
    align = TA_RIGHT;
  } else if (style & ES_CENTER) {
    x = (area.left + area.right) / 2;
    align = TA_CENTER;
  }
  SetTextAlign(dc, align | TA_TOP);
  ExtTextOutA(dc, x, area.top + kDisabledTextTop, ETO_OPAQUE | ETO_CLIPPED, &area, text.c_str(),
              static_cast<UINT>(text.size()), nullptr);
}

void SetGetColorFocus(const Value& nClrFocus) {
  TGet::lClrFocus = true;
  if (nClrFocus.IsNumber()) TGet::nClrFocus = static_cast<int>(nClrFocus.Number());
}

// The validation is asked for only when the focus went to another control of the same, visible
// dialog, no validation runs, and the control is not a cancel button. It is posted, so it runs
// once the change of focus has completed and before any input that follows.
void TGet::AfterLostFocus(HWND hWndNext) {
  TDialog& dialog = oWnd();
  if (!hWnd()) return;
  FocusLoss loss;
  loss.toDialogControl = hWndNext && GetParent(hWndNext) == dialog.hWnd();
  loss.dialogVisible = IsWindowVisible(dialog.hWnd()) != 0;
  if (loss.toDialogControl) {
    const TControl* next = TControl::FromHandle(hWndNext);
    loss.toCancelButton = next && next->IsCancel();
  }
  if (dialog.Ledger().MayAskValidation(loss)) PostMessageA(hWnd(), kValidateMessage, 0, 0);
}

LRESULT TGet::OnValidate() {
  TDialog& dialog = oWnd();
  const auto mark = dialog.Ledger().StartValidation();
  if (!mark) return 0;
  const Value valid = bValid_ ? bValid_(*this) : Value(true);
  const HWND self = hWnd();
  if (!self) return 0;
  // No control of this toolkit's dialogs has an enabling condition to evaluate again.
  // Next and previous are worked out now, so what the callback disabled is skipped.
  const bool refused = valid.IsLogical() && !valid.Logical();
  switch (dialog.Ledger().FocusAfterValidation(!refused, GetKeyState(VK_SHIFT) < 0)) {
    case FocusAfter::kField:
      ::SetFocus(self);
      break;
    case FocusAfter::kNext:
      dialog.FocusNext(self, false);
      break;
    case FocusAfter::kPrevious:
      dialog.FocusNext(self, true);
      break;
    case FocusAfter::kKept: {
      // Left by the mouse: the focus stays where the click put it, unless nothing holds it.
      const HWND focus = GetFocus();
      if ((!focus || !IsChild(dialog.hWnd(), focus)) && IsWindowEnabled(self)) ::SetFocus(self);
      break;
    }
  }
  return 0;
}

}  // namespace velmo
