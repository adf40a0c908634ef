// Tests of the public ELF queries that programs use instead of the ELF
// layer's records: a symbol's size and type, and the file's machine.
#include "vof/elf_info.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/elf_builder.h"
#include "tests/support/vof_memory.h"

namespace {

class ElfQueries : public testing::Test {
 protected:
  void SetUp() override { vof_library_init(); }
  void TearDown() override {
    std::free(symbols_);
    if (file_ != nullptr) static_cast<void>(vof_close_file(file_));
  }
  // Opens the image as an object and reads its symbol table.
  void open(const testsupport::ElfImage &image) {
    file_ = testsupport::open_bytes(image.as_string());
    ASSERT_NE(file_, nullptr);
    ASSERT_TRUE(vof_identify_format(file_, vof_object, nullptr));
    int64_t storage = vof_symtab_size(file_);
    ASSERT_GT(storage, 0);
    symbols_ = static_cast<asymbol **>(std::malloc(static_cast<size_t>(storage)));
    count_ = vof_read_symtab(file_, symbols_);
    ASSERT_GE(count_, 0);
  }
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
  b.add_symbol({"func", 0, 8, 1, 2, 0, static_cast<uint16_t>(text)});
  b.add_symbol({"var", 0, 4, 1, 1, 0, static_cast<uint16_t>(data)});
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
  EXPECT_EQ(vof_elf_machine(file_), 2u);
}

TEST_F(ElfQueries, OtherSymbolsHaveNoElfRecord) {
  open(testsupport::make_call_object(true, 43));
  EXPECT_EQ(vof_elf_machine(file_), 43u);

  // A synthetic copy of an ELF symbol and a symbol of no file are plain
  // records: reading them as ELF ones would run past their end.
  asymbol copy = *symbol("foo");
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
