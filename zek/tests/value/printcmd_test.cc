// The "/FMT" decoder and its checks for print-like commands, and the
// symbolic form of addresses over a fake minimal-symbol table: offsets,
// the offset limit, zero-size symbols and the file-name setting.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/lang/demangle.h"
#include "zek/lang/language.h"
#include "zek/top/top.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/address_info.h"
#include "zek/value/printcmd.h"
#include "zek/value/symbolic_address.h"
#include "zek/symtab/symbol_address.h"

namespace zektest {
namespace {

// Runs the format-letter decoder over a table of texts and defaults, then checks how addresses are
// named from a small fixed symbol table. The address tests swap the program's symbol lookup for
// plain functions, put in by the fixture's setup and taken out at teardown. SymbolicAddressTest
// works with symbols that have no section, while InfoSymbolTest adds two object files with a
// section each and runs "info symbol" as command text. Tests change global settings, so the offset
// limit, the file-name setting and the object-file count are restored at teardown.
struct decode_case {
  const char *name;
  const char *text;
  // Used for what the text leaves out; 0 means that there is no default.
  int default_format, default_size;
  int count;
  // A size of 0 means that no size applies.
  char format, size;
  bool raw;
  // What the decoder must leave unread, after skipping blanks.
  const char *rest;
};

// The first column becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores. In "4xw rest" the decoder takes count 4, format x and size w, skips the
// blank and stops at "rest". A default size is not simply copied: with default w, c gets b, s gets
// none and a gets its own a, while f turns a default b into g. A lone size after default format i
// switches the format to x, as the row with "w" shows.
const decode_case decode_cases[] = {
    {"letters", "4xw rest", 0, 0, 4, 'x', 'w', false, "rest"},
    {"minus_alone", "-x", 0, 0, -1, 'x', 0, false, ""},
    {"minus_count", "-3i", 0, 0, -3, 'i', 0, false, ""},
    {"last_format_wins", "xdo", 0, 0, 1, 'o', 0, false, ""},
    {"raw_letter", "rx", 0, 0, 1, 'x', 0, true, ""},
    {"defaults_both", " expr", 'd', 'h', 1, 'd', 'h', false, "expr"},
    {"size_only_keeps_format", "b", 'd', 0, 1, 'd', 'b', false, ""},
    {"size_only_after_insn", "w", 'i', 0, 1, 'x', 'w', false, ""},
    {"address_size", "a", 0, 'w', 1, 'a', 'a', false, ""},
    {"address_no_size", "a", 0, 0, 1, 'a', 0, false, ""},
    {"char_size", "c", 0, 'w', 1, 'c', 'b', false, ""},
    {"float_keeps_giant", "f", 0, 'g', 1, 'f', 'g', false, ""},
    {"float_from_byte", "f", 0, 'b', 1, 'f', 'g', false, ""},
    {"float_no_size", "f", 0, 0, 1, 'f', 0, false, ""},
    {"string_no_size", "s", 0, 'w', 1, 's', 0, false, ""},
    {"other_takes_default", "x", 0, 'h', 1, 'x', 'h', false, ""},
    {"upper_case_stops", "xW", 0, 0, 1, 'x', 0, false, "W"},
    {"huge_count_bounded", "99999999999999x", 0, 0, 999999999, 'x', 0, false, ""},
};

class DecodeFormat : public ::testing::TestWithParam<decode_case> {};

TEST_P(DecodeFormat, Letters) {
  const decode_case &c = GetParam();
  const char *p = c.text;
  // Moves p past what it has consumed, which is why p is compared with the rest below.
  format_data f = decode_format(&p, c.default_format, c.default_size);
  EXPECT_EQ(f.format, c.format);
  EXPECT_EQ(f.size, c.size);
  EXPECT_EQ(f.raw, c.raw);
  EXPECT_STREQ(p, c.rest);
  // 999999999 marks the row whose count is too long for an int; there the count need only stay
  // large and positive, not hit an exact number.
  if (c.count != 999999999)
    EXPECT_EQ(f.count, c.count);
  else
    EXPECT_GT(f.count, 1000000);
}

INSTANTIATE_TEST_SUITE_P(Formats, DecodeFormat, ::testing::ValuesIn(decode_cases),
                         [](const auto &p) { return std::string(p.param.name); });

class PrintFormatTest : public TypeTest {};

TEST_F(PrintFormatTest, PrintCommandsRefuseSizesCountsAndInstructions) {
  const struct {
    const char *text;
    const char *error;
  } cases[] = {
      {"x", ""},
      {"2x", "Item count other than 1 is meaningless in \"print\" command."},
      {"xb", "Size letters are meaningless in \"print\" command."},
      {"i", "Format letter \"i\" is meaningless in \"print\" command."},
  };
  for (const auto &c : cases) {
    const char *p = c.text;
    // Zero defaults, so a size or count seen by validate_format was written in the text.
    format_data f = decode_format(&p, 0, 0);
    EXPECT_EQ(error_of([&] { validate_format(f, "print"); }), c.error) << c.text;
  }
}

// Minimal symbols at fixed addresses, found as the nearest at or before.
minimal_symbol text_f{.linkage_name = "f",
                      .lazy_demangled_name = nullptr,
                      .address = 0x1000,
                      .size = 0x20,
                      .section = nullptr,
                      .type = mst_text,
                      .has_size = true};
// Has a size field that says 0 and a separate demangled name, so it covers both the zero-size rule
// for code and the choice between the two names.
minimal_symbol text_g{.linkage_name = "_Z1gv",
                      .lazy_demangled_name = "g()",
                      .address = 0x2000,
                      .size = 0,
                      .section = nullptr,
                      .type = mst_text,
                      .has_size = true};
// Same zero size as text_g but a data symbol, which is the one difference that makes the printer
// drop it.
minimal_symbol data_empty{.linkage_name = "empty",
                          .lazy_demangled_name = nullptr,
                          .address = 0x3000,
                          .size = 0,
                          .section = nullptr,
                          .type = mst_data,
                          .has_size = true};

// Returns the symbol with the highest address not above pc, without looking at sizes or the
// section. For 0x2ffc both f and g qualify and g wins, at offset 0xffc = 4092. Below 0x1000 the
// symbol is null.
bound_minimal_symbol fake_lookup(uint64_t pc, obj_section *) {
  minimal_symbol *table[] = {&text_f, &text_g, &data_empty};
  minimal_symbol *best = nullptr;
  for (minimal_symbol *m : table)
    if (m->address <= pc && (!best || m->address >= best->address)) best = m;
  return {best, nullptr};
}

class SymbolicAddressTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    addresses_.emplace();
    addresses_->symbols_at = fake_lookup;
  }
  void TearDown() override {
    addresses_.reset();
    // UINT_MAX leaves offsets in effect without a limit.
    symbolic_address_config.max_symbolic_offset = UINT_MAX;
    symbolic_address_config.print_symbol_filename = false;
    TypeTest::TearDown();
  }
  // The leading blank comes out only along with a symbol, so an unnamed address gives an empty
  // string.
  std::string symbolic(uint64_t addr) {
    string_file out;
    print_address_symbolic_part(arch_.get(), addr, &out, true, " ");
    return out.string();
  }
  std::optional<zektest::scoped_symbol_addresses> addresses_;
};

