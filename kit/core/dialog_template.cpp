/*
 * Walks the template once from front to back with a Reader whose offset only grows, filling a
 * DialogTemplate with the header and then its items. Most fields carry no marker, so the read
 * order in ParseDialogTemplate is what gives each its meaning. Each read first checks that enough
 * bytes remain.
 */
#include "kit/core/dialog_template.h"

#include <stdexcept>

namespace velmo {

namespace {

constexpr uint32_t kDsSetFont = 0x40;

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t Offset() const { return offset_; }

  uint16_t Word() {
    Need(2);
    const uint16_t value = static_cast<uint16_t>(bytes_[offset_] | (bytes_[offset_ + 1] << 8));
    offset_ += 2;
    return value;
  }
  uint32_t Dword() {
    // Read in its own statement, as C++ leaves the evaluation order of the operands of | open.
    const uint32_t low = Word();
    return low | (static_cast<uint32_t>(Word()) << 16);
  }
  int16_t Short() { return static_cast<int16_t>(Word()); }

  std::u16string Text() {
    std::u16string text;
    for (uint16_t c = Word(); c != 0; c = Word()) text.push_back(static_cast<char16_t>(c));
    return text;
  }

  NameOrOrdinal NameOrOrd() {
    NameOrOrdinal field;
    Need(2);
    // Looked at without moving on: unless it is 0xFFFF, this word is already the text's first
    // character or, for an empty field, its terminator.
    const uint16_t first = static_cast<uint16_t>(bytes_[offset_] | (bytes_[offset_ + 1] << 8));
    if (first == 0xFFFF) {
      Word();
      field.ordinal = Word();
    } else {
      field.text = Text();
    }
    return field;
  }

  // Skips to the next 4-byte boundary, noting any padding byte that is not zero.
  void AlignDword(std::vector<size_t>& nonZero) {
    // Offsets count from the start of the span; at its end the loop stops and the next read
    // throws.
    while (offset_ % 4 != 0 && offset_ < bytes_.size()) {
      if (bytes_[offset_] != 0) nonZero.push_back(offset_);
      ++offset_;
    }
  }

 private:
  void Need(size_t count) const {
    if (offset_ + count > bytes_.size()) throw std::runtime_error("dialog template ends early");
  }

  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
};

}  // namespace

DialogTemplate ParseDialogTemplate(std::span<const uint8_t> bytes) {
  Reader in(bytes);
  DialogTemplate t;
  t.style = in.Dword();
  t.exStyle = in.Dword();
  const uint16_t count = in.Word();
  t.x = in.Short();
  t.y = in.Short();
  t.cx = in.Short();
  t.cy = in.Short();
  t.menu = in.NameOrOrd();
  t.windowClass = in.NameOrOrd();
  t.caption = in.Text();
  // Without this bit the two font fields are absent, and reading them would shift every item.
  if (t.style & kDsSetFont) {
    t.pointSize = in.Word();
    t.faceName = in.Text();
  }
  t.headerSize = in.Offset();
  for (uint16_t i = 0; i < count; ++i) {
    // Aligned before each item and not after the last, so end leaves out any padding that follows.
    in.AlignDword(t.nonZeroPadding);
    DialogItem item;
    item.offset = in.Offset();
    item.style = in.Dword();
    item.exStyle = in.Dword();
    item.x = in.Short();
    item.y = in.Short();
    item.cx = in.Short();
    item.cy = in.Short();
    item.id = in.Word();
    item.windowClass = in.NameOrOrd();
    item.title = in.NameOrOrd();
    item.creationDataSize = in.Word();
    for (uint16_t b = 0; b < item.creationDataSize; ++b) {
      if (b % 2 == 0) in.Word();
    }
    item.size = in.Offset() - item.offset;
    t.items.push_back(item);
  }
  t.end = in.Offset();
  return t;
}

}  // namespace velmo
