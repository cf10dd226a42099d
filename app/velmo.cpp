// The main module velmo: builds the rows, the dialog "Prueba" and its four bound controls,
// runs the dialog modally and closes all tables on the way out.
#include "app/velmo.h"

#include <memory>
#include <span>
#include <string>

#include "kit/core/colour.h"
#include "kit/win/error_sys.h"
#include "kit/win/tbutton.h"
#include "kit/win/tdialog.h"
#include "kit/win/tget.h"
#include "kit/win/twbrowse.h"
#include "runtime/module.h"
#include "runtime/run_time.h"

namespace velmo {

void MAIN() {
  std::unique_ptr<TDialog> oDlg;
  TButton* oBtn = nullptr;
  TWBrowse* oBrw = nullptr;
  RowList aData;
  TGet* oGetCod = nullptr;
  TGet* oGetCan = nullptr;
  std::string cCod;
  double nCan = 0;
  int nClr = 0;

  aData = {{"One", "Two", "Three"}, {"Four", "Five", "Six"}};  // 1
  cCod = Space(14);                                            // 2
  nCan = 0;                                                    // 3
  nClr = NRGB(0, 255, 255);                                    // 4
  SetGetColorFocus(nClr);                                      // 5
  oDlg = TDialog::New("DLG_GENAUT", false, false, false);      // 6

  // 7. The action reaches the fields, bound later, through the captured variables.
  oBtn = TButton::Redefine(
      4050,
      [&](TButton&) {
        oGetCod->Enable();
        oGetCan->Enable();
        oGetCod->SetFocus();
        return Value();
      },
      oDlg.get(), {}, {}, true, {}, {}, {}, false);

  // 8. The Line callback reaches the browse through oBrw, which this very binding assigns.
  oBrw = TWBrowse::Redefine(
      90,
      [&](TWBrowse&) {
        return Row{aData[oBrw->nAt() - 1][0], aData[oBrw->nAt() - 1][1], aData[oBrw->nAt() - 1][2]};
      },
      oDlg.get(), true);
  oBrw->SetArray(aData);  // 9

  oGetCod = TGet::Redefine({.nId = 100,  // 10
                            .bSetGet = [&](std::span<const Value> args) -> Value {
                              if (!args.empty()) cCod = args[0].Text();
                              return cCod;
                            },
                            .oWnd = oDlg.get(),
                            .cPict = "@!S12",
                            .bValid = [](TGet&) { return Value(true); },
                            .lUpdate = true,
                            .cVarName = "cCod"});

  oGetCan = TGet::Redefine({.nId = 140,  // 11
                            .bSetGet = [&](std::span<const Value> args) -> Value {
                              if (!args.empty()) nCan = args[0].Number();
                              return nCan;
                            },
                            .oWnd = oDlg.get(),
                            .cPict = "@EZ 999,999",
                            .bValid =
                                [&](TGet&) {
                                  oGetCod->Disable();
                                  oGetCan->Disable();
                                  oBrw->Refresh();
                                  return Value(true);
                                },
                            .lUpdate = true,
                            .cVarName = "nCan"});

  oBtn->_nDlgCode(4);  // 12

  oDlg->Activate(oDlg->bLClicked(), oDlg->bMoved(), oDlg->bPainted(), true, {}, {},  // 13
                 [&](TDialog&) {
                   oGetCod->Disable();
                   return oGetCan->Disable();
                 },
                 oDlg->bRClicked(), {}, {});

  DbCloseAll();  // 14
}  // 15

namespace {
// Naming ErrorSys and TK_GT makes them part of the program; the start-up installs ErrorSys.
[[maybe_unused]] void (*const kNamed[])() = {&ErrorSys, &TK_GT};
[[maybe_unused]] const bool kRegistered = RegisterMainModule({"velmo", &MAIN, &ErrorSys});
}  // namespace

}  // namespace velmo
