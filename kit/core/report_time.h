// The local time as the error report shows it, "YYYY-MM-DD HH:MM:SS". A time the C library
// cannot turn into a local date (localtime gives nothing) is shown as "unknown".
#pragma once

#include <ctime>
#include <string>

namespace velmo {

std::string ReportTime(std::time_t when);

}  // namespace velmo
