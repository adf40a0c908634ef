// The user settings of the support layer (serial lines, session log, tcp,
// XML debugging, worker threads, observer debugging, the pager, internal
// problems), registered over that layer's accessors and records.
#pragma once

struct internal_problem;

void init_serial_commands();
void init_tcp_commands();
void init_xml_commands();
void init_worker_thread_commands();
// Copies the support layer's current values into the settings, after a test
// has reset that layer.
void sync_support_settings();
// "set debug observer".
void _initialize_observable();
// "set width", "height", "pagination", "print sevenbit-strings", "debug
// timestamp" and the internal problems' commands.
void _initialize_utils();
// The "maintenance set/show PROBLEM" prefixes and their "quit" and
// "corefile" settings, as far as the problem lets the user change them.
void add_internal_problem_commands(internal_problem *problem);
