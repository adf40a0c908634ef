// What the type layer asks of the C++ ABI: base-class offsets and
// constructor and destructor names.  The defaults ask the selected ABI,
// and an ABI without the operation answers "unknown"; tests install their
// own answers over them.
#pragma once

#include <cstdint>

#include "zek/support/installed_interface.h"

struct type;
struct value;

class cp_abi_interface {
 public:
  virtual ~cp_abi_interface() = default;
  // Offset in bytes of base class INDEX of T inside the object; the
  // selected ABI's, an internal error when it has none.
  virtual int baseclass_offset(type *t, int index, const unsigned char *valaddr,
                               int64_t embedded_offset, uint64_t address, const value *val);
  // The selected ABI's; no name is one when it cannot tell.
  virtual bool is_constructor_name(const char *physname);
  virtual bool is_destructor_name(const char *physname);
};
cp_abi_interface &cp_abi_hooks();

int cp_baseclass_offset(type *t, int index, const unsigned char *valaddr, int64_t embedded_offset,
                        uint64_t address, const value *val);
bool cp_is_constructor_name(const char *physname);
bool cp_is_destructor_name(const char *physname);
