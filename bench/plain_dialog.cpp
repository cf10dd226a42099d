/*
 * Runs the dialog template with as little code as possible and replaces the browse's painting with
 * a single copy from memory. The constructor registers the window class, creates the dialog, draws
 * the picture once and then subclasses the browse. From then on BlitProc answers each paint from
 * that picture, reaching the object through the window's user data, so the object must outlive the
 * window.
 */
#include "bench/plain_dialog.h"

namespace velmo::bench {

namespace {
constexpr int kBrowse = 90;
constexpr char kBrowseClass[] = "TWBROWSE";
}  // namespace

void RegisterPlainBrowseClass() {
  WNDCLASSA existing;
  // An existing registration under this name is kept; without one, creating the dialog would fail
  // on the unknown class.
  if (GetClassInfoA(GetModuleHandleA(nullptr), kBrowseClass, &existing)) return;
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.lpszClassName = kBrowseClass;
  RegisterClassA(&wc);
}

INT_PTR CALLBACK PlainDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM) {
  if (msg == WM_INITDIALOG) return TRUE;
  // The dialog manager turns WM_CLOSE into this same Cancel command, so closing the window ends up
  // here too.
  if (msg == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
    EndDialog(hwnd, IDCANCEL);
    return TRUE;
  }
  return FALSE;
}

PlainDialog::PlainDialog(int left, int top) {
  RegisterPlainBrowseClass();
  hwnd_ = CreateDialogParamA(GetModuleHandleA(nullptr), "DLG_GENAUT", nullptr, PlainDialogProc, 0);
  // The other handles stay null here, which is what the destructor tests.
  if (!hwnd_) return;
  SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  const HWND browse = Item(kBrowse);
  RECT client;
  GetClientRect(browse, &client);
  size_ = {client.right, client.bottom};
  // The prepared picture: the window colour with a line of text, made once.
  const HDC screen = GetDC(browse);
  picture_ = CreateCompatibleDC(screen);
  // Made from the window's DC: a fresh memory DC holds a monochrome bitmap, and a bitmap
  // compatible with it would be monochrome too.
  bitmap_ = CreateCompatibleBitmap(screen, size_.cx, size_.cy);
  ReleaseDC(browse, screen);
  oldBitmap_ = SelectObject(picture_, bitmap_);
  FillRect(picture_, &client, GetSysColorBrush(COLOR_WINDOW));
  TextOutA(picture_, 2, 2, "One Two Three", 13);
  // The pointer must be stored before the procedure is swapped, because BlitProc reads it on every
  // message.
  SetWindowLongPtrA(browse, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  oldProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(browse, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BlitProc)));
}

PlainDialog::~PlainDialog() {
  // The window goes first, as its last messages still pass through BlitProc and use this object.
  if (hwnd_) DestroyWindow(hwnd_);
  if (picture_) {
    // A bitmap cannot be deleted while selected into a DC, so the old one is put back first.
    SelectObject(picture_, oldBitmap_);
    DeleteDC(picture_);
    DeleteObject(bitmap_);
  }
}

LRESULT CALLBACK PlainDialog::BlitProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<PlainDialog*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  switch (msg) {
    case WM_ERASEBKGND:
      // Reporting the background as erased skips a fill that the blit would cover anyway.
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      const HDC dc = BeginPaint(hwnd, &ps);
      BitBlt(dc, 0, 0, self->size_.cx, self->size_.cy, self->picture_, 0, 0, SRCCOPY);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_NCDESTROY:
      // The last message a window gets: the original procedure is restored before it handles the
      // message itself.
      SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(self->oldProc_));
      return CallWindowProcA(self->oldProc_, hwnd, msg, wParam, lParam);
    default:
      return CallWindowProcA(self->oldProc_, hwnd, msg, wParam, lParam);
  }
}

}  // namespace velmo::bench
