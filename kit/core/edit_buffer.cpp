#include "kit/core/edit_buffer.h"

#include <algorithm>

namespace velmo {

namespace {
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
}  // namespace

unsigned char EditBuffer::AnsiUpper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
  // Windows-1252: the accented small letters sit 0x20 above their capitals, except the
  // division sign in that range, ÿ, and the three letters of the 0x80 row.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  switch (c) {
    case 0x9A:
      return 0x8A;  // š
    case 0x9C:
      return 0x8C;  // œ
    case 0x9E:
      return 0x8E;  // ž
    case 0xFF:
      return 0x9F;  // ÿ
    default:
      return c;
  }
}

EditSettings& EditBuffer::Settings() {
  static EditSettings settings;
  return settings;
}

EditBuffer::EditBuffer(std::string_view mask, UpperCase upper)
    : mask_(mask), focusMask_(mask_.FocusMask()), upper_(std::move(upper)) {}

EditResult EditBuffer::Reformat(const Value& value) {
  if (!focused_) {
    text_ = mask_.Format(value);
    EditResult result;
    result.text = text_;
    return result;
  }
  text_ = focusMask_.Format(value);
  if (!awaitingReread_) {
    editPos_ = std::clamp(editPos_, 1, std::max(1, Length()));
    caretPos_ = std::clamp(caretPos_, 1, Length() + 1);
    return Shown(caretPos_);
  }
  // After a selection was deleted: back to the start of the former selection, and a
  // quantity starts a new number with the next character.
  awaitingReread_ = false;
  clearOnKey_ = IsNumeric();
  editPos_ = caretPos_ = std::clamp(deletedAt_, 1, std::max(1, Length()));
  if (pendingChar_) {
    const unsigned char typed = *pendingChar_;
    pendingChar_.reset();
    return Type(typed);
  }
  return Shown(caretPos_);
}

EditResult EditBuffer::GotFocus(const Value& value) {
  focused_ = true;
  start_ = value;
  changed_ = false;
  typeOut_ = false;
  clearOnKey_ = IsNumeric();
  awaitingReread_ = false;
  pendingChar_.reset();
  text_ = focusMask_.Format(value);
  const int len = Length();
  if (IsNumeric()) {
    editPos_ = caretPos_ = 1;
  } else {
    // The code field comes back to where its caret was when it was left.
    caretPos_ = std::clamp(caretPos_, 1, len + 1);
    editPos_ = std::clamp(caretPos_, 1, std::max(1, len));
  }
  EditResult result = Shown(caretPos_);
  if (Settings().insert) result.insertCaret = true;
  return result;
}

EditResult EditBuffer::LostFocus() {
  if (!focused_) return {};
  EditResult result;
  // The quantity is always stored; the code only when it was edited or differs.
  if (IsNumeric() || changed_ || !start_.IsText() || text_ != start_.Text()) {
    result.store = ReadText();
  }
  result.reread = true;
  focused_ = false;
  awaitingReread_ = false;
  pendingChar_.reset();
  typeOut_ = false;
  clearOnKey_ = false;
  return result;
}

EditResult EditBuffer::Char(unsigned char code, Selection selection) {
  if (!focused_ || code < 32 || text_.empty()) return {};
  unsigned char c = code;
  if (!IsNumeric() && mask_.UpperCase()) c = upper_(c);
  if (caretPos_ > Length()) return {};
  if (!Clamp(selection).Empty()) return DeleteSelection(selection, c);
  return Type(c);
}

// Typing from the full stop check on: the part that also follows a selection deletion.
EditResult EditBuffer::Type(unsigned char c) {
  if (IsNumeric() && (c == '.' || c == ',')) return FullStop();
  const int len = Length();
  if (IsNumeric() && clearOnKey_) editPos_ = 1;
  if (!Accept(c)) {
    caretPos_ = editPos_;
    EditResult result = Shown(caretPos_);
    result.bell = Settings().bell;
    return result;
  }
  Enter(c);
  caretPos_ = typeOut_ ? len + 1 : editPos_;
  EditResult result = Shown(caretPos_);
  if (typeOut_ && !Settings().confirm) result.focus = FocusMove::kNext;
  return result;
}

// "." or "," in a number field: the typed digits become the number, right-aligned, and
// with no decimal places to go to the field is done.
EditResult EditBuffer::FullStop() {
  const int len = Length();
  if (clearOnKey_) {
    std::fill(text_.begin() + (editPos_ - 1), text_.end(), ' ');
    clearOnKey_ = false;
  }
  text_ = focusMask_.Format(ReadText());
  editPos_ = len;
  caretPos_ = len + 1;
  typeOut_ = true;
  EditResult result = Shown(caretPos_);
  if (!Settings().confirm) result.focus = FocusMove::kNext;
  return result;
}

