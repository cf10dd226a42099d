/*
 * Reads a value as one expected kind: a mismatch throws a Base/1 Error naming the wanted kind, and
 * nothing is converted, so the number 1 is not accepted as a logical.
 */
#include "runtime/value.h"

#include "runtime/error.h"

namespace velmo {

namespace {
[[noreturn]] void WrongKind(const char* wanted) {
  throw Error("Argument error", "Base", 1, std::string("value is not ") + wanted);
}
}  // namespace

const std::string& Value::Text() const {
  if (!IsText()) WrongKind("a text");
  return std::get<std::string>(v_);
}

double Value::Number() const {
  if (!IsNumber()) WrongKind("a number");
  return std::get<double>(v_);
}

bool Value::Logical() const {
  if (!IsLogical()) WrongKind("a logical");
  return std::get<bool>(v_);
}

}  // namespace velmo
