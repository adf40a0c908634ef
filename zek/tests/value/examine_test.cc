// The examine command over the memory fake and fake symbols: address-led
// lines, units, continuing, backwards, "$_"/"$__", and displays.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/lang/language.h"
#include "zek/support/pager.h"
#include "zek/symtab/symtab.h"
#include "zek/tests/memory_fake.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/top/top.h"
#include "zek/value/display.h"
#include "zek/value/examine.h"
#include "zek/value/internalvar.h"
#include "zek/value/printcmd.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value_scalar.h"

namespace zektest {
namespace {

minimal_symbol g_arr{.linkage_name = "g_arr",
                     .lazy_demangled_name = nullptr,
                     .address = 0x1000,
                     .size = 16,
                     .section = nullptr,
                     .type = mst_data,
                     .has_size = true};

// Answers from 0x1000 up to but not including 0x1100, well past the 16 bytes g_arr claims, so
// 0x1010 still shows as <g_arr+16>. Other addresses get an empty result, hence the bare 0xff4 and
// 0x2000 lines.
bound_minimal_symbol lookup(uint64_t pc, obj_section *) {
  if (pc >= g_arr.address && pc < g_arr.address + 0x100) return {&g_arr, nullptr};
  return {};
}

class ExamineTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    cli_styling = false;
    max_value_size() = 65536;
    set_screen_dimensions(UINT_MAX, UINT_MAX);
    reset_language_state();
    select_language(language_c);
    reset_valprint_options();
    // The "info" prefix is in place before _initialize_printcmd() registers its commands, since
    // the tests reach "info display" through it.
    add_prefix_command("info", class_status, no_op_command_handler, "Info.", &cli_lists.infolist,
                       "info ", 0, &cli_lists.cmdlist);
    _initialize_printcmd();
    addresses_.emplace();
    addresses_->symbols_at = lookup;
    top_ = std::make_unique<scoped_top_target>(&mem_);
    // g_arr: the words 1 to 8, then "ab" and "cd" at 0x2000.
    for (int i = 0; i < 8; ++i) mem_.put(0x1000 + 4 * i, {0, 0, 0, static_cast<uint8_t>(i + 1)});
    // Four big-endian words directly below g_arr: 10, 11, 12 and 0xfffffffe. They give a backward
    // examine from 0x1000 something to read, and the last one tells /d (-2) from /u (4294967294).
    mem_.put(0xff0, {0, 0, 0, 0xa, 0, 0, 0, 0xb, 0, 0, 0, 0xc, 0xff, 0xff, 0xff, 0xfe});
    mem_.put(0x2000, {'a', 'b', 0, 'c', 'd', 0});
  }
  void TearDown() override {
    top_.reset();
    for (cmd_list *l : {&cli_lists.cmdlist, &cli_lists.setlist, &cli_lists.infolist})
      clear_command_list(l);
    clear_all_internalvars();
    value_chain_release_all();
    reset_valprint_options();
    reset_language_state();
    TypeTest::TearDown();
  }
  // Returns the normal output followed by the error stream, so a warning lands last whatever the
  // real order was. If the command throws, the text printed so far is kept, "error: " and the
  // message follow without a newline, and the contents of err_ are dropped.
  std::string run(const char *line) {
    out_.clear();
    err_.clear();
    try {
      execute_command(line, 0);
    } catch (const zek_exception &ex) {
      return out_.string() + "error: " + ex.what();
    }
    return out_.string() + err_.string();
  }
  LONGEST var(const char *name) {
    LONGEST n = 0;
    value *v = internalvar_value(nullptr, lookup_internalvar(name));
    n = value_to_longest(v);
    return n;
  }

  memory_fake mem_;
  std::unique_ptr<scoped_top_target> top_;
  std::optional<zektest::scoped_symbol_addresses> addresses_;
};

TEST_F(ExamineTest, WordsLedByTheAddressAndContinuing) {
  EXPECT_EQ(run("x/4xw 0x1000"),
            "0x1000 <g_arr>:\t0x00000001\t0x00000002\t0x00000003\t0x00000004\n");
  // Format, size, count and place are kept.
  EXPECT_EQ(run("x"), "0x1010 <g_arr+16>:\t0x00000005\t0x00000006\t0x00000007\t0x00000008\n");
  // "$_" is the address of the last unit shown, not of the next one: 0x1010 + 3 * 4 = 0x101c.
  // "$__" is the word stored there.
  EXPECT_EQ(var("_"), 0x101c);
  EXPECT_EQ(var("__"), 8);
  // A new count is remembered; a size alone keeps the format.
  EXPECT_EQ(run("x/2 0x1000"), "0x1000 <g_arr>:\t0x00000001\t0x00000002\n");
  // Without a count one unit is shown, not the 2 of the command before. The halfword at 0x1002 is
  // the bytes 00 01.
  EXPECT_EQ(run("x/h 0x1002"), "0x1002 <g_arr+2>:\t0x0001\n");
}

struct unit_case {
  const char *command;
  const char *output;
};

