// Ada tagged records: the hidden "_tag" component points at the dispatch
// table of the object's actual type, whose type-specific data names that
// type.  Objects are shown as their actual type, and objects seen through
// an interface are first moved to the start of the whole object.
#pragma once

#include <cstdint>

#include "zek/value/value_fetch.h"

struct ada_exception_runtime;
struct inferior;
struct type;
struct value;

// What the Ada support keeps for one inferior: the exception run time the
// catchpoints detected, and the run time's type of type-specific data,
// looked up once.
struct ada_inferior_state {
  const ada_exception_runtime *exception_runtime = nullptr;
  type *tsd_type = nullptr;
};
// The inferior's state, made on first use.  It is forgotten when the
// inferior exits and whenever object files come or go (the type belongs
// to one of them).
ada_inferior_state *ada_get_inferior_state(inferior *inf);
void ada_forget_inferior_state(inferior *inf);

// A pointer to the type named "ada__tags__dispatch_table".
bool ada_is_tag_pointer_type(type *t);
// A record (through pointers and references when asked) with a "_tag"
// component, its parent parts included.
bool ada_has_tag_field(type *t, bool follow_references);
// The "_tag" of the record of type T at ADDRESS (its bytes CONTENTS when
// known, LENGTH of them); null when T has none.
value *ada_tag_value_at(type *t, const zek_byte *contents, uint64_t length, uint64_t address);
// The lower-cased full name of the tag's type, or null when any step
// fails (nothing is reported: an uninitialised object simply has none).
const char *ada_tag_type_name(value *tag);
// The type the tag names, or null.
type *ada_type_from_tag(value *tag);
// The whole object for one that may be seen through an interface.
value *ada_value_at_base_address(value *object);
// The type of a record's first parent part (through one access and its
// "___XVS" base), or null.
type *ada_parent_type_of(type *t);
// Fields users are not shown: nameless ones, internal names, and in a
// tagged record its tags.
bool ada_field_is_hidden(type *t, int n);
// The object's actual type and place when a tag gives them; the object
// itself otherwise.
value *ada_tagged_value_of(value *object);
// The object a pointer designates (a reference's object, a non-reference
// itself): a tagged one at its base address, fixed for its contents.
value *ada_dereference_pointer(value *pointer);
value *ada_dereference_reference(value *v);
