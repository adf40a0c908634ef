// Inline frames: the per-thread record of inline frames hidden at a stop,
// and the unwinder that makes one artificial frame per inlined function
// whose block holds the pc.
#include "zek/arch/inline_frame.h"

#include <vector>

#include "zek/arch/arch_hooks.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/arch/regcache.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/installed_interface.h"
#include "zek/inferior/inferior_hooks.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

static const char zek_source_file[] = "zek/inline-frame";

namespace {

struct inline_state {
  thread_info *thread;
  int skipped_frames;
  CORE_ADDR saved_pc;
  symbol *skipped_symbol;
};

std::vector<inline_state> &inline_states() {
  static std::vector<inline_state> states;
  return states;
}

void remove_moving_last(std::vector<inline_state> &states, size_t i) {
  states[i] = states.back();
  states.pop_back();
}

inline_state *find_inline_frame_state(thread_info *thread) {
  std::vector<inline_state> &states = inline_states();
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].thread != thread) continue;
    CORE_ADDR pc = regcache_read_pc(thread_regcache(thread));
    if (pc != states[i].saved_pc) {
      remove_moving_last(states, i);
      return nullptr;
    }
    return &states[i];
  }
  return nullptr;
}

// Whether the pc is at the start of the block (nothing before it is in
// the block or in one inlined into it).
bool block_starting_point_at(CORE_ADDR pc, const block *b) {
  const block *found;
  if (!symbol_lookup_hooks().block_map_at_pc(pc - 1, &found)) return false;
  if (found == nullptr) return true;
  return !block_contained_in(found, b, false);
}

bool stopped_by_user_bp_inline_frame(const block *frame_block, bpstat *stop_chain) {
  return frame_breakpoint_hooks().stopped_by_user_breakpoint(frame_block, stop_chain);
}

bool inline_frame_sniffer(const frame_unwind *, frame_info *this_frame, void **) {
  inline_state *state = find_inline_frame_state(inferior_thread());
  CORE_ADDR this_pc = frame_block_lookup_pc(this_frame);
  const block *frame_block = symbol_lookup_hooks().block_at_pc(this_pc);
  if (frame_block == nullptr) return false;

  int depth = 0;
  for (const block *cur = frame_block; cur->superblock != nullptr; cur = cur->superblock) {
    if (block_is_inlined_function(cur))
      ++depth;
    else if (cur->function != nullptr)
      break;
  }
  // The inline frames inner to this one have used up some of that depth.
  // Blocks that do not nest as the frames did are bad debug information.
  frame_info *next = get_next_frame(this_frame);
  while (next != nullptr && get_frame_type(next) == INLINE_FRAME) {
    if (depth <= 0)
      raise_error(
          "Bad debug information detected: more inline frames than inlined functions at %s.",
          prefixed_hex_string(this_pc));
    --depth;
    next = get_next_frame(next);
  }
  if (next == nullptr && state != nullptr && state->skipped_frames > 0) {
    if (depth < state->skipped_frames)
      raise_error(
          "Bad debug information detected: more hidden inline frames than inlined functions at "
          "%s.",
          prefixed_hex_string(this_pc));
    depth -= state->skipped_frames;
  }
  return depth != 0;
}

void inline_frame_this_id(frame_info *this_frame, void **, frame_id *this_id) {
  *this_id = get_frame_id(get_prev_frame_always(this_frame));
  zek_assert_as(frame_id_p(*this_id), "frame_id_p (*this_id)");
  zek_assert_as(!frame_id_eq(*this_id, outer_frame_id), "!frame_id_eq (*this_id, outer_frame_id)");
  symbol *func = get_frame_function_symbol(this_frame);
  zek_assert_as(func != nullptr, "func != NULL");
  const block *b = func->value.blk;
  this_id->code_addr = b != nullptr ? block_entry_pc(b) : this_id->code_addr;
  ++this_id->artificial_depth;
}

value *inline_frame_prev_register(frame_info *this_frame, void **, int regnum) {
  return frame_register_value(this_frame, regnum);
}

}  // namespace

void skip_inline_frames(thread_info *thread, bpstat *stop_chain) {
  CORE_ADDR this_pc = get_frame_pc(get_current_frame());
  int skip_count = 0;
  symbol *last_sym = nullptr;
  if (const block *frame_block = symbol_lookup_hooks().block_at_pc(this_pc)) {
    for (const block *cur = frame_block; cur->superblock != nullptr; cur = cur->superblock) {
      if (block_is_inlined_function(cur)) {
        if (block_entry_pc(cur) != this_pc && !block_starting_point_at(this_pc, cur)) break;
        // A user breakpoint for this function shows the stop inside it.
        if (stopped_by_user_bp_inline_frame(cur, stop_chain)) break;
        ++skip_count;
        last_sym = cur->function;
      } else if (cur->function != nullptr) {
        break;
      }
    }
  }
  zek_assert_as(find_inline_frame_state(thread) == nullptr,
                "find_inline_frame_state (thread) == NULL");
  inline_states().push_back({thread, skip_count, this_pc, last_sym});
  if (skip_count != 0) reinit_frame_cache();
}

void step_into_inline_frame(thread_info *thread) {
  inline_state *state = find_inline_frame_state(thread);
  zek_assert_as(state != nullptr && state->skipped_frames > 0,
                "state != NULL && state->skipped_frames > 0");
  --state->skipped_frames;
  reinit_frame_cache();
}

int inline_skipped_frames(thread_info *thread) {
  inline_state *state = find_inline_frame_state(thread);
  return state ? state->skipped_frames : 0;
}

symbol *inline_skipped_symbol(thread_info *thread) {
  inline_state *state = find_inline_frame_state(thread);
  zek_assert_as(state != nullptr, "state != NULL");
  return state->skipped_symbol;
}

int frame_inlined_callee_count(frame_info *this_frame) {
  int count = 0;
  frame_info *next = get_next_frame(this_frame);
  while (next != nullptr && get_frame_type(next) == INLINE_FRAME) {
    ++count;
    next = get_next_frame(next);
  }
  if (next == nullptr) count += inline_skipped_frames(inferior_thread());
  return count;
}

void clear_inline_frame_state(ptid_t ptid) {
  std::vector<inline_state> &states = inline_states();
  if (ptid == minus_one_ptid) {
    states.clear();
    return;
  }
  if (ptid.is_pid()) {
    std::erase_if(states, [&](const inline_state &s) { return s.thread->ptid.pid == ptid.pid; });
    return;
  }
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].thread->ptid == ptid) {
      remove_moving_last(states, i);
      return;
    }
}

const frame_unwind inline_frame_unwind = {
    INLINE_FRAME,
    default_unwind_stop_reason,
    inline_frame_this_id,
    inline_frame_prev_register,
    nullptr,
    inline_frame_sniffer,
    nullptr,
    nullptr,
};

namespace {

// The thread and program-space records forget the frames on a switch, the
// register caches when a process goes, and an exiting thread's inline
// frames.
class frame_caches final : public frame_cache_interface {
 public:
  void reinit_frame_cache() override { ::reinit_frame_cache(); }
  void invalidate_all_regcaches() override { ::invalidate_all_regcaches(); }
  void clear_inline_frame_state(ptid_t ptid) override { ::clear_inline_frame_state(ptid); }
};

}  // namespace

// The inline frames' unwinder heads every list after the dummy frames';
// the three caches are answered here, above the frames, the register
// caches and the inline state they forget.
void _install_inline_frame() {
  frame_unwind_builtins().inline_frames = &inline_frame_unwind;
  static frame_caches answers;
  install_hooks<frame_cache_interface>(answers);
}
