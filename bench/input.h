// Real key input to the calling thread's own focus window, and the thread's own message loop:
// messages are taken and dispatched as a dialog's loop does, until none is left.
#pragma once

#include <windows.h>

namespace velmo::bench {

// Milliseconds on the performance counter.
double NowMs();
// A key pressed and released through SendInput.
void SendKey(WORD vk);
// Takes and dispatches every waiting message (input, posted, sent, paint, timer), each dialog's
// own through IsDialogMessage, and returns once the queue is empty.
void Pump();
// SendKey and Pump, timed: the milliseconds until the key's whole work, paint included, is done.
double TimeKey(WORD vk);
// The window gets the focus, its dialog becoming the active window, and the queue is emptied.
void FocusOn(HWND hwnd);

}  // namespace velmo::bench
