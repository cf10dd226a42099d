// The dialog's focus bookkeeping: the last key its controls noted, whether one of its fields is
// being validated, the control that last took the focus, and where the focus goes after a
// validation. The dialog's window side feeds it events and carries out its answers.
#pragma once

#include <optional>
#include <utility>

namespace velmo {

// The keys the rules speak of, by the window system's virtual-key codes, which a noted key holds.
inline constexpr int kKeyTab = 0x09;
inline constexpr int kKeyReturn = 0x0D;
inline constexpr int kKeyUp = 0x26;
inline constexpr int kKeyDown = 0x28;

// Where the focus goes once a field's Validation callback has answered.
enum class FocusAfter {
  kField,     // the callback refused: back into the field
  kNext,      // the next control after the field
  kPrevious,  // the previous control before the field
  kKept,      // left by the mouse: where the click put it, or the field if nothing holds it
};

// What a field's loss of the focus looked like, as far as its validation request depends on it.
struct FocusLoss {
  bool toDialogControl = false;  // the window that takes the focus is a control of the dialog
  bool dialogVisible = false;
  bool toCancelButton = false;
};

class FocusLedger {
 public:
  // Noted in place of a key for a left press on the push button or on the browse's rows.
  static constexpr int kLeftPressKey = 1002;

  // Holds the validating mark while it lives.
  class ValidationMark {
   public:
    explicit ValidationMark(bool& mark) : mark_(&mark) { *mark_ = true; }
    ValidationMark(ValidationMark&& other) noexcept : mark_(std::exchange(other.mark_, nullptr)) {}
    ValidationMark& operator=(ValidationMark&&) = delete;
    ~ValidationMark() {
      if (mark_) *mark_ = false;
    }

   private:
    bool* mark_;
  };

  int nLastKey() const { return nLastKey_; }
  bool lValidating() const { return lValidating_; }
  // The identifier of the bound control that last took the focus, if any has.
  std::optional<int> FocusedControl() const { return focused_; }

  void NoteKey(int key) { nLastKey_ = key; }
  void NotePress() { nLastKey_ = kLeftPressKey; }
  // Filling a field's last position (or "." and "," in a number) moves on exactly as Enter.
  void NoteAutoSkip() { nLastKey_ = kKeyReturn; }
  // The window manager asking a control about a key: Enter, Tab, Down and Up are noted, unless
  // a validation runs.
  void NoteAskedKey(int key);
  void NoteFocus(int controlId) { focused_ = controlId; }
  // The dialog is activated: no validation runs.
  void Activated() { lValidating_ = false; }

  // Whether a field that lost the focus asks for its validation.
  bool MayAskValidation(const FocusLoss& loss) const;
  // Marks the dialog validating until the mark ends; nothing when a validation already runs, so
  // that validations never nest.
  std::optional<ValidationMark> StartValidation();
  // Where the focus goes after the callback's answer, from the last noted key (and Shift).
  FocusAfter FocusAfterValidation(bool valid, bool shiftHeld) const;

 private:
  int nLastKey_ = 0;
  bool lValidating_ = false;
  std::optional<int> focused_;
};

}  // namespace velmo
