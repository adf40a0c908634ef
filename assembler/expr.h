// Expressions: operands read from the statement text, folded as far as
// the values known allow, and resolved once the frags have addresses.
#pragma once

#include "assembler/as.h"
#include "assembler/symbols.h"

// The statement reader's cursor; expressions read from it.
extern char *line_cursor;

void expr(int rank, expression_value *result);
resolved_value resolve_expression(const expression_value &e);
bool is_name_begin(int c);
bool is_name_char(int c);
bool is_end_of_statement(int c);
// Reads a name (or a quoted name) at the cursor; empty when none.
std::string read_name();
