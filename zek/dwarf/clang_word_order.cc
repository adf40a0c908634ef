// The memory order of clang's word pieces of a 64-bit SPARC value (see
// clang_word_order.h).  clang lists the pieces low word first only where
// it binds a variable to an incoming argument as such, so each location
// made of register word pieces is checked against what the function's
// code proves its registers hold where the location starts:
//  - no named register holds a word of a 64-bit argument: a computed
//    value, in memory order; left;
//  - they hold an argument's words high word first: memory order; left;
//  - they hold an argument's words low word first (or one word, in the
//    other's place): the argument low word first, or a value made of its
//    words exchanged in memory order, which the code cannot tell apart.
//    It is the argument, and its pieces are exchanged, where clang binds
//    arguments: within the argument setup at the function's start, as a
//    parameter's first location or one that our compiler step marked as
//    beginning with the parameter's first binding (clang binds a word of
//    an argument first to the argument itself), right after the copy that
//    filled a named register, or carried on from the argument's location
//    where the code moved or overwrote a word.  Anywhere else it is
//    optimized out;
//  - a named register whose contents the code does not prove (a frame
//    slot written through a pointer, a pc the walk does not reach):
//    optimized out.
#include "zek/dwarf/clang_word_order.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "vof/section.h"
#include "zek/arch/arch.h"
#include "zek/arch/symbols.h"
#include "zek/dwarf/clang_sparc_locations.h"
#include "zek/dwarf/die.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/loclist.h"
#include "zek/dwarf/ranges.h"
#include "zek/dwarf/read_type.h"
#include "zek/dwarf/sparc_arg_words.h"
#include "zek/dwarf/unit_services.h"
#include "zek/dwarf/units.h"
#include "zek/symtab/objfiles.h"
#include "zek/types/types.h"
#include "zeksupport/common_exceptions.h"

// The function looked at last: the walk over its code and the roles of
// its argument words.
struct clang_word_order_memo {
  die_info *function = nullptr;
  std::unique_ptr<sparc_arg_words> code;  // null when the code cannot be read
  // By argument word: a 64-bit scalar's high or low word, a word of some
  // other parameter, or not known (past a parameter of unknown size).
  // Past the last parameter a register holds no parameter's word.
  enum role : signed char { unknown = -1, other = 0, high = 1, low = 2 };
  std::vector<role> roles;
  bool all_parameters = false;

  role role_of(int word) const {
    if (word < static_cast<int>(roles.size())) return roles[word];
    return all_parameters ? other : unknown;
  }
};

