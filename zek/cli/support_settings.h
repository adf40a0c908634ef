// The user settings of the support layer (serial lines, session log, tcp,
// XML debugging, worker threads), registered over that layer's accessors.
#pragma once

void init_serial_commands();
void init_tcp_commands();
void init_xml_commands();
void init_worker_thread_commands();
// Copies the support layer's current values into the settings, after a test
// has reset that layer.
void sync_support_settings();
