// Call-frame information: the FDE table of hand-made .debug_frame and
// .eh_frame sections (order, duplicates, damage and its complaints), the
// CFA programs row by row, and the CFA rule at every pc of functions our
// own as and ld built from fixture assembly.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "tests/support/elf_builder.h"
#include "tests/support/scratch_dir.h"
#include "zek/arch/arch_defaults.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/dwarf/frame.h"
#include "zek/inferior/progspace.h"
#include "zek/types/type_hooks.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/zek_vof.h"
#include "zek/tests/cfi_bytes.h"
#include "zek/tests/frame_fake.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/linked_program.h"
#include "zek/tests/type_test_env.h"
#include "zek/symtab/symfile.h"

namespace zektest {
namespace {

// Well above 0, so an FDE that starts at 0 lies below the real functions. The leftover and
// zero-based tests depend on that gap.
constexpr uint32_t text_at = 0x40001000;

// The CFA rule at a pc as the queries report it.
struct cfa_at {
  bool found = false;
  // -1 is no register number, so a query that throws before filling it in can't pass for %g0.
  int regnum = -1;
  LONGEST offset = 0;
  // Text of the exception the query threw. Empty means the query returned normally.
  std::string error;
};

// Shared ground for the tests that read sections: a test assembles frame bytes, load() wraps them
// in an ELF image on disk and opens it as an objfile, and rule_at() and fde_at() then ask by pc
// alone. Neither query names an objfile, so what they find depends on what is loaded at that
// moment.
class CfiTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    _initialize_objfiles();
    // Has to be set before a frame section is read, because the damage and program cases compare
    // the complaint text that lands in err_.
    stop_whining() = 100;
  }
  void TearDown() override {
    if (HasFailure()) std::fprintf(stderr, "said: %s\n", err_.string().c_str());
    // Frees the objfiles that load_path() made with new, while arch_, which they point to, is
    // still alive. Left loaded, their FDEs would sit at the same addresses as those of the next
    // test.
    free_all_objfiles();
    TypeTest::TearDown();
  }

  // An executable with a .text of `text_size` bytes and the given frame
  // sections, read as an objfile of the test architecture.
  objfile *load(const cfi_bytes &debug_frame, const cfi_bytes &eh_frame = {},
                uint32_t text_size = 0x1000, zekarch *arch = nullptr) {
    testsupport::ElfBuilder b(true, 2, 2);
    testsupport::ElfSectionDesc text;
    text.name = ".text";
    text.flags = 6;
    text.addr = text_at;
    text.data.assign(text_size, 0);
    b.add_section(text);
    // An empty argument leaves its section out altogether, so a test can have just one of the two.
    if (!eh_frame.empty()) {
      testsupport::ElfSectionDesc eh;
      eh.name = ".eh_frame";
      eh.flags = 2;
      // Placed directly behind .text. Tests that write pc-relative pointers by hand compute the
      // section address as text_at + 0x1000, which holds for the default text_size; changing
      // either one breaks their arithmetic.
      eh.addr = text_at + text_size;
      eh.data = eh_frame;
      b.add_section(eh);
    }
    if (!debug_frame.empty()) b.add_progbits(".debug_frame", 0, debug_frame);
    return load_file(b.build().as_string(), arch);
  }
  objfile *load_file(const std::string &bytes, zekarch *arch = nullptr) {
    // The counter gives prog1, prog2 and so on, so a second load in one test doesn't overwrite a
    // file that is still open.
    std::string path = dir_.write("prog" + std::to_string(++files_), bytes);
    return load_path(path, arch);
  }
  objfile *load_path(const std::string &path, zekarch *arch = nullptr) {
    vof *handle = zek_vof_open(path.c_str(), nullptr, -1);
    EXPECT_NE(handle, nullptr) << path;
    // A plain EXPECT and an explicit return, since gtest's ASSERT macros work only in functions
    // returning void. Callers may get a null objfile.
    if (handle == nullptr) return nullptr;
    EXPECT_TRUE(vof_test_format(handle, vof_object)) << path;
    auto *of = new objfile(handle, path.c_str(), 0);
    // Gives up the reference taken by the open. The objfile goes on using the file, so `handle` is
    // not to be touched after this.
    zek_vof_unref(handle);
    // The architecture is borrowed, not owned: whatever is passed in must outlive the objfile,
    // which lasts until TearDown().
    of->arch = arch != nullptr ? arch : arch_.get();
    return of;
  }

  // Turns a thrown error into text, so a test can compare a failure like any other result. On a
  // throw, found keeps its initial false. The architecture used is the fixture's arch_, whatever
  // load() was given.
  cfa_at rule_at(CORE_ADDR pc) {
    cfa_at r;
    try {
      CORE_ADDR text_offset;
      const uint8_t *start, *end;
      // The last three outputs are demanded by the signature but not examined; the tests here look
      // at the register and offset alone.
      r.found =
          fetch_cfa_rule_for_pc(arch_.get(), pc, &r.regnum, &r.offset, &text_offset, &start, &end);
    } catch (const zek_exception &ex) {
      r.error = ex.what();
    }
    return r;
  }
  // The FDE covering pc, with its start.
  const dwarf2_fde *fde_at(CORE_ADDR pc, CORE_ADDR *start = nullptr) {
    // The lookup takes the pc by pointer and overwrites it with the start of the FDE it finds, so
    // it works on a copy.
    CORE_ADDR at = pc;
    const dwarf2_fde *fde = dwarf2_frame_find_fde(&at, nullptr);
    if (start != nullptr) *start = at;
    return fde;
  }

  testsupport::scratch_dir dir_{"zek-cfi"};
  int files_ = 0;
};

// The usual CIE of the tests: code alignment 4, data alignment -4, return
// column 15, CFA = %sp + 0.
const cfi_bytes sp_plus_0 = {DW_CFA_def_cfa, 14, 0};

