// Derived types (qualified variants, pointers, references, functions,
// methods, member pointers, ranges, arrays, sets, strings, vectors), found
// before they are made so that one derivation yields one object; bounds
// queries; name lookups; and typedef and stub resolution.
#include <cstring>
#include <string>

#include "zek/types/builtin_types.h"
#include "zek/types/type_arch.h"
#include "zek/types/type_language.h"
#include "zek/types/type_objfile.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"
#include "zeksupport/errors.h"
#include "zeksupport/symbol_compare.h"

namespace {
// Builds derived types in storage that shares an owner with a type they derive from, and links
// some of them so that later asks find them again. Variants of one main type form a ring through
// type_chain, while pointers and references are cached on the type they point to. Functions,
// ranges, arrays and sets have no such cache and come out new unless the caller passes storage to
// refill. Sizes come from the architecture and language hooks, and names are resolved through the
// current lookup hooks. Array lengths rest on the bounds queries, so a change there also changes
// how arrays and sets are laid out.
constexpr char zek_source_file[] = "zek/lang/types";

bool &opaque_resolution_flag() {
  static bool on = true;
  return on;
}
}  // namespace

// Hands out a reference, so callers both read and set the one process-wide switch, which starts
// out on.
bool &opaque_type_resolution() { return opaque_resolution_flag(); }

// Qualified and address-space variants.

type *make_qualified_type(type *t, type_instance_flags flags, type *storage) {
  // The flags asked for are the complete set, not an addition: a caller that wants to keep const
  // must pass it again. The ring is walked from t itself, so asking for the flags t already has
  // returns t.
  type *ntype = t;
  do {
    if (ntype->instance_flags == flags) return ntype;
    ntype = ntype->type_chain;
  } while (ntype != t);

  if (storage == nullptr) {
    ntype = static_cast<type *>(type_obstack_zalloc(t, sizeof(type)));
  } else {
    // The variant will share t's main_type, so both need the same owner; otherwise one could be
    // freed while the other still refers to it.
    zek_assert_as(TYPE_OBJFILE(t) == TYPE_OBJFILE(storage),
                  "TYPE_OBJFILE (type) == TYPE_OBJFILE (storage)");
    ntype = storage;
    // Leave the ring the storage was on, so that ring stays whole.
    type *prev = ntype;
    while (prev->type_chain != ntype) prev = prev->type_chain;
    prev->type_chain = ntype->type_chain;
  }
  ntype->main_type = t->main_type;
  // The caches start empty because a pointer to const T is a different type from the pointer to T
  // that t may have cached.
  ntype->pointer_type = nullptr;
  ntype->reference_type = nullptr;
  ntype->rvalue_reference_type = nullptr;
  // Inserts the variant right after t: the ring t, a, t becomes t, ntype, a, t. The new link is
  // set first, since overwriting t's link first would lose the rest of the ring.
  ntype->type_chain = t->type_chain;
  t->type_chain = ntype;
  ntype->instance_flags = flags;
  // Each variant holds its own length, so code that changes a length later has to update the whole
  // ring, as derived_build does.
  ntype->length = t->length;
  return ntype;
}

// Sets const and volatile to exactly what cnst and voltl say and keeps the other flags, so a 0
// strips a qualifier: a const restrict type with cnst 0 and voltl 1 becomes volatile restrict. A
// non-null *typeptr offers storage for a new variant, but when a matching one exists that one is
// returned and written to *typeptr instead.
type *make_cv_type(int cnst, int voltl, type *t, type **typeptr) {
  type_instance_flags flags =
      t->instance_flags & ~(TYPE_INSTANCE_FLAG_CONST | TYPE_INSTANCE_FLAG_VOLATILE);
  if (cnst) flags |= TYPE_INSTANCE_FLAG_CONST;
  if (voltl) flags |= TYPE_INSTANCE_FLAG_VOLATILE;
  type *storage = nullptr;
  if (typeptr && *typeptr) {
    zek_assert_as(TYPE_OBJFILE(*typeptr) == TYPE_OBJFILE(t),
                  "TYPE_OBJFILE (*typeptr) == TYPE_OBJFILE (type)");
    storage = *typeptr;
  }
  type *ntype = make_qualified_type(t, flags, storage);
  if (typeptr) *typeptr = ntype;
  return ntype;
}

type *make_restrict_variant(type *t) {
  return make_qualified_type(t, t->instance_flags | TYPE_INSTANCE_FLAG_RESTRICT, nullptr);
}

type *make_atomic_variant(type *t) {
  return make_qualified_type(t, t->instance_flags | TYPE_INSTANCE_FLAG_ATOMIC, nullptr);
}

