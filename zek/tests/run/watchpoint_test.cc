// Watchpoint stops against the scripted process target: software
// watchpoints checked after each single step, hardware triggers with and
// without their data address, read and access reports, writes of the same
// value, the debugger's own writes, and the end of a local's scope.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "zek/inferior/progspace.h"
#include "zek/tests/run/run_fixture.h"
#include "zek/symtab/line_table.h"

namespace zektest {
namespace {

CORE_ADDR global_address(const char *name) {
  bound_minimal_symbol m = lookup_minimal_symbol_by_name(name);
  return m.minsym != nullptr ? m.minsym->address : 0;
}

class Watchpoint : public RunControl {
 protected:
  void SetUp() override {
    RunControl::SetUp();
    counter_ = global_address("counter");
    limit_ = global_address("limit");
    ASSERT_NE(counter_, 0u);
    ASSERT_NE(limit_, 0u);
    line32_ = row_of(32);
    fake_.start(line32_);
    fake_.put_word(counter_, 0);
  }
  void TearDown() override {
    run("set can-use-hw-watchpoints 1");
    RunControl::TearDown();
  }
  fake_event write_counter(CORE_ADDR pc, uint32_t v) {
    fake_event e = stop_at(pc);
    e.memory = {{counter_, v}};
    return e;
  }
  // The stop line of a pc inside line 32.
  static std::string mid_line32(CORE_ADDR pc) {
    char at[32];
    std::snprintf(at, sizeof at, "0x%08llx in ", static_cast<unsigned long long>(pc));
    return std::string(at) + "main () at prog.c:32\n32\t    counter = counter + 1;\n";
  }
  // The text with "TID" replaced by the thread's id.
  static std::string with_thread_id(std::string text) {
    size_t at;
    while ((at = text.find("TID")) != std::string::npos)
      text.replace(at, 3, thread_id_text(inferior_thread()));
    return text;
  }
  std::vector<std::string> watch_lines() const {
    std::vector<std::string> lines;
    for (const std::string &l : fake_.log)
      if (l.rfind("watch ", 0) == 0 || l.rfind("unwatch ", 0) == 0) lines.push_back(l);
    return lines;
  }