TEST_F(CfiTest, DebugFrameFdeBeforeItsCie) {
  // The FDE points forward at a CIE placed after it.
  cfi_section s;
  cfi_section cie_only;
  // A .debug_frame CIE holds nothing that depends on its position, so it can be built alone and
  // appended behind the FDE.
  cie_only.cie(3, "", 4, -4, 15, sp_plus_0);
  // The CIE's offset has to be known before the CIE exists: 4 bytes of length plus three 4-byte
  // fields is 16. This holds because the FDE has no instructions; adding some would move the CIE
  // and make the pointer wrong.
  const size_t fde_size = 4 + 12;  // length + pointer, start, range
  s.fde(fde_size, text_at, 0x10, {});
  s.bytes.insert(s.bytes.end(), cie_only.bytes.begin(), cie_only.bytes.end());
  load(s.bytes);
  EXPECT_NE(fde_at(text_at + 4), nullptr);
  cfa_at r = rule_at(text_at + 4);
  EXPECT_TRUE(r.found) << r.error;
  EXPECT_EQ(r.regnum, 14);
  // A forward reference is valid input, so it must not be complained about either.
  EXPECT_EQ(complaint_count(), 0u) << err_.string();
}

TEST_F(CfiTest, DuplicatesAndLeftoversInTheTable) {
  cfi_section debug, eh;
  eh.eh = true;
  // cie() returns the offset of the entry it wrote, which the FDEs then name as their CIE. The two
  // sections count separately, so dc and ec must not be mixed.
  size_t dc = debug.cie(3, "", 4, -4, 15, sp_plus_0);
  size_t ec = eh.cie(1, "zR", 4, -4, 15, sp_plus_0, {DW_EH_PE_absptr});
  // Both sections describe f at 0x100; the .debug_frame one stays.
  debug.fde(dc, text_at + 0x100, 0x20, {DW_CFA_def_cfa_offset, 8});
  eh.fde(ec, text_at + 0x100, 0x20, {DW_CFA_def_cfa_offset, 12}, true);
  // Two .debug_frame FDEs at 0x200: the first decoded stays.
  debug.fde(dc, text_at + 0x200, 0x10, {DW_CFA_def_cfa_offset, 16});
  debug.fde(dc, text_at + 0x200, 0x40, {DW_CFA_def_cfa_offset, 20});
  // A range of 0 never answers; one at 0 over the real functions is a
  // leftover of a discarded section, dropped.
  debug.fde(dc, text_at + 0x300, 0, {});
  debug.fde(dc, 0, text_at + 0x1000, {});
  load(debug.bytes, eh.bytes);

  const dwarf2_fde *f = fde_at(text_at + 0x104);
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->from_eh_frame);
  // The differing offsets show whose instructions ran: 8 is from .debug_frame, 12 would be from
  // .eh_frame.
  EXPECT_EQ(rule_at(text_at + 0x104).offset, 8);
  const dwarf2_fde *g = fde_at(text_at + 0x204);
  ASSERT_NE(g, nullptr);
  // 0x10 is the range of the first FDE at 0x200; the second would show 0x40.
  EXPECT_EQ(g->address_range, 0x10u);
  // The second FDE at 0x200 would reach to 0x240 and answer here. The one at 0 would also cover
  // this pc, 0x300 and 0x10, so these three lookups check that it is gone as well.
  EXPECT_EQ(fde_at(text_at + 0x230), nullptr);  // past the first's range
  EXPECT_EQ(fde_at(text_at + 0x300), nullptr);
  EXPECT_EQ(fde_at(0x10), nullptr);
}

// The counterpart of the dropped leftover: a start of 0 is not enough to discard an FDE. This one
// ends at 0x40, far below text_at, so it overlaps no real function and is kept.
TEST_F(CfiTest, ZeroBasedFdeEndingBeforeTheFirstFunctionStays) {
  cfi_section debug;
  size_t dc = debug.cie(3, "", 4, -4, 15, sp_plus_0);
  debug.fde(dc, 0, 0x40, {});
  debug.fde(dc, text_at, 0x40, {});
  load(debug.bytes);
  EXPECT_NE(fde_at(0x10), nullptr);
  EXPECT_NE(fde_at(text_at + 0x10), nullptr);
}

// The range is half open: an FDE at 0x10 of size 0x10 answers for 0x10 to 0x1f, while 0x20 already
// belongs to whatever follows.
TEST_F(CfiTest, CoverageEndsBeforeStartPlusRange) {
  cfi_section debug;
  size_t dc = debug.cie(3, "", 4, -4, 15, sp_plus_0);
  debug.fde(dc, text_at + 0x10, 0x10, {});
  load(debug.bytes);
  const struct {
    uint32_t pc;
    bool covered;
  } cases[] = {{0x0f, false}, {0x10, true}, {0x1f, true}, {0x20, false}};
  for (const auto &c : cases) {
    CORE_ADDR start = 0;
    EXPECT_EQ(fde_at(text_at + c.pc, &start) != nullptr, c.covered) << std::hex << c.pc;
    // The start is compared only for a hit, as there is no FDE to give one otherwise.
    if (c.covered) {
      EXPECT_EQ(start, text_at + 0x10);
    }
  }
}

