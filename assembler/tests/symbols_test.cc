// Symbol state after assembling in process: what .weakref leaves on the
// alias and its target, what a redefinition leaves in the table and the
// chain, and the names of dollar local labels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "assembler/assembly.h"
#include "assembler/frags.h"
#include "assembler/read.h"
#include "assembler/run.h"
#include "assembler/statements.h"
#include "assembler/symbols.h"
#include "tests/support/param_name.h"
#include "tests/support/scratch_dir.h"

namespace {

class SymbolState : public testing::Test {
 protected:
  // Ends the run that assemble left open, then replaces the assembly state so that the next test
  // starts with no symbols or dollar labels from this one.
  void TearDown() override {
    assembler_finish(false);
    new_assembly();
    std::remove(source_.c_str());
  }

  // Leaves the run open after reading the source, so a test sees the symbols before any object is
  // written. It returns void because the ASSERT_ macros need that; a failed one leaves only this
  // helper, not the calling test.
  void assemble(const std::string &text) {
    FILE *f = std::fopen(source_.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
    ASSERT_TRUE(assembler_begin(object_));
    assemble_source_file(source_);
  }

  std::string source_ = testsupport::process_scratch_dir().file("symbols_test.s");
  std::string object_ = testsupport::process_scratch_dir().file("symbols_test.o");
};

struct weakref_case {
  const char *label;
  const char *text;
  // Expected flags on b. They differ in declared_weak: b is weak by its own directive, so weak
  // stays set while weakrefd is cleared.
  bool target_weak, target_weakrefd;
};

// The target is weak only while nothing names it directly.
const weakref_case weakref_cases[] = {
    {"unnamed", "\t.weakref a, b\n\t.word a\n", true, true},
    {"named_after", "\t.weakref a, b\n\t.word b\n", false, false},
    {"declared_global", "\t.weakref a, b\n\t.globl b\n", false, false},
    {"existed_before", "\t.word b\n\t.weakref a, b\n", false, false},
    {"declared_weak", "\t.weakref a, b\n\t.weak b\n", true, false},
};

class Weakref : public SymbolState, public testing::WithParamInterface<weakref_case> {};

TEST_P(Weakref, TargetBinding) {
  assemble(GetParam().text);
  // The unnamed case expects weakrefd to be still set on b, so these lookups must not themselves
  // count as naming it.
  asm_symbol *alias = symbol_find_no_ref("a");
  asm_symbol *target = symbol_find_no_ref("b");
  ASSERT_NE(alias, nullptr);
  ASSERT_NE(target, nullptr);
  EXPECT_TRUE(alias->weakrefr);
  // The writer's adjust_reloc_syms follows this link from alias to target while weakrefr is set.
  EXPECT_EQ(alias->expr.add_symbol, target);
  EXPECT_EQ(target->weak, GetParam().target_weak);
  EXPECT_EQ(target->weakrefd, GetParam().target_weakrefd);
}

INSTANTIATE_TEST_SUITE_P(Targets, Weakref, testing::ValuesIn(weakref_cases),
                         [](const testing::TestParamInfo<weakref_case> &p) {
                           return testsupport::param_name(p.param.label);
                         });

// Defining the alias must clear weakrefr: build_symbol_table skips symbols that still have it, so
// the label would be missing from the object.
TEST_F(SymbolState, WeakrefAliasBecomesALabel) {
  assemble("\t.weakref a, b\na:\t.word 0\n");
  asm_symbol *alias = symbol_find_no_ref("a");
  ASSERT_NE(alias, nullptr);
  EXPECT_FALSE(alias->weakrefr);
  EXPECT_TRUE(symbol_defined(alias));
}

// The old symbol leaves the table and the chain; the new one takes its
// place in the chain, so the output order does not change.
TEST_F(SymbolState, RedefinitionReplacesTheSymbolInPlace) {
  // x is first made between the two labels and used with value 1 before the second .set. A
  // replacement appended to the chain would land after last and fail the order checks below.
  assemble("\t.data\nfirst:\t.set x, 1\n\t.word x\nlast:\t.word 0\n\t.set x, 2\n");
  asm_symbol *x = symbol_find_no_ref("x");
  ASSERT_NE(x, nullptr);
  EXPECT_FALSE(x->shadow);
  EXPECT_EQ(x->value, 2);
  std::vector<asm_symbol *> &chain = symbol_chain();
  // Returns an iterator rather than the symbol, so that chain positions can be compared.
  auto named = [&](const char *name) {
    return std::find_if(chain.begin(), chain.end(), [&](asm_symbol *s) { return s->name == name; });
  };
  EXPECT_EQ(std::count_if(chain.begin(), chain.end(), [](asm_symbol *s) { return s->name == "x"; }),
            1);
  EXPECT_EQ(*named("x"), x);
  EXPECT_LT(named("first"), named("x"));
  EXPECT_LT(named("x"), named("last"));
}

TEST_F(SymbolState, DollarLabelNames) {
  assemble("");
  // Zero adds no digits, neither as the label number nor as the instance count, so only the prefix
  // and the byte 1 remain.
  EXPECT_EQ(dollar_label_name(0, false), std::string(".L\001"));
  // An octal escape takes at most three digits, so this is .L12, the byte 1, then the character 1.
  // Passing true names the next instance; once label 12 is recorded, false gives the same name and
  // true moves on to instance 2.
  EXPECT_EQ(dollar_label_name(12, true), std::string(".L12\0011"));
  EXPECT_FALSE(dollar_label_defined(12));
  record_dollar_label(12);
  EXPECT_TRUE(dollar_label_defined(12));
  EXPECT_EQ(dollar_label_name(12, false), std::string(".L12\0011"));
  EXPECT_EQ(readable_local_label_name(dollar_label_name(12, true)),
            "\"12\" (instance number 2 of a dollar label)");
}

// A .L label leaves dollar labels defined, while an ordinary one ends their scope.
TEST_F(SymbolState, OrdinaryLabelEndsTheDollarStretch) {
  assemble("1$:\tnop\n.Lx:\tnop\n");
  EXPECT_TRUE(dollar_label_defined(1));
  // The second source needs a fresh run, or label 1 would still be defined from the first.
  assembler_finish(false);
  new_assembly();
  assemble("1$:\tnop\nx:\tnop\n");
  EXPECT_FALSE(dollar_label_defined(1));
}

// Values no symbol can hold: the message, and the symbol left as it was.
struct unset_value_case {
  const char *label;
  expr_op op;
  // expect_unchanged is about the symbol's section; when it is false, the value must also end up
  // 0.
  bool section_symbol, global, expect_unchanged;
  const char *message;
};

const unset_value_case unset_value_cases[] = {
    {"illegal", expr_op::illegal, false, false, false, "Error: illegal expression\n"},
    {"section_symbol", expr_op::constant, true, false, true,
     "Error: attempt to set value of section symbol\n"},
    {"global_register", expr_op::register_, false, true, true,
     "Error: can't equate global symbol `s' with register name\n"},
};

class UnsetValue : public SymbolState, public testing::WithParamInterface<unset_value_case> {};

TEST_P(UnsetValue, Reported) {
  const unset_value_case &c = GetParam();
  assemble("");
  clear_source_location();
  asm_symbol *s =
      c.section_symbol ? section_symbol(find_section(".text")) : symbol_find_or_make("s");
  s->global = c.global;
  section_info *before = s->section;
  expression_value e;
  e.op = c.op;
  // Nonzero, so that the check for value 0 shows the operand was not stored.
  e.add_number = 3;
  testing::internal::CaptureStderr();
  set_symbol_value(s, e);
  std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
  // Checks both directions: the illegal case fails if the section stays the same.
  EXPECT_EQ(s->section == before, c.expect_unchanged);
  if (!c.expect_unchanged) {
    EXPECT_EQ(s->value, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Values, UnsetValue, testing::ValuesIn(unset_value_cases),
                         [](const testing::TestParamInfo<unset_value_case> &p) {
                           return testsupport::param_name(p.param.label);
                         });

}  // namespace
