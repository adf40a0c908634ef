// Entry values: a parameter's value at function entry found through the
// caller's call site, the call-site target checks, the chain of tail calls
// between a caller and a callee, and the "entry-values" debug setting.
#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/frame.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/installed_interface.h"
#include "zek/types/dwarf_property_hooks.h"
#include "zek/dwarf/frame_tailcall.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/loc_entry.h"
#include "zek/dwarf/loc_internal.h"
#include "zek/dwarf/loclist.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/support/exceptions.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/utils.h"
#include "zek/symtab/symtab.h"
#include "zek/support/ui.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/dwarf2loc";

unsigned int &entry_values_debug() {
  static unsigned int level = 0;
  return level;
}

void note_no_entry_value(const zek_exception &ex) {
  if (entry_values_debug()) report_exception(zek_stdout, ex);
}

namespace {

const char *msym_name_at(CORE_ADDR pc) {
  bound_minimal_symbol m = minimal_symbol_at_pc(pc);
  return m.minsym ? msymbol_print_name(m.minsym) : "???";
}

const char *addr_text(zekarch *arch, CORE_ADDR addr) {
  return target_address_string(arch ? zekarch_addr_bit(arch) : 64, addr);
}

[[noreturn]] void no_entry_value(const char *fmt, ...) ZEK_PRINTF(1, 2);
void no_entry_value(const char *fmt, ...) {
  va_list args;
  va_start(args, fmt);
  raise_error_with_code_va(ERRCODE_NO_ENTRY_VALUE, fmt, args);
}

}  // namespace

CORE_ADDR call_site_target_address(zekarch *arch, const call_site *site, frame_info *caller_frame) {
  switch (site->target_kind) {
    case FIELD_LOC_KIND_PHYSADDR:
      return site->physaddr;
    case FIELD_LOC_KIND_PHYSNAME: {
      bound_minimal_symbol m = lookup_minimal_symbol(site->physname, nullptr);
      if (m.minsym == nullptr)
        no_entry_value("Cannot find function \"%s\" for a call site target at %s in %s",
                       site->physname, addr_text(arch, site->pc), msym_name_at(site->pc - 1));
      return get_msymbol_address(m.of, m.minsym);
    }
    case FIELD_LOC_KIND_DWARF_BLOCK: {
      if (site->dwarf_block == nullptr)
        no_entry_value("DW_AT_call_target is not specified at %s in %s", addr_text(arch, site->pc),
                       msym_name_at(site->pc - 1));
      if (caller_frame == nullptr)
        no_entry_value(
            "DW_AT_call_target DWARF block resolving requires known frame which is currently not "
            "available at %s in %s",
            addr_text(arch, site->pc), msym_name_at(site->pc - 1));
      zekarch *caller_arch = get_frame_arch(caller_frame);
      type *t = arch_builtin_types(caller_arch)->bt_func_ptr;
      value *v = evaluate_location(t, caller_frame, site->dwarf_block->data,
                                   site->dwarf_block->size, site->dwarf_block->per_cu);
      if (value_lval_const(v) == lval_memory) return value_address(v);
      return value_to_address(v);
    }
  }
  zek_assert_not_reached("invalid call site target kind");
}

symbol *func_addr_to_tail_call_list(zekarch *arch, CORE_ADDR addr) {
  symbol *sym = find_function_at_pc(addr);
  if (sym == nullptr || sym->value.blk == nullptr || block_entry_pc(sym->value.blk) != addr)
    no_entry_value("DW_TAG_call_site resolving failed to find function name for address %s",
                   addr_text(arch, addr));
  type *t = symbol_type(sym);
  zek_assert_as(t != nullptr && TYPE_CODE(t) == TYPE_CODE_FUNC,
                "TYPE_CODE (type) == TYPE_CODE_FUNC");
  return sym;
}

