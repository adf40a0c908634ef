// SPARC frames over a fake target (a register file and a memory image of
// instruction words and window save areas) and minimal symbols for the
// function starts: frame ids and bases, callers' registers, struct-return
// callers, the window cookie, the outermost frame and dummy-frame ids.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "zek/arch/arch_utils.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/arch/frame_base.h"
#include "zek/arch/regcache.h"
#include "zek/arch/sparc_frame.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/inferior/zekthread.h"
#include "zek/support/session_reset.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zek/tests/memory_fake.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/thread_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/value.h"
#include "zek/value_record/value_contents.h"

namespace zektest {
namespace {

const uint32_t insn_save = 0x9de3bf98;    // save %sp, -104, %sp
const uint32_t insn_sub_sp = 0x9c23a060;  // sub %sp, 96, %sp
const uint32_t insn_retl = 0x81c3e008;    // retl
const uint32_t insn_nop = 0x01000000;

// Registers of the innermost frame and memory; the window cookie when one
// is set.
class frames_target : public memory_fake {
 public:
  bool supplies_registers() override { return true; }
  bool supplies_stack() override { return true; }
  bool supplies_memory() override { return true; }
  void prepare_to_store(regcache *) override {}
  void fetch_registers(regcache *regs, int regnum) override {
    for (const auto &[r, v] : reg)
      if (regnum == -1 || regnum == r) {
        zek_byte b[4] = {zek_byte(v >> 24), zek_byte(v >> 16), zek_byte(v >> 8), zek_byte(v)};
        regs->supply_raw_register(r, b);
      }
  }
  target_xfer_status xfer_partial(target_object object, const char *annex, uint8_t *readbuf,
                                  const uint8_t *writebuf, uint64_t offset, uint64_t len,
                                  uint64_t *xfered_len) override {
    if (object == TARGET_OBJECT_WCOOKIE) {
      if (wcookie == 0 || readbuf == nullptr || offset != 0 || len < 4) return TARGET_XFER_E_IO;
      for (int i = 0; i < 4; ++i) readbuf[i] = zek_byte(wcookie >> (24 - 8 * i));
      *xfered_len = 4;
      return TARGET_XFER_OK;
    }
    if (object != TARGET_OBJECT_MEMORY && object != TARGET_OBJECT_STACK_MEMORY)
      return TARGET_XFER_E_IO;
    return memory_fake::xfer_partial(object, annex, readbuf, writebuf, offset, len, xfered_len);
  }
  std::map<int, uint32_t> reg;
  uint32_t wcookie = 0;
};

// Functions by their start: the minimal symbol at or before a pc.
std::map<uint64_t, minimal_symbol> &functions() {
  static std::map<uint64_t, minimal_symbol> f;
  return f;
}

obj_section text_section{nullptr, ".text", 0x1000, 0x10000};

bound_minimal_symbol hooks_msym_at(uint64_t pc) {
  auto it = functions().upper_bound(pc);
  if (it == functions().begin()) return bound_minimal_symbol{};
  --it;
  return bound_minimal_symbol{&it->second, nullptr};
}

class SparcFrameTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    set_target_zekarch(arch_.get());
    top_ = std::make_unique<scoped_top_target>(&target_);
    target_.chunk = 64;
    addresses_.emplace();
    addresses_->sections_at = [](uint64_t pc) -> obj_section * {
      return pc >= text_section.addr && pc < text_section.endaddr ? &text_section : nullptr;
    };
    addresses_->symbols_at = [](uint64_t pc, obj_section *) {
      auto it = functions().upper_bound(pc);
      if (it == functions().begin()) return bound_minimal_symbol{};
      --it;
      return bound_minimal_symbol{&it->second, nullptr};
    };
    tables_.emplace();
    tables_->minimal_symbols_at = [](uint64_t pc) { return hooks_msym_at(pc); };
    thread_.emplace();
    target_state_changed();
  }
  void TearDown() override {
    target_state_changed();
    thread_.reset();
    functions().clear();
    top_.reset();
    zek_session_reset();
    value_chain_release_all();
    TypeTest::TearDown();
  }

  void function(const char *name, uint64_t start, std::initializer_list<uint32_t> code) {
    minimal_symbol m;
    m.linkage_name = name;
    m.address = start;
    m.type = mst_text;
    m.section = &text_section;
    functions()[start] = m;
    target_.put_words(start, code);
    // A function seen before may have ended at the section's end.
    clear_function_lookup_cache();
  }
  ULONGEST caller_reg(frame_info *frame, int regnum) {
    return frame_unwind_register_unsigned(frame, regnum);
  }

