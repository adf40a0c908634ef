// The C++ compile instance: scopes worked out from qualified names and
// opened as the plug-in's binding levels, debugger types and symbols
// declared through the C++ front end, and the call and scope traces.
#include "zek/compile/compile_cplus.h"

#include <cstring>
#include <memory>

#include "zek/arch/frame.h"
#include "zek/breakpoint/line_location.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_setshow.h"
#include "zek/compile/compile.h"
#include "zek/compile/compile_program.h"
#include "zek/lang/cp_support.h"
#include "zek/lang/language.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zek/symtab/block.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/types/builtin_types.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"
#include "zek/value/value.h"
#include "zek/value/value_access.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

constexpr const char *zek_source_file = "zek/compile/compile-cplus-types.c";

struct cplus_debug {
  bool types = false;
  bool scopes = false;
};

cplus_debug &debug() {
  static cplus_debug d;
  return d;
}

std::string arg_text(const char *s) { return s != nullptr ? s : "NULL"; }
std::string arg_text(const ocra_type_array *a) {
  return std::to_string(a != nullptr ? static_cast<unsigned>(a->n_elements) : 0u);
}
std::string arg_text(const ocra_vbase_array *a) {
  return std::to_string(a != nullptr ? static_cast<unsigned>(a->n_elements) : 0u);
}
template <typename T>
std::string arg_text(T v) {
  return std::to_string(static_cast<unsigned long long>(static_cast<std::make_unsigned_t<T>>(v)));
}

}  // namespace

// Each call into the plug-in, with the trace line when asked.
template <typename R, typename... P, typename... A>
static R traced(ocra_cp_context *ctx, const char *label, const char *name,
                R (*fn)(ocra_cp_context *, P...), A... args) {
  if (!debug().types) return fn(ctx, args...);
  std::string line;
  if (label != nullptr) line += std::string("<") + label + "> ";
  line += std::string(name) + " ";
  ((line += arg_text(args) + " "), ...);
  printf_unpaged(zek_stdlog, "%s", line.c_str());
  R result = fn(ctx, args...);
  printf_unpaged(zek_stdlog, ": %s \n", arg_text(result).c_str());
  return result;
}

#define CP_CALL(label, op, ...) traced(m_plugin, label, #op, m_plugin->cp_ops->op, ##__VA_ARGS__)

int compile_cplus_instance::push_namespace(const char *name) {
  return CP_CALL(nullptr, push_namespace, name);
}
int compile_cplus_instance::pop_binding_level(const char *label) {
  return CP_CALL(label, pop_binding_level);
}
ocra_decl compile_cplus_instance::build_decl(const char *label, const char *name, int kind,
                                             ocra_type type, const char *substitution,
                                             ocra_address address, const char *file,
                                             unsigned line) {
  return CP_CALL(label, build_decl, name, kind, type, substitution, address, file, line);
}
ocra_type compile_cplus_instance::start_class_type(const char *label, ocra_decl decl,
                                                   const ocra_vbase_array *bases, const char *file,
                                                   unsigned line) {
  return CP_CALL(label, start_class_type, decl, bases, file, line);
}
ocra_decl compile_cplus_instance::build_field(const char *name, ocra_type type, int flags,
                                              unsigned long bitsize, unsigned long bitpos) {
  return CP_CALL(nullptr, build_field, name, type, flags, bitsize, bitpos);
}
int compile_cplus_instance::finish_class_type(const char *label, unsigned long size) {
  return CP_CALL(label, finish_class_type, size);
}
ocra_type compile_cplus_instance::start_enum_type(const char *name, ocra_type int_type, int flags,
                                                  const char *file, unsigned line) {
  return CP_CALL(nullptr, start_enum_type, name, int_type, flags, file, line);
}
ocra_decl compile_cplus_instance::build_enum_constant(ocra_type e, const char *name,
                                                      unsigned long value) {
  return CP_CALL(nullptr, build_enum_constant, e, name, value);
}
int compile_cplus_instance::finish_enum_type(ocra_type e) {
  return CP_CALL(nullptr, finish_enum_type, e);
}
ocra_type compile_cplus_instance::build_function_type(ocra_type ret, const ocra_type_array *args,
                                                      int varargs) {
  return CP_CALL(nullptr, build_function_type, ret, args, varargs);
}
ocra_type compile_cplus_instance::build_method_type(ocra_type klass, ocra_type func, int quals,
                                                    int ref_quals) {
  return CP_CALL(nullptr, build_method_type, klass, func, quals, ref_quals);
}
ocra_type compile_cplus_instance::build_pointer_type(ocra_type target) {
  return CP_CALL(nullptr, build_pointer_type, target);
}
ocra_type compile_cplus_instance::build_reference_type(ocra_type target, int kind) {
  return CP_CALL(nullptr, build_reference_type, target, kind);
}
ocra_type compile_cplus_instance::build_pointer_to_member_type(ocra_type klass, ocra_type member) {
  return CP_CALL(nullptr, build_pointer_to_member_type, klass, member);
}
ocra_type compile_cplus_instance::build_array_type(ocra_type element, int count) {
  return CP_CALL(nullptr, build_array_type, element, count);
}
ocra_type compile_cplus_instance::build_vla_array_type(ocra_type element, const char *bound) {
  return CP_CALL(nullptr, build_vla_array_type, element, bound);
}
ocra_type compile_cplus_instance::build_vector_type(ocra_type element, int count) {
  return CP_CALL(nullptr, build_vector_type, element, count);
}
ocra_type compile_cplus_instance::build_qualified_type(ocra_type t, int quals) {
  return CP_CALL(nullptr, build_qualified_type, t, quals);
}
ocra_type compile_cplus_instance::build_complex_type(ocra_type element) {
  return CP_CALL(nullptr, build_complex_type, element);
}
ocra_type compile_cplus_instance::get_int_type(int is_unsigned, unsigned long size,
                                               const char *name) {
  return CP_CALL(nullptr, get_int_type, is_unsigned, size, name);
}
ocra_type compile_cplus_instance::get_char_type() { return CP_CALL(nullptr, get_char_type); }
ocra_type compile_cplus_instance::get_float_type(unsigned long size, const char *name) {
  return CP_CALL(nullptr, get_float_type, size, name);
}
ocra_type compile_cplus_instance::get_void_type() { return CP_CALL(nullptr, get_void_type); }
ocra_type compile_cplus_instance::get_bool_type() { return CP_CALL(nullptr, get_bool_type); }
ocra_decl compile_cplus_instance::build_constant(ocra_type t, const char *name, unsigned long value,
                                                 const char *file, unsigned line) {
  return CP_CALL(nullptr, build_constant, t, name, value, file, line);
}
ocra_type compile_cplus_instance::error(const char *message) {
  return CP_CALL(nullptr, error, message);
}

