// Tests of the public ELF queries that programs use instead of the ELF
// layer's records: a symbol's size and type, and the file's machine.
#include "vof/elf_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/elf_builder.h"
#include "tests/support/vof_memory.h"
#include "vof/tests/elf/write_fixtures.h"

namespace {

// Each test calls open once to turn an in-memory image into a file and its symbol table, looks
// symbols up by name and puts the queries to them. SetUp prepares the library first. TearDown runs
// even when an assertion ends a test early, so the null and zero defaults of the members stand for
// the steps that were not reached.
class ElfQueries : public testing::Test {
 protected:
  void SetUp() override { vof_library_init(); }
  // Only the pointer array is freed here, not the records it points to; freeing a null array is
  // harmless.
  void TearDown() override {
    std::free(symbols_);
    if (file_ != nullptr) static_cast<void>(vof_close_file(file_));
  }
  // Opens the image as an object and reads its symbol table.
  void open(const testsupport::ElfImage &image) {
    file_ = testsupport::open_bytes(image.as_string());
    // A fatal assertion returns from open, not from the test that called it; symbol() then finds
    // nothing, because count_ is still 0.
    ASSERT_NE(file_, nullptr);
    ASSERT_TRUE(vof_identify_format(file_, vof_object, nullptr));
    // The size is in bytes, so it goes to malloc unscaled.
    int64_t storage = vof_symtab_size(file_);
    ASSERT_GT(storage, 0);
    symbols_ = static_cast<asymbol **>(std::malloc(static_cast<size_t>(storage)));
    // A failed read gives a negative count, and the loop in symbol() then runs zero times.
    count_ = vof_read_symtab(file_, symbols_);
    ASSERT_GE(count_, 0);
  }
  // Linear search in which the first match wins and null means no such name. Unnamed symbols are
  // skipped, because comparing a std::string with a null pointer is undefined.
  const asymbol *symbol(const std::string &name) const {
    for (int64_t i = 0; i < count_; ++i)
      if (symbols_[i]->name != nullptr && name == symbols_[i]->name) return symbols_[i];
    return nullptr;
  }
  vof *file_ = nullptr;
  asymbol **symbols_ = nullptr;
  int64_t count_ = 0;
};

TEST_F(ElfQueries, SymbolSizeAndTypeComeFromTheTable) {
  testsupport::ElfBuilder b;
  int text = b.add_progbits(".text", 6, testsupport::ElfBuilder::words({0x81c3e008, 0x01000000}));
  int data = b.add_progbits(".data", 3, {0, 0, 0, 0});
  // The third field is the size and the fifth the type: func is given 8 and 2, and the table below
  // expects them back.
  b.add_symbol({"func", 0, 8, 1, 2, 0, static_cast<uint16_t>(text)});
  b.add_symbol({"var", 0, 4, 1, 1, 0, static_cast<uint16_t>(data)});
  // Size 0 is a real answer for an ELF symbol, so vof_is_elf_symbol has to tell it from the 0
  // given for a plain record. Type 13 must come back as the bare number.
  b.add_symbol({"odd", 4, 0, 0, 13, 0, static_cast<uint16_t>(text)});
  open(b.build());

  struct {
    const char *name;
    vof_size_type size;
    unsigned type;
  } expected[] = {{"func", 8, 2}, {"var", 4, 1}, {"odd", 0, 13}};
  for (const auto &e : expected) {
    const asymbol *s = symbol(e.name);
    ASSERT_NE(s, nullptr) << e.name;
    EXPECT_TRUE(vof_is_elf_symbol(s)) << e.name;
    EXPECT_EQ(vof_elf_symbol_size(s), e.size) << e.name;
    EXPECT_EQ(vof_elf_symbol_type(s), e.type) << e.name;
  }
  // The builder was given no machine here, so this is its default, EM_SPARC.
  EXPECT_EQ(vof_elf_machine(file_), 2u);
}

TEST_F(ElfQueries, OtherSymbolsHaveNoElfRecord) {
  // The second argument is the machine number that the query must return.
  open(testsupport::make_call_object(true, 43));
  EXPECT_EQ(vof_elf_machine(file_), 43u);

  // A synthetic copy of an ELF symbol and a symbol of no file are plain
  // records: reading them as ELF ones would run past their end.
  asymbol copy = *symbol("foo");
  // Among the copied fields this flag is the only one that differs from the original, so it alone
  // has to mark the copy as plain.
  copy.flags |= SYM_SYNTHETIC;
  asymbol loose{};
  loose.name = "loose";
  const asymbol *plain[] = {&copy, &loose};
  for (const asymbol *s : plain) {
    EXPECT_FALSE(vof_is_elf_symbol(s)) << s->name;
    EXPECT_EQ(vof_elf_symbol_size(s), 0u) << s->name;
    EXPECT_EQ(vof_elf_symbol_type(s), 0u) << s->name;
  }
  EXPECT_EQ(vof_elf_machine(nullptr), 0u);
}

}  // namespace

