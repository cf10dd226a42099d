/*
 * Breaks the time into local fields, then formats them; strftime's 0, nothing written, also gives
 * "unknown".
 */
#include "kit/core/report_time.h"

namespace velmo {

std::string ReportTime(std::time_t when) {
  const std::tm* local = std::localtime(&when);
  if (!local) return "unknown";
  char text[64] = {};
  if (std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", local) == 0) return "unknown";
  return text;
}

}  // namespace velmo
