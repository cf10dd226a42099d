// A run-time or toolkit error, carried as one C++ exception type to the kit's error handler.
// No such exception may cross a Win32 callback: every window procedure catches it.
#pragma once

#include <stdexcept>
#include <string>

namespace velmo {

enum class Severity { kWarning, kError };

class Error : public std::runtime_error {
 public:
  Error(std::string description, std::string subsystem, int subCode, std::string operation,
        Severity severity = Severity::kError, bool canDefault = false, bool canRetry = false);

  const std::string& Description() const { return description_; }
  const std::string& Subsystem() const { return subsystem_; }
  int SubCode() const { return subCode_; }
  const std::string& Operation() const { return operation_; }
  Severity GetSeverity() const { return severity_; }
  bool CanDefault() const { return canDefault_; }
  bool CanRetry() const { return canRetry_; }

  // "Error <subsystem>/<sub-code>  <description>: <operation>", as the log and the window show it.
  std::string DescriptionLine() const;

 private:
  std::string description_;
  std::string subsystem_;
  int subCode_;
  std::string operation_;
  Severity severity_;
  bool canDefault_;
  bool canRetry_;
};

// Errors the toolkit raises, with their exact texts.
Error CannotCreateDialogBox(const std::string& resourceName);
Error NonDefinedId(int id);
Error DuplicatedId(int id);

}  // namespace velmo
