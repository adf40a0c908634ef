// The symbol-file reader of ECOFF object files.  A back end of the ECOFF
// flavour hands over its swap table as the vector's back-end data; the
// file's symbolic information is located through it and read by the ECOFF
// reader's first pass into minimal symbols and partial tables.
#include "zek/readers/ecoffread.h"

#include "zek/readers/mdebugread_symbols.h"

#include <new>

#include "vof/errors.h"
#include "vof/file.h"
#include "vof/target.h"
#include "zek/readers/mdebugread.h"
#include "zek/readers/stabsread.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symfile.h"
#include "zeksupport/errors.h"

namespace {

void ecoff_new_init(objfile *) { clear_global_symbol_chain(); }
void ecoff_symfile_init(objfile *) {}
void ecoff_symfile_finish(objfile *) {}

sym_fns make_ecoff_sym_fns() {
  sym_fns f;
  f.sym_new_init = ecoff_new_init;
  f.sym_init = ecoff_symfile_init;
  f.sym_read = ecoff_symfile_read;
  f.sym_finish = ecoff_symfile_finish;
  f.sym_offsets = standard_symfile_offsets;
  f.sym_segments = standard_symfile_segments;
  f.sym_relocate = standard_symfile_relocate;
  f.qf = &psym_functions;
  return f;
}

}  // namespace

const sym_fns ecoff_sym_fns = make_ecoff_sym_fns();

void ecoff_symfile_read(objfile *of, unsigned) {
  minimal_symbol_reader reader(of);
  const auto *swap = static_cast<const ecoff_swap_table *>(of->ovof->vector->backend);
  void *room = obstack_alloc(&of->objfile_obstack, sizeof(ecoff_symbolic_info));
  auto *info = new (room) ecoff_symbolic_info();
  if (swap == nullptr || swap->read_debug_info == nullptr ||
      !swap->read_debug_info(of->ovof, nullptr, info))
    raise_error("Error reading symbol table: %s", vof_error_text(vof_last_error()));
  mdebug_build_partial_symtabs(reader, of, swap, info);
  reader.install();
}

void _initialize_ecoffread() {
  register_symbol_reader(FLAVOUR_ECOFF, &ecoff_sym_fns);
  ecoff_register_symbol_classes();
}
