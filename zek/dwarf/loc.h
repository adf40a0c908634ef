// DWARF locations as values: the frame-bound evaluator, the conversion of
// its result (memory, register, stack value, literal, pieces) into a value,
// DWARF register mapping, frame bases, and the symbol location operation
// tables the DWARF reader gives its symbols.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "zek/dwarf/expr.h"
#include "zek/dwarf/unit_services.h"
#include "zek/symtab/symtab.h"

struct frame_info;
struct value;
struct type;
struct agent_expr;
struct axs_value;
class ui_file;
class string_file;
struct dynamic_prop;

class dwarf_evaluate_loc_desc : public dwarf_expr_context {
 public:
  CORE_ADDR register_as_address(int dwarf_regnum) override;
  value *register_value(type *t, int dwarf_regnum) override;
  void read_target_memory(zek_byte *buf, CORE_ADDR addr, size_t length) override;
  void get_frame_base(const zek_byte **start, size_t *length) override;
  CORE_ADDR frame_cfa() override;
  CORE_ADDR frame_pc() override;
  CORE_ADDR tls_address(CORE_ADDR offset) override;
  void call_subroutine(uint32_t die_cu_offset) override;
  value *variable_value(ULONGEST die_sect_offset) override;
  type *base_type_at(uint32_t die_cu_offset, int size) override;
  void push_entry_value(call_site_parameter_kind kind, call_site_parameter_u kind_u,
                        int deref_size) override;
  CORE_ADDR address_at_index(unsigned index) override;
  CORE_ADDR object_address() override;

  // Sets arch, address_size, reference_size and relocation_offset from the unit.
  void configure_from_unit(dwarf2_per_cu_data *unit);

  frame_info *frame = nullptr;
  dwarf2_per_cu_data *per_cu = nullptr;
  CORE_ADDR object_addr = 0;

 private:
  frame_info *need_frame(const char *what) const;
};

value *evaluate_location(type *t, frame_info *frame, const zek_byte *data, size_t size,
                         dwarf2_per_cu_data *per_cu);
value *evaluate_location_subobject(type *t, frame_info *frame, const zek_byte *data, size_t size,
                                   dwarf2_per_cu_data *per_cu, type *subobj_type,
                                   LONGEST subobj_byte_offset);
void per_cu_dwarf_call(dwarf_expr_context *ctx, uint32_t die_cu_offset, dwarf2_per_cu_data *per_cu);

int dwarf_register_to_regnum(zekarch *arch, int dwarf_regnum);
int dwarf_register_to_regnum_strict(zekarch *arch, ULONGEST dwarf_regnum);
const char *dwarf_register_name(zekarch *arch, int dwarf_regnum);

void function_frame_base_expression(symbol *framefunc, CORE_ADDR pc, const zek_byte **start,
                                    size_t *length);

[[noreturn]] void raise_synthetic_pointer_bounds_error();

// What the call-frame information supplies: the canonical frame address
// of a frame, and how it is computed at a pc.  The CFI reader installs
// it; until it does both fail as they do for a pc without CFI.
class dwarf_cfa_services {
 public:
  virtual ~dwarf_cfa_services() = default;
  virtual CORE_ADDR canonical_address(frame_info *frame);
  virtual bool cfa_rule_for_pc(zekarch *arch, CORE_ADDR pc, int *regnum, LONGEST *offset,
                               CORE_ADDR *text_offset, const zek_byte **start,
                               const zek_byte **end);
};
dwarf_cfa_services &dwarf_cfa_service_hooks();
CORE_ADDR dwarf2_frame_cfa(frame_info *frame);
bool dwarf2_cfa_rule_for_pc(zekarch *arch, CORE_ADDR pc, int *regnum, LONGEST *offset,
                            CORE_ADDR *text_offset, const zek_byte **start, const zek_byte **end);

// ---------------------------------------------------------------------------
// Symbol location operations.

// The computed-symbol operations with the members only DWARF locations have.
struct symbol_location_ops : symbol_computed_ops {
  int is_location_list;
  void (*compile_to_agent)(symbol *sym, agent_expr *ax, axs_value *value);
  void (*generate_c_code)(symbol *sym, string_file *stream, zekarch *arch,
                          std::vector<bool> *registers_used, CORE_ADDR pc, const char *result_name);
};

// The block operations of DWARF's functions, whose frame base is a
// location expression or a location list.
struct symbol_frame_base_ops : symbol_block_ops {
  int is_location_list;
};

extern const symbol_location_ops dwarf2_locexpr_funcs;
extern const symbol_location_ops dwarf2_loclist_funcs;
extern const symbol_frame_base_ops dwarf2_block_frame_base_locexpr_funcs;
extern const symbol_frame_base_ops dwarf2_block_frame_base_loclist_funcs;

// The implementation indexes the reader's symbols store, registered on
// first use (register_dwarf_symbol_impls at start-up) and fixed from then.
struct dwarf_symbol_impl_indices {
  int locexpr;
  int loclist;
  int locexpr_block;
  int loclist_block;
};
const dwarf_symbol_impl_indices &dwarf_symbol_impls();
void register_dwarf_symbol_impls();

// The DWARF location table of a symbol, or null for any other symbol.
const symbol_location_ops *symbol_dwarf_location_ops(const symbol *sym);
const symbol_frame_base_ops *symbol_dwarf_frame_base_ops(const symbol *sym);

symbol_needs_kind location_read_needs(const zek_byte *data, size_t size,
                                      dwarf2_per_cu_data *per_cu);

// C for a dynamic property at a pc (the compile feature).
void dwarf2_compile_property_to_c(string_file *stream, const char *result_name, zekarch *arch,
                                  std::vector<bool> *registers_used, const dynamic_prop *prop,
                                  CORE_ADDR pc, symbol *sym);

// Rewrites the location of B by the word order it waits for, once.
void dwarf_prove_llvm_sparc_word_order(dwarf2_locexpr_baton *b);
void dwarf_prove_llvm_sparc_word_order(dwarf2_loclist_baton *b);

// The location batons of the tables above, their word order proved.
inline dwarf2_locexpr_baton *symbol_locexpr_baton(const symbol *sym) {
  auto *b = static_cast<dwarf2_locexpr_baton *>(sym->location_baton);
  if (b != nullptr && b->word_order != nullptr) dwarf_prove_llvm_sparc_word_order(b);
  return b;
}
inline dwarf2_loclist_baton *symbol_loclist_baton(const symbol *sym) {
  auto *b = static_cast<dwarf2_loclist_baton *>(sym->location_baton);
  if (b != nullptr && b->word_order != nullptr) dwarf_prove_llvm_sparc_word_order(b);
  return b;
}
// The same as written, for the reader's own corrections while it reads.
inline dwarf2_locexpr_baton *symbol_locexpr_baton_as_read(const symbol *sym) {
  return static_cast<dwarf2_locexpr_baton *>(sym->location_baton);
}
inline dwarf2_loclist_baton *symbol_loclist_baton_as_read(const symbol *sym) {
  return static_cast<dwarf2_loclist_baton *>(sym->location_baton);
}
