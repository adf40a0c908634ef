// Ravenscar task threads over a synthetic LEON3 program linked by our as
// and ld (programs/ravenscar.s), whose tasks the Ada support reads through
// the program's DWARF types, and a processor target beneath: when the
// target is pushed, which thread is current, and where the registers of
// running and waiting tasks come from.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zek/arch/arch_utils.h"
#include "zek/target/ravenscar_thread.h"
#include "zek/arch/regcache.h"
#include "zek/arch/sparc_ravenscar_thread.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/inferior/zekthread.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/thread_fake.h"
#include "zek/ada/ada_lang.h"
#include "zek/ada/ada_tasks.h"
#include "zek/lang/ada_tasks_hooks.h"
#include "zek/mi/mi_out.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/tests/dwarf_test_env.h"
#include "zek/support/session_reset.h"
#include "zek/tests/linked_program.h"
#include "zek/tests/memory_fake.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"

namespace zektest {
namespace {

// The tests put a recording processor target at the bottom of the stack, call
// ravenscar_inferior_created as if a program had just started, and watch whether a thread layer
// appears above it. Calls then go in through top(), and the processor's records show which of them
// got through and under which ptid. Most tests share one order: load_program, then run_on_cpu1 to
// name the running task in the program's memory, then the creation hook. Processor threads carry
// an lwp and no tid, tasks a tid and no lwp, so the two kinds cannot be mixed up.
const ptid_t cpu1{42, 1, 0};

// The processor-level target: the program's memory, one register file for
// whatever thread asks, and a record of what reached it.
class processor_fake : public memory_fake {
 public:
  strata stratum() const override { return process_stratum; }
  bool supplies_registers() override { return true; }
  bool supplies_stack() override { return true; }
  bool supplies_memory() override { return true; }
  void prepare_to_store(regcache *) override {}
  // Each register's value carries its own number: register 1 reads 0xc0000001 and register 16
  // reads 0xc0000010. A value of this shape in a test therefore came from the processor and not
  // from a task's saved context. A regnum of -1 supplies the whole set.
  void fetch_registers(regcache *regs, int regnum) override {
    // The values are the same for every thread, so this list is the one record of who asked.
    fetched_for.push_back(regs->ptid());
    for (int r = 0; r < SPARC32_NUM_REGS; ++r)
      if (regnum == -1 || regnum == r) {
        zek_byte word[4] = {0xc0, 0, 0, zek_byte(r)};
        regs->supply_raw_register(r, word);
      }
  }
  // The value is dropped; tests can see that a store arrived and for which thread, but cannot read
  // it back from here.
  void store_registers(regcache *regs, int) override { stored_for.push_back(regs->ptid()); }
  void resume(ptid_t ptid, int, zek_signal) override { resumed.push_back(ptid); }
  // Reports the processor thread whatever was asked for, with the status the test has set in
  // next_status. Turning that into a task is left to the layer above.
  ptid_t wait(ptid_t ptid, target_waitstatus *status, int options) override {
    waited.push_back(ptid);
    waited_options = options;
    *status = next_status;
    return cpu1;
  }
  bool stopped_by_watchpoint() override {
    // Copied during the call, because the layer above is expected to switch inferior_ptid for this
    // query and put it back before it returns.
    asked_as = inferior_ptid;
    return true;
  }
  void mourn_inferior() override { mourned = true; }

  std::vector<ptid_t> fetched_for, stored_for, resumed, waited;
  // Starts at a value no test passes, so a wait that never got here is not mistaken for one with
  // options 0.
  int waited_options = -1;
  ptid_t asked_as = null_ptid;
  target_waitstatus next_status{TARGET_WAITKIND_STOPPED, 5};
  bool mourned = false;
};

// Ptids are compared as text such as "42.1.0", which makes a failed check readable.
std::string show(ptid_t p) {
  return std::to_string(p.pid) + "." + std::to_string(p.lwp) + "." + std::to_string(p.tid);
}

class RavenscarTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    set_target_zekarch(arch_.get());
    top_ = std::make_unique<scoped_top_target>(&proc_);
    proc_.chunk = 64;
    // The session starts with the processor thread alone and current, as it is before any task
    // runs.
    process_.emplace(cpu1);
    dwarftest::ensure_dwarf_reading();
    // The program always has the Ada record: its names hash by their
    // encoded forms.
    _initialize_ada_exp();
    ada_tasks_install_hooks();
    ravenscar_task_support = true;
  }
  void TearDown() override {
    // Tests may end with the thread layer still pushed. It has to come off before the target and
    // thread beneath it are destroyed.
    if (top_of_target_stack()->stratum() == threads_stratum)
      remove_target_from_stack(top_of_target_stack());
    process_.reset();
    symbols_.reset();
    free_all_objfiles();
    top_.reset();
    zek_session_reset();
    ravenscar_task_support = true;
    TypeTest::TearDown();
  }

