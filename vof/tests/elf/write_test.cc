// Writing relocatable ELF objects through the library's interface: section
// numbering and headers, the symbol table's order and section symbols,
// relocations, group sections, extended section numbering, and failures
// that must leave no file behind.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/param_name.h"
#include "vof/tests/elf/write_fixtures.h"

namespace {

using namespace elfwrite_test;

// The relocation in the tests applies to this data, yet the bytes are expected back unchanged,
// because the addend is kept in the relocation entry and not in the section.
const unsigned char call_nop[8] = {0x40, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
const unsigned char data_word[4] = {0x12, 0x34, 0x56, 0x78};

// .text (with a call to an undefined function), .data and .bss, symbols of
// each kind, and one R_SPARC_WDISP30 relocation.
struct small_object {
  vof_section *text, *data, *bss;
  std::vector<asymbol *> symbols;
  vof_reloc_entry reloc{};
  // relocs points at this object's own reloc, and reloc points into symbols. A copied object would
  // still refer to the old one, and growing the vector would move the slots.
  vof_reloc_entry *relocs[2] = {&reloc, nullptr};

  explicit small_object(vof *file) {
    // The order of creation sets the order of the section indexes. The RELOC flag goes with the
    // relocation assigned at the end.
    text = add_section(file, ".text", text_flags | RELOC, 0, sizeof call_nop, 2);
    data = add_section(file, ".data", data_flags, 0, sizeof data_word, 2);
    bss = add_section(file, ".bss", ALLOC, 0, 16, 3);
    // Locals and globals are mixed here, while the file needs all locals first, so the writer has
    // to reorder them: loop, buffer, _start, counter, puts.
    symbols = {
        add_symbol(file, "_start", text, 0, SYM_GLOBAL | SYM_FUNCTION),
        add_symbol(file, "loop", text, 4, SYM_LOCAL),
        add_symbol(file, "counter", data, 0, SYM_GLOBAL | SYM_OBJECT),
        add_symbol(file, "puts", vof_und_section_ptr, 0, 0),
        add_symbol(file, "buffer", bss, 8, SYM_LOCAL | SYM_OBJECT),
        nullptr,
    };
    // The count leaves out the closing null.
    EXPECT_TRUE(vof_assign_symbol_table(file, symbols.data(), 5));
    // A relocation refers to a slot of the symbol table, not to the symbol itself; slot 3 is puts.
    reloc.symbol_ref = &symbols[3];
    reloc.address = 0;
    reloc.addend = 0;
    reloc.howto = vof_howto_for_reloc_code(file, VOF_RELOC_32_PCREL_S2);
    EXPECT_NE(reloc.howto, nullptr);
    vof_assign_relocs(file, text, relocs, 1);
  }

  // The first of these calls lays the file out, so the sections, symbols and relocations must all
  // be in place by then. .bss has no bytes to give.
  bool write_contents(vof *file) {
    return vof_set_section_contents(file, text, call_nop, 0, sizeof call_nop) &&
           vof_set_section_contents(file, data, data_word, 0, sizeof data_word);
  }
};

TEST(ElfWrite, RelocatableObjectReadsBackEqual) {
  diagnostics quiet;
  output_path path;
  vof *file = new_output(path.c_str(), HAS_RELOC | HAS_SYMS);
  ASSERT_NE(file, nullptr);
  small_object obj(file);
  ASSERT_TRUE(obj.write_contents(file)) << vof_error_text(vof_last_error());
  // Closing completes the file, so it has to succeed before anything is read back.
  ASSERT_TRUE(vof_close_file(file)) << vof_error_text(vof_last_error());

  reread in(path.c_str());
  ASSERT_TRUE(in.ok) << vof_error_text(vof_last_error());
  EXPECT_STREQ(in.file->vector->format_name, "elf32-sparc");
  // EXEC_P is in the mask so that its absence is checked along with the two flags that must be
  // set. The section flags below are compared in the same way.
  EXPECT_EQ(in.file->flags & (HAS_RELOC | HAS_SYMS | EXEC_P), HAS_RELOC | HAS_SYMS);
  std::vector<std::string> names;
  for (vof_section *s = in.file->first_section; s != nullptr; s = s->next) names.push_back(s->name);
  EXPECT_EQ(names, (std::vector<std::string>{".text", ".data", ".bss"}));

  vof_section *text = vof_section_by_name(in.file, ".text");
  vof_section *data = vof_section_by_name(in.file, ".data");
  vof_section *bss = vof_section_by_name(in.file, ".bss");
  ASSERT_TRUE(text != nullptr && data != nullptr && bss != nullptr);
  EXPECT_EQ(text->flags & (text_flags | RELOC | DATA), text_flags | RELOC);
  EXPECT_EQ(data->flags & (data_flags | READONLY | CODE), data_flags);
  // Neither loaded nor with contents: only its size and alignment survive in the file.
  EXPECT_EQ(bss->flags & (ALLOC | LOAD | HAS_CONTENTS), unsigned(ALLOC));
  EXPECT_EQ(bss->size, 16u);
  EXPECT_EQ(bss->alignment_power, 3u);
  unsigned char buf[8] = {};
  ASSERT_TRUE(vof_get_section_contents(in.file, text, buf, 0, 8));
  EXPECT_EQ(std::memcmp(buf, call_nop, 8), 0);
  ASSERT_TRUE(vof_get_section_contents(in.file, data, buf, 0, 4));
  EXPECT_EQ(std::memcmp(buf, data_word, 4), 0);

  struct want {
    std::string name, section;
    vof_vma value;
    uint32_t flags;
  };
  std::vector<want> got;
  std::vector<asymbol *> syms = in.symbols();
  // The writer adds section symbols that the client did not list, so they are left out of the
  // comparison. The mask drops flags that the reader may add.
  for (asymbol *s : syms)
    if ((s->flags & SYM_SECTION) == 0)
      got.push_back({s->name, s->section->name, s->value,
                     s->flags & (SYM_LOCAL | SYM_GLOBAL | SYM_FUNCTION | SYM_OBJECT)});
  // Locals first, each group in the client's order.
  std::vector<want> expected = {
      {"loop", ".text", 4, SYM_LOCAL},
      {"buffer", ".bss", 8, SYM_LOCAL | SYM_OBJECT},
      {"_start", ".text", 0, SYM_GLOBAL | SYM_FUNCTION},
      {"counter", ".data", 0, SYM_GLOBAL | SYM_OBJECT},
      {"puts", "*UND*", 0, 0},
  };
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].name, expected[i].name) << i;
    EXPECT_EQ(got[i].section, expected[i].section) << i;
    EXPECT_EQ(got[i].value, expected[i].value) << i;
    EXPECT_EQ(got[i].flags, expected[i].flags) << i;
  }

  // The size is in bytes, so it is turned into a count of pointers, with one more slot for an end
  // mark.
  std::vector<vof_reloc_entry *> rel(
      size_t(vof_reloc_vector_size(in.file, text)) / sizeof(vof_reloc_entry *) + 1);
  // in.symbols() cuts the list to the symbols read, so the closing null has to be put back.
  syms.push_back(nullptr);
  ASSERT_EQ(vof_read_section_relocs(in.file, text, rel.data(), syms.data()), 1);
  EXPECT_EQ(rel[0]->address, 0u);
  // symbol_ref leads to a slot in syms, hence the second dereference.
  EXPECT_STREQ((*rel[0]->symbol_ref)->name, "puts");
  EXPECT_STREQ(rel[0]->howto->name, "R_SPARC_WDISP30");
  EXPECT_EQ(rel[0]->addend, 0u);
  EXPECT_EQ(diagnostics::text(), "");
}

