// The script grammar: scripts parsed into statement lists (compared as a
// dump), the records other stages read, and the syntax-error reports.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ld/lang/regions.h"
#include "ld/lang/statements.h"
#include "ld/lang/symbols.h"
#include "ld/lang/versions.h"
#include "ld/link_run.h"
#include "ld/script/expressions.h"
#include "ld/tests/script/script_test_support.h"
#include "tests/support/param_name.h"
#include "vof/section.h"

namespace {

using ldtest::dump_script_statements;
using ldtest::parse_script_string;

// One row of the parse table. The name becomes part of the test's name, the script is parsed as it
// stands, and the dump is compared whole, so every newline and the two-space indent of nested
// statements count.
struct parse_case {
  const char *name;
  const char *script;
  const char *dump;
};

// Joins the fixture to a table row, so that each row runs as a test of its own with a fixture
// object of its own.
class script_parse : public ldtest::script_test,
                     public ::testing::WithParamInterface<parse_case> {};

// A fatal parse stops the test before the dump is taken, because the statement list may then be
// only half built. Warnings do not fail a row: r.err is shown on a fatal end but is not compared.
TEST_P(script_parse, builds_statements) {
  const parse_case &c = GetParam();
  ldtest::run_result r = parse_script_string(c.script);
  ASSERT_FALSE(r.fatal) << r.err;
  EXPECT_EQ(dump_script_statements(), c.dump);
}

// Some dumps need working out. Alignments are kept as powers of two: ALIGN(8) gives 3, and
// SUBALIGN(3) gives 2 because 3 is rounded up to 4. In "4 + 1fh" the second operand is hexadecimal
// 1f, so the sum is 4 + 31 = 35 = 0x23. A fill written in hex keeps the width of its digits, so
// 0x123 becomes the two bytes 0123, while decimal 291, the same number, becomes the four bytes
// 00000123. Operands that are all constants are folded; one symbol among them keeps the tree.
const parse_case parse_cases[] = {
    {"constant_assignment_folds", "x = 1 + 2;", "assign x = 0x3\n"},
    {"assignment_with_symbol_keeps_tree", "x = y + 2;", "assign x = (y + 0x2)\n"},
    {"compound_assignment", "x += 4;", "assign x = (x + 0x4)\n"},
    {"shift_assignment", "x <<= 1;", "assign x = (x << 0x1)\n"},
    {"provide_and_hidden", "PROVIDE(a = 1); PROVIDE_HIDDEN(b = 2); HIDDEN(c = 3);",
     "assign PROVIDE (a, 0x1)\nassign PROVIDE (b, 0x2)\nassign c = 0x3\n"},
    {"input_comma_joins_name", "INPUT(a.o, b.o)", "input a.o,\ninput b.o\n"},
    {"input_blank_before_comma", "INPUT(a.o ,b.o)", "input a.o\ninput b.o\n"},
    {"input_library", "INPUT(-lc)", "input c as -lc\n"},
    {"input_library_full_name", "INPUT(-l:libx.a)", "input libx.a as -l:libx.a\n"},
    {"group_with_as_needed", "GROUP(liba.a AS_NEEDED(libb.a) libc.a)",
     "group\n  input liba.a\n  input libb.a as-needed\n  input libc.a\n"},
    {"section_with_address", "SECTIONS { .text 0x1000 : { *(.text) } }",
     "section .text addr=0x1000 region=*default*\n  wild (none) (.text)\n"},
    // The token after a section's name is read before the switch to
    // expression mode: "x=1" is one name there.
    {"address_token_read_before_mode_switch", "SECTIONS { .text x=1 : { } }",
     "section .text addr=x=1 region=*default*\n"},
    {"rest_of_address_in_expression_mode", "SECTIONS { .text 4 + 1fh : { } }",
     "section .text addr=0x23 region=*default*\n"},
    {"section_type_noload", "SECTIONS { .bss (NOLOAD) : { *(.bss) } }",
     "section .bss type=2 region=*default*\n  wild (none) (.bss)\n"},
    {"section_type_info", "SECTIONS { .c 0 (INFO) : { } }",
     "section .c addr=0x0 type=3 region=*default*\n"},
    {"parenthesised_address", "SECTIONS { .d (0x10 + 2) * 2 : { } }",
     "section .d addr=0x24 region=*default*\n"},
    {"alignment_exponents", "SECTIONS { .d : ALIGN(8) SUBALIGN(3) { } }",
     "section .d align=3 subalign=2 region=*default*\n"},
    {"regions_phdrs_and_fill",
     "MEMORY { RAM (rwx) : ORIGIN = 0, LENGTH = 1K ROM (rx) : org = 0x1000, l = 4K }\n"
     "SECTIONS { .data : { *(.data) } > RAM AT > ROM :text :data =0x90 }",
     "section .data region=RAM lma_region=ROM :data :text fill=90\n  wild (none) (.data)\n"},
    {"keep_applies_inside_only", "SECTIONS { .t : { KEEP(*(.init)) *(.fini) } }",
     "section .t region=*default*\n  keep (none) (.init)\n  wild (none) (.fini)\n"},
    {"file_name_alone", "SECTIONS { .t : { foo.o } }",
     "section .t region=*default*\n  wild foo.o ()\n"},
    {"exclude_and_sorted_files",
     "SECTIONS { .x : { *(EXCLUDE_FILE(a.o b.o) .text) SORT(*)(.data) } }",
     "section .x region=*default*\n  wild (none) (exclude(a.o b.o).text)\n"
     "  wild (none) sorted (.data)\n"},
    {"sort_nestings",
     "SECTIONS { .x : { *(SORT_BY_NAME(SORT_BY_ALIGNMENT(.a)) "
     "SORT_BY_ALIGNMENT(SORT_BY_NAME(.b)) SORT_NONE(.c), SORT_BY_INIT_PRIORITY(.d) "
     "SORT(EXCLUDE_FILE(x.o) .e)) } }",
     "section .x region=*default*\n"
     "  wild (none) (sort3(.a) sort4(.b) sort5(.c) sort6(.d) exclude(x.o)sort1(.e))\n"},
    {"brackets_and_flags",
     "SECTIONS { .x : { [ .a .b ] INPUT_SECTION_FLAGS(SHF_ALLOC & !SHF_WRITE) *(.c) } }",
     "section .x region=*default*\n  wild (none) (.a .b)\n"
     "  wild (none) flags(SHF_ALLOC&!SHF_WRITE) (.c)\n"},
    {"data_fill_and_markers",
     "SECTIONS { .x : { LONG(1) BYTE(2); FILL(0x123) FILL(291) CREATE_OBJECT_SYMBOLS "
     "CONSTRUCTORS SORT(CONSTRUCTORS) } }",
     "section .x region=*default*\n  data LONG 0x1\n  data BYTE 0x2\n  fill 0123\n"
     "  fill 00000123\n  create_object_symbols\n  constructors\n  constructors\n"},
    {"assert_statements",
     "ASSERT(1, msg)\nSECTIONS { ASSERT(x, \"two words\") .t : { ASSERT(y, m); } }",
     "assign ASSERT (0x1, msg)\nassign ASSERT (x, two words)\n"
     "section .t region=*default*\n  assign ASSERT (y, m)\n"},
    {"group_in_sections_without_address", "SECTIONS { GROUP : { .a : { } } }",
     "assign . = NULL TREE\n\nsection .a region=*default*\n"},
    {"overlay", "SECTIONS { OVERLAY 0x1000 : AT (0x4000) { .a { *(.a) } .b { *(.b) } } }",
     "section .a addr=0x1000 at=0x4000 region=*default*\n  wild (none) (.a)\n"
     "assign PROVIDE (__load_start_a, LOADADDR (.a))\n"
     "assign PROVIDE (__load_stop_a, (LOADADDR (.a) + SIZEOF (.a)))\n"
     "section .b addr=ADDR (.a) type=1 region=*default* "
     "end=. = (ADDR (.a) + MAX (SIZEOF (.a), SIZEOF (.b)))\n  wild (none) (.b)\n"
     "assign PROVIDE (__load_start_b, LOADADDR (.b))\n"
     "assign PROVIDE (__load_stop_b, (LOADADDR (.b) + SIZEOF (.b)))\n"},
    {"target_output_insert", "TARGET(elf32-sparc) INSERT AFTER .text",
     "target elf32-sparc\ninsert after .text\n"},
    {"segment_start_without_option", "x = SEGMENT_START(\"text-segment\", 0x10000);",
     "assign x = 0x10000\n"},
    {"relro_end_operands_swapped", "SECTIONS { . = DATA_SEGMENT_RELRO_END(4, .); }",
     "assign . = DATA_SEGMENT_RELRO_END (., 0x4)\n"},
    {"comments_and_semicolons", "/* c */ ; x = 1; /* multi\nline */ y = 2;",
     "assign x = 0x1\nassign y = 0x2\n"},
};

// The row names end up in test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(grammar, script_parse, ::testing::ValuesIn(parse_cases),
                         testsupport::param_names(&parse_case::name));

