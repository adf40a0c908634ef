// The link's state: every unit test of the linker runs in a fresh link of
// its own (the listener below makes it before the test and drops it after),
// and a fresh link starts from the driver's defaults.
#include "ld/link_run.h"

#include <gtest/gtest.h>

#include <memory>

#include "ld/callbacks.h"

namespace {

class fresh_link_per_test : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo &) override { link_ = std::make_unique<link_run>(); }
  void OnTestEnd(const ::testing::TestInfo &) override { link_.reset(); }
  std::unique_ptr<link_run> link_;
};

const bool listener_installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new fresh_link_per_test);
  return true;
}();

TEST(LinkRun, EachTestStartsFromTheDriverDefaults) {
  ASSERT_TRUE(listener_installed);
  const link_run &link = the_link();
  EXPECT_EQ(link.link_info.output_kind, unsigned{output_executable});
  EXPECT_EQ(link.link_info.callbacks, &link_callback_table);
  EXPECT_EQ(link.link_info.spare_dynamic_entries, 5);
  EXPECT_EQ(link.link_extra.relax_state, -1);
  EXPECT_TRUE(link.config.make_executable);
  EXPECT_EQ(link.config.split_by_reloc, ~0u);
  EXPECT_EQ(link.config.section_check_mode, -1);
  EXPECT_TRUE(link.command_line.warn_mismatch);
  EXPECT_EQ(link.command_line.gpsize, 8u);
  EXPECT_EQ(link.command_line.unresolved_report_mode, unsigned{unresolved_error});
  EXPECT_EQ(link.output_filename, "a.out");
  EXPECT_EQ(link.canonical_sysroot_length, -1);
  // What this test changes is gone in the next one.
  the_link().config.make_executable = false;
  the_link().output_filename = "changed";
}

TEST(LinkRun, NothingOfTheTestBeforeRemains) {
  EXPECT_TRUE(the_link().config.make_executable);
  EXPECT_EQ(the_link().output_filename, "a.out");
}

TEST(LinkRun, ANestedLinkIsCurrentUntilItEnds) {
  link_run *outer = &the_link();
  {
    link_run inner;
    EXPECT_EQ(&the_link(), &inner);
    the_link().config.make_executable = false;
  }
  EXPECT_EQ(&the_link(), outer);
  EXPECT_TRUE(the_link().config.make_executable);
}

}  // namespace
