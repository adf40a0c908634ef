// The C++ ABI record of layout-dependent operations, the selected copy every
// caller goes through, and the forwarders that read it.  The ABIs and their
// registry and "set cp-abi" live with the languages (zek/lang/cp_abi.h).
#pragma once

#include <cstdint>
#include <string>

struct type;
struct value;
struct fn_field;
struct frame_info;
class ui_file;
class zekarch;

struct cxx_abi_ops {
  const char *short_name;
  const char *longname;
  const char *doc;
  // Constructor and destructor kinds as the demangler numbers them; 0: none.
  int (*is_constructor_name)(const char *name);
  int (*is_destructor_name)(const char *name);
  int (*is_vtable_name)(const char *name);
  int (*is_operator_name)(const char *name);
  value *(*virtual_method_value)(value **arg1p, fn_field *f, int j, type *type, int offset);
  type *(*runtime_type)(value *v, int *full, int64_t *top, int *using_enc);
  int (*baseclass_offset)(type *t, int index, const unsigned char *valaddr, int64_t embedded_offset,
                          uint64_t address, const value *val);
  void (*print_method_pointer)(const unsigned char *contents, type *t, ui_file *stream);
  int (*method_pointer_size)(type *t);
  void (*make_method_pointer)(type *t, unsigned char *contents, uint64_t address, int is_virtual);
  value *(*method_pointer_to_value)(value **this_p, value *method_ptr);
  void (*print_virtual_table)(value *v);
  value *(*typeid_value)(value *v);
  type *(*typeid_type)(zekarch *arch);
  type *(*type_from_type_info)(value *type_info);
  std::string (*type_name_from_type_info)(value *type_info);
  uint64_t (*skip_trampoline_pc)(frame_info *frame, uint64_t pc);
  int (*pass_by_reference)(type *t);
};

// The selected ABI: a copy of the record chosen last.
extern cxx_abi_ops current_cp_abi;

// Forwarders: each reads current_cp_abi at the call.
int is_constructor_name(const char *name);
int is_destructor_name(const char *name);
int is_vtable_name(const char *name);
int is_operator_name(const char *name);
value *cxx_abi_virtual_method_value(value **arg1p, fn_field *f, int j, type *type, int offset);
type *value_runtime_class_type(value *v, int *full, int64_t *top, int *using_enc);
int baseclass_offset(type *t, int index, const unsigned char *valaddr, int64_t embedded_offset,
                     uint64_t address, const value *val);
void cxx_abi_print_method_pointer(const unsigned char *contents, type *t, ui_file *stream);
int cxx_abi_method_pointer_size(type *t);
void cxx_abi_make_method_pointer(type *t, unsigned char *contents, uint64_t address,
                                 int is_virtual);
value *cxx_abi_method_pointer_to_value(value **this_p, value *method_ptr);
void cxx_abi_print_virtual_table(value *v);
value *cxx_abi_typeid_value(value *v);
type *cxx_abi_typeid_type(zekarch *arch);
type *cxx_abi_type_from_type_info(value *type_info);
std::string cxx_abi_type_name_from_type_info(value *type_info);
uint64_t cxx_abi_skip_trampoline(frame_info *frame, uint64_t pc);
int cxx_abi_pass_by_reference(type *t);
