// The hooks the core floors (frames and architectures, values, symbol
// tables, targets) ask the readers and the run floor through: each module
// that answers installs its hook, and without it the core falls back on
// the plain behaviour the hook's comment gives.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "vof/arch.h"
#include "zek/arch/arch_defaults.h"
#include "zek/arch/arch_hooks.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/dwarf/compile_loc_hooks.h"
#include "zek/dwarf/frame.h"
#include "zek/infrun/infcall.h"
#include "zek/lang/ada_tasks_hooks.h"
#include "zek/lang/language.h"
#include "zek/support/command_line.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_hooks.h"
#include "zek/target/target_hooks.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/sparc_arch_env.h"
#include "zek/tests/zek_test_env.h"
#include "zek/types/type_hooks.h"
#include "zek/value/objc_hooks.h"
#include "zek/value/value_hooks.h"

namespace {

using zektest::scoped_hooks;

// These tests check both sides of a hook: what the core does with an interface installed, and what
// the interface's base class answers by itself. A base object is either called directly, which
// leaves the registry alone, or put in with scoped_hooks and reached through the core's own
// function. The guard restores the earlier interface when its scope ends, so no test leaves its
// changes behind.
class CoreHooksTest : public zektest::UiTest {};

// Which interfaces the whole program installs is the registry's test
// (HookRegistry in zek_run_tests); the debugging-information readers
// register themselves apart from it.
TEST_F(CoreHooksTest, TheDebugReadersRegisterAtLoad) {
  // Readers are compared by address: debug_reader_for returns a reference, and getting
  // no_debug_reader itself back means that nothing registered for that kind.
  for (debug_info_kind kind :
       {debug_info_kind::dwarf, debug_info_kind::stabs, debug_info_kind::ctf})
    EXPECT_NE(&debug_reader_for(kind), &no_debug_reader) << static_cast<int>(kind);
}

// The SPARC architecture takes its CFI rules from the DWARF unwinder, and
// refuses vendor operations without it.
TEST_F(CoreHooksTest, SparcTakesItsCfiRulesFromTheUnwinder) {
  zektest::ensure_sparc_architecture();
  // Declared outside the loop so that it outlives the guard that installs it.
  sparc_cfi_interface no_unwinder;
  for (bool with_unwinder : {true, false}) {
    // The optional lets one loop body serve both passes: it stays empty in the first, which uses
    // the unwinder's own interface, and holds the override in the second. It ends with each pass.
    std::optional<scoped_hooks<sparc_cfi_interface>> without;
    if (!with_unwinder) without.emplace(no_unwinder);
    zekarch_info info;
    info.vof_arch_info = &vof_sparc_arch;
    info.byte_order = ZEKARCH_BIG;
    info.osabi = ZEK_OSABI_NONE;
    zekarch *arch = sparc32_zekarch_init(info, nullptr);
    // The initialiser chooses this function while it builds the architecture, so the override has
    // to be in place before sparc32_zekarch_init runs. Swapping the interface afterwards would not
    // change an architecture already made.
    EXPECT_EQ(arch->execute_dwarf_cfa_vendor_op,
              with_unwinder ? sparc_cfa_window_save : refuse_vendor_cfa_op)
        << with_unwinder;
    // The initialiser hands back a raw pointer that the test owns. The check above is an EXPECT,
    // so a mismatch still reaches this delete.
    delete arch;
  }
}

// The registry's architecture before start-up picked one is the SPARC
// module's; without that module there is none to make.
TEST_F(CoreHooksTest, TheStandaloneArchitectureIsTheSparcModules) {
  // make() passes ownership to the caller, so the result goes straight into a unique_ptr.
  std::unique_ptr<zekarch> arch = installed_interface<standalone_architecture_interface>()->make();
  ASSERT_NE(arch, nullptr);
  EXPECT_EQ(zekarch_vof_arch_info(arch.get()), &vof_sparc_arch);
  // Called directly and never installed, so the SPARC module's answer stays registered while the
  // base class's refusal is checked.
  standalone_architecture_interface none;
  EXPECT_EQ(error_of([&] { none.make(); }),
            "A standalone architecture is not supported by this build.");
}

TEST_F(CoreHooksTest, CallWithoutTheRunFloorIsRefused) {
  // Declared before the guard: locals are destroyed in reverse order, so the interface is still
  // alive when the guard takes it out.
  inferior_call_interface no_calls;
  scoped_hooks<inferior_call_interface> without(no_calls);
  EXPECT_EQ(error_of([] { call_function_in_inferior(nullptr, nullptr, {}); }),
            "You can't do that without a process to debug.");
}

// Without the target stack a "target:" file is the host's, and the target's
// own files are never opened.
TEST_F(CoreHooksTest, TargetFilesWithoutTheTargetStackAreRefused) {
  // Both questions go to a base object directly and must give the same message, whichever is asked
  // first.
  target_file_interface none;
  EXPECT_EQ(error_of([&] { none.filesystem_is_local(); }),
            "Opening the target's files is not supported by this build.");
  EXPECT_EQ(error_of([&] { none.open_target_file("target:/lib/a.o", nullptr); }),
            "Opening the target's files is not supported by this build.");
}

// Checks that the core passes the function and arguments on unchanged and returns the hook's
// result. The fake records the function it was given and answers with the first argument, so both
// directions can be compared.
TEST_F(CoreHooksTest, CallGoesToTheRunFloor) {
  struct : inferior_call_interface {
    value *called = nullptr;
    value *call_function(value *function, type *, const std::vector<value *> &args) override {
      called = function;
      // front() on an empty vector is undefined, so a call without arguments returns null.
      return args.empty() ? nullptr : args.front();
    }
  } run_floor;
  scoped_hooks<inferior_call_interface> installed(run_floor);
  // These two addresses point at nothing and are only compared. The test therefore also requires
  // that call_function_in_inferior reads neither value before it reaches the hook.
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
    // The inner block ends this installation before the base interface goes in, so the two never
    // overlap.
    scoped_hooks<breakpoint_reset_interface> installed(counting);
    reset_all_breakpoint_locations();
  }
  EXPECT_EQ(counting.resets, 1);
  scoped_hooks<breakpoint_reset_interface> without(none);
  EXPECT_EQ(error_of([] { reset_all_breakpoint_locations(); }),
            "Re-setting breakpoints is not supported by this build.");
  // The refused call must not have reached the interface installed earlier, so the count stays at
  // 1.
  EXPECT_EQ(counting.resets, 1);
}

