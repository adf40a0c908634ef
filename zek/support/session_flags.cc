// The session's flags, at their start-up values; the top level's settings
// and start-up change them.
#include "zek/support/session_flags.h"

#include "zek/support/session_reset.h"

bool batch_flag = false;
bool confirm = true;
bool server_command = false;
ui_out *current_uiout = nullptr;
bool info_verbose = false;
bool history_expansion_p = false;
int remote_debug = 0;
int remote_timeout = 2;
bool exec_done_display_p = false;
std::string source_file_name;
int source_line_number = 0;
int annotation_level = 0;
std::string zek_datadir;
bool zek_datadir_chosen = false;
const session_snapshot_registration datadir_chosen_reset(zek_datadir_chosen);
std::string zek_sysroot;
const session_snapshot_registration sysroot_reset(zek_sysroot);
std::string debug_file_directory;
const session_snapshot_registration debug_file_directory_reset(debug_file_directory);
std::string python_libdir;
bool return_child_result = false;
int return_child_result_value = -1;
int dbx_commands = 0;
