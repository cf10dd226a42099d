/*
 * Turns window messages into calls on a BrowseModel and carries the answers back to the window as
 * scroll bar settings and repaints. Redefine registers the window class and hands the control to
 * the dialog; Initiate then measures the font and the first row and creates the model, before
 * which messages get only default handling. Input handlers pass the model's BrowseUpdate to Apply,
 * while painting fetches row texts through LineOf, which makes nAt name the row being drawn. The
 * mouse handlers dispatched here are defined in twbrowse_mouse.cpp.
 */
#include "kit/win/twbrowse.h"

#include <windowsx.h>

#include "kit/core/browse_geometry.h"
#include "kit/win/handles.h"
#include "kit/win/tdialog.h"

namespace velmo {

namespace {
// Repeated calls are harmless: once the class is found for this module, nothing is registered
// again.
void RegisterBrowseClass() {
  WNDCLASSA existing;
  if (GetClassInfoA(GetModuleHandleA(nullptr), TWBrowse::kClassName, &existing)) return;
  WNDCLASSA wc{};
  // Double clicks are asked for so that a double click's second press can be told apart and
  // ignored.
  wc.style = CS_DBLCLKS;
  // The class alone has only default behaviour; what makes it a browse comes through
  // HandleMessage.
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.lpszClassName = TWBrowse::kClassName;
  RegisterClassA(&wc);
}

// No value means the key moves nothing in the browse, and OnKeyDown then decides about it by
// itself.
std::optional<BrowseKey> KeyOf(WPARAM vk) {
  switch (vk) {
    case VK_UP:
      return BrowseKey::Up;
    case VK_DOWN:
      return BrowseKey::Down;
    case VK_HOME:
      return BrowseKey::Home;
    case VK_END:
      return BrowseKey::End;
    case VK_PRIOR:
      return BrowseKey::PageUp;
    case VK_NEXT:
      return BrowseKey::PageDown;
    case VK_LEFT:
      return BrowseKey::Left;
    case VK_RIGHT:
      return BrowseKey::Right;
    default:
      return std::nullopt;
  }
}

// SB_LEFT and SB_RIGHT share their values with SB_TOP and SB_BOTTOM.
ScrollRequest RequestOf(WORD code) {
  // The line and page codes coincide in the same way, SB_LINELEFT with SB_LINEUP for one, so a
  // single switch serves both bars.
  switch (code) {
    case SB_LINEUP:
      return ScrollRequest::LineBack;
    case SB_LINEDOWN:
      return ScrollRequest::LineForward;
    case SB_PAGEUP:
      return ScrollRequest::PageBack;
    case SB_PAGEDOWN:
      return ScrollRequest::PageForward;
    case SB_THUMBPOSITION:
      return ScrollRequest::ThumbPosition;
    case SB_THUMBTRACK:
      return ScrollRequest::ThumbTrack;
    case SB_TOP:
      return ScrollRequest::ToStart;
    case SB_BOTTOM:
      return ScrollRequest::ToEnd;
    default:
      return ScrollRequest::EndScroll;
  }
}

void SetBar(HWND hwnd, int bar, const ScrollBarSetting& setting) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  // A bar that cannot scroll stays shown, disabled.
  info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
  info.nMin = setting.min;
  info.nMax = setting.max;
  // With a page set, Windows stops the position at max - page + 1: a range of 1 to 100 with a page
  // of 10 ends at 91.
  info.nPage = static_cast<UINT>(setting.page);
  info.nPos = setting.pos;
  SetScrollInfo(hwnd, bar, &info, TRUE);
}
}  // namespace

// The class has to exist before the dialog's window is created, or its template could not create
// the control. The dialog takes ownership; the pointer returned is only for the caller's use. oWnd
// must not be null.
TWBrowse* TWBrowse::Redefine(int nId, LineBlock bLine, TDialog* oWnd, bool lUpdate) {
  RegisterBrowseClass();
  auto browse = std::make_unique<TWBrowse>(nId, *oWnd);
  browse->bLine = std::move(bLine);
  browse->lUpdate = lUpdate;
  return &oWnd->Add(std::move(browse));
}

// painter_ is built from colours_ and theme_, so both must stay declared before it in the class.
// The system colours are read once, here.
TWBrowse::TWBrowse(int nId, TDialog& dialog)
    : TControl(nId, dialog),
      tickCount([] { return static_cast<std::uint32_t>(GetTickCount()); }),
      colours_{GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_HIGHLIGHT),
               GetSysColor(COLOR_HIGHLIGHTTEXT)},
      painter_(colours_, theme_) {}

TWBrowse::~TWBrowse() = default;

// Keeps only the address, so the list must outlive its use by the browse. Neither repaints nor
// resets the scroll bars.
Value TWBrowse::SetArray(const RowList& rows) {
  aArray_ = &rows;
  return {};
}

// Rows count from 1, which is also the answer before the model exists.
int TWBrowse::nAt() const {
  if (drawingRow_) return *drawingRow_;
  return model_ ? model_->nAt() : 1;
}

