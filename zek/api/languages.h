// The source languages as the front ends use them: opaque records that
// the value printers take, and the types each language gives.
#pragma once

#include <cstdint>

#include "zek/api/types.h"
#include "zeksupport/language_code.h"

class arch_handle;
class print_settings;
class ui_file;
struct language_defn;

// The language expressions are read and values shown in now.
const language_defn *current_source_language();
language current_source_language_code();

// LANG's boolean type, the character type of its strings and its primitive
// type NAME (none when it has none), for ARCH.
type_ref language_bool_type(const language_defn *lang, arch_handle arch);
type_ref language_string_char_type(const language_defn *lang, arch_handle arch);
type_ref language_primitive_type(const language_defn *lang, arch_handle arch, const char *name);

// Prints the LENGTH characters of type ELEMENT at BYTES to STREAM as a
// string literal of LANG.
void print_language_string(const language_defn *lang, ui_file *stream, type_ref element,
                           const uint8_t *bytes, unsigned length, const print_settings &options);
