// Lazy fetching, which this floor installs as the record's reader of lazy
// bytes, and component values (members, bases, bitfields).
#include "zek/value/value_fetch.h"

#include <cstring>

#include "zek/arch/arch.h"
#include "zek/arch/frame.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/arch/symbols.h"
#include "zek/support/installed_interface.h"
#include "zek/types/types.h"
#include "zek/value/value_ops.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

// Fills lazy values when their bytes are needed and cuts members, bases, bitfields and referenced
// objects out of other values. _install_value_fetch hands fetch_lazy_value to the value record as
// its reader. A component of a lazy whole in memory is made lazy too, so the target is read late;
// from a fetched whole the bytes are copied. Components also take over the location of their
// whole, which lets them be assigned to later.
static const char zek_source_file[] = "zek/value-fetch";

// ---- fetching

void value_unpack_bitfield(value *dest, LONGEST bitpos, LONGEST bitsize,
                           const zek_byte *source_bytes, LONGEST embedded_offset,
                           const value *source) {
  type *field_type = value_type(dest);
  LONGEST source_bits = static_cast<LONGEST>(TYPE_LENGTH(source->enclosing_type)) * TARGET_CHAR_BIT;
  LONGEST first_bit = embedded_offset * TARGET_CHAR_BIT + bitpos;
  // A negative part is passed on as -1 because the sum could hide it: embedded_offset -1 with
  // bitpos 12 gives -8 + 12 = 4, which looks valid.
  check_bits_inside(embedded_offset < 0 || bitpos < 0 ? -1 : first_bit, bitsize, source_bits);
  // With null source_bytes no number is extracted, but the unavailable and optimized-out ranges
  // are still carried over below.
  if (source_bytes) {
    LONGEST num = extract_bit_field(
        field_type, source_bytes + embedded_offset,
        TYPE_LENGTH(source->enclosing_type) - static_cast<size_t>(embedded_offset), bitpos,
        static_cast<int>(bitsize));
    type *rt = check_typedef(field_type);
    signed_integer_to_bytes(value_get_raw_contents(dest), TYPE_LENGTH(rt), type_byte_order(rt),
                            num);
  }
  LONGEST src_bit = embedded_offset * TARGET_CHAR_BIT + bitpos;
  // The number sits in the low-order bits of dest, which a big-endian type keeps at its end: a
  // 5-bit field in a 4-byte int starts at bit 32 - 5 = 27, and at bit 0 otherwise.
  LONGEST dst_bit = type_byte_order(field_type) == ZEKARCH_BIG
                        ? static_cast<LONGEST>(TYPE_LENGTH(check_typedef(field_type))) * 8 - bitsize
                        : 0;
  range_vector_copy_shifted(dest->unavailable, dst_bit, source->unavailable, src_bit, bitsize);
  range_vector_copy_shifted(dest->optimized_out, dst_bit, source->optimized_out, src_bit, bitsize);
}

// Follows a register from frame to frame until a value turns up that is not another lazy register,
// then copies its bytes into v. v must stand for the register from its start, as the first
// assertion demands.
static void fetch_lazy_register(value *v) {
  zek_assert_as(value_offset(v) == 0, "value_offset (val) == 0");
  // Values created while unwinding are released when this goes out of scope, so the result has to
  // be copied into v before the return.
  scoped_value_mark mark;
  value *n = v;
  while (n->lval == lval_register && n->lazy) {
    frame_id next_id = n->location.reg.next_frame_id;
    frame_info *next_frame = find_frame_by_id(next_id);
    zek_assert_as(next_frame != nullptr, "next_frame != NULL");
    int regnum = n->location.reg.regnum;
    value *unwound = frame_unwind_register_value(next_frame, regnum);
    // A lazy register with the same next frame would be asked for again in the next round without
    // getting any further, so it is stopped here.
    if (unwound->lval == lval_register && unwound->lazy &&
        frame_id_eq(unwound->location.reg.next_frame_id, next_id))
      raise_internal_error(zek_source_file, __LINE__, "infinite loop while fetching a register");
    n = unwound;
  }
  // The search may end at a lazy value of another kind, such as a register saved in stack memory,
  // which must be read before it is copied.
  if (n->lazy) value_fetch_lazy(n);
  // Cleared before the copy so that v counts as fetched while its bytes are filled in.
  v->lazy = 0;
  value_contents_copy_fetched(v, v->embedded_offset, n, n->embedded_offset,
                              static_cast<LONGEST>(type_length_in_units(check_typedef(v->type))));
}

