// Making fixups; they go to the current subsection's list and are joined
// per section by the object writer.
#include "assembler/fixups.h"

#include "assembler/frags.h"
#include "assembler/messages.h"
#include "assembler/symbols.h"
#include "assembler/write.h"

int64_t fixups_left() { return max_fixups - writer_fixup_count(); }

fixup *fix_new_symbol(frag *f, int64_t where, unsigned size, asm_symbol *s, int64_t offset,
                      bool pcrel, int reloc_kind) {
  if (writer_fixup_count() >= max_fixups) as_fatal_error("too many fixups (limit %d)", max_fixups);
  count_fixup_made();
  auto fx = std::make_unique<fixup>();
  fx->where_frag = f;
  fx->where = where;
  fx->size = size;
  fx->add_symbol = s;
  fx->offset = offset;
  fx->pcrel = pcrel;
  fx->reloc_kind = reloc_kind;
  source_location here = current_source_location();
  fx->file = here.file;
  fx->line = here.line;
  fixup *raw = fx.get();
  now_section->subsections[now_subsection].fixups.push_back(std::move(fx));
  return raw;
}

fixup *fix_new_expression(frag *f, int64_t where, unsigned size, const expression_value &e,
                          bool pcrel, int reloc_kind) {
  switch (e.op) {
    case expr_op::absent:
      return fix_new_symbol(f, where, size, nullptr, 0, pcrel, reloc_kind);
    case expr_op::constant:
      return fix_new_symbol(f, where, size, nullptr, e.add_number, pcrel, reloc_kind);
    case expr_op::symbol:
      return fix_new_symbol(f, where, size, e.add_symbol, e.add_number, pcrel, reloc_kind);
    case expr_op::register_:
      as_error("register value used as expression");
      return fix_new_symbol(f, where, size, nullptr, 0, pcrel, reloc_kind);
    case expr_op::subtract: {
      fixup *fx = fix_new_symbol(f, where, size, e.add_symbol, e.add_number, pcrel, reloc_kind);
      fx->sub_symbol = e.right_symbol;
      return fx;
    }
    default:
      return fix_new_symbol(f, where, size, make_expr_symbol(e), 0, pcrel, reloc_kind);
  }
}

void number_to_chars_bigendian(uint8_t *bytes, uint64_t value, unsigned n) {
  as_assert(n > 0);
  for (unsigned i = n; i-- > 0;) {
    bytes[i] = uint8_t(value);
    value >>= 8;
  }
}
