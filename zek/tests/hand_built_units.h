// Symbols and functions of units built by hand with buildsym: a symbol of
// the objfile, and a function block holding a label when one is given.
#pragma once

#include <cstdint>

#include "zek/symtab/block.h"
#include "zek/symtab/buildsym.h"
#include "zek/symtab/symtab.h"

namespace zektest {

inline symbol *hand_symbol(objfile *of, const char *name, type *t, unsigned line, int aclass,
                           language lang = language_c) {
  symbol *s = new_symbol(of);
  s->linkage_name = name;
  s->sym_type = t;
  s->set_aclass_index(aclass);
  s->line = line;
  s->lang = lang;
  return s;
}

// FN's block over [start, end); LABEL, when given, LABEL_OFFSET into it at
// the function's line plus LABEL_LINES.
inline void hand_function(buildsym_compunit &b, symbol *fn, uint64_t start, uint64_t end,
                          bool external, const char *label = nullptr, uint64_t label_offset = 0,
                          unsigned label_lines = 0) {
  append_pending_symbol(fn, external ? b.global_symbols() : b.file_symbols());
  context_stack *ctx = b.push_context(0, start);
  ctx->name = fn;
  if (label) {
    symbol *l = hand_symbol(fn->owner, label, nullptr, fn->line + label_lines, LOC_LABEL, fn->lang);
    l->domain = LABEL_DOMAIN;
    l->value.address = start + label_offset;
    append_pending_symbol(l, b.local_symbols());
  }
  context_stack popped = b.pop_context();
  b.finish_block(popped.name, popped.blocks_at_entry, nullptr, start, end);
  *b.local_symbols() = popped.locals;
}

}  // namespace zektest
