// The DWARF property hook of dynamic-type resolution: see
// dwarf_property_hooks.h.
#include "zek/types/dwarf_property_hooks.h"

#include "zek/support/session_reset.h"
#include "zek/types/types.h"

namespace {
dwarf2_evaluate_property_fn &evaluator() {
  static dwarf2_evaluate_property_fn fn = nullptr;
  return fn;
}

const session_snapshot_registration evaluator_reset(evaluator());
}  // namespace

dwarf2_evaluate_property_fn set_dwarf2_evaluate_property(dwarf2_evaluate_property_fn fn) {
  dwarf2_evaluate_property_fn old = evaluator();
  evaluator() = fn;
  return old;
}

bool dwarf2_evaluate_property(const dynamic_prop *prop, frame_info *frame,
                              const property_addr_info *addr_stack, uint64_t *value) {
  if (prop == nullptr) return false;
  if (evaluator() != nullptr) return evaluator()(prop, frame, addr_stack, value);
  if (prop->kind != PROP_CONST) return false;
  *value = static_cast<uint64_t>(prop->data.const_val);
  return true;
}
