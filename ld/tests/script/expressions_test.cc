// Expression trees: constant folding at parse time, printing, fill
// patterns, and the evaluator's location-counter rules and phases.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ld/lang/statements.h"
#include "ld/link_run.h"
#include "ld/options.h"
#include "ld/script/expressions.h"
#include "ld/tests/script/script_test_support.h"
#include "tests/support/param_name.h"
#include "vof/file.h"
#include "vof/link.h"
#include "vof/section.h"

namespace {

using ldtest::run_capturing;

// The source of the assignment "x = TEXT;" after parsing.
expression_tree *parsed_source(const std::string &text) {
  // A bare expression is not a script, so the text is wrapped in an assignment. A parse failure is
  // recorded as a test failure and returned as null, which callers check before using the tree.
  auto r = ldtest::parse_script_string("x = " + text + ";");
  EXPECT_FALSE(r.fatal) << r.err;
  if (r.fatal) return nullptr;
  // Two statements made by layout_init come first on the list, so the script's own first statement
  // is the third.
  auto *a = static_cast<assignment_statement *>(
      the_link().statements->statement_list_main.head->next->next);
  // The assignment node keeps its source in left.
  return a->expression->left;
}

// tree is what expression_text prints for the parsed source. A lone number means that the parser
// folded the expression; operators or function names mean that it was kept for later.
struct fold_case {
  const char *name;
  const char *text;
  const char *tree;
};

class expression_folding : public ldtest::script_test,
                           public ::testing::WithParamInterface<fold_case> {};

TEST_P(expression_folding, builds) {
  expression_tree *tree = parsed_source(GetParam().text);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(expression_text(tree), GetParam().tree);
}

// Numbers are 64 bits wide. "1 << 65" shifts by 65 modulo 64, which is 1. Division truncates
// toward zero, so -7 / 2 is -3 and the remainder is -1. "12K + 0x10M" is 0x3000 + 0x1000000, and
// "1fh + 10b + $10" is 0x1f + 2 + 0x10 = 0x31. Spaces matter, since names may contain - and ~:
// "a-b" is one name and "a - b" a subtraction. Whatever depends on a symbol, a section or the
// location counter stays a tree.
const fold_case fold_cases[] = {
    {"sum", "1 + 2", "0x3"},
    {"precedence", "1 + 2 * 3", "0x7"},
    {"left_associative", "10 - 2 - 3", "0x5"},
    {"shifts", "1 << 4 >> 2", "0x4"},
    {"shift_count_modulo_64", "1 << 65", "0x2"},
    {"complement", "~ 0", "0xffffffffffffffff"},
    {"tilde_starts_a_name", "~0", "~0"},
    {"negation", "-1", "0xffffffffffffffff"},
    {"unary_binds_tighter", "-2 * 3", "0xfffffffffffffffa"},
    {"logical_not", "!5", "0x0"},
    {"signed_division", "-7 / 2", "0xfffffffffffffffd"},
    {"signed_remainder", "-7 % 2", "0xffffffffffffffff"},
    {"most_negative_divided_by_minus_one", "0x8000000000000000 / -1", "0x8000000000000000"},
    {"comparison_is_unsigned", "-1 > 1", "0x1"},
    {"logical_and_or", "3 > 2 && 0 || 1", "0x1"},
    {"bitwise", "0xf0 | 0x0f & 0x3c", "0xfc"},
    {"conditional", "1 ? 2 : 3", "0x2"},
    {"conditional_right_associative", "0 ? 2 : 0 ? 4 : 5", "0x5"},
    {"conditional_nested_middle", "1 ? 0 ? 6 : 7 : 8", "0x7"},
    {"max_min", "MAX(3, 9) + MIN(3, 9)", "0xc"},
    {"two_operand_align", "ALIGN(13, 8)", "0x10"},
    {"log2ceil_9", "LOG2CEIL(9)", "0x4"},
    {"log2ceil_8", "LOG2CEIL(8)", "0x3"},
    {"log2ceil_0", "LOG2CEIL(0)", "0x0"},
    {"absolute", "ABSOLUTE(5)", "0x5"},
    {"unary_plus", "+(4)", "0x4"},
    {"suffixes", "12K + 0x10M", "0x1003000"},
    {"octal", "010", "0x8"},
    {"radix_letters", "1fh + 10b + $10", "0x31"},
    {"constant_page_size", "CONSTANT(MAXPAGESIZE) + CONSTANT(COMMONPAGESIZE)", "0x11000"},
    {"symbol_stays", "y + 2", "(y + 0x2)"},
    {"minus_inside_name", "a-b", "a-b"},
    {"subtraction_of_names", "a - b", "(a - b)"},
    {"location_counter_not_folded", ". + 4", "(. + 0x4)"},
    {"one_operand_align_not_folded", "ALIGN(8)", "ALIGN (0x8)"},
    {"block_is_align", "BLOCK(8)", "ALIGN (0x8)"},
    {"next", "NEXT(4)", "NEXT (0x4)"},
    {"named_functions", "SIZEOF(.text) + ADDR(.data)", "(SIZEOF (.text) + ADDR (.data))"},
    {"defined", "DEFINED(foo) ? foo : 0", "DEFINED (foo)?foo:0x0"},
    {"sizeof_headers", "SIZEOF_HEADERS", "SIZEOF_HEADERS"},
    {"region_functions", "ORIGIN(ram) + LENGTH(ram)", "(ORIGIN (ram) + LENGTH (ram))"},
    {"data_segment_align", "DATA_SEGMENT_ALIGN(0x10000, 0x1000)",
     "DATA_SEGMENT_ALIGN (0x10000, 0x1000)"},
    {"relro_end_swaps_operands", "DATA_SEGMENT_RELRO_END(8, y)", "DATA_SEGMENT_RELRO_END (y, 0x8)"},
    {"data_segment_end", "DATA_SEGMENT_END(.)", "DATA_SEGMENT_END (.)"},
    {"assert_inside_expression_folds", "ASSERT(1, m) + 1", "0x2"},
    {"segment_start_default", "SEGMENT_START(\"text-segment\", 0x10000)", "0x10000"},
};

// The name column becomes part of the test name, which must be unique within a suite, so a new row
// needs a name of its own.
INSTANTIATE_TEST_SUITE_P(expressions, expression_folding, ::testing::ValuesIn(fold_cases),
                         testsupport::param_names(&fold_case::name));

class script_expressions : public ldtest::script_test {};

TEST_F(script_expressions, value_node_keeps_hex_digits) {
  expression_tree *tree = parsed_source("0x0123");
  ASSERT_NE(tree, nullptr);
  // The digits are kept as written, leading zero included, because a fill pattern takes its length
  // from them.
  EXPECT_STREQ(tree->digits, "0123");
  // The second script needs a fresh link: parsed_source looks at the first script statement, which
  // would still be the old one.
  start_over();
  // The M suffix multiplies the literal, so its digits no longer spell the value and are not kept.
  EXPECT_EQ(parsed_source("0x10M")->digits, nullptr);
}

TEST_F(script_expressions, nodes_remember_where_they_were_built) {
  ASSERT_FALSE(ldtest::parse_script_string("\n\nx = y\n + 1;", "loc.ld").fatal);
  auto *a = static_cast<assignment_statement *>(
      the_link().statements->statement_list_main.head->next->next);
  EXPECT_STREQ(a->expression->file, "loc.ld");
  EXPECT_EQ(a->expression->line, 3u);  // from its source's first operand
}

TEST_F(script_expressions, segment_start_uses_the_command_line_value) {
  // This entry stands for a -T option given on the command line. It lives on the test's stack.
  segment_start_entry text{nullptr, "text-segment", 0x40000000, false};
  the_link().options->segment_starts = &text;
  expression_tree *tree = parsed_source("SEGMENT_START(\"text-segment\", 0x10000)");
  // Taken off before the assertions, because a failing ASSERT returns at once and would leave the
  // link pointing at a dead local.
  the_link().options->segment_starts = nullptr;
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(expression_text(tree), "0x40000000");
  // The flag records that the script asked for this segment, so the command-line value took
  // effect.
  EXPECT_TRUE(text.used);
}

struct fill_case {
  const char *name;
  const char *text;
  // The expected pattern, as hexadecimal byte pairs in output order.
  const char *bytes;
};

class expression_fills : public ldtest::script_test,
                         public ::testing::WithParamInterface<fill_case> {};

TEST_P(expression_fills, pattern) {
  // FILL is only valid inside an output section, so each text is placed in a small one.
  auto r = ldtest::parse_script_string(std::string("SECTIONS { .x : { FILL(") + GetParam().text +
                                       ") } }");
  ASSERT_FALSE(r.fatal) << r.err;
  EXPECT_EQ(ldtest::dump_script_statements(),
            std::string("section .x region=*default*\n  fill ") + GetParam().bytes + "\n");
}

// A hexadecimal literal gives as many bytes as its digits need: 0x123 has three digits and becomes
// 01 23, 0x0090 keeps its zeros, and the nine digits of 0x123456789 give five bytes. A decimal or
// computed value always takes four bytes, so 291, which is also 0x123, becomes 00 00 01 23.
const fill_case fill_cases[] = {
    {"hex_literal_odd_digits", "0x123", "0123"},
    {"hex_literal_keeps_leading_zeros", "0x0090", "0090"},
    {"decimal_is_four_bytes", "291", "00000123"},
    {"computed_value_is_four_bytes", "0x100 + 0x23", "00000123"},
    {"low_32_bits", "0x123456789", "0123456789"},
};

INSTANTIATE_TEST_SUITE_P(expressions, expression_fills, ::testing::ValuesIn(fill_cases),
                         testsupport::param_names(&fill_case::name));

TEST_F(script_expressions, fill_of_nonconstant_is_fatal) {
  // The fill pattern is fixed while the script is parsed, and y has no value then, so this fails
  // at once and is not left for a later phase.
  auto r = ldtest::parse_script_string("SECTIONS { .x : { FILL(y) } }", "f.ld");
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, "f.ld:1: nonconstant expression for fill value\n");
}

