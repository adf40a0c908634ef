// The registry keys and readers every objfile needs, registered once per
// test run before a suite makes its first objfile: a key registered after
// an objfile exists has no slot in it.
#pragma once

#include "zek/dwarf/read.h"
#include "zek/symtab/elfread.h"
#include "zek/symtab/objfiles.h"

namespace zektest {

inline void register_symbol_readers() {
  static bool registered = false;
  if (registered) return;
  _initialize_objfiles();
  _initialize_elfread();
  _initialize_dwarf2_read();
  registered = true;
}

}  // namespace zektest
