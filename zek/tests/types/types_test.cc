// The type object and derived types: variants sharing the main record,
// pointer and reference caches, functions, ranges, arrays and sets, bounds,
// alignment, C++ records, dynamic properties and byte order.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "zek/tests/type_test_env.h"
#include "zek/types/type_arch.h"
#include "zek/types/type_objfile.h"

namespace {

using zektest::TypeTest;

// Variants form a ring through type_chain. Each has its own instance_flags and length but points
// at the one main_type, so two types are the same apart from qualifiers exactly when their
// main_type pointers match.
TEST_F(TypeTest, QualifiedVariantsShareTheMainRecordAndAreFoundAgain) {
  type *i = bt_->bt_int;
  type *c = make_cv_type(1, 0, i);
  EXPECT_NE(c, i);
  EXPECT_EQ(c->main_type, i->main_type);
  EXPECT_EQ(c->instance_flags, TYPE_INSTANCE_FLAG_CONST);
  EXPECT_EQ(TYPE_LENGTH(c), 4u);
  // Found on the ring: nothing new is made.
  EXPECT_EQ(make_cv_type(1, 0, i), c);
  // Asking const of a type that is const already gives the type itself back, so callers may repeat
  // a request without growing the ring.
  EXPECT_EQ(make_cv_type(1, 0, c), c);
  type *cv = make_cv_type(1, 1, c);
  EXPECT_EQ(cv->instance_flags, TYPE_INSTANCE_FLAG_CONST | TYPE_INSTANCE_FLAG_VOLATILE);
  // Ring of three, pairwise different flags.
  EXPECT_EQ(i->type_chain->type_chain->type_chain, i);
  // By now the type carries const, volatile, restrict and atomic. Making it unqualified takes off
  // the first three and leaves atomic, so u is not i; starting from cv, which has no atomic flag,
  // the same call gets back to i itself.
  type *r = make_restrict_variant(cv);
  type *a = make_atomic_variant(r);
  type *u = make_unqualified_variant(a);
  EXPECT_EQ(u->instance_flags, TYPE_INSTANCE_FLAG_ATOMIC);
  EXPECT_EQ(make_unqualified_variant(cv), i);
  // The address-space bits are set apart from the qualifiers: const survives when the code space
  // is added, and passing 0 takes the space off again, at which point the ring search finds c.
  type *code = make_address_space_variant(c, TYPE_INSTANCE_FLAG_CODE_SPACE);
  EXPECT_EQ(code->instance_flags, TYPE_INSTANCE_FLAG_CONST | TYPE_INSTANCE_FLAG_CODE_SPACE);
  EXPECT_EQ(make_address_space_variant(code, 0), c);
}

// The integer is made fresh instead of taken from bt_, so its ring holds no volatile variant that
// could be returned in place of the storage offered.
TEST_F(TypeTest, CvStorageSlotIsReusedOnlyWhenNew) {
  type *i = init_type_integer(of_.get(), 32, 0, "int");
  type *storage = alloc_type(of_.get());
  type *slot = storage;
  // With a non-null slot the variant is built inside the caller's storage. That lets other types
  // point at the storage before its contents are known, since its address does not change.
  type *v = make_cv_type(0, 1, i, &slot);
  EXPECT_EQ(v, storage);
  EXPECT_EQ(slot, storage);
  EXPECT_EQ(v->main_type, i->main_type);
  EXPECT_TRUE(TYPE_VOLATILE(v));
  // A slot of another owner is refused.
  type *foreign = alloc_type_arch(arch_.get());
  // Const is requested because the ring has only the volatile variant so far, which forces the
  // call to turn to the slot. The integer belongs to an object file and the slot to the
  // architecture; a ring mixing owners could be left pointing at freed types.
  EXPECT_TRUE(asserts([&] { make_cv_type(1, 0, i, &foreign); },
                      "TYPE_OBJFILE (*typeptr) == TYPE_OBJFILE (type)"));
}

// A derived type is remembered on the variant it was made from. Asking twice gives one pointer, so
// types can be compared by address, while const int and int have different pointer types although
// they share a main record.
TEST_F(TypeTest, PointersAndReferencesAreCachedPerVariant) {
  type *i = bt_->bt_int;
  type *p = pointer_type_of(i);
  EXPECT_EQ(pointer_type_of(i), p);
  EXPECT_EQ(TYPE_CODE(p), TYPE_CODE_PTR);
  EXPECT_EQ(TYPE_LENGTH(p), 4u);
  EXPECT_TRUE(TYPE_UNSIGNED(p));
  EXPECT_EQ(TYPE_TARGET_TYPE(p), i);
  type *pc = pointer_type_of(make_cv_type(1, 0, i));
  EXPECT_NE(pc, p);

  // The two kinds of reference are cached separately, so making one must not return or replace the
  // other. Both are as long as a pointer, 4 bytes here, but only the pointer is marked unsigned.
  type *lr = lvalue_reference_type_of(i);
  type *rr = rvalue_reference_type_of(i);
  EXPECT_EQ(TYPE_CODE(lr), TYPE_CODE_REF);
  EXPECT_EQ(TYPE_CODE(rr), TYPE_CODE_RVALUE_REF);
  EXPECT_NE(lr, rr);
  EXPECT_EQ(lvalue_reference_type_of(i), lr);
  EXPECT_FALSE(TYPE_UNSIGNED(lr));
  EXPECT_EQ(TYPE_LENGTH(rr), 4u);
  EXPECT_TRUE(asserts([&] { make_reference_type(i, nullptr, TYPE_CODE_PTR); },
                      "refcode == TYPE_CODE_REF || refcode == TYPE_CODE_RVALUE_REF"));

  // A filled slot is smashed and reused; a pointer's variants get its length.
  type *slot = alloc_type_arch(arch_.get());
  // The const variant is made before the slot is filled, giving a ring of two. Length is kept in
  // each variant and not in the main record, so building the pointer must also write its 4 bytes
  // into slot_const, and must leave the ring linked.
  type *slot_const = make_cv_type(1, 0, slot);
  type *built = pointer_type_build(bt_->bt_char, &slot);
  EXPECT_EQ(built, slot);
  EXPECT_EQ(slot_const->type_chain, slot);
  EXPECT_EQ(TYPE_LENGTH(slot_const), 4u);
}

// One parameter list and the function type expected from it. with_null and with_void overwrite the
// last counted parameter, so a row setting either needs nparams of at least 1.
struct function_case {
  const char *name;
  int nparams;
  bool with_null, with_void;
  // Counted after the end marker is dropped: the row passing int and null has nparams 2 and ends
  // with 1 field.
  int want_fields;
  bool varargs, prototyped;
};

// The last parameter may be a marker and not a real one. A null there means varargs, a lone void
// means a prototype taking nothing, and an empty list says nothing about parameters, so that row
// is neither varargs nor prototyped.
TEST_F(TypeTest, FunctionParameterListEnds) {
  const function_case cases[] = {
      {"int and none", 2, true, false, 1, true, false},
      {"void alone", 1, false, true, 0, false, true},
      {"no parameters", 0, false, false, 0, false, false},
      {"int char", 2, false, false, 2, false, true},
  };
  for (const function_case &c : cases) {
    SCOPED_TRACE(c.name);
    // Both entries start out valid and nparams decides how many are looked at. The row with 0
    // parameters sets neither flag, so index -1 is not written.
    type *params[2] = {bt_->bt_int, bt_->bt_char};
    if (c.with_null) params[c.nparams - 1] = nullptr;
    if (c.with_void) params[c.nparams - 1] = bt_->bt_void;
    type *fn = lookup_function_type_with_arguments(bt_->bt_long, c.nparams, params);
    EXPECT_EQ(TYPE_CODE(fn), TYPE_CODE_FUNC);
    EXPECT_EQ(TYPE_LENGTH(fn), 1u);
    EXPECT_EQ(TYPE_TARGET_TYPE(fn), bt_->bt_long);
    EXPECT_EQ(TYPE_NFIELDS(fn), c.want_fields);
    EXPECT_EQ(bool(TYPE_VARARGS(fn)), c.varargs);
    EXPECT_EQ(bool(TYPE_PROTOTYPED(fn)), c.prototyped);
    // Field 0 exists only when a parameter is left after the marker has gone; the void and empty
    // rows have no fields to look at.
    if (c.want_fields > 0) {
      EXPECT_EQ(TYPE_FIELD_TYPE(fn, 0), bt_->bt_int);
    }
  }
  // Functions are not cached.
  EXPECT_NE(function_type_returning(bt_->bt_int), function_type_returning(bt_->bt_int));
  // Void ends a list only when it stands alone. Here dropping it leaves one parameter, so the
  // check that none remain fails.
  type *two_void[2] = {bt_->bt_int, bt_->bt_void};
  EXPECT_TRUE(asserts([&] { lookup_function_type_with_arguments(bt_->bt_int, 2, two_void); },
                      "nparams == 0"));
}

// A type described by code, length and sign. A result of 0 means low and high were set, and -1
// means the type has no bounds to give, in which case the two expected bounds are not compared.
struct bounds_case {
  const char *name;
  int code;
  int length;
  bool is_unsigned;
  int result;
  int64_t low, high;
};

TEST_F(TypeTest, DiscreteBoundsByCodeAndSize) {
  // An int8 has 8 bits, giving -128 to 127. The largest uint64 does not fit the signed result and
  // comes back as its bit pattern, -1, so high may be below low for a type that is not empty. The
  // char16 row leaves the unsigned flag off and still starts at 0, and 16 bytes are too wide for
  // any answer.
  const bounds_case cases[] = {
      {"int64", TYPE_CODE_INT, 8, false, 0, INT64_MIN, INT64_MAX},
      {"uint32", TYPE_CODE_INT, 4, true, 0, 0, 4294967295},
      {"int8", TYPE_CODE_INT, 1, false, 0, -128, 127},
      {"uint64", TYPE_CODE_INT, 8, true, 0, 0, -1},
      {"int128", TYPE_CODE_INT, 16, false, -1, 0, 0},
      {"char16", TYPE_CODE_CHAR, 2, false, 0, 0, 65535},
      {"bool", TYPE_CODE_BOOL, 1, false, 0, 0, 1},
      {"float", TYPE_CODE_FLT, 4, false, -1, 0, 0},
  };
  for (const bounds_case &c : cases) {
    SCOPED_TRACE(c.name);
    // Every row gets a type of its own, since code, length and sign are written straight into it
    // and would otherwise alter a type other tests rely on.
    type *t = alloc_type_arch(arch_.get());
    TYPE_CODE(t) = c.code;
    t->length = static_cast<uint64_t>(c.length);
    TYPE_UNSIGNED(t) = c.is_unsigned;
    int64_t low = 0, high = 0;
    ASSERT_EQ(discrete_type_bounds(t, &low, &high), c.result);
    if (c.result == 0) {
      EXPECT_EQ(low, c.low);
      EXPECT_EQ(high, c.high);
    }
  }
}

// Enumerators need not be in order, so the bounds come from looking at all values: 1 and -2 give
// -2 to 1. The call also writes to the type, setting its unsigned flag from the lowest value
// found.
TEST_F(TypeTest, EnumBoundsAreTheExtremeValues) {
  type_field a = field("A", nullptr), b = field("B", nullptr);
  // The location kind says which member of loc holds the field's data, so it has to be ENUMVAL
  // before enumval means anything.
  a.loc_kind = b.loc_kind = FIELD_LOC_KIND_ENUMVAL;
  a.loc.enumval = 1;
  b.loc.enumval = -2;
  type *e = objfile_struct("E", {a, b}, TYPE_CODE_ENUM);
  int64_t low = 0, high = 0;
  EXPECT_EQ(discrete_type_bounds(e, &low, &high), 0);
  EXPECT_EQ(low, -2);
  EXPECT_EQ(high, 1);
  EXPECT_FALSE(TYPE_UNSIGNED(e));
  // The values are now 1 and 7. With no negative one left, the next bounds call turns the unsigned
  // flag on, which shows that the flag is worked out again and not kept from the first call.
  TYPE_FIELD(e, 1).loc.enumval = 7;
  EXPECT_EQ(discrete_type_bounds(e, &low, &high), 0);
  EXPECT_TRUE(TYPE_UNSIGNED(e));
  int64_t pos = 0;
  // The index is the enumerator's position and not its value: 7 is field 1. A number that no
  // enumerator has, such as 3, is refused even though it lies between the bounds.
  EXPECT_TRUE(discrete_value_index(e, 7, &pos));
  EXPECT_EQ(pos, 1);
  EXPECT_FALSE(discrete_value_index(e, 3, &pos));

  // An enum without values still succeeds, with the empty interval 0 to -1. Callers must compare
  // the bounds to notice it, as the result code does not tell.
  type *empty = objfile_struct("F", {}, TYPE_CODE_ENUM);
  EXPECT_EQ(discrete_type_bounds(empty, &low, &high), 0);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, -1);
}