// Evaluation against a section that stands in for an output section.
class location_counter : public ldtest::script_test {
 protected:
  // The section is its own output section and has an address, so values relative to it can be
  // turned into addresses without a real layout.
  void SetUp() override {
    ldtest::script_test::SetUp();
    section_.name = ".out";
    section_.vma = 0x1000;
    section_.output_section = &section_;
  }
  expression_tree *dot_assignment(const std::string &source) {
    // The assignment is parsed inside an output section, the setting in which the location counter
    // may be moved.
    auto r = ldtest::parse_script_string("SECTIONS { .out : { . = " + source + "; } }", "d.ld");
    EXPECT_FALSE(r.fatal) << r.err;
    auto *os = static_cast<output_section_statement *>(
        the_link().statements->statement_list_main.head->next->next);
    // The output section's only child is the assignment; its whole node is returned, since folding
    // that node is what moves the counter.
    return static_cast<assignment_statement *>(os->children.head)->expression;
  }
  vof_section section_{};
};

TEST_F(location_counter, moves_forward_inside_a_section) {
  expression_tree *tree = dot_assignment(". + 0x10");
  the_link().expressions->expression_state.phase = phase_allocating;
  // dot holds an address and not an offset: 0x1008 lies 8 bytes into the section at 0x1000, and
  // adding 0x10 gives 0x1018.
  uint64_t dot = 0x1008;
  fold_tree(tree, &section_, &dot);
  EXPECT_EQ(dot, 0x1018u);
}