namespace {

// The setters an assembler uses reach the written file: section type and
// entry size, a symbol's size, visibility and common alignment, header
// flags and the attribute section's bytes.
TEST(ElfOutputSetters, ReachTheWrittenFile) {
  elfwrite_test::diagnostics quiet;
  elfwrite_test::output_path path("elfsetters");
  vof *file = elfwrite_test::new_output(path.c_str(), HAS_RELOC | HAS_SYMS);
  ASSERT_NE(file, nullptr);
  vof_section *strings = elfwrite_test::add_section(
      file, ".rodata.str", ALLOC | LOAD | READONLY | DATA | HAS_CONTENTS | MERGE | STRINGS, 0, 4,
      0);
  vof_section *zeros = elfwrite_test::add_section(file, ".zeros", ALLOC | HAS_CONTENTS, 0, 8, 2);
  ASSERT_TRUE(strings != nullptr && zeros != nullptr);
  EXPECT_TRUE(vof_elf_set_section_entsize(strings, 1));
  EXPECT_TRUE(vof_elf_set_section_type(zeros, 8));
  zeros->flags &= ~uint32_t(HAS_CONTENTS);
  asymbol *sized = elfwrite_test::add_symbol(file, "sized", strings, 0, SYM_GLOBAL | SYM_OBJECT);
  // For a common symbol the value given here is its size. The file keeps the alignment in the
  // value field instead, so 24 and the alignment 4 set below come back as size 24 and value 4.
  asymbol *common = elfwrite_test::add_symbol(file, "common", vof_com_section_ptr, 24, SYM_GLOBAL);
  EXPECT_TRUE(vof_elf_set_symbol_size(sized, 3));
  EXPECT_TRUE(vof_elf_set_symbol_other(sized, 2));
  EXPECT_TRUE(vof_elf_set_common_alignment(common, 4));
  asymbol *table[] = {sized, common, nullptr};
  ASSERT_TRUE(vof_assign_symbol_table(file, table, 2));
  EXPECT_TRUE(vof_elf_add_header_flags(file, 0x100));
  vof_elf_add_int_attribute(file, 1, 4, 3);
  // The size depends on the attributes added so far, so it is asked for after the last one; the
  // section and the buffer are both made to fit it.
  vof_size_type size = vof_elf_attributes_section_size(file);
  ASSERT_GT(size, 0u);
  EXPECT_STREQ(vof_elf_attributes_section_name(file), ".gnu.attributes");
  vof_section *attrs =
      elfwrite_test::add_section(file, ".gnu.attributes", READONLY | HAS_CONTENTS, 0, size, 0);
  ASSERT_NE(attrs, nullptr);
  EXPECT_TRUE(vof_elf_set_section_type(attrs, vof_elf_attributes_section_type(file)));
  std::string bytes(size_t(size), '\0');
  vof_elf_set_obj_attr_contents(file, reinterpret_cast<uint8_t *>(bytes.data()), size);
  // The literal holds four bytes: a, b, the written null and its own terminator. The first
  // contents call lays the file out, so types, sizes, symbols and flags are set before it.
  ASSERT_TRUE(vof_set_section_contents(file, strings, "ab\0", 0, 4));
  ASSERT_TRUE(vof_set_section_contents(file, attrs, bytes.data(), 0, size));
  ASSERT_TRUE(vof_close_file(file)) << vof_error_text(vof_last_error());

  elfwrite_test::raw_elf out(path.bytes());
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(out.flags & 0x100u, 0x100u);
  const auto &sections = out.sections;
  // A missing section gives -1 and index 0 is the null section, so the checks ask for more than 0.
  int s = out.index_of(".rodata.str"), z = out.index_of(".zeros"),
      a = out.index_of(".gnu.attributes");
  ASSERT_TRUE(s > 0 && z > 0 && a > 0);
  EXPECT_EQ(sections[size_t(s)].entsize, 1u);
  EXPECT_EQ(sections[size_t(z)].type, 8u);
  EXPECT_EQ(sections[size_t(a)].type, 0x6ffffff5u);
  // Format version 'A', then the "gnu" vendor block ending with tag 4 = 3.
  std::string contents = out.contents(".gnu.attributes");
  ASSERT_GE(contents.size(), 2u);
  EXPECT_EQ(contents[0], 'A');
  EXPECT_EQ(contents.substr(contents.size() - 2), std::string("\x04\x03", 2));
  // Without these two marks a symbol missing from the file would skip its checks and the test
  // would still pass.
  bool saw_sized = false, saw_common = false;
  for (const elfwrite_test::raw_symbol &sym : out.symbols()) {
    if (sym.name == "sized") {
      saw_sized = true;
      EXPECT_EQ(sym.size, 3u);
      EXPECT_EQ(sym.other, 2u);
    } else if (sym.name == "common") {
      saw_common = true;
      EXPECT_EQ(sym.value, 4u);
      EXPECT_EQ(sym.size, 24u);
    }
  }
  EXPECT_TRUE(saw_sized && saw_common);
}

// Files, sections and symbols of other formats are refused, not changed.
TEST(ElfOutputSetters, RefuseNonElf) {
  EXPECT_FALSE(vof_elf_set_section_type(nullptr, 8));
  EXPECT_FALSE(vof_elf_set_section_entsize(nullptr, 1));
  EXPECT_FALSE(vof_elf_set_symbol_size(nullptr, 1));
  EXPECT_FALSE(vof_elf_set_symbol_other(nullptr, 1));
  EXPECT_FALSE(vof_elf_set_common_alignment(nullptr, 1));
  EXPECT_FALSE(vof_elf_add_header_flags(nullptr, 1));
  // A name has no false to return, so null is the refusal here.
  EXPECT_EQ(vof_elf_attributes_section_name(nullptr), nullptr);
}

}  // namespace
