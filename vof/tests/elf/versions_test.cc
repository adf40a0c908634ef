// Dynamic objects: dynamic symbols with their versions, the version
// requirement chain, and the private-data dump of program headers, the
// dynamic section and version references.
#include <gtest/gtest.h>

#include <cstdio>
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
using testsupport::ElfSectionDesc;

// Discards the library's reports. Opened installs it for the life of one file, so the tests judge
// return values, vof_last_error and the tables that were read.
void ignore_report(const char *, va_list) {}

std::vector<uint8_t> be(std::initializer_list<uint32_t> words) {
  return ElfBuilder::words(std::vector<uint32_t>(words));
}

// The high byte goes first, so 0x8003 becomes 80 03.
std::vector<uint8_t> be16(std::initializer_list<uint16_t> halves) {
  std::vector<uint8_t> out;
  for (uint16_t h : halves) {
    out.push_back(h >> 8);
    out.push_back(h & 0xff);
  }
  return out;
}

// Joins fields of different widths with no padding between them, so the byte counts written into
// the records are true offsets.
std::vector<uint8_t> cat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto &p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Offsets in the dynamic string table below.
constexpr uint32_t kLibc = 1, kGlibc20 = 9, kGlibc21 = 19, kLibm = 29, kM1 = 37, kFoo = 41,
                   kLibx = 45;
// The constants above count bytes from the leading null: libc.so fills 1 to 7, its end is at 8,
// and GLIBC_2.0 starts at 9. Changing a string moves all that follow it. The literal's own
// terminator ends libx.so.
const char kDynstr[] = "\0libc.so\0GLIBC_2.0\0GLIBC_2.1\0libm.so\0M_1\0foo\0libx.so";

// A shared object with one versioned dynamic symbol.  `third_next` is the
// vn_next of the second requirement (0 ends the chain before the third).
ElfImage shared_object(uint32_t second_next) {
  ElfBuilder b(true, EM_SPARC, ET_DYN);
  ElfSectionDesc dynstr{
      ".dynstr", SHT_STRTAB, 2, std::vector<uint8_t>(kDynstr, kDynstr + sizeof kDynstr), 0, 0, 1};
  // Sections are added so that an index is known before another section links to it: strings, then
  // symbols, then versions.
  int s_dynstr = b.add_section(dynstr);
  // After the null entry comes foo: value 0x104, size 8, global function, in section 5. That
  // number is the place of .text in the order of the add_section calls, so a section added before
  // .text would break it.
  ElfSectionDesc dynsym{
      ".dynsym",
      SHT_DYNSYM,
      2,
      cat({std::vector<uint8_t>(16, 0), be({kFoo, 0x104, 8}), {0x12, 0}, be16({5})}),
      0,
      0,
      4,
      16,
      uint32_t(s_dynstr),
      1};
  int s_dynsym = b.add_section(dynsym);
  // One half word for each dynamic symbol. For foo, 0x8003 is the hidden bit 0x8000 with version
  // index 3, the index that the libm.so requirement gives to M_1.
  ElfSectionDesc versym{
      ".gnu.version", SHT_GNU_versym, 2, be16({0, 0x8003}), 0, 0, 2, 2, uint32_t(s_dynsym), 0};
  b.add_section(versym);
  // Three requirement records are announced; the chain may stop after two.
  auto verneed = cat({be16({1, 1}), be({kLibc, 16, 32}),  // libc.so
                      be({0x0d696910}), be16({0, 2}), be({kGlibc20, 0}), be16({1, 1}),
                      be({kLibm, 16, second_next}),  // libm.so
                      be({0x00000001}), be16({0, 3}), be({kM1, 0}), be16({1, 1}),
                      be({kLibx, 16, 0}),  // libx.so
                      be({0x00000002}), be16({0, 4}), be({kGlibc21, 0})});
  // Each requirement is 16 bytes followed by its one 16-byte auxiliary record. That is why the
  // auxiliary offset is 16 and the step to the next requirement is 32.
  ElfSectionDesc vr{
      ".gnu.version_r", SHT_GNU_verneed, 2, verneed, 0, 0, 4, 0, uint32_t(s_dynstr), 3};
  b.add_section(vr);
  ElfSectionDesc text{".text", SHT_PROGBITS, 6, be({0x81c3e008, 0x01000000}), 0, 0x100, 4};
  b.add_section(text);
  // Pairs of tag and value: the needed library, the soname, a processor-specific tag, and the null
  // pair that ends the list.
  ElfSectionDesc dyn{
      ".dynamic", SHT_DYNAMIC,        3, be({1, kLibc, 14, kLibx, 0x70000001, 5, 0, 0}), 0, 0, 4,
      8,          uint32_t(s_dynstr), 0};
  b.add_section(dyn);
  b.add_segment({PT_LOAD, 0x200005, 0, 0, 0, 0x200, 0x300, 0x1000});
  return b.build();
}

