/*
 * Runs the program's MAIN on a thread of its own and drives its dialog from the test's thread with
 * injected keyboard and mouse input. Calls and queries reach the dialog's thread as messages to a
 * hidden helper window, which any message loop running there serves, a modal box's included. Most
 * input methods end in Settle, which waits until that thread's queue stays empty, so a test can
 * check the outcome straight after. A hook stores the dialog's result before the end is flagged,
 * so wait for Ended before reading the result.
 */
#include "tests/win/driver.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/velmo.h"
#include "kit/win/tget.h"

namespace velmo::test {

namespace {

constexpr UINT kRunMessage = WM_APP + 1;
constexpr UINT kQueueMessage = WM_APP + 2;
constexpr UINT kPostedMessage = WM_APP + 3;
constexpr UINT kShownMessage = WM_APP + 4;
constexpr char kHelperClass[] = "velmo.test.driver";

// A hook procedure gets no context argument, so the place for the result is kept per thread. It is
// set before the hook is installed.
thread_local std::atomic<int>* tResult = nullptr;

// Runs on the dialog's thread. A run message borrows the caller's function, since the sender waits
// for the answer; a posted message owns its function.
LRESULT CALLBACK HelperProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kRunMessage) {
    (*reinterpret_cast<const std::function<void()>*>(wParam))();
    return 0;
  }
  if (msg == kPostedMessage) {
    // Takes over the copy that Post allocated, so it is freed even if the call throws.
    std::unique_ptr<std::function<void()>> f(reinterpret_cast<std::function<void()>*>(wParam));
    (*f)();
    return 0;
  }
  if (msg == kShownMessage) {
    const HWND dialog = reinterpret_cast<HWND>(wParam);
    // The handle may be that of a window already destroyed, hence the first test.
    return IsWindow(dialog) && IsWindowVisible(dialog);
  }
  // The high word tells what is in the queue now, the low word just what was added since the last
  // call. Zero therefore means nothing is waiting.
  if (msg == kQueueMessage) {
    // What is still waiting in this thread's queue; timers (the caret's blink) do not count.
    return HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE | QS_PAINT | QS_SENDMESSAGE));
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Notes the dialog's result as its window goes, since the dialog object goes with MAIN.
LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_DESTROYWND && tResult) {
    const HWND hwnd = reinterpret_cast<HWND>(wParam);
    // Controls and message boxes are destroyed on this thread too; the handle comparison lets just
    // the dialog's own window write the result.
    if (TDialog* dialog = TDialog::FromHandle(hwnd); dialog && dialog->hWnd() == hwnd) {
      *tResult = dialog->nResult();
    }
  }
  // A non-zero answer would stop the window from being destroyed, so the decision is left to the
  // rest of the hook chain.
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// These keys share their scan codes with the numeric keypad; without the extended flag, Left would
// look like the keypad's 4.
bool IsExtended(WORD vk) {
  switch (vk) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_INSERT:
    case VK_DELETE:
      return true;
    default:
      return false;
  }
}

INPUT KeyInput(WORD vk, bool up) {
  INPUT in{};
  in.type = INPUT_KEYBOARD;
  in.ki.wVk = vk;
  in.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
  in.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (IsExtended(vk) ? KEYEVENTF_EXTENDEDKEY : 0);
  return in;
}

}  // namespace

// Tries the condition first and once more after the last sleep. With a limit of 10 it is tried at
// 0, 5, 10 and 15 ms. Time spent inside the condition is not counted.
bool PollUntil(const std::function<bool()>& done, int limitMs) {
  for (int waited = 0; !done(); waited += 5) {
    if (waited > limitMs) return false;
    Sleep(5);
  }
  return true;
}

void WaitFor(const std::function<bool()>& done, const char* what) {
  if (!PollUntil(done)) throw std::runtime_error(std::string("timed out waiting for ") + what);
}

void PressKey(WORD vk) {
  // Both events go in one call, so no other input can come between them. Unlike Driver::Key, this
  // does not wait for the effect.
  INPUT in[2] = {KeyInput(vk, false), KeyInput(vk, true)};
  SendInput(2, in, sizeof(INPUT));
}

