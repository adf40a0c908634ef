// No frames exist until the frame chain is built: lookups find none,
// unless a test installs hooks that stand in for the chain.
#include "zek/arch/frame.h"

#include <memory>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/frame";

namespace {

frame_seam_hooks &hooks() {
  static frame_seam_hooks current;
  return current;
}

}  // namespace

frame_seam_hooks set_frame_seam_hooks(const frame_seam_hooks &h) {
  frame_seam_hooks old = hooks();
  hooks() = h;
  return old;
}

bool frame_id_p(frame_id id) { return id.stack_status != 0; }

bool frame_id_eq(frame_id a, frame_id b) {
  if (!frame_id_p(a) || !frame_id_p(b)) return false;
  return a.stack_addr == b.stack_addr && a.code_addr == b.code_addr &&
         a.special_addr == b.special_addr && a.stack_status == b.stack_status &&
         a.artificial_depth == b.artificial_depth;
}

frame_id get_frame_id(frame_info *frame) {
  zek_assert_as(frame != nullptr, "fi != NULL");
  return hooks().get_frame_id ? hooks().get_frame_id(frame) : null_frame_id;
}

frame_info *find_frame_by_id(frame_id id) {
  if (!frame_id_p(id) || !hooks().find_frame_by_id) return nullptr;
  return hooks().find_frame_by_id(id);
}

frame_info *get_selected_frame(const char *message) {
  if (frame_info *f = selected_frame_if_frames()) return f;
  raise_error("%s", message ? message : "No stack.");
}

frame_info *selected_frame_if_frames() {
  return hooks().selected_frame ? hooks().selected_frame() : nullptr;
}

void make_frame_selected(frame_info *) {}

frame_info *get_next_frame_sentinel_okay(frame_info *frame) {
  zek_assert_as(frame != nullptr, "this_frame != NULL");
  return hooks().get_next_frame_sentinel_okay ? hooks().get_next_frame_sentinel_okay(frame)
                                              : nullptr;
}

frame_info *get_prev_frame(frame_info *frame) {
  return hooks().get_prev_frame ? hooks().get_prev_frame(frame) : nullptr;
}

int get_frame_level(frame_info *frame) {
  return hooks().get_frame_level ? hooks().get_frame_level(frame) : 0;
}

zekarch *get_frame_arch(frame_info *frame) {
  zek_assert_as(frame != nullptr, "this_frame != NULL");
  return hooks().get_frame_arch ? hooks().get_frame_arch(frame) : current_architecture();
}

value *get_frame_register_value(frame_info *frame, int regnum) {
  return frame_unwind_register_value(get_next_frame_sentinel_okay(frame), regnum);
}

value *frame_unwind_register_value(frame_info *next_frame, int regnum) {
  if (!hooks().frame_unwind_register_value) raise_error("No registers.");
  return hooks().frame_unwind_register_value(next_frame, regnum);
}

bool get_frame_register_bytes(frame_info *frame, int regnum, uint64_t offset, uint64_t len,
                              uint8_t *buf, int *optimizedp, int *unavailablep) {
  if (!hooks().get_register_bytes) raise_error("No registers.");
  return hooks().get_register_bytes(frame, regnum, offset, len, buf, optimizedp, unavailablep);
}

void put_frame_register_bytes(frame_info *frame, int regnum, uint64_t offset, uint64_t len,
                              const uint8_t *buf) {
  if (!hooks().put_register_bytes) raise_error("No registers.");
  hooks().put_register_bytes(frame, regnum, offset, len, buf);
}

uint64_t get_frame_args_address(frame_info *frame) {
  return hooks().args_address ? hooks().args_address(frame) : 0;
}

uint64_t get_frame_locals_address(frame_info *frame) {
  return hooks().locals_address ? hooks().locals_address(frame) : 0;
}

const block *get_frame_block(frame_info *frame, uint64_t *) {
  return hooks().frame_block ? hooks().frame_block(frame) : nullptr;
}

frame_info *block_innermost_frame(const block *b) {
  return hooks().block_innermost_frame ? hooks().block_innermost_frame(b) : nullptr;
}

void reinit_frame_cache() {}
