// The building, lookup and comparison operations of the debugging model.
#include <gtest/gtest.h>

#include "kitra/debug/model.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Checks the debugging model through its free functions, with a new model for each test. The
// fixture names the first file "a.c" and makes a 4-byte signed int, so tests can record lines,
// functions, blocks and types at once. Failures show up as false or null, and most tests capture
// standard error to compare the message word for word. Several tests also read the model's own
// fields, such as the current function or the line records, to see what state a call left behind.
class ModelTest : public testing::Test {
 protected:
  void SetUp() override {
    m = debug_model_new();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a model without
    // a file name.
    ASSERT_TRUE(debug_set_filename(m.get(), "a.c"));
    int4 = debug_make_int_type(m.get(), 4, false);
  }
  std::unique_ptr<debug_model> m;
  debug_type *int4 = nullptr;
};

// Counts by following the next links from the head, so a unit without records gives 0.
int count_records(debug_unit *u) {
  int n = 0;
  for (debug_lineno_record *r = u->linenos; r != nullptr; r = r->next) ++n;
  return n;
}

TEST_F(ModelTest, ElevenLinesOfOneFileTakeTwoRecords) {
  for (int i = 0; i < 11; ++i) ASSERT_TRUE(debug_record_line(m.get(), i + 1, 0x100 + i));
  EXPECT_EQ(count_records(m->units), 2);
  EXPECT_EQ(m->units->linenos->next->linenos[0], 11u);
  EXPECT_EQ(m->units->linenos->next->linenos[1], debug_no_line);
}

TEST_F(ModelTest, SwitchingFilesStartsANewRecordEachTime) {
  ASSERT_TRUE(debug_record_line(m.get(), 1, 0x100));
  ASSERT_TRUE(debug_start_source(m.get(), "b.h"));
  ASSERT_TRUE(debug_record_line(m.get(), 2, 0x104));
  ASSERT_TRUE(debug_start_source(m.get(), "a.c"));
  ASSERT_TRUE(debug_record_line(m.get(), 3, 0x108));
  EXPECT_EQ(count_records(m->units), 3);
  // "a.c" is found again rather than added twice.
  EXPECT_EQ(m->units->files->next->next, nullptr);
}

TEST_F(ModelTest, EndFunctionWithAnOpenBlockFailsAndLeavesItOpen) {
  ASSERT_TRUE(debug_record_function(m.get(), "f", int4, true, 0x100));
  ASSERT_TRUE(debug_start_block(m.get(), 0x104));
  CaptureStderr();
  EXPECT_FALSE(debug_end_function(m.get(), 0x120));
  EXPECT_EQ(GetCapturedStderr(), "debug_end_function: some blocks were not closed\n");
  // The refused call must leave the function current; otherwise closing the block and ending the
  // function again, as done below, could not succeed.
  EXPECT_NE(m->current_function, nullptr);
  ASSERT_TRUE(debug_end_block(m.get(), 0x110));
  EXPECT_TRUE(debug_end_function(m.get(), 0x120));
}

TEST_F(ModelTest, CallsOutOfOrderSayWhich) {
  // The fixture's model already has a file name, so the first failure needs a model without one.
  // The other calls use the fixture's model, which has a file but no open function.
  auto fresh = debug_model_new();
  CaptureStderr();
  EXPECT_FALSE(debug_start_source(fresh.get(), "x.h"));
  EXPECT_FALSE(debug_start_block(m.get(), 0));
  EXPECT_FALSE(debug_record_parameter(m.get(), "p", int4, DEBUG_PARM_STACK, 0));
  EXPECT_FALSE(debug_record_label(m.get(), "l", int4, 0));
  // One capture collects all four messages, so the expected text follows the order of the calls.
  EXPECT_EQ(GetCapturedStderr(),
            "debug_start_source: no debug_set_filename call\n"
            "debug_start_block: no current block\n"
            "debug_record_parameter: no current function\n"
            "debug_record_label: not implemented\n");
}

TEST_F(ModelTest, NullNamesAndTypesFailSilently) {
  CaptureStderr();
  EXPECT_FALSE(debug_record_variable(m.get(), nullptr, int4, DEBUG_VAR_GLOBAL, 0));
  EXPECT_FALSE(debug_record_variable(m.get(), "v", nullptr, DEBUG_VAR_GLOBAL, 0));
  // Functions that return a type report a missing target as null, while the recording functions
  // above return false.
  EXPECT_EQ(debug_make_pointer_type(m.get(), nullptr), nullptr);
  EXPECT_EQ(debug_name_type(m.get(), "t", nullptr), nullptr);
  EXPECT_EQ(GetCapturedStderr(), "");
}

TEST_F(ModelTest, TagTwiceWithTheSameNameOrAnother) {
  debug_type *s = debug_make_struct_type(m.get(), true, 4, nullptr);
  debug_type *tagged = debug_tag_type(m.get(), "s", s);
  ASSERT_NE(tagged, nullptr);
  // Repeating the same tag hands back the very same object instead of wrapping it again. A
  // different tag is refused with null and a message.
  EXPECT_EQ(debug_tag_type(m.get(), "s", tagged), tagged);
  CaptureStderr();
  EXPECT_EQ(debug_tag_type(m.get(), "t", tagged), nullptr);
  EXPECT_EQ(GetCapturedStderr(), "debug_tag_type: extra tag attempted\n");
}

