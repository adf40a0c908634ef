// The core-file writer through a fake process target (notes, memory
// regions and memory of its own): the file it writes is read back by the
// core-file target with the same memory, registers and auxiliary vector;
// unreadable memory warns and the file is still saved; a failed run
// leaves an existing file of that name as it was.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/device_nodes.h"
#include "vof/file.h"
#include "vof/errors.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/regcache.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/session_reset.h"
#include "zek/symtab/zek_vof.h"
#include "zek/target/auxv.h"
#include "zek/target/corefile.h"
#include "zek/target/corelow.h"
#include "zek/target/gcore.h"
#include "zek/tests/cfi_bytes.h"
#include "zek/tests/frame_fake.h"
#include "zek/tests/test_target.h"
#include "zek/tests/type_test_env.h"

namespace zektest {
namespace {

// Runs the core-writing command against a fake process and then examines the file and the
// directory it was written to. The fixture puts the fake on the target stack; the command gets
// regions, memory bytes and notes from it through the overridden methods. The read-back test opens
// the result as the global core file and queries a core target directly, using a test architecture
// that knows the register note. The remaining tests vary one condition each, such as an empty file
// name, notes that cannot be made, or no process at all.
const regcache_map_entry outs_map[] = {{8, 8, 0}, {0, 0, 0}};
// The map covers eight registers starting at number 8 and ends at the entry of zeros, so register
// 11 is the fourth word of the note.
const regset outs_regset = {outs_map};

void test_regsets(zekarch *, iterate_over_regset_sections_cb *cb, void *data, const regcache *) {
  // 32 bytes are eight registers of four bytes each, the size of the first note made below.
  cb(".reg2", 32, 32, &outs_regset, "out", data);
}

struct region {
  CORE_ADDR start;
  unsigned long size;
  int read, write, exec, modified;
};

// A stopped process: memory, the regions it reports and the notes it
// makes (its out registers and auxiliary vector).
class process_target : public test_layer_with_registers {
 public:
  // Makes the fake count as a running process, which the command insists on.
  bool supplies_execution(ptid_t) override { return true; }
  target_xfer_status xfer_partial(target_object object, const char *, zek_byte *readbuf,
                                  const zek_byte *, ULONGEST offset, ULONGEST len,
                                  ULONGEST *xfered_len) override {
    // Serves memory reads and nothing else, so the auxiliary vector can reach the core just
    // through the notes.
    if (object != TARGET_OBJECT_MEMORY || readbuf == nullptr) return TARGET_XFER_E_IO;
    ULONGEST n = 0;
    // Stops at the first address without a byte, so a request that runs past the end is shortened:
    // 8 bytes from 0x4000000c would give 4.
    while (n < len && memory.count(offset + n)) {
      readbuf[n] = memory[offset + n];
      ++n;
    }
    // Nothing read must be an error. Reporting a move of zero bytes would leave a caller that
    // loops until done without progress.
    if (n == 0) return TARGET_XFER_E_IO;
    *xfered_len = n;
    return TARGET_XFER_MOVED;
  }
  int find_memory_regions(find_memory_region_ftype func, void *data) override {
    // A nonzero answer from the callback ends the walk and is passed on; 0 means that each region
    // was visited.
    for (const region &r : regions)
      if (int ret = func(r.start, r.size, r.read, r.write, r.exec, r.modified, data)) return ret;
    return 0;
  }
  std::unique_ptr<char[]> make_corefile_notes(vof *, int *note_size) override {
    // No notes stands for a target that cannot write cores.
    if (!notes_ok) return nullptr;
    cfi_bytes outs, auxv;
    // The words are 0x200 to 0x207, so each register has a value that tells its position.
    for (uint32_t i = 0; i < 8; ++i) put_u32(outs, 0x200 + i);
    // Two type and value pairs: a page size of 4096 and the entry that ends the vector.
    for (uint32_t w : {6u, 4096u, 0u, 0u}) put_u32(auxv, w);
    cfi_bytes all =
        cat({testsupport::make_note("CORE", 2, outs), testsupport::make_note("CORE", 6, auxv)});
    // The buffer is handed to the caller, who learns its length through note_size.
    auto buf = std::make_unique<char[]>(all.size());
    std::memcpy(buf.get(), all.data(), all.size());
    *note_size = int(all.size());
    return buf;
  }
  std::map<CORE_ADDR, zek_byte> memory;
  std::vector<region> regions;
  bool notes_ok = true;
};

class GcoreTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    test_arch_ = frameless_copy_of(arch_.get());
    test_arch_->iterate_over_regset_sections = test_regsets;
    // The writer works with the plain architecture; the changed copy is used for reading back.
    set_target_zekarch(arch_.get());
    // Each byte encodes its offset, so shifted or swapped data would be noticed.
    for (CORE_ADDR a = 0; a < 16; ++a) process_.memory[0x40000000 + a] = zek_byte(0x30 + a);
    process_.regions = {{0x40000000, 16, 1, 1, 0, 1},
                        {0x48000000, 8, 0, 0, 0, 0},   // no permissions: left out
                        {0x60000000, 8, 1, 1, 0, 1}};  // not readable memory
    top_ = std::make_unique<scoped_top_target>(&process_);
    // Process id 42 is what the default file name "core.42" is made from.
    inferior_ptid = ptid_t{42, 0, 0};
  }
  void TearDown() override {
    // Takes the fake off the stack first, while the process it refers to and the architectures
    // still exist.
    top_.reset();
    zek_vof_unref(core_vof);
    core_vof = nullptr;
    // The cached vector outlives a single test and could otherwise be served to the next one.
    drop_current_auxv_cache();
    zek_session_reset();
    test_arch_.reset();
    TypeTest::TearDown();
  }
  // Names in the scratch directory, sorted because readdir promises no order. Those starting with
  // a dot are skipped, which drops "." and ".." but would also hide a dot file.
  std::vector<std::string> files() {
    std::vector<std::string> names;
    if (DIR *d = opendir(dir_.path().c_str())) {
      while (dirent *e = readdir(d))
        if (e->d_name[0] != '.') names.push_back(e->d_name);
      closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  process_target process_;
  std::unique_ptr<zekarch> test_arch_;
  std::unique_ptr<scoped_top_target> top_;
  testsupport::scratch_dir dir_{"zek-gcore"};
};

TEST_F(GcoreTest, WrittenCoreReadsBack) {
  std::string path = dir_.file("saved.core");
  // Drops earlier output so that the saved message can be compared whole.
  out_.clear();
  std::string error = error_of([&] { generate_core_file_command(path.c_str(), 0); });
  EXPECT_EQ(error, "");
  EXPECT_EQ(out_.string(), "Saved corefile " + path + "\n");
  // The third region passes the permission check but has no bytes behind it. That costs a warning,
  // not the run.
  EXPECT_NE(err_.string().find("Memory read failed for corefile section, 8 bytes at 0x60000000."),
            std::string::npos)
      << err_.string();
  // Just the finished core is there, so no working file was left beside it.
  EXPECT_EQ(files(), std::vector<std::string>{"saved.core"});

  vof *handle = zek_vof_open(path.c_str(), nullptr, -1);
  ASSERT_NE(handle, nullptr);
  ASSERT_TRUE(vof_test_format(handle, vof_core)) << vof_error_text(vof_last_error());
  // The core target reads from this global, so it is set before the target is made. TearDown gives
  // up the reference.
  core_vof = handle;
  core_target core(test_arch_.get());
  zek_byte buf[16] = {};
  ULONGEST moved = 0;
  // Asks the core target itself and not the stack, where the fake process is still on top and
  // could answer from its own memory.
  ASSERT_EQ(core.xfer_partial(TARGET_OBJECT_MEMORY, nullptr, buf, nullptr, 0x40000000, 16, &moved),
            TARGET_XFER_MOVED);
  EXPECT_EQ(moved, 16u);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(buf[i], 0x30 + i) << i;
  EXPECT_NE(core.xfer_partial(TARGET_OBJECT_MEMORY, nullptr, buf, nullptr, 0x48000000, 4, &moved),
            TARGET_XFER_MOVED);
  regcache regs(test_arch_.get(), nullptr);
  regs.set_ptid(ptid_t{42, 0, 0});
  core.fetch_registers(&regs, -1);
  zek_byte o3[4];
  ASSERT_EQ(regs.register_status_of(11), REG_VALID);
  regs.raw_collect(11, o3);
  // Register 11 is the fourth word, 0x203, stored with the high byte first: its last two bytes are
  // 0x02 and 0x03.
  EXPECT_EQ(o3[3], 0x03);
  EXPECT_EQ(o3[2], 0x02);
  string_file auxv;
  EXPECT_EQ(print_all_auxv_entries(&auxv, &core), 2);
}

TEST_F(GcoreTest, DefaultNameFromTheProcess) {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // The default name is relative, so the command runs inside the scratch directory. error_of turns
  // an exception into text, so the old directory is restored before anything is checked.
  ASSERT_EQ(chdir(dir_.path().c_str()), 0);
  std::string error = error_of([&] { generate_core_file_command("", 0); });
  ASSERT_EQ(chdir(cwd), 0);
  EXPECT_EQ(error, "");
  EXPECT_EQ(files(), std::vector<std::string>{"core.42"});
}

TEST_F(GcoreTest, AFailedRunLeavesTheExistingFile) {
  std::string path = dir_.write("precious", "keep me");
  // The run fails at the notes; the old content must survive and no partly written file may remain
  // next to it.
  process_.notes_ok = false;
  EXPECT_EQ(error_of([&] { generate_core_file_command(path.c_str(), 0); }),
            "Target does not support core file generation.");
  EXPECT_EQ(dir_.read("precious"), "keep me");
  EXPECT_EQ(files(), std::vector<std::string>{"precious"});
}

// A device keeps its node: the core goes into it, not over it.
TEST_F(GcoreTest, ADeviceIsWrittenInPlace) {
  std::string path = dir_.file("null");
  if (!testsupport::make_null_device(path)) GTEST_SKIP() << "mknod needs root";
  EXPECT_EQ(error_of([&] { generate_core_file_command(path.c_str(), 0); }), "");
  // If the finished core were moved over this name, a regular file would stand here instead of the
  // device.
  EXPECT_TRUE(testsupport::is_char_device(path));
  EXPECT_EQ(files(), std::vector<std::string>{"null"});
}

TEST_F(GcoreTest, NeedsAProcess) {
  // Without the fake layer nothing supplies execution, even though inferior_ptid still names
  // process 42.
  top_.reset();
  EXPECT_EQ(error_of([&] { generate_core_file_command("x", 0); }),
            "You can't do that without a process to debug.");
  EXPECT_EQ(files(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zektest