TEST_F(TypeTest, RangeTypesTakeSignFromConstantBounds) {
  // A range is unsigned only if neither bound is negative. The pair 3 and -1 is the odd one: its
  // low bound alone would suggest unsigned, but the high bound makes it signed.
  struct {
    int64_t low, high;
    bool is_unsigned;
  } const cases[] = {{0, 9, true}, {-1, 9, false}, {3, -1, false}, {-5, -1, false}};
  for (const auto &c : cases) {
    type *r = make_constant_range_type(nullptr, bt_->bt_int, c.low, c.high);
    EXPECT_EQ(TYPE_CODE(r), TYPE_CODE_RANGE);
    EXPECT_EQ(TYPE_LENGTH(r), 4u);
    EXPECT_EQ(bool(TYPE_UNSIGNED(r)), c.is_unsigned) << c.low << ".." << c.high;
    EXPECT_EQ(TYPE_RANGE_DATA(r)->stride.kind, PROP_CONST);
  }
  EXPECT_TRUE(asserts([&] { make_constant_range_type(nullptr, bt_->bt_void, 0, 1); },
                      "TYPE_CODE (index_type) != TYPE_CODE_VOID"));
  EXPECT_TRUE(asserts([&] { make_constant_range_type(nullptr, bt_->bt_int0, 0, 1); },
                      "TYPE_LENGTH (index_type) > 0"));
  // A stub index leaves the range's length to be found later.
  type *stub = init_type_integer(of_.get(), 32, 0, "later");
  // While the index type is a stub its length cannot be trusted, so the range takes 0 and flags
  // its target as a stub instead of copying the 4 bytes.
  TYPE_STUB(stub) = 1;
  type *r = make_constant_range_type(nullptr, stub, 0, 3);
  EXPECT_TRUE(TYPE_TARGET_STUB(r));
  EXPECT_EQ(TYPE_LENGTH(r), 0u);
  TYPE_STUB(stub) = 0;
  // Called for its effect on r, not for its result: with the index complete, it copies the length
  // over and clears the flag.
  check_typedef(r);
  EXPECT_FALSE(TYPE_TARGET_STUB(r));
  EXPECT_EQ(TYPE_LENGTH(r), 4u);
}

