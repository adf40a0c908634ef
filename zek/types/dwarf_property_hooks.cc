// The DWARF property hook of dynamic-type resolution: see
// dwarf_property_hooks.h.
#include "zek/types/dwarf_property_hooks.h"

#include "zek/support/installed_interface.h"
#include "zek/types/types.h"

bool dwarf_property_evaluator::evaluate(const dynamic_prop *, frame_info *,
                                        const property_addr_info *, uint64_t *) {
  raise_not_supported("Evaluating DWARF properties");
}

dwarf_property_evaluator &dwarf_property_evaluator_hooks() {
  return *installed_interface<dwarf_property_evaluator>();
}

bool dwarf2_evaluate_property(const dynamic_prop *prop, frame_info *frame,
                              const property_addr_info *addr_stack, uint64_t *value) {
  if (prop == nullptr) return false;
  return dwarf_property_evaluator_hooks().evaluate(prop, frame, addr_stack, value);
}