TEST(ElfWrite, RelocatableHeadersComeInOrder) {
  diagnostics quiet;
  output_path path;
  vof *file = new_output(path.c_str(), HAS_RELOC | HAS_SYMS);
  ASSERT_NE(file, nullptr);
  small_object obj(file);
  ASSERT_TRUE(obj.write_contents(file));
  ASSERT_TRUE(vof_close_file(file));

  raw_elf elf(path.bytes());
  ASSERT_TRUE(elf.ok());
  EXPECT_EQ(elf.type, ET_REL);
  EXPECT_EQ(elf.machine, EM_SPARC);
  EXPECT_EQ(elf.phnum, 0);
  EXPECT_EQ(elf.section_names(),
            (std::vector<std::string>{"", ".text", ".rela.text", ".data", ".bss", ".symtab",
                                      ".strtab", ".shstrtab"}));
  // The section names are the last section, since the table is complete only when all others are
  // known.
  EXPECT_EQ(elf.shstrndx, elf.shnum - 1);

  const raw_section &rela = elf.sections[2];
  EXPECT_EQ(rela.type, SHT_RELA);
  EXPECT_EQ(rela.entsize, 12u);
  // One entry of three words: address, symbol with type, and addend.
  EXPECT_EQ(rela.size, 12u);
  EXPECT_EQ(rela.link, 5u);  // .symtab
  EXPECT_EQ(rela.info, 1u);  // .text
  EXPECT_EQ(rela.flags & SHF_INFO_LINK, SHF_INFO_LINK);
  EXPECT_EQ(elf.sections[4].type, SHT_NOBITS);
  EXPECT_EQ(elf.sections[1].flags, SHF_ALLOC | SHF_EXECINSTR);
  EXPECT_EQ(elf.sections[3].flags, SHF_ALLOC | SHF_WRITE);

  const raw_section &symtab = elf.sections[5];
  EXPECT_EQ(symtab.link, 6u);
  std::vector<raw_symbol> syms = elf.symbols();
  unsigned locals = 0;
  for (const raw_symbol &s : syms) locals += s.bind == STB_LOCAL;
  // The info field is the index of the first symbol that is not local, which equals the number of
  // locals before it.
  EXPECT_EQ(symtab.info, locals);  // the count of locals + 1 (the null symbol is local)
  for (size_t i = 0; i < syms.size(); ++i)
    EXPECT_EQ(syms[i].bind == STB_LOCAL, i < symtab.info) << syms[i].name;

  // The relocation names the undefined symbol by its .symtab index.
  uint32_t r_info = elf.u32(rela.offset + 4);
  // The upper 24 bits are the symbol index and the low byte is the type. The bound is asserted
  // because the next line indexes with it.
  ASSERT_LT(r_info >> 8, syms.size());
  EXPECT_EQ(syms[r_info >> 8].name, "puts");
  EXPECT_EQ(r_info & 0xff, 7u);  // R_SPARC_WDISP30

  // Sections follow the header in index order, each aligned; .symtab and
  // .strtab next, then the relocations, then the names, then the table.
  EXPECT_EQ(elf.sections[1].offset, 52u);
  // .text takes 8 bytes from 52, so .data starts at 60 and ends at 64. .bss is given offset 64 but
  // no room, and .symtab starts at the same place.
  EXPECT_EQ(elf.sections[3].offset, 60u);
  EXPECT_EQ(elf.sections[4].offset, 64u);
  EXPECT_EQ(symtab.offset, 64u);
  EXPECT_EQ(elf.sections[6].offset, symtab.offset + symtab.size);
  // Adding 3 and clearing the low two bits rounds up to a multiple of 4: 61 becomes 64 and 64
  // stays.
  EXPECT_EQ(rela.offset, (elf.sections[6].offset + elf.sections[6].size + 3) & ~3u);
  EXPECT_EQ(elf.sections[7].offset, rela.offset + rela.size);
  EXPECT_EQ(elf.shoff, (elf.sections[7].offset + elf.sections[7].size + 3) & ~3u);
  // Eight headers of 40 bytes close the file with nothing after them.
  EXPECT_EQ(elf.bytes.size(), elf.shoff + 8 * 40);
}

