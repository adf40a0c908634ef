// DWARF locations over a fake stack of two SPARC frames, fake memory and a
// fake unit: values in memory, registers, stack values and literals,
// pieces read and written, synthetic pointers, location lists of each
// format, what reading needs, entry values, and the "info address" texts.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "zek/arch/ax.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/arch/sparc_tdep.h"
#include "zek/dwarf/compile_loc_hooks.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/loc_agent.h"
#include "zek/dwarf/loc_describe.h"
#include "zek/dwarf/loc_entry.h"
#include "zek/dwarf/loc_internal.h"
#include "zek/dwarf/loclist.h"
#include "zek/types/types.h"
#include "zek/support/ui_file.h"
#include "zek/tests/dwarf_unit_fake.h"
#include "zek/tests/frame_fake.h"
#include "zek/tests/installed_hooks.h"
#include "zek/tests/symtab_fake.h"
#include "zek/tests/type_test_env.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_cast.h"
#include "zek/value/value_scalar.h"

namespace zektest {
namespace {

using bytes = std::vector<zek_byte>;

// Frame 0 has its stack at 0x10000, frame 1 at 0x10100.
constexpr CORE_ADDR stack_of(int level) { return 0x10000 + 0x100 * static_cast<CORE_ADDR>(level); }
// Functions are 0x10 bytes apart and as long as that, so callee is 0x4000 to 0x400f and caller
// 0x4010 to 0x401f.
constexpr CORE_ADDR func_of(int level) { return 0x4000 + 0x10 * static_cast<CORE_ADDR>(level); }
// A save area holds one word for each register number, at 4 times the number from its start. The
// area of frame n holds the register values of frame n + 1.
constexpr CORE_ADDR save_of(int level) { return 0x20000 + 0x200 * static_cast<CORE_ADDR>(level); }
// DWARF 5 location-list entry kinds.
constexpr zek_byte lle_end_of_list = 0, lle_startx_length = 3, lle_offset_pair = 4,
                   lle_base_address = 6;
// The cast lets the result stand in a braced byte list, where an int would be a narrowing
// conversion. n has to be within 0 to 31, the range of the literal opcodes.
constexpr zek_byte lit(int n) { return static_cast<zek_byte>(DW_OP_lit0 + n); }

// A unit with no files: its language is unknown, so selecting a frame
// keeps the current one.
compunit_symtab *fake_compunit() {
  static compunit_symtab unit{};
  return &unit;
}

// Two frames, callee over caller, share one fake unit, and both functions use %fp as their frame
// base. Tests change the members below (registers, memory, DIE tables, frame bases) and then
// evaluate raw expression bytes through eval_as() or through symbols made by variable() and
// list_variable().
class LocTest : public TypeTest {
 protected:
  // The base class comes first because the architecture copy is made from its arch_. The objfile,
  // the unit and the frames are then built on that copy in turn.
  void SetUp() override {
    TypeTest::SetUp();
    farch_ = frameless_copy_of(arch_.get());
    uof_ = std::make_unique<objfile>(farch_.get(), "prog");
    unit_.of = uof_.get();
    services_ = std::make_unique<scoped_fake_unit>(&unit_);
    frames_ = std::make_unique<scoped_fake_frames>(farch_.get(), &target_, &stack_);
    prepend_frame_unwinder(farch_.get(), &fake_unwind);
    // Frame 0 stops at 0x4004, one instruction into callee.
    target_.set(SPARC32_PC_REGNUM, static_cast<uint32_t>(func_of(0) + 4));
    target_.set(SPARC_SP_REGNUM, static_cast<uint32_t>(stack_of(0)));
    for (int level = 0; level < 2; ++level) {
      stack_.levels.push_back({stack_of(level), func_of(level), save_of(level)});
      // Zeroes every saved register below the pc, the stack pointer among them, so the real stack
      // pointer has to be written after this loop.
      for (int r = 0; r < SPARC32_PC_REGNUM; ++r)
        target_.put_words(save_of(level) + 4 * static_cast<CORE_ADDR>(r), {0});
      // The return address: for level 0 this is 0x4018, which makes frame 1 the caller function at
      // offset 8.
      target_.put_words(save_of(level) + 4 * SPARC32_PC_REGNUM,
                        {static_cast<uint32_t>(func_of(level + 1) + 8)});
      target_.put_words(save_of(level) + 4 * SPARC_SP_REGNUM,
                        {static_cast<uint32_t>(stack_of(level + 1))});
    }
    for (int level = 0; level < 2; ++level) {
      blocks_[level].start = func_of(level);
      // The end is exclusive, so 0x4010 already belongs to caller.
      blocks_[level].end = func_of(level) + 0x10;
      blocks_[level].function = &functions_[level];
      functions_[level].linkage_name = level == 0 ? "callee" : "caller";
      register_dwarf_symbol_impls();
      // The function's location is its frame base expression, read through the baton set below.
      functions_[level].set_aclass_index(dwarf_symbol_impls().locexpr_block);
      functions_[level].sym_type = function_type_returning(bt_->bt_int);
      functions_[level].value.blk = &blocks_[level];
      // The baton points into frame_base_bytes_, so the two have to change together;
      // set_frame_base() does that.
      frame_base_[level] = {frame_base_bytes_[level].data(), frame_base_bytes_[level].size(), false,
                            unit_.per_cu()};
      functions_[level].location_baton = &frame_base_[level];
    }
    active_blocks() = {&blocks_[0], &blocks_[1]};
    tables_.emplace();
    // The lookups capture nothing and find the blocks through the static list, so a block that a
    // test pushes there is found at once. The first block that contains the pc wins.
    tables_->blocks = [](uint64_t pc) -> const block * {
      for (block *b : active_blocks())
        if (pc >= b->start && pc < b->end) return b;
      return nullptr;
    };
    // Every pc inside a known block belongs to the same unit; any other pc has none.
    tables_->compunits = [](uint64_t pc) -> compunit_symtab * {
      for (block *b : active_blocks())
        if (pc >= b->start && pc < b->end) return fake_compunit();
      return nullptr;
    };
  }
  // Values and the function lookup cache go before the frames and symbols they may refer to. The
  // architecture copy goes last of the fixture's own objects, since the objfile and the frames
  // were made with it.
  void TearDown() override {
    value_chain_release_all();
    clear_function_lookup_cache();
    // The list is static and outlives the fixture, whose blocks it points to.
    active_blocks().clear();
    frames_.reset();
    services_.reset();
    uof_.reset();
    farch_.reset();
    TypeTest::TearDown();
  }
  static std::vector<block *> &active_blocks() {
    static std::vector<block *> b;
    return b;
  }
  // Walks outward from the current frame, level 0. The result is null when the stack has fewer
  // frames.
  frame_info *frame_at(int level) {
    frame_info *f = get_current_frame();
    while (f && level-- > 0) f = get_prev_frame(f);
    return f;
  }
  // The move replaces the byte buffer, so the baton's pointer and size are refreshed here. The
  // function symbol still points at the same baton and needs no change.
  void set_frame_base(int level, bytes b) {
    frame_base_bytes_[level] = std::move(b);
    frame_base_[level].data = frame_base_bytes_[level].data();
    frame_base_[level].size = frame_base_bytes_[level].size();
  }
  value *eval_as(type *t, const bytes &b, int level = 0) {
    // The argument is usually a temporary, so a copy is stored in the fixture and the evaluator is
    // given that one.
    kept_.push_back(b);
    return evaluate_location(t, frame_at(level), kept_.back().data(), kept_.back().size(),
                             unit_.per_cu());
  }
  LONGEST as_long(value *v) { return value_to_longest(v); }
  // Reads the register through frame 0 and joins its bytes with the most significant first, as
  // SPARC stores them.
  uint32_t register_word(int regnum) {
    zek_byte b[4];
    read_frame_register(get_current_frame(), regnum, b);
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
  }
  // A variable symbol of the fake unit with a single expression.
  symbol *variable(const char *name, type *t, const bytes &b) {
    kept_.push_back(b);
    auto s = std::make_unique<symbol>();
    auto baton = std::make_unique<dwarf2_locexpr_baton>();
    *baton = {kept_.back().data(), kept_.back().size(), false, unit_.per_cu()};
    s->linkage_name = name;
    s->sym_type = t;
    register_dwarf_symbol_impls();
    s->set_aclass_index(dwarf_symbol_impls().locexpr);
    s->location_baton = baton.get();
    locexpr_batons_.push_back(std::move(baton));
    symbols_.push_back(std::move(s));
    return symbols_.back().get();
  }
  // base is the address that the offsets in the list are relative to. The new baton is the last of
  // loclist_batons_, where a test can still change it.
  symbol *list_variable(const char *name, type *t, const bytes &b, CORE_ADDR base = 0) {
    kept_.push_back(b);
    auto s = std::make_unique<symbol>();
    auto baton = std::make_unique<dwarf2_loclist_baton>();
    baton->base_address = base;
    baton->data = kept_.back().data();
    baton->size = kept_.back().size();
    baton->per_cu = unit_.per_cu();
    s->linkage_name = name;
    s->sym_type = t;
    register_dwarf_symbol_impls();
    s->set_aclass_index(dwarf_symbol_impls().loclist);
    s->location_baton = baton.get();
    loclist_batons_.push_back(std::move(baton));
    symbols_.push_back(std::move(s));
    return symbols_.back().get();
  }
  // Text printed before a failure is kept and the error follows it in brackets, so a test sees how
  // far the description got, as in "a variable in $g3<error: ...>".
  std::string describe(symbol *s, CORE_ADDR pc) {
    string_file f;
    std::string err = error_of([&] { s->impl().ops_computed->describe_location(s, pc, &f); });
    return err.empty() ? f.string() : f.string() + "<error: " + err + ">";
  }

