// The 32-bit SPARC architecture: creating it for an info record, its
// registers and their types, the d0-d30 pseudo registers, the breakpoint,
// the calling convention of inferior calls, return values, the register
// window on the stack and foreign register blocks.
#include "zek/arch/sparc_tdep.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "vof/arch.h"
#include "zek/arch/arch_defaults.h"
#include "zek/arch/arch_hooks.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/osabi.h"
#include "zek/arch/regcache.h"
#include "zek/arch/sparc_float_abi.h"
#include "zek/arch/sparc_frame.h"
#include "zek/arch/sparc_insn.h"
#include "zek/arch/sparc_llvm_calls.h"
#include "zek/arch/sparc_prologue.h"
#include "zek/arch/sparc_ravenscar_thread.h"
#include "zek/arch/sparc_slot_store.h"
#include "zek/arch/symbols.h"
#include "zek/arch/target_descriptions.h"
#include "zek/inferior/target_access.h"
#include "zek/types/builtin_types.h"
#include "zek/types/integer_bytes.h"
#include "zek/types/types.h"
#include "zek/value_record/value_record.h"
#include "zek/value_record/value_contents.h"
#include "zek/arch/arch_values.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/sparc-tdep";

const zek_byte sparc_break_insn[4] = {0x91, 0xd0, 0x20, 0x01};

const sparc_gregs_layout sparc32_sunos4_gregmap = {0, 4, 8, 12, -1, -1, 16, -1, 0};
const sparc_fpregs_layout sparc32_sunos4_fpregmap = {0, 132};
const sparc_fpregs_layout sparc32_bsd_fpregmap = {0, 128};

namespace {

constexpr const char *sparc32_register_names[SPARC32_NUM_REGS] = {
    "g0",  "g1",  "g2",  "g3",  "g4",  "g5",  "g6",  "g7",  "o0",  "o1",  "o2",  "o3",
    "o4",  "o5",  "sp",  "o7",  "l0",  "l1",  "l2",  "l3",  "l4",  "l5",  "l6",  "l7",
    "i0",  "i1",  "i2",  "i3",  "i4",  "i5",  "fp",  "i7",  "f0",  "f1",  "f2",  "f3",
    "f4",  "f5",  "f6",  "f7",  "f8",  "f9",  "f10", "f11", "f12", "f13", "f14", "f15",
    "f16", "f17", "f18", "f19", "f20", "f21", "f22", "f23", "f24", "f25", "f26", "f27",
    "f28", "f29", "f30", "f31", "y",   "psr", "wim", "tbr", "pc",  "npc", "fsr", "csr",
};

constexpr const char *sparc32_pseudo_register_names[] = {
    "d0",  "d2",  "d4",  "d6",  "d8",  "d10", "d12", "d14",
    "d16", "d18", "d20", "d22", "d24", "d26", "d28", "d30",
};
constexpr int sparc32_num_pseudo_regs = 16;

const char *const *fpu_names() { return &sparc32_register_names[SPARC_F0_REGNUM]; }
const char *const *cp0_names() { return &sparc32_register_names[SPARC32_Y_REGNUM]; }

sparc_tdep *tdep_of(zekarch *arch) { return static_cast<sparc_tdep *>(zekarch_tdep(arch)); }

type *sparc_psr_type(zekarch *arch) {
  sparc_tdep *tdep = tdep_of(arch);
  if (tdep->psr_type == nullptr) {
    type *t = arch_flags_type(arch, "builtin_type_sparc_psr", 32);
    append_flags_type_flag(t, 5, "ET");
    append_flags_type_flag(t, 6, "PS");
    append_flags_type_flag(t, 7, "S");
    append_flags_type_flag(t, 12, "EF");
    append_flags_type_flag(t, 13, "EC");
    tdep->psr_type = t;
  }
  return tdep->psr_type;
}

type *sparc_fsr_type(zekarch *arch) {
  sparc_tdep *tdep = tdep_of(arch);
  if (tdep->fsr_type == nullptr) {
    static constexpr struct {
      int bit;
      const char *name;
    } flags[] = {{0, "NXA"},  {1, "DZA"},  {2, "UFA"},  {3, "OFA"}, {4, "NVA"}, {5, "NXC"},
                 {6, "DZC"},  {7, "UFC"},  {8, "OFC"},  {9, "NVC"}, {22, "NS"}, {23, "NXM"},
                 {24, "DZM"}, {25, "UFM"}, {26, "OFM"}, {27, "NVM"}};
    type *t = arch_flags_type(arch, "builtin_type_sparc_fsr", 32);
    for (const auto &f : flags) append_flags_type_flag(t, f.bit, f.name);
    tdep->fsr_type = t;
  }
  return tdep->fsr_type;
}

const char *sparc32_pseudo_register_name(zekarch *arch, int regnum) {
  int k = regnum - zekarch_num_regs(arch);
  if (k < 0 || k >= sparc32_num_pseudo_regs)
    raise_internal_error(zek_source_file, __LINE__,
                         "sparc32_pseudo_register_name: bad register number %d", k);
  return sparc32_pseudo_register_names[k];
}

const char *sparc32_register_name_of(zekarch *arch, int regnum) {
  if (regnum >= 0 && regnum < SPARC32_NUM_REGS) return sparc32_register_names[regnum];
  return sparc32_pseudo_register_name(arch, regnum);
}

type *sparc32_register_type_of(zekarch *arch, int regnum) {
  const builtin_types *bt = arch_builtin_types(arch);
  if (regnum >= zekarch_num_regs(arch)) {
    int k = regnum - zekarch_num_regs(arch);
    if (k >= sparc32_num_pseudo_regs)
      raise_internal_error(zek_source_file, __LINE__,
                           "sparc32_pseudo_register_type: bad register number %d", k);
    return bt->bt_double;
  }
  if (regnum >= SPARC_F0_REGNUM && regnum <= SPARC_F31_REGNUM) return bt->bt_float;
  if (regnum == SPARC_SP_REGNUM || regnum == SPARC_FP_REGNUM) return bt->bt_data_ptr;
  if (regnum == SPARC32_PC_REGNUM || regnum == SPARC32_NPC_REGNUM) return bt->bt_func_ptr;
  if (regnum == SPARC32_PSR_REGNUM) return sparc_psr_type(arch);
  if (regnum == SPARC32_FSR_REGNUM) return sparc_fsr_type(arch);
  return bt->bt_int32;
}

// The float pair of a double: d0 is the first number after the raw
// registers (72 unless a description adds registers).
int first_float_of_double(zekarch *arch, int regnum) {
  int k = regnum - zekarch_num_regs(arch);
  zek_assert_as(k >= 0 && k < sparc32_num_pseudo_regs,
                "regnum >= SPARC32_D0_REGNUM && regnum <= SPARC32_D30_REGNUM");
  return SPARC_F0_REGNUM + 2 * k;
}

register_status sparc32_pseudo_register_read(zekarch *arch, readable_regcache *regs, int regnum,
                                             zek_byte *buf) {
  int f = first_float_of_double(arch, regnum);
  register_status status = regs->raw_read(f, buf);
  if (status == REG_VALID) status = regs->raw_read(f + 1, buf + 4);
  return status;
}

void sparc32_pseudo_register_write(zekarch *arch, regcache *regs, int regnum, const zek_byte *buf) {
  int f = first_float_of_double(arch, regnum);
  regs->raw_write(f, buf);
  regs->raw_write(f + 1, buf + 4);
}

// %g0 reads as zero whatever is written to it.
int sparc32_cannot_store_register(zekarch *, int regnum) { return regnum == SPARC_G0_REGNUM; }

CORE_ADDR sparc32_align_frame(zekarch *, CORE_ADDR address) { return address & ~CORE_ADDR(7); }

int sparc_breakpoint_kind(zekarch *, CORE_ADDR *) { return sizeof sparc_break_insn; }

const zek_byte *sparc_breakpoint_bytes(zekarch *, int kind, int *size) {
  *size = kind;
  return sparc_break_insn;
}

void sparc_set_pc_and_npc(regcache *regs, CORE_ADDR pc) {
  regcache_cooked_write_unsigned(regs, SPARC32_PC_REGNUM, pc);
  regcache_cooked_write_unsigned(regs, SPARC32_NPC_REGNUM, pc + 4);
}

int sparc32_stabs_argument_by_address(zekarch *, type *t) {
  return sparc_structure_or_union_p(t) || (sparc_floating_p(t) && TYPE_LENGTH(t) == 16) ||
         sparc_complex_floating_p(t);
}

}  // namespace