// Strips const, volatile and restrict only; the atomic and address-space flags of t stay.
type *make_unqualified_variant(type *t) {
  return make_qualified_type(
      t,
      t->instance_flags &
          ~(TYPE_INSTANCE_FLAG_CONST | TYPE_INSTANCE_FLAG_VOLATILE | TYPE_INSTANCE_FLAG_RESTRICT),
      nullptr);
}

// Replaces the address-space bits as a group, so old and new spaces are not mixed, and ignores
// bits of space_flags outside that group. Const and the like carry over from t.
type *make_address_space_variant(type *t, type_instance_flags space_flags) {
  type_instance_flags flags = (t->instance_flags & ~TYPE_INSTANCE_FLAG_SPACE_ALL) |
                              (space_flags & TYPE_INSTANCE_FLAG_SPACE_ALL);
  return make_qualified_type(t, flags, nullptr);
}

// The two fixed names are tried before the architecture, so they work with a null arch and cannot
// be redefined by one. A name that nobody knows raises an error instead of returning empty flags.
type_instance_flags address_space_name_to_flags(zekarch *arch, const char *name) {
  if (std::strcmp(name, "code") == 0) return TYPE_INSTANCE_FLAG_CODE_SPACE;
  if (std::strcmp(name, "data") == 0) return TYPE_INSTANCE_FLAG_DATA_SPACE;
  unsigned flags = 0;
  if (arch && type_arch_hooks().address_class_name_to_flags(arch, name, &flags)) return flags;
  raise_error("Unknown address space specifier: \"%s\"", name);
}

// Code space wins if both space bits are set. The architecture is asked only when an address-class
// bit is set and arch is given; a null result means there is no name to show.
const char *address_space_flags_to_name(zekarch *arch, type_instance_flags flags) {
  if (flags & TYPE_INSTANCE_FLAG_CODE_SPACE) return "code";
  if (flags & TYPE_INSTANCE_FLAG_DATA_SPACE) return "data";
  if ((flags & TYPE_INSTANCE_FLAG_ADDRESS_CLASS_ALL) && arch)
    return type_arch_hooks().address_class_flags_to_name(arch, flags);
  return nullptr;
}

// Pointers and references: cached on the variant they point to.

namespace {
// Serves pointers and both kinds of reference, with cache choosing the member of t that remembers
// the result. A cached type is returned unless the caller supplies storage in *typeptr; that
// storage is then rebuilt in place and takes over the cache slot.
type *derived_build(type *t, type **typeptr, type *type::*cache, int code) {
  type *ntype = t->*cache;
  if (ntype) {
    if (typeptr == nullptr) return ntype;
    if (*typeptr == nullptr) {
      *typeptr = ntype;
      return ntype;
    }
  }
  if (typeptr == nullptr || *typeptr == nullptr) {
    ntype = alloc_type_same_owner(t);
    if (typeptr) *typeptr = ntype;
  } else {
    ntype = *typeptr;
    // The ring link is saved and put back around smash_type, so variants already made from this
    // storage stay linked to it.
    type *chain = ntype->type_chain;
    smash_type(ntype);
    ntype->type_chain = chain;
  }
  TYPE_TARGET_TYPE(ntype) = t;
  t->*cache = ntype;
  // ptr_bit counts bits, so 64 gives a length of 8 bytes. References get the same size as
  // pointers.
  ntype->length = static_cast<uint64_t>(type_arch_hooks().ptr_bit(get_type_arch(t)) / 8);
  TYPE_CODE(ntype) = code;
  if (code == TYPE_CODE_PTR) TYPE_UNSIGNED(ntype) = 1;
  // Variants of reused storage still hold the length copied when they were made, so the new one is
  // passed round the ring. For a ring of one the loop does nothing.
  for (type *chain = ntype->type_chain; chain != ntype; chain = chain->type_chain)
    chain->length = ntype->length;
  return ntype;
}
}  // namespace

type *pointer_type_build(type *t, type **typeptr) {
  return derived_build(t, typeptr, &type::pointer_type, TYPE_CODE_PTR);
}

type *pointer_type_of(type *t) { return pointer_type_build(t, nullptr); }

// The code also picks the cache slot, which is why anything but the two reference codes is
// refused. T& and T&& are thus remembered separately on the same target.
type *make_reference_type(type *t, type **typeptr, int refcode) {
  zek_assert_as(refcode == TYPE_CODE_REF || refcode == TYPE_CODE_RVALUE_REF,
                "refcode == TYPE_CODE_REF || refcode == TYPE_CODE_RVALUE_REF");
  return derived_build(
      t, typeptr, refcode == TYPE_CODE_REF ? &type::reference_type : &type::rvalue_reference_type,
      refcode);
}

type *reference_type_of(type *t, int refcode) { return make_reference_type(t, nullptr, refcode); }
type *lvalue_reference_type_of(type *t) { return reference_type_of(t, TYPE_CODE_REF); }
type *rvalue_reference_type_of(type *t) { return reference_type_of(t, TYPE_CODE_RVALUE_REF); }