EditResult EditBuffer::DeleteSelection(Selection selection, std::optional<unsigned char> typed) {
  const Selection sel = Clamp(selection);
  RemoveRange(sel);
  awaitingReread_ = true;
  deletedAt_ = sel.start + 1;
  pendingChar_ = typed;
  EditResult result;
  result.text = text_;
  result.store = ReadText();
  result.reread = true;
  return result;
}

EditResult EditBuffer::KeyDown(EditKey key, KeyMods mods, Selection selection) {
  if (!focused_) return {};
  EditResult result;
  switch (key) {
    case EditKey::kLeft:
    case EditKey::kRight:
    case EditKey::kHome:
    case EditKey::kEnd:
      return text_.empty() ? result : Move(key, mods);
    case EditKey::kBack:
      clearOnKey_ = false;
      typeOut_ = false;
      if (!Clamp(selection).Empty()) return DeleteSelection(selection, std::nullopt);
      return Backspace();
    case EditKey::kDelete:
      clearOnKey_ = false;
      typeOut_ = false;
      if (!Clamp(selection).Empty()) {
        return mods.shift ? Cut(selection) : DeleteSelection(selection, std::nullopt);
      }
      return DeleteAtEditPos();
    case EditKey::kInsert:
      if (mods.shift) {
        result.paste = true;
      } else if (mods.ctrl) {
        return Copy(selection);
      } else {
        Settings().insert = !Settings().insert;
        result.insertCaret = Settings().insert;
      }
      return result;
    case EditKey::kV:
      result.paste = mods.ctrl;
      break;
    case EditKey::kC:
      return mods.ctrl ? Copy(selection) : result;
    case EditKey::kX:
      return mods.ctrl ? Cut(selection) : result;
    case EditKey::kEnter:
    case EditKey::kDown:
      result.focus = FocusMove::kNext;
      break;
    case EditKey::kTab:
      result.focus = mods.shift ? FocusMove::kPrevious : FocusMove::kNext;
      break;
    case EditKey::kUp:
      result.focus = FocusMove::kPrevious;
      break;
    case EditKey::kEscape:
      result.closeDialog = true;
      break;
    case EditKey::kPageUp:
    case EditKey::kPageDown:
      break;
  }
  return result;
}

// Left, Right, Home and End, with or without Ctrl and Shift. Shift leaves the selection
// to the edit control, which extends it from its own caret.
EditResult EditBuffer::Move(EditKey key, KeyMods mods) {
  const int len = Length();
  auto isBlank = [&](int index0) { return text_[static_cast<std::size_t>(index0)] == ' '; };
  typeOut_ = false;
  if (!(mods.shift && (key == EditKey::kHome || key == EditKey::kEnd))) clearOnKey_ = false;
  int visible = 0;
  auto toEnd = [&] {
    editPos_ = len;
    caretPos_ = len + 1;
  };

  if (key == EditKey::kLeft && mods.ctrl) {
    // Back over the word or blanks at the caret, then to the start of the word before.
    int start = caretPos_ - 1;
    if (start < len) {
      const bool runBlank = isBlank(start);
      while (start > 0 && isBlank(start - 1) == runBlank) --start;
    }
    int i = start - 1;
    while (i >= 0 && isBlank(i)) --i;
    while (i > 0 && !isBlank(i - 1)) --i;
    editPos_ = caretPos_ = std::max(i, 0) + 1;
  } else if (key == EditKey::kRight && mods.ctrl) {
    int i = caretPos_ - 1;
    while (i < len && !isBlank(i)) ++i;
    while (i < len && isBlank(i)) ++i;
    if (i >= len) {
      toEnd();
    } else {
      editPos_ = caretPos_ = i + 1;
    }
  } else if (key == EditKey::kLeft) {
    if (caretPos_ > len) {
      editPos_ = caretPos_ = len;
    } else {
      if (editPos_ > 1) --editPos_;
      caretPos_ = editPos_;
    }
  } else if (key == EditKey::kRight) {
    if (editPos_ < len) {
      caretPos_ = ++editPos_;
    } else {
      // On the last position only the visible caret goes past it.
      editPos_ = caretPos_ = len;
      visible = len + 1;
    }
  } else if (key == EditKey::kHome) {
    editPos_ = caretPos_ = 1;
  } else {
    const auto last = text_.find_last_not_of(' ');
    const int after = last == std::string::npos ? 1 : static_cast<int>(last) + 2;
    if (after >= len) {
      toEnd();
    } else {
      editPos_ = caretPos_ = after;
    }
  }

  EditResult result;
  if (mods.shift) {
    result.defaultHandling = true;
  } else {
    result.caret = visible != 0 ? visible : caretPos_;
  }
  return result;
}

