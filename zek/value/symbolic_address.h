// Addresses with the nearest preceding symbol, "<name+offset>", as every
// printed code or data address shows them, and the two print settings
// that shape the form.
#pragma once

#include <string>

#include "zek/value/valprint_options.h"
#include "zek/value/value.h"

class ui_file;

struct address_symbolic {
  std::string name;
  int offset = 0;
  std::string filename;  // only with "print symbol-filename"
  int line = -1;
  bool unmapped = false;
};

// 0 and the form when the address has one; 1 when it has none.
int build_address_symbolic(zekarch *arch, CORE_ADDR addr, bool do_demangle,
                           bool prefer_sym_over_minsym, address_symbolic *out);
// The lead-in and "<...>" when there is a symbolic form; false (nothing
// printed) otherwise.
bool print_address_symbolic_part(zekarch *arch, CORE_ADDR addr, ui_file *stream, bool do_demangle,
                                 const char *leadin);
// A minimal symbol that starts exactly at the address (a virtual table's):
// its name as printed, demangled per the settings, and the type of the
// symbol of that name (null when there is none).  False when none starts
// there.
bool minimal_symbol_starting_at(CORE_ADDR addr, std::string *print_name, type **symbol_type);
// The address as its architecture prints addresses.
const char *address_text(zekarch *arch, CORE_ADDR addr);
// The address in the address style and its symbolic form.
void print_address_with_symbol(zekarch *arch, CORE_ADDR addr, ui_file *stream);
bool print_address_maybe_demangled(const value_print_options *opts, zekarch *arch, CORE_ADDR addr,
                                   ui_file *stream, bool do_demangle);

// "print max-symbolic-offset" (the largest unsigned value: no limit) and
// "print symbol-filename".
// How far from a symbol an address prints as symbol+offset, and whether
// the file name shows.  A fresh session has those start-up left.
struct symbolic_address_settings {
  unsigned int max_symbolic_offset = UINT_MAX;
  bool print_symbol_filename = false;
};
extern symbolic_address_settings symbolic_address_config;

void _initialize_symbolic_address();
