// The memory order of LLVM's word pieces of a 64-bit SPARC value (see
// llvm_sparc_word_order.h).  LLVM lists the pieces low word first only where
// it binds a variable to an incoming argument as such, so each location
// made of word pieces (registers, or frame words at constant offsets
// from %fp or %sp) is checked against what the function's code proves
// those places hold where the location starts; a record's 64-bit scalar
// members in a piece list are checked word pair by word pair:
//  - no named register holds a word of a 64-bit argument: a computed
//    value, in memory order; left;
//  - they hold an argument's words high word first: memory order; left;
//  - they hold an argument's words low word first (or one word, in the
//    other's place): the argument low word first, or a value made of its
//    words exchanged in memory order, which the code cannot tell apart.
//    It is the argument, and its pieces are exchanged, where LLVM binds
//    arguments: within the argument setup at the function's start, as a
//    parameter's first location (LLVM binds a word of an argument first
//    to the argument itself), right after the copy that
//    filled a named register, or carried on from the argument's location
//    where the code moved or overwrote a word or the words are found in
//    the slots they were spilled to.  Anywhere else it is optimized out;
//  - a named register whose contents the code does not prove (a frame
//    slot written through a pointer, a pc the walk does not reach):
//    optimized out.
// Apart from that, LLVM names each word of a register pair spilled whole
// with std at the other word's slot (its high word at the higher
// address): a slot the code shows so filled is read as the slot the std
// put that word in, and one so filled on some paths only is optimized
// out.
#include "zek/dwarf/llvm_sparc_word_order.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "vof/section.h"
#include "zek/arch/sparc_arg_words.h"
#include "zek/dwarf/unit_services.h"
#include "zek/symtab/objfiles.h"

