// The columns of the row browse: their widths and the first shown column, with the geometry
// that follows from them (cells, borders, the pointer's column) and the rules for sliding them.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

// Width in pixels of a text in the browse's font.
using TextWidth = std::function<int(std::string_view)>;

// One drawn cell of a line: the first and the last pixel column it covers.
struct BrowseCell {
  int column;
  int left;
  int right;
  bool operator==(const BrowseCell&) const = default;
};

class BrowseColumns {
 public:
  // Columns are counted from 1; the first shown column starts at 1.
  explicit BrowseColumns(std::vector<int> widths);

  // No headings are ever passed to the browse, so column k is headed by k.
  static std::string Heading(int column);
  // Column k: the width of "B" written m + 1 times, m the longer of heading k and the k-th text.
  static std::vector<int> InitialWidths(std::span<const std::string> firstRow,
                                        const TextWidth& textWidth);

  int Count() const { return static_cast<int>(widths_.size()); }
  int FirstShown() const { return firstShown_; }
  int Width(int column) const { return widths_[column - 1]; }
  void SetWidth(int column, int width) { widths_[column - 1] = width; }

  // Cells from the first shown column on; the last column's cell reaches the drawing width.
  std::vector<BrowseCell> Cells(int drawingWidth) const;
  // Edges of a shown column, counted from x = 0 at the first shown column's left edge.
  int LeftEdge(int column) const;
  int RightBorder(int column) const { return LeftEdge(column) + Width(column); }
  // The column whose right border lies within 1 pixel of x, the leftmost one if several do.
  std::optional<int> BorderAt(int x) const;
  // The column a drag's pointer is in; may be FirstShown() - 1 at x = 0.
  int PointerColumn(int x) const;
  // The shown columns up to and including this one take no more than the outer width less 16.
  bool Fits(int column, int outerWidth) const;

  // Clamped into 1..Count(); true when the first shown column changed.
  bool SetFirstShown(int column);
  // Where a click in the horizontal track right or left of the thumb puts the first shown column.
  int PageRightTarget(int outerWidth) const;
  int PageLeftTarget(int outerWidth) const;

 private:
  int Sum(int from, int to) const;
  static bool Within(int sum, int outerWidth) { return sum <= outerWidth - 16; }

  std::vector<int> widths_;
  int firstShown_ = 1;
};

}  // namespace velmo
