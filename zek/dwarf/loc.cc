// DWARF locations as values: the frame-bound evaluator's callbacks, the
// result-to-value conversion, register mapping, frame bases, the CFA
// services, and the reading and read-needs rows of the symbol tables.
#include "zek/dwarf/loc.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/frame.h"
#include "zek/arch/regcache.h"
#include "zek/dwarf/compile_loc_hooks.h"
#include "zek/dwarf/loc_internal.h"
#include "zek/dwarf/loclist.h"
#include "zek/support/installed_interface.h"
#include "zek/support/scope_exit.h"
#include "zek/types/builtin_types.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"
#include "zek/target/target.h"
#include "zek/target/thread_local.h"
#include "zek/value/value.h"
#include "zek/value/value_access.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

// Turns DWARF location expressions into debugger values. An evaluator bound to a frame and a unit
// runs the expression's bytes, and its result, a list of pieces or one memory, register, stack,
// literal or optimized-out result, is then made into a value. Symbols reach this through the
// tables near the end, whose readers fetch the symbol's baton, choose an expression (for a list,
// by pc) and evaluate it. A second evaluator runs the same bytes with dummy answers to learn
// whether a read needs a frame. The tables must be registered before symbols can use them, and an
// evaluator needs its frame, unit and sizes set before it runs.
static const char zek_source_file[] = "zek/dwarf2loc";

// ---------------------------------------------------------------------------
// Register mapping.

int dwarf_register_to_regnum(zekarch *arch, int dwarf_regnum) {
  int regnum = -1;
  if (dwarf_regnum >= 0) regnum = zekarch_dwarf2_reg_to_regnum(arch, dwarf_regnum);
  // A negative DWARF number skips the architecture's mapping and arrives here as -1, and a mapping
  // past the cooked registers is refused too: with 100 of them, 99 passes and 100 does not. This
  // only complains, so callers must test for -1.
  if (regnum < 0 || regnum >= zekarch_num_cooked_regs(arch)) {
    report_symbol_reading_complaint("bad DWARF register number %d", dwarf_regnum);
    return -1;
  }
  return regnum;
}

// The raising form, for evaluation, where a bad number must stop the expression instead of
// yielding -1.
int dwarf_register_to_regnum_strict(zekarch *arch, ULONGEST dwarf_regnum) {
  int regnum = -1;
  // The range is tested before the number is narrowed: 0x100000005 cut to an int would name
  // register 5. A number too large leaves regnum at -1 and ends in the second message below, which
  // prints it in full.
  if (dwarf_regnum <= INT32_MAX)
    regnum = dwarf_register_to_regnum(arch, static_cast<int>(dwarf_regnum));
  if (regnum == -1) {
    if (dwarf_regnum <= INT32_MAX)
      raise_error("Unable to access DWARF register number %d", static_cast<int>(dwarf_regnum));
    raise_error("Unable to access DWARF register number %s", std::to_string(dwarf_regnum).c_str());
  }
  return regnum;
}

const char *dwarf_register_name(zekarch *arch, int dwarf_regnum) {
  int regnum = dwarf_register_to_regnum(arch, dwarf_regnum);
  // Callers get printable text in every case: a number that maps to nothing, an architecture
  // without a naming hook and a register without a name all give this placeholder, never null.
  if (regnum == -1) return "bad_register_number";
  const char *name = arch->register_name ? zekarch_register_name(arch, regnum) : nullptr;
  return name ? name : "bad_register_number";
}

// ---------------------------------------------------------------------------
// The CFA services.

CORE_ADDR dwarf_cfa_services::canonical_address(frame_info *) {
  // The error code matters: evaluate_location_subobject turns ERRCODE_UNAVAILABLE into a value
  // marked unavailable, so a variable that depends on the CFA still gets a value where no service
  // overrides this.
  raise_error_with_code(ERRCODE_UNAVAILABLE,
                        "can't compute CFA for this frame: frame base not available");
}

dwarf_cfa_services &dwarf_cfa_service_hooks() { return *installed_interface<dwarf_cfa_services>(); }

bool dwarf_cfa_services::cfa_rule_for_pc(zekarch *, CORE_ADDR, int *, LONGEST *, CORE_ADDR *,
                                         const zek_byte **, const zek_byte **) {
  raise_error("Could not compute CFA; needed to translate this expression");
}

CORE_ADDR dwarf2_frame_cfa(frame_info *frame) {
  return dwarf_cfa_service_hooks().canonical_address(frame);
}

