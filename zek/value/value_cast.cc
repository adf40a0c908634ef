// Casts between types and assignment: the operations that follow a class's
// bases and write through every kind of lvalue, above the value operations
// of value_ops.cc.
#include "zek/value/value_cast.h"

#include "zek/arch/arch.h"
#include "zek/arch/frame.h"
#include "zek/inferior/target_access.h"
#include "zek/types/builtin_types.h"
#include "zek/value/cxx_abi.h"
#include "zek/types/types.h"
#include "zek/support/observable.h"
#include "zek/support/warnings.h"
#include "zek/value/target_float.h"
#include "zek/value/internalvar.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_members.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

// Converts values between types and stores values through lvalues. value_cast does the central
// work: it peels references, lets C arrays and functions decay, then tries pairs of type codes in
// a fixed order, calling itself again for reference targets and for the parts of a complex number.
// The reinterpret and dynamic casts check that the request is allowed and leave the conversion to
// value_cast. value_assign uses it to bring the right side to the left side's type, writes
// according to the kind of lvalue and hands back a separate value holding what was stored.
static const char zek_source_file[] = "zek/value-ops";

// Tries the class-aware way first: the object pointed to is cast and its address taken again, so
// the address can move to a base inside it. If either target is not a struct, or
// value_cast_structs gives null, the same bits are kept under the new type. With subclass_check 0
// a null pointer skips the class path, so it is not dereferenced and stays null.
value *value_cast_pointers(type *pointer_type, value *v, int subclass_check) {
  type *t1 = check_typedef(pointer_type);
  type *t2 = check_typedef(value_type(v));
  type *target1 = check_typedef(TYPE_TARGET_TYPE(t1));
  type *target2 = check_typedef(TYPE_TARGET_TYPE(t2));
  if (TYPE_CODE(target1) == TYPE_CODE_STRUCT && TYPE_CODE(target2) == TYPE_CODE_STRUCT &&
      (subclass_check || !value_is_false(v))) {
    // V may be a reference rather than a pointer, and then the object is reached by stripping it.
    value *object =
        is_reference_code(TYPE_CODE(t2)) ? value_strip_reference(v) : value_dereference(v);
    zek_assert_as(TYPE_CODE(check_typedef(value_type(object))) == TYPE_CODE_STRUCT,
                  "Why did coercion fail?");
    if (value *r = value_cast_structs(target1, object)) {
      value *p = value_take_address(r);
      // The cast was made to the resolved target1, so the type the caller named, typedefs
      // included, is put back on the result.
      p->type = pointer_type;
      return p;
    }
  }
  // V keeps its own type because only the copy is changed. The enclosing type and
  // pointed_to_offset described the object under the old type, so both are reset along with it.
  value *copy = value_duplicate(v);
  copy->type = pointer_type;
  value_set_enclosing_type(copy, pointer_type);
  copy->pointed_to_offset = 0;
  return copy;
}

// BOOL and CHAR are absent because value_cast folds them into INT before it asks.
static bool is_scalar_code(int code) {
  return code == TYPE_CODE_INT || code == TYPE_CODE_FLT || code == TYPE_CODE_DECFLOAT ||
         code == TYPE_CODE_ENUM || code == TYPE_CODE_RANGE;
}

