// Type sameness, deep equality, class distance, conversion ranks, badness
// comparison and the shallow and deep type copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libmoru/hashtab.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/value/cp_hooks.h"
#include "zek/value/type_compare.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/value.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"

namespace {

using zektest::TypeTest;

// A value as the ranking sees it: a type, lvalue-ness and an integer.
value *number_value(type *t, bool lvalue, int64_t number) {
  value *v = value_from_integer(t, number);
  // Changes the tag and nothing else. No address is set, so the value serves for ranking and not
  // for reading target memory.
  if (lvalue) value_lval_ref(v) = lval_memory;
  return v;
}

class RankTest : public TypeTest {
 protected:
  // Builds the chain C : B : A. The order matters, since each class needs its base made already.
  void SetUp() override {
    TypeTest::SetUp();
    a_ = class_with_base("A", nullptr);
    b_ = class_with_base("B", a_);
    c_ = class_with_base("C", b_);
  }
  // Strictness and debugging are settings shared by the whole process, so they go back to their
  // defaults here even when a test stops halfway. Values are released before the types they refer
  // to.
  void TearDown() override {
    value_chain_release_all();
    strict_type_checking() = true;
    overload_debug() = 0;
    TypeTest::TearDown();
  }

  // A class of one int member, after its base class when one is given.
  type *class_with_base(const char *name, type *base, bool private_base = false) {
    type *t = base ? objfile_struct(name, {field(nullptr, base), field("m", bt_->bt_int, 32)})
                   : objfile_struct(name, {field("m", bt_->bt_int)});
    // Each step adds one 4-byte member, so A, B and C are 4, 8 and 12 bytes long.
    TYPE_LENGTH(t) = base ? TYPE_LENGTH(base) + 4 : 4;
    if (base) {
      attach_cplus_specific_data(t);
      // This count is what turns field 0 into a base class; without it the field would be an
      // ordinary member. A class without a base gets no C++ data of its own here.
      TYPE_CPLUS_SPECIFIC(t)->n_baseclasses = 1;
      if (private_base) {
        auto *bits = static_cast<unsigned char *>(type_obstack_zalloc(t, 1));
        // Bit 0 stands for field 0, the base. One byte is enough for the two fields.
        bits[0] = 1;
        TYPE_CPLUS_SPECIFIC(t)->private_field_bits = bits;
      }
    }
    return t;
  }

  // Has no enumerators, as ranking looks at the kind of type. The flag separates a scoped enum,
  // which does not convert to or from int, from a plain one.
  type *enum_type(const char *name, bool declared_class = false) {
    type *t = alloc_type(of_.get());
    type_set_code(t, TYPE_CODE_ENUM);
    TYPE_NAME(t) = name;
    TYPE_LENGTH(t) = 4;
    TYPE_DECLARED_CLASS(t) = declared_class;
    return t;
  }