// Functions and methods: a new type on each call.

type *function_type_build(type *return_type, type **typeptr) {
  type *ntype;
  // The return type keeps no link to the result, because callers go on to fill in parameters: two
  // functions returning int must not share one field list.
  if (typeptr == nullptr || *typeptr == nullptr) {
    ntype = alloc_type_same_owner(return_type);
    if (typeptr) *typeptr = ntype;
  } else {
    ntype = *typeptr;
    smash_type(ntype);
  }
  TYPE_TARGET_TYPE(ntype) = return_type;
  // A nominal length, the same as methods get below; it says nothing about the size of the
  // function's code.
  ntype->length = 1;
  type_set_code(ntype, TYPE_CODE_FUNC);
  return ntype;
}

type *function_type_returning(type *return_type) {
  return function_type_build(return_type, nullptr);
}

// The last entry of params carries meaning. A null there marks varargs and is dropped, so (int,
// null) gives one field with the varargs flag. A lone void gives no fields but a prototype, and
// (int, char) gives two fields and a prototype. With nparams 0 neither flag is set, which keeps an
// unprototyped function distinct from one declared with void.
type *lookup_function_type_with_arguments(type *return_type, int nparams, type **params) {
  type *fn = function_type_returning(return_type);
  if (nparams > 0) {
    if (params[nparams - 1] == nullptr) {
      --nparams;
      TYPE_VARARGS(fn) = 1;
    } else if (TYPE_CODE(check_typedef(params[nparams - 1])) == TYPE_CODE_VOID) {
      --nparams;
      // Void may only stand alone: a list such as (int, void) still has one entry left here and
      // fails the assertion.
      zek_assert(nparams == 0);
      TYPE_PROTOTYPED(fn) = 1;
    } else {
      TYPE_PROTOTYPED(fn) = 1;
    }
  }
  TYPE_NFIELDS(fn) = static_cast<short>(nparams);
  if (nparams > 0) {
    TYPE_FIELDS(fn) =
        static_cast<type_field *>(type_obstack_zalloc(fn, sizeof(type_field) * size_t(nparams)));
    // Only the type pointers are copied into fn's own storage, so the caller's array may go away,
    // but the parameter types have to live as long as fn.
    for (int i = 0; i < nparams; ++i) TYPE_FIELD_TYPE(fn, i) = params[i];
  }
  return fn;
}

// Rebuilds t in place, so pointers already held to it stay good. The fields array is adopted, not
// copied, and must therefore last as long as t; nfields has to fit in a short.
void reset_to_method_type(type *t, type *self, type *return_type, type_field *fields, int nfields,
                          int varargs) {
  smash_type(t);
  TYPE_CODE(t) = TYPE_CODE_METHOD;
  TYPE_TARGET_TYPE(t) = return_type;
  set_type_self_type(t, self);
  TYPE_FIELDS(t) = fields;
  TYPE_NFIELDS(t) = static_cast<short>(nfields);
  if (varargs) TYPE_VARARGS(t) = 1;
  t->length = 1;
}

// Makes a placeholder for a method whose signature is not yet known. Its target slot holds the
// class itself, so it must not be read as a return type while the stub flag is set.
type *make_stub_method_type(type *self) {
  type *t = alloc_type_same_owner(self);
  TYPE_CODE(t) = TYPE_CODE_METHOD;
  t->length = 1;
  TYPE_STUB(t) = 1;
  TYPE_TARGET_TYPE(t) = self;
  return t;
}

void make_memberptr_in_place(type *t, type *self, type *member) {
  smash_type(t);
  TYPE_CODE(t) = TYPE_CODE_MEMBERPTR;
  TYPE_TARGET_TYPE(t) = member;
  set_type_self_type(t, self);
  t->length = static_cast<uint64_t>(type_arch_hooks().ptr_bit(get_type_arch(member)) / 8);
}

void make_methodptr_in_place(type *t, type *method) {
  // Asked first: an ABI without method pointers leaves the type as it was.
  uint64_t length = static_cast<uint64_t>(type_language_hooks().method_pointer_size(method));
  smash_type(t);
  TYPE_CODE(t) = TYPE_CODE_METHODPTR;
  TYPE_TARGET_TYPE(t) = method;
  // The class is taken from the method, so the method needs its own self type before a pointer to
  // it is built.
  set_type_self_type(t, internal_type_self_type(method));
  t->length = length;
}

type *methodptr_type_of(type *method) {
  type *t = alloc_type_same_owner(method);
  make_methodptr_in_place(t, method);
  return t;
}

// Takes the member first and the class second, the reverse of make_memberptr_in_place. The new
// type is allocated with the class's owner.
type *memberptr_type_of(type *member, type *self) {
  type *t = alloc_type_same_owner(self);
  make_memberptr_in_place(t, self, member);
  return t;
}

