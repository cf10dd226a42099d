// The run time's dynamic value: nothing, a text, a number or a logical.
// Used only where the toolkit takes several kinds (an entry field's value, NRGB's arguments).
#pragma once

#include <string>
#include <variant>

namespace velmo {

class Value {
 public:
  Value() = default;
  Value(std::string text) : v_(std::move(text)) {}
  Value(const char* text) : v_(std::string(text)) {}
  Value(double number) : v_(number) {}
  Value(int number) : v_(static_cast<double>(number)) {}
  Value(bool logical) : v_(logical) {}

  bool IsNil() const { return std::holds_alternative<std::monostate>(v_); }
  bool IsText() const { return std::holds_alternative<std::string>(v_); }
  bool IsNumber() const { return std::holds_alternative<double>(v_); }
  bool IsLogical() const { return std::holds_alternative<bool>(v_); }

  // Each accessor expects its own kind; asking a value of another kind is a run-time error.
  const std::string& Text() const;
  double Number() const;
  bool Logical() const;

  bool operator==(const Value&) const = default;

 private:
  std::variant<std::monostate, std::string, double, bool> v_;
};

}  // namespace velmo
