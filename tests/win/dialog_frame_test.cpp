// The dialog frame: how "Prueba" opens, where it stands, how it ends and its help path.
#include <gtest/gtest.h>

#include "kit/core/centring.h"
#include "tests/win/driver.h"

namespace velmo::test {
namespace {

TEST(DialogFrame, OpensCentredWithFieldsDisabledAndNoFocusGivenByTheProgram) {
  Driver d;
  char caption[64] = {};
  GetWindowTextA(d.Dialog(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Prueba");

  RECT dialog, screen;
  GetWindowRect(d.Dialog(), &dialog);
  GetWindowRect(GetDesktopWindow(), &screen);
  // Worked out from the sizes measured at run time, so the test holds for any desktop size and
  // dialog font.
  const Origin expected =
      CentredOrigin(screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top,
                    dialog.right - dialog.left, dialog.bottom - dialog.top);
  EXPECT_EQ(dialog.left, expected.left) << "centred on the desktop window, not at 65,47";
  EXPECT_EQ(dialog.top, expected.top);

  EXPECT_FALSE(d.Enabled(kCode)) << "the Initialisation callback disables the code field";
  EXPECT_FALSE(d.Enabled(kQuantity));
  EXPECT_TRUE(d.Enabled(kBrowse));
  EXPECT_TRUE(d.Enabled(kButton));
  // May also be 0 for no focus or -1 for the dialog itself, so the checks below rule out three
  // controls and do not ask for a fixed value.
  const int focus = d.FocusId();
  EXPECT_NE(focus, kCode);
  EXPECT_NE(focus, kQuantity);
  EXPECT_NE(focus, kButton) << "the program gives no control the initial focus";

  EXPECT_TRUE(GetWindowLongA(d.Dialog(), GWL_EXSTYLE) & WS_EX_CONTEXTHELP);
  // The literal is split because a hex escape takes in every hex digit after it: unsplit, the a
  // and d of the next letters would become part of the character code.
  EXPECT_EQ(d.Text(kButton),
            "A\xf1"
            "adir");
}

TEST(DialogFrame, LabelsKeepTheDialogManagersColours) {
  Driver d;
  // Found by class and text, since its id is what is checked below. The split literal keeps the d
  // out of the hex escape.
  HWND label = FindWindowExA(d.Dialog(), nullptr, "Static",
                             "C\xf3"
                             "digo:");
  ASSERT_NE(label, nullptr);
  // Sign extension of the 16-bit 0xFFFF would give -1 here instead of 65535.
  EXPECT_EQ(GetWindowLongA(label, GWL_ID), 65535) << "a template id 0xFFFF is not sign-extended";
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // Pixel polls for the awaited colour, so a dialog that has not finished painting does not fail
  // at once.
  EXPECT_EQ(d.Pixel(0, 2, 2, face), face) << "the dialog erases its background in the button face";
}

// Every way the user ends the dialog gives 2 and returns from the activation.
TEST(DialogFrame, EscEndsFromEachControlAndFromNoControl) {
  // Id 0 stands for no control: it clears the focus below, and FocusId also answers 0 then, so one
  // comparison serves every row.
  for (const int id : {kBrowse, kCode, kQuantity, kButton, 0}) {
    Driver d;
    d.OnUi([&] {
      // The two fields start disabled and could not take the focus as they are.
      if (id == kCode || id == kQuantity) EnableWindow(d.Item(id), TRUE);
      SetFocus(id ? d.Item(id) : nullptr);
    });
    d.Settle();
    // EXPECT, not ASSERT: every row of the table is tried whatever an earlier one gave.
    EXPECT_EQ(d.FocusId(), id) << "set-up of the focus for control " << id;
    d.Key(VK_ESCAPE);
    EXPECT_TRUE(d.Ended()) << "Esc ends the dialog from control " << id;
    EXPECT_EQ(d.Result(), 2) << "from control " << id;
  }
}

TEST(DialogFrame, AltF4AndTheCloseBoxEndIt) {
  {
    // Each way of closing needs its own dialog. The block's end destroys this driver and joins its
    // thread before the next one starts.
    Driver d;
    d.Key(VK_F4, kAlt);
    EXPECT_TRUE(d.Ended()) << "Alt+F4";
    EXPECT_EQ(d.Result(), 2);
  }
  {
    Driver d;
    RECT r;
    GetWindowRect(d.Dialog(), &r);
    // The middle of the close box, reckoned from the window's corner. With a right edge of 500, a
    // frame of 3 and a box width of 18, x is 500 - 3 - 9 - 1 = 487.
    const int x = r.right - GetSystemMetrics(SM_CXDLGFRAME) - GetSystemMetrics(SM_CXSIZE) / 2 - 1;
    const int y = r.top + GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    POINT at{x, y};
    // Click with id 0 expects client coordinates. The caption lies above the client area, so y
    // becomes negative here and Click turns it back into the same screen point.
    ScreenToClient(d.Dialog(), &at);
    d.Click(0, at.x, at.y);
    EXPECT_TRUE(d.Ended()) << "the close box";
    EXPECT_EQ(d.Result(), 2);
  }
}

TEST(DialogFrame, SystemCommandsAndEndOfSessionEndIt) {
  struct Case {
    UINT msg;
    WPARAM wParam;
    const char* what;
  };
  // Windows uses the low four bits of a system command itself, so a handler must mask them: 0xF063
  // & 0xFFF0 gives 0xF060, which is SC_CLOSE.
  for (const Case& c : {Case{WM_SYSCOMMAND, SC_CLOSE, "SC_CLOSE"},
                        Case{WM_SYSCOMMAND, SC_CLOSE | 3, "SC_CLOSE with low bits 3"},
                        Case{WM_QUERYENDSESSION, 0, "WM_QUERYENDSESSION"}}) {
    Driver d;
    // Posted, so the test's thread does not wait inside the closing dialog; Ended does the
    // waiting.
    PostMessageA(d.Dialog(), c.msg, c.wParam, 0);
    EXPECT_TRUE(d.Ended()) << c.what;
    EXPECT_EQ(d.Result(), 2) << c.what;
  }
}

TEST(DialogFrame, EnterNeverEndsItAndAnOkFromNoControlMovesTheFocusOn) {
  Driver d;
  d.OnUi([] { SetFocus(nullptr); });
  d.Key(VK_RETURN);
  EXPECT_TRUE(d.Open()) << "Enter with the focus on no control";
  // Cleared again, so that the OK starts from no control whatever Enter did to the focus.
  d.OnUi([] { SetFocus(nullptr); });
  PostMessageA(d.Dialog(), WM_COMMAND, IDOK, 0);
  d.Settle();
  EXPECT_EQ(d.FocusId(), kBrowse) << "from no control, on to the first tab stop";
  // The second OK starts from the browse, where the first one left the focus.
  PostMessageA(d.Dialog(), WM_COMMAND, IDOK, 0);
  d.Settle();
  EXPECT_EQ(d.FocusId(), kButton) << "as Tab: the fields are disabled, so the button";
  EXPECT_TRUE(d.Open()) << "an OK from a control does not end it either";
}

class HelpTest : public ::testing::Test {
 protected:
  // Dismisses the help message box with Enter, as a user would.
  void ExpectHelpBoxAndDismiss(const char* why) {
    // The title is compared exactly, leading space included.
    HWND box = d.FindWindowTitled(" Attention");
    ASSERT_NE(box, nullptr) << why;
    EXPECT_NE(FindWindowExA(box, nullptr, "Static", "No Help file defined with SetHelpFile()!"),
              nullptr)
        << why;
    // The modal box holds the focus, so the key goes to it and not to the dialog behind.
    d.Key(VK_RETURN);
    EXPECT_EQ(d.FindWindowTitled(" Attention"), nullptr) << why;
    EXPECT_TRUE(d.Open()) << "the dialog goes on after the help box";
  }
  Driver d;
};

TEST_F(HelpTest, F1InAControlShowsTheHelpBox) {
  d.OnUi([&] { SetFocus(d.Item(kBrowse)); });
  d.Key(VK_F1);
  ExpectHelpBoxAndDismiss("F1 in the browse");
}

TEST_F(HelpTest, HelpButtonThenAHelpRequest) {
  // Static, so the pointer sent with WM_HELP stays valid however late the posted calls run. The
  // window handle is filled in separately because it differs for each dialog.
  static HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, kBrowse, nullptr, 0, {0, 0}};
  info.hItemHandle = d.Item(kBrowse);
  // As Windows sends them: the help button's command, then the help request of the control
  // clicked in help mode. Wine has no help mode of its own.
  PostMessageA(d.Dialog(), WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
  const auto help = [&] { SendMessageA(d.Dialog(), WM_HELP, 0, reinterpret_cast<LPARAM>(&info)); };
  // Posted because the send does not return while the box is open: OnUi would wait for it until
  // the time-out. The box's own message loop still serves the helper window, so Settle and the
  // second request get through.
  d.Post(help);
  d.Settle();
  d.Post(help);  // while the box is open: ignored
  d.Settle();
  EXPECT_EQ(d.CountWindowsTitled(" Attention"), 1);
  ExpectHelpBoxAndDismiss("the help button's path");
}

TEST_F(HelpTest, HelpModeWithoutARequestShowsTheBoxAtTheNextBackgroundClick) {
  PostMessageA(d.Dialog(), WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
  d.Settle();
  // The command alone opens no box; it takes the click that follows.
  EXPECT_EQ(d.FindWindowTitled(" Attention"), nullptr);
  const RECT gap = d.DlgRect(176, 160, 230, 172);  // right of the button, no control there
  d.Click(0, gap.left + 4, gap.top + 4);
  ExpectHelpBoxAndDismiss("a background click after the help button");
  // The same click again, now without the command before it, must do nothing.
  d.Click(0, gap.left + 4, gap.top + 4);
  EXPECT_EQ(d.FindWindowTitled(" Attention"), nullptr) << "the mark was cleared";
}

}  // namespace
}  // namespace velmo::test
