// The kit's error handler: writes the report of an unexpected error to "Error.log" in the
// current folder, shows it with "&Quit" and a way to open the log, then ends with exit code 1.
#pragma once

#include <string>

#include "runtime/error.h"

namespace velmo {

// Installs the handler; the run time's start-up calls it before MAIN.
void ErrorSys();

// The toolkit's empty function, named by the main module so it is part of the program.
void TK_GT();

// The report's text, as written to the log and shown in the window.
std::string ErrorReport(const Error& error, const std::string& programPath);

}  // namespace velmo
