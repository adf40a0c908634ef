// Stand-in until the target floating-point layer is linked: every float
// operation is refused with one message.
#include "zek/value/float_bridge.h"

#include "zeksupport/errors.h"

// Refuses nearly every floating-point operation by raising one error from a shared helper; the
// helper is [[noreturn]], so the functions that promise a result can end without a return
// statement.
[[noreturn]] static void no_target_floats() {
  raise_error("Floating-point values are not supported yet.");
}

// The one function here that answers: bytes and type are ignored, so a caller's validity check
// passes and the error comes from the operation that follows.
bool value_float_is_valid(const zek_byte *, type *) { return true; }
bool value_float_is_zero(const zek_byte *, type *) { no_target_floats(); }
LONGEST value_float_as_longest(const zek_byte *, type *) { no_target_floats(); }
void value_float_set_longest(zek_byte *, type *, LONGEST) { no_target_floats(); }
void value_float_set_ulongest(zek_byte *, type *, ULONGEST) { no_target_floats(); }
void value_float_set_host_double(zek_byte *, type *, double) { no_target_floats(); }
void value_float_convert(const zek_byte *, type *, zek_byte *, type *) { no_target_floats(); }
void value_float_binop(exp_opcode, const zek_byte *, type *, const zek_byte *, type *, zek_byte *,
                       type *) {
  no_target_floats();
}
int value_float_compare(const zek_byte *, type *, const zek_byte *, type *) { no_target_floats(); }
