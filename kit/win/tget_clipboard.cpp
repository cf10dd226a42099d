#include "kit/win/tget_clipboard.h"

#include <cstring>

namespace velmo {

namespace {
// OpenClipboard / CloseClipboard for a scope.
class OpenedClipboard {
 public:
  explicit OpenedClipboard(HWND owner) : open_(OpenClipboard(owner) != 0) {}
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  explicit operator bool() const { return open_; }

 private:
  bool open_;
};
}  // namespace

std::optional<std::string> ClipboardText::Get(HWND owner) {
  OpenedClipboard clipboard(owner);
  if (!clipboard) return std::nullopt;
  const HANDLE data = GetClipboardData(CF_TEXT);
  if (!data) return std::nullopt;
  const auto* text = static_cast<const char*>(GlobalLock(data));
  if (!text) return std::nullopt;
  std::string result(text, strnlen(text, GlobalSize(data)));
  GlobalUnlock(data);
  return result;
}

bool ClipboardText::Put(HWND owner, std::string_view text) {
  OpenedClipboard clipboard(owner);
  if (!clipboard) return false;
  EmptyClipboard();
  const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (!data) return false;
  auto* copy = static_cast<char*>(GlobalLock(data));
  std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  GlobalUnlock(data);
  // The clipboard owns the memory once it has taken it.
  if (!SetClipboardData(CF_TEXT, data)) {
    GlobalFree(data);
    return false;
  }
  return true;
}

}  // namespace velmo
