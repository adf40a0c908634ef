// Scopes of expanded units: functions, lexical blocks and inlined
// subroutines as blocks (the optimised fixture and hand-made DIEs), pc
// bounds and range lists of both DWARF generations, call-site records and
// the DIE services location code asks of the reader.
#include <algorithm>
#include <string>

#include "zek/dwarf/die_services.h"
#include "zek/dwarf/expand.h"
#include "zek/dwarf/expr.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/ranges.h"
#include "zek/lang/language.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/symtab/block.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/tests/dwarf_test_env.h"
#include "zeksupport/print_utils.h"

namespace {

using namespace dwarftest;

// The eleven bytes are a 4-byte length, a 2-byte version, a 4-byte abbreviation offset and a
// 1-byte address size. The tests build the DIEs alone and put the header in front later, so a
// DIE's offset is header4 plus the bytes written before it. Each unit starts its section, which
// makes offsets in the unit and in the section the same number.
constexpr size_t header4 = 11;  // version 2 to 4 unit header
// Base of the made-up code addresses. It lies far above the small lengths used as high pcs, so a
// length mistaken for an address falls below the low pc and shows up as an error.
constexpr uint32_t text = 0x40000000;

// Adds two ways of expanding to the base fixture: one for units that must expand, where an error
// fails the test, and one for damaged units, where an ordinary error is an accepted end.
class DwarfBlocksTest : public DwarfSymtabTest {
 protected:
  // Turns a reader error into a test failure that carries the complaints so far, and then returns
  // null. Callers must check the result before they use it, since the failure recorded here does
  // not end the test.
  compunit_symtab *expand(dwarf2_cu *cu) {
    try {
      return dwarf_expand_unit(cu->per_cu, false);
    } catch (const zek_exception &e) {
      ADD_FAILURE() << e.what() << complaints();
    }
    return nullptr;
  }
  // Each byte of the unit's DIEs and of its range list set to a few values
  // in turn: every unit expands or ends in an error, never a crash, a hang
  // or an internal error.
  void expand_damaged(const sections &good) {
    // The pointer to member picks which section to damage, so one loop serves both. Bytes before
    // from are left alone. An empty section gives no rounds, as for tests that set no range list.
    auto damage = [&](std::vector<uint8_t> sections::*bytes, size_t from) {
      for (size_t i = from; i < (good.*bytes).size(); ++i)
        for (uint8_t v : {0x00, 0x7f, 0xff}) {
          // A fresh copy for every value keeps the damage to one byte at a time; without it
          // earlier changes would pile up and the reported byte would no longer explain the
          // result.
          sections d = good;
          (d.*bytes)[i] = v;
          dwarf2_per_objfile *state = load(d);
          // Clearing after the load leaves in the stream just what reading this damaged copy
          // printed, which is what the failure message below shows.
          err_.clear();
          try {
            create_all_comp_units(state);
            // Goes through whatever units the scan found instead of taking the first, because the
            // scan itself may end in an error and is inside the try block for that reason.
            for (dwarf2_per_cu_data *p : state->all_comp_units) dwarf_expand_unit(p, false);
          } catch (const zek_exception &ex) {
            EXPECT_NE(ex.reason, RETURN_QUIT)
                << "byte " << i << " = " << int(v) << ": " << err_.string();
          }
          // Frees every loaded objfile, including the one the calling test loaded before. Blocks,
          // symbols and call sites the test still holds are gone after the first round, so
          // expand_damaged has to be the last step of a test.
          free_all_objfiles();
        }
    };
    // Starting at header4 keeps the length, version, abbreviation offset and address size intact,
    // so the damage reaches the DIE reader instead of stopping at a bad header. The abbreviations
    // are not damaged.
    damage(&sections::info, header4);
    damage(&sections::ranges, 0);
  }
};

// Gives an empty string for a null block and for a block without a function, such as a lexical
// block, so the result can be compared or printed without a check.
const char *function_name(const block *b) {
  return b && b->function ? b->function->linkage_name : "";
}

// The local blocks whose own symbols include the name.
std::vector<const block *> blocks_holding(const blockvector *bv, const char *name) {
  std::vector<const block *> found;
  // The global and static blocks come first in a blockvector. Starting after them keeps file-level
  // symbols of the same name out of the result.
  for (int i = FIRST_LOCAL_BLOCK; i < bv->nblocks; ++i)
    if (lookup_symbol_in_block(name, bv->blocks[i], VAR_DOMAIN).sym) found.push_back(bv->blocks[i]);
  return found;
}

// Walks the superblock chain upwards. A block counts as inside itself, and a null block is inside
// nothing, so a failed pc lookup gives false here instead of a crash.
bool inside(const block *b, const block *outer) {
  for (; b; b = b->superblock)
    if (b == outer) return true;
  return false;
}

// Looks in the global block first and in the static block next, because the hand-made functions
// come both with and without DW_AT_external. A missing name, or a symbol that is no function with
// a block, gives null.
const block *function_block(objfile *of, const char *name) {
  symbol *sym = lookup_symbol_in_objfile_symtabs(of, GLOBAL_BLOCK, name, VAR_DOMAIN).sym;
  if (!sym) sym = lookup_symbol_in_objfile_symtabs(of, STATIC_BLOCK, name, VAR_DOMAIN).sym;
  return sym && sym->aclass() == LOC_BLOCK ? sym->value.blk : nullptr;
}

// The optimised fixture: nested blocks split in ranges, an inlined
// function inside a function that is itself inlined into main, call sites
// and a unit whose code lies in two sections.
TEST_F(DwarfBlocksTest, FixtureScopes) {
  testsupport::scratch_dir build("zek-dwarf-blocks");
  dwarf2_cu *cu = fixture_unit(build, &path_, ZEK_FIXTURE_DIR "/blocks.s", "blocks.c");
  ASSERT_NE(cu, nullptr);
  dwarf2_per_cu_data *per_cu = cu->per_cu;
  objfile *of = cu->of();
  compunit_symtab *cust = expand(cu);
  ASSERT_NE(cust, nullptr);
  const blockvector *bv = cust->bv;
  ASSERT_NE(bv, nullptr);

  const block *nested = function_block(of, "nested");
  ASSERT_NE(nested, nullptr) << complaints();
  EXPECT_FALSE(nested->inlined);
  for (const char *name : {"a", "outer"})
    EXPECT_NE(lookup_symbol_in_block(name, nested, VAR_DOMAIN).sym, nullptr) << name;

  // Blocks inside the out-of-line nested, told from those inlined into
  // main.  The abstract instance's own lexical block has no pc: its
  // variables also land, without a location, in nested's block itself.
  auto of_nested = [&](const char *name) -> const block * {
    // Skipping nested itself drops the copies of the variables that land in its own block. The
    // containing function looks through inlined functions, so a block of square inlined into
    // nested still counts as nested's, while the same code inlined into main counts as main's.
    for (const block *b : blocks_holding(bv, name))
      if (b != nested && block_containing_function(b) == nested->function) return b;
    return nullptr;
  };
  const block *inner = of_nested("inner");
  const block *innermost = of_nested("innermost");
  // The inlined square is found through its local y, since an inlined function has no symbol of
  // its own that a lookup by name in the file's blocks could return.
  const block *square = of_nested("y");
  ASSERT_NE(inner, nullptr);
  ASSERT_NE(innermost, nullptr);
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(inner->superblock, nested);
  EXPECT_EQ(innermost->superblock, inner);
  EXPECT_EQ(inner->function, nullptr);
  EXPECT_EQ(innermost->function, nullptr);
  // The lists of these blocks each hold two ranges.
  EXPECT_EQ(inner->ranges.size(), 2u);
  EXPECT_EQ(innermost->ranges.size(), 2u);

  EXPECT_TRUE(block_is_inlined_function(square));
  EXPECT_STREQ(function_name(square), "square");
  EXPECT_EQ(square->superblock, nested);
  // The innermost function of an inlined block is the inlined function itself, unlike the
  // containing function used in of_nested, which is the out-of-line one around it.
  EXPECT_EQ(block_innermost_function(square), square->function);
  symbol *x = lookup_symbol_in_block("x", square, VAR_DOMAIN).sym;
  ASSERT_NE(x, nullptr);
  EXPECT_TRUE(x->is_argument);
  // The caller's locals are not the inlined function's.
  EXPECT_EQ(lookup_symbol_in_block("outer", square, VAR_DOMAIN).sym, nullptr);

  // main holds nested inlined, which holds square inlined.
  const block *main_fn = function_block(of, "main");
  ASSERT_NE(main_fn, nullptr);
  const block *nested_in_main = nullptr, *square_in_main = nullptr;
  for (int i = FIRST_LOCAL_BLOCK; i < bv->nblocks; ++i) {
    const block *b = bv->blocks[i];
    // The inlined test comes first so that the out-of-line nested and the lexical blocks of main
    // drop out; the second condition then drops square as inlined into the out-of-line nested.
    if (!block_is_inlined_function(b) || !inside(b, main_fn)) continue;
    if (std::string(function_name(b)) == "nested") nested_in_main = b;
    if (std::string(function_name(b)) == "square") square_in_main = b;
  }
  ASSERT_NE(nested_in_main, nullptr);
  ASSERT_NE(square_in_main, nullptr);
  EXPECT_EQ(square_in_main->superblock, nested_in_main);
  EXPECT_EQ(nested_in_main->superblock, main_fn);
  EXPECT_EQ(block_containing_function(square_in_main), main_fn->function);

  // Every range's first and last pc find the block or one inside it.
  for (int i = FIRST_LOCAL_BLOCK; i < bv->nblocks; ++i) {
    const block *b = bv->blocks[i];
    std::vector<block_range> ranges = b->ranges;
    // A block in one piece has an empty range list and just start and end. Making a range of these
    // lets the loop below treat both sorts of block alike.
    if (ranges.empty()) ranges.push_back({b->start, b->end});
    for (const block_range &r : ranges) {
      SCOPED_TRACE(function_name(b));
      // The check is for inside and not for equality, because an inner block may begin at the very
      // pc where the outer one does, and the lookup gives the innermost.
      EXPECT_TRUE(inside(find_block_in_blockvector(bv, r.start), b));
      // Range ends are exclusive, so the last pc that belongs to the range is one below the end.
      EXPECT_TRUE(inside(find_block_in_blockvector(bv, r.end - 1), b));
    }
  }
  // Between the two ranges of the inner block lies code of nested that
  // is in none of its lexical blocks.
  ASSERT_EQ(inner->ranges.size(), 2u);
  // The exclusive end of the first range is the first pc outside it. The next line makes sure that
  // the second range does not start right there, as otherwise this pc would be in the block after
  // all.
  uint64_t gap = inner->ranges[0].end;
  ASSERT_LT(gap, inner->ranges[1].start);
  const block *at_gap = find_block_in_blockvector(bv, gap);
  EXPECT_FALSE(inside(at_gap, inner));
  EXPECT_TRUE(inside(at_gap, nested));

  // The unit's code: three functions' ranges, rarely apart in .text.cold.
  const block *static_block = bv->blocks[STATIC_BLOCK];
  ASSERT_EQ(static_block->ranges.size(), 3u);
  const block *rarely = function_block(of, "rarely");
  ASSERT_NE(rarely, nullptr);
  // Gives the index of the static block's range that holds the pc, or -1. Starts are included and
  // ends are not.
  auto range_of = [&](uint64_t pc) {
    for (size_t i = 0; i < static_block->ranges.size(); ++i)
      if (static_block->ranges[i].start <= pc && pc < static_block->ranges[i].end) return int(i);
    return -1;
  };
  // Both functions must be found in some range before the indexes are compared: if just one lookup
  // gave -1, the two would differ and the last check would pass for the wrong reason.
  EXPECT_NE(range_of(rarely->start), -1);
  EXPECT_NE(range_of(nested->start), -1);
  EXPECT_NE(range_of(rarely->start), range_of(nested->start));

  // Call sites by return address: caller's two calls both go to leaf.
  const block *leaf = function_block(of, "leaf");
  const block *caller = function_block(of, "caller");
  ASSERT_NE(leaf, nullptr);
  ASSERT_NE(caller, nullptr);
  ASSERT_NE(cust->call_sites, nullptr);
  auto *table = static_cast<call_site_table *>(cust->call_sites);
  std::vector<const call_site *> in_caller;
  bool main_calls_rarely = false;
  // The table is keyed by return address. Each entry must agree with its key, name the unit it was
  // read from, and be the very object that the lookup by pc returns.
  for (auto &[pc, site] : *table) {
    EXPECT_EQ(site->pc, pc);
    EXPECT_EQ(site->per_cu, per_cu);
    EXPECT_EQ(dwarf_call_site_at_pc(pc), site);
    // A return address follows its call, so it can't be the function's start but may equal its
    // exclusive end when the call is the last instruction. This is why the comparison is shifted
    // by one against the usual start <= pc < end.
    if (caller->start < pc && pc <= caller->end) in_caller.push_back(site);
    // The target kind is tested before physaddr is read, because the address is meaningful just
    // for a target given as a physical address.
    if (main_fn->start < pc && pc <= main_fn->end && site->target_kind == FIELD_LOC_KIND_PHYSADDR &&
        site->physaddr == rarely->start)
      main_calls_rarely = true;
  }
  ASSERT_EQ(in_caller.size(), 2u);
  for (const call_site *site : in_caller) {
    EXPECT_EQ(site->target_kind, FIELD_LOC_KIND_PHYSADDR);
    EXPECT_EQ(site->physaddr, leaf->start);
  }
  EXPECT_TRUE(main_calls_rarely);
  // No call returns to caller's second instruction.
  EXPECT_EQ(dwarf_call_site_at_pc(caller->start + 4), nullptr);
  // The two lookups differ on a pc without a call site: dwarf_call_site_at_pc returned null above,
  // while call_site_at_pc raises an error that names the pc and the function around it.
  std::string message = error_of([&] { call_site_at_pc(caller->start + 4); });
  EXPECT_EQ(message, "DW_OP_entry_value resolving cannot find DW_TAG_call_site " +
                         std::string(prefixed_hex_string(caller->start + 4)) + " in caller");
  // The abstract square (0x66) has no code of its own; the instances of it
  // inlined into nested (0xc8, and 0x1e6 within main) are children of
  // nested's instances whose origin is no child of nested's abstract DIE.
  EXPECT_EQ(complaints(),
            "During symbol reading: cannot get low and high bounds for subprogram DIE at 0x66\n"
            "During symbol reading: Child DIE 0xc8 and its abstract origin 0x66 have different "
            "parents\n"
            "During symbol reading: Child DIE 0x1e6 and its abstract origin 0x66 have different "
            "parents\n");
}

// ---- Hand-made units.

// Abbreviations shared by the hand-made scope units.
enum {
  // Codes start at 1 because abbreviation code 0 is the null entry that ends a list of children.
  // The u8(0) calls in the tests write exactly that entry.
  ab_cu = 1,
  ab_int,
  ab_func,
  ab_block,
  ab_var,
  ab_block_nopc,
  ab_abstract,
  ab_param,
  ab_inlined,
  ab_param_origin,
  ab_inlined_nofile,
  ab_var_origin,
  ab_block_ranges,
  ab_func_ranges,
};

std::vector<decl> scope_abbrevs() {
  // Each row is code, tag, whether children follow, and the attributes with their forms. A test
  // must write the values in the order listed here. DW_FORM_flag_present takes no bytes, and a DIE
  // with children needs a closing null entry even when it has none.
  return {
      {ab_cu,
       DW_TAG_compile_unit,
       true,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_language, DW_FORM_data2},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4}}},
      {ab_int,
       DW_TAG_base_type,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_encoding, DW_FORM_data1},
        {DW_AT_byte_size, DW_FORM_data1}}},
      {ab_func,
       DW_TAG_subprogram,
       true,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4},
        {DW_AT_external, DW_FORM_flag_present}}},
      {ab_block,
       DW_TAG_lexical_block,
       true,
       {{DW_AT_low_pc, DW_FORM_addr}, {DW_AT_high_pc, DW_FORM_data4}}},
      {ab_var, DW_TAG_variable, false, {{DW_AT_name, DW_FORM_string}, {DW_AT_type, DW_FORM_ref4}}},
      {ab_block_nopc, DW_TAG_lexical_block, true, {}},
      {ab_abstract,
       DW_TAG_subprogram,
       true,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_inline, DW_FORM_data1}}},
      {ab_param,
       DW_TAG_formal_parameter,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_type, DW_FORM_ref4}}},
      {ab_inlined,
       DW_TAG_inlined_subroutine,
       true,
       {{DW_AT_abstract_origin, DW_FORM_ref4},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4},
        {DW_AT_call_file, DW_FORM_data1},
        {DW_AT_call_line, DW_FORM_data1}}},
      {ab_param_origin,
       DW_TAG_formal_parameter,
       false,
       {{DW_AT_abstract_origin, DW_FORM_ref4}, {DW_AT_location, DW_FORM_exprloc}}},
      {ab_inlined_nofile,
       DW_TAG_inlined_subroutine,
       true,
       {{DW_AT_abstract_origin, DW_FORM_ref4},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4}}},
      {ab_var_origin, DW_TAG_variable, false, {{DW_AT_abstract_origin, DW_FORM_ref4}}},
      {ab_block_ranges, DW_TAG_lexical_block, true, {{DW_AT_ranges, DW_FORM_sec_offset}}},
      {ab_func_ranges,
       DW_TAG_subprogram,
       true,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_ranges, DW_FORM_sec_offset}}},
  };
}