  // The linked program's bytes in memory and the program read as an
  // objfile: its minimal symbols, and the DWARF types through which the
  // Ada support reads its two tasks.
  void load_program() {
    std::string path = dwarftest::build_fixture(dir_, ZEK_FIXTURE_DIR "/ravenscar.s");
    fixture_image image = read_image(path);
    ASSERT_EQ(image.error, "");
    // Bytes go to their linked addresses, so symbols read from the same file later point at
    // matching memory.
    for (const fixture_image::section &s : image.sections)
      for (size_t i = 0; i < s.bytes.size(); ++i) proc_.bytes[s.vma + i] = s.bytes[i];
    for (const fixture_image::global &g : image.globals) address_[g.name] = g.address;
    // Reading the file as an objfile gives the Ada support its symbols and types. The memory copy
    // above gives it the values.
    ASSERT_NE(add_symbol_file_by_name(path.c_str(), 0, nullptr, 0), nullptr);
  }
  // A task's tid is the address of the symbol with its name, so the ptid can be worked out before
  // the thread exists.
  ptid_t task(const std::string &name) { return ptid_t{42, 0, long(address_.at(name))}; }
  // What the run-time does when it starts a task on processor 1.
  void run_on_cpu1(const std::string &name) {
    // One word in the running-thread table is all that decides which task counts as running.
    // Changing it does not update inferior_ptid; that happens at the creation hook or the next
    // wait.
    proc_.put_words(address_.at("__vaza_running_thread_table"), {uint32_t(address_.at(name))});
  }
  target_ops *top() { return top_of_target_stack(); }
  bool pushed() { return top()->stratum() == threads_stratum; }
  std::vector<std::string> threads() {
    std::vector<std::string> out;
    // Exited threads can still be on the list, so they are skipped and the result shows live ones
    // only.
    for (thread_info *t : all_threads_list())
      if (t->state != THREAD_EXITED) out.push_back(show(t->ptid));
    return out;
  }

  processor_fake proc_;
  std::unique_ptr<scoped_top_target> top_;
  std::optional<scoped_fake_thread> process_;
  std::unique_ptr<symtab_fake> symbols_;
  std::map<std::string, uint64_t> address_;
  testsupport::scratch_dir dir_{"zek-ravenscar"};
};

TEST_F(RavenscarTest, PushedOnlyWhenTheRunTimeIsWhole) {
  // Only the run time's symbols vary here: its task types count as found.
  struct types_found : ada_tasks_interface {
    // Null means no complaint, so the type check passes without any debug information loaded.
    const char *control_block_check() override { return nullptr; }
  } found;
  zektest::scoped_hooks<ada_tasks_interface> installed(found);
  static const struct {
    const char *what;
    std::vector<const char *> names;
    bool pushed;
  } rows[] = {
      {"all three",
       {"system__bb__threads__initialize", "system__tasking__debug__known_tasks",
        "__vaza_running_thread_table"},
       true},
      {"first task and the old table name",
       {"system__bb__threads__initialize", "system__tasking__debug__first_task", "running_thread"},
       true},
      {"no initialiser",
       {"system__tasking__debug__known_tasks", "__vaza_running_thread_table"},
       false},
      {"no task list", {"system__bb__threads__initialize", "__vaza_running_thread_table"}, false},
      {"no table",
       {"system__bb__threads__initialize", "system__tasking__debug__known_tasks"},
       false},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.what);
    // Assignment alone would construct the new fake before the old one is destroyed, and both
    // would hold the hooks for a moment.
    symbols_.reset();  // one fake at a time: it owns the symbol hooks
    symbols_ = std::make_unique<symtab_fake>();
    uint64_t addr = 0x40001000;
    for (const char *name : r.names) {
      symbols_->add_msym(name, nullptr, addr, 4);
      // Gives every symbol a readable zero word, so the running-thread table exists but names no
      // task.
      proc_.put_words(addr, {0});
      addr += 4;
    }
    // The detection is checked apart from the push, so a failure shows which of the two went
    // wrong.
    EXPECT_EQ(has_ravenscar_runtime(), r.pushed);
    ravenscar_inferior_created(top(), 0);
    EXPECT_EQ(pushed(), r.pushed);
    // The next row starts from the bare processor target; a layer left behind would make pushed()
    // true for it whatever its symbols.
    if (pushed()) remove_target_from_stack(top());
  }
}

