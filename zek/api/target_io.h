// What the front ends ask of the target itself: its memory, its operating
// system's tables, what it can do, and the terminal they share with the
// program.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "zeksupport/common_types.h"

struct traceframe_contents;

// ---- Memory ----

struct readable_region {
  CORE_ADDR begin = 0;
  CORE_ADDR end = 0;
  std::vector<zek_byte> data;
};
// The readable regions of [START, START + LENGTH), adjacent ones joined,
// read in bounded pieces; with PREFIX_ONLY the reading stops at the first
// byte that cannot be read.
std::vector<readable_region> readable_regions(CORE_ADDR start, LONGEST length, bool prefix_only);
// The LENGTH bytes at ADDRESS as lower-case hex, read in bounded pieces;
// false when a byte cannot be read or LENGTH is past what a record holds.
bool read_memory_as_hex(CORE_ADDR address, int length, std::string *hex);

// Writes LEN bytes at ADDR and tells the observers.
void write_target_memory(CORE_ADDR addr, const zek_byte *buf, size_t len);
// Whether ADDR lies in a mapped code section of the program's objects.
bool address_in_code_section(CORE_ADDR addr);

// A block of memory a trace frame collected.
struct collected_block {
  CORE_ADDR start = 0;
  int length = 0;
};
// The blocks CONTENTS (null: none) holds, in address order.
std::vector<collected_block> collected_blocks(const traceframe_contents *contents);
// The numbers of the trace state variables CONTENTS (null: none) holds.
std::vector<int> collected_variables(const traceframe_contents *contents);

// ---- What the target can do and tell ----

bool target_has_registers();

bool target_runs_backward();           // the top target can execute in reverse
bool target_runs_in_background();      // the top target can run asynchronously
bool run_target_runs_in_background();  // so can the target "run" would use
// Sends LINE to the top target's command log.
void log_target_command(const char *line);
// Asks the top target for trace state variable NUMBER's value; false when
// it does not know it.
bool trace_variable_value(int number, int64_t *value);

// ---- The operating system's tables ----

// One row of a table: each column's name and text.
struct os_data_row {
  std::vector<std::pair<std::string, std::string>> columns;
};
// The rows of the table of TYPE ("processes", "threads"...); raises when the
// target cannot give it.
std::vector<os_data_row> os_data_rows(const char *type);
// COLUMN's text in ROW, or null.
const std::string *os_data_field(const os_data_row &row, const char *column);
// "info os TYPE" (null: the list of tables).
void print_os_data_table(const char *type);

// ---- The terminal ----

// Takes the terminal for the debugger's output while it lives; gives it
// back only if the program held it.
class terminal_for_notices {
 public:
  terminal_for_notices();
  ~terminal_for_notices();
  terminal_for_notices(const terminal_for_notices &) = delete;
  terminal_for_notices &operator=(const terminal_for_notices &) = delete;

 private:
  bool m_program_held;
};

// ---- Reading memory ----

// Reads LEN bytes at ADDR into BUF; raises when one cannot be read.
void read_target_memory(CORE_ADDR addr, zek_byte *buf, size_t len);
// The error that says the memory at ADDR cannot be read.
[[noreturn]] void raise_unreadable_memory(CORE_ADDR addr);
