// Where a DWARF symbol lives, in words: the short phrases of the common
// location shapes, piece by piece, the disassembly of any other
// expression, and each range of a location list.
#include <cinttypes>
#include <string>

#include "libmoru/dwarf_constants.h"
#include "libmoru/dwarf_names.h"
#include "vof/dwarf/expression.h"
#include "vof/support/bytes.h"
#include "zek/arch/arch.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/loc_describe.h"
#include "zek/dwarf/loc_internal.h"
#include "zek/dwarf/loclist.h"
#include "zek/lang/typeprint.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/support/utils.h"
#include "zek/symtab/objfiles.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

// Decodes location expressions and writes their description to a stream as it goes.
// locexpr_describe_location and loclist_describe_location take the bytes from the symbol's baton
// and pass each expression to describe_location_expression. That loop tries describe_short_form
// first and falls back on print_dwarf_operations; both hand back the position they reached, where
// the loop expects a piece operator or the end. The flag returned here by reference is one static
// shared by all callers, and setting it makes the loop disassemble instead of using short phrases.
// Corrupt input raises an error, possibly after part of the text is out.
bool &dwarf_always_disassemble() {
  static bool always = false;
  return always;
}

namespace {

// These operators close a piece. The short forms leave them unread, as does the printer unless ALL
// is set, and describe_location_expression decodes them itself.
bool is_piece_op(uint8_t op) { return op == DW_OP_piece || op == DW_OP_bit_piece; }

// A strict operand reader over [start, end) for the printer.
struct describe_reader {
  vof_cursor r;
  const zek_byte *base;
  describe_reader(const zek_byte *start, const zek_byte *end, bool big)
      : r(start, static_cast<size_t>(end - start), big), base(start) {}
  const zek_byte *at() const { return base + r.pos(); }
};

const char *hex_nz(uint64_t v) { return hex_digits_string(v, 0); }

// DIE is an offset within the unit, and it is printed beside the type's name, as in <int [0x2d]>
// for a type at 0x2d.
void print_base_type(ui_file *stream, dwarf2_per_cu_data *per_cu, uint64_t die) {
  type *t = die_type_at_unit_offset(static_cast<uint32_t>(die), per_cu);
  if (t == nullptr) raise_error("Could not find type for DW_OP_const_type");
  stream->write_string("<");
  print_type_current_language(t, "", stream, -1);
  printf_paged(stream, " [0x%s]>", hex_nz(die));
}

}  // namespace

