// Ada overload resolution after the parse: names the parser could not
// decide (overloaded subprograms, literals of several types) are chosen by
// their arguments and the context, through a menu when those cannot decide;
// operators on user types become calls of the user's functions.
#pragma once

#include "zeksupport/errors.h"

struct expression;
struct innermost_block_recorder;
struct symbol;
struct type;

// The placeholder for a name of several meanings (one per name, kept for
// the session).
symbol *ada_make_unresolved_symbol(const char *encoded_name);
bool ada_is_unresolved_symbol(const symbol *sym);

// The language record's hook after the parse.
void ada_resolve_expression(expression **exp, int void_context, int completing,
                            innermost_block_recorder *tracker);

bool ada_is_numeric_type(type *t);
bool ada_is_integer_type(type *t);

// A warning shown for the first two calls only while one expression is
// parsed and evaluated; each parse starts the count again.
void ada_limited_warning(const char *format, ...) ZEK_PRINTF(1, 2);
void ada_reset_limited_warnings();
