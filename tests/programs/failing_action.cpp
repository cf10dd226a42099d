// A test build of velmo whose "Añadir" fails: its action raises a run-time error, and while the
// error window is shown the browse's next paint raises a second one. The program's own MAIN
// runs unchanged; the failing callbacks are put in once "Prueba" is first activated.
#include <windows.h>

#include "kit/win/tbutton.h"
#include "kit/win/tdialog.h"
#include "kit/win/twbrowse.h"
#include "runtime/error.h"

namespace velmo {
namespace {

// Set once the second error is raised, so that a test can wait for it.
constexpr char kSecondErrorEvent[] = "velmo.test.second-error";

bool armed = false;
HHOOK hook = nullptr;

void Fail(TDialog& dialog) {
  auto& button = *static_cast<TButton*>(dialog.Control(4050));
  auto& browse = *static_cast<TWBrowse*>(dialog.Control(90));
  button.bAction = [&browse](TButton&) -> Value {
    armed = true;
    browse.Refresh();
    throw Error("Test failure", "Test", 1, "the button's action");
  };
  browse.bLine = [line = browse.bLine](TWBrowse& b) {
    if (!armed) return line(b);
    if (const HANDLE event = OpenEventA(EVENT_MODIFY_STATE, FALSE, kSecondErrorEvent)) {
      SetEvent(event);
      CloseHandle(event);
    }
    throw Error("Test failure", "Test", 2, "a paint while the error is shown");
  };
}

LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && !armed) {
    if (TDialog* dialog = TDialog::FromHandle(reinterpret_cast<HWND>(wParam))) {
      Fail(*dialog);
      UnhookWindowsHookEx(hook);
      hook = nullptr;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

[[maybe_unused]] const bool kHooked =
    (hook = SetWindowsHookExA(WH_CBT, CbtProc, nullptr, GetCurrentThreadId())) != nullptr;

}  // namespace
}  // namespace velmo