// Ranges, arrays, sets and strings.

type *create_range_type(type *storage, type *index_type, const dynamic_prop *low,
                        const dynamic_prop *high, int64_t bias) {
  zek_assert_as(TYPE_CODE(index_type) != TYPE_CODE_VOID,
                "TYPE_CODE (index_type) != TYPE_CODE_VOID");
  zek_assert_as(TYPE_LENGTH(index_type) > 0, "TYPE_LENGTH (index_type) > 0");
  type *result = storage ? storage : alloc_type_same_owner(index_type);
  TYPE_CODE(result) = TYPE_CODE_RANGE;
  TYPE_TARGET_TYPE(result) = index_type;
  // A stub has no usable size yet, so the range is flagged instead of taking over a length that
  // would be wrong.
  if (TYPE_STUB(index_type))
    TYPE_TARGET_STUB(result) = 1;
  else
    result->length = TYPE_LENGTH(check_typedef(index_type));
  auto *bounds =
      static_cast<range_bounds_record *>(type_obstack_zalloc(result, sizeof(range_bounds_record)));
  // The bounds are copied into storage of the range's own, which lets callers pass locals, as
  // make_constant_range_type does.
  bounds->low = *low;
  bounds->high = *high;
  // A constant 0 means that no stride was given; the array code then falls back on the element's
  // length.
  bounds->stride.kind = PROP_CONST;
  bounds->stride.data.const_val = 0;
  bounds->bias = bias;
  TYPE_RANGE_DATA(result) = bounds;
  // The order of these two tests matters, as a negative high bound takes back what the low bound
  // set. So 0..9 is unsigned, while the empty range 0..-1 is not.
  if (low->kind == PROP_CONST && low->data.const_val >= 0) TYPE_UNSIGNED(result) = 1;
  if (high->kind == PROP_CONST && high->data.const_val < 0) TYPE_UNSIGNED(result) = 0;
  TYPE_ENDIANITY_NOT_DEFAULT(result) = TYPE_ENDIANITY_NOT_DEFAULT(index_type);
  return result;
}

type *create_range_type_with_stride(type *storage, type *index_type, const dynamic_prop *low,
                                    const dynamic_prop *high, int64_t bias,
                                    const dynamic_prop *stride, bool byte_stride) {
  type *result = create_range_type(storage, index_type, low, high, bias);
  zek_assert(stride != nullptr);
  TYPE_RANGE_DATA(result)->stride = *stride;
  // Tells readers the unit of the stride: a value of 4 means 32 bits when the flag is set and 4
  // bits when it is clear.
  TYPE_RANGE_DATA(result)->flag_is_byte_stride = byte_stride;
  return result;
}

type *make_constant_range_type(type *storage, type *index_type, int64_t low, int64_t high) {
  dynamic_prop lo{}, hi{};
  lo.kind = PROP_CONST;
  lo.data.const_val = low;
  hi.kind = PROP_CONST;
  hi.data.const_val = high;
  return create_range_type(storage, index_type, &lo, &hi, 0);
}

namespace {
// A constant 0 in the allocated or associated property means the array's
// storage is not there, so its length cannot be had.
bool flagged_absent(const type *t, int kind) {
  // A property that is missing or not constant proves nothing about absence, so it yields false.
  const dynamic_prop *p = find_dynamic_property(kind, t);
  return p && p->kind == PROP_CONST && p->data.const_val == 0;
}
}  // namespace