TEST(ElfWrite, ObjectWithoutRelocationsOrSymbolsHasOnlyNames) {
  output_path path;
  // HAS_RELOC is asked for although no section has relocations; by the check below, laying the
  // file out has taken it away.
  vof *file = new_output(path.c_str(), HAS_RELOC);
  ASSERT_NE(file, nullptr);
  vof_section *data = add_section(file, ".data", data_flags, 0, 4, 2);
  ASSERT_TRUE(vof_set_section_contents(file, data, data_word, 0, 4));
  EXPECT_EQ(file->flags & HAS_RELOC, 0u);  // nothing to relocate
  ASSERT_TRUE(vof_close_file(file));
  raw_elf elf(path.bytes());
  // Without symbols neither .symtab nor .strtab is written.
  EXPECT_EQ(elf.section_names(), (std::vector<std::string>{"", ".data", ".shstrtab"}));
  EXPECT_EQ(elf.shstrndx, 2u);
}

// A SHT_NOBITS section takes no file room, however its size compares with
// its offset (as a stripped debug file's code section does).
TEST(ElfWrite, NobitsLargerThanItsOffsetIsWritten) {
  output_path path;
  vof *file = new_output(path.c_str(), 0);
  ASSERT_NE(file, nullptr);
  vof_section *data = add_section(file, ".data", data_flags, 0, 4, 2);
  // Only four bytes of data follow the 52-byte header, so this size is far above the section's own
  // offset.
  vof_section *bss = add_section(file, ".bss", ALLOC, 0, 0x10000, 3);
  ASSERT_NE(bss, nullptr);
  ASSERT_TRUE(vof_set_section_contents(file, data, data_word, 0, 4));
  ASSERT_TRUE(vof_close_file(file));
  raw_elf elf(path.bytes());
  ASSERT_TRUE(elf.ok());
  EXPECT_EQ(elf.section_names(), (std::vector<std::string>{"", ".data", ".bss", ".shstrtab"}));
  EXPECT_EQ(elf.sections[2].type, SHT_NOBITS);
  EXPECT_EQ(elf.sections[2].size, 0x10000u);
  // The whole file is shorter than .bss alone, so its size was not turned into file room.
  EXPECT_LT(elf.bytes.size(), 0x10000u);
}

