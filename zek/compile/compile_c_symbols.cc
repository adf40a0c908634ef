// The C oracles the plug-in calls while compiling, and the conversion of
// debugger types into the plug-in's.  Nothing raised here leaves a
// callback: the message goes to the plug-in's error operation.
#include "zek/compile/compile_c_symbols.h"

#include <vector>

#include "zek/arch/frame.h"
#include "zek/compile/compile.h"
#include "zek/compile/compile_instance.h"
#include "zek/compile/compile_program.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/symtab/block.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab.h"
#include "zek/types/builtin_types.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"
#include "zek/value/value.h"
#include "zek/value/value_access.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"
#include "zek/symtab/symtab_lookup.h"

namespace {
constexpr const char *zek_source_file = "zek/compile/compile-c-symbols.c";
}  // namespace

namespace {

const ocra_c_fe_vtable &ops(compile_c_instance *instance) { return *instance->plugin()->c_ops; }
ocra_c_context *ctx(compile_c_instance *instance) { return instance->plugin(); }

// The built-in "int" for a type without a known type of its own.
type *builtin_int_for(type *t) {
  if (objfile *of = TYPE_OBJFILE(t)) return objfile_builtin_types(of)->ot_int;
  return arch_builtin_types(get_type_arch(t))->bt_int;
}

ocra_type convert_int(compile_c_instance *instance, type *t) {
  if (ops(instance).c_version < 1)
    return ops(instance).get_int_type_v0(ctx(instance), TYPE_UNSIGNED(t), TYPE_LENGTH(t));
  if (TYPE_NOSIGN(t)) {
    zek_assert_as(TYPE_LENGTH(t) == 1, "TYPE_LENGTH (type) == 1");
    return ops(instance).get_char_type(ctx(instance));
  }
  return ops(instance).get_int_type(ctx(instance), TYPE_UNSIGNED(t), TYPE_LENGTH(t), TYPE_NAME(t));
}

ocra_type convert_array(compile_c_instance *instance, type *t) {
  type *range = TYPE_INDEX_TYPE(t);
  ocra_type element = convert_c_type(instance, TYPE_TARGET_TYPE(t));
  const range_bounds_record *bounds = TYPE_RANGE_DATA(range);
  if (bounds->low.kind != PROP_CONST)
    return ops(instance).error(ctx(instance),
                               "array type with non-constant lower bound is not supported");
  if (bounds->low.data.const_val != 0)
    return ops(instance).error(ctx(instance),
                               "cannot convert array type with non-zero lower bound to C");
  if (bounds->high.kind == PROP_LOCEXPR || bounds->high.kind == PROP_LOCLIST) {
    if (TYPE_VECTOR(t))
      return ops(instance).error(ctx(instance), "variably-sized vector type is not supported");
    std::string upper = range_bound_decl_name(&bounds->high);
    return ops(instance).build_vla_array_type(ctx(instance), element, upper.c_str());
  }
  int count = -1;
  if (bounds->high.kind == PROP_CONST) {
    int64_t high = bounds->high.data.const_val;
    int64_t n = bounds->flag_upper_bound_is_count ? high : high + 1;
    count = n >= 0 && n <= INT32_MAX ? static_cast<int>(n) : -1;
  }
  if (TYPE_VECTOR(t)) return ops(instance).build_vector_type(ctx(instance), element, count);
  return ops(instance).build_array_type(ctx(instance), element, count);
}

ocra_type convert_struct_or_union(compile_c_instance *instance, type *t) {
  ocra_type result = TYPE_CODE(t) == TYPE_CODE_STRUCT
                         ? ops(instance).start_record_type(ctx(instance))
                         : ops(instance).start_union_type(ctx(instance));
  // Members may point back at the record.
  instance->insert_type(t, result);
  for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
    type *field_type = TYPE_FIELD_TYPE(t, i);
    ocra_type field = convert_c_type(instance, field_type);
    unsigned long bitsize = TYPE_FIELD_BITSIZE(t, i);
    if (bitsize == 0) bitsize = 8 * TYPE_LENGTH(check_typedef(field_type));
    const char *name = TYPE_FIELD_NAME(t, i);
    ops(instance).add_record_field(ctx(instance), result, name != nullptr ? name : "", field,
                                   bitsize, TYPE_FIELD_BITPOS(t, i));
  }
  ops(instance).finish_record_type(ctx(instance), result, TYPE_LENGTH(t));
  return result;
}

