// The reader's state and its entry points: creating the state, finding and
// reading the running executable once, the stack walk through the run time's
// unwinder, and the per-pc file/line and symbol lookups.
#include <unwind.h>

#include <cerrno>

#include "libbacktrace/internal.h"

// bt_alloc needs a state to work on, so a local one serves for the first allocation and is copied
// into the memory it got. Copying after the call carries over whatever bt_alloc noted in it. The
// filename pointer is kept as it is, so the string must live as long as the state.
bt_state *bt_create_state(const char *filename, int threaded, bt_error_callback error_callback,
                          void *data) {
  bt_state init{};
  init.filename = filename;
  init.threaded = threaded;
  void *mem = bt_alloc(&init, sizeof(bt_state), error_callback, data);
  if (!mem) return nullptr;
  auto *state = static_cast<bt_state *>(mem);
  *state = init;
  return state;
}

namespace {

int fileline_init(bt_state *state, bt_error_callback error_callback, void *data) {
  int failed = state->threaded
                   ? __atomic_load_n(&state->fileline_initialization_failed, __ATOMIC_ACQUIRE)
                   : state->fileline_initialization_failed;
  if (failed) {
    error_callback(data, "failed to read executable information", -1);
    return 0;
  }
  // The acquire load pairs with the release store below: a thread that sees the function also sees
  // the module data written before it.
  bt_fileline_fn fn =
      state->threaded ? __atomic_load_n(&state->fileline_fn, __ATOMIC_ACQUIRE) : state->fileline_fn;
  if (fn) return 1;

  const char *candidates[] = {state->filename, "/proc/self/exe", "/proc/curproc/file"};
  int descriptor = -1;
  bool stop = false;
  for (const char *name : candidates) {
    if (!name) continue;
    int does_not_exist = 0;
    descriptor = bt_open(name, error_callback, data, &does_not_exist);
    if (descriptor >= 0) break;
    // A missing file leads on to the next name; another open error was reported and ends the
    // search.
    if (!does_not_exist) {
      stop = true;  // already reported
      break;
    }
  }
  bool ok = false;
  if (descriptor < 0) {
    if (!stop) {
      if (state->filename)
        error_callback(data, state->filename, ENOENT);
      else
        error_callback(data, "libbacktrace could not find executable to open", 0);
    }
  } else {
    ok = bt_initialize(state, descriptor, error_callback, data, &fn);
  }
  // Failure is kept in the state, so later lookups report it at the top and open no file again.
  if (!ok) {
    if (state->threaded)
      __atomic_store_n(&state->fileline_initialization_failed, 1, __ATOMIC_RELEASE);
    else
      state->fileline_initialization_failed = 1;
    return 0;
  }
  if (state->threaded)
    __atomic_store_n(&state->fileline_fn, fn, __ATOMIC_RELEASE);
  else
    state->fileline_fn = fn;
  return 1;
}

struct walk_data {
  int skip;
  bt_state *state;
  bt_full_callback callback;
  bt_error_callback error_callback;
  void *data;
  int ret;
};

_Unwind_Reason_Code unwind(_Unwind_Context *context, void *vdata) {
  auto *bdata = static_cast<walk_data *>(vdata);
  int ip_before_insn = 0;
  uintptr_t pc = _Unwind_GetIPInfo(context, &ip_before_insn);
  if (bdata->skip > 0) {
    --bdata->skip;
    return _URC_NO_REASON;
  }
  // A return address points behind its call and may belong to the next line; one less falls inside
  // the call instruction.
  if (!ip_before_insn) --pc;
  bdata->ret = bt_pcinfo(bdata->state, pc, bdata->callback, bdata->error_callback, bdata->data);
  // A nonzero result from the callback ends the walk and becomes bt_full's result.
  return bdata->ret != 0 ? _URC_END_OF_STACK : _URC_NO_REASON;
}

}  // namespace

int bt_pcinfo(bt_state *state, uintptr_t pc, bt_full_callback callback,
              bt_error_callback error_callback, void *data) {
  if (!fileline_init(state, error_callback, data)) return 0;
  if (state->fileline_initialization_failed) return 0;
  return state->fileline_fn(state, pc, callback, error_callback, data);
}

int bt_syminfo(bt_state *state, uintptr_t pc, bt_syminfo_callback callback,
               bt_error_callback error_callback, void *data) {
  if (!fileline_init(state, error_callback, data)) return 0;
  if (state->fileline_initialization_failed) return 0;
  // The symbol function returns nothing, so 1 says that the lookup ran, not that a symbol was
  // found.
  state->syminfo_fn(state, pc, callback, error_callback, data);
  return 1;
}

// The walk starts at bt_full's own frame, so skip + 1 drops it and skip 0 begins at the caller.
// Were this inlined, the caller would be dropped instead.
__attribute__((noinline)) int bt_full(bt_state *state, int skip, bt_full_callback callback,
                                      bt_error_callback error_callback, void *data) {
  walk_data bdata{skip + 1, state, callback, error_callback, data, 0};
  _Unwind_Backtrace(unwind, &bdata);
  return bdata.ret;
}
