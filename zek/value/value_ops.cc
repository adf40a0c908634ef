// Values at addresses and the memory reader, address-of and dereference,
// arrays, strings and slices, casts and assignment.
#include "zek/value/value_ops.h"

#include <cstring>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/arch/sparc_slot_store.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/inferior/target_access.h"
#include "zek/types/builtin_types.h"
#include "zek/value/cxx_abi.h"
#include "zek/types/types.h"
#include "zek/support/observable.h"
#include "zek/support/warnings.h"
#include "zek/value/target_float.h"
#include "zek/value/internalvar.h"
#include "zek/value/value_access.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_members.h"
#include "zek/value/value_scalar.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_hooks.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/value-ops";

static bool is_reference_code(int code) {
  return code == TYPE_CODE_REF || code == TYPE_CODE_RVALUE_REF;
}

// ---- values and memory

void read_value_from_memory(value *v, LONGEST bit_offset, int stack, CORE_ADDR memaddr,
                            zek_byte *buffer, LONGEST length) {
  LONGEST unit = value_unit_size(v);
  target_object object = stack ? TARGET_OBJECT_STACK_MEMORY : TARGET_OBJECT_MEMORY;
  LONGEST done = 0;
  while (done < length) {
    uint64_t xfered = 0;
    CORE_ADDR at = memaddr + static_cast<CORE_ADDR>(done);
    target_xfer_status status =
        target_xfer_partial(top_of_target_stack(), object, nullptr, buffer + done * unit, nullptr,
                            at, static_cast<uint64_t>(length - done), &xfered);
    if (status == TARGET_XFER_UNAVAILABLE)
      value_mark_bits_unavailable(v, done * TARGET_CHAR_BIT + bit_offset,
                                  static_cast<LONGEST>(xfered) * TARGET_CHAR_BIT);
    else if (status == TARGET_XFER_EOF)
      raise_memory_error(TARGET_XFER_E_IO, at);
    else if (status != TARGET_XFER_OK)
      raise_memory_error(status, at);
    done += static_cast<LONGEST>(xfered);
    check_quit();
  }
  // What a store waiting in the stop's delay slot will write is the
  // program's value already.
  sparc_overlay_slot_store(v, bit_offset, memaddr, buffer, length * unit);
}

value *value_repeated_in_memory(value *v, int count) {
  if (v->lval != lval_memory) raise_error("Only values in memory can be extended with '@'.");
  if (count < 1) raise_error("Invalid number %d of repetitions.", count);
  value *r = new_repeat_value(value_get_enclosing_type(v), count);
  r->lval = lval_memory;
  r->location.address = value_address(v);
  read_value_from_memory(r, 0, value_is_stack(r), value_address(v), value_get_all_raw_contents(r),
                         static_cast<LONGEST>(type_length_in_units(value_get_enclosing_type(r))));
  return r;
}

value *allocate_inferior_memory(LONGEST length) {
  objfile *objf = nullptr;
  value *malloc_fn = inferior_function_by_name("malloc", &objf);
  zekarch *arch = objf ? symbol_lookup_hooks().objfile_architecture(objf) : nullptr;
  if (!arch) arch = current_architecture();
  value *size = value_from_integer(arch_builtin_types(arch)->bt_int, length);
  value *space = call_function_in_inferior(malloc_fn, nullptr, {size});
  if (value_to_address(space) == 0) {
    if (!target_supplies_execution_current())
      raise_error("No memory available to program now: you need to start the target first");
    raise_error("No memory available to program: call to malloc failed");
  }
  return space;
}

value *variable_value_in_block(symbol *var, const block *b) {
  frame_info *frame = nullptr;
  if (symbol_needs_frame_to_read(var)) frame = get_selected_frame("No frame selected.");
  return read_var_value(var, b, frame);
}