// The unit DIE of a C unit covering the test text, and an int at *integer.
dw scope_unit_start(uint32_t *integer) {
  dw d;
  // The unit covers [text, text + 0x40) and is left open: the caller adds its own DIEs and the
  // null entry that closes the unit. This DIE takes 1 + 4 + 2 + 4 + 4 = 15 bytes, so the int after
  // it is at 11 + 15 = 26.
  d.uleb(ab_cu).str("s.c").u16(DW_LANG_C99).u32(text).u32(0x40);
  *integer = uint32_t(header4 + d.size());
  d.uleb(ab_int).str("int").u8(DW_ATE_signed).u8(4);
  return d;
}

// f at [0, 0x20) of the text: a block [4, 0x10) holding a, inside it a
// block [8, 0xc) holding b; a block [0x10, 0x18) with nothing of its own;
// a block without pc attributes holding c; a block whose range list is past
// the section, holding d.
TEST_F(DwarfBlocksTest, NestedBlocksAndPcEdges) {
  uint32_t integer;
  dw d = scope_unit_start(&integer);
  d.uleb(ab_func).str("f").u32(text).u32(0x20);
  // In version 4 a constant high pc is a length, so a start of 4 and a length of 0xc give [4,
  // 0x10). The block inside it starts at 8 with length 4 and ends at 0xc.
  d.uleb(ab_block).u32(text + 4).u32(0xc);
  d.uleb(ab_var).str("a").u32(integer);
  d.uleb(ab_block).u32(text + 8).u32(4);
  d.uleb(ab_var).str("b").u32(integer);
  // Two null entries in a row close first the block of b and then that of a. With one missing, the
  // blocks that follow would become children of a's block.
  d.u8(0);
  d.u8(0);
  d.uleb(ab_block).u32(text + 0x10).u32(8);
  d.u8(0);
  d.uleb(ab_block_nopc);
  d.uleb(ab_var).str("c").u32(integer);
  d.u8(0);
  // The offset 0x100 is beyond the 8-byte range section set below, and appears in the expected
  // complaint in decimal, as 256.
  d.uleb(ab_block_ranges).u32(0x100);
  d.uleb(ab_var).str("d").u32(integer);
  d.u8(0);
  d.u8(0);  // end of f
  d.u8(0);
  sections s;
  s.abbrev = abbrevs(scope_abbrevs());
  s.info = unit(4, d.v);
  // One end-of-list pair, so that the section exists and the bad offset is judged against a real
  // size. It also gives expand_damaged eight bytes to change.
  s.ranges = dw().u32(0).u32(0).v;
  dwarf2_per_objfile *state = load(s);
  compunit_symtab *cust = expand(load_first(state));
  ASSERT_NE(cust, nullptr);
  const blockvector *bv = cust->bv;
  const block *f = function_block(state->of, "f");
  ASSERT_NE(f, nullptr);
  std::vector<const block *> a = blocks_holding(bv, "a"), b = blocks_holding(bv, "b");
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(a[0]->superblock, f);
  EXPECT_EQ(b[0]->superblock, a[0]);
  // c joins f's own block; the block with a bad list is dropped with d.
  EXPECT_NE(lookup_symbol_in_block("c", f, VAR_DOMAIN).sym, nullptr);
  EXPECT_TRUE(blocks_holding(bv, "d").empty());
  EXPECT_EQ(lookup_symbol_in_block("d", f, VAR_DOMAIN).sym, nullptr);
  // f, its two blocks: the empty block left none.
  int locals = 0;
  // The boolean result is added as 0 or 1. Since inside counts a block as inside itself, f is one
  // of the three, beside the blocks of a and b.
  for (int i = FIRST_LOCAL_BLOCK; i < bv->nblocks; ++i) locals += inside(bv->blocks[i], f);
  EXPECT_EQ(locals, 3);

  struct edge {
    uint32_t offset;
    const block *want;
  };
  // Takes the first and last pc of each stretch. For example 0xb is the last pc of b's block [8,
  // 0xc), and 0xc falls back to a's block. The pcs 0x10 and 0x17 lie in the block without symbols
  // and so belong to f itself.
  const edge edges[] = {
      {0x0, f},    {0x3, f},    {0x4, a[0]}, {0x7, a[0]}, {0x8, b[0]}, {0xb, b[0]},
      {0xc, a[0]}, {0xf, a[0]}, {0x10, f},   {0x17, f},   {0x1f, f},
  };
  for (const edge &e : edges) {
    SCOPED_TRACE(e.offset);
    EXPECT_EQ(find_block_in_blockvector(bv, text + e.offset), e.want);
  }
  // The address is f's exclusive end but still within the unit, which runs to 0x40, so the lookup
  // may give some block as long as it is not one of f's.
  const block *past = find_block_in_blockvector(bv, text + 0x20);
  EXPECT_FALSE(inside(past, f));
  EXPECT_EQ(complaints(),
            "During symbol reading: Offset 256 out of bounds for DW_AT_ranges attribute\n");
  expand_damaged(s);
}

