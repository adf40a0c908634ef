// Dynamic types: what counts as dynamic, and the static copies made for
// one object (ranges, counts, strides, allocation, data locations,
// references, structs and unions), with a fake property evaluator.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "zek/types/dwarf_property_hooks.h"
#include "zek/types/dyntype.h"
#include "zek/types/type_language.h"
#include "zek/lang/language.h"
#include "zek/inferior/target_memory_hooks.h"
#include "zek/tests/type_test_env.h"

namespace {

// What a computed property evaluates to in these tests: a constant, the
// address of the object being resolved plus an offset, or nothing.
struct fake_expr {
  // A fails expression reaches the default case of fake_evaluate, which returns false and leaves
  // the output alone, so resolution has to cope with a property that has no value.
  enum { value, object_address, fails } kind;
  int64_t number;
};

// Stands in for the expression evaluator: constants are copied out, PROP_LOCEXPR properties are
// worked out from their fake_expr, and the remaining kinds return false without touching *out.
bool fake_evaluate(const dynamic_prop *prop, frame_info *, const property_addr_info *addr_stack,
                   uint64_t *out) {
  if (prop->kind == PROP_CONST) {
    *out = static_cast<uint64_t>(prop->data.const_val);
    return true;
  }
  if (prop->kind != PROP_LOCEXPR) return false;
  // The baton is an untyped pointer, so every PROP_LOCEXPR property reaching this evaluator has to
  // carry a fake_expr, as computed() arranges.
  const auto *e = static_cast<const fake_expr *>(prop->data.baton);
  switch (e->kind) {
    case fake_expr::value:
      *out = static_cast<uint64_t>(e->number);
      return true;
    // Reads addr_stack, so an expression of this kind needs an address entry. With number 8 and an
    // object at 0x3000 it yields 0x3008.
    case fake_expr::object_address:
      *out = addr_stack->addr + static_cast<uint64_t>(e->number);
      return true;
    default:
      return false;
  }
}

class DynTypeTest : public zektest::TypeTest {
 protected:
  // Installs the fake evaluator and memory reader, then selects C again for each test, because
  // some tests switch the language to Fortran.
  void SetUp() override {
    TypeTest::SetUp();
    evaluator_.emplace(fake_evaluate);
    memory_.emplace(offset_memory_);
    select_language(language_c);
    int_ = init_type_integer(of_.get(), 32, 0, "int");
    char_ = init_type_integer(of_.get(), 8, 0, "char");
  }

  // Keeps the pointer rather than a copy, so E must outlive each resolution of a type built from
  // the property. The tests hold their expressions as locals for that reason.
  dynamic_prop computed(fake_expr *e) {
    dynamic_prop p{};
    p.kind = PROP_LOCEXPR;
    p.data.baton = e;
    return p;
  }
  static dynamic_prop constant(int64_t v) {
    dynamic_prop p{};
    p.kind = PROP_CONST;
    p.data.const_val = v;
    return p;
  }

  // An int array indexed LOW..HIGH.
  type *array_over(const dynamic_prop &low, const dynamic_prop &high, type *element = nullptr) {
    type *range = create_range_type(nullptr, int_, &low, &high, 0);
    // Both bounds are inclusive, so the array has high - low + 1 elements: 0..3 over the 32-bit
    // int is four elements, 16 bytes.
    return make_array_type(nullptr, element ? element : int_, range);
  }

  // Undoes SetUp in reverse order, removing the two hooks before the base fixture is torn down.
  void TearDown() override {
    memory_.reset();
    evaluator_.reset();
    TypeTest::TearDown();
  }

