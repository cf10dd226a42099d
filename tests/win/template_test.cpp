// The template DLG_GENAUT as built into velmo.exe: the one dialog resource, byte for byte.
#include <gtest/gtest.h>
#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "kit/core/dialog_template.h"

namespace velmo {
namespace {

std::string ExePath() {
  // For example, /build/velmo.exe becomes Z:\build\velmo.exe. A path that does not start with a
  // slash gets no drive, only backslashes.
  std::string path = VELMO_EXE;  // a Linux path: under Wine it is on drive Z:
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
  for (char& c : path) c = c == '/' ? '\\' : c;
  return path;
}

class Resources : public ::testing::Test {
 protected:
  void SetUp() override {
    // Loading as a data file maps the executable for resource access without running its code or
    // resolving its imports.
    module_ = LoadLibraryExA(ExePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module_, nullptr) << "velmo.exe at " << ExePath();
  }
  void TearDown() override {
    // Google Test calls TearDown even after a fatal failure in SetUp, so module_ can still be null
    // here.
    if (module_) FreeLibrary(module_);
  }
  HMODULE module_ = nullptr;
};

BOOL CALLBACK CollectType(HMODULE, LPSTR type, LONG_PTR out) {
  // A resource type is either a small integer carried in the pointer or a real string. Only
  // integers are collected; types named by a string are passed over.
  if (IS_INTRESOURCE(type))
    reinterpret_cast<std::vector<int>*>(out)->push_back(
        static_cast<int>(reinterpret_cast<ULONG_PTR>(type)));
  // Returning TRUE continues the enumeration; FALSE would end it after the first entry and hide
  // any extra ones from the tests.
  return TRUE;
}
BOOL CALLBACK CollectName(HMODULE, LPCSTR, LPSTR name, LONG_PTR out) {
  // Appended rather than concatenated: GCC 12 warns falsely (-Wrestrict) on "#" + string.
  std::string text = IS_INTRESOURCE(name) ? "#" : name;
  // An ordinal name such as 7 is recorded as "#7", while a string name is kept as it is. Either
  // kind of extra dialog would therefore show up in the comparison.
  if (IS_INTRESOURCE(name)) text += std::to_string(reinterpret_cast<ULONG_PTR>(name));
  reinterpret_cast<std::vector<std::string>*>(out)->push_back(std::move(text));
  return TRUE;
}
BOOL CALLBACK CollectLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR out) {
  reinterpret_cast<std::vector<int>*>(out)->push_back(language);
  return TRUE;
}

TEST_F(Resources, OneDialogResourceInLanguage1033AndNoManifest) {
  std::vector<int> types;
  EnumResourceTypesA(module_, CollectType, reinterpret_cast<LONG_PTR>(&types));
  EXPECT_NE(std::find(types.begin(), types.end(), 5), types.end());
  EXPECT_EQ(std::find(types.begin(), types.end(), 24), types.end())
      << "a manifest would turn visual styles on";
  std::vector<std::string> names;
  EnumResourceNamesA(module_, MAKEINTRESOURCEA(5), CollectName, reinterpret_cast<LONG_PTR>(&names));
  // Comparing the whole list rather than searching it makes a second dialog fail the test, and
  // likewise a second language below.
  EXPECT_EQ(names, std::vector<std::string>{"DLG_GENAUT"});
  std::vector<int> languages;
  EnumResourceLanguagesA(module_, MAKEINTRESOURCEA(5), "DLG_GENAUT", CollectLanguage,
                         reinterpret_cast<LONG_PTR>(&languages));
  EXPECT_EQ(languages, std::vector<int>{1033});
}

TEST_F(Resources, TemplateBytesFieldByField) {
  HRSRC found = FindResourceExA(module_, MAKEINTRESOURCEA(5), "DLG_GENAUT", 1033);
  ASSERT_NE(found, nullptr);
  // This has to be a fatal assertion: the span below takes 286 bytes on trust, and a shorter
  // resource would be read past its end.
  ASSERT_EQ(SizeofResource(module_, found), 286u);
  // The pointer leads into the loaded module, so it is valid until TearDown frees that, and needs
  // no release of its own.
  const auto* data = static_cast<const uint8_t*>(LockResource(LoadResource(module_, found)));
  const DialogTemplate t = ParseDialogTemplate(std::span<const uint8_t>(data, 286));

  EXPECT_EQ(t.style, 0x90C800C0u);
  EXPECT_EQ(t.exStyle, 0u);
  EXPECT_EQ(std::vector<int>({t.x, t.y, t.cx, t.cy}), std::vector<int>({65, 47, 231, 193}));
  EXPECT_FALSE(t.menu.ordinal);
  EXPECT_TRUE(t.menu.text.empty());
  EXPECT_TRUE(t.windowClass.text.empty() && !t.windowClass.ordinal) << "predefined dialog class";
  EXPECT_EQ(t.caption, u"Prueba");
  EXPECT_EQ(t.pointSize, 8);
  EXPECT_EQ(t.faceName, u"MS Sans Serif");
  // Items start on 4-byte boundaries: 66 + 2 gives 68, the first item's offset below.
  EXPECT_EQ(t.headerSize, 66u) << "2 bytes of padding follow the header";
  EXPECT_TRUE(t.nonZeroPadding.empty());
  EXPECT_EQ(t.end, 286u) << "no padding after the last item";

  // An atom of 0 means that the class is given by name in className; otherwise className is left
  // empty and not compared.
  struct Expected {
    size_t offset, size;
    std::u16string className;
    int atom;
    int id;
    std::u16string title;
    uint32_t style;
    int x, y, cx, cy;
  };
  // Sizes leave out the padding between items. The third ends at 148 + 26 = 174, so the fourth
  // starts at 176; the fifth ends at 246 and the sixth starts at 248. The last ends at 248 + 38 =
  // 286, the size of the resource.
  const Expected items[] = {
      {68, 40, u"TWBrowse", 0, 90, u"", 0x50B10000, 4, 4, 224, 149},
      {108, 40, u"", 0x82, 0xFFFF, u"C\u00f3digo:", 0x50020000, 4, 164, 28, 9},
      {148, 26, u"", 0x81, 100, u"", 0x50810000, 36, 160, 63, 12},
      {176, 44, u"", 0x82, 0xFFFF, u"Cantidad:", 0x50020000, 4, 180, 32, 8},
      {220, 26, u"", 0x81, 140, u"", 0x50810000, 36, 176, 38, 12},
      {248, 38, u"", 0x80, 4050, u"A\u00f1adir", 0x50010000, 120, 160, 52, 12},
  };
  // Fatal, because the loop indexes six parsed items without checking the bounds again.
  ASSERT_EQ(t.items.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    const DialogItem& got = t.items[i];
    const Expected& want = items[i];
    SCOPED_TRACE("item " + std::to_string(i + 1));
    EXPECT_EQ(got.offset, want.offset);
    EXPECT_EQ(got.size, want.size);
    if (want.atom) {
      EXPECT_EQ(got.windowClass.ordinal, want.atom);
    } else {
      EXPECT_EQ(got.windowClass.text, want.className);
    }
    // The ids of 0xFFFF must come out as 65535; read as a signed 16-bit value they would be -1 and
    // fail here.
    EXPECT_EQ(got.id, want.id);
    EXPECT_FALSE(got.title.ordinal);
    EXPECT_EQ(got.title.text, want.title);
    EXPECT_EQ(got.style, want.style);
    EXPECT_EQ(got.exStyle, 0u);
    // Compared as one list, so a failure prints the whole rectangle.
    EXPECT_EQ(std::vector<int>({got.x, got.y, got.cx, got.cy}),
              std::vector<int>({want.x, want.y, want.cx, want.cy}));
    EXPECT_EQ(got.creationDataSize, 0);
  }
}

}  // namespace
}  // namespace velmo
