// The program under the debugger as the front ends name it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// "No process" without one, else the target's text for the current thread's
// process.
std::string current_process_label();
// The short name of the target on top of the stack; empty without one.
std::string top_target_short_name();

// ---------------------------------------------------------------------------
// Threads and memory as scripts reach them, through the target stack.

class type_ref;
class value_ref;

// Asks the targets which threads exist now (no more).
void update_target_thread_list();
// The value just returned by FUNCTION, of VALUE_TYPE; empty when the
// architecture cannot tell where it is.
value_ref returned_value(const value_ref &function, type_ref value_type);
// The first address in [START, START + LENGTH) where PATTERN starts: false
// when there is none.
bool search_target_memory(uint64_t start, uint64_t length, const uint8_t *pattern,
                          size_t pattern_length, uint64_t *found);
// ---- Files on the target, through the remote protocol ----

void copy_file_from_target(const char *remote_name, const char *local_name);
void copy_file_to_target(const char *local_name, const char *remote_name);
void delete_file_on_target(const char *remote_name);
