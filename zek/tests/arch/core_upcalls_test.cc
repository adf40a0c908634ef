// The hooks the core floors (frames and architectures, values, symbol
// tables, targets) ask the readers and the run floor through: each module
// that answers installs its hook when it is loaded, and without it the
// core falls back on the plain behaviour the hook's comment gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vof/arch.h"
#include "zek/arch/arch_defaults.h"
#include "zek/arch/arch_upcalls.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/dwarf/frame.h"
#include "zek/readers/ctfread.h"
#include "zek/symtab/listing_seam.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab_upcalls.h"
#include "zek/target/target_upcalls.h"
#include "zek/tests/sparc_arch_env.h"
#include "zek/tests/zek_test_env.h"
#include "zek/value/value_upcalls.h"

namespace {

// Each test puts back the hooks it changed.
class CoreUpcallsTest : public zektest::UiTest {
 protected:
  // Copies the four hook tables by value once the base fixture is ready. The accessors return
  // references to the live tables, so a test may overwrite or null any field directly and the
  // copies stay intact.
  void SetUp() override {
    UiTest::SetUp();
    arch_ = arch_upcall_hooks();
    value_ = value_upcall_hooks();
    symtab_ = symtab_upcall_hooks();
    target_ = target_upcall_hooks();
  }
  // GoogleTest also runs this after a failed assertion, so the hooks go back in that case too.
  // They are restored before the base fixture shuts down, the reverse of SetUp.
  void TearDown() override {
    arch_upcall_hooks() = arch_;
    value_upcall_hooks() = value_;
    symtab_upcall_hooks() = symtab_;
    target_upcall_hooks() = target_;
    UiTest::TearDown();
  }
  arch_upcalls arch_;
  value_upcalls value_;
  symtab_upcalls symtab_;
  target_upcalls target_;
};

// Reads the tables just as loading left them, so it depends on every other test restoring what it
// changed. Some rows only ask for a non-null hook; others name the exact function that has to be
// there.
TEST_F(CoreUpcallsTest, TheFloorsAboveInstallEveryHook) {
  const struct {
    const char *hook;
    bool installed;
  } cases[] = {
      {"delete_call_breakpoints", arch_upcall_hooks().delete_call_breakpoints != nullptr},
      {"stopped_by_user_breakpoint", arch_upcall_hooks().stopped_by_user_breakpoint != nullptr},
      {"init_sparc32_cfi", arch_upcall_hooks().init_sparc32_cfi == dwarf2_init_sparc32_cfi},
      {"call_function", value_upcall_hooks().call_function != nullptr},
      {"fix_for_printing", value_upcall_hooks().fix_for_printing != nullptr},
      {"elf_read_dwarf", symtab_upcall_hooks().elf_read_dwarf != nullptr},
      {"elf_read_dwarf_psymbols", symtab_upcall_hooks().elf_read_dwarf_psymbols != nullptr},
      {"elf_read_stabs", symtab_upcall_hooks().elf_read_stabs != nullptr},
      {"elf_read_ctf", symtab_upcall_hooks().elf_read_ctf == ctf_read_partial_symbols},
      {"read_probes", symtab_upcall_hooks().read_probes != nullptr},
      {"free_probes", symtab_upcall_hooks().free_probes != nullptr},
      {"decode_list_location", symtab_upcall_hooks().decode_list_location != nullptr},
      {"reset_breakpoint_locations", symtab_upcall_hooks().reset_breakpoint_locations != nullptr},
      {"overlay_breakpoint_shadows",
       target_upcall_hooks().overlay_breakpoint_shadows == overlay_breakpoint_shadows},
      {"mark_locations_not_inserted",
       target_upcall_hooks().mark_locations_not_inserted == mark_locations_not_inserted},
  };
  for (const auto &c : cases) EXPECT_TRUE(c.installed) << c.hook;
}

// The SPARC architecture takes its CFI rules from the DWARF unwinder, and
// refuses vendor operations without it.
TEST_F(CoreUpcallsTest, SparcTakesItsCfiRulesFromTheUnwinder) {
  zektest::ensure_sparc_architecture();
  for (bool with_unwinder : {true, false}) {
    // The pass with the unwinder has to come first: once nulled, the hook stays null until
    // TearDown, and with the order reversed both passes would run without it.
    if (!with_unwinder) arch_upcall_hooks().init_sparc32_cfi = nullptr;
    zekarch_info info;
    info.vof_arch_info = &vof_sparc_arch;
    info.byte_order = ZEKARCH_BIG;
    info.osabi = ZEK_OSABI_NONE;
    zekarch *arch = sparc32_zekarch_init(info, nullptr);
    EXPECT_EQ(arch->execute_dwarf_cfa_vendor_op,
              with_unwinder ? sparc_cfa_window_save : refuse_vendor_cfa_op)
        << with_unwinder;
    // The test owns the architecture that the initialiser returned.
    delete arch;
  }
}

TEST_F(CoreUpcallsTest, CallWithoutTheRunFloorIsRefused) {
  value_upcall_hooks().call_function = nullptr;
  EXPECT_EQ(error_of([] { call_function_in_inferior(nullptr, nullptr, {}); }),
            "You can't do that without a process to debug.");
}

TEST_F(CoreUpcallsTest, CallGoesToTheRunFloor) {
  // The lambda below captures nothing, so it can only record into a static. It is cleared on the
  // next line because a static keeps its value when the test is repeated in one process.
  static value *called;
  called = nullptr;
  value_upcall_hooks().call_function = [](value *function, type *,
                                          const std::vector<value *> &args) {
    called = function;
    return args.empty() ? nullptr : args.front();
  };
  // Neither address is read, only compared, so the call has to pass both through untouched.
  auto *fn = reinterpret_cast<value *>(0x10);
  auto *arg = reinterpret_cast<value *>(0x20);
  EXPECT_EQ(call_function_in_inferior(fn, nullptr, {arg}), arg);
  EXPECT_EQ(called, fn);
}

TEST_F(CoreUpcallsTest, SymbolChangesResetBreakpointsOnlyThroughTheHook) {
  static int resets;
  // Set here and not only at the definition, so that a repeated run starts from zero again.
  resets = 0;
  symtab_upcall_hooks().reset_breakpoint_locations = [] { ++resets; };
  reset_all_breakpoint_locations();
  EXPECT_EQ(resets, 1);
  // A null hook makes the reset do nothing: no error is raised and the count stays at 1.
  symtab_upcall_hooks().reset_breakpoint_locations = nullptr;
  reset_all_breakpoint_locations();
  EXPECT_EQ(resets, 1);
}

// Without a location decoder a list location names no places, and the
// text is left as it was.
TEST_F(CoreUpcallsTest, ListLocationsWithoutADecoderNameNothing) {
  // The fixture does not save these hooks, so the test keeps the previous set, which the setter
  // returns, and puts it back itself on the last line.
  listing_seam_hooks saved = set_listing_seam_hooks({});
  symtab_upcall_hooks().decode_list_location = nullptr;
  const char *text = "main";
  // The decoder takes the address of the text pointer so that it can move past what it has read.
  // Still seeing "main" afterwards shows that nothing was consumed.
  EXPECT_TRUE(decode_list_location(&text, nullptr, 0).empty());
  EXPECT_STREQ(text, "main");
  set_listing_seam_hooks(saved);
}

}  // namespace