// Symbols as the client hands them over, and the section symbols written.
TEST(ElfWriteSymbols, ClientSectionSymbolIsKeptAndOthersContributed) {
  output_path path;
  vof *file = new_output(path.c_str(), HAS_SYMS);
  ASSERT_NE(file, nullptr);
  vof_section *text = add_section(file, ".text", text_flags, 0, 4, 2);
  vof_section *data = add_section(file, ".data", data_flags, 0, 4, 2);
  asymbol *syms[] = {
      add_symbol(file, "main", text, 0, SYM_GLOBAL | SYM_FUNCTION),
      data->symbol,  // the client's own section symbol for .data
      add_symbol(file, "local", data, 0, SYM_LOCAL),
      nullptr,
  };
  // Only .data has its section symbol in this list; the one for .text has to come from the writer.
  ASSERT_TRUE(vof_assign_symbol_table(file, syms, 3));
  ASSERT_TRUE(vof_set_section_contents(file, text, call_nop, 0, 4));
  ASSERT_TRUE(vof_close_file(file));

  raw_elf elf(path.bytes());
  std::vector<raw_symbol> out = elf.symbols();
  // The null symbol, .data's section symbol, local, the added symbol for .text, and main.
  ASSERT_EQ(out.size(), 5u);
  // The client's locals in its order, then the contributed section symbol.
  EXPECT_EQ(out[1].type, STT_SECTION);
  EXPECT_EQ(out[1].shndx, elf.index_of(".data"));
  EXPECT_EQ(out[2].name, "local");
  EXPECT_EQ(out[3].type, STT_SECTION);
  EXPECT_EQ(out[3].shndx, elf.index_of(".text"));
  EXPECT_EQ(out[4].name, "main");
  // Local section symbols carry no name.
  EXPECT_EQ(elf.u32(elf.sections[size_t(elf.index_of(".symtab"))].offset + 16), 0u);
  // Entries 0 to 3 are local, so the first global, main, is at 4.
  EXPECT_EQ(elf.sections[size_t(elf.index_of(".symtab"))].info, 4u);
}