TEST_F(CfiTest, EhFrameAugmentationsAreSkipped) {
  cfi_section eh;
  eh.eh = true;
  // "zPLR": personality (udata4, 4 bytes), LSDA encoding, FDE encoding
  // pc-relative sdata4.
  cfi_bytes aug = {
      DW_EH_PE_udata4, 0x12, 0x34, 0x56, 0x78, DW_EH_PE_udata4, DW_EH_PE_pcrel | DW_EH_PE_sdata4};
  size_t c = eh.cie(1, "zPLR", 4, -4, 15, sp_plus_0, aug);
  // The FDE's start is relative to where it lies in the section, whose
  // address follows the 0x1000 bytes of .text.
  cfi_bytes body;
  // Offset in the section of the FDE's CIE pointer: entry() puts a 4-byte length in front of the
  // body, so the body begins 4 past the present end.
  size_t here = eh.bytes.size() + 4;
  // In .eh_frame the CIE pointer is the distance back from this field to the CIE, not an offset
  // from the section start as in .debug_frame.
  put_u32(body, uint32_t(here - c));
  uint32_t section_addr = text_at + 0x1000;
  // The start field follows the 4-byte CIE pointer, and a pc-relative value counts from the field
  // itself.
  uint32_t field_addr = section_addr + uint32_t(here + 4);
  // The function lies below the section, so the difference is negative; unsigned wraparound stores
  // it as the two's complement that sdata4 reads back.
  put_u32(body, uint32_t(text_at + 0x80) - field_addr);
  // The range is a plain size. The pc-relative part of the encoding applies to the start alone.
  put_u32(body, 0x20);
  body.push_back(4);  // augmentation data: an LSDA pointer
  // An arbitrary value that must be stepped over by the length byte before it. If the reader
  // didn't skip these 4 bytes, they would be run as CFA instructions and the offset of 24 below
  // would not come out.
  put_u32(body, 0xdeadbeef);
  body.insert(body.end(), {DW_CFA_def_cfa_offset, 24});
  eh.entry(body);
  load({}, eh.bytes);
  CORE_ADDR start = 0;
  ASSERT_NE(fde_at(text_at + 0x90, &start), nullptr) << err_.string();
  EXPECT_EQ(start, text_at + 0x80);
  EXPECT_EQ(rule_at(text_at + 0x90).offset, 24);
}

// Damaged sections: what is said, and whether the FDE of `text_at` that
// follows the damage is still found.
struct damage_case {
  const char *name;
  // True puts the bytes in .eh_frame, false in .debug_frame. The other section is then absent.
  bool eh;
  // A plain function pointer, which the captureless lambdas of the table convert to; the bytes are
  // built when the case runs.
  cfi_bytes (*make)();
  // Three forms: empty means nothing at all may be said; text starting with a colon and a space
  // belongs to an error that gives up the whole section; other text follows the "Corrupt data in"
  // complaint. A final newline matters: ":.debug_frame\n" does not match a complaint that goes on
  // with "; align 4 workaround".
  const char *said;  // after the file name
  bool found;
};

// Appends the FDE the damage cases look for and returns a copy of the bytes. Its offset of 40
// differs from the CIE's 0, so a match proves that these instructions ran. cie_at is written as
// given and need not be the place of a CIE.
cfi_bytes fde_after(cfi_section &s, size_t cie_at) {
  s.fde(cie_at, text_at, 0x10, {DW_CFA_def_cfa_offset, 40});
  return s.bytes;
}

const damage_case damage_cases[] = {
    // A CIE ending 2 bytes past a multiple of 4, then two bytes of junk:
    // the entry read there is invalid, the one at the next multiple of 4
    // is the FDE.
    {"align4", false,
     [] {
       cfi_section s;
       size_t c = s.cie(3, "", 4, -4, 15, sp_plus_0, {}, 4, 2);
       // Read from here, the length is these two bytes and the upper half of the FDE's own length,
       // 0xffff0000, far past the section's end. Skipping 2 bytes reaches the real length.
       s.bytes.insert(s.bytes.end(), {0xff, 0xff});
       return fde_after(s, c);
     },
     ":.debug_frame; align 4 workaround apparently succeeded", true},
    // The same 4 bytes past a multiple of 8.
    {"align8", false,
     [] {
       cfi_section s;
       size_t c = s.cie(3, "", 4, -4, 15, sp_plus_0, {}, 8, 4);
       // Four 0xff bytes are DWARF's mark for a 64-bit entry, so the FDE's first two words would
       // be taken as an 8-byte length, which is far too large. The position is already a multiple
       // of 4, so only the step to a multiple of 8 gets past the junk.
       s.bytes.insert(s.bytes.end(), {0xff, 0xff, 0xff, 0xff});
       return fde_after(s, c);
     },
     ":.debug_frame; align 8 workaround apparently succeeded", true},
    // A length beyond the section: the rest is ignored.
    {"length past the end", false,
     [] {
       cfi_section s;
       size_t c = s.cie(3, "", 4, -4, 15, sp_plus_0);
       // The claimed entry swallows the good FDE appended behind it, which is why that one isn't
       // found.
       put_u32(s.bytes, 0x7ffffff0);
       put_u32(s.bytes, uint32_t(c));
       return fde_after(s, c);
     },
     ":.debug_frame\n", false},
    {"CIE version 2", false,
     [] {
       cfi_section s;
       // The CIE is otherwise well formed. Refusing its version also loses the FDE that depends on
       // it.
       size_t c = s.cie(2, "", 4, -4, 15, sp_plus_0);
       return fde_after(s, c);
     },
     ":.debug_frame\n", false},
    {"CIE pointer out of range", false,
     [] {
       cfi_section s;
       s.cie(3, "", 4, -4, 15, sp_plus_0);
       // 0x10000 lies beyond the few bytes of this section, so there is no entry to read there.
       return fde_after(s, 0x10000);
     },
     ":.debug_frame\n", false},
    // An augmentation length running past the CIE.
    {"augmentation data past the CIE", true,
     [] {
       cfi_section s;
       s.eh = true;
       cfi_bytes body;
       put_u32(body, 0);
       // Written by hand because the length byte must lie: version 1, "zR", code alignment 4, 0x7c
       // for -4 in SLEB128, return column 15, then an augmentation length of 0x7f with a single
       // byte left in the entry.
       body.insert(body.end(), {1, 'z', 'R', 0, 4, 0x7c, 15, 0x7f, 0});
       size_t c = s.entry(body);
       return fde_after(s, c);
     },
     ":.eh_frame\n", false},
    // Letters past "z" that mean nothing end the walk; the data length
    // still places the instructions.
    {"unknown augmentation letters", true,
     [] {
       cfi_section s;
       s.eh = true;
       // Two data bytes for a letter with no meaning. If the length were not honoured, 0x55 and
       // 0x66 would be run as instructions.
       size_t c = s.cie(1, "zQ", 4, -4, 15, sp_plus_0, {0x55, 0x66});
       s.fde(c, text_at, 0x10, {DW_CFA_def_cfa_offset, 40}, true);
       return s.bytes;
     },
     "", true},
    // A CIE that is really an FDE: an error for the whole section.
    {"FDE pointing at an FDE", false,
     [] {
       cfi_section s;
       s.cie(3, "", 4, -4, 15, sp_plus_0);
       size_t at = s.bytes.size();
       // `at` is where the FDE itself is about to be written, so it names itself as its CIE.
       return fde_after(s, at);
     },
     ": Found an FDE when not expecting it.", false},
    {"indirect pointer encoding", true,
     [] {
       cfi_section s;
       s.eh = true;
       // An indirect pointer gives the address of the value, not the value. The encoding is
       // refused as a whole, so no FDE of the section survives.
       size_t c = s.cie(1, "zR", 4, -4, 15, sp_plus_0, {DW_EH_PE_indirect | DW_EH_PE_udata4});
       s.fde(c, text_at, 0x10, {}, true);
       return s.bytes;
     },
     ": Unsupported encoding: DW_EH_PE_indirect", false},
};