namespace {

using piece_loc = word_order_piece;
using words_of_value = word_order_value;
using memo = word_order_proof;

// The instructions of M's function; false when they cannot be read.
bool function_code(const memo &m, std::vector<uint32_t> *code) {
  vof_section *s = m.code_section;
  if (s == nullptr) return false;
  std::vector<zek_byte> bytes(m.code_high - m.code_low);
  if (!vof_get_section_contents(s->owner, s, bytes.data(), static_cast<file_ptr>(m.code_offset),
                                bytes.size()))
    return false;
  code->resize(bytes.size() / 4);
  for (size_t i = 0; i < code->size(); ++i)
    (*code)[i] = (uint32_t{bytes[4 * i]} << 24) | (uint32_t{bytes[4 * i + 1]} << 16) |
                 (uint32_t{bytes[4 * i + 2]} << 8) | bytes[4 * i + 3];
  return true;
}

// M with its code walked: its objfile keeps the walk of one function.
const memo &walked(memo &m) {
  if (m.walked) return m;
  if (word_order_proof *last = *m.last_walked; last != nullptr) {
    last->walked = false;
    last->code.reset();
  }
  std::vector<uint32_t> code;
  if (function_code(m, &code))
    m.code = std::make_unique<sparc_arg_words>(m.code_low, std::move(code));
  m.walked = true;
  *m.last_walked = &m;
  return m;
}

// The two words of an 8-byte value at byte OFFSET of PIECES: the indices
// of the 4-byte pieces that hold them, -1 for a second word past the end.
// False when the pieces do not split the value into its words.
bool word_pair(const std::vector<piece_loc> &pieces, uint64_t offset, int pair[2]) {
  uint64_t at = 0;
  size_t i = 0;
  while (i < pieces.size() && at < offset) at += pieces[i++].size;
  if (at != offset || i >= pieces.size() || pieces[i].size != 4) return false;
  pair[0] = static_cast<int>(i);
  pair[1] = -1;
  if (i + 1 == pieces.size()) return true;
  if (pieces[i + 1].size != 4) return false;
  pair[1] = static_cast<int>(i + 1);
  return true;
}

// What to do with one value's words.
enum class verdict { keep, exchange, optimized_out };

const piece_loc *piece_of(const std::vector<piece_loc> &pieces, int index) {
  return index >= 0 && pieces[index].kind != piece_loc::empty ? &pieces[index] : nullptr;
}

sparc_word held_by(const piece_loc &l, CORE_ADDR pc, const memo &m) {
  return l.kind == piece_loc::in_register ? m.code->at(pc, l.reg)
                                          : m.code->slot_word(pc, l.reg, l.disp);
}

// The words PAIR of PIECES names, found at PC, low word first: each names
// a word of the same 64-bit argument, its low word first and its high
// word second.  For a member of a record parameter that LLVM passes as
// its members (PROMOTED), the parameter list does not tell the arguments'
// words, but a 64-bit member comes in two words in a row, high word
// first.  Sets *UNPROVED when a named place's contents are not known;
// HELD gets what each word holds.
bool low_word_first(const std::vector<piece_loc> &pieces, const int pair[2], CORE_ADDR pc,
                    const memo &m, bool promoted, bool *unproved, sparc_word held[2]) {
  *unproved = false;
  int high_word_wanted = -1;
  bool all_in_place = true;
  for (int i = 0; i < 2; ++i) {
    held[i] = sparc_word();
    const piece_loc *l = piece_of(pieces, pair[i]);
    if (l == nullptr) continue;
    held[i] = held_by(*l, pc, m);
    if (held[i].kind == sparc_word::unreached || held[i].kind == sparc_word::unknown) {
      *unproved = true;
      return false;
    }
    // A word that is the argument's on some paths only is no argument's
    // location: LLVM's argument locations hold on every path.
    if (held[i].kind != sparc_word::argument) {
      all_in_place = false;
      continue;
    }
    if (promoted) continue;
    const memo::role role = m.role_of(held[i].word);
    if (role == memo::unknown) {
      *unproved = true;
      return false;
    }
    // Piece 0 the argument's low word, piece 1 its high word.
    if (role != (i == 0 ? memo::low : memo::high)) {
      all_in_place = false;
      continue;
    }
    const int high = i == 0 ? held[i].word - 1 : held[i].word;
    if (high_word_wanted >= 0 && high_word_wanted != high) all_in_place = false;
    high_word_wanted = high;
  }
  if (promoted)
    return all_in_place && held[0].kind == sparc_word::argument &&
           held[1].kind == sparc_word::argument && held[0].word == held[1].word + 1;
  return all_in_place && high_word_wanted >= 0;
}

// Whether the code just before PC writes a register PAIR names.
bool moved_by_code(const std::vector<piece_loc> &pieces, const int pair[2], CORE_ADDR pc,
                   const memo &m) {
  for (int i = 0; i < 2; ++i) {
    const piece_loc *l = piece_of(pieces, pair[i]);
    if (l != nullptr && l->kind == piece_loc::in_register && m.code->written_before(pc, l->reg))
      return true;
  }
  return false;
}

// Whether a frame slot PAIR names holds the same argument word as where
// the previous location had it (BEFORE): LLVM follows a word spilled to
// its slot as the same piece of the same value.
bool spilled_alike(const std::vector<piece_loc> &pieces, const int pair[2],
                   const sparc_word held[2], const sparc_word before[2]) {
  bool slot = false;
  for (int i = 0; i < 2; ++i) {
    const piece_loc *l = piece_of(pieces, pair[i]);
    slot = slot || (l != nullptr && l->kind == piece_loc::slot);
    if (!(held[i] == before[i])) return false;
  }
  return slot;
}

// LLVM places each word of a register pair spilled whole (std) at the
// other word's slot: the even register's word, at the lower address, it
// names 4 bytes up, the odd one's 4 bytes down.  Moves the slot pieces of
// PAIR whose slot the code shows so filled at PC to the slot that holds
// their word; 1 when one moved, 0 when none is such a slot, -1 when a
// word is not known: a slot so filled on some paths only, or the other
// slot of the pair written since.
int relocate_spilled_pair(std::vector<piece_loc> *pieces, const int pair[2], CORE_ADDR pc,
                          const memo &m) {
  sparc_word::half_t half[2] = {sparc_word::no_pair, sparc_word::no_pair};
  for (int i = 0; i < 2; ++i) {
    const piece_loc *l = piece_of(*pieces, pair[i]);
    if (l == nullptr || l->kind != piece_loc::slot) continue;
    half[i] = m.code->slot_word(pc, l->reg, l->disp).half;
    if (half[i] == sparc_word::no_pair) continue;
    const bool even = half[i] == sparc_word::even_word;
    if (half[i] == sparc_word::some_pair ||
        m.code->slot_word(pc, l->reg, l->disp + (even ? 4 : -4)).half !=
            (even ? sparc_word::odd_word : sparc_word::even_word))
      return -1;
  }
  int moved = 0;
  for (int i = 0; i < 2; ++i) {
    if (half[i] != sparc_word::even_word && half[i] != sparc_word::odd_word) continue;
    piece_loc &l = (*pieces)[pair[i]];
    l.disp += half[i] == sparc_word::even_word ? 4 : -4;
    l.relocated = true;
    moved = 1;
  }
  return moved;
}

void apply(std::vector<piece_loc> *pieces, const int pair[2], verdict v) {
  if (v == verdict::keep) return;
  piece_loc *a = &(*pieces)[pair[0]];
  piece_loc *b = pair[1] >= 0 ? &(*pieces)[pair[1]] : nullptr;
  if (v == verdict::optimized_out) {
    a->kind = piece_loc::empty;
    a->op_size = 0;
    if (b != nullptr) {
      b->kind = piece_loc::empty;
      b->op_size = 0;
    }
    return;
  }
  piece_loc missing;
  piece_loc &second = b != nullptr ? *b : missing;
  std::swap(a->kind, second.kind);
  std::swap(a->reg, second.reg);
  std::swap(a->disp, second.disp);
  std::swap(a->relocated, second.relocated);
  std::swap(a->op, second.op);
  std::swap(a->op_size, second.op_size);
  // A missing second word (the last piece) takes the first's place.
  if (b == nullptr) {
    missing.size = 4;
    pieces->push_back(missing);
  }
}

void append_uleb128(uint64_t value, std::vector<zek_byte> *out) {
  do {
    zek_byte b = value & 0x7f;
    value >>= 7;
    if (value != 0) b |= 0x80;
    out->push_back(b);
  } while (value != 0);
}

void append_sleb128(int64_t value, std::vector<zek_byte> *out) {
  for (;;) {
    zek_byte b = value & 0x7f;
    value >>= 7;
    const bool done = (value == 0 && !(b & 0x40)) || (value == -1 && (b & 0x40));
    out->push_back(done ? b : b | 0x80);
    if (done) return;
  }
}

void append_pieces(const std::vector<piece_loc> &pieces, bool drop_last_empty,
                   std::vector<zek_byte> *out) {
  size_t n = pieces.size();
  // A missing last word is left out, as the producer writes it.
  if (drop_last_empty && n > 0 && pieces[n - 1].kind == piece_loc::empty) --n;
  for (size_t i = 0; i < n; ++i) {
    // Registers as DW_OP_regN: the mark has served its purpose.
    if (pieces[i].kind == piece_loc::in_register) {
      out->push_back(static_cast<zek_byte>(DW_OP_reg0 + pieces[i].reg));
    } else if (pieces[i].kind == piece_loc::slot && pieces[i].relocated) {
      out->push_back(static_cast<zek_byte>(DW_OP_breg0 + pieces[i].reg));
      append_sleb128(pieces[i].disp, out);
    } else {
      out->insert(out->end(), pieces[i].op, pieces[i].op + pieces[i].op_size);
    }
    out->push_back(DW_OP_piece);
    append_uleb128(pieces[i].size, out);
  }
}

const zek_byte *copy_to_objfile(objfile *of, const std::vector<zek_byte> &bytes) {
  auto *copy = static_cast<zek_byte *>(obstack_alloc(&of->objfile_obstack, bytes.size() + 1));
  if (!bytes.empty()) std::memcpy(copy, bytes.data(), bytes.size());
  return copy;
}

// EXPR rewritten with each value's words in memory order or optimized
// out by VERDICT_OF (the words' indices, what they hold and whether they
// are low word first, where that was proved); false when nothing changed.
// A scalar's words that cannot be proved leave it optimized out whole.
template <class Verdict>
bool rewrite_expression(const std::vector<piece_loc> &in, const words_of_value &value,
                        Verdict verdict_of, std::vector<zek_byte> *out) {
  std::vector<piece_loc> pieces = in;
  bool changed = false;
  for (size_t k = 0; k < value.offsets.size(); ++k) {
    int pair[2];
    if ((!value.record && in.size() > 2) || !word_pair(in, value.offsets[k], pair)) {
      verdict_of(k, nullptr);
      continue;
    }
    const verdict v = verdict_of(k, pair);
    if (v == verdict::keep) continue;
    changed = true;
    if (!value.record && v == verdict::optimized_out) {
      out->clear();
      return true;
    }
    apply(&pieces, pair, v);
  }
  if (changed) append_pieces(pieces, !value.record, out);
  return changed;
}

// A single location holds for the whole scope: what it names is bound at
// the scope's start, read where the argument setup is done.
void fix_expression(dwarf2_locexpr_baton *baton, const word_order_pending &p, const memo &m) {
  const std::vector<piece_loc> &pieces = p.pieces;
  const words_of_value &value = p.value;
  // With no code to read, no order is proved.
  const CORE_ADDR pc = m.code ? std::max(m.code->setup_end(), p.scope_start) : 0;
  std::vector<zek_byte> bytes;
  auto verdict_of = [&](size_t, const int *pair) {
    if (pair == nullptr) return verdict::keep;
    if (m.code == nullptr) return verdict::optimized_out;
    bool unproved = false;
    sparc_word held[2];
    if (low_word_first(pieces, pair, pc, m, value.promoted, &unproved, held))
      return verdict::exchange;
    return unproved ? verdict::optimized_out : verdict::keep;
  };
  if (!rewrite_expression(pieces, value, verdict_of, &bytes)) return;
  baton->data = copy_to_objfile(m.of, bytes);
  baton->size = bytes.size();
}

// The list again with each entry's words in memory order or optimized
// out; false when nothing changed.
bool rewrite_list(const word_order_pending &list, const memo &m, std::vector<zek_byte> *out) {
  const words_of_value &value = list.value;
  const bool own_parameter = list.own_parameter;
  bool changed = false;
  // By word pair, from the previous range entry: whether it was the
  // argument's, its pieces and what they held; whether an earlier entry
  // located the pair; where the previous entry ended.
  struct previous {
    bool argument = false;
    std::vector<piece_loc> pieces;
    int pair[2] = {-1, -1};
    sparc_word held[2];
    bool seen = false;
  };
  std::vector<previous> prev(value.offsets.size());
  CORE_ADDR prev_high = 0;
  for (const word_order_entry &e : list.entries) {
    if (!e.range) {
      out->insert(out->end(), e.start, e.end);
      continue;
    }
    std::vector<piece_loc> pieces(list.list_pieces.begin() + e.first_piece,
                                  list.list_pieces.begin() + e.first_piece + e.pieces);
    std::vector<zek_byte> expr;
    bool entry_changed = false;
    if (e.parsed) {
      const CORE_ADDR pc = m.code ? std::max(e.low, m.code->after_save()) : 0;
      // Words in the slots of a pair spilled whole go where the spill put
      // them, first; by word pair, whether they did (1) or are not known
      // (-1).
      std::vector<int> spilled(value.offsets.size(), 0);
      bool relocated = false;
      for (size_t k = 0; m.code && k < value.offsets.size(); ++k) {
        int pair[2];
        if ((value.record || pieces.size() <= 2) && word_pair(pieces, value.offsets[k], pair)) {
          spilled[k] = relocate_spilled_pair(&pieces, pair, pc, m);
          // A range that starts at a call whose delay slot spills the
          // pair holds from past that slot.
          if (spilled[k] == 0 && m.code->call_at(e.low))
            spilled[k] = relocate_spilled_pair(&pieces, pair, e.low + 8, m);
        }
        relocated = relocated || spilled[k] == 1;
      }
      auto verdict_of = [&](size_t k, const int *pair) {
        previous now;
        verdict v = verdict::keep;
        // With no code to read, no order is proved.
        if (pair != nullptr && m.code == nullptr) {
          v = verdict::optimized_out;
        } else if (pair != nullptr && spilled[k] != 0) {
          if (spilled[k] < 0) v = verdict::optimized_out;
        } else if (pair != nullptr) {
          now.pieces = pieces;
          now.pair[0] = pair[0];
          now.pair[1] = pair[1];
          // A range that starts at a call whose delay slot fills a word
          // holds from past that slot.
          CORE_ADDR at = pc, bound = e.low;
          if (m.code->call_at(e.low) && moved_by_code(pieces, pair, e.low + 8, m))
            at = bound = e.low + 8;
          bool unproved = false;
          if (low_word_first(pieces, pair, at, m, value.promoted, &unproved, now.held)) {
            // Bound before the body, as the parameter's first location,
            // with the copy that put a word where it names, or carried on
            // from the argument's location where the code moved a word or
            // spilled it to its slot.
            const bool bound_at_entry = e.low <= m.code->setup_end();
            const bool first_of_parameter = own_parameter && !prev[k].seen;
            const bool bound_by_copy = moved_by_code(pieces, pair, bound, m);
            const previous &p = prev[k];
            const bool carried_on = p.argument && e.low == prev_high &&
                                    (moved_by_code(p.pieces, p.pair, e.low, m) ||
                                     spilled_alike(pieces, pair, now.held, p.held));
            v = bound_at_entry || first_of_parameter || bound_by_copy || carried_on
                    ? verdict::exchange
                    : verdict::optimized_out;
          } else if (unproved) {
            v = verdict::optimized_out;
          }
        }
        now.argument = v == verdict::exchange;
        now.seen = prev[k].seen || pair != nullptr;
        prev[k] = std::move(now);
        return v;
      };
      entry_changed = rewrite_expression(pieces, value, verdict_of, &expr);
      if (!entry_changed && relocated) {
        append_pieces(pieces, !value.record, &expr);
        entry_changed = true;
      }
    } else {
      for (previous &p : prev) p = previous{.seen = p.seen};
    }
    prev_high = e.high;
    if (!entry_changed) {
      out->insert(out->end(), e.start, e.end);
      continue;
    }
    changed = true;
    out->insert(out->end(), e.start, e.length_field);
    // The length is a uleb128 in DWARF 5 lists, two big-endian bytes
    // before; the expression is a few bytes either way.
    if (list.version > 4) {
      append_uleb128(expr.size(), out);
    } else {
      out->insert(out->end(),
                  {static_cast<zek_byte>(expr.size() >> 8), static_cast<zek_byte>(expr.size())});
    }
    out->insert(out->end(), expr.begin(), expr.end());
  }
  return changed;
}

}  // namespace

word_order_proof::word_order_proof() = default;
word_order_proof::~word_order_proof() = default;

void dwarf_prove_llvm_sparc_word_order(dwarf2_locexpr_baton *baton) {
  const word_order_pending &p = *baton->word_order;
  baton->word_order = nullptr;
  fix_expression(baton, p, walked(*p.function));
}

void dwarf_prove_llvm_sparc_word_order(dwarf2_loclist_baton *baton) {
  const word_order_pending &p = *baton->word_order;
  baton->word_order = nullptr;
  std::vector<zek_byte> bytes;
  if (!rewrite_list(p, walked(*p.function), &bytes)) return;
  baton->data = copy_to_objfile(p.function->of, bytes);
  baton->size = bytes.size();
}
