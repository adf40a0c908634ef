// What the type layer asks of a value, in the least form, until the value
// object answers it directly: its type, whether it lives somewhere that can
// be referred to, its integer, and where its bytes are.  The value layer
// installs the operations; with none installed a value tells nothing.
#pragma once

#include <cstdint>

struct type;
struct value;

struct value_seam_ops {
  type *(*value_type)(const value *v) = nullptr;
  // False for a value that exists only in the debugger (`not_lval`).
  bool (*value_is_lvalue)(const value *v) = nullptr;
  int64_t (*value_as_long)(value *v) = nullptr;
  const unsigned char *(*value_contents_for_printing)(value *v) = nullptr;
  int64_t (*value_embedded_offset)(const value *v) = nullptr;
  uint64_t (*value_address)(const value *v) = nullptr;
};

// Installs the operations and returns the ones they replace.
value_seam_ops set_value_seam_ops(const value_seam_ops &ops);
const value_seam_ops &current_value_seam_ops();