struct Opened {
  vof *file = nullptr;
  bool ok = false;
  vof_error_handler previous;
  explicit Opened(const std::string &bytes) {
    // Installed before the file is opened, so that reports from opening and identifying are
    // dropped too.
    previous = vof_install_error_handler(ignore_report);
    file = testsupport::open_bytes(bytes, "elf32-sparc");
    if (file != nullptr) ok = vof_identify_format(file, vof_object, nullptr);
  }
  // The file is closed while the reports are still ignored, and only then does the former handler
  // return.
  ~Opened() {
    if (file != nullptr) {
      EXPECT_TRUE(vof_close_file(file));
    }
    vof_install_error_handler(previous);
  }
};

TEST(ElfVersions, DynamicSymbolCarriesItsRequiredVersion) {
  Opened o(shared_object(32).as_string());
  ASSERT_TRUE(o.ok) << vof_error_text(vof_last_error());
  EXPECT_TRUE(o.file->flags & DYNAMIC);
  int64_t size = vof_dynamic_symtab_size(o.file);
  ASSERT_GT(size, 0);
  std::vector<asymbol *> syms(size_t(size) / sizeof(asymbol *) + 1);
  // The null entry at the start of the table is not counted, so foo is the only symbol.
  ASSERT_EQ(vof_read_dynamic_symtab(o.file, syms.data()), 1);
  EXPECT_STREQ(syms[0]->name, "foo");
  EXPECT_EQ(syms[0]->flags, SYM_GLOBAL | SYM_FUNCTION | SYM_DYNAMIC);
  EXPECT_STREQ(syms[0]->section->name, ".text");
  EXPECT_EQ(syms[0]->value, 4u);  // section-relative in a shared object
  bool hidden = false;
  EXPECT_STREQ(
      vof_elf_symbol_name(o.file, &elf_data_of(o.file)->dynsymtab_header,
                          &reinterpret_cast<vof_elf_symbol *>(syms[0])->elf_record, nullptr),
      "foo");
  // The name query above gives plain foo; the version comes separately, through the index 3 in
  // .gnu.version, and hidden is set from the top bit of that entry.
  EXPECT_STREQ(o.file->vector->op_symbol_version_string(o.file, syms[0], &hidden), "M_1");
  EXPECT_TRUE(hidden);
  EXPECT_EQ(elf_data_of(o.file)->version_need_count, 3u);
}

TEST(ElfVersions, ChainEndsAtTheFirstZeroNext) {
  Opened o(shared_object(0).as_string());
  ASSERT_TRUE(o.ok);
  ASSERT_TRUE(_vof_elf_read_version_tables(o.file, false));
  vof_elf_file_data *t = elf_data_of(o.file);
  // Three records are announced, but the second one has a next offset of 0, so the count drops to
  // the two that were reached.
  ASSERT_EQ(t->version_need_count, 2u);
  EXPECT_STREQ(t->version_needs[0].vn_file_text, "libc.so");
  EXPECT_EQ(t->version_needs[0].vn_next_record, &t->version_needs[1]);
  EXPECT_STREQ(t->version_needs[1].vn_file_text, "libm.so");
  EXPECT_EQ(t->version_needs[1].vn_next_record, nullptr);
}

TEST(ElfVersions, DefaultVersionComesFromTheSoname) {
  Opened o(shared_object(32).as_string());
  ASSERT_TRUE(o.ok);
  // The name the link records for the library before it reads its versions.
  vof_elf_set_needed_name(o.file, "libx.so");
  // Passing true asks for a default definition besides the tables in the file.
  ASSERT_TRUE(_vof_elf_read_version_tables(o.file, true));
  vof_elf_file_data *t = elf_data_of(o.file);
  // Highest vna_other is 4, so the default definition takes index 5.
  ASSERT_EQ(t->version_definition_count, 5u);
  // Index n sits in slot n - 1, so definition 5 is the last of the five.
  EXPECT_EQ(t->version_definitions[4].vd_ndx, 5);
  EXPECT_STREQ(t->version_definitions[4].vd_name_text, "libx.so");
}