// Only marks the window for a later WM_PAINT, unlike RepaintNow, and does nothing before there is
// a window.
void TWBrowse::Refresh() {
  if (hWnd()) InvalidateRect(hWnd(), nullptr, TRUE);
}

int TWBrowse::RowCount() const { return aArray_ ? static_cast<int>(aArray_->size()) : 0; }

// Line callbacks find their row through nAt, so it is switched for the length of the call: with
// row 7 current, LineOf(3) makes nAt answer 3, then 7 again. The guard restores it even if the
// callback throws. Calls must not nest, since the inner one would clear the outer one's row.
Row TWBrowse::LineOf(int row) {
  drawingRow_ = row;
  const ScopeExit restore([this] { drawingRow_.reset(); });
  return bLine ? bLine(*this) : Row{};
}

int TWBrowse::OuterWidth() const {
  RECT r;
  GetWindowRect(hWnd(), &r);
  return r.right - r.left;
}

int TWBrowse::OuterHeight() const {
  RECT r;
  GetWindowRect(hWnd(), &r);
  return r.bottom - r.top;
}

// Needs the model for its line height, so it may be called only after Initiate.
int TWBrowse::PageRows() const {
  RECT client;
  GetClientRect(hWnd(), &client);
  return DataLines(client.bottom, model_->LineHeight());
}

void TWBrowse::Initiate() {
  WindowDc dc(hWnd());
  // Selected before measuring, since both the line height and the text widths depend on the font
  // in the DC.
  SelectGuard selectFont(dc.Get(), Font());
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc.Get(), &metrics);
  std::vector<int> widths;
  // The first result counts the columns, the second sizes them; with no rows there is no row
  // to ask for.
  if (RowCount() >= 1) {
    const std::size_t columns = LineOf(1).size();
    Row first = LineOf(1);
    // The callback may answer differently the second time: if it gave 3 texts and now gives 4, the
    // last is dropped; if it gives 2, an empty one is added.
    first.resize(columns);
    widths = BrowseColumns::InitialWidths(first, [&](std::string_view text) {
      SIZE size{};
      GetTextExtentPoint32A(dc.Get(), text.data(), static_cast<int>(text.size()), &size);
      return static_cast<int>(size.cx);
    });
  }
  // The model asks for the row count through the callback, so it sees the list's present length.
  // From this assignment on, HandleMessage uses the browse's own handlers.
  model_ = std::make_unique<BrowseModel>([this] { return RowCount(); },
                                         LineHeight(metrics.tmHeight), std::move(widths));
  SetScrollBars();
}

void TWBrowse::SetScrollBars() {
  SetBar(hWnd(), SB_VERT, model_->VerticalBar());
  SetBar(hWnd(), SB_HORZ, model_->HorizontalBar());
}

// Bars are set before the repaint, each only if its own direction changed. A moved resize band is
// not handled here; OnMouseMove inverts it itself.
void TWBrowse::Apply(const BrowseUpdate& update) {
  if (update.previousRow) SetBar(hWnd(), SB_VERT, model_->VerticalBar());
  if (update.columnsSlid) SetBar(hWnd(), SB_HORZ, model_->HorizontalBar());
  if (update.previousRow || update.columnsSlid || update.repaint) RepaintNow();
}

void TWBrowse::RepaintNow() {
  // RDW_UPDATENOW has WM_PAINT handled before this returns, so the window already shows the new
  // state when the caller goes on.
  RedrawWindow(hWnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void TWBrowse::InvertBand(HDC dc, const ResizeBand& band) {
  RECT client;
  GetClientRect(hWnd(), &client);
  // Inverting twice restores the pixels, so a band is removed by a second call with the same
  // position and width.
  PatBlt(dc, band.left, 0, band.right - band.left, client.bottom, DSTINVERT);
}

void TWBrowse::TakeFocus() {
  if (GetFocus() != hWnd()) ::SetFocus(hWnd());
}

LRESULT TWBrowse::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  // The handlers below use model_ without checking it.
  if (!model_) return CallDefault(msg, wParam, lParam);
  switch (msg) {
    case WM_GETDLGCODE:
      // Keeps the dialog manager from acting on Tab, Enter and Escape, so OnKeyDown has to handle
      // them.
      return DLGC_WANTALLKEYS;
    case WM_ERASEBKGND:
      // Every paint covers the whole client area, so erasing would only flicker.
      return TRUE;
    case WM_PAINT:
      return OnPaint();
    case WM_PRINTCLIENT:
      return OnPrintClient(reinterpret_cast<HDC>(wParam), lParam);
    case WM_SETFOCUS:
      return OnFocus(true);
    case WM_KILLFOCUS:
      return OnFocus(false);
    case WM_KEYDOWN:
      return OnKeyDown(wParam, lParam);
    case WM_CHAR:
      return 0;
    case WM_MOUSEWHEEL:
      return OnMouseWheel(wParam, lParam);
    case WM_VSCROLL:
      return OnScroll(true, LOWORD(wParam));
    case WM_HSCROLL:
      return OnScroll(false, LOWORD(wParam));
    case WM_LBUTTONDOWN:
      return OnLButtonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    case WM_MOUSEMOVE:
      return OnMouseMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), wParam);
    case WM_LBUTTONUP:
      return OnLButtonUp(GET_Y_LPARAM(lParam));
    case WM_MOUSELEAVE:
      return OnMouseLeave();
    case WM_CAPTURECHANGED:
      return OnCaptureChanged(reinterpret_cast<HWND>(lParam));
    case WM_CANCELMODE:
      // The gesture is ended first, because the default handling releases the mouse capture.
      Apply(model_->Cancel());
      return CallDefault(msg, wParam, lParam);
    case WM_SETCURSOR:
      return OnSetCursor(wParam, lParam);
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return 0;
    default:
      return CallDefault(msg, wParam, lParam);
  }
}