bool dwarf2_cfa_rule_for_pc(zekarch *arch, CORE_ADDR pc, int *regnum, LONGEST *offset,
                            CORE_ADDR *text_offset, const zek_byte **start, const zek_byte **end) {
  return dwarf_cfa_service_hooks().cfa_rule_for_pc(arch, pc, regnum, offset, text_offset, start,
                                                   end);
}

// ---------------------------------------------------------------------------
// The frame-bound evaluator.

void dwarf_evaluate_loc_desc::configure_from_unit(dwarf2_per_cu_data *unit) {
  // Takes the sizes and the relocation from UNIT but does not set per_cu, which callbacks such as
  // tls_address and address_at_index read; the caller sets that field itself.
  arch = per_cu_arch(unit);
  address_size = per_cu_addr_size(unit);
  reference_size = per_cu_ref_addr_size(unit);
  relocation_offset = per_cu_text_offset(unit);
}

frame_info *dwarf_evaluate_loc_desc::need_frame(const char *what) const {
  // A null frame is allowed until an operation asks for one, so that an expression which uses no
  // frame can be evaluated without it. WHAT begins the error message.
  if (frame == nullptr) raise_error("%s requires a frame, and there is none.", what);
  return frame;
}

CORE_ADDR dwarf_evaluate_loc_desc::register_as_address(int dwarf_regnum) {
  frame_info *f = need_frame("A DWARF register operation");
  int regnum =
      dwarf_register_to_regnum_strict(get_frame_arch(f), static_cast<ULONGEST>(dwarf_regnum));
  // A frame base or base register in the window the function will have;
  // a delay slot's pending write is not the address's (the epilogue's
  // stack pop sits in the return's slot).
  return address_in_register(zekarch_register_in_window(get_frame_arch(f), f, regnum), f);
}

value *dwarf_evaluate_loc_desc::register_value(type *t, int dwarf_regnum) {
  frame_info *f = need_frame("A DWARF register operation");
  int regnum =
      dwarf_register_to_regnum_strict(get_frame_arch(f), static_cast<ULONGEST>(dwarf_regnum));
  return typed_value_from_register(t, regnum, f);
}

void dwarf_evaluate_loc_desc::read_target_memory(zek_byte *buf, CORE_ADDR addr, size_t length) {
  read_memory_or_error(addr, buf, length);
}

void dwarf_evaluate_loc_desc::get_frame_base(const zek_byte **start, size_t *length) {
  frame_info *f = need_frame("DW_OP_fbreg");
  const block *bl = get_frame_block(f, nullptr);
  // The frame base belongs to the function, not to the innermost block, so the block found for the
  // frame is followed out to its function. The expression is chosen at frame_block_lookup_pc, the
  // pc loclist_read_value also uses, so a variable's list and its frame base list are read at the
  // same place.
  if (bl == nullptr) raise_error("frame address is not available.");
  symbol *framefunc = block_containing_function(bl);
  zek_assert_as(framefunc != nullptr, "framefunc != NULL");
  function_frame_base_expression(framefunc, frame_block_lookup_pc(f), start, length);
}

CORE_ADDR dwarf_evaluate_loc_desc::frame_cfa() {
  return dwarf2_frame_cfa(need_frame("DW_OP_call_frame_cfa"));
}

CORE_ADDR dwarf_evaluate_loc_desc::frame_pc() {
  return frame_block_lookup_pc(need_frame("A DWARF location list"));
}

CORE_ADDR dwarf_evaluate_loc_desc::tls_address(CORE_ADDR offset) {
  return resolve_thread_local_address(per_cu_objfile(per_cu), offset);
}

void dwarf_evaluate_loc_desc::call_subroutine(uint32_t die_cu_offset) {
  per_cu_dwarf_call(this, die_cu_offset, per_cu);
}

value *dwarf_evaluate_loc_desc::variable_value(ULONGEST die_sect_offset) {
  return die_variable_value(die_sect_offset, per_cu);
}

type *dwarf_evaluate_loc_desc::base_type_at(uint32_t die_cu_offset, int size) {
  type *t = die_type_at_unit_offset(die_cu_offset, per_cu);
  if (t == nullptr) raise_error("Could not find type for DW_OP_const_type");
  // A SIZE of 0 means there is no data length to compare. Otherwise the two must agree: 8 bytes of
  // data for a 4-byte type are refused, as the type would not cover the data.
  if (size != 0 && TYPE_LENGTH(t) != static_cast<ULONGEST>(size))
    raise_error("DW_OP_const_type has different sizes for type and data");
  return t;
}

