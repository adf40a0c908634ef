// The register cache over a fake SPARC target, register groups and names,
// and the SPARC architecture: numbering, pseudo registers, breakpoint,
// inferior-call layout, return values, single-stepping and prologues.
#include <gtest/gtest.h>

#include "tests/support/elf_builder.h"
#include "tests/support/vof_memory.h"
#include "vof/handle.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <vector>
#include <zlib.h>

#include "zek/arch/arch_defaults.h"
#include "zek/arch/regcache.h"
#include "zek/arch/reggroups.h"
#include "zek/arch/sparc_float_abi.h"
#include "zek/arch/sparc_prologue.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/arch/user_regs.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/test_target.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"

using zektest::TypeTest;

namespace {

// A SPARC target with a register file and a memory image: registers not in
// the file cannot be fetched; stores and fetches are counted.
class sparc_target_fake : public zektest::test_layer_with_registers {
 public:
  // The count goes up before the lookup, so a fetch that finds nothing is counted too. A register
  // missing from the file is left unsupplied without an error, which is how the cases get
  // unavailable registers.
  void fetch_registers(regcache *regs, int regnum) override {
    ++fetches[regnum];
    auto it = regs_.find(regnum);
    if (it != regs_.end()) regs->supply_raw_register(regnum, it->second.data());
  }
  void store_registers(regcache *regs, int regnum) override {
    stored.push_back(regnum);
    std::vector<zek_byte> buf(static_cast<size_t>(register_size(regs->arch(), regnum)));
    regs->raw_collect(regnum, buf.data());
    regs_[regnum] = buf;
  }
  // A non-null READBUF makes this a read. Reads stop at the first address not in the image: with
  // four bytes present, a request for eight gives OK and a length of 4, while a missing first byte
  // gives an error. Writes create the bytes they touch and note their addresses.
  target_xfer_status xfer_partial(target_object object, const char *, uint8_t *readbuf,
                                  const uint8_t *writebuf, uint64_t offset, uint64_t len,
                                  uint64_t *xfered_len) override {
    if (object != TARGET_OBJECT_MEMORY) return TARGET_XFER_E_IO;
    for (uint64_t i = 0; i < len; ++i) {
      if (readbuf != nullptr) {
        auto it = memory.find(offset + i);
        if (it == memory.end()) {
          if (i == 0) return TARGET_XFER_E_IO;
          break;
        }
        readbuf[i] = it->second;
      } else {
        memory[offset + i] = writebuf[i];
        written.insert(offset + i);
      }
      *xfered_len = i + 1;
    }
    return TARGET_XFER_OK;
  }

  // This changes the register file behind the cache's back: a register already read keeps its
  // cached value until it is invalidated. Nothing is added to the stored list.
  void set_reg(int regnum, uint32_t v) {
    regs_[regnum] = {zek_byte(v >> 24), zek_byte(v >> 16), zek_byte(v >> 8), zek_byte(v)};
  }
  void put_word(CORE_ADDR addr, uint32_t v) {
    for (int i = 0; i < 4; ++i)
      memory[addr + static_cast<CORE_ADDR>(i)] = zek_byte(v >> (24 - 8 * i));
  }
  uint32_t word_at(CORE_ADDR addr) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | memory.at(addr + static_cast<CORE_ADDR>(i));
    return v;
  }
  // The target's copy is read here, not the cache's, so this shows whether a write got through to
  // the target.
  uint32_t reg_word(int regnum) {
    const std::vector<zek_byte> &b = regs_.at(regnum);
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
  }

  std::map<int, int> fetches;
  std::vector<int> stored;
  std::map<CORE_ADDR, zek_byte> memory;
  std::set<CORE_ADDR> written;

 private:
  std::map<int, std::vector<zek_byte>> regs_;
};

class SparcTest : public TypeTest {
 protected:
  // The fake target goes on the stack before the cache is used, and the cache is given a thread id
  // because a fresh one has none and ptid() asserts on that.
  void SetUp() override {
    TypeTest::SetUp();
    top_ = std::make_unique<scoped_top_target>(&target_);
    regs_ = std::make_unique<regcache>(arch_.get(), nullptr);
    regs_->set_ptid(null_ptid);
  }
  void TearDown() override {
    regs_.reset();
    top_.reset();
    value_chain_release_all();
    TypeTest::TearDown();
  }
  zekarch *arch() { return arch_.get(); }
  // The status of the read is dropped, so a caller that cares whether the register was available
  // must ask for it separately.
  ULONGEST reg(int regnum) {
    ULONGEST v = 0;
    regcache_cooked_read_unsigned(regs_.get(), regnum, &v);
    return v;
  }

  sparc_target_fake target_;
  std::unique_ptr<scoped_top_target> top_;
  std::unique_ptr<regcache> regs_;
};

// ---------------------------------------------------------------------------
// Registers of the architecture.