  frames_target target_;
  std::optional<scoped_fake_thread> thread_;
  std::optional<zektest::scoped_symbol_tables> tables_;
  std::optional<zektest::scoped_symbol_addresses> addresses_;
  std::unique_ptr<scoped_top_target> top_;
};

TEST_F(SparcFrameTest, FramelessLeafBaseAndCallerPc) {
  function("leaf", 0x2000, {insn_sub_sp, insn_retl, insn_nop});
  target_.reg = {{SPARC32_PC_REGNUM, 0x2004}, {SPARC32_NPC_REGNUM, 0x2008},
                 {SPARC_SP_REGNUM, 0x7000},   {SPARC_O7_REGNUM, 0x3010},
                 {SPARC_FP_REGNUM, 0x7400},   {SPARC_I7_REGNUM, 0x5000},
                 {SPARC_L0_REGNUM, 0x1111}};
  target_.put_words(0x3018, {insn_nop});
  frame_info *leaf = get_current_frame();
  EXPECT_EQ(get_frame_func(leaf), 0x2000u);
  frame_id id = get_frame_id(leaf);
  EXPECT_EQ(id.stack_addr, 0x7060u);  // %sp + 96
  EXPECT_EQ(id.code_addr, 0x2000u);
  EXPECT_EQ(frame_base_address(leaf), 0x7060u);
  EXPECT_EQ(frame_locals_address(leaf), 0x7060u);
  EXPECT_EQ(caller_reg(leaf, SPARC32_PC_REGNUM), 0x3018u);  // %o7 + 8
  EXPECT_EQ(caller_reg(leaf, SPARC32_NPC_REGNUM), 0x301cu);
  // No window was opened: the caller's registers are this frame's.
  EXPECT_EQ(caller_reg(leaf, SPARC_L0_REGNUM), 0x1111u);
  EXPECT_EQ(caller_reg(leaf, SPARC_O7_REGNUM), 0x3010u);
  EXPECT_EQ(caller_reg(leaf, SPARC_FP_REGNUM), 0x7400u);
}

TEST_F(SparcFrameTest, CallerOfAStructReturningFunctionSkipsTheUnimp) {
  function("leaf", 0x2000, {insn_sub_sp, insn_retl, insn_nop});
  target_.reg = {{SPARC32_PC_REGNUM, 0x2004}, {SPARC_SP_REGNUM, 0x7000}, {SPARC_O7_REGNUM, 0x3010}};
  target_.put_words(0x3018, {0x00000008});  // unimp 8: the caller expects 8 bytes back
  frame_info *leaf = get_current_frame();
  EXPECT_EQ(caller_reg(leaf, SPARC32_PC_REGNUM), 0x301cu);  // %o7 + 12
  EXPECT_EQ(caller_reg(leaf, SPARC32_NPC_REGNUM), 0x3020u);
}

TEST_F(SparcFrameTest, AfterSaveTheCallerIsInTheWindowAndTheIns) {
  function("callee", 0x2000, {insn_save, insn_nop, insn_retl, insn_nop});
  target_.reg = {{SPARC32_PC_REGNUM, 0x2004}, {SPARC_SP_REGNUM, 0x7098}, {SPARC_FP_REGNUM, 0x7100},
                 {SPARC_I0_REGNUM, 0xa0},     {SPARC_I7_REGNUM, 0x3010}, {SPARC_O0_REGNUM, 0xb0},
                 {SPARC_G1_REGNUM, 0x61}};
  std::vector<uint32_t> window;
  for (uint32_t n = 0; n < 16; ++n) window.push_back(0x5000 + n);
  for (uint32_t n = 0; n < 16; ++n) target_.put_words(0x7100 + 4 * n, {window[n]});
  target_.put_words(0x3018, {insn_nop});
  frame_info *callee = get_current_frame();
  EXPECT_EQ(get_frame_id(callee).stack_addr, 0x7100u);  // %fp
  static const struct {
    int regnum;
    uint32_t value;
  } rows[] = {
      {SPARC32_PC_REGNUM, 0x3018},                             // %i7 + 8
      {SPARC_SP_REGNUM, 0x7100},                               // its %sp is our %fp
      {SPARC_O7_REGNUM, 0x3010},   {SPARC_L0_REGNUM, 0x5000},  // locals and ins from the save area
      {SPARC_I0_REGNUM, 0x5008},   {SPARC_I7_REGNUM, 0x500f},
      {SPARC_G1_REGNUM, 0x61},  // globals are shared
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(zekarch_register_name(arch_.get(), r.regnum));
    EXPECT_EQ(caller_reg(callee, r.regnum), r.value);
  }
  // A call keeps none of the caller's %o0-%o5: our ins hold them only
  // until we reuse them.
  for (int regnum = SPARC_O0_REGNUM; regnum < SPARC_SP_REGNUM; ++regnum) {
    SCOPED_TRACE(zekarch_register_name(arch_.get(), regnum));
    EXPECT_TRUE(value_fully_optimized_out(frame_unwind_register_value(callee, regnum)));
  }
}