// Fixture for the tests that do not fit a table row: they set state before the parse, read records
// that the dump does not show, or enter the parser another way.
class script_grammar : public ldtest::script_test {};

// Seven commands share one script, and each leaves its trace in a different place under
// the_link(), so the checks below can be read one command at a time.
TEST_F(script_grammar, settings_and_records) {
  auto r = parse_script_string(
      "ENTRY(_start) EXTERN(a b, c) OUTPUT(prog.elf) FORCE_COMMON_ALLOCATION "
      "STARTUP(crt0.o) NOCROSSREFS(.a .b) LD_FEATURE(SANE_EXPR)");
  ASSERT_FALSE(r.fatal) << r.err;
  EXPECT_STREQ(the_link().symbols->entry_symbol, "_start");
  std::string undefined;
  // Each name is put in front of the text so far, which turns the list round: it holds c, b, a,
  // newest first, and the text grows from "c " to "b c " to "a b c ". The comma after b is a
  // separator here and does not join the name, as it would in an INPUT list.
  for (name_node *n = the_link().symbols->undefined_symbol_list; n != nullptr; n = n->next)
    undefined = std::string(n->name) + " " + undefined;
  EXPECT_EQ(undefined, "a b c ");
  EXPECT_EQ(the_link().output_filename, "prog.elf");
  EXPECT_TRUE(the_link().config.force_common_definition);
  EXPECT_STREQ(the_link().statements->startup_input->filename, "crt0.o");
  // The assertion guards the two dereferences that follow. Unlike the undefined symbols, the names
  // inside one NOCROSSREFS list stay in script order.
  ASSERT_NE(the_link().regions->nocrossref_lists, nullptr);
  EXPECT_STREQ(the_link().regions->nocrossref_lists->list->name, ".a");
  EXPECT_STREQ(the_link().regions->nocrossref_lists->list->next->name, ".b");
  EXPECT_TRUE(the_link().expressions->expression_state.sane_expressions);
}

