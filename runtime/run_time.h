// The run time's small services that MAIN calls.
#pragma once

#include <string>

namespace velmo {

// A text of n blanks.
inline std::string Space(int n) { return std::string(n > 0 ? static_cast<size_t>(n) : 0, ' '); }

// Closes every open table. The program opens none, so there is never anything to close.
void DbCloseAll();

}  // namespace velmo
