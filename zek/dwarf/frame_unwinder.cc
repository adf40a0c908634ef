// The CFI frame unwinder: the per-architecture hooks, the per-frame cache
// of the CFA and every register's rule, the answers to where the caller's
// registers are, the frame base that is the CFA, and the installer an
// architecture calls to opt in.  It starts the tail-call search too.
#include <new>

#include "zek/arch/arch.h"
#include "zek/arch/arch_hooks.h"
#include "zek/arch/regcache.h"
#include "zek/arch/unwind_values.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/dwarf/expr.h"
#include "zek/dwarf/frame.h"
#include "zek/dwarf/read.h"
#include "zek/dwarf/loc.h"
#include "zek/dwarf/frame_tailcall.h"
#include "zek/types/type_hooks.h"
#include "zek/target/target.h"
#include "zek/value/value.h"
#include "zek/value/value_access.h"
#include "zek/value/value_scalar.h"
#include "zek/support/pager.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

constexpr const char *zek_source_file = "zek/dwarf2/frame";

void *dwarf2_cfi_arch_init(obstack *storage) {
  auto *hooks = new (obstack_alloc(storage, sizeof(dwarf2_cfi_arch_hooks))) dwarf2_cfi_arch_hooks;
  hooks->init_register = dwarf2_frame_default_init_register;
  return hooks;
}

registry_data *cfi_hooks_key() {
  static registry_data *key = register_zekarch_data_pre_init(dwarf2_cfi_arch_init);
  return key;
}

dwarf2_cfi_arch_hooks *hooks_of(zekarch *arch) {
  return static_cast<dwarf2_cfi_arch_hooks *>(zekarch_data(arch, cfi_hooks_key()));
}

// Evaluates CFI expressions: registers of the frame being unwound and
// target memory; nothing of a symbol's context exists here.
class dwarf_expr_executor : public dwarf_expr_context {
 public:
  explicit dwarf_expr_executor(frame_info *frame) : this_frame(frame) {}

  CORE_ADDR register_as_address(int dwarf_regnum) override {
    return read_register_as_address(this_frame, static_cast<uint64_t>(dwarf_regnum));
  }
  value *register_value(type *t, int dwarf_regnum) override {
    int regnum = dwarf_register_to_regnum_strict(get_frame_arch(this_frame),
                                                 static_cast<ULONGEST>(dwarf_regnum));
    return typed_value_from_register(t, regnum, this_frame);
  }
  void read_target_memory(zek_byte *buf, CORE_ADDR addr, size_t length) override {
    read_memory_or_error(addr, buf, length);
  }
  void get_frame_base(const zek_byte **, size_t *) override { invalid("DW_OP_fbreg"); }
  CORE_ADDR frame_cfa() override { invalid("DW_OP_call_frame_cfa"); }
  CORE_ADDR tls_address(CORE_ADDR) override { invalid("DW_OP_form_tls_address"); }
  void call_subroutine(uint32_t) override { invalid("DW_OP_call*"); }
  value *variable_value(ULONGEST) override { invalid("DW_OP_GNU_variable_value"); }
  void push_entry_value(call_site_parameter_kind, call_site_parameter_u, int) override {
    invalid("DW_OP_entry_value");
  }
  CORE_ADDR address_at_index(unsigned) override { invalid("DW_OP_addrx or DW_OP_GNU_addr_index"); }
  CORE_ADDR object_address() override { invalid("DW_OP_push_object_address"); }

 private:
  [[noreturn]] static void invalid(const char *op) {
    raise_error("%s is invalid in this context", op);
  }
  frame_info *this_frame;
};

bool frame_is_signal_frame(frame_info *this_frame, const dwarf2_fde *fde) {
  if (fde->cie->is_signal_frame) return true;
  zekarch *arch = get_frame_arch(this_frame);
  dwarf2_cfi_arch_hooks *hooks = hooks_of(arch);
  return hooks->signal_frame_test != nullptr && hooks->signal_frame_test(arch, this_frame);
}