// ---------------------------------------------------------------------------
// Type predicates of the calling convention.

bool sparc_integral_or_pointer_p(const type *t) {
  int len = static_cast<int>(TYPE_LENGTH(t));
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_INT:
    case TYPE_CODE_BOOL:
    case TYPE_CODE_CHAR:
    case TYPE_CODE_ENUM:
    case TYPE_CODE_RANGE:
      return len == 1 || len == 2 || len == 4 || len == 8;
    case TYPE_CODE_PTR:
    case TYPE_CODE_REF:
    case TYPE_CODE_RVALUE_REF:
      return len == 4 || len == 8;
    default:
      return false;
  }
}

bool sparc_floating_p(const type *t) {
  int len = static_cast<int>(TYPE_LENGTH(t));
  return TYPE_CODE(t) == TYPE_CODE_FLT && (len == 4 || len == 8 || len == 16);
}

bool sparc_complex_floating_p(const type *t) {
  int len = static_cast<int>(TYPE_LENGTH(t));
  return TYPE_CODE(t) == TYPE_CODE_COMPLEX && (len == 8 || len == 16 || len == 32);
}

bool sparc_structure_or_union_p(const type *t) {
  return TYPE_CODE(t) == TYPE_CODE_STRUCT || TYPE_CODE(t) == TYPE_CODE_UNION ||
         TYPE_CODE(t) == TYPE_CODE_ARRAY;
}

namespace {

bool vector_of_floats_or_long(const type *t) {
  if (TYPE_CODE(t) != TYPE_CODE_ARRAY || !TYPE_VECTOR(t)) return false;
  type *elt = check_typedef(TYPE_TARGET_TYPE(t));
  return sparc_floating_p(elt) || TYPE_LENGTH(t) > 8;
}

bool plain_structure_p(const type *t) {
  return TYPE_CODE(t) == TYPE_CODE_STRUCT || TYPE_CODE(t) == TYPE_CODE_UNION ||
         (TYPE_CODE(t) == TYPE_CODE_ARRAY && !TYPE_VECTOR(t));
}

}  // namespace

bool sparc_structure_return_p(const type *t) {
  if (vector_of_floats_or_long(t)) return true;
  if (TYPE_CODE(t) == TYPE_CODE_FLT && TYPE_LENGTH(t) == 16) return true;
  return plain_structure_p(t);
}

bool sparc32_struct_return_from_symbol(const symbol *sym) {
  type *t = symbol_type(sym);
  if (t == nullptr) return false;
  t = check_typedef(t);
  if (TYPE_CODE(t) != TYPE_CODE_FUNC && TYPE_CODE(t) != TYPE_CODE_METHOD) return false;
  if (TYPE_TARGET_TYPE(t) == nullptr) return false;
  type *result = check_typedef(TYPE_TARGET_TYPE(t));
  return sparc_structure_or_union_p(result) ||
         (TYPE_CODE(result) == TYPE_CODE_FLT && TYPE_LENGTH(result) == 16);
}