  // Memory whose address at ADDR is ADDR + 0x100.
  struct offset_memory : typed_address_reader {
    uint64_t read(uint64_t addr, type *) override { return addr + 0x100; }
  } offset_memory_;
  // Optional, so that the hooks start in SetUp and end in TearDown. memory_ is declared after
  // offset_memory_, and members are destroyed in reverse order, so the hook also goes before the
  // reader it was given.
  std::optional<zektest::scoped_property_evaluator> evaluator_;
  std::optional<zektest::scoped_hooks<typed_address_reader>> memory_;
  type *int_ = nullptr, *char_ = nullptr;
};

TEST_F(DynTypeTest, StaticTypesAreReturnedAsGiven) {
  // The last argument of field() is a bit position: 32 puts b at byte 4, right after the int.
  type *s =
      objfile_struct("s", {field("a", int_), field("b", array_over(constant(0), constant(3)), 32)});
  // Four bytes for a plus four ints for b: 4 + 4 * 4 = 20.
  TYPE_LENGTH(s) = 20;
  EXPECT_FALSE(type_is_dynamic(s));
  // Pointer equality is the point: a type with nothing to resolve is not copied, whatever address
  // is passed.
  EXPECT_EQ(type_resolve_dynamic(s, nullptr, 0x1000), s);
  EXPECT_EQ(type_resolve_dynamic(int_, nullptr, 0), int_);
}

TEST_F(DynTypeTest, WhatIsDynamic) {
  fake_expr five{fake_expr::value, 5};
  type *vla = array_over(constant(0), computed(&five));
  EXPECT_TRUE(type_is_dynamic(vla));
  // The typedef and the struct have no dynamic property of their own; the answer comes from the
  // array they lead to.
  EXPECT_TRUE(type_is_dynamic(typedef_of("vla_t", vla)));
  EXPECT_TRUE(type_is_dynamic(objfile_struct("h", {field("n", int_), field("v", vla, 32)})));
  // A reference counts only at the top.
  type *ref = lvalue_reference_type_of(vla);
  EXPECT_TRUE(type_is_dynamic(ref));
  // The false argument says the reference is not at the top, which is also the position of the
  // field in struct r below.
  EXPECT_FALSE(is_dynamic_type_internal(ref, false));
  EXPECT_FALSE(type_is_dynamic(objfile_struct("r", {field("r", ref)})));

  // The bounds are constant here, so the property added next is the sole reason for the answer.
  // For DYN_PROP_ASSOCIATED even a constant value is enough.
  type *fixed = array_over(constant(0), constant(1));
  add_dyn_prop(DYN_PROP_ASSOCIATED, constant(1), fixed);
  EXPECT_TRUE(type_is_dynamic(fixed));
  type *strided = array_over(constant(0), constant(1));
  add_dyn_prop(DYN_PROP_BYTE_STRIDE, computed(&five), strided);
  EXPECT_TRUE(type_is_dynamic(strided));
  type *located = objfile_struct("loc", {field("a", int_)});
  // Unlike the associated property above, a constant data location does not make the type dynamic;
  // adding a computed one turns the answer.
  add_dyn_prop(DYN_PROP_DATA_LOCATION, constant(4), located);
  EXPECT_FALSE(type_is_dynamic(located));
  add_dyn_prop(DYN_PROP_DATA_LOCATION, computed(&five), located);
  EXPECT_TRUE(type_is_dynamic(located));
}

TEST_F(DynTypeTest, RangesFromCountsAndUnknownBounds) {
  fake_expr one{fake_expr::value, 1}, five{fake_expr::value, 5}, unknown{fake_expr::fails, 0};
  dynamic_prop low = computed(&one), count = computed(&five);
  type *range = create_range_type(nullptr, int_, &low, &count, 0);
  // High now holds a number of elements, so the last index is low + count - 1. With low 1 and
  // count 5 that is 5.
  TYPE_RANGE_DATA(range)->flag_upper_bound_is_count = 1;
  // Address 0 will do, since none of the three expressions uses the object's address.
  property_addr_info info{range, nullptr, 0, nullptr};
  type *r = resolve_dynamic_range(range, &info);
  EXPECT_NE(r, range);
  EXPECT_EQ(TYPE_RANGE_DATA(r)->low.kind, PROP_CONST);
  EXPECT_EQ(TYPE_RANGE_DATA(r)->low.data.const_val, 1);
  EXPECT_EQ(TYPE_RANGE_DATA(r)->high.data.const_val, 5);
  EXPECT_TRUE(TYPE_RANGE_DATA(r)->flag_bound_evaluated);
  // The range passed in keeps its computed bound: resolution fills in a copy, so the same range
  // can be resolved again for another object.
  EXPECT_EQ(TYPE_RANGE_DATA(range)->low.kind, PROP_LOCEXPR);

  TYPE_RANGE_DATA(range)->low = computed(&unknown);
  r = resolve_dynamic_range(range, &info);
  EXPECT_EQ(TYPE_RANGE_DATA(r)->low.kind, PROP_UNDEFINED);
  EXPECT_EQ(TYPE_RANGE_DATA(r)->high.kind, PROP_CONST);
  // With no known low bound the count is taken from 0, giving 0 + 5 - 1 = 4, while low itself
  // stays undefined.
  EXPECT_EQ(TYPE_RANGE_DATA(r)->high.data.const_val, 4);
  EXPECT_TRUE(asserts([&] { resolve_dynamic_range(int_, &info); },
                      "TYPE_CODE (dyn_range_type) == TYPE_CODE_RANGE"));
}

TEST_F(DynTypeTest, ArraysResolveLengthAndStrides) {
  fake_expr four{fake_expr::value, 4}, twelve{fake_expr::value, 12}, three{fake_expr::value, 3},
      unknown{fake_expr::fails, 0};
  type *vla = array_over(constant(0), computed(&four));
  type *r = type_resolve_dynamic(vla, nullptr, 0x2000);
  EXPECT_EQ(TYPE_CODE(r), TYPE_CODE_ARRAY);
  // Bounds 0..4 make five ints of 4 bytes each.
  EXPECT_EQ(TYPE_LENGTH(r), 20u);
  // The unresolved array never gets a length written into it; only the copy has one.
  EXPECT_EQ(TYPE_LENGTH(vla), 0u);

  type *bit_strided = array_over(constant(0), computed(&four));
  // A range's stride is in bits. Twelve is not a whole number of bytes, so resolving raises an
  // error instead of rounding.
  TYPE_RANGE_DATA(TYPE_INDEX_TYPE(bit_strided))->stride = computed(&twelve);
  EXPECT_EQ(error_of([&] { type_resolve_dynamic(bit_strided, nullptr, 0); }),
            "bit strides that are not a multiple of the byte size are currently not supported");

  type *byte_strided = array_over(constant(0), constant(1), char_);
  add_dyn_prop(DYN_PROP_BYTE_STRIDE, computed(&three), byte_strided);
  r = type_resolve_dynamic(byte_strided, nullptr, 0);
  // The byte stride 3 is stored on the element field in bits, 3 * 8 = 24. Two elements then take 6
  // bytes, although two chars alone would take 2.
  EXPECT_EQ(TYPE_FIELD_BITSIZE(r, 0), 24u);
  EXPECT_EQ(TYPE_LENGTH(r), 6u);
  // The copy drops the property once its value is in the bit size, while the original keeps it for
  // the next resolution.
  EXPECT_EQ(find_dynamic_property(DYN_PROP_BYTE_STRIDE, r), nullptr);
  EXPECT_NE(find_dynamic_property(DYN_PROP_BYTE_STRIDE, byte_strided), nullptr);

  type *unknown_stride = array_over(constant(0), constant(1));
  TYPE_NAME(unknown_stride) = "arr";
  add_dyn_prop(DYN_PROP_BYTE_STRIDE, computed(&unknown), unknown_stride);
  // Emptied so that the search below can only match text from this resolution.
  err_.clear();
  r = type_resolve_dynamic(unknown_stride, nullptr, 0);
  EXPECT_NE(err_.string().find("cannot determine array stride for type arr"), std::string::npos)
      << err_.string();
  // A stride that cannot be evaluated gives a warning and no recorded stride, and the array is
  // still resolved.
  EXPECT_EQ(TYPE_FIELD_BITSIZE(r, 0), 0u);

  // Multi-dimensional: the inner dimension is resolved too.
  type *inner = array_over(constant(0), computed(&four));
  // The outer bounds are constant, so only the element type makes this array dynamic. Each inner
  // array is 5 * 4 = 20 bytes, and two of them make 40.
  type *outer = array_over(constant(0), constant(1), inner);
  r = type_resolve_dynamic(outer, nullptr, 0);
  EXPECT_EQ(TYPE_LENGTH(TYPE_TARGET_TYPE(r)), 20u);
  EXPECT_EQ(TYPE_LENGTH(r), 40u);
}

TEST_F(DynTypeTest, AllocationAndDataLocation) {
  fake_expr zero{fake_expr::value, 0}, four{fake_expr::value, 4},
      here{fake_expr::object_address, 8};
  type *alloc = array_over(constant(0), computed(&four));
  add_dyn_prop(DYN_PROP_ALLOCATED, computed(&zero), alloc);
  // The property is still an expression here, so it cannot yet say that the array is unallocated;
  // after resolution it is the constant 0 and can.
  EXPECT_FALSE(type_is_unallocated(alloc));
  type *r = type_resolve_dynamic(alloc, nullptr, 0);
  // Not allocated means length 0, even though the bound expression would have given 0..4 and 20
  // bytes.
  EXPECT_EQ(TYPE_LENGTH(r), 0u);
  EXPECT_TRUE(type_is_unallocated(r));
  // The array carries no associated property, and its absence does not count as unassociated.
  EXPECT_FALSE(type_is_unassociated(r));

  type *located = array_over(constant(0), computed(&four));
  add_dyn_prop(DYN_PROP_DATA_LOCATION, computed(&here), located);
  r = type_resolve_dynamic(located, nullptr, 0x3000);
  const dynamic_prop *loc = find_dynamic_property(DYN_PROP_DATA_LOCATION, r);
  ASSERT_NE(loc, nullptr);
  // The location expression is replaced in the copy by its result, 0x3000 + 8, so later readers
  // need no evaluator.
  EXPECT_EQ(loc->kind, PROP_CONST);
  EXPECT_EQ(loc->data.const_val, 0x3008);

  string_file sf;
  print_not_allocated(&sf);
  print_not_associated(&sf);
  EXPECT_EQ(sf.string(), "<not allocated><not associated>");
}

TEST_F(DynTypeTest, StructsGrowToTheirResolvedFields) {
  // Three counts the elements: the expression holds the upper bound 2, and 0..2 is three ints, 12
  // bytes.
  fake_expr three{fake_expr::value, 2}, field_addr{fake_expr::object_address, 0};
  type *vla = array_over(constant(0), computed(&three));
  type *s = objfile_struct("hdr", {field("n", int_), field("v", vla, 32)});
  // The declared length covers only n. In C the resolved copy grows to the end of its last field,
  // 4 + 12 = 16.
  TYPE_LENGTH(s) = 4;
  type *r = type_resolve_dynamic(s, nullptr, 0x100);
  EXPECT_NE(r, s);
  EXPECT_EQ(TYPE_LENGTH(r), 16u);
  // The original struct still points at the unresolved array, so the fields are copied along with
  // the struct.
  EXPECT_EQ(TYPE_FIELD_TYPE(s, 1), vla);
  EXPECT_EQ(TYPE_LENGTH(TYPE_FIELD_TYPE(r, 1)), 12u);

  // Field addresses are the object's plus the field's byte offset.
  type *located = array_over(constant(0), constant(0));
  // With offset 0 the expression returns the very address the field is resolved at: bit 64 is byte
  // 8, so 0x100 + 8 = 0x108.
  add_dyn_prop(DYN_PROP_DATA_LOCATION, computed(&field_addr), located);
  type *s2 = objfile_struct("s2", {field("n", int_), field("p", located, 64)});
  r = type_resolve_dynamic(s2, nullptr, 0x100);
  EXPECT_EQ(find_dynamic_property(DYN_PROP_DATA_LOCATION, TYPE_FIELD_TYPE(r, 1))->data.const_val,
            0x108);

  // Fortran keeps the declared length.
  select_language(language_fortran);
  EXPECT_EQ(TYPE_LENGTH(type_resolve_dynamic(s, nullptr, 0x100)), 4u);

  // Fortran is still selected, so this also shows that keeping the declared length does not apply
  // to unions. The length is that of the largest member, 12 rather than 4.
  type *u = objfile_struct("u", {field("a", int_), field("v", vla)}, TYPE_CODE_UNION);
  EXPECT_EQ(TYPE_LENGTH(type_resolve_dynamic(u, nullptr, 0)), 12u);

  type *bad = objfile_struct("bad", {field("v", vla)});
  // Without a plain bit position the field's address cannot be worked out, and resolving stops
  // with an error.
  TYPE_FIELD(bad, 0).loc_kind = FIELD_LOC_KIND_DWARF_BLOCK;
  EXPECT_EQ(error_of([&] { type_resolve_dynamic(bad, nullptr, 0); }),
            "Cannot determine struct field location (invalid location kind)");
}

TEST_F(DynTypeTest, ReferencesAreFollowedAtTheTop) {
  // The second expression returns the address its object is resolved at, so the data location
  // reveals which address the reference led to.
  fake_expr two{fake_expr::value, 2}, here{fake_expr::object_address, 0};
  type *vla = array_over(constant(0), computed(&two));
  add_dyn_prop(DYN_PROP_DATA_LOCATION, computed(&here), vla);
  type *ref = lvalue_reference_type_of(vla);
  // From target memory: the fake reader answers the address plus 0x100.
  type *r = type_resolve_dynamic(ref, nullptr, 0x40);
  EXPECT_NE(r, ref);
  EXPECT_EQ(TYPE_CODE(r), TYPE_CODE_REF);
  type *target = TYPE_TARGET_TYPE(r);
  EXPECT_EQ(TYPE_LENGTH(target), 12u);
  // The reference sits at 0x40, the fake memory answers 0x140 for it, and the array is resolved
  // there.
  EXPECT_EQ(find_dynamic_property(DYN_PROP_DATA_LOCATION, target)->data.const_val, 0x140);
  // From the value's contents: a big-endian pointer.
  const unsigned char bytes[] = {0x00, 0x00, 0x12, 0x34};
  r = type_resolve_dynamic(ref, bytes, 0x40);
  EXPECT_EQ(find_dynamic_property(DYN_PROP_DATA_LOCATION, TYPE_TARGET_TYPE(r))->data.const_val,
            0x1234);
  // Inside a struct the reference is left alone.
  type *holder = objfile_struct("holder", {field("r", ref)});
  // A struct whose only candidate is a reference is not dynamic, so the same pointer comes back.
  EXPECT_EQ(type_resolve_dynamic(holder, nullptr, 0x40), holder);
}

// A computed bound is no number until the range is resolved: the bounds of
// the unresolved range are refused rather than read from the expression.
TEST_F(DynTypeTest, ComputedBoundsHaveNoDiscreteBounds) {
  fake_expr seven{fake_expr::value, 7};
  dynamic_prop c7 = computed(&seven), one = constant(1);
  int64_t low = 0, high = 0;
  // A negative result means there are no bounds. The two checks put the computed bound on the high
  // side and then on the low side, since either one is enough to refuse.
  EXPECT_LT(discrete_type_bounds(create_range_type(nullptr, int_, &one, &c7, 0), &low, &high), 0);
  EXPECT_LT(discrete_type_bounds(create_range_type(nullptr, int_, &c7, &one, 0), &low, &high), 0);
  // A bare range can be resolved at the top, without an array around it.
  type *resolved = type_resolve_dynamic(create_range_type(nullptr, int_, &one, &c7, 0), nullptr, 0);
  ASSERT_EQ(discrete_type_bounds(resolved, &low, &high), 1);
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 7);
}

TEST_F(DynTypeTest, ALanguagelessBuildSaysWhatIsMissing) {
  // The base class with nothing overridden, as used where no language table is linked in: each
  // question raises an error instead of returning a made-up default.
  type_language none;
  const struct {
    std::function<void()> ask;
    const char *error;
  } cases[] = {
      {[&] { none.keeps_declared_record_length(); },
       "The language table is not supported by this build."},
      {[&] { none.method_pointer_size(int_); }, "The C++ ABI is not supported by this build."},
  };
  for (const auto &c : cases) EXPECT_EQ(error_of(c.ask), c.error);
  // The debugger's answers come from the language table.
  select_language(language_fortran);
  // The two checks need different languages selected, because the answer follows the language
  // current at the time of the call.
  EXPECT_TRUE(type_language_hooks().keeps_declared_record_length());
  select_language(language_c);
  EXPECT_FALSE(type_language_hooks().keeps_declared_record_length());
}

}  // namespace
