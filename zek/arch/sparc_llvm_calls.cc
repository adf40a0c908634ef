// How LLVM's SPARC back end passes vectors and how rustc passes records:
// the classification of arguments and results, and the registers a
// result occupies.  See sparc_llvm_calls.h.
#include "zek/arch/sparc_llvm_calls.h"

#include <algorithm>
#include <cstring>

#include "zek/arch/function_lookup.h"
#include "zek/arch/producers.h"
#include "zek/arch/regcache.h"
#include "zek/arch/sparc_float_abi.h"
#include "zek/arch/sparc_insn.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/inferior/target_access.h"
#include "zek/types/builtin_types.h"
#include "zek/types/integer_bytes.h"
#include "zek/types/types.h"
#include "zek/value_record/value_contents.h"
#include "zek/value_record/value_record.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

namespace {

bool vector_p(const type *t) { return TYPE_CODE(t) == TYPE_CODE_ARRAY && TYPE_VECTOR(t); }

bool record_p(const type *t) {
  return TYPE_CODE(t) == TYPE_CODE_STRUCT || TYPE_CODE(t) == TYPE_CODE_UNION ||
         (TYPE_CODE(t) == TYPE_CODE_ARRAY && !TYPE_VECTOR(t));
}

bool scalar_p(const type *t) {
  return sparc_integral_or_pointer_p(t) ||
         (TYPE_CODE(t) == TYPE_CODE_FLT && (TYPE_LENGTH(t) == 4 || TYPE_LENGTH(t) == 8));
}

// A Rust enum: a record of one member, the variants' union.
bool rust_enum_p(const type *t) {
  return TYPE_CODE(t) == TYPE_CODE_STRUCT && TYPE_NFIELDS(t) == 1 &&
         TYPE_FIELD_TYPE(t, 0) != nullptr &&
         TYPE_FIELD_TYPE(t, 0)->main_type->flag_discriminated_union;
}

// An enum held in one scalar: no variant carries data, or the data of each
// is one field filling the whole enum (a reference whose null is None).
bool rust_scalar_enum_p(type *t) {
  const ULONGEST len = TYPE_LENGTH(t);
  if (len != 1 && len != 2 && len != 4) return false;
  type *variants = check_typedef(TYPE_FIELD_TYPE(t, 0));
  for (int v = 0; v < TYPE_NFIELDS(variants); ++v) {
    type *variant = check_typedef(TYPE_FIELD_TYPE(variants, v));
    if (variant == nullptr || TYPE_CODE(variant) != TYPE_CODE_STRUCT) continue;
    for (int f = 0; f < TYPE_NFIELDS(variant); ++f) {
      type *ft = check_typedef(TYPE_FIELD_TYPE(variant, f));
      if (TYPE_LENGTH(ft) == 0) continue;
      if (TYPE_FIELD_BITPOS(variant, f) != 0 || TYPE_LENGTH(ft) != len || !scalar_p(ft))
        return false;
    }
  }
  return true;
}

struct leaf {
  ULONGEST offset;
  type *t;
};

// The scalars a Rust record is made of, through nested records; false
// when it holds an enum, a union or an array.
bool scalar_leaves(type *t, ULONGEST base, std::vector<leaf> *out) {
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT || rust_enum_p(t)) return false;
  for (int f = 0; f < TYPE_NFIELDS(t); ++f) {
    if (field_is_static(&TYPE_FIELD(t, f))) continue;
    type *ft = check_typedef(TYPE_FIELD_TYPE(t, f));
    if (TYPE_LENGTH(ft) == 0) continue;
    const ULONGEST at = base + static_cast<ULONGEST>(TYPE_FIELD_BITPOS(t, f)) / 8;
    if (scalar_p(ft)) {
      out->push_back({at, ft});
    } else if (!scalar_leaves(ft, at, out)) {
      return false;
    }
    if (out->size() > 2) return false;
  }
  return true;
}

// rustc's shapes of a record: one scalar, a pair of scalars, or bytes.
enum class rust_shape { scalar, pair, bytes, unknown };

rust_shape rust_record_shape(type *t, std::vector<leaf> *leaves) {
  if (rust_enum_p(t)) return rust_scalar_enum_p(t) ? rust_shape::bytes : rust_shape::unknown;
  if (TYPE_CODE(t) == TYPE_CODE_UNION) return rust_shape::bytes;
  std::vector<leaf> found;
  if (TYPE_CODE(t) == TYPE_CODE_STRUCT && scalar_leaves(t, 0, &found)) {
    if (found.size() == 1 && TYPE_LENGTH(found[0].t) == TYPE_LENGTH(t)) {
      *leaves = found;
      return rust_shape::scalar;
    }
    if (found.size() == 2) {
      *leaves = found;
      return rust_shape::pair;
    }
  }
  return rust_shape::bytes;
}

