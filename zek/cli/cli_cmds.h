// The basic commands and the heads of the shared command lists.
#pragma once

#include "zek/cli/cli_decode.h"

// The working directory the debugger keeps.
extern char *current_directory;
// "set script-extension".
extern const char *script_ext_mode;

void _initialize_cli_cmds();
// "show copying", "show warranty" and their "info" twins.
void _initialize_copying();
bool is_complete_listing_command(const cmd_list_element *c);
char *argv_to_string(char **argv, int n);
void source_script_file(const char *file, int from_tty);
class completion_tracker;
// The completer of "with" (and "maintenance with"): the setting words as a
// nested "set" command line, then the command after "--".
void with_command_completer_text(const char *set_cmd_prefix, completion_tracker &tracker,
                                 const char *text);
void with_command_1(const char *set_cmd_prefix, cmd_list *setlist_arg, const char *args,
                    int from_tty);
void run_shell_command_line(const char *arg);