// Length is the element count times the element length, with both bounds included: 0 to 9 is 10
// ints of 4 bytes, 40 in all. The bounds live in the range type that serves as the array's index.
TEST_F(TypeTest, ArrayLengthsAndBounds) {
  type *a = array_type_for_range(bt_->bt_int, 0, 9);
  EXPECT_EQ(TYPE_CODE(a), TYPE_CODE_ARRAY);
  EXPECT_EQ(TYPE_LENGTH(a), 40u);
  EXPECT_FALSE(TYPE_TARGET_STUB(a));
  // Starting at -1 makes sure that the 0 and 9 below were written by the call.
  int64_t low = -1, high = -1;
  EXPECT_EQ(array_type_bounds(a, &low, &high), 1);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 9);
  EXPECT_EQ(TYPE_INDEX_TYPE(a)->main_type->target_type, bt_->bt_int);

  // A high bound one below the low one makes an array of no elements. Its zero length also sets
  // the target-stub flag, the flag that makes check_typedef look at a range's length again.
  type *empty = array_type_for_range(bt_->bt_int, 3, 2);
  EXPECT_EQ(TYPE_LENGTH(empty), 0u);
  EXPECT_TRUE(TYPE_TARGET_STUB(empty));

  // Two-dimensional: 3 rows of 4 shorts.
  type *row = array_type_for_range(bt_->bt_short, 0, 3);
  EXPECT_EQ(TYPE_LENGTH(array_type_for_range(row, 0, 2)), 24u);

  // A bit stride of 3 over 10 elements: 30 bits in 4 bytes.
  type *range = make_constant_range_type(nullptr, bt_->bt_int, 0, 9);
  type *packed = make_array_type_with_stride(nullptr, bt_->bt_char, range, nullptr, 3);
  EXPECT_EQ(TYPE_LENGTH(packed), 4u);
  EXPECT_EQ(TYPE_FIELD_BITSIZE(packed, 0), 3u);
  // A constant byte stride becomes a bit stride.
  dynamic_prop stride{};
  stride.kind = PROP_CONST;
  stride.data.const_val = 8;
  // The stride of 8 bytes is stored as 64 bits. Ten elements at that distance take 10 * 64 / 8 =
  // 80 bytes, twice what packed ints would need.
  type *strided = make_array_type_with_stride(nullptr, bt_->bt_int, range, &stride, 0);
  EXPECT_EQ(TYPE_LENGTH(strided), 80u);
  EXPECT_EQ(TYPE_FIELD_BITSIZE(strided, 0), 64u);

  // Unknown high bound: no bounds to give.
  type *open = array_type_for_range(bt_->bt_int, 0, 0);
  // The bound is changed in place after the array was built. Asking for both bounds then fails,
  // but passing null for high asks for the low one alone, which is still known.
  TYPE_RANGE_DATA(TYPE_INDEX_TYPE(open))->high.kind = PROP_UNDEFINED;
  EXPECT_EQ(array_type_bounds(open, &low, &high), 0);
  EXPECT_EQ(array_type_bounds(open, &low, nullptr), 1);

  type *str = string_type_for_range(bt_->bt_char, 0, 5);
  EXPECT_EQ(TYPE_CODE(str), TYPE_CODE_STRING);
  EXPECT_EQ(TYPE_LENGTH(str), 6u);
}