type *make_array_type_with_stride(type *storage, type *element, type *range,
                                  const dynamic_prop *byte_stride, unsigned bit_stride) {
  // A constant byte stride is folded into the bit stride, so 12 bytes become 96 bits and are
  // recorded in the field's bit size. Only a stride that is not constant is kept as a dynamic
  // property.
  if (byte_stride && byte_stride->kind == PROP_CONST) {
    bit_stride = static_cast<unsigned>(byte_stride->data.const_val * 8);
    byte_stride = nullptr;
  }
  type *result = storage ? storage : alloc_type_same_owner(range);
  TYPE_CODE(result) = TYPE_CODE_ARRAY;
  TYPE_TARGET_TYPE(result) = element;

  // The range is read without resolving typedefs, so callers must pass an actual range type.
  const range_bounds_record *bounds = TYPE_RANGE_DATA(range);
  // A length is worked out only if bounds and strides are all constant and the storage is not
  // flagged absent. The absence flags are read from the result, so they matter when the caller
  // passes storage that already has properties.
  if (byte_stride == nullptr && bounds->low.kind == PROP_CONST && bounds->high.kind == PROP_CONST &&
      bounds->stride.kind == PROP_CONST && !flagged_absent(result, DYN_PROP_ASSOCIATED) &&
      !flagged_absent(result, DYN_PROP_ALLOCATED)) {
    int64_t stride = bit_stride;
    // An explicit bit stride wins over the range's own. If both are 0, elements are spaced by
    // their own length.
    if (stride == 0) stride = bounds->stride.data.const_val * (bounds->flag_is_byte_stride ? 8 : 1);
    int64_t low = 0, high = 0;
    if (discrete_type_bounds(range, &low, &high) < 0) low = high = 0;
    if (high < low) {
      result->length = 0;
    } else {
      // Subtracts as unsigned, because the distance between two int64_t bounds can exceed what
      // int64_t holds. Bounds 0..9 count 10 elements: a stride of 3 bits needs 30 bits, rounded up
      // to 4 bytes, while 4-byte elements without a stride need 40 bytes.
      uint64_t count = static_cast<uint64_t>(high) - static_cast<uint64_t>(low) + 1;
      if (stride > 0)
        result->length = (static_cast<uint64_t>(stride) * count + 7) / 8;
      else
        result->length = count * TYPE_LENGTH(check_typedef(element));
    }
  } else {
    result->length = 0;
  }

  TYPE_NFIELDS(result) = 1;
  TYPE_FIELDS(result) = static_cast<type_field *>(type_obstack_zalloc(result, sizeof(type_field)));
  TYPE_INDEX_TYPE(result) = range;
  if (byte_stride)
    add_dyn_prop(DYN_PROP_BYTE_STRIDE, *byte_stride, result);
  else if (bit_stride > 0)
    TYPE_FIELD_BITSIZE(result, 0) = bit_stride;
  // Zero stands alike for an empty range, for bounds not yet known and for an element without a
  // size. The flag marks the length as one that may have to be worked out again.
  if (result->length == 0) TYPE_TARGET_STUB(result) = 1;
  return result;
}

type *make_array_type(type *storage, type *element, type *range) {
  return make_array_type_with_stride(storage, element, range, nullptr, 0);
}

type *make_string_type(type *storage, type *char_type, type *range) {
  // Built as an array first, so the length, index field and stub flag follow the array rules and
  // only the type code differs.
  type *result = make_array_type(storage, char_type, range);
  TYPE_CODE(result) = TYPE_CODE_STRING;
  return result;
}

type *make_set_type(type *storage, type *domain) {
  type *result = storage ? storage : alloc_type_same_owner(domain);
  TYPE_CODE(result) = TYPE_CODE_SET;
  TYPE_NFIELDS(result) = 1;
  TYPE_FIELDS(result) = static_cast<type_field *>(type_obstack_zalloc(result, sizeof(type_field)));
  // A stub domain has no bounds to read yet, so the length is left alone.
  if (!TYPE_STUB(domain)) {
    int64_t low = 0, high = 0;
    if (discrete_type_bounds(domain, &low, &high) < 0) low = high = 0;
    // A set takes one bit for each value from low to high, rounded up to whole bytes: a domain of
    // 0..9 needs 10 bits and so 2 bytes. A domain without bounds counts as 0..0 and takes 1 byte.
    int64_t bit_length = high - low + 1;
    result->length = static_cast<uint64_t>((bit_length + 7) / 8);
    if (low >= 0) TYPE_UNSIGNED(result) = 1;
  }
  TYPE_FIELD_TYPE(result, 0) = domain;
  return result;
}

namespace {
// Picks the int that belongs to the element's owner, be it an object file or an architecture. The
// range is allocated with this int's owner and the array with the range's, so this choice decides
// where the whole array type lives.
type *index_int_type(type *element) {
  if (TYPE_OBJFILE_OWNED(element)) return objfile_builtin_types(TYPE_OBJFILE(element))->ot_int;
  return arch_builtin_types(get_type_arch(element))->bt_int;
}
}  // namespace

// Both bounds are inclusive, so 0 and 9 make ten elements.
type *array_type_for_range(type *element, int64_t low, int64_t high) {
  type *range = make_constant_range_type(nullptr, index_int_type(element), low, high);
  return make_array_type(nullptr, element, range);
}

// Tells whether the size in bytes fits in a signed 64-bit number; an empty range fits. The
// functions that build from bounds do not ask this themselves, so checking large bounds falls to
// their caller. Bounds covering all of int64_t give a count of 2 to the power 64, which is refused
// even for 1-byte elements.
bool array_size_fits(type *element, int64_t low, int64_t high) {
  // In 128 bits: the bounds may span all of 64.
  __int128 count = static_cast<__int128>(high) - low + 1;
  return count * TYPE_LENGTH(check_typedef(element)) <= INT64_MAX;
}

void array_too_large_error() {
  raise_error("Array length is too large: its size in bytes does not fit in 64 bits.");
}

