/*
 * Tests the text editing behind an entry field without a window: key, character, mouse and focus
 * events go into an EditBuffer, and the EditResult that comes back says what the control should
 * do. The Field class plays that control, carrying out each result on a variable, a caret and a
 * clipboard of its own, and feeding paste and re-read requests back in until none is left. Many
 * cases are short scripts run through Field::Run and compared with the text, caret and stores they
 * should leave. Insert mode is shared by all buffers, so the fixture resets it around each test.
 */
#include "kit/core/edit_buffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <utility>

namespace velmo {
namespace {

constexpr const char* kCodeMask = "@!S12";
constexpr const char* kQuantityMask = "@EZ 999,999";

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// Pads to the 14 characters of a code value. The start must not be longer than that: a negative
// count would turn into a huge size in Blanks.
std::string Code(const std::string& start) {
  return start + Blanks(14 - static_cast<int>(start.size()));
}

// Plays the part of the Win32 adapter: applies each result the way the entry field does,
// with the field's variable behind its Value callback and a clipboard of its own.
class Field {
 public:
  // Reformat fills the text as when the dialog opens, so the field starts unfocused and shows the
  // full mask.
  Field(const char* mask, Value initial, EditBuffer::UpperCase upper = EditBuffer::AnsiUpper)
      : buf(mask, std::move(upper)), var(std::move(initial)) {
    Apply(buf.Reformat(var));
  }

  // Carries out a result, then any follow-up it asks for, and returns the last one. The order
  // matters: the store comes before the re-read so that Reformat sees the new value, and the
  // clipboard is set before a paste reads it. Focus moves are only counted; a test that wants the
  // field left must call Leave itself.
  EditResult Apply(EditResult r) {
    for (;;) {
      if (r.store) {
        var = *r.store;
        ++stores;
      }
      if (r.text) {
        EXPECT_EQ(*r.text, buf.Text()) << "the control shows the field's text";
      }
      if (r.caret) caret = *r.caret;
      if (r.clipboard) clipboard = *r.clipboard;
      // Kept as an optional, so a test can tell "never asked for" from "asked for the thin caret".
      if (r.insertCaret) insertCaret = r.insertCaret;
      if (r.focus == FocusMove::kNext) ++nexts;
      if (r.focus == FocusMove::kPrevious) ++previous;
      if (r.closeDialog) closed = true;
      if (r.paste) {
        r = buf.Paste(clipboard);
      } else if (r.reread) {
        r = buf.Reformat(var);
      } else {
        return r;
      }
    }
  }

  void Focus() { Apply(buf.GotFocus(var)); }
  void Leave() { Apply(buf.LostFocus()); }

  // Characters are typed; a {Name} is a key, {ClickN} a click at index N, {Release} the
  // button's release, {SelA-B} the selection for the next step, {Paste} a paste.
  EditResult Run(const std::string& script) {
    EditResult last;
    for (std::size_t i = 0; i < script.size(); ++i) {
      if (script[i] != '{') {
        last = Apply(buf.Char(static_cast<unsigned char>(script[i]), Take()));
        continue;
      }
      // An opening brace always starts a token, so a brace itself cannot be typed, and each token
      // needs its closing one: i moves on to it and the loop's step then passes it.
      const auto close = script.find('}', i);
      const std::string token = script.substr(i + 1, close - i - 1);
      i = close;
      if (token.rfind("Click", 0) == 0) {
        // Click indexes count from 0 and caret positions from 1, so {Click5} puts the caret at 6.
        // The caret is taken from the buffer here and not from the result.
        last = Apply(buf.Click(std::stoi(token.substr(5))));
        caret = buf.CaretPos();
      } else if (token == "Release") {
        last = Apply(buf.MouseRelease());
      } else if (token.rfind("Sel", 0) == 0) {
        // Both ends count from 0 and the second is exclusive: {Sel2-5} on ABCDEFGH covers CDE.
        const auto dash = token.find('-');
        sel = {std::stoi(token.substr(3, dash - 3)), std::stoi(token.substr(dash + 1))};
      } else if (token == "Paste") {
        last = Apply(buf.Paste(clipboard));
      } else {
        // An unknown name makes at() throw, so a misspelt script fails instead of being typed as
        // text.
        const auto& [key, mods] = Keys().at(token);
        last = Apply(buf.KeyDown(key, mods, Take()));
      }
    }
    return last;
  }

  EditBuffer buf;
  Value var;
  int stores = 0;
  int nexts = 0;
  int previous = 0;
  bool closed = false;
  int caret = 0;
  std::string clipboard;
  std::optional<bool> insertCaret;
  Selection sel;

