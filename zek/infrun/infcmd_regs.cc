// The register and process displays: "info registers" by register or
// group, "info all-registers", "info float", "info vector", "info proc"
// and its subcommands, with the architecture's default printers.
#include <cctype>
#include <cstring>

#include "zek/arch/register_completer.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/arch/reggroups.h"
#include "zek/arch/user_regs.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/completer.h"
#include "zek/infrun/infcmd.h"
#include "zek/lang/language.h"
#include "zek/value/register_print.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/target/target.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "vof/file.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

// Prints registers and process details for the "info" commands. The register displays first make
// sure that the target supplies registers, then work on the selected frame and its architecture,
// which does the printing except for user registers. The "info proc" family runs through one
// helper that offers the request to the target and then to the architecture, with an enum value
// telling the subcommands apart. The registration function at the end builds the help texts and
// fills the "info proc" list.
void require_registers() {
  if (!target_supplies_registers()) raise_error("The program has no registers now.");
}

bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// ARGS is a blank-separated list, each word taken first as a register name and then as a group;
// null asks for the frame's register set as a whole, passed on as number -1. Words are handled one
// at a time, so those before a bad one have already been printed when the error is raised.
void registers_info(const char *args, int all) {
  require_registers();
  frame_info *frame = get_selected_frame();
  zekarch *arch = get_frame_arch(frame);
  if (args == nullptr) {
    zekarch_print_registers_info(arch, zek_stdout, frame, -1, all);
    return;
  }
  while (*args != '\0') {
    while (is_blank(*args)) ++args;
    if (*args == '$') ++args;
    if (*args == '\0' || is_blank(*args)) raise_error("Missing register name");
    const char *start = args;
    while (*args != '\0' && !is_blank(*args)) ++args;
    int len = static_cast<int>(args - start);

    int regnum = register_number_by_name(arch, start, len);
    if (regnum >= 0) {
      // Numbers from the cooked count upwards are user registers, whose value is worked out from
      // the frame. With 100 cooked registers, 99 goes to the architecture's printer and 100 to
      // value_of_user_reg.
      if (regnum >= cooked_register_count(arch)) {
        value *val = value_of_user_reg(regnum, frame);
        print_one_register(zek_stdout, register_name_by_number(arch, regnum), val);
      } else {
        zekarch_print_registers_info(arch, zek_stdout, frame, regnum, all);
      }
      continue;
    }
    const reggroup *group = nullptr;
    // Only the typed length is compared, so an abbreviation matches and the first group in the
    // architecture's order wins: "gen" would find a group named "general".
    for (const reggroup *g = reggroup_next(arch, nullptr); g != nullptr; g = reggroup_next(arch, g))
      if (std::strncmp(start, reggroup_get_name(g), static_cast<size_t>(len)) == 0) {
        group = g;
        break;
      }
    if (group == nullptr) raise_error("Invalid register `%.*s'", len, start);
    for (int r = 0; r < cooked_register_count(arch); ++r)
      if (zekarch_register_reggroup_p(arch, r, group))
        zekarch_print_registers_info(arch, zek_stdout, frame, r, all);
  }
}

void info_registers_command(const char *args, int) { registers_info(args, 0); }
void info_all_registers_command(const char *args, int) { registers_info(args, 1); }

void info_float_command(const char *args, int) {
  require_registers();
  frame_info *frame = get_selected_frame();
  zekarch_print_float_info(get_frame_arch(frame), zek_stdout, frame, args);
}

void info_vector_command(const char *args, int) {
  require_registers();
  frame_info *frame = get_selected_frame();
  zekarch *arch = get_frame_arch(frame);
  // An architecture with its own vector printer takes over completely, ARGS included. Otherwise
  // ARGS has no effect and the registers of the vector group are printed one by one, with a
  // message when the group is empty.
  if (zekarch_print_vector_info_p(arch)) {
    zekarch_print_vector_info(arch, zek_stdout, frame, args);
    return;
  }
  bool printed = false;
  for (int r = 0; r < cooked_register_count(arch); ++r)
    if (zekarch_register_reggroup_p(arch, r, vector_reggroup)) {
      zekarch_print_registers_info(arch, zek_stdout, frame, r, 1);
      printed = true;
    }
  if (!printed) printf_paged(zek_stdout, "No vector information\n");
}

