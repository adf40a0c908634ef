// The DWARF expression interpreter: operands come through vof's operand
// shapes and bounded cursor, values through the value layer, and every
// register, memory or debug-information access through the callbacks.
#include "zek/dwarf/expr.h"

#include <cstring>
#include <string>
#include <utility>

#include "libmoru/dwarf_constants.h"
#include "vof/dwarf/expression.h"
#include "vof/support/bytes.h"
#include "zek/arch/arch.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/support/warnings.h"
#include "zek/value/value.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

// Evaluation goes from eval to execute_stack_op, which puts a bounded operand reader over the
// bytes and hands one opcode at a time to run_operation. Operations exchange entries through
// value_stack, while result_kind says how the top entry is to be read: as an address, a register
// number, the value itself or an implicit pointer. Composite results are collected by append_piece
// into piece_list. DW_OP_fbreg re-enters eval on the same object, so the stack, result_kind and
// the counters are shared with the nested run and must be put back in order. The block_to_*
// functions stand apart: they recognise a few fixed byte shapes without running anything.
static const char zek_source_file[] = "dwarf2expr";

namespace {

// One cache per architecture, with slots for 2-, 4- and 8-byte addresses. A slot stays null until
// generic_address_type first needs it.
struct dwarf_arch_types {
  type *dw_types[3] = {nullptr, nullptr, nullptr};
};

// The local static makes registration happen once, on the first call. The cache is placed on the
// architecture's own obstack, so it lives as long as the architecture's storage and is not freed
// separately.
registry_data *dwarf_arch_types_key() {
  static registry_data *key = register_zekarch_data_post_init([](zekarch *arch) -> void * {
    void *mem = obstack_alloc(zekarch_own_obstack(arch), sizeof(dwarf_arch_types));
    return new (mem) dwarf_arch_types();
  });
  return key;
}

}  // namespace

// The operand reader of one run: a cursor over [op_ptr, op_end) whose
// failures become the evaluator's own messages.
struct expr_op_reader {
  vof_cursor r;
  // First byte of the expression. Adding the cursor's position to it gives here(), so literals and
  // nested blocks are passed on as pointers into the caller's buffer and not as copies.
  const zek_byte *base;
  dwarf_op_context cx;

  // Reads first and tests the cursor afterwards, so a short buffer surfaces as an error and the
  // value read is never returned. The signed and LEB128 readers below work the same way.
  uint64_t fixed(unsigned n) {
    uint64_t v = r.uval(n);
    if (r.failed())
      raise_error("DWARF expression error: ran off end of buffer reading %u-byte operand", n);
    return v;
  }
  // Sign-extends from n bytes: the single byte 0xff comes back as -1, where fixed(1) gives 255.
  int64_t sfixed(unsigned n) {
    int64_t v = r.sval(n);
    if (r.failed())
      raise_error("DWARF expression error: ran off end of buffer reading %u-byte operand", n);
    return v;
  }
  uint64_t uleb() {
    uint64_t v = r.uleb();
    if (r.failed())
      raise_error("DWARF expression error: ran off end of buffer reading uleb128 value");
    return v;
  }
  int64_t sleb() {
    int64_t v = r.sleb();
    if (r.failed())
      raise_error("DWARF expression error: ran off end of buffer reading sleb128 value");
    return v;
  }
  const zek_byte *here() const { return base + r.pos(); }
  const zek_byte *end() const { return base + r.size(); }
};

dwarf_expr_context::dwarf_expr_context() = default;
dwarf_expr_context::~dwarf_expr_context() = default;

// This version has no pc to offer, so it raises, and the message names DW_OP_implicit_pointer
// whoever the caller is.
CORE_ADDR dwarf_expr_context::frame_pc() {
  raise_error("%s is invalid in this context", "DW_OP_implicit_pointer");
}

// Ignores both the DIE offset and the size and answers with the architecture's int.
// DW_OP_const_type checks the size afterwards, so with a 4-byte int, 8 bytes of data raise an
// error there.
type *dwarf_expr_context::base_type_at(uint32_t, int) { return arch_builtin_types(arch)->bt_int; }

// The type of untyped stack entries. It is signed, which decides how comparisons on addresses come
// out and why DW_OP_mod and DW_OP_shr cast to unsigned first. An address size of 4 picks slot 1
// and a 32-bit type; sizes other than 2, 4 and 8 raise.
type *dwarf_expr_context::generic_address_type() const {
  int slot;
  switch (address_size) {
    case 2:
      slot = 0;
      break;
    case 4:
      slot = 1;
      break;
    case 8:
      slot = 2;
      break;
    default:
      raise_error("Unsupported address size in DWARF expressions: %d bits", 8 * address_size);
  }
  auto *types = static_cast<dwarf_arch_types *>(zekarch_data(arch, dwarf_arch_types_key()));
  // Built once per slot, so later calls return the same pointer. DW_OP_mod and DW_OP_reinterpret
  // compare type pointers and depend on that identity.
  if (types->dw_types[slot] == nullptr)
    types->dw_types[slot] =
        arch_type_integer(arch, 8 * address_size, 0, "<signed DWARF address type>");
  return types->dw_types[slot];
}

// Results enter the stack here. A null value, for instance from a callback, is stopped at this
// point and does not surface later as a bad entry.
void dwarf_expr_context::push_entry(value *v, bool is_stack_address,
                                    const expr_constant &constant) {
  if (v == nullptr) zek_assert_not_reached("a DWARF callback returned no value");
  value_stack.push_back({v, is_stack_address, constant});
}

// Uses the generic type so that the address can be paired with literals: binary_operation refuses
// operands that differ in type code, signedness or length.
void dwarf_expr_context::push_address_value(CORE_ADDR address, bool is_stack_address) {
  push_entry(value_from_unsigned_integer(generic_address_type(), address), is_stack_address);
}

// Drops the entry but not the value it points to, which is why operations fetch the value pointer
// first, pop, and go on using it.
void dwarf_expr_context::pop_entry() {
  if (value_stack.empty()) raise_error("dwarf expression stack underflow");
  value_stack.pop_back();
}