TEST_F(location_counter, cannot_move_backwards) {
  expression_tree *tree = dot_assignment(". - 4");
  the_link().expressions->expression_state.phase = phase_allocating;
  // 0x1010 - 4 is 0x100c, below the current position. Moving back would overlap what has already
  // been placed, so evaluation stops.
  uint64_t dot = 0x1010;
  auto r = run_capturing([&] { fold_tree(tree, &section_, &dot); });
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err,
            "d.ld:1 cannot move location counter backwards (from 0000000000001010 to "
            "000000000000100c)\n");
}

TEST_F(location_counter, assignment_outside_sections_is_fatal) {
  ASSERT_FALSE(ldtest::parse_script_string(". = 0x100;", "o.ld").fatal);
  auto *a = static_cast<assignment_statement *>(
      the_link().statements->statement_list_main.head->next->next);
  the_link().expressions->expression_state.phase = phase_allocating;
  // fold_tree_no_dot supplies no location counter, as for a statement outside SECTIONS. The script
  // itself parses without complaint; only evaluating it fails.
  auto r = run_capturing([&] { fold_tree_no_dot(a->expression); });
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, "o.ld:1 assignment to location counter invalid outside of SECTIONS\n");
}

TEST_F(location_counter, group_without_address_is_an_invalid_assignment) {
  ASSERT_FALSE(ldtest::parse_script_string("SECTIONS { GROUP : { } }", "g.ld").fatal);
  auto *a = static_cast<assignment_statement *>(
      the_link().statements->statement_list_main.head->next->next);
  // A GROUP without an address still leaves an assignment statement that parses. The error appears
  // only when it is evaluated, here with a counter present, so the message differs from the one
  // for a missing counter.
  the_link().expressions->expression_state.phase = phase_final;
  uint64_t dot = 0;
  auto r = run_capturing([&] { fold_tree(a->expression, vof_abs_section_ptr, &dot); });
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, "g.ld:1 invalid assignment to location counter\n");
}

