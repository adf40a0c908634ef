// JIT readers: loading and unloading the one reader plug-in, the "jit"
// debug setting, and the records a reader builds through its callbacks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zek/compile/jit_descriptor.h"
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
void jit_set_debug(unsigned level);

// Offers the image of ENTRY to the loaded reader; true when it described
// it (its objfile is then made).
bool jit_reader_try_read_symtab(const jit_memory_reader &read, const jit_code_entry &entry,
                                uint64_t entry_addr);
// The loaded reader's operations, or null.
jit_reader_interface *jit_loaded_reader();
// Reads target memory for a reader: 1 when every byte was read.
int jit_target_read(jit_core_addr addr, void *buf, int len);
// Puts the JIT unwinder at the front of ARCH's unwinders, once.
void jit_prepend_unwinder(zekarch *arch);

void _initialize_jit();
