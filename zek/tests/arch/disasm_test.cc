// The disassembly front end and the disassemble, list and edit commands
// over fake memory, fake minimal symbols and a fake source listing; list
// and edit decode their locations in units built by hand.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "libmoru/strutil.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/disasm.h"
#include "zek/arch/disasm_symbols.h"
#include "zek/arch/frame.h"
#include "zek/types/builtin_types.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/commands/cli_listing.h"
#include "zek/support/cli_out.h"
#include "zek/cli/completer.h"
#include "zek/cli/cli_style.h"
#include "zek/support/pager.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/listing_hooks.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/inferior/progspace.h"
#include "zek/tests/frame_fake.h"
#include "zek/tests/hand_built_units.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/memory_fake.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/top/top.h"
#include "zek/tui/tui_source.h"
#include "zek/value/examine.h"
#include "zek/value/internalvar.h"
#include "zek/value/printcmd.h"
#include "zek/value/value_scalar.h"
#include "zek/arch/arch_handles.h"
#include "zek/symtab/source_listing.h"

namespace zektest {
namespace {

// The symbols match the code that SetUp writes at 0x1000. fn's 16 bytes are four instructions,
// 0x1000 to 0x100f, and helper's 8 bytes are the next two, 0x1010 to 0x1017. Changing a size or
// address here moves the names and offsets expected throughout the listings below.
minimal_symbol fn_sym{.linkage_name = "fn",
                      .lazy_demangled_name = nullptr,
                      .address = 0x1000,
                      .size = 16,
                      .section = nullptr,
                      .type = mst_text,
                      .has_size = true};
minimal_symbol helper_sym{.linkage_name = "helper",
                          .lazy_demangled_name = nullptr,
                          .address = 0x1010,
                          .size = 8,
                          .section = nullptr,
                          .type = mst_text,
                          .has_size = true};

// Answers for up to 0x100 bytes past a symbol's start, not only within its size, which is why
// 0x1018 prints as helper+8. helper has to be tried first because 0x1014 is within reach of both:
// it should be helper+4, and the other order would give fn+20. Addresses such as 0x500, 0x2000 and
// 0x3000 have no symbol.
bound_minimal_symbol symbol_at(uint64_t pc, obj_section *) {
  for (minimal_symbol *m : {&helper_sym, &fn_sym})
    if (pc >= m->address && pc < m->address + 0x100) return {m, nullptr};
  return {};
}

// Sets up a small command line over fake memory: SetUp registers the three commands, points the
// output at out_ and installs the symbol lookup and the target. Tests then mostly go through
// run(), which returns a command's text.
class DisasmTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    cli_styling = false;
    // Without a width or height limit the pager neither wraps nor pauses, so the output can be
    // compared exactly.
    set_screen_dimensions(UINT_MAX, UINT_MAX);
    builder_ = std::make_unique<cli_ui_out>(&out_);
    current_uiout = builder_.get();
    add_command("disassemble", class_data, disassemble_command, "Disassemble.", &cli_lists.cmdlist);
    add_command("list", class_files, list_command, "List.", &cli_lists.cmdlist);
    add_command("edit", class_files, edit_command, "Edit.", &cli_lists.cmdlist);
    addresses_.emplace();
    addresses_->symbols_at = symbol_at;
    top_ = std::make_unique<scoped_top_target>(&mem_);
    // Six words fill 0x1000 to 0x1017, and the tests rely on 0x1018 being unreadable. A SPARC call
    // counts its displacement in words from its own address: 0x40000003 at 0x1004 goes to 0x1004 +
    // 3 * 4 = 0x1010, the start of helper.
    mem_.put_words(0x1000, {0x9de3bf98,    // save  %sp, -104, %sp
                            0x40000003,    // call  0x1010
                            0x01000000,    // nop
                            0x81e80000,    // restore
                            0x81c3e008,    // retl
                            0x01000000});  // nop
    // One readable instruction that no symbol covers.
    mem_.put_words(0x2000, {0x01000000});
  }
  void TearDown() override {
    top_.reset();
    clear_command_list(&cli_lists.cmdlist);
    clear_all_internalvars();
    value_chain_release_all();
    // Cleared before builder_ is reset, because current_uiout is a plain pointer to the object
    // that builder_ owns.
    current_uiout = nullptr;
    builder_.reset();
    TypeTest::TearDown();
  }
  // Runs one command and returns what it printed. On success the error stream follows the normal
  // output. On an exception the result is the output so far, then "error: " and the message, and
  // text in err_ is left out. A listing that fails halfway thus ends with the error right after
  // its last tab, as the Unreadable case expects.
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

  // Declared before top_, which holds its address, so that the memory is destroyed after the
  // target guard.
  memory_fake mem_;
  std::unique_ptr<scoped_top_target> top_;
  std::unique_ptr<cli_ui_out> builder_;
  std::optional<zektest::scoped_symbol_addresses> addresses_;
};

struct listing_case {
  // Becomes part of the test's name, so it has to be unique in its table and made of letters,
  // digits or underscores.
  const char *name;
  const char *command;
  const char *output;
};

class DisasmListing : public DisasmTest, public ::testing::WithParamInterface<listing_case> {};

TEST_P(DisasmListing, Output) { EXPECT_EQ(run(GetParam().command), GetParam().output); }