  std::unique_ptr<zekarch> farch_;
  std::unique_ptr<objfile> uof_;
  fake_unit unit_;
  std::unique_ptr<scoped_fake_unit> services_;
  register_target target_;
  fake_stack stack_;
  std::unique_ptr<scoped_fake_frames> frames_;
  std::optional<zektest::scoped_symbol_tables> tables_;
  block blocks_[2];
  symbol functions_[2];
  // DW_OP_breg30 with offset 0, so by default DW_OP_fbreg n means %fp + n in both functions.
  bytes frame_base_bytes_[2] = {{DW_OP_breg0 + 30, 0}, {DW_OP_breg0 + 30, 0}};
  dwarf2_locexpr_baton frame_base_[2];
  // When the outer vector grows, the inner vectors are moved and keep their heap buffers, so data
  // pointers taken from earlier entries stay valid.
  std::vector<bytes> kept_;
  std::vector<std::unique_ptr<symbol>> symbols_;
  std::vector<std::unique_ptr<dwarf2_locexpr_baton>> locexpr_batons_;
  std::vector<std::unique_ptr<dwarf2_loclist_baton>> loclist_batons_;
};

// ---- values of each result kind

TEST_F(LocTest, MemoryRegisterAndFrameBase) {
  target_.put_words(0x3000, {0x11223344});
  // The expression holds 0x2f00; with the text offset 0x100 that is 0x3000, where the word was
  // put.
  unit_.text_offset = 0x100;
  EXPECT_EQ(as_long(eval_as(bt_->bt_int, {DW_OP_addr, 0, 0, 0x2f, 0})), 0x11223344);

  target_.set(8, 0x77);
  value *r = eval_as(bt_->bt_int, {DW_OP_reg0 + 8});
  EXPECT_EQ(as_long(r), 0x77);
  // A value in a register stays tied to it, so that it can be assigned.
  EXPECT_EQ(value_lval_const(r), lval_register);

  // %fp (DWARF 30) of frame 0 is 0x5000; the local sits at fp - 20.
  target_.set(30, 0x5000);
  target_.put_words(0x5000 - 20, {0xabcd});
  // 0x6c is the one-byte signed LEB128 for -20: 108 - 128.
  value *local = eval_as(bt_->bt_int, {DW_OP_fbreg, 0x6c});
  EXPECT_EQ(as_long(local), 0xabcd);
  EXPECT_EQ(value_address(local), 0x5000u - 20);
  // Reached through the frame base, so the value is marked as living on the stack.
  EXPECT_TRUE(value_is_stack(local));

  // In the caller the same register comes from the callee's save area.
  target_.put_words(save_of(0) + 4 * 30, {0x6000});
  // Frame 1 finds %fp = 0x6000 in the save area of frame 0, while the target's own register still
  // says 0x5000. Mixing up the frames would read 0xabcd.
  target_.put_words(0x6000 - 20, {0x1234});
  EXPECT_EQ(as_long(eval_as(bt_->bt_int, {DW_OP_fbreg, 0x6c}, 1)), 0x1234);
}

TEST_F(LocTest, StackValueSitsAtTheLeastSignificantEnd) {
  // A 2-byte variable from a 4-byte stack value on a big-endian file.
  value *v = eval_as(bt_->bt_short, {lit(5), DW_OP_stack_value});
  // The stack value is the four bytes 0, 0, 0, 5. The variable is the last two; taking the first
  // two would give 0.
  EXPECT_EQ(as_long(v), 5);
  // A computed value has no place in the target.
  EXPECT_EQ(value_lval_const(v), not_lval);
}

TEST_F(LocTest, LiteralAndItsBounds) {
  // The byte after the opcode is the length; the literal 0, 0, 1, 2 follows in target byte order.
  EXPECT_EQ(as_long(eval_as(bt_->bt_int, {DW_OP_implicit_value, 4, 0, 0, 1, 2})), 0x102);
  kept_.push_back({DW_OP_implicit_value, 4, 0, 0, 1, 2});
  // Two bytes at offset 3 end at 5, one past the four-byte literal.
  EXPECT_EQ(error_of([&] {
              evaluate_location_subobject(bt_->bt_int, frame_at(0), kept_.back().data(),
                                          kept_.back().size(), unit_.per_cu(), bt_->bt_short, 3);
            }),
            "access outside bounds of object referenced via synthetic pointer");
  // A negative offset is refused in the same way and does not wrap to a large one.
  EXPECT_EQ(error_of([&] {
              evaluate_location_subobject(bt_->bt_int, frame_at(0), kept_.back().data(),
                                          kept_.back().size(), unit_.per_cu(), bt_->bt_short, -1);
            }),
            "access outside bounds of object referenced via synthetic pointer");
  // Offset 2 plus two bytes ends exactly at 4, the last position that fits, and gives the bytes 1
  // and 2.
  value *half = evaluate_location_subobject(bt_->bt_int, frame_at(0), kept_.back().data(),
                                            kept_.back().size(), unit_.per_cu(), bt_->bt_short, 2);
  EXPECT_EQ(as_long(half), 0x102);
}

TEST_F(LocTest, MissingAndUnavailable) {
  // An expression of length 0 is how a location says that there is no value; it is not an error.
  value *empty = evaluate_location(bt_->bt_int, frame_at(0), nullptr, 0, unit_.per_cu());
  EXPECT_TRUE(value_fully_optimized_out(empty));

  // An unavailable byte under a dereference makes the whole value unavailable.
  target_.unavailable[0x7000] = true;
  value *v = eval_as(bt_->bt_int, {DW_OP_const2u, 0x70, 0x00, DW_OP_deref});
  EXPECT_TRUE(value_fully_unavailable(v));
  // Memory that does not exist is an error, unlike memory that is merely unavailable. The two
  // outcomes must stay apart.
  EXPECT_EQ(error_of([&] {
              eval_as(bt_->bt_int, {DW_OP_const2u, 0x71, 0x00, DW_OP_deref});
            }),
            "Cannot access memory at address 0x7100");
}

TEST_F(LocTest, RegisterNumbersAndObjectAddress) {
  // 4294967296 is 2 to the 32nd. Cut to 32 bits it would become 0, a valid register, so the number
  // has to be checked at full width.
  EXPECT_EQ(error_of([&] { dwarf_register_to_regnum_strict(farch_.get(), 4294967296u); }),
            "Unable to access DWARF register number 4294967296");
  // The LEB128 bytes 0x80 four times and then 0x10 are 0x10 shifted left by 28, the same 2 to the
  // 32nd.
  EXPECT_EQ(error_of([&] {
              eval_as(bt_->bt_int, {DW_OP_bregx, 0x80, 0x80, 0x80, 0x80, 0x10, 0});
            }),
            "Unable to access DWARF register number 4294967296");
  // 0xf4, 0x03 is 0x74 + 3 * 128 = 500.
  EXPECT_EQ(error_of([&] {
              eval_as(bt_->bt_int, {DW_OP_regx, 0xf4, 0x03});
            }),
            "Unable to access DWARF register number 500");
  EXPECT_EQ(error_of([&] { eval_as(bt_->bt_int, {DW_OP_push_object_address}); }),
            "Location address is not set.");
  EXPECT_STREQ(dwarf_register_name(farch_.get(), 30), "fp");
  // Asking for a name gives a placeholder where the strict conversion throws, so a description can
  // still be printed.
  EXPECT_STREQ(dwarf_register_name(farch_.get(), 500), "bad_register_number");
  // Frame-bound operations without a frame fail plainly.
  kept_.push_back({DW_OP_reg0 + 8});
  // With a null frame the register location gives a readable error and is not followed.
  EXPECT_EQ(error_of([&] {
              evaluate_location(bt_->bt_int, nullptr, kept_.back().data(), 1, unit_.per_cu());
            }),
            "A DWARF register location requires a frame, and there is none.");
}

TEST_F(LocTest, UninitAndFrameBaseErrors) {
  target_.put_words(0x3000, {1});
  value *v = eval_as(bt_->bt_int, {DW_OP_addr, 0, 0, 0x30, 0, DW_OP_GNU_uninit});
  // DW_OP_GNU_uninit does not change where the value is; it only sets the flag that is checked
  // here.
  EXPECT_FALSE(value_is_initialized(v));
  // A frame base has to be a place. A computed value is refused with its own message.
  set_frame_base(0, {lit(1), DW_OP_stack_value});
  EXPECT_EQ(error_of([&] {
              eval_as(bt_->bt_int, {DW_OP_fbreg, 0});
            }),
            "Not implemented: computing frame base using explicit value operator");
  // An empty expression means that the function has no frame base; the message names the function
  // of the frame's pc.
  set_frame_base(0, {});
  EXPECT_EQ(error_of([&] {
              eval_as(bt_->bt_int, {DW_OP_fbreg, 0});
            }),
            "Could not find the frame base for \"callee\".");
}

// A function whose frame base is a location list: its table says so, and
// the base is the list's entry at the frame's pc.
TEST_F(LocTest, AFrameBaseListIsReadAtThePc) {
  // [0x4000, 0x4010): %fp + 8.
  kept_.push_back(
      {0, 0, 0x40, 0, 0, 0, 0x40, 0x10, 0, 2, DW_OP_breg0 + 30, 8, 0, 0, 0, 0, 0, 0, 0, 0});
  // A local baton takes the place of the fixture's expression baton for this test. The class index
  // has to be switched with it, since that decides how the baton is read.
  dwarf2_loclist_baton list;
  list.data = kept_.back().data();
  list.size = kept_.back().size();
  list.per_cu = unit_.per_cu();
  functions_[0].set_aclass_index(dwarf_symbol_impls().loclist_block);
  functions_[0].location_baton = &list;
  ASSERT_NE(symbol_dwarf_frame_base_ops(&functions_[0]), nullptr);
  // The flag tells list from expression for code that handles both kinds of frame base.
  EXPECT_TRUE(symbol_dwarf_frame_base_ops(&functions_[0])->is_location_list);
  target_.set(30, 0x5000);
  // Frame 0 is at 0x4004, inside the entry's range, so the base is 0x5008 and the variable is 20
  // below it, at 0x4ff4.
  target_.put_words(0x5000 + 8 - 20, {0x4321});
  EXPECT_EQ(as_long(eval_as(bt_->bt_int, {DW_OP_fbreg, 0x6c})), 0x4321);
}

// ---- pieces

TEST_F(LocTest, PiecesReadFromTwoRegistersAndMarkAMissingOne) {
  target_.set(8, 0x1111aaaa);
  target_.set(9, 0x2222bbbb);
  // Big-endian: the first piece is the high half.
  value *v = eval_as(bt_->bt_int, {DW_OP_reg0 + 8, DW_OP_piece, 2, DW_OP_reg0 + 9, DW_OP_piece, 2});
  // A value made of pieces has no single place; reads and writes go through functions that handle
  // each piece.
  EXPECT_EQ(value_lval_const(v), lval_computed);
  // Each two-byte piece takes the least significant half of its register: 0xaaaa from register 8
  // and 0xbbbb from register 9.
  EXPECT_EQ(static_cast<uint32_t>(as_long(v)), 0xaaaabbbbu);

  // Register 70 is not supplied by the target: only its half is unavailable.
  value *w = eval_as(bt_->bt_int, {DW_OP_reg0 + 8, DW_OP_piece, 2, DW_OP_regx, 70, DW_OP_piece, 2});
  // The pieces have to be fetched before the per-bit flags mean anything.
  value_fetch_lazy(w);
  EXPECT_TRUE(value_bits_available(w, 0, 16));
  // The missing register affects its own 16 bits, not the half read from register 8.
  EXPECT_FALSE(value_bits_available(w, 16, 16));

  // A piece with nothing before it is optimized out.
  value *x = eval_as(bt_->bt_int, {DW_OP_piece, 2, DW_OP_reg0 + 9, DW_OP_piece, 2});
  value_fetch_lazy(x);
  EXPECT_TRUE(value_bits_any_optimized_out(x, 0, 16));
  EXPECT_FALSE(value_bits_any_optimized_out(x, 16, 16));
  // A four-byte piece does not fit into a two-byte variable.
  EXPECT_EQ(error_of([&] {
              eval_as(bt_->bt_short, {DW_OP_reg0 + 8, DW_OP_piece, 4});
            }),
            "access outside bounds of object referenced via synthetic pointer");
}

// Bytes that no piece describes are optimized out, never zero; a register
// location wider than its register reads no further register.
TEST_F(LocTest, UndescribedBytesAreOptimizedOut) {
  target_.set(8, 0x11223344);
  // Register 29 is paired with a recognisable value in register 30, so that reading eight bytes
  // from 29 onward would show.
  target_.set(29, 0xffffffed);
  target_.set(30, 0x47fffdb0);
  struct row {
    const char *name;
    bytes expr;
    // The value of the first four bytes, the half that the location describes.
    uint32_t high;
  };
  const row rows[] = {
      {"one piece of two", {DW_OP_reg0 + 8, DW_OP_piece, 4}, 0x11223344},
      {"one register alone", {DW_OP_reg0 + 29}, 0xffffffed},
  };
  for (const row &r : rows) {
    SCOPED_TRACE(r.name);
    value *v = eval_as(bt_->bt_long_long, r.expr);
    value_fetch_lazy(v);
    EXPECT_FALSE(value_bits_any_optimized_out(v, 0, 32));
    // The flag on the second half is what keeps it from being shown as a number.
    EXPECT_TRUE(value_bits_any_optimized_out(v, 32, 32));
    const zek_byte *b = value_get_raw_contents(v);
    EXPECT_EQ(uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3], r.high);
    // Written, only the register named changes.
    value_assign(v, value_from_integer(bt_->bt_long_long, 0x0000000500000007));
    // Ensures that register_word() sees the target as it is after the write.
    target_state_changed();
    // The first opcode byte minus DW_OP_reg0 is the register number, 8 or 29.
    EXPECT_EQ(register_word(r.expr[0] - DW_OP_reg0), 5u);
    // Registers 9 and 30 follow the two that are named. A write of the full eight bytes would have
    // put 7 into one of them.
    EXPECT_EQ(register_word(9), 0u);
    EXPECT_EQ(register_word(30), 0x47fffdb0u);
    // Both registers go back to their start values so that the rows do not depend on each other.
    target_.set(8, 0x11223344);
    target_.set(29, 0xffffffed);
    target_state_changed();
  }
  // Described in full, the same piece reads as before.
  value *whole = eval_as(bt_->bt_int, {DW_OP_reg0 + 8, DW_OP_piece, 4});
  EXPECT_EQ(as_long(whole), 0x11223344);
}

TEST_F(LocTest, PiecesOfMemoryStackAndLiteral) {
  target_.put(0x3000, {0xde, 0xad});
  value *v =
      eval_as(bt_->bt_int, {DW_OP_const2u, 0x30, 0x00, DW_OP_piece, 2, lit(7), DW_OP_stack_value,
                            DW_OP_piece, 1, DW_OP_implicit_value, 1, 0x55, DW_OP_piece, 1});
  // In order: 0xdead from memory, 0x07 from the stack value and 0x55 from the literal.
  EXPECT_EQ(static_cast<uint32_t>(as_long(v)), 0xdead0755u);

  // A literal's bits past its 4 bytes are its zero extension.
  value *z = eval_as(bt_->bt_int, {lit(7), DW_OP_stack_value, DW_OP_bit_piece, 16, 20, lit(1),
                                   DW_OP_stack_value, DW_OP_piece, 2});
  // The first piece takes bits 20 to 35 of the constant 7, which reach past a 32-bit word and are
  // all 0. The second piece gives the 1.
  EXPECT_EQ(as_long(z), 1);
}

// An 8-byte variable from a constant is the whole constant, alone, in a
// piece or as an implicit value; what a location leaves out is optimized
// out, never zero.
TEST_F(LocTest, WideVariablesFromConstants) {
  target_.set(8, 0x11223344);
  struct row {
    const char *name;
    type *t;
    bytes expr;
    // For a partial row this is the low word alone.
    uint64_t value;
    bool whole;  // false: the high word is optimized out, the low one value's
  };
  // "consts in an int" keeps the low 32 bits of -5000000000, 0xd5fa0e00. In "pieces" the second
  // constant is 0x100000007, cut to 7 by its four-byte piece. In "arithmetic" the operand
  // 0x100000000 does not fit the 32-bit stack and becomes 0, so the sum is 1 and the high word is
  // unknown.
  const row rows[] = {
      {"constu",
       bt_->bt_long_long,
       {DW_OP_constu, 0x88, 0x92, 0xf3, 0x9d, 0xff, 0xcc, 0xf9, 0x84, 0x6a, DW_OP_stack_value},
       0x6a09e667f3bcc908,
       true},
      {"consts minus one", bt_->bt_long_long, {DW_OP_consts, 0x7f, DW_OP_stack_value}, ~0ull, true},
      {"const4u",
       bt_->bt_long_long,
       {DW_OP_const4u, 0xff, 0xff, 0xff, 0xff, DW_OP_stack_value},
       0xffffffff,
       true},
      {"consts in an int",
       bt_->bt_int,
       {DW_OP_consts, 0x80, 0x9c, 0xe8, 0xaf, 0x6d, DW_OP_stack_value},
       static_cast<uint32_t>(-5000000000),
       true},
      {"pieces",
       bt_->bt_long_long,
       {DW_OP_consts, 0x7f, DW_OP_stack_value, DW_OP_piece, 4, DW_OP_constu, 0x87, 0x80, 0x80, 0x80,
        0x10, DW_OP_stack_value, DW_OP_piece, 4},
       0xffffffff00000007,
       true},
      {"one wide piece",
       bt_->bt_long_long,
       {DW_OP_consts, 0x7e, DW_OP_stack_value, DW_OP_piece, 8},
       ~0ull - 1,
       true},
      {"implicit value",
       bt_->bt_long_long,
       {DW_OP_implicit_value, 8, 0x6a, 0x09, 0xe6, 0x67, 0xf3, 0xbc, 0xc9, 0x08},
       0x6a09e667f3bcc908,
       true},
      {"register value",
       bt_->bt_long_long,
       {DW_OP_breg0 + 8, 0, DW_OP_stack_value},
       0x11223344,
       false},
      {"arithmetic",
       bt_->bt_long_long,
       {DW_OP_constu, 0x80, 0x80, 0x80, 0x80, 0x10, lit(1), DW_OP_plus, DW_OP_stack_value},
       1,
       false},
  };
  for (const row &r : rows) {
    SCOPED_TRACE(r.name);
    value *v = eval_as(r.t, r.expr);
    if (value_lazy(v)) value_fetch_lazy(v);
    int bits = 8 * static_cast<int>(TYPE_LENGTH(r.t));
    if (r.whole) {
      EXPECT_FALSE(value_bits_any_optimized_out(v, 0, bits));
      // The mask keeps as many low bits as the type has, so the sign extension of a 32-bit int
      // does not spoil the comparison. For 64 bits the shift is 0.
      EXPECT_EQ(static_cast<uint64_t>(as_long(v)) & (~0ull >> (64 - bits)), r.value);
      continue;
    }
    EXPECT_TRUE(value_bits_any_optimized_out(v, 0, 32));
    EXPECT_FALSE(value_bits_any_optimized_out(v, 32, 32));
    // The low word is the last four bytes in big-endian order.
    const zek_byte *b = value_get_raw_contents(v) + 4;
    EXPECT_EQ(uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3], r.value);
  }
  // A piece wider than a value that is no constant, and an implicit value
  // shorter than its object, say nothing of the rest.
  value *p = eval_as(bt_->bt_long_long, {DW_OP_breg0 + 8, 0, DW_OP_stack_value, DW_OP_piece, 8});
  value_fetch_lazy(p);
  // The register value has four bytes and the piece claims eight, so part of the piece has to be
  // flagged.
  EXPECT_TRUE(value_bits_any_optimized_out(p, 0, 64));
  value *l = eval_as(bt_->bt_long_long, {DW_OP_implicit_value, 4, 0, 0, 0, 5});
  // A short implicit value fills the object from its first byte: bits 0 to 31 are known, the rest
  // is not.
  EXPECT_TRUE(value_bits_any_optimized_out(l, 32, 32));
  EXPECT_FALSE(value_bits_any_optimized_out(l, 0, 32));
  value *q = eval_as(bt_->bt_long_long, {DW_OP_implicit_value, 4, 0, 0, 0, 5, DW_OP_piece, 8});
  value_fetch_lazy(q);
  // Wrapping the same literal in an eight-byte piece makes no difference to what is known.
  EXPECT_TRUE(value_bits_any_optimized_out(q, 32, 32));
  EXPECT_FALSE(value_bits_any_optimized_out(q, 0, 32));
}

