// The copier `trasp` and the stripper `strip`: one code base whose command
// line fills the settings and requests below, which the copy driver and the
// object copy (sections, symbols) then read for every input object.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "vof/types.h"

// 1 builds the stripper, 0 the copier; negative decides from the program name.
enum class trasp_personality : int { by_name = -1, copier = 0, stripper = 1 };

enum class strip_kind { undecided, none, debug, unneeded, non_debug, dwo, non_dwo, all };
enum class locals_kind { undecided, compiler_generated, all };
enum class debug_sections_kind {
  nothing,
  compress,
  compress_zlib,
  compress_zlib_tolk,
  compress_zlib_gabi,
  decompress
};
enum class long_names_kind { disable, enable, keep };

// Section request contexts (bits).
enum : unsigned {
  request_remove = 1u << 0,
  request_copy = 1u << 1,
  request_set_vma = 1u << 2,
  request_alter_vma = 1u << 3,
  request_set_lma = 1u << 4,
  request_alter_lma = 1u << 5,
  request_set_flags = 1u << 6,
};

struct section_request {
  std::string pattern;
  bool used = false;
  unsigned context = 0;
  int64_t vma_value = 0;
  int64_t lma_value = 0;
  uint32_t flags = 0;
};

struct section_rename {
  std::string old_name;
  std::string new_name;
  int64_t flags;  // -1: the input section's own flags
};

struct section_file_request {
  std::string section_name;
  std::string file_name;
  std::vector<uint8_t> contents;
  vof_section *section = nullptr;
};

struct symbol_redefinition {
  std::string source;
  std::string target;
};

struct added_symbol {
  std::string name;
  std::string section_name;
  bool has_section = false;
  int64_t value = 0;
  uint32_t flags = 0;
  std::string before;
  bool has_before = false;
};

// A set of symbol names, or of shell patterns when --wildcard is given.
using symbol_name_set = std::unordered_set<std::string>;

struct trasp_settings {
  const char *input_target = nullptr;
  const char *output_target = nullptr;
  const vof_arch_info *binary_architecture = nullptr;
  strip_kind strip_mode = strip_kind::undecided;
  locals_kind discard_locals = locals_kind::undecided;
  bool preserve_dates = false;
  bool verbose = false;
  bool wildcard = false;
  int deterministic = -1;
  bool keep_file_symbols = false;
  bool localize_hidden = false;
  bool weaken = false;
  bool extract_symbol = false;
  bool convert_debug_info = false;
  bool change_leading_char = false;
  bool remove_leading_char = false;
  bool any_section_removed = false;
  bool any_section_copied = false;
  vof_vma change_start = 0;
  vof_vma change_all_addresses = 0;
  vof_vma set_start = 0;
  bool set_start_given = false;
  uint8_t gap_fill = 0;
  bool gap_fill_given = false;
  vof_vma pad_to = 0;
  bool pad_to_given = false;
  int interleave = 0;
  int interleave_byte = -1;
  int interleave_width = 1;
  int reverse_bytes = 0;
  const char *prefix_symbols = nullptr;
  const char *prefix_sections = nullptr;
  const char *prefix_alloc_sections = nullptr;
  debug_sections_kind debug_section_mode = debug_sections_kind::nothing;
  long_names_kind long_section_names = long_names_kind::keep;
  const char *debuglink_file = nullptr;
  unsigned long alt_machine_code = 0;
  uint32_t file_flags_to_set = 0;
  uint32_t file_flags_to_clear = 0;
  bool change_warnings = true;
  const char *output_file = nullptr;
};

// The requests of the command line, newest first where the lists say so.
struct trasp_requests {
  std::vector<section_request> sections;  // newest last; searched from the back
  std::vector<section_rename> renames;    // newest last
  std::vector<section_file_request> add_sections;
  std::vector<section_file_request> update_sections;
  std::vector<section_file_request> dump_sections;
  symbol_name_set strip_symbols, strip_unneeded_symbols, keep_symbols, localize_symbols,
      globalize_symbols, keep_global_symbols, weaken_symbols;
  std::vector<symbol_redefinition> redefinitions;
  // Entries with a before-name first (the last given first), then the others.
  std::vector<added_symbol> added_symbols;
  // Every file the options read (section contents, symbol lists), which no
  // output may overwrite.
  std::vector<std::string> files_read;
};

extern trasp_settings settings;
extern trasp_requests requests;
extern int exit_status;

// Command line and start-up.
int trasp_main(int argc, char **argv, trasp_personality personality);

// Requests (requests.cc).
section_request *lookup_section_request(const char *name, bool add, unsigned context);
uint32_t parse_section_flags(const char *text);
void parse_section_file_option(const char *argument, std::vector<section_file_request> &list,
                               const char *option_name);
void load_section_file(section_file_request &request);
void add_symbols_from_file(const char *file_name, symbol_name_set &set);
bool symbol_in_set(const char *name, const symbol_name_set &set);
void add_redefinition(const char *cause, const char *source, const char *target);
void add_redefinitions_from_file(const char *file_name);
void parse_change_section_option(const char *argument, unsigned set_context, unsigned alter_context,
                                 const char *option_name);
void parse_set_section_flags_option(const char *argument);
void parse_rename_section_option(const char *argument);
void parse_redefine_sym_option(const char *argument);
void parse_add_symbol_option(const char *argument);
// Lists every address request that matched no section (--change-warnings).
void warn_unused_address_requests();

// Copy driver (driver.cc).
// Copies INPUT_NAME into the file TEMPORARY, which is later put in place of
// OUTPUT_NAME (the name the output carries and messages show).
void copy_input_file(const char *input_name, const char *temporary, const char *output_name,
                     const char *input_target, const char *output_target,
                     const vof_arch_info *binary_architecture);
// The last object copied is an executable (its output gets execute rights).
extern bool output_is_executable;

// Object copy (sections.cc, symbols.cc).
bool copy_single_object(vof *input, vof *output, const vof_arch_info *binary_architecture);
bool section_is_dropped(vof *input, vof_section *section);
bool section_is_skipped(vof *input, vof_section *section);
asymbol *group_signature_symbol(vof *input, vof_section *section);

// The input symbols of the object being copied, shared by the section and
// symbol steps.
struct copy_symbols {
  std::vector<asymbol *> input;
  std::vector<asymbol *> output;
};
extern copy_symbols current_symbols;

bool symbol_table_is_filtered();
// Builds the output symbol array (null-terminated); false when the copy fails.
unsigned build_output_symbols(vof *input, vof *output);
void copy_section_relocations(vof *input, vof_section *section, vof *output);
// The slot of --debugging: reads the input's debugging information and
// makes the output's ".stab" and ".stabstr" sections of the converted form.
// Their contents are written only after the symbol table and relocations
// are given, since the first contents fix the output's layout.
struct converted_debug_info {
  vof_section *stab = nullptr, *stabstr = nullptr;
  std::vector<uint8_t> symbols, strings;
};
bool convert_debugging_information(vof *input, vof *output, converted_debug_info *converted);
bool write_converted_debugging_information(vof *output, const converted_debug_info &converted);

// Temporary outputs removed when the program ends before they are finished.
void remember_unfinished_output(const std::string &path);
void forget_unfinished_output(const std::string &path);
