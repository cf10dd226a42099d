/*
 * Exercises the ledger that decides where the focus goes once a field has been validated. Keys,
 * presses and auto-skips are noted first, and FocusAfterValidation then reads the last note
 * together with the validity and the Shift state. StartValidation hands out a guard that marks a
 * validation as running; while it lives, a second start is refused, asked keys are not noted and
 * MayAskValidation answers no.
 */
#include "kit/core/focus_ledger.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmo {
namespace {

constexpr int kKeyF5 = 0x74;

// The focus setting after a validation, for every way the last key can have been noted.
TEST(FocusLedger, FocusAfterAValidationFollowsTheLastNotedKey) {
  struct Case {
    const char* how;
    void (*note)(FocusLedger&);
    bool shift;
    bool valid;
    FocusAfter where;
  };
  // A refused value gives kField whatever was noted. With a valid one, Shift reverses Tab alone:
  // Enter and auto-skip still go on, and Up goes back with or without it.
  const std::vector<Case> cases{
      {"Tab", [](FocusLedger& l) { l.NoteKey(kKeyTab); }, false, true, FocusAfter::kNext},
      {"Shift+Tab", [](FocusLedger& l) { l.NoteKey(kKeyTab); }, true, true, FocusAfter::kPrevious},
      {"Enter", [](FocusLedger& l) { l.NoteKey(kKeyReturn); }, false, true, FocusAfter::kNext},
      {"Shift+Enter", [](FocusLedger& l) { l.NoteKey(kKeyReturn); }, true, true, FocusAfter::kNext},
      {"Down", [](FocusLedger& l) { l.NoteKey(kKeyDown); }, false, true, FocusAfter::kNext},
      {"Up", [](FocusLedger& l) { l.NoteKey(kKeyUp); }, false, true, FocusAfter::kPrevious},
      {"Shift+Up", [](FocusLedger& l) { l.NoteKey(kKeyUp); }, true, true, FocusAfter::kPrevious},
      {"auto-skip", [](FocusLedger& l) { l.NoteAutoSkip(); }, false, true, FocusAfter::kNext},
      {"auto-skip, Shift", [](FocusLedger& l) { l.NoteAutoSkip(); }, true, true, FocusAfter::kNext},
      {"Tab asked by the window manager", [](FocusLedger& l) { l.NoteAskedKey(kKeyTab); }, false,
       true, FocusAfter::kNext},
      {"left press", [](FocusLedger& l) { l.NotePress(); }, false, true, FocusAfter::kKept},
      {"left press after Tab",
       [](FocusLedger& l) {
         // The order matters: Tab alone would give kNext, but the later press replaces it as the
         // last note, so the focus is kept.
         l.NoteKey(kKeyTab);
         l.NotePress();
       },
       false, true, FocusAfter::kKept},
      {"a letter", [](FocusLedger& l) { l.NoteKey('A'); }, false, true, FocusAfter::kKept},
      {"F5", [](FocusLedger& l) { l.NoteKey(kKeyF5); }, true, true, FocusAfter::kKept},
      {"nothing noted yet", [](FocusLedger&) {}, false, true, FocusAfter::kKept},
      {"Tab, refused", [](FocusLedger& l) { l.NoteKey(kKeyTab); }, false, false,
       FocusAfter::kField},
      {"Up, refused", [](FocusLedger& l) { l.NoteKey(kKeyUp); }, true, false, FocusAfter::kField},
      {"left press, refused", [](FocusLedger& l) { l.NotePress(); }, false, false,
       FocusAfter::kField},
  };
  for (const Case& c : cases) {
    // A fresh ledger for each case keeps one case's note from deciding the next, which "nothing
    // noted yet" depends on.
    FocusLedger ledger;
    c.note(ledger);
    EXPECT_EQ(ledger.FocusAfterValidation(c.valid, c.shift), c.where) << c.how;
  }
}

TEST(FocusLedger, NotesKeysAndPresses) {
  FocusLedger ledger;
  ledger.NoteKey(kKeyF5);
  EXPECT_EQ(ledger.nLastKey(), kKeyF5) << "every key noted is kept as it is";
  ledger.NotePress();
  EXPECT_EQ(ledger.nLastKey(), 1002) << "a left press is noted as 1002";
  ledger.NoteAskedKey('A');
  EXPECT_EQ(ledger.nLastKey(), 1002) << "asked about a key that moves nothing: not noted";
  // Up comes last on purpose: the check made during the validation below expects it to be still
  // noted.
  for (const int key : {kKeyReturn, kKeyTab, kKeyDown, kKeyUp}) {
    ledger.NoteAskedKey(key);
    EXPECT_EQ(ledger.nLastKey(), key) << "asked about a key that moves the focus: noted";
  }
  // The guard needs a name to live until the end of the test; an unnamed one would end the
  // validation within this statement.
  const auto mark = ledger.StartValidation();
  ledger.NoteAskedKey(kKeyTab);
  EXPECT_EQ(ledger.nLastKey(), kKeyUp) << "nothing asked about is noted while a validation runs";
  ledger.NoteKey(kKeyTab);
  EXPECT_EQ(ledger.nLastKey(), kKeyTab) << "a key pressed is noted even then";
}

TEST(FocusLedger, ValidationsNeverNestAndTheMarkEndsWithItsGuard) {
  FocusLedger ledger;
  {
    auto mark = ledger.StartValidation();
    ASSERT_TRUE(mark);
    EXPECT_TRUE(ledger.lValidating());
    EXPECT_FALSE(ledger.StartValidation()) << "a second validation does not start";
    EXPECT_TRUE(ledger.lValidating()) << "the refused start leaves the running one marked";
    // Ownership of the mark passes to moved, so resetting the emptied source must not clear it.
    // The validation ends when moved is destroyed at the closing brace.
    auto moved = std::move(*mark);
    mark.reset();
    EXPECT_TRUE(ledger.lValidating()) << "a moved mark still holds";
  }
  EXPECT_FALSE(ledger.lValidating()) << "the mark ends with its guard";
  // The guard here is a temporary that dies with the statement, so the next line finds no
  // validation running.
  EXPECT_TRUE(ledger.StartValidation()) << "and the next validation may start";
  EXPECT_FALSE(ledger.lValidating());
}

TEST(FocusLedger, AValidationIsAskedForOnlyWithinTheVisibleDialogAndNotForCancel) {
  struct Case {
    // The three flags of a loss say, in order, that the focus goes to another control of the
    // dialog, that the dialog is shown, and that the target is a cancel button.
    FocusLoss loss;
    bool validating;
    bool asks;
    const char* why;
  };
  const std::vector<Case> cases{
      {{true, true, false}, false, true, "to another control of the shown dialog"},
      {{false, true, false}, false, false, "to no window, another program or the dialog itself"},
      {{true, false, false}, false, false, "the dialog is hidden or closing"},
      {{true, true, true}, false, false, "to a cancel button"},
      {{true, true, false}, true, false, "a validation already runs"},
  };
  for (const Case& c : cases) {
    FocusLedger ledger;
    // Holds the guard across the question below, or stays empty when no validation is to run.
    const auto mark = c.validating ? ledger.StartValidation() : std::nullopt;
    EXPECT_EQ(ledger.MayAskValidation(c.loss), c.asks) << c.why;
  }
}

}  // namespace
}  // namespace velmo
