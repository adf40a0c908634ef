// Disassembly, the source-file and library listings, and the environment
// and terminal commands.
#include <regex.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zek/api/handles.h"
#include "zek/api/run_control.h"
#include "zek/api/source_files.h"
#include "zek/api/symbol_search.h"
#include "zek/api/threads.h"
#include "zek/api/value_ref.h"
#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_out.h"
#include "zek/mi/mi_parse.h"
#include "zek/support/command_line.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui_out.h"
#include "zeksupport/common_types.h"
#include "zeksupport/errors.h"

void mi_data_disassemble_handler(const char *, char **argv, int argc) {
  enum { FILE_OPT, LINE_OPT, NUM_OPT, START_OPT, END_OPT, ADDR_OPT };
  static const mi_option opts[] = {{"f", FILE_OPT, 1},  {"l", LINE_OPT, 1}, {"n", NUM_OPT, 1},
                                   {"s", START_OPT, 1}, {"e", END_OPT, 1},  {"a", ADDR_OPT, 1},
                                   {nullptr, 0, 0}};
  bool seen[6] = {};
  const char *file = nullptr;
  int line = 0, count = -1;
  CORE_ADDR low = 0, high = 0, addr = 0;
  int oind = 0;
  char *oarg = nullptr;
  for (;;) {
    int opt = mi_getopt_strict("-data-disassemble", argc, argv, opts, &oind, &oarg);
    if (opt < 0) break;
    seen[opt] = true;
    switch (opt) {
      case FILE_OPT:
        file = oarg;
        break;
      case LINE_OPT:
        line = static_cast<int>(std::strtol(oarg, nullptr, 10));
        break;
      case NUM_OPT:
        count = static_cast<int>(std::strtol(oarg, nullptr, 10));
        break;
      case START_OPT:
        low = value_ref::evaluate(oarg).as_address();
        break;
      case END_OPT:
        high = value_ref::evaluate(oarg).as_address();
        break;
      case ADDR_OPT:
        addr = value_ref::evaluate(oarg).as_address();
        break;
    }
  }
  bool file_form =
      seen[FILE_OPT] && seen[LINE_OPT] && !seen[START_OPT] && !seen[END_OPT] && !seen[ADDR_OPT];
  bool range_form = seen[START_OPT] && seen[END_OPT] && !seen[FILE_OPT] && !seen[LINE_OPT] &&
                    !seen[NUM_OPT] && !seen[ADDR_OPT];
  bool addr_form = seen[ADDR_OPT] && !seen[FILE_OPT] && !seen[LINE_OPT] && !seen[NUM_OPT] &&
                   !seen[START_OPT] && !seen[END_OPT];
  if (!(file_form || range_form || addr_form) || argc - oind != 1)
    raise_error(
        "-data-disassemble: Usage: ( [-f filename -l linenum [-n howmany]] | [-s startaddr -e "
        "endaddr] | [-a addr] ) [--] mode.");
  long mode = std::strtol(argv[oind], nullptr, 10);
  if (mode < 0 || mode > 5)
    raise_error("-data-disassemble: Mode argument must be in the range 0-5.");
  if (file_form) {
    uint64_t pc = 0;
    line_address_lookup found = file_line_address(file, line, &pc);
    if (found == line_address_lookup::no_file) raise_error("-data-disassemble: Invalid filename.");
    if (found == line_address_lookup::no_line)
      raise_error("-data-disassemble: Invalid line number");
    addr = pc;
  }
  if (!range_form) {
    if (!function_range_of(addr, &low, &high))
      raise_error("-data-disassemble: No function contains specified address");
  }
  arch_handle::selected().disassemble(current_uiout, static_cast<int>(mode), count, low, high);
}

void mi_file_list_exec_source_file_handler(const char *, char **argv, int argc) {
  mi_check_no_options("-file-list-exec-source-file", argc, argv);
  source_position position;
  if (!default_source_position(&position)) raise_error("-file-list-exec-source-file: No symtab");
  ui_out *out = current_uiout;
  out->signed_field("line", position.line);
  out->string_field("file", position.file.display_name());
  out->string_field("fullname", position.file.full_path());
  out->signed_field("macro-info", position.has_macros ? 1 : 0);
}

void mi_file_list_exec_source_files_handler(const char *, char **argv, int argc) {
  mi_check_no_options("-file-list-exec-source-files", argc, argv);
  ui_out *out = current_uiout;
  ui_out_emit_list list(out, "files");
  for_each_source_file([out](const char *name, const char *full) {
    ui_out_emit_tuple tuple(out, nullptr);
    out->string_field("file", name);
    if (full) out->string_field("fullname", full);
  });
}

void mi_file_list_shared_libraries_handler(const char *, char **argv, int argc) {
  if (argc > 1) raise_error("Usage: -file-list-shared-libraries [REGEXP]");
  regex_t pattern;
  bool have_pattern = argc == 1;
  if (have_pattern) {
    int rc = regcomp(&pattern, argv[0], REG_NOSUB);
    if (rc != 0) {
      char message[256];
      regerror(rc, &pattern, message, sizeof message);
      raise_error("Invalid regexp: %s", message);
    }
  }
  struct freer {
    regex_t *p;
    ~freer() {
      if (p) regfree(p);
    }
  } free_pattern{have_pattern ? &pattern : nullptr};
  ui_out *out = current_uiout;
  ui_out_emit_list list(out, "shared-libraries");
  for (const shared_library &lib : shared_libraries()) {
    if (lib.host_name[0] == '\0') continue;
    if (have_pattern && regexec(&pattern, lib.host_name, 0, nullptr, 0) != 0) continue;
    ui_out_emit_tuple tuple(out, nullptr);
    mi_write_library(out, lib, true);
  }
}

// ---------------------------------------------------------------------------

void mi_environment_cd_handler(const char *, char **argv, int argc) {
  if (argc != 1) raise_error("-environment-cd: Usage DIRECTORY");
  std::string line = std::string("cd ") + argv[0];
  execute_command(line.c_str(), 0);
}

void mi_environment_directory_handler(const char *, char **argv, int argc) {
  dont_repeat_command();
  if (mi_output_version(current_uiout) == 1) {
    for (int i = argc - 1; i >= 0; --i) execute_command((std::string("dir ") + argv[i]).c_str(), 0);
    return;
  }
  static const mi_option opts[] = {{"r", 0, 0}, {nullptr, 0, 0}};
  int oind = 0;
  char *oarg = nullptr;
  bool reset = false;
  while (mi_getopt_strict("-environment-directory", argc, argv, opts, &oind, &oarg) == 0)
    reset = true;
  if (reset) reset_source_search_path();
  for (int i = argc - 1; i >= oind; --i)
    if (*argv[i] != '\0') prepend_source_directories(argv[i]);
  current_uiout->string_field("source-path", source_search_path().c_str());
  forget_found_sources();
}

void mi_inferior_tty_set_handler(const char *, char **argv, int argc) {
  set_program_terminal(argc > 0 ? argv[0] : nullptr);
}

void mi_inferior_tty_show_handler(const char *, char **argv, int argc) {
  const char *tty = program_terminal();
  mi_check_no_options("-inferior-tty-show", argc, argv);
  if (tty) current_uiout->string_field("inferior_tty_terminal", tty);
}