TEST_F(LocTest, PiecedWritesGoToEachPlace) {
  target_.set(8, 0x11112222);
  target_.put(0x3000, {0, 0});
  value *v = eval_as(bt_->bt_int,
                     {DW_OP_reg0 + 8, DW_OP_piece, 2, DW_OP_const2u, 0x30, 0x00, DW_OP_piece, 2});
  // The value is split as it was read: 0x1234 goes to the low half of register 8 and 0x5678 to
  // memory.
  value_assign(v, value_from_integer(bt_->bt_int, 0x12345678));
  EXPECT_EQ(target_.bytes[0x3000], 0x56);
  EXPECT_EQ(target_.bytes[0x3001], 0x78);
  target_state_changed();
  // The register keeps its other half.
  zek_byte reg[4];
  read_frame_register(get_current_frame(), 8, reg);
  EXPECT_EQ(reg[2], 0x12);
  EXPECT_EQ(reg[3], 0x34);
  // The register becomes 0x11111234; its upper half was not part of the piece.
  EXPECT_EQ(reg[0], 0x11);
}

TEST_F(LocTest, BitPieceWriteIsReadModifyWrite) {
  target_.set(8, 0xffffffff);
  // Three bits at bit offset 5 of %o0: a write changes only those bits.
  type *bits = bt_->bt_unsigned_char;
  // Bit pieces count the offset from the least significant bit, so these are the bits of mask
  // 0xe0.
  value *v = eval_as(bits, {DW_OP_reg0 + 8, DW_OP_bit_piece, 3, 5});
  value_assign(v, value_from_integer(bits, 0));
  target_state_changed();
  zek_byte reg[4];
  read_frame_register(get_current_frame(), 8, reg);
  // 0xffffffff with the bits of 0xe0 cleared is 0xffffff1f.
  EXPECT_EQ(reg[0] << 24 | reg[1] << 16 | reg[2] << 8 | reg[3], static_cast<int>(0xffffff1f));

  // Register 70 is not supplied. Its other 29 bits are unknown and can't be written back
  // unchanged, so the write is refused.
  value *u = eval_as(bits, {DW_OP_regx, 70, DW_OP_bit_piece, 3, 5});
  EXPECT_EQ(error_of([&] { value_assign(u, value_from_integer(bits, 0)); }),
            "Can't do read-modify-write to update bitfield; containing word is unavailable");
}