// An end address is exclusive, so 0x1000,0x1008 lists two instructions, and "+N" counts bytes from
// the start, not instructions. A single address selects the whole function around it: 0x1014 lists
// helper from 0x1010.
const listing_case listing_cases[] = {
    {"Range", "disassemble 0x1000,+16",
     "Dump of assembler code from 0x1000 to 0x1010:\n"
     "   0x00001000 <fn+0>:\tsave  %sp, -104, %sp\n"
     "   0x00001004 <fn+4>:\tcall  0x1010 <helper>\n"
     "   0x00001008 <fn+8>:\tnop \n"
     "   0x0000100c <fn+12>:\trestore \n"
     "End of assembler dump.\n"},
    {"RawBytes", "disassemble /r 0x1000,0x1008",
     "Dump of assembler code from 0x1000 to 0x1008:\n"
     "   0x00001000 <fn+0>:\t9d e3 bf 98\tsave  %sp, -104, %sp\n"
     "   0x00001004 <fn+4>:\t40 00 00 03\tcall  0x1010 <helper>\n"
     "End of assembler dump.\n"},
    // A function: its name in the heading, not on each line.
    {"Function", "disassemble 0x1014",
     "Dump of assembler code for function helper:\n"
     "   0x00001010 <+0>:\tretl \n"
     "   0x00001014 <+4>:\tnop \n"
     "End of assembler dump.\n"},
    {"NoSymbol", "disassemble 0x2000,+4",
     "Dump of assembler code from 0x2000 to 0x2004:\n"
     "   0x00002000:\tnop \n"
     "End of assembler dump.\n"},
    // An end below the start lists nothing; an instruction that straddles
    // the end is still listed whole.
    {"EmptyRange", "disassemble 0x1008,0x1000",
     "Dump of assembler code from 0x1008 to 0x1000:\nEnd of assembler dump.\n"},
    {"Straddling", "disassemble 0x1000,+1",
     "Dump of assembler code from 0x1000 to 0x1001:\n"
     "   0x00001000 <fn+0>:\tsave  %sp, -104, %sp\n"
     "End of assembler dump.\n"},
    // The listing stops at the first byte the printer cannot read.
    {"Unreadable", "disassemble 0x1014,+8",
     "Dump of assembler code from 0x1014 to 0x101c:\n"
     "   0x00001014 <helper+4>:\tnop \n"
     "   0x00001018 <helper+8>:\terror: Cannot access memory at address 0x1018"},
    {"NoFunction", "disassemble 0x3000", "error: No function contains specified address."},
    {"BothSourceModifiers", "disassemble /sm 0x1000", "error: Cannot specify both /m and /s."},
    {"RawAndSource", "disassemble /rs 0x2000,+4",
     "Dump of assembler code from 0x2000 to 0x2004:\n"
     "   0x00002000:\t01 00 00 00\tnop \n"
     "End of assembler dump.\n"},
    {"BadModifier", "disassemble /rq 0x1000", "error: Invalid disassembly modifier."},
    {"MissingModifier", "disassemble / 0x1000", "error: Missing modifier."},
    {"NoFrame", "disassemble", "error: No frame selected."},
};

INSTANTIATE_TEST_SUITE_P(Commands, DisasmListing, ::testing::ValuesIn(listing_cases),
                         [](const auto &p) { return std::string(p.param.name); });

// Without an argument: the function around the selected frame's pc, or
// around the pc less one in a caller, whose pc is a return address.
TEST_F(DisasmTest, FunctionOfTheSelectedFrame) {
  constexpr int pc_regnum = 68;
  constexpr CORE_ADDR save_area = 0x9000;
  // This target goes on top of the fixture's memory, so it gets its own copy of the same six
  // words.
  register_target target;
  target.put_words(0x1000,
                   {0x9de3bf98, 0x40000003, 0x01000000, 0x81e80000, 0x81c3e008, 0x01000000});
  // The caller's registers, saved by level 0: its pc is the call's return.
  std::vector<uint32_t> saved(pc_regnum + 1, 0);
  saved[pc_regnum] = 0x1010;
  // Register r is stored at save_area + 4 * r, so the pc, register 68, is at 0x9000 + 272 = 0x9110
  // and reads 0x1010.
  for (size_t r = 0; r < saved.size(); ++r) target.put_words(save_area + 4 * r, {saved[r]});
  fake_stack stack;
  // Level 0 is in helper, which starts at 0x1010, and its caller's registers are at save_area.
  // Level 1 is in fn, which starts at 0x1000, and has no save area.
  stack.levels = {{0x8000, 0x1010, save_area}, {0x8100, 0x1000, 0}};
  // The fake unwinder is added to a copy, so the fixture's shared architecture keeps its own
  // unwinders.
  std::unique_ptr<zekarch> farch = frameless_copy_of(arch_.get());
  prepend_frame_unwinder(farch.get(), &fake_unwind);
  scoped_top_target top(&target);
  // Declared after the architecture, target and stack it refers to, and therefore destroyed before
  // them.
  scoped_fake_frames frames(farch.get(), &target, &stack);
  // Moves the innermost pc, announces the change so that the current frame is worked out afresh,
  // then walks out to the wanted level. A failed ASSERT in a lambda leaves only the lambda, so the
  // test body would carry on.
  auto select_level = [&](uint32_t pc, int level) {
    target.set(pc_regnum, pc);
    target_state_changed();
    frame_info *frame = get_current_frame();
    for (int i = 0; i < level; ++i) frame = get_prev_frame(frame);
    ASSERT_NE(frame, nullptr);
    make_frame_selected(frame);
  };
  // The selected frame's instruction is marked.
  select_level(0x1014, 0);
  EXPECT_EQ(run("disassemble"),
            "Dump of assembler code for function helper:\n"
            "   0x00001010 <+0>:\tretl \n"
            "=> 0x00001014 <+4>:\tnop \n"
            "End of assembler dump.\n");
  // The caller's pc is 0x1010, which is already helper's first address. Looking up 0x100f instead
  // finds fn, the function that made the call. No line gets the "=>" mark, because 0x1010 lies
  // outside the listed range.
  select_level(0x1014, 1);
  EXPECT_EQ(run("disassemble /r"),
            "Dump of assembler code for function fn:\n"
            "   0x00001000 <+0>:\t9d e3 bf 98\tsave  %sp, -104, %sp\n"
            "   0x00001004 <+4>:\t40 00 00 03\tcall  0x1010 <helper>\n"
            "   0x00001008 <+8>:\t01 00 00 00\tnop \n"
            "   0x0000100c <+12>:\t81 e8 00 00\trestore \n"
            "End of assembler dump.\n");
  select_level(0x3000, 0);
  EXPECT_EQ(run("disassemble"), "error: No function contains program counter for selected frame.");
  // Releases the values while the fake frames and their target still exist; TearDown would do it
  // only after both are gone.
  value_chain_release_all();
}

