// Producer texts read into facts: each LLVM front end as its units and its
// .comment records name it, the compiler step's mark and its revision,
// versions given in part or not at all, and look-alikes that are no LLVM
// front end; then the table of LLVM's known output over those facts.
#include "zek/arch/producers.h"

#include <gtest/gtest.h>

namespace {

using fe = producer_front_end;
using out = llvm_sparc_output;

// One row of the parameterized test: a producer text and the facts expected from it. The strings
// are plain pointers to literals, so copies of a row stay valid for the whole run and `text` can
// be null, which is a case of its own and separate from the empty string.
struct text_case {
  const char *name;
  const char *text;
  fe front_end;
  // Says whether the back end is expected to be LLVM. It is kept apart from the front end because
  // a false here demands an unknown back end, as in the TOLK rows, where the front end itself is
  // recognized.
  bool llvm;
  // The front end's own version and LLVM's are separate facts. "LDC 1.30.0 (LLVM 14.0.6)" gives
  // {1, 30} and {14, 0}, while a rustc text names no LLVM version and leaves the second at `none`.
  // Patch numbers are not kept.
  producer_version version, llvm_version;
  // Zero is ambiguous on its own: both an unmarked text and a mark reading "step 0" expect it.
  // Only `front_end` tells them apart, `clang` for the first and `compiler_step` for the second.
  int step_revision;
};

// A default-constructed version, so rows without one follow whatever the type's default is. It
// differs from a partial version: "clang version 15" expects {15, -1}, with the major kept and -1
// for the absent minor. It also covers texts whose number is not reported, such as the CodeWarrior
// row.
constexpr producer_version none;

// Each row becomes a test of its own. Where a mark is rejected, the rest of the text must still be
// read: 99999999999 does not fit a 32-bit int, so that row expects plain clang 14.0 with revision
// 0, not a clipped revision.
const text_case text_cases[] = {
    {"null", nullptr, fe::unknown, false, none, none, 0},
    {"empty", "", fe::unknown, false, none, none, 0},
    {"clang", "clang version 14.0.6", fe::clang, true, {14, 0}, {14, 0}, 0},
    {"clang_vendor", "Debian clang version 14.0.6", fe::clang, true, {14, 0}, {14, 0}, 0},
    {"clang_git",
     "clang version 19.1.7 (https://example.org/llvm 1a2b3c)",
     fe::clang,
     true,
     {19, 1},
     {19, 1},
     0},
    {"clang_no_version", "clang version ", fe::clang, true, none, none, 0},
    {"clang_major_only", "clang version 15", fe::clang, true, {15, -1}, {15, -1}, 0},
    {"ldc", "LDC 1.30.0 (LLVM 14.0.6)", fe::ldc, true, {1, 30}, {14, 0}, 0},
    {"ldc_comment", "ldc version 1.30.0", fe::ldc, true, {1, 30}, none, 0},
    {"ldc_no_llvm", "LDC 1.30.0", fe::ldc, true, {1, 30}, none, 0},
    {"rustc",
     "clang LLVM (rustc version 1.95.0 (59807616e 2026-04-14))",
     fe::rustc,
     true,
     {1, 95},
     none,
     0},
    {"rustc_comment",
     "rustc version 1.95.0 (59807616e 2026-04-14)",
     fe::rustc,
     true,
     {1, 95},
     none,
     0},
    {"rustc_no_version", "clang LLVM (rustc version )", fe::rustc, true, none, none, 0},
    {"flang",
     "Debian flang version 19.1.7 (++20250114103320+cd708029e0b2-1~exp1)",
     fe::flang,
     true,
     {19, 1},
     {19, 1},
     0},
    {"flang_plain", "flang version 19.1.7", fe::flang, true, {19, 1}, {19, 1}, 0},
    {"flang_new", "flang-new version 17.0.6", fe::flang, true, {17, 0}, {17, 0}, 0},
    {"step",
     "Debian clang version 14.0.6 (ocra compiler step 1)",
     fe::compiler_step,
     true,
     {14, 0},
     {14, 0},
     1},
    {"step_zero",
     "clang version 14.0.6 (ocra compiler step 0)",
     fe::compiler_step,
     true,
     {14, 0},
     {14, 0},
     0},
    {"step_later",
     "clang version 14.0.6 (ocra compiler step 12)",
     fe::compiler_step,
     true,
     {14, 0},
     {14, 0},
     12},
    // The mark ends the text and carries a number, or it is no mark.
    {"step_not_last",
     "clang version 14.0.6 (ocra compiler step 1) -O2",
     fe::clang,
     true,
     {14, 0},
     {14, 0},
     0},
    {"step_no_number",
     "clang version 14.0.6 (ocra compiler step )",
     fe::clang,
     true,
     {14, 0},
     {14, 0},
     0},
    {"step_huge",
     "clang version 14.0.6 (ocra compiler step 99999999999)",
     fe::clang,
     true,
     {14, 0},
     {14, 0},
     0},
    {"step_without_clang", "TOLK C 4.7 (ocra compiler step 1)", fe::tolk, false, {4, 7}, none, 0},
    // Names inside other words, and LLVM named in another sense.
    {"clangd", "clangd version 14.0.6", fe::unknown, false, none, none, 0},
    {"xclang", "xclang version 14.0.6", fe::unknown, false, none, none, 0},
    {"llvm_word", "GNU C17 12.2.0 -mllvm-like", fe::unknown, false, none, none, 0},
    {"llvm_alone", "LLVM 14.0.6", fe::unknown, false, none, none, 0},
    {"ldc_lookalike", "LDCX 1.30.0 (LLVM 14.0.6)", fe::unknown, false, none, none, 0},
    {"ldc_no_digit", "LDC compiler", fe::unknown, false, none, none, 0},
    {"gnu", "GNU C17 12.2.0 -mcpu=leon3 -g", fe::unknown, false, none, none, 0},
    {"tolk", "TOLK C 4.7.2", fe::tolk, false, {4, 7}, none, 0},
    {"tolk_no_version", "TOLK C", fe::tolk, false, none, none, 0},
    {"intel", "Intel(R) C Compiler Version 14.0.1.106", fe::intel, false, {14, 1}, none, 0},
    {"codewarrior", "CodeWarrior S12/L-ISA 5.0", fe::codewarrior, false, none, none, 0},
    {"tolk_f77", "TOLK F77 2.95", fe::tolk, false, {2, 95}, none, 0},
    {"arm_ads", "ARM C Compiler, ADS1.2 [Build 805]", fe::arm_realview, false, none, none, 0},
    {"arm_rvct", "ARM/Thumb C/C++ Compiler, RVCT3.1 [Build 569]", fe::arm_realview, false, none,
     none, 0},
    {"arm_lookalike", "ARM C Compiler 5.06", fe::unknown, false, none, none, 0},
    {"ibm_xl_cxx", "IBM(R) XL C/C++ Advanced Edition for Linux, V9.0", fe::ibm_xl_cxx, false, none,
     none, 0},
    {"ibm_xl_opencl", "IBM XL C for OpenCL, Version 0.3", fe::ibm_xl_opencl, false, none, none, 0},
    {"ibm_xl_other", "IBM XL C/C++ for Linux, V13.1", fe::unknown, false, none, none, 0},
};

// Holds no state; the base class supplies `GetParam()`, through which each test instance receives
// its row.
class ProducerText : public testing::TestWithParam<text_case> {};

TEST_P(ProducerText, Facts) {
  const text_case &c = GetParam();
  producer_facts f = parse_producer(c.text);
  // These are EXPECT checks, not ASSERT, so one bad row reports every fact that differs in a
  // single run.
  EXPECT_EQ(f.front_end, c.front_end);
  EXPECT_EQ(f.back_end, c.llvm ? producer_back_end::llvm : producer_back_end::unknown);
  EXPECT_EQ(f.version.major, c.version.major);
  EXPECT_EQ(f.version.minor, c.version.minor);
  EXPECT_EQ(f.llvm.major, c.llvm_version.major);
  EXPECT_EQ(f.llvm.minor, c.llvm_version.minor);
  EXPECT_EQ(f.step_revision, c.step_revision);
}

// The row name becomes the test's suffix, as in `Texts/ProducerText.Facts/clang_git`. GoogleTest
// requires these suffixes to be unique and made of letters, digits and underscores, so a new row's
// `name` must keep to that.
INSTANTIATE_TEST_SUITE_P(Texts, ProducerText, testing::ValuesIn(text_cases),
                         [](const testing::TestParamInfo<text_case> &info) {
                           return std::string(info.param.name);
                         });

// Only TOLK's own Fortran 77 front end, named as its first word, lays
// arrays out row-major.
TEST(ProducerText, FortranSeventySeven) {
  // The near misses pin the match to a whole word in one place: "F770" fails although it begins
  // with F77, and "TOLK C F77 4.7" fails because another word comes first. A version is not
  // needed.
  const struct {
    const char *text;
    bool f77;
  } cases[] = {
      {"TOLK F77 2.95", true},   {"TOLK F77", true},
      {"TOLK F770 1.0", false},  {"TOLK Fortran 6.1", false},
      {"TOLK C F77 4.7", false}, {"GNU F77 2.95", false},
      {nullptr, false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(parse_producer(c.text).fortran_77, c.f77) << (c.text ? c.text : "null");
}

// Which outputs each kind of unit holds: every LLVM front end's DWARF has
// the faults until the compiler step has rewritten it; the code facts stay.
TEST(ProducerOutputs, ByFrontEndAndRevision) {
  // These five are expected to hold or vanish together, so one `faults` column covers them. A
  // further DWARF fault is tested only once it is added here.
  const out dwarf_faults[] = {out::pieces_low_word_first, out::ranges_across_delay_slots,
                              out::struct_return_local, out::split_argument,
                              out::stack_aggregate_argument};
  // The three columns vary independently. Step 0 still has the faults, whereas steps 1 and 3 lose
  // them but keep both code facts; rustc and flang have the faults and the vector convention but
  // not the 64-bit long double.
  struct {
    const char *text;
    bool faults, vectors, long_double_64;
  } cases[] = {
      {"clang version 14.0.6", true, true, true},
      {"LDC 1.30.0 (LLVM 14.0.6)", true, true, true},
      {"clang LLVM (rustc version 1.95.0 (59807616e 2026-04-14))", true, true, false},
      {"Debian flang version 19.1.7", true, true, false},
      {"clang version 14.0.6 (ocra compiler step 0)", true, true, true},
      {"clang version 14.0.6 (ocra compiler step 1)", false, true, true},
      {"clang version 14.0.6 (ocra compiler step 3)", false, true, true},
      {"GNU C17 12.2.0", false, false, false},
      {"clangd version 14.0.6", false, false, false},
      {nullptr, false, false, false},
  };
  for (const auto &c : cases) {
    const producer_facts f = parse_producer(c.text);
    // Gives the null row a readable label in failure messages.
    const char *name = c.text ? c.text : "null";
    // On failure the message shows the fault as its enumerator's integer value, not its position
    // in `dwarf_faults`.
    for (out fault : dwarf_faults)
      EXPECT_EQ(producer_writes(f, fault), c.faults) << name << " fault " << int(fault);
    EXPECT_EQ(producer_writes(f, out::vector_convention), c.vectors) << name;
    EXPECT_EQ(producer_writes(f, out::long_double_64), c.long_double_64) << name;
  }
}

}  // namespace
