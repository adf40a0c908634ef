// The floating-point operations values need, in one place: they go to the
// target floating-point layer, which converts and computes in the target's
// formats.  Until that layer is linked in, each raises an error.
#pragma once

#include "zek/value/exp_opcode.h"
#include "zek/value/value.h"

bool value_float_is_valid(const zek_byte *bytes, type *t);
bool value_float_is_zero(const zek_byte *bytes, type *t);
LONGEST value_float_as_longest(const zek_byte *bytes, type *t);
void value_float_set_longest(zek_byte *buf, type *t, LONGEST n);
void value_float_set_ulongest(zek_byte *buf, type *t, ULONGEST n);
void value_float_set_host_double(zek_byte *buf, type *t, double d);
void value_float_convert(const zek_byte *from, type *from_type, zek_byte *to, type *to_type);
void value_float_binop(exp_opcode op, const zek_byte *x, type *type_x, const zek_byte *y,
                       type *type_y, zek_byte *res, type *type_res);
int value_float_compare(const zek_byte *x, type *type_x, const zek_byte *y, type *type_y);