ocra_type convert_enum(compile_c_instance *instance, type *t) {
  ocra_type int_type =
      ops(instance).get_int_type_v0(ctx(instance), TYPE_UNSIGNED(t), TYPE_LENGTH(t));
  ocra_type result = ops(instance).start_enum_type(ctx(instance), int_type);
  for (int i = 0; i < TYPE_NFIELDS(t); ++i)
    ops(instance).build_enum_constant(ctx(instance), result, TYPE_FIELD_NAME(t, i),
                                      static_cast<unsigned long>(TYPE_FIELD(t, i).loc.enumval));
  ops(instance).finish_enum_type(ctx(instance), result);
  return result;
}

ocra_type convert_func(compile_c_instance *instance, type *t) {
  type *target = TYPE_TARGET_TYPE(t);
  if (target == nullptr) {
    target = builtin_int_for(t);
    report_warning("function has unknown return type; assuming int");
  }
  ocra_type return_type = convert_c_type(instance, target);
  std::vector<ocra_type> params;
  for (int i = 0; i < TYPE_NFIELDS(t); ++i)
    params.push_back(convert_c_type(instance, TYPE_FIELD_TYPE(t, i)));
  ocra_type_array array{static_cast<int>(params.size()), params.data()};
  bool varargs = TYPE_VARARGS(t) || !TYPE_PROTOTYPED(t);
  return ops(instance).build_function_type(ctx(instance), return_type, &array, varargs);
}

ocra_type convert_type_basic(compile_c_instance *instance, type *t) {
  if (TYPE_CONST(t) || TYPE_VOLATILE(t) || TYPE_RESTRICT(t)) {
    int quals = (TYPE_CONST(t) ? OCRA_QUALIFIER_CONST : 0) |
                (TYPE_VOLATILE(t) ? OCRA_QUALIFIER_VOLATILE : 0) |
                (TYPE_RESTRICT(t) ? OCRA_QUALIFIER_RESTRICT : 0);
    type *plain = make_unqualified_variant(t);
    ocra_type unqualified = convert_c_type(instance, plain);
    return ops(instance).build_qualified_type(ctx(instance), unqualified, quals);
  }
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_PTR:
      return ops(instance).build_pointer_type(ctx(instance),
                                              convert_c_type(instance, TYPE_TARGET_TYPE(t)));
    case TYPE_CODE_ARRAY:
      return convert_array(instance, t);
    case TYPE_CODE_STRUCT:
    case TYPE_CODE_UNION:
      return convert_struct_or_union(instance, t);
    case TYPE_CODE_ENUM:
      return convert_enum(instance, t);
    case TYPE_CODE_FUNC:
      return convert_func(instance, t);
    case TYPE_CODE_INT:
      return convert_int(instance, t);
    case TYPE_CODE_FLT:
      if (ops(instance).c_version < 1)
        return ops(instance).get_float_type_v0(ctx(instance), TYPE_LENGTH(t));
      return ops(instance).get_float_type(ctx(instance), TYPE_LENGTH(t), TYPE_NAME(t));
    case TYPE_CODE_VOID:
      return ops(instance).get_void_type(ctx(instance));
    case TYPE_CODE_BOOL:
      return ops(instance).get_bool_type(ctx(instance));
    case TYPE_CODE_COMPLEX:
      return ops(instance).build_complex_type(ctx(instance),
                                              convert_c_type(instance, TYPE_TARGET_TYPE(t)));
    case TYPE_CODE_ERROR:
      report_warning("variable has unknown type; assuming int");
      return convert_int(instance, builtin_int_for(t));
    default:
      return ops(instance).error(ctx(instance), "cannot convert zek type to ocra type");
  }
}

