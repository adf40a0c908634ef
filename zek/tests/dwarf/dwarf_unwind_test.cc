// The CFI unwinder and the virtual tail-call frames on a test architecture
// that opts in (SPARC's registers without its own unwinders), over fake
// registers, fake memory and hand-made .debug_frame: callers' registers by
// rule, outermost and unavailable frames, signal frames, the setting,
// expression rules through the DWARF evaluator, and tail-call chains.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "tests/support/elf_builder.h"
#include "tests/support/scratch_dir.h"
#include "zek/arch/frame_base.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/dwarf/frame.h"
#include "zek/dwarf/frame_tailcall.h"
#include "zek/inferior/progspace.h"
#include "zek/types/type_hooks.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/zek_vof.h"
#include "zek/tests/cfi_bytes.h"
#include "zek/tests/frame_fake.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/type_test_env.h"

namespace zektest {
namespace {

constexpr uint32_t text_at = 0x40001000;
constexpr uint32_t stack_at = 0x50000000;
// Functions of 0x100 bytes each: f(n) starts at text_at + 0x100 * n.
constexpr uint32_t fn(int n) { return text_at + 0x100 * uint32_t(n); }
constexpr int sp_reg = 14, ra_reg = 15, pc_reg = SPARC32_PC_REGNUM;

// Registers of the innermost frame; those listed as missing are
// unavailable.
class cfi_target : public register_target {
 public:
  void fetch_registers(regcache *regs, int regnum) override {
    for (int r = 0; r < int(raw.size()); ++r)
      if (regnum < 0 || r == regnum)
        regs->supply_raw_register(r, missing == r ? nullptr : raw[size_t(r)].b);
  }
  int missing = -1;
};

class CfiUnwindTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    _initialize_objfiles();
    stop_whining() = 100;
    test_arch_ = frameless_copy_of(arch_.get());
    dwarf2_append_cfi_unwinders(test_arch_.get());
    append_frame_base_sniffer(test_arch_.get(), dwarf2_cfi_frame_base_sniffer);
    target_.set(SPARC32_NUM_REGS - 1, 0);
    target_.chunk = 64;
  }
  void TearDown() override {
    if (HasFailure()) std::fprintf(stderr, "said: %s\n", err_.string().c_str());
    frames_.reset();
    EXPECT_EQ(tailcall_cache_count(), 0u);
    dwarf2_frame_unwinders_enabled_p() = true;
    while (!current_program_space()->objfiles.empty())
      delete current_program_space()->objfiles.front();
    test_arch_.reset();
    TypeTest::TearDown();
  }

  // The .debug_frame of the test: a CIE (CFA = %sp + 16, the return column
  // %o7 saved at CFA - 4) and one FDE per function with its own program.
  void load(const std::vector<cfi_bytes> &programs, const std::string &aug = "",
            const cfi_bytes &cie_program = {DW_CFA_def_cfa, sp_reg, 16, DW_CFA_offset | ra_reg,
                                            1}) {
    cfi_section s;
    size_t c = s.cie(3, aug, 4, -4, ra_reg, cie_program);
    for (size_t i = 0; i < programs.size(); ++i) s.fde(c, fn(int(i)), 0x100, programs[i]);
    testsupport::ElfBuilder b(true, 2, 2);
    testsupport::ElfSectionDesc text;
    text.name = ".text";
    text.flags = 6;
    text.addr = text_at;
    text.data.assign(0x1000, 0);
    b.add_section(text);
    b.add_progbits(".debug_frame", 0, s.bytes);
    std::string path = dir_.write("prog", b.build().as_string());
    vof *handle = zek_vof_open(path.c_str(), nullptr, -1);
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(vof_test_format(handle, vof_object));
    auto *of = new objfile(handle, path.c_str(), 0);
    zek_vof_unref(handle);
    of->arch = test_arch_.get();
  }
  // The innermost frame at pc with %sp, and a return address saved where
  // the CIE's rule finds it.
  frame_info *start(CORE_ADDR pc, CORE_ADDR sp) {
    target_.set(pc_reg, uint32_t(pc));
    target_.set(sp_reg, uint32_t(sp));
    frames_.reset();
    frames_ = std::make_unique<scoped_fake_frames>(test_arch_.get(), &target_, nullptr);
    return get_current_frame();
  }
  // Saves a return address at CFA - 4 of a frame whose %sp is `sp`.
  void saved_return(CORE_ADDR sp, CORE_ADDR pc) { target_.put_words(sp + 16 - 4, {uint32_t(pc)}); }

