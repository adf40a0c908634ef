// The core-file target over cores written by the test ELF builder, with a
// test architecture whose register sets describe a floating-point note
// (SPARC's own fill none): registers and their section warnings, memory
// from the load segment, the auxiliary vector and its ends, and the
// thread text of a core that records no process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "tests/support/scratch_dir.h"
#include "vof/file.h"
#include "zek/arch/regcache.h"
#include "zek/target/auxv.h"
#include "zek/target/corefile.h"
#include "zek/target/corelow.h"
#include "zek/symtab/zek_vof.h"
#include "zek/tests/cfi_bytes.h"
#include "zek/tests/frame_fake.h"
#include "zek/tests/type_test_env.h"

namespace zektest {
namespace {

// The out registers, one word each, from the ".reg2" note.
const regcache_map_entry outs_map[] = {{8, 8, 0}, {0, 0, 0}};
const regset outs_regset = {outs_map};

void test_regsets(zekarch *, iterate_over_regset_sections_cb *cb, void *data, const regcache *) {
  cb(".reg", 128, 128, &outs_regset, nullptr, data);
  cb(".reg2", 32, 32, &outs_regset, "out", data);
}

class CoreTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    test_arch_ = frameless_copy_of(arch_.get());
    test_arch_->iterate_over_regset_sections = test_regsets;
    drop_current_auxv_cache();
  }
  void TearDown() override {
    if (HasFailure()) std::fprintf(stderr, "said: %s\n", err_.string().c_str());
    top_.reset();
    target_.reset();
    zek_vof_unref(core_vof);
    core_vof = nullptr;
    drop_current_auxv_cache();
    test_arch_.reset();
    TypeTest::TearDown();
  }
  // A core with the notes given, 16 bytes of 0xa5 at 0x40000000, read as
  // the open core file under a core target of the test architecture.
  void open(const cfi_bytes &notes) {
    std::string path = dir_.write("core", testsupport::make_core_file(notes).as_string());
    vof *handle = zek_vof_open(path.c_str(), nullptr, -1);
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(vof_test_format(handle, vof_core));
    core_vof = handle;
    target_ = std::make_unique<core_target>(test_arch_.get());
    top_ = std::make_unique<scoped_top_target>(target_.get());
  }
  // The out registers the target supplies, -1 for unavailable ones.
  std::vector<long> outs() {
    regcache regs(test_arch_.get(), nullptr);
    regs.set_ptid(ptid_t{1, 0, 0});
    target_->fetch_registers(&regs, -1);
    std::vector<long> v;
    for (int r = 8; r < 16; ++r) {
      zek_byte b[4];
      if (regs.register_status_of(r) != REG_VALID) {
        v.push_back(-1);
        continue;
      }
      regs.raw_collect(r, b);
      v.push_back(long(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3]);
    }
    EXPECT_EQ(regs.register_status_of(0), REG_UNAVAILABLE);
    return v;
  }

  std::unique_ptr<zekarch> test_arch_;
  std::unique_ptr<core_target> target_;
  std::unique_ptr<scoped_top_target> top_;
  testsupport::scratch_dir dir_{"zek-core"};
};

cfi_bytes fpregs(size_t words) {
  cfi_bytes desc;
  for (size_t i = 0; i < words; ++i) put_u32(desc, uint32_t(0x100 + i));
  return testsupport::make_note("CORE", 2, desc);
}

struct register_case {
  const char *name;
  size_t words;
  std::vector<long> outs;
  const char *warnings;  // after the missing .reg's
};

const register_case register_cases[] = {
    {"exact size", 8, {0x100, 0x101, 0x102, 0x103, 0x104, 0x105, 0x106, 0x107}, ""},
    {"longer than the set",
     9,
     {0x100, 0x101, 0x102, 0x103, 0x104, 0x105, 0x106, 0x107},
     "warning: Unexpected size of section `.reg2' in core file.\n"},
    {"shorter than the set",
     7,
     {-1, -1, -1, -1, -1, -1, -1, -1},
     "warning: Section `.reg2' in core file too small.\n"},
};

