// Guile is known by name and suffix only: its commands and settings exist
// so that scripts written for it parse, and every use says it is missing.
#include "zek/python/guile.h"

#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_script.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zeksupport/errors.h"

namespace {

constexpr char guile_unsupported[] = "Guile scripting is not supported in this copy of ZEK.";

constexpr char excp_none[] = "none";
constexpr char excp_full[] = "full";
constexpr char excp_message[] = "message";
const char *const excp_enums[] = {excp_none, excp_full, excp_message, nullptr};

struct guile_commands {
  cmd_list set_guile_list;
  cmd_list show_guile_list;
  cmd_list info_guile_list;
  const char *print_excp = excp_message;
};

guile_commands &commands() {
  static guile_commands c;
  return c;
}

const session_snapshot_registration print_excp_reset(commands().print_excp);

bool has_argument(const char *arg) {
  while (arg && (*arg == ' ' || *arg == '\t')) ++arg;
  return arg && *arg;
}

void guile_repl_command(const char *arg, int) {
  if (has_argument(arg)) raise_error("guile-repl currently does not take any arguments.");
  raise_error("%s", guile_unsupported);
}

void guile_command(const char *arg, int) {
  if (has_argument(arg)) raise_error("%s", guile_unsupported);
  counted_command_line block = build_control_command_line(guile_control, "");
  if (block) run_control_command_untraced(block.get());
}

void set_guile_command(const char *, int) {
  print_help_list(&commands().set_guile_list, "set guile ", -1, zek_stdout);
}

void show_guile_command(const char *, int from_tty) {
  show_settings_list(&commands().show_guile_list, from_tty, "");
}

void info_guile_command(const char *, int) {
  printf_unpaged(zek_stdout, "\"info guile\" must be followed by the name of an info command.\n");
  print_help_list(&commands().info_guile_list, "info guile ", -1, zek_stdout);
}

}  // namespace

void guile_initialize() {
  guile_commands &c = commands();
  clear_command_list(&c.set_guile_list);
  clear_command_list(&c.show_guile_list);
  clear_command_list(&c.info_guile_list);
  add_command("guile-repl", class_obscure, guile_repl_command,
              "Start a Guile interactive prompt.\n\nGuile scripting is not supported in this copy "
              "of ZEK.\nThis command is only a placeholder.",
              &cli_lists.cmdlist);
  add_alias_of("gr", "guile-repl", class_obscure, 1, &cli_lists.cmdlist);
  add_command("guile", class_obscure, guile_command,
              "Evaluate a Guile expression.\n\nGuile scripting is not supported in this copy of "
              "ZEK.\nThis command is only a placeholder.",
              &cli_lists.cmdlist);
  add_alias_of("gu", "guile", class_obscure, 1, &cli_lists.cmdlist);
  add_prefix_command("guile", class_obscure, set_guile_command,
                     "Prefix command for Guile preference settings.", &c.set_guile_list,
                     "set guile ", 0, &cli_lists.setlist);
  add_alias_of("gu", "guile", class_obscure, 1, &cli_lists.setlist);
  add_prefix_command("guile", class_obscure, show_guile_command,
                     "Prefix command for Guile preference settings.", &c.show_guile_list,
                     "show guile ", 0, &cli_lists.showlist);
  add_alias_of("gu", "guile", class_obscure, 1, &cli_lists.showlist);
  add_prefix_command("guile", class_obscure, info_guile_command,
                     "Prefix command for Guile info displays.", &c.info_guile_list, "info guile ",
                     0, &cli_lists.infolist);
  add_alias_of("gu", "guile", class_obscure, 1, &cli_lists.infolist);
  add_setshow_enum_setting("print-stack", class_none, excp_enums, &c.print_excp,
                           "Set mode for Guile exception printing on error.",
                           "Show the mode of Guile exception printing on error.",
                           "none  == no stack or message will be printed.\nfull == a message "
                           "and a stack will be printed.\nmessage == an error message without a "
                           "stack will be printed.",
                           nullptr, nullptr, &c.set_guile_list, &c.show_guile_list);
}
