// The edit buffer of an entry field: its fixed-length text, caret and edit state, and the
// reaction to every typed character, key, clipboard command and click, as plain data.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "kit/core/display_mask.h"
#include "runtime/value.h"

namespace velmo {

// Keys a field handles on key-down; characters arrive separately through Char.
enum class EditKey {
  kLeft,
  kRight,
  kUp,
  kDown,
  kHome,
  kEnd,
  kBack,
  kDelete,
  kInsert,
  kEnter,
  kTab,
  kEscape,
  kPageUp,
  kPageDown,
  kC,
  kV,
  kX,  // the letter keys, meaningful with Ctrl
};

struct KeyMods {
  bool shift = false;
  bool ctrl = false;
};

// The edit control's selection, 0-based [start, end) as EM_GETSEL gives it.
struct Selection {
  int start = 0;
  int end = 0;
  bool Empty() const { return end <= start; }
};

enum class FocusMove { kNone, kNext, kPrevious };

// Program-wide typing settings, shared by every field.
struct EditSettings {
  bool insert = false;   // off: overwrite
  bool confirm = false;  // off: filling the last position moves the focus on at once
  bool bell = false;     // off: a rejected character makes no sound
};

// What one call did. Apply in this order: store; if reread, read the value through the
// Value callback and hand it to Reformat, then apply that result in turn, whose text and
// caret replace this one's; then text, caret, clipboard, caret shape, bell; focus move or
// closing the dialog last.
struct EditResult {
  std::optional<std::string> text;       // rewrite the control's text with this
  std::optional<int> caret;              // place the caret here, 1-based (len + 1: after the
                                         // last character), collapsing any selection
  bool defaultHandling = false;          // let the edit control's own key handling run as well
                                         // (Shift with a caret key extends the selection)
  std::optional<Value> store;            // store this through the Value callback
  bool reread = false;                   // then read the value back and call Reformat
  bool paste = false;                    // fetch the clipboard's text and call Paste
  std::optional<std::string> clipboard;  // put this text on the clipboard
  std::optional<bool> insertCaret;       // show the wide insert caret (true) or the thin one
  bool bell = false;
  FocusMove focus = FocusMove::kNone;
  bool closeDialog = false;
};

class EditBuffer {
 public:
  using UpperCase = std::function<unsigned char(unsigned char)>;

  // The Windows-1252 upper-casing of CharUpperA: a..z and the accented small letters.
  static unsigned char AnsiUpper(unsigned char c);
  static EditSettings& Settings();

  // The field as bound: no text yet, caret position 1. upper is step 1 of typing in a
  // field whose mask has "!" (CharUpperA on Windows).
  explicit EditBuffer(std::string_view mask, UpperCase upper = AnsiUpper);

  const DisplayMask& Mask() const { return mask_; }
  bool IsNumeric() const { return mask_.IsNumeric(); }
  const std::string& Text() const { return text_; }
  int Length() const { return static_cast<int>(text_.size()); }
  bool Focused() const { return focused_; }
  int EditPos() const { return editPos_; }
  int CaretPos() const { return caretPos_; }
  const Value& StartValue() const { return start_; }
  bool Changed() const { return changed_; }
  bool ClearOnFirstKey() const { return clearOnKey_; }
  bool TypeOut() const { return typeOut_; }

  // Formats the text from a value read through the Value callback: with the full mask
  // when unfocused (dialog initialisation, after a loss of focus); while focused, after a
  // selection was deleted, with the focus mask, and a typed character waiting behind the
  // deletion then follows.
  EditResult Reformat(const Value& value);
  EditResult GotFocus(const Value& value);
  EditResult LostFocus();

  // A character code from WM_CHAR; codes below 32 are ignored (they come as keys).
  EditResult Char(unsigned char code, Selection selection);
  EditResult KeyDown(EditKey key, KeyMods mods, Selection selection);

  EditResult Paste(std::string_view clipboardText);
  EditResult Cut(Selection selection);
  EditResult Copy(Selection selection) const;

  // Mouse button down at 0-based character index (0..len, len: after the last one),
  // after the edit control has placed its caret there (and, when the click gave the
  // field the focus, after GotFocus); and the button's release.
  EditResult Click(int index);
  EditResult MouseRelease();

 private:
  EditResult Type(unsigned char c);
  EditResult FullStop();
  EditResult DeleteSelection(Selection selection, std::optional<unsigned char> typed);
  EditResult Move(EditKey key, KeyMods mods);
  EditResult Backspace();
  EditResult DeleteAtEditPos();
  bool Accept(unsigned char& c) const;
  void Enter(unsigned char c);
  void RemoveAt(int index0);
  void RemoveRange(Selection sel);
  std::string Selected(Selection sel) const;
  Selection Clamp(Selection selection) const;
  Value ReadText() const;
  EditResult Shown(int caret) const;

  DisplayMask mask_;
  DisplayMask focusMask_;
  UpperCase upper_;
  std::string text_;
  bool focused_ = false;
  int editPos_ = 1;
  int caretPos_ = 1;
  Value start_;
  bool changed_ = false;
  bool clearOnKey_ = false;
  bool typeOut_ = false;
  // A selection deletion waits for the stored value to come back through Reformat.
  bool awaitingReread_ = false;
  int deletedAt_ = 1;
  std::optional<unsigned char> pendingChar_;
};

}  // namespace velmo
