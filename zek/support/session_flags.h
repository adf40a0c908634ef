// The session's flags: batch mode, confirmation, verbosity, the remote
// debugging settings, the command file being read, the output builder
// commands write to, the annotation level, and the directories and options
// start-up works out.  Start-up and the top-level settings set them; every
// floor reads them.
#pragma once

#include <string>

class ui_out;

// -batch was given: no pager, no questions, unlimited screen.
extern bool batch_flag;
// "set confirm": ask before dangerous operations.
extern bool confirm;
// The command being run came from a server prefix: never ask.
extern bool server_command;
// The output builder commands write their results to.
extern ui_out *current_uiout;
// "set verbose".
extern bool info_verbose;
// "set history expansion".
extern bool history_expansion_p;
// "set debug remote" and "set remotetimeout".
extern int remote_debug;
extern int remote_timeout;
// "set exec-done-display".
extern bool exec_done_display_p;
// The command file being read and the line in it ("" when none).
extern std::string source_file_name;
extern int source_line_number;
// "set annotate": 0 none, 1 minimal, 2 full (3 only the above-1 markers).
extern int annotation_level;
// Directories worked out at start-up: the target libraries' root
// ("target:" when none is configured), separate debug files, the data
// directory and the embedded interpreter's library.
extern std::string zek_sysroot;
extern std::string debug_file_directory;
extern std::string zek_datadir;
// The data directory was named (-D, "set data-directory"), not configured.
extern bool zek_datadir_chosen;
extern std::string python_libdir;
// --return-child-result, and the inferior's last exit code (-1: none yet).
extern bool return_child_result;
extern int return_child_result_value;
// --dbx.
extern int dbx_commands;