// The element decides the owner. An element from an object file gives an array in that file,
// indexed by the file's own int, so the array does not mix owners. Bounds 1 to 4 count 4 shorts, 8
// bytes.
TEST_F(TypeTest, ObjfileArraysUseTheObjfileInt) {
  type *elt = init_type_integer(of_.get(), 16, 0, "short");
  type *a = array_type_for_range(elt, 1, 4);
  EXPECT_EQ(TYPE_OBJFILE(a), of_.get());
  EXPECT_EQ(TYPE_TARGET_TYPE(TYPE_INDEX_TYPE(a)), objfile_builtin_types(of_.get())->ot_int);
  EXPECT_EQ(TYPE_LENGTH(a), 8u);
}

// The vector's element is a char marked as not being text, so it is shown as a number. It shares
// the main record of bt_char, which is why the two are compared through main_type.
TEST_F(TypeTest, VectorsMarkIntegerElementsNotText) {
  type *v = new_vector_type(bt_->bt_char, 4);
  EXPECT_TRUE(TYPE_VECTOR(v));
  EXPECT_TRUE(TYPE_NOTTEXT(TYPE_TARGET_TYPE(v)));
  EXPECT_EQ(TYPE_TARGET_TYPE(v)->main_type, bt_->bt_char->main_type);
  EXPECT_EQ(TYPE_LENGTH(v), 4u);
}