TEST_F(RavenscarTest, SettingOffOrMissingTaskTypesPushNothing) {
  load_program();
  // The program is complete here, so the setting is the one thing that can stop the push.
  ravenscar_task_support = false;
  ravenscar_inferior_created(top(), 0);
  EXPECT_FALSE(pushed());
  ravenscar_task_support = true;
  // No Ada support: the types are never found.
  zektest::scoped_hooks<ada_tasks_interface> none(interface_defaults<ada_tasks_interface>());
  // The setting is on again and the symbols are present, so this time the missing types are the
  // cause, and the user is warned.
  ravenscar_inferior_created(top(), 0);
  EXPECT_FALSE(pushed());
  EXPECT_NE(
      err_.string().find(
          "warning: Cannot find Ada_Task_Control_Block type. Task/thread support disabled.\n"),
      std::string::npos);
}

TEST_F(RavenscarTest, ProcessorThreadStaysUntilTheTableIsSet) {
  load_program();
  ravenscar_inferior_created(top(), 0);
  ASSERT_TRUE(pushed());
  EXPECT_STREQ(top()->identity().short_name, "ravenscar");
  EXPECT_EQ(show(inferior_ptid), show(cpu1));
  // Before the run-time starts, register access goes beneath.
  regcache cpu(arch_.get(), nullptr);
  cpu.set_ptid(cpu1);
  // The pattern value shows that the read reached the processor, although the thread layer is on
  // top.
  EXPECT_EQ(regcache_raw_unsigned_or_error(&cpu, SPARC_G1_REGNUM), 0xc0000001u);
  ASSERT_EQ(proc_.fetched_for.size(), 1u);

  run_on_cpu1("task_a");
  target_waitstatus status;
  // The target beneath answers with the processor thread; the table now names task_a, so the
  // caller gets that task and it becomes current.
  ptid_t now = top()->wait(minus_one_ptid, &status, 1);
  EXPECT_EQ(show(now), show(task("task_a")));
  EXPECT_EQ(show(inferior_ptid), show(task("task_a")));
  EXPECT_EQ(show(proc_.waited.back()), show(minus_one_ptid));
  // The caller passed 1, yet 0 arrives beneath: the layer does not hand its options down.
  EXPECT_EQ(proc_.waited_options, 0);
  // The processor thread is never removed.
  EXPECT_EQ(threads(),
            (std::vector<std::string>{show(cpu1), show(task("task_a")), show(task("task_b"))}));
  // The cast relies on the ASSERT above that the top target is the thread layer.
  auto *target = static_cast<ravenscar_thread_target *>(top());
  // The current thread has moved to a task, but the layer still remembers which processor thread
  // it was pushed on.
  EXPECT_EQ(show(target->base_ptid()), show(cpu1));
}