struct common_case {
  const char *name;
  vof_vma size;
  uint32_t value;  // the alignment written
};

class ElfWriteCommon : public testing::TestWithParam<common_case> {};

TEST_P(ElfWriteCommon, ValueIsAlignmentAndSizeIsSize) {
  output_path path;
  vof *file = new_output(path.c_str(), HAS_SYMS);
  ASSERT_NE(file, nullptr);
  // The size travels in the value of a common symbol. No flags are given, yet the symbol must come
  // out global and of object type.
  asymbol *syms[] = {add_symbol(file, "block", vof_com_section_ptr, GetParam().size, 0), nullptr};
  ASSERT_TRUE(vof_assign_symbol_table(file, syms, 1));
  ASSERT_TRUE(vof_close_file(file));
  raw_elf elf(path.bytes());
  std::vector<raw_symbol> out = elf.symbols();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].value, GetParam().value);
  EXPECT_EQ(out[1].size, GetParam().size);
  EXPECT_EQ(out[1].shndx, SHN_COMMON_FILE);
  EXPECT_EQ(out[1].bind, STB_GLOBAL);
  EXPECT_EQ(out[1].type, STT_OBJECT);
}

// The cases fit the smallest power of two that is not below the size, held at 16: 5 gives 8, 16
// stays 16, and 20 would give 32 but stops at 16.
const common_case common_cases[] = {
    {"Twenty", 20, 16}, {"Five", 5, 8}, {"One", 1, 1}, {"Sixteen", 16, 16}};

// The name of each case becomes part of the test's name, so it must be unique and use only
// characters that gtest allows there.
INSTANTIATE_TEST_SUITE_P(Sizes, ElfWriteCommon, testing::ValuesIn(common_cases),
                         testsupport::param_names(&common_case::name));

TEST(ElfWriteSymbols, WeakUndefinedAndFileSymbols) {
  output_path path;
  vof *file = new_output(path.c_str(), HAS_SYMS);
  ASSERT_NE(file, nullptr);
  // hi.c is the only local one, so it moves to entry 1, and the other two keep their order behind
  // it.
  asymbol *syms[] = {
      add_symbol(file, "maybe", vof_und_section_ptr, 0, SYM_WEAK),
      add_symbol(file, "hi.c", vof_abs_section_ptr, 0, SYM_FILE | SYM_LOCAL | SYM_DEBUGGING),
      add_symbol(file, "seven", vof_abs_section_ptr, 7, SYM_GLOBAL),
      nullptr,
  };
  ASSERT_TRUE(vof_assign_symbol_table(file, syms, 3));
  ASSERT_TRUE(vof_close_file(file));
  std::vector<raw_symbol> out = raw_elf(path.bytes()).symbols();
  // The null symbol and the three above; with no sections there are no section symbols to add.
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[1].name, "hi.c");
  EXPECT_EQ(out[1].type, STT_FILE);
  EXPECT_EQ(out[1].shndx, SHN_ABS_FILE);
  EXPECT_EQ(out[2].name, "maybe");
  EXPECT_EQ(out[2].bind, STB_WEAK);
  // Section 0 marks the symbol as undefined, and the weak binding is kept.
  EXPECT_EQ(out[2].shndx, 0);
  EXPECT_EQ(out[3].name, "seven");
  EXPECT_EQ(out[3].value, 7u);
  EXPECT_EQ(out[3].shndx, SHN_ABS_FILE);
}

