// The value history and the convenience variables and functions, as
// scripts reach them.  Values given back are temporaries of
// the command.
#pragma once

#include <vector>

class arch_handle;
class value_ref;
struct language_defn;

// Entry NUMBER of the value history (0: the last, negative: back from it).
value_ref history_value(int number);

// The value of the convenience variable NAME, read for ARCH; empty when it
// is unset or void.
value_ref convenience_variable(arch_handle arch, const char *name);
// Sets NAME to V; an empty V clears it.
void set_convenience_variable(const char *name, const value_ref &v);

// A convenience function ("$_name (args)") a front end defines: the
// handler gets the cookie it was defined with and the arguments, and
// gives back the result, a temporary of the command.
using convenience_function = value_ref (*)(arch_handle arch, const language_defn *lang,
                                           void *cookie, const std::vector<value_ref> &args);
void define_convenience_function(const char *name, const char *doc, convenience_function handler,
                                 void *cookie);