CORE_ADDR dwarf_evaluate_loc_desc::address_at_index(unsigned index) {
  return unit_address_at_index(per_cu, index);
}

CORE_ADDR dwarf_evaluate_loc_desc::object_address() {
  // Zero stands for an address that was not set.
  if (object_addr == 0) raise_error("Location address is not set.");
  return object_addr;
}

namespace {
// The baton is the base class, so this serves both evaluators: the frame-bound one answers with
// the frame's pc, while the one that only gathers needs records that a frame is wanted and answers
// 1.
CORE_ADDR evaluator_frame_pc_callback(void *baton) {
  return static_cast<dwarf_expr_context *>(baton)->frame_pc();
}
}  // namespace

// Runs the location of another DIE as a subroutine of the expression in CTX.
void per_cu_dwarf_call(dwarf_expr_context *ctx, uint32_t die_cu_offset,
                       dwarf2_per_cu_data *per_cu) {
  dwarf2_locexpr_baton block =
      die_location_at_unit_offset(die_cu_offset, per_cu, evaluator_frame_pc_callback, ctx);
  // CTX took its address sizes and relocation from PER_CU, so a block of another unit would be
  // decoded with the wrong ones.
  zek_assert_as(block.per_cu == per_cu, "block.per_cu == per_cu");
  // The same context goes on, so the called expression works on the operands already on the stack
  // and leaves its results there for the caller.
  ctx->eval(block.data, block.size);
}

void function_frame_base_expression(symbol *framefunc, CORE_ADDR pc, const zek_byte **start,
                                    size_t *length) {
  *length = 0;
  if (const symbol_frame_base_ops *ops = symbol_dwarf_frame_base_ops(framefunc))
    ops->find_frame_base_location(framefunc, pc, start, length);
  // Zero covers two cases: a function without DWARF frame base operations, as the length was
  // cleared above, and a lookup that gave no expression for PC.
  if (*length == 0)
    raise_error("Could not find the frame base for \"%s\".", symbol_source_name(framefunc));
}

void raise_synthetic_pointer_bounds_error() {
  raise_error("access outside bounds of object referenced via synthetic pointer");
}

// ---------------------------------------------------------------------------
// Results as values.

