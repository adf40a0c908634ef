// Reading variables by address class and registers of frames, through the
// frame chain and the target stack.
#include "zek/value/value_access.h"

#include <cstring>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/frame.h"
#include "zek/arch/arch_defaults.h"
#include "zek/inferior/target_access.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zek/value/value_hooks.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/value-access";

symbol_needs_kind symbol_read_needs(symbol *sym) {
  if (sym->impl().ops_computed) return sym->impl().ops_computed->get_symbol_read_needs(sym);
  switch (sym->aclass()) {
    case LOC_REGISTER:
    case LOC_ARG:
    case LOC_REF_ARG:
    case LOC_REGPARM_ADDR:
    case LOC_LOCAL:
      return NEEDS_FRAME;
    case LOC_UNDEF:
    case LOC_CONST:
    case LOC_STATIC:
    case LOC_TYPEDEF:
    case LOC_LABEL:
    case LOC_BLOCK:
    case LOC_CONST_BYTES:
    case LOC_UNRESOLVED:
    case LOC_OPTIMIZED_OUT:
      return NEEDS_NOTHING;
    case LOC_COMPUTED:
      raise_internal_error(zek_source_file, __LINE__, "LOC_COMPUTED variable missing a method");
    default:
      return NEEDS_FRAME;
  }
}

bool symbol_needs_frame_to_read(symbol *sym) { return symbol_read_needs(sym) == NEEDS_FRAME; }

value *read_var_value(symbol *var, const block *var_block, frame_info *frame) {
  return variable_reader_hooks().read_variable(var, var_block, frame);
}

// The frame the variable lives in: climb from the frame's innermost block
// to the variable's block, following static links of nested functions.
static frame_info *hosting_frame(symbol *var, const block *var_block, frame_info *frame) {
  if (!symbol_needs_frame_to_read(var)) return nullptr;
  if (!var_block || block_is_global_or_static(var_block)) return frame;
  frame_info *f = frame;
  const block *b = get_frame_block(f, nullptr);
  while (f) {
    if (!b) {
      f = get_prev_frame(f);
      if (f) b = get_frame_block(f, nullptr);
      continue;
    }
    if (b == var_block) return f;
    if (b->is_global) break;
    if (b->function && !b->inlined) {
      // Static links come with location expressions; without one the
      // search stops here.
      f = nullptr;
      break;
    }
    b = block_superblock(b);
  }
  frame_info *innermost = block_innermost_frame(var_block);
  if (innermost) return innermost;
  if (var_block->function && !var_block->inlined)
    raise_error("No frame is currently executing in block %s.",
                symbol_source_name(var_block->function));
  raise_error("No frame is currently executing in specified block");
}

// Stopped where the function has already given back its frame (past an
// epilogue's restore), the registers and frame base its variables are
// described by are its caller's: nothing it held can be read from them.
static bool frame_torn_down(frame_info *frame) {
  CORE_ADDR pc;
  if (!get_frame_pc_if_available(frame, &pc)) return false;
  // A caller's pc is a return address, never where its own frame went.
  if (frame_block_lookup_pc(frame) != pc) return false;
  return zekarch_stack_frame_destroyed_p(get_frame_arch(frame), pc) != 0;
}

static void store_signed(value *v, type *t, LONGEST n) {
  type *rt = check_typedef(t);
  signed_integer_to_bytes(value_get_raw_contents(v), TYPE_LENGTH(rt), type_byte_order(rt), n);
}

value *default_read_var_value(symbol *var, const block *var_block, frame_info *frame) {
  type *t = symbol_type(var);
  check_typedef(t);
  symbol_needs_kind needs = symbol_read_needs(var);
  if (needs == NEEDS_FRAME) zek_assert_as(frame != nullptr, "frame != NULL");
  if (needs == NEEDS_REGISTERS && !target_supplies_registers())
    raise_error("Cannot read `%s' without registers", symbol_source_name(var));
  if (frame) frame = hosting_frame(var, var_block, frame);
  if (frame && needs == NEEDS_FRAME && frame_torn_down(frame)) return new_optimized_out_value(t);
  if (var->impl().ops_computed) return var->impl().ops_computed->read_variable(var, frame);

  CORE_ADDR addr = 0;
  switch (var->aclass()) {
    case LOC_CONST: {
      value *v = new_value(t);
      store_signed(v, t, var->value.ivalue);
      return v;
    }
    case LOC_LABEL: {
      value *v = new_value(t);
      store_typed_address(value_get_raw_contents(v), check_typedef(t), var->value.address);
      return v;
    }
    case LOC_CONST_BYTES: {
      value *v = new_value(t);
      std::memcpy(value_get_raw_contents(v), var->value.bytes, TYPE_LENGTH(check_typedef(t)));
      return v;
    }
    case LOC_STATIC:
      addr = var->value.address;
      break;
    case LOC_ARG:
      addr = get_frame_args_address(frame);
      if (!addr) raise_error("Unknown argument list address for `%s'.", symbol_source_name(var));
      addr += static_cast<CORE_ADDR>(var->value.ivalue);
      break;
    case LOC_REF_ARG: {
      CORE_ADDR argref = get_frame_args_address(frame);
      if (!argref) raise_error("Unknown argument list address for `%s'.", symbol_source_name(var));
      argref += static_cast<CORE_ADDR>(var->value.ivalue);
      addr = value_to_address(value_fetch_at(pointer_type_of(t), argref));
      break;
    }
    case LOC_LOCAL:
      addr = get_frame_locals_address(frame) + static_cast<CORE_ADDR>(var->value.ivalue);
      break;
    case LOC_TYPEDEF:
      raise_error("Cannot look up value of a typedef `%s'.", symbol_source_name(var));
    case LOC_BLOCK:
      addr = var->value.blk ? var->value.blk->start : 0;
      break;
    case LOC_REGISTER:
    case LOC_REGPARM_ADDR: {
      zekarch *arch = get_frame_arch(frame);
      int regno = var->impl().ops_register->register_number(var, arch);
      if (var->aclass() == LOC_REGISTER) return typed_value_from_register(t, regno, frame);
      addr = value_to_address(typed_value_from_register(pointer_type_of(t), regno, frame));
      break;
    }
    case LOC_UNRESOLVED:
      // No object file has minimal symbols until symbol tables load.
      raise_error("Missing %s symbol \"%s\".", "ELF", var->linkage_name ? var->linkage_name : "");
    case LOC_OPTIMIZED_OUT:
      return new_optimized_out_value(t);
    case LOC_COMPUTED:
      raise_internal_error(zek_source_file, __LINE__, "LOC_COMPUTED variable missing a method");
    default:
      raise_error("Cannot look up value of a botched symbol `%s'.", symbol_source_name(var));
  }
  return value_lazy_at(t, addr);
}

