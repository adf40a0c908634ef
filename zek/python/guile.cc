// Guile is known by name and suffix only: its commands and settings exist
// so that scripts written for it parse, and every use says it is missing.
#include "zek/python/guile.h"

#include "zek/api/commands.h"
#include "zek/api/scripts.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zeksupport/errors.h"

namespace {

// Registers a command set whose evaluating commands end in an error, while the prefix commands and
// one setting work normally. A single static record holds the set, show and info sublists plus the
// setting's value; the handlers print from those lists and guile_initialize fills them. A script
// block typed under the guile command is passed to the general block reader instead of being
// refused at once.
constexpr char guile_unsupported[] = "Guile scripting is not supported in this copy of ZEK.";

constexpr char excp_none[] = "none";
constexpr char excp_full[] = "full";
constexpr char excp_message[] = "message";
// The null closes the list of accepted values. The default, excp_message, is one of these same
// pointers.
const char *const excp_enums[] = {excp_none, excp_full, excp_message, nullptr};

// The sublists are created once, on the first call of commands(), and then reused. The setting is
// registered with the address of print_excp, so this record must stay in place for the whole run.
struct guile_commands {
  cmd_list *set_guile_list = new_command_list();
  cmd_list *show_guile_list = new_command_list();
  cmd_list *info_guile_list = new_command_list();
  const char *print_excp = excp_message;
};

guile_commands &commands() {
  static guile_commands c;
  return c;
}

// Skips blanks and tabs only. A null pointer, "" and " \t" count as no argument; " x" counts as
// one.
bool has_argument(const char *arg) {
  while (arg && (*arg == ' ' || *arg == '\t')) ++arg;
  return arg && *arg;
}

// Raises an error on both paths; an argument only changes the message.
void guile_repl_command(const char *arg, int) {
  if (has_argument(arg)) raise_error("guile-repl currently does not take any arguments.");
  raise_error("%s", guile_unsupported);
}

// An inline expression is refused immediately. Without one, the block is read as a Guile block;
// when such a block reaches eval_ext_lang_from_control_command, the missing ops raise the
// unsupported error.
void guile_command(const char *arg, int) {
  if (has_argument(arg)) raise_error("%s", guile_unsupported);
  read_and_run_script_block(script_block_kind::guile);
}

void set_guile_command(const char *, int) {
  print_command_list_help(commands().set_guile_list, "set guile ", zek_stdout);
}

void show_guile_command(const char *, int from_tty) {
  show_settings_in(commands().show_guile_list, from_tty, "");
}

void info_guile_command(const char *, int) {
  printf_unpaged(zek_stdout, "\"info guile\" must be followed by the name of an info command.\n");
  print_command_list_help(commands().info_guile_list, "info guile ", zek_stdout);
}

}  // namespace

void guile_initialize() {
  guile_commands &c = commands();
  // The lists outlive a call, so they are emptied before being filled; otherwise a second call
  // would add to the old entries. This has to precede add_setting below, which puts print-stack
  // into two of them.
  clear_commands(c.set_guile_list);
  clear_commands(c.show_guile_list);
  clear_commands(c.info_guile_list);
  add_command_to(
      "guile-repl", command_category::obscure, guile_repl_command,
      "Start a Guile interactive prompt.\n\nGuile scripting is not supported in this copy "
      "of ZEK.\nThis command is only a placeholder.",
      command_list_of(command_list_kind::top));
  // Added after its target, which it refers to by name. The same holds for the "gu" aliases, one
  // in each of the four lists that have a "guile" entry.
  add_alias_to("gr", "guile-repl", command_category::obscure, 1,
               command_list_of(command_list_kind::top));
  add_command_to("guile", command_category::obscure, guile_command,
                 "Evaluate a Guile expression.\n\nGuile scripting is not supported in this copy of "
                 "ZEK.\nThis command is only a placeholder.",
                 command_list_of(command_list_kind::top));
  add_alias_to("gu", "guile", command_category::obscure, 1,
               command_list_of(command_list_kind::top));
  add_prefix_command_to("guile", command_category::obscure, set_guile_command,
                        "Prefix command for Guile preference settings.", c.set_guile_list,
                        "set guile ", 0, command_list_of(command_list_kind::set));
  add_alias_to("gu", "guile", command_category::obscure, 1,
               command_list_of(command_list_kind::set));
  add_prefix_command_to("guile", command_category::obscure, show_guile_command,
                        "Prefix command for Guile preference settings.", c.show_guile_list,
                        "show guile ", 0, command_list_of(command_list_kind::show));
  add_alias_to("gu", "guile", command_category::obscure, 1,
               command_list_of(command_list_kind::show));
  add_prefix_command_to("guile", command_category::obscure, info_guile_command,
                        "Prefix command for Guile info displays.", c.info_guile_list, "info guile ",
                        0, command_list_of(command_list_kind::info));
  add_alias_to("gu", "guile", command_category::obscure, 1,
               command_list_of(command_list_kind::info));
  // Lives in the Guile sublists, so it is reached as "set guile print-stack" and "show guile
  // print-stack". The excp_enums table limits it to none, full or message.
  add_setting("print-stack", command_category::none, setting_kind::enumeration, &c.print_excp,
              {"Set mode for Guile exception printing on error.",
               "Show the mode of Guile exception printing on error.",
               "none  == no stack or message will be printed.\nfull == a message "
               "and a stack will be printed.\nmessage == an error message without a "
               "stack will be printed."},
              nullptr, nullptr, c.set_guile_list, c.show_guile_list, excp_enums);
}

// Registers the setting's value for the session snapshot; the command lists are not part of it, as
// guile_initialize rebuilds their contents.
void _install_guile() { register_session_snapshot(commands().print_excp); }