value *inferior_function_by_name(const char *name, objfile **objf) {
  block_symbol sym = symbol_lookup_hooks().lookup_symbol_in_scope(name, nullptr, VAR_DOMAIN);
  if (sym.sym) {
    if (sym.sym->aclass() != LOC_BLOCK)
      raise_error("\"%s\" exists in this program but is not a function.", name);
    if (objf) *objf = sym.sym->owner;
    return variable_value_in_block(sym.sym, sym.blk);
  }
  bound_minimal_symbol msym = symbol_lookup_hooks().lookup_minimal_symbol_by_name(name);
  if (msym.minsym) {
    zekarch *arch = current_architecture();
    const builtin_types *bt = arch_builtin_types(arch);
    type *t = pointer_type_of(function_type_returning(pointer_type_of(bt->bt_char)));
    if (objf) *objf = msym.of;
    return value_from_target_address(
        t, symbol_lookup_hooks().get_msymbol_address(msym.of, msym.minsym));
  }
  if (!target_supplies_execution_current())
    raise_error("evaluation of this expression requires the target program to be active");
  raise_error("evaluation of this expression requires the program to have a function \"%s\".",
              name);
}

value *address_of_variable(symbol *var, const block *b) {
  value *v = variable_value_in_block(var, b);
  type *t = value_type(v);
  if ((v->lval == lval_memory && v->lazy) || TYPE_CODE(check_typedef(t)) == TYPE_CODE_FUNC)
    return value_from_target_address(pointer_type_of(t), value_address(v));
  if (v->lval == lval_register) {
    frame_info *frame = find_frame_by_id(v->location.reg.next_frame_id);
    if (frame) frame = get_prev_frame(frame);
    zek_assert_as(frame != nullptr, "frame");
    zekarch *arch = get_frame_arch(frame);
    const char *regname =
        arch->register_name ? arch->register_name(arch, v->location.reg.regnum) : nullptr;
    zek_assert_as(regname != nullptr && *regname, "regname != NULL && *regname != '\\0'");
    raise_error("Address requested for identifier \"%s\" which is in register $%s",
                symbol_source_name(var), regname);
  }
  raise_error("Can't take address of \"%s\" which isn't an lvalue.", symbol_source_name(var));
}

// ---- addresses

bool value_must_live_in_target(value *v) {
  if (v->lval != not_lval && v->lval != lval_internalvar && v->lval != lval_xcallable) return false;
  type *t = check_typedef(value_type(v));
  return TYPE_CODE(t) == TYPE_CODE_STRING || (TYPE_CODE(t) == TYPE_CODE_ARRAY && !TYPE_VECTOR(t));
}

value *value_push_to_target(value *v) {
  if (!value_must_live_in_target(v)) return v;
  type *t = check_typedef(value_type(v));
  value *space = allocate_inferior_memory(static_cast<LONGEST>(TYPE_LENGTH(t)));
  CORE_ADDR addr = value_to_address(space);
  write_memory_or_error(addr, value_get_contents(v), TYPE_LENGTH(t));
  return value_lazy_at(value_type(v), addr);
}

value *value_array_to_pointer(value *array) {
  array = value_push_to_target(array);
  if (array->lval != lval_memory)
    raise_error("Attempt to take address of value not located in memory.");
  type *element = TYPE_TARGET_TYPE(check_typedef(value_type(array)));
  return value_from_target_address(pointer_type_of(element), value_address(array));
}

value *value_function_to_pointer(value *function) {
  if (function->lval != lval_memory)
    raise_error("Attempt to take address of value not located in memory.");
  return value_from_target_address(pointer_type_of(value_type(function)), value_address(function));
}

value *value_take_address(value *v) {
  type *t = check_typedef(value_type(v));
  if (is_reference_code(TYPE_CODE(t))) {
    if (value_is_synthetic_pointer(v, value_get_embedded_offset(v) * TARGET_CHAR_BIT,
                                   static_cast<int>(TYPE_LENGTH(t) * TARGET_CHAR_BIT))) {
      v = value_strip_reference(v);
      t = check_typedef(value_type(v));
    } else {
      value *copy = value_duplicate(v);
      type *enclosing = check_typedef(value_get_enclosing_type(v));
      copy->type = pointer_type_of(TYPE_TARGET_TYPE(t));
      copy->enclosing_type = pointer_type_of(TYPE_TARGET_TYPE(enclosing));
      return copy;
    }
  }
  if (TYPE_CODE(t) == TYPE_CODE_FUNC) return value_function_to_pointer(v);
  v = value_push_to_target(v);
  if (v->lval != lval_memory)
    raise_error("Attempt to take address of value not located in memory.");
  value *p = value_from_target_address(
      pointer_type_of(value_type(v)),
      value_address(v) + static_cast<CORE_ADDR>(value_get_embedded_offset(v)));
  p->enclosing_type = pointer_type_of(value_get_enclosing_type(v));
  p->pointed_to_offset = value_get_embedded_offset(v);
  return p;
}

