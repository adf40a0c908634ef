// The values the architecture and its frames make: see arch_values.h.
#include "zek/arch/arch_values.h"

#include "zek/arch/frame.h"
#include "zek/arch/typed_address.h"
#include "zek/arch/arch_defaults.h"
#include "zek/types/types.h"
#include "zek/value_record/value_contents.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/value-access";

value *value_of_register_lazy(frame_info *frame, int regnum) {
  zek_assert_as(frame != nullptr, "frame != NULL");
  zekarch *arch = get_frame_arch(frame);
  zek_assert_as(regnum < zekarch_num_cooked_regs(arch),
                "regnum < zekarch_num_cooked_regs (zekarch)");
  frame_info *next = get_next_frame_sentinel_okay(frame);
  frame_id next_id = get_frame_id(next);
  zek_assert_as(frame_id_p(next_id), "frame_id_p (get_frame_id (next_frame))");
  value *v = new_lazy_value(arch->register_type(arch, regnum));
  v->lval = lval_register;
  v->location.reg.regnum = regnum;
  v->location.reg.next_frame_id = next_id;
  return v;
}

value *register_value_in_frame(int regnum, frame_info *frame) {
  zekarch *arch = get_frame_arch(frame);
  if (regnum >= zekarch_num_cooked_regs(arch)) return value_of_user_reg(regnum, frame);
  value *v = value_of_register_lazy(frame, regnum);
  value_fetch_lazy(v);
  return v;
}

value *default_register_value_of_type(zekarch *arch, type *t, int regnum, frame_id id) {
  type *rt = check_typedef(t);
  value *v = new_value(t);
  v->lval = lval_register;
  frame_info *frame = find_frame_by_id(id);
  v->location.reg.next_frame_id =
      frame ? get_frame_id(get_next_frame_sentinel_okay(frame)) : null_frame_id;
  v->location.reg.regnum = regnum;
  // A short big-endian value sits at the end of its register.
  LONGEST reg_size = static_cast<LONGEST>(TYPE_LENGTH(arch->register_type(arch, regnum)));
  if (type_byte_order(rt) == ZEKARCH_BIG && static_cast<LONGEST>(TYPE_LENGTH(rt)) < reg_size)
    v->offset = reg_size - static_cast<LONGEST>(TYPE_LENGTH(rt));
  else
    v->offset = 0;
  return v;
}

value *value_from_target_address(type *pointer_type, CORE_ADDR address) {
  value *v = new_value(pointer_type);
  store_typed_address(value_get_raw_contents(v), check_typedef(pointer_type), address);
  return v;
}

return_value_kind return_value_convention(zekarch *arch, value *function, type *t) {
  if (TYPE_CODE(check_typedef(t)) == TYPE_CODE_ERROR) raise_error("Function return type unknown.");
  if (!arch->return_value) return RETURN_VALUE_REGISTER_CONVENTION;
  return arch->return_value(arch, function, t, nullptr, nullptr, nullptr);
}

bool returns_in_memory(zekarch *arch, value *function, type *t) {
  if (TYPE_CODE(check_typedef(t)) == TYPE_CODE_VOID) return false;
  return return_value_convention(arch, function, t) != RETURN_VALUE_REGISTER_CONVENTION;
}