TEST_F(LocTest, WritingAStackValuePieceMarksItOptimizedOut) {
  target_.set(8, 0);
  value *v = eval_as(bt_->bt_int,
                     {DW_OP_reg0 + 8, DW_OP_piece, 2, lit(3), DW_OP_stack_value, DW_OP_piece, 2});
  value *copy = value_from_integer(bt_->bt_int, 0x00050006);
  // A piece that is a computed value has nowhere to store the 6. The assignment still succeeds and
  // the register piece is written.
  EXPECT_EQ(error_of([&] { value_assign(v, copy); }), "");
  target_state_changed();
  zek_byte reg[4];
  read_frame_register(get_current_frame(), 8, reg);
  // The upper half of the assigned value, 0x0005, went to the low half of register 8.
  EXPECT_EQ(reg[2], 0x00);
  EXPECT_EQ(reg[3], 0x05);
}

TEST_F(LocTest, SyntheticPointers) {
  type *pint = pointer_type_of(bt_->bt_int);
  // Two words, so that an offset of 4 into the target gives a different number.
  target_.put_words(0x3000, {10, 20});
  unit_.die_types[0x100] = bt_->bt_int;
  kept_.push_back({DW_OP_addr, 0, 0, 0x30, 0});
  unit_.die_locations[0x100] = {kept_.back().data(), kept_.back().size(), false, unit_.per_cu()};
  // value_dereference() is given no frame, so the one to evaluate in is selected beforehand.
  make_frame_selected(frame_at(0));

  // The four operand bytes are the DIE offset 0x100 and the last one is the signed byte offset 4.
  value *p = eval_as(pint, {DW_OP_implicit_pointer, 0, 0, 1, 0, 4});
  // All 32 bits are synthetic: the pointer has no address, only a DIE and an offset.
  EXPECT_TRUE(value_is_synthetic_pointer(p, 0, 32));
  // The target is found through the DIE's own location, 0x3000, plus 4.
  EXPECT_EQ(as_long(value_dereference(p)), 20);

  // A DIE with only a constant value, and one with neither.
  unit_.die_types[0x200] = bt_->bt_int;
  // The constant is stored as target bytes, most significant first.
  unit_.die_constants[0x200] = {0, 0, 0, 42};
  EXPECT_EQ(as_long(value_dereference(eval_as(pint, {DW_OP_implicit_pointer, 0, 0, 2, 0, 0}))), 42);
  // Offset 4 is already the end of the four-byte constant.
  EXPECT_EQ(error_of([&] {
              value_dereference(eval_as(pint, {DW_OP_implicit_pointer, 0, 0, 2, 0, 4}));
            }),
            "access outside bounds of object referenced via synthetic pointer");
  unit_.die_types[0x300] = bt_->bt_int;
  EXPECT_TRUE(value_fully_optimized_out(
      value_dereference(eval_as(pint, {DW_OP_implicit_pointer, 0, 0, 3, 0, 0}))));

  // A pointer that covers an implicit-pointer piece and more.
  type *pshort = pointer_type_of(bt_->bt_short);
  // The implicit pointer covers two bytes of the object and an ordinary value the other six.
  value *bad = eval_as(bt_->bt_long_long, {DW_OP_implicit_pointer, 0, 0, 1, 0, 0, DW_OP_piece, 2,
                                           lit(0), DW_OP_stack_value, DW_OP_piece, 6});
  // A four-byte pointer at offset 0 takes in both pieces, so it is neither a plain address nor
  // wholly synthetic.
  value *as_ptr = value_component_at(bad, pint, 0);
  EXPECT_EQ(error_of([&] { value_dereference(as_ptr); }), "Invalid use of DW_OP_implicit_pointer");
  (void)pshort;
}

TEST_F(LocTest, VariableValueOfADie) {
  target_.put_words(0x3000, {33});
  unit_.die_types[0x100] = bt_->bt_int;
  kept_.push_back({DW_OP_addr, 0, 0, 0x30, 0});
  unit_.die_locations[0x100] = {kept_.back().data(), kept_.back().size(), false, unit_.per_cu()};
  make_frame_selected(frame_at(0));
  // The operation pushes the variable's value 33, not its address, and the expression goes on with
  // it: 33 + 2.
  EXPECT_EQ(as_long(eval_as(bt_->bt_int, {DW_OP_GNU_variable_value, 0, 0, 1, 0, lit(2), DW_OP_plus,
                                          DW_OP_stack_value})),
            35);
  // DIE 0x200 has no entry in the fake unit at this point.
  EXPECT_EQ(error_of([&] {
              eval_as(bt_->bt_int, {DW_OP_GNU_variable_value, 0, 0, 2, 0});
            }),
            "Bad DW_OP_GNU_variable_value DIE.");
  // Now the DIE has a type but still no location. The type is refused, because a double can't go
  // on the integer stack.
  unit_.die_types[0x200] = bt_->bt_double;
  EXPECT_EQ(error_of([&] {
              eval_as(bt_->bt_int, {DW_OP_GNU_variable_value, 0, 0, 2, 0});
            }),
            "Type of DW_OP_GNU_variable_value DIE must be an integer or pointer.");
}

// ---- location lists

struct list_case {
  const char *name;
  int version;
  // Selects the split-unit entry format through the baton's from_dwo flag.
  bool split;
  bytes list;
  CORE_ADDR pc;
  // Not read in the error cases, which carry 0 here.
  LONGEST value;      // the variable's value, -1 when optimized out
  const char *error;  // or the error
};

// Lets the test framework name the case in place of printing the raw bytes of the structure.
void PrintTo(const list_case &c, std::ostream *os) { *os << c.name; }

class LocListTable : public LocTest, public ::testing::WithParamInterface<list_case> {};

TEST_P(LocListTable, Lookup) {
  // v4_start traced: base 0x3000 plus text offset 0x1000 puts offsets 0 to 0x10 at 0x4000 to
  // 0x4010. The pc 0x4000 matches and the expression gives 5. With pc 0x4010 nothing matches,
  // because the end is exclusive.
  const list_case &tc = GetParam();
  unit_.version = tc.version;
  unit_.text_offset = 0x1000;
  // Indexed by the split entries. In split_start_length index 1 is 0x4008, which the text offset
  // moves to 0x5008; with length 8 the range ends before 0x5010, so 0x500f matches and 0x5010 does
  // not. The base 0x3000 plays no part there.
  unit_.addr_table = {0x4000, 0x4008, 0x4100};
  symbol *s = list_variable("v", bt_->bt_int, tc.list, 0x3000);
  // The symbol made just above has its baton at the back of the vector.
  loclist_batons_.back()->from_dwo = tc.split;
  size_t length = 0;
  const zek_byte *expr = nullptr;
  std::string err = error_of([&] {
    // The lookup is called directly with the case's pc, so the result does not depend on where the
    // frames are.
    expr = dwarf2_find_location_expression(loclist_batons_.back().get(), &length, tc.pc);
  });
  if (tc.error) {
    EXPECT_EQ(err, tc.error);
    return;
  }
  ASSERT_EQ(err, "");
  // No match is reported by a null expression and by length 0, both of which callers may rely on.
  if (tc.value == -1) {
    EXPECT_EQ(expr, nullptr);
    EXPECT_EQ(length, 0u);
    return;
  }
  ASSERT_NE(expr, nullptr);
  // Evaluating the bytes shows which entry was chosen, since each entry gives its own literal.
  value *v = evaluate_location(symbol_type(s), frame_at(0), expr, length, unit_.per_cu());
  EXPECT_EQ(as_long(v), tc.value);
}

// Relocation offset 0x1000 and base 0x3000: offsets 0x0-0x10 cover 0x4000-0x4010.
INSTANTIATE_TEST_SUITE_P(
    Formats, LocListTable,
    ::testing::Values(
        list_case{
            "v4_start",
            4,
            false,
            {0, 0, 0, 0, 0, 0, 0, 0x10, 0, 2, lit(5), DW_OP_stack_value, 0, 0, 0, 0, 0, 0, 0, 0},
            0x4000,
            5,
            nullptr},
        list_case{
            "v4_end_is_outside",
            4,
            false,
            {0, 0, 0, 0, 0, 0, 0, 0x10, 0, 2, lit(5), DW_OP_stack_value, 0, 0, 0, 0, 0, 0, 0, 0},
            0x4010,
            -1,
            nullptr},
        list_case{"v4_second_range",
                  4,
                  false,
                  {0, 0, 0, 0,    0, 0, 0, 0x08, 0, 2, lit(5), DW_OP_stack_value,
                   0, 0, 0, 0x08, 0, 0, 0, 0x10, 0, 2, lit(6), DW_OP_stack_value,
                   0, 0, 0, 0,    0, 0, 0, 0},
                  0x400c,
                  6,
                  nullptr},
        // The base selection 0xffffffff, 0x2000 moves later ranges to 0x3000.
        list_case{"v4_base_selection",
                  4,
                  false,
                  {0xff, 0xff, 0xff, 0xff, 0,    0,    0x20, 0, 0,      0,
                   0x10, 0,    0,    0,    0x10, 0x10, 0,    2, lit(9), DW_OP_stack_value,
                   0,    0,    0,    0,    0,    0,    0,    0},
                  0x4000,
                  9,
                  nullptr},
        list_case{"v4_end_stops_even_with_bytes_after",
                  4,
                  false,
                  {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0, 2, lit(5), DW_OP_stack_value},
                  0x4000,
                  -1,
                  nullptr},
        list_case{"v4_truncated_entry",
                  4,
                  false,
                  {0, 0, 0, 0, 0, 0},
                  0x4000,
                  0,
                  "dwarf2_find_location_expression: Corrupted DWARF expression."},
        // The expression length runs past the list's end.
        list_case{"v4_length_past_end",
                  4,
                  false,
                  {0, 0, 0, 0, 0, 0, 0, 0x10, 0xff, 0xff, lit(5)},
                  0x4000,
                  0,
                  "dwarf2_find_location_expression: Corrupted DWARF expression."},
        list_case{"v4_length_cut",
                  4,
                  false,
                  {0, 0, 0, 0x20, 0, 0, 0, 0x30, 0},
                  0x4000,
                  0,
                  "dwarf2_find_location_expression: Corrupted DWARF expression."},
        list_case{"v5_offset_pair",
                  5,
                  false,
                  {lle_offset_pair, 0x08, 0x10, 2, lit(7), DW_OP_stack_value, lle_end_of_list},
                  0x400f,
                  7,
                  nullptr},
        list_case{"v5_base_address",
                  5,
                  false,
                  {lle_base_address, 0, 0, 0x30, 0, lle_offset_pair, 0, 0x08, 2, lit(8),
                   DW_OP_stack_value, lle_end_of_list},
                  0x4000,
                  8,
                  nullptr},
        list_case{"v5_startx_length_is_rejected",
                  5,
                  false,
                  {lle_startx_length, 0, 0x10, 2, lit(7), DW_OP_stack_value},
                  0x4000,
                  0,
                  "dwarf2_find_location_expression: Corrupted DWARF expression."},
        list_case{"v5_length_past_end",
                  5,
                  false,
                  {lle_offset_pair, 0, 0x10, 0x80, 0x80, 0x04, lit(7)},
                  0x4000,
                  0,
                  "dwarf2_find_location_expression: Corrupted DWARF expression."},
        list_case{"v5_uleb_cut",
                  5,
                  false,
                  {lle_offset_pair, 0x80},
                  0x4000,
                  0,
                  "dwarf2_find_location_expression: Corrupted DWARF expression."},
        list_case{"v5_missing_end",
                  5,
                  false,
                  {lle_offset_pair, 0, 0x4, 1, lit(1)},
                  0x4008,
                  0,
                  "dwarf2_find_location_expression: Corrupted DWARF expression."},
        // Split units: addresses come from the table and move by the text offset only.
        list_case{"split_start_end",
                  4,
                  true,
                  {1, 2, 2, 0, 1, 0, 2, lit(3), DW_OP_stack_value, 0},
                  0x5004,
                  3,
                  nullptr},
        // The expression length follows the unit's version in split units too.
        list_case{"split_v5_uleb_length",
                  5,
                  true,
                  {2, 0, 1, 2, lit(3), DW_OP_stack_value, 0},
                  0x5004,
                  3,
                  nullptr},
        list_case{"split_start_length",
                  4,
                  true,
                  {3, 1, 0, 0, 0, 8, 0, 2, lit(4), DW_OP_stack_value, 0},
                  0x500f,
                  4,
                  nullptr},
        list_case{"split_start_length_end",
                  4,
                  true,
                  {3, 1, 0, 0, 0, 8, 0, 2, lit(4), DW_OP_stack_value, 0},
                  0x5010,
                  -1,
                  nullptr},
        list_case{"split_bad_kind",
                  4,
                  true,
                  {9},
                  0x5000,
                  0,
                  "dwarf2_find_location_expression: Corrupted DWARF expression."}),
    [](const ::testing::TestParamInfo<list_case> &p) { return std::string(p.param.name); });

