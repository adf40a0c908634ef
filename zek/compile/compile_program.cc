// The C translation unit made from a snippet: typedefs, the register block,
// local variable addresses, macros, and the wrapper for each scope.
#include "zek/compile/compile_program.h"

#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "zek/arch/arch.h"
#include "zek/arch/frame.h"
#include "zek/arch/regcache.h"
#include "zek/dwarf/loc.h"
#include "zek/symtab/block.h"
#include "zek/symtab/listing_hooks.h"
#include "zek/symtab/macroscope.h"
#include "zek/symtab/macrotab.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/support/ui_file.h"
#include "zek/types/dyntype.h"
#include "zek/types/types.h"
#include "zek/value/value.h"
#include "zek/value/value_access.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

namespace {
constexpr const char *zek_source_file = "zek/compile/compile-c-support.c";
}  // namespace

const char *mode_name_for_size(int size) {
  switch (size) {
    case 1:
      return "QI";
    case 2:
      return "HI";
    case 4:
      return "SI";
    case 8:
      return "DI";
    default:
      return nullptr;
  }
}

std::string substitution_name(const char *name) { return std::string("__") + name + "_ptr"; }

bool compile_symbol_location(symbol *sym, const block *blk, bool is_local, uint64_t *addr,
                             std::string *substitution) {
  address_class aclass = sym->aclass();
  if (aclass == LOC_COMPUTED && !is_local) {
    report_warning(
        "Symbol \"%s\" is thread-local and currently can only be referenced from "
        "the current thread in compiled code.",
        sym->linkage_name);
    aclass = LOC_UNRESOLVED;
  }
  switch (aclass) {
    case LOC_CONST_BYTES:
      raise_error("Unsupported LOC_CONST_BYTES for symbol \"%s\".", sym->linkage_name);
    case LOC_UNDEF:
      raise_internal_error(zek_source_file, __LINE__, "LOC_UNDEF found for \"%s\".",
                           sym->linkage_name);
    case LOC_COMMON_BLOCK:
      raise_error(
          "Fortran common block is unsupported for compilation evaluaton of symbol "
          "\"%s\".",
          sym->linkage_name);
    case LOC_OPTIMIZED_OUT:
      raise_error(
          "Symbol \"%s\" cannot be used for compilation evaluation as it is optimized "
          "out.",
          sym->linkage_name);
    case LOC_UNRESOLVED: {
      frame_info *frame = nullptr;
      if (symbol_needs_frame_to_read(sym)) {
        frame = frames_available() ? get_selected_frame(nullptr) : nullptr;
        if (frame == nullptr)
          raise_error("Symbol \"%s\" cannot be used because there is no selected frame",
                      sym->linkage_name);
      }
      value *val = read_var_value(sym, blk, frame);
      if (value_lval_const(val) != lval_memory)
        raise_error(
            "Symbol \"%s\" cannot be used for compilation evaluation as its address has "
            "not been found.",
            sym->linkage_name);
      *addr = value_address(val);
      return true;
    }
    case LOC_COMPUTED:
    case LOC_REGISTER:
    case LOC_ARG:
    case LOC_REF_ARG:
    case LOC_REGPARM_ADDR:
    case LOC_LOCAL:
      *substitution = substitution_name(symbol_source_name(sym));
      return true;
    case LOC_STATIC:
      *addr = sym->value.address;
      return true;
    default:
      return false;
  }
}

std::string range_bound_decl_name(const dynamic_prop *prop) {
  char buffer[64];
  snprintf(buffer, sizeof buffer, "__zek_prop_0x%llx",
           static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(prop)));
  return buffer;
}