// The process-information kinds the targets are asked for.
enum info_proc_what {
  // The values count from 0 for IP_MINIMAL to 8 for IP_ALL. The enum is visible only in this file,
  // so the target and the architecture receive the kind as a plain number, and inserting or
  // reordering entries changes what they are asked for.
  IP_MINIMAL,
  IP_MAPPINGS,
  IP_STATUS,
  IP_STAT,
  IP_CMDLINE,
  IP_EXE,
  IP_CWD,
  IP_FILES,
  IP_ALL
};

// The target is asked first, and a true result ends the matter; the architecture's handler is the
// fallback, and the error is raised only when neither serves.
void info_proc_with(const char *args, info_proc_what what) {
  if (target_info_proc(args, what)) return;
  zekarch *arch = current_architecture();
  if (zekarch_info_proc_p(arch)) {
    zekarch_info_proc(arch, args, what);
    return;
  }
  raise_error("Not supported on this target.");
}

void info_proc_command(const char *args, int) { info_proc_with(args, IP_MINIMAL); }
void info_proc_mappings(const char *args, int) { info_proc_with(args, IP_MAPPINGS); }
void info_proc_stat(const char *args, int) { info_proc_with(args, IP_STAT); }
void info_proc_status(const char *args, int) { info_proc_with(args, IP_STATUS); }
void info_proc_cwd(const char *args, int) { info_proc_with(args, IP_CWD); }
void info_proc_cmdline(const char *args, int) { info_proc_with(args, IP_CMDLINE); }
void info_proc_exe(const char *args, int) { info_proc_with(args, IP_EXE); }
void info_proc_files(const char *args, int) { info_proc_with(args, IP_FILES); }
void info_proc_all(const char *args, int) { info_proc_with(args, IP_ALL); }

// A prefix command's list, filled at start-up: a command table, not
// session state.
static cmd_list &info_proc_cmdlist() {
  static cmd_list list;
  return list;
}

}  // namespace

void init_register_commands() {
  static const char registers_tail[] =
      "One or more register names as argument means describe the given registers.\nOne or more "
      "register group names as argument means describe the registers\nin the named register "
      "groups.";
  static const std::string registers_doc =
      std::string("List of integer registers and their contents, for selected stack frame.\n") +
      registers_tail;
  static const std::string all_registers_doc =
      std::string("List of all registers and their contents, for selected stack frame.\n") +
      registers_tail;
  cmd_list_element *c =
      add_info_command("registers", info_registers_command, registers_doc.c_str());
  set_command_completer(c, register_or_group_completer);
  add_info_alias("r", "registers", 1);
  c = add_info_command("all-registers", info_all_registers_command, all_registers_doc.c_str());
  set_command_completer(c, register_or_group_completer);
  add_info_command("float", info_float_command, "Print the status of the floating point unit.");
  add_info_command("vector", info_vector_command, "Print the status of the vector unit.");

  // The 1 here contrasts with the 0 given for "unset": the text after "info proc" may be a process
  // id rather than a subcommand, and it then goes to info_proc_command.
  add_prefix_command("proc", class_status, info_proc_command,
                     "Show additional information about a process.\nSpecify any process id, or "
                     "use the program being debugged by default.",
                     &info_proc_cmdlist(), "info proc ", 1, &cli_lists.infolist);
  static const struct {
    const char *name;
    cmd_simple_func handler;
    const char *doc;
  } subcommands[] = {
      {"mappings", info_proc_mappings, "List memory regions mapped by the specified process."},
      {"stat", info_proc_stat, "List process info from /proc/PID/stat."},
      {"status", info_proc_status, "List process info from /proc/PID/status."},
      {"cwd", info_proc_cwd, "List current working directory of the specified process."},
      {"cmdline", info_proc_cmdline, "List command line arguments of the specified process."},
      {"exe", info_proc_exe, "List absolute filename for executable of the specified process."},
      {"files", info_proc_files, "List files opened by the specified process."},
      {"all", info_proc_all, "List all available info about the specified process."},
  };
  // The subcommands go into the same list object the prefix was given, which is how "info proc"
  // finds them. A new kind needs an enum value, a handler and a table row.
  for (const auto &s : subcommands)
    add_command(s.name, class_status, s.handler, s.doc, &info_proc_cmdlist());
}
