// The session reset runs every registered reset, in registration order, each
// time it is called; the listener has already run it before this case.
#include <gtest/gtest.h>

#include <string>

#include "libmoru/strutil.h"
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
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/cli/cli_cmds.h"
#include "zek/infrun/infrun.h"
#include "zek/remote/remote.h"
#include "zek/support/warnings.h"
#include "zek/target/target.h"
#include "zek/arch/arch.h"
#include "zek/dwarf/index_cache.h"
#include "zek/support/command_line.h"
#include "zek/support/ui_style.h"
#include "zek/symtab/source.h"
#include "zek/symtab/symtab_by_file.h"
#include "zek/target/corefile.h"
#include "zek/value/printcmd.h"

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

// An owned text comes back as a fresh copy of its first text; a text left
// as it was keeps its pointer, and an unset one is unset again.
TEST(SessionResetTest, TextSnapshotRestoresACopy) {
  static char *set_text = checked_strdup("start");
  static char *unset_text = nullptr;
  static char *kept_text = checked_strdup("kept");
  static const bool registered = [] {
    register_session_text_snapshot(set_text);
    register_session_text_snapshot(unset_text);
    register_session_text_snapshot(kept_text);
    return true;
  }();
  (void)registered;
  zek_session_reset();  // the first since registration: the start texts
  char *const kept = kept_text;
  std::free(set_text);
  set_text = checked_strdup("changed");
  unset_text = checked_strdup("made");
  zek_session_reset();
  EXPECT_STREQ(set_text, "start");
  EXPECT_EQ(unset_text, nullptr);
  EXPECT_EQ(kept_text, kept);
  EXPECT_STREQ(kept_text, "kept");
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
  const unsigned lines = pager_config.lines_per_page, chars = pager_config.chars_per_line;
  const bool paging = pager_config.pagination_enabled, dem = demangle();
  const int limit = stop_whining(), completions = max_completions;
  const ptid_t ptid = inferior_ptid;
  const std::string sysroot = zek_session.zek_sysroot;
  const unsigned bt_limit = user_set_backtrace_options.backtrace_limit;
  const int nested_limit = default_ptype_flags().print_nested_type_limit;
  const char *abi = current_cp_abi.short_name;

  set_screen_dimensions(7, 33);
  pager_config.pagination_enabled = !paging;
  demangle() = !dem;
  stop_whining() = limit + 5;
  max_completions = completions + 1;
  inferior_ptid = ptid_t{77, 0, 0};
  zek_session.zek_sysroot = "/elsewhere";
  user_set_backtrace_options.backtrace_limit = 3;
  default_ptype_flags().print_nested_type_limit = nested_limit + 2;
  current_cp_abi.short_name = "other";
  zek_session_reset();

  EXPECT_EQ(pager_config.lines_per_page, lines);
  EXPECT_EQ(pager_config.chars_per_line, chars);
  EXPECT_EQ(pager_config.pagination_enabled, paging);
  EXPECT_EQ(demangle(), dem);
  EXPECT_EQ(stop_whining(), limit);
  EXPECT_EQ(max_completions, completions);
  EXPECT_TRUE(inferior_ptid == ptid);
  EXPECT_EQ(zek_session.zek_sysroot, sysroot);
  EXPECT_EQ(user_set_backtrace_options.backtrace_limit, bt_limit);
  EXPECT_EQ(default_ptype_flags().print_nested_type_limit, nested_limit);
  EXPECT_EQ(current_cp_abi.short_name, abi);
}

// Each module's record of settings and session state, changed as a
// session would change it, is back as the case found it after a reset.
struct record_row {
  const char *name;
  std::string (*read)();
  void (*change)();
};

const record_row record_rows[] = {
    {"non_stop", [] { return std::to_string(run_control.non_stop); },
     [] { run_control.non_stop = run_control.non_stop_setting = !run_control.non_stop; }},
    {"scheduler_mode", [] { return std::string(run_control.scheduler_mode); },
     [] { run_control.scheduler_mode = schedlock_on; }},
    {"execution_direction", [] { return std::to_string(run_control.execution_direction); },
     [] { run_control.execution_direction = 1; }},
    {"confirm", [] { return std::to_string(zek_session.confirm); },
     [] { zek_session.confirm = !zek_session.confirm; }},
    {"breakpoint_numbers",
     [] {
       return std::to_string(bp_chain.last_breakpoint_number) + " " +
              std::to_string(bp_chain.next_internal_number);
     },
     [] {
       bp_chain.last_breakpoint_number = 12;
       bp_chain.next_internal_number = -30;
     }},
    {"remote_packet_size", [] { return std::to_string(remote_config.remote_packet_max_chars); },
     [] { remote_config.remote_packet_max_chars = 17; }},
    {"may_write_memory", [] { return std::to_string(target_permission.may_write_memory); },
     [] { target_permission.may_write_memory = !target_permission.may_write_memory; }},
    {"warning_prefix", [] { return std::string(zek_warnings.warning_pre_print); },
     [] { zek_warnings.warning_pre_print = "careful: "; }},
    {"script_extension", [] { return std::string(script_ext_mode); },
     [] { script_ext_mode = "strict"; }},
    {"working_directory",
     [] { return std::string(current_directory ? current_directory : "(none)"); },
     [] {
       std::free(current_directory);
       current_directory = checked_strdup("/elsewhere");
     }},
    {"last_format", [] { return std::to_string(int(last_format)); }, [] { last_format = 'x'; }},
    {"source_path", [] { return std::string(source_path ? source_path : "(none)"); },
     [] {
       std::free(source_path);
       source_path = checked_strdup("/elsewhere");
     }},
    {"tolktarget", [] { return std::string(tolktarget ? tolktarget : "(auto)"); },
     [] { set_default_object_target(tolktarget ? "auto" : "elf32-sparc"); }},
    {"basenames_may_differ", [] { return std::to_string(basenames_may_differ); },
     [] { basenames_may_differ = !basenames_may_differ; }},
    {"arch_debug", [] { return std::to_string(zekarch_debug); }, [] { zekarch_debug += 2; }},
    {"cli_styling", [] { return std::to_string(cli_styling); }, [] { cli_styling = !cli_styling; }},
    {"step_over", [] { return std::to_string(step_over_info.address); },
     [] { step_over_info.address = 0x40001000; }},
    {"stop_id",
     [] { return std::to_string(stop_id) + " " + std::to_string(previous_current_ptid.pid); },
     [] {
       stop_id += 3;
       previous_current_ptid = ptid_t{41, 0, 0};
     }},
    {"index_cache", [] { return global_index_cache.directory(); },
     [] { global_index_cache.set_directory(global_index_cache.directory() + "/elsewhere"); }},
    {"suppress_notification",
     [] { return std::to_string(cli_suppress_notification.user_selected_context); },
     [] { cli_suppress_notification.user_selected_context = 1; }},
};

class SessionRecordTest : public ::testing::TestWithParam<record_row> {};

TEST_P(SessionRecordTest, BackToStartValue) {
  const std::string start = GetParam().read();
  GetParam().change();
  ASSERT_NE(GetParam().read(), start);
  zek_session_reset();
  EXPECT_EQ(GetParam().read(), start);
}

INSTANTIATE_TEST_SUITE_P(Records, SessionRecordTest, ::testing::ValuesIn(record_rows),
                         [](const auto &p) { return std::string(p.param.name); });