type *string_type_for_range(type *element, int64_t low, int64_t high) {
  type *range = make_constant_range_type(nullptr, index_int_type(element), low, high);
  return make_string_type(nullptr, element, range);
}

void mark_array_as_vector(type *array) {
  // Goes down through nested arrays to the innermost one, whose target is the real element.
  type *inner = array;
  while (TYPE_CODE(TYPE_TARGET_TYPE(inner)) == TYPE_CODE_ARRAY) inner = TYPE_TARGET_TYPE(inner);
  type *elt = TYPE_TARGET_TYPE(inner);
  // The integer element is replaced by a flagged variant instead of being altered, because other
  // types may share the same int object.
  if (TYPE_CODE(elt) == TYPE_CODE_INT)
    TYPE_TARGET_TYPE(inner) =
        make_qualified_type(elt, elt->instance_flags | TYPE_INSTANCE_FLAG_NOTTEXT, nullptr);
  // The vector mark goes on the outermost array only, not on the nested ones passed on the way
  // down.
  TYPE_VECTOR(array) = 1;
}

type *new_vector_type(type *element, int n) {
  type *array = array_type_for_range(element, 0, n - 1);
  mark_array_as_vector(array);
  return array;
}

// Bounds.

int discrete_type_bounds(type *t, int64_t *low, int64_t *high) {
  // Returns 1 for a range, 0 for other types with bounds and -1 if there are none to give, so
  // callers test for a negative result. On -1 the outputs are left untouched.
  t = check_typedef(t);
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_RANGE: {
      // A bound the program computes has no value until the type is
      // resolved for an object: its data is an expression, not a number.
      const range_bounds_record *bounds = TYPE_RANGE_DATA(t);
      // An undefined bound is let through with whatever number its data holds. A caller that has
      // to tell it from a real bound must look at the kind first, as array_type_bounds does.
      for (const dynamic_prop *p : {&bounds->low, &bounds->high})
        if (p->kind != PROP_CONST && p->kind != PROP_UNDEFINED) return -1;
      *low = bounds->low.data.const_val;
      *high = bounds->high.data.const_val;
      return 1;
    }
    case TYPE_CODE_ENUM:
      // Enumerators need not be in order, so all are scanned: values 5, -2 and 9 give -2..9. An
      // enum with no enumerators gives 0..-1, which makes an array indexed by it empty.
      if (TYPE_NFIELDS(t) > 0) {
        int64_t lo = TYPE_FIELD(t, 0).loc.enumval, hi = lo;
        for (int i = 1; i < TYPE_NFIELDS(t); ++i) {
          int64_t v = TYPE_FIELD(t, i).loc.enumval;
          if (v < lo) lo = v;
          if (v > hi) hi = v;
        }
        // This query also changes the type: an enum without negative values is marked unsigned
        // from here on.
        if (lo >= 0) TYPE_UNSIGNED(t) = 1;
        *low = lo;
        *high = hi;
      } else {
        *low = 0;
        *high = -1;
      }
      return 0;
    case TYPE_CODE_BOOL:
      *low = 0;
      *high = 1;
      return 0;
    case TYPE_CODE_INT:
    case TYPE_CODE_CHAR: {
      // Character types take the unsigned branch whatever their sign flag says, so a 1-byte char
      // gives 0..255 and a signed 1-byte int gives -128..127. Lengths over 8 bytes cannot be
      // expressed in the outputs.
      uint64_t n = TYPE_LENGTH(t);
      if (n > 8) return -1;
      // Without this case the signed branch would shift by 8 * 0 - 1, which is not a valid shift
      // count.
      if (n == 0) {
        *low = *high = 0;
      } else if (TYPE_CODE(t) == TYPE_CODE_INT && !TYPE_UNSIGNED(t)) {
        *low = static_cast<int64_t>(~uint64_t(0) << (8 * n - 1));
        *high = static_cast<int64_t>((uint64_t(1) << (8 * n - 1)) - 1);
      } else {
        *low = 0;
        *high = static_cast<int64_t>(n == 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * n)) - 1);
      }
      return 0;
    }
    default:
      return -1;
  }
}

// Returns 1 on success and 0 on failure, unlike discrete_type_bounds. Either output may be null,
// and an undefined bound matters only if it was asked for: an array with no known upper bound
// still yields its low one when high is null.
int array_type_bounds(type *t, int64_t *low, int64_t *high) {
  if (TYPE_NFIELDS(t) < 1 || TYPE_FIELDS(t) == nullptr || TYPE_INDEX_TYPE(t) == nullptr) return 0;
  type *index = TYPE_INDEX_TYPE(t);
  if (TYPE_CODE(index) == TYPE_CODE_RANGE) {
    if (low && TYPE_RANGE_DATA(index)->low.kind == PROP_UNDEFINED) return 0;
    if (high && TYPE_RANGE_DATA(index)->high.kind == PROP_UNDEFINED) return 0;
  }
  int64_t lo = 0, hi = 0;
  if (discrete_type_bounds(index, &lo, &hi) < 0) return 0;
  if (low) *low = lo;
  if (high) *high = hi;
  return 1;
}

