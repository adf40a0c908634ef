// The symbol readers' defaults: what a reader that does not read a part
// of a file answers for it.
#include "zek/symtab/symbol_reader.h"

#include <memory>
#include <vector>

// Gives the neutral answers that a reader inherits for what it does not override: hooks do
// nothing, searches return null and yes-or-no questions return false. Both base classes are
// therefore concrete, and plain instances of them can stand in where no real reader is registered.
// A caller can use a reader without first asking what it supports, since a null or false result
// simply means that nothing was read or found. The layout members of object_file_reader are the
// exception: they do real work and are defined with the standard layout.
void object_file_reader::new_init(objfile *) const {}
void object_file_reader::init(objfile *) const {}
const debug_info_reader *object_file_reader::read(objfile *, unsigned) const { return nullptr; }
void object_file_reader::finish(objfile *) const {}
void object_file_reader::read_linetable(objfile *) const {}
bool object_file_reader::has_probes() const { return false; }
// Each call returns the same empty vector, so the reference stays valid for the life of the
// program.
const std::vector<std::unique_ptr<probe>> &object_file_reader::get_probes(objfile *) const {
  // Never destroyed: the probe type is not complete here.
  static const auto *const none = new std::vector<std::unique_ptr<probe>>;
  return *none;
}

const debug_info_reader *debug_info_reader::read_elf_debug_info(objfile *) const { return nullptr; }
// While this is false, read_objfile_symbols does not call read_psymbols, so a reader that
// overrides that one must override this too.
bool debug_info_reader::reads_psymbols() const { return false; }
void debug_info_reader::read_psymbols(objfile *) const {}
void debug_info_reader::expand_psymtab(partial_symtab *, objfile *) const {}
const psymbol_reader *debug_info_reader::partial_tables() const { return nullptr; }
bool debug_info_reader::has_symbols(objfile *) const { return false; }
symtab *debug_info_reader::find_last_source_symtab(objfile *) const { return nullptr; }
void debug_info_reader::forget_cached_source_info(objfile *) const {}
bool debug_info_reader::map_symtabs_matching_filename(objfile *, const char *, const char *,
                                                      const quick_symtab_callback &) const {
  // False means that the callback did not ask to stop, so a caller walking several objfiles goes
  // on to the next.
  return false;
}
compunit_symtab *debug_info_reader::lookup_symbol(objfile *, int, const char *, int) const {
  return nullptr;
}
void debug_info_reader::print_stats(objfile *) const {}
void debug_info_reader::dump(objfile *) const {}
void debug_info_reader::expand_symtabs_for_function(objfile *, const char *) const {}
void debug_info_reader::expand_all_symtabs(objfile *) const {}
void debug_info_reader::expand_symtabs_with_fullname(objfile *, const char *) const {}
void debug_info_reader::map_matching_symbols(objfile *, const lookup_name_info &, int, int,
                                             const quick_block_symbol_callback &,
                                             int (*)(const char *, const char *)) const {}
void debug_info_reader::expand_symtabs_matching(objfile *, const quick_file_matcher *,
                                                const lookup_name_info *,
                                                const quick_symbol_matcher *,
                                                const quick_expansion_notifier *, int) const {}
compunit_symtab *debug_info_reader::find_pc_sect_compunit_symtab(objfile *, bound_minimal_symbol,
                                                                 uint64_t, obj_section *,
                                                                 int) const {
  return nullptr;
}
compunit_symtab *debug_info_reader::find_compunit_symtab_by_address(objfile *, uint64_t) const {
  return nullptr;
}
void debug_info_reader::map_symbol_filenames(objfile *, const quick_file_name_callback &,
                                             bool) const {}