// ---------------------------------------------------------------------------
// Scopes.

std::string decl_name(const char *name) {
  if (name == nullptr) return {};
  std::string last = cp_unqualified_function_name(name);
  return last.empty() ? name : last;
}

compile_scope type_name_to_scope(const char *type_name, const block *blk) {
  compile_scope scope;
  if (type_name == nullptr || *type_name == '\0') return scope;
  const char *p = type_name;
  while (true) {
    unsigned len = cp_first_component_length(p);
    std::string component(p, len);
    std::string lookup(type_name, static_cast<size_t>(p - type_name) + len);
    block_symbol found = lookup_symbol_in_scope(lookup.c_str(), blk, VAR_DOMAIN);
    if (found.sym != nullptr) {
      scope.components.push_back({component, found});
      type *t = symbol_type(found.sym);
      if (t == nullptr || TYPE_CODE(t) != TYPE_CODE_NAMESPACE) return scope;
    }
    p += len;
    if (*p == '\0') return scope;
    if (p[0] != ':' || p[1] != ':')
      raise_internal_error(zek_source_file, __LINE__, "%s", "malformed TYPE_NAME during parsing");
    p += 2;
  }
}

compile_scope compile_cplus_instance::new_scope(const char *type_name, type *t) {
  compile_scope scope = type_name_to_scope(type_name, get_block());
  if (!scope.components.empty()) {
    const block_symbol &last = scope.components.back().bsymbol;
    if (last.sym != nullptr && symbol_type(last.sym) != t &&
        (m_scopes.empty() || m_scopes.back().components.back().bsymbol.sym != last.sym)) {
      // The type is defined inside that class: converting the class makes it.
      convert_type(symbol_type(last.sym));
      ocra_type found = OCRA_NO_TYPE;
      get_cached_type(t, &found);
      scope.nested_type = found;
      return scope;
    }
  } else if (TYPE_NAME(t) == nullptr) {
    if (!m_scopes.empty()) {
      scope = m_scopes.back();
      scope.pushed = false;
    } else {
      scope.components.push_back({"", {}});
    }
  } else {
    scope.components.push_back(
        {decl_name(TYPE_NAME(t)), lookup_symbol_in_scope(TYPE_NAME(t), get_block(), VAR_DOMAIN)});
  }
  zek_assert_as(!scope.components.empty(), "scope.size () > 0");
  return scope;
}