// A set keeps one bit for each value of its domain: 10 values need 10 bits, rounded up to 2 bytes.
// The domain itself is kept as the type of field 0.
TEST_F(TypeTest, SetOfTenElementsTakesTwoBytes) {
  type *domain = make_constant_range_type(nullptr, bt_->bt_int, 0, 9);
  type *s = make_set_type(nullptr, domain);
  EXPECT_EQ(TYPE_CODE(s), TYPE_CODE_SET);
  EXPECT_EQ(TYPE_LENGTH(s), 2u);
  EXPECT_TRUE(TYPE_UNSIGNED(s));
  EXPECT_EQ(TYPE_FIELD_TYPE(s, 0), domain);
}

// The 8-byte types are the edge here: shifting a 64-bit one by all 64 bits is undefined in C++, so
// their extremes cannot come from the plain shift that serves 2 bytes.
TEST_F(TypeTest, UnsignedAndSignedExtremes) {
  uint64_t max = 0;
  get_unsigned_type_max(bt_->bt_unsigned_short, &max);
  EXPECT_EQ(max, 65535u);
  get_unsigned_type_max(bt_->bt_uint64, &max);
  EXPECT_EQ(max, UINT64_MAX);
  int64_t min = 0, smax = 0;
  get_signed_type_minmax(bt_->bt_long_long, &min, &smax);
  EXPECT_EQ(min, INT64_MIN);
  EXPECT_EQ(smax, INT64_MAX);
  EXPECT_TRUE(asserts([&] { get_unsigned_type_max(bt_->bt_int, &max); },
                      "TYPE_CODE (type) == TYPE_CODE_INT && TYPE_UNSIGNED (type)"));
  // This type is an unsigned integer and so passes the first check, but its 16 bytes do not fit
  // the 8-byte result.
  EXPECT_TRUE(asserts([&] { get_unsigned_type_max(bt_->bt_uint128, &max); },
                      "TYPE_LENGTH (type) <= sizeof (ULONGEST)"));
}

