// The memory order of clang's pieces of a 64-bit SPARC argument (see
// arg_word_order.h).  clang describes an argument as it came in, in two
// registers, the high word's and the next (%i0 and %i1, or those it was
// copied to), low word first: "%i1 piece 4, %i0 piece 4" for a double in
// %i0:%i1, "%i1 piece 4" once %i0 is reused.  Values it computes later
// are described in memory order, so only the argument's own locations,
// the first ones of its list, are put right.
#include "zek/dwarf/arg_word_order.h"

#include <cstring>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "vof/arch.h"
#include "zek/arch/arch.h"
#include "zek/arch/symbols.h"
#include "zek/dwarf/die.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/loclist.h"
#include "zek/dwarf/read_type.h"
#include "zek/dwarf/units.h"
#include "zek/symtab/objfiles.h"
#include "zek/types/types.h"
#include "zeksupport/common_exceptions.h"

namespace {

// The producer strings of clang's C, C++ and Objective-C front ends
// ("clang version 14.0.6", "Debian clang version 14.0.6").
bool clang_producer(const char *producer) {
  return producer != nullptr && std::strstr(producer, "clang version ") != nullptr;
}

bool sparc32_unit(dwarf2_cu *cu) {
  zekarch *arch = objfile_architecture(cu->of());
  const vof_arch_info *info = arch ? zekarch_vof_arch_info(arch) : nullptr;
  return info != nullptr && info->arch == vof_arch_sparc && info->address_bits == 32 &&
         zekarch_byte_order(arch) == ZEKARCH_BIG;
}

type *strip_typedefs(type *t) {
  while (t != nullptr && TYPE_CODE(t) == TYPE_CODE_TYPEDEF) t = TYPE_TARGET_TYPE(t);
  return t;
}

// A 64-bit integer or floating type, which clang passes in two words.
bool two_word_scalar(type *t) {
  t = strip_typedefs(t);
  if (t == nullptr || TYPE_LENGTH(t) != 8) return false;
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_INT:
    case TYPE_CODE_FLT:
    case TYPE_CODE_ENUM:
    case TYPE_CODE_BOOL:
    case TYPE_CODE_CHAR:
      return true;
    default:
      return false;
  }
}

// The argument words a parameter of type T takes, or 0 when it is not
// known here: records go by reference, other values of up to 8 bytes in
// one or two words.
int argument_words(type *t) {
  t = strip_typedefs(t);
  if (t == nullptr) return 0;
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_UNION:
    case TYPE_CODE_ARRAY:
      return 1;
    case TYPE_CODE_COMPLEX:
      return 0;
    default:
      return TYPE_LENGTH(t) == 0 ? 0 : TYPE_LENGTH(t) <= 4 ? 1 : TYPE_LENGTH(t) == 8 ? 2 : 0;
  }
}

// The first argument word of DIE, a parameter of its function: the words
// of the parameters before it; -1 when one of them is not known.
int first_argument_word(die_info *die, dwarf2_cu *cu) {
  int word = 0;
  for (die_info *p = die->parent->child; p != nullptr && p != die; p = p->sibling) {
    if (p->tag != DW_TAG_formal_parameter) continue;
    int words = argument_words(dwarf_die_type(p, cu));
    if (words == 0) return -1;
    word += words;
  }
  return word;
}

constexpr int no_register = -1;
// Where the argument words are: %i0 on, after the function's save, or
// still %o0 on in a function without one.
constexpr int argument_banks[] = {24, 8};

// The two word pieces of an expression made of nothing else: the DWARF
// register of each, or no_register for an empty piece.  False for any
// other expression.
struct word_pieces {
  int reg[2] = {no_register, no_register};
};

bool parse_word_pieces(const zek_byte *p, size_t size, word_pieces *out) {
  const zek_byte *end = p + size;
  int piece = 0;
  while (p < end) {
    if (piece == 2) return false;
    int reg = no_register;
    if (*p >= DW_OP_reg0 && *p <= DW_OP_reg31) reg = *p++ - DW_OP_reg0;
    if (end - p < 2 || p[0] != DW_OP_piece || p[1] != 4) return false;
    p += 2;
    out->reg[piece++] = reg;
  }
  return piece > 0 && (out->reg[0] != no_register || out->reg[1] != no_register);
}

// The argument's registers as the producer lists them: the low word's
// first, the high word's second.
struct value_order {
  int low, high;
};

// Whether W names only the argument's registers, each at the producer's
// place for it.
bool argument_pieces(const word_pieces &w, value_order arg) {
  return (w.reg[0] == no_register || w.reg[0] == arg.low) &&
         (w.reg[1] == no_register || w.reg[1] == arg.high);
}

// The argument's registers where W names both: the low word's register
// just after the high word's, as clang allocates the two.
bool full_pair(const word_pieces &w, value_order *arg) {
  if (w.reg[0] == no_register || w.reg[1] == no_register || w.reg[0] != w.reg[1] + 1) return false;
  *arg = {w.reg[0], w.reg[1]};
  return true;
}

// The argument's registers for W, the first of its locations: the pair W
// names, or for a single piece the registers the argument came in (of the
// bank W names), words WORD and WORD + 1 of the six (WORD is -1 when not
// known); false for any other W.
bool argument_registers(const word_pieces &w, int word, value_order *arg) {
  if (full_pair(w, arg)) return true;
  // The last register pair leaves the low word in memory.
  if ((w.reg[0] != no_register && w.reg[1] != no_register) || word < 0 || word > 4) return false;
  for (int bank : argument_banks) {
    *arg = {bank + word + 1, bank + word};
    if (argument_pieces(w, *arg)) return true;
  }
  return false;
}