// START is the origin of the printed offsets and DATA the place to begin, so later pieces keep
// counting from the start of the expression. Returns the position of the first piece operator,
// left unread, or END when there is none or ALL is set.
const zek_byte *print_dwarf_operations(ui_file *stream, zekarch *arch, unsigned addr_size,
                                       int offset_size, const zek_byte *start, const zek_byte *data,
                                       const zek_byte *end, int indent, bool all,
                                       dwarf2_per_cu_data *per_cu) {
  bool big = zekarch_byte_order(arch) == ZEKARCH_BIG;
  dwarf_op_context cx;
  cx.address_size = addr_size;
  cx.offset_size = static_cast<unsigned>(offset_size);
  cx.version = 3;
  vof_cursor r(start, static_cast<size_t>(end - start), big);
  r.seek(static_cast<size_t>(data - start));
  // A read past the end leaves the cursor in a failed state, so this check comes after operands
  // are read and before they are printed.
  auto fail_trunc = [&]() -> void {
    if (r.failed()) raise_error("DWARF expression error: ran off end of buffer reading operand");
  };
  while (!r.at_end()) {
    long offset = static_cast<long>(r.pos());
    uint8_t op = *(start + r.pos());
    if (!all && is_piece_op(op)) break;
    const char *name = dwarf_op_name(op);
    dwarf_op_shape shape = dwarf_op_shape_of(op);
    if (name == nullptr || !shape.known)
      raise_error("Unrecognized DWARF opcode 0x%02x at %ld", op, offset);
    r.skip(1);
    printf_paged(stream, "  %*ld: %s", indent + 4, offset, name);
    uint64_t a = 0, b = 0;
    // These operations carry a block of counted bytes, which the two-operand reader does not
    // cover; their cases below read it themselves.
    if (op != DW_OP_entry_value && op != DW_OP_GNU_entry_value && op != DW_OP_implicit_value &&
        op != DW_OP_const_type && op != DW_OP_GNU_const_type) {
      a = dwarf_read_op_operand(r, shape.first, cx);
      b = dwarf_read_op_operand(r, shape.second, cx);
      fail_trunc();
    }
    if (op >= DW_OP_reg0 && op <= DW_OP_reg31) {
      printf_paged(stream, " [$%s]", dwarf_register_name(arch, op - DW_OP_reg0));
    } else if (op >= DW_OP_breg0 && op <= DW_OP_breg31) {
      printf_paged(stream, " %s [$%s]", signed_decimal_string(static_cast<int64_t>(a)),
                   dwarf_register_name(arch, op - DW_OP_breg0));
    } else {
      switch (op) {
        case DW_OP_addr:
          printf_paged(stream, " 0x%s", hex_nz(a));
          break;
        case DW_OP_const1u:
        case DW_OP_const2u:
        case DW_OP_const4u:
        case DW_OP_const8u:
        case DW_OP_constu:
        case DW_OP_plus_uconst:
          printf_paged(stream, " %s", unsigned_decimal_string(a));
          break;
        case DW_OP_const1s:
        case DW_OP_const2s:
        case DW_OP_const4s:
        case DW_OP_const8s:
        case DW_OP_consts:
        case DW_OP_fbreg:
          printf_paged(stream, " %s", signed_decimal_string(static_cast<int64_t>(a)));
          break;
        case DW_OP_regx:
          // A number too large for int becomes -1, so that narrowing cannot turn it into some
          // other register's number.
          printf_paged(stream, " %s [$%s]", unsigned_decimal_string(a),
                       dwarf_register_name(arch, a > INT32_MAX ? -1 : static_cast<int>(a)));
          break;
        case DW_OP_bregx:
          printf_paged(stream, " register %s [$%s] offset %s", unsigned_decimal_string(a),
                       dwarf_register_name(arch, a > INT32_MAX ? -1 : static_cast<int>(a)),
                       signed_decimal_string(static_cast<int64_t>(b)));
          break;
        case DW_OP_pick:
        case DW_OP_deref_size:
        case DW_OP_xderef_size:
          printf_paged(stream, " %d", static_cast<int>(a));
          break;
        case DW_OP_skip:
          // The cursor already stands past the operand, and the distance counts from there. For a
          // DW_OP_skip at offset 10, which takes 3 bytes, an operand of -5 prints 13 - 5 = 8.
          printf_paged(stream, " to %ld",
                       static_cast<long>(r.pos()) + static_cast<long>(static_cast<int64_t>(a)));
          break;
        case DW_OP_bra:
          printf_paged(stream, " %ld",
                       static_cast<long>(r.pos()) + static_cast<long>(static_cast<int64_t>(a)));
          break;
        case DW_OP_call2:
        case DW_OP_call4:
        case DW_OP_GNU_parameter_ref:
        case DW_OP_call_ref:
        case DW_OP_GNU_variable_value:
          printf_paged(stream, " offset %s", hex_nz(a));
          break;
        case DW_OP_piece:
          printf_paged(stream, " %s (bytes)", unsigned_decimal_string(a));
          break;
        case DW_OP_bit_piece:
          printf_paged(stream, " size %s offset %s (bits)", unsigned_decimal_string(a),
                       unsigned_decimal_string(b));
          break;
        case DW_OP_implicit_value: {
          uint64_t len = r.uleb();
          // The length comes from the data, so it is held against the bytes left before anything
          // is skipped. Only the length is printed, not the block.
          if (r.failed() || len > r.remaining())
            raise_error("DW_OP_implicit_value: too few bytes available.");
          r.skip(static_cast<size_t>(len));
          printf_paged(stream, " %s", unsigned_decimal_string(len));
          break;
        }
        case DW_OP_implicit_pointer:
        case DW_OP_GNU_implicit_pointer:
          printf_paged(stream, " DIE %s offset %s", hex_nz(a),
                       signed_decimal_string(static_cast<int64_t>(b)));
          break;
        case DW_OP_const_type:
        case DW_OP_GNU_const_type: {
          uint64_t die = r.uleb();
          fail_trunc();
          print_base_type(stream, per_cu, die);
          unsigned n = r.u8();
          fail_trunc();
          if (!r.skip(n)) fail_trunc();
          break;
        }
        case DW_OP_regval_type:
        case DW_OP_GNU_regval_type:
          print_base_type(stream, per_cu, b);
          printf_paged(stream, " [$%s]",
                       dwarf_register_name(arch, a > INT32_MAX ? -1 : static_cast<int>(a)));
          break;
        case DW_OP_deref_type:
        case DW_OP_GNU_deref_type:
          print_base_type(stream, per_cu, b);
          printf_paged(stream, " %d", static_cast<int>(a));
          break;
        case DW_OP_convert:
        case DW_OP_reinterpret:
        case DW_OP_GNU_convert:
        case DW_OP_GNU_reinterpret:
          // Zero names no DIE but the generic type, so no lookup is made for it.
          if (a == 0)
            stream->write_string("<0>");
          else
            print_base_type(stream, per_cu, a);
          break;
        case DW_OP_addrx:
        case DW_OP_GNU_addr_index:
          printf_paged(stream, " 0x%s",
                       hex_nz(unit_address_at_index(per_cu, static_cast<unsigned>(a))));
          break;
        case DW_OP_GNU_const_index:
          printf_paged(
              stream, " %s",
              unsigned_decimal_string(unit_address_at_index(per_cu, static_cast<unsigned>(a))));
          break;
        case DW_OP_entry_value:
        case DW_OP_GNU_entry_value: {
          uint64_t len = r.uleb();
          if (r.failed() || len > r.remaining())
            raise_error("DW_OP_entry_value: too few bytes available.");
          stream->write_string("\n");
          const zek_byte *inner = start + r.pos();
          // The nested expression goes on lines of its own, indented two columns deeper. Passing
          // the same START keeps its offsets in the outer numbering: a block of 3 bytes at
          // position 5 is printed with offsets from 5 up to 7.
          print_dwarf_operations(stream, arch, addr_size, offset_size, start, inner, inner + len,
                                 indent + 2, all, per_cu);
          r.skip(static_cast<size_t>(len));
          // The line is already ended, by the newline above or by the nested operations, so the
          // one at the bottom of the loop is passed over.
          continue;
        }
        default:
          break;
      }
    }
    stream->write_string("\n");
  }
  return start + r.pos();
}

