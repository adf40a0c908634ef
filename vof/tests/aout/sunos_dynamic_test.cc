// Reading SunOS dynamic information: the __DYNAMIC structure and link
// structure at the start of the data, the dynamic symbols (whose index 0 is
// a real string), the dynamic relocations, NMAGIC offsets and the files
// whose information is missing or invalid.
#include <gtest/gtest.h>

#include "vof/tests/aout/aout_fixtures.h"

namespace {

using aout_test::be32;
using aout_test::opened;

// A dynamic object: text of 0x20 bytes, data holding __DYNAMIC, the link
// structure, two dynamic symbols, their strings and one dynamic relocation.
std::string dynamic_image(uint32_t magic, uint32_t version, bool dynamic_flag = true) {
  aout_test::image im;
  im.magic = magic;
  im.flags = dynamic_flag ? 0x80 : 0;
  im.text = std::string(0x20, '\0');
  aout_exec_header h = im.header();
  aout_layout l;
  h.a_data = 0x100;
  EXPECT_TRUE(aout_compute_layout(h, &l));
  file_ptr data_off = l.data_offset;
  vof_vma data_vma = l.data_vma;
  // NMAGIC files record offsets 32 short.
  uint32_t shift = magic == AOUT_NMAGIC ? 32 : 0;
  uint32_t syms_at = 12 + 56, strs_at = syms_at + 24, rel_at = strs_at + 8, hash_at = rel_at + 12;
  std::string data = be32(version) + be32(0) + be32(uint32_t(data_vma + 12));
  uint32_t words[14] = {0,
                        0,
                        0,
                        0,
                        0,
                        uint32_t(data_off + rel_at - shift),
                        uint32_t(data_off + hash_at - shift),
                        uint32_t(data_off + syms_at - shift),
                        0,
                        1,
                        uint32_t(data_off + strs_at - shift),
                        8,
                        0x2000,
                        0};
  for (uint32_t w : words) data += be32(w);
  data += aout_test::nlist(0, N_TEXT | N_EXT, 0x4) + aout_test::nlist(4, N_UNDF | N_EXT, 0);
  data += std::string("foo\0bar\0", 8);
  data += aout_test::ext_reloc(0x10, 1, true, 22, 0);
  data.resize(0x100, '\0');
  im.data = data;
  return im.bytes();
}

TEST(AoutDynamic, SymbolsAndRelocations) {
  opened f(dynamic_image(AOUT_OMAGIC, 3));
  ASSERT_TRUE(f);
  EXPECT_TRUE(f.file->flags & DYNAMIC);
  int64_t size = vof_dynamic_symtab_size(f.file);
  ASSERT_EQ(size, int64_t(3 * sizeof(asymbol *)));
  asymbol *syms[3];
  ASSERT_EQ(vof_read_dynamic_symtab(f.file, syms), 2);
  EXPECT_STREQ(syms[0]->name, "foo");  // index 0 is a real string here
  EXPECT_STREQ(syms[1]->name, "bar");
  EXPECT_TRUE(syms[0]->flags & SYM_DYNAMIC);
  EXPECT_TRUE(vof_is_und_section(syms[1]->section));

  ASSERT_EQ(vof_dynamic_reloc_size(f.file), int64_t(2 * sizeof(vof_reloc_entry *)));
  vof_reloc_entry *relocs[2];
  ASSERT_EQ(vof_read_dynamic_relocs(f.file, relocs, syms), 1);
  EXPECT_EQ(*relocs[0]->symbol_ref, syms[1]);
  EXPECT_STREQ(relocs[0]->howto->name, "JMP_SLOT");
}

TEST(AoutDynamic, NmagicOffsetsAreMovedByTheHeader) {
  opened f(dynamic_image(AOUT_NMAGIC, 2));
  ASSERT_TRUE(f);
  asymbol *syms[3];
  ASSERT_EQ(vof_read_dynamic_symtab(f.file, syms), 2);
  EXPECT_STREQ(syms[1]->name, "bar");
}

TEST(AoutDynamic, VersionOneHasNoSymbols) {
  opened f(dynamic_image(AOUT_OMAGIC, 1));
  ASSERT_TRUE(f);
  EXPECT_EQ(vof_dynamic_symtab_size(f.file), -1);
  EXPECT_EQ(vof_last_error(), vof_error_no_symbols);
}

TEST(AoutDynamic, StaticFileIsInvalidOperation) {
  opened f(dynamic_image(AOUT_OMAGIC, 3, false));
  ASSERT_TRUE(f);
  EXPECT_EQ(vof_dynamic_symtab_size(f.file), -1);
  EXPECT_EQ(vof_last_error(), vof_error_invalid_operation);
}

TEST(AoutDynamic, StringsPastTheFileFail) {
  std::string bytes = dynamic_image(AOUT_OMAGIC, 3);
  // symbol_size (link word 11) made larger than the file.
  aout_exec_header h{};
  h.a_info = AOUT_OMAGIC;
  h.a_text = 0x20;
  aout_layout l;
  ASSERT_TRUE(aout_compute_layout(h, &l));
  bytes.replace(size_t(l.data_offset) + 12 + 44, 4, be32(0x7fffffff));
  opened f(bytes);
  ASSERT_TRUE(f);
  asymbol *syms[3];
  EXPECT_EQ(vof_read_dynamic_symtab(f.file, syms), -1);
}

}  // namespace
