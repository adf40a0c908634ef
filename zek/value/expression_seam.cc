// The expression seam of "ptype" and "whatis": see expression_seam.h.
#include "zek/value/expression_seam.h"

namespace {
expression_seam_ops &seam_ops() {
  static expression_seam_ops ops;
  return ops;
}
}  // namespace

expression_seam_ops set_expression_seam_ops(const expression_seam_ops &ops) {
  expression_seam_ops old = seam_ops();
  seam_ops() = ops;
  return old;
}

const expression_seam_ops &current_expression_seam_ops() { return seam_ops(); }