// Depth 0 is the top: with three entries, depth 2 is index 0 and depth 3 raises. The reference
// points into the vector, so it must not be held across a push or pop.
const expr_stack_entry &dwarf_expr_context::entry_at_depth(size_t n) const {
  if (n >= value_stack.size())
    raise_error("Asked for position %d of stack, stack only has %zu elements on it.",
                static_cast<int>(n), value_stack.size());
  return value_stack[value_stack.size() - 1 - n];
}

value *dwarf_expr_context::value_at_depth(size_t n) const { return entry_at_depth(n).val; }

// The flag is set by DW_OP_call_frame_cfa and DW_OP_fbreg and travels with dup, over, pick, swap
// and rot. Arithmetic results are pushed without it.
bool dwarf_expr_context::is_stack_address_at_depth(size_t n) const {
  return entry_at_depth(n).is_stack_address;
}

const expr_constant &dwarf_expr_context::constant_at_depth(size_t n) const {
  return entry_at_depth(n).constant;
}

// Reads the entry's bytes as unsigned although the generic type is signed, so a 4-byte 0x80000000
// gives that address and not 0xffffffff80000000.
CORE_ADDR dwarf_expr_context::address_at_depth(size_t n) const {
  value *v = value_at_depth(n);
  type *t = check_typedef(value_type(v));
  require_integral_type(t);
  int order = zekarch_byte_order(arch);
  size_t length = TYPE_LENGTH(t);
  // The result is a 64-bit integer, so wider integral values cannot be represented and an empty
  // one has nothing to read.
  if (length == 0 || length > 8) raise_error("integral type expected in DWARF expression");
  ULONGEST result = bytes_to_unsigned_integer(value_get_contents(v), length, order);
  // The architecture may map integers to addresses in its own way. The size test keeps the encoded
  // address within the 8-byte buffer.
  if (zekarch_integer_to_address_p(arch) && address_size > 0 && address_size <= 8) {
    zek_byte buf[8];
    unsigned_integer_to_bytes(buf, static_cast<size_t>(address_size), order, result);
    return zekarch_integer_to_address(arch, unsigned_type_of_size(arch, static_cast<int>(length)),
                                      buf);
  }
  return result;
}

// Records the current result as one piece. It reads the top entry but leaves it on the stack;
// popping is up to the DW_OP_piece code in run_operation.
void dwarf_expr_context::append_piece(ULONGEST size_bits, ULONGEST offset_bits) {
  expr_piece p;
  p.kind = result_kind;
  p.size_bits = size_bits;
  p.offset_bits = offset_bits;
  // Tested before the empty stack, because DW_OP_implicit_value pushes nothing and its piece would
  // otherwise count as optimized out.
  if (p.kind == EXPR_LOC_LITERAL) {
    p.literal_data = result_data;
    p.literal_length = result_length;
  } else if (value_stack.empty()) {
    // result_kind is changed along with the piece so that the caller can see there is no entry to
    // pop.
    p.kind = result_kind = EXPR_LOC_OPTIMIZED_OUT;
  } else if (p.kind == EXPR_LOC_MEMORY) {
    p.address = address_at_depth(0);
    p.is_stack_address = is_stack_address_at_depth(0);
  } else if (p.kind == EXPR_LOC_IMPLICIT_POINTER) {
    // For an implicit pointer, result_length holds the target DIE's offset, not a byte count; the
    // top entry holds the offset to add to the pointer.
    p.target_die = result_length;
    p.pointer_offset = value_to_longest(value_at_depth(0));
  } else if (p.kind == EXPR_LOC_REGISTER) {
    p.dwarf_regnum = static_cast<int>(value_to_longest(value_at_depth(0)));
  } else {
    // Here the top entry is itself the value. Its constant is kept too, so that stack_value_byte
    // can supply bytes beyond the generic type.
    p.stack_value = value_at_depth(0);
    p.stack_constant = constant_at_depth(0);
  }
  piece_list.push_back(p);
}

// Gives byte j counted from the least significant one, whatever the target's byte order: in a
// 4-byte big-endian value, j = 0 reads index 3. Returns false, leaving *out alone, when the value
// has no such byte.
bool stack_value_byte(value *v, const expr_constant &constant, bool big_endian, ULONGEST j,
                      zek_byte *out) {
  // The constant takes precedence because the value may have been cut to the address size: with
  // 4-byte addresses, constant 0x100000001 still yields 1 for byte 4. Past byte 7 the sign is
  // extended, so a signed -2 gives 0xfe for byte 0 and 0xff for byte 9.
  if (constant.known) {
    bool negative = constant.is_signed && static_cast<LONGEST>(constant.bits) < 0;
    *out = j < 8 ? static_cast<zek_byte>(constant.bits >> (8 * j)) : negative ? 0xff : 0;
    return true;
  }
  ULONGEST n = TYPE_LENGTH(check_typedef(value_type(v)));
  if (j >= n) return false;
  *out = value_get_all_contents(v)[big_endian ? n - 1 - j : j];
  return true;
}

// Also the entry for the nested run in frame_base_step. The outcome stays in value_stack,
// result_kind and piece_list for the caller to read; the assertion checks that the run undid its
// own depth increment.
void dwarf_expr_context::eval(const zek_byte *start, size_t length) {
  int old_depth = recursion_depth;
  execute_stack_op(start, start + length);
  zek_assert(recursion_depth == old_depth);
}

// ---------------------------------------------------------------------------
// Free helpers.

static const zek_byte *read_leb_bounded(const zek_byte *p, const zek_byte *end, bool is_signed,
                                        uint64_t *result, const char *message) {
  // Also covers p beyond end, where end - p would turn into a huge size.
  if (p >= end) raise_error("%s", message);
  vof_leb128 r = vof_decode_leb128({p, static_cast<size_t>(end - p)}, is_signed);
  // Incomplete means the range ended while the last byte still had its continuation bit set, as
  // with a lone 0x80.
  if (!r.complete) raise_error("%s", message);
  *result = r.value;
  // The return value is the first byte after the number: 0xe5 0x8e 0x26 decodes to 624485 unsigned
  // and advances by 3.
  return p + r.length;
}