TEST_F(script_grammar, script_entry_does_not_override_command_line) {
  // The entry symbol has to be set before the parse: ENTRY then finds one in place and leaves it
  // alone. With nothing set beforehand the same command takes effect, as settings_and_records
  // shows.
  set_entry_symbol("main", true);
  ASSERT_FALSE(parse_script_string("ENTRY(_start)").fatal);
  EXPECT_STREQ(the_link().symbols->entry_symbol, "main");
}

TEST_F(script_grammar, script_output_does_not_override_command_line) {
  // As with the entry symbol, the name that was set first wins, so this call must come before the
  // parse that meets OUTPUT.
  set_output_filename("cmd.out", false);
  ASSERT_FALSE(parse_script_string("OUTPUT(script.out)").fatal);
  EXPECT_EQ(the_link().output_filename, "cmd.out");
}

TEST_F(script_grammar, memory_regions_and_aliases) {
  // The two regions use different spellings on purpose of coverage: ORIGIN and LENGTH for one, o
  // and len for the other, and both must lead to the same kind of record.
  auto r = parse_script_string(
      "MEMORY { rom (rx) : ORIGIN = 0x1000, LENGTH = 64K\n ram (!rx) : o = 0, len = 2M }\n"
      "REGION_ALIAS(\"text\", rom)");
  ASSERT_FALSE(r.fatal) << r.err;
  memory_region *rom = the_link().regions->memory_region_list.head;
  ASSERT_NE(rom, nullptr);
  EXPECT_STREQ(rom->names.name, "rom");
  // An alias is a further name chained to the existing region, not a region of its own. That is
  // why rom->next below is ram and not an entry for "text".
  ASSERT_NE(rom->names.next, nullptr);
  EXPECT_STREQ(rom->names.next->name, "text");
  EXPECT_EQ(rom->flags, uint32_t{READONLY | CODE});
  // The suffix is applied and folded during the parse: 64K is 64 * 1024 = 65536 = 0x10000, and 2M
  // below is 2 * 1048576 = 0x200000.
  EXPECT_EQ(expression_text(rom->length_expression), "0x10000");
  memory_region *ram = rom->next;
  ASSERT_NE(ram, nullptr);
  // The "!" in (!rx) sends the same two bits to not_flags, where rom has them in flags.
  EXPECT_EQ(ram->not_flags, uint32_t{READONLY | CODE});
  EXPECT_EQ(expression_text(ram->length_expression), "0x200000");
}