void debug_line(const char *fmt, const char *identifier) {
  if (compile_debug_on()) printf_unpaged(zek_stdlog, fmt, identifier);
}

void convert_one_symbol(compile_c_instance *instance, block_symbol found, bool is_global,
                        bool is_local) {
  symbol *sym = found.sym;
  instance->error_symbol_once(sym);
  ocra_type sym_type = 0;
  if (sym->aclass() != LOC_LABEL) sym_type = convert_c_type(instance, symbol_type(sym));
  const char *filename = sym->sym_symtab != nullptr && sym->sym_symtab->filename != nullptr
                             ? sym->sym_symtab->filename
                             : nullptr;
  unsigned line = sym->line;
  if (sym->domain == STRUCT_DOMAIN) {
    ops(instance).bind_tag(ctx(instance), symbol_source_name(sym), sym_type, filename, line);
    return;
  }
  enum ocra_c_symbol_kind kind = OCRA_C_SYMBOL_VARIABLE;
  uint64_t addr = 0;
  std::string substitution;
  switch (sym->aclass()) {
    case LOC_TYPEDEF:
      kind = OCRA_C_SYMBOL_TYPEDEF;
      break;
    case LOC_LABEL:
      kind = OCRA_C_SYMBOL_LABEL;
      addr = sym->value.address;
      break;
    case LOC_BLOCK:
      kind = OCRA_C_SYMBOL_FUNCTION;
      addr = block_entry_pc(sym->value.blk);
      break;
    case LOC_CONST:
      if (TYPE_CODE(symbol_type(sym)) == TYPE_CODE_ENUM) return;
      ops(instance).build_constant(ctx(instance), sym_type, symbol_source_name(sym),
                                   static_cast<unsigned long>(sym->value.ivalue), filename, line);
      return;
    default:
      if (!compile_symbol_location(sym, found.blk, is_local, &addr, &substitution))
        raise_internal_error(zek_source_file, __LINE__, "%s",
                             "Unreachable case in convert_one_symbol.");
  }
  if (!substitution.empty() && instance->scope() == COMPILE_I_RAW_SCOPE) return;
  ocra_decl decl = ops(instance).build_decl(ctx(instance), symbol_source_name(sym), kind, sym_type,
                                            substitution.empty() ? nullptr : substitution.c_str(),
                                            addr, filename, line);
  ops(instance).bind_decl(ctx(instance), decl, is_global);
}

void convert_symbol_bmsym(compile_c_instance *instance, bound_minimal_symbol bmsym) {
  const objfile_builtin_type_table *types = objfile_builtin_types(bmsym.of);
  const minimal_symbol *msym = bmsym.minsym;
  uint64_t addr = get_msymbol_address(bmsym.of, msym);
  enum ocra_c_symbol_kind kind;
  type *t;
  switch (msym->type) {
    case mst_text:
    case mst_file_text:
    case mst_solib_trampoline:
      t = types->ot_nodebug_text;
      kind = OCRA_C_SYMBOL_FUNCTION;
      break;
    case mst_text_gnu_ifunc:
      // No architecture here resolves indirect functions: the address stands.
      t = types->ot_nodebug_text_ifunc;
      kind = OCRA_C_SYMBOL_FUNCTION;
      break;
    case mst_slot_got_plt:
      t = types->ot_nodebug_got_plt;
      kind = OCRA_C_SYMBOL_FUNCTION;
      break;
    case mst_data:
    case mst_bss:
    case mst_file_data:
    case mst_file_bss:
      t = types->ot_nodebug_data;
      kind = OCRA_C_SYMBOL_VARIABLE;
      break;
    default:
      t = types->ot_nodebug_unknown;
      kind = OCRA_C_SYMBOL_VARIABLE;
      break;
  }
  ocra_type sym_type = convert_c_type(instance, t);
  const char *name = msymbol_print_name(msym);
  ocra_decl decl =
      ops(instance).build_decl(ctx(instance), name, kind, sym_type, nullptr, addr, nullptr, 0);
  ops(instance).bind_decl(ctx(instance), decl, 1);
}

