// The entry field: takes over a template EDIT and edits a value, read and stored through its
// Value callback, under a display mask; the edit buffer decides, the control only shows it.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kit/core/edit_buffer.h"
#include "kit/win/back_buffer.h"
#include "kit/win/handles.h"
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

  // Inner margins, left and right, set at the dialog's initialisation.
  static constexpr int kMargin = 1;
  // Where a disabled field draws its text inside the border.
  static constexpr int kDisabledTextLeft = 2;
  static constexpr int kDisabledTextTop = 1;
  // The insert caret's width, and the overwrite caret's once Insert has been used.
  static constexpr int kInsertCaretWidth = 6;
  static constexpr int kOverwriteCaretWidth = 2;

  static TGet* Redefine(Args args);

  TGet(int nId, TDialog& dialog, std::string_view cPict = {});

  // Reads the value through the Value callback.
  Value VarGet() const { return bSetGet_ ? bSetGet_({}) : Value(); }
  // Stores a value through the Value callback.
  void VarPut(const Value& value) {
    if (bSetGet_) bSetGet_(std::span<const Value>(&value, 1));
  }

  const std::string& cVarName() const { return cVarName_; }

  // Takes the two colours and a brush of the background; repaints nothing by itself.
  void SetColor(int nClrTextNew, int nClrPaneNew);
  // The colour request of an enabled field: text and background colours, and the brush.
  HBRUSH Colors(HDC dc);
  HBRUSH CtlColor(HDC dc) override { return Colors(dc); }
  // Shows the edit buffer's text again, repainted in the current colours.
  void DispText();

  bool lUpdate = false;
  int nClrText = 0;
  int nClrPane = 0;
  std::optional<int> nOldClrPane;

  // The program-wide focus colour of entry fields.
  static inline bool lClrFocus = false;
  static inline int nClrFocus = 0x91EBEB;

 protected:
  void Initiate() override;
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
  // Runs at the end of every loss of the focus, once the value is stored and the text shown;
  // the window taking the focus is given (or nullptr). Asks for the field's validation.
  virtual void AfterLostFocus(HWND hWndNext);

 private:
  // The buffer's part of a gain of the focus and the colours; the caret follows the
  // edit control's own focus handling.
  EditResult GotFocus();
  void LostFocus(HWND hWndNext);
  // Carries out what the buffer decided, in its order; the focus move or closing is last.
  void Apply(EditResult result);
  void ShowCaretShape(bool insert);
  Selection GetSelection() const;
  // The field's picture, for the screen (composed off-screen) and for WM_PRINTCLIENT alike.
  void PaintContent(HDC dc, const RECT& area);
  void PaintDisabled(HDC dc, const RECT& area) const;

  LRESULT OnGetDlgCode();
  LRESULT OnKeyDown(WPARAM wParam, LPARAM lParam);
  LRESULT OnChar(WPARAM wParam);
  LRESULT OnSetFocus(WPARAM wParam, LPARAM lParam);
  LRESULT OnKillFocus(WPARAM wParam, LPARAM lParam);
  LRESULT OnPaste();
  LRESULT OnCut();
  LRESULT OnCopy();
  LRESULT OnClear();
  LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);
  LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam);
  LRESULT OnRButtonDown(WPARAM wParam, LPARAM lParam);
  LRESULT OnPaint();
  LRESULT OnPrintClient(HDC dc, LPARAM options);
  LRESULT OnValidate();

  SetGetBlock bSetGet_;
  ValidBlock bValid_;
  std::string cVarName_;
  EditBuffer buffer_;
  Brush brush_;
  BackBuffer backBuffer_;
  int charHeight_ = 0;
  bool lPassword_ = false;  // ES_PASSWORD, read once the window is taken over
};

// Switches the focus colour on for every entry field; without a colour, the one set stays.
void SetGetColorFocus(const Value& nClrFocus = {});

}  // namespace velmo