TEST_F(SymbolicAddressTest, NameAndOffset) {
  // Styling would put escape sequences into the text compared below.
  cli_styling = false;
  EXPECT_EQ(symbolic(0x1000), " <f>");
  EXPECT_EQ(symbolic(0x1004), " <f+4>");
  // One byte below the first symbol.
  EXPECT_EQ(symbolic(0xfff), "");
  // Demangled under "print demangle"; the linkage name without.
  EXPECT_EQ(symbolic(0x2008), " <g()+8>");
  // Saved and restored by hand, since teardown does not touch this setting.
  bool saved = demangle();
  demangle() = false;
  EXPECT_EQ(symbolic(0x2008), " <_Z1gv+8>");
  demangle() = saved;
}

TEST_F(SymbolicAddressTest, ZeroSizeDataSymbolsAreDropped) {
  cli_styling = false;
  // The sized, empty data symbol at 0x3000 says nothing; a zero-size text
  // symbol (g) still names what follows it.
  EXPECT_EQ(symbolic(0x3004), "");
  // The offset is 0x2ffc - 0x2000 = 4092. At 0x3004 the empty symbol is nearest, and the printer
  // does not fall back to g.
  EXPECT_EQ(symbolic(0x2ffc), " <g()+4092>");
}

TEST_F(SymbolicAddressTest, OffsetLimit) {
  cli_styling = false;
  // The limit is inclusive: offset 4 is still named, 5 is not.
  symbolic_address_config.max_symbolic_offset = 4;
  EXPECT_EQ(symbolic(0x1004), " <f+4>");
  EXPECT_EQ(symbolic(0x1005), "");
}

TEST_F(SymbolicAddressTest, WithTheAddress) {
  cli_styling = false;
  string_file out;
  print_address_with_symbol(arch_.get(), 0x1010, &out);
  EXPECT_EQ(out.string(), "0x1010 <f+16>");
  value_print_options opts;
  // Without addresses the form stands alone, with no number and no blank before it.
  opts.addresses = false;
  string_file bare;
  EXPECT_TRUE(print_address_maybe_demangled(&opts, arch_.get(), 0x1010, &bare, true));
  EXPECT_EQ(bare.string(), "<f+16>");
  string_file none;
  // No symbol lies at or before 0x10, so nothing is printed and false tells the caller so.
  EXPECT_FALSE(print_address_maybe_demangled(&opts, arch_.get(), 0x10, &none, true));
  EXPECT_EQ(none.string(), "");
}

