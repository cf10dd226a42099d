// The run time's start-up and its error-handler hook. The main module registers itself with
// its MAIN and the error handler it names; the start-up installs that handler, then calls MAIN.
#pragma once

#include <exception>
#include <functional>

#include "runtime/error.h"

namespace velmo {

struct MainModule {
  const char* name;
  void (*main)();
  void (*errorSys)();  // installs the error handler; run before MAIN
};

// Returns true so that a module can register itself from a namespace-scope initialiser.
bool RegisterMainModule(const MainModule& module);

// Start-up, MAIN, shut-down. Returns the error level, the process's exit code.
int RunMainModule();

// The handler never returns: it ends the program.
using ErrorHandler = std::function<void(const Error&)>;
void SetErrorHandler(ErrorHandler handler);

// Hands an error to the installed handler. Without one, the error is printed and the program
// aborts, so that a test run cannot mistake it for success.
[[noreturn]] void HandleError(const Error& error);

// Hands the exception being handled (inside a catch block) to the error handler.
[[noreturn]] void HandleCurrentException();

}  // namespace velmo
