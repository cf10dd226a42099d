// Painting must give back every GDI object it takes: repeated repaints of all controls leave the
// process's count of live GDI objects where it was.
#include <gtest/gtest.h>
#include <windows.h>

#include "bench/counters.h"
#include "kit/win/twbrowse.h"
#include "tests/win/driver.h"

namespace velmo::test {
namespace {

using bench::LiveGdiObjects;

TEST(Gdi, RepaintsAndFocusChangesLeakNoObjects) {
  Driver d;
  const auto cycle = [&] {
    d.Click(4050, 5, 5);  // fields open, the code field cyan
    d.Type("a1");
    d.Key(VK_TAB);
    d.Type("9");
    d.Key(VK_TAB);  // fields closed, the browse refreshed
    d.Key(VK_TAB);  // the browse takes the focus
    d.Key(VK_DOWN);
    d.Key(VK_UP);
    d.OnUi([&] { RedrawWindow(d.Dialog(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN); });
    d.Settle();
  };
  cycle();  // the first pass makes what is kept for good (brushes, the pointer, fonts)
  const int before = d.OnUi([] { return LiveGdiObjects(); });
  ASSERT_GT(before, 0) << "the GDI handle table was found";
  for (int i = 0; i < 10; ++i) cycle();
  const int after = d.OnUi([] { return LiveGdiObjects(); });
  EXPECT_LE(after, before + 2) << "ten cycles of painting left " << after - before
                               << " more GDI objects alive";
}

}  // namespace
}  // namespace velmo::test
