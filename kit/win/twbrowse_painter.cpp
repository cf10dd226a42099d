#include "kit/win/twbrowse_painter.h"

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

// The DC's own brush takes each colour in turn, so no brush is made or deleted per cell.
void BrowsePainter::FillRect(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
  SetDCBrushColor(dc, colour);
  const RECT rect{left, top, right + 1, bottom + 1};
  ::FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void BrowsePainter::Paint(HWND hwnd, HDC dc, const RECT& client, int drawingWidth, HFONT font,
                          const BrowseModel& model, const RowTexts& rowTexts) {
  FillRect(dc, client.left, client.top, client.right - 1, client.bottom - 1, colours_.window);
  SelectGuard selectFont(dc, font);
  SetBkMode(dc, TRANSPARENT);
  const std::vector<BrowseCell> cells = model.Columns().Cells(drawingWidth);
  const int lineHeight = model.LineHeight();
  DrawHeading(hwnd, dc, cells, lineHeight);
  const COLORREF highlight = model.Focused() ? colours_.highlight : kGray;
  for (const LineDraw& line : model.FullRepaint()) {
    const std::vector<std::string> texts = rowTexts(line.row);
    if (line.highlighted) {
      DrawLine(dc, cells, line.line, lineHeight, texts, colours_.highlightText, highlight);
    } else {
      DrawLine(dc, cells, line.line, lineHeight, texts, kBlack, colours_.window);
    }
  }
}

void BrowsePainter::DrawText(HDC dc, const BrowseCell& cell, int indent, int top, int bottom,
                             const std::string& text) {
  const RECT clip{cell.left, top, cell.right + 1, bottom + 1};
  ExtTextOutA(dc, cell.left + indent, top, ETO_CLIPPED, &clip, text.data(),
              static_cast<UINT>(text.size()), nullptr);
}

void BrowsePainter::DrawHeading(HWND hwnd, HDC dc, const std::vector<BrowseCell>& cells,
                                int lineHeight) {
  const int top = LineTop(0, lineHeight), bottom = LineBottom(0, lineHeight);
  // Read at each drawing, unlike the other colours.
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), shadow = GetSysColor(COLOR_BTNSHADOW);
  SetTextColor(dc, kBlack);
  for (const BrowseCell& cell : cells) {
    const std::string heading = BrowseColumns::Heading(cell.column);
    const RECT themed{cell.left, top - 1, cell.right + 1, bottom + 1};
    if (theme_.DrawHeaderItem(hwnd, dc, themed)) {
      DrawText(dc, cell, kThemedTextIndent, top, bottom, heading);
      continue;
    }
    FillRect(dc, cell.left, top, cell.right, bottom, colours_.btnFace);
    DrawText(dc, cell, kTextIndent, top, bottom, heading);
    if (theme_.StylesInForce()) continue;
    // The black frame runs from the pixel row above the line, so on the heading line only its
    // sides and bottom show; the raised edge lies just inside it.
    const int left = cell.left - 1, right = cell.right;
    FillRect(dc, left, top - 1, right, top - 1, kBlack);
    FillRect(dc, left, bottom, right, bottom, kBlack);
    FillRect(dc, left, top - 1, left, bottom, kBlack);
    FillRect(dc, right, top - 1, right, bottom, kBlack);
    FillRect(dc, cell.left, top, right - 1, top, light);
    FillRect(dc, cell.left, top, cell.left, bottom - 1, light);
    FillRect(dc, cell.left, bottom - 1, right - 1, bottom - 1, shadow);
    FillRect(dc, right - 1, top, right - 1, bottom - 1, shadow);
  }
}

void BrowsePainter::DrawLine(HDC dc, const std::vector<BrowseCell>& cells, int line,
                             int lineHeight, const std::vector<std::string>& texts,
                             COLORREF text, COLORREF back) {
  const int top = LineTop(line, lineHeight), bottom = LineBottom(line, lineHeight);
  SetTextColor(dc, text);
  for (const BrowseCell& cell : cells) {
    FillRect(dc, cell.left, top, cell.right, bottom, back);
    const size_t index = static_cast<size_t>(cell.column - 1);
    if (index < texts.size()) DrawText(dc, cell, kTextIndent, top, bottom, texts[index]);
    FillRect(dc, cell.left - 2, top - 2, cell.left - 2, bottom, kGray);
    FillRect(dc, cell.left - 2, bottom, cell.right, bottom, kGray);
  }
}

}  // namespace velmo