// Picks the source of the bytes by the kind of value. lazy is cleared only after the read has
// succeeded, so an error on the way leaves the value lazy and not marked as holding contents.
static void fetch_lazy_value(value *v) {
  zek_assert_as(v->lazy, "value_lazy (val)");
  allocate_value_contents_checked(v);
  zek_assert_as(v->optimized_out.empty(), "val->optimized_out.empty ()");
  zek_assert_as(v->unavailable.empty(), "val->unavailable.empty ()");
  // Tested before the lval kinds because a bitfield shares the lval of its whole. Taken as plain
  // memory, it would read full bytes where only some bits belong to it.
  if (v->bitsize) {
    value *parent = v->parent;
    if (parent->lazy) value_fetch_lazy(parent);
    value_unpack_bitfield(v, v->bitpos, v->bitsize, value_get_all_raw_contents(parent), v->offset,
                          parent);
  } else if (v->lval == lval_memory) {
    type *t = check_typedef(value_get_enclosing_type(v));
    if (TYPE_LENGTH(t))
      read_value_from_memory(v, 0, value_is_stack(v), value_address(v),
                             value_get_all_raw_contents(v),
                             static_cast<LONGEST>(type_length_in_units(t)));
  } else if (v->lval == lval_register) {
    fetch_lazy_register(v);
    // fetch_lazy_register has already cleared lazy itself.
    return;
  } else if (v->lval == lval_computed && v->location.computed.funcs &&
             v->location.computed.funcs->read_contents) {
    v->location.computed.funcs->read_contents(v);
  } else {
    raise_internal_error(zek_source_file, __LINE__, "Unexpected lazy value type.");
  }
  v->lazy = 0;
}

namespace {
class value_floor_reader : public lazy_value_reader {
 public:
  void fetch(value *v) override { fetch_lazy_value(v); }
};
}  // namespace

void _install_value_fetch() {
  // Static because the installed reader is used long after this function returns. A repeated call
  // installs the same object again.
  static value_floor_reader reader;
  install_lazy_value_reader(reader);
}

// ---- components

void set_value_component_location(value *component, const value *whole) {
  zek_assert_as(whole->lval != lval_xcallable, "whole->lval != lval_xcallable");
  // A piece of an internal variable gets its own kind, so that value_assign replaces just that
  // component and not the whole variable.
  component->lval = whole->lval == lval_internalvar ? lval_internalvar_part : whole->lval;
  component->location = whole->location;
  if (whole->lval == lval_computed) {
    // The location copied above still shares the closure pointer of the whole. Where a copy hook
    // exists, the pointer it returns takes its place.
    const lval_funcs *funcs = whole->location.computed.funcs;
    if (funcs && funcs->copy_closure_data)
      component->location.computed.closure = funcs->copy_closure_data(whole);
  }
  // A type whose data lies elsewhere overrides the inherited address, but only once that location
  // has been worked out to a constant.
  if (const dynamic_prop *loc = find_dynamic_property(DYN_PROP_DATA_LOCATION, whole->type))
    if (loc->kind == PROP_CONST)
      set_value_address(component, static_cast<CORE_ADDR>(loc->data.const_val));
}

