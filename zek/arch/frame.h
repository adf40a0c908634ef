// What values need of the frame chain: frame identities, the lookups of
// frames by identity, the selected frame and frames' registers.  Until the
// frame chain exists there are no frames: every lookup finds none and the
// selected frame is missing.  Tests and fakes fill the hooks; the frame
// layer replaces these bodies and keeps the names.
#pragma once

#include <cstdint>

struct frame_info;
struct value;
struct block;
class zekarch;

// A frame's identity, passed by value; the null id is all zero.
struct frame_id {
  uint64_t stack_addr;
  uint64_t code_addr;
  uint64_t special_addr;
  uint32_t stack_status;  // 0: no stack address (invalid id)
  uint32_t artificial_depth;
};
static_assert(sizeof(frame_id) == 32);

constexpr frame_id null_frame_id{};

bool frame_id_p(frame_id id);
bool frame_id_eq(frame_id a, frame_id b);
frame_id get_frame_id(frame_info *frame);
frame_info *find_frame_by_id(frame_id id);
// The selected frame; raises the message (or "No stack.") without frames.
frame_info *get_selected_frame(const char *message);
frame_info *selected_frame_if_frames();
void make_frame_selected(frame_info *frame);
frame_info *get_next_frame_sentinel_okay(frame_info *frame);
frame_info *get_prev_frame(frame_info *frame);
int get_frame_level(frame_info *frame);
zekarch *get_frame_arch(frame_info *frame);
// The value of a register in the frame, and that register unwound from
// the given (next) frame.
value *get_frame_register_value(frame_info *frame, int regnum);
value *frame_unwind_register_value(frame_info *next_frame, int regnum);
// Bytes of a frame's registers starting at a register and an offset into
// it, running on into the following registers.  The read reports false
// with the two flags when some byte is optimized out or unavailable.
bool get_frame_register_bytes(frame_info *frame, int regnum, uint64_t offset, uint64_t len,
                              uint8_t *buf, int *optimizedp, int *unavailablep);
void put_frame_register_bytes(frame_info *frame, int regnum, uint64_t offset, uint64_t len,
                              const uint8_t *buf);

// Where a frame's arguments and locals start (0 when unknown), its
// innermost block, and the innermost frame executing in a block.
uint64_t get_frame_args_address(frame_info *frame);
uint64_t get_frame_locals_address(frame_info *frame);
const block *get_frame_block(frame_info *frame, uint64_t *addr_in_block);
frame_info *block_innermost_frame(const block *b);
// Throws the frame cache away (there are no frames to flush yet).
void reinit_frame_cache();
// The value of a user register (numbers past the cooked registers).
value *value_of_user_reg(int regnum, frame_info *frame);

// Stand-ins for the frame chain; a null hook behaves as "no frames".
struct frame_seam_hooks {
  frame_info *(*find_frame_by_id)(frame_id id) = nullptr;
  frame_id (*get_frame_id)(frame_info *frame) = nullptr;
  frame_info *(*selected_frame)() = nullptr;
  frame_info *(*get_next_frame_sentinel_okay)(frame_info *frame) = nullptr;
  frame_info *(*get_prev_frame)(frame_info *frame) = nullptr;
  int (*get_frame_level)(frame_info *frame) = nullptr;
  zekarch *(*get_frame_arch)(frame_info *frame) = nullptr;
  value *(*frame_unwind_register_value)(frame_info *next_frame, int regnum) = nullptr;
  uint64_t (*args_address)(frame_info *frame) = nullptr;
  uint64_t (*locals_address)(frame_info *frame) = nullptr;
  const block *(*frame_block)(frame_info *frame) = nullptr;
  frame_info *(*block_innermost_frame)(const block *b) = nullptr;
  bool (*get_register_bytes)(frame_info *frame, int regnum, uint64_t offset, uint64_t len,
                             uint8_t *buf, int *optimizedp, int *unavailablep) = nullptr;
  void (*put_register_bytes)(frame_info *frame, int regnum, uint64_t offset, uint64_t len,
                             const uint8_t *buf) = nullptr;
};
// Installs hooks and returns the previous ones.
frame_seam_hooks set_frame_seam_hooks(const frame_seam_hooks &hooks);
