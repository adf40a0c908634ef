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

class ecoff_reader final : public object_file_reader {
 public:
  void new_init(objfile *) const override { clear_global_symbol_chain(); }
  const debug_info_reader *read(objfile *of, unsigned symfile_flags) const override {
    ecoff_symfile_read(of, symfile_flags);
    return &mdebug_debug_reader;
  }
};

const ecoff_reader ecoff_symbols;

}  // namespace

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
  register_symbol_reader(FLAVOUR_ECOFF, &ecoff_symbols);
  ecoff_register_symbol_classes();
}