// Adds the table row as gtest's parameter. SetUp() and TearDown() run around each case, so
// complaints and objfiles don't carry over.
class CfiDamageTest : public CfiTest, public ::testing::WithParamInterface<damage_case> {};

TEST_P(CfiDamageTest, ComplainsAndGoesOn) {
  const damage_case &c = GetParam();
  cfi_bytes bytes = c.make();
  objfile *of = c.eh ? load({}, bytes) : load(bytes);
  ASSERT_NE(of, nullptr);
  const dwarf2_fde *fde = fde_at(text_at + 4);
  // Copied after the lookup, which needs the table to be read, and before rule_at(), so the text
  // compared below comes from reading the sections and not from running a program.
  std::string said = err_.string();
  EXPECT_EQ(fde != nullptr, c.found) << said;
  if (c.found) {
    EXPECT_EQ(rule_at(text_at + 4).offset, 40);
  }
  // Here silence is the expectation, so the text must be exactly empty; the substring search below
  // could not show that.
  if (c.said[0] == '\0') {
    EXPECT_EQ(said, "");
    return;
  }
  std::string name = objfile_name(of);
  // Tells the two message forms apart by the space after the colon: ": Found an FDE" is an error
  // for the section, ":.debug_frame" a complaint about one place in it.
  bool whole_section_error = c.said[0] == ':' && c.said[1] == ' ';
  std::string want = whole_section_error
                         ? std::string("skipping ") + (c.eh ? ".eh_frame" : ".debug_frame") +
                               " info of " + name + c.said
                         : "During symbol reading: Corrupt data in " + name + c.said;
  EXPECT_NE(said.find(want), std::string::npos) << said << "\nwanted: " << want;
}

// Declared ahead because the name generator just below uses it; the program cases share it.
std::string case_name(const char *text);

INSTANTIATE_TEST_SUITE_P(Sections, CfiDamageTest, ::testing::ValuesIn(damage_cases),
                         [](const ::testing::TestParamInfo<damage_case> &param) {
                           return case_name(param.param.name);
                         });

// CFA programs run directly: a CIE's instructions, then an FDE's over
// [0x1000, 0x1040), to a pc.
struct program_case {
  const char *name;
  cfi_bytes cie_insns, fde_insns;
  // Counted in bytes, while advances count units of 4. An advance of 3 starts the new row at 12:
  // pc 11 still sees the old row and pc 12 the new one.
  uint32_t pc;  // from the FDE's start
  cfa_rule_kind kind;
  // For an expression CFA this is the length of its block, 2 for a one-byte operation with a
  // one-byte operand. It isn't compared when the kind is CFA_RULE_UNSET.
  uint64_t cfa_reg;
  int64_t cfa_off;
  // -1 means no column is examined.
  int column = -1;  // a column to look at, with its rule
  dwarf2_rule_kind rule = RULE_UNSPECIFIED;
  // A register number for RULE_SAVED_REG, otherwise an offset from the CFA, already scaled by the
  // data alignment of -4: an operand of 1 gives -4, a signed operand of -2 gives 8. Ignored for
  // RULE_UNSPECIFIED.
  int64_t rule_value = 0;
  // The whole complaint without its prefix and final newline; empty demands that nothing is said.
  const char *complaint = "";
  // Part of the exception's text. When set, the row fields of the case are not compared.
  const char *error = "";
  bool no_vendor_hook = false;
};

// Encodes a signed operand for the _sf operations, so a table entry can show the number: -2
// becomes the single byte 0x7e.
cfi_bytes sleb(int64_t v) {
  cfi_bytes b;
  put_sleb(b, v);
  return b;
}

