// clang's word pieces of 64-bit SPARC values put in memory order as a
// location is read, proved from the function's code: the argument's words
// low word first exchanged (single expressions, list entries, at the start
// and carried on after a copy), pieces already in memory order and
// computed values left, in registers and in frame slots, and for the
// 64-bit members of a record in pieces, and an order the code cannot prove (a value bound
// later in the argument's registers, a register reloaded from a slot that
// may have been overwritten) optimized out;
// every LLVM front end's units corrected alike, other producers' units
// and those the compiler step rewrote left as written.
#include <string>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "zek/dwarf/unit_services.h"
#include "zek/support/scope_exit.h"
#include "zek/tests/dwarf/sparc_insns.h"
#include "zek/symtab/symfile.h"
#include "zek/tests/dwarf/local_locations.h"
#include "zek/tests/dwarf_test_env.h"
#include "tests/support/param_name.h"

namespace {

using namespace dwarftest;
using namespace sparctest;
using bytes = std::vector<uint8_t>;

constexpr uint8_t piece = DW_OP_piece;
constexpr uint8_t reg(int n) { return uint8_t(DW_OP_reg0 + n); }
constexpr uint8_t breg_fp = uint8_t(DW_OP_breg0 + fp);

// f's code.  A: the argument stays in %i0:%i1 past a call, its low word is
// then copied to %i5 and its high word overwritten.
const std::vector<uint32_t> code_a = {save(96),           call(100), nop(), mov(i1, i5),
                                      add_imm(i0, 1, i0), nop(),     ret(), restore()};
// B: on one path %i1 gets another value before the call at 0x14.
const std::vector<uint32_t> code_b = {save(96), cmp_imm(i2, 0), branch(9, false, 3),
                                      nop(),    mov(i3, i1),    call(100),
                                      nop(),    ret(),          restore()};
// D: %i1 reloaded at 0x10 from a slot a store through a pointer may have
// overwritten.
const std::vector<uint32_t> code_d = {save(96),      st(i1, fp, -8), add_imm(fp, -8, l1),
                                      st(g0, l1, 0), ld(fp, -8, i1), call(100),
                                      nop(),         ret(),          restore()};
// C: the argument copied upward, high word to %i3 and low word to %i2.
const std::vector<uint32_t> code_c = {save(96), mov(i1, i2), mov(i0, i3), call(100),
                                      nop(),    ret(),       restore()};
// E: the argument's words spilled to [%fp-4] (low) and [%fp-8] (high) at
// the start, then kept there past a call.
const std::vector<uint32_t> code_e = {save(96), st(i1, fp, -4),     st(i0, fp, -8), call(100),
                                      nop(),    add_imm(i0, 1, i0), ret(),          restore()};
// F: a computed pair loaded into %l0:%l1 and spilled whole to
// [%fp-16] (the even register's word there, the odd one's at [%fp-12]),
// kept there past a call.  G: the same words stored one by one.  H: the
// pair spilled on the fall-through path only.  J: the low word's slot
// overwritten after the spill.
const std::vector<uint32_t> code_f = {save(96), ldd(i2, 0, l0), std_(l0, fp, -16), call(100),
                                      nop(),    ret(),          restore()};
const std::vector<uint32_t> code_g = {save(96),  ldd(i2, 0, l0), st(l0, fp, -16), st(l1, fp, -12),
                                      call(100), nop(),          ret(),           restore()};
const std::vector<uint32_t> code_h = {
    save(96), ldd(i2, 0, l0),    cmp_imm(i3, 0), branch(9, false, 3),
    nop(),    std_(l0, fp, -16), call(100),      nop(),
    ret(),    restore()};
const std::vector<uint32_t> code_j = {save(96),        ldd(i2, 0, l0), std_(l0, fp, -16),
                                      st(g0, fp, -12), call(100),      nop(),
                                      ret(),           restore()};
// K: the pair spilled whole in the delay slot of a call (the frame large
// enough for the slot to lie below the callee's argument words).
const std::vector<uint32_t> code_k = {save(128),         ldd(i2, 0, l0), call(100),
                                      std_(l0, fp, -16), ret(),          restore()};
// A function without a frame: the argument words stay in %o0 on.
const std::vector<uint32_t> code_leaf = {retl(), nop()};

// One location: a list entry over [from, to) of f, or with from < 0 the
// single expression.
struct located {
  int from, to;
  bytes expr;
};

struct piece_case {
  const char *name;
  const char *producer;
  bool int_before;   // an int parameter before v
  const char *type;  // of v: "long long", "double", "struct" or "members"
  bool variable;     // v is a local variable, not a parameter
  std::vector<uint32_t> code;
  std::vector<located> in;
  std::vector<bytes> out;
};

constexpr const char *clang = "clang version 14.0.6";

const piece_case piece_cases[] = {
    {"expression",
     clang,
     false,
     "long long",
     false,
     code_a,
     {{-1, -1, {reg(i1), piece, 4, reg(i0), piece, 4}}},
     {{reg(i0), piece, 4, reg(i1), piece, 4}}},
    {"expression_memory_order",
     clang,
     false,
     "long long",
     false,
     code_a,
     {{-1, -1, {reg(i0), piece, 4, reg(i1), piece, 4}}},
     {{reg(i0), piece, 4, reg(i1), piece, 4}}},
    // No code to read (a debug file without the program's): no order is
    // proved, either way round.
    {"no_code",
     clang,
     false,
     "long long",
     false,
     {},
     {{-1, -1, {reg(i1), piece, 4, reg(i0), piece, 4}}},
     {{}}},
    {"no_code_memory_order",
     clang,
     false,
     "double",
     false,
     {},
     {{-1, -1, {reg(i0), piece, 4, reg(i1), piece, 4}}},
     {{}}},
    {"second_word",
     "Debian clang version 14.0.6",
     true,
     "long long",
     false,
     code_a,
     {{-1, -1, {reg(i2), piece, 4, reg(i1), piece, 4}}},
     {{reg(i1), piece, 4, reg(i2), piece, 4}}},
    {"leaf",
     clang,
     true,
     "long long",
     false,
     code_leaf,
     {{-1, -1, {reg(o2), piece, 4, reg(o1), piece, 4}}},
     {{reg(o1), piece, 4, reg(o2), piece, 4}}},
    // One word, low word first: the low word's, the high word's.
    {"low_word_alone",
     clang,
     false,
     "long long",
     false,
     code_a,
     {{-1, -1, {reg(i1), piece, 4}}},
     {{piece, 4, reg(i1), piece, 4}}},
    {"high_word_alone",
     clang,
     false,
     "long long",
     false,
     code_a,
     {{-1, -1, {piece, 4, reg(i0), piece, 4}}},
     {{reg(i0), piece, 4}}},
    // Lists.  From the function's first instruction, before its SAVE.
    {"list_from_entry",
     clang,
     true,
     "long long",
     false,
     code_a,
     {{0x00, 0x10, {reg(i2), piece, 4, reg(i1), piece, 4}}},
     {{reg(i1), piece, 4, reg(i2), piece, 4}}},
    // Copied upward: in memory order already, and low word first.
    {"copied_upward",
     clang,
     false,
     "double",
     false,
     code_c,
     {{0x0c, 0x1c, {reg(i3), piece, 4, reg(i2), piece, 4}}},
     {{reg(i3), piece, 4, reg(i2), piece, 4}}},
    {"copied_upward_low_first",
     clang,
     false,
     "double",
     false,
     code_c,
     {{0x0c, 0x1c, {reg(i2), piece, 4, reg(i3), piece, 4}}},
     {{reg(i3), piece, 4, reg(i2), piece, 4}}},
    // A local bound with the copy of the low word to %i5.
    {"bound_by_copy",
     clang,
     false,
     "long long",
     true,
     code_a,
     {{0x10, 0x14, {reg(i5), piece, 4}}},
     {{piece, 4, reg(i5), piece, 4}}},
    // Carried on once the high word was overwritten.
    {"carried_on",
     clang,
     false,
     "long long",
     false,
     code_a,
     {{0x04, 0x14, {reg(i1), piece, 4, reg(i0), piece, 4}}, {0x14, 0x18, {reg(i1), piece, 4}}},
     {{reg(i0), piece, 4, reg(i1), piece, 4}, {piece, 4, reg(i1), piece, 4}}},
    // Bound anew after the body began, no code moving a word: the
    // argument's words exchanged in memory order, or the argument low word
    // first.  Not provable.
    {"bound_later",
     clang,
     false,
     "long long",
     false,
     code_a,
     {{0x04, 0x08, {reg(i1), piece, 4}}, {0x08, 0x14, {reg(i1), piece, 4, reg(i0), piece, 4}}},
     {{piece, 4, reg(i1), piece, 4}, {}}},
    // A parameter's first location is its argument, wherever it starts; a
    // local's first, bound later, may be the argument's words exchanged.
    {"parameter_bound_in_body",
     clang,
     false,
     "long long",
     false,
     code_a,
     {{0x08, 0x14, {reg(i1), piece, 4, reg(i0), piece, 4}}},
     {{reg(i0), piece, 4, reg(i1), piece, 4}}},
    {"local_bound_in_body",
     clang,
     false,
     "long long",
     true,
     code_a,
     {{0x08, 0x14, {reg(i1), piece, 4, reg(i0), piece, 4}}},
     {{}}},
    // DW_OP_regx of a register below 32 is DW_OP_regN written long: read
    // alike, with no meaning of its own.
    {"regx_as_regN_parameter",
     clang,
     false,
     "long long",
     false,
     code_a,
     {{0x04, 0x08, {DW_OP_regx, i1, piece, 4}},
      {0x08, 0x14, {DW_OP_regx, i1, piece, 4, DW_OP_regx, i0, piece, 4}}},
     {{piece, 4, reg(i1), piece, 4}, {}}},
    {"regx_as_regN_local",
     clang,
     false,
     "long long",
     true,
     code_a,
     {{0x08, 0x14, {DW_OP_regx, i1, piece, 4, DW_OP_regx, i0, piece, 4}}},
     {{}}},
    // The paths to 0x14 disagree on %i1: no argument location, clang's
    // order.
    {"paths_disagree",
     clang,
     false,
     "long long",
     false,
     code_b,
     {{0x14, 0x1c, {reg(i1), piece, 4, reg(i0), piece, 4}}},
     {{reg(i1), piece, 4, reg(i0), piece, 4}}},
    // Registers past the parameters' words hold no argument.
    {"past_the_parameters",
     clang,
     false,
     "long long",
     false,
     code_a,
     {{0x04, 0x14, {reg(i3), piece, 4, reg(i2), piece, 4}}},
     {{reg(i3), piece, 4, reg(i2), piece, 4}}},
    // Nothing tells what %i1 holds.
    {"register_not_known",
     clang,
     false,
     "long long",
     false,
     code_d,
     {{0x14, 0x1c, {reg(i1), piece, 4, reg(i0), piece, 4}}},
     {{}}},
    // A computed high word beside the argument's low word: clang's order.
    {"computed_high_word",
     clang,
     false,
     "long long",
     false,
     code_a,
     {{0x14, 0x18, {reg(i5), piece, 4, reg(i0), piece, 4}}},
     {{reg(i5), piece, 4, reg(i0), piece, 4}}},
    {"local_copy",
     clang,
     false,
     "long long",
     true,
     code_a,
     {{0x04, 0x14, {reg(i1), piece, 4, reg(i0), piece, 4}}},
     {{reg(i0), piece, 4, reg(i1), piece, 4}}},
    {"list_other_first",
     clang,
     false,
     "long long",
     false,
     code_a,
     {{0x00, 0x04, {DW_OP_lit1, DW_OP_stack_value}},
      {0x04, 0x14, {reg(i1), piece, 4, reg(i0), piece, 4}}},
     {{DW_OP_lit1, DW_OP_stack_value}, {reg(i0), piece, 4, reg(i1), piece, 4}}},
    {"other_producer",
     "GNU C17 12.2.0",
     false,
     "long long",
     false,
     code_a,
     {{-1, -1, {reg(i1), piece, 4, reg(i0), piece, 4}}},
     {{reg(i1), piece, 4, reg(i0), piece, 4}}},
    // Every LLVM front end's unit but one the compiler step has rewritten.
    {"rustc",
     "clang LLVM (rustc version 1.95.0 (59807616e 2026-04-14))",
     false,
     "long long",
     false,
     code_a,
     {{-1, -1, {reg(i1), piece, 4, reg(i0), piece, 4}}},
     {{reg(i0), piece, 4, reg(i1), piece, 4}}},
    {"ldc",
     "LDC 1.30.0 (LLVM 14.0.6)",
     false,
     "long long",
     false,
     code_a,
     {{-1, -1, {reg(i1), piece, 4, reg(i0), piece, 4}}},
     {{reg(i0), piece, 4, reg(i1), piece, 4}}},
    {"flang",
     "Debian flang version 19.1.7",
     false,
     "long long",
     false,
     code_a,
     {{-1, -1, {reg(i1), piece, 4, reg(i0), piece, 4}}},
     {{reg(i0), piece, 4, reg(i1), piece, 4}}},
    {"compiler_step_0",
     "Debian clang version 14.0.6 (ocra compiler step 0)",
     false,
     "long long",
     false,
     code_a,
     {{-1, -1, {reg(i1), piece, 4, reg(i0), piece, 4}}},
     {{reg(i0), piece, 4, reg(i1), piece, 4}}},
    {"compiler_step_1",
     "Debian clang version 14.0.6 (ocra compiler step 1)",
     false,
     "long long",
     false,
     code_a,
     {{-1, -1, {reg(i1), piece, 4, reg(i0), piece, 4}}},
     {{reg(i1), piece, 4, reg(i0), piece, 4}}},
    {"clangd",
     "clangd version 14.0.6",
     false,
     "long long",
     false,
     code_a,
     {{-1, -1, {reg(i1), piece, 4, reg(i0), piece, 4}}},
     {{reg(i1), piece, 4, reg(i0), piece, 4}}},
    {"record",
     clang,
     false,
     "struct",
     false,
     code_a,
     {{-1, -1, {reg(i1), piece, 4, reg(i0), piece, 4}}},
     {{reg(i1), piece, 4, reg(i0), piece, 4}}},
    // Frame slots.  Spilled at the start and carried on from the argument's
    // registers, low word first; in memory order; as the frame base.
    {"slots_carried_on",
     clang,
     false,
     "long long",
     false,
     code_e,
     {{0x04, 0x10, {reg(i1), piece, 4, reg(i0), piece, 4}},
      {0x10,
       0x20,
       {uint8_t(DW_OP_breg0 + fp), 0x7c, piece, 4, uint8_t(DW_OP_breg0 + fp), 0x78, piece, 4}}},
     {{reg(i0), piece, 4, reg(i1), piece, 4},
      {uint8_t(DW_OP_breg0 + fp), 0x78, piece, 4, uint8_t(DW_OP_breg0 + fp), 0x7c, piece, 4}}},
    {"slots_memory_order",
     clang,
     false,
     "double",
     false,
     code_e,
     {{0x10,
       0x20,
       {uint8_t(DW_OP_breg0 + fp), 0x78, piece, 4, uint8_t(DW_OP_breg0 + fp), 0x7c, piece, 4}}},
     {{uint8_t(DW_OP_breg0 + fp), 0x78, piece, 4, uint8_t(DW_OP_breg0 + fp), 0x7c, piece, 4}}},
    {"slots_as_frame_base",
     clang,
     false,
     "double",
     false,
     code_e,
     {{-1, -1, {DW_OP_fbreg, 0x7c, piece, 4, DW_OP_fbreg, 0x78, piece, 4}}},
     {{DW_OP_fbreg, 0x78, piece, 4, DW_OP_fbreg, 0x7c, piece, 4}}},
    // A local found in the slots after the body began, carried on from no
    // argument location: maybe the argument's words exchanged.
    {"slots_local_bound_later",
     clang,
     false,
     "long long",
     true,
     code_e,
     {{0x10,
       0x20,
       {uint8_t(DW_OP_breg0 + fp), 0x7c, piece, 4, uint8_t(DW_OP_breg0 + fp), 0x78, piece, 4}}},
     {{}}},
    // After the store through a pointer nothing tells what [%fp-8] holds.
    {"slot_not_known",
     clang,
     false,
     "long long",
     false,
     code_d,
     {{0x14,
       0x1c,
       {uint8_t(DW_OP_breg0 + fp), 0x7c, piece, 4, uint8_t(DW_OP_breg0 + fp), 0x78, piece, 4}}},
     {{}}},
    // A pair spilled whole: clang names each word's slot as the other's
    // ([%fp-16+4] for the high word); each goes to the slot the spill
    // put it in, the low word alone too.
    {"whole_spill",
     clang,
     false,
     "long long",
     true,
     code_f,
     {{0x08, 0x0c, {reg(l0), piece, 4, reg(l1), piece, 4}},
      {0x0c, 0x1c, {breg_fp, 0x70, DW_OP_plus_uconst, 4, piece, 4, breg_fp, 0x70, piece, 4}}},
     {{reg(l0), piece, 4, reg(l1), piece, 4}, {breg_fp, 0x70, piece, 4, breg_fp, 0x74, piece, 4}}},
    {"whole_spill_one_word",
     clang,
     false,
     "double",
     true,
     code_f,
     {{0x0c, 0x1c, {breg_fp, 0x70, DW_OP_plus_uconst, 4, piece, 4}}},
     {{breg_fp, 0x70, piece, 4}}},
    // From the call whose slot spills the pair: as past the slot.
    {"whole_spill_in_a_call_slot",
     clang,
     false,
     "long long",
     true,
     code_k,
     {{0x08, 0x18, {breg_fp, 0x70, DW_OP_plus_uconst, 4, piece, 4, breg_fp, 0x70, piece, 4}}},
     {{breg_fp, 0x70, piece, 4, breg_fp, 0x74, piece, 4}}},
    // Stored word by word, each slot holds its own register's word.
    {"word_stores",
     clang,
     false,
     "long long",
     true,
     code_g,
     {{0x10, 0x20, {breg_fp, 0x74, piece, 4, breg_fp, 0x70, piece, 4}}},
     {{breg_fp, 0x74, piece, 4, breg_fp, 0x70, piece, 4}}},
    {"whole_spill_on_one_path",
     clang,
     false,
     "long long",
     true,
     code_h,
     {{0x18, 0x28, {breg_fp, 0x70, DW_OP_plus_uconst, 4, piece, 4, breg_fp, 0x70, piece, 4}}},
     {{}}},
    {"whole_spill_overwritten",
     clang,
     false,
     "long long",
     true,
     code_j,
     {{0x10, 0x20, {breg_fp, 0x70, DW_OP_plus_uconst, 4, piece, 4, breg_fp, 0x70, piece, 4}}},
     {{}}},
    // A record parameter passed as its members {int x; long long id;}:
    // id came in %i1:%i2, high word first.
    {"members_low_word_first",
     clang,
     false,
     "members",
     false,
     code_a,
     {{-1, -1, {reg(i0), piece, 4, piece, 4, reg(i2), piece, 4, reg(i1), piece, 4}}},
     {{reg(i0), piece, 4, piece, 4, reg(i1), piece, 4, reg(i2), piece, 4}}},
    {"members_memory_order",
     clang,
     false,
     "members",
     false,
     code_a,
     {{0x04, 0x14, {reg(i0), piece, 4, piece, 4, reg(i1), piece, 4, reg(i2), piece, 4}}},
     {{reg(i0), piece, 4, piece, 4, reg(i1), piece, 4, reg(i2), piece, 4}}},
    // id's words first located in the body: still its argument's.
    {"member_first_located_later",
     clang,
     false,
     "members",
     false,
     code_a,
     {{0x00, 0x08, {reg(i0), piece, 4}},
      {0x08, 0x14, {reg(i0), piece, 4, piece, 4, reg(i2), piece, 4, reg(i1), piece, 4}}},
     {{reg(i0), piece, 4}, {reg(i0), piece, 4, piece, 4, reg(i1), piece, 4, reg(i2), piece, 4}}},
    // Only id's bytes are not known.
    {"member_not_known",
     clang,
     false,
     "members",
     false,
     code_d,
     {{0x14, 0x1c, {reg(i0), piece, 4, piece, 4, reg(i2), piece, 4, reg(i1), piece, 4}}},
     {{reg(i0), piece, 4, piece, 4, piece, 4, piece, 4}}},
};

// A unit of one function f (0x40000000, 0x40 bytes, its code the case's;
// with no code given, past the end of .text, where no code can be read)
// whose parameters are an int, when asked, and v (or a local v), located
// as the case says.  With TWIN, a function g after f, past the end of
// .text, with a parameter v located as f's.
sections unit_of(const piece_case &c, bool twin = false) {
  const bool list = c.in[0].from >= 0;
  const std::vector<decl> ab = {
      {1,
       DW_TAG_compile_unit,
       true,
       {{DW_AT_producer, DW_FORM_string},
        {DW_AT_name, DW_FORM_string},
        {DW_AT_language, DW_FORM_data2},
        {DW_AT_low_pc, DW_FORM_addr}}},
      {2,
       DW_TAG_base_type,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_encoding, DW_FORM_data1},
        {DW_AT_byte_size, DW_FORM_data1}}},
      {3, DW_TAG_structure_type, false, {{DW_AT_byte_size, DW_FORM_data1}}},
      {4,
       DW_TAG_subprogram,
       true,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_low_pc, DW_FORM_addr},
        {DW_AT_high_pc, DW_FORM_data4},
        {DW_AT_frame_base, DW_FORM_exprloc}}},
      {5,
       c.variable ? DW_TAG_variable : DW_TAG_formal_parameter,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_location, list ? DW_FORM_sec_offset : DW_FORM_exprloc}}},
      {6,
       DW_TAG_formal_parameter,
       false,
       {{DW_AT_name, DW_FORM_string}, {DW_AT_type, DW_FORM_ref4}}},
      {7, DW_TAG_structure_type, true, {{DW_AT_byte_size, DW_FORM_data1}}},
      {8,
       DW_TAG_member,
       false,
       {{DW_AT_name, DW_FORM_string},
        {DW_AT_type, DW_FORM_ref4},
        {DW_AT_data_member_location, DW_FORM_data1}}},
  };
  constexpr size_t header = 11;
  dw d;
  d.uleb(1).str(c.producer).str("a.c").u16(DW_LANG_C99).u32(0x40000000);
  const uint32_t integer = uint32_t(header + d.size());
  d.uleb(2).str("int").u8(DW_ATE_signed).u8(4);
  const uint32_t wide = uint32_t(header + d.size());
  d.uleb(2).str("long long").u8(DW_ATE_signed).u8(8);
  const uint32_t real = uint32_t(header + d.size());
  d.uleb(2).str("double").u8(DW_ATE_float).u8(8);
  const uint32_t record = uint32_t(header + d.size());
  d.uleb(3).u8(8);
  const uint32_t members = uint32_t(header + d.size());
  d.uleb(7).u8(16);
  d.uleb(8).str("x").u32(integer).u8(0);
  d.uleb(8).str("id").u32(wide).u8(8);
  d.u8(0);
  const std::string type = c.type;
  const uint32_t v_type = type == "double"    ? real
                          : type == "struct"  ? record
                          : type == "members" ? members
                                              : wide;
  const uint32_t f_low = c.code.empty() ? 0x40001000 : 0x40000000;
  d.uleb(4).str("f").u32(f_low).u32(0x40).uleb(1).u8(DW_OP_reg0 + fp);
  if (c.int_before) d.uleb(6).str("n").u32(integer);
  // A local comes after the parameter it copies.
  if (c.variable) d.uleb(6).str("p").u32(v_type);
  d.uleb(5).str("v").u32(v_type);
  sections s;
  if (list) {
    d.u32(0);
    dw loc;
    for (const located &e : c.in) {
      loc.u32(uint32_t(e.from)).u32(uint32_t(e.to)).u16(uint16_t(e.expr.size()));
      for (uint8_t b : e.expr) loc.u8(b);
    }
    loc.u32(0).u32(0);
    s.loc = loc.v;
  } else {
    d.uleb(c.in[0].expr.size());
    for (uint8_t b : c.in[0].expr) d.u8(b);
  }
  d.u8(0);
  if (twin && !list) {
    d.uleb(4).str("g").u32(0x40001000).u32(0x40).uleb(1).u8(DW_OP_reg0 + fp);
    d.uleb(5).str("v").u32(v_type).uleb(c.in[0].expr.size());
    for (uint8_t b : c.in[0].expr) d.u8(b);
    d.u8(0);
  }
  d.u8(0);
  s.abbrev = abbrevs(ab);
  s.info = unit(4, d.v);
  s.text = text_of(c.code);
  return s;
}