TEST_F(RavenscarTest, WaitingTaskReadsItsSavedContext) {
  load_program();
  // Set before the layer is pushed, so the task is current at once, without a wait.
  run_on_cpu1("task_a");
  ravenscar_inferior_created(top(), 0);
  ASSERT_TRUE(pushed());
  EXPECT_EQ(show(inferior_ptid), show(task("task_a")));
  const uint64_t stack_b = address_.at("stack_b");
  regcache b(arch_.get(), nullptr);
  b.set_ptid(task("task_b"));
  // The saved words hold their own offsets, 0x10000 plus the offset in the task's block or 0x20000
  // plus the offset on its stack. Register g1 reads 0x10024, so it is saved at byte 36 of the
  // block, and i0 reads 0x20020, byte 32 of the stack. The float registers run on in steps of
  // four: 0x50 + 31 * 4 = 0xcc. The pc has the same value as o7, since it is taken from that slot.
  static const struct {
    int regnum;
    uint64_t value;  // 0: unavailable
  } rows[] = {
      {SPARC_G0_REGNUM, 0},
      {SPARC_G1_REGNUM, 0x10024},
      {7, 0x1003c},
      {SPARC_O0_REGNUM, 0x10000},
      {SPARC_O7_REGNUM, 0x1001c},
      {SPARC_L0_REGNUM, 0x20000},
      {23, 0x2001c},
      {SPARC_I0_REGNUM, 0x20020},
      {SPARC_I7_REGNUM, 0x2003c},
      {SPARC_F0_REGNUM, 0x10050},
      {SPARC_F31_REGNUM, 0x100cc},
      {SPARC32_Y_REGNUM, 0x10040},
      {SPARC32_PSR_REGNUM, 0x10020},
      {SPARC32_WIM_REGNUM, 0x10044},
      {SPARC32_TBR_REGNUM, 0},
      {SPARC32_PC_REGNUM, 0x1001c},
      {SPARC32_NPC_REGNUM, 0},
      {SPARC32_FSR_REGNUM, 0x1004c},
      {SPARC32_CSR_REGNUM, 0},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(zekarch_register_name(arch_.get(), r.regnum));
    ULONGEST v = 0;
    register_status st = regcache_raw_read_unsigned(&b, r.regnum, &v);
    // Zero marks a register with no saved copy. It must come back as unavailable, not as a made-up
    // zero.
    if (r.value == 0) {
      EXPECT_EQ(st, REG_UNAVAILABLE);
    } else {
      ASSERT_EQ(st, REG_VALID);
      EXPECT_EQ(v, r.value);
    }
  }
  // The stack pointer is an address in the linked program, not an offset pattern, so it is
  // compared with the symbol and kept out of the table.
  EXPECT_EQ(regcache_raw_unsigned_or_error(&b, SPARC_SP_REGNUM), stack_b);
  // Must come before the read of the running task below, which does reach the processor.
  EXPECT_TRUE(proc_.fetched_for.empty());
  // The running task's registers are the processor's.
  regcache a(arch_.get(), nullptr);
  a.set_ptid(task("task_a"));
  EXPECT_EQ(regcache_raw_unsigned_or_error(&a, SPARC_L0_REGNUM), 0xc0000010u);
  ASSERT_EQ(proc_.fetched_for.size(), 1u);
  // The request goes down with the task's ptid unchanged, not translated to the processor thread.
  EXPECT_EQ(show(proc_.fetched_for[0]), show(task("task_a")));
}

