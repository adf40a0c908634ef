// Counted values of the front ends: a kept value leaves the command's
// temporaries and lives until its last reference goes; copies and moves
// keep the counts right; what an operation gives back holds a count of
// its own; printing follows the settings it is given.
#include <gtest/gtest.h>

#include <utility>

#include "zek/api/handles.h"
#include "zek/api/value_ref.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_ref_record.h"
#include "zek/value/value_scalar.h"
#include "zek/value_record/value_record.h"
#include "zek/types/type_handles.h"

namespace zektest {
namespace {

class ValueRefTest : public TypeTest {};

TEST_F(ValueRefTest, KeptValueOutlivesTheCommandsTemporaries) {
  value_ref kept;
  {
    scoped_value_mark mark;
    value *v = value_from_integer(bt_->bt_int, 42);
    size_t chained = value_chain_length();
    kept = kept_ref_of(v);
    EXPECT_EQ(value_chain_length(), chained - 1);
    EXPECT_EQ(v->reference_count, 1);
  }
  ASSERT_TRUE(kept);
  // Read after the mark freed the temporaries: the sanitizer catches a
  // value that went with them.
  EXPECT_EQ(value_to_longest(record_of(kept)), 42);
  EXPECT_EQ(kept.type(), handle_of(bt_->bt_int));
}

TEST_F(ValueRefTest, CopiesCountAndMovesHandOver) {
  value_ref a = kept_ref_of(value_from_integer(bt_->bt_int, 7));
  value *v = record_of(a);
  {
    value_ref b = a;
    EXPECT_EQ(v->reference_count, 2);
    value_ref c = std::move(b);
    EXPECT_FALSE(b);
    EXPECT_EQ(v->reference_count, 2);
    c = a;  // the same value again: no count lost
    EXPECT_EQ(v->reference_count, 2);
    value_ref d = ref_of(v);
    EXPECT_EQ(v->reference_count, 3);
  }
  EXPECT_EQ(v->reference_count, 1);
  a.reset();
  EXPECT_FALSE(a);
  EXPECT_FALSE(ref_of(nullptr));
  EXPECT_FALSE(kept_ref_of(nullptr));
  EXPECT_EQ(record_of(a), nullptr);
}

// A result is also one of the command's temporaries, which the scope
// frees; the count the reference holds keeps it past the scope.
TEST_F(ValueRefTest, ResultsOutliveTheirScope) {
  value_ref sum, negative, cast;
  size_t before = value_chain_length();
  {
    value_scope scope;
    value_ref seven = value_of_integer(handle_of(bt_->bt_int), 7);
    value_ref three = value_of_integer(handle_of(bt_->bt_int), 3);
    sum = binary_operation(value_operation::subtract, seven, three, arch_handle());
    negative = negated(seven);
    cast = seven.cast(handle_of(bt_->bt_char));
    EXPECT_TRUE(value_less(three, seven));
    EXPECT_FALSE(value_less(seven, three));
    EXPECT_TRUE(value_equal(seven, seven.duplicate()));
    EXPECT_GT(value_chain_length(), before);
    EXPECT_EQ(record_of(sum)->reference_count, 2);  // the chain's and the reference's
  }
  EXPECT_EQ(value_chain_length(), before);
  EXPECT_EQ(record_of(sum)->reference_count, 1);
  EXPECT_EQ(sum.as_integer(), 4);
  EXPECT_EQ(negative.as_integer(), -7);
  EXPECT_EQ(cast.as_integer(), 7);
  EXPECT_EQ(cast.type(), handle_of(bt_->bt_char));
}

TEST_F(ValueRefTest, PrintsWithTheSettingsGiven) {
  value_ref v = kept_ref_of(value_from_integer(bt_->bt_int, 26));
  print_settings settings;
  EXPECT_EQ(v.text(settings), "26");
  settings.edit().format = 'x';
  print_settings copy = settings;
  EXPECT_EQ(v.text(copy), "0x1a");
  // The user's settings are a copy: changing one printing's leaves them.
  EXPECT_EQ(user_print_options.format, 0);
  EXPECT_EQ(v.text(print_settings()), "26");
}

// Each switch a front end sets reaches its own field of the options the
// printers read, and only that one.
TEST_F(ValueRefTest, EachPrintFlagIsItsOwnOption) {
  struct row {
    print_flag flag;
    bool value_print_options::*field;
  };
  const row rows[] = {
      {print_flag::raw, &value_print_options::raw},
      {print_flag::pretty_arrays, &value_print_options::pretty_arrays},
      {print_flag::pretty_structs, &value_print_options::pretty_structs},
      {print_flag::array_indexes, &value_print_options::array_indexes},
      {print_flag::symbols, &value_print_options::symbols},
      {print_flag::unions, &value_print_options::unions},
      {print_flag::deref_refs, &value_print_options::deref_refs},
      {print_flag::actual_objects, &value_print_options::actual_objects},
      {print_flag::static_members, &value_print_options::static_members},
      {print_flag::summary, &value_print_options::summary},
      {print_flag::addresses, &value_print_options::addresses},
  };
  for (const row &r : rows) {
    for (bool on : {true, false}) {
      print_settings settings;
      settings.set(r.flag, on);
      EXPECT_EQ(settings.get().*r.field, on) << static_cast<int>(r.flag);
      EXPECT_EQ(settings.flag(r.flag), on) << static_cast<int>(r.flag);
      for (const row &other : rows) {
        if (other.field == r.field) continue;
        EXPECT_EQ(settings.get().*other.field, user_print_options.*other.field)
            << static_cast<int>(r.flag) << " touched " << static_cast<int>(other.flag);
      }
    }
  }
}

// Arrays follow their own switch; structures "set print pretty" unless it
// is left to the structures' switch.
TEST_F(ValueRefTest, PrettyChildrenFollowTheRightSwitch) {
  print_settings settings;
  settings.set(print_flag::pretty_arrays, true).set(print_flag::pretty_structs, false);
  settings.edit().pretty_format = pretty_format_default;
  EXPECT_TRUE(settings.pretty(true));
  EXPECT_FALSE(settings.pretty(false));
  settings.edit().pretty_format = pretty_format_on;
  EXPECT_TRUE(settings.pretty(false));
  settings.set(print_flag::pretty_arrays, false);
  EXPECT_FALSE(settings.pretty(true));
}

}  // namespace
}  // namespace zektest