value *value_ref(value *v, int refcode) {
  zek_assert_as(refcode == TYPE_CODE_REF || refcode == TYPE_CODE_RVALUE_REF,
                "refcode == TYPE_CODE_REF || refcode == TYPE_CODE_RVALUE_REF");
  type *t = check_typedef(value_type(v));
  if (TYPE_CODE(t) == refcode) return v;
  value *p = value_take_address(v);
  p->type = reference_type_of(t, refcode);
  return p;
}

value *value_dereference(value *v) {
  v = value_decay_array(v);
  if (v->lval == lval_computed && v->location.computed.funcs &&
      v->location.computed.funcs->follow_pointer) {
    if (value *r = v->location.computed.funcs->follow_pointer(v)) return r;
  }
  type *t = check_typedef(value_type(v));
  if (TYPE_CODE(t) != TYPE_CODE_PTR)
    raise_error("Attempt to take contents of a non-pointer value.");
  type *enclosing = TYPE_TARGET_TYPE(check_typedef(value_get_enclosing_type(v)));
  CORE_ADDR addr = value_to_address(v) - static_cast<CORE_ADDR>(value_get_pointed_to_offset(v));
  value *r = value_lazy_at(enclosing, addr);
  return value_readjust_indirect_type(r, enclosing, t, v);
}

// ---- arrays and strings

value *value_array_from_elements(int low, int high, const std::vector<value *> &elements) {
  int count = high - low + 1;
  if (count <= 0) raise_error("bad array bounds (%d, %d)", low, high);
  type *element_type = value_get_enclosing_type(elements[0]);
  uint64_t length = type_length_in_units(element_type);
  for (int i = 1; i < count; ++i)
    if (type_length_in_units(value_get_enclosing_type(elements[static_cast<size_t>(i)])) != length)
      raise_error("array elements must all be the same size");
  value *v = new_value(array_type_for_range(element_type, low, high));
  for (int i = 0; i < count; ++i)
    value_contents_copy_fetched(v, static_cast<LONGEST>(length) * i,
                                elements[static_cast<size_t>(i)], 0, static_cast<LONGEST>(length));
  return v;
}

static value *string_value(const char *bytes, int length, type *char_type, bool string_coded) {
  const int low = 0;  // C's string lower bound
  int char_length = static_cast<int>(TYPE_LENGTH(check_typedef(char_type)));
  int count = char_length ? length / char_length : 0;
  type *t = string_coded ? string_type_for_range(char_type, low, low + count - 1)
                         : array_type_for_range(char_type, low, low + count - 1);
  value *v = new_value(t);
  // An empty string may come with no bytes at all.
  if (length > 0) std::memcpy(value_get_raw_contents(v), bytes, static_cast<size_t>(length));
  return v;
}

value *value_from_char_array(const char *bytes, int length, type *char_type) {
  return string_value(bytes, length, char_type, false);
}

value *value_string_from_bytes(const char *bytes, int length, type *char_type) {
  return string_value(bytes, length, char_type, true);
}

value *value_subrange(value *array, int low, int length) {
  type *t = check_typedef(value_type(array));
  if (TYPE_CODE(t) != TYPE_CODE_ARRAY && TYPE_CODE(t) != TYPE_CODE_STRING)
    raise_error("cannot take slice of non-array");
  if (const dynamic_prop *p = find_dynamic_property(DYN_PROP_ALLOCATED, t))
    if (p->kind == PROP_CONST && p->data.const_val == 0) raise_error("array not allocated");
  if (const dynamic_prop *p = find_dynamic_property(DYN_PROP_ASSOCIATED, t))
    if (p->kind == PROP_CONST && p->data.const_val == 0) raise_error("array not associated");
  type *range = TYPE_INDEX_TYPE(t);
  int64_t lower, upper;
  if (discrete_type_bounds(range, &lower, &upper) < 0)
    raise_error("slice from bad array or bitstring");
  // In 64 bits: a section's last index may pass what an int holds.
  if (low < lower || length < 0 || int64_t{low} + length - 1 > upper)
    raise_error("slice out of range");
  type *element = check_typedef(TYPE_TARGET_TYPE(t));
  type *slice_range =
      make_constant_range_type(nullptr, TYPE_TARGET_TYPE(range), low, int64_t{low} + length - 1);
  type *slice_type = make_array_type(nullptr, TYPE_TARGET_TYPE(t), slice_range);
  if (TYPE_CODE(t) == TYPE_CODE_STRING) type_set_code(slice_type, TYPE_CODE_STRING);
  LONGEST offset = (low - lower) * static_cast<LONGEST>(type_length_in_units(element));
  value *slice;
  if (array->lval == lval_memory && array->lazy) {
    slice = new_lazy_value(slice_type);
  } else {
    slice = new_value(slice_type);
    value_contents_copy_fetched(slice, 0, array, offset,
                                static_cast<LONGEST>(type_length_in_units(slice_type)));
  }
  set_value_component_location(slice, array);
  slice->offset = array->offset + offset;
  return slice;
}

