#include "bench/counters.h"

#include <windows.h>
#include <psapi.h>
#include <winternl.h>

namespace velmo::bench {

namespace {
// Wine x64 keeps the process's GDI handle table at PEB + 0xF8, in entries of 24 bytes.
struct GdiEntry {
  UINT64 object;
  USHORT pid, lockCount, unique;
  UCHAR type, flags;
  UINT64 user;
};
constexpr USHORT kStockFlag = 0x80;

// USER handles run in steps of 2 from 0x20; a handle without its generation word matches any.
constexpr UINT kFirstUserHandle = 0x20, kLastUserHandle = 0xFFEF;

bool IsOwnWindow(HWND hwnd) {
  DWORD pid = 0;
  return IsWindow(hwnd) && GetWindowThreadProcessId(hwnd, &pid) && pid == GetCurrentProcessId();
}

// GetIconInfo answers for cursors and icons alike, and hands out two bitmaps to give back.
bool IsCursorOrIcon(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return false;
  if (info.hbmMask) DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  return true;
}

// GCC 12 takes the segment read inside NtCurrentTeb for an access to an empty array.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
PEB* ProcessBlock() { return NtCurrentTeb()->ProcessEnvironmentBlock; }
#pragma GCC diagnostic pop
}  // namespace

int LiveGdiObjects() {
  auto* table = *reinterpret_cast<GdiEntry**>(reinterpret_cast<char*>(ProcessBlock()) + 0xF8);
  if (!table) return -1;
  int n = 0;
  for (int i = 0; i < 0x10000; ++i) {
    if (table[i].type && !(table[i].unique & kStockFlag)) ++n;
  }
  return n;
}

int LiveUserObjects() {
  int n = 0;
  for (UINT value = kFirstUserHandle; value <= kLastUserHandle; value += 2) {
    const auto handle = reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(value));
    if (IsOwnWindow(static_cast<HWND>(handle)) || IsMenu(static_cast<HMENU>(handle)) ||
        IsCursorOrIcon(static_cast<HICON>(handle))) {
      ++n;
    }
  }
  return n;
}

long ResidentKb() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return -1;
  return static_cast<long>(counters.WorkingSetSize / 1024);
}

}  // namespace velmo::bench