class CoreRegisterTest : public CoreTest, public ::testing::WithParamInterface<register_case> {};

TEST_P(CoreRegisterTest, SuppliedFromTheNote) {
  open(fpregs(GetParam().words));
  EXPECT_EQ(outs(), GetParam().outs);
  std::string said = err_.string();
  EXPECT_NE(said.find("warning: Couldn't find general-purpose registers in core file.\n"),
            std::string::npos)
      << said;
  std::string extra = GetParam().warnings;
  if (!extra.empty()) {
    EXPECT_NE(said.find(extra), std::string::npos) << said;
  }
  size_t warnings = 0;
  for (size_t at = said.find("warning:"); at != std::string::npos;
       at = said.find("warning:", at + 1))
    ++warnings;
  EXPECT_EQ(warnings, extra.empty() ? 1u : 2u) << said;
}

INSTANTIATE_TEST_SUITE_P(Notes, CoreRegisterTest, ::testing::ValuesIn(register_cases),
                         [](const ::testing::TestParamInfo<register_case> &param) {
                           std::string n;
                           for (const char *p = param.param.name; *p; ++p)
                             n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return n;
                         });

TEST_F(CoreTest, MemoryFromTheLoadSegmentOnly) {
  open(fpregs(8));
  zek_byte buf[8] = {};
  ULONGEST moved = 0;
  EXPECT_EQ(
      target_->xfer_partial(TARGET_OBJECT_MEMORY, nullptr, buf, nullptr, 0x4000000c, 8, &moved),
      TARGET_XFER_MOVED);
  EXPECT_EQ(moved, 4u);
  EXPECT_EQ(buf[0], 0xa5);
  // Outside the core's sections this layer has nothing, so the walk goes
  // on to the layers beneath.
  EXPECT_EQ(
      target_->xfer_partial(TARGET_OBJECT_MEMORY, nullptr, buf, nullptr, 0x40000010, 4, &moved),
      TARGET_XFER_END);
  EXPECT_TRUE(target_->supplies_stack());
  EXPECT_FALSE(target_->supplies_all_memory());
}

TEST_F(CoreTest, AuxiliaryVectorFromItsNote) {
  cfi_bytes vector;
  for (uint32_t w : {6u, 4096u, 0u, 0u}) put_u32(vector, w);
  cfi_bytes notes = cat({fpregs(8), testsupport::make_note("CORE", 6, vector)});
  open(notes);
  string_file out;
  EXPECT_EQ(print_all_auxv_entries(&out, target_.get()), 2);
  EXPECT_EQ(out.string(),
            "6    AT_PAGESZ            System page size               4096\n"
            "0    AT_NULL              End of vector                  0x0\n");
  zek_byte buf[4];
  ULONGEST moved = 0;
  EXPECT_EQ(target_->xfer_partial(TARGET_OBJECT_AUXV, nullptr, buf, nullptr, 16, 4, &moved),
            TARGET_XFER_END);
  EXPECT_EQ(target_->xfer_partial(TARGET_OBJECT_WCOOKIE, nullptr, buf, nullptr, 0, 4, &moved),
            TARGET_XFER_E_IO);
}

TEST_F(CoreTest, ACoreWithoutAuxvNoteHasNone) {
  open(fpregs(8));
  zek_byte buf[4];
  ULONGEST moved = 0;
  EXPECT_EQ(target_->xfer_partial(TARGET_OBJECT_AUXV, nullptr, buf, nullptr, 0, 4, &moved),
            TARGET_XFER_E_IO);
  EXPECT_EQ(target_->pid_to_str(ptid_t{1, 0, 0}), "<main task>");
  EXPECT_EQ(thread_register_section_name(".reg", ptid_t{1, 0, 0}), ".reg");
  EXPECT_EQ(thread_register_section_name(".reg", ptid_t{1, 42, 0}), ".reg/42");
}

}  // namespace
}  // namespace zektest