// Turns a value into its position among the index values. For an enum with values 1, 5 and 9, the
// value 5 gives position 1, and 4 gives false; the first match wins if two enumerators share a
// value. Other types use the value itself. Typedefs are not resolved here, so the caller does that
// first.
bool discrete_value_index(type *t, int64_t value, int64_t *pos) {
  if (TYPE_CODE(t) == TYPE_CODE_ENUM) {
    for (int i = 0; i < TYPE_NFIELDS(t); ++i)
      if (TYPE_FIELD(t, i).loc.enumval == value) {
        *pos = i;
        return true;
      }
    return false;
  }
  *pos = value;
  return true;
}

void get_unsigned_type_max(type *t, uint64_t *max) {
  t = check_typedef(t);
  zek_assert_as(TYPE_CODE(t) == TYPE_CODE_INT && TYPE_UNSIGNED(t),
                "TYPE_CODE (type) == TYPE_CODE_INT && TYPE_UNSIGNED (type)");
  zek_assert_as(TYPE_LENGTH(t) <= sizeof(uint64_t), "TYPE_LENGTH (type) <= sizeof (ULONGEST)");
  // A 1-byte type gives 255. Shifting a 64-bit number by 64 is undefined, hence the separate case
  // for the full width.
  unsigned n = static_cast<unsigned>(TYPE_LENGTH(t)) * 8;
  *max = n == 64 ? ~uint64_t(0) : (uint64_t(1) << n) - 1;
}

void get_signed_type_minmax(type *t, int64_t *min, int64_t *max) {
  t = check_typedef(t);
  zek_assert_as(TYPE_CODE(t) == TYPE_CODE_INT && !TYPE_UNSIGNED(t),
                "TYPE_CODE (type) == TYPE_CODE_INT && !TYPE_UNSIGNED (type)");
  zek_assert_as(TYPE_LENGTH(t) <= sizeof(int64_t), "TYPE_LENGTH (type) <= sizeof (LONGEST)");
  unsigned n = static_cast<unsigned>(TYPE_LENGTH(t)) * 8;
  // A zero length is handled apart because n - 1 would wrap round to a huge shift count. For 2
  // bytes the shifts are by 15 and give -32768 and 32767.
  if (n == 0) {
    *min = *max = 0;
    return;
  }
  *min = static_cast<int64_t>(~uint64_t(0) << (n - 1));
  *max = static_cast<int64_t>((uint64_t(1) << (n - 1)) - 1);
}

// Names and members.

namespace {
type *lookup_type_symbol(const char *name, const block *scope, lookup_domain domain,
                         bool *is_typedef) {
  *is_typedef = false;
  return current_type_lookup_hooks().lookup_symbol_type(name, scope, domain, is_typedef);
}

// The type as messages name it: its name, or a word for an anonymous one.
std::string type_text(type *t) {
  if (TYPE_NAME(t)) return TYPE_NAME(t);
  return "<anonymous>";
}

// Both missing and wrong are message formats that take the name as their single argument. The code
// is compared without resolving typedefs, so the symbol found must itself be of the wanted kind.
type *find_tagged_type(const char *name, const block *scope, int code, const char *missing,
                       const char *wrong) {
  bool is_typedef = false;
  type *t = lookup_type_symbol(name, scope, STRUCT_DOMAIN, &is_typedef);
  if (t == nullptr) raise_error(missing, name);
  if (TYPE_CODE(t) != code) raise_error(wrong, name);
  return t;
}
}  // namespace

type *find_type_by_name(const language_defn *, const char *name, const block *scope, int noerr) {
  bool is_typedef = false;
  type *t = lookup_type_symbol(name, scope, VAR_DOMAIN, &is_typedef);
  // The variable namespace holds more than type names, so a symbol that is not a typedef counts as
  // not found.
  if (t && is_typedef) return t;
  if (noerr) return nullptr;
  raise_error("No type named %s.", name);
}

type *find_unsigned_type_by_name(const language_defn *lang, const char *name) {
  std::string full = std::string("unsigned ") + name;
  return find_type_by_name(lang, full.c_str(), nullptr, 0);
}

// Falls back on the plain name when no type is recorded with the prefix, so asking for "int" tries
// "signed int" and then "int". Only the second lookup may raise. The unsigned form has no such
// fallback, as the plain name would be another type.
type *find_signed_type_by_name(const language_defn *lang, const char *name) {
  std::string full = std::string("signed ") + name;
  if (type *t = find_type_by_name(lang, full.c_str(), nullptr, 1)) return t;
  return find_type_by_name(lang, name, nullptr, 0);
}

