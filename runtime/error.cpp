/*
 * Builds the toolkit's errors and their one-line text; the factories only return an error, and
 * throwing it is left to the caller.
 */
#include "runtime/error.h"

#include <cstdio>

namespace velmo {

// The base class copies the text before description_ takes it by move: bases are initialised
// first, so what() and Description() agree.
Error::Error(std::string description, std::string subsystem, int subCode, std::string operation,
             Severity severity, bool canDefault, bool canRetry)
    : std::runtime_error(description),
      description_(std::move(description)),
      subsystem_(std::move(subsystem)),
      subCode_(subCode),
      operation_(std::move(operation)),
      severity_(severity),
      canDefault_(canDefault),
      canRetry_(canRetry) {}

std::string Error::DescriptionLine() const {
  return "Error " + subsystem_ + "/" + std::to_string(subCode_) + "  " + description_ + ": " +
         operation_;
}

Error CannotCreateDialogBox(const std::string& resourceName) {
  return Error("Cannot create Dialog Box", "Toolkit", 3,
               "\r\n" + std::string(22, ' ') + "Resource: " + resourceName);
}

namespace {
// The number is right-aligned in six places, so id 90 gets four blanks before its digits.
std::string IdOperation(int id) {
  char text[32];
  std::snprintf(text, sizeof text, "No: %6d", id);
  return text;
}
}  // namespace

Error NonDefinedId(int id) { return Error("Non defined Id", "Toolkit", 1, IdOperation(id)); }

Error DuplicatedId(int id) { return Error("Duplicated Id", "Toolkit", 2, IdOperation(id)); }

}  // namespace velmo