void compile_cplus_instance::enter_scope(compile_scope &&scope) {
  bool must_push = m_scopes.empty() || !(m_scopes.back() == scope);
  scope.pushed = must_push;
  m_scopes.push_back(std::move(scope));
  compile_scope &top = m_scopes.back();
  if (!must_push) {
    if (debug().scopes)
      printf_unpaged(zek_stdlog, "staying in current scope -- scopes are identical\n");
    return;
  }
  if (debug().scopes)
    printf_unpaged(zek_stdlog, "entering new scope %s\n", host_pointer_string(&top));
  push_namespace("");
  for (size_t i = 0; i + 1 < top.components.size(); ++i) {
    const scope_component &comp = top.components[i];
    zek_assert_as(comp.bsymbol.sym != nullptr &&
                      TYPE_CODE(symbol_type(comp.bsymbol.sym)) == TYPE_CODE_NAMESPACE,
                  "TYPE_CODE (SYMBOL_TYPE (comp.bsymbol.symbol)) == TYPE_CODE_NAMESPACE");
    push_namespace(comp.name == "(anonymous namespace)" ? nullptr : comp.name.c_str());
  }
}

void compile_cplus_instance::leave_scope() {
  if (m_scopes.empty()) return;
  compile_scope current = std::move(m_scopes.back());
  m_scopes.pop_back();
  if (!current.pushed) {
    if (debug().scopes) printf_unpaged(zek_stdlog, "identical scopes -- not leaving scope\n");
    return;
  }
  if (debug().scopes)
    printf_unpaged(zek_stdlog, "leaving scope %s\n", host_pointer_string(&current));
  for (size_t i = 0; i + 1 < current.components.size(); ++i) {
    const scope_component &comp = current.components[i];
    zek_assert_as(comp.bsymbol.sym != nullptr &&
                      TYPE_CODE(symbol_type(comp.bsymbol.sym)) == TYPE_CODE_NAMESPACE,
                  "TYPE_CODE (SYMBOL_TYPE (comp.bsymbol.symbol)) == TYPE_CODE_NAMESPACE");
    pop_binding_level(comp.name.c_str());
  }
  pop_binding_level("");
}

// ---------------------------------------------------------------------------
// Types.

namespace {

type *builtin_int_for(type *t) {
  if (objfile *of = TYPE_OBJFILE(t)) return objfile_builtin_types(of)->ot_int;
  return arch_builtin_types(get_type_arch(t))->bt_int;
}

int field_access(type *t, int i) {
  if (TYPE_FIELD_PROTECTED(t, i)) return OCRA_CP_ACCESS_PROTECTED;
  if (TYPE_FIELD_PRIVATE(t, i)) return OCRA_CP_ACCESS_PRIVATE;
  return OCRA_CP_ACCESS_PUBLIC;
}

int method_access(type *t, const fn_field &f) {
  zek_assert_as(TYPE_CODE(t) == TYPE_CODE_STRUCT, "TYPE_CODE (type) == TYPE_CODE_STRUCT");
  if (!TYPE_DECLARED_CLASS(t)) return OCRA_CP_ACCESS_PUBLIC;
  if (f.is_protected) return OCRA_CP_ACCESS_PROTECTED;
  if (f.is_private) return OCRA_CP_ACCESS_PRIVATE;
  return OCRA_CP_ACCESS_PUBLIC;
}

int decl_access(const class_decl_field &f) {
  if (f.is_protected) return OCRA_CP_ACCESS_PROTECTED;
  if (f.is_private) return OCRA_CP_ACCESS_PRIVATE;
  return OCRA_CP_ACCESS_PUBLIC;
}

bool field_ignored(type *t, int i) {
  return HAVE_CPLUS_STRUCT(t) && type_field_bit_set(TYPE_CPLUS_SPECIFIC(t)->ignore_field_bits, i);
}

ocra_type convert_func(compile_cplus_instance *inst, type *t, bool strip_artificial) {
  type *target = TYPE_TARGET_TYPE(t);
  if (target == nullptr) {
    target = builtin_int_for(t);
    report_warning("function has unknown return type; assuming int");
  }
  ocra_type ret = inst->convert_type(target);
  std::vector<ocra_type> params;
  for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
    if (strip_artificial && TYPE_FIELD(t, i).artificial) continue;
    params.push_back(inst->convert_type(TYPE_FIELD_TYPE(t, i)));
  }
  ocra_type_array array{static_cast<int>(params.size()), params.data()};
  return inst->build_function_type(ret, &array, TYPE_VARARGS(t));
}

