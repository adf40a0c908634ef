// The session's flags: batch mode, confirmation, verbosity, the remote
// debugging settings, the command file being read, the output builder
// commands write to, the annotation level, and the directories and options
// start-up works out.  Start-up and the top-level settings set them; every
// floor reads them.
#pragma once

#include <string>

class ui_out;

// The output builder commands write their results to; the one that is
// current changes as commands run, and a session reset leaves it alone.
extern ui_out *current_uiout;

struct session_flags {
  // -batch was given: no pager, no questions, unlimited screen.
  bool batch_flag = false;
  // "set confirm": ask before dangerous operations.
  bool confirm = true;
  // The command being run came from a server prefix: never ask.
  bool server_command = false;
  // "set verbose".
  bool info_verbose = false;
  // "set history expansion".
  bool history_expansion_p = false;
  // "set debug remote" and "set remotetimeout".
  int remote_debug = 0;
  int remote_timeout = 2;
  // "set exec-done-display".
  bool exec_done_display_p = false;
  // The command file being read and the line in it ("" when none).
  std::string source_file_name;
  int source_line_number = 0;
  // "set annotate": 0 none, 1 minimal, 2 full (3 only the above-1 markers).
  int annotation_level = 0;
  // Directories worked out at start-up: the target libraries' root
  // ("target:" when none is configured), separate debug files, the data
  // directory and the embedded interpreter's library.
  std::string zek_sysroot;
  std::string debug_file_directory;
  std::string zek_datadir;
  // The data directory was named (-D, "set data-directory"), not configured.
  bool zek_datadir_chosen = false;
  std::string python_libdir;
  // --return-child-result, and the inferior's last exit code (-1: none yet).
  bool return_child_result = false;
  int return_child_result_value = -1;
  // --dbx.
  int dbx_commands = 0;
};
// A fresh session's flags are those start-up left.
extern session_flags zek_session;