type *find_struct_type(const char *name, const block *scope) {
  return find_tagged_type(name, scope, TYPE_CODE_STRUCT, "No struct type named %s.",
                          "This context has class, union or enum %s, not a struct.");
}

type *find_union_type(const char *name, const block *scope) {
  return find_tagged_type(name, scope, TYPE_CODE_UNION, "No union type named %s.",
                          "This context has class, struct or enum %s, not a union.");
}

type *find_enum_type(const char *name, const block *scope) {
  return find_tagged_type(name, scope, TYPE_CODE_ENUM, "No enum type named %s.",
                          "This context has class, struct or union %s, not an enum.");
}

type *find_template_type(const char *name, type *arg, const block *scope) {
  // The spelling has to match the recorded name, including the space before the closing bracket: a
  // name of "list" with an int argument is looked up as "list<int >".
  std::string full = std::string(name) + "<" + type_text(arg) + " >";
  bool is_typedef = false;
  type *t = lookup_type_symbol(full.c_str(), scope, VAR_DOMAIN, &is_typedef);
  if (t == nullptr) raise_error("No template type named %s.", name);
  if (TYPE_CODE(t) != TYPE_CODE_STRUCT)
    raise_error("This context has class, union or enum %s, not a struct.", name);
  return t;
}

namespace {
// Searches one struct or union, fields last to first, then its bases.
bool member_search(type *t, const char *name, struct_member_result *out) {
  t = check_typedef(t);
  // Base classes take up the first fields, so the type's own members start at nbases. They are
  // searched first, which lets a member hide one of the same name in a base.
  int nbases = HAVE_CPLUS_STRUCT(t) ? TYPE_N_BASECLASSES(t) : 0;
  for (int i = TYPE_NFIELDS(t) - 1; i >= nbases; --i) {
    const char *fname = TYPE_FIELD_NAME(t, i);
    if (fname && *fname) {
      if (compare_ignoring_whitespace(fname, name) == 0) {
        *out = {&TYPE_FIELD(t, i), TYPE_FIELD_BITPOS(t, i)};
        return true;
      }
    } else {
      // Members of an unnamed struct or union are reached as if they belonged to t. Their offsets
      // add up on the way out: a member at bit 32 of an unnamed union at bit 64 is reported at 96.
      type *ft = check_typedef(TYPE_FIELD_TYPE(t, i));
      if (class_or_union_p(ft) && member_search(ft, name, out)) {
        out->offset += TYPE_FIELD_BITPOS(t, i);
        return true;
      }
    }
  }
  for (int i = nbases - 1; i >= 0; --i)
    if (member_search(TYPE_FIELD_TYPE(t, i), name, out)) return true;
  return false;
}
}  // namespace

// Here noerr quiets only a missing member, which then comes back as a result with a null field. A
// type that is not a struct or union raises in either case.
struct_member_result struct_member_by_name(type *t, const char *name, bool noerr) {
  for (;;) {
    // Resolved again on each round, since a typedef may hide a further pointer or the struct
    // itself.
    t = check_typedef(t);
    if (TYPE_CODE(t) != TYPE_CODE_PTR && TYPE_CODE(t) != TYPE_CODE_REF) break;
    t = TYPE_TARGET_TYPE(t);
  }
  if (!class_or_union_p(t))
    raise_error("Type %s is not a structure or union type.", type_text(t).c_str());
  struct_member_result found;
  if (member_search(t, name, &found)) return found;
  if (noerr) return {};
  raise_error("Type %s has no component named %s.", type_text(t).c_str(), name);
}

type *struct_member_type_by_name(type *t, const char *name, bool noerr) {
  struct_member_result r = struct_member_by_name(t, name, noerr);
  return r.field ? r.field->field_type : nullptr;
}

// The name returned is that of the resolved type, not of the typedef passed in. The original type
// is kept because the error message reports its name and module.
const char *type_name_or_error(type *t) {
  type *saved = t;
  t = check_typedef(t);
  if (TYPE_NAME(t)) return TYPE_NAME(t);
  const char *name = TYPE_NAME(saved) ? TYPE_NAME(saved) : "<anonymous>";
  objfile *of = TYPE_OBJFILE(saved);
  raise_error("Invalid anonymous type %s [in module %s], OCRA PR debug/47510 bug?", name,
              of ? type_objfile_hooks().name(of) : "<arch>");
}

// Follows a single level, so a pointer to a pointer to int gives the pointer to int. A null type
// or one without a target gives null, which spares callers both checks.
type *resolved_target_type(type *t) {
  if (t == nullptr || TYPE_TARGET_TYPE(t) == nullptr) return nullptr;
  return check_typedef(TYPE_TARGET_TYPE(t));
}