// kept tells whether the section must carry the KEEP flag after the assignment has been evaluated
// in the mark phase.
struct keep_case {
  const char *name;
  const char *source;
  bool kept;
};

class mark_phase_keep : public location_counter, public ::testing::WithParamInterface<keep_case> {};

TEST_P(mark_phase_keep, marks_section) {
  expression_tree *tree = dot_assignment(GetParam().source);
  the_link().expressions->expression_state.phase = phase_mark;
  // The counter starts at the section's own address, so offset 0 is where it already stands and
  // only a move beyond that counts.
  uint64_t dot = 0x1000;
  auto r = run_capturing([&] { fold_tree(tree, &section_, &dot); });
  ASSERT_FALSE(r.fatal) << r.err;
  EXPECT_EQ((section_.flags & KEEP) != 0, GetParam().kept);
}

// ". + 1" reserves a byte, so the section has contents to keep. The ALIGN row picks 1 at offset 0
// and moves nothing, and neither do ". + 0" and "0". A symbol without a value yet can't be shown
// to leave the counter alone, so it keeps the section.
const keep_case keep_cases[] = {
    {"plus_one_keeps", ". + 1", true},
    {"align_conditional_does_not", "ALIGN(. != 0 ? 8 : 1)", false},
    {"plus_zero_does_not", ". + 0", false},
    {"zero_does_not", "0", false},
    {"unresolved_symbol_keeps", "sym", true},
};

INSTANTIATE_TEST_SUITE_P(expressions, mark_phase_keep, ::testing::ValuesIn(keep_cases),
                         testsupport::param_names(&keep_case::name));

TEST_F(script_expressions, division_by_zero_in_mark_phase_is_zero) {
  // The symbol prevents folding, so the division survives parsing and its operand can be replaced
  // below.
  expression_tree *tree = parsed_source("7 / y");
  ASSERT_NE(tree, nullptr);
  // y is unresolved before the link: give the right operand a value.
  tree->right = new_int_node(0);
  // In the mark phase values are still provisional, so a zero divisor yields a valid 0 and no
  // error. The same tree is fatal in the final phase.
  the_link().expressions->expression_state.phase = phase_mark;
  auto r = run_capturing([&] { fold_tree_no_dot(tree); });
  EXPECT_FALSE(r.fatal);
  EXPECT_TRUE(the_link().expressions->expression_state.result.valid);
  EXPECT_EQ(the_link().expressions->expression_state.result.value, 0u);
  the_link().expressions->expression_state.phase = phase_final;
  r = run_capturing([&] { fold_tree_no_dot(tree); });
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, "script.ld:1 / by zero\n");
}