const zek_byte *read_uleb128_bounded(const zek_byte *p, const zek_byte *end, uint64_t *result) {
  return read_leb_bounded(p, end, false, result,
                          "DWARF expression error: ran off end of buffer reading uleb128 value");
}

// The sign comes from bit 6 of the last byte: 0x7f is -1 here but 127 through
// read_uleb128_bounded.
const zek_byte *read_sleb128_bounded(const zek_byte *p, const zek_byte *end, int64_t *result) {
  uint64_t v;
  p = read_leb_bounded(p, end, true, &v,
                       "DWARF expression error: ran off end of buffer reading sleb128 value");
  *result = static_cast<int64_t>(v);
  return p;
}

// Decoding as unsigned suits signed numbers too, since the length does not depend on the sign and
// the value is dropped.
const zek_byte *skip_leb128_bounded(const zek_byte *p, const zek_byte *end) {
  uint64_t v;
  return read_leb_bounded(p, end, false, &v,
                          "DWARF expression error: ran off end of buffer reading leb128 value");
}

// op_ptr is the position after the operation's operands. The end test comes first, so no byte past
// the expression is read. DW_OP_reg3 followed by DW_OP_plus raises, because a register number is a
// location and not something to compute with; a trailing DW_OP_GNU_uninit is accepted.
void require_alone_or_pieced(const zek_byte *op_ptr, const zek_byte *op_end, const char *op_name) {
  if (op_ptr != op_end && *op_ptr != DW_OP_piece && *op_ptr != DW_OP_bit_piece &&
      *op_ptr != DW_OP_GNU_uninit)
    raise_error(
        "DWARF-2 expression error: `%s' operations must be used either alone or in conjunction "
        "with DW_OP_piece or DW_OP_bit_piece.",
        op_name);
}

// Looks through typedefs and accepts integers, characters and booleans. Typed operations can put
// other types, such as floating point, on the stack.
void require_integral_type(type *t) {
  type *r = check_typedef(t);
  if (TYPE_CODE(r) != TYPE_CODE_INT && TYPE_CODE(r) != TYPE_CODE_CHAR &&
      TYPE_CODE(r) != TYPE_CODE_BOOL)
    raise_error("integral type expected in DWARF expression");
}

// Lets DW_OP_shr and DW_OP_mod treat a signed operand as unsigned at the same width. Lengths other
// than 1, 2, 4 and 8 raise.
type *unsigned_type_of_size(zekarch *arch, int length) {
  const builtin_types *bt = arch_builtin_types(arch);
  switch (length) {
    case 1:
      return bt->bt_uint8;
    case 2:
      return bt->bt_uint16;
    case 4:
      return bt->bt_uint32;
    case 8:
      return bt->bt_uint64;
    default:
      raise_error("no unsigned variant found for type, while evaluating DWARF expression");
  }
}

// The counterpart for DW_OP_shra on an unsigned operand, with the same set of lengths.
type *signed_type_of_size(zekarch *arch, int length) {
  const builtin_types *bt = arch_builtin_types(arch);
  switch (length) {
    case 1:
      return bt->bt_int8;
    case 2:
      return bt->bt_int16;
    case 4:
      return bt->bt_int32;
    case 8:
      return bt->bt_int64;
    default:
      raise_error("no signed variant found for type, while evaluating DWARF expression");
  }
}

namespace {

// A non-raising reader for the block classifiers.
struct block_reader {
  vof_cursor r;
  // A reversed range counts as empty. The byte order can be fixed because the classifiers read
  // just single bytes and LEB128 numbers, which do not depend on it.
  block_reader(const zek_byte *buf, const zek_byte *end)
      : r(buf, buf < end ? static_cast<size_t>(end - buf) : 0, true) {}
  // Stores to *v even when the read failed, so the return value has to be checked before *v is
  // used.
  bool uleb(uint64_t *v) {
    *v = r.uleb();
    return r.ok();
  }
  bool sleb(int64_t *v) {
    *v = r.sleb();
    return r.ok();
  }
};

}  // namespace

// Returns the register when the whole block is one register operation, else -1. DW_OP_regx with
// operand 0x21 gives 33. For the typed forms the type operand is read to reach the end of the
// block, then dropped.
int block_to_dwarf_register(const zek_byte *buf, const zek_byte *end) {
  block_reader b(buf, end);
  if (b.r.at_end()) return -1;
  uint8_t op = b.r.u8();
  uint64_t reg;
  if (op >= DW_OP_reg0 && op <= DW_OP_reg31) {
    reg = op - DW_OP_reg0;
  } else if (op == DW_OP_regx) {
    if (!b.uleb(&reg)) return -1;
  } else if (op == DW_OP_regval_type || op == DW_OP_GNU_regval_type) {
    uint64_t t;
    if (!b.uleb(&reg) || !b.uleb(&t)) return -1;
  } else {
    return -1;
  }
  // Trailing bytes mean a longer expression that this shape does not describe. The upper bound
  // keeps the cast to int from producing a negative number, which would be confused with -1.
  if (!b.r.at_end() || reg > INT32_MAX) return -1;
  return static_cast<int>(reg);
}

// Recognises a zero-offset base register followed by one dereference, such as DW_OP_breg5 0,
// DW_OP_deref, which gives 5. A plain DW_OP_deref stores -1 as the size, and the caller must
// replace it with the address size. *deref_size may be written even when the result is -1.
int block_to_dwarf_register_deref(const zek_byte *buf, const zek_byte *end, CORE_ADDR *deref_size) {
  block_reader b(buf, end);
  if (b.r.at_end()) return -1;
  uint8_t op = b.r.u8();
  uint64_t reg;
  int64_t offset;
  if (op >= DW_OP_breg0 && op <= DW_OP_breg31) {
    reg = op - DW_OP_breg0;
    if (!b.sleb(&offset)) return -1;
  } else if (op == DW_OP_bregx) {
    if (!b.uleb(&reg) || !b.sleb(&offset)) return -1;
  } else {
    return -1;
  }
  // With a nonzero offset the memory read is not the one the register points at, so the block does
  // not fit this shape. At least one byte must remain for the dereference.
  if (offset != 0 || reg > INT32_MAX || b.r.at_end()) return -1;
  uint8_t next = b.r.u8();
  if (next == DW_OP_deref) {
    *deref_size = static_cast<CORE_ADDR>(-1);
  } else if (next == DW_OP_deref_size) {
    if (b.r.at_end()) return -1;
    *deref_size = b.r.u8();
  } else {
    return -1;
  }
  if (!b.r.at_end()) return -1;
  return static_cast<int>(reg);
}

