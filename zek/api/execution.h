// The program under the debugger as the front ends name it.
#pragma once

#include <string>

// "No process" without one, else the target's text for the current thread's
// process.
std::string current_process_label();
// The short name of the target on top of the stack; empty without one.
std::string top_target_short_name();

// ---- Files on the target, through the remote protocol ----

void copy_file_from_target(const char *remote_name, const char *local_name);
void copy_file_to_target(const char *local_name, const char *remote_name);
void delete_file_on_target(const char *remote_name);
