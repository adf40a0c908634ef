// Dynamic types: which types have bounds, sizes, data locations or
// allocation known only at run time, and the static copy of such a type
// for one object, with every property that evaluates made a constant.
#pragma once

#include <cstdint>

struct type;
class ui_file;

// One element of the chain describing the object being resolved and the
// objects enclosing it.
struct property_addr_info {
  type *obj_type;
  const unsigned char *valaddr;
  uint64_t addr;
  property_addr_info *next;
};

bool is_dynamic_type_internal(type *t, bool top_level);
bool type_is_dynamic(type *t);
type *type_resolve_dynamic(type *t, const unsigned char *valaddr, uint64_t addr);
type *resolve_dynamic_type_at(type *t, property_addr_info *addr_stack, bool top_level);
type *resolve_dynamic_range(type *dyn_range_type, property_addr_info *addr_stack);
type *resolve_dynamic_array_or_string(type *t, property_addr_info *addr_stack);
bool type_is_unallocated(const type *t);
bool type_is_unassociated(const type *t);
void print_not_allocated(ui_file *stream);
void print_not_associated(ui_file *stream);
