// The driver's one working state and the entry points its parts share: the
// command line, the specs, the spec interpreter, program search and child
// runs, temporary files, multilib selection and the language flavour hooks.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ocra/driver/opts.h"

// Switch liveness bits.
enum : int {
  SW_LIVE = 1,
  SW_FALSE = 2,
  SW_IGNORE = 4,
  SW_IGNORE_ALWAYS = 8,
  SW_KEEP_LISTED = 16,
};

struct saved_switch {
  std::string text;               // without its leading "-"
  std::vector<std::string> args;  // separate words
  int live_cond = 0;
  bool known = false;
  bool validated = false;
  bool ordering = false;
};

struct compiler_entry {
  const char *suffix;
  const char *spec;
  const char *cpp_spec;
  int combinable;
  int needs_preprocessing;
};

struct input_record {
  std::string name;
  const char *language = nullptr;  // null, a language name, or "*" for a linker word
  const compiler_entry *incompiler = nullptr;
  bool compiled = false;
  bool preprocessed = false;
};

struct named_spec {
  std::string name;
  std::string value;
  bool user = false;
  bool allocated = false;
};

struct builtin_spec {
  const char *name;
  const char *value;  // null: set at run time
};

struct search_prefix {
  std::string prefix;
  int require_machine_suffix = 0;
  bool os_multilib = false;
  int priority = 1;
};

struct search_path {
  std::vector<search_prefix> prefixes;
  size_t max_len = 0;
};

struct temp_name {
  std::string suffix;
  bool unique = false;
  std::string filename;
};

// Everything the driver keeps for one run.
struct driver_state {
  const char *progname = "ocra";
  const char *argv0 = "";
  bool response_file_seen = false;
  std::vector<saved_switch> switches;
  std::vector<input_record> infiles;
  int added_libraries = 0;
  std::vector<compiler_entry> compilers;
  std::vector<std::string> outfiles;
  std::vector<bool> explicit_link_files;
  bool combine_inputs = false;
  int input_file_number = 0;
  const compiler_entry *input_file_compiler = nullptr;
  int execution_count = 0;
  int signal_count = 0;
  int greatest_status = 1;
  int compare_debug = 0;

  options_record options;
  options_record options_set;

  // Command-line settings.
  std::string install_prefix;  // empty: none
  std::string exec_prefix_env;
  std::string progdir_prefix;
  std::string compiler_version;
  std::vector<std::string> user_specs_files;
  const char *spec_lang = nullptr;
  size_t last_language_n_infiles = 0;
  bool have_c = false;
  bool have_o = false;
  int save_temps_flag = 0;
  std::string save_temps_prefix;
  bool save_temps_prefix_set = false;
  std::string sysroot;
  bool sysroot_set = false;
  bool target_system_root_changed = false;
  FILE *report_times_to_file = nullptr;
  bool verbose = false;
  int verbose_only_flag = 0;
  bool print_help_list = false;
  int print_subprocess_help = 0;
  bool print_version = false;
  const char *use_ld = nullptr;
  bool have_fwpa = false;
  std::string compare_debug_opt;
  bool compare_debug_second = false;
  // The switch tables of the first and the second compare-debug compilation,
  // their final-insns dump names, the second one's -auxbase-strip option and
  // the random seed both compilations share.
  std::vector<saved_switch> debug_check_switches[2];
  std::string debug_check_temp_file[2];
  std::string debug_auxbase_opt;
  std::string debug_random_seed;
  bool is_cpp_driver = false;
  bool use_pipes = false;
  bool report_times = false;
  std::string target_sysroot_suffix;
  std::string target_sysroot_hdrs_suffix;
  std::string multilib_dir;  // empty: none
  std::string multilib_os_dir;
  std::string multiarch_dir;
  bool multilib_dir_set = false;
  bool multilib_os_dir_set = false;
  bool multiarch_dir_set = false;

  std::vector<std::string> assembler_options;
  std::vector<std::string> preprocessor_options;
  std::vector<std::string> linker_options;

  search_path exec_prefixes;
  search_path startfile_prefixes;
  search_path include_prefixes;
  std::string install_root;

  // Named specs: newest run-time definitions first, then the built-in and
  // target specs.
  std::vector<named_spec> specs;
  bool specs_initialised = false;
  std::string link_command_spec;
  bool link_command_set = false;

  // Interpreter state.
  std::vector<std::string> argbuf;
  std::string word;
  bool arg_going = false;
  int delete_this_arg = 0;
  bool this_is_output_file = false;
  bool this_is_library_file = false;
  bool this_is_linker_script = false;
  bool input_from_pipe = false;
  const char *suffix_subst = nullptr;
  std::string suffix_subst_text;
  int processing_spec_function = 0;
  // Where each "{" of the spec text being run is closed, found in one pass
  // so that nested braces are not scanned again at every level; one table
  // per text, made when a text starts running and dropped when it ends.
  std::unordered_map<const char *, const char *> *brace_close = nullptr;
  std::vector<temp_name> temp_names;
  std::string input_filename;
  std::string input_basename;
  size_t basename_length = 0;
  size_t suffixed_basename_length = 0;
  std::string input_suffix;
  int input_stat_set = 0;
  unsigned long input_dev = 0, input_ino = 0;

