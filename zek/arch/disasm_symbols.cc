// The symbol side's answers to the instruction printer: see disasm_symbols.h.
#include "zek/arch/disasm_symbols.h"

#include "zek/support/installed_interface.h"

constexpr char no_symbolic_addresses[] = "Printing addresses with symbols";

void disasm_symbols::print_address(zekarch *, CORE_ADDR, ui_file *) {
  raise_not_supported(no_symbolic_addresses);
}
bool disasm_symbols::function_and_offset(zekarch *, CORE_ADDR, bool, std::string *, int *) {
  raise_not_supported(no_symbolic_addresses);
}

void install_disasm_symbols(disasm_symbols &answers) { install_hooks<disasm_symbols>(answers); }
disasm_symbols &disasm_symbol_hooks() { return *installed_interface<disasm_symbols>(); }
