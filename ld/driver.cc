// The linker driver: process set-up, the settings records and their
// defaults, emulation choice, the command line, the one main script, the
// layout and output stages, the reports and the verdict.  Every failing step
// stops through the message formatter; the files written go to temporaries
// that the verdict renames into place and link_cleanup removes otherwise.
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "ld/callbacks.h"
#include "ld/emul/emulation.h"
#include "ld/lang/inputs.h"
#include "ld/lang/layout.h"
#include "ld/lang/regions.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/options.h"
#include "ld/plugin.h"
#include "ld/script/expressions.h"
#include "ld/script/grammar.h"
#include "ld/script/lexer.h"
#include "ld/search.h"
#include "ld/written_files.h"
#include "libmoru/alloc.h"
#include "libmoru/argv.h"
#include "libmoru/exit_cleanup.h"
#include "libmoru/exit_handlers.h"
#include "libmoru/strutil.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/hash.h"
#include "vof/link.h"
#include "vof/target.h"

const char *program_name = "ld";

namespace {

vof_assert_handler previous_assert_handler = nullptr;

// What --stats measures from: the process's CPU time and program break as
// the driver starts.
struct process_start {
  int64_t cpu_usec;
  char *program_break;
};

const char *const mips_words[] = {"-mips1",  "-mips2",    "-mips3",    "-mips4",
                                  "-mips5",  "-mips32",   "-mips32r2", "-mips32r6",
                                  "-mips64", "-mips64r2", "-mips64r6", "-m486"};

bool is_mips_word(const char *word) {
  for (const char *mips : mips_words)
    if (std::strcmp(word, mips) == 0) return true;
  return false;
}

// The emulation named by LDEMULATION and the last -m of the command line.
const char *chosen_emulation_name(int argc, char **argv) {
  const char *name = std::getenv("LDEMULATION");
  if (name == nullptr) name = "elf32_sparc";
  for (int i = 1; i < argc; ++i) {
    const char *word = argv[i];
    if (std::strncmp(word, "-m", 2) != 0) continue;
    if (word[2] == '\0') {
      if (i + 1 >= argc) ld_report("%P%F: missing argument to -m\n");
      name = argv[++i];
    } else if (!is_mips_word(word)) {
      name = word + 2;
    }
  }
  return name;
}

void set_sysroot(int argc, char **argv) {
  link_run &link = the_link();
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--sysroot=", 10) == 0) {
      link.sysroot = argv[i] + 10;
      break;
    }
  }
  if (link.sysroot.empty()) return;
  vof_heap_text real(realpath_copy(link.sysroot.c_str()));
  link.canonical_sysroot = real != nullptr ? real.get() : link.sysroot;
  link.canonical_sysroot_length = static_cast<int>(link.canonical_sysroot.size());
}

}  // namespace

