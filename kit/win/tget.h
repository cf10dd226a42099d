// The entry field: takes over a template EDIT and edits a value, read and stored through its
// Value callback, under a display mask.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "kit/win/tcontrol.h"

namespace velmo {

class TGet : public TControl {
 public:
  // Called with no argument it reads the value; with one it stores it. The count tells them apart.
  using SetGetBlock = std::function<Value(std::span<const Value>)>;
  using ValidBlock = std::function<Value(TGet&)>;

  // The binding's settings, in the binding's order; what is left out is not given.
  struct Args {
    int nId = 0;
    SetGetBlock bSetGet;
    TDialog* oWnd = nullptr;
    std::optional<int> nHelpId;
    std::string cPict;
    ValidBlock bValid;
    std::optional<int> nClrFore;
    std::optional<int> nClrBack;
    HFONT oFont = nullptr;
    HCURSOR oCursor = nullptr;
    std::optional<std::string> cMsg;
    bool lUpdate = false;
    std::function<bool()> bWhen;
    std::function<void()> bChanged;
    bool lReadOnly = false;
    bool lSpinner = false;
    std::function<void()> bUp, bDown, bMin, bMax;
    std::function<void()> bAction;
    std::optional<std::string> cBmpName;
    std::string cVarName;
    std::optional<std::string> cCueText;
  };

  static TGet* Redefine(Args args);

  TGet(int nId, TDialog& dialog) : TControl(nId, dialog) {}

  // Reads the value through the Value callback.
  Value VarGet() const { return bSetGet_ ? bSetGet_({}) : Value(); }
  // Stores a value through the Value callback.
  void VarPut(const Value& value) {
    if (bSetGet_) bSetGet_(std::span<const Value>(&value, 1));
  }

  const std::string& cVarName() const { return cVarName_; }

  bool lUpdate = false;

  // The program-wide focus colour of entry fields.
  static inline bool lClrFocus = false;
  static inline int nClrFocus = 0x91EBEB;

 protected:
  void Initiate() override;

 private:
  SetGetBlock bSetGet_;
  ValidBlock bValid_;
  std::string cPict_;
  std::string cVarName_;
  Value value_;
};

// Switches the focus colour on for every entry field; without a colour, the one set stays.
void SetGetColorFocus(const Value& nClrFocus = {});

}  // namespace velmo