TEST_F(LocTest, EmptyRangeMatchesOnlyAtTheFunctionEntry) {
  // [0x4000, 0x4000) relative to base 0 and no relocation: the entry of "callee".
  bytes list = {0, 0, 0x40, 0, 0, 0, 0x40, 0, 0, 2, lit(1), DW_OP_stack_value,
                0, 0, 0x40, 4, 0, 0, 0x40, 4, 0, 2, lit(2), DW_OP_stack_value,
                0, 0, 0,    0, 0, 0, 0,    0};
  symbol *s = list_variable("v", bt_->bt_int, list);
  size_t length = 0;
  // The first range starts and ends at 0x4000, the entry of callee, and counts as valid there.
  EXPECT_NE(dwarf2_find_location_expression(symbol_loclist_baton(s), &length, 0x4000), nullptr);
  // The second range is just as empty but lies at 0x4004, inside the function, so it matches
  // nothing.
  EXPECT_EQ(dwarf2_find_location_expression(symbol_loclist_baton(s), &length, 0x4004), nullptr);
  EXPECT_EQ(length, 0u);
}

// clang's SPARC lists are read across the code's delay slots: a range
// that starts at a call whose slot stores its register holds once the
// slot has run, for the registers its expression names.
TEST_F(LocTest, ClangRangesStartAfterTheSlotThatStores) {
  // call 0x4100; mov %i3, %i4; mov %i4, %o0; nop
  target_.put_words(0x4000, {0x40000040, 0xb810001b, 0x9010001c, 0x01000000});
  struct probe {
    const char *what;
    bytes expr;
    // Goes into the baton's llvm_sparc_slot_ranges flag; without it the range is taken as written,
    // as the last probe shows.
    bool mended;
    CORE_ADDR pc;
    bool found;
  };
  // 0x4007 is one below the call's return address 0x4008, the pc used to look up a calling frame.
  // The slot has run by the time the callee executes, so the range holds there. In "pieces" one
  // affected register is enough to delay the whole range.
  const probe probes[] = {
      {"at the call", {DW_OP_reg0 + 28}, true, 0x4000, false},
      {"in the slot", {DW_OP_reg0 + 28}, true, 0x4004, false},
      {"a caller's lookup pc", {DW_OP_reg0 + 28}, true, 0x4007, true},
      {"after the slot", {DW_OP_reg0 + 28}, true, 0x4008, true},
      {"pieces",
       {DW_OP_reg0 + 27, DW_OP_piece, 4, DW_OP_reg0 + 28, DW_OP_piece, 4},
       true,
       0x4000,
       false},
      {"another register", {DW_OP_reg0 + 27}, true, 0x4000, true},
      {"memory", {DW_OP_fbreg, 0x6c}, true, 0x4000, true},
      {"another producer", {DW_OP_reg0 + 28}, false, 0x4000, true},
  };
  for (const probe &p : probes) {
    // One range, 0x4000 to 0x4010, followed by the two-byte expression length, whose high byte is
    // 0.
    bytes list = {0, 0, 0x40, 0, 0, 0, 0x40, 0x10, 0, static_cast<zek_byte>(p.expr.size())};
    list.insert(list.end(), p.expr.begin(), p.expr.end());
    // Eight zero bytes are the pair of zero offsets that ends the list.
    list.insert(list.end(), 8, 0);
    symbol *s = list_variable("v", bt_->bt_long_long, list);
    symbol_loclist_baton(s)->llvm_sparc_slot_ranges = p.mended;
    size_t length = 0;
    EXPECT_EQ(dwarf2_find_location_expression(symbol_loclist_baton(s), &length, p.pc) != nullptr,
              p.found)
        << p.what;
  }
}

// A range whose register a later slot copies from where the range before
// had the value holds after that slot; without that copy it holds nowhere.
TEST_F(LocTest, ClangRangesMovedInByALaterSlot) {
  // nop; nop; cmp %i2, 0; bne 0x4014; mov %o0, %i0; nop
  target_.put_words(0x4000,
                    {0x01000000, 0x01000000, 0x80a6a000, 0x12800002, 0xb0100008, 0x01000000});
  // Six instructions need 0x18 bytes. The block now overlaps caller's, but it stands first in the
  // list and so wins for 0x4010 to 0x4017.
  blocks_[0].end = 0x4018;
  struct probe {
    zek_byte before;  // the first range's register
    CORE_ADDR pc;
    LONGEST found;  // the range's register, or -1 for none
  };
  // The slot at 0x4010 copies %o0, register 8, to %i0, register 24. If the first range used
  // register 8, the second holds from 0x4014 and not at 0x4008 or 0x4010. If the first range used
  // register 9, nothing moves that value, so the second range holds nowhere, while the first is
  // unaffected.
  const probe probes[] = {
      {DW_OP_reg0 + 8, 0x4004, 8},  {DW_OP_reg0 + 8, 0x4008, -1}, {DW_OP_reg0 + 8, 0x4010, -1},
      {DW_OP_reg0 + 8, 0x4014, 24}, {DW_OP_reg0 + 9, 0x4014, -1}, {DW_OP_reg0 + 9, 0x4004, 9},
  };
  for (const probe &p : probes) {
    // The first range is 0x4000 to 0x4008 in the probed register, the second 0x4008 to 0x4018 in
    // register 24.
    bytes list = {0, 0, 0x40, 0,    0, 0, 0x40, 0x08, 0, 1, p.before,
                  0, 0, 0x40, 0x08, 0, 0, 0x40, 0x18, 0, 1, DW_OP_reg0 + 24,
                  0, 0, 0,    0,    0, 0, 0,    0};
    symbol *s = list_variable("v", bt_->bt_int, list);
    symbol_loclist_baton(s)->llvm_sparc_slot_ranges = true;
    size_t length = 0;
    const zek_byte *expr = dwarf2_find_location_expression(symbol_loclist_baton(s), &length, p.pc);
    // Each expression is a single register opcode, so its first byte tells which range was taken.
    const LONGEST reg =
        expr ? static_cast<LONGEST>(expr[0]) - static_cast<LONGEST>(DW_OP_reg0) : -1;
    EXPECT_EQ(reg, p.found) << std::hex << p.pc;
  }
}

TEST_F(LocTest, ListVariablesReadAtTheFramesPc) {
  // Frame 0 is at 0x4004; frame 1's lookup pc is 0x4017.
  bytes list = {0, 0, 0x40, 0,    0, 0, 0x40, 0x10, 0, 2, lit(1), DW_OP_stack_value,
                0, 0, 0x40, 0x10, 0, 0, 0x40, 0x18, 0, 2, lit(2), DW_OP_stack_value,
                0, 0, 0,    0,    0, 0, 0,    0};
  symbol *s = list_variable("v", bt_->bt_int, list);
  EXPECT_EQ(as_long(s->impl().ops_computed->read_variable(s, frame_at(0))), 1);
  // The saved pc 0x4018 lies just outside the second range. The search uses the address before it,
  // which still belongs to the call.
  EXPECT_EQ(as_long(s->impl().ops_computed->read_variable(s, frame_at(1))), 2);
  // Without a frame the list is searched at pc 0: no entry holds.
  EXPECT_TRUE(value_fully_optimized_out(s->impl().ops_computed->read_variable(s, nullptr)));
  // Choosing an entry takes a pc, so a list needs a frame even when its expressions are constants.
  EXPECT_EQ(s->impl().ops_computed->get_symbol_read_needs(s), NEEDS_FRAME);
}

TEST_F(LocTest, CCodeOfALocation) {
  bytes list = {0, 0, 0x40, 0, 0, 0, 0x40, 0x10, 0, 1, DW_OP_reg0 + 8, 0, 0, 0, 0, 0, 0, 0, 0};
  symbol *s = list_variable("v", bt_->bt_int, list);
  string_file f;
  std::vector<bool> regs;
  const symbol_location_ops *ops = symbol_dwarf_location_ops(s);
  // 0x5000 is outside the only range, so the request fails before any translation is tried.
  EXPECT_EQ(error_of([&] { ops->generate_c_code(s, &f, farch_.get(), &regs, 0x5000, "r"); }),
            "symbol \"v\" is optimized out");
  // Without the compile feature's translator the request is refused.
  zektest::scoped_hooks<compile_location_interface> without(
      interface_defaults<compile_location_interface>());
  // 0x4004 is inside the range; this time the request gets as far as the hook and the default
  // refuses it.
  EXPECT_EQ(error_of([&] { ops->generate_c_code(s, &f, farch_.get(), &regs, 0x4004, "r"); }),
            "Compiling code is not supported by this build.");
}