// The stored field is the logarithm plus one, leaving 0 free to mean that no alignment was given:
// 1 is stored as 1, and 64 as 7. Only powers of two can be held this way, so 12 is refused, 12 &
// 11 being 8.
TEST_F(TypeTest, AlignmentStoredAndComputed) {
  type *t = alloc_type_arch(arch_.get());
  EXPECT_TRUE(set_type_align(t, 1));
  EXPECT_EQ(t->align_log2, 1u);
  EXPECT_EQ(type_raw_align(t), 1u);
  EXPECT_TRUE(set_type_align(t, 0));
  EXPECT_EQ(type_raw_align(t), 0u);
  EXPECT_TRUE(set_type_align(t, 64));
  EXPECT_EQ(type_raw_align(t), 64u);
  EXPECT_TRUE(asserts([&] { set_type_align(t, 12); }, "(align & (align - 1)) == 0"));

  type_field stat = field("s", bt_->bt_double);
  // A physical name in place of an offset makes the field a static member. It takes no room in the
  // object, so the double does not count and the alignment stays at its starting 1.
  stat.loc_kind = FIELD_LOC_KIND_PHYSNAME;
  EXPECT_EQ(type_alignment(objfile_struct("OnlyStatic", {stat})), 1u);
  EXPECT_EQ(type_alignment(objfile_struct("Unknown", {field("e", bt_->bt_string)})), 0u);
  type *err = objfile_builtin_types(of_.get())->ot_error;
  // One field of unknown alignment makes the whole structure unknown, 0, even after an int has
  // already given 4.
  EXPECT_EQ(type_alignment(objfile_struct("Bad", {field("a", bt_->bt_int), field("e", err)})), 0u);
  type *three = objfile_struct(
      "Three", {field("a", bt_->bt_int), field("b", bt_->bt_int, 32), field("c", bt_->bt_int, 64)});
  // At 12 bytes the length is no power of two, so the 4 can only come from the fields. The array
  // passes on the alignment of its element.
  three->length = 12;
  EXPECT_EQ(type_alignment(array_type_for_range(three, 0, 4)), 4u);
  EXPECT_EQ(type_alignment(bt_->bt_void), 1u);
  EXPECT_EQ(type_alignment(bt_->bt_long_double), 16u);
  // A length that is not a power of two has no alignment.
  EXPECT_EQ(type_alignment(bt_->bt_int24), 0u);
}

// Structures start out sharing one read-only default C++ record and get their own on the first
// write. Writing through the shared pointer would change every class that has none yet.
TEST_F(TypeTest, CplusRecordIsPrivateOnceWritten) {
  type *s = objfile_struct("S", {field("a", bt_->bt_int)});
  EXPECT_EQ(TYPE_CPLUS_SPECIFIC(s), &cplus_struct_default);
  EXPECT_EQ(internal_type_vptr_fieldno(s), -1);
  set_type_vptr_fieldno(s, 0);
  EXPECT_NE(TYPE_CPLUS_SPECIFIC(s), &cplus_struct_default);
  EXPECT_EQ(internal_type_vptr_fieldno(s), 0);
  // The default still holds 0 here. The -1 reported earlier therefore means that the structure had
  // no record of its own, not that -1 was stored.
  EXPECT_EQ(cplus_struct_default.vptr_fieldno, 0);
  set_type_vptr_basetype(s, s);
  type *base = nullptr;
  EXPECT_EQ(find_vptr_fieldno(s, &base), 0);
  EXPECT_EQ(base, s);
  EXPECT_TRUE(asserts([&] { internal_type_vptr_fieldno(bt_->bt_int); },
                      "TYPE_CODE (type) == TYPE_CODE_STRUCT || TYPE_CODE (type) == "
                      "TYPE_CODE_UNION"));

  // A derived class finds its base's and caches it when both share a file.
  type *derived = objfile_struct("D", {field("S", s)});
  // The private record must be attached before n_baseclasses is written, or the count would land
  // in the shared default. A count of 1 makes field 0 the base class S and not an ordinary member.
  attach_cplus_specific_data(derived);
  TYPE_CPLUS_SPECIFIC(derived)->n_baseclasses = 1;
  // Nothing is known about D until find_vptr_fieldno walks to its base. It then stores the answer
  // in D, which is why the same question gives 0 afterwards.
  EXPECT_EQ(internal_type_vptr_fieldno(derived), -1);
  EXPECT_EQ(find_vptr_fieldno(derived, &base), 0);
  EXPECT_EQ(internal_type_vptr_fieldno(derived), 0);
}

// Methods and member pointers both record the class they belong to. For a stub method it is null
// until set, so code reading it early must expect null.
TEST_F(TypeTest, SelfTypesOfMethodsAndMemberPointers) {
  type *s = objfile_struct("S", {});
  type *m = make_stub_method_type(s);
  EXPECT_TRUE(TYPE_STUB(m));
  EXPECT_EQ(internal_type_self_type(m), nullptr);
  set_type_self_type(m, s);
  EXPECT_EQ(internal_type_self_type(m), s);
  type *mp = memberptr_type_of(bt_->bt_int, s);
  EXPECT_EQ(TYPE_CODE(mp), TYPE_CODE_MEMBERPTR);
  EXPECT_EQ(internal_type_self_type(mp), s);
  EXPECT_EQ(TYPE_LENGTH(mp), 4u);
  // The stub is filled in place with an int result, no parameters and varargs, so pointers already
  // held to m now see the finished method.
  reset_to_method_type(m, s, bt_->bt_int, nullptr, 0, 1);
  EXPECT_EQ(TYPE_CODE(m), TYPE_CODE_METHOD);
  EXPECT_TRUE(TYPE_VARARGS(m));
  EXPECT_FALSE(TYPE_STUB(m));
  EXPECT_EQ(internal_type_self_type(m), s);
  EXPECT_TRUE(asserts([&] { internal_type_self_type(bt_->bt_int); }, "bad type") ||
              err_.string().find("bad type") != std::string::npos);
}