// Handles bitfields, base classes, fields with a dynamic data location and plain members, in that
// order. offset counts from the embedded part of whole, so whole->embedded_offset is added to it
// in the cases that use it.
value *value_primitive_field(value *whole, LONGEST offset, int fieldno, type *arg_type) {
  arg_type = check_typedef(arg_type);
  type *field_type = TYPE_FIELD_TYPE(arg_type, fieldno);
  check_typedef(field_type);
  value *v;
  if (TYPE_FIELD_BITSIZE(arg_type, fieldno)) {
    LONGEST bitsize = TYPE_FIELD_BITSIZE(arg_type, fieldno);
    LONGEST bitpos = TYPE_FIELD_BITPOS(arg_type, fieldno);
    LONGEST container = 8 * static_cast<LONGEST>(TYPE_LENGTH(check_typedef(field_type)));
    v = new_lazy_value(field_type);
    v->bitsize = bitsize;
    // Prefers a container of the declared type. In a 4-byte int, a 3-bit field at bit 37 gets
    // bitpos 5 and byte offset 4. A packed 5-bit field at bit 30 would cross the container's end,
    // so it gets bitpos 6 and byte offset 3.
    if (container > 0 && (bitpos % container) + bitsize <= container &&
        TYPE_LENGTH(check_typedef(field_type)) <= sizeof(LONGEST))
      v->bitpos = bitpos % container;
    else
      v->bitpos = bitpos % 8;
    v->offset = whole->embedded_offset + offset + (bitpos - v->bitpos) / 8;
    // The parent is what fetch_lazy_value reads the bits from, so it must be set before the fetch
    // on the next line.
    value_set_parent(v, whole);
    if (!whole->lazy) value_fetch_lazy(v);
  } else if (HAVE_CPLUS_STRUCT(arg_type) && fieldno < TYPE_N_BASECLASSES(arg_type)) {
    if (whole->lval == lval_register && whole->lazy) value_fetch_lazy(whole);
    // Virtual base offsets come from the C++ ABI layer; plain bases sit at
    // their bit position.
    LONGEST boffset = TYPE_FIELD_BITPOS(arg_type, fieldno) / 8;
    // A base keeps the enclosing type and all the contents of the whole object. Only its type and
    // embedded_offset change, so the object around it stays within reach.
    v = whole->lazy ? new_lazy_value(value_get_enclosing_type(whole))
                    : new_value(value_get_enclosing_type(whole));
    if (!whole->lazy)
      value_contents_copy_raw(
          v, 0, whole, 0,
          static_cast<LONGEST>(type_length_in_units(value_get_enclosing_type(whole))));
    v->type = field_type;
    v->offset = whole->offset;
    v->embedded_offset = offset + whole->embedded_offset + boffset;
  } else if (find_dynamic_property(DYN_PROP_DATA_LOCATION, field_type)) {
    const dynamic_prop *loc = find_dynamic_property(DYN_PROP_DATA_LOCATION, field_type);
    // The bytes lie at the field's own data location and not inside whole, so nothing is copied
    // and the value starts out lazy.
    zek_assert_as(offset == 0, "0 == offset");
    (void)data_location_address(loc);  // refused unless it was evaluated
    v = new_lazy_value(field_type);
  } else {
    offset += TYPE_FIELD_BITPOS(arg_type, fieldno) / (8 * value_unit_size(whole));
    // A register has to be read now, because a lazy component would carry a nonzero offset for
    // later members and fetch_lazy_register asserts an offset of 0.
    if (whole->lval == lval_register && whole->lazy) value_fetch_lazy(whole);
    // A member past the bytes read for the whole (a structure a compiler
    // sized 0) is read from memory at its own place.
    LONGEST end = whole->embedded_offset + offset +
                  static_cast<LONGEST>(type_length_in_units(check_typedef(field_type)));
    // For a whole of 4 units, a 4-unit member at offset 4 ends at 8, so it lies beyond the
    // contents and copying it would read past the buffer.
    bool beyond = end > static_cast<LONGEST>(
                            type_length_in_units(check_typedef(value_get_enclosing_type(whole))));
    if (whole->lazy || (beyond && whole->lval == lval_memory)) {
      v = new_lazy_value(field_type);
    } else {
      v = new_value(field_type);
      value_contents_copy_raw(
          v, v->embedded_offset, whole, whole->embedded_offset + offset,
          static_cast<LONGEST>(type_length_in_units(check_typedef(field_type))));
    }
    v->offset = whole->offset + offset + whole->embedded_offset;
  }
  set_value_component_location(v, whole);
  return v;
}

value *value_member_at(value *whole, int fieldno) {
  return value_primitive_field(whole, 0, fieldno, value_type(whole));
}

// Takes any type at any offset, without a field description. Only a lazy whole in memory gives a
// lazy part; for other kinds the contents are copied at once.
value *value_component_at(value *whole, type *t, LONGEST offset) {
  value *v;
  if (whole->lval == lval_memory && whole->lazy) {
    v = new_lazy_value(t);
  } else {
    v = new_value(t);
    value_contents_copy_fetched(v, v->embedded_offset, whole, whole->embedded_offset + offset,
                                static_cast<LONGEST>(type_length_in_units(check_typedef(t))));
  }
  v->offset = whole->offset + offset + whole->embedded_offset;
  set_value_component_location(v, whole);
  return v;
}

// The bits come from the bytes the caller passes. whole supplies the length for the bounds check
// and the ranges that are unavailable or optimized out. No parent or location is set here.
value *value_bitfield_field(type *struct_type, int fieldno, const zek_byte *bytes,
                            LONGEST embedded_offset, const value *whole) {
  value *v = new_value(TYPE_FIELD_TYPE(struct_type, fieldno));
  value_unpack_bitfield(v, TYPE_FIELD_BITPOS(struct_type, fieldno),
                        TYPE_FIELD_BITSIZE(struct_type, fieldno), bytes, embedded_offset, whole);
  return v;
}