// ---- registers

static value *value_from_register_hook(zekarch *arch, type *t, int regnum, frame_id id) {
  if (arch->value_from_register) return arch->value_from_register(arch, t, regnum, id);
  return default_register_value_of_type(arch, t, regnum, id);
}

void read_frame_register_value(value *v, frame_info *frame) {
  zek_assert_as(v->lval == lval_register, "VALUE_LVAL (value) == lval_register");
  zekarch *arch = get_frame_arch(frame);
  LONGEST reg_offset = v->offset;
  int regnum = v->location.reg.regnum;
  LONGEST length = static_cast<LONGEST>(type_length_in_units(check_typedef(value_type(v))));
  while (reg_offset >= static_cast<LONGEST>(TYPE_LENGTH(arch->register_type(arch, regnum)))) {
    reg_offset -= static_cast<LONGEST>(TYPE_LENGTH(arch->register_type(arch, regnum)));
    ++regnum;
  }
  LONGEST dest = 0;
  while (length > 0) {
    value *reg = get_frame_register_value(frame, regnum);
    LONGEST reg_len = static_cast<LONGEST>(type_length_in_units(check_typedef(value_type(reg))));
    LONGEST n = std::min(length, reg_len - reg_offset);
    value_contents_copy_fetched(v, dest, reg, reg_offset, n);
    dest += n;
    length -= n;
    reg_offset = 0;
    ++regnum;
  }
}

value *typed_value_from_register(type *t, int regnum, frame_info *frame) {
  zekarch *arch = get_frame_arch(frame);
  type *rt = check_typedef(t);
  if (zekarch_convert_register_p(arch, regnum, rt)) {
    value *v = new_value(t);
    v->lval = lval_register;
    v->location.reg.next_frame_id = get_frame_id(get_next_frame_sentinel_okay(frame));
    v->location.reg.regnum = regnum;
    int optimized = 0, unavailable = 0;
    if (!arch->register_to_value(frame, regnum, rt, value_get_raw_contents(v), &optimized,
                                 &unavailable)) {
      if (optimized) value_mark_bytes_optimized_out(v, 0, static_cast<LONGEST>(TYPE_LENGTH(rt)));
      if (unavailable) value_mark_bytes_unavailable(v, 0, static_cast<LONGEST>(TYPE_LENGTH(rt)));
    }
    return v;
  }
  value *v = value_from_register_hook(arch, t, regnum, get_frame_id(frame));
  read_frame_register_value(v, frame);
  return v;
}

CORE_ADDR address_in_register(int regnum, frame_info *frame) {
  zekarch *arch = get_frame_arch(frame);
  if (regnum < 0 || regnum >= zekarch_num_cooked_regs(arch))
    raise_error("Invalid register #%d, expecting 0 <= # < %d", regnum,
                zekarch_num_cooked_regs(arch));
  type *t = arch_builtin_types(arch)->bt_data_ptr;
  if (zekarch_convert_register_p(arch, regnum, t)) {
    std::vector<zek_byte> buf(TYPE_LENGTH(t));
    int optimized = 0, unavailable = 0;
    if (!arch->register_to_value(frame, regnum, t, buf.data(), &optimized, &unavailable))
      raise_optimized_out_error();
    return static_cast<CORE_ADDR>(unpack_as_longest(t, buf.data()));
  }
  value *v = value_from_register_hook(arch, t, regnum, null_frame_id);
  read_frame_register_value(v, frame);
  if (!v->optimized_out.empty()) raise_optimized_out_error();
  CORE_ADDR result = value_to_address(v);
  value_counted_ref drop = value_detach_from_chain(v);
  return result;
}
