// Every test case starts from a fresh assembly, as every run of the program
// does; and a fresh assembly carries nothing over from the one before.
#include <gtest/gtest.h>

#include "assembler/assembly.h"
#include "assembler/messages.h"

namespace {

class fresh_assembly_per_case : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo &) override { new_assembly(); }
};

const bool listener_added = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new fresh_assembly_per_case);
  return true;
}();

TEST(Assembly, FreshOneHasStartSettingsAndNoMessages) {
  as_run().settings.keep_locals = true;
  as_run().settings.output_file_name = "x.o";
  testing::internal::CaptureStderr();
  as_error("counted");
  (void)testing::internal::GetCapturedStderr();
  ASSERT_EQ(as_error_count(), 1);
  new_assembly();
  EXPECT_FALSE(as_run().settings.keep_locals);
  EXPECT_EQ(as_run().settings.output_file_name, "a.out");
  EXPECT_EQ(as_error_count(), 0);
}

}  // namespace