TEST_F(script_expressions, section_relative_arithmetic) {
  vof_section a{};
  a.vma = 0x2000;
  // Being its own output section lets the evaluator relate offsets in this section to each other.
  a.output_section = &a;
  expression_tree *left = new_section_value_node(&a, 0x10);
  expression_tree *right = new_section_value_node(&a, 0x4);
  expression_tree *difference = new_binary_node('-', left, right);  // not folded while parsing
  the_link().expressions->expression_state.phase = phase_final;
  // Two offsets in one section subtract to a plain number.
  fold_tree_no_dot(difference);
  EXPECT_EQ(the_link().expressions->expression_state.result.section, nullptr);
  // 0x10 - 0x4 is 0xc; the section's address 0x2000 cancels out and must not show up.
  EXPECT_EQ(the_link().expressions->expression_state.result.value, 0xcu);
  // An offset plus a number stays in its section.
  the_link().expressions->expression_state.current_section = vof_abs_section_ptr;
  // Filled in by hand on the stack, reusing the left operand of the subtraction, so evaluating a
  // tree must not have changed its nodes.
  expression_tree sum;
  sum.kind = node_class::binary;
  sum.code = '+';
  sum.left = left;
  sum.right = new_int_node(4);
  the_link().expressions->expression_state.sane_expressions = true;  // so the 4 is a plain number
  fold_tree_no_dot(&sum);
  EXPECT_EQ(the_link().expressions->expression_state.result.section, &a);
  // 0x10 + 4 is 0x14, still an offset: the address 0x2000 is not added, because the result names
  // its section.
  EXPECT_EQ(the_link().expressions->expression_state.result.value, 0x14u);
}

TEST_F(script_expressions, token_texts) {
  EXPECT_STREQ(expression_token_text(tok::LSHIFTEQ), "<<=");
  EXPECT_STREQ(expression_token_text(tok::REL), "relocatable");
  EXPECT_STREQ(expression_token_text(tok::SEGMENT_START), "SEGMENT_START");
  EXPECT_STREQ(expression_token_text('+'), "+");
  // A token with no place in expressions has no text of its own, so its number is shown. The
  // expected text is built from the constant and survives a renumbering of the tokens.
  EXPECT_EQ(expression_token_text(tok::KEEP), "<code " + std::to_string(tok::KEEP) + ">");
}

}  // namespace

namespace {

// Symbol assignment against a real link hash table on a scratch output.
class symbol_assignment : public ldtest::script_test {
 protected:
  void SetUp() override {
    ldtest::script_test::SetUp();
    // mkstemp replaces the X's in place, so the name must be in writable storage, and path_ keeps
    // the result for TearDown.
    path_ = "/tmp/ld_expr_out_XXXXXX";
    int fd = mkstemp(path_.data());
    ASSERT_GE(fd, 0);
    // Only the unique name is needed; vof_openw opens the file again by that name.
    close(fd);
    output_ = vof_openw(path_.c_str(), "binary");
    ASSERT_NE(output_, nullptr);
    // The table is created for the output file, so the file has to be open first.
    the_link().link_info.hash = vof_generic_link_hash_table_create(output_);
    ASSERT_NE(the_link().link_info.hash, nullptr);
    the_link().link_info.output_file = output_;
  }
  void TearDown() override {
    // The order matters: the table's release function is given the output file, so the table goes
    // before the file is closed, and the file is removed from disk last.
    the_link().link_info.hash->free_function(output_);
    (void)vof_close_without_writing(output_);
    std::remove(path_.c_str());
  }
  // The expression of the Nth statement after the two layout_init makes.
  expression_tree *statement_expression(int n) {
    // Counting starts at 0, so n = 0 is the first statement of the script itself.
    link_statement *s = the_link().statements->statement_list_main.head->next->next;
    while (n-- > 0) s = s->next;
    return static_cast<assignment_statement *>(s)->expression;
  }
  // Without create, a name that is not in the table gives null, so a test can tell a missing
  // symbol from an undefined one.
  vof_link_hash_entry *symbol(const char *name, bool create = false) {
    return vof_link_hash_lookup(the_link().link_info.hash, name, create, create, true);
  }
  void define_by_object(const char *name, uint64_t value) {
    vof_link_hash_entry *h = symbol(name, true);
    h->type = link_hash_defined;
    // In the absolute section the value is the address itself, with no section address to add.
    h->u.def.section = vof_abs_section_ptr;
    h->u.def.value = value;
  }
  void run(int phase, expression_tree *tree) {
    // The phase is set for every call, so one test can evaluate the same tree first as layout does
    // and then as the final pass does.
    the_link().expressions->expression_state.phase = phase;
    fold_tree_no_dot(tree);
  }

