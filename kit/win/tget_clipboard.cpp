#include "kit/win/tget_clipboard.h"

#include <cstring>

#include "kit/win/handles.h"

namespace velmo {

std::optional<std::string> ClipboardText::Get(HWND owner) {
  if (!OpenClipboard(owner)) return std::nullopt;
  const ScopeExit close([] { CloseClipboard(); });
  const HANDLE data = GetClipboardData(CF_TEXT);
  if (!data) return std::nullopt;
  const GlobalLockGuard locked(data);
  const auto* text = static_cast<const char*>(locked.Get());
  if (!text) return std::nullopt;
  return std::string(text, strnlen(text, GlobalSize(data)));
}

// A copy that fails anywhere after the clipboard was opened leaves it emptied, and frees what
// it allocated.
bool ClipboardText::Put(HWND owner, std::string_view text) {
  if (!OpenClipboard(owner)) return false;
  const ScopeExit close([] { CloseClipboard(); });
  EmptyClipboard();
  GlobalMemory data(GlobalAlloc(GMEM_MOVEABLE, text.size() + 1));
  if (!data) return false;
  {
    const GlobalLockGuard locked(data.Get());
    auto* copy = static_cast<char*>(locked.Get());
    if (!copy) return false;
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
  }
  if (!SetClipboardData(CF_TEXT, data.Get())) return false;
  // The clipboard owns the memory once it has taken it.
  data.Release();
  return true;
}

}  // namespace velmo