  std::unique_ptr<zekarch> test_arch_;
  cfi_target target_;
  std::unique_ptr<scoped_fake_frames> frames_;
  testsupport::scratch_dir dir_{"zek-cfi-unwind"};
};

const cfi_bytes plain = {};
const cfi_bytes outermost = {DW_CFA_undefined, ra_reg};

TEST_F(CfiUnwindTest, CallersFromTheRulesUpToAnUndefinedReturnColumn) {
  load({plain, plain, outermost});
  saved_return(stack_at, fn(1) + 8);
  saved_return(stack_at + 16, fn(2) + 4);
  target_.set(20, 0x1234);  // %l4: no rule, no default
  frame_info *f0 = start(fn(0) + 8, stack_at);
  EXPECT_EQ(get_frame_type(f0), NORMAL_FRAME);
  EXPECT_EQ(get_frame_id(f0).stack_addr, stack_at + 16u);
  EXPECT_EQ(frame_base_address(f0), stack_at + 16u);
  // The pc follows the return column, %sp is the CFA.
  EXPECT_EQ(frame_unwind_register_unsigned(f0, pc_reg), fn(1) + 8u);
  EXPECT_EQ(frame_unwind_register_unsigned(f0, sp_reg), stack_at + 16u);
  EXPECT_EQ(frame_unwind_register_unsigned(f0, 20), 0x1234u);
  frame_info *f1 = get_prev_frame_always(f0);
  ASSERT_NE(f1, nullptr);
  EXPECT_EQ(get_frame_pc(f1), fn(1) + 8u);
  EXPECT_EQ(get_frame_id(f1).stack_addr, stack_at + 32u);
  frame_info *f2 = get_prev_frame_always(f1);
  ASSERT_NE(f2, nullptr);
  EXPECT_EQ(get_frame_pc(f2), fn(2) + 4u);
  EXPECT_EQ(get_frame_unwind_stop_reason(f2), UNWIND_OUTERMOST);
  EXPECT_EQ(get_prev_frame_always(f2), nullptr);
}

TEST_F(CfiUnwindTest, UnspecifiedColumnsComplainAndKeepThisFramesValue) {
  // The window save names columns up to 31; %l4's column stays
  // unspecified in a program that names %l5.
  load({{DW_CFA_offset | 21, 2}});
  saved_return(stack_at, fn(1));
  target_.set(20, 0x1234);
  frame_info *f0 = start(fn(0), stack_at);
  EXPECT_EQ(frame_unwind_register_unsigned(f0, 20), 0x1234u);
  EXPECT_NE(
      err_.string().find("incomplete CFI data; unspecified registers (e.g., l4) at 0x40001000"),
      std::string::npos)
      << err_.string();
}

TEST_F(CfiUnwindTest, SameValueReturnColumnMeansTheCallersPcIsInIt) {
  load({{DW_CFA_same_value, ra_reg}});
  target_.set(ra_reg, fn(3) + 12);
  frame_info *f0 = start(fn(0), stack_at);
  EXPECT_EQ(frame_unwind_register_unsigned(f0, pc_reg), fn(3) + 12u);
}

TEST_F(CfiUnwindTest, UnavailableCfaRegisterStopsTheWalkQuietly) {
  load({plain});
  target_.missing = sp_reg;
  frame_info *f0 = start(fn(0), stack_at);
  EXPECT_EQ(get_frame_unwind_stop_reason(f0), UNWIND_UNAVAILABLE);
  EXPECT_EQ(get_frame_id(f0).stack_status, FID_STACK_UNAVAILABLE);
  EXPECT_EQ(get_prev_frame_always(f0), nullptr);
  EXPECT_EQ(error_of([&] { dwarf2_frame_canonical_address(f0); }),
            "can't compute CFA for this frame: required registers or memory are unavailable");
}