value *value_one(type *t) {
  type *rt = check_typedef(t);
  value *v;
  if (is_integral_type(rt) || is_floating_type(rt)) {
    v = value_from_integer(t, 1);
  } else if (TYPE_CODE(rt) == TYPE_CODE_ARRAY && TYPE_VECTOR(rt)) {
    type *element = check_typedef(TYPE_TARGET_TYPE(rt));
    int64_t low, high;
    if (array_type_bounds(rt, &low, &high) < 0)
      raise_error("Could not determine the vector bounds");
    v = new_value(t);
    for (int64_t i = 0; i < high - low + 1; ++i) {
      value *one = value_one(element);
      value_contents_copy_raw(v, i * static_cast<LONGEST>(TYPE_LENGTH(element)), one, 0,
                              static_cast<LONGEST>(TYPE_LENGTH(element)));
    }
  } else {
    raise_error("Not a numeric type.");
  }
  zek_assert_as(v->lval == not_lval, "VALUE_LVAL (val) == not_lval");
  return v;
}

// ---- virtual bases

LONGEST value_base_offset(value *object, LONGEST offset, type *t, int index) {
  return baseclass_offset(t, index, value_get_printing_contents(object),
                          value_get_embedded_offset(object) + offset, value_address(object),
                          object);
}

value *value_virtual_base(value *object, LONGEST offset, type *t, int index, LONGEST *boffset) {
  type *base = TYPE_FIELD_TYPE(t, index);
  *boffset =
      value_base_offset(object, offset, t, index) + value_get_embedded_offset(object) + offset;
  if (*boffset < 0 ||
      *boffset >= static_cast<LONGEST>(TYPE_LENGTH(value_get_enclosing_type(object)))) {
    // The virtual table puts the base outside this object's bytes.
    CORE_ADDR address = value_address(object) + static_cast<CORE_ADDR>(*boffset);
    ULONGEST length = TYPE_LENGTH(check_typedef(base));
    check_value_size_limit(length, base);
    std::vector<zek_byte> bytes(length + 1);
    if (target_read_memory_exact(address, bytes.data(), length) != 0)
      raise_error("virtual baseclass botch");
    return value_from_bytes_at_address(base, bytes.data(), address);
  }
  value *v = value_duplicate(object);
  value_set_type(v, base);
  value_set_embedded_offset(v, *boffset);
  return v;
}

// ---- casts

value *value_complete_object(value *v, type *rtti_type, int full, LONGEST top,
                             int using_enclosing) {
  // Without a type given, the C++ ABI layer reads it from the object's
  // virtual table when "set print object" asks for run-time types; an
  // object that cannot be read is taken as it stands.
  if (!rtti_type) {
    if (!user_print_options.actual_objects) return v;
    try {
      rtti_type = value_runtime_class_type(v, &full, &top, &using_enclosing);
    } catch (const zek_exception_error &ex) {
      if (ex.error != ERRCODE_MEMORY) throw;
      return v;
    }
  }
  if (!rtti_type || rtti_type == value_get_enclosing_type(v)) return v;
  if (full && TYPE_LENGTH(rtti_type) < TYPE_LENGTH(value_get_enclosing_type(v))) return v;
  if (full) {
    value *copy = value_duplicate(v);
    value_set_enclosing_type(copy, rtti_type);
    return copy;
  }
  if (v->lval != lval_memory) {
    report_warning(
        "Couldn't retrieve complete object of RTTI type %s; object may be in register(s).",
        TYPE_NAME(rtti_type) ? TYPE_NAME(rtti_type) : "");
    return v;
  }
  CORE_ADDR addr = value_address(v) - static_cast<CORE_ADDR>(top);
  if (!using_enclosing) addr += static_cast<CORE_ADDR>(value_get_embedded_offset(v));
  value *r = value_lazy_at(rtti_type, addr);
  r->type = value_type(v);
  r->embedded_offset = top + (using_enclosing ? value_get_embedded_offset(v) : 0);
  return r;
}