bool sparc_arg_by_memory_p(const type *t) {
  return sparc_structure_return_p(t) || sparc_complex_floating_p(t);
}

// ---------------------------------------------------------------------------
// Inferior calls.

CORE_ADDR sparc32_reserve_call_dummy(zekarch *arch, CORE_ADDR sp, CORE_ADDR funcaddr, value **, int,
                                     type *value_type, CORE_ADDR *real_pc, CORE_ADDR *bp_addr,
                                     regcache *) {
  *bp_addr = sp - 4;
  *real_pc = funcaddr;
  const sparc_convention conv = sparc_convention_for(funcaddr, value_type);
  const sparc_result_place place = sparc_llvm_result_place(conv, value_type);
  // Refused before the program is touched: a guess would leave the callee
  // returning onto a word it does not expect.
  if (place == sparc_result_place::unknown) sparc_llvm_refuse_result(value_type);
  if (place == sparc_result_place::memory ||
      (place == sparc_result_place::standard && returns_in_memory(arch, nullptr, value_type))) {
    zek_byte buf[4];
    // An unimp word whose immediate tells the callee the object's size.
    unsigned_integer_to_bytes(buf, 4, zekarch_byte_order(arch),
                              TYPE_LENGTH(check_typedef(value_type)) & 0x1fff);
    write_memory_or_error(sp - 8, buf, 4);
    return sp - 8;
  }
  return sp - 4;
}

namespace {

// The register windows of the LEON and ERC32 processors served here.
constexpr unsigned sparc32_nwindows = 8;

}  // namespace

// A call that nests deeper than the windows spills the caller's windows and
// leaves WIM where its own returns put it; the caller's WIM written back
// afterwards would mark those spilled windows live again.  So before the
// call every live window of the callers goes to its save area and only the
// current window stays valid: whatever the call spills or reloads, the
// caller's registers put back afterwards agree with memory.
void sparc32_flush_register_windows(zekarch *arch, regcache *regs) {
  ULONGEST psr = 0, wim = 0, fp = 0;
  regcache_cooked_read_unsigned(regs, SPARC32_PSR_REGNUM, &psr);
  regcache_cooked_read_unsigned(regs, SPARC32_WIM_REGNUM, &wim);
  regcache_cooked_read_unsigned(regs, SPARC_FP_REGNUM, &fp);
  const unsigned cwp = static_cast<unsigned>(psr & 0x1f);
  if (cwp >= sparc32_nwindows) return;
  const ULONGEST only_current = ULONGEST(1) << ((cwp + 1) % sparc32_nwindows);
  if (wim == only_current) return;
  CORE_ADDR save_area = fp;
  for (unsigned k = 1; k < sparc32_nwindows; ++k) {
    if ((wim >> ((cwp + k) % sparc32_nwindows)) & 1) break;
    // A null frame pointer ends the chain; a misaligned one is no frame,
    // and the windows past it are left as they are.
    if (save_area == 0) break;
    if ((save_area & 7) != 0) return;
    zek_byte window[64];
    read_memory_or_error(save_area, window, sizeof window);
    write_memory_or_error(save_area, window, sizeof window);
    save_area = bytes_to_unsigned_integer(window + (SPARC_FP_REGNUM - SPARC_L0_REGNUM) * 4, 4,
                                          zekarch_byte_order(arch));
  }
  regcache_cooked_write_unsigned(regs, SPARC32_WIM_REGNUM, only_current);
}

sparc_window_state sparc32_after_restores(sparc_window_state state, unsigned count) {
  const ULONGEST all_windows = (ULONGEST(1) << sparc32_nwindows) - 1;
  for (unsigned k = 0; k < count; ++k) {
    state.cwp = (state.cwp + 1) % sparc32_nwindows;
    if ((state.wim >> state.cwp) & 1)
      state.wim = ((state.wim << 1) | (state.wim >> (sparc32_nwindows - 1))) & all_windows;
  }
  return state;
}

// Frames popped as their own returns would pop them: each frame whose save
// has run gives its window back with a restore, which moves CWP up by one
// and, landing on the invalid window, takes the underflow trap that reloads
// it from its save area and turns WIM left by one.  The board gets the new
// CWP first, so that its window registers are the caller's window, and the
// caller's registers are written into that window; written into the
// callee's, they would leave the caller's own restore a stale window.
// Frameless frames alone give back the stack they took with their own
// adjustment of %sp.
void sparc32_pop_frame_registers(zekarch *arch, frame_info *frame, regcache *regs,
                                 readonly_detached_regcache *caller) {
  unsigned windows = 0;
  CORE_ADDR released = 0;
  const int level = get_frame_level(frame);
  for (frame_info *f = get_current_frame(); f != nullptr && get_frame_level(f) <= level;
       f = get_prev_frame_always(f)) {
    const sparc_frame_record *record = sparc32_frame_record(f);
    if (record == nullptr) continue;
    if (!record->frameless)
      ++windows;
    else
      released += static_cast<CORE_ADDR>(static_cast<LONGEST>(record->frame_offset));
  }
  const int byte_order = zekarch_byte_order(arch);
  auto supply = [caller, byte_order](int regnum, ULONGEST v) {
    zek_byte word[4];
    unsigned_integer_to_bytes(word, 4, byte_order, v & 0xffffffffu);
    caller->supply_raw_register(regnum, word);
  };
  ULONGEST psr = 0, wim = 0, sp = 0;
  regcache_cooked_read_unsigned(regs, SPARC32_PSR_REGNUM, &psr);
  regcache_cooked_read_unsigned(regs, SPARC32_WIM_REGNUM, &wim);
  unsigned cwp = static_cast<unsigned>(psr & 0x1f);
  if (windows == 0 || cwp >= sparc32_nwindows) {
    if (windows == 0 && released != 0) {
      regcache_cooked_read_unsigned(regs, SPARC_SP_REGNUM, &sp);
      supply(SPARC_SP_REGNUM, sp + released);
    }
    regs->restore(caller);
    return;
  }
  const sparc_window_state after = sparc32_after_restores({cwp, wim}, windows);
  psr = (psr & ~ULONGEST(0x1f)) | after.cwp;
  regcache_cooked_write_unsigned(regs, SPARC32_PSR_REGNUM, psr);
  for (int r = SPARC_O0_REGNUM; r <= SPARC_I7_REGNUM; ++r) regs->invalidate(r);
  supply(SPARC32_PSR_REGNUM, psr);
  supply(SPARC32_WIM_REGNUM, after.wim);
  regs->restore(caller);
}