TEST_F(CfiUnwindTest, SignalFrameCieIsClaimedByTheSignalUnwinder) {
  load({plain}, "S");
  frame_info *f0 = start(fn(0), stack_at);
  EXPECT_EQ(get_frame_type(f0), SIGTRAMP_FRAME);
  void *cache = nullptr;
  EXPECT_FALSE(dwarf2_cfi_frame_unwind.sniffer(&dwarf2_cfi_frame_unwind, f0, &cache));
}

TEST_F(CfiUnwindTest, SettingOffDeclinesEveryFrame) {
  load({plain});
  frame_info *f0 = start(fn(0), stack_at);
  void *cache = nullptr;
  EXPECT_TRUE(dwarf2_cfi_frame_unwind.sniffer(&dwarf2_cfi_frame_unwind, f0, &cache));
  dwarf2_frame_unwinders_enabled_p() = false;
  EXPECT_FALSE(dwarf2_cfi_frame_unwind.sniffer(&dwarf2_cfi_frame_unwind, f0, &cache));
  EXPECT_FALSE(dwarf2_tailcall_frame_unwind.sniffer(&dwarf2_tailcall_frame_unwind, f0, &cache));
}

// SPARC's own defaults and window save on the opted-in copy, over the CFI
// our as writes for a window-saving function: save at +0, then %fp is the
// CFA register and the window's registers are the caller's.
TEST_F(CfiUnwindTest, SparcRulesBeforeAndAfterTheSave) {
  dwarf2_frame_set_init_register(test_arch_.get(), sparc32_cfi_init_register);
  load({{DW_CFA_advance_loc | 1, DW_CFA_def_cfa_register, 30, DW_CFA_GNU_window_save,
         DW_CFA_register, ra_reg, 31}},
       "", {DW_CFA_def_cfa, sp_reg, 0});
  const uint32_t fp = stack_at + 0x100;
  target_.set(ra_reg, fn(4) + 0x20);  // %o7 before the save
  target_.set(31, fn(5) + 0x30);      // %i7 after it
  target_.set(30, fp);
  target_.set(24, 0x88);                // %i0: the caller's %o0 after the save
  target_.put_words(fp + 4, {0x1111});  // the caller's %l1 in the save area
  struct {
    uint32_t at;
    CORE_ADDR cfa, caller_pc, caller_sp;
  } rows[] = {{0, stack_at, fn(4) + 0x28, stack_at}, {8, fp, fn(5) + 0x38, fp}};
  for (const auto &row : rows) {
    frame_info *f0 = start(fn(0) + row.at, stack_at);
    EXPECT_EQ(get_frame_id(f0).stack_addr, row.cfa) << row.at;
    EXPECT_EQ(frame_unwind_register_unsigned(f0, pc_reg), row.caller_pc) << row.at;
    EXPECT_EQ(frame_unwind_register_unsigned(f0, SPARC32_NPC_REGNUM), row.caller_pc + 4) << row.at;
    EXPECT_EQ(frame_unwind_register_unsigned(f0, sp_reg), row.caller_sp) << row.at;
    EXPECT_EQ(frame_unwind_register_unsigned(f0, 0), 0u) << row.at;
  }
  frame_info *f0 = get_current_frame();
  EXPECT_EQ(frame_unwind_register_unsigned(f0, 17), 0x1111u);
  EXPECT_EQ(frame_unwind_register_unsigned(f0, 8), 0x88u);
}

// Expression rules run the DWARF evaluator with the CFA pushed first.
TEST_F(CfiUnwindTest, ExpressionRulesStartFromTheCfa) {
  load({{DW_CFA_expression, 16, 2, DW_OP_plus_uconst, 8, DW_CFA_val_expression, 17, 2,
         DW_OP_plus_uconst, 12}});
  saved_return(stack_at, fn(1));
  target_.put_words(stack_at + 16 + 8, {0xcafe});
  frame_info *f0 = start(fn(0), stack_at);
  EXPECT_EQ(frame_unwind_register_unsigned(f0, 16), 0xcafeu);
  EXPECT_EQ(frame_unwind_register_unsigned(f0, 17), stack_at + 16u + 12u);
}

