// C++ objects inside the C family's value printer: base-class parts, data
// and static members with the guards against printing one virtual base or
// one static member twice, run-time classes, pointers to data members and
// the recognition of virtual-table types.
#pragma once

#include <cstdint>
#include <vector>

struct type;
struct value;
class ui_file;
struct value_print_options;

void cp_print_class_contents(type *t, type *real_type, int64_t offset, uint64_t address,
                             ui_file *stream, int recurse, value *val,
                             const value_print_options *options, std::vector<type *> *dont_print_vb,
                             bool dont_print_statmem);
void cp_print_class_contents_rtti(type *t, const unsigned char *contents, int64_t offset,
                                  uint64_t address, ui_file *stream, int recurse, value *val,
                                  const value_print_options *options,
                                  std::vector<type *> *dont_print_vb, bool dont_print_statmem);
void cp_print_member_pointer(const unsigned char *contents, type *t, ui_file *stream,
                             const char *prefix);

bool is_vtbl_ptr_type_name(type *t);
bool is_vtbl_member_type(type *t);

// Creates the guard stacks.
void _initialize_cp_valprint();
// Empties them (tests run several scenarios in one process).
void reset_cp_valprint_state();