bool float_in_float_registers(const type *t) {
  return TYPE_CODE(t) == TYPE_CODE_FLT && sparc_current_float_abi() == sparc_float_abi::hard;
}

// The registers a list of scalars comes back in: integers from %o0 on,
// floats from %f0 on, each register filled from its low-order end.
struct result_piece {
  ULONGEST offset;
  type *t;
};

bool result_pieces_fit(const std::vector<result_piece> &pieces) {
  int ints = 0, floats = 0;
  for (const result_piece &p : pieces) {
    const int words = TYPE_LENGTH(p.t) > 4 ? 2 : 1;
    (float_in_float_registers(p.t) ? floats : ints) += words;
  }
  return ints <= 4 && floats <= 4;
}

// A vector goes as its elements: three of an int3, whose storage is
// padded to four.
std::vector<result_piece> vector_pieces(type *t) {
  std::vector<result_piece> pieces;
  type *elt = check_typedef(TYPE_TARGET_TYPE(t));
  ULONGEST n = TYPE_LENGTH(elt) == 0 ? 0 : TYPE_LENGTH(t) / TYPE_LENGTH(elt);
  int64_t low = 0, high = -1;
  if (array_type_bounds(t, &low, &high) && high >= low && static_cast<ULONGEST>(high - low) < n)
    n = static_cast<ULONGEST>(high - low) + 1;
  for (ULONGEST i = 0; i < n; ++i) pieces.push_back({i * TYPE_LENGTH(elt), elt});
  return pieces;
}

bool vector_element_known(type *t) {
  type *elt = check_typedef(TYPE_TARGET_TYPE(t));
  return scalar_p(elt) && TYPE_LENGTH(elt) > 0 && TYPE_LENGTH(t) % TYPE_LENGTH(elt) == 0;
}

void transfer_pieces(const std::vector<result_piece> &pieces, regcache *regs, zek_byte *readbuf,
                     const zek_byte *writebuf) {
  int next_int = SPARC_O0_REGNUM, next_float = SPARC_F0_REGNUM;
  for (const result_piece &p : pieces) {
    const int len = static_cast<int>(TYPE_LENGTH(p.t));
    int &next = float_in_float_registers(p.t) ? next_float : next_int;
    if (len == 8 && &next == &next_float && ((next - SPARC_F0_REGNUM) & 1)) ++next;
    zek_byte words[8] = {};
    const int count = len > 4 ? 2 : 1;
    const int width = count * 4;
    if (readbuf != nullptr) {
      for (int w = 0; w < count; ++w) regs->cooked_read(next + w, words + w * 4);
      std::memcpy(readbuf + p.offset, words + width - len, static_cast<size_t>(len));
    } else {
      std::memcpy(words + width - len, writebuf + p.offset, static_cast<size_t>(len));
      for (int w = 0; w < count; ++w) regs->cooked_write(next + w, words + w * 4);
    }
    next += count;
  }
}

// "jmpl %i7+12, %g0" or "jmpl %o7+12, %g0": a return past the caller's
// unimp word.
bool return_past_unimp_p(unsigned long insn) {
  using namespace sparc_insn;
  return x_op(insn) == 2 && x_op3(insn) == 0x38 && x_rd(insn) == 0 && x_i(insn) == 1 &&
         (x_rs1(insn) == 31 || x_rs1(insn) == 15) && x_simm13(insn) == 12;
}

// Whether the code of the function holding PC returns past its caller's
// unimp word; false where its code cannot be read.
bool function_returns_past_unimp(CORE_ADDR pc) {
  CORE_ADDR start = 0, end = 0;
  if (!find_pc_partial_function(pc, nullptr, &start, &end) || end <= start) return false;
  // A bound on what is read for one function.
  constexpr CORE_ADDR most = 64 * 1024;
  const size_t len = static_cast<size_t>(std::min(end - start, most)) & ~size_t(3);
  std::vector<zek_byte> code(len);
  if (target_read_code_memory(start, code.data(), len) != 0) return false;
  for (size_t at = 0; at < len; at += 4)
    if (return_past_unimp_p(static_cast<unsigned long>(
            bytes_to_unsigned_integer(code.data() + at, 4, ZEKARCH_BIG))))
      return true;
  return false;
}

