// LLVM's SPARC locations completed from the ABI (see
// llvm_sparc_abi_locations.h).  Each rewrite is made only where the unit,
// the function and the exact expression show the case; anything else is
// left as written.
#include "zek/dwarf/llvm_sparc_abi_locations.h"

#include <cstring>
#include <vector>

#include "libmoru/dwarf_constants.h"
#include "vof/arch.h"
#include "zek/arch/arch.h"
#include "zek/arch/symbols.h"
#include "zek/dwarf/die.h"
#include "zek/dwarf/expr.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/loclist.h"
#include "zek/dwarf/read_type.h"
#include "zek/dwarf/units.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/complaints.h"
#include "zek/symtab/objfiles.h"
#include "zek/types/types.h"
#include "zeksupport/common_exceptions.h"

namespace {

constexpr int sp_dwarf = 14, fp_dwarf = 30, i5_dwarf = 29;
// The word where a struct-returning function finds the result's address
// (fbreg +64), and the value whose second word is the caller's stack word
// after the sixth argument word (%i5, then [%fp+92]).
constexpr zek_byte struct_return_slot[] = {DW_OP_fbreg, 0xc0, 0x00};
constexpr zek_byte split_low_word[] = {
    DW_OP_reg0 + i5_dwarf, DW_OP_piece, 4, DW_OP_breg0 + fp_dwarf, 0xdc, 0x00, DW_OP_piece, 4};

// The caller's first stack word past the six argument registers' homes,
// from %fp.
constexpr int64_t first_stack_argument = 92;

bool same_bytes(const zek_byte *data, size_t size, const zek_byte *want, size_t want_size) {
  return data != nullptr && size == want_size && std::memcmp(data, want, size) == 0;
}

const zek_byte *copy_to_objfile(objfile *of, const zek_byte *bytes, size_t size) {
  auto *copy = static_cast<zek_byte *>(obstack_alloc(&of->objfile_obstack, size));
  std::memcpy(copy, bytes, size);
  return copy;
}

// The function DIE belongs to, through lexical blocks; null past an
// inlined body, whose frame is its caller's.
die_info *enclosing_function(die_info *die) {
  for (die_info *p = die->parent; p != nullptr; p = p->parent) {
    if (p->tag == DW_TAG_subprogram) return p;
    if (p->tag != DW_TAG_lexical_block) return nullptr;
  }
  return nullptr;
}

// Whether FN's frame base is %fp or %sp itself, over which LLVM's
// DW_OP_fbreg 64 is the struct-return slot.
bool frame_base_is_window_register(die_info *fn, dwarf2_cu *cu) {
  return llvm_sparc_frame_base_register(fn, cu) >= 0;
}

}  // namespace

int llvm_sparc_frame_base_register(die_info *fn, dwarf2_cu *cu) {
  attribute *base = die_attr(fn, DW_AT_frame_base, cu);
  if (base == nullptr || !base->form_is_block() || base->u.blk->size != 1) return -1;
  const zek_byte op = base->u.blk->data[0];
  if (op == DW_OP_reg0 + fp_dwarf) return fp_dwarf;
  if (op == DW_OP_reg0 + sp_dwarf) return sp_dwarf;
  return -1;
}

type *llvm_sparc_strip_typedefs(type *t) {
  while (t != nullptr && TYPE_CODE(t) == TYPE_CODE_TYPEDEF) t = TYPE_TARGET_TYPE(t);
  return t;
}

bool llvm_sparc_two_word_scalar(type *t) {
  t = llvm_sparc_strip_typedefs(t);
  if (t == nullptr || TYPE_LENGTH(t) != 8) return false;
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_INT:
    case TYPE_CODE_FLT:
    case TYPE_CODE_ENUM:
    case TYPE_CODE_BOOL:
    case TYPE_CODE_CHAR:
    case TYPE_CODE_RANGE:
      return true;
    default:
      return false;
  }
}

void dwarf_fix_llvm_sparc_struct_return_local(die_info *die, symbol *sym, dwarf2_cu *cu) {
  if (die->tag != DW_TAG_variable || sym->impl_index != dwarf_symbol_impls().locexpr ||
      !llvm_sparc32_unit_writes(cu, llvm_sparc_output::struct_return_local))
    return;
  dwarf2_locexpr_baton *baton = symbol_locexpr_baton(sym);
  if (!same_bytes(baton->data, baton->size, struct_return_slot, sizeof struct_return_slot)) return;
  die_info *fn = enclosing_function(die);
  if (fn == nullptr || !frame_base_is_window_register(fn, cu)) return;
  type *returned = llvm_sparc_strip_typedefs(dwarf_die_type(fn, cu));
  if (returned == nullptr ||
      (TYPE_CODE(returned) != TYPE_CODE_STRUCT && TYPE_CODE(returned) != TYPE_CODE_UNION) ||
      llvm_sparc_strip_typedefs(sym->sym_type) != returned)
    return;
  std::vector<zek_byte> bytes(struct_return_slot, struct_return_slot + sizeof struct_return_slot);
  bytes.push_back(DW_OP_deref);
  baton->data = copy_to_objfile(cu->of(), bytes.data(), bytes.size());
  baton->size = bytes.size();
}

