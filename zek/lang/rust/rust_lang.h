// Rust: the language record, the type model, the printers and the
// evaluator of the Rust-specific elements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "zek/lang/language.h"
#include "zek/value/exp_opcode.h"

struct type;
struct value;
struct type_field;
class ui_file;
struct value_print_options;
struct type_print_options;
struct expression;
struct symbol;

extern const language_defn rust_language_defn;
extern const exp_descriptor exp_descriptor_rust;

// The type model.
bool rust_enum_p(type *t);
bool rust_empty_enum_p(type *t);
bool rust_is_tuple_type(type *t);
bool rust_has_numbered_fields(type *t);
bool rust_is_tuple_struct_type(type *t);
bool rust_is_slice_type(type *t);
bool rust_u8_type_p(type *t);
bool rust_chartype_p(type *t);
// The active variant field of an enum value's bytes.
type_field *rust_enum_variant(type *t, const uint8_t *contents, size_t length);
type *rust_make_struct_type(type *owner, const char *name, const char *field1, type *type1,
                            const char *field2, type *type2);
type *rust_make_slice_type(const char *name, type *element, type *usize_type);
void rust_setup_primitive_types(zekarch *arch, language_arch_types *entry);
// The type of an integer (i32) or float (f64) literal written without a
// suffix, which takes the type of the other operand.
type *rust_unsuffixed_literal_type(zekarch *arch, bool floating);

value *rust_evaluate_subexp(type *expect_type, expression *exp, int *pos, noside mode);
// The instances of the generic function NAME: the functions DWARF names
// NAME<...>, in name order.
std::vector<symbol *> rust_generic_instances(const char *name);
// The instance whose parameters take ARGS (a call's arguments), else an
// error naming the candidates.
symbol *rust_choose_instance(const char *name, const std::vector<symbol *> &instances,
                             const std::vector<value *> &args);
// Negation and binary arithmetic: Rust's on integers, the standard
// evaluator's on anything else.
value *rust_integer_operation(expression *exp, int *pos, noside mode);
// The pointer behind a trait object, as a pointer to its concrete type;
// null for any other value.
value *rust_trait_object_pointer(value *v);

// The printers.
void rust_print_type(type *t, const char *varstring, ui_file *stream, int show, int level,
                     const type_print_options *flags);
void rust_print_typedef(type *t, symbol *new_symbol, ui_file *stream);
void rust_print_value(type *t, int embedded_offset, uint64_t address, ui_file *stream, int recurse,
                      value *val, const value_print_options *options);
void rust_print_char_literal(int c, type *t, ui_file *stream);
void rust_print_string_literal(ui_file *stream, type *elttype, const uint8_t *bytes,
                               unsigned length, const char *encoding, int force_ellipses,
                               const value_print_options *options);
void rust_emit_char(int c, type *t, ui_file *stream, int quoter);
