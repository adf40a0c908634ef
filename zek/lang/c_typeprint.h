// The C family's type printer: a type, with an optional declared name, as
// a C or C++ declaration (declarators, function pointers, arrays, bit
// fields, classes with access labels, methods, nested types, typedefs and
// template arguments), following the type print options.
#pragma once

#include <cstdint>

#include "zeksupport/language_code.h"

struct type;
struct symbol;
class ui_file;
struct type_print_options;
struct print_offset_data;

void c_print_declaration(type *t, const char *varstring, ui_file *stream, int show, int level,
                         const type_print_options *flags);
void c_print_declaration_in_language(type *t, const char *varstring, ui_file *stream, int show,
                                     int level, language lang, const type_print_options *flags);
void c_typedef_printer(type *t, symbol *new_symbol, ui_file *stream);
void c_print_base_type(type *t, ui_file *stream, int show, int level,
                       const type_print_options *flags);

// A type as a plain C name (raw options, show -1, the current language),
// and a function type's "(...)" parameter list; the DWARF reader spells
// template arguments and physical names with them.
void c_print_type_plain(type *t, ui_file *stream);
// The text that watches ADDR as the object a pointer of type T points to;
// the caller frees it.
char *c_watch_location_text(type *t, uint64_t addr);
void c_print_parameter_list(type *t, ui_file *stream, bool linkage_name, language lang,
                            const type_print_options *flags);

// "const", "volatile", "restrict", "_Atomic" and "@space" of a variant,
// blank-separated, with blanks before and after when asked.
void c_print_type_qualifiers(type *t, ui_file *stream, bool need_pre_space, bool need_post_space);

// Whether a method name is a type conversion operator ("operator int").
bool is_conversion_operator(const char *name);
// The part of a qualified name after its last top-level "::".
const char *remove_qualifiers(const char *qualified_name);
