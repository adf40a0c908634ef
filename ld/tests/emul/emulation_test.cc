// The emulation layer: selection by name, the listings, the default target,
// and which built-in script each kind of link gets.
#include "ld/emul/emulation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ld/emul/sparc_emulation.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/script/expressions.h"
#include "ld/script/grammar.h"
#include "ld/script/lexer.h"
#include "tests/support/param_name.h"

namespace {

// Link settings go into the object behind the_link(), and the emulation functions are then checked
// by what they return, print or change there. For the script choice, a row's settings are stored
// first, choose_builtin_script reads them without arguments, and sparc_script_text must then give
// the text of that same script. The other tests call one function or a short sequence, with
// select_emulation first where the test needs a current emulation.
struct choice_case {
  const char *name;
  vof_output_kind kind;
  bool combreloc;
  bool relro;
  bool now;
  bool constructors;
  bool text_read_only;
  bool demand_paged;
  builtin_script expected;
};

class ScriptChoice : public testing::TestWithParam<choice_case> {};

// All seven settings are written for every row, so no result depends on what an earlier row left
// behind.
TEST_P(ScriptChoice, PicksTheFirstMatchingVariant) {
  const choice_case &c = GetParam();
  the_link().link_info.output_kind = c.kind;
  the_link().link_info.combine_relocs = c.combreloc;
  the_link().link_extra.relro = c.relro;
  the_link().link_info.dynamic_flags = c.now ? uint64_t{DF_BIND_NOW} : 0;
  the_link().config.build_constructors = c.constructors;
  the_link().config.text_read_only = c.text_read_only;
  the_link().config.magic_demand_paged = c.demand_paged;
  EXPECT_EQ(choose_builtin_script(), c.expected);
  // Starts as true so that the last check proves the call cleared it: the text is built in, not a
  // file's name.
  bool is_file = true;
  EXPECT_EQ(std::string(sparc_script_text(&is_file)), builtin_script_text(c.expected));
  EXPECT_FALSE(is_file);
}

constexpr vof_output_kind exe = output_executable;
// Relro changes the script only together with now: the row with relro alone still expects
// combreloc. The output kind outranks the paging flags, since the relocatable rows have both off
// and yet do not expect omagic. For an executable, text_read_only false gives omagic, and true
// with demand_paged false gives nmagic.
INSTANTIATE_TEST_SUITE_P(
    Links, ScriptChoice,
    testing::Values(
        choice_case{"executable", exe, true, false, false, true, true, true,
                    builtin_script::combreloc},
        choice_case{"nocombreloc", exe, false, false, false, true, true, true,
                    builtin_script::base},
        choice_case{"relro now", exe, true, true, true, true, true, true,
                    builtin_script::combreloc_now_relro},
        choice_case{"relro without now", exe, true, true, false, true, true, true,
                    builtin_script::combreloc},
        choice_case{"shared", output_shared, true, false, false, true, true, true,
                    builtin_script::shared_combreloc},
        choice_case{"shared nocombreloc", output_shared, false, false, false, true, true, true,
                    builtin_script::shared},
        choice_case{"pie relro", output_pie, true, true, false, true, true, true,
                    builtin_script::pie_combreloc},
        choice_case{"pie relro now", output_pie, true, true, true, true, true, true,
                    builtin_script::pie_combreloc_now_relro},
        choice_case{"relocatable omagic", output_relocatable, true, false, false, false, false,
                    false, builtin_script::relocatable},
        choice_case{"relocatable constructors", output_relocatable, true, false, false, true, false,
                    false, builtin_script::relocatable_ctors},
        choice_case{"omagic", exe, true, false, false, true, false, false, builtin_script::omagic},
        choice_case{"nmagic", exe, true, false, false, true, true, false, builtin_script::nmagic}),
    testsupport::param_names(&choice_case::name));

TEST(Emulation, SelectionSkipsTheGldPrefix) {
  select_emulation("gldelf32_sparc");
  EXPECT_STREQ(the_link().emulation->current_emulation->name, "elf32_sparc");
}

TEST(Emulation, UnknownNameStopsWithTheSupportedList) {
  program_name = "ld";
  // The call runs in a child process, so its exit does not end the test program. The anchors make
  // the pattern cover the whole of stderr.
  EXPECT_EXIT(select_emulation("foo"), testing::ExitedWithCode(1),
              "^ld: unrecognised emulation mode: foo\nSupported emulations: elf32_sparc\n$");
}

TEST(Emulation, ListingsOfThisBuild) {
  char *buffer = nullptr;
  size_t size = 0;
  FILE *stream = open_memstream(&buffer, &size);
  list_emulations(stream);
  // Marks where the first listing ends, which shows that it writes no newline of its own.
  std::fputc('|', stream);
  list_emulation_options(stream);
  // Closing the stream brings buffer and size up to date, so it must come before they are read.
  // The buffer is then the caller's to free.
  std::fclose(stream);
  EXPECT_EQ(std::string(buffer, size), "elf32_sparc|  no emulation specific options.\n");
  std::free(buffer);
}

TEST(Emulation, DefaultTargetComesFromTheEnvironmentFirst) {
  select_emulation("elf32_sparc");
  // A value inherited from the shell that runs the tests would otherwise be returned in place of
  // the default.
  unsetenv("TOLKTARGET");
  EXPECT_STREQ(emulation_target_name_for(0, nullptr), "elf32-sparc");
  setenv("TOLKTARGET", "binary", 1);
  EXPECT_STREQ(emulation_target_name_for(0, nullptr), "binary");
  // The environment belongs to the whole process, so "binary" would stay in force for later tests.
  unsetenv("TOLKTARGET");
}

TEST(Emulation, EmptySlotsTakeTheirDefaults) {
  EXPECT_FALSE(emulation_unknown_input(nullptr));
  EXPECT_EQ(emulation_more_library_names("c", nullptr), 0);
  vof_version_pattern pattern{};
  EXPECT_EQ(emulation_version_pattern_hook(&pattern), &pattern);
}

TEST(Emulation, PieSetsItsDynamicFlagAfterParsing) {
  the_link().link_info.output_kind = output_pie;
  sparc_scripts_parsed();
  EXPECT_NE(the_link().link_info.dynamic_flags_1 & DF_1_PIE, 0u);
}

TEST(Emulation, HllAndSyslibAreIgnoredWithTheScriptPosition) {
  layout_init();
  select_emulation("elf32_sparc");
  testing::internal::CaptureStdout();
  parse_script_text("HLL(foo)\nSYSLIB(bar)\n", "s.ld", script_input_script);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "s.ld:1 HLL ignored\ns.ld:2 SYSLIB ignored\n");
}

}  // namespace
