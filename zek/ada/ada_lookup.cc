// Ada symbol lookup: the main program's name, read from the string the
// binder leaves in the program under a symbol of its own.
#include "zek/ada/ada_lookup.h"

#include <memory>
#include <string>

#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zeksupport/errors.h"

const char *ada_main_program_name() {
  static std::string name;
  bound_minimal_symbol msym = lookup_minimal_symbol_by_name("__velk_ada_main_program_name");
  if (!msym.minsym) return nullptr;
  uint64_t address = get_msymbol_address(msym.of, msym.minsym);
  if (address == 0) raise_error("Invalid address for Ada main program name.");
  std::unique_ptr<char[]> text;
  int err = 0;
  target_read_string(address, &text, 1024, &err);
  if (err != 0 || !text) return nullptr;
  name = text.get();
  return name.c_str();
}