// Accepts exactly one DW_OP_fbreg: operand 0x70 gives -16. *offset is written only on success.
bool block_to_frame_base_offset(const zek_byte *buf, const zek_byte *end, LONGEST *offset) {
  block_reader b(buf, end);
  if (b.r.at_end() || b.r.u8() != DW_OP_fbreg) return false;
  int64_t off;
  if (!b.sleb(&off) || !b.r.at_end()) return false;
  *offset = off;
  return true;
}

// Accepts exactly one base-register operation on the stack pointer and, on success, stores its
// offset.
bool block_to_sp_offset(zekarch *arch, const zek_byte *buf, const zek_byte *end, LONGEST *offset) {
  block_reader b(buf, end);
  if (b.r.at_end()) return false;
  uint8_t op = b.r.u8();
  uint64_t reg;
  if (op >= DW_OP_breg0 && op <= DW_OP_breg31) {
    reg = op - DW_OP_breg0;
  } else if (op == DW_OP_bregx) {
    if (!b.uleb(&reg)) return false;
  } else {
    return false;
  }
  int64_t off;
  // The range test has to precede the cast to int below.
  if (!b.sleb(&off) || !b.r.at_end() || reg > INT32_MAX) return false;
  // DWARF numbers registers in its own way, so the number is mapped to the architecture's before
  // it is compared with the stack pointer's.
  if (zekarch_dwarf2_reg_to_regnum(arch, static_cast<int>(reg)) != zekarch_sp_regnum(arch))
    return false;
  *offset = off;
  return true;
}

// ---------------------------------------------------------------------------
// The interpreter.

void dwarf_expr_context::execute_stack_op(const zek_byte *op_ptr, const zek_byte *op_end) {
  // Fails for an unsupported address size before anything runs.
  (void)generic_address_type();
  // Each run starts out as a memory location, nested ones included. A caller that evaluates in the
  // middle of its own expression must therefore set result_kind again afterwards, as
  // frame_base_step does.
  result_kind = EXPR_LOC_MEMORY;
  is_initialized = 1;
  // Stops a frame base whose own expression uses DW_OP_fbreg and so would evaluate itself without
  // end. A depth equal to the limit still runs.
  if (recursion_depth > recursion_limit)
    raise_error("DWARF-2 expression error: Loop detected (%d).", recursion_depth);
  ++recursion_depth;

  expr_op_reader r{vof_cursor(op_ptr, static_cast<size_t>(op_end - op_ptr),
                              zekarch_byte_order(arch) == ZEKARCH_BIG),
                   op_ptr,
                   {}};
  r.cx.address_size = static_cast<unsigned>(address_size);
  r.cx.offset_size = reference_size > 0 ? static_cast<unsigned>(reference_size) : 4;
  r.cx.version = 3;
  while (!r.r.at_end()) {
    // The depth limit does not catch backward branches: DW_OP_skip with operand -3 jumps back to
    // its own opcode forever. The counter is not reset here, so operations in nested runs count
    // against the same budget.
    if (++operations_run > dwarf_expr_operation_budget)
      raise_error(
          "DWARF expression error: too many operations executed; the expression loops without "
          "end");
    uint8_t op = r.r.u8();
    check_quit();
    run_operation(op, r);
  }

  // An implicit pointer not followed by a piece operation becomes one address-sized piece, 64 bits
  // for 8-byte addresses, so its target is found in piece_list either way. After DW_OP_piece the
  // kind is already back to memory and nothing is added twice.
  if (result_kind == EXPR_LOC_IMPLICIT_POINTER)
    append_piece(8 * static_cast<ULONGEST>(address_size), 0);
  --recursion_depth;
  zek_assert(recursion_depth >= 0);
}

// The two-operand operations: DW_OP_and to DW_OP_mul, DW_OP_or and
// DW_OP_plus, DW_OP_shl to DW_OP_xor, and the six comparisons.
static bool is_binary_op(uint8_t op) {
  // The ranges rely on the opcode numbering. The gaps are deliberate: DW_OP_neg and DW_OP_not,
  // between DW_OP_mul and DW_OP_or, and DW_OP_plus_uconst, before DW_OP_shl, take just one stack
  // operand.
  return (op >= DW_OP_and && op <= DW_OP_mul) || op == DW_OP_or || op == DW_OP_plus ||
         (op >= DW_OP_shl && op <= DW_OP_xor) || (op >= DW_OP_eq && op <= DW_OP_ne);
}

// The operand size of DW_OP_const1u to DW_OP_const8s, which come in pairs.
static unsigned fixed_constant_size(uint8_t op) { return 1u << ((op - DW_OP_const1u) / 2); }

