// The hooks the core floors (frames and architectures, values, symbol
// tables, targets) ask the readers and the run floor through: each module
// that answers installs its hook when it is loaded, and without it the
// core falls back on the plain behaviour the hook's comment gives.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "vof/arch.h"
#include "zek/arch/arch_defaults.h"
#include "zek/arch/arch_hooks.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/dwarf/frame.h"
#include "zek/symtab/listing_hooks.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab_hooks.h"
#include "zek/target/target_hooks.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/sparc_arch_env.h"
#include "zek/tests/zek_test_env.h"
#include "zek/value/value_hooks.h"

namespace {

using zektest::hooks_installed;
using zektest::scoped_hooks;

class CoreHooksTest : public zektest::UiTest {};

TEST_F(CoreHooksTest, TheFloorsAboveInstallEveryHook) {
  const struct {
    const char *hooks;
    bool installed;
  } cases[] = {
      {"frame breakpoints", hooks_installed<frame_breakpoint_interface>()},
      {"sparc cfi", hooks_installed<sparc_cfi_interface>()},
      {"inferior calls", hooks_installed<inferior_call_interface>()},
      {"ada printing", hooks_installed<ada_printing_interface>()},
      {"variable readers", hooks_installed<variable_reader_interface>()},
      {"dwarf", hooks_installed<dwarf_reader_interface>()},
      {"stabs", hooks_installed<stabs_reader_interface>()},
      {"ctf", hooks_installed<ctf_reader_interface>()},
      {"probes", hooks_installed<probe_reader_interface>()},
      {"list locations", hooks_installed<list_location_interface>()},
      {"breakpoint reset", hooks_installed<breakpoint_reset_interface>()},
      {"breakpoint shadows", hooks_installed<breakpoint_shadow_interface>()},
  };
  for (const auto &c : cases) EXPECT_TRUE(c.installed) << c.hooks;
}

// The SPARC architecture takes its CFI rules from the DWARF unwinder, and
// refuses vendor operations without it.
TEST_F(CoreHooksTest, SparcTakesItsCfiRulesFromTheUnwinder) {
  zektest::ensure_sparc_architecture();
  sparc_cfi_interface no_unwinder;
  for (bool with_unwinder : {true, false}) {
    std::optional<scoped_hooks<sparc_cfi_interface>> without;
    if (!with_unwinder) without.emplace(no_unwinder);
    zekarch_info info;
    info.vof_arch_info = &vof_sparc_arch;
    info.byte_order = ZEKARCH_BIG;
    info.osabi = ZEK_OSABI_NONE;
    zekarch *arch = sparc32_zekarch_init(info, nullptr);
    EXPECT_EQ(arch->execute_dwarf_cfa_vendor_op,
              with_unwinder ? sparc_cfa_window_save : refuse_vendor_cfa_op)
        << with_unwinder;
    delete arch;
  }
}

TEST_F(CoreHooksTest, CallWithoutTheRunFloorIsRefused) {
  inferior_call_interface no_calls;
  scoped_hooks<inferior_call_interface> without(no_calls);
  EXPECT_EQ(error_of([] { call_function_in_inferior(nullptr, nullptr, {}); }),
            "You can't do that without a process to debug.");
}

// Without the target stack a "target:" file is the host's, and the target's
// own files are never opened.
TEST_F(CoreHooksTest, TargetFilesWithoutTheTargetStackAreTheHosts) {
  target_file_interface none;
  EXPECT_TRUE(none.filesystem_is_local());
  EXPECT_EQ(error_of([&] { none.open_target_file("target:/lib/a.o", nullptr); }),
            "Opening the target's files is not supported by this build.");
}

TEST_F(CoreHooksTest, CallGoesToTheRunFloor) {
  struct : inferior_call_interface {
    value *called = nullptr;
    value *call_function(value *function, type *, const std::vector<value *> &args) override {
      called = function;
      return args.empty() ? nullptr : args.front();
    }
  } run_floor;
  scoped_hooks<inferior_call_interface> installed(run_floor);
  auto *fn = reinterpret_cast<value *>(0x10);
  auto *arg = reinterpret_cast<value *>(0x20);
  EXPECT_EQ(call_function_in_inferior(fn, nullptr, {arg}), arg);
  EXPECT_EQ(run_floor.called, fn);
}

TEST_F(CoreHooksTest, SymbolChangesResetBreakpointsOnlyThroughTheHook) {
  struct : breakpoint_reset_interface {
    int resets = 0;
    void reset_breakpoint_locations() override { ++resets; }
  } counting;
  breakpoint_reset_interface none;
  {
    scoped_hooks<breakpoint_reset_interface> installed(counting);
    reset_all_breakpoint_locations();
  }
  EXPECT_EQ(counting.resets, 1);
  scoped_hooks<breakpoint_reset_interface> without(none);
  reset_all_breakpoint_locations();
  EXPECT_EQ(counting.resets, 1);
}

// Without a location decoder a list location names no places, and the
// text is left as it was.
TEST_F(CoreHooksTest, ListLocationsWithoutADecoderNameNothing) {
  zektest::scoped_hooks<listing_interface> plain(interface_defaults<listing_interface>());
  list_location_interface no_decoder;
  scoped_hooks<list_location_interface> without(no_decoder);
  const char *text = "main";
  EXPECT_TRUE(decode_list_location(&text, nullptr, 0).empty());
  EXPECT_STREQ(text, "main");
}

}  // namespace
