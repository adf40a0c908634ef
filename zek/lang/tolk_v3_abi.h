// The "tolk-v3" C++ ABI (the Itanium C++ ABI): virtual tables, virtual
// calls, virtual bases, run-time types, typeid, pointers to methods,
// thunks and pass-by-reference, and the "info vtbl" display.
#pragma once

#include <cstdint>

struct type;
class zekarch;

// Whether the class has a virtual table (memoised in its C++ record).
bool tolkv3_dynamic_class(type *t);
// The per-architecture virtual-table and type-information types.
type *tolkv3_vtable_type(zekarch *arch);
type *tolkv3_std_type_info_type(zekarch *arch);
// Bytes from the table start to the address point an object points at.
int tolkv3_vtable_address_point_offset(zekarch *arch);

// Fills the record, registers it and makes it the "auto" default.
void _initialize_tolk_v3_abi();
