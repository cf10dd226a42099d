// The clipboard's plain text (CF_TEXT, code page 1252) as the entry fields read and write it.
// Kept apart from the field so that opening and closing the clipboard is written once.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace velmo {

class ClipboardText {
 public:
  // The clipboard's text, or no value when it holds none or cannot be opened.
  static std::optional<std::string> Get(HWND owner);
  // Replaces the clipboard's content with the text; false when the clipboard cannot be opened.
  static bool Put(HWND owner, std::string_view text);
};

}  // namespace velmo