  type *a_ = nullptr, *b_ = nullptr, *c_ = nullptr;
};

// Both parts have to agree, so a right rank with a wrong subrank still fails.
bool same_rank(conversion_rank a, conversion_rank b) {
  return a.rank == b.rank && a.subrank == b.subrank;
}

TEST_F(RankTest, OneTypeTable) {
  const builtin_types &bt = *bt_;
  type *ci = make_cv_type(1, 0, bt.bt_int);
  type *cvi = make_cv_type(1, 1, bt.bt_int);
  type *int_typedef = typedef_of("myint", bt.bt_int);
  type *plain_enum = enum_type("color");
  type *class_enum = enum_type("scoped", true);
  // Serves as an argument on its own and as the target of a pointer parameter, to show that a
  // function decays to a pointer at no cost.
  type *func = lookup_function_type_with_arguments(bt.bt_int, 0, nullptr);
  struct row {
    const char *what;
    type *parm, *arg;
    // Written as {rank, subrank}, lower being better and 100 meaning no conversion. The subrank
    // orders conversions of one rank: const adds 1 and volatile 2, so const volatile int gives {1,
    // 3}. For classes it is the number of steps to the base, so C* for A* is {1, 2}, while C for A
    // by value is {2, 2}.
    conversion_rank want;
  } rows[] = {
      {"int for int", bt.bt_int, bt.bt_int, {0, 0}},
      {"typedef seen through", bt.bt_int, int_typedef, {0, 0}},
      {"unsigned int exact", bt.bt_unsigned_int, bt.bt_unsigned_int, {0, 0}},
      {"int for long, same length", bt.bt_long, bt.bt_int, {1, 0}},
      {"long for int, same length", bt.bt_int, bt.bt_long, {2, 0}},
      {"unsigned long for unsigned int", bt.bt_unsigned_long, bt.bt_unsigned_int, {1, 0}},
      {"signed for unsigned", bt.bt_unsigned_int, bt.bt_int, {2, 0}},
      {"short promoted", bt.bt_int, bt.bt_short, {1, 0}},
      {"long long narrowed", bt.bt_int, bt.bt_long_long, {2, 0}},
      {"plain char for int", bt.bt_int, bt.bt_char, {1, 0}},
      {"const int for int", bt.bt_int, ci, {1, 1}},
      {"const volatile int for int", bt.bt_int, cvi, {1, 3}},
      {"float for int", bt.bt_int, bt.bt_float, {2, 0}},
      {"pointer for int", bt.bt_int, pointer_type_of(bt.bt_int), {10, 0}},
      {"enum for int", bt.bt_int, plain_enum, {1, 0}},
      {"enum class for int", bt.bt_int, class_enum, {100, 0}},
      {"int for enum", plain_enum, bt.bt_int, {2, 0}},
      {"int for enum class", class_enum, bt.bt_int, {100, 0}},
      {"float promoted", bt.bt_double, bt.bt_float, {1, 0}},
      {"double narrowed", bt.bt_float, bt.bt_double, {2, 0}},
      {"int for double", bt.bt_double, bt.bt_int, {2, 0}},
      {"int for bool", bt.bt_bool, bt.bt_int, {3, 0}},
      {"pointer for bool", bt.bt_bool, pointer_type_of(bt.bt_char), {3, 0}},
      {"bool for bool", bt.bt_bool, bt.bt_bool, {0, 0}},
      {"float for complex", bt.bt_complex, bt.bt_float, {1, 0}},
      {"signed char for char", bt.bt_char, bt.bt_signed_char, {2, 0}},
      {"unsigned char for char", bt.bt_char, bt.bt_unsigned_char, {2, 0}},
      {"unsigned char exact", bt.bt_unsigned_char, bt.bt_unsigned_char, {0, 0}},
      {"int* for void*", pointer_type_of(bt.bt_void), pointer_type_of(bt.bt_int), {2, 0}},
      {"C* for A*", pointer_type_of(a_), pointer_type_of(c_), {1, 2}},
      {"A* for C*", pointer_type_of(c_), pointer_type_of(a_), {100, 0}},
      {"C for A", a_, c_, {2, 2}},
      {"array for pointer",
       pointer_type_of(bt.bt_int),
       array_type_for_range(bt.bt_int, 0, 3),
       {0, 0}},
      {"function for function pointer", pointer_type_of(func), func, {0, 0}},
      {"int for pointer (no value)", pointer_type_of(bt.bt_char), bt.bt_int, {100, 0}},
      {"int for struct", a_, bt.bt_int, {100, 0}},
      {"reference seen through", lvalue_reference_type_of(bt.bt_int), bt.bt_short, {1, 1}},
  };
  for (const row &r : rows) {
    // No value is passed, so rules that look at one do not apply: int for a pointer is 100 here,
    // although a zero would be accepted.
    conversion_rank got = rank_one_type(r.parm, r.arg, nullptr);
    EXPECT_TRUE(same_rank(got, r.want))
        << r.what << ": got (" << got.rank << ", " << got.subrank << ")";
  }
}

TEST_F(RankTest, IntegersForPointersDependOnTheValueAndStrictness) {
  type *pc = pointer_type_of(bt_->bt_char);
  value *zero = number_value(bt_->bt_int, false, 0), *five = number_value(bt_->bt_int, false, 5);
  // Zero counts as a null pointer, so it converts even under strict checking. Five does so only
  // with strict checking off, and then at the worse rank 3.
  EXPECT_TRUE(same_rank(rank_one_type(pc, bt_->bt_int, zero), {2, 0}));
  EXPECT_TRUE(same_rank(rank_one_type(pc, bt_->bt_int, five), {100, 0}));
  strict_type_checking() = false;
  EXPECT_TRUE(same_rank(rank_one_type(pc, bt_->bt_int, five), {3, 0}));
}

TEST_F(RankTest, ReferenceParametersLookAtLvalues) {
  type *ci = make_cv_type(1, 0, bt_->bt_int);
  type *ref = lvalue_reference_type_of(bt_->bt_int);
  type *cref = lvalue_reference_type_of(ci);
  type *rref = rvalue_reference_type_of(bt_->bt_int);
  value *rv = number_value(bt_->bt_int, false, 1), *lv = number_value(bt_->bt_int, true, 1);
  EXPECT_TRUE(same_rank(rank_one_type(ref, bt_->bt_int, rv), {100, 0}));
  // For an rvalue the const reference gives {2, 2} and the rvalue reference {2, 1}, so an overload
  // taking int&& wins, as in C++. A plain reference cannot bind to an rvalue, nor an rvalue
  // reference to an lvalue, and both give 100.
  EXPECT_TRUE(same_rank(rank_one_type(cref, bt_->bt_int, rv), {2, 2}));
  EXPECT_TRUE(same_rank(rank_one_type(rref, bt_->bt_int, rv), {2, 1}));
  EXPECT_TRUE(same_rank(rank_one_type(rref, bt_->bt_int, lv), {100, 0}));
  EXPECT_TRUE(same_rank(rank_one_type(ref, bt_->bt_int, lv), {0, 1}));
}

TEST_F(RankTest, FunctionVectorsCountArguments) {
  value *i1 = number_value(bt_->bt_int, true, 1), *s1 = number_value(bt_->bt_short, true, 1),
        *f1 = number_value(bt_->bt_float, true, 1);
  // The vector has one entry more than there are arguments. Entry 0 ranks the count, here 100
  // because three arguments meet two parameters. Entries 1 and 2 rank the pairs, and entry 3 is
  // 100 because the float has no parameter to go to.
  badness_vector bv = rank_function({bt_->bt_int, bt_->bt_int}, {i1, s1, f1});
  ASSERT_EQ(bv.size(), 4u);
  EXPECT_TRUE(same_rank(bv[0], {100, 0}));
  EXPECT_TRUE(same_rank(bv[1], {0, 0}));
  EXPECT_TRUE(same_rank(bv[2], {1, 0}));
  EXPECT_TRUE(same_rank(bv[3], {100, 0}));
  badness_vector exact = rank_function({bt_->bt_int}, {i1});
  // One argument for one parameter, so the entry for the count is an exact match.
  EXPECT_TRUE(same_rank(exact[0], {0, 0}));
}

TEST_F(RankTest, OverloadDebuggingTracesEachRankedPair) {
  overload_debug() = 1;
  rank_one_type(bt_->bt_double, bt_->bt_int, nullptr);
  // The parameter is passed first but the argument is printed first. The whole text is compared,
  // so a second trace line would fail the test as well.
  EXPECT_EQ(err_.string(), "------ Arg is int [8], parm is double [9]\n");
}

TEST_F(RankTest, StrictCheckingSetting) {
  static bool registered = false;
  // The command lists outlive the fixture, so the commands are added once per process, even if
  // this test is run repeatedly.
  if (!registered) {
    init_type_settings();
    registered = true;
  }
  const char *line = "type";
  cmd_list_element *set = lookup_command(&line, &cli_lists.setchecklist, "", 0, 1);
  // The lookup takes the pointer by address and moves it past the word it reads, so it is set
  // again for the second lookup.
  line = "type";
  cmd_list_element *show = lookup_command(&line, &cli_lists.showchecklist, "", 0, 1);
  ASSERT_NE(set, nullptr);
  do_set_command("off", 0, set);
  EXPECT_FALSE(strict_type_checking());
  out_.clear();
  do_show_command("", 0, show);
  EXPECT_EQ(out_.string(), "Strict type checking is off.\n");
  do_set_command("on", 0, set);
  EXPECT_TRUE(strict_type_checking());
}

TEST(RankCompare, RanksAndBadness) {
  EXPECT_EQ(compare_ranks({1, 0}, {1, 0}), 0);
  // The result is 1 when the first rank is the better, meaning lower, one and -1 when it is the
  // worse. With equal ranks the subrank decides, as in the next line.
  EXPECT_EQ(compare_ranks({1, 0}, {2, 0}), 1);
  EXPECT_EQ(compare_ranks({1, 2}, {1, 1}), -1);
  conversion_rank s = sum_ranks({1, 2}, {0, 1});
  EXPECT_EQ(s.rank, 1);
  EXPECT_EQ(s.subrank, 3);
  struct row {
    badness_vector a, b;
    // 0 means equal, 2 that a is better and 3 that b is better. 1 means they cannot be ordered,
    // either because the lengths differ or because each wins somewhere: in the last row b is
    // better in the second entry and a in the third.
    int want;
  } rows[] = {
      {{{0, 0}, {1, 0}}, {{0, 0}, {1, 0}, {1, 0}}, 1},
      {{{0, 0}, {1, 0}}, {{0, 0}, {1, 0}}, 0},
      {{{0, 0}, {0, 0}}, {{0, 0}, {1, 0}}, 2},
      {{{0, 0}, {2, 0}}, {{0, 0}, {1, 0}}, 3},
      {{{0, 0}, {2, 0}, {0, 0}}, {{0, 0}, {1, 0}, {1, 0}}, 1},
  };
  for (const row &r : rows) EXPECT_EQ(compare_badness(r.a, r.b), r.want);
}

// Signedness words are passed over and one size word decides, so "long long" and "long" count as
// the same name although the types can differ in length. Callers have to compare lengths
// separately.
TEST(RankCompare, IntegerNamesCompareByWords) {
  EXPECT_TRUE(integer_types_same_name("unsigned int", "int"));
  EXPECT_TRUE(integer_types_same_name("long", "unsigned long"));
  EXPECT_FALSE(integer_types_same_name("long", "int"));
  EXPECT_FALSE(integer_types_same_name("short", "long"));
  EXPECT_TRUE(integer_types_same_name("long long", "long"));
}

TEST_F(RankTest, SamenessAndAncestry) {
  type *ch = bt_->bt_char, *in = bt_->bt_int;
  // f1 and f2 are requested separately with equal parameter lists, so the check depends on
  // structure and not on sharing one type object. f3 differs in its parameter alone.
  type *f1 = lookup_function_type_with_arguments(bt_->bt_int, 1, &ch);
  type *f2 = lookup_function_type_with_arguments(bt_->bt_int, 1, &ch);
  type *f3 = lookup_function_type_with_arguments(bt_->bt_int, 1, &in);
  EXPECT_TRUE(types_same(f1, f2));
  EXPECT_FALSE(types_same(f1, f3));
  EXPECT_TRUE(types_same(pointer_type_of(pointer_type_of(a_)),
                         pointer_type_of(pointer_type_of(typedef_of("AT", a_)))));
  // The two have the same length on this architecture, so the name is what tells them apart.
  EXPECT_FALSE(types_same(bt_->bt_int, bt_->bt_long));
  EXPECT_EQ(distance_to_ancestor(a_, c_, false), 2);
  // Ancestry goes one way: -1 means that no path exists, which leaves 0 free for a class and
  // itself.
  EXPECT_EQ(distance_to_ancestor(c_, a_, false), -1);
  // The private base is still an ancestor and is lost only when public paths alone are asked for.
  type *d = class_with_base("D", a_, true);
  EXPECT_TRUE(is_ancestor(a_, d));
  EXPECT_FALSE(is_public_ancestor(a_, d));
  EXPECT_TRUE(is_public_ancestor(a_, c_));
}

TEST_F(RankTest, UniqueAncestorCountsSubobjectsByOffset) {
  // E derives from B twice over (two B fields at different offsets): A is
  // not unique; C has one path to A.
  type *e = objfile_struct("E", {field(nullptr, b_), field(nullptr, b_, 64)});
  attach_cplus_specific_data(e);
  // Makes both B fields bases. They lie at bits 0 and 64, so their A parts are at bytes 0 and 8,
  // two distinct subobjects.
  TYPE_CPLUS_SPECIFIC(e)->n_baseclasses = 2;
  struct field_offsets : cp_abi_interface {
    int baseclass_offset(type *t, int index, const unsigned char *, int64_t, uint64_t,
                         const value *) override {
      // No base here is virtual, so the field's position is the full answer and the object's bytes
      // are not needed.
      return static_cast<int>(TYPE_FIELD_BITPOS(t, index) / 8);
    }
  } abi;
  // Declared after abi, so the hook is taken out before the object it points to is destroyed.
  zektest::scoped_hooks<cp_abi_interface> installed(abi);
  value *ev = value_zeroed(e, lval_memory), *cv = value_zeroed(c_, lval_memory);
  EXPECT_FALSE(is_unique_ancestor(a_, ev));
  EXPECT_TRUE(is_unique_ancestor(a_, cv));
  EXPECT_TRUE(is_unique_ancestor(b_, cv));
}

TEST_F(TypeTest, DeepEqualityFollowsCyclesAcrossObjectFiles) {
  objfile other(arch_.get(), "other");
  auto make_node = [&](objfile *of) {
    type *node = alloc_type(of);
    type_set_code(node, TYPE_CODE_STRUCT);
    TYPE_NAME(node) = "node";
    TYPE_LENGTH(node) = 8;
    TYPE_NFIELDS(node) = 2;
    TYPE_FIELDS(node) =
        static_cast<type_field *>(type_obstack_zalloc(node, 2 * sizeof(type_field)));
    TYPE_FIELD(node, 0) = field("value", bt_->bt_int, 0);
    // Closes the cycle: next points to the node type itself. A comparison that did not remember
    // the pairs it had already met would never finish.
    TYPE_FIELD(node, 1) = field("next", pointer_type_of(node), 32);
    return node;
  };
  type *n1 = make_node(of_.get());
  // Made in a second object file, so the two nodes are separate types and equality has to be found
  // field by field. The int member is the same type in both.
  type *n2 = make_node(&other);
  EXPECT_TRUE(types_deeply_equal(n1, n2));
  TYPE_FIELD(n2, 1).loc.bitpos = 40;
  EXPECT_FALSE(types_deeply_equal(n1, n2));
  // Puts the position back, so that the missing name is the one difference left for the next
  // check.
  TYPE_FIELD(n2, 1).loc.bitpos = 32;
  TYPE_FIELD(n2, 0).name = nullptr;
  EXPECT_FALSE(types_deeply_equal(n1, n2));
  EXPECT_TRUE(asserts([&] { types_deeply_equal(n1, nullptr); }, "type1 != NULL && type2 != NULL"));
}

TEST_F(TypeTest, DeepCopyMovesTypesIntoTheArchitecture) {
  // int belongs to the architecture and not to the object file, so it is returned as it is. A copy
  // would gain nothing, since it outlives the file already.
  EXPECT_EQ(copy_type_recursive(of_.get(), bt_->bt_int, new_copied_types_table(of_.get())),
            bt_->bt_int);
  type *node = objfile_struct("node", {field("value", bt_->bt_int), field("next", nullptr, 32)});
  // Set afterwards, because a pointer to node cannot be made until node exists.
  TYPE_FIELD(node, 1).field_type = pointer_type_of(node);
  TYPE_LENGTH(node) = 8;
  // Maps each type already copied to its copy. This lets the cycle through next end at the new
  // node, and makes the later call with the same table return the same copy.
  htab *table = new_copied_types_table(of_.get());
  type *copy = copy_type_recursive(of_.get(), node, table);
  EXPECT_NE(copy, node);
  EXPECT_FALSE(TYPE_OBJFILE_OWNED(copy));
  EXPECT_EQ(get_type_arch(copy), arch_.get());
  EXPECT_STREQ(TYPE_NAME(copy), "node");
  // The pointers differ although the text is equal: the name was duplicated, so it does not point
  // into the object file's storage.
  EXPECT_NE(TYPE_NAME(copy), TYPE_NAME(node));
  EXPECT_EQ(TYPE_FIELD_TYPE(copy, 0), bt_->bt_int);
  type *next = TYPE_FIELD_TYPE(copy, 1);
  EXPECT_EQ(TYPE_CODE(next), TYPE_CODE_PTR);
  // The target is the copy and not the original, so nothing reached through next leads back into
  // the object file.
  EXPECT_EQ(TYPE_TARGET_TYPE(next), copy);
  EXPECT_EQ(TYPE_CPLUS_SPECIFIC(copy), &cplus_struct_default);
  EXPECT_EQ(copy_type_recursive(of_.get(), node, table), copy);
  EXPECT_TRUE(types_deeply_equal(copy, node));

  objfile other(arch_.get(), "other");
  // The type has to belong to the object file that is passed, and a mismatch asserts even though
  // the table already holds a copy.
  EXPECT_TRUE(
      asserts([&] { copy_type_recursive(&other, node, table); }, "TYPE_OBJFILE (type) == objfile"));
}

TEST_F(TypeTest, ShallowCopySharesFieldsAndOwnsProperties) {
  type *s = objfile_struct("s", {field("a", bt_->bt_int)});
  dynamic_prop p{};
  p.kind = PROP_CONST;
  p.data.const_val = 7;
  add_dyn_prop(DYN_PROP_DATA_LOCATION, p, s);
  type *c = copy_type(s);
  EXPECT_NE(c->main_type, s->main_type);
  // The field array is shared, so changing a field through the copy changes the original too. The
  // property list is duplicated, which is why removing the property from c below leaves it on s.
  EXPECT_EQ(TYPE_FIELDS(c), TYPE_FIELDS(s));
  ASSERT_NE(find_dynamic_property(DYN_PROP_DATA_LOCATION, c), nullptr);
  EXPECT_NE(c->main_type->dyn_prop_list, s->main_type->dyn_prop_list);
  remove_dynamic_property(DYN_PROP_DATA_LOCATION, c);
  EXPECT_NE(find_dynamic_property(DYN_PROP_DATA_LOCATION, s), nullptr);
  // Only a type owned by an object file can be copied this way; int belongs to the architecture.
  EXPECT_TRUE(asserts([&] { copy_type(bt_->bt_int); }, "TYPE_OBJFILE_OWNED (type)"));
}

}  // namespace
