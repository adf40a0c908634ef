// Convenience variables and functions and the value history: kinds, the
// canonical-function guard, history numbers and references, copies.
#include <gtest/gtest.h>

#include "zek/cli/cli_utils.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/internalvar.h"
#include "zek/value/target_float.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/convenience_cmds.h"
#include "zek/value/value_scalar.h"

namespace zektest {
namespace {

value *count_args(zekarch *arch, const language_defn *, void *cookie, int argc, value **) {
  ++*static_cast<int *>(cookie);
  return value_from_integer(arch_builtin_types(arch)->bt_int, argc);
}

class InternalvarTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    max_value_size() = 65536;
    // The functions stay registered for the whole process, as at start-up.
    static bool registered = false;
    if (!registered) {
      init_values_module();
      register_internal_function("_test_count", "Count the arguments.", count_args, &calls_);
      registered = true;
    }
  }
  void TearDown() override {
    clear_all_internalvars();
    clear_value_history();
    value_chain_release_all();
    TypeTest::TearDown();
  }
  value *num(LONGEST n) { return value_from_integer(bt_->bt_int, n); }
  static LONGEST as_long(value *v) { return value_to_longest(v); }
  static int calls_;
};

int InternalvarTest::calls_ = 0;

TEST_F(InternalvarTest, KindsGiveTheirValues) {
  internalvar *var = lookup_internalvar("v");
  EXPECT_EQ(TYPE_CODE(value_type(internalvar_value(arch_.get(), var))), TYPE_CODE_VOID);

  set_internalvar_integer(var, -7);
  value *v = internalvar_value(arch_.get(), var);
  EXPECT_EQ(value_type(v), bt_->bt_int);
  EXPECT_EQ(as_long(v), -7);
  // Assignment through the value reaches the variable.
  EXPECT_EQ(value_lval_const(v), lval_internalvar);

  internalvar_set_string(var, "abc");
  v = internalvar_value(arch_.get(), var);
  type *t = check_typedef(value_type(v));
  ASSERT_EQ(TYPE_CODE(t), TYPE_CODE_ARRAY);
  EXPECT_EQ(TYPE_LENGTH(t), 3u);
  EXPECT_EQ(std::string(reinterpret_cast<const char *>(value_get_contents(v)), 3), "abc");

  set_internalvar(var, num(42));
  LONGEST n = 0;
  ASSERT_TRUE(get_internalvar_integer(var, &n));
  EXPECT_EQ(n, 42);
  clear_internalvar(var);
  EXPECT_FALSE(get_internalvar_integer(var, &n));
}

TEST_F(InternalvarTest, HeldValueIsACopy) {
  value *original = num(5);
  internalvar *var = lookup_internalvar("v");
  set_internalvar(var, original);
  pack_as_longest(value_get_raw_contents(original), bt_->bt_int, 6);
  EXPECT_EQ(as_long(internalvar_value(arch_.get(), var)), 5);
  // The variable's value outlives the command's values.
  value_chain_release_all();
  EXPECT_EQ(as_long(internalvar_value(arch_.get(), var)), 5);
}

TEST_F(InternalvarTest, NewVariablesComeFirst) {
  new_internalvar("one");
  new_internalvar("two");
  internalvar *found = lookup_only_internalvar("two");
  ASSERT_NE(found, nullptr);
  EXPECT_STREQ(internalvar_name(found), "two");
  EXPECT_EQ(lookup_only_internalvar("three"), nullptr);
}

