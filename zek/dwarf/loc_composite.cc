// Values made of DWARF pieces: reading and writing them piece by piece
// over registers, memory, stack values and literals, the synthetic
// pointers of implicit-pointer pieces, and the variable value of a DIE.
#include <algorithm>
#include <cstring>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/frame.h"
#include "zek/arch/regcache.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/loc_internal.h"
#include "zek/types/types.h"
#include "zek/support/utils.h"
#include "zek/target/target.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

// Reads and writes values whose bits are spread over several DWARF pieces, through the callbacks
// in pieced_location_funcs. Such a value carries a reference-counted closure with its piece list,
// unit and frame id; transfer_pieced_value walks that list for reads and writes alike. Positions
// are counted in bits, and bits that no piece can supply are marked on the value as optimized out.
// Pointers to objects without an address are followed by follow_synthetic_pointer, which
// die_variable_value also uses to fetch a variable from its DIE.
static const char zek_source_file[] = "zek/dwarf2loc";

// Takes PIECES over by move and holds a reference to the value of each stack piece, which
// free_piece_closure drops when the last user goes. A null FRAME leaves an empty frame id, which
// suits pieces that need no register.
location_piece_closure *allocate_piece_closure(dwarf2_per_cu_data *per_cu,
                                               std::vector<expr_piece> &&pieces,
                                               frame_info *frame) {
  auto *c = new location_piece_closure;
  c->per_cu = per_cu;
  c->pieces = std::move(pieces);
  // The id is stored instead of the frame pointer, and transfer_register looks the frame up again
  // at each transfer.
  c->frame = frame ? get_frame_id(frame) : frame_id{};
  for (expr_piece &p : c->pieces)
    if (p.kind == EXPR_LOC_STACK) value_add_ref(p.stack_value);
  return c;
}