Driver::Driver() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = HelperProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = kHelperClass;
  // The class stays registered for the process, so for a later driver this call fails and the
  // existing class serves.
  RegisterClassA(&wc);

  ui_ = std::thread([this] {
    helper_ = CreateWindowA(kHelperClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
    tResult = &result_;
    const HHOOK hook = SetWindowsHookExA(WH_CBT, CbtProc, nullptr, GetCurrentThreadId());
    // Set after the helper window and the hook, since the constructor takes it as the sign that
    // the thread can be queried.
    uiThread_ = GetCurrentThreadId();
    velmo::MAIN();
    // Noted before the helper window goes, so that a query that fails on its way knows why.
    ended_ = true;
    UnhookWindowsHookEx(hook);
    // A window can be destroyed only by the thread that created it.
    DestroyWindow(helper_);
  });
  WaitFor([this] { return uiThread_ != 0; }, "the dialog's thread");
  // Needs the thread id from the wait before, as the search goes through that thread's windows.
  WaitFor([this] { return (dialog_ = FindWindowTitled("Prueba")) != nullptr; }, "\"Prueba\"");
  Settle();
}

Driver::~Driver() {
  if (!ended_) {
    // Posted: a dialog thread that hangs must not hang the test program with it.
    Post([this] {
      if (IsWindow(dialog_)) EndDialog(dialog_, 2);
    });
    if (!Ended(kTimeoutMs)) Abandon("the dialog did not end when the test was over");
  }
  // The thread still removes its hook and helper window after flagging the end, and it uses this
  // object, so it must finish first.
  if (ui_.joinable()) ui_.join();
}

void Driver::Abandon(const char* why) {
  // The dialog's thread still owns what the test shares with it, so nothing may go on.
  std::fprintf(stderr, "FATAL: %s\n", why);
  std::fflush(stderr);
  // Ends the process without running destructors, which could wait for the hung thread; stderr is
  // flushed beforehand for that reason.
  TerminateProcess(GetCurrentProcess(), 3);
  std::_Exit(3);
}

// Returns true with an answer and false once MAIN has returned. A time-out ends the process, and
// any other failure throws.
bool Driver::Query(UINT msg, WPARAM wParam, DWORD_PTR& answer) {
  if (SendMessageTimeoutA(helper_, msg, wParam, 0, SMTO_NORMAL, kTimeoutMs, &answer)) return true;
  if (ended_) return false;
  // Only a real time-out says the thread does not answer; any other failure is a fault here.
  if (GetLastError() == ERROR_TIMEOUT) Abandon("the dialog's thread does not answer");
  throw std::runtime_error("a query to the dialog's thread failed, error " +
                           std::to_string(GetLastError()));
}

// The function is passed by address, which is sound because Query does not return while the call
// may still be pending. A function that opens a modal box belongs in Post, or it would run into
// the time-out.
void Driver::RunOnUi(const std::function<void()>& f) {
  DWORD_PTR answer = 0;
  if (!Query(kRunMessage, reinterpret_cast<WPARAM>(&f), answer)) {
    throw std::runtime_error("the dialog has ended; nothing can run on its thread");
  }
}

// Returns at once. The function is moved to the heap and HelperProc frees it, so whatever it
// refers to must outlive the call.
void Driver::Post(std::function<void()> f) {
  PostMessageA(helper_, kPostedMessage,
               reinterpret_cast<WPARAM>(new std::function<void()>(std::move(f))), 0);
}

void Driver::Settle() {
  // Gives input just injected the time to reach the thread's queue; without it the queue could
  // look empty too early.
  Sleep(10);
  int quiet = 0;
  for (int waited = 0; quiet < 3; waited += 5) {
    DWORD_PTR pending = 0;
    // MAIN has returned: nothing is left to settle.
    if (!Query(kQueueMessage, 0, pending)) return;
    // Three empty answers in a row are needed, as one message often leads to another. Empty,
    // empty, pending, empty, empty, empty counts 1, 2, 0, 1, 2, 3.
    quiet = pending ? 0 : quiet + 1;
    if (waited > kTimeoutMs) throw std::runtime_error("the dialog never became idle");
    Sleep(5);
  }
}

