// Overlay queries over a program whose .ovl_a and .ovl_b both run at
// 0x8000 and load from 0x2000 and 0x2008: with debugging off, in manual
// mode, and in automatic mode reading the inferior's table from memory.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/elf_builder.h"
#include "tests/support/scratch_dir.h"
#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/inferior/progspace.h"
#include "zek/symtab/elfread.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/overlay_table.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/symbol_reader_env.h"
#include "zek/tests/memory_fake.h"
#include "zek/tests/zek_test_env.h"
#include "zek/symtab/symbol_address.h"

namespace zektest {
namespace {

std::string overlay_program(bool with_table) {
  testsupport::ElfBuilder b(true, 2, 2);
  auto section = [&](const char *name, uint32_t flags, uint32_t addr, uint32_t size) {
    testsupport::ElfSectionDesc d;
    d.name = name;
    d.flags = flags;
    d.addr = addr;
    d.data.assign(size, 0);
    return b.add_section(d);
  };
  int text = section(".text", 6, 0x1000, 8);
  int a = section(".ovl_a", 6, 0x8000, 8);
  int bb = section(".ovl_b", 6, 0x8000, 0xc);
  int data = section(".data", 3, 0x3000, 0x24);
  auto sym = [&](const char *name, uint32_t value, uint8_t type, int shndx, uint32_t size = 4) {
    testsupport::ElfSymbolDesc s;
    s.name = name;
    s.value = value;
    s.size = size;
    s.bind = 1;
    s.type = type;
    s.shndx = static_cast<uint16_t>(shndx);
    b.add_symbol(s);
  };
  sym("_start", 0x1000, 2, text);
  sym("in_a", 0x8000, 2, a);
  sym("in_b", 0x8004, 2, bb);
  if (with_table) {
    sym("_novlys", 0x3000, 1, data);
    sym("_ovly_table", 0x3004, 1, data, 0x20);  // two entries
  }
  const int sections[] = {text, a, bb, data};
  const uint32_t load[] = {0x1000, 0x2000, 0x2008, 0x3000};
  for (size_t i = 0; i < 4; ++i) b.add_segment({1, 5, 0, 0, 0, 0, 0, 1});
  testsupport::ElfImage image = b.build();
  const uint32_t vaddr[] = {0x1000, 0x8000, 0x8000, 0x3000};
  const uint32_t size[] = {8, 8, 0xc, 0x24};
  for (size_t i = 0; i < 4; ++i) {
    uint32_t ph = image.layout.phoff + 32 * static_cast<uint32_t>(i);
    image.put32(ph + 4, image.layout.section_offsets[static_cast<size_t>(sections[i])]);
    image.put32(ph + 8, vaddr[i]);
    image.put32(ph + 12, load[i]);
    image.put32(ph + 16, size[i]);
    image.put32(ph + 20, size[i]);
  }
  return image.as_string();
}

class OverlayTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    register_symbol_readers();
    overlay_config.overlay_debugging = 0;
  }
  void TearDown() override {
    overlay_config.overlay_debugging = 0;
    overlay_config.overlay_cache_invalid = 0;
    forget_overlay_table();
    free_all_objfiles();
    UiTest::TearDown();
  }
  void load(bool with_table = true) {
    std::string path = dir_.write("ovl", overlay_program(with_table));
    of_ = add_symbol_file_by_name(path.c_str(), 0, nullptr, 0);
    a_ = section(".ovl_a");
    b_ = section(".ovl_b");
    text_ = section(".text");
  }
  obj_section *section(const char *name) {
    for (obj_section &os : of_->sections)
      if (os.name && std::string(os.name) == name) return &os;
    return nullptr;
  }
  static std::string error_of(const std::function<void()> &call) {
    try {
      call();
    } catch (const zek_exception &ex) {
      return ex.what();
    }
    return "";
  }

  testsupport::scratch_dir dir_{"zek-overlay"};
  objfile *of_ = nullptr;
  obj_section *a_ = nullptr, *b_ = nullptr, *text_ = nullptr;
};

TEST_F(OverlayTest, OffEverythingIsPlain) {
  load();
  ASSERT_EQ(a_->the_vof_section->lma, 0x2000u);
  ASSERT_EQ(b_->the_vof_section->lma, 0x2008u);
  EXPECT_FALSE(is_overlay_section(a_));
  EXPECT_FALSE(overlay_section_is_mapped(a_));
  EXPECT_EQ(overlay_section_at_pc(0x8004), nullptr);
  EXPECT_EQ(mapped_overlay_section_at_pc(0x8004), nullptr);
  EXPECT_EQ(overlay_load_address(0x8004, a_), 0x8004u);
  EXPECT_EQ(overlay_run_address(0x2004, a_), 0x2004u);
  EXPECT_EQ(overlay_address_for_symbol(0x8004, a_), 0x8004u);
}

