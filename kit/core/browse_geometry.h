// The row browse's vertical geometry: lines of one height stacked from the top, line 0 the
// heading, and the width left for drawing once the vertical scroll bar is taken off.
#pragma once

namespace velmo {

// One pixel more than the font's text-metric height, so that the grid row does not cover text.
constexpr int LineHeight(int fontHeight) { return fontHeight + 1; }

// Line of a client y; rounds toward minus infinity so that a y above the client area is not line 0.
constexpr int LineOfY(int y, int lineHeight) {
  return y >= 0 ? y / lineHeight : -((-y + lineHeight - 1) / lineHeight);
}

constexpr int LineTop(int line, int lineHeight) { return line * lineHeight; }
constexpr int LineBottom(int line, int lineHeight) { return line * lineHeight + lineHeight - 1; }

// Data lines that fit below the heading line; this is also the length of a page.
constexpr int DataLines(int clientHeight, int lineHeight) { return clientHeight / lineHeight - 1; }

// The outer width less the system's vertical scroll-bar width and 3 pixels more.
constexpr int DrawingWidth(int outerWidth, int verticalScrollBarWidth) {
  return outerWidth - verticalScrollBarWidth - 3;
}

}  // namespace velmo