class WordOrderTest : public DwarfLocalTest, public ::testing::WithParamInterface<piece_case> {};

// A list cut short inside its second entry is left as it is, for its
// readers to refuse.
TEST_F(WordOrderTest, LeavesADamagedListAlone) {
  const piece_case c = {
      "cut",
      clang,
      false,
      "long long",
      false,
      code_a,
      {{0x04, 0x14, {reg(i1), piece, 4, reg(i0), piece, 4}}, {0x14, 0x18, {reg(i1), piece, 4}}},
      {}};
  sections s = unit_of(c);
  s.loc.resize(s.loc.size() - 12);
  symbol *v = v_of_f(s);
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->impl_index, dwarf_symbol_impls().loclist);
  EXPECT_EQ(symbol_loclist_baton(v)->data, dwarf_objfile_state(v->owner)->loc.buffer);
  EXPECT_THROW(location_of(v), zek_exception);
}

TEST_P(WordOrderTest, ReadsThePiecesInMemoryOrder) {
  symbol *v = v_of_f(unit_of(GetParam()));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(location_of(v), GetParam().out);
  EXPECT_EQ(complaints(), "");
}

// Reading the unit leaves the code unwalked and the pieces as written: the
// order is proved when the location is first read.
TEST_F(WordOrderTest, ProvesTheOrderWhenTheLocationIsRead) {
  const piece_case &c = piece_cases[0];
  symbol *v = v_of_f(unit_of(c));
  ASSERT_NE(v, nullptr);
  const dwarf2_per_objfile *state = dwarf_objfile_state(v->owner);
  const dwarf2_locexpr_baton *written = symbol_locexpr_baton_as_read(v);
  EXPECT_EQ(state->word_order_walked, nullptr);
  EXPECT_NE(written->word_order, nullptr);
  EXPECT_EQ(bytes(written->data, written->data + written->size), c.in[0].expr);
  EXPECT_EQ(location_of(v), c.out);
  EXPECT_NE(state->word_order_walked, nullptr);
  EXPECT_EQ(written->word_order, nullptr);
  EXPECT_EQ(location_of(v), c.out);
}