// A COMDAT group as the assembler builds it: the members are the sections
// themselves and the group's contents buffer is its own.
TEST(ElfWriteGroups, ComdatGroupListsMembersAndTheirRelocations) {
  diagnostics quiet;
  output_path path;
  vof *file = new_output(path.c_str(), HAS_RELOC | HAS_SYMS);
  ASSERT_NE(file, nullptr);
  // Sixteen bytes are four words: the flag word and the indexes of .text.f, its relocation section
  // and .data.f. The relocation section needs its own word although the client never creates it.
  vof_section *group =
      add_section(file, ".group", GROUP | LINK_ONCE | HAS_CONTENTS | READONLY, 0, 16, 2);
  vof_section *a = add_section(file, ".text.f", text_flags | RELOC, 0, 8, 2);
  vof_section *b = add_section(file, ".data.f", data_flags, 0, 4, 2);
  asymbol *f = add_symbol(file, "f", a, 0, SYM_GLOBAL | SYM_FUNCTION);
  asymbol *syms[] = {f, nullptr};
  ASSERT_TRUE(vof_assign_symbol_table(file, syms, 1));
  vof_elf_section_data *gd = elf_data_of(group);
  // The symbol becomes the group's signature: the group header's info field gives its index.
  gd->group.symbol = f;
  // The members form a ring: the group points to a, a to b, and b back to a. An open end would
  // leave the list without its way back to the start.
  gd->next_in_group = a;
  elf_data_of(a)->next_in_group = b;
  elf_data_of(b)->next_in_group = a;
  elf_data_of(a)->group.name = elf_data_of(b)->group.name = "f";
  group->contents = static_cast<uint8_t *>(vof_arena_zalloc(file, 16));
  // A relocation on a member makes the writer add .rela.text.f, which then has to join the group
  // as well.
  vof_reloc_entry reloc{&syms[0], 4, 0, vof_howto_for_reloc_code(file, VOF_RELOC_32)};
  vof_reloc_entry *relocs[] = {&reloc, nullptr};
  vof_assign_relocs(file, a, relocs, 1);

  ASSERT_TRUE(vof_set_section_contents(file, a, call_nop, 0, 8));
  ASSERT_TRUE(vof_set_section_contents(file, b, data_word, 0, 4));
  // The words are section indexes, which are known only once the file is laid out, so the group's
  // own bytes are handed over after the first contents call.
  ASSERT_TRUE(vof_set_section_contents(file, group, group->contents, 0, 16));
  ASSERT_TRUE(vof_close_file(file)) << vof_error_text(vof_last_error());

  raw_elf elf(path.bytes());
  // Groups are numbered before every other section.
  EXPECT_EQ(elf.section_names(),
            (std::vector<std::string>{"", ".group", ".text.f", ".rela.text.f", ".data.f", ".symtab",
                                      ".strtab", ".shstrtab"}));
  const raw_section &g = elf.sections[1];
  EXPECT_EQ(g.type, SHT_GROUP);
  EXPECT_EQ(g.entsize, 4u);
  // The link names .symtab, the table in which the info field is an index.
  EXPECT_EQ(g.link, 5u);
  std::vector<raw_symbol> out = elf.symbols();
  ASSERT_LT(g.info, out.size());
  EXPECT_EQ(out[g.info].name, "f");
  // The flag word, then the members in reverse list order, each member's own
  // index before its relocation section's.
  std::vector<uint32_t> words;
  for (uint32_t i = 0; i < 4; ++i) words.push_back(elf.u32(g.offset + 4 * i));
  // The ring runs a, b, so b comes first with index 4; then a with 2, followed by its relocations
  // with 3.
  EXPECT_EQ(words, (std::vector<uint32_t>{GRP_COMDAT, 4, 2, 3}));
  // Index 3 is the relocation section, which must carry the group flag like the two members.
  for (int i : {2, 3, 4}) EXPECT_EQ(elf.sections[size_t(i)].flags & SHF_GROUP, SHF_GROUP) << i;
  EXPECT_EQ(diagnostics::text(), "");

  reread in(path.c_str());
  ASSERT_TRUE(in.ok);
  // Read back through the library, the name is found from a member alone.
  EXPECT_STREQ(vof_group_name(in.file, vof_section_by_name(in.file, ".data.f")), "f");
}

