// What the floors beneath the target stack ask of it: a program linked
// without the stack hears what is missing, and the debugger's asks reach
// the layers of the stack, the top one first.
#include "zek/inferior/target_access.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "zek/inferior/zekthread.h"
#include "zek/target/target.h"
#include "zek/tests/process_target_fake.h"
#include "zek/tests/type_test_env.h"

namespace zektest {
namespace {

// Tests the asks made of the target stack from both ends. The first test calls them on a bare
// target_access object and compares each error text; the second empties the real stack, puts a
// fake process on top and follows reads and writes down to its memory. The fixture makes process
// 42 current for both and clears that again before the base fixture is torn down.
class TargetAccessTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    inferior_ptid = ptid_t{42, 0, 0};
  }
  void TearDown() override {
    inferior_ptid = null_ptid;
    TypeTest::TearDown();
  }
};

TEST_F(TargetAccessTest, EveryAskOfAMissingStackSaysWhatIsMissing) {
  // A target_access used directly, with no stack behind it, so its own answers are what gets
  // tested.
  target_access none;
  zek_byte buf[4] = {};
  ULONGEST moved = 0;
  const struct {
    const char *ask;
    // The lambda is only stored here and runs later inside error_of, so one ask's error cannot
    // keep the other rows from being checked.
    std::function<void()> run;
    const char *error;
  } cases[] = {
      {"top", [&] { none.top(); }, "The target stack is not supported by this build."},
      {"xfer",
       [&] {
         // Null pointers are enough as arguments here and in the rows below, since each ask is
         // expected to be refused before it uses them.
         none.xfer_partial(nullptr, TARGET_OBJECT_MEMORY, nullptr, buf, nullptr, 0, 4, &moved);
       },
       "Transferring target objects is not supported by this build."},
      {"read", [&] { none.read_memory(0x10, buf, 4); },
       "Reading memory is not supported by this build."},
      {"code", [&] { none.read_code_memory(0x10, buf, 4); },
       "Reading code is not supported by this build."},
      {"code cache", [&] { none.code_cache_in_effect(); },
       "The code cache is not supported by this build."},
      {"write uncached", [&] { none.write_uncached_memory(0x10, buf, 4); },
       "Writing memory is not supported by this build."},
      {"memory error", [&] { none.raise_memory_error(TARGET_XFER_E_IO, 0x10); },
       "Accessing memory is not supported by this build."},
      {"read or error", [&] { none.read_memory_or_error(0x10, buf, 4); },
       "Reading memory is not supported by this build."},
      {"code or error", [&] { none.read_code_or_error(0x10, buf, 4); },
       "Reading code is not supported by this build."},
      {"address", [&] { none.read_address_of_type(0x10, nullptr); },
       "Reading memory is not supported by this build."},
      {"write or error", [&] { none.write_memory_or_error(0x10, buf, 4); },
       "Writing memory is not supported by this build."},
      {"write and notify", [&] { none.write_memory_and_notify(0x10, buf, 4); },
       "Writing memory is not supported by this build."},
      {"memory", [&] { none.supplies_memory(); },
       "The target stack is not supported by this build."},
      {"stack", [&] { none.supplies_stack(); }, "The target stack is not supported by this build."},
      {"registers", [&] { none.supplies_registers(); },
       "The target stack is not supported by this build."},
      {"execution", [&] { none.supplies_execution_current(); },
       "The target stack is not supported by this build."},
      {"unwinder", [&] { none.unwinder(); }, "The target stack is not supported by this build."},
      {"tailcall unwinder", [&] { none.tailcall_unwinder(); },
       "The target stack is not supported by this build."},
      {"fetch", [&] { none.fetch_registers(nullptr, 0); },
       "Reading registers is not supported by this build."},
      {"prepare", [&] { none.prepare_to_store(nullptr); },
       "Writing registers is not supported by this build."},
      {"store", [&] { none.store_registers(nullptr, 0); },
       "Writing registers is not supported by this build."},
      {"address space", [&] { none.thread_address_space(null_ptid); },
       "The target stack is not supported by this build."},
      {"file system", [&] { none.filesystem_is_local(); },
       "The target stack is not supported by this build."},
      {"load", [&] { none.load("prog", 0); }, "Loading a program is not supported by this build."},
  };
  // The variants that raise errors themselves, such as read_memory_or_error, must give the same
  // text as the plain ask, so a user hears one message for one missing ability.
  for (const auto &c : cases) EXPECT_EQ(error_of(c.run), c.error) << c.ask;
}

TEST_F(TargetAccessTest, TheAsksReachTheLayersOfTheStack) {
  // Comes before the stack is emptied, so that there is something to restore. Being declared first
  // it is also destroyed last, after top has taken the fake off the stack and the fake itself is
  // gone.
  scoped_restore_target_stack restore;
  pop_all_targets();
  // The bottom layer alone supplies nothing, and its memory is unreadable.
  EXPECT_NE(top_of_target_stack(), nullptr);
  // The stack is never quite empty: a bottom layer stays after all targets are popped, so asks
  // still have a layer to reach and fail with a memory error, not with the refusals of the first
  // test.
  EXPECT_FALSE(target_supplies_memory());
  zek_byte buf[2] = {};
  EXPECT_EQ(error_of([&] { read_memory_or_error(0x2000, buf, 2); }),
            "Cannot access memory at address 0x2000");

  fake_process_target process;
  // Only 0x2000 and 0x2001 are held. A two-byte read at 0x2001 therefore finds its first byte but
  // not its second, and the error names 0x2002, not the address the read began at.
  process.put(0x2000, {0xab, 0xcd});
  scoped_top_target top(&process);
  EXPECT_EQ(top_of_target_stack(), &process);
  EXPECT_TRUE(target_supplies_memory());
  // Zero means that both bytes were read. The buffer started as zeros, so the values checked next
  // can only have come from the fake process.
  EXPECT_EQ(target_read_memory_exact(0x2000, buf, 2), 0);
  EXPECT_EQ(buf[0], 0xab);
  EXPECT_EQ(buf[1], 0xcd);
  // A byte past what the process holds: the whole read fails at it.
  EXPECT_EQ(error_of([&] { read_memory_or_error(0x2001, buf, 2); }),
            "Cannot access memory at address 0x2002");
  const zek_byte two[] = {0x11, 0x22};
  write_memory_or_error(0x2000, two, 2);
  // Looks in the fake's own memory, not through another read, which proves that the write went
  // down to the layer. The second byte, 0x22, has replaced 0xcd.
  EXPECT_EQ(process.memory[0x2001], 0x22);
}

}  // namespace
}  // namespace zektest