TEST_F(script_grammar, region_redeclared_and_undeclared_warn) {
  auto r = parse_script_string(
      "MEMORY { a : ORIGIN = 0, LENGTH = 1\n a : ORIGIN = 0, LENGTH = 1 }\n"
      "SECTIONS { .t : { } > nowhere }");
  // Both findings are only warnings. The comparison below covers the whole output, so it also
  // proves that the first declaration of "a" drew no message.
  ASSERT_FALSE(r.fatal);
  EXPECT_EQ(r.err,
            "ld:script.ld:2: warning: redeclaration of memory region `a'\n"
            "ld:script.ld:3: warning: memory region `nowhere' not declared\n");
}

TEST_F(script_grammar, alias_of_missing_region_is_fatal) {
  // An alias needs its region at once, so a missing one ends the parse, whereas a section sent to
  // an undeclared region only draws a warning.
  auto r = parse_script_string("REGION_ALIAS(\"x\", \"y\")");
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, "ld:script.ld:1: error: memory region `y' for alias `x' does not exist\n");
}

TEST_F(script_grammar, program_headers) {
  // The three headers cover a type given by name, a type given as a plain number, and the optional
  // parts both present and absent.
  auto r = parse_script_string(
      "PHDRS { text PT_LOAD FILEHDR PHDRS ; data PT_LOAD FLAGS(6) AT(0x100) ; "
      "note 4 ; }");
  ASSERT_FALSE(r.fatal) << r.err;
  program_header_spec *text = the_link().regions->program_header_list.head;
  ASSERT_NE(text, nullptr);
  // PT_LOAD is turned into its number, 1, during the parse. The note header further down gives its
  // type as 4 directly, and that is stored unchanged.
  EXPECT_EQ(text->type, 1u);
  EXPECT_TRUE(text->filehdr);
  EXPECT_TRUE(text->phdrs);
  program_header_spec *data = text->next;
  ASSERT_NE(data, nullptr);
  EXPECT_FALSE(data->filehdr);
  // FLAGS and AT are held as expressions, not as numbers, so they are compared through their text.
  EXPECT_EQ(expression_text(data->flags), "0x6");
  EXPECT_EQ(expression_text(data->at), "0x100");
  ASSERT_NE(data->next, nullptr);
  EXPECT_EQ(data->next->type, 4u);
}

TEST_F(script_grammar, program_header_errors_let_the_parse_go_on) {
  auto r = parse_script_string("PHDRS {\n a PT_LOAD FLAGS ;\n b PT_GNU_RELRO ;\n c 1 ; }");
  // Header errors are reported and the parse carries on, which lets one run show both of them.
  ASSERT_FALSE(r.fatal);
  EXPECT_EQ(r.err,
            "ld:script.ld:2: PHDRS syntax error at `FLAGS'\n"
            "ld:script.ld:3: unknown phdr type `PT_GNU_RELRO' (try integer literal)\n");
  // Since the parse did not end fatally, this cleared flag is what records that something went
  // wrong.
  EXPECT_FALSE(the_link().config.make_executable);
  // A header with an error still gets its record, so all three are on the list, not just the last
  // one.
  int count = 0;
  for (program_header_spec *p = the_link().regions->program_header_list.head; p != nullptr;
       p = p->next)
    ++count;
  EXPECT_EQ(count, 3);
}

