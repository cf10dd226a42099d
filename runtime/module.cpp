/*
 * Keeps one main module and one error handler, runs the module and turns whatever its main throws
 * into an Error for that handler.
 */
#include "runtime/module.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace velmo {

namespace {
// Built on first use, so a registration from another file's namespace-scope initialiser finds it
// ready in whatever order the initialisers run.
std::optional<MainModule>& Registered() {
  static std::optional<MainModule> module;
  return module;
}
ErrorHandler& Handler() {
  static ErrorHandler handler;
  return handler;
}
}  // namespace

bool RegisterMainModule(const MainModule& module) {
  Registered() = module;
  return true;
}

int RunMainModule() {
  const auto& module = Registered();
  if (!module) return 1;
  // The command line is split by the C run time before this point; the program ignores it.
  if (module->errorSys) module->errorSys();
  try {
    module->main();
  } catch (...) {
    HandleCurrentException();
  }
  return 0;
}

void SetErrorHandler(ErrorHandler handler) { Handler() = std::move(handler); }

void HandleError(const Error& error) {
  // A handler that does return falls through to the print and the abort.
  if (Handler()) Handler()(error);
  std::fprintf(stderr, "%s\n", error.DescriptionLine().c_str());
  std::abort();
}

void HandleCurrentException() {
  try {
    // Rethrown to be sorted by type; Error is caught first because it is also a std::exception.
    throw;
  } catch (const Error& error) {
    HandleError(error);
  } catch (const std::exception& other) {
    HandleError(Error(other.what(), "Base", 0, "unexpected C++ exception"));
  } catch (...) {
    HandleError(Error("Unknown error", "Base", 0, "unexpected C++ exception"));
  }
}

}  // namespace velmo
