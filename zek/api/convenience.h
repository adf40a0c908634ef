// The value history and the convenience variables and functions, as
// scripts reach them.  Values given back are temporaries of
// the command.
#pragma once

class arch_handle;
class zekarch;
struct language_defn;
struct value;

// Entry NUMBER of the value history (0: the last, negative: back from it).
value *history_value(int number);

// The value of the convenience variable NAME, read for ARCH; null when it
// is unset or void.
value *convenience_variable(arch_handle arch, const char *name);
// Sets NAME to V; a null V clears it.
void set_convenience_variable(const char *name, value *v);

// A convenience function ("$_name (args)") a front end defines: the
// handler gets the cookie it was defined with.
using convenience_function = value *(*)(zekarch *arch, const language_defn *lang, void *cookie,
                                        int argc, value **argv);
void define_convenience_function(const char *name, const char *doc, convenience_function handler,
                                 void *cookie);