// A case ends in one of two ways. With break, result is pushed at the bottom together with
// in_stack_memory and constant; with return, the case has already arranged the stack or has
// nothing to push. A new opcode must choose one, since break with result still null trips the
// assertion in push_entry.
void dwarf_expr_context::run_operation(uint8_t op, expr_op_reader &r) {
  type *address_type = generic_address_type();
  int order = zekarch_byte_order(arch);
  value *result = nullptr;
  bool in_stack_memory = false;
  // The generic type holds a constant's low-order bytes; the entry keeps it
  // whole for an object wider than that type.
  expr_constant constant;
  // Fills constant as a side effect, so one call both makes the value and marks the entry as a
  // known constant.
  auto constant_value = [&](ULONGEST bits, bool is_signed) {
    constant = {true, is_signed, bits};
    return is_signed ? value_from_integer(address_type, static_cast<LONGEST>(bits))
                     : value_from_unsigned_integer(address_type, bits);
  };

  if (op >= DW_OP_lit0 && op <= DW_OP_lit31) {
    result = constant_value(op - DW_OP_lit0, false);
  } else if (op >= DW_OP_reg0 && op <= DW_OP_reg31) {
    // What gets pushed is the register's number, not its contents; result_kind tells append_piece
    // and frame_base_step to read it that way.
    require_alone_or_pieced(r.here(), r.end(), "DW_OP_reg");
    result = value_from_unsigned_integer(address_type, op - DW_OP_reg0);
    result_kind = EXPR_LOC_REGISTER;
  } else if (op >= DW_OP_breg0 && op <= DW_OP_breg31) {
    LONGEST offset = r.sleb();
    // Here the register's contents are used. Adding the offset as unsigned makes negative ones
    // wrap correctly: 0x1000 with -16 gives 0xff0.
    CORE_ADDR base = register_as_address(op - DW_OP_breg0);
    result = value_from_unsigned_integer(address_type, base + static_cast<CORE_ADDR>(offset));
  } else if (is_binary_op(op)) {
    binary_operation(op);
    return;
  } else {
    switch (op) {
      case DW_OP_addr: {
        CORE_ADDR a = r.fixed(static_cast<unsigned>(address_size));
        // Before DW_OP_GNU_push_tls_address the operand is an offset into thread-local storage,
        // not a load address, so relocating it would be wrong. The end test guards the look at the
        // next byte.
        if (r.here() == r.end() || *r.here() != DW_OP_GNU_push_tls_address) a += relocation_offset;
        result = value_from_unsigned_integer(address_type, a);
        break;
      }
      case DW_OP_const1u:
      case DW_OP_const2u:
      case DW_OP_const4u:
      case DW_OP_const8u:
        result = constant_value(r.fixed(fixed_constant_size(op)), false);
        break;
      case DW_OP_const1s:
      case DW_OP_const2s:
      case DW_OP_const4s:
      case DW_OP_const8s:
        result = constant_value(static_cast<ULONGEST>(r.sfixed(fixed_constant_size(op))), true);
        break;
      case DW_OP_constu:
        result = constant_value(r.uleb(), false);
        break;
      case DW_OP_consts:
        result = constant_value(static_cast<ULONGEST>(r.sleb()), true);
        break;
      case DW_OP_dup:
      case DW_OP_over:
      case DW_OP_pick: {
        // DW_OP_pick takes its depth from a one-byte operand. Value, stack flag and constant are
        // all copied, so the duplicate behaves just like the original entry.
        size_t n = op == DW_OP_dup ? 0 : op == DW_OP_over ? 1 : r.fixed(1);
        result = value_at_depth(n);
        in_stack_memory = is_stack_address_at_depth(n);
        constant = constant_at_depth(n);
        break;
      }
      case DW_OP_drop:
        pop_entry();
        return;
      case DW_OP_swap:
        if (value_stack.size() < 2)
          raise_error("Not enough elements for DW_OP_swap.  Need 2, have %zu.", value_stack.size());
        // Swaps whole entries so that each value keeps its own flag and constant.
        std::swap(value_stack[value_stack.size() - 1], value_stack[value_stack.size() - 2]);
        return;
      case DW_OP_rot: {
        size_t n = value_stack.size();
        if (n < 3) raise_error("Not enough elements for DW_OP_rot.  Need 3, have %zu.", n);
        // The top entry moves below the next two: a, b, c with c on top becomes c, a, b with b on
        // top.
        expr_stack_entry top = value_stack[n - 1];
        value_stack[n - 1] = value_stack[n - 2];
        value_stack[n - 2] = value_stack[n - 3];
        value_stack[n - 3] = top;
        return;
      }
      case DW_OP_abs: {
        value *x = value_at_depth(0);
        pop_entry();
        // The zero has the operand's own type, so the comparison follows that type's signedness
        // and an unsigned value comes back unchanged.
        value *zero = value_zeroed(value_type(x), not_lval);
        result = value_less_than(x, zero) ? value_negate(x) : x;
        break;
      }
      case DW_OP_neg: {
        value *x = value_at_depth(0);
        pop_entry();
        result = value_negate(x);
        break;
      }
      case DW_OP_not: {
        value *x = value_at_depth(0);
        pop_entry();
        require_integral_type(value_type(x));
        result = value_bitwise_complement(x);
        break;
      }
      case DW_OP_plus_uconst: {
        ULONGEST u = r.uleb();
        value *x = value_at_depth(0);
        pop_entry();
        require_integral_type(value_type(x));
        // The sum is taken modulo 2^64 and pushed in the generic type, whatever the operand's type
        // was.
        result = value_from_unsigned_integer(address_type,
                                             static_cast<ULONGEST>(value_to_longest(x)) + u);
        break;
      }
      case DW_OP_skip:
      case DW_OP_bra: {
        // The operand is read even if the branch is not taken, which leaves the cursor on the next
        // operation. DW_OP_bra pops its condition in both cases.
        LONGEST s = r.sfixed(2);
        if (op == DW_OP_bra) {
          value *x = value_at_depth(0);
          require_integral_type(value_type(x));
          bool taken = value_to_longest(x) != 0;
          pop_entry();
          if (!taken) return;
        }
        // The offset counts from the byte after the operand: with the cursor at 10, an operand of
        // -5 continues at 5.
        LONGEST target = static_cast<LONGEST>(r.r.pos()) + s;
        // Must come before the cast to size_t, which would turn a negative target into a huge one
        // and quietly end the run.
        if (target < 0)
          raise_error("DWARF expression error: %s target before the start of the expression",
                      op == DW_OP_skip ? "DW_OP_skip" : "DW_OP_bra");
        // A target past the end ends the evaluation.
        size_t at =
            static_cast<size_t>(target) < r.r.size() ? static_cast<size_t>(target) : r.r.size();
        r.r.seek(at);
        return;
      }
      case DW_OP_regx: {
        ULONGEST reg = r.uleb();
        require_alone_or_pieced(r.here(), r.end(), "DW_OP_regx");
        result = value_from_unsigned_integer(address_type, reg);
        result_kind = EXPR_LOC_REGISTER;
        break;
      }
      case DW_OP_bregx: {
        ULONGEST reg = r.uleb();
        LONGEST offset = r.sleb();
        // register_as_address takes an int, so larger numbers are refused and not truncated.
        if (reg > INT32_MAX)
          raise_error("Unable to access DWARF register number %s", std::to_string(reg).c_str());
        CORE_ADDR base = register_as_address(static_cast<int>(reg));
        result = value_from_unsigned_integer(address_type, base + static_cast<CORE_ADDR>(offset));
        break;
      }
      case DW_OP_fbreg:
        frame_base_step(r.sleb());
        return;
      case DW_OP_piece:
      case DW_OP_bit_piece: {
        // DW_OP_piece counts bytes and DW_OP_bit_piece bits, while pieces are kept in bits:
        // DW_OP_piece 4 becomes 32. A byte count too large to multiply by 8 is capped at
        // UINT64_MAX and does not wrap round to a small size.
        ULONGEST size = r.uleb();
        ULONGEST offset = 0;
        if (op == DW_OP_bit_piece)
          offset = r.uleb();
        else
          size = size > UINT64_MAX / 8 ? UINT64_MAX : 8 * size;
        append_piece(size, offset);
        // append_piece left the top entry in place. Literal and optimized-out pieces have none, so
        // popping for them would take an unrelated entry or underflow.
        if (result_kind != EXPR_LOC_LITERAL && result_kind != EXPR_LOC_OPTIMIZED_OUT) pop_entry();
        // The next piece starts as a memory location again; without this a register piece would
        // make the following address read as a register number.
        result_kind = EXPR_LOC_MEMORY;
        return;
      }
      case DW_OP_deref:
      case DW_OP_deref_size:
      case DW_OP_deref_type:
      case DW_OP_GNU_deref_type: {
        // An explicit size is a single byte, hence at most 255, which is what buf can hold.
        int size = op == DW_OP_deref ? address_size : static_cast<int>(r.fixed(1));
        type *t = address_type;
        if (op == DW_OP_deref_type || op == DW_OP_GNU_deref_type) {
          ULONGEST die = r.uleb();
          t = base_type_at(static_cast<uint32_t>(die), 0);
        }
        CORE_ADDR addr = address_at_depth(0);
        pop_entry();
        type *rt = check_typedef(t);
        size_t tlen = TYPE_LENGTH(rt);
        zek_byte buf[255] = {};
        read_target_memory(buf, addr, static_cast<size_t>(size));
        std::vector<zek_byte> contents(tlen > 255 ? tlen : 255, 0);
        // When the sizes differ the bytes pass through an unsigned integer, so both must fit in 8
        // bytes. DW_OP_deref_size 2 with 8-byte addresses reads two bytes and zero-extends them.
        // Equal sizes are copied as they are, which also serves floating-point and wider types.
        if (tlen != static_cast<size_t>(size)) {
          if (size > 8 || tlen > 8)
            raise_error("That operation is not available on integers of more than %d bytes.", 8);
          ULONGEST u =
              size == 0 ? 0 : bytes_to_unsigned_integer(buf, static_cast<size_t>(size), order);
          unsigned_integer_to_bytes(contents.data(), tlen, order, u);
        } else {
          std::memcpy(contents.data(), buf, tlen);
        }
        result = value_from_bytes_at_address_unresolved(t, contents.data(), addr);
        break;
      }
      case DW_OP_nop:
        return;
      case DW_OP_push_object_address:
        result = value_from_unsigned_integer(address_type, object_address());
        break;
      case DW_OP_call2:
      case DW_OP_call4: {
        uint32_t off = static_cast<uint32_t>(r.fixed(op == DW_OP_call2 ? 2 : 4));
        // Nothing is pushed here; whatever call_subroutine does to the stack stands.
        call_subroutine(off);
        return;
      }
      case DW_OP_form_tls_address:
      case DW_OP_GNU_push_tls_address: {
        LONGEST x = value_to_longest(value_at_depth(0));
        pop_entry();
        result = value_from_unsigned_integer(address_type, tls_address(static_cast<CORE_ADDR>(x)));
        break;
      }
      case DW_OP_call_frame_cfa:
        result = value_from_unsigned_integer(address_type, frame_cfa());
        // Marks the address as lying on the stack, so that a memory piece made from this entry
        // carries the flag.
        in_stack_memory = true;
        break;
      case DW_OP_implicit_value: {
        ULONGEST length = r.uleb();
        if (length > r.r.remaining()) raise_error("DW_OP_implicit_value: too few bytes available.");
        // result_data points into the expression itself, so that buffer must outlive any use of
        // the literal. No stack entry is made.
        result_length = length;
        result_data = r.here();
        result_kind = EXPR_LOC_LITERAL;
        // The data must be stepped over first, because the check below looks at the operation that
        // follows it.
        r.r.skip(static_cast<size_t>(length));
        require_alone_or_pieced(r.here(), r.end(), "DW_OP_implicit_value");
        return;
      }
      case DW_OP_stack_value:
        // Leaves the stack alone and changes just the meaning of the top entry, from an address to
        // the value itself.
        result_kind = EXPR_LOC_STACK;
        require_alone_or_pieced(r.here(), r.end(), "DW_OP_stack_value");
        return;
      case DW_OP_implicit_pointer:
      case DW_OP_GNU_implicit_pointer: {
        // A reference size of -1 marks frame context, where the width of the DIE reference is
        // unknown.
        if (reference_size == -1)
          raise_error(
              "DWARF-2 expression error: DW_OP_implicit_pointer is not allowed in frame context");
        // Reuses result_length for the target DIE's offset, while the byte offset is pushed as the
        // entry; append_piece picks up both.
        result_length = r.fixed(static_cast<unsigned>(reference_size));
        LONGEST len = r.sleb();
        result = value_from_integer(address_type, len);
        result_kind = EXPR_LOC_IMPLICIT_POINTER;
        require_alone_or_pieced(r.here(), r.end(), "DW_OP_implicit_pointer");
        break;
      }
      case DW_OP_addrx:
      case DW_OP_GNU_addr_index: {
        ULONGEST index = r.uleb();
        // An indexed address is relocated like that of DW_OP_addr. DW_OP_GNU_const_index below
        // reads the same table but takes the entry as a plain constant, so nothing is added.
        result = value_from_unsigned_integer(
            address_type, address_at_index(static_cast<unsigned>(index)) + relocation_offset);
        break;
      }
      case DW_OP_GNU_const_index: {
        ULONGEST index = r.uleb();
        result = value_from_unsigned_integer(address_type,
                                             address_at_index(static_cast<unsigned>(index)));
        break;
      }
      case DW_OP_entry_value:
      case DW_OP_GNU_entry_value: {
        ULONGEST length = r.uleb();
        if (length > r.r.remaining()) raise_error("DW_OP_entry_value: too few bytes available.");
        const zek_byte *block = r.here();
        // The nested block is passed over before it is handled, so the main loop resumes after it
        // and never runs its operations as part of this expression.
        r.r.skip(static_cast<size_t>(length));
        entry_value_step(block, static_cast<size_t>(length));
        return;
      }
      case DW_OP_GNU_parameter_ref: {
        call_site_parameter_u u;
        u.parameter_offset = static_cast<uint32_t>(r.fixed(4));
        // The -1 says that no dereference is wanted: the parameter's value itself is pushed.
        push_entry_value(PARAM_KIND_PARAMETER_OFFSET, u, -1);
        return;
      }
      case DW_OP_const_type:
      case DW_OP_GNU_const_type: {
        ULONGEST die = r.uleb();
        unsigned n = static_cast<unsigned>(r.fixed(1));
        if (n > r.r.remaining())
          raise_error("DWARF expression error: ran off end of buffer reading %s data",
                      op == DW_OP_const_type ? "DW_OP_const_type" : "DW_OP_GNU_const_type");
        const zek_byte *data = r.here();
        r.r.skip(n);
        type *t = base_type_at(static_cast<uint32_t>(die), static_cast<int>(n));
        // value_from_bytes gets no length, so a type larger than the n checked bytes would read
        // past the data.
        if (TYPE_LENGTH(check_typedef(t)) != n)
          raise_error("DW_OP_const_type has different sizes for type and data");
        result = value_from_bytes(t, data);
        break;
      }
      case DW_OP_regval_type:
      case DW_OP_GNU_regval_type: {
        ULONGEST reg = r.uleb();
        ULONGEST die = r.uleb();
        type *t = base_type_at(static_cast<uint32_t>(die), 0);
        if (reg > INT32_MAX)
          raise_error("Unable to access DWARF register number %s", std::to_string(reg).c_str());
        result = register_value(t, static_cast<int>(reg));
        break;
      }
      case DW_OP_convert:
      case DW_OP_GNU_convert:
      case DW_OP_reinterpret:
      case DW_OP_GNU_reinterpret: {
        uint32_t die = static_cast<uint32_t>(r.uleb());
        // DIE offset 0 stands for the generic type, not for a real DIE.
        type *t = die == 0 ? address_type : base_type_at(die, 0);
        value *x = value_at_depth(0);
        pop_entry();
        // A conversion keeps the number and a reinterpretation keeps the bytes: a 4-byte float 1.0
        // converted to a 4-byte integer is 1, while reinterpreted it is 0x3f800000. The latter
        // therefore needs equal sizes.
        if (op == DW_OP_convert || op == DW_OP_GNU_convert) {
          result = value_cast(t, x);
        } else if (value_type(x) == t) {
          result = x;
        } else {
          if (TYPE_LENGTH(check_typedef(t)) != TYPE_LENGTH(check_typedef(value_type(x))))
            raise_error("DW_OP_reinterpret has wrong size");
          result = value_from_bytes(t, value_get_contents(x));
        }
        break;
      }
      case DW_OP_GNU_uninit:
        if (r.here() != r.end())
          raise_error(
              "DWARF-2 expression error: DW_OP_GNU_uninit must always be the very last op.");
        is_initialized = 0;
        return;
      case DW_OP_GNU_variable_value: {
        if (reference_size <= 0)
          raise_error(
              "DWARF-2 expression error: DW_OP_GNU_variable_value is not allowed in frame "
              "context");
        ULONGEST die = r.fixed(static_cast<unsigned>(reference_size));
        result = variable_value(die);
        break;
      }
      default:
        raise_error("Unhandled dwarf expression opcode 0x%x", op);
    }
  }
  push_entry(result, in_stack_memory, constant);
}