TEST_F(SparcTest, RegisterNumbersNamesAndSizes) {
  // Pseudo registers are numbered after the raw ones, 72 to 87, and each covers a pair of float
  // registers: d2 is 73 and d30, the sixteenth, is 87.
  ASSERT_EQ(zekarch_num_regs(arch()), 72);
  ASSERT_EQ(zekarch_num_pseudo_regs(arch()), 16);
  static const struct {
    int regnum;
    const char *name;
    int size;
    int code;
  } rows[] = {
      {0, "g0", 4, TYPE_CODE_INT},     {8, "o0", 4, TYPE_CODE_INT},
      {14, "sp", 4, TYPE_CODE_PTR},    {15, "o7", 4, TYPE_CODE_INT},
      {16, "l0", 4, TYPE_CODE_INT},    {30, "fp", 4, TYPE_CODE_PTR},
      {31, "i7", 4, TYPE_CODE_INT},    {32, "f0", 4, TYPE_CODE_FLT},
      {63, "f31", 4, TYPE_CODE_FLT},   {64, "y", 4, TYPE_CODE_INT},
      {65, "psr", 4, TYPE_CODE_FLAGS}, {66, "wim", 4, TYPE_CODE_INT},
      {67, "tbr", 4, TYPE_CODE_INT},   {68, "pc", 4, TYPE_CODE_PTR},
      {69, "npc", 4, TYPE_CODE_PTR},   {70, "fsr", 4, TYPE_CODE_FLAGS},
      {71, "csr", 4, TYPE_CODE_INT},   {72, "d0", 8, TYPE_CODE_FLT},
      {73, "d2", 8, TYPE_CODE_FLT},    {87, "d30", 8, TYPE_CODE_FLT},
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_STREQ(zekarch_register_name(arch(), r.regnum), r.name);
    EXPECT_EQ(register_size(arch(), r.regnum), r.size);
    EXPECT_EQ(TYPE_CODE(register_type(arch(), r.regnum)), r.code);
    EXPECT_EQ(register_number_by_name(arch(), r.name, -1), r.regnum);
  }
  regcache_descr *descr = regcache_descr_of(arch());
  // 72 raw registers of 4 bytes take 288 bytes, so the first pseudo register starts there; sixteen
  // more of 8 bytes make 416.
  EXPECT_EQ(descr->raw_bytes_total, 288);
  EXPECT_EQ(descr->offset_of[72], 288);
  EXPECT_EQ(descr->cooked_bytes_total, 288 + 16 * 8);
  // The first number past the pseudo registers is 88. The message counts from the first pseudo
  // register, and 88 - 72 gives 16.
  EXPECT_NE(internal_error_of([&] {
              zekarch_register_name(arch(), 88);
            }).find("sparc32_pseudo_register_name: bad register number 16"),
            std::string::npos);
}

TEST_F(SparcTest, PsrAndFsrFlags) {
  type *psr = register_type(arch(), SPARC32_PSR_REGNUM);
  EXPECT_STREQ(TYPE_NAME(psr), "builtin_type_sparc_psr");
  ASSERT_EQ(TYPE_NFIELDS(psr), 5);
  EXPECT_STREQ(TYPE_FIELD(psr, 3).name, "EF");
  EXPECT_EQ(TYPE_FIELD(psr, 3).loc.bitpos, 12);
  type *fsr = register_type(arch(), SPARC32_FSR_REGNUM);
  ASSERT_EQ(TYPE_NFIELDS(fsr), 16);
  EXPECT_STREQ(TYPE_FIELD(fsr, 10).name, "NS");
  EXPECT_EQ(TYPE_FIELD(fsr, 10).loc.bitpos, 22);
}

TEST_F(SparcTest, BreakpointIsTrapOneOfKindFour) {
  CORE_ADDR pc = 0x1000;
  int len = 0;
  const zek_byte *bytes = zekarch_breakpoint_from_pc(arch(), &pc, &len);
  EXPECT_EQ(pc, 0x1000u);
  ASSERT_EQ(len, 4);
  EXPECT_EQ(std::vector<zek_byte>(bytes, bytes + 4),
            (std::vector<zek_byte>{0x91, 0xd0, 0x20, 0x01}));
  EXPECT_EQ(zekarch_breakpoint_kind_from_pc(arch(), &pc), 4);
}

// User registers are numbered from 88, after the 72 raw and 16 pseudo ones, so the added fp is 88
// and mine is 89. A lookup by name gives the machine's register first, 30 for fp; by number, 88
// still has its name.
TEST_F(SparcTest, StandardAndUserRegisterNumbers) {
  add_arch_user_reg(arch(), "fp", nullptr, nullptr);  // the machine register hides it
  add_arch_user_reg(arch(), "mine", nullptr, nullptr);
  EXPECT_EQ(register_number_by_name(arch(), "fp", -1), 30);
  EXPECT_EQ(register_number_by_name(arch(), "mine", -1), 89);
  EXPECT_STREQ(register_name_by_number(arch(), 88), "fp");
  EXPECT_EQ(register_name_by_number(arch(), 90), nullptr);
  // With a length of 2, just two characters of the name are compared and pcx matches pc; -1 takes
  // the whole string.
  EXPECT_EQ(register_number_by_name(arch(), "pcx", 2), 68);
  EXPECT_EQ(register_number_by_name(arch(), "nosuch", -1), -1);
  EXPECT_EQ(zekarch_ps_regnum(arch()), -1);
  EXPECT_EQ(register_name_by_number(arch(), -1), nullptr);
}

TEST_F(SparcTest, GroupsOfRegisters) {
  EXPECT_STREQ(reggroup_get_name(reggroup_next(arch(), nullptr)), "general");
  EXPECT_EQ(reggroup_prev(arch(), nullptr), restore_reggroup);
  // The new group goes to the end of the list. Had it been added earlier, the step back from null
  // above, which gives the last group, would have found it and not restore.
  const reggroup *other = reggroup_new_on_arch(arch(), "other", USER_REGGROUP);
  EXPECT_EQ(reggroup_next(arch(), other), nullptr);
  EXPECT_EQ(reggroup_by_name(arch(), "vector"), vector_reggroup);
  static const struct {
    int regnum;
    const reggroup *group;
    int in;
  } rows[] = {
      {1, general_reggroup, 1}, {32, float_reggroup, 1}, {32, general_reggroup, 0},
      {72, float_reggroup, 1},  {72, save_reggroup, 0},  {71, restore_reggroup, 1},
      {5, system_reggroup, 0},  {73, all_reggroup, 1},
  };
  for (const auto &r : rows)
    EXPECT_EQ(zekarch_register_reggroup_p(arch(), r.regnum, r.group), r.in)
        << r.regnum << " " << reggroup_get_name(r.group);
}

// ---------------------------------------------------------------------------
// The register cache.

TEST_F(SparcTest, UnfetchableRegisterIsUnavailableAndNotAskedAgain) {
  zek_byte buf[4] = {1, 2, 3, 4};
  EXPECT_EQ(regs_->raw_read(5, buf), REG_UNAVAILABLE);
  EXPECT_EQ(std::vector<zek_byte>(buf, buf + 4), (std::vector<zek_byte>{0, 0, 0, 0}));
  EXPECT_EQ(regs_->raw_read(5, buf), REG_UNAVAILABLE);
  // The second read is answered from the recorded status, so the target was asked once.
  EXPECT_EQ(target_.fetches[5], 1);
  EXPECT_EQ(zektest::TypeTest::error_of([&] { regcache_raw_unsigned_or_error(regs_.get(), 5); }),
            "Register 5 is not available");
}

