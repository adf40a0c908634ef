// Virtual tail-call frames: the chain record keyed by the real frame below
// the virtual ones, counted by every frame that holds it, the pretended pc
// and stack pointer of each virtual frame and their unwinder.
#include "zek/dwarf/frame_tailcall.h"

#include <cstdlib>

#include "libmoru/hashtab.h"
#include "zek/arch/arch.h"
#include "zek/arch/unwind_values.h"
#include "zek/dwarf/frame.h"
#include "zek/dwarf/loc_internal.h"
#include "zek/support/exceptions.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

namespace {

const char no_tail_calls[] = "Finding tail-call frames";

constexpr const char *zek_source_file = "zek/dwarf2-frame-tailcall";

struct tailcall_cache {
  frame_info *next_bottom_frame;  // first: a frame pointer serves as the lookup key
  int refc;
  std::unique_ptr<call_site_chain> chain;
  int chain_levels;
  CORE_ADDR caller_pc;
  unsigned has_caller_sp : 1;
  CORE_ADDR caller_sp;
  LONGEST entry_cfa_sp_offset;
};

call_site_chain_interface &call_site_chain_hooks() {
  return *installed_interface<call_site_chain_interface>();
}

hashval_t tailcall_cache_hash(const void *p) {
  return htab_hash_pointer(static_cast<const tailcall_cache *>(p)->next_bottom_frame);
}

int tailcall_cache_eq(const void *a, const void *b) {
  return static_cast<const tailcall_cache *>(a)->next_bottom_frame ==
         static_cast<const tailcall_cache *>(b)->next_bottom_frame;
}

htab_t &tailcall_cache_htab() {
  static htab_t table = nullptr;
  if (table == nullptr) table = htab_new(50, tailcall_cache_hash, tailcall_cache_eq, nullptr);
  return table;
}

tailcall_cache *cache_new_ref1(frame_info *next_bottom_frame) {
  auto *cache = new tailcall_cache{next_bottom_frame, 1, nullptr, 0, 0, 0, 0, 0};
  void **slot = htab_find_slot(tailcall_cache_htab(), cache, INSERT);
  zek_assert(*slot == nullptr);
  *slot = cache;
  return cache;
}

void cache_ref(tailcall_cache *cache) {
  zek_assert(cache->refc > 0);
  ++cache->refc;
}

void cache_unref(tailcall_cache *cache) {
  zek_assert(cache->refc > 0);
  if (--cache->refc != 0) return;
  zek_assert(htab_lookup(tailcall_cache_htab(), cache) == cache);
  htab_remove(tailcall_cache_htab(), cache);
  delete cache;
}

// The record of the chain above the frame's next frame, when that frame
// is the bottom frame or a virtual frame of a chain.
tailcall_cache *cache_find(frame_info *frame) {
  while (get_frame_type(frame) == TAILCALL_FRAME) {
    frame = get_next_frame(frame);
    zek_assert(frame != nullptr);
  }
  tailcall_cache key{};
  key.next_bottom_frame = frame;
  return static_cast<tailcall_cache *>(htab_lookup(tailcall_cache_htab(), &key));
}

int existing_next_levels(frame_info *this_frame, tailcall_cache *cache) {
  int n = get_frame_level(this_frame) - get_frame_level(cache->next_bottom_frame) - 1;
  zek_assert(n >= -1);
  return n;
}

int pretended_chain_levels(const call_site_chain *chain) {
  if (chain->callers == chain->length && chain->callees == chain->length) return chain->length;
  int chain_levels = chain->callers + chain->callees;
  zek_assert(chain_levels <= chain->length);
  return chain_levels;
}

CORE_ADDR site_pc(const call_site *site) { return call_site_chain_hooks().site_pc(site); }

CORE_ADDR pretend_pc(frame_info *this_frame, tailcall_cache *cache) {
  const call_site_chain *chain = cache->chain.get();
  int next_levels = existing_next_levels(this_frame, cache) + 1;
  if (next_levels < chain->callees)
    return site_pc(chain->call_sites[size_t(chain->length - next_levels - 1)]);
  next_levels -= chain->callees;
  if (chain->callees != chain->length) {
    if (next_levels < chain->callers)
      return site_pc(chain->call_sites[size_t(chain->callers - next_levels - 1)]);
    next_levels -= chain->callers;
  }
  zek_assert(next_levels == 0);
  return cache->caller_pc;
}

void tailcall_frame_this_id(frame_info *this_frame, void **this_cache, frame_id *this_id) {
  auto *cache = static_cast<tailcall_cache *>(*this_cache);
  frame_info *next_frame = get_next_frame(this_frame);
  zek_assert(next_frame != nullptr);
  *this_id = get_frame_id(next_frame);
  this_id->code_addr = get_frame_pc(this_frame);
  this_id->code_addr_p = 1;
  this_id->artificial_depth = cache->chain_levels - existing_next_levels(this_frame, cache);
  zek_assert(this_id->artificial_depth > 0);
}

value *tailcall_frame_prev_register(frame_info *this_frame, void **this_cache, int regnum) {
  auto *cache = static_cast<tailcall_cache *>(*this_cache);
  zek_assert(this_frame != cache->next_bottom_frame);
  if (value *v = tailcall_unwind_pc_or_sp(this_frame, this_cache, regnum)) return v;
  return unwind_value_in_register(this_frame, regnum, regnum);
}

bool tailcall_frame_sniffer(const frame_unwind *, frame_info *this_frame, void **this_cache) {
  if (!dwarf2_frame_unwinders_enabled_p()) return false;
  frame_info *next_frame = get_next_frame(this_frame);
  if (next_frame == nullptr) return false;
  tailcall_cache *cache = cache_find(next_frame);
  if (cache == nullptr) return false;
  cache_ref(cache);
  int next_levels = existing_next_levels(this_frame, cache);
  zek_assert(next_levels >= 0 && next_levels <= cache->chain_levels);
  if (next_levels == cache->chain_levels) {
    cache_unref(cache);
    return false;
  }
  *this_cache = cache;
  return true;
}

zekarch *tailcall_frame_caller_arch(frame_info *, void **this_cache) {
  return get_frame_arch(static_cast<tailcall_cache *>(*this_cache)->next_bottom_frame);
}

}  // namespace