namespace {

call_site *tail_calls_of(zekarch *arch, CORE_ADDR addr) {
  return function_tail_calls(symbol_type(func_addr_to_tail_call_list(arch, addr)));
}

bool parameter_matches(const call_site_parameter &p, call_site_parameter_kind kind,
                       call_site_parameter_u u) {
  if (p.kind != kind) return false;
  switch (kind) {
    case PARAM_KIND_DWARF_REGISTER:
      return p.u.dwarf_register == u.dwarf_register;
    case PARAM_KIND_FRAME_BASE_OFFSET:
      return p.u.frame_base_offset == u.frame_base_offset;
    case PARAM_KIND_PARAMETER_OFFSET:
      return p.u.parameter_offset == u.parameter_offset;
  }
  return false;
}

}  // namespace

const call_site_parameter *dwarf_expr_reg_to_entry_parameter(frame_info *frame,
                                                             call_site_parameter_kind kind,
                                                             call_site_parameter_u kind_u,
                                                             dwarf2_per_cu_data **per_cu_return) {
  while (get_frame_type(frame) == INLINE_FRAME) {
    frame = get_prev_frame(frame);
    zek_assert_as(frame != nullptr, "frame != NULL");
  }
  CORE_ADDR func_addr = get_frame_func(frame);
  zekarch *arch = get_frame_arch(frame);
  frame_info *caller_frame = get_prev_frame(frame);
  zekarch *caller_arch = frame_unwind_arch(frame);
  if (arch != caller_arch)
    no_entry_value(
        "DW_OP_entry_value resolving callee zekarch %s (of %s (%s)) does not match caller zekarch "
        "%s",
        zekarch_printable_name(arch), addr_text(arch, func_addr), msym_name_at(func_addr),
        zekarch_printable_name(caller_arch));
  if (caller_frame == nullptr)
    no_entry_value("DW_OP_entry_value resolving requires caller of %s (%s)",
                   addr_text(arch, func_addr), msym_name_at(func_addr));
  CORE_ADDR caller_pc = get_frame_pc(caller_frame);
  call_site *site = call_site_at_pc(caller_pc);
  CORE_ADDR target = call_site_target_address(caller_arch, site, caller_frame);
  if (target != func_addr)
    no_entry_value(
        "DW_OP_entry_value resolving expects callee %s at %s but the called frame is for %s at %s",
        msym_name_at(target), addr_text(arch, target), msym_name_at(func_addr),
        addr_text(arch, func_addr));

  // A function that may reach itself through tail calls has no single
  // value at its entry.
  std::vector<CORE_ADDR> todo{func_addr};
  std::set<CORE_ADDR> visited;
  while (!todo.empty()) {
    CORE_ADDR addr = todo.back();
    todo.pop_back();
    for (call_site *t = tail_calls_of(arch, addr); t != nullptr; t = t->tail_call_next) {
      CORE_ADDR next = call_site_target_address(arch, t, nullptr);
      if (next == func_addr)
        no_entry_value(
            "DW_OP_entry_value resolving has found function \"%s\" at %s can call itself via tail "
            "calls",
            msym_name_at(func_addr), addr_text(arch, func_addr));
      if (visited.insert(next).second) todo.push_back(next);
    }
  }

  for (const call_site_parameter &p : site->parameters)
    if (parameter_matches(p, kind, kind_u)) {
      *per_cu_return = site->per_cu;
      return &p;
    }
  no_entry_value("Cannot find matching parameter at DW_TAG_call_site %s at %s",
                 addr_text(arch, caller_pc), msym_name_at(caller_pc));
}

namespace {

// The parameter's expression with DW_OP_stack_value appended.
std::vector<zek_byte> parameter_expression(const call_site_parameter *p, int deref_size) {
  const zek_byte *data = deref_size == -1 ? p->value : p->data_value;
  size_t size = deref_size == -1 ? p->value_size : p->data_value_size;
  if (data == nullptr) no_entry_value("Cannot resolve DW_AT_call_data_value");
  std::vector<zek_byte> expr(data, data + size);
  expr.push_back(0x9f);  // DW_OP_stack_value
  return expr;
}

}  // namespace