  std::string path_;
  vof *output_ = nullptr;
};

TEST_F(symbol_assignment, provide_defines_only_a_referenced_symbol) {
  ASSERT_FALSE(ldtest::parse_script_string("PROVIDE(ref = 1); PROVIDE(obj = 2); "
                                           "PROVIDE(unused = 3);")
                   .fatal);
  // An undefined entry is a reference without a definition, which is the case PROVIDE is for.
  symbol("ref", true)->type = link_hash_undefined;
  define_by_object("obj", 5);
  for (int i = 0; i < 3; ++i) run(phase_final, statement_expression(i));
  ASSERT_NE(symbol("ref"), nullptr);
  EXPECT_EQ(symbol("ref")->type, link_hash_defined);
  EXPECT_EQ(symbol("ref")->u.def.value, 1u);
  // The node changes from provide to provided once it has defined its symbol. The node for obj
  // stays provide, because an object's definition wins and keeps its value 5.
  EXPECT_EQ(statement_expression(0)->kind, node_class::provided);
  EXPECT_EQ(symbol("obj")->u.def.value, 5u);
  EXPECT_EQ(statement_expression(1)->kind, node_class::provide);
  // Evaluating PROVIDE must not even create an entry for a name that nobody refers to.
  EXPECT_EQ(symbol("unused"), nullptr);
}

TEST_F(symbol_assignment, self_reference_waits_for_the_final_phase) {
  ASSERT_FALSE(ldtest::parse_script_string("s = s + 1;").fatal);
  define_by_object("s", 5);
  // The value comes from an object, so adding 1 in each evaluation would make it grow with every
  // pass. The assignment therefore has no effect until the final phase, where 5 becomes 6 once.
  run(phase_allocating, statement_expression(0));
  EXPECT_EQ(symbol("s")->u.def.value, 5u);
  run(phase_final, statement_expression(0));
  EXPECT_EQ(symbol("s")->u.def.value, 6u);
}

TEST_F(symbol_assignment, script_symbol_may_refer_to_itself_in_the_same_pass) {
  ASSERT_FALSE(ldtest::parse_script_string("s = 5; s = s + 1;").fatal);
  run(phase_allocating, statement_expression(0));
  // Here the old value comes from the script. The first statement sets 5 again in each pass, so
  // adding 1 gives 6 every time and need not wait.
  run(phase_allocating, statement_expression(1));
  EXPECT_EQ(symbol("s")->u.def.value, 6u);
}

TEST_F(symbol_assignment, defined_sees_script_symbols_of_this_pass) {
  ASSERT_FALSE(ldtest::parse_script_string("a = 1; d = DEFINED(a); n = DEFINED(none);").fatal);
  // Order matters: a is assigned before DEFINED(a) is evaluated, so d becomes 1, while none never
  // gets a definition and n becomes 0.
  for (int i = 0; i < 3; ++i) run(phase_allocating, statement_expression(i));
  EXPECT_EQ(symbol("d")->u.def.value, 1u);
  EXPECT_EQ(symbol("n")->u.def.value, 0u);
}

TEST_F(symbol_assignment, undefined_symbol_in_final_phase_is_fatal) {
  ASSERT_FALSE(ldtest::parse_script_string("x = nosuch + 1;", "u.ld").fatal);
  run(phase_allocating, statement_expression(0));
  // The lookup does not create the symbol, so this entry was made by evaluating the expression.
  // Without a definition by the final phase, the same expression is fatal.
  EXPECT_EQ(symbol("nosuch")->type, link_hash_undefined);  // made a reference
  auto r = run_capturing([&] { run(phase_final, statement_expression(0)); });
  EXPECT_TRUE(r.fatal);
  EXPECT_EQ(r.err, "u.ld:1: undefined symbol `nosuch' referenced in expression\n");
}

TEST_F(symbol_assignment, failed_assert_marks_the_link_failed) {
  ASSERT_FALSE(ldtest::parse_script_string("ASSERT(v == 2, \"v must be two\")").fatal);
  define_by_object("v", 3);
  // 3 == 2 is false, but a failed assertion is not reported while layout is still in progress,
  // since values may yet change.
  run(phase_allocating, statement_expression(0));
  EXPECT_TRUE(the_link().config.make_executable);
  auto r = run_capturing([&] { run(phase_final, statement_expression(0)); });
  // The message is printed and the link marked failed, but the process does not exit, so later
  // errors can still be reported.
  EXPECT_FALSE(r.fatal);
  EXPECT_EQ(r.err, "ld: v must be two\n");
  EXPECT_FALSE(the_link().config.make_executable);
}

}  // namespace