TEST(ElfVersions, BrokenRequirementsAreRefused) {
  struct {
    const char *what;
    void (*mutate)(ElfImage &);
  } cases[] = {
      {"count zero", [](ElfImage &i) { i.set_shdr32(i.section_index(".gnu.version_r"), 28, 0); }},
      {"aux beyond the section",
       [](ElfImage &i) {
         // Byte 8 of the first requirement is the offset of its auxiliary record, after two half
         // words and the file name. The section is only 96 bytes long, so 0x1000 leads outside it.
         i.put32(i.layout.section_offsets[i.section_index(".gnu.version_r")] + 8, 0x1000);
       }},
      {"file name beyond the strings",
       [](ElfImage &i) {
         // Byte 4 is the file name's offset, and the string table has 53 bytes.
         i.put32(i.layout.section_offsets[i.section_index(".gnu.version_r")] + 4, 0x1000);
       }},
  };
  for (auto c : cases) {
    // A new image for each case, so that one case's damage does not reach the next.
    ElfImage img = shared_object(32);
    c.mutate(img);
    Opened o(img.as_string());
    // Identifying the file still succeeds; the damage shows only when the tables are read.
    ASSERT_TRUE(o.ok) << c.what;
    // Cleared so that the code checked below can come only from this read.
    vof_set_error(vof_error_none);
    EXPECT_FALSE(_vof_elf_read_version_tables(o.file, false)) << c.what;
    EXPECT_EQ(vof_last_error(), vof_error_bad_value) << c.what;
    // After a failure no half-read table may stay attached to the file.
    EXPECT_EQ(elf_data_of(o.file)->version_needs, nullptr);
    EXPECT_EQ(elf_data_of(o.file)->version_need_count, 0u);
  }
}

TEST(ElfVersions, PrivateDataDump) {
  Opened o(shared_object(0).as_string());
  ASSERT_TRUE(o.ok);
  char *text = nullptr;
  size_t len = 0;
  FILE *f = open_memstream(&text, &len);
  ASSERT_TRUE(vof_print_private_data(o.file, f));
  // The buffer and its length are settled only by closing the stream, and the buffer is then the
  // caller's to free.
  std::fclose(f);
  std::string out(text, len);
  std::free(text);
  // The segment flags 0x200005 print as r-x with the unnamed rest in hex, and alignment 0x1000 as
  // 2**12. A tag without a name prints as its number. libx.so is absent from the references
  // because the chain ends after libm.so.
  EXPECT_EQ(out,
            "\n"
            "Program Header:\n"
            "    LOAD off    0x00000000 vaddr 0x00000000 paddr 0x00000000 align 2**12\n"
            "         filesz 0x00000200 memsz 0x00000300 flags r-x 200000\n"
            "\n"
            "Dynamic Section:\n"
            "  NEEDED               libc.so\n"
            "  SONAME               libx.so\n"
            "  0x70000001           0x00000005\n"
            "\n"
            "Version References:\n"
            "  required from libc.so:\n"
            "    0x0d696910 0x00 02 GLIBC_2.0\n"
            "  required from libm.so:\n"
            "    0x00000001 0x00 03 M_1\n");
}

}  // namespace

namespace {

TEST(ElfVersions, SymbolPrintedInFullShowsSectionSizeVersionAndName) {
  Opened o(shared_object(32).as_string());
  ASSERT_TRUE(o.ok);
  std::vector<asymbol *> syms(size_t(vof_dynamic_symtab_size(o.file)) / sizeof(asymbol *) + 1);
  ASSERT_EQ(vof_read_dynamic_symtab(o.file, syms.data()), 1);
  struct {
    vof_print_symbol_type how;
    const char *suffix;
  } cases[] = {
      {vof_print_symbol_name, "foo"},
      {vof_print_symbol_more, "elf 00000004 800a"},
      {vof_print_symbol_all, " .text\t00000008 (M_1)        foo"},
  };
  for (auto c : cases) {
    char *text = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&text, &len);
    vof_print_symbol(o.file, f, syms[0], c.how);
    std::fclose(f);
    std::string out(text, len);
    std::free(text);
    // Checked first, because the subtraction below would wrap round on shorter output and substr
    // would throw.
    ASSERT_GE(out.size(), std::strlen(c.suffix)) << out;
    // Only the tail is compared, so whatever is printed before it stays open.
    EXPECT_EQ(out.substr(out.size() - std::strlen(c.suffix)), c.suffix) << out;
  }
}

}  // namespace