// Gives back V itself, not a copy, when the type is already the same, so a caller must not modify
// the result as if it owned it. The order of the tests matters: open-ended arrays are handled
// before decay, and class casts before the plain reuse of bits at equal length.
value *value_cast(type *t, value *v) {
  if (value_type(v) == t) return v;
  type *rt = check_typedef(t);
  // The value is cast to the referred-to type and a reference to that result is made. The code of
  // rt is passed on so that lvalue and rvalue references stay distinct.
  if (is_reference_code(TYPE_CODE(rt))) {
    type *target = check_typedef(TYPE_TARGET_TYPE(rt));
    value *cast = value_cast(target, v);
    return value_ref(cast, TYPE_CODE(rt));
  }
  if (is_reference_code(TYPE_CODE(check_typedef(value_type(v)))))
    return value_cast(t, value_strip_reference(v));

  // to_type keeps the type as the caller wrote it, for labelling results, while t is the resolved
  // form that the tests below look at.
  type *to_type = t;
  t = rt;
  v = value_strip_reference(v);
  type *source = check_typedef(value_type(v));
  zek_assert_as(!is_reference_code(TYPE_CODE(t)), "!TYPE_IS_REFERENCE (type)");

  int code1 = TYPE_CODE(t);
  // (T[])x: an array of as many elements as fit.
  if (code1 == TYPE_CODE_ARRAY) {
    type *element = check_typedef(TYPE_TARGET_TYPE(t));
    uint64_t element_length = TYPE_LENGTH(element);
    type *range = TYPE_INDEX_TYPE(t);
    if (element_length > 0 && TYPE_RANGE_DATA(range)->high.kind == PROP_UNDEFINED) {
      int64_t low = TYPE_RANGE_DATA(range)->low.kind == PROP_CONST
                        ? TYPE_RANGE_DATA(range)->low.data.const_val
                        : 0;
      uint64_t value_length = TYPE_LENGTH(source);
      // Whole elements only: 10 bytes cast to an open array of 4-byte elements gives count 2,
      // bounds 0 to 1 when low is 0, and a warning for the 2 bytes left over.
      int64_t count = static_cast<int64_t>(value_length / element_length);
      if (value_length % element_length != 0)
        report_warning("array element type size does not divide object size in cast");
      value *copy = value_duplicate(v);
      copy->type = array_type_for_range(TYPE_TARGET_TYPE(t), low, low + count - 1);
      return copy;
    }
  }
  // C-style arrays decay in casts.
  if (TYPE_CODE(source) == TYPE_CODE_ARRAY && !TYPE_VECTOR(source))
    v = value_array_to_pointer(v);
  else if (TYPE_CODE(source) == TYPE_CODE_FUNC)
    v = value_function_to_pointer(v);
  // Decay may have replaced v, so its type is read again. From here on a C array or a function
  // counts as a pointer.
  source = check_typedef(value_type(v));
  int code2 = TYPE_CODE(source);

  if (code1 == TYPE_CODE_COMPLEX) {
    type *component = TYPE_TARGET_TYPE(t);
    if (code2 == TYPE_CODE_COMPLEX) {
      type *source_component = TYPE_TARGET_TYPE(source);
      uint64_t part = TYPE_LENGTH(check_typedef(source_component));
      // The real part lies first and the imaginary part directly after it, each as long as the
      // source component. value_complex_literal then casts both to the new component type.
      value *re = value_from_bytes(source_component, value_get_contents(v));
      value *im = value_from_bytes(source_component, value_get_contents(v) + part);
      return value_complex_literal(re, im, to_type);
    }
    if (code2 == TYPE_CODE_INT || code2 == TYPE_CODE_FLT)
      return value_complex_literal(v, value_zeroed(component, not_lval), to_type);
    raise_error("cannot cast non-number to complex");
  }

  // Must be noted before the next line folds BOOL into INT, or the cast could no longer tell bool
  // from an integer and (bool)2 would give 2 instead of 1.
  bool to_bool = code1 == TYPE_CODE_BOOL;
  if (code1 == TYPE_CODE_BOOL || code1 == TYPE_CODE_CHAR) code1 = TYPE_CODE_INT;
  if (code2 == TYPE_CODE_BOOL || code2 == TYPE_CODE_CHAR) code2 = TYPE_CODE_INT;
  bool scalar = is_scalar_code(code2);

  if ((code1 == TYPE_CODE_STRUCT || code1 == TYPE_CODE_UNION) &&
      (code2 == TYPE_CODE_STRUCT || code2 == TYPE_CODE_UNION) && TYPE_NAME(t) != nullptr) {
    // A null result is not an error: the cast goes on to the later tests, which may still reuse
    // the bits or reread the memory. An unnamed target type skips this attempt.
    if (value *r = value_cast_structs(to_type, v)) return r;
  }

  if (is_floating_type(t) && scalar) {
    value *r = new_value(to_type);
    if (is_floating_type(source)) {
      target_float_convert_between(value_get_contents(v), source, value_get_raw_contents(r), t);
    } else {
      LONGEST n = value_to_longest(v);
      // The sign of the source decides how the 64 bits are read: all ones become
      // 18446744073709551615 from an unsigned type but -1 from a signed one.
      if (TYPE_UNSIGNED(source))
        target_float_set_ulongest(value_get_raw_contents(r), t, static_cast<ULONGEST>(n));
      else
        target_float_set_longest(value_get_raw_contents(r), t, n);
    }
    return r;
  }
  if ((code1 == TYPE_CODE_INT || code1 == TYPE_CODE_ENUM || code1 == TYPE_CODE_RANGE) &&
      (scalar || code2 == TYPE_CODE_PTR || code2 == TYPE_CODE_MEMBERPTR)) {
    LONGEST n;
    // A pointer's bytes are taken as an unsigned number, so a 4-byte pointer 0xfffffff0 widens to
    // 4294967280 and not to -16.
    if (code2 == TYPE_CODE_PTR)
      n = static_cast<LONGEST>(bytes_to_unsigned_integer(value_get_contents(v), TYPE_LENGTH(source),
                                                         type_byte_order(source)));
    else
      n = value_to_longest(v);
    return value_from_integer(to_type, to_bool ? n != 0 : n);
  }
  if (code1 == TYPE_CODE_PTR &&
      (code2 == TYPE_CODE_INT || code2 == TYPE_CODE_ENUM || code2 == TYPE_CODE_RANGE)) {
    LONGEST n = value_to_longest(v);
    int addr_bit = zekarch_addr_bit(get_type_arch(source));
    // Only a warning, the pointer is made all the same. With 32 address bits the limit is
    // 0x100000000, so 0xffffffff and -1 pass quietly while 0x100000000 warns. At 64 bits the test
    // is skipped, since shifting by the full width would be undefined.
    if (addr_bit < 64) {
      LONGEST limit = LONGEST{1} << addr_bit;
      if (n >= limit || n <= -limit) report_warning("value truncated");
    }
    return value_from_integer(to_type, n);
  }
  // A null pointer to data member is stored as -1 because 0 is the valid offset of a first member.
  // A nonzero integer falls through to the length tests below.
  if (code1 == TYPE_CODE_MEMBERPTR && code2 == TYPE_CODE_INT && value_to_longest(v) == 0)
    return value_from_integer(to_type, -1);
  if (code1 == TYPE_CODE_ARRAY && TYPE_VECTOR(t) && code2 == TYPE_CODE_ARRAY &&
      TYPE_VECTOR(source) && TYPE_LENGTH(t) != TYPE_LENGTH(source))
    raise_error("Cannot convert between vector values of different sizes");
  if (code1 == TYPE_CODE_ARRAY && TYPE_VECTOR(t) && scalar && TYPE_LENGTH(t) != TYPE_LENGTH(source))
    raise_error("can only cast scalar to vector of same size");
  if (code1 == TYPE_CODE_VOID) return value_zeroed(to_type, not_lval);
  // Equal lengths let the bits be reused under the new type. Two pointers take value_cast_pointers
  // instead, as their address may have to change between classes.
  if (TYPE_LENGTH(t) == TYPE_LENGTH(source)) {
    if (code1 == TYPE_CODE_PTR && code2 == TYPE_CODE_PTR) return value_cast_pointers(to_type, v, 0);
    value *copy = value_duplicate(v);
    copy->type = to_type;
    value_set_enclosing_type(copy, to_type);
    copy->pointed_to_offset = 0;
    return copy;
  }
  // With unequal lengths only an object in memory can still be cast, by reading it afresh at the
  // same address. A 4-byte int cast to an 8-byte struct thus reads 8 bytes from where the int
  // starts.
  if (v->lval == lval_memory) return value_lazy_at(to_type, value_address(v));
  raise_error("Invalid cast.");
}

