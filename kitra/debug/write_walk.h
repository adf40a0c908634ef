// The writer interface over the debugging model: a table of 44 operations
// that every writer (the C-like and tags printers, the stabs writer, the
// IEEE-695 writer) fills in, and the walk that calls them in a fixed order.
// Types are passed implicitly: each type operation combines the types the
// operations just before it built, which the writer keeps on its own stack.
#pragma once

#include "kitra/debug/model.h"

// Lets one traversal of a debug_model drive many output formats through function pointers, with an
// opaque handle as the first argument of each callback, so that a writer's state travels with the
// calls. Composite things arrive as bracketed runs: a start call, the parts, then the matching end
// call, as with structs, classes, methods, functions and blocks. A callback that consumes types
// must take exactly as many from the writer's stack as it uses, or later calls combine the wrong
// ones.
struct debug_writer_ops {
  bool (*start_compilation_unit)(void *, const char *filename);
  bool (*start_source)(void *, const char *filename);
  bool (*unknown_type)(void *);
  bool (*void_kind_type)(void *);
  bool (*int_type)(void *, unsigned size, bool is_unsigned);
  bool (*floating_type)(void *, unsigned size);
  bool (*complex_float_type)(void *, unsigned size);
  bool (*boolean_type)(void *, unsigned size);
  // No count is passed, so the end of the two parallel arrays has to be found from their contents;
  // names[i] belongs with values[i].
  bool (*enum_type)(void *, const char *tag, const char **names, int64_t *values);
  bool (*pointer_type)(void *);
  // argcount says how many argument types to combine with the return type: with argcount 2, three
  // types are taken and one function type is left.
  bool (*function_type)(void *, int argcount, bool varargs);
  bool (*reference_type)(void *);
  bool (*range_type)(void *, int64_t lower, int64_t upper);
  bool (*array_of_type)(void *, int64_t lower, int64_t upper, bool stringp);
  bool (*set_of_type)(void *, bool bitstringp);
  bool (*member_offset_type)(void *);
  bool (*member_function_type)(void *, bool domainp, int argcount, bool varargs);
  bool (*const_qualified_type)(void *);
  bool (*volatile_qualified_type)(void *);
  bool (*start_struct_type)(void *, const char *tag, unsigned id, bool structp, unsigned size);
  // Position and size are in bits, so a 4-byte field at byte 4 has bitpos 32 and bitsize 32. The
  // field's type is not an argument; it is the one built just before.
  bool (*struct_field)(void *, const char *name, uint64_t bitpos, uint64_t bitsize,
                       debug_visibility visibility);
  bool (*end_struct_type)(void *);
  bool (*start_class_type)(void *, const char *tag, unsigned id, bool structp, unsigned size,
                           bool vptr, bool ownvptr);
  bool (*class_static_member)(void *, const char *name, const char *physname,
                              debug_visibility visibility);
  bool (*class_baseclass)(void *, uint64_t bitpos, bool is_virtual, debug_visibility visibility);
  bool (*class_start_method)(void *, const char *name);
  // Belongs between class_start_method and class_end_method, which supply the method's name;
  // several variants under one name are overloads.
  bool (*class_method_variant)(void *, const char *physname, debug_visibility visibility,
                               bool constp, bool volatilep, uint64_t voffset, bool context);
  bool (*class_static_method_variant)(void *, const char *physname, debug_visibility visibility,
                                      bool constp, bool volatilep);
  bool (*class_end_method)(void *);
  bool (*end_class_type)(void *);
  bool (*typedef_type)(void *, const char *name);
  // Refers to a type by tag and id instead of by its members, which lets a struct hold a pointer
  // to itself without endless descent.
  bool (*tagged_type_ref)(void *, const char *tag, unsigned id, debug_type_kind kind);
  bool (*define_typedef)(void *, const char *name);
  bool (*define_tag)(void *, const char *name);
  bool (*integer_constant_decl)(void *, const char *name, int64_t value);
  bool (*float_constant_decl)(void *, const char *name, double value);
  bool (*typed_constant_decl)(void *, const char *name, int64_t value);
  bool (*variable)(void *, const char *name, debug_var_kind kind, uint64_t value);
  bool (*start_function)(void *, const char *name, bool global);
  bool (*function_parameter)(void *, const char *name, debug_parm_kind kind, uint64_t value);
  bool (*begin_block)(void *, uint64_t address);
  bool (*end_block)(void *, uint64_t address);
  bool (*end_function)(void *);
  bool (*lineno)(void *, const char *filename, uint64_t lineno, uint64_t address);
};

// The result must be looked at, since a callback that fails can leave the output incomplete.
[[nodiscard]] bool debug_write_all_units(debug_model *m, const debug_writer_ops *ops, void *handle);
[[nodiscard]] bool debug_write_type(debug_model *m, const debug_writer_ops *ops, void *handle,
                                    debug_type *type, debug_name *name);
bool debug_set_class_id(debug_model *m, const char *tag, debug_type *type);
