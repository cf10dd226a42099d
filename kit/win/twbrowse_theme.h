// The visual styles of the browse's heading: whether they are in force for this program, and
// the desktop theme's header item, from uxtheme loaded at run time.
#pragma once

#include <windows.h>

#include "kit/win/handles.h"

namespace velmo {

class BrowseTheme {
 public:
  BrowseTheme();
  BrowseTheme(const BrowseTheme&) = delete;
  BrowseTheme& operator=(const BrowseTheme&) = delete;

  // The system offers visual styles and the program has a manifest: no frame, no raised edge.
  bool StylesInForce() const { return styles_; }
  // Draws one heading cell as the theme's normal header item; false when no theme is active.
  bool DrawHeaderItem(HWND hwnd, HDC dc, const RECT& rect) const;

 private:
  using OpenThemeDataFn = HANDLE(WINAPI*)(HWND, LPCWSTR);
  using CloseThemeDataFn = HRESULT(WINAPI*)(HANDLE);
  using DrawThemeBackgroundFn = HRESULT(WINAPI*)(HANDLE, HDC, int, int, const RECT*, const RECT*);
  using IsThemeActiveFn = BOOL(WINAPI*)();

  Module uxtheme_;
  OpenThemeDataFn open_ = nullptr;
  CloseThemeDataFn close_ = nullptr;
  DrawThemeBackgroundFn draw_ = nullptr;
  IsThemeActiveFn active_ = nullptr;
  bool styles_ = false;
};

}  // namespace velmo
