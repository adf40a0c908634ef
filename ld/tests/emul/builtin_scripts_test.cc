// The thirteen built-in scripts: what each variant keeps, drops or changes
// against the base script, and that the script parser accepts every one.
#include "ld/emul/builtin_scripts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ld/emul/emulation.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/script/expressions.h"
#include "ld/script/grammar.h"
#include "ld/script/lexer.h"
#include "tests/support/param_name.h"

namespace {

// Each string in present must occur somewhere in the script's text and none in absent may. Strings
// that span lines also pin the order and the indentation of the statements.
struct script_case {
  const char *name;
  builtin_script script;
  std::vector<const char *> present;
  std::vector<const char *> absent;
};

// The text of one output section statement of SCRIPT, from its name to its
// closing brace.
std::string section_text(const std::string &script, const std::string &header) {
  // The newline and two spaces tie the match to the start of a statement, so ".bss :" does not
  // find ".rela.bss :". A missing section gives an empty string, in which a later search for a
  // piece fails.
  size_t start = script.find("\n  " + header);
  if (start == std::string::npos) return "";
  // Lines inside a statement are indented further, so the first brace at two spaces is the
  // statement's own. The result stops before it.
  size_t end = script.find("\n  }", start);
  return script.substr(start, end - start);
}

// The combined relocation section. It tells the combreloc variants from the others, which keep
// sections such as .rela.text.
const char *const rela_dyn = ".rela.dyn :";
// The read-only-after-relocation area ends just before .got, which stays writable. In the
// now_relro variants the boundary comes after the section that ends with *(.igot) instead.
const char *const relro_before_got = ". = DATA_SEGMENT_RELRO_END (0, .);\n  .got :";

class BuiltinScript : public testing::TestWithParam<script_case> {};

TEST_P(BuiltinScript, KeepsAndDrops) {
  const script_case &c = GetParam();
  std::string text = builtin_script_text(c.script);
  // rfind with position 0 can match at the start alone, so this is a prefix test.
  EXPECT_EQ(text.rfind("/* ", 0), 0u) << "starts with a comment naming the variant";
  // The piece is added to the message, since a failure would otherwise not say which string of the
  // list was at fault.
  for (const char *piece : c.present) EXPECT_NE(text.find(piece), std::string::npos) << piece;
  for (const char *piece : c.absent) EXPECT_EQ(text.find(piece), std::string::npos) << piece;
}

// Eleven of the thirteen variants have a row; pie_combreloc_now_relro and shared_combreloc do not,
// but the parse test below runs them too. The absence of "0x10000" shows that both uses of the
// text-segment address became 0 in the pie scripts. The relocatable scripts place sections at 0
// and must not define symbols, discard input or merge constructor sections, because a later link
// still has to do that.
INSTANTIATE_TEST_SUITE_P(
    Variants, BuiltinScript,
    testing::Values(
        script_case{
            "base",
            builtin_script::base,
            {"OUTPUT_FORMAT(\"elf32-sparc\", \"elf32-sparc\", \"elf32-sparc\")", "ENTRY(_start)",
             "SEARCH_DIR(\"/opt/orv-sparc/ocra-rtems/sparc-rtems4.11/lib\")",
             "PROVIDE (__executable_start = SEGMENT_START(\"text-segment\", 0x10000));",
             ". = SEGMENT_START(\"text-segment\", 0x10000) + SIZEOF_HEADERS;",
             ".rela.text :", ".rela.data.rel.ro :", ".interp :", relro_before_got,
             ". = DATA_SEGMENT_END (.);", "/DISCARD/ :", "  } =0x01000000",
             ". = ALIGN(. != 0 ? 8 : 1);", "PROVIDE_HIDDEN (__init_array_start = .);"},
            {rela_dyn, " 0 : ONLY_IF"}},
        script_case{"nmagic", builtin_script::nmagic, {"DATA_SEGMENT_ALIGN", ".rela.text :"}, {}},
        script_case{"omagic",
                    builtin_script::omagic,
                    {". = .;\n  .eh_frame : ONLY_IF_RW"},
                    {"DATA_SEGMENT_ALIGN", "DATA_SEGMENT_RELRO_END", "DATA_SEGMENT_END"}},
        script_case{"combreloc",
                    builtin_script::combreloc,
                    {rela_dyn,
                     "    *(.rela.bss .rela.bss.* .rela.gnu.linkonce.b.*)\n"
                     "    PROVIDE_HIDDEN (__rela_iplt_start = .);\n"
                     "    *(.rela.iplt)\n"
                     "    PROVIDE_HIDDEN (__rela_iplt_end = .);",
                     ".rela.plt :", relro_before_got},
                    {".rela.text :", ".rela.iplt :", ".rela.data.rel.ro", ".rela.bss :"}},
        script_case{"combreloc now relro",
                    builtin_script::combreloc_now_relro,
                    {rela_dyn, "*(.igot)\n  }\n  . = DATA_SEGMENT_RELRO_END (0, .);"},
                    {relro_before_got}},
        script_case{"pie",
                    builtin_script::pie,
                    {"PROVIDE (__executable_start = SEGMENT_START(\"text-segment\", 0));",
                     ". = SEGMENT_START(\"text-segment\", 0) + SIZEOF_HEADERS;",
                     ".interp :", ".rela.text :"},
                    {"0x10000", rela_dyn}},
        script_case{"pie combreloc", builtin_script::pie_combreloc, {rela_dyn}, {"0x10000"}},
        script_case{
            "shared",
            builtin_script::shared,
            {". = SEGMENT_START(\"text-segment\", 0) + SIZEOF_HEADERS;", "    *(.rela.iplt)\n  }"},
            {"__executable_start", ".interp", "PROVIDE_HIDDEN", rela_dyn}},
        script_case{"shared combreloc now relro",
                    builtin_script::shared_combreloc_now_relro,
                    {rela_dyn, "*(.igot)\n  }\n  . = DATA_SEGMENT_RELRO_END (0, .);"},
                    {"PROVIDE_HIDDEN", ".interp"}},
        script_case{
            "relocatable",
            builtin_script::relocatable,
            {".text 0 :\n  {\n    *(.text .stub)\n    *(.gnu.warning)\n  } =0x01000000",
             ".note.gnu.build-id :", ".eh_frame_hdr :\n  {\n    *(.eh_frame_hdr)\n  }",
             ".bss 0 :\n  {\n    *(.dynbss)\n    *(.bss)\n    *(COMMON)\n  }",
             ".tbss 0 :\n  {\n    *(.tbss)\n  }",
             ".preinit_array 0 :\n  {\n    KEEP "
             "(*(.preinit_array))\n  }",
             ".data 0 :\n  {\n    *(.data)\n  }", ".debug_info 0 :\n  {\n    *(.debug_info)\n  }"},
            {"ENTRY", "SEARCH_DIR", "SEGMENT_START", "DATA_SEGMENT", "/DISCARD/", "PROVIDE",
             "_end = .", "__bss_start", "\n  .init_array", "\n  .ctors", "\n  .dtors",
             "\n  .data.rel.ro", "ALIGN(", "CONSTRUCTORS", " = ."}},
        script_case{"relocatable constructors",
                    builtin_script::relocatable_ctors,
                    {".data 0 :\n  {\n    *(.data)\n    SORT(CONSTRUCTORS)\n  }"},
                    {"ENTRY", "/DISCARD/"}}),
    testsupport::param_names(&script_case::name));

// Every variant is a script the parser takes without a message: the link
// would stop otherwise before it reads a single input.
class BuiltinScriptParse : public testing::TestWithParam<unsigned> {};

TEST_P(BuiltinScriptParse, IsAccepted) {
  program_name = "ld";
  layout_init();
  // The link state and the emulation are set up before the parse, which acts on the current link
  // and does not return a separate result.
  select_emulation("elf32_sparc");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // The parameter is the enum's numeric value, so the variants must be numbered from 0 without
  // gaps.
  parse_script_text(builtin_script_text(static_cast<builtin_script>(GetParam())),
                    "built in linker script", script_input_script);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // Catches an error that marks the link as failed without printing anything.
  EXPECT_TRUE(the_link().config.make_executable);
}

// Case names, in builtin_script order.
const char *const variant_names[builtin_script_count] = {"base",
                                                         "nmagic",
                                                         "omagic",
                                                         "relocatable",
                                                         "relocatable_ctors",
                                                         "combreloc",
                                                         "combreloc_now_relro",
                                                         "pie",
                                                         "pie_combreloc",
                                                         "pie_combreloc_now_relro",
                                                         "shared",
                                                         "shared_combreloc",
                                                         "shared_combreloc_now_relro"};

// Range leaves out its end, so the values run from 0 to builtin_script_count - 1, the valid
// indexes of variant_names.
INSTANTIATE_TEST_SUITE_P(All, BuiltinScriptParse, testing::Range(0u, builtin_script_count),
                         [](const testing::TestParamInfo<unsigned> &p) {
                           // The array has builtin_script_count elements, so a variant added to
                           // the enum without a name here leaves a null pointer at the end, which
                           // std::string must not be given. A name in the wrong place would label
                           // the wrong script.
                           return std::string(variant_names[p.param]);
                         });

TEST(BuiltinScriptText, VariantsDifferOnlyWhereTheyShould) {
  // -n keeps the base text apart from its first comment line.
  std::string base = builtin_script_text(builtin_script::base);
  std::string nmagic = builtin_script_text(builtin_script::nmagic);
  // Both substrings start at the first newline, which drops the comment naming the variant and
  // compares the rest character by character.
  EXPECT_EQ(base.substr(base.find('\n')), nmagic.substr(nmagic.find('\n')));
  // The shared script's .rela.dyn holds .rela.iplt without the symbols.
  std::string shared = builtin_script_text(builtin_script::shared_combreloc);
  // Looks inside .rela.dyn, because finding the line elsewhere in the script would prove nothing
  // about where these relocations go.
  EXPECT_NE(section_text(shared, ".rela.dyn :").find("*(.rela.iplt)"), std::string::npos);
  // The text lives as long as the process and is generated once.
  EXPECT_EQ(builtin_script_text(builtin_script::pie), builtin_script_text(builtin_script::pie));
}

TEST(BuiltinScriptText, BssEndsAlignedAndDiscardsTheStackNote) {
  // Despite the variable's name this is the combreloc variant, so the two rules are checked
  // outside the plain base script too.
  std::string base = builtin_script_text(builtin_script::combreloc);
  // With the location counter at 5 the expression moves it to 8; at 0 it aligns to 1 and adds
  // nothing, so an empty .bss stays empty.
  EXPECT_NE(section_text(base, ".bss :").find(". = ALIGN(. != 0 ? 8 : 1);"), std::string::npos);
  EXPECT_NE(section_text(base, "/DISCARD/ :").find("*(.note.GNU-stack)"), std::string::npos);
  std::string relocatable = builtin_script_text(builtin_script::relocatable);
  // The relocatable script has no /DISCARD/ and does not mention the note, so the note can pass
  // through to the final link.
  EXPECT_EQ(relocatable.find(".note.GNU-stack"), std::string::npos);
}

}  // namespace