ocra_type convert_method(compile_cplus_instance *inst, type *klass, type *method) {
  ocra_type func = convert_func(inst, method, true);
  ocra_type class_type = inst->convert_type(klass);
  int quals = (TYPE_CONST(method) ? OCRA_QUALIFIER_CONST : 0) |
              (TYPE_VOLATILE(method) ? OCRA_QUALIFIER_VOLATILE : 0) |
              (TYPE_RESTRICT(method) ? OCRA_QUALIFIER_RESTRICT : 0);
  return inst->build_method_type(class_type, func, quals, 0);
}

ocra_type convert_array(compile_cplus_instance *inst, type *t) {
  type *range = TYPE_INDEX_TYPE(t);
  ocra_type element = inst->convert_type(TYPE_TARGET_TYPE(t));
  const range_bounds_record *bounds = TYPE_RANGE_DATA(range);
  if (bounds->low.kind != PROP_CONST)
    return inst->error("array type with non-constant lower bound is not supported");
  if (bounds->low.data.const_val != 0)
    return inst->error("cannot convert array type with non-zero lower bound to C");
  if (bounds->high.kind == PROP_LOCEXPR || bounds->high.kind == PROP_LOCLIST) {
    if (TYPE_VECTOR(t)) return inst->error("variably-sized vector type is not supported");
    std::string upper = range_bound_decl_name(&bounds->high);
    return inst->build_vla_array_type(element, upper.c_str());
  }
  int count = -1;
  if (bounds->high.kind == PROP_CONST) {
    int64_t n = bounds->flag_upper_bound_is_count ? bounds->high.data.const_val
                                                  : bounds->high.data.const_val + 1;
    count = n >= 0 && n <= INT32_MAX ? static_cast<int>(n) : -1;
  }
  if (TYPE_VECTOR(t)) return inst->build_vector_type(element, count);
  return inst->build_array_type(element, count);
}

void convert_methods(compile_cplus_instance *inst, type *t, ocra_type) {
  if (!HAVE_CPLUS_STRUCT(t)) return;
  for (int i = 0; i < TYPE_NFN_FIELDS(t); ++i) {
    const fn_fieldlist &list = TYPE_CPLUS_SPECIFIC(t)->fn_fieldlists[i];
    std::string name = decl_name(list.name);
    for (int j = 0; j < list.length; ++j) {
      const fn_field &f = list.fn_fields[j];
      if (f.is_artificial) continue;
      block_symbol found = lookup_symbol_in_scope(f.physname, inst->get_block(), VAR_DOMAIN);
      int kind = OCRA_CP_SYMBOL_FUNCTION | method_access(t, f);
      if (f.voffset >= 2) kind |= OCRA_CP_FLAG_VIRTUAL_FUNCTION;
      if (found.sym != nullptr) {
        const char *file =
            found.sym->sym_symtab != nullptr ? found.sym->sym_symtab->filename : nullptr;
        uint64_t addr = found.sym->aclass() == LOC_BLOCK ? block_entry_pc(found.sym->value.blk) : 0;
        bool is_static = f.voffset == 1;
        ocra_type method_type =
            is_static ? convert_func(inst, f.fn_type, false) : convert_method(inst, t, f.fn_type);
        inst->build_decl(is_static ? "static method" : "method", name.c_str(), kind, method_type,
                         nullptr, addr, file, found.sym->line);
      } else if (f.voffset < 2) {
        report_warning(
            "Method %s appears to be optimized out.\nAll references to this method "
            "will be undefined.",
            f.physname);
      } else {
        inst->build_decl("pure virtual method", name.c_str(),
                         method_access(t, f) | OCRA_CP_FLAG_VIRTUAL_FUNCTION |
                             OCRA_CP_FLAG_PURE_VIRTUAL_FUNCTION,
                         convert_method(inst, t, f.fn_type), nullptr, 0, nullptr, 0);
      }
    }
  }
}

void convert_fields(compile_cplus_instance *inst, type *t) {
  int first = HAVE_CPLUS_STRUCT(t) ? TYPE_N_BASECLASSES(t) : 0;
  for (int i = first; i < TYPE_NFIELDS(t); ++i) {
    const type_field &f = TYPE_FIELD(t, i);
    if (field_ignored(t, i) || f.artificial) continue;
    const char *name = f.name != nullptr && *f.name != '\0' ? f.name : nullptr;
    ocra_type field_type = inst->convert_type(f.field_type);
    int access = field_access(t, i);
    if (field_is_static(&f)) {
      if (f.loc_kind == FIELD_LOC_KIND_PHYSADDR) {
        inst->build_decl("field physaddr", name, access | OCRA_CP_SYMBOL_VARIABLE, field_type,
                         nullptr, f.loc.physaddr, nullptr, 0);
      } else if (f.loc_kind == FIELD_LOC_KIND_PHYSNAME) {
        block_symbol found = lookup_symbol_in_scope(f.loc.physname, inst->get_block(), VAR_DOMAIN);
        if (found.sym != nullptr)
          inst->build_decl(
              "field physname", name, access | OCRA_CP_SYMBOL_VARIABLE, field_type, nullptr,
              found.sym->value.address,
              found.sym->sym_symtab != nullptr ? found.sym->sym_symtab->filename : nullptr,
              found.sym->line);
      } else {
        raise_internal_error(zek_source_file, __LINE__, "%s",
                             "unexpected static field location kind");
      }
      continue;
    }
    unsigned long bitsize = f.bitsize;
    if (bitsize == 0) bitsize = 8 * TYPE_LENGTH(check_typedef(f.field_type));
    inst->build_field(name, field_type, access | OCRA_CP_SYMBOL_FIELD, bitsize,
                      static_cast<unsigned long>(f.loc.bitpos));
  }
}

