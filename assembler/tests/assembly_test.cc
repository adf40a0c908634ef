// Every test case starts from a fresh assembly, as every run of the program
// does; and a fresh assembly carries nothing over from the one before, in
// any module (a state left behind shows in the next run's messages).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "assembler/assembly.h"
#include "assembler/messages.h"
#include "assembler/read.h"
#include "assembler/run.h"
#include "assembler/statements.h"
#include "tests/support/param_name.h"
#include "tests/support/scratch_dir.h"

namespace {

class fresh_assembly_per_case : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo &) override { new_assembly(); }
};

const bool listener_added = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new fresh_assembly_per_case);
  return true;
}();

TEST(Assembly, FreshOneHasStartSettingsAndNoMessages) {
  as_run().settings->keep_locals = true;
  as_run().settings->output_file_name = "x.o";
  testing::internal::CaptureStderr();
  as_error("counted");
  (void)testing::internal::GetCapturedStderr();
  ASSERT_EQ(as_error_count(), 1);
  new_assembly();
  EXPECT_FALSE(as_run().settings->keep_locals);
  EXPECT_EQ(as_run().settings->output_file_name, "a.out");
  EXPECT_EQ(as_error_count(), 0);
}

// A run that leaves state behind in one module, then a second text whose
// messages would differ if that state carried over.
struct carried_case {
  const char *name;
  const char *first;
  const char *second;
};

const carried_case carried_cases[] = {
    {"open_conditional", "\t.if 1\n", "\t.endif\n"},
    {"macro_expansion_count", "\t.macro m\n\t.endm\n\tm\n",
     "\t.macro m\n\t.error \"\\@\"\n\t.endm\n\tm\n"},
    {"section_stack", "\t.pushsection .a\n", "\t.popsection\n"},
    {"previous_section", "\t.section .a\n\t.section .b\n", "\t.previous\n\t.word 1\n"},
    {"open_frame", "\t.cfi_startproc\n", "\t.cfi_endproc\n"},
    {"line_file_numbers", "\t.file 1 \"a.c\"\n", "\t.file 1 \"b.c\"\n\t.loc 1 3\n\tnop\n"},
    {"stabs_function", "\t.stabs \"f:F1\",36,0,0,f\nf:\tnop\n", "\tnop\n"},
};

class CarriedState : public testing::TestWithParam<carried_case> {
 protected:
  // The messages of one assembly of TEXT, its object not written.
  std::string messages_of(const std::string &text) {
    FILE *f = std::fopen(source_.c_str(), "w");
    if (f == nullptr) return "cannot write the source";
    std::fputs(text.c_str(), f);
    std::fclose(f);
    testing::internal::CaptureStderr();
    if (assembler_begin(object_)) assemble_source_file(source_);
    assembler_finish(true);
    std::string text_out = testing::internal::GetCapturedStderr();
    text_out += "errors " + std::to_string(as_error_count()) + ", warnings " +
                std::to_string(as_warning_count()) + "\n";
    new_assembly();
    return text_out;
  }

  std::string source_ = testsupport::process_scratch_dir().file("carried.s");
  std::string object_ = testsupport::process_scratch_dir().file("carried.o");
};

TEST_P(CarriedState, SecondRunAsIfAlone) {
  const carried_case &c = GetParam();
  std::string alone = messages_of(c.second);
  (void)messages_of(c.first);
  EXPECT_EQ(messages_of(c.second), alone);
}

INSTANTIATE_TEST_SUITE_P(Cases, CarriedState, testing::ValuesIn(carried_cases),
                         [](const testing::TestParamInfo<carried_case> &p) {
                           return testsupport::param_name(p.param.name);
                         });

}  // namespace