bool local_block(const block *b) {
  const block *static_block = b != nullptr ? block_static_scope(b) : nullptr;
  return static_block != nullptr && static_block != b;
}

}  // namespace

ocra_type convert_c_type(compile_c_instance *instance, type *t) {
  t = check_typedef(t);
  ocra_type result;
  if (instance->get_cached_type(t, &result)) return result;
  result = convert_type_basic(instance, t);
  instance->insert_type(t, result);
  return result;
}

extern "C" void ocra_convert_symbol(void *datum, ocra_c_context *,
                                    enum ocra_c_oracle_request request, const char *identifier) {
  auto *instance = static_cast<compile_c_instance *>(datum);
  bool found = false;
  try {
    int domain;
    switch (request) {
      case OCRA_C_ORACLE_SYMBOL:
        domain = VAR_DOMAIN;
        break;
      case OCRA_C_ORACLE_TAG:
        domain = STRUCT_DOMAIN;
        break;
      case OCRA_C_ORACLE_LABEL:
        domain = LABEL_DOMAIN;
        break;
      default:
        raise_internal_error(zek_source_file, __LINE__, "%s", "Unrecognized oracle request.");
    }
    block_symbol sym = lookup_symbol_in_scope(identifier, instance->get_block(), domain);
    if (sym.sym != nullptr) {
      bool is_local = local_block(sym.blk);
      if (is_local) {
        block_symbol global = lookup_symbol_in_scope(identifier, nullptr, domain);
        if (global.sym != nullptr && !(global.blk != nullptr && global.blk->is_static)) {
          debug_line("ocra_convert_symbol \"%s\": global symbol\n", identifier);
          convert_one_symbol(instance, global, true, false);
        }
      }
      debug_line("ocra_convert_symbol \"%s\": local symbol\n", identifier);
      convert_one_symbol(instance, sym, false, is_local);
      found = true;
    } else if (request == OCRA_C_ORACLE_SYMBOL) {
      bound_minimal_symbol bmsym = lookup_minimal_symbol(identifier, nullptr);
      if (bmsym.minsym != nullptr) {
        convert_symbol_bmsym(instance, bmsym);
        found = true;
      }
    }
  } catch (const zek_exception_error &e) {
    ops(instance).error(ctx(instance), e.what());
  }
  if (!found) debug_line("ocra_convert_symbol \"%s\": lookup_symbol failed\n", identifier);
}

extern "C" ocra_address ocra_symbol_address(void *datum, ocra_c_context *, const char *identifier) {
  auto *instance = static_cast<compile_c_instance *>(datum);
  ocra_address result = 0;
  bool found = false;
  try {
    block_symbol sym = lookup_symbol_in_scope(identifier, nullptr, VAR_DOMAIN);
    if (sym.sym != nullptr && sym.sym->aclass() == LOC_BLOCK) {
      debug_line("ocra_symbol_address \"%s\": full symbol\n", identifier);
      result = block_entry_pc(sym.sym->value.blk);
      found = true;
    } else {
      bound_minimal_symbol bmsym = lookup_minimal_symbol(identifier, nullptr);
      if (bmsym.minsym != nullptr) {
        debug_line("ocra_symbol_address \"%s\": minimal symbol\n", identifier);
        result = get_msymbol_address(bmsym.of, bmsym.minsym);
        found = true;
      }
    }
  } catch (const zek_exception_error &e) {
    ops(instance).error(ctx(instance), e.what());
  }
  if (!found) debug_line("ocra_symbol_address \"%s\": failed\n", identifier);
  return result;
}
