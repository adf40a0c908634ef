// Objects whose lengths and sizes lie: an attributes section whose vendor
// section over-runs, and symbol and relocation tables larger than the file.
// Each once read past a buffer or sized a vector of a gigabyte or more.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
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
  explicit Opened(const ElfImage &img) {
    report_log().clear();
    previous = vof_install_error_handler(record);
    file = testsupport::open_bytes(img.as_string(), "elf32-sparc");
    if (file != nullptr) ok = vof_identify_format(file, vof_object, nullptr);
  }
  ~Opened() {
    if (file != nullptr) {
      EXPECT_TRUE(vof_close_file(file));
    }
    vof_install_error_handler(previous);
  }
};

constexpr uint32_t kShSize = 20;  // sh_size in a section header

// A "gnu" vendor section of 26 bytes holding three file sub-sections of six
// bytes, each ending in a string attribute with no room for its string.  A
// reader that steps one byte past each sub-section ends three bytes past where
// its length count says, and the next vendor length is read beyond the end.
std::vector<uint8_t> overrunning_attributes() {
  std::vector<uint8_t> a{'A', 0, 0, 0, 26, 'g', 'n', 'u', 0};
  for (int i = 0; i < 3; ++i) a.insert(a.end(), {1, 0, 0, 0, 6, 5, 0});
  a.insert(a.end(), {0, 0});
  return a;
}

TEST(CorruptObjects, AttributeSubsectionsDoNotCarryReadingPastTheEnd) {
  ElfBuilder b;
  b.add_progbits(".text", 6, ElfBuilder::words({0x01000000}));
  b.add_section({".gnu.attributes", 0x6ffffff5, 0, overrunning_attributes(), 0, 0, 1});
  Opened o(b.build());
  ASSERT_TRUE(o.ok) << vof_error_text(vof_last_error());
  EXPECT_EQ(report_log(), "");
}

TEST(CorruptObjects, SymbolTableLargerThanTheFileSizesNoHugeVector) {
  ElfImage img = testsupport::make_call_object();
  img.set_shdr32(img.layout.symtab_index, kShSize, 0x7ffffff0);
  Opened o(img);
  ASSERT_TRUE(o.ok);
  EXPECT_NE(report_log().find("has a corrupt section with a size (7ffffff0) larger than the "
                              "file size"),
            std::string::npos)
      << report_log();
  int64_t bytes = vof_symtab_size(o.file);
  ASSERT_GT(bytes, 0);
  EXPECT_LE(bytes, int64_t(img.bytes.size())) << "bounded by what the file holds";
  std::vector<asymbol *> symbols(size_t(bytes) / sizeof(asymbol *) + 1);
  EXPECT_EQ(vof_read_symtab(o.file, symbols.data()), -1);
  EXPECT_EQ(vof_last_error(), vof_error_file_truncated);
  // The symbol reader nm uses fails the same way.
  void *table = nullptr;
  unsigned entry_size = 0;
  EXPECT_EQ(o.file->vector->op_read_compact_symbols(o.file, false, &table, &entry_size), -1);
  EXPECT_EQ(table, nullptr);
}

TEST(CorruptObjects, RelocationTableLargerThanTheFileSizesNoHugeVector) {
  ElfImage img = testsupport::make_call_object();
  img.set_shdr32(img.section_index(".rela.text"), kShSize, 0x7ffffff8);
  Opened o(img);
  ASSERT_TRUE(o.ok);
  EXPECT_NE(report_log().find("has a corrupt section with a size (7ffffff8)"), std::string::npos)
      << report_log();
  vof_section *text = vof_section_by_name(o.file, ".text");
  ASSERT_NE(text, nullptr);
  int64_t bytes = vof_reloc_vector_size(o.file, text);
  EXPECT_LE(bytes, int64_t(img.bytes.size())) << "bounded by what the file holds";
  std::vector<asymbol *> symbols(size_t(vof_symtab_size(o.file)) / sizeof(asymbol *) + 1);
  ASSERT_GE(vof_read_symtab(o.file, symbols.data()), 0);
  std::vector<vof_reloc_entry *> relocs(size_t(bytes) / sizeof(vof_reloc_entry *) + 1);
  EXPECT_EQ(vof_read_section_relocs(o.file, text, relocs.data(), symbols.data()), -1);
  EXPECT_EQ(vof_last_error(), vof_error_file_truncated);
  // The sound table of .data still reads.
  vof_section *data = vof_section_by_name(o.file, ".data");
  std::vector<vof_reloc_entry *> data_relocs(
      size_t(vof_reloc_vector_size(o.file, data)) / sizeof(vof_reloc_entry *) + 1);
  EXPECT_EQ(vof_read_section_relocs(o.file, data, data_relocs.data(), symbols.data()), 1);
}

// A shared object whose dynamic relocation table claims more than the file.
ElfImage shared_object_with_dynamic_relocs(uint32_t rela_size) {
  const char dynstr[] = "\0foo";
  ElfBuilder b(true, 2, 3);
  int str = b.add_section(
      {".dynstr", 3, 2, std::vector<uint8_t>(dynstr, dynstr + sizeof dynstr), 0, 0, 1});
  std::vector<uint8_t> sym(16, 0);
  auto foo = ElfBuilder::words({1, 0x100, 4});
  sym.insert(sym.end(), foo.begin(), foo.end());
  sym.insert(sym.end(), {0x12, 0, 0, 4});
  int dynsym = b.add_section({".dynsym", 11, 2, sym, 0, 0, 4, 16, uint32_t(str), 1});
  b.add_section({".text", 1, 6, ElfBuilder::words({0x81c3e008, 0x01000000}), 0, 0x100, 4});
  b.add_section(
      {".rela.dyn", 4, 2, ElfBuilder::words({0x100, 0x114, 0}), 0, 0, 4, 12, uint32_t(dynsym), 0});
  ElfImage img = b.build();
  img.set_shdr32(img.section_index(".rela.dyn"), kShSize, rela_size);
  return img;
}

TEST(CorruptObjects, DynamicRelocationTableLargerThanTheFileSizesNoHugeVector) {
  Opened sound(shared_object_with_dynamic_relocs(12));
  ASSERT_TRUE(sound.ok);
  EXPECT_EQ(vof_dynamic_reloc_size(sound.file), int64_t(2 * sizeof(vof_reloc_entry *)));

  ElfImage img = shared_object_with_dynamic_relocs(0x7ffffff8);
  Opened o(img);
  ASSERT_TRUE(o.ok);
  int64_t bytes = vof_dynamic_reloc_size(o.file);
  ASSERT_GT(bytes, 0);
  EXPECT_LE(bytes, int64_t(img.bytes.size())) << "bounded by what the file holds";
  std::vector<asymbol *> symbols(size_t(vof_dynamic_symtab_size(o.file)) / sizeof(asymbol *) + 1);
  ASSERT_EQ(vof_read_dynamic_symtab(o.file, symbols.data()), 1);
  std::vector<vof_reloc_entry *> relocs(size_t(bytes) / sizeof(vof_reloc_entry *) + 1);
  EXPECT_EQ(o.file->vector->op_read_dynamic_relocs(o.file, relocs.data(), symbols.data()), -1);
  EXPECT_EQ(vof_last_error(), vof_error_file_truncated);
}

}  // namespace