// The top entry is the right-hand operand: with 7 pushed before 2, DW_OP_minus gives 5. Pops both
// operands and pushes the result itself, so run_operation returns straight after it.
void dwarf_expr_context::binary_operation(uint8_t op) {
  value *second = value_at_depth(0);
  pop_entry();
  value *first = value_at_depth(0);
  pop_entry();
  type *t1 = check_typedef(value_type(first));
  type *t2 = check_typedef(value_type(second));
  // Compares code, signedness and length, not type pointers, so distinct types of the same shape
  // can be combined.
  if (TYPE_CODE(t1) != TYPE_CODE(t2) || TYPE_UNSIGNED(t1) != TYPE_UNSIGNED(t2) ||
      TYPE_LENGTH(t1) != TYPE_LENGTH(t2))
    raise_error("Incompatible types on DWARF stack");
  type *address_type = generic_address_type();
  // The value layer promotes as C does; the result keeps the operands' type.
  auto arith = [&](exp_opcode code) {
    // For two unsigned 2-byte operands, 0xffff + 1 is 0x10000 after promotion and 0 after this
    // cast.
    return value_cast(value_type(first), value_binary_op(first, second, code));
  };
  value *result;
  switch (op) {
    case DW_OP_plus:
      result = arith(BINOP_ADD);
      break;
    case DW_OP_minus:
      result = arith(BINOP_SUB);
      break;
    case DW_OP_mul:
      result = arith(BINOP_MUL);
      break;
    case DW_OP_div:
      result = arith(BINOP_DIV);
      break;
    case DW_OP_mod:
      // Addresses are taken as unsigned although their type is signed: a 4-byte 0xffffffff modulo
      // 16 is 15, not -1. Operands of other types keep their own signedness.
      if (value_type(first) == address_type) {
        type *ut = unsigned_type_of_size(arch, static_cast<int>(TYPE_LENGTH(address_type)));
        value *a = value_cast(ut, first), *b = value_cast(ut, second);
        result = value_cast(address_type, value_binary_op(a, b, BINOP_MOD));
      } else {
        result = arith(BINOP_MOD);
      }
      break;
    case DW_OP_and:
    case DW_OP_or:
    case DW_OP_xor:
    case DW_OP_shl:
      require_integral_type(t1);
      require_integral_type(t2);
      result = arith(op == DW_OP_and   ? BINOP_BITWISE_AND
                     : op == DW_OP_or  ? BINOP_BITWISE_IOR
                     : op == DW_OP_xor ? BINOP_BITWISE_XOR
                                       : BINOP_LSH);
      break;
    case DW_OP_shr:
    case DW_OP_shra: {
      require_integral_type(t1);
      require_integral_type(t2);
      value *x = first;
      int length = static_cast<int>(TYPE_LENGTH(t1));
      // The opcode, not the operand's type, decides between a logical and an arithmetic shift. A
      // 4-byte 0x80000000 shifted by 4 gives 0x08000000 with DW_OP_shr and 0xf8000000 with
      // DW_OP_shra, so the operand is cast to the matching signedness first.
      if (op == DW_OP_shr && !TYPE_UNSIGNED(t1))
        x = value_cast(unsigned_type_of_size(arch, length), x);
      else if (op == DW_OP_shra && TYPE_UNSIGNED(t1))
        x = value_cast(signed_type_of_size(arch, length), x);
      result = value_binary_op(x, second, BINOP_RSH);
      // Undoes that cast and any promotion. The second operand's type has the same shape as the
      // first's, as checked above.
      if (value_type(result) != value_type(second)) result = value_cast(value_type(second), result);
      break;
    }
    case DW_OP_eq:
      // Comparisons push 1 or 0 in the generic type, whatever the operands' type. The ordered ones
      // follow the operands' signedness, so a 4-byte generic 0xffffffff is less than 0.
      result = value_from_integer(address_type, values_compare_equal(first, second) ? 1 : 0);
      break;
    case DW_OP_ne:
      result = value_from_integer(address_type, values_compare_equal(first, second) ? 0 : 1);
      break;
    case DW_OP_lt:
      result = value_from_integer(address_type, value_less_than(first, second) ? 1 : 0);
      break;
    case DW_OP_gt:
      result = value_from_integer(address_type, value_less_than(second, first) ? 1 : 0);
      break;
    case DW_OP_le:
      result = value_from_integer(address_type, value_less_than(second, first) ? 0 : 1);
      // Formed as the negation of second < first, since the value layer is asked just for
      // less-than; DW_OP_ge does the same with the operands exchanged.
      break;
    case DW_OP_ge:
      result = value_from_integer(address_type, value_less_than(first, second) ? 0 : 1);
      break;
    default:
      zek_assert_not_reached("Can't be reached.");
  }
  push_entry(result, false);
}

