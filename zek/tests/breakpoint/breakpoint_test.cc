// Breakpoints against a fake process target: the sorted location list and
// its folding of duplicates, insertion and removal with the shadows that
// memory reads and writes see, and the stop chain's decisions (conditions,
// ignore counts, thread filters, silence, counted enabling, deletion).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "zek/arch/sparc_tdep.h"
#include "tests/support/scratch_dir.h"
#include "zek/breakpoint/breakpoint_internal.h"
#include "zek/breakpoint/location.h"
#include "zek/cli/cli_cmds.h"
#include "zek/support/cli_out.h"
#include "zek/support/observable.h"
#include "zek/inferior/progspace.h"
#include "zek/inferior/zekthread.h"
#include "zek/infrun/infrun.h"
#include "zek/target/inf_child.h"
#include "zek/target/memattr.h"
#include "zek/tests/frame_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/internalvar.h"
#include "zek/value/parse.h"

namespace zektest {
namespace {

// Each test creates breakpoints through the fixture, which numbers them and rebuilds the shared
// location list in bp_chain without touching memory. insert_all_breakpoints() then writes traps
// into the fake target, and stop_at() builds the chain of decisions for a trap at an address
// without running anything. Memory from this address holds the low byte of its own address, so
// 0x4004 reads 04 05 06 07 and expected bytes can be computed. Global switches that a test turns
// are set back before it ends, since the tests share one process.
constexpr CORE_ADDR code_base = 0x4000;
// The SPARC breakpoint instruction, "ta 1".
const std::vector<uint8_t> trap = {0x91, 0xd0, 0x20, 0x01};

// Memory and registers, with breakpoints written into memory; every
// insertion and removal is logged by address.
class breakpoint_target : public memory_breakpoint_target<register_target> {
 public:
  // Logged before the base class does the work, so an attempt that fails still leaves an entry.
  // The address is printed in decimal: 0x4008 appears as 16392.
  int insert_breakpoint(zekarch *arch, bp_target_info *bp) override {
    log.push_back("insert " + std::to_string(bp->placed_address));
    return memory_breakpoint_target<register_target>::insert_breakpoint(arch, bp);
  }
  int remove_breakpoint(zekarch *arch, bp_target_info *bp, remove_bp_reason reason) override {
    log.push_back("remove " + std::to_string(bp->placed_address));
    return memory_breakpoint_target<register_target>::remove_breakpoint(arch, bp, reason);
  }
  bool supplies_execution(ptid_t) override { return true; }
  bool supports_non_stop() override { return true; }
  // With a ROM range set, the memory map makes it read-only and the rest
  // read-write.
  std::vector<memory_region> memory_map() override {
    // Equal bounds, the state a test starts in, mean no ROM and give an empty map instead of one
    // with a region of no length.
    if (rom_lo == rom_hi) return {};
    memory_attributes rw, ro;
    ro.mode = MEM_RO;
    // The three regions adjoin, and the upper bound 0 of the last stands for the end of the
    // address space. With bounds 0x4080 and 0x4100, the bytes 0x4080 to 0x40ff are read-only.
    return {memory_region(0, rom_lo, rw), memory_region(rom_lo, rom_hi, ro),
            memory_region(rom_hi, 0, rw)};
  }
  CORE_ADDR rom_lo = 0, rom_hi = 0;
  // Looks at the fake's stored bytes directly, so inserted traps show. The fixture's read() goes
  // through the target layer instead, where the shadows hide them.
  std::vector<uint8_t> raw(CORE_ADDR addr, size_t len) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < len; ++i) out.push_back(bytes[addr + i]);
    return out;
  }
  // Grows for the life of the target and is compared whole, so a test that checks it also checks
  // that nothing extra was inserted or removed.
  std::vector<std::string> log;
};