// A frame too large for save's immediate sets its size in %g1 first:
// stopped on the sethi's successor or on the save itself the window is
// still the caller's, whether or not a stop past the save was seen first.
TEST_F(SparcFrameTest, ALargeFrameBeforeItsSaveIsALeafs) {
  const uint32_t sethi_g1 = 0x03000004;  // sethi %hi(4096), %g1
  const uint32_t xor_g1 = 0x82187c18;    // xor %g1, -1000, %g1
  const uint32_t save_g1 = 0x9de38001;   // save %sp, %g1, %sp
  function("big", 0x2000, {sethi_g1, xor_g1, save_g1, insn_nop, insn_retl, insn_nop});
  target_.put_words(0x3018, {insn_nop});
  target_.put_words(0x5018, {insn_nop});
  const struct {
    uint32_t pc, caller_pc;
  } stops[] = {{0x200c, 0x5018}, {0x2004, 0x3018}, {0x2008, 0x3018}, {0x200c, 0x5018}};
  for (const auto &stop : stops) {
    SCOPED_TRACE(stop.pc);
    target_.reg = {{SPARC32_PC_REGNUM, stop.pc}, {SPARC32_NPC_REGNUM, stop.pc + 4},
                   {SPARC_SP_REGNUM, 0x7000},    {SPARC_FP_REGNUM, 0x7400},
                   {SPARC_O7_REGNUM, 0x3010},    {SPARC_I7_REGNUM, 0x5010}};
    target_state_changed();
    EXPECT_EQ(caller_reg(get_current_frame(), SPARC32_PC_REGNUM), stop.caller_pc);
  }
}

// A function that opened a window, stopped around its epilogue: once its
// restore has run (on the retl and in its delay slot) the window is the
// caller's, so the frame unwinds as a leaf's from the live %o7 and %sp,
// keeping the id it had before the restore.
TEST_F(SparcFrameTest, PastTheRestoreTheFrameIsALeafs) {
  const uint32_t restore = 0x81e80000;     // restore
  const uint32_t restore_op = 0x91ee2001;  // restore %i0, 1, %o0
  const uint32_t restore_o7 = 0x9fe82000;  // restore %g0, 0, %o7
  const uint32_t ret = 0x81c7e008;         // ret (jmpl %i7+8, %g0)
  const uint32_t jmp_o7_12 = 0x81c3e00c;   // jmp %o7+12
  const uint32_t jmp_o7_4 = 0x81c3e004;    // jmp %o7+4
  static const struct {
    const char *what;
    uint32_t restore, ret, slot;
    unsigned at;  // the pc's instruction: 0 save, 1 restore, 2 ret, 3 slot
    bool gone;
  } rows[] = {
      {"on the restore", restore, insn_retl, insn_nop, 1, false},
      {"on the retl", restore, insn_retl, insn_nop, 2, true},
      {"in the retl's delay slot", restore, insn_retl, insn_nop, 3, true},
      {"restore with an operation", restore_op, insn_retl, insn_nop, 2, true},
      {"jmp %o7+12, delay slot", restore, jmp_o7_12, insn_nop, 3, true},
      {"ret; restore: in the slot", insn_nop, ret, restore, 3, false},
      {"retl with no restore", insn_nop, insn_retl, insn_nop, 2, false},
      {"jmp %o7+4 is no return", restore, jmp_o7_4, insn_nop, 2, false},
      {"restore writing %o7", restore_o7, insn_retl, insn_nop, 2, false},
  };
  uint64_t start = 0x2000;
  for (const auto &r : rows) {
    SCOPED_TRACE(r.what);
    start += 0x100;
    function("callee", start, {insn_save, r.restore, r.ret, r.slot});
    const CORE_ADDR pc = start + 4 * r.at;
    EXPECT_EQ(zekarch_stack_frame_destroyed_p(arch_.get(), pc) != 0, r.gone);
    // The callee's %fp is the caller's %sp, 0x7100; the caller's own %fp
    // and return address are 0x7200 and 0x4000.
    if (r.gone)
      target_.reg = {{SPARC32_PC_REGNUM, pc},
                     {SPARC_SP_REGNUM, 0x7100},
                     {SPARC_O7_REGNUM, 0x3010},
                     {SPARC_FP_REGNUM, 0x7200},
                     {SPARC_I7_REGNUM, 0x4000}};
    else
      target_.reg = {{SPARC32_PC_REGNUM, pc},
                     {SPARC_SP_REGNUM, 0x7098},
                     {SPARC_FP_REGNUM, 0x7100},
                     {SPARC_I7_REGNUM, 0x3010}};
    // The caller's window as the callee's save left it.
    for (uint32_t n = 0; n < 16; ++n) target_.put_words(0x7100 + 4 * n, {0x5000 + n});
    target_.put_words(0x7100 + 56, {0x7200, 0x4000});
    target_.put_words(0x3018, {insn_nop});
    target_state_changed();
    frame_info *callee = get_current_frame();
    EXPECT_EQ(get_frame_id(callee).stack_addr, 0x7100u);
    EXPECT_EQ(caller_reg(callee, SPARC32_PC_REGNUM), 0x3018u);
    EXPECT_EQ(caller_reg(callee, SPARC_SP_REGNUM), 0x7100u);
    EXPECT_EQ(caller_reg(callee, SPARC_FP_REGNUM), 0x7200u);
    EXPECT_EQ(caller_reg(callee, SPARC_I7_REGNUM), 0x4000u);
  }
  // A restore that ends the function before is not this one's.
  function("before", 0x3000, {insn_save, restore});
  function("empty", 0x3008, {insn_retl, insn_nop});
  EXPECT_EQ(zekarch_stack_frame_destroyed_p(arch_.get(), 0x3008), 0);
  EXPECT_EQ(zekarch_stack_frame_destroyed_p(arch_.get(), 0x300c), 0);
}