namespace {

// The short phrase of one piece; the position after it, or null when none fits.
const zek_byte *describe_short_form(symbol *sym, CORE_ADDR pc, ui_file *stream,
                                    const zek_byte *data, const zek_byte *end, objfile *of,
                                    unsigned addr_size, dwarf2_per_cu_data *per_cu) {
  zekarch *arch = objfile_architecture(of);
  bool big = zekarch_byte_order(arch) == ZEKARCH_BIG;
  vof_cursor r(data, static_cast<size_t>(end - data), big);
  // Most phrases fit only if the piece stops here. The end test comes first so that no byte past
  // END is read.
  auto ends_here = [&]() { return r.at_end() || is_piece_op(*(data + r.pos())); };
  uint8_t op = r.u8();

  if ((op >= DW_OP_reg0 && op <= DW_OP_reg31) || op == DW_OP_regx) {
    uint64_t reg = op == DW_OP_regx ? r.uleb() : op - DW_OP_reg0;
    if (r.failed()) return nullptr;
    printf_paged(stream, "a variable in $%s",
                 dwarf_register_name(arch, reg > INT32_MAX ? -1 : static_cast<int>(reg)));
    // There is no ends_here test in this form: if further operations follow, the caller finds no
    // piece operator at this position and reports corruption.
    return data + r.pos();
  }

  if (op == DW_OP_fbreg) {
    int64_t off = r.sleb();
    if (r.failed() || !ends_here()) return nullptr;
    const block *b = block_at_pc(pc);
    // A missing block or function raises an error and ends the description, whereas a null return
    // merely sends the caller to the disassembler.
    if (b == nullptr)
      raise_error("No block found for address for symbol \"%s\".", symbol_source_name(sym));
    symbol *fn = block_containing_function(b);
    if (fn == nullptr)
      raise_error("No function found for block for symbol \"%s\".", symbol_source_name(sym));
    const zek_byte *base = nullptr;
    size_t base_len = 0;
    function_frame_base_expression(fn, pc, &base, &base_len);
    vof_cursor fb(base, base_len, big);
    uint8_t base_op = fb.u8();
    int64_t base_offset = 0;
    unsigned base_reg;
    // The frame base must itself be one plain register, with or without an offset. For a base of
    // DW_OP_breg6 16 and a variable at DW_OP_fbreg -20 the phrase ends in "offset 16+-20"; the two
    // numbers are shown side by side, not summed.
    if (base_op >= DW_OP_breg0 && base_op <= DW_OP_breg31) {
      base_offset = fb.sleb();
      if (fb.failed()) return nullptr;
      if (!fb.at_end())
        raise_error("Unexpected opcode after DW_OP_breg%u for symbol \"%s\".",
                    base_op - DW_OP_breg0, symbol_source_name(sym));
      base_reg = base_op - DW_OP_breg0;
    } else if (base_op >= DW_OP_reg0 && base_op <= DW_OP_reg31 && fb.at_end()) {
      base_reg = base_op - DW_OP_reg0;
    } else {
      return nullptr;
    }
    printf_paged(stream, "a variable at frame base reg $%s offset %s+%s",
                 dwarf_register_name(arch, static_cast<int>(base_reg)),
                 signed_decimal_string(base_offset), signed_decimal_string(off));
    return data + r.pos();
  }

  // The thread-local shape is a constant followed by a TLS operator. A fixed-size constant counts
  // only when its width equals the address size, so DW_OP_const4u is not taken here with 8-byte
  // addresses.
  if (op == DW_OP_addr || (op == DW_OP_const4u && addr_size == 4) ||
      (op == DW_OP_const8u && addr_size == 8) || op == DW_OP_GNU_const_index) {
    uint64_t a;
    if (op == DW_OP_GNU_const_index) {
      a = r.uleb();
      if (r.failed()) return nullptr;
    } else {
      a = r.uval(op == DW_OP_const4u ? 4 : op == DW_OP_const8u ? 8 : addr_size);
    }
    if (r.failed() || r.at_end()) return nullptr;
    uint8_t tls = r.u8();
    if ((tls != DW_OP_GNU_push_tls_address && tls != DW_OP_form_tls_address) || !ends_here())
      return nullptr;
    // Until the whole shape has matched, A is only an index; looking it up last avoids a needless
    // lookup for expressions that end up disassembled.
    if (op == DW_OP_GNU_const_index) a = unit_address_at_index(per_cu, static_cast<unsigned>(a));
    printf_paged(stream,
                 "a thread-local variable at offset 0x%s in the thread-local storage for `%s'",
                 hex_nz(a), objfile_name(of));
    return data + r.pos();
  }

  // The literal is the variable's value only with DW_OP_stack_value after it; alone it would be an
  // address. DW_OP_lit5 DW_OP_stack_value prints "the constant 5".
  if (op >= DW_OP_lit0 && op <= DW_OP_lit31 && !r.at_end() &&
      *(data + r.pos()) == DW_OP_stack_value) {
    r.skip(1);
    printf_paged(stream, "the constant %d", op - DW_OP_lit0);
    return data + r.pos();
  }
  return nullptr;
}

}  // namespace