EditResult EditBuffer::Backspace() {
  const int len = Length();
  if (len == 0) return {};
  if (caretPos_ > len) {
    RemoveAt(len - 1);
    editPos_ = caretPos_ = len;
  } else if (editPos_ > 1) {
    --editPos_;
    RemoveAt(editPos_ - 1);
    caretPos_ = editPos_;
  } else {
    caretPos_ = editPos_;
  }
  return Shown(caretPos_);
}

EditResult EditBuffer::DeleteAtEditPos() {
  if (text_.empty() || caretPos_ > Length()) return {};
  RemoveAt(editPos_ - 1);
  caretPos_ = editPos_;
  return Shown(caretPos_);
}

EditResult EditBuffer::Paste(std::string_view clipboardText) {
  if (!focused_ || text_.empty()) return {};
  for (const char raw : clipboardText) {
    unsigned char c = static_cast<unsigned char>(raw);
    // Only what could be typed is pasted: a line break or tab is no character of the field.
    if (c < 32) continue;
    if (IsNumeric() && clearOnKey_) editPos_ = 1;
    if (!Accept(c)) continue;
    // Past the room left, the last position takes each further character in turn.
    Enter(c);
  }
  caretPos_ = editPos_;
  EditResult result = Shown(caretPos_);
  result.store = ReadText();
  return result;
}

EditResult EditBuffer::Cut(Selection selection) {
  const Selection sel = Clamp(selection);
  if (!focused_ || sel.Empty()) return {};
  const std::string cut = Selected(sel);
  RemoveRange(sel);
  editPos_ = caretPos_ = sel.start + 1;
  EditResult result = Shown(caretPos_);
  result.clipboard = cut;
  result.store = ReadText();
  return result;
}

EditResult EditBuffer::Copy(Selection selection) const {
  const Selection sel = Clamp(selection);
  EditResult result;
  if (!focused_ || sel.Empty()) return result;
  result.clipboard = Selected(sel);
  return result;
}

EditResult EditBuffer::Click(int index) {
  if (!focused_) return {};
  const int len = Length();
  caretPos_ = std::clamp(index + 1, 1, len + 1);
  editPos_ = std::clamp(caretPos_, 1, std::max(1, len));
  typeOut_ = false;
  return {};
}

EditResult EditBuffer::MouseRelease() {
  if (!focused_) return {};
  const auto first = text_.find_first_not_of(' ');
  const bool blank = first == std::string::npos;
  const bool zero = !blank && first == text_.find_last_not_of(' ') && text_[first] == '0';
  if (!blank && !zero) return {};
  editPos_ = caretPos_ = 1;
  EditResult result;
  result.caret = 1;
  return result;
}

bool EditBuffer::Accept(unsigned char& c) const {
  if (IsNumeric()) return IsDigit(c) || c == '-' || c == '+';
  if (mask_.UpperCase()) c = UpperAsciiLetter(c);
  return true;
}

// Overwrite replaces the character at the edit position; insert pushes the rest right
// and the last character falls off, so the length never changes.
// Steps 7 to 9 of typing: the first accepted character of a fresh number empties the field,
// the character goes in at the edit position, and the position moves on or the field is full.
void EditBuffer::Enter(unsigned char c) {
  const int len = Length();
  if (IsNumeric() && clearOnKey_) {
    text_.assign(static_cast<std::size_t>(len), ' ');
    clearOnKey_ = false;
  }
  const auto at = static_cast<std::size_t>(editPos_ - 1);
  if (Settings().insert) {
    text_.insert(at, 1, static_cast<char>(c));
    text_.pop_back();
  } else {
    text_[at] = static_cast<char>(c);
  }
  changed_ = true;
  typeOut_ = editPos_ == len;
  if (!typeOut_) ++editPos_;
}

void EditBuffer::RemoveAt(int index0) { RemoveRange({index0, index0 + 1}); }

// The rest moves left and blanks fill the end, so the length never changes.
void EditBuffer::RemoveRange(Selection sel) {
  const auto count = static_cast<std::size_t>(sel.end - sel.start);
  text_.erase(static_cast<std::size_t>(sel.start), count);
  text_.append(count, ' ');
  changed_ = true;
  typeOut_ = false;
}

std::string EditBuffer::Selected(Selection sel) const {
  return text_.substr(static_cast<std::size_t>(sel.start),
                      static_cast<std::size_t>(sel.end - sel.start));
}

Selection EditBuffer::Clamp(Selection selection) const {
  const int len = Length();
  Selection sel{std::clamp(selection.start, 0, len), std::clamp(selection.end, 0, len)};
  if (sel.end < sel.start) std::swap(sel.start, sel.end);
  return sel;
}

Value EditBuffer::ReadText() const { return mask_.Read(text_); }

EditResult EditBuffer::Shown(int caret) const {
  EditResult result;
  result.text = text_;
  result.caret = caret;
  return result;
}

}  // namespace velmo
