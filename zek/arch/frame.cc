// No frames exist until the frame chain is built: lookups find none.
#include "zek/arch/frame.h"

#include <memory>

#include "zek/arch/arch.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/frame";

bool frame_id_p(frame_id id) { return id.stack_status != 0; }

bool frame_id_eq(frame_id a, frame_id b) {
  if (!frame_id_p(a) || !frame_id_p(b)) return false;
  return a.stack_addr == b.stack_addr && a.code_addr == b.code_addr &&
         a.special_addr == b.special_addr && a.stack_status == b.stack_status &&
         a.artificial_depth == b.artificial_depth;
}

frame_id get_frame_id(frame_info *frame) {
  zek_assert_as(frame != nullptr, "fi != NULL");
  return null_frame_id;
}

frame_info *find_frame_by_id(frame_id) { return nullptr; }
frame_id frame_unwind_caller_of_id(frame_id) { return null_frame_id; }

frame_info *get_selected_frame(const char *message) {
  raise_error("%s", message ? message : "No stack.");
}

frame_info *selected_frame_if_frames() { return nullptr; }
void make_frame_selected(frame_info *) {}

frame_info *get_next_frame_sentinel_okay(frame_info *frame) {
  zek_assert_as(frame != nullptr, "this_frame != NULL");
  return nullptr;
}

frame_info *get_prev_frame(frame_info *) { return nullptr; }
int get_frame_level(frame_info *) { return 0; }

zekarch *get_frame_arch(frame_info *frame) {
  zek_assert_as(frame != nullptr, "this_frame != NULL");
  return nullptr;
}

value *get_frame_register_value(frame_info *, int) { raise_error("No registers."); }
value *frame_unwind_register_value(frame_info *, int) { raise_error("No registers."); }

zekarch *current_architecture() {
  static std::unique_ptr<zekarch> target_arch = zekarch_create_sparc32();
  return target_arch.get();
}

uint64_t get_frame_args_address(frame_info *) { return 0; }
uint64_t get_frame_locals_address(frame_info *) { return 0; }
const block *get_frame_block(frame_info *, uint64_t *) { return nullptr; }
frame_info *block_innermost_frame(const block *) { return nullptr; }
value *value_of_user_reg(int, frame_info *) { raise_error("No registers."); }