// Each pass prints one location and then its piece operator. For DW_OP_reg0 DW_OP_piece 4
// DW_OP_reg1 DW_OP_piece 4 that gives two register phrases, each followed by " [4-byte piece]" and
// joined by ", and ". With SIZE 0 nothing is printed.
void describe_location_expression(symbol *sym, CORE_ADDR pc, ui_file *stream, const zek_byte *data,
                                  size_t size, objfile *of, unsigned addr_size, int offset_size,
                                  dwarf2_per_cu_data *per_cu) {
  const zek_byte *start = data, *end = data + size;
  zekarch *arch = objfile_architecture(of);
  bool big = zekarch_byte_order(arch) == ZEKARCH_BIG;
  bool first_piece = true;
  auto corrupt = [&]() {
    raise_error("Corrupted DWARF2 expression for \"%s\".", symbol_source_name(sym));
  };
  while (data < end) {
    const zek_byte *here = data;
    bool disassemble = true;
    if (!first_piece) stream->write_string(", and ");
    first_piece = false;
    if (!dwarf_always_disassemble()) {
      if (const zek_byte *next =
              describe_short_form(sym, pc, stream, data, end, of, addr_size, per_cu)) {
        data = next;
        disassemble = false;
      } else if (is_piece_op(*data)) {
        // A piece operator with nothing before it is a part without a location. DATA stays where
        // it was, which is how EMPTY becomes true below.
        disassemble = false;
      }
    }
    if (disassemble) {
      stream->write_string("a complex DWARF expression:\n");
      // With the flag set the printer runs through the piece operators to the end, so the block
      // below is skipped and the loop finishes. Otherwise it stops at the next piece operator.
      data = print_dwarf_operations(stream, arch, addr_size, offset_size, start, data, end, 0,
                                    dwarf_always_disassemble(), per_cu);
    }
    if (data < end) {
      // A described location may be followed only by a piece operator or the end, and this also
      // catches whatever the short forms left over.
      if (!is_piece_op(*data)) corrupt();
      vof_cursor r(data, static_cast<size_t>(end - data), big);
      uint8_t op = r.u8();
      // The disassembly ended its last line, so the piece phrase is indented on a line of its own.
      if (disassemble) stream->write_string("   ");
      bool empty = data == here;
      if (op == DW_OP_piece) {
        uint64_t n = r.uleb();
        if (r.failed()) corrupt();
        if (empty)
          printf_paged(stream, "an empty %s-byte piece", unsigned_decimal_string(n));
        else
          printf_paged(stream, " [%s-byte piece]", unsigned_decimal_string(n));
      } else {
        uint64_t bits = r.uleb();
        uint64_t off = r.uleb();
        if (r.failed()) corrupt();
        if (empty)
          printf_paged(stream, "an empty %s-bit piece", unsigned_decimal_string(bits));
        else
          printf_paged(stream, " [%s-bit piece, offset %s bits]", unsigned_decimal_string(bits),
                       unsigned_decimal_string(off));
      }
      data += r.pos();
    }
  }
  if (data > end) corrupt();
}