value *value_static_field(type *struct_type, int fieldno) {
  const type_field &f = TYPE_FIELD(struct_type, fieldno);
  switch (f.loc_kind) {
    case FIELD_LOC_KIND_PHYSADDR:
      return value_lazy_at(f.field_type, f.loc.physaddr);
    case FIELD_LOC_KIND_PHYSNAME: {
      block_symbol sym =
          symbol_lookup_hooks().lookup_symbol_in_scope(f.loc.physname, nullptr, VAR_DOMAIN);
      // A full symbol is preferred, as it brings its own type and block. A minimal symbol gives
      // only an address, so the declared type of the field is used with it.
      if (sym.sym) return variable_value_in_block(sym.sym, sym.blk);
      bound_minimal_symbol msym =
          symbol_lookup_hooks().lookup_minimal_symbol_by_name(f.loc.physname);
      // A static member the program does not define is optimized out.
      if (!msym.minsym) return new_optimized_out_value(f.field_type);
      return value_lazy_at(f.field_type,
                           symbol_lookup_hooks().get_msymbol_address(msym.of, msym.minsym));
    }
    default:
      raise_internal_error(zek_source_file, __LINE__, "unexpected field location kind");
  }
}

// Called after a pointer or reference has been followed. The object was read under its enclosing
// type; here it gets the declared target type back, with embedded_offset saying where that part
// lies inside the larger object.
value *value_readjust_indirect_type(value *v, type *enclosing_type, type *original_type,
                                    value *original_value) {
  type *original_target = TYPE_TARGET_TYPE(check_typedef(original_type));
  value_set_type(v, original_target);
  value_set_enclosing_type(v, enclosing_type);
  value_set_embedded_offset(v, value_get_pointed_to_offset(original_value));
  return value_complete_object(v, nullptr, 0, 0, 0);
}

// Gives back V itself when it is no reference, so it can be called on any value. The object
// referred to is returned lazy, and its memory is not read by value_lazy_at here.
value *value_strip_reference(value *v) {
  type *t = check_typedef(value_type(v));
  // Computed references go first because their closure may know the object even when there is no
  // address to follow.
  if (v->lval == lval_computed &&
      (TYPE_CODE(t) == TYPE_CODE_REF || TYPE_CODE(t) == TYPE_CODE_RVALUE_REF)) {
    const lval_funcs *funcs = v->location.computed.funcs;
    // A computed reference the closure cannot follow is read as any other.
    if (funcs && funcs->strip_reference)
      if (value *r = funcs->strip_reference(v)) return r;
  }
  if (TYPE_CODE(t) != TYPE_CODE_REF && TYPE_CODE(t) != TYPE_CODE_RVALUE_REF) return v;
  // Read under the enclosing type and not just the declared one, so that
  // value_readjust_indirect_type has the whole object to place the declared part in.
  type *enclosing_target = TYPE_TARGET_TYPE(check_typedef(value_get_enclosing_type(v)));
  CORE_ADDR addr = static_cast<CORE_ADDR>(unpack_as_longest(t, value_get_contents(v)));
  value *target = value_lazy_at(enclosing_target, addr);
  return value_readjust_indirect_type(target, enclosing_target, t, v);
}

// Vectors are left whole, since they are used as values and not through a pointer to their first
// element. A value that does not decay still comes back with its reference stripped.
value *value_decay_array(value *v) {
  v = value_strip_reference(v);
  type *t = check_typedef(value_type(v));
  // C-style arrays until the language table says otherwise.
  if (TYPE_CODE(t) == TYPE_CODE_ARRAY && !TYPE_VECTOR(t)) return value_array_to_pointer(v);
  if (TYPE_CODE(t) == TYPE_CODE_FUNC) return value_function_to_pointer(v);
  return v;
}

// Looks for the run-time type only when the user has asked for actual objects; otherwise the
// declared type is returned. used_real_type may be null if the caller does not need to know which
// kind it got.
type *value_display_type(value *v, bool resolve_simple_types, bool *used_real_type) {
  if (used_real_type) *used_real_type = false;
  if (!user_print_options.actual_objects) return value_type(v);
  type *t = check_typedef(value_type(v));
  int code = TYPE_CODE(t);
  // The run-time type is found through the object, so the pointer's own contents are needed and an
  // optimized-out pointer is left out.
  if ((code == TYPE_CODE_PTR || code == TYPE_CODE_REF || code == TYPE_CODE_RVALUE_REF) &&
      TYPE_CODE(check_typedef(TYPE_TARGET_TYPE(t))) == TYPE_CODE_STRUCT &&
      !value_is_optimized_out(v)) {
    int full = 0, using_enc = 0;
    LONGEST top = 0;
    if (type *real = value_rtti_pointer_type(v, &full, &top, &using_enc)) {
      if (used_real_type) *used_real_type = true;
      return real;
    }
  }
  if (resolve_simple_types) {
    // Set even when the enclosing type is the same as the declared one, so true does not prove
    // that the two differ.
    if (used_real_type) *used_real_type = true;
    return value_get_enclosing_type(v);
  }
  return value_type(v);
}