TEST_F(DisasmTest, OneInstructionAndItsDelaySlot) {
  string_file text;
  // Starts at -1 so that both a written 1 and a written 0 can be told from an untouched variable.
  int delay = -1;
  // The return value is the instruction's length in bytes. The call at 0x1004 reports one
  // delay-slot instruction, while the save at 0x1000 below reports none.
  EXPECT_EQ(print_one_instruction(arch_.get(), 0x1004, &text, &delay), 4);
  EXPECT_EQ(text.string(), "call  0x1010 <helper>");
  EXPECT_EQ(delay, 1);
  EXPECT_EQ(print_one_instruction(arch_.get(), 0x1000, &null_stream, &delay), 4);
  EXPECT_EQ(delay, 0);
  EXPECT_EQ(instruction_length(arch_.get(), 0x1008), 4);
  try {
    instruction_length(arch_.get(), 0x3000);
    // Reached only if the unreadable address raised nothing.
    ADD_FAILURE() << "no memory error";
  } catch (const zek_exception &ex) {
    EXPECT_STREQ(ex.what(), "Cannot access memory at address 0x3000");
  }
}

TEST_F(DisasmTest, SymbolicAddressesComeThroughTheInstalledAnswers) {
  disasm_symbols none;
  std::string name;
  int offset = 0;
  EXPECT_EQ(error_of([&] { none.print_address(arch_.get(), 0x1004, &null_stream); }),
            "Printing addresses with symbols is not supported by this build.");
  EXPECT_EQ(error_of([&] { none.function_and_offset(arch_.get(), 0x1004, false, &name, &offset); }),
            "Printing addresses with symbols is not supported by this build.");
  disasm_symbols &answers = disasm_symbol_hooks();
  // 0x1014 lies four bytes into helper. An address below both symbols, such as 0x500, returns
  // false.
  EXPECT_TRUE(answers.function_and_offset(arch_.get(), 0x1014, false, &name, &offset));
  EXPECT_EQ(name, "helper");
  EXPECT_EQ(offset, 4);
  EXPECT_FALSE(answers.function_and_offset(arch_.get(), 0x500, false, &name, &offset));
  string_file text;
  answers.print_address(arch_.get(), 0x1004, &text);
  // The address is not padded here, unlike the eight digits at the start of a listing line.
  EXPECT_EQ(text.string(), "0x1004 <fn+4>");
}

TEST_F(DisasmTest, BufferedLengthFailsOnAShortBuffer) {
  const uint8_t save[] = {0x9d, 0xe3, 0xbf, 0x98};
  // Nothing is stored at 0x5000 in the fake memory, so a length of 4 shows that the bytes come
  // from the buffer alone. With only two bytes available the result is negative and no exception
  // is thrown.
  EXPECT_EQ(buffered_instruction_length(arch_.get(), save, 4, 0x5000), 4);
  EXPECT_LT(buffered_instruction_length(arch_.get(), save, 2, 0x5000), 0);
}

// The text windows step back through instructions by restarting at the
// nearest symbol before and walking forward, across symbols; without any
// symbol the window starts at the pc itself.
minimal_symbol step_fn{.linkage_name = "fn",
                       .lazy_demangled_name = nullptr,
                       .address = 0x1000,
                       .size = 0x20,
                       .section = nullptr,
                       .type = mst_text,
                       .has_size = true};
// Follows step_fn without a gap: fn covers 0x1000 to 0x101f and mid covers 0x1020 to 0x103f, eight
// instructions each.
minimal_symbol step_mid{.linkage_name = "mid",
                        .lazy_demangled_name = nullptr,
                        .address = 0x1020,
                        .size = 0x20,
                        .section = nullptr,
                        .type = mst_text,
                        .has_size = true};

