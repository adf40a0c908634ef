// JIT readers: loading and unloading the one reader plug-in, the "jit"
// debug setting, and the records a reader builds through its callbacks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zek/compile/jit_reader.h"

// What a reader describes, owned by the debugger from open to close.
struct jit_block {
  jit_block *next = nullptr;
  jit_block *parent = nullptr;
  jit_core_addr begin = 0, end = 0;
  std::string name;
};

struct jit_symtab {
  jit_block *blocks = nullptr;  // the reverse of the final block order
  int nblocks = 0;
  std::vector<jit_line_mapping> lines;
  std::string file_name;
  jit_symtab *next = nullptr;
  std::vector<std::unique_ptr<jit_block>> owned;
};

struct jit_object {
  jit_symtab *symtabs = nullptr;
  std::vector<std::unique_ptr<jit_symtab>> owned;
};

// The callbacks handed to a reader's read operation.
jit_symbol_callbacks jit_make_symbol_callbacks(jit_core_addr *entry_addr);

// Whether the debug setting "jit" is non-zero.
bool jit_debug_on();

void _initialize_jit();