TEST_F(SparcFrameTest, WalkEndsAtACallerWithoutFramePointer) {
  function("inner", 0x2000, {insn_save, insn_nop});
  function("outer", 0x3000, {insn_save, insn_nop, insn_nop, insn_nop, insn_nop});
  target_.reg = {{SPARC32_PC_REGNUM, 0x2004},
                 {SPARC_SP_REGNUM, 0x7098},
                 {SPARC_FP_REGNUM, 0x7100},
                 {SPARC_I7_REGNUM, 0x3008}};
  // The outer frame's saved %fp is 0: it has no caller.
  for (uint32_t n = 0; n < 14; ++n) target_.put_words(0x7100 + 4 * n, {0});
  target_.put_words(0x7100 + 56, {0, 0x4000});
  frame_info *inner = get_current_frame();
  frame_info *outer = get_prev_frame(inner);
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(get_frame_level(outer), 1);
  EXPECT_EQ(get_frame_pc(outer), 0x3010u);
  EXPECT_EQ(get_frame_func(outer), 0x3000u);
  EXPECT_EQ(get_frame_id(inner).stack_addr, 0x7100u);
  EXPECT_EQ(get_prev_frame(outer), nullptr);
  EXPECT_EQ(get_frame_unwind_stop_reason(outer), UNWIND_OUTERMOST);
}

TEST_F(SparcFrameTest, WindowCookieUnmasksTheSavedReturnAddress) {
  function("callee", 0x2000, {insn_save, insn_nop});
  target_.reg = {{SPARC32_PC_REGNUM, 0x2004}, {SPARC_FP_REGNUM, 0x7100}, {SPARC_I7_REGNUM, 0x3010}};
  target_.put_words(0x7100 + 60, {0x12345678});
  target_.wcookie = 0x0f0f0f0f;
  frame_info *callee = get_current_frame();
  EXPECT_EQ(caller_reg(callee, SPARC_I7_REGNUM), 0x12345678u ^ 0x0f0f0f0fu);
}

TEST_F(SparcFrameTest, ZeroBaseIsTheOutermostFrame) {
  // No function known: nothing is scanned, the base is %sp.
  target_.reg = {{SPARC32_PC_REGNUM, 0x2000}, {SPARC_SP_REGNUM, 0}};
  frame_info *frame = get_current_frame();
  EXPECT_TRUE(frame_id_eq(get_frame_id(frame), outer_frame_id));
  EXPECT_EQ(get_prev_frame(frame), nullptr);
  EXPECT_EQ(get_frame_unwind_stop_reason(frame), UNWIND_OUTERMOST);
}

TEST_F(SparcFrameTest, DummyFrameIdFromTheStackPointer) {
  target_.reg = {{SPARC32_PC_REGNUM, 0x2000}, {SPARC_SP_REGNUM, 0x7001}};
  frame_info *frame = get_current_frame();
  frame_id id = sparc_dummy_frame_id(arch_.get(), frame);
  EXPECT_EQ(id.stack_addr, 0x7001u + 2047);
  EXPECT_EQ(id.code_addr, 0x2000u);
}

}  // namespace
}  // namespace zektest