TEST_F(InternalvarTest, CanonicalFunctionCannotBeOverwritten) {
  internalvar *isvoid = lookup_internalvar("_isvoid");
  ASSERT_EQ(internalvar_get_kind(isvoid), IVAR_FUNCTION);
  EXPECT_EQ(error_of([&] { set_internalvar(isvoid, num(1)); }),
            "Cannot overwrite convenience function _isvoid");
  EXPECT_EQ(internalvar_get_kind(isvoid), IVAR_FUNCTION);

  // A copy of the function is an ordinary variable afterwards.
  internalvar *copy = lookup_internalvar("f");
  set_internalvar(copy, internalvar_value(arch_.get(), isvoid));
  ASSERT_EQ(internalvar_get_kind(copy), IVAR_FUNCTION);
  value *args[] = {new_value(bt_->bt_void)};
  value *result =
      call_internal_function(arch_.get(), nullptr, internalvar_value(arch_.get(), copy), 1, args);
  EXPECT_EQ(as_long(result), 1);
  EXPECT_EQ(error_of([&] { set_internalvar(copy, num(1)); }), "");
  EXPECT_EQ(internalvar_get_kind(copy), IVAR_VALUE);
}

TEST_F(InternalvarTest, FunctionsCheckTheirArguments) {
  auto call = [&](const char *name, std::vector<value *> args) {
    value *f = internalvar_value(arch_.get(), lookup_internalvar(name));
    return call_internal_function(arch_.get(), nullptr, f, static_cast<int>(args.size()),
                                  args.data());
  };
  EXPECT_EQ(as_long(call("_isvoid", {num(3)})), 0);
  EXPECT_EQ(error_of([&] { call("_isvoid", {}); }), "You must provide one argument for $_isvoid.");
  EXPECT_EQ(error_of([&] {
              call("_creal", {num(1), num(2)});
            }),
            "You must provide one argument for $_creal.");
  EXPECT_EQ(error_of([&] { call("_creal", {num(1)}); }), "expected a complex number");
  EXPECT_EQ(error_of([&] { call("_cimag", {num(1)}); }), "expected a complex number");

  int before = calls_;
  EXPECT_EQ(as_long(call("_test_count", {num(1), num(2)})), 2);
  EXPECT_EQ(calls_, before + 1);
  EXPECT_STREQ(value_internal_function_name(
                   internalvar_value(arch_.get(), lookup_internalvar("_test_count"))),
               "_test_count");
}

TEST_F(InternalvarTest, ComplexParts) {
  type *complex = bt_->bt_double_complex;
  value *z = new_value(complex);
  zek_byte *bytes = value_get_raw_contents(z);
  target_float_set_host_double(bytes, bt_->bt_double, 1.5);
  target_float_set_host_double(bytes + 8, bt_->bt_double, -2.0);
  auto part = [&](const char *name) {
    value *f = internalvar_value(arch_.get(), lookup_internalvar(name));
    value *args[] = {z};
    value *r = call_internal_function(arch_.get(), nullptr, f, 1, args);
    EXPECT_EQ(value_type(r), bt_->bt_double);
    return target_float_as_host_double(value_get_contents(r), bt_->bt_double);
  };
  EXPECT_EQ(part("_creal"), 1.5);
  EXPECT_EQ(part("_cimag"), -2.0);
}

TEST_F(InternalvarTest, HistoryNumbersBothWays) {
  EXPECT_EQ(error_of([] { value_history_entry(0); }), "The history is empty.");
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(value_history_append(num(i * 10)), i);
  const struct {
    int number;
    LONGEST value;
    const char *error;
  } cases[] = {
      {0, 30, ""},
      {-1, 20, ""},
      {-2, 10, ""},
      {1, 10, ""},
      {3, 30, ""},
      {-3, 0, "History does not go back to $$3."},
      {4, 0, "History has not yet reached $4."},
  };
  for (const auto &c : cases) {
    LONGEST got = 0;
    EXPECT_EQ(error_of([&] { got = as_long(value_history_entry(c.number)); }), c.error) << c.number;
    if (!*c.error) {
      EXPECT_EQ(got, c.value) << c.number;
    }
  }
}

