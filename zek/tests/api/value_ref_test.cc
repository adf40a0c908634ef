// Counted values of the front ends: a kept value leaves the command's
// temporaries and lives until its last reference goes; copies and moves
// keep the counts right; printing follows the settings it is given.
#include <gtest/gtest.h>

#include <utility>

#include "zek/api/value_ref.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_scalar.h"
#include "zek/value_record/value_record.h"

namespace zektest {
namespace {

class ValueRefTest : public TypeTest {};

TEST_F(ValueRefTest, KeptValueOutlivesTheCommandsTemporaries) {
  value_ref kept;
  {
    scoped_value_mark mark;
    value *v = value_from_integer(bt_->bt_int, 42);
    size_t chained = value_chain_length();
    kept = value_ref::kept(v);
    EXPECT_EQ(value_chain_length(), chained - 1);
    EXPECT_EQ(v->reference_count, 1);
  }
  ASSERT_TRUE(kept);
  // Read after the mark freed the temporaries: the sanitizer catches a
  // value that went with them.
  EXPECT_EQ(value_to_longest(kept.get()), 42);
  EXPECT_EQ(kept.type(), type_ref(bt_->bt_int));
}

TEST_F(ValueRefTest, CopiesCountAndMovesHandOver) {
  value_ref a = value_ref::kept(value_from_integer(bt_->bt_int, 7));
  value *v = a.get();
  {
    value_ref b = a;
    EXPECT_EQ(v->reference_count, 2);
    value_ref c = std::move(b);
    EXPECT_FALSE(b);
    EXPECT_EQ(v->reference_count, 2);
    c = a;  // the same value again: no count lost
    EXPECT_EQ(v->reference_count, 2);
    value_ref d = value_ref::counted(v);
    EXPECT_EQ(v->reference_count, 3);
  }
  EXPECT_EQ(v->reference_count, 1);
  a.reset();
  EXPECT_FALSE(a);
  EXPECT_FALSE(value_ref::counted(nullptr));
}

TEST_F(ValueRefTest, PrintsWithTheSettingsGiven) {
  value_ref v = value_ref::kept(value_from_integer(bt_->bt_int, 26));
  print_settings settings;
  EXPECT_EQ(v.text(settings), "26");
  settings.edit().format = 'x';
  print_settings copy = settings;
  EXPECT_EQ(v.text(copy), "0x1a");
  // The user's settings are a copy: changing one printing's leaves them.
  EXPECT_EQ(user_print_options.format, 0);
  EXPECT_EQ(v.text(print_settings()), "26");
}

}  // namespace
}  // namespace zektest