TEST_F(script_grammar, version_command) {
  auto r =
      parse_script_string("VERSION { V1 { global: foo; \"lit*\"; local: *; }; V2 { bar; } V1; }");
  ASSERT_FALSE(r.fatal) << r.err;
  ASSERT_NE(the_link().versions->version_list, nullptr);
  EXPECT_STREQ(the_link().versions->version_list->name, "V1");
  // The first named node gets number 1.
  EXPECT_EQ(the_link().versions->version_list->version_number, 1u);
  vof_version_pattern *globals = the_link().versions->version_list->global.list;
  ASSERT_NE(globals, nullptr);
  EXPECT_STREQ(globals->pattern, "lit*");  // newest first; quoted stays literal
  EXPECT_EQ(globals->literal, 1u);
  EXPECT_STREQ(globals->next->pattern, "foo");
  EXPECT_STREQ(the_link().versions->version_list->local.list->pattern, "*");
  // The quotes make the difference: "lit*" above is marked literal although it holds a star, while
  // the bare * stays a wildcard.
  EXPECT_EQ(the_link().versions->version_list->local.list->literal, 0u);
  vof_version_node *v2 = the_link().versions->version_list->next;
  ASSERT_NE(v2, nullptr);
  EXPECT_STREQ(v2->name, "V2");
  ASSERT_NE(v2->version_deps, nullptr);
  // The V1 after the closing brace of V2 names a dependency. Comparing pointers shows that it was
  // resolved to the node already on the list, not to a second node of the same name.
  EXPECT_EQ(v2->version_deps->node, the_link().versions->version_list);
}

TEST_F(script_grammar, version_script_with_extern_block) {
  // parse_script_text takes the input kind, so the braces are read as a version script straight
  // away, with no VERSION command around them.
  auto r = ldtest::run_capturing([] {
    parse_script_text("{ global: extern \"C++\" { ns::f*; \"ns::g()\" }; plain; local: *; };",
                      "v.map", script_input_version);
  });
  ASSERT_FALSE(r.fatal) << r.err;
  ASSERT_NE(the_link().versions->version_list, nullptr);
  // A node without a tag is still put on the list, with an empty name.
  EXPECT_STREQ(the_link().versions->version_list->name, "");
  std::string globals;
  // Each pattern is written with its language, newest first. The two patterns in the extern "C++"
  // block carry 2, and "plain", which follows the block, is back at 1, so the language must be
  // restored when the block closes. The cast relies on the parser having built these entries as
  // script_version_pattern.
  for (vof_version_pattern *p = the_link().versions->version_list->global.list; p != nullptr;
       p = p->next)
    globals += std::string(p->pattern) + "/" +
               std::to_string(static_cast<script_version_pattern *>(p)->language) + " ";
  EXPECT_EQ(globals, "plain/1 ns::g()/2 ns::f*/2 ");
}

TEST_F(script_grammar, dynamic_list) {
  auto r = ldtest::run_capturing(
      [] { parse_script_text("{ foo; bar*; };", "list", script_input_dynamic_list); });
  ASSERT_FALSE(r.fatal) << r.err;
  ASSERT_NE(the_link().versions->dynamic_list, nullptr);
  // Patterns are added at the head here too, so the later bar* comes before foo.
  EXPECT_STREQ(the_link().versions->dynamic_list->pattern, "bar*");
  EXPECT_STREQ(the_link().versions->dynamic_list->next->pattern, "foo");
}

// One failing input. The kind selects the grammar that the text is read with, and err is the whole
// expected output, not a part of it.
struct error_case {
  const char *name;
  const char *text;
  int kind;
  const char *err;
};

class script_syntax_error : public ldtest::script_test,
                            public ::testing::WithParamInterface<error_case> {};

// The input is called "in.ld" here, the name that the expected messages carry. An extra warning
// ahead of the error would fail the row as well.
TEST_P(script_syntax_error, reports_file_and_line) {
  const error_case &c = GetParam();
  auto r = ldtest::run_capturing([&] { parse_script_text(c.text, "in.ld", c.kind); });
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, c.err);
}

