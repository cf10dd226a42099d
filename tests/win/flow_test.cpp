// The cycle of the dialog: the button opens both fields, leaving the quantity field closes
// them, and the focus ends where the key or the click sends it.
#include <gtest/gtest.h>

#include "tests/win/driver.h"

namespace velmo::test {
namespace {

// Takes the fields through their open and close cycle with real input. GoogleTest builds a new
// fixture for each test, so each starts its own MAIN through the Driver member and sees no values
// stored by another test. PressButton enables the fields, IntoQuantity goes on to the quantity
// field, and the tests then leave it by key, mouse or auto-skip. The Driver's input calls return
// once the dialog has handled them, so the checks of focus, enabled states and values can follow
// directly.
class FlowTest : public ::testing::Test {
 protected:
  void PressButton() { d.Click(kButton, 5, 5); }
  bool FieldsEnabled() const { return d.Enabled(kCode) && d.Enabled(kQuantity); }
  bool FieldsDisabled() const { return !d.Enabled(kCode) && !d.Enabled(kQuantity); }
  // Into the quantity field by the button and Tab, with a quantity typed.
  void IntoQuantity(const std::string& typed) {
    PressButton();
    d.Key(VK_TAB);
    // A failed ASSERT returns from this helper, not from the test that called it.
    ASSERT_EQ(d.FocusId(), kQuantity);
    d.Type(typed);
  }
  // The result is in pixels of the dialog's client area, so points taken from it go with id 0.
  RECT BrowseRow() const { return d.DlgRect(4, 4, 228, 153); }
  Driver d;
};

TEST_F(FlowTest, OpensClosedAndAClickOnADisabledFieldDoesNothing) {
  EXPECT_TRUE(FieldsDisabled());
  const int before = d.FocusId();
  d.Click(kCode, 5, 5);
  EXPECT_EQ(d.FocusId(), before) << "a disabled field takes no click";
  EXPECT_TRUE(FieldsDisabled());
}

TEST_F(FlowTest, TheButtonOpensBothFieldsAndFocusesTheCode) {
  PressButton();
  EXPECT_TRUE(FieldsEnabled());
  EXPECT_EQ(d.FocusId(), kCode);
  d.Key(VK_TAB);
  EXPECT_EQ(d.FocusId(), kQuantity) << "the code field's validation lets the move stand";
  EXPECT_TRUE(FieldsEnabled()) << "leaving the code field changes nothing else";
}

TEST_F(FlowTest, LeavingTheQuantityByKeyClosesTheFields) {
  struct Case {
    WORD vk;
    unsigned mods;
    int focus;
  };
  // With the code field disabled too, going backwards from the quantity skips it and ends on the
  // browse; forwards the next control is the button.
  const Case cases[] = {{VK_TAB, kNoMod, kButton},
                        {VK_RETURN, kNoMod, kButton},
                        {VK_DOWN, kNoMod, kButton},
                        {VK_TAB, kShift, kBrowse},
                        {VK_UP, kNoMod, kBrowse}};
  for (const Case& c : cases) {
    // One dialog serves all rows: the case before left the fields disabled, so the button has to
    // open them again.
    IntoQuantity("7");
    d.Key(c.vk, c.mods);
    EXPECT_TRUE(FieldsDisabled()) << "key " << c.vk << " mods " << c.mods;
    EXPECT_EQ(d.FocusId(), c.focus) << "key " << c.vk << " mods " << c.mods
                                    << ": next or previous after the quantity field, the "
                                       "disabled fields skipped";
    EXPECT_EQ(d.Read(kQuantity), Value(7)) << "stored at the loss of the focus";
  }
}

TEST_F(FlowTest, FillingTheQuantityMovesOnToTheButton) {
  IntoQuantity("123456");
  EXPECT_TRUE(FieldsDisabled());
  EXPECT_EQ(d.FocusId(), kButton) << "the auto-skip moves on as Enter";
  EXPECT_EQ(d.Read(kQuantity), Value(123456));
}

TEST_F(FlowTest, LeavingTheQuantityByTheMouse) {
  IntoQuantity("");  // the last key noted is the Tab that came in
  const RECT browse = BrowseRow();
  d.Click(0, browse.left + 20, browse.top + 30);
  EXPECT_TRUE(FieldsDisabled()) << "a click on the browse";
  EXPECT_EQ(d.FocusId(), kBrowse) << "the press on the browse is noted, so the focus stays there";

  PressButton();
  d.Click(kQuantity, 5, 5);
  d.Type("8");
  // Leaving the quantity by this click runs its validation, which disables both fields, the newly
  // clicked one included.
  d.Click(kCode, 5, 5);
  EXPECT_TRUE(FieldsDisabled()) << "the validation disables the field just clicked";
  EXPECT_EQ(d.FocusId(), 0) << "no enabled control holds the focus";
  d.Type("9");
  EXPECT_EQ(d.Read(kQuantity), Value(8)) << "typing reaches no control";
}

TEST_F(FlowTest, ClickingTheButtonFromTheQuantityValidatesThenRunsTheAction) {
  IntoQuantity("42");
  PressButton();
  EXPECT_TRUE(FieldsEnabled()) << "disabled by the validation, enabled again by the action";
  EXPECT_EQ(d.FocusId(), kCode);
  EXPECT_EQ(d.Read(kQuantity), Value(42));

  d.Key(VK_TAB);
  d.Type("3");
  // The press alone takes the focus from the quantity, so the validation runs before the button is
  // released.
  d.Press(kButton, 5, 5);
  const RECT browse = BrowseRow();
  d.Release(0, browse.left + 20, browse.top + 30);
  EXPECT_TRUE(FieldsDisabled()) << "pressed on the button, released off it: no action";
  EXPECT_EQ(d.FocusId(), kButton);
}

TEST_F(FlowTest, TheButtonFromTheCodeFieldKeepsBothOpen) {
  PressButton();
  d.Type("ab");
  PressButton();
  EXPECT_TRUE(FieldsEnabled());
  EXPECT_EQ(d.FocusId(), kCode);
  EXPECT_EQ(d.Read(kCode), Value("AB" + std::string(12, ' ')));
}

TEST_F(FlowTest, EachPassStartsWithTheValuesOfThePassBefore) {
  PressButton();
  d.Type("x1");
  d.Key(VK_TAB);
  d.Type("15");
  d.Key(VK_TAB);
  ASSERT_TRUE(FieldsDisabled());
  PressButton();
  EXPECT_EQ(d.Text(kCode), "X1" + std::string(12, ' ')) << "the code stored last";
  // The first Tab goes from code to quantity, the second leaves the quantity with nothing typed,
  // which stores 15 again.
  d.Key(VK_TAB);
  d.Key(VK_TAB);
  EXPECT_EQ(d.Read(kQuantity), Value(15)) << "left untouched: the same quantity again";
  EXPECT_EQ(d.Text(kQuantity), std::string(5, ' ') + "15");
}

}  // namespace
}  // namespace velmo::test
