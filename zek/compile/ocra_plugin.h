// The binary interface of the compiler plug-in "libkessa.so": the context
// its entry functions return, the base, C and C++ front-end operation tables and
// the callbacks the debugger hands it.  Plain C layout, shared by the
// debugger and the plug-in library.
#pragma once

#include <cstdint>

extern "C" {

// Plug-in types and declarations: opaque 64-bit handles.
typedef uint64_t ocra_type;
typedef uint64_t ocra_decl;
typedef uint64_t ocra_address;
#define OCRA_NO_TYPE (~(ocra_type)0)

struct ocra_base_context;

typedef void ocra_print_function(void *datum, const char *message);

// The base operations; the entries past `destroy` exist from version 1.
struct ocra_base_vtable {
  unsigned int version;
  char *(*set_arguments_v0)(ocra_base_context *self, const char *triplet_regexp, int argc,
                            char **argv);
  void (*set_source_file)(ocra_base_context *self, const char *file);
  void (*set_print_callback)(ocra_base_context *self, ocra_print_function *print, void *datum);
  int (*compile_v0)(ocra_base_context *self, const char *filename, int verbose);
  void (*destroy)(ocra_base_context *self);
  void (*set_verbose)(ocra_base_context *self, int verbose);
  int (*compile)(ocra_base_context *self, const char *filename);
  char *(*set_arguments)(ocra_base_context *self, int argc, char **argv);
  void (*set_triplet_regexp)(ocra_base_context *self, const char *regexp);
  void (*set_driver_filename)(ocra_base_context *self, const char *driver_filename);
};

struct ocra_base_context {
  const ocra_base_vtable *ops;
};

// C requests, symbol kinds and qualifiers.
enum ocra_c_oracle_request {
  OCRA_C_ORACLE_SYMBOL = 0,
  OCRA_C_ORACLE_TAG = 1,
  OCRA_C_ORACLE_LABEL = 2
};
// A fixed underlying type: the C++ front end's entry hands the C one kinds
// of its own (a class, a union) beyond the named ones.
enum ocra_c_symbol_kind : int {
  OCRA_C_SYMBOL_FUNCTION = 0,
  OCRA_C_SYMBOL_VARIABLE = 1,
  OCRA_C_SYMBOL_TYPEDEF = 2,
  OCRA_C_SYMBOL_LABEL = 3
};
enum ocra_qualifiers {
  OCRA_QUALIFIER_CONST = 1,
  OCRA_QUALIFIER_VOLATILE = 2,
  OCRA_QUALIFIER_RESTRICT = 4
};

struct ocra_c_context;

typedef void ocra_c_oracle_function(void *datum, ocra_c_context *context,
                                    enum ocra_c_oracle_request request, const char *identifier);
typedef ocra_address ocra_c_symbol_address_function(void *datum, ocra_c_context *context,
                                                    const char *identifier);

struct ocra_type_array {
  int n_elements;
  ocra_type *elements;
};

// The C front end's operations; the last three exist from version 1.
struct ocra_c_fe_vtable {
  unsigned int c_version;
  void (*set_callbacks)(ocra_c_context *self, ocra_c_oracle_function *binding_oracle,
                        ocra_c_symbol_address_function *address_oracle, void *datum);
  ocra_decl (*build_decl)(ocra_c_context *self, const char *name, enum ocra_c_symbol_kind kind,
                          ocra_type type, const char *substitution_name, ocra_address address,
                          const char *filename, unsigned int line_number);
  int (*bind_decl)(ocra_c_context *self, ocra_decl decl, int is_global);
  int (*bind_tag)(ocra_c_context *self, const char *name, ocra_type tagged_type,
                  const char *filename, unsigned int line_number);
  ocra_type (*build_pointer_type)(ocra_c_context *self, ocra_type base_type);
  ocra_type (*start_record_type)(ocra_c_context *self);
  ocra_type (*start_union_type)(ocra_c_context *self);
  int (*add_record_field)(ocra_c_context *self, ocra_type record_or_union_type,
                          const char *field_name, ocra_type field_type, unsigned long bitsize,
                          unsigned long bitpos);
  int (*finish_record_type)(ocra_c_context *self, ocra_type record_or_union_type,
                            unsigned long size_in_bytes);
  ocra_type (*start_enum_type)(ocra_c_context *self, ocra_type underlying_int_type);
  int (*build_enum_constant)(ocra_c_context *self, ocra_type enum_type, const char *name,
                             unsigned long value);
  int (*finish_enum_type)(ocra_c_context *self, ocra_type enum_type);
  ocra_type (*build_function_type)(ocra_c_context *self, ocra_type return_value,
                                   const ocra_type_array *argument_types, int is_varargs);
  ocra_type (*get_int_type_v0)(ocra_c_context *self, int is_unsigned, unsigned long size_in_bytes);
  ocra_type (*get_float_type_v0)(ocra_c_context *self, unsigned long size_in_bytes);
  ocra_type (*get_void_type)(ocra_c_context *self);
  ocra_type (*get_bool_type)(ocra_c_context *self);
  ocra_type (*build_array_type)(ocra_c_context *self, ocra_type element_type, int num_elements);
  ocra_type (*build_vla_array_type)(ocra_c_context *self, ocra_type element_type,
                                    const char *upper_bound_name);
  ocra_type (*build_qualified_type)(ocra_c_context *self, ocra_type unqualified_type,
                                    int qualifiers);
  ocra_type (*build_complex_type)(ocra_c_context *self, ocra_type element_type);
  ocra_type (*build_vector_type)(ocra_c_context *self, ocra_type element_type, int num_elements);
  int (*build_constant)(ocra_c_context *self, ocra_type type, const char *name, unsigned long value,
                        const char *filename, unsigned int line_number);
  ocra_type (*error)(ocra_c_context *self, const char *message);
  ocra_type (*get_int_type)(ocra_c_context *self, int is_unsigned, unsigned long size_in_bytes,
                            const char *builtin_name);
  ocra_type (*get_char_type)(ocra_c_context *self);
  ocra_type (*get_float_type)(ocra_c_context *self, unsigned long size_in_bytes,
                              const char *builtin_name);
};

struct ocra_c_context {
  ocra_base_context base;
  const ocra_c_fe_vtable *c_ops;
};

// C++ symbol kinds and flags, qualifiers and reference kinds.
enum ocra_cp_symbol_kind {
  OCRA_CP_SYMBOL_FUNCTION = 0,
  OCRA_CP_SYMBOL_VARIABLE = 1,
  OCRA_CP_SYMBOL_TYPEDEF = 2,
  OCRA_CP_SYMBOL_LABEL = 3,
  OCRA_CP_SYMBOL_CLASS = 4,
  OCRA_CP_SYMBOL_UNION = 5,
  OCRA_CP_SYMBOL_ENUM = 6,
  OCRA_CP_SYMBOL_FIELD = 7,
  OCRA_CP_SYMBOL_BASECLASS = 8,
  OCRA_CP_SYMBOL_MASK = 15,
  OCRA_CP_ACCESS_PRIVATE = 16,
  OCRA_CP_ACCESS_PUBLIC = 32,
  OCRA_CP_ACCESS_PROTECTED = 48,
  OCRA_CP_ACCESS_MASK = 48,
  OCRA_CP_FLAG_CLASS_IS_STRUCT = 64,
  OCRA_CP_FLAG_BASECLASS_VIRTUAL = 64,
  OCRA_CP_FLAG_VIRTUAL_FUNCTION = 128,
  OCRA_CP_FLAG_PURE_VIRTUAL_FUNCTION = 256,
};
enum ocra_cp_ref_qualifiers {
  OCRA_CP_REF_QUAL_NONE = 0,
  OCRA_CP_REF_QUAL_LVALUE = 1,
  OCRA_CP_REF_QUAL_RVALUE = 2
};

struct ocra_cp_context;

typedef void ocra_cp_oracle_function(void *datum, ocra_cp_context *context, int request,
                                     const char *identifier);
typedef ocra_address ocra_cp_symbol_address_function(void *datum, ocra_cp_context *context,
                                                     const char *identifier);
typedef void ocra_cp_enter_leave_user_expr_scope_function(void *datum, ocra_cp_context *context);

struct ocra_vbase_array {
  int n_elements;
  ocra_type *elements;
  int *flags;
};

// The C++ front end's operations.
struct ocra_cp_fe_vtable {
  unsigned int cp_version;
  void (*set_callbacks)(ocra_cp_context *self, ocra_cp_oracle_function *binding_oracle,
                        ocra_cp_symbol_address_function *address_oracle,
                        ocra_cp_enter_leave_user_expr_scope_function *enter_scope,
                        ocra_cp_enter_leave_user_expr_scope_function *leave_scope, void *datum);
  int (*push_namespace)(ocra_cp_context *self, const char *name);
  int (*pop_binding_level)(ocra_cp_context *self);
  ocra_decl (*build_decl)(ocra_cp_context *self, const char *name, int sym_kind, ocra_type type,
                          const char *substitution_name, ocra_address address, const char *filename,
                          unsigned int line_number);
  ocra_type (*start_class_type)(ocra_cp_context *self, ocra_decl typedecl,
                                const ocra_vbase_array *base_classes, const char *filename,
                                unsigned int line_number);
  ocra_decl (*build_field)(ocra_cp_context *self, const char *field_name, ocra_type field_type,
                           int field_flags, unsigned long bitsize, unsigned long bitpos);
  int (*finish_class_type)(ocra_cp_context *self, unsigned long size_in_bytes);
  ocra_type (*start_enum_type)(ocra_cp_context *self, const char *name,
                               ocra_type underlying_int_type, int flags, const char *filename,
                               unsigned int line_number);
  ocra_decl (*build_enum_constant)(ocra_cp_context *self, ocra_type enum_type, const char *name,
                                   unsigned long value);
  int (*finish_enum_type)(ocra_cp_context *self, ocra_type enum_type);
  ocra_type (*build_function_type)(ocra_cp_context *self, ocra_type return_type,
                                   const ocra_type_array *argument_types, int is_varargs);
  ocra_type (*build_method_type)(ocra_cp_context *self, ocra_type class_type, ocra_type func_type,
                                 int quals, int ref_quals);
  ocra_type (*build_pointer_type)(ocra_cp_context *self, ocra_type base_type);
  ocra_type (*build_reference_type)(ocra_cp_context *self, ocra_type base_type, int rquals);
  ocra_type (*build_pointer_to_member_type)(ocra_cp_context *self, ocra_type class_type,
                                            ocra_type member_type);
  ocra_type (*build_array_type)(ocra_cp_context *self, ocra_type element_type, int num_elements);
  ocra_type (*build_vla_array_type)(ocra_cp_context *self, ocra_type element_type,
                                    const char *upper_bound_name);
  ocra_type (*build_vector_type)(ocra_cp_context *self, ocra_type element_type, int num_elements);
  ocra_type (*build_qualified_type)(ocra_cp_context *self, ocra_type unqualified_type,
                                    int qualifiers);
  ocra_type (*build_complex_type)(ocra_cp_context *self, ocra_type element_type);
  ocra_type (*get_int_type)(ocra_cp_context *self, int is_unsigned, unsigned long size_in_bytes,
                            const char *builtin_name);
  ocra_type (*get_char_type)(ocra_cp_context *self);
  ocra_type (*get_float_type)(ocra_cp_context *self, unsigned long size_in_bytes,
                              const char *builtin_name);
  ocra_type (*get_void_type)(ocra_cp_context *self);
  ocra_type (*get_bool_type)(ocra_cp_context *self);
  ocra_decl (*build_constant)(ocra_cp_context *self, ocra_type type, const char *name,
                              unsigned long value, const char *filename, unsigned int line_number);
  ocra_type (*error)(ocra_cp_context *self, const char *message);
};

struct ocra_cp_context {
  ocra_base_context base;
  const ocra_cp_fe_vtable *cp_ops;
};

// The entry functions: a context for the asked interface versions, or null.
typedef ocra_c_context *ocra_c_fe_context_function(unsigned int base_version,
                                                   unsigned int c_version);
typedef ocra_cp_context *ocra_cp_fe_context_function(unsigned int base_version,
                                                     unsigned int cp_version);

#define OCRA_C_FE_CONTEXT "ocra_c_fe_context"
#define OCRA_CP_FE_CONTEXT "ocra_cp_fe_context"
}
