// Pc-to-line and line-to-pc over hand-built line tables: sequence ends,
// two file tables of one unit, the end of a line, calls' return addresses,
// the best entry of a line, a line without code, and every pc of a line.
#include "zek/symtab/line_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/inferior/progspace.h"
#include "zek/lang/language.h"
#include "zek/types/type_hooks.h"
#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/tests/symtab_test_env.h"

namespace {

using rows = std::vector<std::pair<int, uint64_t>>;

class LineTableTest : public zektest::SymtabTest {
 protected:
  void SetUp() override {
    SymtabTest::SetUp();
    of_ = add_file("/prog/a.out");
  }
  // A unit [0x1000, 0x1100) of main.c rows and, when given, util.h rows.
  compunit_symtab *unit(const rows &main_rows, const rows &header_rows = {}) {
    buildsym_compunit b(of_, "/src/main.c", "/src", language_c, 0x1000);
    for (auto [line, pc] : main_rows) b.record_line(b.get_current_subfile(), line, pc);
    if (!header_rows.empty()) {
      b.start_subfile("util.h");
      for (auto [line, pc] : header_rows) b.record_line(b.get_current_subfile(), line, pc);
    }
    return b.end_symtab(0x1100, 0);
  }
  static symtab *header_of(compunit_symtab *cu) { return cu->filetabs->next; }

