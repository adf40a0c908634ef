// Fuzz target for the debugger's DWARF reading: the input is cut into the
// contents of .debug_info, .debug_abbrev, .debug_line, .debug_str,
// .debug_macinfo, .debug_names, .zek_index and .debug_types (each a 16-bit
// big-endian length, then the bytes), put into a SPARC program beside a .text of 256
// bytes at 0x40000000 and two function symbols.  The program is loaded as
// the debugger loads a symbol file, lazily (partial symbols from the DIEs,
// or a name index) and again with every unit read at once; every psymtab is
// expanded, the name-index members are asked, and a few lookups by name and
// pc are made; errors end the round quietly.
#include <cstdint>
#include <cstdlib>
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

// The members that walk file names and index names.
void ask_quick_members(objfile *of) {
  const debug_info_reader *reader = of->debug_reader();
  reader->map_symbol_filenames(
      of, [](const char *, const char *) {}, true);
  reader->map_symtabs_matching_filename(of, "t.c", nullptr, [](symtab *) { return false; });
  lookup_name_info name("add", symbol_name_match_wild);
  reader->expand_symtabs_matching(of, nullptr, &name, nullptr, nullptr, ALL_DOMAIN);
  reader->find_last_source_symtab(of);
}

void exercise(objfile *of) {
  ask_quick_members(of);
  for (partial_symtab *pst = ensure_partial_symbols(of, false); pst; pst = pst->next)
    psymtab_to_symtab(of, pst);
  for (const char *name : {"main", "add", "g"})
    static_cast<void>(lookup_symbol_in_objfile(of, GLOBAL_BLOCK, name, VAR_DOMAIN));
  for (uint64_t pc = kFuzzText; pc < kFuzzText + 256; pc += 64)
    static_cast<void>(compunit_at_pc(pc));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static symbol_file_fuzz_session debugger;
  if (!debugger.start_round(
          fuzz_program(data, size,
                       {".debug_info", ".debug_abbrev", ".debug_line", ".debug_str",
                        ".debug_macinfo", ".debug_names", ".zek_index", ".debug_types"},
                       false)))
    return 0;
  for (unsigned flags : {0u, unsigned{OBJF_EXPAND_AT_LOAD}}) {
    try {
      if (objfile *of = add_symbol_file_by_name(debugger.path.c_str(), 0, nullptr, flags))
        exercise(of);
    } catch (const zek_exception &) {
    }
    free_all_objfiles();
  }
  return 0;
}