TEST_F(RavenscarTest, StoresGoToTheSavedContext) {
  load_program();
  run_on_cpu1("task_a");
  ravenscar_inferior_created(top(), 0);
  ASSERT_TRUE(pushed());
  const uint64_t tcb_b = address_.at("task_b"), stack_b = address_.at("stack_b");
  regcache b(arch_.get(), nullptr);
  b.set_ptid(task("task_b"));
  // i3 is the fourth word after i0, which is saved at byte 32 of the stack: 32 + 3 * 4 = 44, the
  // address checked below.
  regcache_raw_write_unsigned(&b, SPARC_I0_REGNUM + 3, 0xdeadbeef);
  regcache_raw_write_unsigned(&b, SPARC_G1_REGNUM, 0x01020304);
  auto word_at = [&](uint64_t addr) {
    uint32_t v = 0;
    // Reads a word with the most significant byte first; at() throws for an address that memory
    // does not hold, so a wrong address cannot pass as zero.
    for (int i = 0; i < 4; ++i) v = (v << 8) | proc_.bytes.at(addr + uint64_t(i));
    return v;
  };
  EXPECT_EQ(word_at(stack_b + 44), 0xdeadbeefu);
  // The neighbour, i2, still has its pattern value 0x20000 + 40, so the store touched one word and
  // no more.
  EXPECT_EQ(word_at(stack_b + 40), 0x20028u);
  EXPECT_EQ(word_at(tcb_b + 36), 0x01020304u);
  // The cache keeps what was stored, not what was saved before.
  EXPECT_EQ(regcache_raw_unsigned_or_error(&b, SPARC_I0_REGNUM + 3), 0xdeadbeefu);
  EXPECT_TRUE(proc_.stored_for.empty());
  // A register saved nowhere is not written anywhere.
  auto before = proc_.bytes;
  regcache_raw_write_unsigned(&b, SPARC32_NPC_REGNUM, 0x4000);
  // All of memory is compared, which would also catch a write to an unexpected address.
  EXPECT_EQ(proc_.bytes, before);
  // The running task's stores go beneath.
  regcache a(arch_.get(), nullptr);
  a.set_ptid(task("task_a"));
  regcache_raw_write_unsigned(&a, SPARC_I0_REGNUM, 7);
  ASSERT_EQ(proc_.stored_for.size(), 1u);
}

TEST_F(RavenscarTest, ResumeStepAndStopQueriesUseTheProcessorThread) {
  load_program();
  run_on_cpu1("task_a");
  ravenscar_inferior_created(top(), 0);
  ASSERT_TRUE(pushed());
  // Task_b is not running, yet a step on it goes to the processor thread, which is what the
  // hardware can step. A resume of everything, on the next line, passes down unchanged.
  top()->resume(task("task_b"), 1, ZEK_SIGNAL_0);
  top()->resume(minus_one_ptid, 0, ZEK_SIGNAL_0);
  EXPECT_EQ(show(proc_.resumed[0]), show(cpu1));
  EXPECT_EQ(show(proc_.resumed[1]), show(minus_one_ptid));
  // Makes a task current on purpose, so the checks below can see the switch to the processor
  // thread during the query and the return afterwards.
  inferior_ptid = task("task_a");
  EXPECT_TRUE(top()->stopped_by_watchpoint());
  EXPECT_EQ(show(proc_.asked_as), show(cpu1));
  EXPECT_EQ(show(inferior_ptid), show(task("task_a")));
  // No task has this tid; the layer still reports it alive, so liveness does not depend on the
  // task list.
  EXPECT_TRUE(top()->thread_alive(ptid_t{42, 0, 1}));
  EXPECT_STREQ(top()->extra_thread_info(nullptr), "Ravenscar task");
  // The first argument leaves no trace in the result; the tid is the second, 0x1234 = 4660.
  EXPECT_EQ(show(top()->get_ada_task_ptid(3, 0x1234)), "42.0.4660");
  // Asking for the processor of a thread that is not known is a programming error and ends in an
  // assertion, not in a default value.
  EXPECT_TRUE(asserts(
      [] {
        ravenscar_get_thread_base_cpu(ptid_t{42, 0, 99});
      },
      "task_info != NULL"));
}