// Both parts are cast to the component type before copying. Without that, a narrower argument
// would hold fewer than the part bytes that memcpy takes from it.
value *value_complex_literal(value *real, value *imag, type *complex_type) {
  type *component = TYPE_TARGET_TYPE(check_typedef(complex_type));
  value *r = new_value(complex_type);
  uint64_t part = TYPE_LENGTH(check_typedef(component));
  real = value_cast(component, real);
  imag = value_cast(component, imag);
  std::memcpy(value_get_raw_contents(r), value_get_contents(real), part);
  std::memcpy(value_get_raw_contents(r) + part, value_get_contents(imag), part);
  return r;
}

// Decides which pairs of types are allowed and lets value_cast do the conversion. A reference
// target is worked as a pointer: take the address, cast that, dereference, and make a reference of
// the wanted kind again.
value *value_cast_reinterpret(type *t, value *v) {
  type *real_type = t;
  v = value_decay_array(v);
  type *target = check_typedef(t);
  bool is_ref = is_reference_code(TYPE_CODE(target));
  // real_type still holds the reference type, and is_ref records the switch, so the steps after
  // the cast can turn the pointer back into a reference.
  if (is_ref) {
    v = value_take_address(v);
    t = pointer_type_of(TYPE_TARGET_TYPE(target));
    target = check_typedef(t);
  }
  type *arg_type = value_type(v);
  int dest = TYPE_CODE(target);
  int src = TYPE_CODE(check_typedef(arg_type));
  // One side must be a plain INT and the other a pointer, method pointer or member pointer, or
  // both sides must be the same one of those three kinds. Enums, floats and structs are refused.
  bool ok = (dest == TYPE_CODE_PTR && src == TYPE_CODE_INT) ||
            (dest == TYPE_CODE_INT && src == TYPE_CODE_PTR) ||
            (dest == TYPE_CODE_METHODPTR && src == TYPE_CODE_INT) ||
            (dest == TYPE_CODE_INT && src == TYPE_CODE_METHODPTR) ||
            (dest == TYPE_CODE_MEMBERPTR && src == TYPE_CODE_INT) ||
            (dest == TYPE_CODE_INT && src == TYPE_CODE_MEMBERPTR) ||
            (dest == src &&
             (dest == TYPE_CODE_PTR || dest == TYPE_CODE_METHODPTR || dest == TYPE_CODE_MEMBERPTR));
  if (!ok) raise_error("Invalid reinterpret_cast");
  value *result = value_cast(t, v);
  if (is_ref)
    result = value_cast(real_type,
                        value_ref(value_dereference(result), TYPE_CODE(check_typedef(real_type))));
  return result;
}