namespace {

CORE_ADDR sparc32_store_arguments(zekarch *arch, regcache *regs, int nargs, value **args,
                                  CORE_ADDR sp, bool struct_return, CORE_ADDR struct_addr) {
  int byte_order = zekarch_byte_order(arch);
  int num_elements = 0;
  std::vector<value *> vals(args, args + nargs);
  for (value *&v : vals) {
    type *t = check_typedef(value_type(v));
    int len = static_cast<int>(TYPE_LENGTH(t));
    if (sparc_arg_by_memory_p(t)) {
      sp -= static_cast<CORE_ADDR>(len);
      sp &= ~CORE_ADDR(7);
      write_memory_or_error(sp, value_get_contents(v), static_cast<size_t>(len));
      v = value_from_target_address(pointer_type_of(value_type(v)), sp);
      num_elements += 1;
    } else if (sparc_floating_p(t) && (len == 4 || len == 8)) {
      num_elements += len / 4;
    } else {
      num_elements += (len + 3) / 4;
    }
  }
  sp -= static_cast<CORE_ADDR>(std::max(6, num_elements) * 4);
  sp -= 4;
  sp &= ~CORE_ADDR(7);

  int element = 0;
  for (value *v : vals) {
    type *t = check_typedef(value_type(v));
    int len = static_cast<int>(TYPE_LENGTH(t));
    zek_byte word[8] = {};
    if (len < 4) {
      std::memcpy(word + 4 - len, value_get_contents(v), static_cast<size_t>(len));
      len = 4;
    } else {
      zek_assert_as(len == 4 || len == 8, "len == 4 || len == 8");
      std::memcpy(word, value_get_contents(v), static_cast<size_t>(len));
    }
    if (element < 6) {
      regs->cooked_write(SPARC_O0_REGNUM + element, word);
      if (len > 4 && element < 5) regs->cooked_write(SPARC_O0_REGNUM + element + 1, word + 4);
    }
    write_memory_or_error(sp + 4 + static_cast<CORE_ADDR>(element) * 4, word,
                          static_cast<size_t>(len));
    element += len / 4;
  }
  zek_assert_as(element == num_elements, "element == num_elements");

  if (struct_return) {
    zek_byte buf[4];
    unsigned_integer_to_bytes(buf, 4, byte_order, struct_addr);
    write_memory_or_error(sp, buf, 4);
  }
  return sp;
}

}  // namespace

CORE_ADDR sparc32_push_call(zekarch *arch, value *function, regcache *regs, CORE_ADDR bp_addr,
                            int nargs, value **args, CORE_ADDR sp,
                            function_call_return_method method, CORE_ADDR struct_addr) {
  bool struct_return = method == return_method_struct;
  std::vector<value *> pieces = sparc_llvm_argument_pieces(
      arch, sparc_convention_of(function), std::vector<value *>(args, args + nargs));
  CORE_ADDR call_pc = struct_return ? bp_addr - 12 : bp_addr - 8;
  regcache_cooked_write_unsigned(regs, SPARC_O7_REGNUM, call_pc);
  sp = sparc32_store_arguments(arch, regs, static_cast<int>(pieces.size()), pieces.data(), sp,
                               struct_return, struct_addr);
  sp -= 16 * 4;
  regcache_cooked_write_unsigned(regs, SPARC_SP_REGNUM, sp);
  return sp;
}

// ---------------------------------------------------------------------------
// Return values.