LRESULT TWBrowse::OnPaint() {
  PaintDc paint(hWnd());
  RECT client;
  GetClientRect(hWnd(), &client);
  // Declared after paint and so destroyed before it, while the paint DC is still valid.
  BackBuffer::Frame picture(backBuffer_, paint.Get(), client);
  PaintContent(picture.Get(), client);
  return 0;
}

LRESULT TWBrowse::OnPrintClient(HDC dc, LPARAM options) {
  if (!(options & PRF_CLIENT)) return 0;
  RECT client;
  GetClientRect(hWnd(), &client);
  DcState state(dc);
  PaintContent(dc, client);
  return 0;
}

void TWBrowse::PaintContent(HDC dc, const RECT& client) {
  const int drawingWidth = DrawingWidth(OuterWidth(), GetSystemMetrics(SM_CXVSCROLL));
  painter_.Paint(hWnd(), dc, client, drawingWidth, Font(), *model_,
                 [this](int row) { return LineOf(row); });
  // A repaint during a resize keeps the band where the pointer left it.
  if (const auto band = model_->Band()) InvertBand(dc, *band);
}

LRESULT TWBrowse::OnFocus(bool focused) {
  if (model_->SetFocused(focused)) RepaintNow();
  return 0;
}

LRESULT TWBrowse::OnKeyDown(WPARAM vk, LPARAM lParam) {
  // The browse notes only the keys that move its own row; none of them moves the focus.
  if (vk == VK_UP || vk == VK_DOWN || vk == VK_RETURN) {
    oWnd().Ledger().NoteKey(static_cast<int>(vk));
  }
  // Movement keys are used up here even when the model has nothing to change.
  if (const auto key = KeyOf(vk)) {
    Apply(model_->Key(*key, GetKeyState(VK_CONTROL) < 0, PageRows()));
    return 0;
  }
  switch (vk) {
    case VK_TAB:
      oWnd().FocusNext(hWnd(), GetKeyState(VK_SHIFT) < 0);
      return 0;
    case VK_ESCAPE:
      oWnd().End(TDialog::kEndResult);
      return 0;
    case VK_RETURN:
      // Used up, so Enter does not reach the default handling.
      return 0;
    default:
      // F1 among others: the default handling turns it into the dialog's help request.
      return CallDefault(WM_KEYDOWN, vk, lParam);
  }
}

LRESULT TWBrowse::OnMouseWheel(WPARAM wParam, LPARAM lParam) {
  // Windows gives the wheel to the focus window; Wine gives it to the window under the pointer.
  // Not holding the focus, the browse lets it climb to the dialog, which hands it on.
  if (GetFocus() != hWnd()) return CallDefault(WM_MOUSEWHEEL, wParam, lParam);
  // Wheel messages carry screen coordinates, unlike the other mouse messages handled here.
  POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ScreenToClient(hWnd(), &at);
  const bool middleHeld = (GET_KEYSTATE_WPARAM(wParam) & MK_MBUTTON) != 0;
  const WheelMove move =
      ChooseWheelMove(GET_WHEEL_DELTA_WPARAM(wParam), middleHeld, at.y, OuterHeight());
  Apply(model_->Wheel(move, PageRows()));
  return 0;
}

LRESULT TWBrowse::OnScroll(bool vertical, WORD code) {
  const int bar = vertical ? SB_VERT : SB_HORZ;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  // The position in the message has only 16 bits: a thumb at 70000 would arrive as 4464. nTrackPos
  // gives it in full.
  info.fMask = SIF_TRACKPOS;
  GetScrollInfo(hWnd(), bar, &info);
  const ScrollRequest request = RequestOf(code);
  // Only vertical scrolling takes the focus. Its page is counted in rows, while the horizontal
  // request is given the outer width in pixels.
  if (vertical) {
    TakeFocus();
    Apply(model_->VerticalScroll(request, info.nTrackPos, PageRows()));
  } else {
    Apply(model_->HorizontalScroll(request, info.nTrackPos, OuterWidth()));
  }
  return 0;
}

}  // namespace velmo