value *entry_parameter_value(const call_site_parameter *p, int deref_size, type *t,
                             frame_info *caller_frame, dwarf2_per_cu_data *per_cu) {
  std::vector<zek_byte> expr = parameter_expression(p, deref_size);
  return evaluate_location(t, caller_frame, expr.data(), expr.size(), per_cu);
}

void dwarf_evaluate_loc_desc::push_entry_value(call_site_parameter_kind kind,
                                               call_site_parameter_u kind_u, int deref_size) {
  frame_info *callee = need_frame("DW_OP_entry_value");
  dwarf2_per_cu_data *caller_per_cu = nullptr;
  const call_site_parameter *p =
      dwarf_expr_reg_to_entry_parameter(callee, kind, kind_u, &caller_per_cu);
  frame_info *caller_frame = get_prev_frame(callee);
  std::vector<zek_byte> expr = parameter_expression(p, deref_size);
  // Drop the appended DW_OP_stack_value: the result stays on this stack.
  expr.pop_back();

  scope_exit restore([this, saved_frame = frame, saved_per_cu = per_cu,
                      saved_object_addr = object_addr, saved_arch = arch,
                      saved_address_size = address_size,
                      saved_relocation_offset = relocation_offset] {
    frame = saved_frame;
    per_cu = saved_per_cu;
    object_addr = saved_object_addr;
    arch = saved_arch;
    address_size = saved_address_size;
    relocation_offset = saved_relocation_offset;
  });
  frame = caller_frame;
  per_cu = caller_per_cu;
  object_addr = 0;
  arch = per_cu_arch(caller_per_cu);
  address_size = per_cu_addr_size(caller_per_cu);
  relocation_offset = per_cu_text_offset(caller_per_cu);
  eval(expr.data(), expr.size());
}

namespace {

const lval_funcs entry_reference_funcs = {
    nullptr,
    nullptr,
    nullptr,
    [](value *v) -> value * {
      type *t = check_typedef(value_type(v));
      if (TYPE_CODE(t) != TYPE_CODE_REF && TYPE_CODE(t) != TYPE_CODE_RVALUE_REF) return nullptr;
      // The value layer's chain owns what stripping returns: a copy of the
      // value at entry, the closure keeping its own count.
      return value_duplicate(static_cast<value *>(value_computed_closure(v)));
    },
    nullptr,
    [](const value *v) -> void * {
      value *target = static_cast<value *>(value_computed_closure(v));
      value_add_ref(target);
      return target;
    },
    [](value *v) { value_decref(static_cast<value *>(value_computed_closure(v))); },
};

}  // namespace

value *value_at_entry_for_parameter(type *t, frame_info *frame, call_site_parameter_kind kind,
                                    call_site_parameter_u kind_u) {
  dwarf2_per_cu_data *caller_per_cu = nullptr;
  const call_site_parameter *p =
      dwarf_expr_reg_to_entry_parameter(frame, kind, kind_u, &caller_per_cu);
  frame_info *caller_frame = get_prev_frame(frame);
  value *outer = entry_parameter_value(p, -1, t, caller_frame, caller_per_cu);
  type *checked = check_typedef(t);
  if ((TYPE_CODE(checked) != TYPE_CODE_REF && TYPE_CODE(checked) != TYPE_CODE_RVALUE_REF) ||
      TYPE_TARGET_TYPE(checked) == nullptr)
    return outer;
  type *target_type = TYPE_TARGET_TYPE(checked);
  value *target =
      entry_parameter_value(p, static_cast<int>(TYPE_LENGTH(check_typedef(target_type))),
                            target_type, caller_frame, caller_per_cu);
  value_counted_ref held = value_detach_from_chain(target);
  value *v = new_computed_value(t, &entry_reference_funcs, held.release());
  std::memcpy(value_get_raw_contents(v), value_get_contents(outer), TYPE_LENGTH(checked));
  value_set_lazy(v, 0);
  return v;
}