// A CFA computed by an expression over the frame's registers and memory.
TEST_F(CfiUnwindTest, ExpressionCfaReadsRegistersAndMemory) {
  load({{DW_CFA_def_cfa_expression, 3, DW_OP_breg0 + sp_reg, 0x20, DW_OP_deref}});
  target_.put_words(stack_at + 0x20, {stack_at + 0x200});
  target_.put_words(stack_at + 0x200 - 4, {fn(1)});
  frame_info *f0 = start(fn(0), stack_at);
  EXPECT_EQ(get_frame_id(f0).stack_addr, stack_at + 0x200u);
  EXPECT_EQ(frame_unwind_register_unsigned(f0, pc_reg), fn(1) + 0u);
}

struct bad_expression_case {
  const char *name;
  cfi_bytes program;
  const char *error;
};

class CfiBadExpressionTest : public CfiUnwindTest,
                             public ::testing::WithParamInterface<bad_expression_case> {};

// What a symbol's context would supply is not there while unwinding.
TEST_P(CfiBadExpressionTest, RaisesItsMessage) {
  const bad_expression_case &c = GetParam();
  load({c.program});
  saved_return(stack_at, fn(1));
  frame_info *f0 = start(fn(0), stack_at);
  EXPECT_EQ(error_of([&] { frame_unwind_register_unsigned(f0, 16); }), c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CfiBadExpressionTest,
    ::testing::Values(
        bad_expression_case{"stack_value",
                            {DW_CFA_expression, 16, 2, DW_OP_lit0, DW_OP_stack_value},
                            "Not implemented: computing unwound register using explicit value "
                            "operator"},
        bad_expression_case{"fbreg",
                            {DW_CFA_expression, 16, 2, DW_OP_fbreg, 0},
                            "DW_OP_fbreg is invalid in this context"},
        bad_expression_case{"call_frame_cfa",
                            {DW_CFA_expression, 16, 1, DW_OP_call_frame_cfa},
                            "DW_OP_call_frame_cfa is invalid in this context"},
        bad_expression_case{"tls",
                            {DW_CFA_expression, 16, 1, DW_OP_form_tls_address},
                            "DW_OP_form_tls_address is invalid in this context"},
        bad_expression_case{"entry_value",
                            {DW_CFA_expression, 16, 3, DW_OP_entry_value, 1, DW_OP_reg0 + 8},
                            "DW_OP_entry_value is invalid in this context"},
        bad_expression_case{"implicit_pointer",
                            {DW_CFA_expression, 16, 1, DW_OP_implicit_pointer},
                            "DWARF-2 expression error: DW_OP_implicit_pointer is not allowed in "
                            "frame context"},
        bad_expression_case{"underflow",
                            {DW_CFA_expression, 16, 2, DW_OP_drop, DW_OP_drop},
                            "dwarf expression stack underflow"}),
    [](const auto &c) { return std::string(c.param.name); });

// Tail-call chains: sites are the test's own records, found through the
// finder the entry-value code would install.
struct fake_site {
  CORE_ADDR pc;
};
std::vector<fake_site> sites;
int chain_callers = 0, chain_callees = 0;
CORE_ADDR asked_caller = 0, asked_callee = 0;

std::unique_ptr<call_site_chain> fake_chain(zekarch *, CORE_ADDR caller_pc, CORE_ADDR callee_pc) {
  asked_caller = caller_pc;
  asked_callee = callee_pc;
  auto chain = std::make_unique<call_site_chain>();
  chain->length = int(sites.size());
  chain->callers = chain_callers;
  chain->callees = chain_callees;
  for (fake_site &s : sites) chain->call_sites.push_back(reinterpret_cast<call_site *>(&s));
  return chain;
}

CORE_ADDR fake_site_pc(const call_site *site) {
  return reinterpret_cast<const fake_site *>(site)->pc;
}

class fake_chains : public call_site_chain_interface {
 public:
  std::unique_ptr<call_site_chain> find_chain(zekarch *arch, CORE_ADDR caller_pc,
                                              CORE_ADDR callee_pc) override {
    return fake_chain(arch, caller_pc, callee_pc);
  }
  CORE_ADDR site_pc(const call_site *site) override { return fake_site_pc(site); }
};

struct chain_case {
  const char *name;
  std::vector<CORE_ADDR> sites;
  int callers, callees;
  std::vector<CORE_ADDR> virtual_pcs;  // from the bottom frame outward
};

class TailcallTest : public CfiUnwindTest, public ::testing::WithParamInterface<chain_case> {};

TEST_P(TailcallTest, VirtualFramesBetweenTheFrameAndItsCaller) {
  const chain_case &c = GetParam();
  sites.clear();
  for (CORE_ADDR pc : c.sites) sites.push_back({pc});
  chain_callers = c.callers;
  chain_callees = c.callees;
  fake_chains chains;
  zektest::scoped_hooks<call_site_chain_interface> installed(chains);
  load({plain, outermost});
  saved_return(stack_at, fn(1) + 8);
  frame_info *f0 = start(fn(0) + 4, stack_at);
  frame_info *f = get_prev_frame_always(f0);
  EXPECT_EQ(asked_caller, fn(1) + 8u);
  EXPECT_EQ(asked_callee, fn(0) + 4u);
  int depth = int(c.virtual_pcs.size());
  for (CORE_ADDR pc : c.virtual_pcs) {
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(get_frame_type(f), TAILCALL_FRAME);
    EXPECT_EQ(get_frame_pc(f), pc);
    frame_id id = get_frame_id(f);
    EXPECT_EQ(id.stack_addr, stack_at + 16u);
    EXPECT_EQ(id.artificial_depth, depth--);
    f = get_prev_frame_always(f);
  }
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(get_frame_type(f), NORMAL_FRAME);
  EXPECT_EQ(get_frame_pc(f), fn(1) + 8u);
  EXPECT_GT(tailcall_cache_count(), 0u);
  reinit_frame_cache();
  EXPECT_EQ(tailcall_cache_count(), 0u);
  reinit_frame_cache();
  EXPECT_EQ(tailcall_cache_count(), 0u);
}

const chain_case chain_cases[] = {
    {"one intermediate function", {fn(5) + 8}, 1, 1, {fn(5) + 8}},
    // The first virtual frame shows the last site, the second the first.
    {"sites known from both sides",
     {fn(5) + 8, fn(6) + 8, fn(7) + 8},
     1,
     1,
     {fn(7) + 8, fn(5) + 8}},
    {"callers only", {fn(5) + 8, fn(6) + 8}, 2, 0, {fn(6) + 8, fn(5) + 8}},
};

INSTANTIATE_TEST_SUITE_P(Chains, TailcallTest, ::testing::ValuesIn(chain_cases),
                         [](const ::testing::TestParamInfo<chain_case> &param) {
                           std::string n;
                           for (const char *p = param.param.name; *p; ++p)
                             n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return n;
                         });

TEST_F(CfiUnwindTest, NoChainNoVirtualFrames) {
  struct : fake_chains {
    std::unique_ptr<call_site_chain> find_chain(zekarch *, CORE_ADDR, CORE_ADDR) override {
      raise_error_with_code(ERRCODE_NO_ENTRY_VALUE, "no chain here");
    }
  } chains;
  zektest::scoped_hooks<call_site_chain_interface> installed(chains);
  load({plain, outermost});
  saved_return(stack_at, fn(1) + 8);
  frame_info *f1 = get_prev_frame_always(start(fn(0) + 4, stack_at));
  ASSERT_NE(f1, nullptr);
  EXPECT_EQ(get_frame_type(f1), NORMAL_FRAME);
  EXPECT_EQ(get_frame_pc(f1), fn(1) + 8u);
  EXPECT_EQ(out_.string(), "");
}

}  // namespace
}  // namespace zektest
