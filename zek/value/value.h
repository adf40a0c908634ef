// Values as the command interpreter sees them until the expression
// evaluator arrives: 64-bit integers, convenience variables that hold an
// integer or nothing, and expressions of integer literals, convenience
// variables and C's integer operators.
#pragma once

#include <cstdint>
#include <string>

struct internalvar;

// The convenience variable of that name (without '$'), created void when
// missing.
internalvar *lookup_internalvar(const char *name);
// The variable, or null when it does not exist.
internalvar *lookup_only_internalvar(const char *name);
void set_internalvar_integer(internalvar *var, int64_t value);
void clear_internalvar(internalvar *var);
// True, with the value, when the variable holds an integer.
bool get_internalvar_integer(internalvar *var, int64_t *result);
const char *internalvar_name(const internalvar *var);
// Forgets every convenience variable (tests run several scenarios).
void clear_all_internalvars();

// Evaluates the whole text; raises the evaluator's errors.  A void
// convenience variable in an integer context is an error.
int64_t parse_and_eval_long(const char *text);
// The same, but a lone void variable gives is_void and 0 (for "if" tests).
int64_t parse_and_eval_integer(const char *text, bool *is_void);

// Registers the "set" prefix: with an expression it assigns
// ("set $x = 3"), its subcommands are the settings.
void _initialize_values();
