// The indirect-function cache: targets recorded per objfile and found by
// name, a changed target warned about, PLT stubs and addresses inside a
// function refused; and the symbol tables' table pointing at the ELF
// operations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/scratch_dir.h"
#include "zek/arch/arch.h"
#include "zek/breakpoint/elf_ifunc.h"
#include "zek/inferior/progspace.h"
#include "zek/symtab/ifunc.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/symbol_reader_env.h"
#include "zek/tests/zek_test_env.h"

namespace {

// An indirect function of a library linked -shared by our as and ld: impl
// (0x1b4, returning 42), its resolver pick (0x1bc) and main (0x1c8), which
// calls pick through the PLT stub pick@plt.
constexpr char program_source[] = R"(
	.text
	.align 4
	.global impl
	.type impl, #function
impl:
	retl
	 mov 42, %o0
	.size impl, .-impl
	.global pick
	.type pick, %tolk_indirect_function
pick:
	sethi %hi(impl), %o0
	retl
	 or %o0, %lo(impl), %o0
	.size pick, .-pick
	.global main
	.type main, #function
main:
	save %sp, -96, %sp
	call pick
	 nop
	ret
	 restore
	.size main, .-main
)";

class ElfIfuncTest : public zektest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    zektest::register_symbol_readers();
    std::string source = dir_.write("ifunc.s", program_source);
    std::string object = dir_.file("ifunc.o"), program = dir_.file("ifunc");
    std::string as = std::string(ZEK_AS_PROGRAM) + " -o " + object + " " + source;
    std::string ld = std::string(ZEK_LD_PROGRAM) + " -shared -o " + program + " " + object;
    ASSERT_EQ(std::system((as + " && " + ld).c_str()), 0) << as << " && " << ld;
    of_ = add_symbol_file_by_name(program.c_str(), 0, nullptr, 0);
    ASSERT_NE(of_, nullptr);
  }
  void TearDown() override {
    free_all_objfiles();
    UiTest::TearDown();
  }
  uint64_t address_of(const char *name) {
    bound_minimal_symbol m = lookup_minimal_symbol(name, nullptr, of_);
    EXPECT_NE(m.minsym, nullptr) << name;
    return m.minsym ? get_msymbol_address(of_, m.minsym) : 0;
  }

  testsupport::scratch_dir dir_{"zek-ifunc"};
  objfile *of_ = nullptr;
};

TEST_F(ElfIfuncTest, TheSymbolTablesUseTheElfOperations) {
  EXPECT_TRUE(zektest::hooks_installed<gnu_ifunc_interface>());
}

TEST_F(ElfIfuncTest, ARecordedTargetIsFoundByName) {
  const uint64_t impl = address_of("impl");
  uint64_t address = 0;
  EXPECT_FALSE(elf_gnu_ifunc_resolve_by_cache("pick", &address));
  // Offline nothing else tells the target.
  EXPECT_FALSE(ifunc_resolve_name("pick", &address));
  ASSERT_TRUE(elf_gnu_ifunc_cache_result("pick", impl));
  ASSERT_TRUE(elf_gnu_ifunc_resolve_by_cache("pick", &address));
  EXPECT_EQ(address, impl);
  address = 0;
  EXPECT_TRUE(ifunc_resolve_name("pick", &address));
  EXPECT_EQ(address, impl);
  EXPECT_FALSE(ifunc_resolve_name("main", &address));
  EXPECT_EQ(err_.string(), "");
}

TEST_F(ElfIfuncTest, TargetsThatWouldMisleadAreRefused) {
  // Inside impl, not at its start; the PLT stub, which leads back to the
  // resolver; no symbol at all.
  for (uint64_t address : {address_of("impl") + 4, address_of("pick@plt"), uint64_t{0x10}})
    EXPECT_FALSE(elf_gnu_ifunc_cache_result("pick", address)) << address;
  EXPECT_FALSE(elf_gnu_ifunc_resolve_by_cache("pick", nullptr));
}

TEST_F(ElfIfuncTest, AChangedTargetWarnsAndTheNewestStands) {
  ASSERT_EQ(address_of("impl"), 0x1b4u);
  ASSERT_EQ(address_of("main"), 0x1c8u);
  ASSERT_TRUE(elf_gnu_ifunc_cache_result("pick", 0x1b4));
  ASSERT_TRUE(elf_gnu_ifunc_cache_result("pick", 0x1b4));
  EXPECT_EQ(err_.string(), "");
  ASSERT_TRUE(elf_gnu_ifunc_cache_result("pick", 0x1c8));
  // The warning starts a line of its own.
  std::string text = err_.string();
  text.erase(0, text.find_first_not_of('\n'));
  EXPECT_EQ(text,
            "warning: gnu-indirect-function \"pick\" has changed its resolved function_address "
            "from 0x1b4 to 0x1c8\n");
  uint64_t address = 0;
  ASSERT_TRUE(elf_gnu_ifunc_resolve_by_cache("pick", &address));
  EXPECT_EQ(address, 0x1c8u);
}

}  // namespace
