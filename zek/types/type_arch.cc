// The architecture record's answers to the type system: see type_arch.h.
#include "zek/types/type_arch.h"

#include "zeksupport/errors.h"

namespace {

[[noreturn]] void missing() {
  raise_error("The architecture record is not supported by this build.");
}

type_arch &fallback() {
  static type_arch none;
  return none;
}

// Installed once at load, before any command runs; not session state.
type_arch *&installed() {
  static type_arch *answers = &fallback();
  return answers;
}

}  // namespace

obstack *type_arch::storage(zekarch *) { missing(); }
int type_arch::byte_order(zekarch *) { missing(); }
int type_arch::ptr_bit(zekarch *) { missing(); }
int type_arch::addressable_memory_unit_size(zekarch *) { missing(); }
unsigned long type_arch::type_align(zekarch *, type *) { missing(); }
bool type_arch::address_class_name_to_flags(zekarch *, const char *, unsigned *) { missing(); }
const char *type_arch::address_class_flags_to_name(zekarch *, unsigned) { missing(); }
type_arch_sizes type_arch::sizes(zekarch *) { missing(); }
void *type_arch::table(zekarch *, type_arch_table) { missing(); }
void type_arch::set_table(zekarch *, type_arch_table, void *) { missing(); }

void install_type_arch(type_arch &answers) { installed() = &answers; }
type_arch &type_arch_answers() { return *installed(); }
