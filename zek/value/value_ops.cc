// Values at addresses and the memory reader, address-of and dereference,
// arrays and strings and slices; casts and assignment are in value_cast.cc.
#include "zek/value/value_ops.h"

#include <cstring>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/arch/symbol_lookup.h"
#include "zek/inferior/target_access.h"
#include "zek/types/builtin_types.h"
#include "zek/value/cxx_abi.h"
#include "zek/types/types.h"
#include "zek/support/observable.h"
#include "zek/support/warnings.h"
#include "zek/value/target_float.h"
#include "zek/value/value_access.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_hooks.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/value-ops";

bool is_reference_code(int code) { return code == TYPE_CODE_REF || code == TYPE_CODE_RVALUE_REF; }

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
  // What a store pending at the stop will write is the program's value
  // already.
  zekarch_slot_memory_overlay(target_zekarch(), v, bit_offset, memaddr, buffer, length * unit);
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