ocra_type convert_struct_or_union(compile_cplus_instance *inst, type *t, int nested_access) {
  std::string name = decl_name(TYPE_NAME(t));
  compile_scope scope = inst->new_scope(TYPE_NAME(t), t);
  if (scope.nested_type != OCRA_NO_TYPE) return scope.nested_type;
  inst->enter_scope(std::move(scope));
  const char *cname = TYPE_NAME(t) != nullptr ? name.c_str() : nullptr;
  ocra_decl decl;
  if (TYPE_CODE(t) == TYPE_CODE_STRUCT) {
    int kind = OCRA_CP_SYMBOL_CLASS | nested_access;
    if (!TYPE_DECLARED_CLASS(t)) kind |= OCRA_CP_FLAG_CLASS_IS_STRUCT;
    decl = inst->build_decl(TYPE_DECLARED_CLASS(t) ? "class" : "struct", cname, kind, 0, nullptr, 0,
                            nullptr, 0);
  } else {
    decl = inst->build_decl("union", cname, OCRA_CP_SYMBOL_UNION | nested_access, 0, nullptr, 0,
                            nullptr, 0);
  }
  std::vector<ocra_type> bases;
  std::vector<int> flags;
  if (TYPE_CODE(t) == TYPE_CODE_STRUCT && HAVE_CPLUS_STRUCT(t)) {
    for (int i = 0; i < TYPE_N_BASECLASSES(t); ++i) {
      bases.push_back(inst->convert_type(TYPE_BASECLASS(t, i)));
      flags.push_back(OCRA_CP_SYMBOL_BASECLASS | field_access(t, i) |
                      (BASETYPE_VIA_VIRTUAL(t, i) ? OCRA_CP_FLAG_BASECLASS_VIRTUAL : 0));
    }
  }
  ocra_vbase_array base_array{static_cast<int>(bases.size()), bases.data(), flags.data()};
  ocra_type result = inst->start_class_type(cname, decl, &base_array, nullptr, 0);
  inst->insert_type(t, result);
  if (HAVE_CPLUS_STRUCT(t)) {
    const cplus_struct_info *info = TYPE_CPLUS_SPECIFIC(t);
    for (unsigned i = 0; i < info->typedef_field_count; ++i)
      inst->convert_type(info->typedef_field[i].decl_type, decl_access(info->typedef_field[i]));
    for (unsigned i = 0; i < info->nested_types_count; ++i)
      inst->convert_type(info->nested_types[i].decl_type, decl_access(info->nested_types[i]));
  }
  convert_methods(inst, t, result);
  convert_fields(inst, t);
  inst->finish_class_type(cname, TYPE_LENGTH(t));
  inst->leave_scope();
  return result;
}

ocra_type convert_enum(compile_cplus_instance *inst, type *t, int nested_access) {
  compile_scope scope = inst->new_scope(TYPE_NAME(t), t);
  if (scope.nested_type != OCRA_NO_TYPE) return scope.nested_type;
  std::string name = decl_name(TYPE_NAME(t));
  inst->enter_scope(std::move(scope));
  ocra_type int_type = inst->get_int_type(TYPE_UNSIGNED(t), TYPE_LENGTH(t), nullptr);
  ocra_type result =
      inst->start_enum_type(TYPE_NAME(t) != nullptr ? name.c_str() : nullptr, int_type,
                            OCRA_CP_SYMBOL_ENUM | nested_access, nullptr, 0);
  for (int i = 0; i < TYPE_NFIELDS(t); ++i) {
    if (TYPE_FIELD_LOC_KIND(t, i) != FIELD_LOC_KIND_ENUMVAL || TYPE_FIELD_NAME(t, i) == nullptr)
      continue;
    std::string constant = decl_name(TYPE_FIELD_NAME(t, i));
    inst->build_enum_constant(result, constant.c_str(),
                              static_cast<unsigned long>(TYPE_FIELD(t, i).loc.enumval));
  }
  inst->finish_enum_type(result);
  inst->leave_scope();
  return result;
}

