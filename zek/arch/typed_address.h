// Addresses in the byte images of pointers and references, through the
// architecture's pointer hooks or, by default, as unsigned integers.
#pragma once

#include "zeksupport/common_types.h"

class zekarch;
struct type;

// Whether a type code is a pointer or a reference.
bool type_code_is_pointer_like(int code);
CORE_ADDR extract_typed_address(const zek_byte *bytes, type *t);
void store_typed_address(zek_byte *buf, type *t, CORE_ADDR address);
