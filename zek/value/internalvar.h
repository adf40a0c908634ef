// Convenience variables ("$name"), holding a value or nothing.  The
// history, convenience functions and the show commands come with their
// own module; this is what commands and assignment use today.
#pragma once

#include <cstdint>

#include "zek/value/value.h"

struct internalvar;
struct language_defn;

// The convenience variable of that name (without '$'), created void when
// missing.
internalvar *lookup_internalvar(const char *name);
// The variable, or null when it does not exist.
internalvar *lookup_only_internalvar(const char *name);
void set_internalvar(internalvar *var, value *val);
void set_internalvar_integer(internalvar *var, LONGEST n);
void set_internalvar_component(internalvar *var, LONGEST offset, LONGEST bitpos, LONGEST bitsize,
                               value *newval);
void clear_internalvar(internalvar *var);
// A copy of the variable's value that assignment reaches the variable
// through; a void variable gives a value of type void.
value *internalvar_value(zekarch *arch, internalvar *var);
// True, with the number, when the variable holds an integer.
bool get_internalvar_integer(internalvar *var, LONGEST *result);
const char *internalvar_name(const internalvar *var);
// Forgets every convenience variable (tests run several scenarios).
void clear_all_internalvars();

// Convenience functions ("$_name (args)"): the handler gets the cookie it
// was registered with.  Evaluation calls a value of the internal-function
// type through call_internal_function.
using internal_function_handler = value *(*)(zekarch *arch, const language_defn *lang, void *cookie,
                                             int argc, value **argv);
value *call_internal_function(zekarch *arch, const language_defn *lang, value *func, int argc,
                              value **argv);
// Makes $NAME a convenience function.  Its help entry under the "function"
// prefix comes with that prefix command.
void register_internal_function(const char *name, const char *doc,
                                internal_function_handler handler, void *cookie);
// The name of the function a value of the internal-function type holds.
const char *value_internal_function_name(value *val);

// The value history: number N is the Nth value appended; 0 and below
// count back from the newest ($, $$, $$N).
int value_history_append(value *val);
value *value_history_entry(int number);
int value_history_length();