namespace {

using memo = clang_word_order_memo;

// A 64-bit integer or floating type, which clang keeps in two words.
bool two_word_scalar(type *t) {
  t = clang_strip_typedefs(t);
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
  t = clang_strip_typedefs(t);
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

// The roles of the argument words of FUNCTION's parameters, up to the
// first whose size is not known; *ALL when none was.
std::vector<memo::role> argument_roles(die_info *function, dwarf2_cu *cu, bool *all) {
  std::vector<memo::role> roles;
  *all = false;
  for (die_info *p = function->child; p != nullptr && p->tag != 0; p = p->sibling) {
    if (p->tag != DW_TAG_formal_parameter) continue;
    type *t = dwarf_die_type(p, cu);
    const int words = argument_words(t);
    if (words == 0) return roles;
    if (words == 2 && two_word_scalar(t))
      roles.insert(roles.end(), {memo::high, memo::low});
    else
      roles.insert(roles.end(), static_cast<size_t>(words), memo::other);
  }
  *all = true;
  return roles;
}

// The out-of-line function DIE belongs to, through blocks and inlined calls.
die_info *enclosing_function(die_info *die) {
  for (die_info *p = die->parent; p != nullptr; p = p->parent)
    if (p->tag == DW_TAG_subprogram) return p;
  return nullptr;
}

// FUNCTION's instructions and their relocated start; false when its code
// is not in a section of the objfile with contents.
bool function_code(die_info *function, dwarf2_cu *cu, CORE_ADDR *start,
                   std::vector<uint32_t> *code) {
  uint64_t low = 0, high = 0;
  if (dwarf_pc_bounds(function, &low, &high, cu, nullptr) != PC_BOUNDS_HIGH_LOW || high <= low ||
      (high - low) % 4 != 0 || high - low > (64u << 20))
    return false;
  const CORE_ADDR offset = per_cu_text_offset(cu->per_cu);
  low += offset;
  high += offset;
  for (obj_section &os : cu->of()->sections) {
    vof_section *s = os.the_vof_section;
    if (s == nullptr || !(s->flags & HAS_CONTENTS) || low < os.addr || high > os.endaddr) continue;
    std::vector<zek_byte> bytes(high - low);
    if (!vof_get_section_contents(s->owner, s, bytes.data(), static_cast<file_ptr>(low - os.addr),
                                  bytes.size()))
      return false;
    code->resize(bytes.size() / 4);
    for (size_t i = 0; i < code->size(); ++i)
      (*code)[i] = (uint32_t{bytes[4 * i]} << 24) | (uint32_t{bytes[4 * i + 1]} << 16) |
                   (uint32_t{bytes[4 * i + 2]} << 8) | bytes[4 * i + 3];
    *start = low;
    return true;
  }
  return false;
}

const memo &function_memo(die_info *function, dwarf2_cu *cu) {
  if (cu->word_order_memo == nullptr) cu->word_order_memo = std::make_shared<memo>();
  memo &m = *cu->word_order_memo;
  if (m.function == function) return m;
  m.function = function;
  m.roles = argument_roles(function, cu, &m.all_parameters);
  CORE_ADDR start = 0;
  std::vector<uint32_t> code;
  m.code = function_code(function, cu, &start, &code)
               ? std::make_unique<sparc_arg_words>(start, std::move(code))
               : nullptr;
  return m;
}

constexpr int no_register = -1;

// The two word pieces of an expression made of nothing else: the DWARF
// register of each, or no_register for an empty piece.  False for any
// other expression.
// Our compiler step writes the registers of a range that begins with a
// variable's first binding as DW_OP_regx (MARKED).
struct word_pieces {
  int reg[2] = {no_register, no_register};
  bool marked = false;
};

bool parse_word_pieces(const zek_byte *p, size_t size, word_pieces *out) {
  const zek_byte *end = p + size;
  int piece = 0;
  while (p < end) {
    if (piece == 2) return false;
    int reg = no_register;
    if (*p >= DW_OP_reg0 && *p <= DW_OP_reg31) {
      reg = *p++ - DW_OP_reg0;
    } else if (*p == DW_OP_regx && end - p >= 2 && p[1] < 32) {
      reg = p[1];
      out->marked = true;
      p += 2;
    }
    if (end - p < 2 || p[0] != DW_OP_piece || p[1] != 4) return false;
    p += 2;
    out->reg[piece++] = reg;
  }
  return piece > 0 && (out->reg[0] != no_register || out->reg[1] != no_register);
}

// What to do with one location.
enum class verdict { keep, exchange, optimized_out };

// The pieces W, found at PC, low word first: each names a word of the same
// 64-bit argument, its low word first and its high word second.  Sets
// *UNPROVED when a named register's contents are not known.
bool low_word_first(const word_pieces &w, CORE_ADDR pc, const memo &m, bool *unproved) {
  *unproved = false;
  int high_word_wanted = -1;
  bool all_in_place = true;
  for (int i = 0; i < 2; ++i) {
    if (w.reg[i] == no_register) continue;
    const sparc_word held = m.code->at(pc, w.reg[i]);
    if (held.kind == sparc_word::unreached || held.kind == sparc_word::unknown) {
      *unproved = true;
      return false;
    }
    // A word that is the argument's on some paths only is no argument's
    // location: clang's argument locations hold on every path.
    if (held.kind != sparc_word::argument) {
      all_in_place = false;
      continue;
    }
    const memo::role role = m.role_of(held.word);
    if (role == memo::unknown) {
      *unproved = true;
      return false;
    }
    // Piece 0 the argument's low word, piece 1 its high word.
    if (role != (i == 0 ? memo::low : memo::high)) {
      all_in_place = false;
      continue;
    }
    const int high = i == 0 ? held.word - 1 : held.word;
    if (high_word_wanted >= 0 && high_word_wanted != high) all_in_place = false;
    high_word_wanted = high;
  }
  return all_in_place && high_word_wanted >= 0;
}

// Whether the code just before PC writes a register W names.
bool moved_by_code(const word_pieces &w, CORE_ADDR pc, const memo &m) {
  for (int r : w.reg)
    if (r != no_register && m.code->written_before(pc, r)) return true;
  return false;
}

void append_exchanged(const word_pieces &w, std::vector<zek_byte> *out) {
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
  auto *copy = static_cast<zek_byte *>(obstack_alloc(&of->objfile_obstack, bytes.size() + 1));
  if (!bytes.empty()) std::memcpy(copy, bytes.data(), bytes.size());
  return copy;
}

// The start of DIE's scope when it lies in a block or inlined call of its
// function, else 0.
CORE_ADDR scope_start(die_info *die, dwarf2_cu *cu) {
  die_info *scope = die->parent;
  if (scope == nullptr || scope->tag == DW_TAG_subprogram) return 0;
  uint64_t low = 0, high = 0;
  if (dwarf_pc_bounds(scope, &low, &high, cu, nullptr) < PC_BOUNDS_RANGES) return 0;
  return low + per_cu_text_offset(cu->per_cu);
}

// A single location holds for the whole scope: what it names is bound at
// the scope's start, read where the argument setup is done.
void fix_expression(dwarf2_locexpr_baton *baton, die_info *die, const memo &m, dwarf2_cu *cu) {
  word_pieces w;
  if (baton->data == nullptr || !parse_word_pieces(baton->data, baton->size, &w)) return;
  const CORE_ADDR pc = std::max(m.code->setup_end(), scope_start(die, cu));
  bool unproved = false;
  const bool exchange = low_word_first(w, pc, m, &unproved);
  if (!exchange && !unproved) return;
  std::vector<zek_byte> bytes;
  if (exchange) append_exchanged(w, &bytes);
  baton->data = copy_to_objfile(cu->of(), bytes);
  baton->size = bytes.size();
}

// The list again with each entry of word pieces in memory order or
// optimized out; false when nothing changed (or the list cannot be read:
// its readers say so later).
bool rewrite_list(const dwarf2_loclist_baton *baton, const memo &m, bool own_parameter, int version,
                  std::vector<zek_byte> *out) {
  loclist_walker walk(baton);
  bool changed = false;
  // The previous range entry: where it ended, its pieces and whether it
  // was the argument's.
  bool prev_argument = false, seen_pieces = false;
  CORE_ADDR prev_high = 0;
  word_pieces prev;
  for (;;) {
    loclist_entry e = walk.next("Corrupted DWARF expression.");
    if (e.kind != DEBUG_LOC_START_END && e.kind != DEBUG_LOC_START_LENGTH) {
      out->insert(out->end(), e.start, e.end);
      if (e.kind == DEBUG_LOC_END_OF_LIST) return changed;
      continue;
    }
    word_pieces w;
    verdict v = verdict::keep;
    bool unproved = false;
    const bool pieces = parse_word_pieces(e.expr, e.expr_length, &w);
    if (pieces) {
      const CORE_ADDR pc = std::max(e.low, m.code->after_save());
      if (low_word_first(w, pc, m, &unproved)) {
        // Bound before the body, as the parameter's first location, with
        // the copy that put a word where it names, or carried on from the
        // argument's location where the code moved or overwrote a word.
        const bool bound_at_entry = e.low <= m.code->setup_end();
        const bool first_of_parameter = own_parameter && (!seen_pieces || w.marked);
        const bool bound_by_copy = moved_by_code(w, e.low, m);
        const bool carried_on =
            prev_argument && e.low == prev_high && moved_by_code(prev, e.low, m);
        v = bound_at_entry || first_of_parameter || bound_by_copy || carried_on
                ? verdict::exchange
                : verdict::optimized_out;
      } else if (unproved) {
        v = verdict::optimized_out;
      }
    }
    seen_pieces = seen_pieces || pieces;
    prev_argument = v == verdict::exchange;
    prev_high = e.high;
    prev = w;
    if (v == verdict::keep) {
      out->insert(out->end(), e.start, e.end);
      continue;
    }
    changed = true;
    std::vector<zek_byte> expr;
    if (v == verdict::exchange) append_exchanged(w, &expr);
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

// Whether some range entry of the list is made of word pieces: only then
// is the function's code looked at.
bool list_has_word_pieces(const dwarf2_loclist_baton *baton) {
  loclist_walker walk(baton);
  for (;;) {
    loclist_entry e = walk.next("Corrupted DWARF expression.");
    if (e.kind == DEBUG_LOC_END_OF_LIST) return false;
    word_pieces w;
    if ((e.kind == DEBUG_LOC_START_END || e.kind == DEBUG_LOC_START_LENGTH) &&
        parse_word_pieces(e.expr, e.expr_length, &w))
      return true;
  }
}

}  // namespace

void dwarf_fix_clang_word_order(die_info *die, symbol *sym, dwarf2_cu *cu) {
  const bool expression = sym->impl_index == dwarf_symbol_impls().locexpr;
  const bool list = sym->impl_index == dwarf_symbol_impls().loclist;
  if ((!expression && !list) || !two_word_scalar(sym->sym_type) || !clang_sparc32_unit(cu)) return;
  die_info *function = enclosing_function(die);
  if (function == nullptr) return;
  try {
    if (expression) {
      dwarf2_locexpr_baton *baton = symbol_locexpr_baton(sym);
      word_pieces w;
      if (baton->data == nullptr || !parse_word_pieces(baton->data, baton->size, &w)) return;
      const memo &m = function_memo(function, cu);
      if (m.code != nullptr) fix_expression(baton, die, m, cu);
      return;
    }
    dwarf2_loclist_baton *baton = symbol_loclist_baton(sym);
    if (!list_has_word_pieces(baton)) return;
    const memo &m = function_memo(function, cu);
    if (m.code == nullptr) return;
    std::vector<zek_byte> bytes;
    const bool own_parameter = die->tag == DW_TAG_formal_parameter && die->parent == function;
    if (!rewrite_list(baton, m, own_parameter, cu->header.version, &bytes)) return;
    baton->data = copy_to_objfile(cu->of(), bytes);
    baton->size = bytes.size();
  } catch (const zek_exception_error &) {
    // A damaged list is left for its readers to refuse.
  }
}
