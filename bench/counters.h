// What a process holds, counted from inside it: live GDI objects, USER objects and resident
// memory. Wine implements no GetGuiResources, so the handle tables are read or probed instead.
#pragma once

namespace velmo::bench {

// Live GDI objects of this process, stock objects left out; -1 when the table is not found.
int LiveGdiObjects();
// Windows, menus, cursors and icons of this process, found by probing every USER handle.
int LiveUserObjects();
// The process's resident set, in kB.
long ResidentKb();

}  // namespace velmo::bench
