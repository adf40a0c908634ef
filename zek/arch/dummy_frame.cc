// Dummy frames: the stack of inferior calls in progress, newest first,
// each with the caller's saved state and its destructors, the unwinder
// that makes a call's frame unwind into the saved registers, and popping a
// frame, a dummy one or another.
#include "zek/arch/dummy_frame.h"

#include <memory>

#include "zek/arch/arch.h"
#include "zek/arch/frame.h"
#include "zek/arch/arch_hooks.h"
#include "zek/arch/regcache.h"
#include "zek/arch/arch_defaults.h"
#include "zek/cli/cli_cmds.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui_file.h"
#include "zek/value_record/value_record.h"
#include "zek/value_record/value_contents.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

static const char zek_source_file[] = "zek/dummy-frame";

namespace {

struct dummy_frame_key {
  frame_id id;
  thread_info *thread;
};

struct dummy_frame_dtor_entry {
  dummy_frame_dtor_entry *next;
  dummy_frame_dtor_ftype dtor;
  void *data;
};

struct dummy_frame {
  dummy_frame *next;
  dummy_frame_key id;
  std::unique_ptr<inferior_call_state> caller_state;
  dummy_frame_dtor_entry *dtor_list;
};

dummy_frame *dummy_frame_stack = nullptr;

bool keys_equal(const dummy_frame_key &a, const dummy_frame_key &b) {
  return frame_id_eq(a.id, b.id) && a.thread == b.thread;
}

dummy_frame **lookup_link(const dummy_frame_key &key) {
  for (dummy_frame **dp = &dummy_frame_stack; *dp != nullptr; dp = &(*dp)->next)
    if (keys_equal((*dp)->id, key)) return dp;
  return nullptr;
}

void run_dtors(dummy_frame *dummy, int registers_valid) {
  while (dummy->dtor_list != nullptr) {
    dummy_frame_dtor_entry *entry = dummy->dtor_list;
    dummy->dtor_list = entry->next;
    std::unique_ptr<dummy_frame_dtor_entry> owned(entry);
    entry->dtor(entry->data, registers_valid);
  }
}

// Unlinks the record at *dp and frees it; the saved state goes with it.
void remove_dummy_frame(dummy_frame **dp) {
  std::unique_ptr<dummy_frame> owned(*dp);
  *dp = owned->next;
}

void pop_dummy_frame(dummy_frame **dp) {
  dummy_frame *dummy = *dp;
  zek_assert_as(dummy->id.thread == inferior_thread(), "dummy->id.thread == inferior_thread ()");
  run_dtors(dummy, 1);
  {
    // A write the target refuses leaves the record and its saved state for
    // another pop; the frames unwound through them are rebuilt.
    scope_exit rebuild_frames([] { reinit_frame_cache(); });
    dummy->caller_state->restore();
  }
  frame_breakpoint_hooks().delete_call_breakpoints(dummy->id.id, dummy->id.thread);
  remove_dummy_frame(dp);
  reinit_frame_cache();
}

void discard_dummy_frame_at(dummy_frame **dp) {
  run_dtors(*dp, 0);
  remove_dummy_frame(dp);
}

struct dummy_frame_cache {
  frame_id this_id;
  readonly_detached_regcache *prev_regcache;
};

bool dummy_frame_sniffer(const frame_unwind *, frame_info *this_frame, void **this_cache) {
  if (dummy_frame_stack == nullptr) return false;
  frame_id this_id = zekarch_dummy_id(get_frame_arch(this_frame), this_frame);
  dummy_frame_key key{this_id, inferior_thread()};
  for (dummy_frame *d = dummy_frame_stack; d != nullptr; d = d->next) {
    if (!keys_equal(d->id, key)) continue;
    auto *cache = frame_obstack_zalloc<dummy_frame_cache>();
    cache->this_id = this_id;
    cache->prev_regcache = inferior_call_state_registers(d->caller_state.get());
    *this_cache = cache;
    return true;
  }
  return false;
}

void dummy_frame_this_id(frame_info *, void **this_cache, frame_id *this_id) {
  zek_assert_as(*this_cache != nullptr, "cache != NULL");
  *this_id = static_cast<dummy_frame_cache *>(*this_cache)->this_id;
}

value *dummy_frame_prev_register(frame_info *this_frame, void **this_cache, int regnum) {
  auto *cache = static_cast<dummy_frame_cache *>(*this_cache);
  zek_assert_as(cache != nullptr, "cache != NULL");
  zekarch *arch = get_frame_arch(this_frame);
  value *v = value_zeroed(register_type(arch, regnum), not_lval);
  if (cache->prev_regcache->cooked_read(regnum, value_get_raw_contents(v)) == REG_UNAVAILABLE)
    value_mark_bytes_unavailable(v, 0, register_size(arch, regnum));
  return v;
}

void maintenance_print_dummy_frames(const char *args, int) {
  maintenance_print_to(args, "maintenance print dummy-frames",
                       [](ui_file *file) { print_dummy_frames(file); });
}

}  // namespace

