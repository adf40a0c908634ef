// What values need of the frame chain: frame identities and the lookups of
// frames by identity.  Until the frame chain exists there are no frames:
// every lookup finds none and the selected frame is missing.  The frame
// layer replaces these bodies and keeps the names.
#pragma once

#include <cstdint>

struct frame_info;
struct value;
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
frame_id frame_unwind_caller_of_id(frame_id id);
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

// The selected frame's architecture when there are frames, else the
// target's (a big-endian 32-bit SPARC until one is chosen).
zekarch *current_architecture();

// Where a frame's arguments and locals start (0 when unknown), its
// innermost block, and the innermost frame executing in a block.
uint64_t get_frame_args_address(frame_info *frame);
uint64_t get_frame_locals_address(frame_info *frame);
struct block;
const block *get_frame_block(frame_info *frame, uint64_t *addr_in_block);
frame_info *block_innermost_frame(const block *b);
// The value of a user register (numbers past the cooked registers).
value *value_of_user_reg(int regnum, frame_info *frame);