class ExamineUnits : public ExamineTest, public ::testing::WithParamInterface<unit_case> {};

TEST_P(ExamineUnits, Line) { EXPECT_EQ(run(GetParam().command), GetParam().output); }

// Sizes b, h, w and g step by 1, 2, 4 and 8 bytes: /3dh at 0x1000 splits the bytes into 00 00, 00
// 01 and 00 00, giving 0, 1, 0. Eight byte units fill a line, so /9xb starts another at 0x1008,
// while strings and instructions take a line apiece. A failing row keeps what came before the
// error: /2i at 0x101c shows the last stored word, then stops at 0x1020.
const unit_case unit_cases[] = {
    {"x/8xb 0x1000", "0x1000 <g_arr>:\t0x00\t0x00\t0x00\t0x01\t0x00\t0x00\t0x00\t0x02\n"},
    {"x/9xb 0x1000",
     "0x1000 <g_arr>:\t0x00\t0x00\t0x00\t0x01\t0x00\t0x00\t0x00\t0x02\n"
     "0x1008 <g_arr+8>:\t0x00\n"},
    {"x/3dh 0x1000", "0x1000 <g_arr>:\t0\t1\t0\n"},
    {"x/2xg 0x1000", "0x1000 <g_arr>:\t0x0000000100000002\t0x0000000300000004\n"},
    {"x/3uw 0xff4", "0xff4:\t11\t12\t4294967294\n"},
    {"x/dw 0xffc", "0xffc:\t-2\n"},
    {"x/2c 0x2000", "0x2000:\t97 'a'\t98 'b'\n"},
    {"x/2tb 0x1003", "0x1003 <g_arr+3>:\t00000001\t00000000\n"},
    {"x/2ob 0x1003", "0x1003 <g_arr+3>:\t01\t0\n"},
    {"x/zh 0x1002", "0x1002 <g_arr+2>:\t0x0001\n"},
    {"x/a 0x1004", "0x1004 <g_arr+4>:\t0x2\n"},
    {"x/fw 0x1000", "0x1000 <g_arr>:\t1.40129846e-45\n"},
    {"x/2s 0x2000", "0x2000:\t\"ab\"\n0x2003:\t\"cd\"\n"},
    {"x/x 0x1fff", "0x1fff:\terror: Cannot access memory at address 0x1fff"},
    {"x/sg 0x2000",
     "0x2000:\t\"ab\"\n\nwarning: Unable to display strings with size 'g', using "
     "'b' instead.\n"},
    {"x/3i 0x1000",
     "   0x1000 <g_arr>:\tunimp  0x1\n   0x1004 <g_arr+4>:\tunimp  0x2\n"
     "   0x1008 <g_arr+8>:\tunimp  0x3\n"},
    {"x/2i 0x101c",
     "   0x101c <g_arr+28>:\tunimp  0x8\n   0x1020 <g_arr+32>:\terror: Cannot access memory at "
     "address 0x1020"},
};

// The commands hold slashes and blanks, which gtest does not accept in test names, so rows are
// named by position. Inserting a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Formats, ExamineUnits, ::testing::ValuesIn(unit_cases),
                         [](const auto &p) { return "case" + std::to_string(p.index); });

TEST_F(ExamineTest, BackwardWords) {
  // Going back 3 * 4 bytes from 0x100c gives 0x1000; the units then print upwards and stop short
  // of 0x100c. The second command does the same from 0x1000 and starts at 0xff4.
  EXPECT_EQ(run("x/-3xw 0x100c"), "0x1000 <g_arr>:\t0x00000001\t0x00000002\t0x00000003\n");
  // The next backward examine goes on below.
  EXPECT_EQ(run("x/-3xw"), "0xff4:\t0x0000000b\t0x0000000c\t0xfffffffe\n");
}

TEST_F(ExamineTest, BackwardStrings) {
  // Makes the memory below "ab" readable, with a NUL at 0x1fff to mark where "ab" begins. Without
  // these bytes the search would hit unreadable memory, as in the next test.
  for (uint64_t a = 0x1fc0; a < 0x1fff; ++a) mem_.put(a, {'q'});
  mem_.put(0x1fff, {0});
  // From the terminator of "cd": the two strings before it.
  EXPECT_EQ(run("x/-2s 0x2005"), "0x2000:\t\"ab\"\n0x2003:\t\"cd\"\n");
  // The place is left on the NUL before "ab", just as 0x2005 is the NUL after "cd".
  EXPECT_EQ(examine_at.next_address, 0x1fffu);
}

// The message is printed as normal output: run() would put error-stream text last, and an
// exception would add "error: ".
TEST_F(ExamineTest, BackwardStringsStopAtUnreadableMemory) {
  // Nothing readable below 0x2000: the search reports it, goes back over
  // the string it had begun and prints as many strings as it found.
  EXPECT_EQ(run("x/-3s 0x2005"), "Cannot access memory at address 0x1fff\n0x2000:\t\"ab\"\n");
}