// The code is read where it was when the unit was read: relocating the
// program before the first read changes no proof.
TEST_F(WordOrderTest, ProvesTheCodeAsReadWithTheUnit) {
  const piece_case &c = piece_cases[0];
  symbol *v = v_of_f(unit_of(c));
  ASSERT_NE(v, nullptr);
  objfile *of = v->owner;
  objfile_relocate(of, std::vector<uint64_t>(static_cast<size_t>(of->num_sections), 0x10000));
  EXPECT_EQ(location_of(v), c.out);
}

// Each location is proved on its own function's walk, whichever function
// was walked before: g's code cannot be read, f's proves the order.
TEST_F(WordOrderTest, ProvesEachLocationOnItsOwnFunction) {
  const piece_case &c = piece_cases[0];
  symbol *v = v_of_f(unit_of(c, true));
  ASSERT_NE(v, nullptr);
  symbol *g = lookup_symbol_in_objfile_symtabs(v->owner, STATIC_BLOCK, "g", VAR_DOMAIN).sym;
  ASSERT_NE(g, nullptr);
  symbol *w = nullptr;
  for (symbol *sym : block_symbols(g->value.blk))
    if (std::string(sym->linkage_name) == "v") w = sym;
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(location_of(w), std::vector<bytes>{{}});
  EXPECT_EQ(location_of(v), c.out);
}

