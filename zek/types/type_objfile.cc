// The symbol tables' answers about object files: see type_objfile.h.
#include "zek/types/type_objfile.h"

#include "zek/support/installed_interface.h"

constexpr char no_objfile[] = "The object-file record";

obstack *type_objfile::storage(objfile *) { raise_not_supported(no_objfile); }
void type_objfile::count_type(objfile *) { raise_not_supported(no_objfile); }
zekarch *type_objfile::arch(objfile *) { raise_not_supported(no_objfile); }
const char *type_objfile::name(const objfile *) { raise_not_supported(no_objfile); }
void *type_objfile::table(objfile *) { raise_not_supported(no_objfile); }
void type_objfile::set_table(objfile *, void *) { raise_not_supported(no_objfile); }

void install_type_objfile(type_objfile &answers) { install_hooks<type_objfile>(answers); }
type_objfile &type_objfile_hooks() { return *installed_interface<type_objfile>(); }
