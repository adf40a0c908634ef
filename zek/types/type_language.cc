// The languages' answers to the type system: see type_language.h.
#include "zek/types/type_language.h"

#include "zek/support/installed_interface.h"

bool type_language::keeps_declared_record_length() { raise_not_supported("The language table"); }
int type_language::method_pointer_size(type *) { raise_not_supported("The C++ ABI"); }

void install_type_language(type_language &answers) { install_hooks<type_language>(answers); }
type_language &type_language_hooks() { return *installed_interface<type_language>(); }