TEST_F(SparcTest, WritesSkipEqualBytesAndNeverStoreG0) {
  // The read comes first so that the cache holds a valid value; the write of the same bytes can
  // then be dropped before it reaches the target.
  target_.set_reg(9, 0x11223344);
  EXPECT_EQ(reg(9), 0x11223344u);
  regcache_cooked_write_unsigned(regs_.get(), 9, 0x11223344);
  EXPECT_TRUE(target_.stored.empty());
  regcache_cooked_write_unsigned(regs_.get(), 9, 0x55667788);
  EXPECT_EQ(target_.stored, (std::vector<int>{9}));
  EXPECT_EQ(target_.reg_word(9), 0x55667788u);
  // %g0 is hardwired to zero, so the write is dropped: the stored list still holds just register
  // 9, and the cache's status for %g0 is untouched.
  regcache_cooked_write_unsigned(regs_.get(), SPARC_G0_REGNUM, 7);
  EXPECT_EQ(target_.stored, (std::vector<int>{9}));
  EXPECT_EQ(regs_->register_status_of(SPARC_G0_REGNUM), REG_UNKNOWN);
}

TEST_F(SparcTest, FailedStoreLeavesTheRegisterUnknown) {
  class refusing : public sparc_target_fake {
    void store_registers(regcache *, int) override { raise_error("no"); }
  } refuse;
  scoped_top_target top(&refuse);
  zek_byte buf[4] = {0, 0, 0, 9};
  EXPECT_EQ(error_of([&] { regs_->raw_write(3, buf); }), "no");
  // A cache that kept the 9 would disagree with the target, so after the error the register is
  // forgotten and a later read has to fetch it again.
  EXPECT_EQ(regs_->register_status_of(3), REG_UNKNOWN);
}

TEST_F(SparcTest, PartialAccess) {
  zek_byte none[1];
  EXPECT_EQ(regs_->raw_read_part(4, 0, 0, none), REG_VALID);
  EXPECT_EQ(target_.fetches.count(4), 0u);
  target_.set_reg(4, 0xa1b2c3d4);
  zek_byte mid[2];
  EXPECT_EQ(regs_->raw_read_part(4, 1, 2, mid), REG_VALID);
  EXPECT_EQ(std::vector<zek_byte>(mid, mid + 2), (std::vector<zek_byte>{0xb2, 0xc3}));
  const zek_byte two[2] = {0xee, 0xff};
  // The two bytes are merged into the register's present value: a1 b2 stay, c3 d4 become ee ff,
  // and the whole word is stored.
  regs_->raw_write_part(4, 2, 2, two);
  EXPECT_EQ(target_.reg_word(4), 0xa1b2eeffu);
  EXPECT_TRUE(
      asserts([&] { regs_->raw_read_part(4, 3, 2, mid); }, "len >= 0 && offset + len <= reg_size"));
}

