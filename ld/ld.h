// The linker's process-wide settings: the link record shared with the
// object-file library, the linker's own configuration, what the command line
// decided, and the driver state every stage reads.  `main` gives them their
// defaults before the command line is parsed; they live until exit.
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

// The flags that every following input statement copies; --push-state saves
// a copy and links it from here, --pop-state restores it.
struct input_flags_record {
  uint16_t bits;
  input_flags_record *pushed;
};
extern input_flags_record current_input_flags;

// Link settings that belong with vof_link_info but that the object-file
// library does not carry yet; the layout reads them here until they move.
struct link_settings_extra {
  int relax_state;  // -1 not chosen, 0 --relax, 2 off; 0 and 1 mean on
  int relax_pass;
  int compress_debug;  // 0 none, 3 zlib-gnu, 5 zlib-gabi; bit 0 means compress
  bool allow_multiple_definition;
  bool nocopyreloc;
  bool relro;
  bool report_plugin_symbols;  // --verbose=2 and above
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

extern vof_link_info link_info;
extern link_settings_extra link_extra;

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
  bool build_constructors;
  bool make_executable;  // cleared by every error that lets the link go on
  bool magic_demand_paged;
  bool text_read_only;
  bool separate_code;
  char rpath_separator;
  unsigned split_by_reloc;
  uint64_t split_by_file;
  int section_check_mode;  // -1 decide later, 0 off, 1 on
  unsigned long hash_table_size;
  vof_vma maxpagesize;
  vof_vma commonpagesize;
  const char *map_filename;  // "-" for standard output
  FILE *map_file;
  bool stats;
  bool has_shared;  // the emulation can make and use shared libraries
  bool dynamic_link;
  bool force_common_definition;  // -d
  bool inhibit_common_definition;
  bool only_cmd_line_lib_dirs;  // -nostdlib
  bool unique_orphan_sections;  // --unique without a section
  bool warn_common;
  bool warn_constructors;
  bool warn_multiple_gp;
  bool warn_once;
  bool warn_section_align;
  bool fatal_warnings;
  bool accept_unknown_input_arch;
  int sort_section;     // section_sort_kind
  int sort_common;      // common_sort_kind
  int orphan_handling;  // orphan_handling_kind
};
extern linker_config config;

// What the command line decided; read by the rest of the link.
enum endian_choice : int { endian_unset = 0, endian_big = 1, endian_little = 2 };
enum symbolic_mode : int { symbolic_unset = 0, symbolic_all = 1, symbolic_functions = 2 };
enum dynamic_list_mode : int {
  dynamic_list_unset = 0,
  dynamic_list_data = 1,
  dynamic_list_file = 2,
};

struct command_line_settings {
  bool warn_mismatch;
  bool warn_search_mismatch;
  const char *default_script;  // --default-script, -dT
  bool force_exe_suffix;
  bool cref;
  bool print_output_format;
  bool print_memory_usage;
  bool embedded_relocs;
  bool noinhibit_exec;
  int endian;                                  // endian_choice
  int symbolic;                                // symbolic_mode
  int dynamic_list;                            // dynamic_list_mode
  const char *interpreter;                     // -I
  const char *soname;                          // -h
  std::string rpath;                           // -rpath list joined by the separator; empty: none
  std::string rpath_link;                      // -rpath-link list, the same way
  const char *filter_shlib;                    // -F
  std::vector<std::string> auxiliary_filters;  // -f
  const char *version_exports_section;
  unsigned gpsize;                  // -G, small-data size
  unsigned unresolved_report_mode;  // 3 error, 2 warning
  bool task_link;
};
extern command_line_settings command_line;

// Driver state.
extern const char *program_name;  // argv[0] as typed
extern bool demangling;
extern std::string sysroot;  // the text after the first --sysroot=
extern std::string canonical_sysroot;
extern int canonical_sysroot_length;  // -1 without a sysroot
extern bool version_printed;          // -v, -V, --verbose
extern bool has_input_file;           // an input statement was made
extern bool trace_files;              // -t
extern bool verbose;                  // --verbose
extern std::string output_filename;   // "a.out" until -o or the script
extern bool delete_output_file_on_failure;
extern FILE *saved_script_handle;     // the most recently opened script
extern FILE *previous_script_handle;  // kept while a -T script is parsed
extern const char *default_target;    // the emulation's default target name

// The driver (driver.cc): runs the whole link and never returns.
[[noreturn]] void run_linker(int argc, char **argv);
void link_cleanup();
// Gives the settings records and the driver state their start-of-link
// values (the driver, and tests that run many links in one process).
void set_link_defaults();
void link_assert_handler(const char *format, const char *version, const char *file, int line);

// The stages after the scripts are read: the layout pass (it opens the
// inputs and the output and lays the output out, ld/lang/layout.cc),
// writing the output (ld/lang/output.cc), and the reports that follow
// (ld/link_stages.cc stands in for those not built yet).
void process_link_statements();
void write_output_file();
void write_map_file();
void write_cross_reference_table(FILE *stream);
void check_nocrossrefs();
void print_memory_usage();

// The default target of every link in this build.
inline constexpr const char *ld_default_vector_name = "sparc-unknown-rtems4.11";