namespace {

// Soft-float code returns floating values as their bits where integers go:
// a float in %o0, a double in %o0 and %o1, a complex value's real part
// before its imaginary part in %o0-%o3.
bool soft_float_result(const type *t, sparc_float_abi abi) {
  if (abi != sparc_float_abi::soft) return false;
  return (sparc_floating_p(t) && TYPE_LENGTH(t) <= 8) ||
         (sparc_complex_floating_p(t) && TYPE_LENGTH(t) <= 16);
}

bool in_float_registers(const type *t, sparc_float_abi abi) {
  if (soft_float_result(t, abi)) return false;
  return (sparc_floating_p(t) && TYPE_LENGTH(t) <= 8) || sparc_complex_floating_p(t) ||
         TYPE_CODE(t) == TYPE_CODE_ARRAY;
}

void transfer_float_result(const type *t, regcache *regs, zek_byte *readbuf,
                           const zek_byte *writebuf) {
  int len = static_cast<int>(TYPE_LENGTH(t));
  int words = len > 16 ? 8 : len > 8 ? 4 : len > 4 ? 2 : 1;
  for (int i = 0; i < words; ++i) {
    if (readbuf != nullptr)
      regs->cooked_read(SPARC_F0_REGNUM + i, readbuf + i * 4);
    else
      regs->cooked_write(SPARC_F0_REGNUM + i, writebuf + i * 4);
  }
}

void sparc32_extract_return_value(const type *t, regcache *regs, zek_byte *buf,
                                  sparc_float_abi abi) {
  int len = static_cast<int>(TYPE_LENGTH(t));
  if (in_float_registers(t, abi)) {
    std::vector<zek_byte> all(32);
    transfer_float_result(t, regs, all.data(), nullptr);
    std::memcpy(buf, all.data(), static_cast<size_t>(len));
    return;
  }
  zek_assert_as(sparc_integral_or_pointer_p(t) || soft_float_result(t, abi),
                "sparc_integral_or_pointer_p (type)");
  zek_byte words[16];
  regs->cooked_read(SPARC_O0_REGNUM, words);
  if (len > 4) {
    zek_assert_as(len == 8 || len == 16, "len == 8 || len == 16");
    for (int i = 1; i < len / 4; ++i) regs->cooked_read(SPARC_O0_REGNUM + i, words + i * 4);
    std::memcpy(buf, words, static_cast<size_t>(len));
  } else {
    std::memcpy(buf, words + 4 - len, static_cast<size_t>(len));
  }
}

void sparc32_store_return_value(const type *t, regcache *regs, const zek_byte *buf,
                                sparc_float_abi abi) {
  int len = static_cast<int>(TYPE_LENGTH(t));
  if (in_float_registers(t, abi)) {
    std::vector<zek_byte> all(32);
    std::memcpy(all.data(), buf, static_cast<size_t>(len));
    transfer_float_result(t, regs, nullptr, all.data());
    return;
  }
  zek_assert_as(sparc_integral_or_pointer_p(t) || soft_float_result(t, abi),
                "sparc_integral_or_pointer_p (type)");
  if (len > 4) {
    zek_assert_as(len == 8 || len == 16, "len == 8 || len == 16");
    for (int i = 0; i < len / 4; ++i) regs->cooked_write(SPARC_O0_REGNUM + i, buf + i * 4);
  } else {
    // The word is written whole: high-order bytes zero.
    zek_byte word[4] = {};
    std::memcpy(word + 4 - len, buf, static_cast<size_t>(len));
    regs->cooked_write(SPARC_O0_REGNUM, word);
  }
}

}  // namespace

return_value_kind sparc32_return_value(zekarch *arch, value *function, type *valtype,
                                       regcache *regs, zek_byte *readbuf,
                                       const zek_byte *writebuf) {
  type *t = check_typedef(valtype);
  const sparc_convention conv = sparc_convention_of(function);
  const sparc_result_place place = sparc_llvm_result_place(conv, t);
  if (place == sparc_result_place::registers) {
    if (readbuf != nullptr || writebuf != nullptr)
      sparc_llvm_transfer_result(conv, t, regs, readbuf, writebuf);
    return RETURN_VALUE_REGISTER_CONVENTION;
  }
  // Not known where it is: no value rather than a wrong one.
  if (place == sparc_result_place::unknown) return RETURN_VALUE_STRUCT_CONVENTION;
  if (place == sparc_result_place::memory || sparc_structure_return_p(t)) {
    if (readbuf != nullptr || writebuf != nullptr) {
      ULONGEST sp = 0;
      regcache_cooked_read_unsigned(regs, SPARC_SP_REGNUM, &sp);
      zek_byte word[4];
      read_memory_or_error(sp + 64, word, 4);
      CORE_ADDR addr = bytes_to_unsigned_integer(word, 4, zekarch_byte_order(arch));
      if (readbuf != nullptr) read_memory_or_error(addr, readbuf, TYPE_LENGTH(t));
      if (writebuf != nullptr) write_memory_or_error(addr, writebuf, TYPE_LENGTH(t));
    }
    return RETURN_VALUE_ABI_PRESERVES_ADDRESS;
  }
  sparc_float_abi abi = sparc_current_float_abi();
  if (readbuf != nullptr) sparc32_extract_return_value(t, regs, readbuf, abi);
  if (writebuf != nullptr) sparc32_store_return_value(t, regs, writebuf, abi);
  return RETURN_VALUE_REGISTER_CONVENTION;
}

// ---------------------------------------------------------------------------
// The register window on the stack and foreign register blocks.

ULONGEST sparc_fetch_wcookie(zekarch *arch) {
  zek_byte buf[8];
  uint64_t got = 0;
  target_xfer_status status = target_xfer_partial(top_of_target_stack(), TARGET_OBJECT_WCOOKIE,
                                                  nullptr, buf, nullptr, 0, 8, &got);
  if (status != TARGET_XFER_OK) return 0;
  zek_assert_as(got == 4 || got == 8, "len == 4 || len == 8");
  return bytes_to_unsigned_integer(buf, got, zekarch_byte_order(arch));
}

namespace {

// Where a register window lies: a 64-bit frame's (odd) stack pointer is
// biased, a 32-bit one is truncated.
struct window_place {
  CORE_ADDR base;
  size_t slot;
};

window_place window_at(CORE_ADDR sp) {
  if ((sp & 1) != 0) return {sp + 2047, 8};
  return {sp & 0xffffffffu, 4};
}

// Saved return addresses are XOR-ed with the window cookie.
void apply_wcookie(zekarch *arch, zek_byte *buf, size_t len) {
  int byte_order = zekarch_byte_order(arch);
  ULONGEST v = bytes_to_unsigned_integer(buf, len, byte_order) ^ sparc_fetch_wcookie(arch);
  unsigned_integer_to_bytes(buf, len, byte_order, v);
}

}  // namespace

void sparc_supply_register_window(regcache *regs, CORE_ADDR sp, int regnum) {
  zekarch *arch = regs->arch();
  window_place w = window_at(sp);
  // A 32-bit window in 64-bit registers fills their low halves.
  bool low_half = w.slot == 4 && zekarch_ptr_bit(arch) == 64;
  for (int i = SPARC_L0_REGNUM; i <= SPARC_I7_REGNUM; ++i) {
    if (regnum != i && regnum != -1) continue;
    zek_byte buf[8] = {};
    read_memory_or_error(w.base + static_cast<CORE_ADDR>(i - SPARC_L0_REGNUM) * w.slot,
                         low_half ? buf + 4 : buf, w.slot);
    if (i == SPARC_I7_REGNUM) apply_wcookie(arch, buf, low_half ? 8 : w.slot);
    regs->supply_raw_register(i, buf);
  }
}