void append_swapped(const word_pieces &w, std::vector<zek_byte> *out) {
  const int order[2] = {w.reg[1], w.reg[0]};
  for (int i = 0; i < 2; ++i) {
    // A missing last word is left out, as the producer writes it.
    if (i == 1 && order[i] == no_register) break;
    if (order[i] != no_register) out->push_back(static_cast<zek_byte>(DW_OP_reg0 + order[i]));
    out->push_back(DW_OP_piece);
    out->push_back(4);
  }
}

const zek_byte *copy_to_objfile(objfile *of, const std::vector<zek_byte> &bytes) {
  auto *copy = static_cast<zek_byte *>(obstack_alloc(&of->objfile_obstack, bytes.size()));
  std::memcpy(copy, bytes.data(), bytes.size());
  return copy;
}

void fix_expression(dwarf2_locexpr_baton *baton, int word, objfile *of) {
  word_pieces w;
  value_order arg;
  if (baton->data == nullptr || !parse_word_pieces(baton->data, baton->size, &w) ||
      !argument_registers(w, word, &arg))
    return;
  std::vector<zek_byte> bytes;
  append_swapped(w, &bytes);
  baton->data = copy_to_objfile(of, bytes);
  baton->size = bytes.size();
}

// The argument's registers for the list: the pair its first locations
// name once both words are known, else those the first names alone.
bool list_argument_registers(const dwarf2_loclist_baton *baton, int word, value_order *arg) {
  loclist_walker walk(baton);
  bool first = true;
  CORE_ADDR prev_high = 0;
  word_pieces start;
  for (;;) {
    loclist_entry e = walk.next("Corrupted DWARF expression.");
    if (e.kind == DEBUG_LOC_BASE_ADDRESS) continue;
    word_pieces w;
    if ((e.kind != DEBUG_LOC_START_END && e.kind != DEBUG_LOC_START_LENGTH) ||
        (!first && e.low != prev_high) || !parse_word_pieces(e.expr, e.expr_length, &w))
      break;
    if (first) start = w;
    if (w.reg[0] != no_register && w.reg[1] != no_register) return full_pair(w, arg);
    first = false;
    prev_high = e.high;
  }
  return !first && argument_registers(start, word, arg);
}

// The list again with the argument's entries in memory order; false when
// it has none (or cannot be read: its readers say so later).  The
// argument's entries are the first ones, one after the other without a
// gap, naming its registers; a register that left them and comes back
// holds a value computed since.
bool rewrite_list(const dwarf2_loclist_baton *baton, int word, int version,
                  std::vector<zek_byte> *out) {
  value_order arg;
  if (!list_argument_registers(baton, word, &arg)) return false;
  loclist_walker walk(baton);
  bool changed = false, following = true;
  bool seen[2] = {false, false}, lost[2] = {false, false};
  CORE_ADDR prev_high = 0;
  for (;;) {
    loclist_entry e = walk.next("Corrupted DWARF expression.");
    if (e.kind != DEBUG_LOC_START_END && e.kind != DEBUG_LOC_START_LENGTH) {
      out->insert(out->end(), e.start, e.end);
      if (e.kind == DEBUG_LOC_END_OF_LIST) return changed;
      continue;
    }
    word_pieces w;
    bool swap = following && (!changed || e.low == prev_high) &&
                parse_word_pieces(e.expr, e.expr_length, &w) && argument_pieces(w, arg);
    for (int i = 0; swap && i < 2; ++i) {
      const bool present = w.reg[i] != no_register;
      if (present && lost[i]) swap = false;
      lost[i] = lost[i] || (seen[i] && !present);
      seen[i] = seen[i] || present;
    }
    following = swap;
    if (!swap) {
      out->insert(out->end(), e.start, e.end);
      continue;
    }
    changed = true;
    prev_high = e.high;
    std::vector<zek_byte> expr;
    append_swapped(w, &expr);
    out->insert(out->end(), e.start, e.length_field);
    // The length is a uleb128 in DWARF 5 lists, two big-endian bytes
    // before; the expression is a few bytes either way.
    if (version > 4)
      out->push_back(static_cast<zek_byte>(expr.size()));
    else
      out->insert(out->end(), {0, static_cast<zek_byte>(expr.size())});
    out->insert(out->end(), expr.begin(), expr.end());
  }
}

void fix_list(dwarf2_loclist_baton *baton, int word, dwarf2_cu *cu) {
  std::vector<zek_byte> bytes;
  try {
    if (!rewrite_list(baton, word, cu->header.version, &bytes)) return;
  } catch (const zek_exception_error &) {
    return;
  }
  baton->data = copy_to_objfile(cu->of(), bytes);
  baton->size = bytes.size();
}

}  // namespace

void dwarf_fix_argument_word_order(die_info *die, symbol *sym, dwarf2_cu *cu) {
  if (die->parent == nullptr || die->parent->tag != DW_TAG_subprogram ||
      !clang_producer(cu->producer) || !two_word_scalar(sym->sym_type) || !sparc32_unit(cu))
    return;
  const int word = first_argument_word(die, cu);
  if (sym->impl_index == dwarf_symbol_impls().locexpr)
    fix_expression(symbol_locexpr_baton(sym), word, cu->of());
  else if (sym->impl_index == dwarf_symbol_impls().loclist)
    fix_list(symbol_loclist_baton(sym), word, cu);
}
