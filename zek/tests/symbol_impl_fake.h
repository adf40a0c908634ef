// One registered implementation for all the hand-made location tables of
// the tests: a symbol's own table rides in its baton and these forward to
// it, so the tests take two entries of the implementation table in all.
#pragma once

#include "zek/symtab/symtab.h"
#include "zeksupport/common_exceptions.h"

inline const symbol_computed_ops *symbol_fake_computed(symbol *sym) {
  return static_cast<const symbol_computed_ops *>(sym->location_baton);
}

inline int fake_computed_impl() {
  static const symbol_computed_ops forward = {
      [](symbol *sym, frame_info *frame) {
        return symbol_fake_computed(sym)->read_variable(sym, frame);
      },
      [](symbol *sym) { return symbol_fake_computed(sym)->get_symbol_read_needs(sym); },
      [](symbol *sym, uint64_t pc, ui_file *stream) {
        if (auto describe = symbol_fake_computed(sym)->describe_location) describe(sym, pc, stream);
      },
      [](symbol *sym, frame_info *frame) -> value * {
        auto at_entry = symbol_fake_computed(sym)->read_variable_at_entry;
        if (at_entry == nullptr) raise_error_with_code(ERRCODE_NO_ENTRY_VALUE, "no entry value");
        return at_entry(sym, frame);
      },
  };
  static const int index = register_symbol_computed_impl(LOC_COMPUTED, &forward);
  return index;
}

inline int fake_register_impl() {
  static const symbol_register_ops forward = {[](symbol *sym, zekarch *arch) {
    return static_cast<const symbol_register_ops *>(sym->location_baton)
        ->register_number(sym, arch);
  }};
  static const int index = register_symbol_register_impl(LOC_REGISTER, &forward);
  return index;
}

// Gives the symbol the test's own table.
inline void set_fake_computed_ops(symbol *sym, const symbol_computed_ops *ops) {
  sym->location_baton = const_cast<symbol_computed_ops *>(ops);
  sym->set_aclass_index(fake_computed_impl());
}
inline void set_fake_register_ops(symbol *sym, const symbol_register_ops *ops) {
  sym->location_baton = const_cast<symbol_register_ops *>(ops);
  sym->set_aclass_index(fake_register_impl());
}
