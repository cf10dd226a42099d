// The bare dialog of the start-up figure: the template DLG_GENAUT through DialogBoxParamA and
// nothing else, the platform's floor for velmo.exe's start.
#include <windows.h>

#include "bench/plain_dialog.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  velmo::bench::RegisterPlainBrowseClass();
  DialogBoxParamA(instance, "DLG_GENAUT", nullptr, velmo::bench::PlainDialogProc, 0);
  return 0;
}