// Register operands are ULEB128: 0xff 0xff 0x03 is 65535, the highest column accepted, while 0xfe
// 0xff 0xff 0xff 0x07 is 0x7ffffffe. The window-save cases check the ends of each group: %o0 (8)
// is held in %i0 (24) and %o7 (15) in %i7 (31), and the save area runs from %l0 (16) at offset 0
// to %i7 at (31 - 16) * 4 = 60.
const program_case program_cases[] = {
    {"runs only to the first advance past the pc",
     sp_plus_0,
     {DW_CFA_def_cfa_offset, 8, DW_CFA_advance_loc | 1, DW_CFA_def_cfa_offset, 16},
     0,
     CFA_RULE_REG_OFFSET,
     14,
     8},
    {"the row after the advance",
     sp_plus_0,
     {DW_CFA_def_cfa_offset, 8, DW_CFA_advance_loc | 1, DW_CFA_def_cfa_offset, 16},
     4,
     CFA_RULE_REG_OFFSET,
     14,
     16},
    {"advances count in code alignment units",
     sp_plus_0,
     {DW_CFA_def_cfa_offset, 8, DW_CFA_advance_loc | 3, DW_CFA_def_cfa_offset, 16},
     11,
     CFA_RULE_REG_OFFSET,
     14,
     8},
    {"twelve bytes on",
     sp_plus_0,
     {DW_CFA_def_cfa_offset, 8, DW_CFA_advance_loc | 3, DW_CFA_def_cfa_offset, 16},
     12,
     CFA_RULE_REG_OFFSET,
     14,
     16},
    {"advance_loc2 in the target's byte order",
     sp_plus_0,
     {DW_CFA_advance_loc2, 0x00, 0x02, DW_CFA_def_cfa_offset, 16},
     7,
     CFA_RULE_REG_OFFSET,
     14,
     0},
    {"an offset before any CFA register leaves it unset",
     {},
     {DW_CFA_def_cfa_offset, 8},
     0,
     CFA_RULE_UNSET,
     0,
     8},
    {"a CIE's remembered row is gone in the FDE",
     {DW_CFA_def_cfa, 14, 0, DW_CFA_remember_state},
     {DW_CFA_restore_state},
     0,
     CFA_RULE_REG_OFFSET,
     14,
     0,
     -1,
     RULE_UNSPECIFIED,
     0,
     "bad CFI data; mismatched DW_CFA_restore_state at 0x1000"},
    {"nested rows come back last first",
     sp_plus_0,
     {DW_CFA_def_cfa_offset, 8, DW_CFA_remember_state, DW_CFA_def_cfa, 30, 16,
      DW_CFA_remember_state, DW_CFA_def_cfa_offset, 24, DW_CFA_offset | 16, 2,
      DW_CFA_restore_state},
     0,
     CFA_RULE_REG_OFFSET,
     30,
     16,
     16,
     RULE_UNSPECIFIED},
    {"and the outer one after",
     sp_plus_0,
     {DW_CFA_def_cfa_offset, 8, DW_CFA_remember_state, DW_CFA_def_cfa, 30, 16,
      DW_CFA_remember_state, DW_CFA_def_cfa_offset, 24, DW_CFA_restore_state, DW_CFA_restore_state},
     0,
     CFA_RULE_REG_OFFSET,
     14,
     8},
    {"a remembered expression CFA comes back as one",
     sp_plus_0,
     {DW_CFA_def_cfa_expression, 1, DW_OP_lit0, DW_CFA_remember_state, DW_CFA_def_cfa, 14, 4,
      DW_CFA_restore_state},
     0,
     CFA_RULE_EXPRESSION,
     1,
     0},
    {"restore goes back to the CIE's rule",
     {DW_CFA_def_cfa, 14, 0, DW_CFA_offset | 16, 1},
     {DW_CFA_offset | 16, 3, DW_CFA_restore | 16},
     0,
     CFA_RULE_REG_OFFSET,
     14,
     0,
     16,
     RULE_SAVED_OFFSET,
     -4},
    {"restore of a register the CIE left alone",
     sp_plus_0,
     {DW_CFA_offset | 17, 2, DW_CFA_restore | 17},
     0,
     CFA_RULE_REG_OFFSET,
     14,
     0,
     17,
     RULE_UNSPECIFIED,
     0,
     "incomplete CFI data; DW_CFA_restore unspecified\nregister l1 (#17) at 0x1000"},
    {"negative factored offset with negative alignment", sp_plus_0,
     cat({{DW_CFA_offset_extended_sf, 16}, sleb(-2)}), 0, CFA_RULE_REG_OFFSET, 14, 0, 16,
     RULE_SAVED_OFFSET, 8},
    {"val_offset is scaled",
     sp_plus_0,
     {DW_CFA_val_offset, 5, 2},
     0,
     CFA_RULE_REG_OFFSET,
     14,
     0,
     5,
     RULE_SAVED_VAL_OFFSET,
     -8},
    {"def_cfa_sf scales its offset", sp_plus_0, cat({{DW_CFA_def_cfa_sf, 30}, sleb(-2)}), 0,
     CFA_RULE_REG_OFFSET, 30, 8},
    {"register names its holder",
     sp_plus_0,
     {DW_CFA_register, 15, 31},
     0,
     CFA_RULE_REG_OFFSET,
     14,
     0,
     15,
     RULE_SAVED_REG,
     31},
    {"an expression CFA keeps its length",
     sp_plus_0,
     {DW_CFA_def_cfa_expression, 2, DW_OP_breg14, 0x10},
     0,
     CFA_RULE_EXPRESSION,
     2,
     0},
    {"the window save sets the outs to the ins",
     sp_plus_0,
     {DW_CFA_GNU_window_save},
     0,
     CFA_RULE_REG_OFFSET,
     14,
     0,
     8,
     RULE_SAVED_REG,
     24},
    {"and the return address to %i7",
     sp_plus_0,
     {DW_CFA_GNU_window_save},
     0,
     CFA_RULE_REG_OFFSET,
     14,
     0,
     15,
     RULE_SAVED_REG,
     31},
    {"and the locals to the save area",
     sp_plus_0,
     {DW_CFA_GNU_window_save},
     0,
     CFA_RULE_REG_OFFSET,
     14,
     0,
     16,
     RULE_SAVED_OFFSET,
     0},
    {"up to the last in",
     sp_plus_0,
     {DW_CFA_GNU_window_save},
     0,
     CFA_RULE_REG_OFFSET,
     14,
     0,
     31,
     RULE_SAVED_OFFSET,
     60},
    {"a vendor operation the architecture lacks",
     sp_plus_0,
     {DW_CFA_GNU_window_save},
     0,
     CFA_RULE_UNSET,
     0,
     0,
     -1,
     RULE_UNSPECIFIED,
     0,
     "",
     "Call Frame Instruction op 45 in vendor extension space is not handled on this architecture.",
     true},
    {"an undefined operation",
     sp_plus_0,
     {0x17},
     0,
     CFA_RULE_UNSET,
     0,
     0,
     -1,
     RULE_UNSPECIFIED,
     0,
     "",
     "Corrupted call-frame information: unknown instruction"},
    {"a number running off the end",
     sp_plus_0,
     {DW_CFA_def_cfa, 0x80},
     0,
     CFA_RULE_UNSET,
     0,
     0,
     -1,
     RULE_UNSPECIFIED,
     0,
     "",
     "ran off end of buffer"},
    {"an expression longer than the program",
     sp_plus_0,
     {DW_CFA_expression, 3, 9, DW_OP_lit0},
     0,
     CFA_RULE_UNSET,
     0,
     0,
     -1,
     RULE_UNSPECIFIED,
     0,
     "",
     "Corrupted call-frame information: block past its entry"},
    {"an advance past the end",
     sp_plus_0,
     {DW_CFA_advance_loc4, 0, 0},
     0,
     CFA_RULE_UNSET,
     0,
     0,
     -1,
     RULE_UNSPECIFIED,
     0,
     "",
     "Corrupted call-frame information: instruction past its entry"},
    {"a register past what a row holds",
     sp_plus_0,
     {DW_CFA_offset_extended, 0xff, 0xff, 0xff, 0xff, 0x0f, 1},
     0,
     CFA_RULE_UNSET,
     0,
     0,
     -1,
     RULE_UNSPECIFIED,
     0,
     "",
     "register number out of range"},
    // A hostile number short of 2^31 would make the row a huge allocation.
    {"a register number far past any architecture's",
     sp_plus_0,
     {DW_CFA_offset_extended, 0xfe, 0xff, 0xff, 0xff, 0x07, 1},
     0,
     CFA_RULE_UNSET,
     0,
     0,
     -1,
     RULE_UNSPECIFIED,
     0,
     "",
     "register number out of range"},
    {"the highest register a row holds",
     sp_plus_0,
     {DW_CFA_offset_extended, 0xff, 0xff, 0x03, 1},
     0,
     CFA_RULE_REG_OFFSET,
     14,
     0,
     0xffff,
     RULE_SAVED_OFFSET,
     -4},
};

