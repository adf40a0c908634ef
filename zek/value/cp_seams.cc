// The C++ seam of the type layer: see cp_seams.h.
#include "zek/value/cp_seams.h"

#include "zek/value/cxx_abi.h"

namespace {

// Answers three C++ ABI questions through an override record that set_cp_seam_ops replaces as a
// whole, falling back field by field to the selected ABI wherever an override is null.
cp_seam_ops &seam_ops() {
  static cp_seam_ops ops;
  return ops;
}
}  // namespace

// The previous record comes back by value, so a caller restores it by passing it in again.
cp_seam_ops set_cp_seam_ops(const cp_seam_ops &ops) {
  cp_seam_ops old = seam_ops();
  seam_ops() = ops;
  return old;
}

const cp_seam_ops &current_cp_seam_ops() { return seam_ops(); }

int cp_baseclass_offset(type *t, int index, const unsigned char *valaddr, int64_t embedded_offset,
                        uint64_t address, const value *val) {
  if (seam_ops().baseclass_offset != nullptr)
    return seam_ops().baseclass_offset(t, index, valaddr, embedded_offset, address, val);
  return baseclass_offset(t, index, valaddr, embedded_offset, address, val);
}

bool cp_is_constructor_name(const char *physname) {
  if (seam_ops().is_constructor_name != nullptr) return seam_ops().is_constructor_name(physname);
  // An ABI without the operation answers false here, where the forwarder is_constructor_name
  // raises an error instead.
  return current_cp_abi.is_constructor_name != nullptr &&
         current_cp_abi.is_constructor_name(physname) != 0;
}

bool cp_is_destructor_name(const char *physname) {
  if (seam_ops().is_destructor_name != nullptr) return seam_ops().is_destructor_name(physname);
  return current_cp_abi.is_destructor_name != nullptr &&
         current_cp_abi.is_destructor_name(physname) != 0;
}
