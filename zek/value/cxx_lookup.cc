// The values' asks of C++ name lookup: see cxx_lookup.h.
#include "zek/value/cxx_lookup.h"

#include "zek/support/installed_interface.h"

namespace {
// Supplies refusing defaults for C++ name lookup: each virtual ends in no_lookup, which raises and
// does not return, so the bodies need no result; install_cxx_name_lookup registers other answers,
// and cxx_name_lookup_hooks hands out the interface that callers ask.
[[noreturn]] void no_lookup() { raise_not_supported("C++ name lookup"); }
}  // namespace

block_symbol cxx_name_lookup::symbol_in_namespace(const char *, const char *, const block *, int) {
  no_lookup();
}
unsigned cxx_name_lookup::first_component_length(const char *) { no_lookup(); }
std::string cxx_name_lookup::unqualified_function_name(const char *) { no_lookup(); }
std::vector<symbol *> cxx_name_lookup::overload_list(const char *, const char *) { no_lookup(); }
void cxx_name_lookup::add_adl_overloads(const std::vector<type *> &, const char *,
                                        std::vector<symbol *> *) {
  no_lookup();
}

std::string cxx_name_lookup::without_parameter_list(const char *) { no_lookup(); }

void install_cxx_name_lookup(cxx_name_lookup &answers) { install_hooks<cxx_name_lookup>(answers); }
cxx_name_lookup &cxx_name_lookup_hooks() { return *installed_interface<cxx_name_lookup>(); }