// Evaluates the function's frame base as a nested expression and pushes that base plus offset: a
// base of 0x7000 with -16 gives 0x6ff0.
void dwarf_expr_context::frame_base_step(LONGEST offset) {
  std::vector<expr_stack_entry> saved;
  // The frame base must start from an empty stack and must not disturb the outer entries, so these
  // are set aside. Whatever the nested run leaves behind is discarded when saved goes out of
  // scope.
  saved.swap(value_stack);
  const zek_byte *start = nullptr;
  size_t length = 0;
  get_frame_base(&start, &length);
  eval(start, length);
  CORE_ADDR base;
  // A memory result is already the base address, while a register result names the register whose
  // contents are the base.
  if (result_kind == EXPR_LOC_MEMORY) {
    base = address_at_depth(0);
  } else if (result_kind == EXPR_LOC_REGISTER) {
    LONGEST reg = value_to_longest(value_at_depth(0));
    // Checked while still a LONGEST, because the cast to int could turn a bad number into a valid
    // one.
    if (reg < 0 || reg > INT32_MAX)
      raise_error("Unable to access DWARF register number %s",
                  std::to_string(static_cast<ULONGEST>(reg)).c_str());
    base = register_as_address(static_cast<int>(reg));
  } else {
    raise_error("Not implemented: computing frame base using explicit value operator");
  }
  // Must come after the base has been read, since the nested result lies on the stack being
  // swapped out.
  value_stack.swap(saved);
  // The nested run may have left the kind as a register, which would make the computed address
  // read as a register number.
  result_kind = EXPR_LOC_MEMORY;
  push_entry(
      value_from_unsigned_integer(generic_address_type(), base + static_cast<CORE_ADDR>(offset)),
      true);
}

