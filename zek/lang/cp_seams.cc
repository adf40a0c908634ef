// The C++ seam of the type layer: see cp_seams.h.
#include "zek/lang/cp_seams.h"

#include "zeksupport/errors.h"

namespace {
constexpr char zek_source_file[] = "zek/lang/cp-abi";

cp_seam_ops &seam_ops() {
  static cp_seam_ops ops;
  return ops;
}
}  // namespace

cp_seam_ops set_cp_seam_ops(const cp_seam_ops &ops) {
  cp_seam_ops old = seam_ops();
  seam_ops() = ops;
  return old;
}

const cp_seam_ops &current_cp_seam_ops() { return seam_ops(); }

int cp_baseclass_offset(type *t, int index, const unsigned char *valaddr, int64_t embedded_offset,
                        uint64_t address, const value *val) {
  zek_assert_as(seam_ops().baseclass_offset != nullptr, "current_cp_abi.baseclass_offset != NULL");
  return seam_ops().baseclass_offset(t, index, valaddr, embedded_offset, address, val);
}

bool cp_is_constructor_name(const char *physname) {
  return seam_ops().is_constructor_name != nullptr && seam_ops().is_constructor_name(physname);
}

bool cp_is_destructor_name(const char *physname) {
  return seam_ops().is_destructor_name != nullptr && seam_ops().is_destructor_name(physname);
}