// Holds one fake thread with one frame. Tests count on user breakpoints being numbered from 1 and
// internal ones from -1 downward in each test.
class BreakpointTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    // The base must have run first, since its arch_ is what gets copied. The fake unwinder is
    // added to the copy below, not to arch_.
    farch_ = frameless_copy_of(arch_.get());
    // Covers 0x4000 to 0x40ff. Addresses beyond that are left unset, which the failed-insertion
    // test relies on at 0x9000.
    for (CORE_ADDR a = code_base; a < code_base + 0x100; ++a)
      target_.bytes[a] = static_cast<uint8_t>(a & 0xff);
    target_.chunk = 3;  // transfers come in small chunks that cut instructions
    // Keeps the pointers it is given, so the architecture, target and stack must outlive it;
    // TearDown releases frames_ before farch_ for this reason.
    frames_ = std::make_unique<scoped_fake_frames>(farch_.get(), &target_, &stack_);
    builder_ = std::make_unique<cli_ui_out>(&out_);
    // A borrowed pointer: builder_ owns the object, and its text ends up in out_, which tests
    // clear and compare.
    current_uiout = builder_.get();
    prepend_frame_unwinder(farch_.get(), &fake_unwind);
    stack_.levels.push_back({0x10000, code_base, 0});
    // The thread sits at 0x4004, where most stop tests put their breakpoint. stop_at() takes its
    // own address and leaves this register alone.
    target_.set(SPARC32_PC_REGNUM, code_base + 4);
    target_.set(SPARC_SP_REGNUM, 0x10000);
  }
  void TearDown() override {
    // The thread is reached through frames_, so its stop chain has to be freed before frames_ is
    // reset.
    thread_info *tp = frames_->thread();
    bpstat_free_chain(&tp->control.stop_bpstat);
    value_chain_release_all();
    // Values the listings kept ($_) are of the frames' architecture, which
    // goes first: the object file's end would copy their types out.
    clear_all_internalvars();
    clear_value_history();
    frames_.reset();
    farch_.reset();
    TypeTest::TearDown();
  }

  // Only the program space and the address are filled in; with no symbol table or line, the tests
  // need no debug information.
  symtab_and_line at(CORE_ADDR pc) {
    symtab_and_line sal;
    sal.pspace = current_program_space();
    sal.pc = pc;
    return sal;
  }
  // A user breakpoint (or an internal one) at pc, entered in the list.
  breakpoint *make(CORE_ADDR pc, bool internal = false) {
    // The chain owns the result, so the pointer is dead once delete_breakpoint() has taken it.
    breakpoint *b =
        make_raw_breakpoint(farch_.get(), at(pc), bp_breakpoint, &ordinary_breakpoint_ops);
    b->disposition = disp_keep;
    // Numbered before the list is rebuilt, because locations at one address are ordered by their
    // owner's number.
    number_breakpoint(b, internal ? 1 : 0);
    // Sorts and folds the locations but leaves target memory as it was, so a test decides itself
    // when the traps go in.
    update_global_location_list(ugll_no_insertion);
    return b;
  }
  std::vector<uint8_t> read(CORE_ADDR addr, size_t len) {
    std::vector<uint8_t> out(len);
    // A check that does not return early, as an asserting one needs a void function. After a
    // failed read the caller still gets a buffer of the asked length.
    EXPECT_EQ(target_read_memory_exact(addr, out.data(), len), 0);
    return out;
  }
  // Computes what SetUp stored, so it is right only inside the filled range: program(0x4006, 4) is
  // 06 07 08 09.
  std::vector<uint8_t> program(CORE_ADDR addr, size_t len) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < len; ++i) out.push_back(static_cast<uint8_t>((addr + i) & 0xff));
    return out;
  }
  // Returns null when no breakpoint location claims the address, so callers check before following
  // the pointer. Building the chain has effects: it raises hit counts, uses up ignore counts and
  // may disable a breakpoint.
  bpstat *stop_at(CORE_ADDR pc) {
    thread_info *tp = frames_->thread();
    // The chain of the previous call dies here, so a pointer kept from an earlier stop_at() must
    // not be used after the next one.
    bpstat_free_chain(&tp->control.stop_bpstat);
    target_waitstatus ws;
    ws.kind = TARGET_WAITKIND_STOPPED;
    ws.value = ZEK_SIGNAL_TRAP;
    // Hung on the thread so that the next call or TearDown can free it; the caller only borrows
    // it.
    tp->control.stop_bpstat =
        build_stop_bpstat(current_program_space()->aspace, pc, tp, ws, nullptr);
    return tp->control.stop_bpstat;
  }

  std::unique_ptr<cli_ui_out> builder_;
  std::unique_ptr<zekarch> farch_;
  breakpoint_target target_;
  fake_stack stack_;
  // Declared last and so destroyed first, ahead of the architecture, target and stack it points
  // to, even if TearDown did not get that far.
  std::unique_ptr<scoped_fake_frames> frames_;
};

// ---- The location list ----

TEST_F(BreakpointTest, LocationsSortByAddressAndFoldDuplicates) {
  struct row {
    CORE_ADDR pc;
    bool internal;
  };
  // Creation order differs from address order; 0x4010 holds three.
  const row rows[] = {{0x4020, false}, {0x4010, false}, {0x4008, false},
                      {0x4010, true},  {0x4010, false}, {0x4000, false}};
  // Indexes follow creation, numbers do not quite: made[0] to made[2] are 1 to 3, made[3] is the
  // internal -1, and made[4] and made[5] are 4 and 5.
  std::vector<breakpoint *> made;
  for (const row &r : rows) made.push_back(make(r.pc, r.internal));

  ASSERT_EQ(bp_chain.global_locations.size(), 6u);
  EXPECT_TRUE(std::is_sorted(bp_chain.global_locations.begin(), bp_chain.global_locations.end(),
                             location_order_less));
  // The sortedness check above uses the list's own comparison and would agree with a wrong one, so
  // the order is also spelled out by hand.
  std::vector<std::pair<CORE_ADDR, int>> order;
  for (bp_location *bl : bp_chain.global_locations)
    order.push_back({bl->address, bl->owner->number});
  // The internal breakpoint's negative number puts it first at its address.
  const std::vector<std::pair<CORE_ADDR, int>> expected = {{0x4000, 5}, {0x4008, 3}, {0x4010, -1},
                                                           {0x4010, 2}, {0x4010, 4}, {0x4020, 1}};
  EXPECT_EQ(order, expected);
  // Only the first location at an address carries the insertion. At 0x4010 that is -1, which
  // leaves 2 and 4 as duplicates; addresses with a single location have none.
  for (bp_location *bl : bp_chain.global_locations)
    EXPECT_EQ(bl->duplicate, bl->address == 0x4010 && bl->owner->number > 0)
        << bl->address << " " << bl->owner->number;
  // The result points into the list itself, hence the dereference. An address between two entries,
  // such as 0x4011, gives null and not its neighbour.
  EXPECT_EQ(*first_location_at_address(0x4010), made[3]->loc);
  EXPECT_EQ(first_location_at_address(0x4011), nullptr);

  // A disabled first location leaves the insertion to the next one.
  switch_breakpoint_off(made[3]);
  // With -1 disabled, number 2 is the first that can be inserted and 4 still folds into it. No
  // update is called here, so switching off has to refresh the flags itself.
  EXPECT_FALSE(made[1]->loc->duplicate);
  EXPECT_TRUE(made[4]->loc->duplicate);
}