// Classifies the block without running it. Two shapes are accepted, a register alone or the memory
// a register points at; others raise.
void dwarf_expr_context::entry_value_step(const zek_byte *block, size_t length) {
  call_site_parameter_u u;
  int reg = block_to_dwarf_register(block, block + length);
  if (reg != -1) {
    u.dwarf_register = reg;
    push_entry_value(PARAM_KIND_DWARF_REGISTER, u, -1);
    return;
  }
  CORE_ADDR deref_size;
  reg = block_to_dwarf_register_deref(block, block + length, &deref_size);
  if (reg != -1) {
    // The -1 for a plain DW_OP_deref must become a real size here, since push_entry_value is given
    // -1 when no dereference is wanted.
    if (deref_size == static_cast<CORE_ADDR>(-1)) deref_size = static_cast<CORE_ADDR>(address_size);
    u.dwarf_register = reg;
    push_entry_value(PARAM_KIND_DWARF_REGISTER, u, static_cast<int>(deref_size));
    return;
  }
  raise_error(
      "DWARF-2 expression error: DW_OP_entry_value is supported only for single DW_OP_reg* or "
      "for DW_OP_breg*(0)+DW_OP_deref*");
}

// Asking for the key once registers the per-architecture cache up front, ahead of the first
// expression.
void _initialize_dwarf2expr() { (void)dwarf_arch_types_key(); }
