// The static call finders of -c, one per instruction set: a few bytes of
// code at 0x1000 in f0, whose calls reach f1 (0x1010), the inside of f1, f2
// (0x1020) or a register; the arcs of count 0 they add, by child name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sampo/sampo.h"
#include "vof/section.h"

namespace {

using sampo::address;
using sampo::profile_arc;
using sampo::profile_symbol;

struct finder_case {
  const char *label;
  const char *arch;
  bool big_endian;
  std::vector<uint8_t> code;
  std::vector<std::string> children;  // of f0, in arc order
};

void PrintTo(const finder_case &c, std::ostream *os) { *os << c.label; }

std::vector<std::string> children_of(const profile_symbol &s) {
  std::vector<std::string> out;
  for (profile_arc *a = s.children; a != nullptr; a = a->next_child) {
    EXPECT_EQ(a->count, 0u);
    out.push_back(a->child->name);
  }
  return std::vector<std::string>(out.rbegin(), out.rend());
}

class Finder : public testing::TestWithParam<finder_case> {};

// f0, f1 and f2 of 16 bytes each from 0x1000, all inside the histogram,
// with CODE at 0x1000.
void set_up(sampo::sampo_run &run, vof_section &text, const finder_case &c) {
  for (int i = 0; i < 3; ++i) {
    profile_symbol s;
    s.name = run.keep_name(std::string("f").append(std::to_string(i)));
    s.addr = 0x1000 + 0x10 * address(i);
    s.end_addr = s.addr + 0xf;
    s.is_func = 1;
    run.symtab.base.push_back(s);
  }
  sampo::symtab_finalize(run, run.symtab);
  sampo::histogram h;
  h.lowpc = 0x1000;
  h.highpc = 0x1030;
  run.histograms.push_back(h);
  text.vma = 0x1000;
  run.text = &text;
  run.text_bytes = c.code;
  run.text_bytes.resize(0x30, 0);
  run.text_big_endian = c.big_endian;
  run.have_text_bytes = true;
}

TEST_P(Finder, AddsArcsOfCountZero) {
  const finder_case &c = GetParam();
  sampo::sampo_run run;
  vof_section text{};
  set_up(run, text, c);
  sampo::call_finder find = sampo::call_finder_for(c.arch);
  ASSERT_NE(find, nullptr);
  find(run, &run.symtab.base[0], 0x1000, 0x1010);
  EXPECT_EQ(children_of(run.symtab.base[0]), c.children);
  if (run.indirect_child) {
    EXPECT_EQ(run.indirect_child->prop_fract, 1);
    EXPECT_EQ(run.indirect_child->cycle_head, run.indirect_child.get());
  }
}

// Words are listed as the executable holds them.
const finder_case cases[] = {
    // call f1; call into f1; add (not a call).
    {"sparc", "sparc", true, {0x40, 0, 0, 4, 0x40, 0, 0, 4, 0x86, 0, 0x40, 0x01}, {"f1"}},
    // call f1 (0x1005 + 0x0b); call f2 + 1.
    {"i386", "i386", false, {0xe8, 0x0b, 0, 0, 0, 0xe8, 0x17, 0, 0, 0}, {"f1"}},
    // bsr to f1; bsr to f1 + 8 (past the global-pointer load); jsr; jsr_coroutine.
    {"alpha",
     "alpha",
     false,
     {3, 0, 0, 0xd0, 4, 0, 0, 0xd0, 0, 0x40, 0, 0x68, 0, 0xc0, 0, 0x68},
     {"f1", "<indirect child>"}},
    // jal f2; jalr $25; jal into f1.
    {"mips",
     "mips",
     true,
     {0x0c, 0, 0x04, 0x08, 0x03, 0x20, 0xf8, 0x09, 0x0c, 0, 0x04, 0x05},
     {"f2", "<indirect child>"}},
    // bl f1; b f2 (from 0x1004); bl into f1; add (not a branch).
    {"aarch64",
     "aarch64",
     false,
     {4, 0, 0, 0x94, 7, 0, 0, 0x14, 3, 0, 0, 0x94, 0x20, 0, 0, 0x8b},
     {"f1", "f2"}},
    // calls $0, L^f1 (long relative from 0x1007); calls $1, (r1); calls r1, B^...
    // (the first operand no constant); calls $0, W^ into f1.
    {"vax",
     "vax",
     false,
     {0xfb, 0, 0xef, 9, 0, 0, 0, 0xfb, 1, 0x61, 0xfb, 0x51, 0xaf, 0, 0xfb, 0, 0xcf, 0},
     {"f1", ""}},
    // callf $0, L^f2 (from 0x1007, big-endian); callf $4, *B^0(pc).
    {"tahoe", "tahoe", true, {0xfe, 0, 0xef, 0, 0, 0, 0x19, 0xfe, 4, 0xbf, 0}, {"f2", ""}},
};

INSTANTIATE_TEST_SUITE_P(Architectures, Finder, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<finder_case> &i) {
                           return std::string(i.param.label);
                         });

// The trace names each operand's mode and each destination.
TEST(FinderTrace, VaxNamesOperandModes) {
  sampo::sampo_run run;
  vof_section text{};
  set_up(run, text, cases[5]);
  run.debug_level = sampo::CALLDEBUG;
  testing::internal::CaptureStdout();
  sampo::call_finder_for("vax")(run, &run.symtab.base[0], 0x1000, 0x1010);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[find_call] f0: 0x1000 to 0x1010\n"
            "[findcall]\t0x1000:calls\tfirst operand is literal\tsecond operand is long relative\n"
            "[findcall]\tdestpc 0x1010 child->name f1 child->addr 0x1010\n"
            "[findcall]\t0x1007:calls\tfirst operand is literal\tsecond operand is register "
            "deferred\n"
            "[findcall]\t0x100a:calls\tfirst operand is register\n"
            "[findcall]\t0x100e:calls\tfirst operand is literal\tsecond operand is word relative\n"
            "[findcall]\tdestpc 0x1013\n"
            "[findcall]\tbut it's a botch\n");
}

TEST(FinderTable, OtherArchitecturesHaveNone) {
  EXPECT_EQ(sampo::call_finder_for("m68k"), nullptr);
  EXPECT_EQ(sampo::call_finder_for(nullptr), nullptr);
}

}  // namespace