namespace {

// The whole value is marked, with the length taken from the type behind any typedef.
value *unavailable_value_of(type *t) {
  value *v = new_value(t);
  value_mark_bytes_unavailable(v, 0, static_cast<LONGEST>(TYPE_LENGTH(check_typedef(t))));
  return v;
}

// Makes what CTX was left with into a value of SUBOBJ_TYPE, the part of a T that starts
// SUBOBJ_OFFSET bytes in. Pieces are looked at first, and result_kind counts only when there are
// none. Each case releases the evaluation's temporaries back to MARK after it has taken what it
// needs from the stack and before it makes the result; releasing later would drop the result as
// well.
value *result_as_value(dwarf_evaluate_loc_desc &ctx, type *t, type *subobj_type,
                       LONGEST subobj_offset, const value *mark) {
  frame_info *frame = ctx.frame;
  type *sub = check_typedef(subobj_type);
  ULONGEST sub_len = TYPE_LENGTH(sub);
  ULONGEST max = TYPE_LENGTH(check_typedef(t));
  value *result = nullptr;

  if (!ctx.piece_list.empty()) {
    ULONGEST bits = 0;
    for (const expr_piece &p : ctx.piece_list) {
      bits += p.size_bits;
      // The sum is unsigned, so one that wrapped comes out smaller than the piece just added;
      // without this test, huge pieces could pass the size limit below.
      if (bits < p.size_bits) raise_synthetic_pointer_bounds_error();
    }
    // The pieces may cover less than T but not more: two 32-bit pieces for a 4-byte T make 64 bits
    // against 32 and are refused. The limit is the whole object, not the subobject.
    if (bits > 8 * max) raise_synthetic_pointer_bounds_error();
    // The closure takes the list over, so ctx.piece_list must not be read after this.
    location_piece_closure *c =
        allocate_piece_closure(ctx.per_cu, std::move(ctx.piece_list), frame);
    value_chain_release_to_mark(mark);
    result = new_computed_value(subobj_type, &pieced_location_funcs, c);
    // The pieces describe all of T; the offset makes the value start at the subobject within them.
    value_set_offset(result, subobj_offset);
  } else {
    switch (ctx.result_kind) {
      case EXPR_LOC_MEMORY: {
        CORE_ADDR address = ctx.address_at_depth(0);
        bool in_stack = ctx.is_stack_address_at_depth(0);
        const builtin_types *bt = arch_builtin_types(ctx.arch);
        // The address is passed through one of the architecture's pointer types so that its own
        // conversion from pointer to address applies. Code and data pointers may convert
        // differently, hence the choice by type.
        type *ptr_type = TYPE_CODE(sub) == TYPE_CODE_FUNC || TYPE_CODE(sub) == TYPE_CODE_METHOD
                             ? bt->bt_func_ptr
                             : bt->bt_data_ptr;
        value *pv = value_from_target_address(ptr_type, address);
        address = value_to_address(pv);
        value_chain_release_to_mark(mark);
        // The offset goes into the address, so a member 8 bytes into an object at 0x1000 becomes a
        // value at 0x1008. It is lazy: memory is read when the contents are wanted.
        result = value_lazy_at(subobj_type, address + static_cast<CORE_ADDR>(subobj_offset));
        if (in_stack) value_set_stack(result, 1);
        break;
      }
      case EXPR_LOC_REGISTER: {
        if (frame == nullptr)
          raise_error("A DWARF register location requires a frame, and there is none.");
        // The stack holds the register's DWARF number here, not its contents.
        LONGEST dwarf_regnum = value_to_longest(ctx.value_at_depth(0));
        int regnum = dwarf_register_to_regnum_strict(
            get_frame_arch(frame), static_cast<ULONGEST>(static_cast<int>(dwarf_regnum)));
        // Only a subobject at the start of the object can be taken from a register location;
        // pieces are the form that carries an offset.
        if (subobj_offset != 0) raise_error("cannot use offset on synthetic pointer to register");
        const ULONGEST reg_len =
            static_cast<ULONGEST>(register_size(get_frame_arch(frame), regnum));
        if (sub_len > reg_len) {
          // The location names one register: the bytes past it are not
          // described, and are no neighbouring register's.
          std::vector<expr_piece> pieces(2);
          pieces[0].kind = EXPR_LOC_REGISTER;
          pieces[0].dwarf_regnum = static_cast<int>(dwarf_regnum);
          // For an 8-byte value in a 4-byte register this gives 32 bits in the register and 32
          // bits in the second piece, whose kind is left at its default.
          pieces[0].size_bits = 8 * reg_len;
          pieces[1].size_bits = 8 * (sub_len - reg_len);
          location_piece_closure *c = allocate_piece_closure(ctx.per_cu, std::move(pieces), frame);
          value_chain_release_to_mark(mark);
          result = new_computed_value(subobj_type, &pieced_location_funcs, c);
          break;
        }
        value_chain_release_to_mark(mark);
        result = typed_value_from_register(subobj_type, regnum, frame);
        // What the stop's pending delay slot writes there is the variable's.
        if (!zekarch_slot_register_bytes(get_frame_arch(frame), frame, regnum, value_offset(result),
                                         value_get_raw_contents(result),
                                         static_cast<LONGEST>(sub_len)))
          value_mark_bytes_optimized_out(result, 0, static_cast<LONGEST>(sub_len));
        // The variable lives in the register but is not the register. When its bytes are lost,
        // they are copied to a new value of its type, which is not tied to the register, so that
        // the result stands for a lost variable.
        if (value_is_optimized_out(result)) {
          value *fresh = new_value(subobj_type);
          value_contents_copy_raw(fresh, 0, result, 0,
                                  static_cast<LONGEST>(TYPE_LENGTH(check_typedef(subobj_type))));
          result = fresh;
        }
        break;
      }
      case EXPR_LOC_STACK: {
        value *top = ctx.value_at_depth(0);
        expr_constant constant = ctx.constant_at_depth(0);
        // A 4-byte part at offset 4 of an 8-byte T just fits; at offset 6 it would end at 10 and
        // is refused. The cast relies on evaluate_location_subobject having refused negative
        // offsets.
        if (static_cast<ULONGEST>(subobj_offset) + sub_len > max)
          raise_synthetic_pointer_bounds_error();
        // The release below would otherwise free the value whose bytes the loop still reads.
        value_counted_ref hold = value_counted_ref::new_reference(top);
        value_chain_release_to_mark(mark);
        result = new_value(subobj_type);
        bool big = zekarch_byte_order(per_cu_arch(ctx.per_cu)) == ZEKARCH_BIG;
        // The object is the value's low-order bytes; a byte past what the
        // value gives is not described, so no number is made up for it.
        zek_byte *dst = value_get_raw_contents(result);
        ULONGEST gap = 0;  // the undescribed bytes just before byte i
        // The loop runs one step past the last byte to close a gap that reaches the end. With 8
        // bytes of which the last 4 are not described, gap is 4 when i is 8, and bytes 4 to 7 are
        // marked. That extra step reads and writes no byte.
        for (ULONGEST i = 0; i <= sub_len; ++i) {
          ULONGEST at = static_cast<ULONGEST>(subobj_offset) + i;
          // Bytes are asked for by significance, lowest first, while i follows memory order. For a
          // 4-byte T, memory byte 0 is number 3 on a big-endian target and number 0 on a
          // little-endian one.
          if (i < sub_len &&
              !stack_value_byte(hold.get(), constant, big, big ? max - 1 - at : at, &dst[i])) {
            dst[i] = 0;
            ++gap;
          } else if (gap != 0) {
            value_mark_bytes_optimized_out(result, static_cast<LONGEST>(i - gap),
                                           static_cast<LONGEST>(gap));
            gap = 0;
          }
        }
        break;
      }
      case EXPR_LOC_LITERAL: {
        if (static_cast<ULONGEST>(subobj_offset) + sub_len > max)
          raise_synthetic_pointer_bounds_error();
        value_chain_release_to_mark(mark);
        result = new_value(subobj_type);
        // Bytes of the object past the literal's are not described.
        ULONGEST have = ctx.result_length > static_cast<ULONGEST>(subobj_offset)
                            ? std::min(sub_len, ctx.result_length - subobj_offset)
                            : 0;
        // Say a 4-byte literal describes an 8-byte object: a 4-byte part at offset 2 gets 2 bytes
        // copied and its last 2 marked optimized out. A part that starts past the literal has
        // none, so nothing is copied and all of it is marked.
        if (have != 0)
          std::memcpy(value_get_raw_contents(result), ctx.result_data + subobj_offset, have);
        if (have < sub_len)
          value_mark_bytes_optimized_out(result, static_cast<LONGEST>(have),
                                         static_cast<LONGEST>(sub_len - have));
        break;
      }
      case EXPR_LOC_OPTIMIZED_OUT:
        value_chain_release_to_mark(mark);
        result = new_optimized_out_value(subobj_type);
        break;
      default:
        zek_assert_not_reached("invalid location type");
    }
  }
  value_set_initialized(result, ctx.is_initialized);
  return result;
}

}  // namespace