// Remembering a wide row again and again runs into the bound on what the
// remembered rows hold, instead of copying it without end.
TEST(CfaProgramBound, RememberedRowsAreBounded) {
  cfi_bytes bytes = {DW_CFA_offset_extended, 0xff, 0x1f, 1};  // a row of 4096 rules
  // Unbounded, 2048 copies of 4096 rules would come to more than 8 million. No restore follows, so
  // the remembered rows just pile up.
  bytes.insert(bytes.end(), 2048, DW_CFA_remember_state);
  comp_unit unit;
  unit.frame_buffer = bytes.data();
  unit.frame_size = bytes.size();
  dwarf2_cie cie;
  cie.unit = &unit;
  cie.code_alignment_factor = 4;
  cie.data_alignment_factor = -4;
  // An empty CIE program: its start equals its end.
  cie.initial_instructions = cie.entry_end = bytes.data();
  dwarf2_fde fde;
  fde.cie = &cie;
  fde.instructions = bytes.data();
  fde.entry_end = bytes.data() + bytes.size();
  std::unique_ptr<zekarch> arch = zekarch_create_sparc32();
  dwarf2_frame_state fs(0, &cie);
  std::string error;
  try {
    // The program has no advance, so stopping at pc 0 cuts nothing off and the instructions run
    // until the bound is hit.
    run_cfa_program(&fde, fde.instructions, fde.entry_end, arch.get(), 0, &fs, 0);
  } catch (const zek_exception &ex) {
    error = ex.what();
  }
  EXPECT_EQ(error, "Corrupted call-frame information: too many remembered rows");
}

class CfaProgramTest : public CfiTest, public ::testing::WithParamInterface<program_case> {};

TEST_P(CfaProgramTest, RowAtPc) {
  const program_case &c = GetParam();
  cfi_bytes bytes = c.cie_insns;
  // Both programs share one buffer, split at cie_insns.size(). The pointers taken below go into
  // it, so it must not grow after this.
  bytes.insert(bytes.end(), c.fde_insns.begin(), c.fde_insns.end());
  comp_unit unit;
  unit.frame_buffer = bytes.data();
  unit.frame_size = bytes.size();
  dwarf2_cie cie;
  cie.unit = &unit;
  cie.code_alignment_factor = 4;
  cie.data_alignment_factor = -4;
  cie.return_address_register = 15;
  cie.initial_instructions = bytes.data();
  cie.entry_end = bytes.data() + c.cie_insns.size();
  cie.pointer_size = 4;
  cie.version = 3;
  dwarf2_fde fde;
  fde.cie = &cie;
  fde.initial_location = 0x1000;
  fde.address_range = 0x40;
  // The FDE's program begins where the CIE's ends.
  fde.instructions = cie.entry_end;
  fde.entry_end = bytes.data() + bytes.size();
  // Declared outside the block so that the copy lives until both programs have run.
  std::unique_ptr<zekarch> plain;
  zekarch *arch = arch_.get();
  if (c.no_vendor_hook) {
    // The hook is replaced in a copy, which leaves the fixture's arch_ as it was.
    plain = frameless_copy_of(arch);
    plain->execute_dwarf_cfa_vendor_op = refuse_vendor_cfa_op;
    arch = plain.get();
  }
  dwarf2_frame_state fs(0x1000, &cie);
  std::string error;
  try {
    run_cfa_program(&fde, cie.initial_instructions, cie.entry_end, arch, 0x1000 + c.pc, &fs, 0);
    // Has to come between the two programs: it fixes the CIE's row as the one DW_CFA_restore
    // returns to. With a CIE rule of 1 * -4 and an FDE rule of 3 * -4, restore must give -4 and
    // not -12.
    fs.set_initial();
    run_cfa_program(&fde, fde.instructions, fde.entry_end, arch, 0x1000 + c.pc, &fs, 0);
  } catch (const zek_exception &ex) {
    error = ex.what();
  }
  if (*c.error != '\0') {
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    // After a throw the row is only partly built, so nothing in it is compared.
    return;
  }
  ASSERT_EQ(error, "");
  EXPECT_EQ(fs.cfa_kind(), c.kind);
  // With no CFA register set there is nothing to compare, but the offset is still checked: a lone
  // DW_CFA_def_cfa_offset keeps its 8.
  if (c.kind != CFA_RULE_UNSET) {
    EXPECT_EQ(fs.cfa_register(), c.cfa_reg);
  }
  EXPECT_EQ(fs.cfa_offset(), c.cfa_off);
  if (c.column >= 0) {
    dwarf2_register_rule r = fs.rule(uint64_t(c.column));
    EXPECT_EQ(r.kind, c.rule);
    // A rule stores its value in reg or in offset, depending on its kind.
    if (c.rule == RULE_SAVED_REG) {
      EXPECT_EQ(r.reg, uint64_t(c.rule_value));
    } else if (c.rule != RULE_UNSPECIFIED) {
      EXPECT_EQ(r.offset, c.rule_value);
    }
  }
  // Compared in full, so an unexpected extra complaint fails a case even if its row is right.
  std::string said = err_.string();
  if (*c.complaint == '\0')
    EXPECT_EQ(said, "");
  else
    EXPECT_EQ(said, std::string("During symbol reading: ") + c.complaint + "\n");
}

