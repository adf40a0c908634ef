// Fuzz target for the debugger's stabs reading: the input is cut into the
// contents of .stab and .stabstr (each a 16-bit big-endian length, then the
// bytes), put into a SPARC program beside a .text of 256 bytes at
// 0x40000000 and two function symbols.  The program is loaded as a symbol
// file (partial symtabs from the stabs), every psymtab is expanded and a
// few lookups by name, tag and pc are made; errors end the round quietly.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/zek_symbol_file_fuzz.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_lookup.h"
#include "zeksupport/common_exceptions.h"

namespace {

void exercise(objfile *of) {
  for (partial_symtab *pst = ensure_partial_symbols(of, false); pst; pst = pst->next)
    psymtab_to_symtab(of, pst);
  for (const char *name : {"main", "add", "g", "local"})
    static_cast<void>(lookup_symbol_in_objfile(of, GLOBAL_BLOCK, name, VAR_DOMAIN));
  static_cast<void>(lookup_symbol_in_objfile(of, STATIC_BLOCK, "point", STRUCT_DOMAIN));
  for (uint64_t pc = kFuzzText; pc < kFuzzText + 256; pc += 64)
    static_cast<void>(compunit_at_pc(pc));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static symbol_file_fuzz_session debugger;
  // Both sections are always there, so that the stabs reader is chosen.
  if (!debugger.start_round(fuzz_program(data, size, {".stab", ".stabstr"}, true))) return 0;
  try {
    if (objfile *of = add_symbol_file_by_name(debugger.path.c_str(), 0, nullptr, 0)) exercise(of);
  } catch (const zek_exception &) {
  }
  free_all_objfiles();
  return 0;
}
