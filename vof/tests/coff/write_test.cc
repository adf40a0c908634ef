// Writing COFF objects and executables: placement and padding of sections,
// the file header's flags, symbol order and numbering, file-symbol names,
// relocations against the reordered symbols, and the failures of the writer.
#include <cstring>
#include <functional>

#include "vof/tests/coff/coff_fixtures.h"
#include "vof/tests/core_fixtures.h"

using namespace coff_test;

namespace {

// The format is big-endian. Each byte goes through uint8_t first, because a plain char may be
// signed and 0xff would otherwise spread ones over the upper bits.
uint32_t get32(const std::string &s, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | uint8_t(s[at + i]);
  return v;
}
uint16_t get16(const std::string &s, size_t at) {
  return uint16_t((uint8_t(s[at]) << 8) | uint8_t(s[at + 1]));
}

// An output file being filled; `write` closes it and hands back its bytes.
class output {
 public:
  // temp_ is declared before file_, so its path exists when the file is opened; swapping the
  // members would break this. The checks are EXPECT because ASSERT returns from the function,
  // which a constructor does not permit.
  output() : file_(vof_openw(temp_.path(), "coff-sparc")) {
    EXPECT_NE(file_, nullptr);
    EXPECT_TRUE(vof_assign_format(file_, vof_object));
    EXPECT_TRUE(vof_set_arch_mach(file_, vof_arch_sparc, 0));
  }
  // A test that ends early or whose close fails still has the file open, and it is dropped here
  // without another attempt to write it. This runs before temp_ is destroyed.
  ~output() {
    if (file_) static_cast<void>(vof_close_without_writing(file_));
  }
  vof *file() { return file_; }

  // The alignment is a power of two, so a power of 2 means 4 bytes and 3 means 8.
  vof_section *section(const char *name, uint32_t flags, vof_size_type size, unsigned power = 0) {
    vof_section *s = vof_new_section_with_flags(file_, name, flags);
    EXPECT_NE(s, nullptr);
    EXPECT_TRUE(vof_set_section_size(s, size));
    s->alignment_power = power;
    return s;
  }
  // Symbols are listed in the order they are made. The list may move in memory as it grows, so a
  // relocation should take the address of a slot only after the last call.
  asymbol *symbol(const char *name, vof_section *section, vof_vma value, uint32_t flags) {
    asymbol *s = vof_make_empty_symbol(file_);
    s->name = name;
    s->section = section;
    s->value = value;
    s->flags = flags;
    symbols_.push_back(s);
    return s;
  }
  std::vector<asymbol *> &symbols() { return symbols_; }

  // The symbol table is handed over only if a symbol was made, so a test that makes none writes a
  // file without one. Read the bytes after this has returned true, since the tables are written by
  // the close.
  bool close() {
    if (!symbols_.empty() &&
        !vof_assign_symbol_table(file_, symbols_.data(), unsigned(symbols_.size())))
      return false;
    // A failed write leaves the file open: it is closed without writing.
    bool ok = vof_close_file(file_);
    if (ok) file_ = nullptr;
    return ok;
  }
  std::string bytes() const { return temp_.read_all(); }

