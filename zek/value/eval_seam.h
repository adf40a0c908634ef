// Expressions as the command interpreter evaluates them until the
// expression evaluator arrives: integer literals, convenience variables
// and C's integer operators, computed in 64 bits.
#pragma once

#include <cstdint>
#include <string>

#include "zek/value/internalvar.h"

// Evaluates the whole text; raises the evaluator's errors.  A void
// convenience variable in an integer context is an error.
int64_t parse_and_eval_long(const char *text);
// The same, but a lone void variable gives is_void and 0 (for "if" tests).
int64_t parse_and_eval_integer(const char *text, bool *is_void);

// Registers the "set" prefix: with an expression it assigns
// ("set $x = 3"), its subcommands are the settings; and the value
// object's settings.
void _initialize_values();