namespace {

// Prints the text of the open script file, or of the built-in script.
void print_script_text(const char *builtin_text) {
  link_run &link = the_link();
  if (link.saved_script_handle != nullptr) {
    std::rewind(link.saved_script_handle);
    char block[8192];
    size_t count;
    while ((count = std::fread(block, 1, sizeof block, link.saved_script_handle)) > 0)
      std::fwrite(block, 1, count, stdout);
    std::rewind(link.saved_script_handle);
  } else if (builtin_text != nullptr) {
    ld_info("%s", builtin_text);
  }
}

// The one main script: --default-script, else the emulation's default.
void read_main_script() {
  link_run &link = the_link();
  if (link.saved_script_handle == nullptr && link.command_line.default_script != nullptr) {
    open_command_script(link.command_line.default_script);
    link.lexer->script_input_kind = script_input_script;
    parse_script();
  }
  const char *builtin_text = nullptr;
  if (link.saved_script_handle == nullptr) {
    bool is_file = false;
    const char *script = emulation_script_text(&is_file);
    if (is_file) {
      open_default_script(script);
      link.lexer->script_input_kind = script_input_script;
      parse_script();
    } else {
      builtin_text = script;
      lex_push_string(script, "built in linker script", 1);
      link.lexer->script_input_kind = script_input_script;
      parse_script();
    }
  }
  if (link.verbose) {
    ld_info(link.saved_script_handle != nullptr ? "using external linker script:"
                                                : "using internal linker script:");
    ld_info("\n==================================================\n");
    print_script_text(builtin_text);
    ld_info("\n==================================================\n");
  }
}

void open_map_file() {
  link_run &link = the_link();
  if (link.config.map_filename == nullptr) return;
  if (std::strcmp(link.config.map_filename, "-") == 0) {
    link.config.map_file = stdout;
    return;
  }
  link.config.map_file = std::fopen(begin_written_file(link.config.map_filename, "map"), "w");
  if (link.config.map_file == nullptr) {
    vof_set_error(vof_error_system_call);
    ld_report("%P%F: cannot open map file %s: %E\n", link.config.map_filename);
  }
}

bool ends_with_exe_or_dll(const std::string &name) {
  if (name.size() <= 4) return false;
  const char *tail = name.c_str() + name.size() - 4;
  return strcasecmp(tail, ".exe") == 0 || strcasecmp(tail, ".dll") == 0;
}

// --force-exe-suffix: a copy of the output under NAME.exe, made before
// either is put in place.  A copy that could not be written whole is not.
void copy_to_exe_name() {
  const std::string &name = the_link().output_filename;
  if (vof_link_relocatable(&the_link().link_info)) return;
  if (name.size() > 3 && ends_with_exe_or_dll(name)) return;
  std::string copy_name = name + ".exe";
  FILE *source = std::fopen(written_path(name.c_str()), "rb");
  if (source == nullptr) ld_report("%P%F: unable to open for source of copy `%s'\n", name.c_str());
  const char *path = begin_written_file(copy_name.c_str(), "output");
  FILE *destination = std::fopen(path, "wb");
  if (destination == nullptr)
    ld_report("%P%F: unable to open for destination of copy `%s'\n", copy_name.c_str());
  bool whole = true;
  char block[4096];
  size_t count;
  while ((count = std::fread(block, 1, sizeof block, source)) > 0) {
    if (std::fwrite(block, 1, count, destination) != count) {
      ld_report("%P: Error writing file `%s'\n", copy_name.c_str());
      whole = false;
    }
  }
  std::fclose(source);
  if (std::fclose(destination) != 0) {
    ld_report("%P: Error closing file `%s'\n", copy_name.c_str());
    whole = false;
  }
  if (!whole) discard_written_file(path);
}

// Closes the map file; what could not be written fails the link.
void close_map_file() {
  FILE *map = the_link().config.map_file;
  if (map == nullptr || map == stdout) return;
  the_link().config.map_file = nullptr;
  bool failed = std::ferror(map) != 0;
  int error = failed ? EIO : 0;
  if (std::fclose(map) != 0) {
    failed = true;
    error = errno;
  }
  if (!failed) return;
  errno = error;
  vof_set_error(vof_error_system_call);
  ld_report("%P%F: cannot write map file %s: %E\n", the_link().config.map_filename);
}

void print_statistics(const process_start &start) {
  std::fflush(stdout);
  int64_t used = process_cpu_time_usec() - start.cpu_usec;
  char *now_break = static_cast<char *>(sbrk(0));
  long data_size = static_cast<long>(now_break - start.program_break);
  std::fprintf(stderr, "%s: total time in link: %ld.%06ld\n", program_name,
               static_cast<long>(used / 1000000), static_cast<long>(used % 1000000));
  std::fprintf(stderr, "%s: data size %ld\n", program_name, data_size);
  std::fflush(stderr);
}

[[noreturn]] void deliver_verdict(const process_start &start) {
  link_run &link = the_link();
  if (link.config.make_executable || link.command_line.noinhibit_exec) {
    // Closing frees the file object, also when it fails: the message names
    // the output by the name it was given.
    vof *output = link.link_info.output_file;
    link.link_info.output_file = nullptr;
    if (output != nullptr) {
      std::string name = vof_file_name(output);
      vof_set_error(vof_error_none);
      if (!close_written_output(output)) {
        // A stream that fails only as it closes leaves the library's error
        // unset: the system's error is the reason.
        if (vof_last_error() == vof_error_none) vof_set_error(vof_error_system_call);
        ld_report("%F%s: final close failed: %E\n", name.c_str());
      }
    }
    close_map_file();
    if (link.command_line.force_exe_suffix) copy_to_exe_name();
    commit_written_files();
    if (link.config.stats) print_statistics(start);
    link.output_filename.clear();
    exit_with_cleanup(0);
  }
  if (link.trace_files)
    ld_info("%P: link errors found, deleting executable `%s'\n", link.output_filename.c_str());
  exit_with_cleanup(1);
}

}  // namespace