bool cfi_frame_sniffer(const frame_unwind *self, frame_info *this_frame, void **) {
  if (!dwarf2_frame_unwinders_enabled_p()) return false;
  CORE_ADDR block_addr;
  if (!frame_block_lookup_pc_if_available(this_frame, &block_addr)) return false;
  dwarf2_fde *fde = dwarf2_frame_find_fde(&block_addr, nullptr);
  if (fde == nullptr) return false;
  if (frame_is_signal_frame(this_frame, fde)) return self->type == SIGTRAMP_FRAME;
  return self->type == NORMAL_FRAME;
}

dwarf2_frame_cache *frame_cache_of(frame_info *this_frame, void **this_cache) {
  if (*this_cache != nullptr) return static_cast<dwarf2_frame_cache *>(*this_cache);
  zekarch *arch = get_frame_arch(this_frame);
  const int num_regs = zekarch_num_cooked_regs(arch);
  auto *cache = new (frame_cache_obstack_alloc(sizeof(dwarf2_frame_cache))) dwarf2_frame_cache;
  cache->rules = new (frame_cache_obstack_alloc(sizeof(dwarf2_register_rule) * size_t(num_regs)))
      dwarf2_register_rule[size_t(num_regs)];
  *this_cache = cache;

  CORE_ADDR block_addr = frame_block_lookup_pc(this_frame);
  CORE_ADDR fde_start = block_addr;
  dwarf2_fde *fde = dwarf2_frame_find_fde(&fde_start, &cache->text_offset);
  zek_assert(fde != nullptr);
  dwarf2_frame_state fs(fde_start, fde->cie);
  cache->address_size = fde->cie->address_size;
  dwarf2_frame_apply_quirks(&fs, fde);
  run_cfa_program(fde, fde->cie->initial_instructions, fde->cie->entry_end, arch, block_addr, &fs,
                  cache->text_offset);
  fs.set_initial();

  const uint8_t *insns = fde->instructions;
  CORE_ADDR entry_pc;
  CORE_ADDR fde_low = fde->initial_location + cache->text_offset;
  if (frame_function_start_if_available(this_frame, &entry_pc) && entry_pc >= fde_low &&
      entry_pc - fde_low < fde->address_range) {
    insns = run_cfa_program(fde, insns, fde->entry_end, arch, entry_pc, &fs, cache->text_offset);
    if (fs.cfa_kind() == CFA_RULE_REG_OFFSET &&
        dwarf_register_to_regnum(arch, static_cast<int>(fs.cfa_register())) ==
            zekarch_sp_regnum(arch)) {
      cache->entry_cfa_sp_offset = fs.cfa_offset();
      cache->has_entry_cfa_sp_offset = 1;
    }
  }
  run_cfa_program(fde, insns, fde->entry_end, arch, block_addr, &fs, cache->text_offset);

  try {
    switch (fs.cfa_kind()) {
      case CFA_RULE_REG_OFFSET: {
        CORE_ADDR base = read_register_as_address(this_frame, fs.cfa_register());
        cache->cfa = fs.armcc_reversed_cfa_offsets ? base - CORE_ADDR(fs.cfa_offset())
                                                   : base + CORE_ADDR(fs.cfa_offset());
        break;
      }
      case CFA_RULE_EXPRESSION:
        cache->cfa =
            evaluate_cfa_expression(fs.cfa_expression(), fs.cfa_register(), cache->address_size,
                                    cache->text_offset, this_frame, 0, false);
        break;
      default:
        raise_error("Could not compute CFA; the call-frame information never defines it");
    }
  } catch (const zek_exception &ex) {
    if (ex.error != ERRCODE_UNAVAILABLE) throw;
    cache->retaddr_unavailable = 1;
    return cache;
  }

  dwarf2_cfi_arch_hooks *hooks = hooks_of(arch);
  for (int regnum = 0; regnum < num_regs; ++regnum)
    hooks->init_register(arch, regnum, &cache->rules[regnum], this_frame);

  for (uint64_t column = 0; column < fs.num_columns(); ++column) {
    int regnum = dwarf_register_to_regnum(arch, static_cast<int>(column));
    if (regnum < 0 || regnum >= num_regs) continue;
    dwarf2_register_rule rule = fs.rule(column);
    if (rule.kind == RULE_UNSPECIFIED) {
      if (cache->rules[regnum].kind == RULE_UNSPECIFIED && stop_whining() > 0)
        report_symbol_reading_complaint(
            "incomplete CFI data; unspecified registers (e.g., %s) at %s",
            zekarch_register_name(arch, regnum), prefixed_hex_string(fs.location));
    } else {
      cache->rules[regnum] = rule;
    }
  }

  const uint64_t ra_column = fs.return_address_column;
  dwarf2_register_rule ra_rule = fs.rule(ra_column);
  const bool ra_known = ra_column < fs.num_columns() && ra_rule.kind != RULE_UNSPECIFIED &&
                        ra_rule.kind != RULE_SAME_VALUE;
  dwarf2_register_rule saved_in_ra;
  saved_in_ra.kind = RULE_SAVED_REG;
  saved_in_ra.reg = ra_column;
  for (int regnum = 0; regnum < num_regs; ++regnum) {
    dwarf2_register_rule &rule = cache->rules[regnum];
    if (rule.kind == RULE_RETURN_ADDRESS)
      rule = ra_known ? ra_rule : saved_in_ra;
    else if (rule.kind == RULE_RETURN_ADDRESS_OFFSET)
      cache->return_address_rule = ra_known ? ra_rule : saved_in_ra;
  }
  if (ra_column < fs.num_columns() && ra_rule.kind == RULE_UNDEFINED) cache->retaddr_undefined = 1;
  return cache;
}

