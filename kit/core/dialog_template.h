// Reads a standard (not extended) dialog template, DLGTEMPLATE and its DLGITEMTEMPLATE items,
// so that the bytes built into the program can be checked field by field.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmo {

// A name-or-ordinal field: an ordinal (class atom), a text, or none.
struct NameOrOrdinal {
  std::optional<uint16_t> ordinal;
  std::u16string text;
};

struct DialogItem {
  size_t offset = 0;  // from the start of the template
  size_t size = 0;    // bytes up to the end of its creation data, padding excluded
  uint32_t style = 0;
  uint32_t exStyle = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  uint16_t id = 0;
  NameOrOrdinal windowClass;
  NameOrOrdinal title;
  uint16_t creationDataSize = 0;
};

struct DialogTemplate {
  uint32_t style = 0;
  uint32_t exStyle = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  NameOrOrdinal menu;
  NameOrOrdinal windowClass;
  std::u16string caption;
  std::optional<uint16_t> pointSize;  // present with DS_SETFONT
  std::u16string faceName;
  size_t headerSize = 0;  // bytes before the padding that precedes the first item
  std::vector<DialogItem> items;
  std::vector<size_t> nonZeroPadding;  // offsets of padding bytes that are not zero
  size_t end = 0;                      // offset just after the last item
};

// Throws std::runtime_error when the bytes end before the template does.
DialogTemplate ParseDialogTemplate(std::span<const uint8_t> bytes);

}  // namespace velmo