// mid answers all the way up to 0x2000, well past its size. Below 0x1000 and from 0x2000 upwards
// there is no symbol, so 0x3008 has no place to restart from.
bound_minimal_symbol step_symbol_at(uint64_t pc, obj_section *) {
  if (pc >= 0x1020 && pc < 0x2000) return {&step_mid, nullptr};
  if (pc >= 0x1000 && pc < 0x1020) return {&step_fn, nullptr};
  return {};
}

TEST_F(DisasmTest, TextWindowStepsBackFromTheNearestSymbolBefore) {
  // Installed over the fixture's own lookup for this test only, and removed when the test returns.
  zektest::scoped_symbol_addresses addresses;
  addresses.symbols_at = step_symbol_at;
  for (uint64_t a = 0x1000; a < 0x1040; a += 4) mem_.put_words(a, {0x01000000});  // nop
  for (uint64_t a = 0x3000; a < 0x3010; a += 4) mem_.put_words(a, {0x01000000});
  // The window moves by one instruction less than n's magnitude, so 0, 1 and -1 all stay at pc.
  // Going forward, 4 from 0x1010 gives 0x1010 + 3 * 4 = 0x101c. Going back, -4 from 0x1024 gives
  // 0x1024 - 12 = 0x1018, which lies in the previous symbol. From 0x1004 the same step would pass
  // the first symbol, so it stops at 0x1000.
  struct step_case {
    uint64_t pc;
    int n;
    uint64_t start;
  } cases[] = {
      {0x1010, 0, 0x1010},  {0x1010, 1, 0x1010},  {0x1010, -1, 0x1010}, {0x1010, 2, 0x1014},
      {0x1010, 4, 0x101c},  {0x1010, -2, 0x100c}, {0x1028, -3, 0x1020},  // from "mid" alone
      {0x1024, -4, 0x1018},  // back across "mid" from "fn"
      {0x1004, -4, 0x1000},  // never before the first symbol
      {0x3008, -3, 0x3008},  // no symbol at all
  };
  for (const step_case &c : cases)
    EXPECT_EQ(tui_step_disassembly(handle_of(arch_.get()), c.pc, c.n), c.start)
        << std::hex << c.pc << " by " << std::dec << c.n;
}

TEST_F(DisasmTest, CountLimitsTheInstructions) {
  uint64_t end = 0;
  // A count of zero lists nothing and leaves end at the start address. Calls elsewhere in these
  // tests pass -1 for no limit.
  EXPECT_EQ(dump_instructions(arch_.get(), current_uiout, 0x1000, 0x1010, 0, 0, &end), 0);
  EXPECT_EQ(end, 0x1000u);
  EXPECT_EQ(out_.string(), "");
  EXPECT_EQ(dump_instructions(arch_.get(), current_uiout, 0x1000, 0x1010, 2, DIS_OMIT_PC, &end), 2);
  // end is the first address not listed: two instructions from 0x1000 lead to 0x1008. DIS_OMIT_PC
  // also drops the three leading columns where the "=>" mark would go.
  EXPECT_EQ(end, 0x1008u);
  EXPECT_EQ(
      out_.string(),
      "0x00001000 <fn+0>:\tsave  %sp, -104, %sp\n0x00001004 <fn+4>:\tcall  0x1010 <helper>\n");
}

TEST_F(DisasmTest, ExamineInstructions) {
  add_prefix_command("info", class_status, no_op_command_handler, "Info.", &cli_lists.infolist,
                     "info ", 0, &cli_lists.cmdlist);
  _initialize_printcmd();
  // Three instructions appear for a count of two: the second is a call, and its delay-slot
  // instruction is shown with it without being counted.
  EXPECT_EQ(run("x/2i 0x1000"),
            "   0x1000 <fn>:\tsave  %sp, -104, %sp\n   0x1004 <fn+4>:\tcall  0x1010 <helper>\n"
            "   0x1008 <fn+8>:\tnop \n");
  clear_examine_state();
  // TearDown empties only cmdlist, so the info list filled here has to be cleared by the test.
  clear_command_list(&cli_lists.infolist);
}

// The options setting over a printer table of two plain options and one
// with an argument.
const char *const size_values[] = {"8", "16", nullptr};
const disasm_option_arg_t size_arg{"SIZE", size_values};
// An entry with null fields ends this list, just as a null pointer ends the lists of names and
// values.
const disasm_option_arg_t option_args[] = {size_arg, {nullptr, nullptr}};
// The trailing "=" marks an option that takes a value. Names, descriptions and option_arg_of are
// read by the same index: "width=" at index 2 goes with "Word width." and size_arg, and "beta" has
// neither a description nor an argument.
const char *const option_names[] = {"alpha", "beta", "width=", nullptr};
const char *const option_descriptions[] = {"First.", nullptr, "Word width.", nullptr};
const disasm_option_arg_t *const option_arg_of[] = {nullptr, nullptr, &size_arg};

class DisasmOptions : public DisasmTest {
 protected:
  void SetUp() override {
    DisasmTest::SetUp();
    arch_for_options_ = current_architecture();
    table_ = {{option_names, option_descriptions, option_arg_of}, option_args};
    set_zekarch_valid_disassembler_options(arch_for_options_, &table_);
    // The architecture gets the address of user_options_, so setting options changes the fixture's
    // own pointer, and TearDown can free whatever string was stored last.
    set_zekarch_disassembler_options(arch_for_options_, &user_options_);
  }
  void TearDown() override {
    std::free(user_options_);
    // Both pointers are taken back so that the architecture does not go on referring to members of
    // the fixture.
    set_zekarch_valid_disassembler_options(arch_for_options_, nullptr);
    set_zekarch_disassembler_options(arch_for_options_, nullptr);
    DisasmTest::TearDown();
  }
  zekarch *arch_for_options_ = nullptr;
  disasm_options_and_args_t table_{};
  char *user_options_ = nullptr;
};

