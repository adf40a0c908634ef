// The reader's notes of LLVM's SPARC word pieces (see
// llvm_sparc_word_notes.h): what the DIEs tell, the pieces parsed and a
// list's entries, kept with the function for the proof.
#include "zek/dwarf/llvm_sparc_word_notes.h"

#include <memory>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "vof/section.h"
#include "zek/arch/symbols.h"
#include "zek/dwarf/die.h"
#include "zek/dwarf/expr.h"
#include "zek/dwarf/llvm_sparc_abi_locations.h"
#include "zek/dwarf/llvm_sparc_word_order.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/loclist.h"
#include "zek/dwarf/ranges.h"
#include "zek/dwarf/read.h"
#include "zek/dwarf/read_type.h"
#include "zek/dwarf/unit_services.h"
#include "zek/dwarf/units.h"
#include "zek/symtab/objfiles.h"
#include "zek/types/types.h"
#include "zeksupport/common_exceptions.h"

namespace {

using piece_loc = word_order_piece;
using words_of_value = word_order_value;
using memo = word_order_proof;

constexpr int sp_dwarf = 14, fp_dwarf = 30;

// The argument words a parameter of type T takes, or 0 when it is not
// known here: records go by reference, other values of up to 8 bytes in
// one or two words.  LLVM passes complex values by reference too.
int argument_words(type *t) {
  t = llvm_sparc_strip_typedefs(t);
  if (t == nullptr) return 0;
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_UNION:
    case TYPE_CODE_ARRAY:
    case TYPE_CODE_COMPLEX:
      return 1;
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
    if (words == 2 && llvm_sparc_two_word_scalar(t))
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

// Where the code of M's function lies: its relocated bounds, and the
// section with contents of the objfile or, for a separate debug file, of
// the objfile it serves that holds them; none when they are not one range
// of whole instructions in such a section.
void function_code_place(die_info *function, dwarf2_cu *cu, memo *m) {
  uint64_t low = 0, high = 0;
  if (dwarf_pc_bounds(function, &low, &high, cu, nullptr) != PC_BOUNDS_HIGH_LOW || high <= low ||
      (high - low) % 4 != 0 || high - low > (64u << 20))
    return;
  const CORE_ADDR offset = per_cu_text_offset(cu->per_cu);
  low += offset;
  high += offset;
  for (objfile *of = cu->of(); of != nullptr; of = of->separate_debug_objfile_backlink)
    for (obj_section &os : of->sections) {
      vof_section *s = os.the_vof_section;
      if (s == nullptr || !(s->flags & HAS_CONTENTS) || low < os.addr || high > os.endaddr)
        continue;
      m->code_low = low;
      m->code_high = high;
      m->code_section = s;
      m->code_offset = low - os.addr;
      return;
    }
}

// The record of FUNCTION, the function of the unit looked at last.
memo &function_memo(die_info *function, dwarf2_cu *cu) {
  if (cu->word_order_memo != nullptr && cu->word_order_memo->function == function)
    return *cu->word_order_memo;
  dwarf2_per_objfile *state = dwarf_objfile_state(cu->of());
  auto m = std::make_shared<memo>();
  m->function = function;
  m->of = cu->of();
  m->last_walked = &state->word_order_walked;
  m->roles = argument_roles(function, cu, &m->all_parameters);
  m->frame_reg = llvm_sparc_frame_base_register(function, cu);
  function_code_place(function, cu, m.get());
  cu->word_order_memo = m;
  state->word_order_functions.push_back(m);
  return *m;
}

// The pieces of an expression made of nothing else, each a register, a
// frame word at a constant offset from %fp or %sp (DW_OP_bregN, or
// DW_OP_fbreg where the frame base, FRAME_REG, is one of them) or empty,
// appended to *OUT; false for any other expression.
bool read_pieces(const zek_byte *p, size_t size, int frame_reg, std::vector<piece_loc> *out) {
  const zek_byte *end = p + size;
  while (p < end) {
    piece_loc l;
    l.op = p;
    if (*p >= DW_OP_reg0 && *p <= DW_OP_reg31) {
      l.kind = piece_loc::in_register;
      l.reg = *p++ - DW_OP_reg0;
    } else if (*p == DW_OP_regx && end - p >= 2 && p[1] < 32) {
      l.kind = piece_loc::in_register;
      l.reg = p[1];
      p += 2;
    } else if (*p == DW_OP_breg0 + sp_dwarf || *p == DW_OP_breg0 + fp_dwarf ||
               (*p == DW_OP_fbreg && frame_reg >= 0)) {
      l.kind = piece_loc::slot;
      l.reg = *p == DW_OP_fbreg ? frame_reg : *p - DW_OP_breg0;
      int64_t disp = 0;
      p = read_sleb128_bounded(p + 1, end, &disp);
      // LLVM names the second word of a slot as its first plus 4.
      uint64_t plus = 0;
      if (p < end && *p == DW_OP_plus_uconst) {
        p = read_uleb128_bounded(p + 1, end, &plus);
        if (plus > (uint64_t{1} << 24)) return false;
      }
      disp += static_cast<int64_t>(plus);
      if (disp < -(int64_t{1} << 24) || disp > (int64_t{1} << 24)) return false;
      l.disp = static_cast<long>(disp);
    }
    l.op_size = static_cast<size_t>(p - l.op);
    if (end - p < 2 || *p != DW_OP_piece) return false;
    uint64_t bytes = 0;
    p = read_uleb128_bounded(p + 1, end, &bytes);
    if (bytes == 0 || bytes > 4096) return false;
    l.size = bytes;
    out->push_back(l);
  }
  return true;
}

// The pieces of an expression made of nothing else, as above, of which one
// at least is not empty, appended to *OUT.  False for any other
// expression, *OUT left as it was.
bool parse_pieces(const zek_byte *p, size_t size, int frame_reg, std::vector<piece_loc> *out) {
  const size_t first = out->size();
  if (read_pieces(p, size, frame_reg, out))
    for (size_t i = first; i < out->size(); ++i)
      if ((*out)[i].kind != piece_loc::empty) return true;
  out->resize(first);
  return false;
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

// The entries of the list and their pieces; false when none is made of
// pieces (or the list cannot be read: its readers say so later).
bool list_entries(const dwarf2_loclist_baton *baton, int frame_reg, word_order_pending *out) {
  loclist_walker walk(baton);
  bool any = false;
  for (;;) {
    loclist_entry e = walk.next("Corrupted DWARF expression.");
    word_order_entry &w = out->entries.emplace_back();
    w.start = e.start;
    w.length_field = e.length_field;
    w.end = e.end;
    w.range = e.kind == DEBUG_LOC_START_END || e.kind == DEBUG_LOC_START_LENGTH;
    const size_t first = out->list_pieces.size();
    if (w.range && parse_pieces(e.expr, e.expr_length, frame_reg, &out->list_pieces)) {
      w.parsed = any = true;
      w.first_piece = static_cast<uint32_t>(first);
      w.pieces = static_cast<uint32_t>(out->list_pieces.size() - first);
    }
    w.low = e.low;
    w.high = e.high;
    if (e.kind == DEBUG_LOC_END_OF_LIST) return any;
  }
}

// The words of SYM's value to check; none when it has no 64-bit scalar.
words_of_value value_words(type *t) {
  words_of_value value;
  t = llvm_sparc_strip_typedefs(t);
  if (llvm_sparc_two_word_scalar(t)) {
    value.offsets.push_back(0);
    return value;
  }
  if (t == nullptr || TYPE_CODE(t) != TYPE_CODE_STRUCT || TYPE_STUB(t)) return value;
  value.record = true;
  for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
    if (field_is_static(&TYPE_FIELD(t, i)) || TYPE_FIELD_LOC_KIND(t, i) != FIELD_LOC_KIND_BITPOS ||
        TYPE_FIELD_BITSIZE(t, i) != 0 || TYPE_FIELD_BITPOS(t, i) % 32 != 0 ||
        TYPE_FIELD_BITPOS(t, i) < 0 || !llvm_sparc_two_word_scalar(TYPE_FIELD_TYPE(t, i)))
      continue;
    value.offsets.push_back(static_cast<uint64_t>(TYPE_FIELD_BITPOS(t, i)) / 8);
  }
  return value;
}

}  // namespace

void dwarf_fix_llvm_sparc_word_order(die_info *die, symbol *sym, dwarf2_cu *cu) {
  const bool expression = sym->impl_index == dwarf_symbol_impls().locexpr;
  const bool list = sym->impl_index == dwarf_symbol_impls().loclist;
  if ((!expression && !list) ||
      !llvm_sparc32_unit_writes(cu, llvm_sparc_output::pieces_low_word_first))
    return;
  words_of_value value = value_words(sym->sym_type);
  if (value.offsets.empty()) return;
  die_info *function = enclosing_function(die);
  if (function == nullptr) return;
  const bool own_parameter = die->tag == DW_TAG_formal_parameter && die->parent == function;
  // A record parameter that is passed by reference and yet lives in
  // pieces came as its members.
  value.promoted = value.record && own_parameter;
  auto pending = std::make_unique<word_order_pending>();
  try {
    const int frame_reg = llvm_sparc_frame_base_register(function, cu);
    if (expression) {
      const dwarf2_locexpr_baton *baton = symbol_locexpr_baton(sym);
      if (baton->data == nullptr ||
          !parse_pieces(baton->data, baton->size, frame_reg, &pending->pieces))
        return;
      pending->scope_start = scope_start(die, cu);
    } else {
      if (!list_entries(symbol_loclist_baton(sym), frame_reg, pending.get())) return;
      pending->version = cu->header.version;
    }
    memo &m = function_memo(function, cu);
    pending->function = &m;
    pending->value = std::move(value);
    pending->own_parameter = own_parameter;
    word_order_pending *noted = pending.get();
    m.pending.push_back(std::move(pending));
    if (expression)
      symbol_locexpr_baton_as_read(sym)->word_order = noted;
    else
      symbol_loclist_baton_as_read(sym)->word_order = noted;
  } catch (const zek_exception_error &) {
    // A damaged list, or a parameter's type that cannot be read, leaves
    // the location as written, for its readers to refuse.
  }
}