const frame_unwind dwarf2_tailcall_frame_unwind = {
    TAILCALL_FRAME,
    default_unwind_stop_reason,
    tailcall_frame_this_id,
    tailcall_frame_prev_register,
    nullptr,
    tailcall_frame_sniffer,
    tailcall_frame_release_cache,
    tailcall_frame_caller_arch,
};

std::unique_ptr<call_site_chain> call_site_chain_interface::find_chain(zekarch *, CORE_ADDR,
                                                                       CORE_ADDR) {
  raise_not_supported(no_tail_calls);
}
CORE_ADDR call_site_chain_interface::site_pc(const call_site *) {
  raise_not_supported(no_tail_calls);
}

void tailcall_frame_release_cache(frame_info *, void *this_cache) {
  cache_unref(static_cast<tailcall_cache *>(this_cache));
}

size_t tailcall_cache_count() { return htab_element_count(tailcall_cache_htab()); }

value *tailcall_unwind_pc_or_sp(frame_info *this_frame, void **tailcall_cachep, int regnum) {
  auto *cache = static_cast<tailcall_cache *>(*tailcall_cachep);
  zekarch *arch = get_frame_arch(this_frame);
  CORE_ADDR addr;
  if (regnum == zekarch_pc_regnum(arch)) {
    addr = pretend_pc(this_frame, cache);
  } else if (cache->has_caller_sp && regnum == zekarch_sp_regnum(arch)) {
    int next_levels = existing_next_levels(this_frame, cache);
    if (next_levels == cache->chain_levels - 1)
      addr = cache->caller_sp;
    else
      addr = dwarf2_frame_canonical_address(this_frame) - CORE_ADDR(cache->entry_cfa_sp_offset);
  } else {
    return nullptr;
  }
  return unwind_value_address(this_frame, regnum, addr);
}

void dwarf2_tailcall_sniffer_first(frame_info *this_frame, void **tailcall_cachep,
                                   const LONGEST *entry_cfa_sp_offsetp) {
  zek_assert(*tailcall_cachep == nullptr);
  CORE_ADDR this_pc = frame_block_lookup_pc(this_frame);
  CORE_ADDR prev_pc = 0, prev_sp = 0;
  bool prev_sp_p = false;
  std::unique_ptr<call_site_chain> chain;
  try {
    zekarch *prev_arch = frame_unwind_arch(this_frame);
    prev_pc = zekarch_unwind_pc(prev_arch, this_frame);
    chain = call_site_chain_hooks().find_chain(prev_arch, prev_pc, this_pc);
    if (entry_cfa_sp_offsetp != nullptr && zekarch_sp_regnum(prev_arch) >= 0) {
      prev_sp = frame_unwind_register_unsigned(this_frame, zekarch_sp_regnum(prev_arch));
      prev_sp_p = true;
    }
  } catch (const zek_exception &ex) {
    if (ex.reason != RETURN_ERROR) throw;
    if (entry_values_debug() != 0) report_exception(zek_stdout, ex);
    return;
  }
  if (chain == nullptr || chain->length == 0) return;
  tailcall_cache *cache = cache_new_ref1(this_frame);
  *tailcall_cachep = cache;
  cache->chain_levels = pretended_chain_levels(chain.get());
  cache->chain = std::move(chain);
  cache->caller_pc = prev_pc;
  cache->has_caller_sp = prev_sp_p;
  if (prev_sp_p) {
    cache->caller_sp = prev_sp;
    cache->entry_cfa_sp_offset = *entry_cfa_sp_offsetp;
  }
}

void _initialize_dwarf2_frame_tailcall() { tailcall_cache_htab(); }