TEST_F(DisasmOptions, ValidOptionsAreStoredNormalised) {
  // The empty option between the two commas and the trailing blanks disappear from the stored
  // string.
  set_disassembler_options("alpha,,width=16  ");
  EXPECT_STREQ(current_disassembler_options(arch_for_options_), "alpha,width=16");
  EXPECT_EQ(effective_disassembler_options(arch_for_options_), "alpha,width=16");
  set_zekarch_disassembler_options_implicit(arch_for_options_, "beta");
  // Implicit options go in front of the user's in the effective string, while the user's own
  // setting is left unchanged.
  EXPECT_EQ(effective_disassembler_options(arch_for_options_), "beta,alpha,width=16");
  // TearDown does not reset the implicit options, so the test does it here.
  set_zekarch_disassembler_options_implicit(arch_for_options_, nullptr);
  EXPECT_EQ(err_.string(), "");
}

TEST_F(DisasmOptions, AnInvalidOptionKeepsTheOldOnes) {
  set_disassembler_options("beta");
  // A value the argument does not list, a prefix of a name, an unknown name.
  for (const char *bad : {"alpha,width=12", "alph", "beta,gamma"}) {
    // Clears the previous round's message, so that the check below can only match this round's.
    err_.clear();
    set_disassembler_options(bad);
    EXPECT_NE(err_.string().find("Invalid disassembler option value: '"), std::string::npos) << bad;
    // A list is accepted whole or not at all: in "alpha,width=12" the first option is valid, yet
    // "beta" stays in force.
    EXPECT_STREQ(current_disassembler_options(arch_for_options_), "beta");
  }
  err_.clear();
  set_disassembler_options("alpha,width=12");
  // The message names only the option that failed, not the whole list.
  EXPECT_EQ(err_.string(), "Invalid disassembler option value: 'width=12'.\n");
  // A blank value clears them.
  set_disassembler_options(" , ");
  // Clearing leaves a null pointer, not an empty string.
  EXPECT_EQ(current_disassembler_options(arch_for_options_), nullptr);
}

TEST_F(DisasmOptions, ShowListsTheTable) {
  add_prefix_command("set", class_status, no_op_command_handler, "Set.", &cli_lists.setlist, "set ",
                     0, &cli_lists.cmdlist);
  add_prefix_command("show", class_status, no_op_command_handler, "Show.", &cli_lists.showlist,
                     "show ", 0, &cli_lists.cmdlist);
  // The set and show prefixes are created first, so that their lists exist before the
  // disassembler's subcommands are added.
  _initialize_disasm();
  set_disassembler_options("beta");
  // The descriptions line up after the longest name with its argument: "width=SIZE" takes 10
  // columns plus two blanks, so "alpha" is followed by seven. "beta" has no description and gets
  // no padding.
  EXPECT_EQ(run("show disassembler-options"),
            "The current disassembler options are 'beta'\n\n"
            "The following disassembler options are supported for use with the\n"
            "'set disassembler-options OPTION [,OPTION]...' command:\n\n"
            "  alpha       First.\n"
            "  beta\n"
            "  width=SIZE  Word width.\n"
            "\n  For the options above, the following values are supported for \"SIZE\":\n"
            "    8 16\n");
  clear_command_list(&cli_lists.setlist);
  clear_command_list(&cli_lists.showlist);
}

// Only the option after the last comma is completed, against the names.
TEST_F(DisasmOptions, CompletesTheLastOption) {
  add_prefix_command("set", class_status, no_op_command_handler, "Set.", &cli_lists.setlist, "set ",
                     0, &cli_lists.cmdlist);
  _initialize_disasm();
  // Returns the completion only when there is exactly one. No match and several matches both give
  // an empty string.
  auto first = [](const char *line) {
    const char *word = nullptr;
    int quote = 0;
    completion_result r = complete_command_line(line, &word, &quote);
    return r.match_list && r.number_matches == 1 ? std::string(r.match_list[0]) : std::string();
  };
  EXPECT_EQ(first("set disassembler-options alpha, b"), "beta");
  EXPECT_EQ(first("set disassembler-options beta,w"), "width=");
  EXPECT_EQ(first("set disassembler-options x"), "");
  clear_command_list(&cli_lists.setlist);
  clear_command_list(&cli_lists.showlist);
}

// The mixed listing's one file.
symtab fake_symtab{.filename = "src.c"};
// Returns the same object each time, so lines looked up separately count as lines of one file.
symtab *fake_file() { return &fake_symtab; }

// A source listing of files of 100 lines over units built by hand: src.c
// (no directory, its full name holding shell syntax) compiled into two
// units, and b.c in /d.  "two" is a function in src.c and in b.c; "dup" one
// function of src.c in both of its units, and a data symbol of no file.
symtab *listed_file = nullptr;
std::string fake_path;