TEST(ElfWriteGroups, GroupTooSmallForItsMembersFailsCleanly) {
  diagnostics quiet;
  output_path path;
  vof *file = new_output(path.c_str(), HAS_SYMS);
  ASSERT_NE(file, nullptr);
  // Eight bytes hold the flag word and one index, but two members need twelve.
  vof_section *group = add_section(file, ".group", GROUP | HAS_CONTENTS | READONLY, 0, 8, 2);
  vof_section *a = add_section(file, ".text.g", text_flags, 0, 4, 2);
  vof_section *b = add_section(file, ".data.g", data_flags, 0, 4, 2);
  asymbol *syms[] = {add_symbol(file, "g", a, 0, SYM_GLOBAL), nullptr};
  ASSERT_TRUE(vof_assign_symbol_table(file, syms, 1));
  elf_data_of(group)->group.symbol = syms[0];
  elf_data_of(group)->next_in_group = a;
  elf_data_of(a)->next_in_group = b;
  elf_data_of(b)->next_in_group = a;
  group->contents = static_cast<uint8_t *>(vof_arena_zalloc(file, 8));
  // The contents given here are in order; the call fails because it is the first one and lays out
  // the whole file, the group included.
  EXPECT_FALSE(vof_set_section_contents(file, a, call_nop, 0, 4));
  EXPECT_NE(diagnostics::text().find("too small for its members"), std::string::npos);
  // The failed close does not release the file, so it is closed once more without writing.
  EXPECT_FALSE(vof_close_file(file));
  EXPECT_TRUE(vof_close_without_writing(file));
  // The path existed from the start, so this shows that the library deleted the file.
  EXPECT_FALSE(path.exists());
}

// Failures found while laying the file out leave no partial file.
struct failure_case {
  const char *name;
  unsigned align_power;
  vof_size_type size;
  // Only a part of the expected report, searched for in the whole log.
  const char *message;
  vof_error_code code;
};

class ElfWriteFailure : public testing::TestWithParam<failure_case> {};

TEST_P(ElfWriteFailure, NoFileIsLeft) {
  const failure_case &c = GetParam();
  diagnostics quiet;
  output_path path;
  vof *file = new_output(path.c_str(), 0);
  ASSERT_NE(file, nullptr);
  vof_section *s = add_section(file, ".data", data_flags, 0, c.size, c.align_power);
  // The section is made without complaint, and the bad alignment or size comes to light only at
  // this first contents call.
  EXPECT_FALSE(vof_set_section_contents(file, s, data_word, 0, 4));
  // Read at once, before a later call can replace the error.
  EXPECT_EQ(vof_last_error(), c.code);
  EXPECT_NE(diagnostics::text().find(c.message), std::string::npos) << diagnostics::text();
  EXPECT_FALSE(vof_close_file(file));
  EXPECT_TRUE(vof_close_without_writing(file));
  EXPECT_FALSE(path.exists());
}

// A size of 1 << 32 is the first that a 32-bit field cannot hold. The cast comes before the shift
// because shifting a plain int that far is undefined.
const failure_case failure_cases[] = {
    {"AlignmentTooBig", 63, 4, "alignment power 63 of section", vof_error_bad_value},
    {"SectionBeyondFourGiB", 2, vof_size_type(1) << 32, "too large for this file format",
     vof_error_file_too_big},
};

INSTANTIATE_TEST_SUITE_P(Cases, ElfWriteFailure, testing::ValuesIn(failure_cases),
                         testsupport::param_names(&failure_case::name));

// A file handed over as a descriptor is the caller's, and the name it
// carries may be another file's (a temporary named after its destination):
// a failed write removes neither.
TEST(ElfWriteCallerFile, FailedWriteLeavesBothFiles) {
  diagnostics quiet;
  // Both constructors create their file, so both exist before the library is called.
  output_path named("named"), written("written");
  // The descriptor writes to one file while the library is told the name of the other. O_CREAT is
  // not needed, since the file is there.
  int fd = open(written.c_str(), O_WRONLY | O_TRUNC);
  ASSERT_GE(fd, 0);
  // new_output opens by name alone, so the same steps are done here by hand with the descriptor.
  vof *file = vof_open_mode(named.c_str(), "elf32-sparc", "w", fd);
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(vof_assign_format(file, vof_object));
  ASSERT_TRUE(vof_set_arch_mach(file, vof_arch_sparc, vof_mach_sparc));
  // Alignment power 63 makes the layout fail, as in the cases above.
  vof_section *s = add_section(file, ".data", data_flags, 0, 4, 63);
  EXPECT_FALSE(vof_set_section_contents(file, s, data_word, 0, 4));
  EXPECT_FALSE(vof_close_file(file));
  EXPECT_TRUE(vof_close_without_writing(file));
  // Either file could be lost here: the first by its name, the second as the one really being
  // written.
  EXPECT_TRUE(named.exists());
  EXPECT_TRUE(written.exists());
}