// Modifiers enclose the key and are released in reverse order. Tab with kShift sends Shift down,
// Tab down, Tab up, Shift up, in one call so that nothing comes between.
void Driver::Key(WORD vk, unsigned mods) {
  std::vector<INPUT> in;
  if (mods & kCtrl) in.push_back(KeyInput(VK_CONTROL, false));
  if (mods & kShift) in.push_back(KeyInput(VK_SHIFT, false));
  if (mods & kAlt) in.push_back(KeyInput(VK_MENU, false));
  in.push_back(KeyInput(vk, false));
  in.push_back(KeyInput(vk, true));
  if (mods & kAlt) in.push_back(KeyInput(VK_MENU, true));
  if (mods & kShift) in.push_back(KeyInput(VK_SHIFT, true));
  if (mods & kCtrl) in.push_back(KeyInput(VK_CONTROL, true));
  SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT));
  Settle();
}

// The key stays down for the whole system until KeyUp is called for it.
void Driver::KeyDown(WORD vk) {
  INPUT in = KeyInput(vk, false);
  SendInput(1, &in, sizeof in);
  Settle();
}

void Driver::KeyUp(WORD vk) {
  INPUT in = KeyInput(vk, true);
  SendInput(1, &in, sizeof in);
  Settle();
}

void Driver::Type(const std::string& text) {
  for (const char c : text) {
    const SHORT scan = VkKeyScanA(c);
    if (scan != -1 && static_cast<unsigned char>(c) < 0x80) {
      // The low byte is the virtual key and bit 0 of the high byte means Shift: for 'A' that is
      // the A key with Shift.
      Key(LOBYTE(scan), (HIBYTE(scan) & 1) ? kShift : kNoMod);
      continue;
    }
    // A character the keyboard has no key for arrives as typed Unicode.
    wchar_t wide = 0;
    // Code page 1252 fits the bytes in the tests' literals: 0xF1 becomes U+00F1. The virtual key
    // below stays 0, as Unicode input requires.
    MultiByteToWideChar(1252, 0, &c, 1, &wide, 1);
    INPUT in[2] = {};
    for (int i = 0; i < 2; ++i) {
      in[i].type = INPUT_KEYBOARD;
      in[i].ki.wScan = wide;
      in[i].ki.dwFlags = KEYEVENTF_UNICODE | (i ? KEYEVENTF_KEYUP : 0);
    }
    SendInput(2, in, sizeof(INPUT));
    Settle();
  }
}

// Id 0 means the dialog's client area; any other id counts from that control's own corner.
POINT Driver::ScreenPoint(int id, int x, int y) const {
  POINT at{x, y};
  ClientToScreen(id ? Item(id) : dialog_, &at);
  return at;
}

void Driver::SendMouse(POINT at, DWORD flags, DWORD data) {
  // Every event carries its own absolute position: a separate move is not reliable under Wine.
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  INPUT in{};
  in.type = INPUT_MOUSE;
  // Absolute positions run from 0 to 65535 across the screen; half the divisor is added to round.
  // At a width of 1920, x = 960 gives 32785 and x = 1919 gives 65535.
  in.mi.dx = (at.x * 65535 + (w - 1) / 2) / (w - 1);
  in.mi.dy = (at.y * 65535 + (h - 1) / 2) / (h - 1);
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
  in.mi.mouseData = data;
  SendInput(1, &in, sizeof in);
}

POINT Driver::Approach(int id, int x, int y) {
  // Wine echoes a pointer move, at times at the former place; once the dialog has handled the
  // move, buttons pressed and released at the same place can have no stale move between them.
  const POINT at = ScreenPoint(id, x, y);
  SendMouse(at, 0);
  Settle();
  return at;
}

void Driver::Click(int id, int x, int y) {
  const POINT at = Approach(id, x, y);
  SendMouse(at, MOUSEEVENTF_LEFTDOWN);
  SendMouse(at, MOUSEEVENTF_LEFTUP);
  Settle();
}

void Driver::DoubleClick(int id, int x, int y) {
  const POINT at = Approach(id, x, y);
  // No Settle between the clicks: the wait could exceed the double-click time and leave two single
  // clicks.
  for (int i = 0; i < 2; ++i) {
    SendMouse(at, MOUSEEVENTF_LEFTDOWN);
    SendMouse(at, MOUSEEVENTF_LEFTUP);
  }
  Settle();
}