// Comparing names lets two separate type records of one class count as the same. A class without a
// name matches only its own record.
static bool class_types_same(type *a, type *b) {
  a = check_typedef(a);
  b = check_typedef(b);
  if (a == b) return true;
  return TYPE_NAME(a) && TYPE_NAME(b) && std::strcmp(TYPE_NAME(a), TYPE_NAME(b)) == 0;
}

// How many times base occurs among the bases of t (at most 2 counted).
static int ancestor_count(type *base, type *t) {
  t = check_typedef(t);
  int n = 0;
  // The base count is read only when the type carries C++ data. Other types count as having no
  // bases.
  int nbases = TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_CPLUS_STUFF && TYPE_CPLUS_SPECIFIC(t)
                   ? TYPE_N_BASECLASSES(t)
                   : 0;
  for (int i = 0; i < nbases && n < 2; ++i) {
    type *b = TYPE_FIELD_TYPE(t, i);
    // A base that matches is not searched further. If D has bases B and C and each of them derives
    // from A, the count of A in D is 1 + 1 = 2.
    n += class_types_same(base, b) ? 1 : ancestor_count(base, b);
  }
  return n;
}

// Settles the casts that the static type alone can answer: a null constant, the same class, or a
// base that occurs once. Other requests end in an error.
value *value_cast_dynamic(type *t, value *arg) {
  type *resolved = check_typedef(t);
  int code = TYPE_CODE(resolved);
  if (code != TYPE_CODE_PTR && !is_reference_code(code))
    raise_error("Argument to dynamic_cast must be a pointer or reference type");
  type *class_type = check_typedef(TYPE_TARGET_TYPE(resolved));
  if (TYPE_CODE(class_type) != TYPE_CODE_VOID && TYPE_CODE(class_type) != TYPE_CODE_STRUCT)
    raise_error("Argument to dynamic_cast must be pointer to class or `void *'");
  // Kept because arg is dereferenced below to look at its class, while value_cast needs the
  // pointer as it was given.
  value *original = arg;
  type *arg_type = check_typedef(value_type(arg));
  if (code == TYPE_CODE_PTR) {
    if (TYPE_CODE(arg_type) == TYPE_CODE_PTR) {
      if (TYPE_CODE(check_typedef(TYPE_TARGET_TYPE(arg_type))) != TYPE_CODE_STRUCT)
        raise_error("Argument to dynamic_cast does not have pointer to class type");
    } else if (!(TYPE_CODE(arg_type) == TYPE_CODE_INT && value_to_longest(arg) == 0)) {
      raise_error("Argument to dynamic_cast does not have pointer type");
    }
    // The only non-pointer that gets this far is an integer 0, which becomes a null pointer of the
    // target type.
    if (TYPE_CODE(arg_type) != TYPE_CODE_PTR) return value_zeroed(t, not_lval);
    arg = value_dereference(arg);
    arg_type = check_typedef(value_type(arg));
  } else if (TYPE_CODE(arg_type) != TYPE_CODE_STRUCT) {
    raise_error("Argument to dynamic_cast does not have class type");
  }
  if (TYPE_CODE(class_type) == TYPE_CODE_STRUCT) {
    if (class_types_same(class_type, arg_type)) return value_cast(t, original);
    // One occurrence is an upcast with a single answer. Two or more leave it open which base is
    // meant, and none means T is not among the static bases.
    int count = ancestor_count(class_type, arg_type);
    if (count == 1) return value_cast(t, original);
    if (count > 1) raise_error("Ambiguous dynamic_cast");
  }
  // Down and cross casts need the object's run-time type from the C++ ABI.
  raise_error("Couldn't determine value's most derived type for dynamic_cast");
}