TEST_F(ModelTest, PointerTypesAreMadeOncePerTarget) {
  // Comparing addresses shows that the second call reuses the first pointer type.
  EXPECT_EQ(debug_make_pointer_type(m.get(), int4), debug_make_pointer_type(m.get(), int4));
}

TEST_F(ModelTest, TypedefInABlockIsFoundFromALaterBlock) {
  ASSERT_TRUE(debug_record_function(m.get(), "f", int4, true, 0x100));
  ASSERT_TRUE(debug_start_block(m.get(), 0x104));
  ASSERT_NE(debug_name_type(m.get(), "myint", int4), nullptr);
  // Closing this block before the lookup matters: a search through the open blocks alone would
  // miss the name.
  ASSERT_TRUE(debug_end_block(m.get(), 0x108));
  ASSERT_TRUE(debug_start_block(m.get(), 0x10c));
  debug_type *found = debug_find_named_type(m.get(), "myint");
  ASSERT_NE(found, nullptr);
  // The lookup returns the named wrapper, so the int has to be reached through its knamed part.
  EXPECT_EQ(found->knamed->type, int4);
}

TEST_F(ModelTest, LocalVariableOutsideAFunctionGoesToTheFile) {
  ASSERT_TRUE(debug_record_variable(m.get(), "v", int4, DEBUG_VAR_LOCAL, 8));
  debug_name *n = m->units->files->globals->list;
  ASSERT_NE(n, nullptr);
  // With no function open the variable lands among the file's globals, yet it keeps the automatic
  // linkage of a local.
  EXPECT_EQ(n->linkage, DEBUG_LINKAGE_AUTOMATIC);
}

TEST_F(ModelTest, CircularIndirectTypeIsReported) {
  debug_type *slot = nullptr;
  // The indirect type keeps the address of slot, not its present value, so the slot can be filled
  // in later.
  debug_type *indirect = debug_make_indirect_type(m.get(), &slot, nullptr);
  debug_type *named = debug_name_type(m.get(), "loop", indirect);
  // This closes the loop: indirect leads to slot, slot to "loop", and "loop" back to indirect.
  // Resolving it must end with null rather than run forever.
  slot = named;
  CaptureStderr();
  EXPECT_EQ(debug_get_real_type(m.get(), indirect, nullptr), nullptr);
  EXPECT_EQ(GetCapturedStderr(), "debug_get_real_type: circular debug information for loop\n");
}

TEST_F(ModelTest, MutuallyPointingStructsCompareAlike) {
  // Builds struct a with a pointer to b, and b with a pointer to a. Since b does not exist when a
  // is made, a reaches it through an indirect type. Each call makes its own pair of structs.
  auto make_pair = [&](debug_type **a_out) {
    debug_type *slot_b = nullptr;
    debug_type *ind_b = debug_make_indirect_type(m.get(), &slot_b, nullptr);
    std::vector<debug_field *> fa{debug_make_field(
        m.get(), "b", debug_make_pointer_type(m.get(), ind_b), 0, 32, DEBUG_VISIBILITY_PUBLIC)};
    debug_type *a = debug_make_struct_type(m.get(), true, 4, debug_save_array(m.get(), fa));
    std::vector<debug_field *> fb{debug_make_field(
        m.get(), "a", debug_make_pointer_type(m.get(), a), 0, 32, DEBUG_VISIBILITY_PUBLIC)};
    debug_type *b = debug_make_struct_type(m.get(), true, 4, debug_save_array(m.get(), fb));
    // slot_b dies when the lambda returns, but the comparison follows the slot afterwards. A cell
    // obtained from the model takes its place.
    auto *keep = m->make<debug_type *>();
    *keep = b;
    ind_b->kindirect->slot = keep;
    *a_out = a;
  };
  debug_type *a1, *a2;
  make_pair(&a1);
  make_pair(&a2);
  EXPECT_TRUE(debug_types_alike(m.get(), a1, a2));
  // Comparing a1 with a2 leads through b back to the same pair, so the comparison has to notice
  // pairs already in progress. Its list of them must be empty again at the end.
  EXPECT_EQ(m->compare_list, nullptr);
}

TEST_F(ModelTest, UndefinedTypeHasNoFields) {
  debug_type *t = debug_make_undefined_type(m.get(), "later", DEBUG_KIND_STRUCT);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(debug_get_fields(m.get(), t), nullptr);
  CaptureStderr();
  // A plain int cannot stand as a type to be defined later, so this kind gives null and a message.
  EXPECT_EQ(debug_make_undefined_type(m.get(), "x", DEBUG_KIND_INT), nullptr);
  EXPECT_EQ(GetCapturedStderr(), "debug_make_undefined_type: unsupported kind\n");
}

TEST_F(ModelTest, ChangingASizeWarns) {
  debug_type *t = debug_make_struct_type(m.get(), true, 4, nullptr);
  CaptureStderr();
  // A changed size is a warning and not a failure: the call returns true and the new size 8
  // replaces 4.
  EXPECT_TRUE(debug_record_type_size(m.get(), t, 8));
  EXPECT_EQ(GetCapturedStderr(), "Warning: changing type size from 4 to 8\n");
  EXPECT_EQ(t->size, 8u);
}

}  // namespace
