// What the front ends ask of types: whether two are the same, the
// run-time class of an object, and the copies that let a type outlive
// its object file.
#pragma once

struct htab;
struct objfile;
struct type;
struct value;

// The same type, seen through typedefs and equal names.
bool types_alike(type *a, type *b);
// Equal in every part, member by member.
bool types_equal_deeply(type *a, type *b);

// The run-time class of the C++ object V is, or points or refers to;
// null when V is none or its class is not known.
type *object_runtime_type(value *v);

// The table one object file's departure copies types through, so that
// each is copied once (free it with htab_destroy).
htab *new_type_copy_table(objfile *of);
// T, owned by OF, copied into its architecture's storage.
type *copy_type_out_of(objfile *of, type *t, htab *copied);
