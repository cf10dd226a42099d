// The handle owners: each handle is released exactly once, wherever its ownership ends.
#include "kit/win/handles.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmo {
namespace {

std::vector<int> released;  // the fake handles' values, in the order they were released
void ReleaseFake(int* handle) { released.push_back(*handle); }
using FakeHandle = UniqueHandle<int*, &ReleaseFake>;

// The fake handles point at ints, so the log shows which handle was released as well as how often.
// The inner scope ends the lives of a, b and c, and the log is checked again after it to catch a
// second release from an owner that had already passed its handle on.
TEST(Handles, EachHandleIsReleasedOnceWhereItsOwnershipEnds) {
  released.clear();
  int one = 1, two = 2, three = 3;
  {
    FakeHandle a(&one);
    FakeHandle b(std::move(a));
    EXPECT_FALSE(a) << "a moved-from owner holds nothing";
    EXPECT_TRUE(released.empty()) << "a move releases nothing";
    FakeHandle c(&two);
    // c holds two and b holds one: the assignment logs 2, and the Reset that follows logs 1,
    // giving {2, 1}.
    c = std::move(b);
    EXPECT_EQ(released, std::vector<int>{2}) << "taking another handle releases the old one";
    c.Reset(&three);
    EXPECT_EQ(released, (std::vector<int>{2, 1}));
    EXPECT_EQ(c.Release(), &three) << "given up, not released";
  }
  // Had c kept three after Release, its destructor would have logged a 3 here. As three is still
  // unreleased, d can own it next.
  EXPECT_EQ(released, (std::vector<int>{2, 1})) << "nothing is released twice or after Release";
  { FakeHandle d(&three); }
  EXPECT_EQ(released, (std::vector<int>{2, 1, 3})) << "the owner's end releases what it holds";
}

TEST(Handles, AFileIsClosedAtTheEndOfItsScopeAndAFailedOpenIsNone) {
  // INVALID_HANDLE_VALUE is not null, so a null check alone would take a failed open for a held
  // file.
  EXPECT_FALSE(File(INVALID_HANDLE_VALUE)) << "CreateFile's failure value holds nothing";
  char folder[MAX_PATH] = {}, path[MAX_PATH] = {};
  ASSERT_NE(GetTempPathA(MAX_PATH, folder), 0u);
  // With 0 as the unique number this call also creates the file, so the open below has to accept
  // an existing one, as CREATE_ALWAYS does.
  ASSERT_NE(GetTempFileNameA(folder, "vel", 0, path), 0u);
  {
    const File file(CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    ASSERT_TRUE(file);
    DWORD flags = 0;
    EXPECT_TRUE(GetHandleInformation(file.Get(), &flags)) << "open while the owner lives";
  }
  EXPECT_EQ(GetFileAttributesA(path), INVALID_FILE_ATTRIBUTES)
      << "closed at the scope's end, so the file meant to go on closing is gone";
}

TEST(Handles, AScopeExitRunsOnEveryWayOut) {
  bool mark = false;
  const auto withMark = [&](bool leaveEarly) {
    mark = true;
    // The lambda captures mark by reference, so the reset reaches the variable that the loop below
    // checks after each call.
    const ScopeExit reset([&] { mark = false; });
    if (leaveEarly) return 1;
    EXPECT_TRUE(mark) << "set while the scope runs";
    return 2;
  };
  for (const bool early : {false, true}) {
    withMark(early);
    EXPECT_FALSE(mark) << "reset on leaving; early: " << early;
  }
}

}  // namespace
}  // namespace velmo
