// The row browse: a control of our own on the window class "TWBROWSE", showing a row list
// through a Line callback that returns the texts of row nAt.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/win/tcontrol.h"

namespace velmo {

using Row = std::vector<std::string>;
using RowList = std::vector<Row>;

class TWBrowse : public TControl {
 public:
  using LineBlock = std::function<Row(TWBrowse&)>;

  static constexpr char kClassName[] = "TWBROWSE";

  // Binds control nId; registers the window class the template names, once per process.
  static TWBrowse* Redefine(int nId, LineBlock bLine, TDialog* oWnd, bool lUpdate = false);

  TWBrowse(int nId, TDialog& dialog) : TControl(nId, dialog) {}

  // The browse reads the list itself at every use; it keeps no copy of the rows.
  Value SetArray(const RowList& rows);
  int nAt() const { return nAt_; }
  void Refresh();

  bool lUpdate = false;

 protected:
  void Initiate() override;

 private:
  LineBlock bLine_;
  const RowList* aArray_ = nullptr;
  int nAt_ = 1;
};

}  // namespace velmo
