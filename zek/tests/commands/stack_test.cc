// The stack commands and frame printing over a fake target: a register
// table and a memory image, and synthetic frames made by unwinders of the
// test's own registered through the frame layer's table.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "zek/arch/arch_utils.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/value/frame_print.h"
#include "zek/arch/frame_unwind.h"
#include "zek/arch/unwind_values.h"
#include "zek/arch/regcache.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/support/cli_out.h"
#include "zek/commands/stack.h"
#include "zek/inferior/zekthread.h"
#include "zek/types/builtin_types.h"
#include "zek/tests/frame_fake.h"
#include "zek/tests/symbol_impl_fake.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/top/main.h"
#include "zek/top/top.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_scalar.h"

namespace zektest {
namespace {

constexpr int sparc_sp_regnum = 14;
constexpr int sparc_pc_regnum = 68;

// One synthetic frame: its pc, its stack address and its kind.
struct fake_frame {
  CORE_ADDR pc;
  CORE_ADDR sp;
  frame_type type = NORMAL_FRAME;
};

// The stack the unwinders describe, innermost first.
std::vector<fake_frame> &fake_frames() {
  static std::vector<fake_frame> frames;
  return frames;
}

// The row of the frame's pc, or -1: rows are found by pc, so that a stack
// whose innermost frames were popped unwinds on from the row reached.
int row_of(frame_info *this_frame) {
  const std::vector<fake_frame> &frames = fake_frames();
  CORE_ADDR pc = get_frame_pc(this_frame);
  for (size_t i = 0; i < frames.size(); ++i)
    if (frames[i].pc == pc) return static_cast<int>(i);
  return -1;
}

bool table_sniffer_of(frame_info *this_frame, frame_type type) {
  int row = row_of(this_frame);
  return row >= 0 && fake_frames()[static_cast<size_t>(row)].type == type;
}

bool table_normal_sniffer(const frame_unwind *, frame_info *this_frame, void **) {
  return table_sniffer_of(this_frame, NORMAL_FRAME);
}
bool table_dummy_sniffer(const frame_unwind *, frame_info *this_frame, void **) {
  return table_sniffer_of(this_frame, DUMMY_FRAME);
}

void table_this_id(frame_info *this_frame, void **, frame_id *id) {
  const fake_frame &f = fake_frames()[static_cast<size_t>(row_of(this_frame))];
  *id = make_frame_id(f.sp, f.pc);
}

// The caller's pc and stack pointer come from the next row of the table;
// the caller keeps this frame's other registers.
value *table_prev_register(frame_info *this_frame, void **, int regnum) {
  size_t row = static_cast<size_t>(row_of(this_frame));
  const std::vector<fake_frame> &frames = fake_frames();
  if (row + 1 < frames.size()) {
    if (regnum == sparc_pc_regnum)
      return unwind_value_constant(this_frame, regnum, frames[row + 1].pc);
    if (regnum == sparc_sp_regnum)
      return unwind_value_constant(this_frame, regnum, frames[row + 1].sp);
  }
  return unwind_value_in_register(this_frame, regnum, regnum);
}

unwind_stop_reason table_stop_reason(frame_info *this_frame, void **) {
  size_t row = static_cast<size_t>(row_of(this_frame));
  return row + 1 < fake_frames().size() ? UNWIND_NO_REASON : UNWIND_OUTERMOST;
}

const frame_unwind table_normal_unwind = {
    NORMAL_FRAME, table_stop_reason,    table_this_id, table_prev_register,
    nullptr,      table_normal_sniffer, nullptr,       nullptr};
const frame_unwind table_dummy_unwind = {
    DUMMY_FRAME, table_stop_reason,   table_this_id, table_prev_register,
    nullptr,     table_dummy_sniffer, nullptr,       nullptr};

// Commands that print the level of the selected frame, or fail there.
void selected_level_command(const char *, int) {
  printf_unpaged(zek_stdout, "level %d\n", get_frame_level(get_selected_frame(nullptr)));
}
void fail_at_level_command(const char *, int) {
  raise_error("failed at level %d", get_frame_level(get_selected_frame(nullptr)));
}

// The code of the fake functions lies in one section.
obj_section *code_section(uint64_t pc) {
  static obj_section text;
  text.name = ".text";
  text.addr = 0x1000;
  text.endaddr = 0x2000;
  return pc >= text.addr && pc < text.endaddr ? &text : nullptr;
}

class StackTest : public TypeTest {
 protected:
  void SetUp() override {
    TypeTest::SetUp();
    cli_styling = false;
    init_screen_size();
    set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
    builder_ = std::make_unique<cli_ui_out>(&out_);
    current_uiout = builder_.get();
    reset_valprint_options();
    prepend_frame_unwinder(arch_.get(), &table_normal_unwind);
    prepend_frame_unwinder(arch_.get(), &table_dummy_unwind);
    for (cmd_list *l : {&cli_lists.setlist, &cli_lists.showlist, &cli_lists.infolist})
      add_prefix_command(l == &cli_lists.setlist    ? "set"
                         : l == &cli_lists.showlist ? "show"
                                                    : "info",
                         l == &cli_lists.infolist ? class_status : class_support,
                         no_op_command_handler, "Prefix.", l,
                         l == &cli_lists.setlist    ? "set "
                         : l == &cli_lists.showlist ? "show "
                                                    : "info ",
                         0, &cli_lists.cmdlist);
    _initialize_valprint_options();
    _initialize_stack();
    add_top_command("selected-level", class_support, selected_level_command, "Level.");
    add_top_command("fail-here", class_support, fail_at_level_command, "Fail.");
    symbols_ = std::make_unique<symtab_fake>();
    addresses_.emplace();
    addresses_->sections_at = code_section;
    addresses_->symbols_at = [](uint64_t pc, obj_section *) { return minimal_symbol_at_pc(pc); };
    frames_ = std::make_unique<scoped_fake_frames>(arch_.get(), &target_, &no_levels_);
  }
  void TearDown() override {
    frames_.reset();
    fake_frames().clear();
    clear_function_lookup_cache();
    symbols_.reset();
    for (cmd_list *l : {&print_raw_lists().setprintrawlist, &print_raw_lists().showprintrawlist,
                        &cli_lists.setprintlist, &cli_lists.showprintlist, &cli_lists.setlist,
                        &cli_lists.showlist, &cli_lists.infolist, &cli_lists.cmdlist})
      clear_command_list(l);
    reset_valprint_options();
    value_chain_release_all();
    current_uiout = nullptr;
    TypeTest::TearDown();
  }

