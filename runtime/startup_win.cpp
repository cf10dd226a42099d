// The program's entry point on Windows: the run time's start-up runs the registered main module.
#include <windows.h>

#include "runtime/module.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return velmo::RunMainModule(); }
