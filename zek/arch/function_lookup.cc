// From a pc to its function: the function and block holding a pc with its
// range, kept in a one-entry cache for stepping, and the function types at
// an entry.  No frame is asked.
#include "zek/arch/function_lookup.h"

#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/support/session_reset.h"
#include "zek/types/types.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

struct function_lookup_cache {
  CORE_ADDR low = 0;
  CORE_ADDR high = 0;
  const char *name = nullptr;
  obj_section *section = nullptr;
  const block *function_block = nullptr;
};

function_lookup_cache &lookup_cache() {
  static function_lookup_cache cache;
  return cache;
}

// The block of the non-inlined function that holds the block, or null.
const block *function_block_of(const block *b) {
  for (; b != nullptr; b = b->superblock)
    if (b->function != nullptr && !b->inlined) return b;
  return nullptr;
}

// The range of a block of several ranges that holds the address.
const block_range *range_holding(const block *b, CORE_ADDR addr) {
  for (const block_range &r : b->ranges)
    if (r.start <= addr && addr < r.end) return &r;
  return nullptr;
}

}  // namespace

CORE_ADDR function_start_at_pc(CORE_ADDR pc) {
  if (const block *fb = function_block_of(symbol_lookup_hooks().block_at_pc(pc)))
    return block_entry_pc(fb);
  bound_minimal_symbol msym = symbol_lookup_hooks().minimal_symbol_at_pc(pc);
  if (msym.minsym != nullptr) {
    CORE_ADDR addr = symbol_lookup_hooks().get_msymbol_address(msym.of, msym.minsym);
    if (symbol_lookup_hooks().find_pc_section(addr) != nullptr) return addr;
  }
  return 0;
}

symbol *find_function_at_pc_in_section(CORE_ADDR pc, obj_section *) {
  const block *fb = function_block_of(symbol_lookup_hooks().block_at_pc(pc));
  return fb ? fb->function : nullptr;
}

symbol *find_function_at_pc(CORE_ADDR pc) {
  return find_function_at_pc_in_section(pc, symbol_lookup_hooks().find_pc_section(pc));
}

symbol *containing_function_at_pc_in_section(CORE_ADDR pc, obj_section *) {
  for (const block *b = symbol_lookup_hooks().block_at_pc(pc); b != nullptr; b = b->superblock)
    if (b->function != nullptr) return b->function;
  return nullptr;
}

bool find_pc_partial_function(CORE_ADDR pc, const char **name, CORE_ADDR *start, CORE_ADDR *end,
                              const block **block_out) {
  function_lookup_cache &cache = lookup_cache();
  obj_section *section = symbol_lookup_hooks().overlay_debugging()
                             ? symbol_lookup_hooks().overlay_section_at_pc(pc)
                             : nullptr;
  if (section == nullptr) section = symbol_lookup_hooks().find_pc_section(pc);
  CORE_ADDR mapped_pc = symbol_lookup_hooks().overlay_run_address(pc, section);

  bool cached = cache.section == section && cache.low <= mapped_pc && mapped_pc < cache.high;
  if (!cached) {
    bound_minimal_symbol msym =
        symbol_lookup_hooks().minimal_symbol_at_pc_in_section(mapped_pc, section);
    const block *fb = nullptr;
    if (symbol_lookup_hooks().compunit_at_pc(mapped_pc) != nullptr)
      fb = function_block_of(symbol_lookup_hooks().block_at_pc(mapped_pc));
    if (fb != nullptr &&
        (msym.minsym == nullptr ||
         block_entry_pc(fb) >= symbol_lookup_hooks().get_msymbol_address(msym.of, msym.minsym))) {
      CORE_ADDR low = fb->start, high = fb->end;
      if (!block_is_contiguous(fb)) {
        const block_range *r = range_holding(fb, mapped_pc);
        if (r == nullptr)
          raise_error("Bad debug information detected: no range of function %s holds %s.",
                      fb->function->linkage_name ? fb->function->linkage_name : "??",
                      prefixed_hex_string(mapped_pc));
        low = r->start;
        high = r->end;
      }
      cache = {low, high, fb->function->linkage_name, section, fb};
    } else if (section == nullptr || msym.minsym == nullptr) {
      if (name) *name = nullptr;
      if (start) *start = 0;
      if (end) *end = 0;
      if (block_out) *block_out = nullptr;
      return false;
    } else {
      cache = {symbol_lookup_hooks().get_msymbol_address(msym.of, msym.minsym),
               symbol_lookup_hooks().minimal_symbol_upper_bound(msym), msym.minsym->linkage_name,
               section, nullptr};
    }
  }

  bool in_load_range =
      section != nullptr && symbol_lookup_hooks().pc_in_overlay_load_range(pc, section);
  if (start)
    *start =
        in_load_range ? symbol_lookup_hooks().overlay_load_address(cache.low, section) : cache.low;
  if (name) *name = cache.name;
  if (end)
    *end = in_load_range ? symbol_lookup_hooks().overlay_load_address(cache.high - 1, section) + 1
                         : cache.high;
  if (block_out) *block_out = cache.function_block;
  return true;
}

bool find_function_entry_range_from_pc(CORE_ADDR pc, const char **name, CORE_ADDR *start,
                                       CORE_ADDR *end) {
  const block *b = nullptr;
  bool found = find_pc_partial_function(pc, name, start, end, &b);
  if (found && b != nullptr && !block_is_contiguous(b)) {
    CORE_ADDR entry = block_entry_pc(b);
    const block_range *r = range_holding(b, entry);
    // Only debug information that names an empty first range gets here.
    if (r == nullptr)
      raise_error("Bad debug information detected: no range of function %s holds its entry %s.",
                  b->function->linkage_name ? b->function->linkage_name : "??",
                  prefixed_hex_string(entry));
    if (start) *start = r->start;
    if (end) *end = r->end;
  }
  return found;
}

void clear_function_lookup_cache() { lookup_cache() = function_lookup_cache{}; }

type *function_type_at_entry_pc(CORE_ADDR pc) {
  const block *fb = function_block_of(symbol_lookup_hooks().block_at_pc(pc));
  if (fb == nullptr || block_entry_pc(fb) != pc) return nullptr;
  return fb->function->sym_type;
}

type *ifunc_target_type(CORE_ADDR resolver_addr) {
  type *t = function_type_at_entry_pc(resolver_addr);
  if (t == nullptr || TYPE_TARGET_TYPE(t) == nullptr) return nullptr;
  type *rt = check_typedef(TYPE_TARGET_TYPE(t));
  if (TYPE_CODE(rt) != TYPE_CODE_PTR || TYPE_TARGET_TYPE(rt) == nullptr) return nullptr;
  type *target = TYPE_TARGET_TYPE(rt);
  return TYPE_CODE(check_typedef(target)) == TYPE_CODE_FUNC ? target : nullptr;
}

void _install_blockframe() {
  // A new session has looked nothing up.
  register_session_reset(clear_function_lookup_cache);
}