value *value_of_bytes(type *t, const zek_byte *bytes) {
  value *v = new_value(t);
  std::memcpy(value_get_raw_contents(v), bytes, TYPE_LENGTH(t));
  return v;
}

}  // namespace

sparc_convention sparc_convention_at(CORE_ADDR pc) {
  if (pc == 0) return sparc_convention::svr4;
  compunit_symtab *cu = symbol_lookup_hooks().compunit_at_pc(pc);
  if (cu == nullptr) return sparc_convention::svr4;
  if (symbol_lookup_hooks().compunit_source_language(cu) == language_rust)
    return sparc_convention::rust;
  return producer_writes(cu->producer_info, llvm_sparc_output::vector_convention)
             ? sparc_convention::llvm
             : sparc_convention::svr4;
}

sparc_convention sparc_convention_for(CORE_ADDR pc, type *result) {
  const sparc_convention conv = sparc_convention_at(pc);
  // rustc's DWARF does not tell an extern "C" function from one of Rust's
  // own; its code does where it returns a record that Rust's own would
  // return in registers.
  if (conv == sparc_convention::rust && result != nullptr) {
    type *t = check_typedef(result);
    if (record_p(t) && sparc_llvm_result_place(conv, t) == sparc_result_place::registers &&
        function_returns_past_unimp(pc))
      return sparc_convention::rust_c;
  }
  return conv;
}

sparc_convention sparc_convention_of(value *function) {
  if (function == nullptr) return sparc_convention::svr4;
  type *t = check_typedef(value_type(function));
  if (TYPE_CODE(t) == TYPE_CODE_FUNC || TYPE_CODE(t) == TYPE_CODE_METHOD) {
    if (value_lval_const(function) != lval_memory) return sparc_convention::svr4;
    return sparc_convention_for(value_address(function), TYPE_TARGET_TYPE(t));
  }
  if (TYPE_CODE(t) == TYPE_CODE_PTR && TYPE_LENGTH(t) == 4) {
    type *target = check_typedef(TYPE_TARGET_TYPE(t));
    return sparc_convention_for(
        bytes_to_unsigned_integer(value_get_contents(function), 4, ZEKARCH_BIG),
        target != nullptr && TYPE_CODE(target) == TYPE_CODE_FUNC ? TYPE_TARGET_TYPE(target)
                                                                 : nullptr);
  }
  return sparc_convention::svr4;
}

sparc_result_place sparc_llvm_result_place(sparc_convention conv, type *t) {
  t = check_typedef(t);
  if (conv == sparc_convention::svr4) return sparc_result_place::standard;
  if (vector_p(t)) {
    if (!vector_element_known(t) || !result_pieces_fit(vector_pieces(t)))
      return sparc_result_place::unknown;
    return sparc_result_place::registers;
  }
  if (conv != sparc_convention::rust || !record_p(t)) return sparc_result_place::standard;
  std::vector<leaf> leaves;
  switch (rust_record_shape(t, &leaves)) {
    // rustc returns through the caller's slot whatever passes two words,
    // and records that are no scalar or pair past one word.
    case rust_shape::scalar:
    case rust_shape::pair: {
      if (TYPE_LENGTH(t) > 8) return sparc_result_place::memory;
      std::vector<result_piece> pieces;
      for (const leaf &l : leaves) pieces.push_back({l.offset, l.t});
      return result_pieces_fit(pieces) ? sparc_result_place::registers
                                       : sparc_result_place::unknown;
    }
    case rust_shape::bytes:
      return TYPE_LENGTH(t) <= 4 ? sparc_result_place::registers : sparc_result_place::memory;
    case rust_shape::unknown:
      break;
  }
  return sparc_result_place::unknown;
}

void sparc_llvm_transfer_result(sparc_convention conv, type *t, regcache *regs, zek_byte *readbuf,
                                const zek_byte *writebuf) {
  t = check_typedef(t);
  if (vector_p(t)) {
    transfer_pieces(vector_pieces(t), regs, readbuf, writebuf);
    return;
  }
  std::vector<leaf> leaves;
  const rust_shape shape =
      conv == sparc_convention::rust ? rust_record_shape(t, &leaves) : rust_shape::unknown;
  if (shape == rust_shape::scalar || shape == rust_shape::pair) {
    std::vector<result_piece> pieces;
    for (const leaf &l : leaves) pieces.push_back({l.offset, l.t});
    transfer_pieces(pieces, regs, readbuf, writebuf);
    return;
  }
  // Bytes (at most a word's) come back as one integer of their size, in
  // the low-order end of %o0.
  const int len = static_cast<int>(TYPE_LENGTH(t));
  zek_byte word[4] = {};
  if (readbuf != nullptr) {
    regs->cooked_read(SPARC_O0_REGNUM, word);
    std::memcpy(readbuf, word + 4 - len, static_cast<size_t>(len));
  } else {
    std::memcpy(word + 4 - len, writebuf, static_cast<size_t>(len));
    regs->cooked_write(SPARC_O0_REGNUM, word);
  }
}

