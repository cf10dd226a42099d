// The row browse: a control of our own on the window class "TWBROWSE", showing a row list
// through a Line callback that returns the texts of row nAt; it draws everything itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/core/browse_model.h"
#include "kit/win/back_buffer.h"
#include "kit/win/tcontrol.h"
#include "kit/win/twbrowse_painter.h"
#include "kit/win/twbrowse_theme.h"

namespace velmo {

using Row = std::vector<std::string>;
using RowList = std::vector<Row>;

class TWBrowse : public TControl {
 public:
  using LineBlock = std::function<Row(TWBrowse&)>;

  static constexpr char kClassName[] = "TWBROWSE";

  // Binds control nId; registers the window class the template names, once per process.
  static TWBrowse* Redefine(int nId, LineBlock bLine, TDialog* oWnd, bool lUpdate = false);

  TWBrowse(int nId, TDialog& dialog);
  ~TWBrowse() override;

  // The browse reads the list itself at every use; it keeps no copy of the rows.
  Value SetArray(const RowList& rows);
  // The current row, or while a line is drawn the row of that line.
  int nAt() const;
  void Refresh();

  bool lUpdate = false;
  LineBlock bLine;
  // The millisecond clock of drag gestures; tests give their own.
  std::function<std::uint32_t()> tickCount;

 protected:
  void Initiate() override;
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

 private:
  int RowCount() const;
  Row LineOf(int row);
  int OuterWidth() const;
  int OuterHeight() const;
  int PageRows() const;
  void SetScrollBars();
  void Apply(const BrowseUpdate& update);
  void RepaintNow();
  void InvertBand(HDC dc, const ResizeBand& band);
  void SetPointer(int x, bool buttonHeld);
  void TakeFocus();
  // The pointer left the browse: a gesture ends, and the browse is repainted.
  void EndGesture();
  bool InClientArea(int x, int y) const;

  // The browse's picture, for the screen (composed off-screen) and for WM_PRINTCLIENT alike.
  void PaintContent(HDC dc, const RECT& client);
  LRESULT OnPaint();
  LRESULT OnPrintClient(HDC dc, LPARAM options);
  LRESULT OnFocus(bool focused);
  LRESULT OnKeyDown(WPARAM vk, LPARAM lParam);
  LRESULT OnMouseWheel(WPARAM wParam, LPARAM lParam);
  LRESULT OnScroll(bool vertical, WORD code);
  LRESULT OnLButtonDown(int x, int y);
  LRESULT OnMouseMove(int x, int y, WPARAM keys);
  LRESULT OnLButtonUp(int y);
  LRESULT OnMouseLeave();
  LRESULT OnCaptureChanged(HWND newCapture);
  LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);

  const RowList* aArray_ = nullptr;
  std::optional<int> drawingRow_;
  BrowseColours colours_;
  BrowseTheme theme_;
  BrowsePainter painter_;
  BackBuffer backBuffer_;
  std::unique_ptr<BrowseModel> model_;
  bool trackingLeave_ = false;
};

}  // namespace velmo
