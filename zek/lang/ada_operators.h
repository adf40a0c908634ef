// The Ada operator names: the encoded form the compiler writes (Oadd), the
// decoded form users type (quotes included) and the expression opcode.  The
// Ada support above and the location lexer read the one table.
#pragma once

#include "zek/value/exp_opcode.h"

struct ada_opname_entry {
  const char *encoded;
  const char *decoded;
  exp_opcode op;
};
// Both directions take the first row that fits, so the binary "+" and "-"
// win over the unary ones; a row of nulls ends it.
extern const ada_opname_entry ada_opname_table[];