  objfile *of_ = nullptr;
};

TEST_F(LineTableTest, PcToLineInOneFile) {
  compunit_symtab *cu = unit({{10, 0x1000}, {11, 0x1010}, {12, 0x1020}, {0, 0x1030}, {20, 0x1040}});
  struct {
    uint64_t pc;
    int line;
    uint64_t start, end;
  } cases[] = {
      {0x1000, 10, 0x1000, 0x1010},
      {0x100c, 10, 0x1000, 0x1010},
      {0x1024, 12, 0x1020, 0x1030},
      // At the end of a sequence: no line, the pc as given.
      {0x1030, 0, 0x1030, 0},
      {0x1034, 0, 0x1034, 0},
      // After the last entry: its line runs to the end of the unit.
      {0x1080, 20, 0x1040, 0x1100},
  };
  for (const auto &c : cases) {
    symtab_and_line sal = source_line_at_pc_in_section(c.pc, nullptr, 0);
    EXPECT_EQ(sal.line, c.line) << std::hex << c.pc;
    EXPECT_EQ(sal.pc, c.start) << std::hex << c.pc;
    EXPECT_EQ(sal.end, c.end) << std::hex << c.pc;
    EXPECT_EQ(sal.st, c.line ? cu->filetabs : nullptr) << std::hex << c.pc;
  }
  // Outside every unit: nothing, and the pc as given.
  symtab_and_line none = source_line_at_pc_in_section(0x5000, nullptr, 1);
  EXPECT_EQ(none.st, nullptr);
  EXPECT_EQ(none.pc, 0x5000u);
}

TEST_F(LineTableTest, ReturnAddressBelongsToTheCallingLine) {
  unit({{10, 0x1000}, {11, 0x1008}, {0, 0x1010}});
  EXPECT_EQ(source_line_at_pc_in_section(0x1008, nullptr, 0).line, 11);
  EXPECT_EQ(source_line_at_pc_in_section(0x1008, nullptr, 1).line, 10);
}

TEST_F(LineTableTest, TwoFileTablesTheLaterEntryWins) {
  compunit_symtab *cu =
      unit({{10, 0x1000}, {11, 0x1020}, {0, 0x1060}}, {{3, 0x1010}, {4, 0x1020}, {0, 0x1030}});
  symtab_and_line in_header = source_line_at_pc_in_section(0x1014, nullptr, 0);
  EXPECT_EQ(in_header.st, header_of(cu));
  EXPECT_EQ(in_header.line, 3);
  EXPECT_EQ(in_header.end, 0x1020u);
  // Equal entry pcs: the earlier (main) file table keeps it.
  symtab_and_line equal = source_line_at_pc_in_section(0x1024, nullptr, 0);
  EXPECT_EQ(equal.st, cu->filetabs);
  EXPECT_EQ(equal.line, 11);
  // The header's sequence ended; the main file's line goes on.
  symtab_and_line after = source_line_at_pc_in_section(0x1040, nullptr, 0);
  EXPECT_EQ(after.st, cu->filetabs);
  EXPECT_EQ(after.line, 11);
  EXPECT_EQ(after.end, 0x1060u);
}

TEST_F(LineTableTest, BestEntryOfALine) {
  compunit_symtab *cu = unit({{10, 0x1000}, {14, 0x1010}, {12, 0x1020}, {0, 0x1030}});
  symtab *st = cu->filetabs;
  struct {
    int line;
    bool found, exact;
    uint64_t pc;
  } cases[] = {{10, true, true, 0x1000},  {12, true, true, 0x1020}, {11, true, false, 0x1020},
               {13, true, false, 0x1010}, {15, false, false, 0},    {0, false, false, 0}};
  for (const auto &c : cases) {
    int index = -1;
    bool exact = false;
    symtab *found = best_symtab_for_line(st, c.line, &index, &exact);
    EXPECT_EQ(found != nullptr, c.found) << c.line;
    if (!found) continue;
    EXPECT_EQ(exact, c.exact) << c.line;
    EXPECT_EQ(found->lines->item[index].pc, c.pc) << c.line;
  }
  uint64_t pc = 0;
  EXPECT_TRUE(line_start_pc(st, 11, &pc));
  EXPECT_EQ(pc, 0x1020u);
  EXPECT_FALSE(line_start_pc(st, 99, &pc));
}

TEST_F(LineTableTest, LineAddressRanges) {
  compunit_symtab *cu = unit({{10, 0x1000}, {12, 0x1010}, {0, 0x1030}});
  symtab_and_line with_code;
  with_code.st = cu->filetabs;
  with_code.line = 12;
  uint64_t start = 0, end = 0;
  ASSERT_TRUE(line_address_range(with_code, &start, &end));
  EXPECT_EQ(start, 0x1010u);
  EXPECT_EQ(end, 0x1030u);
  // Line 11 has no code: the range at line 12's start is empty.
  symtab_and_line without = with_code;
  without.line = 11;
  ASSERT_TRUE(line_address_range(without, &start, &end));
  EXPECT_EQ(start, end);
  symtab_and_line past = with_code;
  past.line = 40;
  EXPECT_FALSE(line_address_range(past, &start, &end));
}

TEST_F(LineTableTest, EveryPcOfALine) {
  compunit_symtab *cu =
      unit({{5, 0x1000}, {6, 0x1008}, {5, 0x1010}, {8, 0x1018}, {6, 0x1020}, {0, 0x1030}});
  const linetable_entry *best = nullptr;
  EXPECT_EQ(pcs_for_symtab_line(cu->filetabs, 5, &best), (std::vector<uint64_t>{0x1000, 0x1010}));
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(best->line, 6);
  best = nullptr;
  EXPECT_EQ(pcs_for_symtab_line(cu->filetabs, 7, &best), std::vector<uint64_t>{});
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(best->line, 8);
  EXPECT_TRUE(pcs_for_symtab_line(cu->filetabs, 0, &best).empty());
}

TEST_F(LineTableTest, NarrowestUnitHoldsThePc) {
  buildsym_compunit wide(of_, "/src/wide.c", "/src", language_c, 0x1000);
  wide.record_line(wide.get_current_subfile(), 1, 0x1000);
  compunit_symtab *wide_cu = wide.end_symtab(0x2000, 0);
  buildsym_compunit narrow(of_, "/src/narrow.c", "/src", language_c, 0x1400);
  narrow.record_line(narrow.get_current_subfile(), 1, 0x1400);
  compunit_symtab *narrow_cu = narrow.end_symtab(0x1500, 0);
  EXPECT_EQ(compunit_at_pc_in_section(0x1450, nullptr), narrow_cu);
  EXPECT_EQ(compunit_at_pc_in_section(0x1600, nullptr), wide_cu);
  EXPECT_EQ(compunit_at_pc_in_section(0x2000, nullptr), nullptr);
  EXPECT_EQ(block_at_pc_in_section(0x1450, nullptr), narrow_cu->bv->blocks[STATIC_BLOCK]);
}

// Where functions are not ordered, an expanded unit that spans the pc is
// checked with the objfile's reader: asked once for a pc however often
// the pc is looked up, and again once the objfile moves or changes reader,
// for another pc, or when it found nothing.
TEST_F(LineTableTest, ReaderAskedOnceForAPc) {
  struct counting final : debug_info_reader {
    compunit_symtab *answer = nullptr;
    mutable std::vector<uint64_t> asked;
    compunit_symtab *find_pc_sect_compunit_symtab(objfile *, bound_minimal_symbol, uint64_t pc,
                                                  obj_section *, int) const override {
      asked.push_back(pc);
      return answer;
    }
  };
  counting reader, other;
  compunit_symtab *cu = unit({{1, 0x1000}, {2, 0x1010}});
  reader.answer = other.answer = cu;
  of_->flags |= OBJF_UNORDERED_FUNCS;
  of_->set_debug_reader(&reader);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(compunit_at_pc_in_section(0x1004, nullptr), cu);
  EXPECT_EQ(block_at_pc_in_section(0x1004, nullptr), cu->bv->blocks[STATIC_BLOCK]);
  EXPECT_EQ(reader.asked, std::vector<uint64_t>{0x1004});
  EXPECT_EQ(compunit_at_pc_in_section(0x1010, nullptr), cu);
  EXPECT_EQ(compunit_at_pc_in_section(0x1004, nullptr), cu);
  EXPECT_EQ(reader.asked, (std::vector<uint64_t>{0x1004, 0x1010, 0x1004}));
  of_->section_offsets.assign(1, 0);
  EXPECT_FALSE(objfile_apply_offsets(of_, {0}));
  EXPECT_EQ(compunit_at_pc_in_section(0x1004, nullptr), cu);
  EXPECT_EQ(reader.asked.size(), 3u);
  EXPECT_TRUE(objfile_apply_offsets(of_, {0x100}));
  ASSERT_TRUE(objfile_apply_offsets(of_, {0}));
  EXPECT_EQ(compunit_at_pc_in_section(0x1004, nullptr), cu);
  EXPECT_EQ(reader.asked.size(), 4u);
  of_->set_debug_reader(&other);
  EXPECT_EQ(compunit_at_pc_in_section(0x1004, nullptr), cu);
  EXPECT_EQ(other.asked, std::vector<uint64_t>{0x1004});
  // Found nothing: the expanded unit answers, and the reader is asked each
  // time.
  other.answer = nullptr;
  EXPECT_EQ(compunit_at_pc_in_section(0x1008, nullptr), cu);
  EXPECT_EQ(compunit_at_pc_in_section(0x1008, nullptr), cu);
  EXPECT_EQ(other.asked, (std::vector<uint64_t>{0x1004, 0x1008, 0x1008}));
  of_->set_debug_reader(nullptr);
}

TEST_F(LineTableTest, FunctionStartPositions) {
  for (bool exact : {false, true}) {
    buildsym_compunit b(of_, "/src/main.c", "/src", language_c, 0x1000);
    symbol *fn = new_symbol(of_);
    fn->linkage_name = "fn";
    fn->set_aclass_index(LOC_BLOCK);
    append_pending_symbol(fn, b.global_symbols());
    context_stack *ctx = b.push_context(0, 0x1000);
    ctx->name = fn;
    for (auto [line, pc] : rows{{10, 0x1000}, {11, 0x1008}, {12, 0x1010}, {0, 0x1040}})
      b.record_line(b.get_current_subfile(), line, pc);
    context_stack popped = b.pop_context();
    b.finish_block(fn, popped.blocks_at_entry, nullptr, 0x1000, 0x1040);
    compunit_symtab *cu = b.end_symtab(0x1100, 0);
    cu->locations_exact = exact;

    symtab_and_line at_entry = function_start_line_of_symbol(fn, false);
    EXPECT_EQ(at_entry.pc, 0x1000u);
    EXPECT_EQ(at_entry.line, 10);
    EXPECT_EQ(at_entry.sym, fn);
    // With exact locations the body starts at the function's own address.
    symtab_and_line body = function_start_line_of_symbol(fn, true);
    if (exact) {
      EXPECT_EQ(body.pc, 0x1000u);
    }
    EXPECT_GE(body.pc, 0x1000u);
    EXPECT_LT(body.pc, 0x1040u);

    // A position already past the prologue is never moved back.
    symtab_and_line later = source_line_at_pc_in_section(0x1010, nullptr, 0);
    skip_prologue_of_sal(&later);
    EXPECT_EQ(later.pc, 0x1010u);
    EXPECT_EQ(later.line, 12);
    symtab_and_line given;
    given.pc = 0x1000;
    given.pc_is_explicit = true;
    skip_prologue_of_sal(&given);
    EXPECT_EQ(given.pc, 0x1000u);
    std::erase(current_program_space()->objfiles, of_);
    of_ = add_file("/prog/a.out");
  }
}

}  // namespace
