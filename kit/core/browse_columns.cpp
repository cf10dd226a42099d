/*
 * Works out column geometry by adding up widths from the first shown column, with no drawing or
 * window calls of its own. Cells, borders and pointer hits all start from that column at x = 0, so
 * sliding the browse changes only firstShown_. The paging functions just compute a target;
 * SetFirstShown applies one.
 */
#include "kit/core/browse_columns.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace velmo {

BrowseColumns::BrowseColumns(std::vector<int> widths) : widths_(std::move(widths)) {}

std::string BrowseColumns::Heading(int column) { return std::to_string(column); }

std::vector<int> BrowseColumns::InitialWidths(std::span<const std::string> firstRow,
                                              const TextWidth& textWidth) {
  std::vector<int> widths;
  widths.reserve(firstRow.size());
  for (size_t k = 0; k < firstRow.size(); ++k) {
    // For a first row of "One" and "Three", m is 3 and 5, so 4 and 6 letters are measured.
    const size_t m = std::max(Heading(static_cast<int>(k) + 1).size(), firstRow[k].size());
    widths.push_back(textWidth(std::string(m + 1, 'B')));
  }
  return widths;
}

// Both edges are inclusive: widths 50, 60, 70 in a drawing width of 200 give 0-49, 50-109 and
// 110-200. At 80 the second cell is cut to 50-80 and the loop stops.
std::vector<BrowseCell> BrowseColumns::Cells(int drawingWidth) const {
  std::vector<BrowseCell> cells;
  int left = 0;
  for (int column = firstShown_; column <= Count(); ++column) {
    if (left > drawingWidth) break;
    const int right =
        column == Count() ? drawingWidth : std::min(left + Width(column) - 1, drawingWidth);
    cells.push_back({column, left, right});
    left = right + 1;
  }
  return cells;
}

int BrowseColumns::Sum(int from, int to) const {
  int sum = 0;
  for (int column = from; column <= to; ++column) sum += Width(column);
  return sum;
}

int BrowseColumns::LeftEdge(int column) const { return Sum(firstShown_, column - 1); }

std::optional<int> BrowseColumns::BorderAt(int x) const {
  int border = 0;
  for (int column = firstShown_; column <= Count(); ++column) {
    border += Width(column);
    // Widths 50 and 60 put borders at 50 and 110, so x from 49 to 51 finds the first column.
    if (std::abs(x - border) <= 1) return column;
  }
  return std::nullopt;
}

int BrowseColumns::PointerColumn(int x) const {
  if (x == 0) return firstShown_ - 1;
  int border = 0;
  for (int column = firstShown_; column <= Count(); ++column) {
    border += Width(column);
    if (x <= border) return column;
  }
  return Count();
}

bool BrowseColumns::Fits(int column, int outerWidth) const {
  return Within(Sum(firstShown_, column), outerWidth);
}

bool BrowseColumns::SetFirstShown(int column) {
  // The lower bound is applied last, so an empty browse still yields 1.
  const int bounded = std::max(1, std::min(column, Count()));
  if (bounded == firstShown_) return false;
  firstShown_ = bounded;
  return true;
}

int BrowseColumns::PageRightTarget(int outerWidth) const {
  // Starting one past the first shown column guarantees progress even when that column alone is
  // too wide.
  for (int column = firstShown_ + 1; column <= Count(); ++column) {
    if (!Fits(column, outerWidth)) return column;
  }
  return Count();
}

int BrowseColumns::PageLeftTarget(int outerWidth) const {
  int first = firstShown_;
  while (first > 1) {
    --first;
    // The column that overflows is still returned: widths 50, 60, 70, third column first, outer
    // width 120 allows 104, and 60 + 70 exceeds it, giving 2.
    if (!Within(Sum(first, firstShown_), outerWidth)) break;
  }
  return first;
}

}  // namespace velmo