void link_cleanup() {
  close_unused_archives();
  (void)vof_cache_release_all();
  // After the files close: claimed files hold what the plug-ins reported.
  plugin_cleanup_all();
  // What a successful link wrote is in place by now; anything else was
  // written to temporaries only.
  discard_written_files();
}

void link_assert_handler(const char *format, const char *version, const char *file, int line) {
  if (previous_assert_handler != nullptr) previous_assert_handler(format, version, file, line);
  the_link().config.make_executable = false;
}

void run_linker(int argc, char **argv) {
  const process_start start{process_cpu_time_usec(), static_cast<char *>(sbrk(0))};
  // The link's state: the driver never returns, so it lives until exit.
  link_run link;
  std::setlocale(LC_MESSAGES, "");
  std::setlocale(LC_CTYPE, "");
  program_name = argv[0];
  set_allocation_program_name(program_name);
  expand_response_files(&argc, &argv);

  (void)vof_library_init();
  vof_set_program_name_for_errors(program_name);
  previous_assert_handler = vof_install_assert_handler(link_assert_handler);
  if (add_exit_handler(link_cleanup) != 0) report_out_of_memory(sizeof(void *));

  set_sysroot(argc, argv);
  if (!vof_choose_default_target(ld_default_vector_name)) {
    ld_report("%X%P: can't set VOF default target to `%s': %E\n", ld_default_vector_name);
    exit_with_cleanup(1);
  }
  add_search_arch("");

  select_emulation(chosen_emulation_name(argc, argv));
  link.default_target = emulation_target_name_for(argc, argv);
  link.config.maxpagesize = vof_emulation_max_page_size(link.default_target);
  link.config.commonpagesize =
      vof_emulation_common_page_size(link.default_target, link.link_extra.relro);

  layout_init();
  emulation_init_defaults();
  link.has_input_file = false;

  parse_link_options(argc, argv);
  load_plugins();
  if (link.config.hash_table_size != 0) vof_hash_choose_default_size(link.config.hash_table_size);
  emulation_script_symbols();

  read_main_script();
  if (link.command_line.print_output_format) ld_info("%s\n", choose_output_target());
  add_output_file_statement();

  if (argc == 2 && link.version_printed) exit_with_cleanup(0);
  if (!link.has_input_file) {
    if (link.version_printed || link.command_line.print_output_format) exit_with_cleanup(0);
    ld_report("%P%F: no input files\n");
  }
  if (link.trace_files) ld_info("%P: mode %s\n", link.emulation->current_emulation->name);
  emulation_scripts_parsed();
  open_map_file();

  process_link_statements();

  if (link.link_info.output_file != nullptr) {
    if (vof_link_relocatable(&link.link_info))
      link.link_info.output_file->flags &= ~EXEC_P;
    else
      link.link_info.output_file->flags |= EXEC_P;
    if ((link.link_extra.compress_debug & 1) != 0) {
      link.link_info.output_file->flags |= COMPRESS;
      if (link.link_extra.compress_debug == 5)
        link.link_info.output_file->flags |= COMPRESS_ELF_HEADER;
    }
  }
  write_output_file();

  if (link.config.map_file != nullptr) write_map_file();
  if (link.command_line.cref)
    write_cross_reference_table(link.config.map_file != nullptr ? link.config.map_file : stdout);
  if (link.regions->nocrossref_lists != nullptr) check_nocrossrefs();
  if (link.command_line.print_memory_usage) print_memory_usage();
  expression_finish();
  layout_finish();
  deliver_verdict(start);
}
