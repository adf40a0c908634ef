// ELF records and sections: the file-form conversions with their reserved and
// extended values, section groups, string-table lookups, symbol versions and
// images read from target memory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "tests/support/vof_memory.h"
#include "vof/sparc/elf_sparc.h"

namespace {

using testsupport::ElfBuilder;
using testsupport::ElfImage;

std::string &report_log() {
  static std::string text;
  return text;
}

void record(const char *format, va_list args) {
  char buf[512];
  std::vsnprintf(buf, sizeof buf, format, args);
  report_log() += buf;
  report_log() += '\n';
}

struct Opened {
  vof *file = nullptr;
  bool ok = false;
  vof_error_handler previous;
  explicit Opened(const std::string &bytes) {
    report_log().clear();
    previous = vof_install_error_handler(record);
    file = testsupport::open_bytes(bytes, "elf32-sparc");
    if (file != nullptr) ok = vof_identify_format(file, vof_object, nullptr);
  }
  ~Opened() {
    if (file != nullptr) {
      EXPECT_TRUE(vof_close_file(file));
    }
    vof_install_error_handler(previous);
  }
};

// A file object that only lends its vector's byte order to the conversions.
struct Swapper {
  vof file{};
  explicit Swapper(const vof_format_vector *v = &sparc_elf32_vec) { file.vector = v; }
};

TEST(ElfSwap, SymbolSectionIndicesUseReservedRangeAndExtension) {
  struct {
    uint32_t in_memory;
    uint16_t file_form;
    uint32_t extension;  // written to the extension slot when 0xffff
  } cases[] = {
      {0, 0, 0},
      {5, 5, 0},
      {SHN_ABS, 0xfff1, 0},
      {SHN_COMMON, 0xfff2, 0},
      {0xfeff, 0xfeff, 0},
      {0xff00, 0xffff, 0xff00},
      {70000, 0xffff, 70000},
  };
  Swapper s;
  for (auto c : cases) {
    elf_symbol_record sym{0x1234, 8, 3, 0x12, 2, 0, c.in_memory};
    unsigned char raw[16], ext[4] = {};
    vof_elf32_swap_symbol_out(&s.file, &sym, raw, ext);
    EXPECT_EQ(vof_get_be16(raw + 14), c.file_form) << c.in_memory;
    if (c.file_form == 0xffff) {
      EXPECT_EQ(vof_get_be32(ext), c.extension);
    }
    elf_symbol_record back{};
    ASSERT_TRUE(vof_elf32_swap_symbol_in(&s.file, raw, ext, &back));
    EXPECT_EQ(back.st_shndx, c.in_memory);
    EXPECT_EQ(back.st_value, 0x1234u);
    EXPECT_EQ(back.st_info, 0x12);
    EXPECT_EQ(back.st_other, 2);
  }
  unsigned char raw[16] = {};
  vof_put_be16(0xffff, raw + 14);
  elf_symbol_record back{};
  EXPECT_FALSE(vof_elf32_swap_symbol_in(&s.file, raw, nullptr, &back));
}

// Symbols swapped in all at once, each record written over the bytes of the
// symbols as the plain reader lays them out (the records' second half),
// come out as swapping them in one at a time gives, in either byte order.
TEST(ElfSwap, SymbolsSwappedTogetherMatchOneAtATime) {
  struct {
    uint64_t name, value, size;
    uint8_t info, other;
    uint32_t shndx;
  } symbols[] = {
      {1, 0x40001000, 16, 0x12, 0, 1},
      {0, 0, 0, 0, 0, 0},
      {0x12345678, 0xfffffffc, 0xffffffff, 0x21, 3, SHN_ABS},
      {7, 4, 4, 0x11, 2, SHN_COMMON},
      {9, 0x80000000, 1, 0x1a, 0xff, 0xfeff},
  };
  constexpr size_t n = sizeof symbols / sizeof symbols[0];
  for (bool big : {true, false}) {
    Swapper s(big ? &elf32_be_vec : &elf32_le_vec);
    std::vector<elf_symbol_record> records(n);
    auto *raw = reinterpret_cast<unsigned char *>(records.data()) + n * 16;
    std::vector<elf_symbol_record> one(n);
    for (size_t i = 0; i < n; ++i) {
      elf_symbol_record r{};
      r.st_name = symbols[i].name;
      r.st_value = symbols[i].value;
      r.st_size = symbols[i].size;
      r.st_info = symbols[i].info;
      r.st_other = symbols[i].other;
      r.st_shndx = symbols[i].shndx;
      vof_elf32_swap_symbol_out(&s.file, &r, raw + i * 16, nullptr);
      ASSERT_TRUE(vof_elf32_swap_symbol_in(&s.file, raw + i * 16, nullptr, &one[i]));
    }
    vof_elf32_swap_symbols_in(&s.file, raw, n, records.data());
    for (size_t i = 0; i < n; ++i) {
      EXPECT_EQ(records[i].st_name, one[i].st_name) << i;
      EXPECT_EQ(records[i].st_value, one[i].st_value) << i;
      EXPECT_EQ(records[i].st_size, one[i].st_size) << i;
      EXPECT_EQ(records[i].st_info, one[i].st_info) << i;
      EXPECT_EQ(records[i].st_other, one[i].st_other) << i;
      EXPECT_EQ(records[i].st_shndx, one[i].st_shndx) << i;
      EXPECT_EQ(records[i].backend_byte, 0) << i;
    }
    EXPECT_EQ(records[2].st_shndx, unsigned(SHN_ABS));
    EXPECT_EQ(records[4].st_value, 0x80000000u);
  }
}

TEST(ElfSwap, FileHeaderOverflowsGoToTheEscapeValues) {
  struct {
    uint32_t phnum, shnum, shstrndx;
    uint16_t phnum_out, shnum_out, shstrndx_out;
  } cases[] = {
      {3, 10, 9, 3, 10, 9},
      {0xffff, 0xfeff, 0xfeff, 0xffff, 0xfeff, 0xfeff},
      {0x10000, 0xff00, 0xff00, 0xffff, 0, 0xffff},
      {70000, 70000, 69999, 0xffff, 0, 0xffff},
  };
  for (bool big : {true, false}) {
    Swapper s(big ? &elf32_be_vec : &elf32_le_vec);
    for (auto c : cases) {
      elf_file_header h{};
      h.e_phnum = c.phnum;
      h.e_shnum = c.shnum;
      h.e_shstrndx = c.shstrndx;
      h.e_entry = 0x40001000;
      unsigned char raw[52];
      vof_elf32_swap_ehdr_out(&s.file, &h, raw);
      elf_file_header back{};
      vof_elf32_swap_ehdr_in(&s.file, raw, &back);
      EXPECT_EQ(back.e_phnum, c.phnum_out);
      EXPECT_EQ(back.e_shnum, c.shnum_out);
      EXPECT_EQ(back.e_shstrndx, c.shstrndx_out);
      EXPECT_EQ(back.e_entry, 0x40001000u);
      EXPECT_EQ(raw[24], big ? 0x40 : 0x00);
    }
  }
}

TEST(ElfSwap, RelocationInfoAndAddend) {
  Swapper s(&elf32_le_vec);
  elf_reloc_record r{0x10, vof_elf32_make_r_info(70000, R_SPARC_WDISP30), -4};
  unsigned char raw[12];
  vof_elf32_swap_reloca_out(&s.file, &r, raw);
  elf_reloc_record back{};
  vof_elf32_swap_reloca_in(&s.file, raw, &back);
  EXPECT_EQ(vof_elf32_r_symbol(back.r_info), 70000u);
  EXPECT_EQ(vof_elf32_r_type(back.r_info), unsigned(R_SPARC_WDISP30));
  EXPECT_EQ(back.r_addend, -4);
  vof_elf32_swap_reloc_in(&s.file, raw, &back);
  EXPECT_EQ(back.r_addend, 0);
}

ElfImage group_object(bool member_listed) {
  ElfBuilder b;
  b.add_progbits(".text", 6, ElfBuilder::words({0x01000000}));
  testsupport::ElfSectionDesc member;
  member.name = ".text.foo";
  member.flags = 6 | 0x200;
  member.data = ElfBuilder::words({0x81c3e008, 0x01000000});
  int m = b.add_section(member);
  testsupport::ElfSectionDesc group;
  group.name = ".group";
  group.type = SHT_GROUP;
  group.entsize = 4;
  group.data = ElfBuilder::words({GRP_COMDAT, member_listed ? uint32_t(m) : 1u});
  int g = b.add_section(group);
  b.add_symbol({"foo_sig", 0, 0, 1, 2, 0, uint16_t(m)});
  ElfImage img = b.build();
  img.set_shdr32(g, 24, uint32_t(img.layout.symtab_index));
  img.set_shdr32(g, 28, 1);
  return img;
}

TEST(ElfGroups, MemberTakesTheSignatureAndComdatIsLinkOnce) {
  Opened o(group_object(true).as_string());
  ASSERT_TRUE(o.ok) << report_log();
  vof_section *member = vof_section_by_name(o.file, ".text.foo");
  vof_section *group = vof_section_by_name(o.file, ".group");
  ASSERT_NE(member, nullptr);
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(vof_is_group_section(o.file, group));
  EXPECT_FALSE(vof_is_group_section(o.file, vof_section_by_name(o.file, ".text")));
  EXPECT_STREQ(vof_group_name(o.file, member), "foo_sig");
  EXPECT_EQ(group->flags & (GROUP | LINK_ONCE), GROUP | LINK_ONCE);
  EXPECT_EQ(elf_data_of(member)->group_section, group);
}

TEST(ElfGroups, SectionInNoGroupIsRefused) {
  Opened o(group_object(false).as_string());
  EXPECT_FALSE(o.ok);
  EXPECT_NE(report_log().find("no group info for section '"), std::string::npos) << report_log();
}

TEST(ElfStrings, OffsetsAreCheckedAgainstTheTable) {
  Opened o(testsupport::make_call_object().as_string());
  ASSERT_TRUE(o.ok);
  vof_elf_file_data *t = elf_data_of(o.file);
  unsigned strtab = t->symtab_header.sh_link;
  uint64_t size = t->strtab_header.sh_size;
  EXPECT_STREQ(vof_elf_string_from_section(o.file, strtab, 0), "");
  EXPECT_STREQ(vof_elf_string_from_section(o.file, strtab, 1), "foo");
  EXPECT_EQ(vof_elf_string_from_section(o.file, strtab, unsigned(size)), nullptr);
  EXPECT_NE(report_log().find("invalid string offset " + std::to_string(size) +
                              " >= " + std::to_string(size) + " for section `.strtab'"),
            std::string::npos)
      << report_log();
  EXPECT_EQ(vof_elf_string_from_section(o.file, 999, 1), nullptr);
  // .text is no string table.
  EXPECT_EQ(vof_elf_string_from_section(o.file, 1, 1), nullptr);
  EXPECT_NE(report_log().find("attempt to load strings from a non-string section (number 1)"),
            std::string::npos);
}

TEST(ElfSpecialSections, NamesGiveTypesAndFlags) {
  struct {
    const char *name;
    bool rela;
    int type;  // -1: no entry
    uint64_t flags;
  } cases[] = {
      {".text", false, SHT_PROGBITS, SHF_ALLOC | SHF_EXECINSTR},
      {".text.hot", false, SHT_PROGBITS, SHF_ALLOC | SHF_EXECINSTR},
      {".textual", false, -1, 0},
      {".data1", false, SHT_PROGBITS, SHF_ALLOC | SHF_WRITE},
      {".debug_info", false, SHT_PROGBITS, 0},
      {".debug_str", false, -1, 0},
      {".rela.text", true, SHT_RELA, 0},
      {".rel.text", true, SHT_REL, 0},
      {".relx", true, -1, 0},
      {".relx", false, SHT_REL, 0},
      {".stabstr", false, SHT_STRTAB, 0},
      {".note.GNU-stack", false, SHT_PROGBITS, 0},
      {".note.foo", false, SHT_NOTE, 0},
      {".tbss", false, SHT_NOBITS, SHF_ALLOC | SHF_WRITE | SHF_TLS},
      {".init_array.5", false, SHT_INIT_ARRAY, SHF_ALLOC | SHF_WRITE},
      {".gnu.lto_main", false, SHT_PROGBITS, SHF_EXCLUDE},
  };
  for (auto c : cases) {
    const vof_elf_special_section *table = vof_elf_special_sections_by_letter[c.name[1] - 'b'];
    const vof_elf_special_section *e =
        table != nullptr ? _vof_elf_find_special_section(c.name, table, c.rela) : nullptr;
    if (c.type < 0) {
      EXPECT_EQ(e, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(e, nullptr) << c.name;
    EXPECT_EQ(int(e->type), c.type) << c.name;
    EXPECT_EQ(e->attributes, c.flags) << c.name;
  }
}

TEST(ElfHashes, KnownValues) {
  EXPECT_EQ(vof_elf_hash(""), 0u);
  EXPECT_EQ(vof_elf_hash("a"), 0x61u);
  EXPECT_EQ(vof_elf_hash("ab"), 0x672u);
  // Long names fold their top nibble back in.
  EXPECT_EQ(vof_elf_hash("abcdefghijklm"), 0x0a67bb8du);
  EXPECT_EQ(vof_elf_mul33_hash(""), 5381u);
  EXPECT_EQ(vof_elf_mul33_hash("a"), 5381u * 33 + 'a');
}

TEST(ElfLabels, LocalLabelNames) {
  struct {
    const char *name;
    bool local;
  } cases[] = {{".L1", true},     {"..x", true},  {"_.L_x", true}, {"L0\001", true},
               {"L0\002", false}, {"L00", false}, {"Lfoo", false}, {"foo", false}};
  for (auto c : cases) EXPECT_EQ(_vof_elf_local_label_test(nullptr, c.name), c.local) << c.name;
}

// Target memory for the image reader: one buffer at a base address.
struct TargetMemory {
  static inline std::vector<uint8_t> bytes;
  static inline vof_vma base = 0;
  static int read(vof_vma address, uint8_t *buffer, vof_size_type length) {
    if (address < base || address - base > bytes.size() || length > bytes.size() - (address - base))
      return 5;  // EIO
    std::memcpy(buffer, bytes.data() + (address - base), length);
    return 0;
  }
};

ElfImage loadable_image() {
  ElfBuilder b(true, 2, ET_EXEC);
  b.add_progbits(".text", 6, ElfBuilder::words({0x01000000, 0x81c3e008}));
  b.add_segment({PT_LOAD, 5, 0, 0x1000, 0x1000, 0, 0, 0x1000});
  ElfImage img = b.build();
  uint32_t end = img.layout.shoff + 40 * uint32_t(img.layout.section_names.size());
  img.put32(img.layout.phoff + 16, end);
  img.put32(img.layout.phoff + 20, end);
  return img;
}

TEST(ElfImageFromMemory, ReadsTheLoadedImage) {
  ElfImage img = loadable_image();
  TargetMemory::bytes = img.bytes;
  TargetMemory::base = 0x1000;
  Opened templ(testsupport::make_call_object().as_string());
  ASSERT_TRUE(templ.ok);
  vof_vma load_base = 1;
  vof *file = vof_elf_file_from_remote_memory(templ.file, 0x1000, img.bytes.size(), &load_base,
                                              TargetMemory::read);
  ASSERT_NE(file, nullptr) << vof_error_text(vof_last_error());
  EXPECT_EQ(load_base, 0u);
  EXPECT_STREQ(file->file_name, "<in-memory>");
  EXPECT_TRUE(vof_identify_format(file, vof_object, nullptr));
  EXPECT_NE(vof_section_by_name(file, ".text"), nullptr);
  EXPECT_TRUE(vof_close_file(file));
}

TEST(ElfImageFromMemory, HeadersBeyondTheGivenSizeAreRefused) {
  struct {
    const char *what;
    void (*mutate)(ElfImage &);
  } cases[] = {
      {"huge program header count", [](ElfImage &i) { i.set_ehdr16(44, 0xfff0); }},
      {"segment beyond the size", [](ElfImage &i) { i.put32(i.layout.phoff + 16, 0x7fffffff); }},
      {"no loadable segment", [](ElfImage &i) { i.put32(i.layout.phoff, PT_NOTE); }},
  };
  Opened templ(testsupport::make_call_object().as_string());
  ASSERT_TRUE(templ.ok);
  for (auto c : cases) {
    ElfImage img = loadable_image();
    c.mutate(img);
    TargetMemory::bytes = img.bytes;
    TargetMemory::base = 0x1000;
    vof_set_error(vof_error_none);
    vof *file = vof_elf_file_from_remote_memory(templ.file, 0x1000, img.bytes.size(), nullptr,
                                                TargetMemory::read);
    EXPECT_EQ(file, nullptr) << c.what;
    EXPECT_EQ(vof_last_error(), vof_error_wrong_format) << c.what;
    if (file != nullptr) {
      EXPECT_TRUE(vof_close_file(file));
    }
  }
}

}  // namespace

namespace {

TEST(ElfNewFile, WritableFilesGetOutputDataAndSpecialSectionTypes) {
  std::string path = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                     "/elf-new-file-" + std::to_string(getpid()) + ".o";
  vof *file = vof_openw(path.c_str(), "elf32-sparc");
  ASSERT_NE(file, nullptr);
  ASSERT_TRUE(vof_assign_format(file, vof_object));
  vof_elf_file_data *t = elf_data_of(file);
  ASSERT_NE(t, nullptr);
  ASSERT_NE(t->output, nullptr);
  EXPECT_EQ(t->output->program_header_size, ~uint64_t(0));
  EXPECT_EQ(t->object_id, unsigned(SPARC_ELF_DATA));

  struct {
    const char *name;
    uint32_t flags;
    uint32_t type;
    uint64_t sh_flags;
  } cases[] = {
      {".data", ALLOC | LOAD | HAS_CONTENTS, 0, 0},
      {".bss", 0, SHT_NOBITS, SHF_ALLOC | SHF_WRITE},
      {".init_array", ALLOC | LOAD | HAS_CONTENTS, SHT_INIT_ARRAY, SHF_ALLOC | SHF_WRITE},
      {".mine", 0, 0, 0},
  };
  for (auto c : cases) {
    vof_section *s = vof_new_section_with_flags(file, c.name, c.flags);
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_EQ(elf_data_of(s)->this_header.sh_type, c.type) << c.name;
    EXPECT_EQ(elf_data_of(s)->this_header.sh_flags, c.sh_flags) << c.name;
    EXPECT_TRUE(s->uses_rela) << c.name;
  }
  vof_close_without_writing(file);
  std::remove(path.c_str());
}

}  // namespace

namespace {

// Each string table names the previous one as its link: making the first
// walks the whole chain.
TEST(ElfSections, LongDependencyChainsEndCleanly) {
  ElfBuilder b;
  const int n = 5000;
  for (int i = 1; i <= n; ++i) {
    testsupport::ElfSectionDesc s;
    s.name = ".s";
    s.type = SHT_STRTAB;
    s.data = {0, 'x', 0};
    s.addralign = 1;
    s.link = uint32_t(i - 1);
    b.add_section(s);
  }
  Opened o(b.build().as_string());
  EXPECT_FALSE(o.ok);
  EXPECT_NE(report_log().find("loop in section dependencies detected"), std::string::npos);
}

}  // namespace