// An abstract sq(p1, p2, p3) with a local t, inlined into f once with a
// call position and one parameter of its own, once without a call file.
TEST_F(DwarfBlocksTest, InlinedInstancesInheritAbstractChildren) {
  uint32_t integer;
  dw d = scope_unit_start(&integer);
  // The offset is taken before the DIE is written and so names its first byte, which is what a
  // DW_FORM_ref4 reference to it needs. p1 below follows the same rule.
  uint32_t sq = uint32_t(header4 + d.size());
  d.uleb(ab_abstract).str("sq").u8(1);
  uint32_t p1 = uint32_t(header4 + d.size());
  d.uleb(ab_param).str("p1").u32(integer);
  d.uleb(ab_param).str("p2").u32(integer);
  d.uleb(ab_param).str("p3").u32(integer);
  d.uleb(ab_var).str("t").u32(integer);
  d.u8(0);
  d.uleb(ab_func).str("f").u32(text).u32(0x20);
  d.uleb(ab_inlined).u32(sq).u32(text + 8).u32(8).u8(1).u8(7);
  d.uleb(ab_param_origin).u32(p1).uleb(1).u8(DW_OP_reg8);
  d.u8(0);
  uint32_t nofile = uint32_t(header4 + d.size());
  // Two children of this instance, which covers [0x14, 0x18), name the same abstract p1. That
  // brings the complaint about multiple children checked below, but must not stop the block from
  // being made.
  d.uleb(ab_inlined_nofile).u32(sq).u32(text + 0x14).u32(4);
  d.uleb(ab_param_origin).u32(p1).uleb(1).u8(DW_OP_reg9);
  d.uleb(ab_param_origin).u32(p1).uleb(1).u8(DW_OP_reg10);
  d.u8(0);
  d.u8(0);
  d.u8(0);
  sections s;
  s.abbrev = abbrevs(scope_abbrevs());
  s.info = unit(4, d.v);
  dwarf2_per_objfile *state = load(s);
  compunit_symtab *cust = expand(load_first(state));
  ASSERT_NE(cust, nullptr);
  const blockvector *bv = cust->bv;
  const block *f = function_block(state->of, "f");
  ASSERT_NE(f, nullptr);

  const block *inlined = find_block_in_blockvector(bv, text + 8);
  ASSERT_TRUE(block_is_inlined_function(inlined)) << complaints();
  EXPECT_STREQ(function_name(inlined), "sq");
  // The symbol of an inlined function carries the line of the call, here the 7 written as
  // DW_AT_call_line.
  EXPECT_EQ(inlined->function->line, 7u);
  EXPECT_EQ(inlined->superblock, f);
  EXPECT_EQ(block_containing_function(inlined), f->function);
  for (const char *name : {"p1", "p2", "p3", "t"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(lookup_symbol_in_block(name, inlined, VAR_DOMAIN).sym, nullptr);
  }
  // No call file: a plain block of f, no inlined function.
  const block *plain = find_block_in_blockvector(bv, text + 0x14);
  // The block must exist on its own. If the lookup gave f, the check for a missing function would
  // fail, and finding t would say nothing about the instance.
  ASSERT_NE(plain, f);
  EXPECT_EQ(plain->function, nullptr);
  EXPECT_EQ(plain->superblock, f);
  EXPECT_NE(lookup_symbol_in_block("t", plain, VAR_DOMAIN).sym, nullptr);
  // Searches for the one message instead of comparing the whole output, so other complaints in
  // this test would not make it fail.
  EXPECT_NE(complaints().find("Multiple children of DIE " +
                              std::string(prefixed_hex_string(nofile)) + " refer to DIE " +
                              std::string(prefixed_hex_string(p1)) + " as their abstract origin"),
            std::string::npos)
      << complaints();
  // The abstract instance itself is no function of the unit.
  EXPECT_EQ(lookup_symbol_in_objfile_symtabs(state->of, STATIC_BLOCK, "sq", VAR_DOMAIN).sym,
            nullptr);
  expand_damaged(s);
}

// ---- Range lists.

struct range_case {
  const char *name;
  unsigned version;
  int64_t base;  // the unit's low pc; -1 for none
  std::vector<uint8_t> list;
  // Where reading starts in the section, in bytes. A list placed at 8 can have an unusable pair in
  // front of it that must not be looked at.
  uint64_t offset;
  // When false, the low and high of the row are ignored and the test expects its own starting
  // values to be left in place.
  bool ok;
  uint64_t low, high;
  const char *complaint;  // "" for none
};

// Adds no terminator: a case writes its closing {0, 0} itself, so that lists without one can be
// built with the same helper. Both numbers are 32 bits wide, as are the unit's addresses.
dw pairs(std::initializer_list<std::pair<uint32_t, uint32_t>> entries) {
  dw d;
  for (auto [begin, end] : entries) d.u32(begin).u32(end);
  return d;
}

const char no_base4[] = "Invalid .debug_ranges data (no base address)";
const char no_base5[] = "Invalid .debug_rnglists data (no base address)";
// The offset is part of the text, so this message fits lists that are read from offset 0.
const char cut[] = "Offset 0 is not terminated for DW_AT_ranges attribute";

// The result is the lowest start and the highest end, gaps included: two_ranges gives text to text
// + 0x30. A first word of 0xffffffff sets a new base, so in base_selection the pair 0x10, 0x20
// becomes text + 0x10, text + 0x20. In v5_pair_and_start_end, kind 4 adds the base 0x2000 and
// gives 0x2010 to 0x2020, kind 6 holds plain addresses 0x3000 to 0x3010, and the bounds are 0x2010
// to 0x3010.
const range_case range_cases[] = {
    {"end_first", 4, 0, pairs({{0, 0}}).v, 0, false, 0, 0, ""},
    {"empty_only", 4, 0, pairs({{text, text}, {text + 8, text + 8}, {0, 0}}).v, 0, false, 0, 0, ""},
    {"two_ranges", 4, 0, pairs({{text + 0x20, text + 0x30}, {text, text + 8}, {0, 0}}).v, 0, true,
     text, text + 0x30, ""},
    {"base_selection", 4, 0, pairs({{0xffffffff, text}, {0x10, 0x20}, {0, 0}}).v, 0, true,
     text + 0x10, text + 0x20, ""},
    {"all_ones_but_one", 4, 0, pairs({{0xfffffffe, 0xffffffff}, {0, 0}}).v, 0, true, 0xfffffffe,
     0xffffffff, ""},
    {"list_at_offset", 4, 0, pairs({{0x20, 0x10}, {text, text + 4}, {0, 0}}).v, 8, true, text,
     text + 4, ""},
    {"no_base", 4, -1, pairs({{0x10, 0x20}, {0, 0}}).v, 0, false, 0, 0, no_base4},
    {"base_entry_gives_base", 4, -1, pairs({{0xffffffff, text}, {0, 4}, {0, 0}}).v, 0, true, text,
     text + 4, ""},
    {"inverted", 4, 0, pairs({{text + 0x20, text + 0x10}, {0, 0}}).v, 0, false, 0, 0,
     "Invalid .debug_ranges data (inverted range)"},
    {"start_at_zero", 4, 0, pairs({{0, 4}, {text, text + 0x10}, {0, 0}}).v, 0, true, text,
     text + 0x10, ".debug_ranges entry has start address of zero [in module <m>]"},
    {"past_section", 4, 0, pairs({{0, 0}}).v, 8, false, 0, 0,
     "Offset 8 out of bounds for DW_AT_ranges attribute"},
    {"unterminated", 4, 0, pairs({{text, text + 0x10}}).v, 0, false, 0, 0, cut},
    {"base_entries_only", 4, 0, pairs({{0xffffffff, 1}, {0xffffffff, 2}, {0xffffffff, 3}}).v, 0,
     false, 0, 0, cut},
    {"half_entry", 4, 0, pairs({{text, text + 0x10}}).u32(0).v, 0, false, 0, 0, cut},
    {"v5_pair_and_start_end", 5, 0x2000,
     dw().u8(4).uleb(0x10).uleb(0x20).u8(6).u32(0x3000).u32(0x3010).u8(0).v, 0, true, 0x2010,
     0x3010, ""},
    {"v5_base_entry", 5, -1, dw().u8(5).u32(text).u8(4).uleb(0).uleb(8).u8(0).v, 0, true, text,
     text + 8, ""},
    {"v5_no_base", 5, -1, dw().u8(4).uleb(0x10).uleb(0x20).u8(0).v, 0, false, 0, 0, no_base5},
    {"v5_absolute_without_base", 5, -1, dw().u8(6).u32(text).u32(text + 4).u8(0).v, 0, true, text,
     text + 4, ""},
    {"v5_start_length", 5, 0, dw().u8(7).u32(text).uleb(0x10).u8(0).v, 0, true, text, text + 0x10,
     ""},
    {"v5_indexed_kind", 5, 0, dw().u8(3).uleb(0).uleb(4).u8(0).v, 0, false, 0, 0, no_base5},
    {"v5_unknown_kind", 5, 0, dw().u8(9).u8(0).v, 0, false, 0, 0, no_base5},
    {"v5_inverted", 5, 0, dw().u8(6).u32(text + 0x10).u32(text).u8(0).v, 0, false, 0, 0,
     "Invalid .debug_rnglists data (inverted range)"},
    {"v5_start_at_zero", 5, 0, dw().u8(6).u32(0).u32(4).u8(6).u32(text).u32(text + 4).u8(0).v, 0,
     true, text, text + 4, ".debug_rnglists entry has start address of zero [in module <m>]"},
    {"v5_cut_address", 5, 0, dw().u8(6).u32(text).u16(0).v, 0, false, 0, 0, cut},
    {"v5_cut_leb", 5, 0x2000, dw().u8(4).uleb(0x10).u8(0x80).v, 0, false, 0, 0, cut},
    {"v5_no_end", 5, 0, dw().u8(7).u32(text).uleb(0x10).v, 0, false, 0, 0, cut},
    {"v5_past_section", 5, 0, dw().u8(0).v, 1, false, 0, 0,
     "Offset 1 out of bounds for DW_AT_ranges attribute"},
};

// One test per row, run on the fixture above so that each row loads its own unit and has its own
// complaints.
class RangeListTable : public DwarfBlocksTest, public ::testing::WithParamInterface<range_case> {};

TEST_P(RangeListTable, Bounds) {
  const range_case &c = GetParam();
  std::vector<std::pair<unsigned, unsigned>> specs = {{DW_AT_name, DW_FORM_string}};
  // A base of -1 leaves DW_AT_low_pc out altogether, which is not the same as a low pc of 0:
  // without the attribute the unit has no base address, and pairs of offsets can't be resolved.
  // The value is written below under the same condition, so that abbreviation and data stay in
  // step.
  if (c.base >= 0) specs.push_back({DW_AT_low_pc, DW_FORM_addr});
  dw d;
  d.uleb(1).str("r.c");
  if (c.base >= 0) d.u32(uint32_t(c.base));
  sections s;
  s.abbrev = abbrevs({{1, DW_TAG_compile_unit, false, specs}});
  s.info = c.version >= 5 ? unit5(d.v) : unit(c.version, d.v);
  (c.version >= 5 ? s.rnglists : s.ranges) = c.list;
  dwarf2_cu *cu = load_first(load(s));
  ASSERT_NE(cu, nullptr);
  // Starting values that no row expects, to show that a failed read leaves both outputs untouched.
  uint64_t low = 0x1234, high = 0x5678;
  EXPECT_EQ(read_ranges_bounds(c.offset, &low, &high, cu, nullptr), c.ok);
  EXPECT_EQ(low, c.ok ? c.low : 0x1234);
  EXPECT_EQ(high, c.ok ? c.high : 0x5678);
  // An empty complaint in the row asks for silence: the whole output is compared, so an extra
  // message fails the test as well.
  std::string want =
      *c.complaint ? std::string("During symbol reading: ") + c.complaint + "\n" : "";
  EXPECT_EQ(complaints(), want);
}

// The row names become test names, which googletest wants unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Lists, RangeListTable, ::testing::ValuesIn(range_cases),
                         [](const auto &param) { return std::string(param.param.name); });

