// Evaluating C-family string and character literals into target bytes in
// the character set of their kind, and reading the C string a value holds.
#pragma once

#include <memory>

#include "zek/value/c_chars.h"
#include "zek/value/expression.h"
#include "zek/value/value.h"

// The C family's evaluator: string and character literals here, every
// other element through the standard evaluator.
value *c_evaluate_element(type *expect_type, expression *exp, int *pos, noside mode);

// The C string VAL holds (an array, or a pointer to characters): *length
// is the element count wanted, -1 for up to the terminator, and receives
// the count read; the element type and its character set come back too.
void c_read_string(value *val, std::unique_ptr<zek_byte[]> *buffer, int *length, type **char_type,
                   const char **charset);
