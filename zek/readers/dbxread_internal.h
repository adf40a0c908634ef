// What the stabs scan and the unit expansion share: the per-objfile stabs
// record, the bounded stream over its entries, and the string lookup.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "zek/readers/dbxread.h"
#include "zek/symtab/minsyms.h"

// One per objfile whose stabs were read.
struct stabs_file_info {
  uint64_t text_start = 0;
  uint32_t text_size = 0;
  uint32_t entry_count = 0;
  // The string table with one NUL past its end.
  const char *strings = nullptr;
  uint32_t string_size = 0;
  uint64_t table_offset = 0;
  uint32_t entry_size = 12;
  // The stab section's contents, mapped by the object-file layer.
  const uint8_t *entries = nullptr;
  size_t entries_size = 0;
  vof_section *stab_section = nullptr;
  bool big_endian = true;
  bool sign_extend = false;
  // Each object file's strings start where an N_UNDF entry says (the
  // section forms); an a.out file has one table for all.
  bool per_file_strings = true;
};
stabs_file_info *objfile_stabs_info(objfile *of);
// Makes INFO the objfile's record, in place of any earlier one.
void install_stabs_file_info(objfile *of, std::unique_ptr<stabs_file_info> info);
// The partial symtabs and minimal symbols of the record's entries and
// strings, which the record must hold.
void build_stabs_from_file_info(objfile *of);

// The entries being read: [pos, end) of the record's entries, and the
// base of their strings.
struct stab_stream {
  const stabs_file_info *info = nullptr;
  size_t pos = 0;
  size_t end = 0;
  uint32_t file_string_offset = 0;
};
stab_stream &current_stab_stream();

// The next entry; false at the stream's end.
bool read_stab_entry(stab_stream &s, stab_entry *e);
// The entry's string, or "<bad string table offset>" after a complaint.
const char *stab_string_of(const stab_stream &s, const stab_entry &e);

// The offset of a section index, 0 for a section the objfile lacks.
uint64_t section_offset_or_zero(const objfile *of, int index);

// The minimal symbol of a function stab's name (with "_" appended, then
// without the file name).
bound_minimal_symbol stab_function_minimal_symbol(const char *string, const char *filename,
                                                  objfile *of);
