// The C++ compile instance: the scopes a declaration is made in, the
// conversion of debugger types and symbols through the C++ plug-in, and
// the trace of every call into it.
#pragma once

#include <string>
#include <vector>

#include "zek/compile/compile_instance.h"
#include "zek/symtab/symtab.h"

struct scope_component {
  std::string name;
  block_symbol bsymbol;
  bool operator==(const scope_component &other) const { return name == other.name; }
};

struct compile_scope {
  std::vector<scope_component> components;
  ocra_type nested_type = OCRA_NO_TYPE;
  bool pushed = false;
  bool operator==(const compile_scope &other) const { return components == other.components; }
};

class compile_cplus_instance : public compile_instance {
 public:
  static constexpr const char *m_default_cflags = "-std=tolk++11";
  explicit compile_cplus_instance(ocra_cp_context *context)
      : compile_instance(&context->base, m_default_cflags), m_plugin(context) {}

  ocra_cp_context *plugin() const { return m_plugin; }

  ocra_type convert_type(type *t, int nested_access = 0);
  compile_scope new_scope(const char *type_name, type *t);
  void enter_scope(compile_scope &&scope);
  void leave_scope();
  const std::vector<compile_scope> &scopes() const { return m_scopes; }

  // The plug-in's operations, traced when "debug compile-cplus-types" is on.
  int push_namespace(const char *name);
  int pop_binding_level(const char *label);
  ocra_decl build_decl(const char *label, const char *name, int kind, ocra_type type,
                       const char *substitution, ocra_address address, const char *file,
                       unsigned line);
  ocra_type start_class_type(const char *label, ocra_decl decl, const ocra_vbase_array *bases,
                             const char *file, unsigned line);
  ocra_decl build_field(const char *name, ocra_type type, int flags, unsigned long bitsize,
                        unsigned long bitpos);
  int finish_class_type(const char *label, unsigned long size);
  ocra_type start_enum_type(const char *name, ocra_type int_type, int flags, const char *file,
                            unsigned line);
  ocra_decl build_enum_constant(ocra_type e, const char *name, unsigned long value);
  int finish_enum_type(ocra_type e);
  ocra_type build_function_type(ocra_type ret, const ocra_type_array *args, int varargs);
  ocra_type build_method_type(ocra_type klass, ocra_type func, int quals, int ref_quals);
  ocra_type build_pointer_type(ocra_type target);
  ocra_type build_reference_type(ocra_type target, int kind);
  ocra_type build_pointer_to_member_type(ocra_type klass, ocra_type member);
  ocra_type build_array_type(ocra_type element, int count);
  ocra_type build_vla_array_type(ocra_type element, const char *bound);
  ocra_type build_vector_type(ocra_type element, int count);
  ocra_type build_qualified_type(ocra_type t, int quals);
  ocra_type build_complex_type(ocra_type element);
  ocra_type get_int_type(int is_unsigned, unsigned long size, const char *name);
  ocra_type get_char_type();
  ocra_type get_float_type(unsigned long size, const char *name);
  ocra_type get_void_type();
  ocra_type get_bool_type();
  ocra_decl build_constant(ocra_type t, const char *name, unsigned long value, const char *file,
                           unsigned line);
  ocra_type error(const char *message);

 private:
  ocra_cp_context *m_plugin;
  std::vector<compile_scope> m_scopes;
};

// The unqualified last component of a qualified name, or the whole name
// when it does not parse.
std::string decl_name(const char *name);
compile_scope type_name_to_scope(const char *type_name, const block *blk);

extern "C" {
void cplus_binding_oracle(void *datum, ocra_cp_context *context, int request,
                          const char *identifier);
ocra_address cplus_address_oracle(void *datum, ocra_cp_context *context, const char *identifier);
}

// The C++ language's instance and program (the language hooks).
compile_instance *cplus_get_compile_context();
char *cplus_compile_program(compile_instance *instance, const char *input, zekarch *arch,
                            const block *blk, uint64_t pc);

// The two debug settings of the C++ conversion: the call trace, the scope
// trace.
bool &compile_cplus_debug_types();
bool &compile_cplus_debug_scopes();
void _initialize_compile_cplus_types();
