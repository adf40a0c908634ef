// The object-file target: its identity, the table it builds from the file
// it holds, memory transfers over that table and nothing else, and the
// reference it keeps on the file until it is shut down.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/elf_builder.h"
#include "tests/support/scratch_dir.h"
#include "zek/symtab/zek_vof.h"
#include "zek/target/exec.h"
#include "zek/target/target.h"
#include "zek/target/vof_target.h"
#include "vof/file.h"
#include "vof/section.h"

namespace {

// .text (8 bytes at 0x1000), .data (4 bytes at 0x2000), a loadable section
// of size zero, and .comment, which is not allocated.
std::string object_image() {
  testsupport::ElfBuilder b(true, 2, 2);
  testsupport::ElfSectionDesc text;
  text.name = ".text";
  text.flags = 6;
  text.addr = 0x1000;
  text.data = {1, 2, 3, 4, 5, 6, 7, 8};
  b.add_section(text);
  testsupport::ElfSectionDesc data;
  data.name = ".data";
  data.flags = 3;
  data.addr = 0x2000;
  data.data = {0xa, 0xb, 0xc, 0xd};
  b.add_section(data);
  testsupport::ElfSectionDesc empty;
  empty.name = ".empty";
  empty.flags = 3;
  empty.addr = 0x2004;
  b.add_section(empty);
  testsupport::ElfSectionDesc comment;
  comment.name = ".comment";
  comment.data = {'x', 'y'};
  b.add_section(comment);
  return b.build().as_string();
}

class VofTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string path = dir_.write("obj", object_image());
    vof *handle = zek_vof_open(path.c_str(), nullptr, -1);
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(vof_test_format(handle, vof_object));
    target_ = make_vof_target(handle);
    // The target's own reference is all that keeps the file open now.
    zek_vof_unref(handle);
  }
  void TearDown() override {
    if (target_ != nullptr) target_->shutdown();
  }
  target_xfer_status read(ULONGEST addr, ULONGEST len, zek_byte *buf, ULONGEST *got,
                          target_object object = TARGET_OBJECT_MEMORY) {
    return target_->xfer_partial(object, nullptr, buf, nullptr, addr, len, got);
  }

  testsupport::scratch_dir dir_{"zek-vof-target"};
  target_ops *target_ = nullptr;
};

TEST_F(VofTargetTest, IdentityAndStratum) {
  const target_identity &id = target_->identity();
  EXPECT_STREQ(id.short_name, "vof");
  EXPECT_STREQ(id.long_name, "VOF backed target");
  EXPECT_STREQ(id.doc, "You should never see this");
  EXPECT_EQ(target_->stratum(), executable_stratum);
  EXPECT_FALSE(target_is_pushed(target_));
}

TEST_F(VofTargetTest, TableHoldsTheAllocatedSectionsInFileOrder) {
  target_section_array *table = target_->get_section_table();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->sections.size(), 3u);
  const char *names[] = {".text", ".data", ".empty"};
  const CORE_ADDR starts[] = {0x1000, 0x2000, 0x2004};
  const CORE_ADDR ends[] = {0x1008, 0x2004, 0x2004};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_STREQ(table->sections[i].the_section->name, names[i]);
    EXPECT_EQ(table->sections[i].addr, starts[i]);
    EXPECT_EQ(table->sections[i].endaddr, ends[i]);
  }
  // The program space's table is not touched.
  EXPECT_TRUE(current_target_sections().sections.empty());
}

TEST_F(VofTargetTest, ReadsStopAtTheSectionEnd) {
  zek_byte buf[8] = {};
  ULONGEST got = 0;
  ASSERT_EQ(read(0x1005, 8, buf, &got), TARGET_XFER_MOVED);
  EXPECT_EQ(got, 3u);
  EXPECT_EQ(buf[0], 6);
  EXPECT_EQ(buf[2], 8);
  ASSERT_EQ(read(0x2001, 2, buf, &got), TARGET_XFER_MOVED);
  EXPECT_EQ(got, 2u);
  EXPECT_EQ(buf[0], 0xb);
  EXPECT_EQ(buf[1], 0xc);
}

TEST_F(VofTargetTest, GapsEndTheTransferAndOtherObjectsFail) {
  zek_byte buf[4] = {};
  ULONGEST got = 0;
  EXPECT_EQ(read(0x0fff, 1, buf, &got), TARGET_XFER_END);
  EXPECT_EQ(read(0x1800, 4, buf, &got), TARGET_XFER_END);
  EXPECT_EQ(read(0x2004, 4, buf, &got), TARGET_XFER_END);
  EXPECT_EQ(read(0x1000, 4, buf, &got, TARGET_OBJECT_AUXV), TARGET_XFER_E_IO);
  EXPECT_EQ(read(0x1000, 4, buf, &got, TARGET_OBJECT_STACK_MEMORY), TARGET_XFER_E_IO);
}

}  // namespace
