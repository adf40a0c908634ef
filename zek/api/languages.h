// The source languages as the front ends use them: opaque records that
// the value printers take, and the types each language gives.
#pragma once

#include <cstdint>

#include "zeksupport/language_code.h"

class zekarch;
class ui_file;
struct language_defn;
struct symbol;
struct type;
struct value_print_options;

// The language expressions are read and values shown in now.
const language_defn *current_source_language();
language current_source_language_code();
// The language SYM was written in.
const language_defn *symbol_language(const symbol *sym);
// The language a frame listing shows SYM in: the one the user chose when
// the choice is manual, else SYM's own.
const language_defn *listing_language(const symbol *sym);

// LANG's boolean type, the character type of its strings and its primitive
// type NAME (null when it has none), for ARCH.
type *language_bool_type(const language_defn *lang, zekarch *arch);
type *language_string_char_type(const language_defn *lang, zekarch *arch);
type *language_primitive_type(const language_defn *lang, zekarch *arch, const char *name);

// Prints the LENGTH characters of type ELEMENT at BYTES to STREAM as a
// string literal of LANG; false (nothing printed) when LANG writes none.
bool print_language_string(const language_defn *lang, ui_file *stream, type *element,
                           const uint8_t *bytes, unsigned length,
                           const value_print_options *options);