inferior_call_state::inferior_call_state(std::unique_ptr<readonly_detached_regcache> regs)
    : registers(std::move(regs)) {}
inferior_call_state::~inferior_call_state() = default;

readonly_detached_regcache *inferior_call_state::saved_registers() { return registers.get(); }

void inferior_call_state::restore() { current_thread_regcache()->restore(registers.get()); }

readonly_detached_regcache *inferior_call_state_registers(inferior_call_state *state) {
  return state->saved_registers();
}

void push_dummy_frame(std::unique_ptr<inferior_call_state> caller_state, frame_id id,
                      thread_info *thread) {
  auto *dummy = new dummy_frame{dummy_frame_stack, {id, thread}, std::move(caller_state), nullptr};
  dummy_frame_stack = dummy;
}

void dummy_frame_pop(frame_id id, thread_info *thread) {
  dummy_frame **dp = lookup_link({id, thread});
  zek_assert_as(dp != nullptr, "dp != NULL");
  pop_dummy_frame(dp);
}

void discard_dummy_frame(frame_id id, thread_info *thread) {
  if (dummy_frame **dp = lookup_link({id, thread})) discard_dummy_frame_at(dp);
}

void register_dummy_frame_dtor(frame_id id, thread_info *thread, dummy_frame_dtor_ftype dtor,
                               void *data) {
  dummy_frame **dp = lookup_link({id, thread});
  zek_assert_as(dp != nullptr, "dp != NULL");
  (*dp)->dtor_list = new dummy_frame_dtor_entry{(*dp)->dtor_list, dtor, data};
}

bool find_dummy_frame_dtor(dummy_frame_dtor_ftype dtor, void *data) {
  for (dummy_frame *d = dummy_frame_stack; d != nullptr; d = d->next)
    for (dummy_frame_dtor_entry *e = d->dtor_list; e != nullptr; e = e->next)
      if (e->dtor == dtor && e->data == data) return true;
  return false;
}

void discard_all_dummy_frames() {
  while (dummy_frame_stack != nullptr) discard_dummy_frame_at(&dummy_frame_stack);
}

frame_id default_dummy_frame_id(zekarch *, frame_info *this_frame) {
  return make_frame_id(frame_stack_pointer(this_frame), get_frame_pc(this_frame));
}

void print_dummy_frames(ui_file *file) {
  std::string out;
  for (dummy_frame *d = dummy_frame_stack; d != nullptr; d = d->next) {
    const ptid_t ptid = d->id.thread ? d->id.thread->ptid : null_ptid;
    out += host_pointer_string(d);
    out += ":";
    out += " id=" + frame_id_to_string(d->id.id);
    out += printf_to_string(", ptid=process %d", ptid.pid);
    out += "\n";
  }
  puts_unpaged(out.c_str(), file);
}

// Popping a dummy frame is the end of its call; any other frame gives its
// caller's registers back.
void pop_frame(frame_info *this_frame) {
  if (get_frame_type(this_frame) == DUMMY_FRAME) {
    dummy_frame_pop(get_frame_id(this_frame), inferior_thread());
    return;
  }
  frame_info *prev = get_prev_frame_always(this_frame);
  if (prev == nullptr) raise_error("Cannot pop the initial frame.");
  prev = skip_tailcall_only_frames(prev);
  if (prev == nullptr) raise_error("Cannot find the caller frame.");
  // The whole snapshot first: writing registers invalidates the frames.
  std::unique_ptr<readonly_detached_regcache> scratch = save_frame_registers(prev);
  zekarch *arch = get_frame_arch(this_frame);
  if (zekarch_pop_frame_registers_p(arch))
    zekarch_pop_frame_registers(arch, this_frame, current_thread_regcache(), scratch.get());
  else
    current_thread_regcache()->restore(scratch.get());
  reinit_frame_cache();
}

const frame_unwind dummy_frame_unwind = {
    DUMMY_FRAME,
    default_unwind_stop_reason,
    dummy_frame_this_id,
    dummy_frame_prev_register,
    nullptr,
    dummy_frame_sniffer,
    nullptr,
    nullptr,
};

void _initialize_dummy_frame() {
  add_command("dummy-frames", class_internals, maintenance_print_dummy_frames,
              "Print the contents of the internal dummy-frame stack.",
              &cli_lists.maintenanceprintlist);
  zek::observers::events.inferior_created.add_observer(
      [](target_ops *, int) { discard_all_dummy_frames(); });
}

void _install_dummy_frame() {
  frame_unwind_builtins().dummy = &dummy_frame_unwind;
  // A fresh session has made no inferior calls.
  register_session_reset(discard_all_dummy_frames);
}