void Driver::RightClick(int id, int x, int y) {
  const POINT at = Approach(id, x, y);
  SendMouse(at, MOUSEEVENTF_RIGHTDOWN);
  SendMouse(at, MOUSEEVENTF_RIGHTUP);
  Settle();
}

// Leaves the left button down; a Release has to follow.
void Driver::Press(int id, int x, int y) {
  SendMouse(Approach(id, x, y), MOUSEEVENTF_LEFTDOWN);
  Settle();
}

void Driver::MoveTo(int id, int x, int y) {
  SendMouse(ScreenPoint(id, x, y), 0);
  Settle();
}

// The pointer moves to the new place with the button still down, then lets go there.
void Driver::Release(int id, int x, int y) {
  SendMouse(Approach(id, x, y), MOUSEEVENTF_LEFTUP);
  Settle();
}

void Driver::Wheel(int id, int x, int y, int delta) {
  // A negative delta turns the wheel towards the user. The cast keeps its bits, so -120 is passed
  // as 0xFFFFFF88.
  SendMouse(Approach(id, x, y), MOUSEEVENTF_WHEEL, static_cast<DWORD>(delta));
  Settle();
}

int Driver::FocusId() const {
  // GetFocus would see just the calling thread's focus, so the dialog's thread is asked by id. The
  // answer is 0 for no focus and -1 for the dialog itself.
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(uiThread_, &info) || !info.hwndFocus) return 0;
  if (info.hwndFocus == dialog_) return -1;
  return GetDlgCtrlID(info.hwndFocus);
}

std::string Driver::Text(int id) const {
  char text[256] = {};
  GetWindowTextA(Item(id), text, sizeof text);
  return text;
}

COLORREF Driver::Pixel(int id, int x, int y, COLORREF awaited) const {
  const POINT at = ScreenPoint(id, x, y);
  COLORREF colour = CLR_INVALID;
  PollUntil([&] {
    // Read from the screen, so a window lying on top would show. After a time-out the last colour
    // seen is returned, for the test to report.
    const HDC screen = GetDC(nullptr);
    colour = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    return colour == awaited;
  });
  return colour;
}

Value Driver::Read(int id) {
  return OnUi([&] { return Control<TGet>(id).VarGet(); });
}

RECT Driver::DlgRect(int left, int top, int right, int bottom) const {
  RECT r{left, top, right, bottom};
  // Turns dialog units, which depend on the dialog's font, into client pixels.
  MapDialogRect(dialog_, &r);
  return r;
}

bool Driver::Ended(int timeoutMs) const {
  return PollUntil([this] { return ended_.load(); }, timeoutMs);
}

bool Driver::Open() {
  Settle();
  if (ended_) return false;
  // EndDialog hides the dialog at once; the modal loop returns only at its next message.
  DWORD_PTR shown = 0;
  // If MAIN returns between the check above and this query, Query answers false, which is the
  // right result too.
  return Query(kShownMessage, reinterpret_cast<WPARAM>(dialog_), shown) && shown;
}

namespace {
struct TitleSearch {
  const char* title;
  std::vector<HWND> found;
};
BOOL CALLBACK CollectTitled(HWND hwnd, LPARAM lParam) {
  auto* search = reinterpret_cast<TitleSearch*>(lParam);
  char text[256] = {};
  GetWindowTextA(hwnd, text, sizeof text);
  if (IsWindowVisible(hwnd) && std::string(text) == search->title) search->found.push_back(hwnd);
  // Goes on after a match, so that CountWindowsTitled gets the full number.
  return TRUE;
}
}  // namespace

HWND Driver::FindWindowTitled(const char* title) const {
  TitleSearch search{title, {}};
  // Covers the top-level windows of the dialog's thread, message boxes included, but not their
  // controls.
  EnumThreadWindows(uiThread_, CollectTitled, reinterpret_cast<LPARAM>(&search));
  return search.found.empty() ? nullptr : search.found.front();
}

int Driver::CountWindowsTitled(const char* title) const {
  TitleSearch search{title, {}};
  EnumThreadWindows(uiThread_, CollectTitled, reinterpret_cast<LPARAM>(&search));
  return static_cast<int>(search.found.size());
}

}  // namespace velmo::test
