// The browse's open-hand pointer for drag gestures: 32 x 32, hot spot 6, 13, drawn in code so
// that the program needs no cursor resource.
#pragma once

#include <windows.h>

namespace velmo {

// Made once and kept until the process ends, like a class cursor.
HCURSOR OpenHandCursor();

}  // namespace velmo