const error_case error_cases[] = {
    {"missing_brace", "SECTIONS {\n .text : { *(.text) }\n", script_input_script,
     "ld:in.ld:3: syntax error\n"},
    {"assignment_needs_blanks", "x=1;", script_input_script, "ld:in.ld:1: syntax error\n"},
    // The error shows where the lookahead was read: after the newline.
    {"unknown_top_level_word", "\n\nBOGUS\n", script_input_script, "ld:in.ld:4: syntax error\n"},
    // "1fh" is 1 and fh where the section's first token is read.
    {"radix_number_before_mode_switch", "SECTIONS { .text 1fh : { } }", script_input_script,
     "ld:in.ld:1: syntax error\n"},
    {"unbalanced_parenthesis", "x = (1 + 2;", script_input_script, "ld:in.ld:1: syntax error\n"},
    {"trailing_operator", "x = 1 +;", script_input_script, "ld:in.ld:1: syntax error\n"},
    {"flags_need_value", "SECTIONS { .t : { BYTE } }", script_input_script,
     "ld:in.ld:1: syntax error\n"},
    {"version_context", "{ global: foo }", script_input_version,
     "ld:in.ld:1: syntax error in VERSION script\n"},
    {"dynamic_list_context", "{ foo };", script_input_dynamic_list,
     "ld:in.ld:1: syntax error in dynamic list\n"},
    {"mri_context", "SECT .text 0x1000", script_input_mri,
     "ld:in.ld:1: syntax error in MRI style script\n"},
    {"division_by_zero_at_parse", "x = 7 / 0;", script_input_script, "in.ld:1 / by zero\n"},
    {"unknown_constant", "x = CONSTANT(FOO);", script_input_script,
     "in.ld:1: unknown constant `FOO' referenced in expression\n"},
    {"align_with_input_and_align", "SECTIONS { .t : ALIGN(4) ALIGN_WITH_INPUT { } }",
     script_input_script, "ld:in.ld:1: error: align with input and explicit align specified\n"},
    {"second_startup", "STARTUP(a.o) STARTUP(b.o)", script_input_script,
     "ld: multiple STARTUP files\n"},
};

// The prefix may repeat the one used for script_parse, since the suite name that follows it
// differs.
INSTANTIATE_TEST_SUITE_P(grammar, script_syntax_error, ::testing::ValuesIn(error_cases),
                         testsupport::param_names(&error_case::name));

TEST_F(script_grammar, defsym_syntax_error_names_defsym) {
  // The second argument is printed where a script's line number would be, and "--defsym" takes the
  // place of the file name.
  auto r = ldtest::run_capturing([] { parse_defsym("x=1+", 1); });
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, "ld:--defsym:1: syntax error\n");
}

TEST_F(script_grammar, defsym_builds_defsym_assignment) {
  // The number ends at the minus sign, so this is a subtraction. Between two names the outcome
  // could differ, since expression mode takes "a-b" as one name.
  auto r = ldtest::run_capturing([] { parse_defsym("start=0x4000-base", 2); });
  ASSERT_FALSE(r.fatal) << r.err;
  EXPECT_EQ(dump_script_statements(), "assign start = (0x4000 - base)\n");
  // Two statements that the dump leaves out stand ahead of the assignment, so it is the third on
  // the list. The cast is unchecked: if the start of the list changes, this line must change with
  // it.
  auto *a = static_cast<assignment_statement *>(
      the_link().statements->statement_list_main.head->next->next);
  // The dump looks the same as for an ordinary assignment; only this flag tells the two apart.
  EXPECT_TRUE(a->expression->defsym);
}

TEST_F(script_grammar, defsym_blanks_are_invalid_characters) {
  // Each of the two blanks draws its own message and is then skipped, so what remains is read as
  // "x=1" and the parse succeeds.
  auto r = ldtest::run_capturing([] { parse_defsym("x = 1", 3); });
  ASSERT_FALSE(r.fatal) << r.err;
  EXPECT_EQ(r.err,
            "ld:--defsym:3: ignoring invalid character ` ' in expression\n"
            "ld:--defsym:3: ignoring invalid character ` ' in expression\n");
  EXPECT_EQ(dump_script_statements(), "assign x = 0x1\n");
}