// Command arguments read history references as numbers: an integer entry
// is its value, any other prints (or raises) that it must be an integer.
TEST_F(InternalvarTest, HistoryReferencesAsCommandNumbers) {
  value_history_append(num(10));
  value_history_append(value_from_host_double(bt_->bt_double, 2.5));
  const struct {
    const char *text;
    int number;
    const char *rest, *printed, *error;
  } cases[] = {
      {"$1 x", 10, "x", "", ""},
      {"$$", 10, "", "", ""},
      {"-$1", -10, "", "", ""},
      {"$", 0, "", "History value must have integer type.\n",
       "History value must have integer type."},
      {"$2,", 0, ",", "History value must have integer type.\n",
       "History value must have integer type."},
  };
  for (const auto &c : cases) {
    const char *p = c.text;
    out_.clear();
    EXPECT_EQ(parse_number_with_trailer(&p, ','), c.number) << c.text;
    EXPECT_STREQ(p, c.rest) << c.text;
    EXPECT_EQ(out_.string(), c.printed) << c.text;
    if (c.text[0] == '-') continue;
    p = c.text;
    uint64_t got = 0;
    EXPECT_EQ(error_of([&] { got = parse_ulongest_argument(&p, ','); }), c.error) << c.text;
    if (!*c.error) {
      EXPECT_EQ(got, static_cast<uint64_t>(c.number)) << c.text;
    }
  }
}

TEST_F(InternalvarTest, HistoryEntriesNeverChange) {
  value *v = num(1);
  value_history_append(v);
  EXPECT_FALSE(value_is_modifiable(v));
  value *copy = value_history_entry(1);
  pack_as_longest(value_get_raw_contents(copy), bt_->bt_int, 99);
  value_chain_release_all();
  EXPECT_EQ(as_long(value_history_entry(1)), 1);
}

TEST_F(InternalvarTest, HistoryReferencesInText) {
  for (int i = 1; i <= 3; ++i) value_history_append(num(i));
  const struct {
    const char *text;
    LONGEST value;  // 0: not a reference
    size_t consumed;
  } cases[] = {
      {"$", 3, 1},  {"$ + 1", 3, 1}, {"$$", 2, 2},  {"$$2", 1, 3}, {"$1", 1, 2},  {"$2+", 2, 2},
      {"$_", 0, 0}, {"$1a", 0, 0},   {"$$x", 0, 0}, {"x", 0, 0},   {"$$0", 3, 3},
  };
  for (const auto &c : cases) {
    const char *end = c.text;
    value *v = value_history_reference(c.text, &end);
    if (c.value == 0) {
      EXPECT_EQ(v, nullptr) << c.text;
      EXPECT_EQ(end, c.text) << c.text;
    } else {
      ASSERT_NE(v, nullptr) << c.text;
      EXPECT_EQ(as_long(v), c.value) << c.text;
      EXPECT_EQ(static_cast<size_t>(end - c.text), c.consumed) << c.text;
    }
  }
  const char *text = "$99999999999999999999";
  const char *end = text;
  EXPECT_EQ(error_of([&] { value_history_reference(text, &end); }),
            "History has not yet reached $1000000000.");
}

TEST_F(InternalvarTest, ValuesKeepTheirTypesPastTheirObjectFile) {
  type *local = objfile_struct("s", {field("a", bt_->bt_int)});
  TYPE_LENGTH(local) = 4;
  value_history_append(value_zeroed(local, not_lval));
  set_internalvar(lookup_internalvar("v"), value_zeroed(local, not_lval));
  keep_values_past_objfile(of_.get());
  value *h = value_history_entry(1);
  value *v = internalvar_value(arch_.get(), lookup_internalvar("v"));
  of_.reset();
  EXPECT_FALSE(TYPE_OBJFILE_OWNED(value_type(h)));
  EXPECT_STREQ(TYPE_NAME(value_type(h)), "s");
  EXPECT_FALSE(TYPE_OBJFILE_OWNED(value_type(v)));
}

}  // namespace
}  // namespace zektest
