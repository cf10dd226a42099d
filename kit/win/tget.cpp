#include "kit/win/tget.h"

#include "kit/win/tdialog.h"
#include "runtime/run_time.h"

namespace velmo {

TGet* TGet::Redefine(Args args) {
  auto get = std::make_unique<TGet>(args.nId, *args.oWnd);
  get->bSetGet_ = std::move(args.bSetGet);
  get->bValid_ = std::move(args.bValid);
  get->cPict_ = std::move(args.cPict);
  get->cVarName_ = std::move(args.cVarName);
  get->lUpdate = args.lUpdate;
  // The binding already reads the value; a read that gives nothing is stored as 30 blanks first.
  get->value_ = get->VarGet();
  if (get->value_.IsNil()) {
    get->VarPut(Value(Space(30)));
    get->value_ = get->VarGet();
  }
  return &args.oWnd->Add(std::move(get));
}

void TGet::Initiate() {
  if (value_.IsText()) SetWindowTextA(hWnd(), value_.Text().c_str());
}

void SetGetColorFocus(const Value& nClrFocus) {
  TGet::lClrFocus = true;
  if (nClrFocus.IsNumber()) TGet::nClrFocus = static_cast<int>(nClrFocus.Number());
}

}  // namespace velmo