value *value_cast_pointers(type *pointer_type, value *v, int subclass_check) {
  type *t1 = check_typedef(pointer_type);
  type *t2 = check_typedef(value_type(v));
  type *target1 = check_typedef(TYPE_TARGET_TYPE(t1));
  type *target2 = check_typedef(TYPE_TARGET_TYPE(t2));
  if (TYPE_CODE(target1) == TYPE_CODE_STRUCT && TYPE_CODE(target2) == TYPE_CODE_STRUCT &&
      (subclass_check || !value_is_false(v))) {
    value *object =
        is_reference_code(TYPE_CODE(t2)) ? value_strip_reference(v) : value_dereference(v);
    zek_assert_as(TYPE_CODE(check_typedef(value_type(object))) == TYPE_CODE_STRUCT,
                  "Why did coercion fail?");
    if (value *r = value_cast_structs(target1, object)) {
      value *p = value_take_address(r);
      p->type = pointer_type;
      return p;
    }
  }
  value *copy = value_duplicate(v);
  copy->type = pointer_type;
  value_set_enclosing_type(copy, pointer_type);
  copy->pointed_to_offset = 0;
  return copy;
}

static bool is_scalar_code(int code) {
  return code == TYPE_CODE_INT || code == TYPE_CODE_FLT || code == TYPE_CODE_DECFLOAT ||
         code == TYPE_CODE_ENUM || code == TYPE_CODE_RANGE;
}

