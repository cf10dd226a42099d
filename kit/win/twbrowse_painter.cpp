#include "kit/win/twbrowse_painter.h"

#include <algorithm>

#include "kit/core/browse_geometry.h"

namespace velmo {

namespace {
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGray = RGB(128, 128, 128);
constexpr int kTextIndent = 2;
constexpr int kThemedTextIndent = 4;
}  // namespace

BrowsePainter::BrowsePainter(const BrowseColours& colours, const BrowseTheme& theme)
    : colours_(colours), theme_(theme) {}

// The DC's own brush takes each colour in turn: no brush is made or deleted per cell, nor
// selected per rectangle. A colour already set is not set again.
void BrowsePainter::FillRect(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
  if (brush_ != colour) {
    SetDCBrushColor(dc, colour);
    brush_ = colour;
  }
  PatBlt(dc, left, top, right + 1 - left, bottom + 1 - top, PATCOPY);
}

void BrowsePainter::SetColours(HDC dc, COLORREF text, COLORREF back) {
  if (text_ != text) {
    SetTextColor(dc, text);
    text_ = text;
  }
  if (back_ != back) {
    SetBkColor(dc, back);
    back_ = back;
  }
}

void BrowsePainter::Paint(HWND hwnd, HDC dc, const RECT& client, int drawingWidth, HFONT font,
                          const BrowseModel& model, const RowTexts& rowTexts) {
  // The font and the DC's brush are left selected: the browse's own off-screen DC keeps them
  // from one paint to the next, since choosing a font costs more than drawing all the cells. A
  // DC lent for one paint is restored by its lender.
  if (GetCurrentObject(dc, OBJ_FONT) != font) SelectObject(dc, font);
  const HGDIOBJ dcBrush = GetStockObject(DC_BRUSH);
  if (GetCurrentObject(dc, OBJ_BRUSH) != dcBrush) SelectObject(dc, dcBrush);
  // What the DC holds is not known from an earlier paint.
  brush_ = GetDCBrushColor(dc);
  text_ = GetTextColor(dc);
  back_ = GetBkColor(dc);
  SetBkMode(dc, TRANSPARENT);
  const std::vector<BrowseCell> cells = model.Columns().Cells(drawingWidth);
  const int lineHeight = model.LineHeight();
  // Every line's texts, one Line callback per line in the lines' order, the current row's again.
  const std::vector<LineDraw> lines = model.FullRepaint();
  std::vector<std::vector<std::string>> texts;
  int lastLine = 0;
  for (const LineDraw& line : lines) {
    texts.push_back(rowTexts(line.row));
    lastLine = std::max(lastLine, line.line);
  }
  FillBackground(dc, client, cells, LineBottom(lastLine, lineHeight) + 1);
  DrawHeading(hwnd, dc, cells, lineHeight);
  const COLORREF highlight = model.Focused() ? colours_.highlight : kGray;
  std::vector<int> drawn;
  for (size_t i = 0; i < lines.size(); ++i) {
    const LineDraw& line = lines[i];
    if (line.highlighted) {
      DrawCells(dc, cells, line.line, lineHeight, texts[i], colours_.highlightText, highlight);
    } else if (!Redrawn(lines, i)) {
      DrawCells(dc, cells, line.line, lineHeight, texts[i], kBlack, colours_.window);
    } else {
      continue;
    }
    drawn.push_back(line.line);
  }
  DrawGrid(dc, cells, drawn, lineHeight);
}

// The grid over the lines' cells: the horizontal line along each line's last pixel row runs
// unbroken under all cells, and each vertical one stands 2 pixels left of its cell, from 2 rows
// above the line to its last row. Every line's grid lies over its cells, and no line's cells
// reach another's grid, so the grid of all lines is drawn once they all stand; the vertical
// lines of neighbouring lines meet, and are drawn as one.
void BrowsePainter::DrawGrid(HDC dc, const std::vector<BrowseCell>& cells, std::vector<int> drawn,
                             int lineHeight) {
  if (cells.empty() || drawn.empty()) return;
  std::sort(drawn.begin(), drawn.end());
  drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
  for (const int line : drawn) {
    const int bottom = LineBottom(line, lineHeight);
    FillRect(dc, cells.front().left - 2, bottom, cells.back().right, bottom, kGray);
  }
  for (size_t first = 0; first < drawn.size();) {
    size_t last = first;
    while (last + 1 < drawn.size() && drawn[last + 1] == drawn[last] + 1) ++last;
    const int top = LineTop(drawn[first], lineHeight), bottom = LineBottom(drawn[last], lineHeight);
    for (const BrowseCell& cell : cells)
      FillRect(dc, cell.left - 2, top - 2, cell.left - 2, bottom, kGray);
    first = last + 1;
  }
}

// A line drawn highlighted later covers every pixel of its plain drawing, which is then left
// out: the picture is composed off-screen, so the result is the same.
bool BrowsePainter::Redrawn(const std::vector<LineDraw>& lines, size_t index) {
  for (size_t later = index + 1; later < lines.size(); ++later) {
    if (lines[later].line == lines[index].line && lines[later].highlighted) return true;
  }
  return false;
}

// The window colour where no line will be drawn: below the last line, and right of the last
// cell. The lines cover all the rest, their cells laid side by side from x 0. A theme's header
// items may let what is behind them show, so with visual styles the whole area is filled.
void BrowsePainter::FillBackground(HDC dc, const RECT& client, const std::vector<BrowseCell>& cells,
                                   int linesBottom) {
  if (cells.empty() || theme_.StylesInForce()) linesBottom = client.top;
  const int cellsRight = cells.empty() ? client.left : cells.back().right + 1;
  if (linesBottom < client.bottom) {
    FillRect(dc, client.left, linesBottom, client.right - 1, client.bottom - 1, colours_.window);
  }
  if (cellsRight < client.right && linesBottom > client.top) {
    FillRect(dc, cellsRight, client.top, client.right - 1, linesBottom - 1, colours_.window);
  }
}

// The area filled in the background colour and the text drawn over it, clipped to the area, in
// one call.
void BrowsePainter::DrawText(HDC dc, const RECT& area, int x, int top, COLORREF text, COLORREF back,
                             const std::string& content) {
  SetColours(dc, text, back);
  ExtTextOutA(dc, x, top, ETO_OPAQUE | ETO_CLIPPED, &area, content.data(),
              static_cast<UINT>(content.size()), nullptr);
}

void BrowsePainter::DrawHeading(HWND hwnd, HDC dc, const std::vector<BrowseCell>& cells,
                                int lineHeight) {
  const int top = LineTop(0, lineHeight), bottom = LineBottom(0, lineHeight);
  // Read at each drawing, unlike the other colours.
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), shadow = GetSysColor(COLOR_BTNSHADOW);
  for (const BrowseCell& cell : cells) {
    const std::string heading = BrowseColumns::Heading(cell.column);
    const RECT whole{cell.left, top, cell.right + 1, bottom + 1};
    const RECT themed{cell.left, top - 1, cell.right + 1, bottom + 1};
    if (theme_.DrawHeaderItem(hwnd, dc, themed)) {
      SetColours(dc, kBlack, back_);
      ExtTextOutA(dc, cell.left + kThemedTextIndent, top, ETO_CLIPPED, &whole, heading.data(),
                  static_cast<UINT>(heading.size()), nullptr);
      continue;
    }
    if (theme_.StylesInForce()) {
      DrawText(dc, whole, cell.left + kTextIndent, top, kBlack, colours_.btnFace, heading);
      continue;
    }
    // The cell on the button face inside a black frame that runs from the pixel row above the
    // line, so on the heading line only its sides and bottom show; just inside the frame, the
    // raised edge: light along the top and the left, shadow along the bottom and the right.
    // Drawn from the outside in, each part over the last, with the text clipped to the face.
    const int left = cell.left - 1, right = cell.right;
    FillRect(dc, left, top - 1, right, bottom, kBlack);
    FillRect(dc, cell.left, top, right - 1, bottom - 1, shadow);
    FillRect(dc, cell.left, top, right - 2, bottom - 2, light);
    const RECT face{cell.left + 1, top + 1, right - 1, bottom - 1};
    DrawText(dc, face, cell.left + kTextIndent, top, kBlack, colours_.btnFace, heading);
  }
}

// A line's cells, each on its background colour.
void BrowsePainter::DrawCells(HDC dc, const std::vector<BrowseCell>& cells, int line,
                              int lineHeight, const std::vector<std::string>& texts, COLORREF text,
                              COLORREF back) {
  const int top = LineTop(line, lineHeight), bottom = LineBottom(line, lineHeight);
  for (const BrowseCell& cell : cells) {
    const size_t index = static_cast<size_t>(cell.column - 1);
    const RECT area{cell.left, top, cell.right + 1, bottom + 1};
    DrawText(dc, area, cell.left + kTextIndent, top, text, back,
             index < texts.size() ? texts[index] : std::string());
  }
}

}  // namespace velmo