ocra_type convert_typedef(compile_cplus_instance *inst, type *t, int nested_access) {
  compile_scope scope = inst->new_scope(TYPE_NAME(t), t);
  if (scope.nested_type != OCRA_NO_TYPE) return scope.nested_type;
  std::string name = decl_name(TYPE_NAME(t));
  inst->enter_scope(std::move(scope));
  ocra_type target = inst->convert_type(check_typedef(t));
  inst->build_decl("typedef", name.c_str(), OCRA_CP_SYMBOL_TYPEDEF | nested_access, target, nullptr,
                   0, nullptr, 0);
  inst->leave_scope();
  return target;
}

ocra_type convert_namespace(compile_cplus_instance *inst, type *t) {
  compile_scope scope = type_name_to_scope(TYPE_NAME(t), inst->get_block());
  if (scope.components.empty()) scope.components.push_back({decl_name(TYPE_NAME(t)), {}});
  std::string name = decl_name(TYPE_NAME(t));
  inst->enter_scope(std::move(scope));
  inst->push_namespace(name.c_str());
  inst->pop_binding_level(name.c_str());
  inst->leave_scope();
  return OCRA_NO_TYPE;
}

}  // namespace

ocra_type compile_cplus_instance::convert_type(type *t, int nested_access) {
  ocra_type result;
  if (get_cached_type(t, &result)) return result;
  if (TYPE_CONST(t) || TYPE_VOLATILE(t) || TYPE_RESTRICT(t)) {
    int quals = (TYPE_CONST(t) ? OCRA_QUALIFIER_CONST : 0) |
                (TYPE_VOLATILE(t) ? OCRA_QUALIFIER_VOLATILE : 0) |
                (TYPE_RESTRICT(t) ? OCRA_QUALIFIER_RESTRICT : 0);
    result = build_qualified_type(convert_type(make_unqualified_variant(t)), quals);
  } else {
    switch (TYPE_CODE(t)) {
      case TYPE_CODE_PTR:
        result = build_pointer_type(convert_type(TYPE_TARGET_TYPE(t)));
        break;
      case TYPE_CODE_ARRAY:
        result = convert_array(this, t);
        break;
      case TYPE_CODE_STRUCT:
      case TYPE_CODE_UNION:
        result = convert_struct_or_union(this, t, nested_access);
        break;
      case TYPE_CODE_ENUM:
        result = convert_enum(this, t, nested_access);
        break;
      case TYPE_CODE_TYPEDEF:
        result = convert_typedef(this, t, nested_access);
        break;
      case TYPE_CODE_NAMESPACE:
        return convert_namespace(this, t);
      case TYPE_CODE_FUNC:
        result = convert_func(this, t, false);
        break;
      case TYPE_CODE_METHOD: {
        type *self = internal_type_self_type(t);
        result = self != nullptr ? convert_method(this, self, t) : convert_func(this, t, true);
        break;
      }
      case TYPE_CODE_INT:
        if (TYPE_NOSIGN(t)) {
          zek_assert_as(TYPE_LENGTH(t) == 1, "TYPE_LENGTH (type) == 1");
          result = get_char_type();
        } else {
          result = get_int_type(TYPE_UNSIGNED(t), TYPE_LENGTH(t), TYPE_NAME(t));
        }
        break;
      case TYPE_CODE_FLT:
        result = get_float_type(TYPE_LENGTH(t), TYPE_NAME(t));
        break;
      case TYPE_CODE_VOID:
        result = get_void_type();
        break;
      case TYPE_CODE_BOOL:
        result = get_bool_type();
        break;
      case TYPE_CODE_COMPLEX:
        result = build_complex_type(convert_type(TYPE_TARGET_TYPE(t)));
        break;
      case TYPE_CODE_MEMBERPTR:
      case TYPE_CODE_METHODPTR: {
        type *self = internal_type_self_type(t);
        if (self == nullptr) return OCRA_NO_TYPE;
        ocra_type klass = convert_type(self);
        result = build_pointer_to_member_type(klass, convert_type(TYPE_TARGET_TYPE(t)));
        break;
      }
      case TYPE_CODE_REF:
        result = build_reference_type(convert_type(TYPE_TARGET_TYPE(t)), OCRA_CP_REF_QUAL_LVALUE);
        break;
      case TYPE_CODE_RVALUE_REF:
        result = build_reference_type(convert_type(TYPE_TARGET_TYPE(t)), OCRA_CP_REF_QUAL_RVALUE);
        break;
      default: {
        std::string text = "unhandled TYPE_CODE " + std::to_string(TYPE_CODE(t));
        result = error(text.c_str());
        break;
      }
    }
  }
  if (result != OCRA_NO_TYPE) insert_type(t, result);
  return result;
}

