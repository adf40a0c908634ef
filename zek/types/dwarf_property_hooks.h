// What dynamic-type resolution asks of the DWARF expression evaluator,
// which sits on a floor above the types and installs its answer when it is
// loaded: the value of a dynamic property for the object described by an
// address chain.
#pragma once

#include <cstdint>

struct dynamic_prop;
struct frame_info;
struct property_addr_info;

class dwarf_property_evaluator {
 public:
  virtual ~dwarf_property_evaluator() = default;
  // PROP is not null.
  virtual bool evaluate(const dynamic_prop *prop, frame_info *frame,
                        const property_addr_info *addr_stack, uint64_t *value);
};
dwarf_property_evaluator &dwarf_property_evaluator_hooks();

// True, with the value, when the property could be evaluated.
bool dwarf2_evaluate_property(const dynamic_prop *prop, frame_info *frame,
                              const property_addr_info *addr_stack, uint64_t *value);