// ---- Pc bounds of a DIE.

struct pc_case {
  const char *name;
  unsigned version;
  // These attributes follow the name in the DIE, and values holds their bytes in the same order.
  // The two must match, or the reader takes the bytes for something else.
  std::vector<std::pair<unsigned, unsigned>> specs;
  std::vector<uint8_t> values;
  pc_range_status status;
  uint64_t low, high;
};

// The first two rows hold the same bytes: in version 4 the constant 0x20 is a length and gives
// text + 0x20, while in version 3 it is taken as an address, lies below the low pc and makes the
// bounds invalid. A low pc alone counts as not present, but a high pc alone as invalid. An empty
// range and one that starts at zero are invalid too.
const pc_case pc_cases[] = {
    {"offset_high_v4",
     4,
     {{DW_AT_low_pc, DW_FORM_addr}, {DW_AT_high_pc, DW_FORM_data4}},
     dw().u32(text).u32(0x20).v,
     PC_BOUNDS_HIGH_LOW,
     text,
     text + 0x20},
    {"constant_high_v3_is_an_address",
     3,
     {{DW_AT_low_pc, DW_FORM_addr}, {DW_AT_high_pc, DW_FORM_data4}},
     dw().u32(text).u32(0x20).v,
     PC_BOUNDS_INVALID,
     0,
     0},
    {"udata_high_v4",
     4,
     {{DW_AT_low_pc, DW_FORM_addr}, {DW_AT_high_pc, DW_FORM_udata}},
     dw().u32(0x1000).uleb(0x10).v,
     PC_BOUNDS_HIGH_LOW,
     0x1000,
     0x1010},
    {"address_high_v2",
     2,
     {{DW_AT_low_pc, DW_FORM_addr}, {DW_AT_high_pc, DW_FORM_addr}},
     dw().u32(text).u32(text + 8).v,
     PC_BOUNDS_HIGH_LOW,
     text,
     text + 8},
    {"high_without_low",
     4,
     {{DW_AT_high_pc, DW_FORM_addr}},
     dw().u32(text).v,
     PC_BOUNDS_INVALID,
     0,
     0},
    {"low_without_high",
     4,
     {{DW_AT_low_pc, DW_FORM_addr}},
     dw().u32(text).v,
     PC_BOUNDS_NOT_PRESENT,
     0,
     0},
    {"empty",
     4,
     {{DW_AT_low_pc, DW_FORM_addr}, {DW_AT_high_pc, DW_FORM_data4}},
     dw().u32(text).u32(0).v,
     PC_BOUNDS_INVALID,
     0,
     0},
    {"at_zero",
     4,
     {{DW_AT_low_pc, DW_FORM_addr}, {DW_AT_high_pc, DW_FORM_data4}},
     dw().u32(0).u32(0x10).v,
     PC_BOUNDS_INVALID,
     0,
     0},
    {"ranges",
     4,
     {{DW_AT_ranges, DW_FORM_sec_offset}},
     dw().u32(0).v,
     PC_BOUNDS_RANGES,
     text + 8,
     text + 0x18},
    {"ranges_past_section",
     4,
     {{DW_AT_ranges, DW_FORM_sec_offset}},
     dw().u32(0x100).v,
     PC_BOUNDS_INVALID,
     0,
     0},
};