void emit_register_struct(string_file &stream, zekarch *arch, const std::vector<bool> *registers) {
  stream.print_formatted("struct %s {\n", "__zek_regs");
  bool seen = false;
  if (registers != nullptr) {
    int count = zekarch_num_regs(arch);
    for (int regno = 0; regno < count && regno < static_cast<int>(registers->size()); ++regno) {
      if (!(*registers)[regno]) continue;
      std::string name = compile_register_name_mangled(arch, regno);
      type *regtype = check_typedef(register_type(arch, regno));
      seen = true;
      stream.print_formatted("  ");
      const char *mode = mode_name_for_size(static_cast<int>(TYPE_LENGTH(regtype)));
      if (TYPE_CODE(regtype) == TYPE_CODE_PTR) {
        stream.print_formatted("__zek_uintptr %s", name.c_str());
      } else if (TYPE_CODE(regtype) == TYPE_CODE_INT && mode != nullptr) {
        if (TYPE_UNSIGNED(regtype)) stream.print_formatted("unsigned ");
        stream.print_formatted("int %s __attribute__ ((__mode__(__%s__)))", name.c_str(), mode);
      } else {
        stream.print_formatted(
            "  unsigned char %s[%s] __attribute__((__aligned__(__BIGGEST_ALIGNMENT__)))",
            name.c_str(), std::to_string(TYPE_LENGTH(regtype)).c_str());
      }
      stream.print_formatted(";\n");
    }
  }
  if (!seen) stream.print_formatted("  char _dummy;\n");
  stream.print_formatted("};\n\n");
}

void emit_macros_of_scope(const macro_lookup_scope *scope, string_file &stream) {
  if (scope == nullptr || scope->file == nullptr) return;
  walk_macros_visible_at(
      scope->file, scope->line,
      [&](const char *name, const macro_definition *macro, macro_source_file *, int line) {
        // Definitions from the compiler's command line.
        if (line == 0) return;
        std::string text = "#ifndef " + std::string(name) + "\n# define " + name;
        if (macro->kind == macro_function_like) {
          text += "(";
          for (unsigned i = 0; i < macro->param_count; ++i) {
            if (i > 0) text += ", ";
            text += macro->param_names[i];
          }
          text += ")";
        }
        text += " ";
        text += macro->replacement != nullptr ? macro->replacement : "";
        text += "\n#endif\n";
        stream.print_formatted("%s", text.c_str());
      });
}

void emit_macro_definitions(const block *blk, uint64_t pc, string_file &stream) {
  std::unique_ptr<macro_lookup_scope> scope;
  if (blk != nullptr)
    scope = macro_scope_for_position(source_line_at_pc(pc, 0));
  else
    scope = default_scope_for_macros();
  if (scope == nullptr || scope->file == nullptr) scope = scope_of_user_macros();
  emit_macros_of_scope(scope.get(), stream);
}

