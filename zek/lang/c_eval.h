// Evaluating C-family string and character literals into target bytes in
// the right character set, and the character-set choice of a C character
// type.
#pragma once

#include "zek/lang/c_chars.h"
#include "zek/lang/c_lang.h"
#include "zek/value/expression.h"

class zekarch;

// The C family's evaluator: string and character literals here, every
// other element through the standard evaluator.
value *c_evaluate_element(type *expect_type, expression *exp, int *pos, noside mode);