class ListingTest : public DisasmTest {
 protected:
  void SetUp() override {
    DisasmTest::SetUp();
    // The process id and the test's name keep runs side by side out of each other's directory.
    dir_ = std::filesystem::temp_directory_path() /
           ("zek-listing-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A parameterised test's name holds a slash, such as "Output/TwoFiles", so more than one
    // directory level may have to be made.
    std::filesystem::create_directories(dir_);
    // If a shell read this name unquoted, it would run the touch and create the marker file, which
    // the edit test looks for afterwards.
    fake_path = dir_.string() + "/src;touch " + (dir_ / "marker").string() + ";'x'.c";
    // Drops earlier lookup results, which were made before this object file was added and could
    // hide its symbols.
    symbol_cache_flush(current_program_space());
    current_program_space()->objfiles.push_back(of_.get());
    type *fn_t = lookup_function_type_with_arguments(bt_->bt_int, 0, nullptr);
    // src.c: line 7 at 0x1000 outside any function, two at line 20 and
    // dup at line 40.  b.c lies below it, so that the decoder finds its
    // "two" first.
    symtab *first_src =
        unit("src.c", nullptr, 0x1000, 0x1100, {{7, 0x1000}, {20, 0x1040}, {40, 0x1060}},
             {{"two", 20, 0x1040, 0x1060, false}, {"dup", 40, 0x1060, 0x1080, true}}, fn_t);
    unit("b.c", "/d", 0x800, 0x900, {{30, 0x800}}, {{"two", 30, 0x800, 0x820, true}}, fn_t);
    symtab *second_src = unit("src.c", nullptr, 0x5000, 0x5100, {{40, 0x5000}},
                              {{"dup", 40, 0x5000, 0x5020, false}}, fn_t);
    // This gives "dup" a data symbol without a source line. "list dup" must pass over it and still
    // show one place. The 3 is the length of the name.
    minimal_symbol_reader data(of_.get());
    data.record_symbol("dup", 3, true, 0x6000, mst_data, -1);
    data.install();
    // A known full name is the file's: the listing does not look for it.
    for (symtab *st : {first_src, second_src}) {
      // The symtab owns fullname as malloc storage, so the old string is freed and the new one is
      // allocated the same way.
      std::free(st->fullname);
      st->fullname = checked_strdup(fake_path.c_str());
    }
    listed_file = first_src;
    installed_.emplace(fake_listing_);
    reset_listing_state();
  }
  void TearDown() override {
    // The fake listing is uninstalled before anything that it uses is cleared.
    installed_.reset();
    reset_listing_state();
    listed_file = nullptr;
    // The program space holds a plain pointer to the object file, so it is removed before the base
    // fixture goes away. The flush that follows drops cached symbols that came from it.
    std::erase(current_program_space()->objfiles, of_.get());
    symbol_cache_flush(current_program_space());
    std::filesystem::remove_all(dir_);
    DisasmTest::TearDown();
  }
  std::string listed(const char *command) { return run(command); }

  struct line_at {
    int line;
    uint64_t pc;
  };
  struct function_at {
    const char *name;
    unsigned line;
    uint64_t start, end;
    bool external;
  };
  // A unit of one file over [start, end): its lines and its functions.
  symtab *unit(const char *name, const char *dir, uint64_t start, uint64_t end,
               std::initializer_list<line_at> lines, std::initializer_list<function_at> functions,
               type *fn_t) {
    buildsym_compunit b(of_.get(), name, dir, language_c, start);
    subfile *sf = b.get_current_subfile();
    for (const function_at &f : functions)
      hand_function(b, hand_symbol(of_.get(), f.name, fn_t, f.line, LOC_BLOCK), f.start, f.end,
                    f.external);
    for (const line_at &l : lines) b.record_line(sf, l.line, l.pc);
    b.record_line(sf, 0, end);
    compunit_symtab *cu = b.end_symtab(end, 0);
    return cu ? compunit_primary_filetab(cu) : nullptr;
  }

  // The listing's default place, and its lines printed as ranges, led by
  // the file's name but for src.c.
  struct fake_listing : listing_interface {
    bool symbols_loaded() override { return true; }
    void select_default_source() override { set_current_source_position(listed_file, 50); }
    int print_source_lines(symtab *st, int first, int stop, int) override {
      // stop is exclusive and each file has 100 lines, so it is capped at 101. The return value is
      // likewise the line after the last one printed.
      int last = std::min(stop, 101);
      std::string name = symtab_file_name(st);
      stdout_printf_paged("[%s%d-%d]", name == "src.c" ? "" : (name + ":").c_str(), first,
                          last - 1);
      return last;
    }
  };
  std::filesystem::path dir_;
  fake_listing fake_listing_;
  std::optional<zektest::scoped_hooks<listing_interface>> installed_;
};

TEST_F(ListingTest, RangesFollowTheListingState) {
  // The commands build on one another: each plain "list" or "list -" continues from what the one
  // before it showed, so reordering these lines changes what is expected.
  EXPECT_EQ(listed("list"), "[45-54]");
  EXPECT_EQ(listed("list"), "[55-64]");
  EXPECT_EQ(listed("list -"), "[45-54]");
  EXPECT_EQ(listed("list ,20"), "[11-20]");
  EXPECT_EQ(listed("list 10,"), "[10-19]");
  EXPECT_EQ(listed("list 30,33"), "[30-33]");
  EXPECT_EQ(listed("list 3"), "[1-10]");
  EXPECT_EQ(listed("list -"), "error: Already at the start of src.c.");
  EXPECT_EQ(listed("list ,"), "error: Two empty args do not say what lines to list.");
  EXPECT_EQ(listed("list 5 if 1"), "error: Junk at end of line location.");
  set_list_size_value(INT_MAX);
  EXPECT_EQ(listed("list 40"), "[1-100]");
  reset_listing_state();
  set_current_source_position(listed_file, 50);
  set_list_size_value(1);
  EXPECT_EQ(listed("list -"), "[49-49]");
  // The list size is not part of the state that reset_listing_state is relied on to restore, so
  // the test puts the usual ten lines back.
  set_list_size_value(10);
}

struct list_case {
  const char *name;
  const char *command;
  const char *output;
};

class ListForms : public ListingTest, public ::testing::WithParamInterface<list_case> {};

TEST_P(ListForms, Output) { EXPECT_EQ(run(GetParam().command), GetParam().output); }

// A place at line N is shown from N - 5 to N + 4, so 20 gives 15-24, 40 gives 35-44 and 7 gives
// 2-11. A heading appears only when a name has several places: "dup" is in two units but is one
// line of one file, so it is listed once and without a heading.
const list_case list_cases[] = {
    // Sorted by directory (none first), each listing led by its place.
    {"TwoFiles", "list two",
     "file: \"src.c\", line number: 20, symbol: \"two\"\n[15-24]"
     "file: \"b.c\", line number: 30, symbol: \"two\"\n[b.c:25-34]"},
    {"AmbiguousFirst", "list two,40",
     "Specified first line 'two' is ambiguous:\n"
     "file: \"src.c\", line number: 20, symbol: \"two\"\n"
     "file: \"b.c\", line number: 30, symbol: \"two\"\n"},
    {"AmbiguousLast", "list 5,two",
     "Specified last line 'two' is ambiguous:\n"
     "file: \"src.c\", line number: 20, symbol: \"two\"\n"
     "file: \"b.c\", line number: 30, symbol: \"two\"\n"},
    {"DuplicatesOnce", "list dup", "[35-44]"},
    {"Address", "list *0x1000", "0x1000 is at src.c:7.\n[2-11]"},
    {"AddressWithoutFile", "list *0x3000", ""},
    {"NothingFound", "list nosuch", "error: Function \"nosuch\" not defined."},
    {"JunkAfterEnd", "list 5,8 thread 1", "error: Junk at end of line location."},
    {"EditAmbiguous", "edit two",
     "Specified line is ambiguous:\n"
     "file: \"src.c\", line number: 20, symbol: \"two\"\n"
     "file: \"b.c\", line number: 30, symbol: \"two\"\n"},
    {"EditJunk", "edit 5 if 1", "error: Junk at end of line location."},
};

INSTANTIATE_TEST_SUITE_P(Locations, ListForms, ::testing::ValuesIn(list_cases),
                         [](const auto &p) { return std::string(p.param.name); });

// The file name comes from the program's debug information: none of its
// characters may reach the shell unquoted.
TEST_F(ListingTest, EditQuotesTheFileNameForTheShell) {
  ::setenv("EDITOR", "true", 1);
  EXPECT_EQ(run("edit 12"), "");
  // An exit status of 0 shows that the shell could parse the whole command line and that the
  // editor ran.
  EXPECT_EQ(value_to_longest(internalvar_value(nullptr, lookup_internalvar("_shell_exitcode"))), 0);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "marker"));
  // The editor gets the line and the name as one word.
  ::setenv("EDITOR", ("printf '%s|' >" + (dir_ / "args").string()).c_str(), 1);
  // The printf set as the editor writes each of its arguments followed by "|". The result "+12|",
  // then the name and one more "|", proves that the name arrived as a single word, with its blanks
  // and quotes intact.
  EXPECT_EQ(run("edit 12"), "");
  ::unsetenv("EDITOR");
  std::string args;
  // If the file is missing, args stays empty and the comparison below fails.
  if (FILE *f = std::fopen((dir_ / "args").c_str(), "r")) {
    char buf[512];
    size_t n = std::fread(buf, 1, sizeof buf, f);
    args.assign(buf, n);
    std::fclose(f);
  }
  EXPECT_EQ(args, "+12|" + fake_path + "|");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "marker"));
}