namespace {

// Whether the first range entry of the list starts at START with the
// one-byte expression OP.
bool first_entry_is(const dwarf2_loclist_baton *baton, CORE_ADDR start, zek_byte op) {
  loclist_walker walk(baton);
  for (;;) {
    loclist_entry e = walk.next("Corrupted DWARF expression.");
    if (e.kind == DEBUG_LOC_END_OF_LIST) return false;
    if (e.kind == DEBUG_LOC_START_END || e.kind == DEBUG_LOC_START_LENGTH)
      return e.low == start && same_bytes(e.expr, e.expr_length, &op, 1);
  }
}

}  // namespace

void dwarf_fix_llvm_sparc_split_argument(die_info *die, symbol *sym, dwarf2_cu *cu) {
  type *t = llvm_sparc_strip_typedefs(sym->sym_type);
  const bool list = sym->impl_index == dwarf_symbol_impls().loclist;
  if (die->tag != DW_TAG_formal_parameter ||
      (!list && sym->impl_index != dwarf_symbol_impls().locexpr) || t == nullptr ||
      !llvm_sparc_two_word_scalar(t) ||
      !llvm_sparc32_unit_writes(cu, llvm_sparc_output::split_argument))
    return;
  die_info *fn = enclosing_function(die);
  context_stack *ctx = cu->get_builder()->current_context();
  if (fn == nullptr || fn != die->parent || ctx == nullptr || ctx->name == nullptr) return;
  const zek_byte i5_alone = DW_OP_reg0 + i5_dwarf;
  // One expression for the whole function holds from its entry on (word
  // pieces, proved or not, are not %i5 alone).
  if (!list) {
    dwarf2_locexpr_baton *whole = symbol_locexpr_baton_as_read(sym);
    if (!same_bytes(whole->data, whole->size, &i5_alone, 1)) return;
    whole->data = copy_to_objfile(cu->of(), split_low_word, sizeof split_low_word);
    whole->size = sizeof split_low_word;
    return;
  }
  // The first entry, from the function's entry on, holds the argument as
  // it came: its first word in %i5, so the second on the stack.  The word
  // order proof leaves that entry and rewrites the others: it is made
  // first, on the list as written.
  std::vector<zek_byte> out;
  try {
    if (!first_entry_is(symbol_loclist_baton_as_read(sym), ctx->start_addr, i5_alone)) return;
    dwarf2_loclist_baton *baton = symbol_loclist_baton(sym);
    loclist_walker walk(baton);
    bool first = true;
    for (;;) {
      loclist_entry e = walk.next("Corrupted DWARF expression.");
      const bool range = e.kind == DEBUG_LOC_START_END || e.kind == DEBUG_LOC_START_LENGTH;
      if (range && first) {
        first = false;
        if (e.low != ctx->start_addr || !same_bytes(e.expr, e.expr_length, &i5_alone, 1)) return;
        out.insert(out.end(), e.start, e.length_field);
        // Two big-endian length bytes before DWARF 5, a uleb128 there.
        if (cu->header.version > 4)
          out.push_back(sizeof split_low_word);
        else
          out.insert(out.end(), {0, sizeof split_low_word});
        out.insert(out.end(), split_low_word, split_low_word + sizeof split_low_word);
        continue;
      }
      out.insert(out.end(), e.start, e.end);
      if (e.kind == DEBUG_LOC_END_OF_LIST) break;
    }
    baton->data = copy_to_objfile(cu->of(), out.data(), out.size());
    baton->size = out.size();
  } catch (const zek_exception_error &) {
    return;  // a damaged list is its readers' to refuse
  }
}

void dwarf_fix_llvm_sparc_stack_aggregate_argument(die_info *die, symbol *sym, dwarf2_cu *cu) {
  if (die->tag != DW_TAG_formal_parameter || sym->impl_index != dwarf_symbol_impls().locexpr)
    return;
  type *t = llvm_sparc_strip_typedefs(sym->sym_type);
  // The ABI passes structures, unions and quad floats by address.
  const bool by_address =
      t != nullptr && (TYPE_CODE(t) == TYPE_CODE_STRUCT || TYPE_CODE(t) == TYPE_CODE_UNION ||
                       (TYPE_CODE(t) == TYPE_CODE_FLT && TYPE_LENGTH(t) == 16));
  if (!by_address || !llvm_sparc32_unit_writes(cu, llvm_sparc_output::stack_aggregate_argument))
    return;
  die_info *fn = enclosing_function(die);
  if (fn == nullptr || fn != die->parent || llvm_sparc_frame_base_register(fn, cu) != fp_dwarf)
    return;
  // Word pieces, proved or not, are no DW_OP_fbreg.
  dwarf2_locexpr_baton *baton = symbol_locexpr_baton_as_read(sym);
  if (baton->data == nullptr) return;
  // The whole expression is one DW_OP_fbreg, on an argument word.
  LONGEST offset = 0;
  if (!block_to_frame_base_offset(baton->data, baton->data + baton->size, &offset) ||
      offset < first_stack_argument || offset % 4 != 0 || offset > 0xffff)
    return;
  std::vector<zek_byte> bytes(baton->data, baton->data + baton->size);
  bytes.push_back(DW_OP_deref);
  baton->data = copy_to_objfile(cu->of(), bytes.data(), bytes.size());
  baton->size = bytes.size();
}