TEST_F(ExamineTest, UnitsReadLazilyForTheVariables) {
  run("x/2s 0x2000");
  // "$_" points at the last unit; its contents were never read as a unit.
  EXPECT_EQ(var("_"), 0x2003);
  EXPECT_EQ(TYPE_CODE(value_type(internalvar_value(nullptr, lookup_internalvar("__")))),
            TYPE_CODE_VOID);
}

TEST_F(ExamineTest, NeedsAnAddressFirst) {
  EXPECT_EQ(run("x"), "error: Argument required (starting display address).");
  // Print moves the place but does not choose the architecture.
  EXPECT_EQ(run("print 1"), "$1 = 1\n");
  EXPECT_EQ(run("x"), "error: Argument required (starting display address).");
  // Supplies both the architecture and the address, and sets "$_" before anything is examined.
  set_next_address(arch_.get(), 0x1008);
  EXPECT_EQ(var("_"), 0x1008);
  EXPECT_EQ(run("x/xw"), "0x1008 <g_arr+8>:\t0x00000003\n");
}

TEST_F(ExamineTest, DisplaysExamineMemory) {
  // The size letter makes a display examine memory. With /x alone, as in the third, the
  // expression's own value is shown, so 0x1004 prints as itself.
  EXPECT_EQ(run("display/2xw 0x1000"), "");
  EXPECT_EQ(run("display/xw 0x1004"), "");
  EXPECT_EQ(run("display/x 0x1004"), "");
  EXPECT_EQ(run("display"),
            "1: x/2xw 0x1000\n0x1000 <g_arr>:\t0x00000001\t0x00000002\n"
            "2: x/xw 0x1004  0x1004 <g_arr+4>:\t0x00000002\n"
            "3: /x 0x1004 = 0x1004\n");
  EXPECT_EQ(run("info display"),
            "Auto-display expressions now in effect:\nNum Enb Expression\n"
            "1:   y  /2xw 0x1000\n2:   y  /1xw 0x1004\n3:   y  /x 0x1004\n");
}

TEST_F(ExamineTest, EnableDisableAndDeleteDisplays) {
  add_prefix_command("enable", class_breakpoints, no_op_command_handler, "Enable.",
                     &cli_lists.enablelist, "enable ", 0, &cli_lists.cmdlist);
  add_prefix_command("disable", class_breakpoints, no_op_command_handler, "Disable.",
                     &cli_lists.disablelist, "disable ", 0, &cli_lists.cmdlist);
  add_prefix_command("delete", class_breakpoints, no_op_command_handler, "Delete.",
                     &cli_lists.deletelist, "delete ", 0, &cli_lists.cmdlist);
  // Registers the display commands again now that the three prefixes exist, the order SetUp()
  // keeps for "info".
  _initialize_printcmd();
  run("display 1");
  run("display 2");
  run("display 3");
  run("disable display");
  EXPECT_EQ(run("info display"),
            "Auto-display expressions now in effect:\nNum Enb Expression\n"
            "1:   n  1\n2:   n  2\n3:   n  3\n");
  EXPECT_EQ(run("display"), "");
  run("enable display 2-3");
  EXPECT_EQ(run("display"), "2: 2 = 2\n3: 3 = 3\n");
  // Display 2 is deleted although 9 does not exist; the complaint is a printed message, not an
  // exception. Display 3 keeps its number afterwards.
  EXPECT_EQ(run("delete display 2 9"), "No display number 9.\n");
  run("enable display");
  EXPECT_EQ(run("display"), "1: 1 = 1\n3: 3 = 3\n");
  // TearDown() does not clear these three lists. A failed EXPECT_EQ does not end the test, so this
  // is still reached.
  for (cmd_list *l : {&cli_lists.enablelist, &cli_lists.disablelist, &cli_lists.deletelist})
    clear_command_list(l);
}

TEST_F(ExamineTest, VariableAndValueLines) {
  symbol sym;
  sym.linkage_name = "count";
  sym.sym_type = bt_->bt_int;
  // The constant's value sits in the symbol, so no frame is needed. The null name falls back on
  // "count", and an indent of 1 gives two blanks.
  sym.set_aclass_index(LOC_CONST);
  sym.value.ivalue = 5;
  out_.clear();
  print_variable_and_value(nullptr, &sym, nullptr, &out_, 1);
  EXPECT_EQ(out_.string(), "  count = 5\n");
  // An unreadable variable still gives its line.
  symbol gone;
  gone.linkage_name = "gone";
  gone.sym_type = bt_->bt_int;
  gone.set_aclass_index(LOC_STATIC);
  // Nothing is stored at 0x9000, so the read fails. The error becomes part of the line, and the
  // name passed in replaces "gone" in both places.
  gone.value.address = 0x9000;
  out_.clear();
  print_variable_and_value("shown", &gone, nullptr, &out_, 0);
  EXPECT_EQ(out_.string(),
            "shown = <error reading variable shown (Cannot access memory at address 0x9000)>\n");
}

}  // namespace
}  // namespace zektest
