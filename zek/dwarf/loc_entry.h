// Entry values and tail-call chains: a parameter's value at function
// entry through the caller's call site, and the tail calls that lie
// between a caller and a callee.
#pragma once

#include <memory>
#include <vector>

#include "zek/dwarf/expr.h"
#include "zek/dwarf/unit_services.h"

struct frame_info;
struct symbol;
struct type;
struct value;

// The tail calls between a caller and a callee: the first `callers` sites
// are known from the caller's side, the last `callees` from the callee's.
struct call_site_chain {
  int callers = 0;
  int callees = 0;
  int length = 0;
  std::vector<call_site *> call_sites;
};

CORE_ADDR call_site_target_address(zekarch *arch, const call_site *site, frame_info *caller_frame);
symbol *func_addr_to_tail_call_list(zekarch *arch, CORE_ADDR addr);
const call_site_parameter *dwarf_expr_reg_to_entry_parameter(frame_info *frame,
                                                             call_site_parameter_kind kind,
                                                             call_site_parameter_u kind_u,
                                                             dwarf2_per_cu_data **per_cu_return);
value *entry_parameter_value(const call_site_parameter *p, int deref_size, type *t,
                             frame_info *caller_frame, dwarf2_per_cu_data *per_cu);
value *value_at_entry_for_parameter(type *t, frame_info *frame, call_site_parameter_kind kind,
                                    call_site_parameter_u kind_u);
value *value_at_entry_for_block(type *t, frame_info *frame, const zek_byte *block, size_t size);
// None when no unambiguous chain exists (the failure is shown with
// entry-value debugging on).
std::unique_ptr<call_site_chain> call_site_find_chain_1(zekarch *arch, CORE_ADDR caller_pc,
                                                        CORE_ADDR callee_pc);

void _initialize_dwarf2loc();