unwind_stop_reason cfi_frame_stop_reason(frame_info *this_frame, void **this_cache) {
  dwarf2_frame_cache *cache = frame_cache_of(this_frame, this_cache);
  if (cache->retaddr_unavailable) return UNWIND_UNAVAILABLE;
  if (cache->retaddr_undefined) return UNWIND_OUTERMOST;
  return UNWIND_NO_REASON;
}

void cfi_frame_this_id(frame_info *this_frame, void **this_cache, frame_id *this_id) {
  dwarf2_frame_cache *cache = frame_cache_of(this_frame, this_cache);
  if (cache->retaddr_unavailable)
    *this_id = make_frame_id_unavailable_stack(get_frame_func(this_frame));
  else if (!cache->retaddr_undefined)
    *this_id = make_frame_id(cache->cfa, get_frame_func(this_frame));
}

value *cfi_frame_prev_register(frame_info *this_frame, void **this_cache, int regnum) {
  zekarch *arch = get_frame_arch(this_frame);
  dwarf2_frame_cache *cache = frame_cache_of(this_frame, this_cache);
  if (!cache->tailcall_searched) {
    cache->tailcall_searched = 1;
    dwarf2_tailcall_sniffer_first(
        this_frame, &cache->tailcall,
        cache->has_entry_cfa_sp_offset ? &cache->entry_cfa_sp_offset : nullptr);
  }
  if (cache->tailcall != nullptr)
    if (value *v = tailcall_unwind_pc_or_sp(this_frame, &cache->tailcall, regnum)) return v;

  const dwarf2_register_rule &rule = cache->rules[regnum];
  switch (rule.kind) {
    case RULE_UNDEFINED:
      return unwind_value_optimized_out(this_frame, regnum);
    case RULE_SAVED_OFFSET:
      return unwind_value_in_memory(this_frame, regnum, cache->cfa + CORE_ADDR(rule.offset));
    case RULE_SAVED_REG:
      return unwind_value_in_register(this_frame, regnum,
                                      dwarf_register_to_regnum_strict(arch, rule.reg));
    case RULE_SAVED_EXP:
      return unwind_value_in_memory(
          this_frame, regnum,
          evaluate_cfa_expression(rule.exp_start, rule.exp_len, cache->address_size,
                                  cache->text_offset, this_frame, cache->cfa, true));
    case RULE_SAVED_VAL_OFFSET:
      return unwind_value_constant(this_frame, regnum, cache->cfa + CORE_ADDR(rule.offset));
    case RULE_SAVED_VAL_EXP:
      return unwind_value_constant(
          this_frame, regnum,
          evaluate_cfa_expression(rule.exp_start, rule.exp_len, cache->address_size,
                                  cache->text_offset, this_frame, cache->cfa, true));
    case RULE_FUNCTION:
      return rule.fn(this_frame, this_cache, regnum);
    case RULE_CFA:
      return unwind_value_address(this_frame, regnum, cache->cfa);
    case RULE_CFA_OFFSET:
      return unwind_value_address(this_frame, regnum, cache->cfa + CORE_ADDR(rule.offset));
    case RULE_RETURN_ADDRESS_OFFSET: {
      int ra_regnum = dwarf_register_to_regnum_strict(arch, cache->return_address_rule.reg);
      CORE_ADDR addr = frame_register_unsigned(this_frame, ra_regnum) + CORE_ADDR(rule.offset);
      // Made for the register asked for (the pc), whose type holds an
      // address; the return-address register may be a plain integer.
      return unwind_value_address(this_frame, regnum, addr);
    }
    case RULE_UNSPECIFIED:
    case RULE_SAME_VALUE:
    default:
      return unwind_value_in_register(this_frame, regnum, regnum);
  }
}