TEST_F(BreakpointTest, ProgramsOwnTrapIsAPermanentLocationSortedFirst) {
  // Must be in memory before make(), which settles whether the location is permanent. The word at
  // 0x4044 keeps its pattern 44 45 46 47 and so counts as ordinary code.
  target_.put(0x4040, {0x91, 0xd0, 0x20, 0x01});
  breakpoint *plain = make(0x4040);
  EXPECT_TRUE(plain->loc->permanent);
  breakpoint *other = make(0x4044);
  EXPECT_FALSE(other->loc->permanent);
}

TEST_F(BreakpointTest, ManyBreakpointsKeepTheListSortedAndSearchable) {
  // A fixed seed gives the same addresses on every run, so a failure can be repeated.
  std::mt19937 gen(7);
  std::vector<CORE_ADDR> addresses;
  for (int i = 0; i < 1000; ++i) {
    // Draws from 4096 instruction slots, 0x40000 to 0x43ffc. A thousand draws make repeated
    // addresses all but certain, so folding is exercised too. Nothing is inserted, so the memory
    // there need not exist.
    CORE_ADDR pc = 0x40000 + 4 * (gen() % 4096);
    addresses.push_back(pc);
    breakpoint *b =
        make_raw_breakpoint(farch_.get(), at(pc), bp_breakpoint, &ordinary_breakpoint_ops);
    number_breakpoint(b, 0);
  }
  // One update after the loop takes in all the new locations together, unlike make(), which
  // updates after each breakpoint.
  update_global_location_list(ugll_no_insertion);
  ASSERT_EQ(bp_chain.global_locations.size(), 1000u);
  EXPECT_TRUE(std::is_sorted(bp_chain.global_locations.begin(), bp_chain.global_locations.end(),
                             location_order_less));
  for (CORE_ADDR pc : addresses) {
    bp_location **first = first_location_at_address(pc);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((*first)->address, pc);
    EXPECT_FALSE((*first)->duplicate);
  }
  // Deleting half keeps the rest in order.
  int n = 0;
  for (breakpoint *b = all_breakpoints(), *next; b != nullptr; b = next) {
    // Saved before the deletion, which would otherwise take the link along with the breakpoint.
    next = b->next;
    // Takes the entries at even positions, 0, 2 and so on up to 998, which is 500 of the 1000.
    // Each deletion must update the list itself, as no update follows the loop.
    if (n++ % 2 == 0) delete_breakpoint(b);
  }
  EXPECT_EQ(bp_chain.global_locations.size(), 500u);
  EXPECT_TRUE(std::is_sorted(bp_chain.global_locations.begin(), bp_chain.global_locations.end(),
                             location_order_less));
}

// Each update merges the new locations into the sorted list; the result is
// always the chain's locations in order.
TEST_F(BreakpointTest, UpdatesAfterEachChangeGiveTheSortedChain) {
  std::mt19937 gen(11);
  std::vector<breakpoint *> live;
  // The model to compare with: gathers every location from scratch and sorts it fully, with no use
  // of the merged list. The lists are compared pointer by pointer, so the comparison must also
  // settle the order of locations at one address.
  auto chain_in_order = [] {
    std::vector<bp_location *> all;
    for (breakpoint *b = all_breakpoints(); b != nullptr; b = b->next)
      for (bp_location *bl = b->loc; bl != nullptr; bl = bl->next) all.push_back(bl);
    std::sort(all.begin(), all.end(), location_order_less);
    return all;
  };
  for (int i = 0; i < 300; ++i) {
    // About a third of the steps delete, so the list grows slowly while both kinds of change keep
    // mixing.
    if (!live.empty() && gen() % 3 == 0) {
      size_t victim = gen() % live.size();
      delete_breakpoint(live[victim]);
      live.erase(live.begin() + static_cast<std::ptrdiff_t>(victim));
    } else {
      // Only 64 addresses are in play, so many steps land where a breakpoint already is.
      live.push_back(make(0x40000 + 4 * (gen() % 64)));
    }
    // Stops at the first wrong step, since later ones would only carry the same damage along.
    ASSERT_EQ(bp_chain.global_locations, chain_in_order()) << "after step " << i;
  }
}

// ---- Insertion and the shadows ----

TEST_F(BreakpointTest, ReadsSeeTheProgramsBytesUnderInsertedBreakpoints) {
  make(0x4004);
  make(0x400c);
  insert_all_breakpoints();
  EXPECT_EQ(target_.raw(0x4004, 4), trap);
  EXPECT_EQ(target_.raw(0x400c, 4), trap);

  struct row {
    CORE_ADDR addr;
    size_t len;
  };
  // Whole, across both, starting and ending inside an instruction.
  const row rows[] = {{0x4000, 16}, {0x4004, 4}, {0x4006, 4}, {0x4002, 3}, {0x400f, 1}};
  for (const row &r : rows)
    EXPECT_EQ(read(r.addr, r.len), program(r.addr, r.len)) << r.addr << "+" << r.len;

  // With the breakpoints shown, a read returns what is really there.
  {
    // The setting lasts only for this block.
    scoped_show_memory_breakpoints show(true);
    EXPECT_EQ(read(0x4004, 4), trap);
  }
}

