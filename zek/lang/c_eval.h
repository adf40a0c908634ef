// Evaluating C-family string and character literals into target bytes in
// the right character set, and the character-set choice of a C character
// type.
#pragma once

#include "zek/lang/c_lang.h"
#include "zek/value/expression.h"

class zekarch;

// The kind (with C_CHAR set) of a character type, peeling typedefs;
// *charset, when given, receives its character set.
c_string_kind c_char_kind_of(type *element_type, zekarch *arch, const char **charset);
const char *charset_for_c_string_kind(c_string_kind kind, zekarch *arch);

// The C family's evaluator: string and character literals here, every
// other element through the standard evaluator.
value *c_evaluate_element(type *expect_type, expression *exp, int *pos, noside mode);