// Evaluates SIZE bytes at DATA as the location of a T and returns the part of SUBOBJ_TYPE at
// SUBOBJ_BYTE_OFFSET. A null SUBOBJ_TYPE asks for all of T, and the offset is then ignored.
value *evaluate_location_subobject(type *t, frame_info *frame, const zek_byte *data, size_t size,
                                   dwarf2_per_cu_data *per_cu, type *subobj_type,
                                   LONGEST subobj_byte_offset) {
  if (subobj_type == nullptr) {
    subobj_type = t;
    subobj_byte_offset = 0;
  } else if (subobj_byte_offset < 0) {
    raise_synthetic_pointer_bounds_error();
  }
  // In DWARF an empty expression says the object is optimized out. The word order proof for 32-bit
  // SPARC also leaves one for a scalar whose words it cannot prove.
  if (size == 0) return new_optimized_out_value(subobj_type);

  dwarf_evaluate_loc_desc ctx;
  ctx.frame = frame;
  ctx.per_cu = per_cu;
  ctx.configure_from_unit(per_cu);
  const value *mark = value_chain_mark();
  try {
    ctx.eval(data, size);
  } catch (const zek_exception_error &ex) {
    // Two failures become values, so that one variable does not stop a whole listing: missing
    // target data gives an unavailable value and a missing entry value an optimized-out one. Other
    // errors go on to the caller. In each case the temporaries are released first, since the value
    // returned must be made after that.
    if (ex.error == ERRCODE_UNAVAILABLE) {
      value_chain_release_to_mark(mark);
      return unavailable_value_of(subobj_type);
    }
    if (ex.error == ERRCODE_NO_ENTRY_VALUE) {
      note_no_entry_value(ex);
      value_chain_release_to_mark(mark);
      return new_optimized_out_value(subobj_type);
    }
    value_chain_release_to_mark(mark);
    throw;
  }
  // The conversion can raise too, for bounds or a bad register. On success the guard is disarmed,
  // because the result itself was put on the chain after MARK and would be released with the rest.
  scope_exit release_on_error([mark] { value_chain_release_to_mark(mark); });
  value *result = result_as_value(ctx, t, subobj_type, subobj_byte_offset, mark);
  release_on_error.release();
  return result;
}

