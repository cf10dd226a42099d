/*
 * Feeds key presses to the system and measures how long the calling thread takes to handle them. A
 * key takes effect only once Pump dispatches it, so TimeKey runs SendKey and Pump back to back
 * between two clock readings. FocusOn ends with a Pump too, so a timing that follows does not pay
 * for activation and focus messages.
 */
#include "bench/input.h"

namespace velmo::bench {

double NowMs() {
  static const double perMs = [] {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / perMs;
}

void SendKey(WORD vk) {
  // The numeric keypad shares these keys' scan codes; the extended flag tells them apart.
  const bool extended = vk == VK_HOME || vk == VK_END || vk == VK_LEFT || vk == VK_RIGHT;
  INPUT press[2] = {};
  for (int up = 0; up < 2; ++up) {
    KEYBDINPUT& key = press[up].ki;
    press[up].type = INPUT_KEYBOARD;
    key.wVk = vk;
    key.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
    key.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
  }
  SendInput(2, press, sizeof(INPUT));
}

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // PeekMessageA has already removed the quit message, so it is posted again for the enclosing
    // loop to see.
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    const HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (root && IsDialogMessageA(root, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

double TimeKey(WORD vk) {
  const double start = NowMs();
  SendKey(vk);
  Pump();
  return NowMs() - start;
}

void FocusOn(HWND hwnd) {
  const HWND root = GetAncestor(hwnd, GA_ROOT);
  if (GetForegroundWindow() != root) SetForegroundWindow(root);
  if (GetActiveWindow() != root) SetActiveWindow(root);
  // Activation is finished first, since a dialog being activated may set the focus to a control of
  // its own choice.
  Pump();
  if (GetFocus() != hwnd) SetFocus(hwnd);
  Pump();
}

}  // namespace velmo::bench