void cfi_frame_dealloc_cache(frame_info *self, void *this_cache) {
  auto *cache = static_cast<dwarf2_frame_cache *>(this_cache);
  if (cache != nullptr && cache->tailcall != nullptr)
    tailcall_frame_release_cache(self, cache->tailcall);
}

CORE_ADDR cfi_frame_base_address(frame_info *this_frame, void **this_cache) {
  return frame_cache_of(this_frame, this_cache)->cfa;
}

const frame_base_methods dwarf2_cfi_frame_base = {
    &dwarf2_cfi_frame_unwind,
    cfi_frame_base_address,
    cfi_frame_base_address,
    cfi_frame_base_address,
};

void show_unwinders_enabled(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "The DWARF stack unwinders are currently %s.\n", value);
}

}  // namespace

const frame_unwind dwarf2_cfi_frame_unwind = {
    NORMAL_FRAME, cfi_frame_stop_reason, cfi_frame_this_id,       cfi_frame_prev_register,
    nullptr,      cfi_frame_sniffer,     cfi_frame_dealloc_cache, nullptr,
};

const frame_unwind dwarf2_cfi_sigtramp_frame_unwind = {
    SIGTRAMP_FRAME, cfi_frame_stop_reason, cfi_frame_this_id, cfi_frame_prev_register,
    nullptr,        cfi_frame_sniffer,     nullptr,           nullptr,
};

bool &dwarf2_frame_unwinders_enabled_p() {
  static bool enabled = true;
  return enabled;
}

void dwarf2_frame_default_init_register(zekarch *arch, int regnum, dwarf2_register_rule *rule,
                                        frame_info *) {
  if (regnum == zekarch_pc_regnum(arch))
    rule->kind = RULE_RETURN_ADDRESS;
  else if (regnum == zekarch_sp_regnum(arch))
    rule->kind = RULE_CFA;
}

void dwarf2_frame_set_init_register(zekarch *arch,
                                    void (*init_reg)(zekarch *, int, dwarf2_register_rule *,
                                                     frame_info *)) {
  hooks_of(arch)->init_register = init_reg;
}

void dwarf2_frame_set_signal_frame_test(zekarch *arch, bool (*test)(zekarch *, frame_info *)) {
  hooks_of(arch)->signal_frame_test = test;
}

void dwarf2_frame_set_renumber_hook(zekarch *arch, int (*renumber)(zekarch *, int, bool)) {
  hooks_of(arch)->renumber_register = renumber;
}

int dwarf2_frame_renumber_register(zekarch *arch, uint64_t regnum, bool eh_frame_p) {
  dwarf2_cfi_arch_hooks *hooks = arch != nullptr ? hooks_of(arch) : nullptr;
  if (hooks == nullptr || hooks->renumber_register == nullptr)
    return regnum > uint64_t(INT32_MAX) ? -1 : int(regnum);
  if (regnum > uint64_t(INT32_MAX)) return -1;
  return hooks->renumber_register(arch, int(regnum), eh_frame_p);
}

