// The register and control effects of SPARC V8 instructions, by format and
// opcode fields.  "Surely" means on every execution that does not trap;
// a window change and a word V8 does not define may write more, which
// goes into may_write only.
#include "opcodes/sparc_effects.h"

namespace {

constexpr uint32_t field(uint32_t w, int hi, int lo) {
  return (w >> lo) & ((uint32_t{1} << (hi - lo + 1)) - 1);
}

constexpr int64_t sign_extended(uint32_t v, int bits) {
  const uint32_t sign = uint32_t{1} << (bits - 1);
  return static_cast<int64_t>(v ^ sign) - static_cast<int64_t>(sign);
}

constexpr uint64_t gpr(uint32_t r) { return r == 0 ? 0 : uint64_t{1} << r; }
constexpr uint64_t fpr(uint32_t r) { return uint64_t{1} << (32 + r); }
// COUNT floating registers from R (a double or quad names its first).
constexpr uint64_t fprs(uint32_t r, uint32_t count) {
  uint64_t m = 0;
  for (uint32_t i = r & ~(count - 1); i < (r & ~(count - 1)) + count && i < 32; ++i) m |= fpr(i);
  return m;
}
constexpr uint64_t windowed = 0xffffff00u;  // %o0-%i7
constexpr uint64_t every_register = ~uint64_t{0} & ~uint64_t{1};

constexpr uint32_t o7 = 15, i7 = 31;

// The floating-point operations: registers of the result (0: none) and of
// each operand, and whether rs1 is one.
struct fp_operation {
  uint16_t opf;
  uint8_t result, operand;
  bool two_operands;
};
constexpr fp_operation fp_operations[] = {
    {0x001, 1, 1, false}, {0x005, 1, 1, false}, {0x009, 1, 1, false},  // fmovs fnegs fabss
    {0x029, 1, 1, false}, {0x02a, 2, 2, false}, {0x02b, 4, 4, false},  // fsqrt
    {0x041, 1, 1, true},  {0x042, 2, 2, true},  {0x043, 4, 4, true},   // fadd
    {0x045, 1, 1, true},  {0x046, 2, 2, true},  {0x047, 4, 4, true},   // fsub
    {0x049, 1, 1, true},  {0x04a, 2, 2, true},  {0x04b, 4, 4, true},   // fmul
    {0x04d, 1, 1, true},  {0x04e, 2, 2, true},  {0x04f, 4, 4, true},   // fdiv
    {0x069, 2, 1, true},  {0x06e, 4, 2, true},                         // fsmuld fdmulq
    {0x0c4, 1, 1, false}, {0x0c6, 1, 2, false}, {0x0c7, 1, 4, false},  // fitos fdtos fqtos
    {0x0c8, 2, 1, false}, {0x0c9, 2, 1, false}, {0x0cb, 2, 4, false},  // fitod fstod fqtod
    {0x0cc, 4, 1, false}, {0x0cd, 4, 1, false}, {0x0ce, 4, 2, false},  // fitoq fstoq fdtoq
    {0x0d1, 1, 1, false}, {0x0d2, 1, 2, false}, {0x0d3, 1, 4, false},  // fstoi fdtoi fqtoi
    {0x151, 0, 1, true},  {0x152, 0, 2, true},  {0x153, 0, 4, true},   // fcmp
    {0x155, 0, 1, true},  {0x156, 0, 2, true},  {0x157, 0, 4, true},   // fcmpe
};

struct fields {
  uint32_t rd, rs1, rs2;
  bool imm;
  int64_t simm13;
};

fields fields_of(uint32_t w) {
  return {field(w, 29, 25), field(w, 18, 14), field(w, 4, 0), field(w, 13, 13) != 0,
          sign_extended(field(w, 12, 0), 13)};
}

// The address or operand registers of a format-3 word.
uint64_t source_registers(const fields &f) { return gpr(f.rs1) | (f.imm ? 0 : gpr(f.rs2)); }

sparc_insn_effects unknown() {
  sparc_insn_effects e;
  e.known = false;
  e.may_write = every_register;
  return e;
}

sparc_insn_effects format2(uint32_t w) {
  sparc_insn_effects e;
  const uint32_t op2 = field(w, 24, 22);
  switch (op2) {
    case 0:  // unimp
      return e;
    case 4:  // sethi
      e.writes = e.may_write = gpr(field(w, 29, 25));
      return e;
    case 2:    // Bicc
    case 6:    // FBfcc
    case 7: {  // CBccc
      const uint32_t cond = field(w, 28, 25);
      e.transfer = cond == 0   ? sparc_transfer::never
                   : cond == 8 ? sparc_transfer::always
                               : sparc_transfer::conditional;
      e.annulled = field(w, 29, 29) != 0;
      e.displacement = sign_extended(field(w, 21, 0), 22) * 4;
      return e;
    }
    default:  // the V9 branches
      return unknown();
  }
}

sparc_insn_effects jmpl(const fields &f) {
  sparc_insn_effects e;
  e.reads = source_registers(f);
  e.writes = e.may_write = gpr(f.rd);
  if (f.rd != 0)
    e.transfer = sparc_transfer::call;
  else if (f.imm && (f.rs1 == i7 || f.rs1 == o7) && (f.simm13 == 8 || f.simm13 == 12))
    e.transfer = sparc_transfer::ret;
  else
    e.transfer = sparc_transfer::jump;
  return e;
}

// save and restore read their operands in the old window and write rd in
// the new one: said here in the old window's names, where a windowed rd
// that the other window shares is known.
sparc_insn_effects save_or_restore(const fields &f, bool restore) {
  sparc_insn_effects e;
  e.window = true;
  e.reads = source_registers(f);
  e.may_write = windowed | gpr(f.rd);
  if (f.rd < 8)
    e.writes = gpr(f.rd);
  else if (restore && f.rd < 16)
    e.writes = gpr(f.rd + 16);  // the caller's %oN is this window's %iN
  else if (!restore && f.rd >= 24)
    e.writes = gpr(f.rd - 16);  // the new %iN is this window's %oN
  return e;
}

sparc_insn_effects format3_arith(uint32_t w) {
  const fields f = fields_of(w);
  const uint32_t op3 = field(w, 24, 19);
  sparc_insn_effects e;
  if (op3 <= 0x27) {
    // 0x09 and 0x0d are V9's; 0x19 and 0x1d their cc forms.
    if ((op3 & 0x0f) == 0x09 || (op3 & 0x0f) == 0x0d) return unknown();
    e.reads = source_registers(f);
    e.writes = e.may_write = gpr(f.rd);
    // or and add with %g0 or 0 beside one register copy it.
    if ((op3 == 0x00 || op3 == 0x02) && f.rd != 0) {
      const uint32_t from = f.imm        ? (f.simm13 == 0 ? f.rs1 : 0)
                            : f.rs1 == 0 ? f.rs2
                            : f.rs2 == 0 ? f.rs1
                                         : 0;
      if (from != 0) e.copy_of = static_cast<int>(from);
    }
    return e;
  }
  switch (op3) {
    case 0x28:  // rd %y / %asr
    case 0x29:  // rd %psr
    case 0x2a:  // rd %wim
    case 0x2b:  // rd %tbr
      e.writes = e.may_write = gpr(f.rd);
      return e;
    case 0x30:  // wr %y / %asr
    case 0x31:  // wr %psr
    case 0x32:  // wr %wim
    case 0x33:  // wr %tbr
    case 0x3a:  // ticc
    case 0x3b:  // flush
      e.reads = source_registers(f);
      return e;
    case 0x34:    // FPop1
    case 0x35: {  // FPop2: the compares, which set %fcc only
      // FPop2's opf values are told apart here by 0x100.
      const uint32_t opf = field(w, 13, 5) | (op3 == 0x35 ? 0x100 : 0);
      for (const fp_operation &op : fp_operations) {
        if (op.opf != opf) continue;
        e.reads = fprs(f.rs2, op.operand) | (op.two_operands ? fprs(f.rs1, op.operand) : 0);
        e.writes = e.may_write = op.result ? fprs(f.rd, op.result) : 0;
        if (opf == 0x001) e.copy_of = static_cast<int>(32 + f.rs2);  // fmovs
        return e;
      }
      return unknown();
    }
    case 0x36:  // CPop1
    case 0x37:  // CPop2
      return e;
    case 0x38:
      return jmpl(f);
    case 0x39:  // rett
      e = save_or_restore(f, true);
      e.writes = 0;
      e.transfer = sparc_transfer::ret;
      return e;
    case 0x3c:
      return save_or_restore(f, false);
    case 0x3d:
      return save_or_restore(f, true);
    default:
      return unknown();
  }
}

sparc_insn_effects format3_memory(uint32_t w) {
  const fields f = fields_of(w);
  const uint32_t op3 = field(w, 24, 19);
  sparc_insn_effects e;
  e.reads = source_registers(f);
  const uint32_t low_bits = op3 & 0x0f;
  e.stores = (low_bits >= 0x04 && low_bits <= 0x07) || low_bits == 0x0d || low_bits == 0x0f;
  if (op3 == 0x00 && f.imm) {
    e.load_base = static_cast<int>(f.rs1);
    e.load_offset = f.simm13;
  }
  const uint64_t pair = gpr(f.rd & ~1u) | gpr(f.rd | 1u);
  // The alternate-space forms (0x10-0x1f) behave as the plain ones.
  switch (op3 < 0x20 ? op3 & 0x0f : op3) {
    case 0x00:  // ld
    case 0x01:  // ldub
    case 0x02:  // lduh
    case 0x09:  // ldsb
    case 0x0a:  // ldsh
      e.writes = gpr(f.rd);
      break;
    case 0x0d:  // ldstub
      e.writes = gpr(f.rd);
      break;
    case 0x0f:  // swap
      e.reads |= gpr(f.rd);
      e.writes = gpr(f.rd);
      break;
    case 0x03:  // ldd
      e.writes = pair;
      break;
    case 0x04:  // st
    case 0x05:  // stb
    case 0x06:  // sth
      e.reads |= gpr(f.rd);
      break;
    case 0x07:  // std
      e.reads |= pair;
      break;
    case 0x20:  // ldf
      e.writes = fpr(f.rd);
      break;
    case 0x23:  // lddf
      e.writes = fprs(f.rd, 2);
      break;
    case 0x24:  // stf
      e.reads |= fpr(f.rd);
      break;
    case 0x27:  // stdf
      e.reads |= fprs(f.rd, 2);
      break;
    case 0x21:  // ldfsr
    case 0x25:  // stfsr
    case 0x26:  // stdfq
    case 0x30:  // ldc
    case 0x31:  // ldcsr
    case 0x33:  // lddc
    case 0x34:  // stc
    case 0x35:  // stcsr
    case 0x36:  // stdcq
    case 0x37:  // stdc
      break;
    default: {
      sparc_insn_effects u = unknown();
      u.stores = e.stores;
      return u;
    }
  }
  e.may_write = e.writes;
  return e;
}

}  // namespace

sparc_insn_effects sparc_effects_of(uint32_t word) {
  switch (field(word, 31, 30)) {
    case 0:
      return format2(word);
    case 1: {
      sparc_insn_effects e;
      e.transfer = sparc_transfer::call;
      e.writes = e.may_write = gpr(o7);
      e.displacement = sign_extended(field(word, 29, 0), 30) * 4;
      return e;
    }
    case 2:
      return format3_arith(word);
    default:
      return format3_memory(word);
  }
}