// With very many sections the symbol table needs an index extension and the
// header counts move into section header 0.
struct numbering_case {
  const char *name;
  unsigned sections;
  bool extension;
};

class ElfWriteNumbering : public testing::TestWithParam<numbering_case> {};

TEST_P(ElfWriteNumbering, SymtabIndexExtension) {
  const numbering_case &c = GetParam();
  output_path path;
  vof *file = new_output(path.c_str(), HAS_SYMS);
  ASSERT_NE(file, nullptr);
  vof_section *last = nullptr;
  // All sections share one name, so the call that always makes a new section is needed. Only the
  // last one is kept, for the symbol.
  for (unsigned i = 0; i < c.sections; ++i)
    last = vof_new_section_always_with_flags(file, ".x", DATA);
  ASSERT_NE(last, nullptr);
  asymbol *syms[] = {add_symbol(file, "tail", last, 0, SYM_GLOBAL), nullptr};
  ASSERT_TRUE(vof_assign_symbol_table(file, syms, 1));
  ASSERT_TRUE(vof_close_file(file)) << vof_error_text(vof_last_error());

  raw_elf elf(path.bytes());
  // The null section takes index 0, so the client's sections end at c.sections and .symtab comes
  // next.
  uint32_t symtab = c.sections + 1;
  // From .symtab on there are three sections: itself, .strtab and .shstrtab. The extension adds a
  // fourth.
  ASSERT_EQ(elf.shnum, symtab + (c.extension ? 4 : 3));
  EXPECT_EQ(elf.sections[symtab].name, ".symtab");
  EXPECT_EQ(elf.sections[symtab + 1].name, c.extension ? ".symtab_shndx" : ".strtab");
  EXPECT_EQ(elf.shstrndx, elf.shnum - 1);
  if (c.extension) {
    // Zero and 0xffff only say that the real numbers are in section header 0, which raw_elf has
    // already followed to give shnum and shstrndx.
    EXPECT_EQ(elf.shnum_field, 0);
    EXPECT_EQ(elf.shstrndx_field, 0xffff);
    const raw_section &x = elf.sections[symtab + 1];
    EXPECT_EQ(x.type, SHT_SYMTAB_SHNDX);
    // The extension belongs to one symbol table and names it by its link.
    EXPECT_EQ(x.link, symtab);
  }
  // The symbol in the last section is found there on reading back.
  reread in(path.c_str());
  ASSERT_TRUE(in.ok) << vof_error_text(vof_last_error());
  std::vector<asymbol *> read = in.symbols();
  bool found = false;
  for (asymbol *s : read)
    if (std::strcmp(s->name, "tail") == 0) {
      found = true;
      // The library counts sections from 0 and leaves out the null section, so the last of 65276
      // has index 65275.
      EXPECT_EQ(s->section->index, int(c.sections - 1));
    }
  EXPECT_TRUE(found);
}

// With 65276 sections .shstrtab lands on 65279, or 0xfeff, the last index below the reserved
// range. One section more would put it on 65280, so the extension appears and moves it on to
// 65281.
const numbering_case numbering_cases[] = {
    {"SymtabAt65277", 65276, false},
    {"SymtabAt65278", 65277, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, ElfWriteNumbering, testing::ValuesIn(numbering_cases),
                         testsupport::param_names(&numbering_case::name));

}  // namespace