TEST_F(LocTest, DynamicProperties) {
  // DW_OP_const4u pushes 0xffffffff without a sign; the property's type decides how it is widened.
  kept_.push_back({DW_OP_const4u, 0xff, 0xff, 0xff, 0xff, DW_OP_stack_value});
  dwarf2_property_baton signed_bound;
  signed_bound.property_type = bt_->bt_int;
  signed_bound.locexpr = {kept_.back().data(), kept_.back().size(), false, unit_.per_cu()};
  dynamic_prop prop{PROP_LOCEXPR, {}};
  prop.data.baton = &signed_bound;
  uint64_t v = 0;
  ASSERT_TRUE(dwarf2_evaluate_property_value(&prop, frame_at(0), nullptr, &v));
  // As a signed int the value is -1, widened to 64 one bits.
  EXPECT_EQ(v, ~uint64_t{0});
  // A copy that differs in its type alone, so the two results can be compared directly.
  dwarf2_property_baton unsigned_bound = signed_bound;
  unsigned_bound.property_type = bt_->bt_unsigned_int;
  prop.data.baton = &unsigned_bound;
  ASSERT_TRUE(dwarf2_evaluate_property_value(&prop, frame_at(0), nullptr, &v));
  EXPECT_EQ(v, 0xffffffffu);

  // A reference property: the expression gives where the value is stored.
  target_.put_words(0x3000, {17});
  kept_.push_back({DW_OP_addr, 0, 0, 0x30, 0});
  dwarf2_property_baton ref;
  ref.property_type = bt_->bt_int;
  // The third member is true here: the expression gives an address, and the int stored there is
  // the result.
  ref.locexpr = {kept_.back().data(), kept_.back().size(), true, unit_.per_cu()};
  prop.data.baton = &ref;
  ASSERT_TRUE(dwarf2_evaluate_property_value(&prop, frame_at(0), nullptr, &v));
  EXPECT_EQ(v, 17u);

  // A list property needs a frame; without frames it is not computed.
  dwarf2_property_baton list;
  list.property_type = bt_->bt_int;
  kept_.push_back(
      {0, 0, 0x40, 0, 0, 0, 0x40, 0x10, 0, 2, lit(4), DW_OP_stack_value, 0, 0, 0, 0, 0, 0, 0, 0});
  list.loclist.data = kept_.back().data();
  list.loclist.size = kept_.back().size();
  list.loclist.per_cu = unit_.per_cu();
  dynamic_prop lprop{PROP_LOCLIST, {}};
  // The property refers to the baton by pointer, so the local baton has to live through the calls
  // below.
  lprop.data.baton = &list;
  ASSERT_TRUE(dwarf2_evaluate_property_value(&lprop, frame_at(0), nullptr, &v));
  EXPECT_EQ(v, 4u);
  // Takes the fake frames away early; the same reset in TearDown() then has nothing left to do.
  frames_.reset();
  // A property that can't be computed is reported by false, not by an error.
  EXPECT_FALSE(dwarf2_evaluate_property_value(&lprop, nullptr, nullptr, &v));
  // An offset property with no object on the address stack.
  dwarf2_property_baton off;
  off.property_type = bt_->bt_int;
  off.offset_info.offset_type = bt_->bt_int;
  dynamic_prop oprop{PROP_ADDR_OFFSET, {}};
  oprop.data.baton = &off;
  // With no address stack given there is no object to add the offset to, and this case does throw.
  EXPECT_EQ(error_of([&] { dwarf2_evaluate_property_value(&oprop, nullptr, nullptr, &v); }),
            "cannot find reference address for offset property");
}

TEST_F(LocTest, ReadNeeds) {
  // An expression needs as much as its most demanding operation. The constant piece followed by a
  // register piece therefore needs a frame, while reading fixed memory needs neither frame nor
  // registers.
  struct {
    bytes b;
    symbol_needs_kind needs;
  } cases[] = {
      {{DW_OP_fbreg, 8}, NEEDS_FRAME},
      {{DW_OP_addr, 0, 0, 0x30, 0}, NEEDS_NOTHING},
      {{DW_OP_addr, 0, 0, 0, 8, DW_OP_GNU_push_tls_address}, NEEDS_REGISTERS},
      {{DW_OP_reg0 + 5}, NEEDS_FRAME},
      {{DW_OP_const2u, 0x30, 0, DW_OP_deref}, NEEDS_NOTHING},
      {{lit(1), DW_OP_piece, 2, DW_OP_reg0 + 1, DW_OP_piece, 2}, NEEDS_FRAME},
      {{DW_OP_entry_value, 1, DW_OP_reg0 + 8, DW_OP_stack_value}, NEEDS_FRAME},
  };
  for (auto &c : cases) {
    symbol *s = variable("v", bt_->bt_int, c.b);
    EXPECT_EQ(s->impl().ops_computed->get_symbol_read_needs(s), c.needs) << c.b.size();
  }
}

TEST_F(LocTest, FrameBaseOfAFunction) {
  target_.set(30, 0x5000);
  // The default frame base is %fp + 0.
  EXPECT_EQ(functions_[0].impl().ops_block->get_frame_base(&functions_[0], frame_at(0)), 0x5000u);
  unit_.text_offset = 0;
  {
    // A stand-alone service that answers every frame with the same CFA, so the expected base is a
    // fixed number.
    struct : dwarf_cfa_services {
      CORE_ADDR canonical_address(frame_info *) override { return 0x8800; }
    } cfa;
    // Installed for this block only; the last check of the test depends on the service being gone
    // again.
    zektest::scoped_hooks<dwarf_cfa_services> installed(cfa);
    set_frame_base(0, {DW_OP_call_frame_cfa});
    EXPECT_EQ(functions_[0].impl().ops_block->get_frame_base(&functions_[0], frame_at(0)), 0x8800u);
  }
  // Without CFI the frame base is unavailable, and so is the variable.
  EXPECT_TRUE(value_fully_unavailable(eval_as(bt_->bt_int, {DW_OP_fbreg, 0})));
}

// ---- descriptions

TEST_F(LocTest, DescriptionsOfEachForm) {
  // The simple forms are put in words and the others are disassembled with the offset of each
  // operation. For DW_OP_skip the printed target is absolute: the operation is at 5, takes three
  // bytes and skips 1, which gives 9.
  struct {
    bytes b;
    // For DW_OP_fbreg the text shows the offset in the frame base and the variable's own offset
    // side by side, hence "0+-20".
    const char *text;
  } cases[] = {
      {{DW_OP_reg0 + 8}, "a variable in $o0"},
      {{DW_OP_regx, 0xf4, 0x03}, "a variable in $bad_register_number"},
      {{DW_OP_fbreg, 0x6c}, "a variable at frame base reg $fp offset 0+-20"},
      {{DW_OP_reg0 + 3, DW_OP_piece, 4, DW_OP_piece, 4, DW_OP_reg0 + 4, DW_OP_piece, 4},
       "a variable in $g3 [4-byte piece], and an empty 4-byte piece, and a variable in $g4 "
       "[4-byte piece]"},
      {{DW_OP_reg0 + 3, DW_OP_bit_piece, 3, 5}, "a variable in $g3 [3-bit piece, offset 5 bits]"},
      {{lit(5), DW_OP_stack_value}, "the constant 5"},
      {{lit(5)}, "a complex DWARF expression:\n     0: DW_OP_lit5\n"},
      {{DW_OP_addr, 0, 0, 0x10, 0, DW_OP_GNU_push_tls_address},
       "a thread-local variable at offset 0x1000 in the thread-local storage for `prog'"},
      {{DW_OP_const4u, 0, 0, 0, 0x20, DW_OP_form_tls_address},
       "a thread-local variable at offset 0x20 in the thread-local storage for `prog'"},
      {{DW_OP_breg0 + 14, 0x60, DW_OP_deref, DW_OP_plus_uconst, 4, DW_OP_skip, 0, 1, DW_OP_nop,
        DW_OP_bregx, 30, 8},
       "a complex DWARF expression:\n     0: DW_OP_breg14 -32 [$sp]\n     2: DW_OP_deref\n"
       "     3: DW_OP_plus_uconst 4\n     5: DW_OP_skip to 9\n     8: DW_OP_nop\n"
       "     9: DW_OP_bregx register 30 [$fp] offset 8\n"},
      {{DW_OP_entry_value, 1, DW_OP_reg0 + 8, DW_OP_stack_value},
       "a complex DWARF expression:\n     0: DW_OP_entry_value\n       2: DW_OP_reg8 [$o0]\n"
       "     3: DW_OP_stack_value\n"},
      {{DW_OP_lit1, DW_OP_piece, 2, lit(1)},
       "a complex DWARF expression:\n     0: DW_OP_lit1\n    [2-byte piece], and a complex DWARF "
       "expression:\n     3: DW_OP_lit1\n"},
      {{DW_OP_reg0 + 3, lit(1)},
       "a variable in $g3<error: Corrupted DWARF2 expression for \"v\".>"},
      {{0x07}, "a complex DWARF expression:\n<error: Unrecognized DWARF opcode 0x07 at 0>"},
  };
  for (auto &c : cases) {
    symbol *s = variable("v", bt_->bt_int, c.b);
    // The pc lies in callee, whose frame base the DW_OP_fbreg case is described with.
    EXPECT_EQ(describe(s, 0x4004), c.text);
  }
}

TEST_F(LocTest, TypedOperandsAndFullDisassembly) {
  // The operand 0x30 names a type by its DIE offset, which the unit has to resolve before the name
  // can be printed.
  unit_.unit_types[0x30] = bt_->bt_int;
  symbol *s =
      variable("v", bt_->bt_int, {DW_OP_GNU_const_type, 0x30, 4, 0, 0, 0, 5, DW_OP_stack_value});
  // The typed constant takes seven bytes: the opcode, the type, the size 4 and four data bytes.
  // The next operation is therefore listed at 7.
  EXPECT_EQ(describe(s, 0x4004),
            "a complex DWARF expression:\n     0: DW_OP_GNU_const_type<int [0x30]>\n"
            "     7: DW_OP_stack_value\n");
  symbol *r = variable("r", bt_->bt_int, {DW_OP_reg0 + 3, DW_OP_piece, 4});
  // A global setting, put back before the checks so that neither the last description nor another
  // test sees it.
  dwarf_always_disassemble() = true;
  std::string text = describe(r, 0x4004);
  dwarf_always_disassemble() = false;
  EXPECT_EQ(
      text,
      "a complex DWARF expression:\n     0: DW_OP_reg3 [$g3]\n     1: DW_OP_piece 4 (bytes)\n");
  EXPECT_EQ(describe(r, 0x4004), "a variable in $g3 [4-byte piece]");
}