// Writes TEXT to a fresh file and returns its path.
std::string temp_script(const std::string &text) {
  // mkstemp writes the final name over the X characters, so this has to be a writable array and
  // not a pointer to a literal.
  char path[] = "/tmp/ld_include_XXXXXX";
  int fd = mkstemp(path);
  // The ASSERT macros return without a value, which a function returning a string cannot do, so
  // EXPECT is used.
  EXPECT_GE(fd, 0);
  FILE *stream = fdopen(fd, "w");
  std::fputs(text.c_str(), stream);
  // Closing flushes the text, so the file is complete before the parser opens it by name. The file
  // itself stays, and the caller has to remove it.
  std::fclose(stream);
  return path;
}

TEST_F(script_grammar, include_at_every_level) {
  // Each text must suit the place where it is included: a command at top level, an output section
  // inside SECTIONS, an input pattern inside a section body, and a region inside MEMORY.
  std::string top = temp_script("INPUT(inc.o)\n");
  std::string sections = temp_script(".inc : { }\n");
  std::string body = temp_script("*(.inc)\n");
  std::string memory = temp_script("m : ORIGIN = 0, LENGTH = 1\n");
  // The final "x = 1;" shows that reading goes on in the outer script after the includes have
  // ended.
  auto r = parse_script_string("INCLUDE " + top + "\nMEMORY { INCLUDE " + memory +
                               " }\nSECTIONS { INCLUDE " + sections + " .t : { INCLUDE " + body +
                               " } }\nx = 1;");
  // Removed before the assertion, which would otherwise return early and leave the files behind.
  for (const std::string &p : {top, sections, body, memory}) std::remove(p.c_str());
  ASSERT_FALSE(r.fatal) << r.err;
  EXPECT_EQ(dump_script_statements(),
            "input inc.o\nsection .inc region=*default*\n"
            "section .t region=*default*\n  wild (none) (.inc)\nassign x = 0x1\n");
  ASSERT_NE(the_link().regions->memory_region_list.head, nullptr);
  EXPECT_STREQ(the_link().regions->memory_region_list.head->names.name, "m");
}

TEST_F(script_grammar, include_nesting_stops_at_ten_inputs) {
  // Each file includes the next; the last one is a plain assignment.
  std::vector<std::string> files(10);
  std::string next = temp_script("x = 1;\n");
  files[9] = next;
  // Built from the end backwards, because each file must contain the path of the one after it, and
  // that path is known only once the file exists.
  for (int i = 8; i >= 0; --i)
    files[static_cast<size_t>(i)] =
        temp_script("INCLUDE " + files[static_cast<size_t>(i) + 1] + "\n");
  auto nine = parse_script_string("INCLUDE " + files[1]);  // 1 + 9 inputs
  EXPECT_FALSE(nine.fatal) << nine.err;
  // Both parses work on the same the_link(), so the state is started over to keep the first from
  // influencing the second.
  start_over();
  auto ten = parse_script_string("INCLUDE " + files[0]);  // 1 + 10 inputs
  for (const std::string &p : files) std::remove(p.c_str());
  EXPECT_TRUE(ten.fatal);
  EXPECT_EQ(ten.err, ":includes nested too deeply\n");
}

TEST_F(script_grammar, deep_nesting_is_memory_exhausted_not_a_crash) {
  // The parentheses balance, so depth is the only thing that can fail. The limit lies above the
  // 1000 levels of the next test and below these 20000.
  std::string deep = "x = " + std::string(20000, '(') + "1" + std::string(20000, ')') + ";";
  auto r = parse_script_string(deep);
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, "ld:script.ld:1: memory exhausted\n");
}

TEST_F(script_grammar, nesting_within_the_limit_parses) {
  std::string deep = "x = " + std::string(1000, '(') + "1" + std::string(1000, ')') + ";";
  auto r = parse_script_string(deep);
  ASSERT_FALSE(r.fatal) << r.err;
  // The parentheses leave no trace in the tree: after 1000 levels only the constant remains.
  EXPECT_EQ(dump_script_statements(), "assign x = 0x1\n");
}

}  // namespace
