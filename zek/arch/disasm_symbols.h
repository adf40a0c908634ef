// What the instruction printer asks of the symbol side: an address printed
// with its symbolic form, and the function and offset an instruction's
// address falls in.  The symbolic-address printer installs its answers
// once at load (zek/value); until then each ask says what is missing.
#pragma once

#include <string>

#include "zeksupport/common_types.h"

class zekarch;
class ui_file;

class disasm_symbols {
 public:
  virtual ~disasm_symbols() = default;
  // The address in the address style and its "<name+offset>" form.
  virtual void print_address(zekarch *arch, CORE_ADDR addr, ui_file *stream);
  // False when no symbol precedes the address within the offset limit.
  virtual bool function_and_offset(zekarch *arch, CORE_ADDR addr, bool prefer_sym_over_minsym,
                                   std::string *name, int *offset);
};

// The printer's answers, installed once at load; not session state.
void install_disasm_symbols(disasm_symbols &answers);
disasm_symbols &disasm_symbol_hooks();
