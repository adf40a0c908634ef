// The stabs symbol-file reader of a.out files: the stabs are the file's
// symbol table and their strings its string table, both found through the
// object-file library and read whole before the common scan runs.
#include <cstring>
#include <memory>

#include "libmoru/obstack.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/section.h"
#include "zek/readers/dbxread.h"
#include "zek/readers/dbxread_internal.h"
#include "zek/readers/stabsread.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/psymtab.h"
#include "zek/symtab/symfile.h"
#include "zeksupport/errors.h"

namespace {

[[noreturn]] void raise_file_error(objfile *of) {
  raise_error("%s: %s", vof_file_name(of->ovof), vof_error_text(vof_last_error()));
}

// SIZE bytes at OFFSET onto the objfile's obstack, with one NUL past them.
uint8_t *read_file_range(objfile *of, uint64_t offset, uint64_t size) {
  vof *handle = of->ovof;
  auto *bytes = static_cast<uint8_t *>(obstack_alloc(&of->objfile_obstack, size + 1));
  bytes[size] = 0;
  if (size == 0) return bytes;
  if (vof_set_file_position(handle, static_cast<file_ptr>(offset), SEEK_SET) != 0)
    raise_file_error(of);
  const int64_t got = vof_read_bytes(bytes, static_cast<int64_t>(size), handle);
  if (got < 0) raise_file_error(of);
  if (static_cast<uint64_t>(got) != size) {
    vof_set_error(vof_error_file_truncated);
    raise_file_error(of);
  }
  return bytes;
}

void reset_stabs_symbol_file(objfile *) {
  clear_global_symbol_chain();
  stab_state().this_object_header_files.assign(1, 0);
  stab_state().this_object_header_files.reserve(10);
}

// Each unit's reading sets the map up again; lookups outside it are bounded.
void free_unit_header_files(objfile *) {
  std::vector<int32_t>().swap(stab_state().this_object_header_files);
}

// The record: text, the table positions and the string table.
void init_stabs_symbol_file(objfile *of) {
  vof *handle = of->ovof;
  vof_section *text = vof_section_by_name(handle, ".text");
  if (text == nullptr) raise_error("Can't find .text section in symbol file");
  vof_aout_tables tables{};
  if (!vof_aout_symbol_tables(handle, &tables)) raise_file_error(of);
  auto info = std::make_unique<stabs_file_info>();
  info->text_start = text->vma;
  info->text_size = static_cast<uint32_t>(text->size);
  info->entry_size = tables.entry_size;
  info->table_offset = tables.symbol_offset;
  info->entries_size = static_cast<size_t>(tables.symbol_size);
  info->per_file_strings = false;
  // A file without symbols has nothing its strings could serve.
  if (tables.string_offset != 0 && tables.string_size != 0 &&
      tables.symbol_size >= tables.entry_size) {
    if (tables.string_size < 8 || tables.string_size > vof_effective_file_size(handle))
      raise_error("ridiculous string table size (%d bytes).", static_cast<int>(tables.string_size));
    uint8_t *strings = read_file_range(of, tables.string_offset, tables.string_size);
    // Index 0 is the empty name; the size word is no string.
    std::memset(strings, 0, 4);
    info->strings = reinterpret_cast<const char *>(strings);
    info->string_size = static_cast<uint32_t>(tables.string_size);
  }
  install_stabs_file_info(of, std::move(info));
}

void read_stabs_symbol_file(objfile *of, unsigned) {
  stabs_file_info *info = objfile_stabs_info(of);
  if (info == nullptr) return;
  info->entries = read_file_range(of, info->table_offset, info->entries_size);
  build_stabs_from_file_info(of);
}

// The reader of a.out files, whose symbol table holds the stabs.
class aout_stabs_reader final : public object_file_reader {
 public:
  void new_init(objfile *of) const override { reset_stabs_symbol_file(of); }
  void init(objfile *of) const override { init_stabs_symbol_file(of); }
  const debug_info_reader *read(objfile *of, unsigned add_flags) const override {
    read_stabs_symbol_file(of, add_flags);
    return &stabs_debug_reader;
  }
  void finish(objfile *of) const override { free_unit_header_files(of); }
};

const aout_stabs_reader aout_stabs;

}  // namespace

void _initialize_dbxread() { register_symbol_reader(FLAVOUR_AOUT, &aout_stabs); }