  // Temporary files.
  std::vector<std::string> always_delete;
  // A file a failed step left as it found it is the user's, and stays.
  std::vector<std::string> failure_delete;
  // The files the run writes, as written_files_variable carries them.
  std::string written_files;

  // Multilib used-option set.
  bool mdswitches_built = false;
  std::vector<std::string> mdswitches;
  std::vector<std::string> multilib_defaults_list;
};

// True when NAME is one of the run's input files (by device and inode).
bool is_run_input(const char *name);

// Internal to the toolchain: the files the run writes (its output,
// dependency files, kept intermediates), passed to the children in the
// environment.  Only the compiler proper knows the headers it reads; it
// refuses to read any of these, so that no header is replaced by an
// output.  Each name is its length in decimal, ':' and the name itself, so
// that any byte may be in a name.
inline constexpr const char *written_files_variable = "OCRA_WRITTEN_FILES";
// Adds NAME to the files the children are told the run writes.
void note_written_file(const std::string &name);
driver_state &driver();

// The target and version as the driver shows them.
inline constexpr const char *spec_machine = "sparc-rtems4.11";
const char *version_string();
const char *package_string();
std::string machine_suffix();
std::string short_machine_suffix();
std::string standard_prefix();
std::string standard_exec_prefix();
std::string standard_libexec_prefix();
std::string standard_bindir_prefix();

// Command line.
void process_command(std::vector<decoded_option> &decoded);
void save_switch_record(const char *text, size_t n_args, const char *const *args, bool validated,
                        bool known);
void add_input(const char *name, const char *language);
void add_assembler_word(const char *text, size_t length);
void add_preprocessor_word(const char *text, size_t length);
void add_linker_word(const char *text, size_t length);
extern const option_handlers driver_option_handlers_table;
void set_option_handlers(option_handlers *handlers);
bool driver_handle_option(options_record *opts, options_record *opts_set,
                          const decoded_option *decoded, unsigned lang_mask, int kind,
                          source_loc loc, const option_handlers *handlers, diag_context *dc);

// Specs.
void init_builtin_specs();
void define_spec(const char *name, const char *text, bool user);
const named_spec *find_spec(const char *name);
const char *spec_value(const char *name);
void read_spec_file(const char *filename, bool main_p, bool user_p);
const compiler_entry *find_compiler_for_input(const char *name, size_t length,
                                              const char *language);
void copy_builtin_compilers();
void print_all_specs();

// The interpreter.
int run_compiler_spec(const char *spec);
int interpret_spec(const char *spec, int inswitch, const char *soft_matched_part);
// Runs the spec text from SPEC to END (null: to the end of the text) as part
// of the text being run, sharing its brace table.
int interpret_spec_range(const char *spec, const char *end, int inswitch,
                         const char *soft_matched_part);
int run_spec_string(const char *spec, const char *soft_matched_part);
void set_input(const char *filename);
void apply_self_spec(const char *spec);
void apply_option_default(const char *name, const char *spec);
void validate_all_switches();
void mark_switches_used_by_spec(const char *spec, bool user);
bool switch_matches(const char *atom, const char *end_atom, int starred);
void finish_word();
const char *eval_spec_function(const char *func, const char *args, const char *soft_matched_part);
void export_collect_options();

// Programs, paths, children, temporary files.
void add_search_prefix(search_path *path, const char *prefix, const char *component, int priority,
                       int require_machine_suffix, bool os_multilib);
void add_system_prefix(search_path *path, const char *prefix, const char *component, int priority,
                       int require_machine_suffix, bool os_multilib);
std::string search_file(const search_path *path, const char *name, int mode, bool multilib);
std::string find_file(const char *name);
std::string search_path_string(const search_path *path, const char *prefix, bool check_dir,
                               bool do_multi);
void walk_search_path(const search_path *path, bool do_multi,
                      const std::function<bool(const std::string &)> &fn);
std::string relocate_path(const char *path, const char *key);
void set_install_root(const char *prefix, size_t length);
void export_setting(const std::string &setting);
// "NAME: the error text of errno", the temporary files removed, exit 1.
[[noreturn]] void fatal_with_errno(const char *name);
int run_commands();
void register_temp_file(const char *filename, bool always_delete, bool fail_delete);
void remove_temp_files();
void remove_failure_files();
void clear_failure_queue();
std::string make_temp_file(const char *suffix);
// Writes the words to a new temporary response file (removed at exit unless
// temporaries are kept) and returns its name.
std::string write_temp_response_file(const std::vector<std::string> &words);

// Multilib.
void select_multilib();
void print_multilib_table();
bool multilib_option_used(const char *p, size_t len);
bool is_multilib_default(const char *p, size_t len);

// Flavour hooks: each program links exactly one set.
void lang_specific_driver(std::vector<decoded_option> &decoded, int *added_libraries);
int lang_specific_pre_link();
extern const int lang_specific_extra_outfiles;

int driver_main(int argc, char **argv);
std::string multilib_select_text();
std::string multilib_matches_text();
std::string multilib_reuse_text();
