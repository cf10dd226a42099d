/*
 * Notes the keys that can move the focus and, once a validation has answered, turns the last one
 * into a move; asked keys are ignored while StartValidation's mark lives.
 */
#include "kit/core/focus_ledger.h"

namespace velmo {

void FocusLedger::NoteAskedKey(int key) {
  if (lValidating_) return;
  if (key == kKeyReturn || key == kKeyTab || key == kKeyDown || key == kKeyUp) nLastKey_ = key;
}

bool FocusLedger::MayAskValidation(const FocusLoss& loss) const {
  return loss.toDialogControl && loss.dialogVisible && !lValidating_ && !loss.toCancelButton;
}

std::optional<FocusLedger::ValidationMark> FocusLedger::StartValidation() {
  if (lValidating_) return std::nullopt;
  return std::optional<ValidationMark>(std::in_place, lValidating_);
}

FocusAfter FocusLedger::FocusAfterValidation(bool valid, bool shiftHeld) const {
  if (!valid) return FocusAfter::kField;
  switch (nLastKey_) {
    case kKeyTab:
      return shiftHeld ? FocusAfter::kPrevious : FocusAfter::kNext;
    case kKeyReturn:
    case kKeyDown:
      return FocusAfter::kNext;
    case kKeyUp:
      return FocusAfter::kPrevious;
    // A noted kLeftPressKey (1002) or the initial 0 ends here, so a click's own choice of focus
    // stands.
    default:
      return FocusAfter::kKept;
  }
}

}  // namespace velmo
