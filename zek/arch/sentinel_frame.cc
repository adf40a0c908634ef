// The sentinel frame's unwinder: the innermost frame's registers are the
// thread's register cache.
#include "zek/arch/sentinel_frame.h"

#include "zek/arch/regcache.h"
#include "zek/value_record/value_record.h"
#include "zeksupport/errors.h"

// Wraps a register cache as the opaque this_cache pointer that the unwinder's callbacks cast back
// to read registers and the architecture. No callback builds it on demand, so
// sentinel_frame_cache_new must have filled it before the first unwind.
static const char zek_source_file[] = "zek/sentinel-frame";

namespace {

struct sentinel_frame_cache {
  // Borrowed, not copied: the register cache must outlive this frame cache.
  regcache *regs;
};

value *sentinel_prev_register(frame_info *, void **this_cache, int regnum) {
  auto *cache = static_cast<sentinel_frame_cache *>(*this_cache);
  value *v = cache->regs->cooked_read_value(regnum);
  // Only a value located in a register is tagged, with the sentinel as the frame it was unwound
  // from.
  if (v->lval == lval_register) v->location.reg.next_frame_id = sentinel_frame_id;
  return v;
}

void sentinel_this_id(frame_info *, void **, frame_id *) {
  // The sentinel's id is the constant sentinel_frame_id, so asking for it to be computed is an
  // error.
  raise_internal_error(zek_source_file, __LINE__, "sentinel_frame_this_id called");
}

zekarch *sentinel_prev_arch(frame_info *, void **this_cache) {
  return static_cast<sentinel_frame_cache *>(*this_cache)->regs->arch();
}

}  // namespace

void *sentinel_frame_cache_new(regcache *regs) {
  auto *cache = frame_obstack_zalloc<sentinel_frame_cache>();
  cache->regs = regs;
  return cache;
}

const frame_unwind sentinel_frame_unwind = {
    SENTINEL_FRAME,   default_unwind_stop_reason,
    sentinel_this_id, sentinel_prev_register,
    nullptr,          nullptr,
    nullptr,          sentinel_prev_arch,
};
