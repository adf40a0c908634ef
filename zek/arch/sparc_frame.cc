// SPARC frames from prologue analysis: each frame's record is built once
// and kept in its cache slot; the caller's registers are then in the
// window save area at the frame's base, in this frame's in registers, or
// unchanged.
#include "zek/arch/sparc_frame.h"

#include <new>

#include "zek/arch/blockframe.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/arch/unwind_values.h"

namespace {

// A stack or frame pointer with its low bit set belongs to a 64-bit frame.
constexpr CORE_ADDR stack_bias = 2047;

// The register holding the return address: %i7 once the prologue copied
// it there, else %o7.
int return_address_regnum(const sparc_frame_record *cache) {
  return (cache->copied_mask & 0x80) != 0 ? SPARC_I7_REGNUM : SPARC_O7_REGNUM;
}

// Whether the word at the return address + 8 is an unimp, the caller's
// mark that a structure is returned.
bool unimp_after_call(frame_info *this_frame, CORE_ADDR return_address) {
  zek_byte buf[4];
  if (!frame_memory_read_safe(this_frame, return_address + 8, buf, 4)) return false;
  unsigned long insn = (static_cast<unsigned long>(buf[0]) << 24) |
                       (static_cast<unsigned long>(buf[1]) << 16) |
                       (static_cast<unsigned long>(buf[2]) << 8) | buf[3];
  return (insn & 0xc1c00000UL) == 0;
}

}  // namespace

sparc_frame_record *sparc_frame_cache_of(frame_info *this_frame, void **this_cache) {
  if (*this_cache != nullptr) return static_cast<sparc_frame_record *>(*this_cache);
  auto *cache = new (frame_cache_obstack_alloc(sizeof(sparc_frame_record))) sparc_frame_record{};
  *this_cache = cache;
  cache->pc = get_frame_func(this_frame);
  if (cache->pc != 0) {
    zekarch *arch = get_frame_arch(this_frame);
    const CORE_ADDR pc = get_frame_pc(this_frame);
    sparc_scan_frame_prologue(arch, cache->pc, pc, cache);
    // Past the epilogue's restore the window is the caller's, whatever the
    // prologue opened: the frame is a leaf's that took no stack, its
    // caller's pc in %o7 and its base the %sp that was its %fp.  A
    // caller's pc is a return address, never there: its code is not read.
    if (frame_block_lookup_pc(this_frame) == pc && sparc_stack_frame_destroyed_p(arch, pc)) {
      cache->frameless = 1;
      cache->frame_offset = 0;
      cache->saved_mask = 0;
      cache->copied_mask = 0;
    }
  }
  int base_regnum = cache->frameless ? SPARC_SP_REGNUM : SPARC_FP_REGNUM;
  cache->base = frame_register_unsigned(this_frame, base_regnum) +
                static_cast<CORE_ADDR>(static_cast<LONGEST>(cache->frame_offset));
  if (cache->base & 1) cache->base += stack_bias;
  return cache;
}

sparc_frame_record *sparc32_frame_cache_of(frame_info *this_frame, void **this_cache) {
  if (*this_cache != nullptr) return static_cast<sparc_frame_record *>(*this_cache);
  sparc_frame_record *cache = sparc_frame_cache_of(this_frame, this_cache);
  if (symbol *sym = cache->pc != 0 ? find_function_at_pc(cache->pc) : nullptr) {
    cache->struct_return = sparc32_struct_return_from_symbol(sym);
  } else {
    // An unknown return address marks nothing.
    ULONGEST ra;
    cache->struct_return =
        frame_register_unsigned_if_available(this_frame, return_address_regnum(cache), &ra) &&
        unimp_after_call(this_frame, ra);
  }
  return cache;
}

void sparc32_unwind_frame_id(frame_info *this_frame, void **this_cache, frame_id *this_id) {
  sparc_frame_record *cache = sparc32_frame_cache_of(this_frame, this_cache);
  // A base of 0 is the outermost frame: its id stays unset.
  if (cache->base == 0) return;
  *this_id = make_frame_id(cache->base, cache->pc);
}

value *sparc32_unwind_register(frame_info *this_frame, void **this_cache, int regnum) {
  zekarch *arch = get_frame_arch(this_frame);
  sparc_frame_record *cache = sparc32_frame_cache_of(this_frame, this_cache);
  if (regnum == SPARC32_PC_REGNUM || regnum == SPARC32_NPC_REGNUM) {
    CORE_ADDR pc = regnum == SPARC32_NPC_REGNUM ? 4 : 0;
    pc += (cache->struct_return ? 12 : 8) +
          frame_register_unsigned(this_frame, return_address_regnum(cache));
    return unwind_value_constant(this_frame, regnum, pc);
  }
  if (regnum == SPARC_I7_REGNUM && !cache->frameless) {
    if (ULONGEST wcookie = sparc_fetch_wcookie(arch)) {
      ULONGEST i7 = frame_memory_unsigned(this_frame, cache->base + 60, 4) ^ wcookie;
      return unwind_value_constant(this_frame, regnum, i7);
    }
  }
  if (regnum >= SPARC_L0_REGNUM && regnum <= SPARC_I7_REGNUM &&
      (cache->saved_mask & (1U << (regnum - SPARC_L0_REGNUM))) != 0)
    return unwind_value_in_memory(
        this_frame, regnum, cache->base + static_cast<CORE_ADDR>(regnum - SPARC_L0_REGNUM) * 4);
  // A call does not keep its caller's %o0-%o5 (the callee's %i0-%i5, or
  // a leaf's own outs, are its to reuse), so they are not saved; %o6 and
  // %o7 come back through the window.
  if (regnum >= SPARC_O0_REGNUM && regnum < SPARC_SP_REGNUM)
    return unwind_value_optimized_out(this_frame, regnum);
  if (regnum >= SPARC_O0_REGNUM && regnum <= SPARC_O7_REGNUM &&
      (cache->copied_mask & (1U << (regnum - SPARC_O0_REGNUM))) != 0)
    return unwind_value_in_register(this_frame, regnum, regnum + SPARC_I0_REGNUM - SPARC_O0_REGNUM);
  return unwind_value_in_register(this_frame, regnum, regnum);
}

const sparc_frame_record *sparc32_frame_record(frame_info *frame) {
  void **cache = frame_unwinder_cache(frame, &sparc32_frame_unwinder);
  return cache != nullptr ? sparc32_frame_cache_of(frame, cache) : nullptr;
}

CORE_ADDR sparc32_frame_base_of(frame_info *this_frame, void **this_cache) {
  return sparc32_frame_cache_of(this_frame, this_cache)->base;
}

const frame_unwind sparc32_frame_unwinder = {
    NORMAL_FRAME,
    default_unwind_stop_reason,
    sparc32_unwind_frame_id,
    sparc32_unwind_register,
    nullptr,
    frame_sniffer_always,
    nullptr,
    nullptr,
};

const frame_base_methods sparc32_frame_base_methods = {
    &sparc32_frame_unwinder, sparc32_frame_base_of, sparc32_frame_base_of, sparc32_frame_base_of};

frame_id sparc_dummy_frame_id(zekarch *, frame_info *this_frame) {
  CORE_ADDR sp = frame_register_unsigned(this_frame, SPARC_SP_REGNUM);
  if (sp & 1) sp += stack_bias;
  return make_frame_id(sp, get_frame_pc(this_frame));
}