class PcBoundsTable : public DwarfBlocksTest, public ::testing::WithParamInterface<pc_case> {};

TEST_P(PcBoundsTable, Status) {
  const pc_case &c = GetParam();
  std::vector<std::pair<unsigned, unsigned>> specs = {{DW_AT_name, DW_FORM_string}};
  specs.insert(specs.end(), c.specs.begin(), c.specs.end());
  dw d;
  // The unit's abbreviation has no attributes, so its DIE is the single code 1. The subprogram
  // follows as its first child, and the null entry closes the unit.
  d.uleb(1).uleb(2).str("f").raw(c.values).u8(0);
  sections s;
  s.abbrev = abbrevs({{1, DW_TAG_compile_unit, true, {}}, {2, DW_TAG_subprogram, false, specs}});
  s.info = unit(c.version, d.v);
  // The later range is listed first. The expected bounds text + 8 to text + 0x18 therefore come
  // from the lowest start and the highest end and not from the order of the list.
  s.ranges = pairs({{text + 0x10, text + 0x18}, {text + 8, text + 0xc}, {0, 0}}).v;
  dwarf2_cu *cu = load_first(load(s));
  ASSERT_NE(cu, nullptr);
  // A known base address for the list.
  cu->base_address_known = true;
  uint64_t low = 1, high = 2;
  EXPECT_EQ(dwarf_pc_bounds(cu->unit_die->child, &low, &high, cu, nullptr), c.status);
  // Relies on the order of the enumerators: PC_BOUNDS_RANGES and PC_BOUNDS_HIGH_LOW must rank
  // above the not-present and invalid statuses. For those two the outputs must keep their starting
  // values 1 and 2.
  bool usable = c.status >= PC_BOUNDS_RANGES;
  EXPECT_EQ(low, usable ? c.low : 1);
  EXPECT_EQ(high, usable ? c.high : 2);
}

INSTANTIATE_TEST_SUITE_P(Forms, PcBoundsTable, ::testing::ValuesIn(pc_cases),
                         [](const auto &param) { return std::string(param.param.name); });

// ---- Call sites.