value *evaluate_location(type *t, frame_info *frame, const zek_byte *data, size_t size,
                         dwarf2_per_cu_data *per_cu) {
  return evaluate_location_subobject(t, frame, data, size, per_cu, nullptr, 0);
}

// ---------------------------------------------------------------------------
// What reading a symbol needs.

namespace {

// Evaluates an expression without a target to learn what reading it takes. Callbacks that stand
// for frame state record NEEDS_FRAME and answer with a dummy, so that evaluation can run to its
// end; the resulting number means nothing, and only needs, the result kind and the pieces are
// looked at.
class symbol_needs_eval_context : public dwarf_expr_context {
 public:
  symbol_needs_kind needs = NEEDS_NOTHING;
  dwarf2_per_cu_data *per_cu = nullptr;

  CORE_ADDR register_as_address(int) override {
    needs = NEEDS_FRAME;
    return 1;
  }
  value *register_value(type *t, int) override {
    needs = NEEDS_FRAME;
    return value_zeroed(t, not_lval);
  }
  void read_target_memory(zek_byte *buf, CORE_ADDR, size_t length) override {
    // Reading memory does not itself call for a frame: if the address came from a register or the
    // frame base, that callback has already recorded it.
    std::memset(buf, 0, length);
  }
  void get_frame_base(const zek_byte **start, size_t *length) override {
    // Static because the evaluator reads the byte after this call has returned.
    static const zek_byte lit0 = 0x30;  // DW_OP_lit0
    needs = NEEDS_FRAME;
    *start = &lit0;
    *length = 1;
  }
  CORE_ADDR frame_cfa() override {
    needs = NEEDS_FRAME;
    return 1;
  }
  CORE_ADDR frame_pc() override {
    needs = NEEDS_FRAME;
    return 1;
  }
  CORE_ADDR tls_address(CORE_ADDR) override {
    // Thread-local storage asks for less than a frame, so a NEEDS_FRAME found earlier in the
    // expression must not be lowered.
    if (needs != NEEDS_FRAME) needs = NEEDS_REGISTERS;
    return 1;
  }
  void call_subroutine(uint32_t die) override { per_cu_dwarf_call(this, die, per_cu); }
  value *variable_value(ULONGEST die) override { return die_variable_value(die, per_cu); }
  void push_entry_value(call_site_parameter_kind, call_site_parameter_u, int) override {
    needs = NEEDS_FRAME;
    // The operation is expected to leave one operand; without a dummy, later operations would find
    // the stack one short.
    push_address_value(0, false);
  }
  CORE_ADDR address_at_index(unsigned) override { return 1; }
  CORE_ADDR object_address() override { return 1; }
};

}  // namespace

symbol_needs_kind location_read_needs(const zek_byte *data, size_t size,
                                      dwarf2_per_cu_data *per_cu) {
  symbol_needs_eval_context ctx;
  ctx.per_cu = per_cu;
  ctx.arch = per_cu_arch(per_cu);
  ctx.address_size = per_cu_addr_size(per_cu);
  ctx.reference_size = per_cu_ref_addr_size(per_cu);
  ctx.relocation_offset = per_cu_text_offset(per_cu);
  scoped_value_mark mark;
  ctx.eval(data, size);
  symbol_needs_kind needs = ctx.needs;
  // A register location only names its register and does not read it, so no callback has recorded
  // the need. The same holds for each piece: one register among constant pieces is enough to need
  // a frame.
  if (ctx.result_kind == EXPR_LOC_REGISTER) needs = NEEDS_FRAME;
  for (const expr_piece &p : ctx.piece_list)
    if (p.kind == EXPR_LOC_REGISTER) needs = NEEDS_FRAME;
  return needs;
}

// ---------------------------------------------------------------------------
// The symbol tables.