value *value_cast(type *t, value *v) {
  if (value_type(v) == t) return v;
  type *rt = check_typedef(t);
  if (is_reference_code(TYPE_CODE(rt))) {
    type *target = check_typedef(TYPE_TARGET_TYPE(rt));
    value *cast = value_cast(target, v);
    return value_ref(cast, TYPE_CODE(rt));
  }
  if (is_reference_code(TYPE_CODE(check_typedef(value_type(v)))))
    return value_cast(t, value_strip_reference(v));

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
  source = check_typedef(value_type(v));
  int code2 = TYPE_CODE(source);

  if (code1 == TYPE_CODE_COMPLEX) {
    type *component = TYPE_TARGET_TYPE(t);
    if (code2 == TYPE_CODE_COMPLEX) {
      type *source_component = TYPE_TARGET_TYPE(source);
      uint64_t part = TYPE_LENGTH(check_typedef(source_component));
      value *re = value_from_bytes(source_component, value_get_contents(v));
      value *im = value_from_bytes(source_component, value_get_contents(v) + part);
      return value_complex_literal(re, im, to_type);
    }
    if (code2 == TYPE_CODE_INT || code2 == TYPE_CODE_FLT)
      return value_complex_literal(v, value_zeroed(component, not_lval), to_type);
    raise_error("cannot cast non-number to complex");
  }

  bool to_bool = code1 == TYPE_CODE_BOOL;
  if (code1 == TYPE_CODE_BOOL || code1 == TYPE_CODE_CHAR) code1 = TYPE_CODE_INT;
  if (code2 == TYPE_CODE_BOOL || code2 == TYPE_CODE_CHAR) code2 = TYPE_CODE_INT;
  bool scalar = is_scalar_code(code2);

  if ((code1 == TYPE_CODE_STRUCT || code1 == TYPE_CODE_UNION) &&
      (code2 == TYPE_CODE_STRUCT || code2 == TYPE_CODE_UNION) && TYPE_NAME(t) != nullptr) {
    if (value *r = value_cast_structs(to_type, v)) return r;
  }

  if (is_floating_type(t) && scalar) {
    value *r = new_value(to_type);
    if (is_floating_type(source)) {
      target_float_convert_between(value_get_contents(v), source, value_get_raw_contents(r), t);
    } else {
      LONGEST n = value_to_longest(v);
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
    if (addr_bit < 64) {
      LONGEST limit = LONGEST{1} << addr_bit;
      if (n >= limit || n <= -limit) report_warning("value truncated");
    }
    return value_from_integer(to_type, n);
  }
  if (code1 == TYPE_CODE_MEMBERPTR && code2 == TYPE_CODE_INT && value_to_longest(v) == 0)
    return value_from_integer(to_type, -1);
  if (code1 == TYPE_CODE_ARRAY && TYPE_VECTOR(t) && code2 == TYPE_CODE_ARRAY &&
      TYPE_VECTOR(source) && TYPE_LENGTH(t) != TYPE_LENGTH(source))
    raise_error("Cannot convert between vector values of different sizes");
  if (code1 == TYPE_CODE_ARRAY && TYPE_VECTOR(t) && scalar && TYPE_LENGTH(t) != TYPE_LENGTH(source))
    raise_error("can only cast scalar to vector of same size");
  if (code1 == TYPE_CODE_VOID) return value_zeroed(to_type, not_lval);
  if (TYPE_LENGTH(t) == TYPE_LENGTH(source)) {
    if (code1 == TYPE_CODE_PTR && code2 == TYPE_CODE_PTR) return value_cast_pointers(to_type, v, 0);
    value *copy = value_duplicate(v);
    copy->type = to_type;
    value_set_enclosing_type(copy, to_type);
    copy->pointed_to_offset = 0;
    return copy;
  }
  if (v->lval == lval_memory) return value_lazy_at(to_type, value_address(v));
  raise_error("Invalid cast.");
}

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

value *value_cast_reinterpret(type *t, value *v) {
  type *real_type = t;
  v = value_decay_array(v);
  type *target = check_typedef(t);
  bool is_ref = is_reference_code(TYPE_CODE(target));
  if (is_ref) {
    v = value_take_address(v);
    t = pointer_type_of(TYPE_TARGET_TYPE(target));
    target = check_typedef(t);
  }
  type *arg_type = value_type(v);
  int dest = TYPE_CODE(target);
  int src = TYPE_CODE(check_typedef(arg_type));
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
  int nbases = TYPE_SPECIFIC_FIELD(t) == TYPE_SPECIFIC_CPLUS_STUFF && TYPE_CPLUS_SPECIFIC(t)
                   ? TYPE_N_BASECLASSES(t)
                   : 0;
  for (int i = 0; i < nbases && n < 2; ++i) {
    type *b = TYPE_FIELD_TYPE(t, i);
    n += class_types_same(base, b) ? 1 : ancestor_count(base, b);
  }
  return n;
}

value *value_cast_dynamic(type *t, value *arg) {
  type *resolved = check_typedef(t);
  int code = TYPE_CODE(resolved);
  if (code != TYPE_CODE_PTR && !is_reference_code(code))
    raise_error("Argument to dynamic_cast must be a pointer or reference type");
  type *class_type = check_typedef(TYPE_TARGET_TYPE(resolved));
  if (TYPE_CODE(class_type) != TYPE_CODE_VOID && TYPE_CODE(class_type) != TYPE_CODE_STRUCT)
    raise_error("Argument to dynamic_cast must be pointer to class or `void *'");
  value *original = arg;
  type *arg_type = check_typedef(value_type(arg));
  if (code == TYPE_CODE_PTR) {
    if (TYPE_CODE(arg_type) == TYPE_CODE_PTR) {
      if (TYPE_CODE(check_typedef(TYPE_TARGET_TYPE(arg_type))) != TYPE_CODE_STRUCT)
        raise_error("Argument to dynamic_cast does not have pointer to class type");
    } else if (!(TYPE_CODE(arg_type) == TYPE_CODE_INT && value_to_longest(arg) == 0)) {
      raise_error("Argument to dynamic_cast does not have pointer type");
    }
    if (TYPE_CODE(arg_type) != TYPE_CODE_PTR) return value_zeroed(t, not_lval);
    arg = value_dereference(arg);
    arg_type = check_typedef(value_type(arg));
  } else if (TYPE_CODE(arg_type) != TYPE_CODE_STRUCT) {
    raise_error("Argument to dynamic_cast does not have class type");
  }
  if (TYPE_CODE(class_type) == TYPE_CODE_STRUCT) {
    if (class_types_same(class_type, arg_type)) return value_cast(t, original);
    int count = ancestor_count(class_type, arg_type);
    if (count == 1) return value_cast(t, original);
    if (count > 1) raise_error("Ambiguous dynamic_cast");
  }
  // Down and cross casts need the object's run-time type from the C++ ABI.
  raise_error("Couldn't determine value's most derived type for dynamic_cast");
}

type *value_rtti_pointer_type(value *v, int *full, LONGEST *top, int *using_enc) {
  type *t = check_typedef(value_type(v));
  value *target = nullptr;
  if (is_reference_code(TYPE_CODE(t))) {
    target = value_strip_reference(v);
  } else if (TYPE_CODE(t) == TYPE_CODE_PTR) {
    try {
      target = value_dereference(v);
    } catch (const zek_exception_error &ex) {
      if (ex.error == ERRCODE_MEMORY) return nullptr;
      throw;
    }
  } else {
    return nullptr;
  }
  int64_t offset = 0;
  type *real = value_runtime_class_type(target, full, &offset, using_enc);
  if (top) *top = offset;
  if (real == nullptr) return nullptr;
  type *object = value_type(target);
  real = make_cv_type(TYPE_CONST(object), TYPE_VOLATILE(object), real);
  if (is_reference_code(TYPE_CODE(t)))
    real = reference_type_of(real, TYPE_CODE(t));
  else
    real = pointer_type_of(real);
  return make_cv_type(TYPE_CONST(t), TYPE_VOLATILE(t), real);
}

// ---- assignment

value *value_assign(value *toval, value *fromval) {
  if (!toval->modifiable) raise_error("Left operand of assignment is not a modifiable lvalue.");
  toval = value_strip_reference(toval);
  type *t = value_type(toval);
  if (toval->lval != lval_internalvar)
    fromval = value_cast(t, fromval);
  else if (!value_must_live_in_target(fromval))
    fromval = value_decay_array(fromval);

  frame_info *selected = selected_frame_if_frames();
  frame_id old_frame = selected ? get_frame_id(selected) : null_frame_id;

  switch (toval->lval) {
    case lval_internalvar:
      set_internalvar(toval->location.var, fromval);
      return internalvar_value(get_type_arch(t), toval->location.var);
    case lval_internalvar_part: {
      LONGEST offset = toval->offset;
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
        length = static_cast<size_t>((toval->bitpos + toval->bitsize + 7) / 8);
        LONGEST bitpos = toval->bitpos;
        if (length < field_length && field_length <= 8 && address % field_length == 0)
          length = field_length;
        if (length > 8) raise_error("Can't handle bitfields which don't fit in a %d bit word.", 64);
        buffer.resize(length);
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
        arch->value_to_register(frame, regnum, rt, value_get_contents(fromval));
      } else {
        put_frame_register_bytes(frame, regnum, static_cast<uint64_t>(value_offset(toval)),
                                 TYPE_LENGTH(rt), value_get_contents(fromval));
      }
      zek::observers::events.register_changed.notify(frame, regnum);
      break;
    }
    case lval_computed:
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
    LONGEST bits = toval->bitsize;
    LONGEST n = value_to_longest(fromval);
    ULONGEST mask = (ULONGEST{1} << bits) - 1;
    ULONGEST u = static_cast<ULONGEST>(n) & mask;
    if (!TYPE_UNSIGNED(check_typedef(t)) && (u & (ULONGEST{1} << (bits - 1)))) u |= ~mask;
    fromval = value_from_integer(t, static_cast<LONGEST>(u));
  }

  value *result = value_duplicate(toval);
  result->lazy = 0;
  allocate_value_contents_checked(result);
  std::memcpy(value_get_raw_contents(result), value_get_contents(fromval),
              TYPE_LENGTH(check_typedef(t)));
  if (TYPE_CODE(check_typedef(t)) == TYPE_CODE_PTR) {
    value_set_enclosing_type(result, value_get_enclosing_type(fromval));
    result->pointed_to_offset = value_get_pointed_to_offset(fromval);
  }
  return result;
}