// ---------------------------------------------------------------------------
// Symbols.

namespace {

void debug_line(const char *fmt, const char *identifier) {
  if (compile_debug_on()) printf_unpaged(zek_stdlog, fmt, identifier);
}

bool local_block(const block *b) {
  const block *static_block = b != nullptr ? block_static_scope(b) : nullptr;
  return static_block != nullptr && static_block != b;
}

void convert_one_symbol(compile_cplus_instance *inst, block_symbol found, bool is_global,
                        bool is_local) {
  symbol *sym = found.sym;
  inst->error_symbol_once(sym);
  ocra_type sym_type = 0;
  if (sym->aclass() != LOC_LABEL) sym_type = inst->convert_type(symbol_type(sym));
  if (sym->domain == STRUCT_DOMAIN) return;
  const char *filename = sym->sym_symtab != nullptr ? sym->sym_symtab->filename : nullptr;
  unsigned line = sym->line;
  int kind = OCRA_CP_SYMBOL_VARIABLE;
  uint64_t addr = 0;
  std::string substitution;
  switch (sym->aclass()) {
    case LOC_TYPEDEF:
      if (TYPE_CODE(symbol_type(sym)) == TYPE_CODE_TYPEDEF)
        kind = OCRA_CP_SYMBOL_TYPEDEF;
      else if (TYPE_CODE(symbol_type(sym)) == TYPE_CODE_NAMESPACE)
        return;
      else
        kind = OCRA_CP_FLAG_CLASS_IS_STRUCT;
      break;
    case LOC_LABEL:
      kind = OCRA_CP_SYMBOL_LABEL;
      addr = sym->value.address;
      break;
    case LOC_BLOCK:
      kind = OCRA_CP_SYMBOL_FUNCTION;
      addr = block_entry_pc(sym->value.blk);
      break;
    case LOC_CONST:
      if (TYPE_CODE(symbol_type(sym)) == TYPE_CODE_ENUM) return;
      inst->build_constant(sym_type, symbol_source_name(sym),
                           static_cast<unsigned long>(sym->value.ivalue), filename, line);
      return;
    default:
      if (!compile_symbol_location(sym, found.blk, is_local, &addr, &substitution))
        raise_internal_error(zek_source_file, __LINE__, "%s",
                             "Unreachable case in convert_one_symbol.");
  }
  if (!substitution.empty() && inst->scope() == COMPILE_I_RAW_SCOPE) return;
  if (!is_local) {
    compile_scope scope = inst->new_scope(symbol_source_name(sym), symbol_type(sym));
    if (scope.nested_type != OCRA_NO_TYPE) return;
    inst->enter_scope(std::move(scope));
  }
  std::string name = decl_name(symbol_source_name(sym));
  inst->build_decl("variable", name.c_str(), kind, sym_type,
                   substitution.empty() ? nullptr : substitution.c_str(), addr, filename, line);
  (void)is_global;
  if (!is_local) inst->leave_scope();
}

void convert_symbol_sym(compile_cplus_instance *inst, const char *identifier, block_symbol found,
                        int domain) {
  bool is_local = local_block(found.blk);
  if (is_local) {
    block_symbol global = lookup_symbol_in_scope(identifier, nullptr, domain);
    if (global.sym != nullptr && !(global.blk != nullptr && global.blk->is_static)) {
      debug_line("ocra_convert_symbol \"%s\": global symbol\n", identifier);
      convert_one_symbol(inst, global, true, false);
    }
  }
  debug_line("ocra_convert_symbol \"%s\": local symbol\n", identifier);
  convert_one_symbol(inst, found, false, is_local);
}

void convert_symbol_bmsym(compile_cplus_instance *inst, bound_minimal_symbol bmsym) {
  const objfile_builtin_type_table *types = objfile_builtin_types(bmsym.of);
  const minimal_symbol *msym = bmsym.minsym;
  int kind;
  type *t;
  switch (msym->type) {
    case mst_text:
    case mst_file_text:
    case mst_solib_trampoline:
    case mst_text_gnu_ifunc:
      t = types->ot_nodebug_text;
      kind = OCRA_CP_SYMBOL_FUNCTION;
      break;
    case mst_slot_got_plt:
      t = types->ot_nodebug_got_plt;
      kind = OCRA_CP_SYMBOL_FUNCTION;
      break;
    case mst_data:
    case mst_bss:
    case mst_file_data:
    case mst_file_bss:
      t = types->ot_nodebug_data;
      kind = OCRA_CP_SYMBOL_VARIABLE;
      break;
    default:
      t = types->ot_nodebug_unknown;
      kind = OCRA_CP_SYMBOL_VARIABLE;
      break;
  }
  ocra_type sym_type = inst->convert_type(t);
  const char *name = msymbol_print_name(msym);
  inst->push_namespace("");
  inst->build_decl("minsym", name, kind, sym_type, nullptr, get_msymbol_address(bmsym.of, msym),
                   nullptr, 0);
  inst->pop_binding_level("");
}

}  // namespace