namespace {

void emit_vla_size(compile_instance *instance, string_file &stream, zekarch *arch,
                   std::vector<bool> *registers, uint64_t pc, type *t, symbol *sym, int depth) {
  // A hostile type graph may be cyclic.
  if (t == nullptr || depth > 64) return;
  t = check_typedef(t);
  if (TYPE_CODE(t) == TYPE_CODE_REF || TYPE_CODE(t) == TYPE_CODE_RVALUE_REF)
    t = check_typedef(TYPE_TARGET_TYPE(t));
  switch (TYPE_CODE(t)) {
    case TYPE_CODE_RANGE: {
      const dynamic_prop *high = &TYPE_RANGE_DATA(t)->high;
      if (high->kind == PROP_LOCEXPR || high->kind == PROP_LOCLIST) {
        std::string name = range_bound_decl_name(high);
        dwarf2_compile_property_to_c(&stream, name.c_str(), arch, registers, high, pc, sym);
      }
      break;
    }
    case TYPE_CODE_ARRAY:
      emit_vla_size(instance, stream, arch, registers, pc, TYPE_INDEX_TYPE(t), sym, depth + 1);
      emit_vla_size(instance, stream, arch, registers, pc, TYPE_TARGET_TYPE(t), sym, depth + 1);
      break;
    case TYPE_CODE_UNION:
    case TYPE_CODE_STRUCT:
      for (int i = 0; i < TYPE_NFIELDS(t); ++i)
        if (!field_is_static(&TYPE_FIELD(t, i)))
          emit_vla_size(instance, stream, arch, registers, pc, TYPE_FIELD_TYPE(t, i), sym,
                        depth + 1);
      break;
    default:
      break;
  }
}

void generate_c_for_for_one_variable(compile_instance *instance, string_file &stream, zekarch *arch,
                                     std::vector<bool> *registers, uint64_t pc, symbol *sym) {
  try {
    string_file local_file;
    if (type_is_dynamic(symbol_type(sym)))
      emit_vla_size(instance, local_file, arch, registers, pc, symbol_type(sym), sym, 0);
    if (sym->impl().ops_computed != nullptr) {
      std::string generated_name = substitution_name(symbol_source_name(sym));
      const symbol_location_ops *ops = symbol_dwarf_location_ops(sym);
      if (ops == nullptr || ops->generate_c_code == nullptr)
        raise_internal_error(zek_source_file, __LINE__, "%s",
                             "LOC_COMPUTED variable missing a method.");
      ops->generate_c_code(sym, &local_file, arch, registers, pc, generated_name.c_str());
    } else {
      switch (sym->aclass()) {
        case LOC_REGISTER:
        case LOC_ARG:
        case LOC_REF_ARG:
        case LOC_REGPARM_ADDR:
        case LOC_LOCAL:
          raise_error("Local symbol unhandled when generating C code.");
        case LOC_COMPUTED:
          raise_internal_error(zek_source_file, __LINE__, "%s",
                               "LOC_COMPUTED variable missing a method.");
        default:
          break;
      }
    }
    stream.print_formatted("%s", local_file.c_str());
  } catch (const zek_exception_error &e) {
    instance->insert_symbol_error(sym, e.what());
  }
}

}  // namespace

std::vector<bool> emit_variable_locations(compile_instance *instance, string_file &stream,
                                          zekarch *arch, const block *blk, uint64_t pc) {
  if (blk == nullptr) return {};
  const block *static_block = block_static_scope(blk);
  if (static_block == nullptr || static_block == blk) return {};
  std::vector<bool> registers(static_cast<size_t>(zekarch_num_regs(arch)), false);
  std::unordered_set<std::string> seen;
  for (; blk != nullptr; blk = block_superblock(blk)) {
    block_iterator it;
    for (symbol *sym = block_iterator_start(blk, &it); sym != nullptr;
         sym = block_iterator_advance(&it)) {
      if (!seen.insert(symbol_source_name(sym)).second) continue;
      generate_c_for_for_one_variable(instance, stream, arch, &registers, pc, sym);
    }
    if (block_function(blk) != nullptr) break;
  }
  return registers;
}

namespace {

void add_code_header(enum compile_i_scope_types scope, bool cplus, std::string &out) {
  switch (scope) {
    case COMPILE_I_SIMPLE_SCOPE:
      out += "void _zek_expr (struct __zek_regs *__regs) {\n";
      break;
    case COMPILE_I_PRINT_ADDRESS_SCOPE:
    case COMPILE_I_PRINT_VALUE_SCOPE:
      out += cplus ? "#include <cstring>\n#include <bits/move.h>\n" : "#include <string.h>\n";
      out += "void _zek_expr (struct __zek_regs *__regs, void * __zek_out_param) {\n";
      break;
    case COMPILE_I_RAW_SCOPE:
      break;
    default:
      raise_internal_error(zek_source_file, __LINE__, "%s", "Unknown compiler scope reached.");
  }
}

void c_add_code_footer(enum compile_i_scope_types scope, std::string &out) {
  switch (scope) {
    case COMPILE_I_SIMPLE_SCOPE:
    case COMPILE_I_PRINT_ADDRESS_SCOPE:
    case COMPILE_I_PRINT_VALUE_SCOPE:
      out += "}\n";
      break;
    case COMPILE_I_RAW_SCOPE:
      break;
    default:
      raise_internal_error(zek_source_file, __LINE__, "%s", "Unknown compiler scope reached.");
  }
}

void add_input(enum compile_i_scope_types scope, bool cplus, const char *input, std::string &out) {
  if (cplus && (scope == COMPILE_I_PRINT_ADDRESS_SCOPE || scope == COMPILE_I_PRINT_VALUE_SCOPE)) {
    const char *addr = scope == COMPILE_I_PRINT_ADDRESS_SCOPE ? "__builtin_addressof" : "";
    out += std::string("auto __zek_expr_val = ") + input + ";\n" +
           "typedef std::add_pointer<std::remove_cv<decltype (" + input +
           ")>::type>::type  __zek_expr_ptr;\n" + "__zek_expr_ptr __zek_expr_ptr_type;\n" +
           "std::memcpy (__zek_out_param, " + addr + " (__zek_expr_val),\n" +
           "\tsizeof (*__zek_expr_ptr_type));\n";
  } else if (scope == COMPILE_I_PRINT_ADDRESS_SCOPE || scope == COMPILE_I_PRINT_VALUE_SCOPE) {
    const char *amp = scope == COMPILE_I_PRINT_ADDRESS_SCOPE ? "&" : "";
    out += std::string("__auto_type __zek_expr_val = ") + input + ";\n" + "typeof (" + input +
           ") *__zek_expr_ptr_type;\n" + "memcpy (__zek_out_param, " + amp +
           "__zek_expr_val,\nsizeof (*__zek_expr_ptr_type));\n";
  } else {
    out += input;
  }
  out += "\n";
}

}  // namespace