TEST(EditorCommandLine, QuotesEveryQuote) {
  EXPECT_EQ(editor_command_line("/bin/ex", 7, "a b.c"), "/bin/ex +7 'a b.c'");
  // A single quote cannot be escaped inside single quotes, so each one closes the string, adds an
  // escaped quote and opens the string again. An empty name still becomes a pair of quotes, so the
  // editor receives an argument for it.
  EXPECT_EQ(editor_command_line("vi", 1, "it's;rm x"), "vi +1 'it'\\''s;rm x'");
  EXPECT_EQ(editor_command_line("vi", 1, ""), "vi +1 ''");
}

}  // namespace
}  // namespace zektest

namespace zektest {
namespace {

// Source lines over one file: a brace line 3 shares its address with line
// 5, line 9's code sits between two runs of line 6, and line 0 ends the
// sequence at 0x1018.
const linetable_entry mixed_items[] = {{3, 0x1000}, {5, 0x1000}, {6, 0x1008},
                                       {9, 0x100c}, {6, 0x1010}, {0, 0x1018}};
const linetable mixed_table{6, mixed_items};
bool hostile_ends = false;

symtab_and_line mixed_line_at(uint64_t pc, int) {
  symtab_and_line sal;
  for (int i = 0; i < mixed_table.nitems; ++i) {
    const linetable_entry &e = mixed_items[i];
    bool last_at = i + 1 == mixed_table.nitems || mixed_items[i + 1].pc > pc;
    if (e.pc <= pc && last_at) {
      if (e.line == 0) return sal;
      sal.st = fake_file();
      sal.line = e.line;
      sal.pc = e.pc;
      // A hostile table: every entry ends where it starts.
      sal.end = hostile_ends ? pc : i + 1 < mixed_table.nitems ? mixed_items[i + 1].pc : 0;
      return sal;
    }
  }
  return sal;
}

class MixedListing : public DisasmTest {
 protected:
  void SetUp() override {
    DisasmTest::SetUp();
    // A global that one test switches on, so each test starts by switching it off.
    hostile_ends = false;
    installed_.emplace(mixed_);
  }
  void TearDown() override {
    // Uninstalls mixed_ while it is still alive and before the base fixture is taken down.
    installed_.reset();
    DisasmTest::TearDown();
  }
  struct mixed_listing : listing_interface {
    const linetable *linetable_of(symtab *) override { return &mixed_table; }
    symtab_and_line line_at_pc(uint64_t pc, int notcurrent) override {
      return mixed_line_at(pc, notcurrent);
    }
    int print_source_lines(symtab *, int first, int stop, int flags) override {
      // stop is exclusive. Each line prints only its number, so the expected texts show exactly
      // which lines were asked for, how often and in what order.
      for (int line = first; line < stop; ++line)
        stdout_printf_paged("%sL%d\n", (flags & PRINT_SOURCE_LINES_FILENAME) ? "src.c:" : "", line);
      return stop;
    }
  } mixed_;
  std::optional<zektest::scoped_hooks<listing_interface>> installed_;
};

const char address_order[] =
    "src.c:\n"
    "L3\nL4\nL5\n"
    "   0x00001000 <fn+0>:\tsave  %sp, -104, %sp\n"
    "   0x00001004 <fn+4>:\tcall  0x1010 <helper>\n"
    "\nL6\n"
    "   0x00001008 <fn+8>:\tnop \n"
    "\nL7\nL8\nL9\n"
    "   0x0000100c <fn+12>:\trestore \n"
    "\nL6\n"
    "   0x00001010 <helper+0>:\tretl \n"
    "   0x00001014 <helper+4>:\tnop \n";

TEST_F(MixedListing, AddressOrder) {
  EXPECT_EQ(run("disassemble /s 0x1000,0x1018"),
            std::string("Dump of assembler code from 0x1000 to 0x1018:\n") + address_order +
                "End of assembler dump.\n");
  // Both source flags: the address order wins.
  out_.clear();
  // disassemble_range itself prints neither the heading nor the closing line; those come from the
  // command.
  disassemble_range(arch_.get(), current_uiout, DIS_SOURCE | DIS_SOURCE_DEPRECATED, -1, 0x1000,
                    0x1018);
  EXPECT_EQ(out_.string(), address_order);
}

TEST_F(MixedListing, SourceOrder) {
  EXPECT_EQ(run("disassemble /m 0x1000,0x1018"),
            "Dump of assembler code from 0x1000 to 0x1018:\n"
            "L3\n\n"
            "L4\nL5\n"
            "   0x00001000 <fn+0>:\tsave  %sp, -104, %sp\n"
            "   0x00001004 <fn+4>:\tcall  0x1010 <helper>\n"
            "\nL6\n"
            "   0x00001008 <fn+8>:\tnop \n"
            "   0x00001010 <helper+0>:\tretl \n"
            "   0x00001014 <helper+4>:\tnop \n"
            "\nL7\nL8\nL9\n"
            "   0x0000100c <fn+12>:\trestore \n"
            "\n"
            "End of assembler dump.\n");
}

TEST_F(MixedListing, CountAndFileNames) {
  // The count limits instructions, not source lines: three lines are printed before the one
  // instruction. With the file-name flag each line carries the name, and the separate "src.c:"
  // heading is not printed.
  disassemble_range(arch_.get(), current_uiout, DIS_SOURCE | DIS_FILENAME | DIS_OMIT_PC, 1, 0x1000,
                    0x1018);
  EXPECT_EQ(out_.string(),
            "src.c:L3\nsrc.c:L4\nsrc.c:L5\n0x00001000 <fn+0>:\tsave  %sp, -104, %sp\n");
  out_.clear();
  // In source order a count of zero still prints the first line before the listing stops.
  disassemble_range(arch_.get(), current_uiout, DIS_SOURCE_DEPRECATED, 0, 0x1000, 0x1018);
  EXPECT_EQ(out_.string(), "L3\n\n");
}

// Entries that end where they start still move the listing on, one
// instruction at a time.
TEST_F(MixedListing, EntriesWithoutLengthEnd) {
  hostile_ends = true;
  disassemble_range(arch_.get(), current_uiout, DIS_SOURCE | DIS_OMIT_PC, -1, 0x1008, 0x1010);
  EXPECT_EQ(out_.string(),
            "src.c:\nL6\n0x00001008 <fn+8>:\tnop \n\nL7\nL8\nL9\n0x0000100c <fn+12>:\trestore \n");
}

}  // namespace
}  // namespace zektest