 private:
  vof_test::temp_file temp_{"", "coffwrite"};
  vof *file_;
  std::vector<asymbol *> symbols_;
};

TEST(CoffWrite, NoSymbolsNoTables) {
  output out;
  vof_section *text = out.section(".text", HAS_CONTENTS | ALLOC | LOAD | CODE, 8, 2);
  uint8_t code[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  ASSERT_TRUE(vof_set_section_contents(out.file(), text, code, 0, 8));
  ASSERT_TRUE(out.close());
  std::string bytes = out.bytes();
  // The file header takes 20 bytes and the one section header 40, so the contents start at byte
  // 60.
  ASSERT_EQ(bytes.size(), 20u + 40 + 8);
  EXPECT_EQ(get16(bytes, 0), 0x0160);
  EXPECT_EQ(get32(bytes, 8), 0u);  // symbol table position
  // Bit 0x0002, which an executable carries, is absent here.
  EXPECT_EQ(get16(bytes, 18), 0x0200 | 0x0008 | 0x0004 | 0x0001);
  EXPECT_EQ(get32(bytes, 20 + 36), 0x20u);  // text type
  EXPECT_EQ(bytes.substr(60), std::string("\1\2\3\4\5\6\7\10", 8));
}

// An alignment of 2 to the power 3 raises the size from 5 to 8. The file has to be that long as
// well: without a byte written at the very end it would stop after 65 bytes while its header
// promises 68.
TEST(CoffWrite, LastSectionPaddedWithAZeroByte) {
  output out;
  vof_section *data = out.section(".data", HAS_CONTENTS | ALLOC | LOAD | DATA, 5, 3);
  uint8_t bytes5[5] = {9, 9, 9, 9, 9};
  ASSERT_TRUE(vof_set_section_contents(out.file(), data, bytes5, 0, 5));
  ASSERT_TRUE(out.close());
  std::string bytes = out.bytes();
  ASSERT_EQ(bytes.size(), 20u + 40 + 8);
  EXPECT_EQ(get32(bytes, 20 + 16), 8u);  // the size grew to the alignment
  EXPECT_EQ(bytes.back(), '\0');
}

TEST(CoffWrite, SymbolsOrderedUndefinedLastAndRelocationsFollow) {
  output out;
  vof_section *text = out.section(".text", HAS_CONTENTS | ALLOC | LOAD | CODE | RELOC, 8, 2);
  vof_section *data = out.section(".data", HAS_CONTENTS | ALLOC | LOAD | DATA, 4, 2);
  asymbol *ext = out.symbol("external_function", vof_und_section_ptr, 0, 0);
  out.symbol("glob", data, 0, SYM_GLOBAL);
  out.symbol("loc", text, 4, SYM_LOCAL);
  out.symbol("entry", text, 0, SYM_GLOBAL | SYM_FUNCTION);
  // The relocation refers to the slot of the undefined function, which is first in the list given
  // to the writer. All symbols exist by now, so the slot will not move.
  vof_reloc_entry call{&out.symbols()[0], 0, 0, &coff_sparc_howto_table[7]};
  vof_reloc_entry *relocs[] = {&call};
  vof_assign_relocs(out.file(), text, relocs, 1);
  ASSERT_EQ(*call.symbol_ref, ext);
  uint8_t zeros[8] = {};
  ASSERT_TRUE(vof_set_section_contents(out.file(), text, zeros, 0, 8));
  ASSERT_TRUE(vof_set_section_contents(out.file(), data, zeros, 0, 4));
  ASSERT_TRUE(out.close());

  opened f(out.bytes());
  ASSERT_TRUE(f.identified());
  ASSERT_TRUE(f.read_symbols());
  // Four symbols and the closing null. The local symbol and the function come first in the order
  // they were made, then the global data symbol, and the undefined one goes last.
  ASSERT_EQ(f.symbols().size(), 5u);
  EXPECT_STREQ(f.symbols()[0]->name, "loc");
  EXPECT_STREQ(f.symbols()[1]->name, "entry");
  EXPECT_STREQ(f.symbols()[2]->name, "glob");
  EXPECT_STREQ(f.symbols()[3]->name, "external_function");
  EXPECT_EQ(f.symbols()[0]->value, 4u);
  EXPECT_EQ(f.symbols()[2]->section, f.section(".data"));
  vof_reloc_entry *read[2];
  ASSERT_EQ(vof_read_section_relocs(f.file(), f.section(".text"), read, f.symbols().data()), 1);
  // external_function moved from place 0 to place 3. The relocation has to be written with the new
  // number; with the old one it would refer to loc.
  EXPECT_EQ(*read[0]->symbol_ref, f.symbols()[3]);
  EXPECT_STREQ(read[0]->howto->name, "R_SPARC_WDISP30");
}

TEST(CoffWrite, FileSymbolNameGoesToItsAuxiliaryEntry) {
  output out;
  out.section(".text", HAS_CONTENTS | ALLOC | LOAD | CODE, 0, 2);
  out.symbol("src/lib/program_01.c", vof_abs_section_ptr, 0, SYM_FILE | SYM_DEBUGGING | SYM_LOCAL);
  // The auxiliary entry has room for 14 characters, so the name must be longer than that to show
  // the cut.
  ASSERT_EQ(std::strlen("src/lib/program_01.c"), 20u);
  out.symbol("a_name_longer_than_eight", vof_abs_section_ptr, 1, SYM_GLOBAL);
  ASSERT_TRUE(out.close());
  std::string bytes = out.bytes();
  size_t symtab = get32(bytes, 8);
  ASSERT_EQ(get32(bytes, 12), 3u);  // file symbol, its auxiliary entry, one more
  // The entry itself carries the fixed name .file. The length is passed to std::string because the
  // text has null bytes in it and would otherwise end at the first.
  EXPECT_EQ(bytes.substr(symtab, 8), std::string(".file\0\0\0", 8));
  // This is section number -2 in 16 bits.
  EXPECT_EQ(get16(bytes, symtab + 12), 0xfffe);  // debugging
  EXPECT_EQ(uint8_t(bytes[symtab + 16]), 103);
  EXPECT_EQ(bytes.substr(symtab + 20, 14), "src/lib/progra");
  // The long name went to the string table, right after the symbols.
  EXPECT_EQ(get32(bytes, symtab + 40 + 4), 4u);
  // Three entries of 20 bytes end at 60, and 4 more bytes skip the table's length field. The
  // comparison runs to the end of the file, so it also shows that the cut file name was not added
  // to the table.
  EXPECT_EQ(bytes.substr(symtab + 60 + 4), std::string("a_name_longer_than_eight\0", 25));

  opened f(bytes);
  ASSERT_TRUE(f.read_symbols());
  // Only the 14 characters stored can be read back; the rest of the name is lost.
  EXPECT_STREQ(f.symbols()[0]->name, "src/lib/progra");
}

TEST(CoffWrite, DemandPagedSectionKeepsPageOffset) {
  output out;
  ASSERT_TRUE(vof_set_entry_address(out.file(), 0x12345));
  ASSERT_TRUE(vof_assign_file_flags(out.file(), EXEC_P | D_PAGED));
  vof_section *text = out.section(".text", HAS_CONTENTS | ALLOC | LOAD | CODE, 4, 2);
  text->vma = text->lma = 0x12345;
  uint8_t code[4] = {1, 2, 3, 4};
  ASSERT_TRUE(vof_set_section_contents(out.file(), text, code, 0, 4));
  ASSERT_TRUE(out.close());
  std::string bytes = out.bytes();
  EXPECT_EQ(get16(bytes, 16), 28);                 // optional header
  EXPECT_TRUE(get16(bytes, 18) & 0x0002);          // executable
  uint32_t position = get32(bytes, 20 + 28 + 20);  // .text contents
  // The contents are placed so that the file position and the address agree in their low 16 bits,
  // which lets a page of the file be mapped straight into memory. For 0x12345 that is 0x2345.
  EXPECT_EQ(position & 0xffff, 0x2345u);
  EXPECT_EQ(get32(bytes, 20 + 16), 0x12345u);  // entry
  // An executable's section grows to its aligned end in the file.
  EXPECT_EQ(get32(bytes, 20 + 4), 7u);         // text size
  // The four bytes would end at 0x2349. The next multiple of 4 is 0x234c, and 0x234c - 0x2345
  // gives the size of 7 checked above.
  EXPECT_EQ(get32(bytes, 20 + 20), 0x12345u);  // text start
  opened f(bytes);
  ASSERT_TRUE(f.identified());
  EXPECT_EQ(vof_start_address(f.file()), 0x12345u);
}

// A section header stores the relocation count in 16 bits, so 0xffff is the most it can hold and
// 0x10000 is one too many. The writer has to refuse, since the count would wrap to 0.
TEST(CoffWrite, TooManyRelocationsFail) {
  output out;
  vof_section *text = out.section(".text", HAS_CONTENTS | ALLOC | LOAD | CODE | RELOC, 4, 2);
  std::vector<vof_reloc_entry> entries(
      0x10000, vof_reloc_entry{vof_abs_section_ptr->symbol_slot, 0, 0, &coff_sparc_howto_table[3]});
  std::vector<vof_reloc_entry *> pointers;
  // The pointers are taken when the vector already has its full size, so they stay valid until the
  // close.
  for (auto &e : entries) pointers.push_back(&e);
  vof_assign_relocs(out.file(), text, pointers.data(), unsigned(pointers.size()));
  std::string reports = reports_of([&] { EXPECT_FALSE(out.close()); });
  EXPECT_NE(reports.find(".text: reloc overflow: 0x10000 > 0xffff"), std::string::npos) << reports;
}

// No symbol is made, so the close assigns no symbol table. The relocation must still be written;
// it reads back against the absolute section's symbol with its addend unchanged.
TEST(CoffWrite, RelocationsWrittenWithoutSymbols) {
  output out;
  vof_section *data = out.section(".data", HAS_CONTENTS | ALLOC | LOAD | DATA | RELOC, 4, 2);
  vof_reloc_entry word{vof_abs_section_ptr->symbol_slot, 0, 0x1234, &coff_sparc_howto_table[3]};
  vof_reloc_entry *relocs[] = {&word};
  vof_assign_relocs(out.file(), data, relocs, 1);
  uint8_t zeros[4] = {};
  ASSERT_TRUE(vof_set_section_contents(out.file(), data, zeros, 0, 4));
  ASSERT_TRUE(out.close());
  opened f(out.bytes());
  ASSERT_TRUE(f.identified());
  ASSERT_TRUE(f.read_symbols());
  vof_reloc_entry *read[2];
  ASSERT_EQ(vof_read_section_relocs(f.file(), f.section(".data"), read, f.symbols().data()), 1);
  EXPECT_EQ(*read[0]->symbol_ref, vof_abs_section_ptr->symbol);
  EXPECT_EQ(read[0]->addend, 0x1234u);
}

// Relocations copied from another format's table are written as the COFF
// row of the same name (a.out's names lack the "R_SPARC_" prefix), with the
// addend moved to COFF's convention; a kind COFF lacks is refused.
struct foreign_case {
  const char *label;
  vof_reloc_howto howto;
  int64_t addend;
  int type;  // -1: refused
  int64_t written_addend;
};

class CoffForeignReloc : public testing::TestWithParam<foreign_case> {};

// The address is 8, so an a.out call brings an addend of -8. COFF leaves the offset out of the
// addend, and -8 + 8 = 0 is what must be read back. The cast to vof_vma wraps the negative value
// and the cast to int64_t on reading restores it.
TEST_P(CoffForeignReloc, WrittenAsTheCoffRow) {
  const foreign_case &c = GetParam();
  output out;
  vof_section *text = out.section(".text", HAS_CONTENTS | ALLOC | LOAD | CODE | RELOC, 16, 2);
  vof_reloc_entry entry{vof_abs_section_ptr->symbol_slot, 8, vof_vma(c.addend), &c.howto};
  vof_reloc_entry *relocs[] = {&entry};
  vof_assign_relocs(out.file(), text, relocs, 1);
  uint8_t zeros[16] = {};
  ASSERT_TRUE(vof_set_section_contents(out.file(), text, zeros, 0, 16));
  // The refusal comes at the close, when the relocations are converted. The message is spelled out
  // for BASE13, so another refused kind would need its own text here.
  if (c.type < 0) {
    std::string reports = reports_of([&] { EXPECT_FALSE(out.close()); });
    EXPECT_NE(reports.find("can not represent relocation `BASE13'"), std::string::npos) << reports;
    return;
  }
  ASSERT_TRUE(out.close());
  opened f(out.bytes());
  ASSERT_TRUE(f.identified());
  ASSERT_TRUE(f.read_symbols());
  vof_reloc_entry *read[2];
  ASSERT_EQ(vof_read_section_relocs(f.file(), f.section(".text"), read, f.symbols().data()), 1);
  EXPECT_EQ(int(read[0]->howto->type), c.type);
  EXPECT_EQ(int64_t(read[0]->addend), c.written_addend);
}

// The type numbers are those of the other format and must not be used as COFF types: a.out's HI22
// is 8, which in COFF is the WDISP22 row, while COFF's own HI22 is 9. Only the name leads to the
// right row.
constexpr vof_reloc_howto foreign_row(uint32_t type, unsigned shift, unsigned bits, bool pcrel,
                                      const char *name, uint64_t mask, bool pc_offset) {
  return vof_make_howto(type, shift, 2, bits, pcrel, 0, OVERFLOW_SIGNED, nullptr, name, false, 0,
                        mask, pc_offset);
}

INSTANTIATE_TEST_SUITE_P(
    Coff, CoffForeignReloc,
    testing::Values(
        // a.out's call holds minus its offset in the addend; COFF's does not.
        foreign_case{"aout_call", foreign_row(6, 2, 30, true, "WDISP30", 0x3fffffff, false), -8, 7,
                     0},
        foreign_case{"aout_hi22", foreign_row(8, 10, 22, false, "HI22", 0x3fffff, false), 4, 9, 4},
        foreign_case{"elf_hi22", foreign_row(99, 10, 22, false, "R_SPARC_HI22", 0x3fffff, true), 4,
                     9, 4},
        foreign_case{"aout_base13", foreign_row(15, 0, 13, false, "BASE13", 0x1fff, false), 0, -1,
                     0}),
    [](const testing::TestParamInfo<foreign_case> &p) { return p.param.label; });

// stray is made directly and not through the helper, so it never joins the list handed to the
// writer and gets no place in the table. The close fails instead of writing a relocation to some
// other symbol.
TEST(CoffWrite, RelocationAgainstUnwrittenSymbolFails) {
  output out;
  vof_section *data = out.section(".data", HAS_CONTENTS | ALLOC | LOAD | DATA | RELOC, 4, 2);
  out.symbol("listed", data, 0, SYM_GLOBAL);
  asymbol *stray = vof_make_empty_symbol(out.file());
  stray->name = "stray";
  stray->section = data;
  stray->flags = SYM_GLOBAL;
  vof_reloc_entry word{&stray, 0, 0, &coff_sparc_howto_table[3]};
  vof_reloc_entry *relocs[] = {&word};
  vof_assign_relocs(out.file(), data, relocs, 1);
  std::string reports = reports_of([&] { EXPECT_FALSE(out.close()); });
  EXPECT_NE(reports.find("reloc against a non-existant symbol index: 0"), std::string::npos)
      << reports;
  EXPECT_EQ(vof_last_error(), vof_error_bad_value);
}

TEST(CoffWrite, LibSectionCountsItsRecords) {
  output out;
  vof_section *lib = out.section(".lib", HAS_CONTENTS, 20, 2);
  // Two records: 3 words and 2 words.
  uint8_t records[20] = {0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0};
  // Each record starts with its own length in words: 3 words are 12 bytes and 2 words are 8, which
  // fills the 20. Setting the contents walks the records and leaves their number in lma, already
  // before the file is closed.
  ASSERT_TRUE(vof_set_section_contents(out.file(), lib, records, 0, 20));
  EXPECT_EQ(lib->lma, 2u);
  ASSERT_TRUE(out.close());
  std::string bytes = out.bytes();
  EXPECT_EQ(get32(bytes, 20 + 8), 2u);       // load address counts libraries
  EXPECT_EQ(get32(bytes, 20 + 36), 0x800u);  // .lib type
}

// Each section takes a 40-byte header even when it is empty, so two need 80 beside the 20 of the
// file header. An executable adds the optional header of 28 bytes, which gives 128 in place of
// 100.
TEST(CoffWrite, HeadersSize) {
  output out;
  out.section(".text", HAS_CONTENTS, 0);
  out.section(".data", HAS_CONTENTS, 0);
  vof_link_info info{};
  info.output_kind = output_relocatable;
  EXPECT_EQ(vof_sizeof_headers(out.file(), &info), 20 + 80);
  info.output_kind = output_executable;
  EXPECT_EQ(vof_sizeof_headers(out.file(), &info), 20 + 28 + 80);
}

}  // namespace
