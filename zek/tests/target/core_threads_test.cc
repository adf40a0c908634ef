// The threads of a core file: one per ".reg/N" section (the object-file
// library makes those from thread notes), in the core's process, the one
// sharing ".reg"'s registers current, and the open ending with the
// current thread when there are several.  A legacy handler of the test
// reads each thread's pc from its register note.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/elf_builder.h"
#include "tests/support/scratch_dir.h"
#include "zek/support/session_reset.h"
#include "zek/tests/sparc_arch_env.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/regcache.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/support/cli_out.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/pager.h"
#include "zek/target/corefile.h"
#include "zek/target/corelow.h"
#include "zek/target/target.h"
#include "zek/tests/cfi_bytes.h"
#include "zek/tests/type_test_env.h"
#include "zek/top/top.h"

namespace zektest {
namespace {

// A thread-status note as the object-file library reads them: kind 2, the
// thread id at 8 and the registers from 12 (the pc first).
cfi_bytes thread_note(uint32_t tid, uint32_t pc) {
  // The four words written here fill bytes 0 to 15, which puts the thread id at offset 8 and the
  // pc at 12. Zeros pad the note to 728 bytes.
  cfi_bytes desc;
  put_u32(desc, 2);
  // A filler word that keeps the thread id at offset 8.
  put_u32(desc, 0);
  put_u32(desc, tid);
  put_u32(desc, pc);
  while (desc.size() < 728) desc.push_back(0);
  return testsupport::make_note("win32", 18, desc);
}

// The same layout, note name and note type as a thread's note. Just the first word, 1 instead of
// 2, marks it as the process's, and the process id takes the place of the thread id.
cfi_bytes process_note(uint32_t pid) {
  cfi_bytes desc;
  put_u32(desc, 1);
  put_u32(desc, 0);
  put_u32(desc, pid);
  put_u32(desc, 0);
  while (desc.size() < 728) desc.push_back(0);
  return testsupport::make_note("win32", 18, desc);
}

// Takes the pc from the first four bytes of register set 0. Other sets and shorter contents are
// ignored, which leaves the register unsupplied.
void read_pc(regcache *regs, const zek_byte *contents, unsigned size, int which, CORE_ADDR) {
  if (which == 0 && size >= 4) regs->supply_raw_register(SPARC32_PC_REGNUM, contents);
}

// The lambda accepts whatever file it is asked about, so read_pc is used for the cores built here.
core_file_handler test_handler = {0, nullptr, [](core_file_handler *, vof *) { return 1; }, read_pc,
                                  nullptr};

class CoreThreadsTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    init_screen_size();
    // No page limits, so messages are neither paused nor wrapped and can be compared as exact
    // text.
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
    builder_ = std::make_unique<cli_ui_out>(&out_);
    current_uiout = builder_.get();
    // A function-local static is initialized once per process, so the handler is registered a
    // single time however many tests use this fixture.
    static const bool registered = [] {
      zektest::ensure_sparc_architecture();
      register_core_file_handler(&test_handler);
      return true;
    }();
    static_cast<void>(registered);
  }
  void TearDown() override {
    // A test may already have closed its core, as the first one does.
    if (core_vof != nullptr) pop_all_targets();
    zek_session_reset();
    TypeTest::TearDown();
  }
  void open(const cfi_bytes &notes) {
    std::string path = dir_.write("core", testsupport::make_core_file(notes).as_string());
    try {
      open_core_file_target(path.c_str(), 0);
    } catch (const zek_exception &ex) {
      // Records the failure without leaving the test, together with what was printed up to then.
      ADD_FAILURE() << ex.what() << "\n" << out_.string() << err_.string();
    }
  }
  // Each thread as "pid.lwp" in list order, for example "77.5".
  std::vector<std::string> threads() {
    std::vector<std::string> out;
    for (thread_info *tp : current_inferior()->threads)
      out.push_back(std::to_string(tp->ptid.pid) + "." + std::to_string(tp->ptid.lwp));
    return out;
  }

  std::unique_ptr<cli_ui_out> builder_;
  testsupport::scratch_dir dir_{"zek-core-threads"};
};

TEST_F(CoreThreadsTest, OneThreadPerRegisterSection) {
  cfi_bytes notes = process_note(77);
  cfi_bytes a = thread_note(5, 0x1000), b = thread_note(6, 0x2000);
  // The core builder takes one run of bytes, so the notes are joined. Their order decides the
  // thread numbers and which thread is current: thread 5 comes first.
  notes.insert(notes.end(), a.begin(), a.end());
  notes.insert(notes.end(), b.begin(), b.end());
  open(notes);
  EXPECT_EQ(threads(), (std::vector<std::string>{"77.5", "77.6"}));
  EXPECT_EQ(current_inferior()->pid, 77);
  EXPECT_EQ(inferior_thread()->ptid.lwp, 5) << "the thread whose registers are .reg's";
  EXPECT_NE(out_.string().find("[New process 5]\n[New process 6]\n"), std::string::npos)
      << out_.string();
  EXPECT_NE(out_.string().find("[Current thread is 1 (process 5)]\n"), std::string::npos)
      << out_.string();
  // The two notes carry different pc values, so this read and the one after the switch show that
  // each thread gets the registers of its own section.
  EXPECT_EQ(regcache_read_pc(current_thread_regcache()), 0x1000u);
  switch_to_thread(current_inferior()->threads[1]);
  EXPECT_EQ(regcache_read_pc(current_thread_regcache()), 0x2000u);
  pop_all_targets();
  EXPECT_EQ(current_inferior()->pid, 0) << "closing the core ends its process";
  EXPECT_TRUE(current_inferior()->threads.empty());
}

TEST_F(CoreThreadsTest, ACoreWithoutThreadSectionsHasOneThread) {
  // A process id of 0 with no thread notes leaves nothing to identify the process, so id 1 is
  // invented and the single thread has lwp 0.
  open(process_note(0));
  EXPECT_EQ(threads(), (std::vector<std::string>{"1.0"}));
  EXPECT_TRUE(current_inferior()->pid_is_invented);
  EXPECT_EQ(top_target_pid_to_str(inferior_ptid), "<main task>");
}

}  // namespace
}  // namespace zektest
