// The row browse's mouse: presses, moves and releases that make its gestures and resize its
// columns, the end of a gesture when the pointer leaves or the mouse is lost, and its pointer.
#include "kit/win/twbrowse.h"

#include "kit/win/handles.h"
#include "kit/win/tdialog.h"
#include "kit/win/twbrowse_cursor.h"

namespace velmo {

void TWBrowse::SetPointer(int x, bool buttonHeld) {
  HCURSOR cursor = nullptr;
  switch (model_->Pointer(x, buttonHeld)) {
    case PointerShape::Arrow:
      cursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
      break;
    case PointerShape::SizeWE:
      cursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_SIZEWE));
      break;
    case PointerShape::OpenHand:
      cursor = OpenHandCursor();
      break;
  }
  SetCursor(cursor);
}

LRESULT TWBrowse::OnLButtonDown(int x, int y) {
  if (!trackingLeave_) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hWnd(), 0};
    trackingLeave_ = TrackMouseEvent(&track) != 0;
  }
  const PressResult press = model_->Press(x, y, tickCount());
  if (press.kind == PressKind::Border) {
    SetCapture(hWnd());
    WindowDc dc(hWnd());
    if (const auto band = model_->Band()) InvertBand(dc.Get(), *band);
    return 0;
  }
  // Noted before the focus moves, so a field left by this click keeps the focus where it went.
  oWnd().Ledger().NotePress();
  TakeFocus();
  if (press.kind == PressKind::Heading) MessageBeep(MB_OK);
  Apply(press.update);
  // Held, so that the first move outside arrives here and ends the gesture at once; the leave
  // notice alone comes late under Wine.
  SetCapture(hWnd());
  SetPointer(x, true);
  return 0;
}

LRESULT TWBrowse::OnMouseMove(int x, int y, WPARAM keys) {
  if (!trackingLeave_) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hWnd(), 0};
    trackingLeave_ = TrackMouseEvent(&track) != 0;
  }
  if (model_->Dragging() && !InClientArea(x, y)) {
    EndGesture();
    return 0;
  }
  const std::optional<ResizeBand> before = model_->Band();
  const BrowseUpdate update = model_->Move(x, y, tickCount());
  if (update.bandMoved) {
    WindowDc dc(hWnd());
    if (before) InvertBand(dc.Get(), *before);
    if (const auto band = model_->Band()) InvertBand(dc.Get(), *band);
  }
  Apply(update);
  SetPointer(x, (keys & MK_LBUTTON) != 0);
  return 0;
}

LRESULT TWBrowse::OnLButtonUp(int y) {
  if (model_->Resizing()) {
    {
      WindowDc dc(hWnd());
      if (const auto band = model_->Band()) InvertBand(dc.Get(), *band);
    }
    const BrowseUpdate update = model_->Release(y, tickCount());
    ReleaseCapture();
    Apply(update);
    return 0;
  }
  Apply(model_->Release(y, tickCount()));
  if (GetCapture() == hWnd()) ReleaseCapture();
  POINT at;
  GetCursorPos(&at);
  ScreenToClient(hWnd(), &at);
  SetPointer(at.x, false);
  return 0;
}

LRESULT TWBrowse::OnMouseLeave() {
  trackingLeave_ = false;
  EndGesture();
  return 0;
}

// Whoever took the mouse, the release will not come here: what it would have ended ends now.
LRESULT TWBrowse::OnCaptureChanged(HWND newCapture) {
  if (newCapture != hWnd()) Apply(model_->Cancel());
  return 0;
}

// Without coasting; a resize goes on, since it keeps the mouse until the release.
void TWBrowse::EndGesture() {
  const bool dragging = model_->Dragging();
  Apply(model_->Leave());
  if (dragging && GetCapture() == hWnd()) ReleaseCapture();
}

bool TWBrowse::InClientArea(int x, int y) const {
  RECT client;
  GetClientRect(hWnd(), &client);
  return PtInRect(&client, POINT{x, y}) != 0;
}

LRESULT TWBrowse::OnSetCursor(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(lParam) != HTCLIENT) return CallDefault(WM_SETCURSOR, wParam, lParam);
  POINT at;
  GetCursorPos(&at);
  ScreenToClient(hWnd(), &at);
  SetPointer(at.x, GetKeyState(VK_LBUTTON) < 0);
  return TRUE;
}

}  // namespace velmo