TEST_F(BreakpointTest, WritesUnderABreakpointGoToItsShadow) {
  breakpoint *b = make(0x4004);
  insert_all_breakpoints();
  const std::vector<uint8_t> fresh = {0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
  // Six bytes from 0x4003: aa lands in front of the trap, bb cc dd ee belong to the covered
  // instruction and go to the shadow, and ff lands behind it at 0x4008.
  ASSERT_EQ(target_write_memory_exact(0x4003, fresh.data(), fresh.size()), 0);
  // The instruction stays; the bytes around it changed.
  EXPECT_EQ(target_.raw(0x4004, 4), trap);
  EXPECT_EQ(target_.bytes[0x4003], 0xaa);
  EXPECT_EQ(target_.bytes[0x4008], 0xff);
  // The reader gets back what it wrote, put together from memory at both ends and the shadow in
  // between.
  EXPECT_EQ(read(0x4003, 6), fresh);
  EXPECT_EQ(b->loc->target_info.shadow_contents[0], 0xbb);

  // Removal writes the new bytes back.
  EXPECT_EQ(remove_all_breakpoints(), 0);
  EXPECT_FALSE(b->loc->inserted);
  // The middle four, bb cc dd ee, and not the bytes that were there at insertion: removal must use
  // the shadow as later writes left it.
  EXPECT_EQ(target_.raw(0x4004, 4), std::vector<uint8_t>(fresh.begin() + 1, fresh.end() - 1));
}

TEST_F(BreakpointTest, DeletingTheInsertedDuplicateHandsTheInsertionOver) {
  breakpoint *first = make(0x4008);
  breakpoint *second = make(0x4008);
  insert_all_breakpoints();
  // Two breakpoints at one address cost a single insertion.
  EXPECT_EQ(target_.log, (std::vector<std::string>{"insert 16392"}));
  EXPECT_TRUE(first->loc->inserted);
  EXPECT_FALSE(second->loc->inserted);
  EXPECT_TRUE(second->loc->duplicate);

  delete_breakpoint(first);
  // No removal and no second insertion: the target was never without it.
  EXPECT_EQ(target_.log, (std::vector<std::string>{"insert 16392"}));
  EXPECT_TRUE(second->loc->inserted);
  EXPECT_FALSE(second->loc->duplicate);
  // The shadow has to move along with the insertion; without it this read would show the trap.
  EXPECT_EQ(read(0x4008, 4), program(0x4008, 4));

  delete_breakpoint(second);
  EXPECT_EQ(target_.log, (std::vector<std::string>{"insert 16392", "remove 16392"}));
  // The bytes come from the shadow that the second location took over, as the one that first saved
  // them is gone.
  EXPECT_EQ(target_.raw(0x4008, 4), program(0x4008, 4));
  EXPECT_TRUE(bp_chain.global_locations.empty());
}

TEST_F(BreakpointTest, AFailedInsertionIsReportedAfterAllWereTried) {
  make(0x4004);
  // Outside the filled memory, so the bytes to be saved under the trap cannot be read.
  breakpoint *unreadable = make(0x9000);
  breakpoint *later = make(0x4010);
  std::string message;
  try {
    insert_all_breakpoints();
  } catch (const zek_exception_error &ex) {
    message = ex.what();
  }
  // If nothing is thrown the message stays empty and this fails. The text names number 2, the
  // second breakpoint made, and the others appear nowhere in it.
  EXPECT_EQ(message,
            "Warning:\nCannot insert breakpoint 2.\nCannot access memory at address 0x9000\n");
  EXPECT_FALSE(unreadable->loc->inserted);
  EXPECT_TRUE(later->loc->inserted);
  EXPECT_EQ(inserted_breakpoint_at(current_program_space()->aspace, 0x4010), 1);
  EXPECT_EQ(inserted_breakpoint_at(current_program_space()->aspace, 0x9000), 0);
  EXPECT_EQ(breakpoint_presence_at(current_program_space()->aspace, 0x4004),
            ordinary_breakpoint_present);
}

// The setting for read-only memory and the exact error text it should lead to.
struct read_only_row {
  const char *name;
  bool auto_hw;
  const char *errors;
};

// The fake target has no hardware breakpoints to give.
const read_only_row read_only_rows[] = {
    {"automatic_hardware", true,
     "Warning:\nCannot insert hardware breakpoint 1.\nCould not insert hardware "
     "breakpoints:\nYou may have requested too many hardware breakpoints/watchpoints.\n"},
    {"software", false,
     "Warning:\nCannot insert breakpoint 1.\nCannot set software breakpoint at read-only "
     "address 0x4080\n"},
};

class BreakpointReadOnlyTest : public BreakpointTest,
                               public ::testing::WithParamInterface<read_only_row> {};

TEST_P(BreakpointReadOnlyTest, ReadOnlyMemoryTakesHardwareBreakpoints) {
  const read_only_row &r = GetParam();
  target_.rom_lo = 0x4080;
  target_.rom_hi = 0x4100;
  // The regions come from the target's map, so they are reset once both bounds are set and before
  // a breakpoint is placed there.
  reset_memory_regions();
  location_config.auto_hw_for_read_only = r.auto_hw;
  breakpoint *b = make(0x4080);
  out_.clear();
  EXPECT_EQ(error_of([] { insert_all_breakpoints(); }), r.errors);
  // The change to a hardware location happens before insertion is tried, and it stays even though
  // the insertion then fails.
  EXPECT_EQ(b->loc->loc_type, r.auto_hw ? bp_loc_hardware_breakpoint : bp_loc_software_breakpoint);
  EXPECT_FALSE(b->loc->inserted);
  EXPECT_EQ(target_.raw(0x4080, 4), program(0x4080, 4));
  // These settings outlive the test. The checks above do not return early, so these lines run even
  // when one of them fails.
  location_config.auto_hw_for_read_only = true;
  target_.rom_lo = target_.rom_hi = 0;
  reset_memory_regions();
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, BreakpointReadOnlyTest, ::testing::ValuesIn(read_only_rows),
                         [](const auto &p) { return std::string(p.param.name); });

TEST_F(BreakpointTest, AlwaysInsertedPutsNewBreakpointsInAtOnce) {
  breakpoint *b = make(0x4004);
  update_global_location_list(ugll_insert_if_wanted);
  EXPECT_FALSE(b->loc->inserted);  // nothing is executing
  location_config.keep_breakpoints_inserted = true;
  update_global_location_list(ugll_insert_if_wanted);
  // Turned off before the checks: the location stays inserted because no update runs after the
  // setting changes.
  location_config.keep_breakpoints_inserted = false;
  EXPECT_TRUE(b->loc->inserted);
  EXPECT_EQ(target_.raw(0x4004, 4), trap);
}

TEST_F(BreakpointTest, NonStopKeepsADeletedLocationForLateTraps) {
  breakpoint *b = make(0x4004);
  insert_all_breakpoints();
  // On only around the deletion, which is the moment that decides whether the location is kept.
  run_control.non_stop = true;
  delete_breakpoint(b);
  run_control.non_stop = false;
  const address_space *aspace = current_program_space()->aspace;
  ASSERT_EQ(bp_chain.moribund_locations.size(), 1u);
  EXPECT_EQ(moribund_location_here(aspace, 0x4004), 1);
  // Memory already has the program's bytes back; only the record of the location remains, for
  // traps that were on their way.
  EXPECT_EQ(target_.raw(0x4004, 4), program(0x4004, 4));
  // A trap there is absorbed: an entry that neither stops nor prints.
  bpstat *bs = stop_at(0x4004);
  ASSERT_NE(bs, nullptr);
  EXPECT_FALSE(bs->stop);
  EXPECT_EQ(bs->breakpoint_at, nullptr);
  EXPECT_EQ(bpstat_what(bs).main_action, BPSTAT_WHAT_NOTHING);
  EXPECT_TRUE(bpstat_signal_explained(bs, ZEK_SIGNAL_TRAP));
  // Three events per thread, plus three, and it is gone.
  for (int i = 0; i < 5; ++i) retire_moribund_locations();
  EXPECT_EQ(bp_chain.moribund_locations.size(), 1u);
  retire_moribund_locations();
  EXPECT_TRUE(bp_chain.moribund_locations.empty());
  EXPECT_EQ(moribund_location_here(aspace, 0x4004), 0);
}

// ---- The stop chain ----

struct stop_row {
  const char *name;
  // An empty string means that no condition is set.
  const char *condition;
  // The count before the stop; ignore_after is what should be left of it.
  int ignore;
  // Ties the breakpoint to a thread that is not the one stopping.
  bool other_thread;
  bool stops;
  int hit_count;
  int ignore_after;
};

// The rows fix the order of the tests. A false condition leaves the hits at 0 and the ignore count
// at 2, so the condition is judged first. An ignored pass still counts as a hit and takes the
// ignore count from 2 to 1.
const stop_row stop_rows[] = {
    {"plain", "", 0, false, true, 1, 0},
    {"true_condition", "2 > 1", 0, false, true, 1, 0},
    {"false_condition", "1 == 2", 2, false, false, 0, 2},
    {"ignored", "", 2, false, false, 1, 1},
    {"other_thread", "", 0, true, false, 0, 0},
};

class BreakpointStopTest : public BreakpointTest, public ::testing::WithParamInterface<stop_row> {};

TEST_P(BreakpointStopTest, ConditionsThreadsAndIgnoreCountsDecideTheStop) {
  const stop_row &r = GetParam();
  breakpoint *b = make(0x4004);
  if (*r.condition != '\0') replace_breakpoint_condition(b, r.condition, 0);
  b->ignore_count = r.ignore;
  // Only the mismatch matters; no thread with this number has to exist.
  if (r.other_thread) b->thread = frames_->thread()->global_num + 100;
  bpstat *bs = stop_at(0x4004);
  ASSERT_NE(bs, nullptr);
  EXPECT_EQ(bs->stop, r.stops);
  EXPECT_EQ(bs->print_how, r.stops ? PRINT_HOW_NORMAL : PRINT_HOW_NOTHING);
  // A breakpoint that declines to stop still has an entry, whose action is to step past the
  // instruction. That differs from a kept deleted location, where nothing is left to step over.
  EXPECT_EQ(bpstat_what(bs).main_action, r.stops ? BPSTAT_WHAT_STOP_NOISY : BPSTAT_WHAT_SINGLE);
  EXPECT_EQ(b->hit_count, r.hit_count);
  EXPECT_EQ(b->ignore_count, r.ignore_after);
}

INSTANTIATE_TEST_SUITE_P(Rows, BreakpointStopTest, ::testing::ValuesIn(stop_rows),
                         [](const auto &p) { return std::string(p.param.name); });

// A stop elsewhere, or not by a trap, builds no chain.
TEST_F(BreakpointTest, AStopElsewhereBuildsNoChain) {
  make(0x4004);
  EXPECT_EQ(stop_at(0x4008), nullptr);
}

TEST_F(BreakpointTest, IgnoreCountRunsOutThenStops) {
  breakpoint *b = make(0x4004);
  b->ignore_count = 3;
  replace_breakpoint_condition(b, "1", 0);
  // Each pass satisfies the condition, so the ignore count goes 2, 1, 0 while the hits go 1, 2, 3.
  // The fourth pass finds nothing left to ignore and stops.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(stop_at(0x4004)->stop) << i;
  EXPECT_EQ(b->hit_count, 3);
  EXPECT_EQ(b->ignore_count, 0);
  EXPECT_TRUE(stop_at(0x4004)->stop);
  EXPECT_EQ(b->hit_count, 4);
}

TEST_F(BreakpointTest, SilenceAndTwoBreakpointsAtOnePlace) {
  breakpoint *quiet = make(0x4004);
  // A command list starting with "silent" suppresses the printing but not the stop.
  command_line *silent = build_command_line(simple_control, "silent");
  set_breakpoint_command_list(quiet, make_counted_command_line(silent));
  bpstat *bs = stop_at(0x4004);
  EXPECT_FALSE(bs->print);
  EXPECT_EQ(bpstat_what(bs).main_action, BPSTAT_WHAT_STOP_SILENT);
  EXPECT_EQ(bpstat_print_reason(bs, TARGET_WAITKIND_STOPPED), PRINT_STOP_UNDECIDED);

  make(0x4004);
  bs = stop_at(0x4004);
  ASSERT_NE(bs->next, nullptr);
  // One entry that wants to be heard outweighs the silent one, so the chain as a whole is noisy.
  EXPECT_EQ(bpstat_what(bs).main_action, BPSTAT_WHAT_STOP_NOISY);
}

TEST_F(BreakpointTest, EnableOnceStopsOnceThenDisables) {
  breakpoint *b = make(0x4004);
  // With a count of 1, the first stop uses it up and disables the breakpoint. From then on the
  // address is like any other, and the second stop builds no chain at all.
  enable_breakpoint_with_disposition(b, disp_disable, 1);
  EXPECT_TRUE(stop_at(0x4004)->stop);
  EXPECT_EQ(b->enable_state, bp_disabled);
  EXPECT_EQ(stop_at(0x4004), nullptr);
}

TEST_F(BreakpointTest, TemporaryBreakpointGoesAfterItsStop) {
  breakpoint *temp = make(0x4004);
  temp->disposition = disp_del;
  breakpoint *kept = make(0x4004);
  // Kept by value so that the checks after the deletion do not depend on the breakpoint itself.
  int kept_number = kept->number;
  bpstat *bs = stop_at(0x4004);
  // Removes the breakpoint marked disp_del that took part in this stop; its neighbour at the same
  // address stays.
  auto_delete_breakpoints(bs);
  ASSERT_NE(all_breakpoints(), nullptr);
  EXPECT_EQ(all_breakpoints()->number, kept_number);
  EXPECT_EQ(all_breakpoints()->next, nullptr);
  // The entry outlives its breakpoint, keeping the location alive.
  EXPECT_EQ(bs->breakpoint_at, nullptr);
  ASSERT_NE(bs->bp_location_at, nullptr);
  EXPECT_EQ(bs->bp_location_at->owner, nullptr);
  EXPECT_EQ(bs->bp_location_at->address, 0x4004u);
  int num = 0;
  bpstat *cursor = bs;
  // Steps the cursor one entry at a time: -1 for an entry whose breakpoint is gone, 1 with num
  // filled in for a live one, and 0 at the end of the chain.
  EXPECT_EQ(bpstat_next_number(&cursor, &num), -1);
  EXPECT_EQ(bpstat_next_number(&cursor, &num), 1);
  EXPECT_EQ(num, kept_number);
  EXPECT_EQ(bpstat_next_number(&cursor, &num), 0);
}

TEST_F(BreakpointTest, MomentaryBreakpointsAreUnnumberedAndSilent) {
  thread_info *tp = frames_->thread();
  // The handle owns the breakpoint, and resetting it deletes the breakpoint.
  momentary_breakpoint_up until =
      set_momentary_breakpoint_at_address(farch_.get(), 0x4010, bp_until);
  EXPECT_EQ(until->number, 0);
  EXPECT_EQ(until->thread, tp->global_num);
  insert_all_breakpoints();
  EXPECT_EQ(software_breakpoint_inserted_at(current_program_space()->aspace, 0x4010), 1);
  bpstat *bs = stop_at(0x4010);
  ASSERT_NE(bs, nullptr);
  EXPECT_EQ(bpstat_what(bs).main_action, BPSTAT_WHAT_STOP_NOISY);
  // The action is noisy, yet the breakpoint prints no reason of its own and leaves the report to
  // others.
  EXPECT_EQ(bpstat_print_reason(bs, TARGET_WAITKIND_STOPPED), PRINT_STOP_UNDECIDED);
  // The entry refers to the breakpoint, so the chain goes before the handle is reset.
  bpstat_free_chain(&tp->control.stop_bpstat);
  until.reset();
  EXPECT_EQ(all_breakpoints(), nullptr);
  EXPECT_EQ(target_.raw(0x4010, 4), program(0x4010, 4));
}

// ---- Creation ----

// Each row sets some of create_breakpoint's options and says what the
// breakpoint it makes at 0x4010 holds; the first row takes the defaults.
struct creation_row {
  const char *name;
  // Changes the default options in place. The lambdas capture nothing, so they convert to a plain
  // function pointer.
  void (*set)(breakpoint_create_options &);
  bptype type;
  bpdisp disposition;
  enable_state enabled;
  bool user;  // numbered from 1, else an internal number
  int ignore_count;
  const char *cond;
  const breakpoint_ops *ops;
};

const creation_row creation_rows[] = {
    {"defaults", [](breakpoint_create_options &) {}, bp_breakpoint, disp_keep, bp_enabled, true, 0,
     "", &ordinary_breakpoint_ops},
    {"temporary", [](breakpoint_create_options &o) { o.temporary = true; }, bp_breakpoint, disp_del,
     bp_enabled, true, 0, "", &ordinary_breakpoint_ops},
    {"disabled", [](breakpoint_create_options &o) { o.enabled = false; }, bp_breakpoint, disp_keep,
     bp_disabled, true, 0, "", &ordinary_breakpoint_ops},
    {"internal", [](breakpoint_create_options &o) { o.internal = true; }, bp_breakpoint, disp_keep,
     bp_enabled, false, 0, "", &ordinary_breakpoint_ops},
    {"ignored", [](breakpoint_create_options &o) { o.ignore_count = 3; }, bp_breakpoint, disp_keep,
     bp_enabled, true, 3, "", &ordinary_breakpoint_ops},
    {"condition", [](breakpoint_create_options &o) { o.cond_string = "2 > 1"; }, bp_breakpoint,
     disp_keep, bp_enabled, true, 0, "2 > 1", &ordinary_breakpoint_ops},
    {"condition_in_extra",
     [](breakpoint_create_options &o) {
       // With parse_extra set, the "if" is taken off and the rest becomes the condition, so
       // cond_string is "3 > 1".
       o.extra_string = "if 3 > 1";
       o.parse_extra = true;
     },
     bp_breakpoint, disp_keep, bp_enabled, true, 0, "3 > 1", &ordinary_breakpoint_ops},
    {"dprintf",
     [](breakpoint_create_options &o) {
       // The type and the operations are separate options and are set together. The extra string
       // holds the format and its arguments, with the newline still written as a backslash and an
       // n.
       o.type_wanted = bp_dprintf;
       o.extra_string = "\"at %d\\n\", 1";
       o.ops = &dprintf_breakpoint_ops;
     },
     bp_dprintf, disp_keep, bp_enabled, true, 0, "", &dprintf_breakpoint_ops},
};

class BreakpointCreationTest : public BreakpointTest,
                               public ::testing::WithParamInterface<creation_row> {};

TEST_P(BreakpointCreationTest, OptionsSayWhatIsMade) {
  const creation_row &r = GetParam();
  breakpoint_create_options options;
  r.set(options);
  // A plain address resolves without any symbols, and to exactly one location.
  event_location_up location = make_address_location(0x4010, nullptr, 0);
  EXPECT_EQ(create_breakpoint(farch_.get(), location.get(), options), 1);
  breakpoint *b = all_breakpoints();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->next, nullptr);
  EXPECT_EQ(b->type, r.type);
  EXPECT_EQ(b->disposition, r.disposition);
  EXPECT_EQ(b->enable_state, r.enabled);
  EXPECT_EQ(b->number, r.user ? 1 : -1);
  EXPECT_EQ(b->ignore_count, r.ignore_count);
  EXPECT_EQ(b->cond_string, r.cond);
  EXPECT_EQ(b->thread, -1);
  EXPECT_EQ(b->ops, r.ops);
  ASSERT_NE(b->loc, nullptr);
  EXPECT_EQ(b->loc->address, 0x4010u);
  EXPECT_EQ(b->loc->next, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rows, BreakpointCreationTest, ::testing::ValuesIn(creation_rows),
                         [](const auto &p) { return std::string(p.param.name); });

// A location not found: an error unless a pending breakpoint is allowed.
TEST_F(BreakpointTest, APendingBreakpointOnlyWhenAllowed) {
  const char *text = "no_such_function";
  event_location_up location = make_linespec_location(&text, symbol_name_match_wild);
  breakpoint_create_options options;
  // By default the failed lookup throws, and the next check shows that no half-made breakpoint
  // stays in the chain.
  EXPECT_THROW(create_breakpoint(farch_.get(), location.get(), options), zek_exception_error);
  EXPECT_EQ(all_breakpoints(), nullptr);
  options.pending_break = AUTO_BOOLEAN_TRUE;
  EXPECT_EQ(create_breakpoint(farch_.get(), location.get(), options), 1);
  breakpoint *b = all_breakpoints();
  ASSERT_NE(b, nullptr);
  // A pending breakpoint has its text but no location, so nothing can be inserted and its
  // condition is marked as not yet parsed.
  EXPECT_EQ(b->loc, nullptr);
  EXPECT_EQ(b->condition_not_parsed, 1);
  EXPECT_STREQ(breakpoint_location_text(b), "no_such_function");
}

struct disposition_row {
  const char *name;
  bpdisp disposition;
  const char *text;
};

// Only disp_del changes the wording; a breakpoint that will be disabled is announced like one that
// is kept.
const disposition_row disposition_rows[] = {{"keep", disp_keep, "\nBreakpoint 1, "},
                                            {"delete", disp_del, "\nTemporary breakpoint 1, "},
                                            {"disable", disp_disable, "\nBreakpoint 1, "}};

class BreakpointDispositionTest : public BreakpointTest,
                                  public ::testing::WithParamInterface<disposition_row> {};

TEST_P(BreakpointDispositionTest, StopReasonNamesTheBreakpointAndItsDisposition) {
  const disposition_row &r = GetParam();
  breakpoint *b = make(0x4004);
  b->disposition = r.disposition;
  out_.clear();
  bpstat *bs = stop_at(0x4004);
  // The text ends in a comma and a space because the result asks the caller to go on with the
  // location and the source line.
  EXPECT_EQ(bpstat_print_reason(bs, TARGET_WAITKIND_STOPPED), PRINT_STOP_SOURCE_AND_LOCATION);
  EXPECT_EQ(out_.string(), r.text);
}

INSTANTIATE_TEST_SUITE_P(Rows, BreakpointDispositionTest, ::testing::ValuesIn(disposition_rows),
                         [](const auto &p) { return std::string(p.param.name); });

TEST_F(BreakpointTest, ListingCountsHits) {
  breakpoint *b = make(0x4004);
  stop_at(0x4004);
  stop_at(0x4004);
  out_.clear();
  EXPECT_EQ(list_breakpoints_table(nullptr, false, nullptr), 1);
  EXPECT_NE(out_.string().find("\tbreakpoint already hit 2 times\n"), std::string::npos)
      << out_.string();
  // Set by hand to reach the singular form, since two stops have already been counted.
  b->hit_count = 1;
  out_.clear();
  list_breakpoints_table(nullptr, false, nullptr);
  EXPECT_NE(out_.string().find("\tbreakpoint already hit 1 time\n"), std::string::npos)
      << out_.string();
}

// Shared by the two commands below and never emptied by them, so a test clears it before each run
// it wants to examine.
std::vector<std::string> ran;
// A command given without arguments gets a null pointer, which is recorded as an empty string.
void note_command(const char *args, int) { ran.push_back(args != nullptr ? args : ""); }
// Stands for a command that resumes the program.
void resume_command(const char *, int) {
  ran.push_back("resume");
  // Only announces a resume; nothing is set running. The observer the test attaches is what makes
  // the command lists notice.
  zek::observers::events.about_to_proceed.notify();
}

TEST_F(BreakpointTest, CommandListsRunAfterTheStopOnceAndStopAtAResume) {
  // Registered in every run: another test may have emptied the table.
  add_top_command("bp-note", class_support, note_command, "Note.");
  add_top_command("bp-resume", class_support, resume_command, "Resume.");
  auto list_of = [](std::initializer_list<const char *> lines) {
    // The tail points at the link to fill next, so the first line sets the head and each later one
    // the previous line's next, keeping the given order.
    command_line *head = nullptr, **tail = &head;
    for (const char *line : lines) {
      *tail = build_command_line(simple_control, line);
      tail = &(*tail)->next;
    }
    return make_counted_command_line(head);
  };
  // Both breakpoints sit at one address, so a single stop collects both lists, the first
  // breakpoint's ahead of the second's.
  breakpoint *first = make(0x4004);
  breakpoint *second = make(0x4004);
  set_breakpoint_command_list(first, list_of({"silent", "bp-note one", "bp-note two"}));
  set_breakpoint_command_list(second, list_of({"bp-note three", "bp-resume", "bp-note four"}));
  zek::observers::token resumed;
  zek::observers::events.about_to_proceed.add_observer(note_breakpoint_commands_resumed, &resumed);
  ran.clear();
  stop_at(0x4004);
  run_breakpoint_command_lists();
  // Removed before the checks, so that no later test in this process is left with the observer.
  zek::observers::events.about_to_proceed.remove_observer(resumed);
  // "silent" only silenced the stop; nothing after the resume ran.
  EXPECT_EQ(ran, (std::vector<std::string>{"one", "two", "three", "resume"}));
  // The lists were taken from the stop: a second pass runs nothing.
  ran.clear();
  run_breakpoint_command_lists();
  EXPECT_TRUE(ran.empty());
}

TEST_F(BreakpointTest, FailedSaveLeavesTheOldScript) {
  testsupport::scratch_dir dir("bpsave");
  std::string path = dir.path() + "/bp.cmd";
  {
    // The inner block closes the stream, which puts the text on disk before the save starts.
    std::ofstream old(path);
    old << "old script\n";
  }
  // make() leaves the location text unset, and saving needs it to write the line.
  make(0x4004)->location = make_address_location(0x4004, nullptr, 0);
  // A kind that cannot write its own line fails midway.
  breakpoint *odd =
      make_raw_breakpoint(farch_.get(), at(0x4008), bp_breakpoint, &internal_breakpoint_ops);
  number_breakpoint(odd, 0);
  update_global_location_list(ugll_no_insertion);
  // The old content must survive the failure, so the save may not write over the file until every
  // breakpoint has been written out.
  EXPECT_ANY_THROW(save_breakpoints_to_file(path.c_str(), 0, nullptr));
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "old script\n");

  delete_breakpoint(odd);
  // The same call succeeds once the odd breakpoint is gone and replaces the old text entirely. The
  // address comes out padded to 16 digits.
  save_breakpoints_to_file(path.c_str(), 0, nullptr);
  std::ifstream again(path);
  std::stringstream saved;
  saved << again.rdbuf();
  EXPECT_EQ(saved.str(), "break *0x0000000000004004\n");
}

}  // namespace
}  // namespace zektest