// The result is a new value built from toval with the stored contents. toval itself is not
// refreshed, so a caller that wants the new contents must use the result.
value *value_assign(value *toval, value *fromval) {
  if (!toval->modifiable) raise_error("Left operand of assignment is not a modifiable lvalue.");
  toval = value_strip_reference(toval);
  type *t = value_type(toval);
  // A whole internal variable takes on the type of what is stored in it, so no cast is made for
  // it. The other kinds of lvalue have a fixed type, and fromval must match it in length before
  // its bytes are written.
  if (toval->lval != lval_internalvar)
    fromval = value_cast(t, fromval);
  else if (!value_must_live_in_target(fromval))
    fromval = value_decay_array(fromval);

  // Remembered by id and not by pointer, because a write to memory or a register can make the
  // frames be rebuilt. The id is looked up again after the switch.
  frame_info *selected = selected_frame_if_frames();
  frame_id old_frame = selected ? get_frame_id(selected) : null_frame_id;

  switch (toval->lval) {
    case lval_internalvar:
      set_internalvar(toval->location.var, fromval);
      // Read back from the variable, whose type may have just changed, so the copying of toval at
      // the end must not run for this case.
      return internalvar_value(get_type_arch(t), toval->location.var);
    case lval_internalvar_part: {
      LONGEST offset = toval->offset;
      // A bitfield's offset counts from its parent, so the parent's own offset is added. The
      // assertion holds this to one level of nesting.
      if (toval->bitsize) {
        zek_assert_as(value_parent(value_parent(toval)) == nullptr,
                      "value_parent (value_parent (toval)) == NULL");
        offset += value_offset(value_parent(toval));
      }
      set_internalvar_component(toval->location.var, offset, toval->bitpos, toval->bitsize,
                                fromval);
      break;
    }
    case lval_memory: {
      CORE_ADDR address;
      size_t length;
      std::vector<zek_byte> buffer;
      const zek_byte *data;
      if (toval->bitsize) {
        value *parent = value_parent(toval);
        uint64_t field_length = TYPE_LENGTH(check_typedef(t));
        address = value_address(parent) + static_cast<CORE_ADDR>(toval->offset);
        // Bytes the field touches, rounded up: bitpos 6 with bitsize 5 ends at bit 11, so (11 + 7)
        // / 8 = 2 bytes.
        length = static_cast<size_t>((toval->bitpos + toval->bitsize + 7) / 8);
        LONGEST bitpos = toval->bitpos;
        // Widened to the declared type where the address is aligned for it, so the access has that
        // type's size: a 3-bit field in an aligned 4-byte int reads and writes 4 bytes, not 1.
        if (length < field_length && field_length <= 8 && address % field_length == 0)
          length = field_length;
        if (length > 8) raise_error("Can't handle bitfields which don't fit in a %d bit word.", 64);
        buffer.resize(length);
        // The current bytes are read first because the write covers whole bytes, and neighbouring
        // fields in them must keep their bits.
        read_memory_or_error(address, buffer.data(), length);
        store_bit_field(t, buffer.data(), value_to_longest(fromval), bitpos,
                        static_cast<int>(toval->bitsize));
        data = buffer.data();
      } else {
        address = value_address(toval);
        length = static_cast<size_t>(type_length_in_units(check_typedef(t)));
        data = value_get_contents(fromval);
      }
      write_memory_and_notify(address, data, length);
      break;
    }
    case lval_register: {
      // A register value names the frame next to its own, so the frame that owns the register is
      // one step back from the one found.
      frame_info *frame = find_frame_by_id(toval->location.reg.next_frame_id);
      if (frame) frame = get_prev_frame(frame);
      if (!frame) raise_error("Value being assigned to is no longer active.");
      zekarch *arch = get_frame_arch(frame);
      int regnum = toval->location.reg.regnum;
      type *rt = check_typedef(t);
      if (toval->bitsize) {
        value *parent = value_parent(toval);
        LONGEST offset = value_offset(parent) + toval->offset;
        size_t changed_len = static_cast<size_t>((toval->bitpos + toval->bitsize + 7) / 8);
        if (changed_len > 8)
          raise_error("Can't handle bitfields which don't fit in a %d bit word.", 64);
        zek_byte buffer[8];
        int optimized = 0, unavailable = 0;
        if (!get_frame_register_bytes(frame, regnum, static_cast<uint64_t>(offset), changed_len,
                                      buffer, &optimized, &unavailable)) {
          if (optimized) raise_optimized_out_error();
          if (unavailable) raise_error_with_code(ERRCODE_UNAVAILABLE, "value is not available");
        }
        store_bit_field(t, buffer, value_to_longest(fromval), toval->bitpos,
                        static_cast<int>(toval->bitsize));
        put_frame_register_bytes(frame, regnum, static_cast<uint64_t>(offset), changed_len, buffer);
      } else if (zekarch_convert_register_p(arch, regnum, rt) && arch->value_to_register) {
        // The architecture keeps this type in the register in another form than in memory, so it
        // does the conversion instead of a plain copy of bytes.
        arch->value_to_register(frame, regnum, rt, value_get_contents(fromval));
      } else {
        put_frame_register_bytes(frame, regnum, static_cast<uint64_t>(value_offset(toval)),
                                 TYPE_LENGTH(rt), value_get_contents(fromval));
      }
      zek::observers::events.register_changed.notify(frame, regnum);
      break;
    }
    case lval_computed:
      // A computed lvalue can be written only if its functions supply write_contents. Without it
      // the value is refused like any non-lvalue.
      if (toval->location.computed.funcs && toval->location.computed.funcs->write_contents) {
        toval->location.computed.funcs->write_contents(toval, fromval);
        break;
      }
      raise_error("Left operand of assignment is not an lvalue.");
    default:
      raise_error("Left operand of assignment is not an lvalue.");
  }

  if (frame_id_p(old_frame))
    if (frame_info *f = find_frame_by_id(old_frame)) make_frame_selected(f);

  // A bitfield keeps what fits in it.
  if (toval->bitsize > 0 && toval->bitsize < 64) {
    // The result must show what the field can hold. Storing 13 in a 3-bit field leaves 13 & 7 = 5;
    // in a signed field bit 2 is the sign, so 5 becomes -3. A width of 64 is excluded, since
    // shifting by 64 is undefined.
    LONGEST bits = toval->bitsize;
    LONGEST n = value_to_longest(fromval);
    ULONGEST mask = (ULONGEST{1} << bits) - 1;
    ULONGEST u = static_cast<ULONGEST>(n) & mask;
    if (!TYPE_UNSIGNED(check_typedef(t)) && (u & (ULONGEST{1} << (bits - 1)))) u |= ~mask;
    fromval = value_from_integer(t, static_cast<LONGEST>(u));
  }

  // The copy carries over toval's location. Clearing lazy keeps the contents filled in below from
  // being replaced by a later fetch.
  value *result = value_duplicate(toval);
  result->lazy = 0;
  allocate_value_contents_checked(result);
  std::memcpy(value_get_raw_contents(result), value_get_contents(fromval),
              TYPE_LENGTH(check_typedef(t)));
  // A pointer also takes over what fromval knows about the larger object it points into, which
  // toval's old contents say nothing about.
  if (TYPE_CODE(check_typedef(t)) == TYPE_CODE_PTR) {
    value_set_enclosing_type(result, value_get_enclosing_type(fromval));
    result->pointed_to_offset = value_get_pointed_to_offset(fromval);
  }
  return result;
}