// gtest allows only letters, digits and underscores in these names and wants them unique, so case
// titles must differ in more than punctuation. The cast is needed because isalnum() is undefined
// for negative char values.
std::string case_name(const char *text) {
  std::string n;
  for (const char *p = text; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(Programs, CfaProgramTest, ::testing::ValuesIn(program_cases),
                         [](const ::testing::TestParamInfo<program_case> &param) {
                           return case_name(param.param.name);
                         });

TEST_F(CfiTest, ArmProducersScaleAndReverseTheCfaOffset) {
  cfi_section debug;
  size_t c = debug.cie(1, "", 4, -4, 14, {});
  // For the ARM compiler the offset 4 is scaled by the data alignment to -16 and then reversed to
  // 16. Other producers get the 4 as it stands.
  debug.fde(c, text_at, 0x10, {DW_CFA_def_cfa, 14, 4});
  load(debug.bytes);
  struct producer : compunit_producer_interface {
    const char *text;
    explicit producer(const char *t) : text(t) {}
    // Gives the same answer at any pc, as one producer stands for the whole program here.
    const char *producer_at(CORE_ADDR) override { return text; }
  };
  producer armcc("ARM C Compiler, ADS1.2 [Build 805]"), clang("clang version 14");
  cfa_at arm, other;
  {
    // Each hook lives in a block of its own, so the first is gone before the second goes in. The
    // section is loaded once and yet gives both answers.
    zektest::scoped_hooks<compunit_producer_interface> installed(armcc);
    arm = rule_at(text_at);
  }
  {
    zektest::scoped_hooks<compunit_producer_interface> installed(clang);
    other = rule_at(text_at);
  }
  EXPECT_EQ(arm.offset, 16) << arm.error;
  EXPECT_EQ(other.offset, 4) << other.error;
}

// A pc-relative DW_CFA_set_loc in an .eh_frame FDE resolves against
// .eh_frame's own address even when .debug_frame is read after it.
TEST_F(CfiTest, SetLocIsRelativeToItsOwnSection) {
  cfi_section eh;
  eh.eh = true;
  size_t c = eh.cie(1, "zR", 4, -4, 15, sp_plus_0, {DW_EH_PE_pcrel | DW_EH_PE_sdata4});
  const uint32_t section_addr = text_at + 0x1000;
  cfi_bytes body;
  // Worked out as for the augmentation test: the body starts 4 bytes past the section's present
  // end, behind its length.
  size_t here = eh.bytes.size() + 4;
  put_u32(body, uint32_t(here - c));
  put_u32(body, uint32_t(text_at + 0x40) - (section_addr + uint32_t(here + 4)));
  put_u32(body, 0x40);
  body.push_back(0);  // no augmentation data
  body.insert(body.end(), {DW_CFA_def_cfa_offset, 8, DW_CFA_set_loc});
  // The body starts at `here`, so this is the section offset of the operand that comes next,
  // behind the DW_CFA_set_loc byte.
  size_t set_loc_at = here + body.size();
  // The operand uses the CIE's pointer encoding, so it too counts from its own address. Taken
  // against another section's address, the new row would start somewhere other than 0x60.
  put_u32(body, uint32_t(text_at + 0x60) - (section_addr + uint32_t(set_loc_at)));
  body.insert(body.end(), {DW_CFA_def_cfa_offset, 24});
  eh.entry(body);
  cfi_section debug;
  size_t dc = debug.cie(3, "", 4, -4, 15, sp_plus_0);
  debug.fde(dc, text_at + 0x200, 0x10, {});
  load(debug.bytes, eh.bytes);
  // The last instruction before the new location keeps the old row; the one at 0x60 has the new.
  EXPECT_EQ(rule_at(text_at + 0x5c).offset, 8) << rule_at(text_at + 0x5c).error;
  EXPECT_EQ(rule_at(text_at + 0x60).offset, 24);
  // Makes sure that .debug_frame was really read beside .eh_frame, without which the test would
  // show nothing.
  EXPECT_NE(fde_at(text_at + 0x204), nullptr);
}

TEST_F(CfiTest, NoFdeNoRule) {
  cfi_section debug;
  size_t c = debug.cie(3, "", 4, -4, 15, sp_plus_0);
  debug.fde(c, text_at, 0x10, {});
  load(debug.bytes);
  // The first pc past the FDE's range. A missing FDE reaches the caller as an exception, not as a
  // quiet false.
  EXPECT_EQ(rule_at(text_at + 0x10).error,
            "Could not compute CFA; needed to translate this expression");
}

// The functions of fixture assembly, assembled and linked by our as and
// ld: the CFA rule the section they wrote gives at every pc.
struct fixture_row {
  const char *function;
  // Half open: `to` is the first offset that no longer has this rule.
  uint32_t from, to;  // offsets in the function
  int regnum;
  LONGEST offset;
};

// Here the frame sections come from real tools instead of hand-made bytes, and the expected rows
// are given relative to functions whose addresses are looked up in the linked image.
class CfiFixtureTest : public CfiTest {
 protected:
  // Links the fixture and reads it as an objfile; the image gives the
  // functions' addresses.
  fixture_image link(const std::string &stem) {
    std::string object = dir_.file(stem + ".o"), program = dir_.file(stem + ".elf");
    // Returned with its error text filled in when a tool fails, so tests must look at image.error
    // before using any function.
    fixture_image failed;
    // The || stops at the first failure, so the linker doesn't run on an object that was not made
    // and the assembler's message is kept.
    if (!run_tool(std::string(ZEK_AS_PROGRAM) + " -Aleon -o " + object + " " ZEK_FIXTURE_DIR "/" +
                      stem + ".s",
                  &failed.error) ||
        !run_tool(std::string(ZEK_LD_PROGRAM) + " -T " ZEK_RUNTIME_SOURCE "/leon3.ld -o " +
                      program + " " ZEK_RUNTIME_BUILD "/start.o " + object +
                      " " ZEK_RUNTIME_BUILD "/libleon3rt.a",
                  &failed.error))
      return failed;
    load_path(program);
    return read_image(program);
  }
  void check_rows(const fixture_image &image, std::initializer_list<fixture_row> rows) {
    for (const fixture_row &row : rows) {
      const fixture_image::global *fn = image.find(row.function);
      // A fatal failure here leaves check_rows() alone: the remaining rows are skipped, but the
      // calling test goes on.
      ASSERT_NE(fn, nullptr) << row.function;
      // SPARC instructions are 4 bytes long, so this visits each one of the row.
      for (uint32_t at = row.from; at < row.to; at += 4) {
        cfa_at r = rule_at(fn->address + at);
        EXPECT_TRUE(r.found) << row.function << "+" << at << ": " << r.error;
        EXPECT_EQ(r.regnum, row.regnum) << row.function << "+" << at;
        EXPECT_EQ(r.offset, row.offset) << row.function << "+" << at;
      }
      // Nothing past the function's end belongs to its FDE.
      CORE_ADDR end = fn->address + fn->size;
      const dwarf2_fde *fde = fde_at(end);
      // Another function may begin right at the end, so an FDE is accepted there if it starts no
      // earlier.
      EXPECT_TRUE(fde == nullptr || fde->initial_location >= end) << row.function;
    }
  }
};

TEST_F(CfiFixtureTest, DebugFrameOfTheTypesProgram) {
  fixture_image image = link("types");
  ASSERT_EQ(image.error, "");
  const fixture_image::global *add = image.find("add");
  ASSERT_NE(add, nullptr);
  // save, then %fp is the CFA register for the rest of each function.
  check_rows(image, {{"add", 0, 4, 14, 0},
                     {"add", 4, uint32_t(add->size), 30, 0},
                     {"sub", 0, 4, 14, 0},
                     {"sub", 4, uint32_t(image.find("sub")->size), 30, 0},
                     {"main", 0, 4, 14, 0},
                     {"main", 4, uint32_t(image.find("main")->size), 30, 0}});
  // Shows that the rows above were answered from .debug_frame.
  EXPECT_FALSE(fde_at(add->address)->from_eh_frame);
}

TEST_F(CfiFixtureTest, EhFrameOfHandWrittenFunctions) {
  fixture_image image = link("cfi_rules");
  ASSERT_EQ(image.error, "");
  check_rows(image, {{"windowed", 0, 4, 14, 0},
                     {"windowed", 4, 8, 30, 0},
                     {"windowed", 8, 12, 14, 96},
                     {"windowed", 12, 20, 30, 0},
                     {"leaf", 0, 4, 14, 0},
                     {"leaf", 4, 12, 14, 16}});
  const fixture_image::global *leaf = image.find("leaf");
  // Goes in as a pc inside the leaf and comes back as the start of its FDE, which is where the
  // state below must begin.
  CORE_ADDR start = leaf->address + 4, text_offset = 0;
  const dwarf2_fde *fde = dwarf2_frame_find_fde(&start, &text_offset);
  ASSERT_NE(fde, nullptr);
  EXPECT_TRUE(fde->from_eh_frame);
  // The rules beside the CFA: %o7 at CFA - 4 in the leaf, the window's
  // registers in the windowed function.
  dwarf2_frame_state fs(start, fde->cie);
  // rule_at() reports the CFA alone, so the saved registers need the row itself: the CIE's
  // program, set_initial(), then the FDE's, in that order and to the same pc.
  run_cfa_program(fde, fde->cie->initial_instructions, fde->cie->entry_end, arch_.get(),
                  leaf->address + 4, &fs, text_offset);
  fs.set_initial();
  run_cfa_program(fde, fde->instructions, fde->entry_end, arch_.get(), leaf->address + 4, &fs,
                  text_offset);
  EXPECT_EQ(fs.rule(15).kind, RULE_SAVED_OFFSET);
  EXPECT_EQ(fs.rule(15).offset, -4);
  EXPECT_EQ(fs.return_address_column, 15u);
  // Though linked into the program, main has no FDE, and no neighbour's may claim it.
  EXPECT_EQ(fde_at(image.find("main")->address), nullptr);
}

}  // namespace
}  // namespace zektest