 private:
  // Hands over the selection and empties it, so a {Sel} applies to the next character or key and
  // to no later one. Clicks, releases and {Paste} do not take it, so it waits past them.
  Selection Take() { return std::exchange(sel, Selection{}); }

  static const std::map<std::string, std::pair<EditKey, KeyMods>>& Keys() {
    // The first flag is Shift and the second Ctrl, as in SLeft and CLeft. The map is built at the
    // first call and lives on, which keeps the references that Run binds valid.
    static const std::map<std::string, std::pair<EditKey, KeyMods>> keys = {
        {"Left", {EditKey::kLeft, {}}},
        {"Right", {EditKey::kRight, {}}},
        {"Home", {EditKey::kHome, {}}},
        {"End", {EditKey::kEnd, {}}},
        {"CLeft", {EditKey::kLeft, {false, true}}},
        {"CRight", {EditKey::kRight, {false, true}}},
        {"SLeft", {EditKey::kLeft, {true, false}}},
        {"SRight", {EditKey::kRight, {true, false}}},
        {"SHome", {EditKey::kHome, {true, false}}},
        {"SEnd", {EditKey::kEnd, {true, false}}},
        {"Back", {EditKey::kBack, {}}},
        {"Del", {EditKey::kDelete, {}}},
        {"SDel", {EditKey::kDelete, {true, false}}},
        {"Ins", {EditKey::kInsert, {}}},
        {"SIns", {EditKey::kInsert, {true, false}}},
        {"CIns", {EditKey::kInsert, {false, true}}},
        {"CtrlC", {EditKey::kC, {false, true}}},
        {"CtrlV", {EditKey::kV, {false, true}}},
        {"CtrlX", {EditKey::kX, {false, true}}},
        {"Tab", {EditKey::kTab, {}}},
        {"STab", {EditKey::kTab, {true, false}}},
        {"Enter", {EditKey::kEnter, {}}},
        {"Up", {EditKey::kUp, {}}},
        {"Down", {EditKey::kDown, {}}},
        {"Esc", {EditKey::kEscape, {}}},
        {"PgUp", {EditKey::kPageUp, {}}},
        {"PgDn", {EditKey::kPageDown, {}}},
    };
    return keys;
  }
};

class EditBufferTest : public ::testing::Test {
 protected:
  // Insert mode lives in settings shared by all buffers. Clearing it on both sides keeps a test
  // that ends in insert mode from changing how the next one types.
  void SetUp() override { EditBuffer::Settings() = {}; }
  void TearDown() override { EditBuffer::Settings() = {}; }
};

struct QuantityCase {
  double start;
  std::string script;
  std::string focused;  // the text after the script, still focused
  int caret;
  int nexts;
  double stored;  // nCan after leaving
  const char* why;
};

TEST_F(EditBufferTest, QuantityTyping) {
  // While focused, the text has six places and 12 stands as four blanks and 12. After {Home} the 5
  // replaces the first blank and gives "5   12", read as 512; without {Home} the first key would
  // empty the field and leave 5. In insert mode the 9 is pushed in instead and the final 2 falls
  // off, leaving "9    1", which is 91.
  const QuantityCase cases[] = {
      {0, "", Blanks(5) + "0", 1, 0, 0, "entering shows five blanks and 0, leaving stores 0"},
      {0, "12", "12" + Blanks(4), 3, 0, 12, "digits stand left-aligned as typed"},
      {0, "12{Tab}", "12" + Blanks(4), 3, 1, 12, "Tab moves on"},
      {0, "123456", "123456", 7, 1, 123456, "the sixth digit fills the field and skips on"},
      {12, "{Home}5", "5   12", 2, 0, 512, "blanks between digits are dropped when read"},
      {0, "-5", "-5" + Blanks(4), 3, 0, -5, "a minus before the first digit"},
      {0, "5-", "5-" + Blanks(4), 3, 0, 5, "a minus after a digit is ignored"},
      {0, "-99999", "-99999", 7, 1, -99999, "the most negative number"},
      {0, "+12", "+12" + Blanks(3), 4, 0, 12, "a plus is accepted"},
      {0, "1.", Blanks(5) + "1", 7, 1, 1, "a full stop right-aligns and moves on"},
      {0, ".", Blanks(5) + "0", 7, 1, 0, "a full stop in an untouched field blanks it to 0"},
      {0, "3,", Blanks(5) + "3", 7, 1, 3, "a comma acts as a full stop"},
      {0, "a", Blanks(5) + "0", 1, 0, 0, "a letter changes nothing"},
      {1234, "{Click4}{Release}x", "  1234", 1, 0, 1234,
       "a rejected letter sends an untouched caret to 1"},
      {1234, "{Right}{Right}x", "  1234", 3, 0, 1234, "a rejected letter keeps an edited caret"},
      {1234, "{Click4}{Release}9", "9" + Blanks(5), 2, 0, 9,
       "a click leaves the first key clearing the field"},
      {0, "{Click3}{Release}5", "5" + Blanks(5), 2, 0, 5,
       "releasing over a \"0\" puts the caret at 1"},
      {0, "{End}12", Blanks(5) + "0", 7, 0, 0,
       "after End the caret is past the end: digits ignored"},
      {0, "{End}12{Home}3", "3    0", 2, 0, 30, "Home brings the caret back"},
      {0, "{End}{Left}4", Blanks(5) + "4", 7, 1, 4,
       "Left brings the caret back onto the last place"},
      {0, "{End}1{Back}7", Blanks(5) + "7", 7, 1, 7,
       "Backspace past the end removes the last character"},
      {12, "{Right}7", " 7  12", 3, 0, 712, "Right clears the clear-on-first-key flag"},
      {12, "{SHome}7", "7" + Blanks(5), 2, 0, 7, "Shift+Home keeps the clear-on-first-key flag"},
      {12, "{Back}5", "5   12", 2, 0, 512, "Backspace at 1 does nothing but clears the flag"},
      {1234, "{Home}{Right}{Right}{Del}", "  234 ", 3, 0, 234, "Delete pulls the rest left"},
      {12, "{Ins}{Home}9", "9    1", 2, 0, 91, "insert mode pushes out the last character"},
  };
  for (const auto& c : cases) {
    // Called by hand for each case, because a script with {Ins} would leave insert mode on for the
    // cases after it.
    SetUp();
    Field f(kQuantityMask, Value(c.start));
    f.Focus();
    f.Run(c.script);
    EXPECT_EQ(f.buf.Text(), c.focused) << c.script << ": " << c.why;
    EXPECT_EQ(f.caret, c.caret) << c.script << ": " << c.why;
    EXPECT_EQ(f.nexts, c.nexts) << c.script << ": " << c.why;
    EXPECT_EQ(f.stores, 0) << c.script << ": typing and caret keys never store";
    f.Leave();
    // Blanks inside the text vanish on reading, so "3    0" after {End}12{Home}3 is stored as 30.
    EXPECT_EQ(f.var, Value(c.stored)) << c.script << ": " << c.why;
    // Leaving stores the number and then formats it anew, so a typed 5- ends up shown as 5.
    EXPECT_EQ(f.buf.Text(), DisplayMask(kQuantityMask).Format(Value(c.stored)))
        << c.script << ": after leaving, the full mask shows the stored value";
    EXPECT_EQ(f.stores, 1) << c.script << ": the quantity is always stored on leaving";
  }
}

TEST_F(EditBufferTest, QuantityShowsFullMaskOutsideTheFocus) {
  Field f(kQuantityMask, Value(0));
  EXPECT_EQ(f.buf.Text(), Blanks(6) + "0") << "dialog initialisation uses the full mask";
  f.Focus();
  f.Run("123456");
  // Run has filled the sixth place and the buffer asked to move on, but Field only counts that, so
  // the field is still focused until this call.
  f.Leave();
  EXPECT_EQ(f.buf.Text(), "123.456");
  f.Focus();
  EXPECT_EQ(f.buf.Text(), "123456") << "six places without separator while focused";
  EXPECT_EQ(f.caret, 1) << "the quantity field always starts at position 1";
}

struct CodeCase {
  std::string start;
  std::string script;
  std::string text;
  int caret;
  int nexts;
  const char* why;
};

TEST_F(EditBufferTest, CodeTypingAndKeys) {
  const std::string full = "ABCDEFGHIJKLMN";
  // Words start at positions 1, 4 and 8 and the last character is at 9, so {End} gives 10. The
  // click indexes in the cases are one lower than the position: {Click7} lands on 8, the E, and
  // Ctrl+Left from there goes to 4.
  const std::string words = Code("AB CD  EF");
  // A caret at 15 can mean two things. After {End} the field counts as being past the text, so
  // typing is ignored and Backspace removes the 14th character. After {Right} from position 14
  // only the visible caret moves on: typing replaces the N at 14 and Backspace removes the M at
  // 13.
  const CodeCase cases[] = {
      {Code(""), "abc", Code("ABC"), 4, 0, "small letters become capitals"},
      {Code(""), "\xE9\xFF", Code("\xC9\x9F"), 3, 0, "accented small letters become capitals"},
      {Code(""), "abcdefghijklm", Code("ABCDEFGHIJKLM"), 14, 0, "thirteen characters stay"},
      {Code(""), "abcdefghijklmn", full, 15, 1, "the fourteenth character moves on"},
      {full, "{Ins}X", "XABCDEFGHIJKLM", 2, 0, "insert mode pushes out the last character"},
      {full, "{End}", full, 15, 0, "End on a full text puts the caret after the last one"},
      {Code("ABCDEFGHIJKLM"), "{End}", Code("ABCDEFGHIJKLM"), 15, 0,
       "End reaching the last position puts the caret after it"},
      {full, "{End}x", full, 15, 0, "characters after the last one are ignored"},
      {full, "{End}{Back}", "ABCDEFGHIJKLM ", 14, 0, "Backspace past the end removes the last one"},
      {full, "{End}{Del}", full, 15, 0, "Delete past the end does nothing"},
      {full, "{Click13}{Right}", full, 15, 0, "Right on the last position moves the visible caret"},
      {full, "{Click13}{Right}x", "ABCDEFGHIJKLMX", 15, 1,
       "... but typing still replaces the last one"},
      {full, "{Click13}{Right}{Back}", "ABCDEFGHIJKLN ", 13, 0,
       "... and Backspace removes the one before"},
      {words, "{Click3}{Back}", Code("ABCD  EF"), 3, 0, "Backspace removes the character before"},
      {words, "{Click3}{Del}", Code("AB D  EF"), 4, 0, "Delete removes the character at the caret"},
      {words, "{Home}{Back}", words, 1, 0, "Backspace at 1 does nothing"},
      {words, "{Click5}{Left}", words, 5, 0, "Left"},
      {words, "{Home}{Left}", words, 1, 0, "Left at 1 does nothing"},
      {words, "{Click3}{Right}", words, 5, 0, "Right"},
      {words, "{Click8}{Home}", words, 1, 0, "Home"},
      {words, "{End}", words, 10, 0, "End goes just after the last non-blank"},
      {Code(""), "{End}", Code(""), 1, 0, "End in a blank text goes to 1"},
      {words, "{Click8}{CLeft}", words, 4, 0, "Ctrl+Left skips the word at the caret"},
      {words, "{Click7}{CLeft}", words, 4, 0, "Ctrl+Left from the start of a word"},
      {words, "{Click5}{CLeft}", words, 4, 0, "Ctrl+Left from blanks goes to the word before"},
      {words, "{Click3}{CLeft}", words, 1, 0, "Ctrl+Left to the first word"},
      {words, "{Click1}{CLeft}", words, 1, 0, "Ctrl+Left with no word before goes to 1"},
      {words, "{Click11}{CLeft}", words, 8, 0, "Ctrl+Left from trailing blanks"},
      {words, "{Home}{CRight}", words, 4, 0, "Ctrl+Right to the next word"},
      {words, "{Click2}{CRight}", words, 4, 0, "Ctrl+Right from blanks to the next word"},
      {words, "{Click4}{CRight}", words, 8, 0, "Ctrl+Right over two blanks"},
      {words, "{Click7}{CRight}", words, 15, 0,
       "Ctrl+Right with only blanks after goes to the end"},
      {words, "{Click7}{CRight}x", words, 15, 0, "... where typing is ignored as after End"},
      {words, "{PgUp}{PgDn}", words, 1, 0, "Page Up and Page Down do nothing"},
  };
  for (const auto& c : cases) {
    SetUp();
    Field f(kCodeMask, Value(c.start));
    f.Focus();
    f.Run(c.script);
    EXPECT_EQ(f.buf.Text(), c.text) << c.script << ": " << c.why;
    EXPECT_EQ(f.caret, c.caret) << c.script << ": " << c.why;
    EXPECT_EQ(f.nexts, c.nexts) << c.script << ": " << c.why;
    EXPECT_EQ(f.stores, 0) << c.script << ": typing and keys never store";
  }
}

TEST_F(EditBufferTest, CodeStoresOnLeavingOnlyWhenChanged) {
  Field untouched(kCodeMask, Value(Code("")));
  untouched.Focus();
  untouched.Run("{End}{Home}");
  untouched.Leave();
  EXPECT_EQ(untouched.stores, 0) << "an unchanged code is not stored";

  Field typed(kCodeMask, Value(Code("")));
  typed.Focus();
  typed.Run("abcdefghijklmn");
  typed.Leave();
  EXPECT_EQ(typed.stores, 1);
  EXPECT_EQ(typed.var, Value("ABCDEFGHIJKLMN")) << "all fourteen characters are stored";

  // No key is pressed here: showing ab turns it into AB, which no longer equals the starting
  // value, so leaving stores it.
  Field lower(kCodeMask, Value(Code("ab")));
  lower.Focus();
  lower.Leave();
  EXPECT_EQ(lower.var, Value(Code("AB")))
      << "a text that differs from the starting value is stored";
}

TEST_F(EditBufferTest, CodeComesBackToItsCaret) {
  Field f(kCodeMask, Value(Code("")));
  f.Focus();
  EXPECT_EQ(f.caret, 1) << "the first time at position 1";
  f.Run("ab{Tab}");
  f.Leave();
  f.Focus();
  EXPECT_EQ(f.caret, 3) << "back where the caret was when the field was left";
  f.Run("c");
  EXPECT_EQ(f.buf.Text(), Code("ABC")) << "and the edit position follows the caret";
}

TEST_F(EditBufferTest, UpperCasingIsInjected) {
  // Turns 1 into #, which shows where the function is called. It leaves a as it is, so the A in
  // the result comes from the separate a to z step.
  Field f(kCodeMask, Value(Code("")), [](unsigned char c) { return c == '1' ? '#' : c; });
  f.Focus();
  f.Run("1a");
  EXPECT_EQ(f.buf.Text(), Code("#A")) << "typing upper-cases through the given function, then a..z";
  f.clipboard = "1\xE9";
  // The 1 stays a 1 and 0xE9 stays small, so the given function is not applied on a paste.
  f.Run("{Paste}");
  EXPECT_EQ(f.buf.Text(), Code("#A1\xE9")) << "pasting upper-cases only a to z";
}

TEST_F(EditBufferTest, AnsiUpperFollowsCodePage1252) {
  // Accented letters from 0xE0 on sit 0x20 above their capital: 0xE9 gives 0xC9. The rule has
  // exceptions, and some rows hold them: 0xFF goes to 0x9F, while 0x9A, 0x9C and 0x9E are 0x10
  // above theirs. 0xF7 is the division sign, and 0xDF and 0xB5 have no capital in the code page.
  const std::pair<unsigned char, unsigned char> pairs[] = {
      {'a', 'A'},   {'z', 'Z'},   {'A', 'A'},   {'1', '1'},   {0xE9, 0xC9}, {0xE0, 0xC0},
      {0xFE, 0xDE}, {0xF1, 0xD1}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F},
      {0xF7, 0xF7}, {0xDF, 0xDF}, {0xB5, 0xB5}, {0xC9, 0xC9},
  };
  for (const auto& [small, capital] : pairs) {
    EXPECT_EQ(EditBuffer::AnsiUpper(small), capital) << "character " << int(small);
  }
}

TEST_F(EditBufferTest, KeysThatMoveTheFocusOrCloseTheDialog) {
  struct Case {
    const char* script;
    int nexts;
    int previous;
    bool closed;
  };
  const Case cases[] = {
      {"{Enter}", 1, 0, false}, {"{Tab}", 1, 0, false}, {"{Down}", 1, 0, false},
      {"{STab}", 0, 1, false},  {"{Up}", 0, 1, false},  {"{Esc}", 0, 0, true},
  };
  for (const auto& c : cases) {
    for (const char* mask : {kCodeMask, kQuantityMask}) {
      // The pointers are compared, not the characters, which works because mask is taken from
      // these two constants. The code field gets a text and the quantity a number.
      Field f(mask, mask == kCodeMask ? Value(Code("AB")) : Value(12));
      f.Focus();
      const std::string before = f.buf.Text();
      f.Run(c.script);
      EXPECT_EQ(f.nexts, c.nexts) << c.script;
      EXPECT_EQ(f.previous, c.previous) << c.script;
      EXPECT_EQ(f.closed, c.closed) << c.script;
      EXPECT_EQ(f.buf.Text(), before) << c.script << " leaves the text alone";
      EXPECT_EQ(f.stores, 0) << c.script << " stores only when the focus actually leaves";
    }
  }
}

TEST_F(EditBufferTest, WhichKeysClearTheFirstKeyFlag) {
  // True means that the key ends the clear-on-first-key state, so the next digit is placed into
  // 1234 instead of replacing it. Shift with Left or Right ends it but Shift with Home or End does
  // not, and a click does not either.
  const std::pair<const char*, bool> cases[] = {
      {"{Left}", true},   {"{Right}", true},  {"{CLeft}", true},
      {"{CRight}", true}, {"{SLeft}", true},  {"{SRight}", true},
      {"{Home}", true},   {"{End}", true},    {"{Del}", true},
      {"{Back}", true},   {"{SHome}", false}, {"{SEnd}", false},
      {"{Ins}", false},   {"{PgUp}", false},  {"{Click3}{Release}", false},
  };
  for (const auto& [script, clears] : cases) {
    SetUp();
    Field f(kQuantityMask, Value(1234));
    f.Focus();
    ASSERT_TRUE(f.buf.ClearOnFirstKey()) << "set at the gain of focus";
    f.Run(script);
    EXPECT_EQ(f.buf.ClearOnFirstKey(), !clears) << script;
  }
}

TEST_F(EditBufferTest, ShiftWithCaretKeysLeavesTheSelectionToTheControl) {
  Field f(kCodeMask, Value(Code("ABCD")));
  f.Focus();
  // KeyDown is called directly, without Apply, so that the raw result can be looked at before
  // anything is carried out.
  const EditResult r = f.buf.KeyDown(EditKey::kRight, {true, false}, {});
  EXPECT_TRUE(r.defaultHandling) << "the edit control extends the selection itself";
  EXPECT_FALSE(r.caret.has_value()) << "placing the caret would collapse the selection";
  EXPECT_EQ(f.buf.EditPos(), 2) << "the edit position still moves";
}

TEST_F(EditBufferTest, InsertModeIsProgramWide) {
  Field code(kCodeMask, Value("ABCDEFGHIJKLMN"));
  Field quantity(kQuantityMask, Value(12));
  code.Focus();
  EXPECT_FALSE(code.insertCaret.has_value()) << "overwrite mode keeps the standard caret";
  code.Run("{Ins}");
  EXPECT_EQ(code.insertCaret, std::optional<bool>(true)) << "Insert shows the wide caret";
  code.Leave();
  quantity.Focus();
  EXPECT_EQ(quantity.insertCaret, std::optional<bool>(true))
      << "the other field gains the focus in insert mode";
  // {Home} goes first, as a 9 typed as the first key would empty the field and hide whether it was
  // inserted. Here the 12 moves right and loses its 2.
  quantity.Run("{Home}9");
  EXPECT_EQ(quantity.buf.Text(), "9    1") << "and inserts";
  quantity.Run("{Ins}");
  EXPECT_EQ(quantity.insertCaret, std::optional<bool>(false))
      << "Insert again gives the thin caret";
  EXPECT_FALSE(EditBuffer::Settings().insert);
}

struct SelectionCase {
  const char* mask;
  Value start;
  std::string script;
  Value stored;      // stored at once by the deletion
  std::string text;  // afterwards
  int caret;
  bool clearOnKey;
  const char* why;
};

TEST_F(EditBufferTest, DeletingASelection) {
  // Deletion stores at once but typing does not, so with {Sel2-5}x the variable holds ABFGH while
  // the text already shows ABXGH: F moved to position 3 and x replaced it. The quantity is re-read
  // after the deletion and ready for a new number: 123456 less 23 is 1456, and the 7 then empties
  // the field instead of joining it.
  const SelectionCase cases[] = {
      {kCodeMask, Value(Code("ABCDEFGH")), "{Sel2-5}{Del}", Value(Code("ABFGH")), Code("ABFGH"), 3,
       false, "Delete removes the selection, blanks fill the end"},
      {kCodeMask, Value(Code("ABCDEFGH")), "{Sel2-5}{Back}", Value(Code("ABFGH")), Code("ABFGH"), 3,
       false, "Backspace removes the selection"},
      {kCodeMask, Value(Code("ABCDEFGH")), "{Sel2-5}x", Value(Code("ABFGH")), Code("ABXGH"), 4,
       false, "a typed character replaces the one that moved to the selection's start"},
      {kCodeMask, Value(Code("ABCDEFGH")), "{Ins}{Sel2-5}x", Value(Code("ABFGH")), Code("ABXFGH"),
       4, false, "in insert mode it is inserted there"},
      {kQuantityMask, Value(123456), "{Sel1-3}{Del}", Value(1456), "  1456", 2, true,
       "the quantity is re-formatted from the stored value and starts afresh"},
      {kQuantityMask, Value(123456), "{Sel0-6}{Back}", Value(0), Blanks(5) + "0", 1, true,
       "deleting everything stores 0"},
      {kQuantityMask, Value(123456), "{Sel1-3}7", Value(1456), "7" + Blanks(5), 2, false,
       "a digit typed over a selection starts a new number"},
  };
  for (const auto& c : cases) {
    SetUp();
    Field f(c.mask, c.start);
    f.Focus();
    f.Run(c.script);
    EXPECT_EQ(f.stores, 1) << c.script << ": the deletion is stored at once";
    EXPECT_EQ(f.var, c.stored) << c.script << ": " << c.why;
    EXPECT_EQ(f.buf.Text(), c.text) << c.script << ": " << c.why;
    EXPECT_EQ(f.caret, c.caret) << c.script << ": " << c.why;
    EXPECT_EQ(f.buf.ClearOnFirstKey(), c.clearOnKey) << c.script << ": " << c.why;
    EXPECT_EQ(f.nexts, 0) << c.script;
  }
}

struct ClipboardCase {
  const char* mask;
  Value start;
  std::string clipboard;
  std::string script;
  std::string text;
  Value stored;
  int caret;
  std::string clipboardAfter;
  const char* why;
};

TEST_F(EditBufferTest, Clipboard) {
  // A paste goes in from the edit position and never past the last place. There each further
  // character replaces the one before: 1234567 ends as 123457, and xyz from position 13 puts X at
  // 13, then Y and finally Z at 14. Cutting, unlike Delete, leaves the quantity unaligned: 12 cut
  // out of "  1234" leaves "  34  " and not a right-aligned 34.
  const ClipboardCase cases[] = {
      {kQuantityMask, Value(0), "12ab3", "{CtrlV}", "123" + Blanks(3), Value(123), 4, "12ab3",
       "letters are skipped, the first digit empties an untouched field"},
      {kQuantityMask, Value(0), "1234567", "{SIns}", "123457", Value(123457), 6, "1234567",
       "the last position takes each further character"},
      {kQuantityMask, Value(0), "xy", "{Paste}", Blanks(5) + "0", Value(0), 1, "xy",
       "nothing accepted: the text stays and is stored"},
      {kCodeMask, Value(Code("ABC")), "xyz", "{Click12}{Paste}", Code("ABC").substr(0, 12) + "XZ",
       Value(Code("ABC").substr(0, 12) + "XZ"), 14, "xyz",
       "a paste longer than the room left does not spill"},
      {kCodeMask, Value(Code("")), "ab\r\n", "{CtrlV}", Code("AB"), Value(Code("AB")), 3, "ab\r\n",
       "a copied line's break is no character of the field"},
      {kCodeMask, Value(Code("ABCDEF")), "x", "{Sel1-3}{CtrlV}", Code("XBCDEF"),
       Value(Code("XBCDEF")), 2, "x", "a paste does not delete the selection first"},
      {kCodeMask, Value(Code("ABCDEF")), "", "{Sel1-3}{CtrlX}", Code("ADEF"), Value(Code("ADEF")),
       2, "BC", "cut removes the selection and stores"},
      {kCodeMask, Value(Code("ABCDEF")), "", "{Sel1-3}{SDel}", Code("ADEF"), Value(Code("ADEF")), 2,
       "BC", "Shift+Delete with a selection cuts"},
      {kQuantityMask, Value(1234), "", "{Sel2-4}{CtrlX}", "  34  ", Value(34), 3, "12",
       "cut in the quantity"},
  };
  for (const auto& c : cases) {
    SetUp();
    Field f(c.mask, c.start);
    f.Focus();
    f.clipboard = c.clipboard;
    f.Run(c.script);
    EXPECT_EQ(f.buf.Text(), c.text) << c.script << ": " << c.why;
    EXPECT_EQ(f.stores, 1) << c.script << ": pasting and cutting store at once";
    EXPECT_EQ(f.var, c.stored) << c.script << ": " << c.why;
    EXPECT_EQ(f.caret, c.caret) << c.script << ": " << c.why;
    EXPECT_EQ(f.clipboard, c.clipboardAfter) << c.script << ": " << c.why;
    // A pasted text can fill the last place without moving on, though the same characters typed
    // would.
    EXPECT_EQ(f.nexts, 0) << c.script << ": no auto-skip";
  }
}

TEST_F(EditBufferTest, CopyChangesNothing) {
  for (const char* script : {"{Sel1-3}{CtrlC}", "{Sel1-3}{CIns}"}) {
    Field f(kCodeMask, Value(Code("ABCDEF")));
    f.Focus();
    f.Run(script);
    EXPECT_EQ(f.clipboard, "BC") << script << " copies the selected text";
    EXPECT_EQ(f.buf.Text(), Code("ABCDEF")) << script;
    EXPECT_EQ(f.stores, 0) << script;
  }
}

TEST_F(EditBufferTest, MouseReleaseOverAnEmptyField) {
  struct Case {
    const char* mask;
    Value start;
    int click;
    int edit;
    const char* why;
  };
  // The release looks at the trimmed text: a blank code or a lone 0 in the quantity counts as
  // empty and sends both positions to 1. A code of a single A keeps the clicked place, 5 + 1 = 6.
  const Case cases[] = {
      {kCodeMask, Value(Code("")), 5, 1, "all blanks: back to position 1"},
      {kCodeMask, Value(Code("A")), 5, 6, "text: stays at the clicked place"},
      {kQuantityMask, Value(0), 2, 1, "trimmed \"0\": back to position 1"},
      {kQuantityMask, Value(12), 2, 3, "a number: stays at the clicked place"},
  };
  for (const auto& c : cases) {
    Field f(c.mask, c.start);
    f.Focus();
    f.Run("{Click" + std::to_string(c.click) + "}{Release}");
    EXPECT_EQ(f.buf.EditPos(), c.edit) << c.why;
    EXPECT_EQ(f.buf.CaretPos(), c.edit) << c.why;
  }
}

// Whatever the user does, the texts keep their lengths and the values their ranges.
TEST_F(EditBufferTest, InvariantsHoldUnderAnyInput) {
  // The seed is fixed, so a failing step number can be reached again by running the test once
  // more.
  std::mt19937 rng(20240);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const std::string alphabet = "0123456789-+.,abcXYZ \xE9\xFF!";
  // The twelve keys here must match the pick(12) below; a larger number would read past the array.
  const EditKey keys[] = {EditKey::kLeft, EditKey::kRight,  EditKey::kHome,   EditKey::kEnd,
                          EditKey::kBack, EditKey::kDelete, EditKey::kInsert, EditKey::kC,
                          EditKey::kV,    EditKey::kX,      EditKey::kPageUp, EditKey::kTab};
  Field code(kCodeMask, Value(Blanks(14)));
  Field quantity(kQuantityMask, Value(0));
  for (int step = 0; step < 40000; ++step) {
    Field& f = pick(2) == 0 ? code : quantity;
    if (!f.buf.Focused()) f.Focus();
    const int len = f.buf.Length();
    // Positions run from 0 to len and are put in order, so a selection can reach the end of the
    // text or be empty. About two rounds in three go without one.
    int a = pick(len + 1);
    int b = pick(len + 1);
    if (a > b) std::swap(a, b);
    const Selection sel = pick(3) == 0 ? Selection{a, b} : Selection{};
    EditResult r;
    switch (pick(6)) {
      case 0:
      case 1:
        r = f.Apply(f.buf.Char(
            static_cast<unsigned char>(alphabet[pick(static_cast<int>(alphabet.size()))]), sel));
        break;
      case 2:
        r = f.Apply(f.buf.KeyDown(keys[pick(12)], {pick(2) == 0, pick(3) == 0}, sel));
        break;
      case 3:
        f.clipboard.clear();
        for (int n = pick(10); n > 0; --n)
          f.clipboard += alphabet[pick(static_cast<int>(alphabet.size()))];
        r = f.Apply(f.buf.Paste(f.clipboard));
        break;
      case 4:
        f.Apply(f.buf.Click(pick(len + 1)));
        r = f.Apply(f.buf.MouseRelease());
        break;
      default:
        f.Leave();
        break;
    }
    // Field counts a move but does not carry it out, so the loop leaves the field as a real focus
    // change would.
    if (r.focus != FocusMove::kNone) f.Leave();

    const bool focused = f.buf.Focused();
    // A code has 14 characters in or out of focus; the quantity has 6 places while edited and 7
    // with the separator.
    const int want = &f == &code ? 14 : (focused ? 6 : 7);
    ASSERT_EQ(f.buf.Length(), want) << "step " << step << ": the field's text keeps its length";
    if (focused) {
      ASSERT_GE(f.buf.EditPos(), 1) << "step " << step;
      ASSERT_LE(f.buf.EditPos(), want)
          << "step " << step << ": the edit position stays in the text";
      ASSERT_GE(f.buf.CaretPos(), 1) << "step " << step;
      ASSERT_LE(f.buf.CaretPos(), want + 1) << "step " << step;
    }
    // Both variables are checked in each round, not just that of the field in use.
    ASSERT_EQ(code.var.Text().size(), 14u)
        << "step " << step << ": cCod always holds 14 characters";
    const double n = quantity.var.Number();
    ASSERT_EQ(n, std::trunc(n)) << "step " << step << ": nCan is a whole number";
    // Six places hold 999999, but a sign takes one of them and leaves five digits.
    ASSERT_GE(n, -99999) << "step " << step;
    ASSERT_LE(n, 999999) << "step " << step;
  }
}

}  // namespace
}  // namespace velmo