namespace {

// The cast is unchecked, so V must be a computed value whose closure is a location_piece_closure.
location_piece_closure *closure_of(const value *v) {
  return static_cast<location_piece_closure *>(value_computed_closure(v));
}

// Where V's first bit lies within the whole pieced object. A bitfield is placed relative to its
// parent: with the parent at byte 4, V's own offset 0 and bit position 3, the result is 32 + 3 =
// 35.
ULONGEST value_bit_start(const value *v) {
  ULONGEST bits = 8 * static_cast<ULONGEST>(value_offset(v));
  if (value_get_bitsize(v) != 0) {
    value *parent = value_parent(v);
    bits += 8 * static_cast<ULONGEST>(parent ? value_offset(parent) : 0) +
            static_cast<ULONGEST>(value_get_bitpos(v));
  }
  return bits;
}

// The register piece's part of one transfer.
void transfer_register(location_piece_closure *c, const expr_piece &p, value *v, value *from,
                       ULONGEST bits_to_skip, ULONGEST this_size_bits, ULONGEST offset,
                       zek_byte *dest, const zek_byte *source, bool big_endian) {
  frame_info *frame = find_frame_by_id(c->frame);
  if (frame == nullptr) raise_error("A DWARF register piece requires a frame, and there is none.");
  zekarch *arch = get_frame_arch(frame);
  int regnum = dwarf_register_to_regnum_strict(arch, static_cast<ULONGEST>(p.dwarf_regnum));
  ULONGEST reg_bits = 8 * static_cast<ULONGEST>(register_size(arch, regnum));
  // A big-endian register has its least significant byte last, so a piece narrower than the
  // register is found from the far end. A 32-bit piece at offset 0 of a 64-bit register starts 64
  // - 32 = 32 bits in, at byte 4.
  if (zekarch_byte_order(arch) == ZEKARCH_BIG && p.offset_bits + p.size_bits < reg_bits)
    bits_to_skip += reg_bits - (p.offset_bits + p.size_bits);
  else
    bits_to_skip += p.offset_bits;
  // Whole bytes that cover the part, a partial first byte included: 4 bits starting at bit 6 of a
  // byte need (6 + 4 + 7) / 8 = 2 bytes.
  ULONGEST this_size = (bits_to_skip % 8 + this_size_bits + 7) / 8;
  std::vector<zek_byte> buffer(this_size);
  int optimized = 0, unavailable = 0;
  if (from == nullptr) {
    bool read = get_frame_register_bytes(frame, regnum, bits_to_skip / 8, this_size, buffer.data(),
                                         &optimized, &unavailable);
    // What the stop's pending delay slot writes there is the variable's.
    if (read &&
        !zekarch_slot_register_bytes(arch, frame, regnum, static_cast<LONGEST>(bits_to_skip / 8),
                                     buffer.data(), static_cast<LONGEST>(this_size))) {
      read = false;
      optimized = 1;
    }
    if (!read) {
      if (optimized)
        value_mark_bits_optimized_out(v, static_cast<LONGEST>(offset),
                                      static_cast<LONGEST>(this_size_bits));
      if (unavailable)
        value_mark_bits_unavailable(v, static_cast<LONGEST>(offset),
                                    static_cast<LONGEST>(this_size_bits));
      return;
    }
    copy_bits(dest, offset, buffer.data(), bits_to_skip % 8, this_size_bits, big_endian);
    return;
  }
  // Registers are written in whole bytes, so a part that begins or ends inside a byte needs the
  // old contents first, or the neighbouring bits would be lost. A part made of whole bytes fills
  // the buffer completely and needs no read.
  if (bits_to_skip % 8 != 0 || this_size_bits % 8 != 0) {
    if (!get_frame_register_bytes(frame, regnum, bits_to_skip / 8, this_size, buffer.data(),
                                  &optimized, &unavailable)) {
      if (optimized)
        raise_error_with_code(ERRCODE_OPTIMIZED_OUT,
                              "Can't do read-modify-write to update bitfield; containing word "
                              "has been optimized out");
      raise_error_with_code(ERRCODE_UNAVAILABLE,
                            "Can't do read-modify-write to update bitfield; containing word "
                            "is unavailable");
    }
  }
  copy_bits(buffer.data(), bits_to_skip % 8, source, offset, this_size_bits, big_endian);
  put_frame_register_bytes(frame, regnum, bits_to_skip / 8, this_size, buffer.data());
}

void transfer_memory(const expr_piece &p, value *v, value *from, ULONGEST bits_to_skip,
                     ULONGEST this_size_bits, ULONGEST offset, zek_byte *dest,
                     const zek_byte *source, bool big_endian) {
  bits_to_skip += p.offset_bits;
  CORE_ADDR start = p.address + bits_to_skip / 8;
  if (bits_to_skip % 8 == 0 && this_size_bits % 8 == 0 && offset % 8 == 0) {
    if (from != nullptr)
      write_memory_and_notify(start, source + offset / 8, this_size_bits / 8);
    else
      read_value_from_memory(v, static_cast<LONGEST>(offset), p.is_stack_address, start,
                             dest + offset / 8, static_cast<LONGEST>(this_size_bits / 8));
    return;
  }
  ULONGEST this_size = (bits_to_skip % 8 + this_size_bits + 7) / 8;
  std::vector<zek_byte> buffer(this_size);
  if (from == nullptr) {
    read_value_from_memory(v, static_cast<LONGEST>(offset), p.is_stack_address, start,
                           buffer.data(), static_cast<LONGEST>(this_size));
    copy_bits(dest, offset, buffer.data(), bits_to_skip % 8, this_size_bits, big_endian);
    return;
  }
  if (bits_to_skip % 8 != 0 || this_size_bits % 8 != 0) {
    // Only the first and last bytes can hold bits outside the part. A short buffer is read in one
    // go; a longer one gets just its two end bytes, as the copy below overwrites the middle
    // entirely.
    if (this_size <= 8) {
      read_memory_or_error(start, buffer.data(), this_size);
    } else {
      read_memory_or_error(start, buffer.data(), 1);
      read_memory_or_error(start + this_size - 1, &buffer[this_size - 1], 1);
    }
  }
  copy_bits(buffer.data(), bits_to_skip % 8, source, offset, this_size_bits, big_endian);
  write_memory_and_notify(start, buffer.data(), this_size);
}

// A stack-value piece's part of a read: the piece is bits [offset_bits,
// offset_bits + size_bits) of the value from its least significant end, and
// this part the bits from BITS_TO_SKIP on, counted in the object's order.
void read_stack_piece(location_piece_closure *c, const expr_piece &p, value *v,
                      ULONGEST bits_to_skip, ULONGEST this_size_bits, ULONGEST offset,
                      zek_byte *dest, bool big_endian) {
  bool big = zekarch_byte_order(per_cu_arch(c->per_cu)) == ZEKARCH_BIG;
  ULONGEST piece_end = p.offset_bits + p.size_bits;
  // The unsigned sum wraps for an offset near the top of the range; no such bits exist in the
  // value, so they are marked optimized out.
  if (piece_end < p.offset_bits) {
    value_mark_bits_optimized_out(v, static_cast<LONGEST>(offset),
                                  static_cast<LONGEST>(this_size_bits));
    return;
  }
  // The part's lowest bit in the value, and the bytes holding the part.
  ULONGEST low = big ? piece_end - bits_to_skip - this_size_bits : p.offset_bits + bits_to_skip;
  // For a 32-bit piece at offset 0, 8 bits after a skip of 8 have low = 8 and first = 1 on a
  // little-endian target, but low = 32 - 8 - 8 = 16 and first = 2 on a big-endian one.
  ULONGEST first = low / 8, count = (low % 8 + this_size_bits + 7) / 8;
  std::vector<zek_byte> buffer(count);
  // Bytes are numbered from the least significant end, so a big-endian buffer is filled from its
  // back to end up in the target's order.
  for (ULONGEST k = 0; k < count; ++k) {
    if (!stack_value_byte(p.stack_value, p.stack_constant, big, first + k,
                          &buffer[big ? count - 1 - k : k])) {
      value_mark_bits_optimized_out(v, static_cast<LONGEST>(offset),
                                    static_cast<LONGEST>(this_size_bits));
      return;
    }
  }
  ULONGEST skip = big ? 8 * count - low % 8 - this_size_bits : low % 8;
  copy_bits(dest, offset, buffer.data(), skip, this_size_bits, big_endian);
}

// One path for both directions: a null FROM reads V from its pieces, otherwise FROM is written to
// them. OFFSET advances through the value's buffer, BITS_TO_SKIP through the object that the
// pieces make up.
void transfer_pieced_value(value *v, value *from) {
  location_piece_closure *c = closure_of(v);
  type *vt = value_type(v);
  bool big_endian = type_byte_order(vt) == ZEKARCH_BIG;
  zek_byte *dest = nullptr;
  const zek_byte *source = nullptr;
  if (from == nullptr) {
    zek_assert_as(value_type(v) == value_get_enclosing_type(v),
                  "Should not be able to create a lazy value with an enclosing type");
    dest = value_get_raw_contents(v);
  } else {
    source = value_get_contents(from);
  }

  ULONGEST bits_to_skip = 8 * static_cast<ULONGEST>(value_offset(v));
  ULONGEST max_offset, offset = 0;
  if (value_get_bitsize(v) != 0) {
    value *parent = value_parent(v);
    bits_to_skip += 8 * static_cast<ULONGEST>(parent ? value_offset(parent) : 0) +
                    static_cast<ULONGEST>(value_get_bitpos(v));
    max_offset = static_cast<ULONGEST>(value_get_bitsize(v));
    // A big-endian source keeps a bitfield at the end of its bytes. Writing 5 bits from a 4-byte
    // FROM sets max_offset to 32 and starts at offset 27.
    if (from != nullptr && type_byte_order(value_type(from)) == ZEKARCH_BIG) {
      max_offset = 8 * TYPE_LENGTH(check_typedef(value_type(from)));
      offset = max_offset - static_cast<ULONGEST>(value_get_bitsize(v));
    }
  } else {
    max_offset = 8 * TYPE_LENGTH(check_typedef(vt));
  }

  size_t i = 0;
  // Passes the pieces that lie wholly before the value and leaves BITS_TO_SKIP below the size of
  // the piece it stops at. Without that, the size subtraction in the next loop would wrap.
  while (i < c->pieces.size() && bits_to_skip >= c->pieces[i].size_bits) {
    bits_to_skip -= c->pieces[i].size_bits;
    ++i;
  }
  for (; i < c->pieces.size() && offset < max_offset; ++i) {
    const expr_piece &p = c->pieces[i];
    // A 4-byte value at byte 2 of two 32-bit pieces takes min(32 - 16, 32) = 16 bits from the
    // first, then min(32, 32 - 16) = 16 from the second.
    ULONGEST this_size_bits = std::min(p.size_bits - bits_to_skip, max_offset - offset);
    switch (p.kind) {
      case EXPR_LOC_REGISTER:
        transfer_register(c, p, v, from, bits_to_skip, this_size_bits, offset, dest, source,
                          big_endian);
        break;
      case EXPR_LOC_MEMORY:
        transfer_memory(p, v, from, bits_to_skip, this_size_bits, offset, dest, source, big_endian);
        break;
      case EXPR_LOC_STACK:
        if (from != nullptr)
          value_mark_bits_optimized_out(v, static_cast<LONGEST>(offset),
                                        static_cast<LONGEST>(this_size_bits));
        else
          read_stack_piece(c, p, v, bits_to_skip, this_size_bits, offset, dest, big_endian);
        break;
      case EXPR_LOC_LITERAL: {
        if (from != nullptr) {
          value_mark_bits_optimized_out(v, static_cast<LONGEST>(offset),
                                        static_cast<LONGEST>(this_size_bits));
          break;
        }
        bits_to_skip += p.offset_bits;
        ULONGEST literal_bits = 8 * p.literal_length;
        // The piece's bits past the literal's are not described.
        ULONGEST have =
            bits_to_skip < literal_bits ? std::min(this_size_bits, literal_bits - bits_to_skip) : 0;
        // With a 4-byte literal in a 64-bit piece HAVE is 32: those bits are copied and the other
        // 32 marked optimized out.
        if (have != 0) copy_bits(dest, offset, p.literal_data, bits_to_skip, have, big_endian);
        if (have < this_size_bits)
          value_mark_bits_optimized_out(v, static_cast<LONGEST>(offset + have),
                                        static_cast<LONGEST>(this_size_bits - have));
        break;
      }
      case EXPR_LOC_IMPLICIT_POINTER:
        // A read leaves the buffer alone here; the pointer is resolved through
        // indirect_pieced_value or coerce_pieced_ref.
        if (from != nullptr)
          value_mark_bits_optimized_out(v, static_cast<LONGEST>(offset),
                                        static_cast<LONGEST>(this_size_bits));
        break;
      case EXPR_LOC_OPTIMIZED_OUT:
        value_mark_bits_optimized_out(v, static_cast<LONGEST>(offset),
                                      static_cast<LONGEST>(this_size_bits));
        break;
      default:
        zek_assert_not_reached("invalid location type");
    }
    offset += this_size_bits;
    // Only the first piece used can be entered part way. The reset also discards the offset that
    // the literal case adds.
    bits_to_skip = 0;
  }
  // Bits past the last piece are described by none: optimized out.
  if (from == nullptr && offset < max_offset)
    value_mark_bits_optimized_out(v, static_cast<LONGEST>(offset),
                                  static_cast<LONGEST>(max_offset - offset));
}

void read_pieced_contents(value *v) { transfer_pieced_value(v, nullptr); }

void write_pieced_contents(value *to, value *from) { transfer_pieced_value(to, from); }

// Gives 0 at the first piece in the range that is not an implicit pointer. LENGTH may fall below
// zero when a piece reaches past the range, which just ends the loop.
int pieced_bits_are_synthetic_pointer(const value *v, LONGEST bit_offset, int bit_length) {
  location_piece_closure *c = closure_of(v);
  ULONGEST offset = static_cast<ULONGEST>(bit_offset) + value_bit_start(v);
  LONGEST length = bit_length;
  for (size_t i = 0; i < c->pieces.size() && length > 0; ++i) {
    const expr_piece &p = c->pieces[i];
    if (offset > 0 && offset >= p.size_bits) {
      offset -= p.size_bits;
      continue;
    }
    length -= static_cast<LONGEST>(p.size_bits - offset);
    offset = 0;
    if (p.kind != EXPR_LOC_IMPLICIT_POINTER) return 0;
  }
  return 1;
}

value *indirect_pieced_value(value *v) {
  type *t = check_typedef(value_type(v));
  if (TYPE_CODE(t) != TYPE_CODE_PTR) return nullptr;
  location_piece_closure *c = closure_of(v);
  LONGEST bit_length = 8 * static_cast<LONGEST>(TYPE_LENGTH(t));
  ULONGEST bit_offset = value_bit_start(v);
  const expr_piece *piece = nullptr;
  for (const expr_piece &p : c->pieces) {
    if (bit_offset >= p.size_bits) {
      bit_offset -= p.size_bits;
      continue;
    }
    piece = &p;
    if (bit_offset > 0)
      bit_length -= static_cast<LONGEST>(p.size_bits - bit_offset);
    else
      bit_length -= static_cast<LONGEST>(p.size_bits);
    break;
  }
  zek_assert_as(piece != nullptr, "piece != NULL");
  if (piece->kind != EXPR_LOC_IMPLICIT_POINTER) return nullptr;
  // One piece must cover the pointer exactly: a 64-bit pointer in a 64-bit piece leaves 64 - 64 =
  // 0, while a 32-bit piece leaves 32 and raises the error.
  if (bit_length != 0) raise_error("Invalid use of DW_OP_implicit_pointer");
  frame_info *frame = get_selected_frame("No frame selected.");
  // V's contents act as a signed byte offset on top of the piece's own: contents of 4 with a
  // pointer_offset of 8 reach byte 12 of the target.
  LONGEST byte_offset = bytes_to_signed_integer(value_get_contents(v), TYPE_LENGTH(t),
                                                zekarch_byte_order(get_frame_arch(frame)));
  byte_offset += piece->pointer_offset;
  return follow_synthetic_pointer(piece->target_die, byte_offset, c->per_cu, frame, value_type(v),
                                  false);
}

// Null unless the full width of the reference is synthetic. The assertions then demand a single
// piece, because the result is taken from pieces[0] alone.
value *coerce_pieced_ref(value *v) {
  type *t = check_typedef(value_type(v));
  if (!value_is_synthetic_pointer(v, 8 * value_get_embedded_offset(v),
                                  static_cast<int>(8 * TYPE_LENGTH(t))))
    return nullptr;
  location_piece_closure *c = closure_of(v);
  frame_info *frame = get_selected_frame("No frame selected.");
  zek_assert_as(c != nullptr, "closure != NULL");
  zek_assert_as(c->pieces.size() == 1, "closure->pieces.size () == 1");
  return follow_synthetic_pointer(c->pieces[0].target_die, c->pieces[0].pointer_offset, c->per_cu,
                                  frame, value_type(v), false);
}

// Copies of a value share one closure, so copying only raises the count that free_piece_closure
// lowers.
void *copy_piece_closure(const value *v) {
  location_piece_closure *c = closure_of(v);
  ++c->refc;
  return c;
}

void free_piece_closure(value *v) {
  location_piece_closure *c = closure_of(v);
  if (--c->refc != 0) return;
  for (expr_piece &p : c->pieces)
    if (p.kind == EXPR_LOC_STACK) value_decref(p.stack_value);
  delete c;
}

CORE_ADDR frame_lookup_pc_callback(void *baton) {
  return frame_block_lookup_pc(static_cast<frame_info *>(baton));
}

}  // namespace

