// What the type layer asks of the C++ support, in the least form, until
// the ABI dispatch and the name utilities answer it: base-class offsets,
// constructor and destructor names, and name canonicalization.  A missing
// operation answers "unknown" the way the ABI dispatch does without an ABI.
#pragma once

#include <cstdint>
#include <string>

struct type;
struct value;

struct cp_seam_ops {
  // Offset in bytes of base class INDEX of T inside the object.
  int (*baseclass_offset)(type *t, int index, const unsigned char *valaddr, int64_t embedded_offset,
                          uint64_t address, const value *val) = nullptr;
  bool (*is_constructor_name)(const char *physname) = nullptr;
  bool (*is_destructor_name)(const char *physname) = nullptr;
  // The canonical form of a C++ name, with FIND giving the replacement of
  // each type name (or null to keep it); empty when it cannot be parsed.
  std::string (*canonicalize_string_full)(const char *name,
                                          const char *(*find)(const char *name, void *data),
                                          void *data) = nullptr;
};

cp_seam_ops set_cp_seam_ops(const cp_seam_ops &ops);
const cp_seam_ops &current_cp_seam_ops();

// The seam operations, or their defaults: an internal error for a missing
// base-class offset, no constructor or destructor names.
int cp_baseclass_offset(type *t, int index, const unsigned char *valaddr, int64_t embedded_offset,
                        uint64_t address, const value *val);
bool cp_is_constructor_name(const char *physname);
bool cp_is_destructor_name(const char *physname);
