// The start-up figure: a program started as a process, timed from CreateProcess until its
// thread first waits for input with nothing left to do (WaitForInputIdle), its dialog shown
// and painted; then the dialog is closed and the process's end awaited, untimed.
#pragma once

#include <string>

namespace velmo::bench {

// Milliseconds to idle; throws std::runtime_error when the program does not start, reach idle,
// or end with exit code 0.
double TimeStart(const std::string& exe);

}  // namespace velmo::bench
