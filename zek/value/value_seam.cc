// The value seam of the type layer: see value_seam.h.
#include "zek/value/value_seam.h"

namespace {
value_seam_ops &seam_ops() {
  static value_seam_ops ops;
  return ops;
}
}  // namespace

value_seam_ops set_value_seam_ops(const value_seam_ops &ops) {
  value_seam_ops old = seam_ops();
  seam_ops() = ops;
  return old;
}

const value_seam_ops &current_value_seam_ops() { return seam_ops(); }
