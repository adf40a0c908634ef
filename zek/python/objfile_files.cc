/*
 * Answers queries about build ids, file handles, separate debug files and shared libraries by
 * calling the symbol library on the given object file or program space, and hands back plain
 * strings, booleans and pointers.
 */
#include "zek/python/objfile_files.h"

#include "vof/file.h"
#include "zek/symtab/build_id.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/solib.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/zek_vof.h"

bool zekpy_objfile_build_id(objfile *of, std::string *hex) {
  const vof_build_id *id = of->ovof ? object_build_id(of->ovof) : nullptr;
  if (!id) return false;
  static const char digits[] = "0123456789abcdef";
  hex->clear();
  // High nibble first, so each byte gives two digits and 0x0a becomes "0a".
  for (vof_size_type i = 0; i < id->size; ++i) {
    *hex += digits[id->data[i] >> 4];
    *hex += digits[id->data[i] & 15];
  }
  return true;
}

bool zekpy_objfile_has_handle(objfile *of) { return of->ovof != nullptr; }

void zekpy_add_separate_debug_file(objfile *of, const char *file_name) {
  zek_vof_ref_ptr handle(open_symbol_file_handle(file_name));
  add_separate_debug_symbol_file(handle.get(), file_name, 0, of);
}

const char *zekpy_shared_library_name_at(program_space *ps, uint64_t address) {
  return shared_library_name_at(ps, address);
}