// Two object files, each with a .data section holding one symbol.
objfile *fake_objfiles[2];
// The owner is null until InfoSymbolTest's setup fills it in with that test's object file.
obj_section data_a{nullptr, ".data", 0x3000, 0x3100};
obj_section data_b{nullptr, ".data", 0x5000, 0x5100};
minimal_symbol var_b{.linkage_name = "var_b",
                     .lazy_demangled_name = nullptr,
                     .address = 0x5000,
                     .size = 4,
                     .section = &data_b,
                     .type = mst_data,
                     .has_size = true};
// A global, because the capture-free lambda in setup reads it at call time; a test can change it
// between two commands.
int objfile_count = 1;

// Knows var_b only when asked about data_b. Other queries fall through to fake_lookup, which
// returns no object file, so the file name printed for 0x3004 has to come from the section's
// owner.
bound_minimal_symbol sectioned_lookup(uint64_t pc, obj_section *section) {
  if (section == &data_b && pc >= 0x5000) return {&var_b, fake_objfiles[1]};
  return fake_lookup(pc, section);
}

TEST_F(SymbolicAddressTest, NoSymbolsNoForm) {
  // Hides the fixture's lookup until the end of the test. 0x1004 lies in f, yet with the default
  // hooks nothing names it and the result is 1.
  zektest::scoped_hooks<symbol_address_interface> none(
      interface_defaults<symbol_address_interface>());
  address_symbolic form;
  EXPECT_EQ(build_address_symbolic(arch_.get(), 0x1004, true, false, &form), 1);
}

class InfoSymbolTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    cli_styling = false;
    reset_language_state();
    select_language(language_c);
    // "info symbol" is reached through this prefix, so the prefix has to exist before a command
    // line is run.
    add_prefix_command("info", class_status, no_op_command_handler, "Info.", &cli_lists.infolist,
                       "info ", 0, &cli_lists.cmdlist);
    _initialize_address_info();
    _initialize_symbolic_address();
    a_ = std::make_unique<objfile>(arch_.get(), "/prog/a.out");
    b_ = std::make_unique<objfile>(arch_.get(), "/prog/libb.so");
    fake_objfiles[0] = a_.get();
    fake_objfiles[1] = b_.get();
    // The sections are globals but the object files last for one test, so the owners are set anew
    // in each setup.
    data_a.of = a_.get();
    data_b.of = b_.get();
    addresses_.emplace();
    addresses_->symbols_at = sectioned_lookup;
    addresses_->sections = [] { return std::vector<obj_section *>{&data_a, &data_b}; };
    addresses_->objfile_count = [] { return objfile_count; };
  }
  void TearDown() override {
    // The hooks hand out sections owned by a_ and b_, so they go before those are freed.
    addresses_.reset();
    objfile_count = 1;
    // The command lists are global; clearing them lets the next setup register the same commands
    // afresh.
    for (cmd_list *l : {&cli_lists.cmdlist, &cli_lists.infolist, &cli_lists.setprintlist,
                        &cli_lists.showprintlist})
      clear_command_list(l);
    a_.reset();
    b_.reset();
    value_chain_release_all();
    reset_language_state();
    TypeTest::TearDown();
  }
  // Keeps what was printed before an error and appends the error text, so one string shows both.
  std::string run(const char *line) {
    out_.clear();
    try {
      execute_command(line, 0);
    } catch (const zek_exception &ex) {
      return out_.string() + "error: " + ex.what();
    }
    return out_.string();
  }
  std::unique_ptr<objfile> a_, b_;
  std::optional<zektest::scoped_symbol_addresses> addresses_;
};

TEST_F(InfoSymbolTest, OffsetsSectionsAndFiles) {
  // A zero offset is left out.
  EXPECT_EQ(run("info symbol 0x5000"), "var_b in section .data\n");
  EXPECT_EQ(run("info symbol 0x5008"), "var_b + 8 in section .data\n");
  // With more than one object file the file name is added to tell equal section names apart.
  objfile_count = 2;
  EXPECT_EQ(run("info symbol 0x5008"), "var_b + 8 in section .data of /prog/libb.so\n");
  // Any minimal symbol at or before the address names it, even an empty one.
  EXPECT_EQ(run("info symbol 0x3004"), "empty + 4 in section .data of /prog/a.out\n");
  // Outside every section.
  EXPECT_EQ(run("info symbol 0x9000"), "No symbol matches 0x9000.\n");
  EXPECT_EQ(run("info symbol"), "error: Argument required (address).");
}

}  // namespace
}  // namespace zektest
