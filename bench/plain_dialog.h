// The platform's floor for the benchmark: the dialog template DLG_GENAUT run by the dialog
// manager alone, its edit controls plain EDITs, and its browse a window that paints one BitBlt.
#pragma once

#include <windows.h>

namespace velmo::bench {

// The template names the class TWBROWSE; without a toolkit it is a bare window.
void RegisterPlainBrowseClass();
// A dialog procedure that does nothing but end the dialog on Cancel.
INT_PTR CALLBACK PlainDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

class PlainDialog {
 public:
  // Shown modeless at the given place, with a prepared bitmap of the browse's client size.
  PlainDialog(int left, int top);
  ~PlainDialog();
  PlainDialog(const PlainDialog&) = delete;
  PlainDialog& operator=(const PlainDialog&) = delete;

  HWND hWnd() const { return hwnd_; }
  HWND Item(int id) const { return GetDlgItem(hwnd_, id); }

 private:
  static LRESULT CALLBACK BlitProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
  HDC picture_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
  WNDPROC oldProc_ = nullptr;
  SIZE size_{};
};

}  // namespace velmo::bench