// With the corrections turned off, clang's unit is read as written.
TEST_F(WordOrderTest, CorrectionsOffLeaveClangsOrder) {
  const bytes written = {reg(i1), piece, 4, reg(i0), piece, 4};
  const piece_case c = {"off", clang, false, "long long", false, code_a, {{-1, -1, written}}, {}};
  dwarf_read_config.llvm_corrections = llvm_corrections_off;
  scope_exit restore([] { dwarf_read_config.llvm_corrections = llvm_corrections_on; });
  symbol *v = v_of_f(unit_of(c));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(location_of(v), std::vector<bytes>{written});
}

// With the corrections asked everywhere, the compiler step's unit is read
// as clang's own: its argument's words put in memory order.
TEST_F(WordOrderTest, CorrectionsEverywhereReadTheStepsUnitsAsClangs) {
  const bytes written = {reg(i1), piece, 4, reg(i0), piece, 4};
  const piece_case c = {"all",
                        "Debian clang version 14.0.6 (ocra compiler step 1)",
                        false,
                        "long long",
                        false,
                        code_a,
                        {{-1, -1, written}},
                        {}};
  dwarf_read_config.llvm_corrections = llvm_corrections_all;
  scope_exit restore([] { dwarf_read_config.llvm_corrections = llvm_corrections_on; });
  symbol *v = v_of_f(unit_of(c));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(location_of(v), (std::vector<bytes>{{reg(i0), piece, 4, reg(i1), piece, 4}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, WordOrderTest, ::testing::ValuesIn(piece_cases),
                         testsupport::param_names(&piece_case::name));

}  // namespace