TEST_F(LocTest, FrameBaseFormsOfTheDescription) {
  symbol *s = variable("a", bt_->bt_int, {DW_OP_fbreg, 0x6c});
  set_frame_base(0, {DW_OP_call_frame_cfa});
  // A CFA frame base names no register, so the description falls back to the disassembly.
  EXPECT_EQ(describe(s, 0x4004), "a complex DWARF expression:\n     0: DW_OP_fbreg -20\n");
  set_frame_base(0, {DW_OP_reg0 + 30});
  // A frame base that is the register itself reads the same as the register with offset 0.
  EXPECT_EQ(describe(s, 0x4004), "a variable at frame base reg $fp offset 0+-20");
  set_frame_base(0, {DW_OP_breg0 + 30, 8, DW_OP_deref});
  // Only a lone register and offset can be put in words; the extra DW_OP_deref is an error, not a
  // fallback.
  EXPECT_EQ(describe(s, 0x4004), "<error: Unexpected opcode after DW_OP_breg30 for symbol \"a\".>");
  // The frame base belongs to the function at the pc, and no block covers 0x9000.
  EXPECT_EQ(describe(s, 0x9000), "<error: No block found for address for symbol \"a\".>");
}

TEST_F(LocTest, ListDescription) {
  unit_.text_offset = 0;
  // A range for 0x4000 to 0x4010, then a base selection (0xffffffff and the new base 0x5000), then
  // the offsets 0 to 8, which are printed as 0x5000 to 0x5008, and the end pair.
  bytes list = {0,
                0,
                0x40,
                0,
                0,
                0,
                0x40,
                0x10,
                0,
                1,
                DW_OP_reg0 + 8,
                0xff,
                0xff,
                0xff,
                0xff,
                0,
                0,
                0x50,
                0,
                0,
                0,
                0,
                0,
                0,
                0,
                0,
                8,
                0,
                2,
                lit(3),
                DW_OP_stack_value,
                0,
                0,
                0,
                0,
                0,
                0,
                0,
                0};
  symbol *s = list_variable("v", bt_->bt_int, list);
  EXPECT_EQ(describe(s, 0x4004),
            "multi-location:\n  Range 0x4000-0x4010: a variable in $o0\n  Base address 0x5000"
            "  Range 0x5000-0x5008: the constant 3\n");
  // The entry claims an expression of nine bytes and one byte is left.
  symbol *bad = list_variable("w", bt_->bt_int, {0, 0, 0x40, 0, 0, 0, 0x40, 0x10, 0, 9, 1});
  EXPECT_EQ(describe(bad, 0x4004),
            "multi-location:\n<error: Corrupted DWARF expression for symbol \"w\".>");
}

// ---- entry values

class EntryValueTest : public LocTest {
 protected:
  // The base set-up zeroes the save areas, so the caller's %l6 has to be written after it.
  void SetUp() override {
    LocTest::SetUp();
    // Frame 1 called frame 0's function; its return address is func_of(1) + 8.
    site_.pc = func_of(1) + 8;
    site_.target_kind = FIELD_LOC_KIND_PHYSADDR;
    // The recorded target has to be the function of the callee's frame; a test below changes it to
    // get a mismatch.
    site_.physaddr = func_of(0);
    site_.per_cu = unit_.per_cu();
    // The parameter is DWARF register 8 in the callee, and its value is an expression to be
    // evaluated in the caller: %l6 + 4 = 0x904.
    call_site_parameter p;
    p.kind = PARAM_KIND_DWARF_REGISTER;
    p.u.dwarf_register = 8;
    p.value = param_value_.data();
    p.value_size = param_value_.size();
    // The list takes a copy, so later changes have to be made to site_.parameters[0].
    site_.parameters.push_back(p);
    // Call sites are found by the return address, which is the pc of frame 1.
    unit_.call_sites[site_.pc] = &site_;
    // The caller's %l6 (DWARF 22) as the callee saved it.
    target_.put_words(save_of(0) + 4 * 22, {0x900});
  }
  bytes param_value_ = {DW_OP_breg0 + 22, 4};
  call_site site_;
};

TEST_F(EntryValueTest, ValueComesFromTheCallersExpression) {
  value *v = eval_as(bt_->bt_int, {DW_OP_entry_value, 1, DW_OP_reg0 + 8, DW_OP_stack_value});
  // Register 8 itself is not read; 0x904 comes from the caller's 0x900 plus 4.
  EXPECT_EQ(as_long(v), 0x904);
  symbol *s = variable("x", bt_->bt_int, {DW_OP_reg0 + 8});
  // The same answer without DW_OP_entry_value in the expression: a variable in a plain register is
  // looked up as a parameter of the call.
  EXPECT_EQ(as_long(s->impl().ops_computed->read_variable_at_entry(s, frame_at(0))), 0x904);
}

TEST_F(EntryValueTest, FailuresAreOptimizedOut) {
  // The caller of frame 1 has no call site at its pc.
  entry_values_debug() = 1;
  // Frame 1 was called from 0x4028 by the fake stack, and no call site is recorded there.
  value *v = eval_as(bt_->bt_int, {DW_OP_entry_value, 1, DW_OP_reg0 + 8, DW_OP_stack_value}, 1);
  EXPECT_TRUE(value_fully_optimized_out(v));
  // The value alone does not tell why it is missing, so the debug output is checked for the
  // reason.
  EXPECT_NE(out_.string().find("DW_OP_entry_value resolving cannot find DW_TAG_call_site"),
            std::string::npos)
      << out_.string();
  // Global, so it is switched off again for the tests that follow.
  entry_values_debug() = 0;
  // No parameter for that register.
  value *w = eval_as(bt_->bt_int, {DW_OP_entry_value, 1, DW_OP_reg0 + 9, DW_OP_stack_value});
  EXPECT_TRUE(value_fully_optimized_out(w));
  // The call site now claims to call 0x4050, which is not where frame 0 is, so its parameters
  // can't be used.
  site_.physaddr = func_of(5);
  EXPECT_TRUE(value_fully_optimized_out(
      eval_as(bt_->bt_int, {DW_OP_entry_value, 1, DW_OP_reg0 + 8, DW_OP_stack_value})));
}

TEST_F(EntryValueTest, SelfTailCallHasNoEntryValue) {
  call_site tail;
  tail.pc = func_of(0) + 4;
  tail.target_kind = FIELD_LOC_KIND_PHYSADDR;
  tail.physaddr = func_of(0);
  // Tail calls are looked up by the type of the function that makes them, here callee's own.
  unit_.tail_calls[functions_[0].sym_type] = &tail;
  // If callee can call itself, its registers may belong to a later round than the one the call
  // site describes, so the entry value is refused.
  std::string err = error_of([&] {
    value_at_entry_for_parameter(bt_->bt_int, frame_at(0), PARAM_KIND_DWARF_REGISTER,
                                 call_site_parameter_u{8});
  });
  EXPECT_EQ(err,
            "DW_OP_entry_value resolving has found function \"???\" at 0x4000 can call "
            "itself via tail calls");
}

TEST_F(EntryValueTest, ReferenceWithoutDataValue) {
  // For a reference the register value is an address. What it referred to at entry needs a second
  // expression, which the parameter lacks at first.
  type *ref = lvalue_reference_type_of(bt_->bt_int);
  EXPECT_EQ(error_of([&] {
              value_at_entry_for_parameter(ref, frame_at(0), PARAM_KIND_DWARF_REGISTER,
                                           call_site_parameter_u{8});
            }),
            "Cannot resolve DW_AT_call_data_value");
  bytes data = {lit(9)};
  // Points at the local bytes above, which live until the end of the test.
  site_.parameters[0].data_value = data.data();
  site_.parameters[0].data_value_size = data.size();
  value *r = value_at_entry_for_parameter(ref, frame_at(0), PARAM_KIND_DWARF_REGISTER,
                                          call_site_parameter_u{8});
  // The referenced int is 9 as the caller described it, without reading memory at 0x904.
  EXPECT_EQ(as_long(value_strip_reference(r)), 9);
}

TEST_F(EntryValueTest, TailCallChains) {
  // A return type of its own keeps the caller's function type apart from the callee's.
  functions_[1].sym_type = function_type_returning(bt_->bt_long);
  // A direct call: a chain of length 0.
  std::unique_ptr<call_site_chain> direct =
      call_site_find_chain_1(farch_.get(), site_.pc, func_of(0) + 4);
  ASSERT_NE(direct, nullptr);
  // No tail calls lie between the two functions. That is a valid, empty chain and not the same as
  // null.
  EXPECT_EQ(direct->length, 0);
  // No call site at the caller's pc: no chain.
  EXPECT_EQ(call_site_find_chain_1(farch_.get(), 0x4444, func_of(0)), nullptr);
}

// ---- agent bytecode

class AgentTest : public LocTest {
 protected:
  // The bytecode of the expression at 0x4004, or the error text.
  std::string compile(const bytes &b, axs_value *loc = nullptr) {
    agent_expr ax;
    ax.scope_address = 0x4004;
    ax.arch = farch_.get();
    axs_value local;
    // Callers that do not pass loc still need a place for the translator to write to.
    axs_value *out = loc ? loc : &local;
    kept_.push_back(b);
    std::string err = error_of([&] {
      dwarf2_compile_expr_to_ax(&ax, out, 4, kept_.back().data(),
                                kept_.back().data() + kept_.back().size(), unit_.per_cu());
    });
    if (!err.empty()) return err;
    std::string hex;
    for (uint8_t c : ax.code()) {
      // Two digits, a space and the terminator.
      char cell[4];
      snprintf(cell, sizeof cell, "%02x ", c);
      hex += cell;
    }
    // Drops the last space; code that is empty gives an empty string, which a lone register relies
    // on.
    if (!hex.empty()) hex.pop_back();
    return hex;
  }
  // Describes the CFA as register 14 plus 96 for every pc. The parameters without a name are left
  // unset.
  static bool cfa_is_sp_plus_96(zekarch *, CORE_ADDR, int *regnum, LONGEST *offset, CORE_ADDR *,
                                const zek_byte **, const zek_byte **) {
    *regnum = 14;
    *offset = 96;
    return true;
  }
};