void sparc_collect_register_window(const regcache *regs, CORE_ADDR sp, int regnum) {
  zekarch *arch = regs->arch();
  window_place w = window_at(sp);
  for (int i = SPARC_L0_REGNUM; i <= SPARC_I7_REGNUM; ++i) {
    if (regnum != -1 && regnum != SPARC_SP_REGNUM && regnum != i) continue;
    zek_byte buf[8] = {};
    regs->raw_collect(i, buf);
    size_t reg_len = static_cast<size_t>(register_size(arch, i));
    if (i == SPARC_I7_REGNUM) apply_wcookie(arch, buf, reg_len);
    const zek_byte *src = (w.slot == 4 && reg_len == 8) ? buf + 4 : buf;
    write_memory_or_error(w.base + static_cast<CORE_ADDR>(i - SPARC_L0_REGNUM) * w.slot, src,
                          w.slot);
  }
}

namespace {

bool wanted(int regnum, int r) { return regnum == -1 || regnum == r; }

struct greg_place {
  int reg, offset;
};

// The registers of a general block that stand alone at their offsets.
std::array<greg_place, 4> single_gregs(const sparc_gregs_layout *layout) {
  return {{{SPARC32_PSR_REGNUM, layout->r_psr_offset},
           {SPARC32_PC_REGNUM, layout->r_pc_offset},
           {SPARC32_NPC_REGNUM, layout->r_npc_offset},
           {SPARC32_Y_REGNUM, layout->r_y_offset}}};
}

}  // namespace

void sparc32_supply_gregs(const sparc_gregs_layout *layout, regcache *regs, int regnum,
                          const void *gregs) {
  const auto *block = static_cast<const zek_byte *>(gregs);
  static const zek_byte zero[4] = {};
  for (const greg_place &s : single_gregs(layout))
    if (wanted(regnum, s.reg) && s.offset >= 0) regs->supply_raw_register(s.reg, block + s.offset);
  if (wanted(regnum, SPARC_G0_REGNUM)) regs->supply_raw_register(SPARC_G0_REGNUM, zero);
  if (regnum == -1 || (regnum >= SPARC_G1_REGNUM && regnum <= SPARC_O7_REGNUM)) {
    int offset = layout->r_g1_offset;
    for (int i = SPARC_G1_REGNUM; i <= SPARC_O7_REGNUM; ++i, offset += 4)
      if (wanted(regnum, i)) regs->supply_raw_register(i, block + offset);
  }
  if (regnum == -1 || (regnum >= SPARC_L0_REGNUM && regnum <= SPARC_I7_REGNUM)) {
    if (layout->r_l0_offset == -1) {
      ULONGEST sp = 0;
      regcache_cooked_read_unsigned(regs, SPARC_SP_REGNUM, &sp);
      sparc_supply_register_window(regs, sp, regnum);
    } else {
      int offset = layout->r_l0_offset;
      for (int i = SPARC_L0_REGNUM; i <= SPARC_I7_REGNUM; ++i, offset += 4)
        if (wanted(regnum, i)) regs->supply_raw_register(i, block + offset);
    }
  }
}

void sparc32_collect_gregs(const sparc_gregs_layout *layout, const regcache *regs, int regnum,
                           void *gregs) {
  auto *block = static_cast<zek_byte *>(gregs);
  for (const greg_place &s : single_gregs(layout))
    if (wanted(regnum, s.reg) && s.offset >= 0) regs->raw_collect(s.reg, block + s.offset);
  if (regnum == -1 || (regnum >= SPARC_G1_REGNUM && regnum <= SPARC_O7_REGNUM)) {
    int offset = layout->r_g1_offset;
    for (int i = SPARC_G1_REGNUM; i <= SPARC_O7_REGNUM; ++i, offset += 4)
      if (wanted(regnum, i)) regs->raw_collect(i, block + offset);
  }
  if ((regnum == -1 || (regnum >= SPARC_L0_REGNUM && regnum <= SPARC_I7_REGNUM)) &&
      layout->r_l0_offset != -1) {
    int offset = layout->r_l0_offset;
    for (int i = SPARC_L0_REGNUM; i <= SPARC_I7_REGNUM; ++i, offset += 4)
      if (wanted(regnum, i)) regs->raw_collect(i, block + offset);
  }
}

void sparc32_supply_fpregs(const sparc_fpregs_layout *layout, regcache *regs, int regnum,
                           const void *fpregs) {
  const auto *block = static_cast<const zek_byte *>(fpregs);
  for (int i = 0; i < 32; ++i)
    if (wanted(regnum, SPARC_F0_REGNUM + i))
      regs->supply_raw_register(SPARC_F0_REGNUM + i, block + layout->r_f0_offset + i * 4);
  if (wanted(regnum, SPARC32_FSR_REGNUM))
    regs->supply_raw_register(SPARC32_FSR_REGNUM, block + layout->r_fsr_offset);
}

void sparc32_collect_fpregs(const sparc_fpregs_layout *layout, const regcache *regs, int regnum,
                            void *fpregs) {
  auto *block = static_cast<zek_byte *>(fpregs);
  for (int i = 0; i < 32; ++i)
    if (wanted(regnum, SPARC_F0_REGNUM + i))
      regs->raw_collect(SPARC_F0_REGNUM + i, block + layout->r_f0_offset + i * 4);
  if (wanted(regnum, SPARC32_FSR_REGNUM))
    regs->raw_collect(SPARC32_FSR_REGNUM, block + layout->r_fsr_offset);
}