// Each property is put at the head of the list, so the newest comes first, and the copy keeps that
// order. The property is copied on adding: p changes to 6 afterwards while ALLOCATED still reads
// 5.
TEST_F(TypeTest, DynamicPropertiesAndEquality) {
  type *t = objfile_struct("S", {});
  dynamic_prop p{};
  p.kind = PROP_CONST;
  p.data.const_val = 5;
  add_dyn_prop(DYN_PROP_ALLOCATED, p, t);
  p.data.const_val = 6;
  add_dyn_prop(DYN_PROP_ASSOCIATED, p, t);
  ASSERT_NE(find_dynamic_property(DYN_PROP_ALLOCATED, t), nullptr);
  EXPECT_EQ(find_dynamic_property(DYN_PROP_ALLOCATED, t)->data.const_val, 5);
  EXPECT_EQ(find_dynamic_property(DYN_PROP_DATA_LOCATION, t), nullptr);
  dynamic_prop_list *copy =
      copy_dynamic_prop_list(&of_->objfile_obstack, t->main_type->dyn_prop_list);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->prop_kind, DYN_PROP_ASSOCIATED);
  ASSERT_NE(copy->next, nullptr);
  EXPECT_EQ(copy->next->prop_kind, DYN_PROP_ALLOCATED);
  remove_dynamic_property(DYN_PROP_ALLOCATED, t);
  EXPECT_EQ(find_dynamic_property(DYN_PROP_ALLOCATED, t), nullptr);
  EXPECT_TRUE(asserts([&] { add_dyn_prop(DYN_PROP_ALLOCATED, p, bt_->bt_int); },
                      "TYPE_OBJFILE_OWNED (type)"));

  int expr_a = 0, expr_b = 0;
  dynamic_prop a{}, b{};
  a.kind = b.kind = PROP_LOCEXPR;
  a.data.baton = &expr_a;
  b.data.baton = &expr_a;
  // Expressions are compared by the address of their baton, not by what it points to: expr_a and
  // expr_b both hold 0 and still count as different.
  EXPECT_TRUE(dynamic_props_equal(a, b));
  b.data.baton = &expr_b;
  EXPECT_FALSE(dynamic_props_equal(a, b));
  // Left at the default kind, properties are equal whatever their data says, so the 9 is ignored.
  // Differing kinds are unequal before any data matters.
  dynamic_prop u1{}, u2{};
  u2.data.const_val = 9;
  EXPECT_TRUE(dynamic_props_equal(u1, u2));
  EXPECT_FALSE(dynamic_props_equal(u1, a));
}

// The flag says opposite to the architecture, not little-endian: it gives little only because this
// architecture is big. A fresh type is used as the flag would stay on a shared one.
TEST_F(TypeTest, ByteOrderFlipsWhenNotDefault) {
  type *t = init_type_integer(of_.get(), 32, 0, "le_int");
  EXPECT_EQ(type_byte_order(t), ZEKARCH_BIG);
  TYPE_ENDIANITY_NOT_DEFAULT(t) = 1;
  EXPECT_EQ(type_byte_order(t), ZEKARCH_LITTLE);
}

// The recursive form looks through wrappers holding a single element: 2 to 2 is one int whatever
// its index, and a structure around that array is still scalar. An empty union passes because no
// member fails the test.
TEST_F(TypeTest, ScalarPredicates) {
  type *one = array_type_for_range(bt_->bt_int, 2, 2);
  EXPECT_FALSE(is_scalar_type(one));
  EXPECT_TRUE(is_scalar_type_recursive(one));
  EXPECT_FALSE(is_scalar_type_recursive(array_type_for_range(bt_->bt_int, 0, 1)));
  EXPECT_TRUE(is_scalar_type_recursive(objfile_struct("W", {field("a", one)})));
  EXPECT_TRUE(is_scalar_type_recursive(objfile_struct("U", {}, TYPE_CODE_UNION)));
  EXPECT_TRUE(is_integral_type(bt_->bt_bool));
  EXPECT_FALSE(is_integral_type(bt_->bt_float));
  EXPECT_TRUE(is_floating_type(bt_->bt_decdouble));
  EXPECT_TRUE(can_dereference(pointer_type_of(bt_->bt_int)));
  EXPECT_FALSE(can_dereference(bt_->bt_data_ptr));
}

