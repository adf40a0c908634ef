// Disassembly, the source-file and library listings, and the environment
// and terminal commands.
#include <regex.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zek/api/run_control.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/disasm.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/progspace.h"
#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_out.h"
#include "zek/mi/mi_parse.h"
#include "zek/support/command_line.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui_out.h"
#include "zek/symtab/line_table.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/solib.h"
#include "zek/symtab/source.h"
#include "zek/symtab/source_listing.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/value/eval.h"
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
        low = parse_eval_to_address(oarg);
        break;
      case END_OPT:
        high = parse_eval_to_address(oarg);
        break;
      case ADDR_OPT:
        addr = parse_eval_to_address(oarg);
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
  static const zek_disassembly_flags flags_of[] = {0, 1, 2, 3, 32, 34};
  if (mode < 0 || mode > 5)
    raise_error("-data-disassemble: Mode argument must be in the range 0-5.");
  if (file_form) {
    symtab *st = find_symtab_by_file_name(file);
    if (!st) raise_error("-data-disassemble: Invalid filename.");
    uint64_t pc = 0;
    if (!line_start_pc(st, line, &pc)) raise_error("-data-disassemble: Invalid line number");
    addr = pc;
  }
  if (!range_form) {
    if (!find_pc_partial_function(addr, nullptr, &low, &high))
      raise_error("-data-disassemble: No function contains specified address");
  }
  disassemble_range(current_architecture(), current_uiout, flags_of[mode], count, low, high);
}

void mi_file_list_exec_source_file_handler(const char *, char **argv, int argc) {
  mi_check_no_options("-file-list-exec-source-file", argc, argv);
  ensure_default_source_position();
  symtab_and_line sal = current_source_position();
  if (sal.st == nullptr) raise_error("-file-list-exec-source-file: No symtab");
  ui_out *out = current_uiout;
  out->signed_field("line", sal.line);
  out->string_field("file", symtab_display_file_name(sal.st));
  out->string_field("fullname", symtab_full_path(sal.st));
  out->signed_field("macro-info",
                    sal.st->compunit != nullptr && sal.st->compunit->macros != nullptr ? 1 : 0);
}

void mi_file_list_exec_source_files_handler(const char *, char **argv, int argc) {
  mi_check_no_options("-file-list-exec-source-files", argc, argv);
  ui_out *out = current_uiout;
  ui_out_emit_list list(out, "files");
  for (objfile *of : current_program_space()->objfiles)
    for (compunit_symtab *cu = of->compunits; cu; cu = cu->next)
      for (symtab *st = cu->filetabs; st; st = st->next) {
        ui_out_emit_tuple tuple(out, nullptr);
        out->string_field("file", symtab_display_file_name(st));
        out->string_field("fullname", symtab_full_path(st));
      }
  map_symbol_filenames_all(
      [out](const char *name, const char *fullname) {
        ui_out_emit_tuple tuple(out, nullptr);
        out->string_field("file", name);
        if (fullname) out->string_field("fullname", fullname);
      },
      true);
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
  for (so_list *so = current_program_space()->so_list_head; so; so = so->next) {
    if (so->host_name[0] == '\0') continue;
    if (have_pattern && regexec(&pattern, so->host_name, 0, nullptr, 0) != 0) continue;
    ui_out_emit_tuple tuple(out, nullptr);
    out->string_field("id", so->reported_name);
    out->string_field("target-name", so->reported_name);
    out->string_field("host-name", so->host_name);
    out->signed_field("symbols-loaded", so->symbols_read ? 1 : 0);
    out->formatted_field("thread-group", "i%d", current_inferior()->number);
    ui_out_emit_list ranges(out, "ranges");
    ui_out_emit_tuple range(out, nullptr);
    if (so->high_address != 0) {
      int bits = zekarch_addr_bit(target_zekarch());
      out->address_field("from", bits, so->low_address);
      out->address_field("to", bits, so->high_address);
    }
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
  if (reset) {
    std::free(source_path);
    reset_source_path();
  }
  for (int i = argc - 1; i >= oind; --i)
    if (*argv[i] != '\0') prepend_directories(argv[i], &source_path, false);
  current_uiout->string_field("source-path", source_path ? source_path : "");
  forget_source_locations();
}

void mi_inferior_tty_set_handler(const char *, char **argv, int argc) {
  set_program_terminal(argc > 0 ? argv[0] : nullptr);
}

void mi_inferior_tty_show_handler(const char *, char **argv, int argc) {
  const char *tty = program_terminal();
  mi_check_no_options("-inferior-tty-show", argc, argv);
  if (tty) current_uiout->string_field("inferior_tty_terminal", tty);
}
