// The basic commands and the heads of the shared command lists.
#pragma once

#include "zek/cli/cli_decode.h"

extern cmd_list cmdlist;
extern cmd_list infolist;
extern cmd_list setlist;
extern cmd_list unsetlist;
extern cmd_list showlist;
extern cmd_list enablelist;
extern cmd_list disablelist;
extern cmd_list deletelist;
extern cmd_list detachlist;
extern cmd_list killlist;
extern cmd_list setdebuglist;
extern cmd_list showdebuglist;
extern cmd_list setprintlist;
extern cmd_list showprintlist;
extern cmd_list setchecklist;
extern cmd_list showchecklist;
extern cmd_list maintenancelist;
extern cmd_list maintenanceinfolist;
extern cmd_list maintenanceprintlist;
extern cmd_list maintenancechecklist;
extern cmd_list maintenance_flush_list;
extern cmd_list maintenance_set_cmdlist;
extern cmd_list maintenance_show_cmdlist;
extern cmd_list setlogginglist;
extern cmd_list showlogginglist;
extern cmd_list stylelist;
extern cmd_list setstylelist;
extern cmd_list showstylelist;
// "save": breakpoints, indexes and other state written to files.
extern cmd_list save_cmdlist;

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
extern cmd_list stoplist;
extern cmd_list sethistlist;
extern cmd_list showhistlist;
extern cmd_list unsethistlist;
