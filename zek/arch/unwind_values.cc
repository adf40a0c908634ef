// The values an unwinder reports a caller's register with: optimized out,
// in another register, in memory, a constant, bytes or an address, each in
// the caller's architecture.
#include "zek/arch/unwind_values.h"

#include <cstring>

#include "zek/arch/arch.h"
#include "zek/arch/arch_values.h"
#include "zek/arch/frame.h"
#include "zek/arch/regcache.h"
#include "zek/arch/typed_address.h"
#include "zek/types/integer_bytes.h"
#include "zek/value_record/value_record.h"
#include "zek/value_record/value_contents.h"

namespace {

// Builds the values that stand for a caller's register, typed by the frame's unwind architecture,
// which can differ from the frame's own. The constant, bytes and address builders fill in a zeroed
// value that has no storage location. The register and memory builders instead refer lazily to
// where the content is, and the optimized-out one keeps the register's identity without content.
type *caller_register_type(frame_info *frame, int regnum) {
  return register_type(frame_unwind_arch(frame), regnum);
}

value *zeroed_register_value(frame_info *frame, int regnum) {
  return value_zeroed(caller_register_type(frame, regnum), not_lval);
}

}  // namespace

value *unwind_value_optimized_out(frame_info *frame, int regnum) {
  value *v = new_optimized_out_value(caller_register_type(frame, regnum));
  // The location is filled in by hand so that the value still tells which register of which frame
  // is missing.
  v->lval = lval_register;
  v->location.reg.regnum = regnum;
  // A register is located relative to the next inner frame; for the innermost frame that is the
  // sentinel, hence the variant that permits it.
  v->location.reg.next_frame_id = get_frame_id(get_next_frame_sentinel_okay(frame));
  return v;
}

value *unwind_value_in_register(frame_info *frame, int, int other_regnum) {
  return value_of_register_lazy(frame, other_regnum);
}

value *unwind_value_in_memory(frame_info *frame, int regnum, CORE_ADDR addr) {
  value *v = value_lazy_at(caller_register_type(frame, regnum), addr);
  // Marked as stack memory while the value is still lazy, before its contents are fetched.
  value_set_stack(v, 1);
  return v;
}

// Writes val across the register's full width: 0x1234 in a 4-byte big-endian register becomes 00
// 00 12 34.
value *unwind_value_constant(frame_info *frame, int regnum, ULONGEST val) {
  zekarch *arch = frame_unwind_arch(frame);
  value *v = zeroed_register_value(frame, regnum);
  unsigned_integer_to_bytes(value_get_raw_contents(v),
                            static_cast<size_t>(register_size(arch, regnum)),
                            zekarch_byte_order(arch), val);
  return v;
}

// Here buf must hold register_size bytes, already in the target's order.
value *unwind_value_from_bytes(frame_info *frame, int regnum, const zek_byte *buf) {
  zekarch *arch = frame_unwind_arch(frame);
  value *v = zeroed_register_value(frame, regnum);
  std::memcpy(value_get_raw_contents(v), buf, static_cast<size_t>(register_size(arch, regnum)));
  return v;
}

// The register's type must be a pointer or reference, or store_typed_address raises an internal
// error.
value *unwind_value_address(frame_info *frame, int regnum, CORE_ADDR addr) {
  value *v = zeroed_register_value(frame, regnum);
  store_typed_address(value_get_raw_contents(v), value_type(v), addr);
  return v;
}