namespace {

// rustc's C convention passes a record by value as its words in order, the
// bytes past the last whole word in the low-order end of one more, after a
// padding word where the record's alignment (a word to two) is more than
// the argument bytes before it have.  *OFFSET counts those bytes as rustc
// does, each argument rounded to its alignment.
ULONGEST rustc_c_alignment(type *t) { return std::clamp<ULONGEST>(type_alignment(t), 4, 8); }

void push_record_words(zekarch *arch, type *t, const zek_byte *bytes, ULONGEST *offset,
                       std::vector<value *> *out) {
  type *word_type = arch_builtin_types(arch)->bt_uint32;
  const ULONGEST align = rustc_c_alignment(t);
  if (*offset % align != 0) {
    const zek_byte zero[4] = {};
    out->push_back(value_of_bytes(word_type, zero));
  }
  const ULONGEST len = TYPE_LENGTH(t);
  for (ULONGEST at = 0; at < len; at += 4) {
    zek_byte word[4] = {};
    const ULONGEST n = std::min<ULONGEST>(4, len - at);
    std::memcpy(word + 4 - n, bytes + at, n);
    out->push_back(value_of_bytes(word_type, word));
  }
  *offset = align_up(*offset, align) + align_up(len, align);
}

}  // namespace

void sparc_llvm_refuse_result(type *t) {
  raise_error("Cannot call a function returning %s: how its compiler returns it is not known.",
              TYPE_NAME(t) != nullptr ? TYPE_NAME(t) : "this type");
}

std::vector<value *> sparc_llvm_argument_pieces(zekarch *arch, sparc_convention conv,
                                                std::vector<value *> args) {
  if (conv == sparc_convention::svr4) return args;
  std::vector<value *> out;
  // The argument bytes before each argument, for rustc's C convention,
  // whose functions here return their record through the slot: rustc
  // counts its address as the first word.
  ULONGEST offset = conv == sparc_convention::rust_c ? 4 : 0;
  for (value *arg : args) {
    type *t = check_typedef(value_type(arg));
    if (conv == sparc_convention::rust_c && !record_p(t)) {
      const ULONGEST align = rustc_c_alignment(t);
      offset = align_up(offset, align) + align_up(TYPE_LENGTH(t), align);
    }
    if (vector_p(t)) {
      if (!vector_element_known(t))
        raise_error("Cannot pass %s to a function: how its compiler passes it is not known.",
                    TYPE_NAME(t) != nullptr ? TYPE_NAME(t) : "this vector");
      const zek_byte *bytes = value_get_contents(arg);
      for (const result_piece &p : vector_pieces(t))
        out.push_back(value_of_bytes(p.t, bytes + p.offset));
      continue;
    }
    if (conv == sparc_convention::rust_c && record_p(t)) {
      push_record_words(arch, t, value_get_contents(arg), &offset, &out);
      continue;
    }
    if (conv != sparc_convention::rust || !record_p(t)) {
      out.push_back(arg);
      continue;
    }
    std::vector<leaf> leaves;
    const rust_shape shape = rust_record_shape(t, &leaves);
    const zek_byte *bytes = value_get_contents(arg);
    if (shape == rust_shape::scalar || shape == rust_shape::pair) {
      for (const leaf &l : leaves) out.push_back(value_of_bytes(l.t, bytes + l.offset));
    } else if (shape == rust_shape::bytes && TYPE_LENGTH(t) <= 4) {
      // One integer of the record's size, in the low-order end of its word.
      zek_byte word[4] = {};
      std::memcpy(word + 4 - TYPE_LENGTH(t), bytes, TYPE_LENGTH(t));
      out.push_back(value_of_bytes(arch_builtin_types(arch)->bt_uint32, word));
    } else if (shape == rust_shape::bytes) {
      // Larger records go by reference to a copy, as C's do.
      out.push_back(arg);
    } else {
      raise_error("Cannot pass %s to a function: how its compiler passes it is not known.",
                  TYPE_NAME(t) != nullptr ? TYPE_NAME(t) : "this value");
    }
  }
  return out;
}
