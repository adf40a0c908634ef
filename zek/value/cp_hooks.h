// What the type layer asks of the C++ ABI: base-class offsets and
// constructor and destructor names.  Installed operations (tests) come
// first; otherwise the selected ABI answers, and an ABI without the
// operation answers "unknown".
#pragma once

#include <cstdint>

struct type;
struct value;

struct cp_hook_ops {
  // Offset in bytes of base class INDEX of T inside the object.
  int (*baseclass_offset)(type *t, int index, const unsigned char *valaddr, int64_t embedded_offset,
                          uint64_t address, const value *val) = nullptr;
  bool (*is_constructor_name)(const char *physname) = nullptr;
  bool (*is_destructor_name)(const char *physname) = nullptr;
};

cp_hook_ops set_cp_hook_ops(const cp_hook_ops &ops);
const cp_hook_ops &current_cp_hook_ops();

// The installed operations, else the selected ABI's: an internal error for
// a missing base-class offset, no constructor or destructor names.
int cp_baseclass_offset(type *t, int index, const unsigned char *valaddr, int64_t embedded_offset,
                        uint64_t address, const value *val);
bool cp_is_constructor_name(const char *physname);
bool cp_is_destructor_name(const char *physname);