namespace {

value *locexpr_read_value(symbol *sym, frame_info *frame) {
  // Fetch the baton this way before using data and size: a pending word order proof runs on the
  // first read and may replace both.
  dwarf2_locexpr_baton *b = symbol_locexpr_baton(sym);
  return evaluate_location(symbol_type(sym), frame, b->data, b->size, b->per_cu);
}

value *loclist_read_value(symbol *sym, frame_info *frame) {
  dwarf2_loclist_baton *b = symbol_loclist_baton(sym);
  // Without a frame the list is searched at pc 0. A size of 0 from the search then gives an
  // optimized-out value.
  CORE_ADDR pc = frame ? frame_block_lookup_pc(frame) : 0;
  size_t size = 0;
  const zek_byte *data = dwarf2_find_location_expression(b, &size, pc);
  return evaluate_location(symbol_type(sym), frame, data, size, b->per_cu);
}

symbol_needs_kind locexpr_read_needs(symbol *sym) {
  dwarf2_locexpr_baton *b = symbol_locexpr_baton(sym);
  return location_read_needs(b->data, b->size, b->per_cu);
}

// Choosing the entry takes the frame's pc, so a frame is needed even when the chosen entry would
// be a constant.
symbol_needs_kind loclist_read_needs(symbol *) { return NEEDS_FRAME; }

// The pc is ignored, as a single expression holds for the whole function.
void locexpr_frame_base_location(symbol *framefunc, CORE_ADDR, const zek_byte **start,
                                 size_t *length) {
  dwarf2_locexpr_baton *b = symbol_locexpr_baton(framefunc);
  *start = b->data;
  *length = b->size;
}

void loclist_frame_base_location(symbol *framefunc, CORE_ADDR pc, const zek_byte **start,
                                 size_t *length) {
  *start = dwarf2_find_location_expression(symbol_loclist_baton(framefunc), length, pc);
}

// The two kinds of frame base keep different batons on the symbol, so is_location_list must be
// tested before either is fetched.
dwarf2_per_cu_data *frame_base_unit(symbol *framefunc) {
  const symbol_frame_base_ops *ops = symbol_dwarf_frame_base_ops(framefunc);
  if (ops != nullptr && ops->is_location_list) return symbol_loclist_baton(framefunc)->per_cu;
  return symbol_locexpr_baton(framefunc)->per_cu;
}

uint64_t dwarf_get_frame_base(symbol *framefunc, frame_info *frame) {
  const symbol_frame_base_ops *ops = symbol_dwarf_frame_base_ops(framefunc);
  zek_assert_as(ops != nullptr && ops->find_frame_base_location != nullptr,
                "SYMBOL_BLOCK_OPS (framefunc)->find_frame_base_location != NULL");
  const zek_byte *start = nullptr;
  size_t length = 0;
  ops->find_frame_base_location(framefunc, get_frame_pc(frame), &start, &length);
  type *t = arch_builtin_types(get_frame_arch(frame))->bt_data_ptr;
  value *v = evaluate_location(t, frame, start, length, frame_base_unit(framefunc));
  // The frame base is the place the expression names, not what is stored there. The pointer type
  // only gives the evaluation a type, and for a memory result the value is lazy, so nothing is
  // read at the base.
  return value_address(v);
}

void generate_c_code_for(symbol *sym, string_file *stream, zekarch *arch,
                         std::vector<bool> *registers_used, CORE_ADDR pc, const char *result_name,
                         const zek_byte *data, size_t size, dwarf2_per_cu_data *per_cu) {
  // Generated code has no way to stand for a lost value, so this raises where a normal read would
  // give an optimized-out value.
  if (size == 0) raise_error("symbol \"%s\" is optimized out", symbol_source_name(sym));
  emit_location_c_code(stream, result_name, sym, pc, arch, registers_used,
                       static_cast<unsigned>(per_cu_addr_size(per_cu)), data, data + size, per_cu);
}

void locexpr_generate_c_code(symbol *sym, string_file *stream, zekarch *arch,
                             std::vector<bool> *registers_used, CORE_ADDR pc,
                             const char *result_name) {
  dwarf2_locexpr_baton *b = symbol_locexpr_baton(sym);
  generate_c_code_for(sym, stream, arch, registers_used, pc, result_name, b->data, b->size,
                      b->per_cu);
}

void loclist_generate_c_code(symbol *sym, string_file *stream, zekarch *arch,
                             std::vector<bool> *registers_used, CORE_ADDR pc,
                             const char *result_name) {
  dwarf2_loclist_baton *b = symbol_loclist_baton(sym);
  size_t size = 0;
  const zek_byte *data = dwarf2_find_location_expression(b, &size, pc);
  generate_c_code_for(sym, stream, arch, registers_used, pc, result_name, data, size, b->per_cu);
}

}  // namespace

