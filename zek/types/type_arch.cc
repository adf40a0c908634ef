// The architecture record's answers to the type system: see type_arch.h.
#include "zek/types/type_arch.h"

#include "zek/support/installed_interface.h"

// Gives the base class a body for each ask, and each body raises a not-supported error about the
// same named subject. An architecture record therefore has to override the asks it means to
// answer, since one left alone raises when it is reached. Control runs from install_type_arch,
// which registers the answering object, to type_arch_hooks, through which the type system fetches
// the interface at each ask.
constexpr char no_architecture[] = "The architecture record";

obstack *type_arch::storage(zekarch *) { raise_not_supported(no_architecture); }
int type_arch::byte_order(zekarch *) { raise_not_supported(no_architecture); }
int type_arch::ptr_bit(zekarch *) { raise_not_supported(no_architecture); }
int type_arch::addressable_memory_unit_size(zekarch *) { raise_not_supported(no_architecture); }
unsigned long type_arch::type_align(zekarch *, type *) { raise_not_supported(no_architecture); }
bool type_arch::address_class_name_to_flags(zekarch *, const char *, unsigned *) {
  raise_not_supported(no_architecture);
}
const char *type_arch::address_class_flags_to_name(zekarch *, unsigned) {
  raise_not_supported(no_architecture);
}
type_arch_sizes type_arch::sizes(zekarch *) { raise_not_supported(no_architecture); }
void *type_arch::table(zekarch *, type_arch_table) { raise_not_supported(no_architecture); }
void type_arch::set_table(zekarch *, type_arch_table, void *) {
  raise_not_supported(no_architecture);
}

void install_type_arch(type_arch &answers) { install_hooks<type_arch>(answers); }
type_arch &type_arch_hooks() { return *installed_interface<type_arch>(); }