// The pair is read from its even half on. d2 is %f2 and %f3: %f2 is missing, so the read stops
// there and the value set in %f3 is not fetched.
TEST_F(SparcTest, DoubleUnavailableWhenFirstHalfIsWithoutReadingSecond) {
  target_.set_reg(SPARC_F0_REGNUM + 3, 0x3ff00000);
  zek_byte buf[8];
  EXPECT_EQ(regs_->cooked_read(SPARC32_D0_REGNUM + 1, buf), REG_UNAVAILABLE);
  EXPECT_EQ(target_.fetches.count(SPARC_F0_REGNUM + 3), 0u);
  target_.set_reg(SPARC_F0_REGNUM + 4, 0x40000000);
  target_.set_reg(SPARC_F0_REGNUM + 5, 0x00000001);
  EXPECT_EQ(regs_->cooked_read(SPARC32_D0_REGNUM + 2, buf), REG_VALID);
  EXPECT_EQ(std::vector<zek_byte>(buf, buf + 8),
            (std::vector<zek_byte>{0x40, 0, 0, 0, 0, 0, 0, 1}));
  value *v = regs_->cooked_read_value(SPARC32_D0_REGNUM + 1);
  EXPECT_FALSE(value_bytes_available(v, 0, 8));
  const zek_byte d[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  regs_->cooked_write(SPARC32_D0_REGNUM + 15, d);
  EXPECT_EQ(target_.reg_word(SPARC_F31_REGNUM - 1), 0x01020304u);
  EXPECT_EQ(target_.reg_word(SPARC_F31_REGNUM), 0x05060708u);
}

TEST_F(SparcTest, SnapshotRestoresOnlyValidRegisters) {
  target_.set_reg(8, 1);
  target_.set_reg(SPARC32_PC_REGNUM, 0x4000);
  // Taking the snapshot reads the registers through the cache, so register 9, which the target
  // cannot give, is held as unavailable.
  readonly_detached_regcache snap(*regs_);
  EXPECT_EQ(snap.register_status_of(8), REG_VALID);
  EXPECT_EQ(snap.register_status_of(9), REG_UNAVAILABLE);
  regcache_cooked_write_unsigned(regs_.get(), 8, 2);
  regcache_cooked_write_unsigned(regs_.get(), SPARC32_PC_REGNUM, 0x5000);
  target_.stored.clear();
  // Registers that the snapshot holds as unavailable are skipped, since it has no real bytes for
  // them. The stores are compared as a set because their order does not matter.
  regs_->restore(&snap);
  EXPECT_EQ(std::set<int>(target_.stored.begin(), target_.stored.end()),
            (std::set<int>{8, SPARC32_PC_REGNUM}));
  EXPECT_EQ(target_.reg_word(SPARC32_PC_REGNUM), 0x4000u);
}

TEST_F(SparcTest, RegisterMapStopsAtTheBufferEnd) {
  // Entries are count, register and size, with size 0 for the register's own size and register -1
  // for bytes to skip. %y takes bytes 0 to 3, bytes 4 to 7 are skipped, and registers 8 and up
  // start at byte 8. The all-zero entry ends the map.
  static const regcache_map_entry map[] = {{1, 64, 0}, {1, -1, 4}, {3, 8, 0}, {0, 0, 0}};
  const regset set{map};
  const zek_byte block[16] = {0, 0, 0, 1, 9, 9, 9, 9, 0, 0, 0, 2, 0, 0, 0, 3};
  regs_->supply_register_map(&set, -1, block, sizeof block);
  EXPECT_EQ(reg(64), 1u);
  EXPECT_EQ(reg(8), 2u);
  EXPECT_EQ(reg(9), 3u);
  // Register 10 would be bytes 16 to 19, past the block's 16, so it is left as it was.
  EXPECT_EQ(regs_->register_status_of(10), REG_UNKNOWN);
  zek_byte out[12] = {};
  regs_->collect_register_map(&set, 9, out, sizeof out);  // register 9 lies past 12 bytes
  EXPECT_EQ(std::vector<zek_byte>(out, out + 12), std::vector<zek_byte>(12, 0));
  zek_byte wide[20] = {};
  regs_->collect_register_map(&set, 9, wide, sizeof wide);
  EXPECT_EQ(wide[15], 3);
}

TEST_F(SparcTest, ThreadCachesAndInvalidation) {
  regcache *a = find_or_create_regcache_for_ptid({7, 1, 0}, arch(), nullptr);
  regcache *b = find_or_create_regcache_for_ptid({7, 2, 0}, arch(), nullptr);
  regcache *c = find_or_create_regcache_for_ptid({8, 1, 0}, arch(), nullptr);
  EXPECT_EQ(find_or_create_regcache_for_ptid({7, 1, 0}, arch(), nullptr), a);
  EXPECT_NE(a, b);
  size_t before = live_regcache_count();
  // An id with just a process covers all its threads, so both caches of process 7 are dropped, and
  // A and B must not be used after this.
  invalidate_regcaches_of_ptid({7, 0, 0});
  EXPECT_EQ(live_regcache_count(), before - 2);
  EXPECT_EQ(find_or_create_regcache_for_ptid({8, 1, 0}, arch(), nullptr), c);
  invalidate_all_regcaches();
  // The fixture's own cache was made directly, not through the lookup, so it is not in this count.
  EXPECT_EQ(live_regcache_count(), 0u);
  regcache fresh(arch(), nullptr);
  EXPECT_TRUE(asserts([&] { fresh.ptid(); }, "m_ptid != minus_one_ptid"));
}

TEST_F(SparcTest, PcReadAndWrite) {
  EXPECT_EQ(error_of([&] { regcache_read_pc(regs_.get()); }), "PC register is not available");
  target_.set_reg(SPARC32_PC_REGNUM, 0x100);
  target_.set_reg(SPARC32_NPC_REGNUM, 0x104);
  regs_->invalidate(SPARC32_PC_REGNUM);  // read as unavailable above
  EXPECT_EQ(regcache_read_pc(regs_.get()), 0x100u);
  // npc is set along with pc, to the word after it. If it kept 0x104, execution would go on there
  // after a single instruction at 0x2000.
  regcache_write_pc(regs_.get(), 0x2000);
  EXPECT_EQ(target_.reg_word(SPARC32_PC_REGNUM), 0x2000u);
  EXPECT_EQ(target_.reg_word(SPARC32_NPC_REGNUM), 0x2004u);
}

// ---------------------------------------------------------------------------
// Calling functions and their results.

TEST_F(SparcTest, CallWithoutArgumentsReservesSixWordsAndTheStructWord) {
  target_.set_reg(SPARC_SP_REGNUM, 0);
  CORE_ADDR sp = 0x8000;
  // Seven words, 28 bytes, are taken from 0x8000 for six argument words and the structure address:
  // 0x7fe4, rounded down to 0x7fe0. The 64 bytes below are the register window's save area, giving
  // 0x7fa0.
  CORE_ADDR got = sparc32_push_call(arch(), nullptr, regs_.get(), 0x7ff0, 0, nullptr, sp,
                                    return_method_normal, 0);
  EXPECT_EQ(got, ((sp - 28) & ~CORE_ADDR(7)) - 64);
  EXPECT_EQ(target_.reg_word(SPARC_SP_REGNUM), got);
  // The callee returns to %o7 + 8, past the call and its delay slot, so 8 is taken off the return
  // address. A callee returning a structure goes to %o7 + 12 to pass the unimp word, hence the 12
  // below.
  EXPECT_EQ(target_.reg_word(SPARC_O7_REGNUM), 0x7ff0u - 8);
  sparc32_push_call(arch(), nullptr, regs_.get(), 0x7ff0, 0, nullptr, sp, return_method_struct,
                    0x6000);
  EXPECT_EQ(target_.reg_word(SPARC_O7_REGNUM), 0x7ff0u - 12);
  EXPECT_EQ(target_.word_at(((sp - 28) & ~CORE_ADDR(7))), 0x6000u);
}

TEST_F(SparcTest, ArgumentWordsGoToOutRegistersAndMemory) {
  std::vector<value *> args;
  // The arguments make seven words: the short is widened to word 0, the ints are words 1 to 4, and
  // the long long is words 5 and 6. There are six argument registers, so the long long is split
  // between %o5 and the stack.
  args.push_back(value_from_integer(bt_->bt_short, 0x1234));
  for (int i = 1; i < 5; ++i) args.push_back(value_from_integer(bt_->bt_int, i));
  args.push_back(value_from_integer(bt_->bt_long_long, 0x0102030405060708LL));
  CORE_ADDR sp =
      sparc32_push_call(arch(), nullptr, regs_.get(), 0x7ff0, static_cast<int>(args.size()),
                        args.data(), 0x8000, return_method_normal, 0);
  EXPECT_EQ(target_.reg_word(SPARC_O0_REGNUM), 0x00001234u);
  EXPECT_EQ(target_.reg_word(SPARC_O0_REGNUM + 4), 4u);
  EXPECT_EQ(target_.reg_word(SPARC_O0_REGNUM + 5), 0x01020304u);  // first word of the 8
  // Word N's memory slot is %sp + 68 + 4N, after the 64-byte save area and the structure address.
  // Word 5 has its slot filled as well as %o5.
  EXPECT_EQ(target_.word_at(sp + 68 + 5 * 4), 0x01020304u);
  EXPECT_EQ(target_.word_at(sp + 92), 0x05060708u);  // word 7: memory only
}

TEST_F(SparcTest, ResultsInRegistersOrMemory) {
  EXPECT_EQ(
      sparc32_return_value(arch(), nullptr, bt_->bt_long_double, regs_.get(), nullptr, nullptr),
      RETURN_VALUE_ABI_PRESERVES_ADDRESS);
  target_.set_reg(SPARC_F0_REGNUM, 0x3ff00000);
  target_.set_reg(SPARC_F1_REGNUM, 0x00000002);
  zek_byte d[8];
  EXPECT_EQ(sparc32_return_value(arch(), nullptr, bt_->bt_double, regs_.get(), d, nullptr),
            RETURN_VALUE_REGISTER_CONVENTION);
  EXPECT_EQ(std::vector<zek_byte>(d, d + 8), (std::vector<zek_byte>{0x3f, 0xf0, 0, 0, 0, 0, 0, 2}));
  target_.set_reg(SPARC_O0_REGNUM, 0xffff8001);
  zek_byte s[2];
  sparc32_return_value(arch(), nullptr, bt_->bt_short, regs_.get(), s, nullptr);
  EXPECT_EQ(std::vector<zek_byte>(s, s + 2), (std::vector<zek_byte>{0x80, 0x01}));
  // A structure: its address is the word at %sp + 64.
  target_.set_reg(SPARC_SP_REGNUM, 0x9000);
  target_.put_word(0x9040, 0xa000);
  target_.put_word(0xa000, 0xcafef00d);
  type *st = objfile_struct("pair", {field("x", bt_->bt_int, 0)});
  TYPE_LENGTH(st) = 4;
  zek_byte r[4];
  EXPECT_EQ(sparc32_return_value(arch(), nullptr, st, regs_.get(), r, nullptr),
            RETURN_VALUE_ABI_PRESERVES_ADDRESS);
  EXPECT_EQ(std::vector<zek_byte>(r, r + 4), (std::vector<zek_byte>{0xca, 0xfe, 0xf0, 0x0d}));
}

// One float-ABI section: its bytes and section flags.
struct note_section {
  std::vector<uint8_t> bytes;
  uint32_t flags = 0;
};

// A SPARC executable with one float-ABI section per entry of SECTIONS.
vof_file_ptr program_with_note_sections(const std::vector<note_section> &sections) {
  testsupport::ElfBuilder b(true, 2, 2);
  b.add_progbits(".text", 6, std::vector<uint8_t>(8, 0));
  for (const note_section &n : sections) {
    testsupport::ElfSectionDesc d;
    d.name = ".note.sparc.float-abi";
    d.type = 7;  // SHT_NOTE
    d.flags = n.flags;
    d.data = n.bytes;
    b.add_section(d);
  }
  vof_file_ptr file(testsupport::open_bytes(b.build().as_string(), "elf32-sparc", "prog"));
  // gtest's ASSERT macros cannot be used in a function that returns a value, so a failure is noted
  // here and callers assert on the file they get.
  EXPECT_TRUE(file && vof_test_format(file.get(), vof_object));
  return file;
}

// A SPARC executable whose float-ABI section holds NOTES (none: no section).
vof_file_ptr program_with_notes(const std::optional<std::vector<uint8_t>> &notes) {
  // An absent section and an empty one are different cases: nullopt adds none, an empty vector
  // adds one of zero bytes.
  if (!notes) return program_with_note_sections({});
  return program_with_note_sections({{*notes}});
}

// One note: sizes, type, the owner's bytes (padded to 4) and the words of
// its descriptor.
std::vector<uint8_t> note(uint32_t namesz, uint32_t type, std::string owner,
                          std::vector<uint32_t> desc, uint32_t descsz = ~0u) {
  // A DESCSZ of all ones stands for the real size. Passing another lets a note claim more bytes
  // than it has.
  if (descsz == ~0u) descsz = static_cast<uint32_t>(desc.size() * 4);
  std::vector<uint8_t> out = testsupport::ElfBuilder::words({namesz, descsz, type});
  // NAMESZ is written as given while the owner is padded: six bytes become (6 + 3) & ~3 = 8.
  owner.resize((owner.size() + 3) & ~size_t(3), '\0');
  out.insert(out.end(), owner.begin(), owner.end());
  std::vector<uint8_t> words = testsupport::ElfBuilder::words(desc);
  out.insert(out.end(), words.begin(), words.end());
  return out;
}

std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The length is given because the constructor from a plain literal would stop at the nul, which is
// one of the six bytes.
const std::string sparc_owner("SPARC\0", 6);

TEST(SparcFloatAbi, FromTheExecutablesNotes) {
  const std::vector<uint8_t> soft = note(6, 1, sparc_owner, {2});
  const std::vector<uint8_t> hard = note(6, 1, sparc_owner, {1});
  // A whole note is 12 + 8 + 4 = 24 bytes; without the last one, the descriptor claims 4 bytes and
  // has 3.
  std::vector<uint8_t> cut(soft.begin(), soft.end() - 1);
  const struct {
    const char *name;
    std::optional<std::vector<uint8_t>> notes;
    sparc_float_abi abi;
  } cases[] = {
      {"no section", std::nullopt, sparc_float_abi::hard},
      {"empty section", std::vector<uint8_t>{}, sparc_float_abi::hard},
      {"soft", soft, sparc_float_abi::soft},
      {"hard", hard, sparc_float_abi::hard},
      // Objects linked together: one soft object makes the program soft.
      {"hard then soft", hard + soft, sparc_float_abi::soft},
      {"another owner first", note(4, 1, std::string("GNU\0", 4), {2}) + soft,
       sparc_float_abi::soft},
      {"another owner only", note(6, 1, std::string("SPARK\0", 6), {2}), sparc_float_abi::hard},
      {"another type", note(6, 3, sparc_owner, {2}), sparc_float_abi::hard},
      {"owner without its nul", note(5, 1, "SPARC", {2}), sparc_float_abi::hard},
      {"descriptor of two words", note(6, 1, sparc_owner, {2, 2}), sparc_float_abi::hard},
      {"unknown value", note(6, 1, sparc_owner, {3}), sparc_float_abi::hard},
      {"cut short", cut, sparc_float_abi::hard},
      // A size that runs past the section ends the walk.
      {"descriptor past the end", note(6, 1, sparc_owner, {2}, 0x7ffffff0) + soft,
       sparc_float_abi::hard},
      {"name past the end", note(0xfffffff0, 1, sparc_owner, {2}) + soft, sparc_float_abi::hard},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    vof_file_ptr file = program_with_notes(c.notes);
    ASSERT_TRUE(file);
    EXPECT_EQ(sparc_float_abi_of_file(file.get()), c.abi);
  }
  EXPECT_EQ(sparc_float_abi_of_file(nullptr), sparc_float_abi::hard);
}

constexpr uint32_t shf_compressed = 0x800;

// The section's bytes as a compressed section holds them: the 32-bit
// compression header (zlib, the size, alignment 4) and the deflated bytes.
std::vector<uint8_t> compressed(const std::vector<uint8_t> &bytes) {
  // compressBound gives a size large enough for the worst case; compress then sets it to the bytes
  // used, and the rest is cut off.
  uLongf size = compressBound(bytes.size());
  std::vector<uint8_t> deflated(size);
  EXPECT_EQ(compress(deflated.data(), &size, bytes.data(), bytes.size()), Z_OK);
  deflated.resize(size);
  std::vector<uint8_t> out =
      testsupport::ElfBuilder::words({1, static_cast<uint32_t>(bytes.size()), 4});
  out.insert(out.end(), deflated.begin(), deflated.end());
  return out;
}

// Every section of the note's name is read, and a compressed one only
// through its decompression.
TEST(SparcFloatAbi, EveryNoteSectionDecompressed) {
  const std::vector<uint8_t> soft = note(6, 1, sparc_owner, {2});
  const std::vector<uint8_t> hard = note(6, 1, sparc_owner, {1});
  std::vector<uint8_t> cut_compressed = compressed(soft);
  // The last four bytes of a zlib stream are its checksum, so the deflated data is whole but the
  // stream does not end properly.
  cut_compressed.resize(cut_compressed.size() - 4);
  const struct {
    const char *name;
    std::vector<note_section> sections;
    sparc_float_abi abi;
  } cases[] = {
      {"hard section, then soft", {{hard}, {soft}}, sparc_float_abi::soft},
      {"soft section, then hard", {{soft}, {hard}}, sparc_float_abi::soft},
      {"empty section, then soft", {{{}}, {soft}}, sparc_float_abi::soft},
      {"two hard sections", {{hard}, {hard}}, sparc_float_abi::hard},
      {"compressed soft", {{compressed(soft), shf_compressed}}, sparc_float_abi::soft},
      {"compressed hard", {{compressed(hard), shf_compressed}}, sparc_float_abi::hard},
      {"compressed hard, then soft",
       {{compressed(hard), shf_compressed}, {soft}},
       sparc_float_abi::soft},
      // Bytes that do not inflate say nothing, even when they read as a note.
      {"plain note marked compressed", {{soft, shf_compressed}}, sparc_float_abi::hard},
      {"compressed, cut short", {{cut_compressed, shf_compressed}}, sparc_float_abi::hard},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    vof_file_ptr file = program_with_note_sections(c.sections);
    ASSERT_TRUE(file);
    EXPECT_EQ(sparc_float_abi_of_file(file.get()), c.abi);
    // A second look reads the same.
    EXPECT_EQ(sparc_float_abi_of_file(file.get()), c.abi);
  }
}

// Soft-float code returns floats and doubles in %o0 and %o1; the FPU's
// registers hold something else.
TEST_F(SparcTest, SoftFloatResultsInOutRegisters) {
  vof_file_ptr file = program_with_notes(note(6, 1, sparc_owner, {2}));
  ASSERT_TRUE(file);
  // The float ABI is kept outside the fixture and decides how sparc32_return_value treats floats,
  // so the case ends by noting an executable without the note, which puts hard float back for
  // whatever runs next.
  sparc_note_executable_float_abi(file.get());
  EXPECT_EQ(sparc_current_float_abi(), sparc_float_abi::soft);
  target_.set_reg(SPARC_O0_REGNUM, 0x400c0000);  // 3.5
  target_.set_reg(SPARC_O0_REGNUM + 1, 0x00000001);
  target_.set_reg(SPARC_F0_REGNUM, 0x7ff80000);
  target_.set_reg(SPARC_F1_REGNUM, 0);
  zek_byte d[8];
  EXPECT_EQ(sparc32_return_value(arch(), nullptr, bt_->bt_double, regs_.get(), d, nullptr),
            RETURN_VALUE_REGISTER_CONVENTION);
  EXPECT_EQ(std::vector<zek_byte>(d, d + 8), (std::vector<zek_byte>{0x40, 0x0c, 0, 0, 0, 0, 0, 1}));
  zek_byte f[4];
  sparc32_return_value(arch(), nullptr, bt_->bt_float, regs_.get(), f, nullptr);
  EXPECT_EQ(std::vector<zek_byte>(f, f + 4), (std::vector<zek_byte>{0x40, 0x0c, 0, 0}));

  // Writing (return): the double's words to %o0 and %o1, the float's to %o0.
  const zek_byte two_and_a_half[8] = {0x40, 0x04, 0, 0, 0, 0, 0, 0};
  // With the read buffer null and a write buffer given, the call stores the value. %o1 held 1 from
  // before and must become 0, which shows that both words are written.
  sparc32_return_value(arch(), nullptr, bt_->bt_double, regs_.get(), nullptr, two_and_a_half);
  EXPECT_EQ(reg(SPARC_O0_REGNUM), 0x40040000u);
  EXPECT_EQ(reg(SPARC_O0_REGNUM + 1), 0u);
  const zek_byte one_and_a_half[4] = {0x3f, 0xc0, 0, 0};
  sparc32_return_value(arch(), nullptr, bt_->bt_float, regs_.get(), nullptr, one_and_a_half);
  EXPECT_EQ(reg(SPARC_O0_REGNUM), 0x3fc00000u);
  EXPECT_EQ(std::count(target_.stored.begin(), target_.stored.end(), SPARC_F0_REGNUM), 0);
  // Long doubles stay in memory.
  EXPECT_EQ(
      sparc32_return_value(arch(), nullptr, bt_->bt_long_double, regs_.get(), nullptr, nullptr),
      RETURN_VALUE_ABI_PRESERVES_ADDRESS);

  // An executable without the note is hard float again.
  vof_file_ptr plain = program_with_notes(std::nullopt);
  sparc_note_executable_float_abi(plain.get());
  EXPECT_EQ(sparc_current_float_abi(), sparc_float_abi::hard);
  sparc32_return_value(arch(), nullptr, bt_->bt_double, regs_.get(), d, nullptr);
  EXPECT_EQ(std::vector<zek_byte>(d, d + 8), (std::vector<zek_byte>{0x7f, 0xf8, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SparcTest, CallDummyPutsUnimpWithTheResultSize) {
  CORE_ADDR real_pc = 0, bp = 0;
  // A long double is 16 bytes and comes back in memory, so two words are taken from 0x8000: the
  // breakpoint at 0x7ffc and below it, at 0x7ff8, an unimp whose operand is the size. The new
  // stack top is that lower word.
  CORE_ADDR top = sparc32_reserve_call_dummy(arch(), 0x8000, 0x1234, nullptr, 0,
                                             bt_->bt_long_double, &real_pc, &bp, regs_.get());
  EXPECT_EQ(top, 0x8000u - 8);
  EXPECT_EQ(bp, 0x8000u - 4);
  EXPECT_EQ(real_pc, 0x1234u);
  EXPECT_EQ(target_.word_at(0x8000 - 8), 16u);
  EXPECT_EQ(sparc32_reserve_call_dummy(arch(), 0x8000, 0x1234, nullptr, 0, bt_->bt_int, &real_pc,
                                       &bp, regs_.get()),
            0x8000u - 4);
}

// Before a call the callers' live windows go to their save areas (the
// chain of saved frame pointers from %fp) and WIM keeps only the current
// window valid, wrapping past the last of the eight windows.
struct window_flush_case {
  const char *name;
  uint32_t cwp, wim, fp;
  std::vector<uint32_t> chain;  // save areas and the %fp each one holds
  uint32_t wim_after;
  size_t windows_written;
};

// In the first row window 4 is current and window 0 invalid, so 5, 6 and 7 belong to callers:
// three are written and WIM becomes 1 << 5. From window 7 with 4 invalid they are 0 to 3, and WIM
// becomes 1 << 0. A null frame pointer ends the chain after one window with WIM still set; 0x2004
// is not a multiple of 8, so there WIM keeps its old value.
const window_flush_case window_flush_cases[] = {
    {"three-callers", 4, 0x01, 0x1000, {0x1000, 0x2000, 0x2000, 0x3000, 0x3000, 0x4000}, 0x20, 3},
    {"wraps-past-the-last-window",
     7,
     0x10,
     0x1000,
     {0x1000, 0x2000, 0x2000, 0x3000, 0x3000, 0x4000, 0x4000, 0x5000},
     0x01,
     4},
    {"no-caller-live", 2, 0x08, 0x1000, {}, 0x08, 0},
    {"chain-ends-at-null", 4, 0x01, 0x1000, {0x1000, 0}, 0x20, 1},
    {"misaligned-frame-left-alone", 4, 0x01, 0x1000, {0x1000, 0x2004}, 0x01, 1},
};

TEST_F(SparcTest, CallFlushesTheCallersWindows) {
  for (const window_flush_case &c : window_flush_cases) {
    SCOPED_TRACE(c.name);
    target_.memory.clear();
    target_.written.clear();
    target_.set_reg(SPARC32_PSR_REGNUM, 0xf30000c0 | c.cwp);
    target_.set_reg(SPARC32_WIM_REGNUM, c.wim);
    target_.set_reg(SPARC_FP_REGNUM, c.fp);
    // set_reg bypasses the cache, which may still hold the values of the row before.
    regs_->invalidate(SPARC32_PSR_REGNUM);
    regs_->invalidate(SPARC32_WIM_REGNUM);
    regs_->invalidate(SPARC_FP_REGNUM);
    // CHAIN holds pairs. Each save area is filled with 16 words first, then word 14, at offset 56,
    // where %i6 is saved, is overwritten with the next %fp.
    for (size_t i = 0; i + 1 < c.chain.size(); i += 2) {
      for (int w = 0; w < 16; ++w) target_.put_word(c.chain[i] + 4 * w, 0x100 + w);
      target_.put_word(c.chain[i] + 56, c.chain[i + 1]);
    }
    sparc32_flush_register_windows(arch(), regs_.get());
    EXPECT_EQ(reg(SPARC32_WIM_REGNUM), c.wim_after);
    // A window is 16 words, 64 bytes. The words put in above are not in this count because
    // put_word does not note them as written.
    EXPECT_EQ(target_.written.size(), c.windows_written * 64);
    for (size_t i = 0; i < c.windows_written; ++i)
      EXPECT_EQ(target_.written.count(c.chain[2 * i]), 1u);
  }
}

// ---------------------------------------------------------------------------
// Single-stepping and prologues, over instruction words in memory.

// Popped frames give their windows back as restores would: CWP up by one
// each, wrapping after the eighth window, and WIM turned left by one at
// each restore onto the invalid window.
TEST(SparcWindows, RestoresMoveCwpAndTurnWimAtTheInvalidWindow) {
  struct row {
    unsigned cwp;
    ULONGEST wim;
    unsigned count;
    unsigned want_cwp;
    ULONGEST want_wim;
  };
  // In the fifth row CWP goes from 6 to 7, the invalid window, and WIM turns from 0x80 to 0x01;
  // the second restore enters window 0, now invalid, and WIM becomes 0x02. In the first row window
  // 5 is valid and WIM stays.
  static constexpr row rows[] = {
      {4, 0x02, 1, 5, 0x02}, {4, 0x02, 2, 6, 0x02}, {2, 0x08, 1, 3, 0x10},
      {7, 0x01, 1, 0, 0x02}, {6, 0x80, 2, 0, 0x02}, {3, 0x10, 0, 3, 0x10},
  };
  for (const row &r : rows) {
    sparc_window_state got = sparc32_after_restores({r.cwp, r.wim}, r.count);
    EXPECT_EQ(got.cwp, r.want_cwp) << r.cwp << " +" << r.count;
    EXPECT_EQ(got.wim, r.want_wim) << r.cwp << " +" << r.count;
  }
}

TEST_F(SparcTest, SoftwareSingleStepWithDelaySlots) {
  // NEXT lists the expected stop addresses, in order. A displacement counts words, so 0x10 is 0x40
  // bytes. A conditional branch without the annul bit always runs its delay slot, so 0x1004 is
  // enough; with the bit, an untaken branch skips to 0x1008. ba,a skips the slot and goes straight
  // to 0x1040.
  static const struct {
    const char *what;
    uint32_t insn;
    std::vector<CORE_ADDR> next;
  } rows[] = {
      {"ba,a +0x40", 0x30800010, {0x1040}},
      {"bn +0x40", 0x00800010, {0x1004, 0x1008}},
      {"bne +0x40", 0x12800010, {0x1004}},
      {"bne,a +0x40", 0x32800010, {0x1004, 0x1008}},
      {"ba +0x40", 0x10800010, {0x1004, 0x1040}},
      {"nop", 0x01000000, {0x1004}},
      // Fused compare-and-branch: disp10 from bits 20-19 and 12-5.
      {"cb +0x40", 0x10c00200, {0x1004, 0x1040}},
      {"cb -4", 0x10d81fe0, {0x1004, 0x0ffc}},
      // Branch on register contents is always conditional.
      {"brz", 0x00c00010, {0x1004}},
      {"brz,a", 0x20c00010, {0x1004, 0x1008}},
      {"ta 5: no resume address here", 0x91d02005, {0x1004}},
  };
  target_.set_reg(SPARC32_PC_REGNUM, 0x1000);
  target_.set_reg(SPARC32_NPC_REGNUM, 0x1004);
  for (const auto &r : rows) {
    SCOPED_TRACE(r.what);
    target_.put_word(0x1000, r.insn);
    EXPECT_EQ(sparc_software_single_step(regs_.get()), r.next);
  }
  EXPECT_TRUE(sparc_annulled_branch_p(0x1000) == false);
  target_.put_word(0x1000, 0x30800010);
  EXPECT_TRUE(sparc_annulled_branch_p(0x1000));
}

TEST_F(SparcTest, PrologueScans) {
  // A frameless leaf: sub %sp, 96, %sp; retl.
  target_.put_word(0x2000, 0x9c23a060);
  target_.put_word(0x2004, 0x81c3e008);
  sparc_frame_record leaf;
  // The scan steps over the sub, notes its 96 as the frame offset and stops at the retl. With no
  // save the function stays in its caller's window, so it counts as frameless.
  EXPECT_EQ(sparc_scan_prologue(arch(), 0x2000, 0x3000, &leaf), 0x2004u);
  EXPECT_EQ(leaf.frameless, 1);
  EXPECT_EQ(leaf.frame_offset, 96);
  // st %l0, [%sp] before save %sp, -104, %sp.
  target_.put_word(0x3000, 0xe023a000);
  target_.put_word(0x3004, 0x9de3bf98);
  target_.put_word(0x3008, 0x01000000);
  sparc_frame_record framed;
  framed.saved_mask = 0;
  sparc_frame_record before;
  // With the limit at the start no instruction is looked at, and the record says frameless since
  // the save has not run yet.
  EXPECT_EQ(sparc_scan_prologue(arch(), 0x3000, 0x3000, &before), 0x3000u);
  EXPECT_EQ(before.frameless, 1);
  sparc_frame_record probe;
  target_.put_word(0x3100, 0xe023a000);
  target_.put_word(0x3104, 0x01000000);
  sparc_scan_prologue(arch(), 0x3100, 0x4000, &probe);
  EXPECT_EQ(probe.saved_mask & 1, 1);
  EXPECT_EQ(sparc_scan_prologue(arch(), 0x3000, 0x4000, &framed), 0x3008u);
  EXPECT_EQ(framed.frameless, 0);
  // After a save the whole window has its place in the frame: one bit each for %l0 to %l7 and %i0
  // to %i7.
  EXPECT_EQ(framed.saved_mask, 0xffff);
  EXPECT_EQ(zekarch_skip_prologue(arch(), 0x3000), 0x3008u);
  // Unreadable code stops the analysis where it starts.
  EXPECT_EQ(skip_prologue_no_throw(arch(), 0x90000), 0x90000u);
}

TEST_F(SparcTest, ScanInsideTheLinkageTableStartsAtThePcsEntry) {
  zektest::scoped_symbol_addresses addresses;
  addresses.sections_at = [](uint64_t pc) -> obj_section * {
    static obj_section plt{nullptr, ".plt", 0x5000, 0x5030};
    return pc >= plt.addr && pc < plt.endaddr ? &plt : nullptr;
  };
  // Entry 0 is three nops; entry 1 starts with a save.
  for (CORE_ADDR a = 0x5000; a < 0x5030; a += 4) target_.put_word(a, 0x01000000);
  // Entries are 12 bytes, so 0x500c is the start of entry 1.
  target_.put_word(0x500c, 0x9de3bf98);
  auto *tdep = static_cast<sparc_tdep *>(zekarch_tdep(arch()));
  tdep->plt_entry_size = 12;
  sparc_frame_record in_entry;
  // The pc is 0x14 bytes into the table; 0x14 / 12 gives entry 1, so the scan starts at 0x500c,
  // takes the save and returns the word after it. Starting from 0x5000, it would have stopped
  // among the nops.
  EXPECT_EQ(sparc_scan_prologue(arch(), 0x5000, 0x5014, &in_entry), 0x5010u);
  EXPECT_EQ(in_entry.frameless, 0);
  // Without an entry size the table is code like any other.
  tdep->plt_entry_size = 0;
  sparc_frame_record plain;
  // (a nop is a sethi to %g0, which the scan steps over)
  EXPECT_EQ(sparc_scan_prologue(arch(), 0x5000, 0x5014, &plain), 0x5004u);
  EXPECT_EQ(plain.frameless, 1);
}

}  // namespace