// Entries are matched to the fields of lval_funcs by position, so their order must follow that
// struct's declaration.
const lval_funcs pieced_location_funcs = {
    read_pieced_contents,
    write_pieced_contents,
    indirect_pieced_value,
    coerce_pieced_ref,
    pieced_bits_are_synthetic_pointer,
    copy_piece_closure,
    free_piece_closure,
};

// Yields the object BYTE_OFFSET bytes into the variable of DIE, typed as the target of
// POINTER_TYPE. A location is tried first, then constant bytes; with neither, the result is an
// optimized-out value and not an error.
value *follow_synthetic_pointer(ULONGEST die, LONGEST byte_offset, dwarf2_per_cu_data *per_cu,
                                frame_info *frame, type *pointer_type, bool resolve_abstract) {
  dwarf2_locexpr_baton block =
      die_location_at_offset(die, per_cu, frame_lookup_pc_callback, frame, resolve_abstract);
  type *die_type = die_type_at_offset(die, per_cu);
  if (die_type == nullptr) raise_synthetic_pointer_bounds_error();
  type *target = TYPE_TARGET_TYPE(check_typedef(pointer_type));
  if (block.data != nullptr)
    return evaluate_location_subobject(die_type, frame, block.data, block.size, block.per_cu,
                                       target, byte_offset);
  std::vector<zek_byte> bytes;
  if (die_constant_bytes(die, per_cu, &bytes)) {
    ULONGEST length = TYPE_LENGTH(check_typedef(target));
    // The offset is tested before the subtraction so that it cannot wrap. With 8 constant bytes
    // and a 4-byte target, offset 4 passes, while offset 6 leaves only 2 bytes and raises the
    // error.
    if (byte_offset < 0 || static_cast<ULONGEST>(byte_offset) > bytes.size() ||
        length > bytes.size() - static_cast<ULONGEST>(byte_offset))
      raise_synthetic_pointer_bounds_error();
    return value_from_bytes(target, bytes.data() + byte_offset);
  }
  return new_optimized_out_value(target);
}

value *die_variable_value(ULONGEST die, dwarf2_per_cu_data *per_cu) {
  type *t = die_type_at_offset(die, per_cu);
  if (t == nullptr) raise_error("Bad DW_OP_GNU_variable_value DIE.");
  type *rt = check_typedef(t);
  if (TYPE_CODE(rt) != TYPE_CODE_INT && TYPE_CODE(rt) != TYPE_CODE_PTR)
    raise_error("Type of DW_OP_GNU_variable_value DIE must be an integer or pointer.");
  frame_info *frame = get_selected_frame("No frame selected.");
  // A pointer to T is built because follow_synthetic_pointer returns the pointer's target; at
  // offset 0 that is the variable itself, with its typedefs kept.
  return follow_synthetic_pointer(die, 0, per_cu, frame, pointer_type_of(t), true);
}
