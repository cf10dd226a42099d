#include "runtime/run_time.h"

namespace velmo {

void DbCloseAll() {}

}  // namespace velmo