// f (listing all its calls) at [0, 0x20) calls g at 8 with five
// parameters and a variable, again at 8, g's declaration ext at 0x18,
// tail-calls through a block at 0x10 and once without a pc; h (listing
// nothing) tail-calls at 0x28; a tail call outside any function at 0x3c.
TEST_F(DwarfBlocksTest, CallSites) {
  enum {
    a_cu = 1,
    a_func_all,
    a_func,
    a_fparam,
    a_decl,
    a_site,
    a_tail,
    a_site_nopc,
    a_param,
    a_param_novalue,
    a_param_ref,
    a_param_ref_addr,
    a_var,
    a_param_data,
  };
  const std::vector<decl> ab = {
      {a_cu,
       DW_TAG_compile_unit,
       true,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4}}},
      {a_func_all,
       DW_TAG_subprogram,
       true,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4},
        {DW_AT_call_all_calls, DW_FORM_flag_present}}},
      {a_func,
       DW_TAG_subprogram,
       true,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4}}},
      {a_fparam, DW_TAG_formal_parameter, false, {{DW_AT_name, DW_FORM_string}}},
      {a_decl,
       DW_TAG_subprogram,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_linkage_name, DW_FORM_string},
        {DW_AT_declaration, DW_FORM_flag_present},
        {DW_AT_external, DW_FORM_flag_present}}},
      {a_site,
       DW_TAG_call_site,
       true,
       {{DW_AT_call_return_pc, DW_FORM_addr}, {DW_AT_call_origin, DW_FORM_ref4}}},
      {a_tail,
       DW_TAG_call_site,
       false,
       {{DW_AT_call_return_pc, DW_FORM_addr},
        {DW_AT_call_tail_call, DW_FORM_flag_present},
        {DW_AT_call_target, DW_FORM_exprloc}}},
      {a_site_nopc, DW_TAG_call_site, false, {{DW_AT_call_origin, DW_FORM_ref4}}},
      {a_param,
       DW_TAG_call_site_parameter,
       false,
       {{DW_AT_location, DW_FORM_exprloc}, {DW_AT_call_value, DW_FORM_exprloc}}},
      {a_param_novalue, DW_TAG_call_site_parameter, false, {{DW_AT_location, DW_FORM_exprloc}}},
      {a_param_ref,
       DW_TAG_call_site_parameter,
       false,
       {{DW_AT_call_parameter, DW_FORM_ref4}, {DW_AT_call_value, DW_FORM_exprloc}}},
      {a_param_ref_addr,
       DW_TAG_call_site_parameter,
       false,
       {{DW_AT_call_parameter, DW_FORM_ref_addr}, {DW_AT_call_value, DW_FORM_exprloc}}},
      {a_var, DW_TAG_variable, false, {{DW_AT_name, DW_FORM_string}}},
      {a_param_data,
       DW_TAG_call_site_parameter,
       false,
       {{DW_AT_location, DW_FORM_exprloc},
        {DW_AT_call_value, DW_FORM_exprloc},
        {DW_AT_call_data_value, DW_FORM_data1}}},
  };
  dw d;
  d.uleb(a_cu).str("c.c").u32(text).u32(0x40);
  uint32_t g = uint32_t(header4 + d.size());
  // The call to g is resolved to this low pc, text + 0x30, which is the physical address expected
  // of the call site at text + 8.
  d.uleb(a_func).str("g").u32(text + 0x30).u32(0x8);
  uint32_t n = uint32_t(header4 + d.size());
  d.uleb(a_fparam).str("n");
  d.u8(0);
  uint32_t ext = uint32_t(header4 + d.size());
  // A declaration has no pc to go to, so a call to it keeps a name as its target. The two names
  // differ to show that it is the linkage name, ext_impl, that is used.
  d.uleb(a_decl).str("ext").str("ext_impl");
  d.uleb(a_func_all).str("f").u32(text).u32(0x20);
  d.uleb(a_site).u32(text + 8).u32(g);
  d.uleb(a_param).uleb(1).u8(DW_OP_reg3).uleb(1).u8(DW_OP_lit5);
  // DW_OP_breg14 with offset 16 is expected to come out as a frame base offset of 16. The
  // expression is two bytes long, opcode and offset; the one after it starts from DW_OP_breg3,
  // adds a dereference and is refused.
  d.uleb(a_param).uleb(2).u8(DW_OP_breg14).sleb(16).uleb(1).u8(DW_OP_lit6);
  uint32_t longer = uint32_t(header4 + d.size());
  d.uleb(a_param).uleb(3).u8(DW_OP_breg3).sleb(0).u8(DW_OP_deref).uleb(1).u8(DW_OP_lit1);
  uint32_t novalue = uint32_t(header4 + d.size());
  d.uleb(a_param_novalue).uleb(1).u8(DW_OP_reg4);
  d.uleb(a_param_ref).u32(n).uleb(1).u8(DW_OP_lit7);
  uint32_t outside = uint32_t(header4 + d.size());
  // The reference is relative to the section and points at 0x10000, far past this unit, so the
  // parameter is dropped with a complaint.
  d.uleb(a_param_ref_addr).u32(0x10000).uleb(1).u8(DW_OP_lit2);
  uint32_t var = uint32_t(header4 + d.size());
  d.uleb(a_var).str("v");
  uint32_t bad_data = uint32_t(header4 + d.size());
  // The data value has a constant form where an expression is needed. Just that part is refused:
  // the parameter stays, with register 5 and its value DW_OP_lit3, but without a data value.
  d.uleb(a_param_data).uleb(1).u8(DW_OP_reg5).uleb(1).u8(DW_OP_lit3).u8(9);
  d.u8(0);
  uint32_t dup = uint32_t(header4 + d.size());
  // The same return pc as the first site. The first one stays in the table, which the four
  // parameters checked below show, as this one has none. Its null entry is needed because the
  // abbreviation says that children follow.
  d.uleb(a_site).u32(text + 8).u32(g).u8(0);
  d.uleb(a_tail).u32(text + 0x10).uleb(2).u8(DW_OP_breg1).sleb(0);
  d.uleb(a_site).u32(text + 0x18).u32(ext).u8(0);
  uint32_t nopc = uint32_t(header4 + d.size());
  d.uleb(a_site_nopc).u32(g);
  d.u8(0);  // end of f
  d.uleb(a_func).str("h").u32(text + 0x20).u32(0x10);
  d.uleb(a_tail).u32(text + 0x28).uleb(2).u8(DW_OP_breg1).sleb(0);
  d.u8(0);
  uint32_t loose = uint32_t(header4 + d.size());
  // This site stands directly under the unit. It brings a complaint about the missing function but
  // is still entered in the table, as the lookup at text + 0x3c checks.
  d.uleb(a_tail).u32(text + 0x3c).uleb(2).u8(DW_OP_breg1).sleb(0);
  d.u8(0);
  sections s;
  s.abbrev = abbrevs(ab);
  s.info = unit(4, d.v);
  dwarf2_per_objfile *state = load(s);
  dwarf2_cu *cu = load_first(state);
  dwarf2_per_cu_data *per_cu = cu->per_cu;
  compunit_symtab *cust = expand(cu);
  ASSERT_NE(cust, nullptr);
  objfile *of = state->of;

  call_site *call = dwarf_call_site_at_pc(text + 8);
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->pc, text + 8);
  EXPECT_EQ(call->per_cu, per_cu);
  EXPECT_EQ(call->target_kind, FIELD_LOC_KIND_PHYSADDR);
  EXPECT_EQ(call->physaddr, text + 0x30);
  struct want_param {
    int kind;
    uint64_t value;  // register, offset or DIE offset in the unit
    uint8_t expr;
  };
  // Four of the eight children are kept, in the order of their DIEs. Dropped are the expression
  // that is too long, the parameter without a value, the reference outside the unit and the
  // variable.
  const want_param params[] = {
      {PARAM_KIND_DWARF_REGISTER, 3, DW_OP_lit5},
      {PARAM_KIND_FRAME_BASE_OFFSET, 16, DW_OP_lit6},
      {PARAM_KIND_PARAMETER_OFFSET, n, DW_OP_lit7},
      {PARAM_KIND_DWARF_REGISTER, 5, DW_OP_lit3},
  };
  ASSERT_EQ(call->parameters.size(), std::size(params));
  for (size_t i = 0; i < std::size(params); ++i) {
    SCOPED_TRACE(i);
    const call_site_parameter &p = call->parameters[i];
    EXPECT_EQ(p.kind, params[i].kind);
    // The kind says which member of the union was set, so the value is read through that member
    // alone and then widened to compare it with the table.
    uint64_t got = p.kind == PARAM_KIND_DWARF_REGISTER      ? uint64_t(p.u.dwarf_register)
                   : p.kind == PARAM_KIND_FRAME_BASE_OFFSET ? p.u.frame_base_offset
                                                            : p.u.parameter_offset;
    EXPECT_EQ(got, params[i].value);
    ASSERT_EQ(p.value_size, 1u);
    EXPECT_EQ(p.value[0], params[i].expr);
    EXPECT_EQ(p.data_value, nullptr);
    EXPECT_EQ(p.data_value_size, 0u);
  }

  // The tail call through a block goes on f's list; h lists nothing, so
  // its tail call is only found by pc.
  call_site *tail = dwarf_call_site_at_pc(text + 0x10);
  ASSERT_NE(tail, nullptr);
  EXPECT_EQ(tail->target_kind, FIELD_LOC_KIND_DWARF_BLOCK);
  ASSERT_NE(tail->dwarf_block, nullptr);
  EXPECT_EQ(tail->dwarf_block->size, 2u);
  EXPECT_EQ(tail->dwarf_block->data[0], DW_OP_breg1);
  symbol *f = lookup_symbol_in_objfile_symtabs(of, STATIC_BLOCK, "f", VAR_DOMAIN).sym;
  symbol *h = lookup_symbol_in_objfile_symtabs(of, STATIC_BLOCK, "h", VAR_DOMAIN).sym;
  ASSERT_NE(f, nullptr);
  ASSERT_NE(h, nullptr);
  // The list of tail calls hangs on the function's type. f has DW_AT_call_all_calls and so gets
  // one; its single entry ends the list with a null link.
  EXPECT_EQ(function_tail_calls(f->sym_type), tail);
  EXPECT_EQ(tail->tail_call_next, nullptr);
  EXPECT_EQ(function_tail_calls(h->sym_type), nullptr);
  EXPECT_NE(dwarf_call_site_at_pc(text + 0x28), nullptr);
  EXPECT_NE(dwarf_call_site_at_pc(text + 0x3c), nullptr);

  call_site *to_decl = dwarf_call_site_at_pc(text + 0x18);
  ASSERT_NE(to_decl, nullptr);
  EXPECT_EQ(to_decl->target_kind, FIELD_LOC_KIND_PHYSNAME);
  EXPECT_STREQ(to_decl->physname, "ext_impl");

  auto hex = [](uint64_t v) { return std::string(prefixed_hex_string(v)); };
  const std::string m = " [in module <m>]\n";
  const std::string p = "During symbol reading: ";
  // The messages must come in this order. The one about the variable, tag 52 (0x34), comes before
  // that about the longer expression although its DIE stands later, so the tags of the children
  // are checked before the parameters are read.
  EXPECT_EQ(
      complaints(),
      p + "Tag 52 is not DW_TAG_call_site_parameter in DW_TAG_call_site child DIE " + hex(var) + m +
          p +
          "Only single DW_OP_reg or DW_OP_fbreg is supported for DW_FORM_block* "
          "DW_AT_location is supported for DW_TAG_call_site child DIE " +
          hex(longer) + m + p +
          "No DW_FORM_block* DW_AT_call_value for DW_TAG_call_site child DIE " + hex(novalue) + m +
          p + "DW_AT_call_parameter offset is not in CU for DW_TAG_call_site child DIE " +
          hex(outside) + m + p +
          "No DW_FORM_block* DW_AT_call_data_value for DW_TAG_call_site child DIE " +
          hex(bad_data) + m + p + "Duplicate PC " + hex(text + 8) + " for DW_TAG_call_site DIE " +
          hex(dup) + m + p + "missing DW_AT_call_return_pc for DW_TAG_call_site DIE " + hex(nopc) +
          m + p + "Cannot find function owning DW_TAG_call_site DIE " + hex(loose) + m);
  expand_damaged(s);
}

// ---- DIE services.

