// The push button "Añadir": the click path, its keys and its look.
#include <gtest/gtest.h>

#include "kit/win/tbutton.h"
#include "tests/win/driver.h"

namespace velmo::test {
namespace {

// Counts the runs of the Button action, which stays the program's own.
class ButtonTest : public ::testing::Test {
 protected:
  // Wraps the action that the program gave the button. The capture copies the old action before
  // the assignment replaces it, so the wrapper calls that one and not itself. It is done on the
  // dialog's thread, where the action runs.
  void SetUp() override {
    d.OnUi([this] {
      TButton& button = d.Control<TButton>(kButton);
      button.bAction = [this, action = button.bAction](TButton& b) {
        ++runs;
        return action(b);
      };
    });
  }
  // Disabling the fields first takes the focus from a field without a validation (its
  // validation would move the focus by the last key noted).
  void FocusButton(bool fieldsEnabled) {
    d.OnUi([&] {
      EnableWindow(d.Item(kCode), FALSE);
      EnableWindow(d.Item(kQuantity), FALSE);
      SetFocus(d.Item(kButton));
    });
    // The focus change must be handled before the fields are enabled again, or a field could still
    // take part in it.
    d.Settle();
    d.OnUi([&] {
      EnableWindow(d.Item(kCode), fieldsEnabled);
      EnableWindow(d.Item(kQuantity), fieldsEnabled);
    });
    d.Settle();
    // A fatal failure here returns from this helper but not from the test that called it.
    ASSERT_EQ(d.FocusId(), kButton);
  }
  bool DefaultLook() const {
    // The low four bits of a button's style hold its type, so other style bits must be masked off
    // before the comparison.
    return (GetWindowLongA(d.Item(kButton), GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON;
  }
  int LastKey() {
    return d.OnUi([this] { return d.Dlg().Ledger().nLastKey(); });
  }

  Driver d;
  int runs = 0;  // touched on the dialog's thread only, read after Settle
};

TEST_F(ButtonTest, EnterRunsTheActionOnceWithTheFieldsEitherWay) {
  for (const bool enabled : {false, true}) {
    // Both passes share one fixture, so the count of the first must not carry into the second.
    runs = 0;
    FocusButton(enabled);
    d.Key(VK_RETURN);
    EXPECT_EQ(runs, 1) << "Enter takes the mouse path once; fields enabled: " << enabled;
    EXPECT_EQ(d.FocusId(), kCode) << "the action focuses the code field";
  }
}

TEST_F(ButtonTest, SpaceClicksOnReleaseNotOnPress) {
  FocusButton(false);
  d.KeyDown(VK_SPACE);
  EXPECT_EQ(runs, 0) << "shown pressed while Space is down";
  // The pushed state lasts from the press to the release, so it has to be asked for between the
  // two.
  EXPECT_TRUE(SendMessageA(d.Item(kButton), BM_GETSTATE, 0, 0) & BST_PUSHED);
  d.KeyUp(VK_SPACE);
  EXPECT_EQ(runs, 1) << "the release is the click";
}

TEST_F(ButtonTest, MouseClickPressReleasedOutsideAndDoubleClick) {
  d.Click(kButton, 5, 5);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(d.FocusId(), kCode);

  runs = 0;
  d.Press(kButton, 5, 5);
  EXPECT_EQ(d.FocusId(), kButton) << "a press gives the button the focus";
  EXPECT_EQ(LastKey(), TDialog::kLeftPressKey);
  // Dialog units turned into pixels. The release uses id 0, so its point counts from the dialog's
  // client area and lies over the browse.
  const RECT browse = d.DlgRect(4, 4, 228, 153);
  d.Release(0, browse.left + 20, browse.top + 40);
  EXPECT_EQ(runs, 0) << "released elsewhere: no click";
  EXPECT_EQ(d.FocusId(), kButton) << "the button keeps the focus";

  runs = 0;
  d.DoubleClick(kButton, 5, 5);
  EXPECT_EQ(runs, 2) << "a double click is two clicks";
}

TEST_F(ButtonTest, KeysMoveTheFocusInTabOrderAndEscCloses) {
  struct Case {
    WORD vk;
    unsigned mods;
    bool fieldsEnabled;
    int expected;
  };
  // The neighbours depend on the fields. With them enabled, Up goes back to the quantity field;
  // with them disabled, Up and Down would both end in the browse, the one other stop left.
  const Case cases[] = {
      {VK_TAB, kNoMod, true, kBrowse},   {VK_DOWN, kNoMod, true, kBrowse},
      {VK_RIGHT, kNoMod, true, kBrowse}, {VK_TAB, kShift, true, kQuantity},
      {VK_UP, kNoMod, true, kQuantity},  {VK_LEFT, kNoMod, true, kQuantity},
      {VK_TAB, kShift, false, kBrowse},  {VK_UP, kNoMod, false, kBrowse},
      {VK_LEFT, kNoMod, false, kBrowse}, {VK_TAB, kNoMod, false, kBrowse},
  };
  for (const Case& c : cases) {
    // The row before moved the focus away, so each row starts from the button again.
    FocusButton(c.fieldsEnabled);
    d.Key(c.vk, c.mods);
    EXPECT_EQ(d.FocusId(), c.expected)
        << "key " << c.vk << " mods " << c.mods << " fields enabled " << c.fieldsEnabled;
  }
  // The count is not reset between rows, so one check covers the whole table. It comes before Esc,
  // which ends the dialog.
  EXPECT_EQ(runs, 0) << "no key but Enter and Space clicks";
  FocusButton(false);
  d.Key(VK_ESCAPE);
  EXPECT_TRUE(d.Ended()) << "Esc on the button closes the dialog";
  EXPECT_EQ(d.Result(), 2);
}

TEST_F(ButtonTest, DefaultLookExactlyWhileItHoldsTheFocus) {
  EXPECT_FALSE(DefaultLook()) << "the program gives the button no initial focus";
  FocusButton(false);
  EXPECT_TRUE(DefaultLook()) << "gaining the focus asks for the default look";
  d.Key(VK_TAB);
  EXPECT_EQ(d.FocusId(), kBrowse);
  EXPECT_FALSE(DefaultLook()) << "losing it asks for the plain look";
  d.Click(kButton, 5, 5);
  EXPECT_EQ(d.FocusId(), kCode);
  EXPECT_FALSE(DefaultLook()) << "after the action the focus is in the code field";
}

TEST_F(ButtonTest, EnterElsewhereNeverClicksIt) {
  d.OnUi([&] { SetFocus(d.Item(kBrowse)); });
  d.Key(VK_RETURN);
  d.OnUi([&] {
    // A disabled window cannot take the focus, so the field is enabled first.
    EnableWindow(d.Item(kCode), TRUE);
    SetFocus(d.Item(kCode));
  });
  d.Key(VK_RETURN);
  EXPECT_EQ(runs, 0) << "the button is never the dialog's default button";
}

TEST_F(ButtonTest, LastKeyNotesKeysAndThePress) {
  FocusButton(false);
  d.Key('A');
  EXPECT_EQ(LastKey(), 'A') << "every key-down on the button is noted";
  d.Key(VK_F5);
  EXPECT_EQ(LastKey(), VK_F5);
  d.Press(kButton, 3, 3);
  EXPECT_EQ(LastKey(), TDialog::kLeftPressKey) << "1002 for a left press";
  // The release completes the click begun by the press. One run in total also shows that neither A
  // nor F5 clicked.
  d.Release(kButton, 3, 3);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace velmo::test