extern "C" void cplus_binding_oracle(void *datum, ocra_cp_context *, int, const char *identifier) {
  auto *inst = static_cast<compile_cplus_instance *>(datum);
  if (compile_debug_on()) printf_unpaged(zek_stdlog, "got oracle request for \"%s\"\n", identifier);
  bool found = false;
  try {
    block_symbol sym = lookup_symbol_in_scope(identifier, inst->get_block(), VAR_DOMAIN);
    if (sym.sym != nullptr) {
      convert_symbol_sym(inst, identifier, sym, VAR_DOMAIN);
      found = true;
    }
    symbol_searcher searcher;
    searcher.search_all_matching_symbols(identifier, current_language(), ALL_DOMAIN, nullptr,
                                         nullptr);
    for (const block_symbol &other : searcher.symbols) {
      if (other.sym == sym.sym) continue;
      convert_symbol_sym(inst, identifier, other, other.sym->domain);
      found = true;
    }
    if (!found)
      for (const bound_minimal_symbol &m : searcher.minimal_symbols) {
        convert_symbol_bmsym(inst, m);
        found = true;
      }
  } catch (const zek_exception_error &e) {
    inst->error(e.what());
  }
  if (compile_debug_on()) {
    if (!found)
      printf_unpaged(zek_stdlog, "ocra_convert_symbol \"%s\": lookup_symbol failed\n", identifier);
    printf_unpaged(zek_stdlog, found ? "found type for %s\n" : "did not find type for %s\n",
                   identifier);
  }
}

extern "C" ocra_address cplus_address_oracle(void *datum, ocra_cp_context *,
                                             const char *identifier) {
  auto *inst = static_cast<compile_cplus_instance *>(datum);
  if (compile_debug_on())
    printf_unpaged(zek_stdlog, "got oracle request for address of %s\n", identifier);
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
    inst->error(e.what());
    found = false;
    result = 0;
  }
  if (compile_debug_on()) {
    if (found) {
      printf_unpaged(zek_stdlog, "found address for %s!\n", identifier);
    } else {
      printf_unpaged(zek_stdlog, "ocra_symbol_address \"%s\": failed\n", identifier);
      printf_unpaged(zek_stdlog, "did not find address for %s\n", identifier);
    }
  }
  return result;
}

namespace {

void do_nothing_scope(void *, ocra_cp_context *) {}

}  // namespace

compile_instance *cplus_get_compile_context() {
  ocra_cp_context *context = get_compile_cp_context("libkessa.so", OCRA_CP_FE_CONTEXT, 0, 0);
  auto instance = std::make_unique<compile_cplus_instance>(context);
  context->cp_ops->set_callbacks(context, cplus_binding_oracle, cplus_address_oracle,
                                 do_nothing_scope, do_nothing_scope, instance.get());
  return instance.release();
}

char *cplus_compile_program(compile_instance *instance, const char *input, zekarch *arch,
                            const block *blk, uint64_t pc) {
  return strdup(cplus_compute_program(instance, input, arch, blk, pc).c_str());
}

bool &compile_cplus_debug_types() { return debug().types; }
bool &compile_cplus_debug_scopes() { return debug().scopes; }

void _initialize_compile_cplus_types() {
  cplus_debug &d = debug();
  add_setshow_boolean_setting("compile-cplus-types", class_none, &d.types,
                              "Set debugging of C++ compile type conversion.",
                              "Show debugging of C++ compile type conversion.",
                              "When enabled debugging messages are printed during C++ type "
                              "conversion for\nthe compile commands.",
                              nullptr, nullptr, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
  add_setshow_boolean_setting("compile-cplus-scopes", class_none, &d.scopes,
                              "Set debugging of C++ compile scopes.",
                              "Show debugging of C++ compile scopes.",
                              "When enabled debugging messages are printed about definition "
                              "scopes during\nC++ type conversion for the compile commands.",
                              nullptr, nullptr, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
}

void _install_compile_cplus() {
  register_session_reset([] { debug() = cplus_debug(); });
}