TEST_F(OverlayTest, ManualQueriesFollowTheMappedState) {
  load();
  overlay_config.overlay_debugging = 1;
  EXPECT_TRUE(is_overlay_section(a_));
  EXPECT_FALSE(is_overlay_section(text_));
  // Nothing mapped: the last overlay whose range holds the pc, and no
  // mapped one.
  EXPECT_EQ(overlay_section_at_pc(0x8004), b_);
  EXPECT_EQ(overlay_section_at_pc(0x2004), a_);
  EXPECT_EQ(mapped_overlay_section_at_pc(0x8004), nullptr);
  const struct {
    uint64_t pc;
    obj_section *section;
    uint64_t load, run;
  } cases[] = {
      {0x8004, a_, 0x2004, 0x8004},  // in a's run range
      {0x8008, a_, 0x8008, 0x8008},  // past a's eight bytes
      {0x2004, a_, 0x2004, 0x8004},  // in a's load range
      {0x200c, b_, 0x200c, 0x8004},  // in b's load range
      {0x8004, text_, 0x8004, 0x8004},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(overlay_load_address(c.pc, c.section), c.load) << std::hex << c.pc;
    EXPECT_EQ(overlay_run_address(c.pc, c.section), c.run) << std::hex << c.pc;
  }
  // An unmapped overlay's symbols are where it is loaded.
  EXPECT_EQ(overlay_address_for_symbol(0x8004, a_), 0x2004u);

  b_->overlay_mapped = 1;
  EXPECT_EQ(overlay_section_at_pc(0x8004), b_);
  EXPECT_EQ(mapped_overlay_section_at_pc(0x8004), b_);
  EXPECT_EQ(find_pc_section(0x8004), b_);
  EXPECT_EQ(overlay_address_for_symbol(0x8004, b_), 0x8004u);
}

TEST_F(OverlayTest, AutomaticModeReadsTheInferiorsTable) {
  load();
  memory_fake memory;
  memory.put_words(0x3000, {2});
  memory.put_words(0x3004, {0x8000, 8, 0x2000, 0, 0x8000, 0xc, 0x2008, 1});
  scoped_top_target top(&memory);
  // The objfile's architecture is the one whose hook reads the table.
  std::unique_ptr<zekarch> arch = zekarch_create_sparc32();
  set_zekarch_overlay_update(arch.get(), read_overlay_table_update);
  of_->arch = arch.get();
  overlay_config.overlay_debugging = 2;
  overlay_config.overlay_cache_invalid = 1;
  EXPECT_FALSE(overlay_section_is_mapped(a_));
  EXPECT_TRUE(overlay_section_is_mapped(b_));
  EXPECT_EQ(mapped_overlay_section_at_pc(0x8004), b_);

  // The manager swapped them: after a load the states are read again,
  // each section's own entry first.
  memory.put_words(0x3004, {0x8000, 8, 0x2000, 1, 0x8000, 0xc, 0x2008, 0});
  overlay_config.overlay_cache_invalid = 1;
  EXPECT_TRUE(overlay_section_is_mapped(a_));
  EXPECT_FALSE(overlay_section_is_mapped(b_));

  // An entry that no longer describes the section makes the whole table
  // be read again; a section without an entry keeps its state.
  memory.put_words(0x3000, {1});
  memory.put_words(0x3004, {0x8000, 0xc, 0x2008, 1});
  overlay_config.overlay_cache_invalid = 1;
  EXPECT_FALSE(overlay_section_is_mapped(a_));
  EXPECT_EQ(a_->overlay_mapped, -1);
  EXPECT_TRUE(overlay_section_is_mapped(b_));
  of_->arch = nullptr;
}

// A count in inferior memory larger than the array holds reads only the
// array: here the words past it are not readable.
TEST_F(OverlayTest, AStrayCountReadsOnlyTheArray) {
  load();
  memory_fake memory;
  memory.put_words(0x3000, {0xffffffff});
  memory.put_words(0x3004, {0x8000, 8, 0x2000, 1, 0x8000, 0xc, 0x2008, 0});
  scoped_top_target top(&memory);
  overlay_config.overlay_debugging = 1;
  read_overlay_table_update(nullptr);
  EXPECT_EQ(a_->overlay_mapped, 1);
  EXPECT_EQ(b_->overlay_mapped, 0);
}

TEST_F(OverlayTest, TableErrors) {
  load(false);
  EXPECT_EQ(error_of([] { read_overlay_table_update(nullptr); }),
            "Error reading inferior's overlay table: couldn't find `_novlys' variable\nin "
            "inferior.  Use `overlay manual' mode.");
  free_all_objfiles();
  load(true);
  memory_fake memory;  // nothing readable
  scoped_top_target top(&memory);
  EXPECT_EQ(error_of([] { read_overlay_table_update(nullptr); }),
            "Cannot access memory at address 0x3000");
}

}  // namespace
}  // namespace zektest