TEST_F(DwarfBlocksTest, DieServices) {
  enum {
    a_cu = 1,
    a_int,
    a_short,
    a_const2,
    a_const_str,
    a_var,
    a_var_loc,
    a_var_bad,
    a_var_list,
    a_func,
    a_abstract,
    a_nameless,
  };
  const std::vector<decl> ab = {
      {a_cu,
       DW_TAG_compile_unit,
       true,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_low_pc, DW_FORM_addr}}},
      {a_int,
       DW_TAG_base_type,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_encoding, DW_FORM_data1},
        {DW_AT_byte_size, DW_FORM_data1}}},
      {a_short,
       DW_TAG_base_type,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_encoding, DW_FORM_data1},
        {DW_AT_byte_size, DW_FORM_data1}}},
      {a_const2,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_const_value, DW_FORM_data2}}},
      {a_const_str,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_const_value, DW_FORM_string}}},
      {a_var, DW_TAG_variable, false, {{DW_AT_name, DW_FORM_string}, {DW_AT_type, DW_FORM_ref4}}},
      {a_var_loc,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_location, DW_FORM_exprloc}}},
      {a_var_bad,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_location, DW_FORM_data1}}},
      {a_var_list,
       DW_TAG_variable,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_location, DW_FORM_sec_offset}}},
      {a_func,
       DW_TAG_subprogram,
       true,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4}}},
      {a_abstract, DW_TAG_subprogram, true, {{DW_AT_name, DW_FORM_string}}},
      {a_nameless,
       DW_TAG_variable,
       false,
       {{DW_AT_abstract_origin, DW_FORM_ref4}, {DW_AT_location, DW_FORM_exprloc}}},
  };
  dw d;
  // The low pc serves as the base address for the location list below, whose entry is given in
  // offsets from it.
  d.uleb(a_cu).str("k.c").u32(text);
  uint32_t integer = uint32_t(header4 + d.size());
  d.uleb(a_int).str("int").u8(DW_ATE_signed).u8(4);
  uint32_t k = uint32_t(header4 + d.size());
  d.uleb(a_const2).str("k").u32(integer).u16(0x8001);
  uint32_t str = uint32_t(header4 + d.size());
  d.uleb(a_const_str).str("s").str("hi");
  uint32_t noloc = uint32_t(header4 + d.size());
  d.uleb(a_var).str("noloc").u32(integer);
  uint32_t reg = uint32_t(header4 + d.size());
  d.uleb(a_var_loc).str("reg").uleb(1).u8(DW_OP_reg5);
  uint32_t bad = uint32_t(header4 + d.size());
  d.uleb(a_var_bad).str("bad").u8(3);
  uint32_t list = uint32_t(header4 + d.size());
  d.uleb(a_var_list).str("list").u32(0);
  uint32_t past = uint32_t(header4 + d.size());
  d.uleb(a_var_list).str("past").u32(0x100);
  // The abstract function holds av without a location. c1 at [0x20, 0x28) and c2 at [0x30, 0x38)
  // each hold an unnamed instance that refers to av and puts it in a register of its own, so the
  // answer tells which instance was chosen.
  d.uleb(a_abstract).str("absf");
  uint32_t av = uint32_t(header4 + d.size());
  d.uleb(a_var).str("av").u32(integer);
  d.u8(0);
  uint32_t c1 = 0, c2 = 0;
  d.uleb(a_func).str("c1").u32(text + 0x20).u32(8);
  c1 = uint32_t(header4 + d.size());
  d.uleb(a_nameless).u32(av).uleb(1).u8(DW_OP_reg1);
  d.u8(0);
  d.uleb(a_func).str("c2").u32(text + 0x30).u32(8);
  c2 = uint32_t(header4 + d.size());
  d.uleb(a_nameless).u32(av).uleb(1).u8(DW_OP_reg2);
  d.u8(0);
  d.u8(0);
  sections s;
  s.abbrev = abbrevs(ab);
  s.info = unit(4, d.v);
  // [0, 0x10) from the unit's base: DW_OP_reg6.
  s.loc = dw().u32(0).u32(0x10).u16(1).u8(DW_OP_reg6).u32(0).u32(0).v;
  dwarf2_per_objfile *state = load(s);
  // Lists the units without reading their DIEs, unlike load_first in the other tests, because the
  // size checks below need a unit that is not loaded.
  create_all_comp_units(state);
  dwarf2_per_cu_data *per_cu = state->all_comp_units.at(0);

  // Sizes come from the header while the unit is not loaded.
  ASSERT_EQ(per_cu->cu, nullptr);
  EXPECT_EQ(per_cu_addr_size(per_cu), 4);
  EXPECT_EQ(per_cu_offset_size(per_cu), 4);
  EXPECT_EQ(per_cu_ref_addr_size(per_cu), 4);
  // Checked a second time to show that asking for the sizes did not load the unit.
  EXPECT_EQ(per_cu->cu, nullptr);

  std::vector<zek_byte> bytes;
  ASSERT_TRUE(die_constant_bytes(k, per_cu, &bytes));
  // The constant is stored in 2 bytes but the variable's type has 4, so 0x8001 is widened with
  // zeros, not with its top bit, and laid out most significant byte first.
  EXPECT_EQ(bytes, (std::vector<zek_byte>{0, 0, 0x80, 0x01}));
  ASSERT_TRUE(die_constant_bytes(str, per_cu, &bytes));
  // The string constant comes back without its terminating zero byte, and needs no type on the
  // variable.
  EXPECT_EQ(bytes, (std::vector<zek_byte>{'h', 'i'}));
  EXPECT_FALSE(die_constant_bytes(noloc, per_cu, &bytes));

  type *t = die_type_at_offset(k, per_cu);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(TYPE_LENGTH(t), 4u);
  // Offset 1 lies within the unit header, where no DIE starts. The type lookup answers with null,
  // while the location lookup further down raises an error for the same offset.
  EXPECT_EQ(die_type_at_offset(1, per_cu), nullptr);
  // The lookup at k gave the type of the variable, and this one gives the type that the DIE itself
  // defines. The pointers must be equal, so one DIE makes one type object.
  EXPECT_EQ(die_type_at_unit_offset(integer, per_cu), t);

  // Static so that the lambda below can use it without a capture; a lambda that captures would not
  // convert to a plain function pointer.
  static CORE_ADDR frame_pc;
  auto pc_of = [](void *) { return frame_pc; };
  frame_pc = text + 4;
  dwarf2_locexpr_baton none = die_location_at_offset(noloc, per_cu, pc_of, nullptr, true);
  EXPECT_EQ(none.size, 0u);
  // A variable without a location still gets its unit filled in; the size of 0 is what says that
  // there is no expression.
  EXPECT_EQ(none.per_cu, per_cu);
  dwarf2_locexpr_baton in_reg = die_location_at_unit_offset(reg, per_cu, pc_of, nullptr);
  ASSERT_EQ(in_reg.size, 1u);
  EXPECT_EQ(in_reg.data[0], DW_OP_reg5);
  dwarf2_locexpr_baton from_list = die_location_at_offset(list, per_cu, pc_of, nullptr, false);
  ASSERT_EQ(from_list.size, 1u);
  EXPECT_EQ(from_list.data[0], DW_OP_reg6);
  // The entry covers [0, 0x10) from the base, so this pc is the first one past it. No entry fits
  // and the result is empty, as it is for the list offset past the section.
  frame_pc = text + 0x10;
  EXPECT_EQ(die_location_at_offset(list, per_cu, pc_of, nullptr, false).size, 0u);
  EXPECT_EQ(die_location_at_offset(past, per_cu, pc_of, nullptr, false).size, 0u);

  // The abstract variable's location is its instance's in the function
  // holding the frame's pc.
  state->concrete_instances[av] = {c1, c2};
  // text + 0x34 lies in c2, so the instance in register 2 is expected. At text + 0x20, the first
  // pc of c1, it is the one in register 1.
  frame_pc = text + 0x34;
  dwarf2_locexpr_baton second = die_location_at_offset(av, per_cu, pc_of, nullptr, true);
  ASSERT_EQ(second.size, 1u);
  EXPECT_EQ(second.data[0], DW_OP_reg2);
  frame_pc = text + 0x20;
  EXPECT_EQ(die_location_at_offset(av, per_cu, pc_of, nullptr, true).data[0], DW_OP_reg1);
  // With the last argument false the frame's pc is not used to go from the abstract variable to an
  // instance, and the abstract DIE has no location of its own.
  EXPECT_EQ(die_location_at_offset(av, per_cu, pc_of, nullptr, false).size, 0u);
  // The exclusive end of c1 and still below c2, so neither instance applies and the result is
  // empty.
  frame_pc = text + 0x28;
  EXPECT_EQ(die_location_at_offset(av, per_cu, pc_of, nullptr, true).size, 0u);

  EXPECT_EQ(error_of([&] { die_location_at_offset(bad, per_cu, pc_of, nullptr, false); }),
            "Dwarf Error: DIE at " + std::string(prefixed_hex_string(bad)) +
                " referenced in module <m> is neither DW_FORM_block* nor DW_FORM_exprloc");
  EXPECT_EQ(error_of([&] { die_location_at_offset(1, per_cu, pc_of, nullptr, false); }),
            "Dwarf Error: Cannot find DIE at 0x1 referenced in module <m>");
  // Covers everything above in this test: empty results and errors alike must leave no complaint
  // behind.
  EXPECT_EQ(complaints(), "");

  // Integer types by size, and the address type of a 4-byte unit.
  struct int_want {
    int size;
    bool is_unsigned;
    const char *name;
  };
  for (const int_want &w :
       {int_want{1, false, "char"}, int_want{2, false, "short"}, int_want{4, true, "unsigned int"},
        int_want{8, true, "unsigned long long"}}) {
    SCOPED_TRACE(w.name);
    type *it = dwarf2_per_cu_int_type(per_cu, w.size, w.is_unsigned);
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(TYPE_LENGTH(it), uint64_t(w.size));
    EXPECT_EQ(bool(TYPE_UNSIGNED(it)), w.is_unsigned);
    EXPECT_STREQ(TYPE_NAME(it), w.name);
  }
  // Its report goes to the error stream.
  EXPECT_NE(internal_error_of([&] {
              // No integer type is 3 bytes long. This is an internal error and not an ordinary
              // one, so a caller has to pass a size that has a type.
              dwarf2_per_cu_int_type(per_cu, 3, false);
            }).find("unable to find suitable integer type"),
            std::string::npos);
  type *addr = dwarf_unit_addr_type(per_cu);
  ASSERT_NE(addr, nullptr);
  EXPECT_EQ(TYPE_CODE(addr), TYPE_CODE_PTR);
  EXPECT_EQ(TYPE_LENGTH(addr), 4u);
}