// Until a floor above installs its answers, each default keeps the plain
// behaviour the old records had (nothing runs, input ends, no task, no
// type) or says what this build lacks; a test's answers are put back.
TEST_F(CoreHooksTest, DefaultsKeepThePlainBehaviourOrSayWhatIsMissing) {
  // Runs one question with an interface's defaults installed and turns the outcome into text: the
  // returned answer, or the message of the zek_exception with a prefix for its error code. The
  // first parameter only carries a type, since std::type_identity is an empty object that names
  // the interface without building one.
  auto with_defaults = [](auto interface_tag, auto ask) {
    using interface = typename decltype(interface_tag)::type;
    // Read before the guard exists, so that the check after the inner block can show that the
    // guard put the same object back.
    interface *before = installed_interface<interface>();
    std::string answer;
    {
      scoped_hooks<interface> none(interface_defaults<interface>());
      try {
        answer = ask();
      } catch (const zek_exception &e) {
        // The prefix makes the table check the error code as well as the words. "Compiling code is
        // not supported by this build." is expected as "unsupported: " from the two location
        // emitters, but as "error: " from the compile instance and the C++ program.
        answer =
            std::string(e.error == ERRCODE_UNSUPPORTED ? "unsupported: " : "error: ") + e.what();
      }
    }
    EXPECT_EQ(installed_interface<interface>(), before);
    return answer;
  };
  auto said = [](bool b) { return std::string(b ? "yes" : "no"); };
  // A static local needs no capture, so even the lambdas below with an empty capture list can use
  // it.
  static symbol named;
  named.linkage_name = "counter";
  // Each answer is computed while this array is initialised, in the order written, and the loop at
  // the end only compares. An exception other than zek_exception would thus end the test before
  // any row is checked.
  const struct {
    const char *ask;
    std::string answer, expected;
  } cases[] = {
      {"run a line",
       with_defaults(std::type_identity<command_runner_interface>(),
                     [] {
                       // The text after the call is returned only if nothing was thrown. A default
                       // that silently did nothing would give "ran" here, and "done", "made" or
                       // "begun" in the rows below, instead of the expected message.
                       execute_command("no such command", 0);
                       return std::string("ran");
                     }),
       "error: Running a command line is not supported by this build."},
      {"read a line",
       with_defaults(std::type_identity<command_reader_interface>(),
                     [&] { return said(read_command_line(">", "commands") == nullptr); }),
       "error: Reading a command line is not supported by this build."},
      {"the command's interpreter",
       with_defaults(std::type_identity<command_interpreter_interface>(),
                     [&] { return said(interp_for_current_command() == nullptr); }),
       "error: The interpreter of a command is not supported by this build."},
      {"the console's input",
       with_defaults(std::type_identity<console_input_interface>(),
                     [] {
                       disable_console_input();
                       return std::string("done");
                     }),
       "error: The console's input is not supported by this build."},
      {"the console's input again",
       with_defaults(std::type_identity<console_input_interface>(),
                     [] {
                       reenable_console_input();
                       return std::string("done");
                     }),
       "error: The console's input is not supported by this build."},
      {"the line editor",
       with_defaults(std::type_identity<console_input_interface>(),
                     [] {
                       zek_rl_callback_handler_reinstall();
                       return std::string("done");
                     }),
       "error: The console's input is not supported by this build."},
      {"Ada task types",
       with_defaults(std::type_identity<ada_tasks_interface>(),
                     [] { return std::string(ada_task_control_block_check()); }),
       "Cannot find Ada_Task_Control_Block type"},
      {"Ada tasks",
       with_defaults(std::type_identity<ada_tasks_interface>(),
                     [&] {
                       int live = 0;
                       iterate_over_live_ada_tasks([&](ada_task_info *) { ++live; });
                       // Four answers in one string: whether task 1 is known, the number found for
                       // a ptid, whether that ptid has a task, and how many tasks the iteration
                       // visited. With no tasks they read "no 0 no 0".
                       return said(ada_task_number_known(1)) + " " +
                              std::to_string(ada_task_number_of_ptid(ptid_t{1, 1})) + " " +
                              said(ada_task_info_by_ptid(ptid_t{1, 1}) != nullptr) + " " +
                              std::to_string(live);
                     }),
       "no 0 no 0"},
      {"C of a location",
       with_defaults(std::type_identity<compile_location_interface>(),
                     [] {
                       emit_location_c_code(nullptr, "r", nullptr, 0, nullptr, nullptr, 4, nullptr,
                                            nullptr, nullptr);
                       return std::string("made");
                     }),
       "unsupported: Compiling code is not supported by this build."},
      {"C of a bound",
       with_defaults(std::type_identity<compile_location_interface>(),
                     [] {
                       emit_bounds_c_code(nullptr, "r", nullptr, nullptr, 0, nullptr, nullptr, 4,
                                          nullptr, nullptr, nullptr);
                       return std::string("made");
                     }),
       "unsupported: Compiling code is not supported by this build."},
      {"a C compile instance",
       with_defaults(std::type_identity<compile_language_interface>(),
                     [] {
                       c_language_defn.la_compile_instance();
                       return std::string("made");
                     }),
       "error: Compiling code is not supported by this build."},
      {"a C++ program",
       with_defaults(std::type_identity<compile_language_interface>(),
                     [] {
                       cplus_language_defn.la_compile_program(nullptr, "1", nullptr, nullptr, 0);
                       return std::string("made");
                     }),
       "error: Compiling code is not supported by this build."},
      {"a type by name",
       with_defaults(std::type_identity<type_lookup_interface>(),
                     [&] {
                       // Needed only as the lookup's output argument; its value is not part of the
                       // answer.
                       bool is_typedef = false;
                       type_lookup_interface &types = current_type_lookup_hooks();
                       return said(types.lookup_symbol_type("int", nullptr, VAR_DOMAIN,
                                                            &is_typedef) != nullptr) +
                              " " + said(types.find_transparent_type("s") != nullptr) + " " +
                              said(types.symbol_is_typedef(&named));
                     }),
       "no no no"},
      {"a symbol's print name",
       with_defaults(std::type_identity<type_lookup_interface>(),
                     [] {
                       // The print name is the linkage name the answers give.
                       struct linkage_only : type_lookup_interface {
                         // Only the linkage name is overridden. symbol_print_name keeps its
                         // default body, so getting "counter" back shows that the default reaches
                         // the name through this method.
                         const char *symbol_linkage_name(const symbol *s) override {
                           return s->linkage_name;
                         }
                       } names;
                       // This nests inside the guard of with_defaults and is undone first, so the
                       // defaults are back before the outer guard restores the original interface.
                       scoped_hooks<type_lookup_interface> installed(names);
                       return std::string(current_type_lookup_hooks().symbol_print_name(&named));
                     }),
       "counter"},
      {"an Objective-C message",
       with_defaults(std::type_identity<objc_support_interface>(),
                     [&] { return said(objc_hooks().parses_messages()); }),
       "error: An Objective-C message is not supported by this build."},
      {"an Objective-C selector",
       with_defaults(
           std::type_identity<objc_support_interface>(),
           [&] { return std::to_string(objc_hooks().runtime_selector(nullptr, "init")); }),
       "error: The Objective-C run time is not supported by this build."},
      {"an Objective-C class",
       with_defaults(std::type_identity<objc_support_interface>(),
                     [&] { return std::to_string(objc_hooks().runtime_class(nullptr, "Foo")); }),
       "error: The Objective-C run time is not supported by this build."},
      {"an argument in pieces",
       with_defaults(std::type_identity<call_argument_parts_interface>(),
                     [&] {
                       std::vector<value *> parts;
                       return said(
                           call_argument_parts_hooks().argument_parts(0, nullptr, nullptr, &parts));
                     }),
       "error: Passing an argument in pieces is not supported by this build."},
      {"an Ada name",
       with_defaults(std::type_identity<ada_symbol_name_interface>(),
                     [] {
                       static symbol ada;
                       ada.linkage_name = "pck__value";
                       // The language is what sends symbol_source_name to the Ada interface. With
                       // the defaults installed that request is refused; the stored name is not
                       // returned as it is.
                       ada.lang = language_ada;
                       return std::string(symbol_source_name(&ada));
                     }),
       "error: Decoding an Ada name is not supported by this build."},
      {"an Objective-C selector built",
       with_defaults(std::type_identity<objc_support_interface>(),
                     [] {
                       objc_hooks().selector_begin();
                       return std::string("begun");
                     }),
       "error: An Objective-C message is not supported by this build."},
  };
  // EXPECT lets every row report, each labelled with its question.
  for (const auto &c : cases) EXPECT_EQ(c.answer, c.expected) << c.ask;
}

}  // namespace
