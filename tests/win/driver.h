// Runs the real dialog of MAIN on a thread of its own and drives it with real input
// (SendInput), reading back what a user would see: focus, enabled states, texts, pixels.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "kit/win/tdialog.h"
#include "runtime/value.h"

namespace velmo::test {

enum Mod : unsigned { kNoMod = 0, kShift = 1, kCtrl = 2, kAlt = 4 };

// The identifiers of the template's bound controls.
constexpr int kBrowse = 90, kCode = 100, kQuantity = 140, kButton = 4050;

// How long the driver waits for anything the program should do.
constexpr int kTimeoutMs = 5000;

// Asks done() until it holds or the limit has passed; true if it came to hold.
bool PollUntil(const std::function<bool()>& done, int limitMs = kTimeoutMs);
// Waits until done() holds; throws once the driver's time limit has passed.
void WaitFor(const std::function<bool()>& done, const char* what);
// A key pressed and released by real input, for whichever window has the keyboard; for a
// program of another process, which no Driver runs.
void PressKey(WORD vk);

class Driver {
 public:
  // Starts MAIN and waits until "Prueba" is shown and has handled everything queued.
  Driver();
  // Ends a dialog still open, and waits for MAIN to return.
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  HWND Dialog() const { return dialog_; }
  HWND Item(int id) const { return GetDlgItem(dialog_, id); }
  // The dialog object and its bound controls; use them on the dialog's thread (OnUi).
  TDialog& Dlg() const { return *TDialog::FromHandle(dialog_); }
  template <typename T>
  T& Control(int id) const {
    return *static_cast<T*>(Dlg().Control(id));
  }

  // Runs f on the dialog's thread and returns its result.
  template <typename F>
  auto OnUi(F f) -> decltype(f()) {
    using R = decltype(f());
    if constexpr (std::is_void_v<R>) {
      RunOnUi([&] { f(); });
    } else {
      R result{};
      RunOnUi([&] { result = f(); });
      return result;
    }
  }

  // Queues f to run on the dialog's thread and returns at once (for what opens a modal loop).
  void Post(std::function<void()> f);

  // Real input; each call waits until the dialog has handled it (Settle).
  void Key(WORD vk, unsigned mods = kNoMod);
  void KeyDown(WORD vk);
  void KeyUp(WORD vk);
  void Type(const std::string& text);  // code page 1252
  // Mouse at client coordinates of a control (id 0: the dialog's client area).
  void Click(int id, int x, int y);
  void DoubleClick(int id, int x, int y);
  void RightClick(int id, int x, int y);
  void Press(int id, int x, int y);
  void MoveTo(int id, int x, int y);
  void Release(int id, int x, int y);
  void Wheel(int id, int x, int y, int delta);
  POINT ScreenPoint(int id, int x, int y) const;

  // Waits until the dialog's thread has no input, posted, sent or paint message left.
  void Settle();

  // Id of the control holding the focus: 0 for none, -1 for the dialog window itself.
  int FocusId() const;
  bool Enabled(int id) const { return IsWindowEnabled(Item(id)) != 0; }
  std::string Text(int id) const;
  // A pixel as shown on the screen, at client coordinates of a control (id 0: the dialog). The
  // screen can lag behind the window's paint, so it is read again until it shows the awaited
  // colour or the limit has passed; the last colour read is returned.
  COLORREF Pixel(int id, int x, int y, COLORREF awaited) const;
  // An entry field's value, read through its Value callback.
  Value Read(int id);
  // Dialog units to client pixels.
  RECT DlgRect(int left, int top, int right, int bottom) const;

  // True once MAIN has returned; waits up to the given time.
  bool Ended(int timeoutMs = 5000) const;
  // True while "Prueba" is shown and not ending, once everything queued has been handled.
  bool Open();
  int Result() const { return result_; }
  // A visible top-level window of the dialog's thread with this title, or nullptr.
  HWND FindWindowTitled(const char* title) const;
  int CountWindowsTitled(const char* title) const;

 private:
  void RunOnUi(const std::function<void()>& f);
  // Sends a query to the dialog's thread; false once MAIN has returned. A thread that does not
  // answer in time ends the test program.
  bool Query(UINT msg, WPARAM wParam, DWORD_PTR& answer);
  [[noreturn]] static void Abandon(const char* why);
  // Moves the pointer to a control's point and waits until the dialog has handled the move.
  POINT Approach(int id, int x, int y);
  void SendMouse(POINT at, DWORD flags, DWORD data = 0);

  std::thread ui_;
  std::atomic<DWORD> uiThread_{0};
  std::atomic<HWND> helper_{nullptr};
  std::atomic<bool> ended_{false};
  std::atomic<int> result_{0};
  HWND dialog_ = nullptr;
};

}  // namespace velmo::test