// ---------------------------------------------------------------------------
// Creation.

namespace {

CORE_ADDR no_step_trap(frame_info *, unsigned long) { return 0; }

constexpr ULONGEST sparc_psr_et = 0x20;

// With traps off a trap halts the processor; a stub's own step of it does
// not come back (qemu drops the line), where a continue to a breakpoint
// reports the end.  A window trap's handler runs the trapped save or
// restore again: stepped off a breakpoint by the stub, that would meet the
// breakpoint planted again, so such a step off stays one by breakpoints,
// the breakpoint lifted until the handler is done.  A stub that cannot
// tell the PSR gets its own step.
int sparc32_cannot_step_in_hardware(zekarch *, regcache *regs, int over_breakpoint) {
  ULONGEST psr = 0;
  if (regcache_raw_read_unsigned(regs, SPARC32_PSR_REGNUM, &psr) != REG_VALID) return 0;
  if ((psr & sparc_psr_et) == 0) return 1;
  if (!over_breakpoint) return 0;
  unsigned long insn =
      sparc_read_instruction(regcache_raw_unsigned_or_error(regs, SPARC32_PC_REGNUM));
  return sparc_insn::x_op(insn) == 2 &&
         (sparc_insn::x_op3(insn) == 0x3c || sparc_insn::x_op3(insn) == 0x3d);
}

// A trap's entry leaves the pc at the table slot %tbr names with traps
// off, and the trapped npc in the new window's %l2: the handler returns
// there (a window trap after running the trapped instruction again), as
// it would after a step by breakpoints at the npc.
CORE_ADDR sparc32_stepped_trap_resume_pc(zekarch *, frame_info *frame) {
  ULONGEST pc = frame_register_unsigned(frame, SPARC32_PC_REGNUM);
  ULONGEST tbr = frame_register_unsigned(frame, SPARC32_TBR_REGNUM);
  ULONGEST psr = frame_register_unsigned(frame, SPARC32_PSR_REGNUM);
  if ((psr & sparc_psr_et) != 0 || pc != tbr || (tbr & 0xff0) == 0) return 0;
  return static_cast<CORE_ADDR>(frame_register_unsigned(frame, SPARC_L0_REGNUM + 2));
}

// The faults a called function's code takes when the call went wrong or
// the function itself does (an illegal instruction, a misaligned or failed
// access, a division by zero), and no others: windows, interrupts, the FPU
// and software traps are the program's ordinary business.  Each enters the
// table %tbr names at 16 bytes per trap type.  A table at 0 is the one of
// the reset, before the program has one of its own.
std::vector<CORE_ADDR> sparc32_call_fault_entries(zekarch *, regcache *regs) {
  static constexpr unsigned faults[] = {0x01, 0x02, 0x03, 0x07, 0x09, 0x21,
                                        0x29, 0x2a, 0x2b, 0x2c, 0x3c};
  ULONGEST tbr = 0;
  if (regcache_raw_read_unsigned(regs, SPARC32_TBR_REGNUM, &tbr) != REG_VALID) return {};
  const CORE_ADDR table = static_cast<CORE_ADDR>(tbr & 0xfffff000u);
  if (table == 0) return {};
  std::vector<CORE_ADDR> entries;
  for (unsigned tt : faults) entries.push_back(table + tt * 16);
  return entries;
}

// At a function's entry, before its "save", the arguments are still in the
// caller's out registers.
CORE_ADDR sparc32_pointer_argument_at_entry(frame_info *frame, int argi, type *) {
  return static_cast<CORE_ADDR>(frame_register_unsigned(frame, SPARC_O0_REGNUM + argi));
}

}  // namespace

