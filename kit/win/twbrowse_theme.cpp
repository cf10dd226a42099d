#include "kit/win/twbrowse_theme.h"

#include <string>

namespace velmo {

namespace {
constexpr int kHeaderItem = 1;  // HP_HEADERITEM
constexpr int kNormal = 1;      // HIS_NORMAL

// The program has no manifest resource (type 24), so only a file beside it can give one.
bool HasManifestFile() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return false;
  const std::string manifest = std::string(path, length) + ".Manifest";
  const DWORD attributes = GetFileAttributesA(manifest.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}
}  // namespace

BrowseTheme::BrowseTheme() {
  // Without a manifest the styles are never in force, so the module is not even loaded: that
  // would cost the start-up a library for nothing.
  if (!HasManifestFile()) return;
  // Loaded at run time, so that the program still starts on a system without it.
  uxtheme_.Reset(LoadLibraryA("uxtheme.dll"));
  if (!uxtheme_) return;
  open_ = Entry<OpenThemeDataFn>(uxtheme_.Get(), "OpenThemeData");
  close_ = Entry<CloseThemeDataFn>(uxtheme_.Get(), "CloseThemeData");
  draw_ = Entry<DrawThemeBackgroundFn>(uxtheme_.Get(), "DrawThemeBackground");
  active_ = Entry<IsThemeActiveFn>(uxtheme_.Get(), "IsThemeActive");
  styles_ = open_ && close_ && draw_ && active_;
}

bool BrowseTheme::DrawHeaderItem(HWND hwnd, HDC dc, const RECT& rect) const {
  if (!styles_ || !active_()) return false;
  const HANDLE theme = open_(hwnd, L"HEADER");
  if (!theme) return false;
  const ScopeExit close([&] { close_(theme); });
  draw_(theme, dc, kHeaderItem, kNormal, &rect, nullptr);
  return true;
}

}  // namespace velmo
