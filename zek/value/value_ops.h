// Value operations beyond arithmetic: values at target addresses and the
// memory reader behind lazy values, address-of and dereference, arrays,
// strings and slices.  Casts and assignment are in value_cast.h.
#pragma once

#include "zek/arch/symbols.h"
#include "zek/value/value.h"
#include "zek/value_record/value_contents.h"

// Values and memory.
void read_value_from_memory(value *v, LONGEST bit_offset, int stack, CORE_ADDR memaddr,
                            zek_byte *buffer, LONGEST length);
value *value_repeated_in_memory(value *v, int count);
value *allocate_inferior_memory(LONGEST length);
value *variable_value_in_block(symbol *var, const block *b);
value *inferior_function_by_name(const char *name, objfile **objf);

// The address of a variable, as a pointer value.
value *address_of_variable(symbol *var, const block *b);

// Addresses and indirection.
// Whether CODE is an lvalue or rvalue reference's type code.
bool is_reference_code(int code);
bool value_must_live_in_target(value *v);
value *value_push_to_target(value *v);
value *value_array_to_pointer(value *array);
value *value_function_to_pointer(value *function);
value *value_take_address(value *v);
value *value_ref(value *v, int refcode);
value *value_dereference(value *v);

// The run-time type of what V points to or refers to, and the whole object
// of that type V is part of.
type *value_rtti_pointer_type(value *v, int *full, LONGEST *top, int *using_enc);
value *value_complete_object(value *v, type *rtti_type, int full, LONGEST top, int using_enclosing);

// Arrays and strings.
value *value_array_from_elements(int low, int high, const std::vector<value *> &elements);
value *value_from_char_array(const char *bytes, int length, type *char_type);
value *value_string_from_bytes(const char *bytes, int length, type *char_type);
value *value_subrange(value *array, int low, int length);
value *value_one(type *t);

// Virtual base INDEX of class T inside OBJECT, OFFSET bytes past its
// embedded offset, placed by the C++ ABI.  *BOFFSET gets the base's offset
// from the start of OBJECT's contents.  A base outside the object's bytes
// is read from the target where the virtual table puts it.
value *value_virtual_base(value *object, LONGEST offset, type *t, int index, LONGEST *boffset);
// The C++ ABI's offset of base INDEX of T, for OBJECT OFFSET bytes past
// its embedded offset.
LONGEST value_base_offset(value *object, LONGEST offset, type *t, int index);