// The task table for the machine interface: the thread-id column gives each
// task's thread, the running task is current.
TEST_F(RavenscarTest, MachineInterfaceTaskTable) {
  load_program();
  run_on_cpu1("task_a");
  ravenscar_inferior_created(top(), 0);
  ASSERT_TRUE(pushed());
  std::unique_ptr<mi_ui_out> out = mi_make_output_builder("mi3");
  // A null task argument asks for the table of all tasks rather than the details of one.
  print_ada_task_info(out.get(), nullptr, current_inferior());
  string_file sink;
  mi_write_output(out.get(), &sink);
  char a[16], b[16];
  // The addresses come from the linker, so the expected text is built from the symbols. They are
  // 32-bit, at most eight hex digits, and fit the buffer with room to spare.
  std::snprintf(a, sizeof a, "%llx", static_cast<unsigned long long>(address_.at("task_a")));
  std::snprintf(b, sizeof b, "%llx", static_cast<unsigned long long>(address_.at("task_b")));
  // The thread number is looked up because the test does not fix it. A column without a value is
  // left out of the row: task_b has no current field, and neither row has parent-id, though the
  // header lists all eight columns.
  std::string row_a = std::string("{current=\"*\",id=\"1\",task-id=\"") + a + "\",thread-id=\"" +
                      std::to_string(thread_by_ptid(task("task_a"))->global_num) +
                      "\",priority=\"10\",state=\"Runnable\",name=\"task_a\"}";
  std::string row_b = std::string("{id=\"2\",task-id=\"") + b + "\",thread-id=\"" +
                      std::to_string(thread_by_ptid(task("task_b"))->global_num) +
                      "\",priority=\"10\",state=\"Runnable\",name=\"task_b\"}";
  EXPECT_EQ(sink.string(),
            ",tasks={nr_rows=\"2\",nr_cols=\"8\",hdr=["
            "{width=\"1\",alignment=\"-1\",col_name=\"current\",colhdr=\"\"},"
            "{width=\"3\",alignment=\"1\",col_name=\"id\",colhdr=\"ID\"},"
            "{width=\"9\",alignment=\"1\",col_name=\"task-id\",colhdr=\"TID\"},"
            "{width=\"4\",alignment=\"1\",col_name=\"thread-id\",colhdr=\"\"},"
            "{width=\"4\",alignment=\"1\",col_name=\"parent-id\",colhdr=\"P-ID\"},"
            "{width=\"3\",alignment=\"1\",col_name=\"priority\",colhdr=\"Pri\"},"
            "{width=\"22\",alignment=\"-1\",col_name=\"state\",colhdr=\"State\"},"
            "{width=\"1\",alignment=\"2\",col_name=\"name\",colhdr=\"Name\"}],body=[" +
                row_a + "," + row_b + "]}");
}

TEST_F(RavenscarTest, ThreadNames) {
  load_program();
  ravenscar_inferior_created(top(), 0);
  ASSERT_TRUE(pushed());
  // A task is named by its tid in hex. The processor thread has tid 0 and prints as a bare "0".
  EXPECT_EQ(top()->pid_to_str(ptid_t{42, 0, 0x40001234}), "Thread 0x40001234");
  EXPECT_EQ(top()->pid_to_str(cpu1), "Thread 0");
}

TEST_F(RavenscarTest, ExitLeavesTheProcessorThreadAndReadsNoMemory) {
  load_program();
  run_on_cpu1("task_a");
  ravenscar_inferior_created(top(), 0);
  ASSERT_TRUE(pushed());
  // After the exit the table cannot be read: the wait must not try.
  uint64_t table = address_.at("__vaza_running_thread_table");
  // With its bytes gone from the fake memory, any read of the table fails, so a successful wait
  // below proves that it was not consulted.
  for (uint64_t i = 0; i < 4; ++i) proc_.bytes.erase(table + i);
  proc_.next_status = {TARGET_WAITKIND_EXITED, 0};
  target_waitstatus status;
  // The wait is asked for a task but goes down as the processor thread, and after an exit that
  // thread is also what comes back and stays current.
  EXPECT_EQ(show(top()->wait(task("task_a"), &status, 0)), show(cpu1));
  EXPECT_EQ(show(inferior_ptid), show(cpu1));
  EXPECT_EQ(show(proc_.waited.back()), show(cpu1));
  // A table that cannot be read is the memory error, out of the wait.
  proc_.next_status = {TARGET_WAITKIND_STOPPED, 5};
  // Same missing table, but now the program has merely stopped, so the layer has to look up the
  // running task and the failure reaches the caller.
  EXPECT_EQ(
      error_of([&] { top()->wait(minus_one_ptid, &status, 0); }),
      "Cannot access memory at address 0x" + [&] {
        char buf[20];
        std::snprintf(buf, sizeof buf, "%llx", static_cast<unsigned long long>(table));
        return std::string(buf);
      }());
  // The layer passes the call down and takes itself off the stack, so TearDown finds nothing left
  // to remove.
  top()->mourn_inferior();
  EXPECT_TRUE(proc_.mourned);
  EXPECT_FALSE(pushed());
}

}  // namespace
}  // namespace zektest
