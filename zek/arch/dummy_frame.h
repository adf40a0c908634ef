// Dummy frames: one record per inferior function call in progress, with
// the caller's saved state, the unwinder that makes the frame of such a
// call unwind into the saved registers, and popping a frame.
#pragma once

#include <memory>

#include "zek/arch/frame_unwind.h"

struct thread_info;
class readonly_detached_regcache;
class ui_file;

// The caller's state saved before a call, owned by the call's dummy frame.
// This one holds registers alone (frame tests build dummy frames without
// a thread); the calls the run floor makes save the thread's whole state.
struct inferior_call_state {
  inferior_call_state() = default;
  explicit inferior_call_state(std::unique_ptr<readonly_detached_regcache> regs);
  virtual ~inferior_call_state();
  inferior_call_state(const inferior_call_state &) = delete;
  inferior_call_state &operator=(const inferior_call_state &) = delete;

  virtual readonly_detached_regcache *saved_registers();
  // Writes the state back into the current thread.
  virtual void restore();

  std::unique_ptr<readonly_detached_regcache> registers;
};
readonly_detached_regcache *inferior_call_state_registers(inferior_call_state *state);

using dummy_frame_dtor_ftype = void (*)(void *data, int registers_valid);

// Records a call at the head of the stack, which owns the saved state.
void push_dummy_frame(std::unique_ptr<inferior_call_state> caller_state, frame_id id,
                      thread_info *thread);
// Restores the caller's state and drops the record (it must exist).
void dummy_frame_pop(frame_id id, thread_info *thread);
// Drops the record without restoring, when there is one.
void discard_dummy_frame(frame_id id, thread_info *thread);
void register_dummy_frame_dtor(frame_id id, thread_info *thread, dummy_frame_dtor_ftype dtor,
                               void *data);
bool find_dummy_frame_dtor(dummy_frame_dtor_ftype dtor, void *data);
// Drops every record, newest first (a new inferior was created).
void discard_all_dummy_frames();
void print_dummy_frames(ui_file *file);

extern const frame_unwind dummy_frame_unwind;

void _initialize_dummy_frame();

// Pops the frame and every inner one, restoring the caller's registers.
void pop_frame(frame_info *frame);