value *value_at_entry_for_block(type *t, frame_info *frame, const zek_byte *block, size_t size) {
  call_site_parameter_u u;
  call_site_parameter_kind kind;
  LONGEST offset;
  int reg = block_to_dwarf_register(block, block + size);
  if (reg != -1) {
    kind = PARAM_KIND_DWARF_REGISTER;
    u.dwarf_register = reg;
  } else if (block_to_frame_base_offset(block, block + size, &offset)) {
    kind = PARAM_KIND_FRAME_BASE_OFFSET;
    u.frame_base_offset = static_cast<CORE_ADDR>(offset);
  } else {
    no_entry_value(
        "DWARF-2 expression error: DW_OP_entry_value is supported only for single DW_OP_reg* or "
        "for DW_OP_fbreg(*)");
  }
  return value_at_entry_for_parameter(t, frame, kind, u);
}

value *locexpr_read_value_at_entry(symbol *sym, frame_info *frame) {
  dwarf2_locexpr_baton *b = symbol_locexpr_baton(sym);
  return value_at_entry_for_block(symbol_type(sym), frame, b->data, b->size);
}

value *loclist_read_value_at_entry(symbol *sym, frame_info *frame) {
  CORE_ADDR pc;
  if (frame == nullptr || !frame_function_start_if_available(frame, &pc))
    return new_optimized_out_value(symbol_type(sym));
  size_t size = 0;
  const zek_byte *data = dwarf2_find_location_expression(symbol_loclist_baton(sym), &size, pc);
  if (data == nullptr) return new_optimized_out_value(symbol_type(sym));
  return value_at_entry_for_block(symbol_type(sym), frame, data, size);
}

// ---------------------------------------------------------------------------
// Tail-call chains.

