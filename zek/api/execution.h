// The program under the debugger as the front ends name it.
#pragma once

#include <string>

// "No process" without one, else the target's text for the current thread's
// process.
std::string current_process_label();
// The short name of the target on top of the stack; empty without one.
std::string top_target_short_name();