void dwarf2_append_cfi_unwinders(zekarch *arch) {
  append_frame_unwinder(arch, &dwarf2_tailcall_frame_unwind);
  append_frame_unwinder(arch, &dwarf2_cfi_frame_unwind);
  append_frame_unwinder(arch, &dwarf2_cfi_sigtramp_frame_unwind);
}

const frame_base_methods *dwarf2_cfi_frame_base_sniffer(frame_info *this_frame) {
  CORE_ADDR block_addr;
  if (!frame_block_lookup_pc_if_available(this_frame, &block_addr)) return nullptr;
  return dwarf2_frame_find_fde(&block_addr, nullptr) != nullptr ? &dwarf2_cfi_frame_base : nullptr;
}

CORE_ADDR read_register_as_address(frame_info *this_frame, uint64_t dwarf_reg) {
  zekarch *arch = get_frame_arch(this_frame);
  return frame_register_unsigned(this_frame, dwarf_register_to_regnum_strict(arch, dwarf_reg));
}

CORE_ADDR evaluate_cfa_expression(const uint8_t *exp, uint64_t len, int addr_size,
                                  CORE_ADDR text_offset, frame_info *this_frame, CORE_ADDR initial,
                                  bool initial_in_stack_memory) {
  dwarf_expr_executor ctx(this_frame);
  scoped_value_mark mark;
  ctx.arch = get_frame_arch(this_frame);
  ctx.address_size = addr_size;
  ctx.reference_size = -1;
  ctx.relocation_offset = text_offset;
  ctx.push_address_value(initial, initial_in_stack_memory);
  ctx.eval(exp, static_cast<size_t>(len));
  switch (ctx.result_kind) {
    case EXPR_LOC_MEMORY:
      return ctx.address_at_depth(0);
    case EXPR_LOC_REGISTER:
      return read_register_as_address(
          this_frame, static_cast<uint64_t>(value_to_longest(ctx.value_at_depth(0))));
    default:
      raise_error("Not implemented: computing unwound register using explicit value operator");
  }
}

namespace {
// Each new SPARC architecture gets its CFI rules from here.
class sparc_cfi final : public sparc_cfi_interface {
 public:
  void init_sparc32_cfi(zekarch *arch) override { dwarf2_init_sparc32_cfi(arch); }
};

// The CFA of frames and the rule at a pc, for the DWARF locations.
class cfi_frame_addresses final : public dwarf_cfa_services {
 public:
  CORE_ADDR canonical_address(frame_info *frame) override {
    return dwarf2_frame_canonical_address(frame);
  }
  bool cfa_rule_for_pc(zekarch *arch, CORE_ADDR pc, int *regnum, LONGEST *offset,
                       CORE_ADDR *text_offset, const zek_byte **start,
                       const zek_byte **end) override {
    return fetch_cfa_rule_for_pc(arch, pc, regnum, offset, text_offset, start, end);
  }
};

}  // namespace

void _install_frame_unwinder() {
  static sparc_cfi answers;
  install_hooks<sparc_cfi_interface>(answers);
}

void _initialize_dwarf2_frame() {
  cfi_hooks_key();
  static bool registered = false;
  if (!registered) {
    registered = true;
    add_setshow_boolean_setting(
        "unwinders", class_obscure, &dwarf2_frame_unwinders_enabled_p(),
        "Set whether the DWARF stack frame unwinders are used.",
        "Show whether the DWARF stack frame unwinders are used.",
        "When enabled the DWARF stack frame unwinders can be used for architectures\n"
        "that support the DWARF unwinders.  Enabling the DWARF unwinders for an\n"
        "architecture that doesn't support them will have no effect.",
        nullptr, show_unwinders_enabled, &set_dwarf_cmdlist, &show_dwarf_cmdlist);
  }
  // DW_OP_call_frame_cfa in locations asks the CFI for the frame's CFA.
  static cfi_frame_addresses addresses;
  install_hooks<dwarf_cfa_services>(addresses);
}
