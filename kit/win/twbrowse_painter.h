// Draws the row browse's picture: the heading line, the rows in the data-line colours and the
// current row again highlighted, composed off-screen by the caller's memory DC.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "kit/core/browse_model.h"
#include "kit/win/handles.h"
#include "kit/win/twbrowse_theme.h"

namespace velmo {

// The colours read once, when the browse is bound.
struct BrowseColours {
  COLORREF window;
  COLORREF btnFace;
  COLORREF highlight;
  COLORREF highlightText;
};

class BrowsePainter {
 public:
  // The texts of one row, got through the Line callback with nAt set to that row.
  using RowTexts = std::function<std::vector<std::string>(int row)>;

  BrowsePainter(const BrowseColours& colours, const BrowseTheme& theme);

  // The whole client area, the heading and every line of the model's full repaint.
  void Paint(HWND hwnd, HDC dc, const RECT& client, int drawingWidth, HFONT font,
             const BrowseModel& model, const RowTexts& rowTexts);

 private:
  static bool Redrawn(const std::vector<LineDraw>& lines, size_t index);
  void FillRect(HDC dc, int left, int top, int right, int bottom, COLORREF colour);
  void FillBackground(HDC dc, const RECT& client, const std::vector<BrowseCell>& cells,
                      int linesBottom);
  void DrawHeading(HWND hwnd, HDC dc, const std::vector<BrowseCell>& cells, int lineHeight);
  void DrawCells(HDC dc, const std::vector<BrowseCell>& cells, int line, int lineHeight,
                 const std::vector<std::string>& texts, COLORREF text, COLORREF back);
  void DrawGrid(HDC dc, const std::vector<BrowseCell>& cells, std::vector<int> drawn,
                int lineHeight);
  void DrawText(HDC dc, const RECT& area, int x, int top, COLORREF text, COLORREF back,
                const std::string& content);
  void SetColours(HDC dc, COLORREF text, COLORREF back);

  BrowseColours colours_;
  const BrowseTheme& theme_;
  // The DC's colours during a paint, so that none is set twice.
  COLORREF brush_ = 0, text_ = 0, back_ = 0;
};

}  // namespace velmo
