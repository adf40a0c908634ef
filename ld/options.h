// The linker's command line: one table of option rows, from which the
// getopt tables and --help are built, and the parser that turns the words
// into settings, statements and parsed scripts.
#pragma once

#include <cstdio>
#include <string>

#include "ld/option_state.h"
#include "vof/types.h"

enum option_argument : unsigned char { arg_none, arg_required, arg_optional };
enum option_dashes : unsigned char {
  one_dash,            // -name (also --name for long names)
  two_dashes,          // --name, -name accepted
  exactly_two_dashes,  // only --name
  no_help,             // accepted, not listed in --help
};

struct ld_option_row {
  const char *long_name;  // may carry its help argument after an "="
  option_argument argument;
  int code;  // the short letter, or a private code above 149
  char short_letter;
  const char *help_argument;
  const char *help_text;  // null: an alias listed with the row above
  option_dashes dashes;
};

// The table, in help order.
extern const ld_option_row ld_options[];
extern const unsigned ld_option_count;

// Parses the (@FILE-expanded) command line; fatal problems end the process.
void parse_link_options(int argc, char **argv);

// -Ttext and friends: a hexadecimal address for one of ".bss", ".data",
// ".text", ".text-segment", ".rodata-segment", ".ldata-segment".
void set_segment_start(const char *section, const char *address_text);

// The --help text (without the final exit).
void print_help(FILE *stream);
// Version banner on standard output.  Level bit 1 (value 1) adds the
// emulation list, bit 2 (value 2) the legal notice.
void print_ld_version(int level);
