// Convenience variables ("$name"), convenience functions ("$_name (args)")
// and the numbered value history ("$", "$$", "$N", "$$N"), with the show
// commands over them and init-if-undefined.
#pragma once

#include <cstdint>
#include <vector>

#include "zek/value/value.h"

struct internalvar;
struct language_defn;
struct objfile;
struct agent_expr;
struct axs_value;
class completion_tracker;

enum internalvar_kind : int32_t {
  IVAR_EMPTY = 0,
  IVAR_VALUE = 1,
  IVAR_MAKER = 2,
  IVAR_FUNCTION = 3,
  IVAR_INTEGER = 4,
  IVAR_STRING = 5,
};

// Supplied by whoever makes a variable computed on demand.
struct internalvar_funcs {
  value *(*produce_value)(zekarch *arch, internalvar *var, void *data);
  bool (*compile_to_agent)(internalvar *var, agent_expr *expr, axs_value *value, void *data);
  void (*release_data)(void *data);
};

// The convenience variable of that name (without '$'), created void when
// missing.
internalvar *lookup_internalvar(const char *name);
// The variable, or null when it does not exist.
internalvar *lookup_only_internalvar(const char *name);
// A new variable at the head of the list (callers look up first).
internalvar *new_internalvar(const char *name);
internalvar *new_lazy_internalvar(const char *name, const internalvar_funcs *funcs, void *data);
void internalvar_complete_names(completion_tracker &tracker, const char *text);

void set_internalvar(internalvar *var, value *val);
void set_internalvar_integer(internalvar *var, LONGEST n);
void internalvar_set_string(internalvar *var, const char *text);
void set_internalvar_component(internalvar *var, LONGEST offset, LONGEST bitpos, LONGEST bitsize,
                               value *newval);
void clear_internalvar(internalvar *var);
// A copy of the variable's value that assignment reaches the variable
// through; a void variable gives a value of type void.
value *internalvar_value(zekarch *arch, internalvar *var);
// True, with the number, when the variable holds an integer.
bool get_internalvar_integer(internalvar *var, LONGEST *result);
bool internalvar_compile_to_agent(internalvar *var, agent_expr *expr, axs_value *value);
const char *internalvar_name(const internalvar *var);
internalvar_kind internalvar_get_kind(const internalvar *var);
// The variables, newest first: the list's head and each one's successor.
internalvar *internalvar_list();
internalvar *internalvar_next(const internalvar *var);
// Forgets every convenience variable but the registered functions, and the
// value history (tests run several scenarios).
void clear_all_internalvars();

// Convenience functions ("$_name (args)"): the handler gets the cookie it
// was registered with.  Evaluation calls a value of the internal-function
// type through call_internal_function.
using internal_function_handler = value *(*)(zekarch *arch, const language_defn *lang, void *cookie,
                                             int argc, value **argv);
cmd_list_element *register_internal_function(const char *name, const char *doc,
                                             internal_function_handler handler, void *cookie);
cmd_list_element *define_internal_function(const char *name, const char *doc,
                                           internal_function_handler handler, void *cookie);
// Takes allocated (malloc) name and doc, which the help command then owns.
cmd_list_element *define_internal_function_owned(char *name, char *doc,
                                                 internal_function_handler handler, void *cookie);
const char *value_internal_function_name(value *val);
// The "function" prefix, under which each function's help is.
void add_function_prefix_command();
value *call_internal_function(zekarch *arch, const language_defn *lang, value *func, int argc,
                              value **argv);

// The value history.  Numbers count from 1.
int value_history_append(value *val);
// Numbers below 1 count back from the newest; the result is a copy.
value *value_history_entry(int number);
// "$", "$$", "$N" or "$$N" at *text: the entry, with *end advanced past
// the reference; null when the text is no history reference.
value *value_history_reference(const char *text, const char **end);
// The same reference read as a number: true with *result when the entry has
// an integer type; *end is advanced past the reference either way.
bool value_history_integer(const char *text, const char **end, LONGEST *result);
int value_history_length();
// Empties the history (tests run several scenarios).
void clear_value_history();

// Before an object file goes: the long-lived values get copies of its types.
void keep_values_past_objfile(objfile *of);