// The two directions fail differently: an unknown name raises an error, while flags without a name
// give null, which callers have to check.
TEST_F(TypeTest, AddressSpaceNames) {
  EXPECT_EQ(address_space_name_to_flags(arch_.get(), "code"), TYPE_INSTANCE_FLAG_CODE_SPACE);
  EXPECT_EQ(address_space_name_to_flags(arch_.get(), "data"), TYPE_INSTANCE_FLAG_DATA_SPACE);
  EXPECT_EQ(error_of([&] { address_space_name_to_flags(arch_.get(), "far"); }),
            "Unknown address space specifier: \"far\"");
  EXPECT_STREQ(address_space_flags_to_name(arch_.get(), TYPE_INSTANCE_FLAG_DATA_SPACE), "data");
  EXPECT_EQ(address_space_flags_to_name(arch_.get(), TYPE_INSTANCE_FLAG_ADDRESS_CLASS_1), nullptr);
}

TEST_F(TypeTest, AnArchitecturelessBuildSaysWhatIsMissing) {
  // A record made from the base type has no answers of its own, so each hook raises the same
  // error. The arguments passed are real ones, leaving the hook itself as the only cause.
  type_arch none;
  zekarch *arch = arch_.get();
  unsigned flags = 0;
  const std::function<void()> asks[] = {
      [&] { none.storage(arch); },
      [&] { none.byte_order(arch); },
      [&] { none.ptr_bit(arch); },
      [&] { none.addressable_memory_unit_size(arch); },
      [&] { none.type_align(arch, bt_->bt_int); },
      [&] { none.address_class_name_to_flags(arch, "far", &flags); },
      [&] { none.address_class_flags_to_name(arch, 1); },
      [&] { none.sizes(arch); },
      [&] { none.table(arch, type_arch_table::error_type); },
      [&] { none.set_table(arch, type_arch_table::error_type, nullptr); },
  };
  for (const auto &ask : asks)
    EXPECT_EQ(error_of(ask), "The architecture record is not supported by this build.");
  // The debugger's answers come from the record, its tables made once.
  type_arch &record = type_arch_hooks();
  EXPECT_EQ(record.byte_order(arch), ZEKARCH_BIG);
  EXPECT_EQ(record.ptr_bit(arch), 32);
  EXPECT_EQ(record.sizes(arch).long_long_bit, 64);
  EXPECT_FALSE(record.address_class_name_to_flags(arch, "far", &flags));
  EXPECT_EQ(record.table(arch, type_arch_table::builtin_types), bt_);
  // The error type is asked for before the table is read, since asking is what fills the slot. The
  // second request must find that same type, as types are compared by address.
  type *error = arch_error_type(arch);
  EXPECT_EQ(record.table(arch, type_arch_table::error_type), error);
  EXPECT_EQ(arch_error_type(arch), error);
}

TEST_F(TypeTest, AnObjectFilelessBuildSaysWhatIsMissing) {
  // As with the architecture record, every hook of the plain base raises, including the ones that
  // would only store or count something.
  type_objfile none;
  objfile *of = of_.get();
  const std::function<void()> asks[] = {
      [&] { none.storage(of); }, [&] { none.count_type(of); }, [&] { none.arch(of); },
      [&] { none.name(of); },    [&] { none.table(of); },      [&] { none.set_table(of, nullptr); },
  };
  for (const auto &ask : asks)
    EXPECT_EQ(error_of(ask), "The object-file record is not supported by this build.");
  // The debugger's answers come from the record: its storage, its count and
  // the slot that keeps its table of ready-made types.
  type_objfile &record = type_objfile_hooks();
  EXPECT_EQ(record.storage(of), &of->objfile_obstack);
  EXPECT_EQ(record.arch(of), arch_.get());
  EXPECT_STREQ(record.name(of), "prog");
  // Allocation reports to the record, so one new type raises the file's count by exactly 1.
  const unsigned before = of->n_types;
  type *t = alloc_type(of);
  EXPECT_EQ(of->n_types, before + 1);
  EXPECT_EQ(TYPE_OBJFILE(t), of);
  // A new object file starts without a table. Reading the slot does not create one;
  // objfile_builtin_types does so on first use and stores it, and the types in it belong to that
  // file.
  objfile fresh(arch_.get(), "fresh");
  EXPECT_EQ(record.table(&fresh), nullptr);
  const objfile_builtin_type_table *table = objfile_builtin_types(&fresh);
  EXPECT_EQ(record.table(&fresh), table);
  EXPECT_EQ(objfile_builtin_types(&fresh), table);
  EXPECT_EQ(TYPE_OBJFILE(table->ot_int), &fresh);
}

}  // namespace