// PC is passed on for the short form, which needs it to find the enclosing function and that
// function's frame base.
void locexpr_describe_location(symbol *sym, uint64_t pc, ui_file *stream) {
  dwarf2_locexpr_baton *b = symbol_locexpr_baton(sym);
  objfile *of = per_cu_objfile(b->per_cu);
  describe_location_expression(sym, pc, stream, b->data, b->size, of,
                               static_cast<unsigned>(per_cu_addr_size(b->per_cu)),
                               per_cu_offset_size(b->per_cu), b->per_cu);
}

// The pc parameter has no name because it is not used: the ranges are all listed, and each is
// described as of its own start address.
void loclist_describe_location(symbol *sym, uint64_t, ui_file *stream) {
  dwarf2_loclist_baton *b = symbol_loclist_baton(sym);
  objfile *of = per_cu_objfile(b->per_cu);
  zekarch *arch = objfile_architecture(of);
  unsigned addr_size = static_cast<unsigned>(per_cu_addr_size(b->per_cu));
  int offset_size = per_cu_offset_size(b->per_cu);
  std::string corrupt =
      std::string("Corrupted DWARF expression for symbol \"") + symbol_source_name(sym) + "\".";
  stream->write_string("multi-location:\n");
  loclist_walker walk(b);
  for (;;) {
    loclist_entry e = walk.next(corrupt.c_str());
    if (e.kind == DEBUG_LOC_END_OF_LIST) return;
    if (e.kind == DEBUG_LOC_BASE_ADDRESS) {
      printf_paged(stream, "  Base address %s",
                   target_address_string(zekarch_addr_bit(arch), e.low));
      continue;
    }
    // The adjusted addresses are for display only. The description below is given the unadjusted
    // e.low, which then serves as the pc for the block and frame base lookups.
    CORE_ADDR low = zekarch_adjust_dwarf2_addr(arch, e.low);
    CORE_ADDR high = zekarch_adjust_dwarf2_addr(arch, e.high);
    printf_paged(stream, "  Range %s-", target_address_string(zekarch_addr_bit(arch), low));
    printf_paged(stream, "%s: ", target_address_string(zekarch_addr_bit(arch), high));
    describe_location_expression(sym, e.low, stream, e.expr, e.expr_length, of, addr_size,
                                 offset_size, b->per_cu);
    stream->write_string("\n");
  }
}