void dwarf2_compile_property_to_c(string_file *stream, const char *result_name, zekarch *arch,
                                  std::vector<bool> *registers_used, const dynamic_prop *prop,
                                  CORE_ADDR pc, symbol *sym) {
  auto *baton = static_cast<const dwarf2_property_baton *>(prop->data.baton);
  const zek_byte *data;
  size_t size;
  dwarf2_per_cu_data *per_cu;
  // The kind tells which member of the baton is filled in. A kind other than these two fails the
  // assertion below, before any of the three variables could be used unset.
  if (prop->kind == PROP_LOCEXPR) {
    data = baton->locexpr.data;
    size = baton->locexpr.size;
    per_cu = baton->locexpr.per_cu;
  } else {
    zek_assert_as(prop->kind == PROP_LOCLIST, "prop->kind == PROP_LOCLIST");
    data = dwarf2_find_location_expression(&baton->loclist, &size, pc);
    per_cu = baton->loclist.per_cu;
  }
  emit_bounds_c_code(stream, result_name, prop, sym, pc, arch, registers_used,
                     static_cast<unsigned>(per_cu_addr_size(per_cu)), data, data + size, per_cu);
}

// The inner braces fill the symbol_computed_ops base. Its reader tag is what allows
// symbol_dwarf_location_ops to cast back to the full table, so a table tagged dwarf must be of
// this type. The initialisers go by position.
const symbol_location_ops dwarf2_locexpr_funcs = {
    {locexpr_read_value, locexpr_read_needs, locexpr_describe_location, locexpr_read_value_at_entry,
     symbol_ops_reader::dwarf},
    0,
    locexpr_compile_to_agent,
    locexpr_generate_c_code,
};

const symbol_location_ops dwarf2_loclist_funcs = {
    {loclist_read_value, loclist_read_needs, loclist_describe_location, loclist_read_value_at_entry,
     symbol_ops_reader::dwarf},
    1,
    loclist_compile_to_agent,
    loclist_generate_c_code,
};

// The number after the base tells whether the function keeps a location list; frame_base_unit
// picks the baton by it, so it must agree with the lookup function in the same table.
const symbol_frame_base_ops dwarf2_block_frame_base_locexpr_funcs = {
    {dwarf_get_frame_base, locexpr_frame_base_location, symbol_ops_reader::dwarf},
    0,
};

const symbol_frame_base_ops dwarf2_block_frame_base_loclist_funcs = {
    {dwarf_get_frame_base, loclist_frame_base_location, symbol_ops_reader::dwarf},
    1,
};

// The static is made on the first call, which registers the four tables; later calls return the
// same indices and register nothing more.
const dwarf_symbol_impl_indices &dwarf_symbol_impls() {
  // Braces run their initialisers in order: the indexes come out as listed.
  static const dwarf_symbol_impl_indices indices{
      register_symbol_computed_impl(LOC_COMPUTED, &dwarf2_locexpr_funcs),
      register_symbol_computed_impl(LOC_COMPUTED, &dwarf2_loclist_funcs),
      register_symbol_block_impl(LOC_BLOCK, &dwarf2_block_frame_base_locexpr_funcs),
      register_symbol_block_impl(LOC_BLOCK, &dwarf2_block_frame_base_loclist_funcs),
  };
  return indices;
}

// Called for its effect alone: it makes sure the tables are registered.
void register_dwarf_symbol_impls() { (void)dwarf_symbol_impls(); }

const symbol_location_ops *symbol_dwarf_location_ops(const symbol *sym) {
  const symbol_computed_ops *ops = sym->impl().ops_computed;
  // The tag is tested before the cast, as another reader's operations need not have the members
  // that follow the base. Callers get null for those and for symbols with no computed operations.
  if (ops == nullptr || ops->reader != symbol_ops_reader::dwarf) return nullptr;
  return static_cast<const symbol_location_ops *>(ops);
}

const symbol_frame_base_ops *symbol_dwarf_frame_base_ops(const symbol *sym) {
  const symbol_block_ops *ops = sym->impl().ops_block;
  // The same test for a function's block operations. function_frame_base_expression turns the null
  // into its error that no frame base was found.
  if (ops == nullptr || ops->reader != symbol_ops_reader::dwarf) return nullptr;
  return static_cast<const symbol_frame_base_ops *>(ops);
}
