// How the front ends show symbols: see symbols.h.
#include "zek/api/symbols.h"

#include "zek/lang/demangle.h"
#include "zek/support/ui_file.h"
#include "zek/value/symbolic_address.h"

bool print_demangled_names() { return demangle(); }

std::string code_address_text(zekarch *arch, uint64_t addr) {
  string_file text;
  print_address_with_symbol(arch, addr, &text);
  return text.string();
}

std::string address_symbol_text(zekarch *arch, uint64_t addr) {
  string_file text;
  print_address_symbolic_part(arch, addr, &text, print_demangled_names(), "");
  return text.string();
}
