// The language seam of the type printers: see language_seam.h.
#include "zek/lang/language_seam.h"

namespace {
language_print_ops &seam_ops() {
  static language_print_ops ops;
  return ops;
}
}  // namespace

language_print_ops set_language_print_ops(const language_print_ops &ops) {
  language_print_ops old = seam_ops();
  seam_ops() = ops;
  return old;
}

const language_print_ops &current_language_print_ops() { return seam_ops(); }