zekarch *sparc32_zekarch_init(zekarch_info info, zekarch_list *arches) {
  // long double follows the file's compilers; a file that names none
  // takes the architecture last in use, no file the ABI's quad.
  const int long_double_bits = info.avof ? sparc_long_double_bits_of_file(info.avof) : 128;
  for (zekarch_list *match = zekarch_list_match_info(arches, &info); match != nullptr;
       match = zekarch_list_match_info(match->next, &info))
    if (long_double_bits == 0 || zekarch_long_double_bit(match->arch) == long_double_bits)
      return match->arch;

  zekarch *arch = zekarch_create(&info, nullptr);
  auto *tdep =
      static_cast<sparc_tdep *>(obstack_alloc(zekarch_own_obstack(arch), sizeof(sparc_tdep)));
  *tdep = sparc_tdep{};
  arch->tdep = tdep;
  tdep->pc_regnum = SPARC32_PC_REGNUM;
  tdep->npc_regnum = SPARC32_NPC_REGNUM;
  tdep->fpu_register_names = fpu_names();
  tdep->fpu_register_count = 32;
  tdep->cp0_register_names = cp0_names();
  tdep->cp0_register_count = 8;
  tdep->step_trap = no_step_trap;

  if (long_double_bits == 64) {
    set_zekarch_long_double_bit(arch, 64);
    set_zekarch_long_double_format(arch, floatformats_ieee_double);
  } else {
    set_zekarch_long_double_bit(arch, 128);
    set_zekarch_long_double_format(arch, floatformats_ia64_quad);
  }
  set_zekarch_wchar_bit(arch, 16);
  set_zekarch_wchar_signed(arch, 1);
  set_zekarch_num_regs(arch, SPARC32_NUM_REGS);
  set_zekarch_num_pseudo_regs(arch, sparc32_num_pseudo_regs);
  set_zekarch_register_name(arch, sparc32_register_name_of);
  set_zekarch_register_type(arch, sparc32_register_type_of);
  set_zekarch_pseudo_register_read(arch, sparc32_pseudo_register_read);
  set_zekarch_pseudo_register_write(arch, sparc32_pseudo_register_write);
  set_zekarch_cannot_store_register(arch, sparc32_cannot_store_register);
  set_zekarch_sp_regnum(arch, SPARC_SP_REGNUM);
  set_zekarch_pc_regnum(arch, SPARC32_PC_REGNUM);
  set_zekarch_fp0_regnum(arch, SPARC_F0_REGNUM);
  set_zekarch_frame_align(arch, sparc32_align_frame);
  set_zekarch_call_dummy_location(arch, 1);
  set_zekarch_push_dummy_code(arch, sparc32_reserve_call_dummy);
  set_zekarch_flush_register_windows(arch, sparc32_flush_register_windows);
  set_zekarch_pop_frame_registers(arch, sparc32_pop_frame_registers);
  set_zekarch_register_in_window(arch, sparc_register_in_window);
  set_zekarch_slot_register_bytes(arch, sparc_slot_register_bytes);
  set_zekarch_slot_memory_overlay(arch, sparc_overlay_slot_store);
  set_zekarch_hardware_view(arch, sparc_hardware_view);
  set_zekarch_note_executable(arch,
                              [](zekarch *, vof *exec) { sparc_note_executable_float_abi(exec); });
  set_zekarch_push_dummy_call(arch, sparc32_push_call);
  set_zekarch_return_value(arch, sparc32_return_value);
  set_zekarch_stabs_argument_has_addr(arch, sparc32_stabs_argument_by_address);
  set_zekarch_skip_prologue(arch, sparc32_prologue_end);
  set_zekarch_stack_frame_destroyed_p(arch, sparc_stack_frame_destroyed_p);
  set_zekarch_inner_than(arch, address_less_than);
  set_zekarch_breakpoint_kind_from_pc(arch, sparc_breakpoint_kind);
  set_zekarch_sw_breakpoint_from_kind(arch, sparc_breakpoint_bytes);
  set_zekarch_frame_args_skip(arch, 8);
  set_zekarch_software_single_step(arch, sparc_software_single_step);
  set_zekarch_stepped_trap_resume_pc(arch, sparc32_stepped_trap_resume_pc);
  set_zekarch_call_fault_entries(arch, sparc32_call_fault_entries);
  set_zekarch_cannot_step_in_hardware(arch, sparc32_cannot_step_in_hardware);
  set_zekarch_write_pc(arch, sparc_set_pc_and_npc);
  set_zekarch_dummy_id(arch, sparc_dummy_frame_id);
  set_zekarch_fetch_pointer_argument(arch, sparc32_pointer_argument_at_entry);
  set_default_frame_base(arch, &sparc32_frame_base_methods);
  // The CFI unwinders stay out: frames are unwound from the prologues, and
  // the call-frame information serves only the frame-address queries.
  sparc_cfi_hooks().init_sparc32_cfi(arch);
  zekarch_init_osabi(info, arch);
  append_frame_unwinder(arch, &sparc32_frame_unwinder);

  if (tdesc_has_registers(info.target_desc)) {
    tdesc_arch_data *data = tdesc_data_alloc();
    static const char *const cpu_names[] = {"g0", "g1", "g2", "g3", "g4", "g5", "g6", "g7",
                                            "o0", "o1", "o2", "o3", "o4", "o5", "sp", "o7",
                                            "l0", "l1", "l2", "l3", "l4", "l5", "l6", "l7",
                                            "i0", "i1", "i2", "i3", "i4", "i5", "fp", "i7"};
    struct {
      const char *feature;
      const char *const *names;
      int count, base;
    } parts[] = {{"org.tolk.zek.sparc.cpu", cpu_names, 32, 0},
                 {"org.tolk.zek.sparc.fpu", tdep->fpu_register_names, tdep->fpu_register_count,
                  SPARC_F0_REGNUM},
                 {"org.tolk.zek.sparc.cp0", tdep->cp0_register_names, tdep->cp0_register_count,
                  SPARC_F0_REGNUM + tdep->fpu_register_count}};
    // Every feature is checked before deciding.
    bool valid = true;
    for (const auto &part : parts) {
      const tdesc_feature *feature = tdesc_find_feature(info.target_desc, part.feature);
      if (feature == nullptr) {
        valid = false;
        continue;
      }
      for (int i = 0; i < part.count; ++i)
        valid &= tdesc_numbered_register(feature, data, part.base + i, part.names[i]);
    }
    if (!valid) {
      tdesc_data_cleanup(data);
      zekarch_free(arch);
      return nullptr;
    }
    tdesc_use_registers(arch, info.target_desc, data);
    // The doubles follow the description's registers.
    set_tdesc_pseudo_register_name(arch, sparc32_pseudo_register_name);
    set_tdesc_pseudo_register_type(arch, sparc32_register_type_of);
  }
  register_sparc_ravenscar_ops(arch);
  return arch;
}

void _initialize_sparc_tdep() {
  register_zekarch_init_no_dump(vof_arch_sparc, sparc32_zekarch_init);
  sparc_add_float_abi_commands();
  sparc_attach_prologue_memo_observers();
}

std::unique_ptr<zekarch> zekarch_create_sparc32() {
  zekarch_info info;
  zekarch_info_init(&info);
  info.vof_arch_info = &vof_sparc_arch;
  info.byte_order = ZEKARCH_BIG;
  info.byte_order_for_code = ZEKARCH_BIG;
  info.osabi = ZEK_OSABI_NONE;
  zekarch *arch = sparc32_zekarch_init(info, nullptr);
  verify_zekarch(arch);
  arch->initialized_p = 1;
  return std::unique_ptr<zekarch>(arch);
}

// The registry's architecture before start-up picked one.
void _install_sparc_tdep() {
  static class : public standalone_architecture_interface {
    std::unique_ptr<zekarch> make() override { return zekarch_create_sparc32(); }
  } answers;
  install_hooks<standalone_architecture_interface>(answers);
}
