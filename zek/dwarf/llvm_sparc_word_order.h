// LLVM's 32-bit SPARC code describes a 64-bit value that came in as an
// argument in two registers low word first ("%i1 piece 4, %i0 piece 4"),
// where DWARF lists pieces in memory order, high word first on SPARC; the
// values it computes, and an argument it reaches through the register it
// was copied to across blocks, it lists in memory order.  The two look
// alike, so the reader proves the order from the code: it follows the
// function's incoming argument words from its entry and puts the pieces
// in memory order where they hold an argument's words low word first, or
// makes them optimized out where that cannot be proved.
//
// The reader notes what a location's DIE tells when it reads the unit
// (llvm_sparc_word_notes.h); the walk over the function's code and the
// rewriting wait until the location is first read (symbol_locexpr_baton,
// symbol_loclist_baton), so that reading a unit for a breakpoint walks no
// code.  This part reads no DWARF: it works on what was noted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "zeksupport/common_types.h"

class sparc_arg_words;
struct die_info;
struct objfile;
struct vof_section;
struct dwarf2_locexpr_baton;
struct dwarf2_loclist_baton;

// One piece of a location made of register, frame-slot and empty pieces.
struct word_order_piece {
  enum kind_t : uint8_t { empty, in_register, slot } kind = empty;
  int reg = 0;                   // the register, or the slot's base, %fp or %sp
  long disp = 0;                 // the slot's offset from its base
  bool relocated = false;        // a slot moved off its operations: written anew
  const zek_byte *op = nullptr;  // the operations before DW_OP_piece
  size_t op_size = 0;
  uint64_t size = 0;
};

// The value whose words are checked: a 64-bit scalar (its words at 0), or
// a record's 64-bit scalar members (at their offsets).
struct word_order_value {
  std::vector<uint64_t> offsets;
  bool record = false;
  bool promoted = false;  // a record parameter passed as its members
};

// One entry of a location list, its bytes where the list lies.
struct word_order_entry {
  const zek_byte *start = nullptr, *length_field = nullptr, *end = nullptr;
  bool range = false;  // a range entry, with an expression
  CORE_ADDR low = 0, high = 0;
  // Its expression made of pieces only: those of the list's pieces.
  bool parsed = false;
  uint32_t first_piece = 0, pieces = 0;
};

struct word_order_proof;

// What a location made of word pieces keeps for its proof.
struct word_order_pending {
  word_order_proof *function = nullptr;
  word_order_value value;
  bool own_parameter = false;
  // An expression: its pieces and its scope's start (0 for the function).
  std::vector<word_order_piece> pieces;
  CORE_ADDR scope_start = 0;
  // A list: its entries, the pieces of all of them and its unit's version.
  std::vector<word_order_entry> entries;
  std::vector<word_order_piece> list_pieces;
  int version = 0;
};

// A function with locations made of word pieces: the roles of its
// argument words and the walk over its code, made when the first of
// those locations is read.  Its objfile keeps the walk of the one
// function walked last (*LAST_WALKED).
struct word_order_proof {
  word_order_proof();
  ~word_order_proof();
  word_order_proof(const word_order_proof &) = delete;
  word_order_proof &operator=(const word_order_proof &) = delete;

  const die_info *function = nullptr;  // while its unit is read
  objfile *of = nullptr;
  word_order_proof **last_walked = nullptr;
  // Its code's relocated bounds when read, and the section holding it
  // then (null when none with contents does) with the code's offset in
  // it: the code is read from there, whatever is relocated since.
  CORE_ADDR code_low = 0, code_high = 0;
  vof_section *code_section = nullptr;
  uint64_t code_offset = 0;
  bool walked = false;
  std::unique_ptr<sparc_arg_words> code;  // null when the code cannot be read
  // By argument word: a 64-bit scalar's high or low word, a word of some
  // other parameter, or not known (past a parameter of unknown size).
  // Past the last parameter a register holds no parameter's word.
  enum role : signed char { unknown = -1, other = 0, high = 1, low = 2 };
  std::vector<role> roles;
  bool all_parameters = false;
  // The register the function's frame base is, or -1.
  int frame_reg = -1;
  std::vector<std::unique_ptr<word_order_pending>> pending;

  role role_of(int word) const {
    if (word < static_cast<int>(roles.size())) return roles[word];
    return all_parameters ? other : unknown;
  }
};