namespace {

std::string compute_program(compile_instance *instance, const char *input, zekarch *arch,
                            const block *blk, uint64_t pc, bool cplus) {
  enum compile_i_scope_types scope = instance->scope();
  std::string out;
  if (scope != COMPILE_I_RAW_SCOPE) {
    string_file var_stream;
    std::vector<bool> registers = emit_variable_locations(instance, var_stream, arch, blk, pc);
    out += "typedef unsigned int __attribute__ ((__mode__(__pointer__))) __zek_uintptr;\n";
    out += "typedef int __attribute__ ((__mode__(__pointer__))) __zek_intptr;\n";
    for (int size : {1, 2, 4, 8}) {
      const char *mode = mode_name_for_size(size);
      out += std::string("typedef int __attribute__ ((__mode__(__") + mode + "__))) __zek_int_" +
             mode + ";\n";
    }
    string_file regs;
    emit_register_struct(regs, arch, registers.empty() ? nullptr : &registers);
    out += regs.string();
    add_code_header(scope, cplus, out);
    if (scope == COMPILE_I_SIMPLE_SCOPE || scope == COMPILE_I_PRINT_ADDRESS_SCOPE ||
        scope == COMPILE_I_PRINT_VALUE_SCOPE) {
      out += var_stream.string();
      out += cplus ? "#pragma OCRA push_user_expression\n" : "#pragma OCRA user_expression\n";
    }
  }
  string_file macros;
  emit_macro_definitions(blk, pc, macros);
  out += macros.string();
  if (scope != COMPILE_I_RAW_SCOPE) out += "{\n";
  out += "#line 1 \"zek command line\"\n";
  add_input(scope, cplus, input, out);
  if (strchr(input, '\n') == nullptr) out += ";\n";
  if (scope != COMPILE_I_RAW_SCOPE) out += "}\n";
  if (cplus && scope != COMPILE_I_RAW_SCOPE) out += "#pragma OCRA pop_user_expression\n";
  c_add_code_footer(scope, out);
  return out;
}

}  // namespace

std::string c_compute_program(compile_instance *instance, const char *input, zekarch *arch,
                              const block *blk, uint64_t pc) {
  return compute_program(instance, input, arch, blk, pc, false);
}

std::string cplus_compute_program(compile_instance *instance, const char *input, zekarch *arch,
                                  const block *blk, uint64_t pc) {
  return compute_program(instance, input, arch, blk, pc, true);
}

char *c_compile_program(compile_instance *instance, const char *input, zekarch *arch,
                        const block *blk, uint64_t pc) {
  return strdup(c_compute_program(instance, input, arch, blk, pc).c_str());
}
