// The linker's settings records: the link record shared with the
// object-file library, the linker's own configuration and what the command
// line decided, with the defaults every link starts from.  One of each lives
// in the link's state (ld/link_run.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "vof/link.h"

// Bits of an input statement's flag set.  The current input flags carry the
// same bits; a new input statement copies the sysrooted, dynamic,
// add-needed, as-needed and whole-archive bits from them.
enum input_flag : uint16_t {
  input_flag_library = 1u << 0,        // named with -l
  input_flag_full_name = 1u << 1,      // -l:NAME
  input_flag_search_dirs = 1u << 2,    // search the library directories
  input_flag_sysrooted = 1u << 3,      // named inside a script read from the sysroot
  input_flag_just_syms = 1u << 4,      // -R: symbols only
  input_flag_dynamic = 1u << 5,        // shared libraries may satisfy the search
  input_flag_add_needed = 1u << 6,     // copy the DT_NEEDED entries of a shared library
  input_flag_as_needed = 1u << 7,      // DT_NEEDED only when used
  input_flag_whole_archive = 1u << 8,  // every member of an archive
  input_flag_loaded = 1u << 9,
  input_flag_real = 1u << 10,     // a file that must be opened
  input_flag_missing = 1u << 11,  // not found; sticky in the current flags
  input_flag_reload = 1u << 12,   // search again on a later pass
  input_flag_claimed = 1u << 13,  // claimed by a plug-in
  input_flag_claim_archive = 1u << 14,
};

// The flags that every following input statement copies (--push-state
// saves them on the link's stack, --pop-state takes them back).
struct input_flags_record {
  uint16_t bits = 0;
};

// Link settings that belong with vof_link_info but that the object-file
// library does not carry yet; the layout reads them here until they move.
struct link_settings_extra {
  int relax_state = -1;  // -1 not chosen, 0 --relax, 2 off; 0 and 1 mean on
  int relax_pass = 1;
  int compress_debug = 0;  // 0 none, 3 zlib-gnu, 5 zlib-gabi; bit 0 means compress
  bool allow_multiple_definition = false;
  bool nocopyreloc = false;
  bool relro = false;
  bool report_plugin_symbols = false;  // --verbose=2 and above
};

// Unresolved-symbol handling of vof_link_info's two 2-bit fields.
enum unresolved_policy : unsigned {
  unresolved_unset = 0,
  unresolved_ignore = 1,
  unresolved_warn = 2,
  unresolved_error = 3,
};

// DT_FLAGS and DT_FLAGS_1 bits the options set.
enum dt_flag_bits : uint32_t {
  DF_ORIGIN = 0x1,
  DF_BIND_NOW = 0x8,
};

enum dt_flag_1_bits : uint32_t {
  DF_1_NOW = 0x1,
  DF_1_GLOBAL = 0x2,
  DF_1_GROUP = 0x4,
  DF_1_NODELETE = 0x8,
  DF_1_LOADFLTR = 0x10,
  DF_1_INITFIRST = 0x20,
  DF_1_NOOPEN = 0x40,
  DF_1_ORIGIN = 0x80,
  DF_1_INTERPOSE = 0x400,
  DF_1_NODEFLIB = 0x800,
  DF_1_NODUMP = 0x1000,
  DF_1_PIE = 0x8000000,
};

// The link record as every link starts it.
vof_link_info default_link_info();

// The linker's own configuration.
enum section_sort_kind : int {
  section_sort_none = 0,
  section_sort_by_name = 1,
  section_sort_by_alignment = 2,
};
enum common_sort_kind : int {
  sort_common_none = 0,
  sort_common_ascending = 1,
  sort_common_descending = 2,
};
enum orphan_handling_kind : int {
  orphan_handling_place = 0,
  orphan_handling_discard = 1,
  orphan_handling_warn = 2,
  orphan_handling_error = 3,
};

struct linker_config {
  bool build_constructors = true;
  bool make_executable = true;  // cleared by every error that lets the link go on
  bool magic_demand_paged = true;
  bool text_read_only = true;
  bool separate_code = false;
  char rpath_separator = ':';
  unsigned split_by_reloc = ~0u;
  uint64_t split_by_file = ~uint64_t{0};
  int section_check_mode = -1;  // -1 decide later, 0 off, 1 on
  unsigned long hash_table_size = 0;
  vof_vma maxpagesize = 0;
  vof_vma commonpagesize = 0;
  const char *map_filename = nullptr;  // "-" for standard output
  FILE *map_file = nullptr;
  bool stats = false;
  bool has_shared = false;  // the emulation can make and use shared libraries
  bool dynamic_link = false;
  bool force_common_definition = false;  // -d
  bool inhibit_common_definition = false;
  bool only_cmd_line_lib_dirs = false;  // -nostdlib
  bool unique_orphan_sections = false;  // --unique without a section
  bool warn_common = false;
  bool warn_constructors = false;
  bool warn_multiple_gp = false;
  bool warn_once = false;
  bool warn_section_align = false;
  bool fatal_warnings = false;
  bool accept_unknown_input_arch = false;
  int sort_section = section_sort_none;
  int sort_common = sort_common_none;
  int orphan_handling = orphan_handling_place;
};

// What the command line decided; read by the rest of the link.
enum endian_choice : int { endian_unset = 0, endian_big = 1, endian_little = 2 };
enum symbolic_mode : int { symbolic_unset = 0, symbolic_all = 1, symbolic_functions = 2 };
enum dynamic_list_mode : int {
  dynamic_list_unset = 0,
  dynamic_list_data = 1,
  dynamic_list_file = 2,
};

struct command_line_settings {
  bool warn_mismatch = true;
  bool warn_search_mismatch = true;
  const char *default_script = nullptr;  // --default-script, -dT
  bool force_exe_suffix = false;
  bool cref = false;
  bool print_output_format = false;
  bool print_memory_usage = false;
  bool embedded_relocs = false;
  bool noinhibit_exec = false;
  int endian = endian_unset;
  int symbolic = symbolic_unset;
  int dynamic_list = dynamic_list_unset;
  const char *interpreter = nullptr;           // -I
  const char *soname = nullptr;                // -h
  std::string rpath;                           // -rpath list joined by the separator; empty: none
  std::string rpath_link;                      // -rpath-link list, the same way
  const char *filter_shlib = nullptr;          // -F
  std::vector<std::string> auxiliary_filters;  // -f
  const char *version_exports_section = nullptr;
  unsigned gpsize = 8;                                 // -G, small-data size
  unsigned unresolved_report_mode = unresolved_error;  // 3 error, 2 warning
  bool task_link = false;
};

// The program name as typed (argv[0]): the process's, not the link's.
extern const char *program_name;

// The driver (driver.cc): runs the whole link and never returns.
[[noreturn]] void run_linker(int argc, char **argv);
void link_cleanup();
void link_assert_handler(const char *format, const char *version, const char *file, int line);

// The stages after the scripts are read: the layout pass (it opens the
// inputs and the output and lays the output out, ld/lang/layout.cc),
// writing the output (ld/lang/output.cc), and the reports that follow: the
// map (ld/lang/map_file.cc), cross references and NOCROSSREFS checks
// (ld/lang/cref.cc) and memory-region usage (ld/lang/regions.cc).
void process_link_statements();
void write_output_file();
void write_map_file();
void write_cross_reference_table(FILE *stream);
void check_nocrossrefs();
void print_memory_usage();

// The default target of every link in this build.
inline constexpr const char *ld_default_vector_name = "sparc-unknown-rtems4.11";