  CORE_ADDR counter_ = 0, limit_ = 0, line32_ = 0;
};

// Without hardware every resume is a single step; the first step that
// leaves counter alone goes on, the one that writes it stops.
TEST_F(Watchpoint, SoftwareWatchpointStopsAtTheStepThatChangesTheValue) {
  run("set can-use-hw-watchpoints 0");
  EXPECT_EQ(run("watch counter"), "Watchpoint 1: counter\n");
  EXPECT_TRUE(software_watchpoint_active());
  fake_.events = {stop_at(line32_ + 4), write_counter(line32_ + 8, 1)};
  EXPECT_EQ(run("continue"),
            "\nWatchpoint 1: counter\n\nOld value = 0\nNew value = 1\n" + mid_line32(line32_ + 8));
  EXPECT_EQ(resumes(), 2u);
  for (const std::string &l : fake_.log) EXPECT_NE(l.rfind("watch ", 0), 0u) << l;
  EXPECT_EQ(breakpoint_by_number(1)->hit_count, 1);
  // A disabled software watchpoint no longer makes resumes step.
  run("disable 1");
  EXPECT_FALSE(software_watchpoint_active());
}

struct trigger_case {
  const char *name;
  const char *command;
  const char *mention;
  bool address_known;
  uint32_t written;    // counter's value at the trap (it was 0)
  const char *report;  // empty: the trap does not stop
};

class WatchTrigger : public Watchpoint, public ::testing::WithParamInterface<trigger_case> {};

// One hardware slot: the watchpoint goes into the target, the program
// continues, and the trap decides by the data address and the value.
TEST_P(WatchTrigger, DecidesByAddressAndValue) {
  const trigger_case &c = GetParam();
  fake_.hw_watchpoint_slots = 1;
  EXPECT_EQ(run(c.command), std::string(c.mention) + "\n");
  fake_event trap = watch_trap_at(line32_ + 8, counter_);
  trap.data_address_known = c.address_known;
  trap.memory = {{counter_, c.written}};
  fake_.events = {trap, exit_with(0)};
  std::string out = run("continue");
  if (*c.report == '\0') {
    EXPECT_EQ(out, "[Inferior 1 (process 42) exited normally]\n");
  } else {
    EXPECT_EQ(out, std::string("\n") + c.mention + c.report + mid_line32(line32_ + 8));
    EXPECT_EQ(resumes(), 1u);
  }
  ASSERT_FALSE(watch_lines().empty());
  char kind = c.command[0] == 'r' ? '1' : c.command[0] == 'a' ? '2' : '0';
  char expected[64];
  std::snprintf(expected, sizeof expected, "watch 0x%llx len 4 kind %c",
                static_cast<unsigned long long>(counter_), kind);
  EXPECT_EQ(watch_lines().front(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WatchTrigger,
    ::testing::Values(trigger_case{"write_changed", "watch counter",
                                   "Hardware watchpoint 1: counter", true, 1,
                                   "\n\nOld value = 0\nNew value = 1\n"},
                      // The target stopped by a watchpoint but could not say where.
                      trigger_case{"write_address_unknown", "watch counter",
                                   "Hardware watchpoint 1: counter", false, 5,
                                   "\n\nOld value = 0\nNew value = 5\n"},
                      // A write of the value it held: no stop.
                      trigger_case{"write_same_value", "watch counter",
                                   "Hardware watchpoint 1: counter", true, 0, ""},
                      trigger_case{"read", "rwatch counter", "Hardware read watchpoint 1: counter",
                                   true, 0, "\n\nValue = 0\n"},
                      trigger_case{"access_unchanged", "awatch counter",
                                   "Hardware access (read/write) watchpoint 1: counter", true, 0,
                                   "\n\nValue = 0\n"},
                      trigger_case{"access_changed", "awatch counter",
                                   "Hardware access (read/write) watchpoint 1: counter", true, 7,
                                   "\n\nOld value = 0\nNew value = 7\n"}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

// A trap at some other data address is not this watchpoint's.
TEST_F(Watchpoint, TrapAtAnotherAddressDoesNotStop) {
  fake_.hw_watchpoint_slots = 1;
  run("watch counter");
  fake_event trap = watch_trap_at(line32_ + 8, limit_);
  trap.memory = {{counter_, 1}};
  fake_.events = {trap, exit_with(0)};
  EXPECT_EQ(run("continue"), "[Inferior 1 (process 42) exited normally]\n");
  EXPECT_EQ(resumes(), 2u);
}

struct resource_case {
  const char *name;
  int slots;
  const char *command;
  const char *answer;
};

class WatchResources : public Watchpoint, public ::testing::WithParamInterface<resource_case> {};

// With "rwatch limit" holding one slot: a write watchpoint falls back to
// software where hardware cannot serve it, a read watchpoint fails.
TEST_P(WatchResources, FallBackOrFail) {
  const resource_case &c = GetParam();
  fake_.hw_watchpoint_slots = 1;
  ASSERT_EQ(run("rwatch limit"), "Hardware read watchpoint 1: limit\n");
  fake_.hw_watchpoint_slots = c.slots;
  EXPECT_EQ(run(c.command), c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WatchResources,
    ::testing::Values(
        // The other read watchpoint takes the only slot.
        resource_case{"read_no_slot_left", 1, "rwatch counter",
                      "error: There are not enough available hardware resources for this "
                      "watchpoint."},
        resource_case{"write_other_type", 1, "watch counter", "Hardware watchpoint 2: counter\n"},
        resource_case{"read_no_hardware", 0, "rwatch counter",
                      "error: Target does not support this type of hardware watchpoint."},
        resource_case{"write_no_hardware", 0, "watch counter", "Watchpoint 2: counter\n"},
        // Sixteen bytes are more than one debug register watches.
        resource_case{"write_region_too_wide", 4, "watch arr", "Watchpoint 2: arr\n"},
        resource_case{"read_region_too_wide", 4, "rwatch arr",
                      "error: Expression cannot be implemented with read/access watchpoint."}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

// p points into arr: the pointer and the element it points to are both
// watched, the element first (the chain is newest first).
TEST_F(Watchpoint, DereferenceWatchesThePointerAndItsTarget) {
  fake_.hw_watchpoint_slots = 2;
  CORE_ADDR p = global_address("p");
  CORE_ADDR arr = global_address("arr");
  run("watch *p");
  std::string out = run("continue");  // no event left: the wait ends the run
  (void)out;
  std::vector<std::string> lines = watch_lines();
  ASSERT_GE(lines.size(), 2u);
  char first[64], second[64];
  std::snprintf(first, sizeof first, "watch 0x%llx len 4 kind 0",
                static_cast<unsigned long long>(arr + 8));
  std::snprintf(second, sizeof second, "watch 0x%llx len 4 kind 0",
                static_cast<unsigned long long>(p));
  EXPECT_EQ(lines[0], first);
  EXPECT_EQ(lines[1], second);
}

struct chain_case {
  const char *name;
  const char *expression;
  // The watched pieces, in location order: a global and an offset into it,
  // and the length.
  std::vector<std::tuple<const char *, CORE_ADDR, int>> pieces;
};

class WatchChain : public Watchpoint, public ::testing::WithParamInterface<chain_case> {};

// The value chain decides the watched memory: a member read out of a
// structure watches the member alone, the whole structure all of it, a
// pointer's target and the pointer both.
TEST_P(WatchChain, WatchesTheMemoryTheValueCameFrom) {
  run("set can-use-hw-watchpoints 0");
  ASSERT_EQ(run((std::string("watch ") + GetParam().expression).c_str()),
            std::string("Watchpoint 1: ") + GetParam().expression + "\n");
  std::vector<std::pair<CORE_ADDR, int>> got, want;
  for (bp_location *bl = breakpoint_by_number(1)->loc; bl != nullptr; bl = bl->next)
    got.emplace_back(bl->address, bl->length);
  for (auto [global, offset, length] : GetParam().pieces)
    want.emplace_back(global_address(global) + offset, length);
  EXPECT_EQ(got, want);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WatchChain,
    ::testing::Values(chain_case{"global", "counter", {{"counter", 0, 4}}},
                      chain_case{"whole_struct", "s", {{"s", 0, 8}}},
                      chain_case{"member", "s.second", {{"s", 4, 4}}},
                      chain_case{"element", "arr[3]", {{"arr", 12, 4}}},
                      chain_case{"through_pointer", "*p", {{"arr", 8, 4}, {"p", 0, 4}}},
                      chain_case{
                          "sum_of_two", "counter + limit", {{"limit", 0, 4}, {"counter", 0, 4}}}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

// A pointer that becomes null makes the value unreadable: a change.
TEST_F(Watchpoint, UnreadableValueIsAChange) {
  run("set can-use-hw-watchpoints 0");
  run("watch *p");
  fake_event step = stop_at(line32_ + 4);
  step.memory = {{global_address("p"), 0}};
  fake_.events = {step};
  char at[32];
  std::snprintf(at, sizeof at, "0x%08llx in ", static_cast<unsigned long long>(line32_ + 4));
  EXPECT_EQ(run("continue"),
            std::string("\nWatchpoint 1: *p\n\nOld value = 3\nNew value = <unreadable>\n") + at +
                "main () at prog.c:32\n32\t    counter = counter + 1;\n");
}

// The user's own assignment is not reported as a change at the next trap.
TEST_F(Watchpoint, AssignmentByTheUserIsNotAChange) {
  fake_.hw_watchpoint_slots = 1;
  run("watch counter");
  run("print counter = 4");
  fake_event trap = watch_trap_at(line32_ + 8, counter_);
  trap.memory = {{counter_, 4}};
  fake_.events = {trap, exit_with(0)};
  EXPECT_EQ(run("continue"), "[Inferior 1 (process 42) exited normally]\n");
}

// A condition on the watchpoint's own expression decides the stop; both
// traps come at one pc, so the second stop finds no inline-frame record of
// the first.
TEST_F(Watchpoint, ConditionDecidesTheStop) {
  fake_.hw_watchpoint_slots = 1;
  run("watch counter if counter > 1");
  fake_event first = watch_trap_at(line32_ + 8, counter_);
  first.memory = {{counter_, 1}};
  fake_event second = watch_trap_at(line32_ + 8, counter_);
  second.memory = {{counter_, 2}};
  fake_.events = {first, second};
  EXPECT_EQ(run("continue"), "\nHardware watchpoint 1: counter\n\nOld value = 1\nNew value = 2\n" +
                                 mid_line32(line32_ + 8));
  EXPECT_EQ(resumes(), 2u);
}

// A watchpoint on add's local: its scope breakpoint sits at main's resume
// address, and the stop there deletes the watchpoint.
TEST_F(Watchpoint, LeavingTheBlockDeletesTheWatchpoint) {
  CORE_ADDR call = call_site_of("add");
  ASSERT_NE(call, 0u);
  const char *name = nullptr;
  CORE_ADDR add_start = 0, add_end = 0;
  ASSERT_TRUE(find_pc_partial_function(global_address("add"), &name, &add_start, &add_end));
  CORE_ADDR body = 0;
  for (CORE_ADDR pc = add_start; pc < add_end && body == 0; pc += 4)
    if (find_line_at_pc_in_section(pc, nullptr, 0).line == 14) body = pc;
  ASSERT_NE(body, 0u);
  uint32_t main_sp = fake_.registers[SPARC_SP_REGNUM];
  uint32_t main_fp = fake_.registers[SPARC_FP_REGNUM];
  // In add: its %fp is main's %sp, where main's window is saved.
  fake_.registers[SPARC32_PC_REGNUM] = static_cast<uint32_t>(body);
  fake_.registers[SPARC32_NPC_REGNUM] = static_cast<uint32_t>(body + 4);
  fake_.registers[SPARC_SP_REGNUM] = main_sp - 104;
  fake_.registers[SPARC_FP_REGNUM] = main_sp;
  fake_.registers[SPARC_I7_REGNUM] = static_cast<uint32_t>(call);
  fake_.put_word(main_sp + 56, main_fp);
  fake_.put_word(main_sp + 60, 0x40000010);
  target_state_changed();

  fake_.hw_watchpoint_slots = 1;
  EXPECT_EQ(run("watch sum"), "Hardware watchpoint 1: sum\n");
  breakpoint *scope = breakpoint_by_number(1)->related_breakpoint;
  ASSERT_NE(scope, breakpoint_by_number(1));
  EXPECT_EQ(scope->type, bp_watchpoint_scope);
  ASSERT_NE(scope->loc, nullptr);
  EXPECT_EQ(scope->loc->address, call + 8);

  // Deleting a copy of the pair by number takes the scope breakpoint too.
  fake_.hw_watchpoint_slots = 2;
  EXPECT_EQ(run("watch sum"), "Hardware watchpoint 2: sum\n");
  breakpoint *second_scope = breakpoint_by_number(2)->related_breakpoint;
  ASSERT_EQ(second_scope->type, bp_watchpoint_scope);
  run("delete 2");
  EXPECT_EQ(breakpoint_by_number(2), nullptr);
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next) EXPECT_NE(b, second_scope);

  // Back in main at the resume address, its own window again.
  fake_event back = stop_at(call + 8);
  back.registers = {{SPARC_SP_REGNUM, main_sp}, {SPARC_FP_REGNUM, main_fp}};
  fake_.events = {back};
  char at[32];
  std::snprintf(at, sizeof at, "0x%08llx in ", static_cast<unsigned long long>(call + 8));
  EXPECT_EQ(run("continue"),
            "\nWatchpoint 1 deleted because the program has left the block in\n"
            "which its expression is valid.\n" +
                std::string(at) + "main () at prog.c:30\n30\t  int total = add(2, 3);\n");
  EXPECT_EQ(breakpoint_by_number(1), nullptr);
  for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
    EXPECT_NE(b->type, bp_watchpoint_scope);
}

struct argument_case {
  const char *name;
  const char *command;
  const char *answer;
};

class WatchArguments : public Watchpoint, public ::testing::WithParamInterface<argument_case> {};

// The trailing "thread" and "mask" words, in either order, with a thread
// to name.
TEST_P(WatchArguments, TrailingWordsAreChecked) {
  fake_.hw_watchpoint_slots = 1;
  // Per-inferior thread numbers keep counting from case to case: the
  // unknown thread is the one after the current thread.
  auto unknown = [](std::string text) {
    std::string next = std::to_string(inferior_thread()->per_inferior_num + 1);
    for (size_t at; (at = text.find("NEXT")) != std::string::npos;) text.replace(at, 4, next);
    return text;
  };
  EXPECT_EQ(run(unknown(with_thread_id(GetParam().command)).c_str()), unknown(GetParam().answer));
}

INSTANTIATE_TEST_SUITE_P(
    Table, WatchArguments,
    ::testing::Values(
        argument_case{"thread", "watch counter thread TID", "Hardware watchpoint 1: counter\n"},
        argument_case{"thread_twice", "watch counter thread TID thread TID",
                      "error: You can specify only one thread."},
        argument_case{"unknown_thread", "watch counter thread NEXT", "error: Unknown thread NEXT."},
        // Either order gives the same masked watchpoint.
        argument_case{"mask_then_thread", "watch counter mask 0xff thread TID",
                      "Masked hardware watchpoint 1: -location counter\n"},
        argument_case{"thread_then_mask", "watch counter thread TID mask 0xff",
                      "Masked hardware watchpoint 1: -location counter\n"},
        argument_case{"mask_twice", "watch counter mask 0xff mask 0xf0",
                      "error: You can specify only one mask."},
        argument_case{"condition", "watch counter if counter == 2",
                      "Hardware watchpoint 1: counter\n"},
        argument_case{"location_of_constant", "watch -l 4",
                      "error: Cannot watch constant value `4'."}),
    [](const auto &param_info) { return std::string(param_info.param.name); });

// Listing and saving keep the thread.
TEST_F(Watchpoint, ThreadIsListedAndSaved) {
  fake_.hw_watchpoint_slots = 1;
  run(with_thread_id("watch counter thread TID").c_str());
  int global = inferior_thread()->global_num;
  EXPECT_EQ(run("info watchpoints"),
            with_thread_id("Num     Type           Disp Enb Address    What\n"
                           "1       hw watchpoint  keep y              counter thread " +
                           std::to_string(global) + "\n\tstop only in thread TID\n"));
  std::string path = debugger::get().dir.file("w.cmd");
  run(("save breakpoints " + path).c_str());
  std::FILE *f = std::fopen(path.c_str(), "r");
  ASSERT_NE(f, nullptr);
  char line[128] = {};
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  std::fclose(f);
  EXPECT_EQ(std::string(line), "watch counter thread " + std::to_string(global) + "\n");
}

// A masked watchpoint watches the location's address under the mask: a
// trap anywhere in the masked range stops, with no value to compare.
TEST_F(Watchpoint, MaskedWatchpointStopsInItsRange) {
  fake_.hw_watchpoint_slots = 1;
  EXPECT_EQ(run("watch counter mask 0xfffffff0"),
            "Masked hardware watchpoint 1: -location counter\n");
  EXPECT_EQ(run("info watchpoints"),
            "Num     Type           Disp Enb Address    What\n"
            "1       hw watchpoint  keep y              -location counter\n"
            "\tmask 0xfffffff0\n");
  fake_event trap = watch_trap_at(line32_ + 8, (counter_ & ~CORE_ADDR(0xf)) + 0xc);
  fake_.events = {trap};
  EXPECT_EQ(run("continue"),
            "\nMasked hardware watchpoint 1: -location counter\n\n"
            "Check the underlying instruction at PC for the memory\n"
            "address and value which triggered this watchpoint.\n\n" +
                mid_line32(line32_ + 8));
  char expected[64];
  std::snprintf(expected, sizeof expected, "watch 0x%llx mask 0xfffffff0 kind 0",
                static_cast<unsigned long long>(counter_));
  ASSERT_FALSE(watch_lines().empty());
  EXPECT_EQ(watch_lines().front(), expected);
}

// Inferior calls switch watchpoints off and back on; the range query sees
// only inserted write and access watchpoints.
TEST_F(Watchpoint, CallsSwitchWatchpointsOffAndTheRangeQuerySeesInsertedOnes) {
  fake_.hw_watchpoint_slots = 2;
  run("set breakpoint always-inserted on");
  run("watch counter");
  run("rwatch limit");
  address_space *aspace = current_program_space()->aspace;
  EXPECT_TRUE(hw_watchpoint_inserted_in_range(aspace, counter_ + 2, 4));
  EXPECT_FALSE(hw_watchpoint_inserted_in_range(aspace, counter_ + 4, 4));
  EXPECT_FALSE(hw_watchpoint_inserted_in_range(aspace, limit_, 4));
  disable_watchpoints_for_call();
  EXPECT_EQ(breakpoint_by_number(1)->enable_state, bp_disabled_for_call);
  EXPECT_EQ(breakpoint_by_number(2)->enable_state, bp_disabled_for_call);
  EXPECT_FALSE(hw_watchpoint_inserted_in_range(aspace, counter_, 4));
  enable_watchpoints_after_call();
  EXPECT_EQ(breakpoint_by_number(1)->enable_state, bp_enabled);
  EXPECT_TRUE(hw_watchpoint_inserted_in_range(aspace, counter_, 4));
  run("set breakpoint always-inserted off");
}

// A watchpoint on a register watches no memory: software watching, with
// the one location of address and length all ones, and listed without an
// address column wider than the program's.
TEST_F(Watchpoint, RegisterExpressionIsWatchedInSoftware) {
  fake_.hw_watchpoint_slots = 1;
  EXPECT_EQ(run("watch $g1"), "Watchpoint 1: $g1\n");
  breakpoint *b = breakpoint_by_number(1);
  ASSERT_NE(b->loc, nullptr);
  EXPECT_EQ(b->loc->address, static_cast<CORE_ADDR>(-1));
  EXPECT_EQ(b->loc->length, -1);
  EXPECT_EQ(b->loc->next, nullptr);
  EXPECT_TRUE(software_watchpoint_active());
  fake_event step = stop_at(line32_ + 4);
  step.registers = {{1, 9}};
  fake_.events = {step};
  char at[32];
  std::snprintf(at, sizeof at, "0x%08llx in ", static_cast<unsigned long long>(line32_ + 4));
  EXPECT_EQ(run("continue"), std::string("\nWatchpoint 1: $g1\n\nOld value = 0\nNew value = 9\n") +
                                 at + "main () at prog.c:32\n32\t    counter = counter + 1;\n");
}

}  // namespace
}  // namespace zektest