namespace {

void print_sites(zekarch *arch, const call_site *const *sites, int n, std::string *out) {
  for (int i = 0; i < n; ++i) {
    *out += ' ';
    *out += addr_text(arch, sites[i]->pc);
    *out += '(';
    *out += msym_name_at(sites[i]->pc - 1);
    *out += ')';
  }
}

void debug_line(const std::string &text) { zek_stdlog->write_string(text.c_str()); }

void offer_candidate(zekarch *arch, std::unique_ptr<call_site_chain> *result,
                     const std::vector<call_site *> &chain) {
  int n = static_cast<int>(chain.size());
  if (*result == nullptr) {
    auto r = std::make_unique<call_site_chain>();
    r->callers = r->callees = r->length = n;
    r->call_sites.assign(chain.begin(), chain.end());
    if (entry_values_debug()) {
      std::string text = "tailcall: initial:";
      print_sites(arch, r->call_sites.data(), n, &text);
      debug_line(text + "\n");
    }
    *result = std::move(r);
    return;
  }
  call_site_chain &r = **result;
  if (entry_values_debug()) {
    std::string text = "tailcall: compare:";
    print_sites(arch, chain.data(), n, &text);
    debug_line(text + "\n");
  }
  int callers = std::min(r.callers, n), j = 0;
  while (j < callers && r.call_sites[static_cast<size_t>(j)] == chain[static_cast<size_t>(j)]) ++j;
  r.callers = j;
  int callees = std::min(r.callees, n);
  j = 0;
  while (j < callees && r.call_sites[static_cast<size_t>(r.length - 1 - j)] ==
                            chain[static_cast<size_t>(n - 1 - j)])
    ++j;
  r.callees = j;
  if (entry_values_debug()) {
    std::string text = "tailcall: reduced:";
    print_sites(arch, r.call_sites.data(), r.callers, &text);
    text += " |";
    print_sites(arch, r.call_sites.data() + r.length - r.callees, r.callees, &text);
    debug_line(text + "\n");
  }
  if (r.callers == 0 && r.callees == 0) {
    result->reset();
    return;
  }
  zek_assert_as(r.callers + r.callees <= r.length,
                "(*resultp)->callers + (*resultp)->callees <= (*resultp)->length");
}

std::unique_ptr<call_site_chain> find_chain(zekarch *arch, CORE_ADDR caller_pc,
                                            CORE_ADDR callee_pc_in) {
  CORE_ADDR callee_pc = function_start_at_pc(callee_pc_in);
  if (callee_pc == 0)
    no_entry_value("Unable to find function for PC %s", addr_text(arch, callee_pc_in));
  call_site *site = call_site_at_pc(caller_pc);
  std::vector<call_site *> chain;
  std::set<CORE_ADDR> visited;
  std::unique_ptr<call_site_chain> result;
  for (;;) {
    CORE_ADDR target = call_site_target_address(arch, site, nullptr);
    call_site *enter = nullptr;
    if (target == callee_pc) {
      offer_candidate(arch, &result, chain);
      if (result == nullptr) break;
    } else {
      enter = tail_calls_of(arch, target);
    }
    while (enter == nullptr || visited.count(enter->pc)) {
      // Backtrack to a site with a sibling.
      enter = nullptr;
      while (!chain.empty()) {
        call_site *top = chain.back();
        chain.pop_back();
        size_t removed = visited.erase(top->pc);
        zek_assert_as(removed == 1, "removed == 1");
        if (top->tail_call_next != nullptr) {
          enter = top->tail_call_next;
          break;
        }
      }
      if (enter == nullptr) break;
    }
    if (enter == nullptr) break;
    visited.insert(enter->pc);
    chain.push_back(enter);
    site = enter;
  }
  if (result == nullptr)
    no_entry_value(
        "There are no unambiguously determinable intermediate callers or callees between caller "
        "function \"%s\" at %s and callee function \"%s\" at %s",
        msym_name_at(caller_pc), addr_text(arch, caller_pc), msym_name_at(callee_pc),
        addr_text(arch, callee_pc));
  return result;
}

}  // namespace

std::unique_ptr<call_site_chain> call_site_find_chain_1(zekarch *arch, CORE_ADDR caller_pc,
                                                        CORE_ADDR callee_pc) {
  try {
    return find_chain(arch, caller_pc, callee_pc);
  } catch (const zek_exception_error &ex) {
    if (ex.error != ERRCODE_NO_ENTRY_VALUE) throw;
    note_no_entry_value(ex);
    return nullptr;
  }
}

// ---------------------------------------------------------------------------

static void show_entry_values_debug(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Entry values and tail call frames debugging is %s.\n", value);
}

void _initialize_dwarf2loc() {
  add_setshow_zuinteger_setting(
      "entry-values", class_internals, &entry_values_debug(),
      "Set entry values and tail call frames debugging.",
      "Show entry values and tail call frames debugging.",
      "When non-zero, the process of determining parameter values from function entry point and "
      "tail call frames will be printed.",
      nullptr, show_entry_values_debug, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
  static class : public dwarf_property_evaluator {
    bool evaluate(const dynamic_prop *prop, frame_info *frame, const property_addr_info *addr_stack,
                  uint64_t *value) override {
      return dwarf2_evaluate_property_value(prop, frame, addr_stack, value);
    }
  } evaluator;
  install_hooks<dwarf_property_evaluator>(evaluator);
  // Tail-call frames are found through the same chains.
  static class : public call_site_chain_interface {
    std::unique_ptr<call_site_chain> find_chain(zekarch *arch, CORE_ADDR caller_pc,
                                                CORE_ADDR callee_pc) override {
      return call_site_find_chain_1(arch, caller_pc, callee_pc);
    }
    CORE_ADDR site_pc(const call_site *site) override { return site->pc; }
  } chains;
  install_hooks<call_site_chain_interface>(chains);
}
