#include "kit/win/twbrowse.h"

#include "kit/win/tdialog.h"

namespace velmo {

namespace {
void RegisterBrowseClass() {
  WNDCLASSA existing;
  if (GetClassInfoA(GetModuleHandleA(nullptr), TWBrowse::kClassName, &existing)) return;
  WNDCLASSA wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.lpszClassName = TWBrowse::kClassName;
  RegisterClassA(&wc);
}
}  // namespace

TWBrowse* TWBrowse::Redefine(int nId, LineBlock bLine, TDialog* oWnd, bool lUpdate) {
  RegisterBrowseClass();
  auto browse = std::make_unique<TWBrowse>(nId, *oWnd);
  browse->bLine_ = std::move(bLine);
  browse->lUpdate = lUpdate;
  return &oWnd->Add(std::move(browse));
}

Value TWBrowse::SetArray(const RowList& rows) {
  aArray_ = &rows;
  nAt_ = 1;
  return {};
}

void TWBrowse::Refresh() {
  if (hWnd()) InvalidateRect(hWnd(), nullptr, TRUE);
}

void TWBrowse::Initiate() {}

}  // namespace velmo
