// The session reset runs every registered reset, in registration order, each
// time it is called; the listener has already run it before this case.
#include <gtest/gtest.h>

#include <string>

#include "zek/arch/frame.h"
#include "zek/cli/completer.h"
#include "zek/inferior/zekthread.h"
#include "zek/lang/cp_abi.h"
#include "zek/lang/demangle.h"
#include "zek/lang/typeprint.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/symtab/complaints.h"
#include "zek/support/session_flags.h"

namespace {

std::string &trail() {
  static std::string text;
  return text;
}

}  // namespace

TEST(SessionResetTest, RunsEveryResetInOrderEachTime) {
  static const bool registered = [] {
    register_session_reset([] { trail() += 'a'; });
    register_session_reset([] { trail() += 'b'; });
    return true;
  }();
  (void)registered;
  trail().clear();
  zek_session_reset();
  zek_session_reset();
  EXPECT_EQ(trail(), "abab");
}

TEST(SessionResetTest, SnapshotTakenAtFirstResetThenRestored) {
  static int record = 1;
  static const bool registered = [] {
    register_session_snapshot(record);
    return true;
  }();
  (void)registered;
  record = 2;
  zek_session_reset();  // the first since registration: 2 is the start value
  record = 3;
  zek_session_reset();
  EXPECT_EQ(record, 2);
}

// The records tests used to save and restore by hand: a case that changes
// them leaves the next case a fresh session.
TEST(SessionResetTest, ModuleRecordsBackToStartValues) {
  const unsigned lines = lines_per_page, chars = chars_per_line;
  const bool paging = pagination_enabled, dem = demangle();
  const int limit = stop_whining(), completions = max_completions;
  const ptid_t ptid = inferior_ptid;
  const std::string sysroot = zek_session.zek_sysroot;
  const unsigned bt_limit = user_set_backtrace_options.backtrace_limit;
  const int nested_limit = default_ptype_flags().print_nested_type_limit;
  const char *abi = current_cp_abi.short_name;

  set_screen_dimensions(7, 33);
  pagination_enabled = !paging;
  demangle() = !dem;
  stop_whining() = limit + 5;
  max_completions = completions + 1;
  inferior_ptid = ptid_t{77, 0, 0};
  zek_session.zek_sysroot = "/elsewhere";
  user_set_backtrace_options.backtrace_limit = 3;
  default_ptype_flags().print_nested_type_limit = nested_limit + 2;
  current_cp_abi.short_name = "other";
  zek_session_reset();

  EXPECT_EQ(lines_per_page, lines);
  EXPECT_EQ(chars_per_line, chars);
  EXPECT_EQ(pagination_enabled, paging);
  EXPECT_EQ(demangle(), dem);
  EXPECT_EQ(stop_whining(), limit);
  EXPECT_EQ(max_completions, completions);
  EXPECT_TRUE(inferior_ptid == ptid);
  EXPECT_EQ(zek_session.zek_sysroot, sysroot);
  EXPECT_EQ(user_set_backtrace_options.backtrace_limit, bt_limit);
  EXPECT_EQ(default_ptype_flags().print_nested_type_limit, nested_limit);
  EXPECT_EQ(current_cp_abi.short_name, abi);
}
