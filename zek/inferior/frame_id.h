// A frame's identity as a value.  The thread records keep the frames their
// commands started from, so the type lies beneath the frame chain
// (arch/frame.h) that makes and compares these ids.
#pragma once

#include "zeksupport/common_types.h"

// How much of a frame id's stack address is known.
enum frame_id_stack_status : int {
  FID_STACK_INVALID = 0,
  FID_STACK_VALID = 1,
  FID_STACK_SENTINEL = 2,
  FID_STACK_UNAVAILABLE = -1,
};

// A frame's identity, passed by value.  A missing code or special address
// is a wild card in comparisons.
struct frame_id {
  CORE_ADDR stack_addr;
  CORE_ADDR code_addr;
  CORE_ADDR special_addr;
  int stack_status : 3;
  unsigned code_addr_p : 1;
  unsigned special_addr_p : 1;
  int artificial_depth;
};
static_assert(sizeof(frame_id) == 32);

// All zero: invalid.
constexpr frame_id null_frame_id{0, 0, 0, FID_STACK_INVALID, 0, 0, 0};
// The outermost frame, whose caller cannot be found.
constexpr frame_id outer_frame_id{0, 0, 0, FID_STACK_INVALID, 0, 1, 0};
constexpr frame_id sentinel_frame_id{0, 0, 0, FID_STACK_SENTINEL, 0, 1, 0};
