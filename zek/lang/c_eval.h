// Evaluating C-family string and character literals into target bytes in
// the character set of their kind.
#pragma once

#include "zek/lang/c_lang.h"
#include "zek/value/expression.h"

// The C family's evaluator: string and character literals here, every
// other element through the standard evaluator.
value *c_evaluate_element(type *expect_type, expression *exp, int *pos, noside mode);