TEST_F(AgentTest, TranslationsOfEachShape) {
  {
    struct : dwarf_cfa_services {
      bool cfa_rule_for_pc(zekarch *arch, CORE_ADDR pc, int *regnum, LONGEST *offset,
                           CORE_ADDR *text_offset, const zek_byte **start,
                           const zek_byte **end) override {
        return cfa_is_sp_plus_96(arch, pc, regnum, offset, text_offset, start, end);
      }
    } cfa;
    // The hook ends with this block, while the frame base set on the next line stays. The later
    // DW_OP_fbreg case depends on both.
    zektest::scoped_hooks<dwarf_cfa_services> installed(cfa);
    set_frame_base(0, {DW_OP_call_frame_cfa});
    axs_value loc;
    // reg sp, const 96, add, const -20 (const8 and ext 8), add.
    EXPECT_EQ(compile({DW_OP_fbreg, 0x6c}, &loc), "26 00 0e 22 60 02 22 ec 16 08 02");
    // The code leaves an address, and the caller still has to load the variable from it.
    EXPECT_EQ(loc.kind, address_on_stack);
  }

  // An offset of 0 adds no code, neither for DW_OP_breg nor for DW_OP_plus_uconst.
  EXPECT_EQ(compile({DW_OP_breg0 + 1, 0, DW_OP_plus_uconst, 0}), "26 00 01");
  EXPECT_EQ(compile({DW_OP_deref_size, 3}), "Unsupported size 3 in DW_OP_deref_size");
  axs_value pieces;
  // The first piece is the high half: both registers are pushed, swapped, the first is shifted
  // left by 32 bits and the two are joined.
  EXPECT_EQ(compile({DW_OP_reg0 + 1, DW_OP_piece, 4, DW_OP_reg0 + 2, DW_OP_piece, 4}, &pieces),
            "26 00 01 26 00 02 2b 22 20 09 10");
  EXPECT_EQ(pieces.kind, value_on_stack);
  // Two eight-byte pieces do not fit into one stack word.
  EXPECT_EQ(compile({DW_OP_reg0 + 1, DW_OP_piece, 8, DW_OP_reg0 + 2, DW_OP_piece, 8}),
            "Expression pieces exceed word size");
  EXPECT_EQ(compile({DW_OP_piece, 4}), "Cannot translate empty pieces to agent expressions");
  axs_value reg;
  // A variable in a register needs no code; the result is the register number in the axs_value.
  EXPECT_EQ(compile({DW_OP_reg0 + 8}, &reg), "");
  EXPECT_EQ(reg.kind, in_register);
  EXPECT_EQ(reg.register_number, 8);
  // abs: ext 32, dup, const 0, less_signed, log_not, if_goto past the negation.
  EXPECT_EQ(compile({DW_OP_abs}), "16 20 28 22 00 14 0e 20 00 0e 22 00 2b 03");
  // A forward skip lands on the operation after it, or at the end.
  EXPECT_EQ(compile({DW_OP_skip, 0, 1, lit(1), lit(2)}), "21 00 05 22 01 22 02");
  // Skipping nothing at the end jumps to offset 3, just past the jump itself, which counts as a
  // valid target.
  EXPECT_EQ(compile({DW_OP_skip, 0, 0}), "21 00 03");
  EXPECT_EQ(compile({DW_OP_skip, 0, 9}),
            "DWARF expression error: DW_OP_skip target outside the expression");
  EXPECT_EQ(compile({DW_OP_implicit_value, 2, 0x12, 0x34}), "23 12 34");
  // Eight bytes are the most that one stack constant can hold.
  EXPECT_EQ(compile({DW_OP_implicit_value, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
            "Cannot translate DW_OP_implicit_value of 9 bytes");
  EXPECT_EQ(compile({DW_OP_push_object_address}),
            "DWARF operator DW_OP_push_object_address cannot be translated to an agent expression");
  EXPECT_EQ(compile({0x07}),
            "Unknown DWARF operator 0x07 cannot be translated to an agent expression");
  // The frame base is still DW_OP_call_frame_cfa, but the service that knew the CFA was removed
  // with the block above.
  EXPECT_EQ(compile({DW_OP_fbreg, 0x6c}),
            "Could not compute CFA; needed to translate this expression");
  // A DIE whose location calls itself.
  unit_.die_locations[0x40] = {kept_.emplace_back(bytes{DW_OP_call2, 0, 0x40}).data(), 3, false,
                               unit_.per_cu()};
  // The location of DIE 0x40 calls DIE 0x40 again. A depth limit stops the translation, and the
  // message gives the depth reached.
  EXPECT_EQ(compile({DW_OP_call2, 0, 0x40}), "DWARF-2 expression error: Loop detected (257).");
}

TEST_F(AgentTest, PartialLoadsMaskTheExtraBits) {
  agent_expr ax;
  ax.arch = farch_.get();
  access_memory(farch_.get(), &ax, 12);
  // There is no 12-bit load, so 16 bits are loaded and shifted right by 16 - 12 = 4. In big-endian
  // order the wanted bits are the upper ones.
  EXPECT_EQ(ax.code(), (std::vector<uint8_t>{aop_ref16, aop_const8, 4, aop_rsh_unsigned}));
  agent_expr traced;
  traced.trace_fetches = true;
  access_memory(farch_.get(), &traced, 32);
  // The trace operation records the four bytes and has to come before the load, which uses up the
  // address.
  EXPECT_EQ(traced.code(), (std::vector<uint8_t>{aop_trace_quick, 4, aop_ref32}));
}

TEST_F(AgentTest, SymbolsWithoutALocationAtTheScopeAreOptimizedOut) {
  symbol *s = list_variable(
      "v", bt_->bt_int,
      {0, 0, 0x50, 0, 0, 0, 0x50, 0x10, 0, 1, DW_OP_reg0 + 8, 0, 0, 0, 0, 0, 0, 0, 0});
  agent_expr ax;
  ax.scope_address = 0x4004;
  axs_value loc;
  // The only range starts at 0x5000 and the scope is 0x4004, so no expression applies there.
  symbol_dwarf_location_ops(s)->compile_to_agent(s, &ax, &loc);
  EXPECT_TRUE(loc.is_optimized_out);
  // No error and no code; the flag alone tells the caller.
  EXPECT_TRUE(ax.code().empty());
  symbol *e = variable("e", bt_->bt_int, {});
  axs_value eloc;
  symbol_dwarf_location_ops(e)->compile_to_agent(e, &ax, &eloc);
  // An empty expression ends the same way as a list without a match.
  EXPECT_TRUE(eloc.is_optimized_out);
}

// ---- tail-call chains

class ChainTest : public EntryValueTest {
 protected:
  // Functions F, B, C, D, E at 0x8000, 0x8010, ...; each has its own type,
  // so that its tail calls are found by it.
  void SetUp() override {
    EntryValueTest::SetUp();
    for (int i = 0; i < 5; ++i) {
      extra_blocks_[i].start = 0x8000 + 0x10 * static_cast<CORE_ADDR>(i);
      extra_blocks_[i].end = extra_blocks_[i].start + 0x10;
      extra_blocks_[i].function = &extra_functions_[i];
      extra_functions_[i].linkage_name = "fn";
      // A function type of its own for each: one more parameter each.
      type *params[5] = {bt_->bt_int, bt_->bt_int, bt_->bt_int, bt_->bt_int, bt_->bt_int};
      // The types have to differ, because the unit keeps its tail-call lists by function type;
      // functions of one type would share a list.
      extra_functions_[i].sym_type =
          lookup_function_type_with_arguments(bt_->bt_int, i + 1, params);
      extra_functions_[i].value.blk = &extra_blocks_[i];
      // Makes the new functions visible to the lookups set up by LocTest.
      active_blocks().push_back(&extra_blocks_[i]);
    }
    // The call in caller now enters F, the start of every path in these tests.
    site_.physaddr = fn(F);
  }
  enum { F, B, C, D, E };
  CORE_ADDR fn(int i) { return extra_blocks_[i].start; }
  // A tail call site in function `from` to function `to`, after the
  // function's other sites.
  call_site *tail(int from, int to) {
    auto site = std::make_unique<call_site>();
    // The running count gives each site its own pc. Up to six sites stay inside the 0x10 bytes of
    // a function: 4 + 2 * 5 = 14.
    site->pc = fn(from) + 4 + 2 * static_cast<CORE_ADDR>(sites_.size());
    site->target_kind = FIELD_LOC_KIND_PHYSADDR;
    site->physaddr = fn(to);
    call_site *&head = unit_.tail_calls[extra_functions_[from].sym_type];
    // Follows the links to the end, so sites are tried in the order in which a test adds them.
    call_site **link = &head;
    while (*link) link = &(*link)->tail_call_next;
    *link = site.get();
    sites_.push_back(std::move(site));
    return sites_.back().get();
  }
  block extra_blocks_[5];
  symbol extra_functions_[5];
  // Owns the sites that the unit's lists link together by plain pointers.
  std::vector<std::unique_ptr<call_site>> sites_;
};

TEST_F(ChainTest, AmbiguousPathsGiveNoChain) {
  tail(F, B);
  tail(F, C);
  tail(B, D);
  tail(C, D);
  entry_values_debug() = 1;
  // Both F, B, D and F, C, D are possible. They share neither their first nor their last call
  // site, so nothing is certain about the frames between.
  EXPECT_EQ(call_site_find_chain_1(farch_.get(), site_.pc, fn(D) + 4), nullptr);
  entry_values_debug() = 0;
  // The bar separates the known callers from the known callees; with both sides empty the
  // candidates have been reduced to nothing.
  EXPECT_NE(log_.string().find("tailcall: reduced: |"), std::string::npos) << log_.string();
  EXPECT_NE(out_.string().find("There are no unambiguously determinable intermediate callers or "
                               "callees between caller function"),
            std::string::npos)
      << out_.string();
}

TEST_F(ChainTest, CommonCallersAreKept) {
  call_site *s1 = tail(F, C);
  call_site *t1 = tail(C, D);
  tail(C, E);
  tail(E, D);
  // The candidates are F, C, D and F, C, E, D. They agree on the first call site, from F to C, and
  // then part.
  std::unique_ptr<call_site_chain> chain = call_site_find_chain_1(farch_.get(), site_.pc, fn(D));
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(chain->callers, 1);
  // The last call into D comes from C in one candidate and from E in the other, so no callee side
  // is certain.
  EXPECT_EQ(chain->callees, 0);
  // The chain keeps the sites of the shorter candidate, and callers says how many of them can be
  // relied on.
  EXPECT_EQ(chain->length, 2);
  EXPECT_EQ(chain->call_sites[0], s1);
  EXPECT_EQ(chain->call_sites[1], t1);
}

TEST_F(ChainTest, OneTailCallPath) {
  call_site *s1 = tail(F, C);
  call_site *t1 = tail(C, D);
  std::unique_ptr<call_site_chain> chain = call_site_find_chain_1(farch_.get(), site_.pc, fn(D));
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(chain->length, 2);
  // With a single path every site is certain from either end, so callers and callees both equal
  // the length.
  EXPECT_EQ(chain->callers, 2);
  EXPECT_EQ(chain->callees, 2);
  EXPECT_EQ(chain->call_sites[0], s1);
  EXPECT_EQ(chain->call_sites[1], t1);
}

}  // namespace
}  // namespace zektest
