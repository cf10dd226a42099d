// The two entry fields under real input: typing, leaving, keys, clipboard, mouse and looks.
#include <gtest/gtest.h>

#include <vector>

#include "kit/win/tget.h"
#include "tests/win/driver.h"
#include "tests/win/picture.h"

namespace velmo::test {
namespace {

// Checks the entry fields in the running dialog by what they show, what they store and where the
// focus goes. Most tests start a Driver, bring the focus into a field with Enter, send input, and
// then compare Text, the shown text, with Read, the stored value; the two may differ until the
// field is left. Control objects are touched inside OnUi, on the dialog's own thread, and a Settle
// follows where later steps need the resulting messages and paints handled. The looks are compared
// pixel by pixel with a drawing made here, or by single pixels and the caret's size.
const COLORREF kCyan = RGB(0, 255, 255);

// The count must not be negative, since the cast would turn it into a huge length.
std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Both fields enabled and the focus in the one given, as the button's action leaves them.
// The focus first goes to the button, so that a field left on the way is validated before.
void Enter(Driver& d, int id) {
  d.OnUi([&] { SetFocus(d.Item(kButton)); });
  d.Settle();
  // Enabling comes before the focus, because a disabled window cannot take keyboard input.
  d.OnUi([&] {
    d.Control<TGet>(kCode).Enable();
    d.Control<TGet>(kQuantity).Enable();
    d.Control<TGet>(id).SetFocus();
  });
  d.Settle();
  ASSERT_EQ(d.FocusId(), id) << "set-up: the focus in field " << id;
}

void PutClipboard(const std::string& text) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  // The extra byte holds the terminating zero that CF_TEXT requires, and clipboard memory has to
  // be movable.
  HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  memcpy(GlobalLock(data), text.c_str(), text.size() + 1);
  GlobalUnlock(data);
  // From here the system owns the memory, so it is not freed here.
  SetClipboardData(CF_TEXT, data);
  CloseClipboard();
}

std::string GetClipboard() {
  std::string text;
  // The marker text makes a comparison fail with a readable reason; a clipboard without text gives
  // an empty string instead.
  if (!OpenClipboard(nullptr)) return "(clipboard not opened)";
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    // The text is copied into the string while the memory is locked, since the handle belongs to
    // the clipboard and may go once it is closed.
    text = static_cast<const char*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

// The disabled look: window colour over the whole area, grey text 2 across and 1 down.
Picture DisabledReference(Driver& d, int id, const std::string& text) {
  RECT client;
  GetClientRect(d.Item(id), &client);
  Canvas canvas(client.right, client.bottom);
  // The control's own font is borrowed for the drawing, so that the glyphs can match pixel for
  // pixel; it is deselected again below and not deleted.
  const HGDIOBJ oldFont = SelectObject(
      canvas.Get(), reinterpret_cast<HFONT>(SendMessageA(d.Item(id), WM_GETFONT, 0, 0)));
  SetTextColor(canvas.Get(), GetSysColor(COLOR_GRAYTEXT));
  SetBkColor(canvas.Get(), GetSysColor(COLOR_WINDOW));
  // ETO_OPAQUE fills the whole client rectangle with the background colour, not just the cells
  // behind the text, so this one call draws the complete reference.
  ExtTextOutA(canvas.Get(), 2, 1, ETO_OPAQUE | ETO_CLIPPED, &client, text.c_str(),
              static_cast<UINT>(text.size()), nullptr);
  SelectObject(canvas.Get(), oldFont);
  return canvas.Read();
}

RECT CaretRect(Driver& d) {
  // The structure's size has to be set before the call, or the call fails.
  GUITHREADINFO info{sizeof info};
  // The caret belongs to the dialog's thread, so it is asked for by thread id; GetCaretPos would
  // not see it from the test's thread.
  GetGUIThreadInfo(GetWindowThreadProcessId(d.Dialog(), nullptr), &info);
  return info.rcCaret;
}

// One row of the typing test. The stored value and the shown text are given apart because the
// quantity is formatted once left: 123456 is stored, while "123.456" is shown.
struct TypingCase {
  int id;
  const char* typed;
  WORD leaveKey;  // 0: the typing itself moves the focus on
  Value stored;
  std::string shown;
  int focusAfter;
  const char* why;
};

TEST(Get, TypingAndLeavingStoresThroughTheValueCallback) {
  // A quantity that has been left fills seven places, the separator included, so 12 is shown as
  // five blanks and two digits. The code fills fourteen, so four letters are followed by ten
  // blanks.
  const TypingCase cases[] = {
      {kQuantity, "12", VK_TAB, Value(12), Blanks(5) + "12", kButton, "right-aligned once left"},
      {kQuantity, "123456", 0, Value(123456), "123.456", kButton, "the sixth digit moves on"},
      {kQuantity, "-5", VK_RETURN, Value(-5), Blanks(5) + "-5", kButton, "a leading minus"},
      {kQuantity, "1.", 0, Value(1), Blanks(6) + "1", kButton, "a full stop ends the number"},
      {kQuantity, "x", VK_DOWN, Value(0), Blanks(6) + "0", kButton, "a letter is rejected"},
      {kCode, "abc\xe9", VK_TAB, Value("ABC\xc9" + Blanks(10)), "ABC\xc9" + Blanks(10), kQuantity,
       "letters upper-cased, accented ones too"},
      {kCode, "abcdefghijklmn", 0, Value(std::string("ABCDEFGHIJKLMN")), "ABCDEFGHIJKLMN",
       kQuantity, "the fourteenth character moves on"},
  };
  for (const TypingCase& c : cases) {
    // A new dialog for each row, so that no row starts with the value stored by the one before.
    Driver d;
    Enter(d, c.id);
    d.Type(c.typed);
    if (c.leaveKey) d.Key(c.leaveKey);
    EXPECT_EQ(d.FocusId(), c.focusAfter) << c.why;
    EXPECT_EQ(d.Read(c.id), c.stored) << c.why << ": the value stored at the loss of focus";
    EXPECT_EQ(d.Text(c.id), c.shown) << c.why << ": the text shown after leaving";
  }
}

TEST(Get, WhileFocusedTheQuantityStandsAsTypedAndIsNotStored) {
  Driver d;
  Enter(d, kQuantity);
  EXPECT_EQ(d.Text(kQuantity), Blanks(5) + "0") << "the focus mask: six places";
  // The first digit clears the "0" and starts at the left, so two digits leave four of the six
  // places blank.
  d.Type("12");
  EXPECT_EQ(d.Text(kQuantity), "12" + Blanks(4)) << "digits stand left-aligned as typed";
  EXPECT_EQ(d.Read(kQuantity), Value(0)) << "typing does not store";
}

TEST(Get, KeysMoveTheFocusInTabOrder) {
  const struct {
    int from;
    WORD vk;
    unsigned mods;
    int to;
  } cases[] = {
      {kCode, VK_TAB, kNoMod, kQuantity},
      {kCode, VK_RETURN, kNoMod, kQuantity},
      {kCode, VK_DOWN, kNoMod, kQuantity},
      {kCode, VK_TAB, kShift, kBrowse},
      {kCode, VK_UP, kNoMod, kBrowse},
      // Leaving the quantity field, its validation disables both fields, so backwards the
      // focus ends on the browse.
      {kQuantity, VK_TAB, kShift, kBrowse},
      {kQuantity, VK_UP, kNoMod, kBrowse},
      {kQuantity, VK_TAB, kNoMod, kButton},
      {kCode, VK_PRIOR, kNoMod, kCode},
      {kQuantity, VK_NEXT, kNoMod, kQuantity},
  };
  // One dialog is enough here, because Enter enables both fields again and sets the focus afresh
  // for each row.
  Driver d;
  for (const auto& c : cases) {
    Enter(d, c.from);
    d.Key(c.vk, c.mods);
    EXPECT_EQ(d.FocusId(), c.to) << "key " << c.vk << " (mods " << c.mods << ") from " << c.from;
  }
}

TEST(Get, EscFromAFieldClosesTheDialog) {
  for (const int id : {kCode, kQuantity}) {
    Driver d;
    Enter(d, id);
    d.Key(VK_ESCAPE);
    // Ended waits for MAIN to return, so the result is read after it.
    EXPECT_TRUE(d.Ended()) << "Esc in field " << id;
    EXPECT_EQ(d.Result(), 2);
  }
}

TEST(Get, AClickKeepsTheQuantitysFirstKeyClearing) {
  Driver d;
  Enter(d, kCode);
  RECT client;
  GetClientRect(d.Item(kQuantity), &client);
  // The click lands near the right edge, so a digit that then appears in the first place got there
  // through the field's own rule, not through the point clicked.
  d.Click(kQuantity, client.right - 4, client.bottom / 2);
  ASSERT_EQ(d.FocusId(), kQuantity) << "a click gives the field the focus";
  d.Type("7");
  EXPECT_EQ(d.Text(kQuantity), "7" + Blanks(5))
      << "the first digit after a click starts a new number";
  EXPECT_EQ(d.FocusId(), kQuantity) << "no auto-skip";
  // EM_GETSEL packs the selection's start into the low word and its end into the high word, both
  // counted from 0.
  const DWORD sel =
      d.OnUi([&] { return static_cast<DWORD>(SendMessageA(d.Item(kQuantity), EM_GETSEL, 0, 0)); });
  EXPECT_EQ(LOWORD(sel), 1) << "the caret stands after the digit";
  d.Key(VK_TAB);
  EXPECT_EQ(d.Read(kQuantity), Value(7));
}

TEST(Get, ReleasingTheMouseOverABlankOrZeroFieldPutsTheCaretFirst) {
  for (const int id : {kCode, kQuantity}) {
    Driver d;
    // Left for the browse, or for the quantity field, the code field's validation keeps both open.
    Enter(d, kCode);
    // The code field has to lose the focus first, so that the click is what gives it back.
    if (id == kCode) d.Key(VK_TAB, kShift);
    RECT client;
    GetClientRect(d.Item(id), &client);
    d.Click(id, client.right - 3, client.bottom / 2);
    ASSERT_EQ(d.FocusId(), id);
    const DWORD sel =
        d.OnUi([&] { return static_cast<DWORD>(SendMessageA(d.Item(id), EM_GETSEL, 0, 0)); });
    // Start and end both 0 mean that nothing is selected and the caret stands before the first
    // character.
    EXPECT_EQ(LOWORD(sel), 0) << "field " << id << ": blank or \"0\", so the caret goes to 1";
    EXPECT_EQ(HIWORD(sel), 0) << "field " << id;
  }
}

TEST(Get, AClickPlacesTheCaretAtTheCharacter) {
  Driver d;
  // Six letters and eight blanks make up the field's fourteen places.
  d.OnUi([&] { d.Control<TGet>(kCode).VarPut(Value("ABCDEF" + Blanks(8))); });
  Enter(d, kCode);
  d.Key(VK_TAB, kShift);
  ASSERT_EQ(d.Text(kCode), "ABCDEF" + Blanks(8)) << "set-up: the code field shows the value";
  // The point between the third and the fourth character, from the control's own metrics.
  const int x = d.OnUi(
      [&] { return static_cast<int>(LOWORD(SendMessageA(d.Item(kCode), EM_POSFROMCHAR, 3, 0))); });
  // Index 3 is the "D"; one pixel to the right of its left edge the click falls on that letter,
  // and typing in overwrite mode replaces it.
  d.Click(kCode, x + 1, 4);
  ASSERT_EQ(d.FocusId(), kCode);
  d.Type("x");
  EXPECT_EQ(d.Text(kCode), "ABCXEF" + Blanks(8)) << "typed over the clicked character";
}

// A selection made with Shift and the caret keys, then deleted or typed over: the control shows
// the field's last state, re-formatted from the stored value, with the caret at the start of the
// former selection (or after the character typed there).
TEST(Get, DeletingASelectionShowsTheReformattedTextAndCaret) {
  struct Key {
    WORD vk;
    unsigned mods;
  };
  // In the code rows Home and Right put the caret at 1 and two Shift+Right select "BC". Deleting
  // them leaves twelve letters, filled up to fourteen with blanks. Typing "x" instead then also
  // overwrites the "D" that moved up, which gives "AXEF" and the caret at 2.
  const struct {
    int id;
    const char* typed;
    std::vector<Key> select;
    Key finish;  // vk 0: type the character "x"
    std::string shown;
    int caret;  // 0-based, as EM_GETSEL gives it
    Value stored;
    const char* why;
  } cases[] = {
      {kCode,
       "",
       {{VK_HOME, kNoMod}, {VK_RIGHT, kNoMod}, {VK_RIGHT, kShift}, {VK_RIGHT, kShift}},
       {VK_DELETE, kNoMod},
       "ADEFGHIJKLMN  ",
       1,
       Value(std::string("ADEFGHIJKLMN  ")),
       "Delete: the caret before \"D\""},
      {kCode,
       "",
       {{VK_HOME, kNoMod}, {VK_RIGHT, kNoMod}, {VK_RIGHT, kShift}, {VK_RIGHT, kShift}},
       {0, kNoMod},
       "AXEFGHIJKLMN  ",
       2,
       Value(std::string("ADEFGHIJKLMN  ")),
       "typed over: the character lands at the selection's start"},
      {kQuantity,
       "1234",
       {{VK_HOME, kNoMod}, {VK_RIGHT, kShift}},
       {VK_DELETE, kNoMod},
       Blanks(3) + "234",
       0,
       Value(234),
       "the rest of the number right-aligned"},
      {kQuantity,
       "1234",
       {{VK_HOME, kNoMod}, {VK_END, kShift}},
       {VK_BACK, kNoMod},
       Blanks(5) + "0",
       0,
       Value(0),
       "everything deleted shows 0"},
  };
  for (const auto& c : cases) {
    Driver d;
    // Put in before Enter, so that the code field already holds the text when it takes the focus.
    // The quantity rows type their own number instead.
    d.OnUi([&] { d.Control<TGet>(kCode).VarPut(Value(std::string("ABCDEFGHIJKLMN"))); });
    Enter(d, c.id);
    d.Type(c.typed);
    for (const Key& k : c.select) d.Key(k.vk, k.mods);
    if (c.finish.vk) {
      d.Key(c.finish.vk, c.finish.mods);
    } else {
      d.Type("x");
    }
    EXPECT_EQ(d.Text(c.id), c.shown) << c.why << ": the text the control shows";
    const DWORD sel =
        d.OnUi([&] { return static_cast<DWORD>(SendMessageA(d.Item(c.id), EM_GETSEL, 0, 0)); });
    EXPECT_EQ(LOWORD(sel), c.caret) << c.why << ": the caret";
    EXPECT_EQ(HIWORD(sel), c.caret) << c.why << ": no selection is left";
    // In the row that types "x", the stored code still has the "D" where the control shows "X":
    // the deletion stores, the typed character does not until the field is left.
    EXPECT_EQ(d.Read(c.id), c.stored) << c.why << ": stored at the deletion";
    EXPECT_EQ(d.FocusId(), c.id) << c.why;
  }
}

TEST(Get, PasteCutAndCopyWithTheRealClipboard) {
  {
    Driver d;
    Enter(d, kQuantity);
    PutClipboard("12ab3");
    d.Key('V', kCtrl);
    EXPECT_EQ(d.Text(kQuantity), "123" + Blanks(3)) << "letters skipped, the first digit empties";
    EXPECT_EQ(d.Read(kQuantity), Value(123)) << "a paste stores at once";
    EXPECT_EQ(d.FocusId(), kQuantity) << "a paste never moves the focus on";
  }
  {
    Driver d;
    Enter(d, kCode);
    // Seventeen characters for fourteen places: "a" to "m" fill the first thirteen, then "n", "o",
    // "p" and "q" replace one another in the last, so "Q" remains.
    PutClipboard("abcdefghijklmnopq");
    d.Key(VK_INSERT, kShift);
    EXPECT_EQ(d.Text(kCode), "ABCDEFGHIJKLMQ") << "the last position takes each further character";
    EXPECT_EQ(d.FocusId(), kCode);
    d.Key(VK_HOME);
    d.Key(VK_RIGHT, kShift);
    d.Key(VK_RIGHT, kShift);
    d.Key('C', kCtrl);
    EXPECT_EQ(GetClipboard(), "AB") << "Ctrl+C copies the selection";
    EXPECT_EQ(d.Text(kCode), "ABCDEFGHIJKLMQ") << "copy changes nothing";
    // The copy left the selection standing, so the cut takes the same two characters; the twelve
    // that remain are followed by two blanks.
    d.Key('X', kCtrl);
    EXPECT_EQ(GetClipboard(), "AB");
    EXPECT_EQ(d.Text(kCode), "CDEFGHIJKLMQ  ") << "cut closes up the rest";
    EXPECT_EQ(d.Read(kCode), Value(std::string("CDEFGHIJKLMQ  "))) << "a cut stores at once";
  }
}

TEST(Get, TheContextMenuPastesIntoAnUnfocusedField) {
  Driver d;
  Enter(d, kCode);
  PutClipboard("42");
  d.RightClick(kQuantity, 4, 4);
  EXPECT_EQ(d.FocusId(), kQuantity) << "a right click gives the field the focus";
  // While the menu is open the key goes to it and not to the field, and picks the item by its
  // letter.
  d.Key('P');  // "Paste" in the edit control's menu
  EXPECT_EQ(d.Text(kQuantity), "42" + Blanks(4));
  EXPECT_EQ(d.Read(kQuantity), Value(42)) << "the menu's paste stores like Ctrl+V";
}

TEST(Get, DisabledFieldsPaintGreyTextOnTheWindowColour) {
  Driver d;
  EXPECT_EQ(Differences(Shown(d, kQuantity), DisabledReference(d, kQuantity, Blanks(6) + "0")), 0)
      << "the disabled quantity: grey \"0\" at 2,1 on the window colour, nothing else";
  Enter(d, kCode);
  d.Type("ab");
  // Leaving the code field first stores "AB", filled up with twelve blanks, which is the text
  // expected below.
  d.Key(VK_TAB);
  d.OnUi([&] {
    d.Control<TGet>(kCode).Disable();
    d.Control<TGet>(kQuantity).Disable();
  });
  // The fields must have repainted in their disabled look before their pixels are compared.
  d.Settle();
  EXPECT_EQ(Differences(Shown(d, kCode), DisabledReference(d, kCode, "AB" + Blanks(12))), 0)
      << "a disabled field keeps its last text, drawn by the field itself";
}

TEST(Get, TheFocusedFieldIsCyanAndOnlyWhileFocused) {
  Driver d;
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  // BM_CLICK runs the button's action without using the mouse; the Settle after it lets the focus
  // change and the paints finish.
  d.OnUi([&] { return SendMessageA(d.Item(kButton), BM_CLICK, 0, 0); });
  d.Settle();
  ASSERT_EQ(d.FocusId(), kCode) << "the button's action focuses the code field";
  // The awaited colour only tells Pixel how long to keep reading; the comparison is still made on
  // the colour it returns.
  EXPECT_EQ(d.Pixel(kCode, 1, 1, kCyan), kCyan) << "the focused field shows the focus colour";
  EXPECT_EQ(d.Pixel(kQuantity, 1, 1, window), window);
  d.Key(VK_TAB);
  EXPECT_EQ(d.Pixel(kCode, 1, 1, window), window) << "the saved background comes back on leaving";
  EXPECT_EQ(d.Pixel(kQuantity, 1, 1, kCyan), kCyan);
  d.Key(VK_TAB);
  EXPECT_EQ(d.Pixel(kQuantity, 1, 1, window), window);
}

TEST(Get, InsertTogglesTheCaretShape) {
  Driver d;
  Enter(d, kCode);
  const int height = d.OnUi([&] {
    HDC dc = GetDC(d.Item(kCode));
    // A DC fresh from GetDC has the system font selected, so the control's font must be selected
    // before measuring.
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(d.Item(kCode), WM_GETFONT, 0, 0)));
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(d.Item(kCode), dc);
    return static_cast<int>(tm.tmHeight);
  });
  // The field starts in overwrite mode, so the first Insert switches to insert mode and the second
  // one switches back.
  d.Key(VK_INSERT);
  RECT caret = CaretRect(d);
  EXPECT_EQ(caret.right - caret.left, 6) << "insert mode: the wide caret";
  EXPECT_EQ(caret.bottom - caret.top, height - 1) << "one pixel shorter than a character";
  d.Type("x");
  EXPECT_EQ(d.Text(kCode), "X" + Blanks(13));
  d.Key(VK_HOME);
  // The "X" moves one place right and one blank drops off the end, so the text keeps its fourteen
  // places.
  d.Type("y");
  EXPECT_EQ(d.Text(kCode), "YX" + Blanks(12)) << "insert pushes the rest right";
  d.Key(VK_INSERT);
  caret = CaretRect(d);
  EXPECT_EQ(caret.right - caret.left, 2) << "overwrite again: the thin caret";
  EXPECT_EQ(caret.bottom - caret.top, height);
}

}  // namespace
}  // namespace velmo::test
