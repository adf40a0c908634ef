// "maintenance translate-address" over fake sections and minimal symbols:
// a section named by a prefix of its name, the offset into the symbol, the
// object file named only when there are several, and the errors.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "tests/support/param_name.h"
#include "zek/cli/maint.h"
#include "zek/commands/maint_translate.h"
#include "zek/lang/demangle.h"
#include "zek/support/pager.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"

namespace zektest {
namespace {

struct translate_case {
  const char *name;
  const char *arg;
  int objfiles;
  bool demangling;
  const char *output;  // or, starting with "error: ", the error
};

class TranslateAddress : public TypeTest, public ::testing::WithParamInterface<translate_case> {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    cli_styling = false;
    set_screen_dimensions(UINT_MAX, UINT_MAX);
    sections_ = {{of_.get(), ".text", 0x1000, 0x2000}, {of_.get(), ".data", 0x3000, 0x4000}};
    symbols_ = {{.linkage_name = "main",
                 .lazy_demangled_name = nullptr,
                 .address = 0x1000,
                 .size = 0x100,
                 .section = &sections_[0],
                 .type = mst_text,
                 .has_size = true},
                {.linkage_name = "g_var",
                 .lazy_demangled_name = nullptr,
                 .address = 0x3000,
                 .size = 4,
                 .section = &sections_[1],
                 .type = mst_data,
                 .has_size = true},
                {.linkage_name = "_ZN2ns1fEv",
                 .lazy_demangled_name = "ns::f()",
                 .address = 0x1800,
                 .size = 0x10,
                 .section = &sections_[0],
                 .type = mst_text,
                 .has_size = true},
                {.linkage_name = "absolute",
                 .lazy_demangled_name = nullptr,
                 .address = 0x5000,
                 .size = 8,
                 .section = nullptr,
                 .type = mst_abs,
                 .has_size = true}};
    current() = this;
    addresses_.emplace();
    addresses_->symbols_at = lookup;
    addresses_->sections = [] {
      std::vector<obj_section *> all;
      for (obj_section &s : current()->sections_) all.push_back(&s);
      return all;
    };
    addresses_->objfile_count = [] { return current()->objfiles_; };
  }
  void TearDown() override {
    current() = nullptr;
    TypeTest::TearDown();
  }

  static TranslateAddress *&current() {
    static TranslateAddress *fixture = nullptr;
    return fixture;
  }
  // The symbol covering the pc, in the section when one is given.
  static bound_minimal_symbol lookup(uint64_t pc, obj_section *section) {
    for (minimal_symbol &m : current()->symbols_)
      if (pc >= m.address && pc < m.address + m.size && (!section || m.section == section))
        return {&m, current()->of_.get()};
    return {};
  }

  std::vector<obj_section> sections_;
  std::vector<minimal_symbol> symbols_;
  int objfiles_ = 1;
  std::optional<zektest::scoped_symbol_addresses> addresses_;
};

TEST_P(TranslateAddress, Output) {
  const translate_case &c = GetParam();
  objfiles_ = c.objfiles;
  demangle() = c.demangling;
  std::string got;
  try {
    maintenance_translate_address(c.arg, 0);
    got = out_.string();
  } catch (const zek_exception &ex) {
    got = std::string("error: ") + ex.what();
  }
  EXPECT_EQ(got, c.output);
}

const translate_case translate_cases[] = {
    {"address_only", "0x1010", 1, true, "main + 16 in section .text\n"},
    {"several_objfiles", "0x1010", 2, true, "main + 16 in section .text of prog\n"},
    {"section_prefix", ".te 0x1010", 1, true, "main + 16 in section .text\n"},
    {"first_section_of_prefix", ". 0x3002", 1, true, "no symbol at .text:0x3002\n"},
    {"other_section", ".d 0x1010", 1, true, "no symbol at .data:0x1010\n"},
    {"expression", "0x3000 + 3", 1, true, "g_var + 3 in section .data\n"},
    {"demangled", "0x1804", 1, true, "ns::f() + 4 in section .text\n"},
    {"linkage_name", "0x1804", 1, false, "_ZN2ns1fEv + 4 in section .text\n"},
    {"no_section", "0x5004", 2, true, "absolute + 4\n"},
    {"no_symbol", "0x9000", 1, true, "no symbol at 0x9000\n"},
    {"no_argument", "", 1, true, "error: requires argument (address or section + address)"},
    {"section_without_address", ".text  ", 1, true,
     "error: Need to specify section name and address"},
    {"unknown_section", ".bss 0x1", 1, true, "error: Unknown section .bss 0x1."},
};
INSTANTIATE_TEST_SUITE_P(Maint, TranslateAddress, ::testing::ValuesIn(translate_cases),
                         testsupport::param_names(&translate_case::name));

}  // namespace
}  // namespace zektest
