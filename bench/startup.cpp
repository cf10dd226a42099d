/*
 * Launches a program, takes the time until it is idle, then checks that it really showed a window
 * and ends properly. Only the launch and the idle wait lie between the clock readings; finding the
 * window, closing it and awaiting the exit come after. Each failed step throws, and the Process
 * object then cleans up.
 */
#include "bench/startup.h"

#include <windows.h>

#include <stdexcept>

#include "bench/input.h"

namespace velmo::bench {

namespace {
constexpr DWORD kLimitMs = 20000;

struct Search {
  HWND found = nullptr;
};

BOOL CALLBACK FindShown(HWND hwnd, LPARAM lParam) {
  if (!IsWindowVisible(hwnd)) return TRUE;
  reinterpret_cast<Search*>(lParam)->found = hwnd;
  // FALSE stops the enumeration at the first visible window.
  return FALSE;
}

// The shown top-level window of the thread, within the limit.
HWND ShownWindow(DWORD thread) {
  const DWORD deadline = GetTickCount() + kLimitMs;
  for (;;) {
    Search search;
    EnumThreadWindows(thread, FindShown, reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
    // The signed difference stays correct when the tick count wraps past zero between start and
    // deadline.
    if (static_cast<LONG>(GetTickCount() - deadline) > 0) return nullptr;
    // A running thread's own handle is never signalled, so this wait is simply a pause of 1 ms
    // between searches.
    WaitForSingleObject(GetCurrentThread(), 1);
  }
}

class Process {
 public:
  explicit Process(const PROCESS_INFORMATION& info) : info_(info) {}
  ~Process() {
    // A zero wait only asks whether the process still runs; if a check threw midway, it is ended
    // here rather than left behind.
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 1);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  const PROCESS_INFORMATION& Info() const { return info_; }

 private:
  PROCESS_INFORMATION info_;
};
}  // namespace

double TimeStart(const std::string& exe) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  // The quotes keep a path with spaces together as the first argument.
  std::string command = "\"" + exe + "\"";
  const double start = NowMs();
  if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &info)) {
    throw std::runtime_error("cannot start " + exe);
  }
  // Built only after a successful start, so the destructor always has real handles to close.
  Process process(info);
  const DWORD idle = WaitForInputIdle(info.hProcess, kLimitMs);
  const double elapsed = NowMs() - start;
  // Nonzero covers both a timeout and a failed wait.
  if (idle != 0) throw std::runtime_error(exe + " never became idle");
  const HWND dialog = ShownWindow(info.dwThreadId);
  if (!dialog) throw std::runtime_error(exe + " shows no window");
  PostMessageA(dialog, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(info.hProcess, kLimitMs) != WAIT_OBJECT_0) {
    throw std::runtime_error(exe + " did not end when its dialog was closed");
  }
  // Starts as a failure, so an exit code that cannot be read is not taken for success.
  DWORD code = 1;
  GetExitCodeProcess(info.hProcess, &code);
  if (code != 0) throw std::runtime_error(exe + " ended with exit code " + std::to_string(code));
  return elapsed;
}

}  // namespace velmo::bench