  // Frames at pc 0x1000, 0x1100, ... with named functions f0, f1, ...
  void make_stack(size_t n, std::initializer_list<size_t> dummies = {}) {
    static const char *const names[] = {"f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7"};
    fake_frames().clear();
    for (size_t i = 0; i < n; ++i) {
      CORE_ADDR pc = 0x1000 + 0x100 * i;
      fake_frames().push_back({pc + 8, 0x8000 + 0x60 * i});
      symbols_->add_msym(names[i], nullptr, pc, 0x100)->has_size = true;
    }
    for (size_t d : dummies) fake_frames()[d].type = DUMMY_FRAME;
    target_.set(sparc_pc_regnum, static_cast<uint32_t>(fake_frames()[0].pc));
    target_.set(sparc_sp_regnum, static_cast<uint32_t>(fake_frames()[0].sp));
    target_state_changed();
  }

  // What the command line printed, or "error: " and its message.
  std::string run(const char *line, int from_tty = 0) {
    out_.clear();
    try {
      execute_command(line, from_tty);
    } catch (const zek_exception &ex) {
      return out_.string() + "error: " + ex.what();
    }
    return out_.string();
  }

  register_target target_;
  // The frame fixture's own unwinder is not installed: these levels stay
  // empty and the table above describes the stack.
  fake_stack no_levels_;
  std::unique_ptr<scoped_fake_frames> frames_;
  std::unique_ptr<symtab_fake> symbols_;
  std::optional<scoped_symbol_addresses> addresses_;
  std::unique_ptr<cli_ui_out> builder_;
};

TEST_F(StackTest, BacktraceCountsAndTheClosingLine) {
  make_stack(3);
  const struct {
    const char *line;
    int from_tty;
    const char *expected;
  } cases[] = {
      {"backtrace", 0,
       "#0  0x00001008 in f0 ()\n#1  0x00001108 in f1 ()\n#2  0x00001208 in f2 ()\n"},
      {"bt 0", 1, "(More stack frames follow...)\n"},
      {"bt 0", 0, ""},
      {"bt 1", 1, "#0  0x00001008 in f0 ()\n(More stack frames follow...)\n"},
      {"bt 3", 1, "#0  0x00001008 in f0 ()\n#1  0x00001108 in f1 ()\n#2  0x00001208 in f2 ()\n"},
      {"bt -2", 0, "#1  0x00001108 in f1 ()\n#2  0x00001208 in f2 ()\n"},
      {"bt -100", 0, "#0  0x00001008 in f0 ()\n#1  0x00001108 in f1 ()\n#2  0x00001208 in f2 ()\n"},
      {"where fu 1", 0, "#0  0x00001008 in f0 ()\nNo symbol table info available.\n"},
      {"bt -frame-info short-location 1", 0, "#0  0x00001008 in f0 ()\n"},
      {"bt -frame-arguments presence hide n 1", 0, "#0  0x00001008 in f0 ()\n"},
      // The boolean option takes on, off or nothing before the count; a 1
      // right after it is its value, not the count.
      {"bt -raw-frame-arguments 1", 0,
       "#0  0x00001008 in f0 ()\n#1  0x00001108 in f1 ()\n#2  0x00001208 in f2 ()\n"},
      {"bt -raw-frame-arguments -full 1", 0,
       "#0  0x00001008 in f0 ()\nNo symbol table info available.\n"},
      {"bt -raw-frame-arguments off 1", 0, "#0  0x00001008 in f0 ()\n"},
      // The flag takes no value: "on" is the count.
      {"bt -full on", 0, "error: No symbol table is loaded.  Use the \"file\" command."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(run(c.line, c.from_tty), c.expected);
  }
}

TEST_F(StackTest, FrameSelectionByLevelAndMoves) {
  make_stack(3);
  const struct {
    const char *line;
    const char *expected;
  } cases[] = {
      {"frame 7", "error: No frame at level 7."},
      {"frame level -1", "error: No frame at level -1."},
      {"select-frame 2", ""},
      {"selected-level", "level 2\n"},
      {"up", "error: Initial frame selected; you cannot go up."},
      {"down-silently", ""},
      {"selected-level", "level 1\n"},
      // A changed selection is announced by the console (program tests);
      // the frame command prints an unchanged one itself.
      {"down 5", ""},
      {"selected-level", "level 0\n"},
      {"down", "error: Bottom (innermost) frame selected; you cannot go down."},
      {"up 100", ""},
      {"frame", "#2  0x00001208 in f2 ()\n"},
      {"frame level 1", ""},
      {"selected-level", "level 1\n"},
      {"frame function f0", ""},
      {"selected-level", "level 0\n"},
      {"frame function nosuch", "error: No frame for function \"nosuch\"."},
      {"frame address 0x8060", ""},
      {"frame", "#1  0x00001108 in f1 ()\n"},
      {"frame address 0x8061", "error: No frame at address 0x8061."},
      {"select-frame address 0x80c0", ""},
      {"selected-level", "level 2\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(run(c.line), c.expected);
  }
}

TEST_F(StackTest, DummyFrameLine) {
  make_stack(3, {1});
  EXPECT_EQ(run("bt"),
            "#0  0x00001008 in f0 ()\n#1  <function called from zek>\n#2  0x00001208 in f2 ()\n");
  // The frame-info setting does not lengthen the short line.
  EXPECT_EQ(run("bt -frame-info source-and-location -2"),
            "#1  <function called from zek>\n#2  0x00001208 in f2 ()\n");
}

TEST_F(StackTest, FrameApplyRunsInOrderWithItsFlags) {
  make_stack(6);
  EXPECT_EQ(run("frame apply level 1-3 5 selected-level"),
            "#1  0x00001108 in f1 ()\nlevel 1\n#2  0x00001208 in f2 ()\nlevel 2\n"
            "#3  0x00001308 in f3 ()\nlevel 3\n#5  0x00001508 in f5 ()\nlevel 5\n");
  const struct {
    const char *line;
    const char *expected;
  } cases[] = {
      {"frame apply 2 -q selected-level", "level 0\nlevel 1\n"},
      // A range is counted from its ends: the largest one costs no walk.
      {"frame apply level 3-2147483647 -q selected-level", "level 3\nlevel 4\nlevel 5\n"},
      {"frame apply level 0-2147483647 -q selected-level",
       "level 0\nlevel 1\nlevel 2\nlevel 3\nlevel 4\nlevel 5\n"},
      {"frame apply -2 -q selected-level", "level 4\nlevel 5\n"},
      {"frame apply 0 selected-level", "error: Invalid COUNT argument."},
      {"frame apply", "error: Missing COUNT argument."},
      {"frame apply 1", "error: Please specify a command to apply on the selected frames"},
      {"frame apply level selected-level", "error: Missing or invalid LEVEL... argument"},
      {"frame apply all -c -s selected-level",
       "error: frame apply all: -c and -s are mutually exclusive"},
      {"frame apply all -s fail-here", ""},
      {"frame apply 2 -c fail-here",
       "#0  0x00001008 in f0 ()\nfailed at level 0\n#1  0x00001108 in f1 ()\nfailed at level 1\n"},
      {"frame apply 2 fail-here", "#0  0x00001008 in f0 ()\nerror: failed at level 0"},
      {"faas -q selected-level", "level 0\nlevel 1\nlevel 2\nlevel 3\nlevel 4\nlevel 5\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(run(c.line), c.expected);
  }
  // The selection is put back after every run.
  run("select-frame 4");
  run("frame apply all -q selected-level");
  EXPECT_EQ(run("selected-level"), "level 4\n");
}

TEST_F(StackTest, InfoFrameReport) {
  make_stack(3);
  const struct {
    const char *line;
    const char *start;
  } cases[] = {
      {"info frame",
       "Stack level 0, frame at 0x8000:\n pc = 0x1008 in f0; saved pc = 0x1108\n"
       " called by frame at 0x8060\n"},
      {"info frame level 1",
       "Stack frame at 0x8060:\n pc = 0x1108 in f1; saved pc = 0x1208\n"
       " called by frame at 0x80c0, caller of frame at 0x8000\n"},
      // The unwinder said why the outermost frame has no caller.
      {"info frame 2",
       "Stack frame at 0x80c0:\n pc = 0x1208 in f2; saved pc = <not saved>\n"
       " Outermost frame: outermost\n caller of frame at 0x8060\n"},
      {"info frame address 0x8060", "Stack frame at 0x8060:\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    std::string report = run(c.line);
    EXPECT_EQ(report.substr(0, std::string(c.start).size()), c.start) << report;
  }
  // The default frame base puts both areas at the frame's stack address;
  // no register was saved in memory, so the report ends with the caller's
  // stack pointer.
  EXPECT_EQ(run("info frame 0"),
            "Stack frame at 0x8000:\n pc = 0x1008 in f0; saved pc = 0x1108\n"
            " called by frame at 0x8060\n Arglist at 0x8000, args: \n"
            " Locals at 0x8000, Previous frame's sp is 0x8060\n");
}

TEST_F(StackTest, ArgsAndLocalsOfFramesWithoutSymbols) {
  make_stack(3);
  const struct {
    const char *line;
    const char *expected;
  } cases[] = {
      {"info args", "No symbol table info available.\n"},
      {"info args -q", ""},
      {"info locals", "No symbol table info available.\n"},
      {"info locals -q", ""},
      {"info locals -q off", "No symbol table info available.\n"},
      {"info locals -t", "error: -t requires an argument"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(run(c.line), c.expected);
  }
}

// Arguments printed from a function's block, through the frame-printing
// options; the variables read through computed locations.
struct arg_values {
  LONGEST current;
  bool has_entry;
  LONGEST entry;
};
arg_values &arg_source() {
  static arg_values v;
  return v;
}
value *read_current_value(symbol *sym, frame_info *) {
  return value_from_integer(symbol_type(sym), arg_source().current);
}
value *read_entry_value(symbol *sym, frame_info *) {
  if (!arg_source().has_entry) raise_error_with_code(ERRCODE_NO_ENTRY_VALUE, "no entry value");
  return value_from_integer(symbol_type(sym), arg_source().entry);
}
symbol_needs_kind needs_nothing(symbol *) { return NEEDS_NOTHING; }
const symbol_computed_ops computed_arg_ops = {read_current_value, needs_nothing, nullptr,
                                              read_entry_value};

TEST_F(StackTest, ArgumentsWithEntryValues) {
  make_stack(1);
  auto file = symbols_->add_file();
  symbol *func = symbols_->add(file.static_block, "g", nullptr, LOC_BLOCK);
  block *body = symbols_->new_block(file.static_block, "", func);
  func->value.blk = body;
  symbol *i = symbols_->add(body, "i", bt_->bt_int, LOC_COMPUTED, VAR_DOMAIN, language_c);
  i->is_argument = true;
  set_fake_computed_ops(i, &computed_arg_ops);

  const struct {
    const char *mode;
    LONGEST current;
    bool has_entry;
    LONGEST entry;
    const char *expected;
  } cases[] = {
      {print_entry_values_compact, 5, true, 5, "i=i@entry=5"},
      {print_entry_values_compact, 6, true, 5, "i=6, i@entry=5"},
      {print_entry_values_default, 5, true, 5, "i=i@entry=5"},
      {print_entry_values_default, 6, true, 5, "i=6, i@entry=5"},
      {print_entry_values_default, 6, false, 0, "i=6"},
      {print_entry_values_only, 6, true, 5, "i@entry=5"},
      {print_entry_values_both, 6, false, 0, "i=6, i@entry=<optimized out>"},
      {print_entry_values_if_needed, 6, true, 5, "i=6"},
      {print_entry_values_no, 6, true, 5, "i=6"},
      {print_entry_values_preferred, 6, true, 5, "i@entry=5"},
      {print_entry_values_preferred, 6, false, 0, "i=6"},
  };
  frame_info *frame = get_current_frame();
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.expected);
    arg_source() = {c.current, c.has_entry, c.entry};
    frame_print_options opts;
    opts.entry_values = c.mode;
    out_.clear();
    print_frame_args(opts, func, frame, -1, zek_stdout);
    EXPECT_EQ(out_.string(), c.expected);
  }

  // Presence prints only that there are arguments; none prints no values.
  const struct {
    const char *frame_arguments;
    const char *expected;
  } presence[] = {
      {print_frame_arguments_presence, "..."},
      {print_frame_arguments_none, "i=..."},
      {print_frame_arguments_scalars, "i=6"},
  };
  arg_source() = {6, false, 0};
  for (const auto &c : presence) {
    SCOPED_TRACE(c.frame_arguments);
    frame_print_options opts;
    opts.frame_arguments = c.frame_arguments;
    out_.clear();
    print_frame_args(opts, func, frame, -1, zek_stdout);
    EXPECT_EQ(out_.string(), c.expected);
  }
}

// Two functions with debug information: f0 (int i) with a local x, and
// f1 with neither arguments nor locals.
struct function_blocks {
  const block *f0 = nullptr;
  const block *f1 = nullptr;
};
function_blocks &blocks_at_pc() {
  static function_blocks b;
  return b;
}
const block *block_of_pc(uint64_t pc) {
  if (pc >= 0x1000 && pc < 0x1100) return blocks_at_pc().f0;
  if (pc >= 0x1100 && pc < 0x1200) return blocks_at_pc().f1;
  return nullptr;
}
value *read_local_x(symbol *sym, frame_info *) { return value_from_integer(symbol_type(sym), 7); }
const symbol_computed_ops computed_local_ops = {read_local_x, needs_nothing, nullptr, nullptr};

TEST_F(StackTest, ArgumentsAndLocalsOfFunctions) {
  make_stack(2);
  auto file = symbols_->add_file();
  symbol *f0 = symbols_->add(file.static_block, "f0", nullptr, LOC_BLOCK, VAR_DOMAIN, language_c);
  block *f0_body = symbols_->new_block(file.static_block, "", f0);
  f0->value.blk = f0_body;
  symbol *i = symbols_->add(f0_body, "i", bt_->bt_int, LOC_COMPUTED, VAR_DOMAIN, language_c);
  i->is_argument = true;
  set_fake_computed_ops(i, &computed_arg_ops);
  symbol *x = symbols_->add(f0_body, "x", bt_->bt_int, LOC_COMPUTED, VAR_DOMAIN, language_c);
  set_fake_computed_ops(x, &computed_local_ops);
  symbol *f1 = symbols_->add(file.static_block, "f1", nullptr, LOC_BLOCK, VAR_DOMAIN, language_c);
  block *f1_body = symbols_->new_block(file.static_block, "", f1);
  f1->value.blk = f1_body;
  blocks_at_pc() = {f0_body, f1_body};
  scoped_symbol_tables tables;
  tables.blocks = block_of_pc;
  arg_source() = {6, false, 0};

  const struct {
    const char *line;
    const char *expected;
  } cases[] = {
      {"bt", "#0  0x00001008 in f0 (i=6)\n#1  0x00001108 in f1 ()\n"},
      {"bt -frame-arguments presence", "#0  0x00001008 in f0 (...)\n#1  0x00001108 in f1 ()\n"},
      {"bt -frame-arguments none 1", "#0  0x00001008 in f0 (i=...)\n"},
      {"bt full",
       "#0  0x00001008 in f0 (i=6)\n        x = 7\n#1  0x00001108 in f1 ()\nNo locals.\n"},
      {"info locals", "x = 7\n"},
      {"info locals zz", "No matching locals.\n"},
      {"info locals -t int", "x = 7\n"},
      {"info locals -t char", "No matching locals.\n"},
      {"info locals -q zz", ""},
      {"info args", "i = 6\n"},
      {"info args -t char", "No matching arguments.\n"},
      {"up-silently", ""},
      {"info args", "No arguments.\n"},
      {"info args -q", ""},
      {"info locals", "No locals.\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(run(c.line), c.expected);
  }
  EXPECT_EQ(run("info locals [").rfind("error: Invalid regexp: ", 0), 0u);
  // Without case sensitivity the name pattern ignores case.
  run("down-silently");
  case_sensitivity_setting saved = case_sensitivity;
  case_sensitivity = case_sensitive_off;
  EXPECT_EQ(run("info locals X"), "x = 7\n");
  case_sensitivity = saved;
  blocks_at_pc() = {};
}

TEST_F(StackTest, ReturnPopsTheSelectedFrames) {
  make_stack(4);
  const struct {
    const char *line;
    const char *expected;
  } cases[] = {
      // Without debug information the value needs a cast to give its type.
      {"return 5",
       "error: Return value type not available for selected stack frame.\n"
       "Please use an explicit cast of the value to return."},
      {"return", ""},
      {"bt", "#0  0x00001108 in f1 ()\n#1  0x00001208 in f2 ()\n#2  0x00001308 in f3 ()\n"},
      {"select-frame 1", ""},
      {"return (int) 5", ""},
      {"bt", "#0  0x00001308 in f3 ()\n"},
      {"return", "error: Cannot pop the initial frame."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(run(c.line), c.expected);
  }
  // The value went where the caller reads a returned int.
  EXPECT_EQ(target_.raw.at(8).b[3], 5);
  EXPECT_EQ(target_.raw.at(8).b[0], 0);
}

TEST_F(StackTest, FrameViewAndFunc) {
  make_stack(3);
  // A frame made from a stack address and a pc, not on the stack.
  EXPECT_EQ(run("frame view 0x9000 0x1208"), "");
  EXPECT_EQ(run("frame"), "#0  0x00001208 in f2 ()\n");
  EXPECT_EQ(run("info frame").rfind("Stack level 0, frame at 0x9000:\n", 0), 0u);
  EXPECT_EQ(run("frame view"), "error: Missing address argument to view a frame");
}

TEST_F(StackTest, FuncInDbxMode) {
  zek_session.dbx_commands = 1;
  _initialize_stack();
  zek_session.dbx_commands = 0;
  make_stack(3);
  const struct {
    const char *line;
    const char *expected;
  } cases[] = {
      {"func f1", "#1  0x00001108 in f1 ()\n"},
      {"func f1", ""},
      {"func nosuch", "error: 'nosuch' not within current stack frame."},
      {"func", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(run(c.line), c.expected);
  }
}

TEST_F(StackTest, FrameInfoChoiceComparedByIdentity) {
  // An equal text that is not one of the choices is an internal error.
  static const char copy[] = "location";
  EXPECT_NE(internal_error_of([] {
              print_what what;
              frame_info_print_what(copy, &what);
            }),
            "");
}

}  // namespace
}  // namespace zektest