// A version 5 unit whose range list is named by index: the form is refused
// for the unit, not read past the list.
TEST_F(DwarfBlocksTest, IndexedRangesRefused) {
  const std::vector<decl> ab = {
      {1, DW_TAG_compile_unit, true, {{DW_AT_name, DW_FORM_string}}},
      {2,
       DW_TAG_subprogram,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_ranges, DW_FORM_rnglistx}}},
  };
  dw d;
  // The index 0x7fff is far beyond a range section of one byte. The form must be refused before
  // the index is used to find a list.
  d.uleb(1).str("x.c").uleb(2).str("f").uleb(0x7fff).u8(0);
  sections s;
  s.abbrev = abbrevs(ab);
  s.info = unit5(d.v);
  s.rnglists = dw().u8(0).v;
  dwarf2_per_objfile *state = load(s);
  create_all_comp_units(state);
  // Calls the reader directly because expand would catch the error and report it as a failure of
  // the test.
  EXPECT_EQ(error_of([&] { dwarf_expand_unit(state->all_comp_units.at(0), false); }),
            "Dwarf Error: Cannot handle DW_FORM_rnglistx in DWARF reader [in module <m>]");
}

// ---- Simple locations reduced to one number.

struct simple_case {
  const char *name;
  std::vector<uint8_t> expr;
  // Checked in rows with a complaint too, because decoding still gives a number then: 0 for an
  // underflow, but the value reached so far for an opcode without support.
  uint64_t value;
  const char *complaint;  // "" for none
};

std::vector<uint8_t> lits(int count) {
  // The parentheses matter: they ask for count copies of DW_OP_lit1, while braces would make a
  // list of two bytes.
  std::vector<uint8_t> v(size_t(count), DW_OP_lit1);
  return v;
}

// Values wrap at 64 bits, so 3 minus 4 is uint64_t(-1), and 0xfff0 read as a signed 16-bit
// constant is -16. A register gives its number and is meant to stand last: with DW_OP_lit1 after
// it the result is 1, with a complaint. In thread_local the offset 0x100 comes out one higher, as
// 0x101. The stack takes 61 pushed values, and the 62nd is refused with a result of 0.
const simple_case simple_cases[] = {
    {"empty", {}, 0, ""},
    {"register", {DW_OP_reg5}, 5, ""},
    {"regx", dw().u8(DW_OP_regx).uleb(40).v, 40, ""},
    {"register_not_last", {DW_OP_reg5, DW_OP_lit1}, 1, "location expression too complex"},
    {"address", dw().u8(DW_OP_addr).u32(text + 0x10).v, text + 0x10, ""},
    {"thread_local", dw().u8(DW_OP_addr).u32(0x100).u8(DW_OP_GNU_push_tls_address).v, 0x101, ""},
    {"signed_const", dw().u8(DW_OP_const2s).u16(0xfff0).v, uint64_t(-16), ""},
    {"consts", dw().u8(DW_OP_consts).sleb(-3).v, uint64_t(-3), ""},
    {"minus", {DW_OP_lit3, DW_OP_lit4, DW_OP_minus}, uint64_t(-1), ""},
    {"dup_plus", {DW_OP_lit2, DW_OP_dup, DW_OP_plus}, 4, ""},
    {"plus_uconst", dw().u8(DW_OP_lit1).u8(DW_OP_plus_uconst).uleb(0x80).v, 0x81, ""},
    {"deref_not_last", {DW_OP_lit1, DW_OP_deref, DW_OP_lit2}, 2, "location expression too complex"},
    {"frame_base", dw().u8(DW_OP_fbreg).sleb(-8).v, 0, "unsupported stack op: 'DW_OP_fbreg'"},
    {"unnamed_op", {DW_OP_lit7, 0xb0}, 7, "unsupported stack op: 'b0'"},
    {"underflow", {DW_OP_plus}, 0, "location description stack underflow"},
    {"deepest", lits(61), 1, ""},
    {"overflow", lits(62), 0, "location description stack overflow"},
    {"cut_operand", dw().u8(DW_OP_const4u).u16(1).v, 0,
     "debug info runs off end of .debug_info section [in module <m>]"},
};

class SimpleLocationTable : public DwarfBlocksTest,
                            public ::testing::WithParamInterface<simple_case> {};

TEST_P(SimpleLocationTable, Value) {
  const simple_case &c = GetParam();
  dw d;
  // The expression goes straight to the decoder and is not part of any DIE, so a unit with just a
  // name is enough.
  d.uleb(1).str("l.c");
  sections s;
  s.abbrev = abbrevs({{1, DW_TAG_compile_unit, false, {{DW_AT_name, DW_FORM_string}}}});
  s.info = unit(4, d.v);
  dwarf2_cu *cu = load_first(load(s));
  ASSERT_NE(cu, nullptr);
  EXPECT_EQ(decode_simple_location(c.expr.data(), c.expr.size(), cu), c.value);
  std::string want =
      *c.complaint ? std::string("During symbol reading: ") + c.complaint + "\n" : "";
  EXPECT_EQ(complaints(), want);
}

INSTANTIATE_TEST_SUITE_P(Expressions, SimpleLocationTable, ::testing::ValuesIn(simple_cases),
                         [](const auto &param) { return std::string(param.param.name); });

// ---- Locations of symbols and frame bases.

// A list offset inside .debug_loc binds the list; one past it is a bad
// form with an empty expression; a unit without a base address says so;
// a function's frame base is bound as a frame base.
TEST_F(DwarfBlocksTest, LocationAttributes) {
  // Both rounds use the same DIEs and list; the second leaves out the unit's low pc. It adds one
  // complaint and makes the bound base address 0, and nothing else may change.
  for (bool base_known : {true, false}) {
    SCOPED_TRACE(base_known);
    std::vector<std::pair<unsigned, unsigned>> cu_specs = {{DW_AT_name, DW_FORM_string}};
    if (base_known) cu_specs.push_back({DW_AT_low_pc, DW_FORM_addr});
    const std::vector<decl> ab = {
        {1, DW_TAG_compile_unit, true, cu_specs},
        {2,
         DW_TAG_subprogram,
         true,
         {{DW_AT_name, DW_FORM_string},
          {DW_AT_low_pc, DW_FORM_addr},
          {DW_AT_high_pc, DW_FORM_data4},
          {DW_AT_frame_base, DW_FORM_exprloc}}},
        {3,
         DW_TAG_variable,
         false,
         {{DW_AT_name, DW_FORM_string}, {DW_AT_location, DW_FORM_sec_offset}}},
    };
    dw d;
    d.uleb(1).str("l.c");
    if (base_known) d.u32(text);
    // f has its own absolute pcs and so gets a block in both rounds. Its frame base is the
    // one-byte expression DW_OP_reg30.
    d.uleb(2).str("f").u32(text).u32(0x10).uleb(1).u8(DW_OP_reg30);
    d.uleb(3).str("listed").u32(0);
    // The location section is 19 bytes long: two addresses, a 2-byte length, one opcode and a
    // closing pair. The offset 0x40 is therefore past it.
    d.uleb(3).str("past").u32(0x40);
    d.u8(0).u8(0);
    sections s;
    s.abbrev = abbrevs(ab);
    s.info = unit(4, d.v);
    s.loc = dw().u32(0).u32(0x10).u16(1).u8(DW_OP_reg6).u32(0).u32(0).v;
    dwarf2_per_objfile *state = load(s);
    ASSERT_NE(expand(load_first(state)), nullptr);
    const block *f = function_block(state->of, "f");
    ASSERT_NE(f, nullptr);
    symbol *fn = f->function;
    EXPECT_EQ(fn->impl().ops_block, &dwarf2_block_frame_base_locexpr_funcs);
    ASSERT_NE(symbol_locexpr_baton(fn), nullptr);
    EXPECT_EQ(symbol_locexpr_baton(fn)->size, 1u);

    symbol *listed = lookup_symbol_in_block("listed", f, VAR_DOMAIN).sym;
    symbol *past = lookup_symbol_in_block("past", f, VAR_DOMAIN).sym;
    ASSERT_NE(listed, nullptr);
    ASSERT_NE(past, nullptr);
    EXPECT_EQ(listed->aclass(), LOC_COMPUTED);
    EXPECT_EQ(listed->impl().ops_computed, &dwarf2_loclist_funcs);
    const dwarf2_loclist_baton *list = symbol_loclist_baton(listed);
    ASSERT_NE(list, nullptr);
    // The size bound to the symbol runs from the start of the list to the end of the section and
    // does not stop at the list's terminator. With offset 0 that is the whole section.
    EXPECT_EQ(list->size, s.loc.size());
    EXPECT_EQ(list->base_address, base_known ? text : 0);
    // A bad offset turns the variable into one with an ordinary expression of size 0 instead of a
    // list, so the symbol still exists.
    EXPECT_EQ(past->impl().ops_computed, &dwarf2_locexpr_funcs);
    EXPECT_EQ(symbol_locexpr_baton(past)->size, 0u);
    // The base address complaint comes first because listed is read before past. The bad offset
    // gives its own message and no second one about the base.
    std::string want =
        base_known
            ? ""
            : "During symbol reading: Location list used without specifying the CU base address.\n";
    want +=
        "During symbol reading: invalid attribute class or form for 'location description' in "
        "'past'\n";
    EXPECT_EQ(complaints(), want);
    // Ends the round with nothing loaded and an empty error stream. Otherwise the second round
    // would find the first one's f and compare against its complaints as well.
    free_all_objfiles();
    err_.clear();
  }
}

}  // namespace
