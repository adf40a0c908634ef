// Symbol readers and the loading of symbol files: the two reader roles
// (the object file's and its debugging information's) and their
// registries (by object-file flavour and by kind of debugging
// information), section offsets, opening a file and turning it into an
// objfile with its symbols, clearing symbols, the file-name language table
// and the symbol-file commands.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "zek/symtab/symbol_reader.h"
#include "zeksupport/language_code.h"

enum symfile_add_flag : unsigned {
  ADD_VERBOSE = 0x02,
  ADD_MAINLINE = 0x04,
  ADD_DEFER_BREAKPOINT_RESET = 0x08,
  ADD_NO_READ = 0x10,
  ADD_NOT_FILENAME = 0x20,
};

// The readers of an objfile whose format has no symbols: every default.
extern const object_file_reader no_object_reader;
extern const debug_info_reader no_debug_reader;

// The object-file flavours a reader registers for (vof_flavour codes).
void register_symbol_reader(int flavour, const object_file_reader *reader);
// The flavour's reader; null for formats without symbols.
const object_file_reader *symbol_reader_for_handle(vof *handle);
// Each objfile's readers are chosen once: the object reader by the file's
// format, when reading starts, and the debug-information reader from what
// the object reader's read returns.  Until the second choice the
// objfile's partial symtabs, if any, answer.  Both are traced while "set
// debug symfile" is on.
void objfile_choose_object_reader(objfile *of, const object_file_reader *reader);
void objfile_choose_debug_reader(objfile *of, const debug_info_reader *reader);

// The kinds of debugging information an object-file reader hands to the
// readers above it.  Each such reader registers itself from its module's
// installer, before any objfile is read; a kind nobody registered is read
// by no_debug_reader (none found).
enum class debug_info_kind { dwarf, stabs, ctf };
void register_debug_reader(debug_info_kind kind, const debug_info_reader *reader);
const debug_info_reader &debug_reader_for(debug_info_kind kind);
void standard_symfile_offsets(objfile *of, const section_addr_info &addrs);
// Places the allocated sections of a relocatable object none of whose
// sections has an address: one after another in file order, each at its
// alignment, clear of those whose start STARTS gives by section index (0:
// not placed; grown to the section count).  The starts become the
// sections' addresses, and STARTS is left zero.  False for a linked file
// or one already placed.
bool lay_out_relocatable_sections(vof *handle, std::vector<uint64_t> &starts);
// One segment over the allocated sections of an executable or dynamic
// object; null for other files.
symfile_segment_data_up standard_symfile_segments(vof *handle);
uint8_t *standard_symfile_relocate(objfile *of, vof_section *section, uint8_t *buffer);
uint8_t *symfile_relocate_debug_section(objfile *of, vof_section *section, uint8_t *buffer);
// The reader's segments for the handle (an unknown format raises the
// reader's error); null for formats without symbols.
symfile_segment_data_up segment_data_of_handle(vof *handle);
void release_segment_data(symfile_segment_data_up data);
// OFFSETS (one per section index) from the new segment bases; the file's
// segments beyond those given move with the last one.  Returns 1.
int symfile_map_offsets_to_segments(vof *handle, const symfile_segment_data *data,
                                    std::vector<uint64_t> &offsets, int num_segment_bases,
                                    const uint64_t *segment_bases);

// Loading.
// Reading symbols in full or not at all.  A fresh session has those
// start-up left.
struct symfile_settings {
  bool readnow_symbol_files = false;
  bool readnever_symbol_files = false;
};
extern symfile_settings symfile_config;
vof *open_symbol_file_handle(const char *name);
objfile *add_objfile_from_handle(vof *handle, const char *name, unsigned add_flags,
                                 const section_addr_info *addrs, unsigned objfile_flags,
                                 objfile *parent);
objfile *add_symbol_file_by_name(const char *name, unsigned add_flags,
                                 const section_addr_info *addrs, unsigned objfile_flags);
objfile *add_separate_debug_symbol_file(vof *handle, const char *name, unsigned add_flags,
                                        objfile *parent);
void add_main_symbol_file(const char *name, unsigned add_flags, unsigned objfile_flags,
                          uint64_t offset);
void reset_symbol_users(unsigned add_flags);
// Frees every objfile of the current program space, separate debug files
// with their parents, and resets the symbols' users.
void free_all_objfiles();
// Moves the objfile's sections by the new offsets (one per section index),
// its separate debug files' with them.
void objfile_relocate(objfile *of, const std::vector<uint64_t> &new_offsets);
void symbol_file_clear(int from_tty);
// Reads FILE as the main symbol file (FLAGS: symfile_add_flags).
void load_main_symbol_file(const char *file, int flags);
// The language of the program's main function, else C.
language initial_language();
void choose_initial_language();
void init_objfile_entry_point(objfile *of);
bool should_print_symbol_loading(int from_tty, bool is_main, bool full);

section_addr_info section_addrs_from_handle(vof *handle);
section_addr_info section_addrs_from_objfile(objfile *of);
void addr_info_make_relative(section_addr_info *addrs, vof *handle);
int objfile_section_index_by_name(objfile *of, const char *name);

// The "symbol-file" command, also run by "file".
void symbol_file_command(const char *args, int from_tty);
std::string locate_file_on_path(const char *name);

void _initialize_symfile();
